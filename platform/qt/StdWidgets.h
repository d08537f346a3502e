// Qt's own widgets behind the standard controls. Backend-internal: only .cpp files and tests
// include it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QWidget>

#include "wyntra/vcl/controls/Application.h"
#include "wyntra/vcl/graphics/Bitmap.h"

#include "qt/ControlHost.h"

class QColorDialog;

namespace vcl {

// A control host that shows Qt widgets instead of painting. Two ways to use it:
// - SetInputWidget: one widget fills the host and takes the input in the control's name;
//   focus, keys and mouse messages reach the control from it.
// - AddPart: widgets drawn under the child controls (a group box frame, a tab bar); the host
//   keeps its own input, and OnLayout places the parts on every resize.
class TWidgetHost : public TControlHost {
public:
    explicit TWidgetHost(TControl* control);
    ~TWidgetHost() override;

    void SetInputWidget(QWidget* widget);
    void AddPart(QWidget* widget);
    // A part that takes the focus for the control (a page control's tabs): focus and keys
    // reach the control from it, the mouse stays the part's own.
    void SetFocusPart(QWidget* widget);
    QWidget* InputWidget() const { return FInput; }
    std::function<void()> OnLayout;

    // Runs a message for the control unless the control is going away; whatever it raises
    // goes to the application.
    template <class F>
    void Dispatch(F&& body) {
        if (TControl* control = Control()) GuardMessage(control, std::forward<F>(body));
    }

    // For the destructor of a control: no more messages reach it, and the focus it holds
    // goes nowhere rather than on to a sibling that would hear of it.
    void Release();

    // The host of a control made with one, else nullptr.
    static TWidgetHost* Of(const TControl* control);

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

// Buttons whose next state the control decides: Qt's own toggling would bypass the platform's
// rules (radio siblings, the order of state change and click).
class TCheckBoxWidget : public QCheckBox {
public:
    using QCheckBox::QCheckBox;
    std::function<void()> OnNextState;

protected:
    void nextCheckState() override {
        if (OnNextState) OnNextState();
    }
};

class TRadioButtonWidget : public QRadioButton {
public:
    using QRadioButton::QRadioButton;
    std::function<void()> OnNextState;

protected:
    void nextCheckState() override {
        if (OnNextState) OnNextState();
    }
};

// The items of a combo box's list at the height the control gives them.
class TItemHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int ItemHeight = 16;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(ItemHeight);
        return size;
    }
};

// The framed area below a page control's tabs.
class TTabPaneWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

namespace qt {

// The widget that takes a standard control's input (the line edit of an edit, the check box
// of a check box), for tests and backend code; nullptr for other controls.
QWidget* InputWidgetOf(const TControl* control);

// A control's font and text colour, and the colour of a text area. The disabled look stays
// the style's.
void ApplyFont(QWidget* widget, const TFont& font);
void ApplyBaseColor(QWidget* widget, TColor color);

// A piece of a bitmap, pixels of the transparent colour left out.
QPixmap ToQPixmap(const TBitmap& bitmap, int left, int width, TColor transparent);

// The height of a tab bar with one tab in this font.
int TabBarHeight(const TFont& font);

// Shows Qt's colour chooser preset with color and waits for the user. On confirmation stores
// the chosen colour and returns true.
bool RunColorDialog(TColor& color);
// The colour chooser that RunColorDialog shows now, else nullptr: tests answer it.
QColorDialog* ExecutingColorDialog();

}  // namespace qt
}  // namespace vcl
