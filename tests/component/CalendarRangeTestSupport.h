// SPDX-License-Identifier: MIT
// A calendar with a range of allowed dates on a shown form.
#pragma once

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"

#include "CalendarTestSupport.h"

namespace rangetest {

using namespace wy;
using namespace wy::test;
using vcl::TDateTime;

constexpr const char* EncodeFailure = "Ungültiges Argument für Datumskodierung";

class CalendarRangeTestFixture : public CalendarFixture {
protected:
    TWyCalendar* NewCalendar(TCalendarView view, TDateTime date, TDateTime min, TDateTime max) {
        auto* c = new TWyCalendar(Form);
        c->SetParent(Form);
        c->SetViewStyle(view);
        c->Grid()->SetSelectedDate(date);
        c->SetMinDate(min);
        c->SetMaxDate(max);
        c->OnChange = Changes.Handler();
        vcl::test::Settle();
        return c;
    }
    // The cell that shows a date in the month view (a day of the shown month or a trailing one).
    static vcl::TGridCoord CellOf(TCalendarGrid* g, TDateTime date) {
        for (int row = 1; row < g->RowCount(); ++row)
            for (int col = 0; col < g->ColCount(); ++col) {
                const TTypeOfCell type = g->GetCellType(col, row);
                if ((type == TTypeOfCell::tcDay || type == TTypeOfCell::tcTrailingDay) &&
                    g->CellToDate(col, row) == date)
                    return {col, row};
            }
        ADD_FAILURE() << "no cell shows serial " << date;
        return {0, 0};
    }

    EventCounter Changes;
};

}  // namespace rangetest
