// The backup pages on a real X server, driven with the real pointer and
// keyboard at the rectangles of each page's block of the main window's
// state: the first bank page opened from the bank menu's "Archiveur" entry,
// a program archived under a name, described, deleted from the bank and
// restored; the Manager page's whole-folder restore, whose replaced tree is
// found in the trash; the keyword page opened from the function
// reference's button, an item archived, described, deleted and restored;
// the class page opened through the tool protocol, its quick backup
// restored over a changed folder; the desk's software library page, a set
// made, a desk program archived into it, installed again and the archive
// deleted, each action chosen in its list and its names typed.
#include "common/connexionftp.h"
#include "common/nompropre.h"
#include "common/profilftp.h"
#include "designer/concepteur.h"
#include "desk/frmvexo.h"
#include "dialogs/fmsgbox.h"
#include "dialogs/frmopt1.h"
#include "dialogs/frmrequete.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"
#include "script/compiler/syntaxe.h"
#include "script/gadgets/gadgets.h"
#include "script/installation/installation.h"
#include "script/interpreter/vexo.h"
#include "start/globales.h"
#include "start/options.h"
#include "start/textes.h"
#include "tests/support/serveur_ftp.h"
#include "tests/xvfb/formes_x.h"
#include "tests/xvfb/premiereheure_x.h"
#include "tests/xvfb/serveur_x.h"
#include "tools/archives/frmconf1.h"
#include "tools/archives/frmconf12.h"
#include "tools/archives/frmtransfert.h"
#include "tools/archives/installation.h"
#include "tools/backup/installation.h"
#include "tools/backup/operations.h"
#include "tools/backup/pages.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>

using namespace Module1;
using xvfb::calme;
using xvfb::centre;

namespace
{

// A folder tree as relative path -> digest of its bytes (folders marked).
std::map<QString, QByteArray> empreinte(const QString& racine)
{
    // Digests rather than sizes or dates go into the map, so two trees compare equal with == when
    // they hold the same relative names and the same bytes. Time stamps play no part. The root's
    // own name is not in the keys either, which lets the tree of manager2 be compared directly
    // with that of manager1.
    std::map<QString, QByteArray> e;
    // Hidden entries are asked for as well, so a stray dot file left by a restore makes the
    // comparison fail instead of passing unseen.
    QDirIterator it(racine, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString rel = QDir(racine).relativeFilePath(it.filePath());
        // Folders get an entry of their own, so an empty folder that is lost or left behind shows
        // as a difference. The marker is 9 bytes long and an MD5 digest 16, so a folder can't be
        // mistaken for a file.
        if (it.fileInfo().isDir()) {
            e[rel] = "<dossier>";
            continue;
        }
        QFile f(it.filePath());
        // A file that can't be opened stays in the map under a marker, so it differs from its
        // readable counterpart instead of dropping out of the comparison.
        e[rel] = f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5)
                                             : QByteArray("<illisible>");
    }
    return e;
}

// Fixture whose data folder is new for each test, while the main window and the pages are single
// instances shared by the whole process through forms::instance. That split explains most of the
// set-up: paths and globals are set again each time, pages are unloaded afterwards, and the
// opening helpers cope with a main window that is already loaded. Tests act through the pointer
// and keyboard, then check the JSON state, the forms' members and the files on disk.
class Sauvegarde : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip here leaves SetUp at once and the test body isn't run, but GoogleTest still calls
        // TearDown. The clean-up therefore can't assume that anything below was reached, and it
        // asks a form whether it is loaded before touching it.
        if (!xvfb::actif())
            GTEST_SKIP() << "no X server";
        ASSERT_TRUE(runtime.isValid());
        // The state file lives in its own temporary folder, apart from the program's data, so
        // rewriting it can't disturb a fingerprint taken of a data tree. The variable must name
        // the same path that bloc() reads.
        etat = runtime.path() + "/etat.json";
        qputenv("TARVO_ETAT", etat.toLocal8Bit());
        tabtextes = textesfrancais();
        // Comes before the folder-making below, which builds its paths on dossierdonnees and
        // dossiertemporaire.
        fixerdossiers(dossier.path() + "/donnees");
        dossierprogramme = chemins::versWindows(QString(TARVO_SOURCE_DIR) + "/assets");
        // Makes 24 folders, from tarvo\1\log1 to tarvo\12\log2.
        for (int n = 1; n <= 12; ++n)
            for (const char* d : {"\\log1", "\\log2"})
                fichiers::creerChemin(dossierdonnees + "\\tarvo\\" + std::to_string(n) + d);
        for (const char* d : {"\\tarvo\\img", "\\conf", "\\vexo\\vexo3\\projet1", "\\documentation\\Tarvo",
                              "\\vexo\\vexo1\\0", "\\vexo\\vexo5"})
            fichiers::creerChemin(dossierdonnees + d);
        // One folder for each archive category. An archive's file name starts with its folder's
        // letter in lower case: a program archived as "outils" in category D is D/d-outils.tarvo.
        // A, B and C are not made here; the project archive test, which uses them, makes its own.
        for (const char* c : {"D", "E", "F", "G", "H", "4", "6", "I", "J", "K", "L", "M", "5", "7", "N",
                              "O", "P", "W", "X", "Y", "Z", "S", "T", "U", "V", "0", "1", "2", "3"})
            fichiers::creerChemin(dossierdonnees + "\\backup\\vexo\\" + c);
        fichiers::creerChemin(dossiertemporaire);
        fichiers::ecrire(dossierdonnees + "\\tarvo\\theme.dat", "0");
        // The project whose tree the tests prepare under vexo/vexo3/projet1 in the data folder.
        // The two must name the same place, or the project pages would work on another tree than
        // the one being checked.
        projetcourant = "vexo3\\projet1";
        // Options are a global that outlives a test, so they go back to their defaults before each
        // one.
        optionsdemarrage = OptionsDemarrage();
        // The script engine is set up once for the process, unlike the globals above, which are
        // assigned again for each test. The flag is raised after the four calls, and their order
        // is part of the set-up.
        static bool moteur = false;
        if (!moteur) {
            Vexo::installertout();
            Vexo::initsyntaxe();
            Vexo::razinterpreteur(1);
            Vexo::initmoteur();
            moteur = true;
        }
        // The pointer stays where the last test left it, so each test starts with it in the same
        // place: the middle of the 1920-pixel width, just above the bottom edge of a 1080-pixel
        // screen.
        xvfb::deplacer({960, 1075});
    }
    void TearDown() override
    {
        // Emptied first: queued reactions hold references to local variables of the test body,
        // such as its message string, and those are gone by now. A reaction firing during the
        // unloading below would write into dead storage.
        quand.vider();
        // A test that stops at a failed assertion leaves its page open. As the page objects are
        // shared, it would still be loaded, with its old choices, when the next test asks for it.
        for (BackupPage* p : std::initializer_list<BackupPage*>{
                 &forms::instance<FrmConf3>(), &forms::instance<FrmConf5>(), &forms::instance<FrmConf9>(),
                 &forms::instance<FrmConf10>(), &forms::instance<FrmConf7>(), &forms::instance<FrmConf8>(),
                 &forms::instance<FrmConf11>(), &forms::instance<FrmConf15>(), &forms::instance<FrmConf1>()})
            if (p->isLoaded())
                p->decharger();
        if (forms::instance<FrmConf12>().isLoaded())
            forms::instance<FrmConf12>().decharger();
        // The main window is only hidden, not unloaded. The next test finds it loaded, so
        // ouvrirvexo() doesn't install the tools twice and bureau() takes its short route.
        if (vexo().isLoaded())
            vexo().hide();
        qunsetenv("TARVO_ETAT");
    }

    static FrmVexo& vexo() { return forms::instance<FrmVexo>(); }
    static QString donnees(const QString& relatif)
    {
        // Two path notations meet here. The program's own globals and the fichiers functions use
        // the Windows form with backslashes, while QFile, QDir and the fingerprints need the local
        // form. Pass `relatif` with forward slashes and no leading one: donnees("keywords") gives
        // the keywords folder under the data root.
        return chemins::versLocal(dossierdonnees) + "/" + relatif;
    }

    // Loads the main window on its first use and shows it again later. A failed ASSERT in a helper
    // returns from that helper only, so callers check HasFatalFailure() afterwards; otherwise the
    // test would go on clicking on a window that isn't there.
    void ouvrirvexo()
    {
        FrmVexo& f = vexo();
        if (!f.isLoaded()) {
            // Both installers hook their pages onto this one window, so they run once, right after
            // it is loaded.
            ASSERT_TRUE(f.load());
            tools::backup::installer(f);
            tools::archives::installer(f);
        }
        f.montrer();
        QWidget* w = f.fenetreQt();
        // The native handle is null until the window has been created, hence the test on it before
        // isExposed(). Real clicks go to whatever stands on the screen at that point, so nothing
        // may be clicked before the window is exposed.
        ASSERT_TRUE(xvfb::attendre([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }));
        w->activateWindow();
        calme();
    }
    static bool montre(forms::Form& fenetre)
    {
        // The order matters: this is polled while a form may not be loaded yet, so its Qt window
        // is looked at only once the form is loaded and the pointer isn't null.
        return fenetre.isLoaded() && fenetre.fenetreQt() && fenetre.fenetreQt()->isVisible();
    }

    // The page's block of the state, written now ("": the main window's).
    QJsonObject bloc(const QString& forme)
    {
        // The state is written afresh on each call, so a polled condition sees the present and not
        // an old snapshot. A file that can't be opened or a block that isn't there yields an empty
        // object, and a wait for some value then simply goes on.
        vexo().ecrireetat();
        QFile f(etat);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QJsonObject e = QJsonDocument::fromJson(f.readAll()).object();
        return forme.isEmpty() ? e : e[forme].toObject();
    }
    // A row of a control of the block (a bar or an item), by its text.
    QRect rangee(const QString& forme, const QString& controle, const QString& texte)
    {
        // The text must match the row exactly as it is displayed, capitals included: the program
        // stored as "calc" is looked up as "Calc". The rectangle is in screen coordinates, since
        // callers click its centre directly. Without a match the result is an empty rectangle,
        // which the callers take as "not shown".
        for (const QJsonValue c : bloc(forme)["controles"].toArray()) {
            if (c.toObject()["nom"].toString() != controle)
                continue;
            for (const QJsonValue v : c.toObject()["lignes"].toArray()) {
                const QJsonObject o = v.toObject();
                if (o["text"].toString() == texte)
                    return QRect(o["x"].toInt(), o["y"].toInt(), o["w"].toInt(), o["h"].toInt());
            }
        }
        return {};
    }
    QRect place(const QString& forme, const QString& controle)
    {
        // An empty rectangle means that the control isn't in the block at present. Tests rely on
        // this in both directions: they wait for Combo4's rectangle to fill when the exchange
        // panel opens and to become empty again when it closes.
        for (const QJsonValue c : bloc(forme)["controles"].toArray())
            if (c.toObject()["nom"].toString() == controle) {
                const QJsonObject o = c.toObject();
                return QRect(o["x"].toInt(), o["y"].toInt(), o["w"].toInt(), o["h"].toInt());
            }
        return {};
    }
    void cliquerrangee(const QString& forme, const QString& controle, const QString& texte)
    {
        // The rectangle is read again on each poll and kept in `r`, so the click uses the latest
        // position. The whole block is streamed only on failure, to show which rows were there
        // instead.
        QRect r;
        ASSERT_TRUE(xvfb::attendre([&] { return !(r = rangee(forme, controle, texte)).isEmpty(); }))
            << controle.toStdString() << " " << texte.toStdString() << "\n"
            << QJsonDocument(bloc(forme)).toJson().toStdString();
        calme();
        xvfb::cliquer(r.center());
    }
    void cliquercontrole(const QString& forme, const QString& controle)
    {
        QRect r;
        ASSERT_TRUE(xvfb::attendre([&] { return !(r = place(forme, controle)).isEmpty(); }))
            << controle.toStdString();
        calme();
        xvfb::cliquer(r.center());
    }

    // The answers of a command, queued before its click: the choice box's
    // first button, a name typed into the prompt (none: no prompt), then
    // the closing message read and closed.
    void repondre(const std::string& nom, std::string& message)
    {
        // Reactions are queued before the click because a command may open its boxes while the
        // click is still being handled, leaving no later point in the test to answer them. Each
        // waits for its own condition, not for its turn. `message` is held by reference and must
        // outlive the queue, or be dropped from it with quand.vider().
        quand([] { return montre(forms::instance<Frmopt1>()); },
              [] {
                  calme();
                  xvfb::cliquer(centre(forms::instance<Frmopt1>().Bouton2));
              });
        // With an empty name no reaction to the prompt is queued, so a prompt that did appear
        // would stay unanswered and the test would fail waiting for its message.
        if (!nom.empty())
            quand([] { return montre(forms::instance<Frmrequete>()); },
                  [nom] {
                      QWidget* w = forms::instance<Frmrequete>().fenetreQt();
                      // Typed keys go to the active window, so the prompt must have the focus
                      // first. Control+A then selects any proposed text, and the name replaces it
                      // instead of being added to it.
                      w->activateWindow();
                      EXPECT_TRUE(xvfb::attendre([w] { return w->isActiveWindow(); }));
                      calme();
                      xvfb::cliquer(centre(forms::instance<Frmrequete>().Text1));
                      xvfb::toucheAvec("Control_L", "a");
                      // Keys are sent by their X names. For a letter or a digit the name is the
                      // character itself, so names made of those can be passed directly; a space
                      // would need the name "space", as the description typed further down shows.
                      for (char c : nom)
                          xvfb::touche(std::string(1, c).c_str());
                      xvfb::touche("Return");
                  });
        accuser(message);
    }
    // The next message box read into `message` and closed.
    void accuser(std::string& message)
    {
        // The text is copied before the box is closed. Tests wait for `message` to become
        // non-empty, so it has to be cleared before the next command: the old text would end the
        // wait at once and be checked in place of the new one.
        quand([] { return montre(forms::instance<fmsgbox>()); },
              [&message] {
                  fmsgbox& m = forms::instance<fmsgbox>();
                  message = m.lemes;
                  calme();
                  xvfb::cliquer(centre(m.Bouton1));
              });
    }
    // The bank menu's button `bouton`, then its entry `entree`.
    void menubanque(int bouton, int entree)
    {
        // Buttons are numbered from 1 while their rectangles are indexed from 0. With
        // menubanque(3, 9) the caption of entry 9 of the third button is read, and the rectangle
        // at index 2 is clicked. The caption then identifies the entry in the open menu.
        BarreOutils& banques = vexo().barre("MMenub7");
        const std::string legende = banques.entree(bouton, entree);
        QWidget* w = banques.widgetQt();
        ASSERT_TRUE(w && w->isVisible());
        const QPoint p = w->mapToGlobal(banques.placesBoutons().at(std::size_t(bouton - 1)).center());
        // Queued ahead of the click that opens the menu, so the popup is met as soon as it is
        // there.
        quand([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
              [legende] {
                  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                  for (QAction* a : menu->actions())
                      if (a->text().toStdString() == cp1252::toUtf8(legende)) {
                          // The bar holds its captions in code page 1252 and Qt in Unicode, hence
                          // the conversion before they are compared. The point is clicked only
                          // once the menu has settled and really receives clicks there.
                          const QPoint c = menu->mapToGlobal(menu->actionGeometry(a).center());
                          EXPECT_TRUE(
                              xvfb::attendre([&] { return xvfb::posee(menu) && xvfb::cliquable(c); }));
                          xvfb::cliquer(c);
                      }
              });
        calme();
        xvfb::cliquer(p);
    }
    // An entry of a combo box chosen as the user does: its list opened
    // with a click on its arrow, the entry clicked where the open list shows it.
    void choisirdansliste(forms::ComboBox& liste, int position)
    {
        auto* boite = qobject_cast<QComboBox*>(liste.widgetQt());
        ASSERT_TRUE(boite && boite->isVisible());
        calme();
        // Eight pixels in from the right edge at mid-height falls on the arrow, whatever the width
        // of the box.
        xvfb::cliquer(boite->mapToGlobal(QPoint(boite->width() - 8, boite->height() / 2))); // its arrow
        QAbstractItemView* vue = boite->view();
        QPoint p;
        ASSERT_TRUE(xvfb::attendre([&] {
            // Visible is not enough: while the popup is still being placed, its rows move. The
            // row's position is therefore worked out again on each poll and accepted only when the
            // row has a size and its centre can be clicked. Positions count from 0, so 5 is the
            // sixth entry.
            if (!vue->isVisible() || !xvfb::posee(vue->window()))
                return false;
            const QRect r = vue->visualRect(boite->model()->index(position, 0));
            p = vue->viewport()->mapToGlobal(r.center());
            return !r.isEmpty() && xvfb::cliquable(p);
        })) << "the list did not open";
        xvfb::cliquer(p);
    }
    void bureau()
    {
        // Read before ouvrirvexo(), which loads the window and would make this true in all cases.
        // It tells the first opening in the process, with its longer way to the desk, from the
        // later ones.
        const bool deja = vexo().isLoaded();
        ouvrirvexo();
        ASSERT_FALSE(HasFatalFailure());
        // The panel was left showing by an earlier test, so a click on Image2(0) isn't needed.
        if (deja && vexo().Picture3(21).visible())
            return;
        if (deja) {
            xvfb::cliquer(centre(vexo().Image2(0)));
            ASSERT_TRUE(xvfb::attendre([&] { return vexo().Picture3(21).visible(); }));
            calme();
            return;
        }
        // First opening only. Each click waits for the effect of the one before: Image4(30) brings
        // up Picture3(57), Label2(12) then makes Picture3(41) go, and only after that does
        // Image2(0) show Picture3(21), the state in which this helper ends on all three routes.
        xvfb::cliquer(centre(vexo().Image4(30)));
        ASSERT_TRUE(xvfb::attendre([&] { return vexo().Picture3(57).visible(); }));
        calme();
        xvfb::cliquer(centre(vexo().Label2(12)));
        ASSERT_TRUE(xvfb::attendre([&] { return !vexo().Picture3(41).visible(); }));
        calme();
        xvfb::cliquer(centre(vexo().Image2(0)));
        ASSERT_TRUE(xvfb::attendre([&] { return vexo().Picture3(21).visible(); }));
        calme();
    }

    // The desk, then the keyword page from the function reference's
    // button (the main tab "Fonctions").
    void ouvrirmotscles()
    {
        bureau();
        ASSERT_FALSE(HasFatalFailure());
        // The tab is set from code and its handler called by hand; the button on it is then
        // pressed with the real pointer.
        vexo().onglets("Onglet").setCurrentTab(3);
        vexo().Onglet_Click();
        ASSERT_TRUE(xvfb::attendre([&] { return vexo().Picture3(4).visible(); }));
        controls::FlatBtn& bouton = vexo().controle<controls::FlatBtn>("xLabel3", 8);
        ASSERT_TRUE(xvfb::attendre([&] { return bouton.widgetQt() && bouton.widgetQt()->isVisible(); }));
        calme();
        xvfb::cliquer(centre(bouton));
        ASSERT_TRUE(xvfb::attendre([&] { return montre(forms::instance<FrmConf9>()); }))
            << "the page did not open";
        EXPECT_EQ(vexo().tictac, 14);
        calme();
    }

    // `dossier` holds the program's data and `runtime` the state file; both folders are deleted
    // with the fixture. The queue is declared last and so is destroyed first, before the folders
    // its reactions may use.
    QTemporaryDir dossier, runtime;
    QString etat;
    xvfb::Quand quand;
};

// Both bank pages, each from its bank menu's "Archiveur" entry.
TEST_F(Sauvegarde, UnProgrammeDeBanqueArchiveDecritSupprimeEtRestaure)
{
    struct Cas {
        int menu, outil;
        BackupPage* page;
        QString banque, categorie;
    };
    // The category letter is not the bank's letter: programs of Bank-D are archived under D, but
    // those of Bank-H under I. Both cases go through the same steps, so only the menu button, the
    // tool number and these names differ.
    for (const Cas& c : {Cas{3, 8, &forms::instance<FrmConf3>(), "Bank-D", "d"},
                         Cas{5, 9, &forms::instance<FrmConf4>(), "Bank-H", "i"}}) {
        const QString forme = QString::fromStdString(c.page->profil().forme);
        SCOPED_TRACE(forme.toStdString());
        BackupPage& page = *c.page;
        const QString banque = donnees("vexo/vexo2/" + c.banque);
        // A program here is a main file, a "-ddn" file and a "-ddn" folder beside it, and all
        // three must go through the archive. The fourth file belongs to no archived program and
        // shows that the restore leaves its neighbours alone.
        ASSERT_TRUE(premiereheure::ecrirefichier(banque + "/calc.bin", QByteArray(3000, 'c')));
        ASSERT_TRUE(premiereheure::ecrirefichier(banque + "/calc-ddn.bin", "donnees"));
        ASSERT_TRUE(premiereheure::ecrirefichier(banque + "/calc-ddn/images/a.png", QByteArray(500, 'i')));
        ASSERT_TRUE(premiereheure::ecrirefichier(banque + "/voisin.bin", "voisin"));
        bureau();
        ASSERT_FALSE(HasFatalFailure());
        menubanque(c.menu, 9);
        ASSERT_TRUE(xvfb::attendre([&] { return montre(page); })) << "the page did not open";
        EXPECT_EQ(vexo().tictac, c.outil);
        calme();

        cliquerrangee(forme, "Bur5", "Calc");
        // The wait makes sure that the choice has reached the page before the command is clicked,
        // since the command acts on the chosen program and not on the row under the pointer.
        ASSERT_TRUE(xvfb::attendre([&] { return page.programmechoisi == "calc"; }));
        std::string message;
        repondre("outils", message);
        cliquercontrole(forme, "xLabel2(4)");
        ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); })) << "no message after Archiver";
        EXPECT_EQ(message, nompropre(texte(117)));
        // The typed name gets the category as a prefix: "outils" in category d becomes d-outils,
        // stored as D/d-outils.tarvo.
        const QString nom = c.categorie + "-outils";
        ASSERT_TRUE(QFile::exists(donnees("backup/vexo/" + c.categorie.toUpper() + "/" + nom + ".tarvo")));

        // Described.
        cliquerrangee(forme, "Bur3", "Outils");
        ASSERT_TRUE(xvfb::attendre([&] { return page.archivecourante == nom.toStdString(); }));
        cliquercontrole(forme, "xLabel2(2)");
        ASSERT_TRUE(xvfb::attendre([&] { return page.Picture1.visible(); }));
        cliquercontrole(forme, "Text7");
        xvfb::toucheAvec("Control_L", "a");
        for (const char* t : {"u", "n", "space", "o", "u", "t", "i", "l"})
            xvfb::touche(t);
        ASSERT_TRUE(xvfb::attendre([&] { return page.Text7.text() == "un outil"; }));
        message.clear();
        repondre("", message);
        cliquercontrole(forme, "xLabel2(6)");
        ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); }));
        EXPECT_EQ(message, nompropre(texte(140)));
        QFile note(donnees("backup/vexo/" + c.categorie.toUpper() + "/" + nom + ".txt"));
        ASSERT_TRUE(note.open(QIODevice::ReadOnly));
        // The description is stored as one text line with its CR LF ending: 8 characters typed, 10
        // bytes in the file.
        EXPECT_EQ(note.readAll(), "un outil\r\n");
        if (c.outil == 8)
            xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "sauvegarde-banque");
        cliquercontrole(forme, "xLabel2(7)");
        ASSERT_TRUE(xvfb::attendre([&] { return !page.Picture1.visible(); }));

        // The program as it was archived, then deleted from the bank.
        const auto avant = empreinte(banque);
        QFile::remove(banque + "/calc.bin");
        QFile::remove(banque + "/calc-ddn.bin");
        QDir(banque + "/calc-ddn").removeRecursively();

        cliquerrangee(forme, "Bur3", "Outils");
        ASSERT_TRUE(xvfb::attendre([&] { return page.archivecourante == nom.toStdString(); }));
        message.clear();
        repondre("", message);
        cliquercontrole(forme, "xLabel2(5)");
        ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); })) << "no message after Installation";
        EXPECT_EQ(message, nompropre(texte(44)));
        // Restored under the archive's name, the rest of the bank as it was.
        std::map<QString, QByteArray> renomme;
        // Builds the expected tree by replacing the first four characters of the program's
        // entries: "calc-ddn/images/a.png" becomes "outils-ddn/images/a.png", while "voisin.bin"
        // keeps its name. Comparing the whole map also catches a leftover under the old name.
        for (const auto& [n, octets] : avant)
            renomme[n.startsWith("calc") ? "outils" + n.mid(4) : n] = octets;
        EXPECT_EQ(empreinte(banque), renomme);
        EXPECT_TRUE(xvfb::attendre([&] { return !rangee(forme, "Bur5", "Outils").isEmpty(); }));

        cliquercontrole(forme, "xLabel2(3)");
        ASSERT_TRUE(xvfb::attendre([&] { return !montre(page); }));
        // Stands for a click on the main window, which ends the tool's turn; the tests that check
        // tictac after this call expect 0. The next round then starts from a free desk.
        vexo().Form_Click();
    }
}

// An archive of manager 1 is restored over manager 2, then over a manager 1 that has been deleted.
// The file that only manager 2 has tells a real replacement from a merge: it must be gone from the
// folder and present in the trash.
TEST_F(Sauvegarde, UnDossierManagerRemplaceVaALaCorbeille)
{
    const QString m1 = donnees("vexo/vexo1/0/manager1");
    const QString m2 = donnees("vexo/vexo1/0/manager2");
    ASSERT_TRUE(premiereheure::ecrirefichier(m1 + "/jeu.bin", "jeu"));
    ASSERT_TRUE(premiereheure::ecrirefichier(m1 + "/outils/calc.bin", "calc"));
    ASSERT_TRUE(premiereheure::ecrirefichier(m2 + "/ancien-seul.txt", "ancien"));
    bureau();
    ASSERT_FALSE(HasFatalFailure());
    menubanque(7, 14);
    FrmConf5& page = forms::instance<FrmConf5>();
    ASSERT_TRUE(xvfb::attendre([&] { return montre(page); })) << "the page did not open";
    EXPECT_EQ(vexo().tictac, 10);
    EXPECT_EQ(page.chbur, 0);
    ASSERT_TRUE(xvfb::attendre([&] { return page.managercourant == "vexo\\vexo1\\0\\manager1"; }));

    std::string message;
    repondre("jeux", message);
    cliquercontrole("FrmConf5", "xLabel2(2)");
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); }));
    EXPECT_EQ(message, nompropre(texte(117)));

    // Manager 2 chosen in the combo box with the keyboard.
    page.Combo1.setListIndex(1);
    ASSERT_TRUE(xvfb::attendre([&] { return page.managercourant == "vexo\\vexo1\\0\\manager2"; }));
    cliquerrangee("FrmConf5", "Bur3", "Jeux");
    // The row shows "Jeux" while the archive's name is "n-jeux": the typed name behind this page's
    // letter n.
    ASSERT_TRUE(xvfb::attendre([&] { return page.archivecourante == "n-jeux"; }));
    message.clear();
    repondre("", message);
    cliquercontrole("FrmConf5", "xLabel2(5)");
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); }));
    EXPECT_EQ(message, nompropre(texte(44)));
    // The keys are relative to each root, so two folders with different names can be equal. A
    // merge would leave ancien-seul.txt in the second map and fail here.
    EXPECT_EQ(empreinte(m2), empreinte(m1));
    EXPECT_TRUE(QFile::exists(corbeille::dossierPrincipal() + "/files/manager2/ancien-seul.txt"));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "sauvegarde-manager");

    // Described, the source deleted, restored where it was.
    cliquerrangee("FrmConf5", "Bur3", "Jeux");
    ASSERT_TRUE(xvfb::attendre([&] { return page.archivecourante == "n-jeux"; }));
    cliquercontrole("FrmConf5", "xLabel2(9)");
    ASSERT_TRUE(xvfb::attendre([&] { return page.Picture1.visible(); }));
    cliquercontrole("FrmConf5", "Text7");
    xvfb::toucheAvec("Control_L", "a");
    for (const char* t : {"j", "e", "u", "x"})
        xvfb::touche(t);
    ASSERT_TRUE(xvfb::attendre([&] { return page.Text7.text() == "jeux"; }));
    message.clear();
    repondre("", message);
    cliquercontrole("FrmConf5", "xLabel2(6)");
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); }));
    EXPECT_EQ(message, nompropre(texte(140)));
    cliquercontrole("FrmConf5", "xLabel2(8)");
    ASSERT_TRUE(xvfb::attendre([&] { return !page.Picture1.visible(); }));
    // The whole folder is removed, not just its files, so this restore has to make the destination
    // itself. Manager 1 must then be chosen again in the combo, because the archive goes into
    // whichever manager is current.
    const auto avant = empreinte(m1);
    QDir(m1).removeRecursively();
    page.Combo1.setListIndex(0);
    ASSERT_TRUE(xvfb::attendre([&] { return page.managercourant == "vexo\\vexo1\\0\\manager1"; }));
    cliquerrangee("FrmConf5", "Bur3", "Jeux");
    ASSERT_TRUE(xvfb::attendre([&] { return page.archivecourante == "n-jeux"; }));
    message.clear();
    repondre("", message);
    cliquercontrole("FrmConf5", "xLabel2(5)");
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); }));
    EXPECT_EQ(message, nompropre(texte(44)));
    EXPECT_EQ(empreinte(m1), avant);
}

// The window designer's "Archiveur", on the designed window's panel (a
// themed window), opens the window models' backup page as the one tool
// window.
TEST_F(Sauvegarde, LArchiveurDuConcepteurOuvreLaPageDesModeles)
{
    ouvrirvexo();
    ASSERT_FALSE(HasFatalFailure());
    FrmVexo& f = vexo();
    // The designer is hooked onto the shared main window for this test alone, hence the matching
    // desinstaller() at the end.
    designer::installer(f);
    designer::afficherpage();
    f.combo("Combo26").setListIndex(1); // COOLWINDOWS
    // The designer's window page (its first tab), where the button stands.
    f.onglets("Onglet3").setCurrentTab(0);
    // As with the main tabs, the tab is changed from code and its handler called directly, so that
    // the button to click is laid out.
    designer::actif()->Onglet3_Click();
    controls::FlatBtn& archiveur = f.btoolbar17(45);
    ASSERT_TRUE(xvfb::attendre([&] { return archiveur.widgetQt() && archiveur.widgetQt()->isVisible(); }))
        << "the designer's panel did not show";
    EXPECT_EQ(archiveur.Caption(), nompropre(texte(162)));
    calme();
    xvfb::cliquer(centre(archiveur));
    FrmConf11& page = forms::instance<FrmConf11>();
    ASSERT_TRUE(xvfb::attendre([&] { return montre(page); })) << "the models page did not open";
    EXPECT_EQ(f.tictac, 16);
    EXPECT_EQ(page.typ, 0);
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "concepteur-archiveur");
    cliquercontrole("FrmConf11", "xLabel2(3)");
    // Both are awaited together: the page hidden and the tool number back to 0, which frees the
    // main window for another tool.
    ASSERT_TRUE(xvfb::attendre([&] { return !montre(page) && f.tictac == 0; }));
    designer::desinstaller();
}

// A keyword archive restored, confirmed, while no group is chosen: nothing
// is restored, and the user is told why.
TEST_F(Sauvegarde, UneRestaurationDeMotCleSansGroupeDitPourquoi)
{
    const QString mots = donnees("keywords");
    ASSERT_TRUE(premiereheure::ecrirefichier(mots + "/maths/cos.rtf", "cos"));
    ASSERT_TRUE(premiereheure::ecrirefichier(dossier.path() + "/piece/abs.rtf", "abs"));
    fichiers::creerChemin(dossiertemporaire);
    // The archive is built straight from a file outside the keywords folder, not through the page.
    // No group therefore gets chosen along the way, which is the very state this test needs. The
    // pair gives the source path, then the name inside the archive.
    ASSERT_TRUE(archiverpieces({{chemins::versWindows(dossier.path() + "/piece/abs.rtf"), "abs.rtf"}},
                               chemins::versWindows(donnees("backup/vexo/X/x-abs.tarvo")), dossiertemporaire)
                    .ok());
    ouvrirmotscles();
    ASSERT_FALSE(HasFatalFailure());
    // Precondition of the test: with a group already chosen the restore would have a destination
    // and the refusal couldn't be seen.
    ASSERT_TRUE(bloc("FrmConf9")["groupecontenu"].toString().isEmpty());
    // The first click opens the "Script" category in the archive list; only then is there an "Abs"
    // row to find.
    cliquerrangee("FrmConf9", "Bur3", "Script");
    cliquerrangee("FrmConf9", "Bur3", "Abs");
    ASSERT_TRUE(xvfb::attendre([&] { return bloc("FrmConf9")["archivechoisie"].toString() == "x-abs"; }));
    std::string message;
    repondre("", message);
    cliquercontrole("FrmConf9", "xLabel2(5)");
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); })) << "nothing said";
    // Message strings are held in code page 1252, so the accented letters are single bytes: E9 is
    // e acute and F9 is u grave. The same text in UTF-8 would not compare equal.
    EXPECT_EQ(message,
              "Rien n'a \xE9t\xE9 restaur\xE9 : choisissez d'abord, dans la liste de droite, le groupe "
              "o\xF9 remettre l'archive.");
    // Both likely places are checked: the one group that exists and the root of the keywords
    // folder, where a file would land if the missing group were taken as an empty path.
    EXPECT_FALSE(QFile::exists(mots + "/maths/abs.rtf"));
    EXPECT_FALSE(QFile::exists(mots + "/abs.rtf"));
}

TEST_F(Sauvegarde, UnePageDeMotCleArchiveeDecriteSupprimeeEtRestauree)
{
    const QString mots = donnees("keywords");
    ASSERT_TRUE(premiereheure::ecrirefichier(mots + "/maths/abs.rtf", QByteArray(2000, 'a')));
    ASSERT_TRUE(premiereheure::ecrirefichier(mots + "/maths/abs/courbe.png", QByteArray(700, 'p')));
    ASSERT_TRUE(premiereheure::ecrirefichier(mots + "/maths/cos.rtf", "cos"));
    ouvrirmotscles();
    ASSERT_FALSE(HasFatalFailure());
    FrmConf9& page = forms::instance<FrmConf9>();
    // Covers the whole keywords folder, so the final comparison also shows that the other keyword,
    // cos, and the picture folder of abs are as they were.
    const auto avant = empreinte(mots);

    cliquerrangee("FrmConf9", "Bur5", "ABS");
    ASSERT_TRUE(xvfb::attendre([&] { return bloc("FrmConf9")["elementcontenu"].toString() == "abs"; }));
    std::string message;
    // No name is typed on this page: the archive takes the name of the chosen item, so abs gives
    // x-abs.tarvo in folder X.
    repondre("", message);
    cliquercontrole("FrmConf9", "xLabel2(4)");
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); })) << "no message after Script";
    EXPECT_EQ(message, nompropre(texte(117)));
    ASSERT_TRUE(QFile::exists(donnees("backup/vexo/X/x-abs.tarvo")));

    cliquerrangee("FrmConf9", "Bur3", "Script");
    cliquerrangee("FrmConf9", "Bur3", "Abs");
    ASSERT_TRUE(xvfb::attendre([&] { return bloc("FrmConf9")["archivechoisie"].toString() == "x-abs"; }));
    cliquercontrole("FrmConf9", "xLabel2(2)");
    ASSERT_TRUE(xvfb::attendre([&] { return page.Picture1.visible(); }));
    cliquercontrole("FrmConf9", "Text7");
    xvfb::toucheAvec("Control_L", "a");
    for (const char* t : {"v", "a", "l", "e", "u", "r"})
        xvfb::touche(t);
    ASSERT_TRUE(xvfb::attendre([&] { return page.Text7.text() == "valeur"; }));
    message.clear();
    repondre("", message);
    cliquercontrole("FrmConf9", "xLabel2(6)");
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); }));
    EXPECT_EQ(message, nompropre(texte(140)));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "sauvegarde-motscles");
    cliquercontrole("FrmConf9", "xLabel2(8)");
    ASSERT_TRUE(xvfb::attendre([&] { return !page.Picture1.visible(); }));

    // The page and its picture folder are two separate entries on disk, so both are removed; the
    // final comparison then shows that the archive held both.
    QFile::remove(mots + "/maths/abs.rtf");
    QDir(mots + "/maths/abs").removeRecursively();
    // The group must be chosen before the restore, as it is the destination; without one the page
    // refuses.
    cliquerrangee("FrmConf9", "Bur5", "Maths");
    ASSERT_TRUE(xvfb::attendre([&] { return bloc("FrmConf9")["groupecontenu"].toString() == "Maths"; }));
    cliquerrangee("FrmConf9", "Bur3", "Abs");
    ASSERT_TRUE(xvfb::attendre([&] { return bloc("FrmConf9")["archivechoisie"].toString() == "x-abs"; }));
    message.clear();
    repondre("", message);
    cliquercontrole("FrmConf9", "xLabel2(5)");
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); })) << "no message after Installation";
    EXPECT_EQ(message, nompropre(texte(44)));
    EXPECT_EQ(empreinte(mots), avant);

    // The main window takes the click: the protocol closes the page.
    cliquercontrole("FrmConf9", "xLabel2(3)");
    ASSERT_TRUE(xvfb::attendre([&] { return !montre(page); }));
}

TEST_F(Sauvegarde, LaPageDesClassesRestaureSaSauvegardeRapide)
{
    const QString classes = donnees("class");
    ASSERT_TRUE(premiereheure::ecrirefichier(classes + "/geo/point.dat", "point"));
    ASSERT_TRUE(premiereheure::ecrirefichier(classes + "/outils/pile.dat", QByteArray(900, 'p')));
    bureau();
    ASSERT_FALSE(HasFatalFailure());
    // Opened by its tool number instead of a menu. The same number must then be found in tictac,
    // which records the tool that holds the main window.
    vexo().ouvrirpage(15);
    FrmConf10& page = forms::instance<FrmConf10>();
    ASSERT_TRUE(xvfb::attendre([&] { return montre(page); })) << "the page did not open";
    EXPECT_EQ(vexo().tictac, 15);
    const auto avant = empreinte(classes);

    std::string message;
    // The quick backup asks for no name, so only the confirmation and the closing message are
    // answered. It appears in the list as "Backup", which stands for y-backup.
    repondre("", message);
    cliquercontrole("FrmConf10", "xLabel2(7)");
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); }));
    EXPECT_EQ(message, nompropre(texte(117)));

    // One file is changed and one is added, to test both halves of a restore: old contents come
    // back, and what the archive doesn't hold disappears. The extra file must be found in the
    // trash under its full path, class/ajout/en-trop.dat, since the folder goes there as a tree.
    ASSERT_TRUE(premiereheure::ecrirefichier(classes + "/geo/point.dat", "change"));
    ASSERT_TRUE(premiereheure::ecrirefichier(classes + "/ajout/en-trop.dat", "en trop"));
    cliquerrangee("FrmConf10", "Bur3", "Backup");
    ASSERT_TRUE(xvfb::attendre([&] { return bloc("FrmConf10")["archivechoisie"].toString() == "y-backup"; }));
    message.clear();
    repondre("", message);
    cliquercontrole("FrmConf10", "xLabel2(5)");
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); }));
    EXPECT_EQ(message, nompropre(texte(44)));
    EXPECT_EQ(empreinte(classes), avant);
    EXPECT_TRUE(QFile::exists(corbeille::dossierPrincipal() + "/files/class/ajout/en-trop.dat"));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "sauvegarde-classes");

    // A click on the main window's tab bar closes the page through the
    // protocol.
    xvfb::cliquer(centre(vexo().onglets("Onglet")));
    ASSERT_TRUE(xvfb::attendre([&] { return !montre(page); }));
    EXPECT_EQ(vexo().tictac, 0);
}

// The script, documentation and interface pages through the tool
// protocol: each shows its archives where its block says, and closes with
// its own button.
TEST_F(Sauvegarde, LesAutresPagesParLeProtocole)
{
    ASSERT_TRUE(premiereheure::ecrirefichier(donnees("documentation/Tarvo/intro/page.rtf"), "intro"));
    // These archives hold a single byte because the test only lists and selects them. The prefixes
    // don't appear in the rows: s-00-outils is shown as "Outils" and 0-fenetres as "Fenetres".
    ASSERT_TRUE(premiereheure::ecrirefichier(donnees("backup/vexo/U/u-manuel.tarvo"), "x"));
    ASSERT_TRUE(premiereheure::ecrirefichier(donnees("backup/vexo/S/0/s-00-outils.tarvo"), "x"));
    ASSERT_TRUE(premiereheure::ecrirefichier(donnees("backup/vexo/0/0-fenetres.tarvo"), "x"));
    ASSERT_TRUE(
        premiereheure::ecrirefichier(donnees("interface/archive/coolwindows/accueil.dat"), " 1 \r\n"));
    bureau();
    ASSERT_FALSE(HasFatalFailure());
    struct Cas {
        int outil;
        BackupPage* page;
        QString archive, contenu;
    };
    // An empty `contenu` means that the page's second list isn't exercised, as for the script page
    // in the first case.
    for (const Cas& c : {Cas{12, &forms::instance<FrmConf7>(), "Outils", ""},
                         Cas{13, &forms::instance<FrmConf8>(), "Manuel", "Intro"},
                         Cas{16, &forms::instance<FrmConf11>(), "Fenetres", "Coolwindows"}}) {
        const QString forme = QString::fromStdString(c.page->profil().forme);
        SCOPED_TRACE(forme.toStdString());
        vexo().ouvrirpage(c.outil);
        ASSERT_TRUE(xvfb::attendre([&] { return montre(*c.page); })) << "the page did not open";
        EXPECT_EQ(vexo().tictac, c.outil);
        cliquerrangee(forme, "Bur3", c.archive);
        ASSERT_TRUE(xvfb::attendre([&] { return !bloc(forme)["archivechoisie"].toString().isEmpty(); }));
        if (!c.contenu.isEmpty()) {
            cliquerrangee(forme, "Bur5", c.contenu);
            ASSERT_TRUE(xvfb::attendre([&] { return bloc(forme)["groupecontenu"].toString() == c.contenu; }));
        }
        if (c.outil == 16)
            xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "sauvegarde-interface");
        cliquercontrole(forme, "xLabel2(3)");
        ASSERT_TRUE(xvfb::attendre([&] { return !montre(*c.page); }));
        vexo().Form_Click();
        EXPECT_EQ(vexo().tictac, 0);
    }
}

// The web-root page, modal: a site archived under a typed name, the page
// closed with its own button; the tool number is left alone.
TEST_F(Sauvegarde, LaRacineWebModale)
{
    const QString web = donnees("vexo/vexo3/projet1/common-ddn/wwwroot/htdocs");
    ASSERT_TRUE(premiereheure::ecrirefichier(web + "/perso/blog/index.html", "blog"));
    bureau();
    ASSERT_FALSE(HasFatalFailure());
    FrmConf15& page = forms::instance<FrmConf15>();
    std::string message;
    bool fait = false;
    // A modal show() doesn't return until the page is closed, so all the work on the page has to
    // be queued before it. Inside the reaction the checks are EXPECT, so that a failed one still
    // lets the closing click at the end take place.
    quand([&] { return montre(page); },
          [&] {
              cliquerrangee("FrmConf15", "Bur5", "Blog");
              EXPECT_TRUE(
                  xvfb::attendre([&] { return bloc("FrmConf15")["sitecourant"].toString() == "blog"; }));
              repondre("Site1", message);
              cliquercontrole("FrmConf15", "xLabel2(4)");
              EXPECT_TRUE(xvfb::attendre([&] { return !message.empty(); }));
              xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "sauvegarde-racineweb");
              // Set just before the closing click. After show() returns, it tells a page closed by
              // its own button from one closed by the time limit below.
              fait = true;
              cliquercontrole("FrmConf15", "xLabel2(3)");
          });
    // Should the page stay open, it is closed so that the test ends.
    QElapsedTimer horloge;
    horloge.start();
    // After two minutes a page that is still loaded is unloaded from code. This reaction can wait
    // in the queue from the start without holding up those added later, as each depends on its own
    // condition.
    quand([&] { return horloge.elapsed() > 120000 && page.isLoaded(); }, [&] { page.unload(); });
    const int16_t avant = vexo().tictac;
    page.show(forms::Modal, &vexo());
    EXPECT_TRUE(fait);
    EXPECT_FALSE(page.isLoaded());
    EXPECT_EQ(message, nompropre(texte(117)));
    // The name typed as "Site1" is stored in lower case behind the category digit 3.
    EXPECT_TRUE(QFile::exists(donnees("backup/vexo/3/3-site1.tarvo")));
    EXPECT_EQ(vexo().tictac, avant);
}

} // namespace

namespace
{

// The project archive page from the desk menu's archive entry: a level-A
// archive made, a damaged one refused with the project's tree unchanged,
// the sound one restored over a changed project. Then the general archive
// page from the program manager's tool bar, its groups and bars where its
// block says, closed with its own button.
TEST_F(Sauvegarde, LesPagesDArchivesDepuisLeursMenus)
{
    const QString projet = donnees("vexo/vexo3/projet1");
    ASSERT_TRUE(premiereheure::ecrirefichier(projet + "/jeu.bin", QByteArray(2000, 'j')));
    ASSERT_TRUE(premiereheure::ecrirefichier(projet + "/outils/calc.bin", "calc"));
    // Six bytes that the page must refuse to install. Writing the file also provides folder A,
    // while B and C are made below, as SetUp makes none of the three.
    ASSERT_TRUE(premiereheure::ecrirefichier(donnees("backup/vexo/A/a-casse.tarvo"),
                                             QByteArray("\x03\x00\x05\x00\x09\x00", 6)));
    fichiers::creerChemin(dossierdonnees + "\\backup\\vexo\\B");
    fichiers::creerChemin(dossierdonnees + "\\backup\\vexo\\C");
    bureau();
    ASSERT_FALSE(HasFatalFailure());
    const auto depart = empreinte(projet);
    FrmConf1& page = forms::instance<FrmConf1>();
    menubanque(1, 14);
    ASSERT_TRUE(xvfb::attendre([&] { return montre(page); })) << "the page did not open";
    EXPECT_EQ(vexo().tictac, 6);
    // Display mode 0: 1080 twips from the top, 1240 above the main
    // window's bottom (to the pixel, 15 twips).
    EXPECT_NEAR(page.top(), 1080, 15);
    // Worked through: a main window 16200 twips high leaves 16200 - 1080 - 1240 = 13880 for the
    // page.
    EXPECT_NEAR(page.height(), vexo().height() - 1080 - 1240, 15);

    std::string message;
    repondre("Sauve", message);
    cliquercontrole("FrmConf1", "xLabel2(2)");
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); })) << "no message after Bureau";
    EXPECT_EQ(message, nompropre(texte(117)));

    cliquerrangee("FrmConf1", "Bur3", "Casse");
    ASSERT_TRUE(xvfb::attendre([&] { return bloc("FrmConf1")["archivechoisie"].toString() == "a-casse"; }));
    message.clear();
    repondre("", message);
    cliquercontrole("FrmConf1", "xLabel2(5)");
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); })) << "no message after Installation";
    // The exact wording of the refusal isn't fixed here, only that it isn't the success text. What
    // counts is the next check: the project's tree must be unchanged, so the archive has to be
    // found bad before anything in the project is replaced.
    EXPECT_NE(message, nompropre(texte(44)));
    EXPECT_EQ(empreinte(projet), depart);

    // A changed file and an extra one, so that the comparison with `depart` needs both the old
    // bytes back and the addition gone.
    ASSERT_TRUE(premiereheure::ecrirefichier(projet + "/jeu.bin", "change"));
    ASSERT_TRUE(premiereheure::ecrirefichier(projet + "/en-trop.txt", "en trop"));
    cliquerrangee("FrmConf1", "Bur3", "Sauve");
    ASSERT_TRUE(xvfb::attendre([&] { return bloc("FrmConf1")["archivechoisie"].toString() == "a-sauve"; }));
    message.clear();
    repondre("", message);
    cliquercontrole("FrmConf1", "xLabel2(5)");
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); }));
    EXPECT_EQ(message, nompropre(texte(44)));
    EXPECT_EQ(empreinte(projet), depart);
    cliquerrangee("FrmConf1", "Bur5", "Outils");
    ASSERT_TRUE(xvfb::attendre([&] { return bloc("FrmConf1")["dossierchoisi"].toString() == "Outils"; }));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "archives-projets");
    // The exchange panel over the main one, the project's folders in its
    // combo; closed by its own button.
    cliquercontrole("FrmConf1", "xLabel2(10)");
    ASSERT_TRUE(xvfb::attendre([&] { return !place("FrmConf1", "Combo4").isEmpty(); }));
    // The project has just one folder, outils, so the combo has one entry; jeu.bin lies beside it
    // and isn't listed.
    EXPECT_EQ(page.Combo4.listCount(), 1);
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "archives-echange");
    cliquercontrole("FrmConf1", "xLabel2(11)");
    ASSERT_TRUE(xvfb::attendre([&] { return place("FrmConf1", "Combo4").isEmpty(); }));

    // The main window takes the click: the protocol closes the page.
    xvfb::cliquer(centre(vexo().onglets("Onglet")));
    ASSERT_TRUE(xvfb::attendre([&] { return !montre(page); }));

    FrmConf12& generale = forms::instance<FrmConf12>();
    xvfb::cliquer(centre(vexo().Image2(0)));
    QRect barre;
    ASSERT_TRUE(xvfb::attendre([&] { return !(barre = place("", "Toolbar6")).isEmpty(); }));
    calme();
    // The menu opens with no entry selected, so one Down reaches the first entry and Return runs
    // it. The reaction is queued before the click that opens the menu.
    quand([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
          [] {
              calme();
              xvfb::touche("Down");
              xvfb::touche("Return");
          });
    xvfb::cliquer(QPoint(barre.x() + 12, barre.center().y()));
    ASSERT_TRUE(xvfb::attendre([&] { return montre(generale); })) << "the general page did not open";
    EXPECT_EQ(vexo().tictac, 17);
    EXPECT_NEAR(generale.top(), 1080, 15);
    cliquerrangee("FrmConf12", "Bur5", "Sauve");
    ASSERT_TRUE(xvfb::attendre([&] { return bloc("FrmConf12")["archivechoisie"].toString() == "a-sauve"; }));
    cliquercontrole("FrmConf12", "xLabel2(4)");
    // The archive made on the project page above is the one added here, so this part depends on
    // the first half of the test.
    ASSERT_TRUE(xvfb::attendre([&] { return generale.List1.listCount() == 1; }));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "archives-generale");
    // The library panel over the right of the page, opened on the saved
    // data server, which does not answer here; its profile panel, left for
    // the chosen site again; closed by its own button.
    message.clear();
    // Opening the panel tries the server, and so does leaving the profile panel further down. Each
    // attempt ends in a message box, so a fresh reaction is queued for each of the two; an
    // unanswered box would block the clicks that follow.
    accuser(message);
    cliquercontrole("FrmConf12", "xLabel2(12)");
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); }));
    EXPECT_EQ(message, nompropre(texte(755)));
    ASSERT_TRUE(xvfb::attendre([&] { return !place("FrmConf12", "List2").isEmpty(); }));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "archives-bibliotheque");
    cliquercontrole("FrmConf12", "xLabel2(26)");
    ASSERT_TRUE(xvfb::attendre([&] { return !place("FrmConf12", "Combo3").isEmpty(); }));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "archives-profils");
    message.clear();
    accuser(message);
    cliquercontrole("FrmConf12", "xLabel2(27)");
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); }));
    ASSERT_TRUE(xvfb::attendre([&] { return place("FrmConf12", "Combo3").isEmpty(); }));
    cliquercontrole("FrmConf12", "xLabel2(33)");
    ASSERT_TRUE(xvfb::attendre([&] { return place("FrmConf12", "List2").isEmpty(); }));
    cliquercontrole("FrmConf12", "xLabel2(3)");
    ASSERT_TRUE(xvfb::attendre([&] { return !montre(generale); }));
    vexo().Form_Click();
    EXPECT_EQ(vexo().tictac, 0);

    // Display modes 1 and 2: both pages 1560 twips from the top, down to
    // 1240 above the main window's bottom; closed by their own button.
    for (const auto& [mode, outil, forme] : {std::tuple{1, 6, "FrmConf1"}, std::tuple{2, 17, "FrmConf12"}}) {
        // Set before the page is opened, since the expected position depends on it: 1560 twips
        // from the top here against 1080 in mode 0.
        modeaffichage = int16_t(mode);
        // The cast gives both branches a common type; without it the conditional would join two
        // unrelated form classes and not compile.
        forms::Form& f = outil == 6 ? static_cast<forms::Form&>(page) : generale;
        vexo().ouvrirpage(outil);
        ASSERT_TRUE(xvfb::attendre([&] { return montre(f); })) << forme;
        EXPECT_NEAR(f.top(), 1560, 15) << forme;
        EXPECT_NEAR(f.height(), vexo().height() - 1560 - 1240, 15) << forme;
        ASSERT_TRUE(xvfb::attendre([&] { return !place(forme, "Bur3").isEmpty(); })) << forme;
        calme();
        xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)),
                     std::string("archives-mode") + char('0' + mode));
        cliquercontrole(forme, outil == 6 ? "xLabel2(7)" : "xLabel2(3)");
        ASSERT_TRUE(xvfb::attendre([&] { return !montre(f); })) << forme;
        vexo().Form_Click();
    }
    // The mode is a global that SetUp doesn't assign, so it is put back here for the tests that
    // follow.
    modeaffichage = 0;
}

} // namespace

namespace
{

// The project archive page's exchange panel over a loopback FTP site: the
// unused button indices show nowhere; a stopped server and a refused
// password are told apart; the profile panel stands over the lists, so the
// password is typed into it and stored, and the site opens; a download that
// lasts shows its progress, and its Annuler leaves the program there whole.
TEST_F(Sauvegarde, LeSiteFtpDuProjetOuvertParSonPanneauDeProfils)
{
    essaiftp::Serveur site;
    QString erreur;
    if (!site.demarrer(erreur, "ana", "secret"))
        GTEST_SKIP() << erreur.toStdString();
    // Port 0 lets the system pick a free port. Once its number is noted the listener is closed, so
    // a connection there meets no server: this plays the stopped site without relying on a fixed
    // port.
    QTcpServer ecoute;
    ASSERT_TRUE(ecoute.listen(QHostAddress::LocalHost, 0));
    const std::string ferme = "127.0.0.1:" + std::to_string(ecoute.serverPort());
    ecoute.close();
    // The lists show "arret" first and "essai" second, which is why the page starts on the stopped
    // server and position 1 selects the other. The last field is the password, and "faux" differs
    // on purpose from the "secret" the server expects.
    ASSERT_TRUE(ecrireprofil("arret", {"-", ferme, "ana", "secret"}, Ecriture::Creation));
    ASSERT_TRUE(ecrireprofil("essai",
                             {"http://127.0.0.1/", "127.0.0.1:" + std::to_string(site.port), "ana", "faux"},
                             Ecriture::Creation));
    // A program on the site that the server sends slowly.
    QByteArray octets(300 * 1024, '\0');
    std::mt19937 tirage(3);
    for (char& c : octets)
        c = char(tirage());
    ASSERT_TRUE(premiereheure::ecrirefichier(site.racine + "/data/tarvo-lent.bin", octets));
    const QString jeux = donnees("vexo/vexo3/projet1/jeux");
    // A program of the same name is already in the destination folder. Its text must survive the
    // cancelled download.
    ASSERT_TRUE(premiereheure::ecrirefichier(jeux + "/lent.bin", "ancien programme"));
    bureau();
    ASSERT_FALSE(HasFatalFailure());
    FrmConf1& page = forms::instance<FrmConf1>();
    menubanque(1, 14);
    ASSERT_TRUE(xvfb::attendre([&] { return montre(page); })) << "the page did not open";
    for (int i : {12, 13, 14, 16, 17})
        EXPECT_TRUE(place("FrmConf1", QString("xLabel2(%1)").arg(i)).isEmpty()) << i;

    // "Logitheque" opens the first profile's site: its server is stopped.
    std::string message;
    accuser(message);
    cliquercontrole("FrmConf1", "xLabel2(10)");
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); })) << "nothing said";
    // Only the beginning is compared, as rfind(text, 0) can match at position 0 alone; what
    // follows the bracket depends on the system.
    EXPECT_EQ(message.rfind("Serveur injoignable (", 0), 0u) << message;
    // The second profile: the server refuses its password, and says so.
    message.clear();
    accuser(message);
    choisirdansliste(page.Combo2, 1);
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); })) << "nothing said";
    // 530 is the FTP reply for a login that was not accepted. Finding it in the text shows that
    // the server was reached and answered, unlike the stopped one above.
    EXPECT_EQ(message.rfind("Mot de passe refus\xE9 (r\xE9ponse du serveur : 530 ", 0), 0u) << message;
    EXPECT_FALSE(connexionftp().connecte());

    // The profile panel over the lists: the password typed into its box.
    cliquercontrole("FrmConf1", "xLabel2(26)");
    ASSERT_TRUE(xvfb::attendre([&] { return !place("FrmConf1", "Text2(3)").isEmpty(); }));
    // The refused profile chosen in the panel's own list: its fields shown.
    choisirdansliste(page.Combo3, 1);
    ASSERT_FALSE(HasFatalFailure());
    // The name alone isn't enough: the fields are filled from the chosen profile, so the wait also
    // asks for a non-empty Text2[1] before anything is typed.
    ASSERT_TRUE(xvfb::attendre([&] {
        return page.Combo3.text() == "Essai" && !page.Text2[1].text().empty();
    })) << page.Combo3.text();
    calme();
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "archives-profil-ftp");
    const QPoint motdepasse = place("FrmConf1", "Text2(3)").center();
    // Confirms that the password box is what a click at this point would reach. With a list still
    // lying over it, the keys would go elsewhere.
    ASSERT_TRUE(xvfb::cliquable(motdepasse));
    xvfb::cliquer(motdepasse);
    // No Control+A comes first, and the check wants exactly "secret", so the stored "faux" must
    // not stand in front of what is typed.
    for (const char* c : {"s", "e", "c", "r", "e", "t"})
        xvfb::touche(c);
    ASSERT_TRUE(xvfb::attendre([&] { return page.Text2[3].text() == "secret"; })) << page.Text2[3].text();
    message.clear();
    repondre("", message);
    cliquercontrole("FrmConf1", "xLabel2(28)");
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); })) << "not stored";
    // Drops any answer that this command didn't use; it would otherwise wait on and reply to a
    // later box.
    quand.vider();
    cliquercontrole("FrmConf1", "xLabel2(27)");
    // Leaving the profile panel opens the site again, now with the stored password. Both the
    // connection and the one listed program are awaited.
    ASSERT_TRUE(xvfb::attendre([&] { return connexionftp().connecte() && page.List6.listCount() == 1; }))
        << "the site did not open";

    // The slow download, followed, then cancelled.
    choisirdansliste(page.Combo4, 0);
    // The combo's text is trimmed before it is compared, as it may carry blanks around the name.
    // This folder is the destination of the download.
    ASSERT_TRUE(xvfb::attendre([&] { return cp1252::trim(page.Combo4.text()) == "Jeux"; }));
    cliquerrangee("FrmConf1", "List6", "Lent");
    ASSERT_TRUE(xvfb::attendre([&] { return page.List6.listIndex() == 0; }));
    // The transfer runs inside the click: the window that follows it is
    // read, and its Annuler pressed, while it shows.
    message.clear();
    // No message is expected here. The reaction is there so that an error box would be read and
    // closed rather than block the test, and its text is then shown with the failure.
    accuser(message);
    Frmtransfert& suivi = forms::instance<Frmtransfert>();
    std::string avancement;
    bool pagegrisee = false;
    quand(
        [&] {
            // The caption must contain " sur " before the window is read, so the button isn't
            // pressed until the transfer reports figures. Pressing it earlier would test a
            // cancelled start and not a transfer under way.
            return montre(suivi) && xvfb::posees() &&
                   suivi.Label1.caption().find(" sur ") != std::string::npos;
        },
        [&] {
            avancement = suivi.Label1.caption();
            // Recorded inside the reaction because the page is enabled again once the transfer
            // ends; checked afterwards it would tell nothing.
            pagegrisee = !page.enabled();
            xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "archives-telechargement");
            xvfb::cliquer(centre(suivi.Bouton1));
        });
    cliquercontrole("FrmConf1", "xLabel2(21)");
    ASSERT_TRUE(xvfb::attendre([&] { return !avancement.empty() && !montre(suivi) && page.enabled(); }))
        << "no progress shown " << message;
    EXPECT_TRUE(pagegrisee);
    EXPECT_TRUE(message.empty()) << message;
    QFile garde(jeux + "/lent.bin");
    // The old program must still be there byte for byte, and no "lent-ddn" folder may be left, so
    // a cancelled transfer leaves no trace in the project.
    ASSERT_TRUE(garde.open(QIODevice::ReadOnly));
    EXPECT_EQ(garde.readAll(), "ancien programme");
    EXPECT_FALSE(QDir(jeux + "/lent-ddn").exists());
    // The message reaction above never had a box to answer and is still waiting, so it is removed
    // before the page is closed.
    quand.vider();
    cliquercontrole("FrmConf1", "xLabel2(7)");
    ASSERT_TRUE(xvfb::attendre([&] { return !montre(page); }));
    vexo().Form_Click();
}

// The desk's software library page, opened from a program's balloon menu
// on the desk: a backup set made with a typed name, the program archived
// into it under a typed name, then installed again under another name.
TEST_F(Sauvegarde, UnProgrammeDuBureauArchiveDansUnJeuPuisInstalle)
{
    const QString jeux = donnees("vexo/vexo3/projet1/Jeux");
    ASSERT_TRUE(premiereheure::ecrirefichier(jeux + "/course.bin", QByteArray(2500, 'p')));
    ASSERT_TRUE(premiereheure::ecrirefichier(jeux + "/course.bmp", QByteArray(300, 'v')));
    ASSERT_TRUE(premiereheure::ecrirefichier(jeux + "/course-ddn/niveaux/un.dat", "niveau un"));
    fichiers::creerChemin(dossierdonnees + "\\backup\\tarvo");
    ouvrirvexo();
    ASSERT_FALSE(HasFatalFailure());
    FrmVexo& f = vexo();
    // Other tests leave Picture3(41) hidden through bureau(). It is brought back by raising the
    // button's event directly, whichever test ran before this one.
    if (!f.Picture3(41).visible())
        f.btoolbar17(47).onClick.raise();
    // The main window may have been loaded by an earlier test with other data, so the desk's
    // folders are listed again now that the Jeux files exist.
    f.listerrepertoiresbureau();
    calme();

    // The start button opens the desk lists; the folder, then the program's balloon menu and its
    // "Logitheque".
    xvfb::cliquer(centre(f.Image4(3)));
    ASSERT_TRUE(xvfb::attendre([&] { return f.Picture3(42).visible(); })) << "no desk lists";
    cliquerrangee("", "Bbureau(0)", "Jeux");
    ASSERT_TRUE(xvfb::attendre([&] { return !rangee("", "Bbureau(1)", "Course").isEmpty(); }))
        << QJsonDocument(bloc("")).toJson().toStdString();
    const QRect programme = rangee("", "Bbureau(1)", "Course");
    calme();
    // A left click would start it: the right button chooses it.
    xvfb::deplacer(programme.center());
    xvfb::appuyer(3);
    xvfb::relacher(3);
    ASSERT_TRUE(xvfb::attendre([&] { return f.InfoBulle1().visible(); })) << "no balloon menu";
    cliquerrangee("", "InfoBulle1", QString::fromStdString(nompropre(texte(525))));
    ASSERT_TRUE(xvfb::attendre([&] { return f.Picture3(46).visible(); })) << "the page did not open";
    calme();
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "logitheque-ouverte");

    // A set, its name typed.
    std::string message;
    repondre("hiver", message);
    choisirdansliste(f.Combo1(8), 1);
    ASSERT_TRUE(xvfb::attendre([&] { return !rangee("", "List1(4)", "Hiver").isEmpty(); })) << "no set";
    EXPECT_TRUE(fichiers::estDossier(dossierdonnees + "\\backup\\tarvo\\hiver"));
    // Making the set is judged by its row and its folder, not by a message, so a reaction to a
    // closing box may still be queued. Left there, it would compete with those of the next
    // command.
    quand.vider();

    // The program archived into it.
    cliquerrangee("", "List1(4)", "Hiver");
    // Both combos act on the current selections, so the set must be selected in List1(4) before
    // the archive command is picked, and the archive in List1(5) before the install.
    ASSERT_TRUE(xvfb::attendre([&] { return f.List1(4).listIndex() >= 0; }));
    message.clear();
    repondre("course2", message);
    choisirdansliste(f.Combo1(9), 5);
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); })) << "no message after the archive";
    EXPECT_EQ(message, texte(117));
    ASSERT_TRUE(xvfb::attendre([&] { return !rangee("", "List1(5)", "Course2").isEmpty(); }));
    // The set is a folder and the archive a file named after the typed text: "course2" in "hiver"
    // gives hiver/course2.bak, although the program on the desk is still called course.
    EXPECT_TRUE(QFile::exists(donnees("backup/tarvo/hiver/course2.bak")));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "logitheque-archive");
    quand.vider();

    // Installed in the same folder under another name.
    cliquerrangee("", "List1(5)", "Course2");
    ASSERT_TRUE(xvfb::attendre([&] { return f.List1(5).listIndex() >= 0; }));
    message.clear();
    repondre("copie", message);
    choisirdansliste(f.Combo1(9), 3);
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); })) << "no message after the install";
    EXPECT_EQ(message, texte(524));
    // The program was archived from course, stored as course2 and installed as copie, and each
    // part must follow the last name: course.bin is now copie.bin with its 2500 bytes, and
    // course-ddn/niveaux is copie-ddn/niveaux.
    QFile copie(jeux + "/copie.bin");
    ASSERT_TRUE(copie.open(QIODevice::ReadOnly));
    EXPECT_EQ(copie.readAll(), QByteArray(2500, 'p'));
    QFile niveau(jeux + "/copie-ddn/niveaux/un.dat");
    ASSERT_TRUE(niveau.open(QIODevice::ReadOnly));
    EXPECT_EQ(niveau.readAll(), "niveau un");
    EXPECT_EQ(QFileInfo(jeux + "/copie.bmp").size(), 300);
    EXPECT_FALSE(QFile::exists(jeux + "/copie-ddn/vexo.bin"));
    // The desk's list must show the new program without being asked to list again by the test.
    EXPECT_TRUE(xvfb::attendre([&] { return !rangee("", "Bbureau(1)", "Copie").isEmpty(); }));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "logitheque-installe");
    quand.vider();

    // The archive deleted, once confirmed: it goes to the trash.
    quand([] { return montre(forms::instance<Frmopt1>()); },
          [] {
              calme();
              xvfb::cliquer(centre(forms::instance<Frmopt1>().Bouton2));
          });
    // Only the confirmation is queued, with no reaction to a message: the deletion is judged by
    // the list becoming empty. The file must then be gone from the set and present in the trash
    // under its own name.
    choisirdansliste(f.Combo1(9), 2);
    ASSERT_TRUE(xvfb::attendre([&] { return f.List1(5).listCount() == 0; })) << "the archive stayed";
    EXPECT_FALSE(QFile::exists(donnees("backup/tarvo/hiver/course2.bak")));
    EXPECT_TRUE(QFile::exists(corbeille::dossierPrincipal() + "/files/course2.bak"));
}

} // namespace
