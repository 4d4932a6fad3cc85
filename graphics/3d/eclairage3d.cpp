// The lighting model: per light a spot cone, a Lambert diffuse term and a
// highlight without exponent, each light attenuated linearly between two
// distances; the sum limited to 255, then faded towards the camera's
// depth-cue colour. Two colour models: modulated (face colour times diffuse
// plus light colour times highlight) or plain (the light colours, then
// mixed with the face colour by its highlight weight).
#include <algorithm>

#include "graphics/3d/rendu3d.h"

namespace Moteur3D
{

namespace
{

float r(double v)
{
    return static_cast<float>(v);
}

float limiter(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

Vecteur3 monde(int32_t s)
{
    return s >= 0 && std::size_t(s) < sommetsmonde3d.size() ? sommetsmonde3d[std::size_t(s)] : Vecteur3{};
}

// The fraction of a linear fall-off from `debut` to `fin` at distance d;
// 1 when the two are equal.
float decroissance(float debut, float fin, float d)
{
    if (fin == debut)
        return 1;
    return limiter(r((double(fin) - d) / (double(fin) - debut)));
}

} // namespace

Vecteur3 centreface(int32_t f)
{
    const Face3D* fa = face(f);
    if (!fa)
        return {};
    const Vecteur3 a = monde(fa->s1), b = monde(fa->s2), c = monde(fa->s3);
    return {r((double(a.x) + b.x + c.x) / 3), r((double(a.y) + b.y + c.y) / 3),
            r((double(a.z) + b.z + c.z) / 3)};
}

Vecteur3 normaleface(int32_t f)
{
    const Face3D* fa = face(f);
    if (!fa)
        return {};
    const Vecteur3 a = monde(fa->s1);
    return produitvectoriel(differencevecteurs(monde(fa->s2), a), differencevecteurs(monde(fa->s3), a));
}

Couleur3D couleureclairee(const Vecteur3& p, const Vecteur3& n, int32_t f, int32_t c)
{
    const Face3D* fa = face(f);
    const Camera3D* cam = camera(c);
    if (!fa || !cam)
        return {};
    const Couleur3D cf = fa->couleur;
    const float kf = fa->speculaire;
    const bool reflets = cam->reflets == -1, attenuation = cam->attenuation == -1,
               module = cam->modulation == -1;
    Couleur3D a;
    float s = 0;
    for (int32_t l = premierelumiere; l <= dernierindice(premierelumiere, nblumieres); ++l) {
        const Lumiere3D* lu = lumiere(l);
        if (!lu || lu->allumee != -1)
            continue;
        float sigma = 1;
        if (lu->cosexterieur > 0) {
            sigma =
                std::max(0.0f, cosangle(directionangles(lu->angles), differencevecteurs(p, lu->position)));
            if (lu->cosexterieur != lu->cosinterieur)
                sigma = limiter(
                    r((double(lu->cosexterieur) - sigma) / (double(lu->cosexterieur) - lu->cosinterieur)));
        }
        const float d = std::max(0.0f, cosangle(differencevecteurs(lu->position, p), n));
        if (reflets) {
            const Vecteur3 reflet = reflexion(differencevecteurs(p, lu->position), n);
            s = std::max(0.0f, cosangle(reflet, differencevecteurs(cam->position, p)));
        }
        const float alpha =
            attenuation ? decroissance(lu->proche, lu->lointain, distance(p, lu->position)) : 1;
        if (module) {
            const Couleur3D somme =
                sommecouleurs(couleurfois(cf, d), couleurfois(lu->couleur, r(double(s) * kf)));
            a = sommecouleurs(a, couleurfois(somme, r(double(alpha) * sigma)));
        } else {
            a = sommecouleurs(a, couleurfois(lu->couleur, r((double(s) * kf + d) * alpha * sigma)));
        }
    }
    a.rouge = std::min<int16_t>(a.rouge, 255);
    a.vert = std::min<int16_t>(a.vert, 255);
    a.bleu = std::min<int16_t>(a.bleu, 255);
    const float phi =
        attenuation ? decroissance(cam->debutbrume, cam->finbrume, distance(p, cam->position)) : 1;
    if (module)
        return interpolercouleurs(cam->couleurbrume, a, phi);
    return interpolercouleurs(cam->couleurbrume, interpolercouleurs(cf, a, kf), phi);
}

} // namespace Moteur3D
