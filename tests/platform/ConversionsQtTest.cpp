// SPDX-License-Identifier: MIT
// The platform's dates and colours as Qt's, both ways (wyntra/qt/Conversions.h).
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include <QPalette>

#include "wyntra/qt/Conversions.h"

using wyntra::toDateTime;
using wyntra::toQColor;
using wyntra::toQDate;
using wyntra::toTColor;

TEST(Conversions, DatesRoundTripAtTheEndsAndAnywhereBetween) {
    struct {
        double Serial;
        QDate Day;
    } const table[] = {
        {0, QDate(1899, 12, 30)},       {1, QDate(1899, 12, 31)},    {-693593, QDate(1, 1, 1)},
        {2958465, QDate(9999, 12, 31)}, {46188, QDate(2026, 6, 15)}, {-1, QDate(1899, 12, 29)},
        {60, QDate(1900, 2, 28)},       {61, QDate(1900, 3, 1)},
    };
    for (const auto& row : table) {
        EXPECT_EQ(toQDate(row.Serial), row.Day) << row.Serial;
        EXPECT_EQ(toDateTime(row.Day), row.Serial) << row.Serial;
    }
    // The time of day is dropped toward serial 0, as the platform's decoder drops it.
    EXPECT_EQ(toQDate(46188.99), QDate(2026, 6, 15));
    EXPECT_EQ(toQDate(-0.5), QDate(1899, 12, 30));
    EXPECT_EQ(toQDate(-1.25), QDate(1899, 12, 29));
    // What no QDate holds is invalid, and an invalid QDate is NaN.
    EXPECT_FALSE(toQDate(std::numeric_limits<double>::quiet_NaN()).isValid());
    EXPECT_FALSE(toQDate(std::numeric_limits<double>::infinity()).isValid());
    EXPECT_FALSE(toQDate(1e300).isValid());
    EXPECT_TRUE(std::isnan(toDateTime(QDate())));
    // Beyond the calendar's days QDate still counts on.
    EXPECT_EQ(toQDate(2958466), QDate(10000, 1, 1));
}

TEST(Conversions, ColoursRoundTripAndSystemColoursComeFromThePaletteGiven) {
    for (vcl::TColor c :
         {vcl::clBlack, vcl::clWhite, vcl::clRed, vcl::clNavy, vcl::TColor(0x123456)})
        EXPECT_EQ(toTColor(toQColor(c, QPalette())), c) << c;
    EXPECT_EQ(toQColor(vcl::clRed, QPalette()), QColor(255, 0, 0));
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(10, 20, 30));
    palette.setColor(QPalette::Active, QPalette::Base, QColor(40, 50, 60));
    EXPECT_EQ(toQColor(vcl::clHighlight, palette), QColor(10, 20, 30));
    EXPECT_EQ(toQColor(vcl::clWindow, palette), QColor(40, 50, 60));
    EXPECT_EQ(toQColor(vcl::clNone, palette).alpha(), 0);
    EXPECT_EQ(toTColor(QColor()), vcl::clNone);
    EXPECT_EQ(toTColor(QColor(Qt::transparent)), vcl::clNone);
    EXPECT_EQ(toTColor(QColor(1, 2, 3, 128)), vcl::RGB(1, 2, 3)) << "alpha is dropped";
    EXPECT_EQ(toTColor(QColor::fromHsv(0, 255, 255)), vcl::clRed);
}
