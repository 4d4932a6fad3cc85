// The process's FTP connection against a loopback server: a site opened
// into its "data" folder, refusals, and files published whole or not at all.
#include "common/connexionftp.h"

#include "platform/fs/chemins.h"
#include "tests/support/serveur_ftp.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace
{

TEST(ConnexionFtp, HostAndPort)
{
    const struct {
        const char* hote;
        const char* nom;
        int port;
    } cas[] = {
        {"ftp.exemple", "ftp.exemple", 21},
        {" ftp.exemple:2121 ", "ftp.exemple", 2121},
        {"h:0", "h", -1},
        {"h:70000", "h", -1},
        {"h:12a", "h", -1},
        {"h:", "h", -1},
    };
    for (const auto& c : cas) {
        std::string nom;
        int port = 0;
        Module1::decouperhote(c.hote, nom, port);
        EXPECT_EQ(nom, c.nom) << c.hote;
        EXPECT_EQ(port, c.port) << c.hote;
    }
}

class ConnexionFtpServeur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ancien = ftp::delais();
        ftp::definirDelais({10000, 10000});
        QString erreur;
        if (!serveur.demarrer(erreur, "ana", "mot, de passe"))
            GTEST_SKIP() << erreur.toStdString();
        local = testenv::freshDir();
    }
    void TearDown() override
    {
        Module1::connexionftp().fermer();
        ftp::definirDelais(ancien);
    }
    Module1::ProfilFtp profil(const char* motdepasse = "mot, de passe") const
    {
        return {"-", "127.0.0.1:" + std::to_string(serveur.port), "ana", motdepasse};
    }

    essaiftp::Serveur serveur;
    QString local;
    ftp::Delais ancien;
};

TEST_F(ConnexionFtpServeur, ASiteOpensInItsDataFolder)
{
    // A folder "DATA" already there is the one entered.
    QDir().mkpath(serveur.racine + "/DATA");
    ASSERT_TRUE(Module1::ouvrirsite(profil()).reussi());
    EXPECT_EQ(Module1::connexionftp().dossierCourant(), "/DATA");
    EXPECT_FALSE(QDir(serveur.racine + "/data").exists());

    // Without one, "data" is made. (The test server works in the folder of
    // its last command, so that folder is renamed, not removed.)
    Module1::connexionftp().fermer();
    ASSERT_TRUE(QDir(serveur.racine).rename("DATA", "ancien"));
    const ftp::Statut st = Module1::ouvrirsite(profil());
    ASSERT_TRUE(st.reussi()) << st.message;
    EXPECT_TRUE(QDir(serveur.racine + "/data").exists());
    EXPECT_EQ(Module1::connexionftp().dossierCourant(), "/data");

    // A wrong password, or a profile without one, leaves no connection.
    EXPECT_EQ(Module1::ouvrirsite(profil("faux")).resultat, ftp::Resultat::IdentificationRefusee);
    EXPECT_FALSE(Module1::connexionftp().connecte());
    const ftp::Statut encore = Module1::ouvrirsite(profil());
    ASSERT_TRUE(encore.reussi()) << static_cast<int>(encore.resultat) << " " << encore.message;
    EXPECT_EQ(Module1::ouvrirsite(profil("-")).resultat, ftp::Resultat::IdentificationRefusee);
    EXPECT_FALSE(Module1::connexionftp().connecte());
}

TEST_F(ConnexionFtpServeur, PublishedWholeOrNotAtAll)
{
    ASSERT_TRUE(Module1::ouvrirsite(profil()).reussi());
    QByteArray octets(300000, '\0');
    for (int i = 0; i < octets.size(); ++i)
        octets[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(testenv::writeFile(local + "/vexo.bin", octets));
    const std::string fichier = chemins::versWindows(local + "/vexo.bin");
    ASSERT_TRUE(Module1::publier(fichier, "vexo.bin").reussi());
    EXPECT_EQ(testenv::readFile(serveur.racine + "/data/vexo.bin"), octets);
    EXPECT_FALSE(QFile::exists(serveur.racine + "/data/vexo.bin.part"));

    // Over the old one; then a send that fails keeps what the site had.
    ASSERT_TRUE(testenv::writeFile(local + "/vexo.bin", "neuf"));
    ASSERT_TRUE(Module1::publier(fichier, "vexo.bin").reussi());
    EXPECT_EQ(testenv::readFile(serveur.racine + "/data/vexo.bin"), "neuf");
    EXPECT_FALSE(Module1::publier(chemins::versWindows(local + "/absent.bin"), "vexo.bin").reussi());
    EXPECT_EQ(testenv::readFile(serveur.racine + "/data/vexo.bin"), "neuf");
    EXPECT_EQ(QDir(serveur.racine + "/data").entryList(QDir::Files), QStringList{"vexo.bin"});
}

} // namespace
