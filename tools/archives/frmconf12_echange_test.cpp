// The general page's library against a loopback site: a bundle of a bundle
// folder sent over FTP, the site's catalogue read over HTTP, the bundle
// fetched back over HTTP into another bundle folder.
#include "tools/archives/frmconf12.h"

#include "archive/lot.h"
#include "common/profilftp.h"
#include "tools/archives/echange.h"
#include "tools/archives/essaisarchives_test.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace
{

class BibliothequeGenerale : public ::testing::Test
{
protected:
    essaisarchives::SiteEssai site;
    essaisarchives::SiteHttp http;
    essaipages::Donnees d;
    QString sauvegardes;
    std::deque<std::string> reponses;
    std::vector<std::string> dit;

    void SetUp() override
    {
        QString erreur;
        if (!site.demarrer(erreur))
            GTEST_SKIP() << erreur.toStdString();
        ASSERT_TRUE(http.demarrer(site.serveur.racine));
        d = essaipages::preparer({"A"});
        sauvegardes = d.base + "/Backup";
        dossiersauvegarde = chemins::versWindows(sauvegardes);
        QDir().mkpath(d.donnees + "/conf");
        droitadmin = -1;
    }
    void TearDown() override
    {
        FrmConf12& f = forms::instance<FrmConf12>();
        if (f.isLoaded())
            f.decharger();
        forms::instance<FrmVexo>().tictac = 0;
    }
    static std::vector<std::string> lignes(forms::ListBox& l)
    {
        std::vector<std::string> v;
        for (int i = 0; i < l.listCount(); ++i)
            v.push_back(l.list(i));
        return v;
    }
};

TEST_F(BibliothequeGenerale, UnLotEnvoyeParFtpRevientParHttp)
{
    testenv::writeFile(d.donnees + "/backup/vexo/A/a-jeu.tarvo", "archive");
    std::vector<tarvo::lot::Ligne> l{{"Bureau : A : Jeu"}};
    tarvo::lot::Contexte c;
    c.racine = dossierdonnees + "\\backup\\vexo";
    c.groupes = {"Bureau"};
    QDir().mkpath(sauvegardes + "/lots");
    QDir().mkpath(sauvegardes + "/recus");
    ASSERT_TRUE(tarvo::lot::creerlot(l, chemins::versWindows(sauvegardes + "/lots/semaine.tarvo"), c));
    ASSERT_TRUE(ecrireprofil("monsite", {http.adresse(), site.hote(), "ana", "secret"}, Ecriture::Creation));

    FrmConf12& f = forms::instance<FrmConf12>();
    f.dialogues = essaipages::dialogues(reponses, dit, [] { return int16_t(7); });
    FrmVexo& vexo = forms::instance<FrmVexo>();
    installerarchives(vexo);
    vexo.ouvrirpage(17);

    f.xLabel2_Click(12);
    ASSERT_TRUE(f.Picture3.visible());
    f.xLabel2_Click(17);
    ASSERT_TRUE(f.Picture9.visible()) << (dit.empty() ? "" : dit.back());
    f.choisirlot("001semaine", "lots");
    f.xLabel2_Click(18);
    EXPECT_EQ(dit.back(), "texte 117");
    EXPECT_EQ(lignes(f.List6), std::vector<std::string>{"Semaine"});
    // The site's catalogue, as the project page publishes it.
    Catalogue cat;
    ASSERT_TRUE(cat.ajoutercategorie("lots"));
    ASSERT_TRUE(cat.ajouterentree(0, "semaine"));
    ASSERT_TRUE(publiercatalogue(cat, "vexo.bin", dossiertemporaire).reussi());

    f.xLabel2_Click(32);
    EXPECT_FALSE(f.Picture9.visible());
    f.Combo2.setListIndex(-1);
    f.Combo2.setListIndex(0);
    ASSERT_EQ(lignes(f.List2), std::vector<std::string>{"Lots"});
    f.List2.setListIndex(0);
    ASSERT_EQ(lignes(f.List3), std::vector<std::string>{"Semaine"});
    f.List3.setListIndex(0);
    f.choisirdossierlot("recus");
    f.xLabel2_Click(16);
    EXPECT_EQ(testenv::readFile(sauvegardes + "/recus/Semaine.tarvo"),
              testenv::readFile(sauvegardes + "/lots/semaine.tarvo"));
}

} // namespace
