// SPDX-License-Identifier: MIT
// Published properties: what form streaming reads and writes of an object.
//
// A class declares its properties in its StaticClass() with a TClassBuilder. What follows
// Protected() is declared for descendants and not streamed for the class itself; a descendant
// publishes it by name, as a Pascal class publishes an inherited property, and a default or
// stored rule of its own follows the name:
//
//   const TClassInfo& TControl::StaticClass() {
//       static const TClassInfo info = TClassBuilder<TControl>("TControl", false)
//           .Int("Left", &TControl::Left, &TControl::SetLeft)        // published
//           .Protected()
//           .Color("Color", &TControl::Color, &TControl::SetColor)
//           .Stored([](const TControl& c) { return !c.ParentColor(); })
//           .Bool("ParentColor", &TControl::ParentColor, &TControl::SetParentColor)
//           .Default(true)
//           .Event("OnClick", &TControl::OnClick)
//           .Build();
//       return info;
//   }
//
//   const TClassInfo& TPanel::StaticClass() {
//       static const TClassInfo info = TClassBuilder<TPanel>("TPanel")
//           .Publish("Color").Default(clBtnFace)   // keeps TControl's stored rule
//           .Publish("ParentColor").Default(false)
//           .Publish("OnClick")
//           .Build();
//       return info;
//   }
//
// Publish copies the nearest ancestor's declaration: reader, writer, default and stored rule;
// Default, NoDefault and Stored after it change them for this class and its descendants. A
// name that no ancestor declares throws EPropertyError when StaticClass() first runs, which
// registering the class does at start-up. The writer writes the ancestors' published
// properties first, then the class's own in the order it declares or publishes them; a
// property published again moves to that later place.
//
// Readers and writers are member functions, data members or callables taking the object.
// The ancestor comes from the class's `inherited`; instances of classes constructible from
// an owner component can be created by the form reader once registered (RegisterClass).
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "wyntra/vcl/classes/Events.h"
#include "wyntra/vcl/classes/Object.h"
#include "wyntra/vcl/classes/Set.h"
#include "wyntra/vcl/rtl/SysUtils.h"

namespace vcl {

class TPersistent;
class TCollection;

struct TIdentMap;
const TIdentMap& ColorIdents();  // the named colours, from graphics/Colors

enum class TPropKind {
    Integer,
    Boolean,
    String,
    Enumeration,
    Set,
    Color,
    Float,
    Class,
    Method,
    StringList,
    Component,
    Collection,
    Binary,
    IntegerList
};

// The names of an enumeration's values in ordinal order (also the element type of a set).
struct TEnumInfo {
    std::string TypeName;
    std::vector<std::string> Names;

    int ValueOf(std::string_view name) const;  // -1 when unknown; case-insensitive
    const std::string* NameOf(std::int64_t value) const;
};

// Names for chosen values of an integer type: colours, charsets, cursors.
struct TIdentMap {
    std::vector<std::pair<std::int64_t, std::string>> Entries;

    std::optional<std::int64_t> ValueOf(std::string_view name) const;
    const std::string* NameOf(std::int64_t value) const;
};

// A class that publishes, by name, a property none of its ancestors declares.
class EPropertyError : public Exception {
public:
    using Exception::Exception;
};

// One published property. Exactly the accessors of its kind are set.
struct TPropInfo {
    std::string Name;
    TPropKind Kind = TPropKind::Integer;
    const TEnumInfo* Enum = nullptr;    // Enumeration, Set
    const TIdentMap* Idents = nullptr;  // Integer, Color
    std::int64_t MinValue = INT32_MIN;  // Integer, IntegerList: the range its type holds
    std::int64_t MaxValue = INT32_MAX;
    std::optional<std::int64_t> Default;             // ordinal kinds; none: always written
    std::function<bool(const TObject&)> StoredTest;  // none: stored
    std::type_index EventSignature = typeid(void);   // Method
    // Component: the class the value must have; looked up late, so a class may refer to itself.
    std::function<const TClassInfo&()> ComponentClass;

    std::function<std::int64_t(const TObject&)> GetOrd;
    std::function<void(TObject&, std::int64_t)> SetOrd;
    std::function<double(const TObject&)> GetFloat;
    std::function<void(TObject&, double)> SetFloat;
    std::function<String(const TObject&)> GetStr;
    std::function<void(TObject&, const String&)> SetStr;
    std::function<TPersistent*(const TObject&)> GetObject;
    std::function<TMethod(const TObject&)> GetMethod;
    std::function<void(TObject&, const TMethod&)> SetMethod;
    std::function<std::vector<String>(const TObject&)> GetList;
    std::function<void(TObject&, const std::vector<String>&)> SetList;
    std::function<TComponent*(const TObject&)> GetComponent;
    std::function<void(TObject&, TComponent*)> SetComponent;  // nullptr or one of ComponentClass
    std::function<TCollection*(const TObject&)> GetCollection;
    std::function<String(const TObject&)> GetBinary;  // the bytes
    std::function<void(TObject&, const String&)> SetBinary;
    std::function<std::vector<std::int64_t>(const TObject&)> GetInts;
    std::function<void(TObject&, const std::vector<std::int64_t>&)> SetInts;

    bool IsOrdinal() const;
    bool IsWritable() const;
    bool IsStored(const TObject& instance) const { return !StoredTest || StoredTest(instance); }
    // True when the writer leaves the property out: equal to its declared default, an empty
    // string, list or binary value, or an unassigned event. Collections are always written.
    bool HasDefaultValue(const TObject& instance) const;
};

// A published field: the reader stores a created component of that name into it.
struct TPublishedField {
    std::string Name;
    std::function<bool(TObject& root, TComponent* component)> Assign;  // false: wrong class
};

namespace detail {
template <class T>
TComponent* Construct(TComponent* owner) {
    return new T(owner);
}
template <class T, class Get>
auto Read(const Get& get, const T& object) {
    return std::invoke(get, object);
}
template <class T, class Put, class V>
void Write(const Put& set, T& object, V&& value) {
    if constexpr (std::is_member_object_pointer_v<Put>)
        object.*set = std::forward<V>(value);
    else
        std::invoke(set, object, std::forward<V>(value));
}
template <class T>
struct SetWord;
template <class E, class W>
struct SetWord<TSet<E, W>> {
    using Word = W;
};
}  // namespace detail

template <class T>
class TClassBuilder {
public:
    explicit TClassBuilder(std::string name, bool creatable = true) : FName(std::move(name)) {
        if constexpr (std::is_constructible_v<T, TComponent*>)
            if (creatable) FFactory = &detail::Construct<T>;
    }

    template <class Get, class Put = std::nullptr_t>
    TClassBuilder& Int(std::string name, Get get, Put set = nullptr) {
        auto& p = Add(std::move(name), TPropKind::Integer);
        p.GetOrd = [get](const TObject& o) {
            return static_cast<std::int64_t>(detail::Read(get, Self(o)));
        };
        if constexpr (!std::is_null_pointer_v<Put>) {
            using V = std::decay_t<decltype(detail::Read(get, std::declval<const T&>()))>;
            p.MinValue = std::numeric_limits<V>::min();
            p.MaxValue = std::numeric_limits<V>::max();
            p.SetOrd = [set](TObject& o, std::int64_t v) {
                detail::Write(set, Self(o), static_cast<V>(v));
            };
        }
        return *this;
    }

    template <class Get, class Put = std::nullptr_t>
    TClassBuilder& Bool(std::string name, Get get, Put set = nullptr) {
        auto& p = Add(std::move(name), TPropKind::Boolean);
        p.GetOrd = [get](const TObject& o) {
            return std::int64_t(detail::Read(get, Self(o)) ? 1 : 0);
        };
        if constexpr (!std::is_null_pointer_v<Put>)
            p.SetOrd = [set](TObject& o, std::int64_t v) { detail::Write(set, Self(o), v != 0); };
        return *this;
    }

    template <class Get, class Put = std::nullptr_t>
    TClassBuilder& Str(std::string name, Get get, Put set = nullptr) {
        auto& p = Add(std::move(name), TPropKind::String);
        p.GetStr = [get](const TObject& o) { return String(detail::Read(get, Self(o))); };
        if constexpr (!std::is_null_pointer_v<Put>)
            p.SetStr = [set](TObject& o, const String& v) { detail::Write(set, Self(o), v); };
        return *this;
    }

    template <class Get, class Put = std::nullptr_t>
    TClassBuilder& Enum(std::string name, const TEnumInfo& info, Get get, Put set = nullptr) {
        auto& p = Add(std::move(name), TPropKind::Enumeration);
        p.Enum = &info;
        p.GetOrd = [get](const TObject& o) {
            return static_cast<std::int64_t>(detail::Read(get, Self(o)));
        };
        if constexpr (!std::is_null_pointer_v<Put>) {
            using E = std::decay_t<decltype(detail::Read(get, std::declval<const T&>()))>;
            p.SetOrd = [set](TObject& o, std::int64_t v) {
                detail::Write(set, Self(o), static_cast<E>(v));
            };
        }
        return *this;
    }

    // A set property whose value is a TSet of the enumeration that info names.
    template <class Get, class Put = std::nullptr_t>
    TClassBuilder& Set(std::string name, const TEnumInfo& info, Get get, Put set = nullptr) {
        auto& p = Add(std::move(name), TPropKind::Set);
        p.Enum = &info;
        p.GetOrd = [get](const TObject& o) {
            return static_cast<std::int64_t>(detail::Read(get, Self(o)).Bits());
        };
        if constexpr (!std::is_null_pointer_v<Put>) {
            using S = std::decay_t<decltype(detail::Read(get, std::declval<const T&>()))>;
            using W = typename detail::SetWord<S>::Word;
            p.SetOrd = [set](TObject& o, std::int64_t v) {
                detail::Write(set, Self(o), S::FromBits(static_cast<W>(v)));
            };
        }
        return *this;
    }

    // A colour (TColor): written by name where it has one (clBlack, clWindow), else as $hex.
    template <class Get, class Put = std::nullptr_t>
    TClassBuilder& Color(std::string name, Get get, Put set = nullptr) {
        Int(std::move(name), get, set);
        Last().Kind = TPropKind::Color;
        Last().Idents = &ColorIdents();
        return *this;
    }

    // A floating-point value (a date serial, too). It has no declared default: a Stored test
    // leaves out the value that a new object holds.
    template <class Get, class Put = std::nullptr_t>
    TClassBuilder& Float(std::string name, Get get, Put set = nullptr) {
        auto& p = Add(std::move(name), TPropKind::Float);
        p.GetFloat = [get](const TObject& o) {
            return static_cast<double>(detail::Read(get, Self(o)));
        };
        if constexpr (!std::is_null_pointer_v<Put>)
            p.SetFloat = [set](TObject& o, double v) { detail::Write(set, Self(o), v); };
        return *this;
    }

    // A persistent sub-object (a font, a colour scheme, a string list), streamed as Name.Prop.
    template <class Get>
    TClassBuilder& Object(std::string name, Get get) {
        auto& p = Add(std::move(name), TPropKind::Class);
        p.GetObject = [get](const TObject& o) -> TPersistent* {
            return detail::Read(get, Self(o));
        };
        return *this;
    }

    template <class Get, class Put = std::nullptr_t>
    TClassBuilder& StringList(std::string name, Get get, Put set = nullptr) {
        auto& p = Add(std::move(name), TPropKind::StringList);
        p.GetList = [get](const TObject& o) {
            return std::vector<String>(detail::Read(get, Self(o)));
        };
        if constexpr (!std::is_null_pointer_v<Put>)
            p.SetList = [set](TObject& o, const std::vector<String>& v) {
                detail::Write(set, Self(o), v);
            };
        return *this;
    }

    // A list of integers held in a std::vector of an integer type, streamed as "(64 64 120)".
    template <class Get, class Put = std::nullptr_t>
    TClassBuilder& IntList(std::string name, Get get, Put set = nullptr) {
        using L = std::decay_t<decltype(detail::Read(get, std::declval<const T&>()))>;
        using V = typename L::value_type;
        auto& p = Add(std::move(name), TPropKind::IntegerList);
        p.MinValue = std::numeric_limits<V>::min();
        p.MaxValue = std::numeric_limits<V>::max();
        p.GetInts = [get](const TObject& o) {
            const L& list = detail::Read(get, Self(o));
            return std::vector<std::int64_t>(list.begin(), list.end());
        };
        if constexpr (!std::is_null_pointer_v<Put>)
            p.SetInts = [set](TObject& o, const std::vector<std::int64_t>& v) {
                L list;
                for (std::int64_t i : v) list.push_back(static_cast<V>(i));
                detail::Write(set, Self(o), list);
            };
        return *this;
    }

    // Binary data, its bytes in a String, streamed as "{ hex digits }".
    template <class Get, class Put = std::nullptr_t>
    TClassBuilder& Binary(std::string name, Get get, Put set = nullptr) {
        auto& p = Add(std::move(name), TPropKind::Binary);
        p.GetBinary = [get](const TObject& o) { return String(detail::Read(get, Self(o))); };
        if constexpr (!std::is_null_pointer_v<Put>)
            p.SetBinary = [set](TObject& o, const String& v) { detail::Write(set, Self(o), v); };
        return *this;
    }

    // A collection the object holds (a TCollection), streamed as its items' published
    // properties: "Panels = < item ... end >". The reader clears it and adds the items read.
    template <class Get>
    TClassBuilder& Collection(std::string name, Get get) {
        auto& p = Add(std::move(name), TPropKind::Collection);
        p.GetCollection = [get](const TObject& o) -> TCollection* {
            return detail::Read(get, Self(o));
        };
        return *this;
    }

    // A reference to another component of class cls (or nullptr), written by its name.
    template <class Get, class Put = std::nullptr_t>
    TClassBuilder& Component(std::string name, const TClassInfo& cls, Get get, Put set = nullptr) {
        Component(std::move(name), get, set);
        Last().ComponentClass = [&cls]() -> const TClassInfo& { return cls; };
        return *this;
    }

    // The same with the class the getter's pointer names, which may be T itself.
    template <class Get, class Put = std::nullptr_t>
    TClassBuilder& Component(std::string name, Get get, Put set = nullptr) {
        using V = std::decay_t<decltype(detail::Read(get, std::declval<const T&>()))>;
        static_assert(std::is_pointer_v<V>, "a component reference is read as a pointer");
        auto& p = Add(std::move(name), TPropKind::Component);
        p.ComponentClass = []() -> const TClassInfo& {
            return std::remove_pointer_t<V>::StaticClass();
        };
        p.GetComponent = [get](const TObject& o) -> TComponent* {
            return detail::Read(get, Self(o));
        };
        if constexpr (!std::is_null_pointer_v<Put>)
            p.SetComponent = [set](TObject& o, TComponent* v) {
                detail::Write(set, Self(o), dynamic_cast<V>(v));
            };
        return *this;
    }

    // An event held in a TEvent data member.
    template <class Sig, class C>
    requires std::is_base_of_v<C, T> TClassBuilder& Event(std::string name, TEvent<Sig> C::*field) {
        auto& p = Add(std::move(name), TPropKind::Method);
        p.EventSignature = typeid(Sig);
        p.GetMethod = [field](const TObject& o) { return (Self(o).*field).Method(); };
        p.SetMethod = [field](TObject& o, const TMethod& m) {
            Self(o).*field = TEvent<Sig>::FromMethod(m);
        };
        return *this;
    }

    // What follows is protected: declared for descendants to publish by name, and not
    // streamed for this class.
    TClassBuilder& Protected() {
        FProtected = true;
        return *this;
    }

    // Publishes the property that this class's nearest ancestor declares under that name,
    // protected or published, with its reader, writer, default and stored rule; the modifiers
    // that follow change them for this class. After Protected() it declares the property again
    // for descendants instead. Throws EPropertyError for a name that no ancestor declares.
    TClassBuilder& Publish(std::string_view name) {
        const TPropInfo* declared = T::inherited::StaticClass().FindDeclared(name);
        if (!declared)
            throw EPropertyError(FName + ": Eigenschaft " + String(name) +
                                 " ist in keinem Vorfahren deklariert");
        Push(std::make_unique<TPropInfo>(*declared));
        return *this;
    }

    // Modifiers of the property declared last.
    template <class V>
    requires std::is_integral_v<V> || std::is_enum_v<V> TClassBuilder& Default(V value) {
        Last().Default = static_cast<std::int64_t>(value);
        return *this;
    }
    template <class E, class W>
    TClassBuilder& Default(TSet<E, W> value) {
        Last().Default = static_cast<std::int64_t>(value.Bits());
        return *this;
    }
    // Drops an inherited default: the value is always written.
    TClassBuilder& NoDefault() {
        Last().Default.reset();
        return *this;
    }
    TClassBuilder& Stored(bool stored) {
        if (stored)
            Last().StoredTest = nullptr;
        else
            Last().StoredTest = [](const TObject&) { return false; };
        return *this;
    }
    template <class Pred>
    requires std::is_invocable_r_v<bool, Pred, const T&> TClassBuilder& Stored(Pred pred) {
        Last().StoredTest = [pred](const TObject& o) { return std::invoke(pred, Self(o)); };
        return *this;
    }
    TClassBuilder& Idents(const TIdentMap& map) {
        Last().Idents = &map;
        return *this;
    }

    // A published handler that form files can bind events to.
    template <class C, class... Args>
    TClassBuilder& Method(std::string name, void (C::*handler)(Args...)) {
        using Invoker = std::function<void(TObject*, Args...)>;
        Invoker invoke = [handler](TObject* data, Args... args) {
            (static_cast<T*>(data)->*handler)(std::forward<Args>(args)...);
        };
        FMethods.push_back(std::make_unique<TPublishedMethod>(
            TPublishedMethod{std::move(name), typeid(void(Args...)), std::move(invoke)}));
        return *this;
    }

    // A published component field that the reader fills with the component of that name.
    template <class C>
    TClassBuilder& Field(std::string name, C* T::*field) {
        auto f = std::make_unique<TPublishedField>();
        f->Name = std::move(name);
        f->Assign = [field](TObject& root, TComponent* component) {
            C* typed = dynamic_cast<C*>(component);
            if (component && !typed) return false;
            static_cast<T&>(root).*field = typed;
            return true;
        };
        FFields.push_back(std::move(f));
        return *this;
    }

    TClassInfo Build() {
        return TClassInfo(std::move(FName), &T::inherited::StaticClass(), FFactory,
                          std::move(FProperties), std::move(FProtectedProperties),
                          std::move(FMethods), std::move(FFields));
    }

private:
    static const T& Self(const TObject& o) { return static_cast<const T&>(o); }
    static T& Self(TObject& o) { return static_cast<T&>(o); }

    TPropInfo& Add(std::string name, TPropKind kind) {
        auto p = std::make_unique<TPropInfo>();
        p->Name = std::move(name);
        p->Kind = kind;
        return Push(std::move(p));
    }
    TPropInfo& Push(std::unique_ptr<TPropInfo> p) {
        FLast = p.get();
        (FProtected ? FProtectedProperties : FProperties).push_back(std::move(p));
        return *FLast;
    }
    TPropInfo& Last() { return *FLast; }

    std::string FName;
    TClassInfo::Factory FFactory = nullptr;
    bool FProtected = false;
    TPropInfo* FLast = nullptr;
    std::vector<std::unique_ptr<TPropInfo>> FProperties;
    std::vector<std::unique_ptr<TPropInfo>> FProtectedProperties;
    std::vector<std::unique_ptr<TPublishedMethod>> FMethods;
    std::vector<std::unique_ptr<TPublishedField>> FFields;
};

}  // namespace vcl
