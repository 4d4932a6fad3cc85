// The library's tool-box bars as the editor and the reader fill them: the
// folders of one level as bars, keyed in upper case, and what lies in each
// as its items.
#pragma once

#include "common/nompropre.h"
#include "controls/toolboxbar.h"
#include "platform/text/cp1252.h"
#include "tools/books/bibliotheque.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tools::livres
{

// Removes every bar, from the last.
inline void viderbarres(controls::ToolBoxBarCtl& barres)
{
    controls::cToolBoxBarCollection b = barres.Bars();
    for (int n = b.Count(); n >= 1; --n)
        b.Remove(double(n));
}

// Adds the folders of `dossier` as bars, then the entries (key, caption)
// that `articles` gives for each bar's key as its items, with `icone`.
template <class F>
void remplirbarres(controls::ToolBoxBarCtl& barres, const std::string& dossier, F articles, int icone = 0)
{
    controls::cToolBoxBarCollection b = barres.Bars();
    for (const std::string& nom : sousdossiers(dossier))
        b.Add(clebarre(nom), {}, Module1::nompropre(nom), -1);
    for (int n = 1; n <= b.Count(); ++n) {
        auto barre = b.item(double(n)).valeur;
        if (!barre)
            continue;
        const std::string cle = cp1252::trim(barre->Key().valeur);
        auto items = barre->Items().valeur;
        if (cle.empty() || !items)
            continue;
        for (const auto& [cleitem, legende] : articles(cle))
            items->Add(cleitem, {}, legende, icone);
    }
    barres.Refresh();
}

// The themes of the library as bars, their authors (keyed by their full
// path) as items.
inline void remplirthemes(controls::ToolBoxBarCtl& barres, int icone = 0)
{
    const std::string racine = racinebibliotheque();
    remplirbarres(
        barres, racine,
        [&racine](const std::string& cle) {
            std::vector<std::pair<std::string, std::string>> auteurs;
            const std::string theme = racine + "\\" + cp1252::lower(cle);
            for (const std::string& nom : sousdossiers(theme))
                auteurs.emplace_back(theme + "\\" + nom, Module1::nompropre(nom));
            return auteurs;
        },
        icone);
}

// The categories of an open book as bars, their pages as items in the
// order the user left them.
inline void remplircategories(controls::ToolBoxBarCtl& barres, const std::string& ouvert, int icone = 0)
{
    remplirbarres(
        barres, ouvert,
        [&ouvert](const std::string& cle) {
            std::vector<std::pair<std::string, std::string>> pages;
            for (const std::string& page : pagesenordre(ouvert + "\\" + cp1252::lower(cle)))
                pages.emplace_back(clepage(cle, page), Module1::nompropre(page));
            return pages;
        },
        icone);
}

// Where a click records an item: its caption, key and index.
struct Choix {
    std::string& titre;
    std::string& cle;
    int16_t& index;
};
// A bar as a click records it: its key and index.
inline void noterbarre(const controls::cToolBoxBar& barre, std::string& cle, int16_t& index)
{
    cle = barre.Key().valeur;
    index = int16_t(barre.Index().valeur);
}
// The first bar of `liste`, when it has one, recorded as chosen: its key
// and index 1.
inline void noterpremierebarre(controls::ToolBoxBarCtl& liste, std::string& cle, int16_t& index)
{
    if (auto premiere = liste.Bars().item(1.0).valeur) {
        cle = premiere->Key().valeur;
        index = 1;
    }
}
// An item as a click records it, with its bar's key and index (left as
// they are when it has none).
inline void noteritem(const controls::cToolItem& item, Choix article, std::string& clebarre,
                      int16_t& indexbarre)
{
    article.titre = item.Caption().valeur;
    article.cle = item.Key().valeur;
    article.index = int16_t(item.Index().valeur);
    if (auto barre = item.OwnerBar().valeur)
        noterbarre(*barre, clebarre, indexbarre);
}

// The books of an author folder (its key), proper-cased.
inline std::vector<std::string> livresdauteur(std::string_view cleauteur)
{
    std::vector<std::string> livres;
    for (const std::string& nom : sousdossiers(cp1252::lower(cp1252::trim(cleauteur))))
        livres.push_back(Module1::nompropre(nom));
    return livres;
}

} // namespace tools::livres
