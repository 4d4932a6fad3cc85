/*
 * Finds tags, attributes and blocks in HTML by plain text search, ignoring letter case and without
 * building a tree. The tag search is the base: the title, meta, body and script searches call it,
 * then narrow or extend the block it returns. Positions are offsets into the text passed in, so
 * they hold only while that text is unchanged. A block not found comes back as a default one, and
 * callers test it with trouve().
 */
#include "tools/web/page/recherches.h"

#include "platform/text/cp1252.h"

namespace pageweb
{

namespace
{

bool blanc(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// `cherche` in the text, case ignored; never an empty one.
std::size_t trouver(std::string_view texte, std::string_view cherche, std::size_t depart)
{
    return cherche.empty() ? absent : cp1252::findNoCase(texte, cherche, depart);
}

} // namespace

Bloc balise(std::string_view texte, std::string_view nom, std::size_t depart)
{
    const std::string ouverture = "<" + cp1252::lower(nom);
    for (std::size_t p = trouver(texte, ouverture, depart); p != absent;
         p = trouver(texte, ouverture, p + 1)) {
        const std::size_t apres = p + ouverture.size();
        // The name must end here: "<bodyx>" is passed over in a search for "body". A name that
        // ends the text is accepted.
        if (apres < texte.size() && !blanc(texte[apres]) && texte[apres] != '>' && texte[apres] != '/')
            continue;
        Bloc b;
        b.debut = p;
        const std::size_t chevron = texte.find('>', apres);
        // Both positions fall just after the ">". They are absent when the tag never closes, so a
        // caller must test them before cutting the text.
        b.contenu = b.fin = chevron == absent ? absent : chevron + 1;
        return b;
    }
    return {};
}

// Expects the text of one tag, from its "<". The first attribute of that name wins; one without
// "=" gives an empty string, and nullopt means there is none.
std::optional<std::string> attribut(std::string_view balise, std::string_view nom)
{
    const std::string cherche = cp1252::lower(nom);
    // The first blank ends the tag's own name; a tag without a blank has no attributes.
    std::size_t i = balise.find_first_of(" \t\r\n\f");
    while (i != absent && i < balise.size()) {
        while (i < balise.size() && (blanc(balise[i]) || balise[i] == '/'))
            ++i;
        const std::size_t debutnom = i;
        while (i < balise.size() && !blanc(balise[i]) && balise[i] != '=' && balise[i] != '>')
            ++i;
        const std::string lu = cp1252::lower(balise.substr(debutnom, i - debutnom));
        // An empty name means the ">" or the end was reached, or a stray "=", and the reading
        // stops.
        if (lu.empty())
            return std::nullopt;
        while (i < balise.size() && blanc(balise[i]))
            ++i;
        std::string valeur;
        if (i < balise.size() && balise[i] == '=') {
            ++i;
            while (i < balise.size() && blanc(balise[i]))
                ++i;
            if (i < balise.size() && (balise[i] == '"' || balise[i] == '\'')) {
                const char guillemet = balise[i];
                const std::size_t fin = balise.find(guillemet, i + 1);
                // A quote that is never closed takes the rest of the tag as the value.
                const std::size_t bout = fin == absent ? balise.size() : fin;
                valeur = std::string(balise.substr(i + 1, bout - i - 1));
                i = fin == absent ? balise.size() : fin + 1;
            } else {
                const std::size_t debut = i;
                // An unquoted value stops at a blank or ">", so "leftMargin=0>" gives "0".
                while (i < balise.size() && !blanc(balise[i]) && balise[i] != '>')
                    ++i;
                valeur = std::string(balise.substr(debut, i - debut));
            }
        }
        if (lu == cherche)
            return valeur;
    }
    return std::nullopt;
}

Bloc titre(std::string_view texte)
{
    Bloc b = balise(texte, "title");
    if (!b.trouve() || b.contenu == absent)
        return {};
    const std::size_t fin = trouver(texte, "</title>", b.contenu);
    // The end moves from the opening tag to the start of the closing one: in "<title>Vexo</title>"
    // the text runs from 7 to 11.
    b.fin = fin == absent ? texte.size() : fin;
    return b;
}

std::optional<std::string> textetitre(std::string_view texte)
{
    const Bloc b = titre(texte);
    if (!b.trouve())
        return std::nullopt;
    // An empty title gives an empty string, not nullopt.
    return std::string(texte.substr(b.contenu, b.fin - b.contenu));
}

Bloc meta(std::string_view texte, std::string_view nom, std::string_view valeur)
{
    for (Bloc b = balise(texte, "meta"); b.trouve(); b = balise(texte, "meta", b.debut + 1)) {
        // A tag that never closes is read up to the end of the text.
        const std::size_t fin = b.fin == absent ? texte.size() : b.fin;
        const auto v = attribut(texte.substr(b.debut, fin - b.debut), nom);
        // The value is compared trimmed and without regard to case; on a mismatch the loop goes on
        // to the next meta tag.
        if (v && cp1252::equalsNoCase(cp1252::trim(*v), valeur))
            return b;
    }
    return {};
}

// The block covers the opening tag alone, not the content up to "</body>".
Bloc corps(std::string_view texte)
{
    return balise(texte, "body");
}

Bloc blocscript(std::string_view texte, std::size_t depart)
{
    for (Bloc b = balise(texte, "script", depart); b.trouve(); b = balise(texte, "script", b.debut + 1)) {
        // An opening tag without ">" has no content to return, and the search ends there.
        if (b.contenu == absent)
            return {};
        const auto langue = attribut(texte.substr(b.debut, b.contenu - b.debut), "language");
        // A script with no language, or another one, is passed over, so callers rewrite vexoscript
        // blocks only.
        if (!langue || !cp1252::equalsNoCase(cp1252::trim(*langue), "vexoscript"))
            continue;
        const std::size_t fin = trouver(texte, "</script>", b.contenu);
        // From here contenu and fin are both real positions, which lets the caller cut between
        // them without a test.
        b.fin = fin == absent ? texte.size() : fin;
        return b;
    }
    return {};
}

} // namespace pageweb
