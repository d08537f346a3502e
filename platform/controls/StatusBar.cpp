// SPDX-License-Identifier: MIT
#include "wyntra/vcl/controls/StatusBar.h"

#include <algorithm>

#include "wyntra/vcl/classes/Properties.h"

namespace vcl {

// The names are in the order of TStatusPanelBevel's values, and SetBevel accepts values up to
// pbRaised.
const TEnumInfo StatusPanelBevelInfo{"TStatusPanelBevel", {"pbNone", "pbLowered", "pbRaised"}};

const TClassInfo& TStatusPanel::StaticClass() {
    using P = TStatusPanel;
    // The static is built on the first call only.
    static const TClassInfo info =
        TClassBuilder<P>("TStatusPanel")
            .Enum("Alignment", AlignmentInfo, &P::Alignment, &P::SetAlignment)
            .Default(TAlignment::taLeftJustify)
            .Enum("Bevel", StatusPanelBevelInfo, &P::Bevel, &P::SetBevel)
            .Default(TStatusPanelBevel::pbLowered)
            .Str("Text", &P::Text, &P::SetText)
            .Int("Width", &P::Width, &P::SetWidth)
            .Build();
    return info;
}

const TClassInfo& TStatusPanels::StaticClass() {
    static const TClassInfo info = TClassBuilder<TStatusPanels>("TStatusPanels").Build();
    return info;
}

const TClassInfo& TStatusBar::StaticClass() {
    using B = TStatusBar;
    // Panels streams as a collection of TStatusPanel items. Align defaults to alBottom, which
    // matches the constructor.
    static const TClassInfo info = TClassBuilder<B>("TStatusBar")
                                       .Publish("Align")
                                       .Default(TAlign::alBottom)
                                       .Publish("Color")
                                       .Default(clBtnFace)
                                       .Publish("Font")
                                       .Collection("Panels", &B::Panels)
                                       .Publish("ParentColor")
                                       .Default(false)
                                       .Publish("ParentFont")
                                       .Publish("ShowHint")
                                       .Bool("SimplePanel", &B::SimplePanel, &B::SetSimplePanel)
                                       .Default(false)
                                       .Str("SimpleText", &B::SimpleText, &B::SetSimpleText)
                                       .Publish("Visible")
                                       .Publish("OnClick")
                                       .Publish("OnDblClick")
                                       .Publish("OnMouseDown")
                                       .Publish("OnMouseMove")
                                       .Publish("OnMouseUp")
                                       .Publish("OnResize")
                                       .Build();
    return info;
}

void TStatusPanel::SetAlignment(TAlignment value) {
    if (value == FAlignment || !InEnumRange(value, TAlignment::taCenter)) return;
    FAlignment = value;
    Changed(false);
}

void TStatusPanel::SetBevel(TStatusPanelBevel value) {
    if (value == FBevel || !InEnumRange(value, TStatusPanelBevel::pbRaised)) return;
    FBevel = value;
    // Repeats and values past pbRaised are ignored.
    Changed(false);
}

void TStatusPanel::SetText(const String& value) {
    if (value == FText) return;
    FText = value;
    Changed(false);
}

void TStatusPanel::SetWidth(int value) {
    // Out-of-range widths are clamped to 0..MaxControlExtent rather than rejected, so a negative
    // width becomes 0.
    value = std::clamp(value, 0, MaxControlExtent);
    if (value == FWidth) return;
    FWidth = value;
    // Width is the one setter that passes true to Changed.
    Changed(true);
}

TStatusPanels::TStatusPanels(TStatusBar* bar)
    : TCollection(TStatusPanel::StaticClass(),
                  [](TCollection* c) -> TCollectionItem* { return new TStatusPanel(c); }),
      FBar(bar) {}

void TStatusPanels::Update(TCollectionItem*) {
    // Any change to a panel repaints the whole bar, whichever item changed.
    FBar->Invalidate();
}

TStatusBar::TStatusBar(TComponent* owner)
    : TCustomControl(owner), FPanels(std::make_unique<TStatusPanels>(this)) {
    SetColor(clBtnFace);
    SetOpaque(true);
    SetBounds(Left(), Top(), 200, 19);
    // Default size 200 by 19, docked to the bottom.
    SetAlign(TAlign::alBottom);
}

TStatusBar::~TStatusBar() = default;

void TStatusBar::SetSimplePanel(bool value) {
    if (value == FSimplePanel) return;
    FSimplePanel = value;
    Invalidate();
}

void TStatusBar::SetSimpleText(const String& value) {
    if (value == FSimpleText) return;
    FSimpleText = value;
    // The simple text is only shown in simple mode, so changing it at other times skips the
    // repaint.
    if (FSimplePanel) Invalidate();
}

void TStatusBar::Paint() {
    TCanvas& canvas = *Canvas();
    const TRect client = ClientRect();
    canvas.Brush().Style = TBrushStyle::bsSolid;
    canvas.Brush().Color = Color();
    // The whole bar is cleared first, and the panels then draw their bevels and text on top.
    canvas.FillRect(client);
    canvas.Font().Assign(Font());
    // Draws s in r, either centred or 2 pixels in from the left or right edge, and always centred
    // vertically. Empty text or an empty rectangle draws nothing.
    auto text = [&](const TRect& r, const String& s, TAlignment alignment) {
        if (s.empty() || r.IsEmpty()) return;
        const int w = canvas.TextWidth(s);
        const int x = alignment == TAlignment::taCenter         ? r.Left + (r.Width() - w) / 2
                      : alignment == TAlignment::taRightJustify ? r.Right - 2 - w
                                                                : r.Left + 2;
        canvas.Brush().Style = TBrushStyle::bsClear;
        canvas.TextRect(r, x, r.Top + (r.Height() - canvas.TextHeight(s)) / 2, s);
        canvas.Brush().Style = TBrushStyle::bsSolid;
    };
    if (FSimplePanel) {
        // Simple mode draws one left-aligned text across the whole bar and ignores the panels.
        text(client, FSimpleText, TAlignment::taLeftJustify);
        return;
    }
    int left = 0;
    // Panels run from left to right starting at x 0. Drawing stops once a panel would start at or
    // past the right edge.
    for (int i = 0; i < FPanels->Count() && left < client.Right; ++i) {
        const TStatusPanel& panel = *FPanels->Items(i);
        // The last panel stretches to the bar's right edge whatever its Width is. Example: a bar
        // 200 wide with panels of width 50 and 80 gives 0..50 and 50..200.
        const int right = i == FPanels->Count() - 1 ? client.Right : left + panel.Width();
        // Each panel leaves a 2-pixel gap at its top and on its right.
        const TRect r = Rect(left, client.Top + 2, right - 2, client.Bottom);
        if (panel.Bevel() != TStatusPanelBevel::pbNone && !r.IsEmpty()) {
            const bool lowered = panel.Bevel() == TStatusPanelBevel::pbLowered;
            // A lowered bevel has its dark line at the top and left, and a raised bevel has it at
            // the bottom and right.
            const TColor topLeft = lowered ? clBtnShadow : clBtnHighlight;
            const TColor bottomRight = lowered ? clBtnHighlight : clBtnShadow;
            canvas.Brush().Color = topLeft;
            canvas.FillRect(Rect(r.Left, r.Top, r.Right, r.Top + 1));
            canvas.FillRect(Rect(r.Left, r.Top, r.Left + 1, r.Bottom));
            canvas.Brush().Color = bottomRight;
            canvas.FillRect(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
            canvas.FillRect(Rect(r.Right - 1, r.Top, r.Right, r.Bottom));
        }
        // The text sits one pixel inside the bevel line.
        text(Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1), panel.Text(),
             panel.Alignment());
        left = right;
    }
}

}  // namespace vcl
