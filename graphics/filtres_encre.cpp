// Ink: the picture sharpened, then thresholded at its mean level with a
// small error carried from pixel to pixel (and from the end of a row to the
// start of the next), so the rows run in order on one thread.
#include <array>
#include <cstring>
#include <vector>

#include "graphics/filtres_internes.h"

namespace mFilterG::interne
{

// 19: black and white ink.
void encrer(Travail& t)
{
    std::array<int32_t, 766> tabniveaux{};
    for (int k = 0; k < 766; ++k)
        tabniveaux[k] = k / 3;
    const int64_t moyenne = niveauMoyen(t);
    // The unchanged rows y - 1 and y; row y + 1 is not written yet.
    const size_t octets = size_t(t.W) * 4;
    std::vector<uint8_t> precedente(octets), courante(octets);
    if (t.l0 > 1)
        std::memcpy(precedente.data(), t.filtre.ligne(t.l0 - 1), octets);
    int32_t report = 0;
    enSerie(t, t.l0, t.l1, [&](int32_t y) {
        std::memcpy(courante.data(), t.filtre.ligne(y), octets);
        const uint8_t* haut = precedente.data() + size_t(t.c0 - 1) * 4;
        const uint8_t* o = courante.data() + size_t(t.c0 - 1) * 4;
        const uint8_t* bas = y < t.H ? t.filtre.px(t.c0, y + 1) : nullptr;
        uint8_t* f = t.filtre.px(t.c0, y);
        for (int32_t x = t.c0; x <= t.c1; ++x, haut += 4, o += 4, bas = bas ? bas + 4 : nullptr, f += 4) {
            // Sharpened from the unchanged picture, also where the neighbours
            // lie outside the rectangle; the picture's first row and column
            // and the rectangle's last ones keep their values.
            int32_t somme = o[0] + o[1] + o[2];
            if (x > 1 && y > 1 && x < t.c1 && y < t.l1) {
                somme = 0;
                for (int k = 0; k < 3; ++k) {
                    const int32_t voisins = haut[k - 4] + haut[k] + haut[k + 4] + o[k - 4] + o[k + 4] +
                                            bas[k - 4] + bas[k] + bas[k + 4];
                    somme += limiter((10 * o[k] - voisins) / 2);
                }
            }
            const int32_t v = limiter(int64_t(tabniveaux[somme]) + report);
            const int32_t sortie = v < moyenne ? 0 : 255;
            ecrire(f, sortie, sortie, sortie);
            report = (v - sortie) / 4;
        }
        std::swap(precedente, courante);
    });
}

} // namespace mFilterG::interne
