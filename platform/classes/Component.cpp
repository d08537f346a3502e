// SPDX-License-Identifier: MIT
#include "wyntra/vcl/classes/Component.h"

#include <algorithm>
#include <stdexcept>

#include "wyntra/vcl/classes/Properties.h"

namespace vcl {

// Name is marked not stored and Tag has a declared default of 0.
const TClassInfo& TComponent::StaticClass() {
    static const TClassInfo info = TClassBuilder<TComponent>("TComponent")
                                       .Str("Name", &TComponent::FName, &TComponent::SetName)
                                       .Stored(false)
                                       .Int("Tag", &TComponent::FTag, &TComponent::SetTag)
                                       .Default(0)
                                       .Build();
    return info;
}

// Only ASCII letters, digits and '_' pass, and the first character may not be a digit. "Button1"
// and "_x" pass; "1Button", "Käse" and "" fail.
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

// FDestroying makes RemoveComponent skip the opRemove notification while the owned components
// delete themselves. Each listener is popped and unlinked before it is notified, so its
// Notification may call RemoveFreeNotification without disturbing this loop.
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

// Names are compared without regard to ASCII case: "Button1" and "BUTTON1" give the key "button1"
// and clash in FNamed.
String TComponent::NameKey(std::string_view name) {
    String key(name);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        throw std::out_of_range("TComponent::Components: index out of range");
    // Holes left by Remove are squeezed out before indexing, so index n is the n-th live
    // component.
    Compact(true);
    return FComponents[static_cast<std::size_t>(index)];
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    if (name.empty() || FNamed.empty()) return nullptr;
    auto it = FNamed.find(NameKey(name));
    return it == FNamed.end() ? nullptr : it->second;
}

// The name clash is checked before the component leaves its old owner, so a throw leaves it where
// it was.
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
    if (!FDestroying) Notification(component, TOperation::opRemove);
    Remove(component);
}

void TComponent::Insert(TComponent* component) {
    component->FSlot = FComponents.size();
    FComponents.push_back(component);
    component->FOwner = this;
    if (!component->FName.empty()) FNamed.emplace(NameKey(component->FName), component);
}

// The slot is nulled instead of erased, so removal does not shift the other components or rewrite
// their FSlot values.
void TComponent::Remove(TComponent* component) {
    if (!component->FName.empty()) FNamed.erase(NameKey(component->FName));
    FComponents[component->FSlot] = nullptr;
    ++FHoles;
    component->FOwner = nullptr;
    Compact(false);
}

// Trailing holes are always dropped. Holes in the middle are compacted on a read by index (all),
// or once they are at least half the vector: 3 holes in 6 slots compact, 3 in 7 wait. FSlot is
// rewritten so that Remove still finds each component.
void TComponent::Compact(bool all) const {
    while (!FComponents.empty() && !FComponents.back()) {
        FComponents.pop_back();
        --FHoles;
    }
    // Holes left in the middle wait for a read by index, unless they outnumber the rest.
    if (FHoles == 0 || (!all && FHoles * 2 < FComponents.size())) return;
    std::size_t kept = 0;
    for (TComponent* c : FComponents)
        if (c) {
            c->FSlot = kept;
            FComponents[kept++] = c;
        }
    FComponents.resize(kept);
    FHoles = 0;
}

// Renaming "Edit1" to "EDIT1" passes the clash check, because the match is this component, and
// re-keys FNamed under "edit1". An empty name is allowed and removes the component from name
// lookup.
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
    if (FOwner) {
        if (!FName.empty()) FOwner->FNamed.erase(NameKey(FName));
        if (!name.empty()) FOwner->FNamed.insert_or_assign(NameKey(name), this);
    }
    FName = name;
}

// Links are kept on both sides without duplicates, so either component's destruction can unlink
// the other. A null component or this component itself is ignored.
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

// Only the root is asked for its children. Components with a parent and holes are skipped, so only
// parentless components are passed to proc, in slot order.
void TComponent::GetChildren(const std::function<void(TComponent*)>& proc,
                             const TComponent* root) const {
    if (root != this) return;
    for (std::size_t i = 0; i < FComponents.size(); ++i)
        if (TComponent* c = FComponents[i]; c && !c->HasParent()) proc(c);
}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::SetChildOrder(TComponent*, int) {}

// Dropping the link on opRemove keeps no pointer to a component that is going away.
void TComponent::Notification(TComponent* component, TOperation operation) {
    if (operation == TOperation::opRemove && component) RemoveFreeNotification(component);
}

}  // namespace vcl
