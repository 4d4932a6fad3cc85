// The window's factories of the toolbars, list views, tree views and grids,
// with their events.
#include "platform/ocx/flexgrid.h"
#include "platform/ocx/listview.h"
#include "platform/ocx/toolbar.h"
#include "platform/ocx/treeview.h"
#include "script/runwindow/evenements.h"
#include "script/runwindow/fabriques.h"

namespace Vexo
{

namespace
{

using forms::ControlArray;
namespace ev = evenements;

template <class T, class Brancher> Fabrique fabrique(int genre, Brancher brancher)
{
    Fabrique f;
    f.creer = [genre, brancher](forms::Conteneur& c, const std::string& nom) {
        auto t = std::make_unique<ControlArray<T>>(c, nom);
        brancher(*t, genre);
        return std::unique_ptr<forms::ControlArrayBase>(std::move(t));
    };
    return f;
}

template <class T> Fabrique doubleclic(int genre)
{
    return fabrique<T>(
        genre, [](ControlArray<T>& t, int) { t.on(&T::onDblClick, [&t](int i) { ev::tirer(t[i].tag()); }); });
}

Fabrique outils(int genre)
{
    return fabrique<ocx::Toolbar>(genre, [](ControlArray<ocx::Toolbar>& t, int g) {
        t.on(&ocx::Toolbar::onButtonClick, [g](int i, int b) { ev::boutonclique(g, i, b); });
    });
}

Fabrique menus(int genre)
{
    return fabrique<ocx::Toolbar>(genre, [](ControlArray<ocx::Toolbar>& t, int g) {
        t.on(&ocx::Toolbar::onButtonMenuClick, [g](int i, int b, int m) { ev::entreechoisie(g, i, b, m); });
    });
}

Fabrique arbres(int genre)
{
    return fabrique<ocx::TreeView>(genre, [](ControlArray<ocx::TreeView>& t, int g) {
        t.on(&ocx::TreeView::onNodeClick, [g](int i, int n) { ev::noeudclique(g, i, n); });
    });
}

// A grid's text is its current cell's (ALIAS binds string variables to it).
Fabrique grilles(int genre)
{
    Fabrique f = doubleclic<ocx::FlexGrid>(genre);
    f.texte = [](forms::Control& c) { return static_cast<ocx::FlexGrid&>(c).text(); };
    f.fixertexte = [](forms::Control& c, const std::string& t) { static_cast<ocx::FlexGrid&>(c).setText(t); };
    f.valeur = [](forms::Control& c) { return double(static_cast<ocx::FlexGrid&>(c).row()); };
    return f;
}

// A list's text and value: its selected item's text and number.
template <class T> Fabrique listes(int genre)
{
    Fabrique f = doubleclic<T>(genre);
    f.texte = [](forms::Control& c) {
        auto& l = static_cast<T&>(c);
        const ocx::ListView::Article* a = l.item(l.selectedItem());
        return a ? a->texte : std::string();
    };
    f.valeur = [](forms::Control& c) { return double(static_cast<T&>(c).selectedItem()); };
    return f;
}

} // namespace

void ajouterfabriquesvues(std::array<Fabrique, nbgenres>& f)
{
    f[13] = outils(13);
    f[14] = outils(14);
    f[19] = menus(19);
    f[20] = menus(20);
    f[55] = listes<ocx::ListViewIcones>(55);
    f[56] = listes<ocx::ListViewIcones>(56);
    f[57] = arbres(57);
    f[58] = arbres(58);
    f[59] = listes<ocx::ListViewRapport>(59);
    f[60] = listes<ocx::ListViewRapport>(60);
    f[61] = grilles(61);
    f[62] = grilles(62);
    for (int g : {57, 58})
        f[g].texte = [](forms::Control& c) {
            auto& a = static_cast<ocx::TreeView&>(c);
            return a.text(a.selectedItem());
        };
}

} // namespace Vexo
