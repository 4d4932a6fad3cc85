// The statements of the decoded forms that the run loop runs apart: string
// operations, LOOP, ENDLOOP F, CALL, IF and SUBROUTINE in their general
// forms (assignments of worked-out expressions: vexo_affectations.h).
#include "script/interpreter/vexo_lecture.h"

namespace Vexo::rapide
{

namespace
{

// The case tables of the string operations M and N, byte for byte.
struct Casse {
    uint8_t haut[256], bas[256];
    Casse()
    {
        for (int c = 0; c < 256; ++c) {
            haut[c] = static_cast<uint8_t>(cp1252::upper(static_cast<char>(c)));
            bas[c] = static_cast<uint8_t>(cp1252::lower(static_cast<char>(c)));
        }
    }
};
const Casse& casse()
{
    static const Casse c;
    return c;
}

std::string travail; // a text built aside when X reads its own destination

// Numbers read one after another, the decoder's variables set once at the
// end as the last read leaves them. An expression that reads array elements
// may refuse (lire answers false), before anything but decoder variables
// has changed.
struct Lecture {
    const Forme& f;
    int32_t base;
    int32_t adr;
    const Operande* derniere = nullptr;
    double v = 0;
    Traces traces;

    bool lire(const Operande& o)
    {
        if (o.tag == tagexpression) {
            const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
            indtextetab = 0;
            if (x.elements) {
                if (!calculerelements(f, x, base, v, traces))
                    return false;
                adrtableau = traces.tableau;
            } else {
                v = calculercourt(f, x, base);
                adrtableau = 0;
            }
        } else {
            v = valeurnombre(f, o, base);
        }
        adr = adressesuivie(f, o, base, adr, &traces);
        derniere = &o;
        return true;
    }
    void finir()
    {
        if (!derniere)
            return;
        apreslecture(f, *derniere, base, v, &traces);
        adrdest = adr;
    }
};

// True when the statement's numbers, from operand `premier` on, may be read
// here.
bool testvalide(const Forme& f, const Enonce& e, int premier = 0)
{
    const Operande* o = f.operandes.data() + e.premier;
    for (int k = premier; k < e.nops; ++k) {
        if (!nombrevalide(f, o[k]))
            return false;
    }
    return true;
}

// The all-or-any test of the statement's numbers (every one is read): 1
// when it holds, 0 when not, -1 when an element refused.
int tester(Lecture& l, const Enonce& e, bool tous)
{
    const Operande* o = l.f.operandes.data() + e.premier;
    bool chacun = true, un = false;
    for (int k = 0; k < e.nops; ++k) {
        if (!l.lire(o[k]))
            return -1;
        const bool n = nonnul(l.v);
        chacun = chacun && n;
        un = un || n;
    }
    return (tous ? chacun : un) ? 1 : 0;
}

// True when a walk of the statements that reaches the closing statement n
// stops there as the byte walk does: on a byte that starts no statement,
// inside what the form covers.
bool finmarche(const Forme& f, std::size_t n)
{
    const Enonce& t = f.enonces[n];
    if (t.sorte != Sorte::fin || f.indice(t.pos) != n)
        return false;
    const uint8_t b = octet(t.pos);
    return b != tagcommande && b != tagaffectation && b != tagindentation && b != tagcommentaire;
}

} // namespace

namespace
{

// The end of every string operation run here.
[[gnu::always_inline]] inline void finchaine(const Enonce& e)
{
    valtexte.clear();
    drapaffectation = 0;
    ptrinstr = e.suivant;
}

// X: the texts joined, each operand checked before anything is written. An
// operand that is the destination itself reads its old text: the text is
// then built aside.
bool remplacer(const Forme& f, const Enonce& e, const Operande* o, int32_t dest, int32_t adr)
{
    const int nops = e.nops;
    const uint8_t* m = mem();
    bool alias = false;
    for (int k = 1; k < nops; ++k) {
        int32_t s;
        if (!slottexte(m, o[k], s))
            return false;
        alias = alias || s == dest;
        adr = adressetexte(o[k], adr);
    }
    adrtableau = 0;
    std::string& t = vartextes[static_cast<std::size_t>(dest)];
    std::string& c = alias ? travail : t;
    c.clear();
    for (int k = 1; k < nops; ++k)
        ajoutertexte(c, f, m, o[k]);
    if (alias)
        t.swap(travail);
    adrdest = adr;
    apresdernieretexte(m, o[nops - 1]);
    return true;
}

// J: each text added to the destination as its operand is checked; an
// operand that cannot be read here takes the destination back to its old
// text, a prefix of it, before the byte path runs the statement. An operand
// that is the destination itself reads that prefix.
bool ajouter(const Forme& f, const Enonce& e, const Operande* o, int32_t dest, int32_t adr)
{
    const int nops = e.nops;
    const uint8_t* m = mem();
    std::string& t = vartextes[static_cast<std::size_t>(dest)];
    const std::size_t avant = t.size();
    for (int k = 1; k < nops; ++k) {
        int32_t s;
        if (!slottexte(m, o[k], s)) {
            t.resize(avant);
            return false;
        }
        adr = adressetexte(o[k], adr);
        if (s == dest)
            t.append(t, 0, avant);
        else
            ajoutertexte(t, f, m, o[k]);
    }
    adrtableau = 0;
    adrdest = adr;
    apresdernieretexte(m, o[nops - 1]);
    return true;
}

// X and J.
[[gnu::noinline]] bool joindre(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    int32_t dest;
    if (!slottexte(mem(), o[0], dest))
        return false;
    const int32_t adr = adressetexte(o[0], adrdest);
    if (!(e.lettre == 'X' ? remplacer(f, e, o, dest, adr) : ajouter(f, e, o, dest, adr)))
        return false;
    finchaine(e);
    return true;
}

// T: the number's text written into the destination, a whole number's
// digits straight over it. The number is read after the destination: of
// what reading the destination sets, only adrdest outlives the number's
// read (the evaluator reads none of the others).
[[gnu::noinline]] bool ecrirenombre(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    int32_t dest;
    if (!slottexte(mem(), o[0], dest) || !nombrevalide(f, o[1])) // decoded with one number
        return false;
    adrtableau = 0;
    adrdest = adressetexte(o[0], adrdest);
    lirenombre(f, o[1]);
    std::string& t = vartextes[static_cast<std::size_t>(dest)];
    int64_t n;
    if (entierT(valnum, n))
        ecrireentier(n, t);
    else
        ecrirenombreT(valnum, t);
    finchaine(e);
    return true;
}

// L, M and N: the destination's length, or its text in capitals or small
// letters.
[[gnu::noinline]] bool mesurer(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    int32_t dest;
    if (!slottexte(m, o[0], dest) || (e.lettre == 'L' && !testvalide(f, e, 1)))
        return false;
    adrtableau = 0;
    std::string& t = vartextes[static_cast<std::size_t>(dest)];
    if (e.lettre == 'L') {
        apreslecturetextes(m, o, 1);
        rendre(f, o[1], static_cast<double>(t.size()));
    } else {
        const uint8_t* table = e.lettre == 'M' ? casse().haut : casse().bas;
        for (char& c : t)
            c = static_cast<char>(table[static_cast<uint8_t>(c)]);
        apreslecturetextes(m, o, 1);
    }
    finchaine(e);
    return true;
}

} // namespace

// The string operations X, J, T, L, M and N.
bool operationchaine(const Forme& f, const Enonce& e)
{
    switch (e.lettre) {
    case 'X':
    case 'J':
        return joindre(f, e);
    case 'T':
        return ecrirenombre(f, e);
    default:
        return mesurer(f, e);
    }
}

// LOOP A, D, G.
bool boucle(const Forme& f, const Enonce& e, const Operande* o)
{
    double compte = 1;
    if (e.sorte != Sorte::loopD) {
        if (!nombrevalide(f, o[0]))
            return false;
        lirenombre(f, o[0]);
        compte = valnum;
        if (e.sorte == Sorte::loopA) {
            const double n = std::fabs(std::trunc(valnum));
            compte = n == 0 ? 0 : n - 1;
        }
    }
    ptrinstr = e.suivant;
    empilerboucle(compte);
    return true;
}

// ENDLOOP F: the stepped count, written into its variable.
bool finboucleF(const Forme& f, const Enonce& e, const Operande* o)
{
    if (!nombrevalide(f, o[0]) || !nombrevalide(f, o[1]) || !nombrevalide(f, o[2]))
        return false;
    const int32_t base = baselocales;
    const double limite = valeurnombre(f, o[0], base), pas = valeurnombre(f, o[1], base);
    tabargs[0] = limite;
    tabargs[1] = pas;
    adrdest = adressesuivie(f, o[1], base, adressesuivie(f, o[0], base, adrdest));
    Boucle* b = interieure();
    ptrinstr = e.suivant;
    if (pas == 0) {
        rendre(f, o[2], b ? b->compte : 0);
        if (b)
            depilerboucle();
        return true;
    }
    if (!b || b->proprietaire != scriptexec) {
        rendre(f, o[2], 0);
        return true;
    }
    const double v = b->compte + pas;
    if ((pas > 0 && v > limite) || (pas < 0 && v < limite)) {
        depilerboucle();
        rendre(f, o[2], v - pas);
        return true;
    }
    b->compte = v;
    rendre(f, o[2], v);
    sauterdebut(*b);
    return true;
}

// CALL A (script, numbers) and B (numbers, the running script).
bool appel(const Forme& f, const Enonce& e, const Operande* o)
{
    for (int k = 0; k < e.nops; ++k) {
        if (!nombrevalide(f, o[k]))
            return false;
    }
    int k = 0;
    double s = scriptexec;
    if (e.sorte == Sorte::callA) {
        lirenombre(f, o[0]);
        s = valnum;
        k = 1;
    }
    ptrinstr = k < e.nops ? o[k].pos : e.suivant;
    const auto cible = static_cast<int32_t>(borner(std::trunc(s), 0, 640));
    if (cible == 0) {
        ptrinstr = e.suivant;
        return true;
    }
    const int32_t tete = verifiercible(cible);
    if (tete == 0)
        return true;
    if (k < e.nops) {
        // The numbers go into the called script's locals, then the decoder's
        // variables are those of the last one read.
        const int32_t base = baselocales;
        int32_t adr = adrdest;
        for (int i = 0; k < e.nops - 1; ++k, ++i) {
            const double v = valeurnombre(f, o[k], base);
            if (i < 10)
                ecrire8(mem(), tete + EnteteScript::locales + 8 * i, v);
            adr = adressesuivie(f, o[k], base, adr);
        }
        adrdest = adr;
        lirenombre(f, o[k]);
        const int i = e.nops - 1 - (e.sorte == Sorte::callA);
        if (i < 10)
            ecrire8(mem(), tete + EnteteScript::locales + 8 * i, valnum);
    }
    empiler(tete, e.suivant);
    return true;
}

// IF: its test, and when it fails the walk worked out at decoding, testing
// the IF and ELSEIF statements on the way. Everything the test and the walk
// may read is checked before anything is read.
bool si(const Forme& f, const Enonce& e)
{
    const Saut& s = f.sauts[static_cast<std::size_t>(e.aux)];
    const uint32_t* c = f.candidats.data() + s.premier;
    if (!testvalide(f, e))
        return false;
    for (uint32_t k = 0; k < s.nombre; ++k) {
        if (!testvalide(f, f.enonces[c[k] & 0xFFFF]))
            return false;
    }
    const uint8_t l = e.lettre;
    if (l <= 'F' && scriptexec >= 0 && scriptexec / 10 < 66)
        posretest[static_cast<std::size_t>(scriptexec / 10)] = e.pos + 4;
    Lecture lecture{f, baselocales, adrdest, nullptr, 0, {}};
    const bool tous = l == 'A' || l == 'C' || l == 'E' || l == 'H' || l == 'J';
    int32_t suite = e.suivant;
    int r = tester(lecture, e, tous);
    if (r == 0) {
        suite = s.arret;
        for (uint32_t k = 0; k < s.nombre; ++k) {
            const Enonce& t = f.enonces[c[k] & 0xFFFF];
            r = tester(lecture, t, (c[k] & toutes) != 0);
            if (r != 0) {
                suite = t.suivant;
                break;
            }
        }
    }
    if (r < 0)
        return false;
    ptrinstr = suite;
    lecture.finir();
    return true;
}

// SUBROUTINE: the first block from here whose numbers hold the key; none:
// the run ends.
bool sousroutine(const Forme& f, uint16_t i)
{
    const uint8_t* m = mem();
    const double cle = std::trunc(lire8(m, baselocales));
    uint16_t k = i;
    for (;;) {
        const Enonce& s = f.enonces[k];
        const Operande* o = f.operandes.data() + s.premier;
        if (s.sorte == Sorte::subroutineconstante) {
            for (int j = 0; j < s.nops; ++j) {
                const double v = o[j].valeur;
                if ((o[j].n ? v : std::trunc(v)) == cle) {
                    apreslitteral(v);
                    ptrinstr = s.suivant;
                    return true;
                }
            }
            apreslitteral(o[s.nops - 1].valeur);
        } else {
            for (int j = 0; j < s.nops; ++j) {
                if (!nombrevalide(f, o[j]))
                    return false;
                lirenombre(f, o[j]);
                if (std::trunc(valnum) == cle) {
                    ptrinstr = s.suivant;
                    return true;
                }
            }
        }
        auto prochain = std::upper_bound(f.blocs.begin(), f.blocs.end(), k);
        if (prochain != f.blocs.end()) {
            const Sorte t = f.enonces[*prochain].sorte;
            if (t != Sorte::subroutine && t != Sorte::subroutineconstante)
                return false;
            k = *prochain;
            continue;
        }
        if (!finmarche(f, f.enonces.size() - 1))
            return false;
        ptrinstr = s.suivant;
        drapretour = 1;
        return true;
    }
}

} // namespace Vexo::rapide
