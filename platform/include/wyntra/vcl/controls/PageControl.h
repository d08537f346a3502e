// SPDX-License-Identifier: MIT
// The page control: tabs over a stack of pages, one page shown at a time.
#pragma once

#include <vector>

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/controls/TabSheet.h"
#include "wyntra/vcl/controls/WinControl.h"

namespace vcl {

// Asked before the user's choice of tab takes effect; setting AllowChange to false refuses it.
using TTabChangingEvent = TEvent<void(TObject* Sender, bool& AllowChange)>;

// Pages (TTabSheet) under a row of tabs, one shown at a time.
class VCL_EXPORT TPageControl : public TWinControl {
    VCL_CLASS(TPageControl, TWinControl)

    // 289 x 193 pixels, no pages, a tab stop.
    explicit TPageControl(TComponent* owner);
    ~TPageControl() override;

    // The number of pages.
    int PageCount() const { return static_cast<int>(FPages.size()); }
    // A page, in page order; index from 0 to PageCount() - 1.
    TTabSheet* Pages(int index) const { return FPages.at(static_cast<std::size_t>(index)); }
    // The page shown: the first page added until another is chosen, nullptr without pages.
    // Setting it fires nothing; a sheet of another page control is ignored.
    TTabSheet* ActivePage() const { return FActivePage; }
    void SetActivePage(TTabSheet* page);
    // The index of the page shown; -1 without pages.
    int ActivePageIndex() const;
    void SetActivePageIndex(int value);
    // The part of the client area that pages fill: inside the tabs and the frame.
    TRect DisplayRect() const;

    // Pages in page order, then any other control.
    void GetChildren(const std::function<void(TComponent*)>& proc,
                     const TComponent* root) const override;

    // When the user picks a tab: OnChanging may refuse the change, OnChange follows it.
    TTabChangingEvent OnChanging;
    // Fires after the user chose another tab.
    TNotifyEvent OnChange;

    // The backend's entry point: the user chose the tab of this index.
    void HandleTabSelected(int index);

protected:
    // Fires OnChanging; false refuses the change.
    virtual bool CanChange();
    // Fires OnChange.
    virtual void Change();
    void AlignControls(TControl* control, TRect& rect) override;
    void FontChanged() override;

private:
    friend class TTabSheet;
    void InsertPage(TTabSheet* page);
    void RemovePage(TTabSheet* page);
    void MovePage(TTabSheet* page, int index);
    void PageCaptionChanged(TTabSheet* page);

    std::vector<TTabSheet*> FPages;
    TTabSheet* FActivePage = nullptr;
};

}  // namespace vcl
