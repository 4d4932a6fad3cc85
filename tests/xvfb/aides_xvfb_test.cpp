// The editing aids on a real X server (1920 x 1080), driven by real input:
// the help page of the statement under the caret borrows the notes pane and
// a click in the editor gives it back; the statement read into the rows,
// its caption field retyped and applied: the line replaced and the script
// compiled; the template library; a module inserted from the assistant's
// tree with a typed value and the program test-run; a new program taken
// from the default template and test-run; a Manager started from the
// Manager menu over the manager panel and ended by the main tab bar's first
// tab, which gives the editor its program back.
//
// Where a click opens modal windows or runs a program, the user's steps run
// from a timer, each once the screen is ready for it. With TARVO_CAPTURES
// naming a folder, the screens looked at are saved there.
#include "desk/fichiers/fichemodule.h"
#include "desk/fichiers/programme.h"
#include "desk/frmlpa3.h"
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
#include "tests/xvfb/formes_x.h"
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

using xvfb::centre;
using xvfb::montre;
using xvfb::pret;

void xdotoolaides(const QStringList& arguments)
{
    QProcess::execute("xdotool", arguments);
}

// A click by xdotool: the handler runs once the step is over, so that the
// modal windows it opens leave the steps going. Made once the widget there
// takes it.
void cliqueraides(QPoint p)
{
    EXPECT_TRUE(xvfb::attendre([p] { return xvfb::cliquable(p); })) << "nothing takes a click there";
    xdotoolaides({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"});
}

void captureraides(const char* nom)
{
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

// ... and ready for a click.
bool programmepret()
{
    Vexo::FrmVexo1* p = Vexo::fenetrechargee();
    return p && pret(*p);
}

// The text of the first label of the running program, "" without one.
std::string etiquette()
{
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
    std::string echec;
    QTimer minuterie;
    QElapsedTimer chrono;
    chrono.start();
    bool occupe = false;
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        if (occupe || etapes.empty() || !echec.empty())
            return;
        auto [nom, pret, agir] = etapes.front();
        if (!pret()) {
            if (chrono.elapsed() < 60000)
                return;
            echec = nom;
            captureraides(("echec-" + nom).c_str());
            if (Vexo::FrmVexo1* p = Vexo::fenetrechargee())
                p->term_Click();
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
        chrono.restart();
        occupe = false;
    });
    minuterie.start(60);
    xvfb::attendre([&] { return etapes.empty() || !echec.empty(); }, 180000);
    minuterie.stop();
    return echec;
}

const auto toujours = [] { return true; };

// The main window shown on the editing frame, over its own data folder.
class Principal : public ::testing::Test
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
        Vexo::initsyntaxe();
        f = std::make_unique<FrmVexo>();
        ASSERT_TRUE(f->load());
    }
    void TearDown() override
    {
        if (Vexo::FrmVexo1* p = Vexo::fenetrechargee())
            p->term_Click();
        if (f && f->isLoaded())
            f->hide();
    }
    // The window shown with the program "Prog" of the bank open.
    void montrer()
    {
        f->combolpa();
        f->liste("Combo2").clear();
        f->liste("Combo2").addItem("Prog");
        f->liste("Combo2").setListIndex(0);
        f->Combo2_DblClick();
        f->montrer();
        f->Picture3(41).setVisible(false);
        QWidget* w = f->fenetreQt();
        ASSERT_TRUE(xvfb::attendre([&] { return xvfb::posee(w); }));
    }
    static std::string banque() { return dossierdonnees + "\\vexo\\vexo3\\projet1\\"; }
    static void ecrire(const std::string& chemin, const std::string& script)
    {
        std::string paquet;
        packer::compresserOctets(textetravail(0, {script}, nullptr), paquet);
        fichiers::creerChemin(chemins::dossierParent(chemin));
        fichiers::ecrire(chemin, paquet);
    }
    QTemporaryDir dossier;
    std::unique_ptr<FrmVexo> f;
};

const std::string ligneetiquette =
    "LABEL(A, 1, 1, 10, 10, 80, 20, Arial, 9,Bonjour, 0, 0, 0, 16777215, 0, 0, 0)";

class Aides : public Principal
{
protected:
    void SetUp() override
    {
        Principal::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        f->dialogues.texte = [this](int n) { textes.push_back(n); };
        f->dialogues.choix = [this](int16_t, const std::vector<std::string>&) {
            ++choix;
            return int16_t(0);
        };
        const std::string d = dossierdonnees + "\\keywords\\Fenetres\\";
        fichiers::creerChemin(d + "LABEL");
        std::string page = "{\\rtf1\\ansi LABEL\\tab A Cr\\'e9e une \\'e9tiquette\\par\\par LABEL : A\\par ";
        const char* sortes = "AAAAAAEHBGAAFAAA";
        const char* noms[] = {"Fen\\'eatre", "Num\\'e9ro", "X",     "Y",     "Largeur", "Hauteur",
                              "Police",      "Taille",     "Texte", "Style", "Gras",    "Italique",
                              "Fond",        "Trame",      "Bord",  "Cadre"};
        for (int n = 1; n <= 16; ++n)
            page += std::string("\\tab ") + std::to_string(n) + "\\tab " + noms[n - 1] + "\\tab " +
                    sortes[n - 1] + "\\par ";
        page += "(0) Gauche\\par (1) Centre\\par (2) Droite\\par NOTE : A\\tab La fen\\'eatre doit "
                "exister.\\par }";
        fichiers::ecrire(d + "LABEL.rtf", page);
        fichiers::ecrire(d + "LABEL\\0.rtf",
                         "{\\rtf1\\ansi\\b LABEL\\b0 : les \\'e9tiquettes de texte d'une fen\\'eatre.\\par}");
        fichiers::ecrire(d + "LABEL\\A.rtf",
                         "{\\rtf1\\ansi\\b LABEL A\\b0 : une \\'e9tiquette de texte.\\par}");
        ecrire(banque() + "prog.bin", "WINDOW(A, 300, 200)\r\n" + ligneetiquette + "\r\n");
        f->listermotscles();
        montrer();
    }
    std::vector<int> textes;
    int choix = 0;
};

class Execution : public Principal
{
protected:
    void SetUp() override
    {
        Principal::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ecrire(banque() + "prog.bin", "WINDOW(A, 420, 240)\r\n");
        montrer();
    }
};

} // namespace

TEST_F(Aides, HelpPageThenExtractRetypeAndApply)
{
    ocx::EditeurCode& editeur = f->Text1();
    const std::size_t debut = editeur.text().find("LABEL");
    ASSERT_NE(debut, std::string::npos);
    editeur.setFocus();
    editeur.setSelStart(int(debut) + 3);
    // The popup's "Aide": the letter page in the notes pane.
    f->controle<ocx::RichTextBox>("Text14").setText("mes notes");
    f->conte_Click(1);
    ASSERT_TRUE(xvfb::attendre([&] { return f->Picture3(19).visible(); }));
    EXPECT_NE(f->controle<ocx::RichTextBox>("Text14").text().find("LABEL A"), std::string::npos);
    EXPECT_EQ(f->combo("Combo9").text(), "A");
    EXPECT_TRUE(f->Label19(8).visible());
    ASSERT_TRUE(xvfb::attendre(xvfb::posees));
    captureraides("page-et-lignes");
    // A click in the editor gives the notes back.
    QWidget* zone = editeur.widgetQt();
    ASSERT_TRUE(zone);
    xvfb::cliquer(zone->mapToGlobal(QPoint(zone->width() / 2, 30))); // the first lines, above the pane
    ASSERT_TRUE(xvfb::attendre([&] { return !f->Picture3(19).visible(); }));
    EXPECT_EQ(f->controle<ocx::RichTextBox>("Text14").text(), "mes notes");
    // The caption field retyped by the user, then Apply.
    editeur.setSelStart(int(debut) + 3);
    xvfb::cliquer(centre(f->Text10(8)));
    QProcess::execute("xdotool", {"key", "ctrl+a"});
    QProcess::execute("xdotool", {"type", "--delay", "20", "Salut"});
    ASSERT_TRUE(xvfb::attendre([&] { return f->Text10(8).text() == "Salut"; }));
    editeur.setSelStart(int(debut) + 3);
    xvfb::cliquer(centre(f->controle<controls::FlatBtn>("Command7")));
    ASSERT_TRUE(xvfb::attendre([&] { return f->Text1().text().find("Salut") != std::string::npos; }));
    EXPECT_TRUE(textes.empty());
    EXPECT_EQ(choix, 0);
    EXPECT_NE(f->Text1().text().find("LABEL(A,1,1,10,10,80,20, Arial,9,Salut,"), std::string::npos)
        << f->Text1().text();
    EXPECT_EQ(Vexo::etatexec, 0);
    captureraides("applique");
    // The function reference: a click on the main tab "Fonctions".
    f->repfonction1();
    f->onglets("Onglet").setCurrentTab(3);
    f->Onglet_Click();
    ASSERT_TRUE(xvfb::attendre([&] { return f->Picture3(4).visible(); }));
    f->List1(0).setListIndex(0);
    f->List1(1).setListIndex(0);
    EXPECT_TRUE(xvfb::attendre([&] { return f->combo("Combo7").text() == "LABEL"; }))
        << f->combo("Combo7").text();
    captureraides("reference");
}

TEST_F(Aides, TemplateLibraryTakesTheDefaultTemplate)
{
    FrmLpa3 bibliotheque(*f);
    ASSERT_TRUE(bibliotheque.load());
    bibliotheque.show();
    ASSERT_TRUE(xvfb::attendre([&] { return xvfb::posee(bibliotheque.fenetreQt()); }));
    captureraides("modeles");
    xvfb::cliquer(centre(*bibliotheque.Label1[0]));
    ASSERT_TRUE(xvfb::attendre([&] { return bibliotheque.res == 1; }));
    EXPECT_NE(f->Text1().text().find("\tWINDOW(A,800,400)"), std::string::npos) << f->Text1().text();
}

TEST_F(Execution, ModuleInsertedWithATypedValueThenTestRun)
{
    FicheModule module;
    module.code = "LABEL(A, 0, 1, 20, 20, 300, 40, Arial, 12,!texte!, 0, 0, 0, 16777215, 0, 0, 0)";
    module.lignes[0] = {"T", "Texte", "texte", true};
    for (std::size_t i = 1; i < module.lignes.size(); ++i)
        module.lignes[i] = {"N", "Label", "", false};
    module.aide = "Une \xE9tiquette de texte.";
    fichiers::creerChemin(dossierdonnees + "\\mods\\Textes");
    fichiers::ecrire(dossierdonnees + "\\mods\\Textes\\etiquette.dat", ecrirefichemodule(module));
    const std::string avant = f->Text1().text();
    auto* arbre = qobject_cast<QTreeWidget*>(f->arbre("TreeView2").widgetQt());
    ASSERT_TRUE(arbre);
    const std::string echec = jouer({
        // A new line at the end of the script, then the popup's "Modules".
        {"ligne", toujours,
         [&] {
             cliqueraides(centre(f->Text1()));
             xdotoolaides({"key", "ctrl+End", "Return"});
         }},
        {"modules", [&] { return f->Text1().text().size() > avant.size(); }, [&] { f->conte_Click(3); }},
        {"arbre", [&] { return f->Picture3(40).visible(); },
         [&] {
             arbre->expandAll();
             const QList<QTreeWidgetItem*> noeuds = arbre->findItems("Etiquette", Qt::MatchRecursive);
             ASSERT_EQ(noeuds.size(), 1);
             cliqueraides(arbre->viewport()->mapToGlobal(arbre->visualItemRect(noeuds[0]).center()));
         }},
        {"valeur", [&] { return f->Text2(0).visible(); },
         [&] {
             cliqueraides(centre(f->Text2(0)));
             xdotoolaides({"type", "--delay", "20", "Bonjour module"});
         }},
        {"inserer", [&] { return f->Text2(0).text() == "Bonjour module"; },
         [&] {
             captureraides("module");
             cliqueraides(centre(f->xcomm2(2)));
         }},
        // Inserted, then compiled: the line in the compiler's spacing.
        {"essai",
         [&] {
             return !f->Picture3(40).visible() && !montre(forms::instance<fmsgbox>()) &&
                    f->Text1().text().find("Bonjour module,0") != std::string::npos;
         },
         [&] {
             EXPECT_NE(f->Text1().text().find("LABEL(A,0,1,20,20,300,40, Arial,12,Bonjour module,0"),
                       std::string::npos)
                 << f->Text1().text();
             EXPECT_EQ(f->Text1().text().substr(0, avant.size()), avant);
             EXPECT_EQ(f->Text1().ligneErreur(), -1);
             cliqueraides(centre(f->Image2(6)));
         }},
        {"fenetre", [] { return programmepret() && etiquette() == "Bonjour module"; },
         [] {
             captureraides("module-execution");
             Vexo::fenetrechargee()->term_Click(); // the run closed, the test goes on
         }},
    });
    ASSERT_EQ(echec, "");
}

TEST_F(Execution, NewProgramFromTheDefaultTemplateThenTestRun)
{
    f->combolpa();
    auto modele = [] {
        QWidget* w = QApplication::activeModalWidget();
        return w && !montre(forms::instance<Frmopt1>()) && w->isVisible() ? w : nullptr;
    };
    const std::string echec = jouer({
        {"gestion", toujours, [&] { cliqueraides(centre(f->Image2(0))); }},
        {"nouveau", [&] { return f->Picture3(21).visible(); },
         [&] { cliqueraides(centre(f->controle<controls::FlatBtn>("xLabel3", 2))); }},
        {"logiciel", [] { return pret(forms::instance<Frmopt1>()); },
         [] { cliqueraides(centre(forms::instance<Frmopt1>().bouton5)); }},
        // The library: its first button takes the default template (the
        // button's place in the borderless dialog, in pixels).
        {"modele", [&] { return modele() != nullptr && xvfb::posee(modele()); },
         [&] {
             captureraides("nouveau-modele");
             cliqueraides(modele()->mapToGlobal(QPoint(4320 / 15 + 62, 360 / 15 + 11)));
         }},
        {"nom", [] { return pret(forms::instance<Frmrequete>()); },
         [] {
             cliqueraides(centre(forms::instance<Frmrequete>().Text1));
             xdotoolaides({"key", "ctrl+a"});
             xdotoolaides({"type", "--delay", "20", "Neuf"});
             xdotoolaides({"key", "Return"});
         }},
        // Stored: the message that says so.
        {"stocke",
         [&] { return fichiers::estFichier(banque() + "neuf.bin") && pret(forms::instance<fmsgbox>()); },
         [] { cliqueraides(centre(forms::instance<fmsgbox>().Bouton1)); }},
        {"essai", [] { return !montre(forms::instance<fmsgbox>()); },
         [&] {
             EXPECT_NE(f->Text1().text().find("\tWINDOW(A,800,400)"), std::string::npos) << f->Text1().text();
             cliqueraides(centre(f->Image2(6)));
         }},
        {"fenetre", programmepret,
         [] {
             captureraides("nouveau-execution");
             Vexo::fenetrechargee()->term_Click(); // the run closed, the test goes on
         }},
    });
    ASSERT_EQ(echec, "");
    EXPECT_EQ(f->nomprogcourant, "neuf");
    std::string travail;
    ASSERT_TRUE(deballer(banque() + "neuf.bin", travail));
    EXPECT_NE(lirecontenu(travail).scripts.at(0).find("WINDOW(A,800,400)"), std::string::npos);
}

TEST_F(Execution, ManagerStartedFromTheMenuAndEndedByTheFirstTab)
{
    ecrire(dossierdonnees + "\\vexo\\vexo1\\0\\manager1\\gestion.bin",
           "WINDOW(A, 400, 300)\r\n"
           "LABEL(A, 0, 1, 20, 20, 300, 40, Arial, 12,Gestionnaire, 0, 0, 0, 16777215, 0, 0, 0)\r\n");
    f->listemanagers();
    const std::string texte = f->Text1().text(), nom = f->nomprogcourant;
    BarreOutils& menu = f->barre("Toolbar9");
    auto premieronglet = [&] {
        QWidget* onglets = f->onglets("Onglet").widgetQt();
        cliqueraides(onglets->mapToGlobal(QPoint(30, onglets->height() / 2)));
    };
    const std::string echec = jouer({
        {"menu", toujours,
         [&] {
             QWidget* w = menu.widgetQt();
             ASSERT_TRUE(w && !menu.placesBoutons().empty());
             cliqueraides(w->mapToGlobal(menu.placesBoutons()[0].center()));
         }},
        {"manager", [] { return QApplication::activePopupWidget() != nullptr; },
         [] {
             captureraides("manager-menu");
             xdotoolaides({"key", "Down", "Return"});
         }},
        // Started: its window shows its label, the run is known as a
        // manager's and the launcher is free again.
        {"lance",
         [&] {
             return programmepret() && f->controle<forms::PictureBox>("Picture33").visible() &&
                    etiquette() == "Gestionnaire" && Vexo::etatgestionnaire == 1 && f->lanceuroccupe == 0;
         },
         [&] {
             captureraides("manager");
             EXPECT_EQ(etiquette(), "Gestionnaire");
             EXPECT_EQ(f->dansmanager, 1);
             EXPECT_EQ(f->onglets("Onglet").CurrentTab(), 7);
             ASSERT_TRUE(f->onglets("Onglet").widgetQt());
             premieronglet();
         }},
        {"fini", [&] { return !programmemontre() && !f->controle<forms::PictureBox>("Picture33").visible(); },
         [] { captureraides("manager-fin"); }},
    });
    ASSERT_EQ(echec, "") << "program shown " << programmemontre() << ", panel "
                         << f->controle<forms::PictureBox>("Picture33").visible() << ", manager state "
                         << Vexo::etatgestionnaire << ", tab " << f->onglets("Onglet").CurrentTab()
                         << ", in manager " << f->dansmanager;
    EXPECT_EQ(f->onglets("Onglet").CurrentTab(), 0);
    EXPECT_EQ(projetcourant, "vexo3\\projet1");
    EXPECT_EQ(f->nomprogcourant, nom);
    EXPECT_EQ(f->Text1().text(), texte);
    EXPECT_EQ(f->dansmanager, 0);
}
