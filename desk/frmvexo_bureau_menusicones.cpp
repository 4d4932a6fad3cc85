// The menus of the desk's icons: the desktop icon menu (code 2), the
// desktop menu (code 7) and the system-bar icon menu (code 1), with the
// information balloons of the side-bar entries. An icon's entries open its
// program in the editor, rename or remove the icon, show the program's
// comments or erase the icon's thumbnail; they act on the icon's files and
// never on the program's.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "common/operationfichiers.h"
#include "desk/bureau_aides.h"
#include "desk/fichiers/entreeicone.h"
#include "desk/fichiers/nomsaisi.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "start/globales.h"
#include "start/options.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

// The balloons of the side-bar entries: title text and title icon.
struct BulleEntree {
    int index, texte, icone;
};
constexpr BulleEntree bullesentrees[] = {{0, 479, 206}, {2, 457, 283}, {3, 365, 235}, {4, 14, 24},
                                         {5, 177, 249}, {6, 302, 153}, {8, 517, 272}};

// Renames an icon: its entry and its thumbnail take the new label. Asks
// first; refuses an empty or unchanged label, a label that cannot be a
// file name, and a label another icon of the folder has.
bool renommericone(FrmVexo& f, const std::string& dossier, const std::string& ancien)
{
    if (ancien.empty())
        return false;
    if (bureau::choix(f, texte(37) + " : " + ancien, nompropre(texte(18))) != 7)
        return false;
    const std::string nouveau = bureau::requete(f, nompropre(texte(37)) + " " + ancien, ancien);
    if (nouveau.empty() || cp1252::equalsNoCase(nouveau, ancien))
        return false;
    if (!nomacceptable(nouveau)) {
        affichemessage(messagenomrefuse, &f);
        return false;
    }
    if (!fichiers::estFichier(dossier + ancien + ".dat") || fichiers::existe(dossier + nouveau + ".dat"))
        return false;
    renommefichier(dossier + ancien + ".dat", dossier + nouveau + ".dat");
    if (fichiers::estFichier(dossier + ancien + ".bmp"))
        renommefichier(dossier + ancien + ".bmp", dossier + nouveau + ".bmp");
    return true;
}

// The comments of an icon's program in the information balloon.
void commentaires(FrmVexo& f, const std::string& fichierentree)
{
    const auto e = lireentree(fichierentree);
    if (!e)
        return;
    const auto programme = programmeentree(dossierdonnees, *e);
    if (!programme)
        return;
    const std::string donnees = programme->substr(0, programme->size() - 4) + "-ddn";
    if (!fichiers::estDossier(donnees))
        return;
    f.afficherbulleinfo(donnees + "\\inf-0.txt", 6000, 2000);
}

} // namespace

// An icon's program in the program editor, the desk put aside.
void FrmVexo::ouvrirediteur(const std::string& projet, const std::string& dossier,
                            const std::string& programme)
{
    razlpa0();
    combolpa();
    onglets("Onglet").setCurrentTab(0);
    Onglet_Click();
    forms::doEvents();
    if (listesarefaire == 1)
        combolpa1();
    forms::doEvents();
    Toolbar1().setBackColor(0xEEEEEE);
    if (modeaffichage == 0) {
        placerbandeau();
        Picture3(47).zorder(0);
        Picture3(47).setVisible(true);
        forms::doEvents();
    }
    Picture3(41).setVisible(false);
    stylebureau = 0;
    bureauvisible = 0;
    forms::doEvents();
    projetcourant = cp1252::trim(projet);
    ouvrirgestprogs();
    chemincourant = dossierprogrammebureau(dossierdonnees, projet, dossier);
    repcourant = cp1252::trim(dossier);
    listerprogs();
    nomprogcourant = cp1252::trim(programme);
    chargerprog(1);
    listermotscles();
}

void FrmVexo::choisirmenuicone(int choix)
{
    const ocx::VueIcones::ListItem* item = ListView1().item(ListView1().selectedItem());
    if (!item || item->Key.rfind("ico", 0) == 0 || choix < 0 || choix > 4)
        return;
    const std::string dossier = dossiericones(dossierdonnees, bpgbur, Barre::Bureau);
    const std::string etiquette = cp1252::trim(item->Text);
    switch (choix) {
    case 0:
        if (const auto e = lireentree(dossier + etiquette + ".dat"); e && !etiquette.empty())
            ouvrirediteur(e->projet, e->dossier, e->programme);
        break;
    case 1:
        if (!renommericone(*this, dossier, etiquette))
            return;
        afficherbureau(2);
        break;
    case 2:
        if (bureau::choix(*this, texte(515), nompropre(texte(18))) != 7)
            return;
        bureau::supprimer(dossier + etiquette + ".dat");
        bureau::supprimer(dossier + etiquette + ".bmp");
        afficherbureau(2);
        break;
    case 3:
        commentaires(*this, dossier + etiquette + ".dat");
        break;
    default:
        if (!etiquette.empty())
            bureau::supprimer(dossier + etiquette + ".bmp");
        break;
    }
    forms::doEvents();
}

void FrmVexo::choisirmenubureau(int choix)
{
    switch (choix) {
    case 0: {
        forms::PictureBox& panneau = Picture3(48);
        controls::RoundPicture& cadre = RoundPict(0);
        cadre.move(panneau.left() - 8, panneau.top() - 8, panneau.width() + 16, panneau.height() + 16);
        cadre.zorder(0);
        panneau.zorder(0);
        cadre.setVisible(true);
        panneau.setVisible(true);
        break;
    }
    case 1:
        if (Check1(9).value() != 1 || optionsdemarrage.motdepasse.empty())
            return;
        modeclient() = -1;
        Confprotb();
        affichetexte(534, this);
        break;
    case 2:
        // The desk look page stops the busy animation at the end of its load.
        if (outils_[4].ouvrir)
            animer("Animat1");
        ouvrirpage(4);
        break;
    case 3:
        ouvrirgestionbureau();
        break;
    default:
        break;
    }
}

// The balloon of a system-bar icon (its menu) or of a side-bar entry (its
// information), on a right release.
void FrmVexo::Image1_MouseUp(int index, int bouton)
{
    if (bouton != forms::vbRightButton || modeclient() == -1)
        return;
    cacherpanneaux({42, 45, 46, 55, 63, 50});
    const std::string dossier = dossiericones(dossierdonnees, bpgbur, Barre::Systeme);
    int icone = 0;
    std::string titre, ligne, image;
    if (index < 10) {
        for (const BulleEntree& e : bullesentrees)
            if (e.index == index) {
                titre = texte(e.texte);
                icone = e.icone;
            }
        ligne = "Utilitaire racine Vexo";
        image = dossier + std::to_string(index) + ".bmp";
    } else {
        const std::string tag = Image1(index).tag();
        if (tag.empty())
            return; // the players' entries and the empty slots have no menu
        icone = int(numtext::val(bureau::champ(tag, 0)));
        titre = bureau::champ(tag, 1);
        ligne = bureau::champ(tag, 2);
        image = dossier + cp1252::trim(titre) + ".bmp";
    }
    forms::Control& source = Image1(index);
    if (!ouvrirbulle(1, int(source.left()), 0))
        return;
    iconepopup = int16_t(index);
    controls::InfoBulle& b = InfoBulle1();
    b.imgcharge = 0;
    b.centreimage = 0;
    b.CheminImage.clear();
    b.setBalloonIcon(icone);
    b.setTitleText(nompropre(titre));
    b.setText(nompropre(ligne));
    const bool avecimage = fichiers::estFichier(image);
    if (avecimage)
        b.CheminImage = image;
    if (index < 10) {
        b.setTypeBullet(avecimage ? 2 : 0);
        // Beside its entry, left of the side-bar menu.
        const float x = Picture3(57).left() - b.width(), y = Picture3(57).top() + source.top();
        b.setLeft(x);
        b.setTop(y);
        b.Px = int(x);
        b.py = int(y);
        b.setPosBulle(4);
        montrerbulle();
        return;
    }
    b.setListeHaut(1100);
    b.setListeLarg(2500);
    if (avecimage)
        b.PosImage = 1;
    b.setTypeBullet(avecimage ? 3 : 1);
    b.Listclear();
    for (int n : {14, 37, 514, 460, 528})
        b.ListAdd(texte(n));
    const int x = int(source.left());
    const float w = b.width(), h = b.height(), s = Picture3(41).scaleWidth();
    if (modeaffichage == 0) {
        b.setTop(Barsys1().top() - h);
        b.py = int(Barsys1().top());
        const bool dedans = float(x) - 44 + w <= s;
        b.setLeft(dedans ? float(x) - 44 : float(x) - w + 32);
        if (b.PosBulle() != (dedans ? 1 : 0))
            b.setPosBulle(dedans ? 1 : 0);
    } else {
        b.setTop(Barsys1().height());
        b.py = int(Barsys1().height());
        const bool dedans = float(x) - 16 + w <= s;
        b.setLeft(dedans ? float(x) - 16 : float(x) - w + 64);
        if (b.PosBulle() != (dedans ? 3 : 2))
            b.setPosBulle(dedans ? 3 : 2);
    }
    b.Px = x;
    montrerbulle();
}

void FrmVexo::choisirmenubarre(int choix)
{
    if (iconepopup < 10 || choix < 0 || choix > 4)
        return;
    const std::string etiquette = etiquetteemplacement(iconepopup);
    if (etiquette.empty())
        return;
    const std::string dossier = dossiericones(dossierdonnees, bpgbur, Barre::Systeme);
    switch (choix) {
    case 0:
        // An entry gone since the bar loaded opens nothing.
        if (const auto e = lireentree(dossier + etiquette + ".dat"))
            ouvrirediteur(e->projet, e->dossier, e->programme);
        break;
    case 1:
        if (renommericone(*this, dossier, etiquette))
            afficherbureau(3);
        break;
    case 2:
        if (bureau::choix(*this, texte(514), nompropre(texte(18))) != 7)
            return;
        bureau::supprimer(dossier + etiquette + ".bmp");
        bureau::supprimer(dossier + etiquette + ".dat");
        afficherbureau(3);
        break;
    case 3:
        commentaires(*this, dossier + etiquette + ".dat");
        break;
    default:
        bureau::supprimer(dossier + etiquette + ".bmp");
        break;
    }
}

} // namespace Module1
