// SPDX-License-Identifier: MIT
// Text shaped by Qt, and the shaped texts kept for reuse. Backend-internal.
#pragma once

#include <optional>

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>
#include <QRect>

#include "widgetset/TextShaping.h"

namespace vcl::qt {

// Text shaped once: its glyphs with positions from the baseline origin, its advance as
// QFontMetrics rounds it, and the pixels its glyphs may touch (rounded out, plus one pixel
// of antialiasing) from the same origin. Drawn, the glyphs give the pixels drawText gives.
struct QtShapedText {
    QList<QGlyphRun> Runs;
    int Width = 0;
    QRect Ink;
};

class QtTextFace final : public TTextFace {
public:
    explicit QtTextFace(const TFont& font);

    int Height() const override { return FMetrics.height(); }
    int TextWidth(const String& text) const override;

    const QFont& Font() const { return FFont; }
    int Ascent() const { return FMetrics.ascent(); }
    // The text shaped in this face; valid until the next call. Texts with tabs or line
    // breaks are not shaped (see Plain).
    const QtShapedText& Shaped(const String& text) const;

    // Whether text can be shaped once and drawn as glyphs: drawText and a text layout place
    // tabs and line breaks differently, so such texts are measured and drawn as drawText
    // does.
    static bool Plain(const String& text);

private:
    QFont FFont;
    String FKey;  // the face's part of the shaped-text cache's keys
    QFontMetrics FMetrics;
};

class QtTextShaping final : public TTextShaping {
public:
    std::unique_ptr<TTextFace> Face(const TFont& font) override;
};

}  // namespace vcl::qt
