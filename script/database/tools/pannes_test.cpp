// Every statement that writes a database file, an object file or a
// variable-table file, run over a prepared database three ways: with room
// on the disk (the change is made and the statement answers success), on a
// disk that fills up during the statement, and under a file-size limit.
// After a failure every file of the program folder is byte for byte what it
// was, no work file is left and the statement answers failure (0).
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "script/database/catalogue/essaisbases.h"
#include "script/database/details/details.h"
#include "script/database/tools/tools.h"
#include "script/instructions/storage/stockage.h"

namespace
{

// Database db, table t (slots of 40 bytes): fields age (number), texte,
// vars, tables, son (object files), d (detail table: columns n, a number,
// and c, a text) and nom (text) last, so that the file ends with the last
// record's nom; twelve records, k1 with a text object, six detail rows.
// Then a backup of db, a change after it, and a variable-table file.
std::string preparation()
{
    std::string p =
        "KERVA(A, 1, n)\nKERVA(B, 0, db, r)\nKERVA(G, 0, db, t, 40, r)\nKERVA(G, 0, db, u, 30, r)\n"
        "KERVA(N, db, t, age, 1, 0, 0, r)\nKERVA(O, 0, db, t, texte, r)\n"
        "KERVA(O, 4, db, t, vars, r)\nKERVA(O, 2, db, t, tables, r)\nKERVA(Q, 0, db, t, son, r)\n"
        "KERVA(O, 5, db, t, d, r)\nKERVA(M, db, t, nom, r)\n";
    for (int k = 1; k <= 12; ++k)
        p += "KERVATRANSFER(A, 1, db, t, k" + std::to_string(k) + ", r)\n";
    p += "KERVATRANSFER(G, db, t, nom, k1, Dupont, r)\nKERVATRANSFER(K, db, t, age, k2, 41, r)\n"
         "KERVATABLES(B, db, t, d, k1, n, 0, 0, 0, r)\nKERVATABLES(A, db, t, d, k1, c, r)\n";
    for (int l = 1; l <= 6; ++l)
        p += "KERVATABLES(I, 0, db, t, d, k1, l" + std::to_string(l) + ", r)\n";
    p += "KERVATABLES(N, db, t, d, k1, c, l1, Ligne, r)\nKERVAOBJECT(A, db, t, texte, k1, Ancien, r)\n"
         "KERVATOOLS(A, db, r)\nKERVATRANSFER(G, db, t, nom, k2, Martin, r)\n"
         "VARTABLE(G, un|deux|trois|quatre|cinq|six, 0, r)\nVARTABLE(N, 0, 2, TEMP:\\user.txt, r)\n"
         "KERVA(B, 0, autre, r)\n";
    return p;
}

// How small the file-size limit is: half the named file's size (a
// rewrite of it fails half-way), three bytes past its end (a growth of it
// fails part-way), or eight bytes (whatever the statement writes).
enum class Limite { moitie, plustrois, petite };

// A statement, the value its r answers when it succeeds, and the file whose
// size sets the limit (relative to the program folder, or ".tbl" / ".dtl"
// for the largest detail file).
struct Cas {
    const char* nom;
    std::string enonce;
    double succes;
    std::string cible;
    Limite limite;
};

void PrintTo(const Cas& c, std::ostream* os)
{
    *os << c.nom;
}

const std::string tab = "prog-ddn\\Kerva\\db\\t.tab";
const std::string bnx = "prog-ddn\\Kerva\\db.bnx";
const std::string zim = "prog-ddn\\Kerva\\-Archives-\\db.zim";
constexpr Limite moitie = Limite::moitie, plustrois = Limite::plustrois, petite = Limite::petite;

std::vector<Cas> cas()
{
    return {
        {"KervaM", "KERVA(M, db, t, ville, r)", 1, tab, moitie},
        {"KervaN", "KERVA(N, db, t, poids, 0, 10, 1, r)", 1, tab, moitie},
        {"KervaO", "KERVA(O, 0, db, t, note, r)", 1, tab, moitie},
        {"KervaP", "KERVA(P, db, t, photo, 20, 30, r)", 1, tab, moitie},
        {"KervaQ", "KERVA(Q, 1, db, t, film, r)", 1, tab, moitie},
        {"KervaR", "KERVA(R, db, t, age, r)", 1, tab, moitie},
        {"KervaS", "KERVA(S, db, t, age, annees, r)", 1, bnx, moitie},
        {"KervaB", "KERVA(B, 0, nouvelle, r)", 1, "", petite},
        {"KervaC", "KERVA(C, db, autre2, r)", 1, bnx, moitie},
        {"KervaG", "KERVA(G, 0, db, v, 30, r)", 1, bnx, moitie},
        {"KervaH", "KERVA(H, db, u, u2, r)", 1, bnx, moitie},
        {"TransfertAjout", "KERVATRANSFER(A, 1, db, t, k13, r)", 1, tab, plustrois},
        {"TransfertRetrait", "KERVATRANSFER(A, 0, db, t, k3, r)", 1, tab, moitie},
        {"TransfertG", "KERVATRANSFER(G, db, t, nom, k12, Durand, r)", 1, tab, plustrois},
        {"TransfertO", "KERVATRANSFER(O, db, t, k12, 5|a|b|c|d|e|Durand, r)", 1, tab, plustrois},
        {"TablesA", "KERVATABLES(A, db, t, d, k1, e, r)", 1, ".tbl", moitie},
        {"TablesB", "KERVATABLES(B, db, t, d, k1, m, 0, 0, 0, r)", 1, ".tbl", moitie},
        {"TablesC", "KERVATABLES(C, db, t, d, k1, n, r)", 1, ".tbl", moitie},
        {"TablesD", "KERVATABLES(D, db, t, d, k1, c, cc, r)", 1, ".dtl", moitie},
        {"TablesH", "KERVATABLES(H, db, t, d, k1, n, 10, 1, r)", 1, ".dtl", moitie},
        {"TablesIAjout", "KERVATABLES(I, 0, db, t, d, k1, l7, r)", 1, ".tbl", plustrois},
        {"TablesIRetrait", "KERVATABLES(I, 1, db, t, d, k1, l2, r)", 1, ".tbl", moitie},
        {"TablesN", "KERVATABLES(N, db, t, d, k1, c, l6, Derniere, r)", 1, ".tbl", plustrois},
        {"TablesR", "KERVATABLES(R, db, t, d, k1, l6, 3|Finale, r)", 1, ".tbl", plustrois},
        {"ObjetA", "KERVAOBJECT(A, db, t, texte, k1, Nouveau texte, r)", 1, "", petite},
        {"ObjetX", "VARTABLE(G, a|b|c, 0, r)\nKERVAOBJECT(X, db, t, vars, k1, 0, r)", 1, "", petite},
        {"ObjetR", "DATATABLES(C, 1)\nKERVAOBJECT(R, db, t, tables, k1, 1, r)", 1, "", petite},
        {"ObjetL", "KERVAOBJECT(L, db, t, son, k1, TEMP:\\son.wav, r)", 1, "", petite},
        {"OutilsA", "KERVATOOLS(A, db, r)", 1, zim, moitie},
        {"OutilsD", "KERVATOOLS(D, db, r)", 1, tab, moitie},
        {"OutilsI", "KERVATOOLS(I, db, TEMP:\\export.zim, r)", 1, zim, moitie},
        {"OutilsJ", "KERVATOOLS(J, TEMP:\\import.zim, importee, r)", 1, "", petite},
        {"OutilsK", "KERVATOOLS(K, db, copie, r)", 1, bnx, moitie},
        {"OutilsL", "KERVATOOLS(L, db, t, t2, r)", 1, bnx, moitie},
        {"OutilsM", "KERVATOOLS(M, db, t, autre, r)", 1, tab, moitie},
        {"VartableAjout", "VARTABLE(G, sept|huit, 0, r)\nVARTABLE(N, 0, 1, TEMP:\\user.txt, r)", 1,
         "user.txt", plustrois},
        {"VartableRemplacement",
         "VARTABLE(G, alpha|beta|gamma|delta|epsilon|zeta|eta, 0, r)\n"
         "VARTABLE(N, 0, 2, TEMP:\\user.txt, r)",
         1, "user.txt", moitie},
    };
}

// The paths whose presence or bytes differ between two trees, one a line.
std::string differences(const std::map<std::string, std::string>& a,
                        const std::map<std::string, std::string>& b)
{
    std::string d;
    for (const auto& [nom, octets] : a)
        if (!b.count(nom) || b.at(nom) != octets)
            d += nom + "\n";
    for (const auto& [nom, octets] : b)
        if (!a.count(nom))
            d += nom + "\n";
    return d;
}

class Pannes : public essaisbases::Fixture, public ::testing::WithParamInterface<Cas>
{
protected:
    void SetUp() override
    {
        essaisbases::Fixture::SetUp();
        Vexo::installerinstructionsbases();
        Vexo::installerinstructionsstockage();
        Vexo::stockagesdepart();
        Vexo2::viderdetails();
        Vexo2::listerarchives();
        fichierfixe::essai.sansSynchro = true;
        ASSERT_EQ(lancer(preparation()), 0);
        ASSERT_TRUE(fichiers::ecrire(dossier + "\\son.wav", std::string(300, 'w')));
        ASSERT_TRUE(fichiers::copier(racine() + "-Archives-\\db.zim", dossier + "\\import.zim"));
    }
    void TearDown() override
    {
        Vexo::stockagesdepart();
        essaisbases::Fixture::TearDown();
    }
    std::string local() const { return chemins::versLocal(dossier).toStdString(); }
    // Every file and folder of the program folder with its bytes.
    std::map<std::string, std::string> arbre() const
    {
        std::map<std::string, std::string> a;
        for (const auto& e : std::filesystem::recursive_directory_iterator(local())) {
            const std::string nom = e.path().lexically_relative(local()).string();
            if (e.is_directory()) {
                a[nom + "/"] = "";
                continue;
            }
            std::ifstream in(e.path(), std::ios::binary);
            a[nom] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        return a;
    }
    // The size of the file the case names (of the largest detail file for
    // an extension), -1 when there is none.
    long long taillecible(const Cas& c) const
    {
        if (c.cible[0] == '.') {
            const std::string& ext = c.cible;
            long long plus = -1;
            for (const auto& [nom, octets] : arbre())
                if (nom.size() > ext.size() && nom.compare(nom.size() - ext.size(), ext.size(), ext) == 0)
                    plus = std::max<long long>(plus, static_cast<long long>(octets.size()));
            return plus;
        }
        return fichiers::taille(dossier + "\\" + c.cible);
    }
    // Runs the case's statement as the next run; answers r, or -1 when the run stopped.
    double executer(const Cas& c)
    {
        if (lancer("KERVA(A, 1, n)\n" + c.enonce + "\n") != 0)
            return -1;
        return nombre("r");
    }
    // Runs it in a child process whose files may not grow past `limite`
    // bytes; answers r as the child saw it (-1 when the run stopped).
    double executersouslimite(const Cas& c, long long limite)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit r{static_cast<rlim_t>(limite), static_cast<rlim_t>(limite)};
            if (::setrlimit(RLIMIT_FSIZE, &r) != 0)
                ::_exit(99);
            const double v = executer(c);
            ::_exit(v < 0 ? 98 : static_cast<int>(v) & 0x3f);
        }
        int etat = 0;
        if (pid < 0 || ::waitpid(pid, &etat, 0) != pid || !WIFEXITED(etat))
            return -2;
        const int code = WEXITSTATUS(etat);
        return code >= 98 ? -1 : code;
    }
};

class PannesSansPanne : public Pannes
{
};
class PannesDisquePlein : public Pannes
{
};
class PannesLimiteDeTaille : public Pannes
{
};

TEST_P(PannesSansPanne, LeChangementEstFait)
{
    const Cas& c = GetParam();
    const auto avant = arbre();
    EXPECT_EQ(executer(c), c.succes);
    EXPECT_NE(differences(arbre(), avant), "");
}

// The disk has room for four more bytes: every statement here needs more.
TEST_P(PannesDisquePlein, RienNeChangeEtLEnonceLeDit)
{
    const Cas& c = GetParam();
    const auto avant = arbre();
    fichierfixe::essai.disquePleinApres = 4;
    EXPECT_EQ(executer(c), 0);
    fichierfixe::essai.disquePleinApres = -1;
    EXPECT_EQ(differences(arbre(), avant), "");
}

TEST_P(PannesLimiteDeTaille, RienNeChangeEtLEnonceLeDit)
{
    const Cas& c = GetParam();
    long long limite = 8;
    if (c.limite != Limite::petite) {
        const long long taille = taillecible(c);
        ASSERT_GT(taille, 16) << c.cible;
        limite = c.limite == Limite::moitie ? taille / 2 : taille + 3;
    }
    const auto avant = arbre();
    EXPECT_EQ(executersouslimite(c, limite), 0);
    EXPECT_EQ(differences(arbre(), avant), "");
}

std::string nomdecas(const ::testing::TestParamInfo<Cas>& i)
{
    return i.param.nom;
}

INSTANTIATE_TEST_SUITE_P(Enonces, PannesSansPanne, ::testing::ValuesIn(cas()), nomdecas);
INSTANTIATE_TEST_SUITE_P(Enonces, PannesDisquePlein, ::testing::ValuesIn(cas()), nomdecas);
INSTANTIATE_TEST_SUITE_P(Enonces, PannesLimiteDeTaille, ::testing::ValuesIn(cas()), nomdecas);

} // namespace
