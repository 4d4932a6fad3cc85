// The two program banks of the players (the video player's C and E, the
// MP3 player's M and N) and their menu bar: the first drop-down closes the
// window, lists the first bank's programs (at most 30, data files
// "-ddn.bin" left out) and opens the documentation; the second reloads and
// lists the second bank's (at most 32). A chosen program runs in the
// run-time window, modal over the player.
#pragma once

#include "platform/ocx/toolbar.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace forms
{
class Form;
}

namespace media
{
class Gif89;
}

namespace Module1
{
class FenetreOutil;
}

namespace Module1::banques
{

// A program as its menu entry shows it, and the file a run takes.
struct Programme {
    std::string texte, fichier;
    bool operator==(const Programme&) const = default;
};
// The programs of a bank folder ("*.bin"), in listing order: the first
// bank's names in lower case with every ".bin" taken out, the second's
// with their case kept (the book editor lists its banks B and G so).
std::vector<Programme> premiere(std::string_view dossier);
std::vector<Programme> seconde(std::string_view dossier);

// A drop-down button of a bank: its first entry, then a hidden rule (key
// `trait`) and `places` hidden program entries "n1", "n2"...
ocx::Toolbar::Bouton deroulant(const char* cle, const char* legende, const char* infobulle,
                               ocx::Toolbar::Entree premiere, const char* trait, std::size_t places);

// The four buttons of the menu bar with their fixed entries.
std::vector<ocx::Toolbar::Bouton> boutons();
// Fills the first menu from its folder (created when missing), the second
// from its own (left as it is when missing).
void remplirpremiere(ocx::Toolbar& barre, const std::string& dossier);
void remplirseconde(ocx::Toolbar& barre, const std::string& dossier);
// Both menus filled as a player loads, from the banks `premiere` and
// `seconde` below "<data>\vexo\": the first not while a run-time window
// is loaded (a program opened the player), and then it shows no programs
// until the next load.
void remplirmenus(ocx::Toolbar& barre, const std::string& premiere, const std::string& seconde);

// A chosen entry: 1 closes, 2 opens the documentation, 3 runs the first
// bank's program `fichier`, 4 reloads the second bank, 5 runs its program
// `fichier`; 0 nothing.
struct Choix {
    int action = 0;
    std::string fichier;
};
Choix choisir(ocx::Toolbar& barre, int bouton, int entree);

// What a player's menu bar does with its chosen entry: `fermer` closes;
// the documentation opens over `lecteur`; the first bank's program runs
// through `executer(0, fichier)` unless `occupee` is 1 (it is 1 from then
// on: the run sets it back); the second bank is listed again from its
// folder `seconde` below "<data>\vexo\"; its program runs through
// `executer(1, fichier)`, `minuterie` back to 0 first. The state is
// written again after all but the close and an entry that does nothing.
struct MenuLecteur {
    int16_t& occupee;
    int16_t& minuterie;
    const std::string& seconde;
    std::function<void()> fermer;
    std::function<void(int banque, const std::string& fichier)> executer;
};
void menu(forms::Form& lecteur, ocx::Toolbar& barre, int bouton, int entree, const MenuLecteur& m);

// Runs a program file in the run-time window, modal over the owner, with
// the run's origin `origine` and, when not empty, `projet` as the current
// project during the run; `animation`, the owner's busy animation, plays
// until the run-time window shows. False when the program is missing or
// does not compile (nothing is said); the main window's program panel is
// reset either way.
bool executer(FenetreOutil& proprietaire, media::Gif89& animation, const std::string& chemin, int16_t origine,
              const std::string& projet);

// A bank's folder below "<data>\vexo\" ("vexo2\Bank-E" and the like).
std::string dossier(const std::string& banque);

// Runs program `fichier` of the first bank (0, its folder `premiere` below
// "<data>\vexo\") or of the second (1, its folder `seconde`, which is also
// the current project during the run), as `executer` does.
bool executerbanque(FenetreOutil& proprietaire, media::Gif89& animation, int banque,
                    const std::string& premiere, const std::string& seconde, const std::string& fichier,
                    int16_t origine);

// The first menu's "documentation": the documentation window over
// `proprietaire`.
void documentation(forms::Form& proprietaire);

} // namespace Module1::banques
