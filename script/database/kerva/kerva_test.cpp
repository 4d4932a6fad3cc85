#include <gtest/gtest.h>

#include <QFile>

#include <sys/stat.h>

#include "script/database/catalogue/essaisbases.h"
#include "script/database/kerva/kerva.h"

namespace
{

using essaisbases::Cas;
using essaisbases::N;
using essaisbases::T;

class Kerva : public essaisbases::Fixture, public ::testing::WithParamInterface<Cas>
{
protected:
    void SetUp() override
    {
        essaisbases::Fixture::SetUp();
        Vexo::installerhandler(Vexo::Instr::KERVA, Vexo2::execkerva);
        Module1::dossierexterne.clear();
    }
};

// Database db with table t (record length 20) holding a text field nom.
const std::string base =
    "KERVA(A, 1, n)\nKERVA(B, 0, db, r)\nKERVA(G, 0, db, t, 20, r)\nKERVA(M, db, t, nom, r)\n";

TEST_P(Kerva, Valeurs)
{
    essaisbases::verifier(base, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Bases, Kerva,
    ::testing::Values(
        Cas{"racines",
            "KERVA(A, 5, a)\nKERVA(F, db, f)\nKERVA(A, -1, b)\nKERVA(A, 1, c)\nKERVA(D, d)\nKERVA(E, 1, e$)\n"
            "KERVA(E, 0, e2$)\n",
            {N("a", 0), N("f", -1), N("b", 0), N("c", 1), N("d", 1), T("e$", ""), T("e2$", "db")}},
        Cas{"bases creees, refusees, videes",
            "KERVA(B, 0, db, a)\nKERVA(B, 1, absente, b)\nKERVA(B, 0, .., c)\nKERVA(B, 0, a\\b, d)\n"
            "KERVA(B, 0, a*, e)\nKERVA(B, 0, a|b, f)\nKERVA(B, 0, -*sup*-, g)\nKERVA(B, 2, db, h)\nKERVA(I, "
            "db, i)\n"
            "KERVA(B, 0, Deux, j)\nKERVA(F,  DEUX , k)\n",
            {N("a", 0), N("b", 0), N("c", 0), N("d", 0), N("e", 0), N("f", 0), N("g", 0), N("h", 1),
             N("i", 0), N("j", 1), N("k", 1)}},
        Cas{"bases renommees",
            "KERVA(B, 0, autre, r)\nKERVA(C, db, autre, a)\nKERVA(C, db, db, b)\nKERVA(C, absente, x, c)\n"
            "KERVA(C, db, neuve, d)\nKERVA(F, neuve, e)\nKERVA(F, db, f)\nKERVA(T, neuve, t, g)\n",
            {N("a", 0), N("b", 0), N("c", 0), N("d", 1), N("f", -1), N("g", 1)}},
        Cas{"tables",
            "KERVA(G, 0, db, u, 10, a)\nKERVA(L, db, u, b)\nKERVA(G, 0, db, v, 300, c)\nKERVA(L, db, v, d)\n"
            "KERVA(G, 1, db, u, 20, e)\nKERVA(K, db, v, f)\nKERVA(I, db, g)\nKERVA(H, db, t, v, h)\n"
            "KERVA(H, db, t, t, i)\nKERVA(H, db, t, w, j)\nKERVA(J, db, 1, k$)\nKERVA(J, db, 2, l$)\n"
            "KERVA(G, 1, db, absente, 20, m)\nKERVA(K, db, absente, o)\nKERVA(L, db, absente, p)\n",
            {N("a", 1), N("b", 20), N("c", 1), N("d", 255), N("e", 1), N("f", 1), N("g", 2), N("h", 0),
             N("i", 0), N("j", 1), T("k$", "v"), T("l$", ""), N("m", 1), N("o", -1), N("p", 0)}},
        Cas{"champs ajoutes",
            "KERVA(M, db, t,  NOM , a)\nKERVA(M, db, t,    , b)\nKERVA(O, 7, db, t, d, c)\nKERVA(O, -1, db, "
            "t, x, d)\n"
            "KERVA(O, 2, db, t, y, e)\nKERVA(Q, 0.9, db, t, s, f)\nKERVA(P, db, t, p, 10, 70000, g)\n"
            "KERVA(N, db, t, q, 5, 100, -100, h)\nKERVA(N, db, t, r, 1, 2.5, 0.25, i)\n"
            "KERVA(W, db, t, d, wd)\nKERVA(W, db, t, x, wx)\nKERVA(W, db, t, y, wy)\nKERVA(W, db, t, s, ws)\n"
            "KERVA(Y, db, t, p, p1, p2)\nKERVA(Y, db, t, q, q1, q2)\nKERVA(W, db, t, r, wr)\nKERVA(T, db, t, "
            "nb)\n"
            "KERVA(M, db, t, abcdefghijklmnopqrstuvwxyz, j)\nKERVA(U, db, t, 8, u$)\n",
            {N("a", 0),    N("b", 0),     N("c", 1),
             N("d", 1),    N("e", 1),     N("f", 1),
             N("g", 1),    N("h", 1),     N("i", 1),
             N("wd", 13),  N("wx", 5),    N("wy", 10),
             N("ws", 8),   N("p1", 0),    N("p2", 0),
             N("q1", 100), N("q2", -100), N("wr", 3),
             N("nb", 8),   N("j", 1),     T("u$", "abcdefghijklmnopqrs")}},
        Cas{"champs lus, bornes, retires, renommes",
            "KERVA(N, db, t, age, 0, 10, 1, r)\nKERVA(V, db, t, AGE, a)\nKERVA(U, db, t, -3, u$)\n"
            "KERVA(U, db, t, 2.9, v$)\nKERVA(U, db, t, 99999, w$)\nKERVA(Z, db, t, age, 20, 5.5, b)\n"
            "KERVA(Y, db, t, age, y1, y2)\nKERVA(Z, db, t, nom, 1, 2, c)\nKERVA(S, db, t, age, NOM, d)\n"
            "KERVA(S, db, t, age, Ans, e)\nKERVA(R, db, t, nom, f)\nKERVA(V, db, t, ans, g)\nKERVA(T, db, t, "
            "h)\n"
            "KERVA(V, db, t, absent, i)\nKERVA(W, db, t, absent, j)\n",
            {N("a", 1), T("u$", "nom"), T("v$", ""), T("w$", ""), N("b", 1), N("y1", 20), N("y2", 5.5),
             N("c", 0), N("d", 0), N("e", 1), N("f", 1), N("g", 0), N("h", 1), N("i", -1), N("j", 0)}},
        Cas{"destination litterale", "KERVA(E, 0, litteral)\n", {}, 1}));

TEST_F(Kerva, BornesDeZOublieesALaRelecture)
{
    ASSERT_EQ(lancer(base + "KERVA(N, db, t, age, 0, 10, 1, r)\nKERVA(Z, db, t, age, 50, 5, a)\n"), 0);
    ASSERT_EQ(lancer("KERVA(A, 1, n)\nKERVA(Y, db, t, age, y1, y2)\nKERVA(Z, db, t, age, 50, 5, a)\n"
                     "KERVA(M, db, t, autre, b)\nKERVA(A, 1, n)\nKERVA(Y, db, t, age, z1, z2)\n"),
              0);
    EXPECT_EQ(nombre("y1"), 10);
    EXPECT_EQ(nombre("z1"), 50);
    EXPECT_EQ(nombre("z2"), 5);
}

// A field added to a table whose file holds its count alone leaves that
// file as it is (the same file, not made again); a file holding more than
// its count is made again as before, without what lies past its records.
TEST_F(Kerva, ChampAjouteATableSansFiche)
{
    const std::string tab = racine() + "db\\t.tab";
    auto inode = [&] {
        struct stat st {
        };
        return ::stat(QFile::encodeName(chemins::versLocal(tab)).constData(), &st) == 0 ? st.st_ino : 0;
    };
    ASSERT_EQ(lancer(base), 0);
    const std::string compte(2, '\0');
    ASSERT_EQ(octets("db\\t.tab"), compte);
    const auto avant = inode();
    ASSERT_NE(avant, 0u);
    ASSERT_EQ(lancer("KERVA(A, 1, n)\nKERVA(N, db, t, age, 0, 0, 0, a)\n"), 0);
    EXPECT_EQ(nombre("a"), 1);
    EXPECT_EQ(octets("db\\t.tab"), compte);
    EXPECT_EQ(inode(), avant);
    {
        fichierfixe::FichierFixe f;
        ASSERT_TRUE(f.ouvrir(tab, 20));
        ASSERT_TRUE(f.ecriretexte(2, "reste"));
    }
    ASSERT_EQ(lancer("KERVA(A, 1, n)\nKERVA(M, db, t, ville, b)\n"), 0);
    EXPECT_EQ(nombre("b"), 1);
    EXPECT_EQ(octets("db\\t.tab"), compte);
    EXPECT_NE(inode(), avant);
}

TEST_F(Kerva, RacineExterneEtDossierManquant)
{
    ASSERT_EQ(lancer("KERVA(A, 2, a)\nKERVA(D, b)\n"), 0);
    EXPECT_EQ(nombre("a"), 0);
    Module1::dossierexterne = dossier + "\\partage";
    ASSERT_EQ(lancer("KERVA(A, 2, a)\n"), 0); // "\tarvo" missing: only the last level is made
    EXPECT_EQ(nombre("a"), 0);
    EXPECT_TRUE(Vexo2::racinebases.empty());
    fichiers::creerChemin(dossier + "\\partage\\tarvo");
    ASSERT_EQ(lancer("KERVA(A, 2, a)\nKERVA(B, 0, x, b)\nKERVA(A, 2, c)\n"), 0);
    EXPECT_EQ(nombre("b"), 1);
    EXPECT_EQ(nombre("c"), 1);
    EXPECT_TRUE(fichiers::estFichier(dossier + "\\partage\\tarvo\\kerva\\x.bnx"));
}

} // namespace
