// Web page views in the run-time window under a real X server: pages
// served on the loopback by a test server, read back as HTML, frames and
// titles; a server that never answers, whose wait Escape ends.
#include "tests/xvfb/programme_x.h"

#include "platform/fs/chemins.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace
{

class Web : public xvfb::Programme
{
protected:
    QProcess serveur;
    int port = 0;

    void TearDown() override
    {
        xvfb::Programme::TearDown();
        if (serveur.state() != QProcess::NotRunning) {
            serveur.kill();
            serveur.waitForFinished(10000);
        }
    }
    void ecrire(const char* nom, const char* contenu)
    {
        QFile f(dossier.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    // Python's HTTP server over the test folder, on a free loopback port.
    void servir()
    {
        QTcpServer libre;
        ASSERT_TRUE(libre.listen(QHostAddress::LocalHost));
        port = libre.serverPort();
        libre.close();
        serveur.setWorkingDirectory(dossier.path());
        serveur.start("python3", {"-m", "http.server", QString::number(port), "--bind", "127.0.0.1"});
        ASSERT_TRUE(serveur.waitForStarted(10000));
        QTcpSocket essai;
        ASSERT_TRUE(xvfb::attendre(
            [&] {
                essai.connectToHost("127.0.0.1", static_cast<quint16>(port));
                const bool ok = essai.waitForConnected(200);
                essai.abort();
                return ok;
            },
            60000));
    }
    std::string adresse(const char* page) const
    {
        return "http://127.0.0.1:" + std::to_string(port) + "/" + page;
    }
};

TEST_F(Web, PagesAreLoadedAndReadBack)
{
    // The page's alert stays quiet: no box stops the wait for the page.
    ecrire("a.html", "<html><head><title>Accueil</title></head><body><p id=\"x\">Bonjour</p>"
                     "<script>alert('Bienvenue');</script>"
                     "<iframe src=\"b.html\"></iframe><iframe src=\"b.html\"></iframe></body></html>");
    ecrire("b.html", "<html><head><title>Cadre</title></head><body>dedans</body></html>");
    servir();
    lancer({"WINDOW(A, 700, 500)\nWINDOW(D,Navigateur)\nWEBBROWSER(A, 0, 1, 10, 10, 600, 400)\n"
            "WEBBROWSER(K, 0, 1," +
            adresse("a.html") +
            ")\nWEBBROWSER(R, 0, 1, h$)\nWEBBROWSER(S, 0, 1, n)\nWEBBROWSER(T, 0, 1, 7, t$)\n"
            "WEBBROWSER(U, 0, 1, 0, u$)\nWEBBROWSER(Q, 0, 1, 9)\nfini = 1\nEND(A)\n"},
           300);
    // Every statement ran (an error ends the run before `fini`), then END
    // ended the program.
    const QJsonObject e = fin(330000);
    EXPECT_EQ(var(e, "fini"), 1);
    EXPECT_EQ(e["end"].toInt(), 1);
    EXPECT_NE(vartexte(e, "h$").find("<p id=\"x\">Bonjour</p>"), std::string::npos);
    EXPECT_EQ(var(e, "n"), 2);
    EXPECT_EQ(vartexte(e, "t$"), "Cadre"); // frame 7 is the last, 1
    EXPECT_EQ(vartexte(e, "u$"), adresse("b.html"));
}

TEST_F(Web, EscapeEndsTheWaitForAServerThatNeverAnswers)
{
    // Accepts the connection and never answers. A click on the label
    // starts the wait.
    QTcpServer muet;
    ASSERT_TRUE(muet.listen(QHostAddress::LocalHost));
    lancer({"WINDOW(A, 400, 300)\nWINDOW(D,Attente)\nWEBBROWSER(A, 1, 1, 10, 60, 300, 200)\n"
            "LABEL(A, 0, 1, 20, 20, 100, 24, Arial, 10,Aller, 2, 1, 1, 14737632, 0, 20, 1)\n",
            "SUBROUTINE(1)\ndebut = 1\nWEBBROWSER(K, 1, 1,http://127.0.0.1:" +
                std::to_string(muet.serverPort()) + "/)\napres = 1\nENDSUB(A)\n"},
           300);
    const QJsonObject e = attendrefenetre(120000);
    xvfb::cliquer(centre(e, "LABEL", 1));
    // The run waits for the page once the server has the request's
    // connection (the state shows only runs that returned).
    ASSERT_TRUE(xvfb::attendre([&] { return muet.hasPendingConnections(); }, 60000)) << "no request";
    xvfb::touche("Escape"); // ends the wait and the run
    ASSERT_TRUE(attendrevar("debut", 1)) << "the run did not end";
    xvfb::touche("Escape"); // closes the window
    EXPECT_TRUE(termine(90000));
    const QJsonObject f = fin();
    EXPECT_EQ(var(f, "debut"), 1);
    EXPECT_NE(var(f, "apres"), 1);
}

} // namespace

namespace
{

// RTFTOOLS Y: a local page imported into a rich text box with its bold
// text, the user's clipboard (held by another program) left alone.
TEST_F(Web, APageIsImportedIntoARichTextBox)
{
    ecrire("page.html", "<html><body><p>Un <b>mot</b> fort.</p></body></html>");
    const std::string chemin = chemins::versWindows(dossier.filePath("page.html"));
    // What the user had copied, held by xclip on the test's X server.
    QProcess copie;
    copie.start("xclip", {"-selection", "clipboard", "-i"});
    ASSERT_TRUE(copie.waitForStarted(60000)) << "xclip is missing";
    copie.write("copié avant");
    copie.closeWriteChannel();
    ASSERT_TRUE(copie.waitForFinished(60000)); // xclip serves the clipboard from its own child
    lancer({"WINDOW(A, 500, 300)\nTEXTBOXRTF(A, 0, 1, 10, 10, 400, 200, Arial, 10, 1, 16777215, 0, 0)\n"
            "RTFTOOLS(Y," +
            chemin +
            ", 1, 0, r)\nRTFTOOLS(Y,page.txt, 1, 0, r2)\nRTFTOOLS(R, 1, 0, rtf$, l)\nTEXTBOXRTF(N, 0, 1, 0, "
            "t$)\n"
            "fini = 1\nEND(A)\n"},
           300);
    const QJsonObject e = fin(330000);
    EXPECT_EQ(var(e, "fini"), 1);
    EXPECT_EQ(var(e, "r"), 1);
    EXPECT_EQ(var(e, "r2"), 0);
    EXPECT_NE(vartexte(e, "t$").find("Un mot fort."), std::string::npos);
    EXPECT_NE(vartexte(e, "rtf$").find("\\b"), std::string::npos);
    QProcess lu;
    lu.start("xclip", {"-selection", "clipboard", "-o"});
    ASSERT_TRUE(lu.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(lu.readAllStandardOutput()), QStringLiteral("copié avant"));
}

} // namespace
