// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <memory>

#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/StatusBar.h"

using namespace vcl;

namespace {

// The bar is aligned to the bottom without being told and spans the client width.
TEST(StatusBarTest, SitsAtTheBottomAndRepaintsWhenAPanelChanges) {
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 300, 200);
    auto* bar = new TStatusBar(form.get());
    bar->SetParent(form.get());
    form->Show();
    // Pending messages are processed so the bar has been placed before its position is read.
    Application()->ProcessMessages();
    EXPECT_EQ(bar->Align(), TAlign::alBottom);
    EXPECT_EQ(bar->Top() + bar->Height(), form->ClientHeight());
    EXPECT_EQ(bar->Width(), form->ClientWidth());

    TStatusPanel* panel = bar->Panels()->Add();
    EXPECT_EQ(panel->Width(), 50);
    // Update is called before reading the count so that paints already owed are not credited to
    // the change. The second Update makes the change's own repaint happen before the count is
    // compared.
    auto repaintedBy = [&](auto change) {
        bar->Update();
        const int paints = bar->PaintCount();
        change();
        bar->Update();
        return bar->PaintCount() > paints;
    };
    EXPECT_TRUE(repaintedBy([&] { panel->SetText("Ready"); }));
    EXPECT_TRUE(repaintedBy([&] { panel->SetWidth(80); }));
    EXPECT_TRUE(repaintedBy([&] { panel->SetBevel(TStatusPanelBevel::pbRaised); }));
    EXPECT_TRUE(repaintedBy([&] { bar->Panels()->Delete(0); }));
    EXPECT_FALSE(repaintedBy([&] { bar->SetSimpleText("Simple"); }));  // not shown yet
    // Turning SimplePanel on repaints, showing the simple text set just before.
    EXPECT_TRUE(repaintedBy([&] { bar->SetSimplePanel(true); }));
}

}  // namespace
