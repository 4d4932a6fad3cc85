/*
 * Loads the main window over a fresh data tree and checks what it shows, what it writes to disk
 * and what it leaves in the program's globals. The fixture sets folders, texts and theme first and
 * builds the window after; a test that needs files in place before the load does these two steps
 * itself. One group of tests covers start state, captions, colours, fonts and the tool-window
 * protocol. Another covers the JSON state file: TARVO_ETAT names it before the load, ecrireetat
 * writes it, and the test parses it back and then removes the variable.
 */
#include "desk/frmvexo.h"

#include "desk/etatoutils.h"
#include "desk/fichiers/polices.h"
#include "dialogs/frmdemarre.h"
#include "dialogs/frmrequete.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/forms/filelistbox.h"
#include "platform/forms/label.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/stockscripts.h"
#include "script/compiler/syntaxe.h"
#include "script/gadgets/gadgets.h"
#include "script/installation/installation.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"

#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Module1;

namespace
{

// A fresh data tree with the French texts; the theme file as given (none:
// no file).
class Fenetre : public ::testing::Test
{
protected:
    // Sets the globals and folders that the window reads while loading, so it has to run before
    // one is built. A null theme writes no file, while an empty string writes an empty file; the
    // window treats the two differently.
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
        // The new window is built before the assignment destroys the former one, so on a second
        // call both exist for a moment.
        f = std::make_unique<FrmVexo>();
        ASSERT_TRUE(f->load());
    }
    // Loaded with its state file (TARVO_ETAT) at `chemin`.
    void chargeravecetat(QString& chemin)
    {
        // The variable belongs to the process and stays set after this helper, so the calling test
        // must unset it. A failed assertion here only leaves the helper, which is why callers
        // check HasFatalFailure before they go on.
        preparer("0");
        chemin = testenv::freshDir() + "/etat.json";
        qputenv("TARVO_ETAT", chemin.toUtf8());
        f = std::make_unique<FrmVexo>();
        ASSERT_TRUE(f->load());
    }
    void TearDown() override
    {
        // A test may have unloaded the window itself, or never have built one.
        if (f && f->isLoaded())
            f->hide();
    }
    std::unique_ptr<FrmVexo> f;
};

} // namespace

TEST_F(Fenetre, LoadGivesTheStartStateInEachMode)
{
    // No theme file gives mode 2, an empty one mode 0, and "1" mode 1. Each pass loads a new
    // window over a new tree, so the start values are checked from scratch.
    for (auto [theme, mode] : {std::pair<const char*, int>{nullptr, 2}, {"", 0}, {"1", 1}}) {
        charger(theme);
        EXPECT_EQ(modeaffichage, mode);
        EXPECT_EQ(f->bpgbur, 1);
        EXPECT_EQ(f->tictac, 0);
        EXPECT_EQ(f->ggl, 0);
        EXPECT_EQ(bureauvisible, 1);
        for (const auto& type : indexcourant)
            EXPECT_EQ(type, (std::array<int16_t, 2>{0, 0}));
        // In mode 0 both pictures stand 36 further right than in the other modes: 84 against 48,
        // and 654 against 618.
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
        // In mode 0 the 480 is taken off and added back, so the expected height is the scale
        // height less 1650 in every mode.
        EXPECT_EQ(f->zonehauteur,
                  long(f->scaleHeight()) - (mode == 0 ? 480 : 0) - 1650 + (mode == 0 ? 480 : 0));
        EXPECT_EQ(f->Label7(0).caption(), "Bureau 1");
        EXPECT_FALSE(forms::instance<Frmdemarre>().isLoaded());
        EXPECT_EQ(Vexo::reinitencours, 0);
    }
}

TEST_F(Fenetre, SplashClosesAndFixedListsAndStartingValues)
{
    preparer("1");
    // Only folders 16 and 32 are created. The list must hold the three fixed N entries followed by
    // the folders really found, so no plain "24" appears.
    fichiers::creerChemin(dossierprogramme + "\\data\\icon\\16");
    fichiers::creerChemin(dossierprogramme + "\\data\\icon\\32");
    // The splash is opened before the load, so that the test can see the load close it.
    forms::instance<Frmdemarre>().show();
    f = std::make_unique<FrmVexo>();
    ASSERT_TRUE(f->load());
    EXPECT_FALSE(forms::instance<Frmdemarre>().isLoaded());
    std::vector<std::string> jeux;
    for (int i = 0; i < f->Combo1(7).listCount(); ++i)
        jeux.push_back(f->Combo1(7).list(i));
    EXPECT_EQ(jeux, (std::vector<std::string>{"N16", "N24", "N32", "16", "32"}));
    EXPECT_EQ(f->combo("Combo26").listIndex(), 3);
    EXPECT_EQ(f->Text4(0).text(), "500");
    EXPECT_EQ(f->Text4(1).text(), "500");
    // Captions count from 1 and controls from 0, hence "Variable 9" on index 8.
    EXPECT_EQ(f->controle<forms::CheckBox>("Check6", 8).caption(), "Variable 9");
    EXPECT_EQ(f->Combo35(0).list(3), "Oui Non");
    EXPECT_EQ(f->Combo1(9).text(), "Annuler");
    EXPECT_EQ(f->controle<forms::Label>("Label2", 8).caption(), texte(529));
    EXPECT_FALSE(f->Picture3(20).visible());
    EXPECT_EQ(f->xcomm2(5).Caption(), "+");
}

TEST_F(Fenetre, CaptionsComeFromTheTextTable)
{
    charger("1");
    EXPECT_EQ(f->Label2(42).caption(), texte(545));
    // The line above compares with the table and this one with the French words, so a wrong row
    // number is caught even when label and table agree.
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
    // The last of 45 entries is number 44. Count and last entry together show that the list was
    // filled to its end.
    EXPECT_EQ(f->combo("Combo21").list(44), "LINE");
    EXPECT_EQ(f->combo("Combo19").listCount(), 45);
    EXPECT_EQ(f->combo("Combo19").list(44), "IMAGECOMBO");
    EXPECT_EQ(f->combo("Combo34").list(25), "Z");
    EXPECT_EQ(f->Combo3(7).text(), "Bureau 1");
    EXPECT_EQ(f->Label2(26).caption(), "Bureau 12");
    EXPECT_EQ(f->Combo3(3).text(), "Arial");
    EXPECT_EQ(f->Combo3(10).text(), "10");
    EXPECT_EQ(f->Text15(12).font().size(), 10);
    EXPECT_EQ(f->Bvueicone().count(), 150);
    // The icons count from 1, in their position as in their key.
    EXPECT_EQ(f->Bvueicone().item(1)->Key, "ico1");
    EXPECT_FALSE(f->Text1().tabStop());
    EXPECT_EQ(f->ImageList1.nombre(), 377);
    EXPECT_EQ(f->ImageList8.nombre(), 225);
    EXPECT_EQ(f->ImageList3.nombre(), 150);
}

TEST_F(Fenetre, DeskColourSetFromTheDeskFile)
{
    // Without a color.dat for the current desk the load must fall back on fixed colours, sampled
    // here on panels, shapes, lists and buttons.
    charger("1");
    // No colour file: the built-in set.
    EXPECT_EQ(f->Picture3(42).backColor(), 0xECA900u);
    EXPECT_EQ(f->Picture3(63).foreColor(), 0xFFD0D0u);
    EXPECT_EQ(f->Shape1(3).backColor(), 0xDC9900u);
    EXPECT_EQ(f->Shape1(11).borderColor(), 0xFFD0D0u);
    EXPECT_EQ(f->List1(4).foreColor(), 0xFFFFFFu);
    EXPECT_EQ(f->Bbureau(1).FontNormal(), 0xFFFFFFu);
    EXPECT_EQ(f->btoolbar7(14).MouseOnColor(), 0xDC9900u);

    // Two lines: the back colours from the file, black for the rest.
    fichiers::creerChemin(dossierdonnees + "\\tarvo\\12");
    // The spaces around the numbers check that they are trimmed. The file sits in folder 12
    // because colours are looked up by desk number, which is why bpgbur is set before they are
    // applied again.
    fichiers::ecrire(dossierdonnees + "\\tarvo\\12\\color.dat", " 255 \r\n 65280 \r\n");
    f->bpgbur = 12;
    f->appliquercouleurs();
    EXPECT_EQ(f->Picture3(46).backColor(), 255u);
    EXPECT_EQ(f->Shape1(8).backColor(), 65280u);
    // The file has two lines, so the text and border colours it lacks are read as 0, which is
    // black.
    EXPECT_EQ(f->Picture3(46).foreColor(), 0u);
    EXPECT_EQ(f->Line3(66).borderColor(), 0u);
    EXPECT_EQ(f->controle<forms::Label>("Label4", 32).foreColor(), 0u);
}

TEST_F(Fenetre, OneOutlinePerPanelEvenAfterTwoCalls)
{
    charger("1");
    fichiers::creerChemin(dossierdonnees + "\\tarvo\\1");
    // The numbers hold red in the lowest byte: 255 is red and 16711680 is blue. The first line is
    // the panel's back colour and the third its outline, which are the two colours looked for in
    // the pixels below.
    fichiers::ecrire(dossierdonnees + "\\tarvo\\1\\color.dat", "255\r\n65280\r\n16711680\r\n0\r\n");
    f->appliquercouleurs();
    // The picture is kept after one call and compared after a second; an outline added again would
    // show as a difference.
    const QImage une = f->Picture3(45).image();
    f->appliquercouleurs();
    EXPECT_EQ(f->Picture3(45).image(), une);
    // The outline in the border colour along the right edge; none along the
    // desk-list panel's left edge.
    const QColor bordure(0, 0, 255), fond(255, 0, 0);
    EXPECT_EQ(une.pixelColor(une.width() - 1, une.height() / 2), bordure);
    EXPECT_EQ(une.pixelColor(0, une.height() / 2), bordure);
    // Here the left edge must show the back colour, unlike the panel before, while the right and
    // top edges carry the outline.
    const QImage liste = f->Picture3(42).image();
    EXPECT_EQ(liste.pixelColor(0, liste.height() / 2), fond);
    EXPECT_EQ(liste.pixelColor(liste.width() - 1, liste.height() / 2), bordure);
    EXPECT_EQ(liste.pixelColor(liste.width() / 2, 0), bordure);
}

TEST_F(Fenetre, FontCacheWrittenOnceThenRead)
{
    charger("1");
    const std::string cache = dossierdonnees + "\\conf\\font.dat";
    std::string ecrit;
    ASSERT_TRUE(fichiers::lire(cache, ecrit));
    // The cache and the font box come from the same list, so their sizes must agree.
    EXPECT_EQ(lirepolices(cache)->size(), std::size_t(f->Combo3(3).listCount()));
    EXPECT_NE(ecrit.find("\r\n"), std::string::npos);
    // Neighbours are compared in lower case, because the box is sorted without regard to case.
    for (int i = 1; i < f->Combo3(3).listCount(); ++i)
        EXPECT_LE(cp1252::lower(f->Combo3(3).list(i - 1)), cp1252::lower(f->Combo3(3).list(i)));

    // The comma splits one line into "A" and "B", the spaces go and the blank line counts for
    // nothing: three fonts in all. Combo3(3) sorts them as A, B, Zeta; Combo1(5) and Combo20 keep
    // Zeta, A, B, which puts "B" at position 2 there.
    fichiers::ecrire(cache, "Zeta\r\n  A,B \r\n\r\n");
    f = std::make_unique<FrmVexo>();
    ASSERT_TRUE(f->load());
    ASSERT_EQ(f->Combo3(3).listCount(), 3);
    EXPECT_EQ(f->Combo3(3).list(0), "A");
    EXPECT_EQ(f->Combo3(3).list(2), "Zeta");
    EXPECT_EQ(f->Combo1(5).list(0), "Zeta"); // the others keep the file's order
    EXPECT_EQ(f->combo("Combo20").list(2), "B");
    // The size lists do not depend on the cache: they have 16 entries, ending with 72, even with
    // three fonts.
    EXPECT_EQ(f->Combo1(6).listCount(), 16);
    EXPECT_EQ(f->Combo3(5).list(15), "72");

    // An empty cache is still a cache. The window must take it as no fonts and leave the file
    // empty instead of searching for fonts and writing it again.
    fichiers::ecrire(cache, "");
    f = std::make_unique<FrmVexo>();
    ASSERT_TRUE(f->load());
    EXPECT_EQ(f->Combo3(6).listCount(), 0);
    ASSERT_TRUE(fichiers::lire(cache, ecrit));
    EXPECT_TRUE(ecrit.empty());
}

TEST_F(Fenetre, TextsAgainAfterTheTableWasReloadedKeepTheCurrentTabs)
{
    charger("1");
    controls::KLBTab& onglet = f->onglets("Onglet");
    // Moved off the first tab, so that a refresh which went back to it would be noticed.
    onglet.setCurrentTab(2);
    // The leading spaces and the small letter check that the caption is tidied: it must show as
    // "Nouvel editeur" on tab 0.
    tabtextes[14] = "  nouvel editeur";
    tabtextes[10] = "Aide en ligne";
    f->appliquertextes();
    EXPECT_EQ(onglet.CurrentTab(), 2);
    EXPECT_EQ(onglet.onglet(0)->legende, "Nouvel editeur");
    // One table entry feeds both a label and a tooltip, and the refresh has to reach the two of
    // them.
    EXPECT_EQ(f->Label2(14).caption(), "Aide en ligne");
    EXPECT_EQ(f->Image2(19).toolTipText(), "Aide en ligne");
    EXPECT_EQ(f->TabStrip2().legende(4), texte(181));      // the refresh's own text for tab 4
    EXPECT_EQ(f->Label2(42).caption(), "Concepteur VEXO"); // translated at the load, kept
}

TEST_F(Fenetre, MainTabBarNarrowOrAcross)
{
    charger("1");
    f->montrer();
    controls::KLBTab& onglet = f->onglets("Onglet");
    // Both values stretch the bar across the window and hide the line, yet modeonglet must keep
    // the value given, not a common one.
    for (int mode : {2, -1}) {
        f->ajusteronglet(mode);
        EXPECT_NEAR(onglet.left() + onglet.width(), f->scaleWidth() + 20, 15);
        EXPECT_FALSE(f->Line3(41).visible());
        EXPECT_EQ(f->modeonglet, mode);
    }
    // In mode 0 the bar ends at the left edge of Onglet1 instead, and the line comes back.
    f->ajusteronglet(0);
    EXPECT_NEAR(onglet.left() + onglet.width(), f->onglets("Onglet1").left() + 20, 15);
    EXPECT_TRUE(f->Line3(41).visible());
}

TEST_F(Fenetre, ProtocolClosesTheToolAndRunsItsCallback)
{
    charger("1");
    // Nothing to close, or a value the protocol does not know.
    for (int16_t valeur : {int16_t(0), int16_t(255), int16_t(22)}) {
        // Form_Click must leave these values as they are rather than reset them to 0.
        f->tictac = valeur;
        f->Form_Click();
        EXPECT_EQ(f->tictac, valeur);
    }
    // A tool still loading stays open.
    f->tictac = 13;
    // The lock alone decides here: the same tictac of 13 is closed by the click further down, once
    // the lock is off.
    verrououtil = 1;
    f->Form_Click();
    EXPECT_EQ(f->tictac, 13);
    verrououtil = 0;
    // A stub tool (the documentation backup page) and a click on the window:
    // its callback refreshes the documents.
    f->controle<ocx::RichTextBox>("Doc3").setText("page");
    // A wrong folder and a filled page are planted, so that the callback's refresh can be told
    // from a mere reset of tictac.
    f->dossierdoc = "ailleurs";
    // Raised as an event instead of calling Form_Click, which also checks that the window's click
    // is connected to it.
    f->onClick.raise();
    EXPECT_EQ(f->tictac, 0);
    EXPECT_EQ(f->controle<ocx::RichTextBox>("Doc3").text(), "");
    EXPECT_EQ(f->dossierdoc, dossierdonnees + "\\documentation\\Tarvo\\");
}

TEST_F(Fenetre, ProtocolFreesTheWindowFromAToolThatNeverReports)
{
    charger("1");
    EXPECT_EQ(f->delaioutil, 5000);
    forms::Form outil("Outil");
    outil.show();
    int appels = 0;
    // The callback counts its calls and does nothing else, so this tool never reports that it has
    // closed. The protocol has to give up after delaioutil and clear tictac by itself.
    f->installeroutil(2, {[&] { ++appels; }, &outil});
    // Shortened from 5000 to keep the wait brief; it must be set before the click that starts it.
    f->delaioutil = 200;
    f->tictac = 2;
    f->Form_Click();
    // The tool is asked once, not repeatedly during the wait, and its window is unloaded although
    // the callback did not do it.
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(f->tictac, 0);
    EXPECT_FALSE(outil.isLoaded());
}

// Quitting ends the program: it runs in a process of its own.
TEST_F(Fenetre, QuittingEndsTheProgramOnceAndLeavesNoWorkFile)
{
    // In this style the child process runs the test again from its start, so everything above the
    // exit check happens there too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const testenv::TemporairesIci temporaires;
    charger("1");
    fichiers::creerChemin(dossiertemporaire);
    // The work file and the icon entry below are there for quitting to remove; the child checks
    // that both are gone.
    fichiers::ecrire(dossiertemporaire + "\\fichier.tmp", "programme");
    f->vue("Vueicone").ajouter({"a", "a", 1});
    f->fermetureencours = 1;
    f->occupe = 1;
    f->byeprg(); // quitting already under way: only the busy flag falls
    EXPECT_EQ(f->occupe, 0);
    EXPECT_TRUE(f->isLoaded());
    // Lowered again, or the call in the child would also return early and the program would not
    // end.
    f->fermetureencours = 0;
    // byeprg is posted so that it runs inside the loop, as a quit asked for before the loop starts
    // would have no effect. The child exits with 0 only if the loop ended normally, the window is
    // unloaded, and both the icon list and the work file are gone.
    EXPECT_EXIT(
        {
            QEventLoop boucle;
            QTimer::singleShot(0, [&] { f->byeprg(); });
            const bool fini = boucle.exec() == 0 && !f->isLoaded() && f->vue("Vueicone").articles().empty() &&
                              !fichiers::existe(dossiertemporaire + "\\fichier.tmp");
            _exit(fini ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Fenetre, StateFileForTests)
{
    preparer("0");
    const QString chemin = testenv::freshDir() + "/etat.json";
    qputenv("TARVO_ETAT", chemin.toUtf8());
    f = std::make_unique<FrmVexo>();
    ASSERT_TRUE(f->load());
    f->montrer();
    f->Text1().setText("ABC");
    // Selects "BC", so start and length differ from each other and from zero in the file.
    f->Text1().setSelStart(1);
    f->Text1().setSelLength(2);
    f->ecrireetat();
    qunsetenv("TARVO_ETAT");
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QJsonObject etat = QJsonDocument::fromJson(fichier.readAll()).object();
    EXPECT_EQ(etat["mode"].toInt(), 0);
    EXPECT_EQ(etat["bureau"].toInt(), 1);
    EXPECT_EQ(etat["tictac"].toInt(), 0);
    EXPECT_EQ(etat["banque"].toString(), "vexo3\\projet1");
    EXPECT_EQ(etat["dossier"].toString(), "Root");
    // Indexed by name, because the tests look controls up one at a time and do not depend on their
    // order.
    std::map<QString, QJsonObject> controles;
    for (const QJsonValue v : etat["controles"].toArray())
        controles[v.toObject()["nom"].toString()] = v.toObject();
    // Reading a missing name through the brackets would add an empty object, so its presence is
    // asserted first.
    ASSERT_TRUE(controles.count("Text1"));
    EXPECT_EQ(controles["Text1"]["selstart"].toInt(), 1);
    EXPECT_EQ(controles["Text1"]["sellength"].toInt(), 2);
    // The mode is 0, so the system bar touches the bottom of the screen, which is 1080 high here.
    EXPECT_EQ(controles["Barsys1"]["y"].toInt() + controles["Barsys1"]["h"].toInt(), 1080);
    const QJsonArray onglets = controles["Onglet"]["onglets"].toArray();
    ASSERT_EQ(onglets.size(), 8);
    EXPECT_EQ(onglets[1].toObject()["text"].toString(), "Code sources");
    EXPECT_EQ(controles["TabStrip2"]["onglets"].toArray()[0].toObject()["text"].toString(), "Script");
    EXPECT_EQ(controles["Bbureau(0)"]["lignes"].toArray().size(), 0); // its panel is hidden
    EXPECT_FALSE(controles.count("Picture3(10)"));                    // hidden panels are left out
    EXPECT_EQ(controles["Label7(0)"]["text"].toString(), "Bureau 1");
}

// A block's writer may let events through (the web editor reads its page
// from the engine), during which dialogs open and close: the state is still
// written whole, each block under its own form.
TEST_F(Fenetre, StateFileKeepsEachBlockWhenDialogsComeAndGoWhileOneIsWritten)
{
    QString chemin;
    chargeravecetat(chemin);
    ASSERT_FALSE(HasFatalFailure());
    forms::Form outil("Essai");
    outil.show();
    std::vector<std::unique_ptr<forms::Form>> dialogues;
    // Forty forms, so that the set of registered blocks grows and shrinks well beyond its size
    // while it is being gone through.
    for (int i = 0; i < 40; ++i)
        dialogues.push_back(std::make_unique<forms::Form>("Dialogue" + std::to_string(i)));
    // This writer changes the registrations in the middle of the write and only then fills its own
    // object, which must still be the one stored under "Essai".
    inscrireblocoutil(outil, [&](QJsonObject& o) {
        for (auto& d : dialogues)
            inscrireblocoutil(*d, {});
        for (auto& d : dialogues)
            retirerblocoutil(*d);
        o["vu"] = true;
    });
    f->ecrireetat();
    // The writer holds references to this test's variables, so it is removed before they go.
    retirerblocoutil(outil);
    qunsetenv("TARVO_ETAT");
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QJsonObject etat = QJsonDocument::fromJson(fichier.readAll()).object();
    EXPECT_TRUE(etat["Essai"].toObject()["vu"].toBool());
}

// Input handled while a block is written, with a write of its own meanwhile,
// comes after parts of that state were taken: the state is written again,
// with no more input.
TEST_F(Fenetre, StateFileFollowsInputHandledWhileItWasWritten)
{
    QString chemin;
    chargeravecetat(chemin);
    ASSERT_FALSE(HasFatalFailure());
    forms::Form outil("Essai");
    outil.show();
    int appels = 0, valeur = 1;
    bool fini = false;
    // The first call writes 1, then changes the value to 2 and lets a key press and 400 ms of
    // events through. The file is out of date from then on, and only a second write can bring it
    // to 2. Later calls return at once, so they cause no further input.
    inscrireblocoutil(outil, [&](QJsonObject& o) {
        o["valeur"] = valeur;
        if (++appels != 1)
            return;
        valeur = 2;
        // Shift counts as input but types nothing.
        QKeyEvent touche(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
        QCoreApplication::sendEvent(outil.fenetreQt(), &touche);
        QEventLoop boucle;
        QTimer::singleShot(400, &boucle, &QEventLoop::quit);
        boucle.exec();
        fini = true;
    });
    // Gives 0 when the file cannot be opened, which matches neither value written.
    const auto lu = [&] {
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::ReadOnly))
            return 0;
        return QJsonDocument::fromJson(fichier.readAll()).object()["Essai"].toObject()["valeur"].toInt();
    };
    // The loop rests between events, as the program's own does.
    QEventLoop attente;
    QTimer sonde;
    // Looks every 20 ms and stops as soon as the first write is over and the file holds the new
    // value.
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        if (fini && lu() == 2)
            attente.quit();
    });
    sonde.start(20);
    // Upper limit of 20 seconds: if the second write never comes, the test fails instead of
    // hanging.
    QTimer::singleShot(20000, &attente, &QEventLoop::quit);
    attente.exec();
    retirerblocoutil(outil);
    qunsetenv("TARVO_ETAT");
    EXPECT_TRUE(fini);
    EXPECT_EQ(lu(), 2);
}

// A password box (the prompt asking for a password) gives the state file
// its mask, never its text.
TEST_F(Fenetre, StateFileMasksPasswordBoxes)
{
    preparer("0");
    const QString chemin = testenv::freshDir() + "/etat.json";
    qputenv("TARVO_ETAT", chemin.toUtf8());
    f = std::make_unique<FrmVexo>();
    ASSERT_TRUE(f->load());
    f->montrer();
    Frmrequete& demande = forms::instance<Frmrequete>();
    demande.Legende1 = "Mot de passe";
    demande.pas = "*";
    // Six characters, so the mask expected below is six asterisks.
    demande.leno = "s3cr\xE8t";
    // Shown without blocking, since the state has to be written while the prompt is open.
    demande.show(forms::Modeless);
    f->ecrireetat();
    demande.unload();
    qunsetenv("TARVO_ETAT");
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    // The raw bytes are searched, so the text is found under whatever key it might stand. The
    // search stops before the accented letter, whose bytes differ between the program's text and
    // the JSON.
    EXPECT_FALSE(octets.contains("s3cr"));
    QString texte;
    const QJsonObject bloc = QJsonDocument::fromJson(octets).object()["Frmrequete"].toObject();
    for (const QJsonValue v : bloc["controles"].toArray()) {
        if (v.toObject()["nom"].toString() == "Text1")
            texte = v.toObject()["text"].toString();
    }
    EXPECT_EQ(texte, "******");
}

TEST_F(Fenetre, DeskListsAndDefaultDeskPicture)
{
    preparer("1");
    // The folder and the file whose names end in "-ddn" must appear in neither list, whereas
    // "Bank-A" is left out of the desk list and kept in Combo4. "calcul.bin" is shown as "Calcul".
    fichiers::creerChemin(dossierdonnees + "\\vexo\\vexo3\\projet1\\Bank-A");
    fichiers::creerChemin(dossierdonnees + "\\vexo\\vexo3\\projet1\\essai-ddn");
    fichiers::ecrire(dossierdonnees + "\\vexo\\vexo3\\projet1\\calcul.bin", "x");
    fichiers::ecrire(dossierdonnees + "\\vexo\\vexo3\\projet1\\calcul-ddn.bin", "x");
    QImage fond(64, 36, QImage::Format_RGB32);
    fond.fill(Qt::darkGreen);
    // PNG data under a .jpg name: the picture has to be recognised by its contents.
    fond.save(chemins::versLocal(dossierdonnees + "\\tarvo\\img\\1.jpg"), "PNG");
    fichiers::creerChemin(dossierprogramme + "\\data");
    f = std::make_unique<FrmVexo>();
    ASSERT_TRUE(f->load());
    std::string texte0, texte1;
    f->Bbureau(0).ItemText(0, texte0);
    f->Bbureau(0).ItemText(1, texte1);
    EXPECT_EQ(f->Bbureau(0).ListCount(), 2);
    EXPECT_EQ(texte0, "Root");
    EXPECT_EQ(texte1, "Jeux");
    EXPECT_EQ(f->controle<forms::ListBox>("Combo4").listCount(), 3); // Root, Bank-A, Jeux
    EXPECT_EQ(f->controle<forms::ListBox>("Combo2").listCount(), 1);
    EXPECT_EQ(f->controle<forms::ListBox>("Combo2").list(0), "Calcul");
    const std::string image = dossierprogramme + "\\data\\VexoDesk.bmp";
    ASSERT_TRUE(fichiers::estFichier(image));
    // The size shows that the new bitmap was made from the desk picture and not from something
    // else.
    EXPECT_EQ(QImage(chemins::versLocal(image)).size(), QSize(64, 36));
    // An existing picture is left alone.
    fichiers::ecrire(image, "garde");
    // The file now holds text and is no picture at all. A second load must still keep it, since
    // its presence alone decides.
    f = std::make_unique<FrmVexo>();
    ASSERT_TRUE(f->load());
    std::string octets;
    fichiers::lire(image, octets);
    EXPECT_EQ(octets, "garde");
}

TEST_F(Fenetre, StateFileListsTheElementsOfARunningProgram)
{
    preparer("1");
    const QString chemin = testenv::freshDir() + "/etat.json";
    qputenv("TARVO_ETAT", chemin.toUtf8());
    f = std::make_unique<FrmVexo>();
    ASSERT_TRUE(f->load());
    // The engine is installed and reset, and its store emptied, before the source is set; the
    // source is then coded and compiled, and must end with state 0 before it can run.
    Vexo::installertout();
    Vexo::initsyntaxe();
    Vexo::razinterpreteur(1);
    Vexo::initmoteur();
    Vexo::viderstock();
    // Both labels have index 1 and differ in the second argument, 1 for the window and 0 for the
    // sheet, which is how the loop below tells them apart.
    Vexo::textesource = "WINDOW(A, 300, 200)\r\n"
                        "LABEL(A, 1, 1, 10, 10, 80, 20, Arial, 9,Bonjour, 0, 0, 0, 16777215, 0, 0, 0)\r\n"
                        "LABEL(A, 0, 1, 10, 40, 80, 20, Arial, 9,Salut, 0, 0, 0, 16777215, 0, 0, 0)\r\n";
    Vexo::codermotscles(1);
    Vexo::compiler(0, 0);
    ASSERT_EQ(Vexo::etatexec, 0);
    Vexo::FrmVexo1& programme = Vexo::frmvexo1();
    // The state has to be written while the program is on screen, so it is done from this hook.
    // The stop is posted rather than called, letting the hook return before the program ends.
    programme.onAffichee = [&] {
        f->ecrireetat();
        QTimer::singleShot(0, [&] { programme.term_Click(); });
    };
    Vexo::executerprogramme(f.get(), 1);
    // The hook refers to this test's variables and must not stay on the shared run window.
    programme.onAffichee = nullptr;
    qunsetenv("TARVO_ETAT");
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    // Two labels give four entries because of the templates; the index of 1 in the loop leaves
    // those out.
    const QJsonArray elements = QJsonDocument::fromJson(fichier.readAll()).object()["elements"].toArray();
    // Member 0 of each kind is its hidden template, listed too.
    ASSERT_EQ(elements.size(), 4);
    QJsonObject fenetre, feuille;
    for (const QJsonValue v : elements) {
        const QJsonObject e = v.toObject();
        if (e["index"].toInt() == 1 && e["surface"].toInt() == 1)
            fenetre = e;
        if (e["index"].toInt() == 1 && e["surface"].toInt() == 0)
            feuille = e;
    }
    EXPECT_EQ(fenetre["kind"].toString(), "LABEL");
    EXPECT_EQ(fenetre["text"].toString(), "Bonjour");
    EXPECT_EQ(fenetre["w"].toInt(), 80);
    // `visible` is what a person sees, as the script harness reports it: the
    // window's label lies under the visible area that holds the sheet; the
    // sheet's label shows.
    EXPECT_FALSE(fenetre["visible"].toBool());
    EXPECT_EQ(feuille["text"].toString(), "Salut");
    EXPECT_TRUE(feuille["visible"].toBool());
}

namespace
{

// A window the state knows nothing of by name: a notice with one label.
class Avis : public forms::Form
{
public:
    // The form name is the key under which the window's block is expected in the file.
    Avis() : Form("FrmAvisEssai") {}
    forms::Label Label1{*this, "Label1"};

protected:
    void concevoir() override
    {
        move(0, 0, 4500, 1500);
        setCaption("Avis");
        Label1.move(150, 150, 3000, 300);
        Label1.setCaption("Extinction dans 30 s");
    }
};

// Gives an empty object when the file cannot be opened, so the checks then fail on a missing key.
QJsonObject lireetat(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(fichier.readAll()).object();
}

} // namespace

// Whatever a person can open reports itself: any other window that shows
// gets a block under its form name with its controls, and an open
// drop-down menu its entries.
TEST_F(Fenetre, StateFileListsEveryWindowThatShowsAndTheOpenMenu)
{
    preparer("1");
    const QString chemin = testenv::freshDir() + "/etat.json";
    qputenv("TARVO_ETAT", chemin.toUtf8());
    f = std::make_unique<FrmVexo>();
    ASSERT_TRUE(f->load());
    Avis avis;
    avis.show(forms::Modeless, f.get());
    f->ecrireetat();
    QJsonObject etat = lireetat(chemin);
    ASSERT_TRUE(etat.contains("FrmAvisEssai"));
    const QJsonObject bloc = etat["FrmAvisEssai"].toObject();
    EXPECT_EQ(bloc["titre"].toString(), "Avis");
    bool label = false;
    for (const QJsonValue v : bloc["controles"].toArray())
        label |= v.toObject()["nom"].toString() == "Label1" &&
                 v.toObject()["text"].toString() == "Extinction dans 30 s";
    EXPECT_TRUE(label);
    // The key is absent, not an empty list, while no menu is open.
    EXPECT_FALSE(etat.contains("menu"));

    // A drop-down open: its entries, the separator left out.
    QMenu menu;
    // The ampersand marks the shortcut letter and must not reach the file.
    menu.addAction("&Ouvrir");
    menu.addSeparator();
    menu.addAction("Fermer");
    // exec does not return while the menu is open, so the write is posted beforehand and runs
    // inside the menu's own loop. Closing the menu then lets the test go on.
    QTimer::singleShot(0, [&] {
        f->ecrireetat();
        etat = lireetat(chemin);
        menu.close();
    });
    menu.exec(QPoint(100, 100));
    const QJsonArray entrees = etat["menu"].toArray();
    ASSERT_EQ(entrees.size(), 2);
    EXPECT_EQ(entrees[0].toObject()["text"].toString(), "Ouvrir");
    EXPECT_EQ(entrees[1].toObject()["text"].toString(), "Fermer");

    avis.unload();
    // Each write starts afresh: the block of a closed window is gone, not carried over from the
    // former file.
    f->ecrireetat();
    EXPECT_FALSE(lireetat(chemin).contains("FrmAvisEssai"));
    qunsetenv("TARVO_ETAT");
}

namespace
{

class ChoixFichier : public forms::Form
{
public:
    ChoixFichier() : Form("ChoixFichierEssai") {}
    forms::FileListBox File1{*this, "File1"};

protected:
    void concevoir() override
    {
        move(0, 0, 4500, 3000);
        File1.move(0, 0, 3000, 2000);
    }
};

} // namespace

// A file list of a window that shows gives its rows, each where it shows.
TEST_F(Fenetre, StateFileGivesTheRowsOfFileLists)
{
    preparer("1");
    const QString dossier = testenv::freshDir();
    // Created in reverse order, so that "a.txt" first in the result shows the order of the list
    // and not that of creation.
    for (const char* nom : {"b.txt", "a.txt"})
        ASSERT_TRUE(testenv::writeFile(dossier + "/" + nom, "x"));
    const QString chemin = testenv::freshDir() + "/etat.json";
    qputenv("TARVO_ETAT", chemin.toUtf8());
    f = std::make_unique<FrmVexo>();
    ASSERT_TRUE(f->load());
    ChoixFichier choix;
    choix.show(forms::Modeless, f.get());
    // The path is set after the window shows and before the write, so the rows must come from what
    // the list holds at that moment.
    choix.File1.setPath(chemins::versWindows(dossier));
    f->ecrireetat();
    qunsetenv("TARVO_ETAT");
    QJsonArray lignes;
    for (const QJsonValue v : lireetat(chemin)["ChoixFichierEssai"].toObject()["controles"].toArray())
        if (v.toObject()["nom"].toString() == "File1")
            lignes = v.toObject()["lignes"].toArray();
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_EQ(lignes[0].toObject()["text"].toString(), "a.txt");
    EXPECT_EQ(lignes[1].toObject()["text"].toString(), "b.txt");
    // The second row must lie below the first and a row must have some height, so that a reader of
    // the file can point at it.
    EXPECT_GT(lignes[1].toObject()["y"].toInt(), lignes[0].toObject()["y"].toInt());
    EXPECT_GT(lignes[0].toObject()["h"].toInt(), 0);
    choix.unload();
}
