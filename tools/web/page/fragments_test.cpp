/*
 * Compares the page fragments, the generated tables and the ids made from layer names with exact
 * expected text, then lets the external tidy program judge the HTML. Most fragment tests hand
 * verifier pairs of obtained and expected strings; it compares each pair, sets the fragment in a
 * blank page through danspage and gives that page to horsregle, which returns the complaints tidy
 * has left. An empty answer is the pass, and it is also what comes back where tidy is not
 * installed, so there only the string comparisons test anything. The table tests build on one
 * shared description, deuxcolonnes, altered afresh for each edge case.
 */
#include "tools/web/page/fragments.h"
#include "tools/web/page/pagevierge.h"
#include "tools/web/page/tableau.h"

#include <QFile>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

#include <gtest/gtest.h>

namespace
{

using namespace pageweb;

// What tidy says of a page beyond what the editor's pages may carry (the
// BODY's own attributes, tables without summary); nothing when tidy is
// not installed.
std::string horsregle(const std::string& page)
{
    const QString tidy = QStandardPaths::findExecutable("tidy");
    if (tidy.isEmpty())
        return {};
    // Removes the folder and the page in it on leaving the function. The process below is declared
    // later and so destroyed first, which kills a tidy still running after the timeout before its
    // folder goes.
    QTemporaryDir dossier;
    QFile f(dossier.path() + "/p.html");
    // A short write counts as a failure too, otherwise tidy would judge a truncated page.
    if (!f.open(QIODevice::WriteOnly) || f.write(page.data(), qint64(page.size())) != qint64(page.size()))
        return "not written";
    // Closing flushes what QFile still buffers; tidy opens the file by name and would otherwise
    // miss the end of the page.
    f.close();
    QProcess p;
    // The encoding is given because the tests put raw Windows-1252 bytes such as \xE9 in the page,
    // which are not valid UTF-8.
    p.start(tidy, {"-q", "-e", "--input-encoding", "win1252", f.fileName()});
    // Waits up to a minute. The call also returns false when the program could not be started, so
    // that case gives the same message.
    if (!p.waitForFinished(60000))
        return "tidy did not end";
    std::string reste;
    // The report is judged by its text on standard error, not by the exit code. A proprietary
    // attribute is forgiven only on the body tag: the same complaint about a table or a picture
    // stays in the result and fails the test.
    for (const QString& l : QString::fromLocal8Bit(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts))
        if (!(l.contains("proprietary attribute") && l.contains("<body>")) &&
            !l.contains("lacks \"summary\""))
            reste += l.toStdString() + "\n";
    return reste;
}

std::string danspage(const std::string& fragment)
{
    std::string p = pagevierge();
    // Goes in before the line break that precedes the end tag, so "</BODY>" keeps a line of its
    // own. The blank page must hold exactly that text in capitals: without it find gives npos and
    // insert throws std::out_of_range.
    p.insert(p.find("\r\n</BODY>"), "\r\n" + fragment);
    return p;
}

struct Cas {
    const char* nom;
    std::string obtenu, attendu;
};

void verifier(const std::vector<Cas>& cas)
{
    // Both checks are EXPECT, so one wrong case does not hide those after it; the case's name in
    // the message tells which one failed.
    for (const Cas& c : cas) {
        EXPECT_EQ(c.obtenu, c.attendu) << c.nom;
        EXPECT_EQ(horsregle(danspage(c.obtenu)), "") << c.nom << ": " << c.obtenu;
    }
}

// A value typed with a quote, a tag and an ampersand.
const std::string piege = "a\"b<b>&c";

TEST(Fragments, Pictures)
{
    // The plain picture keeps the default border "0", for which no border attribute is written. In
    // the full one only the width's unit is changed, hence "HEIGHT: 40px; WIDTH: 50%". The strings
    // are compared byte for byte, including the blank in "src =" and the order of the attributes.
    Image simple;
    simple.fichier = "Photo.JPG";
    Image plein = simple;
    plein.largeur = "50";
    plein.unitelargeur = "%";
    plein.hauteur = "40";
    plein.bordure = "2";
    plein.espaceh = "3";
    plein.espacev = "4";
    plein.legende = piege;
    plein.alignement = "Absmiddle";
    Image basse = simple;
    basse.alignement = "Baseline";
    Image largeurseule = simple;
    largeurseule.largeur = "50";
    verifier({
        {"border 0, no alignment, the name in lower case", baliseimage(simple),
         "<IMG alt=\"\" src =\"photo.jpg\">"},
        {"every piece", baliseimage(plein),
         "<IMG style=\"HEIGHT: 40px; WIDTH: 50%\" border=\"2\" hspace=\"3\" alt=\"a&quot;b&lt;b&gt;&amp;c\" "
         "vspace=\"4\" src =\"photo.jpg\" align=\"middle\">"},
        {"an alignment HTML 4.01 lacks", baliseimage(basse),
         "<IMG alt=\"\" src =\"photo.jpg\" align=\"bottom\">"},
        {"a width without a height", baliseimage(largeurseule), "<IMG alt=\"\" src =\"photo.jpg\">"},
        {"a video", fragmentvideo("ma_video.avi", "320", "px", "50", "%"),
         "<P><OBJECT style=\"HEIGHT: 50%; WIDTH: 320px\" data=\"ma_video.avi\" "
         "type=\"video/x-msvideo\">ma_video.avi</OBJECT></P>"},
    });
}

TEST(Fragments, LinksAndButtons)
{
    // The fields follow the order of Lien: kind, text, target, height, width, address. Sizes are
    // passed to the hyperlinks as well, to show that they are left out there, and the back link
    // likewise drops its target and address. Within a button's script an apostrophe is escaped for
    // JavaScript, so cal'que becomes cal\'que and does not end the string early.
    verifier({
        {"a hyperlink, its frame target in lower case",
         fragmentlien({0, "Suite " + piege, "Cadre1", "30", "100", "page_2.html"}),
         "<A href=\"page_2.html\" TARGET=\"cadre1\">Suite a&quot;b&lt;b&gt;&amp;c</A>"},
        {"a hyperlink without target", fragmentlien({0, "Suite", "", "30", "100", "x/p.html"}),
         "<A href=\"x/p.html\">Suite</A>"},
        {"a button opening the address", fragmentlien({1, "Aller", "", "30", "100", "p.html"}),
         "<BUTTON TYPE=button onclick=\"window.location.href='p.html'\" STYLE=\"HEIGHT: 30px; WIDTH: "
         "100px\">Aller</BUTTON>"},
        {"a button opening it in a target", fragmentlien({1, "Aller", "_top", "30", "100", "p.html"}),
         "<BUTTON TYPE=button onclick=\"window.open('p.html', '_top')\" STYLE=\"HEIGHT: 30px; WIDTH: "
         "100px\">Aller</BUTTON>"},
        {"a layer button", fragmentlien({2, piege, "", "30", "100", "cal'que"}),
         "<BUTTON TYPE=button onclick=\"clicklayer('cal\\'que')\" STYLE=\"HEIGHT: 30px; WIDTH: "
         "100px\">a&quot;b&lt;b&gt;&amp;c</BUTTON>"},
        {"a text link for a layer", fragmentlien({4, "Menu", "", "", "", "menu"}),
         "<A href=\"#\" onclick=\"clicklayer('menu')\">Menu</A>"},
        {"back, its end tag in lower case", fragmentlien({3, "Retour", "_self", "", "", "--"}),
         "<A href=\"#\" onclick=\"history.go(-1)\">Retour</a>"},
    });
}

TEST(Fragments, Rollovers)
{
    // Everything but the kind and the alignment is fixed, so a difference between two results
    // comes from these two alone. The target "_top" is always given, yet only kind 0 may show it;
    // in kind 1 "p.html" stands as the layer's name.
    const auto r = [](int genre, int alignement) {
        return fragmentrollover(
            {genre, "b1.gif", "b2.gif", "Vers la suite", "bouton", "_top", "p.html", alignement});
    };
    // The picture's name appears both in the swap call and in the name attribute below; the script
    // finds the picture by it, so the two must agree.
    const std::string survol =
        " onMouseOut=\"MM_swapImgRestore()\" onMouseOver=\"MM_swapImage('bouton','','b2.gif',0)\"";
    const std::string image = "<img src=\"b1.gif\" name=\"bouton\" alt=\"Vers la suite\" border=0";
    verifier({
        {"to a page, « Aligner a gauche » on the left", r(0, 1),
         "<a href=\"p.html\"" + survol + " target=\"_top\">" + image + " align=left></a>\r\n"},
        {"to a page, centred", r(0, 2),
         "<a href=\"p.html\"" + survol + " target=\"_top\">" + image +
             " style=\"display: block; margin-left: auto; margin-right: auto\"></a>\r\n"},
        {"to a page, « Aligner a droite » on the right", r(0, 3),
         "<a href=\"p.html\"" + survol + " target=\"_top\">" + image + " align=right></a>\r\n"},
        {"a layer, not aligned", r(1, 0),
         "<a href=\"#\" onClick=\"clicklayer('p.html')\"" + survol + ">" + image + "></a>"},
        {"back, never aligned", r(2, 1),
         "<a href=\"#\" onClick=\"history.go(-1)\"" + survol + ">" + image + "></a>"},
    });
}

TEST(Fragments, LayersAndFrames)
{
    // Most members are strings, so a field moved in Calque would still compile here and silently
    // shift the values. "Menu" becomes the id "menu" without a TITLE: a change of case alone does
    // not add one.
    Calque c{"Menu", "200", "px", "50", "%", "3", "10", "20", "hidden", "000000", ""};
    Calque colore = c;
    colore.couleur = "FF0000";
    colore.image = "fond.gif";
    Cadre sans{"cadre1", "100", "%", "300", "px", "0", ""};
    Cadre avec{"cadre1", "100", "%", "300", "px", "1", "x/p.html"};
    verifier({
        {"no colour, no picture", fragmentcalque(c),
         "<DIV ID=\"menu\" STYLE=\"HEIGHT: 50%; WIDTH: 200px; POSITION: absolute; LEFT: 10px; Z-INDEX: 3; "
         "TOP: "
         "20px; VISIBILITY: hidden\">&nbsp;</DIV>"},
        {"colour and picture", fragmentcalque(colore),
         "<DIV ID=\"menu\" STYLE=\"HEIGHT: 50%; WIDTH: 200px; BACKGROUND-IMAGE:url(fond.gif); POSITION: "
         "absolute; LEFT: 10px; Z-INDEX: 3; TOP: 20px; VISIBILITY: hidden; BACKGROUND-COLOR: "
         "#FF0000\">&nbsp;</DIV>"},
        {"a frame without border or address", fragmentcadre(sans),
         "<IFRAME STYLE=\"HEIGHT: 300px; WIDTH: 100%\" NAME=\"cadre1\" frameborder=\"0\">&nbsp;</IFRAME>"},
        {"a frame with both", fragmentcadre(avec),
         "<IFRAME STYLE=\"HEIGHT: 300px; WIDTH: 100%\" NAME=\"cadre1\" frameborder=\"1\" "
         "src=\"x/p.html\">&nbsp;</IFRAME>"},
    });
    // A name that could not be an id: the id made of it, the name kept as
    // the layer's title.
    Calque ete = c;
    ete.id = "calque \xE9t\xE9";
    // rfind from position 0 can match only at the start, so this tests the prefix. The title keeps
    // the accents that the id loses.
    EXPECT_EQ(fragmentcalque(ete).rfind("<DIV ID=\"calque_ete\" TITLE=\"calque \xE9t\xE9\" STYLE=", 0), 0u);
    EXPECT_EQ(horsregle(danspage(fragmentcalque(ete))), "");
    // The layer before </body>, what follows kept.
    EXPECT_EQ(ajoutercalque("<p>a</p>\r\n</body>\r\n</html>\r\nfin", "<DIV>x</DIV>"),
              "<p>a</p>\r\n<DIV>x</DIV></body>\r\n</html>\r\nfin");
    // Without a "</body>" there is no place for the layer, and the caller gets no page back rather
    // than an unchanged one.
    EXPECT_FALSE(ajoutercalque("<p>a</p>", "<DIV>x</DIV>"));
}

TEST(Fragments, TheLayersScriptReferenceGoesOnceBeforeTheHead)
{
    const std::string page = pagevierge();
    const auto une = ajouterlienlayerjs(page);
    ASSERT_TRUE(une);
    // Looks for the reference and the end tag as one text, which proves that nothing stands
    // between them.
    EXPECT_NE(une->find(std::string(referencelayerjs) + "</HEAD>"), std::string::npos);
    EXPECT_EQ(horsregle(*une), "");
    // As the engine gives the page back: lower case, the reference kept.
    std::string lu = *une;
    // The cast matters: std::tolower is undefined for a negative value, which a plain char above
    // 127 can be.
    for (char& c : lu)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    // An empty result means "nothing to write", both for a page that already has the reference, in
    // either case of letters, and for one without a head. A caller cannot tell the two apart from
    // the result.
    EXPECT_FALSE(ajouterlienlayerjs(*une));
    EXPECT_FALSE(ajouterlienlayerjs(lu));
    EXPECT_FALSE(ajouterlienlayerjs("<html><body></body></html>")) << "no head";
    const std::string& js = textelayerjs();
    // Eighteen line ends: seventeen for the lines of the script and one for the empty line that
    // closes it, which is why the text ends with two CR LF in a row.
    EXPECT_EQ(std::count(js.begin(), js.end(), '\n'), 18);
    EXPECT_TRUE(js.ends_with("){return(true);}else{return(false);}}\r\n\r\n"));
    EXPECT_TRUE(js.starts_with("var layerList = new Array();\r\nfunction MM_swapImgRestore() {\r\n"));
}

TEST(Fragments, AttributesAsTheBodyDialogReadsThem)
{
    struct Lecture {
        const char *balise, *nom, *attendu;
    };
    // The name must match as a whole: "link" is found after a "vlink" and is absent when only
    // VLINK is there. A value ends at the first blank, even between quotes, so "mon fond.gif"
    // reads as "mon".
    const Lecture cas[] = {
        {"<body bgcolor=#FF0000 link=#0000FF>", "bgcolor", "ff0000"},
        {"<body vlink=\"#00ff00\" link=#0000FF>", "link", "0000ff"},
        {"<BODY VLINK=\"#00FF00\">", "link", ""},
        {"<body background=\"mon fond.gif\">", "background", "mon"},
        {"<body scroll=no>", "bgcolor", ""},
    };
    for (const Lecture& c : cas)
        EXPECT_EQ(lireattribut(c.balise, c.nom), c.attendu) << c.balise << " " << c.nom;
}

TEST(Fragments, TheBodyReadAndWrittenBack)
{
    const std::string page = danspage("<P>x</P>");
    const auto lu = lirecorps(page);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->fond, 0xFFFFFFu);
    EXPECT_TRUE(lu->marges);
    EXPECT_EQ(lu->gauche, "0");
    Corps c = *lu;
    // Colours hold red in the low byte and blue in the high one, the reverse of the HTML order:
    // 0x0000FF is written as #FF0000.
    c.fond = 0xFF; // red
    c.image = "fond.gif";
    c.fixe = true;
    c.defilement = "NO";
    const std::string ecrit = ecrirecorps(page, c);
    EXPECT_NE(ecrit.find("<BODY BGCOLOR=\"#FF0000\" TEXT=\"#000000\" LINK=\"#000000\" VLINK=\"#000000\" "
                         "ALINK=\"#000000\" BACKGROUND=\"fond.gif\" BGPROPERTIES=\"Fixed\" TOPMARGIN=\"0\" "
                         "BOTTOMMARGIN=\"0\" LEFTMARGIN=\"0\" RIGHTMARGIN=\"0\" SCROLL=\"NO\">"),
              std::string::npos)
        << ecrit;
    EXPECT_EQ(horsregle(ecrit), "");
    // Reading the written page again must give the same number, which catches a swap of red and
    // blue made in only one direction.
    EXPECT_EQ(lirecorps(ecrit)->fond, 0xFFu);
    // Margins off: none written; a fixed ground without picture: none.
    c.marges = false;
    // The fixed flag and the margin values stay set in the structure; what is tested is that
    // writing ignores them once the picture is empty and the margins are off.
    c.image.clear();
    const std::string sans = balisecorps(c);
    EXPECT_EQ(sans.find("MARGIN"), std::string::npos);
    EXPECT_EQ(sans.find("BGPROPERTIES"), std::string::npos);
    EXPECT_FALSE(lirecorps("<html></html>"));
}

TEST(Fragments, PageProperties)
{
    const std::string page = danspage("<P>x</P>");
    const auto lu = lireproprietes(page);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->titre, "Vexo");
    EXPECT_EQ(lu->description, "");
    const std::string ecrit = ecrireproprietes(page, {"Accueil " + piege, "Ma description", "un, deux"});
    // The title's own double quotes are plain characters around the text, while the quote that was
    // typed is an entity, so the two can be told apart.
    EXPECT_NE(ecrit.find("<TITLE>\"Accueil a&quot;b&lt;b&gt;&amp;c\"</TITLE>\r\n<META name=\"description\" "
                         "content=\"Ma description\">\r\n<META name=\"keywords\" content=\"un, deux\">"),
              std::string::npos)
        << ecrit;
    EXPECT_EQ(horsregle(ecrit), "");
    const auto relu = lireproprietes(ecrit);
    EXPECT_EQ(relu->description, "Ma description");
    EXPECT_EQ(relu->motscles, "un, deux");
    // Written again: the tags replaced, not added; empty values keep them.
    const std::string encore = ecrireproprietes(ecrit, {"", "Autre", ""});
    EXPECT_EQ(lireproprietes(encore)->description, "Autre");
    EXPECT_EQ(lireproprietes(encore)->motscles, "un, deux");
    // Reading back "Autre" would not exclude a second tag beside the old one; the absence of the
    // old text does.
    EXPECT_EQ(encore.find("Ma description"), std::string::npos);
    EXPECT_FALSE(lireproprietes("<html><body></body></html>")) << "no title";
}

} // namespace

namespace
{

using namespace pageweb;

// The worked example of two columns: two body rows of 40, both head rows
// of 20, the table 100 % wide.
DescriptionTableau deuxcolonnes()
{
    DescriptionTableau d;
    d.colonnes = 2;
    d.lignes = "2";
    d.hauteurlignes = "40";
    d.entete = Entete::tout;
    d.hauteurentete = "20";
    d.largeur = "100";
    d.largeurpourcent = true;
    d.hauteur = "0";
    d.bordure = "1";
    d.espacement = "0";
    d.remplissage = "2";
    d.alignement = Alignement::centre;
    // There are four column slots whatever the number of columns; here the last two are unused.
    // The colours below again have red in the low byte: 0 is black and 255 is #FF0000.
    d.largeurscolonnes = {"50", "50", "", ""};
    d.colonnespourcent = {true, true, false, false};
    d.fondscolonnes[0] = {Fond::couleur, 0, ""};
    d.fondscolonnes[1] = {Fond::couleur, 255, ""};
    return d;
}

TEST(Tableau, TheWorkedExample)
{
    DescriptionTableau d = deuxcolonnes();
    const std::string corps =
        "<TR>\r\n<TD width=\"50%\" height=\"40\" bgcolor =\"#000000\" valign=top>\r\n</TD>\r\n"
        "<TD width=\"50%\" height=\"40\" bgcolor=\"#FF0000\" valign=top>\r\n</TD>\r\n</TR>\r\n";
    // The width of 100 % does not appear because the height is "0"; a later case with height "30"
    // shows both. TBODY is left open, which HTML 4.01 allows, since its end tag is optional.
    // Irregular blanks, as in "bgcolor =" for the first column only, are part of the expected
    // text.
    const std::string attendu =
        "<TABLE style=\"BORDER-COLOR: #000000;\" align=center border=\"1\" cellspacing=\"0\" "
        "cellpadding=\"2\">\r\n"
        "<TBODY>\r\n<TR>\r\n<TD valign=top  colspan=2 height=\"20\">\r\n</TD>\r\n</TR>\r\n"
        "<TR>\r\n<TD width=\"50%\" height=\"20\" valign=top>\r\n</TD>\r\n"
        "<TD width=\"50%\" height=\"20\" valign=top>\r\n</TD>\r\n</TR>\r\n" +
        corps + corps + "</TABLE>\r\n";
    const std::string t = generertableau(d);
    EXPECT_EQ(t, attendu);
    EXPECT_EQ(horsregle(danspage(t)), "");
    // Comparing the position with the length of the head requires the BODY tag to begin right
    // after that many characters.
    EXPECT_EQ(pagetableau(t).find("<BODY leftMargin=0 topMargin=0 rightmargin=0 bottommargin=0>\r\n" + t +
                                  "\r\n</BODY></HTML>\r\n"),
              std::string("<HTML><HEAD><title>Vexo</title></HEAD>").size());
}

TEST(Tableau, EdgeCasesOfTheDescription)
{
    struct CasTableau {
        const char* nom;
        // Changes the description before the table is made; the check below receives the
        // description again afterwards, because the generator can correct values in it.
        std::function<void(DescriptionTableau&)> regler;
        std::function<bool(const std::string&, const DescriptionTableau&)> attendu;
    };
    // Counts body rows by their cells of height 40. The head rows are 20 high and do not count,
    // and the two columns give two cells a row: four matches are two rows. It therefore suits only
    // cases that keep two columns.
    const auto rangs = [](const std::string& t) {
        int n = 0;
        for (std::size_t p = t.find("height=\"40\""); p != std::string::npos;
             p = t.find("height=\"40\"", p + 1))
            ++n;
        return n / 2;
    };
    // Halves go to the even number, so 2.5 gives 2 but 3.5 gives 4. Text that is no number gives
    // one row, and 99999 is held to 32767. A width of 150 % is cut to 100 in the table and in the
    // description alike.
    const CasTableau cas[] = {
        {"2.5 rows are 2", [](auto& d) { d.lignes = "2.5"; }, [&](auto& t, auto&) { return rangs(t) == 2; }},
        {"3.5 rows are 4", [](auto& d) { d.lignes = "3.5"; }, [&](auto& t, auto&) { return rangs(t) == 4; }},
        {"no number is one row", [](auto& d) { d.lignes = "x"; },
         [&](auto& t, auto&) { return rangs(t) == 1; }},
        {"a row count above 32767", [](auto& d) { d.lignes = "99999"; },
         [&](auto& t, auto&) { return rangs(t) == 32767; }},
        {"border 0: no border colour", [](auto& d) { d.bordure = "0"; },
         [](auto& t, auto&) {
             return t.find("border=\"0\" cellspacing") != std::string::npos &&
                    t.find("BORDER-COLOR") == std::string::npos;
         }},
        {"a table picture in its style",
         [](auto& d) {
             d.fond = {Fond::image, 0, "f.gif"};
         },
         [](auto& t, auto&) {
             return t.starts_with(
                 "<TABLE style=\"BORDER-COLOR: #000000; BACKGROUND-IMAGE: url(f.gif);\" align");
         }},
        {"150 % is 100 %, shown back", [](auto& d) { d.largeurscolonnes[0] = "150"; },
         [](auto& t, auto& d) {
             return t.find("width=\"100%\" height=\"40\" bgcolor =") != std::string::npos &&
                    d.largeurscolonnes[0] == "100";
         }},
        {"a size: the style", [](auto& d) { d.hauteur = "30"; },
         [](auto& t, auto&) {
             return t.starts_with(
                 "<TABLE style=\"HEIGHT: 30px;WIDTH: 100%; BORDER-COLOR: #000000;\" align=center");
         }},
        {"« Droite » on the right", [](auto& d) { d.alignement = Alignement::droite; },
         [](auto& t, auto&) { return t.find(" align=right border") != std::string::npos; }},
        {"« Tout » with one column",
         [](auto& d) {
             d.colonnes = 1;
             d.fondentete = {Fond::image, 0, "fond.gif"};
         },
         [](auto& t, auto&) {
             const std::string fond = " style=\"BACKGROUND-IMAGE: url(fond.gif)\"";
             return t.find("<TR>\r\n<TD valign=top  height=\"20\"" + fond +
                           ">\r\n</TD>\r\n</TR>\r\n<TR>\r\n<TD "
                           "height=\"20\"" +
                           fond + " valign=top>") != std::string::npos;
         }},
        {"four columns: TBODY closed, the column row on top",
         [](auto& d) {
             d.colonnes = 4;
             d.largeurscolonnes = {"*", "10", "20", "30"};
             d.colonnespourcent = {};
         },
         [](auto& t, auto&) {
             return t.ends_with("</TBODY>\r\n</TABLE>\r\n") &&
                    t.find("<TR valign=top>") != std::string::npos &&
                    t.find("<TD height=\"40\"") != std::string::npos &&
                    t.find("<TD width=\"10\"") != std::string::npos;
         }},
        {"a picture without name: no background",
         [](auto& d) {
             d.fond = {Fond::image, 0, ""};
         },
         [](auto& t, auto&) { return t.find("background") == std::string::npos; }},
    };
    for (const CasTableau& c : cas) {
        // A fresh description for each case, so that neither its change nor a correction by the
        // generator reaches the next one.
        DescriptionTableau d = deuxcolonnes();
        c.regler(d);
        const std::string t = generertableau(d);
        // Only the first 600 characters are shown, as the table of 32767 rows would flood the log.
        EXPECT_TRUE(c.attendu(t, d)) << c.nom << "\n" << t.substr(0, 600);
        // Keeps the largest table away from tidy. This reads the description after generation and
        // so relies on the row count still being as typed.
        if (d.lignes != "99999") {
            EXPECT_EQ(horsregle(danspage(t)), "") << c.nom;
        }
    }
}

} // namespace

TEST(Fragments, LayerNamesBecomeIds)
{
    // The literal is split after \xE9 because a hexadecimal escape takes every hex digit that
    // follows: the next "e" would become part of it. Each unusable character gives its own "_", so
    // a<b>"c' becomes a_b__c_, while blanks at the ends are dropped and the \x8C ligature becomes
    // "oe".
    const std::pair<const char*, const char*> cas[] = {
        {"Menu", "menu"},
        {"calque \xE9t\xE9", "calque_ete"},
        {"  Cr\xE8me br\xFBl\xE9"
         "e ",
         "creme_brulee"},
        {"\x8Cuvre", "oeuvre"},
        {"1er-plan", "calque_1er-plan"},
        {"a<b>\"c'", "a_b__c_"},
        {"", "calque"},
        {"!?", "calque"},
    };
    for (const auto& [nom, id] : cas)
        EXPECT_EQ(idcalque(nom), id) << nom;
}
