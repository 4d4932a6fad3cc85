// The main window on a real X server, as a newcomer meets it, driven with
// the real pointer and keyboard: the choice box answers the keyboard and
// has a title, the launcher and the tool bars show their tool tips, the
// balloon menus stay while they are read, a compile error names the line
// the margin shows, a bank chosen in the program manager asks before it
// drops unsaved work, a minimised run-time window comes back with a click
// on the greyed main window, and the code editors' library waits for the
// program editor.
#include "desk/frmvexo.h"
#include "dialogs/fmsgbox.h"
#include "dialogs/frmopt1.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "script/compiler/syntaxe.h"
#include "script/gadgets/gadgets.h"
#include "script/installation/installation.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"
#include "start/globales.h"
#include "start/options.h"
#include "start/textes.h"
#include "tests/support/chargee.h"
#include "tests/xvfb/formes_x.h"
#include "tests/xvfb/serveur_x.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <QWindow>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Module1;

namespace
{

class PremiereHeureBureau : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!xvfb::actif())
            GTEST_SKIP() << "no X server";
        tabtextes = textesfrancais();
        fixerdossiers(dossier.path() + "/donnees");
        dossierprogramme = chemins::versWindows(dossier.path() + "/programme");
        projetcourant = "vexo3\\projet1";
        for (int n = 1; n <= 12; ++n)
            for (const char* d : {"\\log1", "\\log2"})
                fichiers::creerChemin(dossierdonnees + "\\tarvo\\" + std::to_string(n) + d);
        for (const char* d : {"\\tarvo\\img", "\\conf", "\\vexo\\vexo3\\projet1\\jeux",
                              "\\vexo\\vexo3\\projet2", "\\documentation\\Tarvo"})
            fichiers::creerChemin(dossierdonnees + d);
        fichiers::creerChemin(dossiertemporaire);
        fichiers::ecrire(dossierdonnees + "\\tarvo\\theme.dat", "0");
        optionsdemarrage = OptionsDemarrage();
        static bool moteur = false;
        if (!moteur) {
            Vexo::installertout();
            Vexo::initsyntaxe();
            Vexo::razinterpreteur(1);
            Vexo::initmoteur();
            moteur = true;
        }
        xvfb::deplacer({960, 1075});
    }
    void TearDown() override
    {
        quand.vider();
        if (f && f->isLoaded())
            f->hide();
    }

    void ouvrir()
    {
        f = std::make_unique<FrmVexo>();
        ASSERT_TRUE(f->load());
        f->montrer();
        QWidget* w = f->fenetreQt();
        ASSERT_TRUE(xvfb::attendre([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }));
        w->activateWindow();
        calme();
    }
    // The program editor in front, as the side bar's "Editeur Vexo" shows it.
    void editeur()
    {
        ouvrir();
        versediteur();
    }
    void versediteur()
    {
        xvfb::cliquer(centre(f->Image4(30)));
        ASSERT_TRUE(xvfb::attendre([&] { return f->Picture3(57).visible(); }));
        calme();
        xvfb::cliquer(centre(f->Label2(12)));
        ASSERT_TRUE(xvfb::attendre([&] { return !f->Picture3(41).visible(); }));
        calme();
    }
    static QPoint centre(forms::Control& c)
    {
        if (QWidget* w = c.widgetQt())
            return w->mapToGlobal(w->rect().center());
        QWidget* hote = c.container() ? c.container()->widgetHote() : nullptr;
        return hote ? hote->mapToGlobal(c.pixels().center()) : QPoint();
    }
    static bool montre(forms::Form& fenetre)
    {
        return fenetre.isLoaded() && fenetre.fenetreQt() && fenetre.fenetreQt()->isVisible();
    }
    // Every window of this process stands on the X server where Qt has it,
    // the events before read: what the test waits for before its next input.
    static void calme() { EXPECT_TRUE(xvfb::attendre(xvfb::posees)) << "a window did not take its place"; }
    // A menu's entry, once the menu stands where Qt has it and the entry
    // takes a click.
    static void cliquerentree(QMenu* menu, QAction* a)
    {
        const QPoint p = menu->mapToGlobal(menu->actionGeometry(a).center());
        EXPECT_TRUE(xvfb::attendre([&] { return xvfb::posee(menu) && xvfb::cliquable(p); }))
            << "the menu entry takes no click";
        xvfb::cliquer(p);
    }
    // The choice box, once it shows, gets the keyboard as a window manager
    // would give it, then the keys.
    void auClavier(std::vector<const char*> touches)
    {
        quand([] { return montre(forms::instance<Frmopt1>()); },
              [touches] {
                  QWidget* w = forms::instance<Frmopt1>().fenetreQt();
                  w->activateWindow();
                  EXPECT_TRUE(xvfb::attendre([w] { return w->isActiveWindow(); }))
                      << "the box has no keyboard";
                  calme();
                  for (const char* t : touches)
                      xvfb::touche(t);
              });
    }
    // The message box read and closed.
    void lire(std::string& message)
    {
        quand([] { return montre(forms::instance<fmsgbox>()); },
              [&message] {
                  fmsgbox& m = forms::instance<fmsgbox>();
                  message = m.lemes;
                  calme();
                  xvfb::cliquer(centre(m.Bouton1));
              });
    }

    QTemporaryDir dossier;
    std::unique_ptr<FrmVexo> f;
    // When the condition holds, the action runs, once: also inside the
    // modal windows that a click opens.
    xvfb::Quand quand;
};

} // namespace

TEST_F(PremiereHeureBureau, TheChoiceBoxAnswersTheKeyboardAndHasItsTitle)
{
    ouvrir();
    ASSERT_FALSE(HasFatalFailure());
    const std::string annuler = texte(18);
    const struct {
        const char* nom;
        int16_t typ;
        std::vector<std::string> legendes;
        std::vector<const char*> touches;
        int16_t reponse;
    } cas[] = {
        {"Return presses the first button", 0, {"Encoder", annuler}, {"Return"}, 7},
        {"the space bar too", 0, {"Mise a jours", annuler}, {"space"}, 7},
        {"Escape cancels", 0, {"Encoder", annuler}, {"Escape"}, 6},
        {"Tab then Return presses the second", 0, {"Encoder", annuler}, {"Tab", "Return"}, 6},
        {"Escape in the new-program box", 2, {"Nouveau", annuler, "Logiciel"}, {"Escape"}, 8},
        {"Return in the new-program box", 2, {"Nouveau", annuler, "Logiciel"}, {"Return"}, 6},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string titre;
        quand([] { return montre(forms::instance<Frmopt1>()); },
              [&titre] { titre = forms::instance<Frmopt1>().fenetreQt()->windowTitle().toStdString(); });
        auClavier(c.touches);
        EXPECT_EQ(f->dialogues.choix(c.typ, c.legendes), c.reponse);
        EXPECT_EQ(titre, c.legendes[0]);
        EXPECT_FALSE(montre(forms::instance<Frmopt1>()));
    }
}

TEST_F(PremiereHeureBureau, LauncherIconsAndToolBarButtonsShowTheirToolTips)
{
    editeur();
    ASSERT_FALSE(HasFatalFailure());
    const auto bulle = [](const QString& texte) {
        return xvfb::attendre([&] { return QToolTip::isVisible() && QToolTip::text() == texte; });
    };
    for (const auto& [icone, n] : {std::pair{5, 142}, {6, 141}, {0, 145}}) {
        SCOPED_TRACE(icone);
        xvfb::deplacer({960, 1075});
        calme();
        xvfb::deplacer(centre(f->Image2(icone)));
        EXPECT_TRUE(bulle(QString::fromStdString(texte(n))));
        calme();
        xvfb::garder(QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(0, 0, 1920, 200),
                     "infobulle-lanceur-" + std::to_string(icone));
    }
    // A tool-bar button: its own tip, under the pointer.
    BarreOutils& barre = f->barre("Toolbar9");
    ASSERT_TRUE(barre.visible());
    const QRect bouton = barre.placesBoutons().front();
    xvfb::deplacer({960, 1075});
    calme();
    xvfb::deplacer(barre.widgetQt()->mapToGlobal(bouton.center()));
    EXPECT_TRUE(bulle("Manager Vexo"));
}

TEST_F(PremiereHeureBureau, ABalloonMenuStaysWhileThePointerRestsOnItAndEscapeClosesIt)
{
    ouvrir();
    ASSERT_FALSE(HasFatalFailure());
    const auto ouvrirmenu = [&] {
        xvfb::deplacer({1500, 300});
        xvfb::appuyer(3);
        xvfb::relacher(3);
        return xvfb::attendre([&] { return f->InfoBulle1().visible(); });
    };
    ASSERT_TRUE(ouvrirmenu());
    QWidget* w = f->InfoBulle1().widgetQt();
    const QRect liste(f->InfoBulle1().List1.widgetQt()->mapToGlobal(QPoint(0, 0)),
                      f->InfoBulle1().List1.widgetQt()->size());
    xvfb::deplacer(liste.center());
    // Its four seconds pass twice over: it is still there.
    EXPECT_FALSE(xvfb::attendre([&] { return !w->isVisible(); }, 9000))
        << "the menu closed under the pointer";
    xvfb::touche("Escape");
    EXPECT_TRUE(xvfb::attendre([&] { return !f->InfoBulle1().visible(); }));

    // Left alone, away from the pointer, it goes after its time.
    ASSERT_TRUE(ouvrirmenu());
    xvfb::deplacer({200, 900});
    EXPECT_TRUE(xvfb::attendre([&] { return !f->InfoBulle1().visible(); }));
}

// The code editors' library stays out of the desk until the program
// editor opens.
TEST_F(PremiereHeureBureau, TheCodeEditorsLibraryLoadsWhenTheEditorOpens)
{
    ouvrir();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(testenv::bibliothequeChargee("libtarvo_code"));
    versediteur();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(
        xvfb::attendre([&] { return f->Text1().widgetQt()->findChild<QsciScintilla*>() != nullptr; }));
    EXPECT_TRUE(testenv::bibliothequeChargee("libtarvo_code"));
}

TEST_F(PremiereHeureBureau, ACompileErrorNamesTheLineTheMarginShows)
{
    editeur();
    ASSERT_FALSE(HasFatalFailure());
    std::string script;
    for (int i = 0; i < 15; ++i)
        script += "x" + std::to_string(i) + " = " + std::to_string(i) + "\r\n";
    script += "y = (1 + 2\r\nz = 3";
    // A program with one script in the editor, then the faulty text typed over it.
    f->nomprogcourant = "jeu";
    f->Text1().setText("x = 1");
    f->nouveauscript();
    ASSERT_EQ(Vexo::scriptedite, 10);
    f->Text1().setText(script);
    std::string message;
    lire(message);
    quand([] { return montre(forms::instance<Frmopt1>()); },
          [] { xvfb::cliquer(centre(forms::instance<Frmopt1>().Bouton2)); });
    xvfb::cliquer(centre(f->Image2(5)));
    ASSERT_TRUE(xvfb::attendre([&] { return !message.empty(); }));
    calme();
    EXPECT_EQ(message, texte(114) + " :  15");
    EXPECT_EQ(f->Text1().ligneErreur(), 15);
    EXPECT_EQ(f->Text1().ligneDe(f->Text1().selStart()), 15);
    // The margin beside the faulty line reads the same number.
    auto* zone = f->Text1().widgetQt()->findChild<QsciScintilla*>();
    ASSERT_NE(zone, nullptr);
    char numero[16] = {};
    zone->SendScintilla(QsciScintillaBase::SCI_MARGINGETTEXT, 15UL, numero);
    EXPECT_STREQ(numero, "15");
    xvfb::garder(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "erreur-compilation");
}

TEST_F(PremiereHeureBureau, ABankChosenInTheManagerAsksBeforeUnsavedWorkGoes)
{
    editeur();
    ASSERT_FALSE(HasFatalFailure());
    xvfb::cliquer(centre(f->Image2(0)));
    ASSERT_TRUE(xvfb::attendre([&] { return f->Picture3(21).visible(); }));
    calme();
    f->Text1().setText("x = 1");
    BarreOutils& banques = f->barre("MMenub7");
    const QPoint bureau = banques.widgetQt()->mapToGlobal(banques.placesBoutons().front().center());
    // The "Bureau" menu, its entry "Bureau 2".
    const auto choisirbureau2 = [&] {
        quand([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
              [] {
                  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                  for (QAction* a : menu->actions())
                      if (a->text() == "Bureau 2")
                          cliquerentree(menu, a);
              });
        xvfb::cliquer(bureau);
    };
    // Each answer by its button: Annuler keeps all, Non lets the bank come.
    for (const auto& [bouton, garde] : {std::pair{"Annuler", true}, {"Non", false}}) {
        SCOPED_TRACE(bouton);
        std::string question, legendes;
        quand([] { return montre(forms::instance<Frmopt1>()); },
              [&question, &legendes, bouton = std::string(bouton)] {
                  Frmopt1& b = forms::instance<Frmopt1>();
                  question = b.question;
                  for (controls::FlatBtn* x : {&b.Bouton2, &b.bouton5, &b.bouton3})
                      legendes += x->Caption() + "/";
                  calme();
                  xvfb::garder(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                               "question-" + bouton);
                  QPoint cible;
                  for (controls::FlatBtn* x : {&b.Bouton2, &b.bouton5, &b.bouton3})
                      if (x->Caption() == bouton)
                          cible = centre(*x);
                  // The click closes the box: nothing of it is read after.
                  xvfb::cliquer(cible);
              });
        choisirbureau2();
        ASSERT_TRUE(xvfb::attendre([&] { return !question.empty() && !montre(forms::instance<Frmopt1>()); }));
        calme();
        EXPECT_EQ(question, "Enregistrer les modifications ?");
        EXPECT_EQ(legendes, "Oui/Non/Annuler/");
        EXPECT_EQ(f->Text1().text() == "x = 1", garde);
        EXPECT_EQ(projetcourant == "vexo3\\projet1", garde);
    }
    // Nothing unsaved: no question. The two lists' buttons stand apart.
    bool demande = false;
    quand([] { return montre(forms::instance<Frmopt1>()); },
          [&demande] {
              demande = true;
              xvfb::touche("Escape");
          });
    // The menu's entry taken and gone: a question would have come with it.
    choisirbureau2();
    ASSERT_TRUE(xvfb::attendre(
        [&] { return quand.derniereFaite() && QApplication::activePopupWidget() == nullptr; }));
    calme();
    EXPECT_FALSE(demande);
    std::vector<QRect> boutons;
    for (int i = 0; i <= 5; ++i) {
        auto& b = f->controle<controls::FlatBtn>("xLabel3", i);
        EXPECT_TRUE(b.visible()) << i;
        boutons.emplace_back(b.widgetQt()->mapToGlobal(QPoint(0, 0)), b.widgetQt()->size());
    }
    for (std::size_t i = 0; i < boutons.size(); ++i)
        for (std::size_t j = i + 1; j < boutons.size(); ++j)
            EXPECT_FALSE(boutons[i].intersects(boutons[j])) << i << " and " << j;
    const QRect panneau(f->Picture3(21).widgetQt()->mapToGlobal(QPoint(0, 0)),
                        f->Picture3(21).widgetQt()->size());
    for (const QRect& r : boutons)
        EXPECT_TRUE(panneau.contains(r));
}

TEST_F(PremiereHeureBureau, AClickOnTheGreyedMainWindowBringsBackAMinimisedRun)
{
    editeur();
    ASSERT_FALSE(HasFatalFailure());
    // A program whose one script opens a window.
    f->nomprogcourant = "jeu";
    f->Text1().setText("WINDOW(A, 420, 280)\r\nWINDOW(D,Jeu)");
    f->nouveauscript();
    ASSERT_EQ(Vexo::scriptedite, 10);
    calme();
    bool ramenee = false, grisee = false;
    quand(
        [] {
            Vexo::FrmVexo1* e = Vexo::fenetrechargee();
            return e && e->fenetreQt() && e->fenetreQt()->isVisible() && Vexo::drapexec == 1;
        },
        [this, &ramenee, &grisee] {
            QWidget* e = Vexo::fenetrechargee()->fenetreQt();
            grisee = !f->fenetreQt()->isEnabled();
            e->showMinimized();
            EXPECT_TRUE(xvfb::attendre([e] { return e->isMinimized(); }));
            // A click on the greyed launcher, far from the run-time window.
            QWidget* principale = f->fenetreQt();
            xvfb::cliquer(centre(f->Image2(0)));
            ramenee = xvfb::attendre([e, principale] {
                return !e->isMinimized() && xvfb::auDessus(e->winId(), principale->winId());
            });
            e->activateWindow();
            EXPECT_TRUE(xvfb::attendre([e] { return e->isActiveWindow(); })) << "the run has no keyboard";
            xvfb::touche("Escape");
        });
    xvfb::cliquer(centre(f->Image2(6)));
    ASSERT_TRUE(xvfb::attendre([&] { return quand.derniereFaite() && !Vexo::fenetrechargee(); }));
    EXPECT_TRUE(grisee);
    EXPECT_TRUE(ramenee);
}

// The editor's header rows stand clear of the script text, and the
// assistant opened from the editor's menu holds its "Appliquer" button
// whole (or shows it only once it does).
TEST_F(PremiereHeureBureau, TheEditorsHeaderRowsAndTheAssistantsButtonStayClear)
{
    editeur();
    ASSERT_FALSE(HasFatalFailure());
    // The script list and the bookmark row, as an open program shows them.
    std::vector<forms::Control*> rangees = {&f->combo("Combo15"), &f->Combo3(0), &f->xcomm2(0),
                                            &f->xcomm2(4)};
    for (forms::Control* c : rangees)
        c->setVisible(true);
    calme();
    const auto ecran = [](forms::Control& c) {
        QWidget* w = c.widgetQt();
        return w && w->isVisible() ? QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) : QRect();
    };
    const QRect script = ecran(f->Text1());
    ASSERT_FALSE(script.isEmpty());
    for (forms::Control* c : rangees) {
        const QRect r = ecran(*c);
        EXPECT_FALSE(r.isEmpty()) << c->name() << "(" << c->index() << ")";
        EXPECT_FALSE(r.intersects(script)) << c->name() << "(" << c->index() << ")";
    }

    // The right button in the script text, "Script", then "Assistant": each
    // entry clicked once its menu shows (the menus hold their own loop).
    const auto entree = [this](int n) {
        const QString legende = QString::fromStdString(texte(n)).toLower();
        const auto chercher = [legende]() -> std::pair<QMenu*, QAction*> {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* menu = qobject_cast<QMenu*>(w);
                if (!menu || !menu->isVisible())
                    continue;
                for (QAction* a : menu->actions())
                    if (a->isVisible() && a->text().remove('&').toLower() == legende)
                        return {menu, a};
            }
            return {nullptr, nullptr};
        };
        quand([chercher] { return chercher().first != nullptr; },
              [chercher] {
                  auto [menu, a] = chercher();
                  cliquerentree(menu, a);
              });
    };
    entree(405);
    entree(406);
    xvfb::deplacer(script.center());
    xvfb::appuyer(3);
    xvfb::relacher(3);
    ASSERT_TRUE(xvfb::attendre([&] { return f->Picture3(40).visible(); }));
    calme();
    const QRect panneau = ecran(f->Picture3(40));
    const QRect appliquer = ecran(f->xcomm2(2));
    EXPECT_TRUE(appliquer.isEmpty() || panneau.contains(appliquer))
        << appliquer.x() << " " << appliquer.width();
    xvfb::garder(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "premiere-heure-assistant");
}
