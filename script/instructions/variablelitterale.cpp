// VARIABLE A, B, C and G whose numbers are whole literals, the commonest
// statements of these letters: an accumulator kept in another script's
// local, a text taken from one, and a local saved and restored. Each reads its literals as they
// are and hands any other statement to the letter's routine (variable.cpp),
// which checks and reads every shape; both leave what the byte path leaves.
// (A file of its own: the letters' file shares its compilation with other
// instructions, whose code moved with each change of its size.)
#include "script/instructions/variablelitterale.h"

#include <cstring>

#include "script/compiler/stockscripts.h"
#include "script/instructions/instructions.h"
#include "script/instructions/outils.h"
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_fonctions.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

namespace
{

// A literal whole number (the decoder marks those below 2^52), whose
// truncation is itself.
[[gnu::always_inline]] inline bool entierlitteral(const Operande& o)
{
    return o.tag == tagnombre && o.n == 1;
}
// Such a number clamped to [bas, haut] as borner clamps it.
[[gnu::always_inline]] inline int bornerentier(const Operande& o, int bas, int haut)
{
    const auto i = static_cast<int64_t>(o.valeur);
    return static_cast<int>(i < bas ? bas : i > haut ? haut : i);
}

// The locals of script s (10 at least) as outils::locales finds them, 0
// when it is missing: its entry in the directory, both of whose fields are
// read once it lies in the memory (entetescript checks each one).
[[gnu::always_inline]] inline int32_t localesde(int32_t s)
{
    static_assert(EntreeScript::numero + 2 <= EntreeScript::taille &&
                  EntreeScript::position + 4 <= EntreeScript::taille);
    const int32_t i = s / 10 - 1;
    if (s > 649 || i >= nbscripts)
        return 0;
    const int32_t entree = repscripts + EntreeScript::taille * i;
    if (!dedans(entree, EntreeScript::taille)) [[unlikely]] {
        const int32_t tete = entetescript(s / 10 * 10);
        return tete == 0 ? 0 : tete + 6;
    }
    const uint8_t* m = memoire.data() + static_cast<uint32_t>(entree);
    int16_t numero;
    int32_t tete;
    std::memcpy(&numero, m + EntreeScript::numero, 2);
    std::memcpy(&tete, m + EntreeScript::position, 4);
    return numero == 0 || tete == 0 ? 0 : tete + 6;
}

// The value of an expression of two plain operands, the second with one
// step joined to it, and an operator between them (`v + MOD(i, 7)`,
// `a - b * 2`), worked out as the evaluator works it out, its named
// variables (all in these steps) checked as calculvalide checks them: 1
// then, -1 when one holds no number, 0 for another shape. Changes nothing.
[[gnu::always_inline]] inline int deuxoperandes(const Forme& f, const Expression& x, int32_t base, double& v)
{
    if (x.nombrerapide != 5)
        return 0;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    const uint8_t* m = rapide::mem();
    double a, b;
    if (const int r = rapide::operandeplain<true>(c[0], m, base, a); r <= 0)
        return r;
    if (const int r = rapide::operandeplain<true>(c[1], m, base, b); r <= 0)
        return r;
    if (const int r = rapide::pasjoint<true>(c[2], m, base, b); r <= 0)
        return r;
    switch (c[3].sorte) {
    case Calcul::plus:
        v = a + b;
        return 1;
    case Calcul::moins:
        v = a - b;
        return 1;
    case Calcul::fois:
        v = a * b;
        return 1;
    case Calcul::divise:
        v = a / b;
        return 1;
    default:
        return 0;
    }
}

// The script's local n at l written as poserreel writes it (the locals of
// a head lie in the memory and are data).
[[gnu::always_inline]] inline void ecrirelocale(int32_t a, double v)
{
    std::memcpy(memoire.data() + a, &v, 8);
}

} // namespace

// A: local n of script s into a numeric place, a named variable or a local
// of the running script, read first as lirenombre reads it (what that
// leaves replaces what the numbers leave of the decoder's variables), then
// written as rendrenombre writes it.
[[gnu::section(VEXO_APRES_VARIABLE)]] bool variablelitteraleA(const Forme& f, const Enonce& e,
                                                              const Operande* o)
{
    const Operande& d = o[2];
    if (!(entierlitteral(o[0]) & entierlitteral(o[1])) || (d.tag != taglocale && d.tag != tagvariable))
        return variableA(f, e, o);
    const uint8_t* m = rapide::mem();
    if (d.tag == tagvariable && !rapide::genrenumerique(m[d.adresse - 2]))
        return false;
    const int32_t s = bornerentier(o[0], 10, 65535);
    const int n = bornerentier(o[1], 0, 9);
    const int32_t l = localesde(s);
    if (l == 0)
        return false;
    ++evenementsexternes;
    tabargs[0] = o[0].valeur;
    tabargs[1] = o[1].valeur;
    double v;
    std::memcpy(&v, m + l + 8 * n, 8);
    if (d.tag == taglocale) {
        adrdest = baselocales + d.adresse;
        rapide::apresplat(d, baselocales, rapide::lire8(m, adrdest));
    } else {
        adrdest = d.adresse;
        rapide::apresplat(d, baselocales, rapide::valeurvariable(m, d.adresse));
    }
    posernombre(d, v);
    if (d.tag == taglocale)
        adrlocale = 0;
    ptrinstr = e.suivant;
    return true;
}

namespace
{

// C of an expression of one plain operand and one or two steps joined to
// their operands (`tot + m`, `MOD(i, 50)`, `c * 2 - 1`), worked out as the
// evaluator works it out, its named variables (all in those steps)
// checked as calculvalide checks them, before anything is written; what
// reading it leaves replacing what the literals leave. Any other
// expression as variablelitteraleC hands it on. (In a page of its own
// before the code, cmake/interprete.ld, its switches of no tables in the
// read-only data: the routines after variableplateC and the data keep
// their places.)
[[gnu::noinline, gnu::section("variable_jointes"),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion")]] bool
variablejointeC(const Forme& f, const Enonce& e, const Operande* o)
{
    const Expression& x = f.expressions[static_cast<std::size_t>(o[2].adresse)];
    double v;
    const int lu = rapide::calculjointsur<true>(f, x, baselocales, v);
    if (lu == 0)
        return variableC(f, e, o);
    if (lu < 0)
        return false;
    const int32_t s = bornerentier(o[0], 10, 65535);
    const int n = bornerentier(o[1], 0, 9);
    const int32_t l = localesde(s);
    if (l == 0)
        return false;
    ++evenementsexternes;
    tabargs[0] = o[0].valeur;
    tabargs[1] = o[1].valeur;
    rapide::apresplatlue(x, baselocales, v);
    ecrirelocale(l + 8 * n, v);
    ptrinstr = e.suivant;
    return true;
}

// C of a value that is a literal, a named variable or a local, read as
// lirenombre reads it (a named variable of an array or text kind refused
// as nombrevalide refuses it, before anything is written; one that holds
// no number read as 0), what that leaves replacing what the literals
// leave; any other statement as variablelitteraleC, in whose place the run
// loop runs it, hands it on, an expression of one operand and joined
// steps to variablejointeC. (After all the code, cmake/interprete.ld:
// the letters' routines keep their code and their places.)
[[gnu::noinline, gnu::section("variable_plates")]] bool variableplateC(const Forme& f, const Enonce& e,
                                                                       const Operande* o)
{
    const Operande& p = o[2];
    if (!(entierlitteral(o[0]) & entierlitteral(o[1])))
        return variableC(f, e, o);
    if (p.tag == tagexpression) {
        // (as variablelitteraleC hands them on: an expression of another
        // shape than deuxoperandes's to the letter's routine straight, or
        // to variablejointeC)
        if (f.expressions[static_cast<std::size_t>(p.adresse)].nombrerapide != 5)
            return variablejointeC(f, e, o);
        // (called through its address: the letters' routines keep the
        // order in which they are laid)
        LettreVerifiee litterale = variablelitteraleC;
        asm("" : "+r"(litterale));
        return litterale(f, e, o);
    }
    if (p.tag != tagnombre && p.tag != tagvariable && p.tag != taglocale)
        return variableC(f, e, o);
    const uint8_t* m = rapide::mem();
    if (p.tag == tagvariable && !rapide::genrenumerique(m[p.adresse - 2]))
        return false;
    const int32_t s = bornerentier(o[0], 10, 65535);
    const int n = bornerentier(o[1], 0, 9);
    const int32_t l = localesde(s);
    if (l == 0)
        return false;
    ++evenementsexternes;
    tabargs[0] = o[0].valeur;
    tabargs[1] = o[1].valeur;
    double v;
    if (p.tag == tagnombre) {
        v = p.valeur;
    } else if (p.tag == tagvariable) {
        adrdest = p.adresse;
        v = rapide::valeurvariable(m, p.adresse);
        v = p.moins ? -v : v;
    } else {
        adrdest = baselocales + p.adresse;
        v = rapide::lire8(m, adrdest);
        v = p.moins ? -v : v;
    }
    rapide::apresplat(p, baselocales, v);
    ecrirelocale(l + 8 * n, v);
    ptrinstr = e.suivant;
    return true;
}

} // namespace

// C of a value of two operands (deuxoperandes), worked out before anything
// is written: it reads nothing that the literals change.
[[gnu::section(VEXO_APRES_VARIABLE)]] bool variablelitteraleC(const Forme& f, const Enonce& e,
                                                              const Operande* o)
{
    if (!(entierlitteral(o[0]) & entierlitteral(o[1])) || o[2].tag != tagexpression)
        return variableC(f, e, o);
    const Expression& x = f.expressions[static_cast<std::size_t>(o[2].adresse)];
    double v;
    const int lu = deuxoperandes(f, x, baselocales, v);
    if (lu == 0)
        return variableC(f, e, o);
    if (lu < 0)
        return false;
    const int32_t s = bornerentier(o[0], 10, 65535);
    const int n = bornerentier(o[1], 0, 9);
    const int32_t l = localesde(s);
    if (l == 0)
        return false;
    ++evenementsexternes;
    tabargs[0] = o[0].valeur;
    tabargs[1] = o[1].valeur;
    rapide::apresplatlue(x, baselocales, v);
    ecrirelocale(l + 8 * n, v);
    ptrinstr = e.suivant;
    return true;
}

// B: text local n of script s into a text variable or a text local of the
// running script that no element binding holds, of a slot besides 0 (the
// destination's own text, never its bound element), read first as
// lireoperande reads it: its text left in valtexte, and the decoder's
// variables it leaves (which replace what the numbers leave).
[[gnu::noinline, gnu::section(VEXO_APRES_VARIABLE)]] bool variablelitteraleB(const Forme& f, const Enonce& e,
                                                                             const Operande* o)
{
    const Operande& d = o[2];
    int32_t slot = -1;
    if (!(entierlitteral(o[0]) & entierlitteral(o[1])) ||
        !((d.tag == tagvariable || (d.tag == taglocale && d.n >= 10)) &&
          rapide::slottexte(rapide::mem(), d, slot) && slot > 0 && slot < nbvartextes))
        return variableB(f, e, o);
    const int32_t s = bornerentier(o[0], 10, 65535);
    const int n = bornerentier(o[1], 0, 9);
    if (localesde(s) == 0)
        return false;
    ++evenementsexternes;
    tabargs[0] = o[0].valeur;
    tabargs[1] = o[1].valeur;
    adrdest = rapide::adressetexte(d, adrdest);
    rapide::apresdernieretexte(rapide::mem(), d);
    // The destination's text into valtexte, then the local's into the
    // destination.
    std::string& cible = vartextes[static_cast<std::size_t>(slot)];
    valtexte.assign(cible);
    cible = outils::textelocal(s, n);
    ptrinstr = e.suivant;
    return true;
}

// G: local n of script s and its saved copy (mode 0 clears the copy, 1
// keeps the local, 2 takes it back) in the script's store or the common
// one.
[[gnu::section(VEXO_APRES_VARIABLE)]] bool variablelitteraleG(const Forme& f, const Enonce& e,
                                                              const Operande* o)
{
    if (!(entierlitteral(o[0]) & entierlitteral(o[1]) & entierlitteral(o[2]) & entierlitteral(o[3])))
        return variableG(f, e, o);
    const int32_t s = bornerentier(o[0], 10, 640);
    const int n = bornerentier(o[1], 0, 9);
    const int mode = bornerentier(o[2], 0, 2);
    const int magasin = bornerentier(o[3], 0, 1);
    const int32_t l = localesde(s);
    if (l == 0)
        return false;
    ++evenementsexternes;
    for (int k = 0; k < 4; ++k)
        tabargs[static_cast<std::size_t>(k)] = o[k].valeur;
    apreslitteral(o[3].valeur);
    double& copie = magasin == 1 ? sauvecommune[static_cast<std::size_t>(n)]
                                 : sauvelocales[static_cast<std::size_t>((s / 10 - 1) * 10 + n)];
    uint8_t* local = memoire.data() + l + 8 * n;
    if (mode == 0)
        copie = 0;
    else if (mode == 1)
        std::memcpy(&copie, local, 8);
    else
        std::memcpy(local, &copie, 8);
    ptrinstr = e.suivant;
    return true;
}

// D of a text literal (its numbers checked by variableplateD, which hands
// it on), E and F of literal numbers and a store literal or plain, H of
// literal numbers, in place of the letters' routines as they run them: the
// script found first (false, nothing changed, when it is missing), then
// what reading the last operand leaves, then the locals or their copies
// written. Any other statement of E, F or H by the letter's routine. (In
// a page of their own before the code, cmake/interprete.ld: the letters'
// routines and variable_plates keep their code and places.)
[[gnu::noinline, gnu::section("variable_caisse")]] bool
variablelitteraleDtexte(const Forme& f, const Enonce& e, const Operande* o)
{
    const Operande& p = o[2];
    if (!(entierlitteral(o[0]) & entierlitteral(o[1])))
        return variableD(f, e, o);
    const int32_t s = bornerentier(o[0], 10, 65535);
    const int n = bornerentier(o[1], 0, 9);
    if (localesde(s) == 0)
        return false;
    ++evenementsexternes;
    tabargs[0] = o[0].valeur;
    tabargs[1] = o[1].valeur;
    const uint8_t* m = rapide::mem();
    adrdest = rapide::adressetexte(p, adrdest);
    rapide::apresdernieretexte(m, p);
    valtexte.assign(rapide::textede(f, m, p));
    outils::textelocal(s, n) = valtexte;
    ptrinstr = e.suivant;
    return true;
}

namespace
{

// The copies of script s's locals from local n in the store `magasin`.
[[gnu::always_inline]] inline std::size_t premierecopie(int32_t s, int n, int magasin)
{
    return static_cast<std::size_t>(magasin == 1 ? n : (s / 10 - 1) * 10 + n);
}

// The last number of E, F or H, a literal or a plain named variable or
// local (no array nor text kind, as nombrevalide refuses them: false), read
// as lirenombre reads it, what that leaves replacing what the literals
// leave, then truncated as the letter's routine truncates it.
[[gnu::always_inline]] inline bool dernierplat(const Operande& p, double& v)
{
    if (entierlitteral(p)) {
        v = p.valeur;
        apreslitteral(v);
        return true;
    }
    const uint8_t* m = rapide::mem();
    if (p.tag == tagvariable) {
        if (!rapide::genrenumerique(m[p.adresse - 2]))
            return false;
        adrdest = p.adresse;
        v = rapide::valeurvariable(m, p.adresse);
    } else if (p.tag == taglocale) {
        adrdest = baselocales + p.adresse;
        v = rapide::lire8(m, adrdest);
    } else {
        return false;
    }
    v = p.moins ? -v : v;
    rapide::apresplat(p, baselocales, v);
    v = std::trunc(v);
    valnum = v;
    return true;
}

// E and F: the ten locals of script s, numbers or texts (mode 0 sets them
// to 0 or empties them, 1 does so to their copies, 2 keeps them, 3 takes
// them back), the store a literal or a plain value.
template <bool textes> [[gnu::always_inline]] inline bool dixplates(const Enonce& e, const Operande* o)
{
    double magasinlu;
    if (!(entierlitteral(o[0]) & entierlitteral(o[1])) || !dernierplat(o[2], magasinlu))
        return false;
    const int32_t s = bornerentier(o[0], 10, 640);
    const int mode = bornerentier(o[1], 0, 3);
    const int magasin = static_cast<int>(borner(magasinlu, 0, 1));
    const int32_t l = localesde(s);
    if (l == 0)
        return false;
    ++evenementsexternes;
    tabargs[0] = o[0].valeur;
    tabargs[1] = o[1].valeur;
    tabargs[2] = magasinlu;
    const std::size_t premiere = premierecopie(s, 0, magasin);
    if constexpr (textes) {
        std::string* locales = &outils::textelocal(s, 0);
        std::string* copies = magasin == 1 ? sauvetextecommune.data() : sauvetextes().data() + premiere;
        for (int n = 0; n < 10; ++n) {
            if (mode == 0)
                locales[n].clear();
            else if (mode == 1)
                copies[n].clear();
            else if (mode == 2)
                copies[n] = locales[n];
            else
                locales[n] = copies[n];
        }
    } else {
        double* copies = (magasin == 1 ? sauvecommune.data() : sauvelocales.data()) + premiere;
        uint8_t* locales = memoire.data() + l;
        constexpr std::size_t dix = 10 * sizeof(double);
        if (mode == 0)
            std::memset(locales, 0, dix);
        else if (mode == 1)
            std::memset(copies, 0, dix);
        else if (mode == 2)
            std::memcpy(copies, locales, dix);
        else
            std::memcpy(locales, copies, dix);
    }
    ptrinstr = e.suivant;
    return true;
}

// Any other statement, and one of a missing script, to the letter's
// routine, which reads the numbers again (nothing was written but the
// decoder's variables, which it sets again).
[[gnu::noinline, gnu::section("variable_caisse")]] bool variableplateE(const Forme& f, const Enonce& e,
                                                                       const Operande* o)
{
    return dixplates<false>(e, o) || variableE(f, e, o);
}
[[gnu::noinline, gnu::section("variable_caisse")]] bool variableplateF(const Forme& f, const Enonce& e,
                                                                       const Operande* o)
{
    return dixplates<true>(e, o) || variableF(f, e, o);
}

// H: text local n of script s and its copy (mode 0 empties the copy, 1
// keeps the local, 2 takes it back).
[[gnu::noinline, gnu::section("variable_caisse")]] bool variableplateH(const Forme& f, const Enonce& e,
                                                                       const Operande* o)
{
    if (!(entierlitteral(o[0]) & entierlitteral(o[1]) & entierlitteral(o[2]) & entierlitteral(o[3])))
        return variableH(f, e, o);
    const int32_t s = bornerentier(o[0], 10, 640);
    const int n = bornerentier(o[1], 0, 9);
    const int mode = bornerentier(o[2], 0, 2);
    const int magasin = bornerentier(o[3], 0, 1);
    if (localesde(s) == 0)
        return false;
    ++evenementsexternes;
    for (int k = 0; k < 4; ++k)
        tabargs[static_cast<std::size_t>(k)] = o[k].valeur;
    apreslitteral(o[3].valeur);
    const std::size_t i = premierecopie(s, n, magasin);
    std::string& copie = magasin == 1 ? sauvetextecommune[i] : sauvetextes()[i];
    std::string& local = outils::textelocal(s, n);
    if (mode == 0)
        copie.clear();
    else if (mode == 1)
        copie = local;
    else
        local = copie;
    ptrinstr = e.suivant;
    return true;
}

} // namespace

// D of literal numbers and a text variable or a text local, run in place
// of the letter's routine (variable.cpp: variableD) as it runs it: the
// text's slot found as textelisible finds it (false, nothing changed, where
// it refuses it), the text read as lireentexte reads it (what that leaves
// replacing what the literals leave, valnum among them), then given to
// local n of script s; any other statement by the letter's routine. (After
// all the code, cmake/interprete.ld: the letters' routines keep their code
// and their places.)
[[gnu::section("variable_plates")]] bool variableplateD(const Forme& f, const Enonce& e, const Operande* o)
{
    const Operande& p = o[2];
    if (!(entierlitteral(o[0]) & entierlitteral(o[1])) || (p.tag != tagvariable && p.tag != taglocale))
        return p.tag == tagtexte ? variablelitteraleDtexte(f, e, o) : variableD(f, e, o);
    const uint8_t* m = rapide::mem();
    int32_t slot;
    if (!rapide::slottexte(m, p, slot))
        return false;
    const int32_t s = bornerentier(o[0], 10, 65535);
    const int n = bornerentier(o[1], 0, 9);
    if (localesde(s) == 0)
        return false;
    ++evenementsexternes;
    tabargs[0] = o[0].valeur;
    tabargs[1] = o[1].valeur;
    adrdest = rapide::adressetexte(p, adrdest);
    rapide::apresdernieretexte(m, p);
    valtexte.assign(vartextes[static_cast<std::size_t>(slot)]);
    outils::textelocal(s, n) = valtexte;
    ptrinstr = e.suivant;
    return true;
}

#define VEXO_LETTRE_LITTERALE(L)                                                                             \
    [[gnu::section(VEXO_APRES_VARIABLE)]] void variabledirectelitterale##L(const Forme& f, const Enonce& e,  \
                                                                           const Operande* o)                \
    {                                                                                                        \
        variablelitterale##L(f, e, o);                                                                       \
    }
VEXO_LETTRE_LITTERALE(A)
VEXO_LETTRE_LITTERALE(B)
VEXO_LETTRE_LITTERALE(C)
VEXO_LETTRE_LITTERALE(G)
#undef VEXO_LETTRE_LITTERALE

// (At the end of the letters' section, cmake/interprete.ld, in the room
// that it left: the routines after it keep their places.)
[[gnu::section("variable_installation")]] void installerlettresvariablelitterales()
{
    installerlettredirecte(Instr::VARIABLE, {execvariable, 'A', "nnd", 3, 3, nullptr},
                           variabledirectelitteraleA, variablelitteraleA);
    installerlettredirecte(Instr::VARIABLE, {execvariable, 'B', "nnt", 3, 3, nullptr},
                           variabledirectelitteraleB, variablelitteraleB);
    installerlettredirecte(Instr::VARIABLE, {execvariable, 'C', "nnn", 3, 3, nullptr},
                           variabledirectelitteraleC, variableplateC);
    installerlettredirecte(Instr::VARIABLE, {execvariable, 'G', "nnnn", 4, 4, nullptr},
                           variabledirectelitteraleG, variablelitteraleG);
    installerlettredirecte(Instr::VARIABLE, {execvariable, 'E', "nnn", 3, 3, nullptr}, variabledirecteE,
                           variableplateE);
    installerlettredirecte(Instr::VARIABLE, {execvariable, 'F', "nnn", 3, 3, nullptr}, variabledirecteF,
                           variableplateF);
    installerlettredirecte(Instr::VARIABLE, {execvariable, 'H', "nnnn", 4, 4, nullptr}, variabledirecteH,
                           variableplateH);
}

} // namespace Vexo
