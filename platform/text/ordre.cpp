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

} // namespace cp1252
