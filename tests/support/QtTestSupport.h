// SPDX-License-Identifier: MIT
// Helpers for tests that drive controls through Qt: real input events and screenshots.
#pragma once

#include <string>

#include <QImage>
#include <QPoint>
#include <QString>
#include <Qt>

#include "wyntra/vcl/controls/Control.h"

#include "support/TestSupport.h"

namespace vcl::test {

// Sends Qt's own mouse and key events to the widget behind a control (client coordinates).
void Press(TControl* c, QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {});
void Release(TControl* c, QPoint p, Qt::MouseButton b = Qt::LeftButton,
             Qt::KeyboardModifiers m = {});
void Click(TControl* c, QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {});
void DoubleClick(TControl* c, QPoint p);
void Move(TControl* c, QPoint p, Qt::MouseButtons held = Qt::NoButton);
void Enter(TControl* c);
void Leave(TControl* c);
void Key(TControl* c, int qtKey, Qt::KeyboardModifiers m = {});

// The left button and the pointer as a user moves them, in client coordinates of a control in
// a shown form. They enter at the form's window and Qt routes them as it routes the real
// mouse: the widget under the pointer, the grab while the button is held, enter and leave,
// and a double-click from a quick second press. Not at the point (0, 0). Modifiers are the
// keys held (Shift+click).
void WindowPress(TControl* c, QPoint p, Qt::KeyboardModifiers m = {});
void WindowRelease(TControl* c, QPoint p, Qt::KeyboardModifiers m = {});
void WindowMove(TControl* c, QPoint p);
void WindowClick(TControl* c, QPoint p, Qt::KeyboardModifiers m = {});
// Two quick clicks; Qt makes the second press a double-click.
void WindowDoubleClick(TControl* c, QPoint p);
// The pointer rests over a point of a control in a shown form: Qt's tooltip event goes to
// the widget under it. What the tooltip then shows, or empty when none shows.
QString ToolTipAt(TControl* c, QPoint p);
// Moves the pointer off every window, so that nothing shows the mouse over it.
void ParkPointer();
// Turns the mouse wheel by whole notches (up is positive) at a point of a shown window, as the
// window system reports it: Qt routes it to the widget under the point and on to its parents.
void WheelAt(QWidget* window, QPoint inWindow, int notches);

// The application lays out right to left while it lives, as under an Arabic or Hebrew
// locale; Qt tells every widget, and through them the controls.
struct RightToLeftLayout {
    RightToLeftLayout();
    ~RightToLeftLayout();
    RightToLeftLayout(const RightToLeftLayout&) = delete;
    RightToLeftLayout& operator=(const RightToLeftLayout&) = delete;
};

// What the control looks like now, rendered through its own painting.
QImage Grab(TControl* c);
// What the screen shows of a control in a shown form: the pixels its window last painted,
// with no new painting (only what was repainted since shows a change).
QImage OnScreen(TControl* c);
// Saves what the control looks like as a PNG, for a look at it.
bool SavePng(TControl* c, const std::string& path);
// The colour of one pixel of an image as a TColor.
TColor PixelAt(const QImage& image, int x, int y);

}  // namespace vcl::test
