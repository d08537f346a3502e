// SPDX-License-Identifier: MIT
#include "qt/QtStdControlWidget.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>

#include "wyntra/vcl/controls/WinControl.h"

#include "qt/QtConvert.h"
#include "qt/QtInput.h"

namespace vcl::qt {

// ---- Widget ----------------------------------------------------------------------------

QtStdControlWidget::QtStdControlWidget(TControl* control) : QtControlWidget(control) {}

// DetachControl runs first so that nothing a part does while it is deleted reaches the control;
// afterwards Control() is null and the event filter and Forward do nothing.
QtStdControlWidget::~QtStdControlWidget() {
    // The parts' signals call into the control, which is gone by now.
    DetachControl();
    // A QPointer turns null once its part is deleted elsewhere, so each part still alive is
    // deleted once here, with its signals blocked.
    for (QPointer<QWidget>& part : FParts)
        if (part) {
            part->blockSignals(true);
            delete part.data();
        }
}

// The widget becomes a child and a tracked part, and the focus proxy, so focusing the host focuses
// it. Mouse tracking lets moves without a pressed button reach the filter, and the geometry fills
// the host until the next resize.
void QtStdControlWidget::SetInputWidget(QWidget* widget) {
    widget->setParent(this);
    FParts.emplace_back(widget);
    FInput = widget;
    setFocusProxy(widget);
    // Every mouse message reaches the control once, from the widget's event filter.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    widget->setGeometry(rect());
    widget->show();
}

// lower() puts the part under every sibling, so child controls draw over it and a part added later
// lies under the ones added before it.
void QtStdControlWidget::AddPart(QWidget* widget) {
    widget->setParent(this);
    FParts.emplace_back(widget);
    widget->lower();
    widget->show();
}

// The focus part is filtered only for focus and keys: eventFilter treats any watched widget other
// than FInput as focus-only.
void QtStdControlWidget::SetFocusPart(QWidget* widget) {
    FFocusPart = widget;
    setFocusProxy(widget);
    widget->installEventFilter(this);
}

// True only for a tracked part that is not the input widget and lets mouse events through, such as
// the page control's pane.
bool QtStdControlWidget::IsDrawnOnly(const QWidget* widget) const {
    return widget != FInput && widget->testAttribute(Qt::WA_TransparentForMouseEvents) &&
           std::any_of(FParts.begin(), FParts.end(),
                       [widget](const QPointer<QWidget>& part) { return part == widget; });
}

// OnLayout, when set, places the parts itself; otherwise the input widget is kept filling the
// host.
void QtStdControlWidget::resizeEvent(QResizeEvent* event) {
    QtControlWidget::resizeEvent(event);
    if (OnLayout)
        OnLayout();
    else if (FInput)
        FInput->setGeometry(rect());
}

// Keys the input widget leaves alone come up here; the control has had them already. On the
// platform's forms they end here; in a Qt widget tree they go on to the Qt widgets around, as
// Qt passes on what a widget ignores.
void QtStdControlWidget::keyPressEvent(QKeyEvent* event) {
    // A host without an input widget handles keys as a painted control does.
    if (!FInput)
        QtControlWidget::keyPressEvent(event);
    else if (InQtWidgetTree(this))
        event->ignore();
    else
        event->accept();
}

void QtStdControlWidget::keyReleaseEvent(QKeyEvent* event) {
    if (FInput)
        event->accept();
    else
        QtControlWidget::keyReleaseEvent(event);
}

// Returning false lets the watched widget still handle the event. True is returned only when a key
// was taken as an accelerator, or when the widget was freed during the handler.
bool QtStdControlWidget::eventFilter(QObject* watched, QEvent* event) {
    TControl* control = Control();
    if ((watched != FInput && watched != FFocusPart) || !control) return false;
    const bool focusOnly = watched != FInput;
    TWinControl* win = AsWinControl(control);
    // Tracks whether a handler below deleted the watched widget.
    QPointer<QObject> alive(watched);
    switch (event->type()) {
        case QEvent::FocusIn:
            if (win) win->HandleFocusChange(true);
            break;
        case QEvent::FocusOut:
            if (win) win->HandleFocusChange(false);
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* e = static_cast<QKeyEvent*>(event);
            std::uint16_t key = VirtualKeyFrom(e->key(), e->modifiers());
            // A key of 0 has no platform virtual key and goes to the widget alone.
            if (!win || !key) break;
            TShiftState shift = ShiftFrom(e->modifiers(), Qt::NoButton);
            if (event->type() == QEvent::KeyPress) {
                // An accelerator key stops here, so the input widget never sees it.
                if (win->HandleKeyDown(key, shift) == TKeyFate::kfAccelerator) return true;
            } else
                win->HandleKeyUp(key, shift);
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            // A focus part keeps its mouse input; the control does not see it.
            if (focusOnly) break;
            auto* e = static_cast<QMouseEvent*>(event);
            // Mouse positions are in the input widget's coordinates; the control expects the
            // host's. With the input widget filling the host they differ only when it has been
            // placed otherwise.
            QPoint p = FInput->mapTo(this, e->position().toPoint());
            TShiftState shift = ShiftFrom(e->modifiers(), e->buttons());
            if (event->type() == QEvent::MouseMove)
                control->HandleMouseMove(shift, p.x(), p.y());
            else if (event->type() == QEvent::MouseButtonRelease)
                control->HandleMouseUp(ButtonFrom(e->button()), shift, p.x(), p.y());
            else
                control->HandleMouseDown(ButtonFrom(e->button()), shift, p.x(), p.y(),
                                         event->type() == QEvent::MouseButtonDblClick);
            break;
        }
        default:
            break;
    }
    // A handler that freed the control took the widget with it.
    return !alive;
}

// ---- Helpers ----------------------------------------------------------------------------

QWidget* InputWidgetOf(const TControl* control) {
    // Controls whose widget is not a standard host, or is none, give nullptr.
    auto* host = dynamic_cast<QtStdControlWidget*>(WidgetOf(control));
    return host ? host->InputWidget() : nullptr;
}

void ApplyAccessibleTexts(QWidget* widget, const TControl& control) {
    const QString name = ToQString(control.GetAccessibleName());
    const QString description = ToQString(control.GetAccessibleDescription());
    // Qt announces each change itself.
    if (name != widget->accessibleName()) widget->setAccessibleName(name);
    if (description != widget->accessibleDescription())
        widget->setAccessibleDescription(description);
}

void ApplyFont(QWidget* widget, const TFont& font) {
    if (!widget) return;
    widget->setFont(ToQFont(font));
    // The palette is copied, changed and set back whole, so roles not listed here keep their
    // values.
    QPalette palette = widget->palette();
    QColor text = ToQColor(font.Color());
    // Only the Active and Inactive groups change; Disabled keeps the style's colours.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, text);
    widget->setPalette(palette);
}

void ApplyBaseColor(QWidget* widget, TColor color) {
    if (!widget) return;
    // As in ApplyFont, only the Active and Inactive groups change.
    QPalette palette = widget->palette();
    QColor base = ToQColor(color);
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::Base, QPalette::Button}) palette.setColor(group, role, base);
    widget->setPalette(palette);
}

}  // namespace vcl::qt
