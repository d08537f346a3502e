// SPDX-License-Identifier: MIT
// A calendar whose dates the test marks, on a shown form.
#pragma once

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>

#include "wyntra/vcl/classes/FormWriter.h"

#include "CalendarTestSupport.h"

namespace markstest {

using namespace wy;
using namespace wy::test;

constexpr vcl::TColor MarkBack = 0x2080E0, MarkText = vcl::clYellow;

class CalendarMarksTestFixture : public CalendarFixture {
protected:
    // A panel in the month view of June 2001 with 20 June selected (today is 15 June); weeks
    // start on Sunday and the week numbers show, so 12 June sits at (3, 3), today at (6, 3)
    // and 20 June at (4, 4). The panel asks Marks and records what it was asked.
    TWyCalendar* NewCalendar() {
        auto* c = new TWyCalendar(Form);
        c->SetParent(Form);
        c->SetViewStyle(TCalendarView::cvMonthView);
        c->SetDay(20);
        c->OnGetDateMark = [this, c](vcl::TObject* sender, TDateTime date, TDateMark& mark) {
            EXPECT_EQ(sender, c);
            ++Asked[date];
            if (auto it = Marks.find(date); it != Marks.end()) mark = it->second;
        };
        vcl::test::Settle();
        return c;
    }
    // A pixel of the marker: centred, just inside the cell's frame and inner frame.
    static vcl::TPoint MarkerPoint(TWyCalendar* c, int col, int row) {
        const vcl::TRect r = c->Grid()->CellRect(col, row);
        return {(r.Left + r.Right) / 2, r.Bottom - 3};
    }
    int AskedTotal() const {
        int n = 0;
        for (const auto& [date, count] : Asked) n += count;
        return n;
    }

    std::map<TDateTime, TDateMark> Marks;
    std::map<TDateTime, int> Asked;
};

}  // namespace markstest
