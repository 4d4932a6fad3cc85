#include "settings/frmconf14.h"

#include "desk/fichiers/couleursbureau.h"
#include "desk/fichiers/reglages.h"
#include "desk/frmvexo.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "settings/essaisreglages_test.h"
#include "settings/installation.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

class PageAspect : public essaisreglages::EssaiPage<FrmConf14>
{
protected:
    std::string programme;

    void SetUp() override
    {
        EssaiPage::SetUp();
        programme = dossierprogramme;
        dossierprogramme = chemins::versWindows(base + "/prog");
        ASSERT_TRUE(QDir().mkpath(base + "/data/tarvo/img"));
        ASSERT_TRUE(QDir().mkpath(base + "/prog/data/web/data"));
        ASSERT_TRUE(QDir().mkpath(base + "/prog/user/default"));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (const char* nom : {"b.jpg", "a.jpg"})
            ASSERT_TRUE(image.save(base + "/prog/data/web/" + nom));
        ASSERT_TRUE(QDir().mkpath(base + "/prog/data/web/plus"));
        ASSERT_TRUE(image.save(base + "/prog/data/web/plus/c.jpg"));
        ASSERT_TRUE(image.save(base + "/prog/data/web/data/a.jpg")); // a small copy
        Palette p = paletteinitiale();
        for (int s = 1; s < nbcasespalette; ++s)
            p.couleurs[std::size_t(s)] = 0x010101 * s;
        p.couleurs[2] = 0xECA900;
        ASSERT_TRUE(ecrirepalette(dossierprogramme + "\\user\\default\\listcolor.dat", p));
        f.bpgbur = 1;
        forms::instance<FrmVexo>().ListView1(); // the main window is there first
    }
    void TearDown() override
    {
        EssaiPage::TearDown();
        dossierprogramme = programme;
    }
};

// Files of the folder before those of its sub-folders; the small copies
// are no wallpapers.
TEST_F(PageAspect, WallpapersOffered)
{
    std::vector<std::string> noms;
    for (const std::string& c : FrmConf14::fondsproposes(dossierprogramme + "\\data\\web"))
        noms.push_back(c.substr(dossierprogramme.size()));
    EXPECT_EQ(noms, (std::vector<std::string>{"\\data\\web\\a.jpg", "\\data\\web\\b.jpg",
                                              "\\data\\web\\plus\\c.jpg"}));
}

// "0", "2" and an empty line all mean white captions; "1" black.
TEST_F(PageAspect, CaptionColourFromTheDeskFile)
{
    const std::pair<const char*, bool> cas[] = {
        {"0\r\n", false}, {"2\r\n", false}, {"\r\n", false}, {"1\r\n", true}};
    for (const auto& [octets, noir] : cas) {
        ASSERT_TRUE(fichiers::ecrire(f.chemintitre(), octets));
        f.show();
        EXPECT_EQ(f.Option3[1].value(), noir) << octets;
        EXPECT_EQ(f.Option3[0].value(), !noir) << octets;
        f.decharger();
    }
}

TEST_F(PageAspect, WallpaperAndCaptionsStored)
{
    f.show();
    f.Imagez_Click(1);
    std::string a, b;
    ASSERT_TRUE(fichiers::lire(f.cheminfond(), a));
    ASSERT_TRUE(fichiers::lire(dossierprogramme + "\\data\\web\\b.jpg", b));
    EXPECT_EQ(a, b);
    f.Option3[1].setValue(true);
    EXPECT_TRUE(fondclair(f.chemintitre()));
    f.Option3[0].setValue(true);
    EXPECT_FALSE(fondclair(f.chemintitre()));
    EXPECT_EQ(forms::instance<FrmVexo>().ListView1().foreColor(), 0xFFFFFFu);
    EXPECT_TRUE(dits.empty());
}

// The page has no close of its own: a press on the desk beside it closes it
// through the tool protocol (its decharger), and no tool window is left
// open.
TEST_F(PageAspect, APressOnTheDeskClosesThePage)
{
    FrmVexo& principal = forms::instance<FrmVexo>();
    settings::installer(principal);
    f.show();
    principal.tictac = 4;
    principal.Form_Click();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(principal.tictac, 0);
}

// A pair chosen is written at close as the desk's set; with none chosen
// nothing is written.
TEST_F(PageAspect, ColourSetWrittenOnlyForAPair)
{
    f.show();
    EXPECT_EQ(f.caseactive, -1);
    f.decharger();
    EXPECT_FALSE(fichiers::existe(f.chemincouleurs()));
    EXPECT_EQ(fichiers::taille(cheminpalette(dossierdonnees)) > 0, true); // the default copied in

    f.show();
    f.Label8_Click(0);
    f.Option2_Click(1);
    EXPECT_EQ(f.caseactive, 0);
    EXPECT_EQ(f.Picture5.backColor(), 0xECA900u);
    EXPECT_EQ(f.Shape1.fillColor(), 0x030303u);
    EXPECT_EQ(f.Shape1.borderColor(), 0xBD8700u);
    f.decharger();
    const CouleursBureau c = lirecouleursbureau(f.chemincouleurs());
    EXPECT_EQ(c.fond, 0xECA900);
    EXPECT_EQ(c.second, 0x030303);
    EXPECT_EQ(c.bordure, 0xBD8700);
    EXPECT_EQ(c.texte, 0);
    EXPECT_EQ(c.preset, 0);
    EXPECT_EQ(c.noirblanc, 1);
    FrmVexo& principal = forms::instance<FrmVexo>();
    ASSERT_EQ(principal.bpgbur, 1);
    EXPECT_EQ(principal.Picture3(42).backColor(), 0xECA900u); // applied to the main window
    EXPECT_EQ(principal.Bbureau(0).FontNormal(), 0u);

    // Read back at the next opening.
    f.show();
    EXPECT_EQ(f.caseactive, 0);
    EXPECT_EQ(f.optiontexte, 1);
    f.Label8_Click(42); // the marker: no pair
    EXPECT_EQ(f.caseactive, -1);
}

} // namespace

namespace
{

// The editor's controls as the user reads them.
struct Lu {
    int barre;
    std::string etiquette, saisie, hex;
};
Lu lire(FrmConf14& f, int k)
{
    return {f.VScroll[k].value(), f.lbl[k].caption(), f.Exlbl[k].text(), f.Label4[k].caption()};
}

} // namespace

TEST_F(PageAspect, ColourEditorEntries)
{
    f.show();
    f.VScroll[0].setValue(40);
    f.Exlbl[0].setText("300");
    Lu l = lire(f, 0);
    EXPECT_EQ(l.barre, 255);
    EXPECT_EQ(l.etiquette, "255");
    EXPECT_EQ(l.hex, "FF");
    f.VScroll[1].setValue(40);
    f.Exlbl[1].setText("abc");
    EXPECT_EQ(lire(f, 1).barre, 0);
    EXPECT_EQ(lire(f, 1).saisie, "0"); // rewritten by the bar's change
    EXPECT_EQ(f.Picture2.backColor(), 0x0000FFu);

    // "-" and "+" from (0, 10, 255).
    const struct {
        bool plus;
        int r, v, b;
    } boutons[] = {{false, 0, 9, 254}, {true, 1, 11, 255}};
    for (const auto& c : boutons) {
        f.montrecouleur(0xFF0A00);
        f.Command_Click(c.plus);
        EXPECT_EQ(lire(f, 0).barre, c.r) << c.plus;
        EXPECT_EQ(lire(f, 1).barre, c.v) << c.plus;
        EXPECT_EQ(lire(f, 2).barre, c.b) << c.plus;
        EXPECT_EQ(f.couleurcourante, c.r | c.v << 8 | c.b << 16);
    }

    // The shown order.
    f.montrecouleur(0x030201);
    EXPECT_EQ(f.FlatBtn2.Caption(), "RVB");
    EXPECT_EQ(f.Label4[4].caption(), "010203");
    EXPECT_EQ(f.Label4[3].caption(), "66051");
    f.FlatBtn2_Click();
    EXPECT_EQ(f.Label4[4].caption(), "030201");
    EXPECT_EQ(f.Label4[3].caption(), "197121");
    f.FlatBtn2_Click();
    EXPECT_EQ(f.Label4[4].caption(), "010203");
}

// An edit with a swatch selected goes into its slot, the swatch and the
// preview; the border follows the rule.
TEST_F(PageAspect, ColourEditorStoresIntoTheSelectedSwatch)
{
    f.show();
    f.Label8_Click(5);
    f.VScroll[0].setValue(200);
    EXPECT_EQ(f.palette.couleurs[7] & 0xFF, 200);
    EXPECT_EQ(f.palette.barres[7][1], 200);
    EXPECT_EQ(f.Label8[5].backColor(), gdi::Couleur(f.palette.couleurs[7]));
    EXPECT_EQ(f.Shape1.fillColor(), gdi::Couleur(f.palette.couleurs[7]));
    f.Label8_Click(4);
    f.montrecouleur(0xECA900);
    f.memoriseelement();
    f.Option2_Click(0);
    EXPECT_EQ(f.Shape1.borderColor(), 0xF0BA33u);
    f.Option2_Click(1);
    EXPECT_EQ(f.Shape1.borderColor(), 0xBD8700u);
    // The picker of the desk picture: the right button edits the bar swatch.
    f.pixelecran = [] { return int32_t(0x123456); };
    f.Imageb_MouseDown(2);
    EXPECT_EQ(f.caseactive, 5);
    EXPECT_EQ(f.palette.couleurs[7], 0x123456);
}

// Black to white: line 128 is grey 128 (127.5 to even), line 255 is 254.
TEST_F(PageAspect, GradientLines)
{
    f.show();
    f.Label8[40].setBackColor(0);
    f.Label8[41].setBackColor(0xFFFFFF);
    f.dessinedegrade();
    EXPECT_EQ(f.lignesdegrade()[0], 0);
    EXPECT_EQ(f.lignesdegrade()[128], 0x808080);
    EXPECT_EQ(f.lignesdegrade()[255], 0xFEFEFE);
    f.caseactive = -1;
    f.p1_MouseDown(128, 5); // no swatch: the editor alone shows it
    EXPECT_EQ(f.couleurcourante, 0x808080);
}

// The Windows tab without a menu look file shows the built-in look with no
// pair; a pair chosen there is written when the tab is left, and the desk
// tab gets its own selection back.
TEST_F(PageAspect, MenuLookTab)
{
    const std::string menu = dossierdonnees + "\\tarvo\\menu.dat";
    f.show();
    f.Label8_Click(2);
    f.Onglet1.setCurrentTab(1);
    f.Onglet1_Click();
    EXPECT_EQ(f.caseactive, -1);
    EXPECT_EQ(f.Picture5.backColor(), 0xECA900u);
    EXPECT_EQ(f.Shape1.fillColor(), 0xDC9900u);
    EXPECT_EQ(f.optiontexte, 0);
    EXPECT_TRUE(fichiers::existe(f.chemincouleurs())); // the desk look was saved on the way
    f.Onglet1.setCurrentTab(0);
    f.Onglet1_Click();
    EXPECT_FALSE(fichiers::existe(menu)); // no pair: nothing written
    EXPECT_EQ(f.caseactive, 2);

    f.Onglet1.setCurrentTab(1);
    f.Onglet1_Click();
    f.Label8_Click(6);
    f.Option2_Click(1);
    f.Onglet1.setCurrentTab(0);
    f.Onglet1_Click();
    std::string octets;
    ASSERT_TRUE(fichiers::lire(menu, octets));
    EXPECT_NE(octets.find(" 6 \r\n 1 \r\n"), std::string::npos) << octets;
    EXPECT_EQ(f.caseactive, 2);
    EXPECT_EQ(f.optiontexte, 0);
    f.Onglet1.setCurrentTab(1);
    f.Onglet1_Click();
    EXPECT_EQ(f.caseactive, 6); // kept while the desk tab showed
    f.FlatBtn1_Click();
    ASSERT_TRUE(fichiers::ecrire(menu, "garde"));
    f.decharger(); // no pair on the Windows tab: the file stays
    ASSERT_TRUE(fichiers::lire(menu, octets));
    EXPECT_EQ(octets, "garde");
}
