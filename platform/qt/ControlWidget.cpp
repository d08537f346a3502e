// SPDX-License-Identifier: MIT
// A platform control in a Qt widget tree: the widget holds a form of its own that is no
// window, only a child widget, and the form holds the hosted control.
#include "wyntra/qt/ControlWidget.h"

#include <vector>

#include <QApplication>
#include <QResizeEvent>

#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/controls/Form.h"

#include "qt/QtControlWidget.h"
#include "qt/QtStdControlWidget.h"

namespace wyntra {

// The form behind a ControlWidget. Its widget is a child of the ControlWidget, so it is
// shown, sized and activated with the Qt window around it.
class ControlWidgetRoot final : public vcl::TCustomForm {
public:
    explicit ControlWidgetRoot(ControlWidget* widget) : TCustomForm(nullptr), FWidget(widget) {
        QWidget* host = vcl::qt::WidgetOf(this);
        host->setParent(widget);
        host->setObjectName("ControlWidgetRoot");
        SetBounds(0, 0, widget->width(), widget->height());
        SetVisible(true);
    }

    ~ControlWidgetRoot() override {
        if (FWidget) FWidget->m_root = nullptr;
    }

    void Forget() { FWidget = nullptr; }

protected:
    // The Qt window around the widget decides about activation.
    void VisibleChanged() override { TWinControl::VisibleChanged(); }
    void ChildPreferredSizeChanged(vcl::TControl*) override {
        if (FWidget) FWidget->updateGeometry();
    }

private:
    ControlWidget* FWidget;
};

ControlWidget::ControlWidget(QWidget* parent) : QWidget(parent) {
    vcl::Application()->Initialize();
    m_root = new ControlWidgetRoot(this);
    connect(qApp, &QApplication::focusChanged, this, &ControlWidget::FocusChanged);
}

ControlWidget::~ControlWidget() {
    // Before QWidget frees the children: the form takes its widget and the hosted control's
    // with it.
    if (auto* root = static_cast<ControlWidgetRoot*>(m_root)) {
        root->Forget();
        m_root = nullptr;
        delete root;
    }
}

void ControlWidget::setControl(vcl::TControl* control) {
    if (!m_root || !control) return;
    m_hint = QSize(control->Width(), control->Height());
    control->SetParent(m_root);
    control->SetAlign(vcl::TAlign::alClient);
    updateGeometry();
    FollowInTabOrder();
}

void ControlWidget::FollowInTabOrder() {
    // Qt appends widgets that join a window to the end of its focus chain; the hosted
    // controls belong where this widget sits, in their own order.
    // Qt orders only widgets that take the focus: this one does for the moment.
    QWidget* root = vcl::qt::WidgetOf(m_root);
    std::vector<QWidget*> hosted;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (root->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus) hosted.push_back(w);
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::TabFocus);
    QWidget* previous = this;
    for (QWidget* w : hosted) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
    setFocusPolicy(policy);
}

vcl::TControl* ControlWidget::control() const {
    return m_root && m_root->ControlCount() > 0 ? m_root->Controls(0) : nullptr;
}

vcl::TWinControl* ControlWidget::container() const {
    return m_root;
}

QWidget* ControlWidget::widgetOf(const vcl::TControl* control) {
    return control ? vcl::qt::WidgetOf(control) : nullptr;
}

QWidget* ControlWidget::inputWidgetOf(const vcl::TControl* control) {
    return control ? vcl::qt::InputWidgetOf(control) : nullptr;
}

QSize ControlWidget::sizeHint() const {
    vcl::TControl* hosted = control();
    if (!hosted) return QWidget::sizeHint();
    int width, height;
    return hosted->GetPreferredSize(width, height) ? QSize(width, height) : m_hint;
}

QSize ControlWidget::minimumSizeHint() const {
    vcl::TControl* hosted = control();
    if (!hosted) return QWidget::minimumSizeHint();
    int width, height;
    return hosted->GetMinimumSize(width, height) ? QSize(width, height) : sizeHint();
}

// The hosted form is no window: its active control has the focus only while Qt's focus is
// in it, so that a grid does not show its focus while another Qt widget (or another window)
// has the keyboard.
void ControlWidget::FocusChanged(QWidget*, QWidget* now) {
    auto* root = static_cast<vcl::TCustomForm*>(m_root);
    if (!root || !root->ActiveControl()) return;
    if (now && vcl::qt::WidgetOf(root)->isAncestorOf(now)) return;
    // The control that lost the focus has asked for its repaint already.
    vcl::GuardMessage(root, [&] { root->SetActiveControl(nullptr); });
}

void ControlWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_root)
        vcl::GuardMessage(m_root, [&] {
            m_root->SetBounds(0, 0, event->size().width(), event->size().height());
        });
}

}  // namespace wyntra
