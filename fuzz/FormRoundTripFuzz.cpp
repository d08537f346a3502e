// SPDX-License-Identifier: MIT
// Fuzzes writing what the form reader read: the text written must read back, and reading
// and writing it again must give the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "wyntra/vcl/classes/Component.h"
#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/FormWriter.h"

#include "platform/StreamTestClasses.h"

using namespace vcl;
using namespace streamtest;

namespace {

[[noreturn]] void Die(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "form_roundtrip_fuzz: %s\n%s\n", what, detail.c_str());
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterStreamTestClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LoadedLog.clear();  // the test classes keep a log meant for one test
    TStreamForm root(nullptr);
    try {
        ReadComponent(text, root);
    } catch (const EReadError&) {
        return 0;
    }
    // A value equal to a declared default that differs from the constructor's is not written
    // and comes back as the constructor's, so the first cycle may change the text; after it
    // the text must stay as it is.
    const String once = ReadAndWrite(WriteComponent(root));
    const String twice = ReadAndWrite(once);
    if (twice != once) Die("write, read, write changed the text", once + "----\n" + twice);
    return 0;
}
