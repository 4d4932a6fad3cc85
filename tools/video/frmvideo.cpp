// The video player window: its controls, its load, its placement and its
// two looks, and how it closes.
#include "tools/video/frmvideo.h"

#include "common/nompropre.h"
#include "desk/etatoutils.h"
#include "desk/outils.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "dialogs/frmchfichier.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/text/cp1252.h"
#include "script/instructions/fichiers_etat.h"
#include "skin/clsrcmcombo.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/apparenceoutil.h"
#include "tools/video/banquesoutil.h"
#include "tools/video/lecteurcommun.h"

#include <QPalette>

#include <cmath>

namespace Module1
{

FrmVideo::FrmVideo() : FenetreOutil("FrmVideo", 2)
{
    Scom.on(&controls::FlatBtn::onClick, [this](int i) { Scom_Click(i); });
    // The item's key is the path of its video file, which `demarrervideo` plays. A click that hits
    // no item comes with an empty `article` and is ignored.
    Listvid.onItemClick = [this](std::optional<controls::cToolItem>& article, int, int, float, float) {
        if (article)
            demarrervideo(article->Key().valeur);
    };
    // Choosing another bar ends playback. With `tempooccupe` at 1 a tick of Timer1 returns at
    // once, so the stop isn't taken for the end of a video; `demarrervideo` sets it back to 0.
    Listvid.onBarSelected = [this](controls::cToolBoxBar&) {
        tempooccupe = 1;
        Timer1.setEnabled(false);
        arreterfermer();
        etatachange();
    };
    Combo22.onClick = [this] { Combo22_Click(); };
    MMenub4.onButtonMenuClick = [this](int bouton, int entree) { MMenub4_ButtonMenuClick(bouton, entree); };
    // The argument tells which box was clicked, true for Check1, so that `basculerminuteur` can
    // look at the other one.
    Check1.onClick = [this] { basculerminuteur(true); };
    Check2.onClick = [this] { basculerminuteur(false); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    // Polled rather than driven by player events: the state is written only when `suivi_` reports
    // a change, not on each tick.
    Timer3.onTimer = [this] {
        if (suivi_.change(Video1))
            etatachange();
    };
    Bouton1.onClick = [this] { annulerextinction(); };
    onUnload = [this](int&) { dechargement(); };

    dialogues.choixsignet = [this] {
        return choisir(2, {nompropre(texte(438)), nompropre(texte(439)), nompropre(texte(18))});
    };
    dialogues.dossier = [this]() { return choisirdossier(*this, lecteurdonnees).value_or(""); };
    // Any result but 1 gives "", so callers can't tell a cancelled prompt from an empty answer.
    dialogues.demande = [this](const std::string& legende) {
        return demandetexte(legende, "", "", 0, this) == 1 ? reponsedemande : std::string();
    };
    dialogues.texte = [this](int n) { affichetexte(n, this); };
    dialogues.message = [this](const std::string& m) { affichemessage(m, this); };
}

// Defined here because the header only declares `skin::clsRCMCombo`, and `habillage_` needs the
// full type to delete it.
FrmVideo::~FrmVideo() = default;

// The load, in its order; every step goes on whatever the one before did.
void FrmVideo::concevoir()
{
    // Escape does what the close button does.
    echapferme([this] { Scom_Click(5); });
    // Sets the starting geometry that the later steps build on: `pleinecran` changes tops and
    // widths, then `disposer` derives the rest from them and from the window's size. Swapping
    // these steps would lay the controls out from stale values.
    placercontroles();
    tabulationsoff(*this);
    placerfenetre();
    if (osas1 == 1)
        pleinecran();
    // Must be set before the menus are filled, since `remplirmenus` reads the first bank's folder
    // from it.
    dossierbanque = "vexo2\\Bank-C";
    banqueoccupee = 0;
    banques::remplirmenus(MMenub4, dossierbanque, banquee);
    Check1.setCaption("  " + texte(369));
    Check2.setCaption("  " + texte(437));
    animattente = 0;
    // 0 makes `initlecteur` read the bookmarks again on this load.
    listechargee = 0;
    Vexo2::viderfichiers();
    disposer();
    habillage_ = habillercombos(*this);
    forms::doEvents();
    if (osas1 != 1)
        arrondifenetre(*this, 1, 1, couleurbordure);
    // The registered function holds `this`, so `dechargement` has to take it off again.
    inscrireblocoutil(*this, [this](QJsonObject& bloc) { ecrireetat(bloc); });
    // Black around the picture and before the first frame, as the area
    // behind it.
    if (QWidget* w = Video1.widgetQt()) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, Qt::black);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    initlecteur();
    forms::Screen::setMousePointer(0);
    lecteurs::chargementtermine(srf);
}

void FrmVideo::placercontroles()
{
    cadrefenetre(*this, "Video", 0xFFFFFF);
    move(0, 0, 19950, 10995);

    MMenub4.setStyle(1);
    MMenub4.setButtons(banques::boutons());
    MMenub4.move(15360, 330, 2700, 330);
    Picture25.setBorderStyle(0);
    Picture25.setBackColor(0);
    Picture25.move(160, 160, 7215, 6735);
    Video1.move(0, -15, 7140, 6240);
    Animat3.move(17040, 380, 1335, 255);
    Animat3.setVisible(false);
    // Left, top, width and height of the frames behind, in order, the menu bar, the two boxes, the
    // playback buttons with the list, and the bookmarks.
    const float cadres[4][4] = {{15120, 165, 4530, 660},
                                {15120, 900, 4530, 1020},
                                {15120, 2000, 4530, 4395},
                                {15120, 6600, 4530, 780}};
    for (int i = 0; i < 4; ++i) {
        Shape4[i].setShape(0);
        Shape4[i].setFillStyle(0);
        Shape4[i].setFillColor(0xEEEEEE);
        Shape4[i].setBorderColor(0xB0B0B0);
        Shape4[i].setBorderStyle(3);
        Shape4[i].move(cadres[i][0], cadres[i][1], cadres[i][2], cadres[i][3]);
    }
    for (forms::CheckBox* c : {&Check1, &Check2}) {
        c->setBackColor(0xEEEEEE);
        c->setForeColor(0);
    }
    Check1.move(15360, 1120, 2400, 255);
    Check2.move(15360, 1420, 3615, 255);
    Text8.setBorderStyle(0);
    Text8.setAlignment(2);
    Text8.setBackColor(0xEEEEEE);
    Text8.setText("0");
    Text8.move(19200, 1420, 360, 330);

    // `index` is the place in Scom. A null caption marks the three buttons whose text comes from
    // the text table just after the loop.
    const struct {
        int index;
        float gauche, haut, largeur, hauteur;
        const char* legende;
    } boutons[] = {{0, 15360, 2220, 1185, 345, nullptr}, {1, 16680, 2220, 1185, 345, nullptr},
                   {2, 17880, 2220, 1185, 345, nullptr}, {3, 18720, 6840, 330, 345, "M"},
                   {4, 19080, 2220, 345, 345, "E"},      {5, 18960, 330, 330, 330, "X"}};
    for (const auto& b : boutons) {
        boutonplat(Scom[b.index]);
        Scom[b.index].move(b.gauche, b.haut, b.largeur, b.hauteur);
        if (b.legende)
            Scom[b.index].setCaption(b.legende);
    }
    Scom[0].setCaption(texte(433));
    Scom[1].setCaption(texte(435));
    Scom[2].setCaption(texte(434));

    Listvid.setBackColor(0xEEEEEE);
    Listvid.setForeColor(0);
    Listvid.move(15360, 2620, 4080, 3495);
    Combo22.setStyle(2);
    Combo22.font().setName("Segoe UI");
    Combo22.font().setSize(9);
    Combo22.move(15000, 6840, 3640, 345);
    Timer1.setInterval(1000);
    Timer1.setEnabled(false);

    // The power-off notice stays hidden until `annoncerextinction` shows it. Its label and button
    // are placed relative to it: the button is centred, (6000 - 1680) / 2 = 2160.
    Picture2.setBorderStyle(1);
    Picture2.setBackColor(0xFFFFFF);
    Picture2.move(400, 400, 6000, 1500);
    Picture2.setVisible(false);
    Label2.move(240, 240, 5520, 600);
    Label2.setBackStyle(0);
    boutonplat(Bouton1);
    Bouton1.move(2160, 960, 1680, 345);
    Bouton1.setCaption(texte(18));
    Timer2.setInterval(1000);
    Timer2.setEnabled(false);
    Timer3.setInterval(200);
    Timer3.setEnabled(true);
}

void FrmVideo::placerfenetre()
{
    lecteurs::placer(*this, osas1);
}

// The black look of the full-screen player, without menus.
void FrmVideo::pleinecran()
{
    setBackColor(0);
    for (int i = 1; i <= 3; ++i) {
        Shape4[i].setBorderStyle(1);
        Shape4[i].setBorderColor(0x606060);
        Shape4[i].setFillColor(0x101010);
    }
    // Although hidden, this frame still serves `disposer` as the left anchor of the whole right
    // column.
    Shape4[0].setVisible(false);
    MMenub4.setVisible(false);
    Listvid.setBackColor(0x101010);
    Listvid.setForeColor(0xFFFFFF);
    Combo22.setBackColor(0x101010);
    Combo22.setForeColor(0xFFFFFF);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Check1, &Check2, &Text8}) {
        c->setBackColor(0x101010);
        c->setForeColor(0xFFFFFF);
    }
    for (int i = 0; i <= 5; ++i) {
        Scom[i].setBackColor(0);
        Scom[i].setForeColor(0xFFFFFF);
        Scom[i].setMouseOnColor(0x0A0A0A);
        Scom[i].setSelectedColor(0xFFFFFF);
        Scom[i].setColor(0x101010);
    }
    Scom[3].setVisible(false);
    // With the menu frame gone, the column moves up by 900: the second frame from 900 to 0, the
    // third from 2000 to 1100, the buttons from 2220 to 1320 and the list from 2620 to 1720.
    Shape4[1].setTop(0);
    Shape4[2].setTop(1100);
    Check1.setTop(220);
    Check2.setTop(560);
    Text8.setTop(270);
    for (int i : {0, 1, 2, 4})
        Scom[i].setTop(1320);
    Scom[5].setTop(0);
    Listvid.setTop(1720);
    // The bookmark button beside the combo is hidden, so the combo takes the list's full width.
    Combo22.setWidth(Listvid.width());
}

void FrmVideo::disposer()
{
    if (windowState() == 1)
        return;
    const bool plein = osas1 == 1;
    const float w = std::round(scaleWidth()), h = std::round(scaleHeight());
    // The right column hangs on this one value. For a width of 19950 outside full screen it is
    // 19950 - 4530 - 170 = 15250.
    Shape4[0].setLeft(w - Shape4[0].width() - (plein ? 0 : 170));
    if (plein)
        for (int i = 0; i <= 5; ++i)
            Scom[i].settforme(0);
    for (int i = 1; i <= 3; ++i)
        Shape4[i].setLeft(Shape4[0].left());
    MMenub4.setLeft(Shape4[0].left() + 240);
    // The bottom frame is placed first, then the third stretches down to 80 above it, and the list
    // follows that. For a height of 10995 outside full screen: top 10075, frame height 10075 -
    // 2000 - 80 = 7995, list height 7155.
    Shape4[3].setTop(h - Shape4[3].height() - (plein ? 0 : 140));
    Shape4[2].setHeight(Shape4[3].top() - Shape4[2].top() - 80);
    Check1.setLeft(Shape4[1].left() + 240);
    Check2.setLeft(Shape4[1].left() + 240);
    Text8.setLeft(Shape4[1].left() + Shape4[1].width() - Text8.width() - 240);
    Scom[0].setLeft(Shape4[1].left() + 240);
    Scom[1].setLeft(Scom[0].left() + 1240);
    Scom[2].setLeft(Scom[1].left() + 1240);
    Scom[4].setLeft(Scom[2].left() + 1240);
    Scom[3].setLeft(Scom[4].left());
    Scom[5].setLeft(plein ? 0 : Scom[4].left() + 20);
    // Brought to the front because in full screen it lies over the picture's top left corner.
    Scom[5].zorder(0);
    Listvid.setLeft(Scom[0].left());
    Combo22.setLeft(Scom[0].left());
    Listvid.setHeight(Shape4[2].top() + Shape4[2].height() - Listvid.top() - 220);
    Combo22.setTop(Shape4[3].top() + 220);
    Scom[3].setTop(Combo22.top());
    if (plein)
        Picture25.move(0, 0, Shape4[0].left() - 20, h);
    else
        Picture25.move(Picture25.left(), Picture25.top(), Shape4[0].left() - 310, h - 270);
    // Video1 sits inside Picture25, so its origin is 0, 0; Animat3 and Picture2 belong to the form
    // and need Picture25's position added. All three depend on Picture25 having been moved first.
    Video1.move(0, 0, Picture25.width(), Picture25.height() - 10);
    // The halving is done on whole numbers: a spare width of 13605 gives 6802, not 6802.5.
    Animat3.move(Picture25.left() + float(int(std::nearbyint(Picture25.width() - Animat3.width())) / 2),
                 Picture25.top() + float(int(std::nearbyint(Picture25.height() - Animat3.height())) / 2));
    Picture2.move(Picture25.left() + (Picture25.width() - Picture2.width()) / 2,
                  Picture25.top() + (Picture25.height() - Picture2.height()) / 2);
}

void FrmVideo::initlecteur()
{
    forms::Screen::setMousePointer(13);
    forms::doEvents();
    Timer1.setEnabled(false);
    Check1.setValue(0);
    Check2.setValue(0);
    etatplein = 0;
    Text8.setText("1");
    tempooccupe = 0;
    arreterfermer();
    Video1.setVisible(true);
    forms::Screen::setMousePointer(0);
    // The bookmarks are read once per load, under the busy animation.
    if (listechargee == 0) {
        montreranimation(Animat3, gifoccupe());
        lireadresses();
        cacheranimation(Animat3);
        listechargee = 1;
    }
    // Lists the folder only when nothing has filled the list yet.
    if (Listvid.Bars().Count() == 0) {
        relisterlistvid();
    }
}

void FrmVideo::decharger()
{
    // The watch stops before the player does: a tick that finds the player stopped without a
    // position takes the video for finished, and could start the next one or the power-off notice.
    Timer1.setEnabled(false);
    arreterfermer();
    finirdechargement();
}

// The player's own close: its close button, or "Fermer" in the menu.
void FrmVideo::fermer(bool menu)
{
    Timer1.setEnabled(false);
    arreterfermer();
    // From the menu, pending events are handled before the window is unloaded.
    if (menu)
        forms::doEvents();
    unload();
    fermerparlutilisateur();
}

// At unload: the thumbnail's picture when the main window asks for one.
void FrmVideo::dechargement()
{
    // Comes first, while the video is still open and its picture can be captured.
    capturerminiature();
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
    // Drops a countdown in progress, so closing the player also gives up the power-off.
    extinction_ = 0;
    Video1.close();
    Animat3.stop();
    retirerblocoutil(*this);
    habillage_.reset();
}

} // namespace Module1
