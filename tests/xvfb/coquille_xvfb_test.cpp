// The desk shell on a real X server, driven with the real pointer and
// keyboard through the rectangles of the main window's state file: a click
// on a program of the desk lists, on a desktop icon or on a system-bar
// icon runs it in the run-time window and makes its thumbnail; the balloon
// menus add, rename, copy, paste and delete; desks switch; the client mode
// locks the desk behind its password; the recycle bin asks first. With
// TARVO_CAPTURES naming a folder, the screens looked at are kept there.
#include "controls/flatbtn.h"
#include "desk/fichiers/motdepasse.h"
#include "desk/fichiers/programme.h"
#include "desk/frmvexo.h"
#include "dialogs/dialogues.h"
#include "dialogs/fmsgbox.h"
#include "dialogs/frmgadget.h"
#include "dialogs/frmopt1.h"
#include "dialogs/frmrequete.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"
#include "script/compiler/stockscripts.h"
#include "script/compiler/syntaxe.h"
#include "script/gadgets/gadgets.h"
#include "script/installation/installation.h"
#include "script/instructions/hote.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "start/globales.h"
#include "start/options.h"
#include "start/textes.h"
#include "tests/xvfb/formes_x.h"
#include "tests/xvfb/premiereheure_x.h"
#include "tests/xvfb/serveur_x.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

using namespace Module1;

namespace
{

// A program that opens a window of its own.
const char* const jeu = "WINDOW(A, 420, 280)\nWINDOW(D,Jeu)\n"
                        "LABEL(A, 0, 1, 20, 20, 200, 40, Arial, 14,Bonjour, 2, 1, 1, 16777215, 0, 0, 0)\n";

using premiereheure::rectangle;

// Fixture that runs the main window inside the test process, so a test drives it with real pointer
// and key events and can also read its fields directly. The usual order is: write programs and
// icon entries, call ouvrir(), arm the answers to the windows a click will bring up, click, then
// wait on a condition before checking. Each test has its own temporary data folder, but the
// interpreter and the Module1 globals are shared by the tests of one process.
class Coquille : public ::testing::Test
{
protected:
    // Prepares the folders and globals the main window reads, without creating the window. That is
    // left to ouvrir(), so a test can first add programs, icons or wallpapers.
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp here, but gtest still calls TearDown, which must therefore
        // cope with a null f.
        if (!xvfb::actif())
            GTEST_SKIP() << "no X server";
        // The tests find menu entries and rows by their French captions, so the French texts have
        // to be in place before a window loads.
        tabtextes = textesfrancais();
        // Comes before the path building below, which starts from dossierdonnees and
        // dossiertemporaire.
        fixerdossiers(dossier.path() + "/donnees");
        dossierprogramme = chemins::versWindows(dossier.path() + "/programme");
        // The same project that projet1() builds paths into, and that the icon entries name on
        // their third line.
        projetcourant = "vexo3\\projet1";
        // Twelve desks with two folders each: log1 holds the entries shown as desktop icons in
        // ListView1, log2 those shown on the system bar.
        for (int n = 1; n <= 12; ++n)
            for (const char* d : {"\\log1", "\\log2"})
                fichiers::creerChemin(dossierdonnees + "\\tarvo\\" + std::to_string(n) + d);
        for (const char* d :
             {"\\tarvo\\img", "\\conf", "\\vexo\\vexo3\\projet1\\jeux", "\\documentation\\Tarvo"})
            fichiers::creerChemin(dossierdonnees + d);
        fichiers::creerChemin(dossiertemporaire);
        fichiers::ecrire(dossierdonnees + "\\tarvo\\theme.dat", "0");
        QImage fond(320, 180, QImage::Format_RGB32);
        fond.fill(QColor(30, 110, 160));
        // The explicit "PNG" overrides the .jpg extension. PNG is lossless, so a wallpaper keeps
        // its exact colour and a test can compare a screen pixel with it.
        fond.save(chemins::versLocal(dossierdonnees + "\\tarvo\\img\\1.jpg"), "PNG");
        // A global that outlives the test, so it is put back to its defaults for the next one.
        optionsdemarrage = OptionsDemarrage();
        // The engine's tables are process-wide, so they are set up by the first test that gets
        // this far and reused by the later ones.
        static bool moteur = false;
        if (!moteur) {
            Vexo::installertout();
            Vexo::initsyntaxe();
            Vexo::razinterpreteur(1);
            Vexo::initmoteur();
            moteur = true;
        }
        // Must name the same file that etat() reads, and is set before ouvrir() creates the
        // window.
        qputenv("TARVO_ETAT", (dossier.path() + "/etat.json").toUtf8());
        // Each test starts with the pointer at the middle of a 1920 by 1080 screen, not where the
        // previous test left it.
        xvfb::deplacer({960, 540});
    }
    // Also runs after a skipped SetUp or a failed ouvrir(), when f is null or its form not loaded.
    void TearDown() override
    {
        qunsetenv("TARVO_ETAT");
        if (f && f->isLoaded())
            f->hide();
        // Armed actions may hold references to locals of the test body, which has ended by now, so
        // those still waiting are dropped.
        quand.vider();
    }

    // The main window on the screen.
    void ouvrir()
    {
        // Files the window should list at start must be written before this call. The ASSERTs
        // leave only this helper: a caller that can't go on after a failure has to check
        // HasFatalFailure() itself.
        f = std::make_unique<FrmVexo>();
        ASSERT_TRUE(f->load());
        f->montrer();
        QWidget* w = f->fenetreQt();
        // windowHandle() is null until the native window exists, and isExposed() becomes true only
        // once it is shown; clicks sent earlier could miss it.
        ASSERT_TRUE(xvfb::attendre([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }));
        w->activateWindow();
        calme();
    }

    // A program file from script texts.
    static void programme(const std::string& chemin, const std::vector<std::string>& scripts)
    {
        // Builds the working text, writes it to a temporary file, packs that into the target and
        // removes the temporary one. Parent folders are created as needed, so "jeux\\jeu.bin" also
        // creates the folder that the desk lists as "Jeux".
        fichiers::creerChemin(chemins::dossierParent(chemin));
        const std::string texte = textetravail(0, scripts, nullptr);
        // A name different from "fichier.tmp" and "capture.bmp", whose absence after a run the
        // tests check.
        const std::string travail = dossiertemporaire + "\\ecrit.tmp";
        ASSERT_TRUE(fichiers::ecrire(travail, texte));
        ASSERT_TRUE(packer::compresser(travail, chemin));
        fichiers::supprimerFichier(travail);
    }
    static std::string projet1(const std::string& relatif)
    {
        return dossierdonnees + "\\vexo\\vexo3\\projet1\\" + relatif;
    }

    QJsonObject etat()
    {
        // The state is written on demand before each read, so every lookup through controle(),
        // rect() or ligne() sees the present window, not an older one. It needs f, so ouvrir()
        // comes first. An unreadable file gives an empty object, and the lookups then find
        // nothing.
        f->ecrireetat();
        QFile fichier(dossier.path() + "/etat.json");
        fichier.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(fichier.readAll()).object();
    }
    QJsonObject controle(const char* nom)
    {
        // The name includes the index of a control array, as in "Image1(10)". An unknown name
        // gives an empty object.
        for (const QJsonValue v : etat()["controles"].toArray())
            if (v.toObject()["nom"].toString() == nom)
                return v.toObject();
        return {};
    }
    // Where a control shows (empty when it does not).
    QRect rect(const char* nom) { return rectangle(controle(nom)); }
    // Where a row of a list (or an item of a view) shows.
    QRect ligne(const char* nom, const QString& texte)
    {
        // The text must match exactly, including its capital: the file jeu.bin shows as "Jeu". The
        // first match wins. A missing row gives an empty rectangle, whose centre is no place to
        // click, so wait for the row when it may still be on its way.
        for (const QJsonValue v : controle(nom)["lignes"].toArray())
            if (v.toObject()["text"].toString() == texte)
                return rectangle(v.toObject());
        return {};
    }
    std::vector<QString> lignes(const char* nom)
    {
        std::vector<QString> textes;
        for (const QJsonValue v : controle(nom)["lignes"].toArray())
            textes.push_back(v.toObject()["text"].toString());
        return textes;
    }
    // The desk open on folder "Jeux" and its program "Jeu", whose balloon
    // menu shows.
    void ouvrirmenujeu()
    {
        // The program is written before the window opens, so that the lists find it. Callers check
        // HasFatalFailure() afterwards, since an ASSERT in here doesn't end the test.
        programme(projet1("jeux\\jeu.bin"), {jeu});
        ouvrir();
        ouvrirdossier("Jeux");
        cliquerDroit(ligne("Bbureau(1)", "Jeu").center());
        ASSERT_TRUE(xvfb::attendre([&] { return f->InfoBulle1().visible(); }));
        calme();
    }
    static void cliquerDroit(QPoint p)
    {
        // Press and release carry no position, so the pointer has to be moved first. Button 3 is
        // the right one.
        xvfb::deplacer(p);
        xvfb::appuyer(3);
        xvfb::relacher(3);
    }
    // A click on a row of the balloon, once it shows.
    void choisir(const QString& entree)
    {
        QRect r;
        // The condition stores the rectangle it finds, so the click below uses the position seen
        // by the last poll. Because of this wait, choisir() can directly follow a right click.
        ASSERT_TRUE(xvfb::attendre([&] { return !(r = ligne("InfoBulle1", entree)).isEmpty(); }))
            << entree.toStdString();
        xvfb::cliquer(r.center());
    }
    static bool montre(forms::Form& fenetre)
    {
        // Used as a polled condition, also while the form has no window yet; each test protects
        // the one after it.
        return fenetre.isLoaded() && fenetre.fenetreQt() && fenetre.fenetreQt()->isVisible();
    }
    static QPoint centre(forms::Control& c)
    {
        QWidget* w = c.widgetQt();
        // Screen coordinates, as the X pointer needs. A control without a widget gives the point
        // (0, 0).
        return w ? w->mapToGlobal(w->rect().center()) : QPoint();
    }
    // The run-time window, once it shows, is closed as its user would.
    void fermerexecution()
    {
        // This only arms the closing and returns at once. Call it before the click that launches
        // the program, and set vuexecution back to false before a second run.
        quand(
            [] {
                Vexo::FrmVexo1* e = Vexo::fenetrechargee();
                return e && e->fenetreQt() && e->fenetreQt()->isVisible() && Vexo::drapexec == 1;
            },
            [this] {
                Vexo::FrmVexo1* e = Vexo::fenetrechargee();
                // Set as soon as the window has been seen, before it closes. Tests therefore also
                // wait for execbureau to return to 0 to know that the run is over.
                vuexecution = true;
                // The click below is computed from Qt's geometry, which must first agree with
                // where the X server has put the window.
                xvfb::attendre([e] { return xvfb::posee(e->fenetreQt()); });
                garder("execution");
                // Without a window manager the window gets the keyboard only when asked.
                xvfb::cliquer(e->fenetreQt()->geometry().center() + QPoint(100, 80));
                e->fenetreQt()->activateWindow();
                // Escape goes to whichever window holds the keyboard, so it is sent only once this
                // one is active.
                xvfb::attendre([e] { return e->fenetreQt()->isActiveWindow(); });
                xvfb::touche("Escape");
            });
    }
    // The choice box answered by one of its two buttons.
    void repondre(bool action)
    {
        // Armed before the click that brings up the box, since the answer may have to be given
        // while that click is still being handled. Bouton2 carries out the action, bouton3 cancels
        // it.
        quand([] { return montre(forms::instance<Frmopt1>()); },
              [action] {
                  Frmopt1& b = forms::instance<Frmopt1>();
                  xvfb::attendre([&b] { return xvfb::posee(b.fenetreQt()); });
                  // The cast gives both branches of the conditional the type forms::Control&,
                  // whatever the class of each button.
                  xvfb::cliquer(centre(action ? static_cast<forms::Control&>(b.Bouton2) : b.bouton3));
              });
    }
    // The prompt given a text, then Enter.
    void saisir(const std::string& texte)
    {
        // Arms the answer to the prompt, like repondre(). When an action asks for confirmation and
        // then for a text, both are armed beforehand and each waits for its own window.
        quand([] { return montre(forms::instance<Frmrequete>()); },
              [texte] {
                  Frmrequete& r = forms::instance<Frmrequete>();
                  xvfb::attendre([&r] { return xvfb::posee(r.fenetreQt()); });
                  xvfb::cliquer(centre(r.Text1));
                  // Clears a text already in the box, up to 40 characters before the caret; the
                  // click above is what places the caret.
                  for (int i = 0; i < 40; ++i)
                      xvfb::touche("BackSpace");
                  // Each character is passed as the name of its key, which works for plain
                  // letters: "course" gives six presses. Punctuation would need its key name
                  // instead, such as "minus".
                  for (char c : texte)
                      xvfb::touche(std::string(1, c).c_str());
                  xvfb::touche("Return");
              });
    }
    // The message box, read and closed.
    void lire(std::string& message)
    {
        // The caller's string is filled later, when the box shows, so it must live until then.
        // Tests start with an empty string and wait for it to be filled, which tells them the box
        // has come.
        quand([] { return montre(forms::instance<fmsgbox>()); },
              [&message] {
                  fmsgbox& m = forms::instance<fmsgbox>();
                  // Copied before the click below closes the box.
                  message = m.lemes;
                  xvfb::attendre([&m] { return xvfb::posee(m.fenetreQt()); });
                  xvfb::cliquer(centre(m.Bouton1));
              });
    }
    void garder(const std::string& nom)
    {
        // Window 0 is the whole screen, so dialogs and the run-time window are in the picture
        // along with the desk.
        xvfb::garder(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), nom);
    }
    // Settles: the events pending handled, and every window shown stands
    // on the X server where Qt has it (the state is written when read).
    static void calme() { EXPECT_TRUE(xvfb::attendre(xvfb::posees)) << "a window did not take its place"; }

    // The desk lists open on a folder.
    void ouvrirdossier(const QString& dossier)
    {
        // The panel is opened only when hidden, so the helper can be called again while the lists
        // already show.
        if (!f->Picture3(42).visible())
            xvfb::cliquer(rect("Image4(3)").center());
        ASSERT_TRUE(xvfb::attendre([&] { return f->Picture3(42).visible(); }));
        calme();
        // If a folder's programs are showing, their first row, "Bureau", leads back to the list of
        // folders. This is how a test goes from "Jeux" to "Autres" without closing the panel.
        if (f->Bbureau(1).visible()) {
            xvfb::cliquer(ligne("Bbureau(1)", "Bureau").center());
            ASSERT_TRUE(xvfb::attendre([&] { return !f->Bbureau(1).visible(); }));
            calme();
        }
        ASSERT_TRUE(xvfb::attendre([&] { return !ligne("Bbureau(0)", dossier).isEmpty(); }));
        xvfb::cliquer(ligne("Bbureau(0)", dossier).center());
        // Even an empty folder passes the count test, because its list still holds the "Bureau"
        // row.
        ASSERT_TRUE(xvfb::attendre([&] {
            QWidget* w = f->Bbureau(1).widgetQt();
            return w && w->isVisible() && f->Bbureau(1).ListCount() > 0;
        }));
        calme();
    }

    // An icon entry of desk n.
    static void entree(int bureau, const char* log, const std::string& nom, const std::string& contenu)
    {
        // The content is four lines ending in CR LF: program, folder, project and icon number,
        // such as jeu, jeux, vexo3\projet1 and 12. A program directly in the project has "root" as
        // its folder. The entries are written before ouvrir().
        fichiers::ecrire(dossierdonnees + "\\tarvo\\" + std::to_string(bureau) + "\\" + log + "\\" + nom,
                         contenu);
    }
    std::string icones(int bureau, const char* log, const std::string& nom) const
    {
        return dossierdonnees + "\\tarvo\\" + std::to_string(bureau) + "\\" + log + "\\" + nom;
    }
    // The program of a runner has run and its road has ended.
    bool fini() const
    {
        // The three counters are also 0 before a launch begins, so vuexecution is what keeps a
        // wait from ending before the program has run.
        return vuexecution && f->execbureau == 0 && f->etatclic == 0 && f->lancementencours == 0;
    }
    static void vignette(const std::string& chemin, QSize taille)
    {
        QImage image(taille, QImage::Format_RGB32);
        image.fill(QColor(200, 40, 40));
        image.save(chemins::versLocal(chemin), "BMP");
    }

    // Members are destroyed in reverse order: the armed actions go first, then the window, and
    // last the folder that holds the window's files.
    QTemporaryDir dossier;
    std::unique_ptr<FrmVexo> f;
    // When the condition holds, the action runs, once: also inside the
    // modal windows that a click opens.
    xvfb::Quand quand;
    // Set by the action that fermerexecution() arms; nothing resets it between two runs of the
    // same test.
    bool vuexecution = false;
};

QSize taille(const std::string& image)
{
    // An image that is missing or unreadable has size 0 by 0, so a check for a width above 0 also
    // shows that the file exists and loads.
    return QImage(chemins::versLocal(image)).size();
}

} // namespace

// Follows a launch from the desk lists to its end: thumbnail beside the program, temporary files
// gone, panel closed, scripts unloaded. It then repeats the launch to see that an existing
// thumbnail stays unchanged.
TEST_F(Coquille, AClickOnADeskProgramRunsItAndMakesItsThumbnailOnce)
{
    programme(projet1("jeux\\jeu.bin"), {jeu});
    ouvrir();
    ouvrirdossier("Jeux");
    EXPECT_EQ(lignes("Bbureau(1)"), (std::vector<QString>{"Bureau", "Jeu"}));
    garder("listes");
    // Armed before the click: otherwise nothing would close the run-time window and the wait below
    // would run out.
    fermerexecution();
    xvfb::cliquer(ligne("Bbureau(1)", "Jeu").center());
    ASSERT_TRUE(
        xvfb::attendre([&] { return vuexecution && f->execbureau == 0 && f->lancementencours == 0; }, 60000));
    const std::string vignette = projet1("jeux\\jeu.bmp");
    ASSERT_TRUE(fichiers::estFichier(vignette));
    const QSize s = taille(vignette);
    EXPECT_TRUE(s.width() <= 180 && s.height() <= 180 && s.width() > 0) << s.width() << "x" << s.height();
    EXPECT_FALSE(fichiers::existe(dossiertemporaire + "\\fichier.tmp"));
    EXPECT_FALSE(fichiers::existe(dossiertemporaire + "\\capture.bmp"));
    EXPECT_FALSE(f->Picture3(42).visible());
    // A launch from the lists marks them to be rebuilt and remembers the program's name. A launch
    // from a desktop icon does neither, as the test of the icons checks.
    EXPECT_EQ(f->listesarefaire, 1);
    EXPECT_EQ(f->progmemo, "Jeu");
    EXPECT_EQ(Vexo::nbscripts, 0);

    // A second run leaves the thumbnail as it is.
    std::string avant, apres;
    fichiers::lire(vignette, avant);
    // Without this reset the wait below could end at once, on the flag left by the first run.
    vuexecution = false;
    // The launch closed the panel, so the folder has to be opened again.
    ouvrirdossier("Jeux");
    fermerexecution();
    xvfb::cliquer(ligne("Bbureau(1)", "Jeu").center());
    ASSERT_TRUE(xvfb::attendre([&] { return vuexecution && f->execbureau == 0; }, 60000));
    fichiers::lire(vignette, apres);
    EXPECT_EQ(avant, apres);
    EXPECT_EQ(Vexo::fenetrechargee(), nullptr);
}

TEST_F(Coquille, AProgramThatDoesNotCompileShowsNothingAndTheNextRuns)
{
    // Only the third script is wrong, with a parenthesis left open. The two good ones before it
    // make the check that nbscripts is back to 0 meaningful.
    programme(projet1("jeux\\casse.bin"), {"x = 1\n", "y = 2\n", "x = (1 +\n"});
    programme(projet1("jeux\\jeu.bin"), {jeu});
    ouvrir();
    ouvrirdossier("Jeux");
    // Emptied so that finding "Casse" in it later proves that this click was dealt with; the two
    // counters alone are already 0 before it.
    f->progchoisi.clear();
    xvfb::cliquer(ligne("Bbureau(1)", "Casse").center());
    // The launch is over once the desk has chosen the program and let go of
    // it; a run-time window or a message would hold it open.
    bool fenetre = false;
    ASSERT_TRUE(xvfb::attendre(
        [&] {
            // Keeps the memory of any window or message seen at one of the polls, even if it has
            // gone again by the end of the wait.
            fenetre = fenetre || Vexo::fenetrechargee() || montre(forms::instance<fmsgbox>());
            return cp1252::trim(f->progchoisi) == "Casse" && f->lancementencours == 0 && f->execbureau == 0;
        },
        60000));
    EXPECT_FALSE(fenetre);
    EXPECT_EQ(f->execbureau, 0);
    EXPECT_EQ(f->lancementencours, 0);
    EXPECT_EQ(Vexo::nbscripts, 0);
    EXPECT_EQ(Vexo::faireminiature, 0);
    EXPECT_FALSE(fichiers::existe(dossiertemporaire + "\\fichier.tmp"));
    EXPECT_FALSE(fichiers::existe(projet1("jeux\\casse.bmp")));

    // A normal launch after the failed one shows that no state was left behind that would block
    // the desk or the thumbnail.
    ouvrirdossier("Jeux");
    fermerexecution();
    xvfb::cliquer(ligne("Bbureau(1)", "Jeu").center());
    ASSERT_TRUE(xvfb::attendre([&] { return vuexecution && f->execbureau == 0; }, 60000));
    EXPECT_TRUE(fichiers::estFichier(projet1("jeux\\jeu.bmp")));
}

// Adds the same program twice through its menu, to the desktop and to the system bar, then runs it
// from each icon. Both additions go through the choice of a picture in Bvueicone, where row "12"
// is taken.
TEST_F(Coquille, TheProgramMenuPutsItOnTheDesktopAndTheSystemBarWhereItRuns)
{
    ouvrirmenujeu();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(lignes("InfoBulle1").size(), 12u);
    garder("menu-programme");
    choisir("Ajouter au bureau");
    ASSERT_TRUE(xvfb::attendre([&] { return !ligne("Bvueicone", "12").isEmpty(); }));
    EXPECT_FALSE(f->InfoBulle1().visible());
    xvfb::cliquer(ligne("Bvueicone", "12").center());
    ASSERT_TRUE(xvfb::attendre([&] { return !ligne("ListView1", "Jeu").isEmpty(); }));
    std::vector<std::string> lu;
    fichiers::lireLignes(icones(1, "log1", "jeu.dat"), lu);
    // The four lines of an entry in their order; entree() writes the same layout by hand for other
    // tests.
    EXPECT_EQ(lu, (std::vector<std::string>{"jeu", "jeux", "vexo3\\projet1", "12"}));

    ouvrirdossier("Jeux");
    cliquerDroit(ligne("Bbureau(1)", "Jeu").center());
    choisir("Epingler a la barre des taches");
    // Waits until the view holds every picture of the image list, so that row "12" no longer moves
    // before it is clicked.
    ASSERT_TRUE(xvfb::attendre([&] { return f->Bvueicone().count() == f->ImageList1.nombre(); }));
    calme();
    xvfb::cliquer(ligne("Bvueicone", "12").center());
    ASSERT_TRUE(xvfb::attendre([&] { return !rect("Image1(10)").isEmpty(); }));
    EXPECT_TRUE(fichiers::estFichier(icones(1, "log2", "jeu.dat")));
    // The tag joins picture number, caption and folder with bars. The caption has its capital, the
    // folder keeps the spelling of the file.
    EXPECT_EQ(f->Image1(10).tag(), "12|Jeu|jeux");
    calme();
    garder("bureau-icones");

    // Both icons run it; each makes its own thumbnail.
    fermerexecution();
    xvfb::cliquer(ligne("ListView1", "Jeu").center());
    ASSERT_TRUE(xvfb::attendre([&] { return fini(); }, 60000));
    const QSize bureau = taille(icones(1, "log1", "jeu.bmp"));
    // A desktop icon's thumbnail may reach 200 pixels a side, while those of the system bar and of
    // the lists stop at 180.
    EXPECT_TRUE(bureau.width() > 0 && bureau.width() <= 200 && bureau.height() <= 200);
    EXPECT_EQ(f->ListView1().selectedItem(), 0);
    EXPECT_EQ(f->listesarefaire, 0);
    EXPECT_TRUE(f->progmemo.empty());
    vuexecution = false;
    fermerexecution();
    xvfb::cliquer(rect("Image1(10)").center());
    ASSERT_TRUE(xvfb::attendre([&] { return fini(); }, 60000));
    const QSize barre = taille(icones(1, "log2", "jeu.bmp"));
    EXPECT_TRUE(barre.width() > 0 && barre.width() <= 180 && barre.height() <= 180);
    // Running from an icon writes the thumbnail next to the icon's entry, not next to the program.
    EXPECT_FALSE(fichiers::existe(projet1("jeux\\jeu.bmp")));
}

TEST_F(Coquille, IconMenusRenameTheIconAndItsThumbnailFollows)
{
    programme(projet1("jeux\\jeu.bin"), {jeu});
    // Both places get an entry with the same name and its own thumbnail, so the two renames below
    // can be told apart.
    for (const char* log : {"log1", "log2"}) {
        entree(1, log, "jeu.dat", "jeu\r\njeux\r\nvexo3\\projet1\r\n12\r\n");
        vignette(icones(1, log, "jeu.bmp"), {160, 90});
    }
    ouvrir();
    cliquerDroit(ligne("ListView1", "Jeu").center());
    ASSERT_TRUE(xvfb::attendre([&] { return f->InfoBulle1().visible(); }));
    calme();
    EXPECT_EQ(lignes("InfoBulle1"), (std::vector<QString>{"Editeur Vexo", "Renommer", "Retirer du bureau",
                                                          "Commentaires", "Effacer la vignette"}));
    EXPECT_EQ(f->InfoBulle1().TypeBullet(), 3);
    garder("menu-icone");
    // The rename goes through the choice box and the prompt, so both answers are armed before the
    // entry is clicked.
    repondre(true);
    saisir("course");
    choisir("Renommer");
    // "course" is typed and shown as "Course", while the files on disk are looked for in lower
    // case.
    ASSERT_TRUE(xvfb::attendre([&] { return !ligne("ListView1", "Course").isEmpty(); }));
    EXPECT_TRUE(fichiers::estFichier(icones(1, "log1", "course.dat")));
    EXPECT_TRUE(fichiers::estFichier(icones(1, "log1", "course.bmp")));
    EXPECT_FALSE(fichiers::existe(icones(1, "log1", "jeu.dat")));
    EXPECT_FALSE(fichiers::existe(icones(1, "log1", "jeu.bmp")));

    // The system bar's icon: its menu above the bar, then the rename.
    cliquerDroit(rect("Image1(10)").center());
    ASSERT_TRUE(xvfb::attendre([&] { return f->InfoBulle1().visible(); }));
    calme();
    garder("menu-barre");
    // The menu of a bar icon must end at or above the top of the bar, so that it doesn't cover it.
    EXPECT_LE(rect("InfoBulle1").bottom(), rect("Barsys1").top());
    repondre(true);
    saisir("piste");
    choisir("Renommer");
    ASSERT_TRUE(xvfb::attendre([&] { return f->Image1(10).tag() == "12|Piste|jeux"; }));
    EXPECT_TRUE(fichiers::estFichier(icones(1, "log2", "piste.bmp")));
    EXPECT_FALSE(fichiers::existe(icones(1, "log2", "jeu.dat")));

    // "Annuler" changes nothing.
    cliquerDroit(ligne("ListView1", "Course").center());
    repondre(false);
    choisir("Retirer du bureau");
    // The file is there before the answer too, so checking it early would prove nothing: the test
    // first waits until the box has been answered and has gone.
    xvfb::attendre([&] { return quand.derniereFaite() && !montre(forms::instance<Frmopt1>()); });
    calme();
    EXPECT_TRUE(fichiers::estFichier(icones(1, "log1", "course.dat")));
}

TEST_F(Coquille, ProgramFilesAreCopiedPastedAndDeletedWhole)
{
    // A program is up to four parts: the .bin, its .bmp thumbnail, a "-ddn" .bin and a "-ddn"
    // folder. The folder gets a subfolder here so that copying and deleting have to go down into
    // it.
    programme(projet1("jeux\\jeu.bin"), {jeu});
    vignette(projet1("jeux\\jeu.bmp"), {100, 100});
    fichiers::ecrire(projet1("jeux\\jeu-ddn.bin"), "compagnon");
    fichiers::creerChemin(projet1("jeux\\jeu-ddn\\sous"));
    fichiers::ecrire(projet1("jeux\\jeu-ddn\\inf-0.txt"), "Un jeu.");
    fichiers::ecrire(projet1("jeux\\jeu-ddn\\sous\\x.txt"), "x");
    fichiers::creerChemin(projet1("autres"));
    entree(1, "log1", "jeu.dat", "jeu\r\njeux\r\nvexo3\\projet1\r\n12\r\n");
    entree(1, "log2", "jeu.dat", "jeu\r\njeux\r\nvexo3\\projet1\r\n12\r\n");
    ouvrir();
    ouvrirdossier("Jeux");
    cliquerDroit(ligne("Bbureau(1)", "Jeu").center());
    choisir("Copier");
    ouvrirdossier("Autres");
    const QRect liste = rect("Bbureau(1)");
    // A point near the bottom of the list, below its few rows, brings up the menu of the list
    // itself, which offers "Coller", instead of a program's menu.
    cliquerDroit({liste.center().x(), liste.bottom() - 20});
    ASSERT_TRUE(xvfb::attendre([&] { return f->InfoBulle1().visible(); }));
    EXPECT_EQ(f->InfoBulle1().Memvar, 4);
    choisir("Coller");
    ASSERT_TRUE(xvfb::attendre([&] { return !ligne("Bbureau(1)", "Jeu").isEmpty(); }));
    for (const char* partie :
         {"jeu.bin", "jeu.bmp", "jeu-ddn.bin", "jeu-ddn\\inf-0.txt", "jeu-ddn\\sous\\x.txt"})
        EXPECT_TRUE(fichiers::estFichier(projet1(std::string("autres\\") + partie))) << partie;

    // Onto itself: said, nothing copied.
    ouvrirdossier("Jeux");
    std::string message;
    // The refusal comes as a message box, so its reader is armed before the paste.
    lire(message);
    cliquerDroit({liste.center().x(), liste.bottom() - 20});
    choisir("Coller");
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); }));
    EXPECT_EQ(message, texte(183));

    // Deleted: the four parts, and the icons that named it.
    ouvrirdossier("Jeux");
    repondre(true);
    cliquerDroit(ligne("Bbureau(1)", "Jeu").center());
    choisir("Supprimer");
    ASSERT_TRUE(xvfb::attendre([&] { return !fichiers::existe(projet1("jeux\\jeu.bin")); }));
    calme();
    for (const char* partie : {"jeu.bmp", "jeu-ddn.bin", "jeu-ddn"})
        EXPECT_FALSE(fichiers::existe(projet1(std::string("jeux\\") + partie))) << partie;
    EXPECT_FALSE(fichiers::existe(icones(1, "log1", "jeu.dat")));
    EXPECT_FALSE(fichiers::existe(icones(1, "log2", "jeu.dat")));
    // The one item left is the recycle bin, "Poubelle", which is in ListView1 beside the program
    // icons.
    EXPECT_EQ(f->ListView1().count(), 1);
    EXPECT_FALSE(f->Image1(10).visible());
    // Deleting the original leaves the pasted copy in the other folder alone.
    EXPECT_TRUE(fichiers::estFichier(projet1("autres\\jeu.bin")));
}

TEST_F(Coquille, DesksSwitchWithTheirIconsWallpaperAndNames)
{
    programme(dossierdonnees + "\\vexo\\vexo3\\projet3\\jeu3.bin", {jeu});
    // "root" because jeu3.bin lies directly in projet3, not in a folder of it.
    entree(3, "log1", "jeu3.dat", "jeu3\r\nroot\r\nvexo3\\projet3\r\n5\r\n");
    QImage fond(320, 180, QImage::Format_RGB32);
    fond.fill(QColor(150, 40, 60));
    fond.save(chemins::versLocal(dossierdonnees + "\\tarvo\\img\\3.jpg"), "PNG");
    ouvrir();
    xvfb::cliquer(rect("Image4(30)").center());
    ASSERT_TRUE(xvfb::attendre([&] { return f->Picture3(57).visible(); }));
    calme();
    garder("menu-lateral");
    xvfb::cliquer(rect("Label2(8)").center());
    ASSERT_TRUE(xvfb::attendre([&] { return f->Picture3(44).visible(); }));
    calme();
    // Label2(17) is the entry of desk 3 in the sub-menu of the desks, and the same label shows its
    // new name after the rename below.
    xvfb::cliquer(rect("Label2(17)").center());
    ASSERT_TRUE(xvfb::attendre([&] { return f->bpgbur == 3; }));
    calme();
    EXPECT_EQ(controle("Label7(0)")["text"].toString(), "Bureau 3");
    EXPECT_EQ(lignes("ListView1"), (std::vector<QString>{"Poubelle", "Jeu3"}));
    EXPECT_EQ(f->projetbureau, "vexo3\\projet3");
    const QImage ecran = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    // The point lies on bare wallpaper. The picture is one plain colour, so stretching it to the
    // screen doesn't change the pixel.
    EXPECT_EQ(ecran.pixelColor(960, 400), QColor(150, 40, 60));
    garder("bureau-3");

    // The desk-list icon runs it on this desk.
    fermerexecution();
    xvfb::cliquer(ligne("ListView1", "Jeu3").center());
    ASSERT_TRUE(xvfb::attendre([&] { return fini(); }, 60000));

    // Renamed from its icon in the desks' sub-menu.
    xvfb::cliquer(rect("Image4(30)").center());
    xvfb::cliquer(rect("Label2(8)").center());
    ASSERT_TRUE(xvfb::attendre([&] { return f->Picture3(44).visible(); }));
    calme();
    saisir("salle");
    xvfb::cliquer(rect("Image4(19)").center());
    ASSERT_TRUE(xvfb::attendre([&] { return f->Label2(17).caption() == "Salle"; }));
    std::vector<std::string> noms;
    fichiers::lireLignes(dossierdonnees + "\\tarvo\\data.txt", noms);
    // The names of all twelve desks are saved, one per line, and desk n is at index n - 1:
    // "Salle", for desk 3, is noms[2].
    ASSERT_EQ(noms.size(), 12u);
    EXPECT_EQ(noms[2], "Salle");
    EXPECT_EQ(noms[0], "Bureau 1");
    EXPECT_EQ(noms[11], "Bureau 12");
}

TEST_F(Coquille, TheSideBarOpensTheProgramEditor)
{
    ouvrir();
    xvfb::cliquer(rect("Image4(30)").center());
    ASSERT_TRUE(xvfb::attendre([&] { return f->Picture3(57).visible(); }));
    calme();
    EXPECT_EQ(controle("Label2(12)")["text"].toString(), "Editeur Vexo");
    xvfb::cliquer(rect("Label2(12)").center());
    // The desk's Picture3(41) being hidden is the sign that the editor has taken its place.
    ASSERT_TRUE(xvfb::attendre([&] { return !f->Picture3(41).visible(); }));
    calme();
    garder("editeur");
    EXPECT_FALSE(f->Picture3(57).visible());
    EXPECT_EQ(stylebureau, 0);
    EXPECT_EQ(controle("Onglet")["text"].toString(), "Editeur Vexo");
    // The editor takes what is typed.
    const QRect texte = rect("Text1");
    ASSERT_FALSE(texte.isEmpty());
    xvfb::cliquer(texte.center());
    for (const char* c : {"a", "b"})
        xvfb::touche(c);
    ASSERT_TRUE(xvfb::attendre([&] { return f->Text1().text() == "ab"; }));
}

TEST_F(Coquille, TheProgramMenuOpensTheProgramInTheEditor)
{
    ouvrirmenujeu();
    ASSERT_FALSE(HasFatalFailure());
    choisir("Editeur Vexo");
    // Waits for the program's name as well as for the editor, since the text checked below belongs
    // to the loaded program.
    ASSERT_TRUE(xvfb::attendre([&] { return !f->Picture3(41).visible() && f->nomprogcourant == "Jeu"; }));
    calme();
    EXPECT_FALSE(f->Picture3(42).visible());
    EXPECT_NE(f->Text1().text().find("Bonjour"), std::string::npos) << f->Text1().text();
    EXPECT_EQ(etat()["programme"].toString(), "Jeu");
    garder("editeur-jeu");
}

TEST_F(Coquille, TheClientModeLocksTheDeskBehindItsPassword)
{
    ouvrir();
    // A point of the desk away from icons and bars, so that the menu of the desk itself opens.
    cliquerDroit({1500, 300});
    ASSERT_TRUE(xvfb::attendre([&] { return f->InfoBulle1().visible(); }));
    calme();
    EXPECT_EQ(f->InfoBulle1().TitleText(), texte(529) + " 1");
    garder("menu-bureau");
    choisir("Configuration du mode client");
    ASSERT_TRUE(xvfb::attendre([&] { return f->Picture3(48).visible(); }));
    calme();
    const QRect cocher = rect("Check1(9)");
    // Seven pixels from the left edge falls on the box of the check control, whatever the length
    // of its caption.
    xvfb::cliquer({cocher.left() + 7, cocher.center().y()});
    // The password is typed in both boxes, and the two entries have to agree.
    for (const char* boite : {"Text9(16)", "Text9(17)"}) {
        xvfb::cliquer(rect(boite).center());
        for (const char* c : {"c", "l", "e", "f"})
            xvfb::touche(c);
    }
    garder("mode-client");
    xvfb::cliquer(rect("btoolbar7(10)").center());
    calme();
    std::vector<std::string> lu;
    ASSERT_TRUE(fichiers::lireLignes(dossierdonnees + "\\conf\\tarvo.dat", lu));
    ASSERT_EQ(lu.size(), 11u);
    EXPECT_EQ(lu[0], " 1 ");
    // The last of the eleven lines holds the password in hashed form; the end of the test checks
    // that the typed word is nowhere in the file.
    EXPECT_TRUE(formehachee(lu[10])) << lu[10];

    std::string message;
    lire(message);
    cliquerDroit({1500, 300});
    choisir("Activer mode client");
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); }));
    EXPECT_EQ(message, texte(534));
    // modeclient() is -1 while the desk is locked and 0 once it is open.
    EXPECT_EQ(modeclient(), -1);
    calme();
    EXPECT_FALSE(rect("Image1(26)").isEmpty());
    cliquerDroit({1500, 300});
    calme();
    EXPECT_FALSE(f->InfoBulle1().visible());

    // While locked, the side bar has no way to the start chooser.
    xvfb::cliquer(rect("Image4(30)").center());
    ASSERT_TRUE(xvfb::attendre([&] { return f->Picture3(57).visible(); }));
    calme();
    // An empty rectangle means the entry doesn't show. Label2(14), checked next, does show, which
    // proves that the menu itself is open and only this entry is withheld.
    EXPECT_TRUE(rect("Label2(7)").isEmpty());
    EXPECT_FALSE(rect("Label2(14)").isEmpty());

    // The unlock icon: a wrong password leaves the lock, the right one opens it.
    saisir("faux");
    xvfb::cliquer(rect("Image1(26)").center());
    calme();
    // The lock must still hold after the wrong password; only then is the right one tried on the
    // same icon.
    EXPECT_EQ(modeclient(), -1);
    saisir("clef");
    xvfb::cliquer(rect("Image1(26)").center());
    ASSERT_TRUE(xvfb::attendre([&] { return modeclient() == 0; }));
    calme();
    EXPECT_TRUE(rect("Image1(26)").isEmpty());

    // The side bar's way to the start chooser, which leads back to the desk.
    xvfb::cliquer(rect("Image4(30)").center());
    ASSERT_TRUE(xvfb::attendre([&] { return f->Picture3(57).visible(); }));
    calme();
    bool choix = false;
    // The start chooser is answered by an armed action, because it may hold the click that opens
    // it until it is closed.
    quand([] { return montre(forms::instance<Frmgadget>()); },
          [&choix] {
              choix = true;
              xvfb::attendre([] { return xvfb::posee(forms::instance<Frmgadget>().fenetreQt()); });
              xvfb::cliquer(centre(forms::instance<Frmgadget>().Bouton1));
          });
    xvfb::cliquer(rect("Label2(7)").center());
    ASSERT_TRUE(xvfb::attendre([&] { return choix && f->fenetreQt()->isVisible(); }));
    std::string contenu;
    fichiers::lire(dossierdonnees + "\\conf\\tarvo.dat", contenu);
    EXPECT_EQ(contenu.find("clef"), std::string::npos);
}

// Puts a file in the user's trash, then clicks the bin twice: cancelled the first time, confirmed
// the second. The file must outlast the first answer and be gone after the second.
TEST_F(Coquille, TheRecycleBinAsksBeforeEmptyingTheUsersTrash)
{
    const std::string jete = dossierdonnees + "\\jete.txt";
    fichiers::ecrire(jete, "x");
    ASSERT_TRUE(corbeille::deplacer(jete));
    // The trash keeps the discarded files under its "files" folder, here with the original name.
    const QString dansCorbeille = corbeille::dossierPrincipal() + "/files/jete.txt";
    ASSERT_TRUE(QFile::exists(dansCorbeille));
    ouvrir();
    bool demande = false;
    quand([] { return montre(forms::instance<Frmopt1>()); },
          [&demande] {
              // The caption is read while the box is open and kept in a flag, so the wait below
              // succeeds only if the right question was asked.
              demande = forms::instance<Frmopt1>().Bouton2.Caption() == "Vider la corbeille ?";
              xvfb::attendre([] { return xvfb::posee(forms::instance<Frmopt1>().fenetreQt()); });
              xvfb::cliquer(centre(forms::instance<Frmopt1>().bouton3));
          });
    xvfb::cliquer(ligne("ListView1", "Poubelle").center());
    // etatclic back at 0 means the click has been dealt with to its end, so the file check that
    // follows comes after the refusal took effect.
    ASSERT_TRUE(xvfb::attendre([&] { return demande && f->etatclic == 0; }));
    EXPECT_TRUE(QFile::exists(dansCorbeille));
    repondre(true);
    xvfb::cliquer(ligne("ListView1", "Poubelle").center());
    ASSERT_TRUE(xvfb::attendre([&] { return !QFile::exists(dansCorbeille); }));
}
