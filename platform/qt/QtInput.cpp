// SPDX-License-Identifier: MIT
#include "qt/QtInput.h"

namespace vcl::qt {

// Each Qt modifier and each held button adds its own flag, so Shift with the left and right
// buttons held gives ssShift, ssLeft and ssRight; modifiers other than Shift, Control and Alt add
// nothing.
TShiftState ShiftFrom(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    TShiftState s;
    if (modifiers & Qt::ShiftModifier) s.Include(TShiftFlag::ssShift);
    if (modifiers & Qt::ControlModifier) s.Include(TShiftFlag::ssCtrl);
    if (modifiers & Qt::AltModifier) s.Include(TShiftFlag::ssAlt);
    if (buttons & Qt::LeftButton) s.Include(TShiftFlag::ssLeft);
    if (buttons & Qt::RightButton) s.Include(TShiftFlag::ssRight);
    if (buttons & Qt::MiddleButton) s.Include(TShiftFlag::ssMiddle);
    return s;
}

// Any button other than right or middle, including Qt::NoButton or extra buttons, is reported as
// the left one.
TMouseButton ButtonFrom(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton:
            return TMouseButton::mbRight;
        case Qt::MiddleButton:
            return TMouseButton::mbMiddle;
        default:
            return TMouseButton::mbLeft;
    }
}

std::uint16_t VirtualKeyFrom(int key, Qt::KeyboardModifiers modifiers) {
    // Keypad keys are checked first so that the keypad's operators and digits get their own codes.
    // Other keypad keys, such as Enter, fall through to the shared table below.
    if (modifiers & Qt::KeypadModifier) {
        switch (key) {
            case Qt::Key_Plus:
                return VK_ADD;
            case Qt::Key_Minus:
                return VK_SUBTRACT;
            case Qt::Key_Asterisk:
                return VK_MULTIPLY;
            case Qt::Key_Slash:
                return VK_DIVIDE;
            default:
                break;
        }
        // Qt's digit keys are consecutive, so keypad 3 lies 3 past Key_0 and gives VK_NUMPAD0 + 3.
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return std::uint16_t(VK_NUMPAD0 + key - Qt::Key_0);
    }
    switch (key) {
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Tab:
        // Shift+Tab arrives as Backtab and is reported as tab; the shift itself comes through the
        // shift state.
        case Qt::Key_Backtab:
            return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Shift:
            return VK_SHIFT;
        case Qt::Key_Control:
            return VK_CONTROL;
        case Qt::Key_Alt:
            return VK_MENU;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        // Only off the keypad, plus and minus are taken as the main keyboard's keys.
        case Qt::Key_Plus:
            return VK_OEM_PLUS;
        case Qt::Key_Minus:
            return VK_OEM_MINUS;
        default:
            break;
    }
    // Key_F5 lies 4 past Key_F1 and so gives VK_F1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return std::uint16_t(VK_F1 + key - Qt::Key_F1);
    // Qt's codes for digits and capital letters are their ASCII codes, shared by the virtual key
    // codes; for example, Key_A is 0x41.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return std::uint16_t(key);
    // Keys not listed above, such as punctuation, give 0.
    return 0;
}

}  // namespace vcl::qt
