// SPDX-License-Identifier: MIT
// Calendar grids in the month view on a shown form, and their week rows as text.
#pragma once

#include <string>

#include "CalendarTestSupport.h"

namespace datestest {

using namespace wy;
using namespace wy::test;
using vcl::TDateTime;

class CalendarCellMap : public CalendarFixture {
protected:
    TCalendarGrid* NewGrid(TDateTime date, TDayOfWeek start, bool weekNumbers,
                           bool trailing = true) {
        auto* g = new TCalendarGrid(Form);
        g->SetParent(Form);
        g->SetBounds(0, 0, 142, 139);
        TCalendarOptions o = g->CalOptions();
        if (!weekNumbers) o.Exclude(TCalOption::coShowWeekNumbers);
        if (!trailing) o.Exclude(TCalOption::coShowTrailingDays);
        g->SetCalOptions(o);
        g->SetStartOfWeek(start);
        g->SetCalendarView(TCalendarView::cvMonthView);
        g->SetSelectedDate(date);
        return g;
    }
    // A week row as captions, trailing days in brackets.
    static std::string RowText(TCalendarGrid* g, int row) {
        std::string s;
        const int first = g->CalOptions().Contains(TCalOption::coShowWeekNumbers) ? 1 : 0;
        for (int col = first; col < first + 7; ++col) {
            if (!s.empty()) s += ' ';
            const std::string caption = g->GetCellCaption(col, row);
            s += g->IsTrailingCell(col, row) ? "[" + caption + "]" : caption;
        }
        return s;
    }
};

}  // namespace datestest
