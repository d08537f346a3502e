// SPDX-License-Identifier: MIT
// Fixtures for calendar tests: a shown form, a fixed "today" and English day and month names.
#pragma once

#include <gtest/gtest.h>

#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/rtl/DateUtils.h"
#include "wyntra/vcl/rtl/Locale.h"

#include "support/TestSupport.h"

namespace wy::test {

inline vcl::TDateTime Ymd(int y, int m, int d) {
    return vcl::EncodeDate(static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(m),
                           static_cast<std::uint16_t>(d));
}

// Today is 15 June 2001 unless a test says otherwise; names are the C locale's.
class CalendarFixture : public ::testing::Test {
protected:
    void SetUp() override {
        vcl::SetDateSource([this] { return Today; });
        vcl::SetFormatSettings(vcl::FormatSettingsForLocale("C"));
        vcl::test::RecordedExceptions().clear();
        Form = new vcl::TForm(nullptr);
        Form->SetBounds(0, 0, 400, 300);
        Form->Show();
        vcl::test::Settle();
    }
    void TearDown() override {
        delete Form;
        vcl::SetDateSource({});
        vcl::LoadFormatSettingsFromEnvironment();
    }

    vcl::TDateTime Today = Ymd(2001, 6, 15);
    vcl::TForm* Form = nullptr;
};

// Counts notifications of an object's events.
struct EventCounter {
    int Count = 0;
    vcl::TObject* LastSender = nullptr;
    vcl::TNotifyEvent Handler() {
        return [this](vcl::TObject* sender) {
            ++Count;
            LastSender = sender;
        };
    }
};

}  // namespace wy::test
