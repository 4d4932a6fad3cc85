// The desk and theme manager: its controls, its load, its layout, the desk
// and theme bars of both halves, the program grids and its unload.
#include "settings/frmconf.h"

#include "common/nompropre.h"
#include "desk/etatoutils.h"
#include "desk/frmvexo.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "settings/gestionbureaux.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/apparenceoutil.h"

#include <cmath>

namespace Module1
{

namespace
{

constexpr float largeurpage = 16245;
constexpr gdi::Couleur fondpage = 0xAEF0F4;
constexpr gdi::Couleur couleurlignes = 0xA0A0A0;
constexpr int iconebureau = 97, iconetheme = 348;
// Both values are fixed points of the layout: disposerpage measures the upper half from the first,
// and starts the program grids and their three buttons at the second.
constexpr float hautbarres = 860, gauchegrilles = 9840;

// Sets all four ends along with the look, so the same call both styles a line for the first time
// and moves it later, as disposerpage does with Line63.
void ligne(forms::Line& l, float x1, float y1, float x2, float y2)
{
    l.setX1(x1);
    l.setY1(y1);
    l.setX2(x2);
    l.setY2(y2);
    l.setBorderColor(couleurlignes);
    l.setBorderStyle(3);
}

// The one bar of a tool-box bar, with its items; none when refused.
std::optional<controls::cToolItemCollection> articles(controls::ToolBoxBarCtl& barre)
{
    // The number selects by position. Until concevoir has added the bar there is nothing at
    // position 1, and the helpers built on this then add or remove nothing.
    std::optional<controls::cToolBoxBar> b = barre.Bars().item(1.0).valeur;
    if (!b)
        return std::nullopt;
    return b->Items().valeur;
}

void viderarticles(controls::ToolBoxBarCtl& barre)
{
    if (auto a = articles(barre)) {
        // Counts down because each removal shifts the later positions: three items go as 3, 2, 1,
        // whereas counting up would take the first, then the former third, and leave the second.
        for (int i = a->Count().valeur; i >= 1; --i)
            a->Remove(double(i));
    }
    barre.Refresh();
}

// Does not redraw, so callers refresh the bar once after a whole batch. The key given here is what
// the click handlers receive later and store as the selection.
void ajouter(controls::ToolBoxBarCtl& barre, const std::string& cle, const std::string& legende, int icone)
{
    if (auto a = articles(barre))
        a->Add(cle, {}, legende, icone);
}

void reglerbarre(controls::ToolBoxBarCtl& barre)
{
    barre.setBackColor(fondpage);
    barre.setForeColor(0);
    // The font is read into a local, changed there and handed back whole, which keeps the settings
    // that are not named here.
    controls::PoliceSac police = barre.Font();
    police.nom = "Arial";
    police.taille = 8.25;
    barre.setFont(police);
}

void reglergrille(ocx::FlexGrid& g)
{
    g.setBorderStyle(0);
    g.font().setName("Arial");
    g.font().setSize(8.25);
    g.setBackColor(0xFFFFFF);
    g.setForeColor(0);
    g.setBackColorFixed(fondpage);
    g.setForeColorFixed(0);
    g.setBackColorBkg(fondpage);
    g.setGridColor(0xC0C0C0);
    g.setGridColorFixed(couleurlignes);
}

} // namespace

FrmConf::FrmConf() : FenetreOutil("FrmConf", 5)
{
    xLabel1.on(&controls::FlatBtn::onClick, [this](int i) { xLabel1_Click(i); });
    // Adapts a page method that takes a key to the bar's wider click signature. A click that
    // carries no item is dropped, so the current selection stays.
    const auto clic = [](void (FrmConf::*gestion)(const std::string&), FrmConf* page) {
        return [gestion, page](std::optional<controls::cToolItem>& article, int, int, float, float) {
            if (article)
                (page->*gestion)(article->Key().valeur);
        };
    };
    Bur1.onItemClick = clic(&FrmConf::Bur1_ItemClick, this);
    Bur2.onItemClick = clic(&FrmConf::Bur2_ItemClick, this);
    Thm1.onItemClick = clic(&FrmConf::Thm1_ItemClick, this);
    Thm2.onItemClick = clic(&FrmConf::Thm2_ItemClick, this);
    onUnload = [this](int&) { dechargement(); };

    dialogues.choix = [this](const std::string& action, const std::string& avertissement) {
        return choisir(0, {action, texte(18)}, avertissement) == 7;
    };
    // A refused prompt gives nullopt, which differs from an accepted empty text; nomsaisi tests
    // for the latter itself. The text arrives in the global reponsedemande and is copied out at
    // once, before another prompt can replace it.
    dialogues.demande = [this](const std::string& legende,
                               const std::string& depart) -> std::optional<std::string> {
        if (demandetexte(legende, depart, "", 0, this) != 1)
            return std::nullopt;
        return reponsedemande;
    };
    dialogues.texte = [this](int n) { affichetexte(n, this); };
    dialogues.message = [this](const std::string& m) { affichemessage(m, this); };
}

// The load, in its order; the lock goes last.
void FrmConf::concevoir()
{
    placercontroles();
    tabulationsoff(*this);
    placerfenetre();
    forms::doEvents();
    FrmVexo& principal = forms::instance<FrmVexo>();
    // The icon numbers passed to ajouter refer to the main window's image list, which the four
    // bars share by pointer.
    for (controls::ToolBoxBarCtl* b : {&Bur1, &Bur2, &Thm1, &Thm2})
        b->setImageList(&principal.ImageList1);
    // Each control gets its single bar before any listing, since ajouter silently drops items
    // while there is none.
    Bur1.Bars().Add(std::string("bureau"), {}, nompropre(texte(160)), -1);
    Bur2.Bars().Add(std::string("bureau"), {}, nompropre(texte(159)), -1);
    Thm1.Bars().Add(std::string("theme"), {}, nompropre(texte(164)), -1);
    Thm2.Bars().Add(std::string("theme"), {}, nompropre(texte(163)), -1);
    // Must come before listerbureaux, because razgrille derives the column widths from the grid's
    // width at that moment. The panel stays hidden until it is laid out.
    disposerpage();
    Picture11.setVisible(true);
    listerbureaux();
    forms::doEvents();
    arrondifenetre(*this, 24, 1, 0x6EA0A4);
    // The callback captures this page, so dechargement has to withdraw the block when the page
    // goes.
    inscrireblocoutil(*this, [this](QJsonObject& bloc) { ecrireetat(bloc); });
    verrououtil = 0;
}

// Sets the looks and starting positions. Both halves overlap here and the heights of 3000 are
// provisional; disposerpage separates them once the window has its real size.
void FrmConf::placercontroles()
{
    cadrefenetre(*this, texte(532), fondpage);
    setWidth(largeurpage);
    setHeight(8820);

    Label2.move(480, 300, 8000, 600);
    Label2.setBackStyle(0);
    Label2.setCaption(texte(532));
    Label2.font().setName("Segoe UI");
    Label2.font().setSize(20.25);

    Picture11.setBorderStyle(0);
    Picture11.setBackColor(fondpage);
    Picture11.setVisible(false);

    // The index is the case number in xLabel1_Click: 0 to 2 and 7 act on themes, 3 to 5 on
    // programs, 6 empties the desk and 8 closes. Text number 0 marks the close button, captioned
    // X.
    const struct {
        int index, texte;
        float gauche, largeur;
    } boutons[] = {
        {8, 0, 0, 400},       {6, 158, 560, 1400},  {0, 191, 3800, 1350},
        {1, 37, 5240, 1350},  {2, 25, 6680, 1350},  {7, 192, 8120, 1350},
        {3, 191, 9840, 1800}, {4, 37, 11700, 1800}, {5, 25, 13560, 1800},
    };
    for (const auto& b : boutons) {
        controls::FlatBtn& bouton = xLabel1[b.index];
        boutonplat(bouton);
        bouton.setColor(fondpage);
        bouton.setBackColor(fondpage);
        bouton.setMouseOnColor(0x9EE0E4);
        bouton.setbcouleur(0xC0C0C0);
        bouton.setForeColor(0);
        bouton.setSelectedColor(0);
        bouton.settforme(1);
        bouton.setHColor(1);
        bouton.setCaption(b.texte == 0 ? std::string("X") : texte(b.texte));
        bouton.move(b.gauche, 180, b.largeur, 330);
    }

    for (controls::ToolBoxBarCtl* b : {&Bur1, &Bur2, &Thm1, &Thm2})
        reglerbarre(*b);
    Bur1.move(0, hautbarres, 3720, 3000);
    Bur2.move(0, hautbarres, 3720, 3000);
    Thm1.move(3800, hautbarres, 5700, 3000);
    Thm2.move(3800, hautbarres, 5700, 3000);
    reglergrille(Listbur1);
    reglergrille(Listbur2);
    Listbur1.move(gauchegrilles, hautbarres + 10, 6000, 3000);
    Listbur2.move(gauchegrilles, hautbarres + 10, 6000, 3000);

    ligne(Line24, 0, 620, 9500, 620);
    ligne(Line25, gauchegrilles, 620, 15000, 620);
    ligne(Line58, 0, 0, 15000, 0);
    ligne(Line57, 0, 0, 15000, 0);
    ligne(Line1, 9660, hautbarres, 9660, 6000);
    ligne(Line63, 0, 0, 0, 0);
}

// Three quarters of the main window's height, centred over it.
void FrmConf::placerfenetre()
{
    FrmVexo& principal = forms::instance<FrmVexo>();
    // Without a loaded main window the page keeps the size set in placercontroles.
    if (!principal.isLoaded())
        return;
    // Works in quarters of the height left after 520: a main window 10920 high gives h = 2600, so
    // the page is 7800 high with its top at 1300, or at 1820 when modeaffichage is not zero.
    const long h = std::lround(principal.height() - 520) / 4;
    const float haut = float(h / 2) + (modeaffichage != 0 ? 520.f : 0.f);
    // Negative when the main window is narrower than the page, which then overhangs it on both
    // sides.
    const long ecart = std::lround(principal.width() - largeurpage);
    move(principal.left() + float(ecart / 2), haut, largeurpage, float(3 * h));
}

void FrmConf::disposerpage()
{
    Picture11.move(360, 960, std::round(scaleWidth()) - 360 - 360, std::round(scaleHeight()) - 960 - 280);
    const float w = std::round(Picture11.scaleWidth()), h = std::round(Picture11.scaleHeight());
    // The 340 covers 160 on each side of the dividing line and 20 at the bottom. With h = 7200, hb
    // is 3000, the line lies at 4020, and the lower half runs from 4180 to 7180.
    const float hb = float(std::lround(h - 340 - hautbarres) / 2);
    Bur1.move(0, hautbarres, 3720, hb);
    const float separation = hautbarres + hb + 160;
    Line57.setY1(separation);
    Line57.setY2(separation);
    Line57.setX2(w - 20);
    // Placed before the lower theme bar, the lower grid and Line1, which all read its top.
    Bur2.move(0, separation + 160, 3720, hb);
    Line1.setY2(Bur2.top() + hb);
    Thm1.move(3800, hautbarres, 5700, hb);
    Thm2.move(3800, Bur2.top(), 5700, hb);
    Listbur1.move(gauchegrilles, hautbarres + 10, w - gauchegrilles - 200, hb);
    Listbur2.move(gauchegrilles, Bur2.top() + 10, w - gauchegrilles - 200, hb);
    // Has to precede the last two lines of this method, which take their right ends from it.
    ligne(Line63, w - 20, 0, w - 20, h - 20);
    // Three equal buttons with two gaps of 60 span the grid: a width of 5460 gives 1780 each,
    // starting at 9840, 11680 and 13520 and ending at 15300 like the grid.
    const float lb = float(std::lround(Listbur1.width() - 120) / 3);
    xLabel1[3].move(gauchegrilles, 180, lb, 330);
    xLabel1[4].move(gauchegrilles + lb + 60, 180, lb, 330);
    xLabel1[5].move(gauchegrilles + 2 * (lb + 60), 180, lb, 330);
    Line25.setX2(Line63.x1() - 220);
    Line58.setX2(Line63.x1());
}

// Both desk bars: "Root", then every desk folder that exists.
void FrmConf::listerbureaux()
{
    for (controls::ToolBoxBarCtl* b : {&Bur1, &Bur2}) {
        viderarticles(*b);
        ajouter(*b, clebureauracine, "Root", iconebureau);
    }
    // A missing folder is skipped without renumbering: if only desks 1 and 3 exist, the bars show
    // Root, 1 and 3.
    for (int k = 1; k <= nbbureaux; ++k) {
        if (!fichiers::existe(dossierbureau(dossierdonnees, clebureau(k))))
            continue;
        const std::string legende = nompropre(texte(9)) + " " + std::to_string(k);
        ajouter(Bur1, clebureau(k), legende, iconebureau);
        ajouter(Bur2, clebureau(k), legende, iconebureau);
    }
    Bur1.Refresh();
    Bur2.Refresh();
    // The old selection goes with the old items. While bureausource is empty, every command except
    // the close button returns at once.
    bureausource.clear();
    bureaucible.clear();
    razthemes();
    razgrillesource();
    razgrillecible();
    etatachange();
}

// The theme parameter refers to the page's own selected key for that half, so clearing it here
// also deselects the theme for the commands.
void FrmConf::listerthemes(controls::ToolBoxBarCtl& barre, ocx::FlexGrid& grille, const std::string& bureau,
                           std::string& theme)
{
    grille.setRow(0);
    grille.setCol(0);
    // A half with no desk chosen keeps its bar and grid, so refreshing both halves after a command
    // is harmless when only the source is set.
    if (bureau.empty())
        return;
    theme.clear();
    razgrille(grille);
    viderarticles(barre);
    // Root comes first under a reserved key: the theme commands refuse to copy, rename or delete
    // it, but programs can be listed and handled in it.
    ajouter(barre, clethemeracine, "Root", iconetheme);
    // The bar itself refuses the keys it cannot take ("sys" twice, numbers).
    for (const Theme& t : themesbureau(dossierbureau(dossierdonnees, bureau)))
        ajouter(barre, t.cle, t.legende, iconetheme);
    barre.Refresh();
    grille.setRow(0);
    grille.setCol(0);
    etatachange();
}

void FrmConf::listerthemessource()
{
    listerthemes(Thm1, Listbur1, bureausource, themesource);
}

void FrmConf::listerthemescible()
{
    listerthemes(Thm2, Listbur2, bureaucible, themecible);
}

// Leaves only the header row. Column 0 has no width, column 1 holds the name that logicielchoisi
// reads, and column 2 the size. A grid 5460 wide gives the name 3960; the floor of 0 covers grids
// narrower than 1500.
void FrmConf::razgrille(ocx::FlexGrid& grille)
{
    grille.clear();
    grille.setRows(1);
    grille.setCols(3);
    grille.setColWidth(0, 0);
    grille.setColWidth(1, std::max(0, int(grille.width()) - 1500));
    grille.setColWidth(2, 1500);
    grille.setColAlignment(1, 1);
    grille.setColAlignment(2, 1);
    grille.grille().setCellule(0, 1, " " + texte(155));
    grille.grille().setCellule(0, 2, " " + texte(154));
    grille.montrerTout();
}

void FrmConf::razgrillesource()
{
    razgrille(Listbur1);
}

void FrmConf::razgrillecible()
{
    razgrille(Listbur2);
}

// Leaves the theme bars without even their Root item, until a desk is clicked and listerthemes
// fills that half.
void FrmConf::razthemes()
{
    viderarticles(Thm1);
    viderarticles(Thm2);
    themesource.clear();
    themecible.clear();
}

// The programs of a half's theme, in listing order, with their sizes; the
// current cell back on the header, so that no program is chosen.
void FrmConf::listerlogiciels(ocx::FlexGrid& grille, const std::string& bureau, const std::string& theme)
{
    grille.setRow(0);
    grille.setCol(0);
    razgrille(grille);
    // The grid has already been reset, so a half without a desk or theme shows just its header.
    if (bureau.empty() || theme.empty()) {
        etatachange();
        return;
    }
    const std::vector<Logiciel> logiciels = logicielstheme(dossiertheme(dossierdonnees, bureau, theme));
    // Row 0 is the header, so program i goes to row i + 1 and an empty theme still has one row.
    grille.setRows(int(logiciels.size()) + 1);
    for (std::size_t i = 0; i < logiciels.size(); ++i) {
        grille.grille().setCellule(int(i) + 1, 1, logiciels[i].nom);
        grille.grille().setCellule(int(i) + 1, 2, std::to_string(logiciels[i].ko) + " KO");
    }
    grille.montrerTout();
    grille.setRow(0);
    grille.setCol(0);
    etatachange();
}

void FrmConf::listerlogicielssource()
{
    listerlogiciels(Listbur1, bureausource, themesource);
}

void FrmConf::listerlogicielscible()
{
    listerlogiciels(Listbur2, bureaucible, themecible);
}

void FrmConf::Bur1_ItemClick(const std::string& cle)
{
    // The key is stored first because the listing reads it. Listing the themes then drops the
    // half's previous theme and programs.
    bureausource = cle;
    listerthemessource();
}

void FrmConf::Bur2_ItemClick(const std::string& cle)
{
    bureaucible = cle;
    listerthemescible();
}

void FrmConf::Thm1_ItemClick(const std::string& cle)
{
    // Only the grid is refilled; the theme bar keeps its items.
    themesource = cle;
    listerlogicielssource();
}

void FrmConf::Thm2_ItemClick(const std::string& cle)
{
    themecible = cle;
    listerlogicielscible();
}

void FrmConf::decharger()
{
    finirdechargement();
}

void FrmConf::dechargement()
{
    // Withdrawn first, as the block's callback reads the controls and the four keys of this page.
    retirerblocoutil(*this);
    bureausource.clear();
    themesource.clear();
    bureaucible.clear();
    themecible.clear();
    // Runs after the keys are cleared, so a command still waiting in the event queue finds no desk
    // selected and does nothing.
    forms::doEvents();
}

} // namespace Module1
