#include "desk/frmvexo.h"

#include "desk/fichiers/polices.h"
#include "dialogs/frmdemarre.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "script/interpreter/vexo.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

// A fresh data tree with the French texts; the theme file as given (none:
// no file).
class Fenetre : public ::testing::Test
{
protected:
    void preparer(const char* theme)
    {
        tabtextes = textesfrancais();
        fixerdossiers(testenv::freshDir());
        dossierprogramme = chemins::versWindows(testenv::freshDir());
        projetcourant = "vexo3\\projet1";
        for (const char* d :
             {"\\tarvo\\img", "\\conf", "\\vexo\\vexo3\\projet1\\Jeux", "\\documentation\\Tarvo"})
            fichiers::creerChemin(dossierdonnees + d);
        if (theme)
            fichiers::ecrire(dossierdonnees + "\\tarvo\\theme.dat", theme);
    }
    void charger(const char* theme)
    {
        preparer(theme);
        f = std::make_unique<FrmVexo>();
        ASSERT_TRUE(f->load());
    }
    void TearDown() override
    {
        if (f && f->isLoaded())
            f->hide();
    }
    std::unique_ptr<FrmVexo> f;
};

} // namespace

TEST_F(Fenetre, LoadGivesTheStartStateInEachMode)
{
    for (auto [theme, mode] : {std::pair<const char*, int>{nullptr, 2}, {"", 0}, {"1", 1}}) {
        charger(theme);
        EXPECT_EQ(modeaffichage, mode);
        EXPECT_EQ(f->bpgbur, 1);
        EXPECT_EQ(f->tictac, 0);
        EXPECT_EQ(f->ggl, 0);
        EXPECT_EQ(bureauvisible, 1);
        for (const auto& type : indexcourant)
            EXPECT_EQ(type, (std::array<int16_t, 2>{0, 0}));
        EXPECT_EQ(f->Image1(10).left(), mode == 0 ? 84 : 48);
        EXPECT_EQ(f->Image1(25).left(), mode == 0 ? 654 : 618);
        EXPECT_EQ(f->Image4(29).visible(), mode != 0) << mode;
        EXPECT_EQ(f->Image4(3).visible(), mode == 0) << mode;
        // Full screen: the desk over the whole window, the system bar at the
        // bottom in mode 0 and at the top otherwise.
        EXPECT_EQ(f->width(), forms::Screen::width());
        EXPECT_EQ(f->Picture3(41).width(), f->scaleWidth());
        const float bas = f->Picture3(41).scaleHeight() - f->Barsys1().height();
        EXPECT_EQ(f->Barsys1().top(), mode == 0 ? bas : 0) << mode;
        EXPECT_EQ(f->zonehauteur,
                  long(f->scaleHeight()) - (mode == 0 ? 480 : 0) - 1650 + (mode == 0 ? 480 : 0));
        EXPECT_EQ(f->Label7(0).caption(), "Bureau 1");
        EXPECT_FALSE(forms::instance<Frmdemarre>().isLoaded());
        EXPECT_EQ(Vexo::reinitencours, 0);
    }
}

TEST_F(Fenetre, CaptionsComeFromTheTextTable)
{
    charger("1");
    EXPECT_EQ(f->Label2(42).caption(), texte(545));
    EXPECT_EQ(f->Label2(42).caption(), "Concepteur VEXO");
    EXPECT_EQ(f->xcomm2(6).Caption(), "Encoder");
    EXPECT_EQ(f->onglets("Onglet").CurrentTab(), 0);
    EXPECT_EQ(f->onglets("Onglet").Caption(), "Editeur Vexo");
    EXPECT_EQ(f->TabStrip2().legende(5), "Interface");
    EXPECT_EQ(f->Image2(7).toolTipText(), "Vid\xE9os");
    EXPECT_EQ(f->barre("MMenub7").bouton(1).legende, "  Bureau  ");
    EXPECT_EQ(f->barre("MMenub7").entree(7, 12), "Manager 12");
    EXPECT_EQ(f->combo("Combo27").list(0), " 0");
    EXPECT_EQ(f->combo("Combo21").listCount(), 45);
    EXPECT_EQ(f->combo("Combo21").list(44), "LINE");
    EXPECT_EQ(f->combo("Combo19").listCount(), 45);
    EXPECT_EQ(f->combo("Combo19").list(44), "IMAGECOMBO");
    EXPECT_EQ(f->combo("Combo34").list(25), "Z");
    EXPECT_EQ(f->Combo3(7).text(), "Bureau 1");
    EXPECT_EQ(f->Label2(26).caption(), "Bureau 12");
    EXPECT_EQ(f->Combo3(3).text(), "Arial");
    EXPECT_EQ(f->Combo3(10).text(), "10");
    EXPECT_EQ(f->Text15(12).font().size(), 10);
    EXPECT_EQ(f->vue("Bvueicone").articles().size(), 150u);
    EXPECT_EQ(f->vue("Bvueicone").articles().front().cle, "ico1");
    EXPECT_FALSE(f->Text1().tabStop());
    EXPECT_EQ(f->ImageList1.nombre(), 377);
    EXPECT_EQ(f->ImageList8.nombre(), 225);
    EXPECT_EQ(f->ImageList3.nombre(), 150);
}
