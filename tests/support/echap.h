// For tests of windows' own keys (Escape, and the letters with Ctrl held):
// the key pressed and released as a person would, on the widget of the
// window that has the focus, or on the window itself when none of its
// widgets has it.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace testenv
{

inline void touche(QWidget* fenetre, Qt::Key k, Qt::KeyboardModifiers maj, const QString& texte = {})
{
    if (!fenetre)
        return;
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() != fenetre) {
        focus->clearFocus(); // a window left by an earlier test keeps no key
        focus = nullptr;
    }
    QWidget* cible = focus ? focus : fenetre;
    QKeyEvent appui(QEvent::KeyPress, k, maj, texte);
    QKeyEvent relache(QEvent::KeyRelease, k, maj, texte);
    QApplication::sendEvent(cible, &appui);
    QApplication::sendEvent(cible, &relache);
}

inline void echap(QWidget* fenetre)
{
    touche(fenetre, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
}

// A letter key with Ctrl held.
inline void controle(QWidget* fenetre, Qt::Key k)
{
    touche(fenetre, k, Qt::ControlModifier);
}

} // namespace testenv
