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
    };
    for (const Cas& c : cas)
        EXPECT_EQ(estdossierautorise(w(c.chemin)), c.attendu) << c.chemin.toStdString();
    EXPECT_EQ(estdossierautorise(""), 0);
    EXPECT_EQ(estdossierautorise("   "), 0);

    dossierdonnees = donneesavant;
    dossierprogramme = programmeavant;
    qputenv("HOME", avant);
}
