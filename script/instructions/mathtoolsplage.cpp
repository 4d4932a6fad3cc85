// MATHTOOLS E of two literal slots and a plain numeric destination, run in
// place of its direct routine (LettreDecodeeCode::verifiee): E's slots read
// as the decoder left them, without the calls of the operands' reads, the
// destination written in place; D of a literal slot likewise. (A file of
// its own, compiled alone, its routines after all the other code,
// cmake/interprete.ld: in the handler's file it changed how the files
// compiled with it were compiled.)
#include "script/instructions/mathtoolsplage.h"

#include <cmath>
#include <cstring>

#include "script/instructions/instructions.h"
#include "script/instructions/outils.h"
#include "script/instructions/reglages.h"
#include "script/interpreter/vexo_formeformule.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_valeurscreneaux.h"

namespace Vexo
{

namespace
{

// The destination d read as lirenombre reads it, then v written there as
// OperandesDecodes::rendre writes it (a named variable or a local).
[[gnu::always_inline]] inline void rendredestination(const Operande& d, double v)
{
    uint8_t* m = memoire.data();
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    double ancienne;
    if (d.tag == tagvariable) {
        typeoperande = typenombre;
        adrlocale = 0;
        adrdest = adrvariable = d.adresse;
        ancienne = 0;
        if (m[d.adresse - 1] == tagnombre)
            std::memcpy(&ancienne, m + d.adresse, 8);
        m[d.adresse - 1] = tagnombre;
        std::memcpy(m + d.adresse, &v, 8);
    } else {
        typeoperande = typelocale;
        adrdest = baselocales + d.adresse;
        std::memcpy(&ancienne, m + adrdest, 8);
        std::memcpy(m + adrdest, &v, 8);
        adrlocale = 0;
    }
    valnum = d.moins ? -ancienne : ancienne;
}

// A statement of E whose slots are literals and whose destination is a
// named variable or a local, run as the run loop runs it by E's direct
// routine once its operands are checked: the literals read as lirenombre
// reads them (their values truncated, left in tabargs as lirenombres
// leaves them), the slots worked out, then the destination
// read as lirenombre reads it and written as OperandesDecodes::rendre
// writes it. Any other statement of E by the direct routine, once its
// operands are checked (nombreslisibles, which for a statement without
// array elements checks what nombrevalide checks). False, nothing changed,
// for an operand that cannot be read here, as there.
[[gnu::noinline, gnu::section("mathtools_plage")]] bool plagelitterale(const Forme& f, const Enonce& e,
                                                                       const Operande* o)
{
    uint8_t* m = memoire.data();
    const Operande& d = o[2];
    if (o[0].tag != tagnombre || o[1].tag != tagnombre || (d.tag != tagvariable && d.tag != taglocale))
        [[unlikely]] {
        if (!nombreslisibles(f, o, e.nops))
            return false;
        ++evenementsexternes;
        lettresdecodees[static_cast<std::size_t>(e.aux)].direct(f, e, o);
        return true;
    }
    // (a named variable of any kind but an array or a text is read as a
    // number, as nombrevalide has it)
    if (d.tag == tagvariable) {
        const uint8_t g = m[d.adresse - 2];
        if (g == genretableaunombres || g == genretableautextes || g == genretexte)
            return false;
    }
    ++evenementsexternes;
    // (what reading the literals leaves in the decoder's variables and
    // valnum, the destination's reading and writing below leave again: the
    // formulas read none of it)
    double premier, dernier;
    int p, q;
    if ((o[0].n & o[1].n) == 1) [[likely]] {
        // (whole literals below 2^52: their own truncations, no NaN)
        premier = o[0].valeur;
        dernier = o[1].valeur;
        p = premier < 0 ? 0 : premier > 128 ? 128 : static_cast<int>(premier);
        q = dernier < 0 ? 0 : dernier > 128 ? 128 : static_cast<int>(dernier);
    } else {
        premier = std::trunc(o[0].valeur);
        dernier = std::trunc(o[1].valeur);
        p = static_cast<int>(borner(premier, 0, 128));
        q = static_cast<int>(borner(dernier, 0, 128));
    }
    tabargs[0] = premier;
    tabargs[1] = dernier;
    const int32_t locales = Vexo2::localesexec();
    double v = 0;
    if (p < q && locales != 0) {
        // (a range of empty slots gives 0 and writes no local)
        for (int k = p; k <= q; ++k) {
            if (!tabformules[0][static_cast<std::size_t>(k)].empty()) {
                v = Vexo2::evaluerplagereprises(p, q, locales);
                break;
            }
        }
    }
    rendredestination(d, v);
    ptrinstr = e.suivant;
    return true;
}

bool creneaulu(const Enonce& e, const Operande* o);

// A statement of D whose slot is a literal and whose destination is a named
// variable or a local (one whose slot is a named variable or a local, by
// creneaulu), run as the run loop runs it by D's direct routine once its
// operands are checked: the literal read as lirenombre reads it,
// truncated and bounded as the decoded road
// takes it, the slot worked out, then the destination read and written as
// there (the slot's short program where it has one, creneaucourt). Any
// other statement of D by the direct routine, once its operands are
// checked, as plagelitterale has them. False, nothing changed, for an
// operand that cannot be read here, as there.
[[gnu::noinline, gnu::section("mathtools_creneau")]] bool creneaulitteral(const Forme& f, const Enonce& e,
                                                                          const Operande* o)
{
    const Operande& d = o[1];
    if (o[0].tag != tagnombre || (d.tag != tagvariable && d.tag != taglocale)) [[unlikely]] {
        if ((o[0].tag == tagvariable || o[0].tag == taglocale) &&
            (d.tag == tagvariable || d.tag == taglocale)) {
            // (called through its address: creneaulitteral keeps its place)
            bool (*lus)(const Enonce&, const Operande*) = creneaulu;
            asm("" : "+r"(lus));
            return lus(e, o);
        }
        if (!nombreslisibles(f, o, e.nops))
            return false;
        ++evenementsexternes;
        lettresdecodees[static_cast<std::size_t>(e.aux)].direct(f, e, o);
        return true;
    }
    if (d.tag == tagvariable) {
        const uint8_t g = memoire.data()[d.adresse - 2];
        if (g == genretableaunombres || g == genretableautextes || g == genretexte)
            return false;
    }
    ++evenementsexternes;
    // (what reading the literal leaves in the decoder's variables and
    // valnum, the destination's reading and writing below leave again: the
    // formula reads none of it)
    const double lu = o[0].valeur;
    std::size_t n;
    if (o[0].n == 1) [[likely]] // (a whole literal below 2^52: its own truncation, no NaN)
        n = lu < 0 ? 0 : lu > 128 ? 128 : static_cast<std::size_t>(lu);
    else
        n = static_cast<std::size_t>(borner(std::trunc(lu), 0, 128));
    const int32_t locales = Vexo2::localesexec();
    const double v = tabformules[0][n].empty() || locales == 0 ? 0 : Vexo2::creneaucourt(n, locales);
    rendredestination(d, v);
    ptrinstr = e.suivant;
    return true;
}

// A statement of D whose slot is a named variable or a local and whose
// destination is a named variable or a local, for creneaulitteral, as it
// runs its literal slots: the slot read as lirenombre reads it (a named
// variable that holds no number read as 0, one of an array or text kind
// refused as nombrevalide refuses it), truncated and bounded as the
// decoded road takes it, the slot worked out as evaluer works it out (no
// short program: a slot that moves makes none), then the destination read
// and written as there. False, nothing changed, for an operand that cannot
// be read here, as there.
[[gnu::noinline, gnu::section("mathtools_creneau")]] bool creneaulu(const Enonce& e, const Operande* o)
{
    const Operande& c = o[0];
    const Operande& d = o[1];
    const uint8_t* m = memoire.data();
    if (d.tag == tagvariable) {
        const uint8_t g = m[d.adresse - 2];
        if (g == genretableaunombres || g == genretableautextes || g == genretexte)
            return false;
    }
    // (what reading the slot leaves in the decoder's variables and valnum,
    // the destination's reading and writing below leave again: the formula
    // reads none of it)
    double lu;
    if (c.tag == tagvariable) {
        const uint8_t g = m[c.adresse - 2];
        if (g == genretableaunombres || g == genretableautextes || g == genretexte)
            return false;
        lu = 0;
        if (m[c.adresse - 1] == tagnombre)
            std::memcpy(&lu, m + c.adresse, 8);
    } else {
        std::memcpy(&lu, m + baselocales + c.adresse, 8);
    }
    lu = c.moins ? -lu : lu;
    ++evenementsexternes;
    const auto n = static_cast<std::size_t>(borner(std::trunc(lu), 0, 128));
    const int32_t locales = Vexo2::localesexec();
    const double v = tabformules[0][n].empty() || locales == 0 ? 0 : Vexo2::evaluerreprises(n, locales);
    rendredestination(d, v);
    ptrinstr = e.suivant;
    return true;
}

} // namespace

// D's, after its direct routine (from installerplagemathtools, which the
// installers of MATHTOOLS call after it).
VEXO_INSTALLATION void installercreneaumathtools()
{
    if (const int i = lettredecodee(octetinstr(Instr::MATHTOOLS), 'D'); i >= 0)
        lettresdecodees[static_cast<std::size_t>(i)].verifiee = creneaulitteral;
}

VEXO_INSTALLATION void installerplagemathtools()
{
    if (const int i = lettredecodee(octetinstr(Instr::MATHTOOLS), 'E'); i >= 0)
        lettresdecodees[static_cast<std::size_t>(i)].verifiee = plagelitterale;
    installercreneaumathtools();
}

} // namespace Vexo
