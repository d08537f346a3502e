// SPDX-License-Identifier: MIT
#include "wyntra/vcl/controls/Form.h"

#include "wyntra/vcl/controls/Application.h"

#include "widgetset/ControlHost.h"

namespace vcl {

// Protected() comes before the entries. PixelsPerInch, TextHeight and the OnCreate, OnDestroy and
// OnClose events are declared here with their accessors, and TForm publishes them by name.
const TClassInfo& TCustomForm::StaticClass() {
    using F = TCustomForm;
    static const TClassInfo info =
        TClassBuilder<F>("TCustomForm", false)
            .Protected()
            .Int("PixelsPerInch", &F::PixelsPerInch, &F::SetPixelsPerInch)
            .Int("TextHeight", &F::TextHeight, &F::SetTextHeight)
            .Event("OnCreate", &F::OnCreate)
            .Event("OnDestroy", &F::OnDestroy)
            .Event("OnClose", &F::OnClose)
            .Build();
    return info;
}

const TClassInfo& TForm::StaticClass() {
    // The ParentFont default of false must stay equal to what the TCustomForm constructor sets.
    static const TClassInfo info = TClassBuilder<TForm>("TForm")
                                       .Publish("Caption")
                                       .Publish("Color")
                                       .Publish("Font")
                                       .Publish("ParentFont")
                                       .Default(false)
                                       .Publish("ShowHint")
                                       .Publish("BorderWidth")
                                       .Publish("PixelsPerInch")
                                       .Publish("TextHeight")
                                       .Publish("OnCreate")
                                       .Publish("OnDestroy")
                                       .Publish("OnClose")
                                       .Build();
    return info;
}

TCustomForm::TCustomForm(TComponent* owner) : TCustomForm(owner, THostMaker()) {}

TCustomForm::TCustomForm(TComponent* owner, const THostMaker& makeHost)
    : TWinControl(owner, makeHost) {
    // A form is a window of its own: hidden until shown, sized by its client area.
    SetVisible(false);
    // The form gets clBtnFace and its own font rather than its parent's. Its starting bounds are
    // 320 by 240 at the origin.
    SetColor(clBtnFace);
    SetParentFont(false);
    SetBounds(0, 0, 320, 240);
}

TCustomForm::~TCustomForm() {
    // BeginDestroy runs before OnDestroy, and the handler is called through GuardMessage with the
    // form as context.
    BeginDestroy();
    if (OnDestroy) GuardMessage(this, [&] { OnDestroy(this); });
}

void TCustomForm::InitializeForm() {
    // OnCreate fires only after InitInheritedComponent has run on this form.
    InitInheritedComponent(*this);
    if (OnCreate) OnCreate(this);
}

void TCustomForm::SetActiveControl(TWinControl* control) {
    // Passing the current control again does nothing. A control whose ParentForm is another form
    // throws EInvalidOperation, and null clears the choice. Focus moves at once only when the form
    // is active and the control can take focus. Otherwise the control is only stored, and
    // VisibleChanged focuses it when the form is shown.
    if (control == FActiveControl) return;
    if (control && control->ParentForm() != this)
        throw EInvalidOperation(
            "Ungültige Aktivierung: das Steuerelement liegt nicht auf diesem Formular");
    FActiveControl = control;
    if (control && Active() && control->CanFocus()) control->SetFocus();
}

bool TCustomForm::Active() const {
    // With no host, the form is never active.
    return Host() && Host()->IsActiveWindow();
}

void TCustomForm::Close() {
    // This only asks the host to close the window. The close handling itself runs in HandleClose.
    if (Host()) Host()->CloseWindow();
}

void TCustomForm::HandleClose() {
    // The order is fixed: OnClose runs first, then the form is hidden, and the application
    // terminates only if this form is its main form.
    GuardMessage(this, [&] {
        if (OnClose) OnClose(this);
        SetVisible(false);
        if (Application()->MainForm() == this) Application()->Terminate();
    });
}

void TCustomForm::HandleTabKey(bool forward) {
    GuardMessage(this, [&] {
        // The search starts from FActiveControl, which may be null, in the given direction. If no
        // next control is found, focus stays where it is.
        if (TWinControl* next = FindNextControl(FActiveControl, forward)) next->SetFocus();
    });
}

void TCustomForm::VisibleChanged() {
    TWinControl::VisibleChanged();
    if (!Visible()) return;
    // Showing the form activates its window and then restores focus to the stored active control.
    // Hiding it does nothing beyond the base handling.
    Host()->ActivateWindow();
    if (FActiveControl && FActiveControl->CanFocus()) FActiveControl->SetFocus();
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
    // The stored active control is cleared when that component is removed, so the form keeps no
    // pointer to it. The base class is notified after that.
    if (operation == TOperation::opRemove && component == FActiveControl) FActiveControl = nullptr;
    TWinControl::Notification(component, operation);
}

TForm::TForm(TComponent* owner) : TCustomForm(owner) {}

}  // namespace vcl
