/*
 * Bends a surface normal according to the brightness slopes of a bump picture. The weights are
 * prepared beforehand in a shared kernel, which each call then reads; with an empty kernel both
 * slopes are zero and the normal is only brought to unit length.
 */
#include "graphics/3d/modmapping.h"

#include <cmath>

#include "graphics/3d/cmodmaths.h"
#include "graphics/3d/maths3d.h"

namespace modMapping
{

Noyau noyaurelief;

// Replaces the previous kernel entirely. With a = 2, n = 3 and c = 0.5 the weights are 1, 0.5 and
// 0.25.
void preparernoyau(double a, int16_t n, double c)
{
    noyaurelief.nombre = n;
    noyaurelief.poids.clear();
    for (int i = 1; i <= n; ++i)
        noyaurelief.poids.push_back(a * std::pow(c, i));
}

void perturbernormale(const modTraceur::ImageTexture* bump, double u, double v, const modTraceur::Vec3& T1,
                      const modTraceur::Vec3& T2, modTraceur::Vec3& N)
{
    if (!bump)
        return;
    const int n = noyaurelief.nombre;
    // A size that does not fit 16 bits counts as 0; every sample then falls outside the picture,
    // reads 128, and the slopes cancel.
    const int32_t w = Moteur3D::versentier16(bump->largeurechelle()).value_or(0);
    const int32_t h = Moteur3D::versentier16(bump->hauteurechelle()).value_or(0);
    // A position that does not fit 16 bits stays at 0.
    auto plancher = [](double p) {
        const double f = std::floor(p);
        return f >= -32768 && f <= 32767 ? static_cast<int32_t>(f) : 0;
    };
    const int32_t x0 = plancher(w * u), y0 = plancher(h * v);
    auto echantillon = [&](int32_t x, int32_t y) {
        // Picture positions count from 1, so 0 is already outside.
        if (x < 1 || x > w || y < 1 || y > h)
            return 128.0;
        return CmodMaths::calculergris(bump->point(x, y));
    };
    // The slope along one direction: the samples at -k less those at +k,
    // weighed.
    auto pente = [&](int dx, int dy) {
        double somme = 0;
        // The second test keeps the index inside poids even if nombre is larger than the list.
        for (int i = 1; i <= n && std::size_t(i) <= noyaurelief.poids.size(); ++i) {
            const double negatif = echantillon(x0 - i * dx, y0 - i * dy);
            const double positif = echantillon(x0 + i * dx, y0 + i * dy);
            somme += (negatif - positif) * noyaurelief.poids[std::size_t(i - 1)];
        }
        return somme;
    };
    const double du = pente(1, 0), dv = pente(0, 1);
    N.x += du * T1.x - dv * T2.x;
    N.y += du * T1.y - dv * T2.y;
    N.z += du * T1.z - dv * T2.z;
    CmodMaths::normaliservecteur(N.x, N.y, N.z);
}

} // namespace modMapping
