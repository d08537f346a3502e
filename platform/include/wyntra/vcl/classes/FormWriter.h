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
// that root publishes; events bound in code are left out. A reference is written by name,
// or by its path from root ("Frame1.Edit1") for a component that a component of root owns.
// A component whose class has a registered description (a frame) is written "inline": what
// differs from a new one of its class, with the components it owns as "inherited". The
// layout is form::WriteForm's (FormParser.h).
String WriteComponent(const TComponent& root);

// Root as a descendant of ancestor, a component of root's ancestor class built from that
// class's descriptions: "inherited", with only what differs from ancestor. The components
// ancestor holds too (by name) are written "inherited", the others "object"; a child that is
// not where the ancestor's order puts it gets an order index "[n]".
String WriteComponent(const TComponent& root, const TComponent& ancestor);

}  // namespace vcl
