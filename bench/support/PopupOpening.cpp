// SPDX-License-Identifier: MIT
// Opens the calendar pop-up of a date field by a press on its button, as a user does: the
// first time, then ten times more, each closed again. For callgrind-popup.sh, which counts the
// instructions of OpenFirst and of OpenAgain.
//   PopupOpening wyntra|qt
#include <cstring>

#include <QApplication>
#include <QDateEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "wyntra/calendar/WyDateEdit.h"
#include "wyntra/qt/DateEdit.h"

#include "qt/QtControlWidget.h"

namespace {

// The widget to press and where: the button at the field's right.
QWidget* Target = nullptr;
QPoint ButtonAt;

void Open() {
    QMouseEvent press(QEvent::MouseButtonPress, ButtonAt, Target->mapToGlobal(ButtonAt),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, ButtonAt, Target->mapToGlobal(ButtonAt),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Target, &release);
    QApplication::processEvents();
}

void Close() {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QApplication::processEvents();
}

// Two functions that the compiler must keep apart, so that callgrind counts each alone.
volatile int Openings = 0;

[[gnu::noinline]] void OpenFirst() {
    Open();
    Openings = 1;
}

[[gnu::noinline]] void OpenAgain() {
    Open();
    Openings = Openings + 1;
}

// The field on a shown window; wyntra::DateEdit makes its pop-up's calendar here, QDateEdit
// at the first opening.
[[gnu::noinline]] void MakeField(QWidget& window, bool wyntra) {
    auto* layout = new QVBoxLayout(&window);
    if (wyntra) {
        auto* field = new wyntra::DateEdit(QDate(2026, 12, 16), &window);
        layout->addWidget(field);
        window.show();
        QApplication::processEvents();
        wy::TWyDateEdit* edit = field->dateEdit();
        Target = vcl::qt::WidgetOf(edit);
        const vcl::TRect r = edit->ButtonRect();
        ButtonAt = QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    } else {
        auto* field = new QDateEdit(QDate(2026, 12, 16), &window);
        field->setCalendarPopup(true);
        layout->addWidget(field);
        window.show();
        QApplication::processEvents();
        Target = field;
        ButtonAt = QPoint(field->width() - 6, field->height() / 2);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    MakeField(window, argc > 1 && std::strcmp(argv[1], "wyntra") == 0);
    OpenFirst();
    if (!QApplication::activePopupWidget()) return 1;
    Close();
    for (int i = 0; i < 10; ++i) {
        OpenAgain();
        Close();
    }
    return 0;
}
