// SPDX-License-Identifier: MIT
// A control whose paint the test gives, for the canvas tests.
#pragma once

#include <functional>

#include "wyntra/vcl/controls/WinControl.h"
#include "wyntra/vcl/graphics/Canvas.h"

namespace canvastest {

using namespace vcl;

// A control whose paint is given by the test.
class TSketch : public TCustomControl {
    VCL_CLASS(TSketch, TCustomControl)
public:
    explicit TSketch(TComponent* owner) : TCustomControl(owner) { SetOpaque(true); }
    std::function<void(TCanvas&)> Draw;

protected:
    void Paint() override {
        if (Draw) Draw(*Canvas());
    }
};

inline const TClassInfo& TSketch::StaticClass() {
    static const TClassInfo info = TClassBuilder<TSketch>("TSketch").Build();
    return info;
}

}  // namespace canvastest
