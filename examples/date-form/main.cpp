// SPDX-License-Identifier: MIT
// A dialog with three date fields: an order date in this year, a delivery date that may stay
// empty, and a day off with the public holidays marked in its calendar. Each change prints
// the field's name and date on standard output ("order 2026-12-24", "delivery none").
#include <cstdio>

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

#include "wyntra/qt/CalendarWidget.h"
#include "wyntra/qt/DateEdit.h"

namespace {

void Report(const char* name, QDate date) {
    std::printf("%s %s\n", name,
                date.isNull() ? "none" : date.toString(Qt::ISODate).toUtf8().constData());
    std::fflush(stdout);
}

// New Year, Christmas and Boxing Day, in any year.
wyntra::DateMark Holiday(QDate date) {
    wyntra::DateMark mark;
    if ((date.month() == 1 && date.day() == 1) ||
        (date.month() == 12 && (date.day() == 25 || date.day() == 26))) {
        mark.bold = true;
        mark.foreground = Qt::red;
        mark.toolTip = QStringLiteral("public holiday");
    }
    return mark;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Wyntra date form"));

    const QDate today = QDate::currentDate();
    auto* order = new wyntra::DateEdit(today, &dialog);
    order->setDateRange(QDate(today.year(), 1, 1), QDate(today.year(), 12, 31));
    auto* delivery = new wyntra::DateEdit(&dialog);
    delivery->setAllowEmpty(true);
    delivery->setDate(QDate());
    auto* dayOff = new wyntra::DateEdit(today, &dialog);
    dayOff->calendarWidget()->setDateMarkProvider(Holiday);

    QObject::connect(order, &wyntra::DateEdit::dateChanged, [](QDate d) { Report("order", d); });
    QObject::connect(delivery, &wyntra::DateEdit::dateChanged,
                     [](QDate d) { Report("delivery", d); });
    QObject::connect(dayOff, &wyntra::DateEdit::dateChanged, [](QDate d) { Report("dayoff", d); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // Enter commits what was typed in a field; it should not close the dialog as well.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("&Order date (this year):"), order);
    form->addRow(QStringLiteral("&Delivery (may stay empty):"), delivery);
    form->addRow(QStringLiteral("Day &off (holidays marked):"), dayOff);
    form->addRow(buttons);
    dialog.show();
    return app.exec();
}
