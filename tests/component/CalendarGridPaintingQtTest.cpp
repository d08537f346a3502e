// SPDX-License-Identifier: MIT
// The calendar grid's own painting, without a draw handler, checked on rendered pixels.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CalendarTestSupport.h"
#include "support/QtTestSupport.h"

using namespace wy;
using namespace wy::test;
using vcl::test::PixelAt;

namespace {

// The canvas colours a rendering starts with: cells are filled with the brush and their texts
// drawn in the font colour, since the grid sets neither.
constexpr vcl::TColor CellBrush = 0x78E6FF;  // a light yellow
constexpr vcl::TColor TextColor = vcl::clBlack;

// Where the pixels that differ from a background lie inside a rectangle.
struct Ink {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom outside
    bool Found() const { return right > left; }
    double CentreX() const { return (left + right) / 2.0; }
    double CentreY() const { return (top + bottom) / 2.0; }
};

Ink InkIn(const QImage& img, const vcl::TRect& r, vcl::TColor background) {
    Ink ink{r.Right, r.Bottom, r.Left, r.Top};
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (PixelAt(img, x, y) != background) {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x + 1);
                ink.bottom = std::max(ink.bottom, y + 1);
            }
    return ink.Found() ? ink : Ink{};
}

struct GridPaintCase {
    const char* name;
    TCalendarView view;
    std::uint16_t options;
    const char* caption;
};

// Collects what is wrong with a rendering, so that a fault shows as one short list per case.
class Findings {
public:
    void Add(const std::string& what) { FList.push_back(what); }
    bool Empty() const { return FList.empty(); }
    std::string Text() const {
        std::string s = std::to_string(FList.size()) + " findings:";
        for (std::size_t i = 0; i < FList.size() && i < 8; ++i) s += "\n  " + FList[i];
        return s;
    }

private:
    std::vector<std::string> FList;
};

std::string CellName(int col, int row) {
    return "cell (" + std::to_string(col) + ", " + std::to_string(row) + ")";
}

// A text is centred when the middle of its ink lies within a few pixels of the middle of its
// rectangle: glyphs sit a little off the middle of their text box, by how much depends on the
// font. A text that is not centred at all lands twenty pixels or more away in these cells.
void CheckCentred(Findings& f, const std::string& what, const Ink& ink, const vcl::TRect& r) {
    const double dx = ink.CentreX() - (r.Left + r.Right) / 2.0;
    const double dy = ink.CentreY() - (r.Top + r.Bottom) / 2.0;
    if (std::abs(dx) > 3.0 || std::abs(dy) > 3.0)
        f.Add(what + ": text off the middle by " + std::to_string(dx) + ", " + std::to_string(dy));
}

void CheckFilled(Findings& f, const std::string& what, const QImage& img, const vcl::TRect& r,
                 vcl::TColor color) {
    for (auto [x, y] : {std::pair{r.Left, r.Top}, std::pair{r.Right - 1, r.Top},
                        std::pair{r.Left, r.Bottom - 1}, std::pair{r.Right - 1, r.Bottom - 1}})
        if (PixelAt(img, x, y) != color) {
            f.Add(what + ": not filled, pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                  ")");
            return;
        }
}

class CalendarGridPaintingTest : public CalendarFixture {
protected:
    // Large cells, so that a text that is not centred lands far from the middle. 494 x 352
    // leaves a few pixels below the cells, and right of them but with week numbers.
    TCalendarGrid* NewGrid(const GridPaintCase& c) {
        Form->SetBounds(0, 0, 560, 420);
        auto* g = new TCalendarGrid(Form);
        g->SetParent(Form);
        g->SetBounds(0, 0, 494, 352);
        g->SetCalOptions(TCalendarOptions::FromBits(c.options));
        g->SetCalendarView(c.view);
        g->SetSelectedDate(Ymd(2021, 1, 15));
        g->SetCaption4Year(c.caption);
        vcl::test::Settle();
        return g;
    }
    // The grid draws its cells in whatever brush and font colour its canvas holds; a rendering
    // here starts with ours.
    static QImage Render(TCalendarGrid* g) {
        g->Canvas()->Brush().Color = CellBrush;
        g->Canvas()->Brush().Style = vcl::TBrushStyle::bsSolid;
        g->Canvas()->Font().SetColor(TextColor);
        return vcl::test::Grab(g);
    }
};

}  // namespace

TEST_F(CalendarGridPaintingTest, PlainCellsCaptionAndLines) {
    using enum TCalendarView;
    // 0x36F: the constructor's options (week numbers, trailing days, lines); 0x003: none of
    // those three; 0x367: no lines.
    const GridPaintCase cases[] = {
        {"month view, week numbers, trailing days, lines", cvMonthView, 0x36F, "Pick a month"},
        {"month view, bare", cvMonthView, 0x003, "Pick a month"},
        {"year view, lines", cvYearView, 0x36F, "Pick a month"},
        {"year view, no caption, no lines", cvYearView, 0x367, ""},
    };
    for (const GridPaintCase& c : cases) {
        SCOPED_TRACE(c.name);
        TCalendarGrid* g = NewGrid(c);
        const QImage img = Render(g);
        const bool lines = g->CalOptions().Contains(TCalOption::coShowHorzLines);
        const bool year = c.view == cvYearView;
        Findings f;

        // Every cell is filled with the brush and shows its caption in the middle. Where a line
        // runs along the top of a cell, the fill is looked at below it.
        for (int row = year ? 1 : 0; row < g->RowCount(); ++row)
            for (int col = 0; col < g->ColCount(); ++col) {
                const std::string name = CellName(col, row);
                vcl::TRect r = g->CellRect(col, row);
                if (lines && row > 0) ++r.Top;
                CheckFilled(f, name, img, r, CellBrush);
                const Ink ink = InkIn(img, r, CellBrush);
                const bool text = !g->GetCellCaption(col, row).empty();
                if (ink.Found() != text)
                    f.Add(name + (text ? ": no text" : ": something drawn"));
                else if (text)
                    CheckCentred(f, name, ink, g->CellRect(col, row));
            }

        // The year view's caption row: the fixed colour, the caption in the middle of the row.
        if (year) {
            const vcl::TRect r = g->BoxRect(0, 0, 3, 0);
            EXPECT_EQ(r, vcl::Rect(0, 0, 492, 50));
            CheckFilled(f, "caption row", img, r, g->FixedColor());
            const Ink ink = InkIn(img, r, g->FixedColor());
            if (ink.Found() != !g->Caption4Year().empty())
                f.Add(ink.Found() ? "caption row: something drawn" : "caption row: no caption");
            else if (ink.Found())
                CheckCentred(f, "caption row", ink, r);
        }

        // A line in the fixed colour along the top pixel row of every row but the first,
        // across the cells and no further; none below the last row.
        auto fixedAt = [&](int x, int y) { return PixelAt(img, x, y) == g->FixedColor(); };
        int y = 0;
        for (int row = 1; row < g->RowCount(); ++row) {
            y += g->RowHeights(row - 1);
            int covered = 0;
            for (int x = 0; x < g->GridWidth(); ++x) covered += fixedAt(x, y) ? 1 : 0;
            if (covered != (lines ? g->GridWidth() : 0))
                f.Add("line at y " + std::to_string(y) + ": " + std::to_string(covered) +
                      " pixels in the fixed colour");
            if (g->GridWidth() < g->ClientWidth() && fixedAt(g->GridWidth(), y))
                f.Add("line at y " + std::to_string(y) + " runs beyond the cells");
        }
        EXPECT_LT(g->GridHeight(), g->ClientHeight());
        for (int x = 0; x < g->ClientWidth(); ++x)
            if (fixedAt(x, g->GridHeight())) {
                f.Add("line below the last row");
                break;
            }
        EXPECT_TRUE(f.Empty()) << f.Text();
        delete g;
    }
}
