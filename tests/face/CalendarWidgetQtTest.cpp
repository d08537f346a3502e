// SPDX-License-Identifier: MIT
// wyntra::CalendarWidget beside QCalendarWidget: the same input, through Qt's routing (keys to
// the focused widget of the window, clicks and the wheel at a point of the window, slots
// called by name), on both; then the selected date, the page shown and the signals, in order
// and counted, must agree. Where Qt 6.4 is plainly odd the face does the sound thing, and the
// row says what the face does instead.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <variant>

#include <QApplication>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QPalette>
#include <QTableView>
#include <QTest>
#include <QVariant>
#include <QWindow>

#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/qt/CalendarWidget.h"

#include "qt/QtControlWidget.h"
#include "support/QtTestSupport.h"

namespace {

// ---- Input ---------------------------------------------------------------------------------

struct Key {
    Qt::Key Code;
    Qt::KeyboardModifiers Held = {};
};
struct Wheel {
    int Notches;  // up is positive, as angleDelta counts it
};
struct Click {
    QDate Day;
    bool Double = false;
};
// A slot called by name, with up to two int or QDate arguments.
struct Call {
    const char* Slot;
    std::optional<std::variant<int, QDate>> First = {};
    std::optional<std::variant<int, QDate>> Second = {};
};
// A property set by name, or anything else done to either as a QWidget (focus, palette, font).
struct Property {
    const char* Name;
    QVariant Value;
};
struct Widget {
    std::function<void(QWidget*)> Do;
};
using Step = std::variant<Key, Wheel, Click, Call, Property, Widget>;

// Where a day's cell lies in the window, for either calendar; nullopt when it shows none.
std::optional<QPoint> CellOf(QCalendarWidget* w, QDate day) {
    auto* view = w->findChild<QTableView*>("qt_calendar_calendarview");
    QAbstractItemModel* model = view->model();
    // The shown month's 1st is the cell that shows 1 in its first two rows of days; the
    // cells run on a day at a time from there.
    const int first = w->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    const int column0 = w->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    std::optional<int> place1;
    for (int i = 0; i < 14 && !place1; ++i)
        if (model->index(first + i / 7, column0 + i % 7).data().toInt() == 1) place1 = i;
    const int place = *place1 + int(QDate(w->yearShown(), w->monthShown(), 1).daysTo(day));
    if (place < 0 || place >= 42) return std::nullopt;
    const QRect r = view->visualRect(model->index(first + place / 7, column0 + place % 7));
    return view->viewport()->mapTo(w->window(), r.center());
}

std::optional<QPoint> CellOf(wyntra::CalendarWidget* w, QDate day) {
    wy::TCalendarGrid* grid = w->calendar()->Grid();
    for (int row = 1; row < grid->RowCount(); ++row)
        for (int col = grid->FixedCols(); col < grid->ColCount(); ++col) {
            const wy::TCalendarCell& cell = grid->Cells().At(col, row);
            if (cell.HasDate && cell.First == wyntra::toDateTime(day)) {
                const vcl::TRect r = grid->CellRect(col, row);
                const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
                return vcl::qt::WidgetOf(grid)->mapTo(w->window(), centre);
            }
        }
    return std::nullopt;
}

template <class W>
void Perform(W* w, const Step& step) {
    QWindow* window = w->window()->windowHandle();
    if (const auto* key = std::get_if<Key>(&step)) {
        w->setFocus();
        QTest::keyClick(window, key->Code, key->Held);
    } else if (const auto* wheel = std::get_if<Wheel>(&step)) {
        vcl::test::WheelAt(w->window(), w->mapTo(w->window(), w->rect().center()), wheel->Notches);
    } else if (const auto* click = std::get_if<Click>(&step)) {
        const std::optional<QPoint> at = CellOf(w, click->Day);
        ASSERT_TRUE(at) << click->Day.toString(Qt::ISODate).toStdString() << " not shown";
        if (click->Double) {
            QTest::mouseClick(window, Qt::LeftButton, {}, *at);
            QTest::mouseDClick(window, Qt::LeftButton, {}, *at);
            QTest::mouseRelease(window, Qt::LeftButton, {}, *at);
        } else {
            QTest::mouseClick(window, Qt::LeftButton, {}, *at);
        }
    } else if (const auto* property = std::get_if<Property>(&step)) {
        ASSERT_TRUE(w->setProperty(property->Name, property->Value)) << property->Name;
    } else if (const auto* widget = std::get_if<Widget>(&step)) {
        widget->Do(w);
    } else {
        const Call& call = std::get<Call>(step);
        auto arg = [](const std::optional<std::variant<int, QDate>>& a) {
            if (!a) return QGenericArgument();
            if (const int* i = std::get_if<int>(&*a)) return QGenericArgument("int", i);
            return QGenericArgument("QDate", &std::get<QDate>(*a));
        };
        ASSERT_TRUE(QMetaObject::invokeMethod(w, call.Slot, arg(call.First), arg(call.Second)))
            << call.Slot;
    }
    QApplication::processEvents();
}

// What each calendar said, in order.
template <class W>
void Record(W* w, QStringList& log) {
    QObject::connect(w, &W::selectionChanged, [&log] { log << "selectionChanged"; });
    QObject::connect(w, &W::clicked,
                     [&log](QDate d) { log << "clicked " + d.toString(Qt::ISODate); });
    QObject::connect(w, &W::activated,
                     [&log](QDate d) { log << "activated " + d.toString(Qt::ISODate); });
    QObject::connect(w, &W::currentPageChanged,
                     [&log](int y, int m) { log << QString("page %1-%2").arg(y).arg(m); });
}

// ---- Cases ---------------------------------------------------------------------------------

struct Case {
    const char* Name;
    QDate Start;
    std::vector<Step> Steps;
    // Where Qt is plainly odd: what the face says instead (selected date, page, signals).
    struct Sound {
        QDate Selected;
        int Year, Month;
        QStringList Log;
    };
    std::optional<Sound> Differs = {};
    // A range set before the steps.
    QDate Min = {}, Max = {};
};

// Names the case in the test's name.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.Name;
}

QDate D(int y, int m, int d) {
    return QDate(y, m, d);
}

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        // Keys move the selected date and show its month.
        {"Right", D(2026, 6, 15), {Key{Qt::Key_Right}}},
        {"Left from the 1st into the month before", D(2026, 6, 1), {Key{Qt::Key_Left}}},
        {"Down across the month's edge", D(2026, 6, 29), {Key{Qt::Key_Down}}},
        {"Up across the year's edge", D(2026, 1, 3), {Key{Qt::Key_Up}}},
        {"Right across the year's edge", D(2026, 12, 31), {Key{Qt::Key_Right}}},
        {"PageDown keeps the day where it can", D(2026, 1, 15), {Key{Qt::Key_PageDown}}},
        {"PageDown clamps the day", D(2026, 1, 31), {Key{Qt::Key_PageDown}}},
        {"Ctrl+PageUp is PageUp", D(2026, 3, 31), {Key{Qt::Key_PageUp, Qt::ControlModifier}}},
        {"Home and End", D(2026, 6, 15), {Key{Qt::Key_End}, Key{Qt::Key_Home}}},
        {"Shift+Down is Down", D(2026, 6, 15), {Key{Qt::Key_Down, Qt::ShiftModifier}}},
        {"Enter activates the day", D(2026, 6, 15), {Key{Qt::Key_Return}, Key{Qt::Key_Enter}}},
        {"Escape and letters do nothing", D(2026, 6, 15), {Key{Qt::Key_Escape}, Key{Qt::Key_A}}},
        // The wheel shows another month and leaves the selected date.
        {"Wheel up shows the month before", D(2026, 6, 15), {Wheel{1}}},
        {"Wheel down two notches", D(2026, 6, 15), {Wheel{-2}}},
        {"Keys after the wheel start from the page shown",
         D(2026, 6, 15),
         {Wheel{1}, Key{Qt::Key_Right}}},
        {"Keys after showNextMonth start from the page shown",
         D(2026, 1, 31),
         {Call{"showNextMonth"}, Key{Qt::Key_Left}}},
        // Clicks.
        {"A click selects the day", D(2026, 6, 15), {Click{D(2026, 6, 18)}}},
        {"A click on the selected day", D(2026, 6, 15), {Click{D(2026, 6, 15)}}},
        {"A click on a day of the next month shows it", D(2026, 6, 15), {Click{D(2026, 7, 2)}}},
        {"A double-click activates", D(2026, 6, 15), {Click{D(2026, 6, 10), true}}},
        // Slots.
        {"setCurrentPage leaves the selection", D(2026, 6, 15), {Call{"setCurrentPage", 2027, 2}}},
        {"showNextYear and showPreviousMonth",
         D(2026, 6, 15),
         {Call{"showNextYear"}, Call{"showPreviousMonth"}}},
        {"showSelectedDate comes back",
         D(2026, 6, 15),
         {Call{"showNextMonth"}, Call{"showSelectedDate"}}},
        {"setSelectedDate in another month",
         D(2026, 6, 15),
         {Call{"setSelectedDate", D(2030, 2, 1)}}},
        // The range.
        {"A narrower range moves the date",
         D(2026, 6, 15),
         {Call{"setDateRange", D(2026, 7, 1), D(2026, 7, 31)}}},
        {"Keys stop at the range",
         D(2026, 6, 15),
         {Key{Qt::Key_End}, Key{Qt::Key_Right}, Key{Qt::Key_PageDown}},
         std::nullopt,
         D(2026, 6, 1),
         D(2026, 6, 30)},
        {"A key past the range lands on its end",
         D(2026, 6, 20),
         {Key{Qt::Key_PageDown}},
         std::nullopt,
         D(2026, 6, 1),
         D(2026, 7, 10)},
        {"A double-click outside the range activates nothing",
         D(2026, 6, 15),
         {Click{D(2026, 6, 25), true}},
         std::nullopt,
         D(2026, 6, 1),
         D(2026, 6, 20)},
        {"The wheel stops at the range",
         D(2026, 6, 15),
         {Wheel{-3}},
         std::nullopt,
         D(2026, 1, 1),
         D(2026, 7, 31)},
        // Without selection, clicks and keys select nothing; the wheel still shows months.
        {"No selection",
         D(2026, 6, 15),
         {Property{"selectionMode", QVariant::fromValue(QCalendarWidget::NoSelection)},
          Click{D(2026, 6, 18)}, Key{Qt::Key_Right}, Key{Qt::Key_Return}, Wheel{1}}},
        // Focus, palette, font and locale change nothing of the date, the page or the signals.
        {"Focus, palette, font and locale",
         D(2026, 6, 15),
         {Widget{[](QWidget* w) { w->setFocus(); }}, Widget{[](QWidget* w) {
              QPalette p = w->palette();
              p.setColor(QPalette::Base, Qt::darkBlue);
              w->setPalette(p);
          }},
          Widget{[](QWidget* w) { w->setFont(QFont(w->font().family(), 16)); }},
          Widget{[](QWidget* w) { w->setLocale(QLocale(QLocale::German, QLocale::Germany)); }},
          Key{Qt::Key_Right}}},
        // Qt 6.4's oddities.
        {"setSelectedDate with the selected date",
         D(2026, 6, 15),
         {Call{"showNextMonth"}, Call{"setSelectedDate", D(2026, 6, 15)}},
         Case::Sound{D(2026, 6, 15), 2026, 6, {"page 2026-7", "page 2026-6"}}},
        {"showNextMonth past the range",
         D(2026, 6, 15),
         {Call{"showNextMonth"}},
         Case::Sound{D(2026, 6, 15), 2026, 6, {}},
         D(2026, 6, 1),
         D(2026, 6, 30)},
        {"Left at the first day there is",
         D(1, 1, 1),
         {Key{Qt::Key_Left}},
         Case::Sound{D(1, 1, 1), 1, 1, {}}},
    };
    return cases;
}

// ---- Fixture -------------------------------------------------------------------------------

class SideBySideTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        vcl::test::RecordedExceptions().clear();
        auto* layout = new QHBoxLayout(&Window);
        Peer = new QCalendarWidget(&Window);
        Face = new wyntra::CalendarWidget(&Window);
        layout->addWidget(Peer);
        layout->addWidget(Face);
        Window.resize(700, 260);
        Window.show();
        QApplication::setActiveWindow(&Window);
        QApplication::processEvents();
    }

    template <class W>
    void Prepare(W* w, const Case& c, QStringList& log) {
        if (c.Min.isValid()) w->setDateRange(c.Min, c.Max);
        w->setSelectedDate(c.Start);
        QApplication::processEvents();
        Record(w, log);
    }

    QWidget Window;
    QCalendarWidget* Peer = nullptr;
    wyntra::CalendarWidget* Face = nullptr;
    QStringList QtLog, FaceLog;
};

std::string Describe(QDate selected, int year, int month, const QStringList& log) {
    return (selected.toString(Qt::ISODate) + QString(" on %1-%2: ").arg(year).arg(month) +
            log.join(", "))
        .toStdString();
}

}  // namespace

TEST_P(SideBySideTest, SameInputSameDatePageAndSignals) {
    const Case& c = GetParam();
    Prepare(Peer, c, QtLog);
    Prepare(Face, c, FaceLog);
    for (const Step& step : c.Steps) {
        Perform(Peer, step);
        Perform(Face, step);
    }
    const std::string qt =
        Describe(Peer->selectedDate(), Peer->yearShown(), Peer->monthShown(), QtLog);
    const std::string face =
        Describe(Face->selectedDate(), Face->yearShown(), Face->monthShown(), FaceLog);
    if (c.Differs) {
        const Case::Sound& s = *c.Differs;
        EXPECT_EQ(face, Describe(s.Selected, s.Year, s.Month, s.Log)) << "Qt: " << qt;
        EXPECT_NE(face, qt) << "Qt is no longer odd here";
    } else {
        EXPECT_EQ(face, qt);
    }
    EXPECT_TRUE(vcl::test::RecordedExceptions().empty());
    // A letter opens QCalendarWidget's typed-date editor, part of which Qt frees only when the
    // editor's accept delay has run out (not when the widget goes): let it run out.
    const bool typed = std::any_of(c.Steps.begin(), c.Steps.end(), [](const Step& step) {
        const auto* key = std::get_if<Key>(&step);
        return key && key->Code >= Qt::Key_A && key->Code <= Qt::Key_Z;
    });
    if (typed) QTest::qWait(Peer->dateEditAcceptDelay() + 200);
}

INSTANTIATE_TEST_SUITE_P(Cases, SideBySideTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.Name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });
