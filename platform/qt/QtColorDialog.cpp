// SPDX-License-Identifier: MIT
#include "qt/QtColorDialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QPointer>

#include "qt/QtConvert.h"

namespace vcl::qt {

namespace {
QPointer<QColorDialog>& Executing() {
    // A QPointer nulls itself when its dialog is deleted, so no freed chooser is reported.
    static QPointer<QColorDialog> dialog;
    return dialog;
}
}  // namespace

bool RunColorDialog(TColor& color) {
    // A QPointer, so a dialog deleted during exec, say with its parent window, is noticed below.
    QPointer<QColorDialog> dialog = new QColorDialog(ToQColor(color), QApplication::activeWindow());
    dialog->setObjectName("ColorDialog");
    // A native chooser would be out of Qt's reach, and of the tests'.
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    // Restored afterwards, so nested choosers report the innermost one while it runs.
    QPointer<QColorDialog> outer = Executing();
    Executing() = dialog;
    int result = dialog->exec();
    Executing() = outer;
    if (!dialog) return false;
    QColor chosen = dialog->selectedColor();
    // A parented dialog would otherwise live as long as its parent window.
    delete dialog.data();
    if (result != QDialog::Accepted || !chosen.isValid()) return false;
    color = FromQColor(chosen);
    return true;
}

QColorDialog* ExecutingColorDialog() {
    return Executing().data();
}

}  // namespace vcl::qt
