// MSFLEXGRID: grids of text cells inside the sheet (`Grid`, kind 61) and on
// the window (`FGrid`, kind 62), with a fixed header row and column; rows
// and columns numbered from 0, the headers included. The texts are read
// and written through the current cell; Y copies the whole grid to and
// from one text, W to and from a grid file. A double click runs the grid's
// tag (the window's element events). A string variable bound to a grid
// (ALIAS) reads and writes its current cell.
#include <cmath>

#include "platform/ocx/flexgrid.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listes.h"
#include "script/gadgets/listes/vues.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/outils.h"
#include "script/interpreter/vexo.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using namespace gadgets;
using ocx::FlexGrid;

constexpr int twipsparpixel = 15;

FlexGrid* grille(const Element& e)
{
    return e.comme<FlexGrid>();
}

// A: x, y, width, height; font; size, look, border, script, block. The
// grid keeps its counts, sizes and colours; its cells are emptied.
bool creer(const Element& e)
{
    const double place[] = {tabargs[2], tabargs[3], tabargs[4], tabargs[5]};
    FlexGrid* g = grille(e);
    std::string nom;
    if (!texte(nom))
        return false;
    if (g)
        g->font().setName(nom);
    if (!nombres(5) || !g)
        return false;
    g->font().setSize(tabargs[0]);
    g->setAppearance(static_cast<int>(borner(tabargs[1], 0, 1)));
    g->setBorderStyle(static_cast<int>(borner(tabargs[2], 0, 1)));
    g->setTag(etiquette(tabargs[3], tabargs[4]));
    if (e.fenetre)
        g->setBackColorBkg(e.fenetre->Feuille.backColor());
    gadgets::placer(e, place);
    g->clear();
    montrerdevant(g);
    return false;
}

// I: name (trimmed), size (rounded), style, flag; redrawn.
bool police(const Element& e)
{
    std::string nom;
    if (!texte(nom) || !nombres(3))
        return false;
    if (FlexGrid* g = grille(e)) {
        gadgets::police(g->font(), cp1252::trim(nom), numtext::roundHalfEven(tabargs[0]), tabargs[1],
                        tabargs[2]);
        g->refresh();
    }
    return false;
}

// J: orientation (1 a row's height, 0 a column's width), index, size in pixels.
bool taille(const Element& e)
{
    FlexGrid* g = grille(e);
    if (!g)
        return false;
    const int twips = static_cast<int>(numtext::roundHalfEven(tabargs[4] * twipsparpixel));
    if (drapeau(tabargs[2]))
        g->setRowHeight(static_cast<int>(borner(tabargs[3], 0, g->rows() - 1)), twips);
    else
        g->setColWidth(static_cast<int>(borner(tabargs[3], 0, g->cols() - 1)), twips);
    return false;
}

// K: mode (0 deletes row i, 1 inserts an empty row at i), row; the texts
// move through the current cell, which ends on the last cell written.
bool lignes(const Element& e)
{
    FlexGrid* g = grille(e);
    if (!g)
        return false;
    ocx::Grille& c = g->grille();
    const int r0 = c.rows(), n = c.cols();
    const int i = static_cast<int>(borner(tabargs[3], 0, 65535));
    auto ecrire = [&c](int r, int k, const std::string& t) {
        c.setRow(r);
        c.setCol(k);
        c.setText(t);
    };
    if (i > r0)
        return false;
    if (!drapeau(tabargs[2])) {
        for (int r = i; r < r0 - 1; ++r)
            for (int k = 0; k < n; ++k)
                ecrire(r, k, c.cellule(r + 1, k));
        c.setRows(r0 - 1);
    } else {
        if (i >= r0 || !c.setRows(r0 + 1))
            return false;
        for (int r = r0; r > i; --r)
            for (int k = 0; k < n; ++k)
                ecrire(r, k, c.cellule(r - 1, k));
        for (int k = 0; k < n; ++k)
            ecrire(i, k, std::string());
    }
    g->montrerTout();
    return false;
}

// L: pair 0 cells, 1 fixed cells, 2 selection (back, fore), 3 lines
// (cells, fixed), 4 (outside the cells, cells' back).
bool couleurs(const Element& e)
{
    FlexGrid* g = grille(e);
    gdi::Couleur a = 0, b = 0;
    if (!g)
        return false;
    const bool pa = couleur(numtext::roundHalfEven(tabargs[3]), a),
               pb = couleur(numtext::roundHalfEven(tabargs[4]), b);
    switch (static_cast<int>(borner(tabargs[2], 0, 4))) {
    case 0:
        fixercouleurs(g, tabargs[3], tabargs[4]);
        break;
    case 1:
        if (pa)
            g->setBackColorFixed(a);
        if (pb)
            g->setForeColorFixed(b);
        break;
    case 2:
        if (pa)
            g->setBackColorSel(a);
        if (pb)
            g->setForeColorSel(b);
        break;
    case 3:
        if (pa)
            g->setGridColor(a);
        if (pb)
            g->setGridColorFixed(b);
        break;
    default:
        if (pa)
            g->setBackColorBkg(a);
        if (pb)
            g->setBackColor(b);
        break;
    }
    return false;
}

// M: 1 empties every cell, 0 redraws.
bool vider(const Element& e)
{
    if (FlexGrid* g = grille(e))
        drapeau(tabargs[2]) ? g->clear() : g->refresh();
    return false;
}

// N: fit flag; a picture file into the current cell (with 1 the cell's
// column and row take its size).
bool image(const Element& e)
{
    std::string chemin;
    if (!texte(chemin))
        return false;
    FlexGrid* g = grille(e);
    QImage i;
    if (!g || !vues::imagefichier(chemin, i))
        return false;
    if (drapeau(tabargs[2]) && !i.isNull()) {
        g->setColWidth(g->col(), i.width() * twipsparpixel);
        g->setRowHeight(g->row(), i.height() * twipsparpixel);
    }
    g->setCellPicture(i);
    return false;
}

// O: which (1 rows, 0 columns), count.
bool dimension(const Element& e)
{
    if (FlexGrid* g = grille(e))
        drapeau(tabargs[2]) ? g->setRows(entier(tabargs[3])) : g->setCols(entier(tabargs[3]));
    return false;
}

bool liredimension(const Element& e)
{
    FlexGrid* g = grille(e);
    rendre(!g ? 0 : drapeau(tabargs[2]) ? g->rows() : g->cols());
    return false;
}

bool lirecourant(const Element& e)
{
    FlexGrid* g = grille(e);
    rendre({g ? double(g->col()) : 0, g ? double(g->row()) : 0});
    return false;
}

// R: column, row (each limited to the grid).
bool courant(const Element& e)
{
    FlexGrid* g = grille(e);
    if (!g)
        return false;
    g->setCol(static_cast<int>(borner(tabargs[2], 0, g->cols() - 1)));
    g->setRow(static_cast<int>(borner(tabargs[3], 0, g->rows() - 1)));
    return false;
}

bool ecrire(const Element& e)
{
    std::string t;
    if (!texte(t))
        return false;
    if (FlexGrid* g = grille(e))
        g->setText(t);
    return false;
}

bool lire(const Element& e)
{
    FlexGrid* g = grille(e);
    rendrechaine(g ? g->text() : std::string());
    return false;
}

// U: a number (with its fractions) as text, with `nbdecimales` places.
bool ecrirenombre(const Element& e)
{
    if (FlexGrid* g = grille(e))
        g->setText(cp1252::trim(gadgets::ecrirenombre(tabargs[2])));
    return false;
}

// V: the current cell trimmed, read by its leading number ("12.5 kg" 12.5).
bool lirenombre(const Element& e)
{
    FlexGrid* g = grille(e);
    rendre(g ? numtext::val(cp1252::trim(g->text())) : 0);
    return false;
}

// W: direction (1 saves, 0 loads); the grid file's path.
bool fichier(const Element& e)
{
    std::string chemin;
    if (!texte(chemin))
        return false;
    FlexGrid* g = grille(e);
    if (!g)
        return false;
    chemin = traduirechemin(0, cp1252::trim(chemin));
    if (drapeau(tabargs[2])) {
        ocx::enregistrerGrille(g->grille(), chemin);
        g->montrerTout();
        return false;
    }
    ocx::Grille essai = g->grille();
    if (!ocx::chargerGrille(essai, chemin))
        return false;
    g->clear();
    g->grille() = essai;
    g->montrerTout();
    g->refresh();
    return false;
}

// X: the current column's placing by code 0..9.
bool alignement(const Element& e)
{
    static constexpr int valeurs[] = {5, 4, 3, 9, 2, 1, 0, 8, 7, 6};
    if (FlexGrid* g = grille(e))
        g->setColAlignment(g->col(), valeurs[static_cast<int>(borner(tabargs[2], 0, 9))]);
    return false;
}

// Y: direction 0 the grid as text into a string variable, then 1;
// direction 1 the grid from a text, then 1, or 0 when the text holds no cell.
bool commetexte(const Element& e)
{
    FlexGrid* g = grille(e);
    if (!drapeau(tabargs[2])) {
        if (!outils::destinationtexte())
            return false;
        rendretexte(g ? ocx::textegrille(g->grille()) : std::string());
        if (g)
            g->montrerTout();
        rendre(1);
        return false;
    }
    std::string t;
    if (!gadgets::texte(t))
        return false;
    const bool lu = g && ocx::lireTextegrille(g->grille(), t);
    if (lu)
        g->montrerTout();
    rendre(oui(lu));
    return false;
}

// Z: row (0 every row): the first cell with text outside the headers: its
// column on the sheet, 1 on the window; 0 when none.
bool chercher(const Element& e)
{
    FlexGrid* g = grille(e);
    if (!g || g->rows() < 2 || g->cols() < 2) {
        rendre(0);
        return false;
    }
    const int r = static_cast<int>(borner(tabargs[2], 0, g->rows() - 1));
    const int debut = r >= 1 ? r : 1, fin = r >= 1 ? r : g->rows() - 1;
    for (int i = debut; i <= fin; ++i) {
        g->setRow(i);
        for (int k = 1; k < g->cols(); ++k) {
            g->setCol(k);
            if (!g->text().empty()) {
                rendre(e.feuille ? k : 1);
                return false;
            }
        }
    }
    rendre(0);
    return false;
}

constexpr auto lettres = standard::avec(
    standard::bloc('B'), {
                             {'A', 6, creer},         {'I', 2, police},
                             {'J', 5, taille},        {'K', 4, lignes},
                             {'L', 5, couleurs},      {'M', 3, vider},
                             {'N', 3, image},         {'O', 4, dimension},
                             {'P', 3, liredimension}, {'Q', 2, lirecourant},
                             {'R', 4, courant},       {'S', 2, ecrire},
                             {'T', 2, lire},          {'U', 3, ecrirenombre, true, Numero::TronqueFeuille},
                             {'V', 2, lirenombre},    {'W', 3, fichier},
                             {'X', 3, alignement},    {'Y', 3, commetexte},
                             {'Z', 3, chercher},
                         });

} // namespace

void execmsflexgrid()
{
    executerlettre(lettres, lirelettre(), [](const Lettre& l) { return elementlettre(l, genres::grid); });
}

} // namespace Vexo
