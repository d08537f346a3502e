// SPDX-License-Identifier: MIT
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/Panel.h"
#include "wyntra/vcl/controls/StdCtrls.h"

#include "platform/LabelTestSupport.h"

using namespace vcl;
using namespace labeltest;

using LabelTest = LabelFixture;

namespace {

// Checks TLabel without looking at pixels: its default property values, how AutoSize sizes the box
// from the shown text and from the font, and how alignment limits that to the free dimension. It
// also checks that a freed focus control is dropped and that a label survives writing to and
// reading from a form file, including a form holding as many objects as a file may. Sizes are
// compared with Measure from the fixture, which uses a canvas carrying the label's current font.
TEST_F(LabelTest, NewLabel) {
    EXPECT_TRUE(label->AutoSize());
    EXPECT_TRUE(label->ParentColor());
    EXPECT_EQ(label->Color(), Back);
    EXPECT_TRUE(label->ShowAccelChar());
    EXPECT_FALSE(label->Transparent());
    EXPECT_EQ(label->Alignment(), TAlignment::taLeftJustify);
    EXPECT_EQ(label->Layout(), TTextLayout::tlTop);
    EXPECT_EQ(label->FocusControl(), nullptr);
}

TEST_F(LabelTest, AutoSizeTakesTheShownTextAndKeepsThePlace) {
    struct Case {
        const char* caption;
        bool accelChars;
        const char* shown;
    };
    // Bounds start far larger than any caption so a resize shows, and the left and top of 12 and 7
    // must survive it.
    label->SetBounds(12, 7, 300, 100);
    // An empty caption is measured as one space, so an autosized empty label keeps a size; marks
    // are stripped only while ShowAccelChar is on, and a doubled mark shows as one ampersand.
    for (Case c : {Case{"Hello", true, "Hello"}, Case{"", true, " "}, Case{"&File", true, "File"},
                   Case{"A&&B", true, "A&B"}, Case{"&File", false, "&File"}}) {
        SCOPED_TRACE(c.caption);
        label->SetShowAccelChar(c.accelChars);
        label->SetCaption(c.caption);
        label->SetCaption(String(c.caption) + "x");  // the caption change is what resizes
        label->SetCaption(c.caption);
        TExtent size = Measure(c.shown);
        EXPECT_EQ(label->BoundsRect(), Bounds(12, 7, size.Width, size.Height));
    }
}

TEST_F(LabelTest, AutoSizeFollowsFontAndSwitch) {
    label->SetCaption("Calendar");
    int width = label->Width(), height = label->Height();
    panel->Font()->SetSize(20);  // reaches the label through ParentFont
    EXPECT_GT(label->Width(), width);
    EXPECT_GT(label->Height(), height);
    // The new width matches a measurement in the label's own font, so that font now carries the
    // panel's size.
    EXPECT_EQ(label->Width(), Measure("Calendar").Width);

    label->SetAutoSize(false);
    label->SetCaption("A much longer calendar caption");
    // With AutoSize off the caption change keeps the old width; turning AutoSize back on resizes
    // at once, with no further caption change.
    EXPECT_EQ(label->Width(), Measure("Calendar").Width);
    label->SetAutoSize(true);
    EXPECT_EQ(label->Width(), Measure("A much longer calendar caption").Width);
}

TEST_F(LabelTest, AlignedAutoSizeChangesOnlyTheFreeDimension) {
    // alLeft makes the label fill the panel's full height of 200, so only the width follows the
    // text; alTop later fixes the width at the panel's 300 and leaves the height to the font.
    label->SetAlign(TAlign::alLeft);
    label->SetCaption("<<");
    EXPECT_EQ(label->BoundsRect(), Rect(0, 0, Measure("<<").Width, 200));
    label->SetCaption("<<<<");
    EXPECT_EQ(label->BoundsRect(), Rect(0, 0, Measure("<<<<").Width, 200));

    label->SetAlign(TAlign::alTop);
    label->Font()->SetSize(16);
    // Measure reads the label's current font, so this height is that of the 16-point text.
    EXPECT_EQ(label->BoundsRect(), Rect(0, 0, 300, Measure("<<<<").Height));
}

TEST_F(LabelTest, FocusControlIsForgottenWhenFreed) {
    auto* first = new TPanel(form.get());
    auto* second = new TPanel(form.get());
    // Replacing first with second must stop watching first, so freeing first leaves second in
    // place.
    label->SetFocusControl(first);
    label->SetFocusControl(second);
    delete first;  // no longer watched
    EXPECT_EQ(label->FocusControl(), second);
    delete second;
    // Freeing the watched control clears the reference to null.
    EXPECT_EQ(label->FocusControl(), nullptr);

    auto* third = new TPanel(form.get());
    label->SetFocusControl(third);
    delete label;  // the control must not call back into the freed label
    delete third;
}

TEST_F(LabelTest, StreamsThroughFormFile) {
    // The label classes are registered so that ReadNewComponent can create a TLabel from the class
    // name in the text.
    RegisterLabelClasses();
    TLabel root(nullptr);
    root.SetName("Label1");
    root.SetCaption("&Datum");
    root.SetAlignment(TAlignment::taCenter);
    root.SetLayout(TTextLayout::tlCenter);
    root.SetTransparent(true);
    root.SetShowAccelChar(false);
    // A font name that differs from the default is what the written text is expected to record
    // with ParentFont = False.
    root.Font()->SetName("Wingdings 3");

    String text = WriteComponent(root);
    for (const char* line :
         {"  Caption = '&Datum'\n", "  Alignment = taCenter\n", "  Layout = tlCenter\n",
          "  Transparent = True\n", "  ShowAccelChar = False\n", "  ParentFont = False\n"})
        EXPECT_NE(text.find(line), String::npos) << line << text;
    // Properties left at their defaults are not written; the leading spaces in "  Color" keep a
    // name such as Font.Color from counting as a match.
    for (const char* name : {"AutoSize", "ParentColor", "  Color"})
        EXPECT_EQ(text.find(name), String::npos) << name << text;

    std::unique_ptr<TComponent> read(ReadNewComponent(text, nullptr));
    auto* copy = dynamic_cast<TLabel*>(read.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Caption(), "&Datum");
    EXPECT_EQ(copy->Alignment(), TAlignment::taCenter);
    EXPECT_EQ(copy->Layout(), TTextLayout::tlCenter);
    EXPECT_TRUE(copy->Transparent());
    EXPECT_FALSE(copy->ShowAccelChar());
    EXPECT_EQ(copy->Font()->Name(), "Wingdings 3");
    // Bounds are compared with the written label's, so position and size round-trip whatever
    // AutoSize made of them.
    EXPECT_EQ(copy->BoundsRect(), root.BoundsRect());
}

// As many objects as a form file may hold: the form and 9,999 named labels. Reading them
// is linear in their number (it once took minutes); here it must just finish.
TEST_F(LabelTest, AFormOfTheMostObjectsAFileMayHoldIsRead) {
    String text = "object Crowd: TForm\n";
    for (int i = 1; i < MaxFormObjects; ++i) {
        const String n = std::to_string(i);
        // Labels sit in rows of 400 spaced 20 pixels apart; for example label 401 gets Left 1 and
        // Top 20.
        text += "  object Label" + n + ": TLabel\n    Left = " + std::to_string(i % 400) +
                "\n    Top = " + std::to_string(i / 400 * 20) + "\n    Caption = '" + n +
                "'\n  end\n";
    }
    text += "end\n";
    RegisterLabelClasses();
    TForm crowd(nullptr);
    ReadComponent(text, crowd);
    // The form is not among its own components, so the labels number one less than MaxFormObjects.
    ASSERT_EQ(crowd.ComponentCount(), MaxFormObjects - 1);
    // The name is looked up in lower case, and the test expects the lookup to find Label9999.
    auto* last = dynamic_cast<TLabel*>(crowd.FindComponent("label9999"));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Caption(), "9999");
    EXPECT_EQ(last->Parent(), &crowd);
    // Components keep file order from index 0, so index 4999 is the 5000th label.
    EXPECT_EQ(crowd.Components(4999)->Name(), "Label5000");
}

}  // namespace
