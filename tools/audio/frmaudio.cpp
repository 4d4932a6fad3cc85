// The MP3 player window: its controls, its load, its two looks and
// layout, and how it closes.
#include "tools/audio/frmaudio.h"

#include "tools/apparenceoutil.h"
#include "tools/video/banquesoutil.h"
#include "tools/video/lecteurcommun.h"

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
#include "script/instructions/transmit.h"
#include "skin/clsrcmcombo.h"
#include "start/globales.h"
#include "start/textes.h"

#include <cmath>

namespace Module1
{

// Builds the player window, wires its events and takes it down. The constructor only attaches
// handlers and the default dialogs; `concevoir` then runs the load: controls, window size, look,
// layout, folders, combos. The global osas1 chooses between two looks: 1 gives the dark one
// without menu bar or rounded corners. Position must come before layout, since `disposer` measures
// the window. The handlers mostly pass on to the library and play list methods, which share the
// global dossiermp3 and the grids. All closing paths give back the active tool and the
// transmission, and `dechargement` stops the timers and the media.
std::string dossiermp3;

namespace
{

constexpr gdi::Couleur gris(int l)
{
    // Repeats one level in the three colour bytes, so channel order does not matter: gris(238) is
    // 0xEE three times, 0xEEEEEE. The level must stay within 0 to 255, or its bits spill into the
    // next byte.
    return gdi::Couleur(l | l << 8 | l << 16);
}

} // namespace

FrmAudio::FrmAudio() : FenetreOutil("FrmAudio", 21)
{
    Scom.on(&controls::FlatBtn::onClick, [this](int i) { Scom_Click(i); });
    Listemp3.onDblClick = [this] {
        // Row 0 is the title row, so a double-click there starts nothing.
        if (Listemp3.row() >= 1)
            demarrerligne(Listemp3);
    };
    Listemp3.onClick = [] { etatachange(); };
    lstlecture.onDblClick = [this] {
        if (lstlecture.row() >= 1)
            demarrerligne(lstlecture);
    };
    lstlecture.onClick = [] { etatachange(); };
    // A click on a tab asks for that tab's own listing, so the search text is emptied first.
    Lstmp3.onClick = [this] {
        Text13.setText("");
        listermp3();
    };
    Combo1.onClick = [this] {
        // Without a chosen count there is nothing to filter by, and the "?" tab keeps its random
        // pick instead of drawing a new one. The load leaves "?" current, so selecting the first
        // count there lists nothing either.
        if (Combo1.text().empty() || cp1252::lower(Lstmp3.Caption()) == "?")
            return;
        Text13.setText("");
        listermp3();
    };
    Combo21.onClick = [this] { Combo21_Click(); };
    Combo27.onClick = [this] { recherchernom(); };
    Text13.onKeyPress = [this](int& touche) {
        if (touche == 13) {
            // The key goes by reference: zeroing it uses up Enter before the search starts.
            touche = 0;
            rechercher();
        }
    };
    MMenub4.onButtonMenuClick = [this](int bouton, int entree) { MMenub4_ButtonMenuClick(bouton, entree); };
    Listlec.onBarSelected = [this](controls::cToolBoxBar& barre) { Listlec_BarSelected(barre); };
    Listlec.onItemClick = [this](std::optional<controls::cToolItem>& article, int, int, float, float) {
        if (article)
            Listlec_ItemClick(*article);
    };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    // Polls the player and reports a new state only when something changed, not at each tick.
    Timer3.onTimer = [this] {
        if (suivi_.change(Video1))
            etatachange();
    };
    onUnload = [this](int&) { dechargement(); };

    // These defaults open real windows. The answers 6 and 7 are the ones `gererdossiers` tests for
    // adding and removing; any other answer does nothing.
    dialogues.choixdossier = [this] {
        return choisir(2, {nompropre(texte(438)), nompropre(texte(439)), nompropre(texte(18))});
    };
    dialogues.confirmer = [this](const std::string& action) {
        return choisir(0, {action, nompropre(texte(18))}) == 7;
    };
    dialogues.dossier = [this]() -> std::string {
        Frmchfichier& chooser = forms::instance<Frmchfichier>();
        // The chooser is a shared instance. One still loaded is unloaded before its fields are
        // set, so that it opens with this call's folder, filter and title.
        if (chooser.isLoaded())
            chooser.unload();
        chooser.fchemin = cp1252::lower(lecteurdonnees);
        chooser.ffichier.clear();
        chooser.ffiltre = chooser.ffiltre1 = "*.*";
        chooser.titfc = texte(175);
        // Set to 0 before showing, so that a window closed without a choice reads as cancelled;
        // only 2 returns a folder.
        chooser.fopt = 0;
        chooser.show(forms::Modal, this);
        return chooser.fopt == 2 ? cp1252::trim(chooser.fchemin) : std::string();
    };
    dialogues.demande = [this](const std::string& legende) {
        // The typed text comes back through the global reponsedemande, read only when the prompt
        // returned 1. Cancelling gives "", which callers take as "do nothing".
        return demandetexte(legende, "", "", 0, this) == 1 ? reponsedemande : std::string();
    };
    dialogues.renommer = [this](const std::string& depart) {
        return demandetexte(texte(37), depart, "", 0, this) == 1 ? reponsedemande : std::string();
    };
    dialogues.message = [this](const std::string& m) { affichemessage(m, this); };
}

// Defined here and not in the header because the unique_ptr members point to types that the header
// only declares; destroying them needs the full types.
FrmAudio::~FrmAudio() = default;

// The load, in its order; every step goes on whatever the one before did.
void FrmAudio::concevoir()
{
    // Escape does what the close button does.
    echapferme([this] { Scom_Click(5); });
    prendreoutilactif(6);
    installertransmission(true);
    placercontroles();
    tabulationsoff(*this);
    // Must precede `disposer`, which computes each position from the window's inner size.
    placerfenetre();
    // Comes after `placercontroles`, whose light colours it overwrites; in the other order the
    // dark look would be lost.
    if (osas1 == 1)
        lookplein();
    // While this is 0, `listerfiltre` leaves the busy animation alone; the load shows and hides it
    // itself around `chargeradresses`.
    chargementfini = 0;
    disposer();
    forms::cederSiSaisie();
    preparerlistes();
    execoccupee = 0;
    // Needed by the menus filled below, and read again by `execbanque` when a program is chosen.
    dossierbanque = "vexo2\\Bank-M";
    forms::doEvents();
    banques::remplirmenus(MMenub4, dossierbanque, banquen);
    forms::Screen::setMousePointer(13);
    forms::doEvents();
    Video1.setVolume(100);
    forms::Screen::setMousePointer(0);
    // The callback captures this window, so `dechargement` has to withdraw the block before the
    // window goes.
    inscrireblocoutil(*this, [this](QJsonObject& bloc) { ecrireetat(bloc); });
    montreranimation(Animat3, gifoccupe());
    forms::doEvents();
    // Fills Combo21 and sets dossiermp3 to the first folder, or to "" when there is none or it
    // does not exist; the play list groups are listed only for a folder that exists.
    chargeradresses();
    cacheranimation(Animat3);
    chargementfini = 1;
    Combo1.clear();
    // The minimum counts 1 to 120. The listing turns the entry's text back into a number, so
    // entries must stay plain numbers.
    for (int i = 1; i <= 120; ++i)
        Combo1.addItem(std::to_string(i));
    Combo1.setListIndex(0);
    habillage_ = habillercombos(*this);
    if (osas1 != 1)
        arrondifenetre(*this, 1, 1, couleurbordure);
    forms::Screen::setMousePointer(0);
    lecteurs::chargementtermine(srf);
    etatachange();
}

void FrmAudio::placercontroles()
{
    cadrefenetre(*this, "MP3", 0xFFFFFF, 9);
    move(0, 0, 19950, 10995);
    for (int i = 0; i < 8; ++i) {
        Shape4[i].setShape(0);
        Shape4[i].setFillStyle(0);
        Shape4[i].setFillColor(i == 1 || i == 5 || i == 7 ? 0xFFFFFF : gris(238));
        Shape4[i].setBorderColor(gris(176));
        Shape4[i].setBorderStyle(3);
    }
    MMenub4.setStyle(1);
    MMenub4.setButtons(banques::boutons());
    Lstmp3.setTabs(28);
    for (int i = 0; i < 28; ++i) {
        // Captions go to the current tab, so each tab is made current before it is named. Tab 0 is
        // "?", 1 to 26 are A to Z (1 gives 'A' + 0, 26 gives 'Z') and 27 is "#". `listerfiltre`
        // uses the caption in lower case as the subfolder's name, so a changed caption changes the
        // folder read.
        Lstmp3.setCurrentTab(i);
        Lstmp3.setCaption(i == 0 ? "?" : i == 27 ? "#" : std::string(1, char('A' + i - 1)));
    }
    Lstmp3.setCurrentTab(0);
    Lstmp3.setBackColor(gris(238));
    Lstmp3.setTabColor(gris(238));
    Lstmp3.setSelectedTabColor(gris(208));
    Lstmp3.setLowlightColor3D(gris(208));
    Lstmp3.setDarkColor3D(gris(238));
    Lstmp3.setstyle(1);
    Line58.setBorderStyle(3);
    Line58.setBorderColor(gris(176));
    Line58.setVisible(false);
    for (ocx::FlexGrid* g : {&Listemp3, &lstlecture}) {
        g->setBackColor(0xFFFFFF);
        g->setForeColor(0);
        g->setBackColorFixed(gris(238));
        g->setForeColorFixed(0);
        g->setBackColorSel(gris(238));
        g->setForeColorSel(0);
        g->setBackColorBkg(0xFFFFFF);
        g->setGridColor(gris(192));
        g->setGridColorFixed(gris(192));
        g->font().setName("Arial");
        g->font().setSize(8.25);
    }
    Picture1.setBorderStyle(0);
    Picture1.setBackColor(0xFFFFFF);
    Combo27.setSorted(true);
    Combo1.setStyle(2);
    Combo21.setStyle(2);
    // Holds Video1, which therefore plays without showing a picture.
    Picture2.setVisible(false);
    for (forms::Label* l : {&Label23, &Label24}) {
        l->setBackStyle(0);
        l->font().setName("Arial");
        l->font().setSize(9);
        l->font().setBold(true);
    }
    Label24.setAlignment(1);
    Label23.setCaption("");
    Label24.setCaption("");
    Listlec.setBackColor(0xFFFFFF);
    Listlec.setForeColor(0);
    capmp3.setMin(0);
    capmp3.setMax(4800);
    capmp3.setBackColor(gris(238));
    capmp3.setBarColor(gris(192));
    // Pairs of button index and text number. 5 and 13 are absent because they get fixed letters
    // below.
    const std::pair<int, int> legendes[] = {{0, 435},  {1, 434}, {2, 730}, {3, 729},  {4, 364},
                                            {6, 25},   {7, 732}, {8, 25},  {9, 139},  {10, 25},
                                            {11, 731}, {12, 25}, {14, 37}, {15, 733}, {16, 734}};
    for (int i = 0; i <= 16; ++i)
        boutonplat(Scom[i]);
    for (auto [i, n] : legendes)
        Scom[i].setCaption(texte(n));
    Scom[5].setCaption("X");
    Scom[13].setCaption("M");
    Animat3.setVisible(false);
    Timer1.setInterval(1000);
    // Stays off through the load, unlike Timer3, which can already tick whenever the load lets
    // events run.
    Timer1.setEnabled(false);
    Timer3.setInterval(200);
    Timer3.setEnabled(true);
}

void FrmAudio::placerfenetre()
{
    lecteurs::placer(*this, osas1);
}

// The dark look of the full-screen player.
void FrmAudio::lookplein()
{
    setBackColor(0);
    Line58.setBorderColor(gris(96));
    for (int i = 0; i < 8; ++i) {
        // The same three shapes that `placercontroles` paints white turn black here; keep both
        // index lists alike.
        Shape4[i].setFillColor(i == 1 || i == 5 || i == 7 ? 0 : gris(16));
        Shape4[i].setBorderColor(gris(96));
        Shape4[i].setBorderStyle(1);
    }
    Picture1.setBackColor(0);
    Combo27.setBackColor(0);
    Combo27.setForeColor(0xFFFFFF);
    for (ocx::FlexGrid* g : {&Listemp3, &lstlecture}) {
        g->setBackColor(0);
        g->setBackColorBkg(0);
        g->setBackColorFixed(gris(96));
        g->setBackColorSel(gris(96));
        g->setForeColor(0xFFFFFF);
        g->setForeColorSel(0xFFFFFF);
        g->setForeColorFixed(0xFFFFFF);
        g->setGridColor(gris(144));
        g->setGridColorFixed(gris(144));
    }
    Listlec.setBackColor(0);
    Listlec.setForeColor(0xFFFFFF);
    Lstmp3.setBackColor(gris(16));
    Lstmp3.setDarkColor3D(gris(16));
    Lstmp3.setHighlightColor3D(gris(16));
    Lstmp3.setLowlightColor3D(gris(96));
    Lstmp3.setSelectedTabColor(gris(96));
    Lstmp3.setSelectedTextColor(0xFFFFFF);
    Lstmp3.setTabColor(gris(16));
    Lstmp3.setTextColor(0xFFFFFF);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Combo21, &Combo1, &Text13}) {
        c->setBackColor(0);
        c->setForeColor(0xFFFFFF);
    }
    Label23.setForeColor(0xFFFFFF);
    Label24.setForeColor(0xFFFFFF);
    for (int i = 0; i <= 16; ++i) {
        Scom[i].settforme(0);
        Scom[i].setBackColor(0);
        Scom[i].setForeColor(0xFFFFFF);
        Scom[i].setMouseOnColor(gris(10));
        Scom[i].setSelectedColor(0xFFFFFF);
        Scom[i].setColor(gris(16));
    }
    capmp3.setBackColor(gris(16));
    capmp3.setBarColor(gris(96));
}

// The library on the left, the play lists on the right; the close button
// in the top right corner.
void FrmAudio::disposer()
{
    const float w = std::round(scaleWidth()), h = std::round(scaleHeight());
    const float m = 160, b = 345, g = std::round(w * 0.6f);
    // The left part takes 60% of the width and the right one the rest, less the margins. For w =
    // 19950, g is 11970, d is 12130 and ld is 7660, so the right panel ends at 19790, one margin
    // short of the edge.
    const float d = g + m, ld = w - d - m;
    Shape4[0].move(m, m, g - 2 * m, h - 2 * m);
    Shape4[1].move(d, m, ld, h - 2 * m);
    for (int i = 2; i < 8; ++i)
        Shape4[i].setVisible(false);
    Scom[5].move(w - m - b - 60, m + 60, b, b);
    // The menu bar (docked only), folders, minimum count and search on
    // one row.
    const float menu = osas1 == 1 ? 0 : 2460;
    MMenub4.setVisible(osas1 != 1);
    MMenub4.move(2 * m, 2 * m, menu - 60, b);
    // With the menu bar hidden, menu is 0 and the whole row moves left into its place.
    Combo21.move(2 * m + menu, 2 * m, 3200, b);
    Scom[13].move(2 * m + menu + 3260, 2 * m, b, b);
    Combo1.move(2 * m + menu + 3700, 2 * m, 900, b);
    Text13.move(2 * m + menu + 4700, 2 * m, 2600, b);
    Scom[4].move(2 * m + menu + 7360, 2 * m, 1300, b);
    Lstmp3.move(2 * m, 2 * m + 480, g - 4 * m, 375);
    Line58.setX1(2 * m);
    Line58.setX2(g - 2 * m);
    Line58.setY1(2 * m + 900);
    Line58.setY2(2 * m + 900);
    const float haut = 2 * m + 960, bas = h - 2 * m - 2 * b - 300;
    // The name list is set against the panel's right side and the grid gets what remains. With g =
    // 11970 the grid ends at 9170 and the list starts at 9250, a gap of 80.
    Picture1.move(g - 2 * m - 2400, haut, 2400, bas - haut);
    // Placed from 0, 0 because its container is Picture1, not the window.
    Combo27.move(0, 0, 2400, bas - haut);
    Listemp3.move(2 * m, haut, g - 4 * m - 2480, bas - haut);
    Label23.move(2 * m, bas + 100, g - 6 * m - 1200, 300);
    Label24.move(g - 2 * m - 1200, bas + 100, 1200, 300);
    // The position in this array, not the button's index, sets the column: button 14 is sixth, at
    // 2 * m + 5 * 1400.
    const int boutonsbas[] = {0, 1, 2, 3, 6, 14};
    for (int k = 0; k < 6; ++k)
        Scom[boutonsbas[k]].move(2 * m + float(k) * 1400, h - 2 * m - b, 1300, b);
    // The play lists.
    const int boutonsgroupes[] = {7, 8, 11, 12};
    for (int k = 0; k < 4; ++k)
        Scom[boutonsgroupes[k]].move(d + m + float(k) * 1100, 2 * m, 1020, b);
    Listlec.move(d + m, 2 * m + 480, ld - 2 * m, 3000);
    lstlecture.move(d + m, 2 * m + 3600, ld - 2 * m, h - 6 * m - 3600 - 2 * b - 200);
    capmp3.move(d + m, h - 2 * m - 2 * b - 120, ld - 2 * m, 200);
    const int boutonsliste[] = {9, 10, 15, 16};
    for (int k = 0; k < 4; ++k)
        Scom[boutonsliste[k]].move(d + m + float(k) * 1100, h - 2 * m - b, 1020, b);
    Animat3.move(2 * m, h - 2 * m - 2 * b - 240, 1335, 255);
}

void FrmAudio::decharger()
{
    // `dechargement` makes these same two calls, as does `fermer`, so both must bear being
    // repeated during one closing.
    rendreoutilactif();
    installertransmission(false);
    finirdechargement();
}

// The close button: the tool target back, the window gone, the main
// window told.
void FrmAudio::fermer()
{
    rendreoutilactif();
    installertransmission(false);
    unload();
    fermerparlutilisateur();
}

// At unload: the thumbnail's picture when the main window asks for one.
void FrmAudio::dechargement()
{
    // Taken first, while the controls still show their content.
    capturerminiature();
    rendreoutilactif();
    installertransmission(false);
    Timer1.setEnabled(false);
    // Timer3's handler reads Video1, so the timers stop before the player is closed.
    Timer3.setEnabled(false);
    Video1.close();
    Animat3.stop();
    retirerblocoutil(*this);
    habillage_.reset();
}

} // namespace Module1
