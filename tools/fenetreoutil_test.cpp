#include "tools/fenetreoutil.h"

#include "desk/frmvexo.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "script/runwindow/etatfenetre.h"
#include "start/globales.h"
#include "tests/support/testenv.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

// Where a tool window goes for its opener, on a screen of 1920 x 1080 pixels
// (15 twips to the pixel) with a task bar of 600 twips where one counts.
TEST(PlaceOutil, ByOpenerAndDisplayMode)
{
    const int32_t L = 28800, H = 16200, T = 600;
    const struct {
        int ouverture, mode;
        PlaceOutil attendu;
    } cas[] = {
        {1, 0, {0, 480, L, H - 960}},
        {1, 1, {0, 480, L, H - 480}},
        {1, 2, {0, 480, L, H - 480 - T}},
        {1, 7, {0, 480, L, H - 480 - T}},
        {0, 0, {820, 1110, L - 840, H - 1600}},
        {0, 1, {820, 1590, L - 840, H - 1620}},
        {0, 2, {820, 1590, L - 840, H - 1620 - T}},
        {0, 5, {820, 1590, L - 840, H - 1620 - T}},
    };
    for (const auto& c : cas) {
        PlaceOutil p;
        ASSERT_TRUE(placeouverture(c.ouverture, c.mode, L, H, T, p)) << c.ouverture << " " << c.mode;
        EXPECT_EQ(p, c.attendu) << c.ouverture << " " << c.mode;
    }
    for (int mode : {0, 1, 2}) {
        PlaceOutil p{1, 2, 3, 4};
        EXPECT_FALSE(placeouverture(2, mode, L, H, T, p));
        EXPECT_EQ(p, (PlaceOutil{1, 2, 3, 4}));
    }
}

class Outil : public FenetreOutil
{
public:
    Outil() : FenetreOutil("Outil", 18)
    {
        onUnload = [this](int&) { capturerminiature(); };
    }
    void decharger(bool rapport) { finirdechargement(rapport); }
};

class BaseOutil : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fixerdossiers(testenv::freshDir());
        fichiers::creerChemin(dossiertemporaire);
        forms::instance<FrmVexo>().tictac = 18;
    }
    void TearDown() override
    {
        forms::instance<FrmVexo>().tictac = 0;
        Vexo::faireminiature = 0;
    }
    Outil f;
};

// The end of `decharger`: the window unloads, open or already closed, and
// reports to the main window unless it stands outside the protocol.
TEST_F(BaseOutil, UnloadReportsUnlessOutsideTheProtocol)
{
    f.show();
    f.decharger(false);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(forms::instance<FrmVexo>().tictac, 18);
    f.show();
    f.decharger(true);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(forms::instance<FrmVexo>().tictac, 255);
    forms::instance<FrmVexo>().tictac = 18;
    f.decharger(true);
    EXPECT_EQ(forms::instance<FrmVexo>().tictac, 255);
}

// At unload the window is captured into the desk's capture file only while
// the main window asks for a thumbnail.
TEST_F(BaseOutil, ThumbnailCaptureOnlyWhenAskedFor)
{
    const QString capture = chemins::versLocal(fichiercapture());
    f.move(0, 0, 3000, 1500);
    f.show();
    f.unload();
    EXPECT_FALSE(fichiers::estFichier(fichiercapture()));
    Vexo::faireminiature = 1;
    f.show();
    f.unload();
    EXPECT_FALSE(QImage(capture).isNull());
}

} // namespace

namespace
{

// A tool with work of its own: its answer and how often it was asked.
class OutilAvecTravail : public FenetreOutil
{
public:
    explicit OutilAvecTravail(bool garde) : FenetreOutil("OutilAvecTravail", 0), garde_(garde) {}
    bool garderavantdequitter() override
    {
        ++questions;
        return garde_;
    }
    int questions = 0;

private:
    bool garde_;
};

} // namespace

// Before the program ends every loaded tool window is asked once, in the
// order the windows were made; the first that keeps the program open stops
// the asking; a window not loaded and one gone are not asked.
TEST(QuitterOutils, EachLoadedToolIsAskedOnceUntilOneKeepsTheProgram)
{
    OutilAvecTravail premier(true), second(false), troisieme(true), ferme(true);
    {
        OutilAvecTravail parti(false);
        parti.show();
    }
    for (OutilAvecTravail* o : {&premier, &second, &troisieme})
        o->show();
    const auto questions = [&] {
        return std::vector<int>{premier.questions, second.questions, troisieme.questions, ferme.questions};
    };
    EXPECT_FALSE(outilsgardenttravail());
    EXPECT_EQ(questions(), (std::vector<int>{1, 1, 0, 0}));
    second.unload();
    EXPECT_TRUE(outilsgardenttravail());
    EXPECT_EQ(questions(), (std::vector<int>{2, 1, 1, 0}));
    premier.unload();
    troisieme.unload();
}
