// DATACOLLECT leaves the same state from the decoded forms as from the bytes
// alone, after every statement: runs of number literals, named variables,
// locals (of either script) and text literals that cycle over the end of
// their DATA, items of other kinds between them (expressions, elements, text
// variables, minus signs), a text read into a number and a number into a
// text, texts bound to elements, the pointer moved by DATACHOICE inside the
// loop or between two reads, two pointers over one DATA or over two, pointers
// that are no whole numbers, locals as destinations, a pointer never placed;
// runs of text and number literals read in one pass and stopped at every
// kind of item, A and B in turn under IF and ELSE; each read counted as a
// handler's statement; and the watch falling on each statement of a loop of
// them in turn.
#include "script/instructions/essaisdeuxchemins.h"
#include "script/instructions/instructionsfichiers.h"
#include "script/interpreter/vexo_lettres.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace
{

using CasDifferentiel = essaisinstr::ProgrammeNomme;
using essaisinstr::comparer;
using essaisinstr::HoteSurveille;
using essaisregards::deuxchemins;

// The program run on both roads once for each named variable given another
// kind by the run than it had when compiled, the kind alone, then with the
// value's number mark gone too.
void autresgenres(const std::string& source, const char* enonce, std::initializer_list<const char*> noms)
{
    for (const char* nom : noms) {
        for (const uint8_t genre : {3, 5, 6, 8, 9}) {
            for (const bool marque : {false, true}) {
                int compile = -1;
                EXPECT_EQ(deuxchemins({source}, compile,
                                      [&] {
                                          const int32_t a =
                                              Vexo::adressevariable(Vexo::cherchervariable(nom));
                                          Vexo::ecrireoctet(a + 10, genre);
                                          if (marque)
                                              Vexo::ecrireoctet(a + 11, 0);
                                      }),
                          "")
                    << enonce << " " << nom << " " << static_cast<int>(genre) << " " << marque;
                EXPECT_EQ(compile, 0);
            }
        }
    }
}

// DATACHOICE and DATACOLLECT are file instructions: installed here, so that
// each test reads its DATA run alone as after the others.
class DifferentielDonnees : public essaisinstr::DeuxChemins<HoteSurveille>
{
protected:
    void SetUp() override
    {
        essaisinstr::DeuxChemins<HoteSurveille>::SetUp();
        Vexo::installerinstructionsfichiers();
    }
};

// The twins of A and B (their statements whose destination or pointer is
// an element) have no decoded routine of their own: lireelement takes them
// or hands them to the handler; their letters keep theirs. A letter with
// none gets no twin (-1) and leaves the table as it was.
TEST_F(DifferentielDonnees, JumellesDElements)
{
    const uint8_t code = Module1::octetinstr(Vexo::Instr::DATACOLLECT);
    for (const uint8_t lettre : {uint8_t{'A'}, uint8_t{'B'}}) {
        const int i = Vexo::lettredecodee(code, lettre);
        const int j = Vexo::lettreelements(code, lettre);
        ASSERT_GE(i, 0) << lettre;
        ASSERT_GE(j, 0) << lettre;
        const auto& jumelle = Vexo::lettresdecodees[static_cast<std::size_t>(j)];
        EXPECT_TRUE(jumelle.elements) << lettre;
        EXPECT_EQ(jumelle.l.executer, nullptr) << lettre;
        EXPECT_NE(jumelle.verifiee, nullptr) << lettre;
        EXPECT_NE(Vexo::lettresdecodees[static_cast<std::size_t>(i)].l.executer, nullptr) << lettre;
    }
    ASSERT_LT(Vexo::lettredecodee(code, 'Z'), 0);
    const std::size_t avant = Vexo::lettresdecodees.size();
    EXPECT_EQ(Vexo::installerlettreelements(Vexo::Instr::DATACOLLECT, 'Z', nullptr), -1);
    EXPECT_EQ(Vexo::lettresdecodees.size(), avant);
    EXPECT_LT(Vexo::lettreelements(code, 'Z'), 0);
}

TEST_F(DifferentielDonnees, LecturesDeNombres)
{
    const CasDifferentiel cas[] = {
        {"cycle",
         {"DATACHOICE(A, 1, 10, 0)\nLOOP(A, 5)\nDATACOLLECT(A, 1, a, b, c)\ns = s + a + b + c\nENDLOOP(A)\n"
          "DATACOLLECT(B, 1, d)\nDATACOLLECT(A, 1, e, f, g, h, i, j, k, l, m)\nDATA(1, 2.5, -3, 4)\n"}},
        {"un_seul_item",
         {"DATACHOICE(A, 1, 10, 1)\nDATACOLLECT(A, 1, a, b, c)\nDATACOLLECT(B, 1, d, "
          "e)\nDATA(8)\nDATA(7)\n"}},
        {"saut_dans_la_suivante",
         {"DATACHOICE(B, 2, 10, 0, 3)\nDATACOLLECT(A, 2, a, b, c, d)\nDATACHOICE(E, 2, 0, 1)\n"
          "DATACOLLECT(A, 2, e, f)\nDATA(1, 2)\nDATA(3, 4, 5)\n"}},
        {"autres_items",
         {"V1 = 6\na = 2\nDATACHOICE(A, 1, 10, 0)\nLOOP(A, 4)\nDATACOLLECT(A, 1, p, q, r, t)\n"
          "s = s + p + q + r + t\nENDLOOP(A)\nDATA(1, V1, 2, a * 2, 3, -a, 4, 5)\n"}},
        {"variables",
         {"V1 = 6\na = 2\nTABLE(A, q, 3)\nt$(X,texte)\nDATACHOICE(A, 1, 10, 0)\nLOOP(A, 4)\n"
          "DATACOLLECT(A, 1, b, c, d)\ns = s + b + c + d\nENDLOOP(A)\nDATACOLLECT(B, 1, a, b, c)\n"
          "DATACOLLECT(B, 1, e, f, g, h, i)\nDATACOLLECT(A, 1, j, k, l)\nDATA(a, V1, 3, a, w, V2)\n"
          "DATA(q[1], 1)\nDATACHOICE(A, 1, 10, 1)\nDATACOLLECT(A, 1, m, n)\nDATACHOICE(B, 1, 10, 0, 5)\n"
          "DATACOLLECT(A, 1, o)\nDATA(t$, 2)\n"}},
        {"locales_des_deux_scripts",
         {"V1 = 5\nV2 = 7\nDATACHOICE(A, 1, 10, 0)\nCALL(A, 20, 1, 9)\nDATACOLLECT(A, 1, x, y)\n"
          "DATA(V1, V2, 3, V1)\n",
          "V2 = 8\nLOOP(A, 3)\nDATACOLLECT(A, 1, V3, a, V4, b)\nENDLOOP(A)\nENDSUB(A)\n"}},
        {"locales",
         {"DATACHOICE(A, 1, 10, 0)\nCALL(A, 20, 1, 9)\nDATACOLLECT(A, 1, x, y)\nDATA(1, V1, 2, 3)\n",
          "LOOP(A, 3)\nDATACOLLECT(A, 1, V2, V3, a)\nENDLOOP(A)\nENDSUB(A)\n"}},
        {"texte_dans_un_nombre",
         {"DATACHOICE(A, 1, 10, 0)\nDATACOLLECT(A, 1, a, b, c, d)\nDATA(1, 2, \"x\", 4)\n"}},
        {"nombre_dans_un_texte",
         {"DATACHOICE(A, 1, 10, 0)\nDATACOLLECT(A, 1, a, b, t$, d)\nDATA(1, 2, 3, 4)\n"}},
        {"textes_entre_nombres",
         {"DATACHOICE(A, 1, 10, 0)\nLOOP(A, 3)\nDATACOLLECT(A, 1, a, t$, b, u$, c)\nENDLOOP(A)\n"
          "DATA(1, \"un\", 2, \"deux\", 3)\n"}},
        {"choix_dans_la_boucle",
         {"i = 0\nLOOP(G, 0)\nDATACHOICE(B, 1, 10, MOD(i, 2), MOD(i, 3))\nDATACOLLECT(A, 1, a, b, c)\n"
          "s = s + a * b - c\nDATACHOICE(C, 1)\nDATACOLLECT(A, 1, d)\nENDLOOP(F, 7, 1, i)\n"
          "DATA(1, 2, 3, 4, 5)\nDATA(10, 20, 30)\n"}},
        {"elements",
         {"TABLE(A, q, 3)\nDATACHOICE(A, 1, 10, 0)\nDATACOLLECT(A, 1, a, q[1], b)\nx = q[1]\n"
          "DATACOLLECT(A, 1, c, q[9], d)\nDATA(1, 2, 3)\n"}},
        {"plus_d_items",
         {"DATACHOICE(B, 1, 10, 0, 1)\nDATACOLLECT(A, 1, a, b)\nDATACHOICE(B, 1, 10, 0, 5)\nDATA(1, 2)\n"}},
        {"deux_pointeurs_sur_deux_data",
         {"DATACHOICE(A, 1, 10, 0)\nDATACHOICE(A, 2, 10, 1)\nLOOP(A, 4)\nLOOP(A, 5)\n"
          "DATACOLLECT(A, 1, a, b)\nDATACOLLECT(A, 2, w)\ns = s + (a * b) + w\nENDLOOP(A)\nENDLOOP(A)\n"
          "DATA(3, 1, 4, 1, 5, 9, 2, 6, 5)\nDATA(2, 7, 1, 8, 2, 8)\n"}},
        {"deux_pointeurs_sur_une_data",
         {"DATACHOICE(A, 1, 10, 0)\nDATACHOICE(B, 2, 10, 0, 3)\nLOOP(A, 6)\nDATACOLLECT(A, 1, a, b)\n"
          "DATACOLLECT(A, 2, c)\ns = s + a * b - c\nENDLOOP(A)\nDATA(1, 2, 3, 4, 5)\n"}},
        {"choix_entre_deux_lectures",
         {"i = 0\nDATACHOICE(A, 3, 10, 0)\nLOOP(G, 0)\nDATACOLLECT(A, 3, a, b)\n"
          "DATACHOICE(E, 3, 0, MOD(i, 4))\nDATACOLLECT(A, 3, c, d, e)\ns = s + a + b * c + d * e\n"
          "ENDLOOP(F, 9, 1, i)\nDATA(1, 2, 3)\nDATA(4, 5, 6, 7)\n"}},
        {"nombres_puis_autres_items",
         {"V1 = 6\nq = 4\nDATACHOICE(A, 1, 10, 0)\nLOOP(A, 3)\nDATACOLLECT(A, 1, a, b, c, d, e)\n"
          "s = s + a + b + c + d + e\nENDLOOP(A)\nDATA(1, 2, V1, 3, q + 1, 4, -q, 5)\n"}},
        {"pointeurs_qui_ne_sont_pas_entiers",
         {"p = 1\nDATACHOICE(A, 1, 10, 0)\nDATACHOICE(A, 2, 10, 1)\nDATACHOICE(A, 64, 10, 0)\n"
          "DATACHOICE(A, 0, 10, 1)\nDATACOLLECT(A, 1.9, a, b)\nDATACOLLECT(A, p, c)\nDATACOLLECT(A, 1.5, d)\n"
          "DATACOLLECT(A, 64.5, e)\nDATACOLLECT(A, 65, f)\nDATACOLLECT(A, -0.5, g)\nDATACOLLECT(A, 0.7, h)\n"
          "DATA(1, 2, 3, 4)\nDATA(5, 6, 7)\n"}},
        {"locales_lues_en_boucle",
         {"DATACHOICE(A, 1, 10, 0)\nCALL(A, 20, 1)\nx = V1\nDATA(1, 2, 3)\n",
          "LOOP(A, 4)\nDATACOLLECT(A, 1, V1, V2)\nDATACOLLECT(B, 1, V3)\nV4 = V4 + V1 * V2 + V3\nENDLOOP(A)\n"
          "RETURN(A, V4)\n"}},
        {"pointeur_jamais_place", {"a = 1\nDATACOLLECT(A, 4, a, b)\nb = 2\n"}},
        {"pointeur_hors_bornes", {"DATACHOICE(A, 1, 10, 0)\nDATACOLLECT(A, 70, a, b)\nDATA(1, 2)\n"}},
    };
    comparer(std::begin(cas), std::end(cas));
}

const std::string textede40(40, 'w');

TEST_F(DifferentielDonnees, LecturesDeTextes)
{
    const CasDifferentiel cas[] = {
        {"cycle",
         {"DATACHOICE(A, 1, 10, 0)\nLOOP(A, 4)\nDATACOLLECT(A, 1, t$, u$, v$)\nENDLOOP(A)\n"
          "DATACOLLECT(B, 1, w$)\nDATA(\"un\", \"\", \"" +
          textede40 + "\", \"\xE9t\xE9 ; ,\")\n"}},
        {"melanges",
         {"DATACHOICE(A, 1, 10, 0)\nLOOP(A, 3)\nDATACOLLECT(A, 1, a, t$, b, u$)\nDATACOLLECT(A, 1, c, v$, "
          "d)\n"
          "ENDLOOP(A)\nDATA(1, \"un\", 2, \"deux\", 3, \"" +
          textede40 + "\", 4)\n"}},
        {"locales",
         {"DATACHOICE(A, 1, 10, 0)\nCALL(A, 20, 1)\nDATACOLLECT(A, 1, t$, a)\nDATA(\"un\", 2, \"trois\", "
          "4)\n",
          "V11$(X,avant)\nLOOP(A, 3)\nDATACOLLECT(A, 1, V11$, V1, V12$)\nENDLOOP(A)\nENDSUB(A)\n"}},
        {"nombres_puis_texte_local",
         {"DATACHOICE(A, 1, 10, 0)\nCALL(A, 20, 1)\nDATA(1, 2, \"trois\", 4, \"cinq\")\n",
          "LOOP(A, 4)\nDATACOLLECT(A, 1, V1, V2, V11$, V3)\nV4 = V4 + V1 + V2 + "
          "V3\nENDLOOP(A)\nENDSUB(A)\n"}},
        {"meme_destination",
         {"DATACHOICE(A, 1, 10, 0)\nDATACOLLECT(A, 1, t$, t$, a, a)\nDATA(\"un\", \"deux\", 3, 4)\n"}},
        {"elements_et_tableaux",
         {"TABLE(A, m$, 3)\nm$[1](X,avant)\nDATACHOICE(A, 1, 10, 0)\nDATACOLLECT(A, 1, t$, u$)\n"
          "DATACOLLECT(A, 1, m$[1], v$)\nDATA(\"un\", \"deux\", \"trois\")\n"}},
        {"texte_variable",
         {"s$(X,tenu)\nV1 = 3\nDATACHOICE(A, 1, 10, 0)\nLOOP(A, 3)\nDATACOLLECT(A, 1, t$, u$, "
          "a)\nENDLOOP(A)\n"
          "DATA(\"un\", s$, 2, s$, \"x\", V1)\n"}},
        {"texte_dans_un_nombre",
         {"DATACHOICE(A, 1, 10, 0)\nDATACOLLECT(A, 1, t$, a, b)\nDATA(\"un\", \"deux\", 3)\n"}},
        {"nombre_dans_un_texte",
         {"DATACHOICE(A, 1, 10, 0)\nDATACOLLECT(A, 1, t$, u$, v$)\nDATA(\"un\", \"deux\", 3)\n"}},
        {"un_texte_local_seul",
         {"DATACHOICE(A, 1, 10, 0)\nCALL(A, 20, 1)\nDATA(3, \"un\", 4)\n",
          "V4$(X,avant)\nDATACOLLECT(A, 1, V1$)\nDATACOLLECT(A, 1, V2$)\nDATACOLLECT(B, 1, V3$)\n"
          "DATACOLLECT(B, 1, V4$)\nENDSUB(A)\n"}},
        {"longueurs_melees",
         {"DATACHOICE(A, 1, 10, 0)\nLOOP(A, 5)\nDATACOLLECT(A, 1, t$, a, u$)\nENDLOOP(A)\nDATA(\"" +
          textede40 + "\", 1, \"\", \"x\", 2, \"" + textede40 + "\", \"deux\")\n"}},
        {"liaisons",
         {"DATACHOICE(A, 1, 10, 0)\nALIAS(C, t$, 1, 2, 3, r)\nALIAS(E, 1)\nDATACOLLECT(A, 1, u$, t$, v$)\n"
          "ALIAS(E, 0)\nDATACOLLECT(A, 1, t$)\nDATA(\"un\", \"deux\", \"trois\", \"quatre\")\n"}},
    };
    comparer(std::begin(cas), std::end(cas));
}

// Text and number literals read in one pass by A and B of a literal
// pointer, and the pass stopped at every kind of item or destination it
// does not read: first, in the middle and last; the end of the DATA inside
// a statement, texts longer and shorter than the one before, A and B taking
// turns under IF and ELSE.
TEST_F(DifferentielDonnees, LecturesEnUnePasse)
{
    const CasDifferentiel cas[] = {
        {"a_et_b_sous_si",
         {"i = 1\nDATACHOICE(D, 1, 0)\nLOOP(G, 1)\nIF(C, MOD(i, 4) = 0)\nDATACOLLECT(B, 1, n$, x)\nELSE(A)\n"
          "DATACOLLECT(A, 1, n$, x)\nENDIF(A)\nn$(L, l)\ns = s + (x * l)\nENDLOOP(F, 23, 1, i)\n"
          "DATA(\"lundi\", 3, \"mardi\", 5, \"mercredi\", 7, \"jeudi\", 11, \"vendredi\", 13)\n"}},
        {"fin_des_donnees_dans_l_enonce",
         {"DATACHOICE(A, 1, 10, 0)\nLOOP(A, 5)\nDATACOLLECT(A, 1, t$, a, u$, b, v$)\nt$(L, l)\n"
          "s = s + a + b + l\nENDLOOP(A)\nDATA(\"" +
          textede40 + "\", 1, \"\", 2)\n"}},
        {"b_depuis_le_debut",
         {"DATACHOICE(B, 1, 10, 0, 1)\nLOOP(A, 4)\nDATACOLLECT(A, 1, a, t$)\nDATACOLLECT(B, 1, u$, b, "
          "v$)\nENDLOOP(A)\nDATA(\"x\", 1, \"" +
          textede40 + "\", 2, \"yy\")\n"}},
        {"premier_item_d_un_autre_genre",
         {"V1 = 4\nt$(X,avant)\nDATACHOICE(A, 1, 10, 0)\nLOOP(A, 3)\nDATACOLLECT(A, 1, a, u$, b)\n"
          "DATACOLLECT(A, 1, v$, c)\nENDLOOP(A)\nDATA(V1, \"un\", 2, t$, 3, -V1, \"deux\")\n"}},
        {"item_d_un_autre_genre_ensuite",
         {"V1 = 4\nt$(X,avant)\nDATACHOICE(A, 1, 10, 0)\nLOOP(A, 4)\nDATACOLLECT(A, 1, u$, a, b, v$, c)\n"
          "ENDLOOP(A)\nDATA(\"un\", 2, V1, \"trois\", 5, \"six\", 7, t$, \"huit\", V1 * 2)\n"}},
        {"genre_contraire_ensuite",
         {"DATACHOICE(A, 1, 10, 0)\nLOOP(A, 3)\nDATACOLLECT(A, 1, t$, a, u$, b)\nENDLOOP(A)\n"
          "DATA(\"un\", 2, 3, \"quatre\", \"cinq\", 6)\n"}},
        {"liaison_tour_a_tour",
         {"DATACHOICE(A, 1, 10, 0)\nALIAS(C, t$, 1, 2, 3, r)\nLOOP(G, 1)\nIF(C, MOD(i, 2) = 0)\nALIAS(E, 1)\n"
          "ELSE(A)\nALIAS(E, 0)\nENDIF(A)\nDATACOLLECT(A, 1, u$, a, t$)\nENDLOOP(F, 6, 1, i)\n"
          "DATA(\"un\", 2, \"trois\", \"quatre\", 5, \"six\")\n"}},
        {"pointeurs_aux_bornes",
         {"DATACHOICE(A, 0, 10, 0)\nDATACHOICE(B, 64, 10, 0, 1)\nLOOP(A, 3)\nDATACOLLECT(A, 0, t$, a)\n"
          "DATACOLLECT(B, 64, u$, b)\nDATACOLLECT(A, 64, c, v$)\nENDLOOP(A)\nDATA(\"un\", 1, \"deux\", "
          "2)\n"}},
        {"locales_et_nombres",
         {"DATACHOICE(A, 1, 10, 0)\nCALL(A, 20, 1)\nDATACOLLECT(B, 1, t$, a)\nDATA(\"un\", 2, \"" +
              textede40 + "\", 4)\n",
          "LOOP(A, 3)\nDATACOLLECT(A, 1, V11$, V1)\nDATACOLLECT(B, 1, V12$, V2, V13$)\n"
          "V3 = V3 + V1 + V2\nENDLOOP(A)\nENDSUB(A)\n"}},
        {"texte_variable_en_dernier",
         {"t$(X,avant)\nDATACHOICE(A, 1, 10, 0)\nLOOP(A, 3)\nDATACOLLECT(A, 1, u$, v$)\nDATACOLLECT(A, 1, "
          "w$)\n"
          "ENDLOOP(A)\nDATA(\"un\", t$, t$)\n"}},
        {"nombre_seul_apres_textes",
         {"DATACHOICE(A, 1, 10, 0)\nLOOP(A, 3)\nDATACOLLECT(A, 1, t$, u$, a)\nDATACOLLECT(A, 1, b)\n"
          "DATACOLLECT(A, 1, v$)\nENDLOOP(A)\nDATA(\"un\", \"deux\", 3, \"quatre\")\n"}},
    };
    comparer(std::begin(cas), std::end(cas));
}

// Texts and numbers read together, any count in any order: texts of every
// length about the 16 bytes that their ends are sought by and the 15 and 32
// that their bytes are moved by (empty, accented, their quotes counted),
// the last destination a text or a number, -0 and the largest numbers, as
// many destinations as one pass reads and one more, the same read in a
// loop left by EXITLOOP at the item it seeks, locals of both kinds.
TEST_F(DifferentielDonnees, LecturesJointes)
{
    // (four DATA of a text and a number each time, one pointer on each)
    std::string longueurs[4];
    int rang = 0;
    for (const int n : {0, 1, 12, 13, 14, 15, 16, 17, 29, 30, 31, 32, 33, 46, 2, 3}) {
        std::string& d = longueurs[rang++ / 4];
        d += (d.empty() ? "DATA(\"" : ", \"") + std::string(static_cast<std::size_t>(n), 'a' + n % 26) +
             "\", " + std::to_string(n);
    }
    std::string lectures = "LOOP(A, 6)\n";
    for (int k = 1; k <= 4; ++k) {
        const std::string p = std::to_string(k);
        lectures = "DATACHOICE(A, " + p + ", 10, " + std::to_string(k - 1) + ")\n" + lectures +
                   "DATACOLLECT(A, " + p + ", t$, a)\nt$(L, l)\ns = s + l + a\n";
    }
    lectures += "ENDLOOP(A)\n";
    for (const std::string& d : longueurs)
        lectures += d + ")\n";
    std::string trentedeux = "DATACOLLECT(A, 1";
    std::string items = "DATA(";
    for (int k = 0; k < 32; ++k) {
        trentedeux += k % 3 == 1 ? ", t" + std::to_string(k) + "$" : ", n" + std::to_string(k);
        items += (k ? ", " : "") + (k % 3 == 1 ? "\"x" + std::to_string(k) + "\"" : std::to_string(k));
    }
    const std::string trenteetun = trentedeux.substr(0, trentedeux.rfind(',')) + ")\n";
    trentedeux += ")\n";
    items += ")\n";
    const CasDifferentiel cas[] = {
        {"longueurs_autour_de_seize", {lectures}},
        {"accents_et_dernier_texte",
         {"DATACHOICE(A, 1, 10, 0)\nLOOP(A, 4)\nDATACOLLECT(A, 1, a, t$, b, u$)\nENDLOOP(A)\n"
          "DATA(1, \"\xE9t\xE9 \xE0 l'\xEEle\", 2, \"\xC3\xA9t\xC3\xA9 \xC3\xA0 la plage !\", 3, \"\", 4, "
          "\"\xE7\xE0\xE9\xE8\xEA\xEB\xEE\xEF\xF4\xF9\xFB\xFC\xFF\xE6\xC7\xC9\")\n"}},
        {"moins_zero_et_grands",
         {"DATACHOICE(A, 1, 10, 0)\nLOOP(A, 3)\nDATACOLLECT(A, 1, a, t$, b, c)\nx = 1 / a\nENDLOOP(A)\n"
          "DATA(-0, \"z\", 1e308, -1e-300, 0, \"\", -1.7976931348623157e308, 5e-324)\n"}},
        {"trente_et_un_et_trente_deux", {"DATACHOICE(A, 1, 10, 0)\n" + trenteetun + trentedeux + items}},
        {"recherche_dans_la_liste",
         {"DATACHOICE(F, 1)\nq = 3\nLOOP(A, 40)\nq = MOD((q * 1103) + 12345, 32768)\nw = 100 + MOD(q, 5)\n"
          "DATACHOICE(C, 1)\nLOOP(A, 5)\nDATACOLLECT(A, 1, c, n$, p)\nIF(J, c = w)\nEXITLOOP(A)\nENDLOOP(A)\n"
          "n$(L, k)\ns = s + (p * k)\nENDLOOP(A)\nEND(A)\n"
          "DATA(100, \"Pomme\", 2.5, 101, \"Poire\", 3.1, 102, \"" +
          textede40 + "\", 4.2, 103, \"\", 6.8, 104, \"Prune\", 2.9)\n"}},
        {"locales_des_deux_genres",
         {"DATACHOICE(A, 1, 10, 0)\nCALL(A, 20, 1)\nDATA(\"un\", 2, \"" + textede40 +
              "\", \"\", 4, \"six\")\n",
          "LOOP(A, 4)\nDATACOLLECT(A, 1, V1$, V1, V2$)\nDATACOLLECT(B, 1, V3$, V2, V4$)\nV5 = V5 + V1 + V2\n"
          "ENDLOOP(A)\nr$(J, V1$, /, V2$, /, V3$, /, V4$)\nENDSUB(A)\n"}},
    };
    comparer(std::begin(cas), std::end(cas));
}

// The watch on every statement of a loop of reads of texts and numbers
// together, the last a text or a number, one of them in a loop left by
// EXITLOOP (loops of just over one watch's count of statements).
TEST_F(DifferentielDonnees, SurveillanceDesLecturesJointes)
{
    const std::string melees = "DATACHOICE(A, 1, 10, 0)\nLOOP(G, 1)\nDATACOLLECT(A, 1, a, t$, b)\n"
                               "DATACOLLECT(B, 1, c, u$)\nt$(L, l)\ns = s + a + b + c + l\n"
                               "ENDLOOP(F, 14000, 1, i)\nDATA(1, \"un\", 2, \"\", 3, \"" +
                               std::string(20, 'v') + "\")\n";
    const std::string recherche =
        "DATACHOICE(F, 1)\nLOOP(G, 1)\nw = 100 + MOD(i, 4)\nDATACHOICE(C, 1)\nLOOP(A, 4)\n"
        "DATACOLLECT(A, 1, c, n$, p)\nIF(J, c = w)\nEXITLOOP(A)\nENDLOOP(A)\nn$(L, k)\ns = s + (p * k)\n"
        "ENDLOOP(F, 5000, 1, i)\nEND(A)\n"
        "DATA(100, \"Pomme\", 2.5, 101, \"Poire\", 3.1, 102, \"Abricot\", 4.2, 103, \"Cerise\", 6.8)\n";
    for (const auto& [boucle, lectures] : {std::pair{melees, 2L}, std::pair{recherche, 1L}})
        essaisinstr::veilleschaqueenonce(
            "", boucle, [] {},
            [](const Vexo::Enonce& e) {
                return e.sorte == Vexo::Sorte::lettredecodee &&
                       e.code == Module1::octetinstr(Vexo::Instr::DATACOLLECT);
            },
            lectures);
}

// Each DATACOLLECT run from its decoded form counts as a handler's
// statement (evenementsexternes), as the bytes count it, whichever road
// reads its items: what the reads of a loop add to its count is the same on
// both paths, every read of its kind. (Names of their own: the kinds that
// other tests gave their variables stay with the names.)
TEST_F(DifferentielDonnees, ChaqueLectureCompte)
{
    const auto compte = [](const std::string& corps, bool decode) -> uint64_t {
        Vexo::activerdecodage(decode);
        const std::string source =
            "cp = 1\ncq = 4\ncr = 2\nDATACHOICE(A, 1, 10, 0)\nDATACHOICE(A, 2, 10, 1)\nLOOP(A, 30)\n" +
            corps +
            "cs = cs + 1\nENDLOOP(A)\nDATA(\"un\", 2, \"trois\", cq, \"cinq\", 6)\n"
            "DATA(7, 8, 9)\n";
        EXPECT_EQ(essais::compiler({source}), 0) << corps;
        essais::remettreadepart();
        const uint64_t avant = Vexo::evenementsexternes;
        Vexo::executer(10, 1);
        EXPECT_EQ(Vexo::etatexec, 0) << corps;
        return Vexo::evenementsexternes - avant;
    };
    for (const char* corps :
         {"DATACOLLECT(A, 1, ct$, ca)\nDATACOLLECT(B, 1, cu$, cb)\n", "DATACOLLECT(A, 1, ct$, ca, cu$, cb)\n",
          "DATACOLLECT(A, cp, ct$, ca)\n", "DATACOLLECT(A, 2, ca, cb)\nDATACOLLECT(B, 2, cc)\n",
          "DATACOLLECT(A, cr, ca, cb)\n", "DATACHOICE(E, 1, 0, cr)\nDATACHOICE(C, 2)\nDATACHOICE(D, 2, 1)\n",
          "DATACHOICE(F, 1)\nx = 1\nDATACHOICE(A, 2, 10, 0)\nDATACHOICE(B, 2, 10, 1, cp)\n"}) {
        uint64_t ajoutes[2];
        for (int chemin = 0; chemin < 2; ++chemin)
            ajoutes[chemin] = compte(corps, chemin == 1) - compte("", chemin == 1);
        EXPECT_GE(ajoutes[0], 30u) << corps;
        EXPECT_EQ(ajoutes[0], ajoutes[1]) << corps;
    }
}

// DATACHOICE's letters place the same pointers from their decoded form as
// from the bytes: each letter of literals, named variables, locals and
// expressions, pointers and numbers that are no whole numbers or lie past
// their bounds, skips into the following DATA, back and past the end,
// scripts that are not there, a statement of fewer numbers than the letter
// reads (the bytes' own), C before any placement, and the errors at each
// of its numbers.
TEST_F(DifferentielDonnees, PlacementsDePointeurs)
{
    const std::string donnees = "DATA(1, 2, 3)\nDATA(4, 5)\nDATA(6, 7, 8, 9)\n";
    const auto lire = [&](const std::string& choix) {
        return choix + "DATACOLLECT(A, 1, a, b)\nDATACOLLECT(A, 2, c)\n" + donnees;
    };
    const CasDifferentiel cas[] = {
        {"lettres_de_litteraux",
         {lire("DATACHOICE(A, 1, 10, 1)\nDATACHOICE(B, 2, 10, 0, 4)\n") +
          "DATACHOICE(D, 1, 2)\nDATACOLLECT(A, 1, d)\nDATACHOICE(E, 1, 0, 2)\nDATACOLLECT(A, 1, e, f, g)\n"
          "DATACHOICE(C, 1)\nDATACOLLECT(A, 1, h)\n"}},
        {"variables_et_locales",
         {"p = 1\nk = 2\nV1 = 1\nV2 = 3\n" + lire("DATACHOICE(D, p, k)\nDATACHOICE(E, V1 + 1, V1, V2)\n")}},
        {"dans_la_boucle",
         {"i = 0\nLOOP(G, 0)\nm = MOD(i, 5)\nDATACHOICE(E, 1, MOD(i, 2), m)\nDATACOLLECT(A, 1, a)\n"
          "DATACHOICE(D, 2, MOD(i, 3))\nDATACOLLECT(A, 2, b, c)\nDATACHOICE(C, 1)\nDATACOLLECT(A, 1, d)\n"
          "s = s + a * 100 + b * 10 + c + d\nENDLOOP(F, 12, 1, i)\n" +
          donnees}},
        {"pas_entiers_et_bornes",
         {lire("DATACHOICE(E, 1.9, 0.7, 2.6)\nDATACHOICE(D, 2, -3)\nDATACHOICE(E, -2, 0, -5)\n") +
          "DATACHOICE(E, 70, 1, 1)\nDATACOLLECT(A, 64, x)\nDATACHOICE(A, 1, 14.9, 1)\nDATACOLLECT(A, 1, y)\n"
          "DATACHOICE(B, 1, 10.2, 0.9, 1.9)\nDATACOLLECT(A, 1, z)\n"}},
        {"scripts_arrondis",
         {"DATACHOICE(A, 1, 25, 0)\nDATACOLLECT(A, 1, a)\nDATACHOICE(A, 2, 15, 0)\nDATACOLLECT(A, 2, b)\n"
          "DATA(1)\n",
          "DATA(2)\nENDSUB(A)\n"}},
        {"saut_au_dela", {lire("DATACHOICE(E, 1, 1, 3)\nDATACHOICE(E, 2, 0, 9)\n")}},
        {"saut_hors_des_data", {lire("DATACHOICE(E, 1, 0, 10)\n")}},
        {"indice_hors_des_data", {lire("DATACHOICE(D, 1, 3)\n")}},
        {"f_puis_data",
         {"i = 0\nLOOP(G, 0)\nDATACHOICE(F, 1)\nDATA(3, 1, 4)\nDATACOLLECT(A, 1, a, b)\nDATACHOICE(C, 1)\n"
          "DATACOLLECT(A, 1, c)\ns = s + a + b + c\nENDLOOP(F, 5, 1, i)\nDATACHOICE(F, 2)\nDATA(9)\n"
          "DATACOLLECT(A, 2, d)\n"}},
        {"f_sans_data_apres", {"DATA(1)\nDATACHOICE(F, 1)\nx = 1\n"}},
        {"c_jamais_place", {"DATACHOICE(C, 3)\nx = 1\nDATACOLLECT(A, 3, a)\nDATA(1)\n"}},
        {"script_sous_dix", {"DATACHOICE(A, 1, 9, 0)\nx = 1\nDATA(1)\n"}},
        {"script_negatif", {"DATACHOICE(B, 1, -20, 0, 0)\nx = 1\nDATA(1)\n"}},
        {"script_absent", {"DATACHOICE(A, 1, 30, 0)\nx = 1\nDATA(1)\n"}},
        {"script_passe_le_dernier", {"DATACHOICE(A, 1, 1000000, 0)\nx = 1\nDATA(1)\n"}},
        {"moins_de_nombres", {lire("DATACHOICE(E, 1, 1)\n")}},
        {"division_par_zero", {"z = 0\nDATACHOICE(E, 1, 0, 1 / z)\nDATACOLLECT(A, 1, a)\nDATA(1, 2)\n"}},
    };
    comparer(std::begin(cas), std::end(cas));
}

// DATACHOICE's letters of plain numbers (literals, named variables, locals,
// with their minus signs), whose pointers the decoded road places by the
// items of the script's DATA found once: every index and skip of a loop over
// three DATA (each DATA's first item, skips into the next DATA, the last
// item), an index and a skip past the last DATA, numbers that are no whole
// numbers or are negative, DATA after comments and indented lines, items of
// every kind skipped, A and B of another script before and after it ran and
// E in it, C and F after them, DATACOLLECT after each; and programs run one
// after another whose DATA lie at other places of the same script.
TEST_F(DifferentielDonnees, PlacementsParLesItems)
{
    const std::string donnees = "DATA(1, 2, 3)\nDATA(4, 5)\nDATA(6, 7, 8, 9)\n";
    const std::string boucle =
        "i = 0\nLOOP(G, 0)\nk = MOD(i, 3)\nm = MOD(i, 4)\nDATACHOICE(E, 1, k, m)\n"
        "DATACOLLECT(A, 1, a)\nDATACHOICE(D, 2, k)\nDATACOLLECT(A, 2, b, c)\n"
        "DATACHOICE(C, 1)\nDATACOLLECT(A, 1, d)\ns = s + (a * 1000) + (b * 100) + (c * 10) + d\n"
        "ENDLOOP(F, 24, 1, i)\n";
    const CasDifferentiel cas[] = {
        {"indices_et_sauts_en_boucle", {boucle + donnees}},
        {"data_plus_loin", {"x = 1\ny = 2\n" + boucle + "z = 3\nDATA(10, 20, 30, 40)\nw = 4\n" + donnees}},
        {"apres_commentaires_et_retraits",
         {"! les mois\n" + boucle +
          "\tDATA(1, 2, 3)\n! entre deux\n\t\tDATA(4, 5)\n\tx = 1\nDATA(6, 7, 8, 9)\n"}},
        {"saut_passe_la_derniere",
         {"k = 2\nm = 4\nDATACHOICE(E, 1, k, m)\nDATACOLLECT(A, 1, a)\n" + donnees}},
        {"saut_jusqu_a_la_derniere",
         {"k = 2\nm = 3\nDATACHOICE(E, 1, k, m)\nDATACOLLECT(A, 1, a, b)\n" + donnees}},
        {"indice_passe_la_derniere", {"k = 3\nDATACHOICE(D, 1, k)\nDATACOLLECT(A, 1, a)\n" + donnees}},
        {"sans_data", {"k = 0\nDATACHOICE(D, 1, k)\nx = 1\n"}},
        {"negatifs_et_fractions",
         {"k = -1\nm = 2.5\np = 1.9\nDATACHOICE(E, p, k, -m)\nDATACOLLECT(A, 1, a)\nk = 1.99\n"
          "DATACHOICE(E, 2, k, m)\nDATACOLLECT(A, 2, b)\nDATACHOICE(D, -p, -k)\nDATACOLLECT(A, 0, c)\n"
          "p = 70\nDATACHOICE(E, p, 0, 1)\nDATACOLLECT(A, 64, d)\nm = 0 / 0\nDATACHOICE(E, 3, m, m)\n"
          "DATACOLLECT(A, 3, e)\n" +
          donnees}},
        {"items_de_tous_genres",
         {"V1 = 5\nt$(X,mot)\nk = 1\nDATACHOICE(E, 1, 0, k)\nDATACOLLECT(A, 1, a, b$, c)\n"
          "DATACHOICE(E, 1, 1, k)\nDATACOLLECT(A, 1, d$, e)\nDATA(\"un\", V1 * 2, t$, 3)\nDATA(-V1, "
          "\"deux\", "
          "4)\n"}},
        {"locales_dans_un_autre_script",
         {"CALL(A, 20, 1, 1, 2)\nx = 1\nDATA(9, 9)\n",
          "V3 = 1\nDATACHOICE(E, V1, V1, V2)\nDATACOLLECT(A, 1, V4, V5)\nDATACHOICE(D, V2, -V3)\n"
          "DATACOLLECT(A, 2, V6)\nENDSUB(A)\nDATA(1, 2, 3)\nDATA(4, 5, 6)\n"}},
        {"autre_script_avant_et_apres",
         {"p = 20\nDATACHOICE(A, 1, p, 1)\nDATACOLLECT(A, 1, a)\nCALL(A, 20, 1)\nk = 2\n"
          "DATACHOICE(B, 1, p, 0, k)\nDATACOLLECT(A, 1, b)\nDATACHOICE(A, 2, 10, 0)\nDATACOLLECT(A, 2, c)\n"
          "DATACHOICE(B, 3, p, 1, 1)\nDATACOLLECT(A, 3, d, e)\nDATACHOICE(C, 1)\nDATACOLLECT(A, 1, f)\n"
          "DATACHOICE(F, 4)\nDATA(7)\nDATACOLLECT(A, 4, g)\n" +
              donnees,
          "x = 1\nENDSUB(A)\nDATA(10, 20)\nDATA(30, 40, 50)\n"}},
        {"script_arrondi", {"p = 15\nDATACHOICE(A, 1, p, 0)\nDATACOLLECT(A, 1, a)\n" + donnees, "DATA(2)\n"}},
        {"script_absent", {"p = 30\nDATACHOICE(A, 1, p, 0)\nx = 1\n" + donnees}},
    };
    comparer(std::begin(cas), std::end(cas));
}

// DATACHOICE B and E whose numbers but the skip are literals, placed again
// and again by the items found (the statement's plan kept from its first
// placement): skips of every shape the plan works out (literals, named
// variables and locals with and without a minus, MOD of either by a
// literal, either plus or minus a literal) and of the shapes it hands to the
// joined steps (products, quotients, comparisons, two steps, a variable
// among them, a local last) or to the decoded road (three steps, a minus inside, a
// function, an array's element), negative, fractional and NaN ones, MOD of fractional and
// negative numbers; an array's element read before each (the places it
// leaves), a DATACOLLECT after each.
TEST_F(DifferentielDonnees, SautsDesPlans)
{
    const std::string donnees = "DATA(1, 2, 3)\nDATA(4, 5)\nDATA(6, 7, 8, 9)\n";
    const char* const sauts[] = {
        "3",
        "-2",
        "2.7",
        "m",
        "-n",
        "V2",
        "-V2",
        "MOD(i, 6)",
        "MOD(V1, 5)",
        "m - 2",
        "k + 3",
        "V1 - 1",
        "V1 + 0.5",
        "i - 14",
        "MOD(i, 3) * 2",
        "i / 4",
        "V1 * 0.9",
        "MOD(i, 2) = 1",
        "z / m",
        "MOD(i, 6) + z",
        "MOD(i, 6) + k - 1",
        "MOD(-i, 6)",
        "ABS(MOD(i, 6))",
        "MOD(f, 4)",
        "MOD(V3, 4)",
        "k + V1",
        "t[k]",
        "t[k - 1] + 1",
    };
    std::vector<std::string> noms;
    std::vector<std::string> sources;
    for (const char* saut : sauts)
        for (const char* lettre : {"B", "E"}) {
            const std::string avant =
                std::string("DATACHOICE(") + lettre + (*lettre == 'B' ? ", 1, 10, 0, " : ", 1, 0, ");
            const std::string apres =
                std::string("DATACHOICE(") + lettre + (*lettre == 'B' ? ", 2, 10, 1, " : ", 2, 1, ");
            noms.push_back(std::string(lettre) + " " + saut);
            sources.push_back(
                "TABLE(A, t, 5)\nt[1] = 2\nk = 1\nz = 0\ni = 0\nLOOP(G, 0)\nm = MOD(i, 7)\nn = 3 - MOD(i, "
                "5)\n"
                "V1 = MOD(i, 6)\nV2 = 2 - MOD(i, 4)\nf = (i * 0.75) - 2\nV3 = (i * 0.5) - 3\nx = t[k] + m\n" +
                avant + saut + ")\nDATACOLLECT(A, 1, a)\nx = t[k] + m\n" + apres + saut +
                ")\nDATACOLLECT(A, 2, b, c)\ns = s + (a * 100) + (b * 10) + c\n"
                "ENDLOOP(F, 20, 1, i)\n" +
                donnees);
        }
    std::vector<CasDifferentiel> cas;
    for (std::size_t k = 0; k < noms.size(); ++k)
        cas.push_back({noms[k].c_str(), {sources[k]}});
    comparer(cas.data(), cas.data() + cas.size());
}

// The same statements where their plans meet the edges: a skip that passes
// the last DATA after passes that placed the pointer (B and E), one so
// large that it is bounded, an index past the last DATA (no plan), B of a
// script called in the loop, before it ran and after, and E in that script,
// each call with other locals; A and D whose numbers are worked out (no
// plan), the script's number among them; and programs run one after the
// other whose same statements, at the same places, find other DATA.
TEST_F(DifferentielDonnees, BordsDesPlans)
{
    const std::string donnees = "DATA(1, 2, 3)\nDATA(4, 5)\nDATA(6, 7, 8, 9)\n";
    const auto boucle = [](const std::string& corps) {
        return "i = 0\nLOOP(G, 0)\n" + corps + "s = s + a\nENDLOOP(F, 12, 1, i)\n";
    };
    const CasDifferentiel cas[] = {
        {"b_passe_la_derniere",
         {boucle("DATACHOICE(B, 1, 10, 2, MOD(i, 6))\nDATACOLLECT(A, 1, a)\n") + donnees}},
        {"e_passe_la_derniere",
         {boucle("m = i - 3\nDATACHOICE(E, 1, 1, m)\nDATACOLLECT(A, 1, a)\n") + donnees}},
        {"saut_borne",
         {boucle("DATACHOICE(B, 1, 10, 0, i * 1000000000000)\nDATACOLLECT(A, 1, a)\n") + donnees}},
        {"indice_hors_des_data",
         {boucle("DATACHOICE(E, 1, 3, MOD(i, 2))\nDATACOLLECT(A, 1, a)\n") + donnees}},
        {"autre_script",
         {boucle("DATACHOICE(B, 1, 20, 0, MOD(i, 4))\nDATACOLLECT(A, 1, a)\nCALL(A, 20, 1, i)\n") + donnees,
          "V2 = V1\nDATACHOICE(E, 2, 1, MOD(V2, 3))\nDATACOLLECT(A, 2, b)\nt = t + b\nENDSUB(A)\n"
          "DATA(10, 20, 30)\nDATA(40, 50, 60, 70)\n"}},
        {"a_et_d_calcules",
         {"k = 1\nDATACHOICE(A, 1, 5 * 2, k - 1)\nDATACOLLECT(A, 1, a)\nDATACHOICE(D, 2, k + 1)\n"
          "DATACOLLECT(A, 2, b)\nDATACHOICE(A, 3, k * 20, MOD(k, 2))\nDATACOLLECT(A, 3, c)\n"
          "DATACHOICE(A, 4, k * 15, 0)\nDATACOLLECT(A, 4, d)\n" +
              donnees,
          "DATA(10, 20)\nDATA(30, 40)\n"}},
        {"premier_programme",
         {boucle("DATACHOICE(B, 1, 10, 1, MOD(i, 3))\nDATACOLLECT(A, 1, a)\n") + donnees}},
        {"second_programme",
         {boucle("DATACHOICE(B, 1, 10, 1, MOD(i, 3))\nDATACOLLECT(A, 1, a)\n") +
          "DATA(5)\nDATA(7, 8, 9, 10)\n"}},
        {"troisieme_programme",
         {boucle("DATACHOICE(B, 1, 10, 1, MOD(i, 3))\nDATACOLLECT(A, 1, a)\n") + "x = 1\n" + donnees}},
    };
    comparer(std::begin(cas), std::end(cas));
}

// A skip's variable whose kind MEM(3) changes in the middle of the run
// (a text, an array of numbers, a number without its value's mark), after
// its statement's plan was kept, and the forms dropped by MEM(5) (a byte of
// script 20 written again): the statement goes on the decoded road or to
// the bytes as they read it, and a plan made again after the drop.
TEST_F(DifferentielDonnees, PlansDontLeSautChange)
{
    Vexo::installerfonction(Vexo::Instr::MEM, essais::memagit);
    const std::string source =
        "w = 2\nLOOP(G, 1)\nx = MEM(k)\nDATACHOICE(B, 1, 10, 0, w)\nDATACOLLECT(A, 1, a)\n"
        "DATACHOICE(E, 2, 1, MOD(w, 3))\nDATACOLLECT(A, 2, b)\nDATACHOICE(B, 3, 10, 2, w + 1)\n"
        "DATACOLLECT(A, 3, c)\ns = s + a + b + c\nENDLOOP(F, 7, 1, k)\nDATA(1, 2, 3)\nDATA(4, 5)\n"
        "DATA(6, 7, 8, 9)\n";
    for (const uint8_t genre : {5, 8, 9, 3}) {
        essais::genrenouveau = genre;
        int compile = -1;
        EXPECT_EQ(deuxchemins({source, "x = 1\nENDSUB(A)\n"}, compile), "") << static_cast<int>(genre);
        EXPECT_EQ(compile, 0);
    }
    Vexo::installerfonction(Vexo::Instr::MEM, nullptr);
}

// A number of DATACHOICE that holds another kind by the run than it did
// when compiled: the statement goes to the decoded road or to the bytes,
// which read it as they do.
TEST_F(DifferentielDonnees, NombresDUnAutreGenre)
{
    for (const char* enonce : {"DATACHOICE(E, 1, k, m)", "DATACHOICE(D, m, k)", "DATACHOICE(B, 1, 10, k, m)",
                               "DATACHOICE(B, 1, 10, 0, MOD(m, 3))", "DATACHOICE(E, 1, 0, k + m)"}) {
        const std::string source =
            "k = 1\nm = 2\n" + std::string(enonce) + "\nDATACOLLECT(A, 1, a)\nDATA(1, 2, 3)\nDATA(4, 5, 6)\n";
        autresgenres(source, enonce, {"k", "m"});
    }
}

// A destination of the statement (or the index of an element destination)
// that holds another kind by the run than it did when compiled, or no
// number mark: the statement goes to the bytes, which read it as they do,
// or to a road that reads and writes it as they do.
TEST_F(DifferentielDonnees, DestinationDUnAutreGenre)
{
    for (const char* enonce :
         {"DATACHOICE(A, 1, 10, 0)\nDATACOLLECT(A, 1, a, n, b)\nDATA(1, 2, 3)",
          "DATACHOICE(A, 1, 10, 0)\nDATACOLLECT(A, 1, m$, n)\nDATA(\"a\", 2)",
          "DATACHOICE(A, 1, 10, 0)\nDATACOLLECT(A, 1, t$, m$, n)\nDATA(\"a\", \"b\", 2)",
          "DATACHOICE(A, 1, 10, 0)\nDATACOLLECT(A, 1, n, m$, k, t$)\nDATA(1, \"b\", 2, \"c\")",
          "DATACHOICE(A, 1, 10, 0)\nDATACOLLECT(A, 1, n)\nDATACOLLECT(B, 1, n)\nDATA(1, 2)",
          "n = 2\nTABLE(A, t, 3)\nDATACHOICE(A, 1, 10, 0)\nDATACOLLECT(A, 1, t[n])\nDATA(1, 2)"}) {
        const std::string source = std::string(enonce) + "\nm$(L, k)\nk = n\n";
        autresgenres(source, enonce, {"m$", "n"});
    }
}

// DATACOLLECT into array elements leaves the same state from the decoded
// forms as from the bytes: one element of each index shape (a literal, a
// named variable, a local, an expression, two indices), each index in and
// out of its bounds, truncated, negative, past 16 bits, with A and B, the
// pointer cycling over the end of its DATA; an element of a text table, a
// text item or a variable's among the items, an element with a plain
// destination before or after it (whose read may move its index), a
// pointer never placed or read from an element. Each statement is decoded.
TEST_F(DifferentielDonnees, LecturesDansDesElements)
{
    const char* const valeurs[] = {"0", "3", "4", "-1", "1.9", "-0.5", "70000", "1e300"};
    const char* const lignes[] = {
        "DATACOLLECT(A, 1, t[@])\nx = t[@]\nDATACOLLECT(A, 1, t[@])",
        "DATACOLLECT(B, 1, t[@])\nDATACOLLECT(A, 1, t[@])",
        "V1 = @\nDATACOLLECT(A, 1, t[V1])\nDATACOLLECT(B, 1, t[V1])",
        "DATACOLLECT(A, 1, t[nul])\nDATACOLLECT(A, 1, t[@])",
        "DATACOLLECT(A, 1, t[@ + 1])\nDATACOLLECT(A, 1, t[@])",
        "DATACOLLECT(A, 1, g[@, 1])\nDATACOLLECT(A, 1, g[1, @])",
        "DATACOLLECT(A, 1, m$[@])\nDATACOLLECT(A, 1, t[@])",
        "DATACOLLECT(A, 1, m$[@ + 1])\nDATACOLLECT(A, 1, m$[1, @])",
        "DATACOLLECT(A, 2, t[@])\nDATACOLLECT(A, 2, t[@])",
        "DATACOLLECT(A, 4, t[@])\nDATACOLLECT(A, 4, t[@])",
        "DATACOLLECT(A, 1, t[@], a)\nDATACOLLECT(A, 1, a, t[@])",
        "DATACOLLECT(A, 1, k, t[k])\nDATACOLLECT(A, 1, t[@])",
        "DATACOLLECT(A, 3, t[@])\nDATACOLLECT(A, 1, t[@])",
        "DATACOLLECT(A, q[0], t[@])\nDATACOLLECT(A, 1, t[@])",
    };
    essaisinstr::lignesindicees(
        valeurs, lignes,
        "TABLE(A, t, 3)\nTABLE(A, g, 2, 2)\nTABLE(A, m$, 3)\nTABLE(A, q, 1)\nq[0] = 1\nh = 6\n"
        "DATACHOICE(A, 1, 10, 0)\nDATACHOICE(A, 2, 10, 1)\nDATACHOICE(A, 4, 10, 2)\n",
        "", "DATA(5, -2.5, 7)\nDATA(1, \"x\", 2)\nDATA(h, 2 * h, 8)\n", [] {},
        [](const Vexo::Enonce& e) {
            return e.sorte == Vexo::Sorte::lettredecodee &&
                   e.code == Module1::octetinstr(Vexo::Instr::DATACOLLECT);
        },
        4);
}

// The watch falls on every statement of a loop of reads in turn (the
// statements before the loop shift it): it sees the same statement and the
// same state on both paths. (Compiled as they stand: a DATA followed by a
// comment or an indented line ends at it.)
TEST_F(DifferentielDonnees, SurveillanceSurChaqueEnonce)
{
    for (const char* boucle :
         {"DATACHOICE(A, 1, 10, 0)\nLOOP(G, 1)\nDATACOLLECT(B, 1, d, t$)\nDATACOLLECT(A, 1, a, b, c)\n"
          "s = s + a + b + c\nENDLOOP(F, 70000, 1, i)\nDATA(1, \"x\", 2, 3, 4)\n",
          "DATACHOICE(A, 1, 10, 0)\nDATACHOICE(A, 2, 10, 1)\nLOOP(G, 1)\nDATACOLLECT(A, 1, a, b)\n"
          "DATACOLLECT(A, 2, w)\ns = s + (a * b) + w\nENDLOOP(F, 70000, 1, i)\nDATA(3, 1, 4, 1, 5)\n"
          "DATA(2, 7, 1)\n",
          "LOOP(G, 1)\nDATACHOICE(E, 1, 0, MOD(i, 3))\nDATACOLLECT(A, 1, a)\nDATACHOICE(C, 1)\n"
          "DATACHOICE(F, 2)\nDATA(5, 6)\nDATACOLLECT(A, 2, b)\ns = s + a + b\nENDLOOP(F, 70000, 1, i)\n"
          "DATA(1, 2, 3)\n",
          "TABLE(A, t, 5)\nDATACHOICE(A, 1, 10, 0)\nLOOP(G, 1)\nk = MOD(i, 5)\nDATACOLLECT(A, 1, t[k])\n"
          "DATACOLLECT(B, 1, t[k + 1])\ns = s + t[k]\nENDLOOP(F, 70000, 1, i)\nDATA(1, 2, 3)\n",
          "DATACHOICE(A, 1, 10, 0)\nDATACHOICE(A, 2, 10, 1)\nLOOP(G, 1)\nDATACOLLECT(A, 1, a)\n"
          "DATACOLLECT(A, 2, b)\nDATACOLLECT(B, 2, c)\ns = s + a * b + c\nENDLOOP(F, 70000, 1, i)\n"
          "DATA(1, 2)\n! fin\nDATA(3, 4)\n\tx = 1\n"}) {
        for (int decalage = 0; decalage < 8; ++decalage) {
            std::string source;
            for (int k = 0; k < decalage; ++k)
                source += "z = z + 1\n";
            source += boucle;
            const std::vector<std::string> chemins[2] = {essaisinstr::veilles(source, false),
                                                         essaisinstr::veilles(source, true)};
            EXPECT_GE(chemins[0].size(), 1u);
            EXPECT_EQ(chemins[0], chemins[1]) << boucle << decalage;
        }
    }
}

// The same for loops of DATACHOICE of plain numbers and of worked-out
// skips, placed by the DATA's items (by their plans for B and E), all run
// from their decoded statement.
TEST_F(DifferentielDonnees, SurveillanceDesPlacements)
{
    for (const char* boucle :
         {"LOOP(G, 1)\nm = MOD(i, 4)\nDATACHOICE(E, 1, 0, m)\nDATACOLLECT(A, 1, a)\nDATACHOICE(D, 2, 1)\n"
          "DATACOLLECT(A, 2, b)\ns = s + a + b\nENDLOOP(F, 70000, 1, i)\nDATA(1, 2, 3)\nDATA(4, 5)\n",
          "LOOP(G, 1)\nDATACHOICE(B, 1, 10, 1, MOD(i, 4))\nDATACOLLECT(A, 1, a)\nV1 = MOD(i, 3)\n"
          "DATACHOICE(E, 2, 0, V1 + 1)\nDATACOLLECT(A, 2, b)\ns = s + a + b\nENDLOOP(F, 70000, 1, i)\n"
          "DATA(1, 2, 3)\nDATA(4, 5, 6, 7, 8)\n"})
        essaisinstr::veilleschaqueenonce(
            "", boucle, [] {},
            [](const Vexo::Enonce& e) {
                return e.sorte == Vexo::Sorte::lettredecodee &&
                       e.code == Module1::octetinstr(Vexo::Instr::DATACHOICE);
            },
            2);
}

} // namespace
