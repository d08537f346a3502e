// SPDX-License-Identifier: MIT
// A panel on a shown form.
#pragma once

#include <gtest/gtest.h>
#include <memory>

#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/Panel.h"

namespace paneltest {

using namespace vcl;

// Before each test there is a 400 by 300 form, already shown, and on it a panel that the form owns
// and parents; tests reach both through form and panel.
class PanelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 400, 300);
        form->Show();
        panel = new TPanel(form.get());
        panel->SetParent(form.get());
    }

    std::unique_ptr<TForm> form;
    TPanel* panel = nullptr;
};

}  // namespace paneltest
