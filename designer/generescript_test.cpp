// The generated block: the window's header lines for each kind, the menu
// bar, the page passes, and the lines of the first element families.
#include "designer/essaisconcepteur.h"
#include "designer/generation.h"
#include "designer/reglages.h"
#include "platform/forms/combobox.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"
#include "script/compiler/testoutils.h"
#include "script/interpreter/essais.h"

using namespace essaisconcepteur;

namespace
{

class Generation : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Module1::FrmVexo& f = fenetre();
        designer::ReglagesFenetre r(f);
        f.ggl = 1;
        r.genre().setListIndex(0);
        r.style().setListIndex(0);
        for (int n = 0; n <= 27; ++n)
            r.cellule(n).setText("");
        r.cellule(0).setText("500");
        r.cellule(1).setText("500");
        for (int n : {0, 1, 2, 3, 4, 6})
            r.option(n).setValue(0);
        r.typeonglets().setText("Type A");
        d->MMenub = {};
        f.ggl = 0;
    }

    designer::ReglagesFenetre reglages() { return designer::ReglagesFenetre(fenetre()); }

    // Sets the window page's settings without running its handlers.
    void regler(const std::function<void(designer::ReglagesFenetre&)>& reglage)
    {
        Module1::FrmVexo& f = fenetre();
        designer::ReglagesFenetre r(f);
        f.ggl = 1;
        reglage(r);
        f.ggl = 0;
    }

    std::string generer()
    {
        Module2::generescript();
        EXPECT_EQ(Vexo::textesource, Module2::tamponitf);
        return Module2::tamponitf;
    }

    // The lines of a text, CR LF TAB and CR LF taken off, "|" between them.
    static std::string lignes(const std::string& t)
    {
        std::string s;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t.compare(i, 3, "\r\n\t") == 0) {
                s += '|';
                i += 2;
            } else if (t.compare(i, 2, "\r\n") == 0) {
                s += '|';
                i += 1;
            } else {
                s += t[i];
            }
        }
        return s;
    }
};

} // namespace

TEST_F(Generation, PlainWindowOfTheFirstStyle)
{
    EXPECT_EQ(generer(),
              "SUBROUTINE(0)\r\n\tMENUBAR(B,0,0,1)\r\n\tWINDOW(F,1,V1)\r\n\tWINDOW(A,500,500)\r\n\t"
              "WINDOW(Y,0,V1)\r\n\tWINDOW(I,0,0)\r\n\tWINDOW(V)\r\nENDSUB(A)");
}

TEST_F(Generation, BorderAndTransparentLabelOnTheSurface)
{
    recreer(28, 1, "1|1|10|20|200|100|5|1|0|0|-|-|-|");
    recreer(2, 1, "1|2|70|40|50|60|Arial|9|Texte|0|0|0|255|0|20:3|0|-|-|-|");
    const std::string t = lignes(generer());
    EXPECT_NE(t.find("|BORDER(A,1,1,5,1,0,10,20,200,100)|LABEL(A,1,2,70,40,50,60,Arial,9,Texte,0,"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find(",255,0,20,3)|LABEL(W,1,2,0)|"), std::string::npos) << t;
    EXPECT_EQ(essai::compiler(Module2::tamponitf), 0);
}

TEST(NombreTexte, FormsOfNumbers)
{
    using designer::generation::Largeur;
    using designer::generation::textenombre;
    struct Cas {
        double v;
        Largeur l;
        const char* attendu;
    };
    const Cas cas[] = {
        {0, Largeur::Simple, "0"},
        {500, Largeur::Simple, "500"},
        {-12, Largeur::Double, "-12"},
        {0.5, Largeur::Simple, ".5"},
        {-0.25, Largeur::Double, "-.25"},
        {100.1f, Largeur::Simple, "100.1"},
        {double(100.1f), Largeur::Double, "100.099998474121"},
        {1.0 / 3, Largeur::Simple, ".3333333"},
        {1.0 / 3, Largeur::Double, ".333333333333333"},
        {15000000, Largeur::Simple, "1.5E+07"},
        {15000000, Largeur::Double, "15000000"},
        {-2147483633, Largeur::Double, "-2147483633"},
        {1e15, Largeur::Double, "1E+15"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(textenombre(c.v, c.l), c.attendu) << c.v;
}

// A text that a literal cannot carry is built in V9$ and comes out exactly.
TEST(TexteArgument, BuiltInALocalWhenALiteralCannotCarryIt)
{
    using designer::generation::argumenttexte;
    designer::generation::Preparation p;
    EXPECT_EQ(argumenttexte("  Oui: merci \"2\" ", p), "  Oui: merci \"2\" ");
    EXPECT_EQ(p.lignes, "");
    EXPECT_EQ(argumenttexte("Oui, merci", p), "V9$");
    EXPECT_EQ(p.lignes, "\r\n\tV9$(P,36)\r\n\tV9$(J,Oui)\r\n\tV9$(K,8)\r\n\tV9$(J, merci)\r\n\tV9$(F,1,10)");
    EXPECT_EQ(argumenttexte("a)", p), "V8$");

    const std::string textes[] = {
        "Oui, merci", ",", ")", "$", "Prix: 3$, (TTC)", " a,b ", std::string(600, 'x') + "," + std::string(300, 'y'),
        "ligne 1\r\nligne 2", "$$,,))", "Oui (2)", "[a] (b", "x(",
    };
    for (const std::string& t : textes) {
        designer::generation::Preparation q;
        const std::string v = argumenttexte(t, q);
        ASSERT_EQ(v, "V9$");
        ASSERT_EQ(essais::lancer({q.lignes + "\r\n\ts$(X,V9$)\r\n"}), 0) << q.lignes;
        EXPECT_EQ(essais::texte("s$"), t);
    }
}
