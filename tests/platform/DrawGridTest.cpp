// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <utility>

#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/DrawGrid.h"
#include "wyntra/vcl/controls/Form.h"

using namespace vcl;

namespace {

TEST(DrawGridTest, ItsEventsDrawTheCellsAndVetoTheCurrentCell) {
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 400, 300);
    // The form owns the grid and frees it along with itself. SetParent makes the grid a child
    // control, so it is painted when the form is shown.
    auto* grid = new TDrawGrid(form.get());
    grid->SetParent(form.get());
    grid->SetBounds(0, 0, 300, 200);
    grid->SetColCount(3);
    grid->SetRowCount(3);
    std::set<std::pair<int, int>> drawn;
    // Records each painted cell as a (col, row) pair. With 3 columns and 3 rows, painting every
    // cell gives 9 distinct pairs.
    grid->OnDrawCell = [&](TObject* sender, int col, int row, TRect, TGridDrawState) {
        EXPECT_EQ(sender, grid);
        drawn.emplace(col, row);
    };
    grid->OnSelectCell = [&](TObject*, int col, int row, bool& canSelect) {
        canSelect = !(col == 2 && row == 2);
    };
    form->Show();
    Application()->ProcessMessages();
    // Invalidate followed by Update repaints at once, so OnDrawCell has already run for every cell
    // before the count is checked.
    grid->Invalidate();
    grid->Update();
    EXPECT_EQ(drawn.size(), 9u);

    grid->MoveColRow(2, 1, true, false);
    EXPECT_EQ(grid->Col(), 2);
    // The select handler vetoes (2, 2), so this move is refused and Row stays at 1, where the
    // previous move left it.
    grid->MoveColRow(2, 2, true, false);
    EXPECT_EQ(grid->Row(), 1);
}

}  // namespace
