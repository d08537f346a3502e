// SPDX-License-Identifier: MIT
// Components: named objects owned by another component and freed with it.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "wyntra/vcl/classes/Persistent.h"
#include "wyntra/vcl/rtl/SysUtils.h"

namespace vcl {

// A name that is not a valid identifier, or one already taken among the owner's components.
class EComponentError : public Exception {
public:
    using Exception::Exception;
};

enum class TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
    VCL_CLASS(TComponent, TPersistent)

    // Joins owner's list when owner is given; the owner frees it with itself.
    explicit TComponent(TComponent* owner);
    // Frees the owned components (last first) and leaves the owner's list.
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size() - FHoles); }
    // In order of insertion; throws std::out_of_range outside 0 .. ComponentCount() - 1.
    TComponent* Components(int index) const;
    TComponent* FindComponent(std::string_view name) const;  // case-insensitive
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

    const String& Name() const { return FName; }
    // Must be empty or an identifier not taken by a sibling; raises EComponentError otherwise.
    virtual void SetName(const String& name);
    std::int64_t Tag() const { return FTag; }
    void SetTag(std::int64_t tag) { FTag = tag; }

    bool Destroying() const { return FDestroying; }
    bool Loading() const { return FLoading; }

    // Asks for a Notification(this, opRemove) when component is freed.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    // Form streaming. GetChildren lists the components written nested inside this one; the
    // parent component is the container a streamed child is placed in (a control's parent).
    virtual void GetChildren(const std::function<void(TComponent*)>& proc,
                             const TComponent* root) const;
    virtual bool HasParent() const { return false; }
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent* parent);
    // Moves child, one of those GetChildren lists, to place order among them, as an order
    // index "[n]" in a form file asks. The base keeps the order it has.
    virtual void SetChildOrder(TComponent* child, int order);
    // Reading state: set before the first property is read, Loaded() once the form is done.
    void BeginLoading() { FLoading = true; }
    virtual void Loaded() { FLoading = false; }

protected:
    // Told of components inserted into or removed from this owner, and of freed components
    // this one asked to hear of. Owned components are not told (each would hear of every
    // sibling, which makes building and freeing n components cost n squared): a component
    // that keeps a reference to another asks for its free notification.
    virtual void Notification(TComponent* component, TOperation operation);
    // Start of a destructor that frees owned components before this class's destructor
    // does: from now on they leave without telling this owner, which is going too. Their
    // free notifications still go.
    void BeginDestroying() { FDestroying = true; }

private:
    void Insert(TComponent* component);
    void Remove(TComponent* component);
    // Closes the holes that removals left: all of them, or only once they outnumber the rest.
    void Compact(bool all) const;
    static String NameKey(std::string_view name);

    TComponent* FOwner = nullptr;
    // Owned components in order of insertion. A removal leaves a hole (nullptr) where it is
    // not the last, so that it costs O(1); holes are closed on the next read by index or once
    // they outnumber the rest. The last entry is never a hole.
    mutable std::vector<TComponent*> FComponents;
    mutable std::size_t FHoles = 0;
    std::size_t FSlot = 0;  // this component's index in its owner's FComponents
    // Named owned components by their lower-case name.
    std::unordered_map<String, TComponent*> FNamed;
    std::vector<TComponent*> FFreeNotifies;
    String FName;
    std::int64_t FTag = 0;
    bool FDestroying = false;
    bool FLoading = false;
};

bool IsValidIdent(std::string_view name);

}  // namespace vcl
