// SPDX-License-Identifier: MIT
// A form with a date field, for the end-to-end test (DateFieldEndToEnd.sh): it tells on its
// standard output, a line each, what the field does: "change yyyy-mm-dd", "invalid <text>",
// "dropdown", "closeup". The field writes and reads dates as en_GB does (dd/mm/yyyy). With
// --drop-down it opens the drop-down itself, for a compositor that takes no input, and says
// "shown" once the pop-up's window is.
#include <cstdio>
#include <string>

#include "wyntra/calendar/WyDateEdit.h"
#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/Timer.h"
#include "wyntra/vcl/rtl/DateFormat.h"

namespace {

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    vcl::Application()->Initialize();
    vcl::SetFormatSettings(vcl::FormatSettingsForLocale("en_GB"));
    auto* form = new vcl::TForm(nullptr);
    form->SetCaption("Wyntra date field");
    form->SetBounds(100, 100, 320, 120);
    auto* field = new wy::TWyDateEdit(form);
    field->SetParent(form);
    field->SetBounds(20, 20, 160, 24);
    field->SetDate(vcl::EncodeDate(2026, 12, 16));
    field->OnChange = [field](vcl::TObject*) {
        Say("change " + vcl::FormatDate("yyyy-mm-dd", field->Date()));
    };
    field->OnInvalidDate = [](vcl::TObject*, const std::string& text) { Say("invalid " + text); };
    field->OnDropDown = [](vcl::TObject*) { Say("dropdown"); };
    field->OnCloseUp = [](vcl::TObject*) { Say("closeup"); };
    form->OnClose = [](vcl::TObject*) { vcl::Application()->Terminate(); };
    form->Show();
    field->SetFocus();
    vcl::TTimer dropDown(nullptr);
    dropDown.SetEnabled(false);
    if (argc > 1 && std::string(argv[1]) == "--drop-down") {
        dropDown.SetInterval(500);
        dropDown.OnTimer = [&dropDown, field](vcl::TObject*) {
            dropDown.SetEnabled(false);
            field->DropDown();
            if (field->Popup()->Showing()) Say("shown");
        };
        dropDown.SetEnabled(true);
    }
    vcl::Application()->Run();
    delete form;
    return 0;
}
