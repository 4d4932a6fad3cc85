// DATATABLES: the store and its lists, searches, copies, removals and the
// sort, as scripts see them.
#include "script/instructions/storage/essaisstockage.h"
#include "script/instructions/storage/outilsstockage.h"

namespace
{

using namespace essaisstockage;

// The parameterised fixture that the four suites below feed with cases. A case holds a name, a
// script, the values expected afterwards (N for a number, T for a text), then optionally a number
// that is 0 or 1 here and variables with their values. Variables left out of the expected list are
// not compared, so a script may read more than its case states.
class Datatables : public Programmes
{
};

TEST_P(Datatables, Programmes)
{
    // The whole check sits in this shared call, so a new behaviour is added as a case in one of
    // the suites and not as another test body.
    verifier(GetParam());
}

// A table of 3 texts p, q, r in list 0 of table 1, and 30, 10, 20 in list 3.
const std::string pqr = "DATATABLES(C, 1)\nDATATABLES(G, 1, 0, 3)\nDATATABLES(I, 1, 0, 1,p)\n"
                        "DATATABLES(I, 1, 0, 2,q)\nDATATABLES(I, 1, 0, 3,r)\n";
// Appended to a script to read list 0 of table 1 back: the count goes into u, elements 1 to 3 into
// a$, b$ and c$. It may follow a removal, because a position past the end reads as an empty text:
// with one element left, b$ is "".
const std::string lire3 = "DATATABLES(F, 1, 0, u)\nDATATABLES(J, 1, 0, 1, a$)\nDATATABLES(J, 1, 0, 2, b$)\n"
                          "DATATABLES(J, 1, 0, 3, c$)\n";

// Limits of the store. Table counts are held between 1 and 255 by C: 0 and -4 give 1, 300 gives
// 255, and D adds nothing beyond that. G and F number the lists 0 to 5, texts first, while K and L
// count the lists of numbers from 0, so their list 0 is G's list 3. Numbers out of range move to
// the nearest bound: G on table 0, list 7 sizes list 5 of table 1. Writing at element 0 or -7
// reaches element 1, but writing at 4 in a list of 3 changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Magasin, Datatables,
    ::testing::Values(
        Cas{"magasin_absent",
            "DATATABLES(B, b)\nDATATABLES(F, 1, 0, f)\nl = 4\nDATATABLES(L, 1, 0, 1, l)\n"
            "DATATABLES(J, 1, 0, 1, j$)\nDATATABLES(E, 1, 0)\nDATATABLES(G, 1, 0, 3)\nDATATABLES(H, 1, 0)\n"
            "DATATABLES(I, 1, 0, 1,x)\nDATATABLES(K, 1, 0, 1, 5)\nDATATABLES(A, 0)\nDATATABLES(B, c)\n"
            "DATATABLES(D)\nDATATABLES(B, d)\nDATATABLES(F, 1, 0, e)\n",
            {N("b", 0), N("f", 0), N("l", 0), T("j$", ""), N("c", 0), N("d", 1), N("e", 0)},
            0,
            {{"j$", "avant"}}},
        Cas{"nombre_de_tables_limite",
            "DATATABLES(C, 0)\nDATATABLES(B, a)\nDATATABLES(C, -4)\nDATATABLES(B, b)\nDATATABLES(C, 300)\n"
            "DATATABLES(B, c)\nDATATABLES(D)\nDATATABLES(B, d)\nDATATABLES(A, "
            "0)\nDATATABLES(D)\nDATATABLES(B, e)\n",
            {N("a", 1), N("b", 1), N("c", 255), N("d", 255), N("e", 1)}},
        Cas{"a_efface_les_listes_pas_la_table",
            "DATATABLES(C, 5)\nDATATABLES(G, 3, 0, 2)\nDATATABLES(G, 3, 4, 2)\nDATATABLES(A, "
            "3)\nDATATABLES(B, n)\n"
            "DATATABLES(F, 3, 0, f)\nDATATABLES(F, 3, 4, g)\nDATATABLES(A, 9)\nDATATABLES(B, m)\n",
            {N("n", 5), N("f", 0), N("g", 0), N("m", 5)}},
        Cas{"taille_et_ajout",
            "DATATABLES(C, 2)\nDATATABLES(G, 1, 3, 10)\nDATATABLES(F, 1, 3, a)\nDATATABLES(H, 1, 3)\n"
            "DATATABLES(F, 1, 3, b)\nDATATABLES(H, 1, 1)\nDATATABLES(F, 1, 1, c)\nDATATABLES(G, 1, 2, 0)\n"
            "DATATABLES(F, 1, 2, d)\nDATATABLES(G, 1, 5, -3)\nDATATABLES(F, 1, 5, e)\n",
            {N("a", 10), N("b", 11), N("c", 1), N("d", 1), N("e", 1)}},
        Cas{"g_remplace_par_des_vides",
            pqr + "DATATABLES(G, 1, 0, 2)\n" + "DATATABLES(J, 1, 0, 1, a$)\nDATATABLES(F, 1, 0, u)\n",
            {T("a$", ""), N("u", 2)}},
        Cas{"elements_hors_bornes_et_numeros",
            pqr + "DATATABLES(I, 1, 0, 4,s)\nDATATABLES(I, 1, 0, 0,z)\n" + lire3 +
                "DATATABLES(I, 1, 0, -7,y)\nDATATABLES(J, 1, 0, 1, d$)\nDATATABLES(J, 1, 0, 9, e$)\n",
            {N("u", 3), T("a$", "z"), T("b$", "q"), T("c$", "r"), T("d$", "y"), T("e$", "")}},
        Cas{"nombres_avec_fraction",
            "DATATABLES(C, 1)\nDATATABLES(G, 1, 3, 3)\nDATATABLES(K, 1, 0, 2.75, 2.75)\nDATATABLES(L, 1, 0, "
            "2, a)\n"
            "l = 9\nDATATABLES(L, 1, 0, 4, l)\nDATATABLES(K, 1, 0, 9, 1)\nDATATABLES(F, 1, 3, u)\n"
            "DATATABLES(K, 1, 4, 1, 8)\nDATATABLES(G, 1, 5, 1)\nDATATABLES(K, 1, 4, 1, 6)\nDATATABLES(L, 1, "
            "2, 1, m)\n",
            {N("a", 2.75), N("l", 0), N("u", 3), N("m", 6)}},
        Cas{"numeros_limites",
            "DATATABLES(C, 1)\nDATATABLES(G, 0, 7, 2)\nDATATABLES(F, 1, 5, a)\nDATATABLES(G, 1, 2, 1)\n"
            "DATATABLES(I, 1, 4, 1,deux)\nDATATABLES(J, 1, 2, 1, b$)\n",
            {N("a", 2), T("b$", "deux")}},
        Cas{"texte_vers_un_litteral", "DATATABLES(C, 1)\nDATATABLES(J, 1, 0, 1, texte)\n", {}, 1}));

// Searches start at the given element, included, and give 0 when nothing matches. For P, mode 0
// looks for a contained text, mode 1 for an equal one and mode 2 for one that differs, all
// ignoring case: with "", abc, ABC, xbz, searching abc in mode 2 gives 1, since the empty text
// differs. For the copies R and S, a first argument of 0 replaces and 1 appends: 3 texts copied
// over 10 leave 3, and appending them again leaves 6. Copying a list onto itself, from an empty
// list or to an absent table gives 0 and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Recherches, Datatables,
    ::testing::Values(
        Cas{"p_modes",
            "DATATABLES(C, 1)\nDATATABLES(G, 1, 1, 4)\nDATATABLES(I, 1, 1, 2,abc)\nDATATABLES(I, 1, 1, "
            "3,ABC)\n"
            "DATATABLES(I, 1, 1, 4,xbz)\nDATATABLES(P, 1, 1, 0, 1,ABC, a)\nDATATABLES(P, 1, 1, 0, 0,b, b)\n"
            "DATATABLES(P, 1, 1, 3, 0,b, c)\nDATATABLES(P, 1, 1, 1, 0,, d)\nDATATABLES(P, 1, 1, 1, 1,, e)\n"
            "DATATABLES(P, 1, 1, 1, 2,, f)\nDATATABLES(P, 1, 1, 9, 0,b, g)\nDATATABLES(P, 1, 1, -5, 2,abc, "
            "h)\n",
            {N("a", 2), N("b", 2), N("c", 3), N("d", 2), N("e", 1), N("f", 2), N("g", 0), N("h", 1)}},
        Cas{"p_ne_rend_jamais_l_emplacement_0",
            "DATATABLES(C, 1)\nDATATABLES(G, 1, 0, 2)\nDATATABLES(I, 1, 0, 1,x)\nDATATABLES(I, 1, 0, 2,X)\n"
            "DATATABLES(P, 1, 0, 0, 2,x, a)\nDATATABLES(P, 2, 0, 0, 2,x, b)\n",
            {N("a", 0), N("b", 0)}},
        Cas{"q_modes",
            "DATATABLES(C, 1)\nDATATABLES(G, 1, 3, 3)\nDATATABLES(K, 1, 0, 1, 2)\nDATATABLES(K, 1, 0, 2, "
            "2.5)\n"
            "DATATABLES(K, 1, 0, 3, 3)\nDATATABLES(Q, 1, 0, 1, 0, 2.5, a)\nDATATABLES(Q, 1, 0, 1, 2, 2.5, "
            "b)\n"
            "DATATABLES(Q, 1, 0, 1, 4, 2.5, c)\nDATATABLES(Q, 1, 0, 2, 1, 2.5, d)\nDATATABLES(Q, 1, 0, 1, 5, "
            "2.6, e)\n"
            "DATATABLES(Q, 1, 0, 1, 3, 1, f)\nDATATABLES(Q, 1, 0, 4, 1, 0, g)\n",
            {N("a", 2), N("b", 1), N("c", 3), N("d", 3), N("e", 3), N("f", 0), N("g", 0)}},
        Cas{"copies",
            pqr + "DATATABLES(G, 1, 1, 10)\nDATATABLES(R, 0, 1, 0, 1, 1, a)\nDATATABLES(F, 1, 1, u)\n"
                  "DATATABLES(J, 1, 1, 3, b$)\nDATATABLES(R, 1, 1, 0, 1, 1, c)\nDATATABLES(F, 1, 1, v)\n"
                  "DATATABLES(J, 1, 1, 6, d$)\nDATATABLES(R, 0, 1, 0, 1, 0, e)\nDATATABLES(R, 0, 1, 2, 1, 0, "
                  "f)\n"
                  "DATATABLES(F, 1, 0, w)\nDATATABLES(R, 0, 1, 0, 2, 0, g)\n",
            {N("a", 1), N("u", 3), T("b$", "r"), N("c", 1), N("v", 6), T("d$", "r"), N("e", 0), N("f", 0),
             N("w", 3), N("g", 0)}},
        Cas{"copie_de_nombres_en_ajout",
            "DATATABLES(C, 2)\nDATATABLES(G, 1, 3, 2)\nDATATABLES(K, 1, 0, 2, 7)\nDATATABLES(G, 2, 5, 4)\n"
            "DATATABLES(K, 2, 2, 4, 4)\nDATATABLES(S, 1, 1, 0, 2, 2, a)\nDATATABLES(F, 2, 5, u)\n"
            "DATATABLES(L, 2, 2, 4, b)\nDATATABLES(L, 2, 2, 6, c)\nDATATABLES(S, 1, 1, 0, 1, 2, d)\n"
            "DATATABLES(F, 1, 5, v)\n",
            {N("a", 1), N("u", 6), N("b", 4), N("c", 7), N("d", 1), N("v", 2)}}));

// Removing closes the gap, so later elements or tables go down by one: p, q, r without element 2
// reads p, r, and after V on table 2 of 4, the old table 3 answers as table 2. An element just
// past the end is ignored, but -3 and 1E12 each take the first one: p goes, then q, leaving r. V
// on table 9 of 3 removes nothing, while V on -2 removes the only table.
INSTANTIATE_TEST_SUITE_P(
    Retraits, Datatables,
    ::testing::Values(
        Cas{"t_au_milieu", pqr + "DATATABLES(T, 1, 0, 2)\n" + lire3, {N("u", 2), T("a$", "p"), T("b$", "r")}},
        Cas{"t_a_la_fin", pqr + "DATATABLES(T, 1, 0, 3)\n" + lire3, {N("u", 2), T("a$", "p"), T("b$", "q")}},
        Cas{"t_au_dela", pqr + "DATATABLES(T, 1, 0, 4)\n" + lire3, {N("u", 3), T("c$", "r")}},
        Cas{"t_numero_negatif_ou_enorme",
            pqr + "DATATABLES(T, 1, 0, -3)\nDATATABLES(T, 1, 0, 1E12)\n" + lire3,
            {N("u", 1), T("a$", "r"), T("b$", "")}},
        Cas{"t_du_seul_element",
            "DATATABLES(C, 1)\nDATATABLES(H, 1, 4)\nDATATABLES(T, 0, 9, 0)\nDATATABLES(F, 1, 4, u)\n"
            "DATATABLES(T, 1, 4, 1)\nDATATABLES(F, 1, 4, v)\n",
            {N("u", 1), N("v", 0)}},
        Cas{"v_au_milieu",
            "DATATABLES(C, 4)\nDATATABLES(G, 3, 0, 2)\nDATATABLES(I, 3, 0, 2,trois)\nDATATABLES(G, 4, 5, 3)\n"
            "DATATABLES(G, 2, 1, 1)\nDATATABLES(V, 2)\nDATATABLES(B, n)\nDATATABLES(J, 2, 0, 2, a$)\n"
            "DATATABLES(F, 2, 1, b)\nDATATABLES(F, 3, 5, c)\nDATATABLES(F, 3, 0, d)\n",
            {N("n", 3), T("a$", "trois"), N("b", 0), N("c", 3), N("d", 0)}},
        Cas{"v_de_la_derniere_et_de_la_seule",
            "DATATABLES(C, 4)\nDATATABLES(V, 4)\nDATATABLES(B, a)\nDATATABLES(V, 9)\nDATATABLES(B, b)\n"
            "DATATABLES(C, 1)\nDATATABLES(V, -2)\nDATATABLES(B, c)\nDATATABLES(V, 1)\nDATATABLES(B, d)\n",
            {N("a", 3), N("b", 3), N("c", 0), N("d", 0)}}));

// The last argument of O gives the direction: 0 and -1 sort upwards, 1 and 5 downwards. Texts
// compare by character codes after case folding, so "10" comes before "9" and \xE9 after z. Equal
// keys keep their order both ways: b, B, a gives a, b, B, and a, B, b sorted downwards gives B, b,
// a. List 9 means list 5 and list -2 means list 0, so sorting list 9 leaves list 3 unsorted.
INSTANTIATE_TEST_SUITE_P(
    Tri, Datatables,
    ::testing::Values(
        Cas{"poire_pomme_banane",
            "DATATABLES(C, 1)\nDATATABLES(G, 1, 0, 3)\nDATATABLES(I, 1, 0, 1,pear)\nDATATABLES(I, 1, 0, "
            "2,Apple)\n"
            "DATATABLES(I, 1, 0, 3,banana)\nDATATABLES(O, 1, 0, 0)\n" +
                lire3 + "DATATABLES(O, 1, 0, 1)\nDATATABLES(J, 1, 0, 1, d$)\nDATATABLES(J, 1, 0, 3, e$)\n",
            {T("a$", "Apple"), T("b$", "banana"), T("c$", "pear"), T("d$", "pear"), T("e$", "Apple")}},
        Cas{"stable_sans_casse",
            "DATATABLES(C, 1)\nDATATABLES(G, 1, 0, 3)\nDATATABLES(I, 1, 0, 1,b)\nDATATABLES(I, 1, 0, 2,B)\n"
            "DATATABLES(I, 1, 0, 3,a)\nDATATABLES(O, 1, 0, 0)\n" +
                lire3,
            {T("a$", "a"), T("b$", "b"), T("c$", "B")}},
        Cas{"stable_descendant",
            "DATATABLES(C, 1)\nDATATABLES(G, 1, 0, 3)\nDATATABLES(I, 1, 0, 1,a)\nDATATABLES(I, 1, 0, 2,B)\n"
            "DATATABLES(I, 1, 0, 3,b)\nDATATABLES(O, 1, 0, 5)\n" +
                lire3,
            {T("a$", "B"), T("b$", "b"), T("c$", "a")}},
        Cas{"codes_des_caracteres",
            "DATATABLES(C, 1)\nDATATABLES(G, 1, 0, 3)\nDATATABLES(I, 1, 0, 1,\xE9)\nDATATABLES(I, 1, 0, "
            "2,z)\n"
            "DATATABLES(I, 1, 0, 3,a)\nDATATABLES(O, 1, 0, -1)\n" +
                lire3 +
                "DATATABLES(G, 1, 1, 3)\nDATATABLES(I, 1, 1, 1,9)\nDATATABLES(I, 1, 1, 2,10)\n"
                "DATATABLES(O, 1, 1, 0)\nDATATABLES(J, 1, 1, 1, d$)\nDATATABLES(J, 1, 1, 3, e$)\n",
            {T("a$", "a"), T("b$", "z"), T("c$", "\xE9"), T("d$", ""), T("e$", "9")}},
        Cas{"nombres_et_seule_la_liste_nommee",
            pqr +
                "DATATABLES(G, 1, 3, 3)\nDATATABLES(K, 1, 0, 1, 3)\nDATATABLES(K, 1, 0, 2, -1)\n"
                "DATATABLES(K, 1, 0, 3, 2.5)\nDATATABLES(O, 1, 9, 1)\nDATATABLES(O, 1, 3, 0)\n"
                "DATATABLES(L, 1, 0, 1, x)\nDATATABLES(L, 1, 0, 3, y)\nDATATABLES(J, 1, 0, 1, z$)\n"
                "DATATABLES(O, 0, -2, 1)\n" +
                lire3,
            {N("x", -1), N("y", 3), T("z$", "p"), T("a$", "r"), T("c$", "p"), N("u", 3)}}));

// Element 0 of a list is no element: no letter reads or writes it, and a
// sort leaves it in place.
TEST_F(Fixture, SlotZeroStaysOutOfReach)
{
    // Tables are indexed by their script number, so table 1 needs a vector of two entries.
    Vexo::tablesdonnees.resize(2);
    Vexo::tablesdonnees[1].textes[0] = {"zero", "b", "a"};
    // The order of the statements matters: the sort first turns b, a into a, b, then the write
    // aimed at element 0 replaces a, giving un, b.
    ASSERT_EQ(
        lancer("DATATABLES(O, 1, 0, 0)\nDATATABLES(I, 1, 0, 0,un)\nDATATABLES(P, 1, 0, 0, 1,zero, p)\n"), 0);
    // Had the sort moved slot 0 as well, "zero" would have ended up last, after a and b.
    EXPECT_EQ(Vexo::tablesdonnees[1].textes[0], (std::vector<std::string>{"zero", "un", "b"}));
    // The search starts at 0 for a text that only slot 0 holds, so it must report no match.
    EXPECT_EQ(essais::nombre("p"), 0);
}

// On a large list the sort gives what the repeated passes of adjacent
// exchanges give: a stable order of the lower-case texts.
TEST_F(Fixture, LargeSortMatchesAdjacentExchanges)
{
    // The single empty text stands for slot 0, so the generated texts begin at index 1 as in the
    // store.
    std::vector<std::string> l(1);
    // The letter repeats every 6 steps and the digit every 5, so 1500 texts hold only 30 distinct
    // ones, 50 times each. Many differ by case alone: i = 0 gives a0 and i = 25 gives A0, whose
    // order after the sort shows whether it is stable.
    for (int i = 0; i < 1500; ++i)
        l.push_back(std::string(1, "aAbB\xC9\xE9"[(i * 7) % 6]) + std::to_string((i * 13) % 5));
    // The reference is sorted on a copy, since l must reach the store in its unsorted order.
    std::vector<std::string> attendu = l;
    // The keys come from the store's own case folding, so a difference in the result can only come
    // from the ordering.
    auto cle = [](const std::string& t) { return Vexo::stockage::minuscules(t); };
    // Passes repeat until one makes no exchange. This ends because only strictly misordered
    // neighbours are swapped; swapping equal keys too would loop forever.
    for (bool echange = true; echange;) {
        echange = false;
        // Starting at 2 keeps j - 1 at 1 or more, so slot 0 is never compared. Its empty text, the
        // smallest key, would otherwise sink to the end of this descending order.
        for (std::size_t j = 2; j < attendu.size(); ++j)
            if (cle(attendu[j - 1]) < cle(attendu[j])) {
                // Only a strictly smaller left key moves right, so a0 and A0, both with key a0,
                // keep their order.
                std::swap(attendu[j - 1], attendu[j]);
                echange = true;
            }
    }
    Vexo::tablesdonnees.resize(2);
    // Assigning the vector whole avoids 1500 write statements and keeps the empty slot 0 in front.
    Vexo::tablesdonnees[1].textes[2] = l;
    // The final 1 asks for descending order, which must agree with the comparison used in the
    // passes above.
    ASSERT_EQ(lancer("DATATABLES(O, 1, 2, 1)\n"), 0);
    // The texts are compared with their original case, so two equal keys in the wrong order fail
    // here even though their folded forms match.
    EXPECT_EQ(Vexo::tablesdonnees[1].textes[2], attendu);
}

} // namespace
