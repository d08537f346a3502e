// SPDX-License-Identifier: MIT
// The controls in Qt's accessibility framework, which reaches AT-SPI on Linux. Backend-internal.
#pragma once

#include <QWidget>

#include "wyntra/vcl/controls/Accessibility.h"

namespace vcl::qt {

// Makes Qt ask the controls what they are: an interface for the widget behind each control
// that paints itself or holds others, a table of cells for grids. A standard control keeps
// the interface of its Qt widget. Call it once QApplication exists.
void InstallAccessibility();

// Hands a control's event (with col and row not -1: one of its cells' events) to Qt while
// assistive technology listens.
void NotifyAccessibleOf(QWidget* widget, TAccessibleEvent event, int col, int row);

// Qt announces a widget that took the focus after its focus handler has run; for a grid the
// focused cell must follow. Called from the handler, it announces the cell right after.
void AnnounceFocusedCellLater(QWidget* widget);

}  // namespace vcl::qt
