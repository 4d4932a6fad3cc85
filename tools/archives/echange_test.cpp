// The project page's remote steps against a loopback FTP server: one
// installation publishes a program and the catalogue, another lists,
// fetches and installs it; damaged, refused and broken transfers change
// nothing.
#include "tools/archives/echange.h"

#include "archive/lot.h"
#include "common/connexionftp.h"
#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"
#include "tools/archives/essaisarchives_test.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

using namespace Module1;

namespace
{

class EchangeFtp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString erreur;
        if (!site.demarrer(erreur))
            GTEST_SKIP() << erreur.toStdString();
        local = testenv::freshDir();
        temporaire = chemins::versWindows(local + "/Temp");
        QDir().mkpath(local + "/Temp");
        ASSERT_TRUE(ouvrirsite(profil()).reussi());
    }
    ProfilFtp profil(const char* motdepasse = "secret") const
    {
        return {"http://127.0.0.1/", site.hote(), "ana", motdepasse};
    }
    std::string w(const QString& chemin) const { return chemins::versWindows(chemin); }
    QString distant(const QString& nom) const { return site.serveur.racine + "/data/" + nom; }

    essaisarchives::SiteEssai site;
    QString local;
    std::string temporaire;
};

TEST_F(EchangeFtp, PublieParLUnInstalleParLAutre)
{
    const QString un = local + "/un", deux = local + "/deux";
    testenv::writeFile(un + "/Mon jeu.bin", QByteArray(5000, 'j'));
    testenv::writeFile(un + "/Mon jeu-ddn/images/fond.png", QByteArray(3000, 'p'));
    testenv::writeFile(un + "/Mon jeu-ddn/inf-0.txt", "Un jeu\r\n");
    ASSERT_TRUE(envoyerprogramme(w(un), "Mon jeu", "Mon jeu", temporaire).reussi());
    EXPECT_EQ(testenv::readFile(distant("tarvo-mon_jeu.txt")), "Un jeu\r\n");
    EXPECT_TRUE(QFile::exists(distant("tarvo-mon_jeu.bin")));
    EXPECT_FALSE(QFile::exists(un + "/Mon jeu-ddn/vexo.bin")) << "the data folder is left as it was";
    EXPECT_TRUE(QDir(local + "/Temp").isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

    Catalogue c;
    ASSERT_TRUE(c.ajoutercategorie("Jeux"));
    ASSERT_TRUE(c.ajouterentree(0, "Mon jeu"));
    ASSERT_TRUE(publiercatalogue(c, "tarvo.bin", temporaire).reussi());
    EXPECT_FALSE(QFile::exists(distant("tarvo.bin.part")));

    // The other installation.
    connexionftp().fermer();
    ASSERT_TRUE(ouvrirsite(profil()).reussi());
    Catalogue lu;
    ASSERT_TRUE(lirecatalogue(lu, "tarvo.bin", temporaire).reussi());
    EXPECT_EQ(lu.ecrire(), c.ecrire());
    EXPECT_EQ(listerdistants(), std::vector<std::string>{"Mon jeu"});
    QDir().mkpath(deux);
    testenv::writeFile(deux + "/Mon jeu-ddn/a-garder.txt", "garde");
    std::string demande;
    const Telechargement t =
        telechargerprogramme("Mon jeu", w(deux), "http://127.0.0.1/", temporaire, [&](const std::string& s) {
            demande = s;
            return true;
        });
    ASSERT_EQ(t.etat, Telechargement::Installe) << t.message;
    EXPECT_EQ(demande, "http://127.0.0.1/") << "the confirmation names the site";
    EXPECT_EQ(testenv::readFile(deux + "/Mon jeu.bin"), testenv::readFile(un + "/Mon jeu.bin"));
    EXPECT_EQ(testenv::readFile(deux + "/Mon jeu-ddn/images/fond.png"),
              testenv::readFile(un + "/Mon jeu-ddn/images/fond.png"));
    EXPECT_EQ(testenv::readFile(deux + "/Mon jeu-ddn/a-garder.txt"), "garde");
    EXPECT_EQ(testenv::readFile(deux + "/Mon jeu-ddn/origine.txt"), "http://127.0.0.1/\r\n");
    EXPECT_FALSE(QFile::exists(deux + "/Mon jeu-ddn/vexo.bin"));
}

// A truncated archive, a refused confirmation, a missing program and a
// name that would leave the folder: the local program stays as it was.
TEST_F(EchangeFtp, RienNeChangeSansArchiveSaineNiAccord)
{
    const QString un = local + "/un", deux = local + "/deux";
    testenv::writeFile(un + "/Casse.bin", QByteArray(20000, 'c'));
    ASSERT_TRUE(envoyerprogramme(w(un), "Casse", "Casse", temporaire).reussi());
    testenv::writeFile(deux + "/Casse.bin", "ancien");
    const QByteArray entier = testenv::readFile(distant("tarvo-casse.bin"));

    int demandes = 0;
    const auto accord = [&](const std::string&) {
        ++demandes;
        return true;
    };
    testenv::writeFile(distant("tarvo-casse.bin"), entier.left(entier.size() / 2));
    Telechargement t = telechargerprogramme("Casse", w(deux), "site", temporaire, accord);
    EXPECT_EQ(t.etat, Telechargement::Abime);
    EXPECT_FALSE(t.message.empty());
    EXPECT_EQ(demandes, 0) << "a damaged archive is not offered";

    testenv::writeFile(distant("tarvo-casse.bin"), entier);
    t = telechargerprogramme("Casse", w(deux), "site", temporaire, [](const std::string&) { return false; });
    EXPECT_EQ(t.etat, Telechargement::Annule);

    t = telechargerprogramme("Absent", w(deux), "site", temporaire, accord);
    EXPECT_EQ(t.etat, Telechargement::Echec);
    EXPECT_FALSE(t.message.empty());

    for (const char* nom : {"../x", "a\\b", "c:d"}) {
        t = telechargerprogramme(nom, w(deux), "site", temporaire, accord);
        EXPECT_EQ(t.etat, Telechargement::Echec) << nom;
    }
    EXPECT_EQ(demandes, 0);
    EXPECT_EQ(testenv::readFile(deux + "/Casse.bin"), "ancien");
    EXPECT_FALSE(QDir(deux + "/Casse-ddn").exists());
    EXPECT_TRUE(QDir(local + "/Temp").isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// An upload that cannot finish leaves the site's old catalogue; one of
// more than 1 MB is not read.
TEST_F(EchangeFtp, LAncienCatalogueResteSurEchec)
{
    Catalogue c;
    ASSERT_TRUE(c.ajoutercategorie("jeux"));
    ASSERT_TRUE(publiercatalogue(c, "tarvo.bin", temporaire).reussi());
    const QByteArray ancien = testenv::readFile(distant("tarvo.bin"));
    // The work name taken by a folder: the upload fails before any rename.
    ASSERT_TRUE(QDir().mkpath(distant("tarvo.bin.part")));
    ASSERT_TRUE(c.ajoutercategorie("outils"));
    EXPECT_FALSE(publiercatalogue(c, "tarvo.bin", temporaire).reussi());
    EXPECT_EQ(testenv::readFile(distant("tarvo.bin")), ancien);

    testenv::writeFile(distant("vexo.bin"), "BIN:12\r\n" + QByteArray(1024 * 1024 + 10, 'x'));
    Catalogue gros;
    const ftp::Statut s = lirecatalogue(gros, "vexo.bin", temporaire);
    EXPECT_FALSE(s.reussi());
    EXPECT_FALSE(s.message.empty());
}

// The server gone while the page still holds its connection: the fetch
// fails and the local program stays.
TEST_F(EchangeFtp, ServeurArreteRienNeChange)
{
    const QString un = local + "/un", deux = local + "/deux";
    testenv::writeFile(un + "/Gros.bin", QByteArray(200000, 'g'));
    ASSERT_TRUE(envoyerprogramme(w(un), "Gros", "Gros", temporaire).reussi());
    testenv::writeFile(deux + "/Gros.bin", "ancien");
    site.serveur.arreter();
    int demandes = 0;
    const Telechargement t =
        telechargerprogramme("Gros", w(deux), "site", temporaire, [&](const std::string&) {
            ++demandes;
            return true;
        });
    EXPECT_EQ(t.etat, Telechargement::Echec);
    EXPECT_FALSE(t.message.empty());
    EXPECT_EQ(demandes, 0);
    EXPECT_EQ(testenv::readFile(deux + "/Gros.bin"), "ancien");
    EXPECT_FALSE(QDir(deux + "/Gros-ddn").exists());
}

// A loopback server over `racine` that sends files at 64 KB/s, so that a
// test can stop it in the middle of a download.
const char* const serveurlent = R"(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer
a = DummyAuthorizer()
a.add_user("ana", "secret", sys.argv[1], perm="elradfmwMT")
class Lent(ThrottledDTPHandler):
    write_limit = 65536
FTPHandler.authorizer = a
FTPHandler.dtp_handler = Lent
s = FTPServer(("127.0.0.1", 0), FTPHandler)
print("PORT %d" % s.socket.getsockname()[1], flush=True)
s.serve_forever()
)";

// The server killed once the first bytes of the program have come: the
// transfer breaks, nothing is asked and the local program stays.
TEST_F(EchangeFtp, ServeurArreteAuMilieuDuTelechargement)
{
    QProcess lent;
    lent.start(essaiftp::pythonAvecServeur(), {"-c", serveurlent, site.serveur.racine});
    QByteArray sortie;
    while (!sortie.contains('\n') && lent.waitForReadyRead(20000))
        sortie += lent.readAllStandardOutput();
    ASSERT_TRUE(sortie.startsWith("PORT ")) << sortie.toStdString();
    const std::string hote = "127.0.0.1:" + sortie.mid(5).trimmed().toStdString();

    const QString un = local + "/un", deux = local + "/deux";
    QByteArray gros(600000, 0);
    QRandomGenerator graine(7);
    for (char& c : gros)
        c = char(graine.bounded(256));
    testenv::writeFile(un + "/Gros.bin", gros);
    ASSERT_TRUE(ouvrirsite({"-", hote, "ana", "secret"}).reussi());
    ASSERT_TRUE(envoyerprogramme(w(un), "Gros", "Gros", temporaire).reussi());
    testenv::writeFile(deux + "/Gros.bin", "ancien");

    // Watches, from another thread (the main one is in the transfer), the
    // files this process holds open in the work folder: the one receiving
    // the program has no name until it is whole, so it is found by its
    // descriptor.
    const qint64 pid = lent.processId();
    const std::string travail = (local + "/Temp").toStdString();
    std::atomic<bool> tue = false, fini = false;
    std::thread veilleur([&] {
        namespace fs = std::filesystem;
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!fini && !tue && std::chrono::steady_clock::now() < fin) {
            std::error_code e;
            for (fs::directory_iterator it("/proc/self/fd", e), bout; !e && it != bout; it.increment(e)) {
                std::error_code f;
                const std::string cible = fs::read_symlink(it->path(), f).string();
                if (!f && cible.rfind(travail, 0) == 0 && fs::is_regular_file(it->path(), f) &&
                    fs::file_size(it->path(), f) > 0 && !f) {
                    ::kill(pid_t(pid), SIGKILL);
                    tue = true;
                    break;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    int demandes = 0;
    const Telechargement t =
        telechargerprogramme("Gros", w(deux), "site", temporaire, [&](const std::string&) {
            ++demandes;
            return true;
        });
    fini = true;
    veilleur.join();
    lent.waitForFinished(20000);
    ASSERT_TRUE(tue) << "the transfer ended before the server was stopped";
    EXPECT_EQ(t.etat, Telechargement::Echec);
    EXPECT_FALSE(t.message.empty());
    EXPECT_EQ(demandes, 0);
    EXPECT_EQ(testenv::readFile(deux + "/Gros.bin"), "ancien");
    EXPECT_FALSE(QDir(deux + "/Gros-ddn").exists());
}

// A bundle over FTP, back over HTTP from the same root into another
// bundle folder, byte for byte with its description; a bundle the site
// does not have changes nothing.
TEST_F(EchangeFtp, UnLotParFtpRevientParHttp)
{
    const QString lot = local + "/Backup/lots/semaine.tarvo";
    testenv::writeFile(local + "/data/backup/vexo/A/a-jeu.tarvo", "archive");
    std::vector<tarvo::lot::Ligne> lignes{{"Bureau : A : Jeu"}};
    tarvo::lot::Contexte c;
    c.racine = w(local + "/data/backup/vexo");
    c.groupes = {"Bureau"};
    QDir().mkpath(local + "/Backup/lots");
    ASSERT_TRUE(tarvo::lot::creerlot(lignes, w(lot), c));
    testenv::writeFile(local + "/Backup/lots/semaine.txt", "La semaine\r\n");
    ASSERT_TRUE(envoyerlot(w(lot), "Semaine", temporaire).reussi());
    EXPECT_EQ(listerdistants("vexo"), std::vector<std::string>{"Semaine"});

    essaisarchives::SiteHttp http;
    ASSERT_TRUE(http.demarrer(site.serveur.racine));
    const std::string adresse = http.adresse() + "data/";

    const QString autre = local + "/Backup/recus";
    QDir().mkpath(autre);
    Telechargement t = telechargerlot(adresse, "Semaine", w(autre), temporaire);
    ASSERT_EQ(t.etat, Telechargement::Installe) << t.message;
    EXPECT_EQ(testenv::readFile(autre + "/Semaine.tarvo"), testenv::readFile(lot));
    EXPECT_EQ(testenv::readFile(autre + "/Semaine.txt"), "La semaine\r\n");

    testenv::writeFile(autre + "/Absent.tarvo", "garde");
    t = telechargerlot(adresse, "Absent", w(autre), temporaire);
    EXPECT_EQ(t.etat, Telechargement::Echec);
    EXPECT_EQ(testenv::readFile(autre + "/Absent.tarvo"), "garde");
    // Not a bundle: refused, nothing written.
    testenv::writeFile(distant("vexo-faux.bin"), "pas un lot");
    t = telechargerlot(adresse, "Faux", w(autre), temporaire);
    EXPECT_EQ(t.etat, Telechargement::Abime);
    EXPECT_FALSE(QFile::exists(autre + "/Faux.tarvo"));
}

// A wrong password opens nothing.
TEST_F(EchangeFtp, MauvaisMotDePasse)
{
    connexionftp().fermer();
    const ftp::Statut s = ouvrirsite(profil("faux"));
    EXPECT_EQ(s.resultat, ftp::Resultat::IdentificationRefusee);
    EXPECT_FALSE(connexionftp().connecte());
}

} // namespace
