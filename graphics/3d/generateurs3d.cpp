// The curved primitives, all built by one scheme: a grid of L rows of C + 1
// vertices, row by row, each cell split into two triangles whose corners
// turn so that their normals point out of the solid; then the cleaning
// merges the pole copies and the seam column and drops the collapsed
// triangles, and the compaction moves the object into runs of its final
// size. Members: sphere, closed upper hemisphere, torus, flat grid, and the
// capped solids of revolution (cylinder, cone, cylinder sector).
#include <cmath>
#include <functional>
#include <memory>

#include "graphics/3d/moteur3d.h"

namespace Moteur3D
{

namespace
{

float flottant(double v)
{
    return static_cast<float>(v);
}

// (cos a sin b, -sin a, cos a cos b): (0, 0, 1) turned by a about X, then by
// b about Y.
Vecteur3 direction(float a, float b)
{
    return directionangles(creerangles(0, a, b));
}

// Writes the faces of one grid: `ajouter` stores a face and answers false
// when its number lies past the face table.
struct Faces {
    int32_t premiere = 0, nombre = 0;
    bool ajouter(int32_t a, int32_t b, int32_t c)
    {
        Face3D* fa = face(premiere + nombre);
        if (!fa)
            return false;
        *fa = Face3D{};
        fa->s1 = a;
        fa->s2 = b;
        fa->s3 = c;
        ++nombre;
        return true;
    }
};

// p(i, j) of a grid whose rows hold `largeur` vertices from `premier`.
struct Numeros {
    int32_t premier, largeur;
    int32_t operator()(int32_t i, int32_t j) const { return premier + (i - 1) * largeur + (j - 1); }
};

using Point = std::function<Vecteur3(int32_t i, int32_t j)>;
// The cells' faces: false when the face table is full.
using Cellules = std::function<bool(Faces& faces, const Numeros& p)>;

// The two faces of each cell of rows 1..L-1 and columns 1..C.
bool cellules(Faces& faces, const Numeros& p, int32_t L, int32_t C, bool deuxfaces = false)
{
    for (int32_t i = 1; i < L; ++i)
        for (int32_t j = 1; j <= C; ++j) {
            const int32_t a = p(i, j), b = p(i + 1, j), c = p(i + 1, j + 1), d = p(i, j + 1);
            if (!faces.ajouter(a, b, c) || !faces.ajouter(a, c, d))
                return false;
            if (deuxfaces && (!faces.ajouter(a, c, b) || !faces.ajouter(a, d, c)))
                return false;
        }
    return true;
}

// The scheme: a working object on top of the tables, L rows of C + 1
// vertices, the faces, the cleaning and the compaction.
int32_t grille(int32_t L, int32_t C, const Point& point, const Cellules& faire)
{
    const int32_t o = creerobjet(0, 0);
    if (o == 0)
        return 0;
    Objet3D& ob = objets3d[std::size_t(o)];
    int32_t k = 1;
    for (int32_t i = 1; i <= L; ++i)
        for (int32_t j = 1; j <= C + 1; ++j) {
            Vecteur3* s = sommet(ob.premiersommet + k - 1);
            if (!s) {
                supprimerobjet(o);
                return 0;
            }
            *s = point(i, j);
            ++k;
        }
    ob.nbsommets = k - 1;
    Faces faces{ob.premiereface, 0};
    if (!faire(faces, Numeros{ob.premiersommet, C + 1})) {
        supprimerobjet(o);
        return 0;
    }
    ob.nbfaces = faces.nombre;
    nettoyerobjet(o);
    return compacterobjet(o);
}

// The rim point at angle t and height y: (r sin t, y, r cos t).
Vecteur3 bord(float rayon, float t, float y)
{
    return sommevecteurs(creervecteur(0, y, 0), vecteurfois(direction(0, t), rayon));
}

} // namespace

int32_t creersphere(float rayon, int32_t colonnes, int32_t bandes)
{
    if (colonnes < 1 || bandes < 1)
        return 0;
    const float pasl = flottant(2 * pi / colonnes), pasp = flottant(pi / bandes);
    return grille(
        bandes + 1, colonnes,
        [=](int32_t i, int32_t j) {
            const float phi = flottant(flottant((i - 1) * double(pasp)) - pi / 2);
            return vecteurfois(direction(phi, flottant((j - 1) * double(pasl))), rayon);
        },
        [=](Faces& faces, const Numeros& p) { return cellules(faces, p, bandes + 1, colonnes); });
}

int32_t creerdemisphere(float rayon, int32_t colonnes, int32_t bandes)
{
    if (colonnes < 1 || bandes < 1)
        return 0;
    const float pasligne = flottant(2 * pi / colonnes), pascolonne = flottant((pi / 2) / bandes);
    return grille(
        bandes + 2, colonnes,
        [=](int32_t i, int32_t j) {
            if (i == bandes + 2)
                return vecteurnul();
            const float phi = flottant(flottant((i - 1) * double(pasligne)) - pi / 2);
            return vecteurfois(direction(phi, flottant((j - 1) * double(pascolonne))), rayon);
        },
        [=](Faces& faces, const Numeros& p) { return cellules(faces, p, bandes + 2, colonnes); });
}

int32_t creertore(float grandrayon, float rayontube, int32_t segments, int32_t segmentstube)
{
    if (segments < 1 || segmentstube < 1)
        return 0;
    const float pasl = flottant(2 * pi / segments), pasp = flottant(2 * pi / segmentstube);
    return grille(
        segmentstube + 1, segments,
        [=](int32_t i, int32_t j) {
            const float lambda = flottant((j - 1) * double(pasl));
            const float phi = flottant(flottant((i - 1) * double(pasp)) - pi / 2);
            return sommevecteurs(vecteurfois(direction(0, lambda), grandrayon),
                                 vecteurfois(direction(phi, lambda), rayontube));
        },
        [=](Faces& faces, const Numeros& p) { return cellules(faces, p, segmentstube + 1, segments); });
}

int32_t creerplan(float largeur, float profondeur, int32_t colonnes, int32_t lignes, bool deuxfaces)
{
    if (colonnes < 1 || lignes < 1)
        return 0;
    const float pasx = flottant(double(largeur) / colonnes), pasz = flottant(double(profondeur) / lignes);
    return grille(
        lignes + 1, colonnes,
        [=](int32_t i, int32_t j) {
            return creervecteur(flottant((j - 1) * double(pasx)), 0, flottant((i - 1) * double(pasz)));
        },
        [=](Faces& faces, const Numeros& p) { return cellules(faces, p, lignes + 1, colonnes, deuxfaces); });
}

// ---- Capped solids: rows on the axis make the caps.

int32_t creercylindre(float rayon, float hauteur, int32_t segments)
{
    if (segments < 1)
        return 0;
    const float pas = flottant(2 * pi / segments), pash = flottant(hauteur / 1.0);
    return grille(
        4, segments,
        [=](int32_t i, int32_t j) {
            if (i == 1)
                return creervecteur(0, hauteur, 0);
            if (i == 4)
                return vecteurnul();
            return bord(rayon, flottant((j - 1) * double(pas)), flottant(hauteur - (i - 2) * double(pash)));
        },
        [=](Faces& faces, const Numeros& p) { return cellules(faces, p, 4, segments); });
}

int32_t creercone(float rayon, float hauteur, int32_t segments)
{
    if (segments < 1)
        return 0;
    const float pas = flottant(2 * pi / segments), pash = flottant(hauteur / 1.0);
    return grille(
        3, segments,
        [=](int32_t i, int32_t j) {
            if (i == 1)
                return creervecteur(0, hauteur, 0);
            if (i == 3)
                return vecteurnul();
            return bord(rayon, flottant((j - 1) * double(pas)), flottant(hauteur - 1 * double(pash)));
        },
        [=](Faces& faces, const Numeros& p) { return cellules(faces, p, 3, segments); });
}

int32_t creersecteurcylindre(float rayon, float hauteur, float angle1, float angle2, int32_t segments)
{
    if (segments < 1)
        return 0;
    const int32_t n = segments;
    const float pas = flottant(2 * pi / n), pash = flottant(hauteur / 1.0);
    // The first column within a step of a1 moves onto a1, the first later
    // one within a step of a2 onto a2; the flag carries from row 2 to row 3.
    auto chercherfin = std::make_shared<bool>(false);
    return grille(
        4, n,
        [=](int32_t i, int32_t j) {
            if (i == 1)
                return creervecteur(0, hauteur, 0);
            if (i == 4)
                return vecteurnul();
            const float y = flottant(hauteur - (i - 2) * double(pash));
            float t = flottant((j - 1) * double(pas));
            if (!*chercherfin) {
                if (std::fabs(double(t) - angle1) <= pas) {
                    t = angle1;
                    *chercherfin = true;
                }
            } else if (std::fabs(double(t) - angle2) <= pas) {
                t = angle2;
                *chercherfin = false;
            }
            if (t < angle1 || t > angle2)
                return creervecteur(0, y, 0);
            return bord(rayon, t, y);
        },
        [=](Faces& faces, const Numeros& p) {
            for (int32_t i = 1; i <= 3; ++i) {
                for (int32_t j = 1; j <= n; ++j) {
                    const int32_t a = p(i, j), b = p(i + 1, j), c = p(i + 1, j + 1), d = p(i, j + 1);
                    if (!faces.ajouter(a, b, c) || !faces.ajouter(a, c, d))
                        return false;
                }
                // The extra column joins the row's last vertex with the
                // first vertices of the next two rows (the cut wall at
                // column 1's angle, or collapsed faces the cleaning drops).
                const int32_t a = p(i, n + 1), b = p(i + 1, n + 1), c = p(i + 2, 1), d = p(i + 1, 1);
                if (!faces.ajouter(a, b, c) || !faces.ajouter(a, c, d))
                    return false;
            }
            return true;
        });
}

} // namespace Moteur3D
