// SPDX-License-Identifier: MIT
// A calendar grid that counts what reaches its hooks, on a shown form.
#pragma once

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

#include "wyntra/vcl/classes/FormReader.h"

#include "CalendarTestSupport.h"

namespace gridtest {

using namespace wy;
using namespace wy::test;
using vcl::TDateTime;

// Sees every call of the grid's virtual operations.
class TSpyGrid : public TCalendarGrid {
    // The macro pairs with the StaticClass defined below. Passing that class to the base
    // constructor makes TSpyGrid the runtime class, and the owner check names that class in its
    // message.
    VCL_CLASS(TSpyGrid, TCalendarGrid)
public:
    explicit TSpyGrid(vcl::TComponent* owner) : TCalendarGrid(owner, StaticClass()) {}
    // Mutable because the overrides that count these calls are const.
    mutable int ShownMonthCalls = 0;
    mutable int MonthCalls = 0;
    int RefreshCalls = 0;
    int Changes = 0;
    // The column and row of each DrawCell call, in call order, so a test can tell exactly which
    // cells were painted.
    std::vector<std::pair<int, int>> Drawn;

    int DaysInShownMonth() const override {
        ++ShownMonthCalls;
        return TCalendarGrid::DaysInShownMonth();
    }
    int DaysInMonth(int y, int m) const override {
        ++MonthCalls;
        return TCalendarGrid::DaysInMonth(y, m);
    }
    void RefreshView() override {
        ++RefreshCalls;
        TCalendarGrid::RefreshView();
    }

protected:
    // The override calls the base after counting so that OnChange still fires.
    void DoChange() override {
        ++Changes;
        TCalendarGrid::DoChange();
    }
    void DrawCell(int col, int row, vcl::TRect rect, vcl::TGridDrawState state) override {
        Drawn.emplace_back(col, row);
        TCalendarGrid::DrawCell(col, row, rect, state);
    }
};

inline const vcl::TClassInfo& TSpyGrid::StaticClass() {
    // A function-local static, so the class info is built once on the first call.
    static const vcl::TClassInfo info = vcl::TClassBuilder<TSpyGrid>("TSpyGrid").Build();
    return info;
}

class CalendarGridTestFixture : public CalendarFixture {
protected:
    // The default size of 142 by 139 is the one the metric tests trace. Both handlers are attached
    // before Settle, so the events of the first layout already reach the counters.
    TSpyGrid* NewGrid(int width = 142, int height = 139) {
        auto* g = new TSpyGrid(Form);
        g->SetParent(Form);
        g->SetBounds(0, 0, width, height);
        g->OnChange = Changes.Handler();
        g->OnViewChange = ViewChanges.Handler();
        vcl::test::Settle();
        return g;
    }
    // The view is set before the date so the date is placed in the month layout. Resetting the
    // counters last means a test counts only its own actions.
    TSpyGrid* NewMonthGrid(TDateTime date) {
        TSpyGrid* g = NewGrid();
        g->SetCalendarView(TCalendarView::cvMonthView);
        g->SetSelectedDate(date);
        vcl::test::Settle();
        Changes.Count = ViewChanges.Count = 0;
        return g;
    }

    // Changes for tables of cases, by property or by real input.
    using Action = std::function<void(TSpyGrid*)>;
    // Each action copies its arguments, so a table of cases can keep the action after the argument
    // has gone out of scope.
    static Action SetDayTo(int v) {
        return [=](TSpyGrid* g) { g->SetDay(v); };
    }
    static Action SetMonthTo(int v) {
        return [=](TSpyGrid* g) { g->SetMonth(v); };
    }
    static Action SetYearTo(int v) {
        return [=](TSpyGrid* g) { g->SetYear(v); };
    }
    static Action SelectDate(int y, int m, int d) {
        return [=](TSpyGrid* g) { g->SetSelectedDate(Ymd(y, m, d)); };
    }
    static Action StepMonthBy(int step) {
        return [=](TSpyGrid* g) { g->StepMonth(step); };
    }
    // A grid in a view on a date, painted and settled.
    TSpyGrid* NewGridOn(TCalendarView view, int y, int m, int d) {
        TSpyGrid* g = NewGrid();
        g->SetCalendarView(view);
        g->SetSelectedDate(Ymd(y, m, d));
        vcl::test::Settle();
        return g;
    }

    // Both counters are read and reset by the tests and the helpers above.
    EventCounter Changes, ViewChanges;
};

}  // namespace gridtest
