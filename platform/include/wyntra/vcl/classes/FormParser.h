// SPDX-License-Identifier: MIT
// The syntax of form descriptions: text to a tree of objects and property assignments.
// Raises EReadError (classes/FormReader.h) for anything that is not well formed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/rtl/SysUtils.h"

namespace vcl::form {

struct TFormValue {
    enum class TKind { Integer, Float, Ident, String, Set, List };
    TKind Kind = TKind::Integer;
    // Integer: the value, or Overflow when the literal does not fit 64 bits.
    std::int64_t Int = 0;
    bool Overflow = false;
    // Float: the value.
    double Real = 0;
    // Integer, Float: the literal as written; Ident: the name; String: the decoded text (UTF-8).
    String Text;
    // Set: the element names; List: the strings.
    std::vector<String> Items;
};

struct TFormProperty {
    String Name;  // dotted path as written, e.g. "Font.Height"
    TFormValue Value;
    int Line = 0;
};

struct TFormObject {
    String Name;  // empty when the header names only the class
    String ClassName;
    int Line = 0;
    std::vector<TFormProperty> Properties;
    std::vector<std::unique_ptr<TFormObject>> Children;
};

// UTF-8 helpers shared by the reader and the writer. DecodeUtf8 returns the length of the
// well-formed sequence at text[pos] (no overlong forms, no surrogates, at most U+10FFFF) and
// its code point, or 0 when there is none.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& codePoint);
void AppendUtf8(String& out, char32_t codePoint);

// Parses one top object and nothing after it but white space. Lines end in "\r\n", "\n" or
// "\r" alone and hold at most MaxFormLineLength bytes; nesting, objects and properties are
// limited as FormReader.h says.
std::unique_ptr<TFormObject> ParseForm(std::string_view text);

}  // namespace vcl::form
