// SPDX-License-Identifier: MIT
// The Qt widget behind a control, and the host interface carried out on it. The widget turns
// Qt's events (mouse, keys, focus, paint, tooltips) into the control's messages and shows what
// the control paints. Backend-internal.
#pragma once

#include <type_traits>

#include <QWidget>

#include "qt/QtAccessible.h"
#include "widgetset/ControlHost.h"

namespace vcl::qt {

class QtControlWidget : public QWidget {
public:
    explicit QtControlWidget(TControl* control);
    ~QtControlWidget() override;

    // The control the widget stands for; nullptr once the control is going away.
    TControl* Control() const { return FControl; }
    // True from a press on the widget until the last button is released.
    bool Captured() const { return FCaptured; }
    void DetachControl();

protected:
    // Asks the control for the hint at the pointer when Qt wants to show a tooltip.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QPoint ClientPos(const QMouseEvent* e) const;
    // Whether a key that reaches the widget is its control's to hear: not when it comes up
    // from a widget inside that holds the focus.
    bool KeyIsFor() const;
    // Tells the control when the pointer enters or leaves it, once for each crossing.
    void SetMouseInside(bool inside);

    TControl* FControl;
    bool FCaptured = false;
    bool FMouseInside = false;
};

// The widget behind a host, or nullptr.
QWidget* WidgetOf(const TControlHost* host);
// The widget behind a control: for tests and for backend code that needs it.
QWidget* WidgetOf(const TControl* control);

// Where the control's client area starts in its widget (past a border it draws outside it).
QPoint ClientOrigin(const QWidget* widget);
// Whether the platform's widgets around this one sit in a Qt widget of the application's (a
// wyntra::ControlWidget) rather than in a window of the platform's own.
bool InQtWidgetTree(const QWidget* widget);

// The parts of the host interface every kind of host carries out the same way.
void SetGeometryOf(QWidget* widget, int left, int top, int width, int height);
void SetCursorOf(QWidget* widget, TCursor cursor);
void DropFocusWithin(QWidget* widget);
void SetFocusPolicyOf(QWidget* widget, TFocusPolicy policy);

// Carries out a host interface (TControlHost or one of its kinds) on a widget class derived
// from QtControlWidget; the kind's own operations are left to the class derived from this.
// QtHost<TControlHost> (QtControlHost) is the plain host of a control that paints itself.
template <class Interface, class Widget = QtControlWidget>
class QtHost : public Widget, public Interface {
public:
    using Widget::Widget;

    void Detach() override { this->DetachControl(); }
    void SetParentHost(TControlHost* parent) override { this->setParent(WidgetOf(parent)); }
    void SetGeometry(int left, int top, int width, int height) override {
        SetGeometryOf(this, left, top, width, height);
    }
    void SetVisible(bool visible) override { this->setVisible(visible); }
    bool IsShown() const override { return this->isVisible(); }
    void SetEnabled(bool enabled) override { this->setEnabled(enabled); }
    void SetToolTip(const String& text) override { this->setToolTip(QString::fromStdString(text)); }
    void SetCaption(const String& caption) override {
        if (this->isWindow()) this->setWindowTitle(QString::fromStdString(caption));
    }
    void SetCursor(TCursor cursor) override { SetCursorOf(this, cursor); }
    bool RightToLeft() const override { return this->layoutDirection() == Qt::RightToLeft; }
    void SetOpaque(bool opaque) override {
        // Only a widget that shows just what its control paints can promise every pixel.
        if constexpr (std::is_same_v<Widget, QtControlWidget>)
            this->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    }
    void Invalidate(const TRect& r) override {
        this->update(QRect(r.Left, r.Top, r.Width(), r.Height()).translated(ClientOrigin(this)));
    }
    void PaintNow(const TRegion& region) override;
    bool Captured() const override { return Widget::Captured(); }
    TPoint ClientToScreen(TPoint p) const override {
        QPoint q = this->mapToGlobal(QPoint(p.X, p.Y) + ClientOrigin(this));
        return TPoint{q.x(), q.y()};
    }
    TPoint ScreenToClient(TPoint p) const override {
        QPoint q = this->mapFromGlobal(QPoint(p.X, p.Y)) - ClientOrigin(this);
        return TPoint{q.x(), q.y()};
    }
    void SetFocusPolicy(TFocusPolicy policy) override { SetFocusPolicyOf(this, policy); }
    void SetFocus() override { this->setFocus(Qt::OtherFocusReason); }
    bool HasFocus() const override { return this->hasFocus(); }
    void DropFocus() override { DropFocusWithin(this); }
    bool IsActiveWindow() const override { return this->isActiveWindow(); }
    void ActivateWindow() override { this->activateWindow(); }
    void CloseWindow() override { this->close(); }
    void NotifyAccessible(TAccessibleEvent event, int col, int row) override {
        NotifyAccessibleOf(this, event, col, row);
    }
};

using QtControlHost = QtHost<TControlHost>;

void RepaintNow(QWidget* widget, const TRegion& region);

template <class Interface, class Widget>
void QtHost<Interface, Widget>::PaintNow(const TRegion& region) {
    RepaintNow(this, region);
}

}  // namespace vcl::qt
