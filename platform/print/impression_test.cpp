/*
 * Checks how a document is cut into pages and printed to PDF, and how the dialog changes the
 * current printer. The page tests build documents of equal lines, work out how many fit in the
 * text area, and compare that with the page starts, the PDF's page objects or the text read back
 * from it. The dialog tests answer a modal dialog from inside its own event loop. The current
 * printer is shared by the whole program, so tests that set it put the default back at the end.
 */
#include "platform/print/dialogue_impression.h"
#include "platform/print/impression_texte.h"
#include "platform/print/imprimante.h"

#include "platform/forms/form.h"
#include "platform/fs/chemins.h"
#include "tests/support/attendre.h"
#include "tests/support/boite_partante.h"
#include "tests/support/nomsfrancais.h"
#include "tests/support/testenv.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace impression;

namespace
{

// 1440 twips to the inch over 96 pixels to the inch.
constexpr double twipsParPixel = 15.0;

// K short paragraphs of one font: every line has the same height.
std::unique_ptr<QTextDocument> lignes(int k)
{
    auto doc = std::make_unique<QTextDocument>();
    QFont police("Liberation Sans");
    police.setPointSize(12);
    doc->setDefaultFont(police);
    QTextCursor c(doc.get());
    for (int i = 1; i <= k; ++i) {
        // A new document already has one empty block, so a block is added only from the second
        // line on. Block n - 1 then holds "Ligne n", which the page tests rely on.
        if (i > 1)
            c.insertBlock();
        c.insertText(QStringLiteral("Ligne %1").arg(i));
    }
    return doc;
}

// Height of one line of `lignes`, measured on its own.
double hauteurLigne()
{
    auto doc = lignes(1);
    // No margin and a width far beyond the text, so the height is that of one unwrapped line.
    doc->setDocumentMargin(0);
    doc->setTextWidth(2000);
    return doc->documentLayout()->blockBoundingRect(doc->begin()).height();
}

// Brings the area from twips to pixels and rounds down, since a line that fits only in part goes
// to the next page. An area 15878 twips high is 1058.5 pixels: with lines of 18 pixels, 58 fit.
int lignesParPage(const QRectF& zone)
{
    return int(std::floor(zone.height() / twipsParPixel / hauteurLigne()));
}

Imprimante versFichier(const QString& local)
{
    Imprimante i;
    i.fichier = chemins::versWindows(local);
    return i;
}

// Pages of a PDF as the writer made them (page objects, not the page tree).
int pagesPdf(const QString& local)
{
    const QByteArray pdf = testenv::readFile(local);
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    int n = 0;
    // Latin-1 gives one character per byte, so the PDF's binary streams cannot upset the search.
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++n;
    return n;
}

} // namespace

// Margins are given as left, right, top, bottom. In the first case the right edge is 11906 - 480 =
// 11426 and the bottom edge 16838 - 480 = 16358. In the third, 11906 - 5906 = 6000 is also the
// left edge: a width of zero counts as no area.
TEST(Impression, TextRectangleFromMargins)
{
    struct Cas {
        int largeur, hauteur;
        Marges marges;
        QRectF attendu;
    };
    const Cas cas[] = {
        {11906, 16838, {820, 480, 480, 480}, QRectF(QPointF(820, 480), QPointF(11426, 16358))},
        {11906, 16838, {0, 0, 0, 0}, QRectF(0, 0, 11906, 16838)},
        {11906, 16838, {6000, 5906, 480, 480}, QRectF()}, // left and right meet
        {11906, 16838, {820, 480, 9000, 9000}, QRectF()}, // top and bottom cross
        {0, 0, {0, 0, 0, 0}, QRectF()},                   // no page
    };
    for (const Cas& c : cas)
        EXPECT_EQ(zoneTexte(c.largeur, c.hauteur, c.marges), c.attendu)
            << c.marges.gauche << " " << c.marges.bas;
}

TEST(Impression, PagesFollowFromTheTextHeight)
{
    const Marges marges{820, 480, 480, 480};
    const QRectF zones[] = {zoneTexte(11906, 16838, marges), zoneTexte(11906, 16838, {820, 480, 4800, 480}),
                            zoneTexte(8000, 3000, {500, 500, 500, 500})};
    for (const QRectF& zone : zones) {
        const int parPage = lignesParPage(zone);
        ASSERT_GT(parPage, 1);
        // Three full pages and one line more, which forces a fourth page. Blocks count from 0, so
        // block `parPage` is the first one of page 2.
        auto doc = lignes(3 * parPage + 1);
        const std::vector<int> debuts = decouperPages(*doc, zone);
        ASSERT_EQ(debuts.size(), 4u) << "zone height " << zone.height();
        // Page 2 starts at the first line that did not fit on page 1.
        EXPECT_EQ(debuts[0], 0);
        EXPECT_EQ(debuts[1], doc->findBlockByNumber(parPage).position());
        EXPECT_EQ(debuts[3], doc->findBlockByNumber(3 * parPage).position());
    }
}

// An empty document still has one page, starting at 0, while an empty area gives no page at all.
TEST(Impression, EmptyDocumentAndNoRoom)
{
    QTextDocument vide;
    EXPECT_EQ(decouperPages(vide, zoneTexte(11906, 16838, {820, 480, 480, 480})), std::vector<int>{0});
    auto doc = lignes(5);
    EXPECT_TRUE(decouperPages(*doc, QRectF()).empty());
    // A text area lower than one line still takes one line per page.
    const QRectF etroite(0, 0, 5000, 30);
    // 30 twips are 2 pixels, less than any line here, so the five lines take five pages.
    EXPECT_EQ(decouperPages(*doc, etroite).size(), 5u);
}

TEST(Impression, PdfFileHoldsThePagesAsked)
{
    const QString dossier = testenv::freshDir();
    const Marges marges{820, 480, 480, 480};
    const FormatPage format = formatPage(versFichier(dossier + "/x.pdf"));
    ASSERT_GT(format.largeurImprimable, 0);
    ASSERT_GT(format.hauteurImprimable, 0);
    EXPECT_LE(format.largeurImprimable, format.largeurPage);
    // The lines per page come from the same kind of target as the prints below, so the document
    // comes to four pages there.
    const int parPage = lignesParPage(zoneTexte(format.largeurImprimable, format.hauteurImprimable, marges));
    auto doc = lignes(3 * parPage + 1); // four pages

    struct Cas {
        int de, a;
        Issue issue;
        int pages;
    };
    // On four pages, an end of 0 or past the last page means the last page: 2 to 0 prints three
    // pages, 3 to 9 prints two. An end before the start is read the same way, so 3 to 1 prints
    // pages 3 and 4. A start past the last page prints nothing.
    const Cas cas[] = {
        {0, 0, Issue::Imprime, 4},       {1, 1, Issue::Imprime, 1}, {2, 3, Issue::Imprime, 2},
        {2, 0, Issue::Imprime, 3},       {3, 9, Issue::Imprime, 2}, {3, 1, Issue::Imprime, 2},
        {5, 0, Issue::RienAImprimer, 0},
    };
    int n = 0;
    for (const Cas& c : cas) {
        const QString fichier = dossier + QStringLiteral("/page%1.pdf").arg(++n);
        const Resultat r = imprimerDocument(*doc, versFichier(fichier), marges, c.de, c.a, "Essai");
        EXPECT_EQ(r.issue, c.issue) << c.de << "-" << c.a;
        EXPECT_EQ(r.pages, c.pages) << c.de << "-" << c.a;
        // With nothing to print the function returns before the painter begins, so no file may
        // appear.
        if (c.pages == 0) {
            EXPECT_FALSE(QFile::exists(fichier));
            continue;
        }
        EXPECT_EQ(pagesPdf(fichier), c.pages) << c.de << "-" << c.a;
        EXPECT_FALSE(QFile::exists(fichier + ".partiel"));
    }
}

TEST(Impression, PdfRendersWithPoppler)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    const QString dossier = testenv::freshDir();
    auto doc = lignes(3);
    ASSERT_EQ(imprimerDocument(*doc, versFichier(dossier + "/doc.pdf"), {820, 480, 480, 480}).issue,
              Issue::Imprime);
    QProcess p;
    p.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), dossier + "/doc.pdf", dossier + "/rendu"});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QImage rendu(dossier + "/rendu.png");
    ASSERT_FALSE(rendu.isNull());
    // Some ink near the top left, where the text starts.
    int sombres = 0;
    // Only the top quarter and left half are searched, so ink elsewhere on the page does not
    // count.
    for (int y = 0; y < rendu.height() / 4; ++y)
        for (int x = 0; x < rendu.width() / 2; ++x)
            sombres += qGray(rendu.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(sombres, 20);
}

TEST(Impression, RangePrintsThosePages)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString dossier = testenv::freshDir();
    const Marges marges{820, 480, 480, 480};
    const FormatPage format = formatPage(versFichier(dossier + "/x.pdf"));
    const int parPage = lignesParPage(zoneTexte(format.largeurImprimable, format.hauteurImprimable, marges));
    auto doc = lignes(3 * parPage + 1);
    ASSERT_EQ(imprimerDocument(*doc, versFichier(dossier + "/p23.pdf"), marges, 2, 3).pages, 2);
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), dossier + "/p23.pdf", QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    // Pages are separated by form feeds; one text line per printed line.
    QStringList lignesLues;
    // Form feeds become line ends first, or the first line of a page would stay joined to the feed
    // before it.
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).replace('\f', '\n').split('\n'))
        if (!l.trimmed().isEmpty())
            lignesLues << l.trimmed();
    ASSERT_EQ(lignesLues.size(), 2 * parPage);
    EXPECT_EQ(lignesLues.front(), QStringLiteral("Ligne %1").arg(parPage + 1));
    EXPECT_EQ(lignesLues.back(), QStringLiteral("Ligne %1").arg(3 * parPage));
}

// The side margins add up to 16000 twips, more than the page's width, so the text area is empty
// and the print stops before any file is begun.
TEST(Impression, NoRoomPrintsNothing)
{
    const QString fichier = testenv::freshDir() + "/rien.pdf";
    auto doc = lignes(5);
    const Resultat r = imprimerDocument(*doc, versFichier(fichier), {8000, 8000, 480, 480});
    EXPECT_EQ(r.issue, Issue::PasDePlace);
    EXPECT_FALSE(QFile::exists(fichier));
}

TEST(Impression, ChosenPrinterBecomesCurrent)
{
    Imprimante i;
    i.fichier = "C:\\tmp\\sortie.pdf";
    // Zero copies is out of range and must come back as 1.
    i.copies = 0;
    choisirImprimante(i);
    EXPECT_EQ(imprimanteCourante().fichier, "C:\\tmp\\sortie.pdf");
    EXPECT_EQ(imprimanteCourante().copies, 1);
    choisirImprimante({});
}

TEST(Impression, CancelledDialogChangesNothing)
{
    Imprimante avant;
    avant.fichier = "C:\\tmp\\avant.pdf";
    choisirImprimante(avant);
    bool vu = false;
    // The timer is set before the call because `dialogueImpression` returns only once the dialog
    // is answered. It fires in the dialog's own loop, when the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            vu = true;
            d->reject();
        }
    });
    const ChoixImpression choix = dialogueImpression("Imprimer", false);
    EXPECT_TRUE(vu);
    EXPECT_FALSE(choix.valide);
    // A refused dialog returns before `choisirImprimante` is reached, so the earlier choice must
    // still stand.
    EXPECT_EQ(imprimanteCourante().fichier, avant.fichier);
    choisirImprimante({});
}

// The form the print dialog belongs to is unloaded while the dialog is up
// (by a timer's handler): its window goes by a deferred delete, which the
// dialog's loop carries out. The dialog, over that window, stays up past
// its end until answered.
TEST(Impression, TheDialogOutlivesTheFormItBelongsTo)
{
    forms::Form form("FormImpression");
    form.move(1500, 1500, 7500, 4500); // twips
    form.show();
    // A QPointer becomes null when its widget is deleted, which later proves that the window
    // really went while the dialog was up.
    const QPointer<QWidget> fenetre = form.fenetreQt();
    ASSERT_TRUE(fenetre);
    fenetre->activateWindow();
    // Activation comes from the window system some time after the request, so the test waits for
    // it before opening the dialog.
    ASSERT_TRUE(testenv::attendre([&] { return QApplication::activeWindow() == fenetre; }));
    testenv::BoitePartante boite(
        fenetre, [&] { form.unload(); }, [](QDialog& d, bool) { d.reject(); });
    const ChoixImpression choix = dialogueImpression("Imprimer", false, &form);
    EXPECT_TRUE(boite.vue());
    EXPECT_TRUE(boite.dessus());
    EXPECT_TRUE(fenetre.isNull());
    EXPECT_EQ(boite.apres(), 3);
    EXPECT_FALSE(choix.valide);
}

// PDF files named as French users name them, in folders of such names.
TEST(Impression, PdfFilesUnderFrenchNames)
{
    const QString racine = testenv::freshDir();
    auto doc = lignes(3);
    for (const testenv::NomFrancais& n : testenv::nomsfrancais()) {
        const QString fichier = testenv::cheminfrancais(racine, n, ".pdf");
        const Resultat r = imprimerDocument(*doc, versFichier(fichier), {820, 480, 480, 480});
        EXPECT_EQ(r.issue, Issue::Imprime) << fichier.toStdString();
        // Three lines fit on one page; finding that page at the local path shows that the name
        // survived the way to its Windows form and back.
        EXPECT_EQ(pagesPdf(fichier), 1) << fichier.toStdString();
    }
}
