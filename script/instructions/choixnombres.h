// CHOICE's numbers: the list of C to H held in place, and the value or the
// position that each letter of numbers chooses out of it. Shared by the
// handler's file (choice.cpp) and that of D to G among array elements
// (choixrapports.cpp), each with its own copy: a file may lay these
// routines in a section of its own (VEXO_CHOIX_NOMBRES, defined before it
// includes this header), so that the code of the other keeps its place.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "script/interpreter/vexo.h"

#ifndef VEXO_CHOIX_NOMBRES
#define VEXO_CHOIX_NOMBRES
#endif

namespace Vexo
{

namespace
{

inline constexpr int nbmaxvaleurs = 32;

// The numbers of a list, held in place: a statement run in a loop reads its
// list without asking the heap for it.
struct ListeNombres {
    using value_type = double;
    std::array<double, nbmaxvaleurs> valeurs;
    std::size_t compte = 0;
    void clear() { compte = 0; }
    std::size_t size() const { return compte; }
    void push_back(double v) { valeurs[compte++] = v; }
    double operator[](std::size_t i) const { return valeurs[i]; }
    operator std::span<const double>() const { return {valeurs.data(), compte}; }
};

// Position drawn uniformly with the process's random generator (HAZ).
VEXO_CHOIX_NOMBRES std::size_t tirage(std::size_t compte)
{
    double r = fonctionintegree(13, static_cast<double>(compte), 0);
    return static_cast<std::size_t>(borner(std::trunc(r), 0, static_cast<double>(compte - 1)));
}

// D and E: position selected relative to x, -1 for none.
VEXO_CHOIX_NOMBRES int parrapport(std::span<const double> v, int mode, double x)
{
    int pos = -1;
    switch (mode) {
    case 0:
    case 5: {
        double meilleur = x;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (mode == 0 ? v[i] < meilleur : v[i] > meilleur) {
                meilleur = v[i];
                pos = static_cast<int>(i);
            }
        }
        return pos;
    }
    case 2:
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i] == x)
                return static_cast<int>(i);
        return -1;
    case 3: {
        double meilleure = x;
        for (std::size_t i = 0; i < v.size(); ++i) {
            double d = std::fabs(x - std::fabs(v[i]));
            if (d < meilleure) {
                meilleure = d;
                pos = static_cast<int>(i);
            }
        }
        return pos;
    }
    default: {
        // 1: the greatest value below x; 4: the smallest value above x.
        bool dessous = mode == 1;
        for (std::size_t i = 0; i < v.size(); ++i) {
            bool cote = dessous ? v[i] < x : v[i] > x;
            if (!cote)
                continue;
            if (pos < 0 ||
                (dessous ? v[i] > v[static_cast<std::size_t>(pos)] : v[i] < v[static_cast<std::size_t>(pos)]))
                pos = static_cast<int>(i);
        }
        return pos;
    }
    }
}

// F and G: position selected in the range a..b (bounds excluded), -1 for none.
VEXO_CHOIX_NOMBRES int dansplage(std::span<const double> v, int mode, double a, double b)
{
    if (!(a < b))
        return -1;
    int pos = -1;
    switch (mode) {
    case 0:
    case 1: {
        double meilleur = mode == 0 ? b : a;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!(v[i] > a && v[i] < b))
                continue;
            if (mode == 0 ? v[i] < meilleur : v[i] > meilleur) {
                meilleur = v[i];
                pos = static_cast<int>(i);
            }
        }
        return pos;
    }
    case 2:
        for (std::size_t i = 0; i < v.size(); ++i) {
            double m = std::fabs(v[i]);
            if (m == std::fabs(a) || m == std::fabs(b))
                return static_cast<int>(i);
        }
        return -1;
    default: {
        double milieu = a + (b - a) / 2;
        double meilleure = milieu;
        for (std::size_t i = 0; i < v.size(); ++i) {
            double d = std::fabs(milieu - std::fabs(v[i]));
            if (d < meilleure) {
                meilleure = d;
                pos = static_cast<int>(i);
            }
        }
        return pos;
    }
    }
}

// The value, or its position, that a numeric letter chooses out of the
// list.
[[gnu::always_inline]] inline double valeurchoisie(uint8_t lettre, const ListeNombres& nombres, int mode,
                                                   double x, double a, double b)
{
    auto valeur = [&](int pos) { return pos < 0 ? 0.0 : nombres[static_cast<std::size_t>(pos)]; };
    switch (lettre) {
    case 'C':
        return static_cast<std::size_t>(mode) < nombres.size() ? nombres[static_cast<std::size_t>(mode)] : 0;
    case 'D':
        return valeur(parrapport(nombres, mode, x));
    case 'E':
        return parrapport(nombres, mode, x);
    case 'F':
        return valeur(dansplage(nombres, mode, a, b));
    case 'G':
        return dansplage(nombres, mode, a, b);
    default:
        return nombres[tirage(nombres.size())];
    }
}

} // namespace

} // namespace Vexo
