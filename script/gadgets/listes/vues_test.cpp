// The tree views, list views and grids on the real window: nodes and their
// tags, the node-event switch and the shared tree colour; report columns,
// cells, marks and sorting; icon lists; the grid's numbers, rows, text form,
// file and search.
#include "platform/fs/chemins.h"
#include "platform/ocx/flexgrid.h"
#include "platform/ocx/listview.h"
#include "platform/ocx/treeview.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/runwindow/evenements.h"
#include "start/genres.h"
#include "tests/support/testenv.h"

namespace
{

using namespace Vexo;

const std::string script20bloc = "SUBROUTINE(1, 2, 3)\nappel = appel + 1\nbloc = V0\nENDSUB(A)\n";

class VuesListes : public essaisgadgets::Fixture
{
protected:
    template <class T> T* element(int genre, int n) { return f.element<T>(genre, n); }
    static std::vector<std::string> cellules(ocx::FlexGrid* g)
    {
        std::vector<std::string> v;
        for (int r = 0; g && r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c)
                v.push_back(g->textMatrix(r, c));
        return v;
    }
};

// Nodes by key under their parents; refused keys add nothing; Z reads by
// position (limited to the nodes), R the selection and its kin.
TEST_F(VuesListes, TreeNodesKeysAndSelection)
{
    suivis = {"y", "w", "s", "b"};
    textessuivis = {"z0$", "z9$", "r0$", "r2$", "r3$"};
    ASSERT_TRUE(lancer(
        "TREEVIEW(A, 0, 1, 0, 0, 200, 200, 1, 1, Arial, 9, 20, 1)\n"
        "TREEVIEW(P, 0, 1, lit, Litt\xE9rature , 3, 20, 2)\nTREEVIEW(Q, 0, 1,lit,rom,Romans, 4, 20, 3)\n"
        "TREEVIEW(Q, 0, 1,rom,hugo,Hugo, 4, 25, 3)\nTREEVIEW(P, 0, 1,lit,Double, 3, 20, 2)\n"
        "TREEVIEW(Q, 0, 1,absent,x,X, 4, 20, 3)\nTREEVIEW(Y, 0, 1, y)\n"
        "TREEVIEW(Z, 0, 1, 0, 0, z0$)\nTREEVIEW(Z, 0, 1, 9, 1, z9$)\n",
        {"SUBROUTINE(9)\nTREEVIEW(R, 0, 1, 0, r0$)\nTREEVIEW(R, 0, 1, 2, r2$)\n"
         "TREEVIEW(R, 0, 1, 3, r3$)\nTREEVIEW(W, 0, 1, w)\nTREEVIEW(T, 0, 1, s, b)\nENDSUB(A)\n"}));
    auto* a = element<ocx::TreeView>(Vexo::genres::tree, 1);
    ASSERT_EQ(a->count(), 3);
    EXPECT_EQ(dernier("y"), 3);
    EXPECT_EQ(dernierTexte("z0$"), "Litt\xE9rature");
    EXPECT_EQ(dernierTexte("z9$"), "hugo");
    EXPECT_EQ(a->parent(3), 2);
    a->setSelectedItem(3);
    f.lancerevenement(20, 9);
    EXPECT_EQ(dernierTexte("r0$"), "Hugo");
    EXPECT_EQ(dernierTexte("r2$"), "Romans");
    EXPECT_EQ(dernierTexte("r3$"), "Litt\xE9rature");
    EXPECT_EQ(dernier("w"), 0);
    EXPECT_EQ(dernier("s"), 25);
    EXPECT_EQ(dernier("b"), 3);
}

// A node click runs the tree's tag, or the node's own once V switched node
// events on; U calls the selected node's tag from the statement.
TEST_F(VuesListes, NodeClicksFollowTheSwitch)
{
    suivis = {"appel", "bloc"};
    ASSERT_TRUE(
        lancer("appel = 0\nbloc = 0\nTREEVIEW(A, 1, 2, 0, 0, 200, 200, 1, 0, Arial, 9, 20, 1)\n"
               "TREEVIEW(P, 1, 2,a,Alpha, 1, 20, 2)\nTREEVIEW(P, 1, 2,b,Beta, 1, 0, 0)\n",
               {script20bloc + std::string("SUBROUTINE(8)\nTREEVIEW(V, 1, 2, 1)\nENDSUB(A)\n"
                                           "SUBROUTINE(9)\nbloc = 0\nTREEVIEW(U, 1, 2, 1)\nENDSUB(A)\n")}));
    auto* a = element<ocx::TreeView>(Vexo::genres::ftree, 2);
    a->setSelectedItem(1);
    evenements::noeudclique(58, 2, 1);
    EXPECT_EQ(dernier("bloc"), 1);
    f.lancerevenement(20, 8);
    evenements::noeudclique(58, 2, 1);
    EXPECT_EQ(dernier("bloc"), 2);
    const std::size_t runs = releves.size();
    evenements::noeudclique(58, 2, 2); // a node without a tag runs nothing
    EXPECT_EQ(releves.size(), runs);
    f.lancerevenement(20, 9);
    EXPECT_EQ(dernier("bloc"), 2);
}

// Every tree takes the sheet's colour at its first A until J gives one;
// trees show the new colour at their next A, E or node letter.
TEST_F(VuesListes, TreesShareOneColour)
{
    ASSERT_TRUE(lancer("TREEVIEW(A, 0, 1, 0, 0, 100, 100, 1, 0, Arial, 9, 0, 0)\n"
                       "TREEVIEW(J, 255, 0)\nTREEVIEW(A, 1, 1, 0, 0, 100, 100, 1, 0, Arial, 9, 0, 0)\n",
                       {"SUBROUTINE(1)\nTREEVIEW(E, 0, 1, 0, 0, 100, 100)\nENDSUB(A)\n"}));
    EXPECT_EQ(element<ocx::TreeView>(Vexo::genres::tree, 1)->backColor(), f.Feuille.backColor());
    EXPECT_EQ(element<ocx::TreeView>(Vexo::genres::ftree, 1)->backColor(), 255u);
    f.lancerevenement(20, 1);
    EXPECT_EQ(element<ocx::TreeView>(Vexo::genres::tree, 1)->backColor(), 255u);
}

// Columns from position 0, cells by column, marks, keys, sorting that
// renumbers the items, the selection.
TEST_F(VuesListes, ReportColumnsCellsAndSorting)
{
    suivis = {"t", "m", "g"};
    textessuivis = {"u0$", "u1$", "u9$", "k$"};
    ASSERT_TRUE(lancer("LISTVIEWLIST(A, 1, 1, 0, 0, 300, 200, 1, 0, Arial, 9, 20, 1)\n"
                       "LISTVIEWLIST(P, 1, 1, 0, 120, 0,Titre)\nLISTVIEWLIST(P, 1, 1, 0, 90, 0,N\xB0)\n"
                       "LISTVIEWLIST(P, 1, 1, 70000, 90, 0,Trop)\n"
                       "LISTVIEWLIST(Q, 1, 1, 0, Germinal )\nLISTVIEWLIST(Q, 1, 1, 0,Candide)\n"
                       "LISTVIEWLIST(R, 1, 1, 1, 1,Zola)\nLISTVIEWLIST(R, 1, 1, 1, 2,trop)\n"
                       "LISTVIEWLIST(N, 1, 1, 2, 0, c )\nLISTVIEWLIST(V, 1, 1, 2, 9, 1)\n"
                       "LISTVIEWLIST(K, 1, 1, 5)\nLISTVIEWLIST(L, 1, 1, 2, 1)\nLISTVIEWLIST(T, 1, 1, t)\n"
                       "LISTVIEWLIST(M, 1, 1, 2, m)\nLISTVIEWLIST(U, 1, 1, 2, 0, u0$)\n"
                       "LISTVIEWLIST(U, 1, 1, 2, 1, u1$)\nLISTVIEWLIST(U, 1, 1, 9, 0, u9$)\n"
                       "LISTVIEWLIST(N, 1, 1, 1, 1, k$)\nLISTVIEWLIST(G, 1, 1, g)\n"));
    auto* l = element<ocx::ListViewRapport>(Vexo::genres::listvf, 1);
    ASSERT_EQ(l->columnCount(), 2);
    EXPECT_EQ(l->column(1)->entete, "N\xB0");
    EXPECT_EQ(dernier("g"), 2);
    EXPECT_EQ(dernier("t"), 2);
    EXPECT_EQ(dernier("m"), 1);
    EXPECT_EQ(dernierTexte("u0$"), "Germinal");
    EXPECT_EQ(dernierTexte("u1$"), "Zola");
    EXPECT_EQ(dernierTexte("u9$"), "");
    EXPECT_EQ(dernierTexte("k$"), "c");
    EXPECT_TRUE(l->itemChecked(1));
    EXPECT_EQ(l->subItem(2, 2), "");
}

TEST_F(VuesListes, IconListItems)
{
    suivis = {"r", "w"};
    textessuivis = {"c$", "k$", "s$"};
    ASSERT_TRUE(
        lancer("LISTVIEWICON(A, 0, 1, 0, 0, 300, 200, 1, 1, 2, Arial, 9, 20, 1)\n"
               "LISTVIEWICON(P, 0, 1, 4, Poire , p )\nLISTVIEWICON(P, 0, 1, 0,Abricot,a)\n"
               "LISTVIEWICON(P, 0, 1, 5,Autre,a)\nLISTVIEWICON(K, 0, 1, 1)\nLISTVIEWICON(L, 0, 1, 2, 1)\n"
               "LISTVIEWICON(R, 0, 1, r, c$, k$)\nLISTVIEWICON(V, 0, 1, 1, Abricot ,a)\n"
               "LISTVIEWICON(S, 0, 1, 1, s$, k$)\nLISTVIEWICON(W, 0, 1, w)\nLISTVIEWICON(H, 0, 1, 1)\n"));
    auto* l = element<ocx::ListViewIcones>(Vexo::genres::bureauv, 1);
    EXPECT_EQ(dernier("w"), 2);
    EXPECT_EQ(dernier("r"), 2);
    EXPECT_EQ(dernierTexte("c$"), "Poire");
    EXPECT_EQ(dernierTexte("s$"), "Abricot");
    EXPECT_EQ(l->item(1)->texte, " Abricot ");
    EXPECT_EQ(l->item(2)->icone, 4);
    EXPECT_EQ(l->view(), 2);
}

// A background picture from a file, a PNG among them; a missing file
// changes nothing, the placing included.
TEST_F(VuesListes, BackgroundPictures)
{
    const QString d = testenv::freshDir();
    QImage rouge(20, 10, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    ASSERT_TRUE(rouge.save(d + "/fond.png"));
    const std::string chemin = chemins::versWindows(d + "/fond.png");
    ASSERT_TRUE(lancer("LISTVIEWLIST(A, 0, 1, 0, 0, 300, 200, 1, 0, Arial, 9, 20, 1)\n"
                       "LISTVIEWLIST(X, 0, 1, 9," +
                       chemin + ")\nLISTVIEWLIST(X, 0, 1, 2," + chemin + ".absent)\n"));
    auto* l = element<ocx::ListViewRapport>(Vexo::genres::listv, 1);
    EXPECT_TRUE(l->hasPicture());
    EXPECT_EQ(l->pictureAlignment(), 5);
}

// U writes numbers with the decimal places asked (halves to even); V reads
// a cell's leading number.
TEST_F(VuesListes, GridNumbers)
{
    struct {
        const char* ecrit;
        const char* texte;
    } ecritures[] = {{"MATHTOOLS(F, 2)\nMSFLEXGRID(U, 0, 1, 2.125)", "2.12"},
                     {"MATHTOOLS(F, 2)\nMSFLEXGRID(U, 0, 1, 2.375)", "2.38"},
                     {"MATHTOOLS(F, 2)\nMSFLEXGRID(U, 0, 1, 0.5)", "0.5"},
                     {"MATHTOOLS(F, 0)\nMSFLEXGRID(U, 0, 1, -3.9)", "-3"}};
    for (const auto& c : ecritures) {
        ASSERT_TRUE(lancer(std::string(c.ecrit) + "\n"));
        EXPECT_EQ(element<ocx::FlexGrid>(Vexo::genres::grid, 1)->text(), c.texte) << c.ecrit;
        f.term_Click();
    }
    struct {
        const char* cellule;
        double valeur;
    } lectures[] = {{"12.5 kg", 12.5}, {"2,5", 2}, {"abc", 0}, {"  -4", -4}};
    suivis = {"v"};
    ASSERT_TRUE(lancer("MSFLEXGRID(D, 0, 1, 1)\n", {"SUBROUTINE(1)\nMSFLEXGRID(V, 0, 1, v)\nENDSUB(A)\n"}));
    for (const auto& c : lectures) {
        element<ocx::FlexGrid>(Vexo::genres::grid, 1)->setText(c.cellule);
        f.lancerevenement(20, 1);
        EXPECT_EQ(dernier("v"), c.valeur) << c.cellule;
    }
}

// K deletes and inserts rows by moving texts; the current cell ends on the
// last cell written.
TEST_F(VuesListes, GridRowsMoveTheirTexts)
{
    suivis = {"c", "r"};
    ASSERT_TRUE(
        lancer("MSFLEXGRID(Y, 0, 1, 1,4|2|a|b|c|d|e|f|g|h, r)\nMSFLEXGRID(K, 0, 1, 0, 1)\n"
               "MSFLEXGRID(Q, 0, 1, c, r)\nMSFLEXGRID(Y, 0, 2, 1,2|2|a|b|c|d, y)\nMSFLEXGRID(K, 0, 2, 1, 0)\n"
               "MSFLEXGRID(K, 0, 2, 1, 9)\n"));
    EXPECT_EQ(cellules(element<ocx::FlexGrid>(Vexo::genres::grid, 1)),
              (std::vector<std::string>{"a", "b", "e", "f", "g", "h"}));
    EXPECT_EQ(dernier("c"), 1);
    EXPECT_EQ(dernier("r"), 2);
    EXPECT_EQ(cellules(element<ocx::FlexGrid>(Vexo::genres::grid, 2)),
              (std::vector<std::string>{"", "", "a", "b", "c", "d"}));
}

// Y both ways, W both ways through a virtual path, Z on the sheet and on
// the window.
TEST_F(VuesListes, GridTextFileAndSearch)
{
    suivis = {"y0", "y1", "y2", "z", "zf", "zr"};
    textessuivis = {"t$"};
    ASSERT_TRUE(lancer("MSFLEXGRID(O, 0, 1, 0, 4)\nMSFLEXGRID(Y, 0, 1, 1,2|4|a|   |c|d|e|f|_|h|, y1)\n"
                       "MSFLEXGRID(Y, 0, 1, 0, t$, y0)\nMSFLEXGRID(Y, 0, 1, 1,2|4|, y2)\n"
                       "MSFLEXGRID(W, 0, 1, 1,TEMP:\\grille.grd)\nMSFLEXGRID(W, 1, 3, 0,TEMP:\\grille.grd)\n"
                       "MSFLEXGRID(Y, 0, 2, 1,3|4|_|_|_|_|_|_|_|_|_|_|_|x, y1)\nMSFLEXGRID(Z, 0, 2, 0, z)\n"
                       "MSFLEXGRID(Y, 1, 2, 1,3|4|_|_|_|_|_|_|_|_|_|_|_|x, y1)\nMSFLEXGRID(Z, 1, 2, 0, zf)\n"
                       "MSFLEXGRID(Z, 1, 2, 1, zr)\n"));
    EXPECT_EQ(dernierTexte("t$"), "2|4|a|_|c|d|e|f|_|h|");
    EXPECT_EQ(dernier("y0"), 1);
    EXPECT_EQ(dernier("y1"), 1);
    EXPECT_EQ(dernier("y2"), 0);
    EXPECT_EQ(cellules(element<ocx::FlexGrid>(Vexo::genres::fgrid, 3)),
              (std::vector<std::string>{"a", "", "c", "d", "e", "f", "", "h"}));
    EXPECT_EQ(dernier("z"), 3);
    EXPECT_EQ(dernier("zf"), 1);
    EXPECT_EQ(dernier("zr"), 0);
}

// A string variable bound to a grid reads and writes its current cell.
TEST_F(VuesListes, BoundVariableIsTheCurrentCell)
{
    textessuivis = {"lu$"};
    ASSERT_TRUE(lancer("MSFLEXGRID(R, 0, 1, 1, 1)\nALIAS(C, g$, 0, 9, 1, r)\nALIAS(E, 1)\ng$(X,Note)\n"
                       "MSFLEXGRID(R, 0, 1, 0, 1)\nMSFLEXGRID(S, 0, 1,Nom)\nlu$(X,g$)\n"));
    auto* g = element<ocx::FlexGrid>(Vexo::genres::grid, 1);
    EXPECT_EQ(g->textMatrix(1, 1), "Note");
    EXPECT_EQ(dernierTexte("lu$"), "Nom");
}

} // namespace
