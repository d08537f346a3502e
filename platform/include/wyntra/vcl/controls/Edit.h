// SPDX-License-Identifier: MIT
// The one-line text editor, on the backend's own widget.
#pragma once

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/controls/WinControl.h"

namespace vcl {

// A one-line text field.
class VCL_EXPORT TCustomEdit : public TWinControl {
    VCL_CLASS(TCustomEdit, TWinControl)

    // 121 x 21 pixels, colour clWindow, a tab stop.
    explicit TCustomEdit(TComponent* owner);
    ~TCustomEdit() override;

    // The text.
    String Text() const;
    // OnChange follows when the text differs, as it does for the user's typing.
    void SetText(const String& value);
    // Whether the user may only read and select the text.
    bool ReadOnly() const;
    void SetReadOnly(bool value);
    // 0: no limit.
    int MaxLength() const;
    void SetMaxLength(int value);
    // bsSingle (the default) frames the field.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    // Selects the whole text.
    void SelectAll();
    // The text cursor's place: a byte offset into Text().
    int SelStart() const;
    void SetSelStart(int value);

    // Fires after every change of the text, by the user or SetText.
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

// The text field with its properties published.
class VCL_EXPORT TEdit : public TCustomEdit {
    VCL_CLASS(TEdit, TCustomEdit)

    // As TCustomEdit.
    explicit TEdit(TComponent* owner);
};

}  // namespace vcl
