#include "wyntra/vcl/controls/ComCtrls.h"

#include <algorithm>

#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>

#include "wyntra/vcl/classes/Properties.h"

#include "qt/QtConvert.h"
#include "qt/StdWidgets.h"

namespace vcl {

using qt::ToQString;

namespace {

using MouseSig = void(TObject*, TMouseButton, TShiftState, int, int);
using MouseMoveSig = void(TObject*, TShiftState, int, int);

QTabBar* TabBarOf(const TPageControl* control) {
    TWidgetHost* host = TWidgetHost::Of(control);
    return host ? host->findChild<QTabBar*>("TabBar", Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace

// ---- Published classes ------------------------------------------------------------------

// Left, Top, Width and Height of a page are written as every control's, and ignored when read
// onto a page control: the page takes the display area.
const TClassInfo& TTabSheet::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TTabSheet>("TTabSheet")
            .Str("Caption", &TTabSheet::Caption, &TTabSheet::SetCaption)
            .Color("Color", &TTabSheet::Color, &TTabSheet::SetColor)
            .Stored([](const TTabSheet& t) { return !t.ParentColor(); })
            .Bool("Enabled", &TTabSheet::Enabled, &TTabSheet::SetEnabled)
            .Default(true)
            .Object("Font", &TTabSheet::Font)
            .Stored([](const TTabSheet& t) { return !t.ParentFont(); })
            .Bool("ParentColor", &TTabSheet::ParentColor, &TTabSheet::SetParentColor)
            .Default(true)
            .Bool("ParentFont", &TTabSheet::ParentFont, &TTabSheet::SetParentFont)
            .Default(true)
            .Bool("ShowHint", &TTabSheet::ShowHint, &TTabSheet::SetShowHint)
            .Default(false)
            .Event<void(TObject*)>("OnEnter", &TTabSheet::OnEnter)
            .Event<void(TObject*)>("OnExit", &TTabSheet::OnExit)
            .Event<MouseSig>("OnMouseDown", &TTabSheet::OnMouseDown)
            .Event<MouseMoveSig>("OnMouseMove", &TTabSheet::OnMouseMove)
            .Event<MouseSig>("OnMouseUp", &TTabSheet::OnMouseUp)
            .Event<void(TObject*)>("OnResize", &TTabSheet::OnResize)
            .Build();
    return info;
}

const TClassInfo& TPageControl::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TPageControl>("TPageControl")
            .Component("ActivePage", TTabSheet::StaticClass(), &TPageControl::ActivePage,
                       &TPageControl::SetActivePage)
            .Enum("Align", AlignInfo, &TPageControl::Align, &TPageControl::SetAlign)
            .Default(TAlign::alNone)
            .Color("Color", &TPageControl::Color, &TPageControl::SetColor)
            .Stored([](const TPageControl& p) { return !p.ParentColor(); })
            .Bool("Enabled", &TPageControl::Enabled, &TPageControl::SetEnabled)
            .Default(true)
            .Object("Font", &TPageControl::Font)
            .Stored([](const TPageControl& p) { return !p.ParentFont(); })
            .Bool("ParentColor", &TPageControl::ParentColor, &TPageControl::SetParentColor)
            .Default(true)
            .Bool("ParentFont", &TPageControl::ParentFont, &TPageControl::SetParentFont)
            .Default(true)
            .Bool("ShowHint", &TPageControl::ShowHint, &TPageControl::SetShowHint)
            .Default(false)
            .Int("TabOrder", &TPageControl::TabOrder, &TPageControl::SetTabOrder)
            .Default(-1)
            .Bool("TabStop", &TPageControl::TabStop, &TPageControl::SetTabStop)
            .Default(true)
            .Bool("Visible", &TPageControl::Visible, &TPageControl::SetVisible)
            .Default(true)
            .Event("OnChange", &TPageControl::OnChange)
            .Event("OnChanging", &TPageControl::OnChanging)
            .Event<void(TObject*)>("OnEnter", &TPageControl::OnEnter)
            .Event<void(TObject*)>("OnExit", &TPageControl::OnExit)
            .Event<MouseSig>("OnMouseDown", &TPageControl::OnMouseDown)
            .Event<MouseMoveSig>("OnMouseMove", &TPageControl::OnMouseMove)
            .Event<MouseSig>("OnMouseUp", &TPageControl::OnMouseUp)
            .Event<void(TObject*)>("OnResize", &TPageControl::OnResize)
            .Build();
    return info;
}

void RegisterComControls() {
    RegisterClass(TPageControl::StaticClass());
    RegisterClass(TTabSheet::StaticClass());
}

// ---- Tab sheet --------------------------------------------------------------------------

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
    SetParentColor(true);
}

TTabSheet::~TTabSheet() {
    if (FPageControl) FPageControl->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* value) {
    SetParent(value);
}

int TTabSheet::PageIndex() const {
    if (!FPageControl) return -1;
    const auto& pages = FPageControl->FPages;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int value) {
    if (FPageControl) FPageControl->MovePage(this, value);
}

void TTabSheet::SetParent(TWinControl* parent) {
    auto* pageControl = dynamic_cast<TPageControl*>(parent);
    if (FPageControl && FPageControl != pageControl) FPageControl->RemovePage(this);
    TWinControl::SetParent(parent);
    if (pageControl && FPageControl != pageControl) pageControl->InsertPage(this);
}

void TTabSheet::SetBounds(int left, int top, int width, int height) {
    if (FPageControl) {
        TRect r = FPageControl->DisplayRect();
        TWinControl::SetBounds(r.Left, r.Top, r.Width(), r.Height());
    } else {
        TWinControl::SetBounds(left, top, width, height);
    }
}

void TTabSheet::TextChanged() {
    TWinControl::TextChanged();
    if (FPageControl) FPageControl->PageCaptionChanged(this);
}

// ---- Page control -----------------------------------------------------------------------

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner) {
    auto host = std::make_unique<TWidgetHost>(this);
    auto* tabs = new QTabBar;
    tabs->setObjectName("TabBar");
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    tabs->setUsesScrollButtons(true);
    auto* pane = new TTabPaneWidget;
    pane->setObjectName("TabPane");
    pane->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Added last, lowered last: the pane lies under the tabs, the pages over both.
    host->AddPart(tabs);
    host->AddPart(pane);
    // The tabs are the page control's one tab stop: they show the focus and turn the pages
    // with the arrow keys.
    host->SetFocusPart(tabs);
    host->OnLayout = [h = host.get(), tabs, pane] {
        auto* control = dynamic_cast<TPageControl*>(h->Control());
        if (!control) return;
        int tabHeight = qt::TabBarHeight(*control->Font());
        int overlap = h->style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, tabs);
        tabs->setGeometry(0, 0, h->width(), tabHeight);
        pane->setGeometry(0, tabHeight - overlap, h->width(), h->height() - tabHeight + overlap);
    };
    QObject::connect(tabs, &QTabBar::currentChanged, host.get(), [h = host.get(), this](int i) {
        h->Dispatch([this, i] { UserSelected(i); });
    });
    SetHost(std::move(host));
    SetBounds(Left(), Top(), 289, 193);
    SetParentColor(true);
    SetTabStop(true);
    qt::ApplyFont(tabs, *Font());
}

void TPageControl::SetTabStop(bool value) {
    TWinControl::SetTabStop(value);
    if (QTabBar* tabs = TabBarOf(this))
        tabs->setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}

TPageControl::~TPageControl() {
    BeginDestroy();
    TWidgetHost::Of(this)->Release();
    // The pages go with the controls below; they must not call back into a page control
    // that is half gone.
    for (TTabSheet* page : FPages) page->FPageControl = nullptr;
    FPages.clear();
    FActivePage = nullptr;
}

TRect TPageControl::DisplayRect() const {
    constexpr int frame = 4;
    int tabHeight = qt::TabBarHeight(*Font());
    TRect r = Rect(frame, tabHeight + frame, Width() - frame, Height() - frame);
    r.Right = std::max(r.Left, r.Right);
    r.Bottom = std::max(r.Top, r.Bottom);
    return r;
}

void TPageControl::InsertPage(TTabSheet* page) {
    FPages.push_back(page);
    page->FPageControl = this;
    if (QTabBar* tabs = TabBarOf(this)) {
        QSignalBlocker block(tabs);
        tabs->addTab(ToQString(page->Caption()));
    }
    page->SetBounds(0, 0, 0, 0);
    if (!FActivePage)
        SetActivePage(page);
    else
        page->SetVisible(false);
}

void TPageControl::RemovePage(TTabSheet* page) {
    auto it = std::find(FPages.begin(), FPages.end(), page);
    if (it == FPages.end()) return;
    auto index = static_cast<int>(it - FPages.begin());
    FPages.erase(it);
    page->FPageControl = nullptr;
    if (QTabBar* tabs = TabBarOf(this)) {
        QSignalBlocker block(tabs);
        tabs->removeTab(index);
    }
    if (page != FActivePage || DestroyingControl()) return;
    FActivePage = nullptr;
    if (!FPages.empty()) SetActivePage(FPages[std::size_t(std::min(index, PageCount() - 1))]);
}

void TPageControl::MovePage(TTabSheet* page, int index) {
    int from = page->PageIndex();
    if (index < 0 || index >= PageCount() || index == from) return;
    FPages.erase(FPages.begin() + from);
    FPages.insert(FPages.begin() + index, page);
    if (QTabBar* tabs = TabBarOf(this)) {
        QSignalBlocker block(tabs);
        tabs->moveTab(from, index);
        tabs->setCurrentIndex(ActivePageIndex());
    }
}

void TPageControl::PageCaptionChanged(TTabSheet* page) {
    if (QTabBar* tabs = TabBarOf(this))
        tabs->setTabText(page->PageIndex(), ToQString(page->Caption()));
}

void TPageControl::SetActivePage(TTabSheet* page) {
    if (page == FActivePage || (page && page->FPageControl != this)) return;
    TTabSheet* old = FActivePage;
    FActivePage = page;
    if (page) {
        page->SetBounds(0, 0, 0, 0);
        page->SetVisible(true);
    }
    if (old) old->SetVisible(false);
    if (QTabBar* tabs = TabBarOf(this)) {
        QSignalBlocker block(tabs);
        tabs->setCurrentIndex(ActivePageIndex());
    }
}

int TPageControl::ActivePageIndex() const {
    return FActivePage ? FActivePage->PageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int value) {
    if (value >= 0 && value < PageCount()) SetActivePage(FPages[std::size_t(value)]);
}

void TPageControl::GetChildren(const std::function<void(TComponent*)>& proc,
                               const TComponent* root) const {
    TComponent::GetChildren(proc, root);
    for (TTabSheet* page : FPages)
        if (page->Owner() == root) proc(page);
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        auto* page = dynamic_cast<TTabSheet*>(c);
        if (c->Owner() == root && !(page && page->FPageControl == this)) proc(c);
    }
}

void TPageControl::UserSelected(int index) {
    TTabSheet* page = index >= 0 && index < PageCount() ? FPages[std::size_t(index)] : nullptr;
    if (page == FActivePage) return;
    if (!CanChange()) {
        if (QTabBar* tabs = TabBarOf(this)) {
            QSignalBlocker block(tabs);
            tabs->setCurrentIndex(ActivePageIndex());
        }
        return;
    }
    SetActivePage(page);
    Change();
}

bool TPageControl::CanChange() {
    bool allow = true;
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
    if (TWidgetHost* host = TWidgetHost::Of(this)) {
        qt::ApplyFont(TabBarOf(this), *Font());
        if (host->OnLayout) host->OnLayout();
    }
    Realign();
}

}  // namespace vcl
