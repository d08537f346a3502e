// SPDX-License-Identifier: MIT
// Puts a control of the Wyntra platform (a TWyCalendar, say) into an ordinary Qt widget tree.
//
//     auto* slot = new wyntra::ControlWidget;
//     auto* calendar = slot->createControl<wy::TWyCalendar>();
//     layout->addWidget(slot);
//
// The widget is a QWidget like any other: it follows its layout's size (the hosted control
// fills it and its aligned children follow), asks the layout for the hosted control's
// preferred size and never less than its minimum, repaints after every change, takes part in
// the window's Tab order, passes the keys the control does not use on to its parent (Escape
// reaches a dialog), shows the control's focus only while Qt's focus is in it, and hands
// exceptions from the control's handlers to the platform's application object
// (vcl::Application()->OnException). Either side may go first: deleting the widget (or a Qt
// parent of it) frees the hosted control, and a control freed by the program simply leaves
// the widget empty.
#pragma once

#include <QWidget>

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/controls/WinControl.h"

namespace wyntra {

// A QWidget that hosts one control of the platform in a Qt widget tree.
class VCL_EXPORT ControlWidget : public QWidget {
    Q_OBJECT

public:
    // An empty widget; createControl or setControl fills it.
    explicit ControlWidget(QWidget* parent = nullptr);
    ~ControlWidget() override;
    ControlWidget(const ControlWidget&) = delete;
    ControlWidget& operator=(const ControlWidget&) = delete;

    // Makes a control of class T, owned by the widget, and hosts it.
    template <class T>
    T* createControl() {
        T* control = new T(container());
        setControl(control);
        return control;
    }
    // Hosts a control: it moves onto container() and fills the widget (Align = alClient).
    // The widget frees the controls it owns; a control with another owner is freed by it.
    void setControl(vcl::TControl* control);
    // The hosted control; nullptr when there is none (or it was freed).
    vcl::TControl* control() const;
    // The platform's side of the widget: the windowed control that owns and parents what
    // the widget hosts.
    vcl::TWinControl* container() const;
    // The Qt widget that shows a control hosted here or one of its children (a calendar's
    // grid, say), for event filters and focus proxies; nullptr for a control that has no
    // window of its own yet.
    static QWidget* widgetOf(const vcl::TControl* control);
    // The Qt widget that takes a standard control's input (the line edit of an edit, the check
    // box of a check box); nullptr for other controls.
    static QWidget* inputWidgetOf(const vcl::TControl* control);

    // The hosted control's preferred size (vcl::TControl::GetPreferredSize); for a control
    // that works out none, the size it had when it was hosted.
    QSize sizeHint() const override;
    // The hosted control's minimum size (vcl::TControl::GetMinimumSize); for a control that
    // works out none, the size hint: such a control is not squeezed below the size it came in.
    QSize minimumSizeHint() const override;

protected:
    // The hosted control follows the widget's new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ControlWidgetRoot;
    void FollowInTabOrder();
    void FocusChanged(QWidget* old, QWidget* now);
    vcl::TWinControl* m_root = nullptr;
    QSize m_hint;
};

}  // namespace wyntra
