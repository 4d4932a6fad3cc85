// Faces as the last drawing projected them: which side of an edge a point
// lies on, whether a face's triangle holds a point, and the face under a
// point (the renderer's sommetsecran3d and listefaces3d).
#include "graphics/3d/moteur3d.h"

namespace Moteur3D
{

namespace
{

std::optional<PointEcran> coinecran(int32_t s)
{
    if (s < 0 || std::size_t(s) >= sommetsecran3d.size())
        return std::nullopt;
    return pointecran(sommetsecran3d[std::size_t(s)]);
}

// The surface's y grows downwards; the tests work with y up.
PointEcran retourner(PointEcran p)
{
    p.y = static_cast<int32_t>(0u - static_cast<uint32_t>(p.y));
    return p;
}

} // namespace

bool adroite(const PointEcran& a, const PointEcran& b, const PointEcran& c)
{
    const Vecteur3 u = pointenvecteur(differencepoints(b, a));
    const Vecteur3 v = pointenvecteur(differencepoints(c, a));
    return produitvectoriel(u, v).z < 0;
}

bool pointdansface(const PointEcran& p, int32_t f)
{
    const Face3D* fa = face(f);
    if (!fa)
        return false;
    const auto a = coinecran(fa->s1), b = coinecran(fa->s2), c = coinecran(fa->s3);
    if (!a || !b || !c)
        return false;
    const PointEcran A = retourner(*a), B = retourner(*b), C = retourner(*c), P = retourner(p);
    return adroite(A, B, P) && adroite(B, C, P) && adroite(C, A, P);
}

int32_t faceaupoint(const PointEcran& p)
{
    float meilleure = 0;
    int32_t reponse = 0;
    for (int32_t f : listefaces3d) {
        if (f == 0)
            break;
        if (!pointdansface(p, f))
            continue;
        const Face3D& fa = faces3d[std::size_t(f)];
        auto z = [](int32_t s) { return sommetsecran3d[std::size_t(s)].z; };
        float somme = z(fa.s1) + z(fa.s2);
        somme += z(fa.s3);
        if (meilleure == 0 || somme < meilleure) {
            meilleure = somme;
            reponse = f;
        }
    }
    return reponse;
}

} // namespace Moteur3D
