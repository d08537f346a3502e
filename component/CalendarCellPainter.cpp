// SPDX-License-Identifier: MIT
// The calendar's cell painter and its two looks.
#include "CalendarCellPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "wyntra/calendar/CalendarColors.h"

namespace wy {

using namespace vcl;

TCellLook GridLook(TCanvas& canvas) {
    TCellLook look;
    look.Normal = {canvas.Brush().Color, canvas.Font().Color(), clNone};
    // The selected cell and the span show the selection, not the mark's colours.
    look.Selected = look.Normal;
    look.Span = look.Normal;
    return look;
}

TCellLook SchemeLook(const TWyCalendarColors& c, const TFont& font, TCalendarOptions options) {
    TCellLook look;
    look.Normal = {c.BackColor(), c.TextColor(), c.BackColor()};
    look.TrailingText = c.TrailingTextColor();
    look.Fixed = TCellColors{c.TitleBackColor(), c.TitleTextColor(), c.TitleBackColor()};
    look.Today = TCellColors{c.TodaysColor(), c.TodaysTextColor(), c.TodaysBorderColor()};
    look.Selected = TCellColors{c.SelectedColor(), c.SelectedTextColor(), c.SelectedBorderColor()};
    // The span's inner days in their own colour where the scheme gives one.
    look.Span = look.Selected;
    if (c.SpanColor() != clNone) look.Span->Back = look.Span->Inner = c.SpanColor();
    look.Font = &font;
    look.Frames = true;
    look.Options = options;
    return look;
}

TCellLayer TopLayer(const TCalendarCell& cell, TGridDrawState state, const TCellLook& look) {
    if (look.Selected && state.Contains(TGridDrawFlag::gdSelected)) return TCellLayer::lySelected;
    if (look.Span && cell.InSpan) return TCellLayer::lySpan;
    if (look.Today && cell.Today) return TCellLayer::lyToday;
    if (look.Fixed && state.Contains(TGridDrawFlag::gdFixed)) return TCellLayer::lyFixed;
    if (look.TrailingText && (cell.Trailing() || cell.OutOfRange)) return TCellLayer::lyTrailing;
    return TCellLayer::lyNormal;
}

namespace {

bool IsRgb(TColor c) {
    return (c & 0xFF000000u) == 0;
}

// WCAG's relative luminance of a colour in sRGB. The channels' linear values come from a
// table: a readable colour is searched for with many luminances per cell, and pow is slow.
double Luminance(TColor c) {
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (unsigned channel = 0; channel < 256; ++channel) {
            const double v = channel / 255.0;
            table[channel] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return 0.2126 * linear[c & 0xFF] + 0.7152 * linear[(c >> 8) & 0xFF] +
           0.0722 * linear[(c >> 16) & 0xFF];
}

// A colour the fraction t of the way from a to b, channel by channel.
TColor Mix(TColor a, TColor b, double t) {
    auto channel = [&](int shift) {
        const double from = (a >> shift) & 0xFF, to = (b >> shift) & 0xFF;
        return static_cast<TColor>(std::lround(from + (to - from) * t)) << shift;
    };
    return channel(0) | channel(8) | channel(16);
}

TCellColors ColorsOf(const TCalendarCell& cell, TGridDrawState state, const TDateMark* mark,
                     const TCellLook& look) {
    TCellColors c = look.Normal;
    const bool markBack = mark && mark->Color != clNone,
               markText = mark && mark->TextColor != clNone;
    if (markBack) c.Back = mark->Color;
    if (markText) c.Text = mark->TextColor;
    const TCellLayer layer = TopLayer(cell, state, look);
    switch (layer) {
        case TCellLayer::lySelected:
            return *look.Selected;
        case TCellLayer::lySpan:
            return *look.Span;
        case TCellLayer::lyToday:
            return *look.Today;
        case TCellLayer::lyFixed: {
            // A heading's mark lies over the fixed colours.
            TCellColors fixed = *look.Fixed;
            if (markBack) fixed.Back = mark->Color;
            if (markText) fixed.Text = mark->TextColor;
            return fixed;
        }
        case TCellLayer::lyTrailing:
            c.Text = *look.TrailingText;
            break;
        case TCellLayer::lyNormal:
            break;
    }
    // Where a mark's colour meets one of the look's, the text stays readable; a pair of
    // colours that the mark gives itself is the program's to choose. The look's ordinary text
    // takes black or white, the trailing text and the mark's own only as much of either as
    // they need, so that they keep their look: a trailing day stays dimmer than an ordinary
    // one on the same background.
    const bool textOfMark = markText && layer == TCellLayer::lyNormal;
    if (markBack == textOfMark || !IsRgb(c.Text) || !IsRgb(c.Back) ||
        ContrastRatio(c.Text, c.Back) >= ReadableContrast)
        return c;
    c.Text = layer == TCellLayer::lyNormal && !textOfMark ? BlackOrWhiteOn(c.Back)
                                                          : ReadableText(c.Text, c.Back);
    return c;
}

void PaintIn(TCanvas& canvas, const String& text, TRect rect, TGridDrawState state,
             const TDateMark* mark, const TCellLook& look, const TCellColors& c) {
    if (look.Font) canvas.Font().Assign(look.Font);
    canvas.Font().SetColor(c.Text);
    if (mark && mark->Bold)
        canvas.Font().SetStyle(canvas.Font().Style() + TFontStyles{TFontStyle::fsBold});
    canvas.Brush().Color = c.Back;
    const TRect textBox = DrawCentredText(canvas, rect, text);

    // The frames begin below the line that the grid draws on the top pixel row.
    if (look.Frames && look.Options.Contains(TCalOption::coShowHorzLines)) rect.Top += 1;
    if (mark && mark->Marker) {
        // Inside the cell's frame, and its inner frame where the look draws one.
        TRect box = rect;
        const int inset = look.Frames ? 2 : 1;
        InflateRect(box, -inset, -inset);
        PaintMarker(canvas, box, c.Text);
    }
    if (!look.Frames) return;
    canvas.Brush().Style = TBrushStyle::bsSolid;
    // A frame in the background's own colour changes no pixel where the text keeps clear of
    // it (and of the two-pixel lines it has at fractional scales); most cells have two such.
    TRect clear = rect;
    InflateRect(clear, -4, -4);
    const bool textClear = text.empty() || IntersectRect(textBox, clear) == textBox;
    auto frame = [&](const TRect& r, TColor color) {
        canvas.Brush().Color = color;
        if (color != c.Back || !textClear) canvas.FrameRect(r);
    };
    if (!state.Contains(TGridDrawFlag::gdFixed)) frame(rect, look.Normal.Back);
    if (state.Contains(TGridDrawFlag::gdFocused) &&
        look.Options.Contains(TCalOption::coShowFocusRect))
        canvas.DrawFocusRect(rect);
    if (look.Options.Contains(TCalOption::coShowCellFrames)) {
        InflateRect(rect, -1, -1);
        frame(rect, c.Inner);
    }
}

}  // namespace

double ContrastRatio(TColor a, TColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor BlackOrWhiteOn(TColor back) {
    return ContrastRatio(clBlack, back) >= ContrastRatio(clWhite, back) ? clBlack : clWhite;
}

TColor ReadableText(TColor text, TColor back) {
    if (ContrastRatio(text, back) >= ReadableContrast) return text;
    // One of black and white always reaches the contrast.
    const TColor end = BlackOrWhiteOn(back);
    double low = 0, high = 1;  // mixes known to fall short and to reach
    for (int step = 0; step < 12; ++step) {
        const double t = (low + high) / 2;
        (ContrastRatio(Mix(text, end, t), back) >= ReadableContrast ? high : low) = t;
    }
    const TColor mixed = Mix(text, end, high);
    return ContrastRatio(mixed, back) >= ReadableContrast ? mixed : end;
}

void PaintCalendarCell(TCanvas& canvas, const TCalendarCell& cell, const String& text, TRect rect,
                       TGridDrawState state, const TDateMark* mark, const TCellLook& look) {
    const TCellColors colors = ColorsOf(cell, state, mark, look);
    if (look.Font) {
        PaintIn(canvas, text, rect, state, mark, look, colors);
        // Whatever is drawn next finds the font plain, in the fixed cells' text colour,
        // whichever cell was painted last and whatever its mark.
        canvas.Font().Assign(look.Font);
        canvas.Font().SetColor(look.Fixed ? look.Fixed->Text : look.Normal.Text);
        return;
    }
    // Without a font of its own the look keeps the canvas's settings from cell to cell: a mark
    // changes them for its cell only.
    if (!mark) {
        PaintIn(canvas, text, rect, state, mark, look, colors);
        return;
    }
    const TBrush brush = canvas.Brush();
    TFont font;
    font.Assign(&canvas.Font());
    PaintIn(canvas, text, rect, state, mark, look, colors);
    canvas.Brush() = brush;
    canvas.Font().Assign(&font);
}

TRect DrawCentredText(TCanvas& canvas, const TRect& rect, const String& text) {
    const int width = canvas.TextWidth(text);
    const String shown = width > rect.Width() ? ElidedText(canvas, text, rect.Width()) : text;
    const int shownWidth = shown.size() == text.size() ? width : canvas.TextWidth(shown);
    const int height = canvas.TextHeight(text);
    const int x = rect.Left + (rect.Width() - shownWidth) / 2;
    const int y = rect.Top + (rect.Height() - height) / 2;
    canvas.TextRect(rect, x, y, shown);
    return Rect(x, y, x + shownWidth, y + height);
}

String ElidedText(const TCanvas& canvas, const String& text, int width) {
    if (canvas.TextWidth(text) <= width) return text;
    static const String Ellipsis = "\u2026";
    // The letters' ends, UTF-8 continuation bytes belonging to the letter before them; the
    // longest first letters that fit with the ellipsis are found by halving.
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i <= text.size(); ++i)
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ends.push_back(i);
    std::size_t fits = 0, tooMany = ends.size();  // letters known to fit, and known not to
    while (tooMany - fits > 1) {
        const std::size_t letters = (fits + tooMany) / 2;
        if (canvas.TextWidth(text.substr(0, ends[letters - 1]) + Ellipsis) <= width)
            fits = letters;
        else
            tooMany = letters;
    }
    if (fits > 0) return text.substr(0, ends[fits - 1]) + Ellipsis;
    return canvas.TextWidth(Ellipsis) <= width ? Ellipsis : String();
}

void PaintMarker(TCanvas& canvas, const TRect& box, TColor color) {
    // Under the text, where a day's digits leave room even in the smallest cells; whole pixels
    // keep its edges crisp.
    const int height = std::max(2, std::min(box.Width(), box.Height()) / 7);
    const int width = 2 * height;
    const int left = box.Left + (box.Width() - width) / 2;
    canvas.Brush().Color = color;
    canvas.Brush().Style = TBrushStyle::bsSolid;
    canvas.FillRect(Rect(left, box.Bottom - height, left + width, box.Bottom));
}

}  // namespace wy
