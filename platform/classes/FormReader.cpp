// SPDX-License-Identifier: MIT
#include "wyntra/vcl/classes/FormReader.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <map>
#include <unordered_set>
#include <vector>

#include "wyntra/vcl/classes/Collection.h"
#include "wyntra/vcl/classes/FormParser.h"
#include "wyntra/vcl/classes/Properties.h"

namespace vcl {

EReadError::EReadError(int line, const String& cause)
    : Exception("Zeile " + IntToStr(line) + ": " + cause), FLine(line), FCause(cause) {}

namespace {

using form::TFormObject;
using form::TFormProperty;
using form::TFormValue;

// This is the one throw point for read errors, so every failure the loader raises carries a line
// of the description.
[[noreturn]] void Fail(int line, const String& cause) {
    throw EReadError(line, cause);
}

// Errors of setters, constructors and the like get the line of what caused them.
template <class F>
void AtLine(int line, F&& action) {
    // An EReadError is passed on unchanged so that a deeper, more exact line is not overwritten by
    // this outer one. Any other Exception is turned into an EReadError at the given line.
    // Exceptions not derived from Exception pass through untouched.
    try {
        action();
    } catch (const EReadError&) {
        throw;
    } catch (const Exception& e) {
        Fail(line, e.Message());
    }
}

// The registry is a function-local static. Registering a class name a second time replaces its
// earlier text.
std::map<String, String>& Descriptions() {
    static std::map<String, String> descriptions;
    return descriptions;
}

// Whether component is of the class of that name or descends from it.
bool IsOfClass(const TComponent& component, std::string_view className) {
    // The walk goes from the component's own class up through its parents, comparing names
    // case-insensitively, so a node that names a base class still matches.
    for (const TClassInfo* c = &component.ClassType(); c; c = c->Parent())
        if (SameText(c->Name(), className)) return true;
    return false;
}

// The components a read created, and those it changed that were there before (inherited
// ones, and what an inline frame built from its own description), minus any that something
// else frees on the way (a parent control freeing its children, a setter freeing a sibling).
class TReadComponents : public TComponent {
public:
    // It has no owner. It only watches components through free notifications and never owns the
    // ones it lists.
    TReadComponents() : TComponent(nullptr) {}
    // Notifications are dropped so that components outliving the read no longer report to this
    // object once it is gone.
    ~TReadComponents() override {
        for (TComponent* c : FCreated) RemoveFreeNotification(c);
        for (TComponent* c : FTouched) RemoveFreeNotification(c);
    }

    // There is no duplicate check here because a freshly created component cannot already be
    // listed.
    void AddCreated(TComponent* component) {
        FCreated.push_back(component);
        FLive.insert(component);
        FreeNotification(component);
    }
    // Once each.
    void AddTouched(TComponent* component) {
        // The insert fails for anything already in FLive, whether created or touched earlier in
        // this read. A created component is therefore never listed as touched as well, and a
        // touched one is listed once.
        if (!FLive.insert(component).second) return;
        FTouched.push_back(component);
        FreeNotification(component);
    }
    const std::vector<TComponent*>& Created() const { return FCreated; }
    const std::vector<TComponent*>& Touched() const { return FTouched; }
    bool Contains(TComponent* component) const { return FLive.contains(component); }

    // The loop pops each entry and drops its notification before deleting it, so entries are freed
    // newest first. Deleting a parent may free children that are still listed; their notifications
    // remove them from FCreated, and re-checking empty() on each pass keeps them from being
    // deleted twice.
    void FreeCreated() {
        while (!FCreated.empty()) {
            TComponent* last = FCreated.back();
            FCreated.pop_back();
            FLive.erase(last);
            RemoveFreeNotification(last);
            delete last;
        }
    }

protected:
    // Only removals of components still tracked count. erase() returning 0 means the component is
    // not ours or is already gone, and the lists are left alone.
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        if (operation != TOperation::opRemove || !FLive.erase(component)) return;
        std::erase(FCreated, component);
        std::erase(FTouched, component);
    }

private:
    std::vector<TComponent*> FCreated;
    std::vector<TComponent*> FTouched;
    // FLive is the union of FCreated and FTouched and makes Contains() a constant-time lookup.
    std::unordered_set<TComponent*> FLive;
};

// One loader serves a single read. FRoot, FReading, the pending references and the tracked
// components all belong to that read.
class TFormLoader {
public:
    // Options and the skipped list are held by reference, so the caller's objects must outlive the
    // loader.
    TFormLoader(const TReadOptions& options, std::vector<TSkipped>& skipped)
        : FOptions(options), FSkipped(skipped) {}

    // Reads one description after the other into an existing root, each top object naming
    // the class given with it. keepTakenName: a name that another component of root's owner
    // holds is not given to root.
    void Read(const std::vector<std::pair<const TFormObject*, const TClassInfo*>>& tops,
              TComponent& root, bool keepTakenName) {
        // Every class is checked before root is changed at all, so a mismatch fails with root
        // untouched.
        for (const auto& [top, cls] : tops)
            if (!SameText(top->ClassName, cls->Name()))
                Fail(top->Line,
                     "Klasse " + top->ClassName + " gefunden, " + cls->Name() + " erwartet");
        FRoot = &root;
        bool loading = false;
        try {
            for (const auto& entry : tops) {
                const TFormObject* top = entry.first;
                // The name is set before the first BeginLoading. An empty name leaves root's name
                // as it was.
                if (!top->Name.empty() && !(keepTakenName && NameTaken(root, top->Name)))
                    AtLine(top->Line, [&] { root.SetName(top->Name); });
                // With several descriptions, root enters the loading state once. The loading flag
                // tells the error path whether it must leave that state again.
                if (!loading) root.BeginLoading();
                loading = true;
                ReadBody(root, *top, root);
            }
            // References are resolved only after all descriptions are read, so a reference may
            // name a component that a later description creates.
            ResolveReferences();
        } catch (...) {
            Rollback();
            // Root lives on and must not stay in the loading state. The read error is what the
            // caller needs to see, not a follow-up one.
            try {
                if (loading) root.Loaded();
            } catch (...) {
            }
            throw;
        }
        // Root hears Loaded() first, then the created components, then the touched ones.
        CallLoaded(&root);
    }

    // Creates the root from the description.
    TComponent* ReadNew(const TFormObject& top, TComponent* owner) {
        // An unknown root class fails even in a lenient read, because there is nothing to skip to.
        const TClassInfo* cls = FindClass(top.ClassName);
        if (!cls) Fail(top.Line, "Klasse " + top.ClassName + " nicht gefunden");
        try {
            // FRoot is set before the body is read because every child is created with FRoot as
            // its owner.
            FRoot = Create(top, *cls, owner);
            ReadBody(*FRoot, top, *FRoot);
            ResolveReferences();
        } catch (...) {
            Rollback();
            throw;
        }
        TComponent* root = FRoot;
        // The new root is already in the created list, so passing nullptr keeps it from hearing
        // Loaded() twice.
        CallLoaded(nullptr);
        return root;
    }

private:
    static bool NameTaken(const TComponent& root, const String& name) {
        // The name counts as free when root has no owner or when the owner's match is root itself.
        const TComponent* holder = root.Owner() ? root.Owner()->FindComponent(name) : nullptr;
        return holder && holder != &root;
    }

    // What a strict read fails with, a lenient one leaves out and lists.
    void Skip(TSkipped::TKind kind, int line, const String& cause) {
        // A strict read throws here. A lenient one records kind, line and cause, and the caller
        // goes on past the item.
        if (!FOptions.Lenient) Fail(line, cause);
        FSkipped.push_back({kind, line, cause});
    }

    // Created and named.
    TComponent* Create(const TFormObject& node, const TClassInfo& cls, TComponent* owner) {
        // Both checks run before anything is created, so a name clash leaves nothing behind to
        // free.
        if (!cls.IsCreatable())
            Fail(node.Line, "Klasse " + node.ClassName + " kann nicht erzeugt werden");
        if (owner && owner->FindComponent(node.Name))
            Fail(node.Line,
                 "Eine Komponente mit der Bezeichnung " + node.Name + " existiert bereits");
        TComponent* component = nullptr;
        AtLine(node.Line, [&] { component = cls.Create(owner); });
        // The component is registered before it is named, so a failing SetName still lets Rollback
        // free it.
        FComponents.AddCreated(component);
        AtLine(node.Line, [&] { component->SetName(node.Name); });
        return component;
    }

    // lookup: where an inherited child is found by name, the root or the inline frame that
    // encloses it.
    void ReadChild(TComponent& container, const TFormObject& node, TComponent& lookup) {
        using TKind = TFormObject::TKind;
        TComponent* child = nullptr;
        if (node.Kind == TKind::Inherited) {
            // An inherited node reuses a component that already exists under lookup. A node
            // without a name never finds one.
            child = node.Name.empty() ? nullptr : lookup.FindComponent(node.Name);
            if (!child) Fail(node.Line, "Geerbte Komponente " + node.Name + " nicht gefunden");
            if (!IsOfClass(*child, node.ClassName))
                Fail(node.Line, "Komponente " + node.Name + " ist nicht vom Typ " + node.ClassName);
            // A component enters the loading state only the first time this read touches it, for
            // example when a base and a derived description both name it. Components created in
            // this read are already loading.
            if (!FComponents.Contains(child)) {
                FComponents.AddTouched(child);
                child->BeginLoading();
            }
        } else {
            const TClassInfo* cls = FindClass(node.ClassName);
            if (!cls) {
                Skip(TSkipped::TKind::Class, node.Line,
                     node.Kind == TKind::Inline
                         ? "Unbekannte Klasse " + node.ClassName + " für inline"
                         : "Klasse " + node.ClassName + " nicht gefunden");
                // In a lenient read the whole node is dropped: none of its properties or children
                // are read.
                return;
            }
            // New children are always owned by the root, however deep they sit. The container only
            // becomes their parent.
            child = Create(node, *cls, FRoot);
            // If the root class has a published field with the child's name, the field is set to
            // point at the child. The field is recorded so Rollback can clear it again.
            if (const TPublishedField* field = FRoot->ClassType().FindField(node.Name)) {
                if (!field->Assign(*FRoot, child))
                    Fail(node.Line, "Feld " + field->Name + " ist nicht vom Typ " + node.ClassName);
                FAssignedFields.push_back(field);
            }
            if (child->HasParent())
                AtLine(node.Line, [&] { child->SetParentComponent(&container); });
            child->BeginLoading();
        }
        // A negative Order means the description gives no position.
        if (node.Order >= 0) AtLine(node.Line, [&] { container.SetChildOrder(child, node.Order); });
        // An inline node becomes the lookup for the inherited children inside it. Other nodes pass
        // on the lookup they were given.
        ReadBody(*child, node, node.Kind == TKind::Inline ? *child : lookup);
    }

    // Depth is bounded by the parser's nesting limit.
    void ReadBody(TComponent& component, const TFormObject& node, TComponent& lookup) {
        // Properties are read before children so that component references in this node's
        // properties are filed with this component as their holder.
        FReading = &component;
        for (const TFormProperty& property : node.Properties) ReadProperty(component, property);
        for (const auto& child : node.Children) ReadChild(component, *child, lookup);
    }

    void ReadProperty(TObject& instance, const TFormProperty& property) {
        const int line = property.Line;
        TObject* target = &instance;
        const TPropInfo* info = nullptr;
        std::string_view path = property.Name;
        // Every segment but the last must be a class-typed property whose object is not null. For
        // Font.Color, Font yields its object, which becomes the target, and Color ends the loop. A
        // missing segment or a null object skips the whole property.
        for (;;) {
            std::size_t dot = path.find('.');
            info = target->ClassType().FindProperty(path.substr(0, dot));
            TPersistent* sub =
                info && dot != std::string_view::npos && info->Kind == TPropKind::Class
                    ? info->GetObject(*target)
                    : nullptr;
            if (!info || (dot != std::string_view::npos && !sub)) {
                Skip(TSkipped::TKind::Property, line,
                     "Eigenschaft " + property.Name + " existiert nicht");
                return;
            }
            if (dot == std::string_view::npos) break;
            target = sub;
            path.remove_prefix(dot + 1);
        }
        // A read-only property fails even in a lenient read.
        if (!info->IsWritable())
            Fail(line, "Eigenschaft " + property.Name + " ist schreibgeschützt");
        AtLine(line, [&] { Assign(*target, *info, property); });
    }

    void Assign(TObject& target, const TPropInfo& info, const TFormProperty& property) {
        using TKind = TFormValue::TKind;
        const TFormValue& value = property.Value;
        const int line = property.Line;
        // Name the construct where the property takes none of its kind.
        if (value.Kind == TKind::Collection && info.Kind != TPropKind::Collection)
            Fail(line, "Sammlung für " + property.Name + " nicht erwartet");
        if (value.Kind == TKind::Binary && info.Kind != TPropKind::Binary)
            Fail(line, "Binärdaten für " + property.Name + " nicht erwartet");
        if (value.Kind == TKind::List && info.Kind != TPropKind::StringList &&
            info.Kind != TPropKind::IntegerList)
            Fail(line, "Liste für " + property.Name + " nicht erwartet");
        switch (info.Kind) {
            case TPropKind::Integer:
            case TPropKind::Color: {
                const bool color = info.Kind == TPropKind::Color;
                std::int64_t v = 0;
                if (value.Kind == TKind::Ident) {
                    // A name is accepted only if the property has an Idents table that knows it.
                    auto named = info.Idents ? info.Idents->ValueOf(value.Text) : std::nullopt;
                    if (!named) InvalidValue(property);
                    v = *named;
                } else if (value.Kind == TKind::Integer) {
                    // Colours also come as signed 32-bit numbers, system colours negative.
                    const std::int64_t min = color ? INT32_MIN : info.MinValue;
                    // Colours accept INT32_MIN through UINT32_MAX and are stored as their 32-bit
                    // pattern, so -1 and 4294967295 store the same value.
                    const std::int64_t max = color ? UINT32_MAX : info.MaxValue;
                    CheckRange(value, property.Name, min, max);
                    v = color ? std::int64_t(static_cast<std::uint32_t>(value.Int)) : value.Int;
                } else if (value.Kind == TKind::Float) {
                    Fail(line, "Ungültige Zahl " + value.Text);
                } else {
                    InvalidValue(property);
                }
                info.SetOrd(target, v);
                return;
            }
            case TPropKind::Float:
                // An integer is accepted for a float property unless it overflowed while parsing.
                if (value.Kind == TKind::Float)
                    info.SetFloat(target, value.Real);
                else if (value.Kind == TKind::Integer && !value.Overflow)
                    info.SetFloat(target, static_cast<double>(value.Int));
                else
                    InvalidValue(property);
                return;
            case TPropKind::Boolean:
                if (value.Kind != TKind::Ident) InvalidValue(property);
                // True and False are matched case-insensitively and stored as 1 and 0.
                if (SameText(value.Text, "True"))
                    info.SetOrd(target, 1);
                else if (SameText(value.Text, "False"))
                    info.SetOrd(target, 0);
                else
                    InvalidValue(property);
                return;
            case TPropKind::Enumeration: {
                // A value that is not an identifier counts as ordinal -1 and so fails.
                int ordinal = value.Kind == TKind::Ident ? info.Enum->ValueOf(value.Text) : -1;
                if (ordinal < 0) InvalidValue(property);
                info.SetOrd(target, ordinal);
                return;
            }
            case TPropKind::Set: {
                if (value.Kind != TKind::Set) InvalidValue(property);
                std::uint64_t bits = 0;
                for (const TFormValue& element : value.Items) {
                    // An ordinal stands for an element the type may have no name for.
                    std::int64_t ordinal = element.Kind == TKind::Integer
                                               ? (element.Overflow ? -1 : element.Int)
                                               : info.Enum->ValueOf(element.Text);
                    // Each element sets one bit of a 64-bit mask, so ordinals run from 0 to 63.
                    // Elements with ordinals 0 and 2 give bits 5. An overflowed number counts as
                    // -1 and fails.
                    if (ordinal < 0 || ordinal >= 64)
                        Fail(line, "Ungültiger Eigenschaftswert für " + property.Name + ": " +
                                       element.Text);
                    bits |= std::uint64_t(1) << ordinal;
                }
                info.SetOrd(target, static_cast<std::int64_t>(bits));
                return;
            }
            case TPropKind::String:
                if (value.Kind != TKind::String) InvalidValue(property);
                info.SetStr(target, value.Text);
                return;
            case TPropKind::StringList: {
                if (value.Kind != TKind::List) InvalidValue(property);
                std::vector<String> items;
                for (const TFormValue& element : value.Items) {
                    // Element errors are reported at the element's own line, not the property's.
                    if (element.Kind != TKind::String) Fail(element.Line, "Zeichenkette erwartet");
                    items.push_back(element.Text);
                }
                info.SetList(target, items);
                return;
            }
            case TPropKind::IntegerList: {
                if (value.Kind != TKind::List) InvalidValue(property);
                std::vector<std::int64_t> items;
                for (const TFormValue& element : value.Items) {
                    if (element.Kind != TKind::Integer) Fail(element.Line, "Zahl erwartet");
                    // Every element of the list is range-checked on its own, using the property's
                    // limits.
                    CheckRange(element, property.Name, info.MinValue, info.MaxValue);
                    items.push_back(element.Int);
                }
                info.SetInts(target, items);
                return;
            }
            case TPropKind::Binary:
                if (value.Kind != TKind::Binary) InvalidValue(property);
                info.SetBinary(target, value.Text);
                return;
            case TPropKind::Collection:
                if (value.Kind != TKind::Collection) InvalidValue(property);
                ReadCollection(*info.GetCollection(target), value);
                return;
            case TPropKind::Method: {
                if (value.Kind != TKind::Ident) InvalidValue(property);
                // Handlers are looked up only in the root's class and are bound to the root. A
                // missing one is skipped, but a signature mismatch always fails.
                const TPublishedMethod* method = FRoot->ClassType().FindMethod(value.Text);
                if (!method) {
                    Skip(TSkipped::TKind::Method, line,
                         "Methode " + value.Text + " nicht gefunden");
                    return;
                }
                if (method->Signature != info.EventSignature)
                    Fail(line,
                         "Methode " + method->Name + " passt nicht zum Ereignis " + property.Name);
                info.SetMethod(target, TMethod{FRoot, method});
                return;
            }
            case TPropKind::Component:
                // A reference may name a component further down the text.
                if (value.Kind != TKind::Ident) InvalidValue(property);
                // The lookup is deferred to ResolveReferences. The holder is the component whose
                // body is being read, and the target may be a sub-object or a collection item.
                FReferences.push_back({FReading, &target, &info, &property});
                return;
            case TPropKind::Class:
                // A class-typed property takes no value of its own, only dotted sub-properties.
                InvalidValue(property);
        }
    }

    static void CheckRange(const TFormValue& value, const String& name, std::int64_t min,
                           std::int64_t max) {
        // An overflowed value always counts as out of range. With limits 0..255, a value of 300
        // fails and the message states both bounds.
        if (value.Overflow || value.Int < min || value.Int > max)
            Fail(value.Line, "Wert " + value.Text + " für " + name + " außerhalb des Bereichs " +
                                 IntToStr(min) + ".." + IntToStr(max));
    }

    // The items read replace those the collection held.
    void ReadCollection(TCollection& collection, const TFormValue& value) {
        // References still to resolve must not point into the items about to go.
        std::erase_if(FReferences, [&](const TReference& ref) {
            auto* item = dynamic_cast<TCollectionItem*>(ref.Target);
            return item && item->Collection() == &collection;
        });
        // EndUpdate is called on both the normal and the error path, so BeginUpdate is always
        // balanced.
        collection.BeginUpdate();
        try {
            collection.Clear();
            for (const form::TFormItem& item : value.CollectionItems) {
                TCollectionItem* added = nullptr;
                // Each item is added under its own line, then its properties are read into it.
                AtLine(item.Line, [&] { added = collection.Add(); });
                for (const TFormProperty& property : item.Properties)
                    ReadProperty(*added, property);
            }
        } catch (...) {
            collection.EndUpdate();
            throw;
        }
        collection.EndUpdate();
    }

    // A name or a dotted path: "Frame1.Edit1" is the component Edit1 that Frame1 owns.
    TComponent* FindByPath(std::string_view path) const {
        std::size_t dot = path.find('.');
        const std::string_view first = path.substr(0, dot);
        TComponent* component = !FRoot->Name().empty() && SameText(FRoot->Name(), first)
                                    ? FRoot
                                    : FRoot->FindComponent(first);
        while (component && dot != std::string_view::npos) {
            path.remove_prefix(dot + 1);
            dot = path.find('.');
            component = component->FindComponent(path.substr(0, dot));
        }
        return component;
    }

    void ResolveReferences() {
        for (const TReference& ref : FReferences) {
            // A setter may have freed the component that held the reference.
            if (ref.Holder != FRoot && !FComponents.Contains(ref.Holder)) continue;
            const TFormProperty& property = *ref.Property;
            const String& name = property.Value.Text;
            TComponent* component = nullptr;
            // The name nil clears the reference by setting a null component.
            if (!SameText(name, "nil")) {
                component = FindByPath(name);
                if (!component) {
                    Skip(TSkipped::TKind::Reference, property.Line,
                         "Komponente " + name + " nicht gefunden");
                    continue;
                }
                // The found component must inherit from the class the property declares, otherwise
                // the read fails even when lenient.
                if (!component->InheritsFrom(ref.Info->ComponentClass()))
                    Fail(property.Line, "Komponente " + name + " ist nicht vom Typ " +
                                            ref.Info->ComponentClass().Name());
            }
            AtLine(property.Line, [&] { ref.Info->SetComponent(*ref.Target, component); });
        }
    }

    [[noreturn]] static void InvalidValue(const TFormProperty& property) {
        String cause = "Ungültiger Eigenschaftswert für " + property.Name;
        // Only identifier values are quoted in the message.
        if (property.Value.Kind == TFormValue::TKind::Ident) cause += ": " + property.Value.Text;
        Fail(property.Line, cause);
    }

    void Rollback() {
        // Root's fields must not keep pointing at what is freed next.
        for (const TPublishedField* field : FAssignedFields) field->Assign(*FRoot, nullptr);
        FComponents.FreeCreated();
        // What was there before stays, out of the loading state.
        for (TComponent* c : std::vector<TComponent*>(FComponents.Touched())) {
            try {
                if (FComponents.Contains(c)) c->Loaded();
            } catch (...) {
            }
        }
    }

    // Every component still alive hears Loaded() even when one of them fails; the first
    // failure is raised.
    void CallLoaded(TComponent* root) {
        // The list is a snapshot, so components freed during an earlier Loaded() are detected by
        // Contains() and skipped.
        std::vector<TComponent*> components;
        if (root) components.push_back(root);
        components.insert(components.end(), FComponents.Created().begin(),
                          FComponents.Created().end());
        components.insert(components.end(), FComponents.Touched().begin(),
                          FComponents.Touched().end());
        std::exception_ptr failure;
        for (TComponent* c : components) {
            // The root is checked on its own terms because an existing root is never tracked in
            // FComponents.
            if (c != root && !FComponents.Contains(c)) continue;
            try {
                c->Loaded();
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
        // Only the first failure is rethrown, and only after every live component has had its
        // call.
        if (failure) std::rethrow_exception(failure);
    }

    struct TReference {
        TComponent* Holder;  // the component whose properties named it
        TObject* Target;     // Holder, one of its sub-objects or an item of its collections
        // Info is the component-typed property to set on Target once the name is found.
        const TPropInfo* Info;
        // The property points into the parsed tree, which must stay alive until references are
        // resolved.
        const TFormProperty* Property;
    };

    const TReadOptions& FOptions;
    TComponent* FRoot = nullptr;
    // FReading is the component whose body is currently being read. Component references are filed
    // with it as their holder.
    TComponent* FReading = nullptr;
    std::vector<TReference> FReferences;
    TReadComponents FComponents;
    std::vector<const TPublishedField*> FAssignedFields;
    std::vector<TSkipped>& FSkipped;
};

}  // namespace

void ReadComponent(std::string_view text, TComponent& root) {
    // The list of skipped items is discarded, and the default options apply.
    std::vector<TSkipped> skipped;
    ReadComponent(text, root, TReadOptions(), skipped);
}

void ReadComponent(std::string_view text, TComponent& root, const TReadOptions& options,
                   std::vector<TSkipped>& skipped) {
    // Parse errors come from the parser before any component is touched.
    auto top = form::ParseForm(text);
    ReadComponent(*top, root, options, skipped);
}

void ReadComponent(const form::TFormObject& top, TComponent& root, const TReadOptions& options,
                   std::vector<TSkipped>& skipped) {
    // The description's class must name root's own class, and root's name is replaced even if a
    // sibling holds it.
    TFormLoader(options, skipped).Read({{&top, &root.ClassType()}}, root, false);
}

TComponent* ReadNewComponent(std::string_view text, TComponent* owner) {
    std::vector<TSkipped> skipped;
    return ReadNewComponent(text, owner, TReadOptions(), skipped);
}

TComponent* ReadNewComponent(std::string_view text, TComponent* owner, const TReadOptions& options,
                             std::vector<TSkipped>& skipped) {
    auto top = form::ParseForm(text);
    return TFormLoader(options, skipped).ReadNew(*top, owner);
}

// Registering a class name again replaces its earlier description.
void RegisterFormDescription(const String& className, const String& text) {
    Descriptions()[className] = text;
}

const String* FindFormDescription(std::string_view className) {
    auto it = Descriptions().find(String(className));
    // The returned pointer addresses the stored string, so it sees any later re-registration of
    // the same class.
    return it == Descriptions().end() ? nullptr : &it->second;
}

// The loop walks from root's class up through its parents and inserts at the front, so
// descriptions are read from the most basic class to the most derived and later ones override. It
// returns false without touching root if no class in the chain has a description.
bool InitInheritedComponent(TComponent& root) {
    std::vector<const TClassInfo*> classes;
    for (const TClassInfo* c = &root.ClassType(); c; c = c->Parent())
        if (FindFormDescription(c->Name())) classes.insert(classes.begin(), c);
    if (classes.empty()) return false;
    // The parsed trees are kept alive here until Read returns, because pending references point
    // into them.
    std::vector<std::unique_ptr<form::TFormObject>> parsed;
    std::vector<std::pair<const form::TFormObject*, const TClassInfo*>> tops;
    for (const TClassInfo* c : classes) {
        parsed.push_back(form::ParseForm(*FindFormDescription(c->Name())));
        tops.emplace_back(parsed.back().get(), c);
    }
    std::vector<TSkipped> skipped;
    // The read is strict, and a name already held by another component of root's owner is not
    // given to root.
    TFormLoader(TReadOptions(), skipped).Read(tops, root, true);
    return true;
}

}  // namespace vcl
