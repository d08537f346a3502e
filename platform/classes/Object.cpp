// SPDX-License-Identifier: MIT
#include "wyntra/vcl/classes/Object.h"

#include <algorithm>
#include <map>

#include "wyntra/vcl/classes/Events.h"
#include "wyntra/vcl/classes/Properties.h"

namespace vcl {

// Compares case-insensitively for ASCII letters only; any other byte, including UTF-8 bytes, must
// match exactly, and strings of different lengths are unequal at once, so "Font" matches "font"
// but not "Fonts".
bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

TClassInfo::TClassInfo(std::string name, const TClassInfo* parent, Factory factory,
                       std::vector<std::unique_ptr<TPropInfo>> properties,
                       std::vector<std::unique_ptr<TPropInfo>> protectedProperties,
                       std::vector<std::unique_ptr<TPublishedMethod>> methods,
                       std::vector<std::unique_ptr<TPublishedField>> fields)
    : FName(std::move(name)),
      FParent(parent),
      FFactory(factory),
      FOwnProperties(std::move(properties)),
      FProtectedProperties(std::move(protectedProperties)),
      FMethods(std::move(methods)),
      FFields(std::move(fields)) {
    // Starts from the parent's complete list, so a class sees every inherited property; the parent
    // must already be constructed, since its list is copied here.
    if (FParent) FAllProperties = FParent->FAllProperties;
    for (const auto& p : FOwnProperties) {
        // An own property with the same name, ignoring case, as an inherited one replaces it, and
        // the new entry goes to the end: parent [Left, Top] with child property top gives [Left,
        // top].
        std::erase_if(FAllProperties,
                      [&](const TPropInfo* q) { return SameText(q->Name, p->Name); });
        FAllProperties.push_back(p.get());
    }
}

TClassInfo::~TClassInfo() = default;

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
    for (const TClassInfo* c = this; c; c = c->FParent)
        if (c == &other) return true;
    return false;
}

TComponent* TClassInfo::Create(TComponent* owner) const {
    // Classes registered without a factory, such as TObject, yield nullptr instead of an instance.
    return FFactory ? FFactory(owner) : nullptr;
}

// Only published properties are searched, with redeclarations already applied; protected ones are
// reached through FindDeclared alone.
const TPropInfo* TClassInfo::FindProperty(std::string_view name) const {
    for (const TPropInfo* p : FAllProperties)
        if (SameText(p->Name, name)) return p;
    return nullptr;
}

// Checks each class nearest first, published before protected, so a derived declaration shadows
// its ancestor's.
const TPropInfo* TClassInfo::FindDeclared(std::string_view name) const {
    for (const TClassInfo* c = this; c; c = c->FParent) {
        for (const auto& p : c->FOwnProperties)
            if (SameText(p->Name, name)) return p.get();
        for (const auto& p : c->FProtectedProperties)
            if (SameText(p->Name, name)) return p.get();
    }
    return nullptr;
}

const TPublishedMethod* TClassInfo::FindMethod(std::string_view name) const {
    for (const TClassInfo* c = this; c; c = c->FParent)
        for (const auto& m : c->FMethods)
            if (SameText(m->Name, name)) return m.get();
    return nullptr;
}

const TPublishedField* TClassInfo::FindField(std::string_view name) const {
    for (const TClassInfo* c = this; c; c = c->FParent)
        for (const auto& f : c->FFields)
            if (SameText(f->Name, name)) return f.get();
    return nullptr;
}

const TClassInfo& TObject::StaticClass() {
    // The root of every class chain: no parent, no factory and no members.
    static const TClassInfo info("TObject", nullptr, nullptr, {}, {}, {}, {});
    return info;
}

namespace {

// Orders names as SameText compares them; is_transparent lets find take a string_view without
// building a std::string.
struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
                auto lower = [](char c) {
                    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
                };
                return lower(x) < lower(y);
            });
    }
};

std::map<std::string, const TClassInfo*, CaseInsensitiveLess>& Registry() {
    // A function-local static is constructed on first use, so registrations made during static
    // initialization in other files still find a map.
    static std::map<std::string, const TClassInfo*, CaseInsensitiveLess> registry;
    return registry;
}

}  // namespace

void RegisterClass(const TClassInfo& cls) {
    // A later class whose name differs only in case replaces the earlier entry, while the map
    // keeps the first spelling of the key.
    Registry()[cls.Name()] = &cls;
}

const TClassInfo* FindClass(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

}  // namespace vcl
