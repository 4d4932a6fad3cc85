// A private X server for the tests (Xvfb, 1920x1080x24, no window manager)
// and the real pointer and keyboard on it (XTest).
#pragma once

#include <QPoint>
#include <functional>
#include <string>

namespace xvfb
{

// Starts Xvfb on a free display and points DISPLAY at it; false when Xvfb
// is missing or does not come up (the reason in `raison`).
bool demarrer(std::string& raison);
void arreter();
bool actif();

// The real pointer and keyboard (all in screen pixels).
void deplacer(QPoint p);
void appuyer(int bouton = 1);
void relacher(int bouton = 1);
// A move to `depuis`, a press, moves in a few steps to `vers`, a release;
// the Qt events are processed between the steps.
void glisser(QPoint depuis, QPoint vers);
void cliquer(QPoint p);
// A key by its X key symbol name ("Right", "Escape", "Down").
void touche(const char* nom);
// A key pressed while a modifier key is held ("Alt_L", "e").
void toucheAvec(const char* modificateur, const char* nom);

// Processes Qt events until the condition holds or the time runs out
// (3 s unless said); answers the condition.
bool attendre(const std::function<bool()>& condition, int ms = 3000);

} // namespace xvfb

namespace xvfb
{
// Where the X server has the window (its top-left corner on the screen).
QPoint positionX(unsigned long fenetre);
} // namespace xvfb
