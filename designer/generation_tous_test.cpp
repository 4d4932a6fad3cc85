// A design holding an element of every type on the surface and on sheet
// pages 1 and 2 becomes a block that the compiler takes, in each window
// kind, with every element's line in it.
#include "designer/essaisconcepteur.h"
#include "designer/reglages.h"
#include "designer/typeselement.h"
#include "script/compiler/testoutils.h"

#include <map>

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

    // How many creation lines of each keyword the block holds.
    static std::map<std::string, int> lignes(const std::string& bloc)
    {
        std::map<std::string, int> n;
        for (std::size_t p = bloc.find("\r\n\t"); p != std::string::npos; p = bloc.find("\r\n\t", p + 1)) {
            const std::size_t fin = bloc.find("(A,", p);
            const std::size_t eol = bloc.find("\r\n", p + 3);
            if (fin != std::string::npos && (eol == std::string::npos || fin < eol))
                ++n[bloc.substr(p + 3, fin - p - 3)];
        }
        return n;
    }
};

TEST_F(GenerationTous, EveryTypeCompilesInEveryKind)
{
    remplir();
    for (int k : {designer::genrefenetre, designer::genrecool, designer::genrebureau}) {
        genre(k);
        Module2::generescript();
        const std::string bloc = Vexo::textesource;
        const auto n = lignes(bloc);
        for (int t = 0; t < designer::nbtypes; ++t) {
            const designer::TypeElement& type = *designer::typeelement(t);
            const int attendu = (designer::aconteneur(t, 1) ? 1 : 0) + (designer::aconteneur(t, 0) ? 2 : 0);
            const auto i = n.find(std::string(type.motcle));
            EXPECT_EQ(i == n.end() ? 0 : i->second, attendu) << "kind " << k << ", " << type.motcle;
        }
        EXPECT_NE(bloc.find("WINDOW(M,2,0)"), std::string::npos) << "kind " << k;
        essai::reinitialiser();
        EXPECT_EQ(essai::compiler(bloc), 0)
            << "kind " << k << ", line " << Vexo::lignecompil << ": " << ligne(bloc, Vexo::lignecompil);
    }
}

} // namespace
