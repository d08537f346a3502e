// SPDX-License-Identifier: MIT
// readme_pictures: the README's pictures of the calendar, rendered from the real code on Qt's
// offscreen platform with a fixed today, the C locale's names and the fonts scripts/deps.sh
// installs, so that every run gives the same pixels.
//
//   readme_pictures <folder>          writes the pictures into the folder
//   readme_pictures --check <folder>  compares them with the ones in the folder and names
//                                     each that differs
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/calendar/WyDateEdit.h"
#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/rtl/DateUtils.h"
#include "wyntra/vcl/rtl/Locale.h"

#include "qt/QtControlWidget.h"
#include "uWydemo.h"

using namespace vcl;
using namespace wy;

namespace {

// Wednesday, 18 March 2026: a month whose first row starts with trailing days.
TDateTime PictureToday() {
    return EncodeDate(2026, 3, 18);
}

void Settle() {
    for (int i = 0; i < 3; ++i) Application()->ProcessMessages();
}

QImage Grab(TControl* control) {
    Settle();
    return qt::WidgetOf(control)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A calendar as a program creates it, alone on a form, with a day besides today selected.
QImage Calendar(TCalendarView view, int width, int height) {
    TForm stage(nullptr);
    stage.SetBounds(0, 0, width, height);
    auto* calendar = new TWyCalendar(&stage);
    calendar->SetParent(&stage);
    calendar->SetAlign(TAlign::alClient);
    calendar->SetViewStyle(view);
    calendar->SetDay(24);
    stage.Show();
    return Grab(calendar);
}

QImage MonthView() {
    return Calendar(TCalendarView::cvMonthView, 240, 200);
}

QImage YearView() {
    return Calendar(TCalendarView::cvYearView, 240, 200);
}

// Marks as an application gives them: a holiday in bold red, an appointment with a marker and
// a hint, a week off on a coloured background.
void MarkDates(TObject*, TDateTime date, TDateMark& mark) {
    std::uint16_t year, month, day;
    DecodeDate(date, year, month, day);
    if (month != 3) return;
    if (day == 8) {
        mark.Bold = true;
        mark.TextColor = clRed;
        mark.Hint = "International Women's Day";
    } else if (day == 20) {
        mark.Marker = true;
        mark.Hint = "Dentist, 10:00";
    } else if (day >= 30) {
        mark.Color = TColor(0x00C0F0FF);  // a light amber
        mark.TextColor = clBlack;
        mark.Hint = "Holiday";
    }
}

QImage MarkedDates() {
    TForm stage(nullptr);
    stage.SetBounds(0, 0, 240, 200);
    auto* calendar = new TWyCalendar(&stage);
    calendar->SetParent(&stage);
    calendar->SetAlign(TAlign::alClient);
    calendar->SetViewStyle(TCalendarView::cvMonthView);
    calendar->SetDay(24);
    calendar->OnGetDateMark = MarkDates;
    stage.Show();
    return Grab(calendar);
}

// A date field with its drop-down open, the form and the pop-up as they lie on the screen.
QImage DateEditOpen() {
    TForm stage(nullptr);
    stage.SetBounds(0, 0, 220, 38);
    auto* field = new TWyDateEdit(&stage);
    field->SetParent(&stage);
    field->SetBounds(8, 8, 150, 22);
    field->SetDate(EncodeDate(2026, 3, 24));
    stage.Show();
    Settle();
    field->DropDown();
    QWidget* popup = qt::WidgetOf(field->Popup());
    const QImage form = Grab(&stage);
    const QPoint formAt = qt::WidgetOf(&stage)->mapToGlobal(QPoint(0, 0));
    const QRect area = QRect(formAt, form.size()).united(popup->geometry());
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(form.pixel(0, 0));
    QPainter painter(&picture);
    painter.drawImage(formAt - area.topLeft(), form);
    painter.drawImage(popup->geometry().topLeft() - area.topLeft(),
                      popup->grab().toImage().convertToFormat(QImage::Format_RGB32));
    painter.end();
    field->CloseUp(false);
    return picture;
}

// A span of days across two months shown side by side: a holiday from the end of March into
// April, as a program sets it.
QImage SpanOfDays() {
    TForm stage(nullptr);
    stage.SetBounds(0, 0, 440, 200);
    auto* calendar = new TWyCalendar(&stage);
    calendar->SetParent(&stage);
    calendar->SetAlign(TAlign::alClient);
    calendar->SetViewStyle(TCalendarView::cvMonthView);
    calendar->SetMonthColumns(2);
    calendar->SetMultiSelect(true);
    calendar->SetMaxSelectDays(14);
    calendar->SetSelection(EncodeDate(2026, 3, 28), EncodeDate(2026, 4, 6));
    stage.Show();
    return Grab(calendar);
}

// The demo after its first button has created the calendar.
QImage DemoForm() {
    TForm1 form(nullptr);
    form.Show();
    form.btnCreateClick(form.btnCreate);
    return Grab(&form);
}

struct TPicture {
    const char* File;
    QImage (*Render)();
};

const TPicture Pictures[] = {
    {"calendar-month-view.png", MonthView},
    {"calendar-year-view.png", YearView},
    {"calendar-marked-dates.png", MarkedDates},
    {"calendar-span-of-days.png", SpanOfDays},
    {"demo-form.png", DemoForm},
    {"date-edit-open.png", DateEditOpen},
};

// The number of pixels that differ, or -1 when the sizes do.
long long Difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    long long differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) ++differ;
    return differ;
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: %s [--check] <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[argc - 1]);
    // The pictures are the same wherever they are made: no screen, no scaling from the
    // environment, names and today fixed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        qunsetenv(name);
    Application()->Initialize();
    RegisterDemoForm();
    SetFormatSettings(FormatSettingsForLocale("C"));
    SetDateSource(PictureToday);
    // The pointer rests in the screen's far corner, over no button.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());

    int differing = 0;
    for (const TPicture& picture : Pictures) {
        const QImage image = picture.Render();
        const QString path = QDir(folder).filePath(picture.File);
        if (!check) {
            QDir().mkpath(folder);
            if (!image.save(path, "PNG")) {
                std::fprintf(stderr, "%s: cannot write\n", qPrintable(path));
                return 1;
            }
            continue;
        }
        const QImage committed(path);
        const long long differ =
            committed.isNull() ? -2
                               : Difference(image, committed.convertToFormat(QImage::Format_RGB32));
        if (differ == 0) continue;
        ++differing;
        if (differ == -2)
            std::printf("%s: missing or unreadable\n", qPrintable(path));
        else if (differ == -1)
            std::printf("%s: %dx%d, rendered %dx%d\n", qPrintable(path), committed.width(),
                        committed.height(), image.width(), image.height());
        else
            std::printf("%s: %lld pixels differ\n", qPrintable(path), differ);
    }
    if (differing > 0)
        std::printf(
            "The pictures are not current. Render them again with\n"
            "  cmake --build <build> --target readme-pictures\n"
            "and commit docs/*.png.\n");
    return differing > 0 ? 1 : 0;
}
