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

#include "platform/PanelTestSupport.h"
#include "qt/QtConvert.h"
#include "support/QtTestSupport.h"

using namespace vcl;
using namespace paneltest;

namespace {

// Paints TPanel on the fixture and reads the pixels back. Shown passes a colour through the Qt
// conversion both ways, so system colours compare equal to the painted pixels. InkBounds finds the
// drawn caption, and Paint settles events before grabbing the panel. The tests check where the
// outer bevel, the BorderWidth gap and the inner bevel fall, the edge pixel for each bevel and
// border style, how a single border shrinks the client area that children and mouse coordinates
// use, caption alignment inside the border, and colour taken from the parent.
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

class PanelTest : public PanelFixture {
protected:
    QImage Paint() {
        test::Settle();
        return test::Grab(panel);
    }
};

TEST_F(PanelTest, PaintsBackgroundAndBothBevels) {
    const TColor face = RGB(0x20, 0x80, 0x40), hi = Shown(clBtnHighlight), sh = Shown(clBtnShadow);
    // The two colours must differ, or raised and lowered bevels could not be told apart.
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
    // Layout of the 60 by 40 panel: the raised outer bevel is two pixels wide with highlight
    // top-left and shadow at 58 and 59; then three pixels of face for BorderWidth (2 to 4); then
    // the lowered inner bevel at 5 and 6 with shadow top-left and highlight at 53 and 54 (34 at
    // the bottom); face from 7 inward.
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
    // Without Ctl3D a single border is one frame-coloured line, and a raised bevel starts just
    // inside it at (1,1); with Ctl3D the border is two lines, shadow then dark shadow at the
    // top-left, so (1,1) shows the dark shadow.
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
    // The Ctl3D single border takes two pixels on each side, so 217 by 37 leaves a 213 by 33
    // client area.
    EXPECT_EQ(panel->ClientRect(), Rect(0, 0, 213, 33));
    auto* button = new TPanel(form.get());
    button->SetParent(panel);
    button->SetColor(clRed);
    button->SetBevelOuter(TBevelCut::bvNone);
    // 213 minus 33 puts the button at client x 180, filling the client area's right end from top
    // to bottom.
    button->SetBounds(panel->ClientWidth() - 33, 0, 33, panel->ClientHeight());
    QImage image = Paint();

    struct Pixel {
        int x, y;
        TColor color;
    };
    // Image pixels sit two to the right of and below client pixels: the button's first column,
    // client 180, is image 182, and its last pixel is (214,34), while 181 is still face; the right
    // and bottom border lines are light then highlight at 215 and 216, and at 35 and 36.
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
    // The button's origin maps back to client x 180, not image x 182, so client coordinates leave
    // out the border.
    EXPECT_EQ(panel->ScreenToClient(button->ClientToScreen(TPoint{0, 0})), (TPoint{180, 0}));

    panel->SetBorderStyle(TBorderStyle::bsNone);  // the children move with the client area
    // Without the border the client area is the full 217 wide, and the button, still at client x
    // 180, moves with it.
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
    // BorderWidth 10 keeps the caption at least 10 pixels from the edge; the upper bounds allow a
    // few pixels of glyph bearing.
    EXPECT_GE(ink.left(), 10);
    EXPECT_LT(ink.left(), 14);
    // Vertically the caption is centred on the 40-pixel height within three pixels.
    EXPECT_LE(std::abs(ink.center().y() - 20), 3);

    panel->SetAlignment(TAlignment::taRightJustify);
    ink = InkBounds(Paint(), clWhite);
    // 200 minus the 10-pixel border leaves 190, so the last ink column must be 189 or less.
    EXPECT_LE(ink.right(), 189);
    EXPECT_GT(ink.right(), 185);

    panel->SetAlignment(TAlignment::taCenter);
    ink = InkBounds(Paint(), clWhite);
    EXPECT_LE(std::abs(ink.center().x() - 100), 2);
}

TEST_F(PanelTest, ParentColorFollowsTheParent) {
    auto* inner = new TPanel(form.get());
    inner->SetParent(panel);
    // ParentColor is set before the parent's colour changes, so this checks that a later change
    // still reaches the child.
    inner->SetParentColor(true);
    panel->SetColor(clRed);
    EXPECT_EQ(inner->Color(), clRed);
    // The sample point is in the child's middle column, five pixels below its top and away from
    // its edges, so it comes from the child's own face.
    EXPECT_EQ(test::PixelAt(Paint(), inner->Left() + inner->Width() / 2, inner->Top() + 5), clRed);
}

}  // namespace
