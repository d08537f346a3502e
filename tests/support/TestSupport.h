// SPDX-License-Identifier: MIT
// What every test program shares, whichever widget set it runs on: the record of exceptions
// that reached the application, and a turn of the message loop.
#pragma once

#include <string>
#include <vector>

namespace vcl {
class TCustomForm;
}

namespace vcl::test {

// Messages of the exceptions handed to the application since the last Clear.
std::vector<std::string>& RecordedExceptions();
void InstallExceptionRecorder();

// Processes waiting events until nothing is left.
void Settle();

// Makes a shown form the active window at once, as the user's click on it does.
void Activate(TCustomForm* form);

// Starts the application and runs the tests, exceptions that reach the application recorded
// instead of shown.
int RunAllTests(int& argc, char** argv);

}  // namespace vcl::test
