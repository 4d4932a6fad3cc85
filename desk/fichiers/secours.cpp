#include "desk/fichiers/secours.h"

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

#include <cmath>

namespace Module1
{

namespace
{

constexpr std::string_view marquesecours = "secours";

// The next line of `t` from `p` (without its CR LF), `p` moved past it;
// false at the end of the text.
bool ligne(std::string_view t, std::size_t& p, std::string_view& l)
{
    if (p >= t.size())
        return false;
    const std::size_t fin = t.find("\r\n", p);
    if (fin == std::string_view::npos)
        return false;
    l = t.substr(p, fin - p);
    p = fin + 2;
    return true;
}

bool nombre(std::string_view t, std::size_t& p, long long& n)
{
    std::string_view l;
    if (!ligne(t, p, l))
        return false;
    const std::string s = cp1252::trim(l);
    if (s.empty() || s.find_first_not_of("-0123456789") != std::string::npos)
        return false;
    const double v = numtext::val(s);
    if (!std::isfinite(v))
        return false;
    n = static_cast<long long>(v);
    return true;
}

} // namespace

std::string fichiersecours(std::string_view programme)
{
    std::string r(programme);
    if (r.size() >= 4 && cp1252::lower(r.substr(r.size() - 4)) == ".bin")
        r.resize(r.size() - 4);
    return r + ".secours";
}

bool ecrirecopiesecours(std::string_view chemin, const CopieSecours& copie)
{
    std::string t(marquesecours);
    t += "\r\n" + std::to_string(copie.script) + "\r\n";
    t += std::to_string(copie.texte.size()) + "\r\n" + copie.texte + "\r\n";
    t += copie.travail;
    return fichiers::ecrire(chemin, t);
}

bool lirecopiesecours(std::string_view chemin, CopieSecours& copie)
{
    std::string t;
    if (!fichiers::estFichier(chemin) || !fichiers::lire(chemin, t))
        return false;
    std::size_t p = 0;
    std::string_view l;
    long long script = 0, longueur = 0;
    if (!ligne(t, p, l) || l != marquesecours || !nombre(t, p, script) || !nombre(t, p, longueur))
        return false;
    if (script < 10 || script > 640 || longueur < 0 || p + std::size_t(longueur) + 2 > t.size())
        return false;
    if (t.compare(p + std::size_t(longueur), 2, "\r\n") != 0)
        return false;
    copie.script = int16_t(script);
    copie.texte = t.substr(p, std::size_t(longueur));
    copie.travail = t.substr(p + std::size_t(longueur) + 2);
    return true;
}

} // namespace Module1
