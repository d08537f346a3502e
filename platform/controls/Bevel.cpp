// SPDX-License-Identifier: MIT
#include "wyntra/vcl/controls/Bevel.h"

#include "wyntra/vcl/classes/Properties.h"

namespace vcl {

// Names are listed in enum order, since a value is read as the index of its name.
const TEnumInfo BevelShapeInfo{
    "TBevelShape",
    {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine", "bsSpacer"}};
const TEnumInfo BevelStyleInfo{"TBevelStyle", {"bsLowered", "bsRaised"}};

const TClassInfo& TBevel::StaticClass() {
    // The Default values let HasDefaultValue recognise a bsBox shape and a bsLowered style, which
    // are what a new bevel paints with.
    static const TClassInfo info =
        TClassBuilder<TBevel>("TBevel")
            .Publish("Align")
            .Enum("Shape", BevelShapeInfo, &TBevel::Shape, &TBevel::SetShape)
            .Default(TBevelShape::bsBox)
            .Publish("ShowHint")
            .Enum("Style", BevelStyleInfo, &TBevel::Style, &TBevel::SetStyle)
            .Default(TBevelStyle::bsLowered)
            .Publish("Visible")
            .Publish("OnMouseDown")
            .Publish("OnMouseMove")
            .Publish("OnMouseUp")
            .Build();
    return info;
}

void RegisterBevelControls() {
    // Registration is kept separate from StaticClass, which only builds the class description.
    RegisterClass(TBevel::StaticClass());
}

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) {
    // The position stays as it is and the size becomes 50 by 50.
    SetBounds(Left(), Top(), 50, 50);
}

void TBevel::SetShape(TBevelShape value) {
    // Values past bsSpacer, such as one cast from 7, are ignored, and an unchanged value is not
    // repainted.
    if (value == FShape || !InEnumRange(value, TBevelShape::bsSpacer)) return;
    FShape = value;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle value) {
    if (value == FStyle || !InEnumRange(value, TBevelStyle::bsRaised)) return;
    FStyle = value;
    Invalidate();
}

void TBevel::Paint() {
    TCanvas& canvas = *Canvas();
    // Lowered puts the shadow on top and left and the highlight on bottom and right; raised swaps
    // them.
    const bool lowered = FStyle == TBevelStyle::bsLowered;
    const TColor topLeft = lowered ? clBtnShadow : clBtnHighlight;
    const TColor bottomRight = lowered ? clBtnHighlight : clBtnShadow;
    const int w = Width(), h = Height();
    canvas.Brush().Style = TBrushStyle::bsSolid;
    auto fill = [&](TColor color, const TRect& r) {
        canvas.Brush().Color = color;
        canvas.FillRect(r);
    };
    // A one-pixel ring: top and left edges in one colour, bottom and right in the other.
    auto ring = [&](const TRect& r, TColor first, TColor second) {
        // An empty rectangle would give inverted edge rectangles, so nothing is drawn.
        if (r.IsEmpty()) return;
        // The top edge stops one pixel short of the right and the left edge one short of the
        // bottom, so in a 50 by 50 ring the second colour owns pixels (49,0) and (0,49).
        fill(first, Rect(r.Left, r.Top, r.Right - 1, r.Top + 1));
        fill(first, Rect(r.Left, r.Top, r.Left + 1, r.Bottom - 1));
        fill(second, Rect(r.Right - 1, r.Top, r.Right, r.Bottom));
        fill(second, Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
    };
    switch (FShape) {
        case TBevelShape::bsBox:
            ring(Rect(0, 0, w, h), topLeft, bottomRight);
            break;
        case TBevelShape::bsFrame:
            // The second ring goes down first so that the first one's corners stay whole.
            ring(Rect(1, 1, w, h), bottomRight, bottomRight);
            ring(Rect(0, 0, w - 1, h - 1), topLeft, topLeft);
            break;
        case TBevelShape::bsTopLine:
            // The horizontal lines take two pixel rows, first colour above the second, along the
            // full width.
            fill(topLeft, Rect(0, 0, w, 1));
            fill(bottomRight, Rect(0, 1, w, 2));
            break;
        case TBevelShape::bsBottomLine:
            fill(topLeft, Rect(0, h - 2, w, h - 1));
            fill(bottomRight, Rect(0, h - 1, w, h));
            break;
        case TBevelShape::bsLeftLine:
            // The vertical lines take two pixel columns, first colour on the left, along the full
            // height.
            fill(topLeft, Rect(0, 0, 1, h));
            fill(bottomRight, Rect(1, 0, 2, h));
            break;
        case TBevelShape::bsRightLine:
            fill(topLeft, Rect(w - 2, 0, w - 1, h));
            fill(bottomRight, Rect(w - 1, 0, w, h));
            break;
        case TBevelShape::bsSpacer:
            // A spacer takes up layout space and paints nothing.
            break;
    }
}

}  // namespace vcl
