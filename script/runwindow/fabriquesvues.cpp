// The window's factories of the toolbars, list views, tree views and grids,
// with their events.
#include "platform/ocx/flexgrid.h"
#include "platform/ocx/listview.h"
#include "platform/ocx/toolbar.h"
#include "platform/ocx/treeview.h"
#include "script/runwindow/evenements.h"
#include "script/runwindow/fabriques.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using forms::ControlArray;
namespace ev = evenements;

// Only `creer` is filled, so text and value fall to the generic reading of the class unless the
// caller adds readers. `brancher` runs before the array is handed over, so it never reaches its
// owner without its event handlers.
template <class T, class Brancher> Fabrique fabrique(int genre, Brancher brancher)
{
    Fabrique f;
    // The kind and the binder are captured by value because this runs long after the call that
    // built the factory has returned.
    f.creer = [genre, brancher](forms::Conteneur& c, const std::string& nom) {
        auto t = std::make_unique<ControlArray<T>>(c, nom);
        brancher(*t, genre);
        return std::unique_ptr<forms::ControlArrayBase>(std::move(t));
    };
    return f;
}

// The tag is read at the double click, not when the array is made, so a tag changed meanwhile
// counts. The handler may hold the array by reference: it is stored in that same array, whose heap
// address stays put when the owning pointer moves.
template <class T> Fabrique doubleclic(int genre)
{
    return fabrique<T>(
        genre, [](ControlArray<T>& t, int) { t.on(&T::onDblClick, [&t](int i) { ev::tirer(t[i].tag()); }); });
}

Fabrique outils(int genre)
{
    // One binder serves two kinds, so each array's handler keeps its own kind number to say which
    // toolbar was clicked.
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
    // These casts are unchecked: the readers must only receive members of an array that this same
    // factory made.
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
        // With no item to read, the text is empty. No `fixertexte` is set, so writing stays with
        // the generic path.
        const ocx::ListView::Article* a = l.item(l.selectedItem());
        return a ? a->texte : std::string();
    };
    f.valeur = [](forms::Control& c) { return double(static_cast<T&>(c).selectedItem()); };
    return f;
}

} // namespace

void ajouterfabriquesvues(std::array<Fabrique, nbgenres>& f)
{
    f[genres::toolb] = outils(genres::toolb);
    f[genres::ftoolb] = outils(genres::ftoolb);
    f[genres::ltoolb] = menus(genres::ltoolb);
    f[genres::lltoolb] = menus(genres::lltoolb);
    f[genres::bureauv] = listes<ocx::ListViewIcones>(genres::bureauv);
    f[genres::bureauvf] = listes<ocx::ListViewIcones>(genres::bureauvf);
    f[genres::tree] = arbres(genres::tree);
    f[genres::ftree] = arbres(genres::ftree);
    f[genres::listv] = listes<ocx::ListViewRapport>(genres::listv);
    f[genres::listvf] = listes<ocx::ListViewRapport>(genres::listvf);
    f[genres::grid] = grilles(genres::grid);
    f[genres::fgrid] = grilles(genres::fgrid);
    // This must follow the `arbres` lines above, since assigning a whole factory would drop the
    // reader added here.
    for (int g : {genres::tree, genres::ftree})
        f[g].texte = [](forms::Control& c) {
            auto& a = static_cast<ocx::TreeView&>(c);
            return a.text(a.selectedItem());
        };
}

} // namespace Vexo
