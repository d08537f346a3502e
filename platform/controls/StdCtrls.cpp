// SPDX-License-Identifier: MIT
// Index: string list · published classes · edit · check box and radio button · group box ·
// combo box.
#include "wyntra/vcl/controls/StdCtrls.h"

#include <algorithm>

#include "wyntra/vcl/classes/Properties.h"
#include "wyntra/vcl/controls/Application.h"

#include "widgetset/StdHosts.h"
#include "widgetset/WidgetSet.h"

namespace vcl {

namespace {

// The kind of host each control was made with.
template <class Host>
Host* HostOf(const TControl* control) {
    // This cast is unchecked, so Host must match the host that the control's constructor created.
    return static_cast<Host*>(control->Host());
}

}  // namespace

// The names follow TCheckBoxState's order, and SetState accepts values up to cbGrayed.
const TEnumInfo CheckBoxStateInfo{"TCheckBoxState", {"cbUnchecked", "cbChecked", "cbGrayed"}};
// The names follow TComboBoxStyle's order, and SetStyle accepts values up to csOwnerDrawVariable.
const TEnumInfo ComboBoxStyleInfo{
    "TComboBoxStyle",
    {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"}};

// ==== String list ==========================================================================

const TClassInfo& TStrings::StaticClass() {
    // A string list streams as one list property, read and written through Items and SetItems.
    static const TClassInfo info = TClassBuilder<TStrings>("TStrings")
                                       .StringList("Strings", &TStrings::Items, &TStrings::SetItems)
                                       .Build();
    return info;
}

void TStrings::Assign(const TPersistent* source) {
    // Another list's items are copied in one step, so OnChange fires at most once. Any other
    // source goes to the base Assign.
    if (auto* strings = dynamic_cast<const TStrings*>(source)) {
        SetItems(strings->FItems);
        return;
    }
    TPersistent::Assign(source);
}

void TStrings::CheckIndex(int index, bool allowEnd) const {
    // Valid indices run from 0 to Count - 1, and also Count when allowEnd is set, which lets
    // Insert append. Example: with 3 items, Insert(3) passes but Strings(3) throws
    // EStringListError.
    if (index < 0 || index > Count() || (index == Count() && !allowEnd))
        throw EStringListError("Listenindex überschreitet das Maximum (" + IntToStr(index) + ")");
}

const String& TStrings::Strings(int index) const {
    CheckIndex(index, false);
    return FItems[std::size_t(index)];
}

void TStrings::SetStrings(int index, const String& value) {
    CheckIndex(index, false);
    // Writing an equal string changes nothing and fires no event.
    if (FItems[std::size_t(index)] == value) return;
    FItems[std::size_t(index)] = value;
    Changed();
}

int TStrings::Add(const String& value) {
    FItems.push_back(value);
    Changed();
    // Returns the index of the new last item.
    return Count() - 1;
}

void TStrings::Insert(int index, const String& value) {
    CheckIndex(index, true);
    // An index equal to Count appends.
    FItems.insert(FItems.begin() + index, value);
    Changed();
}

void TStrings::Delete(int index) {
    CheckIndex(index, false);
    // Later items move down by one index.
    FItems.erase(FItems.begin() + index);
    Changed();
}

void TStrings::Clear() {
    // Clearing an empty list fires no event.
    if (FItems.empty()) return;
    FItems.clear();
    Changed();
}

int TStrings::IndexOf(const String& value) const {
    // The match is case-insensitive through SameText, and the first match wins. Without a match
    // the result is -1.
    for (int i = 0; i < Count(); ++i)
        if (SameText(FItems[std::size_t(i)], value)) return i;
    return -1;
}

void TStrings::SetItems(const std::vector<String>& items) {
    // An equal list skips both the copy and the event.
    if (items == FItems) return;
    FItems = items;
    Changed();
}

void TStrings::EndUpdate() {
    // A call while the count is already zero is ignored. Only the call that brings the count to
    // zero can fire, and only if something changed meanwhile. Example: with FUpdateCount at 2 and
    // three Adds, the first EndUpdate only lowers the count and the second fires one OnChange.
    if (FUpdateCount == 0 || --FUpdateCount > 0 || !FChangedInUpdate) return;
    FChangedInUpdate = false;
    Changed();
}

void TStrings::Changed() {
    // During an update, changes are only recorded, and EndUpdate reports them later.
    if (FUpdateCount > 0) {
        FChangedInUpdate = true;
        return;
    }
    if (OnChange) OnChange(this);
}

// ==== Published classes ====================================================================

const TClassInfo& TCustomEdit::StaticClass() {
    // Text, ReadOnly and MaxLength are read through getters that ask the host, so the stream sees
    // what the host holds.
    static const TClassInfo info =
        TClassBuilder<TCustomEdit>("TCustomEdit", false)
            .Protected()
            .Enum("BorderStyle", BorderStyleInfo, &TCustomEdit::BorderStyle,
                  &TCustomEdit::SetBorderStyle)
            .Default(TBorderStyle::bsSingle)
            .Int("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength)
            .Default(0)
            .Bool("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly)
            .Default(false)
            .Str("Text", &TCustomEdit::Text, &TCustomEdit::SetText)
            .Event("OnChange", &TCustomEdit::OnChange)
            .Build();
    return info;
}

const TClassInfo& TEdit::StaticClass() {
    // TabStop defaults to true here, because the TCustomEdit constructor turns it on.
    static const TClassInfo info = TClassBuilder<TEdit>("TEdit")
                                       .Publish("Align")
                                       .Publish("BorderStyle")
                                       .Publish("Color")
                                       .Default(clWindow)
                                       .Publish("Ctl3D")
                                       .Publish("Enabled")
                                       .Publish("Font")
                                       .Publish("MaxLength")
                                       .Publish("ParentColor")
                                       .Default(false)
                                       .Publish("ParentFont")
                                       .Publish("ReadOnly")
                                       .Publish("ShowHint")
                                       .Publish("TabOrder")
                                       .Publish("TabStop")
                                       .Default(true)
                                       .Publish("Text")
                                       .Publish("Visible")
                                       .Publish("OnChange")
                                       .Publish("OnClick")
                                       .Publish("OnDblClick")
                                       .Publish("OnEnter")
                                       .Publish("OnExit")
                                       .Publish("OnKeyDown")
                                       .Publish("OnKeyUp")
                                       .Publish("OnMouseDown")
                                       .Publish("OnMouseMove")
                                       .Publish("OnMouseUp")
                                       .Build();
    return info;
}

const TClassInfo& TButtonControl::StaticClass() {
    // Checked is declared once for both check boxes and radio buttons, each of which supplies its
    // own SetChecked.
    static const TClassInfo info =
        TClassBuilder<TButtonControl>("TButtonControl", false)
            .Protected()
            .Bool("Checked", &TButtonControl::Checked, &TButtonControl::SetChecked)
            .Default(false)
            .Build();
    return info;
}

const TClassInfo& TCustomCheckBox::StaticClass() {
    // State is stored only when the box is grayed; in the other states Checked carries it.
    static const TClassInfo info =
        TClassBuilder<TCustomCheckBox>("TCustomCheckBox", false)
            .Protected()
            .Bool("AllowGrayed", &TCustomCheckBox::AllowGrayed, &TCustomCheckBox::SetAllowGrayed)
            .Default(false)
            .Enum("State", CheckBoxStateInfo, &TCustomCheckBox::State, &TCustomCheckBox::SetState)
            .Default(TCheckBoxState::cbUnchecked)
            .Stored([](const TCustomCheckBox& c) { return c.State() == TCheckBoxState::cbGrayed; })
            .Build();
    return info;
}

// A grayed box streams its State; any other its Checked.
const TClassInfo& TCheckBox::StaticClass() {
    // Checked's Stored test is the opposite of State's, so for any box the state is written
    // through exactly one of the two.
    static const TClassInfo info =
        TClassBuilder<TCheckBox>("TCheckBox")
            .Publish("AllowGrayed")
            .Publish("Caption")
            .Publish("Checked")
            .Stored([](const TCheckBox& c) { return c.State() != TCheckBoxState::cbGrayed; })
            .Publish("Color")
            .Publish("Ctl3D")
            .Publish("Enabled")
            .Publish("Font")
            .Publish("ParentColor")
            .Publish("ParentFont")
            .Publish("ShowHint")
            .Publish("State")
            .Publish("TabOrder")
            .Publish("TabStop")
            .Default(true)
            .Publish("Visible")
            .Publish("OnClick")
            .Publish("OnEnter")
            .Publish("OnExit")
            .Publish("OnKeyDown")
            .Publish("OnKeyUp")
            .Publish("OnMouseDown")
            .Publish("OnMouseMove")
            .Publish("OnMouseUp")
            .Build();
    return info;
}

const TClassInfo& TRadioButton::StaticClass() {
    static const TClassInfo info = TClassBuilder<TRadioButton>("TRadioButton")
                                       .Publish("Caption")
                                       .Publish("Checked")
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
                                       .Publish("OnEnter")
                                       .Publish("OnExit")
                                       .Publish("OnKeyDown")
                                       .Publish("OnKeyUp")
                                       .Publish("OnMouseDown")
                                       .Publish("OnMouseMove")
                                       .Publish("OnMouseUp")
                                       .Build();
    return info;
}

const TClassInfo& TCustomGroupBox::StaticClass() {
    static const TClassInfo info = TClassBuilder<TCustomGroupBox>("TCustomGroupBox", false).Build();
    return info;
}

const TClassInfo& TGroupBox::StaticClass() {
    static const TClassInfo info = TClassBuilder<TGroupBox>("TGroupBox")
                                       .Publish("Align")
                                       .Publish("Caption")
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
                                       .Build();
    return info;
}

// Ctl3D is declared again for the box's own writer, which gives the box its frame and
// which TWinControl's declaration does not reach.
const TClassInfo& TCustomComboBox::StaticClass() {
    using C = TCustomComboBox;
    // Text is not stored for csDropDownList, where it comes from the selected item. ItemIndex
    // defaults to -1, meaning no selection.
    static const TClassInfo info =
        TClassBuilder<C>("TCustomComboBox", false)
            .Protected()
            .Enum("Style", ComboBoxStyleInfo, &C::Style, &C::SetStyle)
            .Default(TComboBoxStyle::csDropDown)
            .Bool("Ctl3D", &C::Ctl3D, &C::SetCtl3D)
            .Default(true)
            .Int("DropDownCount", &C::DropDownCount, &C::SetDropDownCount)
            .Default(8)
            .Int("ItemHeight", &C::ItemHeight, &C::SetItemHeight)
            .Default(16)
            .Object("Items", &C::Items)
            .Int("ItemIndex", &C::ItemIndex, &C::SetItemIndex)
            .Default(-1)
            .Str("Text", &C::Text, &C::SetText)
            .Stored([](const C& c) { return c.Style() != TComboBoxStyle::csDropDownList; })
            .Event("OnChange", &C::OnChange)
            .Build();
    return info;
}

// Style comes first so that what follows is read into the right kind of box.
const TClassInfo& TComboBox::StaticClass() {
    // Items comes before ItemIndex, so the list is read first. While loading, SetItemIndex holds
    // the index until Loaded in any case.
    static const TClassInfo info = TClassBuilder<TComboBox>("TComboBox")
                                       .Publish("Style")
                                       .Publish("Align")
                                       .Publish("Color")
                                       .Default(clWindow)
                                       .Publish("Ctl3D")
                                       .Publish("DropDownCount")
                                       .Publish("Enabled")
                                       .Publish("Font")
                                       .Publish("ItemHeight")
                                       .Publish("Items")
                                       .Publish("ItemIndex")
                                       .Publish("ParentColor")
                                       .Default(false)
                                       .Publish("ParentFont")
                                       .Publish("ShowHint")
                                       .Publish("TabOrder")
                                       .Publish("TabStop")
                                       .Default(true)
                                       .Publish("Text")
                                       .Publish("Visible")
                                       .Publish("OnChange")
                                       .Publish("OnClick")
                                       .Publish("OnEnter")
                                       .Publish("OnExit")
                                       .Publish("OnKeyDown")
                                       .Publish("OnKeyUp")
                                       .Build();
    return info;
}

void RegisterStdControls() {
    // Only the concrete classes are registered here.
    RegisterClass(TEdit::StaticClass());
    RegisterClass(TCheckBox::StaticClass());
    RegisterClass(TRadioButton::StaticClass());
    RegisterClass(TGroupBox::StaticClass());
    RegisterClass(TComboBox::StaticClass());
}

// ==== Edit =================================================================================

TCustomEdit::TCustomEdit(TComponent* owner)
    : TWinControl(owner, [this](TWidgetSet& widgets) { return widgets.CreateEditHost(this); }) {
    SetOpaque(true);
    SetBounds(Left(), Top(), 121, 21);
    SetTabStop(true);
    // The host's font and colour are set once here, and FontChanged and ColorChanged keep them in
    // step afterwards.
    Host()->SetFont(*Font());
    Host()->SetBaseColor(Color());
}

TCustomEdit::~TCustomEdit() {
    // The host is detached in the derived destructor body, which runs before the TWinControl base
    // destructor.
    if (Host()) Host()->Detach();
}

TEdit::TEdit(TComponent* owner) : TCustomEdit(owner) {}

String TCustomEdit::Text() const {
    // The text is read from the host each time it is asked for.
    return HostOf<TEditHost>(this)->Text();
}

void TCustomEdit::SetText(const String& value) {
    HostOf<TEditHost>(this)->SetText(value);
}

bool TCustomEdit::ReadOnly() const {
    return HostOf<TEditHost>(this)->ReadOnly();
}

void TCustomEdit::SetReadOnly(bool value) {
    HostOf<TEditHost>(this)->SetReadOnly(value);
}

int TCustomEdit::MaxLength() const {
    return HostOf<TEditHost>(this)->MaxLength();
}

void TCustomEdit::SetMaxLength(int value) {
    HostOf<TEditHost>(this)->SetMaxLength(value);
}

void TCustomEdit::SetBorderStyle(TBorderStyle value) {
    // Only bsNone and bsSingle are accepted. bsSingle gives the host a frame, and bsNone takes it
    // away.
    if (value == FBorderStyle || !InEnumRange(value, TBorderStyle::bsSingle)) return;
    FBorderStyle = value;
    HostOf<TEditHost>(this)->SetFrame(value == TBorderStyle::bsSingle);
}

void TCustomEdit::SelectAll() {
    HostOf<TEditHost>(this)->SelectAll();
}

void TCustomEdit::HandleChange() {
    // Edits reported by the host reach Change through GuardMessage.
    GuardMessage(this, [&] { Change(); });
}

void TCustomEdit::Change() {
    // No event fires while loading, so text read from a stream raises no OnChange.
    if (!Loading() && OnChange) OnChange(this);
}

void TCustomEdit::FontChanged() {
    TWinControl::FontChanged();
    Host()->SetFont(*Font());
}

void TCustomEdit::ColorChanged() {
    TWinControl::ColorChanged();
    Host()->SetBaseColor(Color());
}

// ==== Check box and radio button ===========================================================

TButtonControl::TButtonControl(TComponent* owner, const THostMaker& makeHost)
    : TWinControl(owner, makeHost) {
    // OnClick follows the checked state, not the mouse.
    SetClickEvents(false);
    // Check boxes and radio buttons take their parent's colour by default.
    SetParentColor(true);
}

TButtonControl::~TButtonControl() {
    if (Host()) Host()->Detach();
}

void TButtonControl::HandleToggle() {
    // Toggles reported by the host go through GuardMessage to Toggle.
    GuardMessage(this, [&] { Toggle(); });
}

void TButtonControl::FontChanged() {
    TWinControl::FontChanged();
    Host()->SetFont(*Font());
}

void TButtonControl::TextChanged() {
    TWinControl::TextChanged();
    // The caption is passed on to the host after the base has handled the change.
    Host()->SetCaption(Caption());
}

void TButtonControl::StateClick() {
    // No click fires while loading, so reading Checked or State from a stream raises no OnClick.
    if (!Loading()) Click();
}

TCustomCheckBox::TCustomCheckBox(TComponent* owner)
    : TButtonControl(owner,
                     [this](TWidgetSet& widgets) { return widgets.CreateCheckBoxHost(this); }) {
    // Default size 97 by 17; check boxes take part in tabbing.
    SetBounds(Left(), Top(), 97, 17);
    SetTabStop(true);
    Host()->SetFont(*Font());
}

TCheckBox::TCheckBox(TComponent* owner) : TCustomCheckBox(owner) {}

void TCustomCheckBox::SetState(TCheckBoxState value) {
    if (value == FState || !InEnumRange(value, TCheckBoxState::cbGrayed)) return;
    // The state is stored, shown by the host, then reported as a click, in that order. Equal or
    // out-of-range states do nothing.
    FState = value;
    HostOf<TButtonControlHost>(this)->SetCheckState(value);
    StateClick();
}

void TCustomCheckBox::SetChecked(bool value) {
    // Setting false on a grayed box gives unchecked.
    SetState(value ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
}

void TCustomCheckBox::Toggle() {
    // The state cycles from unchecked to checked, then to grayed when AllowGrayed is set or
    // otherwise back to unchecked, and from grayed to unchecked.
    switch (FState) {
        case TCheckBoxState::cbUnchecked:
            SetState(TCheckBoxState::cbChecked);
            break;
        case TCheckBoxState::cbChecked:
            SetState(FAllowGrayed ? TCheckBoxState::cbGrayed : TCheckBoxState::cbUnchecked);
            break;
        case TCheckBoxState::cbGrayed:
            SetState(TCheckBoxState::cbUnchecked);
            break;
    }
}

TRadioButton::TRadioButton(TComponent* owner)
    : TButtonControl(owner,
                     [this](TWidgetSet& widgets) { return widgets.CreateRadioButtonHost(this); }) {
    SetBounds(Left(), Top(), 113, 17);
    // Radio buttons start with TabStop off; IsTabStopFrom decides which one of a group the focus
    // lands on.
    SetTabStop(false);
    Host()->SetFont(*Font());
}

void TRadioButton::SetChecked(bool value) {
    if (value == FChecked) return;
    FChecked = value;
    // Shows a button's FChecked through its host without firing any event.
    auto show = [](TRadioButton* r) {
        HostOf<TButtonControlHost>(r)->SetCheckState(r->FChecked ? TCheckBoxState::cbChecked
                                                                 : TCheckBoxState::cbUnchecked);
    };
    show(this);
    // Only checking a button clears its siblings; unchecking leaves the others as they are.
    if (!value) return;
    // Siblings are the radio buttons with the same parent, found by dynamic_cast. They are cleared
    // through FChecked directly, so they fire no OnClick.
    if (Parent())
        for (int i = 0; i < Parent()->ControlCount(); ++i) {
            auto* sibling = dynamic_cast<TRadioButton*>(Parent()->Controls(i));
            if (!sibling || sibling == this || !sibling->FChecked) continue;
            sibling->FChecked = false;
            show(sibling);
        }
    // Reached only when checking, so only the newly checked button fires OnClick.
    StateClick();
}

std::vector<TRadioButton*> TRadioButton::Group() const {
    // A button without a parent is its own group. Otherwise the group is the parent's radio
    // buttons in tab order.
    if (!Parent()) return {const_cast<TRadioButton*>(this)};
    std::vector<TRadioButton*> group;
    for (TWinControl* c : Parent()->TabOrderList())
        if (auto* radio = dynamic_cast<TRadioButton*>(c); radio && radio->Parent() == Parent())
            group.push_back(radio);
    return group;
}

bool TRadioButton::IsTabStopFrom(const TWinControl* current) const {
    const std::vector<TRadioButton*> group = Group();
    auto any = [&group](auto&& pred) { return std::any_of(group.begin(), group.end(), pred); };
    // Tabbing from inside the group never stops on another member of the same group.
    if (any([current](const TRadioButton* r) { return r == current; })) return false;
    // A group in which no button has TabStop is passed over.
    if (!any([](const TRadioButton* r) { return r->TabStop(); })) return false;
    // The stop is the checked button that can take focus, or failing that the first focusable
    // button with TabStop. Example: with A, B and C and B checked, only B returns true.
    for (const TRadioButton* r : group)
        if (r->Checked() && r->CanFocus()) return r == this;
    for (const TRadioButton* r : group)
        if (r->TabStop() && r->CanFocus()) return r == this;
    return false;
}

void TRadioButton::KeyDown(std::uint16_t& key, TShiftState shift) {
    TButtonControl::KeyDown(key, shift);
    const bool mirrored = RightToLeft();
    int step = 0;
    // Up and left step back, while down and right step forward. Left and right swap under
    // right-to-left.
    if (key == VK_UP || key == (mirrored ? VK_RIGHT : VK_LEFT))
        step = -1;
    else if (key == VK_DOWN || key == (mirrored ? VK_LEFT : VK_RIGHT))
        step = 1;
    // Keys other than arrows, and arrows pressed with Alt or Ctrl, keep key unchanged.
    if (step == 0 || shift.Contains(TShiftFlag::ssAlt) || shift.Contains(TShiftFlag::ssCtrl))
        return;
    // From here on the arrow is consumed, even when no other button can take it.
    key = 0;
    std::vector<TRadioButton*> group = Group();
    // Buttons that cannot take focus are removed, except this one, so that it can still be found
    // in the list.
    std::erase_if(group, [this](const TRadioButton* r) { return r != this && !r->CanFocus(); });
    const auto count = static_cast<std::ptrdiff_t>(group.size());
    const std::ptrdiff_t at = std::find(group.begin(), group.end(), this) - group.begin();
    // The double modulo wraps in both directions. Example: with count 3, at 0 and step -1, ((-1 %
    // 3) + 3) % 3 = 2, the last button.
    TRadioButton* next = group[std::size_t(((at + step) % count + count) % count)];
    // A group of one leaves both the focus and the check as they are.
    if (next == this) return;
    // As on the desktop: the focus arrives first, then the button checks itself.
    next->SetFocus();
    next->SetChecked(true);
}

// ==== Group box ============================================================================

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TCustomControl(owner) {
    // Default size 185 by 105; the box takes its parent's colour.
    SetBounds(Left(), Top(), 185, 105);
    SetParentColor(true);
}

TGroupBox::TGroupBox(TComponent* owner) : TCustomGroupBox(owner) {}

int TCustomGroupBox::CaptionHeight() const {
    // The caption height is the height of "0" in the box's font, after the font has been copied
    // into the canvas.
    TCanvas& canvas = *const_cast<TCustomGroupBox*>(this)->Canvas();
    canvas.Font().Assign(Font());
    return canvas.TextHeight("0");
}

void TCustomGroupBox::AdjustClientRect(TRect& rect) const {
    TCustomControl::AdjustClientRect(rect);
    // Children sit below the caption line and one pixel inside the frame on every side.
    rect.Top += CaptionHeight();
    InflateRect(rect, -1, -1);
}

void TCustomGroupBox::Paint() {
    TCanvas& canvas = *Canvas();
    const int h = CaptionHeight();
    // The frame runs through the middle of the caption's line; with the 3-D look it is
    // etched, a light line under and right of a dark one.
    TRect frame = Rect(0, h / 2 - 1, Width(), Height());
    // Example: with a caption height of 16, the frame's top line is at y 7.
    canvas.Brush().Style = TBrushStyle::bsSolid;
    if (Ctl3D()) {
        canvas.Brush().Color = clBtnHighlight;
        // The light rectangle is set one pixel right and down, and the dark one is drawn over it
        // one pixel short on the right and bottom.
        canvas.FrameRect(Rect(frame.Left + 1, frame.Top + 1, frame.Right, frame.Bottom));
        canvas.Brush().Color = clBtnShadow;
        canvas.FrameRect(Rect(frame.Left, frame.Top, frame.Right - 1, frame.Bottom - 1));
    } else {
        canvas.Brush().Color = clWindowFrame;
        canvas.FrameRect(frame);
    }

    // The caption covers the frame where it lies on it; '&' marks are not shown.
    String text;
    // A "&" is dropped and the character after it is kept, so "&&" gives one "&", and a trailing
    // "&" ends the text.
    for (std::size_t i = 0; i < Caption().size(); ++i) {
        if (Caption()[i] == '&' && ++i == Caption().size()) break;
        text += Caption()[i];
    }
    if (text.empty()) return;
    // The caption box starts CaptionIndent pixels from the left at the top, as wide as the text
    // and one line high. It is filled with Color so that it cuts through the frame line.
    const TRect r = Bounds(CaptionIndent, 0, canvas.TextWidth(text), h);
    canvas.Brush().Color = Color();
    canvas.FillRect(r);
    canvas.Brush().Style = TBrushStyle::bsClear;
    if (ShowsEnabled()) {
        canvas.TextRect(r, r.Left, r.Top, text);
    } else {
        // Embossed as a disabled label: a light copy one pixel down and right under a dark one.
        canvas.Font().SetColor(clBtnHighlight);
        // The highlight copy gets a rectangle one pixel larger, so its shifted text is not clipped
        // on the right or bottom.
        canvas.TextRect(Rect(r.Left, r.Top, r.Right + 1, r.Bottom + 1), r.Left + 1, r.Top + 1,
                        text);
        canvas.Font().SetColor(clBtnShadow);
        canvas.TextRect(r, r.Left, r.Top, text);
    }
    canvas.Brush().Style = TBrushStyle::bsSolid;
}

void TCustomGroupBox::FontChanged() {
    TCustomControl::FontChanged();
    // A new font changes the caption height, so the children are realigned into the new client
    // rectangle.
    Realign();
}

// ==== Combo box ============================================================================

TCustomComboBox::TCustomComboBox(TComponent* owner)
    : TWinControl(owner, [this](TWidgetSet& widgets) { return widgets.CreateComboBoxHost(this); }),
      FItems(std::make_unique<TStrings>()) {
    // Every change to the list is copied to the host through ItemsChanged.
    FItems->OnChange = TNotifyEvent(this, &TCustomComboBox::ItemsChanged);
    // The box turns off the usual mouse click events; HandlePick fires OnClick instead.
    SetClickEvents(false);
    SetOpaque(true);
    SetBounds(Left(), Top(), 145, 21);
    FStyle = TComboBoxStyle::csDropDownList;  // so that SetStyle does the work
    SetStyle(TComboBoxStyle::csDropDown);
    SetTabStop(true);
    Host()->SetFont(*Font());
    Host()->SetBaseColor(Color());
}

TCustomComboBox::~TCustomComboBox() {
    if (Host()) Host()->Detach();
}

TComboBox::TComboBox(TComponent* owner) : TCustomComboBox(owner) {}

int TCustomComboBox::ItemIndex() const {
    // While loading, the index read from the stream is returned until Loaded applies it.
    if (Loading() && FLoadedIndex) return *FLoadedIndex;
    return HostOf<TComboBoxHost>(this)->ItemIndex();
}

void TCustomComboBox::SetItemIndex(int value) {
    // While loading, the index is only held, and its range check waits until Loaded, when the
    // items are present.
    if (Loading()) {
        FLoadedIndex = value;
        return;
    }
    // -1 clears the selection, and anything outside -1..Count-1 is ignored.
    if (value < -1 || value >= FItems->Count()) return;
    HostOf<TComboBoxHost>(this)->SetItemIndex(value);
}

void TCustomComboBox::Loaded() {
    TWinControl::Loaded();
    if (!FLoadedIndex) return;
    int index = *FLoadedIndex;
    // The held index is cleared first, so that afterwards ItemIndex reads the host again.
    FLoadedIndex.reset();
    SetItemIndex(index);
}

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
    if (value == FStyle || !InEnumRange(value, TComboBoxStyle::csOwnerDrawVariable)) return;
    FStyle = value;
    // csDropDown and csSimple have an edit field, and the other three styles only pick from the
    // list.
    HostOf<TComboBoxHost>(this)->SetEditable(value == TComboBoxStyle::csDropDown ||
                                             value == TComboBoxStyle::csSimple);
}

String TCustomComboBox::Text() const {
    auto* host = HostOf<TComboBoxHost>(this);
    // An editable box returns the typed text. Any other box returns the selected item's string, or
    // an empty string when nothing is selected.
    if (host->Editable()) return host->EditText();
    int index = host->ItemIndex();
    return index >= 0 && index < FItems->Count() ? FItems->Strings(index) : String();
}

void TCustomComboBox::SetText(const String& value) {
    auto* host = HostOf<TComboBoxHost>(this);
    if (host->Editable()) {
        host->SetEditText(value);
        return;
    }
    // The first case-insensitive match is selected. With no match, IndexOf gives -1, which clears
    // the selection.
    SetItemIndex(FItems->IndexOf(value));
}

void TCustomComboBox::SetItemHeight(int value) {
    // Heights of zero or less, and repeats, are ignored.
    if (value <= 0 || value == FItemHeight) return;
    FItemHeight = value;
    HostOf<TComboBoxHost>(this)->SetItemHeight(value);
}

int TCustomComboBox::DropDownCount() const {
    return HostOf<TComboBoxHost>(this)->DropDownCount();
}

void TCustomComboBox::SetDropDownCount(int value) {
    // Counts below 1 are ignored.
    if (value > 0) HostOf<TComboBoxHost>(this)->SetDropDownCount(value);
}

void TCustomComboBox::SetCtl3D(bool value) {
    // Unchanged values do not return early, so the host's frame is set again on every call.
    TWinControl::SetCtl3D(value);
    HostOf<TComboBoxHost>(this)->SetFrame(value);
}

bool TCustomComboBox::DroppedDown() const {
    return HostOf<TComboBoxHost>(this)->DroppedDown();
}

void TCustomComboBox::SetDroppedDown(bool value) {
    HostOf<TComboBoxHost>(this)->SetDroppedDown(value);
}

void TCustomComboBox::ItemsChanged(TObject*) {
    // The whole list is sent to the host on each change.
    HostOf<TComboBoxHost>(this)->SetItems(FItems->Items());
}

void TCustomComboBox::HandlePick() {
    GuardMessage(this, [&] {
        // A pick from the list fires OnClick first and then OnChange.
        Click();
        Change();
    });
}

void TCustomComboBox::HandleEdit() {
    // Typing in the edit field fires OnChange only.
    GuardMessage(this, [&] { Change(); });
}

void TCustomComboBox::Change() {
    // No event fires while loading, so streamed Text or ItemIndex raise no OnChange.
    if (!Loading() && OnChange) OnChange(this);
}

void TCustomComboBox::FontChanged() {
    TWinControl::FontChanged();
    Host()->SetFont(*Font());
}

void TCustomComboBox::ColorChanged() {
    TWinControl::ColorChanged();
    Host()->SetBaseColor(Color());
}

}  // namespace vcl
