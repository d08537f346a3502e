// SPDX-License-Identifier: MIT
// A span of days and several months side by side: the rules of the span under clicks, drags,
// keys and setters, at the ends of months, years, the range and the calendar's dates; what is
// repainted; the months' layout, trailing days, week numbers, keys and title.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"
#include "wyntra/vcl/controls/Control.h"

#include "CalendarGridTestSupport.h"

using namespace gridtest;
using vcl::TShiftFlag;
using vcl::TShiftState;

namespace {

constexpr TShiftState NoShift{};
constexpr TShiftState Shift{TShiftFlag::ssShift};

class CalendarSpanTest : public CalendarGridTestFixture {
protected:
    // A grid with MultiSelect in the month view of the date, with the months shown.
    TSpyGrid* NewSpanGrid(TDateTime date, int columns = 1, int rows = 1) {
        TSpyGrid* g = NewGrid(142 * columns, 139 * rows);
        g->SetMonthColumns(columns);
        g->SetMonthRows(rows);
        g->SetCalendarView(TCalendarView::cvMonthView);
        g->SetSelectedDate(date);
        g->SetMultiSelect(true);
        g->OnSelectionChange = SpanChanges.Handler();
        vcl::test::Settle();
        Changes.Count = ViewChanges.Count = 0;
        return g;
    }
    // The grid's cell of a day shown as a day of its month.
    static vcl::TGridCoord CellOf(TSpyGrid* g, TDateTime date) {
        for (int row = 0; row < g->RowCount(); ++row)
            for (int col = 0; col < g->ColCount(); ++col) {
                const TCalendarCell& cell = g->CellAt(col, row);
                if (cell.Type == TTypeOfCell::tcDay && cell.First == date) return {col, row};
            }
        ADD_FAILURE() << "no cell shows " << date;
        return {0, 0};
    }
    static vcl::TPoint Centre(TSpyGrid* g, TDateTime date) {
        const vcl::TGridCoord c = CellOf(g, date);
        const vcl::TRect r = g->CellRect(c.X, c.Y);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    static void Click(TSpyGrid* g, TDateTime date, TShiftState shift = NoShift) {
        const vcl::TPoint p = Centre(g, date);
        g->HandleMouseDown(vcl::TMouseButton::mbLeft, shift, p.X, p.Y, false);
        g->HandleMouseUp(vcl::TMouseButton::mbLeft, shift, p.X, p.Y);
    }
    // Presses on the first day, moves over the others and releases on the last.
    static void Drag(TSpyGrid* g, const std::vector<TDateTime>& days) {
        vcl::TPoint p = Centre(g, days.front());
        g->HandleMouseDown(vcl::TMouseButton::mbLeft, NoShift, p.X, p.Y, false);
        for (TDateTime d : days) {
            p = Centre(g, d);
            g->HandleMouseMove(TShiftState{TShiftFlag::ssLeft}, p.X, p.Y);
        }
        g->HandleMouseUp(vcl::TMouseButton::mbLeft, NoShift, p.X, p.Y);
    }
    static void Key(TSpyGrid* g, std::uint16_t key, TShiftState shift = Shift, int times = 1) {
        for (int i = 0; i < times; ++i) g->HandleKeyDown(key, shift);
    }

    EventCounter SpanChanges;
};

// What the user does to a span, from 15 January 2021 with at most 7 days, and the span it
// leaves: first day, last day, and the selected date (the moving end).
TEST_F(CalendarSpanTest, ClicksDragsAndKeysMakeTheSpan) {
    using Step = std::function<void(TSpyGrid*)>;
    const struct {
        const char* What;
        Step Do;
        TDateTime First, Last, Date;
    } cases[] = {
        {"a click selects one day", [](TSpyGrid* g) { Click(g, Ymd(2021, 1, 10)); },
         Ymd(2021, 1, 10), Ymd(2021, 1, 10), Ymd(2021, 1, 10)},
        {"Shift+click extends from the anchor",
         [](TSpyGrid* g) {
             Click(g, Ymd(2021, 1, 10));
             Click(g, Ymd(2021, 1, 13), Shift);
         },
         Ymd(2021, 1, 10), Ymd(2021, 1, 13), Ymd(2021, 1, 13)},
        {"Shift+click before the anchor",
         [](TSpyGrid* g) {
             Click(g, Ymd(2021, 1, 13));
             Click(g, Ymd(2021, 1, 10), Shift);
         },
         Ymd(2021, 1, 10), Ymd(2021, 1, 13), Ymd(2021, 1, 10)},
        {"a second Shift+click keeps the anchor",
         [](TSpyGrid* g) {
             Click(g, Ymd(2021, 1, 10));
             Click(g, Ymd(2021, 1, 13), Shift);
             Click(g, Ymd(2021, 1, 8), Shift);
         },
         Ymd(2021, 1, 8), Ymd(2021, 1, 10), Ymd(2021, 1, 8)},
        {"the moving end stops at MaxSelectDays",
         [](TSpyGrid* g) {
             Click(g, Ymd(2021, 1, 10));
             Click(g, Ymd(2021, 1, 25), Shift);
         },
         Ymd(2021, 1, 10), Ymd(2021, 1, 16), Ymd(2021, 1, 16)},
        {"a drag extends to where it is released",
         [](TSpyGrid* g) {
             Drag(g, {Ymd(2021, 1, 5), Ymd(2021, 1, 6), Ymd(2021, 1, 8)});
         },
         Ymd(2021, 1, 5), Ymd(2021, 1, 8), Ymd(2021, 1, 8)},
        {"a drag back over the anchor",
         [](TSpyGrid* g) {
             Drag(g, {Ymd(2021, 1, 20), Ymd(2021, 1, 22), Ymd(2021, 1, 18)});
         },
         Ymd(2021, 1, 18), Ymd(2021, 1, 20), Ymd(2021, 1, 18)},
        {"a plain click collapses the span",
         [](TSpyGrid* g) {
             Drag(g, {Ymd(2021, 1, 5), Ymd(2021, 1, 8)});
             Click(g, Ymd(2021, 1, 6));
         },
         Ymd(2021, 1, 6), Ymd(2021, 1, 6), Ymd(2021, 1, 6)},
        {"Shift+arrows by a day and a week, stopping at 7 days",
         [](TSpyGrid* g) {
             Key(g, vcl::VK_RIGHT, Shift, 3);
             Key(g, vcl::VK_DOWN);
         },
         Ymd(2021, 1, 15), Ymd(2021, 1, 21), Ymd(2021, 1, 21)},
        {"Shift+Up goes back a week", [](TSpyGrid* g) { Key(g, vcl::VK_UP); }, Ymd(2021, 1, 9),
         Ymd(2021, 1, 15), Ymd(2021, 1, 9)},
        {"an arrow without Shift collapses the span",
         [](TSpyGrid* g) {
             Key(g, vcl::VK_RIGHT, Shift, 2);
             Key(g, vcl::VK_RIGHT, NoShift);
         },
         Ymd(2021, 1, 18), Ymd(2021, 1, 18), Ymd(2021, 1, 18)},
        {"no limit at 0",
         [](TSpyGrid* g) {
             g->SetMaxSelectDays(0);
             Click(g, Ymd(2021, 1, 1));
             Click(g, Ymd(2021, 1, 31), Shift);
         },
         Ymd(2021, 1, 1), Ymd(2021, 1, 31), Ymd(2021, 1, 31)},
        {"SetSelection anchors at its start",
         [](TSpyGrid* g) { g->SetSelection(Ymd(2021, 1, 20), Ymd(2021, 1, 17)); }, Ymd(2021, 1, 17),
         Ymd(2021, 1, 20), Ymd(2021, 1, 17)},
        {"SetSelection stops its end at MaxSelectDays",
         [](TSpyGrid* g) { g->SetSelection(Ymd(2021, 1, 2), Ymd(2021, 3, 1)); }, Ymd(2021, 1, 2),
         Ymd(2021, 1, 8), Ymd(2021, 1, 8)},
        {"a shorter MaxSelectDays moves the end",
         [](TSpyGrid* g) {
             g->SetSelection(Ymd(2021, 1, 10), Ymd(2021, 1, 16));
             g->SetMaxSelectDays(3);
         },
         Ymd(2021, 1, 10), Ymd(2021, 1, 12), Ymd(2021, 1, 12)},
        {"a date setter collapses the span",
         [](TSpyGrid* g) {
             g->SetSelection(Ymd(2021, 1, 10), Ymd(2021, 1, 16));
             g->SetDay(3);
         },
         Ymd(2021, 1, 3), Ymd(2021, 1, 3), Ymd(2021, 1, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TSpyGrid* g = NewSpanGrid(Ymd(2021, 1, 15));
        c.Do(g);
        EXPECT_EQ(g->SelStart(), c.First);
        EXPECT_EQ(g->SelEnd(), c.Last);
        EXPECT_EQ(g->SelectedDate(), c.Date);
        delete g;
    }
}

// The span at the ends of months, years, the range and the calendar's dates.
TEST_F(CalendarSpanTest, TheSpanAtMonthYearAndRangeEnds) {
    const struct {
        const char* What;
        TDateTime Start;
        std::function<void(TSpyGrid*)> Do;
        TDateTime First, Last;
        int ShownMonth;
    } cases[] = {
        {"across the month's end the shown month follows the moving end", Ymd(2021, 1, 30),
         [](TSpyGrid* g) { Key(g, vcl::VK_RIGHT, Shift, 3); }, Ymd(2021, 1, 30), Ymd(2021, 2, 2),
         2},
        {"across the year's end", Ymd(2021, 12, 30),
         [](TSpyGrid* g) { Key(g, vcl::VK_DOWN, Shift, 2); }, Ymd(2021, 12, 30), Ymd(2022, 1, 5),
         1},
        {"back across the year's start", Ymd(2022, 1, 2),
         [](TSpyGrid* g) { Key(g, vcl::VK_LEFT, Shift, 3); }, Ymd(2021, 12, 30), Ymd(2022, 1, 2),
         12},
        {"stops at 9999-12-31", Ymd(9999, 12, 29),
         [](TSpyGrid* g) { Key(g, vcl::VK_RIGHT, Shift, 5); }, Ymd(9999, 12, 29), Ymd(9999, 12, 31),
         12},
        {"a week past 9999-12-31 stops there", Ymd(9999, 12, 29),
         [](TSpyGrid* g) { Key(g, vcl::VK_DOWN); }, Ymd(9999, 12, 29), Ymd(9999, 12, 31), 12},
        {"stops at 0001-01-01", Ymd(1, 1, 3), [](TSpyGrid* g) { Key(g, vcl::VK_LEFT, Shift, 5); },
         Ymd(1, 1, 1), Ymd(1, 1, 3), 1},
        {"SetSelection past the calendar's dates", Ymd(1, 1, 3),
         [](TSpyGrid* g) { g->SetSelection(Ymd(1, 1, 5), -800000); }, Ymd(1, 1, 1), Ymd(1, 1, 5),
         1},
        {"the range's end stops the moving end", Ymd(2021, 1, 15),
         [](TSpyGrid* g) {
             g->SetMaxDate(Ymd(2021, 1, 17));
             Key(g, vcl::VK_RIGHT, Shift, 4);
         },
         Ymd(2021, 1, 15), Ymd(2021, 1, 17), 1},
        {"a range end inside the span cuts it", Ymd(2021, 1, 15),
         [](TSpyGrid* g) {
             g->SetSelection(Ymd(2021, 1, 10), Ymd(2021, 1, 16));
             g->SetDateRange(Ymd(2021, 1, 12), Ymd(2021, 1, 14));
         },
         Ymd(2021, 1, 12), Ymd(2021, 1, 14), 1},
        {"a range end inside the span, anchor side", Ymd(2021, 1, 15),
         [](TSpyGrid* g) {
             g->SetSelection(Ymd(2021, 1, 16), Ymd(2021, 1, 10));
             g->SetMinDate(Ymd(2021, 1, 13));
         },
         Ymd(2021, 1, 13), Ymd(2021, 1, 16), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TSpyGrid* g = NewSpanGrid(c.Start);
        EXPECT_NO_THROW(c.Do(g));
        EXPECT_EQ(g->SelStart(), c.First);
        EXPECT_EQ(g->SelEnd(), c.Last);
        EXPECT_EQ(g->Month(), c.ShownMonth);
        // The days of the shown month inside the span, and only they, are the span's.
        for (int row = 1; row < g->RowCount(); ++row)
            for (int col = g->FixedCols(); col < g->ColCount(); ++col) {
                const TCalendarCell& cell = g->CellAt(col, row);
                EXPECT_EQ(cell.InSpan, cell.Type == TTypeOfCell::tcDay && c.First <= cell.First &&
                                           cell.First <= c.Last)
                    << col << "," << row;
            }
        delete g;
    }
}

TEST_F(CalendarSpanTest, EachChangeOfTheSpanIsToldOnce) {
    TSpyGrid* g = NewSpanGrid(Ymd(2021, 1, 15));
    Click(g, Ymd(2021, 1, 15));  // the same day: nothing changes
    EXPECT_EQ(SpanChanges.Count, 0);
    Key(g, vcl::VK_RIGHT);
    EXPECT_EQ(SpanChanges.Count, 1);
    EXPECT_EQ(Changes.Count, 1);
    g->SetSelection(Ymd(2021, 1, 10), Ymd(2021, 1, 12));
    EXPECT_EQ(SpanChanges.Count, 2);
    // Only the anchor moves: the date stays, and only the span is told.
    g->SetSelection(Ymd(2021, 1, 11), Ymd(2021, 1, 12));
    EXPECT_EQ(SpanChanges.Count, 3);
    EXPECT_EQ(Changes.Count, 2);
    // A drag tells each day it reaches, and the release nothing more.
    SpanChanges.Count = 0;
    Drag(g, {Ymd(2021, 1, 4), Ymd(2021, 1, 5), Ymd(2021, 1, 6), Ymd(2021, 1, 6)});
    EXPECT_EQ(SpanChanges.Count, 3);
    // At the limit the moving end stops, and nothing is told.
    g->SetSelection(Ymd(2021, 1, 4), Ymd(2021, 1, 10));
    SpanChanges.Count = 0;
    Key(g, vcl::VK_RIGHT);
    EXPECT_EQ(SpanChanges.Count, 0);

    // Without MultiSelect the span is the date, and never told.
    g->SetMultiSelect(false);
    EXPECT_EQ(g->SelStart(), g->SelectedDate());
    EXPECT_EQ(g->SelEnd(), g->SelectedDate());
    g->SetSelection(Ymd(2021, 1, 2), Ymd(2021, 1, 5));
    EXPECT_EQ(g->SelectedDate(), Ymd(2021, 1, 5));
    EXPECT_EQ(g->SelStart(), Ymd(2021, 1, 5));
    EXPECT_EQ(SpanChanges.Count, 0);
}

// A span growing or shrinking by a day repaints the old and the new end only: the one cell
// that leaves or joins the span and the cell that stops or starts being the selected day.
TEST_F(CalendarSpanTest, ADayMoreOrLessRepaintsOnlyTheCellsWhoseLookChanged) {
    for (int columns : {1, 3}) {
        SCOPED_TRACE(columns);
        TSpyGrid* g = NewSpanGrid(Ymd(2021, 1, 15), columns);
        g->SetSelection(Ymd(2021, 1, 15), Ymd(2021, 1, 17));
        vcl::test::Settle();
        auto expectDrawn = [&](TDateTime a, TDateTime b) {
            std::vector<std::pair<int, int>> expected;
            for (TDateTime d : {a, b}) expected.emplace_back(CellOf(g, d).X, CellOf(g, d).Y);
            std::sort(expected.begin(), expected.end());
            std::sort(g->Drawn.begin(), g->Drawn.end());
            EXPECT_EQ(g->Drawn, expected);
        };
        g->Drawn.clear();
        Key(g, vcl::VK_RIGHT);
        vcl::test::Settle();
        expectDrawn(Ymd(2021, 1, 17), Ymd(2021, 1, 18));
        g->Drawn.clear();
        Key(g, vcl::VK_LEFT);
        vcl::test::Settle();
        expectDrawn(Ymd(2021, 1, 17), Ymd(2021, 1, 18));
        delete g;
    }
}

// Three months side by side: one page each, trailing days only before the first and after the
// last, week numbers beside each month, clicks, keys and drags across them.
TEST_F(CalendarSpanTest, ThreeMonthsSideBySide) {
    TSpyGrid* g = NewSpanGrid(Ymd(2026, 12, 15), 3);
    EXPECT_EQ(g->ColCount(), 24);
    EXPECT_EQ(g->RowCount(), 7);
    EXPECT_EQ(g->FixedCols(), 1);
    EXPECT_EQ(g->ShownYear(), 2026);
    EXPECT_EQ(g->ShownMonth(), 12);
    int year, month;
    g->LastShownMonth(year, month);
    EXPECT_EQ(year, 2027);
    EXPECT_EQ(month, 2);

    // Weeks start on Sunday: 29 and 30 November lead December; January's leading days and
    // December's following ones are empty; February's following days show.
    EXPECT_EQ(g->GetCellCaption(1, 1), "29");
    EXPECT_EQ(g->CellAt(1, 1).Type, TTypeOfCell::tcTrailingDay);
    EXPECT_EQ(g->GetCellCaption(9, 1), "");  // 27 December before 1 January
    EXPECT_EQ(g->GetCellCaption(7, 5), "");  // 2 January after 31 December
    EXPECT_EQ(g->CellAt(17, 0).Type, TTypeOfCell::tcHeader);
    EXPECT_EQ(g->GetCellCaption(17, 0), "Sun");
    EXPECT_EQ(g->GetCellCaption(23, 5), "6");  // 6 March after 28 February
    // Each month its week numbers: January's first row holds 27 December to 2 January.
    EXPECT_EQ(g->CellAt(8, 1).Type, TTypeOfCell::tcWeekNumber);
    EXPECT_EQ(g->GetCellCaption(8, 1), "52");
    EXPECT_EQ(g->GetCellCaption(16, 1), "4");

    // A click in another month selects there and leaves the months shown.
    Click(g, Ymd(2027, 2, 10));
    EXPECT_EQ(g->SelectedDate(), Ymd(2027, 2, 10));
    EXPECT_EQ(g->ShownMonth(), 12);
    const vcl::TGridCoord cell = CellOf(g, Ymd(2027, 2, 10));
    EXPECT_EQ(g->Col(), cell.X);
    EXPECT_EQ(g->Row(), cell.Y);

    // A drag across the months' edge.
    Drag(g, {Ymd(2026, 12, 30), Ymd(2026, 12, 31), Ymd(2027, 1, 1), Ymd(2027, 1, 2)});
    EXPECT_EQ(g->SelStart(), Ymd(2026, 12, 30));
    EXPECT_EQ(g->SelEnd(), Ymd(2027, 1, 2));

    // Keys move across the months; leaving the last, the months move by one.
    g->SetKeyboardMode(TKeyboardMode::kmDatePicker);
    Key(g, vcl::VK_NEXT, NoShift, 2);
    EXPECT_EQ(g->SelectedDate(), Ymd(2027, 3, 2));
    EXPECT_EQ(g->ShownMonth(), 1);
    EXPECT_EQ(g->ShownYear(), 2027);
    // Back within the months shown, nothing moves.
    Key(g, vcl::VK_PRIOR, NoShift, 2);
    EXPECT_EQ(g->ShownMonth(), 1);
    // The month step moves the months with the date.
    g->StepMonth(1);
    EXPECT_EQ(g->SelectedDate(), Ymd(2027, 2, 2));
    EXPECT_EQ(g->ShownMonth(), 2);

    // The year view stays one year.
    g->SetCalendarView(TCalendarView::cvYearView);
    EXPECT_EQ(g->ColCount(), 4);
    EXPECT_EQ(g->RowCount(), 4);
    EXPECT_EQ(g->GetCellCaption(0, 1), "Jan.");
    g->SetCalendarView(TCalendarView::cvMonthView);
    EXPECT_EQ(g->ColCount(), 24);
}

TEST_F(CalendarSpanTest, MonthsInRowsAndAtTheCalendarsEnds) {
    TSpyGrid* g = NewSpanGrid(Ymd(9999, 12, 15), 2, 2);
    EXPECT_EQ(g->ColCount(), 16);
    EXPECT_EQ(g->RowCount(), 14);
    // The last month shown is 9999-12.
    EXPECT_EQ(g->ShownYear(), 9999);
    EXPECT_EQ(g->ShownMonth(), 9);
    EXPECT_EQ(g->CellAt(8, 8).Type, TTypeOfCell::tcWeekNumber);
    EXPECT_EQ(g->CellAt(9, 7).Type, TTypeOfCell::tcHeader);
    EXPECT_GE(CellOf(g, Ymd(9999, 12, 15)).Y, 8);
    EXPECT_THROW(g->StepMonth(1), vcl::EConvertError);
    g->SetSelectedDate(Ymd(1, 1, 20));
    EXPECT_EQ(g->ShownYear(), 1);
    EXPECT_EQ(g->ShownMonth(), 1);
    // Out of bounds the layout is left as it is.
    g->SetMonthColumns(5);
    g->SetMonthRows(0);
    EXPECT_EQ(g->MonthColumns(), 2);
    EXPECT_EQ(g->MonthRows(), 2);
}

TEST_F(CalendarSpanTest, EveryDayOfTheSpanIsSelectedToAssistiveTechnology) {
    TSpyGrid* g = NewSpanGrid(Ymd(2026, 12, 30), 3);
    g->SetSelection(Ymd(2026, 12, 30), Ymd(2027, 1, 2));
    for (int d = 0; d < 6; ++d) {
        const TDateTime date = Ymd(2026, 12, 29) + d;
        const vcl::TGridCoord c = CellOf(g, date);
        const bool inSpan = d >= 1 && d <= 4;
        EXPECT_EQ(g->GetAccessibleCell(c.X, c.Y).States.Contains(vcl::TAccessibleState::asSelected),
                  inSpan)
            << d;
    }
    EXPECT_EQ(g->GetAccessibleDescription(), vcl::FormatLongDate(Ymd(2026, 12, 30)) + " \u2013 " +
                                                 vcl::FormatLongDate(Ymd(2027, 1, 2)));
    // A heading of another month reads as one.
    EXPECT_EQ(g->GetAccessibleCell(9, 0).Role, vcl::TAccessibleRole::arColumnHeader);
}

// A span and the months shown are written only away from their defaults, and read back; the
// span's colour only where a program set one.
TEST_F(CalendarSpanTest, FormFilesHoldTheSpanOnlyWithMultiSelect) {
    RegisterCalendarClasses();
    vcl::TForm original(nullptr);
    original.SetName("Form1");
    auto* calendar = new TWyCalendar(&original);
    calendar->SetName("Calendar1");
    calendar->SetParent(&original);
    const std::string plain = vcl::WriteComponent(original);
    for (const char* name : {"MultiSelect", "MaxSelectDays", "SelStart", "SelEnd", "MonthColumns",
                             "MonthRows", "SpanColor"})
        EXPECT_EQ(plain.find(name), std::string::npos) << name;

    calendar->SetViewStyle(TCalendarView::cvMonthView);
    calendar->SetMultiSelect(true);
    calendar->SetMaxSelectDays(10);
    calendar->SetMonthColumns(3);
    calendar->SetSelection(Ymd(2026, 12, 30), Ymd(2027, 1, 4));
    calendar->Colors()->SetSpanColor(vcl::clYellow);
    const std::string text = vcl::WriteComponent(original);
    for (const char* written :
         {"MultiSelect = True", "MaxSelectDays = 10", "SelStart = 46386", "SelEnd = 46391",
          "MonthColumns = 3", "Colors.SpanColor = clYellow"})
        EXPECT_NE(text.find(written), std::string::npos) << written << "\n" << text;
    vcl::TForm copyForm(nullptr);
    vcl::ReadComponent(text, copyForm);
    auto* copy = dynamic_cast<TWyCalendar*>(copyForm.FindComponent("Calendar1"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->SelStart(), Ymd(2026, 12, 30));
    EXPECT_EQ(copy->SelEnd(), Ymd(2027, 1, 4));
    EXPECT_EQ(copy->MonthColumns(), 3);
    EXPECT_EQ(copy->Colors()->SpanColor(), vcl::clYellow);
    EXPECT_EQ(copy->TitleButton()->Caption(), "December 2026 \u2013 February 2027");
    EXPECT_EQ(vcl::WriteComponent(copyForm), text);
}

}  // namespace

namespace {

// With MonthStep at the count of the months shown, the arrows step a page: the months shown
// and the date move together, and the range still refuses a page wholly outside it.
TEST_F(CalendarSpanTest, TheArrowsStepAPage) {
    auto* c = new TWyCalendar(Form);
    c->SetParent(Form);
    c->SetBounds(0, 0, 440, 170);
    c->SetViewStyle(TCalendarView::cvMonthView);
    c->SetMonthColumns(3);
    c->Grid()->SetSelectedDate(Ymd(2026, 11, 30));
    EXPECT_EQ(c->TitleButton()->Caption(), "November 2026 \u2013 January 2027");
    c->SetMonthStep(3);
    c->SetMonthStep(13);  // beyond a year: kept
    EXPECT_EQ(c->MonthStep(), 3);
    c->NavButtonClick(c->NextButton());
    EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2027, 2, 28));
    EXPECT_EQ(c->TitleButton()->Caption(), "February 2027 \u2013 April 2027");
    c->NavButtonClick(c->PrevButton());
    EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2026, 11, 28));
    EXPECT_EQ(c->TitleButton()->Caption(), "November 2026 \u2013 January 2027");
    c->SetMaxDate(Ymd(2027, 1, 31));
    c->NavButtonClick(c->NextButton());
    EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2026, 11, 28));
}

}  // namespace

// A row whose days all lie after a month that is not the last shows nothing: no week number,
// no week name, and no note that it lies beyond the dates. Beside the last month, whose
// following days show, the same row shows its week.
TEST_F(CalendarSpanTest, ARowWithoutAShownDayShowsNoWeek) {
    TSpyGrid* g = NewSpanGrid(Ymd(2026, 12, 15), 3);
    // December's sixth row: 3 to 9 January, all hidden; its rule's week is 53.
    for (int col = 1; col < 8; ++col) EXPECT_EQ(g->GetCellCaption(col, 6), "") << col;
    const TCalendarCell& week = g->CellAt(0, 6);
    EXPECT_EQ(week.Type, TTypeOfCell::tcWeekNumber);
    EXPECT_EQ(week.Week, 53);
    EXPECT_EQ(week.Caption, "");
    const vcl::TAccessibleCell hidden = g->GetAccessibleCell(0, 6);
    EXPECT_EQ(hidden.Name, "");
    EXPECT_EQ(hidden.Description, "");
    // The fifth row shows 27 to 31 December: its week stays.
    EXPECT_EQ(g->GetCellCaption(0, 5), "52");
    EXPECT_EQ(g->GetAccessibleCell(0, 5).Name, "week 52");
    // February's sixth row shows 7 to 13 March.
    EXPECT_EQ(g->GetCellCaption(16, 6), "9");
    EXPECT_EQ(g->GetAccessibleCell(16, 6).Name, "week 9");
    delete g;
}
