// SPDX-License-Identifier: MIT
// A grid base that records what it draws and what reaches its hooks, on a shown form.
#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "wyntra/vcl/controls/CustomGrid.h"
#include "wyntra/vcl/controls/Form.h"

#include "support/TestSupport.h"

namespace customgridtest {

using namespace vcl;
using vcl::test::Settle;

using TCell = std::pair<int, int>;  // (column, row)

struct TDrawn {
    int Col;
    int Row;
    TRect Rect;
    TGridDrawState State;
    TColor BrushAtEntry;
};

// A grid that records its veto questions, drawn cells and click hooks.
class TProbeGrid : public TCustomGrid {
    VCL_CLASS(TProbeGrid, TCustomGrid)
public:
    explicit TProbeGrid(TComponent* owner) : TCustomGrid(owner) {}

    std::vector<std::string> Log;
    std::set<TCell> Refused;
    bool RefuseAll = false;
    std::vector<TDrawn> Drawn;
    // Brush colour that DrawCell leaves on the canvas after filling its cell; none: untouched.
    std::function<TColor(int col, int row)> CellBrush;

    using TCustomGrid::IsActiveControl;
    using TCustomGrid::Selecting;
    using TCustomGrid::SelectionTimer;

    std::vector<TCell> DrawnCells() const {
        std::vector<TCell> cells;
        for (const TDrawn& d : Drawn) cells.emplace_back(d.Col, d.Row);
        return cells;
    }
    const TDrawn* DrawnAt(int col, int row) const {
        for (const TDrawn& d : Drawn)
            if (d.Col == col && d.Row == row) return &d;
        return nullptr;
    }

protected:
    bool SelectCell(int col, int row) override {
        Log.push_back("select " + std::to_string(col) + "," + std::to_string(row));
        return !RefuseAll && !Refused.count({col, row}) && TCustomGrid::SelectCell(col, row);
    }
    void DrawCell(int col, int row, TRect rect, TGridDrawState state) override {
        Drawn.push_back({col, row, rect, state, Canvas()->Brush().Color});
        if (CellBrush) {
            Canvas()->Brush().Color = CellBrush(col, row);
            Canvas()->FillRect(rect);
        }
    }
    void Click() override {
        Log.push_back("click");
        TCustomGrid::Click();
    }
    void DblClick() override {
        Log.push_back("dblclick");
        TCustomGrid::DblClick();
    }
};

inline const TClassInfo& TProbeGrid::StaticClass() {
    static const TClassInfo info = TClassBuilder<TProbeGrid>("TProbeGrid").Build();
    return info;
}

String Message(const std::function<void()>& f) {
    try {
        f();
    } catch (const EInvalidOperation& e) {
        return e.what();
    }
    return "no error";
}

// Cells of a block, rows top-down, columns left to right within a row.
std::vector<TCell> Block(int col0, int col1, int row0, int row1) {
    std::vector<TCell> cells;
    for (int r = row0; r <= row1; ++r)
        for (int c = col0; c <= col1; ++c) cells.emplace_back(c, r);
    return cells;
}

std::vector<TCell> Join(std::initializer_list<std::vector<TCell>> blocks) {
    std::vector<TCell> all;
    for (const auto& b : blocks) all.insert(all.end(), b.begin(), b.end());
    return all;
}

constexpr TColor GridColor = RGB(200, 10, 10);
constexpr TColor Fixed = RGB(10, 200, 30);

// A shown form with a 5 x 5 grid of 40 x 20 cells, no lines, no border, in a client area of
// 220 x 110: 20 pixels are left right of the cells and 10 below them.
class CustomGridFixture : public ::testing::Test {
protected:
    void SetUp() override {
        test::RecordedExceptions().clear();
        form = new TForm(nullptr);
        form->SetBounds(10, 10, 400, 300);
        grid = new TProbeGrid(form);
        grid->SetParent(form);
        grid->SetBorderStyle(TBorderStyle::bsNone);
        grid->SetGridLineWidth(0);
        grid->SetDefaultColWidth(40);
        grid->SetDefaultRowHeight(20);
        grid->SetBounds(0, 0, 220, 110);
        grid->SetColor(GridColor);
        grid->SetFixedColor(Fixed);
        grid->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            grid->Log.push_back("down");
        };
        grid->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
            grid->Log.push_back("up");
        };
        form->Show();
        test::Activate(form);
        Settle();
        grid->Log.clear();
    }
    void TearDown() override {
        delete form;
        EXPECT_TRUE(test::RecordedExceptions().empty());
    }

    void Place(int col, int row) {
        grid->MoveColRow(col, row, true, false);
        grid->Log.clear();
    }
    TGridCoord Current() const { return TGridCoord{grid->Col(), grid->Row()}; }
    std::set<TCell> PendingCells() const {
        std::set<TCell> cells;
        for (const TRect& r : grid->PendingRegion().Rects())
            for (int c = 0; c < grid->ColCount(); ++c)
                for (int row = 0; row < grid->RowCount(); ++row)
                    if (r == grid->CellRect(c, row)) cells.insert({c, row});
        return cells;
    }

    TForm* form = nullptr;
    TProbeGrid* grid = nullptr;
};

}  // namespace customgridtest
