// SPDX-License-Identifier: MIT
#include "wyntra/vcl/controls/Application.h"

#include <cstdio>
#include <cstdlib>

#include "wyntra/vcl/controls/DateChange.h"
#include "wyntra/vcl/controls/Form.h"
#include "wyntra/vcl/rtl/Locale.h"
#include "wyntra/vcl/rtl/LocaleData.h"

#include "widgetset/WidgetSet.h"

namespace vcl {

const TClassInfo& TApplication::StaticClass() {
    static const TClassInfo info = TClassBuilder<TApplication>("TApplication", false).Build();
    return info;
}

TApplication* Application() {
    // Lives as long as the process: forms and Qt objects may still need it at exit.
    static TApplication* application = new TApplication(nullptr);
    return application;
}

TApplication::TApplication(TComponent* owner) : TComponent(owner) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
    WidgetSet().Initialize();
    // The run-time library reads the names of days and months from the toolkit's locale data.
    SetLocaleData(&WidgetSet().LocaleData());
}

void TApplication::FormCreated(TCustomForm* form) {
    if (!FMainForm) FMainForm = form;
}

namespace {

// A window whose controls cover it wholly is painted by them alone: Qt paints nothing that
// opaque controls hide, so the form itself may never paint.
bool PaintedAny(const TControl& control) {
    if (control.PaintCount() > 0) return true;
    const auto* parent = AsWinControl(&control);
    if (!parent) return false;
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (PaintedAny(*parent->Controls(i))) return true;
    return false;
}

}  // namespace

void TApplication::Run() {
    Initialize();
    FTerminated = false;
    if (FMainForm) FMainForm->Show();
    if (FMainForm && std::getenv("VCL_QUIT_AFTER_FIRST_PAINT")) {
        // Start-up measurements end the process as soon as the main form has been painted.
        while (!PaintedAny(*FMainForm)) WidgetSet().ProcessMessages(true);
        std::fflush(nullptr);
        std::_Exit(0);
    }
    if (!FTerminated) WidgetSet().Run();
    FTerminated = true;
    // The forms go with the application, and what they own with them.
    while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
}

void TApplication::Terminate() {
    FTerminated = true;
    WidgetSet().Terminate();
}

void TApplication::ProcessMessages() {
    Initialize();
    WidgetSet().ProcessMessages(false);
}

void TApplication::HandleException(TObject* sender) {
    // Called from a catch block: rethrow to learn what was caught.
    try {
        try {
            throw;
        } catch (const Exception& e) {
            if (OnException)
                OnException(sender, e);
            else
                ShowException(e);
        } catch (const std::exception& e) {
            Exception wrapped(e.what());
            if (OnException)
                OnException(sender, wrapped);
            else
                ShowException(wrapped);
        } catch (...) {
            Exception wrapped("Unbekannte Ausnahme");
            if (OnException)
                OnException(sender, wrapped);
            else
                ShowException(wrapped);
        }
    } catch (const std::exception& e) {
        // The handler itself failed: nothing is left to ask.
        std::fprintf(stderr, "Exception in exception handler: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Unknown exception in exception handler\n");
    }
}

void TApplication::ShowException(const Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    WidgetSet().ShowError(FTitle.empty() ? String("Fehler") : FTitle, e.Message(), FMainForm);
}

TDateChangeNotifier& TApplication::DateChangeNotifier() {
    if (!FDateChangeNotifier) FDateChangeNotifier = std::make_unique<TDateChangeNotifier>();
    return *FDateChangeNotifier;
}

void TApplication::HandleLocaleChange() {
    GuardMessage(this, [] { LoadFormatSettingsFromDefaultLocale(); });
}

void TApplication::Notification(TComponent* component, TOperation operation) {
    if (operation == TOperation::opRemove && component == FMainForm) FMainForm = nullptr;
    TComponent::Notification(component, operation);
}

}  // namespace vcl
