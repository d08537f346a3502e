// SPDX-License-Identifier: MIT
// The calendar as assistive technology sees it through Qt's accessibility framework: the
// panel, its buttons and the grid's table of cells, their names, states, events and actions.
#include <gtest/gtest.h>

#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QLocale>

#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Timer.h"

#include "CalendarTestSupport.h"
#include "support/AccessibleEvents.h"
#include "support/QtTestSupport.h"

using namespace wy;
using namespace wy::test;
using vcl::test::AccessibleOf;
using vcl::test::NameOf;

namespace {

constexpr const char* NoDate = "no date, outside the calendar's range";

class CalendarAccessibilityTest : public CalendarFixture {
protected:
    // A panel in the month view on the given date, weeks starting on Monday.
    TWyCalendar* NewCalendar(TDateTime date, TCalendarView view = TCalendarView::cvMonthView) {
        auto* c = new TWyCalendar(Form);
        c->SetParent(Form);
        c->SetStartOfWeek(TDayOfWeek::Monday);
        c->SetViewStyle(view);
        c->Grid()->SetSelectedDate(date);
        vcl::test::Settle();
        return c;
    }
    static QAccessibleTableInterface* Table(TWyCalendar* c) {
        return AccessibleOf(c->Grid())->tableInterface();
    }
    static QAccessibleInterface* Cell(TWyCalendar* c, int col, int row) {
        return Table(c)->cellAt(row, col);
    }
    static QString Description(QAccessibleInterface* iface) {
        return iface->text(QAccessible::Description);
    }
    static void Press(vcl::TControl* button) {
        AccessibleOf(button)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    }
};

struct TCellCase {
    int Col, Row;
    QAccessible::Role Role;
    const char* Name;
    const char* Description;
};

}  // namespace

TEST_F(CalendarAccessibilityTest, ThePanelGroupsTheTitleBarAndTheTable) {
    TWyCalendar* c = NewCalendar(Ymd(2001, 6, 15), TCalendarView::cvYearView);
    QAccessibleInterface* panel = AccessibleOf(c);
    EXPECT_EQ(panel->role(), QAccessible::Grouping);
    EXPECT_EQ(NameOf(panel), "2001");
    ASSERT_EQ(panel->childCount(), 2);
    QAccessibleInterface* titleBar = panel->child(0);
    EXPECT_EQ(titleBar->object(), vcl::qt::WidgetOf(c->TitlePanel()));
    ASSERT_EQ(titleBar->childCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(titleBar->child(i)->role(), QAccessible::PushButton);
    EXPECT_EQ(panel->child(1)->role(), QAccessible::Table);
    EXPECT_EQ(panel->child(1)->parent(), panel);

    c->SetViewStyle(TCalendarView::cvMonthView);
    EXPECT_EQ(NameOf(panel), "June 2001");
}

TEST_F(CalendarAccessibilityTest, MonthViewCellsSayTheirFullDateTodayAndWeek) {
    // June 2001 starts on a Friday; 15 June is today and selected.
    TWyCalendar* c = NewCalendar(Ymd(2001, 6, 15));
    QAccessibleTableInterface* table = Table(c);
    EXPECT_EQ(table->rowCount(), 7);
    EXPECT_EQ(table->columnCount(), 8);
    EXPECT_EQ(AccessibleOf(c->Grid())->childCount(), 56);

    const TCellCase cases[] = {
        {0, 0, QAccessible::ColumnHeader, "", ""},
        {1, 0, QAccessible::ColumnHeader, "Monday", ""},
        {7, 0, QAccessible::ColumnHeader, "Sunday", ""},
        {0, 1, QAccessible::RowHeader, "week 22", ""},
        {0, 3, QAccessible::RowHeader, "week 24", ""},
        {1, 1, QAccessible::Cell, "Monday, 28 May 2001", "in the previous month, week 22"},
        {5, 1, QAccessible::Cell, "Friday, 1 June 2001", "week 22"},
        {5, 3, QAccessible::Cell, "Friday, 15 June 2001", "today, week 24"},
        {6, 5, QAccessible::Cell, "Saturday, 30 June 2001", "week 26"},
        {7, 5, QAccessible::Cell, "Sunday, 1 July 2001", "in the next month, week 26"},
        {1, 6, QAccessible::Cell, "Monday, 2 July 2001", "in the next month, week 27"},
    };
    for (const TCellCase& t : cases) {
        SCOPED_TRACE(testing::Message() << t.Col << ", " << t.Row);
        QAccessibleInterface* cell = Cell(c, t.Col, t.Row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), t.Role);
        EXPECT_EQ(NameOf(cell), t.Name);
        EXPECT_EQ(Description(cell), t.Description);
        EXPECT_EQ(cell->state().selected, t.Col == 5 && t.Row == 3);
        // Only days of the month shown can be selected.
        EXPECT_EQ(cell->state().selectable, t.Role == QAccessible::Cell && t.Description[0] != 'i');
        EXPECT_EQ(cell->parent(), AccessibleOf(c->Grid()));
    }

    QAccessibleTableCellInterface* today = Cell(c, 5, 3)->tableCellInterface();
    EXPECT_EQ(NameOf(today->columnHeaderCells().value(0)), "Friday");
    EXPECT_EQ(NameOf(today->rowHeaderCells().value(0)), "week 24");
    EXPECT_EQ(Cell(c, 5, 3), Cell(c, 5, 3));  // one interface per cell
    EXPECT_EQ(table->selectedCells(), QList<QAccessibleInterface*>{Cell(c, 5, 3)});
}

// Week cells are named by the number they show, under either rule, and tell when it changes.
TEST_F(CalendarAccessibilityTest, WeekCellsFollowTheWeekNumberRule) {
    // January 2021 with weeks from Sunday: row 2 runs from Sunday 3 January (ISO week 53 of
    // 2020) to Saturday 9 January (week 1).
    TWyCalendar* c = NewCalendar(Ymd(2021, 1, 15));
    c->SetStartOfWeek(TDayOfWeek::Sunday);
    EXPECT_EQ(NameOf(Cell(c, 0, 2)), "week 53");
    // One week in one utterance: a day tells its row's week, as the row's header does, also
    // where its own ISO week is another (Wednesday 6 January lies in week 1).
    EXPECT_EQ(Description(Cell(c, 4, 2)), "week 53");
    vcl::test::TAccessibleEventRecorder events;
    c->SetWeekNumberRule(TWeekNumberRule::wrIsoMajority);
    EXPECT_EQ(NameOf(Cell(c, 0, 2)), "week 1");
    EXPECT_EQ(NameOf(Cell(c, 4, 2)->tableCellInterface()->rowHeaderCells().value(0)), "week 1");
    EXPECT_EQ(events.Count(QAccessible::NameChanged), 6);          // each week cell
    EXPECT_EQ(events.Count(QAccessible::DescriptionChanged), 42);  // each day
    EXPECT_EQ(Description(Cell(c, 1, 2)), "week 1");
    EXPECT_EQ(Description(Cell(c, 4, 2)), "week 1");
}

TEST_F(CalendarAccessibilityTest, TheUsersLocaleNamesTheCells) {
    TWyCalendar* c = NewCalendar(Ymd(2001, 6, 15));
    vcl::SetFormatSettings(vcl::FormatSettingsForLocale("de_DE.UTF-8"));
    EXPECT_EQ(NameOf(Cell(c, 5, 3)), "Freitag, 15. Juni 2001");
    EXPECT_EQ(Description(Cell(c, 5, 3)), "heute, Woche 24");
    EXPECT_EQ(NameOf(Cell(c, 1, 0)), "Montag");
    EXPECT_EQ(NameOf(Cell(c, 0, 1)), "Woche 22");

    vcl::SetFormatSettings(vcl::FormatSettingsForLocale("fr_FR.UTF-8"));
    EXPECT_EQ(NameOf(Cell(c, 5, 3)), "vendredi 15 juin 2001");
    EXPECT_EQ(Description(Cell(c, 5, 3)), "aujourd'hui, semaine 24");

    c->SetViewStyle(TCalendarView::cvYearView);
    EXPECT_EQ(NameOf(Cell(c, 2, 1)), "mars 2001");
}

// Every word the calendar says comes in the user's language where the platform knows the
// language's words, in English otherwise: the buttons' names in both views, a trailing day's
// month, a cell beyond the dates, the week and today.
TEST_F(CalendarAccessibilityTest, EveryWordInTheUsersLanguage) {
    TWyCalendar* c = NewCalendar(Ymd(2001, 6, 15));
    Today = Ymd(1, 1, 1);
    TWyCalendar* first = NewCalendar(Ymd(1, 1, 1));
    first->SetStartOfWeek(TDayOfWeek::Sunday);
    const struct {
        const char* Locale;
        std::vector<QString> MonthButtons, YearButtons;
        const char *Before, *After, *Beyond;
    } cases[] = {
        {"de_DE.UTF-8",
         {"vorheriger Monat", "zur Jahresansicht wechseln", "nächster Monat"},
         {"vorheriges Jahr", "zur Monatsansicht wechseln", "nächstes Jahr"},
         "im vorherigen Monat, Woche 22",
         "im nächsten Monat, Woche 26",
         "kein Datum, außerhalb des Kalenderbereichs"},
        {"fr_FR.UTF-8",
         {"mois précédent", "passer à la vue annuelle", "mois suivant"},
         {"année précédente", "passer à la vue mensuelle", "année suivante"},
         "dans le mois précédent, semaine 22",
         "dans le mois suivant, semaine 26",
         "aucune date, hors de la plage du calendrier"},
        {"ru_RU.UTF-8",
         {"предыдущий месяц", "перейти к виду года", "следующий месяц"},
         {"предыдущий год", "перейти к виду месяца", "следующий год"},
         "в предыдущем месяце, неделя 22",
         "в следующем месяце, неделя 26",
         "нет даты, вне диапазона календаря"},
        {"ja_JP.UTF-8",  // words unknown: English
         {"previous month", "switch to the year view", "next month"},
         {"previous year", "switch to the month view", "next year"},
         "in the previous month, week 22",
         "in the next month, week 26",
         NoDate},
    };
    auto buttons = [c] {
        return std::vector<QString>{NameOf(AccessibleOf(c->PrevButton())),
                                    NameOf(AccessibleOf(c->TitleButton())),
                                    NameOf(AccessibleOf(c->NextButton()))};
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Locale);
        vcl::SetFormatSettings(vcl::FormatSettingsForLocale(k.Locale));
        c->SetViewStyle(TCalendarView::cvMonthView);
        EXPECT_EQ(buttons(), k.MonthButtons);
        EXPECT_EQ(Description(Cell(c, 1, 1)), k.Before);  // 28 May
        EXPECT_EQ(Description(Cell(c, 7, 5)), k.After);   // 1 July
        EXPECT_EQ(Description(Cell(first, 1, 1)), k.Beyond);
        c->SetViewStyle(TCalendarView::cvYearView);
        EXPECT_EQ(buttons(), k.YearButtons);
    }

    // A change of the locale while the program runs renames the buttons at once.
    vcl::test::TAccessibleEventRecorder events;
    QLocale::setDefault(QLocale("de_DE"));
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    QLocale::setDefault(QLocale::system());
    const std::vector<QString> renamed = events.Names(QAccessible::NameChanged);
    EXPECT_NE(std::find(renamed.begin(), renamed.end(), "zur Monatsansicht wechseln"),
              renamed.end());
}

TEST_F(CalendarAccessibilityTest, YearViewMonthsSitUnderOneCaptionCell) {
    TWyCalendar* c = NewCalendar(Ymd(2001, 6, 15), TCalendarView::cvYearView);
    c->SetCaption4Year("Pick a month");
    QAccessibleTableInterface* table = Table(c);
    EXPECT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->columnCount(), 4);
    EXPECT_EQ(AccessibleOf(c->Grid())->childCount(), 13);

    QAccessibleInterface* caption = Cell(c, 0, 0);
    EXPECT_EQ(Cell(c, 3, 0), caption);
    EXPECT_EQ(caption->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(NameOf(caption), "Pick a month");
    EXPECT_EQ(caption->tableCellInterface()->columnExtent(), 4);

    EXPECT_EQ(NameOf(Cell(c, 0, 1)), "January 2001");
    EXPECT_EQ(NameOf(Cell(c, 2, 1)), "March 2001");
    EXPECT_EQ(NameOf(Cell(c, 3, 3)), "December 2001");
    EXPECT_TRUE(Cell(c, 1, 2)->state().selected);  // June
    EXPECT_FALSE(Cell(c, 2, 2)->state().selected);
    EXPECT_EQ(Cell(c, 2, 1)->tableCellInterface()->columnHeaderCells().value(0), caption);

    vcl::test::TAccessibleEventRecorder events;
    c->SetCaption4Year("Choose");
    EXPECT_EQ(events.Names(QAccessible::NameChanged), std::vector<QString>{"Choose"});
}

TEST_F(CalendarAccessibilityTest, CellsBeyondTheRangeAreEmptyAndSaySo) {
    Today = Ymd(1, 1, 1);
    // 1 January 0001 is a Monday: Sunday the 31st of year 0 does not exist.
    TWyCalendar* c = NewCalendar(Ymd(1, 1, 1));
    c->SetStartOfWeek(TDayOfWeek::Sunday);
    const TCellCase first[] = {
        {0, 1, QAccessible::RowHeader, "", NoDate},
        {1, 1, QAccessible::Cell, "", NoDate},
        {2, 1, QAccessible::Cell, "Monday, 1 January 0001", "today, week 1"},
    };
    // 31 December 9999 is a Friday: its Saturday and the whole last row lie beyond.
    TWyCalendar* d = NewCalendar(Ymd(9999, 12, 31));
    d->SetStartOfWeek(TDayOfWeek::Sunday);
    const TCellCase last[] = {
        {6, 5, QAccessible::Cell, "Friday, 31 December 9999", "week 51"},  // its row's
        {7, 5, QAccessible::Cell, "", NoDate},
        {0, 6, QAccessible::RowHeader, "", NoDate},
        {1, 6, QAccessible::Cell, "", NoDate},
    };
    for (auto [calendar, cases] : {std::pair{c, std::vector<TCellCase>(first, first + 3)},
                                   std::pair{d, std::vector<TCellCase>(last, last + 4)}}) {
        for (const TCellCase& t : cases) {
            SCOPED_TRACE(testing::Message() << calendar->Year() << ": " << t.Col << ", " << t.Row);
            QAccessibleInterface* cell = Cell(calendar, t.Col, t.Row);
            EXPECT_EQ(cell->role(), t.Role);
            EXPECT_EQ(NameOf(cell), t.Name);
            EXPECT_EQ(Description(cell), t.Description);
            EXPECT_EQ(cell->state().selectable, *t.Name != '\0');
        }
    }
    d->SetViewStyle(TCalendarView::cvYearView);
    EXPECT_EQ(NameOf(Cell(d, 3, 3)), "December 9999");
}

TEST_F(CalendarAccessibilityTest, StatesFollowTheSelectionAndTheFocus) {
    TWyCalendar* c = NewCalendar(Ymd(2001, 6, 15));
    QAccessibleInterface* friday = Cell(c, 5, 3);
    EXPECT_TRUE(friday->state().selected);
    EXPECT_FALSE(friday->state().focused);
    c->Grid()->SetFocus();
    vcl::test::Settle();
    EXPECT_TRUE(friday->state().focused);

    vcl::test::Key(c->Grid(), Qt::Key_Right);
    QAccessibleInterface* saturday = Cell(c, 6, 3);
    EXPECT_TRUE(saturday->state().selected);
    EXPECT_TRUE(saturday->state().focused);
    EXPECT_FALSE(friday->state().selected);
    EXPECT_FALSE(friday->state().focused);

    // Without trailing days their cells show nothing but still say whose they are.
    TCalendarOptions options = c->GetOptions();
    options.Exclude(TCalOption::coShowTrailingDays);
    c->SetOptions(options);
    EXPECT_EQ(NameOf(Cell(c, 1, 1)), "");
    EXPECT_EQ(Description(Cell(c, 1, 1)), "in the previous month");
}

TEST_F(CalendarAccessibilityTest, KeysAndButtonsTellTheNewDate) {
    TWyCalendar* c = NewCalendar(Ymd(2001, 6, 15));
    c->Grid()->SetFocus();
    vcl::test::Settle();
    vcl::test::TAccessibleEventRecorder events;

    // Within the month: the old cell loses the selection, the new one gets it and the focus.
    vcl::test::Key(c->Grid(), Qt::Key_Right);
    EXPECT_EQ(events.Names(QAccessible::SelectionRemove),
              std::vector<QString>{"Friday, 15 June 2001"});
    EXPECT_EQ(events.Names(QAccessible::SelectionAdd),
              std::vector<QString>{"Saturday, 16 June 2001"});
    EXPECT_EQ(events.Names(QAccessible::Focus), std::vector<QString>{"Saturday, 16 June 2001"});
    EXPECT_EQ(events.Count(QAccessible::TableModelChanged), 0);

    // Another month: new cells, the new date in the focus and a new title.
    events.Events.clear();
    Press(c->NextButton());
    EXPECT_EQ(events.Count(QAccessible::TableModelChanged), 1);
    EXPECT_EQ(events.Count(QAccessible::SelectionRemove), 0);
    EXPECT_EQ(events.Names(QAccessible::Focus), std::vector<QString>{"Monday, 16 July 2001"});
    const std::vector<QString> renamed = events.Names(QAccessible::NameChanged);
    EXPECT_NE(std::find(renamed.begin(), renamed.end(), "July 2001"), renamed.end());

    // Another view: every button does something else now.
    events.Events.clear();
    Press(c->TitleButton());
    EXPECT_EQ(events.Count(QAccessible::TableModelChanged), 1);
    EXPECT_EQ(events.Names(QAccessible::Focus), std::vector<QString>{"July 2001"});
    for (const char* name : {"previous year", "switch to the month view", "next year", "2001"}) {
        const std::vector<QString> names = events.Names(QAccessible::NameChanged);
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
}

TEST_F(CalendarAccessibilityTest, FocusEnteringTheGridGoesOnToItsCell) {
    TWyCalendar* c = NewCalendar(Ymd(2001, 6, 15));
    vcl::test::TAccessibleEventRecorder events;
    c->Grid()->SetFocus();
    vcl::test::Settle();
    // Qt announces the table; the selected cell follows it.
    ASSERT_GE(events.Count(QAccessible::Focus), 2);
    std::vector<vcl::test::TAccessibleEventRecorder::TEvent> focus;
    for (const auto& e : events.Events)
        if (e.Type == QAccessible::Focus) focus.push_back(e);
    EXPECT_EQ(focus.front().Role, QAccessible::Table);
    EXPECT_EQ(focus.back().Role, QAccessible::Cell);
    EXPECT_EQ(focus.back().Name, "Friday, 15 June 2001");
}

TEST_F(CalendarAccessibilityTest, TitleBarButtonsSayWhatTheyDoAndDoIt) {
    TWyCalendar* c = NewCalendar(Ymd(2001, 6, 15), TCalendarView::cvYearView);
    auto names = [c] {
        return std::vector<QString>{NameOf(AccessibleOf(c->PrevButton())),
                                    NameOf(AccessibleOf(c->TitleButton())),
                                    NameOf(AccessibleOf(c->NextButton()))};
    };
    EXPECT_EQ(names(),
              (std::vector<QString>{"previous year", "switch to the month view", "next year"}));
    for (vcl::TControl* b : {c->PrevButton(), c->TitleButton(), c->NextButton()}) {
        EXPECT_EQ(AccessibleOf(b)->text(QAccessible::Value), "2001");
        EXPECT_EQ(AccessibleOf(b)->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
    }

    Press(c->NextButton());
    EXPECT_EQ(c->Year(), 2002);
    Press(c->TitleButton());
    EXPECT_EQ(c->GetViewStyle(), TCalendarView::cvMonthView);
    EXPECT_EQ(names(),
              (std::vector<QString>{"previous month", "switch to the year view", "next month"}));
    EXPECT_EQ(AccessibleOf(c->PrevButton())->text(QAccessible::Value), "June 2002");
    Press(c->PrevButton());
    EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2002, 5, 15));

    // Without view changes the title is unavailable and its press does nothing.
    TCalendarOptions options = c->GetOptions();
    options.Exclude(TCalOption::coAllowViewChange);
    options.Exclude(TCalOption::coShowNavButtons);
    c->SetOptions(options);
    EXPECT_TRUE(AccessibleOf(c->TitleButton())->state().disabled);
    Press(c->TitleButton());
    EXPECT_EQ(c->GetViewStyle(), TCalendarView::cvMonthView);
    EXPECT_TRUE(AccessibleOf(c->NextButton())->state().invisible);
    EXPECT_TRUE(vcl::test::RecordedExceptions().empty());
}

TEST_F(CalendarAccessibilityTest, MidnightALocaleChangeAndRightToLeft) {
    TWyCalendar* c = NewCalendar(Ymd(2001, 6, 20));
    vcl::test::TAccessibleEventRecorder events;
    // At midnight the old and the new today tell their new descriptions.
    Today = Ymd(2001, 6, 16);
    vcl::Application()->DateChangeNotifier().Timer()->Tick();
    EXPECT_EQ(events.Names(QAccessible::DescriptionChanged),
              (std::vector<QString>{"Friday, 15 June 2001", "Saturday, 16 June 2001"}));
    EXPECT_EQ(Description(Cell(c, 6, 3)), "today, week 24");

    // A locale change renames every cell.
    events.Events.clear();
    QLocale::setDefault(QLocale("de_DE"));
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(events.Count(QAccessible::TableModelChanged), 1);
    EXPECT_EQ(NameOf(Cell(c, 6, 3)), "Samstag, 16. Juni 2001");
    QLocale::setDefault(QLocale::system());

    // Right to left the table keeps its columns; each cell lies where it is painted.
    vcl::test::RightToLeftLayout rtl;
    const QRect first = Cell(c, 1, 1)->rect(), last = Cell(c, 7, 1)->rect();
    EXPECT_GT(first.left(), last.left());
}

// With a span, the table reports every day of it as a selected cell, whichever month shown it
// lies in, and a change of the span is announced once, with its first and last day.
TEST_F(CalendarAccessibilityTest, TheSpansDaysAreTheTablesSelectedCells) {
    TWyCalendar* c = NewCalendar(Ymd(2026, 12, 15));
    c->SetBounds(0, 0, 480, 170);
    c->SetMonthColumns(2);
    c->SetMultiSelect(true);
    c->SetSelection(Ymd(2026, 12, 30), Ymd(2027, 1, 2));
    vcl::test::Settle();
    QAccessibleTableInterface* table = Table(c);
    EXPECT_EQ(table->columnCount(), 16);
    QStringList selected;
    for (QAccessibleInterface* cell : table->selectedCells())
        selected << cell->text(QAccessible::Name);
    selected.sort();
    EXPECT_EQ(selected, QStringList({"Friday, 1 January 2027", "Saturday, 2 January 2027",
                                     "Thursday, 31 December 2026", "Wednesday, 30 December 2026"}));
    // January's heading is a heading, as December's.
    EXPECT_EQ(Cell(c, 9, 0)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(Cell(c, 9, 0)->text(QAccessible::Name), "Monday");

    vcl::test::TAccessibleEventRecorder events;
    c->Grid()->HandleKeyDown(vcl::VK_RIGHT, vcl::TShiftState{vcl::TShiftFlag::ssShift});
    std::vector<QString> told;
    for (const auto& e : events.Events)
        if (e.Type == QAccessible::DescriptionChanged && e.Role == QAccessible::Table)
            told.push_back(e.Interface->text(QAccessible::Description));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Wednesday, 30 December 2026 \u2013 Sunday, 3 January 2027");
    EXPECT_EQ(table->selectedCellCount(), 5);
}
