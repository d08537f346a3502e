// SPDX-License-Identifier: MIT
// What controls are to assistive technology (screen readers, magnifiers, voice control):
// roles, states, actions, the cells of a grid and the changes a control tells of. The
// controls declare them; the backend hands them to the toolkit's accessibility framework.
#pragma once

#include <cstdint>

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/classes/Set.h"
#include "wyntra/vcl/rtl/SysUtils.h"

namespace vcl {

// What a control or a cell of a grid is.
enum class TAccessibleRole : std::uint8_t {
    arClient,        // an area that holds other controls or shows something of its own
    arWindow,        // a form
    arGrouping,      // related controls under a common name
    arPane,          // one of several pages
    arStaticText,    // a text that labels or tells, such as a label
    arPushButton,    // something that does one thing when pressed
    arTable,         // rows and columns of cells
    arCell,          // a cell of a table
    arColumnHeader,  // a cell that heads its column
    arRowHeader,     // a cell that heads its row
    arComboBox       // a field with a list or a pop-up to choose from
};

// States a control or cell reports to assistive technology besides its window's own.
enum class TAccessibleState : std::uint8_t {
    asUnavailable,  // shown but not usable at present
    asSelectable,  // the user can select it
    asSelected,    // it is selected
    asFocusable,   // it can take the keyboard focus
    asFocused,     // it has the keyboard focus
    asExpanded,    // its pop-up is open
    asCollapsed,   // it has a pop-up, which is closed
    asInvalid      // what it holds is not a valid entry
};
// A set of accessible states.
using TAccessibleStates = TSet<TAccessibleState, std::uint8_t>;

// What assistive technology may ask a control to do.
enum class TAccessibleAction : std::uint8_t {
    aaPress  // does what a click does
};
// A set of accessible actions.
using TAccessibleActions = TSet<TAccessibleAction, std::uint8_t>;

// A change that assistive technology hears of. The cell events name one cell of a grid.
enum class TAccessibleEvent : std::uint8_t {
    aeNameChanged,         // the accessible name changed
    aeDescriptionChanged,  // the accessible description changed
    aeFocus,               // the cell took the keyboard focus
    aeSelectionAdd,        // the cell became selected
    aeSelectionRemove,     // the cell is no longer selected
    aeCellsChanged,        // any cell of the grid may stand for something else now
    aeStateChanged,        // one of GetAccessibleStates changed
    aeValueChanged         // GetAccessibleValue changed
};

// One cell of a grid as assistive technology sees it.
struct TAccessibleCell {
    TAccessibleRole Role = TAccessibleRole::arCell;  // what kind of cell it is
    String Name;                                     // what the cell is, as read out first
    String Description;                              // what else there is to know of it
    TAccessibleStates States;                        // selectable, selected, focused
};

// A caption as it reads aloud: the accelerator marks taken out, "&&" read as one '&'.
VCL_EXPORT String StripAccelChars(const String& caption);

}  // namespace vcl
