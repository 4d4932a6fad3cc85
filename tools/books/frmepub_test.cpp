#include "tools/books/essaislivres.h"
#include "tools/books/frmepub.h"

#include "archive/clszip_unzip.h"
#include "platform/ocx/rtf_lecteur.h"
#include "tools/books/frmebook.h"

#include "common/nomvalide.h"
#include "desk/frmvexo.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/son/son.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/liensbureau.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/echap.h"
#include "tests/support/testenv.h"
#include "tools/books/bibliotheque.h"
#include "tools/books/pageprotegee.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>

using namespace Module1;

namespace
{

// Where bold begins in RTF text: a "\\b" control word not followed by a
// letter or by "0".
std::size_t debutgras(const std::string& rtf)
{
    for (std::size_t p = rtf.find("\\b"); p != std::string::npos; p = rtf.find("\\b", p + 1)) {
        const char c = p + 2 < rtf.size() ? rtf[p + 2] : ' ';
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != '0')
            return p;
    }
    return std::string::npos;
}

// The editor over a fresh root; the prompts answer from `reponses` (none:
// cancelled), the choice boxes from `choix`.
class FenetreLivres : public livrestest::EssaiLivres<FrmEpub>
{
protected:
    std::deque<std::optional<std::string>> reponses;
    std::deque<int16_t> choix;
    std::vector<std::string> vus; // questions, messages and texts shown
    std::optional<std::pair<std::string, std::string>> fichierchoisi;

    void SetUp() override
    {
        EssaiLivres::SetUp();
        ASSERT_TRUE(
            fichiers::ecrire(dossierdonnees + "\\conf\\font.dat", "Arial\r\n\"DejaVu Sans\",Serif\r\n\r\n"));
        outilactif = 1;
        f.dialogues.choix = [this](int, const std::vector<std::string>& legendes,
                                   const std::string& q) -> int16_t {
            vus.push_back("choix: " + (q.empty() ? legendes.front() : q));
            return outilstest::suivante(choix);
        };
        f.dialogues.demande = [this](const std::string& legende, const std::string&, bool,
                                     bool) -> std::optional<std::string> {
            vus.push_back("demande: " + legende);
            return outilstest::suivante(reponses);
        };
        f.dialogues.texte = [this](int n) { vus.push_back("texte " + std::to_string(n)); };
        f.dialogues.fichier = [this](const std::string&, const std::string&, const std::string&) {
            return fichierchoisi;
        };
        f.dialogues.message = [this](const std::string& m) { vus.push_back("message: " + m); };
        f.show();
    }
    void TearDown() override
    {
        if (f.isLoaded())
            choix = {7}; // changes left unsaved
        EssaiLivres::TearDown();
    }
    QString local(const QString& relatif) const { return base + "/Root/COMMON/data/rtfbook/" + relatif; }

    // Selects `longueur` characters from `debut` of the page.
    void choisir(int debut, int longueur)
    {
        f.Textdoc.setSelStart(debut);
        f.Textdoc.setSelLength(longueur);
    }
    void repondre(std::initializer_list<std::optional<std::string>> r) { reponses.assign(r); }

    // A click on the item of that key in a tool-box bar.
    void cliquer(controls::ToolBoxBarCtl& barres, const std::string& cle, bool pages)
    {
        controls::cToolBoxBarCollection b = barres.Bars();
        for (int n = 1; n <= b.Count(); ++n) {
            auto barre = b.item(double(n)).valeur;
            auto items = barre->Items().valeur;
            for (int i = 1; items && i <= items->Count().valeur; ++i) {
                auto item = items->item(double(i)).valeur;
                if (item && item->Key().valeur == cle) {
                    pages ? f.Docmenu_ItemClick(*item) : f.Docfav_ItemClick(*item);
                    return;
                }
            }
        }
        ADD_FAILURE() << "no item " << cle;
    }
    std::vector<std::string> cles(controls::ToolBoxBarCtl& barres)
    {
        std::vector<std::string> c;
        controls::cToolBoxBarCollection b = barres.Bars();
        for (int n = 1; n <= b.Count(); ++n) {
            auto barre = b.item(double(n)).valeur;
            c.push_back(barre->Key().valeur);
            auto items = barre->Items().valeur;
            for (int i = 1; items && i <= items->Count().valeur; ++i)
                c.push_back(items->item(double(i)).valeur->Key().valeur);
        }
        return c;
    }

    // Theme "Romans", author "Hugo" and book "mon Livre" made from the
    // menu, then the book opened: its first category is selected.
    void livreouvert()
    {
        repondre({"Romans"});
        f.commande("creertheme");
        controls::cToolBoxBar theme = *f.Docfav.Bars().item(1.0).valeur;
        f.Docfav_BarSelected(theme);
        repondre({"Hugo"});
        f.commande("creercat");
        cliquer(f.Docfav, tools::livres::racinebibliotheque() + "\\Romans\\Hugo", false);
        repondre({"mon Livre"});
        f.commande("creerrep");
        ASSERT_EQ(f.Bbureau3.ListCount(), 1);
        f.Bbureau3.setListIndex(0);
        f.commande("mesdoc");
        ASSERT_EQ(f.dmta1, 1);
        ASSERT_EQ(f.dmt1, "MON LIVRE");
    }
    // Types `texte` as the page and makes its last word bold.
    void pagegras(const std::string& texte)
    {
        f.Textdoc.setText(texte);
        const std::size_t mot = texte.rfind(' ') + 1;
        f.Textdoc.setSelStart(int(mot));
        f.Textdoc.setSelLength(int(texte.size() - mot));
        f.Toolbar11_ButtonClick(1);
    }
    std::string lire(const QString& relatif)
    {
        std::string contenu;
        fichiers::lire(chemins::versWindows(local(relatif)), contenu);
        return contenu;
    }
};

TEST_F(FenetreLivres, LoadsInTheLibraryViewWithItsFonts)
{
    EXPECT_EQ(outilactif, 5);
    EXPECT_EQ(f.outilprecedent, 1);
    EXPECT_EQ(verrououtil, 0);
    EXPECT_TRUE(f.defchemin1.empty());
    EXPECT_TRUE(f.Picture10.visible());
    EXPECT_FALSE(f.Textdoc.visible());
    EXPECT_TRUE(QFileInfo(local("")).isDir());
    std::vector<std::string> polices;
    for (int i = 0; i < f.Combo12.listCount(); ++i)
        polices.push_back(f.Combo12.list(i));
    EXPECT_EQ(polices, (std::vector<std::string>{"Arial", "DejaVu Sans", "Serif"}));
    EXPECT_EQ(f.Combo13.listCount(), 16);
    f.decharger();
    EXPECT_EQ(outilactif, 1);
}

TEST_F(FenetreLivres, LibraryMadeFromTheMenuAndAPageStoredInBold)
{
    livreouvert();
    EXPECT_TRUE(QFileInfo(local("Romans/Hugo/Mon livre/Mon livre")).isDir());
    EXPECT_TRUE(f.Textdoc.visible());
    pagegras("Un mot gras");
    EXPECT_TRUE(f.presse(1));
    EXPECT_TRUE(f.modifie());
    choix = {6}; // a plain page
    repondre({"Chapitre un"});
    f.xvoc_Click(6);
    EXPECT_FALSE(f.modifie());
    EXPECT_EQ(cles(f.Docmenu), (std::vector<std::string>{"MON LIVRE", "MON LIVRE:CHAPITRE UN"}));
    const std::string rtf = lire("Romans/Hugo/Mon livre/Mon livre/Chapitre un.rtf");
    ASSERT_TRUE(rtf.starts_with("{\\rtf"));
    const std::size_t gras = debutgras(rtf);
    ASSERT_NE(gras, std::string::npos) << rtf;
    EXPECT_LT(rtf.find("mot"), gras);
    EXPECT_GT(rtf.find("gras"), gras);

    // Files outside a category folder are no pages.
    for (const char* hors : {"Romans/Hugo/Mon livre/hors.rtf", "Romans/Hugo/hors.rtf"})
        ASSERT_TRUE(fichiers::ecrire(chemins::versWindows(local(hors)), "{\\rtf1 x}"));
    f.supbarre1();
    EXPECT_EQ(cles(f.Docmenu), (std::vector<std::string>{"MON LIVRE", "MON LIVRE:CHAPITRE UN"}));

    f.commande("decrypte");
    EXPECT_TRUE(f.Textdoc.text().empty());
    cliquer(f.Docmenu, "MON LIVRE:CHAPITRE UN", true);
    EXPECT_EQ(f.Textdoc.text(), "Un mot gras");
    EXPECT_EQ(f.dmt3, "Chapitre un");
    f.Textdoc.setSelStart(7);
    f.Textdoc.setSelLength(4);
    EXPECT_EQ(f.Textdoc.selBold(), std::optional<bool>(true));
    f.Textdoc.setSelStart(0);
    f.Textdoc.setSelLength(11);
    EXPECT_EQ(f.Textdoc.selBold(), std::nullopt);
}

// Ctrl+S stores the page as the store button does, its questions the same;
// the window has no open command, so Ctrl+O changes nothing.
TEST_F(FenetreLivres, CtrlSStoresThePageAsTheStoreButtonDoes)
{
    livreouvert();
    pagegras("Un mot au clavier");
    ASSERT_TRUE(f.modifie());
    choix = {6}; // a plain page
    repondre({"Par clavier"});
    testenv::controle(f.fenetreQt(), Qt::Key_S);
    EXPECT_FALSE(f.modifie());
    EXPECT_NE(lire("Romans/Hugo/Mon livre/Mon livre/Par clavier.rtf").find("clavier"), std::string::npos);
    f.Textdoc.setText("autre");
    testenv::controle(f.fenetreQt(), Qt::Key_O);
    EXPECT_EQ(f.Textdoc.text(), "autre");
}

TEST_F(FenetreLivres, ProtectedPageOpensOnlyWithItsPassWord)
{
    livreouvert();
    pagegras("Le jardin secret");
    choix = {7};
    repondre({"Cachee", "\xC9t\xE9 2024"});
    f.xvoc_Click(6);
    const std::string octets = lire("Romans/Hugo/Mon livre/Mon livre/Cachee.rtf");
    ASSERT_TRUE(tools::livres::estprotegee(octets));
    EXPECT_EQ(octets.find("jardin"), std::string::npos);

    f.commande("decrypte");
    repondre({"\xC9t\xE9 2025"});
    cliquer(f.Docmenu, "MON LIVRE:CACHEE", true);
    EXPECT_TRUE(f.Textdoc.text().empty());
    EXPECT_EQ(f.indexpage, 0);
    EXPECT_EQ(vus.back(), "texte 374");
    repondre({" ETE 2024 "});
    cliquer(f.Docmenu, "MON LIVRE:CACHEE", true);
    EXPECT_EQ(f.Textdoc.text(), "Le jardin secret");
    EXPECT_EQ(f.indexpage, 1);

    // A cancelled pass word stores nothing.
    choix = {7};
    repondre({"Autre", std::nullopt});
    f.xvoc_Click(6);
    EXPECT_FALSE(QFileInfo::exists(local("Romans/Hugo/Mon livre/Mon livre/Autre.rtf")));
}

TEST_F(FenetreLivres, BadOrTakenNamesChangeNothing)
{
    const std::string refus = "message: " + std::string(messagenominvalide);
    const struct {
        const char* nom;
        bool refuse;
    } cas[] = {{"a/b", true}, {"..", true}, {"x:y", true}, {"Romans", false}, {"ROMANS", false}};
    repondre({"Romans"});
    f.commande("creertheme");
    for (const auto& c : cas) {
        vus.clear();
        repondre({c.nom});
        f.commande("creertheme");
        EXPECT_EQ(!vus.empty() && vus.back() == refus, c.refuse) << c.nom;
        EXPECT_EQ(QDir(local("")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Romans"})
            << c.nom;
        EXPECT_EQ(f.Docfav.Bars().Count(), 1) << c.nom;
    }
}

TEST_F(FenetreLivres, UnsavedChangesAreAskedForBeforeAnotherPage)
{
    livreouvert();
    for (const char* nom : {"Un", "Deux"}) {
        f.Textdoc.setText(std::string("Page ") + nom);
        choix = {6};
        repondre({nom});
        f.xvoc_Click(6);
    }
    cliquer(f.Docmenu, "MON LIVRE:UN", true);
    pagegras("Page changee");
    vus.clear();
    choix = {8}; // Annuler
    cliquer(f.Docmenu, "MON LIVRE:DEUX", true);
    EXPECT_EQ(vus, std::vector<std::string>{"choix: Enregistrer les modifications ?"});
    EXPECT_EQ(f.Textdoc.text(), "Page changee");
    EXPECT_EQ(f.dmt3, "Un");
    choix = {7}; // Non
    cliquer(f.Docmenu, "MON LIVRE:DEUX", true);
    EXPECT_EQ(f.Textdoc.text(), "Page Deux");
    EXPECT_EQ(lire("Romans/Hugo/Mon livre/Mon livre/Un.rtf").find("changee"), std::string::npos);
}

TEST_F(FenetreLivres, DeletedPagesGoToTheTrash)
{
    livreouvert();
    f.Textdoc.setText("Bientot partie");
    choix = {6};
    repondre({"Vieille"});
    f.xvoc_Click(6);
    cliquer(f.Docmenu, "MON LIVRE:VIEILLE", true);
    choix = {7};
    f.xvoc_Click(8);
    EXPECT_FALSE(QFileInfo::exists(local("Romans/Hugo/Mon livre/Mon livre/Vieille.rtf")));
    EXPECT_EQ(cles(f.Docmenu), std::vector<std::string>{"MON LIVRE"});
    EXPECT_TRUE(QFileInfo::exists(testenv::dataHome() + "/Trash/files/vieille.rtf") ||
                QFileInfo::exists(testenv::dataHome() + "/Trash/files/Vieille.rtf"));
}

// A text file in Windows-1252 comes in as a page under the proposed name
// and goes out again byte for byte; an RTF export keeps the formatting.
TEST_F(FenetreLivres, TextImportedAndExportedByteForByte)
{
    livreouvert();
    const QByteArray octets("Premi\xE8re ligne\r\nL'\xE9t\xE9 \x80 la plage\r\n");
    QDir().mkpath(base + "/echange");
    ASSERT_TRUE(testenv::writeFile(base + "/echange/Notes.TXT", octets));
    const std::string echange = chemins::versWindows(base + "/echange");
    fichierchoisi = std::pair{echange, std::string("Notes.TXT")};
    reponses.assign({std::nullopt}); // the proposed name, then given up
    f.commande("import");
    EXPECT_EQ(vus.back(), "demande: " + texte(139));
    EXPECT_FALSE(QFileInfo::exists(local("Romans/Hugo/Mon livre/Mon livre/Notes.rtf")));
    std::string propose;
    f.dialogues.demande = [&](const std::string&, const std::string& depart, bool,
                              bool) -> std::optional<std::string> {
        propose = depart;
        return depart;
    };
    f.commande("import");
    EXPECT_EQ(propose, "Notes");
    EXPECT_EQ(cles(f.Docmenu), (std::vector<std::string>{"MON LIVRE", "MON LIVRE:NOTES"}));
    EXPECT_TRUE(lire("Romans/Hugo/Mon livre/Mon livre/Notes.rtf").starts_with("{\\rtf"));
    EXPECT_TRUE(f.Textdoc.text().empty()) << "the import does not open the page";

    cliquer(f.Docmenu, "MON LIVRE:NOTES", true);
    choix = {7}; // TXT
    fichierchoisi = std::pair{echange, std::string("Retour.RTF")};
    f.commande("export");
    QFile sortie(base + "/echange/retour.txt");
    ASSERT_TRUE(sortie.open(QIODevice::ReadOnly));
    EXPECT_EQ(sortie.readAll(), octets);

    pagegras("Un mot gras");
    choix = {6}; // RTF
    fichierchoisi = std::pair{echange, std::string("gras.txt")};
    f.commande("export");
    std::string rtf;
    ASSERT_TRUE(fichiers::lire(echange + "\\gras.rtf", rtf));
    EXPECT_NE(debutgras(rtf), std::string::npos);

    choix = {8}; // Annuler: no file chooser
    fichierchoisi.reset();
    f.dialogues.fichier = [&](const std::string&, const std::string&, const std::string&) {
        ADD_FAILURE() << "no chooser after Annuler";
        return fichierchoisi;
    };
    f.commande("export");
}

// The formatting strip on the page's selection: toggles, mixed selections
// that show no value, alignment and the sizes shown rounded.
TEST_F(FenetreLivres, FormattingFollowsTheSelection)
{
    livreouvert();
    // Half bold: shown released; a click makes it all plain.
    f.Textdoc.setText("moitie grasse");
    choisir(0, 6);
    f.Toolbar11_ButtonClick(1);
    choisir(0, 13);
    f.afficheselection();
    EXPECT_FALSE(f.presse(1));
    f.Toolbar11_ButtonClick(1);
    EXPECT_EQ(f.Textdoc.selBold(), std::optional<bool>(false));
    // Plain text: bold, then plain again; italic, underline, bullet alike.
    for (int bouton : {1, 2, 3, 4}) {
        f.Textdoc.setText("texte simple");
        choisir(0, 12);
        f.Toolbar11_ButtonClick(bouton);
        EXPECT_TRUE(f.presse(bouton)) << bouton;
        f.Toolbar11_ButtonClick(bouton);
        EXPECT_FALSE(f.presse(bouton)) << bouton;
    }
    // The caret's paragraph centred; then two paragraphs of two alignments.
    f.Textdoc.setText("un\ndeux");
    choisir(1, 0);
    f.Toolbar11_ButtonClick(6);
    EXPECT_EQ(f.Textdoc.selAlignment(), std::optional<int>(ocx::rtfCenter));
    EXPECT_EQ((std::vector<bool>{f.presse(5), f.presse(6), f.presse(7)}),
              (std::vector<bool>{false, true, false}));
    choisir(0, 6);
    f.afficheselection();
    EXPECT_EQ((std::vector<bool>{f.presse(5), f.presse(6), f.presse(7)}),
              (std::vector<bool>{false, false, false}));

    // Sizes shown to the nearest whole number, halves to the even one; a
    // mixed font and size leave the boxes as they were.
    const struct {
        double taille;
        const char* montre;
    } tailles[] = {{10.5, "10"}, {11.5, "12"}, {13.4, "13"}};
    for (const auto& c : tailles) {
        f.Textdoc.setText("taille");
        choisir(0, 6);
        f.Textdoc.setSelFontSize(c.taille);
        f.afficheselection();
        EXPECT_EQ(f.Combo13.text(), c.montre) << c.taille;
    }
    f.Textdoc.setText("deux polices");
    choisir(0, 4);
    f.Textdoc.setSelFontName("Serif");
    f.Textdoc.setSelFontSize(20);
    f.Combo12.setText("Avant");
    f.Combo13.setText("9");
    choisir(0, 12);
    f.afficheselection();
    EXPECT_EQ(f.Combo12.text(), "Avant");
    EXPECT_EQ(f.Combo13.text(), "9");

    // The colour swatch: an adopted colour goes to the selection and the
    // swatch; a chooser closed without one changes nothing.
    std::optional<int32_t> adoptee = 0x0000FF;
    f.dialogues.couleur = [&](int32_t) { return adoptee; };
    choisir(0, 4);
    f.Picture6_Click();
    EXPECT_EQ(f.Textdoc.selColor(), std::optional<gdi::Couleur>(0x0000FF));
    EXPECT_EQ(f.Picture6.backColor(), gdi::Couleur(0x0000FF));
    adoptee.reset();
    choisir(5, 3);
    f.Picture6_Click();
    EXPECT_NE(f.Textdoc.selColor(), std::optional<gdi::Couleur>(0x0000FF));

    f.razpage();
    EXPECT_TRUE(f.Textdoc.text().empty());
    EXPECT_EQ(f.Combo12.text(), "Arial");
    EXPECT_EQ(f.Combo13.text(), "12");
    for (int i = 1; i <= 7; ++i)
        EXPECT_FALSE(f.presse(i)) << i;
}

// "Chapitre" stores a selection of ten characters or more as a new page
// and cuts it from the page being edited.
TEST_F(FenetreLivres, ChapterButtonCutsTheSelectionIntoANewPage)
{
    livreouvert();
    f.Textdoc.setText("Avant. Le chapitre neuf. Apres.");
    choisir(7, 9);
    vus.clear();
    f.xvoc_Click(2);
    EXPECT_EQ(vus, std::vector<std::string>{"texte 373"});
    choisir(7, 17);
    repondre({texte(390) + " ???"}); // the proposed name left as it was
    f.xvoc_Click(2);
    EXPECT_EQ(cles(f.Docmenu), std::vector<std::string>{"MON LIVRE"});
    repondre({"Neuf"});
    f.xvoc_Click(2);
    EXPECT_EQ(vus.back(), "texte 120");
    EXPECT_EQ(cles(f.Docmenu), (std::vector<std::string>{"MON LIVRE", "MON LIVRE:NEUF"}));
    EXPECT_EQ(f.Textdoc.text(), "Avant.  Apres.");
    EXPECT_TRUE(f.modifie()) << "the cut is a change of the page";
    choix = {7}; // the page left without its cut stored
    cliquer(f.Docmenu, "MON LIVRE:NEUF", true);
    EXPECT_EQ(cp1252::trim(f.Textdoc.text()), "Le chapitre neuf.");
}

// "Inserer une image": the chosen picture goes in at the caret; a given up
// chooser or an unreadable file leaves the page as it was.
TEST_F(FenetreLivres, PicturesInsertedAtTheCaret)
{
    livreouvert();
    QDir().mkpath(base + "/images");
    QImage rouge(8, 6, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    ASSERT_TRUE(rouge.save(base + "/images/rouge.bmp"));
    ASSERT_TRUE(testenv::writeFile(base + "/images/abime.jpg", "pas une image"));
    const std::string dossier = chemins::versWindows(base + "/images");
    std::optional<std::pair<std::string, std::string>> image;
    f.dialogues.image = [&](const std::string&, const std::string&) { return image; };
    f.Textdoc.setText("avant apres");
    choisir(6, 0);
    const std::string avant = f.Textdoc.textRTF();
    f.commande("image");
    image = std::pair{dossier, std::string("ABIME.JPG")};
    f.commande("image");
    EXPECT_EQ(vus.back(), "message: Cette image ne peut pas \xEAtre lue.");
    EXPECT_EQ(f.Textdoc.textRTF(), avant);
    image = std::pair{dossier, std::string("Rouge.BMP")};
    f.commande("image");
    EXPECT_NE(f.Textdoc.textRTF().find("\\pict"), std::string::npos);
    EXPECT_TRUE(f.modifie());
    const std::string brut = f.Textdoc.document()->toPlainText().toStdString();
    EXPECT_EQ(brut.find("avant"), 0u);
    EXPECT_EQ(brut.rfind("apres"), brut.size() - 5) << "inserted at the caret, not at the end";
}

// The book's cover: a .jpg chosen among the pictures is copied in, any
// other file is not; an existing cover opens in the image editor. The
// image editor and the documentation go through their links, and an
// empty link says the tool is not there.
TEST_F(FenetreLivres, CoverAndLinkedTools)
{
    livreouvert();
    QDir().mkpath(base + "/images");
    ASSERT_TRUE(testenv::writeFile(base + "/images/photo.png", "png"));
    ASSERT_TRUE(testenv::writeFile(base + "/images/photo.jpg", "jpg"));
    const std::string dossier = chemins::versWindows(base + "/images");
    std::optional<std::pair<std::string, std::string>> image{{dossier, "photo.png"}};
    f.dialogues.image = [&](const std::string&, const std::string&) { return image; };
    const QString cover = local("Romans/Hugo/Mon livre/cover.jpg");
    choix = {7};
    f.xvoc_Click(3);
    EXPECT_FALSE(QFileInfo::exists(cover));
    image = {{dossier, "Photo.JPG"}};
    choix = {7};
    f.xvoc_Click(3);
    EXPECT_TRUE(QFileInfo::exists(cover));
    EXPECT_EQ(vus.back(), "texte 120");

    choix = {7};
    f.xvoc_Click(3);
    EXPECT_EQ(vus.back(), "message: Cet outil n'est pas encore disponible.");
    std::vector<std::string> ouvertes;
    f.editeurimage = [&](forms::Form& proprietaire, const std::string& chemin, const std::string& d,
                         const std::string& nom) {
        EXPECT_EQ(&proprietaire, &f);
        ouvertes.push_back(chemin + "|" + d + "|" + nom);
    };
    choix = {7};
    f.xvoc_Click(3);
    f.commande("titre");
    f.editeurimage = nullptr;
    EXPECT_EQ(ouvertes,
              (std::vector<std::string>{f.defchemin1 + "\\cover.jpg|" + f.defchemin1 + "|cover.jpg", "||"}));

    auto garde = Vexo::liensbureau().documentation;
    std::string adresse;
    Vexo::liensbureau().documentation = [&](forms::Form&, const std::string& a) { adresse = a; };
    f.commande("documentation");
    Vexo::liensbureau().documentation = garde;
    EXPECT_EQ(adresse, dossierdonnees + "\\documentation");
}

// Closing for the protocol with changes unsaved asks first; "Annuler"
// keeps the window open with its page, "Non" closes it.
TEST_F(FenetreLivres, ClosingWithUnsavedChangesAsksFirst)
{
    livreouvert();
    pagegras("Pas encore rangee");
    choix = {8};
    EXPECT_FALSE(f.decharger());
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(outilactif, 5);
    EXPECT_EQ(f.Textdoc.text(), "Pas encore rangee");
    choix = {7};
    EXPECT_TRUE(f.decharger());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(outilactif, 1);
}

// "Vocal" speaks, and pressed while speaking only stops; the commands stop
// the speech before they act.
TEST_F(FenetreLivres, ReadingAloudStartsAndStops)
{
    livreouvert();
    f.Textdoc.setText("Une page lue");
    paroleencours = 0;
    f.xvoc_Click(5);
    EXPECT_EQ(paroleencours, 1);
    f.xvoc_Click(5);
    EXPECT_EQ(paroleencours, 0);
    f.xvoc_Click(5);
    EXPECT_EQ(paroleencours, 1);
    f.commande("decrypte");
    f.MMenub1_ButtonMenuClick(1, 6); // "Nouveau" from the menu
    EXPECT_EQ(paroleencours, 0);
}

// Category, book, author and theme deleted after one confirmation each: to
// the trash, with their bar, item or list entry; a refused confirmation
// keeps everything.
TEST_F(FenetreLivres, DeletedFoldersGoToTheTrash)
{
    livreouvert();
    repondre({"Partie"});
    f.commande("ctheme");
    ASSERT_TRUE(QFileInfo(local("Romans/Hugo/Mon livre/Partie")).isDir());
    controls::cToolBoxBar partie = *f.Docmenu.Bars().item(2.0).valeur;
    f.Docmenu_BarSelected(partie);
    const QString corbeille = testenv::dataHome() + "/Trash/files";
    const auto jetes = [&] {
        return QDir(corbeille).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
    };
    const qsizetype avant = jetes();

    const struct {
        const char* commande;
        const char* dossier;
    } cas[] = {{"eftheme", "Romans/Hugo/Mon livre/Partie"},
               {"suprep", "Romans/Hugo/Mon livre"},
               {"supcat", "Romans/Hugo"},
               {"suptheme", "Romans"}};
    for (const auto& c : cas) {
        if (std::string(c.commande) == "suprep") {
            f.commande("mesdoc"); // back to the library
            cliquer(f.Docfav, tools::livres::racinebibliotheque() + "\\Romans\\Hugo", false);
            f.Bbureau3.setListIndex(0);
        }
        choix = {6}; // "Annuler"
        f.commande(c.commande);
        EXPECT_TRUE(QFileInfo(local(c.dossier)).isDir()) << c.commande;
        choix = {7};
        f.commande(c.commande);
        EXPECT_FALSE(QFileInfo::exists(local(c.dossier))) << c.commande;
    }
    EXPECT_EQ(jetes(), avant + 4);
    EXPECT_EQ(f.Docfav.Bars().Count(), 0);
    EXPECT_EQ(f.Bbureau3.ListCount(), 0);
    EXPECT_TRUE(QDir(local("")).exists()) << "the library root stays";
}

} // namespace

// The book menu's ePub entry writes the category into the folder chosen in
// the converter; the menu's import reads it back as a new book of the
// author, one numbered page per page.
TEST_F(FenetreLivres, ACategoryGoesOutAsAnEpubAndComesBackAsANewBook)
{
    livreouvert();
    for (const char* nom : {"Chapitre un", "Chapitre deux"}) {
        pagegras(std::string("Le texte de ") + nom);
        choix = {6};
        repondre({nom});
        f.xvoc_Click(6);
    }
    const QString dest = base + "/sorties";
    QDir().mkpath(dest);
    Frmebook& c = forms::instance<Frmebook>();
    // Run once the modal converter shows.
    std::function<void()> pas;
    std::vector<std::string> listes;
    // The busy animation of the title strip is ready and hidden, and the
    // conversions leave it stopped by the time they report.
    auto animationarretee = [&] {
        EXPECT_FALSE(c.Animat1.visible());
        EXPECT_FALSE(c.Animat1.playing());
        EXPECT_TRUE(cp1252::lower(c.Animat1.fileName()).ends_with("\\data\\gif\\ani3.gif"))
            << c.Animat1.fileName();
    };
    // Whether the animation showed while `action` ran.
    auto animee = [&](const std::function<void()>& action) {
        bool vue = false;
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] { vue = vue || c.Animat1.visible(); });
        t.start(0);
        action();
        t.stop();
        return vue;
    };
    const auto message = f.dialogues.message;
    f.dialogues.message = [&](const std::string& m) {
        animationarretee();
        message(m);
    };
    pas = [&] {
        EXPECT_EQ(c.Com1.Caption(), "Exporter");
        animationarretee();
        c.choisirdossier(chemins::versWindows(dest));
        // The hidden folder list follows the choice, and the file list it.
        EXPECT_EQ(c.Dir1.path(), chemins::versWindows(dest));
        EXPECT_FALSE(c.Dir1.visible());
        EXPECT_EQ(c.File1.path(), c.Dir1.path());
        repondre({"Mon export"});
        choix = {7};
        EXPECT_TRUE(animee([&] { c.Com_Click(1); })) << "no busy animation over the export";
        for (int i = 0; i < c.File1.listCount(); ++i)
            listes.push_back(c.File1.list(i));
        c.Com_Click(0);
    };
    outilstest::quandouverte(c, pas, "the converter");
    choix = {6};
    f.xvoc_Click(3); // "EPUB"
    EXPECT_FALSE(c.isLoaded());
    EXPECT_EQ(listes, std::vector<std::string>{"Mon export.epub"});
    EXPECT_NE(std::find(vus.begin(), vus.end(), "message: Fichier cr\xE9\xE9 : Mon export.epub"), vus.end());
    clsZip_UnZip zip;
    ASSERT_TRUE(zip.ZipOpen(chemins::versWindows(dest + "/Mon export.epub")));
    EXPECT_EQ(zip.FileName(1), "mimetype");

    pas = [&] {
        EXPECT_EQ(c.Com1.Caption(), "Conversion");
        c.choisirdossier(chemins::versWindows(dest));
        const std::size_t avant = vus.size();
        c.Com_Click(1); // no file chosen: nothing
        EXPECT_EQ(vus.size(), avant);
        std::vector<std::string> docs;
        Vexo::liensbureau().documentation = [&](forms::Form& proprietaire, const std::string& dossier) {
            EXPECT_EQ(&proprietaire, &c);
            docs.push_back(dossier);
        };
        c.Com_Click(2);
        Vexo::liensbureau().documentation = nullptr;
        EXPECT_EQ(docs, std::vector<std::string>{dossierdonnees + "\\documentation"});
        EXPECT_TRUE(c.isLoaded());
        c.File1.setListIndex(0);
        choix = {7};
        repondre({"Retour"});
        EXPECT_TRUE(animee([&] { c.Com_Click(1); })) << "no busy animation over the import";
        animationarretee();
        c.Com_Click(0);
    };
    outilstest::quandouverte(c, pas, "the converter");
    f.commande("impepub");
    f.dialogues.message = message;
    EXPECT_NE(std::find(vus.begin(), vus.end(), "texte 397"), vus.end());
    std::vector<std::string> textes;
    for (const char* page : {"e-book 001.rtf", "e-book 002.rtf"}) {
        QTextDocument d;
        ASSERT_TRUE(ocx::rtf::lire(lire(QString("Romans/Hugo/Retour/Retour/") + page), d)) << page;
        textes.push_back(cp1252::fromUnicode(d.toPlainText().trimmed()));
    }
    EXPECT_EQ(textes, (std::vector<std::string>{"Le texte de Chapitre un", "Le texte de Chapitre deux"}));
    EXPECT_FALSE(fichiers::existe(dossiertemporaire + "\\archive"));

    // Either picture of the title strip closes the converter.
    for (int image : {0, 1}) {
        pas = [&] { c.Image2[image].onClick.raise(); };
        outilstest::quandouverte(c, pas, "the converter");
        f.commande("impepub");
        EXPECT_FALSE(c.isLoaded()) << "Image2(" << image << ")";
    }
}

// The order of the pages as the user left it (pages added in turn, then one
// dragged to the end) comes back when the book is opened again, and the
// next ePub follows it; a protected page left out of the ePub is said,
// with how many and why.
TEST_F(FenetreLivres, ThePagesOrderComesBackAndTheEpubSaysWhatItLeftOut)
{
    livreouvert();
    for (const char* nom : {"Zebre", "Abeille", "Moineau"}) {
        pagegras(std::string("Le texte de ") + nom);
        choix = {6};
        repondre({nom});
        f.xvoc_Click(6);
    }
    f.supbarre1(); // the book read again from the disk, as after a restart
    EXPECT_EQ(cles(f.Docmenu), (std::vector<std::string>{"MON LIVRE", "MON LIVRE:ZEBRE", "MON LIVRE:ABEILLE",
                                                         "MON LIVRE:MOINEAU"}));
    // A drag moves "Zebre" to the end: the control reorders, then says so.
    auto items = f.Docmenu.Bars().item(1.0).valeur->Items().valeur;
    items->Remove(1.0);
    items->Add("MON LIVRE:ZEBRE", {}, "Zebre", 0);
    f.Docmenu.onItemsMoved.raise();
    f.supbarre1();
    EXPECT_EQ(cles(f.Docmenu), (std::vector<std::string>{"MON LIVRE", "MON LIVRE:ABEILLE",
                                                         "MON LIVRE:MOINEAU", "MON LIVRE:ZEBRE"}));

    // "Moineau" stored again under a pass word: the ePub leaves it out.
    cliquer(f.Docmenu, "MON LIVRE:MOINEAU", true);
    pagegras("Le texte cache");
    choix = {7};
    repondre({"Moineau", "secret"});
    f.xvoc_Click(6);
    ASSERT_TRUE(tools::livres::estprotegee(lire("Romans/Hugo/Mon livre/Mon livre/Moineau.rtf")));
    const QString dest = base + "/sorties";
    QDir().mkpath(dest);
    Frmebook& c = forms::instance<Frmebook>();
    std::vector<std::string> legendes;
    // Once the modal converter shows: its pages noted, then the export.
    const auto exporter = [&] {
        for (const auto& p : c.pages)
            legendes.push_back(p.legende);
        c.choisirdossier(chemins::versWindows(dest));
        repondre({"Ordre"});
        choix = {7};
        c.Com_Click(1);
        c.Com_Click(0);
    };
    outilstest::quandouverte(c, exporter, "the converter");
    choix = {6};
    f.xvoc_Click(3); // "EPUB"
    EXPECT_EQ(legendes, (std::vector<std::string>{"Abeille", "Moineau", "Zebre"}));
    EXPECT_NE(std::find(vus.begin(), vus.end(),
                        "message: Fichier cr\xE9\xE9 : Ordre.epub\r\n1 page n'y figure pas : les pages "
                        "prot\xE9g\xE9"
                        "es par un mot de passe ne sont pas export\xE9"
                        "es."),
              vus.end())
        << vus.back();
}
