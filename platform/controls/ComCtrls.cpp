// SPDX-License-Identifier: MIT
#include "wyntra/vcl/controls/ComCtrls.h"

#include <algorithm>

#include "wyntra/vcl/classes/Properties.h"
#include "wyntra/vcl/controls/Application.h"

#include "widgetset/StdHosts.h"
#include "widgetset/WidgetSet.h"

namespace vcl {

namespace {

TPageControlHost* TabsOf(const TPageControl* control) {
    // The cast relies on the host having come from CreatePageControlHost in the constructor.
    return static_cast<TPageControlHost*>(control->Host());
}

}  // namespace

// ---- Published classes ------------------------------------------------------------------

// Left, Top, Width and Height of a page are written as every control's, and ignored when read
// onto a page control: the page takes the display area.
const TClassInfo& TTabSheet::StaticClass() {
    // Pages publish no Visible property, as the page control shows only the active page and hides
    // the rest.
    static const TClassInfo info = TClassBuilder<TTabSheet>("TTabSheet")
                                       .Publish("Caption")
                                       .Publish("Color")
                                       .Publish("Enabled")
                                       .Publish("Font")
                                       .Publish("ParentColor")
                                       .Publish("ParentFont")
                                       .Publish("ShowHint")
                                       .Publish("OnEnter")
                                       .Publish("OnExit")
                                       .Publish("OnMouseDown")
                                       .Publish("OnMouseMove")
                                       .Publish("OnMouseUp")
                                       .Publish("OnResize")
                                       .Build();
    return info;
}

const TClassInfo& TPageControl::StaticClass() {
    using C = TPageControl;
    static const TClassInfo info =
        TClassBuilder<C>("TPageControl")
            .Component("ActivePage", TTabSheet::StaticClass(), &C::ActivePage, &C::SetActivePage)
            .Publish("Align")
            .Publish("Color")
            .Publish("Enabled")
            .Publish("Font")
            .Publish("ParentColor")
            .Publish("ParentFont")
            .Publish("ShowHint")
            .Publish("TabOrder")
            .Publish("TabStop")
            .Default(true)
            .Publish("Visible")
            .Event("OnChange", &C::OnChange)
            .Event("OnChanging", &C::OnChanging)
            .Publish("OnEnter")
            .Publish("OnExit")
            .Publish("OnMouseDown")
            .Publish("OnMouseMove")
            .Publish("OnMouseUp")
            .Publish("OnResize")
            .Build();
    return info;
}

void RegisterComControls() {
    // Tab sheets are registered with page controls so that both can be read back by class name.
    RegisterClass(TPageControl::StaticClass());
    RegisterClass(TTabSheet::StaticClass());
    RegisterClass(TStatusBar::StaticClass());
}

// ---- Tab sheet --------------------------------------------------------------------------

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
    // A new page takes its colour from its parent unless told otherwise.
    SetParentColor(true);
}

TTabSheet::~TTabSheet() {
    // Leaving the page list first removes the tab, and if the page was active another page is
    // chosen.
    if (FPageControl) FPageControl->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* value) {
    // A page belongs to a page control only by being parented to it; SetParent keeps the page list
    // in step.
    SetParent(value);
}

int TTabSheet::PageIndex() const {
    // A page with no page control has index -1.
    if (!FPageControl) return -1;
    const auto& pages = FPageControl->FPages;
    // While FPageControl is set the page is in FPages, so the result is its position there.
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int value) {
    if (FPageControl) FPageControl->MovePage(this, value);
}

void TTabSheet::SetParent(TWinControl* parent) {
    // The cast gives null for any parent that is not a page control, so the page then leaves its
    // old page control and joins none.
    auto* pageControl = dynamic_cast<TPageControl*>(parent);
    // The page leaves the old list before reparenting and joins the new one afterwards;
    // reparenting onto the same page control changes neither list.
    if (FPageControl && FPageControl != pageControl) FPageControl->RemovePage(this);
    TWinControl::SetParent(parent);
    if (pageControl && FPageControl != pageControl) pageControl->InsertPage(this);
}

void TTabSheet::SetBounds(int left, int top, int width, int height) {
    // On a page control the given bounds are dropped, and callers pass zeros just to refit the
    // page to the display area.
    if (FPageControl) {
        TRect r = FPageControl->DisplayRect();
        TWinControl::SetBounds(r.Left, r.Top, r.Width(), r.Height());
    } else {
        TWinControl::SetBounds(left, top, width, height);
    }
}

void TTabSheet::TextChanged() {
    TWinControl::TextChanged();
    // The tab caption follows the page's caption.
    if (FPageControl) FPageControl->PageCaptionChanged(this);
}

// ---- Page control -----------------------------------------------------------------------

TPageControl::TPageControl(TComponent* owner)
    : TWinControl(owner,
                  [this](TWidgetSet& widgets) { return widgets.CreatePageControlHost(this); }) {
    // The position stays as it is and the size becomes 289 by 193.
    SetBounds(Left(), Top(), 289, 193);
    SetParentColor(true);
    SetTabStop(true);
    // The host gets the starting font here; FontChanged forwards later changes.
    Host()->SetFont(*Font());
}

TPageControl::~TPageControl() {
    // BeginDestroy comes first, so that pages removed during teardown choose no new active page.
    BeginDestroy();
    if (Host()) Host()->Detach();
    // The pages go with the controls below; they must not call back into a page control
    // that is half gone.
    for (TTabSheet* page : FPages) page->FPageControl = nullptr;
    // Both the list and the active page are cleared, so nothing here refers to the pages any
    // longer.
    FPages.clear();
    FActivePage = nullptr;
}

TRect TPageControl::DisplayRect() const {
    constexpr int frame = 4;
    int tabHeight = TabsOf(this)->TabBarHeight();
    // With a 4-pixel frame, a 289 by 193 control and a 24-pixel tab bar, the display area is
    // (4,28,285,189).
    TRect r = Rect(frame, tabHeight + frame, Width() - frame, Height() - frame);
    // A control too small for the frame gets an empty rectangle rather than an inverted one: a
    // width of 6 gives Right = max(4,2) = 4.
    r.Right = std::max(r.Left, r.Right);
    r.Bottom = std::max(r.Top, r.Bottom);
    return r;
}

void TPageControl::InsertPage(TTabSheet* page) {
    // The page is appended and linked, and its tab is added at the last index, before it is fitted
    // to the display area.
    FPages.push_back(page);
    page->FPageControl = this;
    TabsOf(this)->InsertTab(PageCount() - 1, page->Caption());
    page->SetBounds(0, 0, 0, 0);
    // The first page added becomes active; each later page starts hidden.
    if (!FActivePage)
        SetActivePage(page);
    else
        page->SetVisible(false);
}

void TPageControl::RemovePage(TTabSheet* page) {
    auto it = std::find(FPages.begin(), FPages.end(), page);
    // A page not in the list is ignored, so this can be called more than once for the same page.
    if (it == FPages.end()) return;
    auto index = static_cast<int>(it - FPages.begin());
    FPages.erase(it);
    page->FPageControl = nullptr;
    TabsOf(this)->RemoveTab(index);
    // Only removing the active page, outside destruction, picks a new one.
    if (page != FActivePage || DestroyingControl()) return;
    FActivePage = nullptr;
    // The page at the removed index takes over, or the last page: from A,B,C, removing B (index 1)
    // activates C, and removing C activates B.
    if (!FPages.empty()) SetActivePage(FPages[std::size_t(std::min(index, PageCount() - 1))]);
}

void TPageControl::MovePage(TTabSheet* page, int index) {
    // The index is taken before erasing, and the target is checked against the count that still
    // includes the page.
    int from = page->PageIndex();
    if (index < 0 || index >= PageCount() || index == from) return;
    FPages.erase(FPages.begin() + from);
    // Moving A from 0 to 2 in A,B,C erases to B,C and inserts at 2, giving B,C,A.
    FPages.insert(FPages.begin() + index, page);
    TabsOf(this)->MoveTab(from, index);
    // The active page may now sit at another index, so the host's current tab is set again.
    TabsOf(this)->SetCurrentTab(ActivePageIndex());
}

void TPageControl::PageCaptionChanged(TTabSheet* page) {
    // The tab is found by the page's current position.
    TabsOf(this)->SetTabCaption(page->PageIndex(), page->Caption());
}

void TPageControl::SetActivePage(TTabSheet* page) {
    // A page of another page control is ignored; null clears the active page.
    if (page == FActivePage || (page && page->FPageControl != this)) return;
    TTabSheet* old = FActivePage;
    FActivePage = page;
    if (page) {
        // The new page is fitted and shown before the old one is hidden.
        page->SetBounds(0, 0, 0, 0);
        page->SetVisible(true);
    }
    if (old) old->SetVisible(false);
    // The host's current tab follows the active page; -1 when there is none.
    TabsOf(this)->SetCurrentTab(ActivePageIndex());
}

int TPageControl::ActivePageIndex() const {
    return FActivePage ? FActivePage->PageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int value) {
    // Indices out of range are ignored.
    if (value >= 0 && value < PageCount()) SetActivePage(FPages[std::size_t(value)]);
}

void TPageControl::GetChildren(const std::function<void(TComponent*)>& proc,
                               const TComponent* root) const {
    // Pages go first in tab order, then the other child controls; a control that is one of this
    // page control's pages is skipped there so it is not reported twice, and only children owned
    // by root are reported.
    TComponent::GetChildren(proc, root);
    for (TTabSheet* page : FPages)
        if (page->Owner() == root) proc(page);
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        auto* page = dynamic_cast<TTabSheet*>(c);
        if (c->Owner() == root && !(page && page->FPageControl == this)) proc(c);
    }
}

void TPageControl::HandleTabSelected(int index) {
    GuardMessage(this, [&] {
        // An index out of range from the host is taken as no page, which clears the active page.
        TTabSheet* page = index >= 0 && index < PageCount() ? FPages[std::size_t(index)] : nullptr;
        if (page == FActivePage) return;
        // When OnChanging refuses, the host's tab is put back on the active page so that it
        // matches what is shown.
        if (!CanChange()) {
            TabsOf(this)->SetCurrentTab(ActivePageIndex());
            return;
        }
        SetActivePage(page);
        // OnChange fires only after the switch has happened.
        Change();
    });
}

bool TPageControl::CanChange() {
    bool allow = true;
    // The handler may clear allow to refuse the change.
    if (OnChanging) OnChanging(this, allow);
    return allow;
}

void TPageControl::Change() {
    if (OnChange) OnChange(this);
}

void TPageControl::AlignControls(TControl* control, TRect& rect) {
    // SetBounds of a page puts it on the display area.
    for (TTabSheet* page : FPages) page->SetBounds(0, 0, 0, 0);
    TWinControl::AlignControls(control, rect);
}

void TPageControl::FontChanged() {
    TWinControl::FontChanged();
    Host()->SetFont(*Font());
    // DisplayRect depends on the host's tab bar height, so Realign refits the pages after the font
    // reaches the host.
    Realign();
}

}  // namespace vcl
