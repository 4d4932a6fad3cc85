#include "tools/imageeditor/degrades.h"

#include "tools/imageeditor/trace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Module1
{

namespace
{

// The canvas's pixels, written in place.
class Pixels
{
public:
    explicit Pixels(QImage& toile)
        : l_(toile.width()), h_(toile.height()), pas_(toile.bytesPerLine() / 4),
          p_(toile.isNull() ? nullptr : reinterpret_cast<uint32_t*>(toile.bits()))
    {
    }
    bool dedans(int x, int y) const { return p_ && x >= 0 && y >= 0 && x < l_ && y < h_; }
    uint32_t& operator()(int x, int y) const { return p_[std::ptrdiff_t(y) * pas_ + x]; }
    // The columns or rows of lo .. hi (a float end) inside 0 .. n - 1.
    static int premier(int lo) { return std::max(lo, 0); }
    static int dernier(double hi, int n) { return int(std::min(std::floor(hi), double(n - 1))); }
    int largeur() const { return l_; }
    int hauteur() const { return h_; }

private:
    int l_, h_;
    std::ptrdiff_t pas_;
    uint32_t* p_;
};

uint32_t decaler(uint32_t pixel, int d)
{
    auto c = [d](uint32_t v) { return uint32_t(std::clamp(int(v & 255) + d, 0, 255)); };
    return 0xFF000000u | (c(pixel >> 16) << 16) | (c(pixel >> 8) << 8) | c(pixel);
}

uint32_t decalerfin(uint32_t pixel, float m)
{
    auto c = [m](uint32_t v) { return uint32_t(arrondi(std::clamp(float(v & 255) + m, 0.f, 255.f))); };
    return 0xFF000000u | (c(pixel >> 16) << 16) | (c(pixel >> 8) << 8) | c(pixel);
}

} // namespace

void tracergrille(QImage& toile, int x0, int y0, float a, float b, int effet, int taux, int distance)
{
    Pixels p(toile);
    if (effet < 6 || effet > 11 || distance < 1)
        return;
    const int d = effet % 2 == 0 ? -taux : taux;
    const int xa = Pixels::premier(x0), xb = Pixels::dernier(x0 + double(a), p.largeur());
    const int ya = Pixels::premier(y0), yb = Pixels::dernier(y0 + double(b), p.hauteur());
    if ((effet == 6 || effet == 7 || effet >= 10) && distance < b)
        for (int y = y0; y <= y0 + double(b); y += distance)
            if (y >= 0 && y < p.hauteur())
                for (int x = xa; x <= xb; ++x)
                    p(x, y) = decaler(p(x, y), d);
    if (effet >= 8 && distance < a)
        for (int x = x0; x <= x0 + double(a); x += distance)
            if (x >= 0 && x < p.largeur())
                for (int y = ya; y <= yb; ++y)
                    p(x, y) = decaler(p(x, y), d);
}

void tracerencadrement(QImage& toile, int x0, int y0, float a, float b, int effet, int largeur)
{
    Pixels p(toile);
    float wf = float(largeur);
    if (wf > a)
        wf = a;
    if (wf > b)
        wf = b;
    const int w = arrondi(wf);
    const float s = 125.0f / float(w);
    const float signe = effet == 6 ? -1.f : 1.f;
    const int xa = Pixels::premier(x0), xb = Pixels::dernier(x0 + double(a), p.largeur());
    const int ya = Pixels::premier(y0), yb = Pixels::dernier(y0 + double(b), p.hauteur());
    // One strip: lines from `debut` toward `fin` (either way), each over the
    // other axis's span.
    auto bande = [&](double debut, double fin, bool colonnes) {
        float m = 125;
        const int pas = fin >= debut ? 1 : -1;
        for (int k = int(debut); pas > 0 ? k <= fin : k >= fin; k += pas) {
            if (colonnes && k >= 0 && k < p.largeur())
                for (int y = ya; y <= yb; ++y)
                    p(k, y) = decalerfin(p(k, y), signe * m);
            if (!colonnes && k >= 0 && k < p.hauteur())
                for (int x = xa; x <= xb; ++x)
                    p(x, k) = decalerfin(p(x, k), signe * m);
            m -= s;
            if (!(m >= 1))
                m = 0;
        }
    };
    bande(x0, x0 + double(w), true);
    bande(x0 + double(a), x0 + double(a) - w, true);
    bande(y0, y0 + double(w), false);
    bande(y0 + double(b), y0 + double(b) - w, false);
}

namespace
{

// A gradient colour as a pixel: each component rounded, at most 255; false
// (no colour) when one rounds below 0 or above 32767, or is no number.
bool composer(const float c[3], uint32_t& pixel)
{
    int n[3];
    for (int i = 0; i < 3; ++i) {
        if (!(c[i] >= -0.5f && c[i] < 32767.5f))
            return false;
        n[i] = std::clamp(arrondi(c[i]), 0, 255);
    }
    pixel = 0xFF000000u | (uint32_t(n[0]) << 16) | (uint32_t(n[1]) << 8) | uint32_t(n[2]);
    return true;
}

// The components of a pixel of the canvas.
void composantes(uint32_t pixel, float v[3])
{
    v[0] = float((pixel >> 16) & 255);
    v[1] = float((pixel >> 8) & 255);
    v[2] = float(pixel & 255);
}

// The gradient's colour where the picture shows through (its mean with the
// pixel there).
bool melanger(const float c[3], uint32_t ici, uint32_t& pixel)
{
    float v[3];
    composantes(ici, v);
    const float m[3] = {(v[0] + c[0]) / 2, (v[1] + c[1]) / 2, (v[2] + c[2]) / 2};
    return composer(m, pixel);
}

} // namespace

void tracerdegrade(QImage& toile, int x0, int y0, float a, float b, const Degrade& d)
{
    Pixels p(toile);
    const float r1 = float(gdi::rouge(d.debut)), g1 = float(gdi::vert(d.debut)),
                b1 = float(gdi::bleu(d.debut));
    const float r2 = float(gdi::rouge(d.fin)), g2 = float(gdi::vert(d.fin)), b2 = float(gdi::bleu(d.fin));
    auto pas = [](float c1, float c2, float n) { return c1 == c2 ? 0.f : (c2 - c1) / n; };
    const bool melange = d.effet == 8 || d.effet == 9 || d.effet == 11;
    const bool diagonal = d.effet == 10 || d.effet == 11;
    const bool horizontal = d.effet == 6 || d.effet == 8;
    const uint32_t cible1 = gdi::versPixel(d.couleur1), cible2 = gdi::versPixel(d.couleur2);
    uint32_t precedent = 0xFF000000u;
    // The pixels the gradient changes: all, or only those of one colour.
    auto vise = [&](uint32_t ici) {
        return d.cible == 6 ? ici == cible1 : d.cible == 7 ? ici == cible2 : true;
    };
    // One pixel of the walk with the gradient's components there (and, for
    // a plain gradient, the colour made of them); a colour that cannot be
    // composed repeats the one before it.
    auto poser = [&](uint32_t& ici, const float c[3], bool compose, uint32_t couleur) {
        if (!vise(ici))
            return;
        if (melange)
            compose = melanger(c, ici, couleur);
        if (compose)
            precedent = couleur;
        ici = precedent;
    };
    auto traiter = [&](int x, int y, float r, float g, float bl) {
        if (!p.dedans(x, y))
            return;
        const float c[3] = {r, g, bl};
        uint32_t couleur = 0;
        const bool compose = !melange && composer(c, couleur);
        poser(p(x, y), c, compose, couleur);
    };
    const int xa = Pixels::premier(x0), xb = Pixels::dernier(x0 + double(a), p.largeur());
    const int ya = Pixels::premier(y0), yb = Pixels::dernier(y0 + double(b), p.hauteur());
    if (diagonal) {
        for (int y = ya; y <= yb; ++y)
            for (int x = xa; x <= xb; ++x) {
                const float dx = float(x - x0), dy = float(y - y0);
                const float n = 2 * (b - dy) + (a - dx);
                traiter(x, y, r1 + dx * pas(r1, r2, n), g1 + dx * pas(g1, g2, n), b1 + dx * pas(b1, b2, n));
            }
    } else if (horizontal) {
        const float dr = pas(r1, r2, a), dg = pas(g1, g2, a), db = pas(b1, b2, a);
        if (xa > xb || ya > yb)
            return;
        // Each column's components, and colour; when every pixel's colour
        // can be composed, none repeats another and the rows can go one
        // after the other; otherwise the walk goes down each column in turn.
        struct Colonne {
            float c[3];
            uint32_t couleur = 0;
            bool compose = false;
        };
        std::vector<Colonne> colonnes(std::size_t(xb - xa + 1));
        bool toutes = true;
        for (int x = xa; x <= xb; ++x) {
            const float k = float(x - x0);
            Colonne& col = colonnes[std::size_t(x - xa)];
            col.c[0] = r1 + k * dr;
            col.c[1] = g1 + k * dg;
            col.c[2] = b1 + k * db;
            col.compose = composer(col.c, col.couleur);
            // Mixed with a component of 0 .. 255, one of -0.5 .. 32512 composes.
            for (const float v : col.c)
                toutes = toutes && (melange ? v >= -0.5f && v <= 32512.f : col.compose);
        }
        if (toutes) {
            for (int y = ya; y <= yb; ++y)
                for (int x = xa; x <= xb; ++x) {
                    const Colonne& col = colonnes[std::size_t(x - xa)];
                    poser(p(x, y), col.c, col.compose, col.couleur);
                }
        } else {
            for (int x = xa; x <= xb; ++x) {
                const Colonne& col = colonnes[std::size_t(x - xa)];
                for (int y = ya; y <= yb; ++y)
                    poser(p(x, y), col.c, col.compose, col.couleur);
            }
        }
    } else {
        const float dr = pas(r1, r2, b), dg = pas(g1, g2, b), db = pas(b1, b2, b);
        for (int y = ya; y <= yb; ++y) {
            const float k = float(y - y0);
            const float c[3] = {r1 + k * dr, g1 + k * dg, b1 + k * db};
            uint32_t couleur = 0;
            const bool compose = !melange && composer(c, couleur);
            for (int x = xa; x <= xb; ++x)
                poser(p(x, y), c, compose, couleur);
        }
    }
}

} // namespace Module1
