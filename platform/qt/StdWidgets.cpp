// SPDX-License-Identifier: MIT
#include "qt/StdWidgets.h"

#include <algorithm>

#include <QApplication>
#include <QColorDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

#include "wyntra/vcl/controls/WinControl.h"

#include "qt/QtConvert.h"

namespace vcl::qt {

// ---- Widget host ------------------------------------------------------------------------

TWidgetHost::TWidgetHost(TControl* control) : THostWidget(control) {}

TWidgetHost::~TWidgetHost() {
    // The parts' signals call into the control, which is gone by now.
    DetachControl();
    // Parts already destroyed elsewhere read as null through their QPointer and are skipped;
    // blocking each part's signals keeps whatever it emits while being destroyed from reaching its
    // handlers.
    for (QPointer<QWidget>& part : FParts)
        if (part) {
            part->blockSignals(true);
            delete part.data();
        }
}

void TWidgetHost::SetInputWidget(QWidget* widget) {
    // Reparented and recorded in FParts, the widget is deleted with the host; as focus proxy it
    // takes the focus whenever the host is focused.
    widget->setParent(this);
    FParts.emplace_back(widget);
    FInput = widget;
    setFocusProxy(widget);
    // Every mouse message reaches the control once, from the widget's event filter.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    widget->setMouseTracking(true);
    // The filter is the path by which the widget's focus, key and mouse events reach the control
    // (see eventFilter).
    widget->installEventFilter(this);
    widget->setGeometry(rect());
    widget->show();
}

void TWidgetHost::AddPart(QWidget* widget) {
    widget->setParent(this);
    FParts.emplace_back(widget);
    // Lowered below its siblings so the child controls' widgets stay on top; no filter is
    // installed, so its input stays its own.
    widget->lower();
    widget->show();
}

// It neither reparents nor records the widget; the filter passes only its focus and key events on
// to the control.
void TWidgetHost::SetFocusPart(QWidget* widget) {
    FFocusPart = widget;
    setFocusProxy(widget);
    widget->installEventFilter(this);
}

bool TWidgetHost::IsDrawnOnly(const QWidget* widget) const {
    // True only for a recorded part, other than the input widget, that lets mouse events through
    // to what lies beneath.
    return widget != FInput && widget->testAttribute(Qt::WA_TransparentForMouseEvents) &&
           std::any_of(FParts.begin(), FParts.end(),
                       [widget](const QPointer<QWidget>& part) { return part == widget; });
}

void TWidgetHost::resizeEvent(QResizeEvent* event) {
    THostWidget::resizeEvent(event);
    if (OnLayout)
        OnLayout();
    else if (FInput)
        FInput->setGeometry(rect());
}

// Keys the input widget leaves alone come up here; the control has had them already.
void TWidgetHost::keyPressEvent(QKeyEvent* event) {
    // Accepting stops Qt from passing the key on to the parent widget.
    if (FInput)
        event->accept();
    else
        THostWidget::keyPressEvent(event);
}

void TWidgetHost::keyReleaseEvent(QKeyEvent* event) {
    if (FInput)
        event->accept();
    else
        THostWidget::keyReleaseEvent(event);
}

bool TWidgetHost::eventFilter(QObject* watched, QEvent* event) {
    TControl* control = Control();
    // Events of other widgets, or arriving after DetachControl left no control, go on to their
    // widget untouched.
    if ((watched != FInput && watched != FFocusPart) || !control) return false;
    const bool focusOnly = watched != FInput;
    auto* win = dynamic_cast<TWinControl*>(control);
    // Tracks the watched widget, since a handler may delete it; the return value below depends on
    // it.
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
            // Controls that are not windowed get no focus or key messages, and keys with no
            // virtual-key code (0) pass to the widget untouched.
            if (!win || !key) break;
            TShiftState shift = ShiftFrom(e->modifiers(), Qt::NoButton);
            if (event->type() == QEvent::KeyPress) {
                // A key press the control handles is eaten so the widget never sees it; releases
                // always go on to the widget.
                if (win->HandleKeyDown(key, shift)) return true;
            } else
                win->HandleKeyUp(key, shift);
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            if (focusOnly) break;
            auto* e = static_cast<QMouseEvent*>(event);
            // Positions are mapped into the host's coordinates: with the input widget placed at
            // (4, 2), a press at (10, 5) reaches the control at (14, 7).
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

// ---- Tab pane ---------------------------------------------------------------------------

void TTabPaneWidget::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    option.shape = QTabBar::RoundedNorth;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

// ---- Helpers ----------------------------------------------------------------------------

QWidget* InputWidgetOf(const TControl* control) {
    auto* host = dynamic_cast<TWidgetHost*>(WidgetOf(control));
    return host ? host->InputWidget() : nullptr;
}

void ApplyAccessibleTexts(QWidget* widget, const TControl& control) {
    // Compared before being set, so re-applying unchanged texts gives Qt no change to announce.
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
    // The text roles take the font colour in both the active and inactive groups, so the text
    // keeps it when the window loses focus.
    QPalette palette = widget->palette();
    QColor text = ToQColor(font.Color());
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, text);
    widget->setPalette(palette);
}

void ApplyBaseColor(QWidget* widget, TColor color) {
    if (!widget) return;
    QPalette palette = widget->palette();
    QColor base = ToQColor(color);
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::Base, QPalette::Button}) palette.setColor(group, role, base);
    widget->setPalette(palette);
}

QPixmap ToQPixmap(const TBitmap& bitmap, int left, int width, TColor transparent) {
    // Width is clamped to the columns right of left: a 20-pixel bitmap with left 16 and width 8
    // gives 4 columns; no columns left gives a null pixmap.
    width = std::max(0, std::min(width, bitmap.Width() - left));
    if (width == 0 || bitmap.Height() == 0) return QPixmap();
    QImage image(width, bitmap.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < width; ++x) {
            TColor c = bitmap.Pixel(left + x, y);
            image.setPixel(x, y, c == transparent ? qRgba(0, 0, 0, 0) : ToQColor(c).rgba());
        }
    return QPixmap::fromImage(image);
}

int TabBarHeight(const TFont& font) {
    static TFont measured;
    static int height = -1;
    // Caches one font only: the height is measured on first use or when the font differs from the
    // last one measured, so alternating fonts re-measure each time.
    if (height < 0 || !(measured == font)) {
        QTabBar probe;
        probe.setFont(ToQFont(font));
        // A probe bar with one tab gives the style's own height for this font.
        probe.addTab(QStringLiteral("Xy"));
        height = probe.sizeHint().height();
        measured.Assign(&font);
    }
    return height;
}

namespace {
QPointer<QColorDialog>& Executing() {
    static QPointer<QColorDialog> dialog;
    return dialog;
}
}  // namespace

bool RunColorDialog(TColor& color) {
    QPointer<QColorDialog> dialog = new QColorDialog(ToQColor(color), QApplication::activeWindow());
    dialog->setObjectName("ColorDialog");
    // A native chooser would be out of Qt's reach, and of the tests'.
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    // Saved and restored around exec, so a colour dialog run while another is open leaves the
    // outer one current again when it returns.
    QPointer<QColorDialog> outer = Executing();
    Executing() = dialog;
    int result = dialog->exec();
    Executing() = outer;
    // The dialog may be deleted while exec runs; then nothing is read and color stays as it was.
    if (!dialog) return false;
    QColor chosen = dialog->selectedColor();
    delete dialog.data();
    // A cancelled dialog or an invalid colour leaves color unchanged.
    if (result != QDialog::Accepted || !chosen.isValid()) return false;
    color = FromQColor(chosen);
    return true;
}

QColorDialog* ExecutingColorDialog() {
    return Executing().data();
}

}  // namespace vcl::qt
