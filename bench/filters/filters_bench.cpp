// Every numbered filter on a 12-megapixel picture (4000 x 3000), whole.
// The picture is restored before each run, outside the timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "graphics/mfilterg.h"

namespace
{

constexpr int32_t largeur = 4000, hauteur = 3000;

const std::vector<uint8_t>& source()
{
    static const std::vector<uint8_t> octets = [] {
        std::vector<uint8_t> v(size_t(largeur) * hauteur * 4);
        uint32_t graine = 12345;
        for (size_t i = 0; i < v.size(); ++i) {
            graine = graine * 1664525u + 1013904223u;
            // Smooth areas with some grain, like a photograph.
            const size_t px = i / 4;
            const int x = int(px % largeur), y = int(px / largeur);
            v[i] = uint8_t(((x / 7 + y / 5 + int(i % 4) * 40) & 255) / 2 + (graine >> 27));
        }
        return v;
    }();
    return octets;
}

// A parameter each filter takes in normal use.
int32_t parametre(int32_t numero)
{
    switch (numero) {
    case 1:
        return 2;
    case 4:
        return 4;
    case 6:
        return 1;
    case 7:
    case 8:
    case 10:
        return 0x404040;
    case 14:
        return 20;
    case 15:
        return 4;
    case 16:
        return 2;
    case 17:
        return 10;
    case 18:
        return 0x808080;
    case 21:
    case 22:
    case 23:
        return 15;
    case 29:
        return 25;
    case 30:
        return 15;
    case 31:
        return 110;
    case 36:
        return 0x3080C0;
    case 37:
        return 0x102030;
    default:
        return 0;
    }
}

void BM_Filtre(benchmark::State& etat)
{
    const int32_t numero = static_cast<int32_t>(etat.range(0));
    std::vector<uint8_t> image = source();
    for (auto _ : etat) {
        etat.PauseTiming();
        std::memcpy(image.data(), source().data(), image.size());
        etat.ResumeTiming();
        mFilterG::appliquefiltre(numero,
                                 mFilterG::Image32{image.data(), largeur, hauteur, int64_t(largeur) * 4},
                                 parametre(numero), 0, 0, 0, 0);
        benchmark::DoNotOptimize(image.data());
    }
    etat.SetItemsProcessed(etat.iterations() * int64_t(largeur) * hauteur);
}

} // namespace

BENCHMARK(BM_Filtre)->DenseRange(1, 37)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
