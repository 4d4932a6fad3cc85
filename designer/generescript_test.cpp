// The generated block: the window's header lines for each kind, the menu
// bar, the page passes, and the lines of the first element families.
#include "designer/essaisconcepteur.h"
#include "designer/generation.h"
#include "designer/reglages.h"
#include "platform/forms/combobox.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"
#include "script/compiler/testoutils.h"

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
