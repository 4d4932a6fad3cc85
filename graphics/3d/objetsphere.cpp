// The ray-traced sphere, and what every object shares: the texture lookup
// and the texture picture's point.
#include <cmath>

#include "graphics/3d/objetstraceur.h"

namespace modTraceur
{

// The bounds are tested on doubles before the conversion to int, so NaN and huge coordinates give
// -1. Red sits in the low byte: red 1, green 2, blue 3 give 1 + 512 + 196608 = 197121.
int32_t ImageTexture::point(double x, double y) const
{
    const double px = std::nearbyint(x), py = std::nearbyint(y);
    if (!(px >= 0 && py >= 0 && px < image.width() && py < image.height()))
        return -1;
    const QRgb c = image.pixel(int(px), int(py));
    return qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16);
}

bool couleurtexture(const RefTexture& texture, const Impact& impact, uint8_t& r, uint8_t& g, uint8_t& B)
{
    if (!texture)
        return false;
    CmodMaths::separercouleur(texture->point(impact.MapX, impact.MapY), r, g, B);
    return true;
}

bool ObjetSphere::MapTexture(const Impact& impact, uint8_t& r, uint8_t& g, uint8_t& B) const
{
    return couleurtexture(texture, impact, r, g, B);
}

// Expects d of length 1, as the quadratic is solved without dividing by its square. With the
// centre 5 ahead and r = 1, b is 5 and disc is 1, so the roots are 6 and 4.
bool ObjetSphere::TrouveT(const Vec3& O, const Vec3& d, Vec3& P, Vec3& N, double& TMin, Impact& impact) const
{
    const double lx = cx - O.x, ly = cy - O.y, lz = Cz - O.z;
    const double b = d.x * lx + d.y * ly + d.z * lz;
    const double disc = b * b + r * r - (lx * lx + ly * ly + lz * lz);
    if (disc < 0)
        return false;
    const double s = std::sqrt(disc);
    const double t = CmodMaths::choisirracine(b + s, b - s);
    if ((TMin >= 0 && t >= TMin) || t <= 0)
        return false;
    P = {O.x + t * d.x, O.y + t * d.y, O.z + t * d.z};
    // Dividing by r makes the normal unit length; it points outward even when the ray starts
    // inside.
    N = {(P.x - cx) / r, (P.y - cy) / r, (P.z - Cz) / r};
    TMin = t;
    if (!texture)
        return true;
    double theta = 0, phi = 0;
    CmodMaths::calculerangles(N.x, N.y, N.z, theta, phi);
    // The offsets are added before wrapping, so the shifted angles are brought back into range
    // before scaling: a tour of pi lands at half the picture's width.
    const double tour = CmodMaths::ramenertour(phi + MapPhi);
    const double demitour = CmodMaths::ramenerdemitour(theta + MapTheta);
    impact.MapX = static_cast<float>(texture->largeurechelle() * tour / (2 * CmodMaths::pi));
    impact.MapY = static_cast<float>(texture->hauteurechelle() * demitour / CmodMaths::pi);
    return true;
}

} // namespace modTraceur
