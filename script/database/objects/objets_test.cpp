/*
 * Tests the naming and scaling rules by direct calls, then runs KERVAOBJECT statements on a real
 * table folder and checks statuses, variables and files. The statement tests read the catalogue
 * again at the start of a run, so a later run finds what an earlier one saved on disk. Two
 * separate knobs, both named essai, force a failed slot write or a failed file creation. Names
 * that a script could not save are put straight into the table file.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/fs/fichierfixe.h"
#include "script/database/catalogue/tablefichier.h"
#include "script/database/objects/essaisobjets.h"

namespace
{

using Vexo2::objets::Taille;

TEST(NomObjet, TheWorkedExampleAndTheFittingRule)
{
    // The four numbers are joined without separators, and the minus sign of the time number stays:
    // 3, 1, 19 and -5210 give 9 characters.
    const std::string prefixe = Vexo2::objets::prefixenom(3, 1, 19, -5210);
    EXPECT_EQ(prefixe, "3119-5210");
    struct Cas {
        std::string hasard, suffixe;
        int32_t maximum;
        std::string attendu;
    };
    // The suffix and the prefix are kept whole and only the random part is cut. For ".wav" and 15,
    // 15 - 4 - 9 leaves 2 characters, "86"; for ".wav" and 12, only 8 remain for a prefix of 9, so
    // the name is empty.
    for (const Cas& c : std::vector<Cas>{
             {"86.02031", "", 38, "3119-521086.02031"},
             {"86.02031", "", 13, "3119-521086.0"},
             {"86.02031", "", 12, "3119-521086"}, // the point left alone is dropped
             {"86.02031", ".wav", 15, "3119-521086.wav"},
             {".8473541", "", 10, "3119-5210"},
             {"86.02031", ".wav", 12, ""}, // even the prefix and the extension do not fit
             {"86.02031", "", 8, ""},
         })
        EXPECT_EQ(Vexo2::objets::ajusternom(prefixe, c.hasard, c.suffixe, c.maximum), c.attendu)
            << c.maximum << c.suffixe;
}

TEST(NomObjet, AThousandNamesInARowAreAllDifferentAndFit)
{
    const std::string dossier = chemins::versWindows(testenv::freshDir());
    std::set<std::string> noms;
    for (int i = 0; i < 1000; ++i) {
        // "1234567" and ".mp3" take 11 of the 18 characters, leaving 7 for the time number and the
        // random part. The extension is empty because the suffix already ends the name.
        const std::string nom = Vexo2::objets::nouveaunom(12, 3, 4567, dossier, ".mp3", "", 18);
        ASSERT_FALSE(nom.empty());
        EXPECT_LE(nom.size(), 18u);
        EXPECT_EQ(nom.substr(nom.size() - 4), ".mp3");
        // travailslot puts stored names through the same check, so a new name that failed it would
        // make its field unusable.
        EXPECT_TRUE(Vexo2::nomobjetsur(nom)) << nom;
        EXPECT_TRUE(noms.insert(nom).second) << nom;
        // The file must exist for the next call to see this name as taken and draw again.
        ASSERT_TRUE(fichiers::ecrire(dossier + "\\" + nom, "x"));
    }
}

TEST(TailleCadree, FieldLimitsAndSurfaceSizes)
{
    struct Cas {
        double w, h, maxw, maxh;
        Taille attendu;
    };
    // The first case needs both passes: 400 x 300 becomes about 266.7 x 200, then 200 x 150. In
    // the fifth, the height falls to 0.01 and is raised to 1.
    for (const Cas& c : std::vector<Cas>{
             {400, 300, 200, 200, {200, 150}},
             {100, 500, 200, 200, {40, 200}},
             {5, 4, 100, 2, {2, 2}}, // 2.5 goes to the even neighbour
             {300, 100, 200, 200, {200, 67}},
             {1000, 1, 10, 10, {10, 1}},      // never below one pixel
             {400, 300, 0, 0, {400, 300}},    // no limits: the surface's own size
             {400, 300, -5, 150, {200, 150}}, // only the height is limited
             {400, 300, 100, 0, {100, 75}},
         })
        EXPECT_EQ(Vexo2::objets::taillecadree(c.w, c.h, c.maxw, c.maxh), c.attendu)
            << c.w << "x" << c.h << " in " << c.maxw << "x" << c.maxh;
}

// The fixture is built anew for each test, with both records' object fields still empty, so the
// tests don't depend on their order.
class Textes : public essaisobjets::Fixture
{
};

TEST_F(Textes, SaveLoadAndDeleteThroughATextFile)
{
    // Names match in any case and the text loses its outer spaces, but the text keeps its own
    // capitals and inner space.
    EXPECT_EQ(statut("KERVAOBJECT(A, DB, T, Texte, K1,   Deux Mots  , r)"), 1);
    EXPECT_EQ(seulfichier(), "Deux Mots\r\n");
    const std::vector<std::string> premier = fichiersobjets();
    ASSERT_EQ(premier.size(), 1u);
    EXPECT_EQ(premier[0].substr(premier[0].size() - 4), ".txt");

    // A second save keeps the name and replaces the text.
    EXPECT_EQ(statut("KERVAOBJECT(A, db, t, texte, k1, Autre, r)"), 1);
    // The slot was already named, so the save reuses that file instead of adding a second one.
    EXPECT_EQ(fichiersobjets(), premier);
    EXPECT_EQ(seulfichier(), "Autre\r\n");

    // Separate status variables keep the two loads apart: k1 has a text, k2 has none.
    ASSERT_EQ(lancer(essaisobjets::relire + "KERVAOBJECT(C, db, t, texte, k1, s$, r)\n"
                                            "KERVAOBJECT(C, db, t, texte, k2, u$, q)\n"),
              0);
    EXPECT_EQ(texte("s$"), "Autre");
    EXPECT_EQ(nombre("r"), 1);
    EXPECT_EQ(texte("u$"), "");
    EXPECT_EQ(nombre("q"), 0);

    // An empty text field answers 0 here, while lettreN passes true for sansvaleur and so answers
    // 1 for an empty sound field.
    EXPECT_EQ(statut("KERVAOBJECT(E, db, t, texte, k2, r)"), 0); // nothing to delete
    EXPECT_EQ(statut("KERVAOBJECT(E, db, t, texte, k1, r)"), 1);
    EXPECT_TRUE(fichiersobjets().empty());
    ASSERT_EQ(lancer(essaisobjets::relire + "KERVAOBJECT(C, db, t, texte, k1, s$, r)\n"), 0);
    EXPECT_EQ(texte("s$"), "");
    EXPECT_EQ(nombre("r"), 0);
}

// Without the window's side, the letters that trade with its elements are
// skipped and the run goes on.
TEST_F(Textes, WindowLettersAreSkippedWithoutTheWindowSide)
{
    // r starts at 7, which is no status, so it shows that the skipped statements wrote nothing to
    // it.
    ASSERT_EQ(lancer(essaisobjets::relire + "r = 7\nKERVAOBJECT(B, db, t, texte, k1, 0, 1, r)\n"
                                            "KERVAOBJECT(I, db, t, image, k1, 0, r)\n"
                                            "KERVAOBJECT(A, db, t, texte, k1, x, q)\n"),
              0);
    EXPECT_EQ(nombre("r"), 7);
    EXPECT_EQ(nombre("q"), 1);
}

TEST_F(Textes, OnlyTheFirstLineLoads)
{
    ASSERT_TRUE(fichiers::creerDossier(dossiertable()));
    EXPECT_EQ(statut("KERVAOBJECT(A, db, t, texte, k1, x, r)"), 1);
    ASSERT_EQ(fichiersobjets().size(), 1u);
    // Only the file's content is replaced; the slot still holds its name, so the load finds the
    // two lines.
    ASSERT_TRUE(fichiers::ecrire(dossiertable() + "\\" + fichiersobjets()[0], "un\r\ndeux\r\n"));
    ASSERT_EQ(lancer(essaisobjets::relire + "KERVAOBJECT(C, db, t, texte, k1, s$, r)\n"), 0);
    EXPECT_EQ(texte("s$"), "un");
}

TEST_F(Textes, RefusalsAnswerZeroAndTouchNothing)
{
    for (const char* enonce : {
             "KERVAOBJECT(A, db, t, texte, k1, , r)",     // an empty text
             "KERVAOBJECT(A, db, t, texte, k9, x, r)",    // no such record
             "KERVAOBJECT(A, db, t, riche, k1, x, r)",    // a field of another kind
             "KERVAOBJECT(A, db, t, absent, k1, x, r)",   // no such field
             "KERVAOBJECT(A, autre, t, texte, k1, x, r)", // no such database
             "KERVAOBJECT(A, db, t2, texte, k1, x, r)",   // no such table: no folder either
             "KERVAOBJECT(A, db, t, texte, , x, r)",      // an empty key
         })
        EXPECT_EQ(statut(enonce), 0) << enonce;
    // A looks the table up before making its folder, so a wrong table name leaves no folder
    // behind.
    EXPECT_FALSE(fichiers::existe(racine() + "db\\t2"));
    EXPECT_TRUE(fichiersobjets().empty());
    // C makes the folder of a table the database does not have.
    EXPECT_EQ(statut("KERVAOBJECT(C, db, t3, texte, k1, s$, r)"), 0);
    EXPECT_TRUE(fichiers::estDossier(racine() + "db\\t3"));
    // A statement with a literal where the text should go stops the run.
    EXPECT_EQ(lancer(essaisobjets::relire + "KERVAOBJECT(C, db, t, texte, k1, lit, r)\n"), 1);
}

// The slot of field f of record k1 (key slot 2, eight fields).
int64_t slotk1(int champ)
{
    // The same sum as in trouver: field 4 is in slot 7.
    return 2 + 1 + champ;
}

TEST_F(Textes, NamesFromSlotsThatAreNoPlainNamesAreNeverUsed)
{
    // A file beside the table folder that a name with ".." would reach.
    ASSERT_TRUE(fichiers::creerDossier(dossiertable()));
    // From the folder db\t, the name "..\x" with ".txt" added leads to this file.
    ASSERT_TRUE(fichiers::ecrire(racine() + "db\\x.txt", "garde"));
    const std::string source = dossier + "\\son.wav";
    ASSERT_TRUE(fichiers::ecrire(source, "RIFF"));
    for (const std::string nom : {"..\\x", "a/b", "c:x"}) {
        // Field 0 is the text and field 4 the sound, the two fields that the statements below use.
        for (int champ : {0, 4}) {
            // f is local to this block, so it is gone before the statements use the same table
            // file.
            fichierfixe::FichierFixe f;
            ASSERT_TRUE(f.ouvrir(racine() + "db\\t.tab", 40));
            ASSERT_TRUE(f.ecriretexte(slotk1(champ), nom));
        }
        EXPECT_EQ(statut("KERVAOBJECT(C, db, t, texte, k1, s$, r)"), 0) << nom;
        EXPECT_EQ(statut("KERVAOBJECT(E, db, t, texte, k1, r)"), 0) << nom;
        // A save is refused too: the slot is not empty, so no new name replaces the bad one.
        EXPECT_EQ(statut("KERVAOBJECT(A, db, t, texte, k1, y, r)"), 0) << nom;
        EXPECT_EQ(statut("KERVAOBJECT(L, db, t, son, k1, " + source + ", r)"), 0) << nom;
        EXPECT_EQ(statut("KERVAOBJECT(N, db, t, son, k1, r)"), 0) << nom;
        EXPECT_EQ(octets("db\\x.txt"), "garde");
        EXPECT_TRUE(fichiersobjets().empty());
    }
}

TEST_F(Textes, AFailedSlotWriteLeavesNoObjectFile)
{
    // The save stops in travailslot, before the object file is written.
    Vexo2::objets::essai.echecSlot = true;
    EXPECT_EQ(statut("KERVAOBJECT(A, db, t, texte, k1, x, r)"), 0);
    EXPECT_TRUE(fichiersobjets().empty());
    Vexo2::objets::essai.echecSlot = false;
    // The same save now works because the failed one left the slot empty.
    EXPECT_EQ(statut("KERVAOBJECT(A, db, t, texte, k1, x, r)"), 1);
    EXPECT_EQ(fichiersobjets().size(), 1u);
}

TEST_F(Textes, AFailedObjectWriteKeepsTheOldFile)
{
    EXPECT_EQ(statut("KERVAOBJECT(A, db, t, texte, k1, Ancien, r)"), 1);
    // The slot already has a name, so this save passes the slot step and fails only when the file
    // is written.
    fichierfixe::essai.echecCreation = true;
    EXPECT_EQ(statut("KERVAOBJECT(A, db, t, texte, k1, Nouveau, r)"), 0);
    fichierfixe::essai = {};
    EXPECT_EQ(seulfichier(), "Ancien\r\n");
}

TEST_F(Textes, RemovingTheRecordRemovesItsObjectFilesAndNothingElse)
{
    const std::string source = dossier + "\\son.wav";
    ASSERT_TRUE(fichiers::ecrire(source, "RIFF"));
    // X refuses an empty variable table and R a table number beyond the store, so both stores are
    // prepared first.
    ASSERT_EQ(lancer(essaisobjets::relire +
                     "VARTABLE(G,a|b, 0, n)\nDATATABLES(C, 1)\n"
                     "KERVAOBJECT(A, db, t, texte, k1, x, a)\n"
                     "KERVAOBJECT(A, db, t, texte, k2, y, b)\n"
                     "KERVAOBJECT(X, db, t, vars, k1, 0, c)\n"
                     "KERVAOBJECT(R, db, t, tables, k1, 1, d)\n"
                     "KERVAOBJECT(L, db, t, son, k1, " +
                     source + ", e)\n"),
              0);
    // Each status is 0 or 1, so a sum of 5 means that all five saves worked.
    EXPECT_EQ(nombre("a") + nombre("b") + nombre("c") + nombre("d") + nombre("e"), 5);
    ASSERT_EQ(fichiersobjets().size(), 5u);
    // No slot names this file, so removing the record must leave it alone.
    ASSERT_TRUE(fichiers::ecrire(dossiertable() + "\\autre.txt", "z"));
    EXPECT_EQ(statut("KERVATRANSFER(A, 0, db, t, k1, r)"), 1);
    std::vector<std::string> restes = fichiersobjets();
    // Of six files, k1's four go; k2's text and autre.txt stay.
    ASSERT_EQ(restes.size(), 2u);
    // The check does not rely on the order in which the folder is listed.
    if (restes[0] != "autre.txt")
        std::swap(restes[0], restes[1]);
    EXPECT_EQ(restes[0], "autre.txt");
    EXPECT_EQ(octets("db\\t\\" + restes[1]), "y\r\n"); // k2's text
}

} // namespace
