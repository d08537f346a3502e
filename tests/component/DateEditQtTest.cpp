// SPDX-License-Identifier: MIT
// The date field on Qt, through real keys and clicks: what people type in each locale, the
// drop-down's commit and cancel paths, where the pop-up opens (pictures of it in
// WY_SCREENSHOT_DIR), and what assistive technology is told.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/calendar/WyDateEdit.h"

#include "CalendarTestSupport.h"
#include "qt/QtControlWidget.h"
#include "qt/QtStdControlWidget.h"
#include "support/QtTestSupport.h"

using namespace wy;
using namespace wy::test;
using vcl::TDateTime;

namespace {

class DateEditQtTest : public CalendarFixture {
protected:
    void SetUp() override {
        Today = Ymd(2026, 12, 16);
        CalendarFixture::SetUp();
        Field = new TWyDateEdit(Form);
        Field->SetParent(Form);
        Field->SetBounds(20, 20, 150, 24);
        Other = new vcl::TEdit(Form);
        Other->SetParent(Form);
        Other->SetBounds(250, 20, 100, 24);
        Field->OnChange = Changes.Handler();
        vcl::test::Activate(Form);
        Field->SetFocus();
        vcl::test::Settle();
    }
    void TearDown() override {
        Field->CloseUp(false);
        CalendarFixture::TearDown();
    }

    QLineEdit* Line() const {
        return static_cast<QLineEdit*>(vcl::qt::InputWidgetOf(Field->Edit()));
    }
    // Keys as the user presses them: to whichever widget has the keyboard.
    static void Key(int key, Qt::KeyboardModifiers m = {}) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, static_cast<Qt::Key>(key), m);
        vcl::test::Settle();
    }
    // Replaces the field's text by typing. QTest has keys for ASCII only: other characters
    // come as a keyboard layout sends them, as text with no key of their own.
    void Type(const QString& text) {
        Line()->selectAll();
        QTest::keyClick(Line(), Qt::Key_Backspace);
        for (QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(Line(), c.toLatin1());
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(Line(), &press);
        }
    }
    QWidget* PopupWidget() const { return vcl::qt::WidgetOf(Field->Popup()); }
    QRect FieldOnScreen() const {
        QWidget* w = vcl::qt::WidgetOf(Field);
        return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    // The centre of the day's cell in the pop-up's grid.
    QPoint DayCell(TDateTime day) const {
        TCalendarGrid* grid = Field->Calendar()->Grid();
        for (int row = 1; row < 7; ++row)
            for (int col = 1; col < 8; ++col)
                if (grid->GetCellType(col, row) == TTypeOfCell::tcDay &&
                    grid->CellToDate(col, row) == day) {
                    const vcl::TRect r = grid->CellRect(col, row);
                    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
                }
        ADD_FAILURE() << "no cell shows the day";
        return {};
    }
    // The form and the open pop-up where they lie on the screen, for a look at them.
    void SavePicture(const QString& name) {
        QDir().mkpath(WY_SCREENSHOT_DIR);
        QWidget* form = vcl::qt::WidgetOf(Form);
        const QRect area = form->frameGeometry().united(PopupWidget()->geometry());
        QImage picture(area.size(), QImage::Format_RGB32);
        picture.fill(Qt::darkGray);
        QPainter painter(&picture);
        painter.drawPixmap(form->geometry().topLeft() - area.topLeft(), form->grab());
        painter.drawPixmap(PopupWidget()->geometry().topLeft() - area.topLeft(),
                           PopupWidget()->grab());
        painter.end();
        picture.save(QString("%1/%2").arg(WY_SCREENSHOT_DIR, name));
    }

    TWyDateEdit* Field = nullptr;
    vcl::TEdit* Other = nullptr;
    EventCounter Changes;
};

}  // namespace

// What people type in each locale, committed with Enter: the date it gives, or the invalid
// state with the text kept and the date as it was. Today is 2026-12-16.
TEST_F(DateEditQtTest, TypedInputsPerLocale) {
    const struct {
        const char* Locale;
        const char* Typed;
        int Year, Month, Day;  // 0: invalid
    } rows[] = {
        {"de_DE", "24.12.2026", 2026, 12, 24},
        {"de_DE", "1.2.27", 2027, 2, 1},
        {"de_DE", "24.12.76", 1976, 12, 24},
        {"de_DE", "24.12.", 2026, 12, 24},
        {"de_DE", "31.02.2026", 0, 0, 0},
        {"de_DE", "12/24/2026", 0, 0, 0},
        {"en_US", "12/24/2026", 2026, 12, 24},
        {"en_US", "1/2/27", 2027, 1, 2},
        {"en_US", "Dec 24, 2026", 2026, 12, 24},
        {"en_US", "24/12/2026", 0, 0, 0},
        {"en_GB", "24/12/2026", 2026, 12, 24},
        {"en_GB", "2/1/27", 2027, 1, 2},
        {"en_GB", "12/24/2026", 0, 0, 0},
        {"fr_FR", "24/12/2026", 2026, 12, 24},
        {"fr_FR", "24 d\u00e9cembre 2026", 2026, 12, 24},
        {"fr_FR", "29/02/2027", 0, 0, 0},
        {"ja_JP", "2026/12/24", 2026, 12, 24},
        {"ja_JP", "27/1/2", 2027, 1, 2},
        {"ja_JP", "24/12/2026", 0, 0, 0},
        // ISO 8601 in every locale.
        {"de_DE", "2026-12-24", 2026, 12, 24},
        {"en_US", "2026-12-24", 2026, 12, 24},
        {"ja_JP", "2026-12-24", 2026, 12, 24},
        {"en_GB", "2026-02-30", 0, 0, 0},
    };
    for (const auto& row : rows) {
        vcl::SetFormatSettings(vcl::FormatSettingsForLocale(row.Locale));
        Field->SetDate(Today);
        Field->Commit();
        Changes.Count = 0;
        Type(QString::fromUtf8(row.Typed));
        Key(Qt::Key_Return);
        if (row.Year == 0) {
            EXPECT_TRUE(Field->Invalid()) << row.Locale << ": " << row.Typed;
            EXPECT_EQ(Line()->text().toStdString(), row.Typed);
            EXPECT_EQ(Field->Date(), Today);
            EXPECT_EQ(Changes.Count, 0);
        } else {
            EXPECT_FALSE(Field->Invalid()) << row.Locale << ": " << row.Typed;
            EXPECT_EQ(Field->Date(), Ymd(row.Year, row.Month, row.Day))
                << row.Locale << ": " << row.Typed;
            EXPECT_EQ(Changes.Count, 1) << row.Locale << ": " << row.Typed;
        }
    }
}

// Alt+Down, F4 and the button open the pop-up; Enter and a click on a day commit; Escape
// and a click outside close it without a change, and the field has the keyboard again.
TEST_F(DateEditQtTest, CommitAndCancelThroughKeysAndClicks) {
    vcl::SetFormatSettings(vcl::FormatSettingsForLocale("en_GB"));
    Field->SetDate(Today);
    Changes.Count = 0;

    Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(Field->DroppedDown());
    EXPECT_EQ(QApplication::activePopupWidget(), PopupWidget());
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Field->DroppedDown());
    EXPECT_FALSE(PopupWidget()->isVisible());
    EXPECT_EQ(Field->Date(), Today);
    EXPECT_EQ(QApplication::focusWidget(), Line());

    Key(Qt::Key_F4);
    ASSERT_TRUE(Field->DroppedDown());
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);
    EXPECT_FALSE(Field->DroppedDown());
    EXPECT_EQ(Field->Date(), Today + 1);
    EXPECT_EQ(Line()->text(), "17/12/2026");
    EXPECT_EQ(Changes.Count, 1);

    const vcl::TRect button = Field->ButtonRect();
    const QPoint onButton((button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2);
    vcl::test::WindowClick(Field, onButton);
    ASSERT_TRUE(Field->DroppedDown());
    vcl::test::WindowClick(Field->Calendar()->Grid(), DayCell(Ymd(2026, 12, 3)));
    EXPECT_FALSE(Field->DroppedDown());
    EXPECT_EQ(Field->Date(), Ymd(2026, 12, 3));
    EXPECT_EQ(Changes.Count, 2);

    // A click outside closes it; one on the button closes it and does not open it again.
    vcl::test::WindowClick(Field, onButton);
    ASSERT_TRUE(Field->DroppedDown());
    Key(Qt::Key_Left);
    vcl::test::WindowClick(Other, QPoint(10, 10));
    EXPECT_FALSE(Field->DroppedDown());
    vcl::test::WindowClick(Field, onButton);
    ASSERT_TRUE(Field->DroppedDown());
    vcl::test::WindowClick(Field, onButton);
    EXPECT_FALSE(Field->DroppedDown());
    EXPECT_EQ(Field->Date(), Ymd(2026, 12, 3));
    EXPECT_EQ(Changes.Count, 2);

    // Typed text commits when the focus leaves by Tab.
    Field->SetFocus();
    Type("1/1/2027");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Field->Date(), Ymd(2027, 1, 1));
    EXPECT_EQ(Changes.Count, 3);
}

// Under the field and its left edge on the field's; above it at the screen's bottom; right
// to left, its right edge on the field's.
TEST_F(DateEditQtTest, ThePopupOpensUnderAboveAndMirrored) {
    QWidget* form = vcl::qt::WidgetOf(Form);
    const QRect screen = form->screen()->availableGeometry();

    form->move(screen.left() + 40, screen.top() + 40);
    vcl::test::Settle();
    Field->DropDown();
    ASSERT_TRUE(Field->DroppedDown());
    EXPECT_EQ(PopupWidget()->windowType(), Qt::Popup);
    EXPECT_EQ(PopupWidget()->geometry().top(), FieldOnScreen().bottom() + 1);
    EXPECT_EQ(PopupWidget()->geometry().left(), FieldOnScreen().left());
    SavePicture("date-edit-below.png");
    Field->CloseUp(false);

    form->move(screen.left() + 40, screen.bottom() - 80);
    vcl::test::Settle();
    Field->DropDown();
    EXPECT_EQ(PopupWidget()->geometry().bottom(), FieldOnScreen().top() - 1);
    SavePicture("date-edit-above.png");
    Field->CloseUp(false);

    vcl::test::RightToLeftLayout rtl;
    form->move(screen.left() + 300, screen.top() + 40);
    vcl::test::Settle();
    Field->DropDown();
    EXPECT_EQ(PopupWidget()->geometry().right(), FieldOnScreen().right());
    EXPECT_TRUE(Field->Calendar()->RightToLeft());
    SavePicture("date-edit-right-to-left.png");
    Field->CloseUp(false);
}

// An editable combo box with a pop-up: collapsed or expanded, its text as the value, and
// "invalid entry" in its description while the text is no date.
TEST_F(DateEditQtTest, AnEditableComboBoxToAssistiveTechnology) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(vcl::qt::WidgetOf(Field));
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::ComboBox);
    EXPECT_TRUE(iface->state().collapsed);
    EXPECT_EQ(iface->text(QAccessible::Value), Line()->text());
    Field->DropDown();
    EXPECT_TRUE(iface->state().expanded);
    Field->CloseUp(false);
    Type("99.99.9999");
    Key(Qt::Key_Return);
    EXPECT_EQ(iface->text(QAccessible::Value), "99.99.9999");
    EXPECT_EQ(iface->text(QAccessible::Description), "invalid entry");
    // The pop-up's grid is the calendar's table.
    Field->DropDown();
    QAccessibleInterface* grid =
        QAccessible::queryAccessibleInterface(vcl::qt::WidgetOf(Field->Calendar()->Grid()));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
}
