// The program editor on a real X server (1920 x 1080), driven by xdotool as
// a user drives it: a program made from the program manager, two scripts
// typed in the code editor (accents included), a compile error shown on its
// line and mended, the program stored, the window made again (a restart),
// the program opened by a double click and found as it was, test-run with a
// click in its window, saved as run-only under a new name (which the editor
// then refuses to open), renamed and deleted with its four files.
//
// The steps run from a timer, each once the screen is ready for it, so that
// they go on inside the modal dialogs the program opens. With
// TARVO_CAPTURES naming a folder, the screens looked at are saved there.
#include "desk/fichiers/programme.h"
#include "desk/frmvexo.h"
#include "dialogs/fmsgbox.h"
#include "dialogs/frmopt1.h"
#include "dialogs/frmrequete.h"
#include "platform/forms/application.h"
#include "platform/forms/controlarray.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/compiler/listeur.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/genres.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/xvfb/formes_x.h"
#include "tests/xvfb/serveur_x.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

using namespace Module1;

namespace
{

using xvfb::centre;
using xvfb::montre;
using xvfb::pret;

// xdotool, waited for; Qt reads the events once the step is over.
void xdotool(const QStringList& arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C.UTF-8"); // accented characters as UTF-8 arguments
    p.setProcessEnvironment(env);
    p.start("xdotool", arguments);
    p.waitForFinished(30000);
}

// Made once the widget there takes it. Two clicks make a double click: they
// go to the X server together, so that no pause of a loaded machine between
// them outlasts the double-click time.
void cliquer(QPoint p, int fois = 1)
{
    EXPECT_TRUE(xvfb::attendre([p] { return xvfb::cliquable(p); })) << "nothing takes a click there";
    if (fois == 2) {
        xvfb::doubleCliquer(p);
        return;
    }
    xdotool({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"});
}

// Typed line by line, each line ended by the Return key.
void taperlignes(const std::string& texte)
{
    const QStringList lignes = cp1252::toUnicode(texte).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        if (!lignes[i].isEmpty())
            xdotool({"type", "--delay", "15", lignes[i]});
        if (i + 1 < lignes.size())
            xdotool({"key", "Return"});
    }
}

// Typed into the prompt box, which the pointer gives the focus first (no
// window manager here gives it to the window that shows).
void repondre(const std::string& texte)
{
    cliquer(centre(forms::instance<Frmrequete>().Text1));
    xdotool({"key", "ctrl+a"});
    taperlignes(texte);
    xdotool({"key", "Return"});
}

void touches(const QStringList& noms)
{
    xdotool(QStringList{"key"} + noms);
}

void capturer(const char* nom)
{
    const QString dossier = qEnvironmentVariable("TARVO_CAPTURES");
    if (!dossier.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(dossier + "/editeur-" + nom + ".png");
}

// The steps of the user, one after the other, each once its condition holds
// and the program waits for input: in a pass of an event loop that may
// sleep (the test's own or a dialog's), never in a pass that a handler lets
// through on its way. A handler that yields keeps going after that pass (a
// compile lists its script back into the editor, a deletion removes the
// program's files), so that input read then would come before the rest of
// what the handler does.
class Robot
{
public:
    struct Etape {
        std::string nom;
        std::function<bool()> pret;
        std::function<void()> agir;
    };
    void ajouter(std::string nom, std::function<bool()> pret, std::function<void()> agir)
    {
        etapes_.push_back({std::move(nom), std::move(pret), std::move(agir)});
    }
    // Runs the steps; the name of the step that waited in vain, "" when all ran.
    std::string jouer(int delaiEtapeMs = 60000)
    {
        // A pass that may sleep says so before it runs its timers; any other
        // pass says it is awake.
        bool attente = false;
        QAbstractEventDispatcher* repartiteur = QAbstractEventDispatcher::instance();
        const QMetaObject::Connection bloque =
            QObject::connect(repartiteur, &QAbstractEventDispatcher::aboutToBlock, [&] { attente = true; });
        const QMetaObject::Connection eveille =
            QObject::connect(repartiteur, &QAbstractEventDispatcher::awake, [&] { attente = false; });
        QEventLoop boucle;
        QTimer minuterie;
        QElapsedTimer chrono;
        chrono.start();
        bool occupe = false;
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            if (etapes_.empty() || !echec_.empty()) {
                boucle.quit();
                return;
            }
            if (occupe)
                return;
            if (!attente || !etapes_.front().pret()) {
                if (chrono.elapsed() > delaiEtapeMs) {
                    echec_ = etapes_.front().nom;
                    capturer(("echec-" + echec_).c_str());
                    liberer();
                }
                return;
            }
            occupe = true;
            Etape e = std::move(etapes_.front());
            etapes_.pop_front();
            e.agir();
            chrono.restart();
            occupe = false;
        });
        minuterie.start(60);
        QTimer::singleShot(600000, &boucle, &QEventLoop::quit);
        boucle.exec();
        minuterie.stop();
        QObject::disconnect(bloque);
        QObject::disconnect(eveille);
        return echec_;
    }

private:
    // After a step waited in vain: the modal windows closed, so that the
    // test can end.
    static void liberer()
    {
        if (Vexo::FrmVexo1* f = Vexo::fenetrechargee())
            f->term_Click();
        for (forms::Form* f : std::initializer_list<forms::Form*>{
                 &forms::instance<Frmopt1>(), &forms::instance<Frmrequete>(), &forms::instance<fmsgbox>()})
            if (f->isLoaded())
                f->unload();
    }
    std::deque<Etape> etapes_;
    std::string echec_;
};

// The program as a user types it: script 10 opens a window with a label
// whose click runs block 1 of script 20; the label line first lacks its ")".
const std::string script10 =
    "!\t---\n!\tEssai d'\xE9t\xE9\nWINDOW(A, 420, 260)\n"
    "LABEL(A, 0, 1, 40, 40, 200, 60, Arial, 14, Cliquer ici, 2, 1, 1, 16777215, 0, 20, 1\n";

class Editeur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!xvfb::actif())
            GTEST_SKIP() << "no X server";
        if (QProcess::execute("xdotool", {"version"}) != 0)
            GTEST_SKIP() << "xdotool is missing";
        tabtextes = textesfrancais();
        fixerdossiers(dossier.path() + "/donnees");
        dossierprogramme = chemins::versWindows(dossier.path() + "/programme");
        projetcourant = "vexo3\\projet1";
        for (const char* d : {"\\tarvo\\img", "\\conf", "\\vexo\\vexo3\\projet1", "\\documentation\\Tarvo"})
            fichiers::creerChemin(dossierdonnees + d);
        fichiers::creerChemin(dossiertemporaire);
        fichiers::ecrire(dossierdonnees + "\\tarvo\\theme.dat", "1");
        // A French keyboard: the accented letters have keys of their own.
        QProcess::execute("setxkbmap", {"fr"});
        demarrer();
    }
    void TearDown() override
    {
        if (f && f->isLoaded())
            f->hide();
    }
    // The main window with its editing frame in front, as the side bar's
    // "Editeur Vexo" shows it.
    void demarrer()
    {
        f = std::make_unique<FrmVexo>();
        ASSERT_TRUE(f->load());
        f->montrer();
        f->combolpa();
        f->Picture3(41).setVisible(false);
        QWidget* w = f->fenetreQt();
        ASSERT_TRUE(xvfb::attendre([&] { return xvfb::posee(w); }));
    }
    std::string banque() const { return dossierdonnees + "\\vexo\\vexo3\\projet1\\"; }

    // The editor shows script n as the compiler lists it back from the
    // store: the compile or the opening is over, the text typed having
    // then given way to its listing (blanks and line ends at either end
    // aside).
    bool montreListage(int n) const
    {
        std::string listage;
        if (!Vexo::listerscript(n, listage))
            return false;
        auto net = [](const std::string& t) {
            const std::size_t debut = t.find_first_not_of(" \t\r\n");
            if (debut == std::string::npos)
                return std::string();
            return t.substr(debut, t.find_last_not_of(" \t\r\n") - debut + 1);
        };
        return net(f->Text1().text()) == net(listage);
    }

    // A choice box, its button by its answer's place (Bouton2 first).
    // Each ready for a click (what must be gone is only not shown).
    static bool choix() { return pret(forms::instance<Frmopt1>()); }
    static bool message() { return pret(forms::instance<fmsgbox>()); }
    static bool demande() { return pret(forms::instance<Frmrequete>()); }
    void ligne(forms::ListBox& liste, const std::string& texte, int fois)
    {
        for (int i = 0; liste.widgetQt() && i < liste.listCount(); ++i)
            if (liste.list(i) == texte)
                cliquer(liste.rectLigne(i).center(), fois);
    }

    QTemporaryDir dossier;
    std::unique_ptr<FrmVexo> f;
};

} // namespace

TEST_F(Editeur, UserWritesStoresReopensRunsAndManagesAProgram)
{
    Robot r;
    std::string textedix;
    auto toujours = [] { return true; };
    auto fermermessage = [&](const char* nom) {
        r.ajouter(
            nom, [] { return message(); }, [] { cliquer(centre(forms::instance<fmsgbox>().Bouton1)); });
    };
    // A new program from the program manager, saved as Essai.
    r.ajouter("manager", toujours, [&] { cliquer(centre(f->Image2(0))); });
    r.ajouter(
        "nouveau", [&] { return f->Picture3(21).visible(); },
        [&] { cliquer(centre(f->controle<controls::FlatBtn>("xLabel3", 2))); });
    r.ajouter(
        "squelette", [] { return choix(); }, [] { cliquer(centre(forms::instance<Frmopt1>().Bouton2)); });
    r.ajouter(
        "nom", [] { return demande(); },
        [] {
            repondre("Essai");
            capturer("nom");
        });
    fermermessage("stocke");
    // Script 10 typed over the skeleton, compiled with its error.
    r.ajouter(
        "taper",
        [&] { return fichiers::estFichier(banque() + "essai.bin") && !montre(forms::instance<fmsgbox>()); },
        [&] {
            cliquer(centre(f->Text1()));
            touches({"ctrl+a", "Delete"});
            taperlignes(script10);
        });
    r.ajouter(
        "compiler", [&] { return f->Text1().text().find("Cliquer ici") != std::string::npos; },
        [&] { cliquer(centre(f->Image2(5))); });
    r.ajouter(
        "encoder", [] { return choix(); }, [] { cliquer(centre(forms::instance<Frmopt1>().Bouton2)); });
    r.ajouter(
        "erreur", [] { return message(); },
        [&] {
            capturer("message");
            cliquer(centre(forms::instance<fmsgbox>().Bouton1));
        });
    r.ajouter(
        "ligne",
        [&] {
            return !montre(forms::instance<fmsgbox>()) && f->Text1().ligneErreur() == 3 &&
                   !f->Text1().selText().empty();
        },
        [&] {
            capturer("erreur");
            EXPECT_EQ(f->Text1().selText().substr(0, 6), "LABEL(");
            touches({"End"});
            taperlignes(")");
            cliquer(centre(f->Image2(5)));
        });
    r.ajouter(
        "encoder2", [] { return choix(); }, [] { cliquer(centre(forms::instance<Frmopt1>().Bouton2)); });
    // Script 20 from the script menu, its block typed in.
    r.ajouter(
        "groupe",
        [&] {
            return !montre(forms::instance<Frmopt1>()) && f->Text1().ligneErreur() == -1 &&
                   Vexo::nbscripts == 1 && montreListage(10);
        },
        [&] {
            textedix = f->Text1().text();
            capturer("colore");
            cliquer(centre(f->xcomm2(0)));
        });
    r.ajouter(
        "nouveaugroupe", [] { return choix(); }, [] { cliquer(centre(forms::instance<Frmopt1>().Bouton2)); });
    r.ajouter(
        "bloc",
        [&] {
            return !montre(forms::instance<Frmopt1>()) && Vexo::nbscripts == 2 && Vexo::scriptedite == 20;
        },
        [&] {
            cliquer(centre(f->Text1()));
            touches({"ctrl+End", "Home"});
            taperlignes("\tEND(A)\n");
            cliquer(centre(f->Image2(5)));
        });
    r.ajouter(
        "encoder3", [] { return choix(); }, [] { cliquer(centre(forms::instance<Frmopt1>().Bouton2)); });
    r.ajouter(
        "stocker",
        [&] {
            return !montre(forms::instance<Frmopt1>()) &&
                   f->Text1().text().find("\tEND(A)") != std::string::npos;
        },
        [&] { cliquer(centre(f->Image2(4))); });
    r.ajouter(
        "miseajour", [] { return choix(); }, [] { cliquer(centre(forms::instance<Frmopt1>().Bouton2)); });
    r.ajouter(
        "stocke2", [] { return !montre(forms::instance<Frmopt1>()); }, [] {});
    ASSERT_EQ(r.jouer(), "");
    EXPECT_TRUE(textedix.find("Essai d'\xE9t\xE9") != std::string::npos) << textedix;
    std::string travail;
    ASSERT_TRUE(deballer(banque() + "essai.bin", travail));
    const ContenuProgramme stocke = lirecontenu(travail);
    ASSERT_EQ(stocke.scripts.size(), 2u);
    EXPECT_NE(stocke.scripts[1].find("\tEND(A)"), std::string::npos);

    // A restart: the window made again; the program opened by a double click.
    f.reset();
    demarrer();
    r.ajouter("manager", toujours, [&] { cliquer(centre(f->Image2(0))); });
    r.ajouter(
        "ouvrir", [&] { return f->Picture3(21).visible() && f->liste("Combo2").listCount() == 1; },
        [&] { ligne(f->liste("Combo2"), "Essai", 2); });
    r.ajouter(
        "ouvert", [&] { return Vexo::nbscripts == 2 && !f->Picture3(21).visible() && montreListage(10); },
        [&] {
            EXPECT_EQ(f->Text1().text(), textedix);
            capturer("rouvert");
            cliquer(centre(f->Image2(6)));
        });
    // The test run: a click on the label runs script 20, which ends the run.
    r.ajouter(
        "cliquer", [] { return Vexo::fenetrechargee() && pret(*Vexo::fenetrechargee()); },
        [&] {
            capturer("execution");
            forms::ControlArrayBase* etiquettes = Vexo::fenetrechargee()->tableau(Vexo::genres::label);
            forms::Control* etiquette = etiquettes ? etiquettes->membre(1) : nullptr;
            ASSERT_NE(etiquette, nullptr);
            cliquer(centre(*etiquette));
        });
    // Saved as run-only under a new name; the editor refuses that copy.
    // The launcher takes clicks again once the test run has returned, a
    // moment after its window went.
    r.ajouter(
        "fin",
        [&] {
            return !Vexo::fenetrechargee() && !montre(forms::instance<fmsgbox>()) && f->lanceuroccupe == 0 &&
                   f->essaiencours == 0;
        },
        [&] { cliquer(centre(f->Image2(2))); });
    r.ajouter(
        "fermer", [] { return choix(); }, [] { cliquer(centre(forms::instance<Frmopt1>().bouton5)); });
    r.ajouter(
        "copie", [] { return demande(); }, [] { repondre("Copie"); });
    fermermessage("stockecopie");
    r.ajouter(
        "manager2",
        [&] { return fichiers::estFichier(banque() + "copie.bin") && !montre(forms::instance<fmsgbox>()); },
        [&] {
            f->listerprogs();
            cliquer(centre(f->Image2(0)));
        });
    r.ajouter(
        "refus", [&] { return f->Picture3(21).visible(); }, [&] { ligne(f->liste("Combo2"), "Copie", 2); });
    // Renamed, then deleted, from the program manager.
    r.ajouter(
        "relister", [&] { return !f->Picture3(21).visible() && Vexo::nbscripts == 0; },
        [&] {
            EXPECT_TRUE(f->Text1().text().empty());
            fichiers::ecrire(banque() + "essai.bmp", "vignette");
            fichiers::ecrire(banque() + "essai-ddn.bin", "donnees");
            f->combolpa();
            cliquer(centre(f->Image2(0)));
        });
    r.ajouter(
        "choisir", [&] { return f->Picture3(21).visible(); }, [&] { ligne(f->liste("Combo4"), "Root", 1); });
    r.ajouter(
        "programme", [&] { return f->repcourant == "root" && f->liste("Combo2").listCount() == 2; },
        [&] {
            ligne(f->liste("Combo2"), "Essai", 1);
            cliquer(centre(f->controle<controls::FlatBtn>("xLabel3", 5)));
        });
    r.ajouter(
        "renommer", [] { return choix(); }, [] { cliquer(centre(forms::instance<Frmopt1>().Bouton2)); });
    r.ajouter(
        "nouveaunom", [] { return demande(); }, [] { repondre("Jeu"); });
    r.ajouter(
        "supprimer", [&] { return fichiers::estFichier(banque() + "Jeu.bin"); },
        [&] {
            for (const char* fin : {".bin", ".bmp", "-ddn.bin", "-ddn"})
                EXPECT_TRUE(fichiers::existe(banque() + "Jeu" + fin)) << fin;
            ligne(f->liste("Combo2"), "Jeu", 1);
            cliquer(centre(f->controle<controls::FlatBtn>("xLabel3", 3)));
        });
    r.ajouter(
        "confirmer", [] { return choix(); }, [] { cliquer(centre(forms::instance<Frmopt1>().Bouton2)); });
    r.ajouter(
        "parti", [&] { return !fichiers::existe(banque() + "Jeu.bin"); }, [] {});
    ASSERT_EQ(r.jouer(), "");
    for (const char* fin : {".bin", ".bmp", "-ddn.bin", "-ddn"})
        EXPECT_FALSE(fichiers::existe(banque() + "Jeu" + fin)) << fin;
    EXPECT_TRUE(fichiers::estFichier(banque() + "copie.bin"));
}
