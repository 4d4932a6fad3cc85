/*
 * Drives the picture library panel through its own handlers and reads the window's state and the
 * folders on disk to see what came of it. A test writes pictures under the library folder, calls
 * ouvrir() so that the panel lists them, then presses the Scom buttons. Whatever the panel would
 * ask the user is answered from queues, so the answers must be queued before the press that uses
 * them. Pictures added after ouvrir() need a rebuild before the bars can show them.
 */
#include "tools/imageeditor/frmvoir.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "script/instructions/transmit.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"
#include "tools/imageeditor/adrimage.h"
#include "tools/imageeditor/essaicorbeille.h"
#include "tools/outils_test.h"

#include <QDir>
#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>

using namespace Module1;

namespace
{

using testenv::danscorbeille;

// The editor over a library folder `lib` of categories; the user's answers
// come from the queues.
class PanneauBibli : public outilstest::EssaiFenetre<Frmvoir>
{
protected:
    std::string lib;
    // Button codes as the handlers compare them: 7 confirms a two-button question, while for the
    // library folders 6 adds and 7 removes.
    std::deque<int16_t> reponses;
    // An empty optional in either queue stands for a prompt or folder chooser that the user
    // cancelled.
    std::deque<std::optional<std::string>> textes, dossiers;
    std::vector<std::string> questions, messages;

    void SetUp() override
    {
        EssaiFenetre::SetUp();
        dossierracine = chemins::versWindows(base + "/racine");
        fichiers::creerChemin(dossierdonnees + "\\conf");
        lib = chemins::versWindows(base + "/Images");
        QDir().mkpath(base + "/Images");
        outilactif = 5;
        f.osas = 1;
        f.osas1 = 5;
        f.dialogues.choix = [this](int16_t, const std::vector<std::string>& legendes, const std::string& q) {
            // Keeps the first button's caption, followed by the question's own text when there is
            // one, so a test can count what was asked.
            questions.push_back(legendes.front() + (q.empty() ? "" : " / " + q));
            return outilstest::suivante(reponses);
        };
        f.dialogues.message = [this](const std::string& m) { messages.push_back(m); };
        f.dialoguesbibli.demande = [this](const std::string&) { return outilstest::suivante(textes); };
        f.dialoguesbibli.dossier = [this](const std::string&) { return outilstest::suivante(dossiers); };
        f.dialoguesbibli.gestion = [] {};
    }
    void TearDown() override
    {
        f.modifiee = false;
        EssaiFenetre::TearDown();
    }
    // A picture file below the library, of a size telling it apart.
    void image(const QString& relatif, int largeur = 40, int hauteur = 30)
    {
        // QImage::save creates no folders, so the parent must exist first. The ASSERT below leaves
        // just this helper when it fails; the test itself goes on.
        QDir().mkpath(QFileInfo(base + "/Images/" + relatif).path());
        ASSERT_TRUE(outilstest::uni(largeur, hauteur, qRgb(200, 40, 40)).save(base + "/Images/" + relatif));
    }
    void ouvrir()
    {
        // The folder list must be on disk before grilleimg(), since the first opening fills the
        // panel from it.
        ASSERT_TRUE(ecrireadrimage(fichieradrimage(), {{lib, "Images"}}));
        f.show();
        f.grilleimg();
    }
    int numerobarre() const { return int(f.articlesbarre().size()); }
    // Padded to two digits so that name order is number order: 2 gives "02.png", which sorts
    // before "10.png". This holds up to 99.
    static QString nom(int n) { return QString("%1.png").arg(n, 2, 10, QChar('0')); }
    // The key spells the category "Cat" although the folder made on disk is "cat": the panel
    // capitalises category names, and the keys carry that form.
    std::string cle(int n) const { return lib + "\\Cat\\b\\" + nom(n).toStdString(); }
    // A category "cat" with one bar "b" of n pictures 01.png, 02.png ...
    void barre(int n)
    {
        for (int i = 1; i <= n; ++i)
            image("cat/b/" + nom(i), 20 + i, 10);
        ouvrir();
    }
    std::vector<std::string> vignettes()
    {
        // Paths of the visible slots in slot order. Hidden slots are skipped, so the size is the
        // number of pictures on the page.
        std::vector<std::string> v;
        for (int s = 0; s < 25; ++s)
            if (f.Imagez[s].visible())
                v.push_back(f.Imagez[s].tag());
        return v;
    }
};

TEST_F(PanneauBibli, TheFirstOpeningListsFolderCategoriesAndBars)
{
    // One bar is expected from this tree: "animaux", holding chat.JPG and, from its subfolder,
    // rex.png. The picture lying directly in "nature" and the empty "fleurs" give none.
    image("nature/animaux/chat.JPG");
    image("nature/animaux/chiens/rex.png");
    image("nature/vue.bmp");
    QDir().mkpath(base + "/Images/nature/fleurs");
    QDir().mkpath(base + "/Images/ville");
    ouvrir();
    EXPECT_TRUE(f.Picture26.visible());
    EXPECT_EQ(f.bibliouverte, 1);
    EXPECT_EQ(f.Combo23.text(), "Images");
    EXPECT_EQ(f.dossierbibli, lib);
    ASSERT_EQ(f.Picliste.listCount(), 2);
    EXPECT_EQ(f.Picliste.list(0), "Nature");
    EXPECT_EQ(f.dossiercategorie, "\\Nature");
    ASSERT_EQ(f.lstimage.Bars().Count(), 1);
    // Bars and pictures are numbered from 1, with 0 meaning none chosen, whereas articlesbarre()
    // is indexed from 0.
    EXPECT_EQ(f.numbarre, 1);
    EXPECT_EQ(f.numimage, 0);
    ASSERT_EQ(numerobarre(), 2);
    EXPECT_EQ(f.articlesbarre()[1].cle, lib + "\\Nature\\animaux\\chiens\\rex.png");
    // Another category: no bar.
    f.Picliste.setListIndex(1);
    EXPECT_EQ(f.dossiercategorie, "\\Ville");
    EXPECT_EQ(f.lstimage.Bars().Count(), 0);
    // A second opening keeps the bars and reads nothing again.
    f.Picliste.setListIndex(0);
    f.Scom_Click(9);
    EXPECT_FALSE(f.Picture26.visible());
    // With the list file gone, a second opening that read it again would lose the folder; the
    // single entry left in Combo23 shows that it did not.
    fichiers::supprimerFichier(fichieradrimage());
    f.grilleimg();
    EXPECT_EQ(f.lstimage.Bars().Count(), 1);
    EXPECT_EQ(f.Combo23.listCount(), 1);
}

// Every button of the panel says what it does: none is left with the
// flat button's default caption.
TEST_F(PanneauBibli, EveryButtonHasACaption)
{
    ouvrir();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(f.Scom[i].Caption(), "FlatBtn");
        EXPECT_FALSE(f.Scom[i].Caption().empty());
    }
}

TEST_F(PanneauBibli, PagesOfThumbnails)
{
    // Sixty pictures fill pages 0 and 1 with 25 each and leave ten, 51 to 60, for page 2.
    barre(60);
    ASSERT_EQ(numerobarre(), 60);
    // The bar opened shows its first page at once.
    EXPECT_EQ(f.modevignettes, 1);
    EXPECT_EQ(f.pagevignettes, 0);
    ASSERT_EQ(vignettes().size(), 25u);
    EXPECT_EQ(vignettes().front(), cle(1));
    f.Scom_Click(2);
    f.Scom_Click(2);
    EXPECT_EQ(f.pagevignettes, 2);
    EXPECT_EQ(vignettes(), (std::vector<std::string>{cle(51), cle(52), cle(53), cle(54), cle(55), cle(56),
                                                     cle(57), cle(58), cle(59), cle(60)}));
    // The last page: ">>>" changes nothing.
    f.Scom_Click(2);
    EXPECT_EQ(f.pagevignettes, 2);
    // Thumbnail 3 of page 2 is picture 54, shown large, fitted and centred.
    f.Imagez_Click(3);
    // Slots count from 0 and pictures from 1, so slot 3 of page 2 is 2 * 25 + 3 + 1 = 54.
    EXPECT_EQ(f.numimage, 54);
    EXPECT_EQ(f.znimage.tag(), cle(54));
    EXPECT_TRUE(f.znimage.visible());
    EXPECT_TRUE(vignettes().empty());
    EXPECT_EQ(f.modevignettes, 0);
    // Back to the thumbnails without reloading them.
    f.znimage_Click();
    EXPECT_EQ(vignettes().size(), 10u);
    EXPECT_EQ(f.modevignettes, 1);
    f.Scom_Click(1);
    EXPECT_EQ(f.pagevignettes, 1);
    f.Scom_Click(1);
    f.Scom_Click(1);
    // The first of the two presses goes from page 1 to 0; the second finds page 0, where
    // precedentbibli() does nothing.
    EXPECT_EQ(f.pagevignettes, 0);
}

TEST_F(PanneauBibli, OnePictureAfterAnother)
{
    barre(5);
    // No picture clicked yet: the arrows do nothing.
    f.Scom_Click(2);
    EXPECT_EQ(f.numimage, 0);
    EXPECT_TRUE(f.znimage.tag().empty());
    // Each row is a button, 2 for next and 1 for previous, with the picture number expected after
    // it. The repeated 5 and 1 check that stepping stops at both ends instead of wrapping round.
    const struct {
        int bouton, numimage;
    } pas[] = {{2, 4}, {2, 5}, {2, 5}, {1, 4}, {1, 3}, {1, 2}, {1, 1}, {1, 1}};
    // Set by hand because afficherimagebibli() is given a path, while the arrows count from
    // numimage.
    f.numimage = 3;
    f.afficherimagebibli(0, cle(3));
    for (const auto& p : pas) {
        f.Scom_Click(p.bouton);
        EXPECT_EQ(f.numimage, p.numimage) << p.bouton;
        EXPECT_EQ(f.znimage.tag(), cle(p.numimage));
        EXPECT_TRUE(f.znimage.visible());
        EXPECT_FALSE(f.Picture36.visible());
        EXPECT_FALSE(f.Picture37.visible());
    }
    // "Quadrillage" shows the page of the picture, then the picture again.
    f.Scom_Click(3);
    EXPECT_EQ(vignettes().size(), 5u);
    // The steps ended on picture 1, and quadrillage() goes back to the picture numbered by
    // numimage, hence cle(1) below.
    f.Scom_Click(3);
    EXPECT_EQ(f.znimage.tag(), cle(1));
}

TEST_F(PanneauBibli, ChargerLoadsThePictureAsTheEditorLoadsOne)
{
    image("cat/b/rose.png", 64, 48);
    ouvrir();
    f.afficherimagebibli(0, f.articlesbarre()[0].cle);
    // Changes not stored: the question comes first; Annuler keeps all.
    f.modifiee = true;
    reponses = {0};
    f.Scom_Click(0);
    // The sheet in place is 640 wide and rose.png 64, so the width tells which of them the editor
    // holds.
    EXPECT_EQ(f.largeurdib1(), 640);
    // chargerbibli() asks about the changes before it hides the panel, so a refusal leaves the
    // panel open.
    EXPECT_TRUE(f.Picture26.visible());
    ASSERT_EQ(questions.size(), 1u);
    f.modifiee = false;
    f.Scom_Click(0);
    EXPECT_EQ(f.largeurdib1(), 64);
    // The path is cut just after its last backslash: vimage1 keeps the backslash, and vimage1
    // followed by vimage2 gives fichierimage.
    EXPECT_EQ(f.vimage1, lib + "\\Cat\\b\\");
    EXPECT_EQ(f.vimage2, "rose.png");
    EXPECT_EQ(f.fichierimage, lib + "\\Cat\\b\\rose.png");
    EXPECT_FALSE(f.Picture26.visible());
    f.annuler();
    EXPECT_EQ(f.largeurdib1(), 640);
}

TEST_F(PanneauBibli, LibraryFoldersAreAddedAndRemoved)
{
    image("cat/b/1.png");
    ouvrir();
    const std::string autre = chemins::versWindows(base + "/Autre");
    QDir().mkpath(base + "/Autre/c/d");
    // A null message marks a cancelled step, which must pass in silence. "C:\" is refused for
    // having no more than three characters, and "IMAGES" because labels are compared in lower case
    // with the "Images" already listed.
    const struct {
        std::optional<std::string> dossier, nom;
        const char* message;
    } cas[] = {
        {"C:\\", "x", "Veuillez selectionner un r\xE9pertoire"},
        {autre, "IMAGES", "Ce theme existe d\xE9ja"},
        {autre, "a \"b\"", "Ce nom ne peut pas \xEAtre m\xE9moris\xE9"},
        {std::nullopt, "x", nullptr},
        {autre, std::nullopt, nullptr},
    };
    for (const auto& c : cas) {
        messages.clear();
        // All three queues are refilled on each pass, because a case refused or cancelled early
        // leaves its later answers unused; the label of the "C:\" case is one.
        reponses = {6};
        dossiers = {c.dossier};
        textes = {c.nom};
        f.Scom_Click(4);
        if (c.message) {
            ASSERT_EQ(messages.size(), 1u) << c.message;
            // rfind from position 0 matches at the start only, so the rest of the message is free
            // to differ.
            EXPECT_EQ(messages[0].rfind(c.message, 0), 0u) << messages[0];
        } else {
            EXPECT_TRUE(messages.empty());
        }
        EXPECT_EQ(f.Combo23.listCount(), 1);
    }
    reponses = {6};
    // The final backslash is dropped before storing, so the path read back equals autre. The comma
    // in the label checks that it survives the file whole.
    dossiers = {autre + "\\"};
    textes = {"Vacances, 2024"};
    f.Scom_Click(4);
    ASSERT_EQ(f.Combo23.listCount(), 2);
    // The new entry shows the lower-case label until the list is read again; after the removal
    // below it appears with its capital.
    EXPECT_EQ(f.Combo23.list(1), "vacances, 2024");
    // Adding a folder does not select it.
    EXPECT_EQ(f.dossierbibli, lib);
    const std::vector<DossierBibli> lus = lireadrimage(fichieradrimage());
    ASSERT_EQ(lus.size(), 2u);
    EXPECT_EQ(lus[1].chemin, autre);
    EXPECT_EQ(lus[1].libelle, "Vacances, 2024");
    // Removing the first: the other becomes the chosen folder.
    f.Combo23.setListIndex(0);
    reponses = {7};
    f.Scom_Click(4);
    ASSERT_EQ(f.Combo23.listCount(), 1);
    EXPECT_EQ(f.Combo23.list(0), "Vacances, 2024");
    EXPECT_EQ(f.dossierbibli, autre);
    EXPECT_EQ(f.dossiercategorie, "\\C");
}

TEST_F(PanneauBibli, CategoriesAreMadeAndDeletedToTheTrash)
{
    image("cat/b/1.png");
    ouvrir();
    // Names that would lead out of the library or into a subfolder are refused, with one message
    // each.
    for (const char* refuse : {"..", "a/b", "x\\y"}) {
        messages.clear();
        reponses = {7};
        textes = {std::string(refuse)};
        f.Scom_Click(5);
        EXPECT_EQ(messages.size(), 1u) << refuse;
    }
    reponses = {7};
    textes = {"Zoo"};
    f.Scom_Click(5);
    EXPECT_TRUE(QDir(base + "/Images/Zoo").exists());
    ASSERT_EQ(f.Picliste.listCount(), 2);
    // The first category goes to the trash once confirmed.
    f.Picliste.setListIndex(0);
    ASSERT_EQ(f.dossiercategorie, "\\Cat");
    // Any answer but 7 leaves the category where it is.
    reponses = {0};
    f.Scom_Click(6);
    EXPECT_TRUE(QDir(base + "/Images/cat").exists());
    reponses = {7};
    f.Scom_Click(6);
    EXPECT_FALSE(QDir(base + "/Images/cat").exists());
    EXPECT_EQ(f.Picliste.listCount(), 1);
    EXPECT_TRUE(danscorbeille(base, "cat"));
}

TEST_F(PanneauBibli, TheLastPagesOfTwentySixAndFiftyPictures)
{
    barre(26);
    // The 26 pictures round up to 50 places, (26 + 24) / 25 * 25, so there is a second page,
    // holding picture 26 alone.
    f.Scom_Click(2);
    EXPECT_EQ(f.pagevignettes, 1);
    EXPECT_EQ(vignettes(), (std::vector<std::string>{cle(26)}));
    EXPECT_TRUE(f.Imagez[0].visible());
    // These files reach the bar only through button 7, which rebuilds the bars once confirmed.
    for (int i = 27; i <= 50; ++i)
        image("cat/b/" + nom(i), 20 + i, 10);
    reponses = {7};
    f.Scom_Click(7);
    ASSERT_EQ(numerobarre(), 50);
    f.Scom_Click(2);
    // An exact multiple adds no empty page: (50 + 24) / 25 * 25 is still 50, which makes two
    // pages.
    ASSERT_EQ(f.pagevignettes, 1);
    ASSERT_EQ(vignettes().size(), 25u);
    f.Scom_Click(2);
    EXPECT_EQ(f.pagevignettes, 1);
    EXPECT_EQ(vignettes().front(), cle(26));
    // After a page turn the current picture is the first of the page reached: 1 * 25 + 1 = 26.
    EXPECT_EQ(f.numimage, 26);
}

// A category chosen while the bars are being built is refused: the list
// goes back to the category being built, whose bars then show.
TEST_F(PanneauBibli, AChoiceWhileTheBarsAreBuiltIsIgnored)
{
    image("nature/animaux/chat.png");
    image("ville/rues/pont.png");
    ouvrir();
    ASSERT_EQ(f.Picliste.listCount(), 2);
    // A zero timer fires when the event loop next runs. Here that happens while the choice below
    // is still building its bars, so this choice lands in the middle of the work.
    QTimer::singleShot(0, [this] { f.Picliste.setListIndex(0); });
    f.Picliste.setListIndex(1);
    EXPECT_EQ(f.dossiercategorie, "\\Ville");
    EXPECT_EQ(f.Picliste.listIndex(), 1);
    ASSERT_EQ(numerobarre(), 1);
    // The caption is the file name without its extension and with a capital.
    EXPECT_EQ(f.articlesbarre()[0].legende, "Pont");
}

} // namespace
