// A private X server for the tests (Xvfb, 1920x1080x24, no window manager)
// and the real pointer and keyboard on it (XTest).
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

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
// The top-level windows the X server shows (mapped), bottom to top.
std::vector<unsigned long> fenetresMontrees();
// Whether window `a` stands above window `b` (both shown).
bool auDessus(unsigned long a, unsigned long b);
// The shown top-level window of that title (its WM_NAME, UTF-8) of any
// client; 0 when there is none.
unsigned long fenetreNommee(const std::string& titre);
// Where the X server has the window and its size, on the screen.
QRect geometrieX(unsigned long fenetre);
// What the screen shows in that rectangle, as the X server has it.
QImage capturer(const QRect& zone);
// Keeps a screenshot for a person to look at: as <nom>.png in the folder
// TARVO_CAPTURES names, when it is set.
void garder(const QImage& image, const std::string& nom);
} // namespace xvfb
