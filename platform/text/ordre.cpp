#include "platform/text/ordre.h"

#include "platform/text/cp1252.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace cp1252
{

static bool chiffre(char c)
{
    return c >= '0' && c <= '9';
}

int compareNatural(std::string_view a, std::string_view b, bool minuscules)
{
    const auto casse = [minuscules](char c) { return minuscules ? lower(c) : upper(c); };
    std::size_t i = 0, j = 0;
    int zeros = 0; // the first difference in leading zeros, kept for a tie
    while (i < a.size() && j < b.size()) {
        if (!chiffre(a[i]) || !chiffre(b[j])) {
            const auto x = static_cast<unsigned char>(casse(a[i++]));
            const auto y = static_cast<unsigned char>(casse(b[j++]));
            if (x != y)
                return x < y ? -1 : 1;
            continue;
        }
        const std::size_t debutA = i, debutB = j;
        while (i < a.size() && a[i] == '0')
            ++i;
        while (j < b.size() && b[j] == '0')
            ++j;
        const std::size_t valeurA = i, valeurB = j;
        while (i < a.size() && chiffre(a[i]))
            ++i;
        while (j < b.size() && chiffre(b[j]))
            ++j;
        const std::string_view x = a.substr(valeurA, i - valeurA), y = b.substr(valeurB, j - valeurB);
        if (x.size() != y.size())
            return x.size() < y.size() ? -1 : 1;
        if (const int c = x.compare(y); c != 0)
            return c < 0 ? -1 : 1;
        if (zeros == 0 && valeurA - debutA != valeurB - debutB)
            zeros = valeurA - debutA < valeurB - debutB ? -1 : 1;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    return zeros;
}

namespace
{

// A count as four bytes, the highest first: counts compare as their bytes.
char* ecrireCompte(char* o, std::size_t n)
{
    for (int decalage = 24; decalage >= 0; decalage -= 8)
        *o++ = static_cast<char>((n >> decalage) & 0xFF);
    return o;
}

} // namespace

// The letters in their case, each digit run as '0' (which no letter of the
// key is: the case tables leave digits as they are, so a run meets a letter
// as its first digit would), its length without its leading zeros, those
// digits; then a 0 byte, less than anything that follows a name's part in
// a longer name, and the leading zeros of each run, for a tie. Bytes 0 and
// 1 are written 1 0 and 1 1, so that the 0 byte ends the name alone.
void ajouterCleNaturelle(std::string& cle, std::string_view s, bool minuscules)
{
    // At most ten bytes for one of the name (a run of one digit): the key
    // is made on the stack when that fits, then added at once (a string
    // made that long first would fill it with zeros only to write over
    // them).
    char pile[2048];
    std::string grand;
    char* debutcle = pile;
    if (10 * s.size() + 1 > sizeof pile) {
        grand.resize(10 * s.size() + 1);
        debutcle = grand.data();
    }
    char* o = debutcle;
    char zeros[64];
    std::size_t nzeros = 0;
    std::string lourds; // zero counts past the first sixteen runs
    const auto& table = minuscules ? detail::kCasse.bas : detail::kCasse.haut;
    for (std::size_t i = 0; i < s.size();) {
        if (!chiffre(s[i])) {
            const unsigned char c = table[static_cast<unsigned char>(s[i++])];
            if (c < 2)
                *o++ = 1;
            *o++ = static_cast<char>(c);
            continue;
        }
        const std::size_t debut = i;
        while (i < s.size() && s[i] == '0')
            ++i;
        const std::size_t valeur = i;
        while (i < s.size() && chiffre(s[i]))
            ++i;
        *o++ = '0';
        o = ecrireCompte(o, i - valeur);
        for (std::size_t k = valeur; k < i; ++k)
            *o++ = s[k];
        if (nzeros + 4 <= sizeof zeros) {
            ecrireCompte(zeros + nzeros, valeur - debut);
            nzeros += 4;
        } else {
            char compte[4];
            ecrireCompte(compte, valeur - debut);
            lourds.append(compte, 4);
        }
    }
    *o++ = 0;
    for (std::size_t k = 0; k < nzeros; ++k)
        *o++ = zeros[k];
    for (const char z : lourds)
        *o++ = z;
    cle.append(debutcle, std::size_t(o - debutcle));
}

namespace
{

// The first sixteen bytes of the key ajouterCleNaturelle makes of `s` in
// upper case, 0 past its end, as two numbers, the first byte highest: two
// keys whose heads differ compare as these do. The name is read only as
// far as those bytes take.
struct Tete {
    std::uint64_t haut, bas;
    std::uint32_t k;
};

// A count as four bytes, the highest first, at o.
unsigned char* poserCompte(unsigned char* o, std::size_t n)
{
    std::uint32_t v = static_cast<std::uint32_t>(n);
    if constexpr (std::endian::native == std::endian::little)
        v = __builtin_bswap32(v);
    std::memcpy(o, &v, 4);
    return o + 4;
}

void faireTete(std::string_view s, Tete& t)
{
    // Past the sixteenth byte, room for what one step writes at most: two
    // bytes of a letter or a run's five and sixteen of its digits; or the
    // end's 0 and the zero counts of three runs (each takes five bytes at
    // least, so three fit before the sixteenth).
    unsigned char b[16 + 5 + 16];
    std::memset(b, 0, 16);
    unsigned char* o = b;
    unsigned char* const fin = b + 16;
    std::size_t zeros[3] = {};
    std::size_t nzeros = 0;
    const auto& table = detail::kCasse.haut;
    const char* p = s.data();
    const char* const bout = p + s.size();
    while (p < bout && o < fin) {
        if (!chiffre(*p)) {
            const unsigned char c = table[static_cast<unsigned char>(*p++)];
            if (c < 2)
                *o++ = 1;
            *o++ = c;
            continue;
        }
        const char* const debut = p;
        while (p < bout && *p == '0')
            ++p;
        const char* const valeur = p;
        while (p < bout && chiffre(*p))
            ++p;
        *o++ = '0';
        o = poserCompte(o, std::size_t(p - valeur));
        const std::size_t n = std::min(std::size_t(p - valeur), std::size_t(16));
        std::memcpy(o, valeur, n);
        o += n;
        if (nzeros < std::size(zeros))
            zeros[nzeros++] = std::size_t(valeur - debut);
    }
    if (p == bout && o < fin) {
        *o++ = 0;
        for (std::size_t k = 0; k < nzeros; ++k)
            o = poserCompte(o, zeros[k]);
    }
    std::uint64_t h, l;
    std::memcpy(&h, b, 8);
    std::memcpy(&l, b + 8, 8);
    if constexpr (std::endian::native == std::endian::little) {
        h = __builtin_bswap64(h);
        l = __builtin_bswap64(l);
    }
    t.haut = h;
    t.bas = l;
}

} // namespace

namespace detail
{

std::vector<std::uint32_t> ordreNaturel(const std::vector<std::string_view>& noms)
{
    // Each name sorted by the head of its key, made without the rest; the
    // whole keys are made only for the names whose heads are alike.
    std::vector<Tete> ordre(noms.size());
    for (std::size_t k = 0; k < noms.size(); ++k) {
        faireTete(noms[k], ordre[k]);
        ordre[k].k = std::uint32_t(k);
    }
    std::sort(ordre.begin(), ordre.end(), [](const Tete& a, const Tete& b) {
        if (a.haut != b.haut)
            return a.haut < b.haut;
        if (a.bas != b.bas)
            return a.bas < b.bas;
        return a.k < b.k;
    });
    // Names of one head: their whole keys made and compared, then the
    // names, then their places.
    struct Longue {
        std::size_t debut, fin;
        std::uint32_t k;
    };
    std::string cles;
    std::vector<Longue> serie;
    for (std::size_t i = 0; i < ordre.size();) {
        std::size_t j = i + 1;
        while (j < ordre.size() && ordre[j].haut == ordre[i].haut && ordre[j].bas == ordre[i].bas)
            ++j;
        if (j - i > 1) {
            cles.clear();
            serie.clear();
            for (std::size_t m = i; m < j; ++m) {
                const std::size_t debut = cles.size();
                ajouterCleNaturelle(cles, noms[ordre[m].k]);
                serie.push_back({debut, cles.size(), ordre[m].k});
            }
            const std::string_view tout(cles);
            std::sort(serie.begin(), serie.end(), [&](const Longue& a, const Longue& b) {
                if (const int c =
                        tout.substr(a.debut, a.fin - a.debut).compare(tout.substr(b.debut, b.fin - b.debut));
                    c != 0)
                    return c < 0;
                if (const int c = noms[a.k].compare(noms[b.k]); c != 0)
                    return c < 0;
                return a.k < b.k;
            });
            for (std::size_t m = i; m < j; ++m)
                ordre[m].k = serie[m - i].k;
        }
        i = j;
    }
    std::vector<std::uint32_t> places(ordre.size());
    for (std::size_t m = 0; m < ordre.size(); ++m)
        places[m] = ordre[m].k;
    return places;
}

} // namespace detail

} // namespace cp1252
