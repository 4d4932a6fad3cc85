// The general archive page: its window, its lists and its commands.
#include "tools/archives/frmconf12.h"

#include "archive/lot.h"
#include "common/connexionftp.h"
#include "common/dossiers.h"
#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "common/profilftp.h"
#include "common/telecharge.h"
#include "controls/toolboxbar_barres.h"
#include "desk/frmvexo.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"
#include "skin/clsrcmcombo.h"
#include "start/globales.h"
#include "start/serveur.h"
#include "start/textes.h"
#include "tools/apparenceoutil.h"
#include "tools/archives/echange.h"
#include "tools/archives/frmconf1.h"
#include "tools/archives/frmtransfert.h"
#include "tools/backup/disposition.h"
#include "tools/backup/listes.h"
#include "tools/backup/operations.h"
#include "tools/backup/pages.h"
#include "tools/etatcontroles.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Module1
{

namespace
{

// Design width of the window, used by placercontroles and by placerpage in concevoir.
constexpr int32_t largeurgenerale = 15975;
// Design top of the checked list's frame; disposer also subtracts it when computing the room left
// for that list.
constexpr int32_t hautliste1 = 180;

// One row of the button table. place picks the parent control in conteneurs, and the coordinates
// are relative to that parent. For a row with pied set, haut is provisional, since disposer
// computes the real top.
struct BoutonGeneral {
    int index;
    int texte; // -1: the caption below
    const char* legende;
    int gauche, haut, largeur;
    int place; // 0 Picture13, 1 the window, 2 Picture1, 3 Picture3, 4 Picture9, 5 Picture12
    bool pied; // on the bottom row of its panel
};

// Must exceed the highest index in the table: it sizes the vector that conteneurs fills by index,
// and a larger index would write past its end.
constexpr int nbboutons = 35;

// Built once and then shared by reference. Rows are found by their index field, not by position,
// so 12 may follow 14.
const std::vector<BoutonGeneral>& boutons()
{
    static const std::vector<BoutonGeneral> b{
        {0, 172, "", 0, 7920, 1570, 0, true},       {1, 25, "", 1640, 7920, 1580, 0, true},
        {2, 162, "", 8240, 7920, 1560, 0, true},    {3, -1, "X", 360, 530, 340, 1, false},
        {4, 405, "", 6580, 7920, 1560, 0, true},    {5, 186, "", 1910, 180, 1440, 0, false},
        {6, 497, "", 400, 180, 1440, 0, false},     {7, 172, "", 4940, 7920, 1560, 0, true},
        {8, -1, "X", 7560, 540, 360, 2, false},     {9, 149, "", 4950, 180, 1430, 0, false},
        {10, 184, "", 10140, 7920, 2400, 0, true},  {11, 25, "", 12610, 7920, 2400, 0, true},
        {13, 149, "", 3280, 7920, 1560, 0, true},   {14, -1, "V", 7125, 540, 360, 2, false},
        {12, 525, "", 3410, 180, 1460, 0, false},   {16, 742, "", 0, 165, 1440, 3, false},
        {17, -1, "FTP", 1500, 165, 1440, 3, false}, {33, -1, "X", 9780, 165, 345, 3, false},
        {18, 526, "", 1720, 165, 1455, 4, false},   {32, -1, "X", 9800, 165, 345, 4, false},
        {21, 742, "", 200, 165, 1455, 4, false},    {25, 152, "", 3240, 165, 1455, 4, false},
        {19, 37, "", 200, 0, 1360, 4, true},        {20, 25, "", 1620, 0, 1360, 4, true},
        {15, 703, "", 3180, 0, 1360, 4, true},      {22, 25, "", 4600, 0, 1360, 4, true},
        {23, 703, "", 6160, 0, 1360, 4, true},      {24, 25, "", 7580, 0, 1360, 4, true},
        {26, -1, "F", 5560, 170, 315, 3, false},    {27, -1, "X", 260, 200, 330, 5, false},
        {31, 192, "", 5600, 200, 1410, 5, false},   {34, -1, "=", 7010, 960, 300, 5, false},
        {28, 40, "", 2640, 2620, 1410, 5, false},   {29, 25, "", 4125, 2620, 1410, 5, false},
        {30, 37, "", 5595, 2620, 1410, 5, false},
    };
    return b;
}

// Gives the parent of each button by index, for example Picture9 for button 18, whose place is 4.
// It is called from the constructor's initialiser list, so the panels have to be declared before
// xLabel2 in the class, as C++ initialises members in declaration order.
std::vector<forms::Conteneur*> conteneurs(FrmConf12& f)
{
    std::vector<forms::Conteneur*> c(nbboutons, &f.Picture13);
    // The cast on the first branch gives the whole conditional chain the common base pointer type.
    for (const BoutonGeneral& b : boutons())
        c[std::size_t(b.index)] = b.place == 1   ? static_cast<forms::Conteneur*>(&f)
                                  : b.place == 2 ? &f.Picture1
                                  : b.place == 3 ? &f.Picture3
                                  : b.place == 4 ? &f.Picture9
                                  : b.place == 5 ? &f.Picture12
                                                 : &f.Picture13;
    return c;
}

// The trash takes the file, or it is deleted when the trash cannot.
void jeter(const std::string& chemin)
{
    // A missing file is passed over, so supprimer can call this for a description that was not
    // written.
    if (fichiers::existe(chemin) && !corbeille::deplacer(chemin))
        fichiers::supprimerFichier(chemin);
}

} // namespace

// The position of a group is its index in Combo1, and ouvrirpagegroupe switches on the same index,
// so the two must be changed together. The first character of a category key names its folder and
// must stay unique across the groups: "4A" uses folder 4 and "A" uses folder a.
const std::vector<GroupeArchives>& groupesarchives()
{
    static const std::vector<GroupeArchives> g{
        {9, {{"A", 9}, {"B", 172}, {"C", 185}}},
        {458, {{"D", 447}, {"E", 450}, {"F", 451}, {"G", 452}, {"H", 501}, {"4A", 735}, {"6A", 736}}},
        {303, {{"I", 456}, {"J", 453}, {"K", 454}, {"L", 455}, {"M", 737}, {"5A", 738}, {"7A", 739}}},
        {457, {{"N", 457}, {"O", 172}, {"P", 185}}},
        {405, {{"Q", 172}, {"R", 405}}},
        {406, {{"S", 172}, {"T", 405}}},
        {365, {{"U", 172}, {"V", 405}}},
        {30, {{"W", 172}, {"X", 405}}},
        {496, {{"Y", 172}, {"Z", 405}}},
        {305, {{"0A", 172}, {"1A", 405}}},
        {684, {{"2A", 685}, {"3A", 684}}},
    };
    return g;
}

FrmConf12::FrmConf12() : FenetreOutil("FrmConf12", 17), xLabel2("xLabel2", conteneurs(*this))
{
    xLabel2.on(&controls::FlatBtn::onClick, [this](int i) { xLabel2_Click(i); });
    brancherarchives(Bur5, *this);
    // In Bur3 a bar is a bundle folder and an item is a bundle, so the first callback gets a
    // folder key and the second gets both keys.
    brancherliste(
        Bur3, [this](const std::string& cle) { choisirdossierlot(cle); },
        [this](const std::string& cle, const std::string& barre) { choisirlot(cle, barre); });
    Combo1.onClick = [this] { Combo1_Click(); };
    Combo2.onClick = [this] { Combo2_Click(); };
    List2.onClick = [this] { List2_Click(); };
    List3.onClick = [this] { List3_Click(); };
    List4.onClick = [this] {
        catalogue.listerentrees();
        etatachange();
    };
    // The state block is removed first, as its callback captures this page. lireserveur puts back
    // the saved server address, which Combo2_Click may have replaced with that of a profile.
    onUnload = [this](int&) {
        retirerblocoutil(*this);
        habillage_.reset();
        lireserveur();
    };
    dialogues = dialoguespage(*this);
    // Pages open modally with this window as owner, so code after montrerpage runs once the page
    // is closed. Being a stored function, it can be replaced.
    montrerpage = [this](forms::Form& page) { page.show(forms::Modal, this); };
    dessinerimages(ImageList2);
}

FrmConf12::~FrmConf12() = default;

void FrmConf12::concevoir()
{
    // Escape does what the close button does.
    echapferme([this] { xLabel2_Click(3); });
    FrmVexo& vexo = forms::instance<FrmVexo>();
    // Remembers at opening whether tool 17 was registered as open; decharger needs the answer when
    // the window goes away.
    modale_ = !outilouvert(17);
    placercontroles();
    tabulationsoff(*this);
    // Position and height follow the desk window when it is loaded; otherwise the design size from
    // placercontroles stands.
    if (vexo.isLoaded()) {
        const PlacePage p = placerpage(int32_t(std::lround(vexo.left())), int32_t(std::lround(vexo.width())),
                                       int32_t(std::lround(vexo.height())), modeaffichage, largeurgenerale);
        move(float(p.gauche), float(p.haut), float(largeurgenerale), float(p.hauteur));
    }
    forms::doEvents();
    Bur3.setImageList(&ImageList2);
    Bur5.setImageList(&ImageList2);
    // Reads the window's inner size and top, so it has to come after the move above.
    disposer();
    cadrerdescription(Picture1);
    habillage_ = habillercombos(*this);
    arrondifenetre(*this, 1, 1, couleurbordure);
    categoriecourante.clear();
    archivecourante.clear();
    modedescription = 0;
    List1.clear();
    Combo1.clear();
    for (const GroupeArchives& g : groupesarchives())
        Combo1.addItem(textepropre(g.texte));
    // Selecting the first group fires Combo1_Click, which lists its archives.
    Combo1.setListIndex(0);
    forms::doEvents();
    listerlots();
    lireserveur();
    catalogue.vider();
    // Registered once the lists are filled; the onUnload handler takes it out again.
    inscrireblocoutil(*this, [this](QJsonObject& bloc) { ecrireetat(bloc); });
    verrououtil = 0;
}

// Sets the design geometry, captions and colours. Heights and bottom rows given here are starting
// values that disposer overrides for the real window size.
void FrmConf12::placercontroles()
{
    cadrefenetre(*this, textepropre(162), 0xEEEEEE, 8.25);
    move(0, 0, float(largeurgenerale), 8820);
    Picture13.setBorderStyle(0);
    Picture13.setBackColor(0xEEEEEE);
    Picture13.move(360, 340, 15300, 8140);
    Combo1.move(6465, 180, 3300, 330);
    Combo1.setBackColor(0xFFFFFF);
    Combo1.setStyle(2);
    for (controls::ToolBoxBarCtl* l : {&Bur3, &Bur5})
        l->setBackColor(0xFFFFFF);
    Bur3.move(0, float(hautlistes), 4860, 6900);
    Bur5.move(4935, float(hautlistes), 4860, 6900);
    Picture2.setBorderStyle(0);
    Picture2.move(10140, float(hautliste1), 4860, 6900);
    List1.setStyle(1); // a check box on each line
    // The list is larger than its 4860 by 6900 frame and starts at -10, -15, so the frame cuts off
    // its border.
    List1.move(-10, -15, 4890, 6930);
    lignepointillee(Line23, 0, 7740, 15300, 7740);
    lignepointillee(Line6, 0, 8120, 15300, 8120);
    lignepointillee(Line7, 15280, 0, 15280, 8120);
    lignepointillee(Line59, 0, 0, 15300, 0);
    lignepointillee(Line4, 9980, 180, 9980, 7960);
    Picture1.setBorderStyle(0);
    Picture1.setBackColor(0xFFFFFF);
    Picture1.move(3480, 1320, float(largeurdescription), 5400);
    Picture1.setVisible(false);
    Label13.move(640, 555, 6480, 255);
    preparerdescription(Label13, Text7);
    Animat1.move(7680, 5160, 1965, 1965);
    Animat1.setVisible(false);
    Animat1.setFileName(dossierprogramme + "\\data\\gif\\ani1.gif");
    for (const BoutonGeneral& b : boutons()) {
        controls::FlatBtn& bouton = xLabel2[b.index];
        boutonplat(bouton);
        bouton.move(float(b.gauche), float(b.haut), float(b.largeur), 330);
        // A negative text number selects the literal caption of the row, such as "X" or "FTP".
        bouton.setCaption(b.texte < 0 ? std::string(b.legende) : textepropre(b.texte));
    }
    // Each index below nbboutons has a control, so one without a row in the table would appear
    // unplaced if it were not hidden.
    for (int i = 0; i < nbboutons; ++i)
        if (std::none_of(boutons().begin(), boutons().end(),
                         [i](const BoutonGeneral& b) { return b.index == i; }))
            xLabel2[i].setVisible(false);
    // Both panels take the same rectangle; which one is seen depends on visibility and on the
    // zorder calls made when they open.
    for (forms::PictureBox* p : {&Picture3, &Picture9}) {
        p->setBorderStyle(0);
        p->setBackColor(0xEEEEEE);
        p->move(5300, 370, 10305, 8535);
        p->setVisible(false);
    }
    Combo2.move(3020, 170, 2500, 330);
    Combo2.setStyle(2);
    // Each frame clips its list in the same way; Picture5 and Picture4 belong to the library
    // columns, the other three to the FTP columns.
    for (auto [cadre, liste, gauche] :
         {std::tuple{&Picture5, &List2, 160}, std::tuple{&Picture4, &List3, 3180},
          std::tuple{&Picture8, &List6, 200}, std::tuple{&Picture6, &List4, 3180},
          std::tuple{&Picture7, &List5, 6160}}) {
        cadre->setBorderStyle(0);
        cadre->move(float(gauche), 1260, 2780, 4620);
        liste->move(-10, -10, 2800, 4650);
    }
    Label1[0].move(6200, 1260, 3900, 255);
    TextCom.setMultiLine(true);
    TextCom.setScrollBars(2);
    TextCom.setLocked(true);
    TextCom.move(6200, 1600, 3900, 4280);
    Label2.move(200, 900, 2780, 255);
    Label2.setCaption(textepropre(758));
    Label3.move(3180, 900, 2780, 255);
    Label3.setCaption(textepropre(525));
    Picture12.setBorderStyle(1);
    Picture12.setBackColor(0xEEEEEE);
    Picture12.move(1320, 660, 7335, 3255);
    Picture12.setVisible(false);
    profils.placer();
    razbibliotheque();
    // Without administrator rights no FTP button; the download button
    // takes its place.
    xLabel2[17].setVisible(droitadmin != 0);
    xLabel2[16].setWidth(droitadmin != 0 ? 1440 : 2940);
    razdescription();
}

// Recomputes the layout from the window's present size. It reads back control heights as it goes,
// so the lists must be sized before the frames and buttons that depend on them.
void FrmConf12::disposer()
{
    const DispositionPage d = disposerpage(int32_t(std::lround(scaleWidth())),
                                           int32_t(std::lround(scaleHeight())), int32_t(std::lround(top())));
    Animat1.move(float((std::lround(scaleWidth()) - std::lround(Animat1.width())) / 2),
                 float((std::lround(scaleHeight()) - std::lround(Animat1.height())) / 2));
    Picture13.move(360, 340, float(d.cadrelargeur), float(d.cadrehauteur));
    // Restricted to Picture13's buttons: the bottom row of Picture9 hangs from its lists and is
    // placed further down.
    for (const BoutonGeneral& b : boutons())
        if (b.pied && b.place == 0)
            xLabel2[b.index].setTop(float(d.piedhaut));
    disposercontroles(d, {Bur3, Bur5, Line23, Line6, Line7, Line59, Picture1, Text7});
    Line23.setX2(float(d.cadrelargeur));
    Line4.setY2(float(d.ligne6 - 160));
    // The library and FTP panels over the right of the archive panel.
    for (forms::PictureBox* p : {&Picture3, &Picture9})
        p->move(5300, 360, 10305, float(std::max<int32_t>(0, d.cadrehauteur - 40)));
    // For a frame height of 8140 this gives 6600: the 40 is the panel's own reduction, and 1500 is
    // kept for what stands above and below the lists.
    const int32_t hauteurlistes = std::max<int32_t>(30, d.cadrehauteur - 40 - 1500);
    for (auto [cadre, liste] : {std::pair{&Picture5, &List2}, std::pair{&Picture4, &List3}}) {
        liste->setHeight(float(hauteurlistes));
        cadre->setHeight(std::max(0.0f, liste->height() - 30));
    }
    // TextCom starts 340 lower than the lists, at 1600 against 1260, so taking 340 off its height
    // aligns the bottoms.
    TextCom.setHeight(float(std::max<int32_t>(30, hauteurlistes - 340)));
    // The FTP panel's lists leave room for the buttons under them.
    for (auto [cadre, liste] :
         {std::pair{&Picture8, &List6}, std::pair{&Picture6, &List4}, std::pair{&Picture7, &List5}}) {
        liste->setHeight(float(std::max<int32_t>(30, hauteurlistes - 500)));
        cadre->setHeight(std::max(0.0f, liste->height() - 30));
    }
    // Placed from the height Picture8 really took: with 6070 the row goes to 1260 + 6070 + 120 =
    // 7450.
    for (const BoutonGeneral& b : boutons())
        if (b.pied && b.place == 4)
            xLabel2[b.index].setTop(float(1260 + std::lround(Picture8.height()) + 120));
    // The list follows the height it rounds to whole lines, its box 30 less.
    const int32_t boite = std::max<int32_t>(0, d.ligne23 - 160 - hautliste1);
    List1.setHeight(float(boite + 30));
    Picture2.setHeight(std::max(0.0f, List1.height() - 30));
    Picture2.setTop(float(std::max<int32_t>(0, (d.ligne23 - int32_t(std::lround(Picture2.height()))) / 2)));
}

void FrmConf12::decharger()
{
    connexionftp().fermer();
    finirdechargement(!modale_);
}

// Closing by the user: the connection goes first, then the window is unloaded, then the user-close
// step runs.
void FrmConf12::fermer()
{
    connexionftp().fermer();
    unload();
    fermerparlutilisateur();
}

// ---- Lists.

void FrmConf12::razdescription()
{
    // The dashes stand for "nothing to show"; callers reset to them first and overwrite them when
    // a text is found.
    Text7.setText("----");
    Label13.setCaption("----");
}

void FrmConf12::viderbarres()
{
    // The selection is emptied with the bars, otherwise fichierarchive could still name an archive
    // that is no longer listed.
    controls::viderbarres(Bur5.Bars());
    categoriecourante.clear();
    archivecourante.clear();
}

// An index below zero means that no group is selected, and the archive list is then emptied.
void FrmConf12::Combo1_Click()
{
    const int n = Combo1.listIndex();
    if (n < 0)
        viderbarres();
    else
        listerarchives(n);
    etatachange();
}

void FrmConf12::listerarchives(int groupe)
{
    // Emptied before the range test, so an index outside the table leaves an empty list rather
    // than the previous group's.
    viderbarres();
    if (groupe < 0 || groupe >= int(groupesarchives().size()))
        return;
    std::vector<BarreListe> barres;
    int position = 0;
    for (const CategorieGroupe& c : groupesarchives()[std::size_t(groupe)].categories) {
        ++position;
        // The folder is the first character of the key in lower case: "D" gives backup\vexo\d and
        // "0A" gives backup\vexo\0.
        const std::string dossier = dossierdonnees + "\\backup\\vexo\\" + cp1252::lower(c.cle.substr(0, 1));
        barres.push_back({c.cle, textepropre(c.texte), Module1::listerarchives(dossier, position)});
    }
    remplirliste(Bur5, barres);
}

// Rebuilds the bundle list from disk. Both the bundle and the archive selections are lost, the
// latter through the closing Combo1_Click, so callers must take what they need from them
// beforehand.
void FrmConf12::listerlots()
{
    controls::viderbarres(Bur3.Bars());
    repertoirelot.clear();
    lotcourant.clear();
    // Makes the folder on first use, so the listing below has a directory to read.
    if (!fichiers::estDossier(dossiersauvegarde))
        fichiers::creerChemin(dossiersauvegarde);
    int position = 0;
    for (const std::string& nom :
         fichiers::lister(dossiersauvegarde, "*", fichiers::Sorte::Dossiers, false)) {
        if (nom.empty() || nom[0] == '.')
            continue;
        // The key is the lower-case folder name and later becomes repertoirelot, a path component;
        // this relies on Windows file names ignoring case.
        auto barre = Bur3.Bars().Add(cp1252::lower(nom), {}, nompropre(nom), -1);
        if (!barre.ok() || !barre.valeur)
            continue;
        // Counted after the bar was really added, so skipped folders leave no gap in the
        // positions.
        ++position;
        barre.valeur->setListStyle(true);
        const auto elements = barre.valeur->Items();
        if (!elements.ok() || !elements.valeur)
            continue;
        for (const ElementListe& e : Module1::listerarchives(dossiersauvegarde + "\\" + nom, position, 0))
            elements.valeur->Add(e.cle, {}, e.legende, 1);
    }
    razdescription();
    Combo1_Click();
}

// The result is meaningful only with a category and an archive chosen; callers that write test the
// selection first.
std::string FrmConf12::fichierarchive(const std::string& extension) const
{
    return dossierdonnees + "\\backup\\vexo\\" + categoriecourante + "\\" + archivecourante + extension;
}

// Both repertoirelot and lotcourant must be set, or the path points at the wrong level.
std::string FrmConf12::fichierlot(const std::string& extension) const
{
    return dossiersauvegarde + "\\" + repertoirelot + "\\" + lotcourant + extension;
}

// The group names come from the same texts as Combo1, whose text ajouterligne puts at the head of
// each line, so lines and context agree. ceder lets the window handle events during long work.
tarvo::lot::Contexte FrmConf12::contexte() const
{
    tarvo::lot::Contexte c;
    c.racine = dossierdonnees + "\\backup\\vexo";
    for (const GroupeArchives& g : groupesarchives())
        c.groupes.push_back(textepropre(g.texte));
    c.ceder = [] { forms::doEvents(); };
    return c;
}

// Copies the list with its check marks, so the bundle functions work on plain data instead of the
// control.
std::vector<tarvo::lot::Ligne> FrmConf12::lignes()
{
    std::vector<tarvo::lot::Ligne> l;
    for (int i = 0; i < List1.listCount(); ++i)
        l.push_back({List1.list(i), List1.selected(i)});
    return l;
}

// The counterpart of lignes: replaces the whole content of List1, marks included.
void FrmConf12::montrerlignes(const std::vector<tarvo::lot::Ligne>& l)
{
    List1.clear();
    for (std::size_t i = 0; i < l.size(); ++i) {
        List1.addItem(l[i].texte);
        List1.setSelected(int(i), l[i].cochee);
    }
    etatachange();
}

// ---- The lists' events.

void FrmConf12::choisircategorie(const std::string& cle)
{
    // Bar keys may have two characters while the folder has one, so "4A" becomes "4". The archive
    // is cleared because it belonged to the former category.
    categoriecourante = cle.substr(0, 1);
    archivecourante.clear();
    razdescription();
    etatachange();
}

// Both parts of the selection are set before fichierarchive is called, since it builds its path
// from them.
void FrmConf12::choisirarchive(const std::string& cle, const std::string& clebarre)
{
    archivecourante = nomdecle(cle);
    categoriecourante = clebarre.substr(0, 1);
    razdescription();
    if (auto description = liredescription(fichierarchive(".txt")))
        Text7.setText(*description);
    // The first two characters of an archive name are a prefix and are not shown; a name with
    // nothing after them keeps the dashes.
    if (archivecourante.size() > 2)
        Label13.setCaption(nompropre(archivecourante.substr(2)));
    etatachange();
}

void FrmConf12::choisirdossierlot(const std::string& cle)
{
    // The bar's key is the folder name itself; the bundle chosen before it no longer applies.
    repertoirelot = cle;
    lotcourant.clear();
    razdescription();
    etatachange();
}

void FrmConf12::choisirlot(const std::string& cle, const std::string& clebarre)
{
    lotcourant = nomdecle(cle);
    repertoirelot = clebarre;
    razdescription();
    // Stays empty when the bundle file is missing, so montrerlignes then clears List1. In both
    // cases the lines composed so far are replaced.
    std::vector<tarvo::lot::Ligne> l;
    if (fichiers::existe(fichierlot(".tarvo"))) {
        tarvo::lot::lirecontenulot(fichierlot(".tarvo"), l, contexte());
        // The description shown is now the bundle's, so the archive selection is dropped.
        categoriecourante.clear();
        archivecourante.clear();
        if (auto description = liredescription(fichierlot(".txt")))
            Text7.setText(*description);
    }
    montrerlignes(l);
    Label13.setCaption(nompropre(lotcourant));
}

// ---- Commands.

void FrmConf12::xLabel2_Click(int index)
{
    // Leaving the profile panel by another button applies the chosen site.
    if (index < 27 && Picture12.visible()) {
        // Reloads the library for the chosen site before the command runs, so the command works on
        // the new site's lists, whose selections have been cleared.
        Combo2_Click();
        Picture12.setVisible(false);
    }
    switch (index) {
    case 0:
        creerdossierlot();
        break;
    case 1:
        supprimer();
        break;
    case 2:
        ouvrirpagegroupe();
        break;
    // Returns at once: the window has been unloaded and must not reach etatachange below.
    case 3:
        fermer();
        return;
    case 4:
        ajouterarchive();
        break;
    case 5:
        installer();
        break;
    case 6:
        creer();
        break;
    case 7:
        ajoutercategorie();
        break;
    case 8:
        Picture1.setVisible(false);
        break;
    case 9:
        decrire(0);
        break;
    case 10:
        reinitialiser();
        break;
    case 11:
        retirercochees();
        break;
    case 12:
    case 32:
    case 33:
        bibliotheque();
        break;
    case 13:
        decrire(1);
        break;
    case 16:
        telechargerlot();
        break;
    case 17:
        ouvrirftp();
        break;
    case 18:
        envoyerlot();
        break;
    case 14:
        enregistrerdescription();
        break;
    case 15:
        catalogue.ajoutercategorie();
        break;
    // The remote list is read again only when the function reports a change. The qualifier
    // separates the free function from any member with that name.
    case 19:
        if (Module1::renommerdistant(List6, dialogues, "vexo"))
            listerlotsdistants();
        break;
    case 20:
        if (Module1::supprimerdistant(List6, dialogues, "vexo"))
            listerlotsdistants();
        break;
    case 21:
        telechargerlotftp();
        break;
    case 22:
        catalogue.retirercategorie();
        break;
    case 23:
        catalogue.ajouterentree();
        break;
    case 24:
        catalogue.retirerentree();
        break;
    case 25:
        catalogue.publier();
        break;
    case 26:
        Picture12.zorder(0);
        Picture12.setVisible(true);
        forms::doEvents();
        break;
    // Applies the site first and then hides the panel; the test at the top leaves this button out,
    // so the catalogue is not loaded twice.
    case 27:
        Combo2_Click();
        Picture12.setVisible(false);
        forms::doEvents();
        break;
    case 28:
        profils.stocker();
        break;
    case 29:
        profils.supprimer();
        break;
    case 30:
        profils.renommer();
        break;
    case 31:
        profils.creer();
        break;
    case 34:
        profils.definirserveur();
        break;
    default:
        return;
    }
    etatachange();
}

void FrmConf12::creerdossierlot()
{
    if (dialogues.choix(textepropre(361), textepropre(18)) != 7)
        return;
    if (!dialogues.demande(texte(361), ""))
        return;
    const std::string nom = cp1252::trim(reponsedemande);
    // An empty answer makes nothing and falls through to the relisting, while an invalid name is
    // refused with a message.
    if (!nom.empty() && !nomvalide(nom)) {
        dialogues.message(std::string(messagenominvalide));
        return;
    }
    // An existing folder is left as it is and simply appears in the list.
    if (!nom.empty() && !fichiers::existe(dossiersauvegarde + "\\" + nom))
        fichiers::creerDossier(dossiersauvegarde + "\\" + nom);
    listerlots();
}

void FrmConf12::supprimer()
{
    // Answer 6 removes the whole bundle folder, 7 the chosen bundle, and another answer does
    // nothing.
    const int16_t r = dialogues.choix3(textepropre(172), textepropre(189), textepropre(18));
    if (r == 6) {
        // The empty test comes before the question and protects the root: with no folder chosen,
        // the path below would be the backup folder itself.
        if (repertoirelot.empty() ||
            dialogues.choix(textepropre(25) + " : " + repertoirelot, textepropre(18)) != 7)
            return;
        const std::string dossier = dossiersauvegarde + "\\" + repertoirelot;
        // The tree is deleted outright only if the trash refused it.
        if (fichiers::estDossier(dossier) && !corbeille::deplacer(dossier))
            supprimearbre(dossier);
        listerlots();
    } else if (r == 7) {
        if (repertoirelot.empty() || lotcourant.empty() ||
            dialogues.choix(textepropre(25) + " " + lotcourant, textepropre(18)) != 7)
            return;
        if (!fichiers::existe(fichierlot(".tarvo")))
            return;
        jeter(fichierlot(".tarvo"));
        // The description goes with its bundle, so a later bundle of the same name does not
        // inherit it.
        jeter(fichierlot(".txt"));
        listerlots();
    }
}

// The cases follow the order of groupesarchives, since Combo1 was filled from it. With no group
// selected nothing opens.
void FrmConf12::ouvrirpagegroupe()
{
    forms::Form* page = nullptr;
    switch (Combo1.listIndex()) {
    case 0:
        page = &forms::instance<FrmConf1>();
        break;
    case 1:
        page = &forms::instance<FrmConf3>();
        break;
    case 2:
        page = &forms::instance<FrmConf4>();
        break;
    case 3:
        page = &forms::instance<FrmConf5>();
        break;
    case 4:
        page = &forms::instance<FrmConf6>();
        break;
    case 5:
        page = &forms::instance<FrmConf7>();
        break;
    case 6:
        page = &forms::instance<FrmConf8>();
        break;
    case 7:
        page = &forms::instance<FrmConf9>();
        break;
    case 8:
        page = &forms::instance<FrmConf10>();
        break;
    case 9:
        // typ is set on the shared instance before the page is shown.
        forms::instance<FrmConf11>().typ = 1;
        page = &forms::instance<FrmConf11>();
        break;
    case 10:
        page = &forms::instance<FrmConf15>();
        break;
    default:
        return;
    }
    montrerpage(*page);
    // The page may have changed the archives, so the group is read again; the lines composed in
    // List1 are dropped too.
    Combo1_Click();
    List1.clear();
}

// Builds a line such as "Projets : A : Essai" from the group caption, the category and the name.
// An identical line is not added twice, and a new one starts unchecked.
void FrmConf12::ajouterligne(const std::string& nom)
{
    const std::string l = Combo1.text() + " : " + categoriecourante + " : " + nompropre(nom);
    for (int i = 0; i < List1.listCount(); ++i)
        if (List1.list(i) == l)
            return;
    List1.addItem(l);
    List1.setSelected(List1.listCount() - 1, false);
}

void FrmConf12::ajouterarchive()
{
    // Takes off the two-character prefix; a name made of the prefix alone adds nothing.
    if (archivecourante.size() > 2)
        ajouterligne(archivecourante.substr(2));
}

void FrmConf12::ajoutercategorie()
{
    if (categoriecourante.empty())
        return;
    const std::string dossier = dossierdonnees + "\\backup\\vexo\\" + categoriecourante;
    // Eight characters are the two of the prefix plus the six of ".tarvo": "a_essai.tarvo" has 13,
    // so five are kept from the third on, giving "essai".
    for (const std::string& nom : fichiers::lister(dossier, "*.tarvo", fichiers::Sorte::Fichiers, false))
        if (nom.size() > 8)
            ajouterligne(nom.substr(2, nom.size() - 8));
}

void FrmConf12::installer()
{
    if (repertoirelot.empty() || lotcourant.empty())
        return;
    // Answer 7 goes ahead; the file is looked for after the question, and a missing one ends the
    // command silently.
    if (dialogues.choix(textepropre(186), textepropre(18)) != 7 || !fichiers::existe(fichierlot(".tarvo")))
        return;
    // A local copy that installerlot receives with its marks; whatever it holds afterwards is
    // shown again.
    std::vector<tarvo::lot::Ligne> l = lignes();
    const tarvo::lot::Installation r = tarvo::lot::installerlot(fichierlot(".tarvo"), l, contexte());
    montrerlignes(l);
    // Installed archives may belong to the group on display, so it is listed again before any
    // message.
    Combo1_Click();
    // An unreadable bundle, a refused archive or a refused description each lead to the message,
    // which ends with the refused names, one to a line.
    if (!r.lisible || r.refusees > 0 || r.descriptionsrefusees > 0) {
        std::string noms;
        for (const std::string& n : r.refus)
            noms += "\r\n" + n;
        dialogues.message(cp1252::fromUtf8("Ce lot est abîmé : " + std::to_string(r.refusees) +
                                           " archive(s) et " + std::to_string(r.descriptionsrefusees) +
                                           " description(s) n'ont pas été installées ; les fichiers en place "
                                           "sont restés tels quels.") +
                          noms);
    }
}

void FrmConf12::creer()
{
    if (repertoirelot.empty() || dialogues.choix(textepropre(497), textepropre(18)) != 7)
        return;
    // The current bundle's name is proposed, so accepting it leads to the overwrite question
    // below.
    if (!dialogues.demande(texte(187), lotcourant))
        return;
    const std::string nom = nompropre(cp1252::trim(reponsedemande));
    if (nom.empty())
        return;
    // The name becomes part of a path, so it is checked before the file name is built.
    if (!nomvalide(nom)) {
        dialogues.message(std::string(messagenominvalide));
        return;
    }
    const std::string chemin = dossiersauvegarde + "\\" + repertoirelot + "\\" + nom + ".tarvo";
    if (fichiers::existe(chemin) && dialogues.choix(textepropre(32) + " " + nom, textepropre(18)) != 7)
        return;
    std::vector<tarvo::lot::Ligne> l = lignes();
    const bool ecrit = tarvo::lot::creerlot(l, chemin, contexte());
    montrerlignes(l);
    // A failure with an empty list is passed over without a message.
    if (!ecrit && !l.empty())
        dialogues.message(cp1252::fromUtf8("Le lot n'a pas pu être écrit ; l'ancien fichier est resté."));
    // Kept aside while listerlots rebuilds the bars and resets the selection, then shown again so
    // the user can go on with the same lines.
    const std::vector<tarvo::lot::Ligne> gardees = l;
    listerlots();
    montrerlignes(gardees);
}

// Mode 0 describes the chosen archive and mode 1 the chosen bundle. A second click closes the
// panel without saving.
void FrmConf12::decrire(int mode)
{
    razdescription();
    if (Picture1.visible()) {
        Picture1.setVisible(false);
        return;
    }
    const std::string nom = mode == 0 ? archivecourante : lotcourant;
    if (!nom.empty()) {
        const std::string fichier = mode == 0 ? fichierarchive(".txt") : fichierlot(".txt");
        const auto description = liredescription(fichier);
        // A file that exists but could not be read keeps the panel shut; otherwise saving would
        // replace its content with the dashes.
        if (!description && fichiers::existe(fichier))
            return;
        if (description)
            Text7.setText(*description);
        // The prefix is removed for an archive only. The min keeps substr within range, as it
        // throws when the start lies past the end of the string.
        Label13.setCaption(nompropre(mode == 0 ? nom.substr(std::min<std::size_t>(2, nom.size())) : nom));
    }
    Picture1.setVisible(true);
    // Tells enregistrerdescription which of the two files the text belongs to.
    modedescription = mode;
}

void FrmConf12::enregistrerdescription()
{
    std::string fichier;
    if (modedescription == 0 && !archivecourante.empty())
        fichier = fichierarchive(".txt");
    else if (modedescription == 1 && !lotcourant.empty())
        fichier = fichierlot(".txt");
    // An empty path means that nothing was selected for this mode: the text is not saved and the
    // panel just closes.
    if (!fichier.empty() && !ecriredescription(fichier, Text7.text()))
        dialogues.message(cp1252::fromUtf8("La description n'a pas pu être enregistrée."));
    Picture1.setVisible(false);
}

void FrmConf12::reinitialiser()
{
    if (dialogues.choix(textepropre(184), textepropre(18)) == 7)
        List1.clear();
}

void FrmConf12::retirercochees()
{
    if (List1.listCount() == 0 || dialogues.choix(textepropre(25), textepropre(18)) != 7)
        return;
    for (int i = List1.listCount() - 1; i >= 0; --i)
        if (List1.selected(i))
            List1.removeItem(i);
}

// ---- The library: a site's catalogue over HTTP, its bundles over FTP.

void FrmConf12::razbibliotheque()
{
    TextCom.setText("");
    Label1[0].setCaption("-");
}

void FrmConf12::listerprofils()
{
    Combo2.clear();
    profils.Combo3.clear();
    Combo2.addItem(textepropre(767));
    for (const std::string& nom : nomsprofils()) {
        Combo2.addItem(nom);
        profils.Combo3.addItem(nom);
    }
    profils.vider();
    lireserveur();
}

// Buttons 12, 32 and 33: the FTP panel left for the library, else the
// library closed, else opened on the saved data server.
void FrmConf12::bibliotheque()
{
    // The session is closed whichever way the button acts, since none of the three outcomes keeps
    // the FTP panel.
    connexionftp().fermer();
    if (Picture9.visible()) {
        Picture9.setVisible(false);
        forms::doEvents();
        // Going back to the library loads its catalogue again, so entries published from the FTP
        // panel can appear.
        if (!cp1252::trim(Combo2.text()).empty())
            Combo2_Click();
        return;
    }
    List2.clear();
    List3.clear();
    razbibliotheque();
    if (Picture3.visible()) {
        Picture3.setVisible(false);
        Picture12.setVisible(false);
        forms::doEvents();
        return;
    }
    listerprofils();
    Picture3.zorder(0);
    Picture3.setVisible(true);
    // Fires Combo2_Click, which fetches the saved server's catalogue once the panel is in view.
    Combo2.setListIndex(0);
    forms::doEvents();
}

// Loads the library of the chosen site. Lists, catalogue and address are emptied first, so an
// early return leaves adressesite_ empty, which telechargerlot and List3_Click test before using
// the network.
void FrmConf12::Combo2_Click()
{
    Picture12.setVisible(false);
    List2.clear();
    List3.clear();
    razbibliotheque();
    catalogue_.vider();
    adressesite_.clear();
    const std::string texte = cp1252::trim(Combo2.text());
    const int choisi = Combo2.listIndex();
    // Without a selected line, text equal to the server's label, whatever its case, also counts as
    // the server.
    bool serveur = choisi == 0 || (choisi < 0 && cp1252::lower(texte) == cp1252::lower(textepropre(767)));
    if (!serveur) {
        if (texte.empty())
            return;
        const std::optional<ProfilFtp> p = lireprofil(texte);
        if (!p)
            return;
        const std::string premiere = cp1252::trim(p->adresse);
        // A profile with no web address, or with "_" in its place, falls back to the saved data
        // server.
        serveur = !renseigne(premiere) || premiere == "_";
        if (!serveur) {
            std::string adresse = premiere;
            // Brings the address to one form: "site\web" becomes "site/web/", and the data folder
            // is then added as "site/web/data/".
            std::replace(adresse.begin(), adresse.end(), '\\', '/');
            if (adresse.back() != '/')
                adresse += '/';
            // Overwrites the shared server address; the lireserveur calls elsewhere put the saved
            // one back.
            adresseserveur = adresse + "data/";
        }
    }
    if (serveur)
        lireserveur();
    adressesite_ = adresseserveur;
    DossierPrive travail(dossiertemporaire);
    const std::string local = travail.chemin() + "\\vexo.bin";
    std::string lu;
    // The tests run in order, so the file is read only after a successful download. A content
    // starting with "ERR" is an error answer that arrived as a normal file.
    if (!travail.ok() || telecharge(adressesite_ + "vexo.bin", 1, local) != 1 || !fichiers::lire(local, lu) ||
        lu.rfind("ERR", 0) == 0) {
        catalogue.catalogue.vider();
        dialogues.texte(755);
        etatachange();
        return;
    }
    // The size is checked before parsing, so an oversized catalogue costs no parsing and leaves
    // the lists empty.
    if (lu.size() > Catalogue::taillemax) {
        dialogues.message(cp1252::fromUtf8("Le catalogue du site dépasse 1 Mo ; il n'est pas lu."));
        return;
    }
    // catalogue_ holds the library read over HTTP; catalogue, without the underscore, is the
    // editor of the FTP panel.
    catalogue_.lire(lu);
    for (const std::string& nom : nomscategories(catalogue_))
        List2.addItem(nom);
    etatachange();
}

void FrmConf12::List2_Click()
{
    List3.clear();
    razbibliotheque();
    // The line number serves as the category's index, so List2 must keep the order given by
    // nomscategories.
    for (const std::string& nom : nomsentrees(catalogue_, List2.listIndex()))
        List3.addItem(nom);
    etatachange();
}

void FrmConf12::List3_Click()
{
    razbibliotheque();
    const std::string nom = cp1252::trim(List3.text());
    if (nom.empty())
        return;
    Label1[0].setCaption(nompropre(nom));
    const std::string distant = fichierdistant(nom, "vexo", ".txt");
    // The name is validated before it goes into an address. With mode 0 and no local path the text
    // arrives in tampontelechargement; on failure TextCom stays empty.
    if (!adressesite_.empty() && nomvalide(nom) && nomdistant(fichierdistant(nom, "vexo", ".bin"), "vexo") &&
        telecharge(adressesite_ + distant, 0, "") == 1 && tampontelechargement.rfind("ERR", 0) != 0)
        TextCom.setText(tampontelechargement);
    etatachange();
}

namespace
{

// The busy animation plays while it lives.
class Animation
{
public:
    // Brings the control to the front and handles events once, so the picture is visible before
    // the blocking work starts.
    explicit Animation(media::Gif89& a) : a_(a)
    {
        a_.stop();
        a_.zorder(0);
        a_.setVisible(true);
        a_.setFileName(dossierprogramme + "\\data\\gif\\ani1.gif");
        a_.play();
        forms::doEvents();
    }
    // Runs on every way out of the scope, so an early return cannot leave the animation on screen.
    ~Animation()
    {
        a_.stop();
        a_.setVisible(false);
    }

private:
    // A reference to the page's control, which must outlive this object.
    media::Gif89& a_;
};

} // namespace

void FrmConf12::telechargerlot()
{
    const std::string nom = cp1252::trim(List3.text());
    if (repertoirelot.empty() || nom.empty() || adressesite_.empty())
        return;
    // The lambda is called on the spot so that the animation ends with it, before a message can be
    // shown.
    const Telechargement t = [&] {
        Animation animation(Animat1);
        return Module1::telechargerlot(adressesite_, nom, dossiersauvegarde + "\\" + repertoirelot,
                                       dossiertemporaire);
    }();
    if (t.etat != Telechargement::Installe) {
        dialogues.message(t.message);
        return;
    }
    listerlots();
}

// Button 17: the chosen profile's site opened, its bundles and its catalogue
// listed. Nothing for the saved data server, which has no FTP profile.
void FrmConf12::ouvrirftp()
{
    // Index 0 is the saved server and -1 means no selection, so both are turned away, as is a
    // panel that is already open.
    if (Combo2.listIndex() <= 0 || Picture9.visible() || cp1252::trim(Combo2.text()).empty())
        return;
    const auto profil = ouvrirprofilchoisi(Combo2.text(), dialogues);
    if (!profil)
        return;
    // The old catalogue is emptied before reading, so a failed read cannot leave the former site's
    // entries in the editor.
    catalogue.vider();
    catalogue.lire();
    listerlotsdistants();
    Picture9.zorder(0);
    Picture9.setVisible(true);
    Picture12.setVisible(false);
}

void FrmConf12::listerlotsdistants()
{
    // Cleared in any case: without a connection the list stays empty.
    List6.clear();
    if (connexionftp().connecte())
        for (const std::string& nom : listerdistants("vexo"))
            List6.addItem(nom);
}

void FrmConf12::envoyerlot()
{
    if (!connexionftp().connecte() || repertoirelot.empty() || lotcourant.empty())
        return;
    // Needs a chosen bundle, as fichierlot builds the path from the selection; the remote list is
    // then refreshed whether or not the sending succeeded.
    const ftp::Statut s = Module1::envoyerlot(fichierlot(".tarvo"), lotcourant, dossiertemporaire);
    listerlotsdistants();
    dialogues.texte(s.reussi() ? 117 : 110);
}

// Button 21: the site's bundle into the chosen bundle folder, after the
// contents were read whole; a bundle there before is replaced only then.
void FrmConf12::telechargerlotftp()
{
    const std::string nom = cp1252::trim(List6.text());
    if (!connexionftp().connecte() || repertoirelot.empty() || nom.empty())
        return;
    if (dialogues.choix(textepropre(742) + " : " + nompropre(nom), textepropre(18)) != 7)
        return;
    const std::string dossier = dossiersauvegarde + "\\" + repertoirelot;
    // Replacing a bundle of the same name needs a second yes, asked before any transfer begins.
    if (fichiers::existe(dossier + "\\" + nom + ".tarvo") &&
        dialogues.choix(textepropre(32) + " : " + nompropre(nom), textepropre(18)) != 7)
        return;
    // Declared outside the block so the result survives it, while the progress window and then the
    // animation are gone before a message appears.
    Telechargement r;
    {
        Animation animation(Animat1);
        const SuiviTransfert suivi(*this, nompropre(nom));
        r = Module1::telechargerlotftp(nom, dossier, dossiertemporaire);
    }
    // A cancelled transfer says nothing and leaves the lists alone.
    if (r.etat == Telechargement::Annule)
        return;
    if (r.etat != Telechargement::Installe) {
        dialogues.message(r.message);
        return;
    }
    listerlots();
}

// ---- State for tests.

void FrmConf12::ecrireetat(QJsonObject& bloc)
{
    completercontroles(bloc, [this](const QString& nom, QJsonObject& c) {
        // lignesde deals with the two bar controls; for List1 the marks are added as 1 or 0 in
        // line order, so position i matches line i.
        if (!lignesde(nom, c, {&Bur3, &Bur5}) && nom == "List1") {
            QJsonArray coches;
            for (int i = 0; i < List1.listCount(); ++i)
                coches.append(List1.selected(i) ? 1 : 0);
            c["cochees"] = coches;
        }
    });
    bloc["categoriechoisie"] = cp1252::toUnicode(categoriecourante);
    bloc["archivechoisie"] = cp1252::toUnicode(archivecourante);
    bloc["repertoirelot"] = cp1252::toUnicode(repertoirelot);
    bloc["lotchoisi"] = cp1252::toUnicode(lotcourant);
    bloc["connecte"] = connexionftp().connecte() ? 1 : 0;
}

} // namespace Module1
