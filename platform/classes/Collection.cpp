// SPDX-License-Identifier: MIT
#include "wyntra/vcl/classes/Collection.h"

#include <algorithm>
#include <iterator>

#include "wyntra/vcl/classes/Properties.h"

namespace vcl {

// The class info names no properties, so a bare TCollectionItem has nothing of its own for the
// form reader or writer to read or write.
const TClassInfo& TCollectionItem::StaticClass() {
    static const TClassInfo info = TClassBuilder<TCollectionItem>("TCollectionItem").Build();
    return info;
}

const TClassInfo& TCollection::StaticClass() {
    static const TClassInfo info = TClassBuilder<TCollection>("TCollection").Build();
    return info;
}

// Only InsertItem runs here, so the item gets its collection and ID, but no Changed is sent while
// the derived part is still under construction.
TCollectionItem::TCollectionItem(TCollection* collection) {
    // The collection hears of the new item from Add, once the item is whole.
    if (collection) collection->InsertItem(this);
}

// SetCollection(nullptr) makes the collection drop the item through RemoveItem, which also calls
// Changed.
TCollectionItem::~TCollectionItem() {
    SetCollection(nullptr);
}

// FCollection is set and cleared only by InsertItem and RemoveItem. Removal sends its own Changed,
// so only the insert needs one here.
void TCollectionItem::SetCollection(TCollection* value) {
    if (value == FCollection) return;
    if (FCollection) FCollection->RemoveItem(this);
    if (value) {
        value->InsertItem(this);
        value->Changed(nullptr);
    }
}

int TCollectionItem::Index() const {
    if (!FCollection) return -1;
    const auto& items = FCollection->FItems;
    return static_cast<int>(std::find(items.begin(), items.end(), this) - items.begin());
}

// Out-of-range targets are clamped rather than refused. With 3 items, SetIndex(10) moves the item
// to index 2 and SetIndex(-5) moves it to 0. An item with no collection ignores the call.
void TCollectionItem::SetIndex(int value) {
    const int current = Index();
    if (current < 0) return;
    auto& items = FCollection->FItems;
    value = std::clamp(value, 0, static_cast<int>(items.size()) - 1);
    if (value == current) return;
    items.erase(items.begin() + current);
    items.insert(items.begin() + value, this);
    FCollection->Changed(nullptr);
}

void TCollectionItem::Changed(bool allItems) {
    if (FCollection) FCollection->Changed(allItems ? nullptr : this);
}

TCollection::TCollection(const TClassInfo& itemClass, TItemFactory factory)
    : FItemClass(itemClass), FFactory(std::move(factory)) {}

// Each item's destructor reaches RemoveItem and then Changed. With the count held at 1 and
// EndUpdate never called, Changed only sets FChangedInUpdate, so Update never runs here.
TCollection::~TCollection() {
    // Items leave one by one; nobody is told any more.
    FUpdateCount = 1;
    while (!FItems.empty()) delete FItems.back();
}

// Callers pass the last allowed index. Insert passes Count() so that inserting at the end is
// allowed.
void TCollection::CheckIndex(int index, int last) const {
    if (index < 0 || index > last)
        throw EListError("Listenindex überschreitet das Maximum (" + IntToStr(index) + ")");
}

TCollectionItem* TCollection::Items(int index) const {
    CheckIndex(index, Count() - 1);
    return FItems[static_cast<std::size_t>(index)];
}

TCollectionItem* TCollection::Add() {
    TCollectionItem* item = FFactory(this);
    Changed(nullptr);
    return item;
}

// The update bracket folds the Changed from Add and the one from SetIndex into a single Update at
// EndUpdate.
TCollectionItem* TCollection::Insert(int index) {
    CheckIndex(index, Count());
    BeginUpdate();
    TCollectionItem* item = Add();
    item->SetIndex(index);
    EndUpdate();
    return item;
}

void TCollection::Delete(int index) {
    delete Items(index);
}

void TCollection::Clear() {
    if (FItems.empty()) return;
    // Deleting from the back lets RemoveItem find each item at its first step. The bracket turns
    // one Changed per item into one Update.
    BeginUpdate();
    while (!FItems.empty()) delete FItems.back();
    EndUpdate();
}

TCollectionItem* TCollection::FindItemID(int id) const {
    for (TCollectionItem* item : FItems)
        if (item->FID == id) return item;
    return nullptr;
}

// An EndUpdate without a matching BeginUpdate is ignored. Update runs only when the outermost
// bracket closes and a change was recorded inside it.
void TCollection::EndUpdate() {
    if (FUpdateCount == 0 || --FUpdateCount > 0 || !FChangedInUpdate) return;
    FChangedInUpdate = false;
    Update(nullptr);
}

void TCollection::Update(TCollectionItem*) {}

// IDs come from FNextID++ and are never reused while the collection lives, so FindItemID never
// confuses a new item with a deleted one.
void TCollection::InsertItem(TCollectionItem* item) {
    FItems.push_back(item);
    item->FCollection = this;
    item->FID = FNextID++;
}

void TCollection::RemoveItem(TCollectionItem* item) {
    // The search runs from the back because Clear and the destructor delete the last item first.
    if (auto it = std::find(FItems.rbegin(), FItems.rend(), item); it != FItems.rend())
        FItems.erase(std::next(it).base());
    item->FCollection = nullptr;
    item->FID = 0;
    Changed(nullptr);
}

void TCollection::Changed(TCollectionItem* item) {
    if (FUpdateCount > 0) {
        FChangedInUpdate = true;
        return;
    }
    Update(item);
}

}  // namespace vcl
