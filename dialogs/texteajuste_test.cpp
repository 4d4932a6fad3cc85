/*
 * Checks the fitting of question texts with real font metrics. The first test sends a table of
 * texts through ajusterlignes, has tient check the box, then compares the start, the end and the
 * characters kept. The second asks deborde alone which texts need fitting.
 */
#include "dialogs/texteajuste.h"

#include <QFont>
#include <QStringList>
#include <gtest/gtest.h>

using Module1::ajusterlignes;
using Module1::deborde;

namespace
{

// Built at the first call instead of during static initialisation, because Qt fonts need the
// application object, which cannot exist before main runs.
const QFontMetrics& mesures()
{
    static const QFontMetrics fm(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    return fm;
}

// Every line within the width, and no more lines than allowed.
void tient(const QString& ajuste, int largeur, int lignes, const char* nom)
{
    // Empty lines count as well: a text with two breaks is three lines.
    const QStringList l = ajuste.split(u'\n');
    EXPECT_LE(l.size(), lignes) << nom;
    for (const QString& ligne : l)
        EXPECT_LE(mesures().horizontalAdvance(ligne), largeur) << nom << ": " << ligne.toStdString();
}

} // namespace

// A question naming a file keeps its words and its path whole when the
// lines allow it (the path broken after its separators), and otherwise
// loses the middle of the path, never its start or its end.
TEST(TexteAjuste, PathsWrapWholeOrLoseTheirMiddle)
{
    // The file name holds blanks, so the longest word stops at "Voyage"; "en" and "forêt.bin" are
    // words of their own, outside the first span to be shortened.
    const QString chemin = QString::fromUtf8(
        "C:\\Users\\ana\\.local\\share\\Tarvo\\Download\\sites\\exemple\\programmes\\jeux\\Voyage en "
        "forêt.bin");
    // An empty debut matches any start, so the one-line case checks only the end.
    const struct {
        const char* nom;
        QString texte;
        int largeur, lignes;
        bool entier; // every character kept
        QString debut, fin;
    } cas[] = {
        {"short", QStringLiteral("Supprimer : notes.txt"), 300, 2, true, "Supprimer", "notes.txt"},
        {"a path over several lines", QString::fromUtf8("Exécuter le programme venu de ") + chemin + " ?",
         300, 4, true, QString::fromUtf8("Exécuter le"), QString::fromUtf8("forêt.bin ?")},
        {"a path too long for its lines", QString::fromUtf8("Exécuter le programme venu de ") + chemin + " ?",
         300, 2, false, QString::fromUtf8("Exécuter le"), QString::fromUtf8("Voyage en forêt.bin ?")},
        {"two lines of a half button", QStringLiteral("Supprimer : ") + chemin, 140, 2, false, "Supprimer",
         QString::fromUtf8("Voyage en forêt.bin")},
        {"one line with no room but for the end", QStringLiteral("Supprimer : ") + chemin, 140, 1, false, "",
         QString::fromUtf8("forêt.bin")},
        {"a web address",
         QStringLiteral("Ex\u00E9cuter le programme venu de "
                        "http://exemple.test/sites/programmes/jeux/2024/dames/jeu_de_dames.bin ?"),
         200, 3, false, QString::fromUtf8("Exécuter"), "jeu_de_dames.bin ?"},
    };
    for (const auto& c : cas) {
        const QString ajuste = ajusterlignes(c.texte, mesures(), c.largeur, c.lignes);
        tient(ajuste, c.largeur, c.lignes, c.nom);
        // A break usually stands for a blank, so it is turned back into one before comparing. A
        // break after a separator also gives a blank, one the source text does not have.
        const QString enligne = QString(ajuste).replace(u'\n', u' ');
        EXPECT_TRUE(enligne.startsWith(c.debut)) << c.nom << ": " << ajuste.toStdString();
        EXPECT_TRUE(enligne.endsWith(c.fin)) << c.nom << ": " << ajuste.toStdString();
        QString sanslignes = ajuste;
        sanslignes.remove(u'\n');
        QString sansblancs = c.texte;
        sansblancs.remove(u' ');
        // Blanks lost at line ends must not count as lost characters, so a whole text is compared
        // with blanks and breaks removed on both sides.
        if (c.entier) {
            EXPECT_EQ(sanslignes.remove(u' '), sansblancs) << c.nom;
        } else {
            EXPECT_TRUE(ajuste.contains(QChar(0x2026))) << c.nom;
            // Here the result keeps its blanks, so it is measured against the full text; the "…"
            // counts as one character.
            EXPECT_LT(sanslignes.size(), c.texte.size()) << c.nom;
        }
    }
}

TEST(TexteAjuste, OnlyTextsThatDoNotFitAreTouched)
{
    EXPECT_FALSE(deborde(QStringLiteral("Supprimer : notes.txt"), mesures(), 300, 2));
    // The path holds no blank and so counts as one word; deborde answers true for a word wider
    // than the line, even if cutting it would fit.
    EXPECT_TRUE(
        deborde(QStringLiteral("Supprimer : C:\\un\\tres\\long\\chemin\\de\\dossiers\\et\\de\\sous-dossiers\\"
                               "jusqu'au\\fichier.txt"),
                mesures(), 300, 2));
    // No single word is long here: the answer comes from the number of lines.
    EXPECT_TRUE(deborde(QStringLiteral("un deux trois quatre cinq six sept huit neuf dix onze douze"),
                        mesures(), 100, 2));
}
