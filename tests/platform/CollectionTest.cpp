// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "wyntra/vcl/classes/Collection.h"

#include "StreamTestClasses.h"

using namespace vcl;
using streamtest::TStreamRow;
using streamtest::TStreamRows;

namespace {

// Counts changes through the collection's Updates counter: Add makes one change each, and IDs 1, 2
// and 3 follow the order the items were made in, not their places.
TEST(CollectionTest, ItemsComeGoAndMoveAndTheOwnerHearsOfEachChangeOnce) {
    TStreamRows rows;
    auto* a = static_cast<TStreamRow*>(rows.Add());
    auto* b = static_cast<TStreamRow*>(rows.Add());
    EXPECT_EQ(rows.Updates, 2);
    auto* c = static_cast<TStreamRow*>(rows.Insert(0));
    EXPECT_EQ(rows.Updates, 3);  // made and moved in one change
    ASSERT_EQ(rows.Count(), 3);
    EXPECT_EQ(rows.Items(0), c);
    EXPECT_EQ(c->Index(), 0);
    EXPECT_EQ(a->Index(), 1);
    EXPECT_EQ(c->Collection(), &rows);
    EXPECT_EQ(rows.ItemClass().Name(), "TStreamRow");
    // IDs stay unique however items move or go.
    EXPECT_EQ(a->ID(), 1);
    EXPECT_EQ(c->ID(), 3);
    EXPECT_EQ(rows.FindItemID(2), b);

    b->SetIndex(-5);  // clamped to the first place: b, c, a
    EXPECT_EQ(rows.Items(0), b);
    c->SetIndex(99);  // b, a, c
    EXPECT_EQ(rows.Items(2), c);
    a->SetIndex(1);  // where it is: no change
    // Both moves count, bringing the total to 5; the move to where a already was adds nothing.
    EXPECT_EQ(rows.Updates, 5);

    // The order is b, a, c, so this removes a (ID 1) and makes change 6; deleting b below makes 7.
    rows.Delete(1);
    EXPECT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.FindItemID(1), nullptr);
    delete b;  // an item freed leaves its collection
    EXPECT_EQ(rows.Items(0), c);
    EXPECT_EQ(rows.Updates, 7);

    // Changes between BeginUpdate and EndUpdate are reported once, at EndUpdate: 7 becomes 8.
    rows.BeginUpdate();
    rows.Add();
    rows.Add();
    rows.Clear();
    EXPECT_EQ(rows.Updates, 7);
    rows.EndUpdate();
    EXPECT_EQ(rows.Updates, 8);
    EXPECT_EQ(rows.Count(), 0);
    // IDs are never reused: 1 to 5 were given out, including the two items that Clear removed, so
    // the next is 6.
    EXPECT_EQ(rows.Add()->ID(), 6);

    // One item is left, so index 1 is past the end, and Insert(2) and Delete(5) are out of range
    // too.
    for (int bad : {-1, 1}) EXPECT_THROW(rows.Items(bad), EListError);
    EXPECT_THROW(rows.Insert(2), EListError);
    EXPECT_THROW(rows.Delete(5), EListError);
}

TEST(CollectionTest, AnItemChangesCollections) {
    TStreamRows first, second;
    TCollectionItem* item = first.Add();
    // The item leaves the first collection and joins the second. Detaching it with nullptr gives
    // it index -1 and ID 0, and the test then deletes it itself.
    item->SetCollection(&second);
    EXPECT_EQ(first.Count(), 0);
    ASSERT_EQ(second.Count(), 1);
    EXPECT_EQ(item->Collection(), &second);
    item->SetCollection(nullptr);
    EXPECT_EQ(second.Count(), 0);
    EXPECT_EQ(item->Index(), -1);
    EXPECT_EQ(item->ID(), 0);
    delete item;
}

}  // namespace
