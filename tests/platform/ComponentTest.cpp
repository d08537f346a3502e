// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

#include "wyntra/vcl/classes/Component.h"
#include "wyntra/vcl/classes/Properties.h"

using namespace vcl;

namespace {

// Counts live instances and records what it is told, to check ownership and notifications.
class TProbe : public TComponent {
    VCL_CLASS(TProbe, TComponent)
public:
    explicit TProbe(TComponent* owner) : TComponent(owner) { ++Live; }
    ~TProbe() override { --Live; }

    std::vector<std::pair<TComponent*, TOperation>> Heard;
    static inline int Live = 0;

protected:
    void Notification(TComponent* component, TOperation operation) override {
        Heard.emplace_back(component, operation);
        TComponent::Notification(component, operation);
    }
};

const TClassInfo& TProbe::StaticClass() {
    static const TClassInfo info = TClassBuilder<TProbe>("TProbe").Build();
    return info;
}

class ComponentTest : public ::testing::Test {
protected:
    void SetUp() override { TProbe::Live = 0; }
    void TearDown() override { EXPECT_EQ(TProbe::Live, 0) << "a component leaked"; }
};

}  // namespace

TEST_F(ComponentTest, OwnerFreesWhatItOwnsRecursively) {
    auto* root = new TProbe(nullptr);
    auto* a = new TProbe(root);
    auto* b = new TProbe(root);
    new TProbe(a);
    new TProbe(a);
    EXPECT_EQ(TProbe::Live, 5);
    EXPECT_EQ(root->ComponentCount(), 2);
    EXPECT_EQ(a->Owner(), root);
    EXPECT_EQ(b->Owner(), root);
    delete root;
}

// Freeing the parts of a three-level tree in every order never frees anything twice and
// leaves nothing behind; each freed part leaves its owner's list.
TEST_F(ComponentTest, FreeingInEveryOrderIsSafe) {
    std::vector<int> order(4);
    std::iota(order.begin(), order.end(), 0);
    do {
        TProbe* parts[4];
        parts[0] = new TProbe(nullptr);
        parts[1] = new TProbe(parts[0]);
        parts[2] = new TProbe(parts[1]);
        parts[3] = new TProbe(parts[0]);
        std::vector<bool> gone(4, false);
        auto ownedBy = [](int i) { return i == 0 ? -1 : (i == 2 ? 1 : 0); };
        for (int i : order) {
            bool alreadyFreed = false;
            for (int j = i; j != -1; j = ownedBy(j)) alreadyFreed = alreadyFreed || gone[j];
            if (alreadyFreed) continue;
            int owner = ownedBy(i);
            int before = owner >= 0 ? parts[owner]->ComponentCount() : 0;
            delete parts[i];
            gone[i] = true;
            if (owner >= 0) {
                EXPECT_EQ(parts[owner]->ComponentCount(), before - 1);
            }
        }
        EXPECT_EQ(TProbe::Live, 0);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(ComponentTest, OwnerHearsOfInsertAndRemove) {
    TProbe owner(nullptr);
    auto* child = new TProbe(&owner);
    ASSERT_EQ(owner.Heard.size(), 1u);
    EXPECT_EQ(owner.Heard[0],
              std::make_pair(static_cast<TComponent*>(child), TOperation::opInsert));
    delete child;
    ASSERT_EQ(owner.Heard.size(), 2u);
    EXPECT_EQ(owner.Heard[1].second, TOperation::opRemove);
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST_F(ComponentTest, FreeNotificationReachesAListenerWithAnotherOwner) {
    TProbe listener(nullptr);
    auto* watched = new TProbe(nullptr);
    // Compared by address only: the component is gone when the check runs.
    const auto address = reinterpret_cast<std::uintptr_t>(static_cast<TComponent*>(watched));
    watched->FreeNotification(&listener);
    delete watched;
    ASSERT_EQ(listener.Heard.size(), 1u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(listener.Heard[0].first), address);
    EXPECT_EQ(listener.Heard[0].second, TOperation::opRemove);

    // A listener freed first is forgotten: the watched component's death tells no one.
    auto* listener2 = new TProbe(nullptr);
    TProbe watched2(nullptr);
    watched2.FreeNotification(listener2);
    delete listener2;
}

TEST_F(ComponentTest, NamesAreIdentifiersUniqueAmongSiblings) {
    TProbe owner(nullptr);
    auto* a = new TProbe(&owner);
    auto* b = new TProbe(&owner);
    a->SetName("Calendar1");
    EXPECT_EQ(owner.FindComponent("calendar1"), a);
    EXPECT_THROW(b->SetName("CALENDAR1"), EComponentError);
    EXPECT_THROW(b->SetName("1abc"), EComponentError);
    EXPECT_THROW(b->SetName("a b"), EComponentError);
    b->SetName("Calendar2");
    b->SetName("");  // unnamed components are allowed any number of times
    EXPECT_EQ(b->Name(), "");
    try {
        b->SetName("Calendar1");
        FAIL();
    } catch (const EComponentError& e) {
        EXPECT_STREQ(e.what(), "Eine Komponente mit der Bezeichnung Calendar1 existiert bereits");
    }
    // Moving a component to another owner where its name is taken is refused.
    TProbe other(nullptr);
    auto* clash = new TProbe(&other);
    clash->SetName("Calendar1");
    EXPECT_THROW(owner.InsertComponent(clash), EComponentError);
    EXPECT_EQ(clash->Owner(), &other);
}

TEST_F(ComponentTest, InsertComponentMovesBetweenOwners) {
    TProbe first(nullptr), second(nullptr);
    auto* c = new TProbe(&first);
    second.InsertComponent(c);
    EXPECT_EQ(c->Owner(), &second);
    EXPECT_EQ(first.ComponentCount(), 0);
    EXPECT_EQ(second.ComponentCount(), 1);
}

TEST_F(ComponentTest, ClassNameAndIsATest) {
    TProbe p(nullptr);
    EXPECT_EQ(p.ClassName(), "TProbe");
    EXPECT_TRUE(p.Is<TComponent>());
    EXPECT_TRUE(p.Is<TPersistent>());
    EXPECT_TRUE(p.Is<TObject>());
    TComponent plain(nullptr);
    EXPECT_FALSE(plain.Is<TProbe>());
    EXPECT_EQ(TProbe::StaticClass().Parent(), &TComponent::StaticClass());
}

namespace {

// An owner that, told of a new component, frees another one and makes one more.
class TMeddler : public TProbe {
public:
    using TProbe::TProbe;
    TComponent* Victim = nullptr;

protected:
    void Notification(TComponent* component, TOperation operation) override {
        TProbe::Notification(component, operation);
        if (operation != TOperation::opInsert || !Victim) return;
        delete std::exchange(Victim, nullptr);
        new TProbe(this);
    }
};

}  // namespace

// The owner's list keeps the order of insertion through removals anywhere, also when the
// owner changes it while it hears of a new component.
TEST_F(ComponentTest, OwnedListKeepsItsOrderThroughRemovalsAnywhere) {
    TMeddler owner(nullptr);
    std::vector<TComponent*> expected;
    for (int i = 0; i < 8; ++i) expected.push_back(new TProbe(&owner));
    auto check = [&] {
        ASSERT_EQ(owner.ComponentCount(), static_cast<int>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(owner.Components(static_cast<int>(i)), expected[i]) << i;
        EXPECT_THROW(owner.Components(owner.ComponentCount()), std::out_of_range);
    };
    for (std::size_t i : {1u, 4u, 0u}) {  // the middle, then the first
        delete expected[i];
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(i));
    }
    check();

    owner.Victim = expected.front();
    expected.erase(expected.begin());
    expected.push_back(new TProbe(&owner));
    ASSERT_EQ(owner.ComponentCount(), static_cast<int>(expected.size()) + 1);
    expected.push_back(owner.Components(owner.ComponentCount() - 1));
    check();
}

// The owner hears of its components coming and going, and so do the components that asked
// for a free notification; siblings do not. While the owner is being freed its components
// go without telling it, but still tell their listeners.
TEST_F(ComponentTest, OwnerAndListenersHearOfAComponentSiblingsDoNot) {
    auto* owner = new TProbe(nullptr);
    auto* sibling = new TProbe(owner);
    auto* listener = new TProbe(owner);
    auto* leaving = new TProbe(owner);
    leaving->FreeNotification(listener);
    delete leaving;
    EXPECT_TRUE(sibling->Heard.empty());
    ASSERT_EQ(listener->Heard.size(), 1u);
    EXPECT_EQ(listener->Heard[0].second, TOperation::opRemove);
    ASSERT_EQ(owner->Heard.size(), 4u);  // three inserts and one removal
    EXPECT_EQ(owner->Heard[3].second, TOperation::opRemove);

    TProbe outside(nullptr);
    sibling->FreeNotification(&outside);
    delete owner;
    ASSERT_EQ(outside.Heard.size(), 1u);
    EXPECT_EQ(outside.Heard[0].second, TOperation::opRemove);
}

TEST_F(ComponentTest, NamesFollowRemovalsAndRenames) {
    TProbe owner(nullptr);
    auto* a = new TProbe(&owner);
    auto* b = new TProbe(&owner);
    a->SetName("First");
    b->SetName("Second");
    a->SetName("Third");
    EXPECT_EQ(owner.FindComponent("first"), nullptr);
    EXPECT_EQ(owner.FindComponent("THIRD"), a);
    b->SetName("First");  // the old name of a is free again
    EXPECT_EQ(owner.FindComponent("First"), b);
    delete a;
    EXPECT_EQ(owner.FindComponent("Third"), nullptr);
    TProbe other(nullptr);
    other.InsertComponent(b);
    EXPECT_EQ(owner.FindComponent("First"), nullptr);
    EXPECT_EQ(other.FindComponent("first"), b);
}
