// The first three stages of a render: every vertex from its stored position
// to the world (each object's scale, turns, position and parent), to the
// camera's frame (the inverse of the camera's placement) and to the picture
// (a perspective or parallel projection, with a depth of 0 on the near
// plane and 1 on the far one). Matrices are rebuilt only when out of date.
#include "graphics/3d/rendu3d.h"

namespace Moteur3D
{

// Takes two passes over the objects. The first hands an out-of-date mark (recalcul at -1) from
// parent to child, the second rebuilds the marked matrices and moves the vertices. Both go in
// rising object number, so a mark runs down a whole chain, and a child finds its parent's matrix
// already rebuilt, when each parent has a lower number than its children.
void transformerobjets()
{
    const int32_t dernier = dernierobjet();
    // This needs its own pass: the second loop clears a parent's mark before it reaches the
    // children, which would then keep their old matrices.
    for (int32_t o = premierobjet; o <= dernier; ++o) {
        Objet3D* ob = objet(o);
        const Objet3D* parent = ob ? objet(ob->parent) : nullptr;
        if (ob && parent && parent->recalcul == -1)
            ob->recalcul = -1;
    }
    for (int32_t o = premierobjet; o <= dernier; ++o) {
        Objet3D* ob = objet(o);
        if (!ob)
            continue;
        if (ob->recalcul == -1) {
            ob->recalcul = 0;
            // Factors apply from left to right: scale first, about the object's own origin, then
            // the turns, then the position, then the parent. Changing the order moves the object
            // elsewhere.
            Matrice4 m = produitmatrices(matriceidentite(), matriceechelle(ob->echelle));
            m = produitmatrices(m, matricerotation(3, ob->anglez));
            m = produitmatrices(m, matricerotation(1, ob->anglex));
            m = produitmatrices(m, matricerotation(2, ob->angley));
            m = produitmatrices(m, matricetranslation(ob->position));
            const Objet3D* parent = objet(ob->parent);
            // A parent matrix equal to the null one is left out, since multiplying by it would
            // wipe out the child's own placement.
            if (parent && !matricesegales(parent->matrice, matricenulle()))
                m = produitmatrices(m, parent->matrice);
            ob->matrice = m;
        }
        // Runs even when the matrix was not rebuilt, so edits to the stored vertices show without
        // marking the object.
        for (int32_t v = ob->premiersommet; v <= derniersommet(*ob); ++v)
            if (v >= 0 && std::size_t(v) < sommets3d.size() && std::size_t(v) < sommetsmonde3d.size())
                sommetsmonde3d[std::size_t(v)] = transformerpoint(sommets3d[std::size_t(v)], ob->matrice);
    }
}

// Reads sommetsmonde3d, so transformerobjets must have run first. Invisible objects are converted
// too; only projetersommets skips them.
void transformervue(int32_t c)
{
    Camera3D* cam = camera(c);
    if (!cam)
        return;
    for (int32_t o = premierobjet; o <= dernierobjet(); ++o) {
        const Objet3D* ob = objet(o);
        if (!ob)
            continue;
        // Rebuilt at the first existing object and then reused for the others; with no object at
        // all the mark stays set.
        if (cam->recalcul == -1) {
            cam->recalcul = 0;
            Matrice4 m = produitmatrices(matriceidentite(), matricerotation(3, cam->angles.x));
            m = produitmatrices(m, matricerotation(1, cam->angles.y));
            m = produitmatrices(m, matricerotation(2, cam->angles.z));
            m = produitmatrices(m, matricetranslation(cam->position));
            // The inverse moves the world instead of the camera: with the camera at (0, 0, -10)
            // and no turn, the world's origin lands at z = 10.
            cam->matrice = matriceinverse(m);
        }
        for (int32_t v = ob->premiersommet; v <= derniersommet(*ob); ++v)
            if (v >= 0 && std::size_t(v) < sommetsvue3d.size() && std::size_t(v) < sommetsmonde3d.size())
                sommetsvue3d[std::size_t(v)] = transformerpoint(sommetsmonde3d[std::size_t(v)], cam->matrice);
    }
}

Matrice4 matriceprojection(float p, float n, float f, float sx, float sy, float cx, float cy,
                           int16_t parallele, float k)
{
    // These bounds would divide by zero or reverse the depth. With the null matrix every w is 0,
    // so projetersommets leaves the screen vertices as they were.
    if (n <= 0 || n >= f)
        return matricenulle();
    auto r = [](double v) { return static_cast<float>(v); };
    if (parallele == 0) {
        const float pn = r(double(p) / n);
        // After the division by w = z * p / n, the depth is f / (f - n) * (1 - n / z). With n = 1
        // and f = 101, z = 1 gives 0, z = 2 already 0.505 and z = 101 gives 1. The minus on sy
        // turns upward y into downward rows.
        return creermatrice(
            {sx, 0, 0, 0}, {0, -sy, 0, 0},
            {r(double(cx) * pn), r(double(cy) * pn), r(double(p) * f / ((double(f) - n) * n)), pn},
            {0, 0, r(-(double(p) * f) / (double(f) - n)), 0});
    }
    // Here w stays 1 and the depth is linear: with n = 1 and f = 101, z = 51 gives 0.5.
    return creermatrice({k, 0, 0, 0}, {0, -k, 0, 0}, {0, 0, r(1 / (double(f) - n)), 0},
                        {cx, cy, r(-double(n) / (double(f) - n)), 1});
}

void projetersommets(Surface3D& surface, int32_t c)
{
    const Camera3D* cam = camera(c);
    if (!cam)
        return;
    const auto cx = static_cast<float>(surface.largeurpixels() / 2.0);
    const auto cy = static_cast<float>(surface.hauteurpixels() / 2.0);
    // The half angle spans the longer side. For 800 x 600, s is 400, so a point at the half angle
    // sideways lands on column 400 + 400 = 800.
    const float s = cx > cy ? cx : cy;
    const auto p = static_cast<float>(double(cam->tandemiangle) * cam->proche);
    const Matrice4 projection =
        matriceprojection(p, cam->proche, cam->lointain, s, s, cx, cy, cam->parallele, cam->echelleparallele);
    for (int32_t o = premierobjet; o <= dernierobjet(); ++o) {
        const Objet3D* ob = objet(o);
        if (!ob || ob->visible != -1)
            continue;
        for (int32_t v = ob->premiersommet; v <= derniersommet(*ob); ++v) {
            if (v < 0 || std::size_t(v) >= sommetsecran3d.size() || std::size_t(v) >= sommetsvue3d.size())
                continue;
            const Vecteur4 h = transformerpoint4(sommetsvue3d[std::size_t(v)], projection);
            // A vertex in the camera's own plane cannot be divided and keeps its former screen
            // value. In perspective, one behind the camera has a negative w and gets a depth above
            // 1.
            if (h.w == 0)
                continue;
            sommetsecran3d[std::size_t(v)] = vecteurfois({h.x, h.y, h.z}, static_cast<float>(1.0 / h.w));
        }
    }
}

} // namespace Moteur3D
