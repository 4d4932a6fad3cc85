// A private X server for the tests (Xvfb, 1920x1080x24, no window manager)
// and the real pointer and keyboard on it (XTest).
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

class QWidget;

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
// the Qt events are processed between the steps. Over a window of this
// process each step waits until the window has had the one before, and the
// call returns once it has had the release.
void glisser(QPoint depuis, QPoint vers);
// A click of its own: one made at the place of the press before, within the
// double-click time, waits until it cannot be the second half of a double
// click.
void cliquer(QPoint p);
// A double click: both clicks sent together, however slow the machine.
void doubleCliquer(QPoint p);
// A key by its X key symbol name ("Right", "Escape", "Down").
void touche(const char* nom);
// A key pressed while a modifier key is held ("Alt_L", "e").
void toucheAvec(const char* modificateur, const char* nom);

// Processes Qt events until the condition holds or the time runs out
// (a minute unless said: a deadline for a loaded machine, the wait itself ends
// as soon as the condition holds); answers the condition.
bool attendre(const std::function<bool()>& condition, int ms = 60000);

// Lets more than the double-click time pass, so that the next click at the
// same place is a click of its own (the X server stamps each event when it
// takes it, and every event sent before has been taken).
void pauseDoubleClic();

} // namespace xvfb

namespace xvfb
{
// Where the X server has the window (its top-left corner on the screen).
QPoint positionX(unsigned long fenetre);
// The top-level windows the X server shows (mapped), bottom to top.
std::vector<unsigned long> fenetresMontrees();
// Whether window `a` stands above window `b` (both shown).
bool auDessus(unsigned long a, unsigned long b);
// The shown top-level window of that title (its WM_NAME, UTF-8), or made
// for the form of that name (its WM_WINDOW_ROLE), of any client; 0 when
// there is none.
unsigned long fenetreNommee(const std::string& titre);
// Where the X server has the window and its size, on the screen.
QRect geometrieX(unsigned long fenetre);
// The shown top-level window holding that point of the screen (the
// topmost); 0 when there is none.
unsigned long fenetreSous(QPoint p);
// Whether the keyboard's input goes to that window (the X input focus is
// on it or on one of its children).
bool aLeClavier(unsigned long fenetre);
// What the screen shows in that rectangle, as the X server has it.
QImage capturer(const QRect& zone);
// Whether the X server shows that window of this process, where Qt has it.
bool posee(const QWidget* fenetre);
// Whether every window this process shows stands on the X server where Qt
// has it: what a test waits for before it clicks what it has just shown.
bool posees();
// Whether a click at that point of the screen reaches a widget of this
// process that takes it: one there, enabled, and not behind a modal window
// (Qt drops input to a window a modal one blocks; it does not keep it).
bool cliquable(QPoint p);
// Captures the zone until `pret` accepts the picture or the time runs out
// (a minute unless said); answers the last capture.
QImage capturerQuand(const QRect& zone, const std::function<bool(const QImage&)>& pret, int ms = 60000);
// Keeps a screenshot for a person to look at: as <nom>.png in the folder
// TARVO_CAPTURES names, when it is set.
void garder(const QImage& image, const std::string& nom);
} // namespace xvfb

namespace xvfb
{
// The processor time a process has used so far, all its threads (ms); -1
// when it cannot be read. A test sees by it that a loop of another process
// runs, however loaded the machine is.
qint64 tempsProcesseur(qint64 pid);
// Whether the main thread of a process waits in its event loop with nothing
// to do (asleep in poll): a program under test that has written its state at
// the end of a run has then also finished the run's last pass over its
// events, during which input is dropped as input during a run. An ended
// process is at rest.
bool auRepos(qint64 pid);
} // namespace xvfb
