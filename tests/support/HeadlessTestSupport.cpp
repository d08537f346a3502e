// SPDX-License-Identifier: MIT
// The parts of the test support that differ on the headless widget set.
#include "wyntra/vcl/controls/Form.h"

#include "support/TestSupport.h"
#include "widgetset/ControlHost.h"

namespace vcl::test {

void Activate(TCustomForm* form) {
    form->Host()->ActivateWindow();
}

}  // namespace vcl::test
