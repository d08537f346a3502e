// SPDX-License-Identifier: MIT
// Where the locale functions (Locale.h) find the names and the long dates of named locales:
// the widget set's locale data, which the application installs when it starts (Qt's CLDR
// tables behind the Qt widget set). The run-time library itself knows only English.
#pragma once

#include "wyntra/vcl/CoreExport.h"
#include "wyntra/vcl/rtl/Locale.h"

namespace vcl {

// The source of the locale's names and formats: the application installs one (the Qt backend reads
// Qt's locale data); EnglishLocaleData is the built-in one.
class VCL_CORE_EXPORT TLocaleData {
public:
    virtual ~TLocaleData() = default;
    // The names of days and months and the first day of the week of a locale given by
    // language and territory ("de_DE").
    virtual TFormatSettings Names(const String& locale) = 0;
    // A valid date in the long form of a locale ("de_DE"); an empty name means English.
    virtual String LongDate(int year, int month, int day, const String& locale) = 0;
    // The name of the locale the application chose for the toolkit ("ar_EG"); empty while it
    // chose none and the user's locale holds.
    virtual String ChosenLocaleName() = 0;
};

// The locale data the run-time library reads; nullptr for the built-in English. Lists read
// from the environment before it was installed are read again.
VCL_CORE_EXPORT void SetLocaleData(TLocaleData* data);

// The built-in English as locale data: every locale reads as English, and the toolkit has no
// locale of its own.
VCL_CORE_EXPORT TLocaleData& EnglishLocaleData();

}  // namespace vcl
