// SPDX-License-Identifier: MIT
// The names of days and months from Qt's locale data (CLDR).
#include "qt/QtLocaleData.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include "qt/QtConvert.h"

namespace vcl::qt {

namespace {

// The calendar appends its own "." to abbreviations; CLDR often already ends them with one.
String Abbreviation(const QString& name) {
    String text = name.toStdString();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

TFormatSettings QtLocaleData::Names(const String& localeName) {
    // Stand-alone forms: the names appear on their own (headings, titles), and languages that
    // inflect month names use the nominative there.
    const QLocale locale(QString::fromStdString(localeName));
    TFormatSettings settings;
    for (int day = 0; day < 7; ++day) {
        // QLocale counts Monday as 1 and Sunday as 7; the lists start on Sunday.
        const int qtDay = day == 0 ? 7 : day;
        settings.ShortDayNames[day] =
            Abbreviation(locale.standaloneDayName(qtDay, QLocale::ShortFormat));
        settings.NarrowDayNames[day] =
            locale.standaloneDayName(qtDay, QLocale::NarrowFormat).toStdString();
        settings.LongDayNames[day] =
            locale.standaloneDayName(qtDay, QLocale::LongFormat).toStdString();
    }
    for (int month = 1; month <= 12; ++month) {
        settings.ShortMonthNames[month - 1] =
            Abbreviation(locale.standaloneMonthName(month, QLocale::ShortFormat));
        settings.LongMonthNames[month - 1] =
            locale.standaloneMonthName(month, QLocale::LongFormat).toStdString();
    }
    // Qt counts Monday as 1 and Sunday as 7, the platform Sunday as 0.
    settings.FirstDayOfWeek = static_cast<TDayOfWeek>(locale.firstDayOfWeek() % 7);
    settings.ShortDateFormat = FromQtDateFormat(locale.dateFormat(QLocale::ShortFormat));
    // The digits Qt writes numbers in for the locale, as its calendar shows days and years.
    if (locale.zeroDigit() != QLatin1Char('0'))
        for (int digit = 0; digit <= 9; ++digit)
            settings.Digits[static_cast<std::size_t>(digit)] = locale.toString(digit).toStdString();
    return settings;
}

String QtLocaleData::LongDate(int year, int month, int day, const String& localeName) {
    const QLocale locale =
        localeName.empty() ? QLocale::c() : QLocale(QString::fromStdString(localeName));
    return locale.toString(QDate(year, month, day), QLocale::LongFormat).toStdString();
}

String QtLocaleData::ChosenLocaleName() {
    const QLocale locale;
    return locale == QLocale::system() ? String() : locale.name().toStdString();
}

}  // namespace vcl::qt
