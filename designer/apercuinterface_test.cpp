// The launcher's run icon on the designer's page: the designed window is
// generated, compiled as script 10 and run at once; the edited program
// comes back afterwards.
#include "designer/essaisconcepteur.h"
#include "designer/reglages.h"
#include "platform/forms/combobox.h"
#include "platform/forms/textbox.h"
#include "script/compiler/compilateur.h"
#include "script/runwindow/frmvexo1.h"

#include <QTimer>

using namespace essaisconcepteur;

namespace
{

class ApercuInterface : public Fixture
{
};

} // namespace

TEST_F(ApercuInterface, TheDesignedWindowRunsAsScriptTen)
{
    Module1::FrmVexo& f = fenetre();
    designer::ReglagesFenetre r(f);
    f.ggl = 1;
    r.genre().setListIndex(0);
    r.style().setListIndex(0);
    for (int n : {0, 1, 2, 3, 4, 6})
        r.option(n).setValue(0);
    r.cellule(0).setText("200");
    r.cellule(1).setText("300");
    r.cellule(3).setText("Essai, du concepteur");
    f.ggl = 0;
    std::string titre, source;
    int vues = 0;
    Vexo::FrmVexo1& programme = Vexo::frmvexo1();
    programme.onAffichee = [&] {
        ++vues;
        titre = programme.caption();
        source = Vexo::textesource;
        QTimer::singleShot(0, [&] { programme.term_Click(); });
    };
    f.apercuinterface();
    EXPECT_EQ(vues, 1);
    EXPECT_EQ(titre, "Essai, du concepteur");
    EXPECT_NE(source.find("SUBROUTINE(0)"), std::string::npos) << source;

    // Without a designed window (kind 3) the icon does nothing.
    f.combo("Combo26").setListIndex(3);
    f.apercuinterface();
    programme.onAffichee = nullptr;
    EXPECT_EQ(vues, 1);
}
