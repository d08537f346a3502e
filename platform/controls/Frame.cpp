// SPDX-License-Identifier: MIT
#include "wyntra/vcl/controls/Frame.h"

#include "wyntra/vcl/classes/FormReader.h"
#include "wyntra/vcl/classes/Properties.h"

namespace vcl {

const TClassInfo& TFrame::StaticClass() {
    static const TClassInfo info = TClassBuilder<TFrame>("TFrame")
                                       .Publish("Align")
                                       .Publish("Color")
                                       .Publish("Ctl3D")
                                       .Publish("Enabled")
                                       .Publish("Font")
                                       .Publish("ParentColor")
                                       .Publish("ParentFont")
                                       .Publish("ShowHint")
                                       .Publish("TabOrder")
                                       .Publish("TabStop")
                                       .Publish("Visible")
                                       .Publish("OnClick")
                                       .Publish("OnDblClick")
                                       .Publish("OnEnter")
                                       .Publish("OnExit")
                                       .Publish("OnMouseDown")
                                       .Publish("OnMouseMove")
                                       .Publish("OnMouseUp")
                                       .Publish("OnResize")
                                       .Build();
    return info;
}

// A new frame keeps its current position and takes a default size of 320 by 240 pixels.
TFrame::TFrame(TComponent* owner) : TCustomControl(owner) {
    SetBounds(Left(), Top(), 320, 240);
    // Opaque matches Paint below, which fills the whole client rectangle with Color.
    SetOpaque(true);
}

void TFrame::InitializeFrame() {
    InitInheritedComponent(*this);
}

void TFrame::Paint() {
    // Only the background is drawn here: the client area is filled with Color and nothing else is
    // painted.
    Canvas()->Brush().Color = Color();
    Canvas()->FillRect(ClientRect());
}

}  // namespace vcl
