// What the writer produces opens in the office suite's word processor, where
// it is installed (soffice): converted there to HTML, the text and its
// formatting are all found again.
#include "platform/ocx/rtf_ecrivain.h"
#include "platform/ocx/rtf_lecteur.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <gtest/gtest.h>

// Builds a document with a centred bold and red line, a bullet and a picture, writes it, has
// soffice convert it, and searches the HTML for a trace of each.
TEST(RtfBureautique, LeTraitementDeTexteOuvreCeQueNousEcrivons)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "soffice is not installed";

    QTextDocument d;
    QTextCursor c(&d);
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centre);
    QTextCharFormat gras;
    gras.setFontWeight(QFont::Bold);
    c.insertText(QString::fromUtf8("Café gras"), gras);
    QTextCharFormat rouge;
    rouge.setForeground(QColor(255, 0, 0));
    c.insertText(QStringLiteral(" rouge"), rouge);
    // A default block format stops the centring from carrying over to the next paragraph.
    c.insertBlock(QTextBlockFormat());
    QTextListFormat puces;
    puces.setStyle(QTextListFormat::ListDisc);
    c.createList(puces);
    // The default character format drops the red. The text mixes characters that code page 1252
    // has (€, œ) with one it lacks (≠), so both ways of writing them are covered.
    c.insertText(QString::fromUtf8("Puce € œ ≠"), QTextCharFormat());
    c.insertBlock(QTextBlockFormat());
    QImage img(4, 3, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    img.fill(Qt::blue);
    d.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("essai:1")), img);
    QTextImageFormat image;
    // The name must equal the resource's URL, by which the writer looks the picture up.
    image.setName(QStringLiteral("essai:1"));
    // Shown ten times larger than its 4 x 3 pixels, so natural and displayed sizes differ.
    image.setWidth(40);
    image.setHeight(30);
    c.insertImage(image);

    const QString dossier = testenv::freshDir();
    const QString source = dossier + QStringLiteral("/tarvo.rtf");
    ASSERT_TRUE(testenv::writeFile(source, QByteArray::fromStdString(ocx::rtf::ecrire(d))));
    QProcess p;
    p.setWorkingDirectory(dossier);
    // A profile of its own, in the fresh folder, keeps the run apart from the user's settings and
    // from an instance already open.
    p.start(soffice,
            {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dossier + "/profil").toString(),
             QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("html"),
             QStringLiteral("--outdir"), dossier, source});
    ASSERT_TRUE(p.waitForFinished(180000));
    // simplified() turns line breaks into single spaces, so a phrase wrapped in the HTML is still
    // found.
    const QString html =
        QString::fromUtf8(testenv::readFile(dossier + QStringLiteral("/tarvo.html"))).simplified();
    ASSERT_FALSE(html.isEmpty()) << p.readAllStandardError().toStdString();
    // The bar separates accepted spellings, as an entity or as the character itself.
    for (const char* attendu : {"Caf&eacute; gras|Café gras", "<b>", "#ff0000", "<ul>", "<li>", "center",
                                "<img", "Puce &euro; &oelig; &ne;|Puce € œ ≠"}) {
        bool trouve = false;
        for (const QString& variante : QString::fromUtf8(attendu).split(u'|'))
            trouve = trouve || html.contains(variante, Qt::CaseInsensitive);
        EXPECT_TRUE(trouve) << attendu << "\n" << html.toStdString();
    }
}
