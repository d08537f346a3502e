// SPDX-License-Identifier: MIT
// The calendar panel with its colour scheme and title-bar buttons.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include <QTest>

#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/Panel.h"

#include "CalendarPanelTestSupport.h"
#include "CalendarTestSupport.h"
#include "qt/QtControlWidget.h"
#include "support/EnumChecks.h"
#include "support/QtTestSupport.h"

using namespace wy;
using namespace wy::test;
using vcl::TColor;
using namespace paneltest;

namespace {

class CalendarPanelTest : public CalendarPanelTestFixture {
protected:
    static QPoint Middle(vcl::TControl* c) { return QPoint(c->Width() / 2, c->Height() / 2); }
};

}  // namespace

TEST_F(CalendarPanelTest, ArrowsStepByMonthOrYear) {
    TWyCalendar* c = NewCalendar();
    c->SetViewStyle(TCalendarView::cvMonthView);
    c->Grid()->SetSelectedDate(Ymd(2024, 1, 15));
    Changes.Count = 0;
    vcl::test::Click(c->PrevButton(), Middle(c->PrevButton()));
    EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2023, 12, 15));
    EXPECT_EQ(c->TitleButton()->Caption(), "December 2023");
    EXPECT_EQ(Changes.Count, 1);
    EXPECT_EQ(Changes.LastSender, c);

    c->SetViewStyle(TCalendarView::cvYearView);
    c->Grid()->SetSelectedDate(Ymd(2024, 2, 29));
    Changes.Count = 0;
    vcl::test::Click(c->NextButton(), Middle(c->NextButton()));
    EXPECT_EQ(c->Grid()->SelectedDate(), Ymd(2025, 2, 28));
    EXPECT_EQ(c->TitleButton()->Caption(), "2025");
    EXPECT_EQ(Changes.Count, 2);
}

TEST_F(CalendarPanelTest, TitleButtonSwitchesViewsOnlyWithTheOption) {
    TWyCalendar* c = NewCalendar();
    vcl::test::Click(c->TitleButton(), Middle(c->TitleButton()));
    EXPECT_EQ(c->GetViewStyle(), TCalendarView::cvMonthView);
    EXPECT_EQ(c->TitleButton()->Caption(), "June 2001");
    EXPECT_EQ(ViewChanges.Count, 1);
    EXPECT_EQ(ViewChanges.LastSender, c);

    c->SetOptions(c->GetOptions() - TCalendarOptions{TCalOption::coAllowViewChange});
    EXPECT_FALSE(c->TitleButton()->ButtonEnabled());
    vcl::test::Enter(c->TitleButton());
    EXPECT_EQ(c->TitleButton()->Font()->Color(), vcl::clWhite);  // no highlight
    vcl::test::Click(c->TitleButton(), Middle(c->TitleButton()));
    vcl::test::Leave(c->TitleButton());
    EXPECT_EQ(c->GetViewStyle(), TCalendarView::cvMonthView);
    EXPECT_EQ(ViewChanges.Count, 1);
    EXPECT_EQ(c->TitleButton()->Font()->Color(), vcl::clWhite);
}

// Every control of a form with the paints each had, to see which ones a change repaints.
class PaintLog {
public:
    explicit PaintLog(vcl::TWinControl* root) : FRoot(root) {
        vcl::test::Settle();
        Take();
    }
    // The names of the controls painted since the last call, in tree order.
    std::vector<std::string> Painted() {
        vcl::test::Settle();
        std::vector<std::string> painted;
        Walk(FRoot, [&](vcl::TControl* c) {
            if (c->PaintCount() != FCounts[c]) painted.push_back(c->Name());
        });
        Take();
        return painted;
    }

private:
    template <class F>
    static void Walk(vcl::TControl* c, F&& f) {
        f(c);
        if (auto* w = dynamic_cast<vcl::TWinControl*>(c))
            for (int i = 0; i < w->ControlCount(); ++i) Walk(w->Controls(i), f);
    }
    void Take() {
        Walk(FRoot, [&](vcl::TControl* c) { FCounts[c] = c->PaintCount(); });
    }
    vcl::TWinControl* FRoot;
    std::map<vcl::TControl*, int> FCounts;
};

// A control that paints every pixel hides what lies beneath from Qt: a change repaints the
// controls that show it and none under them. The title buttons are transparent (their panel
// shows through), everything else here is opaque.
TEST_F(CalendarPanelTest, AChangeRepaintsOnlyTheControlsThatShowIt) {
    vcl::test::ParkPointer();  // no button under the pointer shows its fly-by colour
    Form->SetName("Form");
    auto* back = new vcl::TPanel(Form);
    back->SetName("Back");
    back->SetParent(Form);
    back->SetBounds(0, 0, 200, 200);
    auto* note = new vcl::TLabel(Form);
    note->SetName("Note");
    note->SetParent(Form);
    note->SetBounds(210, 10, 80, 20);
    note->SetColor(vcl::clYellow);
    note->SetCaption("Note");
    TWyCalendar* c = NewCalendar();
    c->SetName("Calendar");
    c->SetParent(back);
    c->SetBounds(10, 10, 158, 170);
    c->SetViewStyle(TCalendarView::cvMonthView);
    TCalendarGrid* grid = c->Grid();
    QWidget* gridWidget = vcl::qt::WidgetOf(grid);
    gridWidget->setFocus();
    PaintLog log(Form);
    using Names = std::vector<std::string>;

    // 15 to 16 June 2001: the two cells, nothing else.
    QTest::keyClick(gridWidget, Qt::Key_Right);
    EXPECT_EQ(log.Painted(), Names{"Grid"});
    EXPECT_EQ(c->Day(), 16);
    vcl::TRect cells = grid->CellRect(grid->Col() - 1, grid->Row());
    cells.Right = grid->CellRect(grid->Col(), grid->Row()).Right;
    EXPECT_EQ(grid->LastPaintRegion().Bounds(), cells);

    c->SetMonth(7);
    EXPECT_EQ(log.Painted(), (Names{"TitlePanel", "TitleButton", "Grid"}));
    // A colour shows at once where it is used: the selected one in the selected cell alone.
    // The title colour is also the grid's fixed-cell colour and the panel's frame.
    c->Colors()->SetColorByIndex(10, vcl::clGreen);  // SelectedColor
    EXPECT_EQ(log.Painted(), Names{"Grid"});
    EXPECT_EQ(grid->LastPaintRegion().Bounds(), grid->CellRect(grid->Col(), grid->Row()));
    // The title's text colour: the title bar's captions and the heading and week cells.
    c->Colors()->SetColorByIndex(3, vcl::clYellow);  // TitleTextColor
    EXPECT_EQ(log.Painted(),
              (Names{"TitlePanel", "PrevButton", "TitleButton", "NextButton", "Grid"}));
    EXPECT_TRUE(grid->LastPaintRegion().Intersects(grid->CellRect(3, 0)));
    EXPECT_TRUE(grid->LastPaintRegion().Intersects(grid->CellRect(0, 3)));
    EXPECT_FALSE(grid->LastPaintRegion().Intersects(grid->CellRect(3, 3)));
    c->Colors()->SetColorByIndex(4, vcl::clYellow);  // MonthBackColor paints nothing
    EXPECT_EQ(log.Painted(), Names{});
    c->Colors()->SetColorByIndex(2, vcl::clMaroon);  // TitleBackColor
    EXPECT_EQ(log.Painted(), (Names{"Calendar", "Grid"}));
    // The panel's colour, which its title bar and grid take on.
    c->Colors()->SetColorByIndex(0, vcl::clNavy);  // BackColor
    EXPECT_EQ(log.Painted(),
              (Names{"Calendar", "TitlePanel", "PrevButton", "TitleButton", "NextButton", "Grid"}));
    note->SetColor(vcl::clAqua);
    EXPECT_EQ(log.Painted(), Names{"Note"});
}

TEST_F(CalendarPanelTest, FreeingThePanelFreesItsPartsAndStopsTimers) {
    TWyCalendar* c = NewCalendar();
    vcl::test::Press(c->NextButton(), Middle(c->NextButton()));
    ASSERT_NE(c->NextButton()->RepeatTimer(), nullptr);
    EXPECT_TRUE(c->NextButton()->RepeatTimer()->Running());
    const int before = Form->ComponentCount();
    delete c;
    EXPECT_EQ(Form->ComponentCount(), before - 1);
    vcl::test::Settle();
    EXPECT_TRUE(vcl::test::RecordedExceptions().empty());
}

// ---- The repeat timer, driven tick by tick -------------------------------------------------

TEST_F(CalendarPanelTest, HoldingAnArrowRepeatsItsClick) {
    TWyCalendar* c = NewCalendar();
    TCalendarButton* next = c->NextButton();
    int clicks = 0;
    next->OnClick = [&](vcl::TObject*) { ++clicks; };
    vcl::test::Enter(next);
    EXPECT_EQ(next->Font()->Color(), vcl::clRed);
    vcl::test::Press(next, Middle(next));
    vcl::TTimer* timer = next->RepeatTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Interval(), 400u);
    for (int tick = 0; tick < 7; ++tick) timer->Tick();  // 400, 500, ... 1000 ms
    EXPECT_EQ(timer->Interval(), 100u);
    EXPECT_EQ(clicks, 7);
    vcl::test::Release(next, Middle(next));
    EXPECT_EQ(clicks, 8);
    EXPECT_FALSE(timer->Running());

    // Hovering lets the timer tick, but without the mouse held nothing clicks.
    vcl::test::Leave(next);
    vcl::test::Enter(next);
    EXPECT_TRUE(timer->Running());
    timer->Tick();
    EXPECT_EQ(clicks, 8);
    vcl::test::Leave(next);
    EXPECT_EQ(next->Font()->Color(), vcl::clWhite);
}

TEST_F(CalendarPanelTest, SlidingOffAHeldArrowStopsTheRepetitionAtOnce) {
    TWyCalendar* c = NewCalendar();
    TCalendarButton* prev = c->PrevButton();
    int clicks = 0;
    prev->OnClick = [&](vcl::TObject*) { ++clicks; };
    const QPoint on = Middle(prev), off = on + QPoint(0, 40);  // off: over the grid
    vcl::test::WindowMove(prev, on);
    vcl::test::WindowPress(prev, on);
    EXPECT_EQ(prev->Font()->Color(), vcl::clRed);
    prev->RepeatTimer()->Tick();
    EXPECT_EQ(clicks, 1);

    vcl::test::WindowMove(prev, off);
    EXPECT_TRUE(prev->MouseCapture());
    EXPECT_FALSE(prev->RepeatTimer()->Running());
    EXPECT_EQ(prev->Font()->Color(), vcl::clWhite);

    vcl::test::WindowMove(prev, on);  // back while held: the clicks resume at 100 ms
    EXPECT_EQ(prev->Font()->Color(), vcl::clRed);
    EXPECT_TRUE(prev->RepeatTimer()->Running());
    EXPECT_EQ(prev->RepeatTimer()->Interval(), 100u);
    prev->RepeatTimer()->Tick();
    EXPECT_EQ(clicks, 2);

    // Released off the arrow: no click, and the leave that Qt sends then changes nothing.
    vcl::test::WindowMove(prev, off);
    vcl::test::WindowRelease(prev, off);
    vcl::test::Settle();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(prev->MouseCapture());
    EXPECT_FALSE(prev->RepeatTimer()->Running());
    EXPECT_EQ(prev->Font()->Color(), vcl::clWhite);
}

TEST_F(CalendarPanelTest, EveryQuickClickOnAnArrowIsAStepButTheTitleKeepsDoubleClicks) {
    TWyCalendar* c = NewCalendar();
    c->SetViewStyle(TCalendarView::cvMonthView);
    for (int pair = 0; pair < 3; ++pair)
        vcl::test::WindowDoubleClick(c->NextButton(), Middle(c->NextButton()));
    EXPECT_EQ(c->Month(), 12);
    vcl::test::WindowDoubleClick(c->PrevButton(), Middle(c->PrevButton()));
    EXPECT_EQ(c->Month(), 10);

    // The title's second quick press is a double-click: one switch, not two.
    ViewChanges.Count = 0;
    vcl::test::WindowDoubleClick(c->TitleButton(), Middle(c->TitleButton()));
    EXPECT_EQ(ViewChanges.Count, 1);
    EXPECT_EQ(c->GetViewStyle(), TCalendarView::cvYearView);
}

TEST_F(CalendarPanelTest, ButtonsWithoutTimerOrOwnEnabledState) {
    TWyCalendar* c = NewCalendar();
    TCalendarButton* title = c->TitleButton();
    EXPECT_FALSE(title->AllowTimer());
    vcl::test::Click(title, Middle(title));
    EXPECT_EQ(title->RepeatTimer(), nullptr);

    TCalendarButton* next = c->NextButton();
    next->SetButtonEnabled(false);
    int clicks = 0;
    next->OnClick = [&](vcl::TObject*) { ++clicks; };
    vcl::test::Enter(next);
    EXPECT_EQ(next->Font()->Color(), vcl::clWhite);
    vcl::test::Press(next, Middle(next));
    EXPECT_EQ(next->RepeatTimer(), nullptr);
    vcl::test::Release(next, Middle(next));
    EXPECT_EQ(clicks, 1);  // the platform's click at release
}

TEST_F(CalendarPanelTest, AFailingTimerClickStopsTheTimerAndReachesTheApplication) {
    TWyCalendar* c = NewCalendar();
    c->Grid()->SetSelectedDate(Ymd(9999, 6, 1));
    TCalendarButton* next = c->NextButton();
    vcl::test::Press(next, Middle(next));
    next->RepeatTimer()->Tick();  // the year after 9999
    EXPECT_FALSE(next->RepeatTimer()->Running());
    ASSERT_EQ(vcl::test::RecordedExceptions().size(), 1u);
    EXPECT_EQ(vcl::test::RecordedExceptions()[0], "Ungültiges Argument für Datumskodierung");
    vcl::test::Release(next, Middle(next));
}

// ---- Exceptions from handlers -------------------------------------------------------------

// Whichever handler fails, its exception reaches the application, and the grid's current cell,
// the date, the view and the title still agree: the next key moves on from the date.
TEST_F(CalendarPanelTest, AfterAHandlerFailsCellDateViewAndTitleAgree) {
    using Act = std::function<void(TWyCalendar*)>;
    const auto cellOf = [](TWyCalendar* c, int day) {
        // Cells of January 2021 (Sunday first, week numbers): the 1st lies in column 6 of row 1.
        const int e = day + 4;
        return c->Grid()->CellRect(e % 7 + 1, e / 7 + 1);
    };
    const auto middle = [](vcl::TRect r) {
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    };
    const Act clickDay20 = [&](TWyCalendar* c) {
        vcl::test::WindowClick(c->Grid(), middle(cellOf(c, 20)));
    };
    const Act keyDown = [](TWyCalendar* c) { vcl::test::Key(c->Grid(), Qt::Key_Down); };
    const auto clickMonth = [&](int col, int row) -> Act {
        return [=](TWyCalendar* c) {
            vcl::test::WindowClick(c->Grid(), middle(c->Grid()->CellRect(col, row)));
        };
    };
    const Act clickTitle = [](TWyCalendar* c) {
        vcl::test::WindowClick(c->TitleButton(), Middle(c->TitleButton()));
    };
    const Act doubleClickAugust = [&](TWyCalendar* c) {
        vcl::test::WindowDoubleClick(c->Grid(), middle(c->Grid()->CellRect(3, 2)));
    };
    const Act holdNext = [](TWyCalendar* c) {
        vcl::test::WindowPress(c->NextButton(), Middle(c->NextButton()));
        for (int tick = 0; tick < 3; ++tick) c->NextButton()->RepeatTimer()->Tick();
        vcl::test::WindowRelease(c->NextButton(), Middle(c->NextButton()));
    };
    enum class Failing { OnClick, OnChange, OnViewChange, OnDrawCalendarCell };
    constexpr auto month = TCalendarView::cvMonthView, year = TCalendarView::cvYearView;
    struct Case {
        const char* name;
        TCalendarView view;
        TDateTime from;
        Failing failing;
        Act act;
        TDateTime date;  // after the failure
        TCalendarView viewAfter;
        const char* title;
        int failures;  // at least
    };
    const Case cases[] = {
        // The press moved the current cell; the click hook's change never came.
        {"OnClick, a day", month, Ymd(2021, 1, 15), Failing::OnClick, clickDay20, Ymd(2021, 1, 15),
         month, "January 2021", 1},
        {"OnClick, Down", month, Ymd(2021, 1, 15), Failing::OnClick, keyDown, Ymd(2021, 1, 15),
         month, "January 2021", 1},
        {"OnClick, a month", year, Ymd(2021, 1, 15), Failing::OnClick, clickMonth(2, 1),
         Ymd(2021, 1, 15), year, "2021", 1},
        {"OnClick, a double-click", year, Ymd(2021, 1, 15), Failing::OnClick, doubleClickAugust,
         Ymd(2021, 1, 15), month, "January 2021", 1},
        // The day was set for the shorter month; the failure stops the month.
        {"OnChange, a shorter month", year, Ymd(2021, 3, 31), Failing::OnChange, clickMonth(1, 1),
         Ymd(2021, 3, 28), year, "2021", 1},
        // Each tick fails and stops the repetition; the click at release steps once more.
        {"OnChange, a held arrow", month, Ymd(2021, 1, 15), Failing::OnChange, holdNext,
         Ymd(2021, 3, 15), month, "March 2021", 2},
        {"OnViewChange, the title", year, Ymd(2021, 1, 15), Failing::OnViewChange, clickTitle,
         Ymd(2021, 1, 15), month, "January 2021", 1},
        {"OnViewChange, a double-click", year, Ymd(2021, 1, 15), Failing::OnViewChange,
         doubleClickAugust, Ymd(2021, 8, 15), month, "August 2021", 1},
        {"OnDrawCalendarCell, a day", month, Ymd(2021, 1, 15), Failing::OnDrawCalendarCell,
         clickDay20, Ymd(2021, 1, 20), month, "January 2021", 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TWyCalendar* c = NewCalendar();
        TCalendarGrid* g = c->Grid();
        c->SetViewStyle(k.view);
        g->SetSelectedDate(k.from);
        vcl::test::Settle();
        vcl::test::RecordedExceptions().clear();
        const auto fail = [](auto&&...) { throw vcl::Exception("handler failed"); };
        switch (k.failing) {
            case Failing::OnClick:
                g->OnClick = fail;
                break;
            case Failing::OnChange:
                c->OnChange = fail;
                break;
            case Failing::OnViewChange:
                c->OnViewChange = fail;
                break;
            case Failing::OnDrawCalendarCell:
                g->OnDrawCalendarCell = fail;
                break;
        }
        k.act(c);
        vcl::test::Settle();
        const auto& failures = vcl::test::RecordedExceptions();
        EXPECT_GE(failures.size(), std::size_t(k.failures));
        EXPECT_EQ(std::count(failures.begin(), failures.end(), "handler failed"),
                  std::ptrdiff_t(failures.size()));
        EXPECT_EQ(g->SelectedDate(), k.date);
        EXPECT_EQ(c->GetViewStyle(), k.viewAfter);
        EXPECT_EQ(c->TitleButton()->Caption(), k.title);

        // An untouched calendar on the same date and view places the same cell.
        TWyCalendar* reference = NewCalendar();
        reference->SetViewStyle(k.viewAfter);
        reference->Grid()->SetSelectedDate(k.date);
        EXPECT_EQ(g->Col(), reference->Grid()->Col());
        EXPECT_EQ(g->Row(), reference->Grid()->Row());

        g->OnClick = {};
        c->OnChange = {};
        c->OnViewChange = {};
        g->OnDrawCalendarCell = TDrawCalendarCellEvent(c, &TWyCalendar::GridDrawCell);
        vcl::test::Key(g, Qt::Key_Down);
        std::uint16_t y, m, d;
        vcl::DecodeDate(k.date, y, m, d);
        if (k.viewAfter == month)
            EXPECT_EQ(g->SelectedDate(), k.date + 7);
        else
            EXPECT_EQ(g->Month(), m + 4);
        delete reference;
        delete c;
    }
}
