#include "tools/docviewer/pagemenu.h"

#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "platform/text/cp1252.h"

#include <cstdio>

namespace docviewer
{

namespace
{

constexpr std::size_t nulle = std::string_view::npos;
// "</script>" must begin within the page's first 32767 characters.
constexpr std::size_t limitescript = 32767;

bool blanc(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::size_t sauterblancs(std::string_view l, std::size_t i)
{
    while (i < l.size() && blanc(l[i]))
        ++i;
    return i;
}

bool lire(std::string_view l, std::size_t& i, std::string_view mot)
{
    if (l.substr(i, mot.size()) != mot)
        return false;
    i += mot.size();
    return true;
}

// `nom = valeur` of an attribute, the value quoted or not; on success `i`
// stands after the value's first `debut` characters (and its quote when
// the whole value matched).
bool attribut(std::string_view l, std::size_t& i, std::string_view nom, std::string_view debut, bool entier)
{
    std::size_t j = i;
    if (j >= l.size() || !blanc(l[j]))
        return false;
    j = sauterblancs(l, j);
    if (!lire(l, j, nom))
        return false;
    j = sauterblancs(l, j);
    if (!lire(l, j, "="))
        return false;
    j = sauterblancs(l, j);
    char guillemet = 0;
    if (j < l.size() && (l[j] == '"' || l[j] == '\''))
        guillemet = l[j++];
    if (!lire(l, j, debut))
        return false;
    if (entier && guillemet != 0 && !lire(l, j, std::string_view(&guillemet, 1)))
        return false;
    i = j;
    return true;
}

// The page script tag in the lower-cased page: where it begins and where
// its text begins (after the tag and one line end).
struct Balise {
    std::size_t debut = nulle, texte = nulle;
};

Balise balisescript(std::string_view l)
{
    for (std::size_t p = l.find("<script"); p != nulle; p = l.find("<script", p + 1)) {
        std::size_t i = p + 7;
        if (!attribut(l, i, "language", "vexoscript", true))
            continue;
        std::size_t j = sauterblancs(l, i);
        if (j >= l.size() || l[j] != '>')
            continue;
        ++j;
        if (l.substr(j, 2) == "\r\n")
            j += 2;
        else if (j < l.size() && (l[j] == '\n' || l[j] == '\r'))
            ++j;
        return {p, j};
    }
    return {};
}

// The list of the programs' tag, without "vexo-" and without the quote or
// the closing "/" at its end; nothing without the tag or its ">".
std::optional<std::string> listeprogrammes(std::string_view html, std::string_view l)
{
    for (std::size_t p = l.find("<meta"); p != nulle; p = l.find("<meta", p + 1)) {
        std::size_t i = p + 5;
        if (!attribut(l, i, "content", "vex", false))
            continue;
        if (i < l.size())
            ++i; // the "o" of "vexo"
        if (i < l.size() && l[i] == '-')
            ++i;
        const std::size_t g = l.find('>', i);
        if (g == nulle)
            return std::nullopt;
        std::size_t f = g;
        while (f > i && (blanc(l[f - 1]) || l[f - 1] == '/' || l[f - 1] == '"' || l[f - 1] == '\''))
            --f;
        return std::string(html.substr(i, f - i));
    }
    return std::nullopt;
}

std::string sansblancs(std::string_view nom)
{
    std::string r(nom);
    for (char& c : r)
        if (c == ' ')
            c = '_';
    return r;
}

// The position of "index.html" (any case) beyond the first character.
std::size_t positionindex(std::string_view adresse)
{
    return cp1252::lower(adresse).find("index.html", 1);
}

} // namespace

bool estadresseweb(std::string_view adresse)
{
    return cp1252::lower(adresse.substr(0, 4)) == "http";
}

bool pagemarquee(std::string_view html)
{
    const std::string l = cp1252::lower(html);
    return balisescript(l).debut != nulle || listeprogrammes(html, l).has_value();
}

MenuPage construiremenu(std::string_view html)
{
    MenuPage menu;
    const std::string l = cp1252::lower(html);
    if (const Balise b = balisescript(l); b.debut != nulle) {
        std::size_t s = b.texte;
        if (s < html.size() && html[s] == '!')
            ++s;
        const std::size_t fin = html.find('!', s);
        std::string titre = fin == nulle ? std::string() : std::string(html.substr(s, fin - s));
        titre = cp1252::replaceAll(titre, "\r\n!", "");
        for (std::string_view c : {"\r", "\n", "!", "\t"})
            titre = cp1252::replaceAll(titre, c, "");
        menu.entreescript = true;
        menu.entrees.push_back(Module1::nompropre(cp1252::trim(titre)));
    }
    const std::optional<std::string> liste = listeprogrammes(html, l);
    if (!liste || liste->size() < 3)
        return menu;
    std::size_t s = 0;
    while (int(menu.entrees.size()) < entreesmax) {
        const std::size_t d = liste->find("--", s);
        std::string partie = d == nulle ? liste->substr(s, liste->size() - 1 - std::min(s, liste->size() - 1))
                                        : liste->substr(s, d - s);
        partie = cp1252::trim(partie);
        for (char& c : partie)
            if (c == '_')
                c = ' ';
        menu.entrees.push_back(Module1::nompropre(partie));
        if (d == nulle)
            break;
        s = d + 2;
    }
    return menu;
}

std::optional<std::string> scriptpage(std::string_view html)
{
    const std::string l = cp1252::lower(html);
    const Balise b = balisescript(l);
    if (b.debut == nulle)
        return std::nullopt;
    const std::size_t e = l.find("</script>", b.texte);
    if (e == nulle || e >= limitescript)
        return std::nullopt;
    return cp1252::trim(html.substr(b.texte, e - b.texte));
}

std::vector<std::string> decouperscripts(std::string_view texte)
{
    std::vector<std::string> pieces;
    std::size_t s = 0;
    for (int k = 1;; ++k) {
        char marque[16];
        std::snprintf(marque, sizeof marque, "! [GRP%03d]", 10 * k + 10);
        const std::size_t q = k >= 64 ? nulle : texte.find(marque, s);
        if (q == nulle) {
            pieces.emplace_back(texte.substr(s));
            return pieces;
        }
        pieces.emplace_back(texte.substr(s, q - s));
        s = q;
    }
}

std::string nomscriptpage(std::string_view titre)
{
    const std::string nom = cp1252::trim(titre);
    return Module1::nomvalide(nom) ? nom : "page";
}

std::string archivelocale(std::string_view adresse, std::string_view entree)
{
    const std::string nom = sansblancs(entree) + ".bin";
    std::string a = cp1252::trim(adresse);
    if (const std::size_t p = positionindex(a); p != nulle)
        return a.replace(p, 10, nom);
    if (a.empty() || (a.back() != '\\' && a.back() != '/'))
        a += '\\';
    return a + nom;
}

std::string adresseweb(std::string_view adresse, std::string_view entree)
{
    std::string dossier(adresse);
    if (const std::size_t p = positionindex(dossier); p != nulle)
        dossier.erase(p, 10);
    dossier = cp1252::replaceAll(cp1252::lower(dossier), "\\", "/");
    if (dossier.empty() || dossier.back() != '/')
        dossier += '/';
    return cp1252::lower(cp1252::trim(dossier + sansblancs(entree) + ".bin"));
}

} // namespace docviewer
