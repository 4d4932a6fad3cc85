// The decoded forms of the interpreter change nothing that programs using
// the instructions of this folder observe: each program runs once from the
// bytes alone and once from the decoded forms, from the same files and the
// same window elements, and both runs leave the same state: the
// interpreter's, the open file channels, the files written and the texts of
// bound elements.
#include <QDir>
#include <QFile>

#include "platform/fs/chemins.h"
#include "script/instructions/canaux.h"
#include "script/instructions/essaisfichiers.h"
#include "script/instructions/essaisinstr.h"
#include "script/interpreter/essaisdifferentiels.h"

namespace
{

struct Programme {
    const char* nom;
    std::vector<std::string> scripts;
};

// Files written and read back, in loops that build their lines as texts;
// channel 3 is left open.
const Programme fichiers{
    "fichiers",
    {"OPENFILE(A, 1, 0, TEMP:\\sortie.txt, ok)\nLOOP(A, 20)\nn = n + 1\ns$(X,ligne )\ns$(J,abc)\n"
     "WRITE(A, 1, s$)\nWRITE(B, 1, n * 2)\nENDLOOP(A)\nCLOSEFILE(A, 1)\n"
     "OPENFILE(A, 2, 2, TEMP:\\sortie.txt, ok2)\nLOOP(A, 10)\nLOAD(A, 2, l$, f)\nl$(L, k)\nt = t + k\n"
     "LOAD(B, 2, v, g)\nu = u + v\nENDLOOP(A)\nCLOSEFILE(A, 2)\n"
     "OPENFILE(A, 3, 0, TEMP:\\ouvert.txt, ok3)\nWRITE(A, 3,reste ouvert)\n"}};

// Arrays read and written in expressions and loops, text arrays; each ends
// on a statement run from the decoded form right after one that reads an
// array, whose traces in the decoder's variables it must clear.
const Programme tableaux{
    "tableaux",
    {"TABLE(A, t, 10)\nTABLE(A, g, 3, 3)\nTABLE(A, n$, 4)\nLOOP(G, 0)\nt[i] = i * i - 1\n"
     "ENDLOOP(F, 10, 1, i)\nLOOP(A, 10)\nj = j + 1\na = a + t[j - 1] * 2\nENDLOOP(A)\n"
     "g[1, 2] = t[3] + -t[2]\nb = g[1, 2] / (t[1] + 1)\nn$[2](X,deux)\ns$(X,n$[2], x)\n"
     "CALL(A, 20, 1, t[4], -t[5])\nIF(C, t[2] > 2)\nd = 1\nELSE(A)\nd = 2\nENDIF(A)\n"
     "u = t[2]\ns$(L, c)\n",
     "SUBROUTINE(1)\nr = V1 + V2\nENDSUB(A)\n"}};

// Named texts bound to window elements: the operations on them go through
// the elements.
const Programme liaisons{"liaisons",
                         {"s$(X,avant)\nALIAS(C, t$, 1, 2, 3, r)\nALIAS(C, u$, 2, 0, 1, r2)\nALIAS(E, 1)\n"
                          "t$(X,nouveau)\nt$(J,suite)\nu$(L, n)\ns$(J,t$)\nt$(M)\nALIAS(E, 0)\nt$(X,libre)\n"
                          "ALIAS(E, 1)\nv$(X,t$,u$)\n"}};

// Texts joined and numbers written as texts, to and from bound texts while
// the bindings are on (through the elements) and off (the texts
// themselves).
const Programme joints{"joints",
                       {"ALIAS(C, t$, 1, 2, 3, r)\nALIAS(C, u$, 2, 0, 1, r2)\nALIAS(E, 1)\nt$(T, 12)\n"
                        "k$(X,a)\nk$(J,u$,-,t$)\nu$(J,k$,u$)\nk$(X,t$,k$)\nALIAS(E, 0)\nt$(J,x,t$)\n"
                        "t$(T, 3)\nu$(X,t$,u$)\nk$(J,t$,u$)\nALIAS(E, 1)\nk$(J,t$,u$)\n"}};

// Texts compared and chosen by CONDITION while they are bound to window
// elements (through the elements) and once the bindings are off (the texts
// themselves).
const Programme conditionsliees{
    "conditionsliees",
    {"s$(X,avant)\nt$(X,propre)\nALIAS(C, t$, 1, 2, 3, r)\nALIAS(E, 1)\nCONDITION(D, 1, 0, 2, t$, s$, r$)\n"
     "CONDITION(D, 1, 4, 2, s$, t$, q$)\nr$(L, a)\nALIAS(E, 0)\nCONDITION(D, 1, 0, 2, t$, s$, u$)\n"
     "CONDITION(D, 1, 4, 2, s$, t$, v$)\n"}};

// Formulas stored from a bound text and read back into bound texts by
// MATHTOOLS A and B while the bindings are on (through the elements) and
// once they are off (the texts themselves).
const Programme formulesliees{
    "formulesliees",
    {"t$(X,v1*2)\ns$(X,avant)\nALIAS(C, t$, 1, 2, 3, r)\nALIAS(E, 1)\nMATHTOOLS(A, 1, 0, t$)\n"
     "MATHTOOLS(B, 1, s$, q)\nMATHTOOLS(A, 2, 0, s$)\nMATHTOOLS(B, 2, t$, q)\nMATHTOOLS(B, 1, u$, q)\n"
     "ALIAS(E, 0)\nMATHTOOLS(B, 2, t$, q)\nMATHTOOLS(A, 3, 0, t$)\nMATHTOOLS(B, 3, v$, q)\n"}};

// The filter of numeric results and truncation set by MATHTOOLS, the
// locals of another script written by VARIABLE, CHOICE.
const Programme reglages{
    "reglages",
    {"MATHTOOLS(K, 1)\nMATHTOOLS(E, 0, 0, x)\na = 7.75\nLOOP(A, 3)\nb = b + 1.5\n"
     "ENDLOOP(A)\nMATHTOOLS(Q, 1)\nc = 2.5 * 3\nVARIABLE(C, 20, 3, 7.5)\nCALL(A, 20, 1)\n"
     "CHOICE(A, 1, r$,un,deux)\nCHOICE(C, 1, w, 5, 6, 7)\nd = V3 + w\n",
     "SUBROUTINE(1)\ne = V3 + V0\nENDSUB(A)\n"}};

// The statements of script 10 decoded as `sorte`.
int enonces(Vexo::Sorte sorte)
{
    const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10));
    return f ? static_cast<int>(std::count_if(f->enonces.begin(), f->enonces.end(),
                                              [&](const Vexo::Enonce& e) { return e.sorte == sorte; }))
             : 0;
}

class Differentiel : public essaisfichiers::Fixture
{
protected:
    essaisinstr::HoteEssai hote;
    void SetUp() override
    {
        essaisfichiers::Fixture::SetUp();
        Vexo::installerinstructionspropres();
        Vexo::fixerhote(&hote);
        hote.surceder = [](int) {};
    }
    void TearDown() override
    {
        Vexo::fermercanaux();
        Vexo::fixerhote(nullptr);
        Vexo::activerdecodage(true);
    }

    // Both runs start from an empty temporary folder, closed channels and
    // the same element texts.
    void lancer(const Programme& p)
    {
        Vexo::fermercanaux();
        QDir temp(chemins::versLocal(Module1::dossiertemporaire));
        temp.removeRecursively();
        temp.mkpath(".");
        hote.elements = {{{1, 3}, "texte de l'element"}, {{2, 1}, "court"}};
        ASSERT_EQ(essais::compiler(p.scripts), 0) << p.nom;
        essais::remettreadepart();
        Vexo::executer(10, 1);
    }

    // Runs the program from the bytes alone and from the decoded forms,
    // and compares the whole state that each watch sees: the count of
    // watches on both paths, 0 when they differ or any state differs.
    std::size_t veillesegales(const std::string& source)
    {
        struct Veille : essaisinstr::HoteEssai {
            std::vector<essais::Instantane> vues;
            void surveiller() override { vues.push_back(essais::prendre()); }
        } veille;
        veille.surceder = [](int) {};
        Vexo::fixerhote(&veille);
        std::vector<essais::Instantane> vues[2];
        for (int chemin = 0; chemin < 2; ++chemin) {
            Vexo::activerdecodage(chemin == 1);
            veille.vues.clear();
            lancer({"", {source}});
            vues[chemin] = veille.vues;
        }
        Vexo::fixerhote(&hote);
        Vexo::activerdecodage(true);
        EXPECT_EQ(vues[0].size(), vues[1].size()) << source;
        if (vues[0].size() != vues[1].size())
            return 0;
        for (std::size_t k = 0; k < vues[0].size(); ++k) {
            const std::string d = essais::differences(vues[0][k], vues[1][k]);
            EXPECT_EQ(d, "") << source;
            if (!d.empty())
                return 0;
        }
        return vues[0].size();
    }

    // The channels, the files of the temporary folder and the elements.
    void ajouter(essais::Instantane& i)
    {
        for (std::size_t k = 0; k < Vexo::canauxfichiers.size(); ++k) {
            const Vexo::Canal& c = Vexo::canauxfichiers[k];
            i.noter("canal" + std::to_string(k), std::to_string(static_cast<int>(c.sorte)) + "/" +
                                                     std::to_string(c.fichier && c.fichier->isOpen()) + "/" +
                                                     std::to_string(c.longueur) + "/" +
                                                     std::to_string(c.position));
        }
        Vexo::fermercanaux(); // what is still buffered reaches the files
        QDir temp(chemins::versLocal(Module1::dossiertemporaire));
        for (const QString& nom : temp.entryList(QDir::Files)) {
            QFile f(temp.filePath(nom));
            f.open(QIODevice::ReadOnly);
            i.noter("fichier " + nom.toStdString(), f.readAll().toStdString());
        }
        for (const auto& [ou, texte] : hote.elements)
            i.noter("element" + std::to_string(ou.first) + "," + std::to_string(ou.second), texte);
    }
};

TEST_F(Differentiel, ProgrammesDesInstructions)
{
    for (const Programme* p :
         {&fichiers, &tableaux, &liaisons, &joints, &conditionsliees, &formulesliees, &reglages}) {
        const std::string d =
            essais::deuxchemins([&] { lancer(*p); }, [&](essais::Instantane& i) { ajouter(i); });
        EXPECT_EQ(d, "") << p->nom;
        EXPECT_EQ(Vexo::etatexec, 0) << p->nom;
        EXPECT_GT(Vexo::tailleformes(), 0u) << p->nom;
    }
}

// Array elements read and written from the decoded forms, one statement
// after another: every shape the evaluator takes (one or two indices, a
// minus, nested elements, functions and brackets in an index, locals), and
// every way an element is refused (an index out of bounds or negative,
// indices other than the array's, an array not made yet, an element after a
// random draw), each run from the bytes alone and from the decoded forms,
// in a loop and once more at the end, so that the decoder's variables that
// the last statements leave are compared too. Then an array whose variable
// has become a text array or a text.
TEST_F(Differentiel, ElementsDeTableaux)
{
    const char* const corps[] = {
        "t[i] = i * 3 - 1\ns = s + t[i]\n",
        "m = i / t[2]\nn = V1 - t[V1]\nk = 3 * t[i]\nj = i * 4\nx = k + t[j]\n",
        "t[i] = -t[i - 1] + V1\n",
        "g[i, 2] = t[i] / 2\nb = g[i, 2] + g[1, i]\n",
        "t[t[2]] = 5\nc = t[t[2] + 1] * -g[1, 1]\n",
        "V2 = t[ABS(i - 5)] + t[(i)]\n",
        "IF(C, t[i] > 3, g[0, 0] = 0)\nd = 1\nELSEIF(A, t[2])\nd = 2\nELSE(A)\nd = 3\nENDIF(A)\n",
        "IF(B, -t[i])\ne = t[i]\nENDIF(C)\n",
        "t[i] = HAZ(9)\nh = HAZ(9) + t[i]\n",
        "x = t[HAZ(3)] + t[i + 40]\n",
        "t[i + 20] = 1\n",
        "x = t[-1]\n",
        "x = t[1, 1]\n",
        "g[2] = 1\n",
        "x = z[1]\n",
        "z[1] = 4\n",
        "IF(C, t[i + 30])\nENDIF(A)\n",
        "t[i] = t[i] + 1 | 7\nx = MOD(t[i], 3)\n",
        "t[i] = 5\n",
        "t[i] = 5\nt[t[1] + 1] = -V1\n",
        "x = t[i / 2 - 0.9] + t[10.99 - i / 4]\nt[10.5 - i] = t[-0.99] + 1\ny = t[i / 4 - 1] + t[11 - i / "
        "4]\n",
    };
    int decodees = 0;
    for (const char* c : corps) {
        const std::string source =
            std::string("TABLE(A, t, 10)\nTABLE(A, g, 3, 3)\nV1 = 2\nIF(C, 0)\nTABLE(A, z, 3)\nENDIF(A)\n") +
            "i = 1\nLOOP(G, 1)\n" + c + "ENDLOOP(F, 3, 1, i)\n" + c;
        const Programme p{"", {source}};
        const std::string d = essais::deuxchemins([&] {
            lancer(p);
            decodees += enonces(Vexo::Sorte::affectationelement);
        });
        EXPECT_EQ(d, "") << c;
    }
    // The assignments to elements were decoded, not left to the bytes.
    EXPECT_GE(decodees, 8);

    for (const uint8_t genre : {8, 9}) {
        const Programme p{
            "", {"TABLE(A, t, 10)\nt[1] = 3\n", "SUBROUTINE(1)\nx = t[1] + 1\nt[2] = 5\ny = 2\nENDSUB(A)\n"}};
        const std::string d = essais::deuxchemins([&] {
            lancer(p);
            Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("t")) + 10, genre);
            Vexo::executer(20, 1);
        });
        EXPECT_EQ(d, "") << static_cast<int>(genre);
    }
    // An index, the operand before an element or a variable of the
    // expression written into one, whose kind changed after the compile
    // while it still holds the number 3.
    for (const char* c : {"a = 2\nt[w] = a * 2 - 1\n", "a = 2\nt[a] = w * 2 - 1\n",
                          "t[3] = 2\ny = 1 + t[w]\n", "t[2] = 4\ny = w + t[2]\n"}) {
        for (const uint8_t genre : {5, 8, 9, 3}) {
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler({std::string("TABLE(A, t, 10)\n") + c}), 0);
                const int32_t w =
                    Vexo::adressevariable(Vexo::cherchervariable("w")) + Vexo::DescVariable::valeur;
                Vexo::ecrireoctet(w - 1, Vexo::tagnombre);
                Vexo::ecrirereel(w, 3);
                Vexo::ecrireoctet(w - 2, genre);
                essais::remettreadepart();
                Vexo::executer(10, 1);
            });
            EXPECT_EQ(d, "") << c << static_cast<int>(genre);
        }
    }
    // An array whose bounds were damaged after it was made: a first bound
    // below 0, a second one that puts elements before the array area, or
    // beyond its end (the last element that fits, the first that does not).
    const std::pair<int, int> degats[] = {{0, -1}, {1, -2}, {1, 1}};
    for (const auto& [k, borne] : degats) {
        for (const char* c : {"x = t[0]\n", "x = 1 + t[-0.5]\n", "x = 1 + t[1]\n", "x = 1 + t[4095]\n",
                              "x = 1 + t[4096]\n", "t[4095] = i * 2 - 1\n", "t[4096] = i * 2 - 1\n"}) {
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler({"TABLE(A, t, 8190)\ni = 3\n", c}), 0);
                essais::remettreadepart();
                Vexo::executer(10, 1);
                const int32_t nom =
                    Vexo::adressevariable(Vexo::cherchervariable("t")) + Vexo::DescVariable::valeur;
                Vexo::ecrirecourt(Vexo::lirelong(nom + 8) + 2 * k, borne);
                Vexo::executer(20, 1);
            });
            EXPECT_EQ(d, "") << c << k << " " << borne;
        }
    }
}

// Loops that hold one assignment, which the decoded forms run pass after
// pass: each shape they take (an element written from a joined expression,
// a sum over an array, a joined expression, into a variable or a local,
// every operand kind and operator), an element refused partway through the
// loop or at its first pass, a step down, the loop inside another one; then
// a loop of two statements (a loop of several, below) and one under the
// assignment filter, which are not. Each program ends on the loop, so that the decoder's variables that
// it leaves are compared. Then the watch falling on the assignment or on
// the ENDLOOP: the whole state it sees is compared as well.
TEST_F(Differentiel, BouclesDUnEnonce)
{
    const char* const affectations[] = {
        "t[i] = i * 3 - 1\n", "s = s + t[i]\n",      "V1 = V1 - t[i]\n",
        "s = 2 * t[i]\n",     "s = V2 / t[i]\n",     "t[V1] = MOD(i, 3) <> 0\n",
        "t[4] = i >= 5\n",    "V3 = V3 * 0.5 + i\n", "s = -2 + s * i\n",
        "g[i] = 1\n",         "z[i] = 1\n",
    };
    const char* const boucles[][2] = {
        {"i = 1\nLOOP(G, 1)\n", "ENDLOOP(F, 10, 1, i)\n"},
        {"i = 1\nLOOP(G, 1)\n", "ENDLOOP(F, 14, 1, i)\n"},
        {"i = 10\nLOOP(G, 1)\n", "ENDLOOP(F, 1, -1, i)\n"},
        {"LOOP(A, 3)\ni = 1\nLOOP(G, 1)\n", "ENDLOOP(F, 10, 1.5, i)\nENDLOOP(A)\n"},
    };
    // The elements of t all different, so that each pass leaves its own value.
    const std::string tables =
        "TABLE(A, t, 10)\nTABLE(A, g, 3, 3)\nV1 = 2\nV2 = 7\nIF(C, 0)\nTABLE(A, z, 3)\n"
        "ENDIF(A)\nLOOP(G, 1)\nt[k] = k * k + 1\nENDLOOP(F, 10, 1, k)\n";
    std::vector<std::string> sources;
    for (const char* a : affectations) {
        for (const auto& b : boucles)
            sources.push_back(tables + b[0] + a + b[1]);
    }
    sources.push_back(tables + "i = 1\nLOOP(G, 1)\nj = j + 1\nt[i] = j * 2\nENDLOOP(F, 10, 1, i)\n");
    sources.push_back(tables +
                      "MATHTOOLS(K, 1)\ni = 1\nLOOP(G, 1)\ns = s + t[i] / 3\nENDLOOP(F, 10, 1, i)\n");
    int seules = 0;
    for (const std::string& source : sources) {
        const Programme p{"", {source}};
        const std::string d = essais::deuxchemins([&] {
            lancer(p);
            seules += enonces(Vexo::Sorte::endloopFseule) + enonces(Vexo::Sorte::endloopFcorps);
        });
        EXPECT_EQ(d, "") << source;
    }
    // The loops of one assignment were run pass after pass (by the moves of
    // their statements).
    EXPECT_GE(seules, 30);

    // 23 statements a pass of the outer loop: the watch falls on the
    // assignment and on the ENDLOOP in turn as the statements before shift it.
    for (const char* a : {"t[i] = i * 3 - 1\n", "s = s + t[i]\n"}) {
        for (int decalage = 0; decalage < 4; ++decalage) {
            std::string source = "TABLE(A, t, 10)\n";
            for (int k = 0; k < decalage; ++k)
                source += "z = z + 1\n";
            source +=
                std::string("LOOP(A, 4000)\ni = 1\nLOOP(G, 1)\n") + a + "ENDLOOP(F, 10, 1, i)\nENDLOOP(A)\n";
            const std::size_t vues = veillesegales(source);
            EXPECT_EQ(vues, 1u) << a << decalage;
        }
    }
}

// Loops of several statements, which the decoded forms run pass after pass:
// conditions with and without ELSE, nested, taken or not, assignments of
// plain operands (variables, locals, literals, every operator), of joined
// expressions, of sums over an array and of elements, comments and
// indentations, in the loops of one statement's test and in one of a few
// passes, run one statement after the other, and in loops closed by ENDLOOP
// C that an EXITLOOP leaves at their end or their start; an element refused
// partway through or at the first pass, an IF whose walk leaves the loop,
// and a loop under the assignment filter, which then go to the statements
// one by one. Each program ends on the loop, so that the decoder's variables
// that the last statements leave (some of them from an earlier pass) are
// compared. Then the watch falling on each statement of a pass in turn.
TEST_F(Differentiel, BouclesDePlusieursEnonces)
{
    const char* const corps[] = {
        "IF(C, MOD(i, 3) = 0)\nx = x + 1\nELSE(A)\ny = y + 1\nENDIF(A)\n",
        "IF(C, i > 4)\nt[i] = i * 2\nENDIF(A)\n",
        "s = s + t[i]\nV1 = V1 * 0.5 + i\n",
        "x = x + 1\ny = x - 2 * 3\nV2 = -1.5\n",
        "! rien\n\tq = q + i\nIF(D, MOD(i, 2) <> 0)\nw = i / 4\nENDIF(A)\n",
        "IF(C, i > 2)\nIF(C, i < 8)\nx = x + i\nELSE(A)\ny = V1 - y\nENDIF(A)\nENDIF(A)\n",
        "u = i * 3 - 1\nIF(C, u >= 10)\nu = 0\nENDIF(A)\nt[V1] = u + 1\n",
        "x = y\ny = x + 1\nIF(C, i = 7)\nELSE(A)\ny = y * 2\nENDIF(A)\n",
        "s = 2 * t[i]\nx = s / 3 + V2 - y * 2\n",
        "g[i] = 1\nx = x + 1\n",
        "x = x + 1\nz[i] = 1\n",
        "x = x + 1\nIF(C, i > 5)\nEXITIF(A)\nENDIF(A)\n",
        "t[i] = 7\ns = s + t[i]\n",
        "x = x + 1\ns = s + t[i]\n",
    };
    const char* const boucles[][2] = {
        {"i = 1\nLOOP(G, 1)\n", "ENDLOOP(F, 10, 1, i)\n"},
        {"i = 1\nLOOP(G, 1)\n", "ENDLOOP(F, 14, 1, i)\n"},
        {"i = 10\nLOOP(G, 1)\n", "ENDLOOP(F, 1, -1, i)\n"},
        {"LOOP(A, 3)\ni = 1\nLOOP(G, 1)\n", "ENDLOOP(F, 10, 1.5, i)\nENDLOOP(A)\n"},
        {"LOOP(A, 3)\ni = 1\nLOOP(G, 1)\n", "ENDLOOP(F, 5, 1, i)\nENDLOOP(A)\n"},
        {"i = 0\nLOOP(A, 8)\ni = i + 1\n", "ENDLOOP(A)\n"},
        // Loops closed by ENDLOOP C, left by an EXITLOOP at their end or at
        // their start (an IF of the other family), or by one that the loop
        // does not reach.
        {"i = 0\nLOOP(D)\ni = i + 1\n", "IF(C, i > 8)\nEXITLOOP(A)\nENDIF(A)\nENDLOOP(C)\n"},
        {"i = 0\nLOOP(D)\nIF(E, i > 8)\nEXITLOOP(A)\nENDIF(B)\ni = i + 1\n", "ENDLOOP(C)\n"},
        {"LOOP(A, 3)\ni = 1\nLOOP(D)\ni = i + 1.5\nIF(C, i > 9)\nEXITLOOP(A)\nENDIF(A)\n",
         "ENDLOOP(C)\nENDLOOP(A)\n"},
    };
    const std::string tables =
        "TABLE(A, t, 10)\nTABLE(A, g, 3, 3)\nV1 = 2\nV2 = 7\nIF(C, 0)\nTABLE(A, z, 3)\n"
        "ENDIF(A)\nLOOP(G, 1)\nt[k] = k * k + 1\nENDLOOP(F, 10, 1, k)\n";
    std::vector<std::string> sources;
    for (const char* c : corps) {
        for (const auto& b : boucles)
            sources.push_back(tables + b[0] + c + b[1]);
    }
    sources.push_back(tables + "MATHTOOLS(K, 1)\ni = 1\nLOOP(G, 1)\nx = x + 1\ns = s + i / 3\n"
                               "ENDLOOP(F, 10, 1, i)\n");
    int passes = 0, fermees = 0;
    for (const std::string& source : sources) {
        const Programme p{source.c_str(), {source}};
        const std::string d = essais::deuxchemins([&] {
            lancer(p);
            passes += enonces(Vexo::Sorte::endloopFcorps) + enonces(Vexo::Sorte::endloopAcorps);
            fermees += enonces(Vexo::Sorte::endloopCcorps);
        });
        EXPECT_EQ(d, "") << source;
    }
    // All but the loops whose IF leaves them or tests another IF on its walk
    // were run pass after pass.
    EXPECT_GE(passes, 50);
    EXPECT_GE(fermees, 20);

    for (const char* c : {corps[0], corps[5], corps[6], corps[12]}) {
        for (int decalage = 0; decalage < 8; ++decalage) {
            std::string source = "TABLE(A, t, 10)\nV1 = 2\n";
            for (int k = 0; k < decalage; ++k)
                source += "q = q + 1\n";
            source += std::string("LOOP(A, 1000)\ni = 1\nLOOP(G, 1)\n") + c + "ENDLOOP(F, 10, 1, i)\n" +
                      "i = 0\nLOOP(A, 9)\ni = i + 1\n" + c + "ENDLOOP(A)\n" + "i = 0\nLOOP(D)\ni = i + 1\n" +
                      c + "IF(C, i > 8)\nEXITLOOP(A)\nENDIF(A)\nENDLOOP(C)\nENDLOOP(A)\n";
            EXPECT_GE(veillesegales(source), 1u) << c << decalage;
        }
    }
}

// Elements of two plain indices, read and written by the joined steps and
// by the passes of loops: alone in a loop, beside other statements, one
// statement after the other (a loop too short for the passes), as the
// destination and in a sum; an index past a bound partway through the loop
// or at its first pass, a negative or fractional index, an array of one
// dimension read with two indices, and bounds damaged after the array was
// made. Each program ends on the loop or the statement, so that the
// decoder's variables it leaves are compared.
TEST_F(Differentiel, ElementsDeDeuxIndices)
{
    const char* const corps[] = {"g[i, j] = i * j + 1\n",
                                 "s = s + g[i, j]\n",
                                 "g[j, 1] = V1 - j\n",
                                 "V2 = V2 * 2 - g[i, V1]\n",
                                 "g[i, j] = j / 2\nx = x + 1\n",
                                 "x = x + 1\ns = s + g[j, i]\n",
                                 "g[i, j + 4] = 1\nx = x + 1\n",
                                 "s = s + g[j - 0.5, -0.5]\n",
                                 "s = s + t[i, j]\n",
                                 "g[i, 2.5] = -j\n"};
    const char* const boucles[][2] = {{"j = 0\nLOOP(G, 0)\n", "ENDLOOP(F, 3, 1, j)\n"},
                                      {"j = 0\nLOOP(G, 0)\n", "ENDLOOP(F, 5, 1, j)\n"},
                                      {"j = 3\nLOOP(G, 3)\n", "ENDLOOP(F, 0, -1, j)\n"},
                                      {"j = 0\nLOOP(G, 0)\n", "ENDLOOP(F, 1, 1, j)\n"},
                                      {"j = 0\nLOOP(A, 5)\nj = j + 1\n", "ENDLOOP(A)\n"}};
    int passes = 0;
    for (const char* c : corps)
        for (const auto& b : boucles) {
            const std::string source = std::string("TABLE(A, g, 4, 2)\nTABLE(A, t, 9)\nV1 = 2\ni = 1\n") +
                                       "LOOP(A, 3)\n" + b[0] + c + b[1] + "i = i + 1\nENDLOOP(A)\n" + b[0] +
                                       c + b[1];
            const Programme p{"", {source}};
            const std::string d = essais::deuxchemins([&] {
                lancer(p);
                passes += enonces(Vexo::Sorte::endloopFseule) + enonces(Vexo::Sorte::endloopFcorps) +
                          enonces(Vexo::Sorte::endloopAcorps);
            });
            EXPECT_EQ(d, "") << source;
        }
    EXPECT_GE(passes, 40);
    // Bounds damaged after the array was made: a first or second bound below
    // 0, a third that puts elements before the array area.
    const std::pair<int, int> degats[] = {{0, -1}, {1, -1}, {2, -3}, {2, 1}};
    for (const auto& [k, borne] : degats)
        for (const char* c : {"x = 1 + g[1, 1]\n", "g[2, 1] = i * 2 - 1\n", "x = x + g[0, 0]\n"}) {
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler({"TABLE(A, g, 4, 2)\ni = 3\n", c}), 0);
                essais::remettreadepart();
                Vexo::executer(10, 1);
                const int32_t nom =
                    Vexo::adressevariable(Vexo::cherchervariable("g")) + Vexo::DescVariable::valeur;
                Vexo::ecrirecourt(Vexo::lirelong(nom + 8) + 2 * k, borne);
                Vexo::executer(20, 1);
            });
            EXPECT_EQ(d, "") << c << k << " " << borne;
        }
}

// Chains of steps, each on the value the steps before it left: elements
// whose index is worked out (t[i - 1], g[i - 1, j]), as the destination and
// in the value, alone in a loop (its passes), beside another statement and
// on their own; an index that a bound refuses partway or at once, a
// variable of the chain turned into a text or an array, an IF and a CALL
// of such numbers. Each program ends on the loop or the statement.
TEST_F(Differentiel, ChainesDEtapes)
{
    const char* const corps[] = {"t[i - 1] = (t[i + 1] + i) / 2\n",
                                 "s = t[i * 2 - 1] * 3 + s\n",
                                 "x = g[i - 1, j] + 1\n",
                                 "t[i + 4] = i - w\n",
                                 "s = t[10 - i] - t[i - 3]\n",
                                 "t[w + 1] = t[i - 1] * w\n",
                                 "IF(C, t[i - 1] > 3, w)\nx = x + 1\nENDIF(A)\n",
                                 "CALL(A, 20, 1, t[i - 1] * 2, g[i - 1, 1])\n",
                                 "x = x + 1\nt[i - 1] = t[i] * 2 - w\n"};
    const char* const boucles[][2] = {{"i = 1\nLOOP(G, 1)\n", "ENDLOOP(F, 10, 1, i)\n"},
                                      {"i = 1\nLOOP(G, 1)\n", "ENDLOOP(F, 3, 1, i)\n"},
                                      {"i = 9\nLOOP(G, 9)\n", "ENDLOOP(F, 1, -1, i)\n"},
                                      {"i = 0\nLOOP(A, 7)\ni = i + 1\n", "ENDLOOP(A)\n"}};
    int seules = 0;
    for (const char* c : corps)
        for (const auto& b : boucles)
            for (const uint8_t genre : {uint8_t(0), uint8_t(9), uint8_t(1)}) {
                // Ending on the loop (what its passes leave) or on the statement.
                const std::string source = std::string("TABLE(A, t, 10)\nTABLE(A, g, 4, 2)\nj = 1\n") +
                                           "LOOP(G, 0)\nt[k] = k * 3 - 7\nENDLOOP(F, 10, 1, k)\n" + b[0] + c +
                                           b[1] + (genre == 1 ? "" : c);
                const std::string d = essais::deuxchemins([&] {
                    ASSERT_EQ(essais::compiler({source, "SUBROUTINE(1)\ny = y + V1 - V2\nENDSUB(A)\n"}), 0)
                        << source;
                    const int32_t w =
                        Vexo::adressevariable(Vexo::cherchervariable("w")) + Vexo::DescVariable::valeur;
                    Vexo::ecrireoctet(w - 1, Vexo::tagnombre);
                    Vexo::ecrirereel(w, 2);
                    if (genre > 1)
                        Vexo::ecrireoctet(w - 2, genre);
                    essais::remettreadepart();
                    Vexo::executer(10, 1);
                    seules += enonces(Vexo::Sorte::endloopFseule) + enonces(Vexo::Sorte::endloopFcorps);
                });
                EXPECT_EQ(d, "") << source << static_cast<int>(genre);
            }
    EXPECT_GE(seules, 20);
}

// ENDLOOP D with its flag of every kind (1, 0, out of range, a fraction, a
// variable, an expression) and one to three numbers of every kind (literal,
// variable, local with its minus, joined and general expressions, elements
// that an index past the bound refuses at a later pass, a function that
// acts); over LOOP D, inside another loop, with the count set to 0 by LOOP
// B, and with no loop open, an EXITLOOP ending the loops that their
// numbers would keep going. Each program ends on the ENDLOOP, whose
// decoder's variables are compared too; a variable turned into a text or
// an array sends the ENDLOOP to the byte path.
TEST_F(Differentiel, FinsDeBoucleD)
{
    const char* const drapeaux[] = {"1", "0", "2", "-1", "0.7", "f", "f * 3 - 2"};
    const char* const tests[] = {"i < 5",
                                 "i < 5, s < 9",
                                 "i < 5, w",
                                 "-V2, i < 7",
                                 "t[i] < 20, i < 4",
                                 "i < 9, t[i]",
                                 "(i + 1) * 2 < 12, MOD(i, 3)",
                                 "HAZ(4) < 3, i < 6",
                                 "i < 6, t[i + 1] + 1"};
    const char* const boucles[] = {"LOOP(D)\n@ENDLOOP(D, #)\n",
                                   "LOOP(A, 3)\nLOOP(D)\n@ENDLOOP(D, #)\nENDLOOP(A)\n",
                                   "LOOP(D)\nLOOP(B, 0)\n@ENDLOOP(D, #)\n", "@ENDLOOP(D, #)\n"};
    int decodees = 0;
    for (const char* boucle : boucles)
        for (const char* drapeau : drapeaux)
            for (const char* test : tests)
                for (const uint8_t genre : {uint8_t(0), uint8_t(9)}) {
                    std::string source = boucle;
                    // The loop ends by its EXITLOOP when its numbers would keep it going.
                    source.replace(source.find('@'), 1,
                                   "i = i + 1\ns = s + i\nIF(C, i > 12)\nEXITLOOP(A)\nENDIF(A)\n");
                    source.replace(source.find('#'), 1, std::string(drapeau) + ", " + test);
                    source = "TABLE(A, t, 6)\nt[2] = 3\nt[5] = 30\nf = 1\nV2 = -1\n" + source;
                    const std::string d = essais::deuxchemins([&] {
                        ASSERT_EQ(essais::compiler({source}), 0) << source;
                        if (genre != 0)
                            Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("w")) + 10, genre);
                        essais::remettreadepart();
                        Vexo::executer(10, 1);
                        // (Those whose loop the passes may run, its EXITLOOP among the steps, too.)
                        decodees += enonces(Vexo::Sorte::endloopD) + enonces(Vexo::Sorte::endloopDcorps);
                    });
                    EXPECT_EQ(d, "") << source << static_cast<int>(genre);
                }
    // Those whose numbers read no element after HAZ were decoded.
    EXPECT_GT(decodees, 400);
    // In a called script whose loop is the caller's: the ENDLOOP goes back
    // to the caller's loop start, or ends that loop.
    for (const char* test : {"1, i < 5", "0, i > 3"}) {
        const Programme p{"",
                          {"LOOP(A, 3)\nCALL(A, 20, 1)\nk = k + 1\nENDLOOP(A)\n",
                           std::string("SUBROUTINE(1)\ni = i + 1\nENDLOOP(D, ") + test + ")\nENDSUB(A)\n"}};
        const std::string d = essais::deuxchemins([&] { lancer(p); });
        EXPECT_EQ(d, "") << test;
    }
}

// Loops closed by ENDLOOP D, and loops closed by ENDLOOP F that hold an IF
// of several numbers, which the passes run: IF of every family and letter
// of two or three numbers (variables, locals, literals, chains of joined
// steps), with and without ELSE; the ENDLOOP's flag and numbers of every
// kind; loops of a few passes (not entered) and of many, one inside
// another (entered again), one whose count LOOP B sets to 0; a number
// whose variable has turned into a text.
// Each program ends on the loop, whose passes leave the decoder's
// variables that the statements left.
TEST_F(Differentiel, BouclesDeTests)
{
    const char* const corps[] = {
        "IF(C, i > 3, MOD(i, 2))\ns = s + i\nENDIF(A)\n",
        "IF(D, i = 4, s > 20)\nx = x + 1\nELSE(A)\ny = y + 1\nENDIF(A)\n",
        "IF(E, i < 8, V1, i * 2 - 3)\nz = z + i\nENDIF(B)\n",
        "IF(F, 0, i > 6)\nz = z - 1\nELSE(B)\nx = x + V1\nENDIF(B)\n",
        "IF(J, i > 5, 1)\nx = x + 2\ny = y + 1\n",
        "IF(K, 0, i = 2)\nx = x + 2\ny = y + 1\n",
        "IF(A, i > 1, 2)\nx = x + 1\nENDIF(C)\n",
        "IF(C, i > 2, k)\nx = x + 1\nENDIF(A)\ns = s + i\n",
        "s = s + i\n",
        "IF(C, i > 3, MOD(i, 2))\nENDIF(A)\n",
        "IF(C, i = 1)\nx = x + 1\nELSEIF(A, i = 2)\ny = y + 1\nELSEIF(B, i = 3, i = 4)\n"
        "z = z + 1\nELSE(A)\nIF(D, i > 7, 0)\nx = x - 1\nENDIF(A)\nENDIF(A)\n",
        "IF(E, i < 3)\nx = x + 1\nELSEIF(C, i < 6, k)\ny = y + 1\nELSEIF(D, 0, i > 12)\n"
        "z = z + 1\nENDIF(B)\n",
        "IF(C, i > 2)\nIF(C, i < 8)\nx = x + i\nELSE(A)\ny = V1 - y\nENDIF(A)\nENDIF(A)\n"};
    const char* const boucles[][2] = {
        {"i = 0\nLOOP(D)\ni = i + 1\n", "ENDLOOP(D, 1, i < 20, s < 1000)\n"},
        {"i = 0\nLOOP(D)\ni = i + 1\n", "ENDLOOP(D, 0.5, i < 20, i < 25)\n"},
        {"i = 0\nLOOP(D)\ni = i + 1\n", "ENDLOOP(D, -1, i < 14, i < 22)\n"},
        {"i = 0\nLOOP(D)\ni = i + 1\n", "ENDLOOP(D, 0, i > 30, i < 15)\n"},
        {"i = 0\nLOOP(D)\ni = i + 1\n", "ENDLOOP(D, f, i < 12, k)\n"},
        {"i = 0\nLOOP(D)\ni = i + 1\n", "ENDLOOP(D, 2 - f, i < 2)\n"},
        {"LOOP(A, 3)\ni = 0\nLOOP(D)\ni = i + 1\n", "ENDLOOP(D, 1, i < 9)\nENDLOOP(A)\n"},
        {"i = 0\nLOOP(D)\ni = i + 1\nLOOP(B, 0)\n", "ENDLOOP(D, 1, i < 9)\n"},
        {"i = 0\nLOOP(G, 0)\n", "ENDLOOP(F, 20, 1, i)\n"},
        {"u = t[1]\nLOOP(G, 0)\n", "ENDLOOP(F, 20, 1, i)\n"}};
    int passes = 0;
    for (const char* c : corps)
        for (const auto& b : boucles)
            for (const uint8_t genre : {uint8_t(0), uint8_t(9)}) {
                // The last loop reads an element before it, whose trace its numbers clear.
                const std::string source = std::string("TABLE(A, t, 3)\nV1 = 1\nf = 1\n") + b[0] + c + b[1];
                const std::string d = essais::deuxchemins([&] {
                    ASSERT_EQ(essais::compiler({source}), 0) << source;
                    // k holds 1, or has turned into a text.
                    const int32_t k =
                        Vexo::adressevariable(Vexo::cherchervariable("k")) + Vexo::DescVariable::valeur;
                    Vexo::ecrireoctet(k - 1, Vexo::tagnombre);
                    Vexo::ecrirereel(k, 1);
                    if (genre != 0)
                        Vexo::ecrireoctet(k - 2, genre);
                    essais::remettreadepart();
                    Vexo::executer(10, 1);
                    passes += enonces(Vexo::Sorte::endloopDcorps) + enonces(Vexo::Sorte::endloopFcorps);
                });
                EXPECT_EQ(d, "") << source << static_cast<int>(genre);
            }
    EXPECT_GE(passes, 60);
}

// Loops whose passes work out values of two parts, elements of worked-out
// indices and ENDLOOP F of worked-out limits and steps: the bubble sort's
// inner loop, elements read and written from variables and from elements,
// fractional, negative and past-the-bound indices (refused at the first
// pass or partway), elements of two indices, an IF of one number reading
// elements, an EXITLOOP inside; limits and steps of variables, locals and
// expressions, a step down, one that turns to 0 partway, a limit the loop
// moves; the array made again, larger, between two runs of the loop, and
// turned into a text array or a text before a run. Each program ends on
// the loop, so that the decoder's variables it leaves are compared; then
// the watch falling on each statement of the loop.
TEST_F(Differentiel, BouclesDeValeursCalculees)
{
    const char* const corps[] = {
        "IF(C, t[j] > t[j + 1])\nx = t[j]\nt[j] = t[j + 1]\nt[j + 1] = x\nENDIF(A)\n",
        "t[j + 1] = x + j\ny = t[j - 1]\n",
        "t[j / 2] = t[j / 3] * 2 - 1\nx = t[j * 0.7] + t[9.99 - j]\n",
        "x = t[j] + t[9 - j]\ny = (x - 1) * (j + 2)\nz = -j + x / (j - 3)\n",
        "IF(C, t[j] <= x + 1)\nw = w + 1\nELSE(A)\nw = w - t[j + 2]\nENDIF(A)\n",
        "g[j / 4, 1] = g[1, j / 4] + 1\nx = g[j / 4, j / 4] - g[2, 1]\n",
        "t[j] = t[j] * (j - 4)\nIF(C, t[j] < -6)\nEXITLOOP(A)\nENDIF(A)\n",
        "x = x + 1\nIF(C, x >= t[j] - j)\nq = q - t[j + 1] * 2\nENDIF(A)\n",
        "x = x + 1\nt[12 - j] = j\n",
        "x = t[j - 20] - 1\n",
        "IF(E, t[j] = x)\nx = x + 2\nENDIF(B)\nt[j] = t[j] - t[j - 1]\n",
        "IF(C, t[j + 4] > 1)\nx = x + t[j]\nENDIF(A)\n",
        "IF(C, t[k] * 2 > 3)\nx = x + 1\nENDIF(A)\nk = k - 2.5\n",
    };
    const char* const boucles[][2] = {
        {"j = 0\nLOOP(G, 0)\n", "ENDLOOP(F, 9 - i, 1, j)\n"},
        {"j = 0\nLOOP(G, 0)\n", "ENDLOOP(F, n, s, j)\n"},
        {"j = 9\nLOOP(G, 9)\n", "ENDLOOP(F, i - 1, -1, j)\n"},
        {"j = 0\nLOOP(G, 0)\n", "ENDLOOP(F, V1 + 6, V2, j)\n"},
        {"j = 0\nLOOP(G, 0)\n", "ENDLOOP(F, 9, 1, j)\n"},
        {"j = 0\nu = 1\nLOOP(G, 0)\nu = u - 0.25\n", "ENDLOOP(F, 9, u, j)\n"},
        {"j = 0\nm = 9\nLOOP(G, 0)\nm = m - 1\n", "ENDLOOP(F, m, 1, j)\n"},
    };
    const std::string debut = "TABLE(A, t, 10)\nTABLE(A, g, 3, 3)\nV1 = 2\nV2 = 1\nn = 8\ns = 1.5\ni = 1\n"
                              "LOOP(G, 0)\nt[k] = MOD(k * 7, 11) - 3\nENDLOOP(F, 10, 1, k)\n";
    int passes = 0;
    for (const char* c : corps)
        for (const auto& b : boucles) {
            const std::string boucle = std::string(b[0]) + c + b[1];
            const std::string source =
                debut + "LOOP(A, 2)\n" + boucle + "TABLE(A, t, 12)\ni = i + 1\nENDLOOP(A)\n" + boucle;
            const Programme p{"", {source}};
            const std::string d = essais::deuxchemins([&] {
                lancer(p);
                passes += enonces(Vexo::Sorte::endloopFcalculecorps) + enonces(Vexo::Sorte::endloopFcorps);
            });
            EXPECT_EQ(d, "") << source;
        }
    // Both loops of every program but those of one assignment (whose own
    // passes run them) were run pass after pass.
    EXPECT_GE(passes, 170);

    // The array turned into a text array or a text after the compile.
    for (const uint8_t genre : {8, 9})
        for (const char* c : {corps[0], corps[1], corps[5]}) {
            const Programme p{
                "",
                {debut, std::string("SUBROUTINE(1)\n") + boucles[0][0] + c + boucles[0][1] + "ENDSUB(A)\n"}};
            const std::string d = essais::deuxchemins([&] {
                lancer(p);
                Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("t")) + 10, genre);
                Vexo::executer(20, 1);
            });
            EXPECT_EQ(d, "") << c << static_cast<int>(genre);
        }

    // The bounds of t overwritten partway through the passes by an element
    // of the array made before it, whose first bound was damaged to reach
    // them; the elements of t read before and after.
    for (const char* ecrit : {"a[2, 0] = j - 5\n", "a[2, 0] = 2\n", "a[1, 1] = 0\n"}) {
        const std::string boucle = std::string("j = 0\nLOOP(G, 0)\nx = x + t[j]\nIF(C, j = 5)\n") + ecrit +
                                   "ENDIF(A)\ny = t[j + 1] * 2\nENDLOOP(F, 9 - i, 1, j)\n";
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(
                essais::compiler({"TABLE(A, a, 1, 1)\nTABLE(A, t, 10)\ni = 1\nLOOP(G, 0)\nt[k] = k + 1\n"
                                  "ENDLOOP(F, 10, 1, k)\n",
                                  "SUBROUTINE(1)\n" + boucle + "ENDSUB(A)\n"}),
                0);
            essais::remettreadepart();
            Vexo::executer(10, 1);
            const int32_t nom =
                Vexo::adressevariable(Vexo::cherchervariable("a")) + Vexo::DescVariable::valeur;
            Vexo::ecrirecourt(Vexo::lirelong(nom + 8), 2);
            Vexo::executer(20, 1);
        });
        EXPECT_EQ(d, "") << ecrit;
    }

    // The watch on every statement of the passes.
    for (const char* c : {corps[0], corps[3], "x = t[j] + j\nIF(C, x > 11)\nEXITLOOP(A)\nENDIF(A)\n"})
        for (int decalage = 0; decalage < 8; ++decalage) {
            std::string source = debut;
            for (int k = 0; k < decalage; ++k)
                source += "q = q + 1\n";
            source += std::string("LOOP(A, 2000)\n") + boucles[0][0] + c + boucles[0][1] + boucles[1][0] + c +
                      boucles[1][1] + "ENDLOOP(A)\n";
            EXPECT_GE(veillesegales(source), 1u) << c << decalage;
        }
}

// CALL A, B, D and E of numbers worked out, elements among them: the
// running script called again with numbers that read the locals the call
// writes, and from a stack kept in an array (the recursion of a Vexo
// program); an element that refuses its index after locals were written;
// a script worked out (0: nothing called, 15: script 10, 650: none); the
// comparisons of D and E by every code, held or not (the numbers are read
// either way); the depth limit; CALL C, F and RETURN G of elements.
TEST_F(Differentiel, AppelsDeNombresCalcules)
{
    const std::string fibonacci =
        "SUBROUTINE(2)\nIF(C, V1 < 2)\nr = r + V1\nELSE(A)\nst[d] = V1\nd = d + 1\n"
        "CALL(B, 2, st[d - 1] - 1)\nCALL(B, 2, st[d - 1] - 2)\nd = d - 1\nENDIF(A)\n"
        "ENDSUB(A)\n";
    const std::string blocs = "SUBROUTINE(1)\nV3 = V1 * V2\na = a + V3 + V0\nENDSUB(A)\nSUBROUTINE(2)\n"
                              "b = b + V0 + V1\nENDSUB(A)\n";
    const std::vector<std::vector<std::string>> programmes = {
        {"SUBROUTINE(1)\nTABLE(A, st, 40)\nCALL(A, 10, 2, 12)\nENDSUB(A)\n" + fibonacci},
        {"SUBROUTINE(1)\nTABLE(A, st, 40)\nCALL(A, 10, 2, 45)\nENDSUB(A)\n" + fibonacci},
        {"CALL(A, 20, 1, 2, 3)\n",
         "SUBROUTINE(1)\nn = n + 1\nIF(C, n < 12)\nCALL(B, 1, V2 + 1, V1 * 2)\nENDIF(A)\nm = m + V1 - V2\n"
         "ENDSUB(A)\n"},
        {"TABLE(A, t, 4)\nLOOP(G, 0)\nCALL(A, 20, 1, i, t[i])\nENDLOOP(F, 6, 1, i)\n",
         "SUBROUTINE(1)\nc = c + V1 + V2\nENDSUB(A)\n"},
        {"TABLE(A, t, 4)\nt[1] = 5\nCALL(A, 20, 1, 0)\n",
         "SUBROUTINE(1)\nn = n + 1\nIF(C, n < 9)\nCALL(B, 1, V1 + 1, t[V1], -V1)\nENDIF(A)\nENDSUB(A)\n"},
        {"LOOP(G, 0)\nCALL(A, k * 5, 1, k)\nk = k + 1\nENDLOOP(F, 5, 1, i)\nCALL(A, 650 + k, 1)\n",
         "SUBROUTINE(1)\nc = c + V1\nENDSUB(A)\n"},
        {"LOOP(G, -1)\nLOOP(G, 0)\nCALL(D, c, j, 2, 20, 1, c, j)\nENDLOOP(F, 4, 1, j)\nENDLOOP(F, 7, 1, c)\n",
         "SUBROUTINE(1)\nz = z + V1 * 10 + V2\nENDSUB(A)\n"},
        {"CALL(A, 20, 1, 0)\n",
         "SUBROUTINE(1)\nn = n + 1\nCALL(E, 2, n, 8, 1, n * 2)\nk = k + V1\nENDSUB(A)\n"},
        {"CALL(A, 20, 1, 0)\n", "SUBROUTINE(1)\nn = n + 1\nCALL(E, 2.5, n, 40, 1, -n)\nENDSUB(A)\n"},
        {"LOOP(G, 0)\nCALL(D, 1, i, 3, 0, i)\nCALL(D, 0, i, 2, 20 + i * 0.5, i)\nENDLOOP(F, 6, 1, i)\n",
         "SUBROUTINE(0, 1, 2, 3, 4, 5, 6)\nc = c + V0\nENDSUB(A)\n"},
        // CALL C, F and RETURN G of elements.
        {"TABLE(A, t, 5)\nt[2] = 7\nLOOP(G, 1)\nCALL(C, 21, t[i], i)\nENDLOOP(F, 4, 1, i)\n", blocs},
        {"TABLE(A, t, 5)\nt[3] = 1\nLOOP(G, 0)\nCALL(F, 0, 20, 2, t[i], t[i + 1])\nENDLOOP(F, 4, 1, i)\n",
         blocs},
        {"TABLE(A, t, 9)\nt[4] = 1\nLOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 6, 1, i)\n",
         "SUBROUTINE(1)\nRETURN(G, 0, t[V1], t[V1 + 1])\nk = k + V1\nENDSUB(A)\n"},
    };
    int decodees = 0;
    for (const auto& scripts : programmes) {
        const Programme p{"", scripts};
        const std::string d = essais::deuxchemins([&] {
            lancer(p);
            for (const Vexo::Sorte s :
                 {Vexo::Sorte::callA, Vexo::Sorte::callB, Vexo::Sorte::callD, Vexo::Sorte::callE})
                decodees += enonces(s);
        });
        EXPECT_EQ(d, "") << scripts[0];
    }
    EXPECT_GE(decodees, 10);
    // The recursion, run from the decoded forms, adds up the numbers.
    lancer({"", programmes[0]});
    EXPECT_EQ(essais::nombre("r"), 144);
}

// A CALL D whose comparison does not hold writes no local, yet leaves what
// reading its numbers leaves (the last statement run, after the loop): the
// place the last plain one names, an expression among them read, an element
// that refuses its index, a variable turned into a text.
TEST_F(Differentiel, AppelsNonFaits)
{
    const char* const appels[] = {
        "CALL(D, 2, i, 3, 20, 1, i * 2, V1, k, 7)",
        "CALL(D, 3, i, 3, 20, k, V1, i)",
        "CALL(D, 2, i, 2, 20, k, t[i + 3], V1, -k, V2)",
    };
    int decodees = 0;
    for (const char* appel : appels)
        for (const uint8_t genre : {uint8_t(0), uint8_t(9)}) {
            const std::string source = std::string("TABLE(A, t, 5)\nV1 = 1\nk = 1\nLOOP(G, 0)\n") + appel +
                                       "\nENDLOOP(F, 6, 1, i)\n" + appel + "\n";
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler({source, "SUBROUTINE(1)\nc = c + V1 + V2\nENDSUB(A)\n"}), 0)
                    << source;
                if (genre != 0)
                    Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("k")) +
                                          Vexo::DescVariable::valeur - 2,
                                      genre);
                essais::remettreadepart();
                Vexo::executer(10, 1);
                decodees += enonces(Vexo::Sorte::callD);
            });
            EXPECT_EQ(d, "") << appel << static_cast<int>(genre);
        }
    EXPECT_GT(decodees, 0);
}

// RETURN C and D, held or not, at the depth of the run (the run ends) and
// inside calls, of numbers of every kind, an element refused among them.
TEST_F(Differentiel, RetoursConditionnels)
{
    const char* const retours[] = {"RETURN(C, V1 - 3)", "RETURN(C, t[V1] - 3)", "RETURN(D, 4, V1, 2)",
                                   "RETURN(D, k, V1 * 2, 6)", "RETURN(D, 9, t[V1 + 2], 0)"};
    for (const char* retour : retours) {
        const std::string appele =
            std::string("SUBROUTINE(1)\nn = n + 1\n") + retour + "\nm = m + V1\nENDSUB(A)\n";
        for (const char* appelant :
             {"TABLE(A, t, 5)\nt[3] = 3\nLOOP(G, 0)\nk = MOD(i, 6)\nCALL(A, 20, 1, i)\n"
              "ENDLOOP(F, 7, 1, i)\n",
              "TABLE(A, t, 5)\nV1 = 3\nk = 2\n@\nn = 40\n"}) {
            std::string source = appelant;
            if (const auto p = source.find('@'); p != std::string::npos)
                source.replace(p, 1, retour);
            const Programme p{"", {source, appele}};
            const std::string d = essais::deuxchemins([&] { lancer(p); });
            EXPECT_EQ(d, "") << source << appele;
        }
    }
}

// IF of several numbers, with and without ELSEIF on its walk: a variable
// turned into a text or an array in the IF's second number or in an
// ELSEIF's, an element refused in either, and a function that acts among
// the numbers (everything is then checked before anything is read, and the
// random generator is drawn as often on both paths).
TEST_F(Differentiel, SiDePlusieursNombres)
{
    const char* const sources[] = {
        "LOOP(G, 0)\nIF(C, i > 2, w)\na = a + 1\nENDIF(A)\nENDLOOP(F, 6, 1, i)\n",
        "LOOP(G, 0)\nIF(D, i > 4, t[i])\na = a + 1\nELSE(A)\nb = b + 1\nENDIF(A)\nENDLOOP(F, 7, 1, i)\n",
        "LOOP(G, 0)\nIF(C, i = 0)\na = a + 1\nELSEIF(A, i > 1, w)\nb = b + 1\nELSEIF(B, t[i], i = 1)\n"
        "c = c + 1\nENDIF(A)\nENDLOOP(F, 7, 1, i)\n",
        "LOOP(G, 0)\nIF(C, HAZ(5) > 1, w)\na = a + 1\nENDIF(A)\nENDLOOP(F, 6, 1, i)\n",
        "LOOP(G, 0)\nIF(C, i = 3)\na = a + 1\nELSEIF(A, HAZ(5) > 1, i)\nb = b + 1\nELSEIF(B, w, "
        "0)\nENDIF(A)\n"
        "ENDLOOP(F, 6, 1, i)\n",
    };
    for (const char* source : sources)
        for (const uint8_t genre : {uint8_t(0), uint8_t(5), uint8_t(9)}) {
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler({std::string("TABLE(A, t, 5)\nt[2] = 1\n") + source}), 0);
                if (genre != 0)
                    Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("w")) + 10, genre);
                essais::remettreadepart();
                Vexo::executer(10, 1);
            });
            EXPECT_EQ(d, "") << source << static_cast<int>(genre);
        }
}

// The watch after the same statements on both paths, whichever statement
// of a loop closed by ENDLOOP D, of a recursion through CALL B, of a call
// by CALL D with its RETURN D or of an IF of two numbers the 65,536th is:
// the whole state compared at each watch.
TEST_F(Differentiel, SurveillanceDansLesFormesGenerales)
{
    const char* const programmes[] = {
        "LOOP(D)\ni = i + 1\nIF(C, i > 3, MOD(i, 2))\ns = s + i\nENDIF(A)\nENDLOOP(D, 1, i < 200000, s >= "
        "0)\n",
        "SUBROUTINE(1)\nTABLE(A, st, 40)\nLOOP(A, 60)\nCALL(A, 10, 2, 12)\nENDLOOP(A)\nENDSUB(A)\n"
        "SUBROUTINE(2)\nIF(C, V1 < 2)\nr = r + V1\nELSE(A)\nst[d] = V1\nd = d + 1\nCALL(B, 2, st[d - 1] - "
        "1)\n"
        "CALL(B, 2, st[d - 1] - 2)\nd = d - 1\nENDIF(A)\nENDSUB(A)\n",
        "SUBROUTINE(1)\nLOOP(G, 0)\nCALL(D, 2, MOD(i, 3), 1, 10, 2, i)\nENDLOOP(F, 100000, 1, i)\nENDSUB(A)\n"
        "SUBROUTINE(2)\nRETURN(D, 2, V1, 10)\nc = c + V1\nENDSUB(A)\n",
        "LOOP(G, 0)\nk = MOD(i, 5)\nIF(C, k = 0)\na = a + 1\nELSEIF(A, MOD(i, 5) = 1)\nb = b + 1\n"
        "ELSEIF(B, k = 2, j = 3)\nc = c + 1\nENDIF(A)\nENDLOOP(F, 100000, 1, i)\n",
    };
    for (const char* programme : programmes)
        for (int decalage = 0; decalage < 5; ++decalage) {
            // The statements before the loop shift the watch.
            std::string source = programme, avant;
            for (int k = 0; k < decalage; ++k)
                avant += "z = z + 1\n";
            const std::string bloc = "SUBROUTINE(1)\n";
            source.insert(source.rfind(bloc, 0) == 0 ? bloc.size() : 0, avant);
            EXPECT_GE(veillesegales(source), 2u) << source << decalage;
        }
}

// CHOICE's numeric letters, A and B (lists of texts) and DATACOLLECT, which
// run from their decoded form: every letter, destinations of each kind (a named variable, a local,
// a text, a text local), values of each kind (literals, variables, locals,
// expressions, minus signs), modes out of range, the shortest and the
// longest list and one too long or too short, an empty text among the
// texts, texts compared ignoring the case of accented letters, a
// destination of the wrong kind, an array element as a destination, a pointer never placed, items
// that cycle and items of every kind, each in a loop and once more at the
// end, so that the decoder's variables they leave are compared. Then the
// watch falling on them.
TEST_F(Differentiel, LettresDecodees)
{
    const std::string liste = "LISTE";
    const char* const corps[] = {
        "CHOICE(C, MOD(i, 4), v, 10, 20, 30, 40)\ns = s + v\n",
        "CHOICE(C, i, V2, -1.5, a, V1, -a, i * 2)\n",
        "CHOICE(C, 40, v, 1, 2)\nCHOICE(C, -3, V3, 1, 2)\n",
        "CHOICE(C, i + 25, v, LISTE)\n",
        "CHOICE(C, i, v, LISTE, 33)\n",
        "CHOICE(C, 1, v, 5)\n",
        "CHOICE(C, i, v, 1, , 3)\n",
        "CHOICE(D, 0, i, v, 5, 1, 8, 3)\nCHOICE(D, i, 4, w, 5, 1, 8, 3)\n",
        "CHOICE(E, 2, a, v, 5, 1, 8, 3)\nCHOICE(E, 3 + i, i + 0.5, V3, 5, -1, 8, 3)\n",
        "CHOICE(F, i, 1, 6, v, 5, 1, 8, 3)\nCHOICE(G, 3, a, 9.5, w, 5, 1, 8, 3)\n",
        "CHOICE(H, v, 5, 1, 8, 3)\nCHOICE(H, V4, a, i)\n",
        "CHOICE(C, 1, q[1], 1, 2)\nx = q[1]\n",
        "CHOICE(A, MOD(i, 4), m$,rouge,vert,bleu,noir)\n",
        "CHOICE(A, i, V12$,un,V11$,t$,V12$,cinq)\nk$(X,V12$)\n",
        "CHOICE(A, 40, m$,a,b)\nCHOICE(A, -2, m$,a,b)\nCHOICE(A, 1, m$,m$,x)\n",
        "CHOICE(A, 1, v,a,b)\n",
        "CHOICE(A, 1, m$,a)\n",
        "CHOICE(A, i, m$,a,,c)\n",
        "CHOICE(A, i + 25, m$,LISTE)\n",
        "CHOICE(A, i, m$,LISTE, 33)\n",
        "CHOICE(B, VERT, v,rouge,vert,Bleu)\nCHOICE(B, V11$, V3,x,LOCALE,locale)\n",
        "CHOICE(B, m$, w,zz,yy)\nCHOICE(B, \xC9t\xE9, v,x,\xE9T\xC9)\nCHOICE(B, , v,x,)\n",
        "CHOICE(B, a, q[1],a,b)\nx = q[1]\n",
        "DATACOLLECT(B, 1, a, b, c, d)\ns = s + a + b + c + d\n",
        "DATACOLLECT(A, 1, a, V2, b)\nDATACOLLECT(A, 3, t$, V12$)\n",
        "DATACOLLECT(B, 3, u$)\nDATACOLLECT(A, 1, c)\nDATACOLLECT(A, 3, V11$, d)\n",
        "DATACOLLECT(A, 2, a)\n",
        "DATACOLLECT(A, 1, q[i])\nx = q[1]\n",
        "DATACOLLECT(A, 3, a)\n",
    };
    const std::string debut =
        "TABLE(A, q, 3)\nV1 = 4\nV2 = 1\na = 2\nV11$(X,locale)\nDATACHOICE(A, 1, 10, 0)\n"
        "DATACHOICE(A, 3, 10, 2)\ni = 0\nLOOP(G, 0)\n";
    const std::string donnees = "DATA(1, 2.5, V1, a * 2, -3)\nDATA(7)\nDATA(\"abc\", \"de\", V11$, s$)\n";
    int decodees = 0;
    for (std::string c : corps) {
        if (const auto k = c.find(liste); k != std::string::npos)
            c.replace(k, liste.size(),
                      "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, "
                      "24, 25, 26, 27, 28, 29, 30, 31, 32");
        const std::string source = debut + c + "ENDLOOP(F, 6, 1, i)\n" + c + donnees;
        const std::string d = essais::deuxchemins([&] {
            lancer({c.c_str(), {source}});
            // CHOICE A is run by the run loop itself.
            decodees += enonces(Vexo::Sorte::lettredecodee) + enonces(Vexo::Sorte::choixtexte);
        });
        EXPECT_EQ(d, "") << c;
    }
    // Each letter of the shapes it offers was run from its decoded form.
    EXPECT_GE(decodees, 60);

    // A destination or a value whose variable's kind changed after the
    // compile (a numeric array, a text array, a text, the two kinds read as
    // numbers) while it still holds the number 3.
    for (const char* c : {"CHOICE(C, 1, w, 1, 2)\n", "CHOICE(C, w, v, 1, 2)\n", "CHOICE(H, v, w, 2)\n",
                          "DATACOLLECT(A, 1, a, w)\n", "DATACOLLECT(A, w, a)\n", "CHOICE(A, 1, w,a,b)\n",
                          "CHOICE(B, w, v,a,w)\n", "CHOICE(A, w, m$,a,b)\n"}) {
        for (const uint8_t genre : {5, 8, 9, 6, 3}) {
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler({std::string("DATACHOICE(A, 1, 10, 0)\n") + c + "DATA(4, 5)\n"}),
                          0);
                const int32_t w =
                    Vexo::adressevariable(Vexo::cherchervariable("w")) + Vexo::DescVariable::valeur;
                Vexo::ecrireoctet(w - 1, Vexo::tagnombre);
                Vexo::ecrirereel(w, 3);
                Vexo::ecrireoctet(w - 2, genre);
                essais::remettreadepart();
                Vexo::executer(10, 1);
            });
            EXPECT_EQ(d, "") << c << static_cast<int>(genre);
        }
    }

    // A text of CHOICE A or B whose variable is no longer a text (its kind
    // byte alone changed after the compile).
    for (const char* c : {"CHOICE(B, w$, v,a,b)\n", "CHOICE(A, 1, m$,a,w$)\n", "CHOICE(A, 0, w$,a,b)\n"}) {
        for (const uint8_t genre : {5, 8, 6, 3}) {
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler({std::string("w$(X,b)\n") + c}), 0);
                const int32_t w =
                    Vexo::adressevariable(Vexo::cherchervariable("w$")) + Vexo::DescVariable::valeur;
                Vexo::ecrireoctet(w - 2, genre);
                essais::remettreadepart();
                Vexo::executer(10, 1);
            });
            EXPECT_EQ(d, "") << c << static_cast<int>(genre);
        }
    }

    for (const char* c : {"CHOICE(C, MOD(i, 4), v, 10, 20, 30, 40)\n", "DATACOLLECT(B, 1, a, b, t$, d)\n"}) {
        const std::string source = "DATACHOICE(A, 1, 10, 0)\nLOOP(G, 0)\n" + std::string(c) +
                                   "s = s + v\nENDLOOP(F, 50000, 1, i)\nDATA(1, 2, \"x\", 4)\n";
        EXPECT_GE(veillesegales(source), 2u) << c;
    }
}

} // namespace

// A sieve: a loop closed by ENDLOOP C inside an IF inside a loop closed by
// ENDLOOP F, left by an EXITLOOP inside an IF of the other family; every
// pass of the outer loop goes on after the inner one is left.
TEST_F(Differentiel, BoucleQuitteeDansUnSi)
{
    const std::string source = "TABLE(A, p, 200)\nn = 0\ni = 2\nLOOP(G, 2)\nIF(C, p[i] = 0)\nn = n + 1\n"
                               "j = i * i\nLOOP(D)\nIF(E, j > 200)\nEXITLOOP(A)\nENDIF(B)\np[j] = 1\n"
                               "j = j + i\nENDLOOP(C)\nENDIF(A)\nENDLOOP(F, 200, 1, i)\n";
    double n[2];
    int chemin = 0;
    const std::string d = essais::deuxchemins([&] {
        lancer({"", {source}});
        n[chemin++] = essais::nombre("n");
    });
    EXPECT_EQ(d, "");
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(n[0], 46); // the primes up to 200
    EXPECT_EQ(n[1], 46);
}
