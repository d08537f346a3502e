// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <memory>

#include "wyntra/vcl/controls/Bevel.h"
#include "wyntra/vcl/controls/Form.h"

using namespace vcl;

namespace {

// Fixture: a 300 x 300 form with a bevel at 28,20, sized 40 x 30; the test below checks a separate
// bevel it creates itself.
class BevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 300, 300);
        form->Show();
        bevel = new TBevel(form.get());
        bevel->SetParent(form.get());
        bevel->SetBounds(28, 20, 40, 30);
    }

    std::unique_ptr<TForm> form;
    TBevel* bevel = nullptr;
};

TEST_F(BevelTest, NewBevelIsALoweredBox) {
    // A new bevel, given no parent or bounds, is 50 x 50, a box and lowered.
    auto* fresh = new TBevel(form.get());
    EXPECT_EQ(fresh->Width(), 50);
    EXPECT_EQ(fresh->Height(), 50);
    EXPECT_EQ(fresh->Shape(), TBevelShape::bsBox);
    EXPECT_EQ(fresh->Style(), TBevelStyle::bsLowered);
}

}  // namespace
