/*
 * Provides stateless helpers for angles in radians, rotation matrices, vectors and packed colours.
 * Input outside a function's domain gives a fixed value or leaves the outputs alone instead of
 * raising an error. calculerangles rests on the tolerant arccosine, and both angle-wrapping
 * functions on ramener.
 */
#include "graphics/3d/cmodmaths.h"

#include <cmath>

namespace CmodMaths
{

namespace
{

double signe(double v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// a brought into 0 .. periode by whole periods (0 and periode unchanged).
double ramener(double a, double periode)
{
    if (!std::isfinite(a))
        return 0;
    // Far from 0 a period no longer changes the number: take the rest first.
    if (std::abs(a) > 64 * periode)
        a = std::fmod(a, periode);
    // fmod keeps the sign of a, so a negative rest still needs a period added: with 2 pi, -1
    // becomes about 5.283.
    while (a < 0)
        a += periode;
    while (a > periode)
        a -= periode;
    return a;
}

} // namespace

double calculerarccos(double x)
{
    // The ends are handled apart because the root is 0 there. For 0.5: atan(-0.577) + 1.571 gives
    // 1.047, or 60 degrees.
    if (std::fabs(x) < 1)
        return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
    if (x == -1)
        return 4 * std::atan(1.0);
    return 0;
}

double calculerarccostolerant(double x)
{
    if (std::fabs(x) < 1)
        return std::atan(-x / std::sqrt(1 - x * x)) + pi / 2;
    // Rounding can push x slightly past an end: -1.00005 still gives pi, while -1.5 falls through
    // to 0.
    if (std::fabs(x - 1) < 0.0001)
        return 0;
    if (std::fabs(x + 1) < 0.0001)
        return pi;
    return 0;
}

void calculerangles(double x, double y, double z, double& theta, double& phi)
{
    theta = calculerarccostolerant(z);
    if (std::fabs(z) < 1) {
        phi = calculerarccostolerant(x / std::sin(theta));
        // With y = 0 the sign would be 0 and would wipe out the pi that a negative x gives.
        if (y != 0)
            phi = signe(y) * phi;
        return;
    }
    phi = 0;
}

double calculerarctan(double X, double Y)
{
    if (X > 0)
        return std::atan(Y / X);
    // Results run from -pi/2 to 3 pi/2, unlike atan2: (-1, -1) gives 5 pi/4.
    if (X < 0)
        return pi - std::atan(-Y / X);
    return signe(Y) * pi / 2;
}

double ramenertour(double a)
{
    return ramener(a, 2 * pi);
}

double ramenerdemitour(double a)
{
    return ramener(a, pi);
}

Matrice3 calculermatricerotation(double theta, double phi, double psi)
{
    for (double* a : {&theta, &phi, &psi})
        if (!std::isfinite(*a))
            *a = 0; // an angle that is no number turns nothing
    const double ct = std::cos(theta), st = std::sin(theta);
    const double cp = std::cos(phi), sp = std::sin(phi);
    const double cs = std::cos(psi), ss = std::sin(psi);
    return {{{cs * ct * cp + ss * sp, cs * ct * sp - ss * cp, -cs * st},
             {ss * ct * cp - cs * sp, ss * ct * sp + cs * cp, -ss * st},
             {st * cp, st * sp, ct}}};
}

double choisirracine(double a, double b)
{
    // Picks the smaller root that is not negative; a negative result means that neither qualifies.
    if (a < 0)
        return b;
    if (b < 0 || a < b)
        return a;
    return b;
}

double normaliservecteur(double& x, double& y, double& z)
{
    const double l = std::sqrt(x * x + y * y + z * z);
    // A zero vector stays as it is and returns 0.
    if (l > 0) {
        x /= l;
        y /= l;
        z /= l;
    }
    return l;
}

double calculergris(int32_t v)
{
    if (v <= 0)
        return 0;
    // Red is the low byte: 0xFF8000 gives 0, 128 and 255, so a grey of 127.67.
    const int32_t r = v % 256, g = (v / 256) % 256, b = (v / 256) / 256;
    return double(int16_t(r + g + int16_t(b))) / 3;
}

void separercouleur(int32_t v, uint8_t& r, uint8_t& g, uint8_t& B)
{
    if (v <= 0)
        return;
    r = static_cast<uint8_t>(v % 256);
    g = static_cast<uint8_t>((v / 256) % 256);
    const int32_t b = (v / 256) / 256;
    // Above 0xFFFFFF b no longer fits a byte, and B keeps the caller's value.
    if (b <= 255)
        B = static_cast<uint8_t>(b);
}

} // namespace CmodMaths
