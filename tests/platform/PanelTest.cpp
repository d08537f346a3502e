// SPDX-License-Identifier: MIT
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

#include <QImage>

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/Panel.h"

#include "qt/QtConvert.h"
#include "support/QtTestSupport.h"

using namespace vcl;

namespace {

TColor Shown(TColor color) {
    return qt::FromQColor(qt::ToQColor(color));
}

// The smallest rectangle holding every pixel that is not background.
QRect InkBounds(const QImage& image, TColor background) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test::PixelAt(image, x, y) != background) ink |= QRect(x, y, 1, 1);
    return ink;
}

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 400, 300);
        form->Show();
        panel = new TPanel(form.get());
        panel->SetParent(form.get());
    }

    QImage Paint() {
        test::Settle();
        return test::Grab(panel);
    }

    std::unique_ptr<TForm> form;
    TPanel* panel = nullptr;
};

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
    struct Case {
        int borderWidth;
        TBevelCut outer, inner;
        int bevelWidth;
        TBorderStyle style;
        int inset;
    };
    using enum TBevelCut;
    const TBorderStyle none = TBorderStyle::bsNone, single = TBorderStyle::bsSingle;
    panel->SetBounds(0, 0, 158, 170);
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
        panel->SetBorderWidth(c.borderWidth);
        panel->SetBevelOuter(c.outer);
        panel->SetBevelInner(c.inner);
        panel->SetBevelWidth(c.bevelWidth);
        panel->SetBorderStyle(c.style);
        int i = c.inset, w = panel->ClientWidth(), h = panel->ClientHeight();
        EXPECT_EQ(w, c.style == single ? 154 : 158);
        EXPECT_EQ(h, c.style == single ? 166 : 170);
        EXPECT_EQ(top->BoundsRect(), Rect(i, i, w - i, i + 15));
        EXPECT_EQ(client->BoundsRect(), Rect(i, i + 15, w - i, h - i));
    }
}

TEST_F(PanelTest, BevelWidthBelowOneIsIgnored) {
    panel->SetBevelWidth(0);
    EXPECT_EQ(panel->BevelWidth(), 1);
    panel->SetBevelWidth(-3);
    EXPECT_EQ(panel->BevelWidth(), 1);
}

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
    auto* outer = dynamic_cast<TPanel*>(read.get());
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->BoundsRect(), Rect(-M, M, 0, 2 * M));
    EXPECT_EQ(outer->BevelWidth(), M);
    EXPECT_EQ(outer->BorderWidth(), M);
    ASSERT_EQ(outer->ControlCount(), 1);
    EXPECT_TRUE(outer->Controls(0)->BoundsRect().IsEmpty());

    // The widest frame still lays out and paints on a parent.
    outer->SetBounds(0, 0, 300, 200);
    outer->SetParent(form.get());
    test::Settle();
    EXPECT_TRUE(outer->Controls(0)->BoundsRect().IsEmpty());
}

TEST_F(PanelTest, PaintsBackgroundAndBothBevels) {
    const TColor face = RGB(0x20, 0x80, 0x40), hi = Shown(clBtnHighlight), sh = Shown(clBtnShadow);
    ASSERT_NE(hi, sh);
    panel->SetBounds(10, 10, 60, 40);
    panel->SetColor(face);
    panel->SetBevelWidth(2);
    panel->SetBorderWidth(3);
    panel->SetBevelInner(TBevelCut::bvLowered);
    QImage image = Paint();

    struct Pixel {
        int x, y;
        TColor color;
    };
    for (Pixel p : {
             Pixel{0, 0, hi},
             Pixel{1, 1, hi},
             Pixel{57, 0, hi},
             Pixel{0, 38, hi},  // outer, raised
             Pixel{59, 0, sh},
             Pixel{0, 39, sh},
             Pixel{59, 39, sh},
             Pixel{58, 20, sh},
             Pixel{2, 2, face},
             Pixel{4, 20, face},
             Pixel{55, 35, face},  // the BorderWidth gap
             Pixel{5, 5, sh},
             Pixel{6, 20, sh},  // inner, lowered
             Pixel{54, 34, hi},
             Pixel{53, 10, hi},
             Pixel{7, 7, face},
             Pixel{30, 20, face},
         }) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(test::PixelAt(image, p.x, p.y), p.color);
    }
}

TEST_F(PanelTest, EdgePixelFollowsBevelAndBorder) {
    const TColor face = RGB(0x20, 0x80, 0x40);
    struct Case {
        TBevelCut outer;
        TBorderStyle style;
        bool ctl3D;
        TColor topLeft, bottomRight, inside;  // (0,0), (W-1,H-1), (1,1)
    };
    const TColor hi = Shown(clBtnHighlight), sh = Shown(clBtnShadow), frame = Shown(clWindowFrame),
                 dark = Shown(cl3DDkShadow);
    using enum TBevelCut;
    const TBorderStyle none = TBorderStyle::bsNone, single = TBorderStyle::bsSingle;
    panel->SetBounds(0, 0, 30, 20);
    panel->SetColor(face);
    for (Case c :
         {Case{bvRaised, none, true, hi, sh, face}, Case{bvLowered, none, true, sh, hi, face},
          Case{bvSpace, none, true, face, face, face}, Case{bvNone, none, true, face, face, face},
          Case{bvNone, single, false, frame, frame, face},
          Case{bvRaised, single, false, frame, frame, hi},
          Case{bvNone, single, true, sh, hi, dark}}) {
        SCOPED_TRACE(testing::Message() << int(c.outer) << " " << int(c.style) << " " << c.ctl3D);
        panel->SetBevelOuter(c.outer);
        panel->SetBorderStyle(c.style);
        panel->SetCtl3D(c.ctl3D);
        QImage image = Paint();
        EXPECT_EQ(test::PixelAt(image, 0, 0), c.topLeft);
        EXPECT_EQ(test::PixelAt(image, 29, 19), c.bottomRight);
        EXPECT_EQ(test::PixelAt(image, 1, 1), c.inside);
    }
}

// The demo's colour sample: a bordered panel with a button at the right of its client area.
TEST_F(PanelTest, ABorderLiesOutsideTheClientAreaWhereChildrenAndTheMouseCount) {
    const TColor face = RGB(0x20, 0x80, 0x40), hi = Shown(clBtnHighlight), sh = Shown(clBtnShadow),
                 light = Shown(cl3DLight), dark = Shown(cl3DDkShadow);
    panel->SetBounds(10, 10, 217, 37);
    panel->SetColor(face);
    panel->SetBevelOuter(TBevelCut::bvNone);
    panel->SetBorderStyle(TBorderStyle::bsSingle);
    EXPECT_EQ(panel->ClientRect(), Rect(0, 0, 213, 33));
    auto* button = new TPanel(form.get());
    button->SetParent(panel);
    button->SetColor(clRed);
    button->SetBevelOuter(TBevelCut::bvNone);
    button->SetBounds(panel->ClientWidth() - 33, 0, 33, panel->ClientHeight());
    QImage image = Paint();

    struct Pixel {
        int x, y;
        TColor color;
    };
    for (Pixel p :
         {Pixel{0, 18, sh}, Pixel{1, 18, dark}, Pixel{2, 18, face}, Pixel{100, 0, sh},
          Pixel{100, 1, dark}, Pixel{181, 18, face}, Pixel{182, 2, clRed}, Pixel{214, 34, clRed},
          Pixel{215, 18, light}, Pixel{216, 18, hi}, Pixel{100, 35, light}, Pixel{100, 36, hi}}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(test::PixelAt(image, p.x, p.y), p.color);
    }

    int x = -1, y = -1;
    panel->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int mx, int my) {
        x = mx;
        y = my;
    };
    test::WindowClick(panel, QPoint(5, 6));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(panel->ScreenToClient(button->ClientToScreen(TPoint{0, 0})), (TPoint{180, 0}));

    panel->SetBorderStyle(TBorderStyle::bsNone);  // the children move with the client area
    EXPECT_EQ(panel->ClientWidth(), 217);
    EXPECT_EQ(button->ClientToScreen(TPoint{0, 0}), panel->ClientToScreen(TPoint{180, 0}));
}

TEST_F(PanelTest, CaptionFollowsAlignmentInsideTheFrame) {
    panel->SetBounds(0, 0, 200, 40);
    panel->SetColor(clWhite);
    panel->SetBevelOuter(TBevelCut::bvNone);
    panel->SetBorderWidth(10);
    panel->Font()->SetColor(clBlack);
    panel->SetCaption("MMMM");

    panel->SetAlignment(TAlignment::taLeftJustify);
    QRect ink = InkBounds(Paint(), clWhite);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 10);
    EXPECT_LT(ink.left(), 14);
    EXPECT_LE(std::abs(ink.center().y() - 20), 3);

    panel->SetAlignment(TAlignment::taRightJustify);
    ink = InkBounds(Paint(), clWhite);
    EXPECT_LE(ink.right(), 189);
    EXPECT_GT(ink.right(), 185);

    panel->SetAlignment(TAlignment::taCenter);
    ink = InkBounds(Paint(), clWhite);
    EXPECT_LE(std::abs(ink.center().x() - 100), 2);
}

TEST_F(PanelTest, ParentColorFollowsTheParent) {
    auto* inner = new TPanel(form.get());
    inner->SetParent(panel);
    inner->SetParentColor(true);
    panel->SetColor(clRed);
    EXPECT_EQ(inner->Color(), clRed);
    EXPECT_EQ(test::PixelAt(Paint(), inner->Left() + inner->Width() / 2, inner->Top() + 5), clRed);
}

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
    EXPECT_EQ(text.find("Color = clBtnFace"), String::npos) << text;
    EXPECT_EQ(text.find("BevelWidth"), String::npos) << text;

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
    EXPECT_EQ(titleCopy->BoundsRect(), title->BoundsRect());
}

}  // namespace
