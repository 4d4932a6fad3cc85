/*
 * Supplies the vector, matrix, pixel and colour arithmetic of the engine, mostly computing in
 * double and rounding to float when a result is stored. Points are row vectors multiplied from the
 * left, so in a product the left matrix acts first and a translation sits in the fourth row.
 * Matrix rows and columns are numbered from 1 in the calls, while the stored rows start at 0. The
 * inverse and the determinants rest on the same minors, and rotations feed the direction of a set
 * of angles. Random numbers and colours share one generator, whose state carries over from call to
 * call.
 */
#include "graphics/3d/maths3d.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <random>

namespace Moteur3D
{

namespace
{

// Narrowing is spelled out because a braced list of floats does not accept a double that is no
// constant.
float f(double v)
{
    return static_cast<float>(v);
}

// Seeded from the clock on first use, then shared by the draws and by reamorcer.
std::mt19937& generateur()
{
    static std::mt19937 g(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return g;
}

// A colour component from a real: rounded, 0 outside the 16-bit range.
int16_t composante(double v)
{
    return versentier16(v).value_or(0);
}

} // namespace

// Rounds first and checks the range afterwards, so -32768.4 is accepted and 32767.5 is not. In the
// default rounding mode halves go to the even neighbour: 2.5 gives 2.
std::optional<int16_t> versentier16(double v)
{
    const double r = std::nearbyint(v);
    // Written as a negated test so that NaN, which fails both comparisons, is refused too.
    if (!(r >= -32768.0 && r <= 32767.0))
        return std::nullopt;
    return static_cast<int16_t>(r);
}

// ---- Vectors.

Vecteur3 creervecteur(float x, float y, float z)
{
    return {x, y, z};
}

// Exact comparison without tolerance: 0 equals -0, and a vector holding NaN differs even from
// itself.
bool vecteursegaux(const Vecteur3& a, const Vecteur3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

Vecteur3 sommevecteurs(const Vecteur3& a, const Vecteur3& b)
{
    return {f(double(a.x) + b.x), f(double(a.y) + b.y), f(double(a.z) + b.z)};
}

Vecteur3 differencevecteurs(const Vecteur3& a, const Vecteur3& b)
{
    return {f(double(a.x) - b.x), f(double(a.y) - b.y), f(double(a.z) - b.z)};
}

Vecteur3 vecteurfois(const Vecteur3& a, float s)
{
    return {f(double(a.x) * s), f(double(a.y) * s), f(double(a.z) * s)};
}

// t is not limited to 0..1; beyond it the line is extended, so from 2 to 6 with t = 1.5 gives 8.
Vecteur3 interpoler(const Vecteur3& a, const Vecteur3& b, float t)
{
    return {f(a.x + (double(b.x) - a.x) * t), f(a.y + (double(b.y) - a.y) * t),
            f(a.z + (double(b.z) - a.z) * t)};
}

float produitscalaire(const Vecteur3& a, const Vecteur3& b)
{
    return f(double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z);
}

// The order matters: x by y gives z, and swapping the arguments turns the result round.
Vecteur3 produitvectoriel(const Vecteur3& a, const Vecteur3& b)
{
    return {determinant2(a.y, a.z, b.y, b.z), -determinant2(a.x, a.z, b.x, b.z),
            determinant2(a.x, a.y, b.x, b.y)};
}

// The squares are summed in double, so components near 1e30, whose squares exceed a float, still
// give a finite length.
float longueur(const Vecteur3& a)
{
    return f(std::sqrt(double(a.x) * a.x + double(a.y) * a.y + double(a.z) * a.z));
}

float distance(const Vecteur3& a, const Vecteur3& b)
{
    return longueur(differencevecteurs(a, b));
}

// A vector of length 0 stays zero instead of being divided by 0.
Vecteur3 normaliser(const Vecteur3& a)
{
    const float l = longueur(a);
    if (l == 0)
        return {};
    return vecteurfois(a, f(1.0 / l));
}

// A zero vector gives 0, as if perpendicular, so tests for a cosine above 0 fail on it.
float cosangle(const Vecteur3& a, const Vecteur3& b)
{
    const Vecteur3 zero;
    if (vecteursegaux(a, zero) || vecteursegaux(b, zero))
        return 0;
    return produitscalaire(normaliser(a), normaliser(b));
}

// The length of b does not matter, only its line: (3, 4, 0) on (2, 0, 0) gives (3, 0, 0).
Vecteur3 projection(const Vecteur3& a, const Vecteur3& b)
{
    const Vecteur3 n = normaliser(b);
    return vecteurfois(n, produitscalaire(a, n));
}

// Only a vector running against n is reflected; otherwise the result is zero. For (1, -1, 0) and n
// = (0, 1, 0) the projection is (0, -1, 0), and taking it away twice gives (1, 1, 0).
Vecteur3 reflexion(const Vecteur3& a, const Vecteur3& n)
{
    if (!(cosangle(a, n) < 0))
        return {};
    return differencevecteurs(a, vecteurfois(projection(a, n), 2));
}

// Turns the z axis by a.y about x, then by a.z about y; a.x is not read. With a.y = 0 and a.z a
// quarter turn, the result is about (1, 0, 0).
Vecteur3 directionangles(const Vecteur3& a)
{
    const Matrice4 m =
        produitmatrices(produitmatrices(matriceidentite(), matricerotation(1, a.y)), matricerotation(2, a.z));
    return transformerpoint({0, 0, 1}, m);
}

// ---- Homogeneous vectors.

bool vecteurs4egaux(const Vecteur4& a, const Vecteur4& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

float produitscalaire4(const Vecteur4& a, const Vecteur4& b)
{
    return f(double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w);
}

Vecteur4 vecteur4fois(const Vecteur4& a, float s)
{
    return {f(double(a.x) * s), f(double(a.y) * s), f(double(a.z) * s), f(double(a.w) * s)};
}

// ---- Matrices.

namespace
{

// Returns a reference so that matrices can be filled element by element. An index other than 1, 2
// or 3 means w.
float& composante4(Vecteur4& v, int j)
{
    return j == 1 ? v.x : j == 2 ? v.y : j == 3 ? v.z : v.w;
}

float composante4(const Vecteur4& v, int j)
{
    return j == 1 ? v.x : j == 2 ? v.y : j == 3 ? v.z : v.w;
}

Vecteur4 colonne(const Matrice4& m, int j)
{
    return {composante4(m.lignes[0], j), composante4(m.lignes[1], j), composante4(m.lignes[2], j),
            composante4(m.lignes[3], j)};
}

// Component j of (p, 1) . M, as produitscalaire4 of the point and column j.
float appliquer(const Vecteur3& p, const Matrice4& m, int j)
{
    const auto& l = m.lignes;
    return f(double(p.x) * composante4(l[0], j) + double(p.y) * composante4(l[1], j) +
             double(p.z) * composante4(l[2], j) + 1.0 * composante4(l[3], j));
}

// The determinant of m without row i and column j (both 1..4).
float mineur(const Matrice4& m, int i, int j)
{
    // Room for exactly nine elements, which holds only while i and j each strike out one row and
    // one column.
    std::array<float, 9> e{};
    std::size_t k = 0;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            if (r != i && c != j)
                e[k++] = element(m, r, c);
    return determinant3(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8]);
}

} // namespace

float element(const Matrice4& m, int i, int j)
{
    return composante4(m.lignes[static_cast<std::size_t>(i - 1)], j);
}

Matrice4 creermatrice(const Vecteur4& r1, const Vecteur4& r2, const Vecteur4& r3, const Vecteur4& r4)
{
    return {{r1, r2, r3, r4}};
}

Matrice4 matriceidentite()
{
    return creermatrice({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1});
}

Matrice4 matriceechelle(const Vecteur3& s)
{
    return creermatrice({s.x, 0, 0, 0}, {0, s.y, 0, 0}, {0, 0, s.z, 0}, {0, 0, 0, 1});
}

Matrice4 matricetranslation(const Vecteur3& t)
{
    return creermatrice({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {t.x, t.y, t.z, 1});
}

// The angle is in radians, and axes 1, 2, 3 are x, y, z. A quarter turn about axis 3 takes (1, 0,
// 0) to about (0, 1, 0); an unknown axis gives the null matrix.
Matrice4 matricerotation(int axe, float angle)
{
    if (!std::isfinite(angle))
        angle = 0; // an angle that is no number turns nothing
    const float c = f(std::cos(double(angle))), s = f(std::sin(double(angle)));
    switch (axe) {
    case 1:
        return creermatrice({1, 0, 0, 0}, {0, c, s, 0}, {0, -s, c, 0}, {0, 0, 0, 1});
    case 2:
        return creermatrice({c, 0, -s, 0}, {0, 1, 0, 0}, {s, 0, c, 0}, {0, 0, 0, 1});
    case 3:
        return creermatrice({c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1});
    default:
        return matricenulle();
    }
}

// Applies a first, then b: doubling followed by a shift of 5 takes x = 1 to 7, while the reverse
// order gives 12.
Matrice4 produitmatrices(const Matrice4& a, const Matrice4& b)
{
    Matrice4 r;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            composante4(r.lignes[std::size_t(i - 1)], j) =
                produitscalaire4(a.lignes[std::size_t(i - 1)], colonne(b, j));
    return r;
}

Matrice4 matricefois(const Matrice4& m, float s)
{
    Matrice4 r;
    for (std::size_t i = 0; i < 4; ++i)
        r.lignes[i] = vecteur4fois(m.lignes[i], s);
    return r;
}

Matrice4 transposee(const Matrice4& m)
{
    Matrice4 r;
    for (int i = 1; i <= 4; ++i)
        r.lignes[std::size_t(i - 1)] = colonne(m, i);
    return r;
}

bool matricesegales(const Matrice4& a, const Matrice4& b)
{
    for (std::size_t i = 0; i < 4; ++i)
        if (!vecteurs4egaux(a.lignes[i], b.lignes[i]))
            return false;
    return true;
}

// Products of two floats are exact in double, so only the subtraction and the final narrowing
// round.
float determinant2(float a, float b, float c, float d)
{
    return f(double(a) * d - double(b) * c);
}

float determinant3(float a1, float a2, float a3, float a4, float a5, float a6, float a7, float a8, float a9)
{
    return f(double(a1) * determinant2(a5, a6, a8, a9) - double(a2) * determinant2(a4, a6, a7, a9) +
             double(a3) * determinant2(a4, a5, a7, a8));
}

// Expands along the first row with signs +, -, +, -.
float determinantmatrice(const Matrice4& m)
{
    double d = 0;
    for (int j = 1; j <= 4; ++j) {
        const double terme = double(element(m, 1, j)) * mineur(m, 1, j);
        d += (j % 2 == 1) ? terme : -terme;
    }
    return f(d);
}

// Transposed cofactors divided by the determinant, which must not be 0, as the factor would then
// be infinite. For a scale of 2 on three axes, the first minor is 4 and the determinant 8, giving
// 0.5.
Matrice4 matriceinverse(const Matrice4& m)
{
    Matrice4 cofacteurs;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            const float mi = mineur(m, i, j);
            composante4(cofacteurs.lignes[std::size_t(i - 1)], j) = (i + j) % 2 == 0 ? mi : -mi;
        }
    const float facteur = f(1.0 / double(determinantmatrice(m)));
    return transposee(matricefois(cofacteurs, facteur));
}

// Drops the fourth component without dividing by it; transformerpoint4 keeps it for projections.
Vecteur3 transformerpoint(const Vecteur3& p, const Matrice4& m)
{
    return {appliquer(p, m, 1), appliquer(p, m, 2), appliquer(p, m, 3)};
}

Vecteur4 transformerpoint4(const Vecteur3& p, const Matrice4& m)
{
    return {appliquer(p, m, 1), appliquer(p, m, 2), appliquer(p, m, 3), appliquer(p, m, 4)};
}

// ---- Pixel positions.

PointEcran differencepoints(const PointEcran& a, const PointEcran& b)
{
    // Subtracted as unsigned because signed overflow is undefined; the result wraps round instead.
    return {static_cast<int32_t>(static_cast<uint32_t>(a.x) - static_cast<uint32_t>(b.x)),
            static_cast<int32_t>(static_cast<uint32_t>(a.y) - static_cast<uint32_t>(b.y))};
}

std::optional<PointEcran> pointecran(const Vecteur3& projete)
{
    const double x = std::nearbyint(double(projete.x)), y = std::nearbyint(double(projete.y));
    constexpr double bas = std::numeric_limits<int32_t>::min(), haut = std::numeric_limits<int32_t>::max();
    // Checked before the casts, since converting NaN or a value outside the range to an integer is
    // undefined.
    if (!(x >= bas && x <= haut && y >= bas && y <= haut))
        return std::nullopt;
    return PointEcran{static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

// ---- Colours.

Couleur3D sommecouleurs(const Couleur3D& a, const Couleur3D& b)
{
    // Wraps at 16 bits: 32767 + 1 gives -32768.
    auto somme = [](int16_t u, int16_t v) { return static_cast<int16_t>(static_cast<uint16_t>(u + v)); };
    return {somme(a.rouge, b.rouge), somme(a.vert, b.vert), somme(a.bleu, b.bleu)};
}

// A product beyond 16 bits becomes 0, not the limit: 20000 times 2 gives 0.
Couleur3D couleurfois(const Couleur3D& c, float s)
{
    return {composante(double(c.rouge) * s), composante(double(c.vert) * s), composante(double(c.bleu) * s)};
}

Couleur3D interpolercouleurs(const Couleur3D& a, const Couleur3D& b, float t)
{
    auto une = [t](int16_t u, int16_t v) -> int16_t {
        const int ecart = int(v) - int(u);
        // A gap wider than 16 bits gives 0 whatever t is, as from -20000 to 20000.
        if (ecart < -32768 || ecart > 32767)
            return 0;
        return composante(u + double(ecart) * t);
    };
    return {une(a.rouge, b.rouge), une(a.vert, b.vert), une(a.bleu, b.bleu)};
}

// Red is the lowest byte and the top byte is ignored: 0x030201 gives 1, 2, 3.
Couleur3D decomposercouleur(int32_t valeur)
{
    const auto v = static_cast<uint32_t>(valeur);
    return {static_cast<int16_t>(v & 0xFF), static_cast<int16_t>((v >> 8) & 0xFF),
            static_cast<int16_t>((v >> 16) & 0xFF)};
}

// Each component is limited to 0..255 first, or it would spill into the next byte: (300, -5, 1)
// gives 255 + 0 + 65536 = 65791.
int32_t valeurcouleur(const Couleur3D& c)
{
    auto octet = [](int16_t v) { return int32_t(v < 0 ? 0 : v > 255 ? 255 : v); };
    return octet(c.rouge) + 256 * octet(c.vert) + 65536 * octet(c.bleu);
}

// Restarts the shared generator, so later draws by other callers change as well.
void reamorcer()
{
    generateur().seed(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

// Never reaches 1, which hasardentre relies on: a 1 there would give hi + 1.
double aleatoire()
{
    // 24 bits, so that the number stays below 1 once made a float.
    return double(generateur()() >> 8) / 16777216.0;
}

// Rounding makes 0 and 255 about half as likely as the values between them.
Couleur3D couleuraleatoire()
{
    reamorcer();
    const auto r = composante(255 * aleatoire());
    const auto g = composante(255 * aleatoire());
    const auto b = composante(255 * aleatoire());
    return {r, g, b};
}

} // namespace Moteur3D
