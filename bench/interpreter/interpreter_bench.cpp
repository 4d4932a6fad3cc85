// The run loop on three workloads — a numeric loop of 10 million assignments,
// string building, and calls between scripts — and the same work in Lua 5.4
// and Python 3, timed in one run. The other languages run as programs
// (lua5.4, python3); their start-up time, measured on an empty program, is
// taken off. Times are processor times, so that other work on the machine
// does not count, and the best of five runs is kept. The table at the end
// gives Vexo's time over theirs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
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
    std::vector<std::string> vexo;
    std::string lua;
    std::string python;
};

// Variables are globals in all three, as the named variables of a script are.
const Charge charges[] = {
    {"numerique",
     {"a = 0\nb = 0\nLOOP(A, 5000000)\na = a + 1.5\nb = b * 0.5 + a\nENDLOOP(A)\n"},
     "a = 0 b = 0 for i = 1, 5000000 do a = a + 1.5 b = b * 0.5 + a end",
     "a = 0\nb = 0\nfor i in range(5000000):\n    a = a + 1.5\n    b = b * 0.5 + a\n"},
    {"chaines",
     {"t = 0\nLOOP(A, 1000000)\ns$(X,abc)\ns$(J,def,ghi)\ns$(M)\ns$(L,n)\nt = t + n\nENDLOOP(A)\n"},
     "t = 0 for i = 1, 1000000 do s = 'abc' s = s .. 'def' .. 'ghi' s = string.upper(s) n = #s t = t + n end",
     "t = 0\nfor i in range(1000000):\n    s = 'abc'\n    s = s + 'def' + 'ghi'\n    s = s.upper()\n    n = "
     "len(s)\n    t = t + n\n"},
    {"appels",
     {"c = 0\nLOOP(A, 1000000)\nCALL(A, 20, 1, 3)\nENDLOOP(A)\n", "SUBROUTINE(1)\nc = c + V1\nENDSUB(A)\n"},
     "c = 0 function f(x) c = c + x end for i = 1, 1000000 do f(3) end",
     "c = 0\ndef f(x):\n    global c\n    c = c + x\nfor i in range(1000000):\n    f(3)\n"},
};

std::map<std::string, double> secondes; // "<charge>/<langage>" -> seconds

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
        Vexo::textesource = c.vexo[i];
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

void BM_Autre(benchmark::State& state, const Charge* c, bool lua)
{
    static const QString python = [] {
        // The interpreter itself, not a launcher script in front of it.
        QProcess p;
        p.start("python3", {"-c", "import sys; print(sys.executable)"});
        p.waitForFinished();
        QString chemin = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
        return chemin.isEmpty() ? QString("python3") : chemin;
    }();
    const QString programme = lua ? QString("lua5.4") : python;
    const QString option = lua ? "-e" : "-c";
    const QString source = QString::fromStdString(lua ? c->lua : c->python);
    double demarrage = 1e9;
    for (int i = 0; i < 3; ++i)
        demarrage = std::min(demarrage, lancer(programme, {option, "x = 0"}));
    double meilleur = 1e9;
    for (auto _ : state) {
        double s = lancer(programme, {option, source});
        if (s < 0 || demarrage < 0) {
            state.SkipWithError("the program did not run");
            return;
        }
        meilleur = std::min(meilleur, s - demarrage);
        state.SetIterationTime(s - demarrage);
    }
    secondes[std::string(c->nom) + (lua ? "/lua" : "/python")] = meilleur;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    for (const Charge& c : charges) {
        benchmark::RegisterBenchmark((std::string("vexo/") + c.nom).c_str(), BM_Vexo, &c)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(5);
        benchmark::RegisterBenchmark((std::string("lua/") + c.nom).c_str(), BM_Autre, &c, true)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(5);
        benchmark::RegisterBenchmark((std::string("python/") + c.nom).c_str(), BM_Autre, &c, false)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(5);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\n%-10s %10s %10s %10s %12s %12s\n", "charge", "vexo ms", "lua ms", "python ms", "vexo/lua",
                "vexo/python");
    for (const Charge& c : charges) {
        const std::string n = c.nom;
        if (!secondes.count(n + "/vexo"))
            continue;
        double v = secondes[n + "/vexo"], l = secondes[n + "/lua"], p = secondes[n + "/python"];
        std::printf("%-10s %10.1f %10.1f %10.1f %12.2f %12.2f\n", c.nom, v * 1e3, l * 1e3, p * 1e3,
                    l > 0 ? v / l : 0.0, p > 0 ? v / p : 0.0);
    }
    return 0;
}
