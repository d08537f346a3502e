// SPDX-License-Identifier: MIT
// Page controls: tabs over a stack of pages, one page shown at a time. The page control and
// its pages have a header each; this one brings both.
#pragma once

#include "wyntra/vcl/controls/PageControl.h"
#include "wyntra/vcl/controls/TabSheet.h"

namespace vcl {

// Makes TPageControl and TTabSheet known to the form reader.
void RegisterComControls();

}  // namespace vcl
