// The parameters of FRACTAL's five families (0 Julia, 1 Mandelbrot, 2 the
// formula set, 3 Lyapunov, 4 the map fractal), kept between statements, and
// the evaluation of one point of a family, without Qt. Families 0 to 2
// answer a colour (and for colour modes 0 to 5 its three components);
// families 3 and 4 a palette index.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Vexo::fractale
{

struct VueFractale {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

struct CouleursFractale {
    std::array<double, 3> frequence{8, 4, 2};
    std::array<double, 3> diviseur{100, 100, 100};
    std::array<int16_t, 3> exposant{1, 1, 1};
    std::array<int16_t, 3> fonction{0, 0, 0};
    std::array<int16_t, 3> inverse{0, 0, 0};
};

struct Parametres {
    // Kept by the resets: the views, the constants and the iteration limit.
    std::array<VueFractale, 5> vues{};
    std::array<double, 5> constantex{}, constantey{};
    int32_t itermax = 0; // 10..65535 once set
    // Set back by inifractale.
    int16_t modecouleur = 0;
    std::array<double, 6> formule{0, 1, 2, 3, 2, 4};
    CouleursFractale couleurs;
    int32_t lyapiterinit = 10, lyapitersomme = 40;
    double lyapdepart = 0.25;
    std::string lyapmotif = "0110";
    int32_t lyapechelle = 100;
    double lyapderivee = 2;
    int16_t lyapcouldebut = 0, lyapcoulfin = 255;
    int16_t baselog = 0;
    std::string cartemotif = "010";
    double cartecoefa = 0.666666, cartecoefb = 5, carteechelle = 80, cartecouldebut = 0, cartecoulfin = 255;
    int16_t cartevariante = 0;
    int16_t progres = 0;
};

extern Parametres parametres;

// Every parameter but the views, the constants, the iteration limit and
// the progress flag back to its default.
void inifractale();

constexpr double pi = 3.14159265358979;
// The arc cosine of the 3-D engine: 0 for 1 and outside -1..1, pi for -1.
double calculerarccos(double x);

// A point of families 0 to 2: the colour (red in the low byte) and, for
// modes 0 to 5, the components before they are limited (mode 5 can leave
// 0..255).
struct PointCouleur {
    int32_t couleur = 0;
    double rouge = 0, vert = 0, bleu = 0;
    bool composantes = false;
};
// The number of steps before the point escapes (at most the limit).
int32_t iterations(const Parametres& p, int famille, double x, double y);
PointCouleur colorer(const Parametres& p, int32_t n, const std::vector<int32_t>& palette);

// A point of family 3 or 4: false when the sum forms no index (too large,
// infinite or not a number); `index` is then left as it was. A term whose
// argument is 0 is left out of the sum. `lnbase` is ln of the logarithm's
// base (unused when the base is 0).
bool lyapunov(const Parametres& p, double x, double y, double lnbase, int32_t& index);
bool carte(const Parametres& p, double x, double y, double lnbase, int32_t& index);

// Draws family 0..4 into surface 0..24 or, from 25 up, into pixel buffer
// 0 while it is bound (fractale_rendu.cpp).
void dessinefractale(int cible, int famille);

} // namespace Vexo::fractale
