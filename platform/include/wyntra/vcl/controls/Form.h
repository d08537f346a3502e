// SPDX-License-Identifier: MIT
// Forms: top-level windows built from their form description.
#pragma once

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/controls/WinControl.h"

namespace vcl {

class TCustomForm : public TWinControl {
    VCL_CLASS(TCustomForm, TWinControl)

    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;

    // The control that has (or gets, when the form is activated) the keyboard focus.
    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* control);
    bool Active() const;

    void Close();
    int PixelsPerInch() const { return 96; }
    void SetPixelsPerInch(int) {}
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int value) { FTextHeight = value; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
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

class TForm : public TCustomForm {
    VCL_CLASS(TForm, TCustomForm)

    explicit TForm(TComponent* owner);
};

}  // namespace vcl
