// MEMORY F, G, H and I (a text written into an area or read from it), the
// string operation L of a named text variable into a named numeric one,
// X, J, T, R, C and I of plain operands (chaineparpasse), G of a text
// variable or local into a variable or local (lettreouGparpasse) and CONDITION K and L of
// plain numbers and texts (conditiontextes),
// in a loop run pass after pass, made by the passes at each pass as a call
// (Mouvement::appeler), in the loops that ENDLOOP F of literal numbers or
// ENDLOOP A close and that hold no other statement the passes would stop
// before (finparpasse). MEMORY's and CONDITION's letters go through
// formuleenligne and laisserapart, as the run loop runs them (their decoded
// letter's checked routine: a statement it cannot take stops the passes
// before it, and the run loop runs it); L through longueurenligne, after the checks
// longueurnommee makes (another shape at that pass: the passes stop before
// it), what it leaves left by laisserlongueur; X, J, T, R, C, I and G through
// chaineenligne, by their decoded road (one it cannot take stops the passes
// before it), what they leave by laisserchaine, the last command statement
// the one before them in the loop (a string operation is none).
// CHOICE A of a list of literals into a named text variable likewise
// (choixAparpasse), its statement of its plain letter's kind again
// (marquerchoixA), run through formuleenligne by choixAenligne as
// choixlitteraux runs it, what it leaves left by laisserchoixA (through
// laisserapart).
//
// In a section of its own after all the program's code
// (cmake/interprete.ld): it moves no other routine. (CHOICE A's run, what
// it leaves and its marking in a page section of their own among the
// interpreter's: vexo.choix_enligne.)
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_chainesformes.h"
#include "script/interpreter/vexo_corps.h"
#include "script/interpreter/vexo_interne.h"
#include "script/interpreter/vexo_lettres.h"

#include <algorithm>

#define VEXO_TEXTES_PASSES "textes_passes"
// (CONDITION K and L's check, made when decoding, in the room after the
// marking of LOOP E, cmake/interprete.ld: textes_passes has none)
#define VEXO_CONDITIONS_PASSES "sauts_decodage"
// (X, J, T, R, C and I, run at each pass and marked when decoding: a section of
// their own, cmake/interprete.ld)
#define VEXO_CHAINES_PASSES "chaines_passes"
#define VEXO_CHOIXA_ENLIGNE "vexo.choix_enligne"

namespace Vexo::rapide
{

namespace
{

// MEMORY's letters that carry a text, run by a checked routine.
[[gnu::always_inline]] inline bool lettretexte(const Enonce& e)
{
    if (e.sorte != Sorte::lettredecodee || static_cast<Instr>(e.code) != Instr::MEMORY || e.lettre < 'F' ||
        e.lettre > 'I' || e.nops != 3)
        return false;
    const LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(e.aux)];
    return c.direct && c.verifiee && !c.elements;
}

// The L that longueurnommee runs: two named variables, no element.
[[gnu::always_inline]] inline bool longueurdeux(const Forme& f, const Enonce& e)
{
    if (e.sorte != Sorte::chaine || e.lettre != 'L' || e.aux != 0 || e.nops != 2)
        return false;
    const Operande* o = f.operandes.data() + e.premier;
    return o[0].tag == tagvariable && o[1].tag == tagvariable;
}

// CONDITION K and L that their checked routine runs at every pass: their
// numbers literals, numeric variables or locals, their texts literals,
// text variables or text locals (no element, no expression, which would
// leave what the step's place does not keep), K's place a named variable or
// a local, L's a named text variable. What they write beyond what that
// place keeps (tabargs, valtexte, the text chosen) they write as they run.
[[gnu::always_inline]] inline bool conditiontextes(const Forme& f, const Enonce& e)
{
    if (e.sorte != Sorte::lettredecodee || static_cast<Instr>(e.code) != Instr::CONDITION ||
        (e.lettre != 'K' && e.lettre != 'L') || e.nops != 10)
        return false;
    const LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(e.aux)];
    if (!c.direct || !c.verifiee || c.elements)
        return false;
    const Operande* o = f.operandes.data() + e.premier;
    const auto plain = [](const Operande& d, uint8_t litteral) {
        return d.tag == litteral || d.tag == tagvariable || d.tag == taglocale;
    };
    for (int k = 0; k < 7; ++k) {
        if (!plain(o[k], k % 2 != 0 ? tagnombre : tagtexte))
            return false;
    }
    if (e.lettre == 'K')
        return plain(o[7], tagnombre) && plain(o[8], tagnombre) &&
               (o[9].tag == tagvariable || o[9].tag == taglocale);
    return plain(o[7], tagtexte) && plain(o[8], tagtexte) && o[9].tag == tagvariable;
}

// The string operations X, J, T, R, C and I (of one piece) that chaineenligne runs: no element,
// no empty operand, no text of another kind than literals, text variables
// and text locals (what they leave is then found again from their operands
// and the value they answered, laisserchaine), the destination a text
// variable or a text local, the result of R and C a variable or a local.
[[gnu::noinline, gnu::cold, gnu::section(VEXO_CHAINES_PASSES)]] bool chaineparpasse(const Forme& f,
                                                                                    const Enonce& e)
{
    if (e.sorte != Sorte::chaine || e.aux != 0 || e.nops < 1)
        return false;
    const Operande* o = f.operandes.data() + e.premier;
    const auto place = [](const Operande& d) { return d.tag == tagvariable || d.tag == taglocale; };
    const auto texte = [&](const Operande& d) { return d.tag == tagtexte || place(d); };
    // (an expression of no element, calling no function that acts beyond
    // the variables: what reading it leaves is found from its value,
    // apresexpressionlue)
    const auto nombre = [&](const Operande& d) {
        if (d.tag != tagexpression)
            return d.tag == tagnombre || place(d);
        const Expression& x = f.expressions[static_cast<std::size_t>(d.adresse)];
        return !x.elements && !x.effets;
    };
    if (!place(o[0]))
        return false;
    switch (e.lettre) {
    case 'X':
    case 'J':
        return std::all_of(o + 1, o + e.nops, texte);
    case 'T':
        return e.nops == 2 && nombre(o[1]);
    case 'R':
        return e.nops == 5 && nombre(o[1]) && texte(o[2]) && nombre(o[3]) && place(o[4]);
    case 'C':
        return e.nops == 4 && nombre(o[1]) && texte(o[2]) && place(o[3]);
    case 'I': // (one piece)
        return e.nops == 4 && texte(o[1]) && nombre(o[2]) && nombre(o[3]);
    default:
        return false;
    }
}

// CHOICE A that choixAenligne runs (before the kind choixtexte is given
// it, and after): its mode a literal, a named variable, a local or an
// expression that reads no element and calls no function that acts, its
// destination a named variable, its texts literals (its statement's court
// 1 or 2: litterauxchoix); in a loop of many passes.
[[gnu::always_inline]] inline bool choixAparpasse(const Forme& f, const Enonce& e)
{
    if ((e.sorte != Sorte::lettredecodee && e.sorte != Sorte::choixtexte) ||
        static_cast<Instr>(e.code) != Instr::CHOICE || e.lettre != 'A' || e.nops < 3 || e.effets)
        return false;
    const Operande* o = f.operandes.data() + e.premier;
    const Operande& p = o[0];
    if (p.tag == tagexpression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(p.adresse)];
        if (x.elements || x.effets)
            return false;
    } else if (p.tag != tagnombre && p.tag != tagvariable && p.tag != taglocale) {
        return false;
    }
    if (o[1].tag != tagvariable)
        return false;
    for (int k = 2; k < e.nops; ++k) {
        if (o[k].tag != tagtexte)
            return false;
    }
    // (not in a loop that a LOOP A of a count of 33 passes or fewer, or of
    // a count not written, opens: the start of a few passes costs more than
    // the run loop's statements; nor in one that holds a string operation L,
    // whose step the passes leave as the last command run when it ran last,
    // where the run loop's L leaves the command before it. The loop found
    // from its statements, as its steps are being made as well as after.)
    const auto longueur = [](const Enonce& s) { return s.sorte == Sorte::chaine && s.lettre == 'L'; };
    const std::size_t i = static_cast<std::size_t>(&e - f.enonces.data());
    int profondeur = 0;
    bool ouverte = false;
    for (std::size_t j = i; j-- > 0 && !ouverte;) {
        const Enonce& s = f.enonces[j];
        if (longueur(s))
            return false;
        if (static_cast<Instr>(s.code) == Instr::ENDLOOP) {
            ++profondeur;
        } else if (static_cast<Instr>(s.code) == Instr::LOOP &&
                   (s.lettre == 'A' || s.lettre == 'D' || s.lettre == 'G') && profondeur-- == 0) {
            const Operande& compte = f.operandes[s.premier];
            if (s.lettre == 'A' &&
                (s.nops == 0 || compte.tag != tagnombre || !(std::fabs(compte.valeur) > 33)))
                return false;
            ouverte = true;
        }
    }
    profondeur = 0;
    for (std::size_t j = i + 1; j < f.enonces.size(); ++j) {
        const Enonce& s = f.enonces[j];
        if (longueur(s))
            return false;
        if (static_cast<Instr>(s.code) == Instr::LOOP &&
            (s.lettre == 'A' || s.lettre == 'D' || s.lettre == 'G'))
            ++profondeur;
        else if (static_cast<Instr>(s.code) == Instr::ENDLOOP && profondeur-- == 0)
            break;
    }
    return true;
}

// L's statements that longueurenligne runs, then those, then those CHOICE A.
[[gnu::noinline, gnu::cold, gnu::section(VEXO_CONDITIONS_PASSES)]] bool autretexte(const Forme& f,
                                                                                   const Enonce& e)
{
    return longueurdeux(f, e) || conditiontextes(f, e) || choixAparpasse(f, e);
}

// Those and X, J, T, R, C and I (in the section of the latter: textes_passes
// keeps its size).
[[gnu::noinline, gnu::section(VEXO_CHAINES_PASSES)]] bool textesautres(const Forme& f, const Enonce& e)
{
    return autretexte(f, e) || chaineparpasse(f, e);
}

// What lirenombre leaves of a number operand of the shapes chaineparpasse
// takes, valnum aside.
[[gnu::always_inline]] inline void apresnombre(const Operande& o)
{
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = typenombre;
    adrlocale = 0;
    if (o.tag == tagvariable) {
        adrdest = adrvariable = o.adresse;
    } else if (o.tag == taglocale) {
        adrdest = adrlocale = baselocales + o.adresse;
        typeoperande = typelocale;
    }
}

// A string operation is no command statement: what the passes leave of the
// one at step k of the loop of steps etapes .. nombre leaves the last
// command run before it, the one of the nearest step before it in the loop
// that runs a command (a command statement, an IF, an ELSE, an EXITLOOP,
// MEMORY's and CONDITION's letters made as calls), or the loop's ENDLOOP
// when none does. Null when that step lies in a branch, or is of another
// kind: which ran last is then not known here.
[[gnu::noinline, gnu::section(VEXO_CHAINES_PASSES)]] const Enonce*
commandeavant(const Forme& f, const EtapeCorps* etapes, std::size_t nombre, std::size_t k)
{
    for (std::size_t j = k; j-- > 0;) {
        const EtapeCorps& p = etapes[j];
        const Enonce& s = f.enonces[p.enonce];
        if (p.geste == Geste::passe || p.geste == Geste::affecte || p.geste == Geste::calcule ||
            p.geste == Geste::element || (p.geste == Geste::arret && s.sorte == Sorte::chaine))
            continue;
        const bool commande = p.geste == Geste::commande || p.geste == Geste::si ||
                              p.geste == Geste::sinombres || p.geste == Geste::saut ||
                              p.geste == Geste::sortie || p.geste == Geste::comptage ||
                              (p.geste == Geste::arret && s.sorte == Sorte::lettredecodee);
        for (std::size_t i = 0; commande && i < j; ++i) {
            const Geste g = etapes[i].geste;
            if ((g == Geste::si || g == Geste::sinombres || g == Geste::saut || g == Geste::bond) &&
                etapes[i].saut > j)
                return nullptr;
        }
        return commande ? &s : nullptr;
    }
    return &f.enonces[etapes[nombre - 1].enonce];
}

// The passes below which a LOOP A of a literal count that holds string
// operations made as calls stays the run loop's.
constexpr double passeschaines = 8;

// Whether commandeavant finds the last command before each string
// operation of the loop but L (which leaves itself as longueurenligne has
// always left it), and whether the loop holds a step whose value the moves
// work out or a test when it holds such operations: a call costs the passes
// what the run loop's road costs, and their start more, so that a loop of
// such operations and plain assignments stays the run loop's.
[[gnu::noinline, gnu::section(VEXO_CHAINES_PASSES)]] bool
chainesconnues(const Forme& f, const EtapeCorps* etapes, std::size_t nombre)
{
    bool chaines = false, calculs = false;
    for (std::size_t k = 0; k < nombre; ++k) {
        const Geste g = etapes[k].geste;
        const Enonce& e = f.enonces[etapes[k].enonce];
        if (g == Geste::arret && e.sorte == Sorte::chaine && e.lettre != 'L') {
            if (commandeavant(f, etapes, nombre, k) == nullptr)
                return false;
            chaines = true;
        }
        calculs =
            calculs || g == Geste::calcule || g == Geste::element || g == Geste::si || g == Geste::sinombres;
    }
    // (nor a LOOP A of a few passes: its passes' start and end cost more
    // than they gain)
    const Enonce& ouverture = f.enonces[etapes[0].enonce - 1u];
    if (chaines && ouverture.sorte == Sorte::loopA && f.operandes[ouverture.premier].tag == tagnombre &&
        f.operandes[ouverture.premier].valeur < passeschaines)
        return false;
    return calculs || !chaines;
}

// What longueurenligne leaves of the L e, as longueurnommee leaves it, the
// same at every pass.
[[gnu::always_inline]] inline void laisserL(const Forme& f, const Enonce& e, double v)
{
    const Operande& r = f.operandes[e.premier + 1];
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    adrlocale = 0;
    adrdest = adrvariable = r.adresse;
    typeoperande = typenombre;
    valnum = v;
    // (the text it cleared as it ran: a statement after it may have set it)
    ptrinstr = e.suivant;
}

// The last command statement that the string operation e made as a call
// leaves (commandeavant; for an L where it finds none, L itself, as it has
// always been left), found at the first stop of the passes after it and
// kept in e.court (of no other use for a string operation) as a distance
// from e: 1 to 127 before it, 128 + d d after it (the ENDLOOP), 255 e
// itself.
[[gnu::noinline, gnu::section(VEXO_CHAINES_PASSES)]] const Enonce* commandecachee(const Forme& f,
                                                                                  const Enonce& e)
{
    if (e.court != 0) [[likely]]
        return e.court == 255 ? &e : e.court < 128 ? &e - e.court : &e + (e.court - 128);
    // (a loop's steps are its statements from its first one on, one each)
    const Enonce* commande = nullptr;
    const auto ici = static_cast<uint32_t>(&e - f.enonces.data());
    for (const Corps& c : f.corps) {
        const uint32_t k = ici - c.debut;
        const EtapeCorps* const etapes = f.etapes.data() + c.premiere;
        if (ici >= c.debut && k < c.nombre && etapes[k].enonce == ici && etapes[k].geste == Geste::arret) {
            commande = commandeavant(f, etapes, c.nombre, k);
            break;
        }
    }
    if (commande == nullptr)
        commande = &e;
    const std::ptrdiff_t d = commande - &e;
    if (d < -127 || d > 126) [[unlikely]]
        return commande;
    const_cast<Enonce&>(e).court = static_cast<uint8_t>(d == 0 ? 255 : d < 0 ? -d : 128 + d);
    return commande;
}

} // namespace

namespace
{

// MEMORY's letters that carry a text (lettretexte), or G of a text variable
// or local into a variable or local, that chaineenligne runs by its decoded
// road (the formula's words read from the variables as they are) and whose
// state laisserchaine leaves as R's and C's; in the page of the forms kept
// of the formula texts (cmake/interprete.ld).
[[gnu::noinline, gnu::cold, gnu::section("formules_gardees")]] bool lettreouGparpasse(const Forme& f,
                                                                                      const Enonce& e)
{
    if (lettretexte(e))
        return true;
    if (e.sorte != Sorte::chaine || e.aux != 0 || e.lettre != 'G' || e.nops != 2)
        return false;
    const Operande* o = f.operandes.data() + e.premier;
    const auto place = [](const Operande& d) { return d.tag == tagvariable || d.tag == taglocale; };
    return place(o[0]) && place(o[1]);
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_TEXTES_PASSES)]] bool texteparpasse(const Forme& f, const Enonce& e)
{
    // (bytes jumped over, which keep the routines after it where they lay
    // when it tested MEMORY's letters itself)
    asm volatile("jmp 1f\n\t.skip 0x20, 0xcc\n1:");
    return textesautres(f, e) || lettreouGparpasse(f, e);
}

namespace
{

// finparpasse, and the check that each string operation of the loop leaves
// a known last command (chainesconnues): in the section of the latter.
[[gnu::noinline, gnu::section(VEXO_CHAINES_PASSES)]] bool
finparpassechaines(const Forme& f, const EtapeCorps* etapes, std::size_t nombre, const Enonce& e, Sorte fin)
{
    if (!texteparpasse(f, e))
        return fin == Sorte::endloopFconstant || fin == Sorte::endloopFcorps;
    if (fin != Sorte::endloopFconstant && fin != Sorte::endloopFcorps && fin != Sorte::endloopA &&
        fin != Sorte::endloopAcorps)
        return false;
    for (std::size_t k = 0; k < nombre; ++k) {
        if (etapes[k].geste == Geste::arret && !texteparpasse(f, f.enonces[etapes[k].enonce]))
            return false;
    }
    return chainesconnues(f, etapes, nombre);
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_TEXTES_PASSES)]] bool
finparpasse(const Forme& f, const EtapeCorps* etapes, std::size_t nombre, const Enonce& e, Sorte fin)
{
    // (bytes jumped over, which keep the routines after it where they lay
    // when it held the tests itself)
    asm volatile("jmp 1f\n\t.skip 0x7c, 0xcc\n1:");
    return finparpassechaines(f, etapes, nombre, e, fin);
}

[[gnu::noinline, gnu::section(VEXO_TEXTES_PASSES)]] double longueurenligne()
{
    const Enonce& e = *appelpasses.e;
    const Forme& f = *appelpasses.f;
    const uint32_t n = appelpasses.compte;
    // (the passes go on after a call without looking at the watch: not the
    // statement after which they stop for it)
    // (X, J, T, R, C and I, the other string operations made as calls:
    // chaineenligne)
    if (!longueurdeux(f, e))
        return chaineenligne();
    if (veilledue(n + 2))
        return 0;
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    if (m[o[0].adresse - 2] != genretexte || drapliaison == 1 || !genrenumerique(m[o[1].adresse - 2]))
        return 0;
    longueurnommee(f, e);
    appelpasses.compte = n + 1;
    return valnum;
}

[[gnu::noinline, gnu::cold, gnu::section(VEXO_TEXTES_PASSES)]] const Enonce*
laisserlongueur(const Forme& f, const Enonce& e, double v)
{
    // (with the other string operations made as calls, laisserchaine)
    return laisserchaine(f, e, v);
}

[[gnu::noinline, gnu::section(VEXO_CHAINES_PASSES)]] double chaineenligne()
{
    const Enonce& e = *appelpasses.e;
    const uint32_t n = appelpasses.compte;
    // (the watch as for L; a statement its decoded road cannot take, which
    // then changed nothing, stops the passes before it: the run loop runs it
    // by the byte path)
    if (veilledue(n + 2) || !operationchaine(*appelpasses.f, e))
        return 0;
    appelpasses.compte = n + 1;
    return valnum;
}

[[gnu::noinline, gnu::cold, gnu::section(VEXO_CHAINES_PASSES)]] const Enonce*
laisserchaine(const Forme& f, const Enonce& e, double v)
{
    // (the last command statement: that before it in its loop, commandeavant,
    // which chainesconnues found; for an L where it does not, L itself, as
    // it has always been left)
    const Enonce* commande = commandecachee(f, e);
    if (e.lettre == 'L') {
        laisserL(f, e, v);
        return commande;
    }
    // (as their decoded routines leave them: adrdest from the one before, as
    // the steps left before it, through each text operand read; the value
    // read last, which the step answered)
    const Operande* o = f.operandes.data() + e.premier;
    switch (e.lettre) {
    case 'X':
    case 'J': {
        int32_t adr = adrdest;
        for (int k = 0; k < e.nops; ++k)
            adr = adressetexte(o[k], adr);
        adrdest = adr;
        apresdernieretexte(mem(), o[e.nops - 1]);
        break;
    }
    case 'T':
    case 'I': {
        // (I: the piece's text, then its position read by value, the
        // adrdest it leaves kept, then its length read)
        int32_t adr = adressetexte(o[0], adrdest);
        if (e.lettre == 'I') {
            adr = adressetexte(o[1], adr);
            if (o[2].tag == tagexpression) {
                adrtableau = 0;
                indtextetab = 0;
            }
            adr = adressesuivie(f, o[2], baselocales, adr);
        }
        adrdest = adr;
        const Operande& n = o[e.lettre == 'I' ? 3 : 1];
        if (n.tag == tagexpression)
            apresexpressionlue(f, f.expressions[static_cast<std::size_t>(n.adresse)], v);
        else
            apresnombre(n);
        valnum = v;
        break;
    }
    default: // R, C and G: the result given as rendre gives it
        // (their numbers read by value: an expression among them clears
        // the index of an element's text)
        if (o[1].tag == tagexpression || (e.lettre == 'R' && o[3].tag == tagexpression))
            indtextetab = 0;
        apresnombre(o[e.nops - 1]);
        adrlocale = 0;
        valnum = v;
        break;
    }
    // (what finchaine leaves, but the text it cleared as it ran, as L)
    adrtableau = 0;
    drapaffectation = 0;
    ptrinstr = e.suivant;
    return commande;
}

[[gnu::noinline, gnu::cold, gnu::section(VEXO_CHOIXA_ENLIGNE)]] void marquerchoixA(Forme& f)
{
    // (each loop's moves run up to the next loop's first one)
    for (std::size_t c = 0; c < f.corps.size(); ++c) {
        const Corps& corps = f.corps[c];
        const EtapeCorps* const etapes = f.etapes.data() + corps.premiere;
        const std::size_t fin = c + 1 < f.corps.size() ? f.corps[c + 1].mouvements : f.mouvements.size();
        for (std::size_t k = corps.mouvements; k < fin; ++k) {
            Enonce& e = f.enonces[etapes[f.mouvements[k].etape].enonce];
            if (f.mouvements[k].sorte == Mouvement::appeler && e.sorte == Sorte::choixtexte &&
                choixAparpasse(f, e))
                e.sorte = Sorte::lettredecodee;
        }
    }
}

[[gnu::noinline, gnu::section(VEXO_CHOIXA_ENLIGNE)]] double choixAenligne()
{
    // (the watch and the handler checked, the command being run set:
    // formuleenligne)
    const Enonce& e = *appelpasses.e;
    const Forme& f = *appelpasses.f;
    const Operande* o = f.operandes.data() + e.premier;
    const int nops = e.nops;
    const uint8_t* m = mem();
    const Operande& d = o[1];
    // (choixlitteraux's checks, before it changes anything: another
    // destination, or a mode that holds no number, and the run loop runs it)
    if (m[d.adresse - 2] != genretexte || drapliaison == 1 || m[d.adresse - 1] == 0)
        return 0;
    // (a mode of the remainder of a plain operand by a literal,
    // `MOD(graine, 3)`, checked and worked out in one pass as the run loop
    // works such chains out; another by the evaluator)
    double x;
    int joint = 0;
    if (o[0].tag == tagexpression) {
        const Expression& c = f.expressions[static_cast<std::size_t>(o[0].adresse)];
        const PasCalcul* pas = f.rapides.data() + c.rapide;
        if (c.nombrerapide == 3 && pas[1].sorte == Calcul::restenombre) {
            joint = operandeplain<true>(pas[0], m, baselocales, x);
            if (joint < 0)
                return 0;
            if (joint > 0)
                x = restelitteral(x, pas[1].index, pas[1].valeur);
        }
    }
    if (joint > 0) {
        adrtableau = 0;
        indtextetab = 0;
    } else {
        if (!nombrevalide(f, o[0]))
            return 0;
        x = valeurnombre(f, o[0], baselocales);
    }
    ++evenementsexternes;
    const auto choix = x >= 0 && x < 32 ? static_cast<std::size_t>(static_cast<int>(x))
                                        : static_cast<std::size_t>(borner(std::trunc(x), 0, 31));
    // (the mode acts on nothing: the slot as the checks found it)
    const int32_t texte = m[d.adresse - 1];
    const Operande& dernier = o[nops - 1];
    valtexte.assign(f.textes.data() + dernier.texte.debut, dernier.texte.longueur);
    if (texte < nbvartextes) {
        std::string& t = vartextes[static_cast<std::size_t>(texte)];
        if (choix + 2 < static_cast<std::size_t>(nops)) {
            const Operande& c = o[choix + 2];
            t.assign(f.textes.data() + c.texte.debut, c.texte.longueur);
        } else {
            t.clear();
        }
    }
    ++appelpasses.compte;
    return 0;
}

[[gnu::noinline, gnu::cold, gnu::section(VEXO_CHOIXA_ENLIGNE)]] const Enonce* laisserchoixA(const Forme& f,
                                                                                            const Enonce& e)
{
    // (as choixlitteraux leaves them: the destination read as a text, then
    // the literals, the last one's place, the destination's slot, which no
    // statement changes, and name; an expression's read clears what it
    // would leave of elements)
    const Operande* o = f.operandes.data() + e.premier;
    const Operande& d = o[1];
    if (o[0].tag == tagexpression) {
        adrtableau = 0;
        indtextetab = 0;
    }
    effacerlecture();
    adrdest = o[e.nops - 1].pos + 1;
    indtexte = mem()[d.adresse - 1];
    numnom = mot16(d.adresse - DescVariable::valeur);
    typeoperande = typevariabletexte;
    ptrinstr = e.suivant;
    return &e;
}

} // namespace Vexo::rapide
