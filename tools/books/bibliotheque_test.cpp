/*
 * Checks the book library's file functions against real folders: each fixture test builds a small
 * tree under a temporary root, calls the functions with Windows-style paths and compares what
 * comes back. The tree is created with "/" and mixed case, while the calls often use "\\" and
 * lower case, so path resolution is exercised along with the listing rules. The last two groups
 * need no disk: they check how import, export and book names are derived from typed or chosen
 * names.
 */
#include "tools/books/bibliotheque.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace tools::livres;

namespace
{

// A library root in a temporary folder; paths given with "/".
class Bibliotheque : public ::testing::Test
{
protected:
    // The library root is derived from this global, so it must point into the temporary folder
    // before a test asks for racinebibliotheque(). Creating the empty path makes the library
    // folder itself, without any subfolder.
    void SetUp() override
    {
        Module1::dossierracine = chemins::versWindows(temp_.path());
        QDir().mkpath(local(""));
    }
    // Runs before the members are destroyed, so the folders are writable again when QTemporaryDir
    // deletes the tree.
    void TearDown() override
    {
        for (const QString& d : verrouilles_)
            QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // An empty argument gives the library folder without a trailing slash. The result is a local
    // path for Qt, not the Windows form the tested functions take.
    QString local(const QString& relatif) const
    {
        return temp_.path() + "/COMMON/data/rtfbook" + (relatif.isEmpty() ? "" : "/" + relatif);
    }
    void dossier(const QString& relatif) { QDir().mkpath(local(relatif)); }
    // Creates the parent folders too, so a test can name a deep file directly. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    void fichier(const QString& relatif)
    {
        QDir().mkpath(QFileInfo(local(relatif)).path());
        QFile f(local(relatif));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 x}");
    }
    // The folder keeps read and execute permission and loses only write, so the listing has to
    // leave it out for that reason alone. It is remembered so that TearDown can unlock it.
    void lectureseule(const QString& relatif)
    {
        dossier(relatif);
        QFile::setPermissions(local(relatif), QFile::ReadOwner | QFile::ExeOwner);
        verrouilles_.push_back(local(relatif));
    }
    // For results whose listing order is not part of what the test promises.
    static std::vector<std::string> tries(std::vector<std::string> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }

    QTemporaryDir temp_;
    std::vector<QString> verrouilles_;
};

TEST_F(Bibliotheque, FoldersListedAtEveryLevelSkipHiddenReadOnlyAndFiles)
{
    dossier("Romans/Hugo/Les miserables/Partie 1");
    dossier("Romans/.cache");
    dossier(".cache");
    lectureseule("Archives");
    lectureseule("Romans/Hugo/Ancien");
    fichier("lisezmoi.rtf");
    fichier("Romans/note.rtf");
    const std::string racine = racinebibliotheque();
    // Of the four other entries at this level, ".cache" is hidden, "Archives" is read-only and
    // "lisezmoi.rtf" is a file, which leaves one name.
    EXPECT_EQ(sousdossiers(racine), std::vector<std::string>{"Romans"});
    // The path is asked in lower case, but the name returned keeps the capitals it has on disk.
    EXPECT_EQ(sousdossiers(racine + "\\romans"), std::vector<std::string>{"Hugo"});
    EXPECT_EQ(sousdossiers(racine + "\\romans\\hugo"), std::vector<std::string>{"Les miserables"});
    EXPECT_TRUE(sousdossiers(racine + "\\absent").empty());
}

TEST_F(Bibliotheque, PagesAreTheRtfFilesOfACategoryInAnyCase)
{
    fichier("T/A/L/Cat/Fin.rtf");
    fichier("T/A/L/Cat/DEBUT.RTF");
    fichier("T/A/L/Cat/notes.txt");
    fichier("T/A/L/Cat/.rtf");
    dossier("T/A/L/Cat/dossier.rtf");
    // "notes.txt" has the wrong extension, ".rtf" has no name before it and "dossier.rtf" is a
    // folder, so two pages remain. Their extension is removed and their case kept.
    EXPECT_EQ(tries(pagesdecategorie(racinebibliotheque() + "\\t\\a\\l\\cat")),
              (std::vector<std::string>{"DEBUT", "Fin"}));
}

// The order the user left comes back: the pages the order file names in
// its order (in any case), then pages it does not know in listing order;
// a name whose page is gone is skipped. Without the file: listing order.
TEST_F(Bibliotheque, PagesComeBackInTheOrderKept)
{
    for (const char* page : {"Alpha", "Beta", "Gamma", "Delta"})
        fichier(QString("T/A/L/Cat/%1.rtf").arg(page));
    const std::string cat = racinebibliotheque() + "\\t\\a\\l\\cat";
    // Compared without sorting: with no order file, both calls must give the very same sequence.
    EXPECT_EQ(pagesenordre(cat), pagesdecategorie(cat));
    // The kept names are lower case and "partie" has no page, so the result must start Gamma,
    // Alpha. Beta and Delta follow in whichever order the folder lists them.
    ASSERT_TRUE(garderordre(cat, {"gamma", "partie", "alpha"}));
    std::vector<std::string> ordre = pagesenordre(cat);
    ASSERT_EQ(ordre.size(), 4u);
    EXPECT_EQ(ordre[0], "Gamma");
    EXPECT_EQ(ordre[1], "Alpha");
    EXPECT_EQ(tries({ordre[2], ordre[3]}), (std::vector<std::string>{"Beta", "Delta"}));
    // The order file is no page.
    EXPECT_EQ(pagesdecategorie(cat).size(), 4u);
}

TEST_F(Bibliotheque, PageKeyOpensTheFileOnAMixedCaseTree)
{
    fichier("Romans/Hugo/Livre/Partie 1/Fin.rtf");
    const std::string livre = racinebibliotheque() + "\\romans\\hugo\\livre";
    // The key is upper case with a colon between section and page. cheminpage turns it back into a
    // lower-case path with a backslash and ".rtf".
    const std::string cle = clepage(clebarre("Partie 1"), "Fin");
    EXPECT_EQ(cle, "PARTIE 1:FIN");
    const std::string chemin = cheminpage(livre, cle);
    EXPECT_EQ(chemin, cp1252::lower(livre) + "\\partie 1\\fin.rtf");
    EXPECT_TRUE(fichiers::estFichier(chemin));
    // The lower-case path must still lead to the mixed-case file, capitals in the temporary
    // folder's own name included.
    EXPECT_EQ(chemins::versLocal(chemin), local("Romans/Hugo/Livre/Partie 1/Fin.rtf"));
}

TEST_F(Bibliotheque, CreationRefusesBadAndExistingNames)
{
    dossier("Romans");
    const std::string racine = racinebibliotheque();
    // The rows run in order on one tree. Names are compared without case and after trimming, so "
    // Romans " counts as existing, and a name of blanks only is invalid.
    const struct {
        const char* nom;
        Creation attendu;
    } cas[] = {{"romans", Creation::Existe},    {"ROMANS", Creation::Existe},
               {"  Romans ", Creation::Existe}, {"a/b", Creation::NomInvalide},
               {"a:b", Creation::NomInvalide},  {"..", Creation::NomInvalide},
               {"   ", Creation::NomInvalide},  {"Poesie", Creation::Faite}};
    for (const auto& c : cas)
        EXPECT_EQ(creerdossier(racine, c.nom), c.attendu) << c.nom;
    EXPECT_TRUE(QFileInfo(local("Poesie")).isDir());
    // Only Romans and Poesie are listed, so no refused name has left a visible folder behind.
    EXPECT_EQ(sousdossiers(racine).size(), 2u);
}

TEST(NomsEchanges, ImportAndExportNames)
{
    // Repeated extensions are all removed, so "a.rtf.rtf" becomes "A", and the first letter is
    // raised. An extension other than .rtf or .txt stays in the name, as in "Vieux.doc".
    const struct {
        const char* fichier;
        const char* page;
        bool texte;
    } imports[] = {{"Notes.TXT", "Notes", true},
                   {"a.rtf.rtf", "A", false},
                   {"Lettre.rtf", "Lettre", false},
                   {"journal.txt.txt", "Journal", true},
                   {"vieux.doc", "Vieux.doc", false}};
    for (const auto& c : imports) {
        EXPECT_EQ(nomimport(c.fichier), c.page) << c.fichier;
        EXPECT_EQ(importtexte(c.fichier), c.texte) << c.fichier;
    }
    // The chosen name loses its known extensions and is lowered before the new one is added:
    // "notes.txt.rtf" exported as rich text gives "notes.rtf", not "notes.txt.rtf".
    const struct {
        const char* choisi;
        bool texte;
        const char* fichier;
    } exports[] = {{"Lettre.RTF", true, "lettre.txt"},
                   {"Lettre.RTF", false, "lettre.rtf"},
                   {"notes.txt.rtf", false, "notes.rtf"},
                   {"Bilan", true, "bilan.txt"}};
    for (const auto& c : exports)
        EXPECT_EQ(nomexport(c.choisi, c.texte), c.fichier) << c.choisi;
}

TEST(NomLivre, LowerCaseWithACapitalFirst)
{
    EXPECT_EQ(nomlivre("mon Livre"), "Mon livre");
    // These are Windows-1252 bytes: the accented capital stays at the start and is lowered at the
    // end, so the case change has to cover accented letters as well as ASCII.
    EXPECT_EQ(nomlivre("  \xC9T\xC9  "), "\xC9t\xE9");
    EXPECT_EQ(nomlivre(" "), "");
}

} // namespace
