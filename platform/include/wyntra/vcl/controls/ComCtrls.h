// SPDX-License-Identifier: MIT
// Page controls: tabs over a stack of pages, one page shown at a time; and the status bar. The
// page control, its pages and the status bar have a header each; this one brings them all.
#pragma once

#include "wyntra/vcl/controls/PageControl.h"
#include "wyntra/vcl/controls/StatusBar.h"
#include "wyntra/vcl/controls/TabSheet.h"

namespace vcl {

// Makes TPageControl, TTabSheet and TStatusBar known to the form reader.
void RegisterComControls();

}  // namespace vcl
