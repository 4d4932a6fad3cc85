// What the editing aids lead to, run on a real X server (1920 x 1080) with
// real input: a module inserted from the assistant's tree with a typed value
// and the program test-run; a new program taken from the template library's
// default template and test-run; a Manager started from the Manager menu
// over the manager panel and ended by the main tab bar's first tab, which
// gives the editor its program back.
//
// The user's steps run from a timer, each once the screen is ready for it,
// so that they go on inside the modal dialogs and menus. With
// TARVO_CAPTURES naming a folder, the screens looked at are saved there.
#include "desk/fichiers/fichemodule.h"
#include "desk/fichiers/programme.h"
#include "desk/frmvexo.h"
#include "desk/remplacants.h"
#include "dialogs/fmsgbox.h"
#include "dialogs/frmopt1.h"
#include "dialogs/frmrequete.h"
#include "platform/forms/application.h"
#include "platform/forms/controlarray.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "script/compiler/memoire.h"
#include "script/compiler/syntaxe.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/genres.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/xvfb/serveur_x.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

using namespace Module1;

namespace
{

// A control without a Qt widget of its own is placed by its rectangle inside the widget that hosts
// its container. With no host the result is the null point, so a click would go to the screen's
// corner (0, 0).
QPoint centre(forms::Control& c)
{
    if (QWidget* w = c.widgetQt())
        return w->mapToGlobal(w->rect().center());
    QWidget* hote = c.container() ? c.container()->widgetHote() : nullptr;
    return hote ? hote->mapToGlobal(c.pixels().center()) : QPoint();
}

// The order matters: the window pointer is tested before it is asked whether it is visible.
bool montre(forms::Form& f)
{
    return f.isLoaded() && f.fenetreQt() && f.fenetreQt()->isVisible();
}

void xdotool(const QStringList& arguments)
{
    // Blocks until xdotool has ended. Its exit code is dropped: input that did not arrive shows as
    // the next step's condition staying false.
    QProcess::execute("xdotool", arguments);
}

// A click by xdotool: the handler runs once the step is over, so that the
// modal windows it opens leave the steps going.
void cliquer(QPoint p)
{
    // Move and click go in one command, so that the pointer is in place when button 1 is pressed.
    xdotool({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"});
}

void capturer(const char* nom)
{
    // Without TARVO_CAPTURES nothing is grabbed. Window 0 stands for the whole screen, so menus
    // and dialogs over the editor are in the picture too.
    const QString dossier = qEnvironmentVariable("TARVO_CAPTURES");
    if (!dossier.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(dossier + "/aides-" + nom + ".png");
}

// A running program's window on the screen.
bool programmemontre()
{
    Vexo::FrmVexo1* p = Vexo::fenetrechargee();
    return p && montre(*p);
}

// The text of the first label of the running program, "" without one.
std::string etiquette()
{
    // Each missing link (no program, no label array, no member 1, no caption) gives "", so a step
    // can poll this while the window is still being built.
    Vexo::FrmVexo1* p = Vexo::fenetrechargee();
    forms::ControlArrayBase* etiquettes = p ? p->tableau(Vexo::genres::label) : nullptr;
    forms::Control* e = etiquettes ? etiquettes->membre(1) : nullptr;
    return e ? e->captionIfAny().value_or("") : "";
}

// The user's steps, each run once its condition holds; the name of the step
// that waited in vain, "" when all ran. A step left waiting ends the run and
// closes the dialogs, so that the test can end.
std::string jouer(std::deque<std::tuple<std::string, std::function<bool()>, std::function<void()>>> etapes)
{
    // A timer drives the steps because its ticks also arrive inside the nested loop of a modal
    // dialog or menu, where the loop at the bottom of this function is held up.
    std::string echec;
    QTimer minuterie;
    QElapsedTimer chrono;
    chrono.start();
    bool occupe = false;
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        // A step may itself turn the event loop, and the timer then fires in the middle of it;
        // `occupe` keeps the next step from starting before this one is done.
        if (occupe || etapes.empty() || !echec.empty())
            return;
        // Copied out of the queue, not referenced: pop_front destroys the entry before agir runs.
        auto [nom, pret, agir] = etapes.front();
        if (!pret()) {
            // The clock counts from the end of the previous step. Until 20 s have gone the tick
            // just returns, and the condition is tried again 60 ms later.
            if (chrono.elapsed() < 20000)
                return;
            // Set before the clean-up, so that a tick arriving while the forms close does nothing.
            echec = nom;
            capturer(("echec-" + nom).c_str());
            if (Vexo::FrmVexo1* p = Vexo::fenetrechargee())
                p->term_Click();
            // A dialog left open would keep its modal loop running above the wait below, which
            // could then not return. Only loaded forms are unloaded.
            for (forms::Form* f : std::initializer_list<forms::Form*>{&forms::instance<Frmopt1>(),
                                                                      &forms::instance<Frmrequete>(),
                                                                      &forms::instance<fmsgbox>()})
                if (f->isLoaded())
                    f->unload();
            return;
        }
        occupe = true;
        etapes.pop_front();
        agir();
        // Restarted after the action, so that a slow step does not use up the waiting time of the
        // next one.
        chrono.restart();
        occupe = false;
    });
    minuterie.start(60);
    xvfb::attendre([&] { return etapes.empty() || !echec.empty(); }, 180000);
    minuterie.stop();
    return echec;
}

// For a first step, which has nothing to wait for.
const auto toujours = [] { return true; };

// Each test gets its own data folder and a loaded editor on the screen. The folders and the
// current project are globals of the program, so SetUp sets them before anything is written or
// loaded.
class Execution : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip leaves SetUp here and the test body does not run, but TearDown does, with `f`
        // still null.
        if (!xvfb::actif())
            GTEST_SKIP() << "no X server";
        if (QProcess::execute("xdotool", {"version"}) != 0)
            GTEST_SKIP() << "xdotool is missing";
        tabtextes = textesfrancais();
        fixerdossiers(dossier.path() + "/donnees");
        dossierprogramme = chemins::versWindows(dossier.path() + "/programme");
        projetcourant = "vexo3\\projet1";
        // These paths are built on dossierdonnees, so the folder globals must be set by now. The
        // third one is the folder that banque() names and that projetcourant points to.
        for (const char* d : {"\\tarvo\\img", "\\conf", "\\vexo\\vexo3\\projet1", "\\documentation\\Tarvo"})
            fichiers::creerChemin(dossierdonnees + d);
        fichiers::creerChemin(dossiertemporaire);
        Vexo::initsyntaxe();
        ecrire(banque() + "prog.bin", "WINDOW(A, 420, 240)\r\n");
        f = std::make_unique<FrmVexo>();
        ASSERT_TRUE(f->load());
        f->montrer();
        f->Picture3(41).setVisible(false);
        QWidget* w = f->fenetreQt();
        // The steps click at screen coordinates, which mean nothing until the X server has really
        // shown the window.
        ASSERT_TRUE(xvfb::attendre([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }));
        // A condition that stays false makes this a plain wait of 300 ms, here and in the steps
        // below.
        xvfb::attendre([] { return false; }, 300);
    }
    void TearDown() override
    {
        // A test that failed midway can leave its program running; it is closed before the editor
        // is hidden.
        if (Vexo::FrmVexo1* p = Vexo::fenetrechargee())
            p->term_Click();
        if (f && f->isLoaded())
            f->hide();
    }
    static std::string banque() { return dossierdonnees + "\\vexo\\vexo3\\projet1\\"; }
    // Stores `script` as the only script of a packed program, the form in which the editor opens
    // it. The parent folder is made first, so a manager's deeper path works as well.
    static void ecrire(const std::string& chemin, const std::string& script)
    {
        std::string paquet;
        packer::compresserOctets(textetravail(0, {script}, nullptr), paquet);
        fichiers::creerChemin(chemins::dossierParent(chemin));
        fichiers::ecrire(chemin, paquet);
    }
    void ouvrir()
    {
        // The list is emptied after combolpa and given one entry, so that index 0 is certainly
        // "Prog", the program SetUp wrote. The double-click handler is then called directly,
        // without the mouse.
        f->combolpa();
        f->liste("Combo2").clear();
        f->liste("Combo2").addItem("Prog");
        f->liste("Combo2").setListIndex(0);
        f->Combo2_DblClick();
    }
    // Declared before `f`, so destroyed after it: the folder outlasts the editor that works in it.
    QTemporaryDir dossier;
    std::unique_ptr<FrmVexo> f;
};

} // namespace

TEST_F(Execution, ModuleInsertedWithATypedValueThenTestRun)
{
    FicheModule module;
    module.code = "LABEL(A, 0, 1, 20, 20, 300, 40, Arial, 12,!texte!, 0, 0, 0, 16777215, 0, 0, 0)";
    module.lignes[0] = {"T", "Texte", "texte", true};
    for (std::size_t i = 1; i < module.lignes.size(); ++i)
        module.lignes[i] = {"N", "Label", "", false};
    // The text is in Windows-1252, where E9 is "é". The escape ends by itself at the "t", which is
    // no hexadecimal digit.
    module.aide = "Une \xE9tiquette de texte.";
    fichiers::creerChemin(dossierdonnees + "\\mods\\Textes");
    fichiers::ecrire(dossierdonnees + "\\mods\\Textes\\etiquette.dat", ecrirefichemodule(module));
    ouvrir();
    // Taken once the program is open: a longer text later shows that the keys arrived, and the
    // same beginning shows that the insertion left the old script alone.
    const std::string avant = f->Text1().text();
    auto* arbre = qobject_cast<QTreeWidget*>(f->arbre("TreeView2").widgetQt());
    ASSERT_TRUE(arbre);
    const std::string echec = jouer({
        // A new line at the end of the script, then the popup's "Modules".
        {"ligne", toujours,
         [&] {
             cliquer(centre(f->Text1()));
             xdotool({"key", "ctrl+End", "Return"});
         }},
        {"modules", [&] { return f->Text1().text().size() > avant.size(); }, [&] { f->conte_Click(3); }},
        {"arbre", [&] { return f->Picture3(40).visible(); },
         [&] {
             // An item in a closed branch has an empty rectangle, so the tree is opened before the
             // place to click is worked out.
             arbre->expandAll();
             const QList<QTreeWidgetItem*> noeuds = arbre->findItems("Etiquette", Qt::MatchRecursive);
             // Inside a step an ASSERT leaves only the step, not the test: the next one then waits
             // in vain and jouer returns its name.
             ASSERT_EQ(noeuds.size(), 1);
             xvfb::attendre([] { return false; }, 200);
             // visualItemRect counts from the viewport, not from the tree widget, so the viewport
             // does the mapping.
             cliquer(arbre->viewport()->mapToGlobal(arbre->visualItemRect(noeuds[0]).center()));
         }},
        {"valeur", [&] { return f->Text2(0).visible(); },
         [&] {
             cliquer(centre(f->Text2(0)));
             xdotool({"type", "--delay", "20", "Bonjour module"});
         }},
        {"inserer", [&] { return f->Text2(0).text() == "Bonjour module"; },
         [&] {
             capturer("module");
             cliquer(centre(f->xcomm2(2)));
         }},
        {"essai", [&] { return !f->Picture3(40).visible() && !montre(forms::instance<fmsgbox>()); },
         [&] {
             // The numbers of the card's code come back without the blanks after their commas,
             // while the one before Arial stays; the search text has to follow that form exactly.
             EXPECT_NE(f->Text1().text().find("LABEL(A,0,1,20,20,300,40, Arial,12,Bonjour module,0"),
                       std::string::npos)
                 << f->Text1().text();
             EXPECT_EQ(f->Text1().text().substr(0, avant.size()), avant);
             EXPECT_EQ(f->Text1().ligneErreur(), -1);
             cliquer(centre(f->Image2(6)));
         }},
        {"fenetre", [] { return programmemontre() && etiquette() == "Bonjour module"; },
         [] {
             xvfb::attendre([] { return false; }, 300);
             capturer("module-execution");
             Vexo::fenetrechargee()->term_Click(); // the run closed, the test goes on
         }},
    });
    ASSERT_EQ(echec, "");
}

TEST_F(Execution, NewProgramFromTheDefaultTemplateThenTestRun)
{
    f->combolpa();
    // Takes whatever modal window is active once Frmopt1 has gone. While Frmopt1 still shows it
    // gives null, so the step does not click in the wrong dialog.
    auto modele = [] {
        QWidget* w = QApplication::activeModalWidget();
        return w && !montre(forms::instance<Frmopt1>()) && w->isVisible() ? w : nullptr;
    };
    const std::string echec = jouer({
        {"gestion", toujours, [&] { cliquer(centre(f->Image2(0))); }},
        {"nouveau", [&] { return f->Picture3(21).visible(); },
         [&] { cliquer(centre(f->controle<controls::FlatBtn>("xLabel3", 2))); }},
        {"logiciel", [] { return montre(forms::instance<Frmopt1>()); },
         [] { cliquer(centre(forms::instance<Frmopt1>().bouton5)); }},
        // The library: its first button takes the default template (the
        // button's place in the borderless dialog, in pixels).
        {"modele", [&] { return modele() != nullptr; },
         [&] {
             xvfb::attendre([] { return false; }, 300);
             capturer("nouveau-modele");
             // 4320 / 15 + 62 = 350 and 360 / 15 + 11 = 35: the click lands 350 pixels right of
             // and 35 below the dialog's top left corner, and must follow if the button moves.
             cliquer(modele()->mapToGlobal(QPoint(4320 / 15 + 62, 360 / 15 + 11)));
         }},
        {"nom", [] { return montre(forms::instance<Frmrequete>()); },
         [] {
             cliquer(centre(forms::instance<Frmrequete>().Text1));
             // Selects whatever name the box already holds, so that the typed one replaces it.
             xdotool({"key", "ctrl+a"});
             xdotool({"type", "--delay", "20", "Neuf"});
             xdotool({"key", "Return"});
         }},
        {"stocke",
         [&] {
             // Waits for the file as well as for the closed dialog. The name typed as "Neuf" is
             // stored in small letters, as `neuf.bin`.
             return fichiers::estFichier(banque() + "neuf.bin") && !montre(forms::instance<Frmrequete>());
         },
         [] {
             // The message box is optional: it gets 1.5 s to show and is answered only if it does.
             // The next step waits until none is left.
             xvfb::attendre([] { return montre(forms::instance<fmsgbox>()); }, 1500);
             if (montre(forms::instance<fmsgbox>()))
                 cliquer(centre(forms::instance<fmsgbox>().Bouton1));
         }},
        {"essai", [] { return !montre(forms::instance<fmsgbox>()); },
         [&] {
             EXPECT_NE(f->Text1().text().find("\tWINDOW(A,800,400)"), std::string::npos) << f->Text1().text();
             cliquer(centre(f->Image2(6)));
         }},
        {"fenetre", programmemontre,
         [] {
             xvfb::attendre([] { return false; }, 300);
             capturer("nouveau-execution");
             Vexo::fenetrechargee()->term_Click(); // the run closed, the test goes on
         }},
    });
    ASSERT_EQ(echec, "");
    EXPECT_EQ(f->nomprogcourant, "neuf");
    std::string travail;
    // Read back from the disk, so this checks the stored program and not just the text shown in
    // the editor.
    ASSERT_TRUE(deballer(banque() + "neuf.bin", travail));
    EXPECT_NE(lirecontenu(travail).scripts.at(0).find("WINDOW(A,800,400)"), std::string::npos);
}

TEST_F(Execution, ManagerStartedFromTheMenuAndEndedByTheFirstTab)
{
    // In place before listemanagers runs and the menu is opened. Its label, "Gestionnaire", is
    // what later tells this program's window from another's.
    ecrire(dossierdonnees + "\\vexo\\vexo1\\0\\manager1\\gestion.bin",
           "WINDOW(A, 400, 300)\r\n"
           "LABEL(A, 0, 1, 20, 20, 300, 40, Arial, 12,Gestionnaire, 0, 0, 0, 16777215, 0, 0, 0)\r\n");
    ouvrir();
    f->listemanagers();
    // What the editor held before the manager starts, compared at the end to show that it got its
    // own program back.
    const std::string texte = f->Text1().text(), nom = f->nomprogcourant;
    BarreOutils& menu = f->barre("Toolbar9");
    const std::string echec = jouer({
        {"menu", toujours,
         [&] {
             QWidget* w = menu.widgetQt();
             ASSERT_TRUE(w && !menu.placesBoutons().empty());
             // The buttons' rectangles are relative to the toolbar, hence the mapping to the
             // screen.
             cliquer(w->mapToGlobal(menu.placesBoutons()[0].center()));
         }},
        {"manager", [] { return QApplication::activePopupWidget() != nullptr; },
         [] {
             capturer("manager-menu");
             // The open menu has the keyboard: Down selects its first entry and Return triggers
             // it.
             xdotool({"key", "Down", "Return"});
         }},
        {"lance", [&] { return programmemontre() && f->controle<forms::PictureBox>("Picture33").visible(); },
         [&] {
             // The result of this wait is not looked at, because the check of the label below
             // reports a text that did not come.
             xvfb::attendre([] { return etiquette() == "Gestionnaire"; });
             xvfb::attendre([] { return false; }, 300);
             capturer("manager");
             EXPECT_EQ(etiquette(), "Gestionnaire");
             // While the manager runs the flag is 1 and the tab is 7; both must be back at 0 once
             // it has ended.
             EXPECT_EQ(f->dansmanager, 1);
             EXPECT_EQ(f->onglets("Onglet").CurrentTab(), 7);
             QWidget* onglets = f->onglets("Onglet").widgetQt();
             ASSERT_TRUE(onglets);
             // 30 pixels from the left edge and at half height falls on the first tab, whose click
             // ends the manager.
             cliquer(onglets->mapToGlobal(QPoint(30, onglets->height() / 2)));
         }},
        {"fini", [&] { return !programmemontre() && !f->controle<forms::PictureBox>("Picture33").visible(); },
         [] { capturer("manager-fin"); }},
    });
    ASSERT_EQ(echec, "");
    EXPECT_EQ(f->onglets("Onglet").CurrentTab(), 0);
    EXPECT_EQ(projetcourant, "vexo3\\projet1");
    EXPECT_EQ(f->nomprogcourant, nom);
    EXPECT_EQ(f->Text1().text(), texte);
    EXPECT_EQ(f->dansmanager, 0);
}
