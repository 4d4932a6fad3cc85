// GDIDATA: the program's list of integer points: capacity (A, B), clearing
// (C), appending (D), count (E), single points (F, G), and the list file
// (H): one value a line, the count first, then x and y of each point.
#include "script/gadgets/dessin/gdidata.h"

#include <cmath>

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/ciblesdessin.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

// While maxpointsgdi is above 0 the array holds maxpointsgdi + 1 entries, so a point's number is
// its index. Code that changes the capacity must resize the array with it and keep nbpointsgdi no
// higher.
std::vector<QPoint> tabpointsgdi;
int32_t maxpointsgdi = 0;
int32_t nbpointsgdi = 0;

namespace
{

// Bounds the capacity asked for, the appended points and the count read from a file alike.
constexpr int32_t pointsmax = 65535;

using dessin::lireentier;

void capacite()
{
    int32_t n = 0;
    if (!lireentier(2, pointsmax, n))
        return;
    // With no list the array starts afresh; otherwise the points that fit are kept and new entries
    // are (0, 0).
    if (maxpointsgdi == 0)
        tabpointsgdi.assign(std::size_t(n) + 1, QPoint());
    else
        tabpointsgdi.resize(std::size_t(n) + 1);
    maxpointsgdi = n;
    // Shrinking drops the points past the end: 7 points cut to a capacity of 4 leave a count of 4.
    nbpointsgdi = std::clamp(nbpointsgdi, 0, n);
}

void vider()
{
    int32_t mode = 0;
    if (!lireentier(0, 1, mode))
        return;
    // Mode 0 gives up the array and its capacity; mode 1 keeps both and only zeroes the entries.
    // The count returns to 0 either way.
    if (mode == 0) {
        tabpointsgdi = {};
        maxpointsgdi = 0;
    } else {
        std::fill(tabpointsgdi.begin(), tabpointsgdi.end(), QPoint());
    }
    nbpointsgdi = 0;
}

// A coordinate that is no 32-bit integer leaves that coordinate as it was.
void fixer(QPoint& p, double x, double y)
{
    int32_t v = 0;
    if (numtext::toInt32(x, v))
        p.setX(v);
    if (numtext::toInt32(y, v))
        p.setY(v);
}

void ajouter()
{
    if (!gadgets::nombres(2) || nbpointsgdi >= pointsmax)
        return;
    ++nbpointsgdi;
    // A full list grows by one. From no list, the first point makes the capacity 1 and the array 2
    // entries, because entry 0 stays unused.
    if (nbpointsgdi > maxpointsgdi) {
        maxpointsgdi = nbpointsgdi;
        tabpointsgdi.resize(std::size_t(maxpointsgdi) + 1);
    }
    fixer(tabpointsgdi[std::size_t(nbpointsgdi)], tabargs[0], tabargs[1]);
}

void lirepoint()
{
    int32_t i = 0;
    if (!lireentier(0, nbpointsgdi, i))
        return;
    // The capacity test comes first because the array may be empty; number 0 also reads as (0, 0).
    const QPoint p = maxpointsgdi == 0 || i == 0 ? QPoint() : tabpointsgdi[std::size_t(i)];
    gadgets::rendre({double(p.x()), double(p.y())});
}

void ecrirepoint()
{
    if (!gadgets::nombres(3))
        return;
    // Bounded by the count, not the capacity, so this changes existing points and never lengthens
    // the list.
    const auto i = static_cast<int32_t>(borner(tabargs[0], 0, nbpointsgdi));
    if (maxpointsgdi != 0 && i != 0)
        fixer(tabpointsgdi[std::size_t(i)], tabargs[1], tabargs[2]);
}

// The values of a file as sequential input reads them: each line, or each
// part of a line up to a comma, is one value.
std::vector<std::string> valeurs(const std::string& contenu)
{
    // Starting with one empty value guarantees that v[0] exists even for an empty file, which
    // charger relies on.
    std::vector<std::string> v(1);
    for (const char c : contenu) {
        if (c == '\r')
            continue;
        if (c == '\n' || c == ',')
            v.emplace_back();
        else
            v.back() += c;
    }
    return v;
}

// An unreadable first value, or a count outside 0..65535, gives the empty list.
double charger(const std::string& chemin)
{
    // A missing file leaves the current list alone and returns 0; a file that exists replaces the
    // list and returns 1, even when its count is refused.
    if (!fichiers::estFichier(chemin))
        return 0;
    std::string contenu;
    const bool lu = fichiers::lire(chemin, contenu);
    const std::vector<std::string> v = valeurs(contenu);
    std::size_t consomme = 0;
    // The consumed length tells a real 0 from text that holds no number.
    const double compte = lu ? numtext::val(v[0], &consomme) : 0;
    const bool valide = lu && consomme > 0 && compte >= 0 && compte <= pointsmax;
    const auto n = valide ? static_cast<int32_t>(std::trunc(compte)) : 0;
    tabpointsgdi.assign(std::size_t(n) + 1, QPoint());
    maxpointsgdi = nbpointsgdi = n;
    double dernier = compte;
    std::size_t k = 1;
    auto suivante = [&] {
        // Past the end the last value read is repeated, and the empty piece after the final line
        // break does not count as a value. A file holding 2, 5, 6 gives the points (5, 6) and (6,
        // 6).
        if (k < v.size() && !(k + 1 == v.size() && v[k].empty()))
            dernier = numtext::val(v[k]);
        ++k;
        return dernier;
    };
    for (int32_t i = 1; i <= n; ++i) {
        // Separate declarations fix the order, x before y; as two arguments of one call they could
        // be read either way round.
        const double x = suivante(), y = suivante();
        fixer(tabpointsgdi[std::size_t(i)], x, y);
    }
    return 1;
}

double sauver(const std::string& chemin)
{
    // The old file goes before the list is checked, so saving with no list removes it and returns
    // 0.
    if (fichiers::estFichier(chemin))
        fichiers::supprimerFichier(chemin);
    if (maxpointsgdi == 0)
        return 0;
    // The count is written, not the capacity, so a list read back has a capacity equal to its
    // count.
    std::string texte = std::to_string(nbpointsgdi) + "\r\n";
    for (int32_t i = 1; i <= nbpointsgdi; ++i) {
        const QPoint& p = tabpointsgdi[std::size_t(i)];
        texte += std::to_string(p.x()) + "\r\n" + std::to_string(p.y()) + "\r\n";
    }
    fichiers::ecrire(chemin, texte);
    return fichiers::estFichier(chemin) ? 1 : 0;
}

void fichier()
{
    int32_t mode = 0;
    std::string chemin;
    // The mode is read before the path, and if either fails no result is returned.
    if (!lireentier(0, 1, mode) || !gadgets::texte(chemin))
        return;
    chemin = traduirechemin(0, cp1252::trim(chemin));
    if (chemin.empty()) {
        rendrenombre(0);
        return;
    }
    rendrenombre(mode == 0 ? charger(chemin) : sauver(chemin));
}

void viderliste()
{
    tabpointsgdi = {};
    maxpointsgdi = nbpointsgdi = 0;
}

} // namespace

void execgdidata()
{
    switch (lirelettre()) {
    case 'A':
        capacite();
        break;
    case 'B':
        rendrenombre(maxpointsgdi);
        break;
    case 'C':
        vider();
        break;
    case 'D':
        ajouter();
        break;
    case 'E':
        rendrenombre(nbpointsgdi);
        break;
    case 'F':
        lirepoint();
        break;
    case 'G':
        ecrirepoint();
        break;
    case 'H':
        fichier();
        break;
    default:
        break;
    }
}

namespace dessin
{
void installerpoints()
{
    // Registers the reset with the engine's initialisation, so that a list left by an earlier run
    // does not carry over.
    ajouterinitmoteur(viderliste);
}
} // namespace dessin

} // namespace Vexo
