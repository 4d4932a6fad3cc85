#include "script/compiler/listeur.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "script/compiler/testoutils.h"

namespace
{

std::string lirefichier(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Well-formed arguments of varied forms for a signature.
std::string arguments(const char* sig, int& tour)
{
    static const char* nombres[] = {"1", "-2.5", "(a+1)*2", "V3", "ABS(-x)", "t[1]", "", "1e-7", "a>=2"};
    static const char* textes[] = {"mot", "m$", "V1$", "", " deux mots", "u$[0]"};
    static const char* variables[] = {"n", "V4", "t[2]"};
    std::string a;
    const auto nombre = [&] {
        a += ",";
        a += nombres[tour++ % 9];
    };
    const auto texte = [&] {
        a += ",";
        a += textes[tour++ % 6];
    };
    const auto variable = [&] {
        a += ",";
        a += variables[tour++ % 3];
    };
    for (size_t i = 0; sig[i] != 0;) {
        const int item = sig[i] - '0';
        const int k = sig[i + 1] == 0 ? 0 : sig[i + 1] - '0';
        if (item == 2) {
            for (int j = 0; j < k; ++j)
                nombre();
            i += 2;
        } else if (item == 3) {
            texte();
            i += 2;
        } else if (item == 4) {
            variable();
            i += 4;
        } else if (item == 5) {
            nombre();
            nombre();
            i += 1;
        } else {
            break;
        }
    }
    return a;
}

// Every letter of every table, 120 statements to a script.
std::vector<std::string> corpustables()
{
    std::vector<std::string> scripts(1, "TABLE(A,t,3)\nTABLE(A,u$,3)\n");
    int lignes = 0;
    int tour = 0;
    for (int c = octetinstr(Module1::premiereinstruction); c <= octetinstr(Module1::derniereinstruction);
         ++c) {
        const auto code = static_cast<Module1::Instr>(c);
        const Vexo::TableSyntaxe* t = Vexo::tabsyntaxe(code);
        if (t == nullptr)
            continue;
        for (const Vexo::EntreeSyntaxe* e = t->entrees; e->lettre != 0; ++e) {
            if (++lignes % 120 == 0)
                scripts.emplace_back();
            scripts.back() += std::string(Module1::motcle(code)) + "(" + static_cast<char>(e->lettre) +
                              arguments(e->signature, tour) + ")\n";
            if (code == Module1::Instr::SCRIPT)
                scripts.back() += "#\n[V1] et [V2$]\n#\n"; // SCRIPT's data block
        }
    }
    return scripts;
}

// Compiles the scripts as 10, 20 ..., lists them, compiles the listings on
// an empty store and compares every byte.
void allerretour(const std::vector<std::string>& sources)
{
    essai::reinitialiser();
    essai::declarerdessin();
    std::vector<std::vector<uint8_t>> premiers;
    std::vector<std::string> listages;
    for (size_t i = 0; i < sources.size(); ++i) {
        const int n = static_cast<int>(i + 1) * 10;
        ASSERT_EQ(essai::compiler(sources[i], n), 0) << "script " << n << " line " << Vexo::lignecompil;
        premiers.push_back(essai::script(n));
        std::string texte;
        ASSERT_TRUE(Vexo::listerscript(n, texte)) << "script " << n;
        listages.push_back(texte);
    }
    essai::reinitialiser();
    essai::declarerdessin();
    for (size_t i = 0; i < sources.size(); ++i) {
        const int n = static_cast<int>(i + 1) * 10;
        ASSERT_EQ(essai::compiler(listages[i], n), 0) << listages[i] << "\nline " << Vexo::lignecompil;
        EXPECT_EQ(essai::hex(essai::script(n)), essai::hex(premiers[i])) << listages[i];
        std::string encore;
        ASSERT_TRUE(Vexo::listerscript(n, encore));
        EXPECT_EQ(encore, listages[i]);
    }
}

TEST(CompilateurListeur, CorpusCompilesBackToTheSameBytes)
{
    allerretour({lirefichier(TARVO_TESTDATA "/corpus.vx")});
}

TEST(CompilateurListeur, EveryTableLetterCompilesBackToTheSameBytes)
{
    allerretour(corpustables());
}

// Random expressions from a small grammar, in assignments and arguments.
class Generateur
{
public:
    explicit Generateur(unsigned graine) : alea(graine) {}

    // No two-argument function inside an index: the evaluator cannot run it.
    std::string expression(int profondeur = 0, bool index = false)
    {
        const int r = tirer(10);
        if (profondeur > 2 || r < 3)
            return simple();
        const int p = profondeur + 1;
        switch (r) {
        case 3:
        case 4:
            return expression(p, index) + operateur() + expression(p, index);
        case 5:
            return "(" + expression(p, index) + ")";
        case 6:
            return "-(" + expression(p, index) + ")";
        case 7:
            return "ABS(" + expression(p, index) + ")";
        case 8:
            if (!index)
                return "PN(" + expression(p) + ", " + expression(p) + ")";
            return "ABS(" + expression(p, index) + ")";
        default:
            return "t[" + expression(p, true) + "]";
        }
    }

    std::string simple()
    {
        static const char* formes[] = {"1",    "-2.5",         "x",    "-y",   "V3", "-V0", "0.1",
                                       "1e-9", "123456789012", "t[2]", "-t[0]"};
        return formes[tirer(11)];
    }

    std::string operateur()
    {
        static const char* ops[] = {"+", "-", "*", "/", "|", " - "};
        return ops[tirer(6)];
    }

    int tirer(int n) { return std::uniform_int_distribution<int>(0, n - 1)(alea); }

private:
    std::mt19937 alea;
};

TEST(CompilateurListeur, RandomExpressionsCompileBackToTheSameBytes)
{
    Generateur g(20261217);
    std::string source = "TABLE(A, t, 5)\n";
    static const char* comparaisons[] = {"<", ">", "<=", ">=", "<>", "="};
    for (int i = 0; i < 400; ++i) {
        switch (g.tirer(3)) {
        case 0:
            source += "V1 = " + g.expression() + "\n";
            break;
        case 1:
            source += "t[1] = " + g.expression() + "\n";
            break;
        default:
            source += "IF(B, " + g.expression() + comparaisons[g.tirer(6)] + g.expression() + ", " +
                      g.expression() + ")\n";
        }
        if (i % 100 == 99) {
            allerretour({source});
            source = "TABLE(A, t, 5)\n";
        }
    }
}

TEST(CompilateurListeur, BlockWithoutClosingMark)
{
    // Without a further "#", the block is the opening line itself.
    allerretour({"SCRIPT(B, 1, a$)\n#seul bloc\nx = 1\n! fin"});
    std::string texte;
    ASSERT_TRUE(Vexo::listerscript(10, texte));
    EXPECT_EQ(texte, "SCRIPT(B,1,a$)\r\n#seul bloc\r\nx=1\r\n! fin\r\n");
}

// Every control character but the line ends (and NUL, which is refused)
// stays in a comment, a text and a data block, and the listing gives it back.
TEST(CompilateurListeur, ControlCharactersCompileBackToTheSameBytes)
{
    std::string c;
    for (char ch = 1; ch < 32; ++ch)
        if (ch != '\n' && ch != '\r')
            c += ch;
    allerretour({"! note" + c + "fin\nMESSAGEBOX(A,a" + c + "z)\nSCRIPT(B, 1, a$)\n#\nun" + c + "deux\n#\n"});
    std::string texte;
    ASSERT_TRUE(Vexo::listerscript(10, texte));
    EXPECT_EQ(texte, "! note" + c + "fin\r\nMESSAGEBOX(A,a" + c + "z)\r\nSCRIPT(B,1,a$)\r\n#\r\nun" + c +
                         "deux\r\n#\r\n");
}

TEST(CompilateurListeur, ListingOfASmallScript)
{
    essai::reinitialiser();
    ASSERT_EQ(essai::compiler("! titre\n\n  x = 2 * (y + 1)\n\tSCRIPT(B, 1, a$)\n#\nun\n#\nloop (a , 3)\n"),
              0);
    std::string texte;
    ASSERT_TRUE(Vexo::listerscript(10, texte));
    EXPECT_EQ(texte, "! titre\r\nx=2*(y+1)\r\n\tSCRIPT(B,1,a$)\r\n#\r\nun\r\n#\r\nLOOP(A,3)\r\n");
}

TEST(CompilateurListeur, NumbersReadBackExactly)
{
    for (double v : {0.1, -0.0, 1e-7, 123456789012345678.0, 2.5e300, 1.0 / 3.0}) {
        const std::string t = Vexo::textenombre(v);
        EXPECT_EQ(std::stod(t), v) << t;
        EXPECT_EQ(t.find(','), std::string::npos);
    }
}

// The listing writes each number as its shortest text: plain up to five
// digits, with an exponent where that is shorter.
TEST(CompilateurListeur, NumbersTakeTheirShortestText)
{
    const std::pair<double, const char*> cas[] = {
        {0, "0"},           {7, "7"},           {-1, "-1"},      {99999, "99999"}, {-99999, "-99999"},
        {100000, "1e+05"},  {120000, "120000"}, {1e6, "1e+06"},  {-0.0, "-0"},     {2.5, "2.5"},
        {-10000, "-10000"}, {65535, "65535"},   {1e15, "1e+15"},
    };
    for (const auto& [v, attendu] : cas)
        EXPECT_EQ(Vexo::textenombre(v), attendu) << v;
}

TEST(CompilateurListeur, EmptyEntryIsNotListed)
{
    essai::reinitialiser();
    std::string texte = "x";
    EXPECT_FALSE(Vexo::listerscript(10, texte));
    EXPECT_TRUE(texte.empty());
}

TEST(CompilateurMotsCles, TokensRoundTrip)
{
    const std::string source = lirefichier(TARVO_TESTDATA "/corpus.vx");
    Vexo::textesource = source;
    Vexo::codermotscles(0);
    const std::string jetons = Vexo::textesource;
    EXPECT_NE(jetons, source);
    EXPECT_NE(jetons.find("\t#32#(A, 10)"), std::string::npos);
    Vexo::codermotscles(1);
    EXPECT_EQ(Vexo::textesource, source);
}

TEST(CompilateurMotsCles, OnlyWholeKeywordsAfterABlank)
{
    Vexo::textesource = "IF(A,1)\n\tELSEIF(A,1)\n TEXTBOXTEXT(A) x=(IF(A)\n if(A)";
    Vexo::codermotscles(0);
    EXPECT_EQ(Vexo::textesource, "IF(A,1)\n\t#189#(A,1)\n #45#(A) x=(IF(A)\n if(A)");
    Vexo::textesource = "#31#( #191#( #52#(";
    Vexo::codermotscles(1);
    EXPECT_EQ(Vexo::textesource, "SUBROUTINE( #191#( SCRIPT(");
}

} // namespace
