// SPDX-License-Identifier: MIT
#include "wyntra/vcl/controls/WinControl.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Form.h"

#include "widgetset/ControlHost.h"

namespace vcl {

const TClassInfo& TWinControl::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TWinControl>("TWinControl", false)
            .Protected()
            .Int("BorderWidth", &TWinControl::BorderWidth, &TWinControl::SetBorderWidth)
            .Default(0)
            .Bool("Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D)
            .Default(true)
            .Int("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder)
            .Default(-1)
            .Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop)
            .Default(false)
            .Event("OnEnter", &TWinControl::OnEnter)
            .Event("OnExit", &TWinControl::OnExit)
            .Event("OnKeyDown", &TWinControl::OnKeyDown)
            .Event("OnKeyUp", &TWinControl::OnKeyUp)
            .Build();
    return info;
}

const TClassInfo& TCustomControl::StaticClass() {
    static const TClassInfo info = TClassBuilder<TCustomControl>("TCustomControl", false).Build();
    return info;
}

const TClassInfo& TGraphicControl::StaticClass() {
    static const TClassInfo info = TClassBuilder<TGraphicControl>("TGraphicControl", false).Build();
    return info;
}

TWinControl::TWinControl(TComponent* owner) : TWinControl(owner, {}) {}

TWinControl::TWinControl(TComponent* owner, const THostMaker& makeHost)
    : TControl(owner, makeHost) {
    FWindowed = true;
    SyncHostOpaque();  // a windowed control hides what lies beneath it
}

TWinControl::~TWinControl() {
    BeginDestroy();
    // Child controls go with their parent, whoever owns them, as their windows do.
    while (!FControls.empty()) delete FControls.back();
    // What is left leaves its parent in TControl's destructor as a plain control, whose place
    // the parent repaints.
    FWindowed = false;
}

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) {}

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}

TGraphicControl::TGraphicControl(TComponent* owner, const THostMaker& makeHost)
    : TControl(owner, makeHost) {}

// ---- Children -------------------------------------------------------------------------

void TWinControl::InsertControl(TControl* control) {
    FControls.push_back(control);
    control->FParent = this;
    if (control->Host()) {
        control->Host()->SetParentHost(Host());
        control->SyncHostGeometry();
        control->SyncHostVisibility();
    }
    control->ParentColorChanged();
    control->ParentFontChanged();
    if (!control->Windowed()) InvalidateRect(control->BoundsRect());
    if (control->Align() != TAlign::alNone) Realign();
    if (auto* win = AsWinControl(control); win && HandleAllocated()) win->WindowCreated();
}

void TWinControl::WindowCreated() {
    // A control sized while it had no window, or only in a base class's constructor, has
    // never had its own size handling run for the size it has.
    SendSizeMessage();
    for (TControl* c : std::vector<TControl*>(FControls))
        if (auto* win = AsWinControl(c)) win->WindowCreated();
}

void TWinControl::RemoveControl(TControl* control) {
    if (TCustomForm* form = ParentForm(); form && !form->DestroyingControl())
        if (auto* win = AsWinControl(control))
            if (form->FActiveControl &&
                (form->FActiveControl == win || form->FActiveControl->HasAncestor(win)))
                form->FActiveControl = nullptr;
    // Searched from the end: controls mostly leave last first, as their parent frees them.
    if (auto it = std::find(FControls.rbegin(), FControls.rend(), control); it != FControls.rend())
        FControls.erase(std::next(it).base());
    control->FParent = nullptr;
    // A control being freed has detached its host, which goes with it: taking the widget out
    // of its window first would only make the toolkit walk the window's focus chain.
    if (TControlHost* host = control->Host(); host && !control->DestroyingControl()) {
        // A control that leaves takes the focus with it; the backend would hand it to a
        // sibling, whose OnEnter would then run in the middle of the removal.
        host->DropFocus();
        host->SetVisible(false);
        host->SetParentHost(nullptr);
    }
    if (DestroyingControl()) return;
    if (!control->Windowed()) InvalidateRect(control->BoundsRect());
    if (control->Align() != TAlign::alNone) Realign();
}

bool TControl::HasAncestor(const TWinControl* ancestor) const {
    for (const TWinControl* p = FParent; p; p = p->Parent())
        if (p == ancestor) return true;
    return false;
}

void TWinControl::GetChildren(const std::function<void(TComponent*)>& proc,
                              const TComponent* root) const {
    // Non-visual components of the root first, then the controls it holds, nested.
    TComponent::GetChildren(proc, root);
    for (TControl* c : FControls)
        if (c->Owner() == root) proc(c);
}

void TWinControl::SetChildOrder(TComponent* child, int order) {
    auto* control = dynamic_cast<TControl*>(child);
    if (!control || control->Parent() != this) return;
    std::vector<TComponent*> listed;
    GetChildren([&](TComponent* c) { listed.push_back(c); }, child->Owner());
    std::erase(listed, child);
    order = std::clamp(order, 0, static_cast<int>(listed.size()));
    // Before the control that will follow it, or after the one that will precede it.
    TControl* next = nullptr;
    TControl* previous = nullptr;
    for (std::size_t i = std::size_t(order); i < listed.size() && !next; ++i)
        next = dynamic_cast<TControl*>(listed[i]);
    for (std::size_t i = std::size_t(order); i > 0 && !previous; --i)
        previous = dynamic_cast<TControl*>(listed[i - 1]);
    std::erase(FControls, control);
    auto at = next       ? std::find(FControls.begin(), FControls.end(), next)
              : previous ? std::next(std::find(FControls.begin(), FControls.end(), previous))
                         : FControls.end();
    FControls.insert(at, control);
    Realign();
    Invalidate();
}

// ---- Alignment ------------------------------------------------------------------------

void TWinControl::SetBorderWidth(int value) {
    value = std::clamp(value, 0, MaxControlExtent);
    if (value == FBorderWidth) return;
    FBorderWidth = value;
    Realign();
    Invalidate();
}

void TWinControl::SetCtl3D(bool value) {
    if (value == FCtl3D) return;
    FCtl3D = value;
    Invalidate();
}

void TWinControl::AdjustClientRect(TRect& rect) const {
    InflateRect(rect, -FBorderWidth, -FBorderWidth);
}

void TWinControl::EnableAlign() {
    if (FAlignLevel > 0 && --FAlignLevel == 0 && FAlignPending) Realign();
}

void TWinControl::Realign() {
    if (DestroyingControl()) return;
    if (FAlignLevel > 0) {
        FAlignPending = true;
        return;
    }
    FAlignPending = false;
    TRect rect = ClientRect();
    AdjustClientRect(rect);
    ++FAlignLevel;  // children that move now must not ask for another pass
    try {
        AlignControls(nullptr, rect);
    } catch (...) {
        --FAlignLevel;
        throw;
    }
    --FAlignLevel;
    FAlignPending = false;
}

void TWinControl::AlignControls(TControl*, TRect& rect) {
    // Top, bottom, left and right controls take their strip in child order; the client
    // control takes what is left. Hidden controls take nothing. Right to left, the layout is
    // the mirror image: left-aligned controls take their strips from the right edge.
    const bool mirrored = RightToLeft();
    auto side = [mirrored](TAlign align) {
        if (!mirrored) return align;
        if (align == TAlign::alLeft) return TAlign::alRight;
        if (align == TAlign::alRight) return TAlign::alLeft;
        return align;
    };
    auto place = [&](TAlign align) {
        for (TControl* c : FControls) {
            if (c->Align() != align || !c->Visible()) continue;
            int w = std::max(0, rect.Width()), h = std::max(0, rect.Height());
            switch (side(align)) {
                case TAlign::alTop:
                    c->SetBounds(rect.Left, rect.Top, w, c->Height());
                    rect.Top += c->Height();
                    break;
                case TAlign::alBottom:
                    c->SetBounds(rect.Left, rect.Bottom - c->Height(), w, c->Height());
                    rect.Bottom -= c->Height();
                    break;
                case TAlign::alLeft:
                    c->SetBounds(rect.Left, rect.Top, c->Width(), h);
                    rect.Left += c->Width();
                    break;
                case TAlign::alRight:
                    c->SetBounds(rect.Right - c->Width(), rect.Top, c->Width(), h);
                    rect.Right -= c->Width();
                    break;
                case TAlign::alClient:
                    c->SetBounds(rect.Left, rect.Top, w, h);
                    break;
                case TAlign::alNone:
                    break;
            }
        }
    };
    for (TAlign a :
         {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient})
        place(a);
}

void TWinControl::LayoutDirectionChanged() {
    Realign();
    TControl::LayoutDirectionChanged();
}

void TWinControl::WMSize(TWMSize& message) {
    Realign();
    TControl::WMSize(message);
}

void TWinControl::ClientOffsetChanged() {
    for (TControl* c : FControls) c->SyncHostGeometry();
    SendSizeMessage();
    const TPoint o = ClientOffset();
    InvalidateRect(Rect(-o.X, -o.Y, Width() - o.X, Height() - o.Y));
}

// ---- Colour and font reach the children -----------------------------------------------

void TWinControl::ColorChanged() {
    TControl::ColorChanged();
    for (TControl* c : std::vector<TControl*>(FControls)) c->ParentColorChanged();
}

void TWinControl::EnabledChanged() {
    TControl::EnabledChanged();
    for (TControl* c : FControls)
        if (auto* win = AsWinControl(c))
            win->EnabledChanged();
        else
            c->Invalidate();
}

void TWinControl::FontChanged() {
    TControl::FontChanged();
    for (TControl* c : std::vector<TControl*>(FControls)) c->ParentFontChanged();
}

// ---- Focus and keys -------------------------------------------------------------------

void TWinControl::SetTabStop(bool value) {
    FTabStop = value;
    if (Host()) Host()->SetFocusPolicy(value ? TFocusPolicy::fpTabAndClick : TFocusPolicy::fpClick);
}

bool TWinControl::CanFocus() const {
    TCustomForm* form = ParentForm();
    if (!form) return false;
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

void TWinControl::SetFocus() {
    TCustomForm* form = ParentForm();
    if (!form || !CanFocus())
        throw EInvalidOperation(
            "Ein deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten");
    if (form != this) form->FActiveControl = this;
    if (Host()) Host()->SetFocus();
}

bool TWinControl::Focused() const {
    return Host() && Host()->HasFocus();
}

std::vector<TWinControl*> TWinControl::TabOrderList() const {
    std::vector<TWinControl*> children;
    for (TControl* c : FControls)
        if (auto* win = AsWinControl(c)) children.push_back(win);
    auto place = [](const TWinControl* c) {
        return c->TabOrder() < 0 ? std::numeric_limits<int>::max() : c->TabOrder();
    };
    std::stable_sort(
        children.begin(), children.end(),
        [&](const TWinControl* a, const TWinControl* b) { return place(a) < place(b); });
    std::vector<TWinControl*> list;
    for (TWinControl* child : children) {
        list.push_back(child);
        std::vector<TWinControl*> inner = child->TabOrderList();
        list.insert(list.end(), inner.begin(), inner.end());
    }
    return list;
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward) const {
    const std::vector<TWinControl*> list = TabOrderList();
    const auto count = static_cast<std::ptrdiff_t>(list.size());
    if (count == 0) return nullptr;
    std::ptrdiff_t at = std::find(list.begin(), list.end(), current) - list.begin();
    if (at == count) at = forward ? count - 1 : 0;
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        const std::ptrdiff_t i = ((at + (forward ? step : -step)) % count + count) % count;
        if (list[std::size_t(i)]->IsTabStopFrom(current)) return list[std::size_t(i)];
    }
    return nullptr;
}

bool TWinControl::IsTabStopFrom(const TWinControl*) const {
    return TabStop() && CanFocus();
}

// Set by KeyUsed during the KeyDown of the key being handled. Kept outside the control, which
// a handler may free; a handler that hands another key to another control nests.
namespace {
bool gKeyUsed = false;
}  // namespace

void TWinControl::KeyUsed() {
    gKeyUsed = true;
}

TKeyFate TWinControl::HandleKeyDown(std::uint16_t key, TShiftState shift) {
    TKeyFate fate = TKeyFate::kfLeft;
    const bool outer = std::exchange(gKeyUsed, false);
    struct Restore {
        bool value;
        ~Restore() { gKeyUsed = value; }
    } restore{outer};
    GuardMessage(this, [&] {
        // Taken first: a handler may free this control.
        TCustomForm* form = ParentForm();
        KeyDown(key, shift);
        if (!key || gKeyUsed) fate = TKeyFate::kfUsed;
        // Alt+letter belongs to the whole form, whichever control has the focus.
        if (form && key && shift.Contains(TShiftFlag::ssAlt) &&
            !shift.Contains(TShiftFlag::ssCtrl) && form->DialogChar(key))
            fate = TKeyFate::kfAccelerator;
    });
    return fate;
}

bool TWinControl::DialogChar(std::uint16_t key) {
    for (TControl* control : FControls)
        if (control->DialogChar(key)) return true;
    return false;
}

void TWinControl::HandleKeyUp(std::uint16_t key, TShiftState shift) {
    GuardMessage(this, [&] { KeyUp(key, shift); });
}

void TWinControl::HandleFocusChange(bool focused) {
    GuardMessage(this, [&] {
        if (focused) {
            if (TCustomForm* form = ParentForm(); form && form != this) form->FActiveControl = this;
            DoEnter();
        } else {
            DoExit();
        }
    });
}

void TWinControl::KeyDown(std::uint16_t& key, TShiftState shift) {
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(std::uint16_t& key, TShiftState shift) {
    if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit) OnExit(this);
}

}  // namespace vcl
