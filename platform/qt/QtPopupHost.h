// SPDX-License-Identifier: MIT
// The window behind a TPopupWindow: a Qt pop-up. Backend-internal.
#pragma once

#include <memory>

#include "widgetset/PopupHost.h"

namespace vcl {
class TPopupWindow;
}

namespace vcl::qt {

std::unique_ptr<TPopupHost> MakePopupHost(TPopupWindow* popup);

}  // namespace vcl::qt
