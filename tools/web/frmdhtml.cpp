// The web editor's window: its load, placement, layout, the choice of
// desk project and its closing.
#include "tools/web/frmdhtml.h"

#include "common/nompropre.h"
#include "desk/etatoutils.h"
#include "desk/outils.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/frmfichier2.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/frmvexo1.h"
#include "skin/clsrcmcombo.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/apparenceoutil.h"
#include "tools/web/conception_frmdhtml.h"
#include "tools/web/dialogs/frmedi.h"
#include "tools/web/frmdhtml_images.h"
#include "tools/web/page/pagevierge.h"

#include <QFontDatabase>
#include <QTimer>

#include <cmath>

namespace Module1
{

// Only wires events and the default answers; the controls are placed and filled by concevoir at
// the load. The handlers capture this window and mostly pass on to a named method, so that the
// same action can also be called directly.
FrmDhtml::FrmDhtml() : FenetreOutil("FrmDhtml", 19), images_(std::make_unique<ImagesDhtml>())
{
    Combo2.onClick = [this] { choisirprojet(Combo2.listIndex()); };
    Bur1.onBarSelected = [this](controls::cToolBoxBar& barre) { Bur1_BarSelected(barre.Key().valeur); };
    Bur1.onItemClick = [this](std::optional<controls::cToolItem>& article, int, int, float, float) {
        if (article)
            Bur1_ItemClick(article->Key().valeur);
    };
    Bur2.onItemClick = [this](std::optional<controls::cToolItem>& article, int, int, float, float) {
        if (article)
            Bur2_ItemClick(article->Key().valeur);
    };
    MMenub.onButtonMenuClick = [this](int bouton, int entree) { MMenub_ButtonMenuClick(bouton, entree); };
    Toolbar2.onButtonClick = [this](int index) { Toolbar2_ButtonClick(index); };
    Toolbar1.onButtonClick = [this](int index) { Toolbar1_ButtonClick(index); };
    Toolbar1.onButtonMenuClick = [this](int, int entree) {
        // Menu entries count from 1, so slot 0 is a filler: entry 2 gives "cfonc2". The test below
        // keeps other numbers out of the table.
        static const char* cles[] = {"", "cfonc1", "cfonc2", "cfonc3"};
        if (entree >= 1 && entree <= 3)
            Toolbar1_ButtonMenuClick(cles[entree]);
    };
    TTCom2.onClick = [this] { TTCom2_Click(); };
    Combo1.onClick = [this] { listedossiersprojet(); };
    List2.onClick = [this] { List2_Click(); };
    MMenub1.onButtonMenuClick = [this](int, int entree) { MMenub1_ButtonMenuClick(entree); };
    // Read once the engine's own end-of-load handling is over.
    Web1.surfin = [this](const std::string& chargee) {
        // The window is the timer's context, so Qt drops the call if it is destroyed first;
        // isLoaded covers a form unloaded in the meantime. The address is copied because the
        // parameter is gone by the time the timer fires.
        if (QWidget* w = fenetreQt())
            QTimer::singleShot(0, w, [this, chargee] {
                if (isLoaded())
                    Web1_NavigateComplete(chargee);
            });
    };
    Bur4.onItemClick = [this](std::optional<controls::cToolItem>& article, int, int, float, float) {
        if (article)
            Bur4_ItemClick(article->Key().valeur, article->Caption().valeur);
    };
    Bur4.onItemDblClick = [this](controls::cToolItem& article, int, int, float, float) {
        Bur4_ItemDblClick(article.Key().valeur, article.Caption().valeur);
    };
    // One handler serves the whole button group. `b` is captured by value, so each button reports
    // its own index rather than the last one of the loop.
    for (controls::FlatBtn* b : {&Xcomm1_0, &Xcomm1_1, &Xcomm1_2, &Xcomm1_3, &Xcomm1_4, &Xcomm1_5, &Xcomm1_6,
                                 &Xcomm1_7, &Xcomm1_8, &Xcomm1_9, &Xcomm1_11, &Xcomm1_12, &Xcomm1_13})
        b->onClick = [this, b] { Xcomm1_Click(b->index()); };
    DHTMLEdit1.surSourisBas = [this] {
        // The window takes the focus only when none of its widgets has it, so a click in the page
        // does not pull it away from another control.
        if (QWidget* w = fenetreQt(); w && !w->focusWidget())
            setFocus();
    };
    DHTMLEdit1.surDocumentComplet = [this] { DHTMLEdit1_DocumentComplete(); };
    DHTMLEdit1.surMenuContextuel = [this](int, int) { DHTMLEdit1_ShowContextMenu(); };
    DHTMLEdit1.surActionMenu = [this](int index) { DHTMLEdit1_ContextMenuAction(index); };
    FontCombo.onClick = [this] {
        clicpolice_ = true;
        FontCombo_Click();
    };
    FontSizeCombo.onClick = [this] {
        clicpolice_ = true;
        FontSizeCombo_Click();
    };
    // Opening either list clears the flag, and a click sets it before its handler runs, so the
    // handler can tell that a choice was made.
    FontCombo.onDropDown = FontSizeCombo.onDropDown = [this] { clicpolice_ = false; };
    Text1.onChange = [] { etatachange(); };
    onUnload = [this](int&) { dechargement(); };

    dialogues.choix = [this](const std::string& premier, const std::string& second) {
        return choisir(0, {premier, second});
    };
    dialogues.choix3 = [this](const std::string& question, const std::string& b1, const std::string& b2,
                              const std::string& b3) {
        return choisir(2, {b1, b2, b3}, question);
    };
    dialogues.demande = [this](const std::string& legende,
                               const std::string& depart) -> std::optional<std::string> {
        // The typed text comes back through the global `reponsedemande`, so it is read straight
        // after the prompt and only when that returned 1.
        if (demandetexte(legende, depart, "", 0, this) != 1)
            return std::nullopt;
        return reponsedemande;
    };
    dialogues.texte = [this](int n) { affichetexte(n, this); };
    dialogues.message = [this](const std::string& m) { affichemessage(m, this); };
    installerinsertions();
    // The picture chooser's file chooser shows in the state file too.
    Frmedi& images = forms::instance<Frmedi>();
    // The present function is copied into the lambda before being replaced, so the wrapper can
    // still call it. The lambda captures nothing of this window and stays usable in the chooser
    // after the editor is gone.
    images.dialogues.fichier = [montrer = images.dialogues.fichier](std::string& dossier, std::string& nom) {
        Frmfichier2& choix = forms::instance<Frmfichier2>();
        inscrireblocoutil(choix, {});
        const bool choisi = montrer(dossier, nom);
        retirerblocoutil(choix);
        return choisi;
    };
}

// Defined here because the unique_ptr members point to types that the header only declares.
FrmDhtml::~FrmDhtml() = default;

// Name and index are both needed, since whole groups share a name: ("Xcomm1", 11) finds Xcomm1_11.
// An unknown pair gives null, which the layout loops skip.
forms::Control* FrmDhtml::controlenomme(std::string_view nom, int index) const
{
    for (forms::Control* c : controls())
        if (c->name() == nom && c->index() == index)
            return c;
    return nullptr;
}

// The load, in its order; every step goes on whatever the one before did.
void FrmDhtml::concevoir()
{
    // Escape does what the close button does.
    echapferme([this] { TTCom2_Click(); });
    // Ctrl+S stores the page as the toolbar's store button does; the pages
    // open from the tree, so Ctrl+O has nothing to do.
    enregistrerouvrir([this] { Toolbar2_ButtonClick(5); }, {});
    placercontroles();
    tabulationsoff(*this);
    prendreoutilactif(1);
    installertransmission(true);
    htmlmemo.clear();
    reference_.clear();
    pagedonnee_.clear();
    fichierspages_.clear();
    // A former unload left this true, and the editing view's waits end as soon as it is. It must
    // be false again before the blank page is loaded.
    fermeture_ = false;
    placerfenetre();
    creerbarres();
    // The bars are given the address of a member that placercontroles filled, so that call has to
    // come earlier in the load.
    Bur1.setImageList(&imagesbarres_);
    Bur2.setImageList(&imagesbarres_);
    Bur4.setImageList(&imagesbarres_);
    Picture8.setVisible(false);
    Picture4.setVisible(false);
    Picture10.setVisible(false);
    Combo1.clear();
    for (int i = 1; i <= 12; ++i)
        Combo1.addItem(nompropre(texte(9)) + " " + std::to_string(i));
    programmesmenu.fill({});
    scriptmenu = 0;
    derniereadresse.clear();
    lancementencours = 0;
    fichierbiblio.clear();
    nomscriptbiblio.clear();
    disposer();
    Bur2.Bars().Add("bureau", {}, nompropre(texte(599)), -1);
    documentpret = false;
    Combo2.clear();
    for (int i = 1; i <= 12; ++i)
        Combo2.addItem(texte(9) + " " + std::to_string(i));
    // The text shown and `chemin2` are both set to project 1 here, so they agree without going
    // through choisirprojet, which would ask about the open page and close it.
    Combo2.setText(texte(9) + " 1");
    chemin2 = dossierdonnees + "\\vexo\\vexo3\\projet1\\common-ddn\\wwwroot\\htdocs";
    // The whole path: a fresh data tree holds the project but not its
    // web folders.
    if (!fichiers::estDossier(chemin2))
        fichiers::creerChemin(chemin2);
    FontSizeCombo.clear();
    for (int i = 1; i <= 7; ++i)
        FontSizeCombo.addItem(std::to_string(i));
    FontSizeCombo.setListIndex(0);
    relierpolices();
    // The home page and the layers script are written only when missing, so a project already in
    // use keeps its own.
    if (!fichiers::existe(chemin2 + "\\index.html"))
        fichiers::ecrire(chemin2 + "\\index.html", pageweb::pagevierge() + "\r\n");
    if (!fichiers::existe(chemin2 + "\\layer.js"))
        ecrirelayerjs(chemin2 + "\\layer.js");
    // The view stays 0 until the blank page has been given to both the editing view and the source
    // box. It becomes 1 just before doEvents, so the events let through there find the editor in
    // edit view.
    vuecourante = 0;
    chemin1 = chemin2;
    fichierpage.clear();
    selectionner(1);
    chargerhtml(pageweb::pagevierge());
    Text1.setText(pageweb::pagevierge());
    vuecourante = 1;
    forms::doEvents();
    listepolices();
    name = "vexo2\\Bank-K";
    listethemes();
    // While a program runs in the run-time window the bank menu and its
    // separator stay hidden and no bank is listed.
    if (Vexo::fenetrechargee()) {
        for (int n : {5, 6})
            MMenub.changeButton(n, [](ocx::Toolbar::Bouton& b) { b.visible = false; });
    } else {
        listeprogmenu();
        listebanque();
    }
    operationencours = 0;
    // Skinned only now, after disposer has given the combo boxes their places.
    habillage_ = habillercombos(*this);
    Combo3.clear();
    Combo4.clear();
    // The callback captures this window, so the entry must not outlast it; dechargement withdraws
    // it.
    inscrireblocoutil(*this, [this](QJsonObject& bloc) { ecrireetat(bloc); });
    chargementtermine();
}

// Gives the controls their design places and fixed properties. It runs once per load, before
// disposer fits them to the window's real size.
void FrmDhtml::placercontroles()
{
    cadrefenetre(*this, "Editeur web", 0xFFFFFF, 8.25);
    move(0, 0, float(largeurdhtml), float(hauteurdhtml));
    // The design table names its controls; a row that matches none is passed over.
    for (const ConceptionDhtml& c : conceptionfrmdhtml())
        if (forms::Control* controle = controlenomme(c.nom, c.index))
            controle->move(float(c.place.gauche), float(c.place.haut), float(c.place.largeur),
                           float(c.place.hauteur));
    for (forms::Shape* s : {&Shape4_0, &Shape4_4, &Shape4_2, &Shape4_3, &Shape4_5}) {
        s->setShape(0);
        s->setBorderColor(0xB0B0B0);
    }
    for (forms::PictureBox* p : {&Picture2, &Picture3}) {
        p->setBorderStyle(0);
        p->setBackColor(0xFFFFFF);
    }
    Text1.setMultiLine(true);
    Text1.setScrollBars(3);
    Text1.font().setName("Courier New");
    Text1.font().setSize(8.25);
    // Sorting is set before listepolices fills the list, so the order of the font file or of the
    // screen's families does not matter.
    FontCombo.setSorted(true);
    for (ocx::Toolbar* t : {&MMenub, &MMenub1, &Toolbar1, &Toolbar2}) {
        t->setStyle(1);
        t->setImageList(images_.get());
    }
    TTCom2.setCaption("X");
    Xcomm1_0.setCaption(texte(192));
    Xcomm1_1.setCaption("X");
    Xcomm1_2.setCaption(texte(553));
    Xcomm1_3.setCaption(texte(25));
    for (forms::PictureBox* p : {&Picture10, &Picture4, &Picture8}) {
        p->setBorderStyle(0);
        p->setBackColor(0xEEEEEE);
    }
    Xcomm1_9.setCaption(texte(3) + "  >>>");
    Xcomm1_4.setCaption(texte(3) + "  >>>");
    Xcomm1_5.setCaption(texte(25));
    Xcomm1_6.setCaption(texte(25));
    Xcomm1_7.setCaption(texte(151));
    Xcomm1_8.setCaption(texte(2));
    Xcomm1_11.setCaption("X");
    Xcomm1_12.setCaption(texte(363));
    Xcomm1_13.setCaption(texte(706));
    DHTMLEdit1.setAppearance(0);
    // The engine's waits end after 10 s, or at once when the window closes;
    // the run-time window's escape is not theirs.
    DHTMLEdit1.delai = 10000;
    // Read at each call, so the flag raised by dechargement ends a wait already under way.
    DHTMLEdit1.interrompre = [this] { return fermeture_; };
    imagesbarres_ = images_->listeimages();
}

void FrmDhtml::placerfenetre()
{
    // No task bar here: its height is 0.
    placerouverture(osas1);
}

void FrmDhtml::disposer()
{
    forms::cederSiSaisie();
    // Tested after the pending input, which may itself have minimised the window. A minimised
    // window has no useful size to lay out, so the controls keep their places.
    if (windowState() == 1)
        return;
    // The sizes are rounded to whole units because disposerdhtml computes in integers. Controls it
    // does not name stay where they are.
    for (const PlaceNommee& p :
         disposerdhtml(int32_t(std::lround(scaleWidth())), int32_t(std::lround(scaleHeight()))))
        if (forms::Control* c = controlenomme(p.nom, p.index))
            c->move(float(p.place.gauche), float(p.place.haut), float(p.place.largeur),
                    float(p.place.hauteur));
    // Brings both lists to the front, above any control the new layout puts in the same place.
    Combo3.zorder(0);
    Combo4.zorder(0);
    forms::cederSiSaisie();
}

// The fonts of the list file, or else the screen's (but "@" ones).
void FrmDhtml::listepolices()
{
    FontCombo.clear();
    const std::string liste = dossierdonnees + "\\conf\\font.dat";
    std::vector<std::string> lignes;
    // A list file that can be read settles the matter, since the method returns after it. The
    // screen's fonts serve only when the file is missing or unreadable.
    if (fichiers::estFichier(liste) && fichiers::lireLignes(liste, lignes)) {
        for (const std::string& ligne : lignes)
            if (const std::string n = cp1252::trim(ligne); !n.empty())
                FontCombo.addItem(n);
        return;
    }
    // On Windows a name starting with "@" is the vertical-writing variant of a font listed without
    // it. The others are converted to Windows-1252, the encoding of the form's texts.
    for (const QString& famille : QFontDatabase::families())
        if (!famille.startsWith(QLatin1Char('@')))
            FontCombo.addItem(cp1252::fromUnicode(famille));
}

// Last step of concevoir, so the two globals keep their values through the whole load, including
// the events that doEvents lets through.
void FrmDhtml::chargementtermine()
{
    cacheranimationprincipale("Animat2");
    srf = 0;
    verrououtil = 0;
}

// The window's rectangle for the desk thumbnail, the clipboard untouched.
void FrmDhtml::dechargement()
{
    // Raised first, so that a wait of the editing view ends instead of holding up the close. The
    // state entry and the skin are gone before doEvents, so late events no longer meet them.
    fermeture_ = true;
    installertransmission(false);
    capturerminiature();
    retirerblocoutil(*this);
    habillage_.reset();
    forms::doEvents();
}

// Common end of both ways of closing. It asks nothing, so callers must have had a yes from
// abandonnerpage; the unload then runs dechargement.
void FrmDhtml::fermer()
{
    rendreoutilactif();
    unload();
}

// The question comes before any change, so a refusal leaves the window and its page as they were.
bool FrmDhtml::decharger()
{
    if (!abandonnerpage())
        return false;
    fermer();
    finirdechargement();
    return true;
}

// The user's own close, also reached by Escape. It differs from decharger in its last call,
// fermerparlutilisateur instead of finirdechargement.
void FrmDhtml::TTCom2_Click()
{
    forms::cederSiSaisie();
    if (!abandonnerpage())
        return;
    fermer();
    fermerparlutilisateur();
}

void FrmDhtml::choisirprojet(int k)
{
    // The index is tested first, so an empty selection (-1) raises no question. abandonnerpage may
    // save the open page into its present folder, so it must run before the paths change.
    if (k < 0 || k > 11 || !abandonnerpage())
        return;
    // Entries count from 0 and folders from 1: k = 2 opens "projet3".
    chemin2 =
        dossierdonnees + "\\vexo\\vexo3\\projet" + std::to_string(k + 1) + "\\common-ddn\\wwwroot\\htdocs";
    // The trailing "\" marks that no page is open in the new project.
    chemin1 = chemin2 + "\\";
    forms::doEvents();
    changervue(0);
    fermerpage();
    // Rebuilt last, once the paths point to the new project and the old page is closed.
    listethemes();
}

} // namespace Module1
