// VIRTUALFORM: a mock window frame painted into a drawing target (0..24
// the surfaces, 25 the sheet, 26 the window itself for C): a title bar, a
// bottom edge and two side columns cut from the skin pictures of one of
// four styles, with a title in the font that A sets; D reads the client
// rectangle of the last frame. Only pixels: nothing redraws a frame.
#include "script/gadgets/images/virtualform.h"

#include <cmath>

#include "platform/gdi/blits.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/outilsmedias.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "skin/images_habillage.h"

namespace Vexo
{

std::string policetitre = "Arial";
std::array<int16_t, 5> attributstitre = {8, 0, 1, 0, 0};
std::array<int32_t, 4> cadreclient = {0, 0, 0, 0};
std::string policesauvee;
std::array<int16_t, 5> attributssauves = {0, 0, 0, 0, 0};

namespace cadrevirtuel
{

// Callers limit the style to 1..4, so the default branch is style 4.
PiecesStyle pieces(int style)
{
    switch (style) {
    case 1:
        return {93, 91, 82, 84};
    case 2:
        return {92, 90, 81, 83};
    case 3:
        return {103, 104, 101, 102};
    default:
        return {112, 113, 110, 111};
    }
}

// The columns, title bar and bottom edge are taken off the frame. In style 4 a 200 by 100 frame at
// (10, 20) has columns 7 wide, a title 23 high and an edge 7 high, which gives (17, 43, 186, 70).
// The one-pixel growth must stay the same as in cadre, or the rectangle no longer matches the
// pixels.
std::array<int32_t, 4> client(int style, bool remplit, int32_t x, int32_t y, int32_t w, int32_t h)
{
    const PiecesStyle p = pieces(style);
    const QSize g = skin::tailleImageHabillage(p.gauche), d = skin::tailleImageHabillage(p.droite),
                t = skin::tailleImageHabillage(p.titre), b = skin::tailleImageHabillage(p.bas);
    const int32_t l = remplit && style == 1 ? w + 1 : w, ht = remplit && style == 1 ? h + 1 : h;
    return {x + g.width(), y + t.height(), l - g.width() - d.width(), ht - t.height() - b.height()};
}

} // namespace cadrevirtuel

namespace
{

// What a frame is drawn on: a surface, the sheet or the window.
struct Cible {
    forms::DrawSurface* surface = nullptr;
    forms::PictureBox* boite = nullptr; // null for the window
    forms::Form* fenetre = nullptr;
    // Valid only once surface is known to be set; without a window both pointers are null.
    forms::Font& police() const { return boite ? boite->font() : fenetre->font(); }
    void encre(gdi::Couleur c) const { boite ? boite->setForeColor(c) : fenetre->setForeColor(c); }
};

// Without a loaded window the result has a null surface, which the callers test before drawing.
// The number must already be limited to 0..26, since everything but 25 and 26 indexes OPicture
// directly.
Cible cible(int n)
{
    Cible c;
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return c;
    if (n == 26) {
        c.fenetre = f;
        c.surface = f;
    } else {
        c.boite = n == 25 ? &f->Feuille : &f->OPicture[n];
        c.surface = c.boite;
    }
    return c;
}

int entre(double v, double bas, double haut)
{
    // The limits are applied to the double, before the cast, so a huge script value cannot
    // overflow the int.
    return static_cast<int>(borner(v, bas, haut));
}

// A: the title font.
void police()
{
    std::string nom;
    if (!gadgets::texte(nom) || !gadgets::nombres(3))
        return;
    // Nothing is stored until all the arguments have been read, so a failed read keeps the
    // previous title font.
    policetitre = cp1252::trim(nom);
    attributstitre[0] = static_cast<int16_t>(entre(tabargs[0], 6, 26));
    const int attribut = entre(tabargs[1], 0, 4);
    const auto valeur = static_cast<int16_t>(entre(tabargs[2], 0, 1));
    // Attribute 0 clears the four flags whatever the value says; 1 to 4 set just their own. With
    // "Courier New, 40, 0, 1" the size is limited to 26 and bold goes off.
    if (attribut == 0)
        attributstitre[1] = attributstitre[2] = attributstitre[3] = attributstitre[4] = 0;
    else
        attributstitre[static_cast<std::size_t>(attribut)] = valeur;
}

// One piece drawn from its picture into the rectangle, its key colour left
// out; a rectangle without room draws nothing.
void piece(const gdi::Dc& dest, const gdi::Dc& source, QRect de, QRect vers, gdi::Couleur cle)
{
    // Small frames do reach this: the stretched parts are computed by subtraction and can come out
    // zero or negative.
    if (vers.width() <= 0 || vers.height() <= 0 || de.width() <= 0 || de.height() <= 0)
        return;
    gdi::TransparentBlt(dest, vers.x(), vers.y(), vers.width(), vers.height(), source, de.x(), de.y(),
                        de.width(), de.height(), cle);
}

struct Image {
    QImage image;
    gdi::Dc dc;
    int w = 0, h = 0;
};

Image charger(int numero)
{
    // A null picture has width and height 0, so piece skips whatever would be cut from it.
    Image i;
    i.image = skin::imageHabillage(numero);
    i.w = i.image.width();
    i.h = i.image.height();
    i.dc = gdi::Dc::surBitmap(gdi::Bitmap::depuisImage(i.image));
    return i;
}

// A side column at x: its top corner, its bottom corner, its side stretched.
void colonne(const gdi::Dc& dest, const Image& c, int x, int y0, int hauteur, int th, int bh,
             gdi::Couleur cle)
{
    // The corners keep their size and only the part between them is scaled. With a height of 300,
    // th 23 and bh 7, the side fills 270 rows from y0 + 23. Both heights come from the title and
    // bottom pictures, so the corners line up with those strips.
    piece(dest, c.dc, {0, 0, c.w, th}, {x, y0, c.w, th}, cle);
    piece(dest, c.dc, {0, c.h - bh, c.w, bh}, {x, y0 + hauteur - bh, c.w, bh}, cle);
    piece(dest, c.dc, {0, th, c.w, c.h - th - bh}, {x, y0 + th, c.w, hauteur - th - bh}, cle);
}

void titre(const Cible& c, const std::string& texte, int x0, int y0, int largeur, int lw, int rw, int th,
           int alignement, int plus, gdi::Couleur couleur)
{
    if (texte.empty())
        return;
    forms::Font& f = c.police();
    // The target's font object is changed in place, so its name, size and flags are kept here and
    // put back after printing. The ink colour and the draw width are not put back.
    policesauvee = f.name();
    attributssauves = {static_cast<int16_t>(numtext::roundHalfEven(f.size())),
                       f.strikethrough() ? int16_t(1) : int16_t(0), f.bold() ? int16_t(1) : int16_t(0),
                       f.italic() ? int16_t(1) : int16_t(0), f.underline() ? int16_t(1) : int16_t(0)};
    f.setName(policetitre);
    f.setSize(attributstitre[0]);
    f.setBold(attributstitre[2] != 0);
    f.setItalic(attributstitre[3] != 0);
    f.setUnderline(attributstitre[4] != 0);
    f.setStrikethrough(attributstitre[1] != 0);
    c.surface->setDrawWidth(1);
    // Measured after the title font is set, because the position depends on the size of the text
    // in that font.
    const int cx = static_cast<int>(std::lround(c.surface->textWidth(texte)));
    const int cy = static_cast<int>(std::lround(c.surface->textHeight(texte)));
    // Left and right alignment keep 12 pixels from the edge of the frame; centring uses the space
    // between the columns. For a width of 400, a text of 100 and columns of 7, the offsets are 12,
    // (400 - 100 - 14) / 2 + 7 = 150 and 288.
    const int a = alignement == 0   ? 12
                  : alignement == 1 ? (largeur - cx - lw - rw) / 2 + lw
                                    : largeur - cx - 12;
    const int b = (th - cy) / 2 + plus;
    c.encre(couleur);
    c.surface->setCurrentX(static_cast<float>(x0 + a));
    c.surface->setCurrentY(static_cast<float>(y0 + b));
    c.surface->print(texte);
    f.setName(policesauvee);
    f.setSize(attributssauves[0]);
    f.setStrikethrough(attributssauves[1] != 0);
    f.setBold(attributssauves[2] != 0);
    f.setItalic(attributssauves[3] != 0);
    f.setUnderline(attributssauves[4] != 0);
}

// B and C: the frame over (x0, y0, w, h) of the target, then its title.
void cadre(const Cible& c, int style, bool remplit, int x0, int y0, int w, int h, int largeurtitre,
           const std::string& texte, gdi::Couleur couleur, int alignement, int32_t xclient, int32_t yclient)
{
    const int W = remplit && style == 1 ? w + 1 : w, H = remplit && style == 1 ? h + 1 : h;
    const cadrevirtuel::PiecesStyle p = cadrevirtuel::pieces(style);
    const Image g = charger(p.gauche), d = charger(p.droite), t = charger(p.titre), b = charger(p.bas);
    // The key colour is the top left pixel of the left column, packed with red in the low byte. It
    // serves for all four pictures, so they have to share it.
    const gdi::Couleur cle =
        g.image.isNull() ? 0
                         : gdi::Couleur(qRed(g.image.pixel(0, 0)) | (qGreen(g.image.pixel(0, 0)) << 8) |
                                        (qBlue(g.image.pixel(0, 0)) << 16));
    const gdi::Dc dest = c.surface->hDC();
    const int milieu = W - g.w - d.w;
    if (style == 1 || style == 3) {
        piece(dest, t.dc, {0, 0, t.w, t.h}, {x0 + g.w, y0, milieu, t.h}, cle);
    } else {
        // Styles 2 and 4 copy the first 180 columns of the title unscaled and stretch a slice of
        // 40 over the rest. In a style 4 frame 400 wide, the middle is 386 and the slice covers
        // 206.
        piece(dest, t.dc, {0, 0, 180, t.h}, {x0 + g.w, y0, 180, t.h}, cle);
        piece(dest, t.dc, {t.w - 50, 0, 40, t.h}, {x0 + g.w + 180, y0, milieu - 180, t.h}, cle);
    }
    piece(dest, b.dc, {0, 0, b.w, b.h}, {x0 + g.w, y0 + H - b.h, milieu, b.h}, cle);
    // The columns come after the strips, so the right one is painted over a fixed title part that
    // reaches past the middle.
    colonne(dest, g, x0, y0, H, t.h, b.h, cle);
    colonne(dest, d, x0 + W - d.w, y0, H, t.h, b.h, cle);
    // Computed from the script's own coordinates rather than x0, so D does not include the sheet's
    // page offset. It is stored even when the title is empty.
    cadreclient = cadrevirtuel::client(style, remplit, xclient, yclient, w, h);
    titre(c, texte, x0, y0, largeurtitre, g.w, d.w, t.h, alignement, remplit && style == 3 ? 1 : 0, couleur);
}

void surcible()
{
    if (!gadgets::nombres(2))
        return;
    // Copied out now because the next call to nombres refills tabargs from index 0.
    const int n = entre(tabargs[0], 0, 25), style = entre(tabargs[1], 1, 4);
    std::string texte;
    if (!gadgets::texte(texte) || !gadgets::nombres(3))
        return;
    const Cible c = cible(n);
    if (!c.surface)
        return;
    int x0 = 0, w = 0, h = 0;
    if (n == 25) {
        // On the sheet the frame covers the current page only, starting at its offset; the sheet's
        // full width serves when no page width is set.
        x0 = decalagepage;
        w = largeurpagefeuille != 0 ? largeurpagefeuille : static_cast<int>(std::lround(c.boite->width()));
        h = static_cast<int>(std::lround(c.boite->height()));
    } else {
        // A back colour of -1 keeps the surface's present one. The colour is applied before the
        // frame is painted, so it shows through the keyed corners.
        if (gdi::Couleur k = 0; tabargs[0] != -1 && medias::couleur32(tabargs[0], k))
            c.boite->setBackColor(k);
        c.boite->setAutoSize(false);
        w = static_cast<int>(std::lround(c.boite->width()));
        h = static_cast<int>(std::lround(c.boite->height()));
    }
    gdi::Couleur couleur = 0;
    medias::couleur32(tabargs[1], couleur);
    cadre(c, style, true, x0, 0, w, h, w, cp1252::trim(texte), couleur, entre(tabargs[2], 0, 2), 0, 0);
}

void ouvert()
{
    if (!gadgets::nombres(6))
        return;
    const int n = entre(tabargs[0], 0, 26), style = entre(tabargs[1], 1, 4);
    const auto x = static_cast<int32_t>(tabargs[2]), y = static_cast<int32_t>(tabargs[3]),
               w = static_cast<int32_t>(tabargs[4]), h = static_cast<int32_t>(tabargs[5]);
    std::string texte;
    if (!gadgets::texte(texte) || !gadgets::nombres(2))
        return;
    const Cible c = cible(n);
    if (!c.surface)
        return;
    if (c.boite && n < 25)
        c.boite->setAutoSize(false);
    // Only the drawing position moves to the current page; x itself still goes to cadre for the
    // client rectangle.
    const int x0 = n == 25 ? x + decalagepage : x;
    gdi::Couleur couleur = 0;
    medias::couleur32(tabargs[0], couleur);
    cadre(c, style, false, x0, y, w, h, w, cp1252::trim(texte), couleur, entre(tabargs[1], 0, 2), x, y);
}

// The last client rectangle is left alone here, so D can still return it after a reset.
void initvirtualform()
{
    policetitre = "Arial";
    attributstitre = {8, 0, 1, 0, 0};
}

} // namespace

void execvirtualform()
{
    switch (lirelettre()) {
    case 'A':
        police();
        break;
    case 'B':
        surcible();
        break;
    case 'C':
        ouvert();
        break;
    case 'D':
        // The width and height are given less one, so before any frame D returns 0, 0, -1, -1.
        gadgets::rendre({static_cast<double>(cadreclient[0]), static_cast<double>(cadreclient[1]),
                         static_cast<double>(cadreclient[2]) - 1, static_cast<double>(cadreclient[3]) - 1});
        break;
    default:
        break;
    }
    // Reached for unknown letters and failed reads too, so the statement is passed whenever
    // etatexec is still 0.
    if (etatexec == 0)
        passerenonce();
}

void installervirtualform()
{
    // The flag keeps the reset from being registered again on later calls.
    static bool installe = false;
    if (!installe) {
        installe = true;
        ajouterinitmoteur(initvirtualform);
    }
}

} // namespace Vexo
