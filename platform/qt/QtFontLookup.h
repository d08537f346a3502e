// SPDX-License-Identifier: MIT
// The installed fonts as Qt's font database lists them. Backend-internal.
#pragma once

#include "widgetset/FontLookup.h"

namespace vcl::qt {

class QtFontLookup final : public TFontLookup {
public:
    bool Installed(const String& family) override;

protected:
    int TextWidth(const String& family, int pixelSize, const String& text) override;
};

// The widget set's font look-up.
QtFontLookup& Fonts();

}  // namespace vcl::qt
