// SPDX-License-Identifier: MIT
// A full repaint of a 320 x 240 calendar beside Qt's QCalendarWidget at the same size, both
// rendered offscreen into an image, and the memory each additional calendar costs.
#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <vector>

#include <QApplication>
#include <QCalendarWidget>
#include <QImage>

#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Form.h"

#include "qt/HostWidget.h"

namespace {

constexpr int Width = 320, Height = 240;

void Render(QWidget* widget, QImage& image) {
    widget->render(&image);
}

void BM_RepaintWyCalendar(benchmark::State& state) {
    vcl::TForm form(nullptr);
    form.SetBounds(0, 0, Width, Height);
    auto* calendar = new wy::TWyCalendar(&form);
    calendar->SetParent(&form);
    calendar->SetBounds(0, 0, Width, Height);
    calendar->SetViewStyle(state.range(0) ? wy::TCalendarView::cvMonthView
                                          : wy::TCalendarView::cvYearView);
    form.Show();
    vcl::Application()->ProcessMessages();
    QImage image(Width, Height, QImage::Format_RGB32);
    for (auto _ : state) Render(vcl::qt::WidgetOf(calendar), image);
}
BENCHMARK(BM_RepaintWyCalendar)->Arg(1)->ArgName("month")->Unit(benchmark::kMicrosecond);

void BM_RepaintQCalendarWidget(benchmark::State& state) {
    QCalendarWidget widget;
    widget.resize(Width, Height);
    widget.show();
    QApplication::processEvents();
    QImage image(Width, Height, QImage::Format_RGB32);
    for (auto _ : state) Render(&widget, image);
}
BENCHMARK(BM_RepaintQCalendarWidget)->Unit(benchmark::kMicrosecond);

// Resident memory now, in kilobytes.
long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Resident memory that 100 more shown calendars add, per calendar.
template <class Make>
void MeasureMemory(benchmark::State& state, Make make) {
    constexpr int Count = 100;
    for (auto _ : state) {
        state.PauseTiming();
        vcl::TForm form(nullptr);
        form.SetBounds(0, 0, 800, 600);
        form.Show();
        make(form);  // the first one pays for what all share
        vcl::Application()->ProcessMessages();
        const long before = ResidentKb();
        for (int i = 0; i < Count; ++i) make(form);
        vcl::Application()->ProcessMessages();
        state.counters["KB_per_calendar"] = double(ResidentKb() - before) / Count;
        state.ResumeTiming();
    }
}

void BM_MemoryWyCalendar(benchmark::State& state) {
    MeasureMemory(state, [](vcl::TForm& form) {
        auto* c = new wy::TWyCalendar(&form);
        c->SetParent(&form);
    });
}
BENCHMARK(BM_MemoryWyCalendar)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MemoryQCalendarWidget(benchmark::State& state) {
    MeasureMemory(state, [](vcl::TForm& form) {
        auto* w = new QCalendarWidget(vcl::qt::WidgetOf(&form));
        w->resize(158, 170);
        w->show();
    });
}
BENCHMARK(BM_MemoryQCalendarWidget)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
