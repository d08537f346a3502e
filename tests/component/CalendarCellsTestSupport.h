// SPDX-License-Identifier: MIT
// Calendar grids whose cell model the tests read, on a shown form.
#pragma once

#include "CalendarTestSupport.h"

namespace cellstest {

using namespace wy;
using namespace wy::test;
using vcl::TDateTime;

class CalendarCellsTest : public CalendarFixture {
protected:
    // Weeks start on Sunday; week numbers and trailing days show.
    TCalendarGrid* NewGrid(TDateTime date) {
        auto* g = new TCalendarGrid(Form);
        g->SetParent(Form);
        g->SetBounds(0, 0, 142, 139);
        g->SetCalendarView(TCalendarView::cvMonthView);
        g->SetSelectedDate(date);
        return g;
    }
};

}  // namespace cellstest
