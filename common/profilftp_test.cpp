// FTP profiles: their file's four lines, the password never in it, kept by
// the Secret Service when one answers and for the run only otherwise.
#include "common/profilftp.h"

#include "platform/fs/chemins.h"
#include "platform/shell/secrets.h"
#include "start/globales.h"
#include "tests/support/testenv.h"
#include "tests/support/trousseau.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <cstdlib>

namespace
{

using Module1::Ecriture;
using Module1::ProfilFtp;

class Profils : public ::testing::Test
{
protected:
    void SetUp() override
    {
        base = testenv::freshDir();
        Module1::dossierdonnees = chemins::versWindows(base);
    }
    QByteArray fichier(const char* nom) const
    {
        return testenv::readFile(base + "/conf/ftp/" + nom + ".dat");
    }
    QString base;
};

TEST_F(Profils, LinesWrittenTrimmedOrAsTypedAndNamesChecked)
{
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ASSERT_TRUE(Module1::ecrireprofil("Site", {" http://exemple/ ", "", " moi ", ""}, Ecriture::Creation));
    EXPECT_EQ(fichier("Site"), "http://exemple/\r\n-\r\nmoi\r\n-\r\n");
    const auto lu = Module1::lireprofil("site");
    ASSERT_TRUE(lu.has_value());
    EXPECT_EQ(lu->hote, "-");
    EXPECT_FALSE(Module1::renseigne(lu->motdepasse));

    EXPECT_FALSE(Module1::ecrireprofil("Site", {"a", " ", "c", "d"}, Ecriture::Stockage));
    EXPECT_EQ(fichier("Site"), "http://exemple/\r\n-\r\nmoi\r\n-\r\n");
    for (const char* refus : {"a/b", "..", "", " "})
        EXPECT_FALSE(Module1::ecrireprofil(refus, {"a", "b", "c", "d"}, Ecriture::Creation)) << refus;

    EXPECT_FALSE(Module1::renommerprofil("Site", "a:b"));
    EXPECT_FALSE(Module1::renommerprofil("Site", " SITE "));
    ASSERT_TRUE(Module1::ecrireprofil("Autre", {"a", "b", "c", "-"}, Ecriture::Creation));
    EXPECT_FALSE(Module1::renommerprofil("Site", "autre"));
    EXPECT_TRUE(Module1::renommerprofil("Site", "Neuf"));
    EXPECT_FALSE(QFile::exists(base + "/conf/ftp/Site.dat"));
    EXPECT_EQ(fichier("Neuf"), "http://exemple/\r\n-\r\nmoi\r\n-\r\n");
    EXPECT_TRUE(Module1::supprimerprofil("neuf"));
    EXPECT_FALSE(QFile::exists(base + "/conf/ftp/Neuf.dat"));
}

// With a keyring: the file holds the marker, the keyring the password; a
// rename and a delete take the password along; an older file's clear
// password moves into the keyring.
TEST_F(Profils, PasswordsInTheKeyringOnly)
{
    testenv::TrousseauPrive trousseau;
    // Ready once its default keyring takes a password.
    ASSERT_TRUE(trousseau.demarrer([] { return secrets::stocker("essai", "pret", "", "x"); }));
    ASSERT_TRUE(Module1::ecrireprofil("Mon site", {"http://s/", "ftp.s:2121", "moi", " p@ss w0rd "},
                                      Ecriture::Stockage));
    EXPECT_EQ(fichier("Mon site"), "http://s/\r\nftp.s:2121\r\nmoi\r\nsecret:\r\n");
    EXPECT_EQ(secrets::lire("ftp", "mon site", "ftp.s:2121").value_or(""), " p@ss w0rd ");
    EXPECT_EQ(Module1::lireprofil("MON SITE")->motdepasse, " p@ss w0rd ");

    ASSERT_TRUE(Module1::renommerprofil("Mon site", "Perso"));
    EXPECT_FALSE(secrets::lire("ftp", "mon site", "ftp.s:2121").has_value());
    EXPECT_EQ(Module1::lireprofil("Perso")->motdepasse, " p@ss w0rd ");

    // Another host: the old host's password goes.
    ASSERT_TRUE(Module1::ecrireprofil("Perso", {"http://s/", "ftp.t", "moi", "autre"}, Ecriture::Stockage));
    EXPECT_FALSE(secrets::lire("ftp", "perso", "ftp.s:2121").has_value());
    EXPECT_EQ(secrets::lire("ftp", "perso", "ftp.t").value_or(""), "autre");

    ASSERT_TRUE(Module1::supprimerprofil("Perso"));
    EXPECT_FALSE(secrets::lire("ftp", "perso", "ftp.t").has_value());

    testenv::writeFile(base + "/conf/ftp/vieux.dat", "-\r\nftp.v\r\nmoi\r\nclair\r\n");
    EXPECT_EQ(Module1::lireprofil("Vieux")->motdepasse, "clair");
    EXPECT_EQ(fichier("vieux"), "-\r\nftp.v\r\nmoi\r\nsecret:\r\n");
    EXPECT_EQ(Module1::lireprofil("Vieux")->motdepasse, "clair");
}

// The items the service finds under these attributes, asked by another
// client (as a keyring tool would): their object paths.
QStringList trouves(const QString& nom, const QString& hote)
{
    QProcess p;
    p.start("gdbus", {"call", "--session", "--dest", "org.freedesktop.secrets", "--object-path",
                      "/org/freedesktop/secrets", "--method", "org.freedesktop.Secret.Service.SearchItems",
                      QString("{'genre': 'ftp', 'nom': '%1', 'hote': '%2'}").arg(nom, hote)});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    static const QRegularExpression objet(R"('(/org/freedesktop/secrets/collection/[^']+)')");
    QStringList l;
    for (auto m = objet.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); m.hasNext();)
        l << m.next().captured(1);
    return l;
}

// A profile named with accents keeps its password in the service under
// UTF-8 attributes, where another client finds it, and reads it back from
// there; a service that refuses the password (its keyring locked, no one
// to unlock it) makes the store fail, the old file left as it was.
TEST_F(Profils, APasswordUnderAnAccentedNameOrRefused)
{
    testenv::TrousseauPrive trousseau;
    ASSERT_TRUE(trousseau.demarrer([] { return secrets::stocker("essai", "pret", "", "x"); }));
    ASSERT_TRUE(Module1::ecrireprofil("Club \xE9t\xE9", {"-", "ftp.\xE9t\xE9", "moi", "mot \xE9t\xE9"},
                                      Ecriture::Stockage));
    EXPECT_EQ(fichier("Club \xC3\xA9t\xC3\xA9"), "-\r\nftp.\xE9t\xE9\r\nmoi\r\nsecret:\r\n");
    EXPECT_EQ(trouves(QString::fromUtf8("club été"), QString::fromUtf8("ftp.été")).size(), 1);
    EXPECT_EQ(secrets::lire("ftp", "club \xE9t\xE9", "ftp.\xE9t\xE9").value_or(""), "mot \xE9t\xE9");
    EXPECT_EQ(Module1::lireprofil("club \xE9t\xE9")->motdepasse, "mot \xE9t\xE9");

    // The default keyring locked: the service still answers, but takes nothing.
    QProcess verrou;
    verrou.start("gdbus", {"call", "--session", "--dest", "org.freedesktop.secrets", "--object-path",
                           "/org/freedesktop/secrets", "--method", "org.freedesktop.Secret.Service.Lock",
                           "['/org/freedesktop/secrets/aliases/default']"});
    ASSERT_TRUE(verrou.waitForFinished(60000) && verrou.exitCode() == 0)
        << verrou.readAllStandardError().toStdString();
    ASSERT_TRUE(secrets::disponible());
    const QByteArray avant = fichier("Club \xC3\xA9t\xC3\xA9");
    EXPECT_FALSE(
        Module1::ecrireprofil("Club \xE9t\xE9", {"-", "ftp.\xE9t\xE9", "moi", "autre"}, Ecriture::Stockage));
    EXPECT_EQ(fichier("Club \xC3\xA9t\xC3\xA9"), avant);
    EXPECT_FALSE(Module1::ecrireprofil("Neuf", {"-", "ftp.n", "moi", "autre"}, Ecriture::Stockage));
    EXPECT_TRUE(fichier("Neuf").isEmpty());
}

// Without a service: the password is never written; typed in this run it
// serves the run; a profile whose password this run does not know asks.
TEST_F(Profils, WithoutAServiceThePasswordStaysInMemory)
{
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ASSERT_TRUE(Module1::ecrireprofil("Memo", {"-", "ftp.m", "moi", "tape1"}, Ecriture::Stockage));
    EXPECT_FALSE(fichier("Memo").contains("tap"));
    EXPECT_EQ(Module1::lireprofil("Memo")->motdepasse, "tape1");

    testenv::writeFile(base + "/conf/ftp/copie.dat", "-\r\nftp.c\r\nmoi\r\nsecret:\r\n");
    EXPECT_FALSE(Module1::renseigne(Module1::lireprofil("copie")->motdepasse));
    Module1::retenirmotdepasse("copie", "ftp.c", "demande");
    EXPECT_EQ(Module1::lireprofil("copie")->motdepasse, "demande");
    EXPECT_EQ(fichier("copie"), "-\r\nftp.c\r\nmoi\r\nsecret:\r\n");
}

} // namespace
