// MEMORY D, E, K and N as letters of numbers, the routines that the run loop
// and the passes of loops call on tabargs: each number converted once to a
// whole number of 64 bits, which the areas' usual numbers (area 0..9,
// format 0..3) need no more than a compare, the bounds checked on it, the
// value converted by the processor's truncation. Any other area or format
// number goes to the routines of memory.cpp, which clamp them; K clamps
// its area numbers itself.
//
// In a section of their own after the interpreter's placed code
// (cmake/interprete.ld), compiled without cold parts or jump tables, so
// that no other routine or read-only datum moves.
#include <cstdint>
#include <cstring>

#include "script/instructions/storage/entiers64.h"
#include "script/instructions/storage/memory.h"
#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_lettres.h"

#define VEXO_ZONES_NOMBRES [[gnu::section("zones_nombres")]]
// (K after D and E, which keep their places; N after K likewise)
#define VEXO_ZONES_COPIES [[gnu::section("zones_copies")]]
#define VEXO_ZONES_CURSEURS [[gnu::section("zones_curseurs")]]

namespace Vexo
{

namespace
{

// True, p the first byte of the value of width w (the cursor in
// sequential mode, else the offset o), when it lies inside the area of n
// bytes. The areas are smaller than 2^31 bytes: an offset beyond 32 bits
// never lies inside.
[[gnu::always_inline]] inline bool dedans(const ZoneMemoire& z, int64_t o, int64_t w, int64_t& p, int64_t& n)
{
    p = z.seq == 1 ? int64_t{z.curseur} : o;
    n = static_cast<int64_t>(z.octets.size());
    return p >= 0 && p + w <= n;
}

// The cursor after a value that ends at e, on the last byte at most.
[[gnu::always_inline]] inline void avancer(ZoneMemoire& z, int64_t e, int64_t n)
{
    z.curseur = static_cast<int32_t>(e < n ? e : n - 1);
}

} // namespace

// D: area, format, offset truncated into tabargs, as lirenombres leaves
// them; the value, tabargs[3], as it is. Format 0 writes 0..255, 1 writes
// 0..65535 (a value outside leaves the bytes), 2 a signed 32-bit number (0
// for one that does not fit), 3 the double.
VEXO_ZONES_NOMBRES double lettreDzones()
{
    const double a = tabargs[0], f = tabargs[1], d = tabargs[2];
    const int64_t ia = entier64(a), jf = entier64(f), id = entier64(d);
    tronquer(tabargs[0], a, ia);
    tronquer(tabargs[1], f, jf);
    tronquer(tabargs[2], d, id);
    if (static_cast<uint64_t>(ia) > 9 || static_cast<uint64_t>(jf) > 3) [[unlikely]]
        return lettreDnombresbornes();
    ZoneMemoire& z = zonesmemoire[static_cast<std::size_t>(ia)];
    const int64_t w = int64_t{1} << jf;
    int64_t p, n;
    if (!dedans(z, id, w, p, n))
        return 0;
    uint8_t* o = z.octets.data() + p;
    const double v = tabargs[3];
    const int64_t t = entier64(v);
    if (jf == 3) {
        std::memcpy(o, &v, 8);
    } else if (jf == 2) {
        const int32_t k = static_cast<int32_t>(t) == t ? static_cast<int32_t>(t) : 0;
        std::memcpy(o, &k, 4);
    } else if (jf == 1) {
        if (static_cast<uint64_t>(t) <= 65535) {
            const auto k = static_cast<uint16_t>(t);
            std::memcpy(o, &k, 2);
        }
    } else if (static_cast<uint64_t>(t) <= 255) {
        o[0] = static_cast<uint8_t>(t);
    }
    avancer(z, p + w, n);
    return 0;
}

// E: area, format, offset already truncated in tabargs. 0 from a free area;
// a read out of its area refuses the statement (lettrerefusee).
VEXO_ZONES_NOMBRES double lettreEzones()
{
    const int64_t ia = entier64(tabargs[0]), jf = entier64(tabargs[1]);
    if (static_cast<uint64_t>(ia) > 9 || static_cast<uint64_t>(jf) > 3) [[unlikely]]
        return lettreEnombresbornes();
    ZoneMemoire& z = zonesmemoire[static_cast<std::size_t>(ia)];
    if (z.octets.empty())
        return 0;
    const int64_t w = int64_t{1} << jf;
    int64_t p, n;
    if (!dedans(z, entier64(tabargs[2]), w, p, n)) {
        lettrerefusee = true;
        return 0;
    }
    const uint8_t* o = z.octets.data() + p;
    double v;
    if (jf == 3) {
        std::memcpy(&v, o, 8);
    } else if (jf == 2) {
        int32_t k;
        std::memcpy(&k, o, 4);
        v = k;
    } else if (jf == 1) {
        int16_t k;
        std::memcpy(&k, o, 2);
        v = k;
    } else {
        v = o[0];
    }
    avancer(z, p + w, n);
    return v;
}

// K: source area, offset, destination area, offset and count truncated in
// tabargs, as lirenombres leaves them. 1 when the block lies inside both
// areas (a count of 1 at least, the areas made) and was copied, the blocks
// may overlap; else 0, nothing written. An area number outside 0..9 is
// clamped, NaN to 0; an offset or a count beyond 32 bits never fits (the
// areas are smaller than 2^31 bytes).
VEXO_ZONES_COPIES double lettreKzones()
{
    const int64_t is = entier64(tabargs[0]), id = entier64(tabargs[2]);
    const ZoneMemoire& s =
        zonesmemoire[static_cast<uint64_t>(is) <= 9 ? static_cast<std::size_t>(is)
                                                    : static_cast<std::size_t>(borner(tabargs[0], 0, 9))];
    ZoneMemoire& d =
        zonesmemoire[static_cast<uint64_t>(id) <= 9 ? static_cast<std::size_t>(id)
                                                    : static_cast<std::size_t>(borner(tabargs[2], 0, 9))];
    const int64_t os = entier64(tabargs[1]), od = entier64(tabargs[3]), n = entier64(tabargs[4]);
    const auto ns = static_cast<int64_t>(s.octets.size()), nd = static_cast<int64_t>(d.octets.size());
    if (n < 1 || os < 0 || od < 0 || os > ns - n || od > nd - n)
        return 0;
    std::memmove(d.octets.data() + od, s.octets.data() + os, static_cast<std::size_t>(n));
    return 1;
}

// N: area and position truncated in tabargs, as lirenombres leaves them.
// The cursor on the position, kept between 0 and the last byte but one (0
// on a free area); an area number outside 0..9 clamped, NaN to 0.
VEXO_ZONES_CURSEURS double lettreNzones()
{
    const int64_t ia = entier64(tabargs[0]);
    ZoneMemoire& z =
        zonesmemoire[static_cast<uint64_t>(ia) <= 9 ? static_cast<std::size_t>(ia)
                                                    : static_cast<std::size_t>(borner(tabargs[0], 0, 9))];
    const auto n = static_cast<int64_t>(z.octets.size());
    const int64_t haut = n > 2 ? n - 2 : 0;
    int64_t p = entier64(tabargs[1]);
    // (NaN, the infinities and the numbers from 2^63 in size convert to
    // INT64_MIN)
    if (p == INT64_MIN) [[unlikely]]
        p = tabargs[1] > 0 ? haut : 0;
    z.curseur = static_cast<int32_t>(p < 0 ? 0 : (p > haut ? haut : p));
    return 0;
}

VEXO_INSTALLATION void installerlettresK(Instr code, const LettreDecodee& l, LettreDirecte direct,
                                         LettreVerifiee verifiee)
{
    installerlettredirecte(code, l, direct, verifiee);
    installerlettrenombres(code, {l.handler, 'K', 5, true, true, lettreKzones});
}

VEXO_INSTALLATION void installerlettresN(Instr code, const LettreDecodee& l, LettreDirecte direct)
{
    installerlettredirecte(code, l, direct);
    installerlettrenombres(code, {l.handler, 'N', 2, true, false, lettreNzones});
}

} // namespace Vexo
