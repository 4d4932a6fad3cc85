// The order of names as people read them.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace cp1252
{

// The order in which names are shown to people: compared in upper case,
// byte by byte, except that a run of digits counts by its value ("Projet2"
// before "Projet10"); of two runs of one value the one with fewer leading
// zeros comes first. Negative, zero or positive as `a` comes before, with,
// or after `b`. With `minuscules` the letters are compared in lower case
// (as sorted list boxes compare, "[" before the letters), else in upper
// case (as folder listings do, "_" after the letters).
int compareNatural(std::string_view a, std::string_view b, bool minuscules = false);

// A name's place in that order, made once so that a sort of many names
// compares bytes: the key of `s` is added at the end of `cle`, and two
// keys compare byte by byte (as std::string_view compares them) as
// compareNatural compares their names.
void ajouterCleNaturelle(std::string& cle, std::string_view s, bool minuscules = false);

// The entries of v sorted by their names (nom(entry), Windows-1252) in that
// order, as folder listings sort them, ties as the names are: each name's
// key is made once, and the entries are moved once, to their places, after
// their order is found.
namespace detail
{
// Eight bytes of a key from p (n of them there, 0 past them), the first
// highest: two keys whose first eight bytes differ compare as these do.
inline std::uint64_t huitOctets(const char* p, std::size_t n)
{
    std::uint64_t v = 0;
    if (n >= 8) {
        std::memcpy(&v, p, 8);
        if constexpr (std::endian::native == std::endian::little)
            v = __builtin_bswap64(v);
        return v;
    }
    for (std::size_t i = 0; i < 8; ++i)
        v = (v << 8) | (i < n ? static_cast<unsigned char>(p[i]) : 0u);
    return v;
}
} // namespace detail

template <typename T, typename Nom> void trierNaturel(std::vector<T>& v, Nom nom)
{
    if (v.size() < 2)
        return;
    // The keys end to end in one buffer, each by its end.
    std::string cles;
    std::vector<std::size_t> fins(v.size());
    for (std::size_t k = 0; k < v.size(); ++k) {
        ajouterCleNaturelle(cles, nom(v[k]));
        fins[k] = cles.size();
    }
    const auto cle = [&](std::uint32_t k) {
        const std::size_t debut = k == 0 ? 0 : fins[k - 1];
        return std::string_view(cles).substr(debut, fins[k] - debut);
    };
    // Each entry sorted by the first sixteen bytes of its key, held beside
    // it; the keys themselves, then the names, are compared only when those
    // are alike.
    struct Tete {
        std::uint64_t haut, bas;
        std::uint32_t k;
    };
    std::vector<Tete> ordre(v.size());
    for (std::size_t k = 0; k < ordre.size(); ++k) {
        const std::string_view c = cle(std::uint32_t(k));
        ordre[k].haut = detail::huitOctets(c.data(), c.size());
        ordre[k].bas = c.size() > 8 ? detail::huitOctets(c.data() + 8, c.size() - 8) : 0;
        ordre[k].k = std::uint32_t(k);
    }
    // Entries of one name keep their order by their places, which makes the
    // order total: a sort that needs no buffer of its own gives it.
    std::sort(ordre.begin(), ordre.end(), [&](const Tete& a, const Tete& b) {
        if (a.haut != b.haut)
            return a.haut < b.haut;
        if (a.bas != b.bas)
            return a.bas < b.bas;
        if (const int c = cle(a.k).compare(cle(b.k)); c != 0)
            return c < 0;
        if (const int c = std::string_view(nom(v[a.k])).compare(std::string_view(nom(v[b.k]))); c != 0)
            return c < 0;
        return a.k < b.k;
    });
    std::vector<T> tries;
    tries.reserve(v.size());
    for (const Tete& t : ordre)
        tries.push_back(std::move(v[t.k]));
    v = std::move(tries);
}

} // namespace cp1252
