// The general page against a loopback site: a bundle of a bundle folder
// sent over FTP, the site's catalogue edited and published from the FTP
// panel, read over HTTP, the bundle fetched back over HTTP and over FTP;
// a wrong password, a failed catalogue upload; the profile panel with a
// keyring.
#include "tools/archives/frmconf12.h"

#include "archive/lot.h"
#include "common/connexionftp.h"
#include "common/nompropre.h"
#include "common/profilftp.h"
#include "platform/shell/secrets.h"
#include "start/textes.h"
#include "tests/support/testenv.h"
#include "tests/support/trousseau.h"
#include "tools/archives/echange.h"
#include "tools/archives/essaisarchives_test.h"

#include <QDirIterator>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

using namespace Module1;

namespace
{

using outilstest::lignes;

class BibliothequeGenerale : public essaisarchives::EssaiArchives<FrmConf12, 17>
{
protected:
    essaisarchives::SiteEssai site;
    essaisarchives::SiteHttp http;
    QString sauvegardes;

    void SetUp() override
    {
        QString erreur;
        if (!site.demarrer(erreur))
            GTEST_SKIP() << erreur.toStdString();
        ASSERT_TRUE(http.demarrer(site.serveur.racine));
        preparer({"A"});
        sauvegardes = base + "/Backup";
        dossiersauvegarde = chemins::versWindows(sauvegardes);
        QDir().mkpath(donnees + "/conf");
        QDir().mkpath(sauvegardes + "/lots");
        QDir().mkpath(sauvegardes + "/recus");
        droitadmin = -1;
        dossierprogramme = chemins::versWindows(base + "/programme");
        ASSERT_TRUE(testenv::animationsprogramme(base + "/programme"));
    }
    // Whether the page's busy animation played during `commande`, centred
    // on the page (to the pixel); it is hidden and stopped again at the end.
    static bool animee(FrmConf12& f, const std::function<void()>& commande)
    {
        bool vue = false;
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            vue = vue || (f.Animat1.visible() && f.Animat1.playing() &&
                          std::abs(f.Animat1.left() * 2 + f.Animat1.width() - f.scaleWidth()) <= 30 &&
                          std::abs(f.Animat1.top() * 2 + f.Animat1.height() - f.scaleHeight()) <= 30);
        });
        t.start(0);
        commande();
        t.stop();
        EXPECT_FALSE(f.Animat1.visible());
        EXPECT_FALSE(f.Animat1.playing());
        return vue;
    }
    QString distant(const QString& nom) const { return site.serveur.racine + "/data/" + nom; }
    // The bundle "semaine" of the folder "lots", with its description.
    void creerlot()
    {
        testenv::writeFile(donnees + "/backup/vexo/A/a-jeu.tarvo", "archive");
        std::vector<tarvo::lot::Ligne> l{{"Bureau : A : Jeu"}};
        tarvo::lot::Contexte c;
        c.racine = dossierdonnees + "\\backup\\vexo";
        c.groupes = {"Bureau"};
        ASSERT_TRUE(tarvo::lot::creerlot(l, chemins::versWindows(sauvegardes + "/lots/semaine.tarvo"), c));
        testenv::writeFile(sauvegardes + "/lots/semaine.txt", "Les jeux de la semaine");
    }
    // The page open on its library, the site chooser on the profile `nom`
    // (second entry, after the saved data server).
    FrmConf12& ouvrir()
    {
        FrmConf12& f = EssaiArchives::ouvrir();
        f.xLabel2_Click(12);
        EXPECT_TRUE(f.Picture3.visible());
        if (f.Combo2.listCount() > 1)
            f.Combo2.setListIndex(1);
        return f;
    }
    // Every file of the site with its bytes.
    std::map<QString, QByteArray> fichiersdusite() const
    {
        std::map<QString, QByteArray> m;
        for (QDirIterator it(site.serveur.racine, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString f = it.next();
            m[f] = testenv::readFile(f);
        }
        return m;
    }
};

// Sent over FTP, put in the catalogue from the FTP panel, published; the
// library reads the catalogue over HTTP, shows the entry's description and
// fetches the bundle back byte for byte.
TEST_F(BibliothequeGenerale, UnLotEnvoyeParFtpRevientParHttp)
{
    creerlot();
    ASSERT_TRUE(ecrireprofil("monsite", {http.adresse(), site.hote(), "ana", "secret"}, Ecriture::Creation));
    FrmConf12& f = ouvrir();
    ASSERT_EQ(f.Combo2.list(0), nompropre(texte(767)));
    f.xLabel2_Click(17);
    ASSERT_TRUE(f.Picture9.visible()) << (dit.empty() ? "" : dit.back());
    EXPECT_EQ(f.List4.listCount(), 0) << "a site without a catalogue";
    f.choisirlot("001semaine", "lots");
    f.xLabel2_Click(18);
    EXPECT_EQ(dit.back(), "texte 117");
    EXPECT_EQ(lignes(f.List6), std::vector<std::string>{"Semaine"});

    // The catalogue edited on the panel: a category, the sent bundle in it.
    reponses = {"  LOTS "};
    f.xLabel2_Click(15);
    ASSERT_EQ(lignes(f.List4), std::vector<std::string>{"Lots"});
    reponses = {"lots"};
    f.xLabel2_Click(15);
    EXPECT_EQ(lignes(f.List4), std::vector<std::string>{"Lots"}) << "a category already there";
    f.List4.setListIndex(0);
    f.List6.setListIndex(0);
    f.xLabel2_Click(23);
    ASSERT_EQ(lignes(f.List5), std::vector<std::string>{"Semaine"});
    f.xLabel2_Click(25);
    EXPECT_EQ(dit.back(), "texte 120");
    EXPECT_EQ(testenv::readFile(distant("vexo.bin")), "BIN:12\r\nLots\r\n#01\r\nSemaine\r\n#\r\n");

    // Leaving the FTP panel applies the chosen site again, over HTTP.
    f.xLabel2_Click(32);
    EXPECT_FALSE(f.Picture9.visible());
    EXPECT_FALSE(connexionftp().connecte());
    ASSERT_EQ(lignes(f.List2), std::vector<std::string>{"Lots"});
    f.List2.setListIndex(0);
    ASSERT_EQ(lignes(f.List3), std::vector<std::string>{"Semaine"});
    f.List3.setListIndex(0);
    EXPECT_EQ(f.Label1[0].caption(), "Semaine");
    EXPECT_EQ(f.TextCom.text(), "Les jeux de la semaine");
    f.choisirdossierlot("recus");
    EXPECT_TRUE(animee(f, [&] { f.xLabel2_Click(16); })) << "no busy animation over the download";
    EXPECT_EQ(testenv::readFile(sauvegardes + "/recus/Semaine.tarvo"),
              testenv::readFile(sauvegardes + "/lots/semaine.tarvo"));
    EXPECT_EQ(testenv::readFile(sauvegardes + "/recus/Semaine.txt"), "Les jeux de la semaine");
}

// Over FTP: the site's bundle fetched into a bundle folder (a bundle there
// replaced only after "Remplacer"), a damaged one refused with the local
// bundle kept; renamed with its description, then deleted.
TEST_F(BibliothequeGenerale, LotsDuSiteParFtp)
{
    creerlot();
    ASSERT_TRUE(ecrireprofil("monsite", {http.adresse(), site.hote(), "ana", "secret"}, Ecriture::Creation));
    FrmConf12& f = ouvrir();
    f.xLabel2_Click(17);
    ASSERT_TRUE(f.Picture9.visible());
    f.choisirlot("001semaine", "lots");
    f.xLabel2_Click(18);
    const QByteArray lot = testenv::readFile(sauvegardes + "/lots/semaine.tarvo");

    f.choisirdossierlot("recus");
    f.List6.setListIndex(0);
    EXPECT_TRUE(animee(f, [&] { f.xLabel2_Click(21); })) << "no busy animation over the download";
    EXPECT_EQ(testenv::readFile(sauvegardes + "/recus/Semaine.tarvo"), lot);
    EXPECT_EQ(testenv::readFile(sauvegardes + "/recus/Semaine.txt"), "Les jeux de la semaine");

    testenv::writeFile(distant("vexo-semaine.bin"), lot.left(lot.size() / 2));
    f.choisirdossierlot("recus");
    f.List6.setListIndex(0);
    dit.clear();
    f.xLabel2_Click(21);
    EXPECT_NE(std::find(dit.begin(), dit.end(), "choix: Remplacer : Semaine"), dit.end());
    EXPECT_EQ(dit.back().rfind("message: ", 0), 0u) << dit.back();
    EXPECT_EQ(testenv::readFile(sauvegardes + "/recus/Semaine.tarvo"), lot);

    f.List6.setListIndex(0);
    reponses = {"Autre semaine"};
    f.xLabel2_Click(19);
    EXPECT_EQ(lignes(f.List6), std::vector<std::string>{"Autre semaine"});
    EXPECT_TRUE(QFile::exists(distant("vexo-autre_semaine.txt")));
    EXPECT_FALSE(QFile::exists(distant("vexo-semaine.bin")));
    f.List6.setListIndex(0);
    f.xLabel2_Click(20);
    EXPECT_EQ(f.List6.listCount(), 0);
    EXPECT_FALSE(QFile::exists(distant("vexo-autre_semaine.bin")));
    EXPECT_FALSE(QFile::exists(distant("vexo-autre_semaine.txt")));
}

// A wrong password: told as such with the server's reply, no panel, no
// connection, nothing changed on the site nor in the profile.
TEST_F(BibliothequeGenerale, MauvaisMotDePasse)
{
    ASSERT_TRUE(ecrireprofil("faux", {http.adresse(), site.hote(), "ana", "pas le bon"}, Ecriture::Creation));
    QDir().mkpath(site.serveur.racine + "/data");
    testenv::writeFile(distant("vexo.bin"), "BIN:12\r\nJeux\r\n#01\r\n#\r\n");
    const QString profil = donnees + "/conf/ftp/faux.dat";
    const QByteArray avant = testenv::readFile(profil);
    const auto site_avant = fichiersdusite();
    FrmConf12& f = ouvrir();
    dit.clear();
    f.xLabel2_Click(17);
    ASSERT_EQ(dit.size(), 1u);
    EXPECT_EQ(dit[0].rfind("message: Mot de passe refus\xE9 (r\xE9ponse du serveur : 530 ", 0), 0u) << dit[0];
    EXPECT_FALSE(f.Picture9.visible());
    EXPECT_FALSE(connexionftp().connecte());
    EXPECT_EQ(f.List6.listCount(), 0);
    EXPECT_EQ(f.List4.listCount(), 0);
    EXPECT_EQ(testenv::readFile(profil), avant);
    EXPECT_EQ(fichiersdusite(), site_avant);
}

// Without a keyring, a profile whose password is not known: asked masked at
// connection, it opens the site and is never written.
TEST_F(BibliothequeGenerale, SansTrousseauLeMotDePasseEstDemande)
{
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    const QString profil = donnees + "/conf/ftp/copie.dat";
    const QByteArray contenu = QByteArray::fromStdString("-\r\n" + site.hote() + "\r\nana\r\nsecret:\r\n");
    testenv::writeFile(profil, contenu);
    FrmConf12& f = ouvrir();
    dit.clear();
    reponses = {"secret"};
    f.xLabel2_Click(17);
    ASSERT_FALSE(dit.empty());
    EXPECT_EQ(dit.front().rfind("masque: ", 0), 0u) << dit.front();
    EXPECT_TRUE(f.Picture9.visible());
    EXPECT_TRUE(connexionftp().connecte());
    EXPECT_EQ(testenv::readFile(profil), contenu);
}

// An upload of the catalogue that fails leaves the site's old catalogue.
TEST_F(BibliothequeGenerale, LAncienCatalogueResteSurEchec)
{
    ASSERT_TRUE(ecrireprofil("monsite", {http.adresse(), site.hote(), "ana", "secret"}, Ecriture::Creation));
    QDir().mkpath(site.serveur.racine + "/data");
    const QByteArray ancien = "BIN:12\r\nJeux\r\nOutils\r\n#01\r\n#02\r\n#\r\n";
    testenv::writeFile(distant("vexo.bin"), ancien);
    FrmConf12& f = ouvrir();
    f.xLabel2_Click(17);
    ASSERT_EQ(lignes(f.List4), (std::vector<std::string>{"Jeux", "Outils"}));
    // Removing the first category renumbers the other.
    f.List4.setListIndex(0);
    f.xLabel2_Click(22);
    ASSERT_EQ(lignes(f.List4), std::vector<std::string>{"Outils"});
    EXPECT_EQ(f.catalogue.catalogue.ecrire(), "BIN:12\r\nOutils\r\n#01\r\n#");
    // The work name taken by a folder: the upload fails before any rename.
    ASSERT_TRUE(QDir().mkpath(distant("vexo.bin.part")));
    f.xLabel2_Click(25);
    EXPECT_EQ(dit.back(), "texte 110");
    EXPECT_EQ(testenv::readFile(distant("vexo.bin")), ancien);
}

// The profile panel with an unlocked keyring: a profile created there holds
// no password bytes in its file and opens its site without asking; "="
// saves a web address as the data server's, lower-cased, and refuses
// another scheme; a rename shows in both lists.
TEST_F(BibliothequeGenerale, ProfilsAvecTrousseau)
{
    testenv::TrousseauPrive trousseau;
    ASSERT_TRUE(trousseau.demarrer([] { return secrets::stocker("essai", "pret", "", "x"); }));
    FrmConf12& f = ouvrir();
    f.xLabel2_Click(26);
    ASSERT_TRUE(f.Picture12.visible());
    f.profils.Text2[0].setText(http.adresse());
    f.profils.Text2[1].setText(site.hote());
    f.profils.Text2[2].setText("ana");
    f.profils.Text2[3].setText("secret");
    reponses = {"Monsite"};
    f.xLabel2_Click(31);
    EXPECT_EQ(dit.back(), "texte 510");
    EXPECT_EQ(testenv::readFile(donnees + "/conf/ftp/Monsite.dat"),
              QByteArray::fromStdString(http.adresse() + "\r\n" + site.hote() + "\r\nana\r\nsecret:\r\n"));
    EXPECT_EQ(f.profils.Text2[3].text(), "");
    ASSERT_EQ(f.Combo2.listCount(), 2);
    EXPECT_EQ(f.Combo2.list(1), "Monsite");

    const QString serveur = donnees + "/conf/tarvo-dev.dat";
    const QByteArray ancien = testenv::readFile(serveur);
    f.profils.Text2[0].setText("ftp://ailleurs/");
    f.xLabel2_Click(34);
    EXPECT_EQ(testenv::readFile(serveur), ancien);
    f.profils.Text2[0].setText("  HTTP://Exemple.TEST/Tarvo ");
    f.xLabel2_Click(34);
    EXPECT_EQ(testenv::readFile(serveur), "http://exemple.test/tarvo\r\n");

    f.profils.Combo3.setText("Monsite");
    reponses = {"Perso"};
    f.xLabel2_Click(30);
    EXPECT_EQ(f.Combo2.list(1), "Perso");
    EXPECT_EQ(f.profils.Combo3.list(0), "Perso");

    // Another button applies the chosen site and closes the panel.
    f.Combo2.setListIndex(1);
    dit.clear();
    f.xLabel2_Click(17);
    EXPECT_FALSE(f.Picture12.visible());
    ASSERT_TRUE(f.Picture9.visible()) << (dit.empty() ? "" : dit.back());
    for (const std::string& l : dit)
        EXPECT_NE(l.rfind("masque: ", 0), 0u) << "the keyring's password serves";
}

} // namespace
