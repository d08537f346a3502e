// SPDX-License-Identifier: MIT
// The calendar in the user's locale: names that follow a change of the locale at once, and
// the mirrored calendar of a right-to-left layout. Pictures of it under Arabic and German
// are kept beside the end-to-end test's.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include <QAccessibleTableInterface>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLocale>
#include <QToolButton>

#include "CalendarTestSupport.h"
#include "support/AccessibleEvents.h"
#include "support/QtTestSupport.h"

using namespace wy;
using namespace wy::test;

namespace {

class CalendarLocaleTest : public CalendarFixture {
protected:
    void TearDown() override {
        QLocale::setDefault(QLocale::system());
        CalendarFixture::TearDown();
    }
    // A calendar on 20 June 2001 in the month view.
    TWyCalendar* NewCalendar() {
        auto* c = new TWyCalendar(Form);
        c->SetParent(Form);
        c->SetViewStyle(TCalendarView::cvMonthView);
        c->SetDay(20);
        vcl::test::Settle();
        return c;
    }
    // The program switches its locale and tells Qt, which passes the news on to every widget.
    static void SwitchLocale(const char* name) {
        QLocale::setDefault(QLocale(name));
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
    static QPoint Middle(vcl::TRect r) {
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    static void SavePicture(TWyCalendar* c, const char* name) {
        QDir().mkpath(WY_SCREENSHOT_DIR);
        vcl::test::Grab(c).save(QString("%1/%2").arg(WY_SCREENSHOT_DIR, name));
    }
};

// The arrow glyphs as the panel draws them, whichever font it found.
struct Arrows {
    String Left, Right;
};

Arrows ArrowsOf(TWyCalendar* c) {
    return c->PrevButton()->Font()->Name() == "Wingdings 3" ? Arrows{"\u00C5", "\u00C6"}
                                                            : Arrows{"\u25C0", "\u25B6"};
}

}  // namespace

TEST_F(CalendarLocaleTest, ALocaleChangeRefreshesNamesAndTitleAtOnce) {
    TWyCalendar* c = NewCalendar();
    auto* year = new TWyCalendar(Form);
    year->SetParent(Form);
    year->SetLeft(160);
    vcl::test::Settle();
    ASSERT_EQ(c->TitleButton()->Caption(), "June 2001");
    ASSERT_EQ(c->Grid()->GetCellCaption(1, 0), "Sun");

    SwitchLocale("de_DE");
    EXPECT_EQ(c->TitleButton()->Caption(), "Juni 2001");
    EXPECT_EQ(c->Grid()->GetCellCaption(1, 0), "So");
    EXPECT_EQ(year->Grid()->GetCellCaption(0, 2), "Mai");
    EXPECT_EQ(c->Grid()->PendingRegion().Bounds(), c->Grid()->ClientRect());
    EXPECT_EQ(year->Grid()->PendingRegion().Bounds(), year->Grid()->ClientRect());
    // The locale's first day is offered; the calendar's own start of week stays.
    EXPECT_EQ(vcl::LocaleFirstDayOfWeek(), TDayOfWeek::Monday);
    EXPECT_EQ(c->GetStartOfWeek(), TDayOfWeek::Sunday);
    vcl::test::Settle();
    EXPECT_TRUE(c->Grid()->PendingRegion().IsEmpty());
}

TEST_F(CalendarLocaleTest, RightToLeftTheCalendarIsMirroredButItsCellsKeepTheirMeaning) {
    TWyCalendar* c = NewCalendar();
    TCalendarGrid* g = c->Grid();
    const Arrows arrows = ArrowsOf(c);
    ASSERT_EQ(c->PrevButton()->Caption(), arrows.Left);
    {
        vcl::test::RightToLeftLayout rtl;
        vcl::test::Settle();
        // The cell map is the same: column 0 holds the week numbers, column 1 Sunday.
        EXPECT_EQ(g->GetCellType(0, 1), TTypeOfCell::tcWeekNumber);
        EXPECT_EQ(g->GetCellCaption(1, 0), "Sun");
        EXPECT_EQ(g->GetCellCaption(7, 3), "16");
        // Only where the cells lie is mirrored: the week numbers on the right, Saturday left.
        EXPECT_EQ(g->CellRect(0, 1), vcl::Rect(119, 19, 142, 38));
        EXPECT_EQ(g->CellRect(1, 1), vcl::Rect(102, 19, 119, 38));
        EXPECT_EQ(g->CellRect(7, 1), vcl::Rect(0, 19, 17, 38));
        EXPECT_EQ(g->Col(), 4);  // 20 June, a Wednesday
        // The previous arrow sits on the right and points right; the title stays centred.
        EXPECT_EQ(c->PrevButton()->BoundsRect().Right, c->TitlePanel()->Width());
        EXPECT_EQ(c->NextButton()->Left(), 0);
        EXPECT_EQ(c->PrevButton()->Caption(), arrows.Right);
        EXPECT_EQ(c->NextButton()->Caption(), arrows.Left);
        EXPECT_EQ(c->TitleButton()->Left(), c->NextButton()->Width());
        EXPECT_EQ(c->TitleButton()->Alignment(), vcl::TAlignment::taCenter);

        // Real input: the arrow on the right goes back a month, a click picks the day under
        // the pointer, and Left and Right move the way they point.
        vcl::test::WindowClick(c->PrevButton(), QPoint(c->PrevButton()->Width() / 2, 7));
        EXPECT_EQ(g->SelectedDate(), Ymd(2001, 5, 20));
        vcl::test::WindowClick(c->NextButton(), QPoint(c->NextButton()->Width() / 2, 7));
        vcl::test::WindowClick(g, Middle(g->CellRect(7, 4)));  // 23 June, a Saturday
        EXPECT_EQ(g->SelectedDate(), Ymd(2001, 6, 23));
        const struct {
            int key;
            Qt::KeyboardModifiers modifiers;
            vcl::TDateTime expected;
        } keys[] = {
            {Qt::Key_Left, {}, Ymd(2001, 6, 24)},  // Sunday, first in the next row
            {Qt::Key_Right, {}, Ymd(2001, 6, 23)},
            {Qt::Key_Minus, Qt::KeypadModifier, Ymd(2001, 6, 22)},
            {Qt::Key_Plus, Qt::KeypadModifier, Ymd(2001, 6, 23)},
            {Qt::Key_Right, Qt::ShiftModifier, Ymd(2001, 6, 22)},  // within the week row
            {Qt::Key_Left, Qt::ShiftModifier, Ymd(2001, 6, 23)},
            {Qt::Key_Left, Qt::ShiftModifier, Ymd(2001, 6, 23)},  // already at its left end
        };
        for (const auto& k : keys) {
            vcl::test::Key(g, k.key, k.modifiers);
            EXPECT_EQ(g->SelectedDate(), k.expected) << k.key << " " << int(k.modifiers);
        }
        c->SetViewStyle(TCalendarView::cvYearView);
        vcl::test::Key(g, Qt::Key_Left);
        EXPECT_EQ(g->SelectedDate(), Ymd(2001, 7, 23));
        EXPECT_EQ(g->CellRect(0, 1), vcl::Rect(107, 19, 142, 59));  // January, top right
        c->SetViewStyle(TCalendarView::cvMonthView);
    }
    // Left to right again, everything is as before.
    EXPECT_EQ(g->CellRect(0, 1), vcl::Rect(0, 19, 23, 38));
    EXPECT_EQ(c->PrevButton()->Left(), 0);
    EXPECT_EQ(c->PrevButton()->Caption(), arrows.Left);
    EXPECT_EQ(c->NextButton()->Caption(), arrows.Right);
}

// Pictures to look at: the calendar under Arabic right to left and under German, both views,
// at its own size and a larger one, weeks starting on the locale's first day as an
// application would set them. Each day's heading is told apart from the others, also where
// the names must be shortened.
TEST_F(CalendarLocaleTest, ArabicRightToLeftAndGermanPictures) {
    vcl::test::ParkPointer();
    const struct {
        const char* locale;
        bool rtl;
        const char* name;
        const char* title;
    } cases[] = {
        // The year in the locale's digits, as QCalendarWidget shows it.
        {"ar_EG", true, "ar-rtl", "\u064A\u0648\u0646\u064A\u0648 \u0662\u0660\u0660\u0661"},
        {"de_DE", false, "de", "Juni 2001"},
    };
    for (const auto& k : cases)
        for (QSize size : {QSize(158, 170), QSize(280, 240)}) {
            SCOPED_TRACE(testing::Message() << k.locale << " " << size.width());
            std::optional<vcl::test::RightToLeftLayout> rtl;
            if (k.rtl) rtl.emplace();
            SwitchLocale(k.locale);
            auto* c = new TWyCalendar(Form);
            c->SetParent(Form);
            c->SetBounds(0, 0, size.width(), size.height());
            c->SetStartOfWeek(vcl::LocaleFirstDayOfWeek());
            c->SetViewStyle(TCalendarView::cvMonthView);
            c->SetDay(20);
            vcl::test::Settle();
            EXPECT_EQ(c->TitleButton()->Caption(), k.title);
            EXPECT_EQ(c->PrevButton()->Left() > c->NextButton()->Left(), k.rtl);

            const QImage month = vcl::test::Grab(c);
            std::vector<QImage> headings;
            for (int col = 1; col <= 7; ++col) {
                const vcl::TRect r = c->Grid()->CellRect(col, 0);
                headings.push_back(month.copy(c->Grid()->Left() + r.Left, c->Grid()->Top() + r.Top,
                                              r.Width(), r.Height()));
            }
            for (std::size_t i = 0; i < headings.size(); ++i)
                for (std::size_t j = i + 1; j < headings.size(); ++j)
                    EXPECT_NE(headings[i], headings[j]) << "columns " << i + 1 << " " << j + 1;

            const QString prefix = QString("calendar-%1%2")
                                       .arg(k.name)
                                       .arg(size.width() == 158 ? QString() : "-280x240");
            SavePicture(c, (prefix + "-month.png").toStdString().c_str());
            c->SetViewStyle(TCalendarView::cvYearView);
            vcl::test::Settle();
            SavePicture(c, (prefix + "-year.png").toStdString().c_str());
            delete c;
        }
}

// Under ar_EG the calendar writes its numbers in the locale's digits, as QCalendarWidget does
// (days, weeks and the year), and names the months whole without a dot: Arabic has no
// shorter names. German keeps its digits and shortens long names with a dot.
TEST_F(CalendarLocaleTest, TheLocalesDigitsAndNoDotOnWholeNames) {
    vcl::test::ParkPointer();
    SwitchLocale("ar_EG");
    const QLocale arabic("ar_EG");
    QCalendarWidget qt;
    auto* yearButton = qt.findChild<QToolButton*>("qt_calendar_yearbutton");
    ASSERT_NE(yearButton, nullptr);
    qt.setSelectedDate(QDate(2001, 6, 20));
    TWyCalendar* c = NewCalendar();
    TCalendarGrid* g = c->Grid();
    const String monthName = vcl::FormatSettings().LongMonthNames[5];
    EXPECT_EQ(c->TitleButton()->Caption(), monthName + " " + yearButton->text().toStdString());
    EXPECT_EQ(g->GetCellCaption(4, 4), arabic.toString(20).toStdString());
    EXPECT_EQ(g->GetCellCaption(0, 4), arabic.toString(24).toStdString());  // its week
    EXPECT_EQ(vcl::test::NameOf(vcl::test::AccessibleOf(g)->tableInterface()->cellAt(4, 0)),
              QString::fromStdString("week ") + arabic.toString(24));
    SavePicture(c, "calendar-ar-digits-month.png");

    c->SetViewStyle(TCalendarView::cvYearView);
    vcl::test::Settle();
    for (int month = 1; month <= 12; ++month) {
        const int col = (month - 1) % 4, row = (month - 1) / 4 + 1;
        EXPECT_EQ(g->GetCellCaption(col, row),
                  arabic.standaloneMonthName(month, QLocale::LongFormat).toStdString())
            << month;
    }
    EXPECT_EQ(vcl::test::NameOf(vcl::test::AccessibleOf(g)->tableInterface()->cellAt(1, 0)),
              arabic.standaloneMonthName(1) + " " + yearButton->text());
    SavePicture(c, "calendar-ar-digits-year.png");

    SwitchLocale("de_DE");
    EXPECT_EQ(c->TitleButton()->Caption(), "2001");
    EXPECT_EQ(g->GetCellCaption(0, 3), "Sep.");
    EXPECT_EQ(g->GetCellCaption(0, 2), "Mai");
    c->SetViewStyle(TCalendarView::cvMonthView);
    EXPECT_EQ(g->GetCellCaption(4, 4), "20");
}
