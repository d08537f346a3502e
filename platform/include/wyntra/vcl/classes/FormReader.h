// SPDX-License-Identifier: MIT
// Reading form descriptions (the text written by FormWriter) into components.
//
//   object Form1: TForm1
//     Caption = 'Wyntra Calendar demo'
//     Font.Height = -11
//     OnCreate = FormCreate
//     object btnCreate: TSpeedButton
//       Left = 24
//     end
//   end
//
// The text is parsed completely before any component is touched, so a syntax error leaves
// everything as it was. Nested objects are created by registered class name (FindClass) with
// the root as owner and placed in the object that encloses them; events bind to methods the
// root publishes. A failed read frees every component it created.
//
// "inherited Name: TClass" changes a component the root's ancestor description built (found
// by name), "inline Name: TFrame1" creates a frame, whose constructor builds it from its own
// description, and changes what that built; "[n]" after the class puts a child at place n
// among its parent's children. A reference "Frame1.Edit1" names a component that Frame1 owns.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "wyntra/vcl/classes/Component.h"
#include "wyntra/vcl/rtl/SysUtils.h"

namespace vcl {

namespace form {
struct TFormObject;
}

// A form description that cannot be read. The message is "Zeile <n>: <cause>".
class EReadError : public Exception {
public:
    EReadError(int line, const String& cause);
    int Line() const { return FLine; }
    const String& Cause() const { return FCause; }

private:
    int FLine;
    String FCause;
};

// Texts beyond these limits are refused while they are parsed, before any component is
// created: objects nested deeper than MaxFormNesting (the top object is level 1), more than
// MaxFormObjects objects (the top object included), more than MaxFormProperties property
// assignments in all.
inline constexpr int MaxFormNesting = 256;
inline constexpr int MaxFormObjects = 10000;
inline constexpr int MaxFormProperties = 100000;
// Longer lines, in bytes without the line break, are refused.
inline constexpr std::size_t MaxFormLineLength = std::size_t(1) << 20;

struct TReadOptions {
    // Leaves out, instead of failing, what the registered classes do not have: properties
    // they do not publish, objects of classes not registered (with everything inside them),
    // events naming handlers the root does not publish, and references to components that
    // are not there (often ones left out).
    bool Lenient = false;
};

// What a lenient read left out, with the line and the cause a strict read would have failed
// with ("Eigenschaft Colour existiert nicht").
struct TSkipped {
    enum class TKind { Property, Class, Method, Reference };
    TKind Kind = TKind::Property;
    int Line = 0;
    String Cause;
};

// Reads a description whose top object is of root's class (or an ancestor's, for a
// description an ancestor registered) into root: its name, its properties and its nested
// components. Loaded() runs on every component read, root first, once all are read. On
// failure root keeps the properties set so far but none of the components the read created,
// its fields that received them are cleared, and it leaves the loading state.
// With options, what a lenient read leaves out goes to skipped as it goes, so that a read
// that fails later still tells it.
void ReadComponent(std::string_view text, TComponent& root);
void ReadComponent(std::string_view text, TComponent& root, const TReadOptions& options,
                   std::vector<TSkipped>& skipped);
// The same with a description already parsed (form::ParseForm).
void ReadComponent(const form::TFormObject& top, TComponent& root, const TReadOptions& options,
                   std::vector<TSkipped>& skipped);

// Creates the top object by its registered class name, owned by owner (may be nullptr), and
// reads it as ReadComponent does. Returns the new component; on failure nothing is left.
TComponent* ReadNewComponent(std::string_view text, TComponent* owner);
TComponent* ReadNewComponent(std::string_view text, TComponent* owner, const TReadOptions& options,
                             std::vector<TSkipped>& skipped);

// The descriptions that components of a class are built from, by the class's exact name.
void RegisterFormDescription(const String& className, const String& text);
const String* FindFormDescription(std::string_view className);

// Builds root from the descriptions registered for its class and its ancestors, the oldest
// first: an ancestor's "object" description, then each descendant's "inherited" one on top.
// The top object's name goes to root unless a component its owner holds has it. One read for
// all of them: all are parsed first, a failure in any frees every component they created, and
// Loaded() runs once at the end. Returns false when no description is registered.
bool InitInheritedComponent(TComponent& root);

}  // namespace vcl
