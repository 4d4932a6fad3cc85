// Data tables, lists and variable tables in record fields: saved, the store
// erased, loaded back; the files are those DATATABLES and VARTABLE write.
#include <gtest/gtest.h>

#include "script/database/objects/essaisobjets.h"
#include "script/interpreter/vexo.h"

namespace
{

using Vexo::tablesdonnees;

class Tables : public essaisobjets::Fixture
{
protected:
    void SetUp() override
    {
        essaisobjets::Fixture::SetUp();
        tablesdonnees.resize(3);
        tablesdonnees[2].textes[0] = {"", "ab", "", "ligne\r\nsuivante, et  ", "0"};
        tablesdonnees[2].nombres[1] = {0, 2.5, -1e-3, 123456.75};
        tablesdonnees[1].textes[2] = {"", "seul"};
    }
    // The object file of the only object of the table, and the file that
    // `enregistrer` (a DATATABLES or VARTABLE statement saving to TEMP:\ref)
    // writes for the same values: byte for byte the same.
    void memefichier(const std::string& enregistrer)
    {
        ASSERT_EQ(lancer(enregistrer + "\n"), 0);
        std::string reference;
        ASSERT_TRUE(fichiers::lire(dossier + "\\ref.mic", reference));
        EXPECT_EQ(seulfichier(), reference);
    }
};

TEST_F(Tables, OneTableSavedErasedAndLoaded)
{
    EXPECT_EQ(statut("KERVAOBJECT(R, db, t, tables, k1, 2, r)"), 1);
    memefichier("DATATABLES(M, 0, 2, TEMP:\\ref.mic, r)");
    const auto avant = tablesdonnees;
    tablesdonnees[2] = {};
    tablesdonnees[1].textes[0] = {"", "reste"};
    EXPECT_EQ(statut("KERVAOBJECT(S, db, t, tables, k1, 2, r)"), 1);
    EXPECT_EQ(tablesdonnees[2].textes, avant[2].textes);
    EXPECT_EQ(tablesdonnees[2].nombres, avant[2].nombres);
    EXPECT_EQ(tablesdonnees[1].textes[0], (std::vector<std::string>{"", "reste"})); // other tables stay
}

TEST_F(Tables, TheWholeStoreSavedAndLoaded)
{
    EXPECT_EQ(statut("KERVAOBJECT(R, db, t, tables, k1, 0, r)"), 1);
    memefichier("DATATABLES(M, 0, 0, TEMP:\\ref.mic, r)");
    const auto avant = tablesdonnees;
    tablesdonnees.resize(1);
    tablesdonnees.resize(2);
    EXPECT_EQ(statut("KERVAOBJECT(S, db, t, tables, k1, 1, r)"), 1);
    ASSERT_EQ(tablesdonnees.size(), avant.size());
    for (std::size_t t = 1; t < avant.size(); ++t) {
        EXPECT_EQ(tablesdonnees[t].textes, avant[t].textes);
        EXPECT_EQ(tablesdonnees[t].nombres, avant[t].nombres);
    }
}

TEST_F(Tables, ListsOfTextsAndOfNumbers)
{
    for (int liste : {0, 4}) {
        const std::string l = std::to_string(liste);
        EXPECT_EQ(statut("KERVAOBJECT(U, db, t, liste, k1, 2, " + l + ", r)"), 1);
        memefichier("DATATABLES(N, 0, 2, " + l + ", TEMP:\\ref.mic, r)");
        const auto avant = tablesdonnees[2];
        tablesdonnees[2].effacer(liste);
        EXPECT_EQ(statut("KERVAOBJECT(V, db, t, liste, k1, 2, " + l + ", r)"), 1);
        EXPECT_EQ(tablesdonnees[2].textes, avant.textes);
        EXPECT_EQ(tablesdonnees[2].nombres, avant.nombres);
    }
    // The number list's file does not go into a text list.
    EXPECT_EQ(statut("KERVAOBJECT(V, db, t, liste, k1, 2, 1, r)"), 0);
    EXPECT_TRUE(tablesdonnees[2].textes[1].empty());
}

TEST_F(Tables, StoreChecksAndFilesOfTheOtherForm)
{
    EXPECT_EQ(statut("KERVAOBJECT(R, db, t, tables, k1, 3, r)"), 0); // beyond the store
    EXPECT_EQ(statut("KERVAOBJECT(U, db, t, liste, k1, 7, 0, r)"), 0);
    EXPECT_TRUE(fichiersobjets().empty());
    EXPECT_EQ(statut("KERVAOBJECT(S, db, t, tables, k1, 1, r)"), 0); // empty field
    // A list file in a tables field is refused, the store unchanged.
    EXPECT_EQ(statut("KERVAOBJECT(R, db, t, tables, k1, 2, r)"), 1);
    ASSERT_EQ(fichiersobjets().size(), 1u);
    ASSERT_TRUE(fichiers::ecrire(dossiertable() + "\\" + fichiersobjets()[0], " 2 \r\n 0 \r\n"));
    const auto avant = tablesdonnees;
    EXPECT_EQ(statut("KERVAOBJECT(S, db, t, tables, k1, 2, r)"), 0);
    EXPECT_EQ(tablesdonnees[2].textes, avant[2].textes);
    EXPECT_EQ(statut("KERVAOBJECT(T, db, t, tables, k1, r)"), 1);
    EXPECT_TRUE(fichiersobjets().empty());
    EXPECT_EQ(statut("KERVAOBJECT(T, db, t, tables, k1, r)"), 1); // already empty
}

TEST_F(Tables, VariableTables)
{
    // The variable tables live for one run.
    ASSERT_EQ(lancer(essaisobjets::relire + "VARTABLE(G,a||  b, 3, n)\n"
                                            "KERVAOBJECT(X, db, t, vars, k1, 3.7, x)\n"
                                            "VARTABLE(N, 3, 2, TEMP:\\ref.vat, r)\n"
                                            "KERVAOBJECT(Y, db, t, vars, k1, 12, y)\n"
                                            "VARTABLE(B, 9, b)\nVARTABLE(F, 9, f$)\n"
                                            "KERVAOBJECT(X, db, t, vars, k2, 5, vide)\n"
                                            "KERVAOBJECT(Y, db, t, vars, k2, 9, absent)\n"
                                            "VARTABLE(B, 9, c)\n"),
              0);
    EXPECT_EQ(nombre("x"), 1);
    std::string reference;
    ASSERT_TRUE(fichiers::lire(dossier + "\\ref.vat", reference));
    EXPECT_EQ(seulfichier(), reference);
    EXPECT_EQ(reference, "a\r\n\r\n  b\r\n");
    EXPECT_EQ(nombre("y"), 1);
    EXPECT_EQ(nombre("b"), 3);
    EXPECT_EQ(texte("f$"), "a||  b");
    // An empty table saves nothing; a load that finds no file leaves the
    // table erased.
    EXPECT_EQ(nombre("vide"), 0);
    EXPECT_EQ(nombre("absent"), 0);
    EXPECT_EQ(nombre("c"), 0);
    EXPECT_EQ(fichiersobjets().size(), 1u);

    // A file without lines gives an erased table.
    ASSERT_TRUE(fichiers::ecrire(dossiertable() + "\\" + fichiersobjets()[0], ""));
    ASSERT_EQ(lancer(essaisobjets::relire + "VARTABLE(G,z, 3, n)\nKERVAOBJECT(Y, db, t, vars, k1, 3, y)\n"
                                            "VARTABLE(B, 3, b)\n"),
              0);
    EXPECT_EQ(nombre("y"), 1);
    EXPECT_EQ(nombre("b"), 0);
    EXPECT_EQ(statut("KERVAOBJECT(Z, db, t, vars, k1, r)"), 1);
    EXPECT_TRUE(fichiersobjets().empty());
}

} // namespace
