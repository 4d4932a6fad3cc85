// Running a program from the desk: a click on a program of the desk list,
// on a desktop icon or on a system-bar icon takes one road. The program
// file is loaded into the program store (unpacked into the work file,
// the engine reset, its scripts compiled into slots 10, 20 ...), the
// run-time window shows it modally, and on its first run from that place
// the program gets its thumbnail from the window's picture.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "desk/bureau_aides.h"
#include "desk/fichiers/entreeicone.h"
#include "desk/fichiers/programme.h"
#include "desk/fichiers/vignette.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"
#include "script/compiler/stockscripts.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/transmit.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/lancement.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

// A program file's path less ".bin".
std::string sansbin(const std::string& chemin)
{
    return chemin.substr(0, chemin.size() >= 4 ? chemin.size() - 4 : 0);
}

} // namespace

// Entry point of the desk program list: the program selected in it.
void FrmVexo::lancerprogliste()
{
    if (lancementencours == 1)
        return;
    const std::string affiche = bureau::selection(Bbureau(1));
    const std::string nom = cp1252::lower(cp1252::trim(affiche));
    if (nom.empty() || nom == cp1252::lower(texte(9)))
        return;
    lancementencours = 1;
    const std::string dossier = cp1252::lower(cp1252::trim(bureau::selection(Bbureau(0))));
    const std::string programme =
        dossierprogrammebureau(dossierdonnees, projetbureau, dossier) + nom + ".bin";
    if (!fichiers::estFichier(programme)) {
        lancementencours = 0;
        return;
    }
    Picture3(42).setVisible(false);
    projetchoisi = projetbureau;
    repertoirechoisi = dossier;
    progchoisi = affiche;
    banquememo = projetchoisi;
    repertoirememo = repertoirechoisi;
    progmemo = progchoisi;
    const std::string dossierprog = dossierprogrammebureau(dossierdonnees, projetchoisi, repertoirechoisi);
    // The thumbnail takes the program file's own name, as the folder has it.
    const std::string reel = bureau::nomreel(dossierprog + cp1252::trim(progchoisi) + ".bin");
    lancerprogramme(Depart::Liste, dossierprog + reel, dossierprog + sansbin(reel) + ".bmp");
}

void FrmVexo::lancerprogramme(Depart entree, const std::string& programme, const std::string& vignette,
                              int emplacement, const std::string& fichierentree)
{
    const bool icone = entree != Depart::Liste;
    auto animer = [this](bool oui) { oui ? FrmVexo::animer("Animat1") : arreteranimation("Animat1"); };
    if (icone) {
        animer(true);
        forms::doEvents();
    }
    execbureau = 1;
    if (!fichiers::estFichier(vignette)) {
        // A capture left by another window never becomes this program's thumbnail.
        bureau::supprimer(fichiercapture());
        Vexo::faireminiature = 1;
    }
    std::string chemin = programme;
    std::string projet;
    if (entree == Depart::Liste) {
        projet = cp1252::trim(projetchoisi);
        fichiers::creerChemin(dossiertemporaire);
    } else if (const auto e = lireentree(fichierentree)) {
        // An icon's program runs in the project its entry names.
        projet = cp1252::trim(e->projet);
        if (entree == Depart::IconeBarre)
            chemin = programmeentree(dossierdonnees, *e).value_or(std::string());
    } else if (entree == Depart::IconeBarre) {
        chemin.clear(); // the entry is gone: nothing to run
    }
    progcourant = chemin;
    if (entree == Depart::Liste && !fichiers::estFichier(chemin)) {
        razlpa0();
        execbureau = Vexo::faireminiature = lancementencours = 0;
        return;
    }
    forms::cederSiSaisie();
    if (icone) {
        banquememo.clear();
        repertoirememo.clear();
        progmemo.clear();
        listesarefaire = 0;
    }
    const Installation installation = installerprogramme(chemin);
    forms::cederSiSaisie();
    if (installation.issue != Installation::Installe) {
        // Unreadable, missing or not compiled: the store is empty again and
        // the work file gone; nothing shows and nothing is said.
        if (icone)
            animer(false);
        if (installation.issue == Installation::Erreur)
            razlpa0();
        execbureau = Vexo::faireminiature = lancementencours = 0;
        forms::doEvents();
        if (entree == Depart::IconeBarre)
            etatclic = 0;
        return;
    }
    const std::string projetgarde = projetcourant;
    projetcourant = projet;
    forms::doEvents();
    animer(true);
    origineexec = 5;
    forms::doEvents();
    forms::cederSiSaisie();
    const int16_t nombre = Vexo::nbscripts;
    forms::doEvents();
    Vexo::arreteranimationouvreur = [&](int16_t origine) {
        if (origine == 5)
            animer(false);
    };
    // A program installed from a site runs as web programs do: asked once,
    // then confined.
    Vexo::origineweb = sitedorigine(chemin);
    Vexo::executerprogramme(this, 1);
    Vexo::origineweb.clear();
    Vexo::arreteranimationouvreur = nullptr;
    origineexec = 0;
    Vexo::nbscripts = nombre;
    projetcourant = projetgarde;
    animer(false);
    razlpa0();
    execbureau = 0;
    if (entree == Depart::Liste)
        listesarefaire = 1;
    forms::doEvents();
    lancementencours = 0;
    if (entree == Depart::IconeBarre) {
        etatclic = 0;
        creervignette(emplacement);
        forms::doEvents();
        return;
    }
    const int taille = entree == Depart::Liste ? vignetteprogramme : vignettebureau;
    if (Vexo::faireminiature == 1 && fichiers::estFichier(fichiercapture())) {
        redimimage(0, fichiercapture(), vignette, taille, taille);
        bureau::supprimer(fichiercapture());
    }
    Vexo::faireminiature = 0;
}

// The label of a system-bar slot as its entry file is named; "" for an empty slot.
std::string FrmVexo::etiquetteemplacement(int emplacement)
{
    const std::string etiquette = cp1252::trim(bureau::champ(Image1(emplacement).tag(), 1));
    if (etiquette.empty())
        return {};
    const std::string dossier = dossiericones(dossierdonnees, bpgbur, Barre::Systeme);
    const std::string reel = bureau::nomreel(dossier + etiquette + ".dat");
    return reel.substr(0, reel.size() - 4);
}

void FrmVexo::creervignette(int n)
{
    if (Vexo::faireminiature != 1)
        return;
    const std::string capture = fichiercapture();
    if (fichiers::estFichier(capture)) {
        const std::string dossier = dossiericones(dossierdonnees, bpgbur, Barre::Systeme);
        const std::string etiquette = n >= 10 ? etiquetteemplacement(n) : std::to_string(n);
        if (!etiquette.empty()) {
            const std::string cible = dossier + etiquette + ".bmp";
            bureau::supprimer(cible);
            redimimage(0, capture, cible, vignetteprogramme, vignetteprogramme);
        }
        bureau::supprimer(capture);
    }
    Vexo::faireminiature = 0;
}

// The desktop after a run or the recycle bin: the icon deselected, the view
// in focus and drawn again.
void FrmVexo::rangerbureau(int)
{
    ocx::VueIcones& vue = ListView1();
    vue.setFocus();
    vue.setSelectedItem(0);
    vue.setMousePointer(0);
    vue.refresh();
    etatclic = 0;
    forms::doEvents();
}

void FrmVexo::ListView1_ItemClick(int article)
{
    if (etatclic == 2) {
        etatclic = 0;
        return;
    }
    if (InfoBulle1().visible())
        InfoBulle1().Arreter();
    if (etatclic == 1 || execbureau == 1)
        return;
    etatclic = 1;
    cacherpanneaux({57, 42, 45, 46, 55, 63, 50});
    const ocx::VueIcones::ListItem* item = ListView1().item(article);
    if (!item) {
        etatclic = 0;
        return;
    }
    if (item->Key == "ico0") {
        // The user's own trash, once the user agrees.
        if (bureau::choix(*this, "Vider la corbeille ?", nompropre(texte(18))) == 7)
            corbeille::viderDossier(corbeille::dossierPrincipal());
        rangerbureau(article);
        return;
    }
    const std::string programme = item->Key + ".bin";
    const std::string dossier = dossiericones(dossierdonnees, bpgbur, Barre::Bureau);
    const std::string entree = dossier + bureau::nomreel(dossier + cp1252::trim(item->Text) + ".dat");
    if (!fichiers::estFichier(programme)) {
        etatclic = 0;
        afficherbureau(1);
        return;
    }
    lancerprogramme(Depart::IconeBureau, programme, sansbin(entree) + ".bmp", 0, entree);
    rangerbureau(article);
}

void FrmVexo::lancerprogbarre(int emplacement)
{
    if (etatclic == 1 || execbureau == 1)
        return;
    etatclic = 1;
    cacherpanneaux({42, 45, 46, 55, 63, 50});
    const std::string etiquette = etiquetteemplacement(emplacement);
    const std::string dossier = dossiericones(dossierdonnees, bpgbur, Barre::Systeme);
    if (etiquette.empty() || !fichiers::estFichier(dossier + etiquette + ".dat")) {
        etatclic = 0;
        afficherbureau(1);
        return;
    }
    forms::doEvents();
    lancerprogramme(Depart::IconeBarre, {}, dossier + etiquette + ".bmp", emplacement,
                    dossier + etiquette + ".dat");
}

} // namespace Module1
