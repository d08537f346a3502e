// SPDX-License-Identifier: MIT
#include "qt/QtControlWidget.h"

#include <utility>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/controls/WinControl.h"

#include "qt/QtConvert.h"
#include "qt/QtInput.h"
#include "qt/QtPaintSurface.h"

namespace vcl::qt {

QtControlWidget::QtControlWidget(TControl* control) : FControl(control) {
    // The control paints every pixel it owns; Qt need not clear first.
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
}

QtControlWidget::~QtControlWidget() {
    // Deleted by Qt (with a Qt parent) while the control still had it.
    if (TControl* control = std::exchange(FControl, nullptr)) control->HandleHostDestroyed();
}

void QtControlWidget::DetachControl() {
    FControl = nullptr;
    DropFocusWithin(this);
}

// The control paints and hears the mouse in its client coordinates, which start inside a
// border it has.
QPoint QtControlWidget::ClientPos(const QMouseEvent* e) const {
    return e->position().toPoint() - ClientOrigin(this);
}

bool QtControlWidget::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip || !FControl) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QPoint o = ClientOrigin(this);
    THintInfo info;
    info.CursorPos = TPoint{help->pos().x() - o.x(), help->pos().y() - o.y()};
    if (!FControl->HandleHintShow(info)) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const TRect& r = info.CursorRect;
    QToolTip::showText(help->globalPos(), QString::fromStdString(info.HintStr), this,
                       QRect(r.Left, r.Top, r.Width(), r.Height()).translated(o));
    return true;
}

void QtControlWidget::paintEvent(QPaintEvent* event) {
    if (!FControl) return;
    QPainter painter(this);
    const QPoint o = ClientOrigin(this);
    painter.translate(o);
    TRegion region = FromQRegion(event->region().translated(-o));
    QtPaintSurface surface(painter, region.Bounds(), FControl->ClientRect());
    FControl->HandlePaint(region, &surface);
}

void QtControlWidget::mousePressEvent(QMouseEvent* e) {
    if (!FControl) return;
    FCaptured = true;
    QPoint p = ClientPos(e);
    FControl->HandleMouseDown(ButtonFrom(e->button()), ShiftFrom(e->modifiers(), e->buttons()),
                              p.x(), p.y(), false);
}

void QtControlWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!FControl) return;
    FCaptured = true;
    QPoint p = ClientPos(e);
    FControl->HandleMouseDown(ButtonFrom(e->button()), ShiftFrom(e->modifiers(), e->buttons()),
                              p.x(), p.y(), true);
}

void QtControlWidget::mouseMoveEvent(QMouseEvent* e) {
    if (!FControl) return;
    QPoint p = ClientPos(e);
    // While a button holds the mouse, Qt keeps enter and leave back until the release; the
    // platform tells a control at once when the pointer crosses its edge.
    QPointer<QtControlWidget> alive(this);
    if (FCaptured) SetMouseInside(rect().contains(e->position().toPoint()));
    if (!alive || !FControl) return;
    FControl->HandleMouseMove(ShiftFrom(e->modifiers(), e->buttons()), p.x(), p.y());
}

void QtControlWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (!FControl) return;
    if (e->buttons() == Qt::NoButton) FCaptured = false;
    QPoint p = ClientPos(e);
    FControl->HandleMouseUp(ButtonFrom(e->button()), ShiftFrom(e->modifiers(), e->buttons()), p.x(),
                            p.y());
}

void QtControlWidget::enterEvent(QEnterEvent*) {
    SetMouseInside(true);
}

// After a release outside, Qt sends the leave that the control has already had.
void QtControlWidget::leaveEvent(QEvent*) {
    SetMouseInside(false);
}

void QtControlWidget::SetMouseInside(bool inside) {
    if (!FControl || inside == FMouseInside) return;
    FMouseInside = inside;
    if (inside)
        FControl->HandleMouseEnter();
    else
        FControl->HandleMouseLeave();
}

void QtControlWidget::resizeEvent(QResizeEvent*) {
    // Child controls are sized by the platform; only a window can be resized from outside.
    if (FControl && isWindow()) FControl->HandleResize(width(), height());
}

void QtControlWidget::moveEvent(QMoveEvent*) {
    if (FControl && isWindow()) FControl->HandleMove(x(), y());
}

// The platform gives a key to the focused control alone. A key it leaves goes on, as Qt passes
// every key a widget ignores, to the parent widgets: past the widgets of parent controls, which
// do not hear it again, to the Qt widgets around (a dialog's Escape).
bool QtControlWidget::KeyIsFor() const {
    const QWidget* focused = QApplication::focusWidget();
    return focused == this || !isAncestorOf(focused);
}

void QtControlWidget::keyPressEvent(QKeyEvent* e) {
    const std::uint16_t key = VirtualKeyFrom(e->key(), e->modifiers());
    TWinControl* win = KeyIsFor() ? AsWinControl(FControl) : nullptr;
    if (!key || !win ||
        win->HandleKeyDown(key, ShiftFrom(e->modifiers(), Qt::NoButton)) == TKeyFate::kfLeft)
        e->ignore();
}

void QtControlWidget::keyReleaseEvent(QKeyEvent* e) {
    const std::uint16_t key = VirtualKeyFrom(e->key(), e->modifiers());
    TWinControl* win = KeyIsFor() ? AsWinControl(FControl) : nullptr;
    if (key && win)
        win->HandleKeyUp(key, ShiftFrom(e->modifiers(), Qt::NoButton));
    else
        e->ignore();
}

void QtControlWidget::focusInEvent(QFocusEvent*) {
    if (TWinControl* win = AsWinControl(FControl)) win->HandleFocusChange(true);
    AnnounceFocusedCellLater(this);
}

void QtControlWidget::focusOutEvent(QFocusEvent*) {
    if (TWinControl* win = AsWinControl(FControl)) win->HandleFocusChange(false);
}

// Qt passes a change of the locale or of the layout direction down to every widget.
void QtControlWidget::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Qt gives a disabled widget no release: the press it had holds the mouse no longer.
    if (e->type() == QEvent::EnabledChange && !isEnabled()) FCaptured = false;
    if (!FControl) return;
    if (e->type() == QEvent::LocaleChange)
        FControl->HandleLocaleChange();
    else if (e->type() == QEvent::LayoutDirectionChange)
        FControl->HandleLayoutDirectionChange();
}

// Tab and Shift+Tab reach the window from whichever widget has the focus; the form moves the
// focus in the platform's tab order, not in the order Qt's widgets were made.
bool QtControlWidget::focusNextPrevChild(bool next) {
    auto* form = dynamic_cast<TCustomForm*>(FControl);
    if (!form || !isWindow()) return QWidget::focusNextPrevChild(next);
    form->HandleTabKey(next);
    return true;
}

void QtControlWidget::closeEvent(QCloseEvent* e) {
    if (auto* form = dynamic_cast<TCustomForm*>(FControl)) form->HandleClose();
    e->accept();
}

// ---- Shared parts of the host interface ---------------------------------------------------

QPoint ClientOrigin(const QWidget* widget) {
    auto* host = dynamic_cast<const QtControlWidget*>(widget);
    if (!host || !host->Control()) return {};
    const TPoint o = host->Control()->ClientOffset();
    return QPoint(o.X, o.Y);
}

bool InQtWidgetTree(const QWidget* widget) {
    while (widget && dynamic_cast<const QtControlWidget*>(widget) && !widget->isWindow())
        widget = widget->parentWidget();
    return widget && !dynamic_cast<const QtControlWidget*>(widget);
}

QWidget* WidgetOf(const TControlHost* host) {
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
        default:
            widget->unsetCursor();
            break;
    }
}

void DropFocusWithin(QWidget* widget) {
    QWidget* focused = QApplication::focusWidget();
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
            widget->setFocusPolicy(Qt::StrongFocus);
            break;
    }
}

void RepaintNow(QWidget* widget, const TRegion& region) {
    widget->repaint(ToQRegion(region).translated(ClientOrigin(widget)));
}

}  // namespace vcl::qt
