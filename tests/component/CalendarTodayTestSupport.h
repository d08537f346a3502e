// SPDX-License-Identifier: MIT
// Calendars on 20 June 2001 that record the cells they paint, and a clock the test turns.
#pragma once

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Timer.h"

#include "CalendarTestSupport.h"

namespace todaytest {

using namespace wy;
using namespace wy::test;

using Cells = std::vector<std::pair<int, int>>;

class CalendarTodayTestFixture : public CalendarFixture {
protected:
    // A calendar on 20 June 2001 in a view, right of the last one made, with every cell it
    // paints recorded. June 2001 starts on a Friday: with week numbers and Sunday first,
    // day d lies in column (d + 4) mod 7 + 1 of row (d + 4) div 7 + 1.
    TWyCalendar* NewCalendar(TCalendarView view = TCalendarView::cvMonthView) {
        Form->SetWidth(std::max(Form->Width(), 160 * (Made + 1)));
        auto* c = new TWyCalendar(Form);
        c->SetLeft(160 * Made++);
        c->SetParent(Form);
        c->SetViewStyle(view);
        c->Grid()->SetSelectedDate(Ymd(2001, 6, 20));
        auto paint = c->Grid()->OnDrawCalendarCell;
        c->Grid()->OnDrawCalendarCell = [this, paint](vcl::TObject* sender, const String& text,
                                                      int col, int row, vcl::TRect rect,
                                                      vcl::TGridDrawState state, TTypeOfCell type) {
            Drawn.emplace_back(col, row);
            paint(sender, text, col, row, rect, state, type);
        };
        vcl::test::Settle();
        Drawn.clear();
        return c;
    }
    // The clock reaches a new day and the shared timer fires.
    void ClockReaches(vcl::TDateTime date) {
        Today = date;
        vcl::Application()->DateChangeNotifier().Timer()->Tick();
        vcl::test::Settle();
    }
    Cells SortedDrawn() {
        std::sort(Drawn.begin(), Drawn.end());
        return Drawn;
    }

    Cells Drawn;
    int Made = 0;
};

}  // namespace todaytest
