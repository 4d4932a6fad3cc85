// The web runner of the site browser against a local HTTP server: asked
// first (a refusal fetches nothing), then downloaded, run confined with
// SYSTEM K answering 1, and cleaned up; a hostile archive, a missing file
// and a server that never answers run nothing.
#include "tools/docviewer/frmsit1.h"

#include "common/telecharge.h"
#include "desk/fichiers/programme.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/packer.h"
#include "platform/net/http.h"
#include "script/compiler/syntaxe.h"
#include "script/installation/installation.h"
#include "script/instructions/instructionssysteme.h"
#include "script/interpreter/essais.h"
#include "script/runwindow/frmvexo1.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

using namespace docviewer;

namespace
{

// Packs one script as a program file. archive() packs its entries again, so the program inside a
// served archive is compressed twice, and restaurer() undoes only the outer layer before handing
// the file on to be installed.
std::string programme(const std::string& script)
{
    std::string paquet;
    packer::compresserOctets(Module1::textetravail(0, {script}, nullptr), paquet);
    return paquet;
}

// Builds an archive in memory: the number 3, the entry count, then for each entry its name length,
// name, packed size and packed bytes, and a closing 0. Names are written unchecked, which lets the
// tests make archives that must be refused.
QByteArray archive(const std::vector<std::pair<std::string, std::string>>& fichiers)
{
    QByteArray a;
    // Low byte first, in two bytes: the 6005-character name used further down goes out as 75 17 in
    // hexadecimal.
    const auto i16 = [&](int v) {
        a.append(char(v & 0xFF));
        a.append(char((v >> 8) & 0xFF));
    };
    i16(3);
    i16(int(fichiers.size()));
    for (const auto& [nom, contenu] : fichiers) {
        std::string paquet;
        packer::compresserOctets(contenu, paquet);
        i16(int(nom.size()));
        a.append(nom.data(), qsizetype(nom.size()));
        // The packed size takes four bytes, low byte first: 300 gives 2C 01 00 00.
        for (int k = 0; k < 4; ++k)
            a.append(char((qint64(paquet.size()) >> (8 * k)) & 0xFF));
        a.append(paquet.data(), qsizetype(paquet.size()));
    }
    i16(0);
    return a;
}

class ProgrammeWeb : public ::testing::Test
{
protected:
    // The application's shared form, not one made for the test: what a test leaves in it is still
    // there for the next, so the tests set menuoccupe themselves before each launch.
    Frmsit1& f = forms::instance<Frmsit1>();
    QString base, site;
    QProcess serveur;
    QString journal;
    int port = 0;
    std::vector<int> messages;
    std::vector<std::string> demandes;
    bool accepter = true;
    // What the run saw: SYSTEM K and the confinement.
    std::vector<std::pair<double, bool>> runs;

    // Points the program's folders into a fresh directory, so the work folder falls at
    // Download/vexo under it. Download itself is not made here: the runner creates it once the
    // user has agreed.
    void SetUp() override
    {
        Module1::tabtextes = Module1::textesfrancais();
        base = testenv::freshDir();
        site = base + "/site";
        QDir().mkpath(site);
        Module1::dossierdonnees = chemins::versWindows(base + "/data");
        Module1::dossiertemporaire = chemins::versWindows(base + "/Temp");
        Module1::dossiertelechargement = chemins::versWindows(base + "/Download");
        QDir().mkpath(base + "/Temp");
        Vexo::installertout();
        Vexo::initsyntaxe();
        // The address is noted before the answer is given, so a refused request can be checked
        // too.
        f.accord = [this](const std::string& a) {
            demandes.push_back(a);
            return accepter;
        };
        f.message = [this](int n) { messages.push_back(n); };
        // Called at the end of a run, while executer() still has the confinement set. Reading the
        // flag after the launch returns would find it already cleared.
        Vexo::frmvexo1().onFinExecution = [this] {
            runs.emplace_back(essais::nombre("k"), Vexo::programmeconfine);
        };
    }
    // The end-of-run handler captures this fixture, so it must go before the fixture does.
    // Resetting the delays keeps the short limits of one test out of the next.
    void TearDown() override
    {
        Vexo::frmvexo1().onFinExecution = nullptr;
        if (serveur.state() != QProcess::NotRunning) {
            serveur.kill();
            serveur.waitForFinished(5000);
        }
        http::definirDelais({});
    }
    // python3's file server on the site folder, on a free port it names.
    bool servir()
    {
        serveur.setWorkingDirectory(site);
        // Port 0 lets the system choose a free port, and -u stops Python holding back the start
        // line that names it.
        serveur.start("python3", {"-u", "-m", "http.server", "0", "--bind", "127.0.0.1"});
        if (!serveur.waitForStarted(30000))
            return false;
        QString sortie;
        const QRegularExpression motif("port (\\d+)");
        // The output is gathered over up to 600 waits of 100 ms, about a minute, since the line
        // may not be there at the first read.
        for (int i = 0; i < 600 && port == 0; ++i) {
            serveur.waitForReadyRead(100);
            sortie += QString::fromUtf8(serveur.readAllStandardOutput());
            if (const auto m = motif.match(sortie); m.hasMatch())
                port = m.captured(1).toInt();
        }
        return port != 0;
    }
    // The server logs its requests on standard error. Reading empties the pipe, so the text is
    // added to what earlier calls found.
    QString lirejournal()
    {
        journal += QString::fromUtf8(serveur.readAllStandardError());
        return journal;
    }
    std::string dossier() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    bool travailparti() const { return !QFileInfo::exists(base + "/Download/vexo"); }
};

// Leaves the answer of SYSTEM K in the variable k, which the end-of-run handler reads.
const std::string scriptk = "SYSTEM(K, k)\r\n";

} // namespace

TEST_F(ProgrammeWeb, AskedFirstThenDownloadedRunConfinedAndCleanedUp)
{
    // The served name is in lower case because the runner lowers the whole address before
    // fetching, and the server's file system may tell cases apart.
    ASSERT_TRUE(testenv::writeFile(site + "/jeu_de_dames.bin", archive({{"vexo.bin", programme(scriptk)}})));
    if (!servir())
        GTEST_SKIP() << "no python3 HTTP server";

    // Refused: nothing fetched, nothing run.
    accepter = false;
    f.menuoccupe = 1;
    // The capital J is deliberate: the address put to the user must already be the lowered one
    // that would be fetched.
    f.lancerprogrammeweb(dossier(), "Jeu_de_dames.bin");
    EXPECT_EQ(demandes, std::vector<std::string>{dossier() + "jeu_de_dames.bin"});
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(f.menuoccupe, 0);
    // The server logs every request: one made now shows that none came before.
    EXPECT_EQ(Module1::telecharge(dossier() + "temoin", 0, ""), 0);
    // The log line comes through a pipe and may lag behind the reply, so it is awaited for up to
    // 30 seconds. Once the later request shows, an earlier one would show as well.
    for (int i = 0; i < 300 && !lirejournal().contains("temoin"); ++i)
        serveur.waitForReadyRead(100);
    EXPECT_FALSE(journal.contains("jeu_de_dames")) << journal.toStdString();

    // Agreed: fetched, run confined with SYSTEM K at 1, cleaned up.
    accepter = true;
    f.menuoccupe = 1;
    f.lancerprogrammeweb(dossier(), "jeu_de_dames.bin");
    // An assertion that stops the test, since runs[0] is read next.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first, 1);
    EXPECT_TRUE(runs[0].second);
    EXPECT_FALSE(Vexo::programmeconfine);
    EXPECT_TRUE(Module1::adresseprogweb.empty());
    EXPECT_TRUE(travailparti());
    EXPECT_FALSE(QFileInfo::exists(base + "/Download/vexo.bin"));
    EXPECT_EQ(f.menuoccupe, 0);
    EXPECT_EQ(f.pagetravail, dossier()) << "the page the stop button goes back to";
    for (int i = 0; i < 300 && !lirejournal().contains("jeu_de_dames"); ++i)
        serveur.waitForReadyRead(100);
    EXPECT_TRUE(journal.contains("GET /jeu_de_dames.bin")) << journal.toStdString();
}

// The three bad archives download correctly and are turned down by restaurer(), which shows no
// message; the absent file fails at the download and gives 401. The cleanup must be the same on
// both paths.
TEST_F(ProgrammeWeb, HostileArchiveAndMissingFileRunNothing)
{
    // The first entry is a good program, so the refusal can come only from the second name.
    ASSERT_TRUE(testenv::writeFile(site + "/piege.bin",
                                   archive({{"vexo.bin", programme(scriptk)}, {"..\\..\\dehors.txt", "x"}})));
    ASSERT_TRUE(testenv::writeFile(site + "/vide.bin", archive({{"notes.txt", "x"}})));
    // A tree deeper than the system's paths reach, and no program.
    std::string profond;
    // Each level adds 20 characters, so 300 levels make a path of 6000, which the cleanup must
    // still be able to remove.
    for (int i = 0; i < 300; ++i)
        profond += "niveau-profond-" + std::to_string(1000 + i) + "\\";
    ASSERT_TRUE(
        testenv::writeFile(site + "/profond.bin", archive({{profond + "x.txt", "x"}, {".cache", "x"}})));
    if (!servir())
        GTEST_SKIP() << "no python3 HTTP server";
    const struct {
        const char* nom;
        const char* fichier;
        std::vector<int> messages;
    } cas[] = {
        {"a name out of the work folder", "piege.bin", {}},
        {"no program in the archive", "vide.bin", {}},
        {"a tree deeper than paths, no program", "profond.bin", {}},
        {"no such file (404)", "absent.bin", {401}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.clear();
        f.menuoccupe = 1;
        f.lancerprogrammeweb(dossier(), c.fichier);
        EXPECT_TRUE(runs.empty());
        EXPECT_EQ(messages, c.messages);
        EXPECT_TRUE(travailparti());
        // Two steps up lead here from the work folder, and to Download from its data folder
        // fichier-ddn, where entries are unpacked. Both places are checked.
        EXPECT_FALSE(QFileInfo::exists(base + "/dehors.txt"));
        EXPECT_FALSE(QFileInfo::exists(base + "/Download/dehors.txt"));
        EXPECT_EQ(f.menuoccupe, 0);
    }
}

TEST_F(ProgrammeWeb, ServerThatNeverAnswersEndsAtTheTimeLimit)
{
    QTcpServer muet;
    ASSERT_TRUE(muet.listen(QHostAddress::LocalHost));
    // Holds the accepted sockets open, so the client meets silence and not a closed connection.
    // Declared after the server, they are destroyed before it.
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    QObject::connect(&muet, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = muet.nextPendingConnection())
            clients.emplace_back(s);
    });
    http::definirDelais({.totalMs = 3000, .sansProgresMs = 1500, .connexionMs = 1500});
    f.menuoccupe = 1;
    f.lancerprogrammeweb("http://127.0.0.1:" + std::to_string(muet.serverPort()) + "/", "jeu.bin");
    // Shows that the connection was made, so the 401 comes from the missing answer and not from a
    // refused connection.
    EXPECT_FALSE(clients.empty());
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(messages, std::vector<int>{401});
    EXPECT_TRUE(travailparti());
    EXPECT_EQ(f.menuoccupe, 0);
}

namespace
{

// The browser's page starts below its tool bars, which never stand over its
// top left, and the page menu's button is wide enough for its whole caption.
TEST(SiteBrowser, ThePageStartsBelowTheToolBarsWhoseCaptionsShowWhole)
{
    Frmsit1& f = forms::instance<Frmsit1>();
    f.nvtp = 0;
    // In twips, 15 to the pixel: 16470 by 10335 is 1098 by 689 pixels.
    f.lg = 16470;
    f.ht = 10335;
    ASSERT_TRUE(f.load());
    for (ocx::Toolbar* barre : {&f.Toolbar1, &f.MMenub1})
        EXPECT_LE(barre->top() + barre->height(), f.Picture3.top());
    EXPECT_LE(f.Combo1.top() + f.Combo1.height(), f.Picture3.top());
    EXPECT_EQ(f.Picture3.top() + f.Picture3.height(), f.height());
    const QToolButton* menu = f.MMenub1.outil(1);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(), "Explorateur");
    // The bar's width is in twips and Qt's size hint in pixels, hence the division by 15.
    EXPECT_GE(f.MMenub1.width() / 15, menu->sizeHint().width());
    f.unload();
}

// A marked page of a file gets its menu from the file: on a busy machine
// the engine's copy of the page may not come before its wait gives up.
TEST(SiteBrowser, AMarkedPageOfAFileShowsItsMenuWhenTheEngineDoesNotAnswer)
{
    Module1::tabtextes = Module1::textesfrancais();
    const QString base = testenv::freshDir();
    ASSERT_TRUE(testenv::writeFile(
        base + "/index.html", QByteArray("<HTML><HEAD><META content=vexo-jeu_de_des-><TITLE>t</TITLE></HEAD>"
                                         "<BODY>b</BODY></HTML>")));
    Frmsit1& f = forms::instance<Frmsit1>();
    f.nvtp = 0;
    f.lg = 16470;
    f.ht = 10335;
    f.adresse = QUrl::fromLocalFile(base + "/index.html").toString().toStdString();
    // The limit is static, shared by all browsers, so it is kept here and put back after the wait.
    const int delai = ocx::WebBrowser::delaiattente;
    ocx::WebBrowser::delaiattente = -1;
    ASSERT_TRUE(f.load());
    f.show();
    EXPECT_EQ(forms::waitUntil([&] { return f.MMenub1.visible(); }, 20000), forms::FinAttente::Condition);
    ocx::WebBrowser::delaiattente = delai;
    f.unload();
}

// The first page, a file, is examined from its file while the engine
// loads it: a marked page's menu already shows when the engine's load
// ends, with the entries the page's mark gives, and stays as the check at
// the load's end finds it; a page without a mark never shows a menu.
TEST(SiteBrowser, AMarkedPageOfAFileShowsItsMenuBeforeTheEngineHasLoadedIt)
{
    Module1::tabtextes = Module1::textesfrancais();
    const struct {
        const char* entete;
        bool menu;
    } cas[] = {{"<META content=vexo-jeu_de_des--calcul->", true}, {"<META content=autre>", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.entete);
        const QString base = testenv::freshDir();
        ASSERT_TRUE(
            testenv::writeFile(base + "/index.html", QByteArray("<HTML><HEAD>") + c.entete +
                                                         "<TITLE>t</TITLE></HEAD><BODY>b</BODY></HTML>"));
        Frmsit1& f = forms::instance<Frmsit1>();
        f.nvtp = 0;
        f.lg = 16470;
        f.ht = 10335;
        f.adresse = QUrl::fromLocalFile(base + "/index.html").toString().toStdString();
        ASSERT_TRUE(f.load());
        int fins = 0;
        bool menualafin = false;
        // Taken after load() and called from the replacement below, so the form's own handling of
        // the load's end still runs.
        const auto surfin = f.Web1.surfin;
        f.Web1.surfin = [&](const std::string& chargee) {
            // Only the first load end counts, and the menu is looked at before the form's handler
            // runs: a menu visible here cannot come from the check that handler makes.
            if (fins++ == 0)
                menualafin = f.MMenub1.visible();
            surfin(chargee);
        };
        f.show();
        ASSERT_EQ(forms::waitUntil([&] { return fins > 0; }, 20000), forms::FinAttente::Condition);
        forms::doEvents();
        EXPECT_EQ(menualafin, c.menu);
        EXPECT_EQ(f.MMenub1.visible(), c.menu);
        if (c.menu) {
            const ocx::Toolbar::Bouton* b = f.MMenub1.button(1);
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(b->menu[0].visible && b->menu[1].visible);
            // The mark names two programs, so the third entry stays hidden. Entries count from 0
            // here, while the button itself is number 1.
            EXPECT_FALSE(b->menu[2].visible);
            // The caption is made from the mark's name: jeu_de_des has its underscores turned into
            // spaces and its first letter raised.
            EXPECT_EQ(b->menu[0].texte, "Jeu de des");
            EXPECT_EQ(b->menu[1].texte, "Calcul");
        }
        f.unload();
    }
}

} // namespace
