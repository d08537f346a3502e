// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <memory>

#include <QImage>

#include "wyntra/vcl/controls/Bevel.h"
#include "wyntra/vcl/controls/Form.h"

#include "qt/QtConvert.h"
#include "support/QtTestSupport.h"

using namespace vcl;

namespace {

// Round-trips a colour through Qt, so expected values compare directly with pixels read back from
// a grabbed image.
TColor Shown(TColor color) {
    return qt::FromQColor(qt::ToQColor(color));
}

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

    // The colour at a point of the bevel, as the form shows it.
    TColor At(const QImage& image, int x, int y) {
        return test::PixelAt(image, bevel->Left() + x, bevel->Top() + y);
    }
    // Settling before the grab lets pending paints run, so the image shows the latest shape and
    // style.
    QImage Paint() {
        test::Settle();
        return test::Grab(form.get());
    }

    std::unique_ptr<TForm> form;
    TBevel* bevel = nullptr;
};

TEST_F(BevelTest, ShapesAndStylesPaintTheirEdges) {
    const TColor shadow = Shown(clBtnShadow), light = Shown(clBtnHighlight),
                 face = Shown(clBtnFace);
    // Swapping colours for raised styles would prove nothing if shadow and light were the same.
    ASSERT_NE(shadow, light);
    struct Probe {
        int x, y;
        TColor lowered;  // raised swaps shadow and light
    };
    struct Case {
        TBevelShape shape;
        std::vector<Probe> probes;
    };
    using enum TBevelShape;
    // Bevel 40 x 30.
    const Case cases[] = {
        {bsBox,
         {{0, 0, shadow},
          {20, 0, shadow},
          {0, 15, shadow},
          {39, 15, light},
          {20, 29, light},
          {20, 15, face}}},
        {bsFrame,
         {{0, 0, shadow},
          {1, 1, light},
          {38, 15, shadow},
          {39, 15, light},
          {20, 28, shadow},
          {20, 29, light},
          {20, 15, face}}},
        {bsTopLine, {{20, 0, shadow}, {20, 1, light}, {20, 2, face}, {20, 29, face}}},
        {bsBottomLine, {{20, 28, shadow}, {20, 29, light}, {20, 0, face}}},
        {bsLeftLine, {{0, 15, shadow}, {1, 15, light}, {39, 15, face}}},
        {bsRightLine, {{38, 15, shadow}, {39, 15, light}, {0, 15, face}}},
        {bsSpacer, {{0, 0, face}, {39, 29, face}}},
    };
    // Every shape is painted lowered and then raised. For raised, shadow and light probes swap and
    // face probes stay face, so bsBox at 0,0 expects light when raised.
    for (const Case& c : cases) {
        bevel->SetShape(c.shape);
        for (TBevelStyle style : {TBevelStyle::bsLowered, TBevelStyle::bsRaised}) {
            bevel->SetStyle(style);
            QImage image = Paint();
            for (const Probe& p : c.probes) {
                TColor expected = p.lowered;
                if (style == TBevelStyle::bsRaised && expected != face)
                    expected = expected == shadow ? light : shadow;
                // The message names the shape, style and point, so a failing probe can be found.
                EXPECT_EQ(At(image, p.x, p.y), expected)
                    << BevelShapeInfo.Names[std::size_t(c.shape)] << " "
                    << BevelStyleInfo.Names[std::size_t(style)] << " at " << p.x << "," << p.y;
            }
        }
    }
}

}  // namespace
