// SPDX-License-Identifier: MIT
// A drawing surface with a font, a brush and a pen that persist from draw to draw.
#pragma once

#include <memory>

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/graphics/Colors.h"
#include "wyntra/vcl/graphics/Font.h"
#include "wyntra/vcl/graphics/Types.h"

namespace vcl {

// Whether the brush fills (solid) or leaves what lies beneath (clear).
enum class TBrushStyle { bsSolid, bsClear };
// How the pen draws lines: solid, dashed, dotted, or not at all.
enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };

// What fills areas.
struct TBrush {
    TColor Color = clWhite;                    // the fill colour
    TBrushStyle Style = TBrushStyle::bsSolid;  // solid or clear
};

// What draws lines and outlines.
struct TPen {
    TColor Color = clBlack;                // the line colour
    int Width = 1;                         // the line width in pixels
    TPenStyle Style = TPenStyle::psSolid;  // solid, dashed, dotted or none
};

class TPaintSurface;  // the backend's painter, bound while a paint runs
class TTextFace;      // the backend's face of the font

// What a control paints on during Paint: text, rectangles and lines in its font, brush and pen,
// clipped to the region being painted.
class VCL_EXPORT TCanvas {
public:
    TCanvas();
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // The font text is drawn in.
    TFont& Font() { return FFont; }
    // The brush areas are filled with.
    TBrush& Brush() { return FBrush; }
    // The pen lines are drawn with.
    TPen& Pen() { return FPen; }
    // Where LineTo starts: the last MoveTo or LineTo end.
    TPoint PenPos() const { return FPenPos; }

    // Text measures in the current font; usable also outside a paint.
    int TextWidth(const String& text) const;
    // The height of a line of text in pixels.
    int TextHeight(const String& text) const;

    // Draws text with its top-left at (x, y), clipped to r; fills r with the brush first unless
    // the brush is clear.
    void TextRect(const TRect& r, int x, int y, const String& text);
    // Draws text with its top-left at (x, y), on the brush unless it is clear.
    void TextOut(int x, int y, const String& text);
    // Fills r with the brush.
    void FillRect(const TRect& r);
    // A one-pixel border in the brush colour along the inside of r.
    void FrameRect(const TRect& r);
    // Pen outline and brush interior.
    void Rectangle(const TRect& r);
    // Sets the pen position.
    void MoveTo(int x, int y);
    // A line in the pen from the pen position to (x, y), the end point not drawn.
    void LineTo(int x, int y);
    // A dotted one-pixel border that inverts what lies below it: drawn twice, it is gone.
    void DrawFocusRect(const TRect& r);

    // On a screen that scales by a fraction, one-pixel lines and frame sides cover the same
    // whole number of device pixels everywhere, and those close to the edges of the line box
    // are laid out from its edges, so that a cell's frames and the lines beside it meet
    // without overlapping. A grid sets each cell as the box while it draws it; an empty box
    // stands for the client area, the box at the start of a paint.
    void SetLineBox(const TRect& box);

    // The part of the surface a paint may change; empty outside a paint.
    TRect ClipRect() const;
    // Whether a paint is running (BeginPaint to EndPaint).
    bool IsPainting() const { return FSurface != nullptr; }

    // The backend binds its painter for the length of one paint.
    void BeginPaint(TPaintSurface* surface) { FSurface = surface; }
    // Ends the paint; the canvas draws nothing until the next.
    void EndPaint() { FSurface = nullptr; }

private:
    const TTextFace& Face() const;

    TFont FFont;
    TBrush FBrush;
    TPen FPen;
    TPoint FPenPos;
    TPaintSurface* FSurface = nullptr;
    // The backend's face for FFont, made again only when the font's face changes.
    mutable std::unique_ptr<TTextFace> FFace;
    mutable TFont FFaceFont;
};

}  // namespace vcl
