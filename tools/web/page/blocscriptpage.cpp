#include "tools/web/page/blocscriptpage.h"

#include "platform/text/cp1252.h"
#include "tools/web/page/rangerhtml.h"
#include "tools/web/page/recherches.h"

namespace pageweb
{

namespace
{

constexpr std::string_view fermeture = "</script>";

// The block from its "<" to past its "</script>"; nothing when the page has
// no block or its block is not closed.
std::optional<std::pair<std::size_t, std::size_t>> etendue(std::string_view page)
{
    const Bloc b = blocscript(page);
    if (!b.trouve() || b.fin + fermeture.size() > page.size() ||
        !cp1252::equalsNoCase(page.substr(b.fin, fermeture.size()), fermeture))
        return std::nullopt;
    return std::pair{b.debut, b.fin + fermeture.size()};
}

bool ouvert(std::string_view page)
{
    return blocscript(page).trouve();
}

} // namespace

std::string textescript(std::string_view fichier)
{
    if (fichier.size() >= 2 && fichier.substr(fichier.size() - 2) == "\r\n")
        return cp1252::trim(fichier.substr(0, fichier.size() - 2));
    return std::string(fichier);
}

std::string textebloc(std::string_view fichier)
{
    return cp1252::trim(rangerscript(textescript(fichier)));
}

std::optional<std::string> insererbloc(std::string_view page, std::string_view script)
{
    const std::string bloc = "<SCRIPT language=vexoscript>\r\n" + cp1252::trim(script) + "\r\n</SCRIPT>";
    if (ouvert(page)) {
        const auto e = etendue(page);
        if (!e)
            return std::nullopt;
        return std::string(page.substr(0, e->first)) + bloc + std::string(page.substr(e->second));
    }
    const std::string bas = cp1252::lower(page);
    std::size_t place = bas.find("<script type");
    if (place == std::string::npos)
        place = bas.find("</head>");
    if (place == std::string::npos)
        return std::nullopt;
    return std::string(page.substr(0, place)) + bloc + "\r\n" + std::string(page.substr(place));
}

std::optional<std::string> retirerbloc(std::string_view page)
{
    const auto e = etendue(page);
    if (!e)
        return std::nullopt;
    return std::string(page.substr(0, e->first)) + std::string(page.substr(e->second));
}

std::optional<std::string> scriptdubloc(std::string_view page)
{
    const auto e = etendue(page);
    if (!e)
        return std::nullopt;
    const Bloc b = blocscript(page);
    std::string_view texte = page.substr(b.contenu, b.fin - b.contenu);
    while (!texte.empty() && (texte.front() == '\r' || texte.front() == '\n' || texte.front() == ' '))
        texte.remove_prefix(1);
    while (!texte.empty() && (texte.back() == '\r' || texte.back() == '\n' || texte.back() == ' '))
        texte.remove_suffix(1);
    return std::string(texte);
}

std::vector<std::string> decouperscripts(std::string_view texte)
{
    std::vector<std::string> scripts;
    std::size_t p = 0;
    for (int k = 1;; ++k) {
        std::string numero = std::to_string(10 * (k + 1));
        numero.insert(0, numero.size() < 3 ? 3 - numero.size() : 0, '0');
        const std::size_t f = texte.find("! [GRP" + numero + "]", p);
        if (f == std::string_view::npos) {
            scripts.emplace_back(texte.substr(p));
            return scripts;
        }
        scripts.emplace_back(texte.substr(p, f - p + 1));
        p = f;
    }
}

} // namespace pageweb
