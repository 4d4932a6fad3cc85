// The desk shell's routines on the loaded main window (offscreen): the
// desk lists and their pages, the icons loaded from their entry files, the
// side-bar menu's layouts, the desk options read into the client-mode
// panel, the thumbnails of the system bar and of the tools.
#include "desk/fichiers/motdepasse.h"
#include "desk/frmvexo.h"
#include "dialogs/frmrequete.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "script/runwindow/etatfenetre.h"
#include "start/globales.h"
#include "start/options.h"
#include "start/textes.h"
#include "tests/support/testenv.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace Module1;

namespace
{

class Coquille : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tabtextes = textesfrancais();
        fixerdossiers(testenv::freshDir());
        dossierprogramme = chemins::versWindows(testenv::freshDir());
        projetcourant = "vexo3\\projet1";
        for (const char* d :
             {"\\tarvo\\img", "\\conf", "\\vexo\\vexo3\\projet1\\jeux", "\\documentation\\Tarvo"})
            fichiers::creerChemin(dossierdonnees + d);
        for (int n = 1; n <= 12; ++n)
            for (const char* d : {"\\log1", "\\log2"})
                fichiers::creerChemin(dossierdonnees + "\\tarvo\\" + std::to_string(n) + d);
        fichiers::creerChemin(dossiertemporaire);
        optionsdemarrage = OptionsDemarrage();
    }
    void charger(const char* theme = "1")
    {
        fichiers::ecrire(dossierdonnees + "\\tarvo\\theme.dat", theme);
        f = std::make_unique<FrmVexo>();
        ASSERT_TRUE(f->load());
    }
    void TearDown() override
    {
        if (f && f->isLoaded())
            f->hide();
    }
    static std::string projet1(const std::string& relatif)
    {
        return dossierdonnees + "\\vexo\\vexo3\\projet1\\" + relatif;
    }
    static std::string icones(const char* log, const std::string& nom)
    {
        return dossierdonnees + "\\tarvo\\1\\" + log + "\\" + nom;
    }
    // A program (its content does not matter here) and an entry naming it.
    static void programmeetentree(const char* log, const std::string& nom, bool programme = true)
    {
        if (programme)
            fichiers::ecrire(projet1("jeux\\" + nom + ".bin"), "x");
        fichiers::ecrire(icones(log, nom + ".dat"), nom + "\r\njeux\r\nvexo3\\projet1\r\n3\r\n");
    }
    std::vector<std::string> textes(controls::CoolListBox& liste)
    {
        std::vector<std::string> t;
        for (int i = 0; i < liste.ListCount(); ++i) {
            std::string s;
            liste.ItemText(i, s);
            t.push_back(s);
        }
        return t;
    }
    std::unique_ptr<FrmVexo> f;
};

} // namespace

TEST_F(Coquille, TheFolderListShowsThePlainFoldersPageByPage)
{
    for (const char* d : {"jeux", "Outils", "jeux-ddn", "bank-images", "Bank-old", ".cache"})
        fichiers::creerChemin(projet1(d));
    fichiers::ecrire(projet1("jeu.bin"), "x");
    charger();
    EXPECT_EQ(textes(f->Bbureau(0)), (std::vector<std::string>{"Root", "Jeux", "Outils"}));
    EXPECT_EQ(f->Bbureau(0).height(), 4800);
    EXPECT_FALSE(f->Image2(25).visible());
    EXPECT_FALSE(f->Image2(26).visible());

    // 25 folders on pages of ten rows; 60 are cut at 50.
    for (int i = 1; i <= 60; ++i)
        fichiers::creerChemin(projet1("d" + std::string(i < 10 ? "0" : "") + std::to_string(i)));
    f->listerrepertoiresbureau();
    EXPECT_EQ(f->nbrepertoires, 50);
    EXPECT_EQ(f->Bbureau(0).ListCount(), 10);
    EXPECT_FALSE(f->Image2(25).visible());
    EXPECT_TRUE(f->Image2(26).visible());
    for (int page = 1; page <= 4; ++page)
        f->pagerlistesbureau(26);
    EXPECT_EQ(f->pagerepertoires, 4);
    EXPECT_EQ(textes(f->Bbureau(0)).front(), "D40"); // "Root" then D01 .. D50: the listing order
    EXPECT_EQ(f->Bbureau(0).ListCount(), 10);
    EXPECT_TRUE(f->Image2(25).visible());
    EXPECT_TRUE(f->Image2(26).visible());
    f->pagerlistesbureau(26);
    EXPECT_EQ(f->Bbureau(0).ListCount(), 1); // the 50th folder alone
    EXPECT_FALSE(f->Image2(26).visible());
    f->pagerlistesbureau(26); // no page further
    EXPECT_EQ(f->pagerepertoires, 5);
    f->pagerlistesbureau(25);
    EXPECT_EQ(f->pagerepertoires, 4);
}

TEST_F(Coquille, TheProgramListShowsTheBackEntryAndTheProgramFiles)
{
    for (const char* fichier : {"jeux\\jeu.bin", "jeux\\jeu-ddn.bin", "jeux\\notes.txt", "jeux\\Course.BIN"})
        fichiers::ecrire(projet1(fichier), "x");
    charger();
    f->Bbureau(0).setListIndex(1);
    f->listerprogsbureau();
    EXPECT_EQ(textes(f->Bbureau(1)), (std::vector<std::string>{"Bureau", "Course", "Jeu"}));
    // A folder gone meanwhile brings the folder list back.
    fichiers::supprimerFichier(projet1("jeux\\jeu.bin"));
    fichiers::supprimerFichier(projet1("jeux\\jeu-ddn.bin"));
    fichiers::supprimerFichier(projet1("jeux\\notes.txt"));
    fichiers::supprimerFichier(projet1("jeux\\Course.BIN"));
    fichiers::supprimerDossierVide(projet1("jeux"));
    f->listerprogsbureau();
    EXPECT_FALSE(f->Bbureau(1).visible());
    EXPECT_EQ(textes(f->Bbureau(0)), (std::vector<std::string>{"Root"}));
}

TEST_F(Coquille, DesktopIconsStandOnTheirGridAndGoneProgramsDropTheirEntries)
{
    for (int i = 1; i <= 9; ++i)
        programmeetentree("log1", "jeu" + std::to_string(i));
    programmeetentree("log1", "jeu0", false); // its program is gone
    fichiers::ecrire(icones("log1", "jeu0.bmp"), "BM");
    // An entry that leaves the program tree, and a short one: shown nowhere, kept.
    fichiers::ecrire(icones("log1", "fuite.dat"),
                     "passwd\r\n..\\..\\..\\..\\..\\etc\r\nvexo3\\projet1\r\n3\r\n");
    fichiers::ecrire(icones("log1", "court.dat"), "jeu1\r\n");
    charger();
    ocx::VueIcones& vue = f->ListView1();
    ASSERT_EQ(vue.count(), 10);
    EXPECT_EQ(vue.item(1)->Key, "ico0");
    EXPECT_EQ(vue.item(1)->Text, "Poubelle");
    EXPECT_EQ(vue.item(1)->ToolTipText, "Poubelle");
    EXPECT_EQ(vue.itemRect(1).topLeft(), QPoint(int(vue.width()) - 90, int(vue.height()) - 100));
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(vue.itemRect(i + 1).topLeft(), QPoint(60 + 100 * (i - 1), 50)) << i;
    EXPECT_EQ(vue.itemRect(10).topLeft(), QPoint(60, 140));
    EXPECT_EQ(vue.item(2)->Text, "Jeu1");
    EXPECT_EQ(vue.item(2)->Key, projet1("jeux\\jeu1"));
    EXPECT_FALSE(fichiers::existe(icones("log1", "jeu0.dat")));
    EXPECT_FALSE(fichiers::existe(icones("log1", "jeu0.bmp")));
    EXPECT_TRUE(fichiers::existe(icones("log1", "fuite.dat")));
    EXPECT_TRUE(fichiers::existe(icones("log1", "court.dat")));
}

TEST_F(Coquille, TheSystemBarTakesTheFirstSixteenEntriesAndCentresThemAtTheBottom)
{
    for (int i = 10; i < 30; ++i)
        programmeetentree("log2", "p" + std::to_string(i), i < 26);
    charger("1");
    for (int s = 10; s <= 25; ++s)
        EXPECT_TRUE(f->Image1(s).visible()) << s;
    EXPECT_EQ(f->Image1(10).tag(), "3|P10|jeux");
    // The entries after the sixteenth are left alone, their programs missing or not.
    for (int i = 26; i < 30; ++i)
        EXPECT_TRUE(fichiers::existe(icones("log2", "p" + std::to_string(i) + ".dat"))) << i;

    // Three icons: from 44 with the bar at the top, centred with it at the bottom.
    for (int i = 13; i < 30; ++i)
        fichiers::supprimerFichier(icones("log2", "p" + std::to_string(i) + ".dat"));
    f->afficherbureau(3);
    EXPECT_FALSE(f->Image1(13).visible());
    EXPECT_EQ(f->Image1(10).left(), 44);
    EXPECT_EQ(f->Image1(12).left(), 108);
    modeaffichage = 0;
    f->placericones();
    const int x = int(f->Barsys1().width() - 72 - 96) / 2 + 72;
    EXPECT_EQ(f->Image1(10).left(), x);
    EXPECT_EQ(f->Image1(11).left(), x + 32);
    modeaffichage = 1;
}

TEST_F(Coquille, TheSideBarMenuIsLaidOutForTheOptions)
{
    charger();
    f->Confprotb();
    EXPECT_EQ(f->hauteurmenulateral, 236);
    int haut = 16;
    for (int label : {7, 8, 9, 10, 12, 13, 56, 57, 14}) {
        EXPECT_EQ(f->Label2(label).top(), haut) << label;
        haut += 24;
    }
    EXPECT_FALSE(f->Image1(26).visible());
    EXPECT_EQ(f->Label7(0).left(), f->Image4(30).left() - 296);

    // Locked, every option off: the help entry alone.
    f->Check1(9).setValue(1);
    modeclient() = -1;
    f->Confprotb();
    EXPECT_EQ(f->hauteurmenulateral, 44);
    EXPECT_TRUE(f->Label2(14).visible());
    EXPECT_EQ(f->Label2(14).top(), 16);
    for (int label : {7, 8, 9, 10, 12, 13, 56, 57})
        EXPECT_FALSE(f->Label2(label).visible()) << label;
    EXPECT_TRUE(f->Image1(26).visible());
    EXPECT_EQ(f->Label7(0).left(), f->Image4(30).left() - 328);

    // Unlocked again: every entry back.
    modeclient() = 0;
    f->Confprotb();
    EXPECT_EQ(f->hauteurmenulateral, 236);
    EXPECT_FALSE(f->Image1(26).visible());
}

TEST_F(Coquille, DeskOptionsAreReadIntoTheClientModePanel)
{
    const std::string hache = hachermotdepasse("clef");
    fichiers::ecrireLignes(dossierdonnees + "\\conf\\tarvo.dat",
                           {"1", "0", "0", "1", "0", "0", "1", "0", "0", "2", hache});
    fichiers::ecrireLignes(dossierdonnees + "\\tarvo\\1\\def.dat",
                           {"0", "1", "1", "0", "0", "0", "0", "0", "0", "5", "?"});
    fichiers::ecrireLignes(dossierdonnees + "\\tarvo\\3\\def.dat",
                           {"0", "1", "1", "0", "0", "0", "0", "0", "0", "5", "?"});
    charger();
    // Desk 1 always reads the general options.
    f->lireoptionsbureau();
    EXPECT_EQ(f->Check1(16).value(), 0);
    EXPECT_EQ(f->Check1(9).value(), 1);
    EXPECT_EQ(f->Check1(11).value(), 1);
    EXPECT_EQ(f->Check1(14).value(), 1);
    EXPECT_EQ(f->Combo35(9).text(), "2");
    EXPECT_EQ(f->Text9(16).text(), hache);
    EXPECT_EQ(modeclient(), 0);
    // Desk 3 reads its own; "?" empties the password boxes.
    f->bpgbur = 3;
    f->lireoptionsbureau();
    EXPECT_EQ(f->Check1(16).value(), 1);
    EXPECT_EQ(f->Check1(9).value(), 0);
    EXPECT_EQ(f->Check1(8).value(), 1);
    EXPECT_EQ(f->Combo35(9).text(), "5");
    EXPECT_EQ(f->Text9(16).text(), "");
    EXPECT_TRUE(optionsdemarrage.motdepasse.empty());
    // Without its file, desk 3 reads the general one.
    fichiers::supprimerFichier(dossierdonnees + "\\tarvo\\3\\def.dat");
    f->lireoptionsbureau();
    EXPECT_EQ(f->Check1(16).value(), 0);
    EXPECT_EQ(optionsdemarrage.motdepasse, hache);
}

TEST_F(Coquille, ThumbnailsOfTheSystemBarAndOfTheTools)
{
    programmeetentree("log2", "jeu");
    charger();
    const std::string capture = dossiertemporaire + "\\capture.bmp";
    auto capturer = [&] {
        QImage image(400, 100, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(chemins::versLocal(capture), "BMP");
    };
    // Without the flag nothing happens.
    capturer();
    Vexo::faireminiature = 0;
    f->creervignette(7);
    EXPECT_TRUE(fichiers::existe(capture));
    EXPECT_FALSE(fichiers::existe(icones("log2", "7.bmp")));
    // A tool's and a slot's thumbnail, fitted into 180 x 180.
    Vexo::faireminiature = 1;
    f->creervignette(7);
    EXPECT_EQ(QImage(chemins::versLocal(icones("log2", "7.bmp"))).size(), QSize(180, 45));
    EXPECT_FALSE(fichiers::existe(capture));
    EXPECT_EQ(Vexo::faireminiature, 0);
    capturer();
    Vexo::faireminiature = 1;
    f->creervignette(10);
    EXPECT_TRUE(fichiers::existe(icones("log2", "jeu.bmp")));
    // An empty slot names no thumbnail; the flag still falls.
    capturer();
    Vexo::faireminiature = 1;
    f->creervignette(11);
    EXPECT_EQ(Vexo::faireminiature, 0);
    EXPECT_EQ(fichiers::lister(icones("log2", ""), "*.bmp").size(), 2u);

    // The web editor and the MP3 player never overwrite slot 10's or 21's thumbnail.
    std::string avant, apres;
    fichiers::lire(icones("log2", "jeu.bmp"), avant);
    for (auto fermer : {&FrmVexo::fermdhtml, &FrmVexo::fermAudio}) {
        capturer();
        Vexo::faireminiature = 1;
        ((*f).*fermer)();
        EXPECT_EQ(Vexo::faireminiature, 0);
        EXPECT_FALSE(fichiers::existe(capture));
    }
    fichiers::lire(icones("log2", "jeu.bmp"), apres);
    EXPECT_EQ(avant, apres);
}

namespace
{
// Answers the prompt with a text once it shows.
void repondre(const std::string& texte)
{
    // Owned by the application, and gone once the prompt is answered.
    auto* minuterie = new QTimer(QCoreApplication::instance());
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, texte] {
        Frmrequete& r = forms::instance<Frmrequete>();
        if (!r.isLoaded() || !r.fenetreQt() || !r.fenetreQt()->isVisible())
            return;
        minuterie->stop();
        minuterie->deleteLater();
        r.Text1.setText(texte);
        r.valider();
    });
    minuterie->start(10);
}
} // namespace

TEST_F(Coquille, ThePasswordOfTheLockAndAnOldPasswordKeptInClear)
{
    const std::string general = dossierdonnees + "\\conf\\tarvo.dat";
    fichiers::ecrireLignes(general, {"1", "1", "1", "0", "0", "0", "0", "0", "0", "1", "sesame"});
    charger();
    f->lireoptionsbureau();
    // Unlocked, nothing is asked.
    EXPECT_TRUE(f->motdepasseclient());
    modeclient() = -1;
    repondre("Sesame");
    EXPECT_FALSE(f->motdepasseclient());
    EXPECT_EQ(modeclient(), -1);
    repondre("");
    EXPECT_FALSE(f->motdepasseclient());
    std::vector<std::string> lignes;
    fichiers::lireLignes(general, lignes);
    EXPECT_EQ(lignes[10], "sesame");
    // The right answer opens the lock, and the clear form gives way to its hash.
    repondre("sesame");
    EXPECT_TRUE(f->motdepasseclient());
    EXPECT_EQ(modeclient(), 0);
    fichiers::lireLignes(general, lignes);
    ASSERT_EQ(lignes.size(), 11u);
    EXPECT_TRUE(formehachee(lignes[10]));
    EXPECT_TRUE(motdepassecorrect(lignes[10], "sesame"));
    EXPECT_EQ(optionsdemarrage.motdepasse, lignes[10]);
    EXPECT_EQ(lignes[1], "1");
    // From then on the hash answers.
    modeclient() = -1;
    repondre("sesame");
    EXPECT_TRUE(f->motdepasseclient());
    // "?" in the file: no password, nothing asked.
    fichiers::ecrireLignes(general, {"1", "1", "1", "0", "0", "0", "0", "0", "0", "1", "?"});
    f->lireoptionsbureau();
    modeclient() = -1;
    EXPECT_TRUE(f->motdepasseclient());
}
