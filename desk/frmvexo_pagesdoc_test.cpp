// The document panes' mirror and formatting, the help document's topics,
// and the documentation pane's page, theme and folder commands.
#include "desk/essaisediteur.h"

#include "common/nomvalide.h"
#include "controls/toolboxbar_barre.h"
#include "controls/toolboxbar_barres.h"
#include "controls/toolboxbar_element.h"
#include "controls/toolboxbar_elements.h"
#include "platform/ocx/richtextbox.h"
#include "platform/ocx/toolbar.h"
#include "platform/shell/corbeille.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>

using namespace Module1;

namespace
{

// Each test starts with one theme, Guide, holding one page, Intro, selected in explorer bar 2 as a
// click would do it. The tests queue the dialogue answers in reponses and the typed names in
// saisies, run a command, then look at the disk, the pane, the selection and the messages
// collected in textes.
class Pages : public essai::Editeur
{
protected:
    void SetUp() override
    {
        essai::Editeur::SetUp();
        f->dossierdoc = dossierdonnees + "\\documentation\\Tarvo\\";
        fichiers::creerChemin(f->dossierdoc + "Guide");
        fichiers::ecrire(f->dossierdoc + "Guide\\Intro.rtf", "{\\rtf1\\ansi Bienvenue\\par}");
        // The bar is refilled after the page is on disk; filled earlier, it would have no article
        // for the next line to choose.
        f->viderbarredocs();
        choisirpage("GUIDE:INTRO");
    }
    // Looks for the article's key, theme and page in capitals, in each bar and passes it to the
    // click handler, so that the selection and the pane are set by the real code. An unknown key
    // fails the test.
    void choisirpage(const std::string& cle)
    {
        controls::cToolBoxBarCollection b = f->docmodele(2).Bars();
        for (int i = 1; i <= b.Count(); ++i)
            if (auto a = b.item(double(i)).valeur->Items().valeur->item(cle).valeur) {
                f->docmodele_ItemClick(2, *a);
                return;
            }
        ADD_FAILURE() << cle;
    }
    // The captions of every bar in display order, which shows what the bar lists independently of
    // what is on disk.
    std::vector<std::string> pages()
    {
        std::vector<std::string> r;
        controls::cToolBoxBarCollection b = f->docmodele(2).Bars();
        for (int i = 1; i <= b.Count(); ++i) {
            controls::cToolItemCollection articles = *b.item(double(i)).valeur->Items().valeur;
            for (int n = 1; n <= articles.Count().valeur; ++n)
                r.push_back(articles.item(double(n)).valeur->Caption().valeur);
        }
        return r;
    }
    ocx::RichTextBox& doc() { return f->controle<ocx::RichTextBox>("Doc3"); }
    static bool dansLaCorbeille(const QString& nom)
    {
        // In the desktop trash layout, the deleted items themselves lie in the "files" subfolder.
        return QDir(corbeille::dossierPrincipal() + "/files").exists(nom);
    }
};

} // namespace

TEST_F(Pages, TheMirrorShowsTheSelectionsFormat)
{
    ocx::RichTextBox& d = doc();
    struct Cas {
        const char* nom;
        const char* rtf;
        std::vector<bool> presses; // buttons 1..7
        const char *police, *taille;
    };
    // RTF sizes are half points: \fs24 is 12, and \fs21 is 10.5, shown as "10". A selection with
    // two fonts shows an empty font name, and one with two alignments presses none of buttons 5 to
    // 7. A null font means that the font is not checked.
    const Cas cas[] = {
        {"partly bold",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 \\b gras\\b0  maigre\\par}",
         {false, false, false, false, true, false, false},
         "Arial",
         "12"},
        {"two fonts, 10.5",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}\\f0\\fs21 un \\f1 deux\\par}",
         {false, false, false, false, true, false, false},
         "",
         "10"},
        {"two alignments",
         "{\\rtf1\\ansi\\fs24\\qc un\\par\\pard\\qr deux\\par}",
         {false, false, false, false, false, false, false},
         nullptr,
         "12"},
        {"centred, italic",
         "{\\rtf1\\ansi\\fs28\\qc\\i tout\\par}",
         {false, true, false, false, false, true, false},
         nullptr,
         "14"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A mark that no size can equal, so a size left by the previous case cannot pass for a
        // fresh one.
        f->Combo1(4).setText("-");
        d.setTextRTF(c.rtf);
        d.setSelStart(0);
        d.setSelLength(int(d.text().size()));
        f->refleterdoc(2);
        std::vector<bool> presses;
        // Buttons count from 1, so element 0 of the array is left out.
        for (int b = 1; b <= 7; ++b)
            presses.push_back(f->boutonsdocs[2][std::size_t(b)]);
        EXPECT_EQ(presses, c.presses);
        if (c.police) {
            EXPECT_EQ(f->Combo1(3).text(), c.police);
        }
        EXPECT_EQ(f->Combo1(4).text(), c.taille);
    }
    // A click in the pane mirrors it too.
    d.setTextRTF("{\\rtf1\\ansi\\b tout\\par}");
    d.setSelStart(0);
    d.setSelLength(4);
    // Raised after the selection is set in code, so the pressed button that follows comes from the
    // click handler and not from a direct call of refleterdoc.
    d.onClick.raise();
    EXPECT_TRUE(f->boutonsdocs[2][1]);
    // Two sizes leave the size as it was.
    d.setTextRTF("{\\rtf1\\ansi\\fs20 petit \\fs40 grand\\par}");
    d.setSelStart(0);
    d.setSelLength(int(d.text().size()));
    // Here the mark must survive: with 10 and 20 points in the selection there is no single size
    // to show.
    f->Combo1(4).setText("-");
    f->refleterdoc(2);
    EXPECT_EQ(f->Combo1(4).text(), "-");
    // Bold on a partly bold selection takes it off everywhere; once nothing
    // is bold, the button makes the whole selection bold.
    d.setTextRTF(cas[0].rtf);
    d.setSelStart(0);
    d.setSelLength(int(d.text().size()));
    f->formaterdoc(2, 1);
    // The optional must hold false: an empty one would mean that the selection is still partly
    // bold.
    EXPECT_EQ(d.selBold(), std::optional<bool>(false));
    EXPECT_FALSE(f->boutonsdocs[2][1]);
    f->formaterdoc(2, 1);
    EXPECT_EQ(d.selBold(), std::optional<bool>(true));
    EXPECT_TRUE(f->boutonsdocs[2][1]);
    // The reset empties the pane in Arial 12 and keeps its alignment.
    d.setTextRTF("{\\rtf1\\ansi\\qc centre\\par}");
    d.setSelStart(0);
    // The alignment was centred just before, so that its survival can be told apart from a default
    // of left.
    f->initpolicesdocs(2);
    EXPECT_EQ(d.text(), "");
    EXPECT_EQ(d.selFontName(), std::optional<std::string>("Arial"));
    EXPECT_EQ(d.selFontSize(), std::optional<double>(12));
    EXPECT_EQ(f->Combo1(3).text(), "Arial");
    EXPECT_EQ(f->Combo1(4).text(), "12");
    EXPECT_EQ(d.selAlignment(), std::optional<int>(ocx::rtfCenter));
}

// The panes' tool bars: a button press formats its own pane and the
// buttons show the pressed state of the selection; the documentation
// bar's later buttons reach the page commands.
TEST_F(Pages, ThePanesToolBarsFormatTheirPaneAndShowItsState)
{
    // Panes and tool bars do not share their numbers: pane 2 belongs to Toolbar3 and pane 3 to
    // Toolbar2.
    const struct {
        int volet;
        ocx::Toolbar& barre;
        const char* texte;
    } volets[] = {{1, f->Toolbar1(), "Textdoc1"}, {2, f->Toolbar3(), "Doc3"}, {3, f->Toolbar2(), "RFText1"}};
    for (const auto& v : volets) {
        SCOPED_TRACE(v.texte);
        ocx::RichTextBox& volet = f->controle<ocx::RichTextBox>(v.texte);
        volet.setTextRTF("{\\rtf1\\ansi mot\\par}");
        volet.setSelStart(0);
        volet.setSelLength(3);
        // The event is raised on the bar, so the test covers the link from each bar to its own
        // pane as well as the formatting.
        v.barre.onButtonClick.raise(1);
        EXPECT_EQ(volet.selBold(), std::optional<bool>(true));
        EXPECT_TRUE(v.barre.button(1)->presse);
        v.barre.onButtonClick.raise(6);
        EXPECT_EQ(volet.selAlignment(), std::optional<int>(ocx::rtfCenter));
        EXPECT_TRUE(v.barre.button(6)->presse);
        // Left and centre exclude each other: pressing 6 must release 5.
        EXPECT_FALSE(v.barre.button(5)->presse);
        // The reset must release the bold button too, although the pane is then empty.
        f->initpolicesdocs(v.volet);
        EXPECT_FALSE(v.barre.button(1)->presse);
    }
    // Toolbar3's picture button asks for a picture; nothing chosen, the page stays.
    int demandes = 0;
    // An empty path is what a cancelled choice returns; the counter proves that the question was
    // asked at all.
    f->dialogues.image = [&](const std::string&, const std::string&) {
        ++demandes;
        return std::string();
    };
    // Compared as RTF because an inserted picture might not show in the plain text.
    const std::string avant = doc().textRTF();
    f->Toolbar3().onButtonClick.raise(9);
    EXPECT_EQ(demandes, 1);
    EXPECT_EQ(doc().textRTF(), avant);
}

TEST_F(Pages, AHelpTopicIsStoredAndReadBack)
{
    f->ddncourant = dossierdonnees + "\\jeu-ddn";
    fichiers::creerChemin(f->ddncourant);
    ocx::RichTextBox& aide = f->controle<ocx::RichTextBox>("Textdoc1");
    aide.setText("");
    // The blanks around the typed topic must be gone from the inserted heading, and the accented
    // letter must survive being stored and read.
    saisies = {std::string("  R\xE9glages  ")};
    f->Toolbar1_Bouton(11);
    f->Toolbar1_Bouton(9);
    EXPECT_EQ(textes, std::vector<int>{120});
    // The pane is overwritten first, so the heading found after button 10 can only come from the
    // stored file.
    aide.setText("autre");
    f->Toolbar1_Bouton(10);
    EXPECT_EQ(aide.text(), "[DOC]R\xE9glages :");
    // Without Doc.rtf the reload keeps the pane.
    fichiers::supprimerFichier(f->ddncourant + "\\Doc.rtf");
    aide.setText("garde");
    f->Toolbar1_Bouton(10);
    EXPECT_EQ(aide.text(), "garde");
    // A cancelled or blank topic inserts nothing.
    saisies = {std::nullopt, std::string("   ")};
    f->Toolbar1_Bouton(11);
    f->Toolbar1_Bouton(11);
    EXPECT_EQ(aide.text(), "garde");
}

TEST_F(Pages, PagesAreCreatedStoredRenamedAndDeleted)
{
    // The rest of the test depends on the page chosen in SetUp: its theme receives the new pages.
    ASSERT_EQ(f->selbarres[2].titrefichier, "Intro");
    // A name that another page has in other letters: 183, nothing stored.
    saisies = {std::string("INTRO")};
    f->Toolbar3_Page(11);
    EXPECT_EQ(textes, std::vector<int>{183});
    // A new page: stored, then chosen in its bar.
    doc().setText("Nouvelle");
    saisies = {std::string("Suite")};
    f->Toolbar3_Page(11);
    EXPECT_TRUE(fichiers::estFichier(f->dossierdoc + "Guide\\Suite.rtf"));
    EXPECT_EQ(pages(), (std::vector<std::string>{"Intro", "Suite"}));
    EXPECT_EQ(f->selbarres[2].titrefichier, "Suite");
    // The rebuilt bar must keep the theme's key, because the next commands take their folder from
    // it.
    EXPECT_EQ(f->selbarres[2].clebarre, "GUIDE");
    // Stored after an outside deletion: 133, no file made.
    fichiers::supprimerFichier(f->dossierdoc + "Guide\\Suite.rtf");
    textes.clear();
    // The storing is confirmed, so the missing file is what stops it and not a refusal.
    reponses = {7};
    f->Toolbar3_Page(12);
    EXPECT_EQ(textes, std::vector<int>{133});
    EXPECT_FALSE(fichiers::existe(f->dossierdoc + "Guide\\Suite.rtf"));
    // Renamed: chosen under its new name, the pane kept.
    choisirpage("GUIDE:INTRO");
    // The same name in other letters: the command returns before the rename, and the file keeps
    // its capital.
    saisies = {std::string("intro")};
    f->Toolbar3_Page(13);
    EXPECT_TRUE(fichiers::estFichier(f->dossierdoc + "Guide\\Intro.rtf")) << "case only: nothing";
    saisies = {std::string("Accueil")};
    f->Toolbar3_Page(13);
    EXPECT_TRUE(fichiers::estFichier(f->dossierdoc + "Guide\\Accueil.rtf"));
    EXPECT_EQ(f->selbarres[2].titrefichier, "Accueil");
    // The text was loaded under the old name; a rename must rebuild the bar without emptying the
    // pane.
    EXPECT_NE(doc().text().find("Bienvenue"), std::string::npos);
    // A typed name that cannot be a file is refused.
    saisies = {std::string("../dehors")};
    f->Toolbar3_Page(11);
    // The refusal comes while the name is asked for, before a path is built from it.
    EXPECT_EQ(messages.back(), std::string(messagenominvalide));
    // Deleted: into the trash, the pane emptied, the bar kept.
    reponses = {7};
    f->Toolbar3_Page(14);
    EXPECT_FALSE(fichiers::existe(f->dossierdoc + "Guide\\Accueil.rtf"));
    EXPECT_TRUE(dansLaCorbeille("Accueil.rtf"));
    EXPECT_EQ(doc().text(), "");
    EXPECT_EQ(f->selbarres[2].clebarre, "GUIDE");
    // Zero means that no page is selected, while the theme above is still the current one.
    EXPECT_EQ(f->selbarres[2].numfichier, 0);
}

TEST_F(Pages, ThemesAreCreatedRenamedAndDeleted)
{
    saisies = {std::string("Outils")};
    // Creating a theme asks for a name alone, so no answer is queued in reponses.
    f->Toolbar3_Page(16);
    EXPECT_TRUE(fichiers::estDossier(f->dossierdoc + "Outils"));
    // Renamed after a confirmation.
    f->selbarres[2].clebarre = "OUTILS";
    // The confirmation comes before the new name is asked for; without the 7, the name would stay
    // unused.
    reponses = {7};
    saisies = {std::string("Aides")};
    f->Toolbar3_Page(18);
    EXPECT_TRUE(fichiers::estDossier(f->dossierdoc + "Aides"));
    EXPECT_FALSE(fichiers::existe(f->dossierdoc + "Outils"));
    // Deleted with its pages.
    fichiers::ecrire(f->dossierdoc + "Aides\\p.rtf", "x");
    // The key is set by hand in capitals, as the bar holds it; the command turns "AIDES" back into
    // the folder name "Aides".
    f->selbarres[2].clebarre = "AIDES";
    reponses = {6};
    f->Toolbar3_Page(17);
    EXPECT_TRUE(fichiers::estDossier(f->dossierdoc + "Aides")) << "Annuler keeps it";
    reponses = {7};
    f->Toolbar3_Page(17);
    // The folder held a file, so this also shows that a theme need not be empty to be deleted.
    EXPECT_FALSE(fichiers::existe(f->dossierdoc + "Aides"));
}

TEST_F(Pages, DocumentationFolders)
{
    const std::string racine = dossierdonnees + "\\documentation\\";
    // "Tarvo" is neither renamed nor deleted, in any letters, not even asked.
    for (const char* nom : {"Tarvo", "TARVO", " tarvo "}) {
        f->Combo1(11).setText(nom);
        for (int16_t choix : {7, 8}) {
            choixvus.clear();
            // Agreement and a new name are both queued, so if the guard failed the folder would
            // really be renamed or deleted.
            reponses = {choix, 7};
            saisies = {std::string("Autre")};
            f->dossiersdocumentation();
            // One dialogue means that the command stopped after the first menu and asked for no
            // confirmation.
            EXPECT_EQ(choixvus.size(), 1u) << nom;
        }
    }
    EXPECT_TRUE(fichiers::estDossier(racine + "Tarvo"));
    // A new folder is the current one, and empty.
    reponses = {6, 7};
    saisies = {std::string("guide")};
    f->dossiersdocumentation();
    EXPECT_TRUE(fichiers::estDossier(racine + "guide"));
    // The list shows the name with a capital while the path below keeps it as typed, "guide".
    EXPECT_EQ(f->Combo1(11).text(), "Guide");
    EXPECT_EQ(f->dossierdoc, racine + "guide\\");
    EXPECT_TRUE(pages().empty());
    // Its name again: 115.
    reponses = {6, 7};
    // Typed with a capital while the folder is "guide": the existence test must match across
    // letter case.
    saisies = {std::string("Guide")};
    f->dossiersdocumentation();
    EXPECT_EQ(textes.back(), 115);
    // Case only: nothing; then deleted: back to Tarvo.
    reponses = {7, 7};
    saisies = {std::string("GUIDE")};
    f->dossiersdocumentation();
    EXPECT_TRUE(fichiers::estDossier(racine + "guide"));
    // The combo still shows the folder created above, so the deletion, choice 8 and then agreement
    // 7, applies to it.
    reponses = {8, 7};
    f->dossiersdocumentation();
    EXPECT_FALSE(fichiers::existe(racine + "guide"));
    EXPECT_EQ(f->Combo1(11).text(), "Tarvo");
    EXPECT_EQ(f->dossierdoc, racine + "Tarvo\\");
    // Intro from SetUp is listed again, which proves that the bar was refilled from Tarvo's
    // folder.
    EXPECT_EQ(pages(), std::vector<std::string>{"Intro"});
}

TEST_F(Pages, APictureGoesInAtTheCaretAndLeavesTheClipboard)
{
    choisirimagerouge();
    // A fatal assertion inside a helper leaves just that helper, so the test must check for it and
    // stop here.
    ASSERT_FALSE(HasFatalFailure());
    // A known text on the clipboard: an insertion made by pasting would replace it.
    QGuiApplication::clipboard()->setText("garde");
    doc().setText("XXAAYYBB");
    // Position 4 lies between XXAA and YYBB, so the two halves show on which side the picture
    // landed.
    doc().setSelStart(4);
    f->Toolbar3_Page(9);
    EXPECT_EQ(doc().textRTF().find("\\pict"), std::string::npos) << "nothing chosen";
    doc().setSelStart(4);
    f->Toolbar3_Page(9);
    // The recorded request joins the starting folder and the file filter with a bar.
    EXPECT_EQ(demandesimage[0], lecteurdonnees + "|*.cbm;*.jpg;*.bmp;*.gif;*.wmf");
    const std::string rtf = doc().textRTF();
    const auto image = rtf.find("\\pict");
    ASSERT_NE(image, std::string::npos);
    EXPECT_LT(rtf.find("XXAA"), image);
    EXPECT_GT(rtf.find("YYBB"), image);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "garde");
}

TEST_F(Pages, ASwatchGivesTheSelectionItsColour)
{
    // Empty stands for a cancelled dialogue. The hook below captures it by reference, so setting
    // it later changes the next answer.
    std::optional<int32_t> reponse;
    std::vector<int32_t> departs;
    f->dialogues.couleur = [&](int32_t depart) {
        departs.push_back(depart);
        return reponse;
    };
    doc().setTextRTF("{\\rtf1\\ansi{\\colortbl;\\red0\\green0\\blue255;}\\cf1 bleu\\par}");
    doc().setSelStart(0);
    doc().setSelLength(4);
    f->controle<forms::PictureBox>("Picture18", 1).onClick.raise();
    // Colours hold blue in the high byte: the RTF's \blue255 reads as 0xFF0000, and the answer
    // 0x0000FF is red.
    EXPECT_EQ(doc().selColor(), std::optional<gdi::Couleur>(0xFF0000)) << "cancelled: nothing changes";
    reponse = 0x0000FF;
    f->controle<forms::PictureBox>("Picture18", 1).onClick.raise();
    // Both dialogues must open on the selection's blue: the first was cancelled, so the second
    // starts from the same colour.
    EXPECT_EQ(departs, (std::vector<int32_t>{0xFF0000, 0xFF0000}));
    EXPECT_EQ(doc().selColor(), std::optional<gdi::Couleur>(0x0000FF));
    EXPECT_EQ(f->controle<forms::PictureBox>("Picture18", 1).backColor(), gdi::Couleur(0x0000FF));
}
