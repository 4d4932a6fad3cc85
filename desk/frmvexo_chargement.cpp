// The main window's load, once per process, hidden behind the splash:
// start state, size for the display mode, settings files, captions and
// lists, the layout, the desk's colours and icons, the interpreter reset,
// then the splash closes. Every step runs on its own: a step that fails is
// skipped and the next one runs.
#include "desk/frmvexo.h"

#include "controls/dirbox.h"
#include "desk/fichiers/nomsbureaux.h"
#include "desk/fichiers/reglages.h"
#include "dialogs/apparence.h"
#include "dialogs/fenetres.h"
#include "dialogs/frmdemarre.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/objets.h"
#include "platform/text/cp1252.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/transmit.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "skin/clsrcmcombo.h"
#include "start/globales.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QScreen>

namespace Module1
{

namespace
{

// The height of whole rows that a list box takes when asked for a height,
// measured on a list of the same font.
double hauteurrangees(forms::ListBox* liste, const Place& p, double demandee)
{
    if (!liste || !liste->widgetQt())
        return demandee;
    const int rangee = liste->hauteurRangee();
    const int bord = 2 * liste->epaisseurCadre();
    const double parpixel = p.pixelsAutour() ? 1 : forms::TWIPS_PAR_PIXEL;
    const int demande = int(demandee / parpixel);
    const int rangees = std::max(0, (demande - bord) / rangee);
    return double(rangees * rangee + bord) * parpixel;
}

} // namespace

// Step 3: the start state.
void FrmVexo::etatdepart()
{
    hauteurmenulateral = 242;
    bureauvisible = 1;
    bpgbur = 1;
    Label7(0).setCaption("1");
    forms::doEvents();
    tictac = 0;
    dernierType = -1;
    dernierIndex = -1;
    ggl = 1;
    gti = garderediteur = editeurwebactif = 0;
    modeonglet = modeongletmemo = 0;
    fermetureencours = occupe = 0;
    progsauve.clear();
    repsauve.clear();
    projetsauve.clear();
    nomprogcourant.clear();
    repcourant.clear();
}

// Steps 5 and 8: the window over the screen, as high as the display mode asks.
void FrmVexo::placerfenetre()
{
    const float largeur = forms::Screen::width(), ecran = forms::Screen::height();
    float hauteur = ecran;
    if (modeaffichage == 2) {
        // The desktop's panel stays in sight; the window overlaps its edge
        // by 10 twips, as on a desktop with a panel. Without one, the
        // window keeps to the screen.
        const float barre = float(hauteurtaches(0));
        hauteur = barre > 0 ? ecran - barre + 10 : ecran;
    }
    move(0, 0, largeur, hauteur);
}

// Steps 12 and 14: the built-in icon lists handed to the views.
void FrmVexo::listesimages()
{
    for (int i = 0; i <= 8; ++i)
        docmodele(i).setImageList(&ImageList1);
    Bbureau(1).SetImageList(&ImageList1);
    Bbureau(0).SetImageList(&ImageList1);
}

// Step 13: desk 1's wallpaper and its caption colour.
void FrmVexo::papierpeint()
{
    const std::string image = dossierdonnees + "\\tarvo\\img\\1.jpg";
    if (fichiers::estFichier(image)) {
        QImage fond(chemins::versLocal(image));
        if (!fond.isNull())
            ListView1().setPicture(fond);
    }
    const std::string clair = dossierdonnees + "\\tarvo\\img\\" + std::to_string(bpgbur) + ".dat";
    ListView1().setForeColor(fondclair(clair) ? 0x303030 : 0xFFFFFF);
}

// Step 25: the default desk picture, written once beside the program from
// what the desk shows; skipped where the program folder cannot be written.
void FrmVexo::imagebureaudefaut()
{
    const std::string chemin = dossierprogramme + "\\data\\VexoDesk.bmp";
    if (fichiers::existe(chemin))
        return;
    const QImage fond = ListView1().picture();
    if (fond.isNull())
        return;
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!fond.convertToFormat(QImage::Format_RGB888).save(&tampon, "BMP"))
        return;
    fichiers::ecrire(chemin, std::string_view(octets.constData(), std::size_t(octets.size())));
}

// Step 26: the interpreter reset, waited for.
void FrmVexo::razinterpreteurattendu()
{
    Vexo::reinitencours = 1;
    Vexo::razinterpreteur(0);
    forms::waitUntil([] { return Vexo::reinitencours == 0; });
    forms::doEvents();
}

// Step 29: the memo panel's rounded outline (corner ellipse 6 by 6 pixels).
void FrmVexo::contournotes()
{
    forms::PictureBox& p = Picture3(67);
    const int l = int(std::lround(p.width() / forms::TWIPS_PAR_PIXEL));
    const int h = int(std::lround(p.height() / forms::TWIPS_PAR_PIXEL));
    contourarrondi(p, 0, 0, l, h, 6, p.foreColor());
    p.refresh();
}

void FrmVexo::Form_Load()
{
    forms::doEvents();
    // The folder trees show the open program's folders ("Vexo" and "Data").
    controls::Dirbox::sourceProgcourant([] { return progcourant; });
    traduirelegendes();
    preparerediteur();
    etatdepart();
    ImageList1 = controls::ListeImages(controls::ListeIcones::Petites);
    ImageList8 = controls::ListeImages(controls::ListeIcones::Moyennes);
    ImageList3 = controls::ListeImages(controls::ListeIcones::Grandes);
    disposition_ = std::make_unique<Disposition>();
    disposition_->hauteurliste = [this](const Place& p, double demandee) {
        return hauteurrangees(dynamic_cast<forms::ListBox*>(trouver(p.nom())), p, demandee);
    };
    dossierdoc = dossierdonnees + "\\documentation\\Tarvo\\";
    modeaffichage = int16_t(lireaffichage(dossierdonnees + "\\tarvo\\theme.dat"));
    placerfenetre();
    piecesdumode(*disposition_, modeaffichage);
    imagesparseconde = int16_t(lireimagesparseconde(dossierracine + "\\COMMON\\data\\video\\frame.dat"));
    (*disposition_)["Animat3"].setWidth(1340);
    for (auto& [cle, e] : controles_)
        if (auto* outils = dynamic_cast<BarreOutils*>(e.controle.get()))
            outils->setBackColor(0xEEEEEE);
    listesimages();
    preparerbarresdocuments();
    papierpeint();
    Vexo2::listefichiers.clear();
    fermetureencours = 0;
    listermotscles();
    repfonction1();
    remplirbarremodules();
    remplirbarreclasses();
    remplirmenuoutils();
    forms::doEvents();

    Text1().setText("");
    Combo1(0).clear();
    forms::doEvents();
    EntreesDisposition entrees;
    entrees.mode = modeaffichage;
    entrees.largeur = scaleWidth();
    entrees.hauteur = scaleHeight();
    entrees.twipsParPixel = forms::Screen::twipsPerPixelX();
    entrees.ceder = [] { forms::cederSiSaisie(); };
    entrees.preparerfichemot = [this](Disposition& d) { preparerfichemot(d); };
    const ZoneTravail zone = disposer(*disposition_, entrees);
    zonegauche = zone.gauche;
    zonehaut = zone.haut;
    zonelargeur = zone.largeur;
    zonehauteur = zone.hauteur;
    appliquerdisposition(*disposition_);
    dessinerbarres();
    forms::doEvents();
    textesfixes();

    Vexo::scriptedite = 0;
    chemincourant = dossierdonnees + "\\vexo\\" + projetcourant + "\\";
    listerrepertoires();
    repcourant = "Root";
    forms::doEvents();
    listerprogs();
    forms::doEvents();
    remplirpolices();
    listesfixes();
    habillage_ = habillercombos(*this);
    forms::doEvents();
    appliquercouleurs();
    forms::doEvents();

    razindexcourant();
    forms::Screen::setMousePointer(0);
    listerdocs();
    valeursconcepteur();
    legendesmenulateral();
    razvariables();
    forms::doEvents();
    imagebureaudefaut();
    placericones();
    afficherbureau(1);
    razinterpreteurattendu();

    listemanagers();
    listemanagersbureau();
    remplirmenubanque();
    ggl = 0;
    remplirbarrevideos();
    arbre("TreeView2").setBackColor(0xEEEEEE);
    projetbureau = "vexo3\\projet1";
    fichieroptions = dossierdonnees + "\\conf\\tarvo.dat";
    listerrepertoiresbureau();
    remplirvueicones();
    placericones();
    lirenomsbureaux();
    listernotes();

    if (Frmdemarre& demarre = forms::instance<Frmdemarre>(); demarre.isLoaded() && !garderdemarrage)
        demarre.unload();
    forms::doEvents();
    Picture3(41).zorder(0);
    forms::doEvents();
    contournotes();
    // The panel starts in the grey look: the grey book.
    dossiermemo = dossierracine + "\\COMMON\\data\\Memo\\Vexo\\";
    listerdossiersnotes();
    tailletextenote();
    Label7(0).setCaption(Label2(14 + bpgbur).caption());
    listerimages();
    listerobjets();
    suivreetat();
    suivreexecution();
}

void FrmVexo::razindexcourant()
{
    for (auto& type : indexcourant)
        type = {0, 0};
}

} // namespace Module1
