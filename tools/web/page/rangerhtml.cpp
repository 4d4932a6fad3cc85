/*
 * Lays HTML out by a fixed series of text replacements, without parsing it. A page goes through
 * the blank and line-end steps, then has the lines of its script blocks joined, then loses the
 * links to its folder; a lone script takes the first two stages, with the joining applied to all
 * of it. Removing empty blocks and making line ends uniform are separate passes that the tidying
 * does not call.
 */
#include "tools/web/page/rangerhtml.h"

#include "platform/fs/cheminlocal.h"
#include "platform/text/cp1252.h"
#include "tools/web/page/recherches.h"

#include <QUrl>

#include <array>
#include <optional>
#include <utility>

namespace pageweb
{

namespace
{

// A line ending with "!" joined to the next, then "!?" made "!".
std::string joindrelignes(std::string texte)
{
    // The order matters: "!?" at a line's end must become "!" only after the joining, or that line
    // would be joined too. "1 !\r\n+ 2 !?\r\n" gives "1 + 2 !\r\n".
    return cp1252::replaceAll(cp1252::replaceAll(std::move(texte), "!\r\n", ""), "!?", "!");
}

// The same inside every script block of the page.
std::string joindrelignesscript(std::string texte)
{
    std::size_t depart = 0;
    for (;;) {
        // A block that is never closed reaches to the end of the text, so bloc.fin is a real
        // position here.
        const Bloc bloc = blocscript(texte, depart);
        if (!bloc.trouve())
            return texte;
        const std::size_t finouverture = bloc.contenu;
        std::string dedans = texte.substr(finouverture, bloc.fin - finouverture);
        dedans = joindrelignes(std::move(dedans));
        texte.replace(finouverture, bloc.fin - finouverture, dedans);
        // Goes on after the rewritten text, whose length may have changed. Starting again from the
        // opening tag would find the same block for ever.
        depart = finouverture + dedans.size();
    }
}

// The folder's links as the engine writes them: its local file address,
// plain and percent-encoded, with the final "/".
std::array<std::string, 2> adresseslocales(std::string_view dossier)
{
    // The two forms differ once the path holds a blank, which is "%20" in the encoded one.
    const QUrl url = chemins::urldossier(dossier);
    return {cp1252::fromUnicode(url.toString(QUrl::PrettyDecoded)),
            cp1252::fromUnicode(url.toString(QUrl::FullyEncoded))};
}

// The rule's blank and line-end replacements, every one but the script
// lines' joining and the page folder's links.
std::string mettreenlignes(std::string_view html)
{
    // Each step works on the result of the one before. Blanks before a line end go early, so the "
    // \r\n<" that the indentation steps write afterwards stays. Indentation is matched from six
    // blanks down to one; seven or more are left alone.
    static constexpr std::pair<std::string_view, std::string_view> etapes[] = {
        {"\r\n\r\n", "\r\n"},     {" \r\n", " "},          {"><", ">\r\n<"},
        {">  <", ">\r\n<"},       {"> <", ">\r\n<"},       {"\r\n      <", " \r\n<"},
        {"\r\n     <", " \r\n<"}, {"\r\n    <", " \r\n<"}, {"\r\n   <", " \r\n<"},
        {"\r\n  <", " \r\n<"},    {"\r\n <", " \r\n<"},    {";<", ";\r\n<"},
        {"; <", "; \r\n<"},       {"\t\r\n", "\r\n"},      {"\t", ""},
    };
    std::string texte(html);
    for (const auto& [cherche, par] : etapes)
        texte = cp1252::replaceAll(std::move(texte), cherche, par);
    return texte;
}

} // namespace

std::string rangerhtml(std::string_view html, std::string_view dossier)
{
    // The joining comes after the layout, which has by then removed the blanks before line ends
    // and doubled line ends inside scripts too.
    return retirerdossier(joindrelignesscript(mettreenlignes(html)), dossier);
}

std::string rangerscript(std::string_view script)
{
    return joindrelignes(mettreenlignes(script));
}

std::string retirerdossier(std::string_view html, std::string_view dossier)
{
    std::string texte = cp1252::replaceAll(std::string(html), "file://" + std::string(dossier) + "\\", "");
    // A blank folder name has no address to look for, so only the replacement above runs.
    if (!cp1252::trim(dossier).empty())
        for (const std::string& adresse : adresseslocales(dossier))
            texte = cp1252::replaceAll(std::move(texte), adresse, "");
    return texte;
}

std::string sansdivvides(std::string_view html)
{
    std::string texte(html);
    // Removing a block may empty the one around it: again until none goes.
    for (bool retire = true; retire;) {
        retire = false;
        // Searches run on the lower-case copy and cuts on texte, so a position must mean the same
        // character in both.
        const std::string bas = cp1252::lower(texte);
        // The name must be followed by ">" or a blank, so a longer tag name beginning the same is
        // not taken for a script or style.
        const auto ouvre = [&bas](std::size_t i, std::string_view nom) {
            return bas.compare(i, nom.size(), nom) == 0 && i + nom.size() < bas.size() &&
                   (bas[i + nom.size()] == '>' || bas[i + nom.size()] == ' ' || bas[i + nom.size()] == '\r' ||
                    bas[i + nom.size()] == '\n' || bas[i + nom.size()] == '\t');
        };
        std::string sortie;
        sortie.reserve(texte.size());
        // copie is where the text not yet copied to sortie begins; it moves only when a block is
        // removed.
        std::size_t copie = 0, i = 0;
        while ((i = bas.find('<', i)) != std::string::npos) {
            // Where a script, style or comment ends: nothing in it is looked at.
            std::optional<std::size_t> saut;
            if (bas.compare(i, 4, "<!--") == 0) {
                saut = bas.find("-->", i + 4);
            } else if (ouvre(i, "<script")) {
                saut = bas.find("</script", i + 1);
            } else if (ouvre(i, "<style")) {
                saut = bas.find("</style", i + 1);
            } else if (bas.compare(i, 5, "<div>") == 0) {
                // Only a closing tag may follow the blanks: "<div>\r\n</div>\r\n" goes whole, its
                // line end included, while any other character keeps the block.
                std::size_t j = bas.find_first_not_of(" \t\r\n", i + 5);
                if (j != std::string::npos && bas.compare(j, 6, "</div>") == 0) {
                    j += 6;
                    if (bas.compare(j, 2, "\r\n") == 0)
                        j += 2;
                    sortie.append(texte, copie, i - copie);
                    copie = i = j;
                    retire = true;
                    continue;
                }
            }
            // An empty saut means an ordinary tag and does not compare equal to npos, which means
            // that the closing mark was not found.
            if (saut == std::string::npos)
                break; // never closed: the rest is left as it is
            // One past the start of the closing mark is enough, as the search for the next "<"
            // then leaves that mark behind.
            i = saut ? *saut + 1 : i + 1;
        }
        sortie.append(texte, copie, std::string::npos);
        texte = std::move(sortie);
    }
    return texte;
}

std::string lignescrlf(std::string_view texte)
{
    std::string sortie;
    sortie.reserve(texte.size() + texte.size() / 16);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '\r') {
            sortie += "\r\n";
            // The LF of a CR LF pair is skipped, or the pair would count as two line ends.
            // "a\rb\nc\r\nd" gets exactly three.
            if (i + 1 < texte.size() && texte[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            sortie += "\r\n";
        } else {
            sortie.push_back(c);
        }
    }
    return sortie;
}

} // namespace pageweb
