// SPDX-License-Identifier: MIT
// The names of days and months and the long dates from Qt's locale data (CLDR).
// Backend-internal.
#pragma once

#include "wyntra/vcl/rtl/LocaleData.h"

namespace vcl::qt {

class QtLocaleData final : public TLocaleData {
public:
    TFormatSettings Names(const String& locale) override;
    // An empty locale name gives Qt's C locale, which is English.
    String LongDate(int year, int month, int day, const String& locale) override;
    // The default locale's name when the application set one (QLocale::setDefault).
    String ChosenLocaleName() override;
};

}  // namespace vcl::qt
