// The keyword page panel's buttons and the program manager panel's menu.
#include "desk/essaisediteur.h"

#include "platform/ocx/richtextbox.h"
#include "platform/text/cp1252.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

using namespace Module1;

namespace
{

// Fixture around one keyword, LABEL in the folder Fenetres, whose page is rewritten before each
// test so that what the buttons store can be compared with a known text.
class PagesMots : public essai::Editeur
{
protected:
    void SetUp() override
    {
        essai::Editeur::SetUp();
        fichiers::creerChemin(dossier());
        // Two index lines name the letters A and B, then come the two section headings "LABEL : A"
        // and "LABEL : B". Index 0 in Combo9 is therefore A and index 1 is B, which the letter
        // test relies on.
        fichiers::ecrire(dossier() + "LABEL.rtf", "{\\rtf1\\ansi LABEL\\tab A Cr\\'e9e\\par LABEL\\tab B "
                                                  "Change\\par LABEL : A\\par LABEL : B\\par}");
    }
    // Ends with a backslash, so the tests append file names directly. It is a function because
    // dossierdonnees has to be read at the time of the call.
    static std::string dossier() { return dossierdonnees + "\\keywords\\Fenetres\\"; }
    // Fenetres then LABEL chosen in the reference lists, the page edited.
    void choisir(int lettre, const std::string& texte)
    {
        // lettre is an index in Combo9, -1 for no letter. The lists have to be filled before an
        // index can be set in them.
        f->listermotscles();
        f->repfonction1();
        f->List1(0).setListIndex(0);
        f->List1(1).setListIndex(0);
        // A fatal assertion in a helper leaves only the helper; the calling test goes on.
        ASSERT_EQ(f->List1(1).text(), "LABEL");
        f->combo("Combo9").setListIndex(lettre);
        // Set last, so that nothing the selections above put into the page can replace the text
        // under test.
        f->controle<ocx::RichTextBox>("RFText1").setText(texte);
    }
    // Gives the raw RTF of the file, so an equality between two pages covers the markup as well as
    // the visible text.
    static std::string page(const std::string& chemin)
    {
        std::string t;
        fichiers::lire(chemin, t);
        return t;
    }
};

} // namespace

TEST_F(PagesMots, StoringWithoutAChoiceOrAPageDoesNothing)
{
    // First case: nothing is chosen in the lists, and the button must return without a word.
    f->repfonction1();
    f->xLabel3_Click(7);
    fichiers::supprimerFichier(dossier() + "LABEL.rtf");
    // choisir asserts that LABEL is listed, so the file must exist, even empty, while the lists
    // are filled. It is removed only after the choice, which leads stockerpagemot to its test for
    // the keyword's .rtf.
    fichiers::ecrire(dossier() + "LABEL.rtf", "");
    choisir(-1, "x");
    fichiers::supprimerFichier(dossier() + "LABEL.rtf");
    f->xLabel3_Click(7);
    EXPECT_FALSE(fichiers::existe(dossier() + "LABEL\\0.rtf"));
    // textes collects the numbers of the texts shown and messages the free messages; both empty
    // means the refusal was silent.
    EXPECT_TRUE(textes.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(PagesMots, ALetterPageLeavesTheKeywordPageAlone)
{
    const std::string avant = page(dossier() + "LABEL.rtf");
    choisir(1, "Page de la lettre B");
    f->xLabel3_Click(7);
    EXPECT_NE(page(dossier() + "LABEL\\B.rtf").find("Page de la lettre B"), std::string::npos);
    EXPECT_FALSE(fichiers::existe(dossier() + "LABEL\\0.rtf"));
    // With a letter chosen, the copy over LABEL.rtf is skipped, so that file must be identical to
    // what it was before the click.
    EXPECT_EQ(page(dossier() + "LABEL.rtf"), avant);
    EXPECT_EQ(textes, std::vector<int>{120});
}

TEST_F(PagesMots, WithoutALetterTheKeywordPageBecomesACopy)
{
    // With -1 the target is LABEL\0.rtf, and LABEL.rtf is then deleted and copied from it, hence
    // the exact equality below.
    choisir(-1, "LABEL\tA Nouvelle page");
    f->xLabel3_Click(7);
    const std::string reference = page(dossier() + "LABEL\\0.rtf");
    EXPECT_NE(reference.find("Nouvelle page"), std::string::npos);
    EXPECT_EQ(page(dossier() + "LABEL.rtf"), reference);
    EXPECT_EQ(textes, std::vector<int>{120});
    // The keyword help shows the stored page again.
    EXPECT_NE(f->pagemotcle.find("Nouvelle page"), std::string::npos);
}

TEST_F(PagesMots, APictureGoesToTheClipboardAndIntoThePage)
{
    choisirimagerouge();
    // Stops here if the helper failed, since its own fatal assertion would not end this test.
    ASSERT_FALSE(HasFatalFailure());
    ocx::RichTextBox& p = f->controle<ocx::RichTextBox>("RFText1");
    p.setText("ab");
    // The first click must leave the page without a picture, as imagepagemot does when the choice
    // is empty or is not a file. The second must insert one.
    f->xLabel3_Click(6);
    EXPECT_EQ(p.textRTF().find("\\pict"), std::string::npos);
    f->xLabel3_Click(6);
    // The request is recorded as root, bar, filter. The root is the first three characters of the
    // data folder in capitals: "c:\data" gives "C:\".
    EXPECT_EQ(demandesimage[0],
              cp1252::upper(dossierdonnees.substr(0, 3)) + "|*.cbm;*.jpg;*.bmp;*.gif;*.wmf");
    EXPECT_NE(p.textRTF().find("\\pict"), std::string::npos);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(8, 6));
}

TEST_F(PagesMots, PagesNotBuiltYetSaySo)
{
    // The unary plus turns each lambda into a plain function pointer. Without it the three lambdas
    // have three distinct types and the list's element type cannot be deduced.
    for (auto ouvrir : {+[](FrmVexo& v) { v.xLabel3_Click(8); }, +[](FrmVexo& v) { v.Toolbar6_Click(1); },
                        +[](FrmVexo& v) { v.Toolbar6_Click(2); }})
        ouvrir(*f);
    EXPECT_EQ(messages, std::vector<std::string>(3, "Cet outil n'est pas encore disponible."));
    // A page that could not be opened must not leave its number behind as the current tool.
    EXPECT_EQ(f->tictac, 0);
    // An installed page opens as the tool of its number.
    int ouvertes = 0;
    f->installeroutil(7, {.decharger = {}, .fenetre = nullptr, .ouvrir = [&] { ++ouvertes; }});
    // Shown beforehand, so that finding it hidden afterwards proves that Toolbar6_Click closed it.
    f->Picture3(21).setVisible(true);
    f->Toolbar6_Click(2);
    EXPECT_EQ(ouvertes, 1);
    EXPECT_EQ(f->tictac, 7);
    EXPECT_EQ(verrououtil, 1);
    EXPECT_FALSE(f->Picture3(21).visible());
    // This lock is not a member of the form f, so it is put back by hand.
    verrououtil = 0;
}

namespace
{

// Copies a folder with its subfolders. QFile::copy does not replace an existing file, so a file
// already at the destination keeps its content.
void copierarbre(const QString& de, const QString& vers)
{
    QDir().mkpath(vers);
    for (const QFileInfo& e : QDir(de).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (e.isDir())
            copierarbre(e.filePath(), vers + "/" + e.fileName());
        else
            QFile::copy(e.filePath(), vers + "/" + e.fileName());
    }
}

} // namespace

// Every letter of every shipped page has its section: the keyword help
// finds it and lays out its rows.
TEST_F(PagesMots, ShippedPagesGiveEveryLetterItsSection)
{
    // The fixture's page goes first: the copy would not replace it, and it would be counted among
    // the shipped pages.
    fichiers::supprimerFichier(dossier() + "LABEL.rtf");
    copierarbre(TARVO_SOURCE_DIR "/assets/user/default/keywords",
                chemins::versLocal(dossierdonnees + "\\keywords"));
    // Must follow the copy, since the lists are to show the copied pages.
    f->listermotscles();
    forms::ComboBox &categories = f->combo("Combo8"), &entrees = f->combo("Combo7"),
                    &lettres = f->combo("Combo9");
    int pages = 0, sections = 0;
    for (int c = 0; c < categories.listCount(); ++c) {
        // Choosing a category has to refill Combo7, and choosing an entry Combo9, so each inner
        // count is read after the outer choice.
        categories.setListIndex(c);
        for (int e = 0; e < entrees.listCount(); ++e) {
            entrees.setListIndex(e);
            ++pages;
            EXPECT_GT(lettres.listCount(), 0) << entrees.text();
            for (int l = 0; l < lettres.listCount(); ++l) {
                lettres.setListIndex(l);
                ++sections;
                // Any text shown by the help means a section was not found or not laid out; the
                // test stops at the first one and names the entry and letter.
                ASSERT_TRUE(textes.empty()) << entrees.text() << " " << lettres.text();
            }
        }
    }
    // Lower bounds, not exact counts: pages can be added freely, while loops that ran over empty
    // lists still fail.
    EXPECT_GE(pages, 140);
    EXPECT_GT(sections, 1000);
    // LABEL A: sixteen rows, the element's container first.
    for (int c = 0; c < categories.listCount(); ++c)
        if (categories.list(c) == "Elements")
            categories.setListIndex(c);
    // Combo7 holds the entries of the chosen category, so "Elements" has to be selected before
    // LABEL is looked for.
    for (int e = 0; e < entrees.listCount(); ++e)
        if (entrees.list(e) == "LABEL")
            entrees.setListIndex(e);
    lettres.setListIndex(0);
    EXPECT_EQ(f->Label19(0).caption(), "N     Conteneur");
    // Rows count from 0, so index 15 is the sixteenth.
    EXPECT_TRUE(f->Label19(15).visible());
    EXPECT_EQ(f->Text10(6).tag(), "B");
}
