// SPDX-License-Identifier: MIT
// A Qt main window with a date field above a Wyntra calendar widget: the day picked in the
// calendar goes into the field, which also echoes to standard output. Ctrl+Q quits.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTextStream>
#include <QVBoxLayout>

#include "wyntra/qt/CalendarWidget.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle("Wyntra Calendar in Qt");
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    auto* field = new QLineEdit(central);
    field->setPlaceholderText("Pick a day");
    auto* calendar = new wyntra::CalendarWidget(central);
    layout->addWidget(field);
    layout->addWidget(calendar, 1);
    window.setCentralWidget(central);

    QObject::connect(field, &QLineEdit::textChanged,
                     [](const QString& text) { QTextStream(stdout) << text << Qt::endl; });
    auto showDate = [calendar, field] {
        field->setText(calendar->selectedDate().toString(Qt::ISODate));
    };
    QObject::connect(calendar, &wyntra::CalendarWidget::selectionChanged, field, showDate);
    showDate();

    auto* quit = new QAction(&window);
    quit->setShortcut(QKeySequence::Quit);
    QObject::connect(quit, &QAction::triggered, &window, &QWidget::close);
    window.addAction(quit);

    window.resize(320, 300);
    window.show();
    return app.exec();
}
