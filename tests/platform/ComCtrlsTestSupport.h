// SPDX-License-Identifier: MIT
// A page control with three pages on a shown form, and what its events say.
#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "wyntra/vcl/controls/ComCtrls.h"
#include "wyntra/vcl/controls/Form.h"

#include "support/TestSupport.h"

namespace comctrlstest {

using namespace vcl;

// Builds a shown 700x400 form holding a 385x269 page control with three sheets. The form owns the
// sheets, but their parent is the page control. Tests drive the control and read the events back
// from log.
class PageControlFixture : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 700, 400);
        form->Show();
        // The form owns the page control and frees it, unless a test deletes it first.
        pages = new TPageControl(form.get());
        pages->SetParent(form.get());
        pages->SetBounds(264, 24, 385, 269);
        for (const char* caption : {"Color settings", "Settings", "More"}) {
            auto* sheet = new TTabSheet(form.get());
            sheet->SetCaption(caption);
            // Parenting a sheet to the page control adds it as a page, so page order is the
            // creation order: Color settings, Settings, More.
            sheet->SetParent(pages);  // as the form reader places it
            sheets.push_back(sheet);
        }
        // OnChange logs the caption of the page that is now active. OnChanging logs the caption of
        // the page still active before the switch, and allowChange decides whether the switch may
        // happen.
        pages->OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, pages);
            log.push_back("change " + pages->ActivePage()->Caption());
        };
        pages->OnChanging = [this](TObject*, bool& allow) {
            log.push_back("changing " + pages->ActivePage()->Caption());
            allow = allowChange;
        };
        // Lets pending layout and events finish before each test starts, so they do not land in
        // log.
        test::Settle();
    }

    std::unique_ptr<TForm> form;
    TPageControl* pages = nullptr;
    std::vector<TTabSheet*> sheets;
    std::vector<std::string> log;
    // Tests set this to false to veto a page switch from OnChanging.
    bool allowChange = true;
};

}  // namespace comctrlstest
