// SPDX-License-Identifier: MIT
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

#include "wyntra/vcl/rtl/SysUtils.h"

using namespace vcl;

// The resource pattern's placeholders are filled in order by the two string arguments, so the
// first lands where the pattern puts it and the second after it.
TEST(SysUtilsTest, FormatFillsThePattern) {
    EXPECT_EQ(Format(SAssignError, {String("nil"), String("TCalendarGrid")}),
              "nil kann nicht zu  TCalendarGrid zugewiesen werden");
    EXPECT_EQ(Format("%d/%d", {std::int64_t(-12), std::int64_t(0)}), "-12/0");
    // An int64 argument above the 32-bit signed range still prints in full in hex with upper-case
    // digits, and the leading dollar sign is plain text copied through.
    EXPECT_EQ(Format("$%x", {std::int64_t(0x80000005)}), "$80000005");
    // A doubled percent sign writes one percent sign, and the bytes of a multi-byte argument pass
    // through unchanged.
    EXPECT_EQ(Format("100%% %s", {String("M\xC3\xA4rz")}), "100% M\xC3\xA4rz");
    EXPECT_EQ(Format("", {}), "");
}

// Every mismatch raises EConvertError: too few arguments, a string where %d or %x wants an
// integer, an integer where %s wants a string, an unknown directive, and a lone percent sign at
// the end.
TEST(SysUtilsTest, FormatMismatchRaises) {
    const auto s = [](const char* v) { return TFormatArg(String(v)); };
    const auto i = [](std::int64_t v) { return TFormatArg(v); };
    EXPECT_THROW(Format("%s", {}), EConvertError);
    EXPECT_THROW(Format("%s and %s", {s("one")}), EConvertError);
    EXPECT_THROW(Format("%d", {s("12")}), EConvertError);
    EXPECT_THROW(Format("%x", {s("12")}), EConvertError);
    EXPECT_THROW(Format("%s", {i(12)}), EConvertError);
    EXPECT_THROW(Format("%q", {i(12)}), EConvertError);
    EXPECT_THROW(Format("50%", {}), EConvertError);
}

TEST(SysUtilsTest, IntToStr) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(42), "42");
    EXPECT_EQ(IntToStr(-7), "-7");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
    // The minimum has a magnitude one greater than the maximum, so it cannot be printed by
    // negating it first and must come out as its own digits.
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

// A sign may lead, a dollar sign marks hex with digits in either case, and the sign goes before
// the dollar sign, as in -$10 giving -16.
TEST(SysUtilsTest, StrToIntAcceptsDecimalAndHex) {
    const struct {
        const char* Text;
        std::int64_t Value;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"-42", -42},
        {"+7", 7},
        {"$FF", 255},
        {"$ff", 255},
        {"-$10", -16},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
    };
    // The streamed text names the failing case in the test output.
    for (const auto& c : cases) EXPECT_EQ(StrToInt(c.Text), c.Value) << c.Text;
}

TEST(SysUtilsTest, StrToIntRefusesOtherTexts) {
    // The list holds empty text, a bare sign or dollar sign, trailing or inner junk, the C hex
    // prefix, a sign after the dollar sign, a doubled sign, a fraction, and each bound passed by
    // one.
    for (const char* bad : {"", "-", "$", "abc", "12a", "1 2", "0x10", "$G", "--1", "$-1", "1.5",
                            "9223372036854775808", "-9223372036854775809"}) {
        try {
            StrToInt(bad);
            // This line is reached only when StrToInt returned instead of throwing.
            ADD_FAILURE() << "'" << bad << "' was accepted";
        } catch (const EConvertError& e) {
            EXPECT_NE(e.Message().find(bad), String::npos) << "message names the text";
        }
    }
}

TEST(SysUtilsTest, CharLengthCountsCharactersNotBytes) {
    EXPECT_EQ(CharLength(""), 0u);
    EXPECT_EQ(CharLength("abc"), 3u);
    EXPECT_EQ(CharLength("M\xC3\xA4rz"), 4u);
    EXPECT_EQ(CharLength("\xE2\x82\xAC"), 1u);          // euro sign
    EXPECT_EQ(CharLength("\xF0\x9F\x93\x85 Jan"), 5u);  // calendar emoji
    // Continuation bytes with no lead byte add nothing to the count.
    EXPECT_EQ(CharLength("a\x80\x80"), 1u);             // stray continuation bytes
}
