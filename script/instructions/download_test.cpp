// DOWNLOAD against a loopback HTTP server started by the test: texts,
// elements, files and pictures, a 404, a server that is down and one too
// slow to answer in time.
#include <QBuffer>
#include <QImage>
#include <QTcpServer>

#include "common/telecharge.h"
#include "platform/net/http.h"
#include "script/instructions/essaissysteme.h"
#include "tests/support/serveur_essai.h"

namespace
{

// Each test runs script statements against a local server with fixed routes, then looks at
// variables, files or the fake host's records. The network time limits and the internet session
// outlive a test, so TearDown puts back the former and closes the latter.
class Download : public essaissysteme::Fixture
{
protected:
    essaihttp::Serveur serveur;
    http::Delais ancien;
    void SetUp() override
    {
        Fixture::SetUp();
        ancien = http::delais();
        // The limits are cut so that "/lent", which answers only after 5000, runs out of time
        // without holding up the tests for long.
        http::definirDelais({3000, 1000, 1000});
        serveur.route("/texte", {200, "bonjour"});
        serveur.route("/page.html", {200, "<html><head></head>page</html>"});
        serveur.route("/lent", {200, "trop tard", 5000});
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        image.save(&b, "PNG");
        serveur.route("/photo.png", {200, png});
    }
    void TearDown() override
    {
        http::definirDelais(ancien);
        Module1::ouvreinternet(0);
        Fixture::TearDown();
    }
    std::string url(const std::string& chemin) const { return serveur.base().toStdString() + chemin; }
    // An address where nothing listens.
    static std::string adresseferme()
    {
        // Port 0 lets the system pick a free port. The number is read while the server lives, and
        // the server is destroyed on return, so connections to that port are then refused.
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        return "http://127.0.0.1:" + std::to_string(s.serverPort()) + "/texte";
    }
};

TEST_F(Download, TexteEtSession)
{
    // No statement opens the session first: B must give 1 after a mere fetch, and 0 once A has
    // closed it. The three failing fetches still run to the end without a script error.
    ASSERT_EQ(lancer("DOWNLOAD(C, " + url("/texte") + ", a$)\nDOWNLOAD(B, s)\nDOWNLOAD(C, " + url("/absent") +
                     ", b$)\nDOWNLOAD(C, " + url("/lent") + ", c$)\nDOWNLOAD(C, " + adresseferme() +
                     ", d$)\nDOWNLOAD(A, 0)\nDOWNLOAD(B, t)"),
              0);
    EXPECT_EQ(essais::texte("a$"), "bonjour");
    EXPECT_EQ(essais::nombre("s"), 1);
    EXPECT_EQ(essais::texte("b$"), ""); // 404
    EXPECT_EQ(essais::texte("c$"), ""); // time-out
    EXPECT_EQ(essais::texte("d$"), ""); // server down
    EXPECT_EQ(essais::nombre("t"), 0);
    EXPECT_TRUE(Module1::tampontelechargement.empty());
    // A literal cannot receive the text, so the statement must stop with error 1.
    EXPECT_EQ(lancer("DOWNLOAD(C, " + url("/texte") + ", \"x\")"), 1);
}

TEST_F(Download, DansLesElements)
{
    // The last element of kind 52 is 1, so the operand 5 below lands on 1; two fetches in mode 0
    // then add "bonjour" twice after the text already there.
    hote.derniers[52] = 1;
    hote.textes[{52, 1}] = "avant ";
    ASSERT_EQ(lancer("DOWNLOAD(D, 1, 5, 0, " + url("/texte") + ")\nDOWNLOAD(D, 1, 5, 0, " + url("/texte") +
                     ")\nDOWNLOAD(I, 0, 3, 1, " + url("/texte") + ")\nDOWNLOAD(I, 0, 3, 1, " +
                     url("/absent") + ")"),
              0);
    EXPECT_EQ((hote.textes[{52, 1}]), "avant bonjourbonjour");
    EXPECT_EQ((hote.textes[{49, 0}]), "bonjour"); // no text element inside the sheet: the template
}

TEST_F(Download, VersUnFichier)
{
    std::string cible = Module1::dossierracine + "\\a\\recu.txt";
    // The virtual drive path must come out under the "a" folder of the root, which is where the
    // file is looked for.
    ASSERT_EQ(lancer("DOWNLOAD(E, " + url("/texte") + ", TARVO-A:\\recu.txt)"), 0);
    EXPECT_EQ(lire(cible), "bonjour");
    // A failed fetch leaves the file as it was.
    for (const std::string& a : {url("/absent"), url("/lent"), adresseferme()}) {
        ASSERT_EQ(lancer("DOWNLOAD(E, " + a + ", TARVO-A:\\recu.txt)"), 0);
        EXPECT_EQ(lire(cible), "bonjour") << a;
    }
    // A confined program writes only inside its virtual drives.
    Vexo::programmeconfine = true;
    std::string dehors = base + "\\dehors.txt";
    // The refused path raises no script error, so the result is 0 for both statements and only the
    // absence of the first file shows the refusal.
    ASSERT_EQ(lancer("DOWNLOAD(E, " + url("/texte") + ", " + dehors + ")\nDOWNLOAD(E, " + url("/texte") +
                     ", TARVO-A:\\dedans.txt)"),
              0);
    EXPECT_FALSE(fichiers::existe(dehors));
    EXPECT_EQ(lire(Module1::dossierracine + "\\a\\dedans.txt"), "bonjour");
}

// A PNG goes through the JPEG work file; the download's own work file is gone.
TEST_F(Download, Image)
{
    // Four statements but two pictures: the blank address and the 404 must hand nothing to the
    // host. The number 30 is brought down to 25.
    ASSERT_EQ(lancer("DOWNLOAD(G, 30, " + url("/photo.png") + ")\nDOWNLOAD(H, 200, " + url("/photo.png") +
                     ")\nDOWNLOAD(G, 1,    )\nDOWNLOAD(G, 2, " + url("/absent.png") + ")"),
              0);
    ASSERT_EQ(hote.images.size(), 2u);
    EXPECT_EQ(hote.images[0].first, 25);
    // Not the operand 200 but the number the host returned for it, showing that the picture goes
    // to the element actually obtained.
    EXPECT_EQ(hote.images[1].first, 227);
    QImage lue;
    ASSERT_TRUE(lue.loadFromData(QByteArray::fromStdString(hote.images[0].second), "JPEG"));
    EXPECT_EQ(lue.size(), QSize(8, 6));
    EXPECT_FALSE(fichiers::existe(Module1::dossiertelechargement + "\\image.png"));
}

TEST_F(Download, Sondes)
{
    // Blank names must answer at once with 0 or an empty text. K empties the computer table just
    // before L, which then has no slot to read.
    ASSERT_EQ(lancer("DOWNLOAD(M,    , t)\nDOWNLOAD(N, , n$)\nDOWNLOAD(K, k)\nDOWNLOAD(L, 0, l$)"), 0);
    EXPECT_EQ(essais::nombre("t"), 0);
    EXPECT_EQ(essais::texte("n$"), "");
    EXPECT_EQ(essais::nombre("k"), 0);
    EXPECT_EQ(essais::texte("l$"), "");
}

} // namespace
