// SPDX-License-Identifier: MIT
// Entry of the test programs on the headless widget set.
#include "support/TestSupport.h"

int main(int argc, char** argv) {
    return vcl::test::RunAllTests(argc, argv);
}
