// SPDX-License-Identifier: MIT
// The Qt widget set: QApplication's loop, QWidgets behind controls, QTimer behind timers,
// Qt's standard dialogs, Qt's text layout and fonts, and Qt's locale data.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "wyntra/vcl/controls/Application.h"

#include "qt/QtAccessible.h"
#include "qt/QtColorDialog.h"
#include "qt/QtControlWidget.h"
#include "qt/QtConvert.h"
#include "qt/QtFontLookup.h"
#include "qt/QtLocaleData.h"
#include "qt/QtPopupHost.h"
#include "qt/QtStdHosts.h"
#include "qt/QtTextShaping.h"
#include "qt/QtTimerHost.h"
#include "widgetset/WidgetSet.h"

namespace vcl::qt {

namespace {

// Hears a change of the locale where Qt announces it, at the application, before Qt passes
// it on to every widget: the names are new by the time the controls refresh.
class QtLocaleWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
            Application()->HandleLocaleChange();
        return false;
    }
};

void WatchLocale() {
    static QPointer<QtLocaleWatcher> watcher;
    if (watcher) return;
    watcher = new QtLocaleWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

class QtWidgetSet final : public TWidgetSet {
public:
    void Initialize() override {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "vcl";
            static char* argv[] = {name, nullptr};
            // Never freed: widgets of forms still alive at exit must not outlive it.
            new QApplication(argc, argv);
            QApplication::setQuitOnLastWindowClosed(false);
            // Qt's widgets start in the platform's default font, which most of them keep: one
            // font to load at start-up instead of Qt's default and then the platform's.
            QApplication::setFont(ToQFont(TFont()));
        }
        InstallAccessibility();
        WatchLocale();
    }

    void Run() override { QApplication::exec(); }
    void Terminate() override { QCoreApplication::quit(); }

    void ProcessMessages(bool wait) override {
        if (wait) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            return;
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    void ShowError(const String& title, const String& message, TControl* window) override {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
        QMessageBox::critical(WidgetOf(window), ToQString(title), ToQString(message));
    }

    std::unique_ptr<TControlHost> CreateControlHost(TControl* control) override {
        return std::make_unique<QtControlHost>(control);
    }
    std::unique_ptr<TEditHost> CreateEditHost(TCustomEdit* edit) override {
        return MakeEditHost(edit);
    }
    std::unique_ptr<TButtonControlHost> CreateCheckBoxHost(TCustomCheckBox* box) override {
        return MakeCheckBoxHost(box);
    }
    std::unique_ptr<TButtonControlHost> CreateRadioButtonHost(TRadioButton* button) override {
        return MakeRadioButtonHost(button);
    }
    std::unique_ptr<TComboBoxHost> CreateComboBoxHost(TCustomComboBox* box) override {
        return MakeComboBoxHost(box);
    }
    std::unique_ptr<TPageControlHost> CreatePageControlHost(TPageControl* pages) override {
        return MakePageControlHost(pages);
    }
    std::unique_ptr<TSpeedButtonHost> CreateSpeedButtonHost(TSpeedButton* button) override {
        return MakeSpeedButtonHost(button);
    }
    std::unique_ptr<TTimerHost> CreateTimerHost(TTimer* timer) override {
        return std::make_unique<QtTimerHost>(timer);
    }
    std::unique_ptr<TPopupHost> CreatePopupHost(TPopupWindow* popup) override {
        return MakePopupHost(popup);
    }

    bool ExecuteColorDialog(TColor& color) override { return RunColorDialog(color); }

    TTextShaping& TextShaping() override { return FTextShaping; }
    TFontLookup& FontLookup() override { return Fonts(); }
    TLocaleData& LocaleData() override { return FLocaleData; }

private:
    QtTextShaping FTextShaping;
    QtLocaleData FLocaleData;
};

}  // namespace

}  // namespace vcl::qt

namespace vcl {

TWidgetSet& WidgetSet() {
    static qt::QtWidgetSet widgetSet;
    return widgetSet;
}

}  // namespace vcl
