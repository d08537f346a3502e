// SPDX-License-Identifier: MIT
// Labels: a caption drawn in the control's font on its parent, sized to the text by default.
#pragma once

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/controls/WinControl.h"

namespace vcl {

// A text on its parent's background, which may name and focus another control (FocusControl).
class VCL_EXPORT TCustomLabel : public TGraphicControl {
    VCL_CLASS(TCustomLabel, TGraphicControl)

    // 65 x 17 pixels until the caption or the font changes; ParentColor holds.
    explicit TCustomLabel(TComponent* owner);
    ~TCustomLabel() override;

    // How the caption is aligned horizontally.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    // While it holds, the label takes the size of its caption whenever the caption, the
    // font or AutoSize change. Left and Top stay; a dimension its Align fixes stays too.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    // How the caption is aligned vertically.
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout value);
    // Without a background of its own the parent shows around the text.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    // The control that a descendant hands the focus to when it is used; cleared
    // when that control is freed.
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* value);
    // '&' underlines the character after it and "&&" shows one '&'.
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool value);

    void Loaded() override;
    // With ShowAccelChar, the caption's accelerator hands the focus to FocusControl.
    bool DialogChar(std::uint16_t key) override;

    // A label is static text that names its FocusControl.
    TAccessibleRole GetAccessibleRole() const override { return TAccessibleRole::arStaticText; }
    TWinControl* GetAccessibleLabelFor() const override { return FFocusControl; }

protected:
    // Sizes the label to its caption when AutoSize holds and no form is being read.
    virtual void AdjustBounds();
    void Paint() override;
    void FontChanged() override;
    void TextChanged() override;
    void Notification(TComponent* component, TOperation operation) override;
    // The caption as shown.
    String DefaultAccessibleName() const override;

private:
    TAlignment FAlignment = TAlignment::taLeftJustify;
    bool FAutoSize = true;
    TTextLayout FLayout = TTextLayout::tlTop;
    bool FTransparent = false;
    TWinControl* FFocusControl = nullptr;
    bool FShowAccelChar = true;
};

// The label that form files place: it publishes the label's properties.
class VCL_EXPORT TLabel : public TCustomLabel {
    VCL_CLASS(TLabel, TCustomLabel)

    // As TCustomLabel.
    explicit TLabel(TComponent* owner);
};

// Makes TLabel known to the form reader.
VCL_EXPORT void RegisterLabelClasses();

}  // namespace vcl
