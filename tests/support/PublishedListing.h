// SPDX-License-Identifier: MIT
// What classes publish, as text: the golden listings in tests/data/published-properties hold
// it for every class, so that a property dropped, moved or given another default or stored
// rule shows up as a difference.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include "wyntra/vcl/classes/Properties.h"

namespace vcl::test {

namespace detail {

inline std::string Demangled(const std::type_index& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? std::string(text.get()) : std::string(type.name());
}

inline std::string OrdinalText(const TPropInfo& p, std::int64_t value) {
    switch (p.Kind) {
        case TPropKind::Boolean:
            return value ? "True" : "False";
        case TPropKind::Enumeration:
            if (const std::string* name = p.Enum->NameOf(value)) return *name;
            break;
        case TPropKind::Set: {
            std::string text = "[";
            for (std::size_t i = 0; i < p.Enum->Names.size() && i < 64; ++i) {
                if (!(static_cast<std::uint64_t>(value) & (std::uint64_t(1) << i))) continue;
                if (text.size() > 1) text += ", ";
                text += p.Enum->Names[i];
            }
            return text + "]";
        }
        default:
            if (const std::string* name = p.Idents ? p.Idents->NameOf(value) : nullptr)
                return *name;
            if (p.Kind == TPropKind::Color) {
                char buf[16];
                std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(value));
                return buf;
            }
    }
    return std::to_string(value);
}

inline std::string PropertyLine(const TPropInfo& p) {
    static const char* const kinds[] = {
        "Integer", "Boolean", "String",     "Enumeration", "Set",        "Color",  "Float",
        "Class",   "Method",  "StringList", "Component",   "Collection", "Binary", "IntegerList"};
    std::string line = p.Name + ": " + kinds[static_cast<int>(p.Kind)];
    if (p.Enum) line += " " + p.Enum->TypeName;
    if ((p.Kind == TPropKind::Integer || p.Kind == TPropKind::IntegerList) &&
        (p.MinValue != INT32_MIN || p.MaxValue != INT32_MAX))
        line += " " + std::to_string(p.MinValue) + ".." + std::to_string(p.MaxValue);
    if (p.Kind == TPropKind::Method) line += " " + Demangled(p.EventSignature);
    if (p.Kind == TPropKind::Component) line += " " + p.ComponentClass().Name();
    if (p.Default) line += " = " + OrdinalText(p, *p.Default);
    if (p.StoredTest) line += ", stored if";
    if (!p.IsWritable()) line += ", read-only";
    return line;
}

}  // namespace detail

// One paragraph a class: its name, ancestor and whether the reader can create it, then a line
// a property in the order the writer writes them.
inline std::string PublishedListing(const std::vector<const TClassInfo*>& classes) {
    std::ostringstream out;
    for (const TClassInfo* cls : classes) {
        out << cls->Name();
        if (cls->Parent()) out << " (" << cls->Parent()->Name() << ")";
        if (cls->IsCreatable()) out << ", creatable";
        out << '\n';
        for (const TPropInfo* p : cls->Properties())
            out << "  " << detail::PropertyLine(*p) << '\n';
    }
    return out.str();
}

// The listing of classes against the golden file at path. A differing listing is written to
// the working directory under the golden file's name, to compare or to take over.
inline void ExpectPublishedAsListed(const std::vector<const TClassInfo*>& classes,
                                    const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    const std::string golden{std::istreambuf_iterator<char>(file), {}};
    const std::string listing = PublishedListing(classes);
    EXPECT_EQ(listing, golden);
    if (listing != golden)
        std::ofstream(path.substr(path.find_last_of('/') + 1), std::ios::binary) << listing;
}

}  // namespace vcl::test
