#include "settings/frmconf14.h"

#include "desk/fichiers/couleursbureau.h"
#include "desk/fichiers/reglages.h"
#include "desk/frmvexo.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

class PageAspect : public ::testing::Test
{
protected:
    FrmConf14& f = forms::instance<FrmConf14>();
    std::vector<std::string> dits;
    std::string programme;

    void SetUp() override
    {
        tabtextes = textesfrancais();
        const QString base = testenv::freshDir();
        dossierdonnees = chemins::versWindows(base + "/data");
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
        f.dialogues.texte = [this](int n) { dits.push_back("texte " + std::to_string(n)); };
        f.dialogues.message = [this](const std::string& m) { dits.push_back(m); };
        f.bpgbur = 1;
        forms::instance<FrmVexo>().ListView1(); // the main window is there first
    }
    void TearDown() override
    {
        if (f.isLoaded())
            f.decharger();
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
