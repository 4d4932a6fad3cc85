// Helpers of the tests that drive this process's own windows on the X
// server: where a control's middle stands on the screen, the wait for every
// window to take its place, and actions queued for when a condition holds.
#pragma once

#include "platform/forms/conteneur.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "tests/xvfb/serveur_x.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace xvfb
{

// The middle of a control on the screen; a control without a window of its
// own is placed through its container's.
inline QPoint centre(forms::Control& c)
{
    if (QWidget* w = c.widgetQt())
        return w->mapToGlobal(w->rect().center());
    QWidget* hote = c.container() ? c.container()->widgetHote() : nullptr;
    return hote ? hote->mapToGlobal(c.pixels().center()) : QPoint();
}

// The form is loaded and its window shows.
inline bool montre(forms::Form& f)
{
    return f.isLoaded() && f.fenetreQt() && f.fenetreQt()->isVisible();
}

// Shown, and standing on the X server where Qt has it: ready for a click.
inline bool pret(forms::Form& f)
{
    return montre(f) && posee(f.fenetreQt());
}

// Every window of this process stands on the X server where Qt has it: what
// a test waits for before its next input.
inline void calme()
{
    EXPECT_TRUE(attendre(posees)) << "a window did not take its place";
}

// Actions that wait for their condition: each runs once when its condition
// holds, also inside the modal windows that a click opens. Those still
// waiting stop with `vider` or with the object.
class Quand
{
public:
    void operator()(std::function<bool()> condition, std::function<void()> action)
    {
        auto minuterie = std::make_unique<QTimer>();
        QTimer* t = minuterie.get();
        t->setInterval(40);
        QObject::connect(t, &QTimer::timeout, [t, condition, action] {
            if (!condition())
                return;
            t->stop();
            action();
        });
        t->start();
        minuteries_.push_back(std::move(minuterie));
    }
    void vider() { minuteries_.clear(); }
    // The last action queued has run (or none is queued).
    bool derniereFaite() const { return minuteries_.empty() || !minuteries_.back()->isActive(); }

private:
    std::vector<std::unique_ptr<QTimer>> minuteries_;
};

} // namespace xvfb
