#include "platform/text/ordre.h"

#include "platform/text/cp1252.h"

#include <cstddef>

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

} // namespace cp1252
