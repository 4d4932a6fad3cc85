// The run loop on eight workloads, and the same work in Lua 5.4, Python 3 and
// Gambas 3, timed in one run: a numeric loop of 5 million assignments, a
// stepped loop of 10 million passes, string building, calls between scripts,
// a remainder and a condition in 20 million passes, filling and summing an
// array (8 million element accesses), calls with arguments (4 million) and
// text building from numbers. The other languages run as programs (lua5.4,
// python3, gbs3 with its compile, as a user starts a script); their start-up
// time, measured on an empty program, is taken off. Times are processor
// times, so that other work on the machine counts as little as it can, and
// the best of five runs is kept. Every Vexo run's result is checked, and
// the peers check theirs (a wrong result fails their run). The table at the
// end gives Vexo's time over each peer's.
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
#include <thread>
#include <vector>

#include "script/compiler/compilateur.h"
#include "script/compiler/stockscripts.h"
#include "script/compiler/syntaxe.h"
#include "script/compiler/variables.h"
#include "script/instructions/instructions.h"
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
    // The result: the named variable that holds it and its value for N
    // passes, written where the peers' sources say {R}; for a text
    // variable, the text.
    const char* variable;
    double (*nombre)(long n);
    std::string (*texte)(long n);
};

// The text that the text-building workload leaves: "n1;n2;...n50;".
std::string nombresjoints(long)
{
    std::string s;
    for (int i = 1; i <= 50; ++i)
        s += "n" + std::to_string(i) + ";";
    return s;
}

// Variables are globals (module variables in Gambas) where the language lets
// a loop use them, as the named variables of a script are. A stepped loop
// (LOOP G, ENDLOOP F) runs its first pass with the variable as it was: 0
// in a new program.
const Charge charges[] = {
    {"numerique",
     5000000,
     {"a = 0\nb = 0\nLOOP(A, {N})\na = a + 1.5\nb = b * 0.5 + a\nENDLOOP(A)\n"},
     "a = 0 b = 0 for i = 1, {N} do a = a + 1.5 b = b * 0.5 + a end assert(a == {R})",
     "a = 0\nb = 0\nfor i in range({N}):\n    a = a + 1.5\n    b = b * 0.5 + a\nassert a == {R}\n",
     "Private a As Float\nPrivate b As Float\n\nPublic Sub Main()\n  Dim i As Integer\n  For i = 1 To {N}\n"
     "    a = a + 1.5\n    b = b * 0.5 + a\n  Next\n  If a <> {R} Then Quit 1\nEnd\n",
     "a",
     [](long n) { return 1.5 * static_cast<double>(n); },
     nullptr},
    {"pas",
     10000000,
     {"x = 0\nLOOP(G, 1)\nx = i*2 - 1 + x\nENDLOOP(F, {N}, 1, i)\n"},
     "x = -1 for i = 2, {N} do x = i*2 - 1 + x end assert(x == {R})",
     "x = -1\nfor i in range(2, {N} + 1):\n    x = i*2 - 1 + x\nassert x == {R}\n",
     "Private x As Float\n\nPublic Sub Main()\n  Dim i As Integer\n  x = -1\n  For i = 2 To {N}\n"
     "    x = i * 2 - 1 + x\n  Next\n  If x <> {R} Then Quit 1\nEnd\n",
     "x",
     [](long n) { return static_cast<double>(n) * static_cast<double>(n) - 2; },
     nullptr},
    {"chaines",
     1000000,
     {"t = 0\nLOOP(A, {N})\ns$(X,abc)\ns$(J,def,ghi)\ns$(M)\ns$(L,n)\nt = t + n\nENDLOOP(A)\n"},
     "t = 0 for i = 1, {N} do s = 'abc' s = s .. 'def' .. 'ghi' s = string.upper(s) n = #s t = t + n end "
     "assert(t == {R})",
     "t = 0\nfor i in range({N}):\n    s = 'abc'\n    s = s + 'def' + 'ghi'\n    s = s.upper()\n    n = "
     "len(s)\n    t = t + n\nassert t == {R}\n",
     "Private t As Float\nPrivate s As String\nPrivate n As Float\n\nPublic Sub Main()\n  Dim i As Integer\n"
     "  For i = 1 To {N}\n    s = \"abc\"\n    s = s & \"def\" & \"ghi\"\n    s = UCase(s)\n    n = Len(s)\n"
     "    t = t + n\n  Next\n  If t <> {R} Then Quit 1\nEnd\n",
     "t",
     [](long n) { return 9.0 * static_cast<double>(n); },
     nullptr},
    {"appels",
     1000000,
     {"c = 0\nLOOP(A, {N})\nCALL(A, 20, 1, 3)\nENDLOOP(A)\n", "SUBROUTINE(1)\nc = c + V1\nENDSUB(A)\n"},
     "c = 0 function f(x) c = c + x end for i = 1, {N} do f(3) end assert(c == {R})",
     "c = 0\ndef f(x):\n    global c\n    c = c + x\nfor i in range({N}):\n    f(3)\nassert c == {R}\n",
     "Private c As Float\n\nSub f(x As Float)\n  c = c + x\nEnd\n\nPublic Sub Main()\n  Dim i As Integer\n"
     "  For i = 1 To {N}\n    f(3)\n  Next\n  If c <> {R} Then Quit 1\nEnd\n",
     "c",
     [](long n) { return 3.0 * static_cast<double>(n); },
     nullptr},
    // A remainder and a condition in every pass.
    {"condition",
     20000000,
     {"x = 0\ny = 0\nLOOP(G, 1)\nIF(C, MOD(i, 3) = 0)\nx = x + 1\nELSE(A)\ny = y + 1\nENDIF(A)\n"
      "ENDLOOP(F, {N}, 1, i)\n"},
     "x = 1 y = 0 for i = 2, {N} do if i % 3 == 0 then x = x + 1 else y = y + 1 end end assert(x == {R})",
     "x = 1\ny = 0\nfor i in range(2, {N} + 1):\n    if i % 3 == 0:\n        x = x + 1\n    else:\n"
     "        y = y + 1\nassert x == {R}\n",
     "Private x As Float\nPrivate y As Float\n\nPublic Sub Main()\n  Dim i As Integer\n  x = 1\n"
     "  For i = 2 To {N}\n    If i Mod 3 = 0 Then\n      x = x + 1\n    Else\n      y = y + 1\n    Endif\n"
     "  Next\n  If x <> {R} Then Quit 1\nEnd\n",
     "x",
     [](long n) { return static_cast<double>(1 + n / 3); },
     nullptr},
    // An array of 8,001 numbers (the most the array area holds is 8,191)
    // filled then summed, N times: 16,000 N element accesses.
    {"tableaux",
     500,
     {"TABLE(A, t, 8000)\ns = 0\nLOOP(A, {N})\ni = 1\nLOOP(G, 1)\nt[i] = i * 3 - 1\nENDLOOP(F, 8000, 1, i)\n"
      "i = 1\nLOOP(G, 1)\ns = s + t[i]\nENDLOOP(F, 8000, 1, i)\nENDLOOP(A)\n"},
     "t = {} s = 0 for r = 1, {N} do for i = 1, 8000 do t[i] = i * 3 - 1 end for i = 1, 8000 do s = s + t[i] "
     "end end assert(s == {R})",
     "t = [0.0] * 8001\ns = 0\nfor r in range({N}):\n    for i in range(1, 8001):\n        t[i] = i * 3 - 1\n"
     "    for i in range(1, 8001):\n        s = s + t[i]\nassert s == {R}\n",
     "Private t As New Float[8001]\nPrivate s As Float\n\nPublic Sub Main()\n  Dim i As Integer\n"
     "  Dim r As Integer\n  For r = 1 To {N}\n    For i = 1 To 8000\n      t[i] = i * 3 - 1\n    Next\n"
     "    For i = 1 To 8000\n      s = s + t[i]\n    Next\n  Next\n  If s <> {R} Then Quit 1\nEnd\n",
     "s",
     [](long n) { return 96004000.0 * static_cast<double>(n); },
     nullptr},
    // Calls that carry numbers into the called block.
    {"arguments",
     4000000,
     {"c = 0\nLOOP(G, 1)\nCALL(A, 20, 1, i, 2)\nENDLOOP(F, {N}, 1, i)\n",
      "SUBROUTINE(1)\nc = V1 * V2 + c\nENDSUB(A)\n"},
     "c = 0 function f(a, b) c = a * b + c end for i = 2, {N} do f(i, 2) end assert(c == {R})",
     "c = 0\ndef f(a, b):\n    global c\n    c = a * b + c\nfor i in range(2, {N} + 1):\n    f(i, 2)\n"
     "assert c == {R}\n",
     "Private c As Float\n\nSub f(a As Float, b As Float)\n  c = a * b + c\nEnd\n\nPublic Sub Main()\n"
     "  Dim i As Integer\n  For i = 2 To {N}\n    f(i, 2)\n  Next\n  If c <> {R} Then Quit 1\nEnd\n",
     "c",
     [](long n) { return static_cast<double>(n) * static_cast<double>(n + 1) - 2; },
     nullptr},
    // A text of 50 numbers written as text, built N times.
    {"texte",
     100000,
     {"LOOP(A, {N})\ns$(X)\ni = 1\nLOOP(G, 1)\nk$(T, i)\ns$(J,n,k$,;)\nENDLOOP(F, 50, 1, i)\nENDLOOP(A)\n"},
     "for r = 1, {N} do s = '' for i = 1, 50 do k = tostring(i) s = s .. 'n' .. k .. ';' end end "
     "assert(#s == 191)",
     "for r in range({N}):\n    s = ''\n    for i in range(1, 51):\n        k = str(i)\n"
     "        s = s + 'n' + k + ';'\nassert len(s) == 191\n",
     "Private s As String\nPrivate k As String\n\nPublic Sub Main()\n  Dim i As Integer\n  Dim r As Integer\n"
     "  For r = 1 To {N}\n    s = \"\"\n    For i = 1 To 50\n      k = CStr(i)\n      s = s & \"n\" & k & "
     "\";\"\n"
     "    Next\n  Next\n  If Len(s) <> 191 Then Quit 1\nEnd\n",
     "s$",
     nullptr,
     nombresjoints},
};

const char* const langages[] = {"lua", "python", "gambas"};

std::map<std::string, double> secondes; // "<charge>/<langage>" -> seconds

long passes(const Charge& c)
{
    const char* e = std::getenv("VEXO_BENCH_ECHELLE");
    const long k = e ? std::max(1L, std::atol(e)) : 1;
    return std::max(1L, c.passes / k);
}

std::string remplacer(std::string source, const std::string& cle, const std::string& valeur)
{
    for (std::size_t p; (p = source.find(cle)) != std::string::npos;)
        source.replace(p, cle.size(), valeur);
    return source;
}

std::string remplir(const std::string& source, const Charge& c)
{
    char resultat[64] = "0";
    if (c.nombre)
        std::snprintf(resultat, sizeof resultat, "%.0f", c.nombre(passes(c)));
    return remplacer(remplacer(source, "{N}", std::to_string(passes(c))), "{R}", resultat);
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

// A new program each time: its variables and arrays start empty.
bool compiler(const Charge& c)
{
    Vexo::initsyntaxe();
    Vexo::razinterpreteur(0);
    Vexo::initmoteur();
    for (std::size_t i = 0; i < c.vexo.size(); ++i) {
        Vexo::textesource = remplir(c.vexo[i], c);
        Vexo::compiler(static_cast<int16_t>(10 * (i + 1)), 0);
        if (Vexo::etatexec != 0)
            return false;
    }
    return true;
}

// True when the run left the workload's result in its variable.
bool resultatjuste(const Charge& c)
{
    if (!c.variable)
        return true;
    const int n = Vexo::cherchervariable(c.variable);
    if (n == 0)
        return false;
    const int32_t r = Vexo::adressevariable(n);
    if (c.texte)
        return Vexo::vartextes[Vexo::octet(r + Vexo::DescVariable::marque)] == c.texte(passes(c));
    return Vexo::reel(r + Vexo::DescVariable::valeur) == c.nombre(passes(c));
}

void BM_Vexo(benchmark::State& state, const Charge* c)
{
    double meilleur = 1e9;
    for (auto _ : state) {
        if (!compiler(*c)) {
            state.SkipWithError("compile error");
            return;
        }
        double t = tempsprocesseur();
        Vexo::executer(10, 1);
        double d = tempsprocesseur() - t;
        if (Vexo::etatexec != 0 || !resultatjuste(*c)) {
            state.SkipWithError("wrong result");
            return;
        }
        meilleur = std::min(meilleur, d);
        state.SetIterationTime(d);
    }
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
    Vexo::installerinstructionspropres(); // TABLE
    static Charge fichier{"fichier", 1, {}, "", "", "", nullptr, nullptr, nullptr};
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

    // The machine the figures come from: its cores and how busy it was.
    double charge[3] = {0, 0, 0};
    if (getloadavg(charge, 3) < 0)
        charge[0] = charge[1] = charge[2] = -1;
    std::printf("\n%u cores; load average %.2f %.2f %.2f\n", std::thread::hardware_concurrency(), charge[0],
                charge[1], charge[2]);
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
