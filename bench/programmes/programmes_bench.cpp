// Storing a program of 64 scripts of 500 lines into its packed file and
// opening it again (unpacking, the engine reset, every script compiled),
// against the packing peer: gzip -9 then gunzip of the same work text, as
// separate processes. Run: build/bin/bench_programmes.
#include "desk/fichiers/programme.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/compiler/syntaxe.h"
#include "start/globales.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

using namespace Module1;

namespace
{

// One script of 500 lines: loops, assignments, comments and a text with "#".
std::string script(int n)
{
    std::string t = "!\r\n!\tscript " + std::to_string(n) + "\r\n";
    for (int i = 0; i < 49; ++i)
        t += "\tLOOP(A,3)\r\n\t\tV1=V1+1\r\n\tENDLOOP(A)\r\n! un\r\n!\r\n! "
             "deux\r\n!\r\n\tMESSAGEBOX(A,#1)\r\n!\r\n!\r\n";
    for (int i = 0; i < 8; ++i)
        t += "!\r\n";
    return t;
}

struct Programme {
    QTemporaryDir dossier;
    std::string cible, travail;

    Programme()
    {
        Vexo::initsyntaxe();
        dossiertemporaire = chemins::versWindows(dossier.path());
        cible = dossiertemporaire + "\\gros.bin";
        installer();
        travail = textetravail(0, nbscriptsmax, nullptr);
        fichiers::ecrire(dossiertemporaire + "\\travail.txt", travail);
    }
    static void installer()
    {
        reinitialisermoteur(0);
        for (int i = 0; i < nbscriptsmax; ++i) {
            Vexo::textesource = script(i);
            Vexo::compiler(0, Vexo::nbscripts);
        }
    }
};

Programme& programme()
{
    static Programme p;
    return p;
}

void rouvrir(const std::string& chemin)
{
    std::string travail;
    deballer(chemin, travail);
    reinitialisermoteur(0);
    compilerscripts(lirecontenu(travail));
}

void BM_Stocker(benchmark::State& etat)
{
    Programme& p = programme();
    Programme::installer();
    for (auto _ : etat)
        benchmark::DoNotOptimize(ecrireprogramme(p.cible, 0, nbscriptsmax, nullptr));
    etat.counters["scripts"] = Vexo::nbscripts;
    etat.counters["octets"] = double(p.travail.size());
}

void BM_Rouvrir(benchmark::State& etat)
{
    Programme& p = programme();
    Programme::installer();
    ecrireprogramme(p.cible, 0, nbscriptsmax, nullptr);
    for (auto _ : etat)
        rouvrir(p.cible);
    etat.counters["scripts"] = Vexo::nbscripts;
}

void BM_StockerEtRouvrir(benchmark::State& etat)
{
    Programme& p = programme();
    Programme::installer();
    for (auto _ : etat) {
        ecrireprogramme(p.cible, 0, nbscriptsmax, nullptr);
        rouvrir(p.cible);
    }
    etat.counters["scripts"] = Vexo::nbscripts;
}

// The packing peer: the same work text through gzip -9 and back.
void BM_GzipGunzip(benchmark::State& etat)
{
    Programme& p = programme();
    const std::string dossier = p.dossier.path().toStdString();
    const std::string commande = "gzip -9 -c '" + dossier + "/travail.txt' > '" + dossier +
                                 "/travail.gz' && gunzip -c '" + dossier + "/travail.gz' > '" + dossier +
                                 "/retour.txt'";
    for (auto _ : etat)
        benchmark::DoNotOptimize(std::system(commande.c_str()));
}

void BM_Coder(benchmark::State& etat)
{
    const std::string t = script(1);
    for (auto _ : etat)
        benchmark::DoNotOptimize(convertirmotscles(0, t));
}
BENCHMARK(BM_Coder)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_Stocker)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rouvrir)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StockerEtRouvrir)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GzipGunzip)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
