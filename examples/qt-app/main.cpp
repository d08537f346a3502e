// SPDX-License-Identifier: MIT
// A Qt main window with a date field above a Wyntra calendar: the day picked in the calendar
// goes into the field, which also echoes to standard output. Ctrl+Q quits.
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QMainWindow>
#include <QTextStream>
#include <QVBoxLayout>

#include "wyntra/calendar/WyCalendar.h"
#include "wyntra/qt/ControlWidget.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle("Wyntra Calendar in Qt");
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    auto* field = new QLineEdit(central);
    field->setPlaceholderText("Pick a day");
    auto* slot = new wyntra::ControlWidget(central);
    layout->addWidget(field);
    layout->addWidget(slot, 1);
    window.setCentralWidget(central);

    QObject::connect(field, &QLineEdit::textChanged,
                     [](const QString& text) { QTextStream(stdout) << text << Qt::endl; });
    auto* calendar = slot->createControl<wy::TWyCalendar>();
    calendar->SetViewStyle(wy::TCalendarView::cvMonthView);
    calendar->OnChange = [calendar, field](vcl::TObject*) {
        QDate date(calendar->Year(), calendar->Month(), calendar->Day());
        field->setText(date.toString(Qt::ISODate));
    };
    calendar->OnChange(calendar);

    auto* quit = new QAction(&window);
    quit->setShortcut(QKeySequence::Quit);
    QObject::connect(quit, &QAction::triggered, &window, &QWidget::close);
    window.addAction(quit);

    window.resize(320, 300);
    window.show();
    return app.exec();
}
