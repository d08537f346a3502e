// SPDX-License-Identifier: MIT
#include "wyntra/vcl/classes/Component.h"

#include <algorithm>

#include "wyntra/vcl/classes/Properties.h"

namespace vcl {

const TClassInfo& TComponent::StaticClass() {
    static const TClassInfo info = TClassBuilder<TComponent>("TComponent")
                                       .Str("Name", &TComponent::FName, &TComponent::SetName)
                                       .Stored(false)
                                       .Int("Tag", &TComponent::FTag, &TComponent::SetTag)
                                       .Default(0)
                                       .Build();
    return info;
}

bool IsValidIdent(std::string_view name) {
    auto alpha = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    if (name.empty() || !alpha(name.front())) return false;
    return std::all_of(name.begin(), name.end(),
                       [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

TComponent::TComponent(TComponent* owner) {
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
    FDestroying = true;
    // Tell whoever asked, in reverse order of asking; each may ask us to forget it meanwhile.
    while (!FFreeNotifies.empty()) {
        TComponent* listener = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        std::erase(listener->FFreeNotifies, this);
        listener->Notification(this, TOperation::opRemove);
    }
    while (!FComponents.empty()) delete FComponents.back();
    if (FOwner) FOwner->RemoveComponent(this);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->FName, name)) return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
    if (!component->FName.empty() && FindComponent(component->FName))
        throw EComponentError("Eine Komponente mit der Bezeichnung " + component->FName +
                              " existiert bereits");
    if (component->FOwner) component->FOwner->RemoveComponent(component);
    Insert(component);
    Notification(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    if (component->FOwner != this) return;
    Notification(component, TOperation::opRemove);
    Remove(component);
}

void TComponent::Insert(TComponent* component) {
    FComponents.push_back(component);
    component->FOwner = this;
}

void TComponent::Remove(TComponent* component) {
    std::erase(FComponents, component);
    component->FOwner = nullptr;
}

void TComponent::SetName(const String& name) {
    if (name == FName) return;
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError("Komponentenname " + name + " ist ungültig");
    if (FOwner && !name.empty()) {
        TComponent* other = FOwner->FindComponent(name);
        if (other && other != this)
            throw EComponentError("Eine Komponente mit der Bezeichnung " + name +
                                  " existiert bereits");
    }
    FName = name;
}

void TComponent::FreeNotification(TComponent* component) {
    if (!component || component == this) return;
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) == FFreeNotifies.end())
        FFreeNotifies.push_back(component);
    if (std::find(component->FFreeNotifies.begin(), component->FFreeNotifies.end(), this) ==
        component->FFreeNotifies.end())
        component->FFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    std::erase(FFreeNotifies, component);
    if (component) std::erase(component->FFreeNotifies, this);
}

void TComponent::GetChildren(const std::function<void(TComponent*)>& proc,
                             const TComponent* root) const {
    if (root != this) return;
    for (TComponent* c : FComponents)
        if (!c->HasParent()) proc(c);
}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::Notification(TComponent* component, TOperation operation) {
    if (operation == TOperation::opRemove && component) RemoveFreeNotification(component);
    // Iterate over a copy: a component may leave the list while it is told.
    std::vector<TComponent*> owned = FComponents;
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
        if (std::find(FComponents.begin(), FComponents.end(), *it) != FComponents.end())
            (*it)->Notification(component, operation);
}

}  // namespace vcl
