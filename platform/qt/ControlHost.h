// The Qt widget behind a control: it turns Qt's events into the control's messages and
// shows what the control paints. Backend-internal.
#pragma once

#include <QWidget>

#include "wyntra/vcl/controls/Control.h"

namespace vcl {

class TControlHost : public QWidget {
public:
    explicit TControlHost(TControl* control);

    TControl* Control() const { return FControl; }
    // The control is going away: from now on events reach nobody.
    void Detach() { FControl = nullptr; }
    // True from a press on the widget until the last button is released.
    bool Captured() const { return FCaptured; }

    // The host of a control, for tests and for backend code that needs the widget.
    static TControlHost* Of(const TControl* control) { return control->Host(); }

protected:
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
    bool focusNextPrevChild(bool next) override;

private:
    QPoint ClientPos(const QMouseEvent* e) const;
    // Tells the control when the pointer enters or leaves it, once for each crossing.
    void SetMouseInside(bool inside);

    TControl* FControl;
    bool FCaptured = false;
    bool FMouseInside = false;
};

}  // namespace vcl
