// SPDX-License-Identifier: MIT
// The lists in force and the locale variables, restored after each test.
#pragma once

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

#include "wyntra/vcl/rtl/Locale.h"

namespace localetest {

using namespace vcl;

// Restores the locale variables and the lists in force after each test.
class LocaleTest : public ::testing::Test {
protected:
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_TIME", "LANG"};

    void SetUp() override {
        for (int i = 0; i < 3; ++i)
            if (const char* value = std::getenv(kVariables[i])) saved_[i] = value;
        savedSettings_ = FormatSettings();
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) SetVariable(kVariables[i], saved_[i]);
        SetFormatSettings(savedSettings_);
    }
    static void SetVariable(const char* name, const std::optional<String>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    static void SetEnvironment(const char* all, const char* time, const char* lang) {
        SetVariable("LC_ALL", all ? std::optional<String>(all) : std::nullopt);
        SetVariable("LC_TIME", time ? std::optional<String>(time) : std::nullopt);
        SetVariable("LANG", lang ? std::optional<String>(lang) : std::nullopt);
    }

private:
    std::optional<String> saved_[3];
    TFormatSettings savedSettings_;
};

}  // namespace localetest
