// The drawing of a page's elements on a surface: an outline view (mode 0),
// backgrounds and frames (1), with pictures (2), with wrapped text (3).
// Elements are drawn group by group in ascending group order, each group in
// layout order.
#include "script/layout/window/dessinpao.h"

#include <QFontMetrics>

#include <cmath>
#include <optional>
#include <unordered_map>

#include "common/nompropre.h"
#include "platform/forms/control.h"
#include "platform/forms/police.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/blits.h"
#include "platform/gdi/objets.h"
#include "platform/gdi/texte.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/ciblesdessin.h"
#include "script/gadgets/lignes.h"
#include "script/instructions/images_fichiers.h"
#include "script/layout/elementpao.h"
#include "script/layout/lignepao.h"

namespace Vexo2
{

namespace
{

using forms::TraitLigne;

// Rounds a value the caller has already halved; nothing is halved here. Ties go to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4, and centred pictures and texts follow that rule.
int32_t moitie(double v)
{
    return static_cast<int32_t>(numtext::roundHalfEven(v));
}

// The four sides of each frame kind: left, right, top, bottom, in the order
// they are drawn.
enum Cote { gauche, droite, haut, bas };
// The index is the element's typebordure, 0 to 15, so the order of the rows must not change. Row 0
// is empty: an element of that kind has no frame.
const std::vector<std::vector<Cote>> cotes = {
    {},
    {gauche, droite, haut, bas},
    {gauche},
    {droite},
    {haut},
    {bas},
    {gauche, droite},
    {haut, bas},
    {haut, bas, gauche},
    {haut, bas, droite},
    {gauche, droite, haut},
    {gauche, droite, bas},
    {gauche, haut},
    {haut, droite},
    {droite, bas},
    {bas, gauche},
};

void dessinercadre(forms::DrawSurface& s, const ElementPao& e)
{
    // A kind beyond the table draws nothing instead of reading past its end.
    if (e.typebordure >= cotes.size())
        return;
    const float l = static_cast<float>(e.gauche), t = static_cast<float>(e.haut);
    const float r = l + static_cast<float>(e.largeur), b = t + static_cast<float>(e.hauteur);
    const gdi::Couleur c = static_cast<gdi::Couleur>(e.couleurbordure);
    // The sides are drawn with the pen width the surface has at this moment, which dessinerun sets
    // just before.
    for (Cote k : cotes[e.typebordure]) {
        switch (k) {
        case gauche:
            s.line(l, t, l, b, c, TraitLigne::BoiteRemplie);
            break;
        case droite:
            s.line(r, t, r, b, c, TraitLigne::BoiteRemplie);
            break;
        case haut:
            s.line(l, t, r, t, c, TraitLigne::BoiteRemplie);
            break;
        case bas:
            s.line(l, b, r, b, c, TraitLigne::BoiteRemplie);
            break;
        }
    }
}

void dessinerimage(const Vexo::dessin::Cible& cible, const ElementPao& e)
{
    if (e.fichierimage.empty() || !fichierpaoexiste(e.fichierimage))
        return;
    const QImage image = Vexo::lireimage(e.fichierimage);
    if (image.isNull())
        return;
    const int32_t pw = image.width(), ph = image.height();
    const int32_t W = e.largeur, H = e.hauteur;
    // Any modeimage other than 0 (the picture's own size), 1 (the element's size) and 2 (fitted)
    // leaves both sizes at 0, and the test before the blit then drops the picture.
    int32_t dw = 0, dh = 0;
    if (e.modeimage == 0) {
        dw = pw, dh = ph;
    } else if (e.modeimage == 1) {
        dw = W, dh = H;
    } else if (e.modeimage == 2) {
        double w = pw, h = ph;
        // Two passes are needed because the first may cut only the height. A 120 x 90 picture in a
        // 60 x 60 element becomes 80 x 60 in the first pass and 60 x 45 in the second. A picture
        // that already fits is left as it is, never enlarged.
        for (int tour = 0; tour < 2; ++tour) {
            if (w > W && h > H) {
                w = w / (h / H), h = H;
            } else if (w > W) {
                h = h / (w / W), w = W;
            } else if (h > H) {
                w = w / (h / H), h = H;
            }
        }
        dw = static_cast<int32_t>(w), dh = static_cast<int32_t>(h);
    }
    int32_t x = e.gauche, y = e.haut;
    if (e.alignimageh == 1)
        x = e.gauche + moitie((W - dw) / 2.0);
    else if (e.alignimageh == 2)
        x = e.gauche + W - dw;
    if (e.alignimagev == 1)
        y = e.haut + moitie((H - dh) / 2.0);
    else if (e.alignimagev == 2)
        y = e.haut + H - dh;
    // A picture larger than the element gets a negative offset when centred or set to the far side
    // (W 60 and dw 100 give -20), so the corner is brought back to the element's own and the size
    // cut to the element's.
    x = std::max(x, e.gauche), y = std::max(y, e.haut);
    dw = std::min(dw, W), dh = std::min(dh, H);
    if (dw <= 0 || dh <= 0)
        return;
    const gdi::Dc source = gdi::Dc::surBitmap(gdi::Bitmap::depuisImage(image));
    // The source is the whole picture whatever dw and dh have become, so a size cut above scales
    // the picture into the element and does not crop it.
    gdi::TransparentBlt(cible.dc(), x, y, dw, dh, source, 0, 0, pw, ph,
                        static_cast<gdi::Couleur>(e.couleurtransparente));
}

// Each change of the font remakes the surface's drawing font: only what
// differs is set.
void choisirpolice(forms::Font& f, const std::string& nom, double taille, bool gras, bool italique,
                   bool souligne)
{
    if (f.name() != nom)
        f.setName(nom);
    if (f.size() != taille)
        f.setSize(taille);
    if (f.bold() != gras)
        f.setBold(gras);
    if (f.italic() != italique)
        f.setItalic(italique);
    if (f.underline() != souligne)
        f.setUnderline(souligne);
}

// The widths of the texts measured while one page is drawn, for the font
// they were measured in: the blocks of a page mostly share their font and
// many of their words and lines, and shaping a text is the dearest step of
// the drawing.
class Largeurs
{
public:
    // The function returned keeps a pointer to this object and measures in the font of the latest
    // call: it must not outlive the object, nor be used after a call for another font. Widths hold
    // for one font only, so a change of font empties the table.
    Mesure pour(const QFont& police)
    {
        if (!metriques || police != courante) {
            courante = police;
            metriques.emplace(police);
            connues.clear();
        }
        return [this](std::string_view t) {
            // A single lookup serves both cases: a new text enters with width 0 and is measured at
            // once, a known one returns its stored width.
            auto [it, nouvelle] = connues.try_emplace(std::string(t), 0);
            if (nouvelle)
                it->second = metriques->horizontalAdvance(cp1252::toUnicode(t));
            return it->second;
        };
    }
    // Needs an earlier call of pour, which creates the metrics.
    int hauteur() const { return metriques->height(); }

private:
    QFont courante;
    std::optional<QFontMetrics> metriques;
    std::unordered_map<std::string, int> connues;
};

void dessinertexte(const Vexo::dessin::Cible& cible, const ElementPao& e, Largeurs& largeurs)
{
    if (e.textebloc.empty())
        return;
    // The font goes in before the surface's context is taken below, since the measures are made
    // with the font read from that context.
    if (forms::Font* f = cible.police())
        choisirpolice(*f, e.police, e.taillepolice, e.gras != 0, e.italique != 0, e.souligne != 0);
    if (cible.encre() != static_cast<gdi::Couleur>(e.couleurtexte))
        cible.fixerencre(static_cast<gdi::Couleur>(e.couleurtexte));
    // The measures of the surface's current font for the whole block.
    const gdi::Dc dc = cible.dc();
    const Mesure mesure = largeurs.pour(dc ? dc.police().qfont : QFont());
    const std::vector<std::string> lignes =
        couperlignes(mesure, e.textebloc, e.largeurcolonne, e.aligntexte == 3);
    const int32_t cy = largeurs.hauteur();
    // Lines are 2 pixels apart with no gap after the last: three lines of height 14 make 46. In an
    // element 80 high, the centred block starts 17 below the top and the bottom one 30 below. A
    // block taller than the element starts at the top margin.
    const int32_t bloc = static_cast<int32_t>(lignes.size()) * (cy + 2) - 2;
    const int32_t T = e.haut, H = e.hauteur, L = e.gauche, W = e.largeur, C = e.largeurcolonne;
    int32_t y = T + 4;
    if (e.positiontextev == 1 && bloc <= H)
        y = T + moitie((H - bloc) / 2.0);
    else if (e.positiontextev == 2 && bloc <= H)
        y = T + H - bloc - 4;
    for (const std::string& ligne : lignes) {
        int32_t x = L + 8;
        // This places the column in the element; aligntexte then places each line in the column.
        // With W 100 and C 84 the column starts at 8, 6 or 8 for left, centre and right.
        if (e.positiontexteh == 1)
            x = L + moitie((W - C) / 2.0 - 2);
        else if (e.positiontexteh == 2)
            x = L + W - C - 8;
        const int32_t cx = mesure(ligne);
        const int32_t hl = cy;
        if (e.aligntexte == 1)
            x += moitie((C - cx) / 2.0);
        else if (e.aligntexte == 2)
            x += C - cx;
        gdi::TextOut(dc, x, y, ligne);
        y += hl + 2;
        if (y + hl > T + H)
            return;
    }
}

// The pen and fill of the surface, each set only when it changes (every
// change remakes the surface's drawing tools).
void outils(const Vexo::dessin::Cible& cible, gdi::Couleur remplissage, int style, int epaisseur,
            gdi::Couleur encre)
{
    forms::DrawSurface& s = *cible.surface();
    if (s.fillColor() != remplissage)
        s.setFillColor(remplissage);
    if (s.drawStyle() != style)
        s.setDrawStyle(style);
    if (s.drawWidth() != epaisseur)
        s.setDrawWidth(epaisseur);
    if (cible.encre() != encre)
        cible.fixerencre(encre);
}

// Draws one element from back to front: background, picture, frame, text. Every call sets its own
// pen, fill and ink first, because the element before may have left a thick pen or its text
// colour.
void dessinerun(const Vexo::dessin::Cible& cible, const ElementPao& e, int32_t mode, gdi::Couleur fond,
                Largeurs& largeurs)
{
    forms::DrawSurface& s = *cible.surface();
    const float l = static_cast<float>(e.gauche), t = static_cast<float>(e.haut);
    const float r = l + static_cast<float>(e.largeur), b = t + static_cast<float>(e.hauteur);
    // The outline view returns before the visibility test, so hidden elements are outlined and
    // named too.
    if (mode == 0) {
        outils(cible, fond, 2, 1, 0);
        s.line(l, t, r, b, gdi::Couleur(0), TraitLigne::Boite);
        s.setDrawStyle(0);
        s.setCurrentX(l + 6);
        s.setCurrentY(t + 2);
        s.print(Module1::nompropre(e.nomelement), false);
        return;
    }
    if (e.visible != 1)
        return;
    outils(cible, static_cast<gdi::Couleur>(e.couleurfond), 0, 1,
           static_cast<gdi::Couleur>(e.couleurbordure));
    s.line(l, t, r, b, static_cast<gdi::Couleur>(e.couleurfond), TraitLigne::Boite);
    // The thicker pen is set only after the background box, which is drawn with width 1. A
    // thickness below 1 keeps that width.
    if (e.epaisseurbordure >= 1 && s.drawWidth() != e.epaisseurbordure)
        s.setDrawWidth(e.epaisseurbordure);
    if (mode >= 2)
        dessinerimage(cible, e);
    dessinercadre(s, e);
    if (mode == 3)
        dessinertexte(cible, e, largeurs);
}

} // namespace

// A result of 0 can also mean a black surface.
int32_t couleurfondsurface(int32_t surface)
{
    const Vexo::dessin::Cible c = Vexo::dessin::cible(surface);
    return c && c.controle() ? static_cast<int32_t>(c.controle()->backColor()) : 0;
}

int32_t dessinerelement(int32_t groupe, int32_t deplacer, int32_t surface, int32_t page, int32_t mode,
                        int32_t x, int32_t y, int32_t l, int32_t h, int32_t fond)
{
    if (surface < 0 || surface >= nbsurfaces)
        return 0;
    const Vexo::dessin::Cible cible = Vexo::dessin::cible(surface);
    // A fond of 1 stands for the surface's present back colour and not for the colour 1.
    if (fond == 1)
        fond = couleurfondsurface(surface);
    // With an empty layout the function leaves before touching the surface, which keeps its last
    // drawing.
    if (nbpao() == 0 || !cible || !cible.controle())
        return 0;
    forms::Control& boite = *cible.controle();
    forms::DrawSurface& s = *cible.surface();
    if (deplacer == 1)
        boite.move(static_cast<float>(x), static_cast<float>(y), static_cast<float>(l),
                   static_cast<float>(h));
    // From here on the old drawing is gone, even when 0 is returned below for a hidden group or an
    // empty page. The picture is dropped first because an earlier drawing was stored as the
    // picture at its end.
    s.setPicture(QImage());
    boite.setBackColor(static_cast<gdi::Couleur>(fond));
    s.cls();
    s.refresh();
    const auto n = static_cast<std::size_t>(surface);
    if (groupe != 0 && masquesgroupes[static_cast<std::size_t>(groupe)][n] == 1)
        return 0;
    // Holds pointers into elementspao, so the layout must not grow or shrink until the drawing is
    // over. Elements of the page after the first 255 are left out.
    std::vector<const ElementPao*> liste;
    for (const ElementPao& e : elementspao)
        if (surpage(e.cle, page) && liste.size() < 255)
            liste.push_back(&e);
    std::array<bool, 256> marques{};
    bool un = false;
    for (const ElementPao* e : liste) {
        // A named group keeps only its own elements; with groupe 0, each group not masked on this
        // surface is kept. The element's own visibility is not looked at, so a page of hidden
        // elements still returns 1.
        const bool garde = groupe != 0 ? e->groupe == groupe : masquesgroupes[e->groupe][n] == 0;
        marques[e->groupe] = marques[e->groupe] || garde;
        un = un || garde;
    }
    if (!un)
        return 0;
    // Only the fill colour and the draw style are put back at the end; the font, ink and pen width
    // stay as the drawing left them.
    const gdi::Couleur remplissage = s.fillColor();
    const int style = s.drawStyle();
    s.setFillColor(static_cast<gdi::Couleur>(fond));
    if (forms::Font* f = cible.police())
        choisirpolice(*f, "Arial", 8, f->bold(), f->italic(), f->underline());
    cible.fixerencre(0);
    Largeurs largeurs;
    // Group order wins over list order: a group 3 element listed before a group 1 element is still
    // drawn after it, and so covers it where they overlap.
    for (std::size_t g = 0; g < marques.size(); ++g)
        if (marques[g])
            for (const ElementPao* e : liste)
                if (e->groupe == g)
                    dessinerun(cible, *e, mode, static_cast<gdi::Couleur>(fond), largeurs);
    s.setFillColor(remplissage);
    s.setDrawStyle(style);
    s.refresh();
    // The finished image becomes the surface's picture, which the next drawing drops before it
    // clears the surface.
    s.setPicture(s.image());
    return 1;
}

} // namespace Vexo2
