// Bump mapping: a surface normal bent by the grey-level slopes of a bump
// picture around a point, weighed by a kernel of n weights a c^i.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/3d/cobjet.h"

namespace modMapping
{

// The kernel: its count and weights w(1..n) (poids[i - 1]). Written on the
// thread that runs scripts, between renders only.
struct Noyau {
    int16_t nombre = 0;
    std::vector<double> poids;
};
extern Noyau noyaurelief;

// n weights a c^i, i = 1..n (none for n below 1).
void preparernoyau(double a, int16_t n, double c);

// Without a bump picture the normal is left alone. Otherwise the picture's
// brightness is sampled at the kernel's offsets along x and along y around
// (u width, v height) (128 outside the picture), and the normal becomes
// N + du T1 - dv T2, made a unit vector.
void perturbernormale(const modTraceur::ImageTexture* bump, double u, double v, const modTraceur::Vec3& T1,
                      const modTraceur::Vec3& T2, modTraceur::Vec3& N);

} // namespace modMapping
