// SPDX-License-Identifier: MIT
// The combo box, on the backend's own widget.
#pragma once

#include <memory>
#include <optional>

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/controls/Strings.h"
#include "wyntra/vcl/controls/WinControl.h"

namespace vcl {

// How a combo box offers its items.
enum class TComboBoxStyle {
    csDropDown,      // an editable text with a drop-down list
    csSimple,        // an editable text with the list always shown
    csDropDownList,  // a drop-down list without editing
    csOwnerDrawFixed,
    csOwnerDrawVariable
};

// The names of TComboBoxStyle's values, as form files write them.
extern VCL_EXPORT const TEnumInfo ComboBoxStyleInfo;

// A text field with a list of items to pick from.
class VCL_EXPORT TCustomComboBox : public TWinControl {
    VCL_CLASS(TCustomComboBox, TWinControl)

    // 145 x 21 pixels, csDropDown, no item chosen, a tab stop.
    explicit TCustomComboBox(TComponent* owner);
    ~TCustomComboBox() override;

    // The items to pick from, owned by the box; SetItems copies another list.
    TStrings* Items() const { return FItems.get(); }
    void SetItems(const TStrings* value) { FItems->Assign(value); }
    // -1: no item. Setting it fires nothing; values outside -1..Count-1 are ignored. While
    // a form is read it waits for the items and takes effect when loading ends.
    int ItemIndex() const;
    void SetItemIndex(int value);
    // How the items are offered (TComboBoxStyle).
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle value);
    // The edited text, or the chosen item's text in csDropDownList style (setting it there
    // chooses the first item of that text, or none).
    String Text() const;
    void SetText(const String& value);
    // The height of an item in the list, in pixels; values below 1 are ignored.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int value);
    // How many items the list shows before it scrolls.
    int DropDownCount() const;
    void SetDropDownCount(int value);
    // Without the 3-D look the box is drawn flat.
    void SetCtl3D(bool value);
    // Whether the list is open.
    bool DroppedDown() const;
    void SetDroppedDown(bool value);

    void Loaded() override;

    // OnClick and then OnChange when the user picks an item; OnChange also for each edit of
    // the text by the user in the editable styles. The program's changes fire nothing.
    TNotifyEvent OnChange;

    // The backend's entry points: the user picked an item, or edited the text.
    void HandlePick();
    // The user edited the text.
    void HandleEdit();

protected:
    // Fires OnChange.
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

// The combo box with its properties published.
class VCL_EXPORT TComboBox : public TCustomComboBox {
    VCL_CLASS(TComboBox, TCustomComboBox)

    // As TCustomComboBox.
    explicit TComboBox(TComponent* owner);
};

}  // namespace vcl
