// The element arrays made at first use, with every family installed: a
// program that loads no element of a kind makes none of its members, and
// the first element of a kind comes out as when the load made the kind.
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QMenu>

#include "platform/forms/line.h"
#include "platform/forms/shape.h"
#include "script/runwindow/essaisfenetre.h"
#include "script/runwindow/fabriques.h"
#include "script/runwindow/genres.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"
#include "start/textes.h"

#include <array>
#include <sstream>

namespace Vexo
{
// Every instruction family (script/installation, above this folder: the
// tests link it and declare the one routine they call).
void installertout();
} // namespace Vexo

namespace
{

struct Installation {
    Installation() { Vexo::installertout(); }
};

class Tableaux : private Installation, public essaisfenetre::Fixture
{
protected:
    bool lancer(const std::string& instructions)
    {
        return ouvrir({"WINDOW(A, 640, 480)\nWINDOW(D,Tableaux)\n" + instructions});
    }
    // What a script or the harness reads of a member.
    std::string releve(int genre, forms::Control& c)
    {
        std::ostringstream o;
        const forms::Font& p = c.font();
        o << c.typeName() << " " << c.pixels().x() << "," << c.pixels().y() << " " << c.pixels().width()
          << "x" << c.pixels().height() << " visible " << c.visible() << " enabled " << c.enabled() << " tab "
          << c.tabStop() << " tag [" << c.tag() << "] tip [" << c.toolTipText() << "] colours "
          << c.backColor() << "/" << c.foreColor() << " font " << p.name() << " " << p.size() << " "
          << p.bold() << p.italic() << " text [" << Vexo::texteelement(genre, c) << "] value "
          << Vexo::valeurelement(genre, c);
        return o.str();
    }
};

int calendriers()
{
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        n += qobject_cast<QCalendarWidget*>(w) != nullptr;
    return n;
}

// Ten labels: only the labels' array is made; no other kind, no fixed
// array (calendars, date pickers, lists, balloon, calculator), no calendar
// widget. A state query of another kind makes it.
TEST_F(Tableaux, ALoadMakesOnlyTheKindsItsProgramUses)
{
    std::string etiquettes;
    for (int n = 1; n <= 10; ++n)
        etiquettes += "LABEL(A, 0, " + std::to_string(n) + ", 10, " + std::to_string(n * 30) +
                      ", 180, 24, Arial, 9,Etiquette, 0, 0, 1, 16777215, 0, 0, 0)\n";
    const bool lignes = f.medias.lignesfaites();
    std::array<bool, 5> menus{};
    for (int n = 1; n <= 5; ++n)
        menus[static_cast<std::size_t>(n - 1)] = f.itemssicrees(n) != nullptr;
    ASSERT_TRUE(lancer(etiquettes));
    for (int g = 0; g < Vexo::nbgenres; ++g)
        EXPECT_EQ(f.tableausicree(g) != nullptr, g == Vexo::genres::label) << "kind " << g;
    for (const Vexo::TableauFixe& t : Vexo::tableauxfixes())
        EXPECT_EQ(f.fixesicree(t.nom), nullptr) << t.nom;
    EXPECT_EQ(calendriers(), 0);
    EXPECT_EQ(f.tableau(Vexo::genres::label)->ubound(), 10);
    // Nor the selection frames' lines, nor the items of the script menus
    // (unless an earlier test of this process used them).
    EXPECT_EQ(f.medias.lignesfaites(), lignes);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(f.itemssicrees(n) != nullptr, menus[static_cast<std::size_t>(n - 1)]) << "menu " << n;

    ASSERT_NE(f.fixe("Vdate"), nullptr);
    EXPECT_EQ(calendriers(), 1);
    EXPECT_NE(f.fixesicree("Vdate"), nullptr);
    // Closing walks the kinds that exist and makes none.
    f.term_Click();
    EXPECT_EQ(f.tableausicree(Vexo::genres::file), nullptr);
    EXPECT_EQ(f.fixesicree("DTPicker"), nullptr);
}

// Element 1 (and the design members) of every kind (the web engine's
// apart) made while the window is open, then again in a second window,
// whose load makes and designs the kinds that now exist: the same
// settings, read as scripts and the harness read them.
TEST_F(Tableaux, TheFirstElementOfAKindIsAsWhenTheLoadMadeTheKind)
{
    // (In a process where a kind was made already, that kind is left out.)
    std::vector<int> genres;
    for (int g = 0; g < Vexo::nbgenres; ++g)
        if (g != Vexo::genres::web && g != Vexo::genres::wweb && g != Vexo::genres::dhtml &&
            !f.tableausicree(g))
            genres.push_back(g);
    // Each member's readings, then the members from back to front on
    // each surface (windowed, then windowless).
    const auto relever = [&] {
        std::map<int, std::vector<std::string>> r;
        std::map<const void*, std::string> noms;
        for (int g : genres) {
            EXPECT_EQ(Vexo::assurerelement(g, 1), 1) << g;
            forms::ControlArrayBase* t = f.tableau(g);
            for (int i : t->indices()) {
                forms::Control* m = t->membre(i);
                r[g].push_back(releve(g, *m));
                noms[m->widgetQt() ? static_cast<const void*>(m->widgetQt()) : m] =
                    std::to_string(g) + ":" + std::to_string(i);
            }
        }
        for (forms::Conteneur* c :
             {static_cast<forms::Conteneur*>(&f.Feuille), static_cast<forms::Conteneur*>(&f)}) {
            std::vector<std::string>& ordre = r[-1];
            for (QObject* o : c->widgetHote()->children())
                if (noms.count(o))
                    ordre.push_back(noms[o]);
            ordre.push_back("|");
            for (forms::ControlSansFenetre* s : c->ordreSansFenetre())
                if (noms.count(s))
                    ordre.push_back(noms[s]);
            ordre.push_back("|");
        }
        return r;
    };
    ASSERT_TRUE(lancer(""));
    const auto premierusage = relever();
    const bool activee = f.activee();
    f.term_Click();
    ASSERT_TRUE(lancer(""));
    EXPECT_EQ(f.activee(), activee);
    const auto achargement = relever();
    for (const auto& [g, releves] : premierusage)
        EXPECT_EQ(releves, achargement.at(g)) << "kind " << g << " (-1: the order on the surfaces)";
}

// The cross and guides of the selection frames and the items of the script
// menus, made while the window is open (after its first activation), then
// again by the next load: the same settings, every drawing surface's
// windowless controls in the same order (its frame, then its lines), each
// menu's popup with the same entries once the menu shows.
TEST_F(Tableaux, TheFramesLinesAndTheMenusItemsAreMadeAtFirstUseAsByTheLoad)
{
    const auto relever = [&] {
        std::vector<std::string> r;
        for (int k = 1; k <= 6; ++k)
            for (int s = 0; s < 25; ++s) {
                forms::Line& l = f.medias.ligne(k)[s];
                std::ostringstream o;
                o << l.name() << "(" << s << ") " << l.visible() << " " << l.x1() << "," << l.y1() << " "
                  << l.x2() << "," << l.y2() << " " << l.borderWidth() << l.borderStyle() << " "
                  << l.drawMode() << " " << l.borderColor() << " [" << l.tag() << "]";
                r.push_back(o.str());
            }
        for (int s = 0; s < 25; ++s) {
            std::string ordre;
            for (forms::ControlSansFenetre* c : f.OPicture[s].ordreSansFenetre())
                ordre += c->name() + "(" + std::to_string(c->index()) + ") ";
            r.push_back(ordre);
        }
        for (int n = 1; n <= 5; ++n) {
            forms::ControlArray<forms::Menu>& t = *f.items(n);
            for (int i = 0; i < 20; ++i) {
                std::ostringstream o;
                o << t[i].name() << "(" << i << ") [" << t[i].caption() << "] " << t[i].visible()
                  << t[i].enabled() << t[i].checked() << " [" << t[i].tag() << "]";
                r.push_back(o.str());
            }
            forms::Menu& m = *f.menu(n);
            m.setVisible(true);
            std::string entrees;
            for (QAction* a : m.sousMenu()->actions())
                entrees += a->text().toStdString() + (a->isVisible() ? "+" : "-") + " ";
            r.push_back(entrees);
        }
        return r;
    };
    // A menu that a script shows before it uses its items shows them.
    ASSERT_TRUE(lancer("MENUBAR(B, 4, 0, 1)\n"));
    ASSERT_NE(f.itemssicrees(4), nullptr);
    ASSERT_NE(f.menu(4)->sousMenu(), nullptr);
    EXPECT_EQ(f.menu(4)->sousMenu()->actions().size(), 20);
    f.term_Click();

    ASSERT_TRUE(lancer(""));
    const auto premierusage = relever();
    for (int s = 0; s < 25; ++s) {
        std::string attendu = "OShape(" + std::to_string(s) + ") ";
        for (int k = 1; k <= 6; ++k)
            attendu += "Line" + std::to_string(k) + "(" + std::to_string(s) + ") ";
        EXPECT_EQ(premierusage[static_cast<std::size_t>(150 + s)], attendu) << "surface " << s;
    }
    const bool activee = f.activee();
    f.term_Click();
    ASSERT_TRUE(lancer(""));
    EXPECT_EQ(f.activee(), activee);
    EXPECT_EQ(relever(), premierusage);
    // Item 0 of an empty menu shows the text of an empty menu.
    if (activee) {
        EXPECT_EQ(f.items(3)->get(0)->caption(), Module1::texte(194));
    }
}

} // namespace
