/*
 * Holds the engine data in one byte vector and gives bounds-checked access to it by 32-bit
 * position. initzones lays out the fixed areas and must run first: until then the vector is empty
 * and every bounds check fails. Single values pass through lire and ecrire, and the whole-number
 * writers first round and range-check in entier. Successful writes are then reported, so that data
 * derived from compiled scripts can be dropped.
 */
#include "script/compiler/memoire.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace Vexo
{

Memoire memoire;
int32_t tamponcompil = 0;
int32_t fintamponcompil = 0;
int32_t zonescripts = 0;
int32_t repscripts = 0;
int32_t tamponcopie = 0;
int32_t tabvariables = 0;
int32_t zonetableaux = 0;
int32_t ptrinstr = 0;
int16_t etatexec = 0;
void (*ecriturecode)(int32_t pos, int32_t nombre) = nullptr;

// A few bytes stand before the first area so that no area starts at 0.
static constexpr int32_t prefixe = 16;

void initzones()
{
    if (!memoire.empty())
        return;
    int32_t pos = prefixe;
    // Hands out the next free position and steps past the area. With the sizes in the header,
    // tamponcompil starts at 16 and zonescripts at 327696; zonetableaux ends at 1064375, which is
    // raised to 1064376.
    auto place = [&pos](int32_t taille) {
        const int32_t debut = pos;
        pos += taille;
        pos += pos & 1; // keep every area on an even position
        return debut;
    };
    tamponcompil = place(taillecode);
    fintamponcompil = tamponcompil;
    zonescripts = place(taillecode);
    // Must follow zonescripts directly: signalerecriture tests the two areas as one range.
    repscripts = place(taillerepertoire);
    tamponcopie = place(taillecode);
    tabvariables = place(taillevariables);
    zonetableaux = place(tailletableaux);
    // A fresh block, all zero, whose pages are mapped as they are written.
    Memoire().swap(memoire);
    memoire.resize(static_cast<size_t>(pos));
}

int32_t reserverzone(int32_t taille)
{
    initzones();
    if (taille < 0)
        return 0;
    const auto debut = static_cast<int32_t>(memoire.size());
    // Growth may move the block, so positions survive but raw pointers into memoire do not. A size
    // of 5 adds 6 bytes.
    memoire.resize(memoire.size() + static_cast<size_t>(taille) + (taille & 1), 0);
    return debut;
}

bool dansmemoire(int32_t pos, int32_t nombre)
{
    // The 64-bit sum keeps a position near the top of int32_t from wrapping round.
    return pos > 0 && nombre >= 0 &&
           static_cast<int64_t>(pos) + nombre <= static_cast<int64_t>(memoire.size());
}

template <typename T> static T lire(int32_t pos)
{
    T v{};
    if (dansmemoire(pos, sizeof(T)))
        std::memcpy(&v, memoire.data() + pos, sizeof(T));
    return v;
}

template <typename T> static bool ecrire(int32_t pos, T v)
{
    if (!dansmemoire(pos, sizeof(T)))
        return false;
    std::memcpy(memoire.data() + pos, &v, sizeof(T));
    marquertamponcompil(pos, sizeof(T));
    signalerecriture(pos, sizeof(T));
    return true;
}

// Rounds half to even and checks the range of the width.
template <typename T> static bool entier(double valeur, T& resultat)
{
    if (!std::isfinite(valeur))
        return false;
    // Rounding comes before the range check: for a byte, 255.4 is stored as 255, while 255.5
    // becomes 256 and is refused.
    const double r = std::nearbyint(valeur); // default rounding mode: half to even
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        return false;
    resultat = static_cast<T>(r);
    return true;
}

uint8_t lireoctet(int32_t pos)
{
    return lire<uint8_t>(pos);
}
int16_t lirecourt(int32_t pos)
{
    return lire<int16_t>(pos);
}
int32_t lirelong(int32_t pos)
{
    return lire<int32_t>(pos);
}
double lirereel(int32_t pos)
{
    return lire<double>(pos);
}

bool ecrireoctet(int32_t pos, double valeur)
{
    uint8_t v = 0;
    return entier(valeur, v) && ecrire(pos, v);
}

bool ecrirecourt(int32_t pos, double valeur)
{
    int16_t v = 0;
    return entier(valeur, v) && ecrire(pos, v);
}

bool ecrirelong(int32_t pos, double valeur)
{
    int32_t v = 0;
    return entier(valeur, v) && ecrire(pos, v);
}

bool ecrirereel(int32_t pos, double valeur)
{
    return ecrire(pos, valeur);
}

void copierbloc(int32_t source, int32_t destination, int32_t nombre)
{
    if (nombre <= 0 || !dansmemoire(source, nombre) || !dansmemoire(destination, nombre))
        return;
    std::memmove(memoire.data() + destination, memoire.data() + source, static_cast<size_t>(nombre));
    marquertamponcompil(destination, nombre);
    signalerecriture(destination, nombre);
}

void effacerbloc(int32_t pos, int32_t nombre)
{
    if (nombre <= 0 || !dansmemoire(pos, nombre))
        return;
    std::memset(memoire.data() + pos, 0, static_cast<size_t>(nombre));
    // The used end of the compile buffer is not raised here, as zeros add nothing to clear.
    signalerecriture(pos, nombre);
}

} // namespace Vexo
