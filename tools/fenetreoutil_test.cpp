#include "tools/fenetreoutil.h"

#include "desk/frmvexo.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "script/runwindow/etatfenetre.h"
#include "start/globales.h"
#include "tests/support/echap.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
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
    void echap(std::function<void()> fermer) { echapferme(std::move(fermer)); }
    void stockerouvrir(std::function<void()> enregistrer, std::function<void()> ouvrir)
    {
        enregistrerouvrir(std::move(enregistrer), std::move(ouvrir));
    }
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

// Escape does the tool's close, but while a drop-down list is open, or a
// combo box has the focus, the list takes it for itself and the window
// stays.
TEST_F(BaseOutil, EscapeClosesUnlessADropDownListIsOpen)
{
    f.show();
    int fermetures = 0;
    f.echap([&] { ++fermetures; });
    testenv::echap(f.fenetreQt());
    EXPECT_EQ(fermetures, 1);
    QMenu liste(f.fenetreQt());
    liste.addAction("Bureau 2");
    liste.popup(f.fenetreQt()->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QApplication::activePopupWidget());
    testenv::echap(f.fenetreQt());
    EXPECT_EQ(fermetures, 1);
    liste.close();
    QComboBox boite(f.fenetreQt());
    boite.show();
    f.fenetreQt()->activateWindow();
    boite.setFocus();
    QElapsedTimer attente;
    attente.start();
    while (QApplication::focusWidget() != &boite && attente.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(QApplication::focusWidget(), &boite);
    testenv::echap(f.fenetreQt());
    EXPECT_EQ(fermetures, 1);
    f.unload();
}

// Ctrl+S and Ctrl+O run the store and open the tool registered and take
// the key; one the tool has not (here open) is left to the control that
// has the focus, as is the letter without Ctrl and any key while a
// drop-down list is open.
TEST_F(BaseOutil, CtrlSAndCtrlORunWhatTheToolHasAndLeaveTheOtherKeyAlone)
{
    f.show();
    std::string fait;
    f.stockerouvrir([&] { fait += "S"; }, {});
    const struct {
        int touche, maj;
        std::string fait;
        int reste;
    } cas[] = {
        {'S', forms::vbCtrlMask, "S", 0},
        {'O', forms::vbCtrlMask, "", 'O'},
        {'S', 0, "", 'S'},
        {'S', forms::vbCtrlMask | forms::vbShiftMask, "S", 0},
    };
    for (const auto& c : cas) {
        fait.clear();
        int touche = c.touche;
        f.onKeyDown.raise(touche, c.maj);
        EXPECT_EQ(fait, c.fait) << char(c.touche) << " " << c.maj;
        EXPECT_EQ(touche, c.reste) << char(c.touche) << " " << c.maj;
    }
    fait.clear();
    testenv::controle(f.fenetreQt(), Qt::Key_S);
    EXPECT_EQ(fait, "S");
    QMenu liste(f.fenetreQt());
    liste.addAction("Bureau 2");
    liste.popup(f.fenetreQt()->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QApplication::activePopupWidget());
    int touche = 'S';
    f.onKeyDown.raise(touche, forms::vbCtrlMask);
    EXPECT_EQ(touche, 'S');
    EXPECT_EQ(fait, "S");
    liste.close();
    f.unload();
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
