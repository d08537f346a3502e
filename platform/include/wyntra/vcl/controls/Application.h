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

// Handles an exception that reached the message loop: its sender and the exception.
using TExceptionEvent = TEvent<void(TObject* Sender, const Exception& E)>;

// The program's application object (vcl::Application()): it starts the backend, owns the forms,
// runs the message loop and is the last stop of exceptions.
class VCL_EXPORT TApplication : public TComponent {
    VCL_CLASS(TApplication, TComponent)

    // Programs use the one Application() gives.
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
    // Ends Run once the message being handled is done.
    void Terminate();
    // Whether Terminate was called.
    bool Terminated() const { return FTerminated; }
    // Handles every message that is waiting, then returns.
    void ProcessMessages();

    // The first form CreateForm made; nullptr before.
    TCustomForm* MainForm() const { return FMainForm; }
    // The program's title, shown where the desktop names it.
    const String& Title() const { return FTitle; }
    void SetTitle(const String& title) { FTitle = title; }

    // The last stop of every exception raised while a message is handled: OnException when
    // assigned, else ShowException. Exceptions that are no Exception are wrapped in one.
    void HandleException(TObject* sender);
    // Shows the exception's message in a message box.
    void ShowException(const Exception& e);

    // The program's one source of news that today's date has changed (DateChange.h).
    TDateChangeNotifier& DateChangeNotifier();

    // The backend's entry point for a change of the toolkit's locale, which comes before the
    // controls hear of it: the day and month names are read again.
    void HandleLocaleChange();

    // Takes the exceptions that reach the message loop in place of ShowException.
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
