// FTPFILES against a loopback FTP server (pyftpdlib) started and stopped by
// the test: connecting, listing, transfers, folder and file operations, a
// refused login, a server that is down and one that stalls.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>

#include "common/telecharge.h"
#include "platform/net/ftp.h"
#include "script/instructions/essaissysteme.h"
#include "tests/support/serveur_ftp.h"

namespace
{

const char* const kUtilisateur = "ana";
const char* const kMotDePasse = "s3cr3t";

class ServeurFtp : public essaiftp::Serveur
{
public:
    bool demarrer(QString& erreur) { return Serveur::demarrer(erreur, kUtilisateur, kMotDePasse); }
};

// The port as the 16-bit signed number FTPFILES Q takes (-1 is 65535).
int signe(int port)
{
    return port > 32767 ? port - 65536 : port;
}

class Ftp : public essaissysteme::Fixture
{
protected:
    ServeurFtp serveur;
    ftp::Delais ancien;
    void SetUp() override
    {
        Fixture::SetUp();
        ancien = ftp::delais();
        ftp::definirDelais({3000, 1500});
        QString erreur;
        if (!serveur.demarrer(erreur))
            GTEST_SKIP() << erreur.toStdString();
        QDir(serveur.racine).mkpath("docs/vide");
        QFile f(serveur.racine + "/docs/lettre.txt");
        f.open(QIODevice::WriteOnly);
        f.write("chere ana");
        f.close();
        QFile b(serveur.racine + "/docs/bloque.bin");
        b.open(QIODevice::WriteOnly);
        b.write("jamais");
    }
    void TearDown() override
    {
        ftp::definirDelais(ancien);
        Module1::portftp = 21;
        Module1::ouvreinternet(0);
        Fixture::TearDown();
    }
    std::string connexion(const std::string& mdp = kMotDePasse) const
    {
        return "FTPFILES(Q, " + std::to_string(signe(serveur.port)) + ")\nFTPFILES(C, 127.0.0.1, " +
               kUtilisateur + ", " + mdp + ", ok)\n";
    }
};

TEST_F(Ftp, ListerEtLire)
{
    ASSERT_EQ(
        lancer(connexion() +
               "FTPFILES(D, c)\nFTPFILES(F,docs, f)\nFTPFILES(G, 0, g)\nFTPFILES(H, nd, nf)\n"
               "FTPFILES(I, 0, d$)\nFTPFILES(I, 1, d2$)\nFTPFILES(J, 1, n$, t)\nFTPFILES(J, 5, n2$, t2)\n"
               "FTPFILES(G, 2, g2)\nFTPFILES(H, nd2, nf2)"),
        0);
    EXPECT_EQ(essais::nombre("ok"), 1);
    EXPECT_EQ(essais::nombre("c"), 1);
    EXPECT_EQ(essais::nombre("f"), 1);
    EXPECT_EQ(essais::nombre("g"), 1);
    EXPECT_EQ(essais::nombre("nd"), 1);
    EXPECT_EQ(essais::nombre("nf"), 2);
    EXPECT_EQ(essais::texte("d$"), "vide");
    EXPECT_EQ(essais::texte("d2$"), "");
    EXPECT_EQ(essais::texte("n$"), "lettre.txt");
    EXPECT_EQ(essais::nombre("t"), 9);
    EXPECT_EQ(essais::texte("n2$"), "");
    EXPECT_EQ(essais::nombre("t2"), 0);
    // Mode 2 lists folders only and keeps the files of the earlier listing.
    EXPECT_EQ(essais::nombre("nd2"), 1);
    EXPECT_EQ(essais::nombre("nf2"), 2);
}

TEST_F(Ftp, TransfertsEtOperations)
{
    fichiers::ecrire(Module1::dossierracine + "\\a\\envoi.txt", "envoye");
    ASSERT_EQ(
        lancer(connexion() +
               "FTPFILES(F,docs, f)\nFTPFILES(K, lettre.txt, TARVO-A:\\recu.txt, k)\n"
               "FTPFILES(L, envoi.txt, TARVO-A:\\envoi.txt, l)\nFTPFILES(N, envoi.txt, renomme.txt, n)\n"
               "FTPFILES(M, lettre.txt, m)\nFTPFILES(P, neuf, p)\nFTPFILES(O, vide, o)\n"
               "FTPFILES(M, absent.txt, m2)\nFTPFILES(K, bloque.bin, TARVO-A:\\bloque.bin, k2)\nFTPFILES(E)\n"
               "FTPFILES(D, c)\nFTPFILES(M, renomme.txt, m3)"),
        0);
    for (const char* v : {"ok", "f", "k", "l", "n", "m", "p", "o"})
        EXPECT_EQ(essais::nombre(v), 1) << v;
    EXPECT_EQ(lire(Module1::dossierracine + "\\a\\recu.txt"), "chere ana");
    QFile renomme(serveur.racine + "/docs/renomme.txt");
    ASSERT_TRUE(renomme.open(QIODevice::ReadOnly));
    EXPECT_EQ(renomme.readAll(), "envoye");
    EXPECT_FALSE(QFile::exists(serveur.racine + "/docs/lettre.txt"));
    EXPECT_TRUE(QDir(serveur.racine + "/docs/neuf").exists());
    EXPECT_FALSE(QDir(serveur.racine + "/docs/vide").exists());
    EXPECT_EQ(essais::nombre("m2"), 0);
    EXPECT_EQ(essais::nombre("k2"), 0); // the stalled transfer ends on its time-out
    EXPECT_FALSE(fichiers::existe(Module1::dossierracine + "\\a\\bloque.bin"));
    EXPECT_EQ(essais::nombre("c"), 0);
    EXPECT_EQ(essais::nombre("m3"), 0);
}

TEST_F(Ftp, ConnexionsRefusees)
{
    ASSERT_EQ(lancer(connexion("faux") + "FTPFILES(D, c)"), 0);
    EXPECT_EQ(essais::nombre("ok"), 0);
    EXPECT_EQ(essais::nombre("c"), 0);
    QTcpServer libre;
    libre.listen(QHostAddress::LocalHost, 0);
    int ferme = libre.serverPort();
    libre.close();
    ASSERT_EQ(lancer("FTPFILES(Q, " + std::to_string(signe(ferme)) + ")\nFTPFILES(C, 127.0.0.1, ana, " +
                     kMotDePasse + ", ok)\nFTPFILES(G, 0, g)"),
              0);
    EXPECT_EQ(essais::nombre("ok"), 0);
    EXPECT_EQ(essais::nombre("g"), 0);
    Vexo::programmeconfine = true;
    ASSERT_EQ(lancer(connexion()), 0);
    EXPECT_EQ(essais::nombre("ok"), 0);
}

} // namespace
