// SPDX-License-Identifier: MIT
// Index: string list · published classes · edit · check box and radio button · group box ·
// combo box.
#include "wyntra/vcl/controls/StdCtrls.h"

#include "wyntra/vcl/classes/Properties.h"
#include "wyntra/vcl/controls/Application.h"

#include "widgetset/StdHosts.h"
#include "widgetset/WidgetSet.h"

namespace vcl {

namespace {

using MouseSig = void(TObject*, TMouseButton, TShiftState, int, int);
using MouseMoveSig = void(TObject*, TShiftState, int, int);
using KeySig = void(TObject*, std::uint16_t&, TShiftState);

// The kind of host each control was made with.
template <class Host>
Host* HostOf(const TControl* control) {
    return static_cast<Host*>(control->Host());
}

}  // namespace

const TEnumInfo CheckBoxStateInfo{"TCheckBoxState", {"cbUnchecked", "cbChecked", "cbGrayed"}};
const TEnumInfo ComboBoxStyleInfo{
    "TComboBoxStyle",
    {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"}};

// ==== String list ==========================================================================

const TClassInfo& TStrings::StaticClass() {
    static const TClassInfo info = TClassBuilder<TStrings>("TStrings")
                                       .StringList("Strings", &TStrings::Items, &TStrings::SetItems)
                                       .Build();
    return info;
}

void TStrings::Assign(const TPersistent* source) {
    if (auto* strings = dynamic_cast<const TStrings*>(source)) {
        SetItems(strings->FItems);
        return;
    }
    TPersistent::Assign(source);
}

void TStrings::CheckIndex(int index, bool allowEnd) const {
    if (index < 0 || index > Count() || (index == Count() && !allowEnd))
        throw EStringListError("Listenindex überschreitet das Maximum (" + IntToStr(index) + ")");
}

const String& TStrings::Strings(int index) const {
    CheckIndex(index, false);
    return FItems[std::size_t(index)];
}

void TStrings::SetStrings(int index, const String& value) {
    CheckIndex(index, false);
    if (FItems[std::size_t(index)] == value) return;
    FItems[std::size_t(index)] = value;
    Changed();
}

int TStrings::Add(const String& value) {
    FItems.push_back(value);
    Changed();
    return Count() - 1;
}

void TStrings::Insert(int index, const String& value) {
    CheckIndex(index, true);
    FItems.insert(FItems.begin() + index, value);
    Changed();
}

void TStrings::Delete(int index) {
    CheckIndex(index, false);
    FItems.erase(FItems.begin() + index);
    Changed();
}

void TStrings::Clear() {
    if (FItems.empty()) return;
    FItems.clear();
    Changed();
}

int TStrings::IndexOf(const String& value) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(FItems[std::size_t(i)], value)) return i;
    return -1;
}

void TStrings::SetItems(const std::vector<String>& items) {
    if (items == FItems) return;
    FItems = items;
    Changed();
}

void TStrings::EndUpdate() {
    if (FUpdateCount == 0 || --FUpdateCount > 0 || !FChangedInUpdate) return;
    FChangedInUpdate = false;
    Changed();
}

void TStrings::Changed() {
    if (FUpdateCount > 0) {
        FChangedInUpdate = true;
        return;
    }
    if (OnChange) OnChange(this);
}

// ==== Published classes ====================================================================

const TClassInfo& TCustomEdit::StaticClass() {
    static const TClassInfo info = TClassBuilder<TCustomEdit>("TCustomEdit", false).Build();
    return info;
}

const TClassInfo& TEdit::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TEdit>("TEdit")
            .Enum("Align", AlignInfo, &TEdit::Align, &TEdit::SetAlign)
            .Default(TAlign::alNone)
            .Enum("BorderStyle", BorderStyleInfo, &TEdit::BorderStyle, &TEdit::SetBorderStyle)
            .Default(TBorderStyle::bsSingle)
            .Color("Color", &TEdit::Color, &TEdit::SetColor)
            .Default(clWindow)
            .Stored([](const TEdit& e) { return !e.ParentColor(); })
            .Bool("Ctl3D", &TEdit::Ctl3D, &TEdit::SetCtl3D)
            .Default(true)
            .Bool("Enabled", &TEdit::Enabled, &TEdit::SetEnabled)
            .Default(true)
            .Object("Font", &TEdit::Font)
            .Stored([](const TEdit& e) { return !e.ParentFont(); })
            .Int("MaxLength", &TEdit::MaxLength, &TEdit::SetMaxLength)
            .Default(0)
            .Bool("ParentColor", &TEdit::ParentColor, &TEdit::SetParentColor)
            .Default(false)
            .Bool("ParentFont", &TEdit::ParentFont, &TEdit::SetParentFont)
            .Default(true)
            .Bool("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly)
            .Default(false)
            .Bool("ShowHint", &TEdit::ShowHint, &TEdit::SetShowHint)
            .Default(false)
            .Int("TabOrder", &TEdit::TabOrder, &TEdit::SetTabOrder)
            .Default(-1)
            .Bool("TabStop", &TEdit::TabStop, &TEdit::SetTabStop)
            .Default(true)
            .Str("Text", &TEdit::Text, &TEdit::SetText)
            .Bool("Visible", &TEdit::Visible, &TEdit::SetVisible)
            .Default(true)
            .Event("OnChange", &TEdit::OnChange)
            .Event<void(TObject*)>("OnClick", &TEdit::OnClick)
            .Event<void(TObject*)>("OnDblClick", &TEdit::OnDblClick)
            .Event<void(TObject*)>("OnEnter", &TEdit::OnEnter)
            .Event<void(TObject*)>("OnExit", &TEdit::OnExit)
            .Event<KeySig>("OnKeyDown", &TEdit::OnKeyDown)
            .Event<KeySig>("OnKeyUp", &TEdit::OnKeyUp)
            .Event<MouseSig>("OnMouseDown", &TEdit::OnMouseDown)
            .Event<MouseMoveSig>("OnMouseMove", &TEdit::OnMouseMove)
            .Event<MouseSig>("OnMouseUp", &TEdit::OnMouseUp)
            .Build();
    return info;
}

const TClassInfo& TButtonControl::StaticClass() {
    static const TClassInfo info = TClassBuilder<TButtonControl>("TButtonControl", false).Build();
    return info;
}

const TClassInfo& TCustomCheckBox::StaticClass() {
    static const TClassInfo info = TClassBuilder<TCustomCheckBox>("TCustomCheckBox", false).Build();
    return info;
}

// A grayed box streams its State; any other its Checked.
const TClassInfo& TCheckBox::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TCheckBox>("TCheckBox")
            .Bool("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed)
            .Default(false)
            .Str("Caption", &TCheckBox::Caption, &TCheckBox::SetCaption)
            .Bool("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked)
            .Default(false)
            .Stored([](const TCheckBox& c) { return c.State() != TCheckBoxState::cbGrayed; })
            .Color("Color", &TCheckBox::Color, &TCheckBox::SetColor)
            .Stored([](const TCheckBox& c) { return !c.ParentColor(); })
            .Bool("Ctl3D", &TCheckBox::Ctl3D, &TCheckBox::SetCtl3D)
            .Default(true)
            .Bool("Enabled", &TCheckBox::Enabled, &TCheckBox::SetEnabled)
            .Default(true)
            .Object("Font", &TCheckBox::Font)
            .Stored([](const TCheckBox& c) { return !c.ParentFont(); })
            .Bool("ParentColor", &TCheckBox::ParentColor, &TCheckBox::SetParentColor)
            .Default(true)
            .Bool("ParentFont", &TCheckBox::ParentFont, &TCheckBox::SetParentFont)
            .Default(true)
            .Bool("ShowHint", &TCheckBox::ShowHint, &TCheckBox::SetShowHint)
            .Default(false)
            .Enum("State", CheckBoxStateInfo, &TCheckBox::State, &TCheckBox::SetState)
            .Default(TCheckBoxState::cbUnchecked)
            .Stored([](const TCheckBox& c) { return c.State() == TCheckBoxState::cbGrayed; })
            .Int("TabOrder", &TCheckBox::TabOrder, &TCheckBox::SetTabOrder)
            .Default(-1)
            .Bool("TabStop", &TCheckBox::TabStop, &TCheckBox::SetTabStop)
            .Default(true)
            .Bool("Visible", &TCheckBox::Visible, &TCheckBox::SetVisible)
            .Default(true)
            .Event<void(TObject*)>("OnClick", &TCheckBox::OnClick)
            .Event<void(TObject*)>("OnEnter", &TCheckBox::OnEnter)
            .Event<void(TObject*)>("OnExit", &TCheckBox::OnExit)
            .Event<KeySig>("OnKeyDown", &TCheckBox::OnKeyDown)
            .Event<KeySig>("OnKeyUp", &TCheckBox::OnKeyUp)
            .Event<MouseSig>("OnMouseDown", &TCheckBox::OnMouseDown)
            .Event<MouseMoveSig>("OnMouseMove", &TCheckBox::OnMouseMove)
            .Event<MouseSig>("OnMouseUp", &TCheckBox::OnMouseUp)
            .Build();
    return info;
}

const TClassInfo& TRadioButton::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TRadioButton>("TRadioButton")
            .Str("Caption", &TRadioButton::Caption, &TRadioButton::SetCaption)
            .Bool("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked)
            .Default(false)
            .Color("Color", &TRadioButton::Color, &TRadioButton::SetColor)
            .Stored([](const TRadioButton& r) { return !r.ParentColor(); })
            .Bool("Ctl3D", &TRadioButton::Ctl3D, &TRadioButton::SetCtl3D)
            .Default(true)
            .Bool("Enabled", &TRadioButton::Enabled, &TRadioButton::SetEnabled)
            .Default(true)
            .Object("Font", &TRadioButton::Font)
            .Stored([](const TRadioButton& r) { return !r.ParentFont(); })
            .Bool("ParentColor", &TRadioButton::ParentColor, &TRadioButton::SetParentColor)
            .Default(true)
            .Bool("ParentFont", &TRadioButton::ParentFont, &TRadioButton::SetParentFont)
            .Default(true)
            .Bool("ShowHint", &TRadioButton::ShowHint, &TRadioButton::SetShowHint)
            .Default(false)
            .Int("TabOrder", &TRadioButton::TabOrder, &TRadioButton::SetTabOrder)
            .Default(-1)
            .Bool("TabStop", &TRadioButton::TabStop, &TRadioButton::SetTabStop)
            .Default(false)
            .Bool("Visible", &TRadioButton::Visible, &TRadioButton::SetVisible)
            .Default(true)
            .Event<void(TObject*)>("OnClick", &TRadioButton::OnClick)
            .Event<void(TObject*)>("OnEnter", &TRadioButton::OnEnter)
            .Event<void(TObject*)>("OnExit", &TRadioButton::OnExit)
            .Event<KeySig>("OnKeyDown", &TRadioButton::OnKeyDown)
            .Event<KeySig>("OnKeyUp", &TRadioButton::OnKeyUp)
            .Event<MouseSig>("OnMouseDown", &TRadioButton::OnMouseDown)
            .Event<MouseMoveSig>("OnMouseMove", &TRadioButton::OnMouseMove)
            .Event<MouseSig>("OnMouseUp", &TRadioButton::OnMouseUp)
            .Build();
    return info;
}

const TClassInfo& TCustomGroupBox::StaticClass() {
    static const TClassInfo info = TClassBuilder<TCustomGroupBox>("TCustomGroupBox", false).Build();
    return info;
}

const TClassInfo& TGroupBox::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TGroupBox>("TGroupBox")
            .Enum("Align", AlignInfo, &TGroupBox::Align, &TGroupBox::SetAlign)
            .Default(TAlign::alNone)
            .Str("Caption", &TGroupBox::Caption, &TGroupBox::SetCaption)
            .Color("Color", &TGroupBox::Color, &TGroupBox::SetColor)
            .Stored([](const TGroupBox& g) { return !g.ParentColor(); })
            .Bool("Ctl3D", &TGroupBox::Ctl3D, &TGroupBox::SetCtl3D)
            .Default(true)
            .Bool("Enabled", &TGroupBox::Enabled, &TGroupBox::SetEnabled)
            .Default(true)
            .Object("Font", &TGroupBox::Font)
            .Stored([](const TGroupBox& g) { return !g.ParentFont(); })
            .Bool("ParentColor", &TGroupBox::ParentColor, &TGroupBox::SetParentColor)
            .Default(true)
            .Bool("ParentFont", &TGroupBox::ParentFont, &TGroupBox::SetParentFont)
            .Default(true)
            .Bool("ShowHint", &TGroupBox::ShowHint, &TGroupBox::SetShowHint)
            .Default(false)
            .Int("TabOrder", &TGroupBox::TabOrder, &TGroupBox::SetTabOrder)
            .Default(-1)
            .Bool("TabStop", &TGroupBox::TabStop, &TGroupBox::SetTabStop)
            .Default(false)
            .Bool("Visible", &TGroupBox::Visible, &TGroupBox::SetVisible)
            .Default(true)
            .Event<void(TObject*)>("OnClick", &TGroupBox::OnClick)
            .Event<void(TObject*)>("OnDblClick", &TGroupBox::OnDblClick)
            .Event<void(TObject*)>("OnEnter", &TGroupBox::OnEnter)
            .Event<void(TObject*)>("OnExit", &TGroupBox::OnExit)
            .Event<MouseSig>("OnMouseDown", &TGroupBox::OnMouseDown)
            .Event<MouseMoveSig>("OnMouseMove", &TGroupBox::OnMouseMove)
            .Event<MouseSig>("OnMouseUp", &TGroupBox::OnMouseUp)
            .Build();
    return info;
}

const TClassInfo& TCustomComboBox::StaticClass() {
    static const TClassInfo info = TClassBuilder<TCustomComboBox>("TCustomComboBox", false).Build();
    return info;
}

// Style comes first so that what follows is read into the right kind of box.
const TClassInfo& TComboBox::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TComboBox>("TComboBox")
            .Enum("Style", ComboBoxStyleInfo, &TComboBox::Style, &TComboBox::SetStyle)
            .Default(TComboBoxStyle::csDropDown)
            .Enum("Align", AlignInfo, &TComboBox::Align, &TComboBox::SetAlign)
            .Default(TAlign::alNone)
            .Color("Color", &TComboBox::Color, &TComboBox::SetColor)
            .Default(clWindow)
            .Stored([](const TComboBox& c) { return !c.ParentColor(); })
            .Bool("Ctl3D", &TComboBox::Ctl3D, &TComboBox::SetCtl3D)
            .Default(true)
            .Int("DropDownCount", &TComboBox::DropDownCount, &TComboBox::SetDropDownCount)
            .Default(8)
            .Bool("Enabled", &TComboBox::Enabled, &TComboBox::SetEnabled)
            .Default(true)
            .Object("Font", &TComboBox::Font)
            .Stored([](const TComboBox& c) { return !c.ParentFont(); })
            .Int("ItemHeight", &TComboBox::ItemHeight, &TComboBox::SetItemHeight)
            .Default(16)
            .Object("Items", &TComboBox::Items)
            .Int("ItemIndex", &TComboBox::ItemIndex, &TComboBox::SetItemIndex)
            .Default(-1)
            .Bool("ParentColor", &TComboBox::ParentColor, &TComboBox::SetParentColor)
            .Default(false)
            .Bool("ParentFont", &TComboBox::ParentFont, &TComboBox::SetParentFont)
            .Default(true)
            .Bool("ShowHint", &TComboBox::ShowHint, &TComboBox::SetShowHint)
            .Default(false)
            .Int("TabOrder", &TComboBox::TabOrder, &TComboBox::SetTabOrder)
            .Default(-1)
            .Bool("TabStop", &TComboBox::TabStop, &TComboBox::SetTabStop)
            .Default(true)
            .Str("Text", &TComboBox::Text, &TComboBox::SetText)
            .Stored([](const TComboBox& c) { return c.Style() != TComboBoxStyle::csDropDownList; })
            .Bool("Visible", &TComboBox::Visible, &TComboBox::SetVisible)
            .Default(true)
            .Event("OnChange", &TComboBox::OnChange)
            .Event<void(TObject*)>("OnClick", &TComboBox::OnClick)
            .Event<void(TObject*)>("OnEnter", &TComboBox::OnEnter)
            .Event<void(TObject*)>("OnExit", &TComboBox::OnExit)
            .Event<KeySig>("OnKeyDown", &TComboBox::OnKeyDown)
            .Event<KeySig>("OnKeyUp", &TComboBox::OnKeyUp)
            .Build();
    return info;
}

void RegisterStdControls() {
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
    Host()->SetFont(*Font());
    Host()->SetBaseColor(Color());
}

TCustomEdit::~TCustomEdit() {
    if (Host()) Host()->Detach();
}

TEdit::TEdit(TComponent* owner) : TCustomEdit(owner) {}

String TCustomEdit::Text() const {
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
    if (value == FBorderStyle || !InEnumRange(value, TBorderStyle::bsSingle)) return;
    FBorderStyle = value;
    HostOf<TEditHost>(this)->SetFrame(value == TBorderStyle::bsSingle);
}

void TCustomEdit::SelectAll() {
    HostOf<TEditHost>(this)->SelectAll();
}

void TCustomEdit::HandleChange() {
    GuardMessage(this, [&] { Change(); });
}

void TCustomEdit::Change() {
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
    SetParentColor(true);
}

TButtonControl::~TButtonControl() {
    if (Host()) Host()->Detach();
}

void TButtonControl::HandleToggle() {
    GuardMessage(this, [&] { Toggle(); });
}

void TButtonControl::FontChanged() {
    TWinControl::FontChanged();
    Host()->SetFont(*Font());
}

void TButtonControl::TextChanged() {
    TWinControl::TextChanged();
    Host()->SetCaption(Caption());
}

void TButtonControl::StateClick() {
    if (!Loading()) Click();
}

TCustomCheckBox::TCustomCheckBox(TComponent* owner)
    : TButtonControl(owner,
                     [this](TWidgetSet& widgets) { return widgets.CreateCheckBoxHost(this); }) {
    SetBounds(Left(), Top(), 97, 17);
    SetTabStop(true);
    Host()->SetFont(*Font());
}

TCheckBox::TCheckBox(TComponent* owner) : TCustomCheckBox(owner) {}

void TCustomCheckBox::SetState(TCheckBoxState value) {
    if (value == FState || !InEnumRange(value, TCheckBoxState::cbGrayed)) return;
    FState = value;
    HostOf<TButtonControlHost>(this)->SetCheckState(value);
    StateClick();
}

void TCustomCheckBox::SetChecked(bool value) {
    SetState(value ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
}

void TCustomCheckBox::Toggle() {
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
    SetTabStop(false);
    Host()->SetFont(*Font());
}

void TRadioButton::SetChecked(bool value) {
    if (value == FChecked) return;
    FChecked = value;
    auto show = [](TRadioButton* r) {
        HostOf<TButtonControlHost>(r)->SetCheckState(r->FChecked ? TCheckBoxState::cbChecked
                                                                 : TCheckBoxState::cbUnchecked);
    };
    show(this);
    if (!value) return;
    if (Parent())
        for (int i = 0; i < Parent()->ControlCount(); ++i) {
            auto* sibling = dynamic_cast<TRadioButton*>(Parent()->Controls(i));
            if (!sibling || sibling == this || !sibling->FChecked) continue;
            sibling->FChecked = false;
            show(sibling);
        }
    StateClick();
}

// ==== Group box ============================================================================

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TCustomControl(owner) {
    SetBounds(Left(), Top(), 185, 105);
    SetParentColor(true);
}

TGroupBox::TGroupBox(TComponent* owner) : TCustomGroupBox(owner) {}

int TCustomGroupBox::CaptionHeight() const {
    TCanvas& canvas = *const_cast<TCustomGroupBox*>(this)->Canvas();
    canvas.Font().Assign(Font());
    return canvas.TextHeight("0");
}

void TCustomGroupBox::AdjustClientRect(TRect& rect) const {
    TCustomControl::AdjustClientRect(rect);
    rect.Top += CaptionHeight();
    InflateRect(rect, -1, -1);
}

void TCustomGroupBox::Paint() {
    TCanvas& canvas = *Canvas();
    const int h = CaptionHeight();
    // The frame runs through the middle of the caption's line; with the 3-D look it is
    // etched, a light line under and right of a dark one.
    TRect frame = Rect(0, h / 2 - 1, Width(), Height());
    canvas.Brush().Style = TBrushStyle::bsSolid;
    if (Ctl3D()) {
        canvas.Brush().Color = clBtnHighlight;
        canvas.FrameRect(Rect(frame.Left + 1, frame.Top + 1, frame.Right, frame.Bottom));
        canvas.Brush().Color = clBtnShadow;
        canvas.FrameRect(Rect(frame.Left, frame.Top, frame.Right - 1, frame.Bottom - 1));
    } else {
        canvas.Brush().Color = clWindowFrame;
        canvas.FrameRect(frame);
    }

    // The caption covers the frame where it lies on it; '&' marks are not shown.
    String text;
    for (std::size_t i = 0; i < Caption().size(); ++i) {
        if (Caption()[i] == '&' && ++i == Caption().size()) break;
        text += Caption()[i];
    }
    if (text.empty()) return;
    const TRect r = Bounds(CaptionIndent, 0, canvas.TextWidth(text), h);
    canvas.Brush().Color = Color();
    canvas.FillRect(r);
    canvas.Brush().Style = TBrushStyle::bsClear;
    if (ShowsEnabled()) {
        canvas.TextRect(r, r.Left, r.Top, text);
    } else {
        // Embossed as a disabled label: a light copy one pixel down and right under a dark one.
        canvas.Font().SetColor(clBtnHighlight);
        canvas.TextRect(Rect(r.Left, r.Top, r.Right + 1, r.Bottom + 1), r.Left + 1, r.Top + 1,
                        text);
        canvas.Font().SetColor(clBtnShadow);
        canvas.TextRect(r, r.Left, r.Top, text);
    }
    canvas.Brush().Style = TBrushStyle::bsSolid;
}

void TCustomGroupBox::FontChanged() {
    TCustomControl::FontChanged();
    Realign();
}

// ==== Combo box ============================================================================

TCustomComboBox::TCustomComboBox(TComponent* owner)
    : TWinControl(owner, [this](TWidgetSet& widgets) { return widgets.CreateComboBoxHost(this); }),
      FItems(std::make_unique<TStrings>()) {
    FItems->OnChange = TNotifyEvent(this, &TCustomComboBox::ItemsChanged);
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
    if (Loading() && FLoadedIndex) return *FLoadedIndex;
    return HostOf<TComboBoxHost>(this)->ItemIndex();
}

void TCustomComboBox::SetItemIndex(int value) {
    if (Loading()) {
        FLoadedIndex = value;
        return;
    }
    if (value < -1 || value >= FItems->Count()) return;
    HostOf<TComboBoxHost>(this)->SetItemIndex(value);
}

void TCustomComboBox::Loaded() {
    TWinControl::Loaded();
    if (!FLoadedIndex) return;
    int index = *FLoadedIndex;
    FLoadedIndex.reset();
    SetItemIndex(index);
}

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
    if (value == FStyle || !InEnumRange(value, TComboBoxStyle::csOwnerDrawVariable)) return;
    FStyle = value;
    HostOf<TComboBoxHost>(this)->SetEditable(value == TComboBoxStyle::csDropDown ||
                                             value == TComboBoxStyle::csSimple);
}

String TCustomComboBox::Text() const {
    auto* host = HostOf<TComboBoxHost>(this);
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
    SetItemIndex(FItems->IndexOf(value));
}

void TCustomComboBox::SetItemHeight(int value) {
    if (value <= 0 || value == FItemHeight) return;
    FItemHeight = value;
    HostOf<TComboBoxHost>(this)->SetItemHeight(value);
}

int TCustomComboBox::DropDownCount() const {
    return HostOf<TComboBoxHost>(this)->DropDownCount();
}

void TCustomComboBox::SetDropDownCount(int value) {
    if (value > 0) HostOf<TComboBoxHost>(this)->SetDropDownCount(value);
}

void TCustomComboBox::SetCtl3D(bool value) {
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
    HostOf<TComboBoxHost>(this)->SetItems(FItems->Items());
}

void TCustomComboBox::HandlePick() {
    GuardMessage(this, [&] {
        Click();
        Change();
    });
}

void TCustomComboBox::HandleEdit() {
    GuardMessage(this, [&] { Change(); });
}

void TCustomComboBox::Change() {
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
