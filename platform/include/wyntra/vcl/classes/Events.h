// SPDX-License-Identifier: MIT
// Event properties: a handler bound to an object, as the platform's "method of object".
#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <utility>

#include "wyntra/vcl/rtl/SysUtils.h"

namespace vcl {

class TObject;

// A handler that a class publishes under a name, so that form files can bind events to it.
// Invoker holds a std::function<void(TObject*, Args...)> for the handler's signature.
struct TPublishedMethod {
    std::string Name;           // the name form files bind events to
    std::type_index Signature;  // the handler's signature, void(Args...)
    std::any Invoker;           // the std::function that calls it
};

// An event's binding as form streaming sees it: the object and the published handler.
struct TMethod {
    TObject* Data = nullptr;                          // the object whose handler is bound
    const TPublishedMethod* Code = nullptr;           // the handler; nullptr for none
    bool operator==(const TMethod&) const = default;  // the same binding
};

template <class Signature>
class TEvent;

// An event slot: empty, or a handler with its object. Call it only when it is assigned.
template <class... Args>
class TEvent<void(Args...)> {
public:
    // How a published handler is called: with its object and the event's arguments.
    using Invoker = std::function<void(TObject*, Args...)>;

    TEvent() = default;

    // Binds a member function of an object.
    template <class C, class M>
    TEvent(C* object, void (M::*handler)(Args...))
        : FCall([object, handler](Args... args) {
              (object->*handler)(std::forward<Args>(args)...);
          }) {}

    // Binds any callable (tests, lambdas).
    template <class F>
    requires std::is_invocable_v<F&, Args...> &&
        (!std::is_same_v<std::decay_t<F>, TEvent>)TEvent(F callable)
        : FCall(std::move(callable)) {}

    // Binds a published handler of an object; the handler's signature must match.
    static TEvent FromMethod(const TMethod& method) {
        TEvent event;
        if (!method.Code) return event;
        if (method.Code->Signature != typeid(void(Args...)))
            throw EConvertError("Ungültiger Eigenschaftswert: " + method.Code->Name +
                                " passt nicht zum Ereignis");
        auto invoke = std::any_cast<Invoker>(method.Code->Invoker);
        TObject* data = method.Data;
        event.FCall = [invoke, data](Args... args) { invoke(data, std::forward<Args>(args)...); };
        event.FMethod = method;
        return event;
    }

    // Whether a handler is assigned.
    explicit operator bool() const { return static_cast<bool>(FCall); }
    // Calls the handler; only when one is assigned.
    void operator()(Args... args) const { FCall(std::forward<Args>(args)...); }

    // The published binding, empty when the event was bound in code.
    const TMethod& Method() const { return FMethod; }

private:
    std::function<void(Args...)> FCall;
    TMethod FMethod;
};

// The plain event: only the sender.
using TNotifyEvent = TEvent<void(TObject* Sender)>;

}  // namespace vcl
