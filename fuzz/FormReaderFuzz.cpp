// SPDX-License-Identifier: MIT
// Fuzzes the form reader: any input either reads or raises EReadError "Zeile <n>: ..." with n
// a line of the text, and a failed read leaves no component of its own behind.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "wyntra/vcl/classes/Component.h"
#include "wyntra/vcl/classes/FormReader.h"

#include "platform/StreamTestClasses.h"

using namespace vcl;
using namespace streamtest;

namespace {

[[noreturn]] void Die(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "form_reader_fuzz: %s\n%s\n", what, detail.c_str());
    std::abort();
}

// "\r\n", "\n" and "\r" alone each end a line.
int LineCount(std::string_view text) {
    int lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (text[i] == '\n' || text[i] == '\r') ++lines;
    }
    return lines;
}

void CheckError(const EReadError& e, std::string_view text) {
    if (e.Line() < 1 || e.Line() > LineCount(text)) Die("error line outside the text", e.Message());
    const String prefix = "Zeile " + IntToStr(e.Line()) + ": ";
    if (e.Message().compare(0, prefix.size(), prefix) != 0 || e.Cause().empty())
        Die("bad message", e.Message());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterStreamTestClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LoadedLog.clear();  // the test classes keep a log meant for one test
    {
        TStreamForm root(nullptr);
        try {
            ReadComponent(text, root);
        } catch (const EReadError& e) {
            CheckError(e, text);
            if (root.ComponentCount() != 0 || LiveComponents != 1 || root.Button1 || root.Panel1 ||
                root.Timer1 || root.Loading())
                Die("a failed read left components behind", e.Message());
        }
    }
    {
        TComponent owner(nullptr);
        try {
            ReadNewComponent(text, &owner);
        } catch (const EReadError& e) {
            CheckError(e, text);
            if (owner.ComponentCount() != 0) Die("a failed ReadNewComponent left its component");
        }
    }
    if (LiveComponents != 0) Die("components outlived their owner");
    return 0;
}
