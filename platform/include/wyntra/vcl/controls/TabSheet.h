// SPDX-License-Identifier: MIT
// A page of a page control.
#pragma once

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/controls/WinControl.h"

namespace vcl {

class TPageControl;

// One page: a container that fills its page control's display area while it is one of its
// pages. Its Caption is the tab's text.
class VCL_EXPORT TTabSheet : public TWinControl {
    VCL_CLASS(TTabSheet, TWinControl)

    // Not on a page control until it gets one as parent or PageControl.
    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;

    // The page control the sheet is a page of; nullptr while none.
    TPageControl* PageControl() const { return FPageControl; }
    // The same as making the page control the sheet's parent.
    void SetPageControl(TPageControl* value);
    // The sheet's place among the pages; -1 outside a page control. Out-of-range values are
    // ignored.
    int PageIndex() const;
    void SetPageIndex(int value);

    // A page control as parent adds the sheet as its last page; any other parent removes it.
    void SetParent(TWinControl* parent) override;

    // On a page control the sheet takes the display area whatever it is asked to take.
    void SetBounds(int left, int top, int width, int height) override;

    // A page named by its caption.
    TAccessibleRole GetAccessibleRole() const override { return TAccessibleRole::arPane; }

protected:
    void TextChanged() override;
    String DefaultAccessibleName() const override;

private:
    friend class TPageControl;
    TPageControl* FPageControl = nullptr;
};

}  // namespace vcl
