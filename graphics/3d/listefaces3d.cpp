// The faces to paint and their order: those of visible objects that lie
// wholly between the near and far planes and inside the view pyramid, and
// that face the camera, keyed by their negated depth sum and sorted so that
// the farthest is painted first. The list ends at the first slot holding 0.
#include <cmath>
#include <utility>

#include "graphics/3d/rendu3d.h"

namespace Moteur3D
{

namespace
{

// A number from lo to hi of the engine's generator. Only the order of
// equal keys depends on it, so it is not reseeded at each draw.
int32_t hasardentre(int32_t lo, int32_t hi)
{
    return lo + static_cast<int32_t>(aleatoire() * (double(hi) - lo + 1));
}

void echanger(std::vector<float>& cles, std::vector<int32_t>& elements, int32_t a, int32_t b)
{
    std::swap(cles[std::size_t(a)], cles[std::size_t(b)]);
    std::swap(elements[std::size_t(a)], elements[std::size_t(b)]);
}

bool dansvue(const Camera3D& cam, const Vecteur3& v)
{
    const float z = static_cast<float>(double(cam.tandemiangle) * v.z);
    return z > std::fabs(v.x) && z > std::fabs(v.y);
}

} // namespace

void trirapide(std::vector<float>& cles, std::vector<int32_t>& elements, int32_t lo, int32_t hi)
{
    if (lo < 0 || hi >= int32_t(cles.size()) || hi >= int32_t(elements.size()))
        return;
    while (lo < hi) {
        if (hi - lo == 1) {
            if (cles[std::size_t(lo)] > cles[std::size_t(hi)])
                echanger(cles, elements, lo, hi);
            return;
        }
        echanger(cles, elements, hasardentre(lo, hi), hi);
        const float pivot = cles[std::size_t(hi)];
        int32_t i = lo, j = hi - 1;
        for (;;) {
            while (i <= j && cles[std::size_t(i)] < pivot)
                ++i;
            while (j >= i && cles[std::size_t(j)] > pivot)
                --j;
            if (i >= j)
                break;
            echanger(cles, elements, i++, j--);
        }
        echanger(cles, elements, i, hi);
        // The smaller side first (by recursion), the larger by the loop.
        if (i - lo < hi - i) {
            trirapide(cles, elements, lo, i - 1);
            lo = i + 1;
        } else {
            trirapide(cles, elements, i + 1, hi);
            hi = i - 1;
        }
    }
}

void listerfaces(int32_t c)
{
    const Camera3D* cam = camera(c);
    if (!cam)
        return;
    const Vecteur3 e = cam->position;
    const Vecteur3 q = differencevecteurs(e, directionangles(cam->angles));
    const bool parallele = cam->parallele == -1;
    const std::size_t places = std::min(listefaces3d.size(), profondeurs3d.size());
    std::size_t nombre = 0;
    for (int32_t o = premierobjet; o <= dernierobjet(); ++o) {
        const Objet3D* ob = objet(o);
        if (!ob || ob->visible != -1)
            continue;
        for (int32_t f = ob->premiereface; f <= derniereface(*ob); ++f) {
            const Face3D* fa = face(f);
            if (!fa || nombre >= places)
                continue;
            const Vecteur3 *e1 = sommet(fa->s1), *e2 = sommet(fa->s2), *e3 = sommet(fa->s3);
            if (!e1 || !e2 || !e3)
                continue;
            const Vecteur3 &p1 = sommetsecran3d[std::size_t(fa->s1)],
                           &p2 = sommetsecran3d[std::size_t(fa->s2)],
                           &p3 = sommetsecran3d[std::size_t(fa->s3)];
            if (!(p1.z > 0 && p2.z > 0 && p3.z > 0 && p1.z < 1 && p2.z < 1 && p3.z < 1))
                continue;
            if (!parallele && !(dansvue(*cam, sommetsvue3d[std::size_t(fa->s1)]) &&
                                dansvue(*cam, sommetsvue3d[std::size_t(fa->s2)]) &&
                                dansvue(*cam, sommetsvue3d[std::size_t(fa->s3)])))
                continue;
            const Vecteur3 n = normaleface(f);
            const bool devant = cosangle(differencevecteurs(e, centreface(f)), n) > 0 ||
                                cam->facesarriere == -1 || (parallele && cosangle(q, n) > 0);
            if (!devant)
                continue;
            float somme = p1.z + p2.z;
            somme += p3.z;
            profondeurs3d[nombre] = -somme;
            listefaces3d[nombre] = f;
            ++nombre;
        }
    }
    for (std::size_t k = nombre; k < listefaces3d.size() && listefaces3d[k] != 0; ++k)
        listefaces3d[k] = 0;
    trirapide(profondeurs3d, listefaces3d, 0, int32_t(nombre) - 1);
}

} // namespace Moteur3D
