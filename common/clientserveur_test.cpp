// telecharge and the data-server client against a loopback server.
#include "common/clientserveur.h"
#include "common/telecharge.h"

#include "start/globales.h"

#include "platform/fs/chemins.h"
#include "platform/net/http.h"
#include "tests/support/serveur_essai.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>

namespace
{

using essaihttp::Route;
using testenv::readFile;
using testenv::writeFile;

const QByteArray catalogue = "  BIN:12\r\nImages\r\n#01\r\nChat\r\n#  ";
const QByteArray paquet("\x78\xDA\x00\x01\xFF", 5);

class CommonClientServeur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ancien = http::delais();
        http::definirDelais({4000, 600, 2000});
        serveur.route("/data/tarvo.bin", Route{200, catalogue});
        serveur.route("/data/vexo.bin", Route{200, "ERREUR INTERNE"});
        serveur.route("/data/tarvo-mon_archive.txt", Route{200, "  Une description.  "});
        serveur.route("/data/tarvo-mon_archive.bin", Route{200, paquet});
        serveur.route("/data/sous/vexo-outil.bin", Route{200, "outil"});
        serveur.route("/data/page.html", Route{200, "<HTML><HEAD><title>x</title></HEAD></HTML>"});
        serveur.route("/data/lent.bin", Route{200, "", 0, true});
        serveur.route("/data/tarvo-coupe.bin", Route{200, QByteArray(5000, 'z'), 0, false, false, true});
        Module1::adresseserveur = serveur.base().toStdString() + "/data/";
        Module1::serveurenligne = 0;
        Module1::animationserveur = nullptr;
        dossier = testenv::freshDir();
    }
    void TearDown() override
    {
        http::definirDelais(ancien);
        Module1::ouvreinternet(0);
        Module1::animationserveur = nullptr;
    }

    std::string adresse(const char* chemin) const { return serveur.base().toStdString() + chemin; }
    std::string fichier(const char* nom) const { return chemins::versWindows(dossier + "/" + nom); }

    essaihttp::Serveur serveur;
    http::Delais ancien;
    QString dossier;
};

TEST_F(CommonClientServeur, TelechargeModes)
{
    Module1::tampontelechargement = "vieux";
    EXPECT_EQ(Module1::telecharge(adresse("/data/tarvo-mon_archive.bin"), 0, fichier("zero.bin")), 1);
    EXPECT_EQ(Module1::tampontelechargement, paquet.toStdString());
    EXPECT_EQ(Module1::sessioninternet, 1);
    EXPECT_TRUE(QDir(dossier).isEmpty()); // mode 0 writes no file

    EXPECT_EQ(Module1::telecharge(adresse("/data/tarvo-mon_archive.bin"), 1, fichier("un.bin")), 1);
    EXPECT_EQ(readFile(dossier + "/un.bin"), paquet);

    // Mode 2 takes a plain answer and refuses an HTML page.
    EXPECT_EQ(Module1::telecharge(adresse("/data/sous/vexo-outil.bin"), 2, fichier("deux.bin")), 1);
    EXPECT_EQ(readFile(dossier + "/deux.bin"), "outil");
    EXPECT_EQ(Module1::telecharge(adresse("/data/page.html"), 2, fichier("deux.bin")), 0);
    EXPECT_EQ(Module1::tampontelechargement, "");
    EXPECT_EQ(readFile(dossier + "/deux.bin"), "outil");
    // Mode 1 writes the page as it came.
    EXPECT_EQ(Module1::telecharge(adresse("/data/page.html"), 1, fichier("page.html")), 1);
    EXPECT_TRUE(readFile(dossier + "/page.html").startsWith("<HTML>"));
}

TEST_F(CommonClientServeur, TelechargeFailuresLeaveTheFileAndEmptyTheBuffer)
{
    writeFile(dossier + "/garde.bin", "ancien");
    const std::string ferme = QString("http://127.0.0.1:%1/x").arg(essaihttp::portFerme()).toStdString();
    for (const std::string& a : {adresse("/data/absent.bin"), adresse("/data/lent.bin"),
                                 adresse("/data/tarvo-coupe.bin"), ferme, std::string("pas une adresse")}) {
        Module1::tampontelechargement = "vieux";
        EXPECT_EQ(Module1::telecharge(a, 1, fichier("garde.bin")), 0) << a;
        EXPECT_EQ(Module1::tampontelechargement, "") << a;
        EXPECT_EQ(readFile(dossier + "/garde.bin"), "ancien") << a;
    }
    // A target that cannot be written is a failure too.
    EXPECT_EQ(Module1::telecharge(adresse("/data/tarvo-mon_archive.bin"), 1, fichier("absent/x.bin")), 0);
}

TEST_F(CommonClientServeur, OuvreinternetOpensAndCloses)
{
    Module1::ouvreinternet(1);
    EXPECT_EQ(Module1::sessioninternet, 1);
    Module1::ouvreinternet(1);
    EXPECT_EQ(Module1::sessioninternet, 1);
    Module1::ouvreinternet(0);
    EXPECT_EQ(Module1::sessioninternet, 0);
    Module1::ouvreinternet(5);
    EXPECT_EQ(Module1::sessioninternet, 0);
}

TEST_F(CommonClientServeur, VerifieserveurAcceptsOnlyBin)
{
    std::vector<std::pair<bool, bool>> animation;
    Module1::animationserveur = [&](bool marche, bool principale) {
        animation.emplace_back(marche, principale);
    };

    EXPECT_EQ(Module1::verifieserveur("", "tarvo.bin"), "BIN:12\r\nImages\r\n#01\r\nChat\r\n#");
    EXPECT_EQ(Module1::serveurenligne, 1);
    EXPECT_EQ(Module1::sessioninternet, 0);
    EXPECT_EQ(Module1::tampontelechargement, "");
    EXPECT_EQ(animation, (std::vector<std::pair<bool, bool>>{{true, true}, {false, true}}));

    animation.clear();
    EXPECT_EQ(Module1::verifieserveur("", "vexo.bin"), "ERR"); // an answer that is not a catalogue
    EXPECT_EQ(Module1::serveurenligne, 0);
    EXPECT_EQ(animation, (std::vector<std::pair<bool, bool>>{{true, false}, {false, false}}));

    EXPECT_EQ(Module1::verifieserveur("", "tarvo.bin"), "BIN:12\r\nImages\r\n#01\r\nChat\r\n#");
    EXPECT_EQ(Module1::verifieserveur("sous", "tarvo.bin"), "ERR"); // 404 page
    EXPECT_EQ(Module1::serveurenligne, 0);
    EXPECT_EQ(serveur.demandes().last().toStdString(), "/data/sous/tarvo.bin");
}

TEST_F(CommonClientServeur, VerifieserveurWithServerDown)
{
    Module1::serveurenligne = 1;
    Module1::adresseserveur = QString("http://127.0.0.1:%1/data/").arg(essaihttp::portFerme()).toStdString();
    EXPECT_EQ(Module1::verifieserveur("", "tarvo.bin"), "ERR");
    EXPECT_EQ(Module1::serveurenligne, 0);
}

TEST_F(CommonClientServeur, TelechargetexteNeedsACheckedServer)
{
    EXPECT_EQ(Module1::telechargetexte(0, "", "Mon Archive"), "ERR");
    EXPECT_TRUE(serveur.demandes().isEmpty());

    Module1::serveurenligne = 1;
    EXPECT_EQ(Module1::telechargetexte(0, "", "Mon Archive"), "Une description.");
    EXPECT_EQ(serveur.demandes().last().toStdString(), "/data/tarvo-mon_archive.txt");
    EXPECT_EQ(Module1::sessioninternet, 0);
    EXPECT_EQ(Module1::telechargetexte(1, "sous", "Outil"), ""); // not there
    EXPECT_EQ(serveur.demandes().last().toStdString(), "/data/sous/vexo-outil.txt");
}

TEST_F(CommonClientServeur, TelechargefichierReplacesOnlyOnSuccess)
{
    writeFile(dossier + "/cible.bak", "ancien");
    EXPECT_EQ(Module1::telechargefichier(0, "", "Mon Archive", fichier("cible.bak")), 0);
    EXPECT_TRUE(serveur.demandes().isEmpty());
    EXPECT_EQ(readFile(dossier + "/cible.bak"), "ancien");

    Module1::serveurenligne = 1;
    for (const char* echec : {"absent", "coupe"}) {
        EXPECT_EQ(Module1::telechargefichier(0, "", echec, fichier("cible.bak")), 0) << echec;
        EXPECT_EQ(readFile(dossier + "/cible.bak"), "ancien") << echec;
    }
    EXPECT_EQ(Module1::telechargefichier(0, "", "Mon Archive", fichier("cible.bak")), 1);
    EXPECT_EQ(readFile(dossier + "/cible.bak"), paquet);
    EXPECT_EQ(Module1::tampontelechargement, "");
    EXPECT_EQ(Module1::sessioninternet, 0);

    EXPECT_EQ(Module1::telechargefichier(1, "sous", "outil", fichier("outil.bin")), 1);
    EXPECT_EQ(readFile(dossier + "/outil.bin"), "outil");
}

TEST(CommonNomserveur, NamesAreLowerCaseWithEscapes)
{
    EXPECT_EQ(Module1::nomserveur(0, "Mon Archive", ".txt"), "tarvo-mon_archive.txt");
    EXPECT_EQ(Module1::nomserveur(1, "OUTIL", ".bin"), "vexo-outil.bin");
    EXPECT_EQ(Module1::nomserveur(0, "a/b?c#d%e", ".bin"), "tarvo-a%2Fb%3Fc%23d%25e.bin");
    EXPECT_EQ(Module1::nomserveur(0, "\xC9t\xE9", ".txt"), "tarvo-%C3%A9t%C3%A9.txt");
}

} // namespace
