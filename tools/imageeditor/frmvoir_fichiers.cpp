// The file menu: close, open, reload and store a picture, a new sheet,
// a scanned picture, print, copy and paste; and the tool menus' undo and
// redo.
#include "tools/imageeditor/frmvoir.h"

#include "desk/etatoutils.h"
#include "desk/frmvexo.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/print/imprimante.h"
#include "platform/scan/acquisition.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/images/imprimeimage.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/imageeditor/fichiersimage.h"
#include "tools/imageeditor/menus.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>

#include <algorithm>
#include <cstdint>

namespace Module1
{

namespace
{

constexpr const char* filtreouvrir = "*.cbm;*.jpg;*.bmp;*.gif;*.png";
constexpr const char* filtrestocker = "*.cbm;*.jpg;*.bmp;*.png;*.gif";

// Where the choosers start and the default store goes: the user's
// pictures folder, else the home folder.
std::string dossierimages()
{
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (dossier.isEmpty() || !QDir(dossier).exists())
        dossier = QDir::homePath();
    std::string d = chemins::versWindows(dossier);
    if (d.empty() || d.back() != '\\')
        d += '\\';
    return d;
}

std::string avecbarre(std::string d)
{
    d = cp1252::trim(d);
    if (d.empty() || d.back() != '\\')
        d += '\\';
    return d;
}

void effacer(const std::string& f)
{
    if (fichiers::existe(f))
        fichiers::supprimerFichier(f);
}

} // namespace

void Frmvoir::MMenub_ButtonMenuClick(int bouton, int entree)
{
    const ocx::Toolbar::Bouton* b = MMenub.button(bouton);
    if (!b || entree < 1 || entree > int(b->menu.size()))
        return;
    const ocx::Toolbar::Entree& e = b->menu[std::size_t(entree - 1)];
    if (bouton == 2) {
        fermerapercu();
        if (entree == 1) {
            listerbanque();
        } else if (entree >= premierebanque && e.visible && verroubanque == 0) {
            verroubanque = 1;
            forms::cederSiSaisie();
            execbanque(1, e.texte + ".bin");
        }
        return;
    }
    if (entree >= premierprogramme && entree <= dernierprogramme) {
        fermerapercu();
        lancerprogramme(entree);
        return;
    }
    commandefichier(e.cle);
}

void Frmvoir::commandefichier(const std::string& cle)
{
    fermerapercu();
    if ((cle == "charge" || cle == "recharge") && imageouverte == 0)
        return;
    commande(cle);
}

void Frmvoir::commande(const std::string& cle)
{
    if (cle == "fermer")
        btoolbar17_Click();
    else if (cle == "charge")
        ouvrirfichier();
    else if (cle == "recharge")
        rechargerimage();
    else if (cle == "stocke")
        stockerimage();
    else if (cle == "nouveau")
        nouvellefeuille();
    else if (cle == "acquerir")
        acquerir();
    else if (cle == "imprimer")
        imprimer();
    else if (cle == "clipboard2")
        copier();
    else if (cle == "clipboard")
        coller();
}

// A picture that cannot be read, or that the editor refuses (too large,
// not enough memory), is told once, here. A file cut short is said at once,
// and marked so that storing asks.
bool Frmvoir::chargerimage(const std::string& chemin)
{
    bool entiere = true;
    const QImage image = lireimageediteur(chemin, &entiere);
    if (image.isNull()) {
        dialogues.message("L'image \xAB " + chemin + " \xBB n'a pu \xEAtre lue.");
        return false;
    }
    if (!remplacer(image, true))
        return false;
    incomplete = !entiere;
    if (incomplete)
        dialogues.message("L'image \xAB " + chemin + " \xBB est incompl\xE8te : la fin du fichier manque.");
    return true;
}

void Frmvoir::ouvrirfichier()
{
    razcadre();
    forms::Screen::setMousePointer(0);
    if (!garderchangements())
        return;
    if (vimage1.empty()) {
        vimage1 = dossierimages();
        vimage2.clear();
    }
    std::string dossier = vimage1, nom = vimage2;
    if (!dialogues.fichier(dossier, nom, filtreouvrir))
        return;
    dossier = avecbarre(dossier);
    nom = cp1252::lower(cp1252::trim(nom));
    if (nom.empty() || formatimage(nom) == FormatImage::Aucun)
        return;
    const std::string chemin = cp1252::trim(dossier + nom);
    if (!chargerimage(chemin))
        return;
    vimage1 = dossier;
    vimage2 = nom;
    fichierimage = chemin;
}

// Reload keeps its own question: undo brings the edits back.
void Frmvoir::rechargerimage()
{
    razcadre();
    forms::Screen::setMousePointer(0);
    if (fichierimage.empty())
        return;
    if (dialogues.choix(0, {texte(296), texte(18)}, "") != 7)
        return;
    chargerimage(fichierimage);
}

// Stores in place or under a chosen name; true when the picture is stored.
bool Frmvoir::stockerimage()
{
    razcadre();
    forms::Screen::setMousePointer(0);
    const int16_t choix = dialogues.choix(0, {texte(297), texte(298)}, "");
    if (choix != 6 && choix != 7)
        return false;
    std::string cible = fichierimage, dossier = vimage1, nom = vimage2;
    if (cible.empty()) {
        dossier = dossierimages();
        nom = "image.jpg";
        cible = dossier + nom;
    }
    if (choix == 6) {
        if (dossier.empty())
            dossier = dossierimages();
        if (!dialogues.fichier(dossier, nom, filtrestocker))
            return false;
        nom = cp1252::trim(nom);
        if (nom.empty())
            return false;
        dossier = avecbarre(dossier);
        cible = cp1252::trim(dossier + nom);
    }
    if (incomplete && dialogues.choix(0, {"Enregistrer quand m\xEAme", texte(18)},
                                      "Cette image est incompl\xE8te : sa partie manquante serait "
                                      "enregistr\xE9"
                                      "e vide.") != 7)
        return false;
    forms::Screen::setMousePointer(11);
    const std::string refus = Module1::stockerimage(dib1.image(), cible, qualitejpeg, &etatjpeg);
    forms::Screen::setMousePointer(0);
    if (!refus.empty()) {
        dialogues.message(refus);
        return false;
    }
    fichierimage = nomstockage(cible);
    incomplete = false;
    if (choix == 6 || vimage1.empty()) {
        vimage1 = dossier;
        vimage2 = nomstockage(nom);
    }
    modifiee = false;
    etatachange();
    return true;
}

// A picture from a scanner or a camera in place of the edited one, fitted
// within the size typed in the boxes when both are given. It has no file
// until it is stored, and closing asks to store it.
void Frmvoir::acquerir()
{
    forms::cederSiSaisie();
    if (dialogues.choix(0, {texte(765), texte(18)}, "") != 7)
        return;
    if (!garderchangements())
        return;
    const int64_t l = nombreentete(cp1252::trim(Text1.text())), h = nombreentete(cp1252::trim(Text2.text()));
    const std::string travail = dossiertemporaire + "\\image.bmp";
    effacer(travail);
    const auto ceder = [] { forms::doEvents(); };
    const bool acquise =
        l != 0 && h != 0
            ? Vexo2::acqueririmage(1, int16_t(std::clamp<int64_t>(l, INT16_MIN, INT16_MAX)),
                                   int32_t(std::clamp<int64_t>(h, INT32_MIN, INT32_MAX)), travail, ceder)
            : Vexo2::acqueririmage(0, 0, 0, travail, ceder);
    if (!acquise)
        return;
    razcadre();
    forms::Screen::setMousePointer(0);
    const QImage image = lireimageediteur(travail);
    effacer(travail);
    if (image.isNull()) {
        dialogues.message("L'image acquise n'a pu \xEAtre lue.");
        return;
    }
    if (remplacer(image, false)) {
        fichierimage.clear();
        etatachange();
    }
}

bool Frmvoir::opimageb(const std::string& chemin)
{
    return ecrirebmp(dib1.image(), chemin);
}

// One A4 page, portrait or landscape, through the work file imp.bmp.
void Frmvoir::imprimer()
{
    const int16_t choix = dialogues.choix(2, {texte(196), texte(197), texte(18)}, "");
    if (choix != 6 && choix != 7)
        return;
    // With no printer on the system and no file chosen yet, the print
    // dialog offers printing to a PDF file.
    if (impression::imprimantes().empty() && impression::imprimanteCourante().fichier.empty() &&
        !dialogues.impression())
        return;
    const std::string travail = dossiertemporaire + "\\imp.bmp";
    effacer(travail);
    if (!opimageb(travail))
        return;
    Vexo::imprimeimage(int16_t(choix - 5), travail);
    effacer(travail);
}

void Frmvoir::copier()
{
    QClipboard* pressepapier = QGuiApplication::clipboard();
    pressepapier->clear();
    if (!dib1.existe())
        return;
    pressepapier->setImage(dib1.image().convertToFormat(QImage::Format_RGB32));
    forms::cederSiSaisie();
    dialogues.message(texte(759));
}

// A picture of the clipboard in place of the edited one; the current file
// stays the one storing in place writes.
void Frmvoir::coller()
{
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull())
        return;
    if (!garderchangements())
        return;
    razascenseurs();
    remplacer(image, false);
}

} // namespace Module1
