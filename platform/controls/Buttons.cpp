// SPDX-License-Identifier: MIT
#include "wyntra/vcl/controls/Buttons.h"

#include "wyntra/vcl/classes/Properties.h"
#include "wyntra/vcl/controls/Application.h"

#include "widgetset/StdHosts.h"
#include "widgetset/WidgetSet.h"

namespace vcl {

namespace {

TSpeedButtonHost* ButtonOf(const TSpeedButton* button) {
    // The cast relies on the host having come from CreateSpeedButtonHost in the constructor.
    return static_cast<TSpeedButtonHost*>(button->Host());
}

}  // namespace

const TClassInfo& TSpeedButton::StaticClass() {
    using B = TSpeedButton;
    // Glyph has a getter only; IsWritable treats a Class property as writable when it has a
    // getter, and NumGlyphs is declared Default(1).
    static const TClassInfo info = TClassBuilder<B>("TSpeedButton")
                                       .Publish("Align")
                                       .Publish("Caption")
                                       .Publish("Enabled")
                                       .Bool("Flat", &B::Flat, &B::SetFlat)
                                       .Default(false)
                                       .Publish("Font")
                                       .Object("Glyph", &B::Glyph)
                                       .Int("NumGlyphs", &B::NumGlyphs, &B::SetNumGlyphs)
                                       .Default(1)
                                       .Publish("ParentFont")
                                       .Publish("ShowHint")
                                       .Publish("Visible")
                                       .Publish("OnClick")
                                       .Publish("OnDblClick")
                                       .Publish("OnMouseDown")
                                       .Publish("OnMouseMove")
                                       .Publish("OnMouseUp")
                                       .Build();
    return info;
}

void RegisterButtonControls() {
    // Registers the class description under its name; building it stays with StaticClass.
    RegisterClass(TSpeedButton::StaticClass());
}

TSpeedButton::TSpeedButton(TComponent* owner)
    : TGraphicControl(owner,
                      [this](TWidgetSet& widgets) { return widgets.CreateSpeedButtonHost(this); }),
      FGlyph(std::make_unique<TBitmap>()) {
    // Any change to the bitmap is pushed to the host through GlyphChanged.
    FGlyph->OnChange = TNotifyEvent(this, &TSpeedButton::GlyphChanged);
    SetClickEvents(false);
    // The position stays as it is and the size becomes 23 by 22.
    SetBounds(Left(), Top(), 23, 22);
    // FontChanged forwards only later changes, so the host gets the starting font here.
    Host()->SetFont(*Font());
}

TSpeedButton::~TSpeedButton() {
    // The handler is cleared before the bitmap, a member, is destroyed, so it keeps no callback
    // into a button being torn down.
    FGlyph->OnChange = {};
}

void TSpeedButton::SetNumGlyphs(int value) {
    // Only 1 to 4 images are accepted; 0 or 5 is ignored, and so is an unchanged value.
    if (value < 1 || value > 4 || value == FNumGlyphs) return;
    FNumGlyphs = value;
    // The host receives the bitmap again with its new image count.
    GlyphChanged(nullptr);
}

void TSpeedButton::SetFlat(bool value) {
    if (value == FFlat) return;
    FFlat = value;
    ButtonOf(this)->SetFlat(value);
}

void TSpeedButton::Click() {
    TGraphicControl::Click();
}

void TSpeedButton::HandleClick() {
    // Clicks reported by the host run inside GuardMessage.
    GuardMessage(this, [&] { Click(); });
}

void TSpeedButton::GlyphChanged(TObject*) {
    // The sender is ignored: the host always gets the whole bitmap together with the current
    // count.
    ButtonOf(this)->SetGlyph(*FGlyph, FNumGlyphs);
}

void TSpeedButton::FontChanged() {
    TGraphicControl::FontChanged();
    // The base class runs first, then the host gets the new font.
    Host()->SetFont(*Font());
}

void TSpeedButton::TextChanged() {
    TGraphicControl::TextChanged();
    // The host shows the caption as given, '&' included.
    Host()->SetCaption(Caption());
}

}  // namespace vcl
