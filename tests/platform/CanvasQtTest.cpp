// SPDX-License-Identifier: MIT
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include <QFontMetrics>
#include <QPainter>

#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/WinControl.h"
#include "wyntra/vcl/graphics/Canvas.h"

#include "platform/CanvasTestSupport.h"
#include "qt/QtControlWidget.h"
#include "qt/QtConvert.h"
#include "support/QtTestSupport.h"

using namespace vcl;
using canvastest::TSketch;
using test::PixelAt;

namespace {

// Each test gets a shown form with a 40 x 30 sketch at its top-left, whose paint the test
// supplies.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(nullptr);
        form->Show();
        sketch = new TSketch(form);
        sketch->SetParent(form);
        sketch->SetBounds(0, 0, 40, 30);
    }
    // The sketch is not deleted on its own; it was made with the form as its owner.
    void TearDown() override { delete form; }

    // Paints the whole sketch white with a solid brush before the test's drawing, so any pixel the
    // drawing leaves alone reads clWhite, then grabs the result.
    QImage Render(std::function<void(TCanvas&)> draw) {
        // draw is captured by value because the lambda stays in the sketch and can run on later
        // paints, after this call has returned.
        sketch->Draw = [draw](TCanvas& c) {
            c.Brush().Color = clWhite;
            c.Brush().Style = TBrushStyle::bsSolid;
            c.FillRect(Rect(0, 0, 40, 30));
            draw(c);
        };
        return test::Grab(sketch);
    }

    TForm* form = nullptr;
    TSketch* sketch = nullptr;
};

}  // namespace

// Rect(2, 2, 10, 8) covers pixels 2..9 by 2..7, so (9, 7) is the frame's last corner and (10, 8)
// lies outside it.
TEST_F(CanvasTest, FrameRectDrawsOnePixelInsideInTheBrushColour) {
    QImage img = Render([](TCanvas& c) {
        c.Brush().Color = clBlue;
        c.FrameRect(Rect(2, 2, 10, 8));
    });
    EXPECT_EQ(PixelAt(img, 2, 2), clBlue);
    EXPECT_EQ(PixelAt(img, 9, 7), clBlue);
    EXPECT_EQ(PixelAt(img, 5, 2), clBlue);
    EXPECT_EQ(PixelAt(img, 3, 3), clWhite);   // inside stays
    EXPECT_EQ(PixelAt(img, 10, 8), clWhite);  // right and bottom edges are outside
}

// At a fractional scale a frame and the frame just inside it, laid out from the edges of the
// line box, lie side by side with round(ratio) device pixels each, and so does a lone line
// of its own; scaled as they come they would cover one or two pixels by turns and overlap.
TEST_F(CanvasTest, FramesInsideTheLineBoxKeepOneWidthAtFractionalScales) {
    // The paint is set directly rather than through Render, because the image is rendered below at
    // several device pixel ratios.
    sketch->Draw = [](TCanvas& c) {
        c.Brush().Color = clWhite;
        c.FillRect(Rect(0, 0, 40, 30));
        c.Brush().Color = clLime;
        // A lone one-pixel line drawn with no line box set, for comparison with the frames.
        c.FillRect(Rect(3, 0, 4, 30));
        const TRect box = Rect(7, 5, 36, 25);
        // Both frames are laid out from the edges of this box, the outer one on it and the blue
        // one a pixel inside; the box is cleared again afterwards.
        c.SetLineBox(box);
        c.Brush().Color = clRed;
        c.FrameRect(box);
        c.Brush().Color = clBlue;
        c.FrameRect(Rect(8, 6, 35, 24));
        c.SetLineBox({});
    };
    QWidget* widget = qt::WidgetOf(sketch);
    // Each ratio is paired with round(ratio) device pixels: 1.25 gives 1, while 1.5 and 1.75 give
    // 2.
    for (const auto& [ratio, w] : {std::pair{1.25, 1}, {1.5, 2}, {1.75, 2}}) {
        SCOPED_TRACE(ratio);
        // The image is sized in device pixels; at 1.25 it is 50 x 37, because int() drops the
        // half.
        QImage img(int(40 * ratio), int(30 * ratio), QImage::Format_RGB32);
        img.setDevicePixelRatio(ratio);
        widget->render(&img);
        // Across the middle: the line, then the two frames' left and right sides.
        std::vector<std::pair<TColor, int>> runs;
        for (int x = 0; x < img.width(); ++x) {
            // The middle row crosses only the line and the left and right sides of the frames,
            // whose tops and bottoms lie at rows 5..6 and 23..24.
            const TColor color = PixelAt(img, x, img.height() / 2);
            if (runs.empty() || runs.back().first != color)
                runs.emplace_back(color, 1);
            else
                ++runs.back().second;
        }
        // Nine runs from left to right: white, the line, white, the red and blue left sides, the
        // white inside, the blue and red right sides, and white.
        ASSERT_EQ(runs.size(), 9u);
        const TColor expected[] = {clWhite, clLime, clWhite, clRed,  clBlue,
                                   clWhite, clBlue, clRed,   clWhite};
        for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].first, expected[i]) << i;
        // Only the line and the four frame sides are held to w pixels; the white gaps take up
        // whatever rounding is left over.
        for (std::size_t i : {1, 3, 4, 6, 7}) EXPECT_EQ(runs[i].second, w) << i;
    }
}

// The horizontal line covers x 0..9 and the vertical one covers y 0..3; neither reaches its end
// point.
TEST_F(CanvasTest, LineToLeavesOutTheEndPoint) {
    QImage img = Render([](TCanvas& c) {
        c.Pen().Color = clRed;
        c.MoveTo(0, 5);
        c.LineTo(10, 5);
        c.MoveTo(20, 0);
        c.LineTo(20, 4);
    });
    EXPECT_EQ(PixelAt(img, 0, 5), clRed);
    EXPECT_EQ(PixelAt(img, 9, 5), clRed);
    EXPECT_EQ(PixelAt(img, 10, 5), clWhite);
    EXPECT_EQ(PixelAt(img, 20, 3), clRed);
    EXPECT_EQ(PixelAt(img, 20, 4), clWhite);
}

// With empty text, TextRect only fills its rectangle, and it does so only while the brush is
// solid.
TEST_F(CanvasTest, TextRectFillsUnlessTheBrushIsClear) {
    QImage img = Render([](TCanvas& c) {
        c.Brush().Color = clGray;
        c.TextRect(Rect(0, 0, 20, 10), 0, 0, "");
        c.Brush().Style = TBrushStyle::bsClear;
        c.TextRect(Rect(20, 0, 40, 10), 20, 0, "");
    });
    EXPECT_EQ(PixelAt(img, 5, 5), clGray);
    EXPECT_EQ(PixelAt(img, 25, 5), clWhite);
}

// The 20-pixel font is taller than the 12-pixel rectangle, so nothing at row 12 or below may
// change.
TEST_F(CanvasTest, TextIsClippedToItsRectangle) {
    QImage img = Render([](TCanvas& c) {
        c.Font().SetColor(clBlack);
        c.Font().SetHeight(-20);
        c.Brush().Style = TBrushStyle::bsClear;
        c.TextRect(Rect(0, 0, 40, 12), 0, 0, "MMMM");
    });
    // Checked apart from the clipping, so the test still fails if clipping removed the text
    // altogether.
    bool inked = false;
    for (int x = 0; x < 40; ++x)
        for (int y = 12; y < 30; ++y) EXPECT_EQ(PixelAt(img, x, y), clWhite) << x << "," << y;
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 12; ++y) inked = inked || PixelAt(img, x, y) != clWhite;
    EXPECT_TRUE(inked);
}

// On white, the focus rectangle blackens every other pixel of its edge, and drawing it again
// inverts the same pixels back. The loop also checks a band beyond the rectangle's edges.
TEST_F(CanvasTest, FocusRectIsDottedAndGoneWhenDrawnTwice) {
    QImage once = Render([](TCanvas& c) { c.DrawFocusRect(Rect(0, 0, 10, 10)); });
    EXPECT_EQ(PixelAt(once, 0, 0), clBlack);  // white inverted
    EXPECT_EQ(PixelAt(once, 1, 0), clWhite);
    EXPECT_EQ(PixelAt(once, 2, 0), clBlack);
    EXPECT_EQ(PixelAt(once, 5, 5), clWhite);
    QImage twice = Render([](TCanvas& c) {
        c.DrawFocusRect(Rect(0, 0, 10, 10));
        c.DrawFocusRect(Rect(0, 0, 10, 10));
    });
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 12; ++y) EXPECT_EQ(PixelAt(twice, x, y), clWhite);
}

// The first paint sets the pen and font colours; the second paint only reads them, so they must
// have lasted from one paint to the next.
TEST_F(CanvasTest, SettingsPersistFromPaintToPaint) {
    Render([](TCanvas& c) {
        c.Pen().Color = clLime;
        c.Font().SetColor(clMaroon);
    });
    TColor pen = 0, font = 0;
    sketch->Draw = [&](TCanvas& c) {
        pen = c.Pen().Color;
        font = c.Font().Color();
    };
    // The grab is taken without Render, so the new paint neither fills the background nor sets any
    // colour before reading.
    test::Grab(sketch);
    EXPECT_EQ(pen, clLime);
    EXPECT_EQ(font, clMaroon);
}

// The match ignores case but takes the whole family name, so a shorter prefix or an empty name is
// not found.
TEST_F(CanvasTest, FontInstalledKnowsFamiliesWhateverTheirCase) {
    // The machines the suite runs on carry DejaVu (the calendar's arrows fall back to it).
    EXPECT_TRUE(FontInstalled("DejaVu Sans"));
    EXPECT_TRUE(FontInstalled("dejavu SANS"));
    EXPECT_FALSE(FontInstalled("DejaVu"));
    EXPECT_FALSE(FontInstalled(""));
}

// Text is shaped once and kept; what it draws and measures must stay what QPainter::drawText
// and QFontMetrics give, clipped or not, in any font, with tabs and line breaks too.
TEST_F(CanvasTest, TextDrawsAndMeasuresAsQtsDrawText) {
    // One case: the font, size and style, the text, its clipping rectangle and the point the text
    // starts at.
    struct Case {
        const char* font;
        int height;
        bool boldItalic;
        const char* text;
        TRect r;
        int x, y;
    };
    // The cases cover plain and bold italic text, escaped non-ASCII characters, text cut off by
    // its rectangle, a tab and a line break.
    const Case cases[] = {
        {"MS Sans Serif", -11, false, "31", Rect(10, 5, 40, 25), 18, 8},
        {"MS Sans Serif", -11, true, "Mi", Rect(10, 5, 40, 25), 18, 8},
        {"DejaVu Sans", -12, false, "\u25C0", Rect(0, 0, 20, 20), 3, 2},
        {"DejaVu Sans", -15, false, "Dezember 2024", Rect(5, 5, 60, 25), 8, 6},  // clipped
        {"DejaVu Sans", -20, true, "MMMM", Rect(0, 0, 40, 12), 0, 0},            // clipped
        {"MS Sans Serif", -11, false, "a\tb", Rect(0, 0, 120, 30), 2, 2},
        {"MS Sans Serif", -11, false, "Zeile\nzwei", Rect(0, 0, 120, 30), 2, 2},
        {"MS Sans Serif", -11, false, "\xC3\x84pfel \xC3\x9F", Rect(0, 0, 120, 30), 2, 2},
    };
    // Widened to 120 x 40 to fit the widest case; the expected image is built at the same size.
    sketch->SetBounds(0, 0, 120, 40);
    for (const Case& c : cases) {
        TFont font;
        font.SetName(c.font);
        font.SetHeight(c.height);
        if (c.boldItalic) font.SetStyle(TFontStyles{TFontStyle::fsBold, TFontStyle::fsItalic});
        font.SetColor(clBlack);
        // Captures by reference, which holds because font and c outlive the grab made in this same
        // iteration.
        sketch->Draw = [&](TCanvas& canvas) {
            canvas.Brush().Color = clWhite;
            canvas.Brush().Style = TBrushStyle::bsSolid;
            canvas.FillRect(Rect(0, 0, 120, 40));
            canvas.Font().Assign(&font);
            canvas.Brush().Style = TBrushStyle::bsClear;
            canvas.TextRect(c.r, c.x, c.y, c.text);
            canvas.TextRect(c.r, c.x, c.y, c.text);  // the second time from the cache
        };
        sketch->Invalidate();
        // QImage equality also compares format, so the grab is converted to match the RGB32
        // reference.
        const QImage drawn = test::Grab(sketch).convertToFormat(QImage::Format_RGB32);

        QImage expected(120, 40, QImage::Format_RGB32);
        expected.fill(Qt::white);
        // The reference is drawn directly by QPainter with the same QFont that the canvas gets,
        // clipped to the same rectangle.
        const QFont qfont = qt::ToQFont(font);
        const QFontMetrics metrics(qfont);
        {
            QPainter p(&expected);
            p.setClipRect(qt::ToQRect(c.r));
            p.setFont(qfont);
            p.setPen(Qt::black);
            // The text is drawn twice, as the canvas draws it, so any darkening of edges where the
            // two drawings overlap shows up in both images. Its y is c.y plus the ascent because
            // drawText takes a baseline, while the canvas takes the top.
            for (int i = 0; i < 2; ++i)
                p.drawText(QPoint(c.x, c.y + metrics.ascent()), QString::fromUtf8(c.text));
        }
        EXPECT_TRUE(drawn == expected) << c.text;
        // A canvas tied to no control must measure the same width as Qt's horizontal advance for
        // the same font.
        TCanvas measuring;
        measuring.Font().Assign(&font);
        EXPECT_EQ(measuring.TextWidth(c.text), metrics.horizontalAdvance(QString::fromUtf8(c.text)))
            << c.text;
    }
}
