// SPDX-License-Identifier: MIT
// Accessibility in tests: the interface Qt's framework holds for a control, and a recorder of
// what the framework is told, as a screen reader hears it.
#pragma once

#include <vector>

#include <QAccessible>
#include <QString>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include "qt/QtControlWidget.h"

namespace vcl::test {

// The interface assistive technology sees for a control's widget.
inline QAccessibleInterface* AccessibleOf(const TControl* control) {
    return QAccessible::queryAccessibleInterface(qt::WidgetOf(control));
}

inline QString NameOf(QAccessibleInterface* iface) {
    return iface ? iface->text(QAccessible::Name) : QString();
}

// While it lives, assistive technology counts as listening, and every event the framework is
// told of is kept with the role and name of what it concerns at that moment. Headless Qt has
// no accessibility bridge, so the recorder switches the platform's accessibility on itself,
// as Qt's own tests do.
class TAccessibleEventRecorder {
public:
    struct TEvent {
        QAccessible::Event Type;
        QAccessibleInterface* Interface;
        QAccessible::Role Role;
        QString Name;
    };

    TAccessibleEventRecorder() : FWasActive(QAccessible::isActive()) {
        Current() = this;
        FPrevious = QAccessible::installUpdateHandler(&Record);
        Platform()->setActive(true);
    }
    ~TAccessibleEventRecorder() {
        Platform()->setActive(FWasActive);
        QAccessible::installUpdateHandler(FPrevious);
        Current() = nullptr;
    }
    TAccessibleEventRecorder(const TAccessibleEventRecorder&) = delete;
    TAccessibleEventRecorder& operator=(const TAccessibleEventRecorder&) = delete;

    // The names of the events of one type, in the order they came.
    std::vector<QString> Names(QAccessible::Event type) const {
        std::vector<QString> names;
        for (const TEvent& e : Events)
            if (e.Type == type) names.push_back(e.Name);
        return names;
    }
    int Count(QAccessible::Event type) const { return static_cast<int>(Names(type).size()); }

    std::vector<TEvent> Events;

private:
    static QPlatformAccessibility* Platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static TAccessibleEventRecorder*& Current() {
        static TAccessibleEventRecorder* current = nullptr;
        return current;
    }
    static void Record(QAccessibleEvent* event) {
        QAccessibleInterface* iface = event->accessibleInterface();
        if (!Current() || !iface) return;
        Current()->Events.push_back(
            {event->type(), iface, iface->role(), iface->text(QAccessible::Name)});
    }

    bool FWasActive;
    QAccessible::UpdateHandler FPrevious = nullptr;
};

}  // namespace vcl::test
