// For tests of modal forms: runs an action once the form shows, when its
// modal loop is running (its load may pass through the event loop first).
// Any form of the forms framework will do (the test support includes no
// folder of the program, so it takes the form's type as it comes).
#pragma once

#include <QTimer>
#include <functional>

namespace testenv
{

// Looks again at each turn of the event loop; gives up after `essais` turns.
template <class Form> void quandVisible(Form& f, std::function<void()> action, int essais = 5000)
{
    QTimer::singleShot(1, [&f, action = std::move(action), essais]() mutable {
        if (f.isLoaded() && f.visible())
            action();
        else if (essais > 0)
            quandVisible(f, std::move(action), essais - 1);
    });
}

} // namespace testenv
