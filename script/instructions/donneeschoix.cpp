// DATACHOICE's letters A to F whose numbers the decoder reads (literals,
// variables, locals, expressions): the handler's reads from the decoded
// operands, then its end, the pointer placed as the handler places it, so
// that a loop placing pointers does not leave the run loop at each one.
// (A file of its own, compiled alone, its routines in the section after all
// the program's other code, beside DATACOLLECT's: the handlers keep their
// places. The walk over the store's DATA statements is the handler's own,
// data.cpp's, repeated here for that reason.)
#include "script/instructions/donneeschoix.h"

#include <algorithm>

#include "platform/text/numbers.h"
#include "script/compiler/stockscripts.h"
#include "script/instructions/data.h"
#include "script/instructions/donneeslitterales.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

namespace
{

constexpr uint8_t tagitem = 0xFA;
constexpr uint8_t codedata = octetinstr(Instr::DATA);

[[gnu::always_inline]] inline int32_t entreeslot(int slot)
{
    return repscripts + slot * EntreeScript::taille;
}
[[gnu::always_inline]] inline bool slotvide(int slot)
{
    return slot < 0 || slot >= nbentreesscripts || mot16(entreeslot(slot)) == 0;
}
[[gnu::always_inline]] inline int32_t teteslot(int slot)
{
    return mot32(entreeslot(slot) + EntreeScript::position);
}

// From a statement start, the next DATA statement; 0 at anything that does
// not begin a statement (the script's end included).
[[gnu::section(DONNEES_APRES)]] int32_t prochaindata(int32_t p)
{
    for (int garde = 0; garde < 1 << 20; ++garde) {
        switch (octet(p)) {
        case tagcommande:
            if (octet(p + 1) == codedata)
                return p;
            p += 4 + lirelongueur(p + 2);
            break;
        case tagaffectation:
        case tagcommentaire:
            p += 3 + lirelongueur(p + 1);
            break;
        case tagindentation:
            p += 2;
            break;
        default:
            return 0;
        }
    }
    return 0;
}

[[gnu::always_inline]] inline int32_t findata(int32_t p)
{
    return p + 4 + lirelongueur(p + 2);
}

// Places pointer n: statement `indice` (from 0) from position p, then
// `saut` items on. False with the status set when the script runs out.
[[gnu::always_inline]] inline bool placer(int n, int32_t p, int indice, int saut)
{
    int32_t d = 0;
    for (int k = 0; k <= indice; ++k) {
        d = prochaindata(p);
        if (d == 0) {
            etatexec = etattype;
            return false;
        }
        p = findata(d);
    }
    int32_t q = d + 4;
    for (int i = 0; i < saut; ++i) {
        if (octet(q) == tagitem)
            q += 3 + lirelongueur(q + 1);
        while (q >= findata(d)) {
            d = prochaindata(findata(d));
            if (d == 0) {
                etatexec = etattype;
                return false;
            }
            q = d + 4;
        }
    }
    courantsdata[static_cast<std::size_t>(n)] = departsdata[static_cast<std::size_t>(n)] = q;
    return true;
}

// The end of DATACHOICE once its numbers are read (but C's): pointer n
// placed in the script that `programme` names (or before, for F, the
// statement that ends at `retour`), the run going on at `retour`; false with
// the status set, the run left where the handler leaves it.
[[gnu::section(DONNEES_APRES)]] bool choisir(uint8_t lettre, int n, double programme, int indice, int saut,
                                             int32_t retour)
{
    if (programme <= 9) {
        etatexec = etaterreur;
        return false;
    }
    double s = numtext::roundHalfEven(programme / 10) - 1;
    // A number past the store's last slot names no script.
    if (s >= nbentreesscripts) {
        etatexec = etatfin;
        return false;
    }
    int slot = static_cast<int>(s);
    slotsdata[static_cast<std::size_t>(n)] = static_cast<int16_t>(slot);
    ptrinstr = retour;
    int32_t depart = retour;
    if (lettre != 'F') {
        if (slotvide(slot)) {
            etatexec = etatfin;
            return false;
        }
        depart = teteslot(slot) + EnteteScript::taille;
    }
    return placer(n, depart, indice, std::max(saut, 0));
}

// DATACHOICE's letters from their decoded statement: the handler's reads,
// in its order, from the operands decoded once, then its end.
template <uint8_t lettre> [[gnu::always_inline]] inline bool choisirdecode(const OperandesDecodes& o)
{
    int k = 0;
    const int n = static_cast<int>(o.lire(k++, 0, 64, true));
    if (etatexec != 0)
        return true;
    if constexpr (lettre == 'C') {
        courantsdata[static_cast<std::size_t>(n)] = departsdata[static_cast<std::size_t>(n)];
        ptrinstr = o.fin();
        return true;
    }
    double programme = scriptexec;
    if constexpr (lettre == 'A' || lettre == 'B') {
        programme = o.lire(k++, -1e18, 1e18, true);
        if (etatexec != 0)
            return true;
    }
    int indice = 0, saut = 0;
    if constexpr (lettre != 'F') {
        indice = static_cast<int>(o.lire(k++, 0, 512, true));
        if (etatexec != 0)
            return true;
    }
    if constexpr (lettre == 'B' || lettre == 'E') {
        saut = static_cast<int>(o.lire(k++, -1e9, 1e9, true));
        if (etatexec != 0)
            return true;
    }
    // The handler's reads end at the statement's end.
    ptrinstr = o.fin();
    if (choisir(lettre, n, programme, indice, saut, o.fin()))
        ptrinstr = o.fin();
    return true;
}

// Each letter's two routines, in the section after the handlers (a
// template's instances would lie among them).
#define DONNEES_CHOIX(L)                                                                                     \
    [[gnu::section(DONNEES_APRES)]] bool choisirdecode##L(const OperandesDecodes& o)                         \
    {                                                                                                        \
        return choisirdecode<#L[0]>(o);                                                                      \
    }                                                                                                        \
    [[gnu::section(DONNEES_APRES)]] void choisirici##L(const Forme& f, const Enonce& e, const Operande* op)  \
    {                                                                                                        \
        choisirdecode<#L[0]>(OperandesDecodes(f, op, e.nops, e.suivant));                                    \
    }
DONNEES_CHOIX(A)
DONNEES_CHOIX(B)
DONNEES_CHOIX(C)
DONNEES_CHOIX(D)
DONNEES_CHOIX(E)
DONNEES_CHOIX(F)
#undef DONNEES_CHOIX

} // namespace

[[gnu::section(DONNEES_APRES)]] void installerdonneeschoix()
{
    installerlettredirecte(Instr::DATACHOICE, {execdatachoice, 'A', "nnn", 3, 3, choisirdecodeA},
                           choisiriciA);
    installerlettredirecte(Instr::DATACHOICE, {execdatachoice, 'B', "nnnn", 4, 4, choisirdecodeB},
                           choisiriciB);
    installerlettredirecte(Instr::DATACHOICE, {execdatachoice, 'C', "n", 1, 1, choisirdecodeC}, choisiriciC);
    installerlettredirecte(Instr::DATACHOICE, {execdatachoice, 'D', "nn", 2, 2, choisirdecodeD}, choisiriciD);
    installerlettredirecte(Instr::DATACHOICE, {execdatachoice, 'E', "nnn", 3, 3, choisirdecodeE},
                           choisiriciE);
    installerlettredirecte(Instr::DATACHOICE, {execdatachoice, 'F', "n", 1, 1, choisirdecodeF}, choisiriciF);
}

} // namespace Vexo
