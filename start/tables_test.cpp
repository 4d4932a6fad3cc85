/*
 * Fills the colour and genre tables and checks them through the globals. Colours are tested for
 * layout, order and value, with Qt's own colour names as a second source; genres are tested at
 * chosen numbers and for empty entries.
 */
#include "start/tables.h"

#include "start/globales.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QString>

using namespace Module1;

TEST(Couleurs, NamedColoursInAlphabeticalOrder)
{
    remplircouleurs();
    EXPECT_EQ(tabcouleurs()[0], "AliceBlue");
    EXPECT_EQ(tabcouleurs()[1], "&hF0F8FF");
    EXPECT_EQ(tabcouleurs()[294], "YellowGreen");
    EXPECT_EQ(tabcouleurs()[295], "&h9ACD32");
    // Stays -1 if the name is not met in the loop, which the assertion after it catches before the
    // value is used as an index.
    int rebecca = -1;
    for (int i = 0; i < 148; ++i) {
        const QString nom = QString::fromLatin1(tabcouleurs()[2 * i].c_str());
        const QString valeur = QString::fromLatin1(tabcouleurs()[2 * i + 1].c_str());
        SCOPED_TRACE(nom.toStdString());
        if (i > 0) {
            // Compares with the name two entries back. Strictly less also rules out a name listed
            // twice.
            EXPECT_LT(QString::fromLatin1(tabcouleurs()[2 * i - 2].c_str()).compare(nom, Qt::CaseInsensitive),
                      0);
        }
        ASSERT_EQ(valeur.size(), 8);
        EXPECT_TRUE(valeur.startsWith("&h"));
        if (nom == "RebeccaPurple")
            rebecca = i;
        // The toolkit knows the same names: the values must agree with it.
        if (QColor::isValidColorName(nom)) {
            // Both sides become six capital digits: name() gives "#f0f8ff", which loses its '#',
            // and "&hF0F8FF" loses its "&h".
            EXPECT_EQ(QColor::fromString(nom).name().toUpper().mid(1), valeur.mid(2));
        }
    }
    ASSERT_GE(rebecca, 0);
    // Compared with a literal, so this value is checked even where Qt does not know the name.
    EXPECT_EQ(tabcouleurs()[2 * rebecca + 1], "&h663399");
}

TEST(Genres, Id3OrderWithExtensions)
{
    remplirgenres();
    // The samples include 79 and 80, the two sides of the border between the original genres and
    // the extensions.
    const std::pair<int, const char*> cas[] = {{0, "Blues"},      {12, "Other"},      {17, "Rock"},
                                               {32, "Classical"}, {79, "Hard Rock"},  {80, "Folk"},
                                               {100, "Humour"},   {125, "Dance Hall"}};
    for (auto [n, nom] : cas)
        EXPECT_EQ(tabgenres()[n], nom) << n;
    for (const std::string& g : tabgenres())
        EXPECT_FALSE(g.empty());
}
