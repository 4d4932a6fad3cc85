// The loop letters run from their decoded statements: LOOP C (the count
// into its place) and F (a bookmark), run as decoded letters, and LOOP E,
// ENDLOOP B and E, which may jump and which the inner loop of the run
// runs itself (Sorte::lettreboucle). Each does what execloop and
// execendloop do after their letter, its numbers checked beforehand, and
// leaves ptrinstr where the run goes on.
#pragma once

#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_lettres.h"

namespace Vexo::rapide
{

// Decrement-and-jump or close, as ENDLOOP A does; true when it jumped.
inline bool passeroufermer(Boucle& b, bool decompter)
{
    if (b.compte != 0) {
        if (decompter)
            b.compte -= 1;
        sauterdebut(b);
        return true;
    }
    depilerboucle();
    return false;
}

void comptedirect(const Forme& f, const Enonce& e, const Operande* o);
void signetdirect(const Forme& f, const Enonce& e, const Operande* o);

// The count of the loop b (0 without one) into the place o names, as
// rendrenombre writes it.
[[gnu::always_inline]] inline void comptedans(const Forme& f, const Operande& o, const Boucle* b)
{
    rendre(f, o, b ? b->compte : 0);
}

// LOOP E: its flag, mode and bookmark truncated (as lirenombres(3, 1) reads
// them), then the numbers it tests to the end of the statement. Every
// number but the last is read for its value and the place it names alone:
// what else reading it leaves, the last one's reading replaces.
inline void sautdirect(const Forme& f, const Enonce& e, const Operande* o)
{
    const int32_t base = baselocales;
    int32_t adr = adrdest;
    for (int k = 0; k < 3; ++k) {
        tabargs[static_cast<std::size_t>(k)] = tronquer(valeurnombre(f, o[k], base));
        adr = adressesuivie(f, o[k], base, adr);
    }
    bool tous = true, un = false;
    const int dernier = e.nops - 1;
    for (int k = 3; k < dernier; ++k) {
        const bool nonnul = tronquer(valeurnombre(f, o[k], base)) != 0;
        adr = adressesuivie(f, o[k], base, adr);
        tous = tous && nonnul;
        un = un || nonnul;
    }
    adrdest = adr;
    lirenombre(f, o[dernier]);
    const bool nonnul = tronquer(valnum) != 0;
    tous = tous && nonnul;
    un = un || nonnul;
    ptrinstr = e.suivant;
    Boucle* b = interieure();
    if (!b)
        return;
    if (b->compte == 0) {
        depilerboucle();
        return;
    }
    const bool test = borner(tabargs[0], 0, 1) == 1 ? tous : un;
    const int mode = static_cast<int>(borner(tabargs[1], 0, 3));
    if ((mode == 1 || mode == 2) != test) {
        b->retour = e.suivant;
        return;
    }
    const auto signet = static_cast<std::size_t>(borner(tabargs[2], 0, 32));
    if (signet == 0)
        b->retour = b->reprise;
    else if (b->signets[signet] != 0)
        b->retour = b->signets[signet];
    ptrinstr = b->retour;
}

// ENDLOOP B: the count into its place, then as ENDLOOP A; E: the count from
// its number, then as ENDLOOP C.
inline void finBdirect(const Forme& f, const Enonce& e, const Operande* o)
{
    Boucle* b = interieuredici();
    comptedans(f, o[0], b);
    ptrinstr = e.suivant;
    if (b)
        passeroufermer(*b, true);
}

inline void finEdirect(const Forme& f, const Enonce& e, const Operande* o)
{
    lirenombre(f, o[0]);
    ptrinstr = e.suivant;
    if (Boucle* b = interieuredici()) {
        b->compte = std::fabs(tronquer(valnum));
        passeroufermer(*b, false);
    }
}

// True, the statement counted, when the handler that offered the letter c
// of e (operands o) is installed and its numbers hold numbers; false, nothing
// changed, for the byte path.
[[gnu::always_inline]] inline bool directeprete(const Forme& f, const Enonce& e, const LettreDecodeeCode& c,
                                                const Operande* o)
{
    if (tabhandlers[e.code] != c.l.handler)
        return false;
    for (int k = 0; k < e.nops; ++k) {
        if (!nombrevalide(f, o[k]))
            return false;
    }
    ++evenementsexternes;
    return true;
}

// A statement of the kind lettredecodee: a letter of the loop's own (LOOP C
// and F) run here, any other by lettredecodee.
[[gnu::always_inline]] inline bool lettredecodeeici(const Forme& f, const Enonce& e)
{
    const LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(e.aux)];
    if (!c.direct)
        return lettredecodee(f, e);
    const Operande* o = f.operandes.data() + e.premier;
    if (!directeprete(f, e, c, o))
        return false;
    c.direct(f, e, o);
    return true;
}

// LOOP E, ENDLOOP B or E of the kind lettreboucle, as lettredecodeeici.
[[gnu::always_inline]] inline bool lettreboucle(const Forme& f, const Enonce& e, const Operande* o)
{
    if (!directeprete(f, e, lettresdecodees[static_cast<std::size_t>(e.aux)], o))
        return false;
    if (e.lettre == 'E' && e.code == octetinstr(Instr::LOOP))
        sautdirect(f, e, o);
    else if (e.lettre == 'B')
        finBdirect(f, e, o);
    else
        finEdirect(f, e, o);
    return true;
}

} // namespace Vexo::rapide
