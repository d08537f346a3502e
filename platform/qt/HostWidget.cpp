// SPDX-License-Identifier: MIT
#include "qt/HostWidget.h"

#include <utility>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/WinControl.h"

#include "qt/CanvasSurface.h"
#include "qt/QtConvert.h"

namespace vcl::qt {

// Only controls that are TWinControl take the focus, and only by click; mouse tracking lets moves
// arrive with no button held.
THostWidget::THostWidget(TControl* control) : FControl(control) {
    // The control paints every pixel it owns; Qt need not clear first.
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(dynamic_cast<TWinControl*>(control) ? Qt::ClickFocus : Qt::NoFocus);
}

// FControl is cleared before HandleHostDestroyed runs, so any event this widget gets during that
// call finds no control and does nothing.
THostWidget::~THostWidget() {
    // Deleted by Qt (with a Qt parent) while the control still had it.
    if (TControl* control = std::exchange(FControl, nullptr)) control->HandleHostDestroyed();
}

// After this, every handler below ignores its event. Qt focus held by this widget or any widget
// inside it is dropped, so it does not stay on a widget with no control.
void THostWidget::DetachControl() {
    FControl = nullptr;
    DropFocusWithin(this);
}

// The control gets the whole damaged region in widget coordinates. The surface's clip is only that
// region's bounding rectangle, and the surface lives for this one paint.
void THostWidget::paintEvent(QPaintEvent* event) {
    if (!FControl) return;
    QPainter painter(this);
    TRegion region = FromQRegion(event->region());
    TCanvasSurface surface(painter, region.Bounds());
    FControl->HandlePaint(region, &surface);
}

void THostWidget::mousePressEvent(QMouseEvent* e) {
    if (!FControl) return;
    // Capture begins with any press. It ends only in mouseReleaseEvent, once no button is still
    // down.
    FCaptured = true;
    QPoint p = e->position().toPoint();
    FControl->HandleMouseDown(ButtonFrom(e->button()), ShiftFrom(e->modifiers(), e->buttons()),
                              p.x(), p.y(), false);
}

// A double click reaches the control as a press whose last argument is true.
void THostWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!FControl) return;
    FCaptured = true;
    QPoint p = e->position().toPoint();
    FControl->HandleMouseDown(ButtonFrom(e->button()), ShiftFrom(e->modifiers(), e->buttons()),
                              p.x(), p.y(), true);
}

// Moves are reported with or without a button held, because mouse tracking is on.
void THostWidget::mouseMoveEvent(QMouseEvent* e) {
    if (!FControl) return;
    QPoint p = e->position().toPoint();
    FControl->HandleMouseMove(ShiftFrom(e->modifiers(), e->buttons()), p.x(), p.y());
}

void THostWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (!FControl) return;
    // On release, buttons() no longer holds the released button. Pressing left then right and
    // releasing left keeps the capture until right is released.
    if (e->buttons() == Qt::NoButton) FCaptured = false;
    QPoint p = e->position().toPoint();
    FControl->HandleMouseUp(ButtonFrom(e->button()), ShiftFrom(e->modifiers(), e->buttons()), p.x(),
                            p.y());
}

// Enter and leave go straight to the control, as Qt sends them.
void THostWidget::enterEvent(QEnterEvent*) {
    if (FControl) FControl->HandleMouseEnter();
}

void THostWidget::leaveEvent(QEvent*) {
    if (FControl) FControl->HandleMouseLeave();
}

void THostWidget::resizeEvent(QResizeEvent*) {
    // Child controls are sized by the platform; only a window can be resized from outside.
    if (FControl && isWindow()) FControl->HandleResize(width(), height());
}

// Only a window reports its moves, like resizes above.
void THostWidget::moveEvent(QMoveEvent*) {
    if (FControl && isWindow()) FControl->HandleMove(x(), y());
}

void THostWidget::keyPressEvent(QKeyEvent* e) {
    if (!FControl) return;
    if (auto* win = dynamic_cast<TWinControl*>(FControl)) {
        // Keys that VirtualKeyFrom maps to 0 never reach the control.
        std::uint16_t key = VirtualKeyFrom(e->key(), e->modifiers());
        if (key) win->HandleKeyDown(key, ShiftFrom(e->modifiers(), Qt::NoButton));
    }
}

void THostWidget::keyReleaseEvent(QKeyEvent* e) {
    if (!FControl) return;
    if (auto* win = dynamic_cast<TWinControl*>(FControl)) {
        std::uint16_t key = VirtualKeyFrom(e->key(), e->modifiers());
        if (key) win->HandleKeyUp(key, ShiftFrom(e->modifiers(), Qt::NoButton));
    }
}

void THostWidget::focusInEvent(QFocusEvent*) {
    if (auto* win = dynamic_cast<TWinControl*>(FControl)) win->HandleFocusChange(true);
}

void THostWidget::focusOutEvent(QFocusEvent*) {
    if (auto* win = dynamic_cast<TWinControl*>(FControl)) win->HandleFocusChange(false);
}

void THostWidget::closeEvent(QCloseEvent* e) {
    // The close always goes ahead: the form is told, but the event is accepted whatever
    // HandleClose does.
    if (auto* form = dynamic_cast<TCustomForm*>(FControl)) form->HandleClose();
    e->accept();
}

// ---- Shared parts of the host interface ---------------------------------------------------

QWidget* WidgetOf(const TControlHost* host) {
    // The host interface and QWidget are separate bases, so a cross-cast is needed. A null host
    // gives null.
    return dynamic_cast<QWidget*>(const_cast<TControlHost*>(host));
}

QWidget* WidgetOf(const TControl* control) {
    return control ? WidgetOf(control->Host()) : nullptr;
}

void SetGeometryOf(QWidget* widget, int left, int top, int width, int height) {
    if (widget->isWindow()) {
        // A window's position is its frame's, its size the client area's.
        widget->move(left, top);
        widget->resize(width, height);
    } else {
        // A child's position is relative to its parent widget.
        widget->setGeometry(left, top, width, height);
    }
}

void SetCursorOf(QWidget* widget, TCursor cursor) {
    switch (cursor) {
        case crHandPoint:
            widget->setCursor(Qt::PointingHandCursor);
            break;
        case crIBeam:
            widget->setCursor(Qt::IBeamCursor);
            break;
        case crCross:
            widget->setCursor(Qt::CrossCursor);
            break;
        case crHourGlass:
            widget->setCursor(Qt::WaitCursor);
            break;
        case crNo:
            widget->setCursor(Qt::ForbiddenCursor);
            break;
        case crSizeWE:
            widget->setCursor(Qt::SizeHorCursor);
            break;
        case crSizeNS:
            widget->setCursor(Qt::SizeVerCursor);
            break;
        // Every other cursor, crDefault included, unsets the widget's cursor, so it shows its
        // parent's.
        default:
            widget->unsetCursor();
            break;
    }
}

void DropFocusWithin(QWidget* widget) {
    QWidget* focused = QApplication::focusWidget();
    // Nothing happens when the focus is elsewhere or no widget has it.
    if (focused && (focused == widget || widget->isAncestorOf(focused))) focused->clearFocus();
}

void SetFocusPolicyOf(QWidget* widget, TFocusPolicy policy) {
    switch (policy) {
        case TFocusPolicy::fpNone:
            widget->setFocusPolicy(Qt::NoFocus);
            break;
        case TFocusPolicy::fpClick:
            widget->setFocusPolicy(Qt::ClickFocus);
            break;
        case TFocusPolicy::fpTabAndClick:
            // StrongFocus takes the focus both by Tab and by click.
            widget->setFocusPolicy(Qt::StrongFocus);
            break;
    }
}

void RepaintNow(QWidget* widget, const TRegion& region) {
    // repaint paints at once, calling paintEvent before it returns, unlike update, which schedules
    // the paint.
    widget->repaint(ToQRegion(region));
}

}  // namespace vcl::qt
