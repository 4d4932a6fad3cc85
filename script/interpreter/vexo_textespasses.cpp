// MEMORY F, G, H and I (a text written into an area or read from it), the
// string operation L of a named text variable into a named numeric one and
// CONDITION K and L of plain numbers and texts (conditiontextes),
// in a loop run pass after pass, made by the passes at each pass as a call
// (Mouvement::appeler), in the loops that ENDLOOP F of literal numbers or
// ENDLOOP A close and that hold no other statement the passes would stop
// before (finparpasse). MEMORY's and CONDITION's letters go through
// formuleenligne and laisserapart, as the run loop runs them (their decoded
// letter's checked routine: a statement it cannot take stops the passes
// before it, and the run loop runs it); L through longueurenligne, after the checks
// longueurnommee makes (another shape at that pass: the passes stop before
// it), what it leaves left by laisserlongueur. CHOICE A of a list of
// literals into a named text variable likewise (choixAparpasse), its
// statement of its plain letter's kind again (marquerchoixA), run through
// formuleenligne by choixAenligne as choixlitteraux runs it, what it leaves
// left by laisserchoixA (through laisserapart).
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

#define VEXO_TEXTES_PASSES "textes_passes"
// (CONDITION K and L's check, made when decoding, in the room after the
// marking of LOOP E, cmake/interprete.ld: textes_passes has none)
#define VEXO_CONDITIONS_PASSES "sauts_decodage"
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

} // namespace

[[gnu::noinline, gnu::section(VEXO_TEXTES_PASSES)]] bool texteparpasse(const Forme& f, const Enonce& e)
{
    return lettretexte(e) || autretexte(f, e);
}

[[gnu::noinline, gnu::section(VEXO_TEXTES_PASSES)]] bool
finparpasse(const Forme& f, const EtapeCorps* etapes, std::size_t nombre, const Enonce& e, Sorte fin)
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
    return true;
}

[[gnu::noinline, gnu::section(VEXO_TEXTES_PASSES)]] double longueurenligne()
{
    const Enonce& e = *appelpasses.e;
    const Forme& f = *appelpasses.f;
    const uint32_t n = appelpasses.compte;
    // (the passes go on after a call without looking at the watch: not the
    // statement after which they stop for it)
    if (veilledue(n + 2) || !longueurdeux(f, e))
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
    // (as longueurnommee leaves them, the same at every pass)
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
    return &e;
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
    if (m[d.adresse - 2] != genretexte || drapliaison == 1 || m[d.adresse - 1] == 0 || !nombrevalide(f, o[0]))
        return 0;
    ++evenementsexternes;
    const double x = valeurnombre(f, o[0], baselocales);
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
