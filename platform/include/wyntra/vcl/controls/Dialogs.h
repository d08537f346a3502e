// SPDX-License-Identifier: MIT
// Common dialogs: non-visual components that show one of the backend's standard dialogs.
#pragma once

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/classes/Component.h"
#include "wyntra/vcl/graphics/Colors.h"

namespace vcl {

// The base of the dialogs: a component that shows a modal window when executed.
class VCL_EXPORT TCommonDialog : public TComponent {
    VCL_CLASS(TCommonDialog, TComponent)

    // A dialog with the default options.
    explicit TCommonDialog(TComponent* owner);

    // Shows the dialog and waits until the user closes it; true when the user confirmed.
    virtual bool Execute() = 0;
    // Stored only.
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool value) { FCtl3D = value; }
    // Stored only: a number a program may use to find the dialog's help topic.
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int value) { FHelpContext = value; }

private:
    bool FCtl3D = true;
    int FHelpContext = 0;
};

// The desktop's dialog for choosing a colour.
class VCL_EXPORT TColorDialog : public TCommonDialog {
    VCL_CLASS(TColorDialog, TCommonDialog)

    // Colour clBlack.
    explicit TColorDialog(TComponent* owner);

    // The colour the dialog starts on, and after Execute the one chosen.
    TColor Color() const { return FColor; }
    void SetColor(TColor value) { FColor = value; }

    // Shows the colour chooser preset with Color; stores the chosen colour when the user
    // confirms. Tests answer the chooser through qt::ExecutingColorDialog().
    bool Execute() override;

private:
    TColor FColor = clBlack;
};

// Makes TColorDialog known to the form reader.
VCL_EXPORT void RegisterDialogs();

}  // namespace vcl
