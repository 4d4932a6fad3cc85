// SIDE3D: the faces of the mesh scene. A and B answer for the last drawing
// (the face under a point, whether a face holds a point); C to H read,
// change or delete one face; E and I to M work on all faces of one object
// (cleaning, subdivision, one colour, random colours, a gradient along an
// axis, a blend towards a colour). Nothing is drawn until RENDER3D C.
#include <cmath>
#include <optional>

#include "graphics/3d/moteur3d.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/scene3d/famille3d.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

using namespace Moteur3D;

// A face number the letters accept: truncated (a negative one taken as 0
// when `negatifnul`), at most the face list's highest slot, and within 16
// bits (a larger number names no face).
std::optional<int32_t> numeroface(double v, bool negatifnul)
{
    double f = std::trunc(v);
    if (f < 0 && negatifnul)
        f = 0;
    if (!scenemaillage() || !(f >= 0) || f > 32767 || f >= double(listefaces3d.size()))
        return std::nullopt;
    return static_cast<int32_t>(f);
}

// Reads n numbers (the object's number first) and answers the object,
// or 0 when there is none of that number.
int32_t lireobjet(int n, bool tronquer = false)
{
    if (n == 1) {
        lireoperande(modenombre);
        if (etatexec != 0)
            return 0;
        tabargs[0] = valnum;
    } else {
        lirenombres(static_cast<int16_t>(n), tronquer ? 1 : 0);
        if (etatexec != 0)
            return 0;
    }
    const int32_t o = numeroobjet(tabargs[0]);
    return objetvalide(o) ? o : 0;
}

double lireface()
{
    lireoperande(modenombre);
    return valnum;
}

void pointdansfacelettre()
{
    lirenombres(3, 1);
    if (etatexec != 0)
        return;
    const auto f = numeroface(tabargs[2], false);
    const PointEcran p{entier32(tabargs[0]), entier32(tabargs[1])};
    gadgets::rendre(gadgets::oui(f && pointdansface(p, *f)));
}

void lirecouleur()
{
    const double v = lireface();
    if (etatexec != 0)
        return;
    const auto f = numeroface(v, false);
    const Face3D* fa = f ? face(*f) : nullptr;
    if (!fa) {
        gadgets::rendre({0, 0});
        return;
    }
    gadgets::rendre({double(valeurcouleur(fa->couleur)), fa->speculaire});
}

void ecrirecouleur()
{
    lirenombres(3, 0);
    if (etatexec != 0)
        return;
    const auto f = numeroface(tabargs[0], false);
    Face3D* fa = f ? face(*f) : nullptr;
    if (!fa)
        return;
    fa->couleur = decomposercouleur(entier32(tabargs[1]));
    fa->speculaire = static_cast<float>(tabargs[2]);
}

} // namespace

void execside3d()
{
    switch (lirelettre()) {
    case 'A': {
        lirenombres(2, 1);
        if (etatexec == 0)
            gadgets::rendre(scenemaillage() ? faceaupoint({entier32(tabargs[0]), entier32(tabargs[1])}) : 0);
        break;
    }
    case 'B':
        pointdansfacelettre();
        break;
    case 'C': {
        const double v = lireface();
        if (etatexec != 0)
            break;
        const auto f = numeroface(v, true);
        gadgets::rendre(f ? objetdelaface(*f) : 0);
        break;
    }
    case 'D': {
        const double v = lireface();
        if (etatexec != 0)
            break;
        if (const auto f = numeroface(v, true))
            supprimerface(*f);
        break;
    }
    case 'E':
        if (const int32_t o = lireobjet(1))
            nettoyerobjet(o);
        break;
    case 'F': {
        const int32_t o = lireobjet(1);
        if (etatexec != 0)
            break;
        if (o == 0)
            gadgets::rendre({0, 0});
        else
            gadgets::rendre({double(objets3d[std::size_t(o)].premiereface),
                             double(derniereface(objets3d[std::size_t(o)]))});
        break;
    }
    case 'G':
        lirecouleur();
        break;
    case 'H':
        ecrirecouleur();
        break;
    case 'I': {
        const int32_t o = lireobjet(3, true);
        if (o == 0)
            break;
        const auto niveaux = static_cast<int32_t>(borner(tabargs[2], 1, 10));
        if (borner(tabargs[1], 0, 1) == 1)
            subdiviserfaces(o, niveaux);
        else
            subdivisercentres(o, niveaux);
        break;
    }
    case 'J':
        if (const int32_t o = lireobjet(3))
            colorerobjet(o, decomposercouleur(entier32(tabargs[1])), static_cast<float>(tabargs[2]));
        break;
    case 'K':
        if (const int32_t o = lireobjet(1))
            facesaleatoires(o);
        break;
    case 'L':
        if (const int32_t o = lireobjet(5))
            degradeaxe(o, static_cast<int32_t>(entierborne(tabargs[1], 0, 2)) + 1,
                       decomposercouleur(entier32(tabargs[2])), decomposercouleur(entier32(tabargs[3])),
                       static_cast<float>(tabargs[4]));
        break;
    case 'M':
        if (const int32_t o = lireobjet(4))
            melangerfaces(o, decomposercouleur(entier32(tabargs[1])), static_cast<float>(tabargs[2]),
                          static_cast<float>(tabargs[3]));
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
