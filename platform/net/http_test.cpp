/*
 * Runs real fetches against a small test server that lives on the same thread. It can only answer
 * while http::obtenir or http::obtenirFichier processes events, so each successful fetch also
 * proves that the wait yields. The fixture shortens the process-wide time limits for each test and
 * restores them afterwards. The cases cover the body and status, the kinds of failure,
 * cancellation, address encoding, sessions and the replacement of files.
 */
#include "platform/net/http.h"
#include "tests/support/serveur_essai.h"

#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>

namespace
{

using essaihttp::Route;

// Short limits so that the failing cases end quickly.
class NetHttp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The limits are shared by the whole process, so the previous ones are kept for TearDown;
        // otherwise later tests would inherit the short ones.
        ancien_ = http::delais();
        // In order: 4000 ms in all, 600 ms without progress, 2000 ms to connect. A silent server
        // is thus given up after about 600 ms, well before the overall limit.
        http::definirDelais({4000, 600, 2000});
    }
    void TearDown() override { http::definirDelais(ancien_); }

    std::string adresse(const char* chemin) const { return serveur.base().toStdString() + chemin; }

    essaihttp::Serveur serveur;
    http::Delais ancien_;
};

TEST_F(NetHttp, GetToMemoryGivesBodyAndStatus)
{
    // Eight bytes up to the line feed and three for the accented word make 11. The CR LF pair and
    // the bytes above 0x7F must arrive unchanged.
    serveur.route("/a.txt", Route{200, QByteArray("BIN:12\r\n\xe9t\xe9", 11)});
    const http::Reponse r = http::obtenir(adresse("/a.txt"));
    EXPECT_TRUE(r.reussi()) << r.message;
    EXPECT_EQ(r.statut, 200);
    EXPECT_EQ(r.corps, std::string("BIN:12\r\n\xe9t\xe9", 11));
}

TEST_F(NetHttp, FailuresAreReportedByKind)
{
    serveur.route("/lent", Route{200, "tard", 0, true});
    serveur.route("/coupe", Route{200, QByteArray(4000, 'x'), 0, false, false, true});
    serveur.route("/brut", Route{200, "ceci n'est pas du HTTP\r\n\r\n", 0, false, true});
    const std::string ferme = QString("http://127.0.0.1:%1/x").arg(essaihttp::portFerme()).toStdString();

    struct Cas {
        std::string adresse;
        http::Resultat attendu;
    };
    // No route is set for /absent, so the server's own error answer is what gives ErreurStatut.
    // The last three addresses are refused before any transfer starts.
    const Cas cas[] = {
        {adresse("/absent"), http::Resultat::ErreurStatut},
        {adresse("/lent"), http::Resultat::DelaiDepasse},
        {adresse("/coupe"), http::Resultat::DelaiDepasse},
        {adresse("/brut"), http::Resultat::Erreur},
        {ferme, http::Resultat::EchecConnexion},
        {"ftp://127.0.0.1/x", http::Resultat::AdresseInvalide},
        {"pas une adresse", http::Resultat::AdresseInvalide},
        {"", http::Resultat::AdresseInvalide},
    };
    for (const Cas& c : cas) {
        const http::Reponse r = http::obtenir(c.adresse);
        EXPECT_EQ(r.resultat, c.attendu) << c.adresse << " : " << r.message;
        EXPECT_FALSE(r.reussi()) << c.adresse;
    }
}

TEST_F(NetHttp, NotFoundKeepsStatusAndBody)
{
    // The fetch fails, yet its status and the server's text must both reach the caller.
    const http::Reponse r = http::obtenir(adresse("/absent"));
    EXPECT_EQ(r.statut, 404);
    EXPECT_NE(r.corps.find("absent"), std::string::npos);
}

TEST_F(NetHttp, WaitingKeepsTheEventLoopRunning)
{
    // The server only answers from a timer of this thread's event loop.
    serveur.route("/tard", Route{200, "ok", 150});
    bool tic = false;
    // Due at 10 ms, long before the answer at 150 ms, so it fires during the fetch only if events
    // are processed.
    QTimer::singleShot(10, [&] { tic = true; });
    const http::Reponse r = http::obtenir(adresse("/tard"));
    EXPECT_TRUE(r.reussi()) << r.message;
    EXPECT_TRUE(tic);
}

TEST_F(NetHttp, CancelEndsTheFetch)
{
    serveur.route("/lent", Route{200, "tard", 0, true});
    int appels = 0;
    http::Options o;
    // False for the first three polls and true from the fourth, so the fetch is stopped while
    // already waiting. That must happen within the 600 ms limit, or the result would be
    // DelaiDepasse.
    o.annuler = [&] { return ++appels > 3; };
    const http::Reponse r = http::obtenir(adresse("/lent"), o);
    EXPECT_EQ(r.resultat, http::Resultat::Annule);
}

TEST_F(NetHttp, AddressIsEncoded)
{
    // Registered in encoded form: the blank becomes %20, and the Windows-1252 byte E9 becomes the
    // UTF-8 pair C3 A9. The fragment must not appear in the request.
    serveur.route("/dossier%20un/caf%C3%A9.txt", Route{200, "ok"});
    const http::Reponse r = http::obtenir(adresse("/dossier un/caf\xe9.txt#frag"));
    EXPECT_TRUE(r.reussi()) << r.message;
    ASSERT_FALSE(serveur.demandes().isEmpty());
    EXPECT_EQ(serveur.demandes().last().toStdString(), "/dossier%20un/caf%C3%A9.txt");
}

TEST_F(NetHttp, SessionServesSeveralFetches)
{
    serveur.route("/un", Route{200, "1"});
    serveur.route("/deux", Route{200, "2"});
    http::Options o;
    // Both fetches use this one session; the second shows that it remains usable after the first
    // has freed its handle.
    o.session = std::make_shared<http::Session>();
    ASSERT_TRUE(o.session->valide());
    EXPECT_EQ(http::obtenir(adresse("/un"), o).corps, "1");
    EXPECT_EQ(http::obtenir(adresse("/deux"), o).corps, "2");
}

TEST_F(NetHttp, FileIsReplacedOnlyOnSuccess)
{
    const QString dossier = testenv::freshDir();
    const QString local = dossier + "/cible.bin";
    ASSERT_TRUE(testenv::writeFile(local, "ancien"));
    const std::string cible = chemins::versWindows(local);
    // The length is explicit because the content holds a zero byte: seven letters, the zero and
    // 0x01 make 9.
    serveur.route("/nouveau", Route{200, QByteArray("nouveau\0\x01", 9)});
    serveur.route("/coupe", Route{200, QByteArray(4000, 'x'), 0, false, false, true});

    // One failure is a complete answer with a bad status, the other a transfer that never
    // completes; neither may touch the old content.
    for (const char* echec : {"/absent", "/coupe"}) {
        const http::Reponse r = http::obtenirFichier(adresse(echec), cible);
        EXPECT_FALSE(r.reussi()) << echec;
        EXPECT_EQ(testenv::readFile(local), "ancien") << echec;
    }
    // Hidden files are listed too, so a temporary file left by either failure would show up.
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files | QDir::Hidden), QStringList{"cible.bin"});

    const http::Reponse r = http::obtenirFichier(adresse("/nouveau"), cible);
    EXPECT_TRUE(r.reussi()) << r.message;
    EXPECT_EQ(testenv::readFile(local), QByteArray("nouveau\0\x01", 9));
}

TEST_F(NetHttp, FileIntoMissingFolderFails)
{
    serveur.route("/nouveau", Route{200, "x"});
    // Only the fresh folder exists, not its "absent" subfolder, so the temporary file cannot be
    // created.
    const std::string cible = chemins::versWindows(testenv::freshDir() + "/absent/cible.bin");
    EXPECT_EQ(http::obtenirFichier(adresse("/nouveau"), cible).resultat, http::Resultat::ErreurEcriture);
}

} // namespace
