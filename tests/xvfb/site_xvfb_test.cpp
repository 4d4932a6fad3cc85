// The site browser in the tarvo program itself, opened from launcher icon 8
// on the desk's local site and driven with the real pointer through the
// state file's Frmsit1 block: a link followed, back and forward, the page
// menu built from the page's marks, a program published beside the page
// and the page's own script run in the run-time window (their work folder
// gone afterwards), a hostile archive that runs nothing, and the close.
#include "tests/xvfb/premiereheure_x.h"

#include "desk/fichiers/programme.h"
#include "platform/fs/packer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace premiereheure;

namespace
{

// A program file (as the desk keeps one) from its script.
std::string programme(const std::string& script)
{
    std::string paquet;
    packer::compresserOctets(Module1::textetravail(0, {script}, nullptr), paquet);
    return paquet;
}

// A .tarvo archive of the given files, names written as they are (so that
// a hostile name can be written too).
QByteArray archive(const std::vector<std::pair<std::string, std::string>>& fichiers)
{
    QByteArray a;
    const auto i16 = [&](int v) {
        a.append(char(v & 0xFF));
        a.append(char((v >> 8) & 0xFF));
    };
    const auto i32 = [&](qint64 v) {
        for (int k = 0; k < 4; ++k)
            a.append(char((v >> (8 * k)) & 0xFF));
    };
    i16(3);
    i16(int(fichiers.size()));
    for (const auto& [nom, contenu] : fichiers) {
        std::string paquet;
        packer::compresserOctets(contenu, paquet);
        i16(int(nom.size()));
        a.append(nom.data(), qsizetype(nom.size()));
        i32(qint64(paquet.size()));
        a.append(paquet.data(), qsizetype(paquet.size()));
    }
    i16(0);
    return a;
}

std::string fenetreetiquette(const std::string& texte)
{
    return "WINDOW(A, 420, 280)\r\nWINDOW(D," + texte + ")\r\nLABEL(A, 1, 1, 30, 40, 200, 30, Arial, 12," +
           texte + ", 0, 0, 0, 255, 16777215, 0, 0)\r\n";
}

class Site : public EssaiTarvo
{
protected:
    QString htdocs() const
    {
        return donnees.path() + "/Tarvo/data/vexo/vexo3/projet1/common-ddn/wwwroot/htdocs/";
    }
    QString travail() const { return donnees.path() + "/Tarvo/Download/vexo"; }

    static QString adresse(Tarvo& t) { return t.bloc("Frmsit1")["adresse"].toString(); }
    static QStringList entrees(Tarvo& t)
    {
        QStringList l;
        for (const QJsonValue v : t.bloc("Frmsit1")["entrees"].toArray())
            l << v.toString();
        return l;
    }
    // A navigation button by its tool tip.
    static void bouton(Tarvo& t, const QString& bulle)
    {
        QRect r;
        ASSERT_TRUE(t.attendre([&] {
            for (const QJsonValue v : t.controle("Toolbar1", "Frmsit1")["lignes"].toArray())
                if (v.toObject()["tooltip"].toString() == bulle)
                    r = rectangle(v.toObject());
            return !r.isEmpty();
        })) << bulle.toStdString();
        xvfb::cliquer(r.center());
    }
    // The page menu opened, then one of its entries.
    static void choisir(Tarvo& t, const QString& entree)
    {
        QRect r;
        ASSERT_TRUE(t.attendre([&] {
            const QJsonArray l = t.controle("MMenub1", "Frmsit1")["lignes"].toArray();
            return t.bloc("Frmsit1")["menuoccupe"].toInt() == 0 && !l.isEmpty() &&
                   !(r = rectangle(l[0].toObject())).isEmpty();
        })) << QJsonDocument(t.bloc("Frmsit1")).toJson().toStdString();
        xvfb::cliquer(r.center());
        ASSERT_TRUE(t.attendre([&] {
            r = {};
            for (const QJsonValue v : t.bloc("Frmsit1")["menu"].toArray())
                if (v.toObject()["text"].toString() == entree)
                    r = rectangle(v.toObject());
            return !r.isEmpty();
        })) << entree.toStdString();
        xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "site-menu");
        xvfb::cliquer(r.center());
    }
    static QString etiquette(Tarvo& t)
    {
        for (const QJsonValue v : t.etat()["elements"].toArray())
            if (v.toObject()["kind"].toString() == "LABEL" && !v.toObject()["text"].toString().isEmpty())
                return v.toObject()["text"].toString();
        return {};
    }
};

} // namespace

TEST_F(Site, DeskSiteWithItsPageMenuFromTheLauncher)
{
    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    const std::string script = "!Ma page\r\n!la page elle-m\xEAme\r\n" + fenetreetiquette("Page");
    ASSERT_TRUE(premiereheure::ecrirefichier(
        htdocs() + "index.html",
        QByteArray("<HTML><HEAD>\r\n<META content=vexo-compteur--piege->\r\n</HEAD><BODY>"
                   // The browser keeps the page's own dialogues quiet.
                   "<script>alert('Bienvenue');</script>"
                   "<SCRIPT language=vexoscript>\r\n") +
            script.c_str() +
            "</SCRIPT>"
            "<a href=\"page2.html\" style=\"position:absolute;left:300px;top:250px;"
            "width:500px;height:300px;display:block;background:#3060c0;color:white\">"
            "Page suivante</a></BODY></HTML>"));
    ASSERT_TRUE(premiereheure::ecrirefichier(
        htdocs() + "page2.html",
        "<html><body style=\"background:#f0e0a0\"><h1 style=\"margin:200px\">Seconde "
        "page</h1></body></html>"));
    ASSERT_TRUE(premiereheure::ecrirefichier(
        htdocs() + "compteur.bin",
        archive({{"vexo.bin", programme(fenetreetiquette("Locale"))}, {"notes.txt", "x"}})));
    ASSERT_TRUE(premiereheure::ecrirefichier(
        htdocs() + "piege.bin",
        archive({{"vexo.bin", programme(fenetreetiquette("Piege"))}, {"..\\..\\dehors.txt", "x"}})));
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(t.cliquer("Image2(8)"));
    ASSERT_TRUE(t.attendre([&] {
        return adresse(t).endsWith("htdocs/index.html") && entrees(t).size() == 3;
    })) << QJsonDocument(t.bloc("Frmsit1")).toJson().toStdString();
    EXPECT_EQ(entrees(t), (QStringList{"Ma page", "Compteur", "Piege"}));
    EXPECT_EQ(t.bloc("Frmsit1")["entreescript"].toInt(), 1);
    EXPECT_EQ(t.bloc("")["tictac"].toInt(), 20);
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "site-index");

    // A link of the page, then back and forward.
    const QJsonObject fenetre = t.bloc("Frmsit1");
    xvfb::cliquer(QPoint(fenetre["x"].toInt() + 550, fenetre["y"].toInt() + 400));
    ASSERT_TRUE(t.attendre([&] { return adresse(t).endsWith("page2.html"); })) << adresse(t).toStdString();
    ASSERT_TRUE(t.attendre([&] { return !t.montre("MMenub1", "Frmsit1"); }))
        << QJsonDocument(t.bloc("Frmsit1")).toJson().toStdString();
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "site-page2");
    bouton(t, "Pr\u00e9c\u00e9dent");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] {
        return adresse(t).endsWith("index.html") && t.montre("MMenub1", "Frmsit1");
    })) << QJsonDocument(t.bloc("Frmsit1")).toJson().toStdString();
    bouton(t, "Suivant");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] {
        return adresse(t).endsWith("page2.html") && !t.montre("MMenub1", "Frmsit1");
    })) << QJsonDocument(t.bloc("Frmsit1")).toJson().toStdString();
    bouton(t, "Pr\u00e9c\u00e9dent");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] {
        return adresse(t).endsWith("index.html") && t.montre("MMenub1", "Frmsit1");
    })) << QJsonDocument(t.bloc("Frmsit1")).toJson().toStdString();

    // The program published beside the page runs; its work folder goes with its end.
    choisir(t, "Compteur");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return etiquette(t) == "Locale"; }))
        << QJsonDocument(t.etat()).toJson().toStdString();
    EXPECT_TRUE(QFileInfo::exists(travail() + "/fichier-ddn/notes.txt"));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "site-programme");
    xvfb::touche("Escape");
    ASSERT_TRUE(
        t.attendre([&] { return etiquette(t).isEmpty() && t.bloc("Frmsit1")["menuoccupe"].toInt() == 0; }));
    EXPECT_FALSE(QFileInfo::exists(travail()));

    // Once a choice has run, the stop button leaves on the folder it ran
    // from; back to the page and its menu.
    bouton(t, "Arr\u00eater");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return adresse(t).endsWith("htdocs/"); })) << adresse(t).toStdString();
    bouton(t, "Pr\u00e9c\u00e9dent");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(
        t.attendre([&] { return adresse(t).endsWith("index.html") && t.montre("MMenub1", "Frmsit1"); }));

    // The hostile archive runs nothing and writes nothing; the page's own
    // script runs next (its menu opens only once the first choice ended).
    const int finis = t.bloc("Frmsit1")["choixfinis"].toInt();
    choisir(t, "Piege");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmsit1")["choixfinis"].toInt() == finis + 1; }));
    choisir(t, "Ma page");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return etiquette(t) == "Page"; }))
        << QJsonDocument(t.etat()).toJson().toStdString();
    EXPECT_FALSE(QFileInfo::exists(donnees.path() + "/Tarvo/dehors.txt"));
    EXPECT_FALSE(QFileInfo::exists(donnees.path() + "/Tarvo/Download/dehors.txt"));
    EXPECT_TRUE(QFileInfo::exists(travail() + "/Ma page-ddn"));
    xvfb::touche("Escape");
    ASSERT_TRUE(
        t.attendre([&] { return etiquette(t).isEmpty() && t.bloc("Frmsit1")["menuoccupe"].toInt() == 0; }));
    EXPECT_FALSE(QFileInfo::exists(travail()));

    // The close button ends the tool.
    bouton(t, "Fermer");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmsit1").isEmpty() && t.bloc("")["tictac"].toInt() == 0; }));
}

// A page's script that gives its themed window a help folder: the frame's
// help picture opens the viewer on that folder's chapters, in the help
// layout (no set chooser, no video switch).
TEST_F(Site, HelpPictureOfAProgramsFrameOpensItsHelpFolder)
{
    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(premiereheure::ecrirefichier(
        donnees.path() + "/Tarvo/data/vexo/vexo3/aide/jeu/regles.rtf",
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs28 Les r\\'e8gles du jeu\\par}"));
    const std::string script = "!Aide du jeu\r\n!\r\n"
                               "COOLWINDOWS(A, 0, 1, 0, 0,Jeu,Tarvo,,Atelier,Regles, c)\r\n"
                               "LABEL(A, 1, 1, 0, 0, 4, 4, Arial, 8,Repere, 0, 0, 0, 16777215, 0, 0, 0)\r\n"
                               "COOLWINDOWS(Q,vexo,vexo3,aide, r)\r\n";
    ASSERT_TRUE(premiereheure::ecrirefichier(htdocs() + "index.html",
                                             QByteArray("<HTML><BODY><SCRIPT language=vexoscript>\r\n") +
                                                 script.c_str() + "</SCRIPT>Jeu</BODY></HTML>"));
    alEditeur(t);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.cliquer("Image2(8)"));
    ASSERT_TRUE(t.attendre([&] { return entrees(t) == QStringList{"Aide du jeu"}; }))
        << QJsonDocument(t.bloc("Frmsit1")).toJson().toStdString();
    choisir(t, "Aide du jeu");
    ASSERT_FALSE(HasFatalFailure());
    QJsonObject repere;
    ASSERT_TRUE(t.attendre([&] {
        for (const QJsonValue v : t.etat()["elements"].toArray())
            if (v.toObject()["text"].toString() == "Repere")
                repere = v.toObject();
        return !repere.isEmpty();
    })) << QJsonDocument(t.etat()).toJson().toStdString();
    // The help picture stands at the right end of the header, 48 pixels square.
    QJsonObject fenetre;
    for (const QJsonValue v : t.etat()["fenetres"].toArray())
        if (v.toObject()["w"].toInt() > fenetre["w"].toInt() && v.toObject()["titre"].toString() != "Site")
            fenetre = v.toObject();
    const int droite = repere["x"].toInt() + fenetre["w"].toInt();
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "site-cadre-aide");
    xvfb::cliquer(QPoint(droite - 24, repere["y"].toInt() + 28 + 24));
    ASSERT_TRUE(t.attendre([&] { return !t.bloc("Frmdoc").isEmpty(); }))
        << QJsonDocument(fenetre).toJson().toStdString();
    ASSERT_TRUE(t.attendre([&] {
        for (const QJsonValue b : t.controle("Docaide", "Frmdoc")["lignes"].toArray())
            if (b.toObject()["text"].toString() == "Jeu")
                return true;
        return false;
    })) << QJsonDocument(t.bloc("Frmdoc")).toJson().toStdString();
    EXPECT_TRUE(t.bloc("Frmdoc")["dossierdoc"].toString().endsWith("aide"));
    EXPECT_FALSE(t.montre("Combo1", "Frmdoc"));
    EXPECT_FALSE(t.montre("Commande(1)", "Frmdoc"));
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "documentation-aide");
    ASSERT_TRUE(t.cliquer("Image2(0)", "Frmdoc"));
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmdoc").isEmpty(); }));
    xvfb::touche("Escape");
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmsit1")["menuoccupe"].toInt() == 0; }));
    EXPECT_FALSE(QFileInfo::exists(travail()));
}

// WEBBROWSER W of a program run from the desk: the site browser over the
// run-time window on a loopback page, without a page menu (a program runs),
// and the program goes on once it is closed.
TEST_F(Site, ProgramsBrowserOnALoopbackPage)
{
    QTemporaryDir racine;
    ASSERT_TRUE(premiereheure::ecrirefichier(
        racine.filePath("index.html"),
        "<html><head><meta content=\"vexo-jeu-\"></head><body><h1>Page du serveur</h1></body></html>"));
    QProcess serveur;
    serveur.setWorkingDirectory(racine.path());
    serveur.start("python3", {"-u", "-m", "http.server", "0", "--bind", "127.0.0.1"});
    if (!serveur.waitForStarted(30000))
        GTEST_SKIP() << "no python3";
    int port = 0;
    QString sortie;
    const QRegularExpression motif("port (\\d+)");
    ASSERT_TRUE(xvfb::attendre([&] {
        serveur.waitForReadyRead(50);
        sortie += QString::fromUtf8(serveur.readAllStandardOutput());
        if (const auto m = motif.match(sortie); m.hasMatch())
            port = m.captured(1).toInt();
        return port != 0;
    })) << sortie.toStdString();
    const std::string page = "http://127.0.0.1:" + std::to_string(port) + "/index.html";

    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    const std::string script =
        "WINDOW(A, 420, 280)\r\nWINDOW(D,Programme)\r\n"
        "WEBBROWSER(W, 1500, 1500, 12000, 9000," +
        page +
        ")\r\n"
        "LABEL(A, 1, 1, 30, 40, 200, 30, Arial, 12,Apres, 0, 0, 0, 255, 16777215, 0, 0)\r\n";
    ASSERT_TRUE(premiereheure::ecrirefichier(donnees.path() + "/Tarvo/data/vexo/vexo3/projet1/navigue.bin",
                                             QByteArray::fromStdString(programme(script))));
    // One of the two start buttons, as the display mode places them; the
    // bank's Root row lists the program.
    QString debut;
    ASSERT_TRUE(t.attendre([&] {
        for (const char* nom : {"Image4(3)", "Image4(29)"})
            if (t.montre(nom))
                debut = nom;
        return !debut.isEmpty();
    }));
    ASSERT_TRUE(t.cliquer(debut));
    ASSERT_TRUE(t.cliquerLigne("Bbureau(0)", "Root"));
    ASSERT_TRUE(t.cliquerLigne("Bbureau(1)", "Navigue"));

    ASSERT_TRUE(t.attendre([&] { return adresse(t) == QString::fromStdString(page); }, delaiDemarrage))
        << QJsonDocument(t.etat()).toJson().toStdString();
    EXPECT_FALSE(t.montre("MMenub1", "Frmsit1"));
    EXPECT_FALSE(t.montre("Combo1", "Frmsit1"));
    EXPECT_TRUE(etiquette(t).isEmpty());
    // The page's heading shows in black in the view.
    const auto ecrit = [](const QImage& i) {
        for (int y = 0; y < i.height(); y += 2)
            for (int x = 0; x < i.width(); x += 2)
                if (qGray(i.pixel(x, y)) < 60)
                    return true;
        return false;
    };
    const QImage vue = xvfb::capturerQuand(t.rect("Web1", "Frmsit1").adjusted(0, 60, 0, 0), ecrit, delai);
    EXPECT_TRUE(ecrit(vue)) << "the page does not show";
    xvfb::garder(xvfb::capturer(QRect(0, 0, 1920, 1080)), "site-webbrowser");
    bouton(t, "Fermer");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmsit1").isEmpty() && etiquette(t) == "Apres"; }))
        << QJsonDocument(t.etat()).toJson().toStdString();
    xvfb::touche("Escape");
    ASSERT_TRUE(t.attendre([&] { return !t.etat().contains("elements"); }));
    serveur.kill();
    serveur.waitForFinished(5000);
}

// The side bar's "Site Bureau": the desk's site in the site browser, as the
// desk's tool window, without the desk list.
TEST_F(Site, SideBarEntryOpensTheDesksSite)
{
    Tarvo t(donnees.path());
    auBureau(t);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(premiereheure::ecrirefichier(htdocs() + "index.html",
                                             "<html><body><h1>Le site du bureau</h1></body></html>"));
    ASSERT_TRUE(t.cliquer("Image4(30)"));
    ASSERT_TRUE(t.cliquer("Label2(10)"));
    ASSERT_TRUE(t.attendre([&] { return adresse(t).endsWith("htdocs/index.html"); }))
        << QJsonDocument(t.etat()).toJson().toStdString();
    EXPECT_EQ(t.bloc("")["tictac"].toInt(), 20);
    EXPECT_FALSE(t.montre("Combo1", "Frmsit1"));
    EXPECT_FALSE(t.montre("MMenub1", "Frmsit1"));
    bouton(t, "Fermer");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(t.attendre([&] { return t.bloc("Frmsit1").isEmpty() && t.bloc("")["tictac"].toInt() == 0; }));
}
