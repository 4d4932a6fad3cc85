// What the run-time window reads of the main window behind it: whether the
// desk panel shows with its own system bar, the desk's wallpaper, the
// manager panel the window stands over, and the documentation viewer. The
// main window sets these links at start-up; until then each answers
// nothing (no desk, no wallpaper, no viewer), so the window runs alone.
#pragma once

#include <QImage>
#include <functional>
#include <string>

namespace forms
{
class Form;
}

namespace Vexo
{

struct LiensBureau {
    // The desk panel shows (its system bar then stands in for the desktop's panel).
    std::function<bool()> bureauvisible;
    // The height in pixels of the desk's system bar.
    std::function<int()> hauteurbarresysteme;
    // The wallpaper of the current desk, as the desk shows it.
    std::function<QImage()> papierpeint;
    // While the window stands over the manager panel with the desk shown:
    // the panel's picture in pixels, its top-left corner at the window's
    // left edge and at the screen's top. A null picture otherwise.
    std::function<QImage()> panneaugestionnaire;
    // Opens the documentation viewer on a folder, modal over the window.
    std::function<void(forms::Form& proprietaire, const std::string& adresse)> documentation;
    // Opens the site browser on an address at a place (twips), modal over
    // the window; returns once it is closed.
    std::function<void(forms::Form& proprietaire, int gauche, int haut, int largeur, int hauteur,
                       const std::string& adresse)>
        navigateur;
};

// The links in use (every member empty until the main window sets it).
LiensBureau& liensbureau();

// The answers of the links, with their defaults.
bool bureauvisible();
int hauteurbarresysteme();

} // namespace Vexo
