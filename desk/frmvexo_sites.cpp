// The download page of the backup sets: the site list (the built-in data
// server and the sites of the FTP profiles), the check of the chosen site
// and its categories, and the download of an archive into the chosen set.
#include "archive/tarvo.h"
#include "common/clientserveur.h"
#include "common/decoupeinfos.h"
#include "common/nompropre.h"
#include "common/profilftp.h"
#include "controls/klbtab.h"
#include "desk/bureau_aides.h"
#include "desk/frmvexo.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

#include "start/globales.h"
#include "start/serveur.h"
#include <algorithm>

namespace Module1
{

namespace
{

// This text also identifies the entry: choixsite treats a box showing it as position 0.
constexpr std::string_view serveurintegre = "Serveur Tarvo";

// The catalogue's categories into List1(6).
void listercategories(FrmVexo& f)
{
    // Both the returned count and the real size bound the loop, so a short list is not read past
    // its end. listeinfos is shared and is emptied once its names are in the box.
    const int haut = decoupeinfos(0, 0);
    for (int i = 0; i < haut && i < int(listeinfos.size()); ++i)
        f.List1(6).addItem(nompropre(listeinfos[std::size_t(i)]));
    listeinfos.clear();
}

} // namespace

// Fills the site box with the built-in server first, at position 0, then one entry per profile
// file, and ends with the built-in server selected and its address read. A missing profile folder
// is created, which leaves the single built-in entry.
void FrmVexo::listersites()
{
    forms::ComboBox& sites = Combo1(10);
    sites.clear();
    sites.addItem(std::string(serveurintegre));
    const std::string dossier = dossierprofils();
    if (!fichiers::estDossier(dossier)) {
        fichiers::creerChemin(dossier);
    } else {
        // The last four characters are the extension, so "site.dat" is shown as "Site". A file
        // named just ".dat" would give an empty entry and is skipped.
        for (const std::string& nom :
             fichiers::lister(dossier + "\\", "*.dat", fichiers::Sorte::Fichiers, false))
            if (const std::string n = cp1252::trim(nom); n.size() > 4)
                sites.addItem(nompropre(n.substr(0, n.size() - 4)));
    }
    sites.setText(std::string(serveurintegre));
    lireserveur();
}

// Turns the chosen site into adresseserveur, then asks that address for its catalogue. The lists
// and the label are emptied first, so a failed check leaves nothing of the former site on the
// page.
void FrmVexo::choixsite()
{
    forms::ComboBox& sites = Combo1(10);
    List1(6).clear();
    List1(7).clear();
    controle<forms::Label>("Label4", 33).setCaption("-");
    int position = sites.listIndex();
    if (sites.text() == serveurintegre)
        position = 0;
    if (position < 0)
        return;
    // The way back to the built-in server, taken when the profile cannot be read or holds no
    // address.
    const auto integre = [&] {
        sites.setText(std::string(serveurintegre));
        lireserveur();
    };
    if (position == 0) {
        lireserveur();
    } else {
        const std::string montre = cp1252::trim(sites.text());
        // The stored name of the shown one, whose first letter is in upper case.
        std::string nom = bureau::nomreel(fichierprofil(montre));
        // Takes ".dat" off the stored file name; a result shorter than four characters becomes
        // empty, which counts as no profile.
        nom.resize(nom.size() >= 4 ? nom.size() - 4 : 0);
        const std::optional<ProfilFtp> profil = nom.empty() ? std::nullopt : lireprofil(nom);
        if (!profil || !renseigne(profil->adresse)) {
            integre();
        } else {
            std::string adresse = cp1252::trim(profil->adresse);
            std::replace(adresse.begin(), adresse.end(), '\\', '/');
            if (adresse.back() != '/')
                adresse += '/';
            adresseserveur = adresse + "data/";
        }
    }
    // Emptied before the check because ouvrirtelechargement takes a filled text for a catalogue
    // already fetched.
    textesinfos[0].clear();
    const std::string reponse = verifieserveur("", "tarvo.bin");
    if (reponse.compare(0, 3, "ERR") == 0) {
        dialogues.texte(401);
        return;
    }
    textesinfos[0] = reponse;
    listercategories(*this);
    forms::doEvents();
}

bool FrmVexo::ouvrirtelechargement()
{
    listersites();
    forms::ListBox& jeux = List1(4);
    if (jeux.listIndex() < 0 && jeux.listCount() > 0)
        jeux.setListIndex(0);
    // The server is asked only when no catalogue is held. If that check fails, the function
    // returns before a panel has been shown or hidden.
    if (textesinfos[0].empty()) {
        const std::string reponse = verifieserveur("", "tarvo.bin");
        if (reponse.compare(0, 3, "ERR") == 0) {
            dialogues.texte(401);
            return false;
        }
        textesinfos[0] = reponse;
    }
    List1(6).clear();
    List1(7).clear();
    controle<forms::Label>("Label4", 33).setCaption("-");
    listercategories(*this);
    Picture3(63).zorder(0);
    Picture3(63).setVisible(true);
    Picture3(55).setVisible(false);
    forms::doEvents();
    return true;
}

// Fetches the selected archive into the selected set and tells whether it arrived. Nothing is
// fetched unless both lists have a selection with a name.
bool FrmVexo::telechargerarchive()
{
    forms::ListBox& entrees = List1(7);
    forms::ListBox& jeux = List1(4);
    if (entrees.listIndex() < 0 || jeux.listIndex() < 0)
        return false;
    const std::string nom = cp1252::trim(entrees.list(entrees.listIndex()));
    const std::string jeu = cp1252::trim(jeux.list(jeux.listIndex()));
    if (nom.empty() || jeu.empty())
        return false;
    const std::string racine = dossierdonnees + "\\backup\\tarvo\\";
    // The list shows a tidied name, so the set's real folder name is looked up on disk before the
    // path is built.
    const std::string dossier = racine + bureau::nomreel(racine + jeu) + "\\";
    // The download lands in the temporary folder and replaces the older
    // archive only once the library has read it whole.
    const std::string recu = dossiertemporaire + "\\telechargement.bak";
    fichiers::supprimerFichier(recu);
    // The archive is checked only after a download that returned 1, and copied only after a good
    // check. A failure at either step leaves the older archive untouched.
    bool fait = telechargefichier(0, "", nom, recu) == 1 && tarvo::verifier(recu).ok();
    if (fait)
        fait = fichiers::copier(recu, dossier + nom + ".bak");
    fichiers::supprimerFichier(recu);
    // A note that already exists is kept, so fetching the same archive again does not overwrite
    // it.
    if (fait && !fichiers::existe(dossier + nom + ".txt"))
        fichiers::ecrire(dossier + nom + ".txt", "T\xE9l\xE9"
                                                 "charg\xE9 depuis " +
                                                     adresseserveur + nomserveur(0, nom, ".bin"));
    if (!fait)
        dialogues.texte(401);
    return fait;
}

void FrmVexo::boutonsechange(int index)
{
    if (index == 9) {
        const int onglet = controle<controls::KLBTab>("Onglet1").CurrentTab();
        if (onglet != 0 && onglet != 1)
            return;
        // The module page (tool 11) or the interface-script page (tool 12).
        const std::size_t page = onglet == 0 ? 11 : 12;
        // A page without an opening function gives the message and leaves tictac and the lock as
        // they were.
        if (!outils_[page].ouvrir) {
            dialogues.message(std::string(messageindisponible));
            return;
        }
        // Both are set before the page opens, because its opening code may already read tictac,
        // and the lock makes Form_Click leave a tool that is still loading.
        tictac = int16_t(page);
        verrououtil = 1;
        outils_[page].ouvrir();
        forms::doEvents();
        return;
    }
    if (index == 15) {
        // Without a chosen archive the page stays open. Otherwise it closes after success and
        // failure alike, since telechargerarchive has already reported the failure.
        if (List1(7).listIndex() < 0)
            return;
        telechargerarchive();
        listersauvegardes(1);
    }
    Picture3(63).setVisible(false);
    Picture3(55).setVisible(false);
    forms::doEvents();
}

} // namespace Module1
