// The interface page's window models with the window designer: the
// designed window stored into the folder of its kind, a taken name
// replaced only at the user's word, the model loaded back with its
// elements, a model deleted to the trash.
#include "common/nompropre.h"
#include "designer/essaisconcepteur.h"
#include "designer/section.h"
#include "designer/typeselement.h"
#include "dialogs/dialogues.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"
#include "tools/backup/essaispages_test.h"
#include "tools/backup/pages.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <deque>

using namespace Module1;

namespace
{

class Modeles : public essaisconcepteur::Fixture
{
protected:
    FrmVexo& f = essaisconcepteur::fenetre();
    QString donnees;
    std::deque<std::string> reponses;
    std::vector<std::string> dit;
    int16_t reponsechoix = 7;

    void SetUp() override
    {
        Fixture::SetUp();
        const QString base = testenv::freshDir();
        donnees = base + "/data";
        dossierdonnees = chemins::versWindows(donnees);
        dossiertemporaire = chemins::versWindows(base + "/Temp");
        for (const char* d : {"interface/archive/windows", "interface/archive/coolwindows",
                              "interface/archive/vexodesk", "backup/vexo/0", "backup/vexo/1", "../Temp"})
            QDir().mkpath(donnees + "/" + d);
        designer::razfenetre(*d, 0);
    }
    void TearDown() override
    {
        FrmConf11& p = forms::instance<FrmConf11>();
        if (p.isLoaded())
            p.decharger();
        Fixture::TearDown();
    }
    FrmConf11& ouvrir()
    {
        FrmConf11& p = forms::instance<FrmConf11>();
        p.dialogues = essaipages::dialogues(reponses, dit, [this] { return reponsechoix; });
        p.typ = 0;
        p.show();
        return p;
    }
    // A themed window with a few elements of each kind that has a
    // container on the window.
    void dessiner()
    {
        f.ggl = 1;
        f.combo("Combo26").setListIndex(1);
        f.ggl = 0;
        for (int t = 0; t <= 4; ++t)
            if (designer::aconteneur(t, 1))
                for (int i = 0; i < 2; ++i)
                    creer(t, 1);
    }
    int nombreelements()
    {
        int n = 0;
        for (int t = 0; t < designer::nbtypes; ++t)
            for (int c : {0, 1})
                for (int i = 1; i <= d->elements.bornesup(t, c); ++i)
                    n += membre(t, c, i) != nullptr;
        return n;
    }
    std::string dernier() const { return dit.empty() ? std::string() : dit.back(); }
};

TEST_F(Modeles, StockeChargeRemplaceEtSupprime)
{
    dessiner();
    const std::string avant = designer::stockeitf(*d);
    const int elements = nombreelements();
    ASSERT_GT(elements, 3);
    FrmConf11& p = ouvrir();
    EXPECT_TRUE(p.xLabel2[9].visible());
    EXPECT_TRUE(p.xLabel2[10].visible());

    reponses = {"Fenetre1"};
    p.xLabel2_Click(10);
    const QString fichier = donnees + "/interface/archive/coolwindows/Fenetre1.dat";
    ASSERT_TRUE(QFile::exists(fichier));
    EXPECT_EQ(testenv::readFile(fichier).toStdString(), avant);
    EXPECT_EQ(p.Bur5.Bars().Count(), 3);

    // The same name again: "Annuler" keeps the stored model byte for byte.
    creer(2, 1);
    reponses = {"Fenetre1"};
    reponsechoix = 6;
    p.xLabel2_Click(10);
    EXPECT_EQ(dernier(), "choix: " + nompropre(texte(32)) + " : Fenetre1");
    EXPECT_EQ(testenv::readFile(fichier).toStdString(), avant);

    // Chosen, described, loaded back into an emptied designer.
    p.choisirprogramme("001fenetre1", "Coolwindows");
    EXPECT_EQ(p.typeselection, 2);
    EXPECT_EQ(p.Label13.caption(), "Fenetre1");
    p.Text7.setText(" une fenetre ");
    reponsechoix = 7;
    p.xLabel2_Click(6);
    EXPECT_EQ(dernier(), "texte 140");
    EXPECT_EQ(testenv::readFile(donnees + "/interface/archive/coolwindows/fenetre1.txt"), "une fenetre\r\n");
    designer::razfenetre(*d, 0);
    EXPECT_LT(nombreelements(), elements);
    p.choisirprogramme("001fenetre1", "Coolwindows");
    p.xLabel2_Click(9);
    EXPECT_FALSE(p.isLoaded());
    EXPECT_EQ(p.typ, 2);
    EXPECT_EQ(f.typconf11, 2);
    EXPECT_EQ(designer::stockeitf(*d), avant);
    EXPECT_EQ(nombreelements(), elements);
    EXPECT_EQ(f.combo("Combo26").listIndex(), 1);

    // Deleted: the model and its description go to the trash.
    FrmConf11& q = ouvrir();
    q.choisirprogramme("001fenetre1", "Coolwindows");
    q.xLabel2_Click(2);
    EXPECT_EQ(dernier(), "choix: " + nompropre(texte(25)) + " : fenetre1");
    EXPECT_FALSE(QFile::exists(fichier));
    EXPECT_FALSE(QFile::exists(donnees + "/interface/archive/coolwindows/fenetre1.txt"));
    bool corbeille = false;
    QDirIterator it(corbeille::dossierPrincipal() + "/files", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (it.next().endsWith("/Fenetre1.dat"))
            corbeille = true;
    EXPECT_TRUE(corbeille);

    // With its kind's folder gone, the store says it failed.
    QDir(donnees + "/interface/archive/coolwindows").removeRecursively();
    reponses = {"Fenetre2"};
    q.xLabel2_Click(10);
    EXPECT_EQ(dernier(), "message: " + cp1252::fromUtf8("Le modèle de fenêtre n'a pas pu être enregistré."));
}

// Opened by the archive manager, the page exchanges nothing with the
// designer: buttons 9 and 10 are hidden and button 2 takes their room.
TEST_F(Modeles, OuverteParLeGestionnaireDArchives)
{
    FrmConf11& p = forms::instance<FrmConf11>();
    p.typ = 1;
    p.show();
    EXPECT_FALSE(p.xLabel2[9].visible());
    EXPECT_FALSE(p.xLabel2[10].visible());
    EXPECT_EQ(p.xLabel2[2].left(), 4935);
    EXPECT_EQ(p.xLabel2[2].width(), 4860);
    p.decharger();
    p.typ = 0;
}

} // namespace
