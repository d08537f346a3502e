// SPDX-License-Identifier: MIT
#include "support/QtTestSupport.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include "wyntra/vcl/controls/Form.h"

#include "qt/QtControlWidget.h"

namespace vcl::test {

namespace {

QWidget* WidgetOf(TControl* c) {
    return qt::WidgetOf(c);
}

// A point of the control's widget from one in its client coordinates.
QPoint InWidget(TControl* c, QPoint p) {
    // The client offset turns client coordinates into widget coordinates: offset (2, 3) and point
    // (10, 10) give (12, 13).
    const TPoint o = c->ClientOffset();
    return p + QPoint(o.X, o.Y);
}

// The event carries both the widget-local and the global position. sendEvent delivers it straight
// to the widget at once, with no routing by pointer position or grab.
void SendMouse(TControl* c, QEvent::Type type, QPoint p, Qt::MouseButton b, Qt::MouseButtons held,
               Qt::KeyboardModifiers m) {
    QWidget* w = WidgetOf(c);
    p = InWidget(c, p);
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), b, held, m);
    QApplication::sendEvent(w, &e);
}

}  // namespace

void Press(TControl* c, QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers m) {
    // A press lists the pressed button among those held, and a release lists none.
    SendMouse(c, QEvent::MouseButtonPress, p, b, b, m);
}

void Release(TControl* c, QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers m) {
    SendMouse(c, QEvent::MouseButtonRelease, p, b, Qt::NoButton, m);
}

void Click(TControl* c, QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers m) {
    Press(c, p, b, m);
    Release(c, p, b, m);
}

void DoubleClick(TControl* c, QPoint p) {
    Click(c, p);
    // A double-click follows a full click and is itself followed by a release, the order in which
    // Qt delivers them.
    SendMouse(c, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton, {});
    Release(c, p);
}

void Move(TControl* c, QPoint p, Qt::MouseButtons held) {
    SendMouse(c, QEvent::MouseMove, p, Qt::NoButton, held, {});
}

void Enter(TControl* c) {
    QWidget* w = WidgetOf(c);
    // The pointer enters at the point (1, 1) of the widget.
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(w->mapToGlobal(QPoint(1, 1))));
    QApplication::sendEvent(w, &e);
}

void Leave(TControl* c) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(WidgetOf(c), &e);
}

void Key(TControl* c, int qtKey, Qt::KeyboardModifiers m) {
    // The press and the release both go to the same widget, one after the other.
    QKeyEvent press(QEvent::KeyPress, qtKey, m);
    QApplication::sendEvent(WidgetOf(c), &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, m);
    QApplication::sendEvent(WidgetOf(c), &release);
}

namespace {

QWindow* WindowOf(TControl* c) {
    // windowHandle belongs to the top-level window, and the Window helpers give their positions in
    // that window's coordinates.
    return WidgetOf(c)->window()->windowHandle();
}

QPoint InWindow(TControl* c, QPoint p) {
    return WidgetOf(c)->mapTo(WidgetOf(c)->window(), InWidget(c, p));
}

}  // namespace

void WindowPress(TControl* c, QPoint p, Qt::KeyboardModifiers m) {
    // QTest sends these through the window, so Qt picks the receiving widget as it does for a real
    // mouse.
    QTest::mousePress(WindowOf(c), Qt::LeftButton, m, InWindow(c, p));
}

void WindowRelease(TControl* c, QPoint p, Qt::KeyboardModifiers m) {
    QTest::mouseRelease(WindowOf(c), Qt::LeftButton, m, InWindow(c, p));
}

// The platform moves the pointer: it tells the windows it leaves and enters, as a real
// pointer does, and the move carries the buttons held.
void WindowMove(TControl* c, QPoint p) {
    QCursor::setPos(WidgetOf(c)->mapToGlobal(InWidget(c, p)));
    // processEvents delivers the move, leave and enter events the pointer change produces before
    // returning.
    QCoreApplication::processEvents();
}

void WindowClick(TControl* c, QPoint p, Qt::KeyboardModifiers m) {
    QTest::mouseClick(WindowOf(c), Qt::LeftButton, m, InWindow(c, p));
}

void WindowDoubleClick(TControl* c, QPoint p) {
    QTest::mouseDClick(WindowOf(c), Qt::LeftButton, {}, InWindow(c, p));
    QTest::mouseRelease(WindowOf(c), Qt::LeftButton, {}, InWindow(c, p));
}

void WheelAt(QWidget* window, QPoint inWindow, int notches) {
    QWindow* handle = window->windowHandle();
    // A notch is 120 units of angle delta, with no pixel delta, so notches = -2 sends (0, -240).
    // Flushing delivers the event before returning.
    QWindowSystemInterface::handleWheelEvent(handle, QPointF(inWindow),
                                             QPointF(handle->mapToGlobal(inWindow)), QPoint(),
                                             QPoint(0, 120 * notches));
    QWindowSystemInterface::flushWindowSystemEvents();
}

QString ToolTipAt(TControl* c, QPoint p) {
    // A tooltip still showing from before goes at once, so that only this one can answer.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel")) w->hide();
    // As Qt does when the pointer rests: the help event goes to the widget under the pointer
    // and, while ignored, on to its parents.
    QWidget* window = WidgetOf(c)->window();
    const QPoint inWindow = InWindow(c, p);
    // childAt gives the deepest child at the point, or null when only the window itself lies
    // there.
    QWidget* target = window->childAt(inWindow);
    if (!target) target = window;
    const QPoint local = target->mapFrom(window, inWindow);
    QHelpEvent e(QEvent::ToolTip, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &e);
    // Empty text means no tooltip became visible for this event.
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

void ParkPointer() {
    // The bottom-right corner of the primary screen lies off every window the tests show.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCursor::setPos(screen.bottomRight());
    QCoreApplication::processEvents();
}

void Activate(TCustomForm* form) {
    QApplication::setActiveWindow(WidgetOf(form));
}

RightToLeftLayout::RightToLeftLayout() {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
}

// The destructor sets left to right, whatever the direction was before construction.
RightToLeftLayout::~RightToLeftLayout() {
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

QImage Grab(TControl* c) {
    // Converting to RGB32 gives every grab the same pixel format for PixelAt and comparisons.
    return WidgetOf(c)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage OnScreen(TControl* c) {
    QWidget* w = WidgetOf(c);
    QWidget* window = w->window();
    const QPoint at = w->mapTo(window, QPoint(0, 0));
    // Only the widget's rectangle within its window is grabbed, taken at the widget's offset and
    // with its size.
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

bool SavePng(TControl* c, const std::string& path) {
    const QString file = QString::fromStdString(path);
    // mkpath creates missing parent directories, and the result is whether the PNG was written.
    QDir().mkpath(QFileInfo(file).path());
    return Grab(c).save(file, "PNG");
}

TColor PixelAt(const QImage& image, int x, int y) {
    QRgb p = image.pixel(x, y);
    // The pixel's alpha is dropped, and only red, green and blue go into the TColor.
    return RGB(std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)), std::uint8_t(qBlue(p)));
}

}  // namespace vcl::test
