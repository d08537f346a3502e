// SPDX-License-Identifier: MIT
// The calendar panel, and the Qt face wyntra::CalendarWidget, beside Qt's QCalendarWidget, the
// same work on each side:
//   Repaint         a full repaint of one month view at four sizes (the panel also in the year
//                   view), each rendered into an image by QWidget::render, which paints the
//                   widget and all its children; and of three months side by side against one
//                   (RepaintMonths);
//   Create/Destroy  n calendars made on one hidden form (and the events that leaves
//                   processed), then freed one by one in the order they were made;
//   Heap            the heap that each of n more calendars (panels, faces, QCalendarWidgets)
//                   holds once shown and painted,
//                   counted with mallinfo2 (Qt allocates with malloc, so a counting
//                   operator new would miss most of it);
//   Key             one key in the month view with the repaint it causes: a day step inside
//                   a month and into the next (Right), and a month step (PageDown), with the
//                   same keys on both sides, for callgrind (bench/callgrind-daystep.sh).
// Run with repetitions and random interleaving, then bench/ratios.py (docs/performance.md).
#include <benchmark/benchmark.h>
#include <chrono>
#include <malloc.h>
#include <vector>

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QImage>
#include <QKeyEvent>

#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/qt/CalendarWidget.h"
#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Form.h"

#include "qt/QtControlWidget.h"

namespace {

// The calendar's own size, which the Qt widgets of the create and heap runs get as well.
constexpr int CalendarWidth = 158, CalendarHeight = 170;

// ==== Repaint ==============================================================================

// Out of line, so that callgrind can count the repaints alone (bench/callgrind-repaint.sh).
[[gnu::noinline]] void Render(QWidget* widget, QImage& image) {
    widget->render(&image);
}

void RepaintSizes(benchmark::internal::Benchmark* b) {
    b->Args({160, 150})->Args({320, 240})->Args({640, 480})->Args({1920, 1080});
    b->ArgNames({"w", "h"})->Unit(benchmark::kMicrosecond);
}

void RepaintWyCalendar(benchmark::State& state, wy::TCalendarView view) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    vcl::TForm form(nullptr);
    form.SetBounds(0, 0, w, h);
    auto* calendar = new wy::TWyCalendar(&form);
    calendar->SetParent(&form);
    calendar->SetBounds(0, 0, w, h);
    calendar->SetViewStyle(view);
    form.Show();
    vcl::Application()->ProcessMessages();
    QImage image(w, h, QImage::Format_RGB32);
    QWidget* widget = vcl::qt::WidgetOf(calendar);
    widget->render(&image);  // what only the first paint does (loading fonts, caching texts)
    for (auto _ : state) Render(widget, image);
}

void BM_RepaintWyCalendar(benchmark::State& state) {
    RepaintWyCalendar(state, wy::TCalendarView::cvMonthView);
}
BENCHMARK(BM_RepaintWyCalendar)->Apply(RepaintSizes);

// The year view, beside the only view QCalendarWidget has.
void BM_RepaintWyCalendarYear(benchmark::State& state) {
    RepaintWyCalendar(state, wy::TCalendarView::cvYearView);
}
BENCHMARK(BM_RepaintWyCalendarYear)->Apply(RepaintSizes);

// Several months side by side against one: three months at 640 x 240 and one at 320 x 240
// (bench/callgrind-months.sh).
void BM_RepaintMonths(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0)), w = columns == 1 ? 320 : 640, h = 240;
    vcl::TForm form(nullptr);
    form.SetBounds(0, 0, w, h);
    auto* calendar = new wy::TWyCalendar(&form);
    calendar->SetParent(&form);
    calendar->SetBounds(0, 0, w, h);
    calendar->SetViewStyle(wy::TCalendarView::cvMonthView);
    calendar->SetMonthColumns(columns);
    form.Show();
    vcl::Application()->ProcessMessages();
    QImage image(w, h, QImage::Format_RGB32);
    QWidget* widget = vcl::qt::WidgetOf(calendar);
    widget->render(&image);  // what only the first paint does
    for (auto _ : state) Render(widget, image);
}
BENCHMARK(BM_RepaintMonths)->Arg(1)->Arg(3)->ArgName("months")->Unit(benchmark::kMicrosecond);

void BM_RepaintQCalendarWidget(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    QCalendarWidget widget;
    widget.resize(w, h);
    widget.show();
    QApplication::processEvents();
    QImage image(w, h, QImage::Format_RGB32);
    widget.render(&image);  // what only the first paint does
    for (auto _ : state) Render(&widget, image);
}
BENCHMARK(BM_RepaintQCalendarWidget)->Apply(RepaintSizes);

// The face as an application shows it: a top-level widget of its own, in the month view.
void BM_RepaintCalendarWidget(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    wyntra::CalendarWidget widget;
    widget.resize(w, h);
    widget.show();
    QApplication::processEvents();
    QImage image(w, h, QImage::Format_RGB32);
    widget.render(&image);  // what only the first paint does
    for (auto _ : state) Render(&widget, image);
}
BENCHMARK(BM_RepaintCalendarWidget)->Apply(RepaintSizes);

// ==== Right key ============================================================================
// ==== Keys ================================================================================

// Out of line, so that callgrind can count one key alone: the key as Qt delivers it, then the
// repaint it left pending.
[[gnu::noinline]] void PressKey(QWidget* target, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The steps measured, each from a fixed date, so that every key does the same work: a day
// inside a month (14 to 15 June 2001), a day into the next month (30 June to 1 July), and a
// month (PageDown, from 14 June to 14 July). A fixed number of keys, so that the callgrind
// script divides by it.
enum TStep { stDay, stDayIntoNextMonth, stMonth };

void Steps(benchmark::internal::Benchmark* b) {
    b->Arg(stDay)->Arg(stDayIntoNextMonth)->Arg(stMonth)->ArgName("step");
    b->Iterations(100)->Unit(benchmark::kMicrosecond);
}

QDate StepFrom(benchmark::State& state) {
    return QDate(2001, 6, state.range(0) == stDayIntoNextMonth ? 30 : 14);
}

Qt::Key StepKey(benchmark::State& state) {
    return state.range(0) == stMonth ? Qt::Key_PageDown : Qt::Key_Right;
}

// The calendar in the keyboard mode of Qt's calendar, whose keys are QCalendarWidget's.
void BM_KeyWyCalendar(benchmark::State& state) {
    vcl::TForm form(nullptr);
    form.SetBounds(0, 0, 320, 240);
    auto* calendar = new wy::TWyCalendar(&form);
    calendar->SetParent(&form);
    calendar->SetBounds(0, 0, 320, 240);
    calendar->SetViewStyle(wy::TCalendarView::cvMonthView);
    calendar->Grid()->SetKeyboardMode(wy::TKeyboardMode::kmQtCalendar);
    form.Show();
    vcl::Application()->ProcessMessages();
    const QDate from = StepFrom(state);
    const vcl::TDateTime date = vcl::EncodeDate(static_cast<std::uint16_t>(from.year()),
                                                static_cast<std::uint16_t>(from.month()),
                                                static_cast<std::uint16_t>(from.day()));
    QWidget* grid = vcl::qt::WidgetOf(calendar->Grid());
    for (auto _ : state) {
        state.PauseTiming();
        calendar->Grid()->SetSelectedDate(date);
        vcl::Application()->ProcessMessages();
        state.ResumeTiming();
        PressKey(grid, StepKey(state));
    }
}
BENCHMARK(BM_KeyWyCalendar)->Apply(Steps);

void BM_KeyQCalendarWidget(benchmark::State& state) {
    QCalendarWidget widget;
    widget.resize(320, 240);
    widget.show();
    QApplication::processEvents();
    // The keys go to the view of days, as the widget's focus proxy passes them on.
    QWidget* view = widget.focusProxy() ? widget.focusProxy() : &widget;
    const QDate from = StepFrom(state);
    for (auto _ : state) {
        state.PauseTiming();
        widget.setSelectedDate(from);
        QApplication::processEvents();
        state.ResumeTiming();
        PressKey(view, StepKey(state));
    }
}
BENCHMARK(BM_KeyQCalendarWidget)->Apply(Steps);

// ==== Create and destroy ===================================================================

void Counts(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->ArgName("n")->UseManualTime();
    b->Unit(benchmark::kMicrosecond);
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// Times making n calendars, or freeing them; the counter gives microseconds per calendar.
template <class Make, class Free>
void CreateDestroy(benchmark::State& state, bool timeCreate, Make make, Free free) {
    const auto n = static_cast<int>(state.range(0));
    double timed = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        auto made = make(n);
        QApplication::processEvents();
        const double create = Seconds(start);
        start = Clock::now();
        free(made);
        QApplication::processEvents();
        const double destroy = Seconds(start);
        state.SetIterationTime(timeCreate ? create : destroy);
        timed += timeCreate ? create : destroy;
    }
    state.counters["us_each"] = 1e6 * timed / static_cast<double>(n * state.iterations());
}

struct TWyCalendars {
    vcl::TForm& Form;
    std::vector<wy::TWyCalendar*> operator()(int n) const {
        std::vector<wy::TWyCalendar*> made;
        for (int i = 0; i < n; ++i) {
            auto* c = new wy::TWyCalendar(&Form);
            c->SetParent(&Form);
            made.push_back(c);
        }
        return made;
    }
};

struct TQtCalendars {
    QWidget& Window;
    std::vector<QCalendarWidget*> operator()(int n) const {
        std::vector<QCalendarWidget*> made;
        for (int i = 0; i < n; ++i) {
            auto* c = new QCalendarWidget(&Window);
            c->resize(CalendarWidth, CalendarHeight);
            c->show();
            made.push_back(c);
        }
        return made;
    }
};

struct TFaces {
    QWidget& Window;
    std::vector<wyntra::CalendarWidget*> operator()(int n) const {
        std::vector<wyntra::CalendarWidget*> made;
        for (int i = 0; i < n; ++i) {
            auto* c = new wyntra::CalendarWidget(&Window);
            c->resize(CalendarWidth, CalendarHeight);
            c->show();
            made.push_back(c);
        }
        return made;
    }
};

template <class T>
void FreeInOrder(std::vector<T*>& made) {
    for (T* c : made) delete c;
}

void WyCreateDestroy(benchmark::State& state, bool timeCreate) {
    vcl::TForm form(nullptr);
    form.SetBounds(0, 0, 800, 600);
    CreateDestroy(state, timeCreate, TWyCalendars{form}, FreeInOrder<wy::TWyCalendar>);
}

void QtCreateDestroy(benchmark::State& state, bool timeCreate) {
    QWidget window;
    window.resize(800, 600);
    CreateDestroy(state, timeCreate, TQtCalendars{window}, FreeInOrder<QCalendarWidget>);
}

void BM_CreateWyCalendar(benchmark::State& state) {
    WyCreateDestroy(state, true);
}
BENCHMARK(BM_CreateWyCalendar)->Apply(Counts);

void BM_CreateQCalendarWidget(benchmark::State& state) {
    QtCreateDestroy(state, true);
}
BENCHMARK(BM_CreateQCalendarWidget)->Apply(Counts);

void BM_DestroyWyCalendar(benchmark::State& state) {
    WyCreateDestroy(state, false);
}
BENCHMARK(BM_DestroyWyCalendar)->Apply(Counts);

void BM_DestroyQCalendarWidget(benchmark::State& state) {
    QtCreateDestroy(state, false);
}
BENCHMARK(BM_DestroyQCalendarWidget)->Apply(Counts);

// ==== Heap =================================================================================

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// Kilobytes of heap that each of n more calendars holds, shown on a shown window and
// painted; one calendar is made first, so that what all of them share is not counted.
template <class Make>
void MeasureHeap(benchmark::State& state, Make make) {
    const auto n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto made = make(1);
        QApplication::processEvents();
        const std::size_t before = HeapInUse();
        auto more = make(n);
        QApplication::processEvents();
        state.counters["KB_each"] = static_cast<double>(HeapInUse() - before) / 1024.0 / n;
        FreeInOrder(more);
        FreeInOrder(made);
        QApplication::processEvents();
    }
}

void BM_HeapWyCalendar(benchmark::State& state) {
    vcl::TForm form(nullptr);
    form.SetBounds(0, 0, 800, 600);
    form.Show();
    MeasureHeap(state, TWyCalendars{form});
}
BENCHMARK(BM_HeapWyCalendar)->Arg(100)->Arg(1000)->ArgName("n")->Iterations(1);

void BM_HeapQCalendarWidget(benchmark::State& state) {
    QWidget window;
    window.resize(800, 600);
    window.show();
    MeasureHeap(state, TQtCalendars{window});
}
BENCHMARK(BM_HeapQCalendarWidget)->Arg(100)->Arg(1000)->ArgName("n")->Iterations(1);

void BM_HeapCalendarWidget(benchmark::State& state) {
    QWidget window;
    window.resize(800, 600);
    window.show();
    MeasureHeap(state, TFaces{window});
}
BENCHMARK(BM_HeapCalendarWidget)->Arg(100)->Arg(1000)->ArgName("n")->Iterations(1);

}  // namespace
