// The run loop on four workloads — a numeric loop of 10 million assignments,
// a stepped loop of 10 million passes, string building, and calls between
// scripts — and the same work in Lua 5.4, Python 3 and Gambas 3, timed in
// one run. The other languages run as programs (lua5.4, python3, gbs3 with
// its compile, as a user starts a script); their start-up time, measured on
// an empty program, is taken off. Times are processor times, so that other
// work on the machine counts as little as it can, and the best of five runs
// is kept. The table at the end gives Vexo's time over each peer's.
//
// VEXO_BENCH_ECHELLE=k divides every count by k (for instruction counts
// under valgrind: `--benchmark_filter=vexo/`); VEXO_BENCH_SCRIPT=file adds
// the Vexo scripts of that file (separated by lines "---") as the workload
// vexo/fichier, run alone.
#include <fstream>
#include <sstream>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "script/compiler/compilateur.h"
#include "script/compiler/stockscripts.h"
#include "script/compiler/syntaxe.h"
#include "script/interpreter/vexo.h"

namespace
{

struct Charge {
    const char* nom;
    long passes; // written where the sources say {N}
    std::vector<std::string> vexo;
    std::string lua;
    std::string python;
    std::string gambas;
};

// Variables are globals (module variables in Gambas) where the language lets
// a loop use them, as the named variables of a script are.
const Charge charges[] = {
    {"numerique",
     5000000,
     {"a = 0\nb = 0\nLOOP(A, {N})\na = a + 1.5\nb = b * 0.5 + a\nENDLOOP(A)\n"},
     "a = 0 b = 0 for i = 1, {N} do a = a + 1.5 b = b * 0.5 + a end",
     "a = 0\nb = 0\nfor i in range({N}):\n    a = a + 1.5\n    b = b * 0.5 + a\n",
     "Private a As Float\nPrivate b As Float\n\nPublic Sub Main()\n  Dim i As Integer\n  For i = 1 To {N}\n"
     "    a = a + 1.5\n    b = b * 0.5 + a\n  Next\nEnd\n"},
    {"pas",
     10000000,
     {"x = 0\nLOOP(G, 1)\nx = i*2 - 1 + x\nENDLOOP(F, {N}, 1, i)\n"},
     "x = 0 for i = 1, {N} do x = i*2 - 1 + x end",
     "x = 0\nfor i in range(1, {N} + 1):\n    x = i*2 - 1 + x\n",
     "Private x As Float\n\nPublic Sub Main()\n  Dim i As Integer\n  For i = 1 To {N}\n    x = i * 2 - 1 + "
     "x\n"
     "  Next\nEnd\n"},
    {"chaines",
     1000000,
     {"t = 0\nLOOP(A, {N})\ns$(X,abc)\ns$(J,def,ghi)\ns$(M)\ns$(L,n)\nt = t + n\nENDLOOP(A)\n"},
     "t = 0 for i = 1, {N} do s = 'abc' s = s .. 'def' .. 'ghi' s = string.upper(s) n = #s t = t + n end",
     "t = 0\nfor i in range({N}):\n    s = 'abc'\n    s = s + 'def' + 'ghi'\n    s = s.upper()\n    n = "
     "len(s)\n    t = t + n\n",
     "Private t As Float\nPrivate s As String\nPrivate n As Float\n\nPublic Sub Main()\n  Dim i As Integer\n"
     "  For i = 1 To {N}\n    s = \"abc\"\n    s = s & \"def\" & \"ghi\"\n    s = UCase(s)\n    n = Len(s)\n"
     "    t = t + n\n  Next\nEnd\n"},
    {"appels",
     1000000,
     {"c = 0\nLOOP(A, {N})\nCALL(A, 20, 1, 3)\nENDLOOP(A)\n", "SUBROUTINE(1)\nc = c + V1\nENDSUB(A)\n"},
     "c = 0 function f(x) c = c + x end for i = 1, {N} do f(3) end",
     "c = 0\ndef f(x):\n    global c\n    c = c + x\nfor i in range({N}):\n    f(3)\n",
     "Private c As Float\n\nSub f(x As Float)\n  c = c + x\nEnd\n\nPublic Sub Main()\n  Dim i As Integer\n"
     "  For i = 1 To {N}\n    f(3)\n  Next\nEnd\n"},
};

const char* const langages[] = {"lua", "python", "gambas"};

std::map<std::string, double> secondes; // "<charge>/<langage>" -> seconds

long passes(const Charge& c)
{
    const char* e = std::getenv("VEXO_BENCH_ECHELLE");
    const long k = e ? std::max(1L, std::atol(e)) : 1;
    return std::max(1L, c.passes / k);
}

std::string remplir(std::string source, const Charge& c)
{
    const std::string n = std::to_string(passes(c));
    for (std::size_t p; (p = source.find("{N}")) != std::string::npos;)
        source.replace(p, 3, n);
    return source;
}

// Processor time, not wall time: other work on the machine does not count.
double tempsprocesseur()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}
double tempsenfants()
{
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

void compiler(const Charge& c)
{
    Vexo::initsyntaxe();
    Vexo::razinterpreteur(0);
    Vexo::initmoteur();
    for (std::size_t i = 0; i < c.vexo.size(); ++i) {
        Vexo::textesource = remplir(c.vexo[i], c);
        Vexo::compiler(static_cast<int16_t>(10 * (i + 1)), 0);
    }
}

void BM_Vexo(benchmark::State& state, const Charge* c)
{
    compiler(*c);
    if (Vexo::etatexec != 0) {
        state.SkipWithError("compile error");
        return;
    }
    double meilleur = 1e9;
    for (auto _ : state) {
        double t = tempsprocesseur();
        Vexo::executer(10, 1);
        double d = tempsprocesseur() - t;
        meilleur = std::min(meilleur, d);
        state.SetIterationTime(d);
    }
    if (Vexo::etatexec != 0)
        state.SkipWithError("run error");
    secondes[std::string(c->nom) + "/vexo"] = meilleur;
}

double lancer(const QString& programme, const QStringList& arguments)
{
    QProcess p;
    double t = tempsenfants();
    p.start(programme, arguments);
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        return -1;
    return tempsenfants() - t;
}

// How a peer runs a source text: the program and its arguments.
QStringList commande(const std::string& langage, const std::string& source, QString& programme)
{
    static QTemporaryDir dossier;
    static const QString python = [] {
        // The interpreter itself, not a launcher script in front of it.
        QProcess p;
        p.start("python3", {"-c", "import sys; print(sys.executable)"});
        p.waitForFinished();
        QString chemin = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
        return chemin.isEmpty() ? QString("python3") : chemin;
    }();
    if (langage == "lua") {
        programme = "lua5.4";
        return {"-e", QString::fromStdString(source)};
    }
    if (langage == "python") {
        programme = python;
        return {"-c", QString::fromStdString(source)};
    }
    // gbs3 compiles the script file (no cache: the compile counts) and runs it.
    static int numero = 0;
    const QString fichier = dossier.filePath(QString("s%1.gbs").arg(++numero));
    QFile f(fichier);
    if (f.open(QIODevice::WriteOnly))
        f.write(source.c_str());
    programme = "gbs3";
    return {"-c", fichier};
}

void BM_Autre(benchmark::State& state, const Charge* c, const char* langage)
{
    const std::string l = langage;
    const std::string vide = l == "gambas" ? "Public Sub Main()\nEnd\n" : "x = 0";
    QString programme;
    double demarrage = 1e9;
    for (int i = 0; i < 3; ++i) {
        const QStringList a = commande(l, vide, programme);
        demarrage = std::min(demarrage, lancer(programme, a));
    }
    const QStringList arguments = commande(l,
                                           remplir(l == "lua"      ? c->lua
                                                   : l == "python" ? c->python
                                                                   : c->gambas,
                                                   *c),
                                           programme);
    double meilleur = 1e9;
    for (auto _ : state) {
        double s = lancer(programme, arguments);
        if (s < 0 || demarrage < 0) {
            state.SkipWithError("the program did not run");
            return;
        }
        meilleur = std::min(meilleur, s - demarrage);
        state.SetIterationTime(std::max(s - demarrage, 1e-9));
    }
    secondes[std::string(c->nom) + "/" + l] = meilleur;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    static Charge fichier{"fichier", 1, {}, "", "", ""};
    if (const char* chemin = std::getenv("VEXO_BENCH_SCRIPT")) {
        std::ifstream f(chemin);
        std::string ligne, script;
        while (std::getline(f, ligne)) {
            if (ligne == "---") {
                fichier.vexo.push_back(script);
                script.clear();
            } else {
                script += ligne + "\n";
            }
        }
        fichier.vexo.push_back(script);
        benchmark::RegisterBenchmark("vexo/fichier", BM_Vexo, &fichier)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(5);
    }
    // Each workload's four runs follow one another, so that they meet the
    // same load on the machine.
    for (const Charge& c : charges) {
        benchmark::RegisterBenchmark((std::string("vexo/") + c.nom).c_str(), BM_Vexo, &c)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(5);
        for (const char* l : langages)
            benchmark::RegisterBenchmark((std::string(l) + "/" + c.nom).c_str(), BM_Autre, &c, l)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(5);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\n%-10s %9s %9s %9s %9s %9s %9s %9s\n", "charge", "vexo ms", "lua ms", "python ms",
                "gambas ms", "vexo/lua", "vexo/py", "vexo/gb");
    for (const Charge& c : charges) {
        const std::string n = c.nom;
        if (!secondes.count(n + "/vexo"))
            continue;
        const double v = secondes[n + "/vexo"];
        std::printf("%-10s %9.1f", c.nom, v * 1e3);
        for (const char* l : langages)
            std::printf(" %9.1f", secondes.count(n + "/" + l) ? secondes[n + "/" + l] * 1e3 : 0.0);
        for (const char* l : langages) {
            const double p = secondes.count(n + "/" + l) ? secondes[n + "/" + l] : 0.0;
            std::printf(" %9.2f", p > 0 ? v / p : 0.0);
        }
        std::printf("\n");
    }
    return 0;
}
