// SPDX-License-Identifier: MIT
// The syntax of form descriptions: text to a tree of objects and property assignments, and the
// tree back to text in the writer's layout. The tree holds every construct of the language,
// whether or not a class of ours takes it, so that parsing and writing a text keeps it.
// ParseForm raises EReadError (classes/FormReader.h) for anything that is not well formed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "wyntra/vcl/CoreExport.h"
#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/rtl/SysUtils.h"

namespace vcl::form {

struct TFormItem;

// A property's value as the form file writes it, before any class gives it a meaning.
struct TFormValue {
    // The kind of value written.
    enum class TKind { Integer, Float, Ident, String, Set, List, Collection, Binary };
    TKind Kind = TKind::Integer;  // which of the fields below hold it
    int Line = 0;                 // where the value starts
    // Integer: the value, or Overflow when the literal does not fit 64 bits.
    std::int64_t Int = 0;
    // Whether an Integer literal does not fit 64 bits.
    bool Overflow = false;
    // Float: the value.
    double Real = 0;
    // Integer, Float: the literal as written; Ident: the name, dotted for a qualified
    // reference ("Panel1.Edit1"); String: the decoded text (UTF-8); Binary: the bytes.
    String Text;
    // Set: the elements, names (Ident) or ordinals (Integer); List: the elements, each an
    // Integer, Float, Ident or String.
    std::vector<TFormValue> Items;
    // Collection: the items, "item ... end" each.
    std::vector<TFormItem> CollectionItems;
};

// A property assignment: "Name = value".
struct TFormProperty {
    String Name;       // dotted path as written, e.g. "Font.Height"
    TFormValue Value;  // what is assigned
    int Line = 0;      // where the assignment starts
};

// An item of a collection, "item ... end".
struct TFormItem {
    int Line = 0;                           // where the item starts
    std::vector<TFormProperty> Properties;  // the item's properties
};

// An object of a form file, "object Name: TClass ... end", as the parser reads it.
struct TFormObject {
    // object: a new component; inherited: one the ancestor's description already built;
    // inline: a frame, built from its own description, that this one changes.
    enum class TKind { Object, Inherited, Inline };
    TKind Kind = TKind::Object;  // object, inherited or inline
    String Name;                 // empty when the header names only the class
    String ClassName;            // the class named after the colon
    int Order = -1;              // the order index "[n]" among the parent's children; -1 when none
    int Line = 0;                // where the header stands
    std::vector<TFormProperty> Properties;               // in the order written
    std::vector<std::unique_ptr<TFormObject>> Children;  // the nested objects, in order
};

// UTF-8 helpers shared by the reader and the writer. DecodeUtf8 returns the length of the
// well-formed sequence at text[pos] (no overlong forms, no surrogates, at most U+10FFFF) and
// its code point, or 0 when there is none.
VCL_CORE_EXPORT std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& codePoint);
// Appends a code point to out as UTF-8.
VCL_CORE_EXPORT void AppendUtf8(String& out, char32_t codePoint);

// Parses one top object ("object" or "inherited") and nothing after it but white space.
// Lines end in "\r\n", "\n" or "\r" alone and hold at most MaxFormLineLength bytes; nesting,
// objects and properties are limited as FormReader.h says, collections and their items
// counting as levels and objects.
VCL_CORE_EXPORT std::unique_ptr<TFormObject> ParseForm(std::string_view text);

// The text of a tree in the writer's layout: two spaces a level, lines ending in "\n",
// strings longer than 64 characters in pieces joined by '+' at the end of a line, list
// elements one a line, collection items as "item ... end" between '<' and '>', binary data
// in lines of 64 hex digits. Numbers and names stay as they were written.
VCL_CORE_EXPORT String WriteForm(const TFormObject& top);

}  // namespace vcl::form
