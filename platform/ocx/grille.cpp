/*
 * Holds a grid's cells in one row-by-row vector and turns the whole grid into text or file bytes
 * and back. Both writers go through celluleEcrite, which puts "_" for a blank cell; both readers
 * set the counts through dimensionner, then fill the cells through setCellule and move the current
 * cell along with them. The filling loops stop at the grid's edge or at the end of the input, so
 * refused counts or short input leave a partly filled grid.
 */
#include "platform/ocx/grille.h"

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

#include <algorithm>
#include <cmath>

namespace ocx
{

namespace
{
// Returned by reference from cellule for a place outside the grid, so it has to outlive the call.
const std::string vide;

bool tailleValide(std::int64_t lignes, std::int64_t colonnes)
{
    // The 64-bit product cannot overflow, as both counts come from int values.
    return lignes >= 1 && colonnes >= 1 && lignes * colonnes <= Grille::MAXCELLULES;
}

// A cell as the grid's text and file write it: "_" for a blank one.
std::string celluleEcrite(const std::string& t, bool rogner)
{
    const std::string r = cp1252::trim(t);
    if (r.empty())
        return "_";
    return rogner ? r : t;
}
} // namespace

bool Grille::setRows(int n)
{
    if (!tailleValide(n, colonnes_))
        return false;
    // Cells lie row by row, so a new row count adds or drops cells at the end and the others keep
    // their index.
    textes_.resize(std::size_t(n) * std::size_t(colonnes_));
    lignes_ = n;
    ligne_ = std::min(ligne_, n - 1);
    return true;
}

bool Grille::setCols(int n)
{
    if (!tailleValide(lignes_, n))
        return false;
    // A new column count shifts the index of cells after the first row: from 2 to 3 columns, cell
    // (1, 0) moves from index 2 to 3. colonnes_ must keep the old width until the copy is done.
    std::vector<std::string> t(std::size_t(lignes_) * std::size_t(n));
    const int garde = std::min(n, colonnes_);
    for (int r = 0; r < lignes_; ++r)
        for (int c = 0; c < garde; ++c)
            t[std::size_t(r) * std::size_t(n) + std::size_t(c)] =
                std::move(textes_[std::size_t(r) * std::size_t(colonnes_) + std::size_t(c)]);
    textes_ = std::move(t);
    colonnes_ = n;
    colonne_ = std::min(colonne_, n - 1);
    return true;
}

bool Grille::setRow(int r)
{
    if (r < 0 || r >= lignes_)
        return false;
    ligne_ = r;
    return true;
}

bool Grille::setCol(int c)
{
    if (c < 0 || c >= colonnes_)
        return false;
    colonne_ = c;
    return true;
}

const std::string& Grille::cellule(int r, int c) const
{
    if (r < 0 || r >= lignes_ || c < 0 || c >= colonnes_)
        return vide;
    return textes_[std::size_t(r) * std::size_t(colonnes_) + std::size_t(c)];
}

void Grille::setCellule(int r, int c, std::string_view t)
{
    if (r < 0 || r >= lignes_ || c < 0 || c >= colonnes_)
        return;
    textes_[std::size_t(r) * std::size_t(colonnes_) + std::size_t(c)] = std::string(t);
}

void Grille::vider()
{
    for (std::string& t : textes_)
        t.clear();
}

// ---- Text form.

std::string textegrille(Grille& g)
{
    std::string t = std::to_string(g.rows()) + "|" + std::to_string(g.cols()) + "|";
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            t += celluleEcrite(g.cellule(r, c), false) + "|";
    g.setRow(g.rows() - 1);
    g.setCol(g.cols() - 1);
    return t;
}

namespace
{
int compte(const std::string& morceau)
{
    // "2.5" gives 2, the even neighbour. A value outside the int range gives 0, a count that
    // setRows and setCols refuse.
    const double v = numtext::roundHalfEven(numtext::val(cp1252::trim(morceau)));
    return v >= -2147483648.0 && v <= 2147483647.0 ? int(v) : 0;
}

// Both counts, each when it differs: the rows first, or the columns first
// when the new rows with the old columns would be too many cells.
void dimensionner(Grille& g, int lignes, int colonnes)
{
    // From 2 x 1,000,000 to 1,000 x 10, rows first would make a billion cells and be refused;
    // columns first gives 2 x 10, and then the rows fit.
    if (lignes != g.rows() && !g.setRows(lignes)) {
        if (colonnes != g.cols())
            g.setCols(colonnes);
        g.setRows(lignes);
        return;
    }
    if (colonnes != g.cols())
        g.setCols(colonnes);
}
} // namespace

bool lireTextegrille(Grille& g, std::string texte)
{
    if (texte.empty())
        return false;
    // So "2|2|a" and "2|2|a|" split into the same four pieces.
    if (texte.back() != '|')
        texte += '|';
    std::vector<std::string> morceaux;
    std::size_t debut = 0;
    for (std::size_t p = texte.find('|'); p != std::string::npos; p = texte.find('|', debut)) {
        morceaux.push_back(texte.substr(debut, p - debut));
        debut = p + 1;
    }
    morceaux.push_back(texte.substr(debut)); // the empty piece after the last "|"
    if (morceaux.size() < 4)
        return false;
    const int lignes = compte(morceaux[0]), colonnes = compte(morceaux[1]);
    dimensionner(g, lignes, colonnes);
    std::size_t k = 2;
    const std::size_t fin = morceaux.size() - 1;
    for (int r = 0; r < lignes && r < g.rows() && k < fin; ++r)
        for (int c = 0; c < colonnes && k < fin; ++c, ++k) {
            // A piece past the grid's last column is still used up, so that the next row starts at
            // its own piece.
            if (c >= g.cols())
                continue;
            const std::string& m = morceaux[k];
            g.setCellule(r, c, cp1252::trim(m) == "_" ? std::string() : m);
            g.setRow(r);
            g.setCol(c);
        }
    return true;
}

// ---- File.

namespace
{
void ecrire32(std::string& o, std::int32_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        o.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}
void ecrire16(std::string& o, std::uint16_t v)
{
    o.push_back(static_cast<char>(v & 0xFF));
    o.push_back(static_cast<char>(v >> 8));
}
std::uint32_t lire(std::string_view o, std::size_t p, int n)
{
    std::uint32_t v = 0;
    // Without the unsigned char step, a byte from 0x80 up could be sign-extended and spoil the
    // higher bytes. The caller checks that p + n lies within o.
    for (int i = 0; i < n; ++i)
        v |= std::uint32_t(static_cast<unsigned char>(o[p + std::size_t(i)])) << (8 * i);
    return v;
}
} // namespace

std::string octetsgrille(Grille& g)
{
    std::string o;
    ecrire32(o, g.rows());
    ecrire32(o, g.cols());
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) {
            std::string t = celluleEcrite(g.cellule(r, c), true);
            if (t.size() > 65535)
                t.resize(65535);
            ecrire16(o, 8);
            ecrire16(o, static_cast<std::uint16_t>(t.size()));
            o += t;
        }
    g.setRow(g.rows() - 1);
    g.setCol(g.cols() - 1);
    return o;
}

bool lireOctetsgrille(Grille& g, std::string_view octets)
{
    if (octets.size() < 8)
        return false;
    g.vider();
    const auto lignes = static_cast<std::int32_t>(lire(octets, 0, 4));
    const auto colonnes = static_cast<std::int32_t>(lire(octets, 4, 4));
    // Every record takes at least 4 bytes: larger counts cannot be the file's.
    const std::int64_t place = std::int64_t(octets.size() - 8) / 4;
    // The signs are tested first, since two negative counts would give a positive product. For 28
    // bytes, place is 5, enough for a 2 x 2 grid.
    if (lignes >= 0 && colonnes >= 0 && std::int64_t(lignes) * colonnes <= place)
        dimensionner(g, lignes, colonnes);
    std::size_t p = 8;
    for (std::int64_t r = 0; r < lignes && r < g.rows(); ++r)
        for (std::int64_t c = 0; c < colonnes; ++c) {
            if (p + 4 > octets.size())
                return true;
            const std::uint32_t etiquette = lire(octets, p, 2), n = lire(octets, p + 2, 2);
            // A record cut short ends the reading; the cells filled before it stay and the result
            // is still true.
            if (p + 4 + n > octets.size())
                return true;
            const std::string_view t = octets.substr(p + 4, n);
            // Moves on before the tag is looked at, so a skipped record still takes up its cell
            // and the next one is read from its start.
            p += 4 + n;
            if (etiquette != 8 || c >= g.cols())
                continue;
            g.setCellule(int(r), int(c), t == "_" ? std::string_view() : t);
            g.setRow(int(r));
            g.setCol(int(c));
        }
    return true;
}

bool enregistrerGrille(Grille& g, std::string_view chemin)
{
    return fichiers::ecrire(chemin, octetsgrille(g));
}

bool chargerGrille(Grille& g, std::string_view chemin)
{
    std::string octets;
    // The bytes are read in full before g is touched, so a failed read leaves the grid as it was.
    if (!fichiers::estFichier(chemin) || !fichiers::lire(chemin, octets))
        return false;
    return lireOctetsgrille(g, octets);
}

} // namespace ocx
