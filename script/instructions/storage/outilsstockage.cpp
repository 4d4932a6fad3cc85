/*
 * Does the groundwork of the storage statements: it picks the routine for a letter, turns operands
 * into integers and paths, sorts lists in place, and reads and writes the text forms of tables and
 * numbers. A path goes through cheminfichier first; the file routines then take an empty one as a
 * refusal. A filled variable table ends with one spare entry, which decouper adds and
 * nbenregistrements leaves out of its count.
 */
#include "script/instructions/storage/outilsstockage.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/outilsfichiers.h"
#include "script/interpreter/vexo.h"

namespace Vexo::stockage
{

void executerlettre(std::span<const Lettre> branches)
{
    const uint8_t l = lirelettre();
    // 'C' gives 2. A code below 'A' wraps to a huge index, and the tests below turn it away before
    // the table is read.
    const std::size_t i = static_cast<std::size_t>(l) - 'A';
    if (l >= 'A' && i < branches.size() && branches[i])
        branches[i]();
    if (etatexec == 0)
        passerenonce();
}

int32_t entier32(double v, int32_t defaut)
{
    double t = std::trunc(v);
    // Written as a negated range test so that a NaN, for which both comparisons are false, also
    // takes the default. 2147483647.9 has been cut first and still fits.
    if (!(t >= -2147483648.0 && t <= 2147483647.0))
        return defaut;
    return static_cast<int32_t>(t);
}

int32_t position(double v)
{
    // With 1 as the default, a number too large goes to the first element, not the last: 3E9 gives
    // 1, as do 0.9 and -4.
    int32_t p = entier32(v, 1);
    return p < 1 ? 1 : p;
}

std::string cheminfichier(const std::string& texte)
{
    std::string chemin = traduirechemin(0, cp1252::trim(texte));
    outils::confiner(chemin);
    return chemin;
}

namespace
{

// No hidden file: the last name does not begin with a dot.
bool nomordinaire(const std::string& chemin)
{
    std::size_t p = chemin.find_last_of("\\/");
    std::string_view nom = std::string_view(chemin).substr(p == std::string::npos ? 0 : p + 1);
    return !nom.empty() && nom.front() != '.';
}

} // namespace

bool fichierordinaire(const std::string& chemin)
{
    return !chemin.empty() && fichiers::estFichier(chemin) && nomordinaire(chemin);
}

bool lireordinaire(const std::string& chemin, std::string& octets)
{
    return !chemin.empty() && nomordinaire(chemin) && fichiers::lireFichier(chemin, octets);
}

bool sauverfichier(const std::string& chemin, std::string_view contenu)
{
    bool ok = !chemin.empty() && fichiers::ecrire(chemin, contenu);
    ceder(0);
    return ok;
}

void cederdetempsentemps()
{
    using horloge = std::chrono::steady_clock;
    // One clock for all callers; its zero value means no call has come yet.
    static horloge::time_point dernier{};
    const horloge::time_point maintenant = horloge::now();
    if (dernier == horloge::time_point{}) {
        dernier = maintenant;
        return;
    }
    if (maintenant - dernier < std::chrono::milliseconds(intervalleceder))
        return;
    ceder(0);
    // Read again, since the time spent in ceder would otherwise count towards the next interval.
    dernier = horloge::now();
}

std::string minuscules(std::string_view s)
{
    return cp1252::lower(s);
}

bool contient(std::string_view texte, std::string_view motif)
{
    return !texte.empty() && texte.find(motif) != std::string_view::npos;
}

namespace
{

// The permutation that sorts slots debut..fin by `avant`, stable.
template <typename Avant> std::vector<uint32_t> ordre(std::size_t debut, std::size_t fin, Avant avant)
{
    // Holds absolute slot numbers. Needs debut <= fin, or the size would wrap; trier checks this
    // beforehand.
    std::vector<uint32_t> idx(fin - debut + 1);
    std::iota(idx.begin(), idx.end(), static_cast<uint32_t>(debut));
    std::stable_sort(idx.begin(), idx.end(), avant);
    return idx;
}

template <typename T> void permuter(std::span<T> v, std::size_t debut, const std::vector<uint32_t>& idx)
{
    // Gathered aside first, because writing in place would overwrite entries still to be moved: b
    // c a with idx 2 0 1 becomes a b c.
    std::vector<T> tries;
    tries.reserve(idx.size());
    for (uint32_t i : idx)
        tries.push_back(std::move(v[i]));
    std::move(tries.begin(), tries.end(), v.begin() + static_cast<std::ptrdiff_t>(debut));
}

// Repeated passes of adjacent exchanges: what the sort does when a value
// that is no number stands in the list (it compares as neither smaller nor
// greater, so no total order exists).
void bulles(std::span<double> v, std::size_t debut, std::size_t fin, bool descendant)
{
    // A NaN never moves and no number crosses it: 2 1 NaN 0 ascending gives 1 2 NaN 0. Each
    // exchange removes one misordered pair, so the passes end.
    bool echange = true;
    while (echange) {
        echange = false;
        for (std::size_t j = debut + 1; j <= fin; ++j) {
            bool desordre = descendant ? v[j - 1] < v[j] : v[j - 1] > v[j];
            if (desordre) {
                std::swap(v[j - 1], v[j]);
                echange = true;
            }
        }
    }
}

} // namespace

void trier(std::span<std::string> v, std::size_t debut, std::size_t fin, bool descendant)
{
    if (fin >= v.size() || fin <= debut)
        return;
    std::vector<std::string> cles(fin - debut + 1);
    for (std::size_t i = debut; i <= fin; ++i)
        cles[i - debut] = minuscules(v[i]);
    auto idx = ordre(debut, fin, [&](uint32_t a, uint32_t b) {
        const std::string& ca = cles[a - debut];
        const std::string& cb = cles[b - debut];
        // Strict in both directions, so equal keys keep their order even when descending;
        // reversing an ascending result would not.
        return descendant ? cb < ca : ca < cb;
    });
    permuter(v, debut, idx);
}

void trier(std::span<double> v, std::size_t debut, std::size_t fin, bool descendant)
{
    if (fin >= v.size() || fin <= debut)
        return;
    // std::stable_sort needs a consistent order, which a NaN breaks, so such a list goes to
    // bulles.
    if (std::any_of(v.begin() + static_cast<std::ptrdiff_t>(debut),
                    v.begin() + static_cast<std::ptrdiff_t>(fin) + 1,
                    [](double x) { return std::isnan(x); })) {
        bulles(v, debut, fin, descendant);
        return;
    }
    auto debutit = v.begin() + static_cast<std::ptrdiff_t>(debut);
    auto finit = v.begin() + static_cast<std::ptrdiff_t>(fin) + 1;
    if (descendant)
        std::stable_sort(debutit, finit, [](double a, double b) { return a > b; });
    else
        std::stable_sort(debutit, finit, [](double a, double b) { return a < b; });
}

std::string joindre(const std::vector<std::string>& entrees, std::size_t nombre)
{
    std::string t;
    for (std::size_t i = 0; i < nombre && i < entrees.size(); ++i) {
        if (i > 0)
            t += '|';
        t += entrees[i];
    }
    return t;
}

std::vector<std::string> decouper(std::string_view texte)
{
    // Both a|b and a|b| give a, b and the spare entry.
    std::vector<std::string> parts;
    std::size_t debut = 0;
    for (;;) {
        std::size_t p = texte.find('|', debut);
        if (p == std::string_view::npos)
            break;
        parts.emplace_back(texte.substr(debut, p - debut));
        debut = p + 1;
    }
    // Without a final "|" the rest is one more record (the empty text gives
    // one empty record); the spare entry follows.
    if (texte.empty() || texte.back() != '|')
        parts.emplace_back(texte.substr(debut));
    parts.emplace_back();
    return parts;
}

int32_t nbenregistrements(int table)
{
    const auto& t = tablesvar[static_cast<std::size_t>(table)];
    // The test comes first because size() - 1 would wrap on an empty table.
    return t.empty() ? 0 : static_cast<int32_t>(t.size() - 1);
}

void effacertablevar(int table)
{
    tablesvar[static_cast<std::size_t>(table)] = {};
    tablesvarpresentes[static_cast<std::size_t>(table)] = false;
}

void fixertablevar(int table, std::vector<std::string> entrees)
{
    // Must be read before the move below takes the contents of entrees.
    tablesvarpresentes[static_cast<std::size_t>(table)] = !entrees.empty();
    tablesvar[static_cast<std::size_t>(table)] = std::move(entrees);
}

std::string ligneentier(int64_t v)
{
    std::string s(v < 0 ? 0 : 1, ' ');
    s += std::to_string(v);
    s += ' ';
    return s;
}

std::string lignenombre(double v)
{
    // Rounded to 15 decimal places; above 1 the 15 significant digits
    // written already cut deeper.
    if (std::fabs(v) < 1) {
        // 2E-16 times 1E15 is 0.2, which rounds to 0, so such traces vanish.
        double r = numtext::roundHalfEven(v * 1e15) / 1e15;
        if (std::isfinite(r))
            v = r;
    }
    return numtext::str(v) + " ";
}

bool lireentier(std::string_view ligne, int64_t& v)
{
    std::size_t i = 0, n = ligne.size();
    while (i < n && (ligne[i] == ' ' || ligne[i] == '\t'))
        ++i;
    bool negatif = false;
    if (i < n && (ligne[i] == '-' || ligne[i] == '+'))
        negatif = ligne[i++] == '-';
    std::size_t chiffres = 0;
    int64_t r = 0;
    while (i < n && ligne[i] >= '0' && ligne[i] <= '9') {
        // Checked before the multiplication: with r at most 1E17 the next value is at most 1E18 +
        // 9, which fits 64 bits.
        if (r > 100000000000000000)
            return false;
        r = r * 10 + (ligne[i++] - '0');
        ++chiffres;
    }
    while (i < n && (ligne[i] == ' ' || ligne[i] == '\t'))
        ++i;
    // Refuses a lone sign, a blank after the sign and anything left over, as in 12a; v is left
    // untouched on failure.
    if (chiffres == 0 || i != n)
        return false;
    v = negatif ? -r : r;
    return true;
}

void LecteurLignes::passerfin()
{
    // The CR is taken before the LF, so CR LF counts as one line end and LF CR as two.
    if (pos_ < octets_.size() && octets_[pos_] == '\r')
        ++pos_;
    if (pos_ < octets_.size() && octets_[pos_] == '\n')
        ++pos_;
}

bool LecteurLignes::ligne(std::string_view& sortie)
{
    if (fini())
        return false;
    std::size_t fin = octets_.find_first_of("\r\n", pos_);
    if (fin == std::string_view::npos)
        fin = octets_.size();
    sortie = octets_.substr(pos_, fin - pos_);
    pos_ = fin;
    passerfin();
    return true;
}

bool LecteurLignes::bloc(std::size_t n, std::string_view& sortie)
{
    // Compared with what remains, as pos_ + n could wrap for a huge n.
    if (n > reste())
        return false;
    sortie = octets_.substr(pos_, n);
    pos_ += n;
    if (fini())
        return true;
    // The position has by now passed the n bytes, so after this false the reader does not stand
    // where it did.
    if (octets_[pos_] != '\r' && octets_[pos_] != '\n')
        return false;
    passerfin();
    return true;
}

} // namespace Vexo::stockage
