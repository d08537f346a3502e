// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "wyntra/vcl/classes/Persistent.h"
#include "wyntra/vcl/graphics/Colors.h"
#include "wyntra/vcl/graphics/Font.h"

#include "qt/QtConvert.h"

using namespace vcl;

// Each case sets Size or Height and expects Height to stay within ±MaxHeight and Size to equal
// -Height × 3/4. The Qt pixel size is -Height for a negative height, or 4/5 of a positive one but
// at least 1. A large positive Size gives -H, a negative Size gives +H, and Size 0 gives Height 0
// and pixel size max(1, 0) = 1.
TEST(Font, ExtremeHeightsAndSizesAreClampedToTheLargestFont) {
    constexpr int H = TFont::MaxHeight;
    struct Case {
        bool size;  // set Size, else Height
        int value;
        int height;
    };
    const Case cases[] = {
        {false, INT32_MIN, -H}, {false, INT32_MAX, H}, {false, 1073741824, H},
        {false, -H - 1, -H},    {false, H, H},         {true, 1610612736, -H},
        {true, INT32_MAX, -H},  {true, INT32_MIN, H},  {true, 3072, -H},
        {true, 3073, -H},       {true, -3072, H},      {true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value));
        TFont f;
        f.SetName("DejaVu Sans");  // installed: no stand-in face at another size
        if (c.size)
            f.SetSize(c.value);
        else
            f.SetHeight(c.value);
        EXPECT_EQ(f.Height(), c.height);
        EXPECT_EQ(f.Size(), -c.height * 3 / 4);
        EXPECT_EQ(qt::ToQFont(f).pixelSize(),
                  c.height < 0 ? -c.height : std::max(1, c.height * 4 / 5));
    }
}
