// SPDX-License-Identifier: MIT
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

#include "wyntra/vcl/rtl/Locale.h"

#include "platform/LocaleTestSupport.h"

using namespace vcl;
using namespace localetest;

// Checks format settings without Qt: the C and POSIX names, C with a codeset, and an empty name
// all give the English day and month lists. SetFormatSettings replaces the lists in force, which
// FormatSettings then returns, while entries that were not changed keep their values. The fixture
// restores the settings afterwards.
TEST_F(LocaleTest, CAndPosixGiveEnglish) {
    for (const char* name : {"C", "POSIX", "C.UTF-8", ""}) {
        const TFormatSettings s = FormatSettingsForLocale(name);
        EXPECT_EQ(s.ShortDayNames[0], "Sun") << name;
        EXPECT_EQ(s.ShortDayNames[6], "Sat") << name;
        EXPECT_EQ(s.ShortMonthNames[0], "Jan") << name;
        EXPECT_EQ(s.ShortMonthNames[11], "Dec") << name;
        EXPECT_EQ(s.LongMonthNames[2], "March") << name;
        EXPECT_EQ(s.LongMonthNames[8], "September") << name;
    }
}

TEST_F(LocaleTest, SetFormatSettingsReplacesTheLists) {
    TFormatSettings custom = FormatSettingsForLocale("C");
    custom.LongMonthNames[2] = "Lenz";
    SetFormatSettings(custom);
    EXPECT_EQ(FormatSettings().LongMonthNames[2], "Lenz");
    EXPECT_EQ(FormatSettings().ShortDayNames[0], "Sun");
}
