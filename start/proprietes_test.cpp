/*
 * Checks the property strings that remplirproprietes builds by putting texts from tabtextes in
 * place of the '#' tokens of the templates. The tests share these global tables, so a test that
 * reads tabproprietes first loads tabtextes and then calls remplirproprietes; the other order
 * would leave older texts in the strings. A filled string is a list of fields parted by '|': a row
 * count, that many labels, then the editor of each row.
 */
#include "start/proprietes.h"

#include "start/globales.h"
#include "start/textes.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

using namespace Module1;

namespace
{

// Splits a filled string into its fields. Empty fields are kept, so a string ending in '|' gives
// an empty last field. A text that itself held '|' would shift the fields after it; the French
// texts hold none.
QStringList champs(const std::string& modele)
{
    return QString::fromLatin1(modele.c_str()).split('|');
}

} // namespace

TEST(Proprietes, EveryTokenIsReplacedByItsText)
{
    tabtextes = textesfrancais();
    remplirproprietes();
    for (int t = 0; t < nbtypeselements; ++t) {
        SCOPED_TRACE(t);
        // A '#' left over means a token was not replaced, since no French text contains that
        // character.
        EXPECT_EQ(tabproprietes()[t].find('#'), std::string::npos);
        const QStringList f = champs(tabproprietes()[t]);
        // Field 0 is the number of rows, so the labels fill fields 1 to n and the editors start at
        // field n + 1.
        const int n = f[0].toInt();
        EXPECT_GE(n, 6);
        EXPECT_LE(n, 16);
        EXPECT_EQ(f[1], "Interface");
        EXPECT_EQ(f[2], "Index");
        // The string must end with '|', which split turns into one empty field at the end.
        EXPECT_TRUE(f.last().isEmpty());
    }
}

// Each pair names two element types whose unfilled templates must be equal, so an edit to one has
// to be made to the other. No texts are needed here, as the templates are compared before
// replacement.
TEST(Proprietes, SharedTemplates)
{
    const std::pair<int, int> memes[] = {{6, 5},   {8, 7},   {15, 14}, {18, 17},
                                         {33, 32}, {39, 10}, {41, 12}, {42, 12}};
    for (auto [a, b] : memes)
        EXPECT_EQ(modelesproprietes[a], modelesproprietes[b]) << a;
}

TEST(Proprietes, LabelReadsAsItsSixteenRows)
{
    tabtextes = textesfrancais();
    remplirproprietes();
    const QStringList f = champs(tabproprietes()[2]);
    // Stops the test here on a wrong count, because the positions used below (labels 1 to 16,
    // editors from 17) hold for 16 rows.
    ASSERT_EQ(f[0], "16");
    EXPECT_EQ(f.mid(1, 16),
              QStringList({"Interface", "Index", "Position X", "Position Y", "Largeur", "Hauteur", "Fonte",
                           "Taille de fonte", "Legende", "Alignement", "Bordure", "Transparence",
                           "Couleur de fond", "Couleur de texte", "Groupe", "Bloc"}));
    // Editors: choice Feuille/Fixe, four text boxes, ... as the panel reads them.
    EXPECT_EQ(f.mid(17).join('|'), "0|Feuille|Fixe|@|1|1|1|1|1|3|5|1|0|Gauche|Droite|Centre|@|0|Non|Oui|@|"
                                   "0|Oui|Non|@|2|2|1|1|");
}

TEST(Proprietes, TextsAreTrimmedNotCapitalised)
{
    tabtextes = textesfrancais();
    // The spaces around the text must go and the small first letter must stay, giving
    // "16|interface|", which is exactly the 13 characters compared below.
    tabtextes[305] = "  interface ";
    tabtextes[411] = "teinte";
    remplirproprietes();
    EXPECT_EQ(tabproprietes()[0].substr(0, 13), "16|interface|");
    EXPECT_NE(tabproprietes()[44].find("|teinte|"), std::string::npos);
    // Puts the French texts back into the shared table; tabproprietes keeps the altered labels
    // until the next remplirproprietes.
    tabtextes = textesfrancais();
}

TEST(Polices, SixteenSizes)
{
    // Index 5 is checked besides both ends so that a size inserted or dropped among the first ones
    // shows up.
    EXPECT_EQ(tabpolices.front(), "8");
    EXPECT_EQ(tabpolices[5], "14");
    EXPECT_EQ(tabpolices.back(), "72");
}
