/*
 * Drives the web editor's dialogs as a user would: a test sets the input fields, shows the dialog,
 * fills its boxes, calls its actions, then compares the answer fields. Colours, pictures, typed
 * names and confirmations come from callbacks the tests replace, so nothing waits for a person.
 * Several dialogs are shown again within one test, to check that an earlier answer does not
 * survive. Where a test sets tabtextes, it does so before anything else, since the texts looked up
 * afterwards depend on it.
 */
#include "tools/web/dialogs/frmecran.h"
#include "tools/web/dialogs/frmedi.h"
#include "tools/web/dialogs/frmlayer.h"
#include "tools/web/dialogs/frmliaison.h"
#include "tools/web/dialogs/frmpage.h"
#include "tools/web/dialogs/frmrol.h"
#include "tools/web/dialogs/frmrtfhtm.h"
#include "tools/web/dialogs/frmtexte3.h"
#include "tools/web/dialogs/frmtexte6.h"
#include "tools/web/dialogs/frmtexte7.h"
#include "tools/web/dialogs/frmvideo1.h"

#include "platform/fs/chemins.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"
#include "tools/outils_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cmath>

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

// The alignment is passed as its displayed text, and a text that matches none, such as "autre",
// gives justify. An empty margin leaves the STYLE out, whereas one made of blanks keeps it with no
// number. The id is trimmed, and left out when nothing remains.
TEST(Frmtexte7, BlockFragment)
{
    tabtextes = textesfrancais();
    const struct {
        int alignement;
        const char *marge, *id, *attendu;
    } cas[] = {
        {625, "0", "", "<DIV  STYLE=\"MARGIN: 0px\" align=right>DIV</DIV>"},
        {626, "0", "", "<DIV  STYLE=\"MARGIN: 0px\" align=left>DIV</DIV>"},
        {627, "10", " bloc1 ", "<DIV  id=bloc1 STYLE=\"MARGIN: 10px\" align=center>DIV</DIV>"},
        {674, "", "  ", "<DIV  align=justify>DIV</DIV>"},
        {0, "  ", "", "<DIV  STYLE=\"MARGIN: px\" align=justify>DIV</DIV>"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(blocparagraphe(c.alignement ? texte(c.alignement) : "autre", c.marge, c.id), c.attendu)
            << c.attendu;
}

// For button 16 the second value is a count of spaces. Halves go to the even neighbour: 2.5 gives
// two and 3.5 gives four. Blank, zero, negative, non-numeric and very large counts all fall back
// to one space, and button 17 gives an empty string.
TEST(Frmtexte6, SpecialCharacters)
{
    const struct {
        int bouton;
        const char *espaces, *attendu;
    } cas[] = {
        {3, "", "&cedil;"},
        {7, "", "&prime;"},
        {14, "", "&ordm;"},
        {13, "", "&bull;"},
        {16, "3", "&nbsp;&nbsp;&nbsp;"},
        {16, "1", "&nbsp;"},
        {16, "  ", "&nbsp;"},
        {16, "0", "&nbsp;"},
        {16, "-2", "&nbsp;"},
        {16, "abc", "&nbsp;"},
        {16, "2.5", "&nbsp;&nbsp;"},
        {16, "3.5", "&nbsp;&nbsp;&nbsp;&nbsp;"},
        {16, "40000", "&nbsp;"},
        {17, "", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(caracterespecial(c.bouton, c.espaces), c.attendu) << c.bouton << " " << c.espaces;
}

// The picture chooser on a folder of pictures, its answers put in.
class ChoixImage : public outilstest::EssaiFenetre<Frmedi>
{
protected:
    QString dossier;
    std::vector<std::string> questions;
    std::optional<std::pair<std::string, std::string>> source;

    void SetUp() override
    {
        EssaiFenetre::SetUp();
        dossier = base + "/site";
        QDir().mkpath(dossier);
        QDir().mkpath(base + "/data/image");
        QImage petite(40, 30, QImage::Format_RGB32);
        petite.fill(Qt::red);
        // The three files hold PNG data whatever their extension, so choosing Photo.jpg also tries
        // a picture whose content does not match its name.
        for (const char* nom : {"photo.jpg", "objet01.jpg", "objet03.gif"})
            ASSERT_TRUE(petite.save(dossier + "/" + nom, "PNG")); // Qt writes no GIF
        // This one lies outside the listed folder and is reached only through the file callback
        // below, as the source of the imports.
        ASSERT_TRUE(petite.save(base + "/data/image/PHOTO2.JPG", "JPG"));
        ASSERT_TRUE(testenv::writeFile(dossier + "/notes.txt", "x"));
        // The answer goes back through the two reference arguments, folder and name. The folder
        // proposed is noted first, because the next line overwrites it.
        f.dialogues.fichier = [this](std::string& d, std::string& nom) {
            questions.push_back("fichier: " + d);
            d = chemins::versWindows(base + "/data/image");
            nom = "PHOTO2.JPG";
            return true;
        };
        f.dialogues.confirmer = [this](const std::string& q) {
            questions.push_back(q);
            return true;
        };
        f.dialogues.message = [this](const std::string& m) { questions.push_back("message: " + m); };
    }
    // ochemin serves both ways: it goes in as the folder with its closing "\" and comes out as the
    // chosen name. It must therefore be set again before each showing, which is why the tests
    // reopen the dialog through this method.
    void ouvrir()
    {
        f.jkk1 = 1000;
        f.ochemin = chemins::versWindows(dossier) + "\\";
        f.show();
    }
    std::vector<std::string> liste() { return outilstest::legendes(f.Lesmaps); }
};

using Liste = std::vector<std::string>;

// "[Index]" heads the list whatever the filter. An export with nothing chosen still answers with
// okk5 at 1, so a caller must look at the name too. The name handed back is the caption,
// Photo.jpg, and not the spelling on disk, photo.jpg.
TEST_F(ChoixImage, ListsFiltersAndChooses)
{
    ouvrir();
    EXPECT_EQ(liste(), (Liste{"[Index]", "Objet01.jpg", "Objet03.gif", "Photo.jpg"}));
    f.filtrer(".gif");
    EXPECT_EQ(liste(), (Liste{"[Index]", "Objet03.gif"}));
    // Chosen before any click: an empty name.
    f.exporter();
    EXPECT_EQ(f.okk5, 1);
    EXPECT_EQ(f.ochemin, "");
    ouvrir();
    f.choisir("Photo.jpg");
    EXPECT_TRUE(f.Picimage.visible());
    f.exporter();
    EXPECT_EQ(f.okk5, 1);
    EXPECT_EQ(f.ochemin, "Photo.jpg");
}

// Numbers 1 and 3 are taken at the start, the second by a .gif, so the two imports must go to 2
// and then 4.
TEST_F(ChoixImage, AnImportTakesTheLowestFreeNumberAmongAllFiles)
{
    ouvrir();
    f.filtrer(".jpg"); // objet03.gif no longer listed, still counted
    f.importer();
    EXPECT_TRUE(QFileInfo::exists(dossier + "/objet02.jpg"));
    EXPECT_EQ(liste(), (Liste{"[Index]", "Objet01.jpg", "Objet02.jpg", "Photo.jpg"}));
    f.importer();
    EXPECT_TRUE(QFileInfo::exists(dossier + "/objet04.jpg")) << "never over objet03.gif";

    // All 300 numbers taken: nothing asked, nothing copied.
    for (int n = 1; n <= 300; ++n)
        testenv::writeFile(dossier + QString("/objet%1.jpg").arg(n, 3, 10, QChar('0')), "x");
    questions.clear();
    // Counted after the 300 files are made, so a single copy by the import would show.
    const int avant = int(QDir(dossier).entryList(QDir::Files).size());
    f.importer();
    EXPECT_EQ(questions, (Liste{"message: Plus de num\xE9ro libre."}));
    EXPECT_EQ(int(QDir(dossier).entryList(QDir::Files).size()), avant);
}

TEST_F(ChoixImage, DeletesTheChosenPictureAfterAsking)
{
    ouvrir();
    f.choisir("Photo.jpg");
    f.jkk1 = 0; // only imported pictures then
    f.supprimerimage();
    EXPECT_TRUE(questions.empty());
    f.jkk1 = 1000;
    f.supprimerimage();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].substr(0, 15), "Supprimer : Pho");
    EXPECT_FALSE(QFileInfo::exists(dossier + "/photo.jpg"));
    EXPECT_EQ(liste(), (Liste{"[Index]", "Objet01.jpg", "Objet03.gif"}));
    // The choice is dropped along with the file, so no deleted picture stays selected.
    EXPECT_EQ(f.imagechoisie(), "");
}

TEST(Frmlayer, AnswersOnlyWithEveryBoxFilled)
{
    tabtextes = textesfrancais();
    Frmlayer& f = forms::instance<Frmlayer>();
    f.arlin2 = chemins::versWindows(testenv::freshDir());
    std::optional<uint32_t> couleur;
    // couleur is captured by reference: while it is empty the choice counts as left, and once it
    // holds a value the next call adopts it.
    f.choix.couleur = [&](uint32_t) { return couleur; };
    f.choix.image = [] { return std::optional<std::string>(""); };
    f.show();
    forms::TextBox* boites[] = {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6};
    const char* valeurs[] = {"Calque1", "250", "120", "2", "10", "20"};
    for (int i = 0; i < 6; ++i)
        boites[i]->setText(valeurs[i]);
    // A percentage held to 100, text that is no number as 0.
    f.Check1.setValue(1);
    EXPECT_EQ(f.Text2.text(), "100");
    // Unticked first, so that ticking it again is a change and the new text gets checked.
    f.Check1.setValue(0);
    f.Text2.setText("abc");
    f.Check1.setValue(1);
    EXPECT_EQ(f.Text2.text(), "0");
    f.Text2.setText("50");
    // A box of blanks: nothing answered, the dialog stays.
    f.Text4.setText("  ");
    f.exporter();
    EXPECT_EQ(f.layer, 0);
    EXPECT_TRUE(f.isLoaded());
    f.Text4.setText("2");
    f.choisircouleur(); // left: black stays
    couleur = 0xFF;
    f.choisircouleur();
    f.choisirimage(); // confirmed without a picture
    EXPECT_EQ(f.layer9, "");
    f.Combo1.setText("Invisible");
    f.exporter();
    EXPECT_EQ(f.layer, 1);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.layer1, "Calque1");
    // Check1 is still ticked, so the value of Text2 goes out with a percent sign while that of
    // Text3 stays in pixels.
    EXPECT_EQ(f.layer2 + f.layer10 + " " + f.layer3 + f.layer11, "50% 120px");
    EXPECT_EQ(f.layer7, "hidden");
    // The colour goes in with red in its low byte, 0xFF, and comes out in the order HTML uses, red
    // first.
    EXPECT_EQ(f.layer8, "FF0000");
}

TEST(FrmPage, KeywordsListedEditedAndJoined)
{
    tabtextes = textesfrancais();
    FrmPage& f = forms::instance<FrmPage>();
    std::optional<std::string> saisi = " Quatre ";
    f.demande = [&] { return saisi; };
    const auto mots = [&f] { return outilstest::lignes(f.List1); };
    f.Titre = "Accueil";
    f.description = "";
    // One string holds all the words: it is cut at the commas, each part is trimmed with its case
    // kept, and the empty part between the two commas is dropped.
    f.keywords = " Un ,, deux ,Trois";
    f.show();
    // Check1 starts ticked because there is a title, Check2 unticked because the description is
    // empty. Unticking Check1 further down is what empties the title in the answer.
    EXPECT_EQ(f.Check1.value(), 1);
    EXPECT_EQ(f.Check2.value(), 0);
    EXPECT_EQ(mots(), (std::vector<std::string>{"Un", "deux", "Trois"}));
    // A typed word is trimmed and put in lower case before being compared, and the comparison
    // minds the case: the second "quatre" is refused, but "un" goes in beside "Un".
    f.ajouter();
    f.ajouter(); // already there
    saisi = "un";
    f.ajouter(); // beside "Un", which came from the page
    EXPECT_EQ(mots(), (std::vector<std::string>{"Un", "deux", "Trois", "quatre", "un"}));
    f.List1.setListIndex(0);
    f.supprimer();
    f.Check1.setValue(0);
    f.exporter();
    EXPECT_EQ(f.ok, 1);
    EXPECT_EQ(f.Titre, "");
    EXPECT_EQ(f.keywords, "deux, Trois, quatre, un");

    // One keyword; closed: nothing handed back.
    f.keywords = "seul";
    f.show();
    EXPECT_EQ(mots(), (std::vector<std::string>{"seul"}));
    f.Label8.onClick.raise();
    EXPECT_EQ(f.ok, 0);
    EXPECT_FALSE(f.isLoaded());
}

TEST(FrmLiaison, PagesOfTheSiteLayersAndTheWayBack)
{
    tabtextes = textesfrancais();
    const QString racine = testenv::freshDir();
    // The hidden folder is there to show that it is not offered in Combo3.
    for (const char* d : {"autre", ".cache"})
        ASSERT_TRUE(QDir().mkpath(racine + "/" + d));
    ASSERT_TRUE(testenv::writeFile(racine + "/index.html", "x"));
    ASSERT_TRUE(testenv::writeFile(racine + "/autre/ma_page.html", "x"));
    ASSERT_TRUE(testenv::writeFile(racine + "/autre/livre.rtf", "x"));
    FrmLiaison& f = forms::instance<FrmLiaison>();
    const auto entrees = [](forms::ComboBox& c) { return outilstest::lignes(c); };
    f.adresse = chemins::versWindows(racine);
    f.adresse1 = "Site principal";
    f.show();
    EXPECT_EQ(entrees(f.Combo3), (std::vector<std::string>{"Site principal", "Autre"}));
    EXPECT_EQ(entrees(f.Combo2), (std::vector<std::string>{"Index.html"}));
    f.Combo3.setText("Autre");
    f.listerpages();
    // Names are shown with a capital and with blanks for underscores, so the answer has to be
    // turned back into the name on disk: "Ma page.html" under "Autre" ends as autre/ma_page.html.
    EXPECT_EQ(entrees(f.Combo2), (std::vector<std::string>{"Ma page.html", "Livre.rtf"}));
    // No text: refused; a frame without name: refused.
    f.Combo2.setText("Ma page.html");
    f.exporter();
    EXPECT_TRUE(f.isLoaded());
    // Two blanks are enough as a link text and come back untrimmed in Lcomment, whereas a blank
    // frame name is refused.
    f.Text1.setText("  ");
    f.Combo1.setText("Frame");
    f.cible();
    EXPECT_EQ(f.Text5.text(), "Frame");
    f.Text5.setText(" ");
    f.exporter();
    EXPECT_TRUE(f.isLoaded());
    f.Text5.setText("Cadre1");
    f.exporter();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.ok, 1);
    EXPECT_EQ(f.Lcomment, "  ");
    EXPECT_EQ(f.Lcible, "Cadre1");
    EXPECT_EQ(f.lbt, 0);
    EXPECT_EQ(f.Lad, "autre/ma_page.html");

    // Opened again: no target, whatever was chosen before.
    struct Cas {
        bool bouton;
        int option;
        int genre;
        const char* adresse;
    };
    // The kind depends on both the option and the button box. Option 2, the way back, gives 3 as a
    // link and 1 as a button, each with its own address; option 1, a layer, gives 4 or 2, with the
    // name trimmed and in lower case.
    for (const Cas c : {Cas{false, 2, 3, "--"}, Cas{true, 2, 1, "javascript:history.back()"},
                        Cas{false, 1, 4, "menu"}, Cas{true, 1, 2, "menu"}}) {
        f.show();
        f.Text1.setText("Lien");
        f.Check1.setValue(c.bouton ? 1 : 0);
        f.Option1[c.option].setValue(true);
        f.Text6.setText(" Menu ");
        f.exporter();
        EXPECT_EQ(f.Lcible, "") << c.adresse;
        EXPECT_EQ(f.lbt, c.genre) << c.adresse;
        EXPECT_EQ(f.Lad, c.adresse);
    }
    // A theme: its own pages only, from its folder.
    ASSERT_TRUE(QDir().mkpath(racine + "/mon_theme"));
    ASSERT_TRUE(testenv::writeFile(racine + "/mon_theme/p.html", "x"));
    // Only the section changes; adresse still points at the site's root, and the folder mon_theme
    // is found from the caption "Mon theme".
    f.adresse1 = "Mon theme";
    f.show();
    EXPECT_EQ(entrees(f.Combo3), (std::vector<std::string>{"Repertoire source"}));
    EXPECT_EQ(entrees(f.Combo2), (std::vector<std::string>{"P.html"}));
    // Nothing was exported this time, so the dialog is still open and has to be closed here.
    f.unload();
}

TEST(Frmtexte3, TheSourceFromThePageBeingEdited)
{
    tabtextes = textesfrancais();
    const QString site = testenv::freshDir();
    ASSERT_TRUE(testenv::writeFile(site + "/images/plan du site.html", "x"));
    ASSERT_TRUE(testenv::writeFile(site + "/mes_docs/notes.rtf", "x"));
    Frmtexte3& f = forms::instance<Frmtexte3>();
    struct Cas {
        const char *section, *dossier, *fichier, *attendu;
    };
    // The source is written from the folder of the page being edited. A page in Docs climbs with
    // "../", one in the site's home section starts at the folder, and one in the same folder needs
    // the file name alone. The last case shows that "Mes docs" and "Mes_docs" count as the same
    // folder.
    const Cas cas[] = {
        {"Docs", "Images", "plan du site.html", "../Images/plan_du_site.html"},
        {"Site Accueil", "Images", "plan du site.html", "Images/plan_du_site.html"},
        {"Images", "Images", "plan du site.html", "plan_du_site.html"},
        {"Mes docs", "Mes_docs", "notes.rtf", "notes.rtf"},
    };
    for (const Cas& c : cas) {
        f.chemin = chemins::versWindows(site);
        f.chemin1 = c.section;
        f.show();
        f.Text1.setText("cadre1");
        f.Combo3.setText(c.dossier);
        // The file list depends on the folder, so it is refilled after Combo3 changes and before a
        // file is chosen in Combo2.
        f.listerfichiers();
        ASSERT_GE(f.Combo2.listCount(), 1) << c.dossier;
        EXPECT_EQ(f.Combo2.list(0), c.fichier);
        f.Combo2.setText(c.fichier);
        f.exporter();
        EXPECT_EQ(f.ifr, 1) << c.attendu;
        EXPECT_EQ(f.ifram4, c.attendu);
        EXPECT_EQ(f.ifram3, "0");
    }
    // Incomplete: no file, or an empty height.
    f.show();
    f.Text1.setText("cadre1");
    f.exporter();
    EXPECT_TRUE(f.isLoaded());
    f.Text2.setText("250");
    f.Check1.setValue(1);
    EXPECT_EQ(f.Text2.text(), "100");
    // By the second export the name, folder and file are all given, so this empty box alone is
    // what keeps the dialog open.
    f.Text3.setText("");
    f.Combo3.setText("Images");
    f.listerfichiers();
    f.Combo2.setText("plan du site.html");
    f.exporter();
    EXPECT_TRUE(f.isLoaded());
    // ifr was 1 after the cases above; 0 shows that opening the dialog clears the old answer.
    EXPECT_EQ(f.ifr, 0);
    f.FlatBtn1.onClick.raise();
    EXPECT_FALSE(f.isLoaded());
}

TEST(Frmecran, ColoursPictureMarginsAndScroll)
{
    tabtextes = textesfrancais();
    const QString dossier = testenv::freshDir();
    QImage fond(20, 20, QImage::Format_RGB32);
    fond.fill(Qt::green);
    ASSERT_TRUE(fond.save(dossier + "/fond.png"));
    Frmecran& f = forms::instance<Frmecran>();
    // Both callbacks read these variables at each call, so reset() plays a choice that is left and
    // a new value one that is adopted.
    std::optional<uint32_t> couleur = 0xFF;
    std::optional<std::string> image = "fond.png";
    f.choix.couleur = [&](uint32_t) { return couleur; };
    f.choix.image = [&] { return image; };
    f.ghchem = f.arlin3 = chemins::versWindows(dossier);
    f.ecouleur1 = 0x0000FF;
    f.ghimage.clear();
    f.lfmarge = "5";
    f.htdim = 0;
    f.efixe = 0;
    f.ascroll = "";
    f.show();
    EXPECT_EQ(f.Label5.backColor(), 0x0000FFu);
    EXPECT_EQ(f.tText1.text(), "5");
    // A colour left changes nothing; one adopted goes to its row.
    couleur.reset();
    f.choisircouleur(1);
    EXPECT_EQ(f.ecouleur3, 0u);
    couleur = 0xFF00;
    // Row 1 goes with ecouleur3 and Label1: an adopted colour must reach both the answer field and
    // the colour shown.
    f.choisircouleur(1);
    EXPECT_EQ(f.ecouleur3, 0xFF00u);
    EXPECT_EQ(f.Label1.backColor(), 0xFF00u);
    f.choisirimage();
    EXPECT_EQ(f.ghimage, "fond.png");
    f.effacerimage();
    EXPECT_EQ(f.ghimage, "");
    f.Check2.setValue(1);
    f.exporter();
    EXPECT_EQ(f.gogo, 1);
    EXPECT_EQ(f.htdim, 1);
    EXPECT_EQ(f.lfmarge, "5");
    EXPECT_EQ(f.ascroll, "") << "the scroll setting untouched";
    // Closed after a change: no answer.
    f.show();
    f.FlatBtn1.onClick.raise();
    // The export above had set gogo to 1, so a closed dialog must not keep it.
    EXPECT_EQ(f.gogo, 0);
}

TEST(Frmrol, PicturesNameAndTarget)
{
    tabtextes = textesfrancais();
    const QString site = testenv::freshDir();
    ASSERT_TRUE(testenv::writeFile(site + "/autre/ma_page.html", "x"));
    Frmrol& f = forms::instance<Frmrol>();
    std::vector<std::string> images = {"B.gif", "A.GIF"};
    // Names are taken from the end of the list: A.GIF for the first call, B.gif for the second.
    // The list must hold one name for each call, since back() on an empty vector is undefined.
    f.image = [&]() -> std::optional<std::string> {
        const std::string n = images.back();
        images.pop_back();
        return n;
    };
    f.hhchem = chemins::versWindows(site);
    f.hhchem1 = "Site principal";
    f.hhchem2 = f.hhchem;
    f.show();
    // false fills the first picture, true the second, as hImage1 and hImage2 confirm below.
    f.choisirimage(false);
    f.choisirimage(true);
    EXPECT_EQ(f.Text1.text(), "A.GIF");
    // No name: refused.
    f.exporter();
    EXPECT_TRUE(f.isLoaded());
    f.Text3.setText(" Bouton ");
    f.Text4.setText("Vers la suite");
    f.Combo4.setText("Autre");
    f.listerpages();
    f.Combo3.setText("Ma page.html");
    f.Combo2.setText(texte(626));
    f.alignement();
    f.exporter();
    EXPECT_EQ(f.ropt, 1);
    // The picture names, the button's name and its alternative text all come back in lower case,
    // though Text1 showed A.GIF as given; the name is trimmed as well.
    EXPECT_EQ(f.hImage1, "a.gif");
    EXPECT_EQ(f.hImage2, "b.gif");
    EXPECT_EQ(f.hhnom, "bouton");
    EXPECT_EQ(f.hnalt, "vers la suite");
    EXPECT_EQ(f.uttp, 0);
    EXPECT_EQ(f.hndisp, 1);
    EXPECT_EQ(f.hndest, 0) << "the target box untouched";
    EXPECT_EQ(f.Lad, "autre/ma_page.html");

    // Back: always accepted; a layer without a name: refused.
    f.show();
    f.Text1.setText("a.gif");
    f.Text2.setText("b.gif");
    f.Text3.setText("bouton");
    // The options are not numbered as in FrmLiaison: here 0 is the way back, there it is 2, while
    // 1 is the layer in both. Text6-like boxes are left alone, so the layer has no name.
    f.Option1[1].setValue(true);
    f.exporter();
    EXPECT_TRUE(f.isLoaded());
    f.Option1[0].setValue(true);
    f.exporter();
    EXPECT_EQ(f.uttp, 2);
    EXPECT_EQ(f.Lad, "--");
}

// Each row's caption stands level with its field (within half a row), the
// target's beside its three options.
TEST(Frmrol, EachCaptionStandsBesideItsField)
{
    tabtextes = textesfrancais();
    Frmrol& f = forms::instance<Frmrol>();
    f.hhchem = chemins::versWindows(testenv::freshDir());
    f.hhchem1.clear();
    f.show();
    const struct {
        int legende;
        forms::Control& champ;
    } lignes[] = {{0, f.Text1}, {1, f.Text2},  {2, f.Option1[0]}, {3, f.Text4},
                  {4, f.Text3}, {5, f.Combo2}, {6, f.Combo1}};
    for (const auto& l : lignes) {
        SCOPED_TRACE(l.legende);
        // The captions are placed relative to Picture2, so its top is added before they are
        // compared with the fields.
        const float haut = f.Picture2.top() + f.Label7[l.legende].top();
        EXPECT_LT(std::abs(haut - l.champ.top()), 180.0f) << haut << " beside " << l.champ.top();
    }
    f.unload();
}

TEST(FrmVideo1, LibraryVideosCopiedRenamedAndInsertedInsideThePageFolder)
{
    tabtextes = textesfrancais();
    const QString base = testenv::freshDir();
    dossierracine = chemins::versWindows(base + "/Root");
    ASSERT_TRUE(testenv::writeFile(base + "/Root/COMMON/data/video/vacances/Vacances.avi", "film"));
    ASSERT_TRUE(QDir().mkpath(base + "/site/page"));
    FrmVideo1& f = forms::instance<FrmVideo1>();
    std::vector<std::string> saisies, messages;
    f.dialogues.confirmer = [](const std::string&) { return true; };
    // Each question uses up the first answer queued, so a step must queue as many answers as it
    // will be asked for: front() on an empty vector is undefined.
    f.dialogues.demande = [&](const std::string&, const std::string&) -> std::optional<std::string> {
        const std::string s = saisies.front();
        saisies.erase(saisies.begin());
        return s;
    };
    f.dialogues.message = [&](const std::string& m) { messages.push_back(m); };
    f.adresse = chemins::versWindows(base + "/site/page");
    f.show();
    f.choisirbibliotheque(chemins::versWindows(base + "/Root/COMMON/data/video/vacances/Vacances.avi"),
                          "Vacances");
    // "Plage Ete" becomes plage_ete.avi: lower case, an underscore for the blank, the extension of
    // the source. "../../v" would lead from site/page up to base, hence the check below that no
    // v.avi appears there.
    saisies = {"Plage Ete", "../../v"};
    f.importer();
    EXPECT_EQ(testenv::readFile(base + "/site/page/plage_ete.avi"), "film");
    f.importer();
    EXPECT_EQ(messages.size(), 1u) << "a name that is no file name";
    EXPECT_FALSE(QFileInfo::exists(base + "/v.avi"));
    ASSERT_EQ(f.List1.listCount(), 1);
    EXPECT_EQ(f.List1.list(0), "plage ete");
    f.List1.setListIndex(0);
    // The path is refused with a second message. "Plage ete" comes to the name the file already
    // has, so that renaming neither touches the file nor adds a message.
    saisies = {"../../v", "Plage ete"};
    f.renommer();
    f.renommer();
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_TRUE(QFileInfo::exists(base + "/site/page/plage_ete.avi")) << "the same name: nothing";
    EXPECT_TRUE(QFileInfo::exists(base + "/Root/COMMON/data/video/vacances/Vacances.avi"))
        << "the source stays";
    f.Text1[0].setText("640");
    f.Text1[1].setText("480");
    f.exporter();
    // Text1[0] is the width and Text1[1] the height, which is written first. The address is the
    // bare file name because the video was copied into the page's own folder.
    EXPECT_EQ(f.cdhtml, "<P><OBJECT style=\"HEIGHT: 480px; WIDTH: 640px\" data=\"plage_ete.avi\" "
                        "type=\"video/x-msvideo\">plage_ete.avi</OBJECT></P>");
    // Closed: nothing to insert, whatever came before.
    f.show();
    f.FlatBtn1[0].onClick.raise();
    EXPECT_EQ(f.cdhtml, "");
}

// The shown captions of a tool-box bar: "Bar" per bar, "Bar/Item" per item.
std::vector<std::string> legendes(controls::ToolBoxBarCtl& liste)
{
    std::vector<std::string> l;
    for (const auto& barre : liste.BarList()) {
        l.push_back(barre.Caption);
        for (const auto& article : barre.Items)
            l.push_back(barre.Caption + "/" + article.Caption);
    }
    return l;
}

TEST(FrmRTFhtm, ABookPageImportedInBothModes)
{
    tabtextes = textesfrancais();
    const QString base = testenv::freshDir();
    dossierracine = chemins::versWindows(base + "/Root");
    const QString livres = base + "/Root/COMMON/data/rtfbook";
    // The library is a tree of fixed depth: a group (histoire), a category (antiquite), a book
    // (Rome), a part (Partie1), then its pages. The first two levels fill Docfav, the book goes to
    // Bbureau3, and the parts and pages fill Docmenu.
    const QString livre = livres + "/histoire/antiquite/Rome";
    ASSERT_TRUE(testenv::writeFile(livre + "/Partie1/intro.rtf",
                                   "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\pard\\qc\\b Titre\\b0\\par"
                                   "\\pard Un mot \\i pench\\'e9\\i0  et \\b gras\\b0  <&>.\\par}"));
    // This page and the next lie at levels where no page is expected, and must not turn up in the
    // lists.
    ASSERT_TRUE(testenv::writeFile(livre + "/perdu.rtf", "{\\rtf1 x}"));
    ASSERT_TRUE(testenv::writeFile(livres + "/histoire/perdu.rtf", "{\\rtf1 x}"));
    ASSERT_TRUE(testenv::writeFile(livre + "/Partie1/vide.rtf", "pas du RTF"));
    ASSERT_TRUE(QDir().mkpath(livres + "/histoire/.cachee"));
    ASSERT_TRUE(QDir().mkpath(livres + "/histoire/figee"));
    ASSERT_TRUE(QDir().mkpath(livres + "/sciences"));
    QFile(livres + "/histoire/figee").setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    FrmRTFhtm& f = forms::instance<FrmRTFhtm>();
    f.show();
    EXPECT_EQ(f.Check1.value(), 0);
    // Removing the write permission does not stop a process run as root, so the expected list
    // follows what the system reports: figee is listed only when it is writable.
    const bool racine = QFileInfo(livres + "/histoire/figee").isWritable();
    EXPECT_EQ(legendes(f.Docfav),
              (racine
                   ? std::vector<std::string>{"Histoire", "Histoire/Antiquite", "Histoire/Figee", "Sciences"}
                   : std::vector<std::string>{"Histoire", "Histoire/Antiquite", "Sciences"}));
    // A page clicked before a book is chosen imports nothing.
    f.choisircategorie(f.Docfav.BarList()[0].Items[0].Key);
    // The key is a valid one, as the import further down shows; what is lacking here is a chosen
    // book.
    f.importerpage("PARTIE1:INTRO");
    EXPECT_TRUE(f.isLoaded());
    ASSERT_EQ(f.Bbureau3.ListCount(), 1);
    std::string nom;
    f.Bbureau3.ItemText(0, nom);
    f.choisirlivre(nom);
    EXPECT_EQ(legendes(f.Docmenu), (std::vector<std::string>{"Partie1", "Partie1/Intro", "Partie1/Vide"}));
    // A page's key is its part and its name in upper case, joined by a colon.
    EXPECT_EQ(f.Docmenu.BarList()[0].Items[0].Key, "PARTIE1:INTRO");
    // A file that is no rich text leaves the dialog open with nothing.
    f.importerpage("PARTIE1:VIDE");
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(f.cdhtml, "");
    f.importerpage("PARTIE1:INTRO");
    EXPECT_FALSE(f.isLoaded());
    // The centred title keeps its alignment and the next paragraph, reset by \pard, is justified.
    // The escape \'e9 becomes the single byte E9, and of the two spaces after \i0 the first only
    // ends the control word, so one remains. The characters <, & and > come out as entities.
    EXPECT_EQ(f.cdhtml, "<P align=center><B>Titre</B></P>\r\n"
                        "<P align=justify>Un mot <I>pench\xe9</I> et <B>gras</B> &lt;&amp;&gt;.</P>");

    // Opened again: lists refilled, « Mode texte » off; ticked, bold stays
    // only on the whole paragraph, italics and alignments go.
    f.show();
    EXPECT_EQ(f.Check1.value(), 0);
    EXPECT_TRUE(f.Docmenu.BarList().empty());
    f.Check1.setValue(1);
    f.choisircategorie(f.Docfav.BarList()[0].Items[0].Key);
    // The book is given in lower case although its folder is Rome: the case does not matter.
    f.choisirlivre("rome");
    f.importerpage("PARTIE1:INTRO");
    // The markup differs from the other mode as well: the align value is in quotes, the centred
    // title turns to justify, and blank lines follow the paragraphs, the last one included.
    EXPECT_EQ(f.cdhtml, "<P align=\"justify\"><B>Titre</B></P>\r\n\r\n\r\n"
                        "<P align=\"justify\">Un mot pench\xe9 et gras &lt;&amp;&gt;.</P>\r\n\r\n");
    // Cancelled: nothing.
    f.show();
    f.FlatBtn1.onClick.raise();
    EXPECT_EQ(f.cdhtml, "");
}

} // namespace
