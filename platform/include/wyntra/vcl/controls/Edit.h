// SPDX-License-Identifier: MIT
// The one-line text editor, on the backend's own widget.
#pragma once

#include "wyntra/vcl/controls/WinControl.h"

namespace vcl {

class TCustomEdit : public TWinControl {
    VCL_CLASS(TCustomEdit, TWinControl)

    // 121 x 21 pixels, colour clWindow, a tab stop.
    explicit TCustomEdit(TComponent* owner);
    ~TCustomEdit() override;

    String Text() const;
    // OnChange follows when the text differs, as it does for the user's typing.
    void SetText(const String& value);
    bool ReadOnly() const;
    void SetReadOnly(bool value);
    // 0: no limit.
    int MaxLength() const;
    void SetMaxLength(int value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    void SelectAll();
    // The text cursor's place: a byte offset into Text().
    int SelStart() const;
    void SetSelStart(int value);

    TNotifyEvent OnChange;

    // The backend's entry point: the text has changed, by the user or the program.
    void HandleChange();

protected:
    // Fires OnChange; not while the edit is being read from a form.
    virtual void Change();
    void FontChanged() override;
    void ColorChanged() override;

private:
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
};

class TEdit : public TCustomEdit {
    VCL_CLASS(TEdit, TCustomEdit)

    explicit TEdit(TComponent* owner);
};

}  // namespace vcl
