// SPDX-License-Identifier: MIT
// Qt's colour chooser as the platform's colour dialog. Backend-internal.
#pragma once

#include "wyntra/vcl/graphics/Colors.h"

class QColorDialog;

namespace vcl::qt {

// Shows the chooser preset with color; on confirmation stores the choice and returns true.
bool RunColorDialog(TColor& color);

// The colour chooser that the widget set shows now, else nullptr: tests answer it.
QColorDialog* ExecutingColorDialog();

}  // namespace vcl::qt
