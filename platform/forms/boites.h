// The boxes the layer opens over a window (messages, progress, pages,
// printing): windows of their own, standing over the window they belong to.
#pragma once

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace forms
{

// Makes a box without a parent stand over `fenetre` (by default the active
// window), when it is on the screen: Qt centres the box there as it shows
// (unless the box was placed already) and the window manager keeps it above
// that window, as it would a child's. A child would go with the window: an
// unloaded form's window, a control's frame go by a deferred delete, which
// the events let through during the box's exec (or the work it stands for)
// carry out, and an unloaded window may still be reported active a while
// after. The window's end leaves the box where it is.
inline void placerDessus(QWidget& boite, const QWidget* fenetre = QApplication::activeWindow())
{
    if (!fenetre)
        return;
    fenetre = fenetre->window();
    if (fenetre == &boite || !fenetre->isVisible() || !fenetre->windowHandle())
        return;
    boite.winId();
    if (QWindow* w = boite.windowHandle())
        w->setTransientParent(fenetre->windowHandle());
}

} // namespace forms
