// SPDX-License-Identifier: MIT
// A control that records what reaches its hooks, on a shown form.
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/WinControl.h"

#include "support/TestSupport.h"

namespace controltest {

using namespace vcl;
using vcl::test::Settle;

// A painted control that records what reaches its hooks.
class TProbeControl : public TCustomControl {
    VCL_CLASS(TProbeControl, TCustomControl)
public:
    explicit TProbeControl(TComponent* owner) : TCustomControl(owner) {}

    // Hook names in the order they fired. Tests clear it and compare the whole sequence.
    std::vector<std::string> Log;
    // A copy of each size message, in arrival order.
    std::vector<TWMSize> Sizes;
    int FontChanges = 0;
    bool ThrowInPaint = false;

protected:
    void Paint() override {
        Log.push_back("paint");
        // Logged before throwing, so "paint" appears even when the paint fails.
        if (ThrowInPaint) throw EConvertError("paint failed");
    }
    void MouseDown(TMouseButton b, TShiftState s, int x, int y) override {
        // The ssDouble flag marks the second press of a double click.
        Log.push_back(s.Contains(TShiftFlag::ssDouble) ? "down-double" : "down");
        // The base handler runs after logging, which keeps mouse capture and mouse events working.
        TCustomControl::MouseDown(b, s, x, y);
    }
    void MouseUp(TMouseButton b, TShiftState s, int x, int y) override {
        Log.push_back("up");
        TCustomControl::MouseUp(b, s, x, y);
    }
    // Click and DblClick only log and do not call the base versions.
    void Click() override { Log.push_back("click"); }
    void DblClick() override { Log.push_back("dblclick"); }
    void MouseEnter() override { Log.push_back("enter"); }
    void MouseLeave() override { Log.push_back("leave"); }
    void KeyDown(std::uint16_t& key, TShiftState s) override {
        Log.push_back("key " + std::to_string(key) +
                      (s.Contains(TShiftFlag::ssShift) ? " shift" : ""));
    }
    void FontChanged() override {
        ++FontChanges;
        TCustomControl::FontChanged();
    }
    void WMSize(TWMSize& m) override {
        Sizes.push_back(m);
        TCustomControl::WMSize(m);
    }
    // The left half has a hint of its own.
    void HintShow(THintInfo& info) override {
        // In the right half the hint info is left unchanged. In the left half the hint is "left
        // half", and CursorRect is set to that half, for example 0,0,20,30 on a 40x30 probe.
        if (info.CursorPos.X >= Width() / 2) return;
        info.CursorRect = Rect(0, 0, Width() / 2, Height());
        info.HintStr = "left half";
    }
};

inline const TClassInfo& TProbeControl::StaticClass() {
    static const TClassInfo info = TClassBuilder<TProbeControl>("TProbeControl").Build();
    return info;
}

// Each test gets a fresh shown 300x200 form and an empty exception record, so it counts only its
// own exceptions. TearDown deletes the form, which frees every probe it owns.
class ControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::RecordedExceptions().clear();
        form = new TForm(nullptr);
        form->SetBounds(10, 10, 300, 200);
        form->Show();
        Settle();
    }
    void TearDown() override { delete form; }

    // Probes always belong to the form, whatever their parent, so TearDown frees them. The 40x30
    // size is set before parenting, and the alignment is set last, so the parent lays the probe
    // out as soon as it is aligned.
    TProbeControl* NewProbe(TWinControl* parent, TAlign align = TAlign::alNone) {
        auto* p = new TProbeControl(form);
        p->SetBounds(0, 0, 40, 30);
        p->SetParent(parent);
        p->SetAlign(align);
        return p;
    }

    TForm* form = nullptr;
};

}  // namespace controltest
