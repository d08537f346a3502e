// SPDX-License-Identifier: MIT
#include "wyntra/vcl/controls/Buttons.h"

#include "wyntra/vcl/classes/Properties.h"
#include "wyntra/vcl/controls/Application.h"

#include "widgetset/StdHosts.h"
#include "widgetset/WidgetSet.h"

namespace vcl {

namespace {

using MouseSig = void(TObject*, TMouseButton, TShiftState, int, int);
using MouseMoveSig = void(TObject*, TShiftState, int, int);

TSpeedButtonHost* ButtonOf(const TSpeedButton* button) {
    return static_cast<TSpeedButtonHost*>(button->Host());
}

}  // namespace

// Glyph is set by programs, not by form files.
const TClassInfo& TSpeedButton::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TSpeedButton>("TSpeedButton")
            .Enum("Align", AlignInfo, &TSpeedButton::Align, &TSpeedButton::SetAlign)
            .Default(TAlign::alNone)
            .Str("Caption", &TSpeedButton::Caption, &TSpeedButton::SetCaption)
            .Bool("Enabled", &TSpeedButton::Enabled, &TSpeedButton::SetEnabled)
            .Default(true)
            .Bool("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat)
            .Default(false)
            .Object("Font", &TSpeedButton::Font)
            .Stored([](const TSpeedButton& b) { return !b.ParentFont(); })
            .Int("NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs)
            .Default(1)
            .Bool("ParentFont", &TSpeedButton::ParentFont, &TSpeedButton::SetParentFont)
            .Default(true)
            .Bool("ShowHint", &TSpeedButton::ShowHint, &TSpeedButton::SetShowHint)
            .Default(false)
            .Bool("Visible", &TSpeedButton::Visible, &TSpeedButton::SetVisible)
            .Default(true)
            .Event<void(TObject*)>("OnClick", &TSpeedButton::OnClick)
            .Event<void(TObject*)>("OnDblClick", &TSpeedButton::OnDblClick)
            .Event<MouseSig>("OnMouseDown", &TSpeedButton::OnMouseDown)
            .Event<MouseMoveSig>("OnMouseMove", &TSpeedButton::OnMouseMove)
            .Event<MouseSig>("OnMouseUp", &TSpeedButton::OnMouseUp)
            .Build();
    return info;
}

void RegisterButtonControls() {
    RegisterClass(TSpeedButton::StaticClass());
}

TSpeedButton::TSpeedButton(TComponent* owner)
    : TGraphicControl(owner,
                      [this](TWidgetSet& widgets) { return widgets.CreateSpeedButtonHost(this); }),
      FGlyph(std::make_unique<TBitmap>()) {
    FGlyph->OnChange = TNotifyEvent(this, &TSpeedButton::GlyphChanged);
    SetClickEvents(false);
    SetBounds(Left(), Top(), 23, 22);
    Host()->SetFont(*Font());
}

TSpeedButton::~TSpeedButton() {
    FGlyph->OnChange = {};
}

void TSpeedButton::SetNumGlyphs(int value) {
    if (value < 1 || value > 4 || value == FNumGlyphs) return;
    FNumGlyphs = value;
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
    GuardMessage(this, [&] { Click(); });
}

void TSpeedButton::GlyphChanged(TObject*) {
    ButtonOf(this)->SetGlyph(*FGlyph, FNumGlyphs);
}

void TSpeedButton::FontChanged() {
    TGraphicControl::FontChanged();
    Host()->SetFont(*Font());
}

void TSpeedButton::TextChanged() {
    TGraphicControl::TextChanged();
    Host()->SetCaption(Caption());
}

}  // namespace vcl
