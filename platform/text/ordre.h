// The order of names as people read them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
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

// The entries of v sorted by their names (nom(entry), Windows-1252, a
// reference or a view that stays valid while they are sorted) in that
// order, as folder listings sort them, ties as the names are: the entries
// are moved once, to their places, after their order is found.
namespace detail
{
// The places 0 .. n - 1 of the names in that order, ties by the names'
// bytes, then by their places.
std::vector<std::uint32_t> ordreNaturel(const std::vector<std::string_view>& noms);
} // namespace detail

template <typename T, typename Nom> void trierNaturel(std::vector<T>& v, Nom nom)
{
    if (v.size() < 2)
        return;
    static_assert(std::is_reference_v<decltype(nom(v[0]))> ||
                      std::is_same_v<std::decay_t<decltype(nom(v[0]))>, std::string_view>,
                  "the names must outlive the sort");
    std::vector<std::string_view> noms;
    noms.reserve(v.size());
    for (const T& e : v)
        noms.push_back(std::string_view(nom(e)));
    const std::vector<std::uint32_t> ordre = detail::ordreNaturel(noms);
    std::vector<T> tries;
    tries.reserve(v.size());
    for (const std::uint32_t k : ordre)
        tries.push_back(std::move(v[k]));
    v = std::move(tries);
}

} // namespace cp1252
