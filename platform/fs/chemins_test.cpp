#include "platform/fs/chemins.h"

#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{

// A small tree in a fresh folder, and that folder in Windows form.
struct Arbre {
    QString racine = testenv::freshDir();
    std::string win = chemins::versWindows(racine);
    Arbre()
    {
        testenv::writeFile(racine + "/data/conf/lang.dat", "x");
        QDir().mkpath(racine + QString::fromUtf8("/Donn\u00e9es"));
    }
};

} // namespace

TEST(Chemins, ResolvesWithoutRegardToCase)
{
    Arbre a;
    struct Cas {
        const char* windows;
        const char* local;
    };
    const Cas cas[] = {
        {"\\data\\conf\\lang.dat", "/data/conf/lang.dat"},
        {"\\DATA\\Conf\\LANG.DAT", "/data/conf/lang.dat"},
        {"/Data/CONF/", "/data/conf"},
        {"\\DATA\\Nouveau\\Fichier.Txt", "/data/Nouveau/Fichier.Txt"}, // missing names as spelled
        {"\\Data\\conf\\..\\CONF\\.\\lang.dat", "/data/conf/lang.dat"},
        {"\\data\\Absent\\..\\conf", "/data/conf"},
        {"\\DONN\xC9"
         "ES\\X",
         "/Donn\u00e9es/X"}, // Windows-1252 name, UTF-8 on disk
    };
    for (const Cas& c : cas)
        EXPECT_EQ(chemins::versLocal(a.win + c.windows), a.racine + QString::fromUtf8(c.local)) << c.windows;
}

TEST(Chemins, ExactNameWinsOverOtherCase)
{
    Arbre a;
    QDir().mkpath(a.racine + "/Data");
    EXPECT_EQ(chemins::versLocal(a.win + "\\Data"), a.racine + "/Data");
    EXPECT_EQ(chemins::versLocal(a.win + "\\data"), a.racine + "/data");
    EXPECT_EQ(chemins::versLocal(a.win + "\\DATA").toLower(), a.racine.toLower() + "/data");
}

TEST(Chemins, DrivesAndRoots)
{
    struct Cas {
        const char* windows;
        const char* local;
    };
    const Cas cas[] = {
        {"C:\\", "/"},       {"c:\\", "/"},      {"C:", "/"},
        {"C:\\..\\..", "/"}, {"c:/usr", "/usr"}, {"C:\\USR\\Bin", "/usr/bin"},
        {"\\usr", "/usr"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(chemins::versLocal(c.windows), QString::fromUtf8(c.local)) << c.windows;

    const std::vector<chemins::Lecteur> lecteurs = chemins::lecteurs();
    ASSERT_FALSE(lecteurs.empty());
    EXPECT_EQ(lecteurs[0].lettre, 'C');
    EXPECT_EQ(lecteurs[0].racine, "/");
    if (lecteurs.back().lettre < 'Z') {
        EXPECT_TRUE(chemins::versLocal("Z:\\x").isEmpty());
    }
    EXPECT_TRUE(chemins::versLocal("\\\\serveur\\partage").isEmpty());
}

TEST(Chemins, DriveLettersFollowTheMountTable)
{
    const char* table = "sysfs /sys sysfs rw 0 0\n"
                        "/dev/sda1 / ext4 rw 0 0\n"
                        "/dev/sdb1 /media/ana/CL\\303\\211\\040USB vfat rw 0 0\n"
                        "/dev/sr0 /run/media/ana/DVD iso9660 ro 0 0\n"
                        "tmpfs /mnt tmpfs rw 0 0\n"
                        "/dev/sdc1 /mnt/data ext4 rw 0 0\n"
                        "/dev/sdd1 /mnt/data ext4 rw 0 0\n"
                        "/dev/sda2 /home ext4 rw 0 0\n"
                        // Fields apart by tabs and runs of blanks; a line of
                        // two fields and an empty one are skipped; the last
                        // line counts without its line end.
                        "/dev/sde1\t/mnt/onglet \t\text4 rw 0 0\n"
                        "court /mnt/court\n"
                        "\n"
                        "/dev/sdf1 /media/fin ext4";
    const std::vector<chemins::Lecteur> l = chemins::lecteursDe(table);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0].lettre, 'C');
    EXPECT_EQ(l[0].racine, "/");
    EXPECT_EQ(l[1].lettre, 'D');
    EXPECT_EQ(l[1].racine, QString::fromUtf8("/media/ana/CL\u00c9 USB"));
    EXPECT_EQ(l[2].lettre, 'E');
    EXPECT_EQ(l[2].racine, "/run/media/ana/DVD");
    EXPECT_TRUE(l[2].amovible); // optical
    EXPECT_EQ(l[2].peripherique, "/dev/sr0");
    EXPECT_EQ(l[3].lettre, 'F');
    EXPECT_EQ(l[3].racine, "/mnt/data");
    EXPECT_EQ(l[4].lettre, 'G');
    EXPECT_EQ(l[4].racine, "/mnt/onglet");
    EXPECT_EQ(l[4].peripherique, "/dev/sde1");
    EXPECT_EQ(l[5].lettre, 'H');
    EXPECT_EQ(l[5].racine, "/media/fin");
}

TEST(Chemins, RelativePathsStartAtTheCurrentFolder)
{
    Arbre a;
    const QString avant = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(a.racine + "/data"));
    EXPECT_EQ(chemins::versLocal("CONF\\Lang.dat"), a.racine + "/data/conf/lang.dat");
    EXPECT_EQ(chemins::versLocal("..\\DATA"), a.racine + "/data");
    EXPECT_EQ(chemins::versLocal("C:conf"), a.racine + "/data/conf");
    QDir::setCurrent(avant);
}

TEST(Chemins, LinuxPathsInWindowsForm)
{
    EXPECT_EQ(chemins::versWindows("/"), "C:\\");
    EXPECT_EQ(chemins::versWindows("/home/ana/x.txt"), "C:\\home\\ana\\x.txt");
    EXPECT_EQ(chemins::versWindows("/home//ana/../bob/"), "C:\\home\\bob");
    EXPECT_EQ(chemins::versWindows(QString::fromUtf8("/tmp/\u00e9t\u00e9 \u6F22")), "C:\\tmp\\\xE9t\xE9 ?");
    Arbre a;
    EXPECT_EQ(chemins::versLocal(chemins::versWindows(a.racine + "/data/conf")), a.racine + "/data/conf");
}

TEST(Chemins, TextHelpers)
{
    EXPECT_EQ(chemins::joindre("C:\\a", "b.txt"), "C:\\a\\b.txt");
    EXPECT_EQ(chemins::joindre("C:\\a\\", "\\b.txt"), "C:\\a\\b.txt");
    EXPECT_EQ(chemins::joindre("", "b"), "b");
    EXPECT_EQ(chemins::joindre("C:\\a", ""), "C:\\a");

    struct Cas {
        const char* chemin;
        const char* parent;
        const char* nom;
    };
    const Cas cas[] = {
        {"C:\\a\\b.txt", "C:\\a", "b.txt"},
        {"C:\\a\\b\\", "C:\\a", ""},
        {"C:\\a", "C:", "a"},
        {"C:\\", "", ""},
        {"C:x.txt", "C:", "x.txt"},
        {"a/b", "a", "b"},
        {"b", "", "b"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(chemins::dossierParent(c.chemin), c.parent) << c.chemin;
        EXPECT_EQ(chemins::nomFichier(c.chemin), c.nom) << c.chemin;
    }
}

// Within a batch a folder is read once: names the batch notes are found in
// any case, names it takes away are gone, and once it ends the folder is
// read again, so that what was made meanwhile shows.
TEST(Chemins, ABatchReadsAFolderOnceAndKeepsWhatItNotes)
{
    Arbre a;
    const QString conf = a.racine + "/data/conf";
    const std::string w = a.win + "\\data\\conf\\";
    QDir().mkpath(conf + "/casse");
    QDir().mkpath(conf + "/Casse");
    testenv::writeFile(conf + "/été.txt", "e");
    testenv::writeFile(conf + "/Zone@[`{.txt", "z");
    {
        chemins::NomsEnLot lot;
        EXPECT_EQ(chemins::versLocal(w + "LANG.DAT"), conf + "/lang.dat");
        testenv::writeFile(conf + "/Neuf.txt", "n");
        testenv::writeFile(conf + "/Noté.txt", "n");
        chemins::NomsEnLot::noterCree(conf + "/Noté.txt");
        ASSERT_TRUE(QFile::rename(conf + "/lang.dat", conf + "/langue.dat"));
        chemins::NomsEnLot::noterRetire(conf + "/lang.dat");
        chemins::NomsEnLot::noterCree(conf + "/langue.dat");
        {
            chemins::NomsEnLot dedans;
            const struct {
                std::string windows;
                QString local;
            } cas[] = {
                {w + "NOT\xC9.TXT", conf + "/Noté.txt"},
                {w + "Langue.Dat", conf + "/langue.dat"},
                {w + "LANG.DAT", conf + "/LANG.DAT"},     // taken away: as spelled
                {w + "neuf.txt", conf + "/neuf.txt"},     // made unnoted: unseen
                {w + "Neuf.txt", conf + "/Neuf.txt"},     // the exact name is always seen
                {w + "Autre?.txt", conf + "/Autre?.txt"}, // a "?" reads the folder itself
                {w + "CASSE", conf + "/Casse"},           // the first in byte order
                {w + "\xC9T\xC9.TXT", conf + "/été.txt"}, // read before, not ASCII
                {w + "zONE@[`{.TXT", conf + "/Zone@[`{.txt"},
                {w + "zone`[@{.txt", conf + "/zone`[@{.txt"}, // the signs beside the letters
            };
            for (const auto& c : cas)
                EXPECT_EQ(chemins::versLocal(c.windows), c.local) << c.windows;
        }
        EXPECT_EQ(chemins::versLocal(w + "neuf.txt"), conf + "/neuf.txt") << "the outer batch goes on";
    }
    EXPECT_EQ(chemins::versLocal(w + "neuf.txt"), conf + "/Neuf.txt");
    EXPECT_EQ(chemins::versLocal(w + "LANGUE.DAT"), conf + "/langue.dat");
    testenv::writeFile(conf + "/Plus.txt", "p");
    chemins::NomsEnLot suivant;
    EXPECT_EQ(chemins::versLocal(w + "PLUS.TXT"), conf + "/Plus.txt") << "a new batch reads anew";
}

// A name looked for among a folder's names as the batch holds them: the
// exact spelling first, else the first in byte order of those alike but
// for case, none when nothing answers; nothing told outside a batch, for a
// name with "?", or for a folder that cannot be read.
TEST(Chemins, ABatchTellsWhichNameOfAFolderAnswersToAName)
{
    Arbre a;
    const QString d = a.racine + "/data/conf";
    const QByteArray dossier = QFile::encodeName(d);
    testenv::writeFile(d + "/Photo.jpg", "p");
    testenv::writeFile(d + "/PHOTO.JPG", "p");
    testenv::writeFile(d + "/photo.jpg", "p");
    testenv::writeFile(d + "/Notes.txt", "n");
    testenv::writeFile(d + QString::fromUtf8("/Été.txt"), "e");
    QByteArray trouve = "rien";
    EXPECT_FALSE(chemins::NomsEnLot::chercher(dossier, "notes.txt", trouve)) << "no batch open";
    EXPECT_EQ(trouve, "rien");
    chemins::NomsEnLot lot;
    const struct {
        QByteArray nom;
        bool dit;
        QByteArray trouve;
    } cas[] = {
        {"Notes.txt", true, "Notes.txt"},
        {"NOTES.TXT", true, "Notes.txt"},
        {"photo.jpg", true, "photo.jpg"},
        {"PHOTO.jpg", true, "PHOTO.JPG"},
        {"absent.txt", true, ""},
        {"Notes.tx", true, ""},
        {QString::fromUtf8("éTÉ.TXT").toUtf8(), true, QString::fromUtf8("Été.txt").toUtf8()},
        {"Note?.txt", false, "rien"},
    };
    for (const auto& c : cas) {
        trouve = "rien";
        EXPECT_EQ(chemins::NomsEnLot::chercher(dossier, c.nom, trouve), c.dit) << c.nom.constData();
        EXPECT_EQ(trouve, c.trouve) << c.nom.constData();
    }
    // What the batch notes it holds from then on.
    chemins::NomsEnLot::noterCree(d + "/Neuf.txt");
    chemins::NomsEnLot::noterRetire(d + "/Notes.txt");
    EXPECT_TRUE(chemins::NomsEnLot::chercher(dossier, "NEUF.TXT", trouve));
    EXPECT_EQ(trouve, "Neuf.txt");
    EXPECT_TRUE(chemins::NomsEnLot::chercher(dossier, "notes.txt", trouve));
    EXPECT_EQ(trouve, "");
    trouve = "rien";
    EXPECT_FALSE(chemins::NomsEnLot::chercher(dossier + "/absent", "x", trouve));
    EXPECT_EQ(trouve, "rien");
}

// Within a batch the folder of a path is found once for all its names: a
// name made there meanwhile in its exact spelling is still seen, and a
// name that the batch notes as made or taken away above the folder has it
// found again (an exact name now there, a level gone).
TEST(Chemins, ABatchFindsAFolderOnceAndAgainWhenANameAboveChanges)
{
    Arbre a;
    const QString films = a.racine + "/Media/Films";
    QDir().mkpath(films);
    chemins::NomsEnLot lot;
    EXPECT_EQ(chemins::versLocal(a.win + "\\MEDIA\\films\\a.avi"), films + "/a.avi");
    EXPECT_EQ(chemins::versLocal(a.win + "\\Media\\FILMS\\a.avi"), films + "/a.avi");
    testenv::writeFile(films + "/c.avi", "c");
    testenv::writeFile(films + "/D.avi", "d");
    chemins::NomsEnLot::noterCree(films + "/D.avi");
    testenv::writeFile(films + "/d.avi", "d");
    const struct {
        std::string windows;
        QString local;
    } cas[] = {
        {a.win + "\\MEDIA\\films\\c.avi", films + "/c.avi"}, // exact name, made unnoted
        {a.win + "\\MEDIA\\films\\d.AVI", films + "/D.avi"}, // noted: found in another case
        {a.win + "\\MEDIA\\films\\d.avi", films + "/d.avi"}, // the exact name first
        {a.win + "\\MEDIA\\films\\e.avi", films + "/e.avi"}, // missing: as spelled
        {a.win + "\\MEDIA\\films\\..\\films\\.\\c.avi", films + "/c.avi"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(chemins::versLocal(c.windows), c.local) << c.windows;

    // "MEDIA" made as spelled: it wins over "Media" from now on.
    QDir().mkpath(a.racine + "/MEDIA");
    chemins::NomsEnLot::noterCree(a.racine + "/MEDIA");
    EXPECT_EQ(chemins::versLocal(a.win + "\\MEDIA\\films\\c.avi"), a.racine + "/MEDIA/films/c.avi");
    EXPECT_EQ(chemins::versLocal(a.win + "\\Media\\FILMS\\c.avi"), films + "/c.avi");

    // "Films" taken away: the folder is no longer found.
    ASSERT_TRUE(QDir(films).removeRecursively());
    chemins::NomsEnLot::noterRetire(films);
    EXPECT_EQ(chemins::versLocal(a.win + "\\Media\\FILMS\\c.avi"), a.racine + "/Media/FILMS/c.avi");
}

// What the resolution says it saw of the path it gives: a name that exists
// as spelled (with what lstat said), a path nothing has as spelled, or a
// path found otherwise; within a batch, a name that none of its folder's
// names answers to in any case is free without asking the disk, and a
// name the batch notes as made is seen again.
TEST(Chemins, TheResolutionTellsWhatItSawOfThePath)
{
    Arbre a;
    const QString conf = a.racine + "/data/conf";
    const std::string w = a.win + "\\data\\conf\\";
    ASSERT_TRUE(QFile::link(conf + "/nulle-part", conf + "/mort.lnk"));
    using chemins::Vu;
    struct Cas {
        std::string windows;
        QString local;
        Vu vu;
        bool lien; // lstat said a link
    };
    const Cas hors[] = {
        {w + "lang.dat", conf + "/lang.dat", Vu::present, false},
        {w + "LANG.DAT", conf + "/lang.dat", Vu::inconnu, false},
        {w + "absent.txt", conf + "/absent.txt", Vu::absent, false},
        {w + "mort.lnk", conf + "/mort.lnk", Vu::present, true},
        {w + "MORT.LNK", conf + "/mort.lnk", Vu::inconnu, false},
        {w + "nul\\x.txt", conf + "/nul/x.txt", Vu::absent, false},
        {w + "lang.dat\\x", conf + "/lang.dat/x", Vu::inconnu, false}, // not a folder
        {a.win + "\\DATA\\conf\\absent.txt", conf + "/absent.txt", Vu::inconnu, false},
    };
    const auto verifier = [](const Cas& c, const char* quand) {
        struct stat st {
        };
        Vu vu = Vu::inconnu;
        EXPECT_EQ(chemins::versLocal(c.windows, st, vu), c.local) << quand << " " << c.windows;
        EXPECT_EQ(vu, c.vu) << quand << " " << c.windows;
        if (vu == Vu::present) {
            EXPECT_EQ(S_ISLNK(st.st_mode), c.lien) << quand << " " << c.windows;
        }
    };
    for (const Cas& c : hors)
        verifier(c, "outside");

    chemins::NomsEnLot lot;
    // The folder found once and its names read (a name in another case).
    EXPECT_EQ(chemins::versLocal(w + "Lang.Dat"), conf + "/lang.dat");
    testenv::writeFile(conf + "/Note.txt", "n");
    chemins::NomsEnLot::noterCree(conf + "/Note.txt");
    EXPECT_EQ(chemins::versLocal(w + "Lang.Dat"), conf + "/lang.dat");
    const Cas dans[] = {
        {w + "lang.dat", conf + "/lang.dat", Vu::present, false},
        {w + "LANG.DAT", conf + "/lang.dat", Vu::inconnu, false},
        {w + "absent.txt", conf + "/absent.txt", Vu::absent, false},
        {w + "mort.lnk", conf + "/mort.lnk", Vu::present, true},
        {w + "MORT.LNK", conf + "/mort.lnk", Vu::inconnu, false},
        {w + "Note.txt", conf + "/Note.txt", Vu::present, false},
        {w + "NOTE.TXT", conf + "/Note.txt", Vu::inconnu, false},
        {w + "Autre?.txt", conf + "/Autre?.txt", Vu::absent, false},
        {a.win + "\\DATA\\conf\\lang.DAT", conf + "/lang.dat", Vu::inconnu, false},
        {a.win + "\\DATA\\conf\\absent.txt", conf + "/absent.txt", Vu::absent,
         false}, // its folder found before
    };
    for (const Cas& c : dans)
        verifier(c, "batch");
}

// ".." stops at a drive's root: a mounted volume's paths never lead out of
// it, however many levels they climb.
TEST(Chemins, DotDotNeverClimbsAboveADrivesRoot)
{
    const auto avant = chemins::lireTableMontages;
    chemins::lireTableMontages = [] { return std::string("/dev/sdz1 /media/cle ext4 rw 0 0\n"); };
    const struct {
        const char* windows;
        const char* local;
    } cas[] = {
        {"D:\\..\\..\\etc", "/media/cle/etc"},
        {"d:/a/../../b/./c", "/media/cle/b/c"},
        {"D:\\..", "/media/cle"},
        {"C:\\media\\cle\\..\\..\\etc", "/etc"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(chemins::versLocal(c.windows), QString::fromUtf8(c.local)) << c.windows;
    chemins::lireTableMontages = avant;
}
