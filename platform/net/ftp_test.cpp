#include "platform/net/ftp.h"

#include "platform/fs/chemins.h"
#include "tests/support/nomsfrancais.h"
#include "tests/support/serveur_ftp.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>

#include <algorithm>

namespace
{

const char* const kUtilisateur = "ana";
const char* const kMotDePasse = "s3cr:et@ #1";

// The loopback server, logging in the test's user.
class ServeurFtp : public essaiftp::Serveur
{
public:
    bool demarrer(QString& erreur, const QString& certificat = {})
    {
        return Serveur::demarrer(erreur, kUtilisateur, kMotDePasse, certificat);
    }
};

class NetFtp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ancien_ = ftp::delais();
        QString erreur;
        if (!serveur.demarrer(erreur))
            GTEST_SKIP() << erreur.toStdString();
        ASSERT_TRUE(testenv::writeFile(serveur.racine + "/a.txt", "hello\n"));
        ASSERT_TRUE(QDir(serveur.racine).mkpath("sous"));
        local = testenv::freshDir();
    }
    void TearDown() override { ftp::definirDelais(ancien_); }

    ftp::Parametres parametres(const char* motDePasse = kMotDePasse) const
    {
        ftp::Parametres p;
        p.hote = "127.0.0.1";
        p.port = serveur.port;
        p.utilisateur = kUtilisateur;
        p.motDePasse = motDePasse;
        return p;
    }
    static std::string windows(const QString& cheminLocal) { return chemins::versWindows(cheminLocal); }

    ServeurFtp serveur;
    QString local;
    ftp::Delais ancien_;
};

std::vector<std::string> noms(const std::vector<ftp::Entree>& entrees, bool dossiers)
{
    std::vector<std::string> n;
    for (const ftp::Entree& e : entrees) {
        if (e.dossier == dossiers)
            n.push_back(e.nom);
    }
    std::sort(n.begin(), n.end());
    return n;
}

TEST_F(NetFtp, ConnectListFetchSendAndManageFolders)
{
    ftp::Session s;
    ftp::Statut st = s.connecter(parametres());
    ASSERT_TRUE(st.reussi()) << st.message;
    EXPECT_TRUE(s.connecte());
    EXPECT_EQ(s.dossierCourant(), "/");

    std::vector<ftp::Entree> entrees;
    ASSERT_TRUE(s.lister(entrees).reussi());
    EXPECT_EQ(noms(entrees, false), std::vector<std::string>{"a.txt"});
    EXPECT_EQ(noms(entrees, true), std::vector<std::string>{"sous"});
    for (const ftp::Entree& e : entrees) {
        if (e.nom == "a.txt") {
            EXPECT_EQ(e.taille, 6);
        }
        EXPECT_TRUE(e.date.isValid()) << e.nom;
    }

    // Fetch: an existing local file is replaced.
    const QString recu = local + "/recu.txt";
    ASSERT_TRUE(testenv::writeFile(recu, "ancien contenu plus long"));
    st = s.obtenir("a.txt", windows(recu));
    ASSERT_TRUE(st.reussi()) << st.message;
    EXPECT_EQ(testenv::readFile(recu), "hello\n");

    // Send, with a blank and an accented letter in the remote name: the
    // server stores it as UTF-8.
    QByteArray octets(70000, '\0');
    for (int i = 0; i < octets.size(); ++i)
        octets[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(testenv::writeFile(local + "/envoi.bin", octets));
    st = s.envoyer(windows(local + "/envoi.bin"), "d\xe9j\xe0 vu.bin");
    ASSERT_TRUE(st.reussi()) << st.message;
    EXPECT_EQ(testenv::readFile(serveur.racine + QString::fromUtf8("/déjà vu.bin")), octets);
    ASSERT_TRUE(s.lister(entrees).reussi());
    EXPECT_EQ(noms(entrees, false), (std::vector<std::string>{"a.txt", "d\xe9j\xe0 vu.bin"}));

    ASSERT_TRUE(s.renommer("d\xe9j\xe0 vu.bin", "sous/b.bin").reussi());
    EXPECT_TRUE(QFile::exists(serveur.racine + "/sous/b.bin"));

    ASSERT_TRUE(s.creerDossier("neuf").reussi());
    ASSERT_TRUE(s.changerDossier("neuf").reussi());
    EXPECT_EQ(s.dossierCourant(), "/neuf");
    ASSERT_TRUE(s.lister(entrees).reussi());
    EXPECT_TRUE(entrees.empty());
    ASSERT_TRUE(s.envoyer(windows(local + "/envoi.bin"), "c.bin").reussi());
    EXPECT_TRUE(QFile::exists(serveur.racine + "/neuf/c.bin"));
    ASSERT_TRUE(s.supprimer("c.bin").reussi());
    ASSERT_TRUE(s.changerDossier("..").reussi());
    EXPECT_EQ(s.dossierCourant(), "/");
    ASSERT_TRUE(s.supprimerDossier("neuf").reussi());
    EXPECT_FALSE(QFile::exists(serveur.racine + "/neuf"));

    ASSERT_TRUE(s.changerDossier("/sous").reussi());
    ASSERT_TRUE(s.supprimer("/sous/b.bin").reussi());
    EXPECT_FALSE(QFile::exists(serveur.racine + "/sous/b.bin"));
    ASSERT_TRUE(s.changerDossier("").reussi());
    EXPECT_EQ(s.dossierCourant(), "/");

    s.fermer();
    EXPECT_FALSE(s.connecte());
    EXPECT_EQ(s.lister(entrees).resultat, ftp::Resultat::NonConnecte);
}

// Local files named as French users name them are sent and fetched.
TEST_F(NetFtp, LocalFilesUnderFrenchNamesAreSentAndFetched)
{
    ftp::Session s;
    ASSERT_TRUE(s.connecter(parametres()).reussi());
    int k = 0;
    for (const testenv::NomFrancais& n : testenv::nomsfrancais()) {
        const QString envoi = testenv::cheminfrancais(local, n, ".txt");
        const QByteArray octets = n.fichier.toUtf8() + "\n";
        ASSERT_TRUE(testenv::writeFile(envoi, octets));
        const std::string distant = "f" + std::to_string(++k) + ".txt";
        const ftp::Statut envoye = s.envoyer(windows(envoi), distant);
        EXPECT_TRUE(envoye.reussi()) << envoi.toStdString() << " " << envoye.message;
        EXPECT_EQ(testenv::readFile(serveur.racine + "/" + QString::fromStdString(distant)), octets);
        const QString recu = testenv::cheminfrancais(local, n, " (re\u00E7u).txt");
        const ftp::Statut obtenu = s.obtenir(distant, windows(recu));
        EXPECT_TRUE(obtenu.reussi()) << recu.toStdString() << " " << obtenu.message;
        EXPECT_EQ(testenv::readFile(recu), octets) << recu.toStdString();
    }
}

TEST_F(NetFtp, RefusedOperationsLeaveLocalFilesAndFolderAlone)
{
    ftp::Session s;
    ASSERT_TRUE(s.connecter(parametres()).reussi());
    const QString cible = local + "/garde.txt";
    ASSERT_TRUE(testenv::writeFile(cible, "garde"));

    struct Cas {
        const char* quoi;
        ftp::Statut statut;
        ftp::Resultat attendu;
    };
    const Cas cas[] = {
        {"missing remote file", s.obtenir("absent.txt", windows(cible)), ftp::Resultat::Refuse},
        {"missing local file", s.envoyer(windows(local + "/absent.bin"), "x.bin"),
         ftp::Resultat::ErreurFichierLocal},
        {"missing folder", s.changerDossier("nulle/part"), ftp::Resultat::Refuse},
        {"delete missing", s.supprimer("absent.txt"), ftp::Resultat::Refuse},
        {"remove missing folder", s.supprimerDossier("absent"), ftp::Resultat::Refuse},
        {"make existing folder", s.creerDossier("sous"), ftp::Resultat::Refuse},
        {"rename missing", s.renommer("absent", "autre"), ftp::Resultat::Refuse},
        {"command smuggled in a name", s.supprimer("a.txt\r\nRMD sous"), ftp::Resultat::NomInvalide},
        {"line break in a folder", s.changerDossier("sous\nx"), ftp::Resultat::NomInvalide},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.statut.resultat, c.attendu) << c.quoi << ": " << c.statut.message;

    EXPECT_EQ(testenv::readFile(cible), "garde");
    EXPECT_EQ(QDir(local).entryList(QDir::Files | QDir::Hidden), QStringList{"garde.txt"});
    EXPECT_TRUE(QFile::exists(serveur.racine + "/a.txt"));
    EXPECT_TRUE(QFile::exists(serveur.racine + "/sous"));
    EXPECT_EQ(s.dossierCourant(), "/");
    EXPECT_TRUE(s.connecte());
}

TEST_F(NetFtp, RefusedLoginKeepsThePasswordOutOfTheMessage)
{
    ftp::Session s;
    const ftp::Statut st = s.connecter(parametres("mauvais-s3cr3t"));
    EXPECT_EQ(st.resultat, ftp::Resultat::IdentificationRefusee) << st.message;
    EXPECT_FALSE(s.connecte());
    EXPECT_EQ(st.message.find("mauvais-s3cr3t"), std::string::npos);
    std::vector<ftp::Entree> entrees;
    EXPECT_EQ(s.lister(entrees).resultat, ftp::Resultat::NonConnecte);
}

TEST_F(NetFtp, ServerDownOrBadHostIsAConnectionFailure)
{
    QTcpServer ecoute;
    ASSERT_TRUE(ecoute.listen(QHostAddress::LocalHost, 0));
    const int ferme = ecoute.serverPort();
    ecoute.close();

    ftp::Session s;
    ftp::Parametres p = parametres();
    p.port = ferme;
    EXPECT_EQ(s.connecter(p).resultat, ftp::Resultat::EchecConnexion);
    EXPECT_FALSE(s.connecte());

    p.hote = "ana@127.0.0.1";
    EXPECT_EQ(s.connecter(p).resultat, ftp::Resultat::AdresseInvalide);
}

TEST_F(NetFtp, StalledTransferEndsOnTheLoweredTimeLimitAndTheSessionGoesOn)
{
    ASSERT_TRUE(testenv::writeFile(serveur.racine + "/bloque.bin", QByteArray(1000, 'b')));
    ftp::Session s;
    ASSERT_TRUE(s.connecter(parametres()).reussi());
    const QString cible = local + "/bloque.bin";
    ASSERT_TRUE(testenv::writeFile(cible, "avant"));

    ftp::definirDelais({3000, 800});
    const ftp::Statut st = s.obtenir("bloque.bin", windows(cible));
    ftp::definirDelais(ancien_);
    EXPECT_EQ(st.resultat, ftp::Resultat::DelaiDepasse) << st.message;
    EXPECT_EQ(testenv::readFile(cible), "avant");
    EXPECT_EQ(QDir(local).entryList(QDir::Files | QDir::Hidden), QStringList{"bloque.bin"});

    // The broken connection is replaced on the next call.
    std::vector<ftp::Entree> entrees;
    const ftp::Statut suite = s.lister(entrees);
    EXPECT_TRUE(suite.reussi()) << suite.message;
    EXPECT_FALSE(entrees.empty());
}

TEST_F(NetFtp, CancelAndCloseDuringACallEndIt)
{
    ASSERT_TRUE(testenv::writeFile(serveur.racine + "/bloque.bin", QByteArray(1000, 'b')));
    ftp::Session s;
    ASSERT_TRUE(s.connecter(parametres()).reussi());

    // A handler that runs while the call waits closes the session: the call
    // ends as cancelled and the session is closed afterwards. A second call
    // meanwhile is refused as busy.
    ftp::Statut pendant;
    int tours = 0;
    s.definirAnnulation([&] {
        if (++tours == 5) {
            std::vector<ftp::Entree> e;
            pendant = s.lister(e);
            s.fermer();
        }
        return false;
    });
    const ftp::Statut st = s.obtenir("bloque.bin", windows(local + "/x.bin"));
    EXPECT_EQ(st.resultat, ftp::Resultat::Annule);
    EXPECT_EQ(pendant.resultat, ftp::Resultat::Occupe);
    EXPECT_FALSE(s.connecte());
}

// A self-signed certificate for 127.0.0.1 with its key, in one PEM file.
QString certificatEssai(QString& erreur)
{
    const QString dossier = testenv::freshDir();
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                              "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                              dossier + "/cle.pem", "-out", dossier + "/certificat.pem"});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
        erreur = "openssl n'a pas fait de certificat";
        return {};
    }
    testenv::writeFile(dossier + "/serveur.pem", testenv::readFile(dossier + "/certificat.pem") +
                                                     testenv::readFile(dossier + "/cle.pem"));
    return dossier;
}

TEST(NetFtps, ExplicitTlsChecksTheServerCertificate)
{
    QString erreur;
    const QString certificats = certificatEssai(erreur);
    if (certificats.isEmpty())
        GTEST_SKIP() << erreur.toStdString();
    ServeurFtp serveur;
    if (!serveur.demarrer(erreur, certificats + "/serveur.pem"))
        GTEST_SKIP() << erreur.toStdString();
    ASSERT_TRUE(testenv::writeFile(serveur.racine + "/a.txt", "protégé"));

    ftp::Parametres p;
    p.hote = "127.0.0.1";
    p.port = serveur.port;
    p.utilisateur = kUtilisateur;
    p.motDePasse = kMotDePasse;
    ftp::Session s;
    // Plain FTP is refused by this server; TLS with an unknown authority is
    // refused by us.
    EXPECT_FALSE(s.connecter(p).reussi());
    p.securite = ftp::Securite::TlsExplicite;
    EXPECT_EQ(s.connecter(p).resultat, ftp::Resultat::ErreurSecurite);
    EXPECT_FALSE(s.connecte());

    // Trusting the server's own certificate lets the login through, the
    // certificate kept under a name with accents. (The test server resets
    // data connections whose TLS handshake starts before the transfer
    // command, as libcurl's does, so no transfer is tried here.)
    const QString autorite = testenv::cheminfrancais(certificats, testenv::nomsfrancais().back(), ".pem");
    ASSERT_TRUE(QFile::copy(certificats + "/certificat.pem", autorite));
    p.autorites = chemins::versWindows(autorite);
    const ftp::Statut st = s.connecter(p);
    ASSERT_TRUE(st.reussi()) << st.message;
    EXPECT_EQ(s.dossierCourant(), "/");
}

} // namespace
