// SPDX-License-Identifier: MIT
// The themed painting of a calendar panel, checked pixel by pixel on a screenshot.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include <QDir>
#include <QWidget>

#include "CalendarTestSupport.h"
#include "qt/QtControlWidget.h"
#include "support/QtTestSupport.h"

using namespace wy;
using namespace wy::test;
using vcl::test::PixelAt;

namespace {

class CalendarPaintingTest : public CalendarFixture {
protected:
    // A new panel in the month view of June 2001 with 20 June selected; today is 15 June.
    TWyCalendar* NewMonthCalendar() {
        auto* c = new TWyCalendar(Form);
        c->SetParent(Form);
        c->SetViewStyle(TCalendarView::cvMonthView);
        c->SetDay(20);
        vcl::test::Settle();
        return c;
    }
    // A pixel of the grid, in grid coordinates, from a screenshot of the panel.
    static vcl::TColor GridPixel(const QImage& panel, TWyCalendar* c, int x, int y) {
        return PixelAt(panel, c->Grid()->Left() + x, c->Grid()->Top() + y);
    }
    // Whether a pixel of the rectangle lies within tolerance of the colour in every channel:
    // text is smoothed, so its strokes reach their colour only nearly.
    static bool HasPixel(const QImage& panel, TWyCalendar* c, vcl::TRect r, vcl::TColor color,
                         int tolerance = 0x30) {
        auto near = [&](vcl::TColor p) {
            for (int shift = 0; shift < 24; shift += 8)
                if (std::abs(int((p >> shift) & 0xFF) - int((color >> shift) & 0xFF)) > tolerance)
                    return false;
            return true;
        };
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (near(GridPixel(panel, c, x, y))) return true;
        return false;
    }
};

}  // namespace

TEST_F(CalendarPaintingTest, MonthViewCellsInTheConstructorColours) {
    TWyCalendar* c = NewMonthCalendar();
    const QImage img = vcl::test::Grab(c);
    vcl::test::SavePng(c, WY_SCREENSHOT_DIR "/calendar-month.png");

    // 15 June (today) at (6,3), 20 June (selected) at (4,4); 142 x 139 pixels with week
    // numbers: column 0 is 23 wide, the others 17; rows are 19 high.
    ASSERT_EQ(c->Grid()->CellRect(6, 3), vcl::Rect(108, 57, 125, 76));
    ASSERT_EQ(c->Grid()->CellRect(4, 4), vcl::Rect(74, 76, 91, 95));

    // Today: $BF5F5F with a pure blue inner frame inside the black outer frame.
    EXPECT_EQ(GridPixel(img, c, 108, 65), vcl::clBlack);  // outer frame
    EXPECT_EQ(GridPixel(img, c, 109, 65), vcl::clBlue);   // inner frame
    EXPECT_EQ(GridPixel(img, c, 110, 60), 0xBF5F5Fu);
    EXPECT_TRUE(HasPixel(img, c, vcl::Rect(110, 60, 123, 74), vcl::clWhite));  // its number

    // Selected: $808080 with a $C0C0C0 inner frame.
    EXPECT_EQ(GridPixel(img, c, 74, 85), vcl::clBlack);
    EXPECT_EQ(GridPixel(img, c, 75, 85), vcl::clSilver);
    EXPECT_EQ(GridPixel(img, c, 76, 79), vcl::clGray);

    // An ordinary day: white on black; a trailing day: grey on black.
    EXPECT_EQ(GridPixel(img, c, 43, 42), vcl::clBlack);
    EXPECT_TRUE(HasPixel(img, c, c->Grid()->CellRect(2, 2), vcl::clWhite));
    EXPECT_TRUE(HasPixel(img, c, c->Grid()->CellRect(1, 1), vcl::clGray));  // 27 May
    EXPECT_FALSE(HasPixel(img, c, c->Grid()->CellRect(1, 1), vcl::clWhite));

    // Fixed cells: $4F4F4F, the heading and the week numbers.
    EXPECT_EQ(GridPixel(img, c, 24, 2), 0x4F4F4Fu);
    EXPECT_EQ(GridPixel(img, c, 1, 40), 0x4F4F4Fu);

    // The horizontal lines lie on the top pixel row of rows 1 to 6 in the fixed colour.
    EXPECT_EQ(GridPixel(img, c, 45, 57), 0x4F4F4Fu);

    // The panel's frame, 3 pixels inside its edge, on the black panel.
    EXPECT_EQ(PixelAt(img, 3, 100), 0x4F4F4Fu);
    EXPECT_EQ(PixelAt(img, 2, 100), vcl::clBlack);
    EXPECT_EQ(PixelAt(img, 4, 100), vcl::clBlack);
}

TEST_F(CalendarPaintingTest, YearViewCaptionAndSelectedMonth) {
    auto* c = new TWyCalendar(Form);
    c->SetParent(Form);
    vcl::test::Settle();
    const QImage img = vcl::test::Grab(c);
    vcl::test::SavePng(c, WY_SCREENSHOT_DIR "/calendar-year.png");
    // The caption row in the title colour, with its text in white.
    EXPECT_EQ(GridPixel(img, c, 2, 2), 0x4F4F4Fu);
    EXPECT_TRUE(HasPixel(img, c, vcl::Rect(0, 0, 142, 19), vcl::clWhite));
    // June, selected, at (1,2): 35 x 40 pixels from (35, 59).
    const vcl::TRect june = c->Grid()->CellRect(1, 2);
    ASSERT_EQ(june, vcl::Rect(35, 59, 70, 99));
    EXPECT_EQ(GridPixel(img, c, 36, 70), vcl::clSilver);
    EXPECT_EQ(GridPixel(img, c, 38, 70), vcl::clGray);
    // No month is today's cell: January is plain black.
    EXPECT_EQ(GridPixel(img, c, 3, 25), vcl::clBlack);
}

// Where the day names are wider than their heading cells, the panel paints a shorter form of
// them, so that no name runs into the next; the grid's caption stays the locale's short name.
TEST_F(CalendarPaintingTest, HeadingNamesAreNeverClipped) {
    for (QSize size : {QSize(160, 150), QSize(320, 240), QSize(120, 130)}) {
        auto* c = new TWyCalendar(Form);
        c->SetParent(Form);
        c->SetBounds(0, 0, size.width(), size.height());
        c->SetViewStyle(TCalendarView::cvMonthView);
        vcl::test::Settle();
        const QImage img = vcl::test::Grab(c);
        for (int col = 1; col <= 7; ++col) {
            const vcl::TRect cell = c->Grid()->CellRect(col, 0);
            int left = cell.Right, right = cell.Left - 1;
            for (int y = cell.Top; y < cell.Bottom; ++y)
                for (int x = cell.Left; x < cell.Right; ++x)
                    if (GridPixel(img, c, x, y) != c->Colors()->TitleBackColor()) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " col "
                                            << col << " " << c->Grid()->GetCellCaption(col, 0));
            // Text that fits its cell leaves it a free column on either side.
            ASSERT_LE(left, right);
            EXPECT_GT(left, cell.Left);
            EXPECT_LT(right, cell.Right - 1);
        }
        EXPECT_EQ(c->Grid()->GetCellCaption(4, 0), "Wed");
        delete c;
    }
}

// The title and every cell's text fit at the demo's size and at a larger one; the pictures
// are kept beside the end-to-end test's for a look at them.
TEST_F(CalendarPaintingTest, TextsFitAtTheDemosSizeAndLarger) {
    QDir().mkpath(WY_SCREENSHOT_DIR);
    vcl::test::ParkPointer();
    for (QSize size : {QSize(160, 150), QSize(320, 240)})
        for (TCalendarView view : {TCalendarView::cvYearView, TCalendarView::cvMonthView}) {
            auto* c = new TWyCalendar(Form);
            c->SetParent(Form);
            c->SetBounds(0, 0, size.width(), size.height());
            c->SetViewStyle(view);
            c->SetMonth(9);  // the longest month name
            vcl::test::Settle();
            const bool month = view == TCalendarView::cvMonthView;
            const QString name = QString("%1/calendar-%2x%3-%4.png")
                                     .arg(WY_SCREENSHOT_DIR)
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(month ? "month" : "year");
            vcl::test::Grab(c).save(name);
            SCOPED_TRACE(name.toStdString());

            vcl::TCanvas canvas;
            canvas.Font().Assign(c->Font());
            EXPECT_LE(canvas.TextWidth(c->TitleButton()->Caption()), c->TitleButton()->Width());
            TCalendarGrid* g = c->Grid();
            for (int row = 1; row < g->RowCount(); ++row)
                for (int col = 0; col < g->ColCount(); ++col)
                    EXPECT_LE(canvas.TextWidth(g->GetCellCaption(col, row)),
                              g->CellRect(col, row).Width())
                        << col << "," << row << " " << g->GetCellCaption(col, row);
            delete c;
        }
}

TEST_F(CalendarPaintingTest, FocusRectOnlyWhileTheGridIsActive) {
    TWyCalendar* c = NewMonthCalendar();
    const QImage before = vcl::test::Grab(c);
    c->Grid()->SetFocus();
    vcl::test::Settle();
    const QImage focused = vcl::test::Grab(c);
    // The focus rectangle inverts dots of the selected cell's outer frame.
    bool changed = false;
    for (int x = 74; x < 91; ++x)
        changed = changed || GridPixel(before, c, x, 77) != GridPixel(focused, c, x, 77);
    EXPECT_TRUE(changed);
    c->SetOptions(c->GetOptions() - TCalendarOptions{TCalOption::coShowFocusRect});
    vcl::test::Settle();
    const QImage plain = vcl::test::Grab(c);
    for (int x = 74; x < 91; ++x)
        EXPECT_EQ(GridPixel(plain, c, x, 77), GridPixel(before, c, x, 77));
}

TEST_F(CalendarPaintingTest, AChangedColourShowsAtTheNextPaint) {
    TWyCalendar* c = NewMonthCalendar();
    c->Colors()->SetColorByIndex(10, vcl::clMaroon);  // SelectedColor
    c->Colors()->SetColorByIndex(2, vcl::clNavy);     // TitleBackColor: fixed cells and frame
    c->Grid()->Invalidate();
    vcl::test::Settle();
    const QImage img = vcl::test::Grab(c);
    EXPECT_EQ(GridPixel(img, c, 76, 79), vcl::clMaroon);
    EXPECT_EQ(GridPixel(img, c, 24, 2), vcl::clNavy);
    EXPECT_EQ(PixelAt(img, 3, 100), vcl::clNavy);
}

// Every colour of the scheme shows on the screen as soon as it is set and the loop has run,
// without anything else repainting the grid: the cells that paint in it, and the title bar in
// TitleTextColor.
TEST_F(CalendarPaintingTest, EveryColourShowsAtOnce) {
    vcl::test::ParkPointer();
    TWyCalendar* c = NewMonthCalendar();
    const vcl::TRect title = c->TitleButton()->ClientRect();
    auto titleHas = [&](const QImage& img, vcl::TColor color) {
        for (int y = title.Top; y < title.Bottom; ++y)
            for (int x = title.Left; x < title.Right; ++x)
                if (PixelAt(img, c->TitlePanel()->Left() + c->TitleButton()->Left() + x,
                            c->TitlePanel()->Top() + y) == color)
                    return true;
        return false;
    };
    const vcl::TRect ordinary = c->Grid()->CellRect(2, 2), trailing = c->Grid()->CellRect(1, 1);
    const struct {
        int Index;
        vcl::TColor Color;
        std::function<bool(const QImage&)> Shows;
    } colours[] = {
        {ciTextColor, vcl::clYellow,
         [&](const QImage& img) { return HasPixel(img, c, ordinary, vcl::clYellow); }},
        {ciTrailingTextColor, vcl::clAqua,
         [&](const QImage& img) { return HasPixel(img, c, trailing, vcl::clAqua); }},
        {ciTodaysColor, vcl::clGreen,
         [&](const QImage& img) { return GridPixel(img, c, 110, 60) == vcl::clGreen; }},
        {ciTodaysBorderColor, vcl::clRed,
         [&](const QImage& img) { return GridPixel(img, c, 109, 65) == vcl::clRed; }},
        {ciSelectedColor, vcl::clMaroon,
         [&](const QImage& img) { return GridPixel(img, c, 76, 79) == vcl::clMaroon; }},
        {ciSelectedBorderColor, vcl::clLime,
         [&](const QImage& img) { return GridPixel(img, c, 75, 85) == vcl::clLime; }},
        {ciTitleTextColor, vcl::clFuchsia,
         [&](const QImage& img) {
             return titleHas(img, vcl::clFuchsia) &&
                    HasPixel(img, c, c->Grid()->CellRect(3, 0), vcl::clFuchsia);
         }},
        {ciTitleBackColor, vcl::clNavy,
         [&](const QImage& img) {
             return GridPixel(img, c, 24, 2) == vcl::clNavy && PixelAt(img, 3, 100) == vcl::clNavy;
         }},
        {ciBackColor, vcl::clTeal,
         [&](const QImage& img) {
             return GridPixel(img, c, 43, 42) == vcl::clTeal && PixelAt(img, 1, 1) == vcl::clTeal;
         }},
    };
    for (const auto& k : colours) {
        SCOPED_TRACE(k.Index);
        c->Colors()->SetColorByIndex(k.Index, k.Color);
        vcl::test::Settle();
        EXPECT_TRUE(k.Shows(vcl::test::OnScreen(c)));
    }
    vcl::test::OnScreen(c).save(WY_SCREENSHOT_DIR "/calendar-colours-at-once.png");
}

namespace {

// A run of equal pixels along a row or column of a picture.
struct TRun {
    vcl::TColor Color;
    int Length;
    bool operator==(const TRun&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TRun& run) {
    return out << std::hex << run.Color << std::dec << " x" << run.Length;
}

// The runs from one point to another along a row or a column, both ends included.
std::vector<TRun> Runs(const QImage& image, QPoint from, QPoint to) {
    std::vector<TRun> runs;
    const QPoint step = from.y() == to.y() ? QPoint(1, 0) : QPoint(0, 1);
    for (QPoint p = from;; p += step) {
        const vcl::TColor color = PixelAt(image, p.x(), p.y());
        if (runs.empty() || runs.back().Color != color)
            runs.push_back({color, 1});
        else
            ++runs.back().Length;
        if (p == to) break;
    }
    return runs;
}

// What a screen at the given scale shows of the control: Qt paints it and its children
// into a backing image of that device pixel ratio.
QImage RenderAt(vcl::TControl* control, double ratio) {
    QWidget* widget = vcl::qt::WidgetOf(control);
    QImage image(int(std::ceil(widget->width() * ratio)), int(std::ceil(widget->height() * ratio)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    widget->render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

}  // namespace

// On a screen that scales by a fraction every line and frame is as wide as every other,
// round(ratio) device pixels, and the frames of a cell and the line above it meet without
// covering each other: scaled as they come, they would alternate between one and two pixels.
TEST_F(CalendarPaintingTest, LinesAndFramesKeepOneWidthAtEveryScale) {
    TWyCalendar* c = NewMonthCalendar();
    const struct {
        double Ratio;
        int Width;  // device pixels of every line
    } scales[] = {{1, 1}, {1.25, 1}, {1.5, 2}, {1.75, 2}, {2, 2}};
    const vcl::TColor line = 0x4F4F4F, black = vcl::clBlack;
    for (const auto& [ratio, w] : scales) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio);
        const QImage img = RenderAt(c, ratio);
        QDir().mkpath(WY_SCREENSHOT_DIR);
        img.save(QString(WY_SCREENSHOT_DIR "/calendar-month-at-%1.png").arg(ratio));
        // A device pixel of a point in grid coordinates: the one whose centre the point's
        // scaled position reaches.
        auto dev = [&](int v, int gridOffset) {
            return int(std::ceil((v + gridOffset) * ratio - 0.5 - 1e-9));
        };
        auto gx = [&](int x) { return dev(x, c->Grid()->Left()); };
        auto gy = [&](int y) { return dev(y, c->Grid()->Top()); };

        // Down a column of ordinary days (Thursdays), from the first week's middle to the
        // last week's: black cells with the five lines between the six weeks.
        const vcl::TRect first = c->Grid()->CellRect(5, 1), last = c->Grid()->CellRect(5, 6);
        std::vector<TRun> lines;
        for (const TRun& run : Runs(img, {gx(first.Left + 2), gy(first.Top + 3)},
                                    {gx(first.Left + 2), gy(last.Top + 3)}))
            if (run.Color == line) lines.push_back(run);
        EXPECT_EQ(lines, std::vector<TRun>(5, TRun{line, w}));

        // Through today's cell (15 June) and the selected one (20 June), below the text and
        // up the column left of it: each frame, and the line, one width.
        const struct {
            int Col, Row;
            vcl::TColor Back, Inner;
        } cells[] = {{6, 3, 0xBF5F5F, vcl::clBlue}, {4, 4, vcl::clGray, vcl::clSilver}};
        for (const auto& [col, row, back, inner] : cells) {
            SCOPED_TRACE(testing::Message() << "cell " << col << "," << row);
            const vcl::TRect r = c->Grid()->CellRect(col, row);
            const int below = dev(r.Bottom, c->Grid()->Top()) - 2 * w - 1;  // a row of the fill
            const std::vector<TRun> across =
                Runs(img, {gx(r.Left - 3), below}, {gx(r.Right + 2), below});
            ASSERT_EQ(across.size(), 5u);
            EXPECT_EQ(across, (std::vector<TRun>{{black, across.front().Length},
                                                 {inner, w},
                                                 {back, across[2].Length},
                                                 {inner, w},
                                                 {black, across.back().Length}}));
            const int x = gx(r.Left) + 2 * w;  // the first column of the fill
            const std::vector<TRun> down = Runs(img, {x, gy(r.Top - 3)}, {x, gy(r.Bottom + 2)});
            ASSERT_GE(down.size(), 8u);
            EXPECT_EQ(std::vector<TRun>(down.begin() + 1, down.begin() + 4),
                      (std::vector<TRun>{{line, w}, {black, w}, {inner, w}}));
            EXPECT_EQ(std::vector<TRun>(down.end() - 4, down.end() - 1),
                      (std::vector<TRun>{{inner, w}, {black, w}, {line, w}}));
        }

        // The panel's frame, below the grid, halfway across.
        const int mid = int(c->Width() * ratio / 2);
        const std::vector<TRun> bottom =
            Runs(img, {mid, gy(c->Grid()->Height())}, {mid, img.height() - 1});
        std::vector<TRun> frame;
        for (const TRun& run : bottom)
            if (run.Color == line) frame.push_back(run);
        EXPECT_EQ(frame, (std::vector<TRun>{TRun{line, w}}));
    }
}

namespace {

// The columns and rows of a box of a picture that hold ink: pixels other than its
// background, which its bottom left corner gives.
struct TInk {
    int Left, Right;  // Right < Left where there is none
    int Top, Bottom;
};

TInk InkIn(const QImage& image, vcl::TRect box) {
    const vcl::TColor back = PixelAt(image, box.Left, box.Bottom - 1);
    TInk ink{box.Right, box.Left - 1, box.Bottom, box.Top - 1};
    for (int y = box.Top; y < box.Bottom; ++y)
        for (int x = box.Left; x < box.Right; ++x)
            if (PixelAt(image, x, y) != back) {
                ink.Left = std::min(ink.Left, x);
                ink.Right = std::max(ink.Right, x);
                ink.Top = std::min(ink.Top, y);
                ink.Bottom = std::max(ink.Bottom, y);
            }
    return ink;
}

// A box of a part in the panel's picture.
vcl::TRect InPanel(vcl::TControl* part, vcl::TRect box) {
    for (vcl::TControl* c = part; !dynamic_cast<TWyCalendar*>(c); c = c->Parent()) {
        box.Left += c->Left();
        box.Right += c->Left();
        box.Top += c->Top();
        box.Bottom += c->Top();
    }
    return box;
}

// A cell of the grid in the panel's picture, below the line between the rows.
vcl::TRect CellInPanel(TWyCalendar* c, int col, int row) {
    vcl::TRect r = InPanel(c->Grid(), c->Grid()->CellRect(col, row));
    r.Top += 1;
    return r;
}

}  // namespace

// At a 14 pt font in the demo's 160 x 150 nothing is clipped: the numbers of days and weeks
// share a smaller font in which all fit, texts that do not fit are elided at their end (the
// title, the year view's caption), and the heading still tells every day apart.
TEST_F(CalendarPaintingTest, LargeFontsInTheDemosSize) {
    QDir().mkpath(WY_SCREENSHOT_DIR);
    vcl::test::ParkPointer();
    auto* c = new TWyCalendar(Form);
    c->SetParent(Form);
    c->SetBounds(0, 0, 160, 150);
    c->Font()->SetSize(14);
    c->SetCaption4Year("Please choose a month of the year");
    c->SetMonth(9);
    vcl::test::Settle();
    const QImage year = vcl::test::Grab(c);
    year.save(WY_SCREENSHOT_DIR "/calendar-14pt-year.png");
    // Text that shows whole or elided leaves a free column on either side; clipped text runs
    // to the edge.
    auto whole = [](const TInk& ink, const vcl::TRect& box) {
        return ink.Left <= ink.Right && ink.Left > box.Left && ink.Right < box.Right - 1;
    };
    const vcl::TRect caption = InPanel(c->Grid(), c->Grid()->BoxRect(0, 0, 3, 0));
    EXPECT_TRUE(whole(InkIn(year, caption), caption));

    c->SetViewStyle(TCalendarView::cvMonthView);
    vcl::test::Settle();
    const QImage month = vcl::test::Grab(c);
    month.save(WY_SCREENSHOT_DIR "/calendar-14pt-month.png");
    const vcl::TRect title = InPanel(c->TitleButton(), c->TitleButton()->ClientRect());
    EXPECT_TRUE(whole(InkIn(month, title), title));
    // Every cell in the plain colours, whose frames are in its background. Numbers show whole:
    // as tall as every other number, where an elided one would be dots.
    std::vector<QImage> heading;
    std::vector<int> numberHeights;
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 7; ++row) {
            SCOPED_TRACE(testing::Message() << col << ", " << row);
            const vcl::TRect box = CellInPanel(c, col, row);
            if (col > 0 && row == 0)
                heading.push_back(month.copy(box.Left, box.Top, box.Width(), box.Height()));
            const bool plain = !(col == c->Grid()->Col() && row == c->Grid()->Row()) &&
                               !c->Grid()->IsTodayCell(col, row);
            if (!plain || c->Grid()->GetCellCaption(col, row).empty()) continue;
            const TInk ink = InkIn(month, box);
            EXPECT_TRUE(whole(ink, box));
            if (row > 0) numberHeights.push_back(ink.Bottom - ink.Top);
        }
    for (int height : numberHeights)
        EXPECT_GE(height, *std::max_element(numberHeights.begin(), numberHeights.end()) - 1);
    for (std::size_t i = 0; i < heading.size(); ++i)
        for (std::size_t j = i + 1; j < heading.size(); ++j)
            EXPECT_NE(heading[i], heading[j]) << "columns " << i + 1 << " " << j + 1;
}

// A span from 30 December 2026 to 2 January 2027 across two of three months side by side: its
// inner days in the span's colour, its moving end in the selected colour, the days around it
// and the empty trailing places between the months in the background.
TEST_F(CalendarPaintingTest, ASpanAcrossTwoOfThreeMonths) {
    auto* c = new TWyCalendar(Form);
    c->SetParent(Form);
    c->SetBounds(0, 0, 640, 240);
    c->SetViewStyle(TCalendarView::cvMonthView);
    c->SetMonthColumns(3);
    c->SetMultiSelect(true);
    c->Colors()->SetSpanColor(vcl::clTeal);
    c->SetSelection(Ymd(2026, 12, 30), Ymd(2027, 1, 2));
    vcl::test::Settle();
    const QImage img = vcl::test::Grab(c);
    vcl::test::SavePng(c, WY_SCREENSHOT_DIR "/calendar-span-3x1.png");
    EXPECT_EQ(c->TitleButton()->Caption(), "December 2026 \u2013 February 2027");

    TCalendarGrid* g = c->Grid();
    // The background of a cell, inside its frames and away from its number.
    auto back = [&](int col, int row) {
        const vcl::TRect r = g->CellRect(col, row);
        return GridPixel(img, c, r.Left + 3, r.Top + 4);
    };
    // Weeks start on Sunday: December at columns 1 to 7, January at 9 to 15.
    EXPECT_EQ(back(4, 5), vcl::clTeal);   // 30 December
    EXPECT_EQ(back(5, 5), vcl::clTeal);   // 31 December
    EXPECT_EQ(back(14, 1), vcl::clTeal);  // 1 January
    EXPECT_EQ(back(15, 1), vcl::clGray);  // 2 January, the moving end
    EXPECT_EQ(back(3, 5), vcl::clBlack);  // 29 December
    EXPECT_EQ(back(9, 2), vcl::clBlack);  // 3 January
    // December's following days and January's leading ones show nothing, not the span.
    for (int col : {6, 7}) {
        EXPECT_EQ(back(col, 5), vcl::clBlack) << col;
        EXPECT_FALSE(HasPixel(img, c, g->CellRect(col, 5), vcl::clGray, 0x20)) << col;
    }
    for (int col : {9, 10, 11, 12, 13}) EXPECT_EQ(back(col, 1), vcl::clBlack) << col;
    // January's heading and week numbers in the fixed colour, as December's.
    EXPECT_EQ(back(8, 3), 0x4F4F4Fu);
    EXPECT_EQ(back(10, 0), 0x4F4F4Fu);
}
