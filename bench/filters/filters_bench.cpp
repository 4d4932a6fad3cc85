// Every numbered filter on a 12-megapixel picture (4000 x 3000), whole.
// The picture is restored before each run, outside the timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "bench/filters/parametres.h"
#include "graphics/mfilterg.h"

namespace
{

constexpr int32_t largeur = 4000, hauteur = 3000;

const std::vector<uint8_t>& source()
{
    // Built once, on the first call, which BM_Filtre makes before its timing loop; later calls
    // return the same buffer.
    static const std::vector<uint8_t> octets = [] {
        std::vector<uint8_t> v(size_t(largeur) * hauteur * 4);
        // The fixed seed and the wrapping 32-bit arithmetic give the same picture in every run, so
        // timings compare like with like.
        uint32_t graine = 12345;
        for (size_t i = 0; i < v.size(); ++i) {
            graine = graine * 1664525u + 1013904223u;
            // Smooth areas with some grain, like a photograph.
            const size_t px = i / 4;
            const int x = int(px % largeur), y = int(px / largeur);
            // The halved pattern is at most 127 and the top five bits of graine add at most 31, so
            // the sum (158 at most) never wraps in a byte. At x = 70, y = 50, channel 2: 10 + 10 +
            // 80 = 100, halved to 50, plus 0 to 31.
            v[i] = uint8_t(((x / 7 + y / 5 + int(i % 4) * 40) & 255) / 2 + (graine >> 27));
        }
        return v;
    }();
    return octets;
}

using bancfiltres::parametre;

void BM_Filtre(benchmark::State& etat)
{
    const int32_t numero = static_cast<int32_t>(etat.range(0));
    std::vector<uint8_t> image = source();
    for (auto _ : etat) {
        etat.PauseTiming();
        // The filter works in place on image, so without this copy each iteration would filter the
        // previous one's result.
        std::memcpy(image.data(), source().data(), image.size());
        etat.ResumeTiming();
        mFilterG::appliquefiltre(numero,
                                 mFilterG::Image32{image.data(), largeur, hauteur, int64_t(largeur) * 4},
                                 parametre(numero), 0, 0, 0, 0);
        benchmark::DoNotOptimize(image.data());
    }
    // Items are pixels, so the reported rate is pixels per second.
    etat.SetItemsProcessed(etat.iterations() * int64_t(largeur) * hauteur);
}

} // namespace

// Both bounds are included; real time also counts work done on other threads.
BENCHMARK(BM_Filtre)->DenseRange(1, 37)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
