// SPDX-License-Identifier: MIT
// Collections: ordered lists of items of one class that stream with their owner, each item
// as its published properties ("Panels = < item Width = 50 end >").
#pragma once

#include <functional>
#include <vector>

#include "wyntra/vcl/classes/Persistent.h"
#include "wyntra/vcl/rtl/SysUtils.h"

namespace vcl {

class TCollection;

// An index outside a collection's items.
class EListError : public Exception {
public:
    using Exception::Exception;
};

// An element of a collection. Its class publishes what a form file holds of it.
class TCollectionItem : public TPersistent {
    VCL_CLASS(TCollectionItem, TPersistent)

    // Joins collection at its end when one is given; the collection's Add and Insert make
    // items so and tell it once the item is whole.
    explicit TCollectionItem(TCollection* collection);
    // Leaves its collection.
    ~TCollectionItem() override;
    TCollectionItem(const TCollectionItem&) = delete;
    TCollectionItem& operator=(const TCollectionItem&) = delete;

    TCollection* Collection() const { return FCollection; }
    // Leaves the collection it is in and joins value at its end (nullptr: none).
    void SetCollection(TCollection* value);
    // The place in the collection, -1 outside one. Setting it moves the item there (clamped
    // to the items' range).
    int Index() const;
    void SetIndex(int value);
    // Unique among the items a collection ever held; 0 outside one.
    int ID() const { return FID; }

protected:
    // Tells the collection that this item changed, or with allItems that every item may have.
    void Changed(bool allItems);

private:
    friend class TCollection;
    TCollection* FCollection = nullptr;
    int FID = 0;
};

class TCollection : public TPersistent {
    VCL_CLASS(TCollection, TPersistent)

    // Makes a new item of the collection's class, joined to the collection passed.
    using TItemFactory = std::function<TCollectionItem*(TCollection*)>;

    // A collection of items of class itemClass, which factory makes.
    TCollection(const TClassInfo& itemClass, TItemFactory factory);
    // Frees the items.
    ~TCollection() override;
    TCollection(const TCollection&) = delete;
    TCollection& operator=(const TCollection&) = delete;

    const TClassInfo& ItemClass() const { return FItemClass; }
    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises EListError outside 0 .. Count() - 1.
    TCollectionItem* Items(int index) const;
    TCollectionItem* Add();
    // A new item at index (0 .. Count()); raises EListError outside.
    TCollectionItem* Insert(int index);
    void Delete(int index);
    void Clear();
    TCollectionItem* FindItemID(int id) const;

    // Changes between BeginUpdate and the last EndUpdate are told once, at the end.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

protected:
    // An item changed, or with nullptr the list (an item came, went or moved) or every item.
    // Descendants show the change in their owner; the base does nothing.
    virtual void Update(TCollectionItem* item);

private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem* item);
    void RemoveItem(TCollectionItem* item);
    void Changed(TCollectionItem* item);
    void CheckIndex(int index, int last) const;

    const TClassInfo& FItemClass;
    TItemFactory FFactory;
    std::vector<TCollectionItem*> FItems;
    int FNextID = 1;
    int FUpdateCount = 0;
    bool FChangedInUpdate = false;
};

}  // namespace vcl
