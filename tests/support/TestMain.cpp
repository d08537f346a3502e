// SPDX-License-Identifier: MIT
// Test entry: Qt runs headless, and exceptions that reach the application are recorded
// instead of being shown in a message box.
#include <cstdlib>
#include <gtest/gtest.h>

#include "wyntra/vcl/controls/Application.h"

#include "support/QtTestSupport.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    vcl::Application()->Initialize();
    vcl::test::InstallExceptionRecorder();
    return RUN_ALL_TESTS();
}
