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

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/rtl/SysUtils.h"

namespace vcl::form {

struct TFormItem;

struct TFormValue {
    enum class TKind { Integer, Float, Ident, String, Set, List, Collection, Binary };
    TKind Kind = TKind::Integer;
    int Line = 0;  // where the value starts
    // Integer: the value, or Overflow when the literal does not fit 64 bits.
    std::int64_t Int = 0;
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

struct TFormProperty {
    String Name;  // dotted path as written, e.g. "Font.Height"
    TFormValue Value;
    int Line = 0;
};

struct TFormItem {
    int Line = 0;
    std::vector<TFormProperty> Properties;
};

struct TFormObject {
    // object: a new component; inherited: one the ancestor's description already built;
    // inline: a frame, built from its own description, that this one changes.
    enum class TKind { Object, Inherited, Inline };
    TKind Kind = TKind::Object;
    String Name;  // empty when the header names only the class
    String ClassName;
    int Order = -1;  // the order index "[n]" among the parent's children; -1 when none
    int Line = 0;
    std::vector<TFormProperty> Properties;
    std::vector<std::unique_ptr<TFormObject>> Children;
};

// UTF-8 helpers shared by the reader and the writer. DecodeUtf8 returns the length of the
// well-formed sequence at text[pos] (no overlong forms, no surrogates, at most U+10FFFF) and
// its code point, or 0 when there is none.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& codePoint);
void AppendUtf8(String& out, char32_t codePoint);

// Parses one top object ("object" or "inherited") and nothing after it but white space.
// Lines end in "\r\n", "\n" or "\r" alone and hold at most MaxFormLineLength bytes; nesting,
// objects and properties are limited as FormReader.h says, collections and their items
// counting as levels and objects.
std::unique_ptr<TFormObject> ParseForm(std::string_view text);

// The text of a tree in the writer's layout: two spaces a level, lines ending in "\n",
// strings longer than 64 characters in pieces joined by '+' at the end of a line, list
// elements one a line, collection items as "item ... end" between '<' and '>', binary data
// in lines of 64 hex digits. Numbers and names stay as they were written.
String WriteForm(const TFormObject& top);

}  // namespace vcl::form
