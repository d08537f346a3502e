// SPDX-License-Identifier: MIT
#include "wyntra/vcl/controls/Form.h"

#include <map>

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/controls/Application.h"

#include "widgetset/ControlHost.h"

namespace vcl {

namespace {

std::map<String, String>& Descriptions() {
    static std::map<String, String> descriptions;
    return descriptions;
}

}  // namespace

void RegisterFormDescription(const String& className, const String& text) {
    Descriptions()[className] = text;
}

const TClassInfo& TCustomForm::StaticClass() {
    static const TClassInfo info = TClassBuilder<TCustomForm>("TCustomForm", false).Build();
    return info;
}

const TClassInfo& TForm::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TForm>("TForm")
            .Str("Caption", &TForm::Caption, &TForm::SetCaption)
            .Color("Color", &TForm::Color, &TForm::SetColor)
            .Stored([](const TForm& f) { return !f.ParentColor(); })
            .Object("Font", [](const TForm& f) { return f.Font(); })
            .Stored([](const TForm& f) { return !f.ParentFont(); })
            .Bool("ParentFont", &TForm::ParentFont, &TForm::SetParentFont)
            .Default(false)
            .Bool("ShowHint", &TForm::ShowHint, &TForm::SetShowHint)
            .Default(false)
            .Int("BorderWidth", &TForm::BorderWidth, &TForm::SetBorderWidth)
            .Default(0)
            .Int("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch)
            .Int("TextHeight", &TForm::TextHeight, &TForm::SetTextHeight)
            .Event("OnCreate", &TForm::OnCreate)
            .Event("OnDestroy", &TForm::OnDestroy)
            .Event("OnClose", &TForm::OnClose)
            .Build();
    return info;
}

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner) {
    // A form is a window of its own: hidden until shown, sized by its client area.
    SetVisible(false);
    SetColor(clBtnFace);
    SetParentFont(false);
    SetBounds(0, 0, 320, 240);
}

TCustomForm::~TCustomForm() {
    BeginDestroy();
    if (OnDestroy) GuardMessage(this, [&] { OnDestroy(this); });
}

void TCustomForm::InitializeForm() {
    auto it = Descriptions().find(ClassName());
    if (it != Descriptions().end()) ReadComponent(it->second, *this);
    if (OnCreate) OnCreate(this);
}

void TCustomForm::SetActiveControl(TWinControl* control) {
    if (control == FActiveControl) return;
    if (control && control->ParentForm() != this)
        throw EInvalidOperation(
            "Ungültige Aktivierung: das Steuerelement liegt nicht auf diesem Formular");
    FActiveControl = control;
    if (control && Active() && control->CanFocus()) control->SetFocus();
}

bool TCustomForm::Active() const {
    return Host() && Host()->IsActiveWindow();
}

void TCustomForm::Close() {
    if (Host()) Host()->CloseWindow();
}

void TCustomForm::HandleClose() {
    GuardMessage(this, [&] {
        if (OnClose) OnClose(this);
        SetVisible(false);
        if (Application()->MainForm() == this) Application()->Terminate();
    });
}

void TCustomForm::HandleTabKey(bool forward) {
    GuardMessage(this, [&] {
        if (TWinControl* next = FindNextControl(FActiveControl, forward)) next->SetFocus();
    });
}

void TCustomForm::VisibleChanged() {
    TWinControl::VisibleChanged();
    if (!Visible()) return;
    Host()->ActivateWindow();
    if (FActiveControl && FActiveControl->CanFocus()) FActiveControl->SetFocus();
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
    if (operation == TOperation::opRemove && component == FActiveControl) FActiveControl = nullptr;
    TWinControl::Notification(component, operation);
}

TForm::TForm(TComponent* owner) : TCustomForm(owner) {}

}  // namespace vcl
