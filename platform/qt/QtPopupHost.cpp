// SPDX-License-Identifier: MIT
// A Qt::Popup window that belongs to the window it drops from: Qt grabs the keyboard and the
// mouse for it, closes it at a click outside, and on Wayland places it as an xdg pop-up
// relative to that window.
#include "qt/QtPopupHost.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include "wyntra/vcl/controls/PopupWindow.h"

#include "qt/QtControlWidget.h"

namespace vcl::qt {

namespace {

class QtPopupHost final : public QtHost<TPopupHost> {
public:
    explicit QtPopupHost(TPopupWindow* popup) : QtHost(popup), FPopup(popup) {
        setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    }

    TRect AvailableScreen(TPoint p) const override {
        QScreen* screen = QGuiApplication::screenAt(QPoint(p.X, p.Y));
        if (!screen) screen = QGuiApplication::primaryScreen();
        const QRect r = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
        return Bounds(r.x(), r.y(), r.width(), r.height());
    }

    void Popup(TControlHost* owner, TPoint topLeft, const TRect& anchor) override {
        FAnchor = QRect(anchor.Left, anchor.Top, anchor.Width(), anchor.Height());
        // The owner's window is the pop-up's transient parent, which Wayland places it by.
        QWidget* parent = owner ? WidgetOf(owner) : nullptr;
        if (parent && parentWidget() != parent->window())
            setParent(parent->window(), windowFlags());
        move(topLeft.X, topLeft.Y);
        show();
    }

    void ClosePopup() override { close(); }

protected:
    // A press outside closes the pop-up; one on the field it drops from goes no further, so
    // that the field's button does not open it again.
    void mousePressEvent(QMouseEvent* event) override {
        if (!rect().contains(event->position().toPoint())) {
            if (FAnchor.contains(event->globalPosition().toPoint()))
                setAttribute(Qt::WA_NoMouseReplay);
            close();
            return;
        }
        QtHost::mousePressEvent(event);
    }

    void hideEvent(QHideEvent* event) override {
        QtHost::hideEvent(event);
        if (Control()) FPopup->HandlePopupClosed();
    }

private:
    TPopupWindow* FPopup;
    QRect FAnchor;
};

}  // namespace

std::unique_ptr<TPopupHost> MakePopupHost(TPopupWindow* popup) {
    return std::make_unique<QtPopupHost>(popup);
}

}  // namespace vcl::qt
