// For tests of windows that close with Escape: the key pressed and released
// as a person would, on the widget of the window that has the focus, or on
// the window itself when none of its widgets has it.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace testenv
{

inline void echap(QWidget* fenetre)
{
    if (!fenetre)
        return;
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() != fenetre) {
        focus->clearFocus(); // a window left by an earlier test keeps no key
        focus = nullptr;
    }
    QWidget* cible = focus ? focus : fenetre;
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(cible, &appui);
    QApplication::sendEvent(cible, &relache);
}

} // namespace testenv
