// Compiles a program of 5,000 lines (ten scripts of 500 lines mixing
// assignments, expressions, instructions, string operations, blocks and
// comments) and reports the lines compiled per second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/liredeclarations.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/compiler/syntaxe.h"
#include "script/compiler/variables.h"

namespace
{

constexpr int nbscripts = 10;
constexpr int lignesparscript = 500;

// Each script has exactly 500 lines: three opening lines, 496 from the templates (i = 3 to 498)
// and the closing ENDSUB. The rate reported below relies on that count.
std::vector<std::string> programme()
{
    static const char* modeles[] = {
        "\tx{n} = (a + {n}) * ABS(-b) / 2 - MAX(c, {n})",
        "\tLOOP(A, {n})",
        "\t\tIF(A, x{n} > 3, V1 <> 0)",
        "\t\t\tMESSAGEBOX(A,Ligne {n})",
        "\t\t\tnom$(H,a,b)",
        "\t\tENDIF(A)",
        "\t\tWINDOW(G, 0, 0, 20, {n}, V1, V2)",
        "\tENDLOOP(A)",
        "! commentaire {n}",
        "\tTEXTBOXTEXT(A,1,2,16,40,289,145,Arial,9,Notes,0,1,1,16777215,255,20,3)",
    };
    std::vector<std::string> scripts;
    for (int s = 0; s < nbscripts; ++s) {
        std::string texte = "! [GRP]\n! Script\nSUBROUTINE(0)\n";
        for (int i = 3; i < lignesparscript - 1; ++i) {
            std::string l = modeles[i % 10];
            // Numbers repeat every 40 lines, so variable names recur: i = 10 and i = 50 both
            // assign x10.
            const std::string n = std::to_string(i % 40);
            // Replaces every marker in the line; it ends because the digits put in never contain
            // the marker.
            for (size_t p = l.find("{n}"); p != std::string::npos; p = l.find("{n}"))
                l.replace(p, 3, n);
            texte += l + "\r\n";
        }
        texte += "ENDSUB(A)\r\n";
        scripts.push_back(std::move(texte));
    }
    return scripts;
}

// The texts and the syntax set-up are made before the loop and stay untimed.
void CompilerProgramme(benchmark::State& state)
{
    const auto scripts = programme();
    Vexo::initsyntaxe();
    for (auto _ : state) {
        // Both resets are timed; they keep one pass's scripts and variables from carrying over
        // into the next.
        Vexo::viderstock();
        Vexo::videvariables();
        for (int s = 0; s < nbscripts; ++s) {
            // The compiler takes its text from this global, so it must be set before each call.
            Vexo::textesource = scripts[static_cast<size_t>(s)];
            Vexo::compiler(0, static_cast<int16_t>(s));
            // Checked after each script, so a failed compile ends the run instead of yielding a
            // rate.
            if (Vexo::etatexec != 0) {
                state.SkipWithError("compile error");
                return;
            }
        }
        benchmark::DoNotOptimize(Vexo::finscripts);
    }
    // The count is per pass, multiplied by the passes and divided by the time: 5,000 lines in 10
    // ms give 500,000 per second.
    state.counters["lignes/s"] = benchmark::Counter(static_cast<double>(nbscripts * lignesparscript),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(CompilerProgramme)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
