// SPDX-License-Identifier: MIT
// wyntra::CalendarWidget's span of days and several months, through Qt's routing on the real
// widget: clicks with and without Shift, a drag, Shift+arrows, the slots; then the range, the
// page and the signals, in order.
#include <gtest/gtest.h>
#include <optional>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/qt/CalendarWidget.h"

#include "support/QtTestSupport.h"

namespace {

QDate D(int y, int m, int d) {
    return QDate(y, m, d);
}

class CalendarWidgetRangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        vcl::test::RecordedExceptions().clear();
        auto* layout = new QVBoxLayout(&Window);
        Face = new wyntra::CalendarWidget(&Window);
        layout->addWidget(Face);
        Face->setSelectedDate(D(2026, 6, 10));
        Window.resize(900, 300);
        Window.show();
        QApplication::setActiveWindow(&Window);
        QApplication::processEvents();
        Grid = Face->calendar()->Grid();
        QObject::connect(Face, &wyntra::CalendarWidget::selectionChanged,
                         [this] { Log << "selectionChanged"; });
        QObject::connect(
            Face, &wyntra::CalendarWidget::selectedRangeChanged, [this](QDate first, QDate last) {
                Log << "range " + first.toString(Qt::ISODate) + " " + last.toString(Qt::ISODate);
            });
        QObject::connect(Face, &wyntra::CalendarWidget::currentPageChanged,
                         [this](int y, int m) { Log << QString("page %1-%2").arg(y).arg(m); });
    }

    void TearDown() override { EXPECT_TRUE(vcl::test::RecordedExceptions().empty()); }

    // The centre of a day's own cell (not a trailing day's) in any month shown, in the grid.
    QPoint At(QDate day) const {
        for (int row = 0; row < Grid->RowCount(); ++row)
            for (int col = 0; col < Grid->ColCount(); ++col) {
                const wy::TCalendarCell& cell = Grid->CellAt(col, row);
                if (cell.Type == wy::TTypeOfCell::tcDay && cell.HasDate &&
                    cell.First == wyntra::toDateTime(day)) {
                    const vcl::TRect r = Grid->CellRect(col, row);
                    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
                }
            }
        ADD_FAILURE() << day.toString(Qt::ISODate).toStdString() << " not shown";
        return {};
    }

    void Click(QDate day, Qt::KeyboardModifiers held = {}) {
        vcl::test::WindowClick(Grid, At(day), held);
        QApplication::processEvents();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers held = {}) {
        Face->setFocus();
        QTest::keyClick(Window.windowHandle(), key, held);
        QApplication::processEvents();
    }
    wyntra::DateRange Range(QDate first, QDate last) const { return {first, last}; }
    QStringList Take() { return std::exchange(Log, {}); }

    QWidget Window;
    wyntra::CalendarWidget* Face = nullptr;
    wy::TCalendarGrid* Grid = nullptr;
    QStringList Log;
};

}  // namespace

TEST_F(CalendarWidgetRangeTest, WithoutRangeSelectionTheRangeIsTheSelectedDate) {
    EXPECT_FALSE(Face->isRangeSelectionEnabled());
    EXPECT_EQ(Face->maximumRangeLength(), 7);
    EXPECT_EQ(Face->selectedRange(), Range(D(2026, 6, 10), D(2026, 6, 10)));
    // Shift changes nothing: a click selects one day, and the range follows the date.
    Click(D(2026, 6, 13), Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Face->selectedRange(), Range(D(2026, 6, 14), D(2026, 6, 14)));
    EXPECT_EQ(Take(), (QStringList{"selectionChanged", "range 2026-06-13 2026-06-13",
                                   "selectionChanged", "range 2026-06-14 2026-06-14"}));
}

TEST_F(CalendarWidgetRangeTest, ClicksDragsAndShiftKeysMakeTheSpan) {
    Face->setRangeSelectionEnabled(true);
    EXPECT_TRUE(Take().isEmpty());
    // Shift+click extends from the anchor, the selected date being the moving end.
    Click(D(2026, 6, 13), Qt::ShiftModifier);
    EXPECT_EQ(Face->selectedRange(), Range(D(2026, 6, 10), D(2026, 6, 13)));
    EXPECT_EQ(Face->selectedDate(), D(2026, 6, 13));
    EXPECT_EQ(Take(), (QStringList{"selectionChanged", "range 2026-06-10 2026-06-13"}));
    // Shift+Left shortens it from the moving end; Shift+Up crosses the anchor by a week.
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Face->selectedRange(), Range(D(2026, 6, 5), D(2026, 6, 10)));
    EXPECT_EQ(Take(), (QStringList{"selectionChanged", "range 2026-06-10 2026-06-12",
                                   "selectionChanged", "range 2026-06-05 2026-06-10"}));
    // A drag anchors at the press and extends to where the button is let go.
    vcl::test::WindowPress(Grid, At(D(2026, 6, 22)));
    vcl::test::WindowMove(Grid, At(D(2026, 6, 23)));
    vcl::test::WindowMove(Grid, At(D(2026, 6, 24)));
    vcl::test::WindowRelease(Grid, At(D(2026, 6, 24)));
    QApplication::processEvents();
    EXPECT_EQ(Face->selectedRange(), Range(D(2026, 6, 22), D(2026, 6, 24)));
    EXPECT_EQ(Face->selectedDate(), D(2026, 6, 24));
    // A plain click collapses the span onto its day.
    Click(D(2026, 6, 2));
    EXPECT_EQ(Face->selectedRange(), Range(D(2026, 6, 2), D(2026, 6, 2)));
}

TEST_F(CalendarWidgetRangeTest, TheMaximumLengthStopsTheMovingEnd) {
    Face->setRangeSelectionEnabled(true);
    Click(D(2026, 6, 20), Qt::ShiftModifier);
    EXPECT_EQ(Face->selectedRange(), Range(D(2026, 6, 10), D(2026, 6, 16))) << "7 days at most";
    Face->setMaximumRangeLength(3);
    EXPECT_EQ(Face->selectedRange(), Range(D(2026, 6, 10), D(2026, 6, 12)));
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Face->selectedRange(), Range(D(2026, 6, 10), D(2026, 6, 12)));
    Face->setMaximumRangeLength(-1);
    EXPECT_EQ(Face->maximumRangeLength(), 3);
    Face->setMaximumRangeLength(0);
    Click(D(2026, 6, 30), Qt::ShiftModifier);
    EXPECT_EQ(Face->selectedRange(), Range(D(2026, 6, 10), D(2026, 6, 30))) << "no limit";
    // The range bounds the span too.
    Face->setDateRange(D(2026, 6, 1), D(2026, 6, 25));
    EXPECT_EQ(Face->selectedRange(), Range(D(2026, 6, 10), D(2026, 6, 25)));
}

TEST_F(CalendarWidgetRangeTest, SetSelectedDateCollapsesTheSpanAndAnchorsIt) {
    Face->setRangeSelectionEnabled(true);
    Click(D(2026, 6, 13), Qt::ShiftModifier);
    Take();
    // The moving end itself: the date stays, the span collapses.
    Face->setSelectedDate(D(2026, 6, 13));
    EXPECT_EQ(Face->selectedRange(), Range(D(2026, 6, 13), D(2026, 6, 13)));
    EXPECT_EQ(Take(), QStringList{"range 2026-06-13 2026-06-13"});
    Click(D(2026, 6, 15), Qt::ShiftModifier);
    EXPECT_EQ(Face->selectedRange(), Range(D(2026, 6, 13), D(2026, 6, 15))) << "anchored there";
    // Another date, in another month: the page follows, before the date's signals.
    Take();
    Face->setSelectedDate(D(2026, 8, 3));
    EXPECT_EQ(Face->selectedRange(), Range(D(2026, 8, 3), D(2026, 8, 3)));
    EXPECT_EQ(Take(),
              (QStringList{"page 2026-8", "selectionChanged", "range 2026-08-03 2026-08-03"}));
    // Switching the span off leaves the selected date alone.
    Click(D(2026, 8, 6), Qt::ShiftModifier);
    Take();
    Face->setRangeSelectionEnabled(false);
    EXPECT_EQ(Face->selectedRange(), Range(D(2026, 8, 6), D(2026, 8, 6)));
    EXPECT_EQ(Take(), QStringList{"range 2026-08-06 2026-08-06"});
}

TEST_F(CalendarWidgetRangeTest, SeveralMonthsGrowTheSizeHintAndThePageIsTheFirst) {
    const QSize one = Face->sizeHint();
    Face->setMonthsShown(3, 1);
    EXPECT_EQ(Face->monthColumns(), 3);
    EXPECT_EQ(Face->monthRows(), 1);
    const QSize three = Face->sizeHint();
    EXPECT_GT(three.width(), 2 * one.width());
    EXPECT_EQ(three.height(), one.height());
    // Below one title bar, twice the days.
    Face->setMonthsShown(1, 2);
    EXPECT_EQ(Face->sizeHint().height(),
              2 * one.height() - Face->calendar()->TitlePanel()->Height());
    Face->setMonthsShown(5, 1);
    Face->setMonthsShown(2, 0);
    EXPECT_EQ(Face->monthColumns(), 1) << "outside 1..4 by 1..3: ignored";
    Face->setMonthsShown(3, 1);
    Window.resize(Face->sizeHint() + QSize(20, 20));
    QApplication::processEvents();
    Take();

    // The page is the first month shown: the selected date's month stays in view.
    EXPECT_EQ(Face->yearShown(), 2026);
    EXPECT_EQ(Face->monthShown(), 6);
    Face->setSelectedDate(D(2026, 8, 20));
    EXPECT_EQ(Face->monthShown(), 6);
    Face->setSelectedDate(D(2026, 9, 1));
    EXPECT_EQ(Face->monthShown(), 7) << "a month on, as little as it takes";
    EXPECT_EQ(Take(), (QStringList{"selectionChanged", "range 2026-08-20 2026-08-20", "page 2026-7",
                                   "selectionChanged", "range 2026-09-01 2026-09-01"}));
    Face->setCurrentPage(2026, 12);
    EXPECT_EQ(Face->selectedDate(), D(2026, 9, 1));
    EXPECT_EQ(Take(), QStringList{"page 2026-12"});
    int lastYear, lastMonth;
    Grid->LastShownMonth(lastYear, lastMonth);
    EXPECT_EQ(lastYear * 100 + lastMonth, 202702);
    Face->showPreviousMonth();
    EXPECT_EQ(Face->monthShown(), 11);
    Face->setCurrentPage(9999, 12);
    EXPECT_EQ(Face->yearShown(), 9999);
    EXPECT_EQ(Face->monthShown(), 10) << "the last month shown is 9999-12 at most";

    // A span across the months shown, by a drag from one month into the next.
    Face->setSelectedDate(D(2026, 6, 29));
    Face->setRangeSelectionEnabled(true);
    vcl::test::WindowPress(Grid, At(D(2026, 6, 29)));
    vcl::test::WindowMove(Grid, At(D(2026, 7, 1)));
    vcl::test::WindowMove(Grid, At(D(2026, 7, 2)));
    vcl::test::WindowRelease(Grid, At(D(2026, 7, 2)));
    QApplication::processEvents();
    EXPECT_EQ(Face->selectedRange(), Range(D(2026, 6, 29), D(2026, 7, 2)));
}

TEST_F(CalendarWidgetRangeTest, TheArrowsFollowTheLastMonthShown) {
    Face->setDateRange(D(2026, 1, 1), D(2026, 7, 31));
    wy::TWyCalendar* calendar = Face->calendar();
    EXPECT_TRUE(calendar->NextButton()->Enabled()) << "June shown, July in the range";
    Face->setMonthsShown(2, 1);
    EXPECT_FALSE(calendar->NextButton()->Enabled()) << "June and July shown";
    EXPECT_TRUE(calendar->PrevButton()->Enabled());
    Face->setCurrentPage(2026, 1);
    EXPECT_FALSE(calendar->PrevButton()->Enabled());
    EXPECT_TRUE(calendar->NextButton()->Enabled());
}
