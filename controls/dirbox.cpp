// The folder tree box: roots, lazy reading of folders, the choice, the
// bag, and its drawing as an owner-drawn tree.
#include "controls/dirbox.h"

#include "controls/outils.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/texte.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace controls
{

namespace
{

// Pixels: the height of a row, the shift for each level of depth, and the width of the scroll bar.
constexpr int LIGNE = 18, RETRAIT = 18, LARGEURBARRE = 16;

// One source shared by all the boxes. The static inside the function is built at the first call,
// so it is ready whatever the start-up order of the globals.
std::function<std::string()>& progcourant()
{
    static std::function<std::string()> f;
    return f;
}

// Draws the 16 by 16 picture of a node: 1 is a yellow folder, 2 a white sheet with lines, and
// another number leaves it transparent.
QImage imageNoeud(int image)
{
    QImage i(16, 16, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is filled before drawing.
    i.fill(Qt::transparent);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    if (image == 1) {
        p.setPen(QPen(QColor(170, 130, 40), 1));
        p.setBrush(QColor(250, 210, 100));
        p.drawRoundedRect(QRectF(1.5, 4.5, 13, 9), 1, 1);
        p.setBrush(QColor(240, 190, 70));
        p.drawRoundedRect(QRectF(1.5, 2.5, 6, 3), 1, 1);
    } else if (image == 2) {
        p.setPen(QPen(QColor(120, 130, 150), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 1.5, 9, 13));
        p.setPen(QColor(160, 170, 190));
        for (int y = 5; y <= 11; y += 3)
            p.drawLine(5, y, 11, y);
    }
    return i;
}

} // namespace

Dirbox::Dirbox(forms::Conteneur& conteneur, std::string nom, int index)
    : ControleUtilisateur(conteneur, std::move(nom), index)
{
}

// Replaces the source for all the boxes without redrawing them; a box asks it again the next time
// its tree is built.
void Dirbox::sourceProgcourant(std::function<std::string()> f)
{
    progcourant() = std::move(f);
}

// Sets the defaults, then builds the tree. BuildDriveList reads ListDrive_, Common_ and Vexo_, so
// it has to come last.
void Dirbox::initialiser()
{
    Tag_ = "0:0";
    BackColor_ = 0xFFFFFF;
    ListDrive_ = Common_ = ListFile_ = true;
    Vexo_ = false;
    Extention_ = "*";
    Nomfichier.clear();
    cheminfichier.clear();
    typefichier = 0;
    NNode = -1;
    noeuds_.clear();
    racines_.clear();
    selection_ = -1;
    defilement_ = 0;
    font().setName("Arial");
    font().setSize(8.25);
    setTabStop(true);
    // peindre writes defilement_ into the bar, which may report a change in turn. The comparison
    // ends that circle, since the two values are then equal.
    const auto suivre = [this] {
        if (VScroll1.value() != defilement_)
            defiler(VScroll1.value());
    };
    VScroll1.onChange = suivre;
    VScroll1.onScroll = suivre;
    VScroll1.setVisible(false);
    BuildDriveList();
}

// ------------------------------------------------------------------ nodes

const Dirbox::Noeud* Dirbox::noeud(int n) const
{
    // Gives null for -1, for an index past the end and for a deleted node, so callers can pass a
    // parent or a selection unchecked. The pointer goes stale when ajouter grows the vector.
    if (n < 0 || n >= int(noeuds_.size()) || noeuds_[n].supprime)
        return nullptr;
    return &noeuds_[n];
}

int Dirbox::chercher(std::string_view cle) const
{
    // Files and waiting nodes have an empty key, which is never found; that is how many of them
    // can coexist. Deleted nodes are skipped too, so their keys can be used again.
    if (cle.empty())
        return -1;
    for (int n = 0; n < int(noeuds_.size()); ++n)
        if (!noeuds_[n].supprime && noeuds_[n].cle == cle)
            return n;
    return -1;
}

// Returns the new node's index, or -1 when the key is taken. Indexes stay valid until
// BuildDriveList empties the vector, because deletion only marks nodes. A parent of 0 or more must
// be a real index; it is not checked here.
int Dirbox::ajouter(int parent, std::string cle, std::string texte, int image)
{
    if (!cle.empty() && chercher(cle) >= 0)
        return -1; // keys are unique
    Noeud x;
    x.cle = std::move(cle);
    x.texte = std::move(texte);
    x.image = image;
    x.parent = parent;
    noeuds_.push_back(std::move(x));
    const int n = int(noeuds_.size()) - 1;
    if (parent < 0)
        racines_.push_back(n);
    else
        noeuds_[parent].enfants.push_back(n);
    return n;
}

// A child with neither key nor text marks a folder whose content has not been read. It gives the
// folder its expand box, while lignesVisibles leaves it out of the rows.
void Dirbox::ajouterAttente(int parent, int image)
{
    ajouter(parent, "", "", image);
}

bool Dirbox::enAttente(int n) const
{
    const Noeud* x = noeud(n);
    if (!x || x->enfants.empty())
        return false;
    // The first child is enough to tell: the mark is added before anything else, and deplier
    // removes it before adding the real children.
    const Noeud* premier = noeud(x->enfants.front());
    return premier && premier->texte.empty();
}

// Marks the branch as deleted without erasing it, so the other indexes keep their meaning. It does
// not take n out of its parent's list or the roots; the caller does that.
void Dirbox::supprimer(int n)
{
    Noeud& x = noeuds_[n];
    for (int e : x.enfants)
        supprimer(e);
    x.enfants.clear();
    x.supprime = true;
}

// ------------------------------------------------------------------ roots

void Dirbox::BuildDriveList()
{
    // The nodes, roots and selection are emptied before events are let through, so a paint or a
    // key handled there finds an empty tree and no old index.
    noeuds_.clear();
    racines_.clear();
    selection_ = -1;
    defilement_ = 0;
    forms::doEvents();
    if (ListDrive_)
        for (const chemins::Lecteur& l : chemins::lecteurs()) {
            // For the letter C the key is "C:\" and the text "c:". Keys end with a backslash, so
            // deplier can append a name directly.
            const int n = ajouter(-1, std::string(1, l.lettre) + ":\\",
                                  std::string(1, cp1252::lower(l.lettre)) + ":", 1);
            // The test matters: a refused key gives -1, and a mark added under -1 would become a
            // root.
            if (n >= 0)
                ajouterAttente(n, 0);
        }
    const std::string& racine = Module1::dossierracine;
    for (const char* r : {"a", "b", "c"}) {
        // The label ends with the capital letter: 'a' is 97, and 97 - 32 = 65 is 'A'.
        const int n = ajouter(-1, racine + "\\" + r + "\\", std::string("Tarvo-") + char(r[0] - 32), 1);
        if (n >= 0)
            ajouterAttente(n, 0);
    }
    // Calling an empty std::function would throw, so without a source the name is taken as empty
    // and the two roots below are left out.
    const std::string programme = progcourant() ? progcourant()() : std::string();
    if (!programme.empty() && Vexo_) {
        std::string dossier = cp1252::lower(cp1252::trim(programme));
        // The last four characters give way to the suffix: "c:\p\demo.exe" becomes
        // "c:\p\demo-ddn". The length test keeps the subtraction from wrapping round on a shorter
        // name.
        dossier = dossier.substr(0, dossier.size() >= 4 ? dossier.size() - 4 : 0) + "-ddn";
        // The name is looked up without regard to case, so a folder that
        // differs only in case is taken, never doubled.
        if (!fichiers::existe(dossier))
            fichiers::creerDossier(dossier);
        int n = ajouter(-1, dossier + "\\", "Vexo", 1);
        if (n >= 0)
            ajouterAttente(n, 0);
        n = ajouter(-1, Module1::dossierdonnees + "\\vexo\\" + Module1::projetcourant + "\\common-ddn\\",
                    "Data", 1);
        if (n >= 0)
            ajouterAttente(n, 0);
    }
    if (Common_) {
        const int n = ajouter(-1, racine + "\\common\\", "Common", 1);
        if (n >= 0)
            ajouterAttente(n, 0);
    }
    peindre();
}

// Empties the tree without rebuilding it. The nodes stay in the vector marked as deleted, so an
// index kept elsewhere now gives null from noeud.
void Dirbox::refresh2()
{
    for (int i = int(racines_.size()) - 1; i >= 0; --i)
        supprimer(racines_[i]);
    racines_.clear();
    peindre();
}

// A full rebuild: open branches, the selection and the scroll position are lost.
void Dirbox::Refresh()
{
    if (!exists())
        return;
    BuildDriveList();
    forms::doEvents();
}

// -------------------------------------------------------------- expanding

void Dirbox::deplier(int n)
{
    if (!noeud(n))
        return;
    // The disk is read on the first opening only. Later openings find real children and just show
    // them again.
    if (enAttente(n)) {
        // "txt" becomes ".TXT", and "*" becomes ".*", which lets every file through. Names are put
        // in capitals before the search, so "Notes.txt" matches.
        const std::string filtre = "." + cp1252::upper(Extention_);
        typefichier = 0;
        cheminfichier.clear();
        Nomfichier.clear();
        // The mark is deleted, then taken out of the list, before the real children come; left in
        // front, it would have the folder read again at each opening.
        supprimer(noeuds_[n].enfants.front());
        noeuds_[n].enfants.erase(noeuds_[n].enfants.begin());
        // A copy and not a reference, because ajouter can move the nodes in memory during the
        // loops below.
        const std::string cle = noeuds_[n].cle;
        for (const std::string& nom : fichiers::lister(cle, "*", fichiers::Sorte::Dossiers, false)) {
            // Gives -1 when the folder is already in the tree under the same key, for instance as
            // a root; it is then not listed a second time.
            const int e = ajouter(n, cle + nom + "\\", nom, 1);
            if (e < 0)
                continue;
            // The box's BackColor_ is kept in the node at this moment, and peindre lays it behind
            // the row. Roots and files get none.
            noeuds_[e].fond = BackColor_;
            const std::string sous = cle + nom + "\\";
            // Looks one level ahead, so that an expand box appears only on a folder that holds
            // something. Files count only when they are listed, and whatever their extension.
            const bool contenu =
                !fichiers::lister(sous, "*", fichiers::Sorte::Dossiers, false).empty() ||
                (ListFile_ && !fichiers::lister(sous, "*", fichiers::Sorte::Fichiers, false).empty());
            if (contenu)
                ajouterAttente(e, 1);
        }
        // Files come after the folders. Their key is empty, which is how cliquer tells them from
        // folders.
        if (ListFile_)
            for (const std::string& nom : fichiers::lister(cle, "*", fichiers::Sorte::Fichiers, false))
                if (filtre == ".*" || cp1252::upper(nom).find(filtre) != std::string::npos)
                    ajouter(n, "", nom, 2);
    }
    noeuds_[n].deplie = true;
    peindre();
    // Kept last: a handler that runs here may rebuild the tree, after which n would mean another
    // node or none.
    forms::doEvents();
}

void Dirbox::replier(int n)
{
    if (!noeud(n))
        return;
    // The children and their own open state are kept, so opening the branch again shows it as it
    // was, without reading the disk.
    noeuds_[n].deplie = false;
    peindre();
}

void Dirbox::cliquer(int n)
{
    const Noeud* x = noeud(n);
    if (!x)
        return;
    // The public fields are filled together. A folder "c:\p\" gives typefichier 2 and its own key
    // as path; a file a.txt inside gives typefichier 1, the path "c:\p\" and the name a.txt.
    NNode = n;
    selection_ = n;
    const std::string cle = cp1252::trim(x->cle);
    if (!cle.empty()) {
        typefichier = 2;
        cheminfichier = cle;
    } else {
        typefichier = 1;
        const Noeud* parent = noeud(x->parent);
        cheminfichier = parent ? parent->cle : std::string();
    }
    Nomfichier = x->texte;
    peindre();
    // Raised after the fields are set and the box drawn, so a handler reads the new choice;
    // nothing of the node is used afterwards, so it may also rebuild the tree.
    onchoix.raise();
}

// Takes a folder out of the tree without touching the disk. Nodes with an empty key, such as
// files, are refused.
void Dirbox::suprimerrep(int n)
{
    const Noeud* x = noeud(n);
    if (!x || cp1252::trim(x->cle).empty())
        return;
    const int parent = x->parent;
    supprimer(n);
    // supprimer only marks the node, so its index is also taken out of the list that holds it: the
    // roots or the parent's children.
    auto& liste = parent < 0 ? racines_ : noeuds_[parent].enfants;
    liste.erase(std::remove(liste.begin(), liste.end(), n), liste.end());
    if (selection_ == n)
        selection_ = -1;
    peindre();
}

// Adds a folder's node without creating anything on disk. On an unread folder the mark stays
// first, so opening it still reads the disk, and a folder found under the same key is not added
// twice.
void Dirbox::creerrep(int n, std::string_view nomDossier)
{
    const Noeud* x = noeud(n);
    if (!x)
        return;
    // A copy, since ajouter may move the node that x points to.
    std::string cle = cp1252::trim(x->cle);
    if (cle.empty())
        return;
    if (cle.back() != '\\')
        cle += '\\';
    ajouter(n, cle + std::string(nomDossier) + "\\", std::string(nomDossier), 1);
    NNode = n;
    peindre();
}

// ------------------------------------------------------------- properties

void Dirbox::changement()
{
    // The tree is rebuilt from the new value before the change is reported.
    Refresh();
    proprieteModifiee();
}

// Every setter below passes changement(), so setting a property rebuilds the tree and closes the
// open branches. Text arrives as a view and is copied into a string of its own.
CONTROLE_LECTURE(Dirbox, std::string, Tag, Tag_)
CONTROLE_ECRITURE(Dirbox, std::string_view, setTag, Tag_, std::string(v), changement())
CONTROLE_LECTURE(Dirbox, gdi::Couleur, BackColor, BackColor_)
CONTROLE_ECRITURE(Dirbox, gdi::Couleur, setBackColor, BackColor_, v, changement())
CONTROLE_LECTURE(Dirbox, bool, ListDrive, ListDrive_)
CONTROLE_ECRITURE(Dirbox, bool, setListDrive, ListDrive_, v, changement())
CONTROLE_LECTURE(Dirbox, bool, Vexo, Vexo_)
CONTROLE_ECRITURE(Dirbox, bool, setVexo, Vexo_, v, changement())
CONTROLE_LECTURE(Dirbox, bool, Common, Common_)
CONTROLE_ECRITURE(Dirbox, bool, setCommon, Common_, v, changement())
CONTROLE_LECTURE(Dirbox, bool, ListFile, ListFile_)
CONTROLE_ECRITURE(Dirbox, bool, setListFile, ListFile_, v, changement())
CONTROLE_LECTURE(Dirbox, std::string, Extention, Extention_)
CONTROLE_ECRITURE(Dirbox, std::string_view, setExtention, Extention_, std::string(v), changement())

void Dirbox::ReadProperties(const SacProprietes& sac)
{
    if (!assurer())
        return;
    // The fields are written directly and not through the setters, which would rebuild the tree
    // for each one. The defaults match those in WriteProperties, so a value left out of the bag
    // reads back the same.
    Tag_ = sac.lireTexte("Tag", "0:0");
    BackColor_ = gdi::Couleur(sac.lireEntier("BackColor", 0xEEEEEE));
    ListDrive_ = sac.lireBool("ListDrive", true);
    ListFile_ = sac.lireBool("ListFile", true);
    Extention_ = sac.lireTexte("Extention", "*");
    Vexo_ = sac.lireBool("Vexo", false);
    Common_ = sac.lireBool("Common", true);
    BuildDriveList();
    Refresh();
}

void Dirbox::WriteProperties(SacProprietes& sac)
{
    if (!assurer())
        return;
    using L = long long;
    sac.ecrire("Tag", Tag_, std::string("0:0"));
    sac.ecrire("BackColor", L(BackColor_), L(0xEEEEEE));
    sac.ecrire("ListDrive", ListDrive_, true);
    sac.ecrire("ListFile", ListFile_, true);
    sac.ecrire("Extention", Extention_, std::string("*"));
    sac.ecrire("Vexo", Vexo_, false);
    sac.ecrire("Common", Common_, true);
    // Writing the bag also rebuilds the tree, so saving closes the branches that were open.
    Refresh();
}

// ---------------------------------------------------------------- drawing

void Dirbox::lignesVisibles(int n, int niveau, std::vector<std::pair<int, int>>& lignes) const
{
    // An empty text stops here, which keeps the waiting marks out of the rows. A node comes before
    // its children, and closed branches are not entered.
    const Noeud* x = noeud(n);
    if (!x || x->texte.empty())
        return;
    lignes.emplace_back(n, niveau);
    if (x->deplie)
        for (int e : x->enfants)
            lignesVisibles(e, niveau + 1, lignes);
}

// Every row that the open branches show, top to bottom: node and depth.
std::vector<std::pair<int, int>> Dirbox::lignes() const
{
    std::vector<std::pair<int, int>> l;
    for (int r : racines_)
        lignesVisibles(r, 0, l);
    return l;
}

int Dirbox::lignesParPage() const
{
    // Four pixels go to the edges: a height of 104 gives 100 / 18 = 5 rows. At least 1 is
    // returned, so a very low box still has a page to move by.
    return std::max(1, (hauteurPx() - 4) / LIGNE);
}

// The scroll bar along the right edge while the rows pass the frame.
void Dirbox::placerBarre(int nombre)
{
    // peindre and lignesAffichees subtract the bar's width when this flag is true, so it is false
    // on every path that shows no bar.
    barreMontree_ = false;
    if (!VScroll1.exists())
        return;
    const int page = lignesParPage();
    const bool utile = nombre > page;
    if (utile) {
        VScroll1.setPixels(
            QRect(largeurPx() - 2 - LARGEURBARRE, 2, LARGEURBARRE, std::max(1, hauteurPx() - 4)));
        VScroll1.setMin(0);
        // The highest first row: 12 rows with a page of 5 give 7, which shows rows 7 to 11. The
        // range is set before the value, so the value falls inside it.
        VScroll1.setMax(nombre - page);
        VScroll1.setLargeChange(page);
        VScroll1.setValue(defilement_);
    }
    if (VScroll1.visible() != utile)
        VScroll1.setVisible(utile);
    barreMontree_ = utile;
}

// Takes any number, even a negative one, because peindre brings it back into range.
void Dirbox::defiler(int premiere)
{
    defilement_ = premiere;
    peindre();
}

void Dirbox::peindre()
{
    if (!exists() || !dc().valide())
        return;
    const gdi::Dc d = dc();
    const std::vector<std::pair<int, int>> lignes = this->lignes();
    // The tree may have shrunk since the last drawing. The clamp comes before placerBarre, which
    // hands this value to the bar.
    defilement_ = std::clamp(defilement_, 0, std::max(0, int(lignes.size()) - lignesParPage()));
    placerBarre(int(lignes.size()));
    const int H = hauteurPx();
    // Read after placerBarre, which has just decided whether the bar is shown.
    const int W = largeurPx() - (barreMontree_ ? LARGEURBARRE : 0);
    gdi::FillRect(d, gdi::Rect{0, 0, largeurPx(), H}, gdi::CreateSolidBrush(0xFFFFFF));
    gdi::SetBkMode(d, gdi::TRANSPARENT);
    {
        // The block ends the painter before the text functions draw on the same image.
        QPainter p(&d.bitmap().image());
        p.setClipRect(QRect(0, 0, W, H));
        const QColor trait(160, 160, 160);
        for (int i = defilement_; i < int(lignes.size()); ++i) {
            const int y = 2 + (i - defilement_) * LIGNE;
            if (y > H)
                break;
            const auto [n, niveau] = lignes[i];
            const Noeud& x = noeuds_[n];
            // Each level moves the row 18 pixels to the right: at level 2, xb is 4 + 36 = 40.
            const int xb = 4 + niveau * RETRAIT;
            if (x.fond && n != selection_)
                p.fillRect(QRect(xb + 30, y, W, LIGNE), gdi::versQColor(*x.fond));
            // The expand box of a node with children.
            bool boite = false;
            // The waiting mark counts as a child here, so an unread folder shows its box before
            // its content is known.
            for (int e : x.enfants)
                boite = boite || noeud(e);
            if (boite) {
                p.setPen(trait);
                p.setBrush(Qt::white);
                p.drawRect(xb, y + 4, 8, 8);
                p.setPen(QColor(60, 60, 60));
                p.drawLine(xb + 2, y + 8, xb + 6, y + 8);
                // The upright stroke turns the minus into a plus while the branch is closed.
                if (!x.deplie)
                    p.drawLine(xb + 4, y + 6, xb + 4, y + 10);
            }
            p.drawImage(xb + 12, y + 1, imageNoeud(x.image));
        }
    }
    for (int i = defilement_; i < int(lignes.size()); ++i) {
        const int y = 2 + (i - defilement_) * LIGNE;
        if (y > H)
            break;
        const auto [n, niveau] = lignes[i];
        // Past the expand box and the picture, which takes xb + 12 to xb + 27.
        const int xt = 4 + niveau * RETRAIT + 31;
        const int largeur = gdi::GetTextExtentPoint32(d, noeuds_[n].texte).width();
        if (n == selection_)
            gdi::FillRect(d, gdi::Rect{xt - 2, y, xt + largeur + 2, y + LIGNE},
                          gdi::CreateSolidBrush(gdi::GetSysColor(gdi::COLOR_HIGHLIGHT)));
        gdi::SetTextColor(d, n == selection_ ? 0xFFFFFFu : 0u);
        gdi::TextOut(d, xt, y + 2, noeuds_[n].texte);
    }
    // Drawn after the rows, so that neither their ground nor their text covers the edge.
    gdi::DrawEdge(d, gdi::Rect{0, 0, largeurPx(), H}, gdi::EDGE_SUNKEN, gdi::BF_RECT);
    afficher();
}

// Gives the rows that fit whole, while peindre also draws one cut by the bottom edge. Each
// rectangle starts at the picture: at level 1, x is 4 + 18 + 12 = 34. The width relies on the bar
// flag set by the last drawing.
std::vector<std::pair<int, QRect>> Dirbox::lignesAffichees() const
{
    const std::vector<std::pair<int, int>> lignes = this->lignes();
    std::vector<std::pair<int, QRect>> places;
    const int H = hauteurPx();
    const int W = largeurPx() - (barreMontree_ ? LARGEURBARRE : 0);
    for (int i = std::max(0, defilement_); i < int(lignes.size()); ++i) {
        const int y = 2 + (i - defilement_) * LIGNE;
        if (y + LIGNE > H)
            break;
        const int x = 4 + lignes[i].second * RETRAIT + 12;
        places.emplace_back(lignes[i].first, QRect(x, y, std::max(1, W - 2 - x), LIGNE));
    }
    return places;
}

// ------------------------------------------------------------------ mouse

bool Dirbox::souris(QEvent::Type type, QMouseEvent* me)
{
    if (!me || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick))
        return type != QEvent::Leave;
    const std::vector<std::pair<int, int>> lignes = this->lignes();
    const QPoint p = me->position().toPoint();
    const int i = defilement_ + (p.y() - 2) / LIGNE;
    // The test on y is needed because integer division rounds towards zero: at y 1, (1 - 2) / 18
    // is 0 and would hit the first row.
    if (p.y() < 2 || i < 0 || i >= int(lignes.size()))
        return true;
    const auto [n, niveau] = lignes[i];
    const int xb = 4 + niveau * RETRAIT;
    // The box is 8 pixels wide and accepts 2 more on each side.
    const bool surBoite = p.x() >= xb - 2 && p.x() <= xb + 10;
    if (type == QEvent::MouseButtonDblClick) {
        noeuds_[n].deplie ? replier(n) : deplier(n);
        ondoubleclic.raise();
        return true;
    }
    // A press on the box opens or closes the branch without changing the choice.
    if (surBoite) {
        noeuds_[n].deplie ? replier(n) : deplier(n);
        return true;
    }
    cliquer(n);
    return true;
}

// ------------------------------------------------------------------- keys

// The choice moves to row `ligne` (kept in the tree), which scrolls into view.
void Dirbox::choisirLigne(int ligne)
{
    const std::vector<std::pair<int, int>> lignes = this->lignes();
    if (lignes.empty())
        return;
    // Lets the keys pass a row before the first or after the last, such as ici - page, and stop at
    // the end of the list.
    ligne = std::clamp(ligne, 0, int(lignes.size()) - 1);
    const int page = lignesParPage();
    // Scrolls no further than needed: with a page of 5 and the top at 0, row 7 gives a top of 3.
    // cliquer then draws with it.
    if (ligne < defilement_)
        defilement_ = ligne;
    else if (ligne >= defilement_ + page)
        defilement_ = ligne - page + 1;
    cliquer(lignes[ligne].first);
}

bool Dirbox::touche(QKeyEvent* ke)
{
    const std::vector<std::pair<int, int>> lignes = this->lignes();
    // Stays -1 when nothing is chosen or the chosen node lies in a closed branch; Down then goes
    // to row 0.
    int ici = -1;
    for (int i = 0; i < int(lignes.size()); ++i)
        if (lignes[i].first == selection_)
            ici = i;
    const Noeud* x = noeud(selection_);
    switch (ke->key()) {
    case Qt::Key_Down:
        choisirLigne(ici + 1);
        return true;
    case Qt::Key_Up:
        choisirLigne(ici < 0 ? 0 : ici - 1);
        return true;
    case Qt::Key_Home:
        choisirLigne(0);
        return true;
    case Qt::Key_End:
        choisirLigne(int(lignes.size()) - 1);
        return true;
    case Qt::Key_PageDown:
        choisirLigne(ici + lignesParPage());
        return true;
    case Qt::Key_PageUp:
        choisirLigne(ici - lignesParPage());
        return true;
    case Qt::Key_Right:
        // Opens a closed branch, else goes down into it.
        if (x && !x->deplie && !x->enfants.empty())
            deplier(selection_);
        else if (x && x->deplie)
            choisirLigne(ici + 1);
        return true;
    case Qt::Key_Left:
        // Closes an open branch, else goes up to its parent.
        if (x && x->deplie) {
            replier(selection_);
        } else if (x && noeud(x->parent)) {
            // The parent's row is looked up because other open branches may stand between it and
            // the child.
            for (int i = 0; i < int(lignes.size()); ++i)
                if (lignes[i].first == x->parent)
                    choisirLigne(i);
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without a choice, Enter is reported as not handled; otherwise it acts like a double
        // click.
        if (!x)
            return false;
        x->deplie ? replier(selection_) : deplier(selection_);
        ondoubleclic.raise();
        return true;
    default:
        return false;
    }
}

bool Dirbox::evenementWidget(QEvent* e)
{
    if (e->type() == QEvent::Wheel) {
        // Three rows a notch, as desktop trees scroll.
        const int delta = static_cast<QWheelEvent*>(e)->angleDelta().y();
        if (delta != 0)
            defiler(defilement_ - (delta > 0 ? 3 : -3) * std::max(1, std::abs(delta) / 120));
        return true;
    }
    return ControleUtilisateur::evenementWidget(e);
}

} // namespace controls
