// Whole-layer pixel work of PICTUREBUFFER: one pass, in place, channels 1
// to 3 of each pixel, the fourth byte left alone.
#include "script/gadgets/dessin/effetspixels.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Vexo::pixels
{

namespace
{

// The count n is in pixels, hence the steps of 4 bytes; byte 3 of the destination keeps its value.
void copier(uint8_t* d, const uint8_t* s, std::size_t n)
{
    for (std::size_t i = 0; i < n * 4; i += 4) {
        d[i] = s[i];
        d[i + 1] = s[i + 1];
        d[i + 2] = s[i + 2];
    }
}

void echanger(uint8_t* a, uint8_t* b, std::size_t n)
{
    for (std::size_t i = 0; i < n * 4; i += 4) {
        std::swap(a[i], b[i]);
        std::swap(a[i + 1], b[i + 1]);
        std::swap(a[i + 2], b[i + 2]);
    }
}

// v = (poidsb x b + poidsw x w) div 3; the destination may be b or w, each
// channel being read before its own store.
void melanger(uint8_t* d, const uint8_t* b, const uint8_t* w, std::size_t n, unsigned poidsb, unsigned poidsw)
{
    // The weights passed here add up to 3, so the result stays within a byte. The division
    // truncates: 100 and 50 with weights 1 and 2 give 200 / 3 = 66.
    for (std::size_t i = 0; i < n * 4; i += 4)
        for (std::size_t c = i; c < i + 3; ++c)
            d[c] = static_cast<uint8_t>((poidsb * b[c] + poidsw * w[c]) / 3);
}

} // namespace

// This must stay in step with the cases of appliquereffet that touch the second buffer, since its
// null check relies on the answer.
bool effetutilisetampon2(int effet)
{
    return (effet >= 3 && effet <= 8) || effet == 13 || effet == 14;
}

// Effects 0 to 8 go by pairs of layers, three for each pair: copy one way, copy the other way,
// exchange. Effects 9 to 14 always mix the buffer with the copy, and only the destination and the
// weights change. Any other number leaves the layers as they are.
void appliquereffet(int effet, const Calques& c)
{
    uint8_t *b = c.tampon, *w = c.copie, *t = c.tampon2;
    // The first two layers are required even by effects that use only one of them; the second
    // buffer is required only when the effect uses it.
    if (!b || !w || (effetutilisetampon2(effet) && !t))
        return;
    const std::size_t n = c.n;
    switch (effet) {
    case 0:
        copier(b, w, n);
        break;
    case 1:
        copier(w, b, n);
        break;
    case 2:
        echanger(b, w, n);
        break;
    case 3:
        copier(b, t, n);
        break;
    case 4:
        copier(t, b, n);
        break;
    case 5:
        echanger(b, t, n);
        break;
    case 6:
        copier(w, t, n);
        break;
    case 7:
        copier(t, w, n);
        break;
    case 8:
        echanger(w, t, n);
        break;
    case 9:
        melanger(b, b, w, n, 1, 2);
        break;
    case 10:
        melanger(b, b, w, n, 2, 1);
        break;
    case 11:
        melanger(w, b, w, n, 1, 2);
        break;
    case 12:
        melanger(w, b, w, n, 2, 1);
        break;
    case 13:
        melanger(t, b, w, n, 1, 2);
        break;
    case 14:
        melanger(t, b, w, n, 2, 1);
        break;
    default:
        break;
    }
}

namespace
{

// One run of the ceiling or floor on primary channel index p (0 blue, 1
// green, 2 red in memory order).
inline void plafond(uint8_t* px, int p, int32_t niveau)
{
    const int32_t v = px[p];
    if (v <= niveau)
        return;
    // The excess is also taken from the other two channels, which stop at 0. With level 200, a
    // channel at 230 beside 100 and 20 gives 200, 70 and 0.
    const int32_t d = v - niveau;
    px[p] = static_cast<uint8_t>(niveau);
    for (int o = 0; o < 3; ++o)
        if (o != p)
            px[o] = static_cast<uint8_t>(std::max<int32_t>(0, px[o] - d));
}

// The mirror of plafond: what the channel lacks is also added to the other two, which stop at 255.
// With level 50, a channel at 20 beside 100 and 240 gives 50, 130 and 255.
inline void plancher(uint8_t* px, int p, int32_t niveau)
{
    const int32_t v = px[p];
    if (v >= niveau)
        return;
    const int32_t d = niveau - v;
    px[p] = static_cast<uint8_t>(niveau);
    for (int o = 0; o < 3; ++o)
        if (o != p)
            px[o] = static_cast<uint8_t>(std::min<int32_t>(255, px[o] + d));
}

} // namespace

// Operation 0 rounds each chosen channel down to a multiple of the level, 1 applies the ceiling,
// and any other value applies the floor.
void filtrercanaux(uint8_t* calque, std::size_t n, int operation, int choix, int32_t niveau)
{
    // Choice 0 red (byte 2), 1 green (byte 1), 2 blue (byte 0); 3 runs blue,
    // green, then red, each on what the previous run left.
    int premier = 2 - choix, dernier = premier;
    // The subtraction above gives -1 for choice 3, so both bounds are replaced here.
    if (choix == 3)
        premier = 0, dernier = 2;
    if (operation == 0) {
        // The integer division does the rounding: with level 50, 130 becomes 2 x 50 = 100.
        // Channels do not affect each other here, so one table serves them all.
        std::array<uint8_t, 256> table{};
        for (int v = 0; v < 256; ++v)
            table[std::size_t(v)] = static_cast<uint8_t>(v / niveau * niveau);
        for (std::size_t i = 0; i < n * 4; i += 4)
            for (int p = premier; p <= dernier; ++p)
                calque[i + p] = table[calque[i + p]];
        return;
    }
    // The order of the runs matters, because each one also shifts the other channels. With a
    // ceiling of 100, blue 150, green 120 and red 90 become 100, 70 and 40 after the blue run, and
    // the green and red runs then find nothing to cut.
    for (std::size_t i = 0; i < n * 4; i += 4)
        for (int p = premier; p <= dernier; ++p) {
            if (operation == 1)
                plafond(calque + i, p, niveau);
            else
                plancher(calque + i, p, niveau);
        }
}

// Each even effect and the odd one after it share a destination and swap the two layers, which
// decides whose key colour lets the other show through. Numbers outside 0 to 13 take the nearest
// end. The pointers may be null; copiercle checks them.
Trio trioeffet(int effet, const Calques& c)
{
    uint8_t *b = c.tampon, *w = c.copie, *t = c.tampon2;
    // Destination, first layer, second layer, by effect.
    const std::array<std::array<uint8_t*, 3>, 14> table = {{{b, b, w},
                                                            {b, w, b},
                                                            {w, w, b},
                                                            {w, b, w},
                                                            {t, b, w},
                                                            {t, w, b},
                                                            {b, b, t},
                                                            {b, t, b},
                                                            {w, w, t},
                                                            {w, t, w},
                                                            {b, w, t},
                                                            {b, t, w},
                                                            {w, b, t},
                                                            {w, t, b}}};
    const auto& e = table[static_cast<std::size_t>(std::clamp(effet, 0, 13))];
    return {e[0], e[1], e[2]};
}

// A pixel comes from the first layer, or from the second where the first has the key colour. The
// transparent colour is tested on the pixel finally picked, so it can also reject one from the
// second layer, and the destination then keeps its own.
void copiercle(const Trio& t, std::size_t n, int32_t cle, int32_t transparente)
{
    if (!t.destination || !t.premier || !t.second)
        return;
    for (std::size_t i = 0; i < n * 4; i += 4) {
        const uint8_t* pris = t.premier + i;
        if (couleur(pris) == cle)
            pris = t.second + i;
        if (couleur(pris) == transparente)
            continue;
        // The destination may be one of the two layers: reads and writes share the same pixel
        // offset, so no later pixel sees a changed source.
        uint8_t* d = t.destination + i;
        const uint8_t b = pris[0], v = pris[1], r = pris[2];
        d[0] = b, d[1] = v, d[2] = r;
    }
}

void remplir(uint8_t* calque, std::size_t n, uint8_t rouge, uint8_t vert, uint8_t bleu)
{
    for (std::size_t i = 0; i < n * 4; i += 4) {
        calque[i] = bleu;
        calque[i + 1] = vert;
        calque[i + 2] = rouge;
    }
}

void remplacer(uint8_t* calque, std::size_t n, int32_t cherchee, uint8_t rouge, uint8_t vert, uint8_t bleu)
{
    // A searched value outside the 24-bit range changes nothing.
    if (cherchee < 0 || cherchee > 0xFFFFFF)
        return;
    for (std::size_t i = 0; i < n * 4; i += 4) {
        if (couleur(calque + i) != cherchee)
            continue;
        calque[i] = bleu;
        calque[i + 1] = vert;
        calque[i + 2] = rouge;
    }
}

void rectangle(uint8_t* calque, int32_t largeur, int32_t hauteur, int32_t x, int32_t y, int32_t w, int32_t h,
               uint8_t rouge, uint8_t vert, uint8_t bleu)
{
    if (x >= largeur || y >= hauteur)
        return;
    // Positions count from 1 and the far edge is included, so the size is the distance between the
    // first and last column or row. In a layer 10 wide, x = 3 and w = 4 fill columns 3 to 7; w =
    // 20 is cut to 7 and stops at column 10.
    const int32_t x2 = x + std::clamp(w, 1, largeur - x), y2 = y + std::clamp(h, 1, hauteur - y);
    for (int32_t ligne = y; ligne <= y2; ++ligne)
        remplir(calque + (std::size_t(ligne - 1) * std::size_t(largeur) + std::size_t(x - 1)) * 4,
                std::size_t(x2 - x + 1), rouge, vert, bleu);
}

// Answers the mean of red, green and blue, in that order, as whole percentages of 255. The
// decimals are dropped: a mean of 128 is 50.19 and gives 50.
std::array<double, 3> moyennes(const uint8_t* calque, int32_t largeur, int32_t hauteur)
{
    double r = 0, v = 0, b = 0;
    const std::size_t n = std::size_t(largeur) * std::size_t(hauteur);
    for (std::size_t i = 0; i < n * 4; i += 4) {
        b += calque[i];
        v += calque[i + 1];
        r += calque[i + 2];
    }
    // An empty layer answers zeros before the division by its size.
    if (n == 0)
        return {0, 0, 0};
    const double facteur = 100.0 / (double(largeur) * double(hauteur) * 255.0);
    return {std::trunc(r * facteur), std::trunc(v * facteur), std::trunc(b * facteur)};
}

void ajustercanal(uint8_t* calque, std::size_t n, int canal, double montant)
{
    // The amount is a percentage of the full range: 20 adds 51, so 100 becomes 151 and 230 stops
    // at 255. A negative amount darkens, down to 0.
    const double pas = montant * 2.55;
    // Channels are numbered red, green, blue while memory holds blue first, hence the reversal; a
    // number out of range takes the nearest channel.
    const int octet = 2 - std::clamp(canal, 0, 2);
    // Every byte value moves the same way: one table for the pass.
    std::array<uint8_t, 256> table{};
    for (int v = 0; v < 256; ++v)
        table[std::size_t(v)] = static_cast<uint8_t>(std::nearbyint(std::clamp(v + pas, 0.0, 255.0)));
    for (std::size_t i = std::size_t(octet); i < n * 4; i += 4)
        calque[i] = table[calque[i]];
}

} // namespace Vexo::pixels
