// SPDX-License-Identifier: MIT
// A form of the Wyntra platform with a calendar that fills it; the form's caption shows the
// day picked, and the weeks start on the user's locale's first day. Holidays that fall on the
// same date every year show in bold, and one appointment carries a marker and a hint.
#include <cstdint>

#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/rtl/Locale.h"

namespace {

struct THoliday {
    std::uint16_t Month, Day;
    const char* Name;
};

constexpr THoliday Holidays[] = {
    {1, 1, "New Year's Day"},
    {5, 1, "Labour Day"},
    {12, 25, "Christmas Day"},
    {12, 26, "St Stephen's Day"},
};

// Marks the holidays of every year and one appointment, a week from the day the program starts.
void MarkDate(vcl::TDateTime appointment, vcl::TDateTime date, wy::TDateMark& mark) {
    std::uint16_t y, m, d;
    vcl::DecodeDate(date, y, m, d);
    for (const THoliday& h : Holidays)
        if (h.Month == m && h.Day == d) {
            mark.Bold = true;
            mark.Hint = h.Name;
        }
    if (date == appointment) {
        mark.Marker = true;
        mark.Hint = "Dentist, 10:30";
    }
}

}  // namespace

int main() {
    vcl::Application()->Initialize();
    vcl::Application()->SetTitle("Wyntra Calendar");

    auto* form = vcl::Application()->CreateForm<vcl::TForm>();
    form->SetCaption("Pick a day");
    form->SetBounds(100, 100, 320, 280);

    auto* calendar = new wy::TWyCalendar(form);
    calendar->SetParent(form);
    calendar->SetAlign(vcl::TAlign::alClient);
    calendar->SetViewStyle(wy::TCalendarView::cvMonthView);
    calendar->SetStartOfWeek(vcl::LocaleFirstDayOfWeek());
    calendar->OnChange = [form, calendar](vcl::TObject*) {
        form->SetCaption(vcl::Format("Wyntra Calendar: %d.%d.%d",
                                     {calendar->Day(), calendar->Month(), calendar->Year()}));
    };

    calendar->OnGetDateMark = [appointment = vcl::Date() + 7](vcl::TObject*, vcl::TDateTime date,
                                                              wy::TDateMark& mark) {
        MarkDate(appointment, date, mark);
    };

    vcl::Application()->Run();
    return 0;
}
