// The ray-traced polyhedron: faces tried in number order, each a plane and
// one or two triangles tested with strict barycentric bounds in the two
// coordinates the face's normal leaves (the first component above 0.0001
// chooses them, in the order x, y, z).
#include <cmath>

#include "graphics/3d/modmapping.h"
#include "graphics/3d/objetstraceur.h"

namespace modTraceur
{

// One slot more than Max lets numbers 1..Max index directly. Earlier vertices are discarded, but
// faces already stored keep the planes computed from them.
bool ObjetPolyedre::RedimSommet(int32_t Max)
{
    if (Max < 1)
        return false;
    Sommets.assign(std::size_t(Max) + 1, SommetPolyedre{});
    return true;
}

bool ObjetPolyedre::RedimFace(int32_t Max)
{
    if (Max < 1)
        return false;
    Faces.assign(std::size_t(Max) + 1, FacePolyedre{});
    return true;
}

// Corner numbers of faces also pass through here, so 0 or a number beyond the table gives null
// instead of an invalid access.
const SommetPolyedre* ObjetPolyedre::sommet(int32_t n) const
{
    return n >= 1 && std::size_t(n) < Sommets.size() ? &Sommets[std::size_t(n)] : nullptr;
}

const FacePolyedre* ObjetPolyedre::face(int32_t n) const
{
    return n >= 1 && std::size_t(n) < Faces.size() ? &Faces[std::size_t(n)] : nullptr;
}

// Vertices must be stored before the faces that use them; changing one later does not recompute
// any plane.
bool ObjetPolyedre::CreeSommet(int32_t Index, double Sx, double Sy, double sz)
{
    if (Index < 1 || std::size_t(Index) >= Sommets.size())
        return false;
    Sommets[std::size_t(Index)] = {Sx, Sy, sz};
    return true;
}

// The corner order sets the side the normal points to. Corners (0,0,2), (1,0,2), (0,1,2) give the
// normal (0,0,1) and dist -2. S4 takes no part in the plane.
void ObjetPolyedre::CreeFace(int32_t Index, int16_t S1, int16_t S2, int16_t S3, int16_t S4)
{
    if (Index < 1 || std::size_t(Index) >= Faces.size())
        return;
    FacePolyedre& f = Faces[std::size_t(Index)];
    f = FacePolyedre{S1, S2, S3, S4};
    const SommetPolyedre *a = sommet(S1), *b = sommet(S2), *c = sommet(S3);
    if (!a || !b || !c)
        return; // a corner outside the table: the face keeps a zero normal and is never hit
    const double e1x = b->x - a->x, e1y = b->y - a->y, e1z = b->z - a->z;
    const double e2x = c->x - a->x, e2y = c->y - a->y, e2z = c->z - a->z;
    f.nx = e1y * e2z - e1z * e2y;
    f.ny = e1z * e2x - e1x * e2z;
    f.nz = e1x * e2y - e1y * e2x;
    CmodMaths::normaliservecteur(f.nx, f.ny, f.nz);
    f.dist = -(f.nx * a->x + f.ny * a->y + f.nz * a->z);
}

bool ObjetPolyedre::MapTexture(const Impact& impact, uint8_t& r, uint8_t& g, uint8_t& B) const
{
    return couleurtexture(texture, impact, r, g, B);
}

namespace
{

// The two coordinates of the inside test, chosen by the normal.
void plan(const FacePolyedre& f, const Vec3& v, double& p, double& q)
{
    // The dropped coordinate must be one where the normal is not near zero, otherwise the
    // projected triangle would collapse to a segment and the determinant to 0.
    if (std::fabs(f.nx) > 0.0001) {
        p = v.y;
        q = v.z;
    } else if (std::fabs(f.ny) > 0.0001) {
        p = v.z;
        q = v.x;
    } else {
        p = v.x;
        q = v.y;
    }
}

Vec3 vec(const SommetPolyedre& s)
{
    return {s.x, s.y, s.z};
}

} // namespace

// TMin shrinks with each accepted face, so the outputs finally describe the nearest face whatever
// the numbering. On equal t the earlier face stays.
bool ObjetPolyedre::TrouveT(const Vec3& O, const Vec3& d, Vec3& P, Vec3& N, double& TMin,
                            Impact& impact) const
{
    bool touche = false;
    for (std::size_t i = 1; i < Faces.size(); ++i) {
        const FacePolyedre& f = Faces[i];
        const double dn = d.x * f.nx + d.y * f.ny + d.z * f.nz;
        // This skips rays parallel to the face and also faces whose normal is zero, such as slots
        // never filled, before the division.
        if (std::fabs(dn) <= 0.0001)
            continue;
        // Solves n . (O + t d) + dist = 0. With n = (0,0,1), dist = -2, O at the origin and d =
        // (0,0,1), t is 2.
        const double t = -(O.x * f.nx + O.y * f.ny + O.z * f.nz + f.dist) / dn;
        if ((TMin >= 0 && t >= TMin) || t <= 0)
            continue;
        const SommetPolyedre *sa = sommet(f.S1), *sc = sommet(f.S3);
        if (!sa || !sc)
            continue;
        const Vec3 p{O.x + t * d.x, O.y + t * d.y, O.z + t * d.z};
        const Vec3 a = vec(*sa), c = vec(*sc);
        for (int triangle = 1; triangle <= 2; ++triangle) {
            if (triangle == 2 && f.S4 <= 0)
                break;
            const SommetPolyedre* sb = sommet(triangle == 1 ? f.S2 : f.S4);
            if (!sb)
                continue;
            const Vec3 b = vec(*sb);
            double ap, aq, bp, bq, cp, cq, pp, pq;
            plan(f, a, ap, aq);
            plan(f, b, bp, bq);
            plan(f, c, cp, cq);
            plan(f, p, pp, pq);
            // Relative to corner S1, the point is written as alpha (b - a) + beta (c - a) and
            // solved by Cramer's rule.
            const double pB = bp - ap, qB = bq - aq, pC = cp - ap, qC = cq - aq, pP = pp - ap, qP = pq - aq;
            const double det = pB * qC - qB * pC;
            const double alpha = (qC * pP - pC * qP) / det, beta = (pB * qP - qB * pP) / det;
            // Written as a negation so that the NaN or infinite values of a zero determinant are
            // rejected too.
            if (!(alpha > 0 && beta > 0 && alpha + beta < 1))
                continue;
            P = p;
            N = {f.nx, f.ny, f.nz};
            TMin = t;
            touche = true;
            // N must still be the plain face normal here, because tg is built from it;
            // perturbernormale receives N last.
            Vec3 e{a.x - b.x, a.y - b.y, a.z - b.z};
            CmodMaths::normaliservecteur(e.x, e.y, e.z);
            const Vec3 tg{e.y * N.z - e.z * N.y, e.z * N.x - e.x * N.z, e.x * N.y - e.y * N.x};
            // Both triangles share one picture square: S1 gets (1, 0), S2 (0, 0), S3 (0, 1) and S4
            // (1, 1), so u and v agree along the diagonal S1-S3.
            const double u = triangle == 1 ? 1 - alpha - beta : 1 - beta;
            const double v = triangle == 1 ? beta : alpha + beta;
            impact.MapX = static_cast<float>(u);
            impact.MapY = static_cast<float>(v);
            if (texture) {
                impact.MapX = static_cast<float>(double(impact.MapX) * texture->largeurechelle());
                impact.MapY = static_cast<float>(double(impact.MapY) * texture->hauteurechelle());
            }
            // The edge e runs along growing u in the first triangle but along falling v in the
            // second. Swapping the arguments gives both halves of a rectangle the same tangent
            // pair: growing u, then falling v.
            if (triangle == 1)
                modMapping::perturbernormale(bump.get(), u, v, e, {-tg.x, -tg.y, -tg.z}, N);
            else
                modMapping::perturbernormale(bump.get(), u, v, tg, e, N);
            break; // the next face can only win with a smaller t
        }
    }
    return touche;
}

} // namespace modTraceur
