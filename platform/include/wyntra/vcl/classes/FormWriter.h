// SPDX-License-Identifier: MIT
// Writing components as form descriptions: the text that ReadComponent (FormReader.h) reads
// back into the same state.
#pragma once

#include "wyntra/vcl/classes/Component.h"
#include "wyntra/vcl/rtl/SysUtils.h"

namespace vcl {

// The description of root and, nested, of the components it lists through GetChildren (each
// of those listing its own with the same root). A property is written when it is stored,
// writable and not at its default; sub-objects (fonts, schemes, string lists) as
// "Font.Height = -11". Events are written by handler name when they are bound to a method
// that root publishes; events bound in code are left out. Lines end in "\n"; strings longer
// than 64 characters are split into pieces joined by '+' at the end of a line.
String WriteComponent(const TComponent& root);

}  // namespace vcl
