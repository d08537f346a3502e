// SPDX-License-Identifier: MIT
// The canvas as the platform keeps it: what it measures and what it hands the paint surface.
// What comes out in pixels is Qt's part (CanvasQtTest.cpp).
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/WinControl.h"
#include "wyntra/vcl/graphics/Canvas.h"

#include "headless/HeadlessWidgetSet.h"
#include "platform/CanvasTestSupport.h"

using namespace vcl;
using canvastest::TSketch;
using headless::TPaintOp;

namespace {

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(nullptr);
        form->Show();
        sketch = new TSketch(form);
        sketch->SetParent(form);
        sketch->SetBounds(0, 0, 40, 30);
    }
    void TearDown() override { delete form; }

    // What one paint of the sketch hands the paint surface.
    std::vector<TPaintOp> Render(std::function<void(TCanvas&)> draw) {
        sketch->Draw = draw;
        sketch->Repaint();
        return headless::LastPaint(sketch);
    }

    TForm* form = nullptr;
    TSketch* sketch = nullptr;
};

}  // namespace

TEST_F(CanvasTest, MeasuresTextOutsideAPaint) {
    TCanvas c;
    EXPECT_GT(c.TextWidth("Mittwoch"), c.TextWidth("Mi"));
    EXPECT_GT(c.TextHeight("x"), 5);
    EXPECT_EQ(c.TextWidth(""), 0);
    EXPECT_TRUE(c.ClipRect().IsEmpty());
}

// Lines leave out their end point, thin ones along an axis are rows of pixels; a frame is its
// four sides; text comes with its rectangle, filled first unless the brush is clear; a focus
// rectangle inverts every other pixel of its edge.
TEST_F(CanvasTest, DrawsThroughThePaintSurface) {
    const std::vector<TPaintOp> ops = Render([](TCanvas& c) {
        c.Pen().Color = clRed;
        c.MoveTo(0, 5);
        c.LineTo(10, 5);
        c.LineTo(13, 9);
        c.Brush().Color = clBlue;
        c.FrameRect(Rect(2, 2, 10, 8));
        c.Font().SetColor(clMaroon);
        c.TextOut(1, 2, "Mai");
        c.Brush().Style = TBrushStyle::bsClear;
        c.TextRect(Rect(0, 0, 5, 5), 1, 1, "x");
        c.DrawFocusRect(Rect(20, 20, 22, 22));
    });
    const TCanvas measure;
    const int w = measure.TextWidth("Mai"), h = measure.TextHeight("Mai");
    const std::vector<TPaintOp> expected = {
        {TPaintOp::pkFill, Rect(0, 5, 10, 6), clRed, {}, {}},
        {TPaintOp::pkLine, Rect(10, 5, 13, 8), clRed, {}, {}},
        {TPaintOp::pkFill, Rect(2, 2, 10, 3), clBlue, {}, {}},
        {TPaintOp::pkFill, Rect(2, 7, 10, 8), clBlue, {}, {}},
        {TPaintOp::pkFill, Rect(2, 2, 3, 8), clBlue, {}, {}},
        {TPaintOp::pkFill, Rect(9, 2, 10, 8), clBlue, {}, {}},
        {TPaintOp::pkFill, Bounds(1, 2, w, h), clBlue, {}, {}},
        {TPaintOp::pkText, Bounds(1, 2, w, h), clMaroon, {1, 2}, "Mai"},
        {TPaintOp::pkText, Rect(0, 0, 5, 5), clMaroon, {1, 1}, "x"},
        {TPaintOp::pkInvert, Rect(20, 20, 21, 21), clNone, {}, {}},
        {TPaintOp::pkInvert, Rect(21, 21, 22, 22), clNone, {}, {}},
    };
    ASSERT_EQ(ops.size(), expected.size());
    for (std::size_t i = 0; i < ops.size(); ++i) {
        EXPECT_EQ(ops[i].Kind, expected[i].Kind) << i;
        EXPECT_EQ(ops[i].Rect, expected[i].Rect) << i;
        EXPECT_EQ(ops[i].Color, expected[i].Color) << i;
        EXPECT_EQ(ops[i].At, expected[i].At) << i;
        EXPECT_EQ(ops[i].Text, expected[i].Text) << i;
    }
}
