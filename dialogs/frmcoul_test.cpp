// The colour chooser driven as a caller and a user would: starting colour,
// bars, entries, the order toggle, the steps, named colours, the gradient,
// memorising and adopting swatches across showings, export and close.
#include "dialogs/frmcoul.h"
#include "dialogs/frmopt1.h"
#include "platform/fs/chemins.h"
#include "start/globales.h"
#include "start/memoirecouleurs.h"
#include "start/tables.h"
#include "start/textes.h"
#include "tests/support/echap.h"
#include "tests/support/testenv.h"

#include "tests/support/quand_visible.h"
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace Module1;

namespace
{

// A press and release of the left button at a pixel of a control's window.
void clic(QWidget* w, QPoint p)
{
    // An event sent directly skips Qt's own search for the widget under the pointer, so the child
    // at p is looked up here and the point converted to its coordinates.
    QWidget* cible = w->childAt(p) ? w->childAt(p) : w;
    const QPoint q = cible->mapFrom(w, p);
    // The press reports the left button as held and the release reports none, since Qt gives the
    // state of the buttons after the event.
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, QPointF(q), QPointF(cible->mapToGlobal(q)), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cible, &e);
    }
}

// Red goes in the low byte, as in Colr: rvb(10, 200, 30) is 10 + 51200 + 1966080 = 2017290, or
// 1EC80A in hexadecimal.
int32_t rvb(int r, int g, int b)
{
    return r + 256 * g + 65536 * b;
}

// Every test gets its own dialog and a fresh data folder. The text table, the named colours and
// the data folder's path are globals, so SetUp fills them again before any load reads them.
class Chooser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tabtextes = textesfrancais();
        remplircouleurs();
        donnees = testenv::freshDir();
        // The folder has to exist beforehand, because the dialog saves nothing into a folder that
        // is absent.
        QDir(donnees).mkpath("conf");
        dossierdonnees = chemins::versWindows(donnees);
        fichier = donnees + "/conf/color.dat";
    }
    void TearDown() override
    {
        // Some tests end with the dialog open and others have already closed it by export, close
        // or Escape.
        if (f.isLoaded())
            f.unload();
    }

    // Loads the dialog as a caller sets it up, without showing it.
    void ouvrir(int32_t couleur)
    {
        f.aflour.clear();
        f.colr1 = 1;
        f.Colr = couleur;
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(f.load());
    }

    // Clicks swatch k and answers the choice box with `bouton`.
    void nuancier(int k, controls::FlatBtn Frmopt1::*bouton)
    {
        // The answer is arranged before the click, because clicnuancier shows the choice box
        // modally and comes back only once the box has closed.
        Frmopt1& choix = forms::instance<Frmopt1>();
        testenv::quandVisible(choix, [&choix, bouton] { (choix.*bouton).onClick.raise(); });
        f.Label8[k].onClick.raise();
    }

    std::array<int, 3> barres() { return {f.VScroll[0].value(), f.VScroll[1].value(), f.VScroll[2].value()}; }
    std::array<std::string, 3> saisies() { return {f.Exlbl[0].text(), f.Exlbl[1].text(), f.Exlbl[2].text()}; }
    std::array<std::string, 3> hexas()
    {
        return {f.Label4[0].caption(), f.Label4[1].caption(), f.Label4[2].caption()};
    }
    gdi::Couleur apercu() { return f.Picture1.backColor(); }
    gdi::Couleur pixelbande(int x) { return gdi::Couleur(f.p1.point(float(x), 10)) & 0xFFFFFFu; }

    QString donnees;
    QString fichier;
    Frmcoul f;
};

} // namespace

TEST_F(Chooser, StartsFromTheCallersColour)
{
    ouvrir(rvb(10, 200, 30));
    EXPECT_EQ(barres(), (std::array<int, 3>{10, 200, 30}));
    EXPECT_EQ(saisies(), (std::array<std::string, 3>{"10", "200", "30"}));
    EXPECT_EQ(f.lbl[1].caption(), "200");
    EXPECT_EQ(hexas(), (std::array<std::string, 3>{"0A", "C8", "1E"}));
    EXPECT_EQ(f.Label4[3].caption(), std::to_string(rvb(10, 200, 30)));
    EXPECT_EQ(f.Label4[4].caption(), "1EC80A");
    EXPECT_EQ(apercu(), gdi::Couleur(rvb(10, 200, 30)));
    EXPECT_EQ(f.Colr, rvb(10, 200, 30));
    EXPECT_EQ(f.flour, 0);
    EXPECT_EQ(f.FlatBtn1.Caption(), "Fermer");
    EXPECT_EQ(f.label5.Caption(), "Exporter");
    // The table holds a name and a value for each colour, so 296 strings make 148 entries.
    EXPECT_EQ(f.Combo1.listCount(), 148);
    EXPECT_EQ(f.Combo1.list(0), "AliceBlue");
    EXPECT_EQ(f.cheminmemoire(), dossierdonnees + "\\conf\\color.dat");
    // Tab stops are off on the controls, kept on the windowless ones.
    EXPECT_FALSE(f.Exlbl[0].tabStop());
    EXPECT_FALSE(f.Combo1.tabStop());
    EXPECT_FALSE(f.VScroll[2].tabStop());
    // A Label is among the types listed in sansarret, so oterarrets passes over it.
    EXPECT_TRUE(f.lbl[0].tabStop());
}

// A moved bar runs changebarre, which rewrites the entries; the entry whose text changes runs
// changesaisie, and that is what refreshes the number labels. changebarre does not call
// calculenombres itself, so these checks cover the whole chain.
TEST_F(Chooser, BarsSetTheColourAndTheToggleTheOrder)
{
    ouvrir(0);
    f.VScroll[0].setValue(255);
    EXPECT_EQ(f.Colr, 255);
    EXPECT_EQ(apercu(), 255u);
    EXPECT_EQ(f.lbl[0].caption(), "255");
    EXPECT_EQ(saisies(), (std::array<std::string, 3>{"255", "0", "0"}));
    EXPECT_EQ(hexas(), (std::array<std::string, 3>{"FF", "00", "00"}));
    EXPECT_EQ(f.FlatBtn2.Caption(), "RVB");
    EXPECT_EQ(f.Label4[3].caption(), "255");
    EXPECT_EQ(f.Label4[4].caption(), "0000FF");

    f.FlatBtn2.onClick.raise();
    EXPECT_EQ(f.FlatBtn2.Caption(), "BVR");
    // BVR gives red the weight 65536, so 255 becomes 255 * 65536 = 16711680. Only the two number
    // labels follow the toggle.
    EXPECT_EQ(f.Label4[3].caption(), "16711680");
    EXPECT_EQ(f.Label4[4].caption(), "FF0000");
    f.FlatBtn2.onClick.raise();
    EXPECT_EQ(f.FlatBtn2.Caption(), "RVB");
    EXPECT_EQ(f.Label4[3].caption(), "255");

    f.VScroll[2].setValue(128);
    EXPECT_EQ(f.Colr, rvb(255, 0, 128));
    EXPECT_EQ(f.Label4[4].caption(), "8000FF");
}

// Starting from 100 makes the bar move in each case. Its change event then rewrites the entry as a
// plain number, which is why "7x" ends as "7"; had the bar already stood at 7, the text would have
// stayed as typed.
TEST_F(Chooser, EntriesAreReadAsNumbersAndLimited)
{
    struct Cas {
        std::string tape;
        int barre;
        std::string reste; // the entry's text afterwards
    };
    // "2.5" gives 2 because halves go to the even number, "1,9" gives 1 because the comma ends the
    // number, and "&hF" is read as hexadecimal.
    const Cas cas[] = {
        {"300", 255, "255"}, {"abc", 0, "0"}, {"", 0, "0"},    {"7x", 7, "7"},
        {"-5", 0, "0"},      {"2.5", 2, "2"}, {"1,9", 1, "1"}, {"&hF", 15, "15"},
    };
    for (const Cas& c : cas) {
        ouvrir(rvb(100, 100, 100));
        f.Exlbl[0].setText(c.tape);
        EXPECT_EQ(f.VScroll[0].value(), c.barre) << c.tape;
        EXPECT_EQ(f.Exlbl[0].text(), c.reste) << c.tape;
        EXPECT_EQ(f.Colr, rvb(c.barre, 100, 100)) << c.tape;
        EXPECT_EQ(f.Label4[0].caption().size(), 2u) << c.tape;
        EXPECT_EQ(f.Label4[3].caption(), std::to_string(rvb(c.barre, 100, 100))) << c.tape;
        f.unload();
    }
}

// After "3" and "30" the bar follows at 3 and 30. "300" is limited to 255, the bar moves there and
// its handler replaces the text with "255", which already fills the three characters allowed.
TEST_F(Chooser, TypingAboveTheLimit)
{
    ouvrir(rvb(100, 0, 0));
    auto* ligne = qobject_cast<QLineEdit*>(f.Exlbl[0].widgetQt());
    ASSERT_NE(ligne, nullptr);
    ligne->selectAll();
    for (QString t : {"3", "0", "0", "0"}) { // the fourth character is refused
        QKeyEvent appui(QEvent::KeyPress, Qt::Key(t[0].unicode()), Qt::NoModifier, t);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key(t[0].unicode()), Qt::NoModifier, t);
        QCoreApplication::sendEvent(ligne, &appui);
        QCoreApplication::sendEvent(ligne, &relache);
    }
    EXPECT_EQ(f.VScroll[0].value(), 255);
    EXPECT_EQ(f.Exlbl[0].text(), "255");
    EXPECT_EQ(f.Colr, 255);

    // On a bar already full the text stays, and the numbers count 255.
    f.Exlbl[0].setText("300");
    EXPECT_EQ(f.Exlbl[0].text(), "300");
    EXPECT_EQ(f.VScroll[0].value(), 255);
    EXPECT_EQ(f.Label4[3].caption(), "255");
    EXPECT_EQ(f.Label4[4].caption(), "0000FF");
    EXPECT_EQ(f.Label4[0].caption(), "FF");
}

// Each component stops at its own limit, so the steps are not always reversible: 0 stays 0 on the
// darker step, then rises to 2 after two lighter ones, while 255 drops to 254 and comes back to
// 255 only once.
TEST_F(Chooser, DarkerAndLighterStepEachComponent)
{
    ouvrir(rvb(10, 0, 255));
    f.Command1.onClick.raise();
    EXPECT_EQ(barres(), (std::array<int, 3>{9, 0, 254}));
    f.Command2.onClick.raise();
    f.Command2.onClick.raise();
    EXPECT_EQ(barres(), (std::array<int, 3>{11, 2, 255}));
    EXPECT_EQ(f.Colr, rvb(11, 2, 255));
    EXPECT_EQ(hexas(), (std::array<std::string, 3>{"0B", "02", "FF"}));
    f.unload();

    // Black cannot get darker nor white lighter.
    ouvrir(0);
    f.Command1.onClick.raise();
    EXPECT_EQ(f.Colr, 0);
    EXPECT_EQ(saisies(), (std::array<std::string, 3>{"0", "0", "0"}));
    f.unload();
    ouvrir(0xFFFFFF);
    f.Command2.onClick.raise();
    EXPECT_EQ(f.Colr, 0xFFFFFF);
    EXPECT_EQ(barres(), (std::array<int, 3>{255, 255, 255}));
}

TEST_F(Chooser, NamedColoursSetTheComponents)
{
    ouvrir(rvb(1, 2, 3));
    // Selecting a list entry from code raises the combo's click, which leads to choixnomme. A name
    // that is not in the list selects nothing, and the checks after it then see the previous
    // colour.
    auto choisir = [&](const std::string& nom) {
        for (int i = 0; i < f.Combo1.listCount(); ++i)
            if (f.Combo1.list(i) == nom)
                f.Combo1.setListIndex(i);
    };
    choisir("Cyan");
    EXPECT_EQ(barres(), (std::array<int, 3>{0, 255, 255}));
    EXPECT_EQ(saisies(), (std::array<std::string, 3>{"0", "255", "255"}));
    EXPECT_EQ(f.Colr, rvb(0, 255, 255));
    EXPECT_EQ(apercu(), gdi::Couleur(rvb(0, 255, 255)));
    // The named value has red in its high byte, the reverse of Colr, so choixnomme has to split it
    // rather than assign it.
    choisir("AliceBlue"); // &hF0F8FF
    EXPECT_EQ(barres(), (std::array<int, 3>{0xF0, 0xF8, 0xFF}));
    EXPECT_EQ(hexas(), (std::array<std::string, 3>{"F0", "F8", "FF"}));
    choisir("Black");
    EXPECT_EQ(f.Colr, 0);
    EXPECT_EQ(f.lbl[2].caption(), "0");
}

TEST_F(Chooser, MemorisedSwatchComesBackAfterReloading)
{
    ouvrir(rvb(12, 34, 56));
    nuancier(5, &Frmopt1::Bouton2); // memorise
    EXPECT_EQ(f.Label8[5].backColor(), gdi::Couleur(rvb(12, 34, 56)));
    ASSERT_TRUE(QFileInfo::exists(fichier));
    const QList<QByteArray> lignes = testenv::readFile(fichier).split('\n');
    // The file ends with a line break, so the split yields one empty piece after the last line.
    ASSERT_EQ(lignes.size(), nblignesmemoire + 1);
    // Each component has 112 slots of three lines that begin with the bar. Index 354 therefore
    // skips 112 red slots and six green ones, 3 * 118 lines, and lands on slot 7, which is swatch
    // 5.
    EXPECT_EQ(lignes[354], "34\r"); // green bar of swatch 5: line 1 + 3 (112 + 6)
    // The colours follow the 3 * 3 * 112 = 1008 component lines, one line per slot, so slot 7 is
    // at 1008 + 6.
    EXPECT_EQ(lignes[1014], QByteArray::number(rvb(12, 34, 56)) + "\r"); // slot 7's colour
    f.unload();

    // Cancel changes nothing; closing the box without a button neither.
    ouvrir(0);
    EXPECT_EQ(f.Label8[5].backColor(), gdi::Couleur(rvb(12, 34, 56)));
    nuancier(5, &Frmopt1::bouton3);
    EXPECT_EQ(f.Colr, 0);
    // Closing the box without choosing has to count as a refusal: clicnuancier returns without
    // touching anything on the answers 0 and 8.
    testenv::quandVisible(forms::instance<Frmopt1>(), [] { forms::instance<Frmopt1>().unload(); });
    f.Label8[5].onClick.raise();
    EXPECT_EQ(f.Colr, 0);

    nuancier(5, &Frmopt1::bouton5); // adopt
    EXPECT_EQ(barres(), (std::array<int, 3>{12, 34, 56}));
    EXPECT_EQ(saisies(), (std::array<std::string, 3>{"12", "34", "56"}));
    EXPECT_EQ(f.lbl[2].caption(), "56");
    EXPECT_EQ(f.Colr, rvb(12, 34, 56));
    EXPECT_EQ(apercu(), gdi::Couleur(rvb(12, 34, 56)));
}

// A slot keeps its colour apart from its bars, values and entries. With no file, the colour
// defaults to white while the component tables do not, so adopting such a slot sets the preview
// and Colr to white but leaves the bars showing something else.
TEST_F(Chooser, AdoptingAnEmptySwatchGivesWhiteOnlyToThePreview)
{
    ouvrir(rvb(10, 20, 30));
    nuancier(40, &Frmopt1::bouton5);
    EXPECT_EQ(f.Colr, 0xFFFFFF);
    EXPECT_EQ(apercu(), 0xFFFFFFu);
    EXPECT_NE(barres(), (std::array<int, 3>{255, 255, 255}));
    EXPECT_NE(saisies(), (std::array<std::string, 3>{"255", "255", "255"}));
}

TEST_F(Chooser, EntryTextsThatWouldSplitTheFileAreStoredAsNumbers)
{
    ouvrir(rvb(1, 9, 7));
    f.Exlbl[2].setText(" 7 ");
    // changesaisie reads 9 from this text and sets the bar to the 9 it already shows, so no change
    // event comes back to rewrite the entry. The comma and the quote thus reach memoriser, where
    // saisiestockable turns them into "9".
    f.Exlbl[1].setText("9,\""); // the bars stand at these values already: the texts stay
    ASSERT_EQ(f.Exlbl[1].text(), "9,\"");
    nuancier(0, &Frmopt1::Bouton2);
    // Swatch 0 is slot 2, and component 2 is green. The blue text holds neither a comma nor a
    // quote, so it is merely trimmed.
    EXPECT_EQ(memoirecouleurs().saisies[2][2], "9");
    EXPECT_EQ(memoirecouleurs().saisies[2][3], "7");
    f.unload();

    // Reading into a separate structure tests the file itself and not the shared tables still in
    // memory. The last slot, 112, would no longer be white if a stray separator had moved the
    // lines after it.
    MemoireCouleurs lue;
    ASSERT_TRUE(lirememoirecouleurs(lue, chemins::versWindows(fichier), 0));
    EXPECT_EQ(lue.saisies[2][2], "9");
    EXPECT_EQ(lue.couleurs[2], rvb(1, 9, 7));
    EXPECT_EQ(lue.couleurs[112], 0xFFFFFF); // nothing after shifted
}

TEST_F(Chooser, GradientRunsBetweenItsTwoSwatches)
{
    ouvrir(rvb(0, 0, 0));
    nuancier(109, &Frmopt1::Bouton2); // start: black
    f.VScroll[0].setValue(255);
    f.VScroll[2].setValue(200);
    nuancier(110, &Frmopt1::Bouton2); // end: 255, 0, 200
    EXPECT_EQ(pixelbande(0), 0u);
    // Red grows by 255 / 256 a column and reaches 127.5 at column 128, which rounds to the even
    // 128; blue grows by 200 / 256 and reaches exactly 100.
    EXPECT_EQ(pixelbande(128), gdi::Couleur(rvb(128, 0, 100)));
    // The last drawn column is one step short of the end: red 254.004 and blue 199.219 round to
    // 254 and 199. The exact end colour appears only beyond it, as the strip's background.
    EXPECT_EQ(pixelbande(255), gdi::Couleur(rvb(254, 0, 199)));
    EXPECT_EQ(pixelbande(int(f.p1.scaleWidth()) - 1), gdi::Couleur(rvb(255, 0, 200)));

    // Another swatch leaves the strip as it is.
    f.VScroll[1].setValue(90);
    // clicnuancier redraws the strip only for swatches 109 and 110.
    nuancier(3, &Frmopt1::Bouton2);
    EXPECT_EQ(pixelbande(255), gdi::Couleur(rvb(254, 0, 199)));

    // Picking on the strip, then right of its last step.
    f.p1.onMouseDown.raise(1, 0, 128.0f, 5.0f);
    EXPECT_EQ(f.Colr, rvb(128, 0, 100));
    EXPECT_EQ(barres(), (std::array<int, 3>{128, 0, 100}));
    f.p1.onMouseDown.raise(1, 0, f.p1.scaleWidth() - 1, 5.0f);
    EXPECT_EQ(f.Colr, rvb(255, 0, 200));
    EXPECT_EQ(apercu(), gdi::Couleur(rvb(255, 0, 200)));
}

TEST_F(Chooser, ExportAnswersTheColourAndCloseAnswersNothing)
{
    f.aflour.clear();
    f.colr1 = 1;
    f.Colr = rvb(1, 2, 3);
    // Scheduled before the modal show, which returns only when the dialog has closed.
    testenv::quandVisible(f, [this] {
        f.VScroll[1].setValue(77);
        f.label5.onClick.raise();
    });
    f.show(forms::Modal);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.flour, 1);
    EXPECT_EQ(f.Colr, rvb(1, 77, 3));
    const QByteArray apresExport = testenv::readFile(fichier);
    const QList<QByteArray> lignes = apresExport.split('\n');
    ASSERT_EQ(lignes.size(), nblignesmemoire + 1);
    // Slot 1's colour is the first line after the 1008 component lines, and its green bar at index
    // 336 comes right after the 112 red slots.
    EXPECT_EQ(lignes[1008], QByteArray::number(rvb(1, 77, 3)) + "\r");
    EXPECT_EQ(lignes[336], "77\r"); // green bar of slot 1

    // The next showing starts at 0 and closing keeps it, saving nothing.
    f.colr1 = 1;
    f.Colr = rvb(5, 5, 5);
    int16_t pendant = -1;
    testenv::quandVisible(f, [&] {
        // Read while the dialog is open, to show that loading has cleared the 1 left by the
        // export.
        pendant = f.flour;
        f.VScroll[0].setValue(200);
        nuancier(7, &Frmopt1::bouton3);
        f.FlatBtn1.onClick.raise();
    });
    f.show(forms::Modal);
    EXPECT_EQ(pendant, 0);
    EXPECT_EQ(f.flour, 0);
    EXPECT_EQ(f.Colr, rvb(200, 5, 5)); // the dialog's last colour all the same
    // Neither moving a bar, nor cancelling the choice box, nor closing writes the file; memorising
    // and exporting do.
    EXPECT_EQ(testenv::readFile(fichier), apresExport);

    // colr1 0 starts from the last exported colour.
    f.colr1 = 0;
    f.Colr = 0;
    // The load reads slot 1 back from the file, so it finds the exported 1, 77, 3 and not the 200,
    // 5, 5 of the showing that was closed.
    ASSERT_TRUE(f.load());
    EXPECT_EQ(barres(), (std::array<int, 3>{1, 77, 3}));
    EXPECT_EQ(saisies(), (std::array<std::string, 3>{"1", "77", "3"}));
    EXPECT_EQ(apercu(), gdi::Couleur(rvb(1, 77, 3)));
}

TEST_F(Chooser, ACallersFolderKeepsItsOwnMemory)
{
    const QString site = testenv::freshDir();
    // The spaces around the folder must not end up in the path. A caller's folder holds color.dat
    // directly, without the conf folder of the shared memory.
    f.aflour = " " + chemins::versWindows(site) + " ";
    f.colr1 = 1;
    f.Colr = rvb(9, 9, 9);
    ASSERT_TRUE(f.load());
    EXPECT_EQ(f.cheminmemoire(), chemins::versWindows(site) + "\\color.dat");
    nuancier(0, &Frmopt1::Bouton2);
    f.unload();
    EXPECT_TRUE(QFileInfo::exists(site + "/color.dat"));
    EXPECT_FALSE(QFileInfo::exists(fichier));

    // The shared memory knows nothing of it.
    ouvrir(0);
    // Loading reads the tables again from the shared path, where no file exists, so the colour
    // memorised in the other folder does not carry over.
    EXPECT_EQ(f.Label8[0].backColor(), 0xFFFFFFu);
    f.unload();

    // A folder that does not exist: nothing saved, nothing broken.
    f.aflour = chemins::versWindows(site) + "\\absent";
    f.Colr = rvb(9, 9, 9);
    ASSERT_TRUE(f.load());
    // The swatch takes its colour from the tables in memory, so it changes even though the write
    // fails, and the export still answers 1.
    nuancier(0, &Frmopt1::Bouton2);
    EXPECT_EQ(f.Label8[0].backColor(), gdi::Couleur(rvb(9, 9, 9)));
    f.label5.onClick.raise();
    EXPECT_EQ(f.flour, 1);
    EXPECT_FALSE(QFileInfo::exists(site + "/absent"));
}

TEST_F(Chooser, MouseClicksReachTheStripAndTheSwatches)
{
    ouvrir(rvb(0, 0, 0));
    nuancier(109, &Frmopt1::Bouton2);
    // Typing in the entry moves the blue bar, which updates the preview that memoriser stores as
    // the swatch's colour.
    f.Exlbl[2].setText("255");
    nuancier(110, &Frmopt1::Bouton2); // black to blue
    ASSERT_NE(f.p1.widgetQt(), nullptr);
    // The border takes one pixel, so widget x 129 is column 128, where blue is 128 * 255 / 256 =
    // 127.5, rounded to 128.
    clic(f.p1.widgetQt(), QPoint(1 + 128, 40)); // inside the one-pixel border
    EXPECT_EQ(f.Colr, rvb(0, 0, 128));

    Frmopt1& choix = forms::instance<Frmopt1>();
    int16_t disposition = -1;
    std::array<std::string, 3> legendes;
    testenv::quandVisible(choix, [&] {
        disposition = choix.typ;
        legendes = {choix.Bouton2.Caption(), choix.bouton5.Caption(), choix.bouton3.Caption()};
        choix.Bouton2.onClick.raise();
    });
    clic(f.Label8[20].widgetQt(), QPoint(5, 5));
    EXPECT_EQ(disposition, 2);
    // The expected text is one byte per character, with E9 for the accented e. The hexadecimal
    // escape ends there because the m after it is not a hexadecimal digit.
    EXPECT_EQ(legendes,
              (std::array<std::string, 3>{"M\xE9moriser une couleur", "Adopter cette couleur", "Annuler"}));
    EXPECT_EQ(f.Label8[20].backColor(), gdi::Couleur(rvb(0, 0, 128)));
    // Swatch 20 is slot 22, and component 3 is blue.
    EXPECT_EQ(memoirecouleurs().barres[22][3], 128);
}

// The colour memory shipped for a first start gives the swatches a palette:
// every cell its own colour, not the white of an empty memory.
TEST_F(Chooser, TheShippedMemoryGivesEverySwatchItsOwnColour)
{
    // QFile::copy refuses to overwrite, which works here because SetUp has just made an empty
    // folder. The copy must come before the load that reads it.
    ASSERT_TRUE(QFile::copy(TARVO_SOURCE_DIR "/assets/user/default/memoirecouleurs.dat", fichier));
    ouvrir(rvb(1, 2, 3));
    std::set<gdi::Couleur> couleurs;
    for (int k = 0; k <= 110; ++k)
        couleurs.insert(f.Label8[k].backColor());
    // A set drops duplicates, so 111 elements means no two swatches share a colour.
    EXPECT_EQ(couleurs.size(), 111u);
    // Adopting a swatch gives back its components in the bars.
    nuancier(20, &Frmopt1::bouton5);
    const gdi::Couleur c = f.Label8[20].backColor();
    EXPECT_EQ(apercu(), c);
    const std::array<int, 3> b = barres();
    // The bars and the colour are stored separately, so this checks that the two agree in the
    // supplied file for this swatch.
    EXPECT_EQ(rvb(b[0], b[1], b[2]), int32_t(c));
}

// Escape does what "Fermer" does: nothing exported, the memory untouched.
TEST_F(Chooser, EscapeClosesAsFermerDoes)
{
    ouvrir(rvb(10, 20, 30));
    // Shown modeless so that the call returns and the test can send the key itself.
    f.show(forms::Modeless);
    testenv::echap(f.fenetreQt());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.flour, 0);
    // The file was absent at the start, and loading does not create it.
    EXPECT_FALSE(QFileInfo::exists(fichier));
}
