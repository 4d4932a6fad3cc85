// What the two players (the video player and the MP3 player) do alike:
// their opening as tool windows, the end of their load, their busy
// animation, the position of what plays and their list of folders kept in
// a combo box beside the folders' paths.
#pragma once

#include "tools/fenetreoutil.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace forms
{
class ComboBox;
class Form;
} // namespace forms

namespace media
{
class Gif89;
class LecteurMedia;
} // namespace media

namespace Module1::lecteurs
{

// A player as the main window's protocol knows it: its `decharger`, its
// window, its opening from the launcher (docked, modeless over the main
// window) and from the side bar (over the whole screen, modal).
template <class Fenetre> Outil outil(forms::Form& principale)
{
    Fenetre& f = forms::instance<Fenetre>();
    Outil outil = outilfenetre(f, principale, [&f] {
        f.osas1 = 0;
        f.srf = 2;
    });
    outil.pleinecran = [&f] {
        f.srf = 3;
        f.osas1 = 1;
        f.show(forms::Modal, nullptr);
    };
    return outil;
}

// The player's place for its opener (`osas1`): 1 the whole screen (the side
// bar's), 0 docked beside the desk (the launcher's).
void placer(FenetreOutil& lecteur, int16_t osas1);

// Once loaded: the opener's busy animation stops (`srf` 2 the launcher's,
// 3 the side bar's), then `srf` and the tool lock go back to 0.
void chargementtermine(int16_t& srf);

// The position of what plays, "mm:ss" ("" when nothing plays).
std::string position(media::LecteurMedia& lecteur);

// What plays and its state as the player's block in the main window's
// state last showed them: `change` tells whether either changed since,
// and keeps them as they now are.
struct SuiviLecture {
    int etat = -1;
    std::string piste;
    bool change(media::LecteurMedia& lecteur);
};

// What a player tells of a file its backend could not read.
std::string messageillisible(const std::string& chemin);

// The folders listed in `liste` with their paths in `chemins` (entry i of
// one belongs to entry i of the other). `charger` fills both from the file
// (the first entry chosen when there is one); `ecrire` writes them, less
// those marked "--"; `nomexiste` tells whether a name (lower case,
// trimmed) is listed already; `retirer` marks the chosen entry and writes
// the file again, the entry kept when writing fails: -1 none chosen, 0 not
// written, 1 done.
// `ajouter` lists a folder at the end.
void charger(forms::ComboBox& liste, std::vector<std::string>& chemins, const std::string& fichier);
bool ecrire(forms::ComboBox& liste, const std::vector<std::string>& chemins, const std::string& fichier);
void ajouter(forms::ComboBox& liste, std::vector<std::string>& chemins, const std::string& libelle,
             const std::string& chemin);
bool nomexiste(forms::ComboBox& liste, const std::string& nom);
int retirer(forms::ComboBox& liste, std::vector<std::string>& chemins, const std::string& fichier);

// A name the user typed for a new entry: itself when valid, "" when empty
// or not valid (then `message` tells the user so).
std::string nomaccepte(const std::string& nom, const std::function<void(const std::string&)>& message);

// A folder's path without its trailing backslashes (a drive's root keeps
// its own).
std::string sansbarrefinale(std::string chemin);

} // namespace Module1::lecteurs
