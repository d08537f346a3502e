// SPDX-License-Identifier: MIT
// Fuzzes the form reader: any input must either read or raise EReadError, leave no component
// of a failed read behind, and whatever reads must write a text that reads back and, once
// declared defaults have settled, writes again to the same text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "wyntra/vcl/classes/Component.h"
#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"
#include "wyntra/vcl/classes/Properties.h"

#include "platform/StreamTestClasses.h"

using namespace vcl;
using namespace streamtest;

namespace {

[[noreturn]] void Die(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "form_reader_fuzz: %s\n%s\n", what, detail.c_str());
    std::abort();
}

String ReadAndWrite(const String& text) {
    TStreamForm copy(nullptr);
    try {
        ReadComponent(text, copy);
    } catch (const EReadError& e) {
        Die("written text does not read back", e.Message() + "\n" + text);
    }
    return WriteComponent(copy);
}

// A value equal to a declared default that differs from the constructor's is not written and
// comes back as the constructor's, so the first cycle may change the text; after it the text
// must stay as it is.
void CheckRoundTrip(const TStreamForm& root) {
    const String once = ReadAndWrite(WriteComponent(root));
    const String twice = ReadAndWrite(once);
    if (twice != once) Die("write, read, write changed the text", once + "----\n" + twice);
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
        bool read = true;
        try {
            ReadComponent(text, root);
        } catch (const EReadError& e) {
            read = false;
            if (root.ComponentCount() != 0 || LiveComponents != 1 || root.Button1 || root.Panel1 ||
                root.Timer1)
                Die("a failed read left components behind", e.Message());
            if (e.Line() < 1 || std::strncmp(e.what(), "Zeile ", 6) != 0)
                Die("bad message", e.Message());
        }
        if (read) CheckRoundTrip(root);
    }
    {
        TComponent owner(nullptr);
        try {
            ReadNewComponent(text, &owner);
        } catch (const EReadError&) {
            if (owner.ComponentCount() != 0) Die("a failed ReadNewComponent left its component");
        }
    }
    if (LiveComponents != 0) Die("components outlived their owner");
    return 0;
}
