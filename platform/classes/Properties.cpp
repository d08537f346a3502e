// SPDX-License-Identifier: MIT
#include "wyntra/vcl/classes/Properties.h"

namespace vcl {

// Scans in order and compares with SameText, so with duplicate names the first one's index wins,
// and -1 means no match.
int TEnumInfo::ValueOf(std::string_view name) const {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (SameText(Names[i], name)) return static_cast<int>(i);
    return -1;
}

const std::string* TEnumInfo::NameOf(std::int64_t value) const {
    // A value is an index into Names: with three names, 3 or -1 gives nullptr.
    if (value < 0 || value >= static_cast<std::int64_t>(Names.size())) return nullptr;
    // The pointer refers into Names and stays valid only while that vector is unchanged.
    return &Names[static_cast<std::size_t>(value)];
}

// Entries are (value, identifier) pairs, searched in order with SameText, and the first match
// wins.
std::optional<std::int64_t> TIdentMap::ValueOf(std::string_view name) const {
    for (const auto& [value, ident] : Entries)
        if (SameText(ident, name)) return value;
    return std::nullopt;
}

// This is the reverse of ValueOf, matching exactly on the value; the first entry holding it wins,
// and nullptr means none holds it.
const std::string* TIdentMap::NameOf(std::int64_t value) const {
    for (const auto& [v, ident] : Entries)
        if (v == value) return &ident;
    return nullptr;
}

// These kinds go through GetOrd and SetOrd, as the default branches of IsWritable and
// HasDefaultValue show.
bool TPropInfo::IsOrdinal() const {
    switch (Kind) {
        case TPropKind::Integer:
        case TPropKind::Boolean:
        case TPropKind::Enumeration:
        case TPropKind::Set:
        case TPropKind::Color:
            return true;
        default:
            return false;
    }
}

// Each kind is writable when its accessor is present; Class and Collection are checked by their
// getter, and every kind not named falls back to SetOrd.
bool TPropInfo::IsWritable() const {
    switch (Kind) {
        case TPropKind::String:
            return static_cast<bool>(SetStr);
        case TPropKind::Class:
            return static_cast<bool>(GetObject);
        case TPropKind::Method:
            return static_cast<bool>(SetMethod);
        case TPropKind::StringList:
            return static_cast<bool>(SetList);
        case TPropKind::Component:
            return static_cast<bool>(SetComponent);
        case TPropKind::Float:
            return static_cast<bool>(SetFloat);
        case TPropKind::Collection:
            return static_cast<bool>(GetCollection);
        case TPropKind::Binary:
            return static_cast<bool>(SetBinary);
        case TPropKind::IntegerList:
            return static_cast<bool>(SetInts);
        default:
            return static_cast<bool>(SetOrd);
    }
}

// Empty strings, lists, binaries and integer lists, and a null method or component, count as
// default; Class, Float and Collection never do.
bool TPropInfo::HasDefaultValue(const TObject& instance) const {
    switch (Kind) {
        case TPropKind::String:
            return GetStr(instance).empty();
        case TPropKind::Method:
            return GetMethod(instance).Code == nullptr;
        case TPropKind::StringList:
            return GetList(instance).empty();
        case TPropKind::Component:
            return GetComponent(instance) == nullptr;
        case TPropKind::Binary:
            return GetBinary(instance).empty();
        case TPropKind::IntegerList:
            return GetInts(instance).empty();
        case TPropKind::Class:
        case TPropKind::Float:
        case TPropKind::Collection:
            return false;
        default:
            // An ordinal with no declared Default never counts as default; TSpeedButton's
            // NumGlyphs, declared Default(1), counts as default only while it is 1.
            return Default.has_value() && GetOrd(instance) == *Default;
    }
}

}  // namespace vcl
