/*
 * Holds what the two players share, as free functions working on the caller's own objects. The
 * folder list lives in two places, labels in a combo box and paths in a vector, matched by index.
 * charger fills both from the file, ajouter extends both, and retirer marks a path "--" so that
 * ecrire leaves it out. The marked entry stays in the combo box until the caller runs charger
 * again.
 */
#include "tools/video/lecteurcommun.h"

#include "common/nomvalide.h"
#include "dialogs/fenetres.h"
#include "platform/forms/application.h"
#include "platform/forms/combobox.h"
#include "platform/forms/ecran.h"
#include "platform/media/gif89.h"
#include "platform/media/lecteurmedia.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "tools/video/signetsvideo.h"

#include <cstdio>

namespace Module1::lecteurs
{

// With another osas1 the window stays where it is.
void placer(FenetreOutil& lecteur, int16_t osas1)
{
    if (osas1 == 1)
        lecteur.move(0, 0, forms::Screen::width(), forms::Screen::height());
    else if (osas1 == 0)
        lecteur.placerdocke(hauteurtaches(0));
}

// An srf other than 2 or 3 has no animation to stop, but srf and the lock are reset all the same.
void chargementtermine(int16_t& srf)
{
    if (const char* nom = srf == 2 ? "Animat2" : srf == 3 ? "Animat1" : nullptr)
        cacheranimationprincipale(nom);
    srf = 0;
    verrououtil = 0;
}

std::string messageillisible(const std::string& chemin)
{
    return "Le fichier " + chemin + " ne peut pas \xEAtre lu : il est endommag\xE9 ou d'un format inconnu.";
}

// Either difference counts: a new state on the same track, or a new track in the same state. etat
// and piste are updated only on a change, so a second call with nothing new gives false.
bool SuiviLecture::change(media::LecteurMedia& lecteur)
{
    const int e = lecteur.playState();
    if (e == etat && lecteur.url() == piste)
        return false;
    etat = e;
    piste = lecteur.url();
    return true;
}

std::string position(media::LecteurMedia& lecteur)
{
    const int etat = lecteur.playState();
    if (etat != 2 && etat != 3)
        return {};
    // Minutes are not carried into hours: 125400 gives 125 s, "02:05", and 3725000 gives 3725 s,
    // "62:05".
    const int64_t s = lecteur.position() / 1000;
    char t[32];
    std::snprintf(t, sizeof t, "%02lld:%02lld", static_cast<long long>(s / 60),
                  static_cast<long long>(s % 60));
    return t;
}

void charger(forms::ComboBox& liste, std::vector<std::string>& chemins, const std::string& fichier)
{
    liste.clear();
    chemins.clear();
    for (const SignetVideo& s : liresignetsvideo(fichier)) {
        chemins.push_back(s.chemin);
        liste.addItem(s.libelle);
    }
    if (liste.listCount() > 0)
        liste.setListIndex(0);
}

bool ecrire(forms::ComboBox& liste, const std::vector<std::string>& chemins, const std::string& fichier)
{
    std::vector<SignetVideo> signets;
    // Stops at the shorter of the two lists, so a label without a path is not written.
    for (int i = 0; i < liste.listCount() && std::size_t(i) < chemins.size(); ++i)
        if (chemins[std::size_t(i)] != "--")
            signets.push_back({chemins[std::size_t(i)], liste.list(i)});
    return ecriresignetsvideo(fichier, signets);
}

void ajouter(forms::ComboBox& liste, std::vector<std::string>& chemins, const std::string& libelle,
             const std::string& chemin)
{
    liste.addItem(libelle);
    // Sized from the combo box after the addition, so the new path takes the new label's index:
    // with three labels, index 2.
    chemins.resize(std::size_t(liste.listCount()));
    chemins.back() = chemin;
}

// Only the listed label is normalised; a nom holding capitals or outer blanks would never match.
bool nomexiste(forms::ComboBox& liste, const std::string& nom)
{
    for (int i = 0; i < liste.listCount(); ++i)
        if (cp1252::lower(cp1252::trim(liste.list(i))) == nom)
            return true;
    return false;
}

int retirer(forms::ComboBox& liste, std::vector<std::string>& chemins, const std::string& fichier)
{
    const int i = liste.listIndex();
    if (i < 0 || std::size_t(i) >= chemins.size())
        return -1;
    const std::string ancien = chemins[std::size_t(i)];
    // Marked and not erased, so the later paths keep their labels' indexes and a failed write is
    // undone by putting the one path back.
    chemins[std::size_t(i)] = "--";
    if (!ecrire(liste, chemins, fichier)) {
        chemins[std::size_t(i)] = ancien;
        return 0;
    }
    return 1;
}

std::string nomaccepte(const std::string& nom, const std::function<void(const std::string&)>& message)
{
    // An empty name is returned without a message, as nothing was typed; the caller gets "" in
    // both refusals.
    if (nom.empty() || nomvalide(nom, true))
        return nom;
    message(std::string(messagenominvalide));
    return {};
}

std::string sansbarrefinale(std::string chemin)
{
    // The length limit keeps "C:\" whole, while "C:\films\\" loses both its final backslashes.
    while (chemin.size() > 3 && chemin.back() == '\\')
        chemin.pop_back();
    return chemin;
}

} // namespace Module1::lecteurs
