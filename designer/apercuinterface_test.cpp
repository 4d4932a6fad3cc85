// The launcher's run icon on the designer's page: the designed window is
// generated, compiled as script 10 and run at once; the edited program
// comes back afterwards.
#include "designer/essaisconcepteur.h"
#include "designer/proprietes.h"
#include "designer/reglages.h"
#include "designer/section.h"
#include "platform/forms/combobox.h"
#include "platform/forms/textbox.h"
#include "platform/ocx/web/moteurweb.h"
#include "script/compiler/compilateur.h"
#include "script/runwindow/frmvexo1.h"

#include <QTimer>

using namespace essaisconcepteur;

namespace
{

class ApercuInterface : public Fixture
{
protected:
    // A plain window of 200 x 300 pixels, without options.
    static void fenetresimple(designer::ReglagesFenetre& r)
    {
        Module1::FrmVexo& f = fenetre();
        f.ggl = 1;
        r.genre().setListIndex(0);
        r.style().setListIndex(0);
        for (int n : {0, 1, 2, 3, 4, 6})
            r.option(n).setValue(0);
        r.cellule(0).setText("200");
        r.cellule(1).setText("300");
        f.ggl = 0;
    }
};

} // namespace

TEST_F(ApercuInterface, TheDesignedWindowRunsAsScriptTen)
{
    Module1::FrmVexo& f = fenetre();
    designer::ReglagesFenetre r(f);
    fenetresimple(r);
    f.ggl = 1;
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

// A web view of the designed window stays a face in the designer, which
// loads no page, also when the design is read back; the page that its
// snippet names loads when the user asks for the preview.
TEST_F(ApercuInterface, AWebViewLoadsItsPageOnlyInThePreview)
{
    testenv::moteurWeb();
    const QString dossier = testenv::freshDir();
    ASSERT_TRUE(
        testenv::writeFile(dossier + "/page.html", "<html><body><p>Bonjour du web</p></body></html>"));
    Module1::FrmVexo& f = fenetre();
    designer::ReglagesFenetre r(f);
    fenetresimple(r);
    const int i = creer(39, 1);
    ASSERT_GT(i, 0);
    designer::Element e{*designer::typeelement(39), 39, 1, i, membre(39, 1, i), d->elements};
    // The snippet goes to the page, then shows its text as the caption.
    const std::string page = chemins::versWindows(dossier + "/page.html");
    ASSERT_TRUE(designer::ecriremeta(e, "0|-|\tWEBBROWSER(K,!A1!,!A2!," + page +
                                            ")\r\n\tWEBBROWSER(R,!A1!,!A2!,h$)\r\n\tWINDOW(D,h$)|-|"));
    ASSERT_TRUE(designer::chargerlignes(*d, designer::lignesitf(*d)));
    ASSERT_NE(membre(39, 1, i), nullptr);
    EXPECT_FALSE(ocx::web::moteurcharge());

    std::string titre;
    Vexo::FrmVexo1& programme = Vexo::frmvexo1();
    programme.onAffichee = [&] {
        titre = programme.caption();
        QTimer::singleShot(0, [&] { programme.term_Click(); });
    };
    f.apercuinterface();
    programme.onAffichee = nullptr;
    EXPECT_TRUE(ocx::web::moteurcharge());
    EXPECT_NE(titre.find("Bonjour du web"), std::string::npos) << titre;
}
