// SPDX-License-Identifier: MIT
// Standard controls on the backend's own widgets: edit, check box, radio button, group box
// and combo box, with a small string list for the combo box's items. Each has a header of
// its own; this one brings them all.
#pragma once

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/controls/ButtonControl.h"
#include "wyntra/vcl/controls/CheckBox.h"
#include "wyntra/vcl/controls/ComboBox.h"
#include "wyntra/vcl/controls/Edit.h"
#include "wyntra/vcl/controls/GroupBox.h"
#include "wyntra/vcl/controls/RadioButton.h"
#include "wyntra/vcl/controls/Strings.h"

namespace vcl {

// Makes TEdit, TCheckBox, TRadioButton, TGroupBox and TComboBox known to the form reader.
VCL_EXPORT void RegisterStdControls();

}  // namespace vcl
