// The library: the MP3 folders of adrmp3.dat, the listing of the current
// tab into the library grid and the name list, and the command buttons'
// dispatch.
#include "tools/audio/frmaudio.h"

#include "common/nompropre.h"
#include "desk/etatoutils.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/audio/bibliothequemp3.h"
#include "tools/video/lecteurcommun.h"
#include "tools/video/listevideo.h"
#include "tools/video/signetsvideo.h"

#include <cmath>
#include <functional>
#include <random>

namespace Module1
{

namespace
{

std::string fichierdossiers()
{
    return dossierdonnees + "\\conf\\adrmp3.dat";
}

double aleatoire()
{
    static std::mt19937 generateur{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generateur);
}

} // namespace

void FrmAudio::Scom_Click(int index)
{
    switch (index) {
    case 0:
        if (Listemp3.row() >= 1)
            demarrerligne(Listemp3);
        break;
    case 1:
        arreterlecture();
        break;
    case 2:
        if (Listemp3.row() >= 2) {
            Listemp3.setRow(Listemp3.row() - 1);
            demarrerligne(Listemp3);
        }
        break;
    case 3:
        if (Listemp3.row() >= 1 && Listemp3.row() < Listemp3.rows() - 1) {
            Listemp3.setRow(Listemp3.row() + 1);
            demarrerligne(Listemp3);
        }
        break;
    case 4:
        rechercher();
        break;
    case 5:
        fermer();
        return;
    case 6:
        supprimerfichier();
        break;
    case 7:
        creergroupe();
        break;
    case 8:
        supprimergroupe();
        break;
    case 9:
        ajouterentree();
        break;
    case 10:
        retirerentree();
        break;
    case 11:
        creerliste();
        break;
    case 12:
        supprimerliste();
        break;
    case 13:
        gererdossiers();
        break;
    case 14:
        renommerfichier();
        break;
    case 15:
        deplacerentree(-1);
        break;
    case 16:
        deplacerentree(1);
        break;
    default:
        break;
    }
    etatachange();
}

// One listing at a time: a listing asked while one runs (through the
// event loop) waits, and runs once the first has ended.
void FrmAudio::listermp3(int mode, const std::string& recherche)
{
    modedemande_ = mode;
    recherchedemandee_ = recherche;
    ongletdemande_ = Lstmp3.CurrentTab();
    if (listageencours_) {
        listagedemande_ = true;
        return;
    }
    listageencours_ = true;
    do {
        listagedemande_ = false;
        // The tab as it was asked (a search running meanwhile moves it);
        // the strip is drawn again only when it moves.
        if (Lstmp3.CurrentTab() != ongletdemande_)
            Lstmp3.setCurrentTab(ongletdemande_);
        listerfiltre(modedemande_, recherchedemandee_);
    } while (listagedemande_ && isLoaded());
    listageencours_ = false;
    ++listagesfinis_;
    etatachange();
}

void FrmAudio::listerfiltre(int mode, const std::string& texterecherche)
{
    const std::string recherche = cp1252::lower(cp1252::trim(texterecherche));
    if (chargementfini == 1) {
        montreranimation(Animat3, gifoccupe());
        forms::doEvents();
    }
    // A name search keeps the name list's entries.
    if (recherche.empty() || mode == 0)
        Combo27.clear();
    viderenteteliste(Listemp3, {500, 2060, std::max(0, int(Listemp3.width()) - 2860), 0}, "  " + texte(440));
    Listemp3.setColAlignment(0, 4);
    Listemp3.setCol(0);
    Combo27.setVisible(false);
    Listemp3.setVisible(false);
    // The line under the grid's header is painted by the window itself:
    // shown or hidden, the whole window is painted again, so it is set
    // once, as the listing ends, and only when it changes.
    const auto finir = [this](bool lignes = false) {
        if (Line58.visible() != lignes)
            Line58.setVisible(lignes);
        cacheranimation(Animat3);
        forms::doEvents();
    };
    if (dossiermp3.empty() || !fichiers::estDossier(dossiermp3))
        return finir();
    if (!recherche.empty()) {
        // A search moves the tab to its first character (no click, so no
        // second listing); any other first character lists nothing.
        const int onglet = ongletrecherche(recherche);
        if (onglet < 0)
            return finir();
        // The strip drawn again only when it moves, as in listermp3.
        if (Lstmp3.CurrentTab() != onglet)
            Lstmp3.setCurrentTab(onglet);
    }
    const std::string c = cp1252::lower(Lstmp3.Caption());
    std::string dossier = dossiermp3 + "\\";
    if (c != "?" && (recherche.empty() || mode == 1) && fichiers::estDossier(dossiermp3 + "\\" + c))
        dossier = dossiermp3 + "\\" + c + "\\";
    forms::doEvents();
    // A search keeps its paths as the walk finds them (in lower case and
    // trimmed already): only those are sorted.
    const std::string filtre = recherche.empty() ? std::string() : cp1252::lower(Text13.text());
    std::function<bool(const std::string&)> garder;
    if (!recherche.empty())
        garder = [&](const std::string& chemin) {
            return chemin.ends_with(".mp3") && garderrecherche(chemin, recherche, mode, filtre);
        };
    std::vector<std::string> chemins = fichierscollectes(dossier, "*.mp3", "", garder);
    forms::doEvents();
    if (!isLoaded())
        return;
    const int minimum = int(std::nearbyint(numtext::val(Combo1.text())));
    std::vector<std::string> selection;
    if (recherche.empty())
        selection = selectionmp3(chemins, c);
    else
        selection = std::move(chemins);
    const ListageMp3 l = Module1::listermp3(selection, c, minimum, aleatoire);
    if (!l.lignes.empty()) {
        forms::Screen::setMousePointer(13);
        // The rows written into the grid's cells (the grid made first, by
        // asking its size), then shown at once, not cell by cell.
        Listemp3.rows();
        ocx::Grille& grille = Listemp3.grille();
        grille.setRows(int(l.lignes.size()) + 1);
        for (std::size_t k = 0; k < l.lignes.size(); ++k) {
            const LigneMp3& r = l.lignes[k];
            const std::string* cellules[] = {&r.numero, &r.nom, &r.titre, &r.chemin};
            for (int col = 0; col < 4; ++col)
                grille.setCellule(int(k) + 1, col, *cellules[col]);
        }
        Listemp3.montrerTout();
        if (recherche.empty() || mode == 0)
            Combo27.addItems(l.noms);
        forms::Screen::setMousePointer(0);
        Listemp3.setVisible(true);
        Listemp3.setCol(0);
        Listemp3.setRow(0);
        Combo27.setVisible(true);
    }
    finir(!l.lignes.empty());
}

void FrmAudio::chargeradresses()
{
    lecteurs::charger(Combo21, adressesmp3, fichierdossiers());
    dossiermp3 = adressesmp3.empty() ? std::string() : adressesmp3[0];
    if (dossiermp3.empty())
        return;
    if (!fichiers::estDossier(dossiermp3)) {
        dossiermp3.clear();
        Combo21.setListIndex(-1);
        return;
    }
    fichiers::creerDossier(dossiermp3 + "\\media");
    listergroupes();
    razlecture();
}

bool FrmAudio::ecrireadresses()
{
    return lecteurs::ecrire(Combo21, adressesmp3, fichierdossiers());
}

void FrmAudio::Combo21_Click()
{
    const int i = Combo21.listIndex();
    if (i < 0 || std::size_t(i) >= adressesmp3.size() || !fichiers::estDossier(adressesmp3[std::size_t(i)]))
        return;
    dossiermp3 = adressesmp3[std::size_t(i)];
    listermp3();
    fichiers::creerDossier(dossiermp3 + "\\media");
    listergroupes();
    razlecture();
}

// The "M" button: a folder added to the list (with the initials' folders
// made in it), or the chosen one taken off the list.
void FrmAudio::gererdossiers()
{
    const int16_t choix = dialogues.choixdossier();
    if (choix == 6) {
        if (Combo21.listCount() >= maxsignetsvideo) {
            dialogues.message("La liste ne peut pas contenir plus de 65 dossiers.");
            return;
        }
        std::string dossier = cp1252::trim(dialogues.dossier());
        if (dossier.size() < 4)
            return;
        dossier = lecteurs::sansbarrefinale(dossier);
        const std::string nom = lecteurs::nomaccepte(
            cp1252::lower(cp1252::trim(dialogues.demande(texte(438)))), dialogues.message);
        if (nom.empty())
            return;
        if (lecteurs::nomexiste(Combo21, nom))
            return;
        lecteurs::ajouter(Combo21, adressesmp3, nom, dossier);
        fichiers::creerDossier(dossier + "\\#");
        for (char l = 'A'; l <= 'Z'; ++l)
            fichiers::creerDossier(dossier + "\\" + l);
        if (!ecrireadresses())
            dialogues.message("La liste des dossiers n'a pas pu \xEAtre enregistr\xE9"
                              "e.");
        return;
    }
    if (choix != 7)
        return;
    const int retrait = lecteurs::retirer(Combo21, adressesmp3, fichierdossiers());
    if (retrait < 0)
        return;
    if (retrait == 0) {
        dialogues.message("La liste des dossiers n'a pas pu \xEAtre enregistr\xE9"
                          "e.");
        return;
    }
    chargeradresses();
    listermp3();
}

} // namespace Module1
