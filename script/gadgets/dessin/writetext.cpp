// WRITETEXT: texts on a drawing target (0..24 surfaces, 25 the sheet, 26
// the window) in the target's own font, fore colour and print position:
// coloured, letter by letter (A), outlined (B), as relief copies in a colour
// ramp (F) or plainly (K); the font (C, D, E); measures of a text, of the
// drawing area and of a pixel area in character cells (G, H, L); the print
// position in pixels or characters (I, J); and a list of wrapped lines kept
// between statements (M, N, O, P) and one line justified (Q). On the sheet
// x counts from the current page.
#include <cmath>
#include <vector>

#include "platform/forms/police.h"
#include "platform/gdi/texte.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/ciblesdessin.h"
#include "script/gadgets/lignes.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"

namespace Vexo
{

namespace
{

using dessin::Cible;
using forms::ScaleMode;

std::vector<std::string> tablignes;
int16_t nblignes = 0;

// The character cell: 120 by 240 twips, 8 by 16 pixels.
constexpr double pixelscolonne = 8, pixelsrangee = 16;

// The page width in characters (set by every page set-up; 0 before).
int32_t largeurpagecar()
{
    return colonnesfeuillet;
}

// Reads n numbers (truncated), the first the target.
bool lire(int n, Cible& c)
{
    if (!gadgets::nombres(n))
        return false;
    c = dessin::cible(dessin::bornercible(tabargs[0]));
    return true;
}

// Reads the target, then a text.
bool liretexte(Cible& c, std::string& texte)
{
    return lire(1, c) && gadgets::texte(texte);
}

// The print position between the target's scale and pixels.
double versechellex(forms::DrawSurface& s, double px)
{
    return s.scaleLeft() + s.scaleX(float(px), ScaleMode::Pixels, s.scaleMode());
}
double versechelley(forms::DrawSurface& s, double py)
{
    return s.scaleTop() + s.scaleY(float(py), ScaleMode::Pixels, s.scaleMode());
}
double enpixelsx(forms::DrawSurface& s, double v)
{
    return s.scaleX(float(v - s.scaleLeft()), s.scaleMode(), ScaleMode::Pixels);
}
double enpixelsy(forms::DrawSurface& s, double v)
{
    return s.scaleY(float(v - s.scaleTop()), s.scaleMode(), ScaleMode::Pixels);
}

// Prints at a place given in pixels.
void imprimer(const Cible& c, double x, double y, std::string_view texte)
{
    forms::DrawSurface& s = *c.surface();
    s.setCurrentX(float(versechellex(s, x)));
    s.setCurrentY(float(versechelley(s, y)));
    s.print(texte);
}

// The fore colour and pen width saved for a letter's prints, put back after.
struct Sauvegarde {
    const Cible& c;
    gdi::Couleur encre;
    int largeur;
    explicit Sauvegarde(const Cible& cible)
        : c(cible), encre(cible.encre()), largeur(cible.surface()->drawWidth())
    {
    }
    ~Sauvegarde()
    {
        c.fixerencre(encre);
        c.surface()->setDrawWidth(largeur);
    }
};

void encre(const Cible& c, double couleur)
{
    gdi::Couleur k = 0;
    if (gadgets::couleur(couleur, k))
        c.fixerencre(k);
    c.surface()->setDrawWidth(1);
}

void colore()
{
    Cible c;
    std::string texte;
    if (!lire(6, c))
        return;
    const std::array<double, 6> a = {tabargs[0], tabargs[1], tabargs[2], tabargs[3], tabargs[4], tabargs[5]};
    if (!gadgets::texte(texte) || !c)
        return;
    Sauvegarde garde(c);
    encre(c, a[3]);
    const double x = a[1] + c.decalage(), y = a[2];
    if (a[5] == 0) {
        imprimer(c, x, y, texte);
        return;
    }
    for (std::size_t i = 0; i <= texte.size(); ++i)
        imprimer(c, x + double(i) * a[4], y + double(i) * a[5], std::string_view(texte).substr(i, 1));
}

void contour()
{
    Cible c;
    std::string texte;
    if (!lire(6, c))
        return;
    const std::array<double, 6> a = {tabargs[0], tabargs[1], tabargs[2], tabargs[3], tabargs[4], tabargs[5]};
    if (!gadgets::texte(texte) || !c)
        return;
    const std::vector<int> decalages = ecriture::decalagescontour(int(borner(a[5], 0, 7)));
    Sauvegarde garde(c);
    const double x = a[1], y = a[2], d = c.decalage();
    for (const int i : decalages)
        for (const int j : decalages) {
            encre(c, a[4]);
            imprimer(c, x + i + d, y + j, texte);
        }
    encre(c, a[3]);
    imprimer(c, x + d, y, texte);
}

void nompolice()
{
    Cible c;
    std::string nom;
    if (!liretexte(c, nom) || !c)
        return;
    c.police()->setName(nom);
}

void taillepolice()
{
    Cible c;
    if (!lire(2, c) || !c || tabargs[1] < 1)
        return;
    c.police()->setSize(tabargs[1]);
}

void stylepolice()
{
    Cible c;
    if (!lire(3, c) || !c)
        return;
    const int style = int(borner(tabargs[1], 0, 4));
    const bool etat = borner(tabargs[2], 0, 1) == 1;
    forms::Font& p = *c.police();
    if (style == 0 || style == 1)
        p.setBold(etat);
    if (style == 0 || style == 2)
        p.setItalic(etat);
    if (style == 0 || style == 3)
        p.setUnderline(etat);
    if (style == 0 || style == 4)
        p.setStrikethrough(etat);
}

void relief()
{
    Cible c;
    std::string texte;
    if (!lire(9, c))
        return;
    std::array<double, 9> a{};
    std::copy_n(tabargs.begin(), 9, a.begin());
    if (!gadgets::texte(texte))
        return;
    const double motif = lirenombre(0, 24, true);
    if (etatexec != 0 || !c)
        return;
    const int texture = int(motif) == c.numero() ? 0 : int(motif);
    const double avant = std::nearbyint(c.police()->size());
    c.police()->setSize(a[6] >= 1 ? a[6] : c.police()->size());
    ecriture::ecritdegrade(c, float(a[5]), dessin::entier32(a[7]), dessin::entier32(a[8]), float(a[3]),
                           float(a[4]), texte, dessin::entier32(a[1] + c.decalage()), dessin::entier32(a[2]),
                           texture != 0, dessin::cible(texture));
    c.police()->setSize(avant);
}

void mesurer()
{
    Cible c;
    std::string texte;
    if (!liretexte(c, texte))
        return;
    const QSize t = texte.empty() || !c ? QSize(0, 0) : gdi::GetTextExtentPoint32(c.dc(), texte);
    gadgets::rendre({double(t.width()), double(t.height())});
}

void zone()
{
    Cible c;
    if (!lire(1, c))
        return;
    double colonnes = 0, rangees = 0;
    if (c) {
        colonnes = std::nearbyint(c.largeurpixels() / pixelscolonne);
        rangees = std::nearbyint(c.hauteurpixels() / pixelsrangee);
        if (c.feuille() && nbpages != 0)
            colonnes = largeurpagecar();
    }
    gadgets::rendre({colonnes, rangees});
}

void placer()
{
    Cible c;
    if (!lire(4, c) || !c)
        return;
    const bool caracteres = borner(tabargs[1], 0, 1) == 1;
    double x = borner(tabargs[2], 0, 65535), y = borner(tabargs[3], 0, 65535);
    if (c.feuille())
        x += caracteres ? (pagecourante > 1 ? (pagecourante - 1) * largeurpagecar() : 0) : decalagepage;
    if (caracteres) {
        x *= pixelscolonne;
        y *= pixelsrangee;
    }
    forms::DrawSurface& s = *c.surface();
    s.setCurrentX(float(versechellex(s, x)));
    s.setCurrentY(float(versechelley(s, y)));
}

void position()
{
    Cible c;
    if (!lire(2, c))
        return;
    const bool caracteres = borner(tabargs[1], 0, 1) == 1;
    double x = 0, y = 0;
    if (c) {
        forms::DrawSurface& s = *c.surface();
        x = enpixelsx(s, s.currentX());
        y = enpixelsy(s, s.currentY());
        if (caracteres) {
            x /= pixelscolonne;
            y /= pixelsrangee;
        }
        x = std::nearbyint(x);
        y = std::nearbyint(y);
        if (c.feuille() && caracteres) {
            const int32_t page = largeurpagecar();
            if (pagecourante > 1)
                x -= (pagecourante - 1) * page;
            // Before any page width is known the position is left as it is.
            if (page > 0)
                x = borner(x, 0, page);
        } else if (c.feuille()) {
            x -= decalagepage;
        }
    }
    gadgets::rendre({x, y});
}

void imprimerici()
{
    Cible c;
    std::string texte;
    if (!liretexte(c, texte) || !c)
        return;
    c.surface()->print(texte);
}

// L: the cell is fixed, whatever the font.
void cellules()
{
    Cible c;
    if (!lire(3, c))
        return;
    const double w = borner(tabargs[1], 0, 65535), h = borner(tabargs[2], 0, 65535);
    gadgets::rendre({std::nearbyint(w / pixelscolonne), std::nearbyint(h / pixelsrangee)});
}

void couper()
{
    Cible c;
    std::string texte;
    if (!liretexte(c, texte))
        return;
    const double largeur = lirenombre(-1e300, 1e300, true);
    if (etatexec != 0)
        return;
    tablignes.clear();
    nblignes = 0;
    if (!texte.empty()) {
        tablignes = Vexo2::couperlignes(c.numero(), texte, dessin::entier32(largeur), false);
        nblignes = static_cast<int16_t>(std::min<std::size_t>(tablignes.size(), 32767));
    }
    rendrenombre(nblignes);
}

// The line an index names, limited to the list; -1 for an empty list.
int indexligne(double v)
{
    if (nblignes == 0)
        return -1;
    return int(borner(dessin::entier16(std::trunc(v)), 0, nblignes - 1));
}

void lireligne()
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    const int i = indexligne(valnum);
    gadgets::rendrechaine(i < 0 ? std::string() : tablignes[std::size_t(i)]);
}

void remplacer()
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    const int i = indexligne(valnum);
    std::string texte;
    if (!gadgets::texte(texte) || i < 0)
        return;
    tablignes[std::size_t(i)] = texte;
}

void justifier()
{
    Cible c;
    std::string texte;
    if (!liretexte(c, texte))
        return;
    const double largeur = lirenombre(10, 65535, true);
    if (etatexec != 0)
        return;
    gadgets::rendrechaine(Vexo2::justifierligne(c.numero(), cp1252::trim(texte), int(largeur)));
}

void viderlignes()
{
    tablignes.clear();
    nblignes = 0;
}

} // namespace

// Reach r = thickness + 1, made even above 1, in steps of r / 2 (1 for 0).
std::vector<int> ecriture::decalagescontour(int epaisseur)
{
    int portee = epaisseur + 1, pas = 1;
    if (portee != 1) {
        portee = 2 * (portee / 2);
        pas = portee / 2;
    }
    std::vector<int> d;
    for (int i = -portee; i <= portee; i += pas)
        d.push_back(i);
    return d;
}

void execwritetext()
{
    switch (lirelettre()) {
    case 'A':
        colore();
        break;
    case 'B':
        contour();
        break;
    case 'C':
        nompolice();
        break;
    case 'D':
        taillepolice();
        break;
    case 'E':
        stylepolice();
        break;
    case 'F':
        relief();
        break;
    case 'G':
        mesurer();
        break;
    case 'H':
        zone();
        break;
    case 'I':
        placer();
        break;
    case 'J':
        position();
        break;
    case 'K':
        imprimerici();
        break;
    case 'L':
        cellules();
        break;
    case 'M':
        couper();
        break;
    case 'N':
        rendrenombre(nblignes);
        break;
    case 'O':
        lireligne();
        break;
    case 'P':
        remplacer();
        break;
    case 'Q':
        justifier();
        break;
    default:
        break;
    }
}

namespace dessin
{
void installerlignes()
{
    ajouterinitmoteur(viderlignes);
}
} // namespace dessin

} // namespace Vexo
