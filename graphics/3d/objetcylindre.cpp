// The ray-traced finite cylinder: intersections computed in a local frame
// whose z axis is the cylinder's axis (local = MatRotation . (world - centre)).
#include <cmath>

#include "graphics/3d/modmapping.h"
#include "graphics/3d/objetstraceur.h"

namespace modTraceur
{

namespace
{

using CmodMaths::Matrice3;

// With MatRotation this turns a world vector into the local frame. It only rotates, so a point
// must have the centre subtracted first.
Vec3 appliquer(const Matrice3& m, const Vec3& v)
{
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// The transpose of a rotation is its inverse, so this undoes appliquer and brings local vectors
// back to world directions.
Vec3 appliquertransposee(const Matrice3& m, const Vec3& v)
{
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

double signenombre(double v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

} // namespace

// The matrix and Axe must come from the same angles: TrouveT refuses rays with Axe in world space
// and intersects the rest through the matrix.
void ObjetCylindre::rotation(double Theta, double Phi)
{
    MatRotation = CmodMaths::calculermatricerotation(Theta, Phi, 0);
    Axe = {std::sin(Theta) * std::cos(Phi), std::sin(Theta) * std::sin(Phi), std::cos(Theta)};
}

bool ObjetCylindre::MapTexture(const Impact& impact, uint8_t& r, uint8_t& g, uint8_t& B) const
{
    if (impact.MapX == -1 || impact.MapY == -1)
        return false;
    return couleurtexture(texture, impact, r, g, B);
}

// A negative TMin means nothing has been hit yet. P, N, TMin and impact are written only once a
// nearer hit is accepted, so a refusal leaves the previous object's hit intact.
bool ObjetCylindre::TrouveT(const Vec3& O, const Vec3& d, Vec3& P, Vec3& N, double& TMin,
                            Impact& impact) const
{
    if (!MatRotation)
        return false;
    const Matrice3& m = *MatRotation;
    const Vec3 a = Axe;
    const Vec3 w{O.x - cx, O.y - cy, O.z - Cz};
    // Two quick refusals of rays that certainly miss: the line's distance to
    // the axis line (times the sine between them), and the bounding sphere.
    const double s =
        (d.z * a.y - d.y * a.z) * w.x + (d.x * a.z - d.z * a.x) * w.y + (d.y * a.x - d.x * a.y) * w.z;
    if (std::fabs(s) > r)
        return false;
    // For d of length 1, the squared cross product is the squared distance from the centre to the
    // line. With r = 3 and H = 8 the limit is 9 + 16 = 25, so lines passing more than 5 away are
    // refused.
    const double c1 = d.y * w.z - d.z * w.y, c2 = d.z * w.x - d.x * w.z, c3 = d.x * w.y - d.y * w.x;
    if (c1 * c1 + c2 * c2 + c3 * c3 > r * r + (H / 2) * (H / 2))
        return false;
    const Vec3 o = appliquer(m, w), dl = appliquer(m, d);
    double tcote = -1;
    const double A = dl.x * dl.x + dl.y * dl.y;
    // A is zero for a ray parallel to the axis, which never crosses the wall; tcote then stays -1.
    if (A > 0) {
        const double ecart = o.y * dl.x - o.x * dl.y;
        const double disc = r * r * A - ecart * ecart;
        if (disc >= 0) {
            const double e = std::sqrt(disc) / A, b = -(o.x * dl.x + o.y * dl.y) / A;
            double t1 = b + e, t2 = b - e;
            // Each root is checked on its own, since a ray may enter through an open end and still
            // meet the wall from inside.
            if (std::fabs(o.z + t1 * dl.z) > H / 2)
                t1 = -1;
            if (std::fabs(o.z + t2 * dl.z) > H / 2)
                t2 = -1;
            tcote = CmodMaths::choisirracine(t1, t2);
        }
    }
    double tfond = -1;
    if (FacesPlates && dl.z != 0) {
        double t1 = (H / 2 - o.z) / dl.z, t2 = -(H / 2 + o.z) / dl.z;
        auto dehors = [&](double t) {
            const double x = o.x + t * dl.x, y = o.y + t * dl.y;
            return x * x + y * y > r * r;
        };
        if (dehors(t1))
            t1 = -1;
        if (dehors(t2))
            t2 = -1;
        tfond = CmodMaths::choisirracine(t1, t2);
    }
    const double t = CmodMaths::choisirracine(tcote, tfond);
    if ((TMin >= 0 && t >= TMin) || t <= 0)
        return false;
    const Vec3 pl{o.x + t * dl.x, o.y + t * dl.y, o.z + t * dl.z};
    const double alpha = CmodMaths::ramenertour(CmodMaths::calculerarctan(pl.x, pl.y) + MapDephasage);
    const double h = H / 2 - pl.z;
    // The exact comparison relies on choisirracine handing back one of its arguments unchanged.
    // When wall and disc give the same t, the hit counts as wall.
    const bool tube = t == tcote;
    Vec3 n;
    if (tube) {
        n = {pl.x / r, pl.y / r, 0};
        modMapping::perturbernormale(bump.get(), alpha / (2 * CmodMaths::pi), h / H, {-n.y, n.x, 0},
                                     {0, 0, 1}, n);
    } else {
        n = {0, 0, signenombre(pl.z)};
    }
    TMin = t;
    if (texture) {
        impact.MapX = tube ? static_cast<float>(texture->largeurechelle() * alpha / (2 * CmodMaths::pi)) : -1;
        impact.MapY = tube ? static_cast<float>(texture->hauteurechelle() * h / H) : -1;
    }
    // The point is rotated and then moved by the centre; the normal is a direction and is only
    // rotated.
    const Vec3 pm = appliquertransposee(m, pl);
    P = {pm.x + cx, pm.y + cy, pm.z + Cz};
    N = appliquertransposee(m, n);
    return true;
}

} // namespace modTraceur
