// The finder window: its controls, its load, its layout and its unload.
#include "tools/finder/frmrecherche.h"

#include "common/nompropre.h"
#include "desk/etatoutils.h"
#include "desk/outils.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "skin/clsrcmcombo.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/apparenceoutil.h"

#include <cmath>

namespace Module1
{

namespace
{

constexpr gdi::Couleur couleurlignes = 0xB0B0B0;

void ligne(forms::Line& l, float x1, float y1, float x2, float y2, int style = 3)
{
    l.setX1(x1);
    l.setY1(y1);
    l.setX2(x2);
    l.setY2(y2);
    l.setBorderColor(couleurlignes);
    l.setBorderStyle(style);
}

std::vector<forms::Conteneur*> conteneursboutons(FrmRecherche& f)
{
    std::vector<forms::Conteneur*> c(17, &f);
    for (int i : {9, 10, 11})
        c[std::size_t(i)] = &f.Picture1;
    for (int i : {13, 16})
        c[std::size_t(i)] = &f.Picture2;
    for (int i : {14, 15})
        c[std::size_t(i)] = &f.Picscrollbox;
    return c;
}

// The choice box in its six-button layout, the safe answer first (Return
// presses the first button): leave, replace or keep both, each for this
// file or every one.
ReponseConflit demanderconflit(FrmRecherche& f, const std::string& question)
{
    const int16_t r = f.choisir(4,
                                {"Ignorer", "Ignorer tout", "Remplacer", "Remplacer tout", "Garder les deux",
                                 "Garder les deux (tout)"},
                                question);
    if (r < 6 || r > 11)
        return {Conflit::arreter, false};
    const Conflit choix[] = {Conflit::ignorer, Conflit::remplacer, Conflit::garderlesdeux};
    return {choix[(r - 6) / 2], (r - 6) % 2 == 1};
}

} // namespace

FrmRecherche::FrmRecherche() : FenetreOutil("FrmRecherche", 18), Label1("Label1", conteneursboutons(*this))
{
    Label1.on(&controls::FlatBtn::onClick, [this](int i) { Label1_Click(int16_t(i)); });
    Dirbox1.onchoix = [this] {
        if (dossierchoisi(Dirbox1, Text6))
            listerdossier(cheminactif);
    };
    Dirbox2.onchoix = [this] { dossierchoisi(Dirbox2, Text7); };
    Dirbox2.ondoubleclic = [this] { doubleclic2(); };
    Combo1.onClick = [this] {
        if (Picture1.visible())
            Picture1.setVisible(false);
        if (Picture2.visible())
            Label1_Click(17);
    };
    List1.onItemCheck = [](int) { etatachange(); };
    List1.onDblClick = [this] { List1_DblClick(); };
    List1.onMouseDown = [this](int bouton, int, float, float) {
        if (bouton == 2)
            popupMenu(MnuEdit);
    };
    menu.on(&forms::Menu::onClick, [this](int i) { menu_Click(i); });
    MMenub4.onButtonMenuClick = [this](int bouton, int entree) { MMenub4_ButtonMenuClick(bouton, entree); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    onUnload = [this](int&) { dechargement(); };

    dialogues.choix = [this](const std::string& premier, const std::string& second) {
        return choisir(0, {premier, second});
    };
    dialogues.demande = [this](const std::string& legende, const std::string& depart) {
        return demandetexte(legende, depart, "", 0, this) == 1;
    };
    dialogues.conflit = [this](const std::string& question) { return demanderconflit(*this, question); };
    dialogues.texte = [this](int n) { affichetexte(n, this); };
    dialogues.message = [this](const std::string& m) { affichemessage(m, this); };
}

FrmRecherche::~FrmRecherche() = default;

// The load, in its order; every step goes on whatever the one before did.
void FrmRecherche::concevoir()
{
    // Escape does what the close button does.
    echapferme([this] { Label1_Click(0); });
    placercontroles();
    tabulationsoff(*this);
    prendreoutilactif(2);
    installertransmission(true);
    configurerarbres();
    placerfenetre();
    preparermenus();
    legendes();
    Animat1.setFileName(dossierprogramme + "\\data\\gif\\ani1.gif");
    arretrecherche = 0;
    drapeaumedia_ = debutvideo_ = 0;
    listerextensions();
    etatselection = 0;
    habillage_ = habillercombos(*this);
    banqueoutil = "vexo2\\Bank-I";
    if (!Vexo::fenetrechargee())
        listerbanque();
    disposer();
    arrondifenetre(*this, 1, 1, 0xFFFFFF);
    inscrireblocoutil(*this, [this](QJsonObject& bloc) { ecrireetat(bloc); });
    chargementtermine();
}

void FrmRecherche::placercontroles()
{
    cadrefenetre(*this, "Recherche", 0xFFFFFF, 8.25);

    for (forms::Shape* s : {&Shape4_3, &Shape4_2}) {
        s->setShape(4);
        s->setBorderColor(0xC0C0C0);
    }
    Shape4_3.move(165, 165, 1620, 750);
    Shape4_2.move(1860, 165, 14160, 750);
    MMenub4.setStyle(1);
    MMenub4.move(360, 380, 1320, 330);

    const struct {
        int index;
        float gauche, haut, largeur, hauteur;
    } boutons[] = {{12, 2080, 380, 2250, 330}, {1, 4760, 380, 1410, 330},  {4, 6120, 380, 1560, 330},
                   {5, 7680, 380, 1335, 330},  {8, 8955, 380, 1215, 330},  {2, 9840, 380, 1290, 330},
                   {6, 11385, 380, 1800, 330}, {3, 13320, 380, 1800, 330}, {0, 15360, 380, 330, 330},
                   {7, 3900, 1110, 465, 330},  {9, 0, 3020, 1000, 330},    {11, 0, 3020, 1000, 330},
                   {10, 0, 3020, 1000, 330},   {13, 0, 0, 240, 620},       {16, 8010, 0, 240, 620},
                   {14, 0, 0, 16, 64},         {15, 0, 0, 16, 64}};
    for (const auto& b : boutons) {
        boutonplat(Label1[b.index]);
        Label1[b.index].move(b.gauche, b.haut, b.largeur, b.hauteur);
    }

    Text1.move(160, 1110, 2800, 330);
    Combo1.move(3070, 1110, 740, 330);
    Text6.move(4760, 1160, 2850, 315);
    Text7.move(7680, 1160, 3375, 315);
    for (forms::TextBox* t : {&Text6, &Text7}) {
        t->setBorderStyle(0);
        t->setLocked(true);
        t->setBackColor(0xFFFFFF);
    }
    for (controls::Dirbox* d : {&Dirbox1, &Dirbox2}) {
        d->setBackColor(0xFFFFFF);
        d->setListFile(false);
    }
    Dirbox1.move(100, 1580, 4280, 6495);
    ligne(Line7, 4530, 380, 4530, 8520);
    Picture3.setBorderStyle(0);
    Picture3.setBackColor(0xFFFFFF);
    Picture3.move(4740, 1580, 6090, 4800);
    List1.setStyle(1);
    List1.move(-10, -10, 6120, 5070);
    ligne(Line2, 11160, 380, 11160, 9000);
    Dirbox2.move(11325, 1110, 4320, 6375);

    Picture1.setBorderStyle(0);
    Picture1.setBackColor(0xFFFFFF);
    Picture1.move(4760, 1560, 10290, 3520);
    Picture1.setVisible(false);
    const float hauts[] = {260, 680, 1100, 1520, 1920, 2320};
    for (int i = 0; i < 6; ++i) {
        Check1[i].setBackColor(0xFFFFFF);
        Check1[i].move(0, hauts[i], 2300, 330);
    }
    forms::TextBox* textes[] = {&Text2, &Text3, &Text4, &Text5, &Text8};
    const float hautstextes[] = {640, 1060, 1480, 1900, 2320};
    for (int i = 0; i < 5; ++i)
        textes[i]->move(2400, hautstextes[i], i == 1 || i == 4 ? 855 : 5000, 330);
    Text3.setText("-");
    ligne(Line4, 0, 0, 10290, 0, 1);
    ligne(Line9, 0, 2860, 10290, 2860, 1);
    ligne(Line10, 0, 3510, 10290, 3510, 1);

    Picture2.setBorderStyle(0);
    Picture2.setBackColor(0xF4F4F4);
    Picture2.move(0, 0, 8250, 620);
    Picture2.setVisible(false);
    Label23.move(360, 120, 5800, 330);
    Label23.setBackStyle(0);
    Label24.move(6300, 120, 1500, 330);
    Label24.setBackStyle(0);
    Label24.setCaption("0:0");

    for (forms::PictureBox* p : {&Picture25, &Picscrollbox, &Picture4}) {
        p->setBorderStyle(0);
        p->setBackColor(0xFFFFFF);
        p->setVisible(false);
    }
    Picscrollbox.setScaleMode(forms::ScaleMode::Pixels);
    Image1.setStretch(true);
    Image1.setVisible(false);
    Animat1.move(0, 0, 1320, 195);
    Animat1.setVisible(false);
    Timer1.setInterval(1000);
    Timer1.setEnabled(false);
}

// Captions through nompropre; the buttons that open the target tree get
// "  >>>".
void FrmRecherche::legendes()
{
    const auto t = [](int n) { return nompropre(texte(n)); };
    const struct {
        int index, numero;
        bool fleches;
    } textesboutons[] = {{12, 511, true}, {1, 442, false}, {4, 500, false}, {5, 25, false},
                         {8, 37, false},  {2, 509, true},  {6, 361, false}, {3, 499, false},
                         {9, 37, false},  {11, 509, true}, {10, 18, false}};
    for (const auto& b : textesboutons)
        Label1[b.index].setCaption(t(b.numero) + (b.fleches ? "  >>>" : ""));
    for (auto [i, legende] : {std::pair{0, "X"}, {7, "M"}, {13, "<"}, {14, "<"}, {15, ">"}, {16, ">"}})
        Label1[i].setCaption(legende);
    MnuEdit.setVisible(false);
    const int textesmenu[] = {37, 25, 509, 500};
    for (int i = 0; i < 4; ++i)
        menu[i].setCaption(texte(textesmenu[i]));
    const int textescases[] = {504, 505, 506, 507, 508, 193};
    for (int i = 0; i < 6; ++i)
        Check1[i].setCaption(texte(textescases[i]));
}

// tfa1 3, as the launcher opens it: the drives, the desk's folders, the
// current program's folders and the common folder in both trees.
void FrmRecherche::configurerarbres()
{
    for (controls::Dirbox* d : {&Dirbox1, &Dirbox2}) {
        switch (tfa1) {
        case 1:
            d->setListDrive(false);
            d->setVexo(false);
            break;
        case 2:
            d->setListDrive(false);
            d->setVexo(true);
            break;
        case 3:
            d->setListDrive(true);
            d->setVexo(true);
            break;
        case 4:
            d->setListDrive(d == &Dirbox1);
            d->setVexo(false);
            break;
        default:
            break;
        }
    }
}

void FrmRecherche::placerfenetre()
{
    placerouverture(tfa);
}

void FrmRecherche::disposer()
{
    const DispositionRecherche d =
        disposerrecherche(int32_t(std::lround(scaleWidth())), int32_t(std::lround(scaleHeight())));
    Animat1.move(float(d.animgauche), float(d.animhaut));
    Line2.setY2(float(d.ligne2y2));
    Shape4_2.setWidth(float(d.shape2largeur));
    Line2.setX1(float(d.ligne2x));
    Line2.setX2(float(d.ligne2x));
    Label1[6].setLeft(float(d.bouton6gauche));
    Label1[3].setLeft(float(d.bouton3gauche));
    Line7.setY2(float(d.ligne7y2));
    Dirbox2.setLeft(float(d.dirbox2gauche));
    Picture3.move(4740, 1580, float(d.picture3largeur), float(d.picture3hauteur));
    List1.move(-10, -10, float(d.listelargeur), float(d.listehauteur));
    List1.setColumns(d.colonnes);
    Dirbox1.move(100, float(d.dirbox1haut), 4280, float(d.dirbox1hauteur));
    Dirbox2.move(float(d.dirbox2gauche), float(d.dirbox2haut), 4320, float(d.dirbox2hauteur));
    Label1[0].setLeft(float(d.bouton0gauche));
    for (int i : {1, 4, 5, 8, 2})
        Label1[i].setWidth(float(d.rangeelargeur));
    const int rangee[] = {4, 5, 8, 2};
    for (int k = 0; k < 4; ++k)
        Label1[rangee[k]].setLeft(float(d.rangeegauche[k]));
    Text6.setWidth(float(d.text6largeur));
    Text7.move(float(d.text7gauche), 1160, float(d.text6largeur), 315);
    Picture1.setWidth(float(d.panneaularge));
    for (forms::Line* l : {&Line9, &Line10, &Line4})
        l->setX2(float(d.panneaularge));
    for (forms::TextBox* t : {&Text2, &Text4, &Text5})
        t->setWidth(float(d.panneaularge - 2400));
    for (int i : {9, 10, 11})
        Label1[i].setWidth(float(d.bouton9largeur));
    Label1[9].setLeft(0);
    Label1[11].setLeft(float(d.bouton11gauche));
    Label1[10].setLeft(float(d.bouton10gauche));
    const Rectangle& a = d.apercu;
    for (forms::PictureBox* p : {&Picscrollbox, &Picture25, &Picture4})
        p->move(float(a.gauche), float(a.haut), float(a.largeur), float(a.hauteur));
    const float sh = Picscrollbox.scaleHeight(), sw = Picscrollbox.scaleWidth();
    Label1[14].move(0, float(int(std::nearbyint(sh - 64)) / 2));
    Label1[15].move(float(int(sw) - 26), float(int(std::nearbyint(sh - 64)) / 2));
    Video1.move(0, 0, float(a.largeur), float(a.hauteur));
    Textdoc.move(0, 0, float(a.largeur), float(a.hauteur));
    Textdoc.setRightMargin(std::max(0, a.largeur - 360));
    Picture2.move(float(d.picture2gauche), float(d.picture2haut));
}

// The launcher's animation stops; the lock goes last.
void FrmRecherche::chargementtermine()
{
    if (!fenetreprincipale()) {
        verrououtil = 0;
        return;
    }
    if (tfa == 0) {
        cacheranimationprincipale("Animat2");
    } else if (tfa == 1) {
        forms::doEvents();
        tfa = 0;
        cacheranimationprincipale("Animat1");
    }
    verrououtil = 0;
}

// What every close does first: the tool target back, a running search
// stopped at its next check.
void FrmRecherche::quitter()
{
    installertransmission(false);
    rendreoutilactif();
    arretrecherche = -1;
    if (recherche_)
        recherche_->arretrecherche = -1;
}

void FrmRecherche::decharger()
{
    quitter();
    finirdechargement();
}

void FrmRecherche::fermer()
{
    quitter();
    unload();
    fermerparlutilisateur();
}

// At unload: the thumbnail's picture when the main window asks for one.
void FrmRecherche::dechargement()
{
    capturerminiature();
    installertransmission(false);
    Timer1.setEnabled(false);
    Video1.close();
    Animat1.stop();
    retirerblocoutil(*this);
    tabfichiers.clear();
    habillage_.reset();
    forms::doEvents();
}

} // namespace Module1
