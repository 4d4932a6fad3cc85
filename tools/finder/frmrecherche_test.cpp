#include "tools/finder/frmrecherche.h"

#include "desk/frmvexo.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "script/instructions/transmit.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tests/support/limitetaille.h"
#include "tests/support/testenv.h"
#include "tools/outils_test.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

using namespace Module1;

namespace
{

using Liste = std::vector<std::string>;

class FenetreRecherche : public outilstest::EssaiFenetre<FrmRecherche>
{
protected:
    std::string dossier;
    std::vector<std::string> questions;
    // The answers to the questions of a copy over existing files, in turn
    // (leave the file once they run out), and the questions asked.
    std::vector<ReponseConflit> reponses;
    std::vector<std::string> conflits;

    void SetUp() override
    {
        EssaiFenetre::SetUp();
        fichiers::creerChemin(dossierdonnees + "\\conf");
        fichiers::creerChemin(dossiertemporaire);
        dossier = chemins::versWindows(base + "/photos") + "\\";
        for (const char* nom : {"Photo.JPG", "plage.png", "notes.txt", "sous/photo2.jpg", "sous/loin/b.JPG"})
            ASSERT_TRUE(testenv::writeFile(base + "/photos/" + nom, nom));
        outilactif = 5;
        f.tfa = 0;
        f.tfa1 = 3;
        f.dialogues.choix = [this](const std::string& premier, const std::string&) -> int16_t {
            questions.push_back(premier);
            return 7;
        };
        f.dialogues.conflit = [this](const std::string& question) {
            conflits.push_back(question);
            if (conflits.size() > reponses.size())
                return ReponseConflit{};
            return reponses[conflits.size() - 1];
        };
        f.dialogues.texte = [](int) {};
        f.dialogues.message = [this](const std::string& m) { questions.push_back("message: " + m); };
        f.show();
    }

    // The search tree's folder chosen, as a click on its node gives it.
    void choisir(controls::Dirbox& arbre, const std::string& chemin)
    {
        arbre.typefichier = 2;
        arbre.cheminfichier = chemin;
        arbre.Nomfichier = chemins::nomFichier(chemin.substr(0, chemin.size() - 1));
        arbre.onchoix.raise();
    }
    Liste entrees() { return outilstest::lignes(f.List1); }
    std::vector<bool> ticks()
    {
        std::vector<bool> t;
        for (int i = 0; i < f.List1.listCount(); ++i)
            t.push_back(f.List1.selected(i));
        return t;
    }
    QString local(const char* relatif) const { return base + "/photos/" + relatif; }
};

} // namespace

TEST_F(FenetreRecherche, TheLoadTakesTheToolSlotAndDechargerGivesItBack)
{
    EXPECT_EQ(outilactif, 2);
    EXPECT_EQ(verrououtil, 0);
    EXPECT_EQ(f.Label1[1].Caption(), "Collecter");
    EXPECT_EQ(f.Label1[2].Caption(), "Copier vers  >>>");
    EXPECT_EQ(f.Combo1.text(), "*");
    // The launcher's place on the 1920-pixel screen, inner width 28800 -
    // 840: places are kept to the pixel (15 twips).
    EXPECT_NEAR(f.left(), 820, 15);
    EXPECT_NEAR(f.width(), 28800 - 840, 15);
    EXPECT_NEAR(f.Line2.x1(), 28800 - 840 - 4670, 15);
    EXPECT_NEAR(f.Label1[4].width(), (28800 - 840 - 4670 - 4530 - 700) / 5, 15);
    EXPECT_EQ(f.List1.columns(), (28800 - 840 - 4670 - 4740 - 240 + 30) / 3200);
    f.decharger();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(outilactif, 5);
    EXPECT_EQ(forms::instance<FrmVexo>().tictac, 255);
}

// A folder chosen lists its own files (containment of the filter), ticks
// off; Collecter walks the tree and ticks everything; Selection unticks.
TEST_F(FenetreRecherche, AFolderChosenListsItsFilesAndCollecterWalksTheTree)
{
    choisir(f.Dirbox1, dossier);
    EXPECT_EQ(entrees(), (Liste{"notes.txt", "Photo.JPG", "plage.png"}));
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, false}));

    f.Combo1.setText("jpg");
    f.Label1_Click(1);
    EXPECT_EQ(entrees(), (Liste{"Photo.JPG", "photo2.jpg", "b.JPG"}));
    EXPECT_EQ(f.tabfichiers,
              (Liste{dossier + "Photo.JPG", dossier + "sous\\photo2.jpg", dossier + "sous\\loin\\b.JPG"}));
    EXPECT_EQ(ticks(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(f.etatselection, 1);
    EXPECT_TRUE(f.enabled());

    f.Label1_Click(4);
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(f.etatselection, 0);
}

TEST_F(FenetreRecherche, ClosingDuringAWalkStopsItAndGivesTheSlotBack)
{
    choisir(f.Dirbox1, dossier);
    int dossiers = 0;
    f.cederrecherche = [&] {
        if (++dossiers == 2)
            f.decharger();
    };
    f.Label1_Click(1);
    f.cederrecherche = [] { forms::cederSiSaisie(); };
    EXPECT_EQ(dossiers, 2);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(outilactif, 5);
    EXPECT_EQ(forms::instance<FrmVexo>().tictac, 255);
}

// Two ticked entries open the rename panel; its Renommer renames them in
// list order, and a name already taken is left alone and counted.
TEST_F(FenetreRecherche, TheRenamePanelRenamesTheTickedFilesAndSkipsATakenName)
{
    ASSERT_TRUE(testenv::writeFile(local("1plage.png"), "pris"));
    choisir(f.Dirbox1, dossier);
    ASSERT_EQ(entrees(), (Liste{"1plage.png", "notes.txt", "Photo.JPG", "plage.png"}));
    f.List1.setSelected(2, true);
    f.List1.setSelected(3, true);
    f.Label1_Click(8);
    ASSERT_TRUE(f.Picture1.visible());
    f.Check1[0].setValue(1);
    f.Label1_Click(9);
    EXPECT_TRUE(f.Picture1.visible());
    EXPECT_EQ(entrees(), (Liste{"1plage.png", "notes.txt", "0Photo.JPG", "plage.png"}));
    EXPECT_EQ(f.tabfichiers[2], dossier + "0Photo.JPG");
    EXPECT_EQ(f.tabfichiers[3], dossier + "plage.png");
    EXPECT_TRUE(QFile::exists(local("0Photo.JPG")));
    EXPECT_EQ(testenv::readFile(local("1plage.png")), "pris");
    EXPECT_EQ(testenv::readFile(local("plage.png")), "plage.png");
    ASSERT_FALSE(questions.empty());
    EXPECT_EQ(questions.back().substr(0, 10), "message: 1");
}

// The ticked files go to the trash; the entries whose files went leave
// the list, the others keep their order.
TEST_F(FenetreRecherche, DeletedFilesGoToTheTrashAndLeaveTheList)
{
    choisir(f.Dirbox1, dossier);
    f.List1.setSelected(0, true);
    f.List1.setSelected(2, true);
    f.Label1_Click(5);
    EXPECT_EQ(entrees(), (Liste{"Photo.JPG"}));
    EXPECT_EQ(f.tabfichiers, (Liste{dossier + "Photo.JPG"}));
    EXPECT_FALSE(QFile::exists(local("notes.txt")));
    EXPECT_FALSE(QFile::exists(local("plage.png")));
    QStringList corbeille;
    for (QDirIterator it(testenv::dataHome() + "/Trash/files"); it.hasNext();)
        corbeille << QFileInfo(it.next()).fileName();
    EXPECT_TRUE(corbeille.contains("notes.txt")) << corbeille.join(",").toStdString();
    EXPECT_TRUE(corbeille.contains("plage.png"));
}

TEST_F(FenetreRecherche, CopierVersLeavesAFileTheUserSkipsAndRefusesAProtectedTarget)
{
    const std::string cible = chemins::versWindows(base + "/cible") + "\\";
    ASSERT_TRUE(testenv::writeFile(base + "/cible/notes.txt", "ancien"));
    choisir(f.Dirbox1, dossier);
    for (int i = 0; i < 3; ++i)
        f.List1.setSelected(i, true);
    choisir(f.Dirbox2, cible);
    f.Label1_Click(2);
    EXPECT_EQ(testenv::readFile(base + "/cible/notes.txt"), "ancien");
    EXPECT_EQ(testenv::readFile(base + "/cible/Photo.JPG"), "Photo.JPG");
    EXPECT_EQ(testenv::readFile(base + "/cible/plage.png"), "plage.png");

    questions.clear();
    choisir(f.Dirbox2, "C:\\etc\\");
    f.Label1_Click(2);
    EXPECT_TRUE(questions.empty());
}

// In an allowed target folder, a name that is a link to a system folder is
// refused by itself, without a question, while its neighbours are copied.
TEST_F(FenetreRecherche, CopierVersRefusesANameOfTheTargetThatLeadsToASystemFolder)
{
    const std::string cible = chemins::versWindows(base + "/cible") + "\\";
    ASSERT_TRUE(QDir().mkpath(base + "/cible"));
    ASSERT_TRUE(QFile::link("/etc", base + "/cible/plage.png"));
    choisir(f.Dirbox1, dossier);
    for (int i = 0; i < 3; ++i)
        f.List1.setSelected(i, true);
    choisir(f.Dirbox2, cible);
    f.Label1_Click(2);
    EXPECT_TRUE(conflits.empty());
    EXPECT_EQ(QFileInfo(base + "/cible/plage.png").symLinkTarget(), "/etc");
    EXPECT_EQ(testenv::readFile(base + "/cible/Photo.JPG"), "Photo.JPG");
    EXPECT_EQ(testenv::readFile(base + "/cible/notes.txt"), "notes.txt");
}

// A ticked entry that is a link to a system file stays, on the disk and in
// the list, while the others of its folder go.
TEST_F(FenetreRecherche, DeleteLeavesAFoundLinkToASystemFile)
{
    ASSERT_TRUE(QFile::link("/etc/passwd", local("lien.txt")));
    choisir(f.Dirbox1, dossier);
    ASSERT_EQ(entrees(), (Liste{"lien.txt", "notes.txt", "Photo.JPG", "plage.png"}));
    for (int i = 0; i < 4; ++i)
        f.List1.setSelected(i, true);
    f.Label1_Click(5);
    EXPECT_EQ(entrees(), (Liste{"lien.txt"}));
    EXPECT_TRUE(QFileInfo(local("lien.txt")).isSymLink());
    EXPECT_TRUE(QFile::exists("/etc/passwd"));
}

// Four found files whose names all stand in the target folder already: each
// answer, for one file or for all, leaves the expected bytes there, and the
// report counts what was done.
TEST_F(FenetreRecherche, CopierVersOverExistingFilesDoesWhatTheUserChose)
{
    using C = Conflit;
    const struct {
        const char* nom;
        std::vector<ReponseConflit> reponses;
        std::size_t questions;
        std::vector<QByteArray> cible; // a.txt b.txt c.txt d.txt afterwards
        std::vector<QString> nouveaux; // kept-both copies made beside them
        std::string rapport;
    } cas[] = {
        {"one by one",
         {{C::ignorer}, {C::remplacer}, {C::garderlesdeux}, {C::remplacer}},
         4,
         {"ancien a", "b", "ancien c", "d"},
         {"c (2).txt"},
         "Effectu\xE9 avec succ\xE9s : 1 copi\xE9, 2 remplac\xE9s, 1 ignor\xE9."},
        {"replace all", {{C::remplacer, true}}, 1, {"a", "b", "c", "d"}, {}, "4 remplac\xE9s"},
        {"keep both for all",
         {{C::garderlesdeux, true}},
         1,
         {"ancien a", "ancien b", "ancien c", "ancien d"},
         {"a (2).txt", "b (2).txt", "c (2).txt", "d (2).txt"},
         "4 copi\xE9s, 0 remplac\xE9, 0 ignor\xE9."},
        {"skip one then replace all",
         {{C::ignorer}, {C::remplacer, true}},
         2,
         {"ancien a", "b", "c", "d"},
         {},
         "0 copi\xE9, 3 remplac\xE9s, 1 ignor\xE9."},
        {"closed without an answer",
         {{C::arreter}},
         1,
         {"ancien a", "ancien b", "ancien c", "ancien d"},
         {},
         "interrompue"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString source = testenv::freshDir();
        const QString cible = testenv::freshDir();
        for (const char* n : {"a", "b", "c", "d"}) {
            ASSERT_TRUE(testenv::writeFile(source + "/" + n + ".txt", n));
            ASSERT_TRUE(testenv::writeFile(cible + "/" + n + ".txt", QByteArray("ancien ") + n));
        }
        choisir(f.Dirbox1, chemins::versWindows(source) + "\\");
        for (int i = 0; i < f.List1.listCount(); ++i)
            f.List1.setSelected(i, true);
        choisir(f.Dirbox2, chemins::versWindows(cible) + "\\");
        reponses = c.reponses;
        conflits.clear();
        questions.clear();
        f.Label1_Click(2);

        EXPECT_EQ(conflits.size(), c.questions);
        ASSERT_FALSE(conflits.empty());
        EXPECT_EQ(conflits[0], "\xAB a.txt \xBB existe d\xE9j\xE0 dans \xAB " +
                                   chemins::nomFichier(chemins::versWindows(cible)) + " \xBB.");
        const char* noms[] = {"a", "b", "c", "d"};
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(testenv::readFile(cible + "/" + noms[i] + ".txt"), c.cible[i]) << noms[i];
        QStringList attendus = {"a.txt", "b.txt", "c.txt", "d.txt"};
        for (const QString& n : c.nouveaux) {
            attendus << n;
            EXPECT_EQ(testenv::readFile(cible + "/" + n), n.left(1).toLatin1()) << n.toStdString();
        }
        attendus.sort();
        QStringList presents = QDir(cible).entryList(QDir::Files);
        presents.sort();
        EXPECT_EQ(presents, attendus);
        ASSERT_FALSE(questions.empty());
        EXPECT_NE(questions.back().find(c.rapport), std::string::npos) << questions.back();
    }
}

// A kept-both copy takes the first free number, whatever the name's dots.
TEST(NomLibre, TakesTheFirstFreeNumberBeforeTheExtension)
{
    const QString d = testenv::freshDir();
    ASSERT_TRUE(testenv::writeFile(d + "/notes.txt", "x"));
    ASSERT_TRUE(testenv::writeFile(d + "/notes (2).txt", "x"));
    ASSERT_TRUE(testenv::writeFile(d + "/LISEZMOI", "x"));
    ASSERT_TRUE(testenv::writeFile(d + "/sauve.tar.gz", "x"));
    const std::string w = chemins::versWindows(d);
    EXPECT_EQ(nomlibre(w + "\\notes.txt"), w + "\\notes (3).txt");
    EXPECT_EQ(nomlibre(w + "\\LISEZMOI"), w + "\\LISEZMOI (2)");
    EXPECT_EQ(nomlibre(w + "\\sauve.tar.gz"), w + "\\sauve.tar (2).gz");
}

// Found files whose names differ in case only, copied into one folder: each
// after the first meets the copies made before it, and a kept-both copy
// takes a number that no earlier copy took.
TEST(CopieAvecConflits, EachCopyMeetsTheCopiesMadeBeforeIt)
{
    const QString d = testenv::freshDir();
    for (const char* nom : {"un/Photo.jpg", "deux/PHOTO.JPG", "trois/photo.jpg", "un/notes.txt"})
        ASSERT_TRUE(testenv::writeFile(d + "/" + nom, nom));
    QDir().mkpath(d + "/cible");
    const std::string w = chemins::versWindows(d), cible = w + "\\cible\\";
    std::vector<std::string> questions;
    const BilanCopie bilan = copieravecconflits(
        {{w + "\\un\\Photo.jpg", cible + "Photo.jpg"},
         {w + "\\deux\\PHOTO.JPG", cible + "PHOTO.JPG"},
         {w + "\\trois\\photo.jpg", cible + "photo.jpg"},
         {w + "\\un\\notes.txt", cible + "notes.txt"}},
        [&](const std::string& destination) {
            questions.push_back(chemins::nomFichier(destination));
            return ReponseConflit{Conflit::garderlesdeux};
        },
        [](const std::string&) { return true; });
    EXPECT_EQ(questions, (std::vector<std::string>{"PHOTO.JPG", "photo.jpg"}));
    EXPECT_EQ(bilan.copies, 4);
    const struct {
        const char* nom;
        const char* contenu;
    } attendus[] = {{"PHOTO (2).JPG", "deux/PHOTO.JPG"},
                    {"Photo.jpg", "un/Photo.jpg"},
                    {"notes.txt", "un/notes.txt"},
                    {"photo (3).jpg", "trois/photo.jpg"}};
    QStringList presents = QDir(d + "/cible").entryList(QDir::Files);
    presents.sort();
    ASSERT_EQ(presents.size(), 4) << presents.join(",").toStdString();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(presents[i], attendus[i].nom);
        EXPECT_EQ(testenv::readFile(d + "/cible/" + attendus[i].nom), attendus[i].contenu);
    }
}

// A long batch, its copies written by threads while the next files are
// looked at: a question answered "stop" at one file leaves every file
// before it whole and none after it, a copy the full disk refuses is a
// failure that leaves nothing while the others arrive, and a file of the
// batch whose name an earlier copy still writes is put to the user.
TEST(CopieAvecConflits, ALongBatchStopsFailsAndAsksWhereOneByOneWould)
{
    const QString d = testenv::freshDir();
    QDir().mkpath(d + "/cible");
    const std::string w = chemins::versWindows(d), cible = w + "\\cible\\";
    std::vector<CopieFichier> copies;
    for (int k = 0; k < 300; ++k) {
        const QString nom = QString::fromUtf8("f%1-é.txt").arg(k, 3, 10, QChar('0'));
        ASSERT_TRUE(testenv::writeFile(d + "/" + nom, nom.toUtf8()));
        const std::string n = chemins::nomFichier(chemins::versWindows(d + "/" + nom));
        copies.push_back({w + "\\" + n, cible + n});
    }
    ASSERT_TRUE(testenv::writeFile(d + "/gros.dat", QByteArray(1 << 20, 'g')));
    copies.insert(copies.begin() + 100, {w + "\\gros.dat", cible + "gros.dat"});
    // The 200th file again, under its name in another case.
    copies.insert(copies.begin() + 201, {copies[150].source, cible + "F149-\xC9.TXT"});
    ASSERT_TRUE(testenv::writeFile(d + "/cible/f250-\xc3\xa9.txt", "ancien"));

    std::vector<std::string> questions;
    BilanCopie bilan;
    {
        testenv::LimiteTaille limite(4096);
        bilan = copieravecconflits(
            copies,
            [&](const std::string& destination) {
                questions.push_back(chemins::nomFichier(destination));
                return ReponseConflit{questions.size() == 1 ? Conflit::ignorer : Conflit::arreter};
            },
            [](const std::string&) { return true; });
    }
    EXPECT_EQ(questions, (std::vector<std::string>{"F149-\xC9.TXT", "f250-\xE9.txt"}));
    EXPECT_TRUE(bilan.arrete);
    EXPECT_EQ(bilan.echecs, 1);
    EXPECT_EQ(bilan.ignores, 1);
    EXPECT_EQ(bilan.copies, 250);
    QStringList presents = QDir(d + "/cible").entryList(QDir::Files | QDir::Hidden | QDir::System);
    presents.sort();
    QStringList attendus;
    for (int k = 0; k <= 250; ++k)
        attendus << QString::fromUtf8("f%1-é.txt").arg(k, 3, 10, QChar('0'));
    EXPECT_EQ(presents, attendus);
    for (int k = 0; k < 250; ++k)
        EXPECT_EQ(testenv::readFile(d + "/cible/" + attendus[k]), attendus[k].toUtf8());
    EXPECT_EQ(testenv::readFile(d + "/cible/" + attendus[250]), "ancien");
}
