// SPDX-License-Identifier: MIT
// The calendar panel as the Qt face shows it.
#pragma once

#include "wyntra/calendar/WyCalendar.h"

namespace wyntra {

// A TWyCalendar with QCalendarWidget's keys (kmQtCalendar) and arrows: they show the previous
// and next month (in the year view year) and leave the selected date, and each is disabled
// where no day of the range lies that way, also at 0001 and 9999. No margin and no frame: the
// widget's edges are the calendar's. The title bar is as tall as its text, and the arrows as
// large as the font.
class FaceCalendar final : public wy::TWyCalendar {
public:
    explicit FaceCalendar(vcl::TComponent* owner);

    // The heading's names with room to spare, as QCalendarWidget's size hint gives them.
    bool GetPreferredSize(int& width, int& height) const override;

protected:
    void UpdateArrows() override;
    void FontChanged() override;

private:
    void ArrowClick(vcl::TObject* sender);
};

}  // namespace wyntra
