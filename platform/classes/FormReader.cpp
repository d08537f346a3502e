// SPDX-License-Identifier: MIT
#include "wyntra/vcl/classes/FormReader.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <unordered_set>
#include <vector>

#include "wyntra/vcl/classes/FormParser.h"
#include "wyntra/vcl/classes/Properties.h"

namespace vcl {

EReadError::EReadError(int line, const String& cause)
    : Exception("Zeile " + IntToStr(line) + ": " + cause), FLine(line), FCause(cause) {}

namespace {

using form::TFormObject;
using form::TFormProperty;
using form::TFormValue;

[[noreturn]] void Fail(int line, const String& cause) {
    throw EReadError(line, cause);
}

// Errors of setters, constructors and the like get the line of what caused them.
template <class F>
void AtLine(int line, F&& action) {
    try {
        action();
    } catch (const EReadError&) {
        throw;
    } catch (const Exception& e) {
        Fail(line, e.Message());
    }
}

// Keeps the list of components a read created, minus any that something else frees on the
// way (a parent control freeing its children, a setter freeing a sibling).
class TCreatedComponents : public TComponent {
public:
    TCreatedComponents() : TComponent(nullptr) {}
    ~TCreatedComponents() override {
        for (TComponent* c : FItems) RemoveFreeNotification(c);
    }

    void Add(TComponent* component) {
        FItems.push_back(component);
        FLive.insert(component);
        FreeNotification(component);
    }
    const std::vector<TComponent*>& Items() const { return FItems; }
    bool Contains(TComponent* component) const { return FLive.contains(component); }

    void FreeAll() {
        while (!FItems.empty()) {
            TComponent* last = FItems.back();
            FItems.pop_back();
            FLive.erase(last);
            RemoveFreeNotification(last);
            delete last;
        }
    }

protected:
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        if (operation == TOperation::opRemove && FLive.erase(component))
            std::erase(FItems, component);
    }

private:
    std::vector<TComponent*> FItems;
    std::unordered_set<TComponent*> FLive;
};

class TFormLoader {
public:
    // Reads into an existing root.
    void Read(const TFormObject& top, TComponent& root) {
        if (!SameText(top.ClassName, root.ClassName()))
            Fail(top.Line,
                 "Klasse " + top.ClassName + " gefunden, " + root.ClassName() + " erwartet");
        FRoot = &root;
        bool loading = false;
        try {
            if (!top.Name.empty()) AtLine(top.Line, [&] { root.SetName(top.Name); });
            root.BeginLoading();
            loading = true;
            ReadBody(root, top);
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
        CallLoaded(&root);
    }

    // Creates the root from the description.
    TComponent* ReadNew(const TFormObject& top, TComponent* owner) {
        try {
            FRoot = Create(top, owner);
            ReadBody(*FRoot, top);
            ResolveReferences();
        } catch (...) {
            Rollback();
            throw;
        }
        TComponent* root = FRoot;
        CallLoaded(nullptr);
        return root;
    }

private:
    // Created, named and in the loading state.
    TComponent* Create(const TFormObject& node, TComponent* owner) {
        const TClassInfo* cls = FindClass(node.ClassName);
        if (!cls) Fail(node.Line, "Klasse " + node.ClassName + " nicht gefunden");
        if (!cls->IsCreatable())
            Fail(node.Line, "Klasse " + node.ClassName + " kann nicht erzeugt werden");
        if (owner && owner->FindComponent(node.Name))
            Fail(node.Line,
                 "Eine Komponente mit der Bezeichnung " + node.Name + " existiert bereits");
        TComponent* component = nullptr;
        AtLine(node.Line, [&] { component = cls->Create(owner); });
        FCreated.Add(component);
        AtLine(node.Line, [&] { component->SetName(node.Name); });
        return component;
    }

    void ReadChild(TComponent& container, const TFormObject& node) {
        TComponent* child = Create(node, FRoot);
        if (const TPublishedField* field = FRoot->ClassType().FindField(node.Name)) {
            if (!field->Assign(*FRoot, child))
                Fail(node.Line, "Feld " + field->Name + " ist nicht vom Typ " + node.ClassName);
            FAssignedFields.push_back(field);
        }
        if (child->HasParent()) AtLine(node.Line, [&] { child->SetParentComponent(&container); });
        child->BeginLoading();
        ReadBody(*child, node);
    }

    // Depth is bounded by the parser's nesting limit.
    void ReadBody(TComponent& component, const TFormObject& node) {
        FReading = &component;
        for (const TFormProperty& property : node.Properties) ReadProperty(component, property);
        for (const auto& child : node.Children) ReadChild(component, *child);
    }

    void ReadProperty(TObject& instance, const TFormProperty& property) {
        const int line = property.Line;
        TObject* target = &instance;
        const TPropInfo* info = nullptr;
        std::string_view path = property.Name;
        for (;;) {
            std::size_t dot = path.find('.');
            info = target->ClassType().FindProperty(path.substr(0, dot));
            if (!info) Fail(line, "Eigenschaft " + property.Name + " existiert nicht");
            if (dot == std::string_view::npos) break;
            TPersistent* sub = info->Kind == TPropKind::Class ? info->GetObject(*target) : nullptr;
            if (!sub) Fail(line, "Eigenschaft " + property.Name + " existiert nicht");
            target = sub;
            path.remove_prefix(dot + 1);
        }
        if (!info->IsWritable())
            Fail(line, "Eigenschaft " + property.Name + " ist schreibgeschützt");
        AtLine(line, [&] { Assign(*target, *info, property); });
    }

    void Assign(TObject& target, const TPropInfo& info, const TFormProperty& property) {
        using TKind = TFormValue::TKind;
        const TFormValue& value = property.Value;
        const int line = property.Line;
        switch (info.Kind) {
            case TPropKind::Integer:
            case TPropKind::Color: {
                const bool color = info.Kind == TPropKind::Color;
                std::int64_t v = 0;
                if (value.Kind == TKind::Ident) {
                    auto named = info.Idents ? info.Idents->ValueOf(value.Text) : std::nullopt;
                    if (!named) InvalidValue(property);
                    v = *named;
                } else if (value.Kind == TKind::Integer) {
                    // Colours also come as signed 32-bit numbers, system colours negative.
                    const std::int64_t min = color ? INT32_MIN : info.MinValue;
                    const std::int64_t max = color ? UINT32_MAX : info.MaxValue;
                    if (value.Overflow || value.Int < min || value.Int > max)
                        Fail(line, "Wert " + value.Text + " für " + property.Name +
                                       " außerhalb des Bereichs " + IntToStr(min) + ".." +
                                       IntToStr(max));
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
                if (value.Kind == TKind::Float)
                    info.SetFloat(target, value.Real);
                else if (value.Kind == TKind::Integer && !value.Overflow)
                    info.SetFloat(target, static_cast<double>(value.Int));
                else
                    InvalidValue(property);
                return;
            case TPropKind::Boolean:
                if (value.Kind != TKind::Ident) InvalidValue(property);
                if (SameText(value.Text, "True"))
                    info.SetOrd(target, 1);
                else if (SameText(value.Text, "False"))
                    info.SetOrd(target, 0);
                else
                    InvalidValue(property);
                return;
            case TPropKind::Enumeration: {
                int ordinal = value.Kind == TKind::Ident ? info.Enum->ValueOf(value.Text) : -1;
                if (ordinal < 0) InvalidValue(property);
                info.SetOrd(target, ordinal);
                return;
            }
            case TPropKind::Set: {
                if (value.Kind != TKind::Set) InvalidValue(property);
                std::uint64_t bits = 0;
                for (const String& name : value.Items) {
                    int ordinal = info.Enum->ValueOf(name);
                    if (ordinal < 0 || ordinal >= 64)
                        Fail(line,
                             "Ungültiger Eigenschaftswert für " + property.Name + ": " + name);
                    bits |= std::uint64_t(1) << ordinal;
                }
                info.SetOrd(target, static_cast<std::int64_t>(bits));
                return;
            }
            case TPropKind::String:
                if (value.Kind != TKind::String) InvalidValue(property);
                info.SetStr(target, value.Text);
                return;
            case TPropKind::StringList:
                if (value.Kind != TKind::List) InvalidValue(property);
                info.SetList(target, value.Items);
                return;
            case TPropKind::Method: {
                if (value.Kind != TKind::Ident) InvalidValue(property);
                const TPublishedMethod* method = FRoot->ClassType().FindMethod(value.Text);
                if (!method) Fail(line, "Methode " + value.Text + " nicht gefunden");
                if (method->Signature != info.EventSignature)
                    Fail(line,
                         "Methode " + method->Name + " passt nicht zum Ereignis " + property.Name);
                info.SetMethod(target, TMethod{FRoot, method});
                return;
            }
            case TPropKind::Component:
                // A reference may name a component further down the text.
                if (value.Kind != TKind::Ident) InvalidValue(property);
                FReferences.push_back({FReading, &target, &info, &property});
                return;
            case TPropKind::Class:
                InvalidValue(property);
        }
    }

    TComponent* FindByName(const String& name) const {
        if (!FRoot->Name().empty() && SameText(FRoot->Name(), name)) return FRoot;
        return FRoot->FindComponent(name);
    }

    void ResolveReferences() {
        for (const TReference& ref : FReferences) {
            // A setter may have freed the component that held the reference.
            if (ref.Holder != FRoot && !FCreated.Contains(ref.Holder)) continue;
            const TFormProperty& property = *ref.Property;
            const String& name = property.Value.Text;
            TComponent* component = nullptr;
            if (!SameText(name, "nil")) {
                component = FindByName(name);
                if (!component) Fail(property.Line, "Komponente " + name + " nicht gefunden");
                if (!component->InheritsFrom(ref.Info->ComponentClass()))
                    Fail(property.Line, "Komponente " + name + " ist nicht vom Typ " +
                                            ref.Info->ComponentClass().Name());
            }
            AtLine(property.Line, [&] { ref.Info->SetComponent(*ref.Target, component); });
        }
    }

    [[noreturn]] static void InvalidValue(const TFormProperty& property) {
        String cause = "Ungültiger Eigenschaftswert für " + property.Name;
        if (property.Value.Kind == TFormValue::TKind::Ident) cause += ": " + property.Value.Text;
        Fail(property.Line, cause);
    }

    void Rollback() {
        // Root's fields must not keep pointing at what is freed next.
        for (const TPublishedField* field : FAssignedFields) field->Assign(*FRoot, nullptr);
        FCreated.FreeAll();
    }

    // Every component still alive hears Loaded() even when one of them fails; the first
    // failure is raised.
    void CallLoaded(TComponent* root) {
        std::vector<TComponent*> components;
        if (root) components.push_back(root);
        components.insert(components.end(), FCreated.Items().begin(), FCreated.Items().end());
        std::exception_ptr failure;
        for (TComponent* c : components) {
            if (c != root && !FCreated.Contains(c)) continue;
            try {
                c->Loaded();
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
        if (failure) std::rethrow_exception(failure);
    }

    struct TReference {
        TComponent* Holder;  // the component whose properties named it
        TObject* Target;     // Holder or one of its sub-objects
        const TPropInfo* Info;
        const TFormProperty* Property;
    };

    TComponent* FRoot = nullptr;
    TComponent* FReading = nullptr;
    std::vector<TReference> FReferences;
    TCreatedComponents FCreated;
    std::vector<const TPublishedField*> FAssignedFields;
};

}  // namespace

void ReadComponent(std::string_view text, TComponent& root) {
    auto top = form::ParseForm(text);
    TFormLoader().Read(*top, root);
}

TComponent* ReadNewComponent(std::string_view text, TComponent* owner) {
    auto top = form::ParseForm(text);
    return TFormLoader().ReadNew(*top, owner);
}

}  // namespace vcl
