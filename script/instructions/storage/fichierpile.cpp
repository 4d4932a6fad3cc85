#include "script/instructions/storage/fichierpile.h"

#include <cmath>

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/interpreter/vexo.h"

namespace Vexo::fichierpile
{

namespace
{

// A number field: the line up to a comma, blanks before it skipped.
double champ(std::string_view ligne)
{
    return numtext::val(ligne.substr(0, ligne.find(',')));
}

// A capacity or count line, rounded to a whole number; false when the
// field does not begin with a number or lies outside 0..haut.
bool lirecompte(stockage::LecteurLignes& l, int64_t haut, int16_t& v)
{
    std::string_view ligne;
    if (!l.ligne(ligne))
        return false;
    std::string_view c = ligne.substr(0, ligne.find(','));
    std::size_t lus = 0;
    double x = numtext::val(c, &lus);
    if (lus == 0)
        return false;
    x = numtext::roundHalfEven(x);
    if (!(x >= 0 && x <= static_cast<double>(haut)))
        return false;
    v = static_cast<int16_t>(x);
    return true;
}

} // namespace

std::string former(const Pile& pile, int16_t capacite)
{
    std::string s = numtext::text(capacite) + "\r\n" + numtext::text(pile.nbnombres) + "\r\n" +
                    numtext::text(pile.nbtextes) + "\r\n";
    for (std::size_t i = 0; i <= static_cast<std::size_t>(capacite); ++i) {
        std::string t = i < pile.textes.size() ? cp1252::trim(pile.textes[i]) : std::string();
        s += t.empty() ? "-" : t;
        s += "\r\n";
        s += numtext::text(i < pile.nombres.size() ? pile.nombres[i] : 0.0);
        s += "\r\n";
    }
    return s;
}

bool lire(std::string_view octets, Pile& pile, int16_t& capacite)
{
    stockage::LecteurLignes l(octets);
    int16_t n, nbn, nbt;
    if (!lirecompte(l, capacitemaxpiles, n) || n < 1)
        return false;
    // Two lines per slot, each of at least one byte.
    if (static_cast<uint64_t>(n + 1) * 2 > l.reste())
        return false;
    if (!lirecompte(l, n, nbn) || !lirecompte(l, n, nbt))
        return false;
    Pile p;
    p.nbnombres = nbn;
    p.nbtextes = nbt;
    p.nombres.resize(static_cast<std::size_t>(n) + 1);
    p.textes.resize(static_cast<std::size_t>(n) + 1);
    for (std::size_t i = 0; i <= static_cast<std::size_t>(n); ++i) {
        std::string_view texte, nombre;
        if (!l.ligne(texte) || !l.ligne(nombre))
            return false;
        std::string t = cp1252::trim(texte);
        p.textes[i] = t == "-" ? std::string() : std::move(t);
        p.nombres[i] = champ(nombre);
    }
    pile = std::move(p);
    capacite = n;
    return true;
}

int16_t sauver(const std::string& chemin, int pile)
{
    if (capacitepiles == 0)
        return 0;
    bool ok = stockage::sauverfichier(chemin, former(piles[static_cast<std::size_t>(pile)], capacitepiles));
    return ok ? capacitepiles : 0;
}

int16_t charger(const std::string& chemin, int pile)
{
    std::string octets;
    Pile lue;
    int16_t n = 0;
    if (!stockage::lireordinaire(chemin, octets) || !lire(octets, lue, n))
        return 0;
    // The other stacks keep their contents in the raised capacity.
    if (n > capacitepiles) {
        capacitepiles = n;
        for (Pile& p : piles) {
            p.nombres.resize(static_cast<std::size_t>(n) + 1);
            p.textes.resize(static_cast<std::size_t>(n) + 1);
        }
    }
    ceder(0);
    const std::size_t taille = static_cast<std::size_t>(capacitepiles) + 1;
    lue.nombres.resize(taille);
    lue.textes.resize(taille);
    piles[static_cast<std::size_t>(pile)] = std::move(lue);
    // The slots past its counts hold what the file gave them.
    restespiles = true;
    return capacitepiles;
}

} // namespace Vexo::fichierpile
