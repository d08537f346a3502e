// SPDX-License-Identifier: MIT
// The allowed range of the selected date (MinDate, MaxDate): setters, steps, keys, clicks and
// held arrows stop at it; the arrows show disabled; days outside paint as trailing days; the
// bounds stream.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"

#include "CalendarRangeTestSupport.h"
#include "CalendarTestSupport.h"

using namespace wy;
using namespace wy::test;
using vcl::TDateTime;
using namespace rangetest;

namespace {

using CalendarRangeTest = CalendarRangeTestFixture;

}  // namespace

// ---- Setters and steps ---------------------------------------------------------------------

// Each row starts from a date inside 10 March .. 20 May 2021 (or the row's own range); a step
// the range refuses changes nothing, fires nothing and raises nothing, while the encoder's own
// ends still raise.
TEST_F(CalendarRangeTest, SettersAndStepsStopAtTheRange) {
    using Act = std::function<void(TWyCalendar*)>;
    // Each case gives a view, a start date, a range and an action, then the date and OnChange
    // count expected afterwards. Raises expects EConvertError with EncodeFailure instead.
    struct Case {
        const char* Name;
        TCalendarView View;
        TDateTime From, Min, Max;
        Act Do;
        TDateTime Expected;
        int ExpectedChanges;
        bool Raises = false;
    };
    const TDateTime min = Ymd(2021, 3, 10), max = Ymd(2021, 5, 20);
    const auto month = TCalendarView::cvMonthView, year = TCalendarView::cvYearView;
    // Worked rows: a month step from 25 April would reach 25 May, past 20 May, so it stops at 20
    // May. Back from 5 April lands before 10 March, so it stops at 10 March. June lies wholly
    // after 20 May, so that step does nothing. 15 August 2022 lies past 1 March 2022, so the date
    // stops there.
    const Case cases[] = {
        {"whole date below", month, Ymd(2021, 4, 15), min, max,
         [](TWyCalendar* c) { c->Grid()->SetSelectedDate(Ymd(2021, 3, 9)); }, Ymd(2021, 4, 15), 0},
        {"whole date inside", month, Ymd(2021, 4, 15), min, max,
         [](TWyCalendar* c) { c->Grid()->SetSelectedDate(Ymd(2021, 3, 10)); }, Ymd(2021, 3, 10), 1},
        {"day below", month, Ymd(2021, 3, 15), min, max, [](TWyCalendar* c) { c->SetDay(9); },
         Ymd(2021, 3, 15), 0},
        {"month above", month, Ymd(2021, 4, 15), min, max, [](TWyCalendar* c) { c->SetMonth(6); },
         Ymd(2021, 4, 15), 0},
        {"year above", month, Ymd(2021, 4, 15), min, max, [](TWyCalendar* c) { c->SetYear(2022); },
         Ymd(2021, 4, 15), 0},
        {"a month the encoder refuses still raises", month, Ymd(2021, 3, 31), min, max,
         [](TWyCalendar* c) { c->SetMonth(2); }, Ymd(2021, 3, 31), 0, true},
        {"month step into a month partly inside", month, Ymd(2021, 4, 25), min, max,
         [](TWyCalendar* c) { c->StepForwardMonth(); }, Ymd(2021, 5, 20), 1},
        {"month step back, partly inside", month, Ymd(2021, 4, 5), min, max,
         [](TWyCalendar* c) { c->StepBackMonth(); }, Ymd(2021, 3, 10), 1},
        {"month step into a month wholly outside", month, Ymd(2021, 5, 15), min, max,
         [](TWyCalendar* c) { c->StepForwardMonth(); }, Ymd(2021, 5, 15), 0},
        {"month step before 0001 still raises", month, Ymd(1, 1, 15), Ymd(1, 1, 1), Ymd(1, 3, 31),
         [](TWyCalendar* c) { c->StepBackMonth(); }, Ymd(1, 1, 15), 0, true},
        {"year step into a year wholly outside", year, Ymd(2021, 4, 15), min, max,
         [](TWyCalendar* c) { c->StepForwardYear(); }, Ymd(2021, 4, 15), 0},
        {"year step into a year partly inside", year, Ymd(2021, 8, 15), Ymd(2020, 6, 1),
         Ymd(2022, 3, 1), [](TWyCalendar* c) { c->StepForwardYear(); }, Ymd(2022, 3, 1), 1},
        // From 29 February the step goes straight to the nearest allowed day: the 28th of the
        // same year that the step would pass first lies outside the range.
        {"year step from a leap day at the lower end", year, Ymd(2024, 2, 29), Ymd(2024, 2, 29),
         Ymd(2026, 1, 1), [](TWyCalendar* c) { c->StepForwardYear(); }, Ymd(2025, 2, 28), 1},
        {"year step from a leap day inside", year, Ymd(2024, 2, 29), Ymd(2020, 1, 1),
         Ymd(2026, 1, 1), [](TWyCalendar* c) { c->StepForwardYear(); }, Ymd(2025, 2, 28), 2},
    };
    // Each case builds its own calendar and resets Changes after building it, because setting the
    // date and range may already fire OnChange.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TWyCalendar* c = NewCalendar(k.View, k.From, k.Min, k.Max);
        ASSERT_EQ(c->Grid()->SelectedDate(), k.From);
        Changes.Count = 0;
        if (k.Raises) {
            try {
                k.Do(c);
                ADD_FAILURE() << "no error";
            } catch (const vcl::EConvertError& e) {
                EXPECT_STREQ(e.what(), EncodeFailure);
            }
        } else {
            EXPECT_NO_THROW(k.Do(c));
        }
        EXPECT_EQ(c->Grid()->SelectedDate(), k.Expected);
        EXPECT_EQ(Changes.Count, k.ExpectedChanges);
        delete c;
    }
}

TEST_F(CalendarRangeTest, ARangeThatExcludesTheDateMovesItOnceAndCrossingBoundsAreIgnored) {
    TWyCalendar* c = NewCalendar(TCalendarView::cvMonthView, Ymd(2021, 4, 15),
                                 TCalendarGrid::FirstDay, TCalendarGrid::LastDay);
    c->SetMinDate(Ymd(2021, 5, 2) + 0.75);  // a time of day counts as its day
    EXPECT_EQ(c->MinDate(), Ymd(2021, 5, 2));
    // The new minimum lies after 15 April, so the date moves up to it once. The month-view title
    // follows to May.
    EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2021, 5, 2));
    EXPECT_EQ(Changes.Count, 1);
    EXPECT_EQ(c->TitleButton()->Caption(), "May 2021");

    c->SetMaxDate(Ymd(2021, 5, 30));  // the date stays inside: no change
    EXPECT_EQ(Changes.Count, 1);
    // 10 May still holds 2 May, so the date stays. Raising MinDate to 6 May then moves the date,
    // which is the second change.
    c->SetMaxDate(Ymd(2021, 5, 10));
    EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2021, 5, 2));
    c->SetMinDate(Ymd(2021, 5, 6));
    EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2021, 5, 6));
    EXPECT_EQ(Changes.Count, 2);

    // Bounds that would cross the other one, or leave the encoder's days, are ignored.
    for (TDateTime bad :
         {Ymd(2021, 5, 11), TCalendarGrid::LastDay + 1, std::numeric_limits<double>::quiet_NaN()})
        c->SetMinDate(bad);
    // 5 May lies below MinDate 6 May, FirstDay - 1 lies before the encoder's first day, and
    // infinity is no day. The MinDate values above fail in the same ways against MaxDate 10 May.
    for (TDateTime bad :
         {Ymd(2021, 5, 5), TCalendarGrid::FirstDay - 1, std::numeric_limits<double>::infinity()})
        c->SetMaxDate(bad);
    // All six rejected values left both bounds and the change count as they were.
    EXPECT_EQ(c->MinDate(), Ymd(2021, 5, 6));
    EXPECT_EQ(c->MaxDate(), Ymd(2021, 5, 10));
    EXPECT_EQ(Changes.Count, 2);
    // Both at once may jump past the old range.
    c->SetDateRange(Ymd(2030, 1, 1), Ymd(2030, 1, 31));
    // Set singly, a bound in 2030 would cross the 6 May to 10 May range and be ignored. The pair
    // applies together and moves the date to the new minimum.
    EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2030, 1, 1));
    EXPECT_EQ(Changes.Count, 3);
    EXPECT_TRUE(vcl::test::RecordedExceptions().empty());
}

// ---- Form files ----------------------------------------------------------------------------

TEST_F(CalendarRangeTest, TheBoundsStreamAndAreLeftOutAtTheirDefaults) {
    RegisterCalendarClasses();
    vcl::TForm original(nullptr);
    original.SetName("Form1");
    auto* calendar = new TWyCalendar(&original);
    calendar->SetName("Calendar1");
    calendar->SetParent(&original);
    // The grid is owned by a plain component and has no parent, so it streams as its own top
    // object, indented two spaces. The calendar's lines sit inside Form1's object and are indented
    // four.
    vcl::TComponent holder(nullptr);
    TCalendarGrid grid(&holder);
    grid.SetName("Grid1");
    // At their defaults neither bound is written, so no text contains "Date".
    EXPECT_EQ(vcl::WriteComponent(original).find("Date"), std::string::npos);
    EXPECT_EQ(vcl::WriteComponent(grid).find("Date"), std::string::npos);

    calendar->SetMaxDate(Ymd(2030, 12, 31));
    std::string text = vcl::WriteComponent(original);
    EXPECT_EQ(text.find("MinDate"), std::string::npos);
    // The bound is written as the date's day number with eighteen decimals.
    EXPECT_NE(text.find("    MaxDate = 47848.000000000000000000\n"), std::string::npos) << text;
    calendar->SetMinDate(Ymd(1, 1, 2));
    // 1 December 1899 and 1 January 1900 lie 31 days apart, which matches -29 and 2 in the grid's
    // text.
    grid.SetDateRange(Ymd(1899, 12, 1), Ymd(1900, 1, 1));
    text = vcl::WriteComponent(original);
    EXPECT_NE(text.find("    MinDate = -693592.000000000000000000\n"
                        "    MaxDate = 47848.000000000000000000\n"),
              std::string::npos)
        << text;
    const std::string gridText = vcl::WriteComponent(grid);
    EXPECT_NE(gridText.find("  MinDate = -29.000000000000000000\n"
                            "  MaxDate = 2.000000000000000000\n"),
              std::string::npos)
        << gridText;

    vcl::TForm copyForm(nullptr);
    // Reading the text back restores both bounds, and writing the copy yields the same text again.
    vcl::ReadComponent(text, copyForm);
    auto* copy = dynamic_cast<TWyCalendar*>(copyForm.FindComponent("Calendar1"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->MinDate(), Ymd(1, 1, 2));
    EXPECT_EQ(copy->MaxDate(), Ymd(2030, 12, 31));
    EXPECT_EQ(vcl::WriteComponent(copyForm), text);
    auto* gridCopy = dynamic_cast<TCalendarGrid*>(vcl::ReadNewComponent(gridText, Form));
    ASSERT_NE(gridCopy, nullptr);
    EXPECT_EQ(gridCopy->MinDate(), Ymd(1899, 12, 1));
    EXPECT_EQ(gridCopy->MaxDate(), Ymd(1900, 1, 1));
}

// The bounds apply when the form is read to its end, so that a file's pair applies in any
// order over any range the calendar held; a crossing pair keeps MinDate and drops MaxDate.
TEST_F(CalendarRangeTest, ABoundsPairReadFromAFormAppliesWhateverTheRangeHeldBefore) {
    RegisterCalendarClasses();
    struct Case {
        const char* Name;
        const char* Lines;
        TDateTime Min, Max;
    };
    // 47119 alone lies above the old MaxDate of 31 December 2000 and would cross it, so the range
    // stays at 2000. In the crossing case, 36800 is 1 October 2000, inside the old range.
    const Case cases[] = {
        {"above the old range", "  MinDate = 47119\n  MaxDate = 47483\n", Ymd(2029, 1, 1),
         Ymd(2029, 12, 31)},
        {"the other order", "  MaxDate = 47483\n  MinDate = 47119\n", Ymd(2029, 1, 1),
         Ymd(2029, 12, 31)},
        {"only MinDate, above the old MaxDate", "  MinDate = 47119\n", Ymd(2000, 1, 1),
         Ymd(2000, 12, 31)},
        {"crossing", "  MinDate = 36800\n  MaxDate = 36600\n", Ymd(2000, 10, 1), Ymd(2000, 12, 31)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TWyCalendar calendar(Form);
        calendar.SetName("Calendar1");
        calendar.SetParent(Form);
        // Every case starts from the whole of 2000 as the range.
        calendar.SetDateRange(Ymd(2000, 1, 1), Ymd(2000, 12, 31));
        vcl::ReadComponent(std::string("object Calendar1: TWyCalendar\n") + k.Lines + "end\n",
                           calendar);
        EXPECT_EQ(calendar.MinDate(), k.Min);
        EXPECT_EQ(calendar.MaxDate(), k.Max);
        // Reading must leave the selected date inside whatever range the file produced.
        EXPECT_TRUE(calendar.Grid()->DateInRange(calendar.Grid()->SelectedDate()));
        // A new calendar shows the year view, where the next arrow steps a year. In the first two
        // cases MaxDate is exactly 31 December 2029, not after it, so the arrow is disabled.
        EXPECT_EQ(calendar.NextButton()->Enabled(),
                  calendar.MaxDate() > Ymd(calendar.Year(), 12, 31));
    }
}
