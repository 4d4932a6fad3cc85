/*
 * Drives the web editor's window, FrmDhtml, through GoogleTest by calling its button, tree and
 * command handlers directly, then checks the files on disk, the lists shown and the questions
 * asked. EditeurWeb gives a test a fresh folder tree and replaces the dialogs with recorders, and
 * the fixtures derived from it go further: a long page, a page ready for events, insertion
 * dialogs, the script library and publication. The form, the run window and the path globals are
 * shared by the tests, so what a test changes there has to be put back. The usual order is to
 * write the files, load the window, click the site, then click the page.
 */
#include "tools/web/frmdhtml.h"

#include "archive/tarvo.h"
#include "common/nomvalide.h"
#include "desk/fichiers/programme.h"
#include "desk/frmvexo.h"
#include "dialogs/frmopt1.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "platform/text/cp1252.h"
#include "script/compiler/stockscripts.h"
#include "script/installation/installation.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/instructionssysteme.h"
#include "script/instructions/transmit.h"
#include "script/interpreter/essais.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/echap.h"
#include "tests/support/petitdisque.h"
#include "tests/support/quand_visible.h"
#include "tests/support/testenv.h"
#include "tools/web/page/fragments.h"
#include "tools/web/page/pagevierge.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

// The form comes from forms::instance, which gives the same object to one test after another.
// SetUp therefore points the globals at a new folder and replaces the dialog callbacks, whose
// predecessors hold a pointer to a fixture that is gone, and TearDown unloads the window so that
// the next test loads it afresh.
class EditeurWeb : public ::testing::Test
{
protected:
    FrmDhtml& f = forms::instance<FrmDhtml>();
    QString base;
    // What the dialogs were asked, in order. The origin shows in the prefix: "demande: " for a
    // typed answer, "texte " and a number for a numbered text, "message: " for a free message, and
    // no prefix for the two- and three-choice questions. An empty list is thus proof that no
    // dialog came up.
    std::vector<std::string> questions;
    // Typed answers, taken from the front, one for each prompt. Once the list is empty a prompt
    // gets nullopt, so a test must refill it before a command that asks for a name.
    std::vector<std::optional<std::string>> reponses;
    // The answer to the question about unsaved changes. With 8 the page stays open and unsaved;
    // with 7 it closes and the changes are dropped, as the TRANSMIT test shows.
    int16_t reponse3 = 8;

    // The same folder in two spellings: racine() with slashes, for the Qt file calls, and
    // racinew() in Windows form, for comparison with the paths the form holds.
    QString racine() const { return base + "/data/vexo/vexo3/projet1/common-ddn/wwwroot/htdocs"; }
    std::string racinew() const { return chemins::versWindows(racine()); }

    void SetUp() override
    {
        tabtextes = textesfrancais();
        base = testenv::freshDir();
        dossierdonnees = chemins::versWindows(base + "/data");
        dossiertemporaire = chemins::versWindows(base + "/Temp");
        // The folders are made down to wwwroot and no further. The editor makes htdocs itself when
        // it loads, and one test needs the name free to put a plain file there.
        fichiers::creerChemin(dossierdonnees + "\\vexo\\vexo3\\projet1\\common-ddn\\wwwroot");
        fichiers::creerChemin(dossiertemporaire);
        // Records the first text and answers 7, which goes ahead with the action. A test that
        // wants a refusal puts in a callback that returns 8.
        f.dialogues.choix = [this](const std::string& premier, const std::string&) -> int16_t {
            questions.push_back(premier);
            return 7;
        };
        f.dialogues.choix3 = [this](const std::string& q, const std::string&, const std::string&,
                                    const std::string&) -> int16_t {
            questions.push_back(q);
            return reponse3;
        };
        // The caption is recorded before the queue is looked at, so a prompt left without an
        // answer still leaves its trace in questions.
        f.dialogues.demande = [this](const std::string& legende,
                                     const std::string&) -> std::optional<std::string> {
            questions.push_back("demande: " + legende);
            if (reponses.empty())
                return std::nullopt;
            auto r = reponses.front();
            reponses.erase(reponses.begin());
            return r;
        };
        f.dialogues.texte = [this](int n) { questions.push_back("texte " + std::to_string(n)); };
        f.dialogues.message = [this](const std::string& m) { questions.push_back("message: " + m); };
    }
    // Both fields are set before show(), which loads the window, so that the load finds them.
    // Files that must be in the first listing have to be on disk before this call.
    void ouvrir(int osas1 = 0)
    {
        f.osas1 = int16_t(osas1);
        f.srf = 2;
        f.show();
    }
    void TearDown() override
    {
        // Several tests end with a changed page. The flag keeps the question about unsaved
        // changes, whose default answer here keeps the page open, from getting in the way of the
        // unload. It is lowered again because the form lives on and later tests check when that
        // question comes.
        f.sansquestion = true;
        if (f.isLoaded())
            f.decharger();
        f.sansquestion = false;
    }
    // Makes the folder and its parents under the web root: "a/x" gives the theme a and its site x.
    // A failed ASSERT here leaves this helper and not the test that called it.
    void dossier(const QString& d) { ASSERT_TRUE(QDir().mkpath(racine() + "/" + d)); }
    void page(const QString& chemin, const QByteArray& texte)
    {
        ASSERT_TRUE(testenv::writeFile(racine() + "/" + chemin, texte));
    }
    // Flattens a tool box into one list so that a whole tree can be compared at once: each bar's
    // caption in brackets, then the captions of its items. A bar A holding the item X gives "[A]",
    // "X". Bars and items count from 1.
    std::vector<std::string> legendes(controls::ToolBoxBarCtl& boite)
    {
        std::vector<std::string> l;
        auto barres = boite.Bars();
        for (int b = 1; b <= barres.Count(); ++b) {
            auto barre = barres.item(double(b)).valeur;
            l.push_back("[" + barre->Caption().valeur + "]");
            auto articles = barre->Items().valeur;
            // A bar may have no item collection, in which case its heading stands alone in the
            // list.
            for (int i = 1; articles && i <= articles->Count().valeur; ++i)
                l.push_back(articles->item(double(i)).valeur->Caption().valeur);
        }
        return l;
    }
    // The trees identify a site or page by its full Windows path in lower case. cle("\\a\\x")
    // names the site x of the theme a, and cle("") the main site, which is the web root itself.
    std::string cle(const std::string& reste) const { return cp1252::lower(racinew() + reste); }
};

using Liste = std::vector<std::string>;

// Nothing has been put under the web root, so index.html and layer.js can come only from the load.
// No page is open yet, and chemin1 ends in a backslash here, which it does not once a page of a
// site is open.
TEST_F(EditeurWeb, LoadsBesideTheSideBarWithTheBlankPage)
{
    ouvrir(0);
    EXPECT_EQ(f.vuecourante, 1);
    EXPECT_EQ(f.chemin2, racinew());
    EXPECT_EQ(f.chemin1, racinew() + "\\");
    EXPECT_TRUE(f.fichierpage.empty());
    EXPECT_EQ(f.Combo2.listCount(), 12);
    EXPECT_EQ(testenv::readFile(racine() + "/index.html"),
              QByteArray::fromStdString(pageweb::pagevierge() + "\r\n"));
    EXPECT_EQ(testenv::readFile(racine() + "/layer.js"), QByteArray::fromStdString(pageweb::textelayerjs()));
    EXPECT_NEAR(f.left(), 820, 15); // whole pixels
    // With the left edge at 820 and the width at the screen's less 840, the window stops 20 short
    // of the right edge: on a screen 1920 wide it is 1080 wide. The tolerance of 15 takes up the
    // rounding.
    EXPECT_NEAR(f.width(), forms::Screen::width() - 840, 15);
    EXPECT_EQ(outilactif, 1);
}

// The bank menu (button 5, with its separator 6) shows and lists bank L,
// unless a program runs in the run-time window when the editor opens: then
// both are hidden and no bank is listed.
TEST_F(EditeurWeb, OpenedWhileAProgramRunsItShowsNoBankMenu)
{
    const QString l = base + "/data/vexo/vexo2/Bank-L";
    ASSERT_TRUE(QDir().mkpath(l));
    ASSERT_TRUE(testenv::writeFile(l + "/outil.bin", "x"));
    struct Vu {
        bool cinq = false, six = false, outil = false;
    };
    // Loads the window, copies out what the menu shows and unloads it again, all in one call.
    // Whether the bank is listed is settled at load, so the two readings need two loads, and the
    // values must be taken before the window goes.
    const auto voir = [this] {
        ouvrir();
        Vu v;
        const ocx::Toolbar::Bouton *b5 = f.MMenub.button(5), *b6 = f.MMenub.button(6);
        v.cinq = b5 && b5->visible;
        v.six = b6 && b6->visible;
        if (b5)
            for (const auto& e : b5->menu)
                v.outil = v.outil || (e.visible && e.texte == "Outil");
        f.sansquestion = true;
        f.decharger();
        f.sansquestion = false;
        return v;
    };
    // The control reading: with no program running, the same folder does give the menu and its
    // entry, so their absence later comes from the running program.
    const Vu seul = voir();
    EXPECT_TRUE(seul.cinq);
    EXPECT_TRUE(seul.outil) << "bank L listed";

    Vexo::installertout();
    Vexo::initsyntaxe();
    ASSERT_EQ(essais::compiler({"WINDOW(A, 300, 200)\r\n"}), 0);
    Vexo::FrmVexo1& programme = Vexo::frmvexo1();
    // Stays empty if the run window never shows, which ASSERT_TRUE(pendant) then catches. Without
    // it, a run that never started would look like hidden buttons.
    std::optional<Vu> pendant;
    // Called while the program is running, which is the moment the editor has to be opened in. The
    // stop goes through a zero timer so that it happens after this callback has returned. The
    // callback refers to locals, so it is taken off the shared window after the run.
    programme.onAffichee = [&] {
        pendant = voir();
        QTimer::singleShot(0, [&] { programme.term_Click(); });
    };
    Vexo::executerprogramme(nullptr);
    programme.onAffichee = nullptr;
    ASSERT_TRUE(pendant);
    EXPECT_FALSE(pendant->cinq);
    EXPECT_FALSE(pendant->six);
    EXPECT_FALSE(pendant->outil) << "bank L not listed";
}

TEST_F(EditeurWeb, ThemesSitesAndPages)
{
    dossier("a/x");
    dossier("b/y");
    dossier("projet-ddn");
    page("ma_page.html", "<HTML><BODY>racine</BODY></HTML>");
    page("a/accueil.html", "<HTML><BODY>a</BODY></HTML>");
    page("a/x/-pg-.html", "x");
    page("a/x/x.html.html", "x");
    page("a/x/y.html", "<HTML><BODY>y</BODY></HTML>");
    ouvrir();
    // The folder projet-ddn gives no bar. "Site principal" stands under the first theme alone,
    // while each theme gets a "Site Accueil", even b, which holds no page at all.
    EXPECT_EQ(legendes(f.Bur1),
              (Liste{"[A]", "Site principal", "Site Accueil", "X", "[B]", "Site Accueil", "Y"}));

    f.Bur1_ItemClick(cle(""));
    EXPECT_EQ(f.htxbur5, cle(""));
    EXPECT_EQ(f.htxbur3, cle(""));
    // "Index" is the index.html written by the load, and ma_page.html is shown as "Ma page": the
    // extension goes, the underscore becomes a blank and the first letter a capital.
    EXPECT_EQ(legendes(f.Bur2), (Liste{"[Pages du site]", "Index", "Ma page"}));
    f.Bur1_ItemClick(cle("\\a"));
    EXPECT_EQ(f.htxbur5, cle("\\a"));
    EXPECT_EQ(f.htxbur3, racinew() + "\\a");
    EXPECT_EQ(f.htxbur4, "A");
    f.Bur1_ItemClick(cle("\\a\\x"));
    // Of the three files in the site, -pg-.html and x.html.html are kept out of the list.
    EXPECT_EQ(legendes(f.Bur2), (Liste{"[Pages du site]", "Y"}));

    f.Bur2_ItemClick(cle("\\a\\x\\y.html"));
    EXPECT_EQ(f.fichierpage, "y.html");
    EXPECT_EQ(f.chemin1, cle("\\a\\x"));
    EXPECT_FALSE(f.modifie());

    // A theme chosen: the page closes, the site chosen stays.
    f.Bur1_BarSelected("b");
    // Choosing a theme moves htxbur3 to its folder and empties the page list, while htxbur5 still
    // holds the site clicked before. The two can thus point into different themes, here b and a\x.
    EXPECT_TRUE(f.fichierpage.empty());
    EXPECT_EQ(f.htxbur3, racinew() + "\\b");
    EXPECT_EQ(f.htxbur5, cle("\\a\\x"));
    EXPECT_EQ(legendes(f.Bur2), (Liste{"[Pages du site]"}));
}

// "Dupliquer" copies the open page and "Renommer" renames it under the
// name typed; a name already taken is refused with text 183 and changes
// nothing.
TEST_F(EditeurWeb, APageCopiedOrRenamedUnderATypedName)
{
    // One row for each command and name. source says whether p.html must still exist afterwards:
    // yes for a copy, no for a rename, yes after a refusal. cible is looked at in the accepted
    // rows alone; a row with refus set checks instead that the existing file kept its text.
    const struct {
        const char* commande;
        const char* nom;
        bool source, cible;
        const char* refus;
    } cas[] = {{"dupliquer", "Copie", true, true, ""},
               {"renpage", "Nouveau", false, true, ""},
               {"dupliquer", "Prise", true, false, "texte 183"},
               {"renpage", "Prise", true, false, "texte 183"}};
    dossier("a/x");
    ouvrir();
    for (const auto& c : cas) {
        // Both files are written again in each round because a rename has taken p.html away. The
        // site is clicked after that, so that its page list is read from the files as they now
        // are.
        page("a/x/p.html", "<HTML><BODY>p</BODY></HTML>");
        page("a/x/prise.html", "<HTML><BODY>prise</BODY></HTML>");
        f.Bur1_ItemClick(cle("\\a\\x"));
        f.Bur2_ItemClick(cle("\\a\\x\\p.html"));
        ASSERT_EQ(f.fichierpage, "p.html") << c.commande;
        questions.clear();
        reponses = {std::string(c.nom)};
        f.commande(c.commande);
        const QString cible = racine() + "/a/x/" + QString(c.nom).toLower() + ".html";
        EXPECT_EQ(QFileInfo::exists(racine() + "/a/x/p.html"), c.source) << c.commande << " " << c.nom;
        if (*c.refus) {
            EXPECT_EQ(questions.back(), c.refus) << c.commande;
            EXPECT_EQ(testenv::readFile(cible), "<HTML><BODY>prise</BODY></HTML>") << c.commande;
        } else {
            EXPECT_EQ(QFileInfo::exists(cible), c.cible) << c.commande;
            EXPECT_EQ(testenv::readFile(cible), "<HTML><BODY>p</BODY></HTML>") << c.commande;
            // Removes the file this round made, so that the next one does not find a leftover.
            QFile::remove(cible);
        }
    }
}

TEST_F(EditeurWeb, CommandsRefuseExistingNamesAndFixedSites)
{
    dossier("a/x");
    page("a/x/page_deux.html", "<HTML></HTML>");
    ouvrir();
    reponses = {std::string("A")};
    f.commande("crtheme");
    // The name typed is "A" and the folder on disk is a, so theme names are compared without
    // regard to case.
    EXPECT_EQ(questions.back(), "texte 115");

    f.Bur1_ItemClick(cle("\\a\\x"));
    questions.clear();
    // "Page deux" becomes page_deux.html, which already exists. The clash is therefore found on
    // the file name and not on the words typed.
    reponses = {std::string("Page deux")};
    f.commande("crpage");
    EXPECT_EQ(questions.back(), "texte 183");

    // Parent steps, separators, a colon and a control character are turned down by the rule on
    // names, with its own message, before any file is made.
    for (const char* refuse : {"../x", "a/b", "..", "a:b", "a\tb"}) {
        questions.clear();
        reponses = {std::string(refuse)};
        f.commande("crpage");
        EXPECT_EQ(questions.back(), "message: " + std::string(messagenominvalide)) << refuse;
    }
    EXPECT_FALSE(QFileInfo::exists(racine() + "/x.html"));

    questions.clear();
    reponses = {std::string("Page trois")};
    f.commande("crpage");
    EXPECT_TRUE(QFileInfo::exists(racine() + "/a/x/page_trois.html"));
    EXPECT_EQ(testenv::readFile(racine() + "/a/x/page_trois.html"),
              QByteArray::fromStdString(pageweb::pagecreee() + "\r\n"));

    // The main site and the home sites keep their names and their folders.
    f.Bur1_ItemClick(cle(""));
    questions.clear();
    // With the main site chosen, these four commands do nothing at all: the empty list shows that
    // they do not even ask for a name or a confirmation.
    f.commande("rensite");
    f.commande("supsite");
    f.commande("renthm");
    f.commande("suptheme");
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(QFileInfo::exists(racine() + "/a/x"));
    EXPECT_TRUE(QFileInfo::exists(racine()));

    reponses = {std::string("Mon theme")};
    f.commande("crtheme");
    EXPECT_TRUE(QFileInfo::exists(racine() + "/mon_theme/index.html"));
    EXPECT_EQ(testenv::readFile(racine() + "/mon_theme/layer.js"),
              QByteArray::fromStdString(pageweb::textelayerjs()));
    // The list now runs "[A]", "Site principal", "Site Accueil", "X", "[Mon theme]", so the new
    // bar is at index 4 when counted from 0. Its folder is mon_theme.
    EXPECT_EQ(legendes(f.Bur1).at(4), "[Mon theme]");
}

// The image editor, the book editor, the web roots' backup page and the
// documentation open over the editor whether or not a page is open; a
// tool that is not there says so; after the backup page, which may have
// installed a site, the tree is read again and no page stays open.
TEST_F(EditeurWeb, TheNeighbouringToolsOpenOverTheEditor)
{
    dossier("a/x");
    page("a/x/p.html", "<HTML><BODY>p</BODY></HTML>");
    ouvrir();
    std::vector<std::string> ouverts;
    // Makes a stand-alone opener that notes its name, with " ?" added if the owner it receives is
    // not the editor. The name is captured by value, since the form keeps the opener after this
    // lambda has returned; the list is captured by reference.
    const auto voisin = [&](const char* nom) {
        return [&ouverts, nom](forms::Form& proprietaire) {
            ouverts.push_back(std::string(nom) + (&proprietaire == &forms::instance<FrmDhtml>() ? "" : " ?"));
        };
    };
    // No opener is set yet, so each of the four commands must give the same message. The loop
    // variable hides the fixture's cle() for the length of the loop, which is why the clicks are
    // made outside it.
    for (const char* cle : {"graphique", "texteed", "archive", "doc"}) {
        questions.clear();
        f.commande(cle);
        EXPECT_EQ(questions, Liste{"message: Cet outil n'est pas encore disponible."}) << cle;
    }
    f.voisins = {voisin("image"), voisin("livres"), voisin("sauvegardes"), voisin("documentation")};
    f.Bur1_ItemClick(cle("\\a\\x"));
    f.Bur2_ItemClick(cle("\\a\\x\\p.html"));
    ASSERT_EQ(f.fichierpage, "p.html");
    for (const char* cle : {"graphique", "texteed", "doc"})
        f.commande(cle);
    EXPECT_EQ(f.fichierpage, "p.html");
    // Makes a site folder while the tool is open. The editor can list "Installe" afterwards only
    // if it reads the tree again once the call has returned.
    f.voisins.pageweb = [&](forms::Form&) {
        ouverts.push_back("sauvegardes");
        QDir().mkpath(racine() + "/a/installe");
    };
    f.commande("archive");
    EXPECT_EQ(ouverts, Liste({"image", "livres", "documentation", "sauvegardes"}));
    EXPECT_TRUE(f.fichierpage.empty());
    const Liste themes = legendes(f.Bur1);
    EXPECT_NE(std::find(themes.begin(), themes.end(), "Installe"), themes.end());
    // The openers refer to locals of this test and the form outlives it, so they are taken off.
    f.voisins = {};
}

TEST_F(EditeurWeb, AnUnreadablePageLeavesNothingToOverwrite)
{
    dossier("a");
    page("a/p.html", "<HTML><BODY>p</BODY></HTML>");
    ouvrir();
    f.Bur1_ItemClick(cle("\\a"));
    ASSERT_TRUE(QFile::remove(racine() + "/a/p.html"));
    // A folder now bears the page's name. The site was listed before the swap, so the entry is
    // still there to click, but opening it as a file fails.
    ASSERT_TRUE(QDir().mkpath(racine() + "/a/p.html"));
    f.Bur2_ItemClick(cle("\\a\\p.html"));
    EXPECT_TRUE(f.fichierpage.empty());
    EXPECT_EQ(questions.back(), "message: La page ne peut pas \xEAtre lue.");
    // With no page open, the store button gives text 597 and writes nothing.
    f.Toolbar2_ButtonClick(5);
    EXPECT_EQ(questions.back(), "texte 597");
}

} // namespace

namespace
{

TEST_F(EditeurWeb, AWebRootThatCannotBeMadeLeavesTheEditorUsable)
{
    // A file where the project's web folders would go.
    ASSERT_TRUE(testenv::writeFile(base + "/data/vexo/vexo3/projet1/common-ddn/wwwroot/htdocs", "x"));
    ouvrir();
    EXPECT_EQ(f.vuecourante, 1);
    EXPECT_EQ(legendes(f.Bur1), Liste{});
    reponses = {std::string("Theme")};
    f.commande("crtheme");
    EXPECT_FALSE(QFileInfo::exists(racine() + "/theme"));
    // The root path is itself a file here, so it can be read as one; its single letter shows that
    // neither the load nor the theme command replaced it.
    EXPECT_EQ(testenv::readFile(racine()), QByteArray("x"));
    f.Toolbar2_ButtonClick(2);
    EXPECT_EQ(f.vuecourante, 2);
}

TEST_F(EditeurWeb, AnEngineThatNeverFinishesLosesNothing)
{
    dossier("a");
    const QByteArray texte = "<HTML><BODY>p</BODY></HTML>\r\n";
    page("a/p.html", texte);
    ouvrir();
    f.Bur1_ItemClick(cle("\\a"));
    // Set after the window has loaded, so that its blank page is drawn as usual and only the page
    // opened next meets an engine that does not answer. The short delay keeps the waits on it
    // brief.
    f.DHTMLEdit1.moteurbloque = true;
    f.DHTMLEdit1.delai = 200;
    f.Bur2_ItemClick(cle("\\a\\p.html"));
    EXPECT_EQ(f.fichierpage, "p.html");
    EXPECT_FALSE(f.modifie());
    // Nothing read back: nothing is written over the page.
    questions.clear();
    f.Toolbar2_ButtonClick(5);
    // The literal is cut after \xE9 because the letter e is a hexadecimal digit too and would be
    // read as part of the escape. The bytes are cp1252, one for each accented letter.
    EXPECT_EQ(questions.back(), "message: La page n'a pas pu \xEAtre enregistr\xE9"
                                "e.");
    EXPECT_EQ(testenv::readFile(racine() + "/a/p.html"), texte);
    // Still answering: another view, and the window closes.
    f.Toolbar2_ButtonClick(2);
    EXPECT_EQ(f.vuecourante, 2);
    f.DHTMLEdit1.moteurbloque = false;
    EXPECT_TRUE(f.decharger());
}

// A page longer than the editing view draws before its opening returns,
// its last paragraph marked, opened from its site.
class EditeurWebPageLongue : public EditeurWeb
{
protected:
    // Adds numbered paragraphs until the body reaches 400 KiB, then one last paragraph that the
    // tests look for to tell whether the whole page came through. The long delay and the block are
    // set after ouvrir(), so they bear on this page and not on the blank one. A failed ASSERT
    // leaves the helper alone, hence the ASSERT_NO_FATAL_FAILURE around its calls.
    void ouvrirlongue(bool moteurbloque = false)
    {
        QByteArray corps;
        for (int i = 0; corps.size() < 400 * 1024; ++i)
            corps += "<P><B>Titre " + QByteArray::number(i) + "</B> texte</P>\r\n";
        dossier("a");
        page("a/p.html", "<HTML><BODY>" + corps + "<P>Fin de page</P></BODY></HTML>\r\n");
        ouvrir();
        f.DHTMLEdit1.delai = 60000;
        f.DHTMLEdit1.moteurbloque = moteurbloque;
        f.Bur1_ItemClick(cle("\\a"));
        f.Bur2_ItemClick(cle("\\a\\p.html"));
        ASSERT_EQ(f.fichierpage, "p.html");
    }
    void TearDown() override
    {
        // The engine is released before the base class unloads the window, also when a test
        // stopped halfway with the block still on.
        f.DHTMLEdit1.moteurbloque = false;
        EditeurWeb::TearDown();
    }
};

TEST_F(EditeurWebPageLongue, SavedWhileItsViewDrawsItItIsSavedAsOpened)
{
    // The view never gets the page drawn: the window answers all the same.
    ASSERT_NO_FATAL_FAILURE(ouvrirlongue(true));
    EXPECT_TRUE(f.DHTMLEdit1.busy());
    EXPECT_FALSE(f.modifie());
    questions.clear();
    f.Toolbar2_ButtonClick(5);
    EXPECT_EQ(questions, std::vector<std::string>{texte(40) + " : P"});
    const QByteArray enregistre = testenv::readFile(racine() + "/a/p.html");
    // The tags are still in capitals, whereas text that has been through the view comes back in
    // small letters. The saved page was therefore made from the text read at opening, laid out
    // again with its line ends.
    EXPECT_TRUE(enregistre.startsWith("<HTML>\r\n<BODY>\r\n<P>\r\n<B>Titre 0</B> texte</P>\r\n<P>\r\n"))
        << enregistre.left(200).toStdString();
    EXPECT_TRUE(enregistre.endsWith("<P>Fin de page</P>\r\n</BODY>\r\n</HTML>\r\n"))
        << enregistre.right(200).toStdString();
    EXPECT_FALSE(f.modifie());
    // The source shows the page opened, not the blank page the view held.
    f.Toolbar2_ButtonClick(2);
    EXPECT_EQ(f.vuecourante, 2);
    EXPECT_NE(f.Text1.text().find("<P>Fin de page</P>"), std::string::npos);
    f.DHTMLEdit1.moteurbloque = false;
    f.DHTMLEdit1.delai = 200;
    EXPECT_TRUE(f.decharger());
}

TEST_F(EditeurWebPageLongue, EditedAsSoonAsItIsOpenedItKeepsTheEdit)
{
    ASSERT_NO_FATAL_FAILURE(ouvrirlongue());
    ASSERT_TRUE(forms::waitUntil([this] { return !f.DHTMLEdit1.busy(); }, 60000) ==
                forms::FinAttente::Condition);
    // Drawn and untouched: what the view gives back is the page as opened.
    EXPECT_FALSE(f.modifie());
    // Closing and reopening gives a page that is being drawn once more, which the next step needs:
    // the fragment has to arrive while the view is busy.
    f.fermerpage();
    f.Bur2_ItemClick(cle("\\a\\p.html"));
    ASSERT_TRUE(f.DHTMLEdit1.busy());
    // A fragment put in at once waits for the view, and is an edit.
    f.Toolbar2_ButtonClick(31);
    // The view is no longer busy, so the button waited for the drawing to end before it put the
    // fragment in. Had it not, the drawing still under way could have replaced the fragment.
    EXPECT_FALSE(f.DHTMLEdit1.busy());
    EXPECT_TRUE(f.modifie());
    f.Toolbar2_ButtonClick(5);
    EXPECT_FALSE(f.modifie());
    const QByteArray enregistre = testenv::readFile(racine() + "/a/p.html");
    EXPECT_TRUE(enregistre.contains("<code>CODE</code>")) << enregistre.right(200).toStdString();
    EXPECT_TRUE(enregistre.contains("Fin de page"));
}

TEST_F(EditeurWebPageLongue, ClosedWhileItsViewDrawsItTheWindowOpensAfreshAndThePageStays)
{
    ASSERT_NO_FATAL_FAILURE(ouvrirlongue());
    ASSERT_TRUE(f.DHTMLEdit1.busy());
    const QByteArray avant = testenv::readFile(racine() + "/a/p.html");
    // sansquestion is down here, and the unload still succeeds: a page that is merely being drawn
    // does not count as changed.
    EXPECT_TRUE(f.decharger());
    // Opened again: its blank page is drawn while what the engine still
    // had to say of the page before comes in, and changes nothing.
    ouvrir();
    EXPECT_EQ(f.vuecourante, 1);
    EXPECT_FALSE(f.DHTMLEdit1.busy());
    EXPECT_TRUE(f.fichierpage.empty());
    // If the engine gives no text, the empty string is searched and the check holds as well. What
    // matters is that nothing of the long page turns up in the new window.
    EXPECT_EQ(f.DHTMLEdit1.documentHtml().value_or("").find("Fin de page"), std::string::npos);
    f.Bur1_ItemClick(cle("\\a"));
    EXPECT_FALSE(f.modifie());
    EXPECT_EQ(testenv::readFile(racine() + "/a/p.html"), avant);
}

TEST_F(EditeurWebPageLongue, EditedInItsSourceWhileItsViewDrawsItTheEditIsSaved)
{
    ASSERT_NO_FATAL_FAILURE(ouvrirlongue());
    ASSERT_TRUE(f.DHTMLEdit1.busy());
    f.Toolbar2_ButtonClick(2);
    ASSERT_EQ(f.vuecourante, 2);
    std::string source = f.Text1.text();
    const auto fin = source.find("<P>Fin de page</P>");
    ASSERT_NE(fin, std::string::npos);
    // The paragraph goes in just before the marked last one, so that the saved file can be checked
    // for both its presence and its place.
    f.Text1.setText(source.insert(fin, "<P>Ajout</P>"));
    EXPECT_TRUE(f.modifie());
    // The save button in the source brings the edit into the editing view,
    // once it has drawn the page; the second one saves.
    f.Toolbar2_ButtonClick(5);
    EXPECT_EQ(f.vuecourante, 1);
    EXPECT_TRUE(f.modifie());
    f.Toolbar2_ButtonClick(5);
    const QByteArray enregistre = testenv::readFile(racine() + "/a/p.html");
    // Typed as <P>, saved as <p>: the edit went through the editing view and was saved from there,
    // not straight from the source text.
    EXPECT_TRUE(enregistre.contains("<p>Ajout</p>\r\n<p>Fin de page</p>"))
        << enregistre.right(200).toStdString();
    EXPECT_FALSE(f.modifie());
}

} // namespace

namespace
{

// A page of a site open in the edit view, the engine's first page drawn.
class EvenementsEditeur : public EditeurWeb
{
protected:
    // tete goes between <HTML> and <BODY>, for tests that need a head. The font list is written
    // before the window loads because FontCombo is filled from it, giving two entries here.
    // Callers have to look at HasFatalFailure(), since a failed ASSERT ends this helper alone.
    void ouvrirpage(const QByteArray& corps, const QByteArray& tete = {})
    {
        dossier("a");
        page("a/p.html", "<HTML>" + tete + "<BODY>" + corps + "</BODY></HTML>");
        ASSERT_TRUE(testenv::writeFile(base + "/data/conf/font.dat", "Arial\r\nCourier New\r\n"));
        afficherpage();
    }
    // The window loaded, a/p.html opened in its edit view.
    void afficherpage()
    {
        ouvrir();
        f.Bur1_ItemClick(cle("\\a"));
        f.Bur2_ItemClick(cle("\\a\\p.html"));
        ASSERT_EQ(f.fichierpage, "p.html");
        // Opening the page is not enough: until documentpret is set, the font lists leave the page
        // alone. Kept apart from ouvrirpage so that a window can be loaded again over the files
        // already there.
        ASSERT_TRUE(forms::waitUntil([this] { return f.documentpret; }, 20000) ==
                    forms::FinAttente::Condition);
    }
    // The page as the engine holds it now, saved or not; empty if the engine gives nothing.
    std::string lu() { return f.DHTMLEdit1.documentHtml().value_or(""); }
    std::vector<std::string> textes()
    {
        std::vector<std::string> t;
        for (const auto& e : f.DHTMLEdit1.contextMenu())
            t.push_back(e.texte);
        return t;
    }
    std::vector<int> etats()
    {
        std::vector<int> t;
        for (const auto& e : f.DHTMLEdit1.contextMenu())
            t.push_back(e.etat);
        return t;
    }
    static constexpr int G = ocx::DhtmlEdit::grise;
};

// Ctrl+S stores the page as the store button does, after the same
// question; the pages open from the tree, so Ctrl+O leaves the page as it is.
TEST_F(EvenementsEditeur, CtrlSStoresThePageAsTheStoreButtonDoes)
{
    ouvrirpage("<P>un mot</P>");
    ASSERT_FALSE(HasFatalFailure());
    // The file is changed under the open page, so finding "un mot" in it later proves that Ctrl+S
    // wrote it. Otherwise the text from before would pass the check.
    ASSERT_TRUE(testenv::writeFile(racine() + "/a/p.html", "<HTML><BODY>ailleurs</BODY></HTML>"));
    questions.clear();
    testenv::controle(f.fenetreQt(), Qt::Key_S);
    EXPECT_EQ(questions, std::vector<std::string>{texte(40) + " : P"});
    EXPECT_TRUE(testenv::readFile(racine() + "/a/p.html").contains("un mot"));
    questions.clear();
    testenv::controle(f.fenetreQt(), Qt::Key_O);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(f.fichierpage, "p.html");
}

TEST_F(EvenementsEditeur, TheContextMenuFollowsTheSelectionAndCarriesItsEntriesOut)
{
    ouvrirpage("<P>un mot</P>");
    ASSERT_FALSE(HasFatalFailure());
    QGuiApplication::clipboard()->clear();
    f.DHTMLEdit1_ShowContextMenu();
    EXPECT_EQ(textes(), (Liste{"Couper", "Copier", "Coller", "", "Selectionne tout"}));
    // Nothing selected, nothing to paste.
    EXPECT_EQ(etats(), (std::vector<int>{G, G, G, 0, 0}));

    // Actions are the menu's positions counted from 0, the separator included: 0 cuts, 1 copies, 2
    // pastes, 3 is the separator, 4 selects everything. The menu's states are worked out when it
    // is shown, so it is shown again after each change.
    f.DHTMLEdit1_ContextMenuAction(4);
    f.DHTMLEdit1_ShowContextMenu();
    EXPECT_EQ(etats(), (std::vector<int>{0, 0, G, 0, 0}));
    f.DHTMLEdit1_ContextMenuAction(1);
    // The copied text may reach the clipboard after the action has returned. The next menu can
    // offer "Coller" only once it is there, hence the wait.
    EXPECT_TRUE(forms::waitUntil([] { return QGuiApplication::clipboard()->text().contains("un mot"); },
                                 10000) == forms::FinAttente::Condition);
    f.DHTMLEdit1_ShowContextMenu();
    EXPECT_EQ(etats(), (std::vector<int>{0, 0, 0, 0, 0}));

    // Cut: the page before it is the undo text.
    f.DHTMLEdit1_ContextMenuAction(0);
    EXPECT_NE(f.htmlmemo.find("un mot"), std::string::npos);
    EXPECT_EQ(lu().find("un mot"), std::string::npos) << lu();
    EXPECT_TRUE(f.modifie());
    f.DHTMLEdit1_ContextMenuAction(2);
    EXPECT_NE(lu().find("un mot"), std::string::npos) << lu();
}

TEST_F(EvenementsEditeur, OnlyTheMenusEntriesRememberThePage)
{
    ouvrirpage("<P>un mot</P>");
    ASSERT_FALSE(HasFatalFailure());
    struct Cas {
        int index;
        bool retenue;
    };
    for (const Cas c : {Cas{3, true}, Cas{5, false}, Cas{-1, false}}) {
        // A marker no page could equal, so any difference means the page was remembered. Position
        // 3, the separator, lies within the five entries and counts; 5 and -1 lie outside and do
        // not. In all three cases the page keeps its text.
        f.htmlmemo = "avant";
        f.DHTMLEdit1_ContextMenuAction(c.index);
        EXPECT_EQ(f.htmlmemo != "avant", c.retenue) << c.index;
        EXPECT_NE(lu().find("un mot"), std::string::npos) << c.index;
    }
}

TEST_F(EvenementsEditeur, TheFontListsFormatTheSelectionInTheEditViewOnly)
{
    ouvrirpage("<P>un mot</P>");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(f.FontCombo.listCount(), 2);
    ASSERT_EQ(f.FontCombo.list(1), "Courier New");
    EXPECT_TRUE(f.FontCombo.enabled());
    EXPECT_TRUE(f.FontSizeCombo.enabled());
    f.DHTMLEdit1.execCommand("selectAll");

    // Before the first page is drawn, and outside the edit view: nothing.
    struct Cas {
        const char* nom;
        std::function<void()> avant, apres;
    };
    const Cas cas[] = {
        {"not ready", [this] { f.documentpret = false; }, [this] { f.documentpret = true; }},
        {"source view", [this] { f.vuecourante = 2; }, [this] { f.vuecourante = 1; }},
        {"preview", [this] { f.vuecourante = 3; }, [this] { f.vuecourante = 1; }},
    };
    for (const Cas& c : cas) {
        c.avant();
        // Each list goes to one entry and then another, so that its position really changes and it
        // raises its event, wherever it stood before. The empty result is then due to the editor's
        // state and not to a silent list.
        f.FontCombo.setListIndex(0);
        f.FontSizeCombo.setListIndex(0);
        f.FontCombo.setListIndex(1);
        f.FontSizeCombo.setListIndex(5);
        c.apres();
        EXPECT_EQ(lu().find("Courier"), std::string::npos) << c.nom << lu();
        EXPECT_EQ(lu().find("size="), std::string::npos) << c.nom << lu();
    }

    // The loop left the font list on position 1, and choosing 1 again would raise nothing. The
    // lists are moved to 0 while documentpret is down, so that this move leaves the page alone,
    // and the choice that counts follows once it is up.
    f.documentpret = false;
    f.FontCombo.setListIndex(0);
    f.FontSizeCombo.setListIndex(0);
    f.documentpret = true;
    f.FontCombo.setListIndex(1);
    EXPECT_NE(lu().find("face=\"Courier New\""), std::string::npos) << lu();
    // Position 4 is size 5.
    f.FontSizeCombo.setListIndex(4);
    EXPECT_NE(lu().find("size=\"5\""), std::string::npos) << lu();
    EXPECT_TRUE(f.modifie());

    // Shown back from the selection.
    f.FontCombo.setText("");
    f.FontSizeCombo.setText("");
    f.afficherpolice();
    EXPECT_EQ(f.FontCombo.text(), "Courier New");
    EXPECT_EQ(f.FontSizeCombo.text(), "5");
}

// The user choosing in a font list the entry it already shows: the list
// raises no Click for it, yet the font is set on the selection.
TEST_F(EvenementsEditeur, ChoosingTheFontOrSizeShownAppliesItAgain)
{
    ouvrirpage("<P>un mot</P>");
    ASSERT_FALSE(HasFatalFailure());
    const auto choisir = [](forms::ComboBox& liste, int index) {
        auto* boite = qobject_cast<QComboBox*>(liste.widgetQt());
        ASSERT_NE(boite, nullptr);
        // Acts as the user would at the Qt level. setCurrentIndex signals nothing when the
        // position is unchanged, but Qt emits activated for a user's choice in either case, so it
        // is emitted here by hand.
        boite->setCurrentIndex(index);
        emit boite->activated(index);
    };
    // The first round moves the lists to new positions. The second finds them already there, so
    // the font can come back into the page only through activated.
    for (int tour = 0; tour < 2; ++tour) {
        f.DHTMLEdit1.execCommand("selectAll");
        choisir(f.FontCombo, 1);
        ASSERT_FALSE(HasFatalFailure());
        choisir(f.FontSizeCombo, 4);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_NE(lu().find("face=\"Courier New\""), std::string::npos) << tour << lu();
        EXPECT_NE(lu().find("size=\"5\""), std::string::npos) << tour << lu();
        EXPECT_EQ(f.FontCombo.listIndex(), 1);
        // Undone: the page without the font, the lists still on it.
        f.Toolbar1_ButtonClick(8);
        ASSERT_TRUE(forms::waitUntil([this] { return lu().find("Courier") == std::string::npos; }, 20000) ==
                    forms::FinAttente::Condition)
            << lu();
    }
}

} // namespace

namespace
{

// The menu's insertions on an open page, the dialogs' answers put in.
class InsertionsEditeur : public EvenementsEditeur
{
protected:
    void SetUp() override
    {
        EvenementsEditeur::SetUp();
        ouvrirpage("<P>un mot</P>", "<HEAD><TITLE>Vexo</TITLE></HEAD>");
    }
    void TearDown() override
    {
        // The dialogs put in by the tests refer to their locals, so the form gets its insertions
        // anew before the window is unloaded and handed to the next test.
        f.installerinsertions();
        EvenementsEditeur::TearDown();
    }
    // The page as the editor reads it, in lower case.
    std::string page() { return cp1252::lower(lu()); }
    static std::size_t fois(const std::string& texte, const std::string& cherche)
    {
        std::size_t n = 0;
        for (std::size_t p = texte.find(cherche); p != std::string::npos; p = texte.find(cherche, p + 1))
            ++n;
        return n;
    }
};

TEST_F(InsertionsEditeur, CancelledDialogsLeaveThePageAsItWas)
{
    ASSERT_FALSE(HasFatalFailure());
    int montres = 0;
    f.insertions.image = [&](const std::string&) -> std::optional<pageweb::Image> {
        // The comma counts the call and then gives the value that stands for a cancelled dialog.
        // That value is nullopt for most of them, false for the table, and an empty string for the
        // video and the book.
        return ++montres, std::nullopt;
    };
    f.insertions.lien = [&](auto&, auto&) -> std::optional<pageweb::Lien> { return ++montres, std::nullopt; };
    f.insertions.rollover = [&](auto&, auto&, auto&) -> std::optional<pageweb::Rollover> {
        return ++montres, std::nullopt;
    };
    f.insertions.tableau = [&](const std::string&) { return ++montres, false; };
    f.insertions.calque = [&](const std::string&) -> std::optional<pageweb::Calque> {
        return ++montres, std::nullopt;
    };
    f.insertions.cadre = [&](auto&, auto&) -> std::optional<pageweb::Cadre> {
        return ++montres, std::nullopt;
    };
    f.insertions.proprietes = [&](auto&) -> std::optional<pageweb::Proprietes> {
        return ++montres, std::nullopt;
    };
    f.insertions.corps = [&](auto&, auto&) -> std::optional<pageweb::Corps> {
        return ++montres, std::nullopt;
    };
    f.insertions.video = [&](const std::string&) { return ++montres, std::string(); };
    f.insertions.livre = [&] { return ++montres, std::string(); };
    const std::string avant = lu();
    const char* cles[] = {"image", "liaison", "rollover", "tableau", "calque",
                          "frame", "page",    "ecran",    "video",   "importer"};
    for (const char* cle : cles)
        f.commande(cle);
    // Ten commands and ten dialogs: the count shows that each command really got as far as its
    // dialog, so the unchanged page is due to the cancelled answers.
    EXPECT_EQ(montres, 10);
    EXPECT_EQ(lu(), avant);
    EXPECT_FALSE(f.modifie());

    // No site chosen: the site's six insertions show nothing.
    montres = 0;
    // An empty htxbur6 stands for no site chosen. The image, page, screen and video commands are
    // left out of this second list, since they do not depend on a site.
    f.htxbur6.clear();
    for (const char* cle : {"liaison", "rollover", "tableau", "calque", "frame", "importer"})
        f.commande(cle);
    EXPECT_EQ(montres, 0);
}

TEST_F(InsertionsEditeur, FragmentsGoIntoThePage)
{
    ASSERT_FALSE(HasFatalFailure());
    f.DHTMLEdit1.execCommand("selectAll");
    f.insertions.image = [](const std::string& dossier) -> std::optional<pageweb::Image> {
        pageweb::Image i;
        i.fichier = "Objet01.JPG";
        // The caption is filled in only if the command passes a folder, so the check on the alt
        // text also proves that it did. The quotes must come out as &quot;, or they would end the
        // attribute early. page() is in lower case, and so are the texts searched for.
        i.legende = dossier.empty() ? "" : "Une \"vue\"";
        return i;
    };
    f.commande("image");
    EXPECT_NE(page().find("src=\"objet01.jpg\""), std::string::npos) << page();
    EXPECT_NE(page().find("alt=\"une &quot;vue&quot;\""), std::string::npos) << page();
    EXPECT_EQ(page().find("un mot"), std::string::npos) << "pasted over the selection";

    // A layer at the end of the body, a button for it, a rollover: the
    // layers script referred to once.
    f.insertions.calque = [](const std::string&) -> std::optional<pageweb::Calque> {
        return pageweb::Calque{"Menu", "200", "px", "50", "px", "3", "10", "20", "visible", "000000", ""};
    };
    f.commande("calque");
    EXPECT_NE(page().find("id=\"menu\""), std::string::npos) << page();
    f.insertions.lien = [](auto&, auto&) -> std::optional<pageweb::Lien> {
        return pageweb::Lien{2, "Montrer", "", "30", "100", "menu"};
    };
    f.commande("liaison");
    f.insertions.rollover = [](auto&, auto&, auto&) -> std::optional<pageweb::Rollover> {
        // The target "ma page.html" must appear in the link as ma_page.html, the form page names
        // have on disk.
        return pageweb::Rollover{0, "a.gif", "b.gif", "Suite", "bouton", "", "ma page.html", 1};
    };
    f.commande("rollover");
    EXPECT_NE(page().find("clicklayer('menu')"), std::string::npos) << page();
    EXPECT_NE(page().find("href=\"ma_page.html\""), std::string::npos) << page();
    // The layer, the button and the rollover were put in one after another, yet the page refers to
    // layer.js once.
    EXPECT_EQ(fois(page(), "src=\"layer.js\""), 1u) << page();
    EXPECT_NE(page().find("</script></head>"), std::string::npos) << page();

    // A table through the designer's file, which goes once read.
    const QString tab = racine() + "/a/tableau.tab";
    f.insertions.tableau = [&](const std::string& dossier) {
        // With a page of a site open, chemin1 has no backslash at its end, so the command has to
        // add one before it hands over the folder.
        EXPECT_EQ(dossier, f.chemin1 + "\\");
        return testenv::writeFile(
            tab, "<TABLE align=left border=\"0\">\r\n<TR><TD>cellule</TD></TR>\r\n</TABLE>\r\n");
    };
    f.commande("tableau");
    EXPECT_NE(page().find("cellule"), std::string::npos) << page();
    EXPECT_FALSE(QFileInfo::exists(tab));

    // The title rewritten, the description added after it.
    f.insertions.proprietes = [](const pageweb::Proprietes& p) -> std::optional<pageweb::Proprietes> {
        return pageweb::Proprietes{p.titre + " bis", "Ma page", ""};
    };
    f.commande("page");
    // The dialog receives the title read from the page, "Vexo", and gives back "Vexo bis"; the
    // editor writes it between quotes inside the title tag.
    EXPECT_NE(page().find("<title>\"vexo bis\"</title>"), std::string::npos) << page();
    EXPECT_NE(page().find("name=\"description\" content=\"ma page\""), std::string::npos) << page();
    EXPECT_TRUE(f.modifie());
}

} // namespace

// The script library panel over a page open in the edit view.
class BibliothequeEditeur : public InsertionsEditeur
{
protected:
    void SetUp() override
    {
        InsertionsEditeur::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        const QString biblio = base + "/data/vexo/vexo4";
        // The library is written after the window has loaded, which is early enough because the
        // panel reads it when its command is given. Folders become bars and files items; the empty
        // folder checks that a bar without items is still listed.
        ASSERT_TRUE(testenv::writeFile(biblio + "/jeux/de.dat", "A = 1\r\n"));
        ASSERT_TRUE(testenv::writeFile(biblio + "/Outils/menu.dat", "\tB = 2!\r\nC = 3\r\n"));
        ASSERT_TRUE(QDir().mkpath(biblio + "/vide"));
    }
    std::string menu() const { return cp1252::lower(f.dossierbiblio() + "\\outils\\menu.dat"); }
    static std::string bloc(const std::string& script) { return "<script language=\"vexoscript\">" + script; }
};

TEST_F(BibliothequeEditeur, TheLibraryListedAndAScriptPutIntoThePageAndTakenOut)
{
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(f.Picture8.visible());
    f.commande("scrvexo");
    EXPECT_TRUE(f.Picture8.visible());
    EXPECT_EQ(legendes(f.Bur4), (Liste{"[Jeux]", "De", "[Outils]", "Menu", "[Vide]"}));

    // Nothing chosen: nothing asked, nothing done.
    const std::string avant = lu();
    // Button 12 puts the chosen script in. With no choice made it has to stop before the question,
    // not after it.
    f.Xcomm1_Click(12);
    EXPECT_TRUE(questions.empty());

    f.Bur4_ItemClick(menu(), "Menu");
    f.Xcomm1_Click(12);
    EXPECT_EQ(questions, (Liste{"Inserer : Menu", "texte 510"}));
    std::string p = page();
    const std::size_t b = p.find("<script language=\"vexoscript\">");
    ASSERT_NE(b, std::string::npos) << p;
    // The file holds a tab, "B = 2!", a line end and "C = 3". In the page the tab, the exclamation
    // mark and the line end are gone, which leaves "b = 2c = 3" once in lower case.
    EXPECT_NE(p.find("b = 2c = 3", b), std::string::npos) << p;
    EXPECT_LT(b, p.find("</head>"));
    EXPECT_NE(p.find("un mot"), std::string::npos);

    // Another script replaces the block; a refusal changes nothing.
    f.Bur4_ItemClick(cp1252::lower(f.dossierbiblio() + "\\jeux\\de.dat"), "De");
    f.Xcomm1_Click(12);
    p = page();
    EXPECT_EQ(fois(p, "vexoscript"), 1u) << p;
    EXPECT_NE(p.find("a = 1"), std::string::npos) << p;
    const std::string insere = lu();
    // From here the confirmation gets 8, a refusal: button 13 must ask and then leave the page
    // exactly as it was. The callback returning 7 below lets the removal go ahead.
    f.dialogues.choix = [this](const std::string& premier, const std::string&) -> int16_t {
        questions.push_back(premier);
        return 8;
    };
    questions.clear();
    f.Xcomm1_Click(13);
    EXPECT_EQ(questions, (Liste{"Retirer le code vexoScript"}));
    EXPECT_EQ(lu(), insere);

    f.dialogues.choix = [](const std::string&, const std::string&) -> int16_t { return 7; };
    f.Xcomm1_Click(13);
    p = page();
    EXPECT_EQ(p.find("vexoscript"), std::string::npos) << p;
    EXPECT_NE(p.find("un mot"), std::string::npos);

    // Its close button and any menu command hide the panel; the choice stays.
    f.Xcomm1_Click(11);
    EXPECT_FALSE(f.Picture8.visible());
    EXPECT_EQ(f.nomscriptbiblio, "De");
    // Closing the panel kept the chosen name; opening it again drops it, so a new choice is needed
    // before a script can be put in.
    f.commande("scrvexo");
    EXPECT_TRUE(f.nomscriptbiblio.empty());
    f.MMenub_ButtonMenuClick(1, 99);
    EXPECT_FALSE(f.Picture8.visible());
}

TEST_F(BibliothequeEditeur, ALibraryScriptRunsFromADoubleClickInTheWorkFolder)
{
    ASSERT_FALSE(HasFatalFailure());
    dossiertelechargement = chemins::versWindows(base + "/Download");
    Vexo::installertout();
    Vexo::initsyntaxe();
    const QString biblio = base + "/data/vexo/vexo4";
    struct Vu {
        double k = 0;
        int16_t scripts = 0, origine = 0;
        std::string web, programme;
        bool donnees = false;
    };
    std::vector<Vu> vus;
    // Called at the end of a run, while the work folder and the program's variables still exist.
    // The values have to be copied here: the folder is gone by the time the double click returns.
    Vexo::frmvexo1().onFinExecution = [&] {
        vus.push_back({essais::nombre("k"), Vexo::nbscripts, origineexec, Vexo::origineweb, progcourant,
                       QDir(base + "/Download/vexo/Jeu-ddn").exists()});
    };
    // A [GRP020] line and then a [GRP030] line each begin a further script, so the second text
    // counts 3. In the third text [GRP040] after [GRP020] begins none, so it counts 2. k always
    // ends with the value the first script gives it: the later ones are loaded but not run.
    const struct {
        const char* texte;
        double k;
        int16_t scripts;
    } cas[] = {
        {"k = 5\r\n", 5, 1},
        {"k = 7\r\n! [GRP020] la suite\r\nk = 8\r\n! [GRP030]\r\nk = 9\r\n", 7, 3},
        {"k = 4\r\n! [GRP020]\r\nk = 8\r\n! [GRP040]\r\nk = 9\r\n", 4, 2},
    };
    for (const auto& c : cas) {
        ASSERT_TRUE(testenv::writeFile(biblio + "/jeux/jeu.dat", c.texte));
        vus.clear();
        f.chargebiblio();
        f.Bur4_ItemDblClick(cp1252::lower(f.dossierbiblio() + "\\jeux\\jeu.dat"), "Jeu");
        ASSERT_EQ(vus.size(), 1u) << c.texte;
        EXPECT_EQ(vus[0].k, c.k) << c.texte;
        EXPECT_EQ(vus[0].scripts, c.scripts) << c.texte;
        EXPECT_EQ(vus[0].origine, 10);
        EXPECT_EQ(vus[0].web, "") << "the user's own script runs as desk programs do";
        EXPECT_EQ(vus[0].programme, chemins::versWindows(base + "/Download/vexo/Jeu.bin"));
        EXPECT_TRUE(vus[0].donnees);
        // After each run nothing of the work folder stays, and the run flags are back at rest, so
        // the next round starts from the same state.
        EXPECT_FALSE(QDir(base + "/Download/vexo").exists());
        EXPECT_EQ(f.operationencours, 0);
        EXPECT_EQ(forms::instance<FrmVexo>().gti, 1);
        EXPECT_EQ(origineexec, 0);
    }

    // A script that does not compile opens nothing; a run already going
    // keeps a second one out; a file gone since the listing runs nothing.
    ASSERT_TRUE(testenv::writeFile(biblio + "/jeux/jeu.dat", "k = = (\r\n"));
    vus.clear();
    f.Bur4_ItemDblClick(cp1252::lower(f.dossierbiblio() + "\\jeux\\jeu.dat"), "Jeu");
    // Raised by hand to look like a run already under way. The script chosen compiles, so the flag
    // alone keeps it out; it is lowered again so that the last attempt fails for its own reason,
    // the file that is gone.
    f.operationencours = 1;
    f.Bur4_ItemDblClick(cp1252::lower(f.dossierbiblio() + "\\jeux\\de.dat"), "De");
    f.operationencours = 0;
    ASSERT_TRUE(QFile::remove(biblio + "/jeux/jeu.dat"));
    f.Bur4_ItemDblClick(cp1252::lower(f.dossierbiblio() + "\\jeux\\jeu.dat"), "Jeu");
    EXPECT_TRUE(vus.empty());
    EXPECT_EQ(f.operationencours, 0);
    EXPECT_FALSE(QDir(base + "/Download/vexo").exists());
    Vexo::frmvexo1().onFinExecution = nullptr;
}

// The publication panel over a page open in the edit view, desk 2 holding
// a program with its data folder.
class PublicationEditeur : public BibliothequeEditeur
{
protected:
    QString projet;
    // A program on a desk is a packed file, with its data in a folder of the same name ending in
    // -ddn. The folder projet2 is the second desk, reached with Combo1 at position 1. The empty
    // folder in the data is there to show that it gives no entry in the archive.
    void SetUp() override
    {
        BibliothequeEditeur::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        dossiertelechargement = chemins::versWindows(base + "/Download");
        Vexo::installertout();
        Vexo::initsyntaxe();
        projet = base + "/data/vexo/vexo3/projet2/Jeux";
        std::string paquet;
        ASSERT_TRUE(packer::compresserOctets(textetravail(0, {"k = 12\r\n"}, nullptr), paquet));
        ASSERT_TRUE(testenv::writeFile(projet + "/jeu de des.bin", QByteArray::fromStdString(paquet)));
        ASSERT_TRUE(testenv::writeFile(projet + "/jeu de des-ddn/scores.txt", "10\r\n"));
        ASSERT_TRUE(testenv::writeFile(projet + "/jeu de des-ddn/images/de.bmp", "BM"));
        ASSERT_TRUE(QDir().mkpath(projet + "/jeu de des-ddn/vide"));
    }
    static Liste lignes(forms::ListBox& l)
    {
        Liste t;
        for (int i = 0; i < l.listCount(); ++i)
            t.push_back(l.list(i));
        return t;
    }
    // The page as saved on disk, whereas page() gives the text in the view. The difference tells
    // whether a change was really written.
    QByteArray fichierpage() { return testenv::readFile(racine() + "/a/p.html"); }
    // A bank program from its script, packed as the desk keeps it.
    static bool programme(const QString& chemin, const std::string& script)
    {
        std::string paquet;
        return packer::compresserOctets(textetravail(0, {script}, nullptr), paquet) &&
               testenv::writeFile(chemin, QByteArray::fromStdString(paquet));
    }
    // The published program's place: the site of the open page, blanks turned into underscores.
    QString archive() const { return racine() + "/a/jeu_de_des.bin"; }
    void apercuavecprogrammes();
    void apercu();
    // The engine's waits give up at once (they are set back after the test).
    bool sanspagedumoteur = false;
    void TearDown() override
    {
        // The wait is a static of the browser class, so a changed value would carry over into
        // other tests. It is restored before the base class unloads the window.
        ocx::WebBrowser::delaiattente = delaiattente_;
        BibliothequeEditeur::TearDown();
    }

    // Read when the fixture is built, before a test can shorten the wait, so that it holds the
    // usual value.
    const int delaiattente_ = ocx::WebBrowser::delaiattente;
};

TEST_F(PublicationEditeur, AProgramPublishedMarkedAndDeleted)
{
    ASSERT_FALSE(HasFatalFailure());
    f.commande("vexo");
    EXPECT_TRUE(f.Picture4.visible());
    EXPECT_TRUE(lignes(f.List2).empty()) << "desk 1 holds no folder";
    f.Combo1.setListIndex(1);
    ASSERT_EQ(lignes(f.List2), Liste{"Jeux"});
    // The lists hang together: the desk fills the folders, the folder fills the programs. Each
    // choice has to be made before the next list has anything in it.
    f.List2.setListIndex(0);
    ASSERT_EQ(lignes(f.List4), Liste{"Jeu de des"});
    f.List4.setListIndex(0);
    f.Xcomm1_Click(9);
    EXPECT_EQ(questions, Liste{"Exporter : Jeu de des"});
    std::vector<tarvo::Entree> entrees;
    ASSERT_TRUE(tarvo::lister(chemins::versWindows(archive()), entrees).ok());
    Liste noms;
    for (const auto& e : entrees)
        noms.push_back(cp1252::lower(cp1252::replaceAll(e.nom, "/", "\\")));
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (Liste{"images\\de.bmp", "scores.txt", "vexo.bin"}));
    EXPECT_FALSE(QFile::exists(projet + "/jeu de des-ddn/vexo.bin"));
    ASSERT_EQ(lignes(f.List3), Liste{"Jeu de des"});

    // Named in the page's mark, written to the page's file.
    f.List3.setListIndex(0);
    f.Xcomm1_Click(4);
    // The mark is made of "vexo-", the archive's name without its extension, and a closing "-".
    // Marking writes the page's file at once, which is why the page does not count as changed
    // afterwards.
    EXPECT_TRUE(fichierpage().contains("<META content=vexo-jeu_de_des->")) << fichierpage().toStdString();
    EXPECT_EQ(lignes(f.List1), Liste{"Jeu de des"});
    EXPECT_FALSE(f.modifie());
    const QByteArray marque = fichierpage();
    f.Xcomm1_Click(4);
    EXPECT_EQ(fichierpage(), marque) << "named once";

    // Taken out of the mark: the line goes.
    f.List1.setListIndex(0);
    f.Xcomm1_Click(6);
    EXPECT_FALSE(fichierpage().toLower().contains("content=vexo")) << fichierpage().toStdString();
    EXPECT_TRUE(lignes(f.List1).empty());

    // Deleted: the archive goes, the panel closes on the page.
    questions.clear();
    f.List3.setListIndex(0);
    f.Xcomm1_Click(5);
    ASSERT_EQ(questions.size(), 1u);
    // rfind with position 0 tests the beginning alone, as the question goes on after the name.
    EXPECT_EQ(questions[0].rfind("Supprimer : Jeu de des", 0), 0u);
    EXPECT_FALSE(QFile::exists(archive()));
    EXPECT_TRUE(lignes(f.List3).empty());
    f.Xcomm1_Click(8);
    EXPECT_FALSE(f.Picture4.visible());
}

// The page marked with the published program « Jeu de des » and holding
// the library script « De » (its title « Lancer »), saved; then the
// preview, whose program menu lists both.
void PublicationEditeur::apercuavecprogrammes()
{
    f.commande("vexo");
    f.Combo1.setListIndex(1);
    f.List2.setListIndex(0);
    f.List4.setListIndex(0);
    f.Xcomm1_Click(9);
    f.List3.setListIndex(0);
    f.Xcomm1_Click(4);
    f.commande("scrvexo");
    // The menu shows a script under the title on its first line, the words between the two
    // exclamation marks: here "Lancer", and not the file's name "De".
    ASSERT_TRUE(testenv::writeFile(base + "/data/vexo/vexo4/jeux/de.dat", "! Lancer ! le jeu\r\nk = 3\r\n"));
    f.Bur4_ItemClick(cp1252::lower(f.dossierbiblio() + "\\jeux\\de.dat"), "De");
    f.Xcomm1_Click(12);
    // The preview's program menu is made from the page's file, so the script just put into the
    // view must be saved before the preview is shown.
    ASSERT_TRUE(f.enregistrerpage());
    apercu();
}

// The preview shown, its program menu listing the script then the program.
void PublicationEditeur::apercu()
{
    if (sanspagedumoteur) {
        // From the source view, reached with the engine's waits as they
        // are; then no wait on the engine lasts.
        ocx::WebBrowser::delaiattente = delaiattente_;
        f.Toolbar2_ButtonClick(2);
        ocx::WebBrowser::delaiattente = -1;
    }
    f.Toolbar2_ButtonClick(3);
    ASSERT_TRUE(forms::waitUntil([this] { return f.MMenub1.visible(); }, 20000) ==
                forms::FinAttente::Condition);
    EXPECT_EQ(f.scriptmenu, 1);
    const ocx::Toolbar::Bouton* b = f.MMenub1.button(1);
    ASSERT_TRUE(b);
    // The menu's vector counts from 0 and the entry numbers from 1. The script takes entry 1,
    // menu[0], and the first program entry 2, menu[1], which is why its name is also in
    // programmesmenu[2].
    EXPECT_EQ(b->menu[0].texte, "Lancer");
    EXPECT_EQ(b->menu[1].texte, "Jeu de des");
    EXPECT_TRUE(b->menu[1].visible);
    EXPECT_FALSE(b->menu[2].visible);
    EXPECT_EQ(f.programmesmenu[2], "Jeu de des");
}

TEST_F(PublicationEditeur, ThePreviewMenuListsTheScriptAndTheProgramAndRunsThem)
{
    ASSERT_FALSE(HasFatalFailure());
    apercuavecprogrammes();
    ASSERT_FALSE(HasFatalFailure());

    struct Vu {
        double k;
        bool confine;
    };
    std::vector<Vu> vus;
    Vexo::frmvexo1().onFinExecution = [&] { vus.push_back({essais::nombre("k"), Vexo::programmeconfine}); };
    // Both are asked about as programs from the web are, then run confined.
    auto& choix = forms::instance<Frmopt1>();
    Liste demandes;
    for (int entree : {1, 2}) {
        // The click is arranged before the entry is chosen, because the call does not return until
        // the dialog has been answered. The button's caption is noted first; it must name the page
        // the program comes from.
        testenv::quandVisible(choix, [&] {
            demandes.push_back(choix.Bouton2.Caption());
            choix.Bouton2.onClick.raise();
        });
        f.MMenub1_ButtonMenuClick(entree);
    }
    Vexo::frmvexo1().onFinExecution = nullptr;
    ASSERT_EQ(vus.size(), 2u);
    const std::string page = chemins::versWindows(racine() + "/a/p.html");
    EXPECT_EQ(vus[0].k, 3);
    EXPECT_EQ(vus[1].k, 12);
    EXPECT_TRUE(vus[0].confine && vus[1].confine);
    ASSERT_EQ(demandes.size(), 2u);
    for (const std::string& d : demandes)
        EXPECT_NE(cp1252::lower(d).find(cp1252::lower(page)), std::string::npos) << d;
    EXPECT_FALSE(QDir(base + "/Download/vexo").exists());
    EXPECT_EQ(f.lancementencours, 0);
}

// The preview's program menu comes from the page's file: on a machine busy
// enough that the engine never gives the page's text before the wait for it
// gives up, the menu still lists the script and the program.
TEST_F(PublicationEditeur, ThePreviewMenuComesWithoutTheEnginesText)
{
    ASSERT_FALSE(HasFatalFailure());
    // Set before the preview is reached, because apercu() reads it to decide how long the waits on
    // the engine last.
    sanspagedumoteur = true;
    apercuavecprogrammes();
    // Again in a window loaded afresh, whose page view starts anew: the
    // blank page that the preview first asks for may be still loading, or
    // not begun, when its wait ends.
    for (int i = 0; i < 8 && !HasFatalFailure(); ++i) {
        ocx::WebBrowser::delaiattente = delaiattente_;
        // Unloads the window without the later fixtures' clean-up. The folder and its files stay,
        // so afficherpage() opens the same marked page again. The usual wait is put back first,
        // since the reload needs the engine to answer.
        EditeurWeb::TearDown();
        afficherpage();
        ASSERT_FALSE(HasFatalFailure());
        apercu();
    }
}

TEST_F(PublicationEditeur, AHostileArchiveWritesNothingOutsideAndRunsNothing)
{
    ASSERT_FALSE(HasFatalFailure());
    // An archive in the .tarvo layout naming paths outside its folder.
    QByteArray octets;
    // Appends a number low byte first: i16(3) gives the bytes 03 00. i32 writes its low half and
    // then its high half in the same way.
    auto i16 = [&octets](int v) { octets.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    auto i32 = [&](int v) { i16(v & 0xFFFF), i16((v >> 16) & 0xFFFF); };
    const char* noms[] = {"..\\..\\x", "c:\\x", "\\x"};
    i16(3);
    i16(3);
    // For each name: its length in 16 bits, the name, the packed size in 32 bits, then the packed
    // bytes. A 16-bit zero closes the archive.
    for (const char* nom : noms) {
        std::string paquet;
        ASSERT_TRUE(packer::compresserOctets("hostile", paquet));
        i16(int(strlen(nom)));
        octets.append(nom);
        i32(int(paquet.size()));
        octets.append(QByteArray::fromStdString(paquet));
    }
    i16(0);
    ASSERT_TRUE(testenv::writeFile(archive(), octets));
    // The layout itself is read well enough for the names to be judged, so what follows is due to
    // the names being refused and not to an archive that cannot be read.
    ASSERT_EQ(tarvo::verifier(chemins::versWindows(archive())).statut, tarvo::Statut::NomRefuse);
    EditeurWeb::page(
        "a/p.html",
        "<HTML><HEAD><META content=vexo-jeu_de_des-><TITLE>t</TITLE></HEAD><BODY>b</BODY></HTML>");
    f.Bur2_ItemClick(cle("\\a\\p.html"));
    f.Toolbar2_ButtonClick(3);
    ASSERT_TRUE(forms::waitUntil([this] { return f.MMenub1.visible(); }, 20000) ==
                forms::FinAttente::Condition);
    int runs = 0;
    Vexo::frmvexo1().onFinExecution = [&] { ++runs; };
    questions.clear();
    f.MMenub1_ButtonMenuClick(1);
    Vexo::frmvexo1().onFinExecution = nullptr;
    EXPECT_EQ(runs, 0);
    // A single message and nothing else: the archive is turned down before anything is unpacked or
    // run.
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].rfind("message: ", 0), 0u);
    EXPECT_FALSE(QDir(base + "/Download/vexo").exists());
    for (const QString& dehors : {base + "/x", base + "/Download/x", QStringLiteral("/x"), base + "/data/x"})
        EXPECT_FALSE(QFile::exists(dehors)) << dehors.toStdString();
}

TEST_F(PublicationEditeur, BankProgramsListedAndRunAsTheUsersOwn)
{
    ASSERT_FALSE(HasFatalFailure());
    const QString k = base + "/data/vexo/vexo2/Bank-K", l = base + "/data/vexo/vexo2/Bank-L";
    ASSERT_TRUE(programme(k + "/a.bin", "k = 1\r\n"));
    ASSERT_TRUE(programme(k + "/a-ddn.bin", "k = 2\r\n"));
    ASSERT_TRUE(programme(k + "/b.bin", "k = 3\r\n"));
    ASSERT_TRUE(programme(l + "/outil.bin", "k = 4\r\n"));
    // The programs were written after the window had loaded, so both menus are listed again.
    f.listeprogmenu();
    f.listebanque();
    const ocx::Toolbar::Bouton* premier = f.MMenub.button(1);
    ASSERT_TRUE(premier && premier->menu.size() >= 41);
    EXPECT_TRUE(premier->menu[10].visible) << "the separator";
    EXPECT_EQ(premier->menu[11].texte, "A");
    // "a-ddn.bin" is on disk but not in the menu: A is followed directly by B, and the next slot
    // stays hidden.
    EXPECT_EQ(premier->menu[12].texte, "B");
    EXPECT_TRUE(premier->menu[12].visible);
    EXPECT_FALSE(premier->menu[13].visible);
    const ocx::Toolbar::Bouton* banque = f.MMenub.button(5);
    ASSERT_TRUE(banque);
    EXPECT_EQ(banque->menu[2].texte, "Outil");
    EXPECT_TRUE(banque->menu[1].visible);

    struct Vu {
        double k;
        int16_t origine;
        std::string projet;
        bool confine;
    };
    std::vector<Vu> vus;
    Vexo::frmvexo1().onFinExecution = [&] {
        vus.push_back({essais::nombre("k"), origineexec, projetcourant, Vexo::programmeconfine});
    };
    projetcourant = "vexo2\\Bank-K";
    // Entries count from 1 and the vector from 0, so entry 13 is menu[12], the program B, and k
    // ends as 3. In the bank menu entry 3 is menu[2], "Outil", which gives 4.
    f.MMenub_ButtonMenuClick(1, 13);
    f.MMenub_ButtonMenuClick(5, 3);
    // A program deleted since the listing opens nothing.
    ASSERT_TRUE(QFile::remove(k + "/a.bin"));
    f.MMenub_ButtonMenuClick(1, 12);
    Vexo::frmvexo1().onFinExecution = nullptr;
    ASSERT_EQ(vus.size(), 2u);
    EXPECT_EQ(vus[0].k, 3);
    EXPECT_EQ(vus[0].origine, 10);
    EXPECT_EQ(vus[0].projet, "vexo2\\Bank-K");
    EXPECT_FALSE(vus[0].confine);
    EXPECT_EQ(vus[1].k, 4);
    EXPECT_EQ(vus[1].projet, "vexo2\\Bank-L");
    // The program of bank L ran with its own bank as the current project; afterwards the one
    // chosen before is back.
    EXPECT_EQ(projetcourant, "vexo2\\Bank-K");
    EXPECT_EQ(f.lancementencours, 0);
    EXPECT_EQ(forms::instance<FrmVexo>().gti, 1);
    EXPECT_TRUE(QDir(k + "/a-ddn").exists()) << "its data folder made first";
}

// A bank program reaches the open page through TRANSMIT: it reads and
// pastes into the page in the edit view, reads where the editor is, works
// on the source view's text, and its change reaches the page back in the
// edit view; closing the page asks about the unsaved changes first.
TEST_F(PublicationEditeur, ABankProgramReachesThePageThroughTransmit)
{
    ASSERT_FALSE(HasFatalFailure());
    const QString k = base + "/data/vexo/vexo2/Bank-K";
    // In order: read the page, paste, read it again; take path and name for theme, site and root;
    // go to the source view, where the page read gives nothing; search for and read the source,
    // replace it, measure it, and return to the edit view.
    ASSERT_TRUE(programme(k + "/a.bin", "TRANSMIT(D, 0, a$)\r\nTRANSMIT(D, 2,<b>colle</b>)\r\n"
                                        "TRANSMIT(D, 0, b$)\r\nTRANSMIT(E, 0, d0$, n0$)\r\n"
                                        "TRANSMIT(E, 1, d1$, n1$)\r\nTRANSMIT(E, 2, d2$, n2$)\r\n"
                                        "TRANSMIT(L, 1, l0)\r\nTRANSMIT(F, 1)\r\nTRANSMIT(D, 0, c$)\r\n"
                                        "TRANSMIT(K, 1, 0,COLLE, k)\r\nTRANSMIT(M, 1, 0, 0, s$)\r\n"
                                        "TRANSMIT(M, 1, 1, 0,<html><body><p>source</p></body></html>)\r\n"
                                        "TRANSMIT(L, 1, l)\r\nTRANSMIT(F, 0)\r\n"));
    // Replaces the page and reads it, asks twice for it to be closed, rebuilds the tree, then
    // tries to read and replace a page when no site is chosen any more.
    ASSERT_TRUE(programme(k + "/b.bin", "TRANSMIT(D, 1,<p>importe</p>)\r\nTRANSMIT(D, 0, a$)\r\n"
                                        "TRANSMIT(F, 2)\r\nTRANSMIT(F, 2)\r\nTRANSMIT(F, 3)\r\n"
                                        "TRANSMIT(D, 0, c$)\r\nTRANSMIT(D, 1,<p>perdu</p>)\r\n"));
    f.listeprogmenu();
    std::map<std::string, std::string> t;
    std::map<std::string, double> n;
    Vexo::frmvexo1().onFinExecution = [&] {
        for (const char* v : {"a$", "b$", "c$", "s$", "d0$", "n0$", "d1$", "n1$", "d2$", "n2$"})
            t[v] = essais::texte(v);
        for (const char* v : {"l0", "k", "l"})
            n[v] = essais::nombre(v);
    };
    f.MMenub_ButtonMenuClick(1, 12);
    EXPECT_NE(cp1252::lower(t["a$"]).find("un mot"), std::string::npos) << t["a$"];
    EXPECT_EQ(cp1252::lower(t["a$"]).find("colle"), std::string::npos);
    EXPECT_NE(cp1252::lower(t["b$"]).find("<b>colle</b>"), std::string::npos) << t["b$"];
    EXPECT_EQ(t["c$"], "") << "the edit view does not show";
    EXPECT_EQ(n["l0"], 0) << "the source view does not show";
    EXPECT_GT(n["k"], 0);
    // The position found counts from 1, hence the - 1. COLLE was searched for and "colle" found,
    // so the search does not mind case.
    EXPECT_EQ(t["s$"].substr(size_t(n["k"]) - 1, 5), "colle");
    // The opening tags take 6, 6 and 3 characters, "source" 6, the closing tags 4, 7 and 7: 39 in
    // all.
    EXPECT_EQ(n["l"], 39) << "the new source's length";
    EXPECT_EQ(t["d0$"], Vexo::traduirechemin(1, f.htxbur3));
    EXPECT_EQ(t["n0$"], cp1252::replaceAll(f.htxbur4, " ", "_")) << f.htxbur4;
    EXPECT_EQ(t["d1$"], Vexo::traduirechemin(1, f.htxbur5));
    EXPECT_EQ(t["n1$"], "Site_Accueil.html") << "the site's name, blanks made \"_\"";
    EXPECT_EQ(t["d2$"], Vexo::traduirechemin(1, racinew()));
    EXPECT_EQ(t["n2$"], "");
    EXPECT_EQ(f.vuecourante, 1);
    EXPECT_NE(page().find("<p>source</p>"), std::string::npos) << page();
    EXPECT_TRUE(questions.empty());

    // The second program replaces the page, then closes it: the question
    // comes first; kept, then dropped, nothing is saved. Then it rebuilds
    // the tree.
    reponse3 = 8;
    int reponses3 = 0;
    f.dialogues.choix3 = [&](const std::string& q, const std::string&, const std::string&,
                             const std::string&) -> int16_t {
        questions.push_back(q);
        // The first closing is answered 8 and the page stays, so the program's second request asks
        // again; the 7 then closes it without saving.
        return ++reponses3 == 1 ? 8 : 7;
    };
    f.MMenub_ButtonMenuClick(1, 13);
    Vexo::frmvexo1().onFinExecution = nullptr;
    EXPECT_NE(cp1252::lower(t["a$"]).find("importe"), std::string::npos) << t["a$"];
    EXPECT_EQ(questions, (Liste{"Enregistrer les modifications ?", "Enregistrer les modifications ?"}));
    EXPECT_TRUE(f.fichierpage.empty());
    EXPECT_FALSE(fichierpage().contains("importe"));
    EXPECT_FALSE(fichierpage().contains("source"));
    // The tree rebuilt, no site is chosen: the page is neither read nor
    // replaced.
    EXPECT_TRUE(f.htxbur6.empty());
    EXPECT_EQ(t["c$"], "");
    EXPECT_EQ(page().find("perdu"), std::string::npos) << page();
    EXPECT_EQ(f.lancementencours, 0);
}

TEST_F(EditeurWeb, SiteArchivesMadeInstalledAndDeleted)
{
    dossier("a/mon_site/images");
    page("a/mon_site/index.html", "<HTML><BODY>x</BODY></HTML>");
    page("a/mon_site/images/i.gif", "GIF");
    const QString dehors = base + "/dehors";
    ASSERT_TRUE(QDir().mkpath(dehors));
    ASSERT_TRUE(testenv::writeFile(dehors + "/garde.txt", "g"));
    // A link inside the site to a folder outside it. Copying must keep it as a link, and deleting
    // the archive must remove the link without going into the folder it leads to.
    ASSERT_TRUE(QFile::link(dehors, racine() + "/a/mon_site/lien"));
    ouvrir();
    f.Bur1_ItemClick(cle("\\a\\mon_site"));
    ASSERT_FALSE(f.htxbur5.empty());

    reponses = {"mon_site"};
    f.Xcomm1_Click(0);
    // The name typed, mon_site, gives the archive folder "mon site": archives keep blanks where
    // sites have underscores.
    const QString archive = racine() + "/archive/mon site";
    EXPECT_TRUE(QFile::exists(archive + "/index.html"));
    EXPECT_TRUE(QFile::exists(archive + "/images/i.gif"));
    EXPECT_TRUE(QFileInfo(archive + "/lien").isSymLink()) << "the link stays a link";
    // The work folder used while copying must be gone once the archive is complete.
    EXPECT_FALSE(QDir(archive + ".copie").exists());
    ASSERT_EQ(f.List5.listCount(), 1);
    EXPECT_EQ(f.List5.list(0), "Mon site");

    // The same name again, and names that would leave the folder.
    for (const char* nom : {"mon site", "../x", "a/b"}) {
        questions.clear();
        reponses = {nom};
        f.Xcomm1_Click(0);
        // Two entries, the prompt for the name and then the refusal: text 396 for a name already
        // there, a message for one with a path in it.
        ASSERT_EQ(questions.size(), 2u) << nom;
        EXPECT_TRUE(questions[1] == "texte 396" || questions[1].rfind("message: ", 0) == 0) << questions[1];
    }
    EXPECT_FALSE(QFile::exists(racine() + "/x"));
    EXPECT_FALSE(QDir(racine() + "/archive/a").exists());

    // Installed as a new site of the theme.
    f.Bur1_ItemClick(cle("\\a\\mon_site"));
    f.List5.setListIndex(0);
    reponses = {"site neuf"};
    f.Xcomm1_Click(2);
    // Installing turns the blank back into an underscore, so "site neuf" becomes the folder
    // site_neuf in the theme.
    EXPECT_TRUE(QFile::exists(racine() + "/a/site_neuf/images/i.gif"));
    EXPECT_FALSE(f.Picture10.visible());

    // Deleted: the linked folder outside stays whole.
    f.List5.setListIndex(0);
    f.Xcomm1_Click(3);
    EXPECT_FALSE(QDir(archive).exists());
    EXPECT_TRUE(QFile::exists(dehors + "/garde.txt"));
    EXPECT_EQ(f.List5.listCount(), 0);

    // The main site is the web root: its archive leaves the archives out.
    f.Bur1_ItemClick(cle(""));
    reponses = {"racine"};
    f.Xcomm1_Click(0);
    EXPECT_TRUE(QFile::exists(racine() + "/archive/racine/a/mon_site/index.html"));
    // The archives lie inside the web root, so a copy of the root that took them along would be
    // copying into itself.
    EXPECT_FALSE(QDir(racine() + "/archive/racine/archive").exists());
}

namespace
{

using testenv::PetitDisque;

// Lists hidden and system entries as well, so that a work folder with such a name would not go
// unnoticed.
QStringList contenu(const QString& dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

// On a disk that fills up, making and installing an archive say the copy
// failed, and leave the site, the archives and the theme as they were:
// no half copy, no work folder.
TEST_F(EditeurWeb, AnArchiveThatDoesNotFitChangesNothing)
{
    dossier("a/mon_site");
    page("a/mon_site/index.html", "<HTML><BODY>x</BODY></HTML>");
    QByteArray gros(512 * 1024, '\0');
    for (int i = 0; i < gros.size(); ++i)
        gros[i] = char((i * 7919) % 251);
    page("a/mon_site/gros.bin", gros);
    dossier("b/ancien");
    page("b/ancien/index.html", "<HTML><BODY>y</BODY></HTML>");
    ouvrir();
    {
        // Mounted over the archive folder alone, so the site being copied lies on the ordinary
        // disk. The block ends its life before the second half, which needs that folder back to
        // hold an archive.
        PetitDisque archives(racine() + "/archive", 128);
        if (!archives.monte())
            GTEST_SKIP() << "no right to mount a small file system here";
        f.Bur1_ItemClick(cle("\\a\\mon_site"));
        reponses = {"mon_site"};
        f.Xcomm1_Click(0);
        EXPECT_EQ(questions.back(), "message: La copie n'a pas pu \xEAtre faite.");
        // An empty folder excludes both a half-written archive and a work folder left behind; the
        // site's big file is compared too, since a failed copy must not touch what it copies.
        EXPECT_EQ(contenu(racine() + "/archive"), QStringList()) << "nothing left on the full disk";
        EXPECT_EQ(f.List5.listCount(), 0);
        EXPECT_EQ(testenv::readFile(racine() + "/a/mon_site/gros.bin"), gros);
    }

    // An archive that does not fit in the theme it is installed into.
    ASSERT_TRUE(testenv::writeFile(racine() + "/archive/gros/gros.bin", gros));
    PetitDisque theme(racine() + "/b", 128);
    ASSERT_TRUE(theme.monte());
    // The small disk now covers the theme's folder and hides the site made in it earlier, so the
    // site is made again on that disk and the themes are listed anew before the click.
    dossier("b/ancien");
    page("b/ancien/index.html", "<HTML><BODY>y</BODY></HTML>");
    f.listethemes();
    f.Bur1_ItemClick(cle("\\b\\ancien"));
    ASSERT_FALSE(f.htxbur3.empty());
    f.listearchives();
    ASSERT_EQ(f.List5.listCount(), 1);
    f.List5.setListIndex(0);
    questions.clear();
    reponses = {"site neuf"};
    f.Xcomm1_Click(2);
    EXPECT_EQ(questions.back(), "message: La copie n'a pas pu \xEAtre faite.");
    // The earlier site is the sole entry left in the theme, and the archive is still whole, so the
    // installation can be tried again.
    EXPECT_EQ(contenu(racine() + "/b"), QStringList{"ancien"});
    EXPECT_EQ(testenv::readFile(racine() + "/b/ancien/index.html"), "<HTML><BODY>y</BODY></HTML>");
    EXPECT_EQ(testenv::readFile(racine() + "/archive/gros/gros.bin"), gros);
}
