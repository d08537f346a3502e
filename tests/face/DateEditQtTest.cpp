// SPDX-License-Identifier: MIT
// wyntra::DateEdit through real keys and clicks: QDateEdit's names, dateChanged once per
// committed change and never for a Return that changes nothing, the pop-up's keys (Alt+Down,
// F4, Escape, Enter) and a click on a day, and editingFinished.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/calendar/WyDateEdit.h"
#include "wyntra/qt/CalendarWidget.h"
#include "wyntra/qt/Conversions.h"
#include "wyntra/qt/DateEdit.h"
#include "wyntra/vcl/rtl/DateUtils.h"
#include "wyntra/vcl/rtl/Locale.h"

#include "qt/QtControlWidget.h"
#include "qt/QtStdControlWidget.h"
#include "support/QtTestSupport.h"

namespace {

using wyntra::DateEdit;

// Fixture: a window with the date field above a plain line edit, so Tab has somewhere to move the
// focus. Today's date and the en_GB format settings are fixed, and each test starts with the field
// focused.
class DateEditFaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Pinning the date source to 16 Dec 2026 keeps the tests off the real clock; TearDown
        // clears it again with an empty function.
        vcl::SetDateSource([] { return vcl::EncodeDate(2026, 12, 16); });
        // en_GB gives the day-first dd/MM/yyyy format that the text checks rely on, so the start
        // date shows as "16/12/2026".
        vcl::SetFormatSettings(vcl::FormatSettingsForLocale("en_GB"));
        Window = new QWidget;
        auto* layout = new QVBoxLayout(Window);
        Field = new DateEdit(QDate(2026, 12, 16), Window);
        Other = new QLineEdit(Window);
        layout->addWidget(Field);
        layout->addWidget(Other);
        layout->addStretch();
        Window->resize(320, 260);
        Window->show();
        // The window must be active and the field focused before settling, because Key sends each
        // key to whatever widget has the focus.
        QApplication::setActiveWindow(Window);
        Field->setFocus();
        vcl::test::Settle();
    }
    // Deleting Window also deletes Field and Other, which are its children; the date source and
    // format settings are then reset so later tests see the environment's own.
    void TearDown() override {
        delete Window;
        vcl::SetDateSource({});
        vcl::LoadFormatSettingsFromEnvironment();
    }

    // The QLineEdit that Qt shows for the wrapped edit control; typing goes here, and its text is
    // what the user sees.
    QLineEdit* Line() const {
        return qobject_cast<QLineEdit*>(vcl::qt::InputWidgetOf(Field->dateEdit()->Edit()));
    }
    // Sends the key to the current focus widget, so it reaches the calendar while the pop-up holds
    // the focus and the line otherwise; Settle lets queued events run before the next check.
    static void Key(int key, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), m);
        vcl::test::Settle();
    }
    // The top-level window that holds the calendar widget, i.e. the pop-up whose visibility the
    // tests check.
    QWidget* Popup() const { return Field->calendarWidget()->window(); }

    QWidget* Window = nullptr;
    DateEdit* Field = nullptr;
    QLineEdit* Other = nullptr;
};

}  // namespace

TEST_F(DateEditFaceTest, QDateEditsNamesAndDefaults) {
    EXPECT_EQ(Field->date(), QDate(2026, 12, 16));
    EXPECT_TRUE(Field->calendarPopup());
    EXPECT_EQ(Field->displayFormat(), "dd/MM/yyyy");
    EXPECT_EQ(Field->minimumDate(), QDate(1, 1, 1));
    EXPECT_EQ(Field->maximumDate(), QDate(9999, 12, 31));
    EXPECT_NE(Field->calendarWidget(), nullptr);
    EXPECT_EQ(Line()->text(), "16/12/2026");

    QSignalSpy changed(Field, &DateEdit::dateChanged);
    // Narrowing the range clamps the current date, 16 Dec 2026, to the new maximum of 30 Jun 2026;
    // that clamp is the single dateChanged counted below.
    Field->setDateRange(QDate(2026, 1, 1), QDate(2026, 6, 30));
    EXPECT_EQ(Field->date(), QDate(2026, 6, 30));
    Field->setDate(QDate(2027, 1, 1));  // outside: nothing
    // A new format rewrites the shown text without changing the date, so the count stays at 1.
    Field->setDisplayFormat("yyyy-MM-dd");
    EXPECT_EQ(Line()->text(), "2026-06-30");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toDate(), QDate(2026, 6, 30));

    // Only with empty allowed does a null QDate leave the field empty.
    Field->setAllowEmpty(true);
    Field->setDate(QDate());
    EXPECT_TRUE(Field->isEmpty());
    EXPECT_TRUE(Field->date().isNull());
    // With the pop-up switched off, F4 must not open the calendar.
    Field->setCalendarPopup(false);
    Key(Qt::Key_F4);
    EXPECT_FALSE(Popup()->isVisible());
}

// dateChanged fires once per committed change: not per keystroke, not for a Return that
// changes nothing; text that is no date is kept.
TEST_F(DateEditFaceTest, TypingCommitsOnReturnAndWhenTheFocusLeaves) {
    QSignalSpy changed(Field, &DateEdit::dateChanged);
    QSignalSpy finished(Field, &DateEdit::editingFinished);
    Line()->selectAll();
    // keyClicks types straight into the line without settling between characters; the count of 0
    // shows that typing alone commits nothing.
    QTest::keyClicks(Line(), "24/12/2026");
    EXPECT_EQ(changed.count(), 0);
    Key(Qt::Key_Return);
    EXPECT_EQ(Field->date(), QDate(2026, 12, 24));
    // A second Return with unchanged text must not emit again, so the count is still 1.
    Key(Qt::Key_Return);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_GE(finished.count(), 1);

    Line()->selectAll();
    // 30 February is no date: the text stays as typed, the field reports invalid text, and the
    // date remains 24 Dec.
    QTest::keyClicks(Line(), "30/02/2026");
    Key(Qt::Key_Return);
    EXPECT_TRUE(Field->hasInvalidText());
    EXPECT_EQ(Line()->text(), "30/02/2026");
    EXPECT_EQ(Field->date(), QDate(2026, 12, 24));

    Line()->selectAll();
    // A short form with a two-digit year is committed when Tab moves the focus away, giving 1 Jan
    // 2027 and the second change.
    QTest::keyClicks(Line(), "1/1/27");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Field->date(), QDate(2027, 1, 1));
    EXPECT_EQ(changed.count(), 2);
}

// A selection moved inside the pop-up commits only on Enter or a click; Escape leaves the
// date as it was and gives the field the keyboard again.
TEST_F(DateEditFaceTest, ThePopupCommitsOnEnterOrAClickAndEscapeCancels) {
    QSignalSpy changed(Field, &DateEdit::dateChanged);
    // Alt+Down opens the pop-up, and it must become Qt's active popup so the following keys go to
    // the calendar.
    Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(Popup()->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), Popup());
    EXPECT_EQ(Field->calendarWidget()->selectedDate(), QDate(2026, 12, 16));
    // Right only moves the calendar's selection; Escape then drops it, and the focus returns to
    // the line.
    Key(Qt::Key_Right);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Popup()->isVisible());
    EXPECT_EQ(Field->date(), QDate(2026, 12, 16));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), Line());

    Key(Qt::Key_F4);
    ASSERT_TRUE(Popup()->isVisible());
    // Two Right steps from 16 Dec select 18 Dec, and Return commits that as one change.
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(changed.count(), 0);
    Key(Qt::Key_Return);
    EXPECT_FALSE(Popup()->isVisible());
    EXPECT_EQ(Field->date(), QDate(2026, 12, 18));
    EXPECT_EQ(changed.count(), 1);

    Key(Qt::Key_F4);
    ASSERT_TRUE(Popup()->isVisible());
    // Scans the day cells in rows 1 to 6 and columns 1 to 7 for the one showing 3 Dec 2026 and
    // clicks its centre; that click closes the pop-up and commits.
    wy::TCalendarGrid* grid = Field->calendarWidget()->calendar()->Grid();
    for (int row = 1; row < 7; ++row)
        for (int col = 1; col < 8; ++col)
            if (grid->GetCellType(col, row) == wy::TTypeOfCell::tcDay &&
                grid->CellToDate(col, row) == vcl::EncodeDate(2026, 12, 3)) {
                const vcl::TRect r = grid->CellRect(col, row);
                vcl::test::WindowClick(grid,
                                       QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            }
    EXPECT_FALSE(Popup()->isVisible());
    EXPECT_EQ(Field->date(), QDate(2026, 12, 3));
    EXPECT_EQ(changed.count(), 2);
}

// The field greys with the widget and takes its palette's text and base colours.
TEST_F(DateEditFaceTest, DisabledLookAndPalette) {
    // The palette's Base and Text colours are mapped through toTColor onto the wrapped control's
    // colour and its font colour.
    QPalette palette = Field->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 200));
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    Field->setPalette(palette);
    EXPECT_EQ(Field->dateEdit()->Color(), wyntra::toTColor(QColor(255, 255, 200)));
    EXPECT_EQ(Field->dateEdit()->Font()->Color(), wyntra::toTColor(QColor(0, 0, 128)));
    // Disabling reaches both the wrapped control and its line edit, and F4 must then leave the
    // pop-up shut.
    Field->setEnabled(false);
    EXPECT_FALSE(Field->dateEdit()->Enabled());
    EXPECT_FALSE(Line()->isEnabled());
    Key(Qt::Key_F4);
    EXPECT_FALSE(Popup()->isVisible());
    Field->setEnabled(true);
    EXPECT_TRUE(Line()->isEnabled());
}

// The button opens the pop-up, and closes it again without opening it anew.
TEST_F(DateEditFaceTest, TheButtonOpensAndCloses) {
    // Clicks the centre of the button rectangle twice: the first click opens the pop-up, and the
    // second must only close it, leaving the date unchanged.
    wy::TWyDateEdit* edit = Field->dateEdit();
    const vcl::TRect r = edit->ButtonRect();
    const QPoint button((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    vcl::test::WindowClick(edit, button);
    ASSERT_TRUE(Popup()->isVisible());
    vcl::test::WindowClick(edit, button);
    EXPECT_FALSE(Popup()->isVisible());
    EXPECT_EQ(Field->date(), QDate(2026, 12, 16));
}
