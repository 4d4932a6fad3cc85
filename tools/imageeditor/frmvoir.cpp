// The image editor window: its controls, its load, its layout and its
// closing.
#include "tools/imageeditor/frmvoir.h"

#include "common/nompropre.h"
#include "desk/etatoutils.h"
#include "desk/outils.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "dialogs/frmfichier2.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/fichiers.h"
#include "platform/print/dialogue_impression.h"
#include "platform/text/cp1252.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "skin/clsrcmcombo.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/apparenceoutil.h"
#include "tools/imageeditor/frmvoir4.h"
#include "tools/imageeditor/menus.h"
#include "tools/imageeditor/modaux.h"
#include "tools/imageeditor/objets.h"

#include <QToolBar>

#include <algorithm>
#include <cmath>

namespace Module1
{

// Filled by a modal opener before it shows the window; concevoir copies the three into
// fichierimage, vimage1 and vimage2 on each load, and reads the picture only when osas is 0.
std::string imageaouvrir, dossieraouvrir, fichieraouvrir;

namespace
{

// Red, green and blue are the same here (0xC0 each), so the byte order of a colour does not matter
// for this one.
constexpr gdi::Couleur gris = 0xC0C0C0;

// The column's menu bars stand their drop-down buttons one under the
// other, as their narrow boxes need.
void encolonne(ocx::Toolbar& barre)
{
    // The widget can be null and may hold no QToolBar; either way the bar is left as it is.
    if (QWidget* w = barre.widgetQt())
        if (auto* b = w->findChild<QToolBar*>())
            b->setOrientation(Qt::Vertical);
}

} // namespace

// Wires events and default dialogs only. The layout, the lists and the starting values belong to
// concevoir, which runs at load, so nothing here may count on a loaded window or a picture.
Frmvoir::Frmvoir() : FenetreOutil("Frmvoir", 1)
{
    MMenub.onButtonMenuClick = [this](int b, int e) { MMenub_ButtonMenuClick(b, e); };
    Toolbar2.onButtonMenuClick = [this](int b, int e) { Toolbar2_ButtonMenuClick(b, e); };
    btoolbar17.onClick = [this] { btoolbar17_Click(); };
    FlatBtn4.on(&controls::FlatBtn::onClick, [this](int i) { i == 0 ? annuler() : refaire(); });
    // The canvas slides under its viewport against the bar: a value of 120 puts its left edge at
    // -120. The units are the pixels of Picscrollbox.
    hscScroll.onChange = [this] { Picimage.setLeft(-float(hscScroll.value())); };
    vscScroll.onChange = [this] { Picimage.setTop(-float(vscScroll.value())); };
    Text3.onChange = [this] { changepourcent(); };
    Picimage.onMouseMove = [this](int bouton, int, float x, float y) { Picimage_MouseMove(bouton, x, y); };
    Picimage.onDblClick = [this] { Picimage_DblClick(); };
    Combo4.onClick = [this] {
        fermerapercu();
        // The number is bounded as a 64-bit value before it is narrowed, so a huge one cannot
        // wrap: 200 gives 128. A result of 0, from a negative number for instance, then becomes 1,
        // so the pen keeps a width.
        epaisseur = int32_t(std::clamp<int64_t>(nombreentete(Combo4.text()), 0, 128));
        if (epaisseur == 0)
            epaisseur = 1;
        Picimage.setDrawWidth(epaisseur);
        etatachange();
    };
    Combo1.onClick = [this] {
        fermerapercu();
        const std::string t = cp1252::trim(Combo1.text());
        // Indexed by the digit shown in Combo1: "2" gives modes[2], that is 12. A longer text or
        // another character leaves modedessin as it was. The entries must match the list 0 to 3
        // that concevoir fills.
        const int32_t modes[] = {13, 9, 12, 15};
        if (t.size() == 1 && t[0] >= '0' && t[0] <= '3')
            modedessin = modes[t[0] - '0'];
        etatachange();
    };
    Picimage.onMouseDown = [this](int bouton, int, float x, float y) { Picimage_MouseDown(bouton, x, y); };
    Picimage.onMouseUp = [this](int bouton, int, float x, float y) { Picimage_MouseUp(bouton, x, y); };
    Picture4.onMouseDown = [this](int bouton, int, float x, float y) { Picture4_MouseDown(bouton, x, y); };
    Picture4.onMouseMove = [this](int bouton, int, float x, float y) {
        // Dragging with the left button repeats the press. Bit 1 is tested rather than the whole
        // value, so the drag still counts with another button held (3 is passed on as 1).
        if (bouton & 1)
            Picture4_MouseDown(1, x, y);
    };
    Picselected.onClick = [this] { Picselected_Click(); };
    Label1.onClick = [this] { Label1_Click(); };
    Label2.onClick = [this] { Label2_Click(); };
    Image1.onDblClick = [this] { Image1_DblClick(); };
    Label3.onClick = [this] { Label3_Click(); };
    Image3.onClick = [this] { fermerapercu(); };
    {
        forms::TextBox* boites[] = {&Text6, &Text7, &Text8, &Text9};
        // The handlers run long after this loop, so each one keeps its own copy of i. The order of
        // the array is the numbering cadretape expects: left, top, width, height.
        for (int i = 0; i < 4; ++i)
            boites[i]->onKeyPress = [this, i](int& touche) {
                if (touche == 13)
                    cadretape(i);
            };
    }
    FlatBtn1.onClick = [this] { FlatBtn1_Click(); };
    FlatBtn2.onClick = [this] {
        // Objects are numbered from 1, so the first has no previous one; with 0 (none shown)
        // nothing happens either.
        if (objetcourant >= 2)
            montrerobjet(int16_t(objetcourant - 1));
    };
    FlatBtn3.onClick = [this] {
        // The last number equals the size of tabobjets: with three objects the button stops at 3.
        // From 0, none shown, it goes to the first.
        if (objetcourant < int16_t(tabobjets.size()))
            montrerobjet(int16_t(objetcourant + 1));
    };
    Combo2.onClick = [this] {
        const std::string c = cp1252::trim(Combo2.text());
        if (c.empty())
            return;
        // The second list always belongs to the category just chosen, so it is emptied before it
        // is refilled. The objects lying directly in the category folder are listed at once; a
        // choice in Combo3 then narrows them to one subfolder. The root is joined without a
        // separator and must end with its own backslash.
        Combo3.clear();
        for (const std::string& d : dossiersobjets(racineobjets + c + "\\"))
            Combo3.addItem(d);
        listerobjets(racineobjets + c + "\\");
    };
    Combo3.onClick = [this] {
        const std::string c = cp1252::trim(Combo2.text()), d = cp1252::trim(Combo3.text());
        if (!c.empty() && !d.empty())
            listerobjets(racineobjets + c + "\\" + d + "\\");
    };
    // The arguments are left alone, so this handler does not stop the closing. The question on
    // unsaved changes has to come earlier, as in decharger and btoolbar17_Click, while buffer 1
    // still holds the picture to store.
    onQueryUnload = [this](int&, int) {
        dib1.liberer();
        dib2.liberer();
        dib3.liberer();
    };
    onUnload = [this](int&) { dechargement(); };

    dialogues.choix = [this](int16_t typ, const std::vector<std::string>& legendes,
                             const std::string& question) {
        // The base class is named because Frmvoir has its own choisir with two parameters, which
        // hides the one with three.
        return FenetreOutil::choisir(typ, legendes, question);
    };
    dialogues.fichier = [this](std::string& dossier, std::string& nom, const std::string& filtre) {
        Frmfichier2& choix = dialogueneuf<Frmfichier2>();
        choix.fchemin = dossier;
        choix.ffichier = nom;
        choix.ffiltre = filtre;
        choix.fopt = 0;
        // The chooser shows in the state file while it is open.
        montrermodal(choix, this);
        // Only 2 counts as a choice. fopt starts at 0, so a chooser closed in another way returns
        // false and leaves the caller's folder and name untouched.
        if (choix.fopt != 2)
            return false;
        dossier = choix.fchemin;
        nom = choix.ffichier;
        return true;
    };
    dialogues.message = [this](const std::string& m) { affichemessage(m, this); };
    dialogues.texte = [this](const std::string& legende, std::string& reponse) {
        if (demandetexte(legende, reponse, "", 0, this) == 0)
            return false;
        reponse = reponsedemande;
        return true;
    };
    dialogues.couleur = [this](int32_t& couleur) { return choisircouleur(couleur, this); };
    dialogues.deuxcouleurs = [this](int32_t& co1, int32_t& co2) {
        Frmvoir4& deux = dialogueneuf<Frmvoir4>();
        deux.co1 = co1;
        deux.co2 = co2;
        montrermodal(deux, this);
        // The dialog works on its own pair of colours; the caller's pair changes only after a
        // confirmation.
        if (deux.res == 0)
            return false;
        co1 = deux.co1;
        co2 = deux.co2;
        return true;
    };
    dialogues.impression = [this] { return impression::dialogueImpression(texte(43), false, this).valide; };
    preparerbibli();
}

Frmvoir::~Frmvoir() = default;

// The load, in its order; every step goes on whatever the one before did.
void Frmvoir::concevoir()
{
    // Ctrl+Z and Ctrl+Y undo and redo as the « < » and « > » buttons do.
    annulerrefaire([this] { annuler(); }, [this] { refaire(); });
    // Ctrl+S and Ctrl+O store and open as the file menu's « stocke » and
    // « charge » do.
    enregistrerouvrir([this] { commandefichier("stocke"); }, [this] { commandefichier("charge"); });
    // Escape does what the close button does.
    echapferme([this] { btoolbar17_Click(); });
    // Given back by rendreoutilactif in decharger and fermer, not in dechargement: a new way of
    // closing the window must do it too.
    prendreoutilactif(4);
    memoireimages_.emplace();
    placercontroles();
    tabulationsoff(*this);
    placerfenetre();
    if (srf >= 1 && srf <= 3) {
        srf = 0;
        cacheranimationprincipale("Animat2");
    }
    forms::cederSiSaisie();
    // Comes after placercontroles and placerfenetre, since it computes positions from the window's
    // size and from the widths and heights given to the controls.
    disposerfenetre();
    preparermenus();
    placerbibli();
    disposerbibli();
    Animat3.setFileName(gifoccupe());
    // The header gives many of these members the same initial values, but those count only at
    // construction. Setting them here makes a second load of the same object start afresh.
    modedessin = 13;
    qualitejpeg = 80;
    Combo4.clear();
    for (int i = 1; i <= 128; ++i)
        Combo4.addItem(std::to_string(i));
    Combo1.clear();
    for (int i = 0; i <= 3; ++i)
        Combo1.addItem(std::to_string(i));
    // The first entries are width "1" and mode "0", which the Combo1 handler turns into 13; they
    // agree with epaisseur and modedessin as set in this method. Change them together.
    Combo4.setListIndex(0);
    Combo1.setListIndex(0);
    epaisseur = 1;
    outil = 0;
    outilarme = 0;
    effet = 0;
    remplissage = 0;
    rayoncoins = 6;
    paseclaircir = 10;
    pasassombrir = -10;
    xdepart = ydepart = 0;
    racineobjets.clear();
    dossierobjets.clear();
    tabobjets.clear();
    objetcourant = 0;
    couleur1 = 0;
    couleur2 = 0xFFFFFF;
    Picselected.setBackColor(gdi::Couleur(couleur1));
    Label1.setBackColor(gdi::Couleur(couleur2));
    cadre.raz();
    fichierimage = imageaouvrir;
    vimage1 = dossieraouvrir;
    vimage2 = fichieraouvrir;
    // Cleared before a picture is loaded or created: a flag left set would make the editor ask
    // about storing changes of an earlier picture.
    modifiee = false;
    historique.vider();
    imageouverte = 0;
    fichiers::creerChemin(dossiertemporaire);
    razascenseurs();
    // A modal opener hands its picture over; one that cannot be read
    // leaves the blank sheet, so that the editor still holds a picture.
    const bool ouverte = osas == 0 && chargerimage(fichierimage);
    // With osas other than 0 the file is not even tried and the blank sheet is used directly. The
    // size boxes repeat the 640 by 480 passed to nouvelleimage, so the two must stay equal.
    if (!ouverte) {
        razcadre();
        Text1.setText("640");
        Text2.setText("480");
        nouvelleimage(640, 480, false);
    }
    banqueediteur = "vexo2\\Bank-A";
    verroubanque = 0;
    // The file menu's programs are listed only when Vexo::fenetrechargee() answers false; the tool
    // bank just below is listed in both cases.
    if (!Vexo::fenetrechargee())
        listerprogrammes();
    habillage_ = habillercombos(*this);
    listerbanque();
    installertransmission(true);
    // The callback holds this window's pointer, so dechargement has to withdraw it with
    // retirerblocoutil before the window goes.
    inscrireblocoutil(*this, [this](QJsonObject& bloc) { ecrireetat(bloc); });
    chargementtermine();
}

void Frmvoir::placercontroles()
{
    cadrefenetre(*this, "Editeur d'images", 0xFFFFFF, 8.25);
    // Sizes directly on the window are in twips, 15 to a pixel at 96 dots per inch: 22845 by 10500
    // is 1523 by 700 pixels. Most left positions of 0 below are provisional, since disposerfenetre
    // sets them from the window's width.
    move(0, 0, 22845, 10500);

    // Index, top and height of the six frames in use; the other six of the array stay hidden.
    // Frames 4 and 11 have a top of 0 here because disposerfenetre hangs them from the bottom of
    // the window.
    const struct {
        int index;
        float haut, hauteur;
    } boites[] = {{0, 160, 880}, {1, 1120, 3195}, {2, 4400, 580}, {3, 5060, 2500}, {4, 0, 585}, {11, 0, 585}};
    for (int i = 0; i < 12; ++i)
        Shape4[i].setVisible(false);
    for (const auto& b : boites) {
        Shape4[b.index].setShape(4);
        Shape4[b.index].setBorderColor(gris);
        Shape4[b.index].move(0, b.haut, 1200, b.hauteur);
        Shape4[b.index].setVisible(true);
    }
    MMenub.setStyle(1);
    MMenub.move(0, 285, 600, 660);
    encolonne(MMenub);
    Line1.setBorderColor(gris);
    boutonplat(btoolbar17, 12);
    btoolbar17.setCaption("X");
    btoolbar17.move(0, 180, 300, 840);
    Toolbar2.setStyle(1);
    Toolbar2.move(0, 1260, 885, 570);
    encolonne(Toolbar2);
    for (forms::PictureBox* p : {&Picselected, &Label1}) {
        p->setBorderStyle(1);
        // Both swatches land on the same spot; disposerfenetre then moves Label1 380 to the right,
        // which leaves 80 between them.
        p->move(0, 4560, 300, 240);
    }
    // The pen widths are a list: a digit typed chooses its width (the field
    // of a text combo would add it to the width shown, "1" and "5" making 15).
    Combo4.setStyle(2);
    Combo4.move(0, 5300, 760, 315);
    Combo1.move(0, 5720, 760, 315);
    const float hauts[] = {6140, 6540, 6940};
    forms::TextBox* tailles[] = {&Text1, &Text2, &Text3};
    for (int i = 0; i < 3; ++i)
        tailles[i]->move(0, hauts[i], 760, 340);
    for (int i = 0; i < 2; ++i) {
        boutonplat(FlatBtn4[i]);
        FlatBtn4[i].move(0, 0, 420, 360);
    }
    Picture1.setBorderStyle(0);
    Picture1.setBackColor(0xFFFFFF);
    Picture1.move(0, 0, 900, 220);
    Label8.move(0, 0, 450, 220);
    Label9.move(450, 0, 450, 220);
    Animat3.move(0, 260, 1335, 255);
    Animat3.setVisible(false);
    Shape3.setBorderColor(gris);
    Shape3.setVisible(false);
    Picscrollbox.setBorderStyle(0);
    Picscrollbox.setBackColor(0xE0E0E0);
    Picscrollbox.setScaleMode(forms::ScaleMode::Pixels);
    Shape2.setBorderColor(0x808080);
    Picimage.setBorderStyle(0);
    Picimage.setBackColor(0xFFFFFF);
    Picimage.setAutoRedraw(true);
    Picimage.setScaleMode(forms::ScaleMode::Pixels);
    for (int i = 0; i < 2; ++i) {
        Repere[i].setBorderColor(0x808080);
        Repere[i].setBorderStyle(3);
    }
    Shape1.setBorderColor(0x0000FF);
    Shape1.setBorderStyle(2);
    Shape1.setVisible(false);
    Shape.setBorderColor(0x808080);
    Shape.setBorderStyle(3);
    Shape.setVisible(false);
    Linedr.setBorderColor(0x808080);
    Linedr.setBorderStyle(3);
    Linedr.setVisible(false);
    Picture4.setBorderStyle(1);
    Picture4.setScaleMode(forms::ScaleMode::Pixels);
    Picture4.setAutoRedraw(true);
    Picture4.setVisible(false);
    Picture7.setBorderStyle(1);
    Picture7.setVisible(false);
    Image3.setStretch(true);
    Frame1.move(120, 0, 3960, 420);
    Frame1.setVisible(false);
    {
        forms::TextBox* boites[] = {&Text6, &Text7, &Text8, &Text9};
        // Steps of 900 for boxes 840 wide: they start at 60, 960, 1860 and 2760, and the last ends
        // at 3600, just before Label3 at 3660.
        for (int i = 0; i < 4; ++i)
            boites[i]->move(float(60 + 900 * i), 60, 840, 300);
    }
    Label3.setCaption("-----");
    boutonplat(Label3);
    Label3.move(3660, 60, 240, 300);
    Picture2.setBorderStyle(1);
    Picture2.setBackColor(0xEEEEEE);
    // From here the children of Picture2 are placed in pixels, while the panel itself is placed in
    // twips: 6000 by 5400 is 400 by 360 pixels at 96 dots per inch, the room the positions below
    // must fit in.
    Picture2.setScaleMode(forms::ScaleMode::Pixels);
    Picture2.move(160, 160, 6000, 5400);
    Picture2.setVisible(false);
    Combo2.move(8, 8, 180, 22);
    Combo3.move(196, 8, 180, 22);
    Picture3.setBorderStyle(1);
    Picture3.setScaleMode(forms::ScaleMode::Pixels);
    Picture3.move(8, 38, 379, 243);
    Image1.setStretch(true);
    FlatBtn2.setCaption("<");
    FlatBtn3.setCaption(">");
    FlatBtn1.setCaption("X");
    for (controls::FlatBtn* b : {&FlatBtn2, &FlatBtn3, &FlatBtn1})
        boutonplat(*b);
    FlatBtn2.move(8, 286, 40, 22);
    FlatBtn3.move(52, 286, 40, 22);
    FlatBtn1.move(354, 286, 30, 22);
    Label2.setBorderStyle(1);
    Label2.move(280, 312, 40, 20);
    Label4.setCaption(nompropre(texte(201)) + " (xy : 0-0)");
    Label4.move(100, 314, 176, 18);
    hscScroll.setVisible(false);
    vscScroll.setVisible(false);
}

// The two tool bars with their menus, and the side controls' texts.
void Frmvoir::preparermenus()
{
    // The bars receive bare pointers; the lists stay owned by icones1_ and icones2_, so replacing
    // either one means giving the bar its new list.
    icones1_ = imagelist1();
    icones2_ = imagelist2();
    MMenub.setImageList(icones1_.get());
    MMenub.setButtons(boutonsfichier());
    Toolbar2.setImageList(icones2_.get());
    Toolbar2.setButtons(boutonsoutils());
    Picselected.setToolTipText(texte(198));
    Label1.setToolTipText(texte(199));
    FlatBtn4[0].setCaption("<");
    FlatBtn4[1].setCaption(">");
    FlatBtn4[0].setToolTipText(texte(233));
    FlatBtn4[1].setToolTipText(texte(234));
}

// The window's place by the opener's osas1 and the display mode (twips).
void Frmvoir::placerfenetre()
{
    placerouverture(osas1, hauteurtaches(0));
}

void Frmvoir::disposerfenetre()
{
    forms::cederSiSaisie();
    // State 1 is a minimized window, whose size is no basis for a layout; the controls keep their
    // places.
    if (windowState() == 1)
        return;
    const float w = float(std::nearbyint(scaleWidth())), h = float(std::nearbyint(scaleHeight()));
    // Left edge of the right-hand column, from which the rest is measured. For a width of 22700 it
    // is 22700 - 1200 - 160 = 21340, and the viewport gets 21340 - 240 = 21100.
    const float c = w - Shape4[1].width() - 160;
    // Frame 11 is missing from the list because it takes its left from frame 4 further down.
    for (int i : {0, 1, 2, 3, 4})
        Shape4[i].setLeft(c);
    btoolbar17.setLeft(c + 880);
    MMenub.setLeft(c + 140);
    Line1.setX1(c + 860);
    Line1.setX2(c + 860);
    Line1.setY1(200);
    Line1.setY2(1040);
    Toolbar2.setLeft(c + 240);
    Combo4.setLeft(c + 240);
    Combo1.setLeft(c + 240);
    for (forms::TextBox* t : {&Text1, &Text2, &Text3})
        t->setLeft(c + 240);
    Picselected.setLeft(c + 240);
    Label1.setLeft(Picselected.left() + 380);
    Animat3.setLeft(float(int((c - Animat3.width()) / 2)));
    Picscrollbox.move(120, 160, c - 120 - 120, h - 160 - 160);
    // Sits in the bottom left corner of the viewport, so the viewport must have been moved first.
    Frame1.move(Picscrollbox.left(), Picscrollbox.top() + Picscrollbox.height() - Frame1.height());
    Shape3.move(Picscrollbox.left() - 10, Picscrollbox.top() - 10, Picscrollbox.width(),
                Picscrollbox.height());
    // The bottom group is chained upward, each item reading the one placed before it, so the order
    // matters. For a height of 10000, frame 4 is at 10000 - 585 - 140 = 9275, frame 11 at 9275 -
    // 585 - 80 = 8610 and the undo buttons at 8710.
    Shape4[4].setTop(h - Shape4[4].height() - 140);
    Picture1.move(Shape4[4].left() + 200, Shape4[4].top() + 200);
    Shape4[11].move(Shape4[4].left(), Shape4[4].top() - Shape4[11].height() - 80);
    FlatBtn4[0].move(Shape4[11].left() + 160, Shape4[11].top() + 100);
    FlatBtn4[1].move(FlatBtn4[0].left() + 480, Shape4[11].top() + 100);
    forms::cederSiSaisie();
}

// The lock goes last.
void Frmvoir::chargementtermine()
{
    forms::Screen::setMousePointer(0);
    verrououtil = 0;
}

// Asks what to do with changes not stored: true to go on (stored, or the
// user said no), false to stop.
bool Frmvoir::garderchangements()
{
    if (!modifiee || !isLoaded())
        return true;
    const int16_t r = dialogues.choix(2, {"Oui", "Non", texte(18)}, "Enregistrer les modifications ?");
    // 6 is yes and 7 is no. Yes passes on the result of the store, so a store that returns false
    // also stops the closing. Any other answer, including the 0 of a closed box, stops it too.
    if (r == 6)
        return stockerimage();
    return r == 7;
}

bool Frmvoir::decharger()
{
    if (!garderchangements())
        return false;
    // Done only once the user has agreed: after a refusal the editor is still open and must remain
    // the active tool.
    rendreoutilactif();
    finirdechargement();
    return true;
}

void Frmvoir::btoolbar17_Click()
{
    if (!garderchangements())
        return;
    fermer();
}

// The steps of the close button once nothing is left to store. Opened
// modal by another tool, the editor gives that tool its window back and
// leaves the main window's protocol alone: its close callback would run
// the protocol and close the tool that opened it.
void Frmvoir::fermer()
{
    rendreoutilactif();
    forms::cederSiSaisie();
    // Read before unload(), while the window is still shown in the way it was opened.
    const bool ouvertparunoutil = modal();
    unload();
    if (!ouvertparunoutil)
        fermerparlutilisateur();
}

// At unload: the thumbnail's picture when the main window asks for one,
// taken from the window itself (the clipboard stays untouched).
void Frmvoir::dechargement()
{
    // First, while the controls still show the picture. The work buffers cannot serve here, as the
    // handler of onQueryUnload frees them.
    capturerminiature();
    Animat3.stop();
    installertransmission(false);
    retirerblocoutil(*this);
    habillage_.reset();
    // The picture goes with the window: nothing is left to store.
    modifiee = false;
    // The undo copies are dropped before the picture memory kept since the load is given up, so
    // that nothing of the history outlives it.
    historique.vider();
    memoireimages_.reset();
}

} // namespace Module1
