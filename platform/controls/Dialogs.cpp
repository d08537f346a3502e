// SPDX-License-Identifier: MIT
#include "wyntra/vcl/controls/Dialogs.h"

#include "wyntra/vcl/classes/Properties.h"
#include "wyntra/vcl/controls/Application.h"

#include "widgetset/WidgetSet.h"

namespace vcl {

// Built once, on the first call, as a function-local static. It exposes Ctl3D with a default of
// true and HelpContext with a default of 0, each read and written through the member getter and
// setter.
const TClassInfo& TCommonDialog::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TCommonDialog>("TCommonDialog", false)
            .Bool("Ctl3D", &TCommonDialog::Ctl3D, &TCommonDialog::SetCtl3D)
            .Default(true)
            .Int("HelpContext", &TCommonDialog::HelpContext, &TCommonDialog::SetHelpContext)
            .Default(0)
            .Build();
    return info;
}

const TClassInfo& TColorDialog::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TColorDialog>("TColorDialog")
            .Color("Color", &TColorDialog::Color, &TColorDialog::SetColor)
            .Default(clBlack)
            .Build();
    return info;
}

// Only TColorDialog's class info is registered here. TCommonDialog's is not passed to
// RegisterClass.
void RegisterDialogs() {
    RegisterClass(TColorDialog::StaticClass());
}

TCommonDialog::TCommonDialog(TComponent* owner) : TComponent(owner) {}

TColorDialog::TColorDialog(TComponent* owner) : TCommonDialog(owner) {}

// The widget set edits a copy of FColor, so FColor changes only when the dialog returns true. On
// false it keeps its old value and Execute returns false.
bool TColorDialog::Execute() {
    Application()->Initialize();
    TColor color = FColor;
    if (!WidgetSet().ExecuteColorDialog(color)) return false;
    FColor = color;
    return true;
}

}  // namespace vcl
