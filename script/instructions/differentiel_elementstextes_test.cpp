// String operations whose texts are elements of text tables leave the same
// state from the decoded forms as from the bytes alone: every letter run
// there, elements as destination and as operand, indices of every shape, and
// the elements the evaluator refuses (out of range, negative, NaN, a numeric
// table, a table of two indices, a table made again with other bounds);
// elements of two indices, the watch falling on each statement of a loop of
// them.
#include "script/instructions/essaisdeuxchemins.h"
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
        auto suite = [](essais::Instantane& fin) { essais::ajoutervus(fin, vus); };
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
               {"TABLE(A, m$, 3, 3)\nm$[2, 1](X, a)\nk$(J, m$[2, 1])\n", true}};
    for (const auto& [source, decodee] : cas) {
        int compile = 0, elements = 0;
        EXPECT_EQ(deuxchemins(source, compile, elements), "") << source;
        EXPECT_EQ(compile, 0) << source;
        EXPECT_EQ(elements > 0, decodee) << source;
    }
}

// A table of texts of two indices, 0 .. 3 by 0 .. 4, each element the text
// of 10 i + j; i and j are then 4 and 5.
const std::string sourcegrille =
    "TABLE(A, g$, 3, 4)\ni = 0\nLOOP(G, 0)\nj = 0\nLOOP(G, 0)\ng$[i, j](T, i * 10 + j)\n"
    "ENDLOOP(F, 4, 1, j)\nENDLOOP(F, 3, 1, i)\n";

// Elements of two indices as destination and as texts of every letter,
// indices of every shape, each index's last operand a literal, a variable
// or a local (what the element leaves), and the elements the evaluator
// refuses: either index out of its bounds once truncated, NaN, infinite, an
// element of one index of the table or of two of a table of one, the table
// made again between two statements with other bounds or one index. `decodees`: the string
// operations the decoded form runs with an element among their texts.
TEST_F(ElementsDeTextes, ElementsDeDeuxIndices)
{
    auto profond = [](int niveaux) {
        std::string x = "1";
        for (int k = 0; k < niveaux; ++k)
            x = "0 + (" + x + ")";
        return x;
    };
    const struct {
        std::string source;
        int decodees;
    } cas[] = {
        // Indices: literals, variables, locals, worked out, with a minus, a
        // function, fractional.
        {sourcegrille + "g$[1, 2](X, a)\nV1 = 2\ng$[V1, V1 + 1](J, g$[3, V1])\nk$(X, g$[i - 1, j - 1])\n", 4},
        {sourcegrille +
             "w = -2\ng$[-w, -w + 2](X, g$[ABS(i - 5), j / 2], -)\ng$[2.7, 1.5](J, g$[0.2, 3.99])\n",
         3},
        {sourcegrille + "V2 = 3\ng$[V2 - 1, 2 * V2 - 2](J, g$[V2 - 3, -V2 + 4])\nk$(J, g$[1, V2])\n", 3},
        // Every letter, the destination among its texts.
        {sourcegrille + "g$[1, 1](X, g$[2, 2], -, g$[1, 1])\ng$[2, 2](J, g$[2, 2], g$[3, 4])\n", 3},
        {sourcegrille + "g$[3, 4](L, n)\ng$[2, 0](L, V3)\ng$[1, 3](X, aBc)\ng$[1, 3](M)\ng$[i - 2, 3](N)\n",
         6},
        {sourcegrille + "g$[0, 4](J, 14)\ng$[0, 4](H, g$[1, 4], x)\ng$[3, 3](H, 3, g$[3, 3])\n", 4},
        {sourcegrille + "g$[2, 4](X, abcdef)\ng$[2, 4](F, 0, 4)\ng$[j - 4, 1](F, 1, 1)\n", 4},
        {sourcegrille +
             "g$[2, 3](C, 0, 23, e)\ng$[2, 3](C, 1, g$[2, 3], V4)\nk$(X, 31)\nk$(C, 0, g$[3, 1], e)\n",
         4},
        {sourcegrille + "g$[1, 2](R, 0, 2, 1, p)\nk$(X, x32x)\nk$(R, 0, g$[3, 2], 1, p)\n", 3},
        {sourcegrille + "c$(I, g$[3, 4], 1, 1, g$[2, 1], 2, 9)\ng$[0, 2](I, g$[0, 2], 1, 1, c$, 2, 2)\n", 3},
        {sourcegrille + "g$[1, 0](T, n * 2)\ng$[1, 1](V, a)\ng$[V1, 2](V, V5)\ng$[0, 0](U, b)\n", 5},
        {sourcegrille + "g$[2, 1](X, une)\ng$[2, 1](E)\ng$[2, 2](K, 1)\ng$[3, 1](X, -5)\ng$[3, 1](W)\n", 6},
        // X and J of no text: the destination is the last text read.
        {sourcegrille + "g$[2, 2](X)\nc = 1\ng$[1, 2](J)\n", 3},
        // What an element leaves, then a number, then a text.
        {sourcegrille + "V6 = 1\ng$[1, V6](C, 0, g$[j - 3, V6], e)\ng$[V6, 2](L, x)\nk$(X, g$[1, j])\n"
                        "k$(X, g$[V6, 3])\n",
         5},
        // Refused: the bounds once truncated, NaN, infinite.
        {sourcegrille +
             "V1 = 0\ng$[V1 - 0.99, V1 + 4.99](X, a)\ng$[V1 + 3.99, V1 - 0.5](X, b)\ng$[V1 + 4, 0](X, c)\n",
         4},
        {sourcegrille + "k$(X, g$[0, 5])\n", 2},
        {sourcegrille + "k$(J, g$[-1, 0])\n", 2},
        {sourcegrille + "g$[1, -1](X, a)\n", 2},
        {sourcegrille + "g$[0 / 0, 1](X, a)\n", 2},
        {sourcegrille + "g$[1, 0 / 0](X, a)\n", 2},
        {sourcegrille + "z = 1E300 * 1E300\ng$[1, z](V, a)\n", 2},
        {sourcegrille + "z = -1E300 * 1E300\ng$[z + 1, 1](U, a)\n", 2},
        {sourcegrille + "a = 0\nLOOP(G, 0)\ng$[1, a](C, 0, 13, e)\nENDLOOP(F, 7, 1, a)\n", 2},
        // Plain indices (a variable or a local, a literal added or taken
        // away or not) of NaN, of -0, just below 0 and past the bounds, past
        // 2^63 either way (beyond every whole number of 64 bits), the
        // other index in its bounds; the table of one index, then made
        // again of two.
        {sourcegrille + "z = 0 / 0\ng$[z, 1](X, a)\ng$[1, z + 1](J, b)\nk$(X, g$[2, z - 1])\n", 4},
        {sourcegrille + "z = 0\nV1 = -z\ng$[-z, 4 - V1](X, a)\ng$[V1, -z](J, g$[-V1, V1 + 0.5])\n", 3},
        {sourcegrille +
             "w = -0.99\ng$[w, w + 1](X, a)\nk$(X, g$[w + 4.98, w + 5.98])\ng$[w - 0.01, 1](J, b)\n"
             "g$[1, w + 5.99](J, c)\n",
         5},
        {sourcegrille + "z = 1E19\ng$[z, 1](X, a)\ng$[1, z - 1](J, b)\nV1 = -1E19\ng$[V1 + 1, 2](X, c)\n"
                        "k$(X, g$[2, V1])\nz = 9.2E18\ng$[z, z - 9.2E18](X, d)\ng$[z - 9.2E18, z](X, e)\n",
         7},
        {sourcegrille +
             "j = 3\nV2 = 4\ng$[j, V2](X, a)\ng$[j + 1, V2](X, b)\ng$[j, V2 + 1](J, g$[j - 3, V2 - 4])\n"
             "g$[3 - j, -V2 + 4](J, c)\n",
         5},
        {"TABLE(A, g$, 3)\ni = 1\ng$[i, i](X, a)\nTABLE(A, g$, 2, 2)\ng$[i, i + 1](X, b)\nk$(X, g$[i, i])\n",
         3},
        // One index of the table, two of a table of one: decoded, refused
        // when run.
        {sourcegrille + "g$[2](X, a)\n", 2},
        {"TABLE(A, m$, 9)\nm$[1, 2](X, a)\n", 1},
        // Indices worked out twenty levels up, the second one from a level
        // up (as after a comma).
        {sourcegrille + "g$[" + profond(20) + ", 1](X, a)\ng$[1, " + profond(19) + "](J, g$[" + profond(19) +
             ", " + profond(19) + "])\n",
         3},
        // Made again between two statements: other bounds, one index.
        {sourcegrille + "LOOP(A, 2)\ng$[3, 4](J, a)\nk$(J, g$[2, 1])\nTABLE(A, g$, 2, 3)\nENDLOOP(A)\n", 3},
        {sourcegrille + "LOOP(A, 2)\ng$[1, 4](J, a)\nk$(J, g$[2, 1])\nTABLE(A, g$, 3, 9)\nENDLOOP(A)\n", 3},
        {sourcegrille + "LOOP(A, 2)\ng$[1, 1](J, a)\nTABLE(A, g$, 30)\nENDLOOP(A)\n", 2},
        // A table of numbers of two indices.
        {"TABLE(A, g$, 3, 3)\nTABLE(A, t, 3, 3)\ng$[1, 1](X, a)\nk$(J, t[1, 1])\n", 1},
    };
    for (const auto& [source, decodees] : cas) {
        int compile = 0, elements = 0;
        EXPECT_EQ(deuxchemins(source, compile, elements), "") << source;
        EXPECT_EQ(compile, 0) << source;
        EXPECT_EQ(elements, decodees) << source;
    }
}

// The header of a text table of two indices written over between the
// script that makes it and the one that reads it: its first text slot
// (elements past the last text), its bounds (a negative one, a second
// bound that moves every element of the first index): the same on both
// paths.
TEST_F(ElementsDeTextes, EnteteDuneGrilleEcrasee)
{
    const struct {
        int mot; // 0 the first slot, 1 .. 3 the bounds
        int valeur;
    } cas[] = {
        {0, Vexo::nbvartextes - 6}, {0, Vexo::nbvartextes}, {0, 0}, {1, -1}, {2, -1}, {2, 7}, {2, 0}, {3, 1}};
    const std::string lecture =
        "g$[-0.5, -0.5](L, n)\ng$[0, 1](X, a)\ng$[1, 0](J, b, g$[0, 1])\nk$(X, g$[1, 1])\n"
        "g$[1, 2](X, c)\ng$[2, 1](J, g$[1, 3])\nk$(J, g$[3, 3])\n";
    for (const auto& [mot, valeur] : cas) {
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler({"TABLE(A, g$, 3, 3)\n", lecture}), 0);
            essais::remettreadepart();
            Vexo::executer(10, 1);
            const int32_t nom =
                Vexo::adressevariable(Vexo::cherchervariable("g$")) + Vexo::DescVariable::valeur;
            Vexo::ecrirecourt(nom + 2 + 2 * mot, valeur);
            Vexo::executer(20, 1);
        });
        EXPECT_EQ(d, "") << mot << " " << valeur;
    }
}

// The index variable of an element of two indices given another kind
// (a text, a table of numbers or of texts) between the script that makes
// the table and the one that reads it, in either index, alone, with a
// literal added or in an expression worked out: the same on both paths.
TEST_F(ElementsDeTextes, IndicesDUnAutreGenre)
{
    const char* const indices[] = {"i", "i + 1", "i * 2"};
    for (const uint8_t genre : {5, 8, 9})
        for (const char* indice : indices) {
            const std::string lecture = std::string("g$[") + indice + ", 1](X, a)\ng$[1, " + indice +
                                        "](J, b)\nk$(X, g$[2, " + indice + "])\n";
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler({"TABLE(A, g$, 3, 3)\ni = 1\n", lecture}), 0);
                essais::remettreadepart();
                Vexo::executer(10, 1);
                Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("i")) + 10, genre);
                Vexo::executer(20, 1);
            });
            EXPECT_EQ(d, "") << static_cast<int>(genre) << " " << indice;
        }
}

// The text table of two indices itself given another kind (a table of
// numbers, a text) between the script that makes it and the one that reads
// it, its elements of plain indices and of others: the same on both paths.
TEST_F(ElementsDeTextes, GrilleDUnAutreGenre)
{
    const std::string lecture =
        "i = 1\ng$[i, i + 1](X, a)\ng$[1, i](J, b, g$[i - 1, 2])\nk$(X, g$[2 * i, i])\n";
    for (const uint8_t genre : {5, 9}) {
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler({"TABLE(A, g$, 3, 3)\n", lecture}), 0);
            essais::remettreadepart();
            Vexo::executer(10, 1);
            Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("g$")) + 10, genre);
            Vexo::executer(20, 1);
        });
        EXPECT_EQ(d, "") << static_cast<int>(genre);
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

// The watch on each statement in turn of a loop of string operations on
// elements of two indices, worked out from locals, variables and literals.
class GrilleSurveillee : public essaisinstr::DeuxChemins<essaisinstr::HoteSurveille>
{
};

TEST_F(GrilleSurveillee, SurveillanceSurChaqueEnonce)
{
    const std::string boucle =
        "k$(X, 12)\nn = 0\nLOOP(G, 0)\nm = MOD(n, 20)\na = FIX(m / 5)\ng$[a, m - (a * 5)](L, l)\n"
        "g$[a, V1 + 1](C, 0, k$, e)\nV1 = MOD(m, 4)\nk$(X, g$[3 - a, 4 - V1], -)\n"
        "ENDLOOP(F, 40000, 1, n)\n";
    essaisinstr::veilleschaqueenonce(
        sourcegrille, boucle, [] {}, [](const Vexo::Enonce& e) { return e.sorte == Vexo::Sorte::chaine; }, 5);
    EXPECT_EQ(Vexo::etatexec, 0);
}

} // namespace
