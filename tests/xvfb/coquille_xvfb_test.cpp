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
#include "dialogs/fmsgbox.h"
#include "dialogs/frmgadget.h"
#include "dialogs/frmopt1.h"
#include "dialogs/frmrequete.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "platform/shell/corbeille.h"
#include "script/compiler/stockscripts.h"
#include "script/compiler/syntaxe.h"
#include "script/gadgets/gadgets.h"
#include "script/instructions/hote.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "start/globales.h"
#include "start/options.h"
#include "start/textes.h"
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

QRect rectangle(const QJsonObject& o)
{
    return QRect(o["x"].toInt(), o["y"].toInt(), o["w"].toInt(), o["h"].toInt());
}

class Coquille : public ::testing::Test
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
        for (const char* d :
             {"\\tarvo\\img", "\\conf", "\\vexo\\vexo3\\projet1\\jeux", "\\documentation\\Tarvo"})
            fichiers::creerChemin(dossierdonnees + d);
        fichiers::creerChemin(dossiertemporaire);
        fichiers::ecrire(dossierdonnees + "\\tarvo\\theme.dat", "0");
        QImage fond(320, 180, QImage::Format_RGB32);
        fond.fill(QColor(30, 110, 160));
        fond.save(chemins::versLocal(dossierdonnees + "\\tarvo\\img\\1.jpg"), "PNG");
        optionsdemarrage = OptionsDemarrage();
        static bool moteur = false;
        if (!moteur) {
            Vexo::installergadgets();
            Vexo::initsyntaxe();
            Vexo::razinterpreteur(1);
            Vexo::initmoteur();
            moteur = true;
        }
        qputenv("TARVO_ETAT", (dossier.path() + "/etat.json").toUtf8());
        xvfb::deplacer({960, 540});
    }
    void TearDown() override
    {
        qunsetenv("TARVO_ETAT");
        if (f && f->isLoaded())
            f->hide();
        minuteries.clear();
    }

    // The main window on the screen.
    void ouvrir()
    {
        f = std::make_unique<FrmVexo>();
        ASSERT_TRUE(f->load());
        f->montrer();
        QWidget* w = f->fenetreQt();
        ASSERT_TRUE(xvfb::attendre([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }));
        forms::doEvents();
        xvfb::attendre([] { return false; }, 300);
    }

    // A program file from script texts.
    static void programme(const std::string& chemin, const std::vector<std::string>& scripts)
    {
        fichiers::creerChemin(chemins::dossierParent(chemin));
        const std::string texte = textetravail(0, scripts, nullptr);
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
        f->ecrireetat();
        QFile fichier(dossier.path() + "/etat.json");
        fichier.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(fichier.readAll()).object();
    }
    QJsonObject controle(const char* nom)
    {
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
    static void cliquerDroit(QPoint p)
    {
        xvfb::deplacer(p);
        xvfb::appuyer(3);
        xvfb::relacher(3);
    }
    // A click on a row of the balloon, once it shows.
    void choisir(const QString& entree)
    {
        QRect r;
        ASSERT_TRUE(xvfb::attendre([&] { return !(r = ligne("InfoBulle1", entree)).isEmpty(); }))
            << entree.toStdString();
        xvfb::cliquer(r.center());
    }
    // When the condition holds, the action runs, once: also inside the
    // modal windows that a click opens.
    void quand(std::function<bool()> condition, std::function<void()> action)
    {
        auto minuterie = std::make_unique<QTimer>();
        QTimer* t = minuterie.get();
        t->setInterval(40);
        QObject::connect(t, &QTimer::timeout, [t, condition, action] {
            if (!condition())
                return;
            t->stop();
            action();
        });
        t->start();
        minuteries.push_back(std::move(minuterie));
    }
    static bool montre(forms::Form& fenetre)
    {
        return fenetre.isLoaded() && fenetre.fenetreQt() && fenetre.fenetreQt()->isVisible();
    }
    static QPoint centre(forms::Control& c)
    {
        QWidget* w = c.widgetQt();
        return w ? w->mapToGlobal(w->rect().center()) : QPoint();
    }
    // The run-time window, once it shows, is closed as its user would.
    void fermerexecution()
    {
        quand(
            [] {
                Vexo::FrmVexo1* e = Vexo::fenetrechargee();
                return e && e->fenetreQt() && e->fenetreQt()->isVisible() && Vexo::drapexec == 1;
            },
            [this] {
                Vexo::FrmVexo1* e = Vexo::fenetrechargee();
                vuexecution = true;
                xvfb::attendre([] { return false; }, 300);
                garder("execution");
                // Without a window manager the window gets the keyboard only when asked.
                xvfb::cliquer(e->fenetreQt()->geometry().center() + QPoint(100, 80));
                e->fenetreQt()->activateWindow();
                xvfb::attendre([e] { return e->fenetreQt()->isActiveWindow(); }, 1000);
                xvfb::touche("Escape");
            });
    }
    // The choice box answered by one of its two buttons.
    void repondre(bool action)
    {
        quand([] { return montre(forms::instance<Frmopt1>()); },
              [action] {
                  Frmopt1& b = forms::instance<Frmopt1>();
                  xvfb::attendre([] { return false; }, 150);
                  xvfb::cliquer(centre(action ? static_cast<forms::Control&>(b.Bouton2) : b.bouton3));
              });
    }
    // The prompt given a text, then Enter.
    void saisir(const std::string& texte)
    {
        quand([] { return montre(forms::instance<Frmrequete>()); },
              [texte] {
                  Frmrequete& r = forms::instance<Frmrequete>();
                  xvfb::attendre([] { return false; }, 150);
                  xvfb::cliquer(centre(r.Text1));
                  for (int i = 0; i < 40; ++i)
                      xvfb::touche("BackSpace");
                  for (char c : texte)
                      xvfb::touche(std::string(1, c).c_str());
                  xvfb::touche("Return");
              });
    }
    // The message box, read and closed.
    void lire(std::string& message)
    {
        quand([] { return montre(forms::instance<fmsgbox>()); },
              [&message] {
                  fmsgbox& m = forms::instance<fmsgbox>();
                  message = m.lemes;
                  xvfb::attendre([] { return false; }, 150);
                  xvfb::cliquer(centre(m.Bouton1));
              });
    }
    void garder(const std::string& nom)
    {
        xvfb::garder(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), nom);
    }
    // Settles: the events pending handled, the state written.
    static void calme(int ms = 250)
    {
        xvfb::attendre([] { return false; }, ms);
    }

    // The desk lists open on a folder.
    void ouvrirdossier(const QString& dossier)
    {
        if (!f->Picture3(42).visible())
            xvfb::cliquer(rect("Image4(3)").center());
        ASSERT_TRUE(xvfb::attendre([&] { return f->Picture3(42).visible(); }));
        calme();
        if (f->Bbureau(1).visible()) {
            xvfb::cliquer(ligne("Bbureau(1)", "Bureau").center());
            ASSERT_TRUE(xvfb::attendre([&] { return !f->Bbureau(1).visible(); }));
            calme();
        }
        ASSERT_TRUE(xvfb::attendre([&] { return !ligne("Bbureau(0)", dossier).isEmpty(); }));
        xvfb::cliquer(ligne("Bbureau(0)", dossier).center());
        ASSERT_TRUE(xvfb::attendre([&] {
            QWidget* w = f->Bbureau(1).widgetQt();
            return w && w->isVisible() && f->Bbureau(1).ListCount() > 0;
        }));
        calme(400);
    }

    QTemporaryDir dossier;
    std::unique_ptr<FrmVexo> f;
    std::vector<std::unique_ptr<QTimer>> minuteries;
    bool vuexecution = false;
};

QSize taille(const std::string& image)
{
    return QImage(chemins::versLocal(image)).size();
}

} // namespace

TEST_F(Coquille, AClickOnADeskProgramRunsItAndMakesItsThumbnailOnce)
{
    programme(projet1("jeux\\jeu.bin"), {jeu});
    ouvrir();
    ouvrirdossier("Jeux");
    EXPECT_EQ(lignes("Bbureau(1)"), (std::vector<QString>{"Bureau", "Jeu"}));
    garder("listes");
    fermerexecution();
    xvfb::cliquer(ligne("Bbureau(1)", "Jeu").center());
    ASSERT_TRUE(
        xvfb::attendre([&] { return vuexecution && f->execbureau == 0 && f->lancementencours == 0; }, 10000));
    const std::string vignette = projet1("jeux\\jeu.bmp");
    ASSERT_TRUE(fichiers::estFichier(vignette));
    const QSize s = taille(vignette);
    EXPECT_TRUE(s.width() <= 180 && s.height() <= 180 && s.width() > 0) << s.width() << "x" << s.height();
    EXPECT_FALSE(fichiers::existe(dossiertemporaire + "\\fichier.tmp"));
    EXPECT_FALSE(fichiers::existe(dossiertemporaire + "\\capture.bmp"));
    EXPECT_FALSE(f->Picture3(42).visible());
    EXPECT_EQ(f->listesarefaire, 1);
    EXPECT_EQ(f->progmemo, "Jeu");
    EXPECT_EQ(Vexo::nbscripts, 0);

    // A second run leaves the thumbnail as it is.
    std::string avant, apres;
    fichiers::lire(vignette, avant);
    vuexecution = false;
    ouvrirdossier("Jeux");
    fermerexecution();
    xvfb::cliquer(ligne("Bbureau(1)", "Jeu").center());
    ASSERT_TRUE(xvfb::attendre([&] { return vuexecution && f->execbureau == 0; }, 10000));
    fichiers::lire(vignette, apres);
    EXPECT_EQ(avant, apres);
    EXPECT_EQ(Vexo::fenetrechargee(), nullptr);
}

TEST_F(Coquille, AProgramThatDoesNotCompileShowsNothingAndTheNextRuns)
{
    programme(projet1("jeux\\casse.bin"), {"x = 1\n", "y = 2\n", "x = (1 +\n"});
    programme(projet1("jeux\\jeu.bin"), {jeu});
    ouvrir();
    ouvrirdossier("Jeux");
    xvfb::cliquer(ligne("Bbureau(1)", "Casse").center());
    bool fenetre = false;
    xvfb::attendre(
        [&] {
            fenetre = fenetre || Vexo::fenetrechargee() || montre(forms::instance<fmsgbox>());
            return false;
        },
        1500);
    EXPECT_FALSE(fenetre);
    EXPECT_EQ(f->execbureau, 0);
    EXPECT_EQ(f->lancementencours, 0);
    EXPECT_EQ(Vexo::nbscripts, 0);
    EXPECT_EQ(Vexo::faireminiature, 0);
    EXPECT_FALSE(fichiers::existe(dossiertemporaire + "\\fichier.tmp"));
    EXPECT_FALSE(fichiers::existe(projet1("jeux\\casse.bmp")));

    ouvrirdossier("Jeux");
    fermerexecution();
    xvfb::cliquer(ligne("Bbureau(1)", "Jeu").center());
    ASSERT_TRUE(xvfb::attendre([&] { return vuexecution && f->execbureau == 0; }, 10000));
    EXPECT_TRUE(fichiers::estFichier(projet1("jeux\\jeu.bmp")));
}
