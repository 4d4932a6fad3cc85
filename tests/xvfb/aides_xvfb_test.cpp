// The keyword help on a real X server (1920 x 1080): the help page of the
// statement under the caret borrows the notes pane and a click in the
// editor gives it back; the statement read into the rows, its caption
// field retyped and applied: the line replaced and the script compiled.
// With TARVO_CAPTURES naming a folder, the screens looked at are saved there.
#include "desk/fichiers/programme.h"
#include "desk/frmlpa3.h"
#include "desk/frmvexo.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"
#include "script/compiler/memoire.h"
#include "script/compiler/syntaxe.h"
#include "script/runwindow/etatfenetre.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/xvfb/serveur_x.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

QPoint centre(forms::Control& c)
{
    if (QWidget* w = c.widgetQt())
        return w->mapToGlobal(w->rect().center());
    QWidget* hote = c.container() ? c.container()->widgetHote() : nullptr;
    return hote ? hote->mapToGlobal(c.pixels().center()) : QPoint();
}

void capturer(const char* nom)
{
    const QString dossier = qEnvironmentVariable("TARVO_CAPTURES");
    if (!dossier.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(dossier + "/aides-" + nom + ".png");
}

const std::string ligne = "LABEL(A, 1, 1, 10, 10, 80, 20, Arial, 9,Bonjour, 0, 0, 0, 16777215, 0, 0, 0)";

class Aides : public ::testing::Test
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
        std::string paquet;
        packer::compresserOctets(textetravail(0, {"WINDOW(A, 300, 200)\r\n" + ligne + "\r\n"}, nullptr),
                                 paquet);
        fichiers::ecrire(dossierdonnees + "\\vexo\\vexo3\\projet1\\prog.bin", paquet);
        f->combolpa();
        f->liste("Combo2").clear();
        f->liste("Combo2").addItem("Prog");
        f->liste("Combo2").setListIndex(0);
        f->Combo2_DblClick();
        f->listermotscles();
        f->montrer();
        f->Picture3(41).setVisible(false);
        QWidget* w = f->fenetreQt();
        ASSERT_TRUE(xvfb::attendre([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }));
        xvfb::attendre([] { return false; }, 300);
    }
    void TearDown() override
    {
        if (f && f->isLoaded())
            f->hide();
    }
    QTemporaryDir dossier;
    std::unique_ptr<FrmVexo> f;
    std::vector<int> textes;
    int choix = 0;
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
    xvfb::attendre([] { return false; }, 300);
    ASSERT_TRUE(f->Picture3(19).visible());
    EXPECT_NE(f->controle<ocx::RichTextBox>("Text14").text().find("LABEL A"), std::string::npos);
    EXPECT_EQ(f->combo("Combo9").text(), "A");
    EXPECT_TRUE(f->Label19(8).visible());
    capturer("page-et-lignes");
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
    capturer("applique");
    // The function reference: a click on the main tab "Fonctions".
    f->repfonction1();
    f->onglets("Onglet").setCurrentTab(3);
    f->Onglet_Click();
    ASSERT_TRUE(xvfb::attendre([&] { return f->Picture3(4).visible(); }));
    f->List1(0).setListIndex(0);
    f->List1(1).setListIndex(0);
    xvfb::attendre([] { return false; }, 300);
    EXPECT_EQ(f->combo("Combo7").text(), "LABEL");
    capturer("reference");
}

TEST_F(Aides, TemplateLibraryTakesTheDefaultTemplate)
{
    FrmLpa3 bibliotheque(*f);
    ASSERT_TRUE(bibliotheque.load());
    bibliotheque.show();
    ASSERT_TRUE(
        xvfb::attendre([&] { return bibliotheque.fenetreQt() && bibliotheque.fenetreQt()->isVisible(); }));
    xvfb::attendre([] { return false; }, 300);
    capturer("modeles");
    xvfb::cliquer(centre(*bibliotheque.Label1[0]));
    ASSERT_TRUE(xvfb::attendre([&] { return bibliotheque.res == 1; }));
    EXPECT_NE(f->Text1().text().find("\tWINDOW(A,800,400)"), std::string::npos) << f->Text1().text();
}
