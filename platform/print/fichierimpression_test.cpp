// Every print into a file replaces the file only once the new one is whole:
// under a file-size limit and on a full disk, the text, the picture and the
// printer object's jobs each leave the older file byte for byte, no work
// file, and say why.
#include "platform/print/fichierimpression.h"
#include "platform/print/impression_image.h"
#include "platform/print/impression_texte.h"
#include "platform/print/printer.h"

#include "platform/fs/chemins.h"
#include "tests/support/limitetaille.h"
#include "tests/support/petitdisque.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>
#include <string>

using namespace impression;

namespace
{

// A document of a few pages: its PDF is tens of kilobytes.
std::unique_ptr<QTextDocument> document()
{
    auto doc = std::make_unique<QTextDocument>();
    QString texte;
    for (int i = 0; i < 400; ++i)
        texte += QStringLiteral("Ligne %1 du document imprim\u00E9.\n").arg(i);
    doc->setPlainText(texte);
    return doc;
}

Imprimante fichier(const QString& local)
{
    Imprimante i;
    i.fichier = chemins::versWindows(local);
    return i;
}

// The three writers of print files, each answering whether it reported
// success, and why not.
struct Ecrivain {
    const char* nom;
    std::function<bool(const QString&, int&)> imprimer;
};

std::vector<Ecrivain> ecrivains()
{
    return {
        {"document",
         [](const QString& cible, int& erreur) {
             const Resultat r = imprimerDocument(*document(), fichier(cible), Marges{720, 720, 720, 720});
             erreur = r.erreur;
             return r.issue == Issue::Imprime;
         }},
        {"picture",
         [](const QString& cible, int& erreur) {
             QImage image(600, 400, QImage::Format_RGB32);
             for (int y = 0; y < image.height(); ++y)
                 for (int x = 0; x < image.width(); ++x)
                     image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
             return imprimerImage(image, fichier(cible), false, QRectF(0, 0, 400, 300), &erreur);
         }},
        {"printer object",
         [](const QString& cible, int& erreur) {
             Printer& p = printer();
             p.setFichierSortie(cible);
             // Lines that differ: the PDF outweighs the room a full disk leaves.
             for (int i = 0; i < 600; ++i)
                 p.print("Ligne " + std::to_string(i) + " du travail d'impression, assez longue pour peser.",
                         true);
             const bool ok = p.endDoc();
             erreur = p.derniereErreur();
             p.setFichierSortie({});
             return ok;
         }},
    };
}

QByteArray ancien()
{
    return QByteArrayLiteral("%PDF-1.4\n% l'ancien fichier\n%%EOF\n");
}

} // namespace

// Without a fault every writer puts a whole PDF in place of the old file.
TEST(FichierImpression, AWholePrintTakesTheOldFilesPlace)
{
    const QString dossier = testenv::freshDir();
    for (const Ecrivain& e : ecrivains()) {
        SCOPED_TRACE(e.nom);
        const QString cible = dossier + "/sortie.pdf";
        ASSERT_TRUE(testenv::writeFile(cible, ancien()));
        int erreur = -1;
        EXPECT_TRUE(e.imprimer(cible, erreur));
        EXPECT_EQ(erreur, 0);
        const QByteArray pdf = testenv::readFile(cible);
        EXPECT_TRUE(pdf.startsWith("%PDF") && pdf.trimmed().endsWith("%%EOF") && pdf != ancien());
        EXPECT_FALSE(QFile::exists(cible + ".partiel"));
    }
}

// Both fault kinds, with and without an older file: the failure is
// reported with its cause, the older file stays as it was (or none
// appears), and no work file is left.
TEST(FichierImpression, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    struct Faute {
        const char* nom;
        int erreur;
    };
    for (const Faute faute : {Faute{"file-size limit", EFBIG}, Faute{"full disk", ENOSPC}}) {
        for (const Ecrivain& e : ecrivains()) {
            for (const bool avecancien : {true, false}) {
                SCOPED_TRACE(std::string(faute.nom) + ", " + e.nom + (avecancien ? ", old file" : ", none"));
                const QString dossier = testenv::freshDir() + "/disque";
                std::optional<testenv::PetitDisque> disque;
                if (faute.erreur == ENOSPC) {
                    disque.emplace(dossier, 256);
                    if (!disque->monte())
                        GTEST_SKIP() << "no right to mount a small file system here";
                } else {
                    QDir().mkpath(dossier);
                }
                const QString cible = dossier + "/sortie.pdf";
                if (avecancien) {
                    ASSERT_TRUE(testenv::writeFile(cible, ancien()));
                }
                // The disk filled but for a few kilobytes.
                if (disque)
                    testenv::writeFile(dossier + "/plein", QByteArray(256 * 1024 - 12 * 1024, 'x'));
                int erreur = 0;
                bool ok = true;
                {
                    std::optional<testenv::LimiteTaille> limite;
                    if (faute.erreur == EFBIG)
                        limite.emplace(4096);
                    ok = e.imprimer(cible, erreur);
                }
                EXPECT_FALSE(ok) << "a failure reported as success";
                EXPECT_EQ(erreur, faute.erreur);
                if (avecancien)
                    EXPECT_EQ(testenv::readFile(cible), ancien());
                else
                    EXPECT_FALSE(QFile::exists(cible));
                EXPECT_FALSE(QFile::exists(cible + ".partiel"));
            }
        }
    }
}

TEST(FichierImpression, TheMessageNamesTheFileAndTheCause)
{
    EXPECT_EQ(messageimpression("C:\\docs\\print.pdf", ENOSPC),
              "Le fichier C:\\docs\\print.pdf n'a pu \xEAtre imprim\xE9 : le disque est plein.");
    EXPECT_EQ(raisonecriture(EFBIG), "le fichier d\xE9passe la taille permise");
    EXPECT_EQ(raisonecriture(EACCES), "l'\xE9"
                                      "criture y est refus\xE9"
                                      "e");
}
