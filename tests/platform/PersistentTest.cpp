// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "wyntra/vcl/classes/Persistent.h"
#include "wyntra/vcl/graphics/Colors.h"
#include "wyntra/vcl/graphics/Font.h"

using namespace vcl;

TEST(Persistent, AssignFromAnUnknownSourceNamesBothClasses) {
    TFont font;
    TPersistent other;
    // This runs f and returns the message of the EConvertError it throws, or "no error" when it
    // throws none.
    auto message = [](auto&& f) {
        try {
            f();
        } catch (const EConvertError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // Each message names the source class first, with nil for a null source, and then the target
    // class.
    EXPECT_EQ(message([&] { font.Assign(nullptr); }), "nil kann nicht zu  TFont zugewiesen werden");
    EXPECT_EQ(message([&] { font.Assign(&other); }),
              "TPersistent kann nicht zu  TFont zugewiesen werden");
    EXPECT_EQ(message([&] { other.Assign(&font); }),
              "TFont kann nicht zu  TPersistent zugewiesen werden");
}

// Assign copies name, size, colour, style and charset, so the fonts compare equal. It notifies
// OnChange once for the whole copy, not once per attribute.
TEST(Font, AssignCopiesEveryAttributeAndSignalsOnce) {
    TFont a, b;
    b.SetName("DejaVu Sans");
    b.SetSize(9);
    b.SetColor(clRed);
    b.SetStyle({TFontStyle::fsBold});
    b.SetCharset(SYMBOL_CHARSET);
    int changes = 0;
    a.OnChange = [&](TObject*) { ++changes; };
    a.Assign(&b);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(changes, 1);
    a.Assign(&b);
    EXPECT_EQ(changes, 1);  // nothing changed, nothing told
    // Size 9 gives Height -12, since 9 × 4/3 = 12.
    EXPECT_EQ(a.Height(), -12);
    EXPECT_EQ(a.Size(), 9);
}

// The default Height -11 reads back as Size 8 (11 × 3/4 = 8.25), and Size 12 gives Height -16.
TEST(Font, SizeAndHeightAgreeAtScreenResolution) {
    TFont f;
    EXPECT_EQ(f.Height(), -11);
    EXPECT_EQ(f.Size(), 8);
    f.SetSize(12);
    EXPECT_EQ(f.Height(), -16);
}

TEST(Colors, NamesAndHexTexts) {
    EXPECT_EQ(ColorToString(clWindow), "clWindow");
    EXPECT_EQ(ColorToString(0xBF5F5F), "$00BF5F5F");
    EXPECT_EQ(StringToColor("clblue"), clBlue);
    EXPECT_EQ(StringToColor("$00BF5F5F"), 0xBF5F5Fu);
    EXPECT_EQ(StringToColor("-2147483643"), clWindow);  // a system colour as a signed decimal
    EXPECT_THROW(StringToColor("clNoSuchColour"), EConvertError);
    // RGB puts red in the lowest byte: RGB(1, 2, 3) is 0x030201.
    EXPECT_EQ(RGB(1, 2, 3), 0x030201u);
}
