// SPDX-License-Identifier: MIT
// The keyboard modes as a user meets them: keys pressed on the real window and routed by Qt,
// the date and view each gives; the Qt keys side by side with a real QCalendarWidget.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeySequence>
#include <QTableView>
#include <QTest>

#include "CalendarTestSupport.h"
#include "qt/QtControlWidget.h"
#include "support/AccessibleEvents.h"
#include "support/QtTestSupport.h"

using namespace wy;
using namespace wy::test;

namespace {

using enum TKeyboardMode;
using enum TCalendarView;

class CalendarKeysTest : public CalendarFixture {
protected:
    // A panel in a keyboard mode on a date, weeks starting on Sunday, its grid focused.
    TWyCalendar* NewCalendar(TKeyboardMode mode, TDateTime date, TCalendarView view) {
        auto* c = new TWyCalendar(Form);
        c->SetParent(Form);
        c->SetKeyboardMode(mode);
        c->SetViewStyle(view);
        c->Grid()->SetSelectedDate(date);
        c->OnActivate = Activations.Handler();
        c->Grid()->SetFocus();
        vcl::test::Settle();
        return c;
    }
    // A key as the user presses it: into the form's window, which Qt gives the focused widget.
    static void Press(TWyCalendar* c, int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(vcl::qt::WidgetOf(c->Grid())->window()->windowHandle(), Qt::Key(key),
                        modifiers);
    }

    EventCounter Activations;
};

std::string KeyName(int key) {
    return QKeySequence(key).toString().toStdString();
}

struct TKeyCase {
    TKeyboardMode Mode;
    TCalendarView View;
    TDateTime Start;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    TDateTime Expected;
    TCalendarView ExpectedView;
};

}  // namespace

// Each mode's keys from its table, in both views; weeks start on Sunday. A key that a mode
// does not use changes nothing.
TEST_F(CalendarKeysTest, EachModeDoesWhatItsTableSays) {
    const Qt::KeyboardModifiers none, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier,
                                      keypad = Qt::KeypadModifier;
    const TKeyCase cases[] = {
        // The designed keys: Left a day across the month's edge, Home the base's first column
        // of the row, Enter nothing.
        {kmGrid, cvMonthView, Ymd(2021, 5, 1), Qt::Key_Left, none, Ymd(2021, 4, 30), cvMonthView},
        {kmGrid, cvMonthView, Ymd(2021, 1, 13), Qt::Key_Home, none, Ymd(2021, 1, 10), cvMonthView},
        {kmGrid, cvMonthView, Ymd(2021, 1, 13), Qt::Key_Return, none, Ymd(2021, 1, 13),
         cvMonthView},
        {kmGrid, cvMonthView, Ymd(2021, 1, 31), Qt::Key_PageDown, none, Ymd(2021, 1, 31),
         cvMonthView},

        // A date picker's, month view: days and weeks across the month's edge, months, years,
        // the week's and the month's ends, the other view.
        {kmDatePicker, cvMonthView, Ymd(2021, 3, 1), Qt::Key_Left, none, Ymd(2021, 2, 28),
         cvMonthView},
        {kmDatePicker, cvMonthView, Ymd(2021, 2, 28), Qt::Key_Right, none, Ymd(2021, 3, 1),
         cvMonthView},
        {kmDatePicker, cvMonthView, Ymd(2021, 3, 1), Qt::Key_Minus, keypad, Ymd(2021, 2, 28),
         cvMonthView},
        {kmDatePicker, cvMonthView, Ymd(2020, 12, 31), Qt::Key_Plus, keypad, Ymd(2021, 1, 1),
         cvMonthView},
        {kmDatePicker, cvMonthView, Ymd(2021, 3, 3), Qt::Key_Up, none, Ymd(2021, 2, 24),
         cvMonthView},
        {kmDatePicker, cvMonthView, Ymd(2021, 12, 29), Qt::Key_Down, none, Ymd(2022, 1, 5),
         cvMonthView},
        {kmDatePicker, cvMonthView, Ymd(2021, 3, 31), Qt::Key_PageUp, none, Ymd(2021, 2, 28),
         cvMonthView},
        {kmDatePicker, cvMonthView, Ymd(2021, 12, 31), Qt::Key_PageDown, none, Ymd(2022, 1, 31),
         cvMonthView},
        {kmDatePicker, cvMonthView, Ymd(2024, 2, 29), Qt::Key_PageUp, shift, Ymd(2023, 2, 28),
         cvMonthView},
        {kmDatePicker, cvMonthView, Ymd(2021, 6, 15), Qt::Key_PageDown, shift, Ymd(2022, 6, 15),
         cvMonthView},
        // Wednesday 3 March 2021: its week runs from Sunday 28 February to Saturday 6 March.
        {kmDatePicker, cvMonthView, Ymd(2021, 3, 3), Qt::Key_Home, none, Ymd(2021, 2, 28),
         cvMonthView},
        {kmDatePicker, cvMonthView, Ymd(2021, 3, 3), Qt::Key_End, none, Ymd(2021, 3, 6),
         cvMonthView},
        {kmDatePicker, cvMonthView, Ymd(2021, 3, 17), Qt::Key_Home, ctrl, Ymd(2021, 3, 1),
         cvMonthView},
        {kmDatePicker, cvMonthView, Ymd(2021, 2, 10), Qt::Key_End, ctrl, Ymd(2021, 2, 28),
         cvMonthView},
        {kmDatePicker, cvMonthView, Ymd(2021, 2, 10), Qt::Key_Return, none, Ymd(2021, 2, 10),
         cvYearView},
        {kmDatePicker, cvMonthView, Ymd(2021, 2, 10), Qt::Key_F4, none, Ymd(2021, 2, 10),
         cvYearView},
        {kmDatePicker, cvMonthView, Ymd(2021, 2, 10), Qt::Key_Left, shift, Ymd(2021, 2, 10),
         cvMonthView},
        {kmDatePicker, cvMonthView, Ymd(2021, 2, 10), Qt::Key_Escape, none, Ymd(2021, 2, 10),
         cvMonthView},

        // A date picker's, year view: a month, a row of four, a year, the row's and the year's
        // ends, the month's view; the day shortened where the month is shorter.
        {kmDatePicker, cvYearView, Ymd(2021, 1, 31), Qt::Key_Left, none, Ymd(2020, 12, 31),
         cvYearView},
        {kmDatePicker, cvYearView, Ymd(2021, 1, 31), Qt::Key_Right, none, Ymd(2021, 2, 28),
         cvYearView},
        {kmDatePicker, cvYearView, Ymd(2021, 6, 15), Qt::Key_Up, none, Ymd(2021, 2, 15),
         cvYearView},
        {kmDatePicker, cvYearView, Ymd(2021, 10, 31), Qt::Key_Down, none, Ymd(2022, 2, 28),
         cvYearView},
        {kmDatePicker, cvYearView, Ymd(2024, 2, 29), Qt::Key_PageUp, none, Ymd(2023, 2, 28),
         cvYearView},
        {kmDatePicker, cvYearView, Ymd(2021, 6, 15), Qt::Key_PageDown, shift, Ymd(2022, 6, 15),
         cvYearView},
        {kmDatePicker, cvYearView, Ymd(2021, 7, 15), Qt::Key_Home, none, Ymd(2021, 5, 15),
         cvYearView},
        {kmDatePicker, cvYearView, Ymd(2021, 7, 31), Qt::Key_End, none, Ymd(2021, 8, 31),
         cvYearView},
        {kmDatePicker, cvYearView, Ymd(2021, 7, 15), Qt::Key_Home, ctrl, Ymd(2021, 1, 15),
         cvYearView},
        {kmDatePicker, cvYearView, Ymd(2021, 7, 31), Qt::Key_End, ctrl, Ymd(2021, 12, 31),
         cvYearView},
        {kmDatePicker, cvYearView, Ymd(2021, 7, 15), Qt::Key_Return, none, Ymd(2021, 7, 15),
         cvMonthView},

        // Qt's keys in the year view, which QCalendarWidget lacks: a date picker's moves, and
        // Enter opens the month.
        {kmQtCalendar, cvYearView, Ymd(2021, 7, 15), Qt::Key_Down, none, Ymd(2021, 11, 15),
         cvYearView},
        {kmQtCalendar, cvYearView, Ymd(2021, 7, 15), Qt::Key_Home, none, Ymd(2021, 1, 15),
         cvYearView},
        {kmQtCalendar, cvYearView, Ymd(2021, 7, 15), Qt::Key_Return, none, Ymd(2021, 7, 15),
         cvMonthView},
    };
    for (const TKeyCase& k : cases) {
        TWyCalendar* c = NewCalendar(k.Mode, k.Start, k.View);
        SCOPED_TRACE(testing::Message() << KeyboardModeInfo.Names[std::size_t(k.Mode)] << " "
                                        << (k.View == cvYearView ? "year" : "month") << " "
                                        << KeyName(k.Key) << " " << int(k.Modifiers));
        Press(c, k.Key, k.Modifiers);
        EXPECT_EQ(c->Grid()->SelectedDate(), k.Expected);
        EXPECT_EQ(c->GetViewStyle(), k.ExpectedView);
        EXPECT_EQ(Activations.Count, 0);
        delete c;
    }
    EXPECT_TRUE(vcl::test::RecordedExceptions().empty());
}

// The Qt keys do what a QCalendarWidget of Qt 6.4 does with the same keys from the same day:
// days and weeks across the month's and the year's edge, months with the day shortened,
// whatever modifier is held; Enter activates the day, other keys do nothing. Right to left
// the arrows go the way they point in both.
TEST_F(CalendarKeysTest, QtKeysDoWhatQCalendarWidgetDoes) {
    TWyCalendar* c = NewCalendar(kmQtCalendar, Ymd(2021, 1, 1), cvMonthView);
    const struct {
        int Key;
        Qt::KeyboardModifiers Modifiers;
    } keys[] = {
        {Qt::Key_Left, {}},
        {Qt::Key_Right, {}},
        {Qt::Key_Up, {}},
        {Qt::Key_Down, {}},
        {Qt::Key_PageUp, {}},
        {Qt::Key_PageDown, {}},
        {Qt::Key_PageUp, Qt::ControlModifier},
        {Qt::Key_PageDown, Qt::ControlModifier},
        {Qt::Key_PageUp, Qt::ShiftModifier},
        {Qt::Key_Home, {}},
        {Qt::Key_End, {}},
        {Qt::Key_Home, Qt::ControlModifier},
        {Qt::Key_End, Qt::ControlModifier},
        {Qt::Key_Left, Qt::ShiftModifier},
        {Qt::Key_Right, Qt::ControlModifier},
        {Qt::Key_Down, Qt::AltModifier},
        {Qt::Key_Return, {}},
        {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_F4, {}},
        {Qt::Key_Escape, {}},
    };
    const QDate starts[] = {QDate(2021, 1, 1),   QDate(2021, 1, 31), QDate(2021, 3, 31),
                            QDate(2020, 12, 31), QDate(2024, 2, 29), QDate(2021, 6, 13)};
    // A new QCalendarWidget for each key: a printable key opens its own date editor, which
    // then takes the keys that follow.
    auto compare = [&](const QDate& start, int key, Qt::KeyboardModifiers modifiers) {
        SCOPED_TRACE(testing::Message() << start.toString(Qt::ISODate).toStdString() << " "
                                        << KeyName(key) << " " << int(modifiers));
        QCalendarWidget qt;
        qt.setFirstDayOfWeek(Qt::Sunday);
        qt.setSelectedDate(start);
        qt.show();
        qt.findChild<QTableView*>()->setFocus();
        int qtActivations = 0;
        QObject::connect(&qt, &QCalendarWidget::activated, [&] { ++qtActivations; });
        c->Grid()->SetSelectedDate(Ymd(start.year(), start.month(), start.day()));
        Activations.Count = 0;
        QTest::keyClick(qt.windowHandle(), Qt::Key(key), modifiers);
        Press(c, key, modifiers);
        const QDate expected = qt.selectedDate();
        EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(expected.year(), expected.month(), expected.day()))
            << "Qt: " << expected.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(Activations.Count, qtActivations);
        EXPECT_EQ(Activations.Count, key == Qt::Key_Return || key == Qt::Key_Enter ? 1 : 0);
    };
    for (const QDate& start : starts)
        for (const auto& k : keys) compare(start, k.Key, k.Modifiers);

    vcl::test::RightToLeftLayout rtl;
    for (int key : {Qt::Key_Left, Qt::Key_Right}) compare(QDate(2021, 1, 31), key, {});
    EXPECT_TRUE(vcl::test::RecordedExceptions().empty());
}

// The date picker's and Qt's moves land on their day moved into the range, and stop quietly at
// the first and last day there are; the designed Left and Right still raise there.
TEST_F(CalendarKeysTest, MovesStayInTheRangeAndInsideTheDates) {
    for (TKeyboardMode mode : {kmDatePicker, kmQtCalendar}) {
        SCOPED_TRACE(KeyboardModeInfo.Names[std::size_t(mode)]);
        TWyCalendar* c = NewCalendar(mode, Ymd(2021, 6, 15), cvMonthView);
        c->SetDateRange(Ymd(2021, 6, 10), Ymd(2021, 6, 20));
        Press(c, Qt::Key_Down);
        EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2021, 6, 20));
        Press(c, Qt::Key_PageUp);
        EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2021, 6, 10));
        Press(c, Qt::Key_Up);
        EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2021, 6, 10));

        c->SetDateRange(TCalendarGrid::FirstDay, TCalendarGrid::LastDay);
        c->Grid()->SetSelectedDate(Ymd(9999, 12, 31));
        for (int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown}) Press(c, key);
        EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(9999, 12, 31));
        c->Grid()->SetSelectedDate(Ymd(1, 1, 1));
        for (int key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_PageUp}) Press(c, key);
        EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(1, 1, 1));
        delete c;
    }
    EXPECT_TRUE(vcl::test::RecordedExceptions().empty());
}

namespace {

// Lets a test see the key code after the grid's key handling.
class TKeyGrid : public TCalendarGrid {
    VCL_CLASS(TKeyGrid, TCalendarGrid)
public:
    explicit TKeyGrid(vcl::TComponent* owner) : TCalendarGrid(owner, StaticClass()) {}
    std::uint16_t After(std::uint16_t key, vcl::TShiftState shift = {}) {
        KeyDown(key, shift);
        return key;
    }
};

const vcl::TClassInfo& TKeyGrid::StaticClass() {
    static const vcl::TClassInfo info = vcl::TClassBuilder<TKeyGrid>("TKeyGrid").Build();
    return info;
}

}  // namespace

// A key that the date picker's or Qt's keys use is marked as taken (set to 0), so that the
// others can go on to the parent (Escape to a dialog); the designed keys leave every key as it
// was. The grid's OnKeyDown sees only the keys the calendar does not use itself.
TEST_F(CalendarKeysTest, TakenKeysAreMarkedAndOthersGoOn) {
    auto* g = new TKeyGrid(Form);
    g->SetParent(Form);
    g->SetCalendarView(cvMonthView);
    g->SetSelectedDate(Ymd(2021, 6, 15));
    std::vector<std::uint16_t> seen;
    g->OnKeyDown = [&](vcl::TObject*, std::uint16_t& key, vcl::TShiftState) {
        seen.push_back(key);
    };
    EXPECT_EQ(g->After(vcl::VK_LEFT), vcl::VK_LEFT);
    EXPECT_EQ(g->After(vcl::VK_DOWN), vcl::VK_DOWN);
    EXPECT_EQ(seen, std::vector<std::uint16_t>{vcl::VK_DOWN});  // the base's key event

    for (TKeyboardMode mode : {kmDatePicker, kmQtCalendar}) {
        SCOPED_TRACE(KeyboardModeInfo.Names[std::size_t(mode)]);
        g->SetKeyboardMode(mode);
        seen.clear();
        EXPECT_EQ(g->After(vcl::VK_NEXT), 0);
        EXPECT_EQ(g->After(vcl::VK_RETURN), 0);
        EXPECT_EQ(g->After(vcl::VK_ESCAPE), vcl::VK_ESCAPE);
        EXPECT_EQ(g->After(vcl::VK_TAB), vcl::VK_TAB);
        EXPECT_EQ(seen, (std::vector<std::uint16_t>{vcl::VK_ESCAPE, vcl::VK_TAB}));
    }
}

// Whichever keys the grid takes, the title-bar buttons offer their press to assistive
// technology, and it does what a click does.
TEST_F(CalendarKeysTest, TheButtonsOfferTheirPressInEveryMode) {
    for (TKeyboardMode mode : {kmGrid, kmDatePicker, kmQtCalendar}) {
        SCOPED_TRACE(KeyboardModeInfo.Names[std::size_t(mode)]);
        TWyCalendar* c = NewCalendar(mode, Ymd(2021, 6, 15), cvMonthView);
        for (vcl::TControl* b : {c->PrevButton(), c->TitleButton(), c->NextButton()})
            EXPECT_EQ(vcl::test::AccessibleOf(b)->actionInterface()->actionNames(),
                      QStringList{QAccessibleActionInterface::pressAction()});
        auto press = [](vcl::TControl* b) {
            vcl::test::AccessibleOf(b)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        };
        press(c->NextButton());
        EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2021, 7, 15));
        press(c->PrevButton());
        EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2021, 6, 15));
        press(c->TitleButton());
        EXPECT_EQ(c->GetViewStyle(), cvYearView);
        delete c;
    }
}
