// SPDX-License-Identifier: MIT
// A label on a coloured panel of a shown form.
#pragma once

#include <gtest/gtest.h>
#include <memory>

#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/Panel.h"

namespace labeltest {

using namespace vcl;

// Builds a shown 400 by 300 form holding a borderless 300 by 200 panel painted in Back, with a
// label parented to the panel and owned by the form, so freeing the form frees both. Measure gives
// a text's extent in the label's current font, the size AutoSize is expected to produce.
constexpr TColor Back = RGB(0x10, 0x30, 0xA0);

struct TExtent {
    int Width, Height;
};

class LabelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 400, 300);
        form->Show();
        panel = new TPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(0, 0, 300, 200);
        panel->SetBevelOuter(TBevelCut::bvNone);
        panel->SetColor(Back);
        label = new TLabel(form.get());
        label->SetParent(panel);
    }

    TExtent Measure(const String& text) const {
        TCanvas canvas;
        canvas.Font().Assign(label->Font());
        return {canvas.TextWidth(text), canvas.TextHeight(text)};
    }

    std::unique_ptr<TForm> form;
    TPanel* panel = nullptr;
    TLabel* label = nullptr;
};

}  // namespace labeltest
