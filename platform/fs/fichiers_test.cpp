#include "platform/fs/fichiers.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichierfixe.h"
#include "tests/support/attendre.h"
#include "tests/support/limitetaille.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

struct Dossier {
    QString local = testenv::freshDir();
    std::string win = chemins::versWindows(local);
    std::string operator/(std::string_view nom) const { return chemins::joindre(win, nom); }
};

} // namespace

TEST(Fichiers, WriteReplacesAndReadsBack)
{
    Dossier d;
    const std::string octets("a\0b\xFF\r\n", 6);
    ASSERT_TRUE(fichiers::ecrire(d / "x.bin", octets));
    ASSERT_TRUE(fichiers::ecrire(d / "X.BIN", "second")); // same file, other case
    std::string lu;
    ASSERT_TRUE(fichiers::lire(d / "x.bin", lu));
    EXPECT_EQ(lu, "second");
    EXPECT_EQ(QDir(d.local).entryList(QDir::Files), QStringList{"x.bin"});
    EXPECT_TRUE(fichiers::estFichier(d / "X.bin"));
    EXPECT_EQ(fichiers::taille(d / "x.bin"), 6);
    EXPECT_EQ(fichiers::taille(d / "absent"), -1);
    EXPECT_FALSE(fichiers::existe(""));
    EXPECT_FALSE(fichiers::lire(d / "absent", lu));
    EXPECT_FALSE(fichiers::ecrire(d / "absent\\x.bin", "x")); // no folder made on the way
}

TEST(Fichiers, FailedWriteLeavesTheOldFile)
{
    Dossier d;
    ASSERT_TRUE(fichiers::ecrire(d / "conf.dat", "ancien"));
    ASSERT_TRUE(fichiers::ecrire(d / "gros.dat", std::string(1 << 20, 'y')));
    {
        testenv::LimiteTaille limite(4096);
        EXPECT_FALSE(fichiers::ecrire(d / "conf.dat", std::string(1 << 20, 'x')));
        EXPECT_FALSE(fichiers::copier(d / "gros.dat", d / "conf.dat"));
    }
    std::string lu;
    ASSERT_TRUE(fichiers::lire(d / "conf.dat", lu));
    EXPECT_EQ(lu, "ancien");
    EXPECT_EQ(QDir(d.local).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"conf.dat", "gros.dat"})); // no temporary left
}

// Replaced again and again while the old file is released beside: the new
// bytes are there at once, a failed write leaves the old ones, and every old
// file held open is closed soon after.
TEST(Fichiers, ReplacedWithoutWaitingForTheOldFile)
{
    Dossier d;
    const auto ouverts = [] {
        return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
    };
    ASSERT_TRUE(fichiers::ecrire(d / "prog.bin", "premier"));
    const auto avant = ouverts();
    for (int i = 0; i < 300; ++i) {
        const std::string contenu = "version " + std::to_string(i);
        ASSERT_TRUE(fichiers::ecrireSansAttendreAncien(d / "prog.bin", contenu));
        std::string lu;
        ASSERT_TRUE(fichiers::lire(d / "prog.bin", lu));
        ASSERT_EQ(lu, contenu);
    }
    ASSERT_TRUE(fichiers::ecrireSansAttendreAncien(d / "neuf.bin", "n"));
    {
        testenv::LimiteTaille limite(4096);
        EXPECT_FALSE(fichiers::ecrireSansAttendreAncien(d / "prog.bin", std::string(1 << 20, 'x')));
    }
    std::string lu;
    ASSERT_TRUE(fichiers::lire(d / "prog.bin", lu));
    EXPECT_EQ(lu, "version 299");
    EXPECT_EQ(QDir(d.local).entryList(QDir::Files | QDir::Hidden), (QStringList{"neuf.bin", "prog.bin"}));
    EXPECT_TRUE(testenv::attendre([&] { return ouverts() <= avant; })) << ouverts() << " " << avant;
}

// A replacement is a new file under the old name: it keeps the permissions
// the target had (a new one gets those the process makes files with), a link
// stays a link and its file gets the bytes, a reader that holds the old file
// still reads the old bytes, and nothing else is left in the folder.
TEST(Fichiers, AReplacementKeepsWhatTheTargetWas)
{
    Dossier d;
    const QByteArray dossier = QFile::encodeName(d.local);
    const mode_t masque = ::umask(022);
    ::umask(masque);
    ASSERT_TRUE(fichiers::ecrire(d / "\xE9t\xE9.txt", "neuf"));
    struct stat st {
    };
    ASSERT_EQ(::stat(dossier + "/\xC3\xA9t\xC3\xA9.txt", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~masque);

    for (const mode_t mode : {0640, 0600, 0444}) {
        const QByteArray f = dossier + "/garde.dat";
        ASSERT_TRUE(fichiers::ecrire(d / "garde.dat", "ancien"));
        ASSERT_EQ(::chmod(f, mode), 0);
        const int tenu = ::open(f, O_RDONLY);
        ASSERT_GE(tenu, 0);
        ASSERT_TRUE(fichiers::ecrire(d / "garde.dat", "nouveau"));
        char lu[16] = {};
        EXPECT_EQ(::read(tenu, lu, sizeof lu), 6);
        EXPECT_STREQ(lu, "ancien");
        ::close(tenu);
        ASSERT_EQ(::stat(f, &st), 0);
        EXPECT_EQ(st.st_mode & 0777, mode);
        EXPECT_EQ(testenv::readFile(d.local + "/garde.dat"), "nouveau");
    }

    ASSERT_TRUE(fichiers::ecrire(d / "vrai.txt", "vrai"));
    ASSERT_EQ(::symlink("vrai.txt", dossier + "/lien.txt"), 0);
    ASSERT_TRUE(fichiers::ecrire(d / "lien.txt", "par le lien"));
    ASSERT_EQ(::lstat(dossier + "/lien.txt", &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(testenv::readFile(d.local + "/vrai.txt"), "par le lien");

    ::chmod(dossier + "/garde.dat", 0644);
    EXPECT_EQ(QDir(d.local).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"garde.dat", "lien.txt", "vrai.txt", "\u00e9t\u00e9.txt"}));
}

// Reading gives the whole file or nothing: an empty file is read, a folder
// or a missing file is not, and what was in the string stays on failure.
// Both readers, at sizes around the reading buffer's (a plain file ends at
// its size without a last empty read), and what each refuses: the plain-file
// reader opens no folder, device or pipe (a pipe would hold it).
TEST(Fichiers, ReadingGivesTheWholeFileOrNothing)
{
    Dossier d;
    for (const std::size_t taille : {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{65536},
                                     std::size_t{65537}, std::size_t{131072}, std::size_t{300000}}) {
        std::string g;
        for (int i = 0; g.size() < taille; ++i)
            g += std::to_string(i) + '\0';
        g.resize(taille);
        ASSERT_TRUE(fichiers::ecrire(d / "gros.bin", g));
        for (const auto lire : {&fichiers::lire, &fichiers::lireFichier}) {
            std::string lu = "reste";
            ASSERT_TRUE(lire(d / "GROS.bin", lu)) << taille;
            EXPECT_EQ(lu, g) << taille;
        }
    }
    ASSERT_TRUE(fichiers::creerDossier(d / "sous"));
    const QByteArray l = QFile::encodeName(d.local);
    ASSERT_EQ(::mkfifo((l + "/tube").constData(), 0600), 0);
    for (const auto lire : {&fichiers::lire, &fichiers::lireFichier}) {
        std::string lu = "reste";
        EXPECT_FALSE(lire(d / "sous", lu));
        EXPECT_FALSE(lire(d / "absent.bin", lu));
        EXPECT_FALSE(lire("", lu));
        EXPECT_EQ(lu, "reste");
    }
    std::string lu = "reste";
    EXPECT_FALSE(fichiers::lireFichier(d / "tube", lu));
    EXPECT_FALSE(fichiers::lireFichier("\\dev\\null", lu));
    EXPECT_EQ(lu, "reste");
    EXPECT_TRUE(fichiers::lire("\\dev\\null", lu));
    EXPECT_EQ(lu, "");
    // A file of /proc, which tells no size and gives its text a page at a
    // time, is read to its end.
    ASSERT_TRUE(fichiers::lireFichier("\\proc\\self\\maps", lu));
    EXPECT_GT(lu.size(), 4096u);
    EXPECT_EQ(lu.back(), '\n');
}

// What a path names, as the questions on it answer: a link answers for what
// it leads to, a dangling one for nothing; a name in other case for the file.
TEST(Fichiers, QuestionsOnAPathFollowLinks)
{
    Dossier d;
    const QByteArray l = QFile::encodeName(d.local);
    ASSERT_TRUE(fichiers::ecrire(d / "f.txt", "12345"));
    ASSERT_TRUE(fichiers::creerDossier(d / "rep"));
    ASSERT_EQ(::symlink("f.txt", l + "/versf"), 0);
    ASSERT_EQ(::symlink("rep", l + "/versrep"), 0);
    ASSERT_EQ(::symlink("nulle", l + "/casse"), 0);
    struct Cas {
        const char* nom;
        bool existe, fichier, dossier;
        long long taille;
    };
    for (const Cas& c : {Cas{"f.txt", true, true, false, 5}, Cas{"F.TXT", true, true, false, 5},
                         Cas{"rep", true, false, true, -1}, Cas{"versf", true, true, false, 5},
                         Cas{"versrep", true, false, true, -1}, Cas{"casse", false, false, false, -1},
                         Cas{"absent", false, false, false, -1}}) {
        EXPECT_EQ(fichiers::existe(d / c.nom), c.existe) << c.nom;
        EXPECT_EQ(fichiers::estFichier(d / c.nom), c.fichier) << c.nom;
        EXPECT_EQ(fichiers::estDossier(d / c.nom), c.dossier) << c.nom;
        EXPECT_EQ(fichiers::taille(d / c.nom), c.taille) << c.nom;
    }
}

TEST(Fichiers, TextLines)
{
    Dossier d;
    using Lignes = std::vector<std::string>;
    struct Cas {
        std::string fichier;
        Lignes lignes;
    };
    const Cas cas[] = {
        {"a\r\nb\r\n", {"a", "b"}},       {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},           {"a\r\n\r\nb\n\n", {"a", "", "b", ""}},
        {"\xE9t\xE9\r\n", {"\xE9t\xE9"}}, {"", {}},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(fichiers::ecrire(d / "l.txt", c.fichier));
        Lignes lignes{"reste"};
        ASSERT_TRUE(fichiers::lireLignes(d / "l.txt", lignes));
        EXPECT_EQ(lignes, c.lignes) << c.fichier;
    }
    ASSERT_TRUE(fichiers::ecrireLignes(d / "l.txt", {"un", "", "deux"}));
    EXPECT_EQ(testenv::readFile(d.local + "/l.txt"), "un\r\n\r\ndeux\r\n");
    ASSERT_TRUE(fichiers::ajouter(d / "l.txt", "trois"));
    ASSERT_TRUE(fichiers::ajouter(d / "neuf.txt", "n"));
    EXPECT_EQ(testenv::readFile(d.local + "/l.txt"), "un\r\n\r\ndeux\r\ntrois");
    EXPECT_EQ(testenv::readFile(d.local + "/neuf.txt"), "n");
}

// A failed append leaves the file as it was (a file it would have made is
// not left behind), on a disk that fills up and under a size limit.
TEST(Fichiers, AFailedAppendIsCutBack)
{
    Dossier d;
    const std::string ancien(100, 'a');
    for (const bool disque : {true, false}) {
        ASSERT_TRUE(fichiers::ecrire(d / "l.txt", ancien));
        {
            testenv::LimiteTaille limite(disque ? RLIM_INFINITY : 110);
            fichierfixe::essai.disquePleinApres = disque ? 10 : -1;
            EXPECT_FALSE(fichiers::ajouter(d / "l.txt", std::string(50, 'b'))) << disque;
            EXPECT_FALSE(fichiers::ajouter(d / "neuf.txt", std::string(disque ? 50 : 200, 'n'))) << disque;
            fichierfixe::essai = {};
        }
        EXPECT_EQ(testenv::readFile(d.local + "/l.txt"), QByteArray::fromStdString(ancien)) << disque;
        EXPECT_FALSE(fichiers::existe(d / "neuf.txt")) << disque;
    }
}

TEST(Fichiers, ListingsAreSortedWithoutRegardToCase)
{
    Dossier d;
    for (const char* nom : {"b", "A", "c", "x.bin", "Y.BIN", ".cache", "\xC9t\xE9.txt", "_z", "Z"})
        ASSERT_TRUE(fichiers::ecrire(d / nom, "x"));
    ASSERT_TRUE(fichiers::creerDossier(d / "Sous"));
    using Noms = std::vector<std::string>;
    EXPECT_EQ(fichiers::lister(d.win),
              (Noms{".cache", "A", "b", "c", "Sous", "x.bin", "Y.BIN", "Z", "_z", "\xC9t\xE9.txt"}));
    EXPECT_EQ(fichiers::lister(d.win, "*.BIN"), (Noms{"x.bin", "Y.BIN"}));
    EXPECT_EQ(fichiers::lister(d.win, "*", fichiers::Sorte::Dossiers), Noms{"Sous"});
    EXPECT_EQ(fichiers::lister(d.win, "?", fichiers::Sorte::Fichiers, false), (Noms{"A", "b", "c", "Z"}));
    EXPECT_EQ(fichiers::lister(d.win + "\\SOUS", "*.*"), Noms{});
    EXPECT_EQ(fichiers::lister(d / "absent"), Noms{});
}

// Names alike but for case follow one another in byte order; a name comes
// before the longer ones it begins.
TEST(Fichiers, ListingsOrderNamesAlikeButForCase)
{
    Dossier d;
    for (const char* nom : {"ab", "a_b", "AB", "aB", "a", "Ab"})
        ASSERT_TRUE(testenv::writeFile(d.local + "/" + nom, "x"));
    using Noms = std::vector<std::string>;
    EXPECT_EQ(fichiers::lister(d.win), (Noms{"a", "AB", "Ab", "aB", "ab", "a_b"}));
}

// Numbers in names count by their value, as people read them.
TEST(Fichiers, ListingsOrderNumbersInNamesByTheirValue)
{
    Dossier d;
    for (const char* nom : {"Projet10", "projet2", "Projet11", "Projet1", "Projet02", "Projet"})
        ASSERT_TRUE(fichiers::creerDossier(d / nom));
    using Noms = std::vector<std::string>;
    EXPECT_EQ(fichiers::lister(d.win, "*", fichiers::Sorte::Dossiers),
              (Noms{"Projet", "Projet1", "projet2", "Projet02", "Projet10", "Projet11"}));
}

// Files and folders told apart as a followed link shows them: a link to a
// folder is a folder, a link to a file or a pipe a file, a broken link
// neither.
TEST(Fichiers, ListingsTellKindsAsLinksLeadTo)
{
    Dossier d;
    const QByteArray l = QFile::encodeName(d.local);
    ASSERT_TRUE(fichiers::ecrire(d / "f.txt", "x"));
    ASSERT_TRUE(fichiers::creerDossier(d / "dos"));
    ASSERT_EQ(::symlink("f.txt", (l + "/lienf.txt").constData()), 0);
    ASSERT_EQ(::symlink("dos", (l + "/liendos").constData()), 0);
    ASSERT_EQ(::symlink("absent", (l + "/casse.txt").constData()), 0);
    ASSERT_EQ(::mkfifo((l + "/tube.txt").constData(), 0600), 0);
    using Noms = std::vector<std::string>;
    const struct {
        fichiers::Sorte sorte;
        const char* motif;
        Noms noms;
    } cas[] = {
        {fichiers::Sorte::Fichiers, "*", {"f.txt", "lienf.txt", "tube.txt"}},
        {fichiers::Sorte::Fichiers, "*.txt", {"f.txt", "lienf.txt", "tube.txt"}},
        {fichiers::Sorte::Fichiers, "l*", {"lienf.txt"}},
        {fichiers::Sorte::Dossiers, "*", {"dos", "liendos"}},
        {fichiers::Sorte::Dossiers, "*.txt", {}},
        {fichiers::Sorte::Tout, "*.txt", {"casse.txt", "f.txt", "lienf.txt", "tube.txt"}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(fichiers::lister(d.win, c.motif, c.sorte), c.noms) << c.motif;
}

TEST(Fichiers, ListedNamesOpenAgain)
{
    // A name outside Windows-1252 is listed with "?" and still opens by it.
    Dossier d;
    ASSERT_TRUE(testenv::writeFile(d.local + QString::fromUtf8("/\u6F22\u5B57.txt"), "cjk"));
    const std::vector<std::string> noms = fichiers::lister(d.win);
    ASSERT_EQ(noms, std::vector<std::string>{"??.txt"});
    std::string lu;
    ASSERT_TRUE(fichiers::lire(d / noms[0], lu));
    EXPECT_EQ(lu, "cjk");
    EXPECT_FALSE(fichiers::existe(d / "?.txt"));
}

TEST(Fichiers, WildcardsMatchAsOnWindows)
{
    struct Cas {
        const char* nom;
        const char* motif;
        bool oui;
    };
    const Cas cas[] = {
        {"x.bin", "*.BIN", true},
        {"x.bin.old", "*.bin", false},
        {"lisezmoi", "*.*", true},
        {"a.b.c", "*.c", true},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"abc", "*", true},
        {"", "*", true},
        {"\xE9t\xE9", "\xC9*", true},
        {"prog1.vx", "prog*.vx", true},
        {"prog1.vxz", "prog*.vx", false},
        {"aXbXc", "a*b*c", true},
        {"aXbX", "a*b*c", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(fichiers::correspond(c.nom, c.motif), c.oui) << c.nom << " " << c.motif;
}

TEST(Fichiers, CommonPatternsMatchAsTheGeneralWalk)
{
    // The shapes answered apart (a plain name, "*.ext", "name*") and some
    // that are not, over names with accents of both cases, a "*" or "?"
    // of their own, the pattern's text alone or cut short.
    const char* const motifs[] = {
        "*.mp3",     "*.MP3", "*.Mp3",  "*.",     "*a",          "*\xC9T\xC9", "*\xE9",  "*\x9A", "*\xDF",
        "prog*",     "PROG*", "\xC9*",  "\x8A*",  "a*",          "",           "a",      "abc",   "ABC",
        "\xE9t\xE9", "x.bin", "??.txt", "**",     "*?",          "?*",         "*.mp?",  "a?c",   "?.mp3",
        "prog?",     "a*b",   "*.*.*",  "p*.mp3", "*pluie*.mp3", "*mp3",       "*.mp3*",
    };
    const char* const noms[] = {
        "",
        "a",
        "A",
        "b",
        "x.mp3",
        "X.MP3",
        "titre.Mp3",
        ".mp3",
        "mp3",
        "x.mp3.old",
        "x.mp",
        "*.mp3",
        "*a.mp3",
        "**.mp3",
        "a*.mp3",
        "*",
        "**",
        "*a",
        "a*",
        "prog",
        "prog*",
        "prog**",
        "prog*x",
        "progx",
        "Prog1.vx",
        "pro",
        "\xC9t\xE9",
        "\xE9T\xC9",
        "\xE9t\xE9",
        "\xE9t\xE9.MP3",
        "\xC9"
        "cole",
        "\xE9"
        "cole",
        "\x8A",
        "\x9A",
        "\x8A\x9A",
        "\xDF",
        "\xFF",
        "\x9F",
        "\xF7",
        "\xD7",
        "??.txt",
        "a?c",
        "abc",
        "ABC",
        "x.bin",
        "X.BIN",
        "artiste0010 - pluie0010.mp3",
        "p.",
        "a.b.c",
        ".",
    };
    for (const char* m : motifs) {
        for (const char* n : noms)
            EXPECT_EQ(fichiers::correspond(n, m), fichiers::detail::motifGeneral(n, m)) << n << " " << m;
    }
    // Cut short, the pattern's bytes as a name and past its end.
    const std::string_view mp3 = "*.mp3";
    EXPECT_FALSE(fichiers::correspond("x.mp3", mp3.substr(0, 4)));
    EXPECT_TRUE(fichiers::correspond("x.mp", mp3.substr(0, 4)));
    EXPECT_TRUE(fichiers::correspond("prog", std::string_view("prog*.vx").substr(0, 5)));
}

TEST(Fichiers, FoldersAndRenames)
{
    Dossier d;
    EXPECT_TRUE(fichiers::creerChemin(d / "Un\\Deux\\Trois"));
    EXPECT_TRUE(fichiers::estDossier(d / "UN\\deux"));
    EXPECT_TRUE(fichiers::creerDossier(d / "un")); // already there
    EXPECT_FALSE(fichiers::creerDossier(d / "Absent\\Sous"));
    EXPECT_FALSE(fichiers::supprimerDossierVide(d / "Un\\Deux"));
    EXPECT_TRUE(fichiers::supprimerDossierVide(d / "Un\\Deux\\Trois"));

    ASSERT_TRUE(fichiers::ecrire(d / "a.txt", "a"));
    ASSERT_TRUE(fichiers::ecrire(d / "b.txt", "b"));
    EXPECT_FALSE(fichiers::renommer(d / "a.txt", d / "B.TXT")); // never replaces
    EXPECT_TRUE(fichiers::renommer(d / "a.txt", d / "c.txt"));
    EXPECT_FALSE(fichiers::existe(d / "a.txt"));
    EXPECT_TRUE(fichiers::renommer(d / "c.txt", d / "C.Txt")); // case only
    EXPECT_TRUE(QFile::exists(d.local + "/C.Txt"));
    EXPECT_FALSE(QFile::exists(d.local + "/c.txt"));

    EXPECT_TRUE(fichiers::copier(d / "b.txt", d / "C.TXT"));
    EXPECT_EQ(testenv::readFile(d.local + "/C.Txt"), "b");
    EXPECT_FALSE(fichiers::copier(d / "absent", d / "C.TXT"));
    EXPECT_EQ(testenv::readFile(d.local + "/C.Txt"), "b");

    EXPECT_FALSE(fichiers::supprimerFichier(d / "Un"));
    EXPECT_TRUE(fichiers::supprimerFichier(d / "B.txt"));
    EXPECT_FALSE(fichiers::existe(d / "b.txt"));
}
