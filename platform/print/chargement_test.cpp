// Qt's printing library stays out of a program until it prints: the first
// job loads the printing system's module, which brings the library, and the
// pages reach their PDF file through it; the print dialog's choice comes
// back through it too.
#include "platform/print/dialogue_impression.h"
#include "platform/print/imprimante.h"
#include "platform/print/printer.h"

#include "platform/fs/chemins.h"
#include "tests/support/chargee.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

// Read before main, so before any test of this program printed.
const bool bibliothequeAuDepart = testenv::bibliothequeChargee("libQt6PrintSupport");
const bool moduleAuDepart = testenv::bibliothequeChargee("libtarvo_impression");

} // namespace

TEST(ChargementImpression, TheFirstJobLoadsThePrintingSystem)
{
    EXPECT_FALSE(bibliothequeAuDepart);
    EXPECT_FALSE(moduleAuDepart);

    // Settings of the printer object load nothing.
    impression::Printer& p = impression::printer();
    const QString pdf = testenv::freshDir() + QStringLiteral("/premi\u00E8re.pdf");
    p.setFichierSortie(pdf);
    p.fontName = "Liberation Sans";
    p.fontSize = 14;
    p.currentX = p.currentY = 72;
    EXPECT_FALSE(testenv::bibliothequeChargee("libQt6PrintSupport"));

    p.print("Bonjour", true);
    EXPECT_TRUE(p.jobEnCours());
    EXPECT_TRUE(testenv::bibliothequeChargee("libtarvo_impression"));
    EXPECT_TRUE(testenv::bibliothequeChargee("libQt6PrintSupport"));
    ASSERT_TRUE(p.endDoc());
    p.setFichierSortie({});
    const QByteArray ecrit = testenv::readFile(pdf);
    EXPECT_TRUE(ecrit.startsWith("%PDF-")) << ecrit.left(16).toStdString();
    EXPECT_TRUE(ecrit.contains("/MediaBox"));
    EXPECT_FALSE(QFile::exists(pdf + ".partiel"));
}

// A print into a file validated in the dialog: the file it names becomes
// the current printer, every page asked for.
TEST(ChargementImpression, TheDialogsChoiceOfAFileComesBack)
{
    if (!impression::imprimantes().empty())
        GTEST_SKIP() << "the system has printers: the dialog would offer them first";
    const QString pdf = testenv::freshDir() + QStringLiteral("/choisi.pdf");
    impression::Imprimante avant;
    avant.fichier = chemins::versWindows(pdf);
    avant.copies = 2;
    impression::choisirImprimante(avant);
    bool vu = false;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            vu = d->windowTitle() == QStringLiteral("Imprimer le rapport");
            d->accept();
        }
    });
    const impression::ChoixImpression choix = impression::dialogueImpression("Imprimer le rapport", false);
    EXPECT_TRUE(vu);
    ASSERT_TRUE(choix.valide);
    EXPECT_EQ(choix.imprimante.fichier, avant.fichier);
    EXPECT_EQ(choix.imprimante.nom, "");
    EXPECT_EQ(choix.imprimante.copies, 2);
    EXPECT_EQ(choix.dePage, 0);
    EXPECT_EQ(choix.aPage, 0);
    EXPECT_FALSE(choix.selection);
    EXPECT_EQ(impression::imprimanteCourante().fichier, avant.fichier);
    impression::choisirImprimante({});
}
