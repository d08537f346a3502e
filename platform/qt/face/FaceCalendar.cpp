// SPDX-License-Identifier: MIT
#include "FaceCalendar.h"

namespace wyntra {

using namespace vcl;
using namespace wy;

FaceCalendar::FaceCalendar(TComponent* owner) : TWyCalendar(owner) {
    SetBorderWidth(0);
    SetOptions(GetOptions() -
               TCalendarOptions{TCalOption::coShowFrame, TCalOption::coShowHorzLines});
    SetViewStyle(TCalendarView::cvMonthView);
    SetKeyboardMode(TKeyboardMode::kmQtCalendar);
    TitlePanel()->SetParentColor(false);
    // Both arrows share ArrowClick, which tells them apart by sender.
    PrevButton()->OnClick = TNotifyEvent(this, &FaceCalendar::ArrowClick);
    NextButton()->OnClick = TNotifyEvent(this, &FaceCalendar::ArrowClick);
    // The panel's constructor ran its own versions.
    FontChanged();
    UpdateArrows();
}

// The size comes from NeededSize, and the result is always reported as given.
bool FaceCalendar::GetPreferredSize(int& width, int& height) const {
    NeededSize(true, width, height);
    return true;
}

void FaceCalendar::ArrowClick(TObject* sender) {
    // Prev steps back by one; any other sender steps forward.
    const int step = sender == PrevButton() ? -1 : 1;
    TCalendarGrid* grid = Grid();
    // In the month view the page moves by a month, otherwise by a year in the same month.
    if (GetViewStyle() == TCalendarView::cvMonthView)
        grid->ShowPage(grid->ShownYear(), grid->ShownMonth() + step);
    else
        grid->ShowPage(grid->ShownYear() + step, grid->ShownMonth());
}

void FaceCalendar::UpdateArrows() {
    // The base constructor can call this before the buttons exist, which is why the constructor
    // calls it again.
    if (!PrevButton() || !NextButton()) return;
    const TCalendarGrid* grid = Grid();
    const auto y = static_cast<std::uint16_t>(grid->ShownYear());
    const auto m = static_cast<std::uint16_t>(grid->ShownMonth());
    const bool monthView = GetViewStyle() == TCalendarView::cvMonthView;
    const TDateTime first = EncodeDate(y, monthView ? m : 1, 1);
    // The last month shown, of several.
    int lastYear, lastMonth;
    grid->LastShownMonth(lastYear, lastMonth);
    // Here last is the final day of the last month shown. For example, with February 2024 last,
    // 2024-02-01 + 29 - 1 gives 2024-02-29; in the year view it is 31 December.
    const TDateTime last = monthView ? EncodeDate(static_cast<std::uint16_t>(lastYear),
                                                  static_cast<std::uint16_t>(lastMonth), 1) +
                                           grid->DaysInMonth(lastYear, lastMonth) - 1
                                     : EncodeDate(y, 12, 31);
    // Prev stays enabled only while the minimum lies before the first day shown, and Next only
    // while the maximum lies after the last.
    PrevButton()->SetEnabled(MinDate() < first);
    NextButton()->SetEnabled(MaxDate() > last);
}

void FaceCalendar::FontChanged() {
    TWyCalendar::FontChanged();
    // Skipped while parts are missing (during construction) or while the control is being
    // destroyed.
    if (!Grid() || !PrevButton() || !NextButton() || DestroyingControl()) return;
    // Each arrow keeps its own font apart from the height, which is taken from the calendar's
    // font.
    for (TCalendarButton* arrow : {PrevButton(), NextButton()}) {
        TFont font;
        font.Assign(arrow->Font());
        font.SetHeight(Font()->Height());
        arrow->Font()->Assign(&font);
    }
    TCanvas canvas;
    canvas.Font().Assign(Font());
    // The title bar is as tall as a digit plus 6; for example, 15 px text gives 21.
    TitlePanel()->SetHeight(canvas.TextHeight("0") + 6);
    PreferredSizeChanged();
}

}  // namespace wyntra
