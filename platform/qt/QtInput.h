// SPDX-License-Identifier: MIT
// Qt's keys, modifiers and mouse buttons in the platform's terms. Backend-internal.
#pragma once

#include <cstdint>

#include <Qt>

#include "wyntra/vcl/controls/Control.h"

namespace vcl::qt {

TShiftState ShiftFrom(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
TMouseButton ButtonFrom(Qt::MouseButton button);
// The platform's virtual key code of a Qt key; 0 when it has none.
std::uint16_t VirtualKeyFrom(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace vcl::qt
