/*
 * Checks how chargertextes fills the shared table tabtextes and what it leaves on disk. The
 * loading tests build a data folder, put files under conf, load, then compare the result code, the
 * table and the bytes of the files. A lang.dat of 767 lines is used first; next comes a 767-line
 * file for the asked language, which is copied to lang.dat; last come the French texts, which are
 * written there unless lang.dat cannot be read. A readable lang.dat with another line count is
 * kept under the name that textesecartes gives. tabtextes outlives each test, so a test must load
 * or set it before reading it.
 */
#include "start/textes.h"

#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace Module1;

namespace
{

// A data folder of its own for each test, as a Windows-style path, and its
// Linux form for checking the files.
struct Donnees {
    // The order of these two members matters: windows is worked out from local, and members are
    // initialised in the order they are declared.
    QString local = testenv::freshDir();
    std::string windows = chemins::versWindows(local);
    QString fichier(const QString& relatif) const { return local + "/" + relatif; }
};

// Numbers start at 1 like the table's entries, so line i must end up in tabtextes[i]: lignes(2,
// "t") gives "t1", "t2", each with CR LF, the last one too.
QByteArray lignes(int n, const QByteArray& prefixe)
{
    QByteArray b;
    for (int i = 1; i <= n; ++i)
        b += prefixe + QByteArray::number(i) + "\r\n";
    return b;
}

} // namespace

TEST(TextesFrancais, HoldTheKnownEntriesAndFitTheFile)
{
    const auto& t = textesfrancais();
    EXPECT_EQ(t[0], "");
    EXPECT_EQ(t[1], "Commandes");
    EXPECT_EQ(t[157], "Vous devez entrer deux fois le m\xEA"
                      "me mot de passe");
    EXPECT_EQ(t[111], "Erreur dans ");
    EXPECT_EQ(t[114], "Erreur dans le script a la ligne ");
    EXPECT_EQ(t[598], "Retour : ");
    EXPECT_EQ(t[7], "Utilitaires");
    EXPECT_EQ(t[303], "Utilitaires");
    EXPECT_EQ(t[364], "Rechercher");
    // The literal is cut after \xE9 because a hex escape takes every hex digit that follows: the
    // "e" of "recréée" would be read as part of the number.
    EXPECT_EQ(t[763], "Le compte sera recr\xE9"
                      "e au prochain d\xE9marrage");
    EXPECT_EQ(t[767], "Site de t\xE9l\xE9"
                      "chargement actif");
    for (int i = 1; i <= nbtextes; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(t[i].empty());
        // The reader splits values at commas and takes quotes as delimiters, so a text holding
        // either would not come back whole from the written file.
        EXPECT_EQ(t[i].find_first_of(",\""), std::string::npos);
        // These three end with a space, so trim changes them; any other text that trim changes
        // fails here. The file cannot keep such a space, as the next test shows.
        const bool espacefinal = i == 111 || i == 114 || i == 598;
        EXPECT_EQ(cp1252::trim(t[i]) != t[i], espacefinal);
    }
    // Only the texts that stand twice on purpose are found later than their first entry.
    const auto premier = [&t](const std::string& s) {
        for (int i = 1; i <= nbtextes; ++i)
            if (cp1252::equalsNoCase(t[i], s))
                return i;
        return 0;
    };
    EXPECT_EQ(premier("RECHERCHER"), 364);
    EXPECT_EQ(premier("Utilitaires"), 7);
}

TEST(ChargerTextes, WithoutAnyFileWritesTheFrenchTexts)
{
    Donnees d;
    QDir().mkpath(d.fichier("conf"));
    EXPECT_EQ(chargertextes(d.windows, "French"), SourceTextes::Francais);
    EXPECT_EQ(tabtextes, textesfrancais());

    const QByteArray fichier = testenv::readFile(d.fichier("conf/lang.dat"));
    const QList<QByteArray> l = fichier.split('\n');
    // ASSERT rather than EXPECT, because the indexing below needs the full list. The list counts
    // from 0 and the table from 1, so l[156] is entry 157.
    ASSERT_EQ(l.size(), 768); // 767 lines and nothing after the last CR LF
    EXPECT_TRUE(l.last().isEmpty());
    EXPECT_EQ(fichier.count("\r\n"), 767);
    EXPECT_EQ(l[156], QByteArray("Vous devez entrer deux fois le m\xEAme mot de passe\r"));
    EXPECT_EQ(l[110], QByteArray("Erreur dans \r"));

    // Read back, the texts ending with a space lose it; nothing else changes.
    EXPECT_EQ(chargertextes(d.windows, "French"), SourceTextes::Fichier);
    EXPECT_EQ(tabtextes[111], "Erreur dans");
    EXPECT_EQ(tabtextes[157], textesfrancais()[157]);
    EXPECT_EQ(tabtextes[767], textesfrancais()[767]);
}

TEST(ChargerTextes, LangDatComesFirst)
{
    Donnees d;
    testenv::writeFile(d.fichier("conf/lang.dat"), lignes(767, "fichier "));
    testenv::writeFile(d.fichier("conf/local/English.dat"), lignes(767, "local "));
    EXPECT_EQ(chargertextes(d.windows, "English"), SourceTextes::Fichier);
    EXPECT_EQ(tabtextes[1], "fichier 1");
    EXPECT_EQ(tabtextes[767], "fichier 767");
}

TEST(ChargerTextes, LocalFileIsCopiedThenRead)
{
    Donnees d;
    const QByteArray local = lignes(767, "local ");
    testenv::writeFile(d.fichier("conf/local/English.dat"), local);
    EXPECT_EQ(chargertextes(d.windows, "English"), SourceTextes::Local);
    EXPECT_EQ(tabtextes[5], "local 5");
    EXPECT_EQ(testenv::readFile(d.fichier("conf/lang.dat")), local);
    EXPECT_EQ(testenv::readFile(d.fichier("conf/local/English.dat")), local);

    // Another language's file is not taken.
    Donnees autre;
    testenv::writeFile(autre.fichier("conf/local/German.dat"), local);
    EXPECT_EQ(chargertextes(autre.windows, "English"), SourceTextes::Francais);
    EXPECT_EQ(tabtextes[5], textesfrancais()[5]);
}

TEST(ChargerTextes, ValuesFollowTheSettingsRules)
{
    Donnees d;
    // Quotes, a comma that splits a line into two values, blanks and LF
    // endings; 767 lines that hold 768 values.
    QByteArray b = "  premier  \n\"deux, avec virgule\" reste ignor\xE9\r\ntrois,quatre\n";
    for (int i = 5; i <= 768; ++i)
        b += "v" + QByteArray::number(i) + "\r\n";
    testenv::writeFile(d.fichier("conf/lang.dat"), b);
    EXPECT_EQ(chargertextes(d.windows, ""), SourceTextes::Fichier);
    EXPECT_EQ(tabtextes[0], "");
    EXPECT_EQ(tabtextes[1], "premier");
    EXPECT_EQ(tabtextes[2], "deux, avec virgule");
    EXPECT_EQ(tabtextes[3], "trois");
    EXPECT_EQ(tabtextes[4], "quatre");
    EXPECT_EQ(tabtextes[767], "v767"); // values past the 767th are not read
    EXPECT_EQ(testenv::readFile(d.fichier("conf/lang.dat")), b);
}

TEST(ChargerTextes, AFileOf767LinesIsUsedAsItStands)
{
    Donnees d;
    // Edited by hand: an empty entry keeps its place, the last line has no
    // line end.
    QByteArray b = "a\r\n\r\nc\r\n";
    for (int i = 4; i <= 767; ++i)
        b += "t" + QByteArray::number(i) + (i < 767 ? "\r\n" : "");
    testenv::writeFile(d.fichier("conf/lang.dat"), b);
    EXPECT_EQ(chargertextes(d.windows, "French"), SourceTextes::Fichier);
    EXPECT_EQ(tabtextes[1], "a");
    EXPECT_EQ(tabtextes[2], "");
    EXPECT_EQ(tabtextes[3], "c");
    EXPECT_EQ(tabtextes[767], "t767");
    EXPECT_EQ(textesecartes(), "");
    EXPECT_EQ(testenv::readFile(d.fichier("conf/lang.dat")), b);
    EXPECT_FALSE(QFileInfo::exists(d.fichier("conf/lang-endommage.dat")));
}

TEST(ChargerTextes, ADamagedFileIsKeptAsideAndReplaced)
{
    QByteArray hasard(5000, '\0');
    // The formula gives the same bytes on every run. 251 is prime, so each value from 0 to 250
    // comes once in 251 bytes, and LF (10) turns up about twenty times in 5000.
    for (int i = 0; i < hasard.size(); ++i)
        hasard[i] = char((i * 7919 + 13) % 251); // no 767 line ends in there
    // None of these counts as 767 lines: the stray "x" after 767 full lines makes a 768th, and the
    // empty file has 0 but still counts as damaged, not as absent.
    const struct {
        const char* nom;
        QByteArray contenu;
    } cas[] = {
        {"truncated to 100 lines", lignes(100, "t")},
        {"random bytes", hasard},
        {"empty", QByteArray()},
        {"one line too many", lignes(768, "t")},
        {"767 lines and a stray character", lignes(767, "t") + "x"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // A fresh folder for each case keeps the name lang-endommage.dat free; in a shared one the
        // second case would be kept under a numbered name.
        Donnees d;
        testenv::writeFile(d.fichier("conf/lang.dat"), c.contenu);
        EXPECT_EQ(chargertextes(d.windows, "French"), SourceTextes::Endommage);
        EXPECT_EQ(tabtextes, textesfrancais());
        EXPECT_EQ(textesecartes(), d.windows + "\\conf\\lang-endommage.dat");
        EXPECT_EQ(testenv::readFile(d.fichier("conf/lang-endommage.dat")), c.contenu);
        const QByteArray ecrit = testenv::readFile(d.fichier("conf/lang.dat"));
        EXPECT_EQ(ecrit.count("\r\n"), 767);
        EXPECT_TRUE(ecrit.startsWith("Commandes\r\nFermer\r\n"));
        // The next start uses the new file and says nothing more.
        EXPECT_EQ(chargertextes(d.windows, "French"), SourceTextes::Fichier);
        EXPECT_EQ(textesecartes(), "");
    }
}

TEST(ChargerTextes, AnEarlierKeptFileIsNeverReplaced)
{
    Donnees d;
    testenv::writeFile(d.fichier("conf/lang-endommage.dat"), "premier");
    // Six letters without a line end count as one line, so this file is damaged too, and with the
    // first name taken it goes to the one ending in -2.
    testenv::writeFile(d.fichier("conf/lang.dat"), "second");
    EXPECT_EQ(chargertextes(d.windows, "French"), SourceTextes::Endommage);
    EXPECT_EQ(textesecartes(), d.windows + "\\conf\\lang-endommage-2.dat");
    EXPECT_EQ(testenv::readFile(d.fichier("conf/lang-endommage.dat")), "premier");
    EXPECT_EQ(testenv::readFile(d.fichier("conf/lang-endommage-2.dat")), "second");
}

TEST(ChargerTextes, ALocalFileOfAnotherCountIsPassedOver)
{
    Donnees d;
    const QByteArray local = lignes(500, "local ");
    testenv::writeFile(d.fichier("conf/local/English.dat"), local);
    // A wrong count in a language file is not reported as Endommage: the file stays where it is,
    // and lang.dat gets the French texts instead of a copy.
    EXPECT_EQ(chargertextes(d.windows, "English"), SourceTextes::Francais);
    EXPECT_EQ(tabtextes, textesfrancais());
    EXPECT_EQ(testenv::readFile(d.fichier("conf/local/English.dat")), local);
    EXPECT_EQ(testenv::readFile(d.fichier("conf/lang.dat")).count("\r\n"), 767);
}

TEST(NombreLignes, CountsALastLineWithoutLineEnd)
{
    EXPECT_EQ(nombrelignes(""), 0);
    EXPECT_EQ(nombrelignes("a"), 1);
    EXPECT_EQ(nombrelignes("a\r\n"), 1);
    EXPECT_EQ(nombrelignes("a\nb"), 2);
    EXPECT_EQ(nombrelignes("\n\n"), 2);
}

TEST(ChargerTextes, UnreadableLangDatIsLeftAlone)
{
    Donnees d;
    // mkpath makes lang.dat itself a folder, so the name exists but cannot be read as a file. The
    // load must still fill the table and must not remove what is there.
    QDir().mkpath(d.fichier("conf/lang.dat/dedans"));
    EXPECT_EQ(chargertextes(d.windows, "French"), SourceTextes::Francais);
    EXPECT_EQ(tabtextes[157], textesfrancais()[157]);
    EXPECT_TRUE(QFileInfo(d.fichier("conf/lang.dat/dedans")).isDir());
}

TEST(Texte, OutOfRangeIsEmpty)
{
    // Set directly, without a load, so that the test does not depend on what an earlier one left
    // in the table.
    tabtextes = textesfrancais();
    EXPECT_EQ(texte(2), "Fermer");
    EXPECT_EQ(texte(0), "");
    EXPECT_EQ(texte(-1), "");
    EXPECT_EQ(texte(768), "");
}
