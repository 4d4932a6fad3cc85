// The comparison C and the search R of string operations leave the same
// state from the decoded forms as from the bytes alone, after every
// statement: with and without regard to case, accented letters of both
// cases, empty texts, elements of text tables, locals, variables of another
// kind; and the watch falling on each statement of a loop of them in turn.
// The search without regard to case finds what searching the texts in small
// letters finds.
#include "script/interpreter/vexo_lecture.h"

#include <gtest/gtest.h>

#include "platform/text/cp1252.h"
#include "script/interpreter/essaisregards.h"

namespace
{

using essaisregards::decodees;
using essaisregards::deuxchemins;

class DifferentielTextes : public essais::EssaiSurveille<3, true>
{
public:
    void SetUp() override
    {
        Vexo::fixerhotemoteur(&hote);
        Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, essaisregards::regarder);
    }
    void TearDown() override
    {
        regarder = nullptr;
        Vexo::fixerhotemoteur(nullptr);
        Vexo::activerdecodage(true);
    }
};

struct CasTextes {
    const char* nom;
    std::vector<std::string> scripts;
};

void comparer(const CasTextes* debut, const CasTextes* fin)
{
    for (const CasTextes* c = debut; c != fin; ++c) {
        int compile = -1;
        EXPECT_EQ(deuxchemins(c->scripts, compile), "") << c->nom;
        EXPECT_EQ(compile, 0) << c->nom;
    }
}

// The comparison C and the search R of string operations, with and without
// regard to case, accented letters, texts of different lengths, empty texts,
// numbers of case out of 0 .. 1 and about 1, results into every kind of
// place, text locals compared, a loop whose text changes from one pass to
// the next.
TEST_F(DifferentielTextes, ComparaisonsDeTextes)
{
    const CasTextes cas[] = {
        {"C",
         {"m$(X,Vert)\nm$(C, 0,Vert, e)\nm$(C, 0,vert, e)\nm$(C, 1,VERT, e)\nm$(C, 1,VER, e)\n"
          "m$(C, 0.5,vert, e)\nm$(C, 1.5,vert, e)\nm$(C, 2,VERT, e)\nm$(C, -1,VERT, e)\n"
          "m$(C, 0 / 0,VERT, e)\nm$(C, 1 / 0,VERT, e)\nk = 1\nm$(C, k,vERT, e)\nm$(C, k - 1,vERT, e)\n"}},
        {"accents",
         {"m$(X,\xE9t\xE9 \x9C"
          "uf \xFF \xE0)\nm$(C, 1,\xC9T\xC9 \x8C"
          "UF \x9F \xC0, e)\nm$(C, 0,\xC9T\xC9 \x8C"
          "UF \x9F \xC0, e)\n"
          "s$(X,\xDF\xF7)\ns$(C, 1,SS\xD7, e)\ns$(C, 1,\xDF\xF7, e)\ns$(C, 1,\xDF\xD7, e)\n"}},
        {"vides", {"m$(C, 0,, e)\nm$(C, 1,a, e)\nm$(X,a)\nm$(C, 1,, e)\nv$(C, 1,m$, e)\n"}},
        {"variables", {"a$(X,Bleu)\nb$(X,BLEU)\na$(C, 1,b$, e)\na$(C, 0,b$, e)\na$(C, 1,a$, e)\n"}},
        {"resultats",
         {"m$(X,oui)\nm$(C, 1,OUI, e)\nCALL(A, 20, 1)\n",
          "V1$(X,Non)\nV1$(C, 1,NON, V2)\nV1$(C, 0,NON, e)\nENDSUB(A)\n"}},
        {"locales",
         {"m$(X,Rouge)\nCALL(A, 20, 1)\n",
          "V1$(X,rouge)\nV2$(X,ROUGE)\nV1$(C, 1, V2$, V3)\nV1$(C, 0, V2$, V3)\nV1$(C, 0, m$, e)\n"
          "m$(C, 1, V2$, V4)\nm$(C, 0, V1$, V4)\nV2$(C, 0,ROUGE, V3)\nV3$(C, 0,, V4)\nV3$(C, 1,x, e)\n"
          "ENDSUB(A)\n"}},
        {"seuils",
         {"m$(X,Vert)\nm$(C, 0.99,vert, e)\nm$(C, 1,vert, e)\nm$(C, -0,Vert, e)\nm$(C, 0,VERT, e)\n"
          "m$(C, 1,VERTE, e)\nm$(C, 1,VER, e)\nm$(C, 1,\xC9t\xE9, e)\n"
          "m$(X,\xE9T\xC9)\nm$(C, 1,\xC9t\xE9, e)\n"}},
        {"boucle",
         {"t = 0\nLOOP(D)\nIF(J, MOD(t, 3) = 0)\nm$(X,VERT)\nIF(J, MOD(t, 3) = 1)\nm$(X,vert)\n"
          "IF(J, MOD(t, 3) = 2)\nm$(X,ORANGE)\nm$(C, 0,VERT, a)\nm$(C, 1,VERT, b)\nm$(C, 1,orange, c)\n"
          "s = s * 2 + a + b + c\nt = t + 1\nENDLOOP(D, 1, t < 9)\n"}},
        {"R",
         {"m$(X,un \xC9t\xE9 \xE9T\xC9)\nm$(R, 1,\xE9t\xE9, 1, p)\nm$(R, 1,\xE9t\xE9, 5, p)\n"
          "m$(R, 0,\xE9t\xE9, 1, p)\nm$(R, 1,\xC9T\xC9, 9, p)\nm$(R, 1,, 3, p)\nm$(R, 1,x, 0, p)\n"
          "m$(R, 1,\xE9t\xE9 \xE9T\xC9 plus, 1, p)\nm$(R, 0.7,UN, 1, p)\nm$(R, 1,UN, 40, p)\n"}},
    };
    comparer(std::begin(cas), std::end(cas));
}

// The number a text begins with (V) and whether it is empty (U): texts
// with blanks before the number, signs, exponents, decimals, no number,
// empty; of text variables and locals, the result into a variable or a
// local.
TEST_F(DifferentielTextes, NombreEtPresenceDUnTexte)
{
    const struct {
        CasTextes cas;
        int script, v, u; // decoded V and U statements of the script
    } cas[] = {
        {{"textes",
          {"s$(X,42)\ns$(V, a)\ns$(B, 4, 3)\ns$(V, a)\ns$(X,-7.5E-3 et la suite)\ns$(V, a)\n"
           "s$(X,1e)\ns$(V, a)\ns$(X,--2)\ns$(V, a)\ns$(X,+ 9)\ns$(V, a)\ns$(X,rien)\ns$(V, a)\n"
           "s$(X)\ns$(V, a)\ns$(U, b)\ns$(X,x)\ns$(U, b)\ns$(X,3,5)\ns$(V, a)\ns$(X,1E400)\ns$(V, a)\n"}},
         10,
         10,
         2},
        {{"locales",
          {"s$(X,8)\nCALL(A, 20, 1)\ns$(V, a)\n",
           "V1$(X,  2.5)\nV1$(V, V2)\nV1$(U, V3)\ns$(V, V4)\nV2$(V, V5)\nV1$(V, b)\nENDSUB(A)\n"}},
         20,
         4,
         1},
    };
    for (const auto& [c, script, v, u] : cas) {
        comparer(&c, &c + 1);
        EXPECT_EQ(Vexo::etatexec, 0) << c.nom;
        EXPECT_EQ(decodees(script, 'V'), v) << c.nom;
        EXPECT_EQ(decodees(script, 'U'), u) << c.nom;
    }
}

// The text changed in place: its first letter in capitals (E), the change
// of kind K's number gives (each kind, numbers out of 0 .. 9, not whole,
// worked out, NaN), its number in hexadecimal (W: negative, not a 32-bit
// number, none); texts with blanks at both ends, only blanks, empty; text
// variables and locals.
TEST_F(DifferentielTextes, TextesChangesSurPlace)
{
    const struct {
        CasTextes cas;
        int script, e, k, w; // decoded E, K and W statements of the script
    } cas[] = {
        {{"E",
          {"s$(X,\xE9t\xE9 ici)\ns$(E)\ns$(B, 6, 2)\ns$(E)\nk$(X)\nk$(E)\nk$(B, 5, 3)\nk$(E)\nm$(X,1a)\n"
           "m$(E)\n"}},
         10,
         5,
         0,
         0},
        {{"K",
          {"i = 0\nLOOP(G, 0)\ns$(X,a)\ns$(B, 6, 1)\ns$(K, i)\nn = n + 1\nENDLOOP(F, 11, 1, i)\nk$(X,b)\n"
           "k$(K, -1)\nk$(K, 2.9)\nk$(K, 0 / 0)\nk$(K, 1 / 0)\nm$(X)\nm$(K, 4)\nk$(K, i - 7)\n"}},
         10,
         0,
         7,
         0},
        {{"W",
          {"s$(X,255)\ns$(W)\ns$(X,  -1 )\ns$(W)\ns$(X,1e10)\ns$(W)\ns$(X,abc)\ns$(W)\ns$(X)\ns$(W)\n"
           "s$(X,12.9)\ns$(W)\ns$(X,-2147483648)\ns$(W)\n"}},
         10,
         0,
         0,
         7},
        {{"locales",
          {"s$(X,ab)\nCALL(A, 20, 1)\ns$(E)\n",
           "V1$(X, xy )\nV1$(E)\nV1$(K, 4)\nV2$(X,16)\nV2$(W)\ns$(K, V2 * 0 + 5)\nV3$(K, 1)\nENDSUB(A)\n"}},
         20,
         1,
         3,
         1},
    };
    for (const auto& [c, script, e, k, w] : cas) {
        comparer(&c, &c + 1);
        EXPECT_EQ(Vexo::etatexec, 0) << c.nom;
        EXPECT_EQ(decodees(script, 'E'), e) << c.nom;
        EXPECT_EQ(decodees(script, 'K'), k) << c.nom;
        EXPECT_EQ(decodees(script, 'W'), w) << c.nom;
    }
}

// X of one text: a literal, another text, the destination itself, an empty
// text, a local's text.
TEST_F(DifferentielTextes, CopiesDUnTexte)
{
    const CasTextes cas[] = {
        {"copies", {"s$(X,ab)\ns$(X,s$)\nk$(X,s$)\nk$(X,k$)\ns$(X,)\nk$(X,s$)\n"}},
        {"locales",
         {"s$(X,cd)\nCALL(A, 20, 1)\n", "V1$(X,s$)\nV1$(X,V1$)\ns$(X,V1$)\nV2$(X,V1$)\nENDSUB(A)\n"}},
    };
    comparer(std::begin(cas), std::end(cas));
}

// L of a text variable or a local into a numeric variable or a local (and
// into an element, which another road takes): empty, short and long
// texts, a result that held no number, the caller's texts read from a
// called script; each L run from the decoded form where it can be.
TEST_F(DifferentielTextes, LongueurDUnTexte)
{
    const std::string long200(200, 'w');
    const struct {
        const char* nom;
        std::vector<std::string> scripts;
        int decodees; // L statements of script 10 run from the decoded form
    } cas[] = {
        {"variables",
         {"s$(X,abc)\ns$(L, l)\nt$(L, l)\ns$(X)\ns$(L, m)\ns$(X," + long200 +
          ")\ns$(L, l)\nl = 0 / 0\n"
          "s$(L, l)\ns$(L, l)\n"},
         6},
        {"elements",
         {"TABLE(A, t, 3)\nTABLE(A, w$, 2)\ns$(X,ab)\ns$(L, t[1])\nk = 2\ns$(L, t[k])\nw$[1](X,xyz)\n"
          "w$[1](L, l)\nw$[k](L, t[0])\ns$(L, l)\n"},
         2},
        {"locales",
         {"s$(X,abcde)\nCALL(A, 20, 1)\ns$(L, l)\n",
          "V1$(X,ab)\nV1$(L, V2)\nV1$(L, n)\ns$(L, V3)\ns$(L, V3)\nV4$(L, V2)\nENDSUB(A)\n"},
         1},
        {"boucle", {"i = 1\nLOOP(G, 1)\ns$(J,ab)\ns$(L, l)\nq = q + l\nENDLOOP(F, 6, 1, i)\ns$(L, i)\n"}, 2},
        // Named texts into named numbers: a text never written, an empty
        // one, numbers never written; the last L after a local's
        // assignment in the called script.
        {"nommees",
         {"s$(L, neuve)\nt$(X,)\nt$(L, l)\nu$(X,abcd)\nCALL(A, 20, 3)\n",
          "V2 = V1 + 1\nu$(L, l)\nENDSUB(A)\n"},
         2},
    };
    for (const auto& c : cas) {
        int compile = -1;
        EXPECT_EQ(deuxchemins(c.scripts, compile), "") << c.nom;
        EXPECT_EQ(compile, 0) << c.nom;
        EXPECT_EQ(decodees(10, 'L'), c.decodees) << c.nom;
    }
}

// A variable of the statements that holds another kind by the run than it
// did when compiled (a text turned into a number or an array, a number into
// a text): the statement goes to the bytes, which read it as they do.
TEST_F(DifferentielTextes, VariableDUnAutreGenre)
{
    essaisregards::autresgenres({"m$(C, 1,a, n)", "m$(C, n,a, e)", "m$(R, n,a, 1, e)", "m$(R, 1,a, n, e)",
                                 "e$(C, 1,m$, n)", "e$(R, 1,m$, 1, n)", "m$(V, n)", "m$(U, n)", "m$(K, n)",
                                 "m$(W)", "m$(L, n)", "e$(L, n)"});
}

// Without regard to case, the place found is the one that the texts in small
// letters give, accented letters included, from every start.
TEST(RechercheSansCasse, CommeLesTextesEnPetitesLettres)
{
    const std::pair<std::string, std::string> cas[] = {
        {"un \xC9t\xE9 \xE9T\xC9", "\xE9t\xE9"},
        {"\x8C"
         "UF \x9C"
         "uf",
         "\x9C"
         "UF"},
        {"\xFFy\x9F", "\x9F"},
        {"aaab", "AAB"},
        {"\xDF\xF7\xD7", "\xD7"},
        {"abc", "abcd"},
        {"abc", "C"},
        {"ABC", "x"},
    };
    for (const auto& [t, s] : cas) {
        for (double debut = 1; debut <= static_cast<double>(t.size()); ++debut) {
            const std::size_t p =
                cp1252::lower(t).find(cp1252::lower(s), static_cast<std::size_t>(debut) - 1);
            const double attendu = p == std::string::npos ? 0 : static_cast<double>(p + 1);
            EXPECT_EQ(Vexo::positiondans(t, s, 1, debut), attendu) << t << " / " << s << " " << debut;
        }
    }
}

// The watch falls on every statement of a loop of comparisons, or of numbers read from texts and elements,
// in turn (the statements before the loop shift it): it sees the same statement and the same state on both
// paths.
TEST_F(DifferentielTextes, SurveillanceSurChaqueEnonce)
{
    surveillerchaqueenonce(
        {"i = 1\nLOOP(G, 1)\nm$(X,Vert)\nm$(C,0,rouge,e1)\nm$(C,1,VERT,e2)\nm$(R,1,ER,1,p)\n"
         "IF(C, e1)\na = a + 1\nELSEIF(A, e2)\nb = b + p\nENDIF(A)\nENDLOOP(F, 70000, 1, i)\n",
         "t$(X,5)\ni = 1\nLOOP(G, 1)\nj = 1 - j\nu$(T, i * 2)\nu$(V, a)\nt$(V, b)\nv$(U, e)\nm$(T, -i)\n"
         "m$(V, c)\nIF(C, a > b)\nd = d + e\nv$(J, x)\nENDIF(A)\nENDLOOP(F, 70000, 1, i)\n"},
        10);
}

// The watch falls on every statement of a loop of lengths of named texts
// into named numbers, after assignments of locals and of texts written,
// emptied and grown, in turn: it sees the same statement and the same
// state on both paths.
TEST_F(DifferentielTextes, LongueursSurveillees)
{
    surveillerchaqueenonce(
        {"i = 1\nLOOP(G, 1)\nu$(T, i * 7)\nV1 = i\nV2 = i + V1\nu$(L, l)\nw$(X)\nw$(L, m)\n"
         "w$(J, u$, u$)\nw$(L, m)\ns = s + l + m\nENDLOOP(F, 70000, 1, i)\n"},
        12);
}

} // namespace
