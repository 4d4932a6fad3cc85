/*
 * Runs the template library dialog, turning its buttons into operations on folders and files below
 * racine(). The selections in List1 and List2 are the working state: paths are rebuilt from them
 * at each use, so a handler tests the selection first and refills the lists after its change.
 * Template text goes through lirefichiermodele on its way to the main window's editor and through
 * ecrirefichiermodele on its way to disk.
 */
#include "desk/frmlpa3.h"

#include "common/dossiers.h"
#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "common/operationfichiers.h"
#include "desk/fichiers/modeles.h"
#include "desk/frmvexo.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

std::string racine()
{
    return dossierdonnees + "\\interface\\visual\\";
}

// Text numbers of the button captions. The index is shared with places and with the cases of
// Label1_Click, so the three must change together: button 6 has text 2, sits at (360, 360) and
// closes the window.
constexpr int legendes[7] = {3, 139, 23, 25, 37, 25, 2};
constexpr int places[7][2] = {{4320, 360},  {6240, 360},  {360, 5300}, {2280, 5300},
                              {4320, 5300}, {6240, 5300}, {360, 360}};

} // namespace

FrmLpa3::FrmLpa3(FrmVexo& vexo) : Form("FrmLpa3"), f(vexo)
{
    for (int i = 0; i < 7; ++i) {
        Label1[std::size_t(i)] = std::make_unique<controls::FlatBtn>(*this, "Label1", i);
        // i is captured by value because the handler runs long after the loop variable is gone.
        Label1[std::size_t(i)]->onClick = [this, i] { Label1_Click(i); };
    }
    List1.onClick = [this] { listermodeles(); };
}

void FrmLpa3::concevoir()
{
    // Escape does what the close button (Label1 6) does; Return and the
    // space bar press the focused button.
    std::vector<controls::FlatBtn*> boutons;
    for (auto& b : Label1)
        boutons.push_back(b.get());
    clavierboutons(*this, std::move(boutons), [this] { Label1[6]->onClick.raise(); });
    setBorderStyle(0);
    setShowInTaskbar(false);
    move(0, 0, 8505, 6000);
    const gdi::Couleur fond = 0xEEEEEE;
    setBackColor(fond);
    for (forms::PictureBox* p : {&Picture1, &Picture2}) {
        p->setBorderStyle(0);
        p->setBackColor(fond);
    }
    Picture1.move(360, 980, 3780, 4050);
    Picture2.move(4320, 980, 3780, 4050);
    for (forms::ListBox* l : {&List1, &List2}) {
        // The list overhangs its picture on all sides (-10 + 3810 = 3800 against a width of 3780),
        // so its own edges are cut off.
        l->move(-10, -10, 3810, 4080);
        l->setBackColor(fond);
    }
    for (int i = 0; i < 7; ++i) {
        controls::FlatBtn& b = *Label1[std::size_t(i)];
        boutonplat(b);
        b.move(places[i][0], places[i][1], i == 6 ? 3780 : 1860, 345);
        b.setCaption(texte(legendes[i]));
    }
    auto trait = [](forms::Line& l, float x1, float y1, float x2, float y2) {
        l.setX1(x1);
        l.setY1(y1);
        l.setX2(x2);
        l.setY2(y2);
    };
    trait(Line2, 360, 840, 8110, 840);
    trait(Line3, 360, 5160, 8110, 5160);
    trait(Line1, 4220, 960, 4220, 5040);
    for (forms::Line* l : {&Line1, &Line2, &Line3}) {
        l->setBorderColor(0xB0B0B0);
        l->setBorderStyle(3);
    }
    // The same object can be loaded again after an export, so the result of the previous use is
    // cleared here.
    res = 0;
    forms::cederSiSaisie();
    // The default category and its file must exist before listerthemes reads the folders, or the
    // first list would miss them.
    fichiers::creerChemin(racine() + "generique");
    const std::string defaut = racine() + "generique\\defaut.dat";
    // An existing default file is left alone, so a changed one keeps its content.
    if (!fichiers::estFichier(defaut))
        fichiers::ecrire(defaut, ecrirefichiermodele(modeledefaut()));
    listerthemes();
    forms::doEvents();
    centrerfenetre(*this);
    arrondifenetre(*this, 12, 1, couleurborduredialogue());
}

void FrmLpa3::listerthemes()
{
    List1.clear();
    // Refilling the categories drops their selection, so templates listed for the old one must go
    // too.
    List2.clear();
    for (const std::string& nom : fichiers::lister(racine(), "*", fichiers::Sorte::Dossiers, false))
        if (nom != "." && nom != "..")
            List1.addItem(nompropre(nom));
}

void FrmLpa3::listermodeles()
{
    List2.clear();
    // Without a chosen category the template list simply stays empty.
    const std::string theme = cp1252::trim(List1.text());
    if (theme.empty())
        return;
    // The four characters of ".dat" are cut for display, and fichiermodele adds them back:
    // "autre.dat" is listed as "Autre".
    for (const std::string& nom :
         fichiers::lister(racine() + theme + "\\", "*.dat", fichiers::Sorte::Fichiers, false))
        List2.addItem(nompropre(nom.substr(0, nom.size() - 4)));
}

std::string FrmLpa3::dossiertheme() const
{
    // With no category selected this gives the library's root itself, so callers must rule out an
    // empty selection before they write or delete.
    return racine() + cp1252::trim(const_cast<FrmLpa3*>(this)->List1.text());
}

std::string FrmLpa3::fichiermodele() const
{
    return dossiertheme() + "\\" + cp1252::trim(const_cast<FrmLpa3*>(this)->List2.text()) + ".dat";
}

// A typed name that would not make a file or folder name is refused.
bool FrmLpa3::nomaccepte(const std::string& nom)
{
    if (nomvalide(nom))
        return true;
    f.dialogues.message(std::string(messagenominvalide));
    return false;
}

void FrmLpa3::Label1_Click(int index)
{
    switch (index) {
    case 0:
        exporter();
        return;
    case 1:
        importer();
        return;
    case 2:
        creertheme();
        return;
    case 3:
        supprimertheme();
        return;
    case 4:
        renommermodele();
        return;
    case 5:
        supprimermodele();
        return;
    case 6:
        unload();
        return;
    default:
        return;
    }
}

void FrmLpa3::exporter()
{
    // Both lists need a selection; a category chosen alone falls back to the default template.
    const bool choisi = !cp1252::trim(List1.text()).empty() && !cp1252::trim(List2.text()).empty();
    const std::string chemin = choisi ? fichiermodele() : racine() + "generique\\defaut.dat";
    std::string contenu;
    // A missing or unreadable file leaves the window open, with res and the editor unchanged.
    if (!fichiers::estFichier(chemin) || !fichiers::lire(chemin, contenu))
        return;
    f.Text1().setText(lirefichiermodele(contenu));
    f.Text1().refresh();
    f.razlpa2();
    forms::doEvents();
    // Set before the window closes, so whoever reads res afterwards can tell an export from a
    // plain close.
    res = 1;
    unload();
}

void FrmLpa3::importer()
{
    if (cp1252::trim(List1.text()).empty())
        return;
    // This local hides the function texte, hence the qualified call below.
    const std::string texte = cp1252::trim(f.Text1().text());
    if (texte.empty())
        return;
    if (!f.dialogues.demande(Module1::texte(107), ""))
        return;
    // The prompt's answer arrives in the global reponsedemande, which is read once demande has
    // returned true.
    const std::string nom = cp1252::trim(reponsedemande);
    if (nom.empty() || !nomaccepte(nom))
        return;
    fichiers::ecrire(dossiertheme() + "\\" + nom + ".dat", ecrirefichiermodele(texte));
    forms::doEvents();
    listermodeles();
}

void FrmLpa3::creertheme()
{
    if (!f.dialogues.demande(texte(108), ""))
        return;
    const std::string nom = cp1252::trim(reponsedemande);
    // An empty name or an existing folder ends the command without a message; an invalid name is
    // reported by nomaccepte.
    if (nom.empty() || !nomaccepte(nom) || fichiers::estDossier(racine() + nom))
        return;
    fichiers::creerDossier(racine() + nom);
    forms::cederSiSaisie();
    listerthemes();
}

void FrmLpa3::supprimertheme()
{
    const std::string theme = cp1252::trim(List1.text());
    // The name becomes part of a path deleted with its contents: an empty one would point at the
    // whole library.
    if (theme.empty() || !nomvalide(theme))
        return;
    const std::string dossier = racine() + theme;
    // The folder may have gone since the list was filled; the list is then refreshed and nothing
    // is asked.
    if (!fichiers::estDossier(dossier)) {
        listerthemes();
        return;
    }
    // 7 is the answer that confirms; any other leaves the folder untouched.
    if (f.dialogues.choix(0, {texte(25) + " : " + theme, texte(18)}) != 7)
        return;
    videdossier(dossier);
    // The tree is removed in a second step if emptying the folder left it in place.
    if (fichiers::estDossier(dossier))
        supprimearbre(dossier);
    forms::cederSiSaisie();
    listerthemes();
}

void FrmLpa3::renommermodele()
{
    const std::string theme = cp1252::trim(List1.text()), modele = cp1252::trim(List2.text());
    if (theme.empty() || modele.empty() || !fichiers::estFichier(fichiermodele()))
        return;
    if (!f.dialogues.demande(texte(37), modele))
        return;
    const std::string nom = cp1252::trim(reponsedemande);
    // The comparison ignores case, so typing "MA FENETRE" for "Ma fenetre" renames nothing.
    if (nom.empty() || cp1252::equalsNoCase(nom, modele) || !nomaccepte(nom))
        return;
    // The old path is read from the selection, so the rename must come before listermodeles clears
    // the list.
    renommefichier(fichiermodele(), dossiertheme() + "\\" + nom + ".dat");
    listermodeles();
}

void FrmLpa3::supprimermodele()
{
    const std::string theme = cp1252::trim(List1.text()), modele = cp1252::trim(List2.text());
    if (theme.empty() || modele.empty())
        return;
    // A template that is already gone just refreshes the list, without a question.
    if (!fichiers::estFichier(fichiermodele())) {
        listermodeles();
        return;
    }
    if (f.dialogues.choix(0, {texte(25) + " : " + modele, texte(18)}) != 7)
        return;
    // As with renaming, the path depends on the selection and must be used before the list is
    // refilled.
    fichiers::supprimerFichier(fichiermodele());
    forms::doEvents();
    listermodeles();
}

} // namespace Module1
