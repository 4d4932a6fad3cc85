// Objects of a fixed size: the box, the regular tetrahedron and the two
// markers whose single face names no vertex (the segment and the point);
// and the colour gradient of an object's faces along an axis.
#include <array>

#include "graphics/3d/moteur3d.h"

namespace Moteur3D
{

namespace
{

// Builds small fixed meshes from constant tables and colours the faces of an existing object. Each
// creator lists its vertices and its faces, with corners counted from 0, and hands both to
// construire, which reserves the runs with creerobjet and turns the corners into numbers of the
// global vertex table. A failed creation gives 0, which the creators pass on to their caller.
// degradeaxe stands apart: it reads the object's box and changes only face colours and speculaire.
struct Coins {
    int32_t a, b, c;
};

// A new object of the given vertices and faces (corners relative to its
// first vertex); 0 when it cannot be made.
template <std::size_t V, std::size_t F>
int32_t construire(const std::array<Vecteur3, V>& sommets, const std::array<Coins, F>& faces)
{
    // The counts come from the array sizes, so the reserved runs match the tables written below.
    const int32_t o = creerobjet(int32_t(V), int32_t(F));
    if (o == 0)
        return 0;
    const Objet3D& ob = objets3d[std::size_t(o)];
    for (std::size_t k = 0; k < V; ++k)
        if (Vecteur3* s = sommet(ob.premiersommet + int32_t(k)))
            *s = sommets[k];
    for (std::size_t k = 0; k < F; ++k)
        if (Face3D* f = face(ob.premiereface + int32_t(k))) {
            *f = Face3D{};
            // With a first vertex of 9, corner 0 becomes 9 and corner 7 becomes 16. A negative
            // corner becomes 0, which names no vertex since the numbers start at 1.
            f->s1 = faces[k].a < 0 ? 0 : ob.premiersommet + faces[k].a;
            f->s2 = faces[k].b < 0 ? 0 : ob.premiersommet + faces[k].b;
            f->s3 = faces[k].c < 0 ? 0 : ob.premiersommet + faces[k].c;
        }
    return o;
}

// A marker's face: no vertex.
constexpr Coins aucun{-1, -1, -1};

// Axis 1 is x, 2 is y, and any other value reads z, so the caller has to check the range itself.
float coordonnee(const Vecteur3& v, int32_t axe)
{
    return axe == 1 ? v.x : axe == 2 ? v.y : v.z;
}

} // namespace

int32_t creerpave(const Vecteur3& t)
{
    // The box grows from the origin and is not centred on it. Vertices 0 to 3 lie at y = 0, and 4
    // to 7 above them in the same order.
    const std::array<Vecteur3, 8> sommets{{{0, 0, 0},
                                           {t.x, 0, 0},
                                           {t.x, 0, t.z},
                                           {0, 0, t.z},
                                           {0, t.y, 0},
                                           {t.x, t.y, 0},
                                           {t.x, t.y, t.z},
                                           {0, t.y, t.z}}};
    // Two rows make one side, split along a diagonal: {0, 4, 5} and {0, 5, 1} share the edge 0-5.
    // With positive sizes, the order of the corners makes (b - a) x (c - a) point out of the box;
    // swapping two corners would turn a face inwards.
    const std::array<Coins, 12> faces{{{0, 4, 5},
                                       {0, 5, 1},
                                       {1, 5, 6},
                                       {1, 6, 2},
                                       {2, 6, 7},
                                       {2, 7, 3},
                                       {3, 7, 4},
                                       {3, 4, 0},
                                       {3, 0, 1},
                                       {3, 1, 2},
                                       {4, 7, 6},
                                       {4, 6, 5}}};
    return construire(sommets, faces);
}

int32_t creertetraedre(float taille)
{
    // Four corners of the unit cube, no two joined by a cube edge, all lie sqrt(2) apart, which
    // makes the solid regular.
    const std::array<Vecteur3, 4> sommets{{{0, 0, 0}, {1, 0, 1}, {1, 1, 0}, {0, 1, 1}}};
    const std::array<Coins, 4> faces{{{1, 2, 3}, {1, 0, 2}, {2, 0, 3}, {3, 0, 1}}};
    const int32_t o = construire(sommets, faces);
    if (o == 0)
        return 0;
    recentrerobjet(o);
    const Vecteur3* premier = sommet(objets3d[std::size_t(o)].premiersommet);
    // Must be read after recentring: the first vertex starts at the origin, where its length would
    // be 0. It is then about 0.866 from the centre, so taille is the distance from centre to
    // vertex, not the edge; a taille of 10 gives edges of about 16.33.
    const float l = premier ? longueur(*premier) : 0;
    const float k = static_cast<float>(double(taille) / l);
    transformerobjet(o, matriceechelle(vecteurfois(vecteurun(), k)));
    return o;
}

int32_t creersegment(const Vecteur3& a, const Vecteur3& b)
{
    // No face uses the two ends, so nettoyerobjet would drop them both as unused vertices.
    return construire(std::array<Vecteur3, 2>{a, b}, std::array<Coins, 1>{aucun});
}

int32_t creerpointisole(const Vecteur3& p)
{
    return construire(std::array<Vecteur3, 1>{p}, std::array<Coins, 1>{aucun});
}

void degradeaxe(int32_t o, int32_t axe, const Couleur3D& c1, const Couleur3D& c2, float speculaire)
{
    const Objet3D* ob = objet(o);
    if (!ob)
        return;
    const bool valide = axe >= 1 && axe <= 3;
    const float minimum = coordonnee(coinminimum(o), axe);
    // Stays 0 for an axis outside 1 to 3 and for an object flat along the axis; each coloured face
    // then takes c1, with no division.
    const float etendue = valide ? static_cast<float>(double(coordonnee(coinmaximum(o), axe)) - minimum) : 0;
    for (int32_t f = ob->premiereface; f <= derniereface(*ob); ++f) {
        Face3D* fa = face(f);
        if (!fa)
            continue;
        // A face with a corner that cannot be found, such as a marker's, keeps its colour and
        // speculaire.
        const Vecteur3 *a = sommet(fa->s1), *b = sommet(fa->s2), *c = sommet(fa->s3);
        if (!a || !b || !c)
            continue;
        // The face is placed by the mean of its corners. On a box 3 high, along y, a side triangle
        // with corners at 0, 3, 3 has its centre at 2 and takes the colour at 2/3, while the top
        // takes c2 and the bottom c1.
        const auto centre = static_cast<float>(
            (double(coordonnee(*a, axe)) + coordonnee(*b, axe) + coordonnee(*c, axe)) / 3.0);
        const auto ecart = static_cast<float>(double(centre) - minimum);
        fa->couleur =
            etendue != 0 ? interpolercouleurs(c1, c2, static_cast<float>(double(ecart) / etendue)) : c1;
        fa->speculaire = speculaire;
    }
}

} // namespace Moteur3D
