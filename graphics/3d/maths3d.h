// The mesh engine's value types and pure routines: 3-component vectors,
// homogeneous vectors, 4 x 4 matrices, pixel positions and colour triples.
//
// Conventions every part of the engine relies on:
// - Points are row vectors on the left of a matrix: p' = p . M, with
//   p = (x, y, z, 1); a translation sits in row 4, and in A . B the
//   transform A applies first.
// - Angles are radians; a positive angle turns counter-clockwise seen from
//   the positive end of the axis (right-handed). Axis 1 = X, 2 = Y, 3 = Z.
// - Every routine computes in double precision and rounds each real result
//   to float as it returns it; a routine built from others works on their
//   float results.
// - A real becomes an integer by rounding to nearest, ties to even. A
//   colour component that leaves the 16-bit range becomes 0 (that
//   component only); a pixel position that leaves the 32-bit range is
//   refused (std::nullopt), and the caller skips its step.
// - Colour values are red + 256 green + 65536 blue (red in the low byte).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace Moteur3D
{

// The decimal pi of the engine's generators and orbits.
inline constexpr double pi = 3.14159265358979;

struct Vecteur3 {
    float x = 0, y = 0, z = 0;
};
struct Vecteur4 {
    float x = 0, y = 0, z = 0, w = 0;
};
// Four rows, row 1 first: element (i, j) is component j of row i.
struct Matrice4 {
    std::array<Vecteur4, 4> lignes{};
};
struct PointEcran {
    int32_t x = 0, y = 0;
};
// Components are 0..255 in ordinary use; sums may exceed 255.
struct Couleur3D {
    int16_t rouge = 0, vert = 0, bleu = 0;
};

// ---- Vectors.
Vecteur3 creervecteur(float x, float y, float z);
inline Vecteur3 creerangles(float x, float y, float z)
{
    return creervecteur(x, y, z);
}
inline Vecteur3 copiervecteur(const Vecteur3& a)
{
    return a;
}
inline Vecteur3 vecteurnul()
{
    return {};
}
inline Vecteur3 vecteurun()
{
    return {1, 1, 1};
}
bool vecteursegaux(const Vecteur3& a, const Vecteur3& b);
Vecteur3 sommevecteurs(const Vecteur3& a, const Vecteur3& b);
Vecteur3 differencevecteurs(const Vecteur3& a, const Vecteur3& b);
Vecteur3 vecteurfois(const Vecteur3& a, float s);
Vecteur3 interpoler(const Vecteur3& a, const Vecteur3& b, float t);
float produitscalaire(const Vecteur3& a, const Vecteur3& b);
Vecteur3 produitvectoriel(const Vecteur3& a, const Vecteur3& b);
float longueur(const Vecteur3& a);
float distance(const Vecteur3& a, const Vecteur3& b);
// (0, 0, 0) for a zero vector.
Vecteur3 normaliser(const Vecteur3& a);
// 0 when either vector is (0, 0, 0).
float cosangle(const Vecteur3& a, const Vecteur3& b);
// The component of a along b; (0, 0, 0) when b is zero.
Vecteur3 projection(const Vecteur3& a, const Vecteur3& b);
// a reflected by the surface of normal n when it meets the surface from
// its front (negative cosine); (0, 0, 0) otherwise.
Vecteur3 reflexion(const Vecteur3& a, const Vecteur3& n);
// (0, 0, 1) turned by a.y about X, then by a.z about Y: (cos a.y sin a.z,
// -sin a.y, cos a.y cos a.z). a.x is not used.
Vecteur3 directionangles(const Vecteur3& a);
inline Vecteur4 pointhomogene(const Vecteur3& a)
{
    return {a.x, a.y, a.z, 1.0f};
}

// ---- Homogeneous vectors.
inline Vecteur4 creervecteur4(float x, float y, float z, float w)
{
    return {x, y, z, w};
}
bool vecteurs4egaux(const Vecteur4& a, const Vecteur4& b);
float produitscalaire4(const Vecteur4& a, const Vecteur4& b);
Vecteur4 vecteur4fois(const Vecteur4& a, float s);

// ---- Matrices.
Matrice4 creermatrice(const Vecteur4& r1, const Vecteur4& r2, const Vecteur4& r3, const Vecteur4& r4);
Matrice4 matriceidentite();
inline Matrice4 matricenulle()
{
    return {};
}
Matrice4 matriceechelle(const Vecteur3& s);
Matrice4 matricetranslation(const Vecteur3& t);
// About axis 1, 2 or 3; any other axis gives the zero matrix.
Matrice4 matricerotation(int axe, float angle);
Matrice4 produitmatrices(const Matrice4& a, const Matrice4& b);
Matrice4 matricefois(const Matrice4& m, float s);
Matrice4 transposee(const Matrice4& m);
bool matricesegales(const Matrice4& a, const Matrice4& b);
float determinant2(float a, float b, float c, float d);
float determinant3(float a1, float a2, float a3, float a4, float a5, float a6, float a7, float a8, float a9);
float determinantmatrice(const Matrice4& m);
// By cofactors; a singular matrix gives infinite and not-a-number elements.
Matrice4 matriceinverse(const Matrice4& m);
// Element (i, j), both 1..4.
float element(const Matrice4& m, int i, int j);
// The first three components of (p, 1) . M (w dropped, nothing divided).
Vecteur3 transformerpoint(const Vecteur3& p, const Matrice4& m);
Vecteur4 transformerpoint4(const Vecteur3& p, const Matrice4& m);

// ---- Pixel positions.
inline PointEcran creerpoint(int32_t x, int32_t y)
{
    return {x, y};
}
PointEcran differencepoints(const PointEcran& a, const PointEcran& b); // wrapping
// x and y rounded (ties to even); refused outside the 32-bit range.
std::optional<PointEcran> pointecran(const Vecteur3& projete);
inline Vecteur3 pointenvecteur(const PointEcran& a)
{
    return {float(a.x), float(a.y), 0};
}

// ---- Colours.
Couleur3D sommecouleurs(const Couleur3D& a, const Couleur3D& b); // 16-bit wrapping
Couleur3D couleurfois(const Couleur3D& c, float s);
Couleur3D interpolercouleurs(const Couleur3D& a, const Couleur3D& b, float t);
Couleur3D decomposercouleur(int32_t valeur);
// Components above 255 count as 255, below 0 as 0.
int32_t valeurcouleur(const Couleur3D& c);
// Reseeds the engine's generator from the clock, then draws red, green
// and blue, each round(255 u) for a fresh uniform u in [0, 1).
Couleur3D couleuraleatoire();
// A fresh uniform number in [0, 1) of the engine's generator (one
// generator, used on the thread that runs scripts only).
double aleatoire();
// Reseeds the engine's generator from the clock.
void reamorcer();

// A real rounded to the nearest 16-bit integer (ties to even); nullopt
// outside the range or not a number.
std::optional<int16_t> versentier16(double v);

} // namespace Moteur3D
