// The decoded forms change nothing a program observes: every program of the
// corpus and every round of the damaged-code corpus runs once from the bytes
// alone and once from the decoded forms, and both runs leave the same state
// (status, end, variables, texts, locals, stacks, the whole engine memory
// and the decoder's own variables). Scripts that rewrite their own code or
// are installed again during a run behave as they do from the bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

#include "script/interpreter/essaisalea.h"
#include "script/interpreter/essaisdifferentiels.h"
#include "script/interpreter/essaisgrille.h"

namespace
{

struct Programme {
    std::string nom;
    std::vector<std::string> scripts;
};

std::vector<Programme> lirecorpus()
{
    std::ifstream f(std::string(TARVO_TESTDATA) + "/corpus.txt", std::ios::binary);
    std::vector<Programme> corpus;
    std::string ligne;
    while (std::getline(f, ligne)) {
        if (ligne.rfind("===", 0) == 0) {
            corpus.push_back({ligne.substr(4), {""}});
        } else if (ligne == "---" && !corpus.empty()) {
            corpus.back().scripts.emplace_back();
        } else if (!corpus.empty()) {
            corpus.back().scripts.back() += ligne + "\n";
        }
    }
    return corpus;
}

// A stand-in for a drawing handler on a grid of 64 cells: H reads three
// numbers (truncated) and gives a cell back, I reads four (kept whole unless
// `itronque`) and writes one; both are letters of numbers, run directly from
// decoded forms.
essaisgrille::Grille grille{};
bool itronque = false;
double& cellule()
{
    return essaisgrille::cellule(grille);
}
double lirecellule()
{
    return cellule() * 2 + 1;
}
double ecrirecellule()
{
    cellule() = Vexo::tabargs[3];
    return 0;
}
void essaigrille()
{
    essaisgrille::lettres<&itronque, lirecellule, ecrirecellule>();
}

// Runs that never end are stopped after two watches (131,072 statements),
// and waits do not wait; `regarder` replaces that watch when set.
class Differentiel : public essais::EssaiSurveille<2>
{
public:
    void SetUp() override
    {
        Vexo::fixerhotemoteur(&hote);
        Vexo::installerhandler(Vexo::Instr::PICTUREBUFFER, essaigrille);
        Vexo::installerlettrenombres(Vexo::Instr::PICTUREBUFFER,
                                     {essaigrille, 'H', 3, true, true, lirecellule});
        Vexo::installerlettrenombres(Vexo::Instr::PICTUREBUFFER,
                                     {essaigrille, 'I', 4, false, false, ecrirecellule});
    }
    void TearDown() override
    {
        regarder = nullptr;
        Vexo::fixerhotemoteur(nullptr);
        Vexo::activerdecodage(true);
    }
    static void lancer()
    {
        surveillances = 0;
        grille.fill(0);
        essais::remettreadepart();
        Vexo::executer(10, 1);
    }
};

TEST_F(Differentiel, CorpusDesProgrammes)
{
    const auto corpus = lirecorpus();
    ASSERT_GT(corpus.size(), 100u);
    for (const Programme& p : corpus) {
        int compile = 0;
        const std::string d = essais::deuxchemins([&] {
            compile = essais::compiler(p.scripts);
            lancer();
        });
        EXPECT_EQ(d, "") << p.nom;
        // The comparison means something only when the forms were used.
        if (compile == 0) {
            EXPECT_GT(Vexo::tailleformes(), 0u) << p.nom;
        }
    }
}

TEST_F(Differentiel, CorpusDeCodeAbime)
{
    essais::CorpusAleatoire corpus;
    ASSERT_TRUE(corpus.preparer());
    for (int tour = 0; tour < 3000; ++tour) {
        const auto corps = corpus.tirer(tour);
        const std::string d = essais::deuxchemins([&] {
            corpus.installer(corps);
            lancer();
        });
        ASSERT_EQ(d, "") << "tour " << tour;
    }
}

// The string operations run from the decoded forms: T with a number of
// every kind (whole or not, negative, huge, NaN), with the decimals set or
// none, over a text shorter or longer than its digits; X and J with no
// operand, with the destination among their texts or not, with named
// texts, locals' texts and literals of every length up to the longest a
// statement holds, on texts that grow long; H, F, C, R and I (pieces) with
// the destination among their texts, C ignoring the case of accented
// letters. Each program ends on the operation, so that the decoder's
// variables it leaves are compared too.
TEST_F(Differentiel, OperationsDeTexte)
{
    const std::string plein(254, 'z');
    const std::string sources[] = {
        "i = 12\nk$(T, i)\n", "V1 = -3.25\nV2$(T, V1)\n", "k$(T, 1 / 3)\n", "a = 4\nk$(T, a * 2)\n",
        "k$(T, -0.5)\nk$(J, ;, k$)\n", "k$(T, 1E300)\n", "s$(X,abc)\ns$(X)\n", "s$(X,abc)\ns$(J)\n",
        "LOOP(A, 20)\nn = n + 7\nk$(T, n)\ns$(J,n,k$,;)\nENDLOOP(A)\n",
        "k$(X,un texte plus long que les chiffres)\nV1 = -4096\nk$(T, V1)\n",
        "k$(X,12345)\nk$(T, 9007199)\nk$(T, 9007200)\nk$(T, -123456789012)\n",
        "a = 0\nk$(T, -a)\nk$(T, 2.5)\nk$(T, -1E300)\nk$(T, 0 / 0)\n", "s$(X,ab)\ns$(J,s$,-,s$)\n",
        "s$(X,ab)\ns$(X,<,s$,>,s$)\n", "V1$(X,un)\nk$(X,deux)\nV1$(J,k$,V1$,;)\nk$(J,;,V1$,V1$)\n",
        "s$(X,a)\nLOOP(A, 11)\ns$(J,s$)\nENDLOOP(A)\ns$(J,-,s$)\n",
        "s$(X)\ns$(J,a,abcd,abcde,0123456789abcdef,0123456789abcdefg)\n",
        "s$(X," + plein + ")\nLOOP(A, 3)\ns$(J," + plein + ",s$)\nENDLOOP(A)\n",
        // H, F, C and R, the destination among their texts.
        "s$(X,abcabc-abc)\ns$(H,abc,x)\n", "s$(X,abcabc)\nk$(X,b)\ns$(H,k$,s$)\n",
        "s$(X,abc)\ns$(H,,x)\ns$(H,s$,)\n", "V1$(X,aXbx)\nV1$(H,x,Y)\nV2$(H,a,b)\n",
        "s$(X,abcdef)\ns$(F,0,4)\nk$(X,abcdef)\nk$(F,1,2)\n",
        "s$(X,abc)\ns$(F,0,0)\nk$(X,abc)\nk$(F,1,3)\nk$(F,2.5,9)\n",
        "s$(X,abc)\nV3 = -1.5\ns$(F,V3,1.9)\ns$(F,0,a * 2)\ns$(F,0,2.7)\n",
        "s$(X,AbC)\ns$(C,1,abc,e)\ns$(C,0,abc,V2)\ns$(C,1.7,abc,e)\n",
        "s$(X,AbC)\nk$(X,AbC)\ns$(C,0.5,k$,e)\ns$(C,-3,s$,e)\n",
        "s$(X,xx-dede)\ns$(R,0,de,1,p)\ns$(R,0,de,5,p)\ns$(R,1,DE,9,p)\n",
        "s$(X,abc)\ns$(R,0,,2,p)\ns$(R,0,c,0,V1)\nk$(R,0,c,1,p)\n",
        "s$(X,abcabc)\na = 2\ns$(R,0,s$,a - 1,p)\ns$(R,2,b,a * 2,p)\n",
        "s$(X,AbC)\ns$(C,1,aBc,e)\ns$(C,1,aBcd,e)\ns$(C,0,aBc,e)\ns$(C,1,,e)\nk$(C,1,,e)\n",
        "s$(X,\xC9t\xE9)\ns$(C,1,\xE9T\xC9,e)\nk$(X,\xE9t\xE9)\ns$(C,0.2,k$,e)\ns$(C,1,k$,V4)\n",
        // I: pieces of every kind of text, positions and lengths out of
        // range, the destination among them.
        "s$(X,abcdef)\nc$(X)\nc$(I,s$,2,3)\nc$(I,s$,0,1,xyz,3,9)\n",
        "s$(X,abcdef)\ni = 4\nc$(I,s$,i,1,s$,i + 1,-2,s$,7,1,s$,6.9,1.9)\n",
        "s$(X,ab)\ns$(I,s$,1,2,s$,2,1)\nV1$(X,uv)\nV1$(I,V1$,2,5,s$,1,3)\n",
        "s$(X,abc)\nc$(I,,1,1,s$,1,0)\nV2 = 2\nc$(I,s$,V2,V2,s$,-V2,V2)\nk$(I,c$,1,2)\n",
        "s$(X,0123456789)\nLOOP(G, 1)\nc$(X)\nc$(I,s$,i,1)\nc$(C,0,7,e)\nn = n + e\nENDLOOP(F, 10, 1, i)\n"};
    int decodees = 0, morceaux = 0;
    for (const int decimales : {9, 0, 2}) {
        for (const std::string& source : sources) {
            const std::string d = essais::deuxchemins([&] {
                essais::compiler({source});
                Vexo::nbdecimales = static_cast<int16_t>(decimales);
                lancer();
                if (const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10)))
                    for (const Vexo::Enonce& e : f->enonces) {
                        decodees += e.sorte == Vexo::Sorte::chaine;
                        morceaux += e.sorte == Vexo::Sorte::chaine && e.lettre == 'I';
                    }
            });
            EXPECT_EQ(d, "") << source << " " << decimales;
        }
    }
    Vexo::nbdecimales = 9;
    EXPECT_GE(decodees, 30);
    EXPECT_GE(morceaux, 27);
}

// MARKER searches from the script's start and forward, of numbers and of
// texts, with every comparison code, stopped by a section end, with the
// condition of H to K, returned from by M, and found or not; the markers
// read variables, and one marker's variable is a text by then.
TEST_F(Differentiel, RecherchesDeMarqueurs)
{
    const std::string marques = "s$(X,deux)\nLOOP(A, 6)\nk = k + 1\n"
                                "MARKER(@)\nn = n + 1\nENDLOOP(A)\nEND(A)\n"
                                "MARKER(A, 1)\na = a + 1\nMARKER(M)\nMARKER(B, un)\nb = b + 1\nMARKER(M)\n"
                                "MARKER(A, k)\nc = c + 1\nMARKER(M)\nMARKER(B, s$)\nd = d + 1\nMARKER(M)\n"
                                "MARKER(C)\nMARKER(A, 9)\ne = e + 1\nMARKER(M)\nMARKER(A, w)\nMARKER(M)\n";
    const char* const recherches[] = {
        "D, 0, 1",           "D, 0, k",       "D, 2, 3",        "D, 5, 4",          "D, 6, 0", "E, 0, 9",
        "E, 3, 1",           "E, 1, k",       "F, 0, UN",       "F, 1, un",         "F, 2, x", "G, 0, deux",
        "H, 0, 1, 1, k > 2", "I, 0, 9, 0, 1", "J, 0, un, 1, 1", "K, 0, deux, 0, k", "D, 0, 5",
    };
    int cherchees = 0;
    for (const char* r : recherches) {
        std::string source = marques;
        source.replace(source.find('@'), 1, r);
        const std::string d = essais::deuxchemins([&] {
            ASSERT_EQ(essais::compiler({source}), 0) << r;
            Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("w")) + 10, 9);
            lancer();
            if (const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10)))
                cherchees += static_cast<int>(f->marqueurs.size());
        });
        EXPECT_EQ(d, "") << r;
    }
    EXPECT_GT(cherchees, 100);
}

// Variables whose kind changes after the compile (as damaged code or a
// handler writing the engine memory may leave them): a number read from an
// array name or a text, a text operation on a number. Each statement that
// finds an unexpected kind goes to the byte path; the next one, run from the
// decoded form, leaves the decoder's variables as the byte path does.
TEST_F(Differentiel, VariablesDontLeGenreChange)
{
    // Each ends on the statement whose traces are compared.
    const char* const sources[] = {
        "a = 2\ny = w * 2\nx = -a + 1\n",
        "a = 2\nLOOP(A, w)\nENDLOOP(A)\nz = -a\n",
        "a = 2\nCALL(A, 20, 1, w)\nu = (a + 1) * -a\n",
        "s$(X,abc)\nt$(J,s$)\n",
        // The text operand that goes to the byte path last, after J added
        // the texts before it to its destination.
        "t$(X,abc)\nt$(J,def,s$)\n",
        "t$(X,abc)\nt$(J,t$,def,t$,s$)\n",
        "t$(X,abc)\nt$(X,def,t$,s$)\n",
        "t$(L, w)\n",
        "LOOP(G, 1)\nENDLOOP(F, 3, 1, w)\n",
        "w = 3\nv = w + 1\n",
        // The joined shapes, the variable first and in a joined step.
        "a = 2\nIF(C, MOD(w, 3) = 0)\nENDIF(A)\n",
        "a = 2\nIF(C, a * 2 - w)\nENDIF(A)\n",
        "a = 2\ny = MOD(w, 4) + 1\n",
        "a = 2\nu = a * 2 - w\n",
        // The same of three joined steps and more: the variable first, in
        // each of the three, past them.
        "a = 2\ny = w * 2 + 1 - a\n",
        "a = 2\ny = MOD(w * 3 + 1, 4) - 1\n",
        "a = 2\nu = a * 2 - w + 1\n",
        "a = 2\nu = a * 2 + 1 - w\n",
        "a = 2\nu = a * 2 + 1 - 3 + w\n",
        "a = 2\nIF(C, a * 2 - w + 1)\nENDIF(A)\n",
        "a = 2\nIF(C, a * 2 + 1 - w)\nENDIF(A)\n",
        "a = 2\nIF(C, a - 1 + 2 * 3 - w)\nENDIF(A)\n",
        "PICTUREBUFFER(I, 0, 1, 2, 5)\nPICTUREBUFFER(H, 0, 1, w, c)\n",
        "PICTUREBUFFER(H, 0, 1, 2, w)\n",
        "PICTUREBUFFER(I, 0, 1, 2, w * 2)\nPICTUREBUFFER(H, 0, 1, 2, c)\n",
        "PICTUREBUFFER(I, 0, 1, 2, 3 - w)\nPICTUREBUFFER(H, 0, 1, 2, c)\n",
        // A drawing function before or after the variable: drawn once only.
        "PICTUREBUFFER(I, 0, HAZ(9), w, 5)\nh = HAZ(1000)\n",
        "PICTUREBUFFER(I, 0, w, 2, HAZ(9))\nh = HAZ(1000)\n",
        "PICTUREBUFFER(H, HAZ(2), 1, 2, w)\nh = HAZ(1000)\n",
    };
    for (const char* source : sources) {
        for (uint8_t genre : {5, 8, 9, 3}) {
            const std::string d = essais::deuxchemins([&] {
                essais::compiler({source, "SUBROUTINE(1)\nr = V1\nENDSUB(A)\n"});
                Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("w")) + 10, genre);
                if (const int s = Vexo::cherchervariable("s$"))
                    Vexo::ecrireoctet(Vexo::adressevariable(s) + 10, genre == 9 ? 0 : genre);
                lancer();
            });
            EXPECT_EQ(d, "") << source << static_cast<int>(genre);
        }
    }
}

// A loop run pass after pass whose statement after the first one goes to
// the byte path at every pass (its variable's kind was changed): the
// statements are counted alike on both paths, so that the watch, and the
// end of the run it brings, come after the same statements.
TEST_F(Differentiel, BoucleDontUnEnonceVaAuxOctets)
{
    const char* const source = "LOOP(A, 9000)\ni = 1\nLOOP(G, 1)\nx = x + 1\ny = w * 2\nz = z + i\n"
                               "ENDLOOP(F, 10, 1, i)\nENDLOOP(A)\n";
    for (uint8_t genre : {5, 8, 9, 3}) {
        const std::string d = essais::deuxchemins([&] {
            essais::compiler({source});
            Vexo::ecrireoctet(Vexo::adressevariable(Vexo::cherchervariable("w")) + 10, genre);
            lancer();
        });
        EXPECT_EQ(d, "") << static_cast<int>(genre);
    }
}

// A handler's letters of numbers run from the decoded forms: every shape of
// operand and destination, letters that are not of numbers, operands more
// or fewer than the letter reads, a handler replaced after the decoding.
TEST_F(Differentiel, LettresDeNombres)
{
    const char* const sources[] = {
        "y = 1\nLOOP(A, 4)\nx = 1\nLOOP(A, 5)\nPICTUREBUFFER(H, 0, x, y, c)\n"
        "PICTUREBUFFER(I, 0, x, y, c + 1)\nx = x + 1\nENDLOOP(A)\ny = y + 1\nENDLOOP(A)\n",
        "V1 = 2.7\nV2 = -1.5\nPICTUREBUFFER(I, 1.9, V1, -V2, V1 * 3 + ABS(V2))\n"
        "PICTUREBUFFER(H, 1.9, V1, 1.5, V3)\nPICTUREBUFFER(H, 0, -V2, 0, V4)\n",
        "a = 3\nPICTUREBUFFER(I, 0, a, 0, -a)\nPICTUREBUFFER(H, 0, a, 0, b)\n",
        "PICTUREBUFFER(I, 0, (1 + 2) * 2, MAX(1, 4), 9)\nPICTUREBUFFER(H, 0, 6, 4, z)\nq = z\n",
        "PICTUREBUFFER(F, 0, 1, 2, r, g, b)\nPICTUREBUFFER(H, 0, 1, 2, c)\n",
        "PICTUREBUFFER(I, 0, 1, 2, 4)\nCALL(A, 20, 1, 2)\nd = V5\n",
        "V1 = 2\nq = r\nPICTUREBUFFER(I, 0, V1, 1, 9)\n",
        "q = 1.5\nPICTUREBUFFER(I, 0, 1, 2 + 3, -q)\n",
    };
    // I keeps its numbers whole, truncates them, truncates them without the
    // processor's rounding instruction.
    struct Reglage {
        bool tronque, materiel;
    };
    int decodees = 0;
    for (const Reglage r : {Reglage{false, true}, Reglage{true, true}, Reglage{true, false}})
        for (const char* source : sources) {
            itronque = r.tronque;
            Vexo::installerlettrenombres(Vexo::Instr::PICTUREBUFFER,
                                         {essaigrille, 'I', 4, r.tronque, false, ecrirecellule});
#if defined(__x86_64__)
            const bool materiel = Vexo::troncaturemateriel;
            Vexo::troncaturemateriel = materiel && r.materiel;
#endif
            int compile = 0;
            const std::string d = essais::deuxchemins(
                [&] {
                    compile = essais::compiler({source, "PICTUREBUFFER(H, 0, V1, V2, V5)\nENDSUB(A)\n"});
                    lancer();
                    if (const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10)))
                        decodees +=
                            static_cast<int>(std::count_if(f->enonces.begin(), f->enonces.end(), [](auto& e) {
                                return e.sorte == Vexo::Sorte::lettrenombres;
                            }));
                },
                [](essais::Instantane& i) {
                    for (std::size_t k = 0; k < grille.size(); ++k)
                        i.noter("grille" + std::to_string(k), grille[k]);
                });
#if defined(__x86_64__)
            Vexo::troncaturemateriel = materiel;
#endif
            itronque = false;
            EXPECT_EQ(compile, 0) << source;
            EXPECT_EQ(d, "") << source << (r.tronque ? " (I truncates)" : "")
                             << (r.materiel ? "" : " (no rounding)");
        }
    Vexo::installerlettrenombres(Vexo::Instr::PICTUREBUFFER,
                                 {essaigrille, 'I', 4, false, false, ecrirecellule});
    EXPECT_GE(decodees, 30);
    // A handler installed over the one the letters belong to runs instead.
    const std::string d = essais::deuxchemins([&] {
        essais::compiler({"PICTUREBUFFER(I, 0, 1, 2, 4)\nPICTUREBUFFER(H, 0, 1, 2, c)\n"});
        Vexo::installerhandler(Vexo::Instr::PICTUREBUFFER, [] { Vexo::passerenonce(); });
        lancer();
        Vexo::installerhandler(Vexo::Instr::PICTUREBUFFER, essaigrille);
    });
    EXPECT_EQ(d, "");
}

// Expressions drawn at random from a fixed seed: numbers, variables and
// locals with or without a minus, brackets, functions of one and two
// arguments, the five operators and a comparison, in assignments and as
// the operands of the instructions run from the decoded forms.
class Expressions
{
public:
    explicit Expressions(uint32_t graine) : alea(graine) {}

    std::string tirer(int profondeur)
    {
        static const char* const simples[] = {"2.5", "-3", "0", "7", "1E3", "a", "b", "c", "V1", "V2", "V0"};
        // (a minus stands in front of the variables and locals only: "--3" is no number)
        static const char* const fonctions1[] = {"ABS", "ENT",  "FIX", "SGN", "NOT", "COS",  "SIN",
                                                 "HAZ", "PAIR", "EXP", "LOG", "PRM", "FONC", "RCD"};
        static const char* const fonctions2[] = {"MAX", "MIN", "MOD", "PN", "CMP", "PGDC", "LOGN", "SQRN"};
        static const char* const operateurs[] = {" + ", " - ", " * ", " / ", " | "};
        const int choix = profondeur <= 0 ? 0 : static_cast<int>(alea() % 7);
        switch (choix) {
        case 0:
        case 1: {
            const std::string t = simples[alea() % std::size(simples)];
            return (t[0] >= 'V' && alea() % 3 == 0 ? "-" : "") + t;
        }
        case 2:
            return (alea() % 3 == 0 ? "-(" : "(") + tirer(profondeur - 1) + ")";
        case 3:
            return std::string(alea() % 4 == 0 ? "-" : "") + fonctions1[alea() % std::size(fonctions1)] +
                   "(" + tirer(profondeur - 1) + ")";
        case 4:
            return std::string(fonctions2[alea() % std::size(fonctions2)]) + "(" + tirer(profondeur - 1) +
                   ", " + tirer(profondeur - 1) + ")";
        default: {
            std::string e = tirer(profondeur - 1);
            for (int k = 1 + static_cast<int>(alea() % 3); k > 0; --k)
                e += operateurs[alea() % std::size(operateurs)] + tirer(profondeur - 1);
            return e;
        }
        }
    }

    std::string programme()
    {
        static const char* const comparaisons[] = {" < ", " > ", " <= ", " >= ", " <> ", " = "};
        std::string p = "a = 1.5\nb = -2\nc = 4\nV1 = 3\nV2 = -0.5\n";
        for (int k = 0; k < 8; ++k) {
            const int profondeur = 1 + static_cast<int>(alea() % 4);
            switch (alea() % 7) {
            case 0:
                p += "x = " + tirer(profondeur) + comparaisons[alea() % 5] + tirer(profondeur) + "\n";
                break;
            case 1:
                p += "CALL(A, 20, " + tirer(profondeur) + ", " + tirer(profondeur) + ")\n";
                break;
            case 2:
                p += "LOOP(G, " + tirer(profondeur) + ")\ny = y + 1\nENDLOOP(F, " + tirer(1) + ", " +
                     tirer(1) + ", k)\n";
                break;
            case 3:
                p += "V3 = " + tirer(profondeur) + "\n";
                break;
            case 6:
                p += "PICTUREBUFFER(I, " + tirer(1) + ", " + tirer(profondeur) + ", " + tirer(1) + ", " +
                     tirer(profondeur) + ")\nPICTUREBUFFER(H, " + tirer(1) + ", " + tirer(profondeur) +
                     ", b, V4)\n";
                break;
            default:
                p += std::string(1, static_cast<char>('d' + k)) + " = " + tirer(profondeur) + "\n";
                break;
            }
        }
        return p;
    }

private:
    std::mt19937 alea;
};

TEST_F(Differentiel, ExpressionsAuHasard)
{
    Expressions tirage(424242);
    int compilees = 0, calculees = 0;
    for (int tour = 0; tour < 400; ++tour) {
        const std::string source = tirage.programme();
        int compile = 0;
        const std::string d = essais::deuxchemins([&] {
            compile = essais::compiler({source, "SUBROUTINE(1)\nr = V1 - V2 * 2\nENDSUB(A)\n"});
            lancer();
        });
        ASSERT_EQ(d, "") << source;
        compilees += compile == 0;
        if (const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10)))
            calculees += static_cast<int>(f->expressions.size());
    }
    EXPECT_GT(compilees, 390);
    // The expressions were worked out in the decoded forms.
    EXPECT_GT(calculees, 2000);
}

// Blocks drawn at random: IF of every letter, ELSEIF, ELSE, EXITIF, ENDIF,
// loops and EXITLOOP, nested or not, so that every walk meets the cases it
// handles (tests on the way, ENDSUB, the end of the script).
std::string programmeblocs(std::mt19937& alea)
{
    static const char* const tests[] = {"n > 3", "a",        "0",  "1",  "0, n",      "1, 0",
                                        "n = 2", "a < n, 1", "V1", "-a", "MOD(n, 2)", "n - 4"};
    static const char* const corps[] = {
        "n = n + 1",    "a = a * 2 - n", "CALL(A, 20, n)", "V1 = V1 + 1",     "s$(J,x)",
        "LOOP(A, 3)",   "ENDLOOP(A)",    "EXITLOOP(A)",    "LOOP(G, 1)",      "ENDLOOP(F, 3, 1, k)",
        "MARKER(A, n)", "MARKER(B, s$)", "MARKER(C)",      "MARKER(D, 0, 3)", "MARKER(M)",
        "MARKER(A, 3)", "RETURN(B)"};
    auto choisir = [&](auto& table) { return std::string(table[alea() % std::size(table)]); };
    auto lettre = [&](const char* lettres) {
        const std::string l = lettres;
        return std::string(1, l[alea() % l.size()]);
    };
    std::string p = "n = 1\na = 0.5\n";
    const int nombre = 10 + static_cast<int>(alea() % 20);
    for (int k = 0; k < nombre; ++k) {
        switch (alea() % 9) {
        case 0:
        case 1:
            p += "IF(" + lettre("ABCDEFHIJKL") + ", " + choisir(tests) + ")\n";
            break;
        case 2:
            p += "ELSEIF(" + lettre("ABCD") + ", " + choisir(tests) + ")\n";
            break;
        case 3:
            p += "ELSE(" + lettre("AB") + ")\n";
            break;
        case 4:
            p += "ENDIF(" + lettre("ABC") + ")\n";
            break;
        case 5:
            p += "EXITIF(" + lettre("ABCD") + ")\n";
            break;
        default:
            p += choisir(corps) + "\n";
            break;
        }
    }
    return p;
}

TEST_F(Differentiel, BlocsAuHasard)
{
    std::mt19937 alea(7777);
    int sauts = 0;
    for (int tour = 0; tour < 600; ++tour) {
        const std::string source = programmeblocs(alea);
        const std::string d = essais::deuxchemins([&] {
            essais::compiler({source, "SUBROUTINE(1, 2, 3)\nq = q + V0\nIF(C, q > 10)\nENDSUB(A)\nENDIF(A)\n"
                                      "ENDSUB(A)\n"});
            lancer();
        });
        ASSERT_EQ(d, "") << source;
        if (const Vexo::Forme* f = Vexo::formede(Vexo::adressescript(10)))
            sauts += static_cast<int>(f->sauts.size());
    }
    // The walks were worked out in the decoded forms.
    EXPECT_GT(sauts, 1000);
}

// The same CALL statements run again and again, each from what the run
// loop kept of its first call (the head it calls, the form it enters, the
// caller's loop start): calls of every count and kind of numbers, two
// scripts in turn, calls inside a called script's loop, blocks of several
// numbers whole or not that hold the key first, later or not, a call that calls
// nothing or a script not installed, a script that calls itself past the
// depth limit, and a function that installs the called script again (the
// scripts behind it move) between two calls.
double memreinstalle(double x)
{
    const int32_t suite = Vexo::ptrinstr;
    std::string source = "SUBROUTINE(1)\n";
    for (int k = 0; k < static_cast<int>(x); ++k)
        source += "b = b + 1\n";
    source += "ENDSUB(A)\n";
    Vexo::textesource = source;
    Vexo::compiler(20, 0);
    Vexo::ptrinstr = suite;
    return x;
}

TEST_F(Differentiel, AppelsRepetes)
{
    const std::string bloc = "SUBROUTINE(1)\nc = V1 * V2 + c + V3 - V4\nENDSUB(A)\n";
    const std::vector<std::vector<std::string>> programmes = {
        {"LOOP(G, 1)\nCALL(A, 20, 1, i, 2)\nENDLOOP(F, 6, 1, i)\n", bloc},
        {"LOOP(G, 1)\nCALL(A, 20, 1)\nENDLOOP(F, 4, 1, i)\n", bloc},
        {"LOOP(G, 1)\nCALL(A, 20, 1, -i)\nENDLOOP(F, 4, 1, i)\n", bloc},
        {"V1 = 0.5\nLOOP(G, 1)\nCALL(A, 20, 1, V1, -i, (i + 1) * 2, MOD(i, 3))\nENDLOOP(F, 5, 1, i)\n", bloc},
        {"LOOP(A, 4)\nk = k + 1\nCALL(A, 20, 1, k, 3)\nCALL(A, 30, 1, k)\nENDLOOP(A)\n", bloc,
         "SUBROUTINE(1)\nd = d + V1\nENDSUB(A)\n"},
        {"LOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 3, 1, i)\n",
         "SUBROUTINE(1)\nLOOP(G, 1)\nCALL(A, 30, 1, j, V1)\nENDLOOP(F, 3, 1, j)\nENDSUB(A)\n",
         "SUBROUTINE(1)\nd = d + V1 * V2\nENDSUB(A)\n"},
        {"LOOP(A, 3)\nk = k + 1\nCALL(A, 0, 1, k)\nCALL(A, 20, 1, k, k)\nENDLOOP(A)\n", bloc},
        {"LOOP(A, 3)\nCALL(A, 20, 1, 2)\nCALL(A, 40, 1)\nENDLOOP(A)\n", bloc},
        {"CALL(A, 20, 1)\n", "SUBROUTINE(1)\nn = n + 1\nCALL(A, 20, 1, n)\nENDSUB(A)\n"},
        {"CALL(A, 20, 1)\n", "SUBROUTINE(1)\nn = n + 1\nIF(C, n < 20)\nCALL(A, 20, 1, n)\nENDIF(A)\n"
                             "m = m + n\nENDSUB(A)\n"},
        {"LOOP(G, 1)\nCALL(A, 20, i)\nENDLOOP(F, 7, 0.5, i)\n",
         "SUBROUTINE(1.5, 2)\nc = c + V0\nENDSUB(A)\nSUBROUTINE(4, 3, 5.5)\nd = d + V0\nENDSUB(A)\n"},
        {"LOOP(A, 4)\nk = k + 1\nCALL(A, 30, 1, k)\na = MEM(k) + a\nENDLOOP(A)\n", bloc,
         "SUBROUTINE(1)\nd = d + V1\nENDSUB(A)\n"},
    };
    Vexo::installerfonction(Vexo::Instr::MEM, memreinstalle);
    for (const auto& scripts : programmes) {
        int compile = 0;
        const std::string d = essais::deuxchemins([&] {
            compile = essais::compiler(scripts);
            lancer();
        });
        EXPECT_EQ(compile, 0) << scripts[0];
        EXPECT_EQ(d, "") << scripts[0];
        EXPECT_GT(Vexo::tailleformes(), 0u) << scripts[0];
    }
    Vexo::installerfonction(Vexo::Instr::MEM, nullptr);
}

// CALL A of numbers of every kind, one to four and all ten locals,
// called three times from the same statement (the later calls from what
// the first one found) after an assignment that sets adrdest, into a block at the called script's first
// statement that holds the first number at once or later, one that holds
// none, no block at all, and a block that works the locals out. Where the
// called script's first statement is ENDSUB, the decoder's variables that
// the run leaves are those the call left; where it is a block, those of
// the block run with the call.
TEST_F(Differentiel, AppelsDeNombres)
{
    const char* const premiers[] = {"1", "1.5", "-1", "a / 2", "V3"};
    const char* const nombres[] = {"",
                                   ", 2.5",
                                   ", a",
                                   ", -a",
                                   ", V3",
                                   ", -V3",
                                   ", a * 2",
                                   ", 1.5, -4, a",
                                   ", a, V3, -2",
                                   ", V3, 7, -a",
                                   ", 2, a * 3, V3, -a",
                                   ", 2, 3, 4, 5, 6, 7, a, V3, -9"};
    const char* const appeles[] = {
        "SUBROUTINE(1)\nENDSUB(A)\n",
        "SUBROUTINE(-1, 2, 1)\nENDSUB(A)\n",
        "SUBROUTINE(1.5)\nENDSUB(A)\n",
        "SUBROUTINE(3)\nENDSUB(A)\nSUBROUTINE(1)\nENDSUB(A)\n",
        "SUBROUTINE(3)\nENDSUB(A)\n",
        "ENDSUB(A)\n",
        "SUBROUTINE(1)\nc = V1 * V2 + c + V3 - V9\nENDSUB(A)\n",
    };
    for (const char* appele : appeles)
        for (const char* premier : premiers)
            for (const char* suite : nombres) {
                const std::string source = std::string("a = 2\nV3 = -0.5\nLOOP(A, 3)\nz = b\nCALL(A, 20, ") +
                                           premier + suite + ")\nENDLOOP(A)\n";
                int compile = 0;
                const std::string d = essais::deuxchemins([&] {
                    compile = essais::compiler({source, appele});
                    lancer();
                });
                ASSERT_EQ(compile, 0) << source;
                EXPECT_EQ(d, "") << source << appele;
            }
}

// A call's variable whose kind changes between two calls of the same
// statement (MEM writes it, on its third call): the call goes to the byte
// path then. Calls of another script and of the running one (whose locals
// the call writes as it reads them: the byte path reads them again from
// the start), the variable first or after numbers and locals.
TEST_F(Differentiel, AppelDontUneVariableChangeDeGenre)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"w = 4\nLOOP(A, 6)\nk = k + 1\nq = MEM(k) + q\nCALL(A, 20, 1, w)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nr = V1 + r\nENDSUB(A)\n"},
        {"w = 4\nLOOP(A, 6)\nk = k + 1\nq = MEM(k) + q\nCALL(A, 20, 1, k, V3, -w, 2)\nENDLOOP(A)\n",
         "SUBROUTINE(1)\nr = V1 + V2 + V4 + r\nENDSUB(A)\n"},
        {"w = 4\nCALL(A, 20, 1, 5, 6, w)\n", "SUBROUTINE(1)\nn = n + 1\nq = MEM(n) + q\nIF(C, n < 4)\n"
                                             "CALL(A, 20, 1, V2, n, w)\nENDIF(A)\nENDSUB(A)\n"},
    };
    Vexo::installerfonction(Vexo::Instr::MEM, essais::memchangegenre);
    for (const auto& scripts : programmes)
        for (const uint8_t genre : {5, 8, 9, 3}) {
            essais::genrenouveau = genre;
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler(scripts), 0) << scripts[0];
                lancer();
            });
            EXPECT_EQ(d, "") << scripts[0] << static_cast<int>(genre);
        }
    Vexo::installerfonction(Vexo::Instr::MEM, nullptr);
}

// Each program run on both paths once for each kind that MEM gives the
// variable w on its third call; answers how many statements of the
// programs' forms `decode` counts.
int deuxcheminsaveclesgenres(const std::vector<std::vector<std::string>>& programmes,
                             std::initializer_list<uint8_t> genres, bool (*decode)(const Vexo::Enonce&))
{
    Vexo::installerfonction(Vexo::Instr::MEM, essais::memchangegenre);
    int decodes = 0;
    for (const auto& scripts : programmes)
        for (const uint8_t genre : genres) {
            essais::genrenouveau = genre;
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler(scripts), 0) << scripts[0];
                Differentiel::lancer();
                for (std::size_t s = 0; s < scripts.size(); ++s)
                    if (const Vexo::Forme* f =
                            Vexo::formede(Vexo::adressescript(static_cast<int>(10 * (s + 1)))))
                        decodes +=
                            static_cast<int>(std::count_if(f->enonces.begin(), f->enonces.end(), decode));
            });
            EXPECT_EQ(d, "") << scripts[0] << static_cast<int>(genre);
        }
    Vexo::installerfonction(Vexo::Instr::MEM, nullptr);
    return decodes;
}

// CALL C (block in the units digit), F and G (a block on all or any of
// their numbers) and RETURN G, of numbers of every kind (elements: in the
// instructions' own tests, where TABLE is), with
// flags and blocks out of range, scripts 0 and missing, the running script
// called, a call whose variable changes kind (MEM writes it on its third
// call) and a return at depth 0.
TEST_F(Differentiel, AppelsEtRetoursDesAutresLettres)
{
    const std::string blocs =
        "SUBROUTINE(1)\nV3 = V1 * V2\na = a + V3 + V0\nCALL(G, 1, 3, V3 > 6, MOD(V1, 2))\n"
        "ENDSUB(A)\nSUBROUTINE(2)\nb = b + V0 + V1\nENDSUB(A)\nSUBROUTINE(3, 65535)\n"
        "c = c + V0\nENDSUB(A)\n";
    const std::vector<std::vector<std::string>> programmes = {
        {"LOOP(G, 1)\nCALL(C, 21, i, 3)\nENDLOOP(F, 6, 1, i)\n", blocs},
        {"LOOP(G, 1)\nCALL(C, 20 + MOD(i, 3) + 1, -i, V2, 2.5)\nENDLOOP(F, 6, 1, i)\n", blocs},
        {"LOOP(G, 1)\nCALL(C, 22)\nCALL(C, 21.9, i)\nCALL(C, 5, i)\nCALL(C, -21, i)\nENDLOOP(F, 3, 1, i)\n",
         blocs},
        {"V1 = 2\nCALL(C, 21, 1, 2, 3, 4, 5, 6, 7, 8, 9)\nCALL(C, 22, V1, V2)\n", blocs},
        {"CALL(C, 91, 1)\nx = 1\n", blocs},
        {"LOOP(G, 1)\nCALL(F, 0, 20, 2, MOD(i, 3) = 0, i < 0)\nENDLOOP(F, 7, 1, i)\n", blocs},
        {"LOOP(G, 1)\nCALL(F, 1, 20, 3, i > 2, MOD(i, 2))\nCALL(F, 2.5, 20, 2.7, i)\nCALL(F, -1, 20, 0, 0, "
         "i > 3)\nENDLOOP(F, 6, 1, i)\n",
         blocs},
        {"LOOP(G, 1)\nCALL(F, 0, 20, 70000, i)\nCALL(F, 0, 0, 2, i)\nCALL(F, 0, 20.6, 2, 0, 0)\nENDLOOP(F, "
         "3, 1, "
         "i)\n",
         blocs},
        {"CALL(F, 1, 95, 2, 1)\nx = 1\n", blocs},
        {"CALL(F, 1, 95, 2, 0)\nx = 1\n", blocs},
        {"SUBROUTINE(1)\nLOOP(G, 1)\nCALL(G, 0, 2, MOD(i, 2), i > 4)\nCALL(G, 1, 3.5, i)\nENDLOOP(F, 6, 1, "
         "i)\n"
         "ENDSUB(A)\nSUBROUTINE(2)\nd = d + V0\nENDSUB(A)\nSUBROUTINE(3)\ne = e + 1\nENDSUB(A)\n"},
        {"LOOP(G, 1)\nCALL(A, 20, 4, i)\nENDLOOP(F, 4, 1, i)\n",
         "SUBROUTINE(4)\nr = 0\nCALL(B, 1, V1)\nRETURN(A, 0, r * 2)\nENDSUB(A)\nSUBROUTINE(1)\n"
         "RETURN(G, 0, V1 = 0, r < 0)\nr = r + V1\nCALL(B, 1, V1 - 1)\nENDSUB(A)\n"},
        {"LOOP(G, 1)\nCALL(A, 20, 1, i)\nENDLOOP(F, 6, 1, i)\n",
         "SUBROUTINE(1)\nRETURN(G, 1, V1 > 2, MOD(V1, 2))\nk = k + V1\nRETURN(G, 2, V1 - 1)\nm = m + 1\n"
         "RETURN(G, 0.5, 0, V1 = 2)\nn = n + 1\nRETURN(G, -3, -V1, V1 - V1)\np = p + 1\nENDSUB(A)\n"},
        {"x = 1\nRETURN(G, 1, x, 2)\ny = 1\n"},
        {"w = 2\nLOOP(A, 5)\nk = k + 1\nq = MEM(k) + q\nCALL(C, 21, w, k)\nCALL(F, 0, 20, 2, w)\n"
         "CALL(A, 30, 1, k)\nENDLOOP(A)\n",
         blocs, "SUBROUTINE(1)\nRETURN(G, 0, w, 0)\nz = z + 1\nENDSUB(A)\n"},
    };
    const int decodes = deuxcheminsaveclesgenres(programmes, {5, 8}, [](const Vexo::Enonce& e) {
        return e.sorte == Vexo::Sorte::callC || e.sorte == Vexo::Sorte::callF ||
               e.sorte == Vexo::Sorte::callG || essais::appelchiffreenA(e) ||
               (e.sorte == Vexo::Sorte::retoursi && e.lettre == 'G');
    });
    EXPECT_GE(decodes, 70);
}

// LOOP C (the count) and LOOP F (a bookmark), which run from their decoded
// form, among the loop letters that the byte path runs (LOOP E jumping to
// the bookmarks, ENDLOOP B and E): in nested loops, outside any loop, in a
// called script inside its caller's loop, bookmarks out of range, into a
// local, and a variable whose kind changes (MEM writes it on its third
// call).
TEST_F(Differentiel, BouclesDesAutresLettres)
{
    const std::vector<std::vector<std::string>> programmes = {
        {"s = 0\nLOOP(A, 3)\nj = 0\nLOOP(D)\nj = j + 1\nLOOP(E, 1, 1, 1, MOD(j, 2) = 0)\nLOOP(A, 4)\n"
         "LOOP(C, c)\ns = c * j + s\nENDLOOP(B, r)\nLOOP(F, 1)\nENDLOOP(E, j < 5)\nENDLOOP(A)\n"},
        {"LOOP(C, c)\nLOOP(F, 3)\nLOOP(A, 3)\nLOOP(C, V3)\nLOOP(F, 2.7)\nv = v + V3\nLOOP(E, 0, 0, 2, V3)\n"
         "ENDLOOP(A)\nLOOP(C, d)\n"},
        {"LOOP(A, 5)\nk = k + 1\nLOOP(E, 1, 2, 33, k > 2)\nLOOP(F, 40)\nn = n + 1\nLOOP(F, -1)\nLOOP(F, 0)\n"
         "ENDLOOP(A)\n"},
        {"LOOP(G, 1)\nCALL(A, 20, 1)\nENDLOOP(F, 4, 1, i)\n",
         "SUBROUTINE(1)\nLOOP(C, c)\nt = t + c\nLOOP(F, 1)\nENDSUB(A)\n"},
        {"w = 4\nLOOP(A, 6)\nk = k + 1\nq = MEM(k) + q\nLOOP(C, w)\nENDLOOP(A)\n"},
        // Ending on the statement: the decoder's variables it leaves.
        {"LOOP(A, 3)\nLOOP(C, V3)\n"},
        {"LOOP(A, 3)\nLOOP(C, c)\n"},
        {"LOOP(A, 3)\nLOOP(F, 2)\n"},
    };
    const int decodes = deuxcheminsaveclesgenres(programmes, {5, 8, 9, 3}, [](const Vexo::Enonce& e) {
        return (e.sorte == Vexo::Sorte::lettredecodee || e.sorte == Vexo::Sorte::lettreboucle) &&
               e.code == static_cast<uint8_t>(Vexo::Instr::LOOP) && (e.lettre == 'C' || e.lettre == 'F');
    });
    EXPECT_GE(decodes, 48);
}

// Scripts that call themselves, with numbers of every kind, down to the
// depth limit and past it: the calls of the running script write the
// locals they read.
TEST_F(Differentiel, RecursionJusquALaLimite)
{
    const char* const appels[] = {
        "1", "1, n", "1, V2, V1", "V1, V0, -V2, n", "1, n * 2, V1", "1, 2.5, -V3, 7"};
    for (const char* appel : appels)
        for (const int profondeur : {25, 29, 30, 40}) {
            const std::string source = "SUBROUTINE(1)\nn = n + 1\nIF(C, n < " + std::to_string(profondeur) +
                                       ")\nCALL(A, 20, " + appel +
                                       ")\nENDIF(A)\nm = m + V1 - V2\nENDSUB(A)\n";
            const std::string d = essais::deuxchemins([&] {
                ASSERT_EQ(essais::compiler({"CALL(A, 20, 1, 3, 4)\n", source}), 0) << source;
                lancer();
            });
            EXPECT_EQ(d, "") << source;
        }
}

// The whole state at every watch, the same on both paths, whichever
// statement of a call, its block and its return the 65,536th is (the
// statements before the loop shift it).
TEST_F(Differentiel, SurveillanceSurLAppelLeBlocEtLeRetour)
{
    static std::vector<essais::Instantane> etats;
    regarder = [] {
        etats.push_back(essais::prendre());
        if (etats.size() >= 3)
            Vexo::escprg = 1;
    };
    const std::vector<std::vector<std::string>> programmes = {
        {"LOOP(G, 1)\nCALL(A, 20, 1, i, 2)\nENDLOOP(F, 100000, 1, i)\n",
         "SUBROUTINE(1)\nc = V1 * V2 + c\nENDSUB(A)\n"},
        {"V4 = 3\nLOOP(G, 1)\nCALL(A, 20, 1, V4)\nENDLOOP(F, 100000, 1, i)\n",
         "SUBROUTINE(2, 1)\nc = V1 + c\nENDSUB(A)\n"},
        {"LOOP(G, 1)\nCALL(A, 20, 1, -i, 2)\nENDLOOP(F, 100000, 1, i)\n",
         "SUBROUTINE(3)\nENDSUB(A)\nSUBROUTINE(1)\nc = V1 + c\nENDSUB(A)\n"},
    };
    for (const auto& scripts : programmes)
        for (int decalage = 0; decalage < 6; ++decalage) {
            std::string source;
            for (int k = 0; k < decalage; ++k)
                source += "z = z + 1\n";
            source += scripts[0];
            std::vector<essais::Instantane> vus[2];
            for (int chemin = 0; chemin < 2; ++chemin) {
                Vexo::activerdecodage(chemin == 1);
                etats.clear();
                ASSERT_EQ(essais::compiler({source, scripts[1]}), 0);
                lancer();
                vus[chemin] = std::move(etats);
            }
            ASSERT_EQ(vus[0].size(), 3u) << source;
            ASSERT_EQ(vus[1].size(), 3u) << source;
            for (std::size_t k = 0; k < 3; ++k)
                EXPECT_EQ(essais::differences(vus[0][k], vus[1][k]), "") << source << " watch " << k;
        }
}

// The watch comes after the same statements on both paths, whichever
// statement the 65,536th is (the statements before the loop shift it).
TEST_F(Differentiel, SurveillanceAuxMemesEnonces)
{
    static std::vector<int32_t> positions;
    regarder = [] {
        positions.push_back(Vexo::ptrinstr);
        positions.push_back(static_cast<int32_t>(Vexo::valnum));
    };
    for (int decalage = 0; decalage < 9; ++decalage) {
        std::string source;
        for (int k = 0; k < decalage; ++k)
            source += "z = z + 1\n";
        source += "LOOP(A, 30000)\n\tCALL(A, 20, 1)\n! rien\nENDLOOP(A)\nb = 2\n";
        std::vector<int32_t> vus[2];
        for (int chemin = 0; chemin < 2; ++chemin) {
            Vexo::activerdecodage(chemin == 1);
            positions.clear();
            ASSERT_EQ(essais::compiler({source, "SUBROUTINE(1)\nn = n + 1\ns$(X,a)\nENDSUB(A)\n"}), 0);
            lancer();
            vus[chemin] = positions;
        }
        EXPECT_GE(vus[0].size(), 6u);
        EXPECT_EQ(vus[0], vus[1]) << decalage;
    }
}

// A handler that rewrites code: MESSAGEBOX(G, v) writes v over the first
// number literal of the statement after it.
void reecrirelitteral()
{
    Vexo::lirelettre();
    Vexo::lireoperande(Vexo::modenombre);
    if (Vexo::etatexec != 0)
        return;
    const int32_t suivant = Vexo::ptrinstr;
    for (int32_t p = suivant; p < suivant + 40; ++p) {
        if (Vexo::lireoctet(p) == Vexo::tagnombre) {
            Vexo::ecrirereel(p + 1, Vexo::valnum);
            return;
        }
    }
}

TEST_F(Differentiel, ScriptQuiReecritSonCode)
{
    Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, reecrirelitteral);
    // Ten passes: the form is dropped and built again each time until the
    // script is left to its bytes; the sum sees every new literal.
    const std::vector<std::string> source = {"LOOP(A, 10)\ni = i + 1\nMESSAGEBOX(G, i * 10)\na = a + 1\n"
                                             "ENDLOOP(A)\n"};
    const std::string d = essais::deuxchemins([&] {
        essais::compiler(source);
        lancer();
    });
    EXPECT_EQ(d, "");
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(essais::nombre("a"), 550);
    Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, Vexo::passerenonce);
}

// MEM in an assignment that writes the literal 5 of the statement after it
// as 6 (the form is dropped) on its first call, and asks the run to stop on
// its seventh: the run goes on with the new literal and stops after that
// assignment, as from the bytes.
double memquiagit(double x)
{
    if (x == 1) {
        const int32_t tete = Vexo::adressescript(10);
        for (int32_t p = tete; p < tete + 400; ++p) {
            if (Vexo::lireoctet(p) == Vexo::tagnombre && Vexo::lirereel(p + 1) == 5) {
                Vexo::ecrirereel(p + 1, 6);
                break;
            }
        }
    }
    if (x == 7)
        Vexo::escprg = 1;
    return x;
}

TEST_F(Differentiel, FonctionQuiReecritLeCodeOuArreteLaCourse)
{
    Vexo::installerfonction(Vexo::Instr::MEM, memquiagit);
    const std::string d = essais::deuxchemins([&] {
        essais::compiler({"LOOP(A, 10)\ni = i + 1\na = MEM(i) + a\nb = b + 5\nENDLOOP(A)\n"});
        lancer();
    });
    EXPECT_EQ(d, "");
    EXPECT_EQ(essais::nombre("a"), 28);
    EXPECT_EQ(essais::nombre("b"), 36);
    Vexo::installerfonction(Vexo::Instr::MEM, nullptr);
}

// A handler that installs script 20 again, longer each time, while script
// 10 runs: the scripts behind it move, script 10 stays where it is.
void reinstaller20()
{
    Vexo::lirelettre();
    Vexo::lireoperande(Vexo::modenombre);
    if (Vexo::etatexec != 0)
        return;
    std::string source = "SUBROUTINE(1)\n";
    for (int k = 0; k < static_cast<int>(Vexo::valnum); ++k)
        source += "b = b + 1\n";
    source += "ENDSUB(A)\n";
    Vexo::textesource = source;
    const int32_t suite = Vexo::ptrinstr;
    Vexo::compiler(20, 0);
    Vexo::ptrinstr = suite;
}

TEST_F(Differentiel, ScriptReinstalleDansSaPlacePendantUneExecution)
{
    Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, reinstaller20);
    const std::vector<std::string> sources = {
        "LOOP(A, 4)\nk = k + 1\nMESSAGEBOX(G, k)\nCALL(A, 20, 1)\nCALL(A, 30, 1)\nENDLOOP(A)\n",
        "SUBROUTINE(1)\nb = b + 100\nENDSUB(A)\n", "SUBROUTINE(1)\nc = c + 1\nENDSUB(A)\n"};
    const std::string d = essais::deuxchemins([&] {
        essais::compiler(sources);
        lancer();
    });
    EXPECT_EQ(d, "");
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(essais::nombre("b"), 1 + 2 + 3 + 4);
    EXPECT_EQ(essais::nombre("c"), 4);
    Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, Vexo::passerenonce);
}

// A script that calls itself through CALL B, moved by the installation of
// a longer script before it between two of its runs: its calls find it
// where it now lies.
TEST_F(Differentiel, ScriptQuiSAppelleDeplace)
{
    Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, reinstaller20);
    const std::vector<std::string> sources = {
        "LOOP(A, 4)\nk = k + 1\nMESSAGEBOX(G, k * 20)\nCALL(A, 30, 1, 0)\nENDLOOP(A)\n",
        "SUBROUTINE(1)\nb = b + 100\nENDSUB(A)\n",
        "SUBROUTINE(1)\nc = c + V1\nIF(C, V1 < 3)\nCALL(B, 1, V1 + 1)\nENDIF(A)\nENDSUB(A)\n"};
    const std::string d = essais::deuxchemins([&] {
        essais::compiler(sources);
        lancer();
    });
    EXPECT_EQ(d, "");
    EXPECT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(essais::nombre("c"), 4 * (1 + 2 + 3));
    Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, Vexo::passerenonce);
}

// The running script installed again in its own slot: the run goes on at
// the same position in the new bytes, on both paths alike.
void reinstaller10()
{
    Vexo::lirelettre();
    Vexo::lireoperande(Vexo::modenombre);
    const int32_t suite = Vexo::ptrinstr;
    Vexo::textesource = "a = a + 1000\nb = 1\nb = 2\nb = 3\nb = 4\n";
    Vexo::compiler(10, 0);
    Vexo::ptrinstr = suite;
}

TEST_F(Differentiel, ScriptEnCoursReinstalle)
{
    Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, reinstaller10);
    const std::string d = essais::deuxchemins([&] {
        essais::compiler({"a = 1\nMESSAGEBOX(G, 0)\na = a + 1\nc = 5\n"});
        lancer();
    });
    EXPECT_EQ(d, "");
    Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, Vexo::passerenonce);
}

// The forms of a full store stay within a few megabytes.
TEST(Formes, UnMagasinPleinTientEnQuelquesMegaoctets)
{
    std::string source;
    for (int k = 0; source.size() < 6000; ++k)
        source += "a" + std::to_string(k % 50) + " = b * 2 + " + std::to_string(k) +
                  "\ns$(J,abc,def)\nLOOP(A, 1)\nCALL(A, 0, 1, 2)\nENDLOOP(A)\n";
    Vexo::initsyntaxe();
    Vexo::razinterpreteur(0);
    Vexo::initmoteur();
    int scripts = 0;
    for (int n = 10; n <= 640; n += 10) {
        Vexo::textesource = source;
        Vexo::compiler(static_cast<int16_t>(n), 0);
        if (Vexo::etatexec != 0)
            break;
        ++scripts;
    }
    ASSERT_GT(scripts, 30);
    EXPECT_GT(Vexo::finscripts - Vexo::zonescripts, 300000);
    for (int n = 10; n <= scripts * 10; n += 10)
        ASSERT_NE(Vexo::formede(Vexo::adressescript(n)), nullptr);
    EXPECT_LT(Vexo::tailleformes(), 4u << 20);
    EXPECT_GT(Vexo::tailleformes(), 100000u);
}

} // namespace
