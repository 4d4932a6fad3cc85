// The events of forms and controls.
//
// An Event holds at most one handler (the window's); assigning replaces it.
// The layer raises events itself, synchronously, in the order each control
// documents. Raising copies the handler first, so a handler may unload the
// control that raised it; nothing a handler throws leaves the layer.
// Arguments passed by reference (a key code, a cancel flag) come back to the
// control, as the framework's by-reference event arguments do.
#pragma once

#include "platform/forms/corbeille.h"

#include <functional>
#include <memory>
#include <utility>

namespace forms
{

template <class... Args> class Event
{
public:
    using Handler = std::function<void(Args...)>;

    // Most events of most controls never get a handler: the handler lives
    // apart, so that an event without one costs a pointer.
    Event() = default;
    Event(const Event& autre)
        : handler_(autre.handler_ ? std::make_unique<Handler>(*autre.handler_) : nullptr)
    {
    }
    Event& operator=(const Event& autre)
    {
        if (this != &autre)
            handler_ = autre.handler_ ? std::make_unique<Handler>(*autre.handler_) : nullptr;
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Event& operator=(Handler h)
    {
        if (!h)
            handler_.reset();
        else if (handler_)
            *handler_ = std::move(h);
        else
            handler_ = std::make_unique<Handler>(std::move(h));
        return *this;
    }
    explicit operator bool() const { return handler_ != nullptr; }

    // Runs the handler, if any. False when there is none.
    template <class... A> bool raise(A&&... args) const
    {
        if (!handler_)
            return false;
        Handler copie = *handler_;
        detail::entrerEvenement();
        try {
            copie(std::forward<A>(args)...);
        } catch (...) {
            // A handler's failure stops that handler, never the caller.
        }
        detail::sortirEvenement();
        return true;
    }

private:
    std::unique_ptr<Handler> handler_;
};

// Mouse buttons and shift keys as the framework codes them.
enum Bouton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum Maj : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Why a form is being unloaded (QueryUnload).
enum ModeDechargement : int { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };

} // namespace forms
