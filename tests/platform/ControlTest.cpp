// SPDX-License-Identifier: MIT
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Bevel.h"
#include "wyntra/vcl/controls/Buttons.h"
#include "wyntra/vcl/controls/ComCtrls.h"
#include "wyntra/vcl/controls/Control.h"
#include "wyntra/vcl/controls/Dialogs.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/Panel.h"
#include "wyntra/vcl/controls/StdCtrls.h"
#include "wyntra/vcl/controls/Timer.h"
#include "wyntra/vcl/controls/WinControl.h"

#include "platform/ControlTestSupport.h"
#include "support/EnumChecks.h"
#include "support/TestSupport.h"

using namespace vcl;
using namespace controltest;

// The border of 8 leaves 184x84 from 8,8. top takes 15 rows across the full width. left and right
// keep their 40-pixel width and take the remaining height, 92-23=69. client gets x 48..152 between
// them.
TEST_F(ControlTest, AlignedChildrenShareTheClientAreaInsideTheBorder) {
    auto* host = NewProbe(form);
    host->SetBounds(0, 0, 200, 100);
    host->SetBorderWidth(8);
    auto* top = NewProbe(host, TAlign::alTop);
    auto* left = NewProbe(host, TAlign::alLeft);
    auto* right = NewProbe(host, TAlign::alRight);
    auto* client = NewProbe(host, TAlign::alClient);
    top->SetHeight(15);
    EXPECT_EQ(top->BoundsRect(), Bounds(8, 8, 184, 15));
    EXPECT_EQ(left->BoundsRect(), Bounds(8, 23, 40, 69));
    EXPECT_EQ(right->BoundsRect(), Bounds(152, 23, 40, 69));
    EXPECT_EQ(client->BoundsRect(), Rect(48, 23, 152, 92));

    // A hidden control takes no space; the others fill what it frees.
    left->Hide();
    right->Hide();
    // With left and right hidden, client spans the full inner width, 8..192.
    EXPECT_EQ(client->BoundsRect(), Rect(8, 23, 192, 92));
    top->Hide();
    EXPECT_EQ(client->BoundsRect(), Rect(8, 8, 192, 92));
    top->Show();
    EXPECT_EQ(client->BoundsRect(), Rect(8, 23, 192, 92));

    // Resizing the parent lays the children out again.
    host->SetWidth(100);
    // At width 100 the inner right edge is 92, so top becomes 100-16=84 wide and client ends at
    // x=92.
    EXPECT_EQ(top->Width(), 84);
    EXPECT_EQ(client->BoundsRect(), Rect(8, 23, 92, 92));
}

// The probe records every size message. SetLeft only moves the control, so three calls produce two
// entries.
TEST_F(ControlTest, SizeMessageCarriesEveryNewClientSize) {
    auto* p = NewProbe(form);
    p->Sizes.clear();
    p->SetBounds(0, 0, 142, 139);
    p->SetLeft(5);  // a move is no size change
    p->SetBounds(5, 0, 320, 120);
    ASSERT_EQ(p->Sizes.size(), 2u);
    EXPECT_EQ(p->Sizes[0].Width, 142);
    EXPECT_EQ(p->Sizes[0].Height, 139);
    EXPECT_EQ(p->Sizes[1].Width, 320);
    EXPECT_EQ(p->Sizes[1].Height, 120);
}

// While outer has no parent, inner has no window and gets no size message. Once outer joins the
// form, both controls get one carrying the size they already have. Moving inner to the form sends
// another.
TEST_F(ControlTest, ControlsComingIntoAFormHearTheSizeTheyHave) {
    auto* outer = new TProbeControl(form);
    auto* inner = new TProbeControl(form);
    outer->SetBounds(0, 0, 142, 139);
    inner->SetBounds(0, 0, 320, 120);
    outer->Sizes.clear();
    inner->Sizes.clear();
    inner->SetParent(outer);  // no window yet: no message
    EXPECT_TRUE(inner->Sizes.empty());
    outer->SetParent(form);
    ASSERT_EQ(outer->Sizes.size(), 1u);
    EXPECT_EQ(outer->Sizes[0].Width, 142);
    ASSERT_EQ(inner->Sizes.size(), 1u);
    EXPECT_EQ(inner->Sizes[0].Width, 320);
    EXPECT_EQ(inner->Sizes[0].Height, 120);
    inner->SetParent(form);  // from one window to another
    EXPECT_EQ(inner->Sizes.size(), 2u);
}

// inner follows outer's colour until it gets its own, and setting a colour turns ParentColor off.
// The font follows the same rule: a change to the parent's font reaches inner with exactly one
// FontChanged. Changing any property of inner's font makes that font its own.
TEST_F(ControlTest, ColourAndFontFollowTheParentUntilSetOnTheControl) {
    auto* outer = NewProbe(form);
    auto* inner = NewProbe(outer);
    inner->SetParentColor(true);
    outer->SetColor(clBlack);
    EXPECT_EQ(inner->Color(), clBlack);
    EXPECT_TRUE(inner->ParentColor());
    inner->SetColor(clRed);
    EXPECT_FALSE(inner->ParentColor());
    outer->SetColor(clWhite);
    EXPECT_EQ(inner->Color(), clRed);

    EXPECT_TRUE(inner->ParentFont());
    inner->FontChanges = 0;
    outer->Font()->SetName("DejaVu Sans");
    EXPECT_EQ(inner->Font()->Name(), "DejaVu Sans");
    EXPECT_EQ(inner->FontChanges, 1);
    EXPECT_TRUE(inner->ParentFont());
    inner->Font()->SetSize(12);  // the control's own font now
    EXPECT_FALSE(inner->ParentFont());
    outer->Font()->SetName("DejaVu Serif");
    EXPECT_EQ(inner->Font()->Name(), "DejaVu Sans");
}

// Two separate invalidated rectangles stay as two rectangles in the pending region. A single
// Update paints them in one pass and leaves the gap between them out.
TEST_F(ControlTest, UpdatePaintsExactlyWhatIsPending) {
    auto* p = NewProbe(form);
    p->SetBounds(0, 0, 100, 100);
    Settle();
    EXPECT_TRUE(p->PendingRegion().IsEmpty());
    int paints = p->PaintCount();

    p->InvalidateRect(Bounds(10, 10, 5, 5));
    p->InvalidateRect(Bounds(50, 50, 5, 5));
    ASSERT_EQ(p->PendingRegion().Rects().size(), 2u);
    p->Update();
    EXPECT_EQ(p->PaintCount(), paints + 1);
    EXPECT_TRUE(p->PendingRegion().IsEmpty());
    EXPECT_TRUE(p->LastPaintRegion().Intersects(Bounds(10, 10, 5, 5)));
    EXPECT_TRUE(p->LastPaintRegion().Intersects(Bounds(50, 50, 5, 5)));
    EXPECT_FALSE(p->LastPaintRegion().Intersects(Bounds(30, 30, 5, 5)));

    p->Update();  // nothing pending: nothing painted
    EXPECT_EQ(p->PaintCount(), paints + 1);

    // Without a window nothing is marked.
    TProbeControl loose(nullptr);
    // A control without a window has nothing to invalidate.
    loose.Invalidate();
    EXPECT_FALSE(loose.HandleAllocated());
    EXPECT_TRUE(loose.PendingRegion().IsEmpty());
}

// The form owns both probes, but inner's parent is outer, so deleting outer frees inner as well.
// The form's count therefore drops by 2.
TEST_F(ControlTest, FreeingAParentFreesItsChildControlsWhoeverOwnsThem) {
    auto* outer = NewProbe(form);
    auto* inner = NewProbe(outer);
    int owned = form->ComponentCount();
    delete outer;
    EXPECT_EQ(form->ComponentCount(), owned - 2);
    (void)inner;

    // A child freed first leaves its parent's list.
    auto* parent = NewProbe(form);
    auto* child = NewProbe(parent);
    EXPECT_EQ(parent->ControlCount(), 1);
    delete child;
    EXPECT_EQ(parent->ControlCount(), 0);
}

TEST_F(ControlTest, EveryPublishedEnumerationAndSetIgnoresValuesThatNameNothing) {
    auto* pages = new TPageControl(form);
    pages->SetParent(form);
    auto* sheet = new TTabSheet(form);
    sheet->SetPageControl(pages);
    // Every component in the list is owned by the form, so TearDown frees them all.
    TComponent* components[] = {
        form,
        pages,
        sheet,
        new TPanel(form),
        new TLabel(form),
        new TBevel(form),
        new TEdit(form),
        new TCheckBox(form),
        new TRadioButton(form),
        new TGroupBox(form),
        new TComboBox(form),
        new TSpeedButton(form),
        new TTimer(form),
        new TColorDialog(form),
    };
    for (TComponent* c : components) {
        // Controls without a parent are placed on the form so that they have a window. The form
        // and controls that already have a parent are skipped.
        if (auto* control = dynamic_cast<TControl*>(c);
            control && control != form && !control->Parent())
            control->SetParent(form);
        // The helper returns the names of published values that were accepted although they name
        // nothing, so an empty list passes. The class name labels any failure.
        EXPECT_EQ(test::OutOfRangeValuesTaken(*c), std::vector<std::string>{}) << c->ClassName();
    }
}
