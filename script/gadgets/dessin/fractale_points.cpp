// The points of the five fractal families.
#include <cmath>
#include <limits>

#include "common/couleurs.h"
#include "script/gadgets/dessin/fractale.h"

namespace Vexo::fractale
{

// Evaluates single points of the fractals. For families 0 to 2 iterations counts the steps to
// escape and colorer turns that count into a colour; for families 3 and 4 lyapunov and carte sum
// logarithms, scale the mean and fold it into a range of palette indices. These functions take the
// parameters as constant and keep their working state in locals, so one point does not influence
// the next. Only inifractale writes to the shared set.
Parametres parametres;

// Starts from a fresh set and copies back what must survive, so a field added to Parametres is
// reset unless it is also copied here.
void inifractale()
{
    Parametres defaut;
    defaut.vues = parametres.vues;
    defaut.constantex = parametres.constantex;
    defaut.constantey = parametres.constantey;
    defaut.itermax = parametres.itermax;
    defaut.progres = parametres.progres;
    parametres = defaut;
}

double calculerarccos(double x)
{
    // The open interval keeps 1 - x * x above 0 for the division. For 0.5 the arc tangent is
    // -0.5236, and adding pi / 2 gives 1.0472, a third of pi.
    if (x > -1 && x < 1)
        return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
    if (x == -1)
        return 4 * std::atan(1.0);
    return 0;
}

int32_t iterations(const Parametres& p, int famille, double x, double y)
{
    double zx = x, zy = y, cx = p.constantex[0], cy = p.constantey[0], k = 2, borne = 4;
    if (famille == 1) {
        zx = p.constantex[1], zy = p.constantey[1], cx = x, cy = y;
    } else if (famille == 2) {
        // Codes 0 and 1 are the point, 2 and 3 the constants. The default 0, 1, 2, 3 starts at the
        // point and adds the constant as family 0 does; 2, 3, 0, 1 gives the arrangement of family
        // 1.
        auto source = [&](double code) {
            if (code == 0)
                return x;
            if (code == 1)
                return y;
            if (code == 2)
                return p.constantex[2];
            return code == 3 ? p.constantey[2] : 0.0;
        };
        zx = source(p.formule[0]), zy = source(p.formule[1]), cx = source(p.formule[2]),
        cy = source(p.formule[3]);
        k = p.formule[4], borne = p.formule[5];
    }
    int32_t n = 0;
    // The test precedes the step, so a point already outside answers 0. The bound is compared with
    // the squared modulus: 4 means a radius of 2. A value that is not a number fails the
    // comparison and ends the loop.
    while (n < p.itermax && zx * zx + zy * zy < borne) {
        // The new real part waits in t because the next line still needs the old zx. From z = 1
        // with the constant -0.745, 0.2 the step gives 0.255, 0.2.
        const double t = zx * zx - zy * zy + cx;
        zy = k * zx * zy + cy;
        zx = t;
        ++n;
    }
    return n;
}

namespace
{

// The functions of modes 6 to 27, of a multiple of u = pi n / 1000.
enum Fonction : uint8_t { Cos, Cos2, UnMoinsSin, Sin, Sin2, UnMoinsCos };
struct Canal {
    Fonction f;
    uint8_t multiple; // index into `multiples`
};
// u, 2u, 3u, 4u, 6u, 8u, 10u, 16u, 24u as the constants j pi / 1000 are held.
constexpr double multiples[] = {0.00314159265358979, 0.00628318530717958, 0.00942477796076937,
                                0.01256637061435916, 0.01884955592153874, 0.02513274122871832,
                                0.0314159265358979,  0.05026548245743664, 0.07539822368615497};
// Positions in `multiples`, so the two lists must keep the same order: u4 is 3 and selects
// 0.01256637061435916.
enum : uint8_t { u1, u2, u3, u4, u6, u8, u10, u16, u24 };
// The row is the mode minus 6 and the columns are red, green, blue.
constexpr Canal modes[22][3] = {
    {{Cos, u2}, {Cos, u2}, {Cos, u2}},            // 6
    {{Cos, u2}, {Cos2, u2}, {UnMoinsSin, u2}},    // 7
    {{Cos2, u2}, {UnMoinsSin, u2}, {Cos, u2}},    // 8
    {{UnMoinsSin, u2}, {Cos, u2}, {Cos2, u2}},    // 9
    {{Cos, u2}, {Cos2, u4}, {UnMoinsSin, u1}},    // 10
    {{Cos, u4}, {Cos2, u1}, {UnMoinsSin, u2}},    // 11
    {{Cos, u6}, {Cos, u4}, {Cos, u2}},            // 12
    {{Sin, u2}, {Sin2, u3}, {UnMoinsCos, u1}},    // 13
    {{Sin, u2}, {Sin2, u1}, {UnMoinsCos, u2}},    // 14
    {{Sin, u4}, {Sin, u3}, {Sin, u2}},            // 15
    {{Sin, u2}, {Sin, u2}, {Sin, u2}},            // 16
    {{Cos, u10}, {Cos, u10}, {Cos, u10}},         // 17
    {{Cos, u10}, {Cos2, u10}, {UnMoinsSin, u10}}, // 18
    {{Cos2, u10}, {UnMoinsSin, u10}, {Cos, u10}}, // 19
    {{UnMoinsSin, u10}, {Cos, u10}, {Cos2, u10}}, // 20
    {{Cos, u16}, {Cos2, u16}, {UnMoinsSin, u4}},  // 21
    {{Cos, u16}, {Cos2, u4}, {UnMoinsSin, u8}},   // 22
    {{Cos, u24}, {Cos, u16}, {Cos, u8}},          // 23
    {{Sin, u16}, {Sin2, u10}, {UnMoinsCos, u4}},  // 24
    {{Sin, u10}, {Sin2, u4}, {UnMoinsCos, u6}},   // 25
    {{Sin, u16}, {Sin, u8}, {Sin, u6}},           // 26
    {{Sin, u4}, {Sin, u4}, {Sin, u4}},            // 27
};

// The two 1 - x forms range from 0 to 2, the others from 0 to 1. With u2 and n = 750 the sine is
// -1, so UnMoinsSin gives 2, which scales to 510 and is cut to 255 by composer.
double valeur(Canal c, int32_t n)
{
    const double a = n * multiples[c.multiple];
    switch (c.f) {
    case Cos:
        return std::abs(std::cos(a));
    case Cos2:
        return std::cos(a) * std::cos(a);
    case UnMoinsSin:
        return std::abs(1 - std::sin(a));
    case Sin:
        return std::abs(std::sin(a));
    case Sin2:
        return std::sin(a) * std::sin(a);
    case UnMoinsCos:
        return std::abs(1 - std::cos(a));
    }
    return 0;
}

// Each component is limited before it is packed, so an excess cannot spill into the next byte.
// 300, 127, 0 becomes 255 + 256 * 127 = 32767.
int32_t composer(double r, double v, double b)
{
    auto octet = [](double c) { return static_cast<int32_t>(std::clamp(c, 0.0, 255.0)); };
    return octet(r) + 256 * octet(v) + 65536 * octet(b);
}

// Exponent 0 gives 1 whatever n is, so a cosine channel of mode 5 is then a constant 255, or 0
// when inverted.
double puissance(double v, int16_t e)
{
    return e == 0 ? 1.0 : std::pow(v, e);
}

} // namespace

PointCouleur colorer(const Parametres& p, int32_t n, const std::vector<int32_t>& palette)
{
    PointCouleur r;
    const int mode = p.modecouleur;
    const double dn = n;
    std::array<double, 3> v{};
    if (mode >= 6 && mode <= 27) {
        // These modes round to nearest, while modes 0 to 3 and 5 truncate. They return with
        // composantes still false.
        for (std::size_t c = 0; c < 3; ++c)
            v[c] = std::nearbyint(255 * valeur(modes[mode - 6][c], n));
        r.couleur = composer(v[0], v[1], v[2]);
        return r;
    }
    r.composantes = true;
    if (mode == 4) {
        int32_t i = 0;
        const double indice = std::nearbyint(std::abs(dn / p.itermax * 255));
        // A limit of 0 with n = 0 makes the quotient not a number, which falls back to entry 0.
        // Normally 150 steps of 300 give 127.5, rounded to the even 128.
        if (std::isfinite(indice) && indice >= 0 && indice < double(palette.size()))
            i = static_cast<int32_t>(indice);
        r.couleur = palette.empty() ? 0 : palette[std::size_t(i)];
        r.rouge = Module1::composantecouleur(r.couleur, 1);
        r.vert = Module1::composantecouleur(r.couleur, 2);
        r.bleu = Module1::composantecouleur(r.couleur, 3);
        return r;
    }
    if (mode == 5) {
        const CouleursFractale& c = p.couleurs;
        for (std::size_t k = 0; k < 3; ++k) {
            // With the default red frequency 8 and divisor 100, n = 25 gives an angle of 2 pi, so
            // the cosine brings red back to 255.
            const double a = (c.frequence[k] * pi * dn) / c.diviseur[k];
            const int16_t e = c.exposant[k];
            double x = 0;
            if (c.fonction[k] == 0)
                x = std::abs(puissance(std::cos(a), e));
            else if (c.fonction[k] == 1)
                x = std::abs(puissance(std::sin(a), e));
            else if (k < 2)
                x = std::abs(puissance(calculerarccos(a), e));
            else
                x = calculerarccos(puissance(std::sin(a), e));
            if (c.inverse[k] == 1)
                x = 1 - x;
            v[k] = std::trunc(255 * x);
        }
    } else {
        const double t2 = std::abs(std::cos((2 * pi * dn) / 100));
        switch (mode) {
        case 0:
            // At n = 25 the cosines are about 0, 1 and 0.707, giving red 0, green 255 and blue
            // 180.
            v = {t2, std::abs(std::cos((4 * pi * dn) / 100)), std::abs(std::cos((pi * dn) / 100))};
            break;
        case 1:
            v = {std::abs(std::cos((8 * pi * dn) / 200)), std::abs(std::cos((4 * pi * dn) / 200)),
                 std::abs(std::cos((2 * pi * dn) / 200))};
            break;
        case 2:
            v = {1 - t2, 1 - t2, 1 - t2};
            break;
        // Mode 3, the only one left once 0 to 2, 4, 5 and the table are taken.
        default: {
            const double lent = 1 - std::abs(std::cos((pi * dn) / 1000));
            v = {lent, lent, std::abs(std::cos((2 * pi * dn) / 75))};
            break;
        }
        }
        for (double& x : v)
            x = std::trunc(255 * x);
    }
    r.rouge = v[0], r.vert = v[1], r.bleu = v[2];
    r.couleur = composer(v[0], v[1], v[2]);
    return r;
}

namespace
{

// The logarithm of the summed terms; a term of argument 0 is left out.
struct Somme {
    double s = 0;
    double lnbase;
    bool naturel;
    void ajouter(double t)
    {
        // The logarithm of 0 is minus infinity and would spoil the whole sum.
        if (t == 0)
            return;
        // Base 2 turns a term of 8 into ln 8 / ln 2 = 3.
        s += naturel ? std::log(t) : std::log(t) / lnbase;
    }
};

// A scaled sum as a 32-bit index; false when it forms none.
bool indice(double v, int64_t& i)
{
    // The sign is dropped, so -37.6 and 37.6 both give 38. Infinity and not-a-number are refused
    // before the conversion to an integer.
    const double r = std::nearbyint(std::abs(v));
    if (!std::isfinite(r) || r > std::numeric_limits<int32_t>::max())
        return false;
    i = static_cast<int64_t>(r);
    return true;
}

} // namespace

bool lyapunov(const Parametres& p, double x, double y, double lnbase, int32_t& index)
{
    const std::string& motif = p.lyapmotif;
    const std::size_t longueur = motif.size();
    std::size_t position = 1;
    double v = p.lyapdepart, r = 0;
    const double ox = p.constantex[3], oy = p.constantey[3];
    auto pas = [&] {
        // '0' uses x as the rate and any other character y. With an empty pattern the position
        // test fails each time, so y serves throughout.
        if (position <= longueur && motif[position - 1] == '0') {
            r = x;
            v = r * v * (1 - v);
            // Constant 0 leaves the plain step; otherwise v is replaced by its root of order |ox|.
            // A negative v under a fractional exponent becomes not a number, and indice then
            // refuses the point.
            if (ox != 0)
                v = std::pow(v, 1 / std::abs(ox));
        } else {
            r = y;
            v = r * v * (1 - v);
            if (oy != 0)
                v = std::pow(v, 1 / std::abs(oy));
        }
        position = position >= longueur ? 1 : position + 1;
    };
    for (int32_t i = 0; i < p.lyapiterinit; ++i)
        pas();
    // The pattern restarts, but v carries on from the warm-up steps, whose terms are not summed.
    position = 1;
    Somme s{0, lnbase, p.baselog == 0};
    for (int32_t i = 0; i < p.lyapitersomme; ++i) {
        pas();
        // With lyapderivee at 2 this is the slope of r * v * (1 - v), taken at the new v. For r =
        // 3 and v = 0.5, v becomes 0.75 and the term is |3 - 4.5| = 1.5.
        s.ajouter(std::abs(r - p.lyapderivee * r * v));
    }
    int64_t i = 0;
    if (!indice(s.s / p.lyapitersomme * p.lyapechelle, i))
        return false;
    i += p.lyapcouldebut;
    if (i > p.lyapcoulfin) {
        const auto d = static_cast<int16_t>(p.lyapcoulfin - p.lyapcouldebut);
        // Folds an excess back from the upper end. With limits 0 and 255, 300 leaves a remainder
        // of 45 and becomes 210. Equal limits would make the divisor 0, so the index then stays as
        // it is.
        if (d != 0)
            i = p.lyapcoulfin - (i % d);
    }
    index = static_cast<int32_t>(i);
    return true;
}

bool carte(const Parametres& p, double x, double y, double lnbase, int32_t& index)
{
    const double a = p.cartecoefa, b = p.cartecoefb, cp = p.constantex[4], cq = p.constantey[4];
    // Variant 20 gives form 3 and term 2. Form 0 keeps W as X2 - Y2.
    const int forme = p.cartevariante / 6, terme = p.cartevariante % 6;
    double X = x, Y = y;
    Somme s{0, lnbase, p.baselog == 0};
    auto L = [&](double t) {
        // Answers 0 for an argument of 0, so Z is left unchanged instead of becoming infinite.
        if (t == 0)
            return 0.0;
        return s.naturel ? std::log(t) : std::log(t) / lnbase;
    };
    // One step per character, so the pattern's length is also the iteration count.
    for (const char car : p.cartemotif) {
        const double X2 = X * X, Y2 = Y * Y;
        double W = X2 - Y2;
        switch (forme) {
        case 1:
            W = std::abs((X - Y) * W * (1 - W));
            break;
        case 2:
            W = std::abs((X - Y) / W * (1 - W));
            break;
        case 3:
            W = std::abs((X - W) * X * (1 - W));
            break;
        case 4:
            W = std::abs((Y - W) * Y * (1 - W));
            break;
        default:
            break;
        }
        double D = (W * W + b * X2 * Y2) * b;
        // Written as a negation so that a D that is not a number is replaced too, along with zero
        // and negative values.
        if (!(D > 0))
            D = 0.0000001;
        X = a * X + W / D + cp / D;
        // Uses the X just updated above, so the two lines cannot be exchanged. With the default
        // coefficients, zero constants and form 0, X = Y = 1 gives W = 0, D = 25, then X =
        // 0.666666 and Y of about 0.64.
        Y = a * Y - (b * X * Y) / (D * b) + cq / D;
        const bool zero = car == '0';
        // A reference, so terms 3 to 5 change the X or Y that the next character starts from.
        double& Z = zero ? X : Y;
        const double z = zero ? x : y;
        switch (terme) {
        case 1:
            s.ajouter(std::abs(z / Z * W));
            // Terms 1 and 2 have added their own value, so they go straight to the next character
            // and skip the shared sum below.
            continue;
        case 2:
            s.ajouter(std::abs(z * std::cos(Z) / Z * W));
            continue;
        case 3:
            Z = Z + L(std::abs(z * std::cos(Z) / Z * W));
            break;
        case 4:
            Z = Z + L(std::abs(z * std::sin(Z) / Z * W));
            break;
        case 5:
            Z = Z + L(std::abs((std::cos(Z) + std::sin(Z)) / 2 * z / Z * W));
            break;
        default:
            break;
        }
        s.ajouter(zero ? std::abs(X * Y) : std::abs(X / Y));
    }
    int64_t i = 0;
    // An empty pattern divides 0 by 0, which indice refuses, so the point gets no index.
    if (!indice(s.s / double(p.cartemotif.size()) * p.carteechelle, i))
        return false;
    double v = std::nearbyint(double(i) + p.cartecouldebut);
    if (v > p.cartecoulfin) {
        const double m = std::nearbyint(p.cartecoulfin - p.cartecouldebut);
        if (m != 0)
            v = std::nearbyint(p.cartecoulfin - std::fmod(v, m));
    }
    // Also false for a value that is not a number, and keeps the conversion below within 32 bits.
    if (!(std::abs(v) <= std::numeric_limits<int32_t>::max()))
        return false;
    index = static_cast<int32_t>(v);
    return true;
}

} // namespace Vexo::fractale
