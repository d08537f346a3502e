// SPDX-License-Identifier: MIT
// pwyDemo with its calendar created before the first paint, as a click on its create button
// makes it: the demo's start-up with a calendar on show, for DemoStartBench.
#include "wyntra/vcl/controls/Application.h"

#include "uWydemo.h"

int main() {
    vcl::Application()->Initialize();
    RegisterDemoForm();
    vcl::Application()->SetTitle("Wyntra Calendar demo");
    vcl::Application()->CreateForm<TForm1>()->btnCreateClick(nullptr);
    vcl::Application()->Run();
    return 0;
}
