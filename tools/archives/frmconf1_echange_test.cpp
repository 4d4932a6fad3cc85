// The project page's exchange panel against a loopback FTP server: a
// program sent from one desk project and filed in the catalogue, the
// catalogue published, then read back and the program installed into
// another desk project; a wrong password opens nothing.
#include "common/profilftp.h"
#include "tools/archives/essaisarchives_test.h"
#include "tools/archives/frmtransfert.h"

#include <QTcpServer>
#include <QTimer>

#include <gtest/gtest.h>

#include <random>

using namespace Module1;

namespace
{

using outilstest::lignes;

class EchangePage : public essaisarchives::PageProjets
{
protected:
    essaisarchives::SiteEssai site;

    void SetUp() override
    {
        QString erreur;
        if (!site.demarrer(erreur))
            GTEST_SKIP() << erreur.toStdString();
        PageProjets::SetUp();
        QDir().mkpath(donnees + "/conf");
        droitadmin = -1;
    }
    std::string hote() const { return site.hote(); }
    static int position(forms::ComboBox& c, const std::string& texte)
    {
        for (int i = 0; i < c.listCount(); ++i)
            if (c.list(i) == texte)
                return i;
        return -1;
    }
};

TEST_F(EchangePage, PublieDepuisUnBureauInstalleDansUnAutre)
{
    testenv::writeFile(projet(1) + "/jeux/Mon jeu.bin", QByteArray(4000, 'j'));
    testenv::writeFile(projet(1) + "/jeux/Mon jeu-ddn/niveaux/n1.txt", "niveau 1");
    QDir().mkpath(projet(2) + "/jeux");
    ASSERT_TRUE(ecrireprofil("monsite", {"http://127.0.0.1/", hote(), "ana", "secret"}, Ecriture::Creation));
    FrmConf1& f = ouvrir();

    // The panel opens on the first profile's site.
    f.xLabel2_Click(10);
    ASSERT_TRUE(f.Picture9.visible());
    ASSERT_EQ(position(f.Combo2, "Monsite"), 0);
    ASSERT_TRUE(f.connecte()) << dernier();
    f.Combo4.setListIndex(position(f.Combo4, "Jeux"));
    ASSERT_EQ(lignes(f.List1), std::vector<std::string>{"Mon jeu"});
    f.List1.setListIndex(0);
    reponses = {"Mon jeu"};
    // The hourglass shows while the program is packed and sent.
    bool sablier = false;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] { sablier = sablier || f.mousePointer() == 11; });
    t.start(0);
    f.xLabel2_Click(18);
    t.stop();
    EXPECT_TRUE(sablier);
    EXPECT_EQ(f.mousePointer(), 0);
    EXPECT_EQ(dernier(), "texte 117");
    ASSERT_EQ(lignes(f.List6), std::vector<std::string>{"Mon jeu"});

    reponses = {"Jeux"};
    f.xLabel2_Click(15);
    ASSERT_EQ(lignes(f.List4), std::vector<std::string>{"Jeux"});
    // A name the catalogue cannot hold is refused with a message.
    reponses = {"a#b"};
    f.xLabel2_Click(15);
    EXPECT_EQ(dernier().rfind("message: ", 0), 0u);
    EXPECT_EQ(lignes(f.List4), std::vector<std::string>{"Jeux"});
    f.List4.setListIndex(0);
    f.List6.setListIndex(0);
    f.xLabel2_Click(23);
    EXPECT_EQ(lignes(f.List5), std::vector<std::string>{"Mon jeu"});
    f.xLabel2_Click(25);
    EXPECT_EQ(dernier(), "texte 120");

    // Desk project 2, the site opened afresh.
    // Button 11 only hides the panel.
    f.xLabel2_Click(11);
    EXPECT_FALSE(f.Picture9.visible());
    EXPECT_TRUE(f.connecte());
    f.Combo1.setListIndex(1);
    f.xLabel2_Click(10);
    ASSERT_TRUE(f.connecte());
    EXPECT_EQ(lignes(f.List4), std::vector<std::string>{"Jeux"});
    f.List4.setListIndex(0);
    EXPECT_EQ(lignes(f.List5), std::vector<std::string>{"Mon jeu"});
    f.Combo4.setListIndex(position(f.Combo4, "Jeux"));
    f.List6.setListIndex(0);
    dit.clear();
    f.xLabel2_Click(21);
    ASSERT_EQ(dernier(), "texte 44");
    EXPECT_NE(dit.front().find("127.0.0.1"), std::string::npos) << dit.front();
    EXPECT_EQ(testenv::readFile(projet(2) + "/jeux/Mon jeu.bin"),
              testenv::readFile(projet(1) + "/jeux/Mon jeu.bin"));
    EXPECT_EQ(testenv::readFile(projet(2) + "/jeux/Mon jeu-ddn/niveaux/n1.txt"), "niveau 1");
    EXPECT_EQ(testenv::readFile(projet(2) + "/jeux/Mon jeu-ddn/origine.txt"), "http://127.0.0.1/\r\n");
    EXPECT_EQ(lignes(f.List1), std::vector<std::string>{"Mon jeu"});
}

// A remote program renamed (".bin" and ".txt"); an empty, taken or
// path-like name refused; deleted.
TEST_F(EchangePage, ProgrammeDistantRenommeEtSupprime)
{
    ASSERT_TRUE(ecrireprofil("monsite", {"-", hote(), "ana", "secret"}, Ecriture::Creation));
    const QString data = site.serveur.racine + "/data/";
    QDir().mkpath(data);
    for (const char* f : {"tarvo-jeu.bin", "tarvo-jeu.txt", "tarvo-autre.bin"})
        testenv::writeFile(data + f, f);
    FrmConf1& f = ouvrir();
    f.xLabel2_Click(10);
    ASSERT_TRUE(f.connecte());
    ASSERT_EQ(position(f.Combo2, "Monsite"), 0);
    const auto choisir = [&](const std::string& nom) {
        for (int i = 0; i < f.List6.listCount(); ++i)
            if (f.List6.list(i) == nom)
                f.List6.setListIndex(i);
    };
    for (const char* refuse : {"autre", "../x", ""}) {
        choisir("Jeu");
        reponses = {refuse};
        f.xLabel2_Click(19);
        if (*refuse) {
            EXPECT_EQ(dernier().rfind("message: ", 0), 0u) << refuse;
        }
        EXPECT_TRUE(QFile::exists(data + "tarvo-jeu.bin")) << refuse;
    }
    choisir("Jeu");
    reponses = {"Mon jeu"};
    f.xLabel2_Click(19);
    EXPECT_TRUE(QFile::exists(data + "tarvo-mon_jeu.bin"));
    EXPECT_TRUE(QFile::exists(data + "tarvo-mon_jeu.txt"));
    EXPECT_FALSE(QFile::exists(data + "tarvo-jeu.bin"));
    choisir("Mon jeu");
    f.xLabel2_Click(20);
    EXPECT_FALSE(QFile::exists(data + "tarvo-mon_jeu.bin"));
    EXPECT_FALSE(QFile::exists(data + "tarvo-mon_jeu.txt"));
    EXPECT_EQ(lignes(f.List6), std::vector<std::string>{"Autre"});
}

// A wrong password and a stopped server are told apart, the server's own
// reply (or what went wrong) in brackets; no connection, no list filled.
TEST_F(EchangePage, MauvaisMotDePasseOuServeurArrete)
{
    QTcpServer ecoute;
    ASSERT_TRUE(ecoute.listen(QHostAddress::LocalHost, 0));
    const std::string ferme = "127.0.0.1:" + std::to_string(ecoute.serverPort());
    ecoute.close();
    const struct {
        const char* nom;
        std::string hote, motdepasse, debut;
    } cas[] = {
        {"wrong password", hote(), "pas le bon",
         "message: Mot de passe refus\xE9 (r\xE9ponse du serveur : 530 "},
        {"stopped server", ferme, "secret", "message: Serveur injoignable ("},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(ecrireprofil("essai", {"-", c.hote, "ana", c.motdepasse}, Ecriture::Creation));
        dit.clear();
        FrmConf1& f = ouvrir();
        f.xLabel2_Click(10);
        ASSERT_FALSE(dit.empty());
        EXPECT_EQ(dernier().rfind(c.debut, 0), 0u) << dernier();
        EXPECT_EQ(dernier().find(c.motdepasse), std::string::npos);
        EXPECT_FALSE(f.connecte());
        EXPECT_EQ(f.List6.listCount(), 0);
        EXPECT_EQ(f.List4.listCount(), 0);
        f.decharger();
        ASSERT_TRUE(supprimerprofil("essai"));
    }
}

// A download that lasts: after a second its progress shows over the page,
// which takes no input meanwhile; "Annuler" stops it and the program there
// before stays whole, nothing said.
TEST_F(EchangePage, UnTelechargementLongSeSuitEtSAnnule)
{
    // A program whose data do not pack smaller, sent to the site, then given
    // the name the test server sends slowly.
    QByteArray hasard(300 * 1024, '\0');
    std::mt19937 tirage(7);
    for (char& c : hasard)
        c = char(tirage());
    testenv::writeFile(projet(1) + "/jeux/lent.bin", QByteArray(4000, 'n'));
    testenv::writeFile(projet(1) + "/jeux/lent-ddn/donnees.bin", hasard);
    testenv::writeFile(projet(2) + "/jeux/lent.bin", "ancien programme");
    ASSERT_TRUE(ecrireprofil("monsite", {"-", hote(), "ana", "secret"}, Ecriture::Creation));
    FrmConf1& f = ouvrir();
    f.xLabel2_Click(10);
    ASSERT_TRUE(f.connecte()) << dernier();
    f.Combo4.setListIndex(position(f.Combo4, "Jeux"));
    f.List1.setListIndex(0);
    reponses = {"lent"};
    f.xLabel2_Click(18);
    ASSERT_EQ(dernier(), "texte 117");

    f.xLabel2_Click(11);
    f.Combo1.setListIndex(1);
    f.xLabel2_Click(10);
    ASSERT_TRUE(f.connecte());
    f.Combo4.setListIndex(position(f.Combo4, "Jeux"));
    for (int i = 0; i < f.List6.listCount(); ++i)
        if (f.List6.list(i) == "Lent")
            f.List6.setListIndex(i);
    ASSERT_EQ(f.List6.text(), "Lent");
    Frmtransfert& suivi = forms::instance<Frmtransfert>();
    std::string vu;
    bool pageactive = true;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        if (!suivi.isLoaded() || !suivi.visible() || !vu.empty())
            return;
        vu = suivi.Label1.caption();
        pageactive = f.enabled();
        suivi.Bouton1.onClick.raise();
    });
    guet.start(50);
    dit.clear();
    f.xLabel2_Click(21);
    guet.stop();
    EXPECT_NE(vu.find("Ko"), std::string::npos) << vu;
    EXPECT_NE(vu.find("Lent"), std::string::npos) << vu;
    EXPECT_FALSE(pageactive);
    EXPECT_TRUE(dit.empty()) << dernier();
    EXPECT_FALSE(suivi.isLoaded());
    EXPECT_TRUE(f.enabled());
    EXPECT_EQ(testenv::readFile(projet(2) + "/jeux/lent.bin"), "ancien programme");
    EXPECT_FALSE(QDir(projet(2) + "/jeux/lent-ddn").exists());
    EXPECT_TRUE(f.connecte());
}

// The profile panel: a profile made from the typed values, its password
// never in its file nor shown; a rename to a taken name refused; stored,
// renamed and deleted.
TEST_F(EchangePage, ProfilsCreesRenommesSupprimes)
{
    ASSERT_TRUE(ecrireprofil("autre", {"-", hote(), "ana", "secret"}, Ecriture::Creation));
    FrmConf1& f = ouvrir();
    f.xLabel2_Click(10);
    f.xLabel2_Click(26);
    ASSERT_TRUE(f.Picture12.visible());
    f.Text2[0].setText("http://exemple/");
    f.Text2[1].setText(hote());
    f.Text2[2].setText("ana");
    f.Text2[3].setText("secret");
    reponses = {"Nouveau"};
    f.xLabel2_Click(31);
    EXPECT_EQ(dernier(), "texte 510");
    EXPECT_EQ(position(f.Combo2, "Nouveau"), 1);
    const QString fichier = donnees + "/conf/ftp/Nouveau.dat";
    ASSERT_TRUE(QFile::exists(fichier));
    EXPECT_FALSE(testenv::readFile(fichier).contains("secret\r")) << testenv::readFile(fichier).toStdString();
    EXPECT_EQ(f.Text2[3].text(), "");
    f.Combo3.setText("Nouveau");
    f.Combo3_Click();
    EXPECT_EQ(f.Text2[0].text(), "http://exemple/");
    EXPECT_EQ(f.Text2[3].text(), "") << "the password is not shown";

    // Stored with the password box empty: the password stays.
    f.Text2[2].setText("ana");
    f.xLabel2_Click(28);
    EXPECT_EQ(dernier(), "texte 510");
    EXPECT_EQ(lireprofil("Nouveau")->motdepasse, "secret");

    reponses = {"Autre"};
    f.xLabel2_Click(30);
    EXPECT_EQ(dernier().rfind("message: ", 0), 0u) << dernier();
    EXPECT_TRUE(QFile::exists(fichier));
    reponses = {"Troisieme"};
    f.xLabel2_Click(30);
    EXPECT_FALSE(QFile::exists(fichier));
    EXPECT_TRUE(QFile::exists(donnees + "/conf/ftp/Troisieme.dat"));
    f.Combo3.setText("Troisieme");
    f.xLabel2_Click(29);
    EXPECT_FALSE(QFile::exists(donnees + "/conf/ftp/Troisieme.dat"));
    EXPECT_EQ(position(f.Combo2, "Troisieme"), -1);

    // Closing the profile panel opens the site of Combo2 again.
    f.xLabel2_Click(27);
    EXPECT_FALSE(f.Picture12.visible());
}

} // namespace
