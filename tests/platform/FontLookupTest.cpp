// SPDX-License-Identifier: MIT
// The substitute for a design font: chosen from the known faces' advances where they decide,
// with only the face chosen measured, and by measuring every face where it comes out otherwise.
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

#include "widgetset/FontLookup.h"

using namespace vcl;

namespace {

// A font look-up over a made-up machine: its faces and how wide they set each text, which
// counts the (face, size) pairs it was asked to measure in.
class FakeFontLookup final : public TFontLookup {
public:
    std::set<std::string> Faces;
    // Pixels per pixel size of each text, by face; a shift narrows every width.
    std::map<std::string, std::map<std::string, double>> Widths;
    int Narrower = 0;
    std::set<std::pair<std::string, int>> Measured;

    bool Installed(const String& family) override { return Faces.count(family) > 0; }

protected:
    int TextWidth(const String& family, int pixelSize, const String& text) override {
        Measured.insert({family, pixelSize});
        return static_cast<int>(Widths.at(family).at(text) * pixelSize + 0.5) - Narrower;
    }
};

TFont DialogFont() {
    TFont font;
    font.SetName("MS Sans Serif");
    font.SetHeight(-11);
    return font;
}

// The two DejaVu faces, setting text as their advances in the table say.
void InstallDejaVu(FakeFontLookup& fonts) {
    fonts.Faces = {"DejaVu Sans Condensed", "DejaVu Sans"};
    fonts.Widths["DejaVu Sans Condensed"] = {{"Caption during Yearview", 22346 / 2048.0},
                                             {"Element:", 8250 / 2048.0},
                                             {"Example:", 8615 / 2048.0}};
    fonts.Widths["DejaVu Sans"] = {{"Caption during Yearview", 24869 / 2048.0},
                                   {"Element:", 9169 / 2048.0},
                                   {"Example:", 9575 / 2048.0}};
}

}  // namespace

TEST(FontLookupTest, KnownFacesAreMeasuredOnlyWhereChosen) {
    FakeFontLookup fonts;
    InstallDejaVu(fonts);
    const TFontChoice choice = fonts.Choose(DialogFont());
    EXPECT_EQ(choice.Family, "DejaVu Sans Condensed");
    EXPECT_EQ(choice.PixelSize, 10);
    EXPECT_EQ(fonts.Measured,
              (std::set<std::pair<std::string, int>>{{"DejaVu Sans Condensed", 10}}));
}

// Where the face chosen comes out narrower than its advances allow (text set otherwise on
// this machine), every face is measured, and the choice is what measuring finds.
TEST(FontLookupTest, AFaceThatMeasuresOtherwiseHasEveryFaceMeasured) {
    FakeFontLookup fonts;
    InstallDejaVu(fonts);
    fonts.Narrower = 6;
    const TFontChoice choice = fonts.Choose(DialogFont());
    EXPECT_EQ(choice.Family, "DejaVu Sans Condensed");
    EXPECT_EQ(choice.PixelSize, 11);
    EXPECT_TRUE(fonts.Measured.count({"DejaVu Sans", 11}));
}

// A face the table does not know is measured, and wins where it fits at a larger size.
TEST(FontLookupTest, UnknownFacesAreMeasured) {
    FakeFontLookup fonts;
    InstallDejaVu(fonts);
    fonts.Faces.insert("Liberation Sans");
    fonts.Widths["Liberation Sans"] = {
        {"Caption during Yearview", 10.4}, {"Element:", 3.7}, {"Example:", 3.9}};
    const TFontChoice choice = fonts.Choose(DialogFont());
    EXPECT_EQ(choice.Family, "Liberation Sans");
    EXPECT_EQ(choice.PixelSize, 11);
    EXPECT_TRUE(fonts.Measured.count({"Liberation Sans", 11}));
    EXPECT_FALSE(fonts.Measured.count({"DejaVu Sans", 11}));
}
