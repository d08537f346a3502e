// SPDX-License-Identifier: MIT
// The recording paint surface and text in whole characters. Backend-internal.
#pragma once

#include <vector>

#include "headless/HeadlessWidgetSet.h"
#include "widgetset/FontLookup.h"
#include "widgetset/PaintSurface.h"
#include "widgetset/TextShaping.h"

namespace vcl::headless {

// The measures of text in a font (HeadlessWidgetSet.h).
int CharWidth(const TFont& font);
int LineHeight(const TFont& font);

class HeadlessTextFace final : public TTextFace {
public:
    explicit HeadlessTextFace(const TFont& font)
        : FCharWidth(CharWidth(font)), FHeight(LineHeight(font)) {}
    int Height() const override { return FHeight; }
    int TextWidth(const String& text) const override { return int(CharLength(text)) * FCharWidth; }

private:
    int FCharWidth;
    int FHeight;
};

class HeadlessTextShaping final : public TTextShaping {
public:
    std::unique_ptr<TTextFace> Face(const TFont& font) override {
        return std::make_unique<HeadlessTextFace>(font);
    }
};

// No family is installed: every font keeps its name and pixel size.
class HeadlessFontLookup final : public TFontLookup {
public:
    bool Installed(const String&) override { return false; }

protected:
    int TextWidth(const String&, int, const String&) override { return 0; }
};

// Records what one paint draws.
class HeadlessPaintSurface final : public TPaintSurface {
public:
    explicit HeadlessPaintSurface(const TRect& clip) : FClip(clip) {}

    const std::vector<TPaintOp>& Ops() const { return FOps; }

    TRect ClipRect() const override { return FClip; }
    // Whole pixels are whole device pixels here.
    void SetLineBox(const TRect&) override {}
    void FillRect(const TRect& r, TColor color) override;
    void FillFrame(const TRect (&sides)[4], TColor color) override;
    void Rectangle(const TRect& r, const TBrush& brush, const TPen& pen) override;
    void DrawLine(TPoint from, TPoint to, const TPen& pen) override;
    void InvertPixels(const std::vector<TPoint>& pixels) override;
    void DrawText(const TTextFace& face, const TRect& clip, int x, int y, const String& text,
                  TColor color) override;

private:
    TRect FClip;
    std::vector<TPaintOp> FOps;
};

}  // namespace vcl::headless
