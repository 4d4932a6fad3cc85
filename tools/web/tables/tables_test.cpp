/*
 * Drives the table designer through its controls and public commands, with lambdas standing in for
 * the dialogs it would open. The fixture points the form at a scratch folder and records what the
 * preview and message callbacks receive. The tests then check three kinds of result: control
 * state, the files written in that folder, and the okk4 answer left after the window closes.
 */
#include "tools/web/tables/frmtb1.h"

#include "platform/fs/chemins.h"
#include "start/textes.h"
#include "tests/support/testenv.h"
#include "tools/outils_test.h"

#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

class Designer : public outilstest::EssaiFenetre<Frmtb1>
{
protected:
    // Content of each previewed page, or an empty string when the file could not be opened.
    std::vector<std::string> apercus;
    // Read when the confirmation is asked, so a test can change the answer between two commands.
    bool confirme = true;

    void SetUp() override
    {
        EssaiFenetre::SetUp();
        f.arlin2 = chemins::versWindows(base) + "\\";
        f.choix.confirmer = [this](const std::string&) { return confirme; };
        // Colours keep red in the low byte, so 0xFF is pure red and comes out as #FF0000 in the
        // page.
        f.choix.couleur = [](uint32_t) { return std::optional<uint32_t>(0xFF); };
        f.choix.image = [] { return std::optional<std::string>("fond.gif"); };
        // The page must be read inside this callback: the preview test finds testtableau.htm gone
        // once visualiser() has returned.
        f.choix.apercu = [this](const std::string& fichier) {
            QFile page(chemins::versLocal(fichier));
            apercus.push_back(page.open(QIODevice::ReadOnly) ? page.readAll().toStdString() : "");
        };
        f.choix.message = [this](const std::string& m) { messages.push_back(m); };
        f.show();
    }
    std::vector<std::string> messages;
};

TEST_F(Designer, PresetsSetTheColumns)
{
    EXPECT_FALSE(f.Text5.enabled());
    f.Label26[0].onClick.raise(); // column 4's picture, then three columns
    EXPECT_EQ(f.rimage[4], "fond.gif");
    // The argument is one less than the number of columns: 2 gives three columns sharing 100 as
    // 33, 34 and 33, and 0 gives a single column at 100.
    f.preset(2);
    EXPECT_EQ(f.Text5.text() + " " + f.Text13.text() + " " + f.Text14.text() + " " + f.Text15.text(),
              "33 34 33 0");
    EXPECT_TRUE(f.Text14.enabled());
    EXPECT_FALSE(f.Text15.enabled());
    EXPECT_FALSE(f.Label7.Enabled());
    EXPECT_FALSE(f.Combo6.enabled());
    EXPECT_EQ(f.rimage[4], "") << "the column switched off loses its picture";
    f.preset(0);
    EXPECT_EQ(f.Text5.text(), "100");
    EXPECT_FALSE(f.Text5.enabled());
    // A unit box holds its number to 100 either way.
    f.Text2.setText("250");
    // Toggling the box is what triggers the clamp: 250 drops to 100 on checking, and -5 rises to 0
    // on unchecking.
    f.Check1.setValue(1);
    EXPECT_EQ(f.Text2.text(), "100");
    f.Text2.setText("-5");
    f.Check1.setValue(0);
    EXPECT_EQ(f.Text2.text(), "0");
}

TEST_F(Designer, PreviewedThenExportedThroughTheTableFile)
{
    f.preset(2);
    f.Text1.setText("2");
    // Combo4 and Label5 both belong to column 2: its background list and its colour button.
    f.Combo4.setText(texte(411));
    f.Label5.onClick.raise(); // column 2 red
    f.visualiser();
    ASSERT_EQ(apercus.size(), 1u);
    EXPECT_NE(apercus[0].find("<BODY leftMargin=0"), std::string::npos);
    EXPECT_NE(apercus[0].find("bgcolor=\"#FF0000\""), std::string::npos) << apercus[0];
    EXPECT_FALSE(QFileInfo::exists(base + "/testtableau.htm"));
    // A refused confirmation must leave the window open and okk4 at 0, so the same form can export
    // again below.
    confirme = false;
    f.exporter();
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(f.okk4, 0);
    confirme = true;
    f.exporter();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.okk4, 1);
    const QByteArray tab = testenv::readFile(base + "/tableau.tab");
    EXPECT_TRUE(tab.startsWith("<TABLE style=\"HEIGHT: 100px;WIDTH: 100px;\" align=right "))
        << tab.toStdString();
    // Text1 holds the row count: 2 rows by 3 columns gives 6 cells.
    EXPECT_EQ(tab.count("<TD "), 6) << "two rows of three";
    EXPECT_TRUE(tab.endsWith("</TABLE>\r\n\r\n"));
}

TEST_F(Designer, APictureOpenedInTheImageEditorShowsWhatWasSavedThere)
{
    QImage rouge(4, 4, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    ASSERT_TRUE(rouge.save(base + "/fond.png"));
    f.choix.image = [] { return std::optional<std::string>("fond.png"); };
    std::vector<std::string> ouverts;
    f.editeurimage = [&](forms::Form& proprietaire, const std::string& chemin, const std::string& d,
                         const std::string& nom) {
        EXPECT_EQ(&proprietaire, &f);
        ouverts.push_back(chemin + "|" + d + "|" + nom);
        QImage bleu(8, 6, QImage::Format_RGB32);
        bleu.fill(Qt::blue);
        bleu.save(chemins::versLocal(chemin));
    };
    f.Label11[2].onClick.raise();
    EXPECT_TRUE(ouverts.empty()) << "no picture: nothing";
    f.Label11[0].onClick.raise();
    f.Label11[2].onClick.raise();
    ASSERT_EQ(ouverts.size(), 1u);
    EXPECT_EQ(ouverts[0], f.arlin2 + "fond.png|" + f.arlin2 + "|fond.png");
    EXPECT_EQ(f.Picture2.picture().size(), QSize(8, 6));
    EXPECT_EQ(f.Picture2.picture().pixelColor(0, 0), QColor(Qt::blue));
    ASSERT_TRUE(QFile::remove(base + "/fond.png"));
    f.Label11[2].onClick.raise();
    EXPECT_EQ(ouverts.size(), 1u) << "a picture gone: nothing";
}

TEST_F(Designer, ClosedWithoutExportAnswersNothing)
{
    f.Label1[5].onClick.raise();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.okk4, 0);
}

TEST_F(Designer, TemplatesStoredLoadedAndDeleted)
{
    f.preset(2);
    f.Text1.setText("5");
    f.Combo7.setText(texte(678));
    f.Label4.onClick.raise(); // column 1 red
    // A name with a path in it must be refused with a message, and nothing may be written outside
    // the page's folder.
    f.Text10.setText("../x");
    f.stockemodele();
    EXPECT_EQ(messages, (std::vector<std::string>{"Ce nom ne peut pas servir de nom de fichier."}));
    EXPECT_FALSE(QFileInfo::exists(base + "/../x.tbl"));
    f.Text10.setText("Mon modele");
    f.stockemodele();
    // A template is a pair of files: the .tbl holds 40 lines of settings, each ended by CRLF, and
    // the .tab sits beside it under the same name.
    EXPECT_EQ(testenv::readFile(base + "/Mon modele.tbl").count("\r\n"), 40);
    EXPECT_TRUE(QFileInfo::exists(base + "/Mon modele.tab"));
    ASSERT_EQ(f.List1.listCount(), 1);

    // Changed, then loaded back.
    f.preset(0);
    f.Text1.setText("1");
    f.List1.setListIndex(0);
    f.chargemodele();
    EXPECT_EQ(f.Text1.text(), "5");
    EXPECT_EQ(f.Text14.text(), "33");
    EXPECT_FALSE(f.Text15.enabled()) << "the template's three columns";
    EXPECT_EQ(f.Combo7.text(), texte(678));
    // Text12 is the swatch of column 1, whose colour was set through Label4.
    EXPECT_EQ(f.Text12.backColor(), 0xFFu);

    // A file of fewer than 40 lines loads nothing.
    ASSERT_TRUE(testenv::writeFile(base + "/court.tbl", "1\r\n0\r\n"));
    f.listemodeles();
    ASSERT_EQ(f.List1.listCount(), 2);
    // The index is looked up by name so that the test does not depend on the list's order.
    f.List1.setListIndex(f.List1.list(0) == "court" ? 0 : 1);
    // A value found in neither template: still reading 9 afterwards shows that the failed load
    // left the controls alone.
    f.Text1.setText("9");
    f.chargemodele();
    // Messages are single-byte text, with \xE8 as the accented e; the escape ends there because
    // the l after it is not a hex digit.
    EXPECT_EQ(messages.back(), "Mod\xE8le illisible.");
    EXPECT_EQ(f.Text1.text(), "9");

    f.List1.setListIndex(f.List1.list(0) == "Mon modele" ? 0 : 1);
    f.supprimemodele();
    EXPECT_FALSE(QFileInfo::exists(base + "/Mon modele.tbl"));
    EXPECT_FALSE(QFileInfo::exists(base + "/Mon modele.tab"));
    // Deleting also refreshes the list, leaving just the short template.
    EXPECT_EQ(f.List1.listCount(), 1);
}

} // namespace
