// MEMORY: ten byte areas with byte, integer, double and text access at
// offsets or through a cursor, block copies, area files, a dump into a text
// box of the run-time window, and the selection that MEM and COL read.
//
// Values are stored least significant byte first:
//   format 0  1 byte   unsigned 0..255
//   format 1  2 bytes  written from 0..65535, read signed (40000 reads -25536)
//   format 2  4 bytes  signed 32-bit (a value that does not fit writes 0)
//   format 3  8 bytes  IEEE 754 double
// Every access lies inside its area or is refused and changes nothing.
// Areas are addressed by offsets only; the cursor is an offset kept between
// byte 0 and the last byte.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "script/instructions/hote.h"
#include "script/instructions/outils.h"
#include "script/instructions/storage/entiers64.h"
#include "script/instructions/storage/fichierzone.h"
#include "script/instructions/storage/memory.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo_lecturesverifiees.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

static_assert(std::endian::native == std::endian::little, "the areas' values are little-endian");

std::array<ZoneMemoire, 10> zonesmemoire;
int16_t zonechoisie = 0, formatchoisi = 0;

namespace
{

constexpr int largeurs[4] = {1, 2, 4, 8};

bool lire(int n)
{
    lirenombres(static_cast<int16_t>(n), 1);
    return etatexec == 0;
}

// The whole part of v; v itself when `Entier` says it is whole already
// (NaN and the infinities included), as the numbers that lirenombres keeps.
template <bool Entier> double entier(double v)
{
    return Entier ? v : std::trunc(v);
}

template <bool Entier = false> int numero(double v, int bas, int haut)
{
    return static_cast<int>(borner(entier<Entier>(v), bas, haut));
}

template <bool Entier = false> ZoneMemoire& zone(double v)
{
    return zonesmemoire[static_cast<std::size_t>(numero<Entier>(v, 0, 9))];
}

int64_t taille(const ZoneMemoire& z)
{
    return static_cast<int64_t>(z.octets.size());
}

// Where an access begins: the cursor in sequential mode, else the offset
// operand; `valide` false for an offset beyond the signed 32-bit range.
struct Adresse {
    bool valide;
    int64_t p;
};
template <bool Entier = false> Adresse adresse(const ZoneMemoire& z, double offset)
{
    if (z.seq == 1)
        return {true, z.curseur};
    double t = entier<Entier>(offset);
    if (!(t >= -2147483648.0 && t <= 2147483647.0))
        return {false, 0};
    return {true, static_cast<int64_t>(t)};
}

bool dedans(const ZoneMemoire& z, Adresse a, int64_t largeur)
{
    return a.valide && !z.octets.empty() && a.p >= 0 && a.p + largeur <= taille(z);
}

void placer(ZoneMemoire& z, int64_t p)
{
    int64_t dernier = taille(z) - 1;
    z.curseur = static_cast<int32_t>(p < 0 ? 0 : (p > dernier ? (dernier < 0 ? 0 : dernier) : p));
}

double lirevaleur(const ZoneMemoire& z, int64_t p, int format)
{
    const uint8_t* o = z.octets.data() + p;
    switch (format) {
    case 0:
        return o[0];
    case 1: {
        int16_t v;
        std::memcpy(&v, o, 2);
        return v;
    }
    case 2: {
        int32_t v;
        std::memcpy(&v, o, 4);
        return v;
    }
    default: {
        double v;
        std::memcpy(&v, o, 8);
        return v;
    }
    }
}

void ecrirevaleur(ZoneMemoire& z, int64_t p, int format, double valeur)
{
    uint8_t* o = z.octets.data() + p;
    switch (format) {
    case 0:
        if (const double t = std::trunc(valeur); t >= 0 && t <= 255)
            o[0] = static_cast<uint8_t>(t);
        break;
    case 1:
        if (const double t = std::trunc(valeur); t >= 0 && t <= 65535) {
            uint16_t v = static_cast<uint16_t>(t);
            std::memcpy(o, &v, 2);
        }
        break;
    case 2: {
        int32_t v = stockage::entier32(valeur, 0);
        std::memcpy(o, &v, 4);
        break;
    }
    default:
        std::memcpy(o, &valeur, 8);
        break;
    }
}

void nouvellezone(int a, ZoneMemoire z)
{
    zonesmemoire[static_cast<std::size_t>(a)] = std::move(z);
    if (zonechoisie == a + 1)
        zonechoisie = 0;
}

// ---- A to C.

void lettreA()
{
    if (!lire(2))
        return;
    int a = numero(tabargs[0], 0, 9);
    ZoneMemoire& z = zonesmemoire[static_cast<std::size_t>(a)];
    if (numero(tabargs[1], 0, 1) == 0)
        nouvellezone(a, {});
    else
        std::fill(z.octets.begin(), z.octets.end(), uint8_t{0});
}

void lettreB()
{
    if (!lire(2))
        return;
    int a = numero(tabargs[0], 0, 9);
    int32_t s = stockage::entier32(tabargs[1], 0);
    if (s < 16)
        s = 16;
    nouvellezone(a, {});
    ZoneMemoire z;
    bool ok = stockage::essayer([&] { z.octets.assign(static_cast<std::size_t>(s), 0); });
    if (ok)
        zonesmemoire[static_cast<std::size_t>(a)] = std::move(z);
    rendrenombre(ok ? 1 : 0);
}

void lettreC()
{
    const ZoneMemoire& z = zone(outils::nombre(0, 9));
    if (etatexec == 0)
        rendrenombre(static_cast<double>(taille(z)));
}

// C, K to O from their decoded form (every operand a number, C's, K's and
// M's last one a numeric place): the numbers that lirenombres would keep in
// tabargs kept there, the handler's work done on them, the destination
// written as rendrenombre writes it.
void nombresdecodes(const OperandesDecodes& o, int n)
{
    for (int k = 0; k < n; ++k)
        tabargs[static_cast<std::size_t>(k)] = std::trunc(o.lire(k));
    valnum = tabargs[static_cast<std::size_t>(n - 1)];
}

bool lettreCdecodee(const OperandesDecodes& o)
{
    const ZoneMemoire& z = zone(o.lire(0, 0, 9, true));
    o.rendre(1, static_cast<double>(taille(z)));
    return true;
}

// ---- D to I: one value at an offset or the cursor.

void lettreD()
{
    if (!lire(3))
        return;
    ZoneMemoire& z = zone(tabargs[0]);
    int f = numero(tabargs[1], 0, 3);
    Adresse ad = adresse(z, tabargs[2]);
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    // (the value kept with the numbers, as D's letter of numbers reads it)
    tabargs[3] = valnum;
    if (!dedans(z, ad, largeurs[f]))
        return;
    ecrirevaleur(z, ad.p, f, valnum);
    placer(z, ad.p + largeurs[f]);
}

void lettreE()
{
    if (!lire(3))
        return;
    ZoneMemoire& z = zone(tabargs[0]);
    int f = numero(tabargs[1], 0, 3);
    Adresse ad = adresse(z, tabargs[2]);
    if (z.octets.empty()) {
        rendrenombre(0);
        return;
    }
    // A refused read writes nothing: the destination keeps its value.
    if (!dedans(z, ad, largeurs[f]))
        return;
    double v = lirevaleur(z, ad.p, f);
    placer(z, ad.p + largeurs[f]);
    rendrenombre(v);
}

// D and E from their decoded form (every operand a number, E's destination
// a numeric place): the first three numbers kept in tabargs, truncated, as
// lirenombres keeps them (valnum left as the third), the area and the
// address taken from them before the value is read, the same refusals, the
// destination written as rendrenombre writes it.
struct Cible {
    ZoneMemoire& z;
    int format, largeur;
    int64_t p;
    bool dedans; // the value lies inside the area at p
};

// The area, the format and the address named by three whole numbers, kept
// in tabargs as lirenombres keeps them.
Cible viser(double a, double f, double d)
{
    tabargs[0] = a;
    tabargs[1] = f;
    tabargs[2] = d;
    ZoneMemoire& z = zone<true>(a);
    const int format = numero<true>(f, 0, 3);
    const Adresse ad = adresse<true>(z, d);
    return {z, format, largeurs[format], ad.p, dedans(z, ad, largeurs[format])};
}

Cible cible(const OperandesDecodes& o)
{
    const double a = std::trunc(o.lire(0)), f = std::trunc(o.lire(1)), d = std::trunc(o.lire(2));
    valnum = d;
    return viser(a, f, d);
}

bool lettreDdecodee(const OperandesDecodes& o)
{
    const Cible c = cible(o);
    const double v = o.lire(3);
    tabargs[3] = v;
    if (!c.dedans)
        return true;
    ecrirevaleur(c.z, c.p, c.format, v);
    placer(c.z, c.p + c.largeur);
    return true;
}

// What E reads at c, in v (0 from a free area), the cursor moved past it;
// false for a read out of the area, which gives no result.
bool lecture(const Cible& c, double& v)
{
    v = 0;
    if (c.z.octets.empty())
        return true;
    if (!c.dedans)
        return false;
    v = lirevaleur(c.z, c.p, c.format);
    placer(c.z, c.p + c.largeur);
    return true;
}

bool lettreEdecodee(const OperandesDecodes& o)
{
    double v;
    if (lecture(cible(o), v))
        o.rendre(3, v);
    return true;
}

} // namespace

// D as a letter of numbers (installerlettrenombres): its four numbers read
// whole into tabargs, the first three then truncated as lirenombres leaves
// them, the fourth the value. Loops of such statements run in passes.
// (lettreDzones runs the statements of the usual area and format numbers.)
double lettreDnombresbornes()
{
    const double a = std::trunc(tabargs[0]), f = std::trunc(tabargs[1]), d = std::trunc(tabargs[2]);
    const Cible c = viser(a, f, d);
    if (c.dedans) {
        ecrirevaleur(c.z, c.p, c.format, tabargs[3]);
        placer(c.z, c.p + c.largeur);
    }
    return 0;
}

// E as a letter of numbers: its three numbers read truncated into tabargs,
// as lirenombres leaves them. A read out of its area refuses the statement
// (lettrerefusee), which then reads no destination. Loops of such
// statements run in passes. (lettreEzones likewise.)
double lettreEnombresbornes()
{
    double v;
    if (!lecture(viser(tabargs[0], tabargs[1], tabargs[2]), v))
        lettrerefusee = true;
    return v;
}

namespace
{

// F to I: the area and the address from two numbers, then the text to
// write or the text destination; nullptr when the byte at the address lies
// outside the area (or a status stopped the reading).
ZoneMemoire* octetnomme(Adresse& ad, bool destination)
{
    if (!lire(2))
        return nullptr;
    ZoneMemoire& z = zone(tabargs[0]);
    ad = adresse(z, tabargs[1]);
    if (destination) {
        if (!outils::destinationtexte())
            return nullptr;
    } else {
        lireoperande(modetexte);
        if (etatexec != 0)
            return nullptr;
    }
    return dedans(z, ad, 1) ? &z : nullptr;
}

void lettreF()
{
    Adresse ad;
    ZoneMemoire* z = octetnomme(ad, false);
    if (!z || valtexte.empty())
        return;
    z->octets[static_cast<std::size_t>(ad.p)] = static_cast<uint8_t>(valtexte[0]);
    placer(*z, int64_t{z->curseur} + 1);
}

void lettreG()
{
    Adresse ad;
    ZoneMemoire* z = octetnomme(ad, true);
    if (!z)
        return;
    char c = static_cast<char>(z->octets[static_cast<std::size_t>(ad.p)]);
    placer(*z, int64_t{z->curseur} + 1);
    rendretexte(std::string(1, c));
}

void lettreH()
{
    Adresse ad;
    ZoneMemoire* z = octetnomme(ad, false);
    if (!z)
        return;
    const std::string& t = valtexte;
    const auto n = static_cast<int64_t>(t.size());
    // The text and its zero byte must end at the last byte at the latest,
    // and the text be at most size - 2 long.
    if (n > 0 && n <= taille(*z) - 2 && ad.p + n <= taille(*z) - 1) {
        std::memcpy(z->octets.data() + ad.p, t.data(), t.size());
        z->octets[static_cast<std::size_t>(ad.p + n)] = 0;
        placer(*z, ad.p + n + 1);
        return;
    }
    z->octets[static_cast<std::size_t>(ad.p)] = 0;
    placer(*z, int64_t{z->curseur} + 1);
}

void lettreI()
{
    Adresse ad;
    ZoneMemoire* z = octetnomme(ad, true);
    if (!z)
        return;
    constexpr std::size_t plafond = 32786;
    const int64_t dernier = taille(*z) - 1;
    std::string t;
    int64_t p = ad.p;
    // Stops on a zero byte (not taken), after the last byte, or before the
    // byte that would pass the ceiling.
    for (;;) {
        uint8_t b = z->octets[static_cast<std::size_t>(p)];
        if (b == 0)
            break;
        t += static_cast<char>(b);
        if (p == dernier)
            break;
        ++p;
        if (t.size() == plafond)
            break;
    }
    placer(*z, p + 1);
    rendretexte(t);
}

// ---- J to O.

void lettreJ()
{
    if (!lire(2))
        return;
    int a = numero(tabargs[0], 0, 9);
    bool sauver = numero(tabargs[1], 0, 1) == 1;
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    const std::string chemin = stockage::cheminfichier(valtexte);
    if (chemin.empty())
        return;
    if (sauver)
        fichierzone::sauver(chemin, a);
    else
        fichierzone::charger(chemin, a);
}

// K on the five numbers in tabargs: true when the block was copied.
bool copier()
{
    const ZoneMemoire& s = zone(tabargs[0]);
    ZoneMemoire& d = zone(tabargs[2]);
    const int32_t os = stockage::entier32(tabargs[1], -1), od = stockage::entier32(tabargs[3], -1);
    const int32_t n = stockage::entier32(tabargs[4], 0);
    // Up to the last byte of either area.
    bool ok = !s.octets.empty() && !d.octets.empty() && os >= 0 && od >= 0 && n >= 1 &&
              int64_t{os} + n <= taille(s) && int64_t{od} + n <= taille(d);
    if (ok)
        std::memmove(d.octets.data() + od, s.octets.data() + os, static_cast<std::size_t>(n));
    return ok;
}

void lettreK()
{
    if (lire(5))
        rendrenombre(copier() ? 1 : 0);
}

bool lettreKdecodee(const OperandesDecodes& o)
{
    nombresdecodes(o, 5);
    o.rendre(5, copier() ? 1 : 0);
    return true;
}

void modesequentiel()
{
    ZoneMemoire& z = zone(tabargs[0]);
    z.seq = static_cast<int16_t>(numero(tabargs[1], 0, 1));
    z.curseur = 0;
}

void lettreM()
{
    const ZoneMemoire& z = zone(outils::nombre(0, 9));
    if (etatexec == 0)
        rendrenombre(z.octets.empty() ? 0 : z.curseur);
}

bool lettreMdecodee(const OperandesDecodes& o)
{
    const ZoneMemoire& z = zone(o.lire(0, 0, 9, true));
    o.rendre(1, z.octets.empty() ? 0 : z.curseur);
    return true;
}

void placercurseur()
{
    ZoneMemoire& z = zone(tabargs[0]);
    if (z.octets.empty()) {
        z.curseur = 0;
        return;
    }
    double haut = std::max<double>(0, static_cast<double>(taille(z) - 2));
    z.curseur = static_cast<int32_t>(borner(std::trunc(tabargs[1]), 0, haut));
}

void choisir()
{
    int a = numero(tabargs[0], 0, 9);
    int f = numero(tabargs[1], 0, 3);
    bool libre = zonesmemoire[static_cast<std::size_t>(a)].octets.empty();
    zonechoisie = static_cast<int16_t>(libre ? 0 : a + 1);
    formatchoisi = static_cast<int16_t>(libre ? 0 : f);
}

// L, N and O: two numbers kept in tabargs, which `faire` works on, read from
// the bytes or from the decoded form.
template <void (*faire)()> void deuxnombres()
{
    if (lire(2))
        faire();
}

template <void (*faire)()> bool deuxnombresdecodes(const OperandesDecodes& o)
{
    nombresdecodes(o, 2);
    faire();
    return true;
}

constexpr auto lettreL = deuxnombres<modesequentiel>, lettreN = deuxnombres<placercurseur>,
               lettreO = deuxnombres<choisir>;
constexpr auto lettreLdecodee = deuxnombresdecodes<modesequentiel>,
               lettreNdecodee = deuxnombresdecodes<placercurseur>,
               lettreOdecodee = deuxnombresdecodes<choisir>;

void lettreP()
{
    reinitencours = 1;
    effacerzones();
    ceder(0);
}

// ---- Q: a dump of an area appended to a multi-line text box.

char caractere(uint8_t b)
{
    return b < 32 ? ' ' : static_cast<char>(b);
}

void lettreQ()
{
    if (!lire(9))
        return;
    // The bound kinds of the multi-line text boxes: 4 on the sheet, 14 on the window.
    const int genre = numero(tabargs[0], 0, 1) == 0 ? 4 : 14;
    const int e = numero(tabargs[1], 0, std::max(0, hote().dernierelement(genreregistrelie(genre))));
    const bool effacer = numero(tabargs[2], 0, 1) == 1;
    const bool retrait = numero(tabargs[3], 0, 1) == 1;
    const int mode = numero(tabargs[4], 0, 2);
    const ZoneMemoire& z = zone(tabargs[5]);
    const int parligne = numero(tabargs[7], 1, 32);
    int32_t lignes = stockage::entier32(tabargs[8], 1);
    if (lignes == 0)
        lignes = 1;
    if (effacer)
        hote().ecrireelement(genre, e, std::string());
    if (z.octets.empty())
        return;
    static const char chiffres[] = "0123456789ABCDEF";
    const int64_t dernier = taille(z) - 1;
    int64_t p = static_cast<int64_t>(borner(std::trunc(tabargs[6]), 0, static_cast<double>(dernier)));
    std::string ajout;
    for (int32_t l = 0; l < lignes && p <= dernier; ++l) {
        std::string ligne, caracteres;
        for (int i = 0; i < parligne && p <= dernier; ++i, ++p) {
            uint8_t b = z.octets[static_cast<std::size_t>(p)];
            if (mode == 1) {
                ligne += caractere(b);
                continue;
            }
            ligne += chiffres[b >> 4];
            ligne += chiffres[b & 15];
            ligne += ' ';
            if (mode == 2)
                caracteres += caractere(b);
        }
        ajout += "\r\n";
        if (retrait)
            ajout += '\t';
        ajout += ligne;
        if (mode == 2)
            ajout += '\t' + caracteres;
    }
    std::string texte;
    if (!ajout.empty() && hote().lireelement(genre, e, texte))
        hote().ecrireelement(genre, e, texte + ajout);
}

// MEMORY F to I run by the run loop from their decoded statement (two numbers,
// then F's and H's text, a literal, a text variable or local or an element
// of a text table, or G's and I's text place, a plain text): each operand
// checked, the numbers truncated into tabargs as lirenombres keeps them,
// the text or the place read after them as the bytes read it, the same
// refusals, the text written into its place as rendretexte writes it. A
// statement with an operand that cannot be read here goes to the handler,
// nothing changed. (After all the other code: the run loop and the
// routines it calls lie where they lay.)

// The handler's reading of the areas above, of numbers already whole:
// copies written inline, so that the handler's routines are compiled as
// they were.
[[gnu::always_inline]] inline ZoneMemoire& zoneverifiee(double v)
{
    return zonesmemoire[static_cast<std::size_t>(borner(v, 0, 9))];
}
[[gnu::always_inline]] inline bool dedansverifie(const ZoneMemoire& z, Adresse a)
{
    return a.valide && !z.octets.empty() && a.p >= 0 && a.p + 1 <= taille(z);
}
[[gnu::always_inline]] inline void placerverifie(ZoneMemoire& z, int64_t p)
{
    const int64_t dernier = taille(z) - 1;
    z.curseur = static_cast<int32_t>(p < 0 ? 0 : (p > dernier ? (dernier < 0 ? 0 : dernier) : p));
}

// The two numbers: plain operands and chains of one operand and steps
// joined to theirs (`b + 3`, `r * 16`) worked out as the run loop works
// such chains out (stockage::nombrejoint); any other expression, or a chain
// that reads a variable holding no number, by the checked reader of every
// shape, which then finds what it finds (both read, nothing set, from the
// first operand again).
[[gnu::noinline, gnu::cold, gnu::section("etiquettes")]] bool nombresautres(const Forme& f, const Operande* o,
                                                                            double* v, bool& expression)
{
    return stockage::nombresverifies(f, o, 2, v, expression);
}

[[gnu::always_inline]] inline bool nombresetiquette(const Forme& f, const Operande* o, double* v,
                                                    bool& expression)
{
    const uint8_t* m = rapide::mem();
    const int32_t base = baselocales;
    bool joint = false;
    if (stockage::nombrejoint(f, o[0], m, base, v[0], joint) &&
        stockage::nombrejoint(f, o[1], m, base, v[1], joint)) [[likely]] {
        expression = joint;
        return true;
    }
    return nombresautres(f, o, v, expression);
}

// The place's old text into valtexte, as rendretexte leaves it: copied,
// not swapped (the place is written next, and a swap of two strings that
// hold their texts in place moves all of their bytes three times).
[[gnu::always_inline]] inline void garderancien(std::string& place)
{
    // (a string's length stays below half the addresses)
    const std::size_t k = place.size();
    if (k > static_cast<std::size_t>(PTRDIFF_MAX))
        __builtin_unreachable();
    valtexte.assign(place.data(), k);
}

// The area and the address of the two numbers, checked (the text operand's
// slot checked before): the numbers kept truncated in tabargs, as
// stockage::deuxnombresverifies keeps them, each converted once to a whole
// number of 64 bits, which the usual area numbers need no more than a
// compare. False, nothing changed, when a number cannot be read here.
[[gnu::always_inline]] inline bool octetverifie(const Forme& f, const Operande* o, ZoneMemoire*& z,
                                                Adresse& ad)
{
    double v[2];
    bool expression = false;
    if (!nombresetiquette(f, o, v, expression))
        return false;
    ++evenementsexternes;
    // (each number read alone: they were stored apart, and one load of
    // both would wait until both stores were done)
    double a = v[0], d = v[1];
    asm("" : "+x"(a), "+x"(d));
    const int64_t ia = entier64(a), id = entier64(d);
    tabargs[0] = a;
    tabargs[1] = d;
    tronquer(tabargs[0], a, ia);
    tronquer(tabargs[1], d, id);
    stockage::apresnombres(f, o, 2, expression, o[2]);
    z = static_cast<uint64_t>(ia) <= 9 ? &zonesmemoire[static_cast<std::size_t>(ia)]
                                       : &zoneverifiee(tabargs[0]);
    // (NaN, the infinities and the offsets beyond 32 bits are no address)
    ad = z->seq == 1 ? Adresse{true, z->curseur} : Adresse{id >= INT32_MIN && id <= INT32_MAX, id};
    return true;
}

// F and H: the text, operand 2, into the area.
template <bool H>
[[gnu::always_inline]] inline bool ecrireverifie(const Forme& f, const Enonce& e, const Operande* o)
{
    int32_t slot;
    ZoneMemoire* zone;
    Adresse ad;
    if (!stockage::textelisible(f, o, 2, slot) || !octetverifie(f, o, zone, ad))
        return false;
    stockage::liretexteverifie(f, o[2], slot);
    ptrinstr = e.suivant;
    ZoneMemoire& z = *zone;
    if (!dedansverifie(z, ad))
        return true;
    if (!H) {
        if (!valtexte.empty()) {
            z.octets[static_cast<std::size_t>(ad.p)] = static_cast<uint8_t>(valtexte[0]);
            placerverifie(z, int64_t{z.curseur} + 1);
        }
        return true;
    }
    const auto n = static_cast<int64_t>(valtexte.size());
    if (n > 0 && n <= taille(z) - 2 && ad.p + n <= taille(z) - 1) {
        std::memcpy(z.octets.data() + ad.p, valtexte.data(), valtexte.size());
        z.octets[static_cast<std::size_t>(ad.p + n)] = 0;
        placerverifie(z, ad.p + n + 1);
        return true;
    }
    z.octets[static_cast<std::size_t>(ad.p)] = 0;
    placerverifie(z, int64_t{z.curseur} + 1);
    return true;
}

// G and I: the byte, or the text up to a zero byte, into the place,
// operand 2.
template <bool I>
[[gnu::always_inline]] inline bool lireverifie(const Forme& f, const Enonce& e, const Operande* o)
{
    int32_t slot;
    ZoneMemoire* zone;
    Adresse ad;
    if (!stockage::placetexte(o[2], slot) || !octetverifie(f, o, zone, ad))
        return false;
    stockage::aprestexte(f, o[2], slot);
    std::string& place = vartextes[static_cast<std::size_t>(slot)];
    ptrinstr = e.suivant;
    ZoneMemoire& z = *zone;
    if (!dedansverifie(z, ad)) {
        stockage::rendreplace(place, false, nullptr, 0);
        return true;
    }
    const uint8_t* debut = z.octets.data() + ad.p;
    if (!I) {
        placerverifie(z, int64_t{z.curseur} + 1);
        garderancien(place);
        place.clear();
        place.push_back(static_cast<char>(*debut));
        return true;
    }
    // Up to a zero byte (not taken), the last byte or the ceiling, whichever
    // comes first; the cursor after the zero byte, on the last byte, or
    // after the ceiling's byte.
    constexpr int64_t plafond = 32786;
    const int64_t reste = taille(z) - ad.p;
    const int64_t borne = std::min(reste, plafond);
    const void* zero = std::memchr(debut, 0, static_cast<std::size_t>(borne));
    const int64_t n = zero ? static_cast<const uint8_t*>(zero) - debut : borne;
    placerverifie(z, (zero ? ad.p + n : (borne == reste ? taille(z) - 1 : ad.p + plafond)) + 1);
    garderancien(place);
    place.assign(reinterpret_cast<const char*>(debut), static_cast<std::size_t>(n));
    return true;
}

// Their work, in a page section of its own among the interpreter's
// (cmake/interprete.ld): the routines after the letters' in theirs lie
// where they lay.
#define VEXO_ETIQUETTES [[gnu::noinline, gnu::section("etiquettes"), gnu::optimize("no-jump-tables")]]
VEXO_ETIQUETTES bool textesmemoireF(const Forme& f, const Enonce& e, const Operande* o)
{
    return ecrireverifie<false>(f, e, o);
}
VEXO_ETIQUETTES bool textesmemoireG(const Forme& f, const Enonce& e, const Operande* o)
{
    return lireverifie<false>(f, e, o);
}
VEXO_ETIQUETTES bool textesmemoireH(const Forme& f, const Enonce& e, const Operande* o)
{
    return ecrireverifie<true>(f, e, o);
}
VEXO_ETIQUETTES bool textesmemoireI(const Forme& f, const Enonce& e, const Operande* o)
{
    return lireverifie<true>(f, e, o);
}

// The letters' verified routines, and their direct routines.
VEXO_LETTRE_VERIFIEE(F, textesmemoireF)
VEXO_LETTRE_VERIFIEE(G, textesmemoireG)
VEXO_LETTRE_VERIFIEE(H, textesmemoireH)
VEXO_LETTRE_VERIFIEE(I, textesmemoireI)

} // namespace

[[gnu::noinline]] VEXO_STOCKAGE_VERIFIEE void installerlettrestextesmemoire()
{
    const auto verifiee = [](uint8_t lettre, const char* operandes, LettreDirecte direct, LettreVerifiee v) {
        installerlettredirecte(Instr::MEMORY, {execmemory, lettre, operandes, 3, 3, nullptr}, direct, v);
    };
    verifiee('F', "nne", lettreFdirecte, lettreFverifiee);
    verifiee('G', "nnp", lettreGdirecte, lettreGverifiee);
    verifiee('H', "nne", lettreHdirecte, lettreHverifiee);
    verifiee('I', "nnp", lettreIdirecte, lettreIverifiee);
}

// The room that F to I's verified routines gave up when their numbers were
// first truncated by the processor's conversion, then as they grew or
// shrank since: the routines after them in their section lie
// where they lay. (Never run.)
[[gnu::naked, gnu::used]] VEXO_STOCKAGE_VERIFIEE void placeverifieesmemoire()
{
    asm(".skip 0x32c0");
}

// ---- MEM and COL of the expressions, on the selected area.

double fonctionmem(double x)
{
    if (zonechoisie < 1 || zonechoisie > 10)
        return 0;
    const ZoneMemoire& z = zonesmemoire[static_cast<std::size_t>(zonechoisie - 1)];
    const int f = formatchoisi < 0 || formatchoisi > 3 ? 0 : formatchoisi;
    const double o = std::trunc(x);
    if (z.octets.empty() || !(o >= 0 && o + largeurs[f] <= static_cast<double>(taille(z))))
        return 0;
    return lirevaleur(z, static_cast<int64_t>(o), f);
}

double fonctioncol(double x)
{
    if (zonechoisie < 1 || zonechoisie > 10)
        return 0;
    ZoneMemoire& z = zonesmemoire[static_cast<std::size_t>(zonechoisie - 1)];
    const int f = numero(x, 0, 3);
    if (z.octets.empty() || int64_t{z.curseur} + largeurs[f] > taille(z))
        return 0;
    double v = lirevaleur(z, z.curseur, f);
    placer(z, int64_t{z.curseur} + largeurs[f]);
    return v;
}

void effacerzones()
{
    reinitencours = 1;
    for (ZoneMemoire& z : zonesmemoire)
        z = ZoneMemoire{};
    zonechoisie = 0;
    formatchoisi = 0;
    reinitencours = 0;
}

void execmemory()
{
    static constexpr stockage::Lettre branches[] = {lettreA, lettreB, lettreC, lettreD, lettreE, lettreF,
                                                    lettreG, lettreH, lettreI, lettreJ, lettreK, lettreL,
                                                    lettreM, lettreN, lettreO, lettreP, lettreQ};
    stockage::executerlettre(branches);
}

void installerlettresmemoire()
{
    // (D's, E's and K's statements that the letters of numbers do not take,
    // for one array element among them, keep the decoded forms below)
    installerlettrenombres(Instr::MEMORY, {execmemory, 'D', 4, false, false, lettreDzones});
    installerlettrenombres(Instr::MEMORY, {execmemory, 'E', 3, true, true, lettreEzones, true});
    installerlettredirecte(Instr::MEMORY, {execmemory, 'D', "nnnn", 4, 4, lettreDdecodee},
                           lettredirecte<lettreDdecodee>);
    // D's numbers may read array elements: its executer writes the area
    // once it has read them.
    installerlettreelements(Instr::MEMORY, 'D', lettreverifiee<lettreDdecodee>);
    installerlettredirecte(Instr::MEMORY, {execmemory, 'E', "nnnd", 4, 4, lettreEdecodee},
                           lettredirecte<lettreEdecodee>);
    installerlettredirecte(Instr::MEMORY, {execmemory, 'C', "nd", 2, 2, lettreCdecodee},
                           lettredirecte<lettreCdecodee>);
    installerlettresK(Instr::MEMORY, {execmemory, 'K', "nnnnnd", 6, 6, lettreKdecodee},
                      lettredirecte<lettreKdecodee>);
    installerlettredirecte(Instr::MEMORY, {execmemory, 'L', "nn", 2, 2, lettreLdecodee},
                           lettredirecte<lettreLdecodee>);
    installerlettredirecte(Instr::MEMORY, {execmemory, 'M', "nd", 2, 2, lettreMdecodee},
                           lettredirecte<lettreMdecodee>);
    installerlettresN(Instr::MEMORY, {execmemory, 'N', "nn", 2, 2, lettreNdecodee},
                      lettredirecte<lettreNdecodee>);
    installerlettredirecte(Instr::MEMORY, {execmemory, 'O', "nn", 2, 2, lettreOdecodee},
                           lettredirecte<lettreOdecodee>);
}

} // namespace Vexo
