// SPDX-License-Identifier: MIT
// Standard controls on the backend's own widgets: edit, check box, radio button, group box
// and combo box, with a small string list for the combo box's items.
#pragma once

#include <optional>
#include <vector>

#include "wyntra/vcl/controls/WinControl.h"

namespace vcl {

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
enum class TComboBoxStyle {
    csDropDown,
    csSimple,
    csDropDownList,
    csOwnerDrawFixed,
    csOwnerDrawVariable
};

extern const TEnumInfo CheckBoxStateInfo;
extern const TEnumInfo ComboBoxStyleInfo;

class EStringListError : public Exception {
public:
    using Exception::Exception;
};

// An ordered list of texts that tells its owner of every change. Streams as "Strings".
class TStrings : public TPersistent {
    VCL_CLASS(TStrings, TPersistent)

    TStrings() = default;
    void Assign(const TPersistent* source) override;

    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises EStringListError for an index outside 0..Count-1.
    const String& Strings(int index) const;
    const String& operator[](int index) const { return Strings(index); }
    void SetStrings(int index, const String& value);
    int Add(const String& value);
    void Insert(int index, const String& value);
    void Delete(int index);
    void Clear();
    // The index of the first item equal to value ignoring ASCII case, or -1.
    int IndexOf(const String& value) const;
    const std::vector<String>& Items() const { return FItems; }
    void SetItems(const std::vector<String>& items);
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

    TNotifyEvent OnChange;

private:
    void CheckIndex(int index, bool allowEnd) const;
    void Changed();

    std::vector<String> FItems;
    int FUpdateCount = 0;
    bool FChangedInUpdate = false;
};

// ---- Edit ---------------------------------------------------------------------------------

class TCustomEdit : public TWinControl {
    VCL_CLASS(TCustomEdit, TWinControl)

    // 121 x 21 pixels, colour clWindow, a tab stop.
    explicit TCustomEdit(TComponent* owner);
    ~TCustomEdit() override;

    String Text() const;
    // OnChange follows when the text differs, as it does for the user's typing.
    void SetText(const String& value);
    bool ReadOnly() const;
    void SetReadOnly(bool value);
    // 0: no limit.
    int MaxLength() const;
    void SetMaxLength(int value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    void SelectAll();

    TNotifyEvent OnChange;

    // The backend's entry point: the text has changed, by the user or the program.
    void HandleChange();

protected:
    // Fires OnChange; not while the edit is being read from a form.
    virtual void Change();
    void FontChanged() override;
    void ColorChanged() override;

private:
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
};

class TEdit : public TCustomEdit {
    VCL_CLASS(TEdit, TCustomEdit)

    explicit TEdit(TComponent* owner);
};

// ---- Check box and radio button -----------------------------------------------------------

// The base of buttons with a checked state. Caption marks its accelerator with '&'.
class TButtonControl : public TWinControl {
    VCL_CLASS(TButtonControl, TWinControl)

    ~TButtonControl() override;

    virtual bool Checked() const = 0;
    virtual void SetChecked(bool value) = 0;

    // The backend's entry point: the user clicked the button.
    void HandleToggle();

protected:
    // Each kind of button brings its host (see TControl).
    TButtonControl(TComponent* owner, const THostMaker& makeHost);

    // The state the user's click leads to.
    virtual void Toggle() = 0;
    void FontChanged() override;
    void TextChanged() override;
    // Click of a state change: not while the control is being read from a form.
    void StateClick();
};

class TCustomCheckBox : public TButtonControl {
    VCL_CLASS(TCustomCheckBox, TButtonControl)

    // 97 x 17 pixels, unchecked, a tab stop.
    explicit TCustomCheckBox(TComponent* owner);

    TCheckBoxState State() const { return FState; }
    // Every change of the state fires OnClick, by the user or by the program.
    void SetState(TCheckBoxState value);
    bool Checked() const override { return FState == TCheckBoxState::cbChecked; }
    void SetChecked(bool value) override;
    // Whether the user's clicks also pass through cbGrayed.
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool value) { FAllowGrayed = value; }

protected:
    // The user toggles: unchecked, checked, grayed if allowed, unchecked again.
    void Toggle() override;

private:
    TCheckBoxState FState = TCheckBoxState::cbUnchecked;
    bool FAllowGrayed = false;
};

class TCheckBox : public TCustomCheckBox {
    VCL_CLASS(TCheckBox, TCustomCheckBox)

    explicit TCheckBox(TComponent* owner);
};

// Radio buttons with the same parent form a group: one checked at most.
class TRadioButton : public TButtonControl {
    VCL_CLASS(TRadioButton, TButtonControl)

    // 113 x 17 pixels, unchecked, no tab stop.
    explicit TRadioButton(TComponent* owner);

    bool Checked() const override { return FChecked; }
    // Checking unchecks the siblings silently and then fires this button's OnClick, for the
    // user's click and the program's call alike. Unchecking fires nothing.
    void SetChecked(bool value) override;

protected:
    // The user's click checks the button.
    void Toggle() override { SetChecked(true); }

private:
    bool FChecked = false;
};

// ---- Group box ----------------------------------------------------------------------------

// A captioned frame around child controls; their places count from its top-left corner.
class TCustomGroupBox : public TCustomControl {
    VCL_CLASS(TCustomGroupBox, TCustomControl)

    // 185 x 105 pixels.
    explicit TCustomGroupBox(TComponent* owner);

    // Where the caption starts, in pixels from the left edge.
    static constexpr int CaptionIndent = 8;

    // A grouping named by its caption.
    TAccessibleRole GetAccessibleRole() const override { return TAccessibleRole::arGrouping; }

protected:
    String DefaultAccessibleName() const override;
    // Aligned children keep clear of the frame and the caption.
    void AdjustClientRect(TRect& rect) const override;
    // The frame, its top line through the middle of the caption, and the caption on it.
    void Paint() override;
    void FontChanged() override;

private:
    int CaptionHeight() const;
};

class TGroupBox : public TCustomGroupBox {
    VCL_CLASS(TGroupBox, TCustomGroupBox)

    explicit TGroupBox(TComponent* owner);
};

// ---- Combo box ----------------------------------------------------------------------------

class TCustomComboBox : public TWinControl {
    VCL_CLASS(TCustomComboBox, TWinControl)

    // 145 x 21 pixels, csDropDown, no item chosen, a tab stop.
    explicit TCustomComboBox(TComponent* owner);
    ~TCustomComboBox() override;

    TStrings* Items() const { return FItems.get(); }
    void SetItems(const TStrings* value) { FItems->Assign(value); }
    // -1: no item. Setting it fires nothing; values outside -1..Count-1 are ignored. While
    // a form is read it waits for the items and takes effect when loading ends.
    int ItemIndex() const;
    void SetItemIndex(int value);
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle value);
    // The edited text, or the chosen item's text in csDropDownList style (setting it there
    // chooses the first item of that text, or none).
    String Text() const;
    void SetText(const String& value);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int value);
    int DropDownCount() const;
    void SetDropDownCount(int value);
    // Without the 3-D look the box is drawn flat.
    void SetCtl3D(bool value);
    bool DroppedDown() const;
    void SetDroppedDown(bool value);

    void Loaded() override;

    // OnClick and then OnChange when the user picks an item; OnChange also for each edit of
    // the text by the user in the editable styles. The program's changes fire nothing.
    TNotifyEvent OnChange;

    // The backend's entry points: the user picked an item, or edited the text.
    void HandlePick();
    void HandleEdit();

protected:
    virtual void Change();
    void FontChanged() override;
    void ColorChanged() override;

private:
    void ItemsChanged(TObject*);

    std::unique_ptr<TStrings> FItems;
    TComboBoxStyle FStyle = TComboBoxStyle::csDropDown;
    int FItemHeight = 16;
    std::optional<int> FLoadedIndex;
};

class TComboBox : public TCustomComboBox {
    VCL_CLASS(TComboBox, TCustomComboBox)

    explicit TComboBox(TComponent* owner);
};

// Makes TEdit, TCheckBox, TRadioButton, TGroupBox and TComboBox known to the form reader.
void RegisterStdControls();

}  // namespace vcl
