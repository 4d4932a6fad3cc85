// The loops run pass after pass (vexo_passes.cpp): which loops, and their
// steps and moves, worked out when decoding.
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_choixcalcules.h"
#include "script/interpreter/vexo_corps.h"
#include "script/interpreter/vexo_lettrespixels.h"
#include "script/interpreter/vexo_nombres.h"
#include "script/interpreter/vexo_sautsboucles.h"

// (the assignments of values that call FONC, found when decoding: after
// all the code, cmake/interprete.ld)
#define VEXO_FONC_DECODAGE "fonc_decodage"

namespace Vexo
{

namespace
{

using namespace rapide;

// FONC's number among the functions (Calcul::fonction1's n).
constexpr int numerofonc = 11;

// True when s is a command statement of the instruction c.
bool commandede(const Enonce& s, Instr c)
{
    return s.sorte >= Sorte::commande && static_cast<Instr>(s.code) == c;
}

// True when s opens a loop: LOOP A, D or G (LOOP B, C, E and F work on the
// loop they stand in).
bool ouvreboucle(const Enonce& s)
{
    return commandede(s, Instr::LOOP) && (s.lettre == 'A' || s.lettre == 'D' || s.lettre == 'G');
}

// The kinds a loop run pass after pass may hold.
bool sortecorps(Sorte s)
{
    switch (s) {
    case Sorte::indentation:
    case Sorte::commentaire:
    case Sorte::endif:
    case Sorte::data:
    case Sorte::saut:
    case Sorte::sortieboucle:
    case Sorte::si:
    case Sorte::siunique:
    case Sorte::affectation:
    case Sorte::affectationcalculee:
    case Sorte::affectationelement:
    case Sorte::lettrenombres:
        return true;
    default:
        return false;
    }
}

// The moves of an element of one plain index (Calcul::elementnombre ...) or
// of two (a plain operand, then Calcul::element2nombre ...), the steps
// they take in `pris`; false for another step.
bool mouvementelement(const PasCalcul* c, uint8_t etape, std::vector<MouvementCorps>& v, int& pris)
{
    auto genre = [](Calcul s, Calcul premier) { return static_cast<int>(s) - static_cast<int>(premier); };
    auto ajouter = [&](Mouvement premier, int k, int32_t adresse, int32_t index, double valeur) {
        v.push_back(MouvementCorps{static_cast<Mouvement>(static_cast<int>(premier) + k), etape, 0, adresse,
                                   index, valeur});
    };
    if (const int k = genre(c[0].sorte, Calcul::elementnombre); k >= 0 && k <= 2) {
        ajouter(Mouvement::elementnombre, k, c[0].adresse, c[0].index, c[0].valeur);
        pris = 1;
        return true;
    }
    const int premier = genre(c[0].sorte, Calcul::nombre), second = genre(c[1].sorte, Calcul::element2nombre);
    if (premier < 0 || premier > 2 || second < 0 || second > 2)
        return false;
    ajouter(Mouvement::indicenombre, premier, 0, c[0].adresse, c[0].valeur);
    ajouter(Mouvement::element2nombre, second, c[1].adresse, c[1].index, c[1].valeur);
    pris = 2;
    return true;
}

// The moves that work out into the value the joined steps c (`nombre` of
// them, with Calcul::fin) as calculerpas runs them: plain operands and the
// steps joined to them, minus signs, elements of plain or worked-out
// indices, functions that act on nothing but their numbers, and three
// values at most at a time (the last one in the value, the one before kept
// aside, the first under it) joined two by two by an operator, a function,
// a comparison or an element of two indices. False for another step (a
// function that acts, brackets that keep more values aside); with `fonc`,
// FONC among the functions of one number (the value of an assignment whose
// expression calls no other function that acts: foncseul).
bool mouvementsvaleur(const PasCalcul* c, int nombre, uint8_t etape, std::vector<MouvementCorps>& v,
                      bool fonc = false)
{
    auto genre = [](Calcul s, Calcul premier) { return static_cast<int>(s) - static_cast<int>(premier); };
    auto dans = [&](Calcul s, Calcul premier, int n) {
        const int k = genre(s, premier);
        return k >= 0 && k < n;
    };
    auto ajouter = [&](Mouvement premier, int k, const PasCalcul& p, int32_t adresse, int32_t index) {
        v.push_back(MouvementCorps{static_cast<Mouvement>(static_cast<int>(premier) + k), etape, 0, adresse,
                                   index, p.valeur});
    };
    auto seul = [&](Mouvement m) { v.push_back(MouvementCorps{m, etape, 0, 0, 0, 0}); };
    int valeurs = 0; // worked out so far: 1 in the value, 2 with the one kept aside, 3 with one under it
    // A value pushed: the one before kept aside (and the one kept aside under it).
    auto pousser = [&] {
        if (valeurs == 3)
            return false;
        if (valeurs > 0)
            seul(valeurs == 1 ? Mouvement::garder : Mouvement::garderdeux);
        ++valeurs;
        return true;
    };
    // The value kept aside used: the one under it, if any, kept aside again.
    auto retirer = [&] {
        if (--valeurs == 2)
            seul(Mouvement::relever);
    };
    if (nombre < 2 || c[nombre - 1].sorte != Calcul::fin)
        return false;
    for (int k = 0; k < nombre - 1; ++k) {
        const PasCalcul& p = c[k];
        const Calcul s = p.sorte;
        // An element of plain indices read beside the value, joined to it by
        // the operator after it (a sum over an array): no value kept aside.
        if (valeurs == 1) {
            int pris = 0;
            if (dans(s, Calcul::elementnombre, 3) && k + 1 < nombre - 1 &&
                dans(c[k + 1].sorte, Calcul::plus, 4))
                pris = 1;
            else if (dans(s, Calcul::nombre, 3) && k + 2 < nombre - 1 &&
                     dans(c[k + 1].sorte, Calcul::element2nombre, 3) && dans(c[k + 2].sorte, Calcul::plus, 4))
                pris = 2;
            if (pris > 0 && mouvementelement(c + k, etape, v, pris)) {
                seul(static_cast<Mouvement>(static_cast<int>(Mouvement::plus) +
                                            genre(c[k + pris].sorte, Calcul::plus)));
                k += pris;
                continue;
            }
        }
        if (dans(s, Calcul::nombre, 3)) {
            if (!pousser())
                return false;
            ajouter(Mouvement::nombre, genre(s, Calcul::nombre), p, p.adresse, 0);
        } else if (s == Calcul::variablemoins || s == Calcul::localemoins) {
            if (!pousser())
                return false;
            ajouter(Mouvement::variable, genre(s, Calcul::variablemoins), p, p.adresse, 0);
            seul(Mouvement::oppose);
        } else if (dans(s, Calcul::elementnombre, 3)) {
            if (!pousser())
                return false;
            ajouter(Mouvement::valeurelementnombre, genre(s, Calcul::elementnombre), p, p.adresse, p.index);
        } else if (valeurs == 0) {
            return false;
        } else if (dans(s, Calcul::plusnombre, 12)) {
            ajouter(Mouvement::plusnombre, genre(s, Calcul::plusnombre), p, 0, p.index);
        } else if (s == Calcul::restenombre) {
            ajouter(Mouvement::reste, 0, p, 0, p.index);
        } else if (pasfonctionjointe(s)) {
            // The function's operand pushed (its minus taken), then the
            // function of the two.
            const int k = genre(s, Calcul::restevariable) % 4;
            if (!pousser())
                return false;
            ajouter(Mouvement::variable, k % 2, p, p.index, 0);
            if (k >= 2)
                seul(Mouvement::oppose);
            ajouter(Mouvement::avecfonction, 0, p, 0, p.n);
            retirer();
        } else if (dans(s, Calcul::egalnombre, 6)) {
            ajouter(Mouvement::egal, genre(s, Calcul::egalnombre), p, 0, p.index);
        } else if (s == Calcul::oppose) {
            seul(Mouvement::oppose);
        } else if ((s == Calcul::fonction1 || s == Calcul::fonction2nombre) &&
                   (!fonctionagit(p.n) || (fonc && s == Calcul::fonction1 && p.n == numerofonc))) {
            ajouter(s == Calcul::fonction1 ? Mouvement::fonction1 : Mouvement::fonction2nombre, 0, p, 0, p.n);
        } else if (s == Calcul::element && p.n == 1) {
            ajouter(Mouvement::elementvaleur, 0, p, p.adresse, 0);
        } else if (dans(s, Calcul::element2nombre, 3)) {
            ajouter(Mouvement::element2valeurnombre, genre(s, Calcul::element2nombre), p, p.adresse, p.index);
        } else if (valeurs < 2) {
            return false;
        } else if (s == Calcul::element && p.n == 2) {
            ajouter(Mouvement::elementpile, 0, p, p.adresse, 0);
            retirer();
        } else if (dans(s, Calcul::plus, 4)) {
            seul(static_cast<Mouvement>(static_cast<int>(Mouvement::avecplus) + genre(s, Calcul::plus)));
            retirer();
        } else if (s == Calcul::fonction2 && !fonctionagit(p.n)) {
            ajouter(Mouvement::avecfonction, 0, p, 0, p.n);
            retirer();
        } else if (s == Calcul::barre) {
            retirer(); // the value kept aside is dropped
        } else if (s == Calcul::comparaison) {
            static constexpr uint8_t octets[] = {0xE7, 0xE0, 0xE9, 0xEA, 0xEB, 0xEC};
            const auto t = std::find(std::begin(octets), std::end(octets), p.n);
            if (t == std::end(octets))
                return false;
            seul(static_cast<Mouvement>(static_cast<int>(Mouvement::entreegal) + (t - std::begin(octets))));
            retirer();
        } else {
            return false;
        }
    }
    return valeurs == 1;
}

// True when the moves work the expression out (mouvementsvaleur) and it
// calls no function that acts.
bool mobile(const Forme& f, const Expression& x)
{
    if (!x.parties)
        return false;
    std::vector<MouvementCorps> v;
    return mouvementsvaleur(f.rapides.data() + x.rapide, x.nombrerapide, 0, v);
}

// True when the value x of an assignment calls FONC and no other function
// that acts, and the moves work it out with FONC among them: each FONC a
// move of the value as in the run loop's road (fonctiondecodee), which reads
// the slot's text, the locals and the named variables as they stand when it
// runs and writes the raw value, which the assignment writes again after
// it. (Made when decoding, after all the code.)
[[gnu::noinline, gnu::section(VEXO_FONC_DECODAGE)]] bool foncseul(const Forme& f, const Expression& x)
{
    if (!x.effets || x.elementapres)
        return false;
    const PasCalcul* const c = f.rapides.data() + x.rapide;
    for (int k = 0; k < x.nombrerapide; ++k) {
        const Calcul s = c[k].sorte;
        const bool fonction =
            s == Calcul::fonction1 || s == Calcul::fonction2 || s == Calcul::fonction2nombre;
        if (fonction && fonctionagit(c[k].n) && !(s == Calcul::fonction1 && c[k].n == numerofonc))
            return false;
    }
    if (!formeparties(c, x.nombrerapide))
        return false;
    std::vector<MouvementCorps> v;
    return mouvementsvaleur(c, x.nombrerapide, 0, v, true);
}

// True when the numbers of e, from `premier` on, are all plain numbers
// without a minus or expressions that read no element and that the moves
// work out (mobile): the numbers that the moves test.
bool nombressimples(const Forme& f, const Enonce& e, int premier = 0)
{
    const Operande* o = f.operandes.data() + e.premier;
    for (int k = premier; k < e.nops; ++k) {
        if (o[k].tag == tagexpression) {
            const Expression& x = f.expressions[static_cast<std::size_t>(o[k].adresse)];
            if (x.elements || !mobile(f, x))
                return false;
        } else if ((o[k].tag != tagnombre && o[k].tag != tagvariable && o[k].tag != taglocale) ||
                   o[k].moins) {
            return false;
        }
    }
    return true;
}

// The numbers of a LOOP E whose last number alone reads elements
// (rapide::sautelements) when the moves test them: those before it as
// nombressimples takes them, the last one an expression they work out.
[[gnu::cold, gnu::section("sauts_elements_decodage")]] bool nombressautelements(const Forme& f,
                                                                                const Enonce& e)
{
    Enonce avant = e;
    avant.nops = static_cast<uint8_t>(e.nops - 1);
    const Operande& d = f.operandes[e.premier + avant.nops];
    return e.nops >= 4 && nombressimples(f, avant) && d.tag == tagexpression &&
           mobile(f, f.expressions[static_cast<std::size_t>(d.adresse)]);
}

// True when the IF e, which tests ELSEIFs (of numbers that read no element,
// nombressimples), has one number, an expression that the moves work out
// and that reads elements: that number always read first, what the
// elements leave is where the last of them lies (Mouvement::tracer), as
// after an IF of one expression.
[[gnu::section(VEXO_SINON_ELEMENTS)]] bool sinonaelements(const Forme& f, const Enonce& e)
{
    const Operande& o = f.operandes[e.premier];
    if (e.nops != 1 || o.tag != tagexpression || o.moins)
        return false;
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    return x.elements && mobile(f, x);
}

// True when the moves work out the number o of a handler's letter of
// numbers: a literal, a variable or a local with a minus or not, the empty
// operand, an expression that reads no element (which the letters' decoder
// leaves out anyway).
bool nombrelettre(const Forme& f, const Operande& o)
{
    switch (o.tag) {
    case tagnombre:
    case tagvariable:
    case taglocale:
    case 0:
        return true;
    case tagexpression: {
        const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
        return !x.elements && mobile(f, x);
    }
    default:
        return false;
    }
}

// True when the moves work out the limit or step o of an ENDLOOP F: a
// literal, a variable or a local without a minus, an expression (which
// reads no element there).
bool limitemobile(const Forme& f, const Operande& o)
{
    switch (o.tag) {
    case tagnombre:
        return true;
    case tagvariable:
    case taglocale:
        return !o.moins;
    case tagexpression: {
        const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
        return !x.elements && mobile(f, x);
    }
    default:
        return false;
    }
}

// Where the LOOP E `e` of the loop of statements debut .. fin (its ENDLOOP)
// leads when it jumps, as far as its bytes tell: a literal bookmark that a
// LOOP F of a literal of the loop itself (not of a loop inside it) sets
// leads to the statement after that LOOP F (its step in p.saut, its position
// in p.cible); bookmark 0 to the loop's start, which may leave out every
// statement after it (p.saut past the last step). Else p.cible is -1.
void signetconnu(const Forme& f, const Enonce& e, std::size_t debut, std::size_t fin, EtapeCorps& p)
{
    p.cible = -1;
    p.saut = 0;
    const Operande& o = f.operandes[e.premier + 2];
    if (o.tag != tagnombre)
        return;
    const double signet = borner(tronquer(o.valeur), 0, 32);
    if (signet == 0) {
        p.saut = static_cast<uint16_t>(fin - debut + 1);
        return;
    }
    int profondeur = 0;
    for (std::size_t k = debut; k < fin; ++k) {
        const Enonce& s = f.enonces[k];
        if (ouvreboucle(s))
            ++profondeur;
        else if (commandede(s, Instr::ENDLOOP))
            --profondeur;
        else if (profondeur == 0 && commandede(s, Instr::LOOP) && s.lettre == 'F' && s.nops == 1 &&
                 f.operandes[s.premier].tag == tagnombre &&
                 borner(tronquer(f.operandes[s.premier].valeur), 0, 32) == signet) {
            p.saut = static_cast<uint16_t>(k + 1 - debut);
            p.cible = f.enonces[k + 1].pos;
            return;
        }
    }
}

// The step of the IF (statement k) of one plain number, a literal, a
// named variable or a local without a minus, in the loop of statements
// debut .. fin: that of an IF of plain numbers whose walk tests nothing,
// its one number's test in its last move (siun: not 0 as nonnul has it, as
// siunique reads it; a named variable of another kind stops the passes
// before it, and the run loop runs it). False when it jumps out of the
// loop. (In the section of the jumps' marks, in the room after its other
// routines: it moves none of the routines of the decoding nor of the
// passes.)
[[gnu::noinline, gnu::section("sauts_decodage")]] bool
siplat(const Forme& f, std::size_t k, std::size_t debut, std::size_t fin, EtapeCorps& p)
{
    const Enonce& e = f.enonces[k];
    if (!nombressimples(f, e))
        return false;
    p.geste = Geste::sinombres;
    p.place = static_cast<uint32_t>(e.aux);
    p.retest = e.lettre <= 'F';
    p.tous = e.lettre == 'A' || e.lettre == 'C' || e.lettre == 'E' || e.lettre == 'H' || e.lettre == 'J';
    p.cible = e.pos + 4;
    p.calcul = e.premier;
    p.nombre = e.nops;
    p.saut = static_cast<uint16_t>(e.cible - debut);
    return e.cible != aucunenonce && e.cible > k && e.cible <= fin;
}

// The step of statement k in the loop of statements debut .. fin (its
// ENDLOOP), or false when k is not of a shape the passes run or jumps out
// of the loop.
bool etapede(const Forme& f, std::size_t k, std::size_t debut, std::size_t fin, EtapeCorps& p)
{
    const Enonce& e = f.enonces[k];
    p = EtapeCorps{};
    p.enonce = static_cast<uint16_t>(k);
    auto vers = [&](uint16_t cible) {
        p.saut = static_cast<uint16_t>(cible - debut);
        return cible != aucunenonce && cible > k && cible <= fin;
    };
    switch (e.sorte) {
    case Sorte::indentation:
    case Sorte::commentaire:
        p.geste = Geste::passe;
        return true;
    case Sorte::endif:
    case Sorte::data:
        p.geste = Geste::commande;
        return true;
    case Sorte::saut:
        p.geste = Geste::saut;
        return vers(e.cible);
    case Sorte::sortieboucle:
        // An EXITLOOP that finds this loop's ENDLOOP.
        p.geste = Geste::sortie;
        return e.aux == f.enonces[fin].suivant;
    case Sorte::siunique: {
        const Operande& o = f.operandes[e.premier];
        if (o.tag != tagexpression)
            return siplat(f, k, debut, fin, p);
        const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
        if (!mobile(f, x))
            return false;
        p.geste = Geste::si;
        p.elements = x.elements;
        p.retest = e.lettre <= 'F';
        p.cible = e.pos + 4;
        p.calcul = x.rapide;
        p.nombre = x.nombrerapide;
        return vers(e.cible);
    }
    case Sorte::si: {
        // The ELSEIF that its walk tests lie inside the loop, as where each
        // goes on and where the walk stops.
        const Saut& s = f.sauts[static_cast<std::size_t>(e.aux)];
        p.elements = s.nombre != 0 && sinonaelements(f, e);
        if (!p.elements && !nombressimples(f, e))
            return false;
        for (uint32_t c = 0; c < s.nombre; ++c) {
            const std::size_t t = f.candidats[s.premier + c] & 0xFFFF;
            if (t <= k || t + 1 > fin || !nombressimples(f, f.enonces[t]))
                return false;
        }
        p.place = static_cast<uint32_t>(e.aux);
        const uint8_t l = e.lettre;
        p.geste = Geste::sinombres;
        p.retest = l <= 'F';
        p.tous = l == 'A' || l == 'C' || l == 'E' || l == 'H' || l == 'J';
        p.cible = e.pos + 4;
        p.calcul = e.premier;
        p.nombre = e.nops;
        return vers(f.indice(s.arret));
    }
    case Sorte::affectation: {
        const Operande* o = f.operandes.data() + e.premier;
        if (e.nops < 2 || (o[0].tag != tagvariable && o[0].tag != taglocale))
            return false;
        for (int j = 1; j < e.nops; ++j) {
            if (o[j].op >= 15)
                return false;
        }
        p.destlocale = o[0].tag == taglocale;
        p.cible = o[0].adresse;
        p.geste = Geste::affecte;
        p.calcul = e.premier + 1;
        p.nombre = static_cast<uint16_t>(e.nops - 1);
        return true;
    }
    case Sorte::affectationcalculee:
    case Sorte::affectationelement: {
        // A value the moves work out, into a variable, a local or an
        // element of plain or worked-out indices.
        const Expression& x = f.expressions[static_cast<std::size_t>(e.aux)];
        const Operande& d = f.operandes[e.premier];
        if (!mobile(f, x) && !foncseul(f, x))
            return false;
        p.calcul = x.rapide;
        p.nombre = x.nombrerapide;
        p.elements = x.elements;
        if (e.sorte == Sorte::affectationcalculee) {
            p.geste = Geste::calcule;
            p.destlocale = d.tag == taglocale;
            p.cible = d.adresse;
            return true;
        }
        const Expression& xd = f.expressions[static_cast<std::size_t>(d.adresse)];
        p.geste = Geste::element;
        p.place = xd.rapide;
        return formeelementseul(f, xd) || mobile(f, xd);
    }
    case Sorte::lettreboucle:
        // LOOP C into its place ('d': a variable or a local), LOOP E and F
        // of numbers the moves test.
        if (commandede(e, Instr::LOOP) && e.lettre == 'E') {
            p.geste = Geste::bond;
            p.calcul = e.premier;
            p.nombre = e.nops;
            signetconnu(f, e, debut, fin, p);
            if ((e.court & rapide::sautelements) != 0) [[unlikely]] {
                p.elements = true;
                return nombressautelements(f, e);
            }
            return e.nops >= 4 && nombressimples(f, e);
        }
        if (commandede(e, Instr::LOOP) && e.lettre == 'C') {
            const Operande& d = f.operandes[e.premier];
            p.geste = Geste::comptage;
            p.destlocale = d.tag == taglocale;
            p.cible = d.adresse;
            return d.tag == tagvariable || d.tag == taglocale;
        }
        p.geste = Geste::signet;
        p.calcul = e.premier;
        return commandede(e, Instr::LOOP) && e.lettre == 'F' && nombressimples(f, e);
    case Sorte::lettrenombres: {
        // Its numbers, then a destination that is a place without a minus.
        const LettreNombres& l = lettresnombres[static_cast<std::size_t>(e.aux)].l;
        const Operande* o = f.operandes.data() + e.premier;
        if (e.nops != l.entrees + (l.resultat ? 1 : 0))
            return false;
        for (int j = 0; j < l.entrees; ++j) {
            if (!nombrelettre(f, o[j]))
                return false;
        }
        if (l.resultat) {
            const Operande& d = o[l.entrees];
            if ((d.tag != tagvariable && d.tag != taglocale) || d.moins)
                return false;
        }
        p.geste = Geste::lettre;
        p.calcul = e.premier;
        p.nombre = e.nops;
        p.place = static_cast<uint32_t>(e.aux);
        return true;
    }
    default:
        return false;
    }
}

// The moves of a plain number or of a chain of joined steps (nombressimples)
// into the value.
bool mouvementsnombre(const Forme& f, const Operande& o, uint8_t etape, std::vector<MouvementCorps>& v)
{
    switch (o.tag) {
    case tagexpression: {
        const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
        return mouvementsvaleur(f.rapides.data() + x.rapide, x.nombrerapide, etape, v);
    }
    case tagnombre:
        v.push_back(MouvementCorps{Mouvement::nombre, etape, 0, 0, 0, o.valeur});
        return true;
    case tagvariable:
        v.push_back(MouvementCorps{Mouvement::variable, etape, 0, o.adresse, 0, 0});
        return true;
    case taglocale:
        v.push_back(MouvementCorps{Mouvement::locale, etape, 0, o.adresse, 0, 0});
        return true;
    default:
        return false;
    }
}

// The moves of the numbers operandes[premier .. premier + nombre - 1], each
// tested as it is worked out.
bool mouvementstests(const Forme& f, uint32_t premier, int nombre, uint8_t etape,
                     std::vector<MouvementCorps>& v)
{
    for (int k = 0; k < nombre; ++k) {
        if (!mouvementsnombre(f, f.operandes[premier + static_cast<uint32_t>(k)], etape, v))
            return false;
        v.push_back(MouvementCorps{k == 0 ? Mouvement::premiertest : Mouvement::cumul, etape, 0, 0, 0, 0});
    }
    return nombre > 0;
}

// The moves of a letter of pixels (e, the letter l at `place`) whose
// numbers before the last are literals, named variables or locals without
// a minus, or worked out by the moves (a coordinate x + 1, y - 1, 2 * x:
// each then into where the letter reads it, Mouvement::deposer, before the
// letter) (the last one, when the letter has no result, may be worked out
// before it into the value): its move (Mouvement::pixelvariable,
// pixellocale or pixelpose), then what it reads in the moves after it,
// which are not run: the letter's check as verifier holds it, each number
// (saut 0: the literal as handed, valeur; 1: the named variable at adresse;
// 2: the value; 3: the local at offset adresse; 4 and 5: that variable or
// local plus valeur; 6: worked out before it), and last the letter's own
// move, `dernier`, to which it goes when the passes do not find the pixel.
// False, with no move, for other letters and numbers.
bool mouvementspixels(const Forme& f, const Enonce& e, const LettreNombres& l, uint32_t place,
                      const Operande* o, uint8_t etape, const MouvementCorps& dernier,
                      std::vector<MouvementCorps>& v)
{
    const int pixels = lettrepixels(static_cast<int>(place));
    if (pixels < 0 || (l.tronquer && !troncaturemateriel))
        return false;
    const bool ecrit = lettrespixels[static_cast<std::size_t>(pixels)].ecrit;
    auto simple = [](const Operande& n) {
        return n.tag == tagnombre || n.tag == 0 || ((n.tag == tagvariable || n.tag == taglocale) && !n.moins);
    };
    // The numbers worked out (an expression the moves work out, which reads
    // no element: nombrelettre) before the last one, or the last one of a
    // letter that reads, each into where the letter reads it.
    const Operande& n = o[l.entrees - 1];
    const bool calcule = ecrit && !((n.tag == tagvariable || n.tag == taglocale) && !n.moins);
    if (l.entrees > 4)
        return false;
    const std::size_t origine = v.size();
    bool deposes[4] = {};
    for (int j = 0; j < l.entrees && j < 4; ++j) {
        if (simple(o[j]) || (calcule && j == l.entrees - 1))
            continue;
        if (o[j].tag != tagexpression || !mouvementsnombre(f, o[j], etape, v)) {
            v.resize(origine);
            return false;
        }
        v.push_back(MouvementCorps{Mouvement::deposer, etape, 0, 0, j, 0});
        deposes[j] = true;
    }
    const std::size_t avant = v.size(); // the last number's moves
    if (calcule) {
        // (the last number read is left in the value, as it is, by the letter)
        if (n.tag == 0)
            v.push_back(MouvementCorps{Mouvement::nombre, etape, 0, 0, 0, 0});
        else if (!mouvementsnombre(f, n, etape, v)) {
            v.resize(origine);
            return false;
        }
        if (n.moins && (n.tag == tagvariable || n.tag == taglocale))
            v.push_back(MouvementCorps{Mouvement::oppose, etape, 0, 0, 0, 0});
    }
    // A last number worked out as a variable or local plus or minus a
    // literal (x - k being x + -k) is read by the letter's move itself.
    MouvementCorps valeur{Mouvement::arreter, etape, 2, 0, l.entrees - 1, 0};
    if (calcule && v.size() == avant + 2 &&
        (v[avant].sorte == Mouvement::variable || v[avant].sorte == Mouvement::locale) &&
        (v[avant + 1].sorte == Mouvement::plusnombre || v[avant + 1].sorte == Mouvement::moinsnombre)) {
        valeur.saut = v[avant].sorte == Mouvement::variable ? 4 : 5;
        valeur.adresse = v[avant].adresse;
        valeur.valeur =
            v[avant + 1].sorte == Mouvement::plusnombre ? v[avant + 1].valeur : -v[avant + 1].valeur;
        v.resize(avant);
    }
    const Mouvement m = ecrit                                        ? Mouvement::pixelpose
                        : dernier.sorte == Mouvement::lettrevariable ? Mouvement::pixelvariable
                                                                     : Mouvement::pixellocale;
    v.push_back(MouvementCorps{m, etape, static_cast<uint16_t>(pixels), dernier.adresse, dernier.index,
                               dernier.valeur});
    v.push_back(MouvementCorps{Mouvement::arreter, etape, e.code, l.tronquer ? 1 : 0,
                               static_cast<int32_t>(place), e.pos + 4.0});
    for (int j = 0; j < l.entrees; ++j) {
        const Operande& k = o[j];
        if (calcule && j == l.entrees - 1)
            v.push_back(valeur);
        else if (deposes[j])
            v.push_back(MouvementCorps{Mouvement::arreter, etape, 6, 0, j, 0});
        else if (k.tag == tagvariable || k.tag == taglocale)
            v.push_back(MouvementCorps{Mouvement::arreter, etape,
                                       static_cast<uint16_t>(k.tag == tagvariable ? 1 : 3), k.adresse, j, 0});
        else {
            const double w = k.tag == 0 ? 0 : k.valeur;
            v.push_back(MouvementCorps{Mouvement::arreter, etape, 0, 0, j, l.tronquer ? tronquer(w) : w});
        }
    }
    v.push_back(dernier);
    return true;
}

// The MEMORY letters among a loop's moves (from `debut` in v) whose first
// two or three numbers are literals (an area, a format, an offset): their
// count in the bits of the letter's check above the truncation's, the check
// then handing them itself; their argumentnombre moves stay after it,
// skipped. (Made when decoding, after all the code.)
[[gnu::noinline, gnu::section(VEXO_CORPS_DECODAGE)]] void
fusionnernombres(const Forme& f, const EtapeCorps* etapes, std::vector<MouvementCorps>& v, std::size_t debut)
{
    for (std::size_t k = debut; k < v.size(); ++k) {
        MouvementCorps& g = v[k];
        if (g.sorte != Mouvement::verifier ||
            f.enonces[etapes[g.etape].enonce].code != octetinstr(Instr::MEMORY))
            continue;
        int c = 0;
        while (c < 3 && k + 1 + static_cast<std::size_t>(c) < v.size()) {
            const MouvementCorps& n = v[k + 1 + static_cast<std::size_t>(c)];
            if (n.sorte != Mouvement::argumentnombre || n.index != c || n.etape != g.etape)
                break;
            ++c;
        }
        if (c >= 2)
            g.adresse |= c << 1;
    }
}

// The moves of the ENDLOOP D of a loop inside the loop (Geste::finDdans),
// step etape, as those of the ENDLOOP D that closes the loop: its flag, its
// numbers tested, then the loop closed or on at its first step (bouclerC
// of the index bouclerDdedans); false when its numbers are of a shape they
// do not hold. (Made when decoding, after all the code.)
[[gnu::noinline, gnu::section(VEXO_CORPS_DECODAGE)]] bool
mouvementsfinDdans(const Forme& f, const EtapeCorps& p, uint8_t etape, std::vector<MouvementCorps>& v)
{
    if (!mouvementsnombre(f, f.operandes[p.calcul], etape, v))
        return false;
    v.push_back(MouvementCorps{Mouvement::drapeau, etape, 0, 0, 0, 0});
    if (!mouvementstests(f, p.calcul + 1, p.nombre - 1, etape, v))
        return false;
    // (the last number's value kept for what the step leaves)
    v.push_back(MouvementCorps{Mouvement::deposer, etape, 0, 0, 0, 0});
    v.push_back(MouvementCorps{Mouvement::bouclerC, etape, p.saut, 0, 0, 0});
    v.back().index = bouclerDdedans;
    return true;
}

// The moves of the steps of a loop, or false when one of them has a shape
// they do not hold.
constexpr uint16_t sautapres = 0x8000;
bool mouvementsde(const Forme& f, const EtapeCorps* etapes, int nombre, std::vector<MouvementCorps>& v)
{
    const std::size_t origine = v.size();
    uint16_t debuts[etapesmax], apres[etapesmax];
    for (int k = 0; k < nombre; ++k) {
        const EtapeCorps& p = etapes[k];
        const auto etape = static_cast<uint8_t>(k);
        debuts[k] = static_cast<uint16_t>(v.size() - origine);
        if (k == 0 &&
            std::any_of(etapes, etapes + nombre, [](const EtapeCorps& e) { return e.geste == Geste::bond; }))
            v.push_back(MouvementCorps{Mouvement::reprendre, 0, 0, 0, 0, 0});
        // The indentations without a step of their own before it
        // (compacterindentations), each counted by a move of the spare step.
        for (std::size_t j = k > 0 ? etapes[k - 1].enonce + 1u : p.enonce; j < p.enonce; ++j)
            v.push_back(MouvementCorps{Mouvement::compte, static_cast<uint8_t>(nombre), 0,
                                       static_cast<int32_t>(j), 0, 0});
        apres[k] = static_cast<uint16_t>(v.size() - origine);
        // (the step it jumps to, with sautapres when it lands after its indentation)
        const auto saut = static_cast<uint16_t>(p.saut | (p.apres ? sautapres : 0));
        auto fin = [&](Mouvement m, int32_t adresse) {
            v.push_back(MouvementCorps{m, etape, saut, adresse, 0, 0});
        };
        auto vers = [&] { fin(p.destlocale ? Mouvement::verslocale : Mouvement::versvariable, p.cible); };
        switch (p.geste) {
        case Geste::passe:
        case Geste::commande:
            fin(Mouvement::compte, 0);
            break;
        case Geste::saut:
            fin(Mouvement::sauter, 0);
            break;
        case Geste::sortie:
            fin(p.saut != 0 ? Mouvement::quitter : Mouvement::sortir, 0);
            break;
        case Geste::ouvre: {
            // (LOOP A counts the passes after the first)
            const double n =
                p.calcul != 0 ? std::fabs(tronquer(f.operandes[f.enonces[p.enonce].premier].valeur)) : 2;
            v.push_back(MouvementCorps{Mouvement::ouvrir, etape, 0, p.cible, 0, n == 0 ? 0 : n - 1});
            break;
        }
        case Geste::findedans:
            v.push_back(
                MouvementCorps{Mouvement::bouclerC, etape, p.saut, 0, static_cast<int32_t>(p.calcul), 0});
            break;
        case Geste::finDdans:
            if (!mouvementsfinDdans(f, p, etape, v))
                return false;
            break;
        case Geste::si:
            if (!mouvementsvaleur(f.rapides.data() + p.calcul, p.nombre, etape, v))
                return false;
            if (p.elements)
                fin(Mouvement::tracer, 0);
            fin(p.retest ? Mouvement::siretest : Mouvement::si, p.cible);
            break;
        case Geste::sinombres: {
            const Saut& s = f.sauts[p.place];
            if (s.nombre == 0 && p.nombre == 1) {
                // One number: no mode, its test in the last move.
                if (!mouvementsnombre(f, f.operandes[p.calcul], etape, v))
                    return false;
                fin(p.retest ? Mouvement::siunretest : Mouvement::siun, p.cible);
                break;
            }
            v.push_back(MouvementCorps{Mouvement::mode, etape, 0, 0, 0, p.tous ? 1.0 : 0.0});
            if (p.elements) {
                // (its one number, where its last element lies, its test)
                if (!mouvementsnombre(f, f.operandes[p.calcul], etape, v))
                    return false;
                fin(Mouvement::tracer, 0);
                v.push_back(MouvementCorps{Mouvement::premiertest, etape, 0, 0, 0, 0});
            } else if (!mouvementstests(f, p.calcul, p.nombre, etape, v)) {
                return false;
            }
            if (s.nombre == 0) {
                fin(p.retest ? Mouvement::sitenuretest : Mouvement::sitenu, p.cible);
                break;
            }
            // The steps where the run goes on, from the statements'.
            auto etapede = [&](std::size_t enonce) {
                int j = k;
                while (etapes[j].enonce < enonce)
                    ++j;
                return static_cast<uint16_t>(j);
            };
            v.push_back(MouvementCorps{p.retest ? Mouvement::sisinonretest : Mouvement::sisinon, etape,
                                       etapede(p.enonce + 1u), p.cible, 0, 0});
            for (uint32_t c = 0; c < s.nombre; ++c) {
                const uint32_t candidat = f.candidats[s.premier + c];
                const Enonce& t = f.enonces[candidat & 0xFFFF];
                v.push_back(
                    MouvementCorps{Mouvement::mode, etape, 0, 0, 0, (candidat & toutes) != 0 ? 1.0 : 0.0});
                if (!mouvementstests(f, t.premier, t.nops, etape, v))
                    return false;
                v.push_back(MouvementCorps{Mouvement::sicandidat, etape, etapede((candidat & 0xFFFF) + 1u),
                                           static_cast<int32_t>(c + 1), 0, 0});
            }
            v.push_back(MouvementCorps{Mouvement::sinonrien, etape, saut, 0, 0, 0});
            break;
        }
        case Geste::finD:
            // The flag, then the numbers tested.
            if (!mouvementsnombre(f, f.operandes[p.calcul], etape, v))
                return false;
            v.push_back(MouvementCorps{Mouvement::drapeau, etape, 0, 0, 0, 0});
            if (!mouvementstests(f, p.calcul + 1, p.nombre - 1, etape, v))
                return false;
            fin(Mouvement::finD, 0);
            break;
        case Geste::affecte: {
            // The plain operands: each read into the value (acc = v) or joined
            // to it by its operator; an operator in front of the first one
            // joins it to 0.
            const Operande* o = f.operandes.data() + p.calcul;
            for (int j = 0; j < p.nombre; ++j) {
                const int genre = o[j].op % 3, operateur = o[j].op / 3;
                if (j == 0 && operateur != 0)
                    v.push_back(MouvementCorps{Mouvement::nombre, etape, 0, 0, 0, 0});
                const int32_t adresse = genre == 0 ? 0 : o[j].adresse;
                const double valeur = genre == 0 ? o[j].valeur : 0;
                if (operateur == 0)
                    v.push_back(
                        MouvementCorps{static_cast<Mouvement>(static_cast<int>(Mouvement::nombre) + genre),
                                       etape, 0, adresse, 0, valeur});
                else
                    v.push_back(
                        MouvementCorps{static_cast<Mouvement>(static_cast<int>(Mouvement::plusnombre) +
                                                              3 * (operateur - 1) + genre),
                                       etape, 0, 0, adresse, valeur});
            }
            vers();
            break;
        }
        case Geste::calcule: {
            // (a value that calls FONC, into a named variable: the
            // variable's kind read first, as the run loop's road checks it
            // before it works the value out, foncseul)
            const bool fonc = f.expressions[static_cast<std::size_t>(f.enonces[p.enonce].aux)].effets;
            if (fonc && !p.destlocale)
                v.push_back(MouvementCorps{Mouvement::variable, etape, 0, p.cible, 0, 0});
            if (!mouvementsvaleur(f.rapides.data() + p.calcul, p.nombre, etape, v, fonc))
                return false;
            if (p.elements)
                fin(Mouvement::tracer, 0);
            vers();
            break;
        }
        case Geste::element: {
            // The destination read (its place the trace of the last element
            // read), then the value; a value that reads elements leaves the
            // destination's place kept aside.
            const Expression& xd =
                f.expressions[static_cast<std::size_t>(f.operandes[f.enonces[p.enonce].premier].adresse)];
            int pris;
            if (!(formeelementseul(f, xd)
                      ? mouvementelement(f.rapides.data() + p.place, etape, v, pris)
                      : mouvementsvaleur(f.rapides.data() + p.place, xd.nombrerapide, etape, v)))
                return false;
            if (p.elements)
                fin(Mouvement::destination, 0);
            if (!mouvementsvaleur(f.rapides.data() + p.calcul, p.nombre, etape, v,
                                  f.expressions[static_cast<std::size_t>(f.enonces[p.enonce].aux)].effets))
                return false;
            fin(p.elements ? Mouvement::versdestination : Mouvement::verselement, 0);
            break;
        }
        case Geste::fin:
            // (letters hand their numbers in tabargs as well, and so do a
            // LOOP E and the conditional calls that the passes decide)
            if (std::any_of(etapes, etapes + nombre,
                            [](const EtapeCorps& e) { return e.geste == Geste::lettre; }) ||
                bornesdues(f, etapes, nombre))
                fin(Mouvement::bornes, 0);
            fin(Mouvement::fin, 0);
            break;
        case Geste::finF:
            // Its limit, then its step.
            if (!mouvementsnombre(f, f.operandes[p.calcul], etape, v))
                return false;
            if (const Operande& pas = f.operandes[p.calcul + 1]; pas.tag == tagnombre) {
                v.push_back(MouvementCorps{Mouvement::finFnombre, etape, 0, 0, 0, pas.valeur});
                break;
            }
            fin(Mouvement::limite, 0);
            if (!mouvementsnombre(f, f.operandes[p.calcul + 1], etape, v))
                return false;
            fin(Mouvement::finF, 0);
            break;
        case Geste::lettre: {
            // Each number into tabargs, then the letter.
            const LettreNombres& l = lettresnombres[p.place].l;
            const Operande* o = f.operandes.data() + p.calcul;
            auto argument = [&](Mouvement m, int32_t adresse, int j, double valeur) {
                v.push_back(MouvementCorps{m, etape, 0, adresse, j, valeur});
            };
            // The last number read stays in the value (what the letter leaves).
            const int dernier = l.resultat ? -1 : l.entrees - 1;
            const Enonce& e = f.enonces[p.enonce];
            const MouvementCorps dernierdepas{!l.resultat                       ? Mouvement::lettre
                                              : o[l.entrees].tag == tagvariable ? Mouvement::lettrevariable
                                                                                : Mouvement::lettrelocale,
                                              etape,
                                              0,
                                              l.resultat ? o[l.entrees].adresse : 0,
                                              static_cast<int32_t>(p.place),
                                              static_cast<double>(l.resultat ? o[l.entrees].pos : e.suivant)};
            if (mouvementspixels(f, e, l, p.place, o, etape, dernierdepas, v))
                break;
            v.push_back(MouvementCorps{Mouvement::verifier, etape, e.code, l.tronquer ? 1 : 0,
                                       static_cast<int32_t>(p.place), e.pos + 4.0});
            for (int j = 0; j < l.entrees; ++j) {
                const Operande& n = o[j];
                if ((n.tag == tagnombre || n.tag == 0) && j != dernier) {
                    const double w = n.tag == 0 ? 0 : n.valeur;
                    argument(Mouvement::argumentnombre, 0, j, l.tronquer ? tronquer(w) : w);
                    continue;
                }
                if (n.tag == tagvariable && !n.moins) {
                    argument(!l.tronquer          ? Mouvement::argumentvariable
                             : troncaturemateriel ? Mouvement::argumentvariablecoupe
                                                  : Mouvement::argumentvariablelogiciel,
                             n.adresse, j, 0);
                    continue;
                }
                if (n.tag == 0)
                    v.push_back(MouvementCorps{Mouvement::nombre, etape, 0, 0, 0, 0});
                else if (!mouvementsnombre(f, n, etape, v))
                    return false;
                if (n.moins && (n.tag == tagvariable || n.tag == taglocale))
                    v.push_back(MouvementCorps{Mouvement::oppose, etape, 0, 0, 0, 0});
                argument(!l.tronquer          ? Mouvement::argument
                         : troncaturemateriel ? Mouvement::argumentcoupe
                                              : Mouvement::argumentlogiciel,
                         0, j, 0);
            }
            v.push_back(dernierdepas);
            break;
        }
        case Geste::arret:
            fin(Mouvement::arreter, 0);
            break;
        case Geste::finA:
            fin(Mouvement::finA, 0);
            break;
        case Geste::finC:
            fin(Mouvement::finC, 0);
            break;
        case Geste::comptage:
        case Geste::finB: {
            // The letter's handler checked, then its place read and written.
            const bool boucle = p.geste == Geste::comptage;
            const Mouvement m =
                boucle ? (p.destlocale ? Mouvement::compteverslocale : Mouvement::compteversvariable)
                       : (p.destlocale ? Mouvement::finBlocale : Mouvement::finBvariable);
            v.push_back(
                MouvementCorps{m, etape, octetinstr(boucle ? Instr::LOOP : Instr::ENDLOOP), p.cible, 0, 0});
            break;
        }
        case Geste::bond: {
            // Its handler checked, its flag (which says how its tests add
            // up), mode and bookmark into tabargs, truncated, its tests, then
            // where it leads.
            const Operande* o = f.operandes.data() + p.calcul;
            v.push_back(MouvementCorps{Mouvement::verifierboucle, etape, octetinstr(Instr::LOOP), 0, 0, 0});
            for (int j = 0; j < 3; ++j) {
                if (o[j].tag == tagnombre) {
                    const double w = tronquer(o[j].valeur);
                    v.push_back(MouvementCorps{Mouvement::argumentnombre, etape, 0, 0, j, w});
                    if (j == 0)
                        v.push_back(MouvementCorps{Mouvement::mode, etape, 0, 0, 0,
                                                   borner(w, 0, 1) == 1 ? 1.0 : 0.0});
                    continue;
                }
                if (!mouvementsnombre(f, o[j], etape, v))
                    return false;
                v.push_back(MouvementCorps{troncaturemateriel ? Mouvement::argumentcoupe
                                                              : Mouvement::argumentlogiciel,
                                           etape, 0, 0, j, 0});
                if (j == 0)
                    v.push_back(MouvementCorps{Mouvement::drapeau, etape, 0, 0, 0, 0});
            }
            if (!mouvementstests(f, p.calcul + 3, p.nombre - 3, etape, v))
                return false;
            v.push_back(MouvementCorps{Mouvement::bond, etape, p.cible >= 0 ? p.saut : uint16_t{0},
                                       f.enonces[p.enonce].suivant, p.cible, 0});
            break;
        }
        case Geste::signet:
        case Geste::finE:
            // Its number into the value, then the letter.
            if (!mouvementsnombre(f, f.operandes[p.calcul], etape, v))
                return false;
            v.push_back(MouvementCorps{p.geste == Geste::signet ? Mouvement::signet : Mouvement::finE, etape,
                                       octetinstr(p.geste == Geste::signet ? Instr::LOOP : Instr::ENDLOOP),
                                       f.enonces[p.enonce].suivant, 0, 0});
            break;
        }
    }
    // Jumps go to the first move of their step.
    for (std::size_t k = origine; k < v.size(); ++k) {
        const Mouvement m = v[k].sorte;
        if (m == Mouvement::si || m == Mouvement::siretest || m == Mouvement::sitenu ||
            m == Mouvement::sitenuretest || m == Mouvement::sisinon || m == Mouvement::sisinonretest ||
            m == Mouvement::sicandidat || m == Mouvement::sinonrien || m == Mouvement::sauter ||
            m == Mouvement::siun || m == Mouvement::siunretest || m == Mouvement::bond ||
            m == Mouvement::bouclerC || m == Mouvement::quitter)
            v[k].saut = (v[k].saut & sautapres) != 0 ? apres[v[k].saut & ~sautapres] : debuts[v[k].saut];
    }
    return true;
}

// True when the passes may stop before s, which then runs on its own: a
// command statement or a string operation.
bool arretpossible(const Enonce& s)
{
    return s.sorte >= Sorte::commande || s.sorte == Sorte::chaine;
}

// True when every statement that the passes stop before lies in a branch
// that an IF or ELSE of the loop may jump over, or is a conditional call
// whose condition they decide (appelsipasses), or a CALL A they make at
// each pass (appelAparpasse): the passes run on from
// there on the other passes (a statement run at every pass would stop
// every one of them).
bool arretsconditionnels(const Forme& f, const EtapeCorps* etapes, std::size_t nombre)
{
    for (std::size_t k = 0; k < nombre; ++k) {
        if (etapes[k].geste != Geste::arret || appeldecide(f, etapes, nombre, k) ||
            appelAparpasse(f, etapes, nombre, k))
            continue;
        bool saute = false;
        for (std::size_t j = 0; j < k && !saute; ++j) {
            const Geste g = etapes[j].geste;
            saute = (g == Geste::si || g == Geste::sinombres || g == Geste::saut || g == Geste::bond) &&
                    etapes[j].saut > k;
        }
        if (!saute)
            return false;
    }
    return true;
}

// The steps of the loop of statements debut .. fin (its ENDLOOP) when it
// holds loops of its own, each a LOOP D closed by an ENDLOOP C or by an
// ENDLOOP D of the numbers the moves test (nombressimples), or a LOOP A of
// a literal count up to passesimbriquees closed by an ENDLOOP A, which may
// hold such loops in turn, up to imbricationsmax deep, into v: each such
// loop's statements are steps of the loop (Geste::ouvre, findedans,
// finDdans; its EXITLOOP a sortie that lands after its ENDLOOP), its
// passes run within the loop's. Every other step is of
// the kinds that only read and write numbers (no loop letter, no IF whose
// walk tests ELSEIF), a handler's letter of numbers (not of pixels, whose
// loops keep passes of their own), a handler's command that the passes
// stop before in a branch that an IF or ELSE of the loop may jump over (a
// clock's block called by hand under an IF: the passes run on from there
// on the other passes; not a string operation, a CHOICE A or a CALL,
// which stop them at most passes of the loops that hold them under an IF)
// or a CHOICE C that they make at each pass as a call
// (choixdanslespasses: marquerchoixpasses), and every jump lands in the
// loop it leaves from. False, v as it was, when the loop holds no such loop or
// another shape.
// The statements a loop's body may hold, its indentations among them: at
// most etapesmax - 1 others (compacterindentations).
constexpr std::size_t enoncescorpsmax = 4 * etapesmax;

constexpr double passesimbriquees = 32;
constexpr int imbricationsmax = 3;
[[gnu::noinline, gnu::section(VEXO_CORPS_DECODAGE)]] bool
etapesimbriquees(const Forme& f, std::size_t debut, std::size_t fin, std::vector<EtapeCorps>& v)
{
    const std::size_t premiere = v.size();
    // The loops inside being walked, innermost last (their LOOP and
    // ENDLOOP); of each step, the LOOP of the innermost loop it lies in (0:
    // none).
    std::size_t ouvertures[imbricationsmax] = {}, fermetures[imbricationsmax] = {};
    int ouvertes = 0;
    std::size_t dans[enoncescorpsmax] = {};
    bool imbrique = false, ok = true;
    for (std::size_t k = debut; k < fin && ok; ++k) {
        const Enonce& s = f.enonces[k];
        EtapeCorps p{};
        p.enonce = static_cast<uint16_t>(k);
        const std::size_t ouverture = ouvertes > 0 ? ouvertures[ouvertes - 1] : 0;
        if (ouvreboucle(s)) {
            // (its ENDLOOP, over the loops inside it)
            std::size_t j = k + 1;
            for (int profondeur = 0; j < fin; ++j) {
                if (ouvreboucle(f.enonces[j]))
                    ++profondeur;
                else if (commandede(f.enonces[j], Instr::ENDLOOP) && profondeur-- == 0)
                    break;
            }
            const Sorte n = j < fin ? f.enonces[j].sorte : Sorte::fin;
            // (a LOOP A of more passes keeps its own passes, whose start
            // costs little beside them: its moves are those of its own loop)
            const bool a = s.sorte == Sorte::loopA && f.operandes[s.premier].tag == tagnombre &&
                           std::fabs(tronquer(f.operandes[s.premier].valeur)) <= passesimbriquees;
            const bool parD = s.sorte == Sorte::loopD &&
                              (n == Sorte::endloopD || n == Sorte::endloopDcorps) &&
                              nombressimples(f, f.enonces[j]);
            ok = ouvertes < imbricationsmax &&
                 ((s.sorte == Sorte::loopD && (n == Sorte::endloopC || n == Sorte::endloopCcorps)) || parD ||
                  (a && (n == Sorte::endloopA || n == Sorte::endloopAcorps)));
            dans[k - debut] = ouverture;
            if (ok) {
                ouvertures[ouvertes] = k;
                fermetures[ouvertes++] = j;
            }
            p.geste = Geste::ouvre;
            p.cible = s.suivant;
            p.calcul = a ? 1 : 0;
            imbrique = true;
        } else if (ouverture != 0 && k == fermetures[ouvertes - 1]) {
            p.geste = s.sorte == Sorte::endloopD || s.sorte == Sorte::endloopDcorps ? Geste::finDdans
                                                                                    : Geste::findedans;
            p.calcul = p.geste == Geste::finDdans                   ? s.premier
                       : f.enonces[ouverture].sorte == Sorte::loopA ? 1
                                                                    : 0;
            p.nombre = s.nops;
            p.saut = static_cast<uint16_t>(ouverture + 1 - debut);
            p.cible = f.enonces[ouverture].suivant;
            dans[k - debut] = ouverture;
            --ouvertes;
        } else if (ouverture != 0 && s.sorte == Sorte::sortieboucle) {
            p.geste = Geste::sortie;
            p.saut = static_cast<uint16_t>(fermetures[ouvertes - 1] + 1 - debut);
            ok = s.aux == f.enonces[fermetures[ouvertes - 1]].suivant;
            dans[k - debut] = ouverture;
        } else if (rapide::choixparpasse(f, s)) {
            p.geste = Geste::arret;
            dans[k - debut] = ouverture;
        } else {
            const bool aucune = !commandede(s, Instr::LOOP) && !commandede(s, Instr::ENDLOOP);
            ok = aucune && etapede(f, k, debut, fin, p);
            if (!ok && aucune && s.sorte == Sorte::commande) {
                // (a command the passes stop before, in a branch: below)
                p = EtapeCorps{};
                p.geste = Geste::arret;
                p.enonce = static_cast<uint16_t>(k);
                ok = true;
            }
            const Geste g = p.geste;
            ok = ok && (g == Geste::passe || g == Geste::commande || g == Geste::saut || g == Geste::si ||
                        g == Geste::affecte || g == Geste::calcule || g == Geste::element ||
                        (g == Geste::lettre && lettrepixels(static_cast<int>(p.place)) < 0) ||
                        g == Geste::arret || (g == Geste::sortie && ouverture == 0) ||
                        (g == Geste::sinombres && f.sauts[p.place].nombre == 0));
            dans[k - debut] = ouverture;
        }
        v.push_back(p);
    }
    // (a jump lands in the loop it leaves, or at the step after it)
    for (std::size_t k = 0; k < fin - debut && ok; ++k) {
        const Geste g = v[premiere + k].geste;
        if (g == Geste::si || g == Geste::sinombres || g == Geste::saut) {
            const std::size_t vers = v[premiere + k].saut;
            ok = vers < fin - debut ? dans[vers] == dans[k] : dans[k] == 0;
        }
    }
    // (a CHOICE C made at each pass, in no branch, in a loop whose ENDLOOP
    // its call allows)
    for (std::size_t k = 0; k < fin - debut && ok; ++k) {
        if (v[premiere + k].geste != Geste::arret)
            continue;
        if (rapide::choixparpasse(f, f.enonces[v[premiere + k].enonce])) {
            ok = rapide::choixdanslespasses(f, v.data() + premiere, fin - debut, k);
            continue;
        }
        // (a command they stop before, in a branch that an IF or ELSE of
        // the loop may jump over)
        bool saute = false;
        for (std::size_t j = 0; j < k && !saute; ++j) {
            const Geste g = v[premiere + j].geste;
            saute = (g == Geste::si || g == Geste::sinombres || g == Geste::saut) && v[premiere + j].saut > k;
        }
        ok = saute;
    }
    if (!ok || !imbrique || ouvertes != 0) {
        v.resize(premiere);
        return false;
    }
    return true;
}

// The steps v[premiere ..] of the statements debut .. fin - 1 of a loop,
// one step a statement, without those of its indentations but the first
// step's and the one before the ENDLOOP (the statement after the last step
// while the steps are being made): each indentation left out runs as a
// move that counts it before the moves of the step after it (mouvementsde),
// where the jumps that land on it land (those that land on that statement
// land after it: EtapeCorps::apres). False, v as it was, when none is left
// out, when the loop holds a LOOP E or F (its bookmarks are positions),
// when the steps with the ENDLOOP would fill the passes' room (the spare
// step of their moves, Corps; of etapescourtes steps, one more is kept), or
// when the passes would leave the loop to the run loop at once.
[[gnu::noinline, gnu::section("tabulations")]] bool compacterindentations(const Forme& f,
                                                                          std::vector<EtapeCorps>& v,
                                                                          std::size_t premiere,
                                                                          std::size_t debut, std::size_t fin)
{
    const std::size_t n = fin - debut;
    std::size_t gardee = 0; // (an indentation kept besides, when not 0)
    auto otee = [&](std::size_t k) {
        return k >= 1 && k + 1 < n && k != gardee && f.enonces[debut + k].sorte == Sorte::indentation &&
               v[premiere + k].geste == Geste::passe;
    };
    // (of each statement, from 0 to the ENDLOOP's, the step it lands on)
    uint16_t vers[enoncescorpsmax + 1];
    auto compter = [&] {
        uint16_t gardees = 0;
        for (std::size_t k = 0; k <= n; ++k) {
            vers[k] = gardees;
            if (!otee(k))
                ++gardees;
        }
        return static_cast<std::size_t>(gardees); // with the ENDLOOP
    };
    std::size_t nombre = compter();
    if (nombre == n + 1)
        return false;
    if (nombre == static_cast<std::size_t>(etapescourtes)) {
        // (one more step, the passes of longer loops then theirs)
        std::size_t k = 1;
        while (!otee(k))
            ++k;
        gardee = k;
        nombre = compter();
    }
    if (nombre >= static_cast<std::size_t>(etapesmax))
        return false;
    // (a loop the passes take only so, of more than etapescourtes steps,
    // whose statements they stop before or whose IFs test elements: its
    // passes, of their own, leave it to the run loop at once, corpsarretes
    // and testsdeux, and so does the run loop)
    const bool nouvelle = n >= static_cast<std::size_t>(etapesmax) && nombre > etapescourtes;
    for (std::size_t k = 0; k < n; ++k) {
        const EtapeCorps& p = v[premiere + k];
        if (p.geste == Geste::bond || p.geste == Geste::signet || (nouvelle && p.geste == Geste::arret))
            return false;
        if (nouvelle && (p.geste == Geste::si || p.geste == Geste::sinombres)) {
            const Enonce& e = f.enonces[p.enonce];
            for (int j = 0; j < e.nops; ++j) {
                const Operande& o = f.operandes[e.premier + static_cast<uint32_t>(j)];
                if (o.tag == tagexpression && f.expressions[static_cast<std::size_t>(o.adresse)].elements)
                    return false;
            }
        }
    }
    std::size_t j = premiere;
    for (std::size_t k = 0; k < n; ++k) {
        if (otee(k))
            continue;
        EtapeCorps p = v[premiere + k];
        const bool saute = p.geste == Geste::si || p.geste == Geste::sinombres || p.geste == Geste::saut;
        if ((saute || p.geste == Geste::sortie || p.geste == Geste::findedans ||
             p.geste == Geste::finDdans) &&
            p.saut <= n) {
            // (onto a statement after an indentation left out, as the run
            // loop's walks land on an IF or ELSEIF: after its count)
            p.apres = saute && p.saut >= 1 && !otee(p.saut) && otee(p.saut - 1u);
            p.saut = vers[p.saut];
        }
        v[j++] = p;
    }
    v.resize(j);
    return true;
}

} // namespace

void construirecorps(Forme& f)
{
    for (std::size_t i = 1; i < f.enonces.size(); ++i) {
        Enonce& fin = f.enonces[i];
        const bool parcompte = fin.sorte == Sorte::endloopA;
        const bool toujours = fin.sorte == Sorte::endloopC;
        const bool partest = fin.sorte == Sorte::endloopD && nombressimples(f, fin);
        // ENDLOOP B into its place, ENDLOOP E of a number the moves work out.
        const bool lettre = fin.sorte == Sorte::lettreboucle && commandede(fin, Instr::ENDLOOP);
        const bool parplace =
            lettre && fin.lettre == 'B' &&
            (f.operandes[fin.premier].tag == tagvariable || f.operandes[fin.premier].tag == taglocale);
        const bool parnombre = lettre && fin.lettre == 'E' && nombressimples(f, fin);
        // ENDLOOP F of numbers the moves work out, into a named variable or
        // a local of the running script.
        const Operande* o = f.operandes.data() + fin.premier;
        const bool calculee = fin.sorte == Sorte::endloopF && limitemobile(f, o[0]) &&
                              limitemobile(f, o[1]) && (o[2].tag == tagvariable || o[2].tag == taglocale) &&
                              !o[2].moins;
        if (!parcompte && !toujours && !partest && !calculee && !parplace && !parnombre &&
            ((fin.sorte != Sorte::endloopFconstant && fin.sorte != Sorte::endloopFseule) ||
             f.operandes[fin.premier + 1].valeur == 0))
            continue;
        // The statements back to the LOOP that opens the loop, over the
        // loops inside it (a loop of one assignment that boucleseule takes
        // keeps its own passes, of the same effects, when its moves cannot
        // be made).
        std::size_t debut = i;
        std::size_t autres = 0; // (the statements but the indentations)
        for (int profondeur = 0; debut > 0 && autres < etapesmax - 1 && i - debut < enoncescorpsmax;
             --debut) {
            const Enonce& s = f.enonces[debut - 1];
            autres += s.sorte != Sorte::indentation;
            if (ouvreboucle(s) && profondeur-- == 0)
                break;
            if (commandede(s, Instr::ENDLOOP))
                ++profondeur;
            else if (!sortecorps(s.sorte) && !arretpossible(s))
                break;
        }
        if (debut == 0 || !ouvreboucle(f.enonces[debut - 1]))
            continue;
        const auto premiere = static_cast<uint32_t>(f.etapes.size());
        const bool imbriquee = etapesimbriquees(f, debut, i, f.etapes);
        bool ok = true;
        int profondeur = 0;
        for (std::size_t k = debut; k < i && ok && !imbriquee; ++k) {
            // A loop inside the loop is left to the run loop, as the
            // statements the moves do not run.
            const Enonce& s = f.enonces[k];
            const bool dedans = profondeur > 0 || ouvreboucle(s);
            profondeur += ouvreboucle(s) ? 1 : commandede(s, Instr::ENDLOOP) ? -1 : 0;
            EtapeCorps p;
            if (dedans || !etapede(f, k, debut, i, p)) {
                p = EtapeCorps{};
                p.geste = Geste::arret;
                p.enonce = static_cast<uint16_t>(k);
                ok = dedans || arretpossible(s);
            }
            f.etapes.push_back(p);
        }
        // (the indentations but the first step's left out, else a loop of
        // etapesmax - 1 statements at most)
        ok = ok && (compacterindentations(f, f.etapes, premiere, debut, i) ||
                    i - debut < static_cast<std::size_t>(etapesmax));
        ok = ok && (imbriquee || (profondeur == 0 && arretsconditionnels(f, f.etapes.data() + premiere,
                                                                         f.etapes.size() - premiere)));
        if (!ok) {
            f.etapes.resize(premiere);
            continue;
        }
        EtapeCorps p{};
        p.geste = parcompte   ? Geste::finA
                  : toujours  ? Geste::finC
                  : partest   ? Geste::finD
                  : calculee  ? Geste::finF
                  : parplace  ? Geste::finB
                  : parnombre ? Geste::finE
                              : Geste::fin;
        p.enonce = static_cast<uint16_t>(i);
        p.destlocale = parplace && f.operandes[fin.premier].tag == taglocale;
        p.cible = parplace ? f.operandes[fin.premier].adresse : 0;
        p.calcul = fin.premier;
        p.nombre = fin.nops;
        f.etapes.push_back(p);
        const auto nombre = static_cast<uint16_t>(f.etapes.size() - premiere);
        // (after the steps of a loop without some of its indentations, a
        // step that nothing runs, that of the moves that count those: Corps)
        if (nombre != i - debut + 1) {
            EtapeCorps vide{};
            vide.enonce = static_cast<uint16_t>(i);
            f.etapes.push_back(vide);
            fin.court = static_cast<uint8_t>(fin.court | corpsindente);
        }
        const auto mouvements = static_cast<uint32_t>(f.mouvements.size());
        if (!mouvementsde(f, f.etapes.data() + premiere, nombre, f.mouvements)) {
            f.etapes.resize(premiere);
            f.mouvements.resize(mouvements);
            continue;
        }
        fusionnernombres(f, f.etapes.data() + premiere, f.mouvements, mouvements);
        fin.aux = static_cast<int32_t>(f.corps.size());
        fin.cible = static_cast<uint16_t>(debut);
        // A LOOP A of a loop that ENDLOOP A or B closes: its passes may start
        // at once, its count saying how many come (but of one that makes a
        // CALL A at each pass: marquerappels, marquerappelA).
        if (Enonce& ouverture = f.enonces[debut - 1];
            ouverture.sorte == Sorte::loopA && (parcompte || parplace))
            ouverture.cible = static_cast<uint16_t>(i);
        uint32_t finale = mouvements;
        while (f.mouvements[finale].etape != nombre - 1)
            ++finale;
        f.corps.push_back(
            Corps{premiere, nombre, static_cast<uint16_t>(debut), mouvements, finale - mouvements});
        fin.sorte = parcompte   ? Sorte::endloopAcorps
                    : toujours  ? Sorte::endloopCcorps
                    : partest   ? Sorte::endloopDcorps
                    : calculee  ? Sorte::endloopFcalculecorps
                    : parplace  ? Sorte::endloopBcorps
                    : parnombre ? Sorte::endloopEcorps
                                : Sorte::endloopFcorps;
    }
    f.etapes.shrink_to_fit();
    f.mouvements.shrink_to_fit();
    f.corps.shrink_to_fit();
}

// (in a section after this one: they move none of its routines)
void marquerpaires(Forme& f);

// The loops that an IF G closes from its IF (Sorte::refait), made by
// construirecorps as loops closed by an ENDLOOP C: the statements after the
// IF up to the IF G of the kinds the passes run but letters (whose routines
// may take long: the passes do not look at the window's turn), loops and
// their letters and EXITLOOP; the IF of one expression the moves work out,
// reading no element, or of plain numbers, whose walk tests no ELSEIF. For
// construirecorps the IF stands as a LOOP D and the IF G as an ENDLOOP C;
// the ENDLOOP's move then becomes the IF's test and the next pass from the
// loop's first step when it holds (counted as the IF G), else a stop before
// the IF G, which the run loop runs (its IF tested again, the window's turn,
// where the IF's walk stops). The IF G's step is one the passes stop before
// for what it leaves (laisserappel: laisserrefait). While the passes
// run, the IF stays the one the script ran last: none of the statements
// they run is an IF A .. F (the IF G's IF is the nearest before it) or calls
// a block that holds one; and the watch comes within a few milliseconds, at
// which the run loop runs the IF G and gives the window its turn when due.
// The IF G becomes Sorte::refaitcorps. (Apart from construirecorps and its
// helpers, which it calls as they were: among them it changed how the
// decoder's code was compiled, and moved the program's code. Its stores of
// literals each go through deguiser: merged, their constants moved the
// program's other read-only data.)
[[gnu::noinline, gnu::section(VEXO_REFAITS)]] void deguiser(Enonce& e, Sorte s, Instr code, uint8_t lettre)
{
    e.sorte = s;
    e.code = octetinstr(code);
    e.lettre = lettre;
}
[[gnu::noinline, gnu::section(VEXO_REFAITS)]] void ajouter(std::vector<MouvementCorps>& v, MouvementCorps m,
                                                           Mouvement sorte)
{
    // (not push_back: among its callers, mouvementsde was compiled otherwise)
    v.resize(v.size() + 1);
    v.back() = m;
    v.back().sorte = sorte;
}

namespace
{

// True when the numbers of the IF e, which tests no ELSEIF, are one to
// three plain numbers without a minus or expressions that the moves work
// out, the last one reading elements, in a loop of statements of the kinds
// the passes run (bouclesansarret): what the IF leaves then depends on
// where the last element that number read lies, found again from its
// index when the passes stop (mouvementssielements), and on no element an
// earlier number read (an expression that reads an element names a place,
// Expression::dest: the last number's is the place the IF leaves).
[[gnu::noinline, gnu::section(VEXO_PASSES_ELEMENTS)]] bool nombresaelements(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int dernier = e.nops - 1;
    if (dernier < 0 || o[dernier].tag != tagexpression)
        return false;
    const Expression& xd = f.expressions[static_cast<std::size_t>(o[dernier].adresse)];
    if (!xd.elements || !mobile(f, xd))
        return false;
    if (e.nops > 3)
        return false;
    for (int k = 0; k < dernier; ++k) {
        if (o[k].tag != tagexpression) {
            if ((o[k].tag != tagnombre && o[k].tag != tagvariable && o[k].tag != taglocale) || o[k].moins)
                return false;
            continue;
        }
        const Expression& x = f.expressions[static_cast<std::size_t>(o[k].adresse)];
        if (!mobile(f, x))
            return false;
    }
    // The last element that the last number reads, of one index plain or
    // worked out, and after it no element read (sansverification): where
    // that element lies is all that the elements leave.
    std::vector<MouvementCorps> v;
    if (!mouvementsvaleur(f.rapides.data() + xd.rapide, xd.nombrerapide, 0, v))
        return false;
    const std::size_t l = dernierelement(v);
    if (l == v.size())
        return false;
    for (std::size_t k = l + 1; k < v.size(); ++k) {
        if (!sansverification(v[k].sorte))
            return false;
    }
    return bouclesansarret(f, static_cast<std::size_t>(&e - f.enonces.data()));
}

// The loops run pass after pass, with those that hold an IF whose last
// number reads elements (nombresaelements), made when decoding in a section
// of their own after all the interpreter's code (VEXO_PASSES_ELEMENTS), so
// that the decoder's routines keep their code and places: construirecorps
// takes such an IF as an IF of numbers that read none, its expressions
// marked so while it runs; its step then becomes one of a statement the
// passes stop before (Geste::arret), which they run all the same, its moves
// those of mouvementssielements, what it leaves found by laisserrefait
// (laissersielements) from the numbers they keep for it.
[[gnu::noinline, gnu::noipa, gnu::section(VEXO_CORPS_DECODAGE)]] void construirecorpselements(Forme& f)
{
    // The IF of such numbers, their expressions marked as reading none.
    std::vector<uint16_t> ifs;
    for (std::size_t k = 0; k < f.enonces.size(); ++k) {
        const Enonce& e = f.enonces[k];
        if (e.sorte != Sorte::si || f.sauts[static_cast<std::size_t>(e.aux)].nombre != 0 ||
            !nombresaelements(f, e))
            continue;
        ifs.push_back(static_cast<uint16_t>(k));
    }
    std::vector<uint8_t> marques;
    for (const uint16_t k : ifs) {
        const Enonce& e = f.enonces[k];
        for (int j = 0; j < e.nops; ++j) {
            const Operande& o = f.operandes[e.premier + static_cast<uint32_t>(j)];
            if (o.tag != tagexpression)
                continue;
            Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
            marques.push_back(x.elements ? 1 : 0);
            x.elements = false;
        }
    }
    construirecorps(f);
    std::size_t m = 0;
    for (const uint16_t k : ifs) {
        const Enonce& e = f.enonces[k];
        for (int j = 0; j < e.nops; ++j) {
            const Operande& o = f.operandes[e.premier + static_cast<uint32_t>(j)];
            if (o.tag == tagexpression)
                f.expressions[static_cast<std::size_t>(o.adresse)].elements = marques[m++] != 0;
        }
    }
    if (ifs.empty())
        return;
    // Their steps, each loop's moves made again (those of their IF steps
    // by mouvementssielements), the jumps to the moves where they now lie.
    auto saute = [](Mouvement m) {
        return m == Mouvement::si || m == Mouvement::siretest || m == Mouvement::sitenu ||
               m == Mouvement::sitenuretest || m == Mouvement::sisinon || m == Mouvement::sisinonretest ||
               m == Mouvement::sicandidat || m == Mouvement::sinonrien || m == Mouvement::sauter ||
               m == Mouvement::siun || m == Mouvement::siunretest || m == Mouvement::bond ||
               m == Mouvement::bouclerC || m == Mouvement::quitter;
    };
    const std::vector<MouvementCorps> w = f.mouvements;
    std::vector<MouvementCorps> v;
    for (std::size_t ci = 0; ci < f.corps.size(); ++ci) {
        Corps& c = f.corps[ci];
        const std::size_t debut = c.mouvements;
        const std::size_t fin = ci + 1 < f.corps.size() ? f.corps[ci + 1].mouvements : w.size();
        const std::size_t origine = v.size();
        std::vector<uint16_t> ou(fin - debut + 1);
        EtapeCorps* etapes = f.etapes.data() + c.premiere;
        for (std::size_t k = debut; k < fin;) {
            std::size_t apres = k + 1;
            const uint8_t e = w[k].etape;
            const bool si = etapes[e].geste == Geste::sinombres &&
                            std::binary_search(ifs.begin(), ifs.end(), etapes[e].enonce) &&
                            w[k].sorte != Mouvement::reprendre;
            if (!si) {
                ou[k - debut] = static_cast<uint16_t>(v.size() - origine);
                v.push_back(w[k]);
                k = apres;
                continue;
            }
            while (apres < fin && w[apres].etape == e)
                ++apres;
            mouvementssielements(w, k, apres, debut, f.enonces[etapes[e].enonce].nops, v, ou);
            for (std::size_t q = k; q < apres; ++q)
                ou[q - debut] = static_cast<uint16_t>(ou[q - debut] - origine);
            etapes[e].geste = Geste::arret;
            k = apres;
        }
        ou[fin - debut] = static_cast<uint16_t>(v.size() - origine);
        for (std::size_t q = origine; q < v.size(); ++q) {
            if (saute(v[q].sorte) && v[q].saut <= fin - debut)
                v[q].saut = ou[v[q].saut];
        }
        c.fin = ou[c.fin];
        c.mouvements = static_cast<uint32_t>(origine);
    }
    f.mouvements = std::move(v);
}

// MATHTOOLS W's statements that no loop's passes run, of its decoded
// road's kind (Sorte::lettredecodee, its routine checking its numbers as
// it reads them): the run loop runs them so. Those of the passes stay
// letters of numbers, whose moves the passes make; one whose destination
// is no variable or local stays one too. (After all the code, beside W's
// decoded routine: the decoder's routines keep their places.)
[[gnu::noinline, gnu::noipa, gnu::cold, gnu::section("mathtools_w_decodage")]] void lettresWdecodees(Forme& f)
{
    int k = -2; // (sought at the first W)
    for (std::size_t i = 0; i < f.enonces.size(); ++i) {
        Enonce& e = f.enonces[i];
        if (e.sorte != Sorte::lettrenombres || static_cast<Instr>(e.code) != Instr::MATHTOOLS ||
            e.lettre != 'W' || e.nops != 5)
            continue;
        const Operande& d = f.operandes[e.premier + 4];
        bool passes = false;
        for (const EtapeCorps& p : f.etapes)
            passes = passes || p.enonce == i;
        if ((d.tag != tagvariable && d.tag != taglocale) || passes)
            continue;
        if (k == -2) {
            k = lettredecodee(octetinstr(Instr::MATHTOOLS), 'W');
            if (k >= 0 && !lettresdecodees[static_cast<std::size_t>(k)].verifiee)
                k = -1;
        }
        if (k < 0)
            return;
        e.sorte = Sorte::lettredecodee;
        e.aux = k;
    }
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_CORPS_DECODAGE)]] void construireboucles(Forme& f)
{
    struct Deguise {
        std::size_t g;
        Enonce si, refait; // as they were
        bool expression, tous;
        uint32_t calcul;
        int nombre;
    };
    std::vector<Deguise> deguises;
    marquersautsL(f, true);
    for (std::size_t i = 1; i < f.enonces.size(); ++i) {
        Enonce& g = f.enonces[i];
        if (g.sorte != Sorte::refait)
            continue;
        const std::size_t debut = g.cible + 1u;
        Enonce& t = f.enonces[g.cible];
        if (debut >= i || i - debut + 1 > etapesmax || f.sauts[static_cast<std::size_t>(t.aux)].nombre != 0)
            continue;
        Deguise d{i, t, g, false, false, t.premier, t.nops};
        if (t.sorte == Sorte::siunique && f.operandes[t.premier].tag == tagexpression) {
            const Expression& x = f.expressions[static_cast<std::size_t>(f.operandes[t.premier].adresse)];
            if (x.elements || !mobile(f, x))
                continue;
            d.expression = true;
            d.calcul = x.rapide;
            d.nombre = x.nombrerapide;
        } else if ((t.sorte == Sorte::siunique || t.sorte == Sorte::si) && nombressimples(f, t)) {
            d.tous = t.lettre == 'A' || t.lettre == 'C' || t.lettre == 'E';
        } else {
            continue;
        }
        bool ok = true;
        for (std::size_t k = debut; k < i && ok; ++k) {
            const Enonce& e = f.enonces[k];
            const auto code = static_cast<Instr>(e.code);
            ok = e.sorte != Sorte::lettrenombres && e.sorte != Sorte::lettreboucle &&
                 e.sorte != Sorte::sortieboucle && e.sorte != Sorte::refait &&
                 !(e.sorte >= Sorte::commande && (code == Instr::LOOP || code == Instr::ENDLOOP));
        }
        if (!ok)
            continue;
        deguises.push_back(d);
        deguiser(t, Sorte::commande, Instr::LOOP, 'D');
        deguiser(g, Sorte::endloopC, Instr::ENDLOOP, 'C');
    }
    construirecorpselements(f);
    for (const Deguise& d : deguises) {
        Enonce& g = f.enonces[d.g];
        const std::size_t j = d.refait.cible;
        f.enonces[j].sorte = d.si.sorte;
        f.enonces[j].code = d.si.code;
        f.enonces[j].lettre = d.si.lettre;
        const Sorte faite = g.sorte;
        const int32_t c = g.aux;
        g.sorte = d.refait.sorte;
        g.code = d.refait.code;
        g.lettre = d.refait.lettre;
        g.aux = d.refait.aux;
        g.cible = d.refait.cible;
        if (faite != Sorte::endloopCcorps)
            continue;
        // The ENDLOOP C's move (the last of the loop's) made the IF's test,
        // then where it goes.
        Corps& corps = f.corps[static_cast<std::size_t>(c)];
        const auto etape = static_cast<uint8_t>(corps.nombre - 1);
        const auto ici = static_cast<std::ptrdiff_t>(corps.mouvements + corps.fin);
        // (its moves made at the end of the form's, then moved into place:
        // vectors of its own, their inserts and their strings moved the
        // program's other data)
        std::vector<MouvementCorps>& v = f.mouvements;
        const std::size_t avant = v.size();
        // (the ENDLOOP's move, of this step, saut 0: the loop's first move)
        MouvementCorps m = v[static_cast<std::size_t>(ici)];
        bool ok;
        if (d.expression) {
            ok = mouvementsvaleur(f.rapides.data() + d.calcul, d.nombre, etape, v);
        } else if (d.nombre == 1) {
            ok = mouvementsnombre(f, f.operandes[d.calcul], etape, v);
        } else {
            MouvementCorps mode = m;
            mode.valeur = d.tous ? 1.0 : 0.0;
            ajouter(v, mode, Mouvement::mode);
            ok = mouvementstests(f, d.calcul, d.nombre, etape, v);
        }
        if (!ok) {
            // (the loop left to the run loop: its ENDLOOP's move a stop)
            v.resize(avant);
            v[static_cast<std::size_t>(ici)].sorte = Mouvement::arreter;
            f.etapes[corps.premiere + etape].geste = Geste::arret;
            continue;
        }
        if (d.expression || d.nombre == 1)
            ajouter(v, m, Mouvement::premiertest);
        ajouter(v, m, Mouvement::sisinon);
        ajouter(v, m, Mouvement::arreter);
        // In place of the ENDLOOP's move.
        const auto ajoutes = static_cast<std::ptrdiff_t>(v.size() - avant);
        std::rotate(v.begin() + ici, v.begin() + ici + 1, v.end());
        v.pop_back();
        std::rotate(v.begin() + ici, v.end() - ajoutes, v.end());
        f.etapes[corps.premiere + etape].geste = Geste::arret;
        // (the loops after it: their moves further on)
        for (std::size_t k = static_cast<std::size_t>(c) + 1; k < f.corps.size(); ++k)
            f.corps[k].mouvements += static_cast<uint32_t>(ajoutes - 1);
        g.sorte = Sorte::refaitcorps;
        g.aux = c;
        g.cible = static_cast<uint16_t>(d.refait.cible + 1u);
        g.court = d.expression ? 1 : 0;
    }
    marquerpaires(f);
    rapide::bornerboucles(f);
    lettresWdecodees(f);
}

// The letter of pixels that writes, whose moves start at ecrit, paired with
// the letter that reads a pixel whose moves end right before them: when both
// read the same selector and coordinates (literals, named variables or
// locals alike, the same truncation), none of them the destination of the
// one that reads, and the colour written is that destination alone or plus
// a whole literal (|k| <= 2^30), the reading letter's second move holds 1
// in its index (true); the passes of pairs, the pixel read, then write it
// at the place found (vexo_passes.cpp, VEXO_PIXELLU).
[[gnu::noinline, gnu::section(VEXO_PASSES_PIXELS)]] bool jumelerpixels(std::vector<MouvementCorps>& v,
                                                                       std::size_t ecrit)
{
    if (ecrit < 6)
        return false;
    const std::size_t lu = ecrit - 6;
    const MouvementCorps& h = v[lu];
    if (h.sorte != Mouvement::pixelvariable && h.sorte != Mouvement::pixellocale)
        return false;
    const bool locale = h.sorte == Mouvement::pixellocale;
    const uint16_t seule = locale ? 3 : 1, plus = locale ? 5 : 4;
    if (v[lu + 1].adresse != v[ecrit + 1].adresse)
        return false;
    for (std::size_t j = 0; j < 3; ++j) {
        const MouvementCorps &a = v[lu + 2 + j], &b = v[ecrit + 2 + j];
        if (a.saut != b.saut || (a.saut != 0 && a.saut != 1 && a.saut != 3))
            return false;
        if (a.saut == 0 ? std::memcmp(&a.valeur, &b.valeur, sizeof a.valeur) != 0 : a.adresse != b.adresse)
            return false;
        if (a.saut == seule && a.adresse == h.adresse)
            return false;
    }
    const MouvementCorps& c = v[ecrit + 5];
    if ((c.saut != seule && c.saut != plus) || c.adresse != h.adresse)
        return false;
    if (c.saut == plus && !(std::fabs(c.valeur) <= 0x1p30 && std::trunc(c.valeur) == c.valeur))
        return false;
    v[lu + 1].index = 1;
    return true;
}

// The loops closed by an ENDLOOP whose steps hold no statement the passes
// stop before (calls among them) and whose moves hold a letter of pixels
// that reads paired with the one that writes after it (jumelerpixels):
// their ENDLOOP marked (pairespixels in Enonce::court), their passes those
// of pairs (vexo_corpspixels.cpp, which make no call). The second move of
// each letter that reads a pixel holds 1 in its index when paired in such a
// loop, else 0.
[[gnu::noinline, gnu::section(VEXO_CORPS_DECODAGE)]] void marquerpaires(Forme& f)
{
    std::vector<MouvementCorps>& v = f.mouvements;
    for (std::size_t c = 0; c < f.corps.size(); ++c) {
        const Corps& corps = f.corps[c];
        Enonce& fin = f.enonces[f.etapes[corps.premiere + corps.nombre - 1u].enonce];
        bool arrets = false;
        for (std::size_t k = 0; k < corps.nombre; ++k)
            arrets = arrets || f.etapes[corps.premiere + k].geste == Geste::arret;
        const std::size_t apres = c + 1 < f.corps.size() ? f.corps[c + 1].mouvements : v.size();
        for (std::size_t k = corps.mouvements; k < apres; ++k) {
            if (v[k].sorte == Mouvement::pixelvariable || v[k].sorte == Mouvement::pixellocale)
                v[k + 1].index = 0;
        }
        if (arrets && corps.nombre > etapescourtes)
            fin.court = static_cast<uint8_t>(fin.court | corpsarretes);
        // (pairs only in the loops that the passes of pairs take)
        if (fin.sorte == Sorte::refaitcorps || arrets || corps.nombre > etapescourtes ||
            (fin.court & corpsindente) != 0)
            continue;
        bool paires = false;
        for (std::size_t k = corps.mouvements; k < apres; ++k) {
            if (v[k].sorte == Mouvement::pixelpose && jumelerpixels(v, k))
                paires = true;
        }
        if (paires)
            fin.court = pairespixels;
    }
}

namespace rapide
{

[[gnu::noinline, gnu::section(VEXO_REFAITS_PASSES)]] bool refairecorps(const Forme& f, const Enonce& g)
{
    const Enonce& t = f.enonces[g.cible - 1u];
    const int32_t* retest = positionretest();
    if (!retest || *retest != t.pos + 4 || ticcession() != derniercession)
        return false;
    return si(f, t);
}

namespace
{

// What the IF e whose last number reads elements leaves when the passes
// stop (mouvementssielements: its step one of a statement the passes stop
// before, which laisserappel hands here, vexo_passes.cpp), v the value of
// its last number and plan its step's place among the numbers kept for
// letters of pixels: there the values of the numbers before the last and
// the index of the last element that the last number read (its array
// found from the number's steps, tableaudernier). Its test found again
// from those values; what reading its numbers leaves, as laissernombres
// leaves it, the last element's place found again from its array and
// index (nothing the passes run makes, frees or moves an array); the run
// on after the IF or where its walk stops.
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_ELEMENTS)]] const Enonce*
laissersielements(const Forme& f, const Enonce& e, int32_t base, double v, const double* plan)
{
    const uint8_t l = e.lettre;
    const bool tous = l == 'A' || l == 'C' || l == 'E' || l == 'H' || l == 'J';
    bool chacun = true, un = false;
    for (int k = 0; k < e.nops; ++k) {
        const bool n = nonnul(k == e.nops - 1 ? v : plan[k]);
        chacun = chacun && n;
        un = un || n;
    }
    Traces t;
    t.tableau = tableaudernier(f, e);
    t.adresse = placeelement1(mem(), t.tableau, plan[3]);
    const Operande* o = f.operandes.data() + e.premier;
    int32_t adr = adrdest;
    for (int k = 0; k < e.nops; ++k) {
        if (o[k].tag == tagexpression) {
            indtextetab = 0;
            adrtableau = 0;
        }
        adr = adressesuivie(f, o[k], base, adr, &t);
    }
    apreslecture(f, o[e.nops - 1], base, v, &t);
    adrdest = adr;
    ptrinstr = (tous ? chacun : un) ? e.suivant : f.sauts[static_cast<std::size_t>(e.aux)].arret;
    return &e;
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_REFAITS_PASSES)]] const Enonce*
laisserrefait(const Forme& f, const Enonce& g, int32_t base, double v, const double* plan)
{
    if (g.sorte != Sorte::refaitcorps) [[unlikely]]
        return laissersielements(f, g, base, v, plan);
    const Enonce& t = f.enonces[g.cible - 1u];
    if (g.court != 0)
        apresexpressionlue(f, f.expressions[static_cast<std::size_t>(f.operandes[t.premier].adresse)], v);
    else
        laissernombres(f, t, baselocales, v);
    ptrinstr = t.suivant;
    return &g;
}

} // namespace rapide

namespace rapide
{

namespace
{

// The array named at nom, when it is a numeric array of one index all of
// whose elements lie inside the array area, so that placeelement1 finds
// its element of index x at premier + pas * trunc(x) for -1 < x < fin; else
// none.
[[gnu::noinline]] Tableau1 tableau1(const uint8_t* m, int32_t nom)
{
    if (m[nom - 2] != genretableaunombres || m[nom] != 1)
        return {};
    int32_t donnees;
    std::memcpy(&donnees, m + nom + 8, 4);
    const uint32_t debut = static_cast<uint32_t>(donnees) - static_cast<uint32_t>(zonetableaux);
    if (debut > tailletableaux - 6)
        return {};
    int16_t bornes[3];
    std::memcpy(bornes, m + donnees, 6);
    const int64_t elements = (static_cast<int64_t>(bornes[1]) + 1) * (static_cast<int64_t>(bornes[2]) + 1);
    if (bornes[0] < 0 || elements < 1 ||
        static_cast<int64_t>(debut) + 6 + 8 * (bornes[0] * elements) + 8 > tailletableaux)
        return {};
    return Tableau1{nom, donnees + 6, static_cast<int32_t>(8 * elements), bornes[0] + 1.0};
}

} // namespace

Tableau1Retenu retenu;

// placeretenue when the array is not the one kept in `retenu`: found by
// tableau1, then kept there.
[[gnu::noinline]] int32_t placetrouvee(const uint8_t* m, int32_t nom, double x, Tableau1& connu)
{
    connu = tableau1(m, nom);
    if (connu.nom == 0)
        return placeelement1(m, nom, x);
    retenu.t = connu;
    retenu.m = m;
    retenu.donnees = connu.premier - 6;
    retenu.zone = zonetableaux;
    std::memcpy(retenu.bornes, m + retenu.donnees, 6);
    return x > -1.0 && x < connu.fin ? connu.premier + connu.pas * static_cast<int32_t>(x) : 0;
}

namespace
{

// The last arrays that placetrouvee found, each with all it was found from
// (as `retenu`): passes that read elements of two or three arrays in turn
// find each again here, whichever one `retenu` holds.
std::array<Tableau1Retenu, 4> gardes{};
uint32_t gardesuivante = 0;

} // namespace

[[gnu::noinline, gnu::section(VEXO_BOUCLES_RAPIDES)]] int32_t placegardee(const uint8_t* m, int32_t nom,
                                                                          double x, Tableau1& connu)
{
    for (Tableau1Retenu& g : gardes) {
        if (g.t.nom != nom || g.m != m)
            continue;
        int32_t donnees;
        std::memcpy(&donnees, m + nom + 8, 4);
        if (m[nom - 2] == genretableaunombres && m[nom] == 1 && donnees == g.donnees &&
            zonetableaux == g.zone && std::memcmp(m + donnees, g.bornes, 6) == 0) {
            connu = g.t;
            return x > -1.0 && x < connu.fin ? connu.premier + connu.pas * static_cast<int32_t>(x) : 0;
        }
        g.t.nom = 0; // found from other bytes now
        break;
    }
    const int32_t place = placetrouvee(m, nom, x, connu);
    if (connu.nom != 0) {
        gardes[gardesuivante] = retenu;
        gardesuivante = (gardesuivante + 1) % gardes.size();
    }
    return place;
}

} // namespace rapide

} // namespace Vexo
