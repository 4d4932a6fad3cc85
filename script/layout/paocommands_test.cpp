// PAOCOMMANDS A to E: the surfaces' page and group, and the element under a
// point.
#include "script/layout/essaispao.h"

namespace
{

using namespace essaispao;

// Page 2: element 1 at (10, 10, 100, 50) of group 1, element 7 over it at
// (50, 20, 20, 20) placed after it, element 3 hidden, element 4 of group 5.
ListePao surface()
{
    ListePao r = {el("2:1", "", "", 1), el("2:7", "", "", 1), el("2:3"), el("2:4", "", "", 5), el("3:1")};
    auto poser = [](ElementPao& e, int l, int t, int w, int h) {
        e.gauche = l, e.haut = t, e.largeur = w, e.hauteur = h;
    };
    poser(r[0], 10, 10, 100, 50);
    poser(r[1], 50, 20, 20, 20);
    poser(r[2], 0, 0, 200, 200);
    r[2].visible = 0;
    poser(r[3], 150, 150, 10, 10);
    poser(r[4], 0, 0, 500, 500);
    return r;
}

class PaoCommandes : public Table
{
};

TEST_P(PaoCommandes, Valeurs)
{
    verifiercas();
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, PaoCommandes,
    ::testing::Values(
        Cas{"places",
            {},
            "PAOCOMMANDS(A, 30, 2)\nPAOCOMMANDS(B, 24, 5)\nPAOCOMMANDS(D, 99, p, g)\nPAOCOMMANDS(C)\n"
            "PAOCOMMANDS(D, 24, p2, g2)\n",
            {N("p", 2), N("g", 5), N("p2", 0), N("g2", 0)},
            {},
            true},
        Cas{"element sous un point",
            surface(),
            "PAOCOMMANDS(A, 4, 2)\nPAOCOMMANDS(E, 4, 60, 30, p, n)\nPAOCOMMANDS(E, 4, 110, 60, p2, n2)\n"
            "PAOCOMMANDS(E, 4, 111, 60, p3, n3)\nPAOCOMMANDS(E, 4, 5, 5, p4, n4)\nPAOCOMMANDS(E, 4, 155, "
            "155, p5, "
            "n5)\nPAOCOMMANDS(B, 4, 1)\nPAOCOMMANDS(E, 4, 155, 155, p6, n6)\nPAOACTIVE(N, 4, 1, 1)\n"
            "PAOCOMMANDS(B, 4, 0)\nPAOCOMMANDS(E, 4, 60, 30, p7, n7)\nPAOACTIVE(P, 25)\n",
            {N("p", 2), N("n", 1), N("p2", 2), N("n2", 1), N("n3", 0), N("p3", 0), N("n4", 0), N("p5", 2),
             N("n5", 4), N("n6", 0), N("n7", 0)}},
        // Without the window's side its letters are skipped and the run goes on.
        Cas{"lettres de la fenetre sautees",
            surface(),
            "PAOCOMMANDS(F, s, x, y, p, n)\nPAO(V, 3, 2, 3, v)\nPAOCOMMANDS(G, 4, 2, 1, 1)\n"
            "PAOCOMMANDS(A, 4, 2)\nPAOCOMMANDS(D, 4, p2, g2)\n",
            {N("p2", 2)}}));

} // namespace
