// The backup page's two action lists: the backup sets (create, rename,
// delete) and the archives of the chosen set (rename, delete, install as a
// desk program, open the download page, archive a desk program), and the
// packing of a folder into an archive and back.
#include "archive/tarvo.h"
#include "common/dossiers.h"
#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "common/operationfichiers.h"
#include "desk/bureau_aides.h"
#include "desk/fichiers/entreeicone.h"
#include "desk/fichiers/suppression.h"
#include "desk/frmvexo.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/fichiers.h"
#include "platform/ocx/richtextbox.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

std::string racinesauvegardes()
{
    return dossierdonnees + "\\backup\\tarvo\\";
}

// The shown entry of a list, trimmed; "" when none is selected.
std::string choisie(forms::ListBox& liste)
{
    const int i = liste.listIndex();
    return i < 0 ? std::string() : cp1252::trim(liste.list(i));
}

// The stored name of a shown entry of `dossier` (ending "\"): the shown
// names have their first letter in upper case.
std::string stocke(const std::string& dossier, const std::string& montre)
{
    return bureau::nomreel(dossier + montre);
}

void remettre(forms::ComboBox& liste)
{
    liste.setText(nompropre(texte(18)));
}

} // namespace

bool FrmVexo::empaqueterdossier(const std::string& dossier, const std::string& archive)
{
    const tarvo::Resultat r = tarvo::empaqueter(dossier, archive);
    if (!r.ok())
        dialogues.message(r.message());
    return r.ok();
}

bool FrmVexo::depaqueterdossier(const std::string& archive, const std::string& dossier)
{
    tarvo::Options options;
    options.corbeille = [](std::string_view ancien) { return corbeille::deplacer(ancien); };
    const tarvo::Resultat r = tarvo::depaqueter(archive, dossier, tarvo::Mode::Remplacement, options);
    if (!r.ok())
        dialogues.message(r.message());
    return r.ok();
}

bool FrmVexo::nomaccepte(const std::string& nom)
{
    if (nomvalide(nom))
        return true;
    dialogues.message(std::string(messagenominvalide));
    return false;
}

std::string FrmVexo::demander(const std::string& legende, const std::string& depart)
{
    if (!dialogues.demande(legende, depart))
        return {};
    return cp1252::trim(reponsedemande);
}

void FrmVexo::choixjeux()
{
    forms::ComboBox& actions = Combo1(8);
    const int position = actions.listIndex();
    if (position <= 0)
        return;
    const std::string racine = racinesauvegardes();
    const std::string jeu = choisie(List1(4));
    switch (position) {
    case 1: {
        if (dialogues.choix(0, {texte(361), texte(18)}) != 7)
            break;
        const std::string nom = demander(nompropre(texte(361)), "");
        if (nom.empty() || !nomaccepte(nom) || fichiers::existe(racine + nom))
            break;
        if (!creerdossierdemande(racine + nom, nom))
            break;
        forms::doEvents();
        listersauvegardes(0);
        break;
    }
    case 2: {
        if (jeu.empty() || dialogues.choix(0, {texte(21), texte(18)}) != 7)
            break;
        const std::string nom = demander(nompropre(texte(21)), jeu);
        if (nom.empty() || cp1252::equalsNoCase(nom, jeu) || !nomaccepte(nom) ||
            fichiers::existe(racine + nom))
            break;
        renommefichier(racine + stocke(racine, jeu), racine + nom);
        listersauvegardes(0);
        break;
    }
    case 3: {
        if (jeu.empty())
            break;
        const std::string dossier = racine + stocke(racine, jeu);
        if (dialogues.choix(0, {texte(25) + " : " + jeu + mentiondefinitive(dossier), texte(18)}) != 7)
            break;
        if (fichiers::existe(dossier))
            supprimersur(dossier, racine);
        forms::doEvents();
        listersauvegardes(0);
        break;
    }
    default:
        return;
    }
    remettre(actions);
}

void FrmVexo::choixarchives()
{
    forms::ComboBox& actions = Combo1(9);
    const int position = actions.listIndex();
    if (position <= 0)
        return;
    const std::string jeu = choisie(List1(4));
    const std::string dossier =
        jeu.empty() ? std::string() : racinesauvegardes() + stocke(racinesauvegardes(), jeu) + "\\";
    const std::string archive = choisie(List1(5));
    switch (position) {
    case 1: {
        if (archive.empty() || dialogues.choix(0, {texte(519), texte(18)}) != 7)
            break;
        const std::string nom = demander(nompropre(texte(519)), archive);
        if (nom.empty() || cp1252::equalsNoCase(nom, archive) || !nomaccepte(nom))
            break;
        const std::string ancien = dossier + stocke(dossier, archive + ".bak");
        if (!fichiers::estFichier(ancien))
            break;
        // Nothing of the set is replaced: an archive or a note already of
        // that name refuses the rename.
        if (fichiers::existe(dossier + nom + ".bak") || fichiers::existe(dossier + nom + ".txt"))
            break;
        if (renommefichier(ancien, dossier + nom + ".bak") == 0 &&
            fichiers::estFichier(dossier + archive + ".txt"))
            renommefichier(dossier + stocke(dossier, archive + ".txt"), dossier + nom + ".txt");
        listersauvegardes(1);
        break;
    }
    case 2: {
        if (archive.empty())
            break;
        const std::string fichier = dossier + stocke(dossier, archive + ".bak");
        if (dialogues.choix(0, {texte(25) + " : " + archive + mentiondefinitive(fichier), texte(18)}) != 7)
            break;
        if (!fichiers::estFichier(fichier))
            break;
        supprimersur(fichier, dossier);
        if (fichiers::estFichier(dossier + archive + ".txt"))
            supprimersur(dossier + stocke(dossier, archive + ".txt"), dossier);
        listersauvegardes(1);
        break;
    }
    case 3:
        installerlogiciel();
        break;
    case 4:
        if (!ouvrirtelechargement())
            return;
        break;
    case 5:
        archivelogiciel();
        break;
    default:
        return;
    }
    remettre(actions);
}

namespace
{

// The desk program chosen in the desk lists: its folder G (ending "\") and
// its name; `valide` when both lists have a row and the project is set.
struct ProgrammeBureau {
    std::string dossier, nom, entree;
    bool valide = false;
};

ProgrammeBureau programmebureau(FrmVexo& f, bool avecprogramme)
{
    ProgrammeBureau p;
    if (f.Bbureau(0).ListIndex() < 0 || (avecprogramme && f.Bbureau(1).ListIndex() < 0))
        return p;
    p.entree = cp1252::trim(bureau::selection(f.Bbureau(0)));
    if (avecprogramme)
        p.nom = cp1252::trim(bureau::selection(f.Bbureau(1)));
    p.dossier = dossierprogrammebureau(dossierdonnees, f.projetbureau, p.entree);
    p.valide =
        !p.entree.empty() && !cp1252::trim(f.projetbureau).empty() && (!avecprogramme || !p.nom.empty());
    return p;
}

// The note viewer of the backup page showing a note file, or hidden.
void montrernote(FrmVexo& f, const std::string& note)
{
    std::string contenu;
    if (!fichiers::estFichier(note) || !fichiers::lire(note, contenu)) {
        f.Picture3(55).setVisible(false);
        return;
    }
    ocx::RichTextBox& vue = f.controle<ocx::RichTextBox>("TextCom", 0);
    vue.setTextRTF(contenu);
    vue.setSelStart(0);
    vue.setSelLength(int(vue.text().size()));
    vue.setSelColor(0xFFFFFFu);
    vue.refresh();
    f.Picture3(55).setVisible(true);
}

// A copy at the top of the data folder, an older one deleted first.
void copierdans(const std::string& source, const std::string& cible)
{
    if (fichiers::estFichier(cible))
        fichiers::supprimerFichier(cible);
    forms::doEvents();
    if (fichiers::estFichier(source))
        fichiers::copier(source, cible);
}

} // namespace

void FrmVexo::archivelogiciel()
{
    const ProgrammeBureau p = programmebureau(*this, true);
    const std::string jeu = choisie(List1(4));
    if (!p.valide || jeu.empty())
        return;
    const std::string dossierjeu = racinesauvegardes() + stocke(racinesauvegardes(), jeu) + "\\";
    controle<forms::Label>("Label4", 32).setCaption(nompropre(p.nom));
    const std::string donnees = p.dossier + p.nom + "-ddn";
    montrernote(*this, donnees + "\\inf-0.txt");
    if (dialogues.choix(0, {texte(150) + " : " + nompropre(p.nom), texte(18)}) != 7)
        return;
    if (!fichiers::estDossier(donnees))
        fichiers::creerDossier(donnees);
    copierdans(p.dossier + p.nom + ".bin", donnees + "\\vexo.bin");
    copierdans(p.dossier + p.nom + ".bmp", donnees + "\\vexo.bmp");
    const std::string nom = demander(nompropre(texte(150)) + " " + p.nom, p.nom);
    if (nom.empty() || !nomaccepte(nom))
        return;
    forms::Screen::setMousePointer(11);
    forms::doEvents();
    // The note is copied once the archive is in place, so that a failed
    // packing leaves the older note with the older archive.
    const bool fait = empaqueterdossier(donnees, dossierjeu + nom + ".bak");
    if (fait && fichiers::estFichier(donnees + "\\inf-0.txt"))
        fichiers::copier(donnees + "\\inf-0.txt", dossierjeu + nom + ".txt");
    forms::Screen::setMousePointer(0);
    forms::doEvents();
    listersauvegardes(1);
    if (fait)
        dialogues.texte(117);
}

void FrmVexo::installerlogiciel()
{
    const std::string archive = choisie(List1(5));
    const std::string jeu = choisie(List1(4));
    const ProgrammeBureau p = programmebureau(*this, false);
    if (archive.empty() || jeu.empty() || !p.valide)
        return;
    const std::string dossierjeu = racinesauvegardes() + stocke(racinesauvegardes(), jeu) + "\\";
    const std::string fichier = dossierjeu + stocke(dossierjeu, archive + ".bak");
    // The archive's note names where it came from: shown before the user
    // says yes.
    controle<forms::Label>("Label4", 32).setCaption(nompropre(archive));
    montrernote(*this, dossierjeu + archive + ".txt");
    if (dialogues.choix(0, {texte(521), texte(18)}) != 7)
        return;
    const std::string nom = demander(nompropre(texte(521)), archive);
    if (nom.empty() || !nomaccepte(nom))
        return;
    const std::string donnees = p.dossier + nom + "-ddn";
    const std::string programme = p.dossier + nom + ".bin";
    if (fichiers::existe(donnees))
        return;
    // A program file of that name without its data folder is replaced only
    // when the user says so.
    if (fichiers::existe(programme) && dialogues.choix(0, {texte(33) + " : " + nom, texte(18)}) != 7)
        return;
    forms::Screen::setMousePointer(11);
    forms::doEvents();
    const bool restaure = depaqueterdossier(fichier, donnees);
    forms::Screen::setMousePointer(0);
    forms::doEvents();
    if (!restaure) {
        if (fichiers::existe(donnees))
            supprimearbre(donnees);
        return;
    }
    const std::string copie = donnees + "\\vexo.bin";
    if (!fichiers::estFichier(copie) || !fichiers::copier(copie, programme)) {
        supprimearbre(donnees);
        dialogues.texte(27);
        return;
    }
    fichiers::supprimerFichier(copie);
    if (fichiers::estFichier(donnees + "\\vexo.bmp")) {
        fichiers::copier(donnees + "\\vexo.bmp", p.dossier + nom + ".bmp");
        fichiers::supprimerFichier(donnees + "\\vexo.bmp");
    }
    listerprogsbureau();
    dialogues.texte(524);
}

} // namespace Module1
