#include "script/interpreter/vexo_blocappel.h"

#include <algorithm>
#include <vector>

#include "script/interpreter/vexo_bouclecourte.h"
#include "script/interpreter/vexo_fonctions.h"
#include "script/interpreter/vexo_lecture.h"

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
    p.dest = adresse;
    p.destbase = genre == 2;
}

// local = operand (op operand): `d = a` or `d = a op b`, a and b plain, as
// affectationde runs it. (Into a named variable, an assignment leaves
// typeoperande as it was: not taken, so that each statement taken leaves
// all the decoder's variables that any of them leaves.)
bool affectation(const Enonce& e, const Operande* o, EtapeBloc& p)
{
    if ((e.nops != 2 && e.nops != 3) || o[0].tag != taglocale || o[1].op > 2 ||
        (e.nops == 3 && (o[2].op < 3 || o[2].op > 14)))
        return false;
    p.cible = o[0].adresse;
    for (int j = 1; j < e.nops; ++j)
        operande(p, j == 1, static_cast<uint8_t>(o[j].op % 3), o[j].adresse, o[j].valeur);
    p.op = e.nops == 3 ? static_cast<uint8_t>(o[2].op / 3) : 0;
    p.sorte = e.nops == 2 && p.genrea == 2 ? PasBloc::copie : PasBloc::affectation;
    // adrdest: the last term that names a place, else the destination (read
    // first); adrlocale: the last term when a local.
    placer(p, 2, p.cible);
    if (p.genrea != 0)
        placer(p, p.genrea, p.a);
    const uint8_t dernier = e.nops == 3 ? p.genreb : p.genrea;
    if (e.nops == 3 && dernier != 0)
        placer(p, dernier, p.b);
    p.localebase = dernier == 2;
    p.locale = dernier == 2 ? (e.nops == 3 ? p.b : p.a) : 0;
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
    p.cible = o[0].adresse;
    operande(p, true, 2, c[0].adresse, 0);
    operande(p, false, 2, c[1].index, 0);
    // The destination read as a number first (lirenombre), then what
    // apresexpression leaves.
    p.localebase = x.locale == Apres::locale;
    p.locale = p.localebase ? x.placelocale : 0;
    if (x.dest == Apres::aucune)
        placer(p, 2, p.cible);
    else
        placer(p, x.dest == Apres::locale ? 2 : 1, x.placedest);
    p.variable = x.lecture != Apres::aucune ? x.placevariable : 0;
    p.type = x.lecture == Apres::connue ? typenombre : typelocale;
    return true;
}

// IF of one number that compares a plain operand with a literal or two
// plain operands, as siunique runs it and apresplatlue leaves it.
bool si(const Forme& f, const Enonce& e, const Operande* o, EtapeBloc& p)
{
    if (e.nops != 1 || o[0].tag != tagexpression || e.lettre > 'F')
        return false;
    const Expression& x = f.expressions[static_cast<std::size_t>(o[0].adresse)];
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
    p.sorte = p.genrea != 2   ? PasBloc::si
              : p.genreb == 2 ? PasBloc::sill
              : p.genreb == 0 ? PasBloc::siln
                              : PasBloc::si;
    if (x.dest == Apres::aucune || x.dest == Apres::element)
        return false; // (leaves adrdest as it was)
    p.localebase = x.locale == Apres::locale;
    p.locale = x.placelocale;
    placer(p, x.dest == Apres::locale ? 2 : 1, x.placedest);
    p.type = static_cast<uint8_t>(typeexpression);
    p.cible = e.pos + 4;
    p.arret = f.sauts[static_cast<std::size_t>(e.aux)].arret;
    p.apres = e.cible;
    return true;
}

// The statement k of f worked out for the routine into p: false when it is
// of none of its shapes.
bool etape(const Forme& f, std::size_t k, EtapeBloc& p)
{
    const Enonce& e = f.enonces[k];
    const Operande* o = f.operandes.data() + e.premier;
    p = EtapeBloc{};
    p.suivant = e.suivant;
    switch (e.sorte) {
    case Sorte::affectation:
        return affectation(e, o, p);
    case Sorte::affectationcalculee:
        return calcul(f, e, o, p);
    case Sorte::siunique:
        return si(f, e, o, p);
    case Sorte::endif:
        p.sorte = PasBloc::finsi;
        return true;
    default:
        return false;
    }
}

bool estsi(PasBloc s)
{
    return s == PasBloc::si || s == PasBloc::sill || s == PasBloc::siln;
}

// The value of the plain operand of kind genre at adresse (a literal's
// value v): false, nothing read, when it is a named variable that holds no
// number.
[[gnu::always_inline]] inline bool lire(uint8_t genre, int32_t adresse, double& v, const uint8_t* m,
                                        int32_t base)
{
    if (genre == 0)
        return true;
    if (genre == 2) {
        v = lire8(m, base + adresse);
        return true;
    }
    if (!genrenumerique(m[adresse - 2]))
        return false;
    v = valeurvariable(m, adresse);
    return true;
}

// Whether the comparison of issues holds of a and b, as tientcotes works
// it out.
[[gnu::always_inline]] inline bool tient(uint8_t issues, double a, double b)
{
    const unsigned issue = a < b ? 1u : a > b ? 4u : a == b ? 2u : 8u;
    return (issues & issue) != 0;
}

} // namespace

void marquerblocs(Forme& f)
{
    f.etapesblocs.clear();
    // A form without a block (a main script, mostly) makes no table.
    if (std::none_of(f.enonces.begin(), f.enonces.end(),
                     [](const Enonce& e) { return e.sorte == Sorte::subroutineconstante; }))
        return;
    const std::size_t nombre = f.enonces.size();
    std::vector<EtapeBloc> etapes(nombre + 1);
    std::vector<bool> vus(nombre, false);
    std::vector<std::size_t> afaire;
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
            if (!etape(f, k, etapes[k]))
                continue;
            afaire.push_back(k + 1);
            if (estsi(etapes[k].sorte) && etapes[k].apres != aucunenonce)
                afaire.push_back(etapes[k].apres);
        }
    }
    // The routine's own cost is that of a few statements run one by one:
    // a block is taken when each run from its first statement runs three
    // statements that read operands before one it does not take, or when
    // one may run a MOD, MAX or MIN (dearer one by one). Jumps go forward:
    // from the last statement back.
    std::vector<uint32_t> moins(nombre + 1, 0);
    std::vector<bool> calculs(nombre + 1, false);
    for (std::size_t k = nombre; k-- > 0;) {
        const EtapeBloc& p = etapes[k];
        if (p.sorte == PasBloc::aucun)
            continue;
        uint32_t m = moins[k + 1];
        bool c = calculs[k + 1];
        if (estsi(p.sorte)) {
            const bool loin = p.apres != aucunenonce;
            m = std::min(m, loin ? moins[p.apres] : 0);
            c = c || (loin && calculs[p.apres]);
        }
        moins[k] = m + (p.sorte == PasBloc::finsi ? 0 : 1);
        calculs[k] = c || p.sorte == PasBloc::calcul;
    }
    bool blocs = false;
    for (std::size_t s = 0; s + 1 < nombre; ++s) {
        Enonce& e = f.enonces[s + 1];
        if (f.enonces[s].sorte == Sorte::subroutineconstante && e.sorte != Sorte::premierbloc &&
            (moins[s + 1] >= 3 || calculs[s + 1])) {
            etapes[s + 1].origine = e.sorte;
            e.sorte = Sorte::premierbloc;
            blocs = true;
        }
    }
    if (blocs) {
        etapes.pop_back();
        f.etapesblocs = std::move(etapes);
    }
}

Suite blocappel(const Forme& f, const Enonce& premier, uint32_t& n, int32_t* retest, const Enonce* commande)
{
    const Enonce* const enonces = f.enonces.data();
    const EtapeBloc* const etapes = f.etapesblocs.data();
    // The statement to run and its step.
    const Enonce* e = &premier;
    const EtapeBloc* p = etapes + (e - enonces);
    if (((modefiltre | troncature) != 0) | (retest == nullptr))
        return {commande, e};
    uint8_t* const m = mem();
    const int32_t base = baselocales;
    uint8_t* const locales = m + base;
    // Of the decoder's variables, the statement that left them last (each
    // step leaves them all), the value it left, the last assignment's value;
    // an IF ran, an assignment ran.
    const EtapeBloc* dernier = nullptr;
    double valeur = 0, brute = 0;
    bool compare = false, affecte = false;
    int32_t ptr = 0;
    // The statements run before e.
    uint32_t compte = n - 1;
    double a, b;
    for (;;) {
        switch (p->sorte) {
        case PasBloc::finsi:
            commande = e;
            ptr = p->suivant;
            ++p;
            ++e;
            goto suivant;
        case PasBloc::copie:
            a = lire8(locales, p->a);
            break;
        case PasBloc::calcul:
            a = lire8(locales, p->a);
            b = lire8(locales, p->b);
            a = p->op == 0 ? reste(a, b) : p->op == 1 ? plusgrand(a, b) : pluspetit(a, b);
            break;
        case PasBloc::affectation:
            // As affectationde: each variable checked, nothing written
            // before the value.
            a = p->va;
            if (!lire(p->genrea, p->a, a, m, base))
                goto fin;
            if (p->op != 0) {
                b = p->vb;
                if (!lire(p->genreb, p->b, b, m, base))
                    goto fin;
                operer(p->op, a, b);
            }
            break;
        case PasBloc::sill:
            a = lire8(locales, p->a);
            b = lire8(locales, p->b);
            goto si;
        case PasBloc::siln:
            a = lire8(locales, p->a);
            b = p->vb;
            goto si;
        case PasBloc::si:
            a = p->va;
            b = p->vb;
            if (!lire(p->genrea, p->a, a, m, base) || !lire(p->genreb, p->b, b, m, base))
                goto fin;
            goto si;
        default:
            goto fin;
        }
        // An assignment into a local.
        ecrire8(locales, p->cible, a);
        dernier = p;
        valeur = brute = a;
        affecte = true;
        ptr = p->suivant;
        ++p;
        ++e;
        goto suivant;
    si:
        // An IF, as siunique runs it.
        dernier = p;
        compare = true;
        *retest = p->cible;
        commande = e;
        if (tient(p->issues, a, b)) {
            valeur = 1;
            ptr = p->suivant;
            ++p;
            ++e;
        } else {
            valeur = 0;
            ptr = p->arret;
            const uint16_t j = p->apres;
            if (j == aucunenonce) {
                ++compte;
                e = nullptr;
                break;
            }
            p = etapes + j;
            e = enonces + j;
        }
    suivant:
        // The next one, unless the watch falls on it.
        if (veilledue(++compte + 1))
            break;
    }
fin:
    if (compte != n - 1) {
        if (dernier) {
            adrtableau = 0;
            indtexte = 0;
            numnom = 0;
            adrlocale = dernier->locale + (dernier->localebase ? base : 0);
            valnum = valeur;
            adrdest = dernier->dest + (dernier->destbase ? base : 0);
            adrvariable = dernier->variable;
            nomtableau = false;
            typeoperande = dernier->type;
        }
        if (compare)
            indtextetab = 0;
        if (affecte) {
            valeurbrute = brute;
            drapaffectation = 0;
        }
        ptrinstr = ptr;
        n = compte;
    }
    return {commande, e};
}

} // namespace Vexo::rapide
