/*
 * Lists a folder's pictures and names imported ones "objet" plus a number. numerolibre finds the
 * lowest free number among existing names and nomimport builds the name from a number, so both
 * must agree on its layout.
 */
#include "tools/web/page/images.h"

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace pageweb
{

namespace
{

constexpr std::array<std::string_view, 4> types = {".jpg", ".gif", ".png", ".bmp"};

std::string extensionde(std::string_view nom)
{
    // Takes the last four characters, dot included, so "a.jpeg" gives "jpeg" and is not a known
    // type.
    return nom.size() < 4 ? std::string() : cp1252::lower(nom.substr(nom.size() - 4));
}

} // namespace

std::vector<std::string> imagesdossier(std::string_view dossier, std::string_view extension)
{
    std::vector<std::string> images;
    for (const std::string& nom : fichiers::lister(dossier, "*", fichiers::Sorte::Fichiers)) {
        const std::string e = extensionde(nom);
        // A given extension needs its dot: "jpg" matches nothing.
        if (extension.empty() ? std::find(types.begin(), types.end(), e) != types.end()
                              : e == cp1252::lower(extension))
            images.push_back(nom);
    }
    return images;
}

std::optional<int> numerolibre(const std::vector<std::string>& noms)
{
    std::array<bool, 301> pris{};
    for (const std::string& brut : noms) {
        const std::string nom = cp1252::trim(brut);
        if (nom.size() < 5 || cp1252::lower(nom.substr(0, 5)) != "objet")
            continue;
        // "objet07.jpg" has 11 characters and gives two digits, "objet123.jpg" has 12 and gives
        // three.
        const std::string chiffres = nom.substr(5, nom.size() >= 12 ? 3 : 2);
        const double v = std::strtod(chiffres.c_str(), nullptr);
        // "objets.gif" reads as 0 and so takes number 1; numbers above 300 take 300.
        pris[std::size_t(std::clamp(std::lround(v), 1L, 300L))] = true;
    }
    for (int n = 1; n <= 300; ++n)
        if (!pris[std::size_t(n)])
            return n;
    return std::nullopt;
}

std::string nomimport(int numero, std::string_view extension)
{
    const std::string e = cp1252::lower(extension);
    if (std::find(types.begin(), types.end(), e) == types.end())
        return {};
    return "objet" + std::string(numero < 10 ? "0" : "") + std::to_string(numero) + e;
}

} // namespace pageweb
