// MATHTOOLS D and E of literal slots into a named variable or a local, run
// by the passes of their loop as a call they make at each pass
// (Mouvement::appeler; appelerenligne: formuleenligne): the statement run
// by the run loop's own road (its decoded letter's checked routine, or its
// direct one once its numbers are found readable), after the checks the
// run loop makes before it; where that road would give the statement to
// another (the decoded road, the byte path), the passes stop before it and
// the run loop runs it. What it leaves in the decoder's variables is kept
// in its step's place, left again by laisserapart when the passes stop.
// The steps of such a loop are taken as those of a CALL A made at each
// pass (appelparpasse: formuleparpasse), their moves made calls once the
// loops' moves are made (marquerformules). CHOICE C of a list of literals
// likewise in the loops whose inner loops are steps of their passes
// (vexo_choixcalcules.h: choixparpasse), by a routine of its own
// (choixenligne) that writes the choice as choixcalcule does, what it
// leaves left by laisserchoix; CHOICE A of a list of literals likewise
// (vexo_textespasses.cpp: choixAenligne). STACK B, G, H and I of plain numbers
// likewise, in the loops whose only statements the passes would stop
// before they are (vexo_passes.cpp: pileparpasse, marquerpiles).
//
// In sections of their own after the others (cmake/interprete.ld): the
// routine the passes call after all the interpreter's code, ending at the
// offset within its page where the suite ended; the work of the decoding
// after all the program's code. They move no other routine.
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_boucleseule.h"
#include "script/interpreter/vexo_choixcalcules.h"
#include "script/interpreter/vexo_corps.h"
#include "script/interpreter/vexo_interne.h"
#include "script/interpreter/vexo_lettres.h"

#include <cstddef>
#include <cstring>

#define VEXO_FORMULES_PASSES "vexo.formules_passes"
#define VEXO_FORMULES_DIRECTES "vexo.formules_passes.directes"
#define VEXO_FORMULES_DECODAGE "formules_decodage"
// (CHOICE C of a list of literals that the passes make as calls,
// vexo_choixcalcules.h: a section of its own likewise)
#define VEXO_CHOIX_PASSES "vexo.choix_passes"

namespace Vexo::rapide
{

namespace
{

// What the statement left in the decoder's variables, but valnum (the
// value its step answers): in its step's place, 32 bytes.
struct Laisse {
    double brute;
    int32_t dest, variable, locale, type, texte;
    int16_t nom;
    bool tableau;
};
static_assert(sizeof(Laisse) <= 4 * sizeof(double));

} // namespace

[[gnu::noinline, gnu::section(VEXO_FORMULES_DECODAGE)]] bool formuleparpasse(const Forme& f, const Enonce& e)
{
    if (e.sorte != Sorte::lettredecodee || static_cast<Instr>(e.code) != Instr::MATHTOOLS)
        return texteparpasse(f, e);
    const int creneaux = e.lettre == 'E' ? 2 : e.lettre == 'D' ? 1 : 0;
    const LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(e.aux)];
    if (creneaux == 0 || e.nops != creneaux + 1 || !c.direct || c.elements)
        return false;
    const Operande* o = f.operandes.data() + e.premier;
    for (int k = 0; k < creneaux; ++k) {
        if (o[k].tag != tagnombre)
            return false;
    }
    return o[creneaux].tag == tagvariable || o[creneaux].tag == taglocale;
}

[[gnu::noinline, gnu::section(VEXO_FORMULES_DECODAGE)]] void marquerformules(Forme& f)
{
    // (each loop's moves run up to the next loop's first one)
    for (std::size_t c = 0; c < f.corps.size(); ++c) {
        const Corps& corps = f.corps[c];
        const EtapeCorps* const etapes = f.etapes.data() + corps.premiere;
        const std::size_t fin = c + 1 < f.corps.size() ? f.corps[c + 1].mouvements : f.mouvements.size();
        for (std::size_t k = corps.mouvements; k < fin; ++k) {
            MouvementCorps& g = f.mouvements[k];
            if (g.sorte == Mouvement::arreter && formuleparpasse(f, f.enonces[etapes[g.etape].enonce]) &&
                appelparpasse(f, etapes, corps.nombre, g.etape)) {
                g.sorte = Mouvement::appeler;
                g.index = 1;
            }
        }
    }
}

// (formuleenligne's routine for a statement of no checked routine: after
// it and laisserapart, in a section the script's layout takes after theirs,
// which keep their places)
static bool formuledirecte(const Forme& f, const Enonce& e, const Operande* o, const LettreDecodeeCode& c);

[[gnu::noinline, gnu::section(VEXO_FORMULES_PASSES)]] double formuleenligne()
{
    const Enonce& e = *appelpasses.e;
    if (e.sorte != Sorte::lettredecodee) [[unlikely]]
        return bornerenligne();
    const uint32_t n = appelpasses.compte;
    // (the passes go on after a call without looking at the watch: not the
    // statement after which they stop for it)
    if (veilledue(n + 2))
        return 0;
    const LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(e.aux)];
    if (tabhandlers[e.code] != c.l.handler)
        return 0;
    const Forme& f = *appelpasses.f;
    const Operande* o = f.operandes.data() + e.premier;
    codeencours = e.code;
    corpsencours = e.pos + 4;
    if (c.verifiee) {
        if (!c.verifiee(f, e, o))
            return 0;
    } else {
        // (CHOICE C of a list of literals, of no checked routine:
        // choixparpasse; the only statement of letter C handed here. CHOICE
        // A of a list of literals, choixAparpasse, the only one handed here
        // of no direct routine either)
        if (e.lettre == 'C')
            return choixenligne();
        if (!c.direct)
            return choixAenligne();
        if (!formuledirecte(f, e, o, c))
            return 0;
    }
    // (each in its place in the step's, as laisserapart reads them: gathered
    // first and copied whole, the copy's reads waited for the writes of all
    // of them, the value worked out among them, to leave the processor)
    unsigned char* const plan = reinterpret_cast<unsigned char*>(appelpasses.plan);
    std::memcpy(plan + offsetof(Laisse, brute), &valeurbrute, sizeof(double));
    std::memcpy(plan + offsetof(Laisse, dest), &adrdest, sizeof(int32_t));
    std::memcpy(plan + offsetof(Laisse, variable), &adrvariable, sizeof(int32_t));
    std::memcpy(plan + offsetof(Laisse, locale), &adrlocale, sizeof(int32_t));
    std::memcpy(plan + offsetof(Laisse, type), &typeoperande, sizeof(int32_t));
    std::memcpy(plan + offsetof(Laisse, texte), &indtexte, sizeof(int32_t));
    std::memcpy(plan + offsetof(Laisse, nom), &numnom, sizeof(int16_t));
    std::memcpy(plan + offsetof(Laisse, tableau), &nomtableau, sizeof(bool));
    appelpasses.compte = n + 1;
    return valnum;
}

[[gnu::noinline, gnu::cold, gnu::section(VEXO_FORMULES_PASSES)]] const Enonce*
laisserapart(const Forme& f, const Enonce& e, int32_t base, double v, const double* plan)
{
    if (e.sorte != Sorte::lettredecodee)
        return laisserrefait(f, e, base, v, plan);
    if (e.code == octetinstr(Instr::CHOICE))
        return laisserchoix(f, e, base);
    Laisse l;
    std::memcpy(&l, plan, sizeof l);
    // (MEMORY's text letters, CONDITION K and L and STACK's letters write
    // no raw value: the one of the assignment before them, which laisser
    // leaves)
    if (e.code != octetinstr(Instr::MEMORY) && e.code != octetinstr(Instr::CONDITION) &&
        e.code != octetinstr(Instr::STACK))
        valeurbrute = l.brute;
    adrdest = l.dest;
    adrvariable = l.variable;
    adrlocale = l.locale;
    typeoperande = l.type;
    indtexte = l.texte;
    numnom = l.nom;
    nomtableau = l.tableau;
    valnum = v;
    ptrinstr = e.suivant;
    return &e;
}

// A statement of a direct routine and no checked one: its numbers checked
// readable, then run. (Apart, for formuleenligne to keep no more registers
// around the checked routines' calls than the count it writes after them.)
[[gnu::noinline, gnu::section(VEXO_FORMULES_DIRECTES)]] static bool
formuledirecte(const Forme& f, const Enonce& e, const Operande* o, const LettreDecodeeCode& c)
{
    for (int k = 0; k < e.nops; ++k) {
        if (!nombrevalide(f, o[k]))
            return false;
    }
    ++evenementsexternes;
    c.direct(f, e, o);
    return true;
}

[[gnu::noinline, gnu::section(VEXO_CHOIX_PASSES)]] double choixenligne()
{
    // (the watch and the handler checked, the command being run set:
    // formuleenligne)
    const Enonce& e = *appelpasses.e;
    const uint32_t n = appelpasses.compte;
    const Forme& f = *appelpasses.f;
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const Operande& d = o[1];
    double v;
    if (!modechoisi(f, o, m, v))
        return 0;
    ++evenementsexternes;
    const int rang = rangchoisi(v);
    posernombre(d, rang < e.nops - 2 ? o[rang + 2].valeur : 0);
    appelpasses.compte = n + 1;
    return 0;
}

[[gnu::noinline, gnu::cold, gnu::section(VEXO_CHOIX_PASSES)]] const Enonce*
laisserchoix(const Forme& f, const Enonce& e, int32_t base)
{
    if (e.lettre == 'A')
        return laisserchoixA(f, e);
    const Operande* o = f.operandes.data() + e.premier;
    if (o[0].tag == tagexpression) {
        adrtableau = 0;
        indtextetab = 0;
    }
    adrdest = o[1].tag == taglocale ? base + o[1].adresse : o[1].adresse;
    apreslitteral(o[e.nops - 1].valeur);
    ptrinstr = e.suivant;
    return &e;
}

} // namespace Vexo::rapide
