// The script database against SQLite 3 (its shell, `sqlite3`) on the same
// work: 30,000 records added by key in one table of a key and three fields,
// 30,000 look-ups by key reading one field, and a text search narrowing the
// selection followed by a number search on the result. SQLite gets one
// transaction and an index on the key. Times are wall-clock times of the
// work (the Vexo scripts compiled beforehand, the shell's own start-up
// taken off), the best of five rounds of each, taken in turns; the table
// at the end gives Vexo's time over SQLite's.
// Usage: bench_database [records, 100 to 32767]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "platform/fs/chemins.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/syntaxe.h"
#include "script/database/catalogue/catalogue.h"
#include "script/database/tools/tools.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/instructions.h"
#include "script/interpreter/vexo.h"
#include "start/globales.h"

namespace
{

int nombre = 30000;
QString dossier;

struct Phase {
    const char* nom;
    std::string vexo;
    std::string sql;
};

std::string ajouts()
{
    return "KERVA(A, 1, n)\nKERVA(B, 1, bench, r)\nKERVA(B, 0, bench, r)\nKERVA(G, 0, bench, t, 40, "
           "r)\nKERVA(M, bench, t, nom, r)\n"
           "KERVA(N, bench, t, age, 0, 0, 0, r)\nKERVA(M, bench, t, ville, r)\ni = 0\nLOOP(A, " +
           std::to_string(nombre) +
           ")\ni = i + 1\nk$(T, i)\nf$(X,k$,|,k$,|paris)\nKERVATRANSFER(A, 1, bench, t, k$, r)\n"
           "KERVATRANSFER(O, bench, t, k$, f$, r)\nENDLOOP(A)\n";
}

std::string lectures()
{
    return "KERVA(A, 1, n)\ni = 0\nLOOP(A, " + std::to_string(nombre) + ")\ni = i + 1\nj = MOD(i * 7919, " +
           std::to_string(nombre) +
           ") + 1\nk$(T, j)\nKERVATRANSFER(F, bench, t, nom, k$, v$, r)\nENDLOOP(A)\n";
}

std::string recherches()
{
    return "KERVA(A, 1, n)\nKERVATRANSFER(R)\nKERVATRANSFER(S, 2, bench, t, nom, 12, a, r)\n"
           "KERVATRANSFER(T, 4, bench, t, age, " +
           std::to_string(nombre / 2) + ", b, r)\n";
}

std::string sqlajouts()
{
    std::string s = "DROP TABLE IF EXISTS t;\nCREATE TABLE t(cle TEXT, nom TEXT, age REAL, ville TEXT);\n"
                    "CREATE INDEX i ON t(cle);\nBEGIN;\n";
    for (int i = 1; i <= nombre; ++i)
        s += "INSERT INTO t VALUES('" + std::to_string(i) + "','" + std::to_string(i) + "'," +
             std::to_string(i) + ",'paris');\n";
    return s + "COMMIT;\n";
}

std::string sqllectures()
{
    std::string s = "BEGIN;\n";
    for (int i = 1; i <= nombre; ++i)
        s += "SELECT nom FROM t WHERE cle='" + std::to_string(static_cast<int64_t>(i) * 7919 % nombre + 1) +
             "';\n";
    return s + "COMMIT;\n";
}

std::string sqlrecherches()
{
    return "SELECT count(*) FROM t WHERE nom LIKE '%12%';\n"
           "SELECT count(*) FROM t WHERE nom LIKE '%12%' AND age > " +
           std::to_string(nombre / 2) + ";\n";
}

double vexo(const std::string& source)
{
    Vexo::initsyntaxe();
    Vexo::razinterpreteur(0);
    Vexo::initmoteur();
    Vexo::textesource = source;
    Vexo::compiler(10, 0);
    if (Vexo::etatexec != 0) {
        std::fprintf(stderr, "compile error %d\n", Vexo::etatexec);
        return -1;
    }
    Vexo2::viderbases();
    QElapsedTimer t;
    t.start();
    Vexo::executer(10, 1);
    const double s = static_cast<double>(t.nsecsElapsed()) / 1e9;
    if (Vexo::etatexec != 0)
        std::fprintf(stderr, "run status %d\n", Vexo::etatexec);
    if (Vexo2::nbbases < 1 || Vexo2::catbases[0].tables.empty())
        std::fprintf(stderr, "no database\n");
    return s;
}

double sqlite(const std::string& sql)
{
    const QString fichier = dossier + "/script.sql";
    std::ofstream(fichier.toStdString(), std::ios::binary) << sql;
    QProcess p;
    p.setStandardInputFile(fichier);
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("sqlite3"), {dossier + "/bench.db"});
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
        std::fprintf(stderr, "sqlite3 failed\n");
        return -1;
    }
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

// The best of five rounds of each side, the two taking turns: the machine's
// slow spells (seconds long) then fall on both alike.
template <typename F, typename G> void meilleurs(F f, double& mf, G g, double& mg)
{
    mf = mg = 1e9;
    for (int k = 0; k < 5; ++k) {
        mf = std::min(mf, f());
        mg = std::min(mg, g());
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1)
        nombre = std::max(100, std::atoi(argv[1]));
    // A table holds at most 32,767 records: more would time adds that fail.
    if (nombre > 32767) {
        std::fprintf(stderr, "bench_database: at most 32767 records (a table holds no more), not %d\n",
                     nombre);
        return 2;
    }
    QTemporaryDir temp;
    dossier = temp.path();
    Module1::progcourant = chemins::versWindows(dossier + "/bench.bin");
    Module1::dossiertemporaire = chemins::versWindows(dossier);
    Vexo::installerinstructionspropres();
    Vexo::installerinstructionsbases();

    double depart = 1e9;
    for (int k = 0; k < 5; ++k)
        depart = std::min(depart, sqlite(""));
    const Phase phases[] = {{"ajouts", ajouts(), sqlajouts()},
                            {"lectures", lectures(), sqllectures()},
                            {"recherches", recherches(), sqlrecherches()}};
    std::printf("%-12s %12s %12s %8s\n", "phase", "Vexo (s)", "SQLite (s)", "ratio");
    for (const Phase& p : phases) {
        double s = 0, v = 0;
        meilleurs([&] { return sqlite(p.sql); }, s, [&] { return vexo(p.vexo); }, v);
        s = std::max(1e-6, s - depart);
        std::printf("%-12s %12.4f %12.4f %8.2f\n", p.nom, v, s, v / s);
    }
    // The machine the figures come from: its cores and how busy it was.
    double charge[3] = {-1, -1, -1};
    getloadavg(charge, 3);
    std::printf("%u cores; load average %.2f %.2f %.2f\n", std::thread::hardware_concurrency(), charge[0],
                charge[1], charge[2]);
    return 0;
}
