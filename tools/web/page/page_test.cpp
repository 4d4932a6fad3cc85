/*
 * Checks the small helpers of the web editor: the exact bytes of the blank pages, colour codes,
 * names and paths, tag and attribute searches, import numbers and the table template's text. Most
 * tests run a table of inputs with their expected results and print the failing case. The path
 * test works on real folders in a temporary directory, because the function under test resolves
 * links on the disk.
 */
#include "tools/web/page/couleurhtml.h"
#include "tools/web/page/images.h"
#include "tools/web/page/noms.h"
#include "tools/web/page/pagevierge.h"
#include "tools/web/page/recherches.h"

#include "platform/fs/chemins.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

TEST(PageVierge, BytesOfTheBlankPages)
{
    const std::string debut = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
                              "<HTML>\r\n<HEAD>\r\n";
    const std::string corps = "<TITLE>Vexo</TITLE>\r\n</HEAD>\r\n<BODY bgcolor=#FFFFFF text=#000000 "
                              "vlink=#000000 alink=#000000 link=#000000 leftMargin=0 topMargin=0 "
                              "rightmargin=0 bottommargin=0>\r\n";
    // With no content between them, the line end after the BODY tag and the one before "</BODY>"
    // meet, which gives the empty line expected here.
    EXPECT_EQ(pageweb::pagevierge(),
              debut + "<META http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">\r\n" +
                  corps + "\r\n</BODY>\r\n</HTML>");
    // This page differs from the blank one in three places: CONTENT in capitals, the empty DIV,
    // and the line end after "</HTML>".
    EXPECT_EQ(pageweb::pagecreee(),
              debut + "<META http-equiv=\"Content-Type\" CONTENT=\"text/html; charset=ISO-8859-1\">\r\n" +
                  corps + "<DIV></DIV>\r\n</BODY>\r\n</HTML>\r\n");
}

TEST(CouleurHtml, RedGreenBlue)
{
    // Red sits in the lowest byte and is written first, so 0x123456 gives 56, 34, 12.
    const std::pair<uint32_t, const char*> cas[] = {
        {0xFF, "FF0000"}, {0xFF0000, "0000FF"}, {0x123456, "563412"}, {0, "000000"}, {0xFFFFFF, "FFFFFF"},
    };
    for (const auto& [couleur, attendu] : cas)
        EXPECT_EQ(pageweb::couleurhtml(couleur), attendu) << attendu;
}

TEST(Noms, TypedNamesBecomeFileNames)
{
    // Outer blanks go and inner ones become "_"; a separator, a colon, a TAB or a name of blanks
    // alone gives the empty string.
    const std::pair<const char*, const char*> cas[] = {
        {"  Mon Theme ", "mon_theme"},
        {"Page deux", "page_deux"},
        {"../x", ""},
        {"a/b", ""},
        {"..", ""},
        {"a:b", ""},
        {"a\tb", ""},
        {"a\\b", ""},
        {"   ", ""},
    };
    for (const auto& [saisi, attendu] : cas)
        EXPECT_EQ(pageweb::nomdisque(saisi), attendu) << saisi;
    EXPECT_EQ(pageweb::nomaffiche("mon_theme"), "Mon theme");
    EXPECT_EQ(pageweb::nompage("ma_page.html"), "Ma page");
}

TEST(Noms, PathsStayInsideTheRoot)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("racine/theme")));
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("autre")));
    const std::string racine = chemins::versWindows(tmp.path() + QStringLiteral("/racine"));
    EXPECT_TRUE(pageweb::dansracine(racine + "\\theme", racine));
    // The page does not exist yet: a file about to be created must already count as inside.
    EXPECT_TRUE(pageweb::dansracine(racine + "\\theme\\nouveau.html", racine));
    EXPECT_FALSE(pageweb::dansracine(racine, racine));
    EXPECT_TRUE(pageweb::dansracine(racine, racine, false));
    // The text of this path begins with the root, but its ".." leads to the neighbouring folder.
    EXPECT_FALSE(pageweb::dansracine(racine + "\\..\\autre", racine));
    // Sharing the root's first letters is not enough, since racine2 is another folder.
    EXPECT_FALSE(pageweb::dansracine(racine + "2", racine));
    // The link lies inside the root and points outside it, so a path through it must be refused
    // even though x.html does not exist.
    ASSERT_TRUE(
        QFile::link(tmp.path() + QStringLiteral("/autre"), tmp.path() + QStringLiteral("/racine/lien")));
    EXPECT_FALSE(pageweb::dansracine(racine + "\\lien\\x.html", racine));
}

TEST(Recherches, CaseAndQuotesIgnored)
{
    const std::string fichier =
        "<HTML><HEAD><META name=Description content=Bonjour><TITLE>Vexo</TITLE></HEAD>"
        "<BODY bgcolor=#FFFFFF leftMargin=0>x</BODY></HTML>";
    // The same page in the other spelling: lower-case tags and quoted values, with both kinds of
    // quotes. Each search must give the same answer on the two.
    const std::string moteur =
        "<html><head><meta name=\"description\" content=\"Bonjour\"><title>Vexo</title>"
        "</head><body bgcolor=\"#FFFFFF\" leftmargin='0'>x</body></html>";
    for (const std::string& page : {fichier, moteur}) {
        EXPECT_EQ(pageweb::textetitre(page), "Vexo") << page;
        const pageweb::Bloc b = pageweb::corps(page);
        ASSERT_TRUE(b.trouve()) << page;
        const std::string balise = page.substr(b.debut, b.fin - b.debut);
        EXPECT_EQ(pageweb::attribut(balise, "BGCOLOR"), "#FFFFFF") << page;
        EXPECT_EQ(pageweb::attribut(balise, "leftmargin"), "0") << page;
        // An attribute that is not there gives nullopt, which differs from the empty string of one
        // written without a value.
        EXPECT_EQ(pageweb::attribut(balise, "text"), std::nullopt) << page;
        const pageweb::Bloc m = pageweb::meta(page, "name", "description");
        ASSERT_TRUE(m.trouve()) << page;
        EXPECT_EQ(pageweb::attribut(page.substr(m.debut, m.fin - m.debut), "content"), "Bonjour") << page;
    }
    EXPECT_FALSE(pageweb::textetitre("<html><body></body></html>").has_value());
    // A longer tag name that merely begins with "body" is no match.
    EXPECT_FALSE(pageweb::corps("<bodyx><html>").trouve());
    // A title that is never closed runs to the end of the text.
    EXPECT_EQ(pageweb::textetitre("<title>sans fin"), "sans fin");
}

} // namespace

namespace
{

TEST(ImagesPage, ImportNumbers)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> noms;
        std::optional<int> attendu;
    };
    std::vector<std::string> trois;
    // Fills every number from 1 to 300, zero-padded to three digits (objet001.jpg to
    // objet300.jpg), so that none is left to give out.
    for (int n = 1; n <= 300; ++n)
        trois.push_back("objet" +
                        std::string(n < 10    ? "00"
                                    : n < 100 ? "0"
                                              : "") +
                        std::to_string(n) + ".jpg");
    // The lowest free number is expected: 1 and 3 taken give 2. Lengths matter in two cases:
    // objet7.gif has 10 characters and objet001.png has 12, so they fall on either side of the
    // limit.
    const Cas cas[] = {
        {"an empty folder", {}, 1},
        {"a gap", {"objet01.jpg", "objet03.gif"}, 2},
        {"two digits below 12 characters", {"objet1.gif", "objet7.gif"}, 2},
        {"three digits from 12 characters", {"objet001.png", "objet012.png", "Objet002.JPG"}, 3},
        {"above 300 takes 300", {"objet400.jpg"}, 1},
        {"other names", {"photo.jpg", "obje.gif"}, 1},
        {"all 300 taken", trois, std::nullopt},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(pageweb::numerolibre(c.noms), c.attendu) << c.nom;
    // The number is padded to two digits and the extension put in lower case; the .tif extension
    // below gives an empty name.
    EXPECT_EQ(pageweb::nomimport(2, ".JPG"), "objet02.jpg");
    EXPECT_EQ(pageweb::nomimport(12, ".png"), "objet12.png");
    EXPECT_EQ(pageweb::nomimport(1, ".tif"), "");
}

} // namespace

#include "tools/web/page/modele.h"

namespace
{

TEST(ModeleTableau, FortyValuesOneALine)
{
    pageweb::ModeleTableau m;
    // Each value is its own index, so a value read back at the wrong place shows at once.
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i] = std::to_string(i);
    m[6] = "7";                 // a column code beyond the four presets
    m[29] = " fond, bleu.gif "; // a comma in a picture's name
    const std::string texte = pageweb::ecriremodele(m);
    // Forty line ends for forty values: the last value has one too.
    EXPECT_EQ(std::count(texte.begin(), texte.end(), '\n'), 40);
    EXPECT_NE(texte.find("\r\nfond, bleu.gif\r\n30\r\n"), std::string::npos);
    const auto lu = pageweb::liremodele(texte);
    ASSERT_TRUE(lu);
    EXPECT_EQ((*lu)[29], "fond, bleu.gif");
    EXPECT_EQ((*lu)[30], "30") << "no later value shifted";
    EXPECT_EQ((*lu)[6], "7");
    // The cut falls just before the value 38, which leaves the values 0 to 37, two lines short of
    // a template.
    EXPECT_FALSE(pageweb::liremodele(texte.substr(0, texte.rfind("38\r\n")))) << "38 lines";
}

} // namespace
