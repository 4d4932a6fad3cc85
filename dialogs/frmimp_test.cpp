/*
 * Checks the print preview window Frmimp: page count, drawing, scrolling, placement, closing,
 * colours and printing to PDF. Most tests open it through Apercu::ouvrir, then compare it with
 * figures worked out separately by lignesParPage, lignesEncrees and pagesPdf. Margin factors and
 * the main window pointer are globals, so a test sets them before the window loads and the fixture
 * resets them afterwards. Lengths are in twips, 15 to a pixel.
 */
#include "dialogs/fmsgbox.h"
#include "dialogs/frmimp.h"
#include "platform/fs/chemins.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/echap.h"
#include "tests/support/quand_visible.h"
#include "tests/support/testenv.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Module1;

namespace
{

std::string fixture()
{
    return testenv::readFile(QStringLiteral(TARVO_TESTDATA "/frmimp_lignes.rtf")).toStdString();
}
// The expected page counts are worked out from this, so it must match the lines of the RTF file.
constexpr int lignesfixture = 120;

class Apercu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tabtextes = textesfrancais();
        facteursmarges = {1, 1, 1, 1};
        impression::choisirImprimante({});
        // Messages of the window are noted and closed at once.
        veilleur_.setInterval(5);
        // The timer fires only while events run. HugeMarginsSayThereIsNoRoom counts on that
        // happening during the load, as it reads messages right after it.
        QObject::connect(&veilleur_, &QTimer::timeout, [this] {
            fmsgbox& boite = forms::instance<fmsgbox>();
            if (boite.isLoaded()) {
                messages.push_back(boite.lemes);
                boite.unload();
            }
        });
        veilleur_.start();
    }
    void TearDown() override
    {
        // Both are globals: left alone, they would carry over to the next test, and the pointer
        // would outlive the local form it names.
        facteursmarges = {1, 1, 1, 1};
        Frmimp::fenetreprincipale = nullptr;
    }

    std::unique_ptr<Frmimp> ouvrir(const std::string& rtf)
    {
        auto imp = std::make_unique<Frmimp>();
        // 7 gives the white background seen in ElementsKeepTheirBackColour; lignesEncrees counts
        // anything not white as ink.
        imp->oui = 7;
        imp->textesource = rtf;
        EXPECT_TRUE(imp->load());
        return imp;
    }

    std::vector<std::string> messages;

private:
    QTimer veilleur_;
};

// The number of whole lines of the fixture that the current printer's page
// holds between the margins, from the height of one of its lines.
int lignesParPage(Frmimp& imp)
{
    const impression::FormatPage f = impression::formatPage(impression::imprimanteCourante());
    const auto marge = [](int i) { return margesimpression[size_t(i)] * facteursmarges[size_t(i)]; };
    const double hauteurTwips = f.hauteurImprimable - marge(2) - marge(3);
    std::unique_ptr<QTextDocument> doc(imp.Text1.document()->clone());
    // Qt's default document margin would narrow the text and could wrap its lines differently.
    doc->setDocumentMargin(0);
    doc->setTextWidth((f.largeurImprimable - marge(0) - marge(1)) / 15.0);
    const double ligne = doc->documentLayout()->blockBoundingRect(doc->begin()).height();
    // Twips to pixels, then lines: 15000 twips are 1000 pixels, and lines of 18 pixels give 55.55,
    // so 55 whole lines. This holds as long as the fixture's lines are as high as the first.
    const double parPage = hauteurTwips / 15.0 / ligne;
    EXPECT_GT(parPage - std::floor(parPage), 0.05) << "a page holds almost a whole line more";
    return int(std::floor(parPage));
}

// Rows of the picture that hold ink (not white).
std::vector<int> lignesEncrees(const QImage& image)
{
    std::vector<int> lignes;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                lignes.push_back(y);
                // One inked pixel is enough; going on would add the row again. Rows come out
                // ascending, so front() is the highest ink and back() the lowest.
                break;
            }
    return lignes;
}

int pagesPdf(const QString& local)
{
    // The lookahead leaves out /Type /Pages, the node that groups pages. fromLatin1 maps each byte
    // to one character, so binary parts do not upset the search.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    int n = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(testenv::readFile(local))); it.hasNext(); it.next())
        ++n;
    return n;
}

void cliquer(forms::Image& image)
{
    QWidget* hote = image.container()->widgetHote();
    ASSERT_NE(hote, nullptr);
    const QPoint centre = image.pixels().center();
    QMouseEvent appui(QEvent::MouseButtonPress, centre, hote->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent relache(QEvent::MouseButtonRelease, centre, hote->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(hote, &appui);
    QCoreApplication::sendEvent(hote, &relache);
}

} // namespace

TEST_F(Apercu, PageCountFollowsTheMargins)
{
    const std::array<int16_t, 4> facteurs[] = {{1, 1, 1, 1}, {1, 1, 6, 6}, {2, 2, 12, 1}};
    for (const auto& f : facteurs) {
        // Set before ouvrir, because the pages are counted during the load.
        facteursmarges = f;
        auto imp = ouvrir(fixture());
        const int parPage = lignesParPage(*imp);
        ASSERT_GT(parPage, 0);
        // Division rounded up: with 50 lines a page, (120 + 49) / 50 = 3; with 60, 179 / 60 = 2,
        // with no empty third page.
        const int attendu = (lignesfixture + parPage - 1) / parPage;
        EXPECT_EQ(imp->nbpages(), attendu) << "top factor " << f[2];
        ASSERT_EQ(imp->CboPageNo.listCount(), attendu);
        for (int i = 0; i < attendu; ++i)
            EXPECT_EQ(imp->CboPageNo.list(i), std::to_string(i + 1));
        EXPECT_EQ(imp->CboPageNo.text(), "1");
        EXPECT_EQ(imp->niveauzoom(), 2);
        EXPECT_TRUE(messages.empty());
        imp->unload();
    }
}

TEST_F(Apercu, EmptyTextShowsOneBlankPage)
{
    auto imp = ouvrir("");
    EXPECT_EQ(imp->nbpages(), 1);
    ASSERT_EQ(imp->CboPageNo.listCount(), 1);
    EXPECT_EQ(imp->CboPageNo.list(0), "1");
    EXPECT_TRUE(lignesEncrees(imp->Pic2.image()).empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(Apercu, ShortTextsMakeOnePage)
{
    const std::string textes[] = {"Bonjour", "{\\rtf1\\ansi a\\par b\\par}", "{\\rtf1\\ansi \\par\\par\\par}",
                                  "Un\r\nDeux\r\n"};
    for (const std::string& t : textes) {
        auto imp = ouvrir(t);
        EXPECT_EQ(imp->nbpages(), 1) << t;
        EXPECT_EQ(imp->CboPageNo.listCount(), 1) << t;
        imp->unload();
    }
}

TEST_F(Apercu, ChosenPageIsDrawnAtTrueSize)
{
    auto imp = ouvrir(fixture());
    const int parPage = lignesParPage(*imp);
    const int pages = imp->nbpages();
    ASSERT_GE(pages, 2);
    // A copy, which stays as drawn when the control moves to another page; the last check compares
    // against it.
    const QImage page = imp->Pic2.image();
    const impression::FormatPage f = impression::formatPage(impression::imprimanteCourante());
    EXPECT_NEAR(page.width(), f.largeurImprimable / 15.0, 1);
    EXPECT_NEAR(page.height(), f.hauteurImprimable / 15.0, 1);
    // Page 1 is full: ink from the top margin down near the bottom one.
    const std::vector<int> pleine = lignesEncrees(page);
    ASSERT_FALSE(pleine.empty());
    EXPECT_GE(pleine.front(), 480 / 15);
    // 480 twips are 32 pixels of margin. Up to 40 pixels may stay blank above it, since a line
    // that does not fit whole goes to the next page.
    EXPECT_GT(pleine.back(), page.height() - 480 / 15 - 40);
    EXPECT_LE(pleine.back(), page.height() - 480 / 15);

    // The last page holds what is left.
    imp->CboPageNo.setListIndex(pages - 1);
    // With 50 lines a page and 3 pages, 120 - 100 = 20 lines remain; at 20 pixels a line, plus one
    // spare line, ink must end above row 32 + 21 * 20 = 452.
    const int reste = lignesfixture - (pages - 1) * parPage;
    const std::vector<int> derniere = lignesEncrees(imp->Pic2.image());
    ASSERT_FALSE(derniere.empty());
    EXPECT_LT(derniere.back(), 480 / 15 + (reste + 1) * 20);
    EXPECT_EQ(imp->PicX.image(), imp->Pic2.image());
    // Smaller zooms are the same page, scaled.
    EXPECT_NEAR(imp->Pic4.image().width(), page.width() / 2, 1);
    EXPECT_FALSE(lignesEncrees(imp->Pic4.image()).empty());

    imp->CboPageNo.setListIndex(0);
    EXPECT_EQ(imp->Pic2.image(), page);
}

TEST_F(Apercu, ScrollBarsFollowThePage)
{
    auto imp = ouvrir(fixture());
    const QSize vue = imp->PicZ.pixels().size(), page = imp->Pic2.pixels().size();
    ASSERT_GT(page.height(), vue.height());
    EXPECT_TRUE(imp->VScroll1.visible());
    // The range is the part out of view: a 1000-pixel page in a 600-pixel view scrolls by 400,
    // which brings its bottom edge to the view's.
    EXPECT_EQ(imp->VScroll1.max(), page.height() - vue.height());
    EXPECT_EQ(imp->HScroll1.visible(), page.width() > vue.width());
    imp->VScroll1.setValue(100);
    EXPECT_EQ(imp->Pic2.pixels().top(), -100);
    EXPECT_TRUE(imp->Pic2.visible());
    EXPECT_FALSE(imp->Pic1.visible());
}

TEST_F(Apercu, PlacedAgainstTheMainWindow)
{
    struct Cas {
        float hauteur, haut, hauteurFenetre;
    };
    // Heights are whole pixels (15 twips): 966 and 967 pixels stand on
    // either side of the 14500-twip limit.
    const Cas cas[] = {{14490, 1500 + 640, 14490 - 1280}, {14505, 1500 + 3400, 14505 - 7860}};
    for (const Cas& c : cas) {
        forms::Form principale("FrmVexo");
        principale.setBorderStyle(0);
        principale.move(3000, 1500, 20001, c.hauteur);
        Frmimp::fenetreprincipale = &principale;
        auto imp = ouvrir(fixture());
        // Centred across: 3000 + (20001 - 12435) / 2 = 6783, give or take one pixel of 15 twips.
        EXPECT_NEAR(imp->left(), 3000 + (20001 - 12435) / 2, 15) << c.hauteur;
        EXPECT_NEAR(imp->top(), c.haut, 15) << c.hauteur;
        // Below the limit the window leaves 640 twips above and below, 1280 in all. Beyond it, it
        // starts 3400 down and leaves 7860 - 3400 = 4460 at the bottom.
        EXPECT_NEAR(imp->height(), c.hauteurFenetre, 15) << c.hauteur;
        EXPECT_NEAR(imp->width(), 12435, 15);
        imp->unload();
        principale.unload();
    }
}

TEST_F(Apercu, GreyTabAndGlyphClose)
{
    for (forms::Image Frmimp::*image : {&Frmimp::Image2_11, &Frmimp::Image2_10}) {
        auto imp = std::make_unique<Frmimp>();
        imp->textesource = "Bonjour";
        // The click may come while the load yields: the window then closes
        // once it is in place.
        QTimer::singleShot(0, [&] { cliquer((*imp).*image); });
        // Returns only once the modal window has closed, so the click has to be queued beforehand;
        // the locals it captures stay alive until then.
        imp->show(forms::Modal);
        EXPECT_FALSE(imp->isLoaded());
    }
    // Escape closes as they do.
    auto imp = std::make_unique<Frmimp>();
    imp->textesource = "Bonjour";
    testenv::quandVisible(*imp, [&] { testenv::echap(imp->fenetreQt()); });
    imp->show(forms::Modal);
    EXPECT_FALSE(imp->isLoaded());
}

TEST_F(Apercu, ElementsKeepTheirBackColour)
{
    struct Cas {
        int16_t oui;
        gdi::Couleur attendu;
    };
    // 8 and 9 take the element's own colour, 6 and 7 show white instead.
    const Cas cas[] = {{6, 0xFFFFFF}, {7, 0xFFFFFF}, {8, 0x203040}, {9, 0x203040}};
    forms::Form porteur("porteur");
    ocx::RichTextBox element(porteur, "TextBox", 0);
    element.setBackColor(0x203040);
    element.setText("Texte de l'élément");
    for (const Cas& c : cas) {
        Frmimp imp;
        imp.oui = c.oui;
        imp.source = &element;
        ASSERT_TRUE(imp.load());
        EXPECT_EQ(imp.Text1.backColor(), c.attendu) << c.oui;
        EXPECT_EQ(imp.Text1.text(), element.text());
        imp.unload();
    }
    porteur.unload();
}

TEST_F(Apercu, PrintsThePageRangeToPdf)
{
    auto imp = ouvrir(fixture());
    const int pages = imp->nbpages();
    ASSERT_GE(pages, 3);
    const QString dossier = testenv::freshDir();
    struct Cas {
        int de, a, attendu;
    };
    // An end of 0 means up to the last page: {pages, 0} prints one. A start past the last page
    // prints nothing and leaves no file.
    const Cas cas[] = {{0, 0, pages}, {2, 3, 2}, {1, 1, 1}, {pages, 0, 1}, {pages + 1, 0, 0}};
    int n = 0;
    for (const Cas& c : cas) {
        impression::Imprimante pdf;
        // A new name per case, so a file left by one is not taken for the next one's; imp2.pdf is
        // the one holding pages 2 and 3.
        const QString fichier = dossier + QStringLiteral("/imp%1.pdf").arg(++n);
        pdf.fichier = chemins::versWindows(fichier);
        const impression::Resultat r = imp->imprimerpages(pdf, c.de, c.a);
        EXPECT_EQ(r.pages, c.attendu) << c.de << "-" << c.a;
        EXPECT_EQ(QFile::exists(fichier), c.attendu > 0);
        if (c.attendu > 0) {
            EXPECT_EQ(pagesPdf(fichier), c.attendu) << c.de << "-" << c.a;
        }
    }

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    QProcess p;
    // The second page of imp2.pdf is page 3 of the text. With -singlefile the picture is named
    // vue.png, without a page number.
    p.start(pdftoppm,
            {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), QStringLiteral("-f"),
             QStringLiteral("2"), QStringLiteral("-singlefile"), dossier + "/imp2.pdf", dossier + "/vue"});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0);
    const QImage rendu(dossier + "/vue.png");
    ASSERT_FALSE(rendu.isNull());
    EXPECT_FALSE(lignesEncrees(rendu).empty());
}

TEST_F(Apercu, HugeMarginsSayThereIsNoRoom)
{
    // With the 480-twip top margin used above, a factor of 40 gives 19200 twips, or 1280 pixels,
    // more than the height of an A4 page.
    facteursmarges = {8, 8, 40, 40};
    auto imp = ouvrir(fixture());
    EXPECT_EQ(imp->nbpages(), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("marges"), std::string::npos);
    EXPECT_TRUE(lignesEncrees(imp->Pic2.image()).empty());

    impression::Imprimante pdf;
    const QString fichier = testenv::freshDir() + "/rien.pdf";
    pdf.fichier = chemins::versWindows(fichier);
    EXPECT_EQ(imp->imprimerpages(pdf, 0, 0).issue, impression::Issue::PasDePlace);
    EXPECT_FALSE(QFile::exists(fichier));
}
