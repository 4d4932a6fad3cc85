#include "common/dossierautorise.h"

#include "platform/fs/chemins.h"
#include "start/globales.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

std::string w(const QString& local)
{
    return chemins::versWindows(local);
}

} // namespace

// The home folder is a temporary one, holding a link to /usr, a data
// folder and a program folder of its own.
TEST(DossierAutorise, SystemFoldersTheHomeAndTheDataFolderAreRefused)
{
    QTemporaryDir maison;
    ASSERT_TRUE(maison.isValid());
    const QByteArray avant = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(maison.path()));
    const std::string donneesavant = dossierdonnees, programmeavant = dossierprogramme;
    QDir(maison.path()).mkpath(".local/share/Tarvo/data/conf");
    QDir(maison.path()).mkpath("programme/data");
    QDir(maison.path()).mkpath("Documents");
    dossierdonnees = w(maison.path() + "/.local/share/Tarvo/data");
    dossierprogramme = w(maison.path() + "/programme");
    ASSERT_TRUE(QFile::link("/usr", maison.path() + "/systeme"));
    ASSERT_TRUE(QFile::link("/etc", maison.path() + "/Documents/reglages"));
    ASSERT_TRUE(QFile::link(maison.path(), maison.path() + "/Documents/maison"));
    ASSERT_TRUE(QFile::link(maison.path() + "/absent", maison.path() + "/Documents/brise"));
    const QString voisin = QDir::cleanPath(maison.path() + "/../voisin-absent");

    struct Cas {
        QString chemin;
        int16_t attendu;
    };
    const Cas cas[] = {
        {"/", 0},
        {"/etc", 0},
        {"/etc/../etc/x", 0},
        {"/usr/share/doc", 0},
        {"/lib64", 0},
        {"/var/tmp/x", 0},
        {maison.path() + "/systeme", 0},
        {maison.path() + "/systeme/bin/x", 0},
        {maison.path(), 0},
        {maison.path() + "/Documents/..", 0},
        {maison.path() + "/.local/share/Tarvo/data", 0},
        {maison.path() + "/programme", 0},
        {maison.path() + "/programme/data/gif", 0},
        {maison.path() + "/Documents/x", -1},
        {maison.path() + "/Documents", -1},
        {maison.path() + "/.local/share/Tarvo/data/conf", -1},
        {maison.path() + "/nouveau/dossier/fichier.txt", -1},
        {"/etcetera", -1},
        // Beside allowed names of the same folder: links leading elsewhere,
        // the home among its neighbours, a link leading nowhere.
        {maison.path() + "/Documents/reglages", 0},
        {maison.path() + "/Documents/maison", 0},
        {maison.path() + "/Documents/maison/x", -1},
        {maison.path() + "/Documents/brise", -1},
        {voisin, -1},
        {maison.path() + "/systeme/nouveau.txt", 0},
        {maison.path() + "/Documents/x/..", -1},
        {maison.path() + "/Documents/x/../..", 0},
        {"/etcetera/../etc", 0},
        // Names beside the data and program folders, and below them.
        {maison.path() + "/.local/share/Tarvo/autre", -1},
        {maison.path() + "/.local/share/Tarvo/data/nouveau.txt", -1},
        {maison.path() + "/programme/nouveau.txt", 0},
        {maison.path() + "/programme.txt", -1},
        {maison.path() + "/.local/share/Tarvo/data", 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(estdossierautorise(w(c.chemin)), c.attendu) << c.chemin.toStdString();
    EXPECT_EQ(estdossierautorise(""), 0);
    EXPECT_EQ(estdossierautorise("   "), 0);

    // A batch gives every path the same answer, whatever it checked before:
    // the table twice over, each folder met again.
    DossiersAutorises lot;
    for (int tour = 0; tour < 2; ++tour)
        for (const Cas& c : cas)
            EXPECT_EQ(lot.verifier(w(c.chemin)), c.attendu) << tour << " " << c.chemin.toStdString();
    EXPECT_EQ(lot.verifier(""), 0);
    EXPECT_EQ(lot.verifier("   "), 0);
    // And within a batch of names, where free names are told without
    // asking the disk: links and names that exist are still seen.
    {
        chemins::NomsEnLot noms;
        DossiersAutorises dansLot;
        for (int tour = 0; tour < 2; ++tour)
            for (const Cas& c : cas)
                EXPECT_EQ(dansLot.verifier(w(c.chemin)), c.attendu)
                    << "batch " << tour << " " << c.chemin.toStdString();
        // Names of one folder one after the other, as a copy's are: the
        // free ones take the folder's verdict, the links beside them are
        // followed still, in whatever case they are spelled.
        const Cas suite[] = {
            {maison.path() + "/Documents/x", -1},        {maison.path() + "/Documents/reglages", 0},
            {maison.path() + "/Documents/y", -1},        {maison.path() + "/Documents/REGLAGES", 0},
            {maison.path() + "/Documents/Maison", 0},    {maison.path() + "/Documents/z", -1},
            {maison.path() + "/Documents/brise", -1},    {maison.path() + "/Documents/maison", 0},
            {maison.path() + "/systeme/nouveau.txt", 0}, {maison.path() + "/systeme/autre.txt", 0},
            {maison.path() + "/Documents/..", 0},        {maison.path() + "/Documents/.", -1},
        };
        DossiersAutorises suivis;
        for (const Cas& c : suite)
            EXPECT_EQ(suivis.verifier(w(c.chemin)), c.attendu) << "one folder " << c.chemin.toStdString();
    }

    dossierdonnees = donneesavant;
    dossierprogramme = programmeavant;
    qputenv("HOME", avant);
}
