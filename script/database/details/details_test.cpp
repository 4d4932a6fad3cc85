/*
 * Runs programs in the interpreted language against a small database and checks the variables they
 * leave and the bytes of the detail files. The fixture installs the three instruction handlers
 * that the shared program base needs, and the programs of each test then build on the database
 * which base makes. One test compares the row file and the descriptor byte for byte, the
 * parametrised cases check results letter by letter, and the last makes file writes fail and
 * expects both files unchanged. Failures inside the letters show as status variables, while the
 * program itself still ends with 0.
 */
#include <gtest/gtest.h>

#include "script/database/catalogue/essaisbases.h"
#include "script/database/details/details.h"
#include "script/database/kerva/kerva.h"
#include "script/database/transfer/transfer.h"

namespace
{

using essaisbases::court;
using essaisbases::poser;
using essaisbases::reel;
using essaisbases::texteslot;

// Database db, table t (record length 20) with a detail field d and a text
// field x; record k1 whose detail table has the text column a and the
// number column b; rows r1, r2, r3.
const std::string base =
    "KERVA(A, 1, n)\nKERVA(B, 0, db, r)\nKERVA(G, 0, db, t, 20, r)\n"
    "KERVA(O, 5, db, t, d, r)\nKERVA(M, db, t, x, r)\n"
    "KERVATRANSFER(A, 1, db, t, k1, r)\nKERVATRANSFER(A, 1, db, t, k2, r)\n"
    "KERVATABLES(A, db, t, d, k1, a, ra)\nKERVATABLES(B, db, t, d, k1, b, 0, 0, 0, rb)\n"
    "KERVATABLES(I, 0, db, t, d, k1, r1, r)\nKERVATABLES(I, 0, db, t, d, k1, r2, r)\n"
    "KERVATABLES(I, 0, db, t, d, k1, r3, r)\n"
    "KERVATABLES(N, db, t, d, k1, a, r1, Un, r)\nKERVATABLES(P, db, t, d, k1, b, r1, 1.5, r)\n"
    "KERVATABLES(N, db, t, d, k1, a, r2, Deux, r)\nKERVATABLES(P, db, t, d, k1, b, r2, -2, r)\n"
    "KERVATABLES(N, db, t, d, k1, a, r3, Trois, r)\nKERVATABLES(P, db, t, d, k1, b, r3, 3, r)\n"
    "KERVATRANSFER(F, db, t, d, k1, nom$, r)\n";

// Installs the handlers of the instructions used in base after the setup of the parent fixture.
class Details : public essaisbases::Fixture
{
protected:
    void SetUp() override
    {
        essaisbases::Fixture::SetUp();
        Vexo::installerhandler(Vexo::Instr::KERVA, Vexo2::execkerva);
        Vexo::installerhandler(Vexo::Instr::KERVATRANSFER, Vexo2::execkervatransfer);
        Vexo::installerhandler(Vexo::Instr::KERVATABLES, Vexo2::execkervatables);
        // The caches are globals of the namespace and outlast a test, so they are emptied here;
        // otherwise a detail table of an earlier test with the same folder and name could be
        // answered from memory.
        Vexo2::viderdetails();
    }
};

TEST_F(Details, FichiersDeDetailOctetPourOctet)
{
    // F reads text fields only: the detail name comes from the record text.
    ASSERT_EQ(lancer(base + "KERVATRANSFER(N, db, t, k1, f$, r)\n"
                            "KERVATABLES(B, db, t, d, k1, c, 1, 0.5, -0.25, rc)\n"
                            "KERVATABLES(C, db, t, d, k1, A, rd)\n"),
              0);
    // Letters A, B and C answer 0 or 1, so a sum of 4 proves that each of the four column changes
    // succeeded.
    EXPECT_EQ(nombre("ra") + nombre("rb") + nombre("rc") + nombre("rd"), 4);
    // The record comes back as one text joined by "|", and the detail field is its first, so the
    // name of the files is what stands before the first bar.
    const std::string f = texte("f$");
    const std::string nom = f.substr(0, f.find('|'));
    std::string tbl;
    // Column a is gone and c was added, so a row takes three slots: key, b, c. The count sits in
    // slot 1, and the rows start at slots 2, 5 and 8.
    poser(tbl, 1, 20, court(3));
    const char* cles[] = {"r1", "r2", "r3"};
    const double b[] = {1.5, -2, 3};
    for (int i = 0; i < 3; ++i) {
        poser(tbl, 2 + 3 * i, 20, texteslot(cles[i]));
        // The values of b moved one slot towards the key when column a was removed, and must come
        // through unchanged.
        poser(tbl, 3 + 3 * i, 20, reel(b[i]));
        // Column c was added when the rows already existed, so each of them holds 0 there.
        poser(tbl, 4 + 3 * i, 20, reel(0));
    }
    EXPECT_EQ(octets("db\\t\\" + nom + ".tbl"), tbl);
    // Two columns, record length 20, then four lines for each column. The kind operand 0 of b is
    // stored as 2 and the operand 1 of c as 3.
    EXPECT_EQ(octets("db\\t\\" + nom + ".dtl"), "2\r\n20\r\nb\r\n2\r\n0\r\n0\r\nc\r\n3\r\n0.5\r\n-0.25\r\n");
}

using essaisbases::Cas;
class Programmes : public Details, public ::testing::WithParamInterface<Cas>
{
};

// Every case starts from base again, so the cases don't depend on each other's changes.
TEST_P(Programmes, Valeurs)
{
    essaisbases::verifier(base, GetParam());
}

using essaisbases::N;
using essaisbases::T;

// Some expected values are slots: adding R2 when r2 exists gives 5, as two columns make rows of
// three slots and the second row starts at 2 + 3. Once r1 is deleted, r2 moves to slot 2, which is
// what renaming r3 to R2 then answers. Others are converted numbers: 150 written to column p with
// parameters 200 and 100 reads back as 50, and 250 as 100.
INSTANTIATE_TEST_SUITE_P(
    Lignes, Programmes,
    ::testing::Values(
        Cas{"colonnes comptees et nommees",
            "KERVATABLES(E, DB, t, D,  K1 , n)\nKERVATABLES(F, -3, f$, g)\nKERVATABLES(F, 1, f2$, g2)\n"
            "KERVATABLES(F, 2, f3$, g3)\nKERVATABLES(A, db, t, d, k1, A, a)\nKERVATABLES(D, db, t, d, k1, b, "
            "B, c)\n"
            "KERVATABLES(D, db, t, d, k1, b, nb, e)\nKERVATABLES(F, 1, f4$, g4)\nKERVATABLES(E, db, t, d, "
            "k2, m)\n"
            "KERVATABLES(F, 0, f5$, g5)\n",
            {N("n", 2), T("f$", "a"), N("g", 1), T("f2$", "b"), N("g2", 2), T("f3$", ""), N("g3", 0),
             N("a", 0), N("c", 0), N("e", 1), T("f4$", "nb"), N("m", 0), T("f5$", ""), N("g5", 0)}},
        Cas{"parametres d'une colonne",
            "KERVATABLES(H, db, t, d, k1, B, 5, 10, h)\nKERVATABLES(G, db, t, d, k1, b, p1, p2, g)\n"
            "KERVATABLES(G, db, t, d, k1, z, q1, q2, q)\nKERVATABLES(P, db, t, d, k1, b, r1, 3, s)\n"
            "KERVATABLES(O, db, t, d, k1, b, r1, v, o)\nKERVATABLES(P, db, t, d, k1, b, r1, 12, s)\n"
            "KERVATABLES(O, db, t, d, k1, b, r1, w, o)\n",
            {N("h", 1), N("p1", 5), N("p2", 10), N("g", 1), N("q", 0), N("v", 10), N("w", 5)}},
        Cas{"lignes par cle",
            "KERVATABLES(I, 0.7, db, t, d, k1,  R2 , a)\nKERVATABLES(I, 5, db, t, d, k1, r1, b)\n"
            "KERVATABLES(K, db, t, d, k1, c)\nKERVATABLES(L, -5, l$)\nKERVATABLES(L, 2.9, l2$)\n"
            "KERVATABLES(I, 1, db, t, d, k1, r1, e)\nKERVATABLES(J, db, t, d, k1, r3, R2, f)\n"
            "KERVATABLES(J, db, t, d, k1, r3, Quatre, g)\nKERVATABLES(M, db, t, d, k1, a, QUATRE , m$, h)\n"
            "KERVATABLES(O, db, t, d, k1, b, quatre, v, i)\nKERVATABLES(M, db, t, d, k1, b, quatre, m2$, "
            "j)\n",
            {N("a", 5), N("b", 1), N("c", 2), T("l$", "r2"), T("l2$", ""), N("e", 0), N("f", 2), N("g", 1),
             T("m$", "Trois"), N("h", 1), N("v", 3), N("i", 1), T("m2$", ""), N("j", 0)}},
        Cas{"lignes en listes",
            "KERVATABLES(Q, db, t, d, k1,  R1 , q$, a)\nKERVATABLES(R, db, t, d, k1, r2,  Dupont | 12.75 |x, "
            "b)\n"
            "KERVATABLES(Q, db, t, d, k1, r2, q2$, c)\nKERVATABLES(R, db, t, d, k1, r2, seul, e)\n"
            "KERVATABLES(R, db, t, d, k1, r2, |, f)\nKERVATABLES(Q, db, t, d, k1, r2, q3$, g)\n"
            "KERVATABLES(Q, db, t, d, k1, r9, q4$, h)\n",
            {T("q$", "Un|1.5"), N("a", 1), N("b", 1), T("q2$", "Dupont|12.75"), N("e", 0), N("f", 1),
             T("q3$", "|0"), T("q4$", ""), N("h", 0)}},
        Cas{"nombres convertis par le genre de la colonne",
            "KERVATABLES(B, db, t, d, k1, p, 2, 200, 100, r)\nKERVATABLES(B, db, t, d, k1, e, 9, 10, 5, r)\n"
            "KERVATABLES(P, db, t, d, k1, p, r1, 150, a)\nKERVATABLES(O, db, t, d, k1, p, r1, x1, r)\n"
            "KERVATABLES(P, db, t, d, k1, e, r1, 7.5, r)\nKERVATABLES(O, db, t, d, k1, e, r1, x2, r)\n"
            "KERVATABLES(P, db, t, d, k1, a, r1, 7.5, c)\nKERVATABLES(R, db, t, d, k1, r2, a|1|250|3.7, r)\n"
            "KERVATABLES(Q, db, t, d, k1, r2, q$, r)\n",
            {N("a", 1), N("x1", 50), N("x2", 60), N("c", 0), T("q$", "a|1|100|0")}},
        Cas{"detail d'une fiche sans nom",
            "KERVATABLES(E, db, t, x, k1, n)\nKERVATABLES(K, db, t, d, k9, m)\n",
            {N("n", 0), N("m", 0)}}));

TEST_F(Details, EchecDeReecritureLaisseLeDetail)
{
    ASSERT_EQ(lancer(base + "KERVATRANSFER(N, db, t, k1, f$, r)\n"), 0);
    const std::string f = texte("f$");
    const std::string nom = f.substr(0, f.find('|'));
    // The bytes of both files before any failing change serve as the reference for both rounds.
    const std::string tbl = octets("db\\t\\" + nom + ".tbl"), dtl = octets("db\\t\\" + nom + ".dtl");
    for (bool creation : {true, false}) {
        // Just one of the two flags is set in each round, so the two ways of failing are tried
        // separately.
        fichierfixe::essai = {creation, !creation};
        ASSERT_EQ(
            lancer("KERVA(A, 1, n)\nKERVATABLES(A, db, t, d, k1, z, a)\nKERVATABLES(C, db, t, d, k1, a, b)\n"
                   "KERVATABLES(I, 1, db, t, d, k1, r2, c)\nKERVATABLES(D, db, t, d, k1, a, y, e)\n"),
            0);
        // No status here can be negative, so a sum of 0 means that adding, removing and renaming a
        // column and deleting a row each reported failure.
        EXPECT_EQ(nombre("a") + nombre("b") + nombre("c") + nombre("e"), 0) << creation;
        // Checking both files shows that a column change never replaces one of them without the
        // other.
        EXPECT_EQ(octets("db\\t\\" + nom + ".tbl"), tbl);
        EXPECT_EQ(octets("db\\t\\" + nom + ".dtl"), dtl);
    }
}

} // namespace
