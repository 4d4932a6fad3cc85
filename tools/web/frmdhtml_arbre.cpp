// The tree of the chosen desk project: its themes and sites in Bur1, the
// pages of the chosen site in Bur2, and the choices made in them.
#include "tools/web/frmdhtml.h"

#include "desk/etatoutils.h"
#include "platform/text/cp1252.h"
#include "start/textes.h"
#include "tools/web/page/arbre.h"

namespace Module1
{

// Bur1 gets one bar per theme and one item per site, Bur2 the chosen site's pages. A site click
// fills htxbur3 to htxbur6; listepages then reads the last two and records each item's file in
// fichierspages_, where Bur2_ItemClick finds the page to open. The three click handlers ask
// abandonnerpage before they change the choice, so a refusal leaves it as it was. While
// arbreoccupe is 1, theme and page events return at once.
void FrmDhtml::listethemes()
{
    htxbur3.clear();
    htxbur4.clear();
    htxbur5.clear();
    htxbur6.clear();
    Combo3.clear();
    Combo4.clear();
    videthemes();
    videpages();
    controls::cToolBoxBarCollection barres = Bur1.Bars();
    for (const pageweb::Theme& theme : pageweb::themes(chemin2, texte(696), texte(697))) {
        const auto barre = barres.Add(theme.cle, {}, theme.legende, -1).valeur;
        if (!barre)
            continue; // a key the bar refuses (digits only, a repeat)
        auto articles = barre->Items().valeur;
        if (!articles)
            continue;
        for (const pageweb::Site& site : theme.sites)
            articles->Add(site.cle, {}, site.legende, 3);
    }
    Bur1.Refresh();
    etatachange();
}

void FrmDhtml::videthemes()
{
    controls::cToolBoxBarCollection barres = Bur1.Bars();
    controls::viderbarres(barres);
    htxbur3.clear();
    htxbur4.clear();
    htxbur5.clear();
    htxbur6.clear();
    fermerpage();
}

// Items go from the last position down, so a removal never shifts one still to be visited; the bar
// itself stays for listepages to refill.
void FrmDhtml::videpages()
{
    chemin1 = chemin2 + "\\";
    fichierpage.clear();
    reference_.clear();
    fichierspages_.clear();
    if (auto barre = Bur2.Bars().item(std::string("bureau")).valeur)
        if (auto articles = barre->Items().valeur)
            for (int i = articles->Count().valeur; i >= 1; --i)
                articles->Remove(double(i));
    Bur2.Refresh();
}

void FrmDhtml::listepages()
{
    // Emptied before the test, so with no site chosen the old pages don't stay on show.
    videpages();
    if (htxbur5.empty() || htxbur6.empty())
        return;
    auto barre = Bur2.Bars().item(std::string("bureau")).valeur;
    auto articles = barre ? barre->Items().valeur : std::nullopt;
    if (!articles)
        return;
    for (const pageweb::PageSite& page : pageweb::pages(htxbur5)) {
        // Recorded only when the bar took the item, so a refused key can't replace the file of an
        // item already listed.
        if (articles->Add(page.cle, {}, page.legende, 2).valeur)
            fichierspages_[page.cle] = page.fichier;
    }
    Bur2.Refresh();
    etatachange();
}

void FrmDhtml::Bur1_BarSelected(const std::string& cle)
{
    if (arbreoccupe == 1)
        return;
    if (!abandonnerpage()) {
        etatachange();
        return;
    }
    arbreoccupe = 1;
    htxbur3 = chemin2 + "\\" + cle;
    if (auto barre = Bur1.Bars().item(cle).valeur)
        htxbur4 = barre->Caption().valeur;
    changervue(0);
    fermerpage();
    videpages();
    arbreoccupe = 0;
    Combo3.clear();
    Combo4.clear();
    etatachange();
}

void FrmDhtml::Bur1_ItemClick(const std::string& cle)
{
    if (!abandonnerpage())
        return;
    // The event gives only the item's key, so the bars are searched from the first, and the first
    // one holding the key names the theme.
    for (int b = 1; b <= Bur1.Bars().Count(); ++b) {
        auto barre = Bur1.Bars().item(double(b)).valeur;
        auto articles = barre ? barre->Items().valeur : std::nullopt;
        auto article = articles ? articles->item(cle).valeur : std::nullopt;
        if (!article)
            continue;
        htxbur5 = cle;
        htxbur6 = article->Caption().valeur;
        // A site captioned texte(697), in whatever case, is its own base folder; another site
        // takes its theme's, so chemin2 "D:\web" and bar key "jeux" give "D:\web\jeux".
        if (cp1252::lower(htxbur6) == cp1252::lower(texte(697)))
            htxbur3 = htxbur5;
        else
            htxbur3 = chemin2 + "\\" + barre->Key().valeur;
        htxbur4 = barre->Caption().valeur;
        break;
    }
    changervue(0);
    fermerpage();
    listepages();
    listetableaux();
    listemodeles();
    etatachange();
}

// The page opened is the file its item was listed from.
void FrmDhtml::Bur2_ItemClick(const std::string& cle)
{
    if (arbreoccupe == 1)
        return;
    const auto fichier = fichierspages_.find(cp1252::lower(cle));
    if (fichier == fichierspages_.end() || fichier->second.empty())
        return;
    if (!abandonnerpage())
        return;
    arbreoccupe = 1;
    changervue(0);
    fichierpage = fichier->second;
    chemin1 = cp1252::lower(htxbur5);
    // The undo text belongs to the page being left and must not be loadable into the new one.
    htmlmemo.clear();
    ouvrirpage();
    donnerfocus();
    arbreoccupe = 0;
    etatachange();
}

} // namespace Module1
