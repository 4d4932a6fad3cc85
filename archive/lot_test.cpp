// Bundles of backup archives: what a bundle holds, byte for byte, what is
// left out, and what an install writes, refuses and skips.
#include "archive/lot.h"

#include "archive/tarvo.h"
#include "platform/fs/chemins.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace
{

using tarvo::lot::Ligne;

const std::vector<std::string> Groupes = {"Bureau",        "Outils", "Gestionnaires", "Scripts",
                                          "Documentation", "Mots",   "Classes",       "Interface",
                                          "Modules",       "Videos", "Sites internet"};

// The bundle's fields, little-endian.
QByteArray mot(int v)
{
    return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF);
}
QByteArray long32(int v)
{
    return mot(v & 0xFFFF) + mot(v >> 16);
}
QByteArray texte(const QByteArray& t)
{
    return mot(int(t.size())) + t;
}

class Lots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        base = testenv::freshDir();
        racine = base + "/backup/vexo";
        for (const char* c : {"A", "B", "K"})
            QDir().mkpath(racine + "/" + c);
        contexte.racine = chemins::versWindows(racine);
        contexte.groupes = Groupes;
    }
    // A real archive of one file, stored as <category>\<c>-<name>.tarvo.
    QByteArray archive(const QString& categorie, const QString& nom, const QByteArray& contenu)
    {
        const QString src = base + "/src-" + nom;
        testenv::writeFile(src + "/f.txt", contenu);
        const QString cible = racine + "/" + categorie + "/" + categorie.toLower() + "-" + nom + ".tarvo";
        EXPECT_TRUE(tarvo::empaqueter(chemins::versWindows(src), chemins::versWindows(cible)).ok());
        return testenv::readFile(cible);
    }
    std::string lot(const QString& nom) const { return chemins::versWindows(base + "/" + nom); }

    QString base, racine;
    tarvo::lot::Contexte contexte;
};

TEST(LotNoms, LinesGroupsAndStoredNames)
{
    EXPECT_EQ(tarvo::lot::traduireligne("Bureau : A : Monarchive", Groupes), "A\\a-monarchive");
    EXPECT_EQ(tarvo::lot::traduireligne("Sites internet : K : Mon Site", Groupes), "K\\k-mon site");
    EXPECT_EQ(tarvo::lot::codergroupes(0, "Sites internet : K : X", Groupes), "10 : K : X");
    EXPECT_EQ(tarvo::lot::codergroupes(1, "00 : A : X", Groupes), "Bureau : A : X");
    // Captions are matched exactly on coding.
    EXPECT_EQ(tarvo::lot::codergroupes(0, "bureau : A : X", Groupes), "bureau : A : X");

    const struct {
        const char* nom;
        bool sur;
    } cas[] = {
        {"A\\a-x.tarvo", true},   {"7\\7-x.txt", true},    {"A\\..\\x.tarvo", false}, {"A\\..x.tarvo", false},
        {"A\\b\\x.tarvo", false}, {"A\\b/x.tarvo", false}, {"C:\\x.tarvo", false},    {"\\\\x", false},
        {"-\\x.tarvo", false},    {"A\\", false},          {"A\\x:y", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(tarvo::lot::nomdelot(c.nom), c.sur) << c.nom;
}

// Three lines whose second archive is gone: the bundle holds two entries
// in their order, with their descriptions, and the gone line stays ticked.
TEST_F(Lots, MadeFromTheLinesWhoseArchivesExist)
{
    const QByteArray a = archive("A", "un", "premier");
    const QByteArray k = archive("K", "trois", "troisieme");
    testenv::writeFile(racine + "/A/a-un.txt", "note\r\n");
    std::vector<Ligne> lignes = {
        {"Bureau : A : Un", true}, {"Outils : B : Deux", false}, {"Sites internet : K : Trois", true}};
    ASSERT_TRUE(tarvo::lot::creerlot(lignes, "  " + lot("Mon Lot.tarvo"), contexte));
    EXPECT_FALSE(lignes[0].cochee);
    EXPECT_TRUE(lignes[1].cochee);
    EXPECT_FALSE(lignes[2].cochee);

    const QByteArray attendu = mot(3) + mot(2) + texte("00 : A : Un") + texte("10 : K : Trois") +
                               texte("A\\a-un.tarvo") + long32(a.size()) + a + texte("A\\a-un.txt") +
                               long32(6) + "note\r\n" + texte("K\\k-trois.tarvo") + long32(k.size()) + k +
                               mot(0);
    EXPECT_EQ(testenv::readFile(base + "/mon lot.tarvo"), attendu);

    std::vector<Ligne> lues;
    ASSERT_TRUE(tarvo::lot::lirecontenulot(lot("mon lot.tarvo"), lues, contexte));
    ASSERT_EQ(lues.size(), 2u);
    EXPECT_EQ(lues[0].texte, "Bureau : A : Un");
    EXPECT_EQ(lues[1].texte, "Sites internet : K : Trois");
}

// No archive at all: the lines are emptied and an older bundle of that
// name is left as it was.
TEST_F(Lots, NothingToBundleKeepsTheOldBundle)
{
    testenv::writeFile(base + "/vieux.tarvo", "ancien");
    std::vector<Ligne> lignes = {{"Bureau : A : Absent", false}};
    EXPECT_FALSE(tarvo::lot::creerlot(lignes, lot("vieux.tarvo"), contexte));
    EXPECT_TRUE(lignes.empty());
    EXPECT_EQ(testenv::readFile(base + "/vieux.tarvo"), "ancien");
}

// An install writes the unticked entries and those without a line, each
// archive checked first; a damaged or empty archive, a name climbing out of
// its category and a category folder that does not exist write nothing.
TEST_F(Lots, InstallWritesCheckedArchivesIntoTheirCategories)
{
    const QByteArray un = archive("A", "un", "1");
    const QByteArray deux = archive("B", "deux", "2");
    const QByteArray trois = archive("K", "trois", "3");
    testenv::writeFile(racine + "/B/b-deux.txt", "deux\r\n");
    std::vector<Ligne> lignes = {{"Bureau : A : Un"}, {"Outils : B : Deux"}, {"Sites internet : K : Trois"}};
    ASSERT_TRUE(tarvo::lot::creerlot(lignes, lot("lot.tarvo"), contexte));

    // The bundle is taken elsewhere, into an empty tree.
    QDir(racine).removeRecursively();
    for (const char* c : {"A", "B"})
        QDir().mkpath(racine + "/" + c);
    testenv::writeFile(racine + "/A/a-un.tarvo", "vieux");
    lignes = {{"Bureau : A : Un", true}};
    const tarvo::lot::Installation r = tarvo::lot::installerlot(lot("lot.tarvo"), lignes, contexte);
    EXPECT_TRUE(r.lisible);
    EXPECT_EQ(r.archives, 1);
    EXPECT_EQ(r.descriptions, 1);
    EXPECT_EQ(testenv::readFile(racine + "/A/a-un.tarvo"), "vieux");
    EXPECT_EQ(testenv::readFile(racine + "/B/b-deux.tarvo"), deux);
    EXPECT_EQ(testenv::readFile(racine + "/B/b-deux.txt"), "deux\r\n");
    EXPECT_FALSE(QDir(racine + "/K").exists());
    EXPECT_FALSE(lignes[0].cochee);

    // Hand-made entries: a damaged archive, an empty one, a name out of its
    // category, then a good one, which is still installed.
    auto entree = [&](const QByteArray& nom, const QByteArray& donnees, const QByteArray& note = {}) {
        QByteArray e = mot(nom.size()) + nom + long32(donnees.size()) + donnees;
        if (note.isEmpty())
            return e + mot(0);
        QByteArray n = nom;
        n.replace(".tarvo", ".txt");
        return e + mot(n.size()) + n + long32(note.size()) + note;
    };
    QByteArray fait = mot(3) + mot(4);
    for (int i = 0; i < 4; ++i)
        fait += mot(1) + "x";
    fait += entree("A\\a-abime.tarvo", un.left(un.size() - 3), "abime\r\n") + entree("A\\a-vide.tarvo", "") +
            entree("A\\..\\..\\x.tarvo", un) + entree("A\\a-bon.tarvo", un);
    testenv::writeFile(base + "/fait.tarvo", fait);
    lignes.clear();
    const tarvo::lot::Installation s = tarvo::lot::installerlot(lot("fait.tarvo"), lignes, contexte);
    EXPECT_TRUE(s.lisible);
    EXPECT_EQ(s.archives, 1);
    EXPECT_EQ(s.refusees, 3);
    EXPECT_EQ(testenv::readFile(racine + "/A/a-bon.tarvo"), un);
    for (const char* absent :
         {"/A/a-abime.tarvo", "/A/a-abime.txt", "/A/a-vide.tarvo", "/x.tarvo", "/../x.tarvo"})
        EXPECT_FALSE(QFile::exists(racine + absent)) << absent;
    EXPECT_EQ(QDir(racine + "/A").entryList(QDir::Files).size(), 2);
}

// A bundle from a site whose descriptions and archives bear other names
// than the layout gives them: a description writes only as its own
// archive's ".txt", an archive only under a ".tarvo" name; everything else
// is refused, named in the report, and every file of the user's stays.
TEST_F(Lots, AHostileBundleReplacesNoFile)
{
    const QByteArray un = archive("A", "un", "1");
    const QByteArray donnees = archive("B", "donnees", "les donnees de l'utilisateur");
    testenv::writeFile(racine + "/A/a-autre.txt", "sa description");
    testenv::writeFile(racine + "/A/a-note.txt", "sa note");
    auto entree = [&](const QByteArray& nom, const QByteArray& note, const QByteArray& texte) {
        return mot(nom.size()) + nom + long32(un.size()) + un + mot(note.size()) + note +
               long32(texte.size()) + texte;
    };
    const QByteArray hostile = mot(3) + mot(4) + mot(1) + "x" + mot(1) + "x" + mot(1) + "x" + mot(1) + "x" +
                               entree("B\\b-x.tarvo", "B\\b-donnees.tarvo", "17 octets de texte") +
                               entree("A\\a-y.tarvo", "A\\a-autre.txt", "remplacee") +
                               entree("A\\a-note.txt", "A\\a-note.txt", "remplacee") +
                               entree("A\\a-bon.tarvo", "A\\A-BON.TXT", "la sienne");
    testenv::writeFile(base + "/hostile.tarvo", hostile);
    std::vector<Ligne> lignes;
    const tarvo::lot::Installation r = tarvo::lot::installerlot(lot("hostile.tarvo"), lignes, contexte);
    EXPECT_TRUE(r.lisible);
    EXPECT_EQ(testenv::readFile(racine + "/B/b-donnees.tarvo"), donnees);
    EXPECT_EQ(testenv::readFile(racine + "/A/a-autre.txt"), "sa description");
    EXPECT_EQ(testenv::readFile(racine + "/A/a-note.txt"), "sa note");
    EXPECT_EQ(r.refusees, 1);
    EXPECT_EQ(r.descriptionsrefusees, 2);
    EXPECT_EQ(r.refus, (std::vector<std::string>{"B\\b-donnees.tarvo", "A\\a-autre.txt", "A\\a-note.txt"}));
    // The archives of proper names come in, the last with its description.
    EXPECT_EQ(r.archives, 3);
    EXPECT_EQ(r.descriptions, 1);
    EXPECT_EQ(testenv::readFile(racine + "/A/a-bon.tarvo"), un);
    EXPECT_EQ(testenv::readFile(racine + "/A/a-bon.txt"), "la sienne");
}

// A bundle cut short: the entries before the cut are installed, the rest
// is not, and the reading says the bundle is incomplete.
TEST_F(Lots, ATruncatedBundleInstallsWhatPrecedesTheCut)
{
    const QByteArray un = archive("A", "un", "1");
    archive("B", "deux", "2");
    std::vector<Ligne> lignes = {{"Bureau : A : Un"}, {"Outils : B : Deux"}};
    ASSERT_TRUE(tarvo::lot::creerlot(lignes, lot("lot.tarvo"), contexte));
    const QByteArray entier = testenv::readFile(base + "/lot.tarvo");
    testenv::writeFile(base + "/coupe.tarvo", entier.left(entier.size() - 10));
    QDir(racine).removeRecursively();
    for (const char* c : {"A", "B"})
        QDir().mkpath(racine + "/" + c);
    lignes.clear();
    const tarvo::lot::Installation r = tarvo::lot::installerlot(lot("coupe.tarvo"), lignes, contexte);
    EXPECT_FALSE(r.lisible);
    EXPECT_EQ(testenv::readFile(racine + "/A/a-un.tarvo"), un);
    EXPECT_FALSE(QFile::exists(racine + "/B/b-deux.tarvo"));

    std::vector<Ligne> lues;
    EXPECT_FALSE(tarvo::lot::lirecontenulot(lot("absent.tarvo"), lues, contexte));
    EXPECT_TRUE(lues.empty());
}

} // namespace
