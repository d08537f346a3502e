// SPDX-License-Identifier: MIT
// What the platform's controls are to assistive technology.
//
// Index: captions · TControl · labels · group box, tab sheet, speed button · grid base.
#include "wyntra/vcl/controls/Accessibility.h"

#include <utility>

#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Buttons.h"
#include "wyntra/vcl/controls/ComCtrls.h"
#include "wyntra/vcl/controls/CustomGrid.h"
#include "wyntra/vcl/controls/Label.h"
#include "wyntra/vcl/controls/StdCtrls.h"

#include "widgetset/ControlHost.h"

namespace vcl {

// ==== Captions ===============================================================================

String StripAccelChars(const String& caption) {
    // An '&' is dropped and the character after it is kept as text, so "&Save && Exit&" becomes
    // "Save & Exit".
    String text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // A trailing '&' has nothing to escape and is dropped.
            if (i + 1 >= caption.size()) break;
            ++i;
        }
        text += caption[i];
    }
    return text;
}

// ==== TControl ===============================================================================

namespace {

// The first control under root (root included) that labels target.
TControl* FindLabelOf(const TControl* target, TControl* root) {
    // A control never counts as its own label, and root is checked before its children, so the
    // first label found in depth-first order wins.
    if (root != target && root->GetAccessibleLabelFor() == target) return root;
    // Only windowed controls have children to descend into.
    if (auto* container = AsWinControl(root))
        for (int i = 0; i < container->ControlCount(); ++i)
            if (TControl* label = FindLabelOf(target, container->Controls(i))) return label;
    return nullptr;
}

}  // namespace

// The explicit name comes first, then the control's own default such as its caption, then the name
// of whatever labels it, which may itself come from that label's caption.
String TControl::GetAccessibleName() const {
    if (!FAccessibleName.empty()) return FAccessibleName;
    if (String own = DefaultAccessibleName(); !own.empty()) return own;
    if (const TControl* label = AccessibleLabel()) return label->GetAccessibleName();
    return {};
}

void TControl::SetAccessibleName(const String& value) {
    // An unchanged value sends no notification.
    if (value == FAccessibleName) return;
    FAccessibleName = value;
    AccessibleTextChanged();
}

// An explicit description replaces the class's default entirely, even when the default is not
// empty.
String TControl::GetAccessibleDescription() const {
    return FAccessibleDescription.empty() ? DefaultAccessibleDescription() : FAccessibleDescription;
}

void TControl::SetAccessibleDescription(const String& value) {
    if (value == FAccessibleDescription) return;
    FAccessibleDescription = value;
    NotifyAccessible(TAccessibleEvent::aeDescriptionChanged);
}

// The whole form tree is searched on every call, so the first control whose GetAccessibleLabelFor
// names this one is the label.
TControl* TControl::AccessibleLabel() const {
    // Labels name controls of their own form, wherever on it they sit.
    TControl* root = const_cast<TControl*>(this);
    while (root->Parent()) root = root->Parent();
    return FindLabelOf(this, root);
}

void TControl::NotifyAccessible(TAccessibleEvent event, int col, int row) {
    // Events are dropped when no host exists and while the control is being destroyed.
    if (FHost && !FDestroyingControl) FHost->NotifyAccessible(event, col, row);
}

void TControl::HandleAccessibleAction(TAccessibleAction action) {
    GuardMessage(this, [&] {
        // Disabled controls and actions not listed by GetAccessibleActions are ignored.
        if (FEnabled && GetAccessibleActions().Contains(action)) DoAccessibleAction(action);
    });
}

void TControl::DoAccessibleAction(TAccessibleAction action) {
    // Only press is handled here, by running the normal click path.
    if (action == TAccessibleAction::aaPress) Click();
}

// ==== Labels =================================================================================

TCustomLabel::~TCustomLabel() {
    // The labelled control is named by someone else, or no one, from now on.
    if (TWinControl* target = std::exchange(FFocusControl, nullptr)) {
        // The label stops tracking the target, then the target re-announces its text, which may
        // have come from this label's caption.
        target->RemoveFreeNotification(this);
        target->AccessibleTextChanged();
    }
}

String TCustomLabel::DefaultAccessibleName() const {
    // With ShowAccelChar off an '&' is ordinary text, so the caption is used as it stands.
    return FShowAccelChar ? StripAccelChars(Caption()) : Caption();
}

// ==== Group box, tab sheet, speed button =====================================================

String TCustomGroupBox::DefaultAccessibleName() const {
    return StripAccelChars(Caption());
}

String TTabSheet::DefaultAccessibleName() const {
    return StripAccelChars(Caption());
}

String TSpeedButton::DefaultAccessibleName() const {
    // A glyph-only button with an empty caption is named by its hint instead.
    return Caption().empty() ? Hint() : StripAccelChars(Caption());
}

// ==== Grid base ==============================================================================

TAccessibleCell TCustomGrid::GetAccessibleCell(int col, int row) const {
    TAccessibleCell cell;
    // Fixed rows are tested first, so the corner cell, in both a fixed row and a fixed column, is
    // a column header; header cells carry no states.
    if (row < FFixedRows) {
        cell.Role = TAccessibleRole::arColumnHeader;
        return cell;
    }
    if (col < FFixedCols) {
        cell.Role = TAccessibleRole::arRowHeader;
        return cell;
    }
    cell.States = {TAccessibleState::asSelectable, TAccessibleState::asFocusable};
    const TGridRect s = Selection();
    // The selection bounds are inclusive on all four sides.
    if (col >= s.Left && col <= s.Right && row >= s.Top && row <= s.Bottom)
        cell.States.Include(TAccessibleState::asSelected);
    // The current cell is reported as focused only while the grid itself has focus.
    if (col == FCurrent.X && row == FCurrent.Y && Focused())
        cell.States.Include(TAccessibleState::asFocused);
    return cell;
}

void TCustomGrid::AnnounceCurrentCell(bool cellsChanged) {
    // A cells-changed event stands in for removing the old cell; otherwise, with (2,3) announced
    // and (4,3) current, this sends remove (2,3), then add (4,3), then focus if focused.
    if (cellsChanged)
        NotifyAccessible(TAccessibleEvent::aeCellsChanged);
    else if (FAnnouncedCell.X >= 0 && FAnnouncedCell != FCurrent)
        NotifyAccessible(TAccessibleEvent::aeSelectionRemove, FAnnouncedCell.X, FAnnouncedCell.Y);
    // The cell is recorded before the add is sent, so the next call removes it.
    FAnnouncedCell = FCurrent;
    NotifyAccessible(TAccessibleEvent::aeSelectionAdd, FCurrent.X, FCurrent.Y);
    if (Focused()) NotifyAccessible(TAccessibleEvent::aeFocus, FCurrent.X, FCurrent.Y);
}

}  // namespace vcl
