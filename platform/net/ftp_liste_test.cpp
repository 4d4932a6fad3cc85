#include "platform/net/ftp_liste.h"
#include "platform/net/ftp_outils.h"

#include <gtest/gtest.h>

namespace
{

const QDate kAujourdhui(2024, 3, 10);

TEST(NetFtpListe, ReadsUnixAndDosLines)
{
    struct Cas {
        const char* ligne;
        std::string nom;
        long long taille;
        bool dossier;
        bool lien;
        QDateTime date;
    };
    const Cas cas[] = {
        {"-rw-r--r--   1 ana      ana          1234 Jan 05 12:00 notes.txt", "notes.txt", 1234, false, false,
         QDateTime(QDate(2024, 1, 5), QTime(12, 0))},
        // A date later than tomorrow without a year is last year's.
        {"-rw-r--r--   1 ana      ana           9 Dec 24 08:30 noel.txt", "noel.txt", 9, false, false,
         QDateTime(QDate(2023, 12, 24), QTime(8, 30))},
        {"drwxr-xr-x   2 ana      ana          4096 Mar  1  2019 vieux dossier", "vieux dossier", 0, true,
         false, QDateTime(QDate(2019, 3, 1), QTime(0, 0))},
        // No group column, a name with two inner blanks and a trailing one.
        {"-rw-r--r-- 1 1000 5000000000 Feb 29 23:59 a  b ", "a  b ", 5000000000LL, false, false,
         QDateTime(QDate(2024, 2, 29), QTime(23, 59))},
        {"lrwxrwxrwx   1 ana ana 11 Jan 05 12:00 lien -> cible/ici", "lien", 11, false, true,
         QDateTime(QDate(2024, 1, 5), QTime(12, 0))},
        {"-rw-r--r--+  1 ana ana 7 2023-11-02 17:45 iso.txt", "iso.txt", 7, false, false,
         QDateTime(QDate(2023, 11, 2), QTime(17, 45))},
        // UTF-8 names become Windows-1252; other bytes stay as they are.
        {"-rw-r--r-- 1 ana ana 3 Jan 05 12:00 \xc3\xa9t\xc3\xa9.txt", "\xe9t\xe9.txt", 3, false, false,
         QDateTime(QDate(2024, 1, 5), QTime(12, 0))},
        {"-rw-r--r-- 1 ana ana 3 Jan 05 12:00 \xe9t\xe9.txt", "\xe9t\xe9.txt", 3, false, false,
         QDateTime(QDate(2024, 1, 5), QTime(12, 0))},
        {"01-05-24  03:04PM       <DIR>          Program Files", "Program Files", 0, true, false,
         QDateTime(QDate(2024, 1, 5), QTime(15, 4))},
        {"12-31-99  12:10AM             123456 old.zip", "old.zip", 123456, false, false,
         QDateTime(QDate(1999, 12, 31), QTime(0, 10))},
        {"2024-01-05  14:20                 42 rapport final.doc", "rapport final.doc", 42, false, false,
         QDateTime(QDate(2024, 1, 5), QTime(14, 20))},
    };
    for (const Cas& c : cas) {
        ftp::Entree e;
        ASSERT_TRUE(ftp::lireLigne(c.ligne, kAujourdhui, e)) << c.ligne;
        EXPECT_EQ(e.nom, c.nom) << c.ligne;
        EXPECT_EQ(e.taille, c.taille) << c.ligne;
        EXPECT_EQ(e.dossier, c.dossier) << c.ligne;
        EXPECT_EQ(e.lien, c.lien) << c.ligne;
        EXPECT_EQ(e.date, c.date) << c.ligne;
    }
}

TEST(NetFtpListe, SkipsLinesWithoutEntriesAndTheDotFolders)
{
    const std::string texte = "total 12\r\n"
                              "drwxr-xr-x 2 ana ana 4096 Jan 05 12:00 .\r\n"
                              "drwxr-xr-x 9 ana ana 4096 Jan 05 12:00 ..\r\n"
                              "\r\n"
                              "ceci n'est pas une ligne de liste\n"
                              "-rw-r--r-- 1 ana ana 5 Jan 05 12:00 .cache\n"
                              "-rw-r--r-- 1 ana ana 5 Jan 05 12:00 dernier";
    const std::vector<ftp::Entree> e = ftp::lireListe(texte, kAujourdhui);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].nom, ".cache");
    EXPECT_EQ(e[1].nom, "dernier");
}

TEST(NetFtpOutils, RemotePathsAreResolvedFromTheCurrentFolder)
{
    struct Cas {
        const char* courant;
        const char* nom;
        const char* attendu;
    };
    const Cas cas[] = {
        {"/", "a.txt", "/a.txt"},  {"/pub", "a.txt", "/pub/a.txt"},
        {"/pub", "/x/y", "/x/y"},  {"/pub/in", "..", "/pub"},
        {"/pub", "../../..", "/"}, {"/pub", "./a//b/", "/pub/a/b"},
        {"/pub", "", "/pub"},      {"/", "/", "/"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ftp::detail::resoudre(c.courant, c.nom), c.attendu) << c.courant << " + " << c.nom;
}

TEST(NetFtpOutils, AddressesEscapeNamesAndRefuseOddHosts)
{
    EXPECT_EQ(ftp::detail::cheminAdresse("/", true), "/%2F/");
    EXPECT_EQ(ftp::detail::cheminAdresse("/pub/a b;type=a#1.txt", false), "/%2Fpub/a%20b%3Btype%3Da%231.txt");
    EXPECT_EQ(ftp::detail::cheminAdresse("/d\xc3\xa9j\xc3\xa0", true), "/%2Fd%C3%A9j%C3%A0/");

    EXPECT_EQ(ftp::detail::baseAdresse("ftp.exemple.fr", 21), "ftp://ftp.exemple.fr:21");
    EXPECT_EQ(ftp::detail::baseAdresse("::1", 2121), "ftp://[::1]:2121");
    EXPECT_EQ(ftp::detail::baseAdresse("hote", 0), "ftp://hote:21");
    for (const char* mauvais : {"", "a b", "user@hote", "hote/chemin", "hote\r\n", "h?x", "h#x"})
        EXPECT_EQ(ftp::detail::baseAdresse(mauvais, 21), "") << mauvais;
}

TEST(NetFtpOutils, SecretsAreMaskedInMessages)
{
    EXPECT_EQ(ftp::detail::masquer("PASS abc refused: abc", "abc"), "PASS **** refused: ****");
    EXPECT_EQ(ftp::detail::masquer("rien", ""), "rien");
    EXPECT_FALSE(ftp::detail::nomAcceptable("a\r\nDELE b"));
    EXPECT_FALSE(ftp::detail::nomAcceptable(std::string_view("a\0b", 3)));
    EXPECT_TRUE(ftp::detail::nomAcceptable("d\xe9j\xe0 vu"));
}

} // namespace
