// What the filter routines share inside the engine: the two pixel views, the
// rectangle, the row frame (progress, pending events) and the way rows are
// spread over the cores when the result does not depend on their order.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>

namespace mFilterG::interne
{

// A 32-bit picture addressed by 1-based column and row. Byte 0 of a pixel is
// blue, 1 green, 2 red, 3 the byte no filter touches.
struct Vue {
    uint8_t* base = nullptr; // column 1 of row `premiere`
    int64_t pas = 0;
    int32_t premiere = 1; // a copy may hold only the rows from this one on

    uint8_t* ligne(int32_t y) const { return base + int64_t(y - premiere) * pas; }
    uint8_t* px(int32_t x, int32_t y) const { return ligne(y) + (x - 1) * 4; }
};

// Everything one call hands to a filter routine.
struct Travail {
    Vue filtre; // pixelsfiltre: the working copy, written back
    int32_t W = 0, H = 0;
    int32_t c0 = 0, c1 = 0, l0 = 0, l1 = 0; // colonnedebut..colonnefin, lignedebut..lignefin
    int32_t p = 0;                          // the engine's parameter
};

// The standard row frame: progress at the start of a row, pending window
// events after it and once more at the end.
void progres(const Travail& t, int32_t y);
void ceder();
bool barreVisible();
void preparerBarre(int32_t maximum); // Max, then Value 0, when the bar is shown

// Rows y0..y1 one after another on this thread, in the full row frame.
void enSerie(const Travail& t, int32_t y0, int32_t y1, const std::function<void(int32_t)>& ligne);

// Rows y0..y1 for a result that does not depend on their order: bands of
// rows go to every core while this thread reports progress and keeps the
// interface alive; returns when every row is done. Small pictures stay on
// this thread, row by row in the full frame.
void enParallele(const Travail& t, int32_t y0, int32_t y1,
                 const std::function<void(int32_t, int32_t)>& bande);

// Rows w0..w1 written from the picture as it was, read up to r rows away:
// `bande(ya, yb, origine)` computes rows ya..yb, and `origine` holds the
// unchanged rows ya - r..yb + r (those inside the picture). The bands run on
// every core, in the row frame; only a few rows are ever copied aside.
void avecOrigine(const Travail& t, int32_t w0, int32_t w1, int32_t r,
                 const std::function<void(int32_t, int32_t, const Vue&)>& bande);

// Bands of rows y0..y1 on every core, without the row frame; `avancement`
// runs on this thread between bands. Small jobs run here in one band.
void repartir(int32_t y0, int32_t y1, int64_t largeur, const std::function<void(int32_t, int32_t)>& bande,
              const std::function<void()>& avancement);

// 0..255 and the conversions every filter shares.
inline int32_t limiter(int64_t v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : static_cast<int32_t>(v));
}
int64_t arrondi(double v); // nearest integer, halves to even

// Writes blue, green and red of a pixel, leaving the fourth byte.
inline void ecrire(uint8_t* px, int32_t b, int32_t g, int32_t r)
{
    px[0] = static_cast<uint8_t>(b);
    px[1] = static_cast<uint8_t>(g);
    px[2] = static_cast<uint8_t>(r);
}

// Every pixel of the rectangle through `fn(uint8_t* pixel)`, rows spread
// over the cores (for filters that compute a pixel from itself alone).
template <class F> void pourChaquePixel(const Travail& t, F&& fn)
{
    enParallele(t, t.l0, t.l1, [&](int32_t ya, int32_t yb) {
        for (int32_t y = ya; y <= yb; ++y) {
            uint8_t* px = t.filtre.px(t.c0, y);
            for (int32_t x = t.c0; x <= t.c1; ++x, px += 4)
                fn(px);
        }
    });
}

// Each channel of every pixel of the rectangle through its own table.
void appliquerTables(const Travail& t, const uint8_t* bleu, const uint8_t* vert, const uint8_t* rouge);

// The mean level ((blue + green + red) \ 3) over the rectangle, from the
// working copy as it stands (the first pass of ink and error diffusion).
int64_t niveauMoyen(const Travail& t);

// The filter routines, by family.
// Tone and colour.
void inverser(Travail& t);
void griser(Travail& t);
void reglerluminosite(Travail& t);
void pixeliser(Travail& t);
void permutercanaux(Travail& t);
void reglercontraste(Travail& t);
void seuiller(Travail& t);
void etirerniveaux(Travail& t);
void bruiter(Travail& t);
void reglersaturation(Travail& t);
void reglerintensite(Travail& t);
void teinter(Travail& t);
void ombrer(Travail& t);
// Reflections.
void retournerhorizontal(Travail& t);
void retournervertical(Travail& t);
void symetriehorizontale(Travail& t);
void symetrieverticale(Travail& t);
// Blur and sharpen.
void accentuer(Travail& t);
void flouter(Travail& t);
void diffuser(Travail& t);
void lisser(Travail& t);
void rehausser(Travail& t);
// Relief, contour and morphology.
void tracercontour(Travail& t);
void estamper(Travail& t);
void reliefgauche(Travail& t);
void graver(Travail& t);
void reliefdroit(Travail& t);
void mettreenrelief(Travail& t);
void dilater(Travail& t);
void eroder(Travail& t);
void detecterbords(Travail& t);
// Dithering and ink.
void tramerordonne(Travail& t);
void tramerfloyd(Travail& t);
void tramerburkes(Travail& t);
void tramerstucki(Travail& t);
void encrer(Travail& t);
// Watercolour.
void aquareller(Travail& t);

} // namespace mFilterG::interne
