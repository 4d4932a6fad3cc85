#include "tools/backup/pages.h"

#include "archive/arbre_test.h"
#include "archive/tarvo.h"
#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "desk/frmvexo.h"
#include "dialogs/dialogues.h"
#include "platform/fs/chemins.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/testenv.h"
#include "tools/backup/essaispages_test.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

#include <deque>

using namespace Module1;

namespace
{

// The pages with a data tree of their own; the user's answers are queued
// and what the pages say is kept.
class PagesSauvegarde : public essaipages::EssaiPages
{
protected:
    void SetUp() override
    {
        preparer({"D", "E", "F", "G", "H", "4", "6", "I", "J", "K", "L", "M", "5", "7", "N", "O",
                  "P", "Q", "R", "W", "X", "Y", "Z", "S", "T", "U", "V", "0", "1", "2", "3"});
        QDir().mkpath(donnees + "/vexo/vexo5");
    }
    void TearDown() override
    {
        for (BackupPage* p : pages)
            if (p->isLoaded())
                p->decharger();
    }

    std::vector<BackupPage*> pages;
    template <class P> P& ouvrir()
    {
        P& p = forms::instance<P>();
        pages.push_back(&p);
        p.dialogues = dialogues();
        p.show();
        return p;
    }
    static std::vector<std::string> entrees(const QString& archive) { return essaipages::entrees(archive); }
};

// The first bank page: a program archived under another name, its
// description, the program deleted, the archive restored as a program of
// the archive's name in the chosen folder, everything else kept.
TEST_F(PagesSauvegarde, BanqueArchiveDecritEtRestaure)
{
    const QString banque = donnees + "/vexo/vexo2/Bank-D";
    testenv::writeFile(banque + "/Calc.bin", "calc");
    testenv::writeFile(banque + "/calc-ddn.bin", "donnees");
    testenv::writeFile(banque + "/calc-ddn/images/a.png", "image");
    testenv::writeFile(banque + "/voisin.bin", "voisin");
    QDir().mkpath(banque + "/calc-ddn/vide");
    FrmConf3& f = ouvrir<FrmConf3>();
    EXPECT_EQ(f.categoriecourante, "D");
    EXPECT_EQ(f.banquecourante, "vexo\\vexo2\\Bank-D");
    EXPECT_EQ(f.repertoirecourant, "Root");

    f.choisirprogramme("001calc", "Root");
    reponses = {"Outils"};
    f.xLabel2_Click(4);
    EXPECT_EQ(dernier(), "texte 117");
    const QString archive = donnees + "/backup/vexo/D/d-outils.tarvo";
    ASSERT_TRUE(QFile::exists(archive));
    EXPECT_TRUE(QDir(base + "/Temp").isEmpty());

    // The same name again is refused and writes nothing.
    f.choisirprogramme("001calc", "Root");
    reponses = {"OUTILS"};
    f.xLabel2_Click(4);
    EXPECT_EQ(dernier(), "texte 183");

    f.choisirarchive("001d-outils", "D");
    f.Text7.setText("  Ma calculette  ");
    f.xLabel2_Click(6);
    EXPECT_EQ(dernier(), "texte 140");
    EXPECT_EQ(testenv::readFile(donnees + "/backup/vexo/D/d-outils.txt"), "Ma calculette\r\n");

    testenv::writeFile(banque + "/outils.bin", "ancien outils");
    testenv::writeFile(banque + "/outils-ddn/perime.txt", "perime");
    const auto voisin = testenv::readFile(banque + "/voisin.bin");
    f.choisirarchive("001d-outils", "D");
    f.choisirdossier("Root");
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 44");
    EXPECT_EQ(testenv::readFile(banque + "/outils.bin"), "calc");
    EXPECT_EQ(testenv::readFile(banque + "/outils-ddn.bin"), "donnees");
    EXPECT_EQ(testenv::readFile(banque + "/outils-ddn/images/a.png"), "image");
    EXPECT_TRUE(QDir(banque + "/outils-ddn/vide").exists());
    EXPECT_FALSE(QFile::exists(banque + "/outils-ddn/perime.txt"));
    EXPECT_EQ(testenv::readFile(banque + "/voisin.bin"), voisin);
    EXPECT_EQ(testenv::readFile(banque + "/Calc.bin"), "calc");
}

// Renaming keeps the prefix, refuses a taken name and a name that cannot
// be a file name; deleting sends the archive and its note to the trash.
TEST_F(PagesSauvegarde, RenommerEtSupprimer)
{
    const QString dossier = donnees + "/backup/vexo/J/";
    testenv::writeFile(dossier + "jrtools.tarvo", "x");
    testenv::writeFile(dossier + "jrtools.txt", "note\r\n");
    testenv::writeFile(dossier + "jrpris.tarvo", "x");
    FrmConf4& f = ouvrir<FrmConf4>();
    const struct {
        const char* nom;
        const char* dit;
        const char* reste;
    } cas[] = {
        {"Pris", "texte 183", "jrtools.tarvo"},
        {"a/b", "message: Ce nom ne peut pas servir de nom de fichier.", "jrtools.tarvo"},
        {"outils", "demande: tools", "jroutils.tarvo"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        f.choisirarchive(
            std::string("002") + (QFile::exists(dossier + "jrtools.tarvo") ? "jrtools" : "jroutils"), "J");
        reponses = {c.nom};
        f.xLabel2_Click(0);
        EXPECT_EQ(dernier(), c.dit);
        EXPECT_TRUE(QFile::exists(dossier + c.reste));
    }
    EXPECT_TRUE(QFile::exists(dossier + "jroutils.txt"));
    EXPECT_TRUE(QFile::exists(dossier + "jrpris.tarvo"));

    f.choisirarchive("002jroutils", "J");
    f.xLabel2_Click(1);
    EXPECT_FALSE(QFile::exists(dossier + "jroutils.tarvo"));
    EXPECT_FALSE(QFile::exists(dossier + "jroutils.txt"));
    EXPECT_TRUE(danslacorbeille("jroutils.tarvo"));

    // An accented name is asked about as it is shown, not garbled.
    const std::string ete = cp1252::fromUtf8("jrété");
    testenv::writeFile(dossier + QString::fromUtf8("jrété.tarvo"), "x");
    f.choisirarchive("002" + ete, "J");
    reponsechoix = 6;
    f.xLabel2_Click(1);
    EXPECT_EQ(dernier(), "choix: " + cp1252::fromUtf8("Supprimer : Été"));
}

// The second bank page restores folder archives into a new folder of the
// bank and refuses other kinds.
TEST_F(PagesSauvegarde, ArchivesDeDossiers)
{
    testenv::writeFile(base + "/src/a.bin", "a");
    ASSERT_TRUE(tarvo::empaqueter(chemins::versWindows(base + "/src"),
                                  chemins::versWindows(donnees + "/backup/vexo/J/jrtools.tarvo"))
                    .ok());
    QFile::copy(donnees + "/backup/vexo/J/jrtools.tarvo", donnees + "/backup/vexo/J/jxautre.tarvo");
    const QString banque = donnees + "/vexo/vexo2/Bank-A";
    testenv::writeFile(banque + "/pris/x.bin", "x");
    FrmConf4& f = ouvrir<FrmConf4>();
    f.choisircategorie("J");
    EXPECT_EQ(f.banquecourante, "vexo\\vexo2\\Bank-A");

    f.choisirarchive("002jxautre", "J");
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 27");

    f.choisirarchive("002jrtools", "J");
    reponses = {"pris"};
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 115");

    f.choisirarchive("002jrtools", "J");
    reponses = {"tools"};
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 44");
    EXPECT_EQ(testenv::readFile(banque + "/tools/a.bin"), "a");
}

// The Manager page: N replaces the whole folder (the old tree to the
// trash), O makes a new sub-folder, P puts back its program only; the
// wrong prefix is refused, and "Root" cannot be archived as a sub-folder.
TEST_F(PagesSauvegarde, ManagerNOP)
{
    const QString m1 = donnees + "/vexo/vexo1/0/manager1";
    testenv::writeFile(m1 + "/jeu.bin", "jeu");
    testenv::writeFile(m1 + "/outils/calc.bin", "calc");
    testenv::writeFile(m1 + "/outils/calc-ddn/x.txt", "x");
    // An empty folder of the user's comes back with the rest.
    QDir().mkpath(m1 + "/outils/vide");
    QDir().mkpath(donnees + "/vexo/vexo1/0");
    FrmConf5& f = ouvrir<FrmConf5>();
    EXPECT_EQ(f.managercourant, "vexo\\vexo1\\0\\manager1");
    EXPECT_EQ(f.categoriecourante, "N");

    f.xLabel2_Click(3);
    EXPECT_EQ(dernier(), "texte 148");
    reponses = {"Jeux"};
    f.xLabel2_Click(2);
    EXPECT_EQ(dernier(), "texte 117");
    f.choisirprogramme("002calc", "Outils");
    reponses = {"Calcul"};
    f.xLabel2_Click(4);
    EXPECT_EQ(dernier(), "texte 117");
    f.choisirdossier("Outils");
    reponses = {"boite"};
    f.xLabel2_Click(3);
    EXPECT_EQ(dernier(), "texte 117");

    // Into Manager 7.
    f.Combo1.setListIndex(6);
    const QString m7 = donnees + "/vexo/vexo1/0/manager7";
    EXPECT_EQ(f.managercourant, "vexo\\vexo1\\0\\manager7");
    testenv::writeFile(m7 + "/ancien-seul.txt", "ancien");
    f.choisirarchive("001n-jeux", "N");
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 44");
    EXPECT_EQ(arbretest::empreinte(m7), arbretest::empreinte(m1));
    EXPECT_TRUE(QDir(m7 + "/outils/vide").exists());
    EXPECT_TRUE(danslacorbeille("ancien-seul.txt"));
    // The replaced tree's trash entry names where it stood.
    bool place = false;
    for (const QString& info : QDir(corbeille::dossierPrincipal() + "/info").entryList(QDir::Files)) {
        const QByteArray texte = testenv::readFile(corbeille::dossierPrincipal() + "/info/" + info);
        place |= texte.contains("Path=" + QFile::encodeName(m7).toPercentEncoding("/") + "\n");
        EXPECT_FALSE(texte.contains(".tarvo-")) << texte.toStdString();
    }
    EXPECT_TRUE(place);

    f.choisirarchive("002o-boite", "O");
    reponses = {"copie"};
    f.xLabel2_Click(5);
    EXPECT_EQ(testenv::readFile(m7 + "/copie/calc-ddn/x.txt"), "x");

    testenv::writeFile(m7 + "/calc.bin", "autre");
    f.choisirarchive("003p-calcul", "P");
    f.choisirdossier("Root");
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 44");
    EXPECT_EQ(testenv::readFile(m7 + "/calc.bin"), "calc");
    EXPECT_FALSE(QFile::exists(m7 + "/calcul.bin")) << "the program keeps its own name";

    f.choisirarchive("001n-jeux", "P");
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 27");
}

// The script library: the quick backup and its restore, a script archive
// restored into another folder.
TEST_F(PagesSauvegarde, BibliothequeDeScripts)
{
    const QString lib = donnees + "/vexo/vexo5";
    testenv::writeFile(lib + "/outils/calcul.dat", "calcul");
    testenv::writeFile(lib + "/jeux/dames.dat", "dames");
    FrmConf6& f = ouvrir<FrmConf6>();
    EXPECT_EQ(f.categoriecourante, "Q");
    const auto avant = arbretest::empreinte(lib);

    f.xLabel2_Click(7);
    EXPECT_EQ(dernier(), "texte 117");
    ASSERT_TRUE(QFile::exists(donnees + "/backup/vexo/Q/q-backup.tarvo"));

    f.choisirprogramme("001calcul", "Outils");
    reponses = {"Calcul2"};
    f.xLabel2_Click(4);
    EXPECT_EQ(dernier(), "texte 117");

    QDir(lib + "/outils").removeRecursively();
    testenv::writeFile(lib + "/nouveau/n.dat", "n");
    f.choisirarchive("001q-backup", "Q");
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 44");
    EXPECT_EQ(arbretest::empreinte(lib), avant);

    f.choisirarchive("002r-calcul2", "R");
    f.choisirdossier("Jeux");
    f.xLabel2_Click(5);
    EXPECT_EQ(testenv::readFile(lib + "/jeux/calcul2.dat"), "calcul");
    EXPECT_EQ(testenv::readFile(lib + "/jeux/dames.dat"), "dames");
}

// The class page: the quick backup and a group's archive in Y, an item
// archived under a typed name with its description in Z; the item restore
// replaces only what the archive holds, even after a rename; the quick
// backup replaces the class folder, the old tree going to the trash; a
// named folder archive makes a new folder and refuses a taken name.
TEST_F(PagesSauvegarde, ClassesArchiveesEtRestaurees)
{
    const QString classes = donnees + "/class";
    testenv::writeFile(classes + "/geo/point.dat", "point");
    testenv::writeFile(classes + "/geo/point.txt", "un point");
    testenv::writeFile(classes + "/geo/ligne.dat", "ligne");
    testenv::writeFile(classes + "/outils/pile.dat", "pile");
    QDir().mkpath(classes + "/outils/vide");
    FrmConf10& f = ouvrir<FrmConf10>();
    EXPECT_EQ(f.categoriecourante, "Y");
    EXPECT_EQ(f.Bur5.Bars().Count(), 2);
    const auto avant = arbretest::empreinte(classes);

    // An empty class folder writes no quick backup and says so.
    const QString plein = classes + "_";
    QDir().rename(classes, plein);
    QDir().mkpath(classes + "/vide");
    f.xLabel2_Click(7);
    EXPECT_EQ(dernier(), "message: " + tarvo::Resultat{.statut = tarvo::Statut::RienAArchiver}.message());
    EXPECT_FALSE(QFile::exists(donnees + "/backup/vexo/Y/y-backup.tarvo"));
    QDir(classes).removeRecursively();
    QDir().rename(plein, classes);
    dit.clear();

    f.xLabel2_Click(7); // no group chosen: the quick backup
    EXPECT_EQ(dit.at(0), "choix: " + nompropre(texte(757)));
    EXPECT_EQ(dernier(), "texte 117");
    ASSERT_TRUE(QFile::exists(donnees + "/backup/vexo/Y/y-backup.tarvo"));

    // A typed name that cannot be a file name is refused with its message.
    for (const char* nom : {"../dehors", "a/b", "con:"}) {
        f.choisirprogramme("001point", "Geo");
        reponses = {nom};
        f.xLabel2_Click(4);
        EXPECT_EQ(dernier(), "message: " + std::string(messagenominvalide)) << nom;
    }
    EXPECT_EQ(QDir(donnees + "/backup/vexo/Z").entryList(QDir::Files), QStringList());

    // The item is staged in a folder of its own: the rest of the temporary
    // folder stays.
    testenv::writeFile(base + "/Temp/autre-outil.tmp", "a moi");
    f.choisirprogramme("001point", "Geo");
    reponses = {"Repere"};
    f.xLabel2_Click(4);
    EXPECT_EQ(dernier(), "texte 117");
    EXPECT_EQ(f.categoriecourante, "Z");
    const QString item = donnees + "/backup/vexo/Z/z-repere.tarvo";
    ASSERT_TRUE(QFile::exists(item));
    EXPECT_EQ(QDir(base + "/Temp").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"autre-outil.tmp"});
    f.choisirprogramme("001point", "Geo");
    reponses = {"REPERE"};
    f.xLabel2_Click(4);
    EXPECT_EQ(dernier(), "texte 183");

    // Renamed, the item archive still puts back only repere.dat and .txt.
    f.choisirarchive("002z-repere", "Z");
    reponses = {"autre"};
    f.xLabel2_Click(0);
    ASSERT_TRUE(QFile::exists(donnees + "/backup/vexo/Z/z-autre.tarvo"));
    testenv::writeFile(classes + "/geo/autre.dat", "un autre item");
    f.choisirarchive("002z-autre", "Z");
    f.choisirdossier("Geo");
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 44");
    EXPECT_EQ(testenv::readFile(classes + "/geo/repere.dat"), "point");
    EXPECT_EQ(testenv::readFile(classes + "/geo/repere.txt"), "un point");
    EXPECT_EQ(testenv::readFile(classes + "/geo/autre.dat"), "un autre item");
    EXPECT_EQ(testenv::readFile(classes + "/geo/point.dat"), "point");

    // The quick backup replaces the whole folder.
    testenv::writeFile(classes + "/nouveau/n.dat", "n");
    f.choisirarchive("001y-backup", "Y");
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 44");
    EXPECT_EQ(arbretest::empreinte(classes), avant);
    EXPECT_TRUE(danslacorbeille("n.dat"));

    // A group's named archive, restored into a new folder.
    f.choisirdossier("Outils");
    reponsechoix = 7;
    reponses = {"boite"};
    f.xLabel2_Click(7);
    EXPECT_EQ(dit.at(dit.size() - 2), "demande: Outils");
    EXPECT_EQ(dernier(), "texte 117");
    f.choisirarchive("001y-boite", "Y");
    reponses = {"geo"};
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 115");
    f.choisirarchive("001y-boite", "Y");
    reponses = {"Boite2"};
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 44");
    EXPECT_EQ(testenv::readFile(classes + "/Boite2/pile.dat"), "pile");
    EXPECT_TRUE(QDir(classes + "/Boite2/vide").exists());
}

// The keyword page: an item archived under its own name with its folder,
// no name asked; a group archive restored into the sub-folder of its
// name, whose other pages stay.
TEST_F(PagesSauvegarde, PagesDeMotsCles)
{
    const QString mots = donnees + "/keywords";
    testenv::writeFile(mots + "/maths/abs.rtf", "abs");
    testenv::writeFile(mots + "/maths/ABS/image.png", "image");
    testenv::writeFile(mots + "/maths/cos.rtf", "cos");
    FrmConf9& f = ouvrir<FrmConf9>();
    EXPECT_EQ(f.categoriecourante, "W");
    f.choisirprogramme("001cos", "Maths"); // no folder of its own: nothing
    f.xLabel2_Click(4);
    EXPECT_EQ(dernier(), "choix: " + nompropre(texte(150)) + " : Cos");
    f.choisirprogramme("001abs", "Maths");
    f.xLabel2_Click(4);
    EXPECT_EQ(dernier(), "texte 117");
    EXPECT_TRUE(reponses.empty());
    ASSERT_TRUE(QFile::exists(donnees + "/backup/vexo/X/x-abs.tarvo"));

    QFile::remove(mots + "/maths/abs.rtf");
    QDir(mots + "/maths/ABS").removeRecursively();
    f.choisirarchive("002x-abs", "X");
    f.xLabel2_Click(5); // no group chosen: nothing restored, and the user told why
    ASSERT_GE(dit.size(), 2u);
    EXPECT_EQ(dit[dit.size() - 2], "choix: " + nompropre(texte(186)) + " : Abs");
    EXPECT_EQ(dernier(),
              "message: Rien n'a \xE9t\xE9 restaur\xE9 : choisissez d'abord, dans la liste de droite, "
              "le groupe o\xF9 remettre l'archive.");
    EXPECT_FALSE(QFile::exists(mots + "/maths/abs.rtf"));
    f.choisirarchive("002x-abs", "X");
    f.choisirdossier("Maths");
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 44");
    EXPECT_EQ(testenv::readFile(mots + "/maths/abs.rtf"), "abs");
    EXPECT_EQ(testenv::readFile(mots + "/maths/abs/image.png"), "image");

    f.choisirdossier("Maths");
    reponsechoix = 7;
    reponses = {"old"};
    f.xLabel2_Click(7);
    EXPECT_EQ(dernier(), "texte 117");
    testenv::writeFile(mots + "/old/autre.rtf", "autre");
    f.choisirarchive("001w-old", "W");
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 44");
    EXPECT_EQ(testenv::readFile(mots + "/old/cos.rtf"), "cos");
    EXPECT_EQ(testenv::readFile(mots + "/old/autre.rtf"), "autre");
}

// The script page: each choice of Combo1 has its archives in a folder of
// its index, named with the index in two digits; without a choice the
// commands do nothing. A one-script archive holds the script alone.
TEST_F(PagesSauvegarde, ScriptsParChoixDuDossier)
{
    testenv::writeFile(donnees + "/mods/outils/calc.dat", "calc");
    testenv::writeFile(donnees + "/mods/outils/calc.txt", "note");
    QDir().mkpath(donnees + "/interface/script");
    testenv::writeFile(donnees + "/backup/vexo/S/3/S-03-old.tarvo", "x");
    testenv::writeFile(donnees + "/backup/vexo/S/3/S-03-old.txt", "vieux\r\n");
    testenv::writeFile(donnees + "/backup/vexo/S/4/S-04-old.tarvo", "x");
    FrmConf7& f = ouvrir<FrmConf7>();
    EXPECT_EQ(f.Combo1.listCount(), 45);
    EXPECT_EQ(f.dossierrelatif, "mods");
    EXPECT_EQ(f.Bur5.Bars().Count(), 1);

    f.Combo1.setListIndex(3);
    EXPECT_EQ(f.dossierrelatif, "interface\\script\\2");
    EXPECT_TRUE(QDir(donnees + "/interface/script/2").exists());
    EXPECT_TRUE(QDir(donnees + "/backup/vexo/T/3").exists());
    f.choisirarchive("001s-03-old", "S");
    EXPECT_EQ(f.Text7.text(), "vieux");
    EXPECT_EQ(f.Label13.caption(), "Old");
    f.xLabel2_Click(1);
    EXPECT_EQ(dernier(), "choix: " + cp1252::fromUtf8("Supprimer : Old"));
    EXPECT_FALSE(QFile::exists(donnees + "/backup/vexo/S/3/S-03-old.tarvo"));
    EXPECT_FALSE(QFile::exists(donnees + "/backup/vexo/S/3/S-03-old.txt"));
    EXPECT_TRUE(QFile::exists(donnees + "/backup/vexo/S/4/S-04-old.tarvo"));

    f.Combo1.setListIndex(0);
    f.choisirprogramme("001calc", "Outils");
    reponses = {"Calcul"};
    f.xLabel2_Click(4);
    EXPECT_EQ(dernier(), "texte 117");
    const QString archive = donnees + "/backup/vexo/T/0/t-00-calcul.tarvo";
    ASSERT_TRUE(QFile::exists(archive));
    EXPECT_EQ(entrees(archive), (std::vector<std::string>{"calcul.dat"}));

    const std::size_t avant = dit.size();
    f.Combo1.setListIndex(-1);
    f.choisirarchive("002t-00-calcul", "T");
    for (int bouton : {0, 1, 5, 6})
        f.xLabel2_Click(bouton);
    EXPECT_EQ(dit.size(), avant);
}

// The documentation page: its quick backup packs every set and writes no
// empty folder; a restore of it brings the sets back and the set Tarvo
// made again; a group comes back as a new folder of the chosen set.
TEST_F(PagesSauvegarde, DocumentationParJeux)
{
    const QString doc = donnees + "/documentation";
    testenv::writeFile(doc + "/Tarvo/intro/page.rtf", "intro");
    testenv::writeFile(doc + "/manuel/outils/outil.rtf", "outil");
    QDir().mkpath(doc + "/manuel/vide");
    FrmConf8& f = ouvrir<FrmConf8>();
    EXPECT_EQ(f.dossierrelatif, "documentation\\Tarvo");
    EXPECT_EQ(f.Combo1.listCount(), 2);
    ASSERT_EQ(f.Bur5.Bars().Count(), 1);

    reponsechoix = 6; // "Backup"
    f.xLabel2_Click(7);
    EXPECT_EQ(dernier(), "texte 117");
    const QString rapide = donnees + "/backup/vexo/U/u-backup.tarvo";
    EXPECT_EQ(entrees(rapide),
              (std::vector<std::string>{"manuel\\outils\\outil.rtf", "tarvo\\intro\\page.rtf"}));

    f.choisirdossier("Intro");
    reponsechoix = 7;
    reponses = {"Debut"};
    f.xLabel2_Click(4);
    EXPECT_EQ(dernier(), "texte 117");
    ASSERT_TRUE(QFile::exists(donnees + "/backup/vexo/V/v-debut.tarvo"));
    f.choisirarchive("002v-debut", "V");
    reponses = {"Intro2"};
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 44");
    EXPECT_EQ(testenv::readFile(doc + "/Tarvo/Intro2/page.rtf"), "intro");

    QDir(doc).removeRecursively();
    QDir().mkpath(doc);
    f.choisirarchive("001u-backup", "U");
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 44");
    EXPECT_EQ(testenv::readFile(doc + "/manuel/outils/outil.rtf"), "outil");
    EXPECT_FALSE(QDir(doc + "/manuel/vide").exists()) << "the documentation's archives hold files only";
    EXPECT_EQ(f.dossierrelatif, "documentation\\Tarvo");
    EXPECT_TRUE(QDir(doc + "/tarvo").exists());
}

// The web-root page: a site group and a site archived under typed names,
// restored as new folders only, never over an existing one; another desk
// project lists its own sites and keeps the archives listed.
TEST_F(PagesSauvegarde, RacineWebDesBureaux)
{
    const QString web1 = donnees + "/vexo/vexo3/projet1/common-ddn/wwwroot/htdocs";
    const QString web2 = donnees + "/vexo/vexo3/projet2/common-ddn/wwwroot/htdocs";
    testenv::writeFile(web1 + "/perso/blog/index.html", "blog");
    testenv::writeFile(web1 + "/perso/blog/img/a.png", "png");
    QDir().mkpath(web1 + "/perso/photos");
    testenv::writeFile(web2 + "/club/accueil/index.html", "club");
    FrmConf15& f = ouvrir<FrmConf15>();
    EXPECT_EQ(f.Combo1.text(), texte(9) + " 1");
    EXPECT_EQ(f.categoriecourante, "2A");
    ASSERT_EQ(f.Bur5.Bars().Count(), 1);

    f.choisirprogramme("001blog", "Perso");
    reponses = {"Mon Site"};
    f.xLabel2_Click(4);
    EXPECT_EQ(dernier(), "texte 117");
    EXPECT_TRUE(QFile::exists(donnees + "/backup/vexo/3/3-mon site.tarvo"));
    f.choisirdossier("Perso");
    reponses = {"Tout"};
    f.xLabel2_Click(7);
    EXPECT_EQ(dernier(), "texte 117");
    EXPECT_TRUE(QFile::exists(donnees + "/backup/vexo/2/2-tout.tarvo"));

    f.Combo1.setListIndex(1);
    ASSERT_EQ(f.Bur5.Bars().Count(), 1);
    EXPECT_EQ(f.Bur5.Bars().item(std::string("club")).valeur->Caption().valeur, "Club");
    EXPECT_EQ(f.Bur3.Bars().item(std::string("3A")).valeur->Items().valeur->Count().valeur, 1);

    f.choisirarchive("002"
                     "3-mon site",
                     "3A");
    f.choisirdossier("Club");
    reponses = {"accueil"};
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 115");
    f.choisirarchive("002"
                     "3-mon site",
                     "3A");
    f.choisirdossier("Club");
    reponses = {"Blog"};
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 44");
    EXPECT_EQ(testenv::readFile(web2 + "/club/Blog/img/a.png"), "png");
    f.choisirarchive("001"
                     "2-tout",
                     "2A");
    reponses = {"Perso"};
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier(), "texte 44");
    EXPECT_EQ(testenv::readFile(web2 + "/Perso/blog/index.html"), "blog");
    EXPECT_TRUE(QDir(web2 + "/Perso/photos").exists());
}

// A damaged archive: the failure is told in French, the folder stays.
TEST_F(PagesSauvegarde, ArchiveAbimeeSignaleeEtSansPerte)
{
    const QString m1 = donnees + "/vexo/vexo1/0/manager1";
    testenv::writeFile(m1 + "/jeu.bin", "jeu");
    testenv::writeFile(donnees + "/backup/vexo/N/n-casse.tarvo", QByteArray("\x03\x00\x05\x00\x09\x00", 6));
    FrmConf5& f = ouvrir<FrmConf5>();
    const auto avant = arbretest::empreinte(m1);
    f.choisirarchive("001n-casse", "N");
    f.xLabel2_Click(5);
    EXPECT_EQ(dernier().rfind("message: ", 0), 0u) << dernier();
    EXPECT_EQ(arbretest::empreinte(m1), avant);
}

} // namespace

namespace
{

// Opened by the main window, closed by its own button, then closed by the
// protocol: decharger on the closed page only reports. Opened again, it
// lists as the first time.
TEST_F(PagesSauvegarde, FermeeParSonBoutonPuisParLeProtocole)
{
    FrmVexo& vexo = forms::instance<FrmVexo>();
    vexo.tictac = 8;
    FrmConf3& f = ouvrir<FrmConf3>();
    EXPECT_EQ(f.Bur3.Bars().Count(), 7);
    f.xLabel2_Click(3);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(vexo.tictac, 8);
    f.decharger();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(vexo.tictac, 255);

    // Opened modal by another tool: that tool's number stays.
    vexo.tictac = 17;
    f.show();
    EXPECT_EQ(f.Bur3.Bars().Count(), 7);
    f.decharger();
    EXPECT_EQ(vexo.tictac, 17);
    vexo.tictac = 0;
}

} // namespace
