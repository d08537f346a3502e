// SPDX-License-Identifier: MIT
// Forms: top-level windows built from their form description.
#pragma once

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/controls/WinControl.h"

namespace vcl {

// A top-level window: it owns the components made from its form file, holds the active control and
// closes on the user's request.
class VCL_EXPORT TCustomForm : public TWinControl {
    VCL_CLASS(TCustomForm, TWinControl)

    // A hidden window; a form of the program's class reads its form file in its constructor
    // (InitializeForm).
    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;

    // The control that has (or gets, when the form is activated) the keyboard focus.
    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* control);
    // Whether the form's window is the active one.
    bool Active() const;

    // Closes the form's window as the user does: OnClose fires, the form hides, and closing the
    // main form ends Run.
    void Close();
    // Always 96; form files carry it, and setting it does nothing.
    int PixelsPerInch() const { return 96; }
    void SetPixelsPerInch(int) {}
    // Stored only: the text height the form file was designed with.
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int value) { FTextHeight = value; }

    // Fires once InitializeForm has read the form's file.
    TNotifyEvent OnCreate;
    // Fires as the form is freed.
    TNotifyEvent OnDestroy;
    // Fires when the form closes, by the user or Close.
    TNotifyEvent OnClose;

    // The backend tells the form when its window was closed by the user.
    void HandleClose();
    // The backend hands the form Tab (forward) and Shift+Tab: the focus moves to the next tab
    // stop in the tab order.
    void HandleTabKey(bool forward);
    bool IsWindow() const override { return true; }

    // A window named by its caption.
    TAccessibleRole GetAccessibleRole() const override { return TAccessibleRole::arWindow; }

protected:
    // A form on a host of its own kind (see TControl).
    TCustomForm(TComponent* owner, const THostMaker& makeHost);
    // Reads the descriptions registered for this form's class and its ancestors into the
    // form (InitInheritedComponent, classes/FormReader.h), then fires OnCreate. Descendants
    // call it at the end of their constructor.
    void InitializeForm();
    void Notification(TComponent* component, TOperation operation) override;
    void VisibleChanged() override;
    String DefaultAccessibleName() const override { return Caption(); }

private:
    friend class TWinControl;
    TWinControl* FActiveControl = nullptr;
    int FTextHeight = 13;
};

// The form with its properties published; the program's forms derive from it.
class VCL_EXPORT TForm : public TCustomForm {
    VCL_CLASS(TForm, TCustomForm)

    // As TCustomForm.
    explicit TForm(TComponent* owner);
};

}  // namespace vcl
