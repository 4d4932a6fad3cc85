#include "tools/docviewer/frmdoc.h"

#include "platform/fs/chemins.h"
#include "script/runwindow/etatfenetre.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/echap.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace docviewer;

namespace
{

QByteArray rtf(const char* texte)
{
    return QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs20 ") + texte + "\\par}";
}

class FenetreDoc : public ::testing::Test
{
protected:
    Frmdoc& f = forms::instance<Frmdoc>();
    QString base;
    std::vector<int> messages;

    void SetUp() override
    {
        Module1::tabtextes = Module1::textesfrancais();
        base = testenv::freshDir();
        Module1::dossierdonnees = chemins::versWindows(base + "/data");
        Module1::dossierracine = chemins::versWindows(base + "/Root");
        Module1::dossiertemporaire = chemins::versWindows(base + "/Temp");
        Vexo::adresseaide.clear();
        ASSERT_TRUE(
            testenv::writeFile(base + "/data/documentation/Tarvo/demarrer/bureau.rtf", rtf("Le bureau")));
        ASSERT_TRUE(
            testenv::writeFile(base + "/data/documentation/Tarvo/demarrer/icones.rtf", rtf("Les icones")));
        ASSERT_TRUE(
            testenv::writeFile(base + "/data/documentation/Guide/langage/boucles.rtf", rtf("Boucles")));
        ASSERT_TRUE(testenv::writeFile(base + "/data/vexo/vexo3/aide/jeu/regles.rtf", rtf("Les regles")));
    }
    void TearDown() override
    {
        if (f.isLoaded())
            f.fermer();
        Vexo::adresseaide.clear();
    }
    void ouvrir()
    {
        f.show();
        f.message = [this](int n) { messages.push_back(n); };
    }
    std::vector<std::string> barres()
    {
        std::vector<std::string> cles;
        for (const controls::tToolBoxBar& b : f.Docaide.BarList())
            cles.push_back(b.Key);
        return cles;
    }
    void cliquer(const std::string& cle)
    {
        controls::cToolBoxBarCollection collection = f.Docaide.Bars();
        auto barre = collection.item(cle.substr(0, cle.find(':'))).valeur;
        ASSERT_TRUE(barre);
        std::optional<controls::cToolItem> article = barre->Items().valeur->item(cle).valeur;
        ASSERT_TRUE(article);
        f.Docaide_ItemClick(article);
    }
};

TEST_F(FenetreDoc, DeskOpeningListsTheSetAndShowsAClickedTopic)
{
    ouvrir();
    EXPECT_EQ(f.Combo1.text(), "Tarvo");
    EXPECT_EQ(f.Combo1.listCount(), 2);
    EXPECT_TRUE(f.Combo1.visible());
    EXPECT_EQ(barres(), std::vector<std::string>{"DEMARRER"});
    EXPECT_EQ(f.Textaide.text(), "");
    cliquer("DEMARRER:ICONES");
    EXPECT_NE(f.Textaide.text().find("Les icones"), std::string::npos);
}

// The same set in another case reloads nothing (the tree stays as it was,
// even though the disk changed); another set empties the text and rebuilds.
TEST_F(FenetreDoc, ChangingTheSet)
{
    ouvrir();
    cliquer("DEMARRER:BUREAU");
    QDir(base + "/data/documentation/Tarvo/demarrer").removeRecursively();
    f.Combo1.setText("tARVO");
    f.Combo1_Click();
    EXPECT_EQ(barres(), std::vector<std::string>{"DEMARRER"});
    EXPECT_NE(f.Textaide.text().find("Le bureau"), std::string::npos);

    f.Combo1.setText("Guide");
    f.Combo1_Click();
    EXPECT_EQ(barres(), std::vector<std::string>{"LANGAGE"});
    EXPECT_EQ(f.Textaide.text(), "");
}

// A topic gone from the disk empties the text with the bold Arial black
// style, its size left as it was.
TEST_F(FenetreDoc, TopicGoneEmptiesTheText)
{
    ouvrir();
    cliquer("DEMARRER:BUREAU");
    QFile::remove(base + "/data/documentation/Tarvo/demarrer/icones.rtf");
    cliquer("DEMARRER:ICONES");
    EXPECT_EQ(f.Textaide.text(), "");
    EXPECT_EQ(f.Textaide.selBold(), true);
    EXPECT_EQ(f.Textaide.selFontName(), "Arial");
    EXPECT_EQ(f.Textaide.selColor(), gdi::Couleur(0));
    EXPECT_EQ(f.Textaide.selFontSize(), 10.0);
}

TEST_F(FenetreDoc, PrintingAnEmptyTextOnlySaysSo)
{
    ouvrir();
    f.Textaide.setText("   ");
    f.Commande_Click(0);
    EXPECT_EQ(messages, std::vector<int>{118});
}

// The switch to the videos and back keeps the topic and the tree.
TEST_F(FenetreDoc, TextVideoSwitchKeepsTheTopic)
{
    ouvrir();
    cliquer("DEMARRER:BUREAU");
    f.Commande_Click(1);
    EXPECT_EQ(f.vue(), "V");
    EXPECT_TRUE(f.Picture3.visible());
    EXPECT_TRUE(f.Listvid.visible());
    EXPECT_FALSE(f.Combo1.visible());
    EXPECT_FALSE(f.Commande[0].visible());
    EXPECT_TRUE(f.Commande[2].visible());
    f.Commande_Click(1);
    EXPECT_EQ(f.vue(), "T");
    EXPECT_FALSE(f.Picture3.visible());
    EXPECT_TRUE(f.Combo1.visible());
    EXPECT_NE(f.Textaide.text().find("Le bureau"), std::string::npos);
    EXPECT_EQ(barres(), std::vector<std::string>{"DEMARRER"});
}

// A running program's help folder: its chapters, no set chooser, no switch
// to the videos, the print button as wide as the tree; once the folder is
// gone, the sets stand as chapters.
TEST_F(FenetreDoc, ProgramHelpLayout)
{
    Vexo::adresseaide = chemins::versWindows(base + "/data/vexo/vexo3/aide");
    ouvrir();
    EXPECT_EQ(barres(), std::vector<std::string>{"JEU"});
    EXPECT_FALSE(f.Combo1.visible());
    EXPECT_FALSE(f.Line2.visible());
    EXPECT_FALSE(f.Commande[1].visible());
    EXPECT_EQ(f.Commande[0].width(), f.Docaide.width());
    f.fermer();

    QDir(base + "/data/vexo").removeRecursively();
    ouvrir();
    EXPECT_EQ(barres(), (std::vector<std::string>{"GUIDE", "TARVO"}));
}

} // namespace

// Escape closes the viewer as its close picture does, whichever control
// has the focus (the topic text here).
TEST_F(FenetreDoc, EscapeClosesTheViewerAsItsClosePictureDoes)
{
    ouvrir();
    cliquer("DEMARRER:ICONES");
    f.Textaide.setFocus();
    testenv::echap(f.fenetreQt());
    EXPECT_FALSE(f.isLoaded());
}
