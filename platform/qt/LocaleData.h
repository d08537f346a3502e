// SPDX-License-Identifier: MIT
// Locale names from Qt's locale data. Backend-internal.
#pragma once

#include "wyntra/vcl/rtl/Locale.h"

namespace vcl::qt {

// The names of days and months of a locale given by language and territory ("de_DE").
TFormatSettings LocaleNames(const String& localeName);
// The default locale's name when the application set one (QLocale::setDefault), else empty.
String ChosenLocaleName();

// A date in a locale's long form; an empty locale name gives Qt's C locale, which is English.
String FormatLongDate(int year, int month, int day, const String& localeName);

}  // namespace vcl::qt
