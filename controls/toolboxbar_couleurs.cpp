// ToolBoxBarCtl: the colour routines. A stored colour becomes a plain one
// (`traduitcouleur`); a selected item is filled with a pale variant of the
// back colour (`PaleColor`), computed in hue, lightness and saturation in
// single precision, which decides some results.
#include "controls/toolboxbar.h"

#include <cmath>

namespace controls
{

// Failure is reported as -1. Callers that cast it back to an unsigned colour get all bits set,
// which PaleColor then reads as 255 in each channel.
std::int32_t ToolBoxBarCtl::traduitcouleur(std::uint32_t couleur, std::int32_t& palette)
{
    bool ok = true;
    const gdi::Couleur c = gdi::traduireCouleur(couleur, &ok);
    return ok ? std::int32_t(c) : -1;
}

float ToolBoxBarCtl::maxtrois(const float& a, const float& b, const float& c)
{
    if (a > b)
        return a > c ? a : c;
    return c > b ? c : b;
}

float ToolBoxBarCtl::mintrois(const float& a, const float& b, const float& c)
{
    if (a < b)
        return a < c ? a : c;
    return c < b ? c : b;
}

// Hue is measured in sixths of the circle, from -1 to 5: red sits at 0, green at 2, blue at 4.
// Saturation and lightness run from 0 to 1. Magenta (255, 0, 255) gives max 1, min 0, l 0.5, s 1
// and h = (0 - 1) / 1 = -1.
void ToolBoxBarCtl::RGBToHLS(int rouge, int vert, int bleu, float& h, float& s, float& l)
{
    const float r = float(rouge) / 255.0f, g = float(vert) / 255.0f, b = float(bleu) / 255.0f;
    const float max = maxtrois(r, g, b), min = mintrois(r, g, b);
    l = (max + min) / 2.0f;
    // Greys leave early: d would be 0 and the hue a division by zero, and for white the saturation
    // divisor would be 0 too.
    if (max == min) {
        s = 0;
        h = 0;
        return;
    }
    const float d = max - min;
    s = l <= 0.5f ? d / (max + min) : d / (2.0f - max - min);
    // Exact comparison works because max is a copy of one of the three values. Red is tested
    // first, so it wins ties, as in the magenta case.
    if (r == max)
        h = (g - b) / d;
    else if (g == max)
        h = 2.0f + (b - r) / d;
    else
        h = 4.0f + (r - g) / d;
}

void ToolBoxBarCtl::HLSToRGB(float h, float s, float l, int& rouge, int& vert, int& bleu)
{
    float r = l, g = l, b = l;
    if (s != 0) {
        // Solves the saturation formula of RGBToHLS for min, with the same split at 0.5; max
        // follows because l is their average. Each branch below covers one sixth of the hue
        // circle, where one channel is max, one is min and the third moves between them.
        const float min = l <= 0.5f ? l * (1.0f - s) : l - s * (1.0f - l);
        const float max = 2.0f * l - min;
        const float d = max - min;
        if (h < 0) {
            r = max, g = min, b = min - h * d;
        } else if (h < 1) {
            r = max, g = min + h * d, b = min;
        } else if (h < 2) {
            r = min - (h - 2.0f) * d, g = max, b = min;
        } else if (h < 3) {
            r = min, g = max, b = min + (h - 2.0f) * d;
        } else if (h < 4) {
            r = min, g = min - (h - 4.0f) * d, b = max;
        } else {
            r = min + (h - 4.0f) * d, g = min, b = max;
        }
    }
    // The scaling itself is not rounded to single precision: white's 0.9
    // gives 229.49999, hence 229.
    auto octet = [](float v) { return int(std::nearbyint(double(v) * 255.0)); };
    rouge = octet(r);
    vert = octet(g);
    bleu = octet(b);
}

gdi::Couleur ToolBoxBarCtl::PaleColor(gdi::Couleur entree)
{
    std::int32_t palette = 0;
    const gdi::Couleur c = gdi::Couleur(traduitcouleur(entree, palette));
    // The cache holds one pair, keyed by the translated colour. If a system colour changes its
    // value, the key no longer matches and the pale colour is computed again.
    if (PaleColorCache_ && PaleColorCache_->first == c)
        return PaleColorCache_->second;
    const int r = int(c & 255), g = int((c >> 8) & 255), b = int((c >> 16) & 255);
    float h = 0, s = 0, l = 0;
    RGBToHLS(r, g, b, h, s, l);
    // Near-white cannot get visibly lighter, so it is darkened instead. Other colours move 60% of
    // the way to white: grey 192 has l 0.753, becomes 0.901 and gives 230 per channel.
    if (l > 0.99f) {
        l = l * 0.9f;
    } else {
        l = l + (1.0f - l) * 0.6f;
        // Weak saturation is left alone so that greys stay grey. A pure grey carries hue 0, and
        // raising its saturation would turn it reddish.
        if (s > 0.1f)
            s = s + (1.0f - s) * 0.6f;
    }
    int r2 = 0, g2 = 0, b2 = 0;
    HLSToRGB(h, s, l, r2, g2, b2);
    const gdi::Couleur pale = gdi::Couleur(r2) + 256u * gdi::Couleur(g2) + 65536u * gdi::Couleur(b2);
    PaleColorCache_ = std::pair{c, pale};
    return pale;
}

} // namespace controls
