// A design holding an element of every type on the surface and on sheet
// pages 1 and 2 becomes a block that the compiler takes, in each window
// kind, with every element's line in it.
#include "designer/essaisconcepteur.h"
#include "designer/reglages.h"
#include "designer/typeselement.h"
#include "script/compiler/syntaxe.h"
#include "script/compiler/testoutils.h"

#include <map>
#include <regex>
#include <sstream>

using namespace essaisconcepteur;

namespace
{

class GenerationTous : public Fixture
{
protected:
    // Every type on every container it has: the surface once, the sheet on
    // pages 1 and 2 of a window 500 pixels wide.
    void remplir()
    {
        pages(500);
        for (int t = 0; t < designer::nbtypes; ++t) {
            if (designer::aconteneur(t, 1)) {
                ASSERT_GT(creer(t, 1), 0) << "surface " << t;
            }
            if (!designer::aconteneur(t, 0))
                continue;
            for (int page : {1, 2}) {
                d->setpagevue(page);
                ASSERT_GT(creer(t, 0), 0) << "sheet " << t << " page " << page;
            }
        }
        d->setpagevue(1);
    }

    // The kind chosen with a page count of 2 in its own cell.
    void genre(int k)
    {
        designer::ReglagesFenetre r(fenetre());
        fenetre().ggl = 1;
        r.genre().setListIndex(k);
        r.style().setListIndex(0);
        r.option(0).setValue(1);
        r.option(6).setValue(1);
        for (auto [n, v] : std::initializer_list<std::pair<int, const char*>>{
                 {0, "400"},   {1, "500"},    {2, "0"},       {4, "0"},      {5, "0"},
                 {6, "0"},     {7, "0"},      {9, "0"},       {10, "Titre"}, {11, "Un"},
                 {12, "Deux"}, {13, "Trois"}, {14, "Quatre"}, {15, "0"},     {18, "100"},
                 {19, "0"},    {20, "0"},     {21, "0"},      {22, "0"},     {23, "0"}})
            r.cellule(n).setText(v);
        for (int cellule : {8, 16, 17})
            r.cellule(cellule).setText("2");
        fenetre().ggl = 0;
    }

    // Line n of a block (from 0).
    static std::string ligne(const std::string& bloc, int n)
    {
        std::size_t debut = 0;
        for (int i = 0; i < n && debut != std::string::npos; ++i)
            debut = bloc.find("\r\n", debut) == std::string::npos ? std::string::npos
                                                                  : bloc.find("\r\n", debut) + 2;
        if (debut == std::string::npos)
            return {};
        return bloc.substr(debut, bloc.find("\r\n", debut) - debut);
    }

    // The creation lines of the block by keyword: the arguments after "(A,".
    static std::map<std::string, std::vector<std::vector<std::string>>> creations(const std::string& bloc)
    {
        std::map<std::string, std::vector<std::vector<std::string>>> n;
        for (std::size_t p = bloc.find("\r\n\t"); p != std::string::npos; p = bloc.find("\r\n\t", p + 1)) {
            const std::size_t eol = std::min(bloc.find("\r\n", p + 3), bloc.size());
            const std::string l = bloc.substr(p + 3, eol - p - 3);
            const std::size_t a = l.find("(A,");
            if (a == std::string::npos || l.back() != ')')
                continue;
            std::vector<std::string> args;
            std::stringstream corps(l.substr(a + 3, l.size() - a - 4));
            for (std::string arg; std::getline(corps, arg, ',');)
                args.push_back(arg);
            if (l[l.size() - 2] == ',')
                args.emplace_back();
            n[l.substr(0, a)].push_back(args);
        }
        return n;
    }

    // What the compiler takes after the letter A of an instruction: 'n' a
    // number, 't' a text, 'v' a variable, '+' numbers up to ")".
    static std::string attendus(int code)
    {
        const Vexo::TableSyntaxe* table = Vexo::tabsyntaxe(Module1::Instr(code));
        const Vexo::EntreeSyntaxe* e = table ? Vexo::entreesyntaxe(table->entrees, 'A') : nullptr;
        if (!e || !e->signature)
            return "?";
        std::string s;
        const std::string sig = e->signature;
        auto chiffre = [&](std::size_t i) {
            return i < sig.size() ? std::stoi(sig.substr(i, 1), nullptr, 16) : 0;
        };
        for (std::size_t i = 0; i < sig.size();) {
            const int c = chiffre(i);
            if (c == 1) {
                s += std::string(chiffre(i + 1), 'n') + std::string(chiffre(i + 2), 't') +
                     std::string(chiffre(i + 3), 'v');
                i += 4;
            } else if (c == 2 || c == 3) {
                s += std::string(chiffre(i + 1), c == 2 ? 'n' : 't');
                i += 2;
            } else if (c == 4) {
                s += 'v';
                i += 4;
            } else if (c == 5) {
                s += '+';
                ++i;
            } else {
                break;
            }
        }
        return s;
    }

    // A number as the generator writes it.
    static bool nombre(const std::string& a)
    {
        static const std::regex forme("-?([0-9]+|[0-9]*\\.[0-9]+)(E[-+][0-9]+)?");
        return std::regex_match(a, forme);
    }
};

TEST_F(GenerationTous, EveryTypeCompilesInEveryKind)
{
    remplir();
    for (int k : {designer::genrefenetre, designer::genrecool, designer::genrebureau}) {
        genre(k);
        Module2::generescript();
        const std::string bloc = Vexo::textesource;
        const auto n = creations(bloc);
        for (int t = 0; t < designer::nbtypes; ++t) {
            const designer::TypeElement& type = *designer::typeelement(t);
            const std::size_t attendu =
                (designer::aconteneur(t, 1) ? 1 : 0) + (designer::aconteneur(t, 0) ? 2 : 0);
            const auto i = n.find(std::string(type.motcle));
            ASSERT_NE(i, n.end()) << "kind " << k << ", " << type.motcle;
            EXPECT_EQ(i->second.size(), attendu) << "kind " << k << ", " << type.motcle;
            // Each argument where the compiler takes one of its kind.
            const std::string formes = attendus(type.code);
            for (const auto& args : i->second) {
                ASSERT_EQ(args.size(), formes.size()) << type.motcle << " takes " << formes;
                for (std::size_t a = 0; a < args.size(); ++a) {
                    if (formes[a] == 'n') {
                        EXPECT_TRUE(nombre(args[a]))
                            << type.motcle << " argument " << a + 2 << ": " << args[a];
                    }
                }
            }
        }
        EXPECT_NE(bloc.find("\r\n\tWINDOW(M,2,0)\r\n"), std::string::npos) << "kind " << k;
        essai::reinitialiser();
        EXPECT_EQ(essai::compiler(bloc), 0)
            << "kind " << k << ", line " << Vexo::lignecompil << ": " << ligne(bloc, Vexo::lignecompil);
    }
}

} // namespace
