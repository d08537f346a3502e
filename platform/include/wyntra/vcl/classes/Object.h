// SPDX-License-Identifier: MIT
// The root class and run-time class information.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "wyntra/vcl/CoreExport.h"

namespace vcl {

class TObject;
class TComponent;
struct TPropInfo;
struct TPublishedMethod;
struct TPublishedField;

// What the platform knows of a class at run time: its name, its ancestor, how to create it
// and its published members. Built once per class by TClassBuilder (classes/Properties.h).
class VCL_CORE_EXPORT TClassInfo {
public:
    // Makes an instance of the class with an owner.
    using Factory = TComponent* (*)(TComponent* owner);

    // The class's name ("TWyCalendar").
    const std::string& Name() const { return FName; }
    // The ancestor's information; nullptr for TObject.
    const TClassInfo* Parent() const { return FParent; }
    // Whether the class is other or descends from it.
    bool InheritsFrom(const TClassInfo& other) const;

    // Creates an instance with the given owner; nullptr for classes that cannot be streamed in.
    TComponent* Create(TComponent* owner) const;
    // Whether a form file may create the class by name.
    bool IsCreatable() const { return FFactory != nullptr; }

    // Published properties in streaming order: ancestors' first; a property that a class
    // declares again moves to that class's place.
    const std::vector<const TPropInfo*>& Properties() const { return FAllProperties; }
    const TPropInfo* FindProperty(std::string_view name) const;  // case-insensitive
    // The property of that name that this class or the nearest ancestor declares, published
    // or protected: what a descendant publishes by name. Case-insensitive.
    const TPropInfo* FindDeclared(std::string_view name) const;
    // A published handler of the class or an ancestor (case-insensitive); nullptr when none.
    const TPublishedMethod* FindMethod(std::string_view name) const;
    // A published field of the class or an ancestor (case-insensitive); nullptr when none.
    const TPublishedField* FindField(std::string_view name) const;

    // Made by TClassBuilder::Build.
    TClassInfo(std::string name, const TClassInfo* parent, Factory factory,
               std::vector<std::unique_ptr<TPropInfo>> properties,
               std::vector<std::unique_ptr<TPropInfo>> protectedProperties,
               std::vector<std::unique_ptr<TPublishedMethod>> methods,
               std::vector<std::unique_ptr<TPublishedField>> fields);
    ~TClassInfo();
    TClassInfo(const TClassInfo&) = delete;
    TClassInfo& operator=(const TClassInfo&) = delete;

private:
    std::string FName;
    const TClassInfo* FParent;
    Factory FFactory;
    std::vector<std::unique_ptr<TPropInfo>> FOwnProperties;
    std::vector<std::unique_ptr<TPropInfo>> FProtectedProperties;  // not streamed
    std::vector<std::unique_ptr<TPublishedMethod>> FMethods;
    std::vector<std::unique_ptr<TPublishedField>> FFields;
    std::vector<const TPropInfo*> FAllProperties;
};

// Declares a class's run-time information; put it first in the class body and define
// StaticClass() with a TClassBuilder in the class's source file.
#define VCL_CLASS(Class, Parent)                          \
public:                                                   \
    using inherited = Parent;                             \
    static const ::vcl::TClassInfo& StaticClass();        \
    const ::vcl::TClassInfo& ClassType() const override { \
        return StaticClass();                             \
    }

// The root of the class tree.
class VCL_CORE_EXPORT TObject {
public:
    virtual ~TObject() = default;

    // The class's run-time information. Every class declared with VCL_CLASS has its own
    // StaticClass(), ClassType() (the object's actual class) and a type inherited naming its
    // parent.
    static const TClassInfo& StaticClass();
    // The information of the object's actual class.
    virtual const TClassInfo& ClassType() const { return StaticClass(); }
    // The name of the object's actual class.
    const std::string& ClassName() const { return ClassType().Name(); }
    // Whether the object's class is cls or descends from it.
    bool InheritsFrom(const TClassInfo& cls) const { return ClassType().InheritsFrom(cls); }
    // Whether the object's class is T or descends from it.
    template <class T>
    bool Is() const {
        return InheritsFrom(T::StaticClass());
    }
};

// The classes a form reader may create, by name. Global, like the platform's own list.
VCL_CORE_EXPORT void RegisterClass(const TClassInfo& cls);
VCL_CORE_EXPORT const TClassInfo* FindClass(
    std::string_view name);  // case-insensitive; nullptr if unknown

// Case-insensitive comparison of identifiers (ASCII), as the platform compares names.
VCL_CORE_EXPORT bool SameText(std::string_view a, std::string_view b);

}  // namespace vcl
