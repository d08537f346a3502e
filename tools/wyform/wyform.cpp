// SPDX-License-Identifier: MIT
// wyform: checks form files against the platform's and the calendar's classes, and writes
// them in the form writer's layout. See Usage below.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/vcl/classes/FormParser.h"
#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Bevel.h"
#include "wyntra/vcl/controls/Buttons.h"
#include "wyntra/vcl/controls/ComCtrls.h"
#include "wyntra/vcl/controls/Dialogs.h"
#include "wyntra/vcl/controls/DrawGrid.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/Panel.h"
#include "wyntra/vcl/controls/StdCtrls.h"
#include "wyntra/vcl/controls/Timer.h"

namespace {

// Printed to standard output for --help or -h, and to standard error for any command line that
// main does not recognise, which then exits with 2.
constexpr const char* Usage =
    "Usage: wyform check FILE...\n"
    "       wyform format [--in-place] FILE\n"
    "\n"
    "check   Reads each form file with the classes of the Wyntra platform and calendar and\n"
    "        prints, per file, \"FILE: OK\" or one line per problem, \"FILE: Zeile N: cause\":\n"
    "        syntax errors, properties and classes the platform does not have, values it\n"
    "        does not take. Objects of unknown classes are reported and left out with what\n"
    "        they hold; the rest of the file is still checked. The top object's class is the\n"
    "        program's own form class: where the platform does not know it, the file is\n"
    "        read into a plain TForm and the names of event handlers are not checked.\n"
    "format  Writes the form file in the form writer's layout (indentation, line breaks,\n"
    "        string pieces, lists, collections, binary data), to standard output or, with\n"
    "        --in-place, back into FILE. Numbers and names stay as they are written.\n"
    "\n"
    "Exit status: 0 when every file is OK (format: written), 1 when a file has problems,\n"
    "2 for a wrong command line or a file that cannot be read or written.\n";

// Reads the whole file in binary mode, so line endings reach the parser as written. Returns false
// when the file cannot be opened or the read sets the bad bit; an empty file gives empty text and
// true.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::stringstream buffer;
    buffer << file.rdbuf();
    text = buffer.str();
    return !file.bad();
}

// Registers each class family the tool knows, so that FindClass and the reader can resolve the
// class names in a form file; CheckFiles calls it after the application is initialized.
void RegisterClasses() {
    vcl::RegisterStdControls();
    vcl::RegisterButtonControls();
    vcl::RegisterComControls();
    vcl::RegisterDialogs();
    vcl::RegisterBevelControls();
    vcl::RegisterLabelClasses();
    vcl::RegisterPanelClasses();
    vcl::RegisterTimerClasses();
    vcl::RegisterGridControls();
    wy::RegisterCalendarClasses();
}

// The problems of one file, each "Zeile N: cause"; none when it reads.
std::vector<std::string> Check(const std::string& text) {
    std::unique_ptr<vcl::form::TFormObject> top;
    try {
        // A syntax error ends the check at once: the result is that single message, and no object
        // is read.
        top = vcl::form::ParseForm(text);
    } catch (const vcl::EReadError& e) {
        return {e.Message()};
    }
    // The top object of a class the platform has is read into one of that class; any other
    // into a plain form, whose handlers are the program's and not known here.
    std::unique_ptr<vcl::TComponent> root;
    const vcl::TClassInfo* cls = vcl::FindClass(top->ClassName);
    const bool standIn = !cls || !cls->IsCreatable();
    if (standIn) {
        top->ClassName = vcl::TForm::StaticClass().Name();
        root = std::make_unique<vcl::TForm>(nullptr);
    } else {
        root.reset(cls->Create(nullptr));
    }
    vcl::TReadOptions options;
    // With lenient reading, unknown classes, properties and values are collected in skipped
    // instead of thrown, so one file yields all its problems. An exception still ends reading and
    // adds one problem at its line.
    options.Lenient = true;
    std::vector<vcl::TSkipped> skipped;
    std::vector<std::pair<int, std::string>> problems;
    try {
        vcl::ReadComponent(*top, *root, options, skipped);
    } catch (const vcl::EReadError& e) {
        problems.emplace_back(e.Line(), e.Message());
    }
    for (const vcl::TSkipped& s : skipped)
        if (!(standIn && s.Kind == vcl::TSkipped::TKind::Method))
            problems.emplace_back(s.Line, vcl::EReadError(s.Line, s.Cause).Message());
    // References are resolved last; the problems go by line.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> lines;
    // After sorting, only the messages are kept; their line numbers are already part of each text.
    for (auto& problem : problems) lines.push_back(std::move(problem.second));
    return lines;
}

int CheckFiles(const std::vector<std::string>& paths) {
    // No window is shown, and the toolkit's warnings say nothing about the files.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The last argument 0 sets QT_LOGGING_RULES only when it is unset, while QT_QPA_PLATFORM is
    // always overwritten.
    setenv("QT_LOGGING_RULES", "*.warning=false", 0);
    vcl::Application()->Initialize();
    RegisterClasses();
    // An unreadable file sets 2, and a file with problems raises the status to 1 only while it is
    // still 0. For example, an unreadable first file and a faulty second file give 2.
    int status = 0;
    for (const std::string& path : paths) {
        std::string text;
        if (!ReadFile(path, text)) {
            std::cerr << path << ": kann nicht gelesen werden\n";
            status = 2;
            continue;
        }
        const std::vector<std::string> problems = Check(text);
        if (problems.empty()) std::cout << path << ": OK\n";
        for (const std::string& problem : problems) std::cout << path << ": " << problem << '\n';
        if (!problems.empty() && status == 0) status = 1;
    }
    return status;
}

// Format creates no components, so it needs neither the application nor the class registrations;
// it parses the text and writes the parsed tree back.
int Format(const std::string& path, bool inPlace) {
    std::string text;
    if (!ReadFile(path, text)) {
        std::cerr << path << ": kann nicht gelesen werden\n";
        return 2;
    }
    std::string written;
    try {
        // A parse error returns 1, the same status as problems found by check, and nothing is
        // written.
        written = vcl::form::WriteForm(*vcl::form::ParseForm(text));
    } catch (const vcl::EReadError& e) {
        std::cerr << path << ": " << e.Message() << '\n';
        return 1;
    }
    if (!inPlace) {
        std::cout << written;
        return 0;
    }
    // The file is opened for truncation only after parsing and writing to the string have
    // succeeded.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // Both the write and the flush are checked, since buffered output may fail only when it is
    // flushed.
    if (!(file << written) || !file.flush()) {
        std::cerr << path << ": kann nicht geschrieben werden\n";
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << Usage;
        return 0;
    }
    // check takes one or more files; format takes exactly one, with --in-place allowed only as its
    // first argument.
    if (args.size() >= 2 && args[0] == "check")
        return CheckFiles(std::vector<std::string>(args.begin() + 1, args.end()));
    if (args.size() == 2 && args[0] == "format") return Format(args[1], false);
    if (args.size() == 3 && args[0] == "format" && args[1] == "--in-place")
        return Format(args[2], true);
    std::cerr << Usage;
    return 2;
}
