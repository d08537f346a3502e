// SPDX-License-Identifier: MIT
// The application object: the message loop, the main form and the last stop for exceptions.
#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "wyntra/vcl/Export.h"
#include "wyntra/vcl/classes/Component.h"
#include "wyntra/vcl/classes/Events.h"

namespace vcl {

class TCustomForm;
class TDateChangeNotifier;

using TExceptionEvent = TEvent<void(TObject* Sender, const Exception& E)>;

class VCL_EXPORT TApplication : public TComponent {
    VCL_CLASS(TApplication, TComponent)

    explicit TApplication(TComponent* owner);
    ~TApplication() override;

    // Starts the backend and hands its locale data to the run-time library (a no-op when it
    // runs already).
    void Initialize();
    // Creates a form of class T owned by the application; the first becomes the main form.
    template <class T>
    T* CreateForm(T** reference = nullptr) {
        Initialize();
        T* form = new T(this);
        if (reference) *reference = form;
        FormCreated(form);
        return form;
    }
    // Shows the main form and runs the message loop until it closes or Terminate is called.
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Handles every message that is waiting, then returns.
    void ProcessMessages();

    TCustomForm* MainForm() const { return FMainForm; }
    const String& Title() const { return FTitle; }
    void SetTitle(const String& title) { FTitle = title; }

    // The last stop of every exception raised while a message is handled: OnException when
    // assigned, else ShowException. Exceptions that are no Exception are wrapped in one.
    void HandleException(TObject* sender);
    void ShowException(const Exception& e);

    // The program's one source of news that today's date has changed (DateChange.h).
    TDateChangeNotifier& DateChangeNotifier();

    // The backend's entry point for a change of the toolkit's locale, which comes before the
    // controls hear of it: the day and month names are read again.
    void HandleLocaleChange();

    TExceptionEvent OnException;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void FormCreated(TCustomForm* form);

    TCustomForm* FMainForm = nullptr;
    String FTitle;
    bool FTerminated = false;
    std::unique_ptr<TDateChangeNotifier> FDateChangeNotifier;
};

// The one application object of the program, made on first use.
VCL_EXPORT TApplication* Application();

// Runs one message of the backend: calls body, hands anything it throws to the application.
template <class F>
void GuardMessage(TObject* sender, F&& body) noexcept {
    try {
        body();
    } catch (...) {
        Application()->HandleException(sender);
    }
}

}  // namespace vcl
