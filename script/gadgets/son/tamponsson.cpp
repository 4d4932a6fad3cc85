/*
 * Loads, saves and edits interleaved stereo samples held in memory. A .wav file is read whole, its
 * samples copied into a buffer, and saving puts a fresh header before the samples. The editing
 * functions take their length from hautson, which leaves out the spare last element, so whatever
 * resizes a buffer must keep one element more than its samples. Joining and copying build their
 * result apart and swap it in, so a refusal leaves the destination untouched.
 */
#include "script/gadgets/son/tamponsson.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/media/wavpcm.h"

namespace Vexo
{

std::array<TamponSon, 6> tamponsson;

namespace
{

void poser32(uint8_t* p, int32_t v)
{
    std::memcpy(p, &v, 4);
}
void poser16(uint8_t* p, int16_t v)
{
    std::memcpy(p, &v, 2);
}

// Rounds halves to even (the default rounding of the FPU) without a call,
// so that the loops over whole buffers vectorise; |v| stays far below 2^51.
inline double arrondi(double v)
{
    constexpr double magique = 6755399441055744.0; // 1.5 x 2^52
    // At this size a double has no bits left for a fraction, so the addition itself rounds: 2.5
    // gives 2 and 3.5 gives 4. The two operations must stay in this order.
    return (v + magique) - magique;
}

int16_t limiter(double v)
{
    // Clamped before the cast, since a double outside the range of int16_t has no defined
    // conversion.
    return static_cast<int16_t>(arrondi(std::clamp(v, -32760.0, 32760.0)));
}

} // namespace

void effacertampons()
{
    // Stops at the clip buffer, so the work buffer keeps its samples. Swapping with a temporary
    // gives the memory back, which clear() need not do.
    for (int i = 0; i <= tamponpresse; ++i)
        TamponSon().swap(tamponsson[static_cast<std::size_t>(i)]);
}

void dimensionner(TamponSon& t, int32_t n)
{
    t.assign(static_cast<std::size_t>(n) + 1, 0);
}

std::array<uint8_t, tailleentetewav> entetewav(int32_t octetsdonnees)
{
    std::array<uint8_t, tailleentetewav> e{};
    uint8_t* p = e.data();
    std::memcpy(p, "RIFF", 4);
    // The RIFF length leaves out its own first 8 bytes: 400 bytes of samples make a 444-byte file
    // and give 436.
    poser32(p + 4, 36 + octetsdonnees);
    std::memcpy(p + 8, "WAVEfmt ", 8);
    poser32(p + 16, 16);
    poser16(p + 20, 1);
    poser16(p + 22, 2);
    poser32(p + 24, 44100);
    // Bytes per second: 44100 frames of 4 bytes.
    poser32(p + 28, 176400);
    poser16(p + 32, 4);
    poser16(p + 34, 16);
    std::memcpy(p + 36, "data", 4);
    poser32(p + 40, octetsdonnees);
    return e;
}

bool lirewav(const std::string& chemin, TamponSon& t)
{
    TamponSon().swap(t);
    std::string f;
    if (!fichiers::lire(chemin, f))
        return false;
    // The samples the file holds, whatever its header claims.
    const std::optional<std::string_view> donnees = media::donneeswavpcm(f);
    if (!donnees)
        return false;
    // An odd last byte is dropped. The view points into f, which must live until the copy below is
    // done.
    const std::size_t n = donnees->size() / 2;
    if (n == 0)
        return true;
    dimensionner(t, static_cast<int32_t>(n));
    std::memcpy(t.data(), donnees->data(), 2 * n);
    return true;
}

bool ecrirewav(const std::string& chemin, std::span<const int16_t> echantillons)
{
    // The header's lengths are 32-bit.
    if (echantillons.size() > std::size_t(INT32_MAX - tailleentetewav) / 2)
        return false;
    const int32_t octets = static_cast<int32_t>(echantillons.size() * 2);
    const auto e = entetewav(octets);
    std::string f(reinterpret_cast<const char*>(e.data()), e.size());
    f.append(reinterpret_cast<const char*>(echantillons.data()), std::size_t(octets));
    return fichiers::ecrire(chemin, f);
}

bool normaliser(TamponSon& t)
{
    const int32_t n = hautson(t);
    if (n < 2)
        return false;
    // 64 bits, as 65536 samples at full scale would already pass the 32-bit range.
    int64_t somme = 0;
    for (int16_t v : t)
        somme += std::abs(int32_t(v));
    // Silence has no level to scale and would divide by zero below.
    if (somme == 0)
        return true;
    const double facteur = 4000.0 / (double(somme) / n);
    for (int16_t& v : t)
        v = limiter(v * facteur);
    return true;
}

void fondu(TamponSon& t, int mode, int32_t s, int32_t l)
{
    const int32_t n = hautson(t);
    for (int32_t j = 0;; ++j) {
        // Both channels of frame j share one factor. With l = 4, a fade in uses 0.25 then 0.75 and
        // stops before reaching 1; a fade out uses 1 then 0.5 and stops at 0.
        const double f = mode == 0 ? double(2 * j + 1) / l : double(l - 2 * j) / l;
        if ((mode == 0 && 2 * j + 1 >= l) || (mode != 0 && l - 2 * j <= 0))
            break;
        const int32_t e = s + 2 * j;
        if (e > n)
            break;
        t[std::size_t(e)] = static_cast<int16_t>(arrondi(t[std::size_t(e)] * f));
        if (e + 1 <= n)
            t[std::size_t(e) + 1] = static_cast<int16_t>(arrondi(t[std::size_t(e) + 1] * f));
        // Stay responsive on long ranges without yielding at every frame.
        if ((j & 0x3FFF) == 0x3FFF)
            forms::cederSiSaisie();
    }
}

void couper(TamponSon& t, int32_t s, int32_t l)
{
    const int32_t n = hautson(t);
    // The ranges may overlap, hence memmove. With n = 100, s = 10 and l = 20, 70 samples slide
    // down to element 10 and 81 elements remain, 80 of them samples.
    if (s + l < n)
        std::memmove(t.data() + s, t.data() + s + l, std::size_t(n - s - l) * 2);
    if (n - l <= 0) {
        t.clear();
        return;
    }
    t.resize(std::size_t(n - l) + 1);
}

bool joindre(TamponSon& d, const TamponSon& s, int32_t k)
{
    const int32_t nd = hautson(d), ns = hautson(s);
    if (&d == &s || nd == 0 || ns == 0)
        return false;
    // One second is 44100 frames of 2 elements. Both buffers must hold the whole overlap.
    const int32_t v = k * 88200;
    if (k >= 1 && (ns < v || nd < v))
        return false;
    TamponSon r;
    r.reserve(std::size_t(nd + ns - v) + 1);
    r.assign(d.begin(), d.end());
    r.resize(std::size_t(nd + ns - v) + 1, 0);
    // The last turn, j = nd, lands on d's spare element, which the copy below overwrites when s
    // goes on past the overlap.
    if (k >= 1)
        for (int32_t j = nd - v, i = 0; j <= nd; ++j, ++i)
            r[std::size_t(j)] = limiter(int32_t(r[std::size_t(j)]) + int32_t(s[std::size_t(i)]));
    std::memcpy(r.data() + nd, s.data() + v, std::size_t(ns - v) * 2);
    d.swap(r);
    return true;
}

bool copiertampon(const TamponSon& s, TamponSon& d)
{
    const int32_t n = hautson(s);
    if (&s == &d || n == 0)
        return false;
    // Leaves out the source's spare element, whatever it holds, and puts a 0 in its place.
    TamponSon r(s.begin(), s.end() - 1);
    r.push_back(0);
    d.swap(r);
    return true;
}

SelectionSon selectionelements(double gauche, double largeur, double valeur, double echelle)
{
    const double debut = std::nearbyint((std::nearbyint(gauche) + valeur) * echelle);
    const double longueur = std::nearbyint(std::nearbyint(largeur) * echelle);
    // Halving and doubling drops an odd element, so a selection starts on a first channel and
    // covers whole frames.
    return {static_cast<int32_t>(debut) / 2 * 2, static_cast<int32_t>(longueur) / 2 * 2};
}

} // namespace Vexo
