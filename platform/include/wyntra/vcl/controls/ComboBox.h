// SPDX-License-Identifier: MIT
// The combo box, on the backend's own widget.
#pragma once

#include <memory>
#include <optional>

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/controls/Strings.h"
#include "wyntra/vcl/controls/WinControl.h"

namespace vcl {

enum class TComboBoxStyle {
    csDropDown,
    csSimple,
    csDropDownList,
    csOwnerDrawFixed,
    csOwnerDrawVariable
};

extern VCL_EXPORT const TEnumInfo ComboBoxStyleInfo;

class VCL_EXPORT TCustomComboBox : public TWinControl {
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

class VCL_EXPORT TComboBox : public TCustomComboBox {
    VCL_CLASS(TComboBox, TCustomComboBox)

    explicit TComboBox(TComponent* owner);
};

}  // namespace vcl
