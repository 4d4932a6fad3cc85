// The statements of the called blocks worked out once, when a form is
// decoded, into the steps that blocappel runs (vexo_blocappel.cpp).
#include "script/interpreter/vexo_blocappel.h"

#include <algorithm>
#include <vector>

#include "script/interpreter/vexo_bouclecourtef.h"
#include "script/interpreter/vexo_courts.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo::rapide
{

namespace
{

// Into a and va the operand of kind genre (0 a literal, 1 a named variable,
// 2 a local) at adresse, of value valeur.
void operande(EtapeBloc& p, bool premier, uint8_t genre, int32_t adresse, double valeur)
{
    (premier ? p.genrea : p.genreb) = genre;
    (premier ? p.a : p.b) = genre == 0 ? 0 : adresse;
    (premier ? p.va : p.vb) = genre == 0 ? valeur : 0;
}
// A compared operand's step, as tientcotes reads it.
void compare(EtapeBloc& p, bool premier, const PasCalcul& c)
{
    operande(p, premier,
             c.sorte == Calcul::locale     ? 2
             : c.sorte == Calcul::variable ? 1
                                           : 0,
             c.adresse, c.valeur);
}
// Where the step leaves adrdest: at the place of kind genre (as above).
void placer(EtapeBloc& p, uint8_t genre, int32_t adresse)
{
    p.l.dest = adresse;
    p.destbase = genre == 2;
}

// What an assignment into the local p.l.cible of the expression x leaves:
// the destination read as a number first (lirenombre), then what
// apresexpression leaves. True.
bool placerexpression(EtapeBloc& p, const Expression& x)
{
    p.localebase = x.locale == Apres::locale;
    p.l.locale = p.localebase ? x.placelocale : 0;
    if (x.dest == Apres::aucune)
        placer(p, 2, p.l.cible);
    else
        placer(p, x.dest == Apres::locale ? 2 : 1, x.placedest);
    p.l.variable = x.lecture != Apres::aucune ? x.placevariable : 0;
    p.type = x.lecture == Apres::connue ? typenombre : typelocale;
    return true;
}

// local = operand (op operand): `d = a` or `d = a op b`, a and b plain, as
// affectationde runs it. (Into a named variable, which leaves
// typeoperande as it was: nommee.)
bool affectation(const Enonce& e, const Operande* o, EtapeBloc& p)
{
    if ((e.nops != 2 && e.nops != 3) || o[0].tag != taglocale || o[1].op > 2 ||
        (e.nops == 3 && (o[2].op < 3 || o[2].op > 14)))
        return false;
    p.l.cible = o[0].adresse;
    for (int j = 1; j < e.nops; ++j)
        operande(p, j == 1, static_cast<uint8_t>(o[j].op % 3), o[j].adresse, o[j].valeur);
    p.op = e.nops == 3 ? static_cast<uint8_t>(o[2].op / 3) : 0;
    p.sorte = e.nops == 2 && p.genrea == 2 ? PasBloc::copie : PasBloc::affectation;
    // adrdest: the last term that names a place, else the destination (read
    // first); adrlocale: the last term when a local.
    placer(p, 2, p.l.cible);
    if (p.genrea != 0)
        placer(p, p.genrea, p.a);
    const uint8_t dernier = e.nops == 3 ? p.genreb : p.genrea;
    if (e.nops == 3 && dernier != 0)
        placer(p, dernier, p.b);
    p.localebase = dernier == 2;
    p.l.locale = dernier == 2 ? (e.nops == 3 ? p.b : p.a) : 0;
    p.type = typelocale;
    return true;
}

// A local given MOD, MAX or MIN of two locals (`V3 = MOD(V2, V1)`), as
// affectationcalculee works it out (calculerpas) and leaves it.
bool calcul(const Forme& f, const Enonce& e, const Operande* o, EtapeBloc& p)
{
    if (e.court != 0 || o[0].tag != taglocale)
        return false;
    const Expression& x = f.expressions[static_cast<std::size_t>(e.aux)];
    if (x.elements || x.effets || x.nombrerapide != 3 || x.nbverifs != 0 || x.locale == Apres::connue ||
        x.locale == Apres::element || x.dest == Apres::element || x.lecture == Apres::element)
        return false;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    const Calcul s = c[1].sorte;
    if (c[0].sorte != Calcul::locale || c[2].sorte != Calcul::fin ||
        (s != Calcul::restelocale && s != Calcul::plusgrandlocale && s != Calcul::pluspetitlocale))
        return false;
    p.sorte = PasBloc::calcul;
    p.op = s == Calcul::restelocale ? 0 : s == Calcul::plusgrandlocale ? 1 : 2;
    p.l.cible = o[0].adresse;
    operande(p, true, 2, c[0].adresse, 0);
    operande(p, false, 2, c[1].index, 0);
    return placerexpression(p, x);
}

// A plain operand pushed by an expression's step: a literal, a named
// variable or a local, with or without its minus.
bool pousse(Calcul s)
{
    return s >= Calcul::nombre && s <= Calcul::localemoins;
}
// The functions of one number worked out inline, that act on nothing else:
// ENT, FIX, ABS, SGN (fonctionenligne).
bool fonctionpure(int n)
{
    return n == 0 || n == 1 || n == 4 || n == 21;
}

// The CalculAutre of the joined steps c (`nombre` of them, with
// Calcul::fin), or 0: a function of one number of a plain operand and a
// joined step (`FIX(V1 / V2)`), a plain operand and an operator of a
// bracket of two (`V1 - (V3 * V2)`), a chain of two or three joined steps
// (`MOD(V1, 3) + 2`, `-V1 * V2 - V3`).
uint8_t formecalcul(const PasCalcul* c, int nombre)
{
    if (nombre < 4 || nombre > 5 || c[nombre - 1].sorte != Calcul::fin || !pousse(c[0].sorte))
        return 0;
    if (nombre == 4 && pasjoignant(c[1].sorte) && c[2].sorte == Calcul::fonction1 && fonctionpure(c[2].n))
        return autrefonction;
    if (nombre == 5 && pousse(c[1].sorte) && pasjoignant(c[2].sorte) && c[3].sorte >= Calcul::plus &&
        c[3].sorte <= Calcul::divise)
        return autrecrochet;
    for (int k = 1; k < nombre - 1; ++k) {
        if (!pasjoignant(c[k].sorte))
            return 0;
    }
    return autrechaine;
}

// The assignments into a local that affectation and calcul do not take,
// as PasBloc::autre of a CalculAutre: three plain terms or more (`d = a *
// b + c + e`) as affectationde runs them, or an expression of a shape
// formecalcul finds, as affectationcalculee works it out (calculerpas,
// calculchaine), each named variable checked as it is read (nothing
// written before the value); both leaving the decoder's variables as those
// leave them.
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] bool calculautre(const Forme& f, const Enonce& e,
                                                                  EtapeBloc& p)
{
    const Operande* o = f.operandes.data() + e.premier;
    if ((e.sorte != Sorte::affectation && e.sorte != Sorte::affectationcalculee) || o[0].tag != taglocale)
        return false;
    p = EtapeBloc{};
    p.l.suivant = e.suivant;
    p.l.cible = o[0].adresse;
    p.type = typelocale;
    if (e.sorte == Sorte::affectation) {
        if (e.nops < 4 || o[1].op > 2)
            return false;
        for (int j = 2; j < e.nops; ++j) {
            if (o[j].op < 3 || o[j].op > 14)
                return false;
        }
        p.sorte = PasBloc::autre;
        p.op = autretermes;
        p.premiertest = static_cast<int32_t>(e.premier) + 1;
        p.a = e.nops - 1;
        // adrdest: the last term that names a place, else the destination
        // (read first); adrlocale: the last term when a local.
        placer(p, 2, p.l.cible);
        for (int j = 1; j < e.nops; ++j) {
            if (o[j].op % 3 != 0)
                placer(p, static_cast<uint8_t>(o[j].op % 3), o[j].adresse);
        }
        const Operande& d = o[e.nops - 1];
        p.localebase = d.op % 3 == 2;
        p.l.locale = p.localebase ? d.adresse : 0;
        return true;
    }
    const Expression& x = f.expressions[static_cast<std::size_t>(e.aux)];
    if (e.court != 0 || x.elements || x.effets || x.locale == Apres::connue || x.locale == Apres::element ||
        x.dest == Apres::element || x.lecture == Apres::element)
        return false;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    const uint8_t forme = formecalcul(c, x.nombrerapide);
    if (forme == 0)
        return false;
    p.sorte = PasBloc::autre;
    p.op = forme;
    p.premiertest = static_cast<int32_t>(x.rapide);
    if (forme == autrecrochet)
        p.b = static_cast<int>(c[3].sorte) - static_cast<int>(Calcul::plus) + 1;
    return placerexpression(p, x);
}

// The number of an IF or an ELSEIF that compares a plain operand with a
// literal or two plain operands, into p as siunique reads it and
// apresplatlue leaves it (as the IFs of plain or short worked-out numbers
// read and leave it too).
bool comparer(const Forme& f, const Operande& o, EtapeBloc& p)
{
    if (o.tag != tagexpression)
        return false;
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    const PasCalcul* c = f.rapides.data() + x.rapide;
    if (x.comparaison != 0) {
        p.issues = x.comparaison;
        compare(p, true, c[0]);
        operande(p, false, 0, 0, c[1].valeur);
    } else if (x.cotes && x.nombrerapide == 4) {
        p.issues = x.cotes;
        compare(p, true, c[0]);
        compare(p, false, c[1]);
    } else {
        return false;
    }
    if (x.dest == Apres::aucune || x.dest == Apres::element)
        return false; // (leaves adrdest as it was)
    p.localebase = x.locale == Apres::locale;
    p.l.locale = x.placelocale;
    placer(p, x.dest == Apres::locale ? 2 : 1, x.placedest);
    p.type = static_cast<uint8_t>(typeexpression);
    return true;
}

// IF of one number that compares a plain operand with a literal or two
// plain operands, as siunique runs it: or, its walk testing ELSEIFs of one
// such number each (sisimple, sicalcule), with the steps of those numbers
// put after the statements' own, as those run it.
bool si(const Forme& f, const Enonce& e, const Operande* o, EtapeBloc& p, std::vector<EtapeBloc>& tests)
{
    if (e.nops != 1 || e.lettre > 'F' || !comparer(f, o[0], p))
        return false;
    p.sorte = p.genrea != 2   ? PasBloc::si
              : p.genreb == 2 ? PasBloc::sill
              : p.genreb == 0 ? PasBloc::siln
                              : PasBloc::si;
    p.l.cible = e.pos + 4;
    const Saut& s = f.sauts[static_cast<std::size_t>(e.aux)];
    p.l.arret = s.arret;
    p.apres = e.cible;
    if (e.sorte == Sorte::siunique)
        return true;
    if (s.nombre == 0 || s.nombre > 8)
        return false;
    p.sorte = PasBloc::sichaine;
    p.tests = static_cast<uint8_t>(s.nombre);
    p.premiertest = static_cast<int32_t>(tests.size());
    for (uint32_t k = 0; k < s.nombre; ++k) {
        const std::size_t j = f.candidats[s.premier + k] & 0xFFFF;
        const Enonce& t = f.enonces[j];
        EtapeBloc q;
        if (static_cast<Instr>(t.code) != Instr::ELSEIF || t.nops != 1 ||
            !comparer(f, f.operandes[t.premier], q)) {
            tests.resize(static_cast<std::size_t>(p.premiertest));
            return false;
        }
        // When it holds: on after it.
        q.l.suivant = t.suivant;
        q.apres = static_cast<uint16_t>(j + 1);
        tests.push_back(q);
    }
    return true;
}

// RETURN A whose numbers have their steps and read no element, written
// into the caller's locals: of one number that retourparetapes reads
// itself, a plain one (retourplat) or a literal or local with one step
// joined (retourcalcul), or of others (rendreautres).
bool rendu(const Forme& f, const Enonce& e, EtapeBloc& p)
{
    if (e.aux != retoursansrelais || e.cible == aucunenonce)
        return false;
    const uint8_t type = f.courts[e.cible].type;
    if (type != retourplat && type != retourcalcul && type != 0)
        return false;
    p.sorte = PasBloc::rendu;
    p.op = type;
    p.a = e.cible;
    const PasCourt* c = f.courts.data() + e.cible;
    if (type == retourcalcul && static_cast<Court>(c[0].sorte) == Court::locale &&
        static_cast<Court>(c[1].sorte) == Court::plusnombreecrire && c[2].lu.locale < 0)
        p.op = rendulocaleplus;
    return true;
}

// CHOICE C of a position that is a literal, a named variable or a local,
// into a local, from a list of literals (a letter of a direct routine that
// reads nothing else): its list from b in Forme::operandes, l.arret long,
// its last literal in vb.
bool choix(const Enonce& e, const Operande* o, EtapeBloc& p)
{
    if (static_cast<Instr>(e.code) != Instr::CHOICE || e.lettre != 'C' || e.nops < 3 ||
        o[1].tag != taglocale || o[1].moins)
        return false;
    const LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(e.aux)];
    if (!c.direct || c.verifiee)
        return false;
    if (o[0].tag == tagnombre)
        operande(p, true, 0, 0, o[0].valeur);
    else if ((o[0].tag == taglocale || o[0].tag == tagvariable) && !o[0].moins)
        operande(p, true, o[0].tag == taglocale ? 2 : 1, o[0].adresse, 0);
    else
        return false;
    for (int k = 2; k < e.nops; ++k)
        if (o[k].tag != tagnombre)
            return false;
    p.sorte = PasBloc::choix;
    p.l.cible = o[1].adresse;
    p.b = static_cast<int32_t>(e.premier) + 2;
    p.l.arret = e.nops - 2;
    p.vb = o[e.nops - 1].valeur;
    return true;
}

// CALL A of a literal script, its first number a literal (the key), the
// others literals, locals or named variables, none of them calling out, as
// appelnombres runs it: a leaf when the script it calls turns out to be
// one (found when it runs, blocappel).
bool feuille(const Forme& f, std::size_t k, const Enonce& e, const Operande* o, EtapeBloc& p)
{
    if (e.effets || e.nops < 2 || e.nops > 11 || o[0].tag != tagnombre || o[1].tag != tagnombre ||
        k + 1 >= f.enonces.size() || f.enonces[k + 1].pos != e.suivant)
        return false;
    // (genrea 1: a named variable among the numbers.)
    for (int j = 2; j < e.nops; ++j) {
        if (o[j].tag != tagnombre && o[j].tag != taglocale && o[j].tag != tagvariable)
            return false;
        p.genrea = o[j].tag == tagvariable ? 1 : p.genrea;
    }
    p.sorte = PasBloc::feuille;
    p.a = e.nops;
    p.b = static_cast<int32_t>(e.premier);
    p.premiertest = e.aux;
    p.va = o[1].valeur;
    p.feuille = EtapeBloc::Feuille{generationformes + 1, 0, -1, -1, 0};
    return true;
}

// True when o is a literal, a named variable or a local, no expression.
bool plat(const Operande& o)
{
    return o.tag == tagnombre || o.tag == tagvariable || o.tag == taglocale;
}

// LOOP G whose passes the run loop runs at once (boucleFcourte) on a plain
// count, its loop `d = a op b` into a local of two terms that are literals
// or locals, then ENDLOOP F of a plain limit and step into a local, as
// bouclecourteFde runs it when the terms are read where they lie: the
// three statements, then on at the one after them.
bool boucle(const Forme& f, std::size_t k, const Enonce& e, const Operande* o, EtapeBloc& p)
{
    if (e.aux != boucleFcourte || k + 3 >= f.enonces.size() || !plat(o[0]))
        return false;
    const Enonce& s = f.enonces[k + 1];
    const Enonce& fin = f.enonces[k + 2];
    const Operande* const a = f.operandes.data() + s.premier;
    const Operande* const of = f.operandes.data() + fin.premier;
    if (s.nops != 3 || a[0].tag != taglocale || a[1].op >= 3 || a[1].op % 3 == 1 || a[2].op % 3 == 1 ||
        of[2].tag != taglocale || !plat(of[0]) || !plat(of[1]))
        return false;
    p.sorte = PasBloc::boucle;
    operande(p, true, a[1].op, a[1].adresse, a[1].valeur);
    operande(p, false, static_cast<uint8_t>(a[2].op % 3), a[2].adresse, a[2].valeur);
    p.op = static_cast<uint8_t>(a[2].op / 3);
    p.l.cible = a[0].adresse;
    p.l.locale = of[2].adresse;
    p.l.dest = static_cast<int32_t>(fin.premier);
    p.l.arret = e.suivant;
    p.l.suivant = fin.suivant;
    p.premiertest = static_cast<int32_t>(e.premier);
    return true;
}

// LOOP A whose passes the run loop runs at once (boucleAcourte) on a plain
// count, its loop `d = a op b` into a local of two terms that are literals
// or locals, closed by its ENDLOOP A, as bouclecourte runs it: the three
// statements, then on at the one after them, what they leave that of the
// assignment (the count's reading leaves nothing it does not replace).
bool boucleA(const Forme& f, std::size_t k, const Enonce& e, const Operande* o, EtapeBloc& p)
{
    if (e.aux != boucleAcourte || k + 3 >= f.enonces.size() || !plat(o[0]))
        return false;
    const Enonce& s = f.enonces[k + 1];
    const Operande* const a = f.operandes.data() + s.premier;
    if (s.nops != 3 || a[0].tag != taglocale || a[1].op >= 3 || a[1].op == 1 || a[2].op % 3 == 1 ||
        a[2].op > 14)
        return false;
    p.sorte = PasBloc::boucleA;
    operande(p, true, a[1].op, a[1].adresse, a[1].valeur);
    operande(p, false, static_cast<uint8_t>(a[2].op % 3), a[2].adresse, a[2].valeur);
    p.op = static_cast<uint8_t>(a[2].op / 3);
    p.l.cible = a[0].adresse;
    // As aprestermes leaves them: adrdest the last term that names a place,
    // else the destination; adrlocale the last term when a local.
    placer(p, 2, p.genreb != 0 ? p.b : p.genrea != 0 ? p.a : p.l.cible);
    p.localebase = p.genreb == 2;
    p.l.locale = p.localebase ? p.b : 0;
    p.type = typelocale;
    p.l.arret = e.suivant;
    p.l.suivant = f.enonces[k + 2].suivant;
    p.premiertest = static_cast<int32_t>(e.premier);
    return true;
}

// The statement k of f worked out for the routine into p: false when it is
// of none of its shapes.
bool etape(const Forme& f, std::size_t k, EtapeBloc& p, std::vector<EtapeBloc>& tests)
{
    const Enonce& e = f.enonces[k];
    const Operande* o = f.operandes.data() + e.premier;
    p = EtapeBloc{};
    p.l.suivant = e.suivant;
    switch (e.sorte) {
    case Sorte::affectation:
        return affectation(e, o, p) || nommee(e, o, p);
    case Sorte::affectationcalculee:
        return calcul(f, e, o, p);
    case Sorte::siunique:
    case Sorte::sisimple:
    case Sorte::sicalcule:
        return si(f, e, o, p, tests);
    case Sorte::endif:
        p.sorte = PasBloc::finsi;
        return true;
    case Sorte::saut:
        // As the run loop's label: on where its walk found.
        p.sorte = PasBloc::saut;
        p.l.suivant = e.aux;
        p.apres = e.cible;
        return true;
    case Sorte::retourA:
        return rendu(f, e, p);
    case Sorte::lettredecodee:
    case Sorte::choixcalcule:
        return choix(e, o, p);
    case Sorte::callAconstant:
    case Sorte::callAcible:
        return feuille(f, k, e, o, p);
    case Sorte::loopG:
        return boucle(f, k, e, o, p);
    case Sorte::loopA:
        return boucleA(f, k, e, o, p);
    default:
        return false;
    }
}

// The statements a step of kind s runs when the run goes on after it.
std::size_t enjambes(PasBloc s)
{
    return s == PasBloc::boucle || s == PasBloc::boucleA ? 3 : 1;
}

bool estsi(PasBloc s)
{
    return s == PasBloc::si || s == PasBloc::sill || s == PasBloc::siln || s == PasBloc::sichaine;
}

// The first step j of a block made a PasBloc::bouclerendue when its steps
// are assignments of literals and locals into locals (copie, affectation),
// then a boucle whose count, limit and step are literals or locals that
// none of them writes, then a RETURN A of one local or literal (retourplat)
// or of a local and a literal joined (rendulocaleplus); no jump goes to it.
[[gnu::always_inline]] inline bool bouclerendue(const Forme& f, std::vector<EtapeBloc>& etapes, std::size_t j,
                                                const std::vector<bool>& cibles)
{
    if (cibles[j])
        return false;
    std::size_t k = j;
    for (; k < j + 8 && (etapes[k].sorte == PasBloc::copie || etapes[k].sorte == PasBloc::affectation); ++k) {
        if (etapes[k].genrea == 1 || etapes[k].genreb == 1)
            return false;
    }
    if (etapes[k].sorte != PasBloc::boucle || k + 3 >= f.enonces.size())
        return false;
    const EtapeBloc& b = etapes[k];
    const Operande* const of = f.operandes.data() + b.l.dest;
    for (const Operande* o : {&f.operandes[static_cast<std::size_t>(b.premiertest)], of, of + 1}) {
        if (o->tag != tagnombre && o->tag != taglocale)
            return false;
        for (std::size_t a = j; a < k; ++a)
            if (o->tag == taglocale && o->adresse == etapes[a].l.cible)
                return false;
    }
    const EtapeBloc& r = etapes[k + 3];
    if (r.sorte != PasBloc::rendu)
        return false;
    const auto c = static_cast<Court>(f.courts[static_cast<std::size_t>(r.a)].sorte);
    if (r.op != rendulocaleplus &&
        (r.op != retourplat || (c != Court::locale && c != Court::localemoins && c != Court::nombre)))
        return false;
    etapes[j].issues = static_cast<uint8_t>(k - j);
    etapes[j].sorte = PasBloc::bouclerendue;
    return true;
}

// Each block's first step of f (the steps `etapes`, the ELSEIFs their
// walks test in `tests`) made a PasBloc::bouclerendue where bouclerendue
// finds it of that shape. (With the routines after the run loop's code.)
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] void
marquerbouclesrendues(const Forme& f, std::vector<EtapeBloc>& etapes, const std::vector<EtapeBloc>& tests)
{
    const std::size_t nombre = f.enonces.size();
    // The steps a jump goes to.
    std::vector<bool> cibles(nombre + 1, false);
    for (const EtapeBloc& p : etapes) {
        if ((estsi(p.sorte) || p.sorte == PasBloc::saut) && p.apres != aucunenonce)
            cibles[p.apres] = true;
        if (p.sorte == PasBloc::sichaine)
            for (int t = 0; t < p.tests; ++t)
                if (const uint16_t a = tests[static_cast<std::size_t>(p.premiertest + t)].apres;
                    a != aucunenonce)
                    cibles[a] = true;
    }
    for (std::size_t s = 0; s + 1 < nombre; ++s)
        if (f.enonces[s].sorte == Sorte::subroutineconstante && f.enonces[s + 1].sorte == Sorte::premierbloc)
            bouclerendue(f, etapes, s + 1, cibles);
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_BLOCS_NOMMES)]] bool nommee(const Enonce& e, const Operande* o,
                                                               EtapeBloc& p)
{
    if ((e.nops != 2 && e.nops != 3) || o[0].tag != tagvariable || o[1].op > 2 ||
        (e.nops == 3 && (o[2].op < 3 || o[2].op > 14)))
        return false;
    p.l.cible = o[0].adresse;
    for (int j = 1; j < e.nops; ++j)
        operande(p, j == 1, static_cast<uint8_t>(o[j].op % 3), o[j].adresse, o[j].valeur);
    p.op = e.nops == 3 ? static_cast<uint8_t>(o[2].op / 3) : 0;
    // adrdest: the last term that names a place (with none, the one the
    // statement before left: not taken); adrlocale: the last term when a
    // local.
    const uint8_t dernier = e.nops == 3 ? p.genreb : p.genrea;
    if (dernier != 0)
        placer(p, dernier, e.nops == 3 ? p.b : p.a);
    else if (p.genrea != 0 && e.nops == 3)
        placer(p, p.genrea, p.a);
    else
        return false;
    p.localebase = dernier == 2;
    p.l.locale = dernier == 2 ? (e.nops == 3 ? p.b : p.a) : 0;
    // The operator in issues, op naming the shape.
    p.issues = p.op;
    p.op = autrenommee;
    p.sorte = PasBloc::autre;
    p.type = typegarde;
    return true;
}

// The blocks of f taken for the routine (their first statement made a
// Sorte::premierbloc, its kind as decoded kept in its step's origine), the
// steps `etapes` of the statements and those of the ELSEIFs their walks
// test `tests` worked out: whether one was. (Out of marquerblocs, whose
// place among the routines after it it keeps.)
[[gnu::noinline, gnu::section(VEXO_BLOCS_NOMMES)]] bool prendreblocs(Forme& f, std::vector<EtapeBloc>& etapes,
                                                                     const std::vector<EtapeBloc>& tests)
{
    const std::size_t nombre = f.enonces.size();
    // Where the run from the step p may go on, but the statement after it.
    auto suites = [&tests](const EtapeBloc& p, auto&& faire) {
        if ((estsi(p.sorte) || p.sorte == PasBloc::saut))
            faire(p.apres);
        if (p.sorte == PasBloc::sichaine)
            for (int t = 0; t < p.tests; ++t)
                faire(tests[static_cast<std::size_t>(p.premiertest + t)].apres);
    };
    // The routine's own cost is that of a few statements run one by one:
    // a block is taken when each run from its first statement runs three
    // statements that read operands before one it does not take, or two
    // when each ends at a RETURN A that it runs, or when one may run a MOD,
    // MAX or MIN or another expression worked out (dearer one by one). (So
    // a block of one RETURN A alone is not: the routine's answer after it
    // is then never its first statement.) Jumps go forward: from the last
    // statement back. Its assignments into named variables are not
    // counted: each costs it about what the run loop's costs, it only
    // carries the run on to the steps after it (so that one not followed
    // by a step is none).
    for (std::size_t k = nombre; k-- > 0;) {
        EtapeBloc& p = etapes[k];
        if (p.sorte == PasBloc::autre && p.op == autrenommee && etapes[k + 1].sorte == PasBloc::aucun)
            p = EtapeBloc{};
    }
    std::vector<uint32_t> moins(nombre + 1, 0);
    std::vector<bool> calculs(nombre + 1, false), rendus(nombre + 1, false);
    for (std::size_t k = nombre; k-- > 0;) {
        const EtapeBloc& p = etapes[k];
        const bool nommee = p.sorte == PasBloc::autre && p.op == autrenommee;
        if (p.sorte == PasBloc::aucun || nommee)
            continue;
        const std::size_t j = k + enjambes(p.sorte);
        uint32_t m = moins[j];
        bool c = calculs[j], r = rendus[j];
        if (p.sorte == PasBloc::saut || p.sorte == PasBloc::rendu) {
            m = p.sorte == PasBloc::saut ? UINT32_MAX : 0;
            c = false;
            r = p.sorte == PasBloc::rendu;
        }
        suites(p, [&](uint16_t j) {
            const bool loin = j != aucunenonce;
            m = std::min(m, loin ? moins[j] : 0);
            c = c || (loin && calculs[j]);
            r = r && loin && rendus[j];
        });
        // (A leaf call runs three statements, a loop three at least.)
        moins[k] =
            m + (p.sorte == PasBloc::finsi || p.sorte == PasBloc::saut ? 0
                 : p.sorte == PasBloc::feuille || p.sorte == PasBloc::boucle || p.sorte == PasBloc::boucleA
                     ? 3
                     : 1);
        calculs[k] = c || p.sorte == PasBloc::calcul || (p.sorte == PasBloc::autre && !nommee);
        rendus[k] = r;
    }
    bool blocs = false;
    for (std::size_t s = 0; s + 1 < nombre; ++s) {
        Enonce& e = f.enonces[s + 1];
        if (f.enonces[s].sorte == Sorte::subroutineconstante && e.sorte != Sorte::premierbloc &&
            (moins[s + 1] >= (rendus[s + 1] ? 2u : 3u) || calculs[s + 1])) {
            etapes[s + 1].origine = e.sorte;
            e.sorte = Sorte::premierbloc;
            blocs = true;
        }
    }
    return blocs;
}

void marquerblocs(Forme& f)
{
    // (Its CALL B of four or five numbers that read elements first: run by
    // their steps, they are none of the block routine's.)
    marquerappelselements(f);
    // (Room jumped over: the routine keeps the size it had when it took
    // the blocks itself, so that the interpreter's routines after it, in a
    // program whose start demarrage.ld does not lay out, keep their places.)
    asm volatile("jmp 1f\n\t.skip 1739, 0xcc\n1:");
    // The ENDLOOP F of numbers into a named variable after a CALL A whose
    // numbers have their steps and an assignment, whose passes of those two
    // the run loop may run at once (passesappel, vexo_rapide.cpp).
    for (std::size_t k = 2; k < f.enonces.size(); ++k) {
        Enonce& e = f.enonces[k];
        if (e.sorte == Sorte::endloopFconstant && f.enonces[k - 1].sorte == Sorte::affectation &&
            f.enonces[k - 2].sorte == Sorte::callAcible && f.enonces[k - 2].cible != aucunenonce)
            e.sorte = Sorte::endloopFappel;
    }
    f.etapesblocs.clear();
    // A form without a block (a main script, mostly) makes no table.
    if (std::none_of(f.enonces.begin(), f.enonces.end(),
                     [](const Enonce& e) { return e.sorte == Sorte::subroutineconstante; }))
        return;
    const std::size_t nombre = f.enonces.size();
    std::vector<EtapeBloc> etapes(nombre + 1);
    std::vector<bool> vus(nombre, false);
    std::vector<std::size_t> afaire;
    // The ELSEIFs that the IFs' walks test, after the statements' steps.
    std::vector<EtapeBloc> tests;
    // Where the run from the step p may go on, but the statement after it.
    auto suites = [&tests](const EtapeBloc& p, auto&& faire) {
        if ((estsi(p.sorte) || p.sorte == PasBloc::saut))
            faire(p.apres);
        if (p.sorte == PasBloc::sichaine)
            for (int t = 0; t < p.tests; ++t)
                faire(tests[static_cast<std::size_t>(p.premiertest + t)].apres);
    };
    for (std::size_t s = 0; s + 1 < nombre; ++s) {
        if (f.enonces[s].sorte != Sorte::subroutineconstante)
            continue;
        // The statements a run from the block's first one may go through.
        afaire.assign(1, s + 1);
        while (!afaire.empty()) {
            const std::size_t k = afaire.back();
            afaire.pop_back();
            if (k >= nombre || vus[k])
                continue;
            vus[k] = true;
            if (!etape(f, k, etapes[k], tests) && !calculautre(f, f.enonces[k], etapes[k]))
                continue;
            const PasBloc t = etapes[k].sorte;
            if (t != PasBloc::saut && t != PasBloc::rendu)
                afaire.push_back(k + enjambes(t));
            suites(etapes[k], [&afaire](uint16_t j) {
                if (j != aucunenonce)
                    afaire.push_back(j);
            });
        }
    }
    const bool blocs = prendreblocs(f, etapes, tests);
    if (blocs) {
        marquerbouclesrendues(f, etapes, tests);
        etapes.pop_back();
        for (std::size_t k = 0; k < etapes.size(); ++k) {
            EtapeBloc& p = etapes[k];
            if (p.sorte == PasBloc::sichaine)
                p.premiertest += static_cast<int32_t>(nombre);
            if (p.sorte == PasBloc::rendu) {
                p.retour = f.enonces[k];
                p.retour.sorte = Sorte::endsub;
            }
        }
        etapes.insert(etapes.end(), tests.begin(), tests.end());
        f.etapesblocs = std::move(etapes);
    }
    // The runs of element writes, where the steps leave none.
    marquerecritures(f);
}

} // namespace Vexo::rapide
