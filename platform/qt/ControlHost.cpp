#include "qt/ControlHost.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/WinControl.h"

#include "qt/CanvasSurface.h"
#include "qt/QtConvert.h"

namespace vcl {

using namespace qt;

TControlHost::TControlHost(TControl* control) : FControl(control) {
    // The control paints every pixel it owns; Qt need not clear first.
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(dynamic_cast<TWinControl*>(control) ? Qt::ClickFocus : Qt::NoFocus);
}

// The control paints and hears the mouse in its client coordinates, which start inside a
// border it has.
QPoint TControlHost::ClientPos(const QMouseEvent* e) const {
    const TPoint o = FControl->ClientOffset();
    return e->position().toPoint() - QPoint(o.X, o.Y);
}

void TControlHost::paintEvent(QPaintEvent* event) {
    if (!FControl) return;
    QPainter painter(this);
    const TPoint o = FControl->ClientOffset();
    painter.translate(o.X, o.Y);
    TRegion region = FromQRegion(event->region().translated(-o.X, -o.Y));
    TCanvasSurface surface(painter, region.Bounds());
    FControl->HandlePaint(region, &surface);
}

void TControlHost::mousePressEvent(QMouseEvent* e) {
    if (!FControl) return;
    FCaptured = true;
    QPoint p = ClientPos(e);
    FControl->HandleMouseDown(ButtonFrom(e->button()), ShiftFrom(e->modifiers(), e->buttons()),
                              p.x(), p.y(), false);
}

void TControlHost::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!FControl) return;
    FCaptured = true;
    QPoint p = ClientPos(e);
    FControl->HandleMouseDown(ButtonFrom(e->button()), ShiftFrom(e->modifiers(), e->buttons()),
                              p.x(), p.y(), true);
}

void TControlHost::mouseMoveEvent(QMouseEvent* e) {
    if (!FControl) return;
    QPoint p = ClientPos(e);
    // While a button holds the mouse, Qt keeps enter and leave back until the release; the
    // platform tells a control at once when the pointer crosses its edge.
    QPointer<TControlHost> alive(this);
    if (FCaptured) SetMouseInside(rect().contains(e->position().toPoint()));
    if (!alive || !FControl) return;
    FControl->HandleMouseMove(ShiftFrom(e->modifiers(), e->buttons()), p.x(), p.y());
}

void TControlHost::mouseReleaseEvent(QMouseEvent* e) {
    if (!FControl) return;
    if (e->buttons() == Qt::NoButton) FCaptured = false;
    QPoint p = ClientPos(e);
    FControl->HandleMouseUp(ButtonFrom(e->button()), ShiftFrom(e->modifiers(), e->buttons()), p.x(),
                            p.y());
}

void TControlHost::enterEvent(QEnterEvent*) {
    SetMouseInside(true);
}

// After a release outside, Qt sends the leave that the control has already had.
void TControlHost::leaveEvent(QEvent*) {
    SetMouseInside(false);
}

void TControlHost::SetMouseInside(bool inside) {
    if (!FControl || inside == FMouseInside) return;
    FMouseInside = inside;
    if (inside)
        FControl->HandleMouseEnter();
    else
        FControl->HandleMouseLeave();
}

void TControlHost::resizeEvent(QResizeEvent*) {
    // Child controls are sized by the platform; only a window can be resized from outside.
    if (FControl && isWindow()) FControl->HandleResize(width(), height());
}

void TControlHost::moveEvent(QMoveEvent*) {
    if (FControl && isWindow()) FControl->HandleMove(x(), y());
}

void TControlHost::keyPressEvent(QKeyEvent* e) {
    if (!FControl) return;
    if (auto* win = dynamic_cast<TWinControl*>(FControl)) {
        std::uint16_t key = VirtualKeyFrom(e->key(), e->modifiers());
        if (key) win->HandleKeyDown(key, ShiftFrom(e->modifiers(), Qt::NoButton));
    }
}

void TControlHost::keyReleaseEvent(QKeyEvent* e) {
    if (!FControl) return;
    if (auto* win = dynamic_cast<TWinControl*>(FControl)) {
        std::uint16_t key = VirtualKeyFrom(e->key(), e->modifiers());
        if (key) win->HandleKeyUp(key, ShiftFrom(e->modifiers(), Qt::NoButton));
    }
}

void TControlHost::focusInEvent(QFocusEvent*) {
    if (auto* win = dynamic_cast<TWinControl*>(FControl)) win->HandleFocusChange(true);
}

void TControlHost::focusOutEvent(QFocusEvent*) {
    if (auto* win = dynamic_cast<TWinControl*>(FControl)) win->HandleFocusChange(false);
}

// Tab and Shift+Tab reach the window from whichever widget has the focus; the form moves the
// focus in the platform's tab order, not in the order Qt's widgets were made.
bool TControlHost::focusNextPrevChild(bool next) {
    auto* form = dynamic_cast<TCustomForm*>(FControl);
    if (!form || !isWindow()) return QWidget::focusNextPrevChild(next);
    form->HandleTabKey(next);
    return true;
}

void TControlHost::closeEvent(QCloseEvent* e) {
    if (auto* form = dynamic_cast<TCustomForm*>(FControl)) form->HandleClose();
    e->accept();
}

}  // namespace vcl
