// SPDX-License-Identifier: MIT
// Entry of the test programs on Qt: Qt runs headless (offscreen).
#include <cstdlib>

#include "support/TestSupport.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return vcl::test::RunAllTests(argc, argv);
}
