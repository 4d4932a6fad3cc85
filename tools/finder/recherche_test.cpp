/*
 * Creates small real folder trees, runs the walk over them and compares the found paths as ordered
 * lists, so the order is checked along with the content. Arbre owns the tree on disk: it gives its
 * root to chercherdossier in Windows form and turns the results back into relative paths with "/".
 * Trees with hidden entries, links or accents and a raised stop flag cover the walk, while the
 * text routines are called on plain strings.
 */
#include "tools/finder/recherche.h"

#include "platform/fs/chemins.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

// A tree of empty files, given by relative paths ("a/b.txt").
class Arbre
{
public:
    explicit Arbre(std::initializer_list<const char*> fichiers)
    {
        for (const char* f : fichiers) {
            const QString chemin = racine_.path() + "/" + f;
            // The parent folders must exist first, since opening a file for writing creates the
            // file but no missing folder.
            QDir().mkpath(QFileInfo(chemin).path());
            // The temporary QFile closes at the end of the statement and leaves an empty file
            // behind.
            QFile(chemin).open(QIODevice::WriteOnly);
        }
    }
    QString local(const QString& relatif = {}) const
    {
        return racine_.path() + (relatif.isEmpty() ? "" : "/" + relatif);
    }
    std::string windows() const { return chemins::versWindows(racine_.path()); }

    // The paths found, relative to the tree, with "/".
    std::vector<std::string> chercher(Recherche& r) const
    {
        // The walk takes its start by reference and may add a "\" to it, hence a named string of
        // its own.
        std::string depart = windows();
        chercherdossier(r, depart);
        std::vector<std::string> relatifs;
        const std::string prefixe = windows() + "\\";
        for (const std::string& t : r.tabfichiers) {
            // A search backwards from position 0 can match only at the very start, so this tests
            // for a leading prefix. A path outside the tree stays whole and shows up in the failed
            // comparison.
            std::string rel = t.substr(t.rfind(prefixe, 0) == 0 ? prefixe.size() : 0);
            std::replace(rel.begin(), rel.end(), '\\', '/');
            relatifs.push_back(rel);
        }
        return relatifs;
    }
    // Starts from a fresh Recherche, with the flag at 0 and no yield function; the filter goes
    // through motifdefiltre, so the cases check that routine too.
    std::vector<std::string> chercher(const std::string& filtre, const std::string& fragment) const
    {
        Recherche r;
        r.motifrecherche = motifdefiltre(filtre);
        r.fragmentrecherche = fragment;
        return chercher(r);
    }

private:
    // The folder is deleted with this member, so a search must run while its Arbre is alive. It
    // also makes an Arbre impossible to copy.
    QTemporaryDir racine_;
};

using Liste = std::vector<std::string>;

} // namespace

TEST(Recherche, FilterAndFragmentPickTheFiles)
{
    const Arbre arbre{"PHOTO.JPG", "photo1.jpg", "myphotos.png", "a.jpg",
                      "b.JPG",     "c.jpeg",     "readme",       "notes.txt"};
    struct Cas {
        const char* filtre;
        const char* fragment;
        Liste attendus;
    };
    // "jpg" leaves c.jpeg out because the extension is matched whole, and "j?g" does too because
    // "?" stands for one character. " * " is trimmed and becomes "*.*", which takes even readme, a
    // name without a dot.
    const Cas cas[] = {
        {"*",
         "",
         {"a.jpg", "b.JPG", "c.jpeg", "myphotos.png", "notes.txt", "PHOTO.JPG", "photo1.jpg", "readme"}},
        {"",
         "",
         {"a.jpg", "b.JPG", "c.jpeg", "myphotos.png", "notes.txt", "PHOTO.JPG", "photo1.jpg", "readme"}},
        {" * ", "read", {"readme"}},
        {"*", "Photo", {"myphotos.png", "PHOTO.JPG", "photo1.jpg"}},
        {"jpg", "", {"a.jpg", "b.JPG", "PHOTO.JPG", "photo1.jpg"}},
        {"JPG", "photo", {"PHOTO.JPG", "photo1.jpg"}},
        {"jpeg", "", {"c.jpeg"}},
        {"htm", "", {}},
        {"j?g", "", {"a.jpg", "b.JPG", "PHOTO.JPG", "photo1.jpg"}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(arbre.chercher(c.filtre, c.fragment), c.attendus) << c.filtre << " / " << c.fragment;
}

TEST(Recherche, NothingIsFoundInOrUnderHiddenEntries)
{
    // loin.txt and its folder sous have ordinary names; they are out of reach only because .cache
    // above them is not entered.
    const Arbre arbre{"vu.txt",   ".cache.txt", ".cache/dedans.txt", ".cache/sous/loin.txt",
                      "d/.x.txt", "d/y.txt"};
    EXPECT_EQ(arbre.chercher("txt", ""), (Liste{"vu.txt", "d/y.txt"}));
}

// A folder's own files come first, then the whole tree below its first
// sub-folder, then the second's, in the listing's order (without regard
// to case).
TEST(Recherche, DepthFirstWithAFoldersFilesBeforeItsSubFolders)
{
    // The folder a comes before B only when case is ignored, as plain byte order puts capitals
    // first. z.txt still precedes both, being a file of the root.
    const Arbre arbre{"z.txt", "B/b1.txt", "B/C/c1.txt", "a/a2.txt", "a/A1.txt", "m.txt", "a/sous/s.txt"};
    EXPECT_EQ(arbre.chercher("*", ""),
              (Liste{"m.txt", "z.txt", "a/A1.txt", "a/a2.txt", "a/sous/s.txt", "B/b1.txt", "B/C/c1.txt"}));
}

TEST(Recherche, ALinkLoopEndsAndEachFileIsFoundOnce)
{
    const Arbre arbre{"d/f.txt", "d/e/g.txt"};
    // Two loops: boucle leads from inside d back to d, and racine leads to the root. lien.txt is a
    // link to a file, which counts as a file under its own name.
    ASSERT_TRUE(QFile::link(arbre.local("d"), arbre.local("d/e/boucle")));
    ASSERT_TRUE(QFile::link(arbre.local(), arbre.local("racine")));
    ASSERT_TRUE(QFile::link(arbre.local("d/f.txt"), arbre.local("lien.txt")));
    EXPECT_EQ(arbre.chercher("txt", ""), (Liste{"lien.txt", "d/f.txt", "d/e/g.txt"}));
}

// Names beyond ASCII are given in Windows-1252 ("?" for what it lacks),
// and their folders entered by their names on the disk; a link that leads
// nowhere is no file.
TEST(Recherche, NamesBeyondAsciiAndLinksThatLeadNowhere)
{
    // The names go to the disk in UTF-8 and come back as single bytes: \xc3\x89 is expected as
    // \xc9.
    const Arbre accents{"\xc3\x89t\xc3\xa9.txt", "\xc3\xa9t\xc3\xa9/\xc3\xa0.txt",
                        "\xc3\xa9t\xc3\xa9/sous/b.txt"};
    const Arbre horsPage{"\xe2\x98\x83/f.txt", "\xe2\x98\x83/\xe2\x98\x82.txt"};
    const Arbre liens{"vrai.txt"};
    ASSERT_TRUE(QFile::link(liens.local("nulle-part.txt"), liens.local("mort.txt")));
    // The tree is held by reference because it cannot be copied. The fragment \xc9T\xc9 finds a
    // name with \xe9, so case is ignored for accented letters too, and it does not bring in the
    // files of the folder of that name, since only file names are compared.
    const struct {
        const Arbre& arbre;
        const char* fragment;
        Liste attendus;
    } cas[] = {
        {accents, "", {"\xc9t\xe9.txt", "\xe9t\xe9/\xe0.txt", "\xe9t\xe9/sous/b.txt"}},
        {accents, "\xc9T\xc9", {"\xc9t\xe9.txt"}},
        {accents, "\xe0", {"\xe9t\xe9/\xe0.txt"}},
        {horsPage, "", {"?/?.txt", "?/f.txt"}},
        {liens, "", {"vrai.txt"}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.arbre.chercher("*", c.fragment), c.attendus) << c.fragment;
}

TEST(Recherche, TheStopFlagKeepsWhatWasFound)
{
    const Arbre arbre{"a.txt", "un/b.txt", "deux/c.txt", "trois/d.txt"};
    Recherche r;
    int dossiers = 0;
    // Stopped while the walk yields at its third folder ("trois", after
    // the root and "deux"): the files found so far stay.
    r.ceder = [&] {
        if (++dossiers == 3)
            r.arretrecherche = -1;
    };
    // d.txt is missing, so a flag raised during the yield takes effect before that folder's own
    // files are added.
    EXPECT_EQ(arbre.chercher(r), (Liste{"a.txt", "deux/c.txt"}));
    // The count stays at 3: "un", last in the order, is not reached.
    EXPECT_EQ(dossiers, 3);
}

TEST(Recherche, AMissingFolderGivesNothingAndTheSlashIsAdded)
{
    Recherche r;
    std::string chemin = "C:\\nulle\\part\\ici";
    chercherdossier(r, chemin);
    EXPECT_TRUE(r.tabfichiers.empty());
    // The caller's string is changed even though the folder does not exist.
    EXPECT_EQ(chemin, "C:\\nulle\\part\\ici\\");
}

TEST(Recherche, NameAndTailOfAText)
{
    EXPECT_EQ(extrairenom("  C:\\docs\\note.txt  "), "note.txt");
    EXPECT_EQ(extrairenom("C:\\docs\\"), "");
    // A bare name without a "\" gives "", not the name itself.
    EXPECT_EQ(extrairenom("note.txt"), "");
    EXPECT_EQ(extrairenom("   "), "");

    struct Cas {
        const char *texte, *caractere, *attendu;
    };
    // Just the first character of the trimmed second text counts, so ".x" searches for ".". The
    // first text keeps its trailing blanks: "a.b  " gives ".b  ".
    const Cas cas[] = {
        {"archive.tar.gz", ".", ".gz"},
        {"archive.tar.gz", " . ", ".gz"},
        {"archive.tar.gz", "", ""},
        {"readme", ".", ""},
        {"", ".", ""},
        {"Photo.JPG", ".x", ".JPG"},
        {"a.b  ", ".", ".b  "},
        {"  .  ", ".", ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(extrairefin(c.texte, c.caractere), c.attendu) << c.texte << " / " << c.caractere;
}
