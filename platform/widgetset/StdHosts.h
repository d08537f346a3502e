// SPDX-License-Identifier: MIT
// The toolkit widgets behind the standard controls, one interface per kind. Each host shows
// the toolkit's own widget; the control keeps the platform's rules (what fires when, which
// state comes next) and hears of the user's actions through its Handle... entry points.
#pragma once

#include <vector>

#include "wyntra/vcl/controls/StdCtrls.h"
#include "wyntra/vcl/graphics/Bitmap.h"

#include "widgetset/ControlHost.h"

namespace vcl {

class TPageControl;
class TSpeedButton;

// A one-line text editor. Every change of the text, by the user or by SetText, reaches the
// edit's HandleChange.
class TEditHost : public TControlHost {
public:
    virtual String Text() const = 0;
    virtual void SetText(const String& text) = 0;
    virtual bool ReadOnly() const = 0;
    virtual void SetReadOnly(bool value) = 0;
    // 0: no limit.
    virtual int MaxLength() const = 0;
    virtual void SetMaxLength(int value) = 0;
    virtual void SetFrame(bool value) = 0;
    virtual void SelectAll() = 0;
    // The text cursor's place, as a byte offset into Text() (UTF-8).
    virtual int SelStart() const = 0;
    virtual void SetSelStart(int value) = 0;
};

// A check box or radio button. The user's click reaches the control's HandleToggle; the
// shown state changes only through SetCheckState.
class TButtonControlHost : public TControlHost {
public:
    virtual void SetCheckState(TCheckBoxState state) = 0;
};

// A combo box. The user's choice of an item reaches HandlePick, the user's typing in the
// editable styles HandleEdit; the program's changes reach neither.
class TComboBoxHost : public TControlHost {
public:
    // Keeps the chosen index while it is still valid, and the edited text.
    virtual void SetItems(const std::vector<String>& items) = 0;
    virtual int ItemIndex() const = 0;
    virtual void SetItemIndex(int index) = 0;
    virtual bool Editable() const = 0;
    virtual void SetEditable(bool value) = 0;
    virtual String EditText() const = 0;
    virtual void SetEditText(const String& text) = 0;
    // The height of each item of the drop-down list, in pixels.
    virtual void SetItemHeight(int value) = 0;
    virtual int DropDownCount() const = 0;
    virtual void SetDropDownCount(int value) = 0;
    virtual void SetFrame(bool value) = 0;
    virtual bool DroppedDown() const = 0;
    virtual void SetDroppedDown(bool value) = 0;
};

// The tabs and the framed display area of a page control; the pages are child controls.
// The user's choice of a tab reaches HandleTabSelected.
class TPageControlHost : public TControlHost {
public:
    virtual void InsertTab(int index, const String& caption) = 0;
    virtual void RemoveTab(int index) = 0;
    virtual void MoveTab(int from, int to) = 0;
    virtual void SetTabCaption(int index, const String& caption) = 0;
    virtual void SetCurrentTab(int index) = 0;
    // The height of the row of tabs in the host's font.
    virtual int TabBarHeight() const = 0;
};

// A flat tool button with a glyph. A click by the user reaches the button's Click.
class TSpeedButtonHost : public TControlHost {
public:
    // numGlyphs images side by side: the first for the normal look, the second for the
    // disabled one.
    virtual void SetGlyph(const TBitmap& glyph, int numGlyphs) = 0;
    virtual void SetFlat(bool value) = 0;
};

}  // namespace vcl
