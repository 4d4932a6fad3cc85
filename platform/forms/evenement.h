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
#include <utility>

namespace forms
{

template <class... Args> class Event
{
public:
    using Handler = std::function<void(Args...)>;

    Event& operator=(Handler h)
    {
        handler_ = std::move(h);
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(handler_); }

    // Runs the handler, if any. False when there is none.
    template <class... A> bool raise(A&&... args) const
    {
        if (!handler_)
            return false;
        Handler copie = handler_;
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
    Handler handler_;
};

// Mouse buttons and shift keys as the framework codes them.
enum Bouton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum Maj : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Why a form is being unloaded (QueryUnload).
enum ModeDechargement : int { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };

} // namespace forms
