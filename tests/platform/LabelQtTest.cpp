// SPDX-License-Identifier: MIT
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/Panel.h"
#include "wyntra/vcl/controls/StdCtrls.h"

#include "platform/LabelTestSupport.h"
#include "qt/QtConvert.h"
#include "qt/QtStdControlWidget.h"
#include "support/QtTestSupport.h"

using namespace vcl;
using namespace labeltest;

namespace {

// Renders a label on the fixture's panel and checks the pixels that come out. InkBounds and
// HasPixel scan a grabbed image for anything that is not, or is, a given colour. LabelTest adds
// Box, which fixes a black-on-white box with AutoSize off, and Paint, which settles pending events
// before grabbing. Each test sets label properties, paints, and compares where the ink lands with
// text extents from Measure or with system colours passed through the Qt colour conversion. The
// last two tests drive the label with synthetic mouse and key events and check clicks and focus
// moves.
QRect InkBounds(const QImage& image, TColor background) {
    // An empty QRect united with each one-pixel rectangle grows to the bounding box of every
    // differing pixel; if none differ it stays empty, which the tests read as nothing drawn.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test::PixelAt(image, x, y) != background) ink |= QRect(x, y, 1, 1);
    return ink;
}

// Exact colour match over the whole image, returning at the first hit, so a miss costs one read
// per pixel.
bool HasPixel(const QImage& image, TColor color) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test::PixelAt(image, x, y) == color) return true;
    return false;
}

class LabelTest : public LabelFixture {
protected:
    // A label that shows black text on white in a fixed box.
    void Box(int width, int height) {
        // AutoSize goes off first; otherwise the caption changes that follow would shrink the box
        // back to the text's extent and leave no free space to align in.
        label->SetAutoSize(false);
        label->SetBounds(0, 0, width, height);
        label->SetColor(clWhite);
        label->Font()->SetColor(clBlack);
    }

    QImage Paint(TControl* control) {
        // Pending layout and paint events are processed first, so the grab shows the property
        // changes just made.
        test::Settle();
        return test::Grab(control);
    }
};

// With AutoSize on, the box is the measured extent, so the ink must come within two pixels of the
// left and right edges and stay above the bottom; if measuring and drawing used different fonts,
// the ink would leave a gap or be clipped.
TEST_F(LabelTest, DrawnTextFillsTheAutoSizedBox) {
    // The symbol font is missing on most machines: Qt substitutes, and measuring must agree.
    for (const char* family : {"MS Sans Serif", "Wingdings 3"}) {
        SCOPED_TRACE(family);
        label->SetColor(clWhite);
        label->Font()->SetColor(clBlack);
        label->Font()->SetName(family);
        label->Font()->SetSize(9);
        label->SetCaption("WWW");
        QRect ink = InkBounds(Paint(label), clWhite);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_LE(ink.left(), 2);
        EXPECT_GE(ink.right(), label->Width() - 3);
        EXPECT_LT(ink.bottom(), label->Height());
    }
}

TEST_F(LabelTest, AlignmentAndLayoutPlaceTheText) {
    Box(200, 60);
    label->SetCaption("MM");
    TExtent text = Measure("MM");
    struct Case {
        TAlignment alignment;
        TTextLayout layout;
        int boxLeft, boxTop;  // where the text's box is expected
    };
    using enum TAlignment;
    using enum TTextLayout;
    // Integer halves of the free space, for example a 30 by 16 extent gives center 85 and middle
    // 22, so the centred case expects the text box at (85,22).
    int center = (200 - text.Width) / 2, middle = (60 - text.Height) / 2;
    for (Case c :
         {Case{taLeftJustify, tlTop, 0, 0}, Case{taRightJustify, tlTop, 200 - text.Width, 0},
          Case{taCenter, tlCenter, center, middle},
          Case{taLeftJustify, tlBottom, 0, 60 - text.Height}}) {
        SCOPED_TRACE(testing::Message() << int(c.alignment) << " " << int(c.layout));
        label->SetAlignment(c.alignment);
        label->SetLayout(c.layout);
        QRect ink = InkBounds(Paint(label), clWhite);
        ASSERT_FALSE(ink.isEmpty());
        // Glyphs have side bearings and leading, so ink is usually smaller than the text box; the
        // check is containment, not equality.
        EXPECT_TRUE(QRect(c.boxLeft, c.boxTop, text.Width, text.Height).contains(ink))
            << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    }
}

TEST_F(LabelTest, TransparentLabelShowsItsParent) {
    label->SetAutoSize(false);
    label->SetBounds(20, 20, 100, 40);
    label->SetColor(clRed);
    label->SetCaption("i");
    for (bool transparent : {true, false}) {
        label->SetTransparent(transparent);
        QImage image = Paint(panel);
        // Panel pixel (110,55) is label pixel (90,35), near the label's bottom-right and away from
        // the single glyph, so it shows the label's red only when opaque.
        EXPECT_EQ(test::PixelAt(image, 20 + 90, 20 + 35), transparent ? Back : clRed);
        // (19,19) lies just outside the label, so the panel's own colour must show in both modes.
        EXPECT_EQ(test::PixelAt(image, 19, 19), Back);
    }
}

TEST_F(LabelTest, AcceleratorMarks) {
    Box(100, 30);
    label->SetCaption("W");
    QRect plain = InkBounds(Paint(label), clWhite);
    label->SetCaption("&W");
    QRect marked = InkBounds(Paint(label), clWhite);
    // The mark adds an underline below the glyph, so the ink reaches lower while its left edge
    // stays put.
    EXPECT_GT(marked.bottom(), plain.bottom());  // underlined
    EXPECT_EQ(marked.left(), plain.left());

    label->SetCaption("&");  // a lone mark shows nothing
    EXPECT_TRUE(InkBounds(Paint(label), clWhite).isEmpty());
    // A doubled mark draws one visible ampersand.
    label->SetCaption("&&");
    EXPECT_FALSE(InkBounds(Paint(label), clWhite).isEmpty());
    label->SetShowAccelChar(false);
    label->SetCaption("&W");
    // With marks not interpreted, both characters of "&W" are drawn, so the ink is wider than for
    // "W" alone.
    EXPECT_GT(InkBounds(Paint(label), clWhite).width(), plain.width());
}

TEST_F(LabelTest, DisabledTextIsEmbossed) {
    Box(100, 30);
    label->SetCaption("WW");
    label->SetEnabled(false);
    QImage image = Paint(label);
    EXPECT_FALSE(HasPixel(image, clBlack));
    // The expected shadow goes through the same Qt conversion as the painted pixels, so an exact
    // comparison can match.
    EXPECT_TRUE(HasPixel(image, qt::FromQColor(qt::ToQColor(clBtnShadow))));
}

TEST_F(LabelTest, TextInsideADisabledParentShowsDisabled) {
    Box(100, 30);
    label->SetCaption("WW");
    // The group box is owned by the form, which frees it, and parented to the panel, so disabling
    // the panel reaches both it and the label.
    auto* group = new TGroupBox(form.get());
    group->SetParent(panel);
    group->SetBounds(0, 40, 200, 60);
    group->SetCaption("WW");
    group->Font()->SetColor(clBlack);
    const TColor shadow = qt::FromQColor(qt::ToQColor(clBtnShadow));
    panel->SetEnabled(false);
    for (TControl* c : std::initializer_list<TControl*>{label, group}) {
        QImage image = Paint(c);
        EXPECT_FALSE(HasPixel(image, clBlack)) << c->ClassName();
        EXPECT_TRUE(HasPixel(image, shadow)) << c->ClassName();
    }
    // Once the parent is enabled again the normal black text comes back, so the disabled look is
    // not kept.
    panel->SetEnabled(true);
    EXPECT_TRUE(HasPixel(Paint(label), clBlack));
}

// OnClick fires only for a left press and release inside the label: a release five pixels past the
// right edge, or a right-button click, leaves the count at one.
TEST_F(LabelTest, ClickNeedsReleaseOverTheLabel) {
    label->SetCaption("Click me");
    // Settling before the click gives the label its shown widget and autosized bounds to receive
    // the events.
    test::Settle();
    int clicks = 0;
    label->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, label);
        ++clicks;
    };
    test::Click(label, QPoint(3, 3));
    EXPECT_EQ(clicks, 1);
    test::Press(label, QPoint(3, 3));
    test::Release(label, QPoint(label->Width() + 5, 3));
    EXPECT_EQ(clicks, 1);
    test::Click(label, QPoint(3, 3), Qt::RightButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LabelTest, AltAndTheAcceleratorFocusTheFocusControl) {
    auto* typing = new TEdit(form.get());
    typing->SetParent(form.get());
    typing->SetBounds(0, 250, 100, 21);
    auto* target = new TEdit(form.get());
    target->SetParent(panel);  // the label's container, not the focused control's
    target->SetBounds(100, 0, 100, 21);
    struct Case {
        const char* name;
        String caption;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::function<void()> setup;
        bool moves;
    };
    const Case cases[] = {
        {"accelerator", "&Name", Qt::Key_N, Qt::AltModifier, [] {}, true},
        {"in the middle, digit", "Item &2", Qt::Key_2, Qt::AltModifier, [] {}, true},
        {"lower case mark", "na&me", Qt::Key_M, Qt::AltModifier, [] {}, true},
        {"other letter", "&Name", Qt::Key_A, Qt::AltModifier, [] {}, false},
        {"without Alt", "&Name", Qt::Key_N, Qt::NoModifier, [] {}, false},
        {"with Ctrl", "&Name", Qt::Key_N, Qt::AltModifier | Qt::ControlModifier, [] {}, false},
        {"escaped mark", "&&Name", Qt::Key_N, Qt::AltModifier, [] {}, false},
        {"marks shown as typed", "&Name", Qt::Key_N, Qt::AltModifier,
         [this] { label->SetShowAccelChar(false); }, false},
        {"disabled label", "&Name", Qt::Key_N, Qt::AltModifier,
         [this] { label->SetEnabled(false); }, false},
        {"hidden target", "&Name", Qt::Key_N, Qt::AltModifier,
         [target] { target->SetVisible(false); }, false},
        {"no target", "&Name", Qt::Key_N, Qt::AltModifier,
         [this] { label->SetFocusControl(nullptr); }, false},
    };
    // Each case first restores the same state (caption, marks shown, label enabled, target set and
    // visible), and its setup then breaks one condition.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        label->SetCaption(c.caption);
        label->SetShowAccelChar(true);
        label->SetEnabled(true);
        label->SetFocusControl(target);
        target->SetVisible(true);
        c.setup();
        // The window is activated and focus put back in typing on every pass, because a case that
        // succeeds leaves focus on target.
        qt::WidgetOf(form.get())->activateWindow();
        typing->SetFocus();
        test::Settle();
        auto* line = static_cast<QLineEdit*>(qt::InputWidgetOf(typing));
        // Clearing the line makes the text check below meaningful: a key that was not taken as an
        // accelerator may have been typed into it.
        line->clear();
        QTest::keyClick(line, Qt::Key(c.key), c.modifiers);
        test::Settle();
        // Exactly one of the two edits holds focus after the key.
        EXPECT_EQ(target->Focused(), c.moves);
        EXPECT_EQ(typing->Focused(), !c.moves);
        if (c.moves) {
            EXPECT_EQ(line->text(), "");  // the key was the accelerator's alone
        }
    }
}

}  // namespace
