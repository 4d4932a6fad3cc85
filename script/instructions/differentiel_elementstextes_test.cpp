// String operations whose texts are elements of text tables leave the same
// state from the decoded forms as from the bytes alone: every letter run
// there, elements as destination and as operand, indices of every shape, and
// the elements the evaluator refuses (out of range, negative, NaN, a numeric
// table, a table of two indices, a table made again with other bounds).
#include "script/instructions/essaisfichiers.h"
#include "script/instructions/essaisinstr.h"
#include "script/interpreter/essaisregards.h"

namespace
{

using essaisregards::regarder;
using essaisregards::vus;

// The instructions of this folder (TABLE among them), and a MESSAGEBOX
// after every line of a source.
class ElementsDeTextes : public essaisfichiers::Fixture
{
protected:
    essaisinstr::HoteEssai hote;
    void SetUp() override
    {
        essaisfichiers::Fixture::SetUp();
        Vexo::installerinstructionspropres();
        Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, regarder);
        Vexo::fixerhote(&hote);
        hote.surceder = [](int) {};
    }
    void TearDown() override
    {
        Vexo::fixerhote(nullptr);
        Vexo::activerdecodage(true);
    }
    // Both paths of `source`; its compile status and the number of its
    // string operations that the decoded form runs with an element among
    // their texts, in `compile` and `elements`.
    static std::string deuxchemins(const std::string& source, int& compile, int& elements)
    {
        elements = 0;
        std::string regarde;
        for (std::size_t p = 0, q; (q = source.find('\n', p)) != std::string::npos; p = q + 1)
            regarde += source.substr(p, q + 1 - p) + "MESSAGEBOX(A)\n";
        auto lancer = [&] {
            vus.clear();
            compile = essais::compiler({regarde});
            essais::remettreadepart();
            Vexo::executer(10, 1);
            if (const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10)))
                for (const Vexo::Enonce& e : f->enonces) {
                    if (e.sorte != Vexo::Sorte::chaine)
                        continue;
                    for (int k = 0; k < e.nops; ++k)
                        if (f->operandes[e.premier + k].tag == Vexo::tagindexee) {
                            ++elements;
                            break;
                        }
                }
        };
        // Each state the handler took, but the memory (compared at the end).
        auto suite = [](essais::Instantane& fin) {
            for (std::size_t k = 0; k < vus.size(); ++k)
                for (const auto& [nom, v] : vus[k].valeurs)
                    fin.valeurs["vu" + std::to_string(k) + "." + nom] = v;
        };
        return essais::deuxchemins(lancer, suite);
    }
};

const std::string table = "TABLE(A, m$, 9)\ni = 0\nLOOP(G, 0)\nm$[i](T, i * 7)\nENDLOOP(F, 9, 1, i)\n";

// Statements the decoded form runs, each from the bytes too.
TEST_F(ElementsDeTextes, ChaqueLettreEtChaqueIndice)
{
    const std::string sources[] = {
        // The search of a text among the elements, left by EXITLOOP.
        table + "k$(T, 42)\nj = 0\nLOOP(D)\nm$[j](C,0,k$,e)\nIF(C, e)\nEXITLOOP(A)\nENDIF(A)\nj = j + 1\n"
                "ENDLOOP(C)\n",
        // Indices: a literal, a variable, a local, worked out, with a minus,
        // a function, fractional.
        table + "m$[3](X, a)\nV1 = 4\nm$[V1](J, b, m$[V1])\nV2 = -2\nm$[-V2](J, m$[i - 8])\n",
        table + "q = 12\nm$[ABS(q - 15)](X, m$[q / 4], y)\n",
        table + "V1 = 2\nm$[2.7](J, m$[V1 * 2 + 0.5])\n",
        table + "V3 = 5\nm$[V3 - 1](J, ;)\nk$(X, m$[1 + V3], m$[4])\n",
        table + "w = -3\nk$(J, m$[-w])\nm$[1](J, m$[2 - -w])\nV2 = -2\nk$(J, m$[-V2])\n",
        // Every letter, the destination among its texts.
        table + "m$[1](X, m$[2], -, m$[1])\nm$[2](J, m$[2], m$[3])\n",
        table + "m$[5](L, n)\nm$[6](X, aBc)\nm$[6](M)\nm$[7](X, DeF)\nm$[7](N)\n",
        table + "m$[8](J, 14)\nm$[8](H, m$[2], x)\nm$[9](H, 3, m$[9])\nm$[3](H, , x)\n",
        table + "m$[9](X, abcdef)\nm$[9](F, 0, 4)\nm$[8](F, 1, 1)\nm$[7](F, 0, i * 0)\n",
        table + "m$[6](C, 0, 42, e)\nm$[6](C, 1, m$[6], V4)\nk$(X, 35)\nk$(C, 0, m$[5], e)\n",
        table + "m$[4](R, 0, 8, 1, p)\nk$(X, x28x)\nk$(R, 0, m$[4], 1, p)\nm$[1](R, 0, 7, i - 8, V5)\n",
        table + "c$(I, m$[4], 1, 1, m$[5], 2, 9)\nm$[2](I, m$[2], 1, 1, c$, 2, 2)\n",
        table + "n = 3\nm$[n](T, n * 2)\nm$[n + 1](T, n)\nm$[0](T, 1 / 3)\n",
        // What reading an element leaves, then a number, then a text.
        table + "m$[2](C, 0, m$[3], e)\nV6 = 1\nm$[V6](C, 0, m$[V6 + 1], V7)\nm$[1](L, V8)\n",
        // X and J of no text: the destination is the last text read.
        table + "m$[5](X)\nc = 1\nm$[4](J)\n",
        // X of one text, the destination itself or not.
        table + "j = 2\nm$[j](X, m$[j])\nm$[j + 1](X, m$[j])\nk$(X, m$[j * 2])\nm$[1](X, k$)\nm$[0](X, )\n",
        // E, K and W, of elements whose indices are worked out.
        table + "j = 2\nm$[j](B, 6, 1)\nm$[j](E)\nm$[j + 1](X, une)\nm$[j + 1](E)\nm$[j](K, 1)\n"
                "m$[j * 2](K, j + 2)\nm$[5](W)\nm$[j + 4](X, -5)\nm$[j + 4](W)\nm$[0](K, 0)\n"};
    for (const std::string& source : sources) {
        int compile = 0, elements = 0;
        EXPECT_EQ(deuxchemins(source, compile, elements), "") << source;
        EXPECT_EQ(compile, 0) << source;
        EXPECT_GT(elements, 0) << source;
    }
}

// The number an element's text begins with (V), whether it is empty (U):
// blanks before it, a sign, an exponent, no number, an empty text; the
// result into a variable or a local (from the decoded form), into an element
// of a table of numbers (from the bytes). `decodees`: the statements of V
// and U that the decoded form runs.
TEST_F(ElementsDeTextes, NombresDesTextes)
{
    const struct {
        std::string source;
        int decodees;
    } cas[] = {
        {table + "m$[1](B, 4, 2)\nj = 1\nm$[j](V, a)\nm$[j + 1](V, b)\nm$[3](X, -2.5e1x)\nm$[j * 3](V, V1)\n"
                 "m$[4](X, abc)\nm$[4](V, c)\nm$[4](U, d)\nm$[5](X)\nm$[5](U, d)\nm$[5](V, c)\n",
         7},
        {"TABLE(A, m$, 3)\nTABLE(A, r, 3)\nm$[1](X, +.5)\nj = 1\nm$[j](V, r[j])\nm$[ABS(j - 3)](U, r[j + "
         "1])\n"
         "m$[j - 1](V, r[0])\nm$[j](V, e)\n",
         1}};
    for (const auto& [source, decodees] : cas) {
        int compile = 0, elements = 0;
        EXPECT_EQ(deuxchemins(source, compile, elements), "") << source;
        EXPECT_EQ(compile, 0) << source;
        EXPECT_EQ(Vexo::etatexec, 0) << source;
        int n = 0;
        if (const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10)))
            for (const Vexo::Enonce& e : f->enonces)
                n += e.sorte == Vexo::Sorte::chaine && (e.lettre == 'V' || e.lettre == 'U');
        EXPECT_EQ(n, decodees) << source;
    }
}

// The elements that the evaluator refuses: the script stops as it does from
// the bytes, with everything done before it. `decodee`: the statement is
// one the decoded form runs when the element is found (a text table of one
// index when it is decoded).
TEST_F(ElementsDeTextes, ElementsRefuses)
{
    const struct {
        std::string source;
        bool decodee;
    } cas[] = {{table + "m$[10](X, a)\n", true},
               {table + "k$(X, a)\nk$(J, m$[-1])\n", true},
               {table + "m$[0 / 0](X, a)\n", true},
               {table + "V1 = -0.5\nm$[V1](X, a)\nV1 = 9.99\nm$[V1](J, b)\nV1 = 10\nm$[V1](J, c)\n", true},
               {table + "a = 0\nLOOP(G, 0)\nm$[a](C, 0, 35, e)\nENDLOOP(F, 12, 1, a)\n", true},
               {table + "j = 8\nm$[j](V, a)\nm$[j + 2](V, b)\n", true},
               {table + "j = 0\nm$[j](U, a)\nm$[j - 1](U, b)\n", true},
               {table + "m$[0 / 0](V, a)\n", true},
               // Indices worked out at the edges of the bounds once truncated,
               // then past them, and infinite.
               {table + "j = 1\nm$[j - 1.99](V, a)\nm$[j + 8.99](V, b)\nm$[j - 2](V, c)\n", true},
               {table + "j = 1\nm$[j - 1.5](U, a)\nm$[j + 9](U, b)\n", true},
               {table + "j = 1E300 * 1E300\nm$[j](V, a)\n", true},
               {table + "j = -1E300 * 1E300\nm$[j + 1](V, a)\n", true},
               {"TABLE(A, m$, 0)\nm$[0](X, a)\nj = 0.5\nm$[j](J, b)\n"
                "m$[j + 0.49](J, c)\nm$[j + 0.5](J, d)\n",
                true},
               // Made again with other bounds, or with two: the same statements
               // read the new ones.
               {table + "LOOP(A, 2)\nm$[5](J, a)\nk$(J, m$[8])\nTABLE(A, m$, 6)\nENDLOOP(A)\n", true},
               {table + "LOOP(A, 2)\nm$[2](J, a)\nk$(J, m$[1])\nTABLE(A, m$, 3, 3)\nENDLOOP(A)\n", true},
               {"TABLE(A, m$, 3)\nm$[3](X, a)\nTABLE(A, m$, 9)\nm$[8](X, b)\nm$[3](J, m$[8])\n", true},
               // A table of two indices, a numeric table.
               {"TABLE(A, t, 9)\nk$(J, t[2])\n", false},
               {"TABLE(A, m$, 3, 3)\nm$[2](X, a)\n", true},
               {"TABLE(A, m$, 3, 3)\nm$[2, 1](X, a)\nk$(J, m$[2, 1])\n", false}};
    for (const auto& [source, decodee] : cas) {
        int compile = 0, elements = 0;
        EXPECT_EQ(deuxchemins(source, compile, elements), "") << source;
        EXPECT_EQ(compile, 0) << source;
        EXPECT_EQ(elements > 0, decodee) << source;
    }
}

// The comparison C and the search R with elements among their texts and as
// their results, and a search through a table that runs past its end.
TEST_F(ElementsDeTextes, ComparaisonsEtRecherches)
{
    // `texte`: an element among the texts, not only as the result.
    const struct {
        std::string source;
        bool texte;
    } cas[] = {{"a$(X,Bleu)\nTABLE(A, t$, 2)\nt$[1](X,bleu)\nt$[1](C, 1,a$, e)\na$(C, 1,t$[1], e)\n", true},
               {"m$(X,oui)\nTABLE(A, r, 2)\nm$(C, 1,OUI, r[1])\nm$(C, 0,OUI, r[2])\n", false},
               {"TABLE(A, t$, 2)\nTABLE(A, r, 3)\nk = 1\nt$[1](X,bleu)\na$(X,Bleu)\nt$[k](C, 1,a$, r[k])\n"
                "t$[1](R, 0,LE, 1, r[k + 1])\na$(C, k,t$[k], r[2])\na$(R, k,t$[1], k, r[0])\n",
                true},
               {"TABLE(A, m$, 3)\nm$[1](X,un)\nm$[2](X,deux)\nk$(X,DEUX)\nj = 0\nLOOP(D)\nm$[j](C,1,k$,e)\n"
                "IF(C, e)\nEXITLOOP(A)\nENDIF(A)\nj = j + 1\nENDLOOP(C)\nk$(X,trois)\nj = 0\nLOOP(D)\n"
                "m$[j](C,0,k$,e)\nIF(C, e)\nEXITLOOP(A)\nENDIF(A)\nj = j + 1\nENDLOOP(C)\n",
                true}};
    for (const auto& [source, texte] : cas) {
        int compile = 0, elements = 0;
        EXPECT_EQ(deuxchemins(source, compile, elements), "") << source;
        EXPECT_EQ(compile, 0) << source;
        EXPECT_EQ(elements > 0, texte) << source;
    }
}

} // namespace
