// SPDX-License-Identifier: MIT
// The page a calendar shows apart from its selected date (ShowPage), the whole-date setter, and
// the events that tell of both.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "CalendarTestSupport.h"

using namespace wy;
using namespace wy::test;

namespace {

// Each test starts from a month-view calendar with 31 January 2026 selected. Log records page and
// change events in the order they fire, and a page event carries the grid's shown year and month.
class CalendarPageTest : public CalendarFixture {
protected:
    void SetUp() override {
        CalendarFixture::SetUp();
        Calendar = new TWyCalendar(Form);
        Calendar->SetParent(Form);
        Calendar->SetViewStyle(TCalendarView::cvMonthView);
        Calendar->SetDate(Ymd(2026, 1, 31));
        Grid = Calendar->Grid();
        // The handlers are set only after SetDate, so the setup's own events never reach Log.
        Calendar->OnChange = [this](vcl::TObject*) { Log.push_back("change"); };
        Calendar->OnPageChange = [this](vcl::TObject*) {
            Log.push_back("page " + std::to_string(Grid->ShownYear()) + "-" +
                          std::to_string(Grid->ShownMonth()));
        };
    }

    std::string Title() const { return Calendar->TitleButton()->Caption(); }

    TWyCalendar* Calendar = nullptr;
    TCalendarGrid* Grid = nullptr;
    std::vector<std::string> Log;
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(CalendarPageTest, ShowPageMovesThePageAndTheCurrentDayButNotTheSelection) {
    Grid->ShowPage(2026, 2);
    EXPECT_EQ(Grid->SelectedDate(), Ymd(2026, 1, 31));
    // The selected day 31 does not exist in February, so the current day lands on 28.
    EXPECT_EQ(Grid->CurrentDate(), Ymd(2026, 2, 28)) << "the day kept where the month has it";
    EXPECT_FALSE(Grid->ShowsSelectedDate());
    EXPECT_EQ(Title(), "February 2026");
    EXPECT_EQ(Log, Strings{"page 2026-2"});
    // No cell of another month shows the selection; the current cell stands on the day.
    for (int row = 1; row < Grid->RowCount(); ++row)
        for (int col = 0; col < Grid->ColCount(); ++col)
            EXPECT_FALSE(Grid->Cells().At(col, row).Selected) << col << "," << row;
    // The current cell's date is the clamped day, not the selection.
    EXPECT_EQ(Grid->Cells().At(Grid->Col(), Grid->Row()).First, Ymd(2026, 2, 28));
    // Months run on across the year's ends.
    Grid->ShowPage(2026, 14);
    // Month 14 of 2026 runs on to February 2027, and the day stays at 28.
    EXPECT_EQ(Grid->CurrentDate(), Ymd(2027, 2, 28));
    Grid->ShowPage(2027, -1);
    // Month -1 of 2027 goes back to November 2026. The result is 28 and not 30, so the day comes
    // from the current date rather than the selected 31.
    EXPECT_EQ(Grid->CurrentDate(), Ymd(2026, 11, 28));
}

TEST_F(CalendarPageTest, ThePageStaysInsideTheCalendarsDaysAndTheRange) {
    Grid->ShowPage(10000, 1);
    // A year past the last one lands on the calendar's final day instead of failing.
    EXPECT_EQ(Grid->CurrentDate(), Ymd(9999, 12, 31));
    Grid->ShowPage(-5, 3);
    EXPECT_EQ(Grid->CurrentDate(), Ymd(1, 1, 31));
    Calendar->SetDateRange(Ymd(2026, 1, 10), Ymd(2026, 3, 20));
    EXPECT_EQ(Grid->SelectedDate(), Ymd(2026, 1, 31)) << "inside the range, it stays";
    Grid->ShowPage(2026, 6);
    // June lies past the range's end, 20 March, so the page stops on that end.
    EXPECT_EQ(Grid->CurrentDate(), Ymd(2026, 3, 20));
    Grid->ShowPage(2025, 12);
    // December 2025 lies before the range's start, so the page lands on 10 January.
    EXPECT_EQ(Grid->CurrentDate(), Ymd(2026, 1, 10));
    // None of the out-of-range pages raised an exception.
    EXPECT_TRUE(vcl::test::RecordedExceptions().empty());
}

TEST_F(CalendarPageTest, ANewDateBringsThePageBackAndTellsOfThePageFirst) {
    Grid->ShowPage(2026, 5);
    Log.clear();
    Calendar->SetDate(Ymd(2026, 1, 30));
    // The page event fires before the change event, so a page handler already sees the new month.
    EXPECT_EQ(Log, (Strings{"page 2026-1", "change"}));
    EXPECT_TRUE(Grid->ShowsSelectedDate());
    // The date selected again brings the page back without a change.
    Grid->ShowPage(2026, 3);
    Log.clear();
    Calendar->SetDate(Ymd(2026, 1, 30));
    // The date is already selected, so only the page moves back and no change event fires.
    EXPECT_EQ(Log, Strings{"page 2026-1"});
    EXPECT_EQ(Grid->CurrentDate(), Ymd(2026, 1, 30));
}

TEST_F(CalendarPageTest, AClickOnADayOfTheShownPageSelectsThatDay) {
    Grid->ShowPage(2026, 3);
    Log.clear();
    std::vector<vcl::TDateTime> clicked;
    Grid->OnDayClick = [&](vcl::TObject*, vcl::TDateTime date) { clicked.push_back(date); };
    const std::optional<vcl::TGridCoord> cell = Grid->Cells().CellOfDay(Ymd(2026, 3, 12));
    ASSERT_TRUE(cell);
    const vcl::TRect r = Grid->CellRect(cell->X, cell->Y);
    // The point is 2 pixels inside the cell's top-left corner, so it falls within the cell and not
    // on its edge.
    Grid->HandleMouseDown(vcl::TMouseButton::mbLeft, {}, r.Left + 2, r.Top + 2, false);
    Grid->HandleMouseUp(vcl::TMouseButton::mbLeft, {}, r.Left + 2, r.Top + 2);
    EXPECT_EQ(Grid->SelectedDate(), Ymd(2026, 3, 12));
    // The day is on the shown page, so no page event fires, only the change.
    EXPECT_EQ(Log, Strings{"change"});
    EXPECT_EQ(clicked, std::vector<vcl::TDateTime>{Ymd(2026, 3, 12)});
}

TEST_F(CalendarPageTest, SetDateTakesAWholeDateWhereThePartSettersRefuse) {
    Calendar->SetDate(Ymd(2026, 3, 31));
    Log.clear();
    // Month by month, 31 March cannot become 30 June; the whole date can, in one change.
    Calendar->SetDate(Ymd(2026, 6, 30));
    EXPECT_EQ(Calendar->Date(), Ymd(2026, 6, 30));
    EXPECT_EQ(Log, (Strings{"page 2026-6", "change"}));
    // A time of day is dropped; outside the range, the date lands on its end.
    Calendar->SetDateRange(Ymd(2026, 1, 1), Ymd(2026, 12, 31));
    // Adding 0.75 gives a time of day, which is dropped. 5 May 2027 lies past the range, so the
    // date lands on 31 December 2026.
    Calendar->SetDate(Ymd(2027, 5, 5) + 0.75);
    EXPECT_EQ(Calendar->Date(), Ymd(2026, 12, 31));
    // A value far below any date lands on the range's start.
    Calendar->SetDate(-1e300);
    EXPECT_EQ(Calendar->Date(), Ymd(2026, 1, 1));
    Calendar->SetDate(std::numeric_limits<double>::quiet_NaN());
    Calendar->SetDate(std::numeric_limits<double>::infinity());
    // After NaN and infinity the date is the range's end, and neither value raised an exception.
    EXPECT_EQ(Calendar->Date(), Ymd(2026, 12, 31));
    EXPECT_TRUE(vcl::test::RecordedExceptions().empty());
}
