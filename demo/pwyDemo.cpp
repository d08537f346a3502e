// SPDX-License-Identifier: MIT
// pwyDemo: shows the demo form until it is closed.
#include "wyntra/vcl/controls/Application.h"

#include "uWydemo.h"

int main() {
    vcl::Application()->Initialize();
    RegisterDemoForm();
    vcl::Application()->SetTitle("Wyntra Calendar demo");
    vcl::Application()->CreateForm<TForm1>();
    vcl::Application()->Run();
    return 0;
}
