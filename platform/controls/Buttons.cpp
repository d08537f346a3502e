#include "wyntra/vcl/controls/Buttons.h"

#include <QIcon>
#include <QToolButton>

#include "wyntra/vcl/classes/Properties.h"

#include "qt/QtConvert.h"
#include "qt/StdWidgets.h"

namespace vcl {

namespace {

using MouseSig = void(TObject*, TMouseButton, TShiftState, int, int);
using MouseMoveSig = void(TObject*, TShiftState, int, int);

QToolButton* ButtonOf(const TControl* control) {
    return static_cast<QToolButton*>(qt::InputWidgetOf(control));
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
    : TGraphicControl(owner), FGlyph(std::make_unique<TBitmap>()) {
    auto host = std::make_unique<TWidgetHost>(this);
    auto* button = new QToolButton;
    button->setObjectName("SpeedButton");
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    host->SetInputWidget(button);
    // clicked comes on a release over the enabled button, as the platform's click does.
    QObject::connect(button, &QToolButton::clicked, host.get(),
                     [h = host.get(), this] { h->Dispatch([this] { Click(); }); });
    SetHost(std::move(host));
    FGlyph->OnChange = TNotifyEvent(this, &TSpeedButton::GlyphChanged);
    SetClickEvents(false);
    SetBounds(Left(), Top(), 23, 22);
    qt::ApplyFont(button, *Font());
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
    ButtonOf(this)->setAutoRaise(value);
}

void TSpeedButton::Click() {
    TGraphicControl::Click();
}

void TSpeedButton::GlyphChanged(TObject*) {
    QToolButton* button = ButtonOf(this);
    QIcon icon;
    if (!FGlyph->Empty()) {
        int width = FGlyph->Width() / FNumGlyphs;
        TColor transparent = FGlyph->TransparentColor();
        icon.addPixmap(qt::ToQPixmap(*FGlyph, 0, width, transparent), QIcon::Normal);
        if (FNumGlyphs >= 2)
            icon.addPixmap(qt::ToQPixmap(*FGlyph, width, width, transparent), QIcon::Disabled);
        button->setIconSize(QSize(width, FGlyph->Height()));
    }
    button->setIcon(icon);
}

void TSpeedButton::FontChanged() {
    TGraphicControl::FontChanged();
    qt::ApplyFont(ButtonOf(this), *Font());
}

void TSpeedButton::TextChanged() {
    TGraphicControl::TextChanged();
    QToolButton* button = ButtonOf(this);
    button->setText(qt::ToQString(Caption()));
    button->setToolButtonStyle(Caption().empty() ? Qt::ToolButtonIconOnly
                                                 : Qt::ToolButtonTextBesideIcon);
}

}  // namespace vcl
