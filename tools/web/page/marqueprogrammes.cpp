/*
 * Reads and rewrites the list of program names kept in a page's mark, and builds the preview menu
 * from it. Every command goes through trouvermarque, which gives the mark's exact text and its
 * list; the new mark is then put in place by replacing that exact text, so identical copies of it
 * change together. Names enter the list as tokens made by jeton, and programmesmarque undoes that
 * form. The page passed in is left alone: each command returns a new text or nothing.
 */
#include "tools/web/page/marqueprogrammes.h"

#include "common/nompropre.h"
#include "platform/text/cp1252.h"
#include "tools/web/page/recherches.h"

namespace pageweb
{

namespace
{

// In lower case because it is searched in a lower-cased copy of the page.
constexpr std::string_view litteral = "<meta content=";

// A mark found in a page: its text from "<" to ">" inclusive, and its list
// (what follows "vexo", without the closing quote of the engine's form).
struct Marque {
    std::size_t debut = 0;
    std::string texte;
    std::string liste;
    bool forme = true; // written in the pages' form
};

std::optional<Marque> trouvermarque(std::string_view page)
{
    // Places found in this copy are used on the page itself, so lower casing must keep the length.
    const std::string bas = cp1252::lower(page);
    for (std::size_t p = bas.find(litteral); p != std::string::npos; p = bas.find(litteral, p + 1)) {
        std::size_t v = p + litteral.size();
        const bool guillemet = v < bas.size() && (bas[v] == '"' || bas[v] == '\'');
        if (guillemet)
            ++v;
        // Another META tag that starts with content; the search goes on to the next one.
        if (bas.compare(v, 4, "vexo") != 0)
            continue;
        const std::size_t fin = bas.find('>', v + 4);
        if (fin == std::string::npos)
            return std::nullopt;
        Marque m;
        m.debut = p;
        m.texte = std::string(page.substr(p, fin + 1 - p));
        // The closing quote is dropped only if it matches the opening one and stands just before
        // the end of the tag. A quoted vexo-jeu- thus gives the list -jeu-, as the bare form does.
        std::size_t finliste = fin;
        if (guillemet && finliste > v + 4 && bas[finliste - 1] == bas[v - 1])
            --finliste;
        m.liste = std::string(page.substr(v + 4, finliste - (v + 4)));
        m.forme = !guillemet;
        return m;
    }
    return std::nullopt;
}

std::string ecrire(const Marque& ancienne, const std::string& liste)
{
    // Keeps the first 18 characters as they were, so the case of the tag is unchanged.
    if (ancienne.forme)
        return ancienne.texte.substr(0, litteral.size() + 4) + liste + ">";
    return "<META content=vexo" + liste + ">";
}

// The name between hyphens, as in -jeu_de_des-. The hyphens keep a search for jeu from matching
// inside -jeux-.
std::string jeton(std::string_view nom)
{
    std::string j = nomdemarque(nom);
    j.insert(j.begin(), '-');
    j.push_back('-');
    return j;
}

// The mark on its own line after every head opening tag; nothing when the
// page has no head.
std::optional<std::string> inserer(std::string_view page, const std::string& marque)
{
    std::string texte(page);
    bool fait = false;
    for (Bloc b = balise(texte, "head"); b.trouve() && b.fin != absent; b = balise(texte, "head", b.fin)) {
        texte.insert(b.fin, "\r\n" + marque);
        // Moves past the line just added, so the next search starts behind it.
        b.fin += 2 + marque.size();
        fait = true;
    }
    if (!fait)
        return std::nullopt;
    return texte;
}

} // namespace

std::string nomdemarque(std::string_view nom)
{
    return cp1252::replaceAll(cp1252::lower(cp1252::trim(nom)), " ", "_");
}

std::vector<std::string> programmesmarque(std::string_view page)
{
    const std::optional<Marque> m = trouvermarque(page);
    if (!m || m->liste.size() < 3)
        return {};
    // Drops the leading hyphen: -jeu_de_des--agenda- becomes jeu_de_des--agenda-, which is cut at
    // each double hyphen.
    const std::string liste = m->liste.substr(1);
    if (liste.size() < 3)
        return {};
    std::vector<std::string> noms;
    auto garder = [&noms](std::string_view piece) {
        noms.push_back(Module1::nompropre(cp1252::replaceAll(cp1252::trim(piece), "_", " ")));
    };
    std::size_t debut = 0;
    for (std::size_t p = liste.find("--"); p != std::string::npos; p = liste.find("--", debut)) {
        garder(std::string_view(liste).substr(debut, p - debut));
        debut = p + 2;
    }
    // The last piece still ends with its own hyphen, left out here.
    if (debut < liste.size())
        garder(std::string_view(liste).substr(debut, liste.size() - 1 - debut));
    return noms;
}

std::optional<std::string> ajouterprogramme(std::string_view page, std::string_view nom)
{
    const std::string j = jeton(nom);
    if (cp1252::lower(page).find(j) != std::string::npos)
        return std::nullopt;
    // Tokens are simply joined: -jeu- and -agenda- give -jeu--agenda-, whose double hyphen
    // separates the names.
    if (const std::optional<Marque> m = trouvermarque(page))
        return cp1252::replaceAll(std::string(page), m->texte, ecrire(*m, m->liste + j));
    return inserer(page, "<META content=vexo" + j + ">");
}

std::optional<std::string> retirerprogramme(std::string_view page, std::string_view nom)
{
    const std::optional<Marque> m = trouvermarque(page);
    if (!m)
        return std::nullopt;
    // A name that is not listed leaves the list as it is, but the mark is still written back in
    // the pages' form.
    const std::string liste = cp1252::replaceAll(m->liste, jeton(nom), "");
    std::string texte(page);
    if (!liste.empty())
        return cp1252::replaceAll(std::move(texte), m->texte, ecrire(*m, liste));
    // The last name: the mark goes with the line end before it.
    texte = cp1252::replaceAll(std::move(texte), "\r\n" + m->texte, "");
    // Must follow the CR LF replacement: done first, it would leave the CR behind. The last
    // replacement takes a mark that has no line end before it.
    texte = cp1252::replaceAll(std::move(texte), "\n" + m->texte, "");
    return cp1252::replaceAll(std::move(texte), m->texte, "");
}

std::optional<std::string> nettoyermarque(std::string_view page, const std::vector<std::string>& noms)
{
    std::string liste;
    // A blank name would give a token of two hyphens, which reads as a separator.
    for (const std::string& n : noms)
        if (!cp1252::trim(n).empty())
            liste += jeton(n);
    if (const std::optional<Marque> m = trouvermarque(page))
        return cp1252::replaceAll(std::string(page), m->texte, ecrire(*m, liste));
    return inserer(page, "<META content=vexo" + liste + ">");
}

MenuProgrammes menuprogrammes(std::string_view page)
{
    MenuProgrammes menu;
    if (const Bloc b = blocscript(page); b.trouve() && b.contenu != absent) {
        // The script's first character (the comment mark) is passed over.
        std::size_t p = b.contenu;
        if (page.compare(p, 2, "\r\n") == 0)
            p += 2;
        else if (p < page.size() && page[p] == '\n')
            ++p;
        ++p;
        std::string titre;
        // The title stops at the next exclamation mark or at the end of the block, without line
        // ends and tabs.
        for (; p < b.fin && page[p] != '!'; ++p)
            if (page[p] != '\r' && page[p] != '\n' && page[p] != '\t')
                titre += page[p];
        menu.script = Module1::nompropre(titre);
    }
    menu.programmes = programmesmarque(page);
    // A script block uses one entry even if its title is empty: 60 names are cut to 49 with it, to
    // 50 without.
    const std::size_t places = entreesmenu - (menu.script ? 1 : 0);
    if (menu.programmes.size() > places)
        menu.programmes.resize(places);
    return menu;
}

} // namespace pageweb
