// SPDX-License-Identifier: MIT
// The one painter of a calendar cell. What it paints in is its look: the grid's own (the
// canvas as it finds it, nothing drawn around the text) or a calendar panel's colour scheme
// (colours by the kind and state of the cell, the panel's font, frames by the options).
#pragma once

#include <cstdint>
#include <optional>

#include "wyntra/calendar/CalendarCells.h"
#include "wyntra/vcl/graphics/Canvas.h"

namespace wy {

class TWyCalendarColors;

// The colours of a cell: background, text and inner frame.
struct TCellColors {
    vcl::TColor Back = vcl::clNone;
    vcl::TColor Text = vcl::clNone;
    vcl::TColor Inner = vcl::clNone;
};

// What a cell is painted in. The colours lie over one another in this order, each layer
// replacing what the ones below set: the normal colours, the date's mark, the text colour of
// days (and months) that are trailing or outside the range, the colours of fixed cells, of
// today's cell, of the days of the selected span and of the selected cell. An absent layer
// leaves the ones below.
//
// Where a mark's colour meets one of the look's on a normal or trailing cell (the mark's
// background under the look's text, the trailing text above all, or the mark's text on the
// look's background) and the text would stand out from the background by less than
// ReadableContrast, the look's ordinary text takes black or white, whichever stands out more
// (BlackOrWhiteOn), and the trailing text and the mark's text the nearest colour that reaches
// it (ReadableText), so that a trailing day stays dimmer than an ordinary one. A pair of
// colours that the mark gives itself stays as the program chose it; colours named by the
// system are taken as they are.
struct TCellLook {
    TCellColors Normal;
    std::optional<vcl::TColor> TrailingText;
    std::optional<TCellColors> Fixed;
    std::optional<TCellColors> Today;
    std::optional<TCellColors> Span;
    std::optional<TCellColors> Selected;
    // The font to paint in. What is drawn after the cells (the year view's caption) finds it
    // on the canvas as fixed cells use it: plain, in their text colour. Without a font of its
    // own the look paints in the canvas's, which a mark changes for its cell only.
    const vcl::TFont* Font = nullptr;
    // Frames: an outer one in the normal background on all but fixed cells, the focus
    // rectangle and inner frames as Options say, below the horizontal line where one is drawn.
    // The marker then sits inside them.
    bool Frames = false;
    TCalendarOptions Options;
};

// The layers of a look, from the bottom: the one on top gives a cell its colours.
enum class TCellLayer : std::uint8_t { lyNormal, lyTrailing, lyFixed, lyToday, lySpan, lySelected };
TCellLayer TopLayer(const TCalendarCell& cell, vcl::TGridDrawState state, const TCellLook& look);

// The contrast that text keeps against its background: WCAG's 4.5:1 for normal text.
inline constexpr double ReadableContrast = 4.5;
// The contrast ratio of two colours (1 to 21) by WCAG's relative luminance.
double ContrastRatio(vcl::TColor a, vcl::TColor b);
// Black or white, whichever stands out more from back: at least 4.58:1 on any colour.
vcl::TColor BlackOrWhiteOn(vcl::TColor back);
// A text colour that reaches ReadableContrast on back: text itself where it does, else text
// mixed with BlackOrWhiteOn(back), no more than needed.
vcl::TColor ReadableText(vcl::TColor text, vcl::TColor back);

// The grid's own look: the canvas's brush and font colour for every cell, a mark's colours on
// all but the selected cell, no frames.
TCellLook GridLook(vcl::TCanvas& canvas);
// A panel's look: its scheme's colours, its font and its options.
TCellLook SchemeLook(const TWyCalendarColors& colors, const vcl::TFont& font,
                     TCalendarOptions options);

// Paints a cell: its background and text centred in rect (text is the cell's caption, or what
// a look shows in its place), the mark (nullptr for none) and what the look draws around them.
void PaintCalendarCell(vcl::TCanvas& canvas, const TCalendarCell& cell, const String& text,
                       vcl::TRect rect, vcl::TGridDrawState state, const TDateMark* mark,
                       const TCellLook& look);

// Fills rect with the brush, unless it is clear, and writes text centred in it; a text wider
// than rect is elided at its end (ElidedText). Gives the box of the text as written.
vcl::TRect DrawCentredText(vcl::TCanvas& canvas, const vcl::TRect& rect, const String& text);
// The text, or as many of its first letters as fit width followed by "…"; "…" alone, or
// nothing, where no letter fits.
String ElidedText(const vcl::TCanvas& canvas, const String& text, int width);

// A mark's marker: a small bar, twice as wide as high, centred on the bottom edge of box.
void PaintMarker(vcl::TCanvas& canvas, const vcl::TRect& box, vcl::TColor color);

}  // namespace wy
