// SPDX-License-Identifier: MIT
// Marked dates: what the calendar asks, how marks paint under today and the selection, and
// where their hints show (tooltip and accessible description).
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>

#include <QAccessibleTableInterface>

#include "wyntra/vcl/classes/FormWriter.h"

#include "CalendarMarksTestSupport.h"
#include "CalendarTestSupport.h"
#include "support/AccessibleEvents.h"
#include "support/QtTestSupport.h"

using namespace wy;
using namespace wy::test;
using vcl::test::PixelAt;
using namespace markstest;

namespace {

class CalendarMarksTest : public CalendarMarksTestFixture {
protected:
    static vcl::TColor GridPixel(const QImage& panel, TWyCalendar* c, int x, int y) {
        return PixelAt(panel, c->Grid()->Left() + x, c->Grid()->Top() + y);
    }
    // Pixels of a grid cell within a tolerance of a colour (text is smoothed).
    static int CountNear(const QImage& panel, TWyCalendar* c, vcl::TRect r, vcl::TColor color) {
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) {
                const vcl::TColor p = GridPixel(panel, c, x, y);
                bool near = true;
                for (int shift = 0; shift < 24; shift += 8)
                    near = near && std::abs(int((p >> shift) & 0xFF) -
                                            int((color >> shift) & 0xFF)) <= 0x30;
                n += near;
            }
        return n;
    }
};

}  // namespace

TEST_F(CalendarMarksTest, MarksPaintUnderTodayAndTheSelection) {
    TWyCalendar* c = NewCalendar();
    const QImage plain = vcl::test::Grab(c);
    const TDateMark full{MarkText, MarkBack, true, true, {}};
    Marks[Ymd(2001, 6, 12)] = full;  // an ordinary day
    Marks[Ymd(2001, 6, 15)] = full;  // today
    Marks[Ymd(2001, 6, 20)] = full;  // selected
    const QImage img = vcl::test::Grab(c);
    vcl::test::SavePng(c, WY_SCREENSHOT_DIR "/calendar-marks.png");
    TCalendarGrid* g = c->Grid();

    // The ordinary day takes the mark's background and text colour, and its marker.
    const vcl::TRect day = g->CellRect(3, 3);
    EXPECT_EQ(GridPixel(img, c, day.Left + 3, day.Bottom - 3), MarkBack);
    EXPECT_GT(CountNear(img, c, day, MarkText), 0);
    const vcl::TPoint marker = MarkerPoint(c, 3, 3);
    EXPECT_EQ(GridPixel(img, c, marker.X, marker.Y), MarkText);
    EXPECT_EQ(GridPixel(img, c, marker.X, marker.Y - 2), MarkBack);  // above it, under the digits
    // Its frame stays the scheme's.
    EXPECT_EQ(GridPixel(img, c, day.Left, day.Bottom - 3), vcl::clBlack);

    // Today and the selection keep the scheme's colours; bold and the marker still show, in
    // their text colour (white for both).
    const vcl::TRect today = g->CellRect(6, 3), selected = g->CellRect(4, 4);
    EXPECT_EQ(GridPixel(img, c, today.Left + 3, today.Bottom - 3), 0xBF5F5Fu);
    EXPECT_EQ(GridPixel(img, c, selected.Left + 3, selected.Bottom - 3), vcl::clGray);
    EXPECT_EQ(CountNear(img, c, today, MarkBack), 0);
    EXPECT_EQ(CountNear(img, c, selected, MarkText), 0);
    for (const auto& [col, row] : {std::pair{6, 3}, std::pair{4, 4}}) {
        const vcl::TPoint p = MarkerPoint(c, col, row);
        EXPECT_EQ(GridPixel(img, c, p.X, p.Y), vcl::clWhite) << col << ", " << row;
        EXPECT_NE(GridPixel(plain, c, p.X, p.Y), vcl::clWhite) << col << ", " << row;
    }
    // Bold: the same digits take more white pixels than in the plain picture.
    EXPECT_GT(CountNear(img, c, today, vcl::clWhite), CountNear(plain, c, today, vcl::clWhite));

    // Without a marker nothing is drawn there.
    Marks[Ymd(2001, 6, 12)].Marker = false;
    EXPECT_EQ(GridPixel(vcl::test::Grab(c), c, marker.X, marker.Y), MarkBack);
}

TEST_F(CalendarMarksTest, TheYearViewShowsAMonthBoldWhenAnyOfItsDaysIs) {
    TWyCalendar* c = NewCalendar();
    c->SetViewStyle(TCalendarView::cvYearView);
    const QImage plain = vcl::test::Grab(c);
    Marks[Ymd(2001, 3, 17)].Bold = true;                                         // March
    Marks[Ymd(2001, 4, 1)] = TDateMark{vcl::clRed, MarkBack, false, false, {}};  // April
    const QImage img = vcl::test::Grab(c);
    vcl::test::SavePng(c, WY_SCREENSHOT_DIR "/calendar-marks-year.png");
    TCalendarGrid* g = c->Grid();
    auto ink = [&](const QImage& i, int col, int row) {
        return CountNear(i, c, g->CellRect(col, row), vcl::clWhite);
    };
    EXPECT_GT(ink(img, 2, 1), ink(plain, 2, 1));  // March in bold
    EXPECT_EQ(ink(img, 3, 1), ink(plain, 3, 1));  // April as before: one day colours no month
    EXPECT_EQ(ink(img, 1, 2), ink(plain, 1, 2));  // June (selected) as before

    // A colour that every day of a month gives is the month's.
    for (int d = 1; d <= 31; ++d) Marks[Ymd(2001, 8, d)].Color = MarkBack;
    const vcl::TRect august = g->CellRect(3, 2);
    EXPECT_EQ(GridPixel(vcl::test::Grab(c), c, august.Left + 3, august.Bottom - 3), MarkBack);
}

// A mark's font stays in its cell: the year view's caption, painted after the months, looks
// the same whether the last month painted (December) is bold and coloured or not, on the
// screen after a paint of the whole grid.
TEST_F(CalendarMarksTest, AMarksFontStaysInItsCell) {
    TWyCalendar* c = NewCalendar();
    c->SetViewStyle(TCalendarView::cvYearView);
    vcl::test::Settle();
    const vcl::TRect caption = c->Grid()->BoxRect(0, 0, 3, 0);
    auto captionOnScreen = [&] {
        c->Grid()->Invalidate();
        vcl::test::Settle();
        return vcl::test::OnScreen(c).copy(c->Grid()->Left() + caption.Left,
                                           c->Grid()->Top() + caption.Top, caption.Width(),
                                           caption.Height());
    };
    const QImage plain = captionOnScreen();
    Marks[Ymd(2001, 12, 24)] = TDateMark{vcl::clRed, vcl::clNone, true, false, {}};
    for (int d = 1; d <= 31; ++d) Marks[Ymd(2001, 12, d)].TextColor = vcl::clRed;
    const QImage marked = captionOnScreen();
    vcl::test::OnScreen(c).save(WY_SCREENSHOT_DIR "/calendar-marks-year-caption.png");
    EXPECT_EQ(marked, plain);
    EXPECT_GT(CountNear(vcl::test::OnScreen(c), c, c->Grid()->CellRect(3, 3), vcl::clRed), 0);
}

namespace {

// WCAG's contrast of two colours, from their relative luminance.
double Contrast(vcl::TColor a, vcl::TColor b) {
    auto luminance = [](vcl::TColor c) {
        auto linear = [](unsigned v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c & 0xFF) + 0.7152 * linear((c >> 8) & 0xFF) +
               0.0722 * linear((c >> 16) & 0xFF);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// Where a mark's colour meets the scheme's, the text keeps a contrast of 4.5:1 at least: the
// trailing grey on an amber background, the scheme's white on a pale one, a dark mark text on
// the scheme's black. The trailing text stays greyer than an ordinary day's on the same amber.
// A pair that the mark gives itself is left as the program chose it.
TEST_F(CalendarMarksTest, TextStaysReadableWhereAMarksColourMeetsTheSchemes) {
    constexpr vcl::TColor amber = 0x00BFFF, pale = 0xE0F0FF, dark = 0x303030;
    vcl::test::ParkPointer();
    TWyCalendar* c = NewCalendar();
    // Large and bold, so that the middle of each stroke shows the text's colour unsmoothed.
    c->SetBounds(0, 0, 400, 320);
    c->Font()->SetSize(16);
    c->Font()->SetStyle({vcl::TFontStyle::fsBold});
    Marks[Ymd(2001, 5, 29)].Color = amber;    // a trailing day at (3, 1)
    Marks[Ymd(2001, 6, 5)].Color = amber;     // an ordinary day at (3, 2)
    Marks[Ymd(2001, 6, 6)].Color = pale;      // (4, 2)
    Marks[Ymd(2001, 6, 7)].TextColor = dark;  // (5, 2)
    c->MarksChanged();
    vcl::test::Settle();
    const QImage img = vcl::test::OnScreen(c);
    vcl::test::SavePng(c, WY_SCREENSHOT_DIR "/calendar-marks-contrast.png");
    // The text's colour: of the cell's pixels, the one that stands out most from its
    // background (its strokes' middle, where smoothing leaves the colour whole).
    auto text = [&](int col, int row, vcl::TColor back) {
        vcl::TRect r = c->Grid()->CellRect(col, row);
        InflateRect(r, -3, -3);
        vcl::TColor best = back;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (Contrast(GridPixel(img, c, x, y), back) > Contrast(best, back))
                    best = GridPixel(img, c, x, y);
        return best;
    };
    ASSERT_EQ(c->Grid()->GetCellCaption(3, 1), "29");
    const vcl::TColor trailing = text(3, 1, amber), ordinary = text(3, 2, amber);
    EXPECT_GE(Contrast(trailing, amber), 4.5) << std::hex << trailing;
    EXPECT_LT(Contrast(vcl::clGray, amber), 4.5);  // as the scheme gives it, it would not
    EXPECT_NE(trailing, ordinary);
    EXPECT_GE(Contrast(text(4, 2, pale), pale), 4.5);
    EXPECT_GE(Contrast(text(5, 2, vcl::clBlack), vcl::clBlack), 4.5);
    // The mark's own pair of colours (yellow on orange) stays.
    Marks.clear();
    Marks[Ymd(2001, 6, 12)] = TDateMark{MarkText, MarkBack, false, false, {}};
    c->MarksChanged();
    vcl::test::Settle();
    EXPECT_GT(CountNear(vcl::test::OnScreen(c), c, c->Grid()->CellRect(3, 3), MarkText), 0);
}

namespace {

struct AskedCase {
    TCalendarView View;
    bool TrailingDays;
    TDateTime First, Last;  // every date from First to Last asked once, and no other
};

}  // namespace

// A paint asks for each date shown exactly once: the 42 cells of the month view, its 30 days
// without trailing days, every day of the year in the year view.
TEST_F(CalendarMarksTest, OnlyTheDatesShownAreAskedOncePerPaint) {
    const AskedCase cases[] = {
        {TCalendarView::cvMonthView, true, Ymd(2001, 5, 27), Ymd(2001, 7, 7)},
        {TCalendarView::cvMonthView, false, Ymd(2001, 6, 1), Ymd(2001, 6, 30)},
        {TCalendarView::cvYearView, true, Ymd(2001, 1, 1), Ymd(2001, 12, 31)},
    };
    TWyCalendar* c = NewCalendar();
    for (const AskedCase& t : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(t.View) << " " << t.TrailingDays);
        TCalendarOptions options = c->GetOptions();
        if (t.TrailingDays)
            options.Include(TCalOption::coShowTrailingDays);
        else
            options.Exclude(TCalOption::coShowTrailingDays);
        c->SetOptions(options);
        c->SetViewStyle(t.View);
        vcl::test::Settle();
        Asked.clear();
        vcl::test::Grab(c);
        EXPECT_EQ(AskedTotal(), static_cast<int>(t.Last - t.First) + 1);
        EXPECT_EQ(Asked.begin()->first, t.First);
        EXPECT_EQ(Asked.rbegin()->first, t.Last);
        for (const auto& [date, count] : Asked) EXPECT_EQ(count, 1) << date;
    }
}

// Nothing is remembered between paints: MarksChanged repaints the grid, and the repaint asks
// again and shows the new mark.
TEST_F(CalendarMarksTest, MarksChangedRepaintsWhatShowsMarks) {
    TWyCalendar* c = NewCalendar();
    TCalendarGrid* g = c->Grid();
    EXPECT_TRUE(g->PendingRegion().IsEmpty());
    Marks[Ymd(2001, 6, 12)].Color = MarkBack;
    {
        vcl::test::TAccessibleEventRecorder heard;
        c->MarksChanged();
        EXPECT_EQ(heard.Count(QAccessible::DescriptionChanged), 42);  // every date's cell
    }
    EXPECT_EQ(g->PendingRegion().Bounds(), g->ClientRect());
    Asked.clear();
    vcl::test::Settle();
    EXPECT_EQ(AskedTotal(), 42);
    EXPECT_TRUE(g->PendingRegion().IsEmpty());
    const vcl::TRect day = g->CellRect(3, 3);
    EXPECT_EQ(GridPixel(vcl::test::Grab(c), c, day.Left + 3, day.Bottom - 3), MarkBack);
}

// A mark's hint is the tooltip of its cell, as Qt asks for it when the pointer rests there,
// and the end of the cell's accessible description; a month lists its days' hints.
TEST_F(CalendarMarksTest, HintsShowAsTooltipAndInTheDescription) {
    TWyCalendar* c = NewCalendar();
    TCalendarGrid* g = c->Grid();
    Marks[Ymd(2001, 6, 12)].Hint = "Dentist";
    Marks[Ymd(2001, 6, 15)].Hint = "Deadline";
    auto centre = [&](int col, int row) {
        const vcl::TRect r = g->CellRect(col, row);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    };
    EXPECT_EQ(vcl::test::ToolTipAt(g, centre(2, 3)), "");  // 11 June: no hint
    EXPECT_EQ(vcl::test::ToolTipAt(g, centre(3, 3)), "Dentist");
    EXPECT_EQ(vcl::test::ToolTipAt(g, centre(6, 3)), "Deadline");

    // The grid's own hint, where it shows one, holds for the cells without a mark's hint.
    g->SetHint("Pick a day");
    g->SetShowHint(true);
    EXPECT_EQ(vcl::test::ToolTipAt(g, centre(2, 3)), "Pick a day");
    EXPECT_EQ(vcl::test::ToolTipAt(g, centre(3, 3)), "Dentist");

    QAccessibleTableInterface* table = vcl::test::AccessibleOf(g)->tableInterface();
    auto description = [&](int col, int row) {
        return table->cellAt(row, col)->text(QAccessible::Description);
    };
    // The row begins on Sunday 10 June, in week 23.
    EXPECT_EQ(description(3, 3), "week 23, Dentist");
    EXPECT_EQ(description(6, 3), "today, week 23, Deadline");
    EXPECT_EQ(description(2, 3), "week 23");

    Marks[Ymd(2001, 6, 30)].Hint = "Holiday";
    c->SetViewStyle(TCalendarView::cvYearView);
    EXPECT_EQ(description(1, 2),
              "Tuesday, 12 June 2001: Dentist\nFriday, 15 June 2001: Deadline\n"
              "Saturday, 30 June 2001: Holiday");
    EXPECT_EQ(vcl::test::ToolTipAt(g, centre(1, 2)), description(1, 2));
    EXPECT_EQ(description(0, 2), "");  // May
}

// A handler that fails while a cell is painted or its hint is asked for reaches the
// application's exception handler; nothing reaches Qt.
TEST_F(CalendarMarksTest, AFailingHandlerReachesTheApplication) {
    TWyCalendar* c = NewCalendar();
    c->OnGetDateMark = [](vcl::TObject*, TDateTime, TDateMark&) {
        throw vcl::EConvertError("Markierung fehlt");
    };
    vcl::test::Grab(c);
    const vcl::TRect r = c->Grid()->CellRect(3, 3);
    EXPECT_EQ(vcl::test::ToolTipAt(c->Grid(), QPoint(r.Left + 4, r.Top + 4)), "");
    ASSERT_GE(vcl::test::RecordedExceptions().size(), 2u);
    for (const std::string& message : vcl::test::RecordedExceptions())
        EXPECT_EQ(message, "Markierung fehlt");
}
