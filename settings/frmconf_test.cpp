#include "settings/frmconf.h"

#include "common/nomvalide.h"
#include "desk/frmvexo.h"
#include "platform/fs/chemins.h"
#include "platform/shell/corbeille.h"
#include "settings/essaisreglages_test.h"
#include "settings/gestionbureaux.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

class PageGestion : public essaisreglages::EssaiPage<FrmConf>
{
protected:
    QString donnees;
    std::vector<std::string> choix;
    std::optional<std::string> reponse;
    bool accepter = true;

    void SetUp() override
    {
        EssaiPage::SetUp();
        donnees = base + "/data";
        for (const char* d :
             {"projets/jeux", "vexo/vexo3/projet1/jeux", "vexo/vexo3/projet2", "vexo/vexo3/projet3"})
            ASSERT_TRUE(QDir().mkpath(donnees + "/" + d));
        f.dialogues.choix = [this](const std::string& action, const std::string& avertissement) {
            choix.push_back(action + (avertissement.empty() ? "" : " | " + avertissement));
            return accepter;
        };
        f.dialogues.demande = [this](const std::string&, const std::string&) { return reponse; };
        f.show();
    }
    void fichier(const QString& relatif, qint64 octets = 10)
    {
        ASSERT_TRUE(testenv::writeFile(donnees + "/" + relatif, QByteArray(octets, 'x')));
    }
    bool existe(const QString& relatif) const { return QFileInfo::exists(donnees + "/" + relatif); }
    static std::vector<std::string> legendes(controls::ToolBoxBarCtl& barre)
    {
        std::vector<std::string> v;
        for (const controls::tToolBoxBar& b : barre.BarList())
            for (const controls::tToolItem& it : b.Items)
                v.push_back(it.Caption);
        return v;
    }
    static std::vector<std::string> lignes(ocx::FlexGrid& g)
    {
        std::vector<std::string> v;
        for (int r = 1; r < g.rows(); ++r)
            v.push_back(g.textMatrix(r, 1) + "|" + g.textMatrix(r, 2));
        return v;
    }
    // Desk 1's theme jeux in the source half, desk 2's Root in the target.
    void choisir(const std::string& themesource = "jeux")
    {
        f.Bur1_ItemClick(clebureau(1));
        f.Thm1_ItemClick(themesource);
        f.Bur2_ItemClick(clebureau(2));
        f.Thm2_ItemClick("sys");
    }
    // The source grid's row of a program.
    void ligne(const std::string& nom)
    {
        for (int r = 1; r < f.Listbur1.rows(); ++r)
            if (f.Listbur1.textMatrix(r, 1) == nom) {
                f.Listbur1.setRow(r);
                return;
            }
        FAIL() << nom;
    }
};

// Desks that exist, themes as the bar takes them: "Sys" and numbers have no
// item, "-DDN" in capitals is a theme, "-ddn" is a data folder.
TEST_F(PageGestion, DesksAndThemes)
{
    EXPECT_EQ(legendes(f.Bur1), (std::vector<std::string>{"Root", "Bureau 1", "Bureau 2", "Bureau 3"}));
    EXPECT_EQ(legendes(f.Bur2), legendes(f.Bur1));
    EXPECT_TRUE(legendes(f.Thm1).empty());
    for (const char* d : {"Sys", "2021", "Vieux-DDN", "abc-ddn", "Outils"})
        ASSERT_TRUE(QDir().mkpath(donnees + "/vexo/vexo3/projet1/" + d));
    f.Bur1_ItemClick(clebureau(1));
    std::vector<std::string> vus = legendes(f.Thm1);
    std::sort(vus.begin() + 1, vus.end());
    EXPECT_EQ(vus, (std::vector<std::string>{"Root", "Jeux", "Outils", "Vieux-DDN"}));
    EXPECT_TRUE(legendes(f.Thm2).empty()); // the other half is untouched
    f.Thm1_ItemClick("jeux");
    EXPECT_EQ(f.themesource, "jeux");
    f.Bur1_ItemClick(clebureau(1)); // the same desk again clears the theme
    EXPECT_EQ(f.themesource, "");
    EXPECT_EQ(f.Listbur1.rows(), 1);
    EXPECT_EQ(f.Listbur1.textMatrix(0, 1), " " + texte(155));
}

TEST_F(PageGestion, ProgramsListedWithSizes)
{
    fichier("vexo/vexo3/projet1/jeux/gros.bin", 10000);
    fichier("vexo/vexo3/projet1/jeux/gros-ddn.bin", 5000);
    fichier("vexo/vexo3/projet1/jeux/gros-ddn/a.dat", 20000);
    fichier("vexo/vexo3/projet1/jeux/seul-ddn.bin", 10);
    choisir();
    EXPECT_EQ(lignes(f.Listbur1), (std::vector<std::string>{"Gros|34 KO"}));
    EXPECT_EQ(f.Listbur1.row(), 0); // no program chosen
}

// A program is copied with its companion file and data folder; a second
// copy, or one onto a name any of whose entries is taken, shows 183 and
// copies nothing.
TEST_F(PageGestion, ProgramCopy)
{
    fichier("vexo/vexo3/projet1/jeux/abc.bin", 100);
    fichier("vexo/vexo3/projet1/jeux/abc-ddn.bin", 50);
    fichier("vexo/vexo3/projet1/jeux/abc-ddn/sous/d.dat", 70);
    fichier("vexo/vexo3/projet1/jeux/xyz.bin", 100);
    fichier("vexo/vexo3/projet2/xyz-ddn/garde.dat", 3);
    choisir();
    f.xLabel1_Click(3); // no row chosen: nothing
    EXPECT_TRUE(choix.empty());
    ligne("Abc");
    f.xLabel1_Click(3);
    EXPECT_EQ(choix, (std::vector<std::string>{"Copier : Abc"}));
    EXPECT_TRUE(existe("vexo/vexo3/projet2/Abc.bin"));
    EXPECT_TRUE(existe("vexo/vexo3/projet2/Abc-ddn.bin"));
    EXPECT_TRUE(existe("vexo/vexo3/projet2/Abc-ddn/sous/d.dat"));
    EXPECT_EQ(lignes(f.Listbur2), (std::vector<std::string>{"Abc|1 KO"}));
    EXPECT_TRUE(dits.empty());
    f.xLabel1_Click(3); // the row stays chosen: the same copy again
    EXPECT_EQ(dits, (std::vector<std::string>{"texte 183"}));
    ligne("Xyz");
    f.xLabel1_Click(3);
    EXPECT_EQ(dits.back(), "texte 183");
    EXPECT_FALSE(existe("vexo/vexo3/projet2/Xyz.bin"));
    EXPECT_EQ(QDir(donnees + "/vexo/vexo3/projet2/xyz-ddn").entryList(QDir::Files), QStringList{"garde.dat"});
}

// A rename whose data-folder target is taken shows 183 and renames none of
// the three entries; a free one renames all three.
TEST_F(PageGestion, ProgramRename)
{
    for (const char* e : {"abc.bin", "abc-ddn.bin", "abc-ddn/d.dat", "pris-ddn/e.dat"})
        fichier(QString("vexo/vexo3/projet1/jeux/") + e);
    choisir();
    ligne("Abc");
    reponse = "pris";
    f.xLabel1_Click(4);
    EXPECT_EQ(dits, (std::vector<std::string>{"texte 183"}));
    for (const char* e : {"abc.bin", "abc-ddn.bin", "abc-ddn/d.dat", "pris-ddn/e.dat"})
        EXPECT_TRUE(existe(QString("vexo/vexo3/projet1/jeux/") + e)) << e;
    EXPECT_FALSE(existe("vexo/vexo3/projet1/jeux/pris.bin"));
    reponse = "a/b";
    f.xLabel1_Click(4);
    EXPECT_EQ(dits.back(), std::string(messagenominvalide));
    reponse = "  Neuf ";
    f.xLabel1_Click(4);
    for (const char* e : {"Neuf.bin", "Neuf-ddn.bin", "Neuf-ddn/d.dat"})
        EXPECT_TRUE(existe(QString("vexo/vexo3/projet1/jeux/") + e)) << e;
    EXPECT_FALSE(existe("vexo/vexo3/projet1/jeux/abc.bin"));
    EXPECT_EQ(f.Listbur1.row(), 0);
}

// A program's three entries go to the trash.
TEST_F(PageGestion, ProgramDeleteToTrash)
{
    for (const char* e : {"abc.bin", "abc-ddn.bin", "abc-ddn/d.dat", "autre.bin"})
        fichier(QString("vexo/vexo3/projet1/jeux/") + e);
    choisir();
    ligne("Abc");
    accepter = false;
    f.xLabel1_Click(5);
    EXPECT_TRUE(existe("vexo/vexo3/projet1/jeux/abc.bin"));
    accepter = true;
    f.xLabel1_Click(5);
    EXPECT_EQ(choix.back(), "Supprimer : Abc");
    for (const char* e : {"abc.bin", "abc-ddn.bin", "abc-ddn"})
        EXPECT_FALSE(existe(QString("vexo/vexo3/projet1/jeux/") + e)) << e;
    EXPECT_TRUE(QFileInfo::exists(corbeille::dossierPrincipal() + "/files/abc-ddn/d.dat"));
    EXPECT_EQ(lignes(f.Listbur1), (std::vector<std::string>{"Autre|1 KO"}));
}

// A theme copied into the target desk under its key; onto a theme there
// already, or onto itself, 115 and nothing merged.
TEST_F(PageGestion, ThemeCopy)
{
    fichier("vexo/vexo3/projet1/jeux/abc.bin");
    fichier("vexo/vexo3/projet3/jeux/garde.bin");
    choisir();
    f.xLabel1_Click(0);
    EXPECT_EQ(choix.back(), "Copier : Jeux");
    EXPECT_TRUE(existe("vexo/vexo3/projet2/jeux/abc.bin"));
    EXPECT_EQ(f.themesource, ""); // both halves listed again
    for (const std::string& cible : {clebureau(3), clebureau(1)}) {
        f.Thm1_ItemClick("jeux");
        f.Bur2_ItemClick(cible);
        f.xLabel1_Click(0);
        EXPECT_EQ(dits.back(), "texte 115") << cible;
    }
    EXPECT_FALSE(existe("vexo/vexo3/projet3/jeux/abc.bin"));
    EXPECT_FALSE(existe("vexo/vexo3/projet1/jeux/jeux"));
    f.Thm1_ItemClick("sys"); // Root cannot be copied
    const std::size_t avant = choix.size();
    f.xLabel1_Click(0);
    EXPECT_EQ(choix.size(), avant);
}

TEST_F(PageGestion, ThemeRenameCreateDelete)
{
    ASSERT_TRUE(QDir().mkpath(donnees + "/vexo/vexo3/projet1/outils"));
    choisir();
    const struct {
        const char* saisi;
        const char* existe;
    } cas[] = {
        {"JEUX", "jeux"},   // same name, case aside: nothing
        {"outils", "jeux"}, // taken: nothing
        {"a:b", "jeux"},    // refused name
        {" Cartes ", "Cartes"},
    };
    for (const auto& c : cas) {
        f.Thm1_ItemClick(f.themesource.empty() ? "jeux" : f.themesource);
        reponse = c.saisi;
        f.xLabel1_Click(1);
        EXPECT_TRUE(existe(QString("vexo/vexo3/projet1/") + c.existe)) << c.saisi;
    }
    EXPECT_FALSE(existe("vexo/vexo3/projet1/jeux"));
    reponse = "Neuf";
    f.xLabel1_Click(7);
    EXPECT_TRUE(existe("vexo/vexo3/projet1/Neuf"));
    f.Thm1_ItemClick("neuf");
    f.xLabel1_Click(2);
    EXPECT_EQ(choix.back(), "Supprimer : Neuf");
    EXPECT_FALSE(existe("vexo/vexo3/projet1/Neuf"));
}

// The desk is emptied into the trash and stays; the confirmation names it.
TEST_F(PageGestion, EmptyDesk)
{
    fichier("vexo/vexo3/projet3/abc.bin");
    fichier("vexo/vexo3/projet3/jeux/x.bin");
    f.Bur1_ItemClick(clebureau(3));
    f.xLabel1_Click(6);
    EXPECT_EQ(choix.back(), "Vider : Bureau 3");
    EXPECT_TRUE(QDir(donnees + "/vexo/vexo3/projet3")
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QFileInfo::exists(corbeille::dossierPrincipal() + "/files/jeux/x.bin"));
    f.Bur1_ItemClick(clebureauracine);
    f.xLabel1_Click(6);
    EXPECT_EQ(choix.back(), "Vider : Root");
    EXPECT_TRUE(existe("projets"));
}

// Keys that point outside the desk folders delete nothing.
TEST_F(PageGestion, KeysOutsideTheDataTreeDeleteNothing)
{
    fichier("../dehors/important/garde.bin");
    f.bureausource = "..\\dehors";
    f.themesource = "important";
    f.xLabel1_Click(2);
    EXPECT_TRUE(existe("../dehors/important/garde.bin"));
    f.xLabel1_Click(6);
    EXPECT_TRUE(existe("../dehors/important/garde.bin"));
    f.bureausource = "projets\\..\\..\\dehors";
    f.xLabel1_Click(6);
    EXPECT_TRUE(existe("../dehors/important/garde.bin"));
    EXPECT_EQ(dits.size(), 3u);
}

TEST_F(PageGestion, CloseButtonThenProtocol)
{
    FrmVexo& principal = forms::instance<FrmVexo>();
    f.xLabel1_Click(8);
    EXPECT_FALSE(f.isLoaded());
    // The protocol's next round finds the page closed and is told so.
    principal.tictac = 5;
    f.decharger();
    EXPECT_EQ(principal.tictac, 255);
    principal.tictac = 0;
}

} // namespace
