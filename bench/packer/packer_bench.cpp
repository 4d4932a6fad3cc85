// Packs and unpacks 10 MB, in memory and file to file, with data that packs
// well (text-like) and data that does not (random bytes).
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/packer.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace
{

// 10u << 20 is 10 × 1,048,576 = 10,485,760 bytes, the unpacked size on which the reported rates
// rest.
constexpr std::size_t kTaille = 10u << 20;

// The generator is seeded with a constant, so each call with the same flag returns the same bytes
// and the benchmarks work on identical input.
std::string donnees(bool aleatoires)
{
    std::string s(kTaille, '\0');
    std::mt19937 g(42);
    if (aleatoires) {
        for (char& c : s)
            c = static_cast<char>(g());
        return s;
    }
    static const char* const kMots[] = {"FENETRE ", "texte, ", "12.5\r\n", "C:\\data\\conf ", "valeur "};
    std::size_t i = 0;
    while (i < s.size()) {
        // The bound is tested for each character, so the last word is cut short where the string
        // ends rather than written past it.
        for (const char* p = kMots[g() % 5]; *p && i < s.size(); ++p)
            s[i++] = *p;
    }
    return s;
}

void compresserMemoire(benchmark::State& state)
{
    const std::string d = donnees(state.range(0) != 0);
    std::string sortie;
    for (auto _ : state) {
        packer::compresserOctets(d, sortie);
        benchmark::DoNotOptimize(sortie.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.size()));
}

void decompresserMemoire(benchmark::State& state)
{
    std::string packe, sortie;
    // Packed once ahead of the loop, so that only the unpacking is timed.
    packer::compresserOctets(donnees(state.range(0) != 0), packe);
    for (auto _ : state) {
        packer::decompresserOctets(packe, sortie);
        benchmark::DoNotOptimize(sortie.data());
    }
    // Counts unpacked bytes, not the packed size, so the rate compares directly with that of
    // compresserMemoire.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTaille));
}

void fichierAFichier(benchmark::State& state)
{
    QTemporaryDir dossier;
    const std::string win = chemins::versWindows(dossier.path());
    const std::string source = chemins::joindre(win, "source.bin");
    const std::string packe = chemins::joindre(win, "source.zl");
    const std::string retour = chemins::joindre(win, "retour.bin");
    fichiers::ecrire(source, donnees(state.range(0) != 0));
    // One iteration is a full round trip through the disk, yet its 10 MB count once in the rate.
    for (auto _ : state) {
        packer::compresser(source, packe);
        packer::decompresser(packe, retour);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTaille));
}

} // namespace

// Arg(0) selects the word text and Arg(1) the random bytes, read back through state.range(0).
BENCHMARK(compresserMemoire)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(decompresserMemoire)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(fichierAFichier)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
