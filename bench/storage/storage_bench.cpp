// DATATABLES O, the ".mic" files and the text form of VARTABLE on 100,000
// items, against the same work in Python 3 on the same data, timed in one
// run. Times are processor times of the work alone (the data is made
// beforehand), best of five. The table at the end gives Vexo's time over
// Python's: the sort should be no slower, the files within 2x.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/fs/chemins.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/syntaxe.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/instructions.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/instructions/storage/stockage.h"
#include "start/globales.h"

namespace
{

constexpr int nombre = 100000;

struct Charge {
    const char* nom;
    const char* vexo;
};

const Charge charges[] = {
    {"tri", "DATATABLES(O, 1, 0, 0)\n"},
    {"mic", "DATATABLES(M, 0, 1, TEMP:\\vexo, r)\nDATATABLES(M, 1, 1, TEMP:\\vexo, r)\n"},
    {"texte", "VARTABLE(G, t$, 0, n)\nVARTABLE(F, 0, f$)\n"},
};

std::vector<std::string> textes;
std::vector<double> nombres;
std::string dossier;       // Linux path of the work folder
std::string fichiertextes; // the texts, one per line, for Python
std::map<std::string, double> secondes;

double tempsprocesseur()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Words of 4 to 12 letters in mixed case, the same every run.
void preparer()
{
    uint32_t x = 12345;
    auto suivant = [&x] { return x = x * 1103515245u + 12345u, (x >> 8) & 0xFFFF; };
    std::ofstream f(fichiertextes, std::ios::binary);
    for (int i = 0; i < nombre; ++i) {
        std::string mot;
        for (uint32_t k = 0, n = 4 + suivant() % 9; k < n; ++k)
            mot += static_cast<char>((suivant() % 2 ? 'A' : 'a') + suivant() % 26);
        textes.push_back(mot);
        nombres.push_back((static_cast<int64_t>(i) * 7919 % 100003) / 7.0 - 5000);
        f << mot << '\n';
    }
}

// Compiles the statements and sets the stores they work on afresh.
bool compiler(const Charge& c)
{
    Vexo::initsyntaxe();
    Vexo::razinterpreteur(0);
    Vexo::initmoteur();
    Vexo::textesource = c.vexo;
    Vexo::compiler(10, 0);
    return Vexo::etatexec == 0;
}

void remplir(const Charge& c)
{
    Vexo::tablesdonnees.assign(2, Vexo::TableDonnees{});
    auto& t = Vexo::tablesdonnees[1];
    t.textes[0] = {""};
    t.textes[0].insert(t.textes[0].end(), textes.begin(), textes.end());
    t.nombres[0] = {0};
    t.nombres[0].insert(t.nombres[0].end(), nombres.begin(), nombres.end());
    if (std::string(c.nom) == "texte") {
        int n = Vexo::cherchervariable("t$");
        Vexo::vartextes[Vexo::lireoctet(Vexo::adressevariable(n) + 11)] =
            Vexo::stockage::joindre(textes, textes.size());
    }
}

void BM_Vexo(benchmark::State& state, const Charge* c)
{
    if (!compiler(*c)) {
        state.SkipWithError("compile error");
        return;
    }
    double meilleur = 1e9;
    for (auto _ : state) {
        remplir(*c);
        double t = tempsprocesseur();
        Vexo::executer(10, 1);
        double d = tempsprocesseur() - t;
        meilleur = std::min(meilleur, d);
        state.SetIterationTime(d);
    }
    // The files must have been saved and loaded back.
    int r = Vexo::cherchervariable("r");
    if (Vexo::etatexec != 0 || (r != 0 && Vexo::lirereel(Vexo::adressevariable(r) + 12) != 1))
        state.SkipWithError("run error");
    secondes[std::string(c->nom) + "/vexo"] = meilleur;
}

void BM_Python(benchmark::State& state, const Charge* c)
{
    for (auto _ : state) {
        QProcess p;
        p.start("python3", {BENCH_PYTHON, c->nom, QString::fromStdString(fichiertextes),
                            QString::fromStdString(dossier)});
        if (!p.waitForFinished(600000) || p.exitCode() != 0) {
            state.SkipWithError("python3 did not run");
            return;
        }
        double s = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed().toDouble();
        secondes[std::string(c->nom) + "/python"] = s;
        state.SetIterationTime(s);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir travail;
    dossier = travail.path().toStdString();
    fichiertextes = dossier + "/textes.txt";
    Module1::dossiertemporaire = chemins::versWindows(travail.path());
    Vexo::installerinstructionspropres();
    Vexo::installerinstructionsstockage();
    preparer();
    for (const Charge& c : charges) {
        benchmark::RegisterBenchmark((std::string("vexo/") + c.nom).c_str(), BM_Vexo, &c)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(5);
        benchmark::RegisterBenchmark((std::string("python/") + c.nom).c_str(), BM_Python, &c)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\n%-8s %10s %10s %12s\n", "charge", "vexo ms", "python ms", "vexo/python");
    for (const Charge& c : charges) {
        const std::string n = c.nom;
        if (!secondes.count(n + "/vexo") || !secondes.count(n + "/python"))
            continue;
        double v = secondes[n + "/vexo"], p = secondes[n + "/python"];
        std::printf("%-8s %10.1f %10.1f %12.2f\n", c.nom, v * 1e3, p * 1e3, p > 0 ? v / p : 0.0);
    }
    return 0;
}
