// SPDX-License-Identifier: MIT
// The widget behind a standard control, which shows Qt's own widgets instead of painting.
// Backend-internal: only backend sources and tests include it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "qt/QtControlWidget.h"

namespace vcl::qt {

// A control's widget that shows Qt widgets instead of painting. Two ways to use it:
// - SetInputWidget: one widget fills the host and takes the input in the control's name;
//   focus, keys and mouse messages reach the control from it.
// - AddPart: widgets drawn under the child controls (a group box frame, a tab bar); the host
//   keeps its own input, and OnLayout places the parts on every resize.
class QtStdControlWidget : public QtControlWidget {
public:
    explicit QtStdControlWidget(TControl* control);
    ~QtStdControlWidget() override;

    void SetInputWidget(QWidget* widget);
    void AddPart(QWidget* widget);
    // A part that takes the focus for the control (a page control's tabs): focus and keys
    // reach the control from it, the mouse stays the part's own.
    void SetFocusPart(QWidget* widget);
    QWidget* InputWidget() const { return FInput; }
    QWidget* FocusPart() const { return FFocusPart; }
    // A part that the host only draws under its children (a frame, a pane): it takes no
    // input and means nothing to assistive technology.
    bool IsDrawnOnly(const QWidget* widget) const;
    std::function<void()> OnLayout;

    // Passes a widget's signal on to the control's entry point unless the control is going
    // away. The entry points hand whatever they raise to the application.
    template <class F>
    void Forward(F&& body) {
        if (Control()) body();
    }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FInput = nullptr;
    QWidget* FFocusPart = nullptr;
    std::vector<QPointer<QWidget>> FParts;
};

// The control's accessible name and description, where they differ from the widget's. An empty
// name leaves Qt to name the widget by its own text.
void ApplyAccessibleTexts(QWidget* widget, const TControl& control);

// The host of a standard control: a QtStdControlWidget that carries out the kind's interface.
template <class Interface>
class QtStdHost : public QtHost<Interface, QtStdControlWidget> {
public:
    using QtHost<Interface, QtStdControlWidget>::QtHost;
    void SetFont(const TFont& font) override;
    void SetBaseColor(TColor color) override;
    // The input widget (or the part that takes the focus) decides whether the Tab key
    // reaches the control.
    void SetFocusPolicy(TFocusPolicy policy) override {
        SetFocusPolicyOf(this, policy);
        if (QWidget* input = this->InputWidget()) SetFocusPolicyOf(input, policy);
        if (QWidget* part = this->FocusPart()) SetFocusPolicyOf(part, policy);
    }
    // The input widget speaks for the control: it takes the control's accessible texts.
    void NotifyAccessible(TAccessibleEvent event, int col, int row) override {
        QWidget* input = this->InputWidget();
        if (!input)
            QtHost<Interface, QtStdControlWidget>::NotifyAccessible(event, col, row);
        else if (TControl* control = this->Control())
            ApplyAccessibleTexts(input, *control);
    }
};

// The widget that takes a standard control's input (the line edit of an edit, the check box
// of a check box), for tests and backend code; nullptr for other controls.
QWidget* InputWidgetOf(const TControl* control);

// A control's font and text colour, and the colour of a text area. The disabled look stays
// the style's.
void ApplyFont(QWidget* widget, const TFont& font);
void ApplyBaseColor(QWidget* widget, TColor color);

template <class Interface>
void QtStdHost<Interface>::SetFont(const TFont& font) {
    if (QWidget* input = this->InputWidget()) ApplyFont(input, font);
}

template <class Interface>
void QtStdHost<Interface>::SetBaseColor(TColor color) {
    if (QWidget* input = this->InputWidget()) ApplyBaseColor(input, color);
}

}  // namespace vcl::qt
