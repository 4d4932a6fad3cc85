// FenetreOutil: what every tool window does alike as a window of the
// one-tool-window protocol (desk/outils.h): its place docked beside the
// desk, its unload's report and thumbnail, its close by the user, a program
// of its banks run in the run-time window over it, and the choice box
// asked over it. Each routine works on the window itself and on what its
// caller hands it; none reaches into the tool's own controls.
#pragma once

#include "desk/outils.h"
#include "platform/forms/form.h"
#include "script/runwindow/lancement.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace media
{
class Gif89;
}

namespace Module1
{

// A window's rectangle on the screen, in twips.
struct PlaceOutil {
    int32_t gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    bool operator==(const PlaceOutil&) const = default;
};

// Where a tool window goes for its opener: `ouverture` 0 docked beside the
// side bar, below the tab bar (the launcher's), 1 the whole width under the
// top bar; by the display mode (modes other than 0 and 1 count as 2), on a
// screen of `largeur` x `hauteur` with a task bar `taches` high. False for
// any other opening, `place` then unchanged.
bool placeouverture(int ouverture, int modeaffichage, int32_t largeur, int32_t hauteur, int32_t taches,
                    PlaceOutil& place);

// The busy picture of the tools: "<program folder>\data\gif\ani3.gif".
std::string gifoccupe();
// A tool's busy animation in front, shown and playing (with `fichier`, that
// picture loaded first), or stopped and hidden.
void montreranimation(media::Gif89& animation, const std::string& fichier = {});
void cacheranimation(media::Gif89& animation);

// A tool window as the main window's protocol knows it: its `decharger`,
// the window, and its opening modeless over the main window once `preparer`
// has set what the opener tells it.
template <class Fenetre>
Outil outilfenetre(Fenetre& f, forms::Form& principal, std::function<void()> preparer = {})
{
    return {.decharger = [&f] { f.decharger(); },
            .fenetre = &f,
            .ouvrir =
                [&f, &principal, preparer = std::move(preparer)] {
                    if (preparer)
                        preparer();
                    f.show(forms::Modeless, &principal);
                }};
}

class FenetreOutil : public forms::Form
{
public:
    // `numero` is the tool's number in the protocol (1..21), 0 for a window
    // that the protocol does not close.
    FenetreOutil(std::string nom, int numero);
    ~FenetreOutil() override;

    int numerooutil() const { return numero_; }

    // Set by the opener before the load: `osas1` how the window opens (for
    // the players 1 over the whole screen, 0 docked), `srf` the opener's
    // busy animation to stop once loaded (2 the launcher's, 3 the side
    // bar's; 0 none).
    int16_t osas1 = 0, srf = 0;
    // The tool target (`outilactif`) as it was before the window took it.
    int16_t outilprecedent = 0;

    // Asked, while the window is loaded, before the program ends: false
    // keeps the program open. A tool that holds work not stored asks its
    // own « Enregistrer les modifications ? » (Oui stores, Non drops,
    // Annuler keeps); the others have nothing to ask.
    virtual bool garderavantdequitter() { return true; }

    // The window placed docked beside the desk, or for its opener (see
    // placeouverture; any other opening leaves it where it stands).
    void placerdocke(int32_t taches = 0);
    void placerouverture(int ouverture, int32_t taches = 0);

    // A bank's program file made the current program and loaded into the
    // program store (the temporary folder made first): false when it cannot
    // be (nothing is said). Whichever way the run went, `finirprogrammebanque`
    // resets the main window's program panel and tells it that a tool's
    // runner ran a program.
    bool installerprogrammebanque(const std::string& chemin);
    void finirprogrammebanque();

    // Runs the program installed as the current one in the run-time window,
    // modal over this window, started from `origine` (origineexec): the
    // busy animation plays until the run-time window shows, and the count of
    // the program store comes back afterwards.
    Vexo::FinExecution executerprogrammebanque(media::Gif89& animation, int16_t origine);

    // The choice box over this window in layout `typ`, its buttons captioned
    // in the order of their answers (layout 0: 7 first, then 6), the question
    // above them when one is given: the answer (0 when closed without one).
    int16_t choisir(int16_t typ, const std::vector<std::string>& legendes, const std::string& question = {});

protected:
    // Escape does what the window's close or cancel does: `fermer` runs on
    // Escape, whichever of its controls has the focus (key preview being a
    // design setting, the tool's design calls it at every load). A tool
    // whose Escape has a meaning of its own does not call it.
    void echapferme(std::function<void()> fermer);
    // Ctrl+Z and Ctrl+Y do what the tool's undo and redo buttons do (at
    // every load, as above).
    void annulerrefaire(std::function<void()> annuler, std::function<void()> refaire);
    // Ctrl+S and Ctrl+O do what the tool's store and open commands do (at
    // every load, as above); a tool without one of them passes an empty
    // function and the key is left alone.
    void enregistrerouvrir(std::function<void()> enregistrer, std::function<void()> ouvrir);
    // The last steps of `decharger`, once the tool's own clean-up is done:
    // the window unloaded when it still is, and the main window told so
    // unless the window stands outside the protocol (`rapport` false).
    void finirdechargement(bool rapport = true);
    // At the load, the tool target becomes the window's `outil`, the one
    // before kept; at the close, that one is given back.
    void prendreoutilactif(int16_t outil);
    void rendreoutilactif();
    // The last step of the tool's own close, its window unloaded: the main
    // window runs its close callback for this tool.
    void fermerparlutilisateur();
    // At unload, while the main window asks for a thumbnail: the window's
    // picture saved into the desk's capture file.
    void capturerminiature();

private:
    int numero_;
    // The keys of echapferme, annulerrefaire and enregistrerouvrir, on the
    // form's key preview.
    void brancherclavier();
    std::function<void()> echap_, annuler_, refaire_, enregistrer_, ouvrir_;
};

} // namespace Module1
