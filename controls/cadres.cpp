/*
 * Lays out and paints the frame from a fixed list of pieces. Property writes, the property bag and
 * resizing all lead to redessine, which recomputes positions, visibility and stacking from the
 * stored values, calls either cadreFin or ongletTitre and appliquerType as needed, and ends in
 * peindre. The pieces stay in enfants_ while pile_ holds their indexes, so restacking changes
 * pile_ alone. The order within a layout matters: the closed frame is shown and stacked first, and
 * the kind then hides or moves parts of it. Mouse presses are tested against the same piece
 * positions that were painted.
 */
#include "controls/cadres.h"

#include "controls/cadres_pieces.h"
#include "controls/outils.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/texte.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace controls
{

namespace
{

// Layout is kept in twips and turned into pixels for painting and back for the mouse; at 15 twips
// per pixel a 270-twip corner is 18 pixels.
constexpr int TW = forms::TWIPS_PAR_PIXEL;
// Background fill when Transparence_ is not zero. redessine hands the same value to
// setCouleurMasque, so the two uses must stay equal.
constexpr gdi::Couleur MAGENTA = 0xFF00FF;

int px(int twips)
{
    return arrondi(twips / double(TW));
}

// Joints where a line takes the place of a hidden corner.
enum Joint { HGg, HDd, BGg, BDd, HGh, HDh, BGb, BDb, Aucun = -1 };

// One row of the table below, holding piece numbers 1 to 8 of the current colour set. Order
// matters in derriere: each piece goes to the very bottom in turn, so the last one listed ends
// lowest. For kind 16, {8, 6} leaves edge 6 under edge 8.
struct Sorte {
    std::vector<int> coins, derriere, devant;
    int ligne1, ligne2;
};

// Kinds 1 to 28: corners hidden, edges sent to the back (in order), edges
// brought to the front, the joints of Line1 and Line2.
const Sorte sortes[29] = {
    {},
    {{3}, {8, 6}, {}, HDd, Aucun},
    {{1, 3}, {4, 8, 6}, {}, HDd, HGg},
    {{1}, {4, 6}, {}, HGg, Aucun},
    {{7}, {8, 2}, {}, BDd, Aucun},
    {{5, 7}, {2}, {6}, BDd, BGg},
    {{5}, {4, 2}, {}, BGg, Aucun},
    {{7}, {6, 4}, {}, BDb, Aucun},
    {{3, 7}, {4}, {8}, BDb, HDh},
    {{3}, {2, 4, 6}, {}, HDh, Aucun},
    {{5}, {6, 8}, {}, BGb, Aucun},
    {{1, 5}, {8}, {4}, BGb, HGh},
    {{1}, {2, 8}, {}, HGh, Aucun},
    {{1, 7}, {4, 6}, {}, BDb, HGg},
    {{5, 3}, {6, 8}, {}, BGb, HDd},
    {{1, 5}, {4, 6}, {}, BGb, HGg},
    {{3, 7}, {8, 6}, {}, HDd, BDb},
    {{5, 7}, {6, 4}, {}, BGg, BDb},
    {{5, 7}, {6, 8}, {}, BGb, BDd},
    {{1, 3}, {2, 4}, {}, HGg, HDh},
    {{1, 3}, {2, 8}, {}, HGh, HDd},
    {{1, 7}, {2, 6}, {}, HGh, BDb},
    {{5, 3}, {2, 6}, {}, HDh, BGb},
    {{1, 7}, {2, 8}, {}, HGh, BDd},
    {{5, 3}, {2, 4}, {}, BGg, HDh},
    {{5, 3}, {4, 8}, {}, BGg, HDd},
    {{1, 7}, {4, 8}, {}, HGg, BDd},
    {{7, 5}, {6}, {}, BGb, BDb},
    {{1, 3}, {2}, {}, HGh, HDh},
};

struct Couleurs {
    gdi::Couleur controle, bande, titre, texte, lignes;
};
// Indexed by MDCad_, so the rows must stay in the order of its values 0, 1 and 2.
const Couleurs jeux[3] = {
    {0xEEEEEE, 0xEEEEEE, 0xEEEEEE, 0x000000, 0x8E8E8E},
    {0xFFFFFF, 0xEEEEEE, 0xFFFFFF, 0x000000, 0x8E8E8E},
    {0x000000, 0x000000, 0x000000, 0xFFFFFF, 0x707070},
};

} // namespace

Cadres::Cadres(forms::Conteneur& conteneur, std::string nom, int index)
    : ControleUtilisateur(conteneur, std::move(nom), index)
{
}

// Fills enfants_ and starts pile_ in the same order. The list must not grow or shrink afterwards,
// because pile_ stores indexes into it and e() hands out pointers to its elements. Layouts restack
// only images 1 to 8, the labels and the lines, so images 9 to 19 keep among themselves the order
// given here.
void Cadres::creerEnfants()
{
    enfants_.clear();
    pile_.clear();
    auto ajouter = [this](Enfant x) { enfants_.push_back(std::move(x)); };
    auto image = [&](int n, int s, int l, int h, bool etire, const QImage* im) {
        Enfant x;
        x.nom = "Image" + std::to_string(n);
        x.index = s;
        x.largeur = l;
        x.hauteur = h;
        x.etire = etire;
        x.image = im;
        ajouter(x);
    };
    // Width, height and stretch flag by piece number, with row 0 unused. Corners keep their 270 by
    // 270 size; the long side of an edge is only a starting value that the layout replaces.
    const int tailles[9][3] = {{0, 0, 0},     {270, 270, 0},  {1500, 270, 1}, {270, 270, 0}, {270, 975, 1},
                               {270, 270, 0}, {1500, 270, 1}, {270, 270, 0},  {270, 975, 1}};
    for (int s = 0; s < 3; ++s)
        for (int n = 1; n <= 8; ++n)
            image(n, s, tailles[n][0], tailles[n][1], tailles[n][2], &piecescadre::piece(s, n));
    for (int s = 0; s < 3; ++s) {
        image(17, s, 1500, 270, true, &piecescadre::piece(s, 2));
        image(19, s, 270, 500, true, &piecescadre::piece(s, 8));
        // Added after Image19 so that the tab's corner covers the top of its side: ongletTitre
        // puts both at the same point.
        image(18, s, 270, 270, false, &piecescadre::piece(s, 3));
    }
    for (int i = 0; i < 2; ++i) {
        image(10, i, 120, 300, true, &piecescadre::pieceFine(i, 10));
        image(12, i, 2880, 135, true, &piecescadre::pieceFine(i, 12));
        image(14, i, 120, 300, true, &piecescadre::pieceFine(i, 14));
        image(16, i, 2880, 135, true, &piecescadre::pieceFine(i, 16));
        // Four bars were just added, 10, 12, 14 and 16, so size minus 3 is Image12. Adding another
        // bar above would shift this index.
        if (i == 1)
            enfants_[enfants_.size() - 3].gauche = 120;
        // The corners come after the bars and so lie over the bar ends.
        for (int n : {9, 11, 13, 15})
            image(n, i, 120, 225, false, &piecescadre::pieceFine(i, n));
    }
    Enfant bande;
    bande.nom = "Label1";
    bande.genre = Enfant::Etiquette;
    bande.largeur = 2295;
    bande.hauteur = 420;
    ajouter(bande);
    Enfant titre;
    titre.nom = "Label2";
    titre.genre = Enfant::Etiquette;
    titre.largeur = 2295;
    titre.hauteur = 255;
    titre.texte = "TITRE";
    ajouter(titre);
    for (int n = 1; n <= 4; ++n) {
        Enfant l;
        l.nom = "Line" + std::to_string(n);
        l.genre = Enfant::Ligne;
        l.encre = 0x8E8E8E;
        l.pointille = n == 4;
        ajouter(l);
    }
    for (int i = 0; i < int(enfants_.size()); ++i)
        pile_.push_back(i);
}

void Cadres::initialiser()
{
    creerEnfants();
    Titre_ = TypeCadre_ = Transparence_ = MDCad_ = ALCap_ = 0;
    Caption_.clear();
    titreUtilise_ = 0;
    fond_ = 0xEEEEEE;
    lecture_ = false;
    // While this flag is set redessine returns at once, so setting the font cannot start a layout;
    // the single one below does the work.
    lecture_ = true;
    font().setName("Arial");
    font().setSize(9);
    lecture_ = false;
    // What the first resize shows: the closed grey frame.
    redessine();
}

// ----------------------------------------------------------------- pieces

Cadres::Enfant* Cadres::e(std::string_view nom, int index)
{
    // The pointer stays valid until creerEnfants rebuilds the list. Callers test for null because
    // a colour set outside 0 to 2 has no pieces.
    for (Enfant& x : enfants_)
        if (x.nom == nom && x.index == index)
            return &x;
    return nullptr;
}

const Cadres::Enfant* Cadres::enfant(std::string_view nom, int index) const
{
    return const_cast<Cadres*>(this)->e(nom, index);
}

// Gives -1 for an unknown piece, otherwise its position in pile_, where 0 is the lowest.
int Cadres::rangPile(std::string_view nom, int index) const
{
    const Enfant* x = enfant(nom, index);
    if (!x)
        return -1;
    const int i = int(x - enfants_.data());
    return int(std::find(pile_.begin(), pile_.end(), i) - pile_.begin());
}

// Moves a piece to the top of the stack. Null is ignored, so callers may pass a lookup result
// untested; any other pointer must lie inside enfants_, since the index comes from pointer
// subtraction. Erasing before adding keeps each index in pile_ exactly once.
void Cadres::devant(Enfant* x)
{
    if (!x)
        return;
    const int i = int(x - enfants_.data());
    pile_.erase(std::find(pile_.begin(), pile_.end(), i));
    pile_.push_back(i);
}

// Counterpart of devant: the piece ends below all others, including those sent back earlier.
void Cadres::derriere(Enfant* x)
{
    if (!x)
        return;
    const int i = int(x - enfants_.data());
    pile_.erase(std::find(pile_.begin(), pile_.end(), i));
    pile_.insert(pile_.begin(), i);
}

// The size in whole pixels expressed in twips, so the layout works from multiples of TW.
int Cadres::largeurTw() const
{
    return px_.width() * TW;
}

int Cadres::hauteurTw() const
{
    return px_.height() * TW;
}

// ----------------------------------------------------------------- layout

void Cadres::placerJoint(Enfant& l, int joint, int W, int H)
{
    // Rows follow the order of enum Joint, and each is an absolute segment x1, y1, x2, y2. With W
    // = 3000, HDd runs from (2890, 270) to (3000, 270).
    const int points[8][4] = {
        {0, 270, 90, 270},         {W - 110, 270, W, 270},
        {0, H - 270, 90, H - 270}, {W - 110, H - 270, W, H - 270},
        {270, 0, 270, 90},         {W - 270, 0, W - 270, 90},
        {270, H - 110, 270, H},    {W - 270, H - 110, W - 270, H},
    };
    // Aucun leaves the line hidden, as redessine set it before.
    if (joint < 0)
        return;
    l.gauche = points[joint][0];
    l.haut = points[joint][1];
    l.largeur = points[joint][2];
    l.hauteur = points[joint][3];
    l.visible = true;
    devant(&l);
}

// Lays out kind 39. It hides the thick pieces of all colour sets and the lines, then shows the rim
// pieces of one drawing; the labels were already hidden by redessine.
void Cadres::cadreFin()
{
    const int W = largeurTw(), H = hauteurTw();
    for (Enfant& x : enfants_) {
        const int n = x.genre == Enfant::Image ? std::stoi(x.nom.substr(5)) : 0;
        if ((n >= 1 && n <= 8) || n >= 17 || x.genre == Enfant::Ligne)
            x.visible = false;
    }
    // MDCad_ 0 and 1 share the light rim and differ only in the background; 2 takes the dark rim.
    int index = 0;
    if (MDCad_ == 0) {
        fond_ = 0xEEEEEE;
    } else if (MDCad_ == 1) {
        fond_ = 0xFFFFFF;
    } else if (MDCad_ == 2) {
        index = 1;
        fond_ = 0x111111;
    }
    for (int n = 9; n <= 16; ++n) {
        if (Enfant* x = e("Image" + std::to_string(n), index))
            x->visible = true;
        if (Enfant* x = e("Image" + std::to_string(n), 1 - index))
            x->visible = false;
    }
    // An absent argument leaves that coordinate alone, and a negative size is skipped, which keeps
    // the piece's former one.
    auto place = [&](int n, std::optional<int> g, std::optional<int> h, std::optional<int> l,
                     std::optional<int> ht) {
        Enfant* x = e("Image" + std::to_string(n), index);
        if (!x)
            return;
        if (g)
            x->gauche = *g;
        if (h)
            x->haut = *h;
        if (l && *l >= 0)
            x->largeur = *l;
        if (ht && *ht >= 0)
            x->hauteur = *ht;
    };
    place(9, 0, 0, {}, {});
    place(13, W - 120, 0, {}, {});
    place(11, 0, H - 225, {}, {});
    place(15, W - 120, H - 225, {}, {});
    place(12, {}, 0, W, {});
    place(16, {}, H - 135, W, {});
    place(10, {}, 0, {}, H);
    place(14, W - 120, 0, {}, H);
}

// Puts a tab at the top left and lowers the rest of the top by 420 twips; pieces 1 and 4 stay at
// height 0 and form the tab's left side. The caller makes sure that W is at least T + 270. With W
// = 3000 and T = 720 the top edge starts at 990 and is 2010 wide.
void Cadres::ongletTitre(int W, int H)
{
    const int s = MDCad_, T = Titre_;
    auto im = [&](int n) { return e("Image" + std::to_string(n), s); };
    for (int n : {17, 18, 19})
        if (Enfant* x = im(n))
            x->visible = true;
    if (Enfant* x = im(17))
        x->gauche = 0, x->haut = 0;
    if (Enfant* x = im(18))
        x->gauche = T, x->haut = 0;
    if (Enfant* x = im(19))
        x->gauche = T, x->haut = 0;
    const int hauts[][2] = {{1, 0}, {2, 420}, {3, 420}, {4, 0}, {8, 420}};
    for (const auto& h : hauts)
        if (Enfant* x = im(h[0]))
            x->haut = h[1];
    if (Enfant* x = im(2)) {
        x->gauche = T + 270;
        if (W - 270 - T >= 0)
            x->largeur = W - 270 - T;
    }
    if (Enfant* x = im(4); x && H >= 0)
        x->hauteur = H;
    if (Enfant* x = im(8); x && H - 420 >= 0)
        x->hauteur = H - 420;
    if (Enfant* x = im(17); x && T >= 0)
        x->largeur = T;
    // The new value is built in full before the assignment, so the piece's own name and colours
    // can be read from it and survive. The initialisers follow the member order of Enfant, which
    // must not change without this list.
    if (Enfant* l = e("Line3")) {
        *l = Enfant{l->nom, -1,   Enfant::Ligne, T + 160, 490,     T + 280,
                    490,    true, false,         nullptr, l->fond, l->encre};
        devant(l);
    }
    // The label runs from 270 to T, so T = 720 leaves 450 twips for the text. An empty caption
    // leaves it hidden while the tab itself still shows.
    if (Enfant* l = e("Label2"); l && !Caption_.empty()) {
        l->gauche = 270;
        l->haut = 220;
        if (T - 270 >= 0)
            l->largeur = T - 270;
        l->texte = Caption_;
        l->alignement = ALCap_;
        derriere(l);
        l->visible = true;
    }
    if (Enfant* l = e("Label1")) {
        l->gauche = 0;
        l->haut = 0;
        if (W >= 0)
            l->largeur = W;
        // Sent back after Label2, so the band ends under the title label instead of covering it.
        derriere(l);
        l->visible = true;
    }
    if (Enfant* l = e("Line4")) {
        l->gauche = 270;
        l->haut = 490;
        l->largeur = T + 160;
        l->hauteur = 490;
        l->visible = true;
        devant(l);
    }
}

// Expects the closed frame already shown and stacked, and takes away from it or reorders it. Kinds
// 1 to 28 come from the table; 29 to 38 only hide pieces and have no joint line.
void Cadres::appliquerType(int t)
{
    const int s = MDCad_;
    auto im = [&](int n) { return e("Image" + std::to_string(n), s); };
    auto cacher = [&](std::initializer_list<int> ns) {
        for (int n : ns)
            if (Enfant* x = im(n))
                x->visible = false;
    };
    if (t >= 1 && t <= 28) {
        const Sorte& so = sortes[t];
        for (int n : so.coins)
            if (Enfant* x = im(n))
                x->visible = false;
        for (int n : so.derriere)
            derriere(im(n));
        for (int n : so.devant)
            devant(im(n));
        const int W = largeurTw(), H = hauteurTw();
        // The lines are placed once the edges are restacked, because placerJoint brings each to
        // the front and an edge moved later could cover it.
        if (Enfant* l = e("Line1"))
            placerJoint(*l, so.ligne1, W, H);
        if (Enfant* l = e("Line2"))
            placerJoint(*l, so.ligne2, W, H);
        return;
    }
    // Kinds 32, 34, 37 and 38 hide certain top pieces only when no tab is in use.
    const bool sansTitre = titreUtilise_ == 0;
    switch (t) {
    case 29:
        cacher({8, 3, 7});
        break;
    case 30:
        cacher({1, 4, 5});
        break;
    case 31:
        cacher({5, 6, 7});
        break;
    case 32:
        if (sansTitre)
            cacher({1, 2, 3});
        break;
    case 33:
        cacher({1, 4, 5, 3, 8, 7});
        break;
    case 34:
        cacher({5, 6, 7});
        if (sansTitre)
            cacher({1, 2, 3});
        break;
    case 35:
        cacher({5, 6, 7, 8, 3});
        break;
    case 36:
        cacher({1, 4, 5, 6, 7});
        break;
    case 37:
        cacher({3, 8, 7});
        if (sansTitre)
            cacher({1, 2});
        break;
    case 38:
        cacher({5, 4, 1});
        if (sansTitre)
            cacher({2, 3});
        break;
    default:
        break;
    }
}

void Cadres::redessine()
{
    // Nothing can be laid out before creerEnfants has filled the list.
    if (lecture_ || !exists() || enfants_.empty())
        return;
    const int W = largeurTw(), H = hauteurTw();
    // The tab needs its own width plus a 270-twip corner: for Titre_ = 720 a width of 990 shows it
    // and 975 does not. Titre_ itself is kept, so the tab returns when the control is widened.
    titreUtilise_ = W < Titre_ + 270 ? 0 : Titre_;
    setCouleurMasque(Transparence_ != 0 ? std::optional<gdi::Couleur>(MAGENTA) : std::nullopt);
    // Hidden before the branch for kind 39, because cadreFin does not touch the labels and only
    // ongletTitre shows them again.
    if (Enfant* l = e("Label1"))
        l->visible = false;
    if (Enfant* l = e("Label2"))
        l->visible = false;
    if (TypeCadre_ == 39) {
        cadreFin();
        peindre();
        return;
    }
    for (Enfant& x : enfants_) {
        if (x.genre != Enfant::Image)
            continue;
        const int n = std::stoi(x.nom.substr(5));
        if ((n >= 9 && n <= 19))
            x.visible = false;
    }
    if (Enfant* l = e("Line3"))
        l->visible = false;
    if (Enfant* l = e("Line4"))
        l->visible = false;
    const int s = MDCad_;
    auto im = [&](int n) { return e("Image" + std::to_string(n), s); };
    for (int n : {1, 4, 5, 6})
        if (Enfant* x = im(n))
            x->gauche = 0;
    if (Enfant* x = im(6); x && W >= 0)
        x->largeur = W;
    for (int n : {3, 8, 7})
        if (Enfant* x = im(n))
            x->gauche = W - 270;
    if (titreUtilise_ != 0) {
        ongletTitre(W, H);
    } else {
        for (int n : {1, 2, 3, 4, 8})
            if (Enfant* x = im(n))
                x->haut = 0;
        if (Enfant* x = im(2)) {
            x->gauche = 0;
            if (W >= 0)
                x->largeur = W;
        }
        for (int n : {4, 8})
            if (Enfant* x = im(n); x && H >= 0)
                x->hauteur = H;
    }
    // Shared by both branches above: a tab changes the top of the frame, never its bottom.
    for (int n : {5, 6, 7})
        if (Enfant* x = im(n))
            x->haut = H - 270;
    // Each layout starts from all eight pieces, so what a former kind had hidden comes back before
    // the new kind is applied.
    for (int n : {1, 3, 5, 7, 2, 4, 6, 8})
        if (Enfant* x = im(n))
            x->visible = true;
    // ReadProperties stores MDCad_ unchecked, so the value can lie outside the table; the colours
    // then stay as they were.
    if (s >= 0 && s <= 2) {
        const Couleurs& c = jeux[s];
        fond_ = c.controle;
        if (Enfant* l = e("Label1"))
            l->fond = c.bande;
        if (Enfant* l = e("Label2"))
            l->fond = c.titre, l->encre = c.texte;
        for (int n = 1; n <= 4; ++n)
            if (Enfant* l = e("Line" + std::to_string(n)))
                l->encre = c.lignes;
        for (int autre = 0; autre < 3; ++autre)
            if (autre != s)
                for (int n = 1; n <= 8; ++n)
                    if (Enfant* x = e("Image" + std::to_string(n), autre))
                        x->visible = false;
    }
    if (Enfant* l = e("Line1"))
        l->visible = false;
    if (Enfant* l = e("Line2"))
        l->visible = false;
    // Edges first, corners last, so corners lie over edges. Raising all eight also wipes out the
    // order left by a former kind, and appliquerType must therefore come after.
    for (int n : {2, 4, 6, 8, 1, 3, 5, 7})
        devant(im(n));
    if (TypeCadre_ >= 1 && TypeCadre_ <= 38)
        appliquerType(TypeCadre_);
    peindre();
}

// --------------------------------------------------------------- painting

void Cadres::peindre()
{
    const gdi::Dc d = dc();
    if (!d.valide())
        return;
    const int W = largeurPx(), H = hauteurPx();
    {
        // The enclosing block ends the painter before the GDI text calls draw on the same bitmap.
        QPainter p(&d.bitmap().image());
        p.fillRect(0, 0, W, H, gdi::versQColor(Transparence_ != 0 ? MAGENTA : fond_));
        for (int i : pile_) {
            const Enfant& x = enfants_[i];
            if (!x.visible)
                continue;
            const QRect r(px(x.gauche), px(x.haut), px(x.largeur), px(x.hauteur));
            if (x.genre == Enfant::Image && x.image && !x.image->isNull()) {
                // Stretched pieces are scaled to their rectangle; the others keep the picture's
                // own size, and their width and height are ignored.
                if (x.etire)
                    p.drawImage(r, *x.image);
                else
                    p.drawImage(r.topLeft(), *x.image);
            } else if (x.genre == Enfant::Etiquette) {
                p.fillRect(r, gdi::versQColor(x.fond));
            } else if (x.genre == Enfant::Ligne) {
                QPen stylo(gdi::versQColor(x.encre));
                if (x.pointille)
                    stylo.setDashPattern({1, 1});
                p.setPen(stylo);
                p.drawLine(px(x.gauche), px(x.haut), px(x.largeur), px(x.hauteur));
            }
        }
    }
    // The title text, drawn by the label over its own back colour.
    if (const Enfant* l = enfant("Label2"); l && l->visible && !l->texte.empty()) {
        gdi::Rect r{px(l->gauche), px(l->haut), px(l->gauche + l->largeur), px(l->haut + l->hauteur)};
        const gdi::Police ancienne = gdi::SelectObject(d, gdi::policeDepuis("Arial", 9, true));
        gdi::SetBkMode(d, gdi::TRANSPARENT);
        gdi::SetTextColor(d, l->encre);
        // Alignment 0 is left, 1 right and 2 centre. The clamp is needed because the property bag
        // can hold a value that setALCap would have limited.
        const unsigned aligne[] = {gdi::DT_LEFT, gdi::DT_RIGHT, gdi::DT_CENTER};
        gdi::DrawText(d, l->texte, r,
                      gdi::DT_NOCLIP | gdi::DT_WORDBREAK | aligne[std::clamp(l->alignement, 0, 2)]);
        gdi::SelectObject(d, ancienne);
        // The text shows whole over the pictures that overlap the label
        // (their fill is the label's colour).
    }
    afficher();
}

// ------------------------------------------------------------------ mouse

bool Cadres::souris(QEvent::Type type, QMouseEvent* me)
{
    // Other events raise nothing: Leave returns false, the rest true. A double click goes on and
    // raises onMouseDown like a press.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return type != QEvent::Leave;
    const QPoint p = me->position().toPoint();
    const int xt = p.x() * TW, yt = p.y() * TW;
    // The topmost shown piece under the pointer takes the press when it is
    // a picture or the title text; the band and the lines let it through.
    for (auto it = pile_.rbegin(); it != pile_.rend(); ++it) {
        const Enfant& x = enfants_[*it];
        if (!x.visible || x.genre == Enfant::Ligne || x.nom == "Label1")
            continue;
        // Unstretched pictures are measured by their image, matching how peindre draws them; the
        // other pieces use their layout size.
        const int l = x.genre == Enfant::Image && !x.etire && x.image ? x.image->width() * TW : x.largeur;
        const int h = x.genre == Enfant::Image && !x.etire && x.image ? x.image->height() * TW : x.hauteur;
        if (xt >= x.gauche && xt < x.gauche + l && yt >= x.haut && yt < x.haut + h)
            return true;
    }
    const int bouton = boutonSouris(me->button()), maj = etatMaj(me->modifiers());
    if (type == QEvent::MouseButtonRelease)
        onMouseUp.raise(bouton, maj, float(xt), float(yt));
    else
        onMouseDown.raise(bouton, maj, float(xt), float(yt));
    return true;
}

// ------------------------------------------------------------- properties

void Cadres::changement()
{
    // Reached through the property setters only. ReadProperties calls redessine directly, so
    // loading a bag does not go through proprieteModifiee.
    redessine();
    proprieteModifiee();
}

int Cadres::Titre()
{
    assurer();
    return Titre_;
}

void Cadres::setTitre(int v)
{
    if (!assurer())
        return;
    // The width limit comes before the minimum, so the minimum wins in a narrow control: at width
    // 495, 300 passes the limit and becomes 720. The stored value may then exceed the width, and
    // redessine shows no tab.
    if (v > largeurTw())
        v = largeurTw();
    if (v < 0)
        v = 0;
    else if (v >= 1 && v <= 719)
        v = 720;
    Titre_ = v;
    changement();
}

std::string Cadres::Caption()
{
    assurer();
    return Caption_;
}

void Cadres::setCaption(std::string_view v)
{
    ecrirePropriete(Caption_, std::string(v), [this] { changement(); });
}

int Cadres::TypeCadre()
{
    assurer();
    return TypeCadre_;
}

void Cadres::setTypeCadre(int v)
{
    ecrirePropriete(TypeCadre_, std::clamp(v, 0, 39), [this] { changement(); });
}

int Cadres::Transparence()
{
    assurer();
    return Transparence_;
}

void Cadres::setTransparence(int v)
{
    // Limited only from above: negative values are kept, and -1 counts as transparent like 1
    // because the tests compare with zero.
    ecrirePropriete(Transparence_, std::min(v, 1), [this] { changement(); });
}

int Cadres::MDCad()
{
    assurer();
    return MDCad_;
}

void Cadres::setMDCad(int v)
{
    ecrirePropriete(MDCad_, std::clamp(v, 0, 2), [this] { changement(); });
}

int Cadres::ALCap()
{
    assurer();
    return ALCap_;
}

void Cadres::setALCap(int v)
{
    ecrirePropriete(ALCap_, std::clamp(v, 0, 2), [this] { changement(); });
}

void Cadres::ReadProperties(const SacProprietes& sac)
{
    if (!assurer())
        return;
    // Values go in as read, without the limits of the setters, and are drawn once at the end. A
    // TypeCadre of 50 is stored and drawn as the closed frame, since it matches no kind.
    Caption_ = sac.lireTexte("Caption", "");
    ALCap_ = int(sac.lireEntier("ALCap", 0));
    Titre_ = int(sac.lireEntier("Titre", 0));
    TypeCadre_ = int(sac.lireEntier("TypeCadre", 0));
    MDCad_ = int(sac.lireEntier("MDCad", 0));
    Transparence_ = int(sac.lireEntier("Transparence", 0));
    redessine();
}

void Cadres::WriteProperties(SacProprietes& sac)
{
    if (!assurer())
        return;
    using L = long long;
    // The last argument is the default, equal to the one in ReadProperties; a property still at
    // its default is left out of the bag, so the two lists must agree.
    sac.ecrire("Caption", Caption_, std::string());
    sac.ecrire("ALCap", L(ALCap_), L(0));
    sac.ecrire("Titre", L(Titre_), L(0));
    sac.ecrire("TypeCadre", L(TypeCadre_), L(0));
    sac.ecrire("MDCad", L(MDCad_), L(0));
    sac.ecrire("Transparence", L(Transparence_), L(0));
    redessine();
}

} // namespace controls
