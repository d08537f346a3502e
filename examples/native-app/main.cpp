// SPDX-License-Identifier: MIT
// A form of the Wyntra platform with a calendar that fills it; the form's caption shows the
// day picked, and the weeks start on the user's locale's first day.
#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/rtl/Locale.h"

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

    vcl::Application()->Run();
    return 0;
}
