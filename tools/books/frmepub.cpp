// The book editor window: its controls, its load, its layout and its unload.
#include "tools/books/frmepub.h"

#include "desk/etatoutils.h"
#include "desk/outils.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "dialogs/frmchfichier.h"
#include "dialogs/frmcoul.h"
#include "dialogs/frmfichier2.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/son/son.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "skin/clsrcmcombo.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/apparenceoutil.h"
#include "tools/books/bibliotheque.h"
#include "tools/books/disposition.h"
#include "tools/video/banquesoutil.h"

#include <QFontDatabase>

#include <cmath>

namespace Module1
{

namespace
{

// Gives the container of each of the ten buttons by index: 0, 1 and 4 sit in the Picture1 bar, the
// others on the window itself. It runs while the window is still being constructed and so only
// takes addresses. The container decides what a button's place is counted from: xvoc[4] at 10560,
// 170 inside Picture1 at 160, 7800 shows at 10720, 7970 of the window.
std::vector<forms::Conteneur*> conteneursboutons(FrmEpub& f)
{
    std::vector<forms::Conteneur*> c(10, &f);
    for (int i : {0, 1, 4})
        c[std::size_t(i)] = &f.Picture1;
    return c;
}

// The entries of the menu's first button: key and text number (0: no
// text, -1: a separator), and whether it shows at design.
struct EntreeMenu {
    const char* cle;
    int texte;
    bool visible = true;
};
// preparermenus copies the rows in this order, so a row put in or taken out shifts the position of
// all that follow, the range reserved for bank B included. The size is fixed: one row too many
// does not compile, while one too few leaves a last entry with a null key.
const EntreeMenu entreesmenu[68] = {{"blocnote", 472},
                                    {"doc", 0, false},
                                    {"", -1},
                                    {"mesdoc", 302},
                                    {"", -1},
                                    {"decrypte", 375},
                                    {"", -1},
                                    {"import", 376},
                                    {"export", 377},
                                    {"stocker", 39},
                                    {"supprimer", 378},
                                    {"renommer", 379},
                                    {"", -1},
                                    {"titre", 177},
                                    {"image", 171},
                                    {"imprime", 43},
                                    {"", -1},
                                    {"ctheme", 380},
                                    {"eftheme", 381},
                                    {"", -1},
                                    {"fichier", 189, false},
                                    {"", -1, false},
                                    // 23 .. 52: the programs of bank B, hidden until listed.
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", 0, false},
                                    {"", -1, false},
                                    {"commun", 382},
                                    {"reseau", 383},
                                    {"", -1},
                                    {"creertheme", 23},
                                    {"suptheme", 36},
                                    {"", -1},
                                    {"creercat", 384},
                                    {"supcat", 385},
                                    {"", -1},
                                    {"creerrep", 386},
                                    {"suprep", 387},
                                    {"", -1},
                                    {"impepub", 389},
                                    {"", -1},
                                    {"documentation", 365}};

} // namespace

// Only wires events and the dialogue callbacks; contents and places are set by concevoir at load.
// The lambdas capture `this`, so whoever is handed `dialogues` may use it only while this window
// object exists.
FrmEpub::FrmEpub() : FenetreOutil("FrmEpub", 3), xvoc("xvoc", conteneursboutons(*this))
{
    xvoc.on(&controls::FlatBtn::onClick, [this](int i) { xvoc_Click(i); });
    MMenub1.onButtonMenuClick = [this](int bouton, int entree) { MMenub1_ButtonMenuClick(bouton, entree); };
    Toolbar11.onButtonClick = [this](int i) { Toolbar11_ButtonClick(i); };
    // A click on the bar already open selects it too (a theme made just
    // now is the open bar without having been chosen).
    Docfav.onBarSelected = [this](controls::cToolBoxBar& b) { Docfav_BarSelected(b); };
    Docfav.onBarClick = [this](controls::cToolBoxBar& b, int, int, float, float) { Docfav_BarSelected(b); };
    Docfav.onItemClick = [this](std::optional<controls::cToolItem>& item, int, int, float, float) {
        // A click on a bar beside its items arrives without an item and is ignored.
        if (item)
            Docfav_ItemClick(*item);
    };
    Docmenu.onBarSelected = [this](controls::cToolBoxBar& b) { Docmenu_BarSelected(b); };
    Docmenu.onBarClick = [this](controls::cToolBoxBar& b, int, int, float, float) { Docmenu_BarSelected(b); };
    Docmenu.onItemClick = [this](std::optional<controls::cToolItem>& item, int, int, float, float) {
        if (item)
            Docmenu_ItemClick(*item);
    };
    // Pages dragged into another order: the order is kept for the next time.
    Docmenu.onItemsMoved = [this] { garderordrepages(); };
    // Reading aloud stops before the text is touched; the font goes to the selection, and the
    // focus returns to the page so that typing can go on.
    Combo12.onClick = [this] {
        arreteparole();
        Textdoc.setSelFontName(Combo12.text());
        Textdoc.setFocus();
    };
    Combo13.onClick = [this] {
        arreteparole();
        // atof gives 0 for text that is not a number, so "abc" leaves the size alone while "12"
        // applies 12.
        const double taille = std::atof(Combo13.text().c_str());
        if (taille > 0)
            Textdoc.setSelFontSize(taille);
        Textdoc.setFocus();
    };
    Textdoc.onChange = [this] {
        // Filling the page from code also fires this event; `chargement_` keeps that from counting
        // as an edit by the user, which confirmerperte would otherwise have to ask about.
        if (!chargement_)
            modifie_ = true;
    };
    Textdoc.onClick = [this] { afficheselection(); };
    Picture6.onClick = [this] { Picture6_Click(); };
    Textdoc.onSelChange = [this] { etatachange(); };
    onUnload = [this](int&) { dechargement(); };
    Bbureau3.onDblClick = [this] { lirelivre(); };

    dialogues.choix = [this](int typ, const std::vector<std::string>& legendes, const std::string& question) {
        return choisir(int16_t(typ), legendes, question);
    };
    // Nothing is returned unless the box was accepted (answer 1). An accepted empty text comes
    // back as an empty string, which callers can tell from a cancel.
    dialogues.demande = [this](const std::string& legende, const std::string& depart, bool motdepasse,
                               bool confirmer) -> std::optional<std::string> {
        if (demandetexte(legende, depart, motdepasse ? "*" : "", confirmer ? 1 : 0, this) != 1)
            return std::nullopt;
        return reponsedemande;
    };
    dialogues.fichier =
        [this](const std::string& motif, const std::string& motifs,
               const std::string& bouton) -> std::optional<std::pair<std::string, std::string>> {
        Frmchfichier& choix = forms::instance<Frmchfichier>();
        // The chooser is one shared instance; one still loaded from an earlier use is unloaded
        // first, so that it opens with the fields set below.
        if (choix.isLoaded())
            choix.unload();
        choix.fchemin = cp1252::lower(lecteurdonnees);
        choix.ffichier.clear();
        choix.ffiltre1 = motif;
        choix.ffiltre = motifs;
        choix.titfc = bouton;
        // Cleared before the modal show because only 2 counts as a choice afterwards; a 2 left
        // from the last use would turn a closed window into an accepted file.
        choix.fopt = 0;
        choix.show(forms::Modal, this);
        if (choix.fopt != 2)
            return std::nullopt;
        // The pair is the folder, then the file name; only the folder is trimmed here, unlike in
        // the picture chooser below, which trims both.
        return std::pair{cp1252::trim(choix.fchemin), choix.ffichier};
    };
    dialogues.image =
        [this](const std::string& dossier,
               const std::string& filtre) -> std::optional<std::pair<std::string, std::string>> {
        Frmfichier2& choix = forms::instance<Frmfichier2>();
        if (choix.isLoaded())
            choix.unload();
        choix.fchemin = dossier;
        choix.ffichier.clear();
        choix.ffiltre = filtre;
        choix.fopt = 0;
        // The picture chooser appears in the state given to tests just while it is open: it is
        // registered before the modal show and removed as soon as that returns, whether or not a
        // picture was chosen.
        inscrireblocoutil(choix, {});
        choix.show(forms::Modal, this);
        retirerblocoutil(choix);
        if (choix.fopt != 2)
            return std::nullopt;
        return std::pair{cp1252::trim(choix.fchemin), cp1252::trim(choix.ffichier)};
    };
    dialogues.couleur = [this](int32_t depart) -> std::optional<int32_t> {
        Frmcoul& choix = forms::instance<Frmcoul>();
        choix.aflour.clear();
        choix.aflour1.clear();
        choix.aflou1 = 0;
        choix.colr1 = 1;
        // Colr carries the starting colour in and the chosen one out; the return value is empty
        // when `flour` is 0 after the window closes.
        choix.Colr = depart;
        choix.show(forms::Modal, this);
        if (choix.flour == 0)
            return std::nullopt;
        return choix.Colr;
    };
    // `texte` shows a message by its number in the program's texts, `message` shows the words it
    // is given.
    dialogues.texte = [this](int n) { affichetexte(n, this); };
    dialogues.message = [this](const std::string& m) { affichemessage(m, this); };
}

FrmEpub::~FrmEpub() = default;

// The load, in its order; every step goes on whatever the one before did.
void FrmEpub::concevoir()
{
    // Escape does what the close button does.
    echapferme([this] { xvoc_Click(9); });
    // Ctrl+S stores the page as the store button does.
    enregistrerouvrir([this] { xvoc_Click(6); }, {});
    // Taken for the life of the window; decharger hands it back with rendreoutilactif, as it also
    // undoes the installertransmission below.
    prendreoutilactif(5);
    installertransmission(true);
    placercontroles();
    tabulationsoff(*this);
    // Members outlive an unload, so what an earlier load left (keys, author, password, indexes) is
    // cleared before the library is shown.
    defchemin1.clear();
    dmt1.clear();
    dmt3.clear();
    clepage.clear();
    cletheme.clear();
    cleauteur.clear();
    nomauteur.clear();
    motdepasse_.clear();
    menuprogrammes = livrebiblio = dmta1 = indexpage = indextheme = indexauteur = 0;
    margesimpression = {1, 1, 1, 1};
    Animat3.setFileName(dossierprogramme + "\\data\\gif\\ani1.gif");
    forms::doEvents();
    // The window gets its size first, since disposercontroles computes the layout from it.
    // placercontroles has already run for the same reason: the layout changes only some
    // coordinates and relies on the design values for the rest.
    placerfenetre();
    remplirpolices();
    // The menus must exist before the banks are listed, because the programs of bank B go into
    // entries that preparermenus creates hidden.
    preparermenus();
    disposercontroles();
    // Made before afficherbibliotheque, so that a first run has a library folder to show.
    fichiers::creerDossier(tools::livres::racinebibliotheque());
    fichiers::creerDossier(dossierdonnees + "\\documentation");
    afficherbibliotheque();
    // Bank B is listed only while no script window is loaded; otherwise its entries stay hidden as
    // designed.
    if (!Vexo::fenetrechargee())
        listerbanqueb();
    basculermenu(0);
    habillage_ = habillercombos(*this);
    arrondifenetre(*this, 1, 1, 0xFFFFFF);
    listerbanqueg();
    // The callback reads this window's controls, so dechargement takes the registration away
    // again.
    inscrireblocoutil(*this, [this](QJsonObject& bloc) { ecrireetat(bloc); });
    chargementtermine();
}

// Sets the fixed look and the design places; disposercontroles then adapts them to the real window
// size. Controls that the layout does not touch, such as the formatting bar, keep the places given
// here.
void FrmEpub::placercontroles()
{
    cadrefenetre(*this, "Livres", 0xFFFFFF, 8.25);

    // The design places (twips, in each control's container) and whether
    // the control shows at design.
    const struct {
        forms::Control* c;
        float gauche, haut, largeur, hauteur;
        bool visible;
    } places[] = {
        {&Textdoc, 160, 160, 7095, 3525, false},    {&Picture1, 160, 7800, 14055, 660, false},
        {&Shape4_4, 0, 0, 7060, 660, true},         {&Shape4_5, 7140, 0, 4980, 660, true},
        {&Toolbar11, 100, 160, 2520, 330, true},    {&Combo12, 2580, 180, 3015, 330, true},
        {&Combo13, 5640, 180, 855, 330, true},      {&Picture6, 6540, 180, 330, 330, true},
        {&Text11, 7320, 180, 1215, 330, true},      {&xvoc[4], 10560, 170, 420, 330, true},
        {&xvoc[0], 11040, 160, 420, 330, true},     {&xvoc[1], 11520, 160, 420, 330, true},
        {&Shape4_0, 12840, 165, 4980, 660, true},   {&Shape4_1, 12840, 900, 4980, 660, true},
        {&Shape4_2, 12840, 1630, 4980, 6540, true}, {&Shape4_3, 12840, 8400, 4980, 660, true},
        {&MMenub1, 13680, 330, 2200, 330, true},    {&Animat3, 15360, 380, 1335, 255, false},
        {&xvoc[9], 17040, 330, 330, 330, true},     {&xvoc[6], 13080, 1070, 1455, 330, true},
        {&xvoc[7], 14640, 1070, 1455, 330, true},   {&xvoc[8], 16200, 1070, 1455, 330, true},
        {&Docmenu, 13080, 1860, 4515, 1335, true},  {&xvoc[2], 13080, 8640, 1455, 330, true},
        {&xvoc[3], 14760, 8640, 1455, 330, true},   {&xvoc[5], 16320, 8570, 1455, 330, true},
        {&Picture10, 8960, 900, 4980, 6435, false}, {&Shape4_6, 0, 0, 4980, 4995, true},
        {&Docfav, 240, 225, 4515, 3855, true},      {&Picture4, 6360, 160, 4980, 5520, false},
        {&Shape4_7, 0, 0, 4980, 5100, true},        {&Bbureau3, 240, 240, 4500, 2850, true},
        {&TextBox1, 9000, 9000, 600, 300, false},   {&Textdoc1, 0, 2520, 7095, 3495, false},
    };
    // Visibility comes from the table too, so panels left open by an earlier load start hidden
    // again.
    for (const auto& p : places) {
        p.c->move(p.gauche, p.haut, p.largeur, p.hauteur);
        p.c->setVisible(p.visible);
    }
    // The panels stand over the buttons of the column they cover.
    Picture4.zorder(0);
    Picture10.zorder(0);
    for (forms::PictureBox* p : {&Picture1, &Picture10, &Picture4, &Picture6}) {
        p->setBorderStyle(0);
        p->setBackColor(0xFFFFFF);
    }
    for (forms::Shape* s :
         {&Shape4_0, &Shape4_1, &Shape4_2, &Shape4_3, &Shape4_4, &Shape4_5, &Shape4_6, &Shape4_7}) {
        s->setShape(4);
        s->setBorderColor(0xC0C0C0);
    }
    // Arial 12 is also what remplirpolices shows in the two combos; change them together, or the
    // combos will announce a font the page does not have.
    Textdoc.font().setName("Arial");
    Textdoc.font().setSize(12);
    Textdoc.setScrollBars(2);
    Text11.setText("---");
    // The sizes keep the order of tabpolices; sorted as text, "10" would come before "8".
    Combo13.setSorted(false);
    // The number is the button's index in xvoc, not its rank on screen. concevoir relies on two of
    // them: Escape acts as button 9 and Ctrl+S as button 6.
    const std::pair<int, std::string> legendes[] = {
        {4, "?"},       {0, "P"},       {1, "A4"},       {9, "X"},    {6, texte(40)},
        {7, texte(37)}, {8, texte(25)}, {2, texte(390)}, {3, "EPUB"}, {5, texte(766)}};
    for (const auto& [i, legende] : legendes) {
        boutonplat(xvoc[i]);
        xvoc[i].setCaption(legende);
    }
    MMenub1.setStyle(1);
    Toolbar11.setStyle(1);
    Docfav.setBackColor(0xFFFFFF);
    Docmenu.setBackColor(0xFFFFFF);
}

// Builds both toolbars from data: the window menu with its edition list and bank G, then the seven
// formatting buttons.
void FrmEpub::preparermenus()
{
    ocx::Toolbar::Bouton edition;
    edition.cle = "edition";
    edition.legende = texte(202);
    edition.infobulle = texte(202);
    edition.style = 5;
    for (const EntreeMenu& e : entreesmenu) {
        ocx::Toolbar::Entree entree;
        entree.cle = e.cle;
        // A positive number is looked up, a negative one makes a separator and zero gives an empty
        // text: 472 becomes texte(472), -1 becomes "-".
        entree.texte = e.texte > 0 ? texte(e.texte) : e.texte < 0 ? "-" : "";
        entree.visible = e.visible;
        edition.menu.push_back(entree);
    }
    ocx::Toolbar::Bouton separateur;
    separateur.style = 3;
    const ocx::Toolbar::Bouton banqueG =
        banques::deroulant("banque", "G", "", {.texte = texte(144), .cle = "refaire"}, "ln", 32);
    // The order fixes the button positions that MMenub1_ButtonMenuClick receives; the separators
    // take up a position as well.
    MMenub1.setButtons({edition, separateur, banqueG, separateur});

    // The formatting buttons: bold, italic, underline, bullet, left,
    // centre, right.
    const char* formats[] = {"G", "I", "S", "\xB7", "\xAB", "=", "\xBB"};
    // Runs parallel to `formats`: the same index gives the letter shown and the key, so index 0 is
    // "G" with "gras". The key also serves as the tooltip. A new button needs an entry in both
    // arrays and a higher loop bound.
    const char* cles[] = {"gras", "italique", "souligne", "puce", "gauche", "centre", "droite"};
    std::vector<ocx::Toolbar::Bouton> boutons;
    for (int i = 0; i < 7; ++i) {
        ocx::Toolbar::Bouton b;
        b.cle = cles[i];
        b.legende = formats[i];
        b.infobulle = cles[i];
        boutons.push_back(b);
    }
    Toolbar11.setButtons(boutons);
}

// The installed fonts come from conf\font.dat; when it is missing, from
// the system, and the file is written for the next load.
void FrmEpub::remplirpolices()
{
    // Emptied first, so that loading the window again does not list the fonts and sizes twice.
    Combo12.clear();
    Combo13.clear();
    const std::string fichier = dossierdonnees + "\\conf\\font.dat";
    std::string contenu;
    if (fichiers::lire(fichier, contenu)) {
        std::string item;
        // Adds the item gathered so far, without blanks and surrounding quotes, and starts a new
        // one. Empty items are dropped, which is why the "\r\n" between two names, two separators
        // in a row, adds no blank entry.
        auto ajouter = [&] {
            std::string t = cp1252::trim(item);
            // The length test keeps a lone quote, both first and last character, from passing as a
            // pair.
            if (t.size() >= 2 && t.front() == '"' && t.back() == '"')
                t = cp1252::trim(t.substr(1, t.size() - 2));
            if (!t.empty())
                Combo12.addItem(t);
            item.clear();
        };
        for (char c : contenu) {
            if (c == ',' || c == '\n' || c == '\r')
                ajouter();
            else
                item += c;
        }
        // The last name may end with the file instead of a separator, so it is added here.
        ajouter();
    } else {
        std::string ecrit;
        for (const QString& famille : QFontDatabase::families()) {
            const std::string nom = cp1252::fromUnicode(famille);
            // Names starting with @ are the variants Windows lists for vertical text; they are
            // left out, as are empty names.
            if (nom.empty() || nom.front() == '@')
                continue;
            Combo12.addItem(nom);
            // One name to a line, a form the branch above reads back, since it splits on both \r
            // and \n.
            ecrit += cp1252::trim(nom) + "\r\n";
        }
        fichiers::ecrire(fichier, ecrit);
    }
    Combo12.setText("Arial");
    for (const std::string& taille : tabpolices)
        Combo13.addItem(taille);
    Combo13.setText("12");
}

void FrmEpub::placerfenetre()
{
    placerouverture(osas1);
}

// Applies the places that disposerepub computes from the client size, rounded to whole units.
// Nothing is calculated here, so a change of geometry belongs there, and this method only decides
// which control takes which value. It needs the design places already set, because most controls
// get just one new coordinate or size.
void FrmEpub::disposercontroles()
{
    const tools::livres::DispositionEpub d =
        tools::livres::disposerepub(int32_t(std::lround(scaleWidth())), int32_t(std::lround(scaleHeight())));
    Shape4_0.setLeft(float(d.shape0gauche));
    MMenub1.setLeft(float(d.menugauche));
    Animat3.setLeft(float(d.animgauche));
    xvoc[9].setLeft(float(d.fermergauche));
    for (forms::Shape* s : {&Shape4_1, &Shape4_2, &Shape4_3})
        s->setLeft(float(d.shape0gauche));
    // Three left edges serve two rows: buttons 6, 7 and 8 at the top, then 2, 3 and 5 at the
    // bottom. Docmenu takes the first edge, so the column stays aligned.
    for (int k = 0; k < 3; ++k)
        xvoc[6 + k].setLeft(float(d.boutonshaut[k]));
    Docmenu.setLeft(float(d.boutonshaut[0]));
    xvoc[2].setLeft(float(d.boutonshaut[0]));
    xvoc[3].setLeft(float(d.boutonshaut[1]));
    xvoc[5].setLeft(float(d.boutonshaut[2]));
    Shape4_3.setTop(float(d.shape3haut));
    // One top for the whole bottom row; it replaces the design values, 8640 for buttons 2 and 3
    // and 8570 for 5.
    for (int i : {2, 3, 5})
        xvoc[i].setTop(float(d.boutonsbas));
    Shape4_2.setHeight(float(d.shape2hauteur));
    Docmenu.setHeight(float(d.docmenuhauteur));
    Picture1.setTop(float(d.picture1haut));
    Picture1.setWidth(float(d.picture1largeur));
    Textdoc.setWidth(float(d.textdoclarge));
    Textdoc.setHeight(float(d.textdochaut));
    // The right margin goes with the new width, so that lines wrap to the page as it is now shown.
    Textdoc.setRightMargin(d.margedroite);
    Shape4_5.setWidth(float(d.shape5largeur));
    xvoc[1].setLeft(float(d.bouton1gauche));
    xvoc[0].setLeft(float(d.bouton0gauche));
    xvoc[4].setLeft(float(d.bouton4gauche));
    Text11.setWidth(float(d.text11largeur));
    Picture4.setHeight(float(d.picture4hauteur));
    Picture4.setLeft(float(d.picture4gauche));
    // Shape4_7 frames Picture4 and takes the same height; Shape4_6 does the same for Picture10
    // below.
    Shape4_7.setHeight(float(d.picture4hauteur));
    Bbureau3.move(240, float(d.bbureau3haut), 4500, float(d.bbureau3hauteur));
    Picture10.move(float(d.picture10gauche), float(d.picture10haut), 4980, float(d.picture10hauteur));
    Shape4_6.setHeight(float(d.picture10hauteur));
    Docfav.setHeight(float(d.docfavhauteur));
}

// The launcher's animation stops; the lock goes last.
void FrmEpub::chargementtermine()
{
    // Tested before `srf` is reset below, which would otherwise hide that there is an animation to
    // stop.
    if (srf == 2)
        cacheranimationprincipale("Animat2");
    srf = 0;
    verrououtil = 0;
}

// Returns false, with nothing changed, when confirmerperte refuses; otherwise it stops what the
// window has running, gives back what it took at load and returns true.
bool FrmEpub::decharger()
{
    if (!confirmerperte())
        return false;
    arreteparole();
    installertransmission(false);
    rendreoutilactif();
    // The question of unsaved changes has been settled above, so the mark is cleared before the
    // unload is finished.
    modifie_ = false;
    finirdechargement();
    return true;
}

// At unload: the thumbnail's picture when the main window asks for one.
void FrmEpub::dechargement()
{
    arreteparole();
    // Taken early, while the controls still have their dressing, which is released further down.
    capturerminiature();
    Animat3.stop();
    // Done here as well as in decharger, because this handler answers the unload event itself,
    // however the unload was started.
    installertransmission(false);
    // The registered callback holds `this`, so it must not outlast the loaded window.
    retirerblocoutil(*this);
    habillage_.reset();
    modifie_ = false;
    forms::doEvents();
}

} // namespace Module1
