// SPDX-License-Identifier: MIT
// Puts a control of the Wyntra platform (a TWyCalendar, say) into an ordinary Qt widget tree.
//
//     auto* slot = new wyntra::ControlWidget;
//     auto* calendar = slot->createControl<wy::TWyCalendar>();
//     layout->addWidget(slot);
//
// The widget is a QWidget like any other: it follows its layout's size (the hosted control
// fills it and its aligned children follow), repaints after every change, takes part in the
// window's Tab order, and hands exceptions from the control's handlers to the platform's
// application object (vcl::Application()->OnException). Either side may go first: deleting
// the widget (or a Qt parent of it) frees the hosted control, and a control freed by the
// program simply leaves the widget empty.
#pragma once

#include <QWidget>

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/controls/WinControl.h"

namespace wyntra {

// A QWidget that hosts one control of the platform in a Qt widget tree.
class VCL_EXPORT ControlWidget : public QWidget {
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

    // The hosted control's size.
    QSize sizeHint() const override;

protected:
    // The hosted control follows the widget's new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ControlWidgetRoot;
    void FollowInTabOrder();
    vcl::TWinControl* m_root = nullptr;
    QSize m_hint;
};

}  // namespace wyntra
