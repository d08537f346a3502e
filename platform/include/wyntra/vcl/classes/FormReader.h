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
#pragma once

#include <cstddef>
#include <string_view>

#include "wyntra/vcl/classes/Component.h"
#include "wyntra/vcl/rtl/SysUtils.h"

namespace vcl {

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

// Reads a description whose top object is of root's class into root: its name, its
// properties and its nested components. Loaded() runs on every component read, root first,
// once all are read. On failure root keeps the properties set so far but none of the
// components the read created, its fields that received them are cleared, and it leaves the
// loading state.
void ReadComponent(std::string_view text, TComponent& root);

// Creates the top object by its registered class name, owned by owner (may be nullptr), and
// reads it as ReadComponent does. Returns the new component; on failure nothing is left.
TComponent* ReadNewComponent(std::string_view text, TComponent* owner);

}  // namespace vcl
