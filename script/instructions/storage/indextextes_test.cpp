// VARTABLE E and P's equality search through the index of a table's
// records: after a table has been searched enough for the index to stand,
// each kind of write, then every search answers what the plain scan of the
// records answers (the first record from `debut` on equal to the text, case
// ignored as cp1252::lower has it).
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/cp1252.h"
#include "script/instructions/storage/essaisstockage.h"
#include "script/instructions/storage/indextextes.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/interpreter/vexo_forme.h"

namespace
{

using namespace essaisstockage;

// The scan that the index answers for.
int32_t balayage(int t, int32_t debut, std::string_view motif)
{
    const std::vector<std::string>& v = std::as_const(Vexo::tablesvar)[static_cast<std::size_t>(t)];
    const int32_t u = Vexo::stockage::nbenregistrements(t);
    for (int32_t k = debut; k < u; ++k) {
        const std::string& e = v[static_cast<std::size_t>(k)];
        bool egal = e.size() == motif.size();
        for (std::size_t i = 0; egal && i < e.size(); ++i)
            egal = cp1252::lower(e[i]) == cp1252::lower(motif[i]);
        if (egal)
            return k;
    }
    return -1;
}

// Every record's text, in its case and in capitals, and texts of no
// record, sought from every start up to past the end, twice over (the
// searches of the first round may build the index again).
void comparer(int t, const char* nom)
{
    const std::vector<std::string>& v = std::as_const(Vexo::tablesvar)[static_cast<std::size_t>(t)];
    std::set<std::string> motifs = {"",        "absent", "ALICE", "bob",  "\xC9T\xC9", "zo\xE9",
                                    "nouveau", "42",     "un",    "DEUX", "x",         "yacxa"};
    for (const std::string& e : v) {
        motifs.insert(e);
        motifs.insert(cp1252::upper(e));
    }
    const int32_t u = Vexo::stockage::nbenregistrements(t);
    for (int tour = 0; tour < 2; ++tour)
        for (const std::string& m : motifs)
            for (int32_t d = 0; d <= u + 2; ++d)
                ASSERT_EQ(Vexo::stockage::chercheregal(t, d, m), balayage(t, d, m))
                    << nom << " tour " << tour << " texte '" << m << "' depuis " << d;
}

struct Ecriture {
    const char* nom;
    std::string instructions;
};
void PrintTo(const Ecriture& e, std::ostream* os)
{
    *os << e.nom;
}

// Table 1 filled with duplicates, empty records and accented letters (one
// run of them four times), table 2 with other records (one of them of the
// hash of "yacxa"), both past the size below which a search scans, each
// searched enough to be indexed.
std::string remplissage()
{
    const std::vector<std::string> un = {
        "Alice", "alice", "ALICE", "",       "Bob",    "\xC9t\xE9",  "\xE9T\xC9",  "bob", "x",
        "Alice", "",      "",      "Zo\xE9", "zo\xC9", "abcdefghij", "ABCDEFGHIJ", "y",   "Bob"};
    std::vector<std::string> deux = {"un", "deux", "trois", "Deux", "glbvs"};
    for (int k = 0; k < 70; ++k)
        deux.push_back("r" + std::to_string(k));
    std::string p = "VARTABLE(C, 1, 0, " + std::to_string(4 * un.size()) + ")\nVARTABLE(C, 2, 0, " +
                    std::to_string(deux.size()) + ")\n";
    for (std::size_t k = 0; k < 4 * un.size(); ++k) {
        const std::string& e = un[k % un.size()];
        p += "VARTABLE(K, 1, " + std::to_string(k) + (e.empty() ? ", v$" : "," + e) + ")\n";
    }
    for (std::size_t k = 0; k < deux.size(); ++k)
        p += "VARTABLE(K, 2, " + std::to_string(k) + "," + deux[k] + ")\n";
    return p + "VARTABLE(N, 2, 2, TEMP:\\t.txt, r)\n"
               "LOOP(A, 40)\nVARTABLE(E, 1, 0, 0,absent, p)\nVARTABLE(E, 2, 0, 1,rien, p)\nENDLOOP(A)\n";
}
const std::string remplir = remplissage();

// Table 1's 72 records as one text cut at its bars (string operation Y), with
// record 2 now "Bob" and record 4 (a "Bob") now "nouveau": as many records
// as before.
std::string decoupe()
{
    const std::vector<std::string> un = {
        "Alice", "alice", "ALICE", "",       "Bob",    "\xC9t\xE9",  "\xE9T\xC9",  "bob", "x",
        "Alice", "",      "",      "Zo\xE9", "zo\xC9", "abcdefghij", "ABCDEFGHIJ", "y",   "Bob"};
    // (joined a quarter at a time: a literal is short)
    std::string p;
    for (std::size_t q = 0; q < 4; ++q) {
        std::string t;
        for (std::size_t k = q * un.size(); k < (q + 1) * un.size(); ++k)
            t += (k == 2 ? std::string("Bob") : k == 4 ? std::string("nouveau") : un[k % un.size()]) + "|";
        p += (q == 0 ? "s$(X," : "s$(J,") + t + ")\n";
    }
    return p;
}
const std::string coupe = decoupe();

class IndexTextes : public Fixture, public ::testing::WithParamInterface<Ecriture>
{
};

class IndexUnTexte : public Fixture
{
};

class IndexTextesApres : public Fixture, public ::testing::WithParamInterface<Ecriture>
{
};

// On the decoded road and on the bytes' road.
TEST_P(IndexTextes, CommeLeBalayage)
{
    const Ecriture& e = GetParam();
    for (bool decode : {true, false}) {
        Vexo::activerdecodage(decode);
        Vexo::stockagesdepart();
        ASSERT_EQ(
            lancer(remplir + e.instructions + "VARTABLE(E, 1, 0, 1,Bob, e)\nVARTABLE(P, 1, 1, 0,Bob, f)\n"),
            0)
            << e.nom;
        EXPECT_EQ(essais::nombre("e"), balayage(1, 1, "Bob")) << e.nom;
        EXPECT_EQ(essais::nombre("f"), balayage(1, 1, "Bob")) << e.nom;
        comparer(1, e.nom);
        comparer(2, e.nom);
    }
    Vexo::activerdecodage(true);
}

// The same writes run after the indices of both tables were built (every
// search of comparer), on each road, then the indices searched: the roads
// that write while an index stands.
TEST_P(IndexTextesApres, CommeLeBalayage)
{
    const Ecriture& e = GetParam();
    Vexo::stockagesdepart();
    ASSERT_EQ(lancer(remplir), 0) << e.nom;
    const std::array<std::vector<std::string>, 10> remplies = Vexo::tablesvar;
    const std::array<bool, 10> presentes = Vexo::tablesvarpresentes;
    for (bool decode : {true, false}) {
        // The program made first (making one empties the tables), the
        // tables filled and indexed, then the program run.
        Vexo::activerdecodage(decode);
        ASSERT_EQ(essais::compiler({e.instructions}), 0) << e.nom;
        Vexo::tablesvar = remplies;
        Vexo::tablesvarpresentes = presentes;
        Vexo::stockage::tableschangees();
        comparer(1, e.nom);
        comparer(2, e.nom);
        Vexo::executer(10, 1);
        ASSERT_EQ(Vexo::etatexec, 0) << e.nom;
        EXPECT_GT(Vexo::stockage::nbenregistrements(1) + Vexo::stockage::nbenregistrements(2), 0) << e.nom;
        comparer(1, e.nom);
        comparer(2, e.nom);
    }
    Vexo::activerdecodage(true);
}

// Searches between writes of every kind, each answer summed: the same sums
// on the decoded road (through the index) as on the bytes' road (whose
// search scans).
TEST_F(IndexUnTexte, SommesDesDeuxRoutes)
{
    const std::string boucle =
        "LOOP(A, 60)\ni = i + 1\n"
        "s$(X,Bob)\ns$(Z, 1, MOD(i * 7, 72), 1)\nVARTABLE(E, 1, 0, 0,bob, p)\nsom = som + p * i\n"
        "s$(X,alice)\ns$(Z, 1, MOD(i * 5, 72), 1)\nVARTABLE(E, 1, 0, 3,alice, p)\nsom = som + p\n"
        "VARTABLE(K, 1, MOD(i * 11, 72),Bob)\nVARTABLE(P, 1, 0, 0,BOB, p)\nsom = som + 3 * p\n"
        "IF(J, MOD(i, 9) = 0)\n" +
        coupe +
        "s$(Y, 1, 1, v)\nENDIF(A)\n"
        "IF(J, MOD(i, 13) = 0)\nVARTABLE(C, 1, 1, 70 + MOD(i, 5))\nENDIF(A)\n"
        "IF(J, MOD(i, 17) = 0)\nVARTABLE(H, 1, 2, i)\nVARTABLE(E, 2, 0, 0,un, p)\nsom = som + 7 * "
        "p\nENDIF(A)\n"
        "VARTABLE(E, 1, 0, 1,Bob, p)\nsom = som + 5 * p\nENDLOOP(A)\n";
    double sommes[2] = {0, 0};
    for (int route = 0; route < 2; ++route) {
        Vexo::activerdecodage(route == 0);
        Vexo::stockagesdepart();
        ASSERT_EQ(lancer(remplir + "som = 0\ni = 0\n" + boucle), 0);
        sommes[route] = essais::nombre("som");
    }
    Vexo::activerdecodage(true);
    EXPECT_EQ(sommes[0], sommes[1]);
    EXPECT_GT(sommes[0], 0);
}

// A program made after another searched the tables (making it empties
// them), the tables then filled anew by the host with as many records,
// searched by the new program: no index of the first one answers.
TEST_F(IndexUnTexte, ProgrammeSuivant)
{
    Vexo::activerdecodage(true);
    Vexo::stockagesdepart();
    ASSERT_EQ(lancer(remplir), 0);
    std::array<std::vector<std::string>, 10> autres = Vexo::tablesvar;
    const std::array<bool, 10> presentes = Vexo::tablesvarpresentes;
    std::swap(autres[1][2], autres[1][4]); // "Bob" now at 2, "ALICE" at 4
    ASSERT_EQ(essais::compiler({"VARTABLE(E, 1, 0, 1,Bob, e)\nVARTABLE(E, 1, 0, 3,ALICE, f)\n"}), 0);
    Vexo::tablesvar = autres;
    Vexo::tablesvarpresentes = presentes;
    Vexo::executer(10, 1);
    ASSERT_EQ(Vexo::etatexec, 0);
    EXPECT_EQ(essais::nombre("e"), 2);
    EXPECT_EQ(essais::nombre("f"), 4);
}

// Records written by a walk over the tables, then told, leave no index
// that the change made wrong.
TEST_F(IndexUnTexte, ParcoursDesTables)
{
    ASSERT_EQ(lancer(remplir), 0);
    for (std::vector<std::string>& t : Vexo::tablesvar)
        if (t.size() > 4)
            t[3] = "Bob";
    Vexo::stockage::tableschangees();
    comparer(1, "parcours");
    comparer(2, "parcours");
}

// Records written and tables resized as K, L and C do it (each write
// reported to the index with the generation before it), at random, over a
// few texts that many records hold and many that few hold, every search
// compared with the scan as it goes.
TEST_F(IndexUnTexte, EcrituresAuHasard)
{
    const std::vector<std::string> textes = {"",      "a",     "A",         "b",
                                             "Bob",   "BOB",   "\xE9t\xE9", "\xC9T\xC9",
                                             "glbvs", "yacxa", "zz",        "long texte de plusieurs mots"};
    Vexo::stockagesdepart();
    Vexo::tablesvar[4].assign(301, std::string());
    Vexo::tablesvarpresentes[4] = true;
    uint32_t alea = 12345;
    auto tirer = [&](uint32_t n) {
        alea = alea * 1103515245u + 12345u;
        return (alea >> 8) % n;
    };
    auto texte = [&]() {
        if (tirer(10) == 0)
            return textes[tirer(static_cast<uint32_t>(textes.size()))];
        return std::string(tirer(2) == 0 ? "n" : "N") + std::to_string(tirer(60));
    };
    for (int pas = 0; pas < 20000; ++pas) {
        const int32_t u = Vexo::stockage::nbenregistrements(4);
        const uint32_t choix = tirer(100);
        const uint64_t g = Vexo::stockage::generationtable(4);
        if (choix < 45) {
            const auto k = static_cast<int32_t>(tirer(static_cast<uint32_t>(u)));
            std::string& r = Vexo::tablesvar[4][static_cast<std::size_t>(k)];
            if (choix < 5)
                r += texte();
            else
                r = texte();
            Vexo::stockage::enregistrementecrit(4, k, g);
        } else if (choix < 50) {
            const auto n = static_cast<std::size_t>(1 + tirer(400));
            Vexo::tablesvar[4].resize(n + 1);
            Vexo::stockage::tableredimensionnee(4, u, g);
        } else {
            const auto d = static_cast<int32_t>(tirer(static_cast<uint32_t>(u + 3)));
            const std::string m = texte();
            ASSERT_EQ(Vexo::stockage::chercheregal(4, d, m), balayage(4, d, m))
                << "pas " << pas << " texte '" << m << "' depuis " << d;
        }
    }
}

const auto ecritures = ::testing::Values(
    Ecriture{"rien", ""}, Ecriture{"k_vide_rempli", "VARTABLE(K, 1, 3,Nouveau)\n"},
    Ecriture{"k_premier_ote", "VARTABLE(K, 1, 0,autre)\nVARTABLE(K, 1, 4,autre)\n"},
    Ecriture{"k_doublon_plus_loin", "VARTABLE(K, 1, 16,alice)\nVARTABLE(K, 1, 2,BOB)\n"},
    Ecriture{"k_vide", "VARTABLE(K, 1, 1, v$)\nVARTABLE(K, 1, 4, v$)\n"},
    Ecriture{"k_bornes", "VARTABLE(K, 1, -5,Bob)\nVARTABLE(K, 1, 500,Bob)\nVARTABLE(K, 1, 18,Bob)\n"},
    Ecriture{"k_meme_texte", "VARTABLE(K, 1, 4,BOB)\nVARTABLE(K, 1, 5,\xC9T\xC9)\n"},
    Ecriture{"l_ajout", "VARTABLE(L, 1, 4,by)\nVARTABLE(L, 1, 3,ALICE)\nVARTABLE(L, 1, 8, v$)\n"},
    Ecriture{"c_grandit", "VARTABLE(C, 1, 1, 60)\nVARTABLE(K, 1, 59,bob)\n"},
    Ecriture{"c_grandit_beaucoup", "VARTABLE(C, 1, 1, 3000)\nVARTABLE(K, 1, 2000,Alice)\n"},
    Ecriture{"c_retrecit", "VARTABLE(C, 1, 1, 70)\n"},
    Ecriture{"c_retrecit_petite", "VARTABLE(C, 1, 1, 5)\n"},
    Ecriture{"c_retrecit_puis_grandit",
             "VARTABLE(C, 1, 1, 66)\nVARTABLE(C, 1, 1, 90)\nVARTABLE(C, 1, 1, 5)\nVARTABLE(C, 1, 1, 100)\n"},
    Ecriture{"c_sans_garder", "VARTABLE(C, 1, 0, 70)\nVARTABLE(K, 1, 2,bob)\n"},
    Ecriture{"c_sans_garder_petite", "VARTABLE(C, 1, 0, 10)\nVARTABLE(K, 1, 2,bob)\n"},
    Ecriture{"c_sans_garder_autant", "VARTABLE(C, 1, 0, 72)\n"},
    Ecriture{"c_sans_garder_plus", "VARTABLE(C, 1, 0, 90)\nVARTABLE(K, 1, 80,Bob)\n"},
    Ecriture{"h_nombre", "VARTABLE(H, 1, 2, 42)\nVARTABLE(H, 1, 4, 42)\n"},
    Ecriture{"d_tri", "VARTABLE(D, 1, 0)\n"}, Ecriture{"d_tri_inverse", "VARTABLE(D, 1, 1)\n"},
    Ecriture{"g_texte", "VARTABLE(G,un|Deux|deux|x, 1, n)\n"}, Ecriture{"a_efface", "VARTABLE(A, 1)\n"},
    Ecriture{"a_efface_tout", "VARTABLE(A, 10)\nVARTABLE(C, 1, 1, 4)\nVARTABLE(K, 1, 1,x)\n"},
    Ecriture{"t_casier", "VARTABLE(R, 3)\nVARTABLE(T, 3, 2, 1, t)\nVARTABLE(T, 3, 1, 0, u)\n"},
    Ecriture{"t_table_reprise", "VARTABLE(R, 3)\nVARTABLE(T, 2, 1, 1, t)\nVARTABLE(K, 1, 4,autre)\n"
                                "VARTABLE(K, 1, 2,Bob)\nVARTABLE(T, 2, 1, 0, u)\n"},
    Ecriture{"n_fichier", "VARTABLE(N, 1, 0, TEMP:\\t.txt, r)\n"},
    // Writes between searches, each of which may build or use the
    // index.
    Ecriture{"melange",
             "LOOP(A, 30)\ni = i + 1\nVARTABLE(K, 1, MOD(i * 7, 76),Bob)\nVARTABLE(E, 1, 0, 0,bob, p)\n"
             "VARTABLE(K, 1, MOD(i * 5, 76), v$)\nVARTABLE(E, 1, 0, 3, v$, p)\n"
             "VARTABLE(C, 1, 1, 74 + MOD(i, 4))\nVARTABLE(K, 1, 73 + MOD(i, 4),ALICE)\n"
             "VARTABLE(E, 1, 0, 2,alice, p)\nENDLOOP(A)\n"},
    // Records gained past the index's count, written before a search reads
    // them, lost again before or after it.
    Ecriture{"c_queue_ecrite", "VARTABLE(C, 1, 1, 80)\nVARTABLE(K, 1, 75,Bob)\nVARTABLE(K, 1, 72,bob)\n"
                               "VARTABLE(E, 1, 0, 0,absent, p)\nVARTABLE(K, 1, 75,ALICE)\n"
                               "VARTABLE(L, 1, 79,x)\nVARTABLE(K, 1, 79, v$)\n"},
    Ecriture{"c_queue_perdue", "VARTABLE(C, 1, 1, 90)\nVARTABLE(K, 1, 85,Bob)\nVARTABLE(C, 1, 1, 60)\n"
                               "VARTABLE(C, 1, 1, 100)\nVARTABLE(K, 1, 99,alice)\nVARTABLE(K, 1, 30,Bob)\n"},
    Ecriture{"c_queue_cherchee_perdue",
             "VARTABLE(C, 1, 1, 76)\nVARTABLE(K, 1, 74,Bob)\nVARTABLE(E, 1, 0, 73,bob, p)\n"
             "VARTABLE(C, 1, 1, 73)\nVARTABLE(C, 1, 1, 200)\nVARTABLE(K, 1, 150,Bob)\n"
             "VARTABLE(E, 1, 0, 100,bob, p)\nVARTABLE(C, 1, 1, 140)\n"},
    // The string operations Y and Z, the table manager's erasing.
    Ecriture{"y_decoupe", coupe + "s$(Y, 1, 1, v)\n"},
    Ecriture{"y_decoupe_courte", "s$(X,Bob|x|Bob)\ns$(Y, 1, 1, v)\n"},
    Ecriture{"y_vide", "s$(Y, 1, 0, v)\nVARTABLE(C, 1, 1, 72)\nVARTABLE(K, 1, 3,Bob)\n"},
    Ecriture{"y_vide_tout", "s$(Y, 10, 0, v)\n" + coupe + "s$(Y, 1, 1, v)\n"},
    Ecriture{"y_compte", "s$(Y, 1, 2, v)\n"}, Ecriture{"z_ecrit", "s$(X,Bob)\ns$(Z, 1, 2, 1)\n"},
    Ecriture{"z_ecrit_blancs", "s$(X,  alice  )\ns$(Z, 1, 4, 1)\ns$(X,bob)\ns$(Z, 2, 1, 1)\n"},
    Ecriture{"z_bornes",
             "s$(X,Bob)\ns$(Z, 1, -3, 1)\ns$(Z, 1, 71, 1)\ns$(Z, 1, 72, 1)\ns$(Z, 1, 0 / 0, 1)\n"},
    Ecriture{"z_lit", "s$(Z, 1, 4, 0)\n"},
    Ecriture{"manager_libere", "MANAGER(A, 2)\nVARTABLE(C, 1, 1, 72)\nVARTABLE(K, 1, 6,Bob)\n"},
    Ecriture{"i_m_b_lus", "VARTABLE(I, 1, 4, n)\nVARTABLE(M, 1, 4, m$)\nVARTABLE(B, 1, n)\n"});
INSTANTIATE_TEST_SUITE_P(Ecritures, IndexTextes, ecritures);
INSTANTIATE_TEST_SUITE_P(Ecritures, IndexTextesApres, ecritures);

// A table of the most records, indexed, sought from past its end, from
// its last record and from a NaN: the same answers on both roads.
TEST_F(IndexUnTexte, DepartsAuxBornes)
{
    double vus[2][4];
    for (int route = 0; route < 2; ++route) {
        Vexo::activerdecodage(route == 0);
        Vexo::stockagesdepart();
        ASSERT_EQ(lancer("VARTABLE(C, 1, 0, 65535)\nVARTABLE(K, 1, 65534,fin)\nLOOP(A, 6)\n"
                         "VARTABLE(E, 1, 0, 0,absent, p)\nENDLOOP(A)\nVARTABLE(E, 1, 0, 70000,fin, a)\n"
                         "VARTABLE(E, 1, 0, 65534,fin, b)\nVARTABLE(E, 1, 0, 0 / 0,fin, c)\n"
                         "VARTABLE(P, 1, 65535, 0,FIN, d)\n"),
                  0);
        for (int k = 0; k < 4; ++k)
            vus[route][k] = essais::nombre(std::string(1, static_cast<char>('a' + k)));
    }
    Vexo::activerdecodage(true);
    EXPECT_EQ(vus[1][0], -1);
    EXPECT_EQ(vus[1][1], 65534);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(vus[0][k], vus[1][k]) << static_cast<char>('a' + k);
}

// A table of many equal records (one bucket of the index), sought from
// starts far into it, then written from its start.
TEST_F(IndexUnTexte, ToutesEgales)
{
    ASSERT_EQ(lancer("VARTABLE(C, 1, 0, 3000)\nVARTABLE(K, 1, 2999,fin)\n"
                     "LOOP(A, 20)\nVARTABLE(E, 1, 0, 2990, v$, p)\nENDLOOP(A)\n"),
              0);
    for (int32_t d : {0, 1, 40, 2000, 2998, 2999, 3000})
        for (const char* m : {"", "fin", "FIN", "autre"})
            ASSERT_EQ(Vexo::stockage::chercheregal(1, d, m), balayage(1, d, m)) << m << " " << d;
    ASSERT_EQ(
        lancer("LOOP(A, 100)\nVARTABLE(K, 1, i,fin)\ni = i + 1\nVARTABLE(E, 1, 0, 50, v$, p)\nENDLOOP(A)\n"
               "VARTABLE(C, 1, 1, 200)\n"),
        0);
    for (int32_t d : {0, 1, 40, 99, 100, 150, 199, 200})
        for (const char* m : {"", "fin", "FIN", "autre"})
            ASSERT_EQ(Vexo::stockage::chercheregal(1, d, m), balayage(1, d, m)) << m << " " << d;
}

} // namespace
