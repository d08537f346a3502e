// SPDX-License-Identifier: MIT
// pwyDemo: shows the demo form until it is closed.
//
//   pwyDemo [--keyboard-mode=kmGrid|kmDatePicker|kmQtCalendar]
//
// The calendars it creates take the keys of the mode named (the designed keys by default).
#include <cstdio>
#include <string_view>

#include "wyntra/vcl/controls/Application.h"

#include "uWydemo.h"

int main(int argc, char** argv) {
    constexpr std::string_view option = "--keyboard-mode=";
    auto mode = wy::TKeyboardMode::kmGrid;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const int value =
            arg.starts_with(option) ? wy::KeyboardModeInfo.ValueOf(arg.substr(option.size())) : -1;
        if (value < 0) {
            std::fprintf(stderr,
                         "usage: pwyDemo [--keyboard-mode=kmGrid|kmDatePicker|kmQtCalendar]\n");
            return 2;
        }
        mode = static_cast<wy::TKeyboardMode>(value);
    }
    vcl::Application()->Initialize();
    RegisterDemoForm();
    vcl::Application()->SetTitle("Wyntra Calendar demo");
    vcl::Application()->CreateForm<TForm1>()->SetKeyboardMode(mode);
    vcl::Application()->Run();
    return 0;
}
