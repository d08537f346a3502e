// SPDX-License-Identifier: MIT
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include "wyntra/vcl/controls/Application.h"

namespace vcl::test {

// The vector is a function-local static, created on first call and shared by every test in the
// program.
std::vector<std::string>& RecordedExceptions() {
    static std::vector<std::string> recorded;
    return recorded;
}

void InstallExceptionRecorder() {
    // Replaces whatever handler the application had; only the exception's message text is kept.
    Application()->OnException = [](TObject*, const Exception& e) {
        RecordedExceptions().push_back(e.what());
    };
}

void Settle() {
    for (int i = 0; i < 3; ++i) Application()->ProcessMessages();
}

int RunAllTests(int& argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The application is initialized and the recorder installed before any test runs.
    Application()->Initialize();
    InstallExceptionRecorder();
    return RUN_ALL_TESTS();
}

}  // namespace vcl::test
