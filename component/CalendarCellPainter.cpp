// SPDX-License-Identifier: MIT
// The calendar's cell painter and its two looks.
#include "CalendarCellPainter.h"

#include <algorithm>

#include "wyntra/calendar/CalendarColors.h"

namespace wy {

using namespace vcl;

TCellLook GridLook(TCanvas& canvas) {
    TCellLook look;
    look.Normal = {canvas.Brush().Color, canvas.Font().Color(), clNone};
    // The selected cell shows the selection, not the mark's colours.
    look.Selected = look.Normal;
    return look;
}

TCellLook SchemeLook(const TWyCalendarColors& c, const TFont& font, TCalendarOptions options) {
    TCellLook look;
    look.Normal = {c.BackColor(), c.TextColor(), c.BackColor()};
    look.TrailingText = c.TrailingTextColor();
    look.Fixed = TCellColors{c.TitleBackColor(), c.TitleTextColor(), c.TitleBackColor()};
    look.Today = TCellColors{c.TodaysColor(), c.TodaysTextColor(), c.TodaysBorderColor()};
    look.Selected = TCellColors{c.SelectedColor(), c.SelectedTextColor(), c.SelectedBorderColor()};
    look.Font = &font;
    look.Frames = true;
    look.Options = options;
    return look;
}

namespace {

TCellColors ColorsOf(const TCalendarCell& cell, TGridDrawState state, const TDateMark* mark,
                     const TCellLook& look) {
    TCellColors c = look.Normal;
    if (mark && mark->Color != clNone) c.Back = mark->Color;
    if (mark && mark->TextColor != clNone) c.Text = mark->TextColor;
    if (look.TrailingText && (cell.Trailing() || cell.OutOfRange)) c.Text = *look.TrailingText;
    if (look.Fixed && state.Contains(TGridDrawFlag::gdFixed)) {
        // A heading's mark lies over the fixed colours.
        c = *look.Fixed;
        if (mark && mark->Color != clNone) c.Back = mark->Color;
        if (mark && mark->TextColor != clNone) c.Text = mark->TextColor;
    }
    if (look.Today && cell.Today) c = *look.Today;
    if (look.Selected && state.Contains(TGridDrawFlag::gdSelected)) c = *look.Selected;
    return c;
}

void PaintIn(TCanvas& canvas, const TCalendarCell& cell, const String& text, TRect rect,
             TGridDrawState state, const TDateMark* mark, const TCellLook& look) {
    const TCellColors c = ColorsOf(cell, state, mark, look);
    if (look.Font) canvas.Font().Assign(look.Font);
    canvas.Font().SetColor(c.Text);
    if (mark && mark->Bold)
        canvas.Font().SetStyle(canvas.Font().Style() + TFontStyles{TFontStyle::fsBold});
    canvas.Brush().Color = c.Back;
    DrawCentredText(canvas, rect, text);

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
    if (!state.Contains(TGridDrawFlag::gdFixed)) {
        canvas.Brush().Color = look.Normal.Back;
        canvas.FrameRect(rect);
    }
    if (state.Contains(TGridDrawFlag::gdFocused) &&
        look.Options.Contains(TCalOption::coShowFocusRect))
        canvas.DrawFocusRect(rect);
    if (look.Options.Contains(TCalOption::coShowCellFrames)) {
        InflateRect(rect, -1, -1);
        canvas.Brush().Color = c.Inner;
        canvas.FrameRect(rect);
    }
}

}  // namespace

void PaintCalendarCell(TCanvas& canvas, const TCalendarCell& cell, const String& text, TRect rect,
                       TGridDrawState state, const TDateMark* mark, const TCellLook& look) {
    // Without a font of its own the look keeps the canvas's settings from cell to cell: a mark
    // changes them for its cell only.
    if (look.Font || !mark) {
        PaintIn(canvas, cell, text, rect, state, mark, look);
        return;
    }
    const TBrush brush = canvas.Brush();
    TFont font;
    font.Assign(&canvas.Font());
    PaintIn(canvas, cell, text, rect, state, mark, look);
    canvas.Brush() = brush;
    canvas.Font().Assign(&font);
}

void DrawCentredText(TCanvas& canvas, const TRect& rect, const String& text) {
    const int x = rect.Left + (rect.Width() - canvas.TextWidth(text)) / 2;
    const int y = rect.Top + (rect.Height() - canvas.TextHeight(text)) / 2;
    canvas.TextRect(rect, x, y, text);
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
