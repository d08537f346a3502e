// SPDX-License-Identifier: MIT
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/Panel.h"

#include "platform/PanelTestSupport.h"
#include "support/TestSupport.h"

using namespace vcl;
using namespace paneltest;

using PanelTest = PanelFixture;

namespace {

// A new panel on the fixture's form is 185 by 41 pixels and has the button-face colour of its own
// rather than its parent's. It has a raised outer bevel and no inner one, a bevel width of 1, no
// border and centred text. BevelWidthBelowOneIsIgnored relies on that width of 1.
TEST_F(PanelTest, NewPanel) {
    EXPECT_EQ(panel->Width(), 185);
    EXPECT_EQ(panel->Height(), 41);
    EXPECT_EQ(panel->Color(), clBtnFace);
    EXPECT_FALSE(panel->ParentColor());
    EXPECT_EQ(panel->BevelOuter(), TBevelCut::bvRaised);
    EXPECT_EQ(panel->BevelInner(), TBevelCut::bvNone);
    EXPECT_EQ(panel->BevelWidth(), 1);
    EXPECT_EQ(panel->BorderStyle(), TBorderStyle::bsNone);
    EXPECT_EQ(panel->Alignment(), TAlignment::taCenter);
}

TEST_F(PanelTest, AlignedChildrenKeepClearOfBorderAndBevels) {
    // Inset is the expected gap between each aligned child and every edge of the client area.
    // Every case agrees with border width plus bevel width once for each bevel that is not bvNone:
    // 8 + 0 = 8, 0 + 1 = 1, 2 + 3 + 3 = 8, 4 + 2 + 2 = 8 (bvSpace counts too).
    struct Case {
        int borderWidth;
        TBevelCut outer, inner;
        int bevelWidth;
        TBorderStyle style;
        int inset;
    };
    using enum TBevelCut;
    const TBorderStyle none = TBorderStyle::bsNone, single = TBorderStyle::bsSingle;
    // The outer size is 158 by 170, so the client area is 154 by 166 once a bsSingle border takes
    // its two pixels from each side.
    panel->SetBounds(0, 0, 158, 170);
    // The children are owned by the form but parented by the panel, so the panel's alignment
    // places them: the top panel first, the label in the room left over.
    auto* top = new TPanel(form.get());
    top->SetParent(panel);
    top->SetAlign(TAlign::alTop);
    top->SetHeight(15);
    auto* client = new TLabel(form.get());
    client->SetParent(panel);
    client->SetAlign(TAlign::alClient);

    // Changed after the children are placed: each setter must lay them out again.
    // Children count from the client area, which a border (two pixels with the 3-D look)
    // surrounds from outside.
    for (Case c : {Case{8, bvNone, bvNone, 1, none, 8}, Case{0, bvRaised, bvNone, 1, none, 1},
                   Case{0, bvNone, bvNone, 1, single, 0}, Case{2, bvRaised, bvLowered, 3, none, 8},
                   Case{4, bvSpace, bvRaised, 2, single, 8}, Case{0, bvNone, bvNone, 5, none, 0}}) {
        SCOPED_TRACE(testing::Message() << "inset " << c.inset);
        // Every field is set in every case because the cases run in turn on one panel, and a case
        // would otherwise inherit the values of the one before.
        panel->SetBorderWidth(c.borderWidth);
        panel->SetBevelOuter(c.outer);
        panel->SetBevelInner(c.inner);
        panel->SetBevelWidth(c.bevelWidth);
        panel->SetBorderStyle(c.style);
        // In the last case the bevel width is 5 but both bevels are bvNone, which gives inset 0,
        // so the width counts only for bevels that are drawn.
        int i = c.inset, w = panel->ClientWidth(), h = panel->ClientHeight();
        EXPECT_EQ(w, c.style == single ? 154 : 158);
        EXPECT_EQ(h, c.style == single ? 166 : 170);
        // With inset 8, no border and w 158, this is Rect(8, 8, 150, 23).
        EXPECT_EQ(top->BoundsRect(), Rect(i, i, w - i, i + 15));
        // In the same case, with h 170, this is Rect(8, 23, 150, 162), starting where the top
        // child ends.
        EXPECT_EQ(client->BoundsRect(), Rect(i, i + 15, w - i, h - i));
    }
}

// A zero or negative width leaves the width at 1, where NewPanel found it.
TEST_F(PanelTest, BevelWidthBelowOneIsIgnored) {
    panel->SetBevelWidth(0);
    EXPECT_EQ(panel->BevelWidth(), 1);
    panel->SetBevelWidth(-3);
    EXPECT_EQ(panel->BevelWidth(), 1);
}

// Each out-of-range number in the text is held to the largest control extent M while it is read.
// Left INT32_MIN becomes -M and Width INT32_MAX becomes M, so Right is -M + M = 0. Top and Height
// both become M, so Bottom is 2M.
TEST_F(PanelTest, ExtremeSizesFromAFormFileAreClampedBeforeLayoutAndPainting) {
    RegisterPanelClasses();
    constexpr int M = MaxControlExtent;
    std::unique_ptr<TComponent> read(
        ReadNewComponent("object Outer: TPanel\n"
                         "  Left = -2147483648\n"
                         "  Top = 2147483647\n"
                         "  Width = 2147483647\n"
                         "  Height = 2147483647\n"
                         "  BevelInner = bvRaised\n"
                         "  BevelWidth = 2147483647\n"
                         "  BorderWidth = 2147483647\n"
                         "  BorderStyle = bsSingle\n"
                         "  object Inner: TPanel\n"
                         "    Align = alClient\n"
                         "  end\n"
                         "end\n",
                         nullptr));
    // The ASSERT stops the test here if the text did not produce a TPanel, so the checks below
    // never dereference null.
    auto* outer = dynamic_cast<TPanel*>(read.get());
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->BoundsRect(), Rect(-M, M, 0, 2 * M));
    EXPECT_EQ(outer->BevelWidth(), M);
    EXPECT_EQ(outer->BorderWidth(), M);
    ASSERT_EQ(outer->ControlCount(), 1);
    // With border width and bevel width both at M, the frame leaves no room, so the alClient child
    // gets an empty rectangle.
    EXPECT_TRUE(outer->Controls(0)->BoundsRect().IsEmpty());

    // The widest frame still lays out and paints on a parent.
    outer->SetBounds(0, 0, 300, 200);
    // The fixture has already shown the form, so this puts the panel, its frame still M wide, into
    // a shown window.
    outer->SetParent(form.get());
    test::Settle();
    EXPECT_TRUE(outer->Controls(0)->BoundsRect().IsEmpty());
}

// A panel is written and then read back into a new one. Only values that differ from their
// defaults appear in the text, with the root's properties indented two spaces and the child's
// four.
TEST_F(PanelTest, StreamsThroughFormFile) {
    RegisterPanelClasses();
    RegisterLabelClasses();
    TPanel root(nullptr);
    root.SetName("Panel1");
    root.SetBevelOuter(TBevelCut::bvNone);
    root.SetBevelInner(TBevelCut::bvLowered);
    root.SetBorderWidth(8);
    root.SetBorderStyle(TBorderStyle::bsSingle);
    auto* title = new TPanel(&root);
    title->SetName("Title");
    title->SetParent(&root);
    title->SetAlign(TAlign::alTop);
    title->SetParentColor(true);
    title->SetAlignment(TAlignment::taLeftJustify);

    String text = WriteComponent(root);
    EXPECT_NE(text.find("  BevelOuter = bvNone\n"), String::npos) << text;
    EXPECT_NE(text.find("  BevelInner = bvLowered\n"), String::npos) << text;
    EXPECT_NE(text.find("  BorderWidth = 8\n"), String::npos) << text;
    EXPECT_NE(text.find("  BorderStyle = bsSingle\n"), String::npos) << text;
    EXPECT_NE(text.find("    ParentColor = True\n"), String::npos) << text;
    // The root's colour is at its default and Title takes its colour from its parent, so neither
    // writes a Color line.
    EXPECT_EQ(text.find("Color = clBtnFace"), String::npos) << text;
    // BevelWidth never moved from 1, so no line names it.
    EXPECT_EQ(text.find("BevelWidth"), String::npos) << text;

    // The reader makes a new root of the class named in the text, and the unique_ptr owns it.
    std::unique_ptr<TComponent> read(ReadNewComponent(text, nullptr));
    auto* copy = dynamic_cast<TPanel*>(read.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->BevelOuter(), TBevelCut::bvNone);
    EXPECT_EQ(copy->BevelInner(), TBevelCut::bvLowered);
    EXPECT_EQ(copy->BorderWidth(), 8);
    EXPECT_EQ(copy->BorderStyle(), TBorderStyle::bsSingle);
    ASSERT_EQ(copy->ControlCount(), 1);
    auto* titleCopy = dynamic_cast<TPanel*>(copy->Controls(0));
    ASSERT_NE(titleCopy, nullptr);
    EXPECT_EQ(titleCopy->Align(), TAlign::alTop);
    EXPECT_EQ(titleCopy->Alignment(), TAlignment::taLeftJustify);
    EXPECT_TRUE(titleCopy->ParentColor());
    // The copied child ends up with the same rectangle as the original.
    EXPECT_EQ(titleCopy->BoundsRect(), title->BoundsRect());
}

}  // namespace
