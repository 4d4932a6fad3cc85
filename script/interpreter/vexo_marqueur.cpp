// MARKER: numbered and text markers inside a script, searches, the return
// to the searching statement and a bookmark per script.
#include <algorithm>
#include <cstring>

#include "platform/text/cp1252.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_directes.h"
#include "script/interpreter/vexo_forme.h"
#include "script/interpreter/vexo_interne.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_sautsboucles.h"

namespace Vexo
{

namespace
{

constexpr Instr codemarker = Instr::MARKER;

std::size_t indexscript()
{
    return static_cast<std::size_t>(scriptexec >= 0 && scriptexec / 10 < 66 ? scriptexec / 10 : 0);
}

bool accordnombre(int code, double m, double v)
{
    switch (code) {
    case 0:
        return m == v;
    case 1:
        return m != v;
    case 2:
        return m < v;
    case 3:
        return m > v;
    case 4:
        return m <= v;
    case 5:
        return m >= v;
    default:
        return true;
    }
}

// The MARKER statement at p met by a search: C ends the section; a marker
// of the letter is read and compared. Answers absent to go on.
Issue examiner(int32_t p, uint8_t lettre, int code, double v, const std::string& t)
{
    const uint8_t l = lettreenonce(p);
    if (l == 'C') {
        ptrinstr = enoncesuivant(p);
        return Issue::section;
    }
    if (l != lettre)
        return Issue::absent;
    ptrinstr = p + 5;
    bool ok;
    if (lettre == 'A') {
        lireoperande(modenombre);
        if (etatexec != 0)
            return Issue::absent;
        ok = accordnombre(code, valnum, v);
    } else {
        lireoperande(modetexte);
        if (etatexec != 0)
            return Issue::absent;
        bool egal = cp1252::upper(valtexte) == t;
        ok = code == 2 || (code == 0 ? egal : !egal);
    }
    if (!ok)
        return Issue::absent;
    ptrinstr = enoncesuivant(p);
    return Issue::trouve;
}

// True when the walk of the form's statements ends where the walk of the
// bytes ends: on a byte that starts no statement.
bool finsure(const Forme& f)
{
    const int32_t fin = f.enonces.back().pos;
    const uint8_t b = octet(fin);
    return b != tagcommande && b != tagaffectation && b != tagindentation && b != tagcommentaire;
}

// The search from a statement of a decoded form goes from one MARKER
// statement to the next, found once when the form was built, while no form
// changes; p answers where the walk of the bytes is to go on otherwise.
bool chercherdanslaforme(int32_t& p, uint8_t lettre, int code, double v, const std::string& t, Issue& issue)
{
    if (!decodageactif())
        return false;
    const Forme* f = formeen(p);
    const uint16_t k = f ? f->indice(p) : aucunenonce;
    if (k == aucunenonce || !finsure(*f))
        return false;
    const uint32_t generation = generationformes;
    for (auto m = std::lower_bound(f->marqueurs.begin(), f->marqueurs.end(), k); m != f->marqueurs.end();
         ++m) {
        const int32_t q = f->enonces[*m].pos;
        issue = examiner(q, lettre, code, v, t);
        if (issue != Issue::absent || etatexec != 0)
            return true;
        if (generation != generationformes) { // an operand's function wrote into the code
            p = enoncesuivant(q);
            return p == 0;
        }
    }
    issue = Issue::absent;
    return true;
}

// Walks from p for a marker of `lettre` (A numbers, B texts) that matches;
// answers trouve with ptrinstr after it, or section after a MARKER C.
Issue chercher(int32_t p, uint8_t lettre, int code, double v, const std::string& t)
{
    Issue issue = Issue::absent;
    if (chercherdanslaforme(p, lettre, code, v, t, issue))
        return issue;
    for (;;) {
        if (octet(p) == tagcommande && codeenonce(p) == codemarker) {
            issue = examiner(p, lettre, code, v, t);
            if (issue != Issue::absent || etatexec != 0)
                return issue;
        }
        int32_t s = enoncesuivant(p);
        if (s == 0)
            return Issue::absent;
        p = s;
    }
}

// rapide::lirenombre of the number o, an expression read out of line by
// OperandesDecodes (a copy of the evaluator's road made here went among
// the handler's code and moved the run loop's).
[[gnu::always_inline]] inline void lirenombrede(const Forme& f, const Operande& o)
{
    if (o.tag == tagexpression)
        OperandesDecodes(f, &o, 1, 0).lire(0);
    else
        rapide::lirenombre(f, o);
}
// rapide::liretexte of the text o, read out of line by OperandesDecodes
// (for the same reason).
[[gnu::always_inline]] inline void liretextede(const Forme& f, const Operande& o)
{
    OperandesDecodes(f, &o, 1, 0).lireentexte(0);
}

// True when the text of the literal marker operand o, in capitals, is t.
[[gnu::section(VEXO_APRES_CODE)]] bool textemarque(const Forme& f, const Operande& o, const std::string& t)
{
    if (o.texte.longueur != t.size())
        return false;
    const char* c = f.textes.data() + o.texte.debut;
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (cp1252::upper(c[k]) != t[k])
            return false;
    }
    return true;
}

// The search of a decoded MARKER D .. K from the statement k of f on, as
// chercher walks it: the MARKER statements of the form, those of `lettre`
// whose operand is a literal (or a plain variable or local for a number)
// compared without the bytes. The operand of the last literal compared is
// read once the walk ends, for what its reading leaves; ptrinstr after the
// marker found or the section's end. Answers `inconnue`, having changed
// nothing but the decoder's variables, when the walk meets a marker of
// `lettre` of another operand (an expression, which may call out) or a
// statement left to the bytes: the byte path searches then.
[[gnu::section(VEXO_APRES_CODE)]] Issue chercherdecode(const Forme& f, uint16_t k, uint8_t lettre, int code,
                                                       double v, const std::string& t)
{
    const Enonce* lu = nullptr;
    auto finir = [&](Issue issue, int32_t suite) {
        if (lu) {
            const Operande& o = f.operandes[lu->premier];
            if (lettre == 'A')
                lirenombrede(f, o);
            else
                liretextede(f, o);
        }
        if (issue != Issue::absent)
            ptrinstr = suite;
        return issue;
    };
    for (auto m = std::lower_bound(f.marqueurs.begin(), f.marqueurs.end(), k); m != f.marqueurs.end(); ++m) {
        const Enonce& s = f.enonces[*m];
        // (A statement left to the bytes, as one that reaches beyond the
        // script, is examined from its bytes.)
        if (s.sorte == Sorte::octets)
            return Issue::inconnue;
        if (s.lettre == 'C')
            return finir(Issue::section, s.suivant);
        if (s.lettre != lettre)
            continue;
        const Operande* o = s.sorte == Sorte::marque ? &f.operandes[s.premier] : nullptr;
        bool ok;
        if (o && lettre == 'A' && o->tag == tagnombre) {
            lu = &s;
            ok = accordnombre(code, o->valeur, v);
        } else if (o && lettre == 'A' && (o->tag == tagvariable || o->tag == taglocale) &&
                   rapide::nombrevalide(f, *o)) {
            lu = nullptr;
            lirenombrede(f, *o);
            ok = accordnombre(code, valnum, v);
        } else if (o && lettre == 'B' && o->tag == tagtexte) {
            lu = &s;
            const bool egal = textemarque(f, *o, t);
            ok = code == 2 || (code == 0 ? egal : !egal);
        } else {
            return Issue::inconnue;
        }
        if (ok)
            return finir(Issue::trouve, s.suivant);
    }
    return finir(Issue::absent, 0);
}

// The walk of a search from one statement of a form, worked out once while
// no form changes: the markers of a literal of its letter it compares, in
// order, each with where the run goes on after it, and how it ends (at a
// MARKER C, at the end of the statements). Kept for the walks whose every
// marker of the letter is a literal, up to `plein` of them, the form's walk
// ending where the walk of the bytes ends. A search of a text keeps its
// markers' texts in capitals, one after another in `majuscules`, and, while
// it searches a literal, the marker each code finds. (Of the letter 0, no
// marker: the end of MARKER L's section.)
struct Plan {
    static constexpr int plein = rapide::marquesplan;
    static constexpr int placetextes = 240;
    const Enonce* e = nullptr; // the search
    uint32_t generation = 0;
    uint16_t depart = aucunenonce;
    bool valable = false;
    uint8_t nombre = 0;
    Issue fin = Issue::absent;
    int32_t suite = 0; // after the MARKER C that ends the section
    int32_t suivants[plein];
    union {
        double valeurs[plein];
        struct {
            uint32_t operandes[plein]; // each marker's operand in Forme::operandes
            uint8_t debuts[plein], longueurs[plein];
            // The marker found by each code (0 .. 2) of a literal text: its
            // place, `nombre` when none, `inconnu` not worked out yet.
            uint8_t trouves[3];
            char majuscules[placetextes];
        };
    };
};
constexpr uint8_t inconnu = 0xFF;
constexpr uint32_t litteral = 0xFFFFFFFF;
// (On the heap, made once and kept: 14 kB more among the engine's
// variables, or a vector's constructor and destructor among the program's,
// moved the run loop's code.)
constexpr std::size_t nombreplans = 64;
Plan* plans = nullptr;

// The walk of a search of a number whose plan is not `valable`, kept at
// the plan's place in `plans`, worked out once while no form changes
// (etablircalculs): the markers of A it compares when they are literals,
// plain variables or locals, or expressions that read no element and call
// no function that acts (`valable`), each with its operand in
// Forme::operandes (`litteral` for a literal, its number in valeurs) and
// where the run goes on after it, and how it ends; the search, the forms'
// generation and the start it was worked out for. (A table of its own,
// made by its routines: the plan's routines keep their code.)
struct Calculs {
    const Enonce* e = nullptr;
    uint32_t generation = 0;
    uint16_t depart = aucunenonce;
    bool valable = false;
    uint8_t nombre = 0;
    Issue fin = Issue::absent;
    int32_t suite = 0;
    uint32_t nombres[Plan::plein];
    int32_t suivants[Plan::plein];
    double valeurs[Plan::plein];
};
// (Among the zeroed data after the others: a new variable among the
// engine's moved them.)
alignas(8) [[gnu::section(".lbss.marques_calculs")]] Calculs* calculs = nullptr;

[[gnu::section(VEXO_APRES_CODE)]] void etablir(Plan& p, const Forme& f, const Enonce& e, uint16_t k,
                                               uint8_t lettre)
{
    p.e = &e;
    p.generation = generationformes;
    p.depart = k;
    p.valable = false;
    p.nombre = 0;
    if (!finsure(f))
        return;
    int place = 0;
    for (auto m = std::lower_bound(f.marqueurs.begin(), f.marqueurs.end(), k); m != f.marqueurs.end(); ++m) {
        const Enonce& s = f.enonces[*m];
        if (s.sorte == Sorte::octets)
            return;
        if (s.lettre == 'C') {
            p.fin = Issue::section;
            p.suite = s.suivant;
            p.valable = true;
            break;
        }
        if (s.lettre != lettre)
            continue;
        if (s.sorte != Sorte::marque || p.nombre == Plan::plein)
            return;
        const Operande& o = f.operandes[s.premier];
        if (lettre == 'A') {
            if (o.tag != tagnombre)
                return;
            p.valeurs[p.nombre] = o.valeur;
        } else {
            if (o.tag != tagtexte || o.texte.longueur > static_cast<uint32_t>(Plan::placetextes - place))
                return;
            p.operandes[p.nombre] = s.premier;
            p.debuts[p.nombre] = static_cast<uint8_t>(place);
            p.longueurs[p.nombre] = static_cast<uint8_t>(o.texte.longueur);
            const char* c = f.textes.data() + o.texte.debut;
            for (uint32_t j = 0; j < o.texte.longueur; ++j)
                p.majuscules[place++] = cp1252::upper(c[j]);
        }
        p.suivants[p.nombre] = s.suivant;
        ++p.nombre;
    }
    if (!p.valable)
        p.fin = Issue::absent;
    p.valable = true;
    if (lettre == 'B')
        p.trouves[0] = p.trouves[1] = p.trouves[2] = inconnu;
}

// The plan of the search e from the statement k, worked out when the one
// kept is another's.
[[gnu::always_inline]] inline Plan& plande(const Forme& f, const Enonce& e, uint16_t k, uint8_t lettre)
{
    if (!plans) [[unlikely]]
        plans = new Plan[nombreplans];
    Plan& p = plans[(reinterpret_cast<uintptr_t>(&e) / sizeof(Enonce)) % nombreplans];
    if (p.e != &e || p.generation != generationformes || p.depart != k)
        etablir(p, f, e, k, lettre);
    return p;
}

// The first of the n numbers m that the comparison `code` of v holds, or n.
[[gnu::always_inline]] inline int premieraccord(int code, const double* m, int n, double v)
{
    int j = 0;
    switch (code) {
    case 0:
        while (j < n && !(m[j] == v))
            ++j;
        return j;
    case 1:
        while (j < n && !(m[j] != v))
            ++j;
        return j;
    case 2:
        while (j < n && !(m[j] < v))
            ++j;
        return j;
    case 3:
        while (j < n && !(m[j] > v))
            ++j;
        return j;
    case 4:
        while (j < n && !(m[j] <= v))
            ++j;
        return j;
    case 5:
        while (j < n && !(m[j] >= v))
            ++j;
        return j;
    default:
        return 0;
    }
}

// The walk c of the search e from the statement k of f (Calculs), as
// etablir works out a plan's. (Out of line, in the room of the text
// searches' section: the searches' routines keep their code.)
[[gnu::noinline, gnu::section("vexo.marques_calculs")]] void etablircalculs(Calculs& c, const Forme& f,
                                                                            const Enonce& e, uint16_t k)
{
    c.e = &e;
    c.generation = generationformes;
    c.depart = k;
    c.valable = false;
    c.nombre = 0;
    c.fin = Issue::absent;
    for (auto m = std::lower_bound(f.marqueurs.begin(), f.marqueurs.end(), k); m != f.marqueurs.end(); ++m) {
        const Enonce& s = f.enonces[*m];
        if (s.sorte == Sorte::octets)
            return;
        if (s.lettre == 'C') {
            c.fin = Issue::section;
            c.suite = s.suivant;
            break;
        }
        if (s.lettre != 'A')
            continue;
        if (s.sorte != Sorte::marque || c.nombre == Plan::plein)
            return;
        const Operande& o = f.operandes[s.premier];
        if (o.tag == tagexpression) {
            const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
            if (x.elements || x.effets)
                return;
        } else if (o.tag != tagnombre && o.tag != tagvariable && o.tag != taglocale) {
            return;
        }
        c.nombres[c.nombre] = o.tag == tagnombre ? litteral : s.premier;
        c.valeurs[c.nombre] = o.valeur;
        c.suivants[c.nombre] = s.suivant;
        ++c.nombre;
    }
    c.valable = true;
}

// chercherplan of a plan that is not `valable`: by the walk of its
// Calculs when it is one, as chercherdecode, each marker's number read
// when the walk reaches it, over what the literal compared before it
// left; else chercherdecode's. Inconnue, nothing changed but the decoder's
// variables, when a number cannot be read here (a named variable that
// holds no number): the bytes search then, and give its error. (t: as
// chercherdecode's, the text of no search of a number.)
[[gnu::noinline, gnu::section("vexo.marques_calculs")]] Issue
chercherhorsplan(const Forme& f, uint16_t k, const Plan& p, int code, double v, const std::string& t)
{
    if (!calculs)
        calculs = new Calculs[nombreplans];
    Calculs& c = calculs[&p - plans];
    if (c.e != p.e || c.generation != generationformes || c.depart != k)
        etablircalculs(c, f, *p.e, k);
    if (!c.valable)
        return chercherdecode(f, k, 'A', code, v, t);
    const int n = c.nombre;
    bool enattente = false; // the marker compared last a literal, not read
    int j = 0;
    for (; j < n; ++j) {
        double w = c.valeurs[j];
        if (c.nombres[j] == litteral) {
            enattente = true;
        } else {
            const Operande& o = f.operandes[c.nombres[j]];
            if (!rapide::nombrevalide(f, o))
                return Issue::inconnue;
            if (enattente)
                apreslitteral(c.valeurs[j - 1]);
            enattente = false;
            lirenombrede(f, o);
            w = valnum;
        }
        // accordnombre by the outcome's bit among those of the code (a
        // nibble each, 0 to 6: = <> < > <= >= and the code that always
        // holds), without a table of jumps among the read-only data.
        const unsigned issue = w < v ? 1u : w > v ? 4u : w == v ? 2u : 8u;
        if (((0xF6341D2u >> (4 * code)) & issue) != 0)
            break;
    }
    if (enattente)
        apreslitteral(c.valeurs[j < n ? j : n - 1]);
    if (j < n) {
        ptrinstr = c.suivants[j];
        return Issue::trouve;
    }
    if (c.fin == Issue::section)
        ptrinstr = c.suite;
    return c.fin;
}

// The search of a number by its plan, when there is one for the statement
// e from the statement k: as chercherdecode.
[[gnu::section(VEXO_APRES_CODE)]] Issue chercherplan(const Forme& f, const Enonce& e, uint16_t k, int code,
                                                     double v)
{
    const Plan& p = plande(f, e, k, 'A');
    if (!p.valable)
        return finsure(f) ? chercherhorsplan(f, k, p, code, v, std::string()) : Issue::inconnue;
    const int n = p.nombre;
    const int j = premieraccord(code, p.valeurs, n, v);
    if (j < n) {
        apreslitteral(p.valeurs[j]);
        ptrinstr = p.suivants[j];
        return Issue::trouve;
    }
    if (n > 0)
        apreslitteral(p.valeurs[n - 1]);
    if (p.fin == Issue::section)
        ptrinstr = p.suite;
    return p.fin;
}

// True when the text t, in capitals, is the j-th text of the plan p.
[[gnu::always_inline]] inline bool textedeplan(const Plan& p, int j, std::string_view t)
{
    if (p.longueurs[j] != t.size())
        return false;
    const char* c = p.majuscules + p.debuts[j];
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (cp1252::upper(t[k]) != c[k])
            return false;
    }
    return true;
}

// The first text of the plan p that the comparison `code` (0 .. 2) of t
// holds, or p.nombre.
[[gnu::always_inline]] inline int premiertexte(const Plan& p, int code, std::string_view t)
{
    const int n = p.nombre;
    if (code == 2)
        return 0;
    int j = 0;
    while (j < n && textedeplan(p, j, t) != (code == 0))
        ++j;
    return j;
}

// The search of the text of the operand o by the plan of the statement e
// from k, as chercherdecode: the decoder's variables that the last marker
// compared leaves, or, none compared, those of reading o when `lire` (F and
// G read it last before their walk; J and K read their numbers after it).
[[gnu::section(VEXO_APRES_CODE)]] Issue cherchertexte(const Forme& f, const Enonce& e, uint16_t k, int code,
                                                      const Operande& o, bool lire)
{
    Plan& p = plande(f, e, k, 'B');
    const std::string_view t = rapide::textede(f, rapide::mem(), o);
    if (!p.valable) {
        if (lire)
            liretextede(f, o);
        return chercherdecode(f, k, 'B', code, 0, cp1252::upper(t));
    }
    const int n = p.nombre;
    int j;
    if (o.tag == tagtexte) {
        uint8_t& r = p.trouves[code];
        if (r == inconnu)
            r = static_cast<uint8_t>(premiertexte(p, code, t));
        j = r;
    } else {
        j = premiertexte(p, code, t);
    }
    const int lu = j < n ? j : n - 1;
    if (lu >= 0) {
        const Operande& m = f.operandes[p.operandes[lu]];
        adrdest = m.pos + 1;
        effacerlecture();
        typeoperande = typelitteral;
        valtexte.assign(f.textes, m.texte.debut, m.texte.longueur);
    } else if (lire) {
        liretextede(f, o);
    }
    if (j < n) {
        ptrinstr = p.suivants[j];
        return Issue::trouve;
    }
    if (p.fin == Issue::section)
        ptrinstr = p.suite;
    return p.fin;
}

// cherchertexte of the element o of a text table, whose text is t and
// whose reading set all but its text: none compared, its text left when
// `lire`. (Its own copy, inlined in the routine of the elements' searches:
// the literals' and variables' routines keep their code and their place.)
[[gnu::always_inline]] inline Issue cherchertexteelement(const Forme& f, const Enonce& e, uint16_t k,
                                                         int code, std::string_view t, bool lire)
{
    Plan& p = plande(f, e, k, 'B');
    if (!p.valable) {
        if (lire)
            valtexte.assign(t);
        return chercherdecode(f, k, 'B', code, 0, cp1252::upper(t));
    }
    const int n = p.nombre;
    const int j = premiertexte(p, code, t);
    const int lu = j < n ? j : n - 1;
    if (lu >= 0) {
        const Operande& m = f.operandes[p.operandes[lu]];
        adrdest = m.pos + 1;
        effacerlecture();
        typeoperande = typelitteral;
        valtexte.assign(f.textes, m.texte.debut, m.texte.longueur);
    } else if (lire) {
        valtexte.assign(t);
    }
    if (j < n) {
        ptrinstr = p.suivants[j];
        return Issue::trouve;
    }
    if (p.fin == Issue::section)
        ptrinstr = p.suite;
    return p.fin;
}

// cherchertexte of J and K, their text t of the operand o read before
// their numbers: the decoder's variables that the marker compared last
// leaves, none compared, those the numbers left. (Its own copy, inlined in
// the routine of their searches: cherchertexte's routine keeps its code.)
[[gnu::always_inline]] inline Issue cherchertextecondition(const Forme& f, const Enonce& e, uint16_t k,
                                                           int code, const Operande& o, std::string_view t)
{
    Plan& p = plande(f, e, k, 'B');
    if (!p.valable)
        return chercherdecode(f, k, 'B', code, 0, cp1252::upper(t));
    const int n = p.nombre;
    int j;
    if (o.tag == tagtexte) {
        uint8_t& r = p.trouves[code];
        if (r == inconnu)
            r = static_cast<uint8_t>(premiertexte(p, code, t));
        j = r;
    } else {
        j = premiertexte(p, code, t);
    }
    if (n > 0) {
        const Operande& m = f.operandes[p.operandes[j < n ? j : n - 1]];
        adrdest = m.pos + 1;
        effacerlecture();
        typeoperande = typelitteral;
        valtexte.assign(f.textes, m.texte.debut, m.texte.longueur);
    }
    if (j < n) {
        ptrinstr = p.suivants[j];
        return Issue::trouve;
    }
    if (p.fin == Issue::section)
        ptrinstr = p.suite;
    return p.fin;
}
} // namespace

namespace rapide
{

namespace
{
// The number o read as lirenombre reads it, a short chain of joined steps
// checked as it is worked out (expressionverifiee); false, nothing changed
// but the decoder's variables, when it cannot be read here.
[[gnu::always_inline]] inline bool nombrelisible(const Forme& f, const Operande& o)
{
    if (o.tag == tagexpression) {
        double v;
        const int lu = expressionverifiee(f, o, v);
        if (lu < 0)
            return false;
        if (lu > 0) {
            apresexpressionlue(f, f.expressions[static_cast<std::size_t>(o.adresse)], v);
            return true;
        }
    }
    if (!nombrevalide(f, o))
        return false;
    lirenombrede(f, o);
    return true;
}
} // namespace

// MARKER L, N and O of a decoded statement, as execmarker runs them: L on
// after the section's MARKER C (kept in its plan), its return dropped; N
// and O the bookmark. False, nothing changed but the decoder's variables,
// for the byte path. (recherche runs M.)
[[gnu::section(VEXO_APRES_CODE)]] bool suitemarque(const Forme& f, const Enonce& e)
{
    const std::size_t i = indexscript();
    ptrinstr = e.suivant;
    switch (e.lettre) {
    case 'L': {
        // (Its plan compares no marker: it keeps where the section ends.)
        const uint16_t k = f.indice(e.suivant);
        if (k == aucunenonce)
            return false;
        const Plan& p = plande(f, e, k, 0);
        if (!p.valable)
            return false;
        if (p.fin == Issue::section)
            ptrinstr = p.suite;
        posretourmarq[i] = 0;
        return true;
    }
    default:
        break;
    }
    const Operande& o = f.operandes[e.premier];
    if (!nombrelisible(f, o))
        return false;
    const double x =
        borner(o.tag == tagnombre && o.n ? valnum : std::trunc(valnum), 0, e.lettre == 'N' ? 1 : 2);
    if (e.lettre == 'N') {
        signetmarq[i] = x == 1 ? e.suivant : 0;
        return true;
    }
    if (x == 0)
        return true;
    const int32_t s = signetmarq[i];
    if (x == 2)
        signetmarq[i] = 0;
    if (s != 0)
        ptrinstr = s;
    return true;
}

// The comparison's code o, truncated, as lirenombre reads it. A literal is
// not read: every read after it (the number or text searched, a marker
// compared) sets all that its reading sets. (A whole literal, the common
// code, is its own integer part.)
[[gnu::always_inline]] inline bool codelu(const Forme& f, const Operande& o, double& c)
{
    if (o.tag == tagnombre) {
        c = o.n ? o.valeur : std::trunc(o.valeur);
        return true;
    }
    if (!nombrelisible(f, o))
        return false;
    c = std::trunc(valnum);
    return true;
}

// The numbers of MARKER H .. K after the text or number searched: false
// when one cannot be read here; `tenue` whether the search is made.
[[gnu::always_inline]] inline bool conditiontenue(const Forme& f, const Enonce& e, const Operande* o,
                                                  bool& tenue)
{
    bool tous = true, un = false;
    if (!nombrelisible(f, o[2]))
        return false;
    const int flag = static_cast<int>(borner(std::trunc(valnum), 0, 1));
    for (int k = 3; k < e.nops; ++k) {
        if (!nombrelisible(f, o[k]))
            return false;
        const bool nonnul = std::trunc(valnum) != 0;
        tous = tous && nonnul;
        un = un || nonnul;
    }
    tenue = flag == 1 ? tous : un;
    return true;
}

// conditiontenue, the flag and the numbers compared without their
// truncation's long sequence: the flag truncated and bounded to 0 .. 1 is
// 1 from 1 on (NaN giving 0), a number truncated is not 0 outside -1 .. 1
// (NaN included). (Its own copy, for the routines after all the others:
// those of the searches that read conditiontenue keep their code.)
[[gnu::always_inline]] inline bool conditionlue(const Forme& f, const Enonce& e, const Operande* o,
                                                bool& tenue)
{
    bool tous = true, un = false;
    if (!nombrelisible(f, o[2]))
        return false;
    const bool touslesnombres = valnum >= 1;
    for (int k = 3; k < e.nops; ++k) {
        if (!nombrelisible(f, o[k]))
            return false;
        const bool nonnul = rapide::nonnul(valnum);
        tous = tous && nonnul;
        un = un || nonnul;
    }
    tenue = touslesnombres ? tous : un;
    return true;
}

// The return a search of the statement e leaves, and where the run goes on,
// once it answered r.
[[gnu::always_inline]] inline bool conclure(const Enonce& e, Issue r)
{
    if (r == Issue::inconnue)
        return false;
    const std::size_t i = indexscript();
    const int32_t apres = e.suivant;
    if (r == Issue::trouve) {
        posretourmarq[i] = apres;
        return true;
    }
    if (r == Issue::absent) {
        ptrinstr = apres;
        if (e.lettre == 'E' || e.lettre == 'I') {
            posretourmarq[i] = apres;
            return true;
        }
    }
    posretourmarq[i] = 0;
    return true;
}

// The statement of f where a search of e starts, or aucunenonce.
[[gnu::always_inline]] inline uint16_t departde(const Forme& f, const Enonce& e)
{
    const uint8_t l = e.lettre;
    const bool depuisdebut = l == 'D' || l == 'F' || l == 'H' || l == 'J';
    return f.indice(depuisdebut ? baselocales - 6 + tailleentete : e.suivant);
}

// MARKER D, E, H and I: the code and the number read as execmarker reads
// them, then the search by the plan (chercherplan).
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] bool recherchenombre(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    double c;
    if (!codelu(f, o[0], c))
        return false;
    const int code = static_cast<int>(borner(c, 0, 6));
    if (!nombrelisible(f, o[1]))
        return false;
    const double v = valnum;
    if (e.lettre >= 'H') {
        bool tenue;
        if (!conditiontenue(f, e, o, tenue))
            return false;
        if (!tenue) {
            ptrinstr = e.suivant;
            return true;
        }
    }
    const uint16_t k = departde(f, e);
    if (k == aucunenonce)
        return false;
    return conclure(e, chercherplan(f, e, k, code, v));
}

// MARKER F, G, J and K: the code read, the text checked (cherchertexte
// reads it), then the search by the plan. (H .. K read the text before
// their numbers: J and K read it there.)
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] bool recherchetexte(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    double c;
    if (!codelu(f, o[0], c))
        return false;
    const int code = static_cast<int>(borner(c, 0, 2));
    int32_t slot;
    if (!slottexte(mem(), o[1], slot))
        return false;
    if (e.lettre >= 'H') {
        liretextede(f, o[1]);
        bool tenue;
        if (!conditiontenue(f, e, o, tenue))
            return false;
        if (!tenue) {
            ptrinstr = e.suivant;
            return true;
        }
    }
    const uint16_t k = departde(f, e);
    if (k == aucunenonce || !finsure(f))
        return false;
    return conclure(e, cherchertexte(f, e, k, code, o[1], e.lettre < 'H'));
}

namespace
{
// premiertexte of a text t of a variable: its first character put in
// capitals once, each marker of another length or first letter passed
// without looking at the rest of its text.
[[gnu::always_inline]] inline int premiertextevu(const Plan& p, int code, std::string_view t)
{
    const int n = p.nombre;
    if (code == 2)
        return 0;
    const std::size_t l = t.size();
    const char u = l == 0 ? '\0' : cp1252::upper(t[0]);
    const bool egaux = code == 0;
    int j = 0;
    for (; j < n; ++j) {
        bool egal = p.longueurs[j] == l;
        if (egal && l != 0) {
            const char* c = p.majuscules + p.debuts[j];
            egal = c[0] == u;
            for (std::size_t q = 1; egal && q < l; ++q)
                egal = cp1252::upper(t[q]) == c[q];
        }
        if (egal == egaux)
            break;
    }
    return j;
}
} // namespace

// MARKER F and G of a text variable or local, as recherchetexte runs them
// (recherchetextedirecte keeps nothing of them): the text compared with
// the plan's markers by premiertextevu.
[[gnu::noinline, gnu::section("vexo.marques_textes")]] bool recherchetextevariable(const Forme& f,
                                                                                   const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    double c;
    if (!codelu(f, o[0], c))
        return false;
    const int code = static_cast<int>(borner(c, 0, 2));
    int32_t slot;
    if (!slottexte(mem(), o[1], slot))
        return false;
    const uint16_t k = departde(f, e);
    if (k == aucunenonce || !finsure(f))
        return false;
    Plan& p = plande(f, e, k, 'B');
    const std::string_view t = rapide::textede(f, rapide::mem(), o[1]);
    if (!p.valable) {
        liretextede(f, o[1]);
        return conclure(e, chercherdecode(f, k, 'B', code, 0, cp1252::upper(t)));
    }
    const int n = p.nombre;
    const int j = premiertextevu(p, code, t);
    const int lu = j < n ? j : n - 1;
    if (lu >= 0) {
        const Operande& m = f.operandes[p.operandes[lu]];
        adrdest = m.pos + 1;
        effacerlecture();
        typeoperande = typelitteral;
        valtexte.assign(f.textes, m.texte.debut, m.texte.longueur);
    } else {
        liretextede(f, o[1]);
    }
    if (j < n) {
        ptrinstr = p.suivants[j];
        return conclure(e, Issue::trouve);
    }
    if (p.fin == Issue::section)
        ptrinstr = p.suite;
    return conclure(e, p.fin);
}

Directe* directes = nullptr;

namespace
{

// The direct index of the search e by the plan p (valable, of n > 0
// markers) when its numbers are whole and within `etendue` of one another,
// and the shapes of its number and condition that recherchedirecte reads
// itself. (Cold, as recherchepreparee: run once a search, made small, they
// leave the routines after them where they lay.)
[[gnu::noinline, gnu::cold, gnu::section(VEXO_APRES_APPELS)]] void indexer(Directe& d, const Forme& f,
                                                                           const Enonce& e, const Plan& p)
{
    d.e = &e;
    d.generation = generationformes;
    d.base = baselocales;
    d.script = scriptexec;
    d.place = static_cast<uint8_t>(indexscript());
    d.valable = false;
    const int n = p.nombre;
    double bas = p.valeurs[0];
    for (int j = 0; j < n; ++j)
        bas = std::min(bas, p.valeurs[j]);
    if (!(bas >= -1e9 && bas <= 1e9) || bas != std::trunc(bas))
        return;
    d.bas = static_cast<int32_t>(bas);
    std::fill(std::begin(d.places), std::end(d.places), Directe::aucuneplace);
    for (int j = 0; j < n; ++j) {
        const double w = p.valeurs[j] - bas;
        if (!(w < Directe::etendue) || w != std::trunc(w))
            return;
        uint8_t& place = d.places[static_cast<int>(w)];
        if (place == Directe::aucuneplace)
            place = static_cast<uint8_t>(j);
        d.valeurs[j] = p.valeurs[j];
        d.suivants[j] = p.suivants[j];
    }
    d.dernier = p.valeurs[n - 1];
    d.nombre = static_cast<uint8_t>(n);
    d.fin = p.fin;
    d.suite = p.fin == Issue::section ? p.suite : e.suivant;
    d.retour =
        p.fin == Issue::absent && (e.lettre == 'E' || e.lettre == 'I') ? static_cast<uint32_t>(e.suivant) : 0;
    d.reste = false;
    d.condition = false;
    auto plain = [](const PasCalcul& c) { return c.sorte == Calcul::variable || c.sorte == Calcul::locale; };
    const Operande* o = f.operandes.data() + e.premier;
    if (o[1].tag == tagexpression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(o[1].adresse)];
        const PasCalcul* c = f.rapides.data() + x.rapide;
        const int n = x.nombrerapide;
        const bool apres = n == 4 && (c[2].sorte == Calcul::plusnombre || c[2].sorte == Calcul::moinsnombre);
        if (!x.elements && x.dest != Apres::element && (n == 3 || apres) && plain(c[0]) &&
            c[1].sorte == Calcul::restenombre) {
            d.reste = true;
            d.operande = c[0];
            d.pas = c[1];
            d.ajout = apres;
            if (apres)
                d.plus = c[2].sorte == Calcul::plusnombre ? c[2].valeur : -c[2].valeur;
            d.dest = x.dest;
            d.placedest = x.placedest;
        }
    }
    if (e.lettre >= 'H' && e.nops == 4 && o[2].tag == tagnombre && o[3].tag == tagexpression) {
        // (Of one condition, the flag tells nothing: it holds for all as
        // for one.)
        const Expression& x = f.expressions[static_cast<std::size_t>(o[3].adresse)];
        const PasCalcul* c = f.rapides.data() + x.rapide;
        const int n = x.nombrerapide;
        const bool reste = n == 4 && c[1].sorte == Calcul::restenombre;
        const PasCalcul& j = c[reste ? 2 : 1];
        // (Of these steps, it calls no function and, reading no element,
        // leaves no element's place.)
        if (!x.elements && (n == 3 || reste) && plain(c[0]) && j.sorte >= Calcul::egalnombre &&
            j.sorte <= Calcul::supegalnombre) {
            // In the order of VEXO_COMPARAISONS: = <> < > <= >=.
            static constexpr uint8_t bits[] = {2, 1 | 4 | 8, 1, 4, 1 | 2, 2 | 4};
            d.condition = true;
            d.conditionreste = reste;
            d.tenues = bits[static_cast<int>(j.sorte) - static_cast<int>(Calcul::egalnombre)];
            d.conditionpas = c;
            d.conditionlitteral = j.valeur;
            d.conditionx = &x;
        }
    }
    d.valable = true;
}

// Directe::condition worked out, and what reading the numbers after the
// number searched leaves: -1, nothing changed, when its variable holds no
// number; 0 when it does not hold (the run goes on after e); 1 when it does.
[[gnu::always_inline]] inline int conditiondirecte(const Directe& d, const Enonce& e, const uint8_t* m,
                                                   int32_t base)
{
    const PasCalcul* c = d.conditionpas;
    double h;
    if (!lireplain(c[0], m, base, h))
        return -1;
    if (d.conditionreste)
        h = restelitteral(h, c[1].index, c[1].valeur);
    const double l = d.conditionlitteral;
    const unsigned issue = h < l ? 1u : h > l ? 4u : h == l ? 2u : 8u;
    const bool tenue = (d.tenues & issue) != 0;
    apresplatlue(*d.conditionx, base, tenue ? 1 : 0);
    if (!tenue)
        ptrinstr = e.suivant;
    return tenue ? 1 : 0;
}
} // namespace

// The number searched of o (a literal, a plain variable or local, or a
// short chain of joined steps that reads no element) into v, and of what
// reading it leaves, the places it names alone; false, nothing changed,
// for another operand.
[[gnu::always_inline]] inline bool cherche(const Forme& f, const Operande& c, int32_t base, double& v)
{
    switch (c.tag) {
    case tagnombre:
        v = c.valeur;
        return true;
    case tagvariable:
        if (!nombrevalide(f, c))
            return false;
        v = valeurvariable(mem(), c.adresse);
        v = c.moins ? -v : v;
        adrdest = c.adresse;
        return true;
    case taglocale:
        v = lire8(mem(), base + c.adresse);
        v = c.moins ? -v : v;
        adrdest = base + c.adresse;
        return true;
    case tagexpression: {
        const Expression& x = f.expressions[static_cast<std::size_t>(c.adresse)];
        if (x.elements || x.dest == Apres::element || calculjointsur<true>(f, x, base, v) <= 0)
            return false;
        adrtableau = 0;
        adrdest = destapres(x, base, adrdest, nullptr);
        indtextetab = 0;
        return true;
    }
    default:
        return false;
    }
}

// The numbers of MARKER H or I after the number searched (conditiontenue)
// into `tenue`: false when one cannot be read here. (Flattened: its reads'
// routines copied out of line would go among the program's code.)
[[gnu::noinline, gnu::flatten, gnu::section(VEXO_APRES_APPELS)]] bool
conditionde(const Forme& f, const Enonce& e, bool& tenue)
{
    return conditiontenue(f, e, f.operandes.data() + e.premier, tenue);
}

bool conditionvite(const Forme& f, const Enonce& e, bool& tenue);

// Where a search goes after the numbers of MARKER H or I (conditionde, or
// conditionvite when `vite`): 0 when they do not hold (the run goes on
// after the statement), -1 when they cannot be read here, 1 when the
// search goes on, as for the other letters.
[[gnu::always_inline]] inline int suitecondition(const Forme& f, const Enonce& e, bool vite = false)
{
    if (e.lettre < 'H')
        return 1;
    bool tenue;
    if (!(vite ? conditionvite(f, e, tenue) : conditionde(f, e, tenue)))
        return -1;
    if (!tenue) {
        ptrinstr = e.suivant;
        return 0;
    }
    return 1;
}

// recherchedirecte of a search whose direct index is not at hand: worked
// out (for a code 0) and used, or the search by its plan, or
// recherchenombre.
[[gnu::noinline, gnu::cold, gnu::section(VEXO_APRES_APPELS)]] bool
recherchepreparee(const Forme& f, const Enonce& e, Directe& d)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint16_t k = departde(f, e);
    if (k == aucunenonce)
        return recherchenombre(f, e);
    const Plan& p = plande(f, e, k, 'A');
    const int n = p.nombre;
    if (!p.valable || n == 0)
        return recherchenombre(f, e);
    const double c = borner(o[0].n ? o[0].valeur : std::trunc(o[0].valeur), 0, 6);
    if (c == 0)
        indexer(d, f, e, p);
    double v;
    if (!cherche(f, o[1], baselocales, v))
        return recherchenombre(f, e);
    if (const int suite = suitecondition(f, e); suite <= 0)
        return suite == 0 || recherchenombre(f, e);
    const int j = premieraccord(static_cast<int>(c), p.valeurs, n, v);
    if (j < n) {
        apreslitteral(p.valeurs[j]);
        ptrinstr = p.suivants[j];
        return conclure(e, Issue::trouve);
    }
    apreslitteral(p.valeurs[n - 1]);
    if (p.fin == Issue::section)
        ptrinstr = p.suite;
    return conclure(e, p.fin);
}

// MARKER D, E, H and I of a literal code whose plan compares at least one
// marker: their number worked out (cherche), of what reading it leaves
// only the places it names, since the marker compared last, or the numbers
// that H and I read after it, set again all the rest (apreslitteral,
// conditionde, or conditiondirecte of a condition of its shape); a search
// by equality through its direct index. Any other search: recherchenombre.
// Of up to `comparesmax` markers, the number is compared with theirs one
// after the other, by branches that the processor predicts ahead: through
// the index, the run waited on the number (its MOD, the index, then the
// statement where the run goes on) before it could go on. Of more, the
// first marker of the number's place in the index, checked equal to it: a
// number not whole, or so near 0 that taking a negative lowest marker's
// away rounds it, falls in a marker's place without being its number.
constexpr int comparesmax = 4;

[[gnu::noinline, gnu::section(VEXO_APRES_APPELS)]] bool recherchedirecte(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    if (o[0].tag != tagnombre)
        return recherchenombre(f, e);
    if (!directes) [[unlikely]]
        directes = new Directe[nombredirectes];
    Directe& d = directes[(reinterpret_cast<uintptr_t>(&e) / sizeof(Enonce)) % nombredirectes];
    const int32_t base = baselocales;
    if (d.e != &e || d.generation != generationformes || d.base != base || d.script != scriptexec ||
        !d.valable)
        return recherchepreparee(f, e, d);
    double v;
    if (d.reste) {
        double h;
        if (!lireplain(d.operande, mem(), base, h))
            return recherchenombre(f, e);
        v = restelitteral(h, d.pas.index, d.pas.valeur);
        if (d.ajout)
            v += d.plus;
        adrtableau = 0;
        if (d.dest != Apres::aucune)
            adrdest = d.placedest + (d.dest == Apres::locale ? base : 0);
        indtextetab = 0;
    } else if (!cherche(f, o[1], base, v)) {
        return recherchepreparee(f, e, d);
    }
    if (d.condition) {
        if (const int suite = conditiondirecte(d, e, mem(), base); suite <= 0)
            return suite == 0 || recherchenombre(f, e);
    } else if (const int suite = suitecondition(f, e, true); suite <= 0) {
        return suite == 0 || recherchenombre(f, e);
    }
    const int n = d.nombre;
    // (Hidden from the compiler, the numbers' array of its known length
    // is not made a chain of 14 comparisons, each with a copy of what
    // follows, which grew the routine over its place.)
    const double* m = d.valeurs;
    asm("" : "+r"(m));
    int j = 0;
    if (n > comparesmax) {
        // (That marker not v's, none after it is: the walk below finds
        // none.)
        const double w = v - d.bas;
        j = n;
        if (w >= 0 && w < Directe::etendue) {
            const uint8_t k = d.places[static_cast<int>(w)];
            j = k == Directe::aucuneplace ? n : k;
        }
    }
    while (j < n && !(m[j] == v))
        ++j;
    if (j < n) {
        apreslitteral(d.valeurs[j]);
        ptrinstr = d.suivants[j];
        posretourmarq[d.place] = e.suivant;
        return true;
    }
    apreslitteral(d.dernier);
    ptrinstr = d.suite;
    posretourmarq[d.place] = static_cast<int32_t>(d.retour);
    return true;
}

namespace
{
// What a search F or G of a literal text by a literal code leaves, the
// same at every search of the statement e while no form changes, from the
// same locals' base and script, once its plan compared at least one
// marker: the marker compared last (its place and text), where the run
// goes on and the script's return.
struct TexteDirect {
    const Enonce* e = nullptr;
    uint32_t generation = 0;
    int32_t base = 0;
    int16_t script = 0;
    uint8_t place = 0; // the script's in posretourmarq
    bool valable = false;
    int32_t adrdest = 0;
    uint32_t debut = 0, longueur = 0;
    int32_t suite = 0;
    int32_t retour = 0;
};
TexteDirect* textesdirects = nullptr;
} // namespace

// recherchetexte of F or G, and when it searched a literal text by a
// literal code through the plan of e, the plan comparing at least one
// marker, what it leaves kept in d.
[[gnu::noinline, gnu::section(VEXO_APRES_APPELS)]] bool
recherchetextepreparee(const Forme& f, const Enonce& e, TexteDirect& d)
{
    if (!recherchetexte(f, e))
        return false;
    const Operande* o = f.operandes.data() + e.premier;
    d.valable = false;
    if (e.lettre > 'G' || o[0].tag != tagnombre || o[1].tag != tagtexte)
        return true;
    const uint16_t k = departde(f, e);
    if (k == aucunenonce || !finsure(f))
        return true;
    const Plan& p = plande(f, e, k, 'B');
    const int n = p.nombre;
    const int code = static_cast<int>(borner(o[0].n ? o[0].valeur : std::trunc(o[0].valeur), 0, 2));
    if (!p.valable || n == 0 || p.trouves[code] == inconnu)
        return true;
    const int j = p.trouves[code];
    const Operande& m = f.operandes[p.operandes[j < n ? j : n - 1]];
    d.e = &e;
    d.generation = generationformes;
    d.base = baselocales;
    d.script = scriptexec;
    d.place = static_cast<uint8_t>(indexscript());
    d.adrdest = m.pos + 1;
    d.debut = m.texte.debut;
    d.longueur = m.texte.longueur;
    d.suite = j < n ? p.suivants[j] : p.fin == Issue::section ? p.suite : e.suivant;
    d.retour = j < n ? e.suivant : 0;
    d.valable = true;
    return true;
}

bool rechercheelement(const Forme& f, const Enonce& e);

// MARKER F and G (recherchetexte; recherche hands J and K to
// recherchetexteconditionnee and rechercheelementcondition); F and G of a literal
// text by a literal code, searched again, by what the first search left.
[[gnu::noinline, gnu::section(VEXO_APRES_APPELS)]] bool recherchetextedirecte(const Forme& f, const Enonce& e)
{
    // (Of an element of a text table, nothing is kept.)
    if (f.operandes[e.premier + 1].tag == tagindexee)
        return rechercheelement(f, e);
    if (!textesdirects) [[unlikely]]
        textesdirects = new TexteDirect[nombredirectes];
    TexteDirect& d = textesdirects[(reinterpret_cast<uintptr_t>(&e) / sizeof(Enonce)) % nombredirectes];
    if (d.e != &e || d.generation != generationformes || d.base != baselocales || d.script != scriptexec ||
        !d.valable)
        return recherchetextepreparee(f, e, d);
    adrdest = d.adrdest;
    effacerlecture();
    typeoperande = typelitteral;
    valtexte.assign(f.textes, d.debut, d.longueur);
    ptrinstr = d.suite;
    posretourmarq[d.place] = d.retour;
    return true;
}

// (For the passes, among the cold routines: it moves none of these.)
[[gnu::noinline, gnu::cold]] bool textevu(const Enonce& e, TexteVu& t)
{
    if (!textesdirects)
        return false;
    const TexteDirect& d = textesdirects[(reinterpret_cast<uintptr_t>(&e) / sizeof(Enonce)) % nombredirectes];
    if (d.e != &e || d.generation != generationformes || d.base != baselocales || d.script != scriptexec ||
        !d.valable)
        return false;
    t = TexteVu{d.adrdest, d.debut, d.longueur, d.suite, d.retour, d.place};
    return true;
}

namespace
{
// What a search F or G of a text variable or local by a literal code left,
// the same at every search of the statement e while no form changes, from
// the same locals' base and script, for the same text: for each of the
// last texts of up to 16 bytes it searched (`nombre` of them, the oldest
// replaced first once all are kept), once its plan compared at least one
// marker, the marker compared last (its place and text), where the run
// goes on and the script's return. A text is kept as its length and two
// words that hold all its bytes (clede). Each text keeps its place: the
// branches of the walk that finds it tell the processor which it is, as
// the comparisons of the markers told it, and it foresees the statements
// run after the search. A statement that met `rateslimite` texts in a row
// that it did not keep, all places taken, keeps none any more (`renonce`)
// while no form changes. (On the heap, made once and kept.)
struct TextesVus {
    static constexpr int places = 16, rateslimite = 32;
    struct Vu {
        uint64_t a, b;
        uint32_t cle; // the text's length, and 0x100
        int32_t adrdest;
        uint32_t debut, longueur;
        int32_t suite;
        int32_t retour;
    };
    const Enonce* e;
    uint32_t generation;
    int32_t base;
    int16_t script;
    uint8_t place; // the script's in posretourmarq
    uint8_t nombre;
    uint8_t prochain;
    uint8_t rates;
    bool renonce;
    Vu vus[places];
};
// (Among the zeroed data after the others, with the walks of the number
// searches.)
alignas(8) [[gnu::section(".lbss.marques_calculs")]] TextesVus* textesvus = nullptr;

[[gnu::always_inline]] inline uint64_t octetsde(const char* c, std::size_t n)
{
    uint64_t w = 0;
    std::memcpy(&w, c, n);
    return w;
}

// The key of a text t of at most 16 bytes: its length (with 0x100), and
// in a and b words that hold each of its bytes (the first eight and the
// last eight, the first four and the last four, or the first, middle and
// last); two texts of the same key have the same bytes. False for a longer
// text.
[[gnu::always_inline]] inline bool clede(std::string_view t, uint32_t& cle, uint64_t& a, uint64_t& b)
{
    const std::size_t l = t.size();
    const char* c = t.data();
    if (l >= 8) {
        if (l > 16)
            return false;
        a = octetsde(c, 8);
        b = octetsde(c + l - 8, 8);
    } else if (l >= 4) {
        a = octetsde(c, 4);
        b = octetsde(c + l - 4, 4);
    } else {
        a = l == 0 ? 0
                   : static_cast<uint64_t>(static_cast<uint8_t>(c[0])) |
                         static_cast<uint64_t>(static_cast<uint8_t>(c[l / 2])) << 8 |
                         static_cast<uint64_t>(static_cast<uint8_t>(c[l - 1])) << 16;
        b = 0;
    }
    cle = static_cast<uint32_t>(l) | 0x100;
    return true;
}

// recherchetextevariable of e, and when it searched through the plan of e,
// the plan comparing at least one marker, what it leaves kept in d for the
// key (cle, a, b). (Run once a text, made small, out of line.)
[[gnu::noinline, gnu::cold, gnu::section("vexo.marques_textesvus")]] bool
recherchetextegardee(const Forme& f, const Enonce& e, TextesVus& d, uint32_t cle, uint64_t a, uint64_t b)
{
    if (!recherchetextevariable(f, e))
        return false;
    if (d.e != &e || d.generation != generationformes || d.base != baselocales || d.script != scriptexec) {
        d.e = &e;
        d.generation = generationformes;
        d.base = baselocales;
        d.script = scriptexec;
        d.place = static_cast<uint8_t>(indexscript());
        d.nombre = d.prochain = d.rates = 0;
        d.renonce = false;
    }
    const Operande* o = f.operandes.data() + e.premier;
    const uint16_t k = departde(f, e);
    if (k == aucunenonce || !finsure(f))
        return true;
    const Plan& p = plande(f, e, k, 'B');
    const int n = p.nombre;
    if (!p.valable || n == 0)
        return true;
    const int code = static_cast<int>(borner(o[0].n ? o[0].valeur : std::trunc(o[0].valeur), 0, 2));
    const int j = premiertextevu(p, code, textede(f, mem(), o[1]));
    const Operande& m = f.operandes[p.operandes[j < n ? j : n - 1]];
    int place = d.nombre;
    if (place < TextesVus::places) {
        ++d.nombre;
    } else {
        if (++d.rates >= TextesVus::rateslimite)
            d.renonce = true;
        place = d.prochain;
        d.prochain = static_cast<uint8_t>((place + 1) % TextesVus::places);
    }
    d.vus[place] = TextesVus::Vu{a,
                                 b,
                                 cle,
                                 m.pos + 1,
                                 m.texte.debut,
                                 m.texte.longueur,
                                 j < n                     ? p.suivants[j]
                                 : p.fin == Issue::section ? p.suite
                                                           : e.suivant,
                                 j < n ? e.suivant : 0};
    return true;
}
} // namespace

// MARKER F and G of a text variable or local (recherchetextevariable); of
// a literal code, a text searched again by what the search of the same
// text left (TextesVus).
[[gnu::noinline, gnu::section("vexo.marques_textesvus")]] bool recherchetextevue(const Forme& f,
                                                                                 const Enonce& e)
{
    if (!textesvus) [[unlikely]]
        textesvus = new TextesVus[nombredirectes]();
    TextesVus& d = textesvus[(reinterpret_cast<uintptr_t>(&e) / sizeof(Enonce)) % nombredirectes];
    const bool tenu =
        d.e == &e && d.generation == generationformes && d.base == baselocales && d.script == scriptexec;
    if (tenu && d.renonce)
        return recherchetextevariable(f, e);
    const Operande* o = f.operandes.data() + e.premier;
    int32_t slot;
    uint32_t cle;
    uint64_t a, b;
    if (o[0].tag != tagnombre || !slottexte(mem(), o[1], slot) || !clede(textede(f, mem(), o[1]), cle, a, b))
        return recherchetextevariable(f, e);
    if (!tenu)
        return recherchetextegardee(f, e, d, cle, a, b);
    const TextesVus::Vu* v = d.vus;
    const TextesVus::Vu* const fin = v + d.nombre;
    while (v != fin && !(v->cle == cle && v->a == a && v->b == b))
        ++v;
    if (v == fin)
        return recherchetextegardee(f, e, d, cle, a, b);
    d.rates = 0;
    adrdest = v->adrdest;
    effacerlecture();
    typeoperande = typelitteral;
    textedemelongueur(valtexte, f.textes.data() + v->debut, v->longueur);
    ptrinstr = v->suite;
    posretourmarq[d.place] = v->retour;
    return true;
}

// What a search J or K of a literal text by a literal code leaves once its
// numbers hold, the same at each search of e while no form changes, from
// the same locals' base and script: as recherchetexteconditionnee finds it
// by its plan (cherchertextecondition), into t as textevu. False when the
// plan compares no marker or the walk is the byte path's. (For the passes,
// in the section of their routines for H, J and K, after all the other
// code: it moves none of these.)
[[gnu::noinline, gnu::cold, gnu::section("vexo.marques_passes")]] bool
textevucondition(const Forme& f, const Enonce& e, TexteVu& t)
{
    const Operande* o = f.operandes.data() + e.premier;
    if ((e.lettre != 'J' && e.lettre != 'K') || o[0].tag != tagnombre || o[1].tag != tagtexte)
        return false;
    const uint16_t k = departde(f, e);
    if (k == aucunenonce || !finsure(f))
        return false;
    Plan& p = plande(f, e, k, 'B');
    const int n = p.nombre;
    if (!p.valable || n == 0)
        return false;
    const int code = static_cast<int>(borner(o[0].n ? o[0].valeur : std::trunc(o[0].valeur), 0, 2));
    uint8_t& r = p.trouves[code];
    if (r == inconnu)
        r = static_cast<uint8_t>(premiertexte(p, code, textede(f, mem(), o[1])));
    const int j = r;
    const Operande& m = f.operandes[p.operandes[j < n ? j : n - 1]];
    const int32_t suite = j < n ? p.suivants[j] : p.fin == Issue::section ? p.suite : e.suivant;
    t = TexteVu{m.pos + 1, m.texte.debut,         m.texte.longueur,
                suite,     j < n ? e.suivant : 0, static_cast<uint8_t>(indexscript())};
    return true;
}

// The element o of a text table, of the slot s, read as lireoperande reads
// it in text mode: what reading it leaves, but its text (valtexte).
[[gnu::always_inline]] inline void lireelement(const Forme& f, const Operande& o, int32_t s)
{
    const int32_t base = baselocales;
    adrdest = adressede<true>(f, o, base, adrdest);
    apresderniere<true>(f, mem(), o, base, s);
    adrtableau = nomelement(o);
}

// recherchetexte of an element of a text table: its slot found as the
// string operations find it, what reading it leaves set as they set it.
// (In a section of its own, after those of the searches' routines: they
// stay where they lay.)
[[gnu::noinline, gnu::section("vexo_marques_elements")]] bool rechercheelement(const Forme& f,
                                                                               const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    double c;
    if (!codelu(f, o[0], c))
        return false;
    const int code = static_cast<int>(borner(c, 0, 2));
    int32_t slot;
    if (!slottexteouelement(f, o[1], slot))
        return false;
    const std::string_view t = texteslot(f, o[1], slot);
    lireelement(f, o[1], slot);
    const uint16_t k = departde(f, e);
    if (k == aucunenonce || !finsure(f))
        return false;
    return conclure(e, cherchertexteelement(f, e, k, code, t, true));
}

// rechercheelement of J and K, their condition read by conditionlue. (Its
// own copy, after all the other code: rechercheelement, F and G's, keeps
// its code and its place.)
[[gnu::noinline, gnu::section("marques_conditionnees")]] bool rechercheelementcondition(const Forme& f,
                                                                                        const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    double c;
    if (!codelu(f, o[0], c))
        return false;
    const int code = static_cast<int>(borner(c, 0, 2));
    int32_t slot;
    if (!slottexteouelement(f, o[1], slot))
        return false;
    const std::string_view t = texteslot(f, o[1], slot);
    lireelement(f, o[1], slot);
    valtexte.assign(t);
    bool tenue;
    if (!conditionlue(f, e, o, tenue))
        return false;
    if (!tenue) {
        ptrinstr = e.suivant;
        return true;
    }
    const uint16_t k = departde(f, e);
    if (k == aucunenonce || !finsure(f))
        return false;
    return conclure(e, cherchertexteelement(f, e, k, code, t, false));
}

// For the passes (vexo_corpsreperes.h), J and K of an element of a text
// table by a literal code, as rechercheelementcondition searches them: the
// plan of e from its start statement (`depart`), the next statement of
// each of its markers into `suivants`, how its walk ends and where the run
// goes on when it finds none, the script's place in posretourmarq; the
// plan's markers, or -1 when it compares
// none or the walk is the byte path's. (In the section of the passes'
// routines of H, J and K, after all the other code.)
[[gnu::noinline, gnu::cold, gnu::section("vexo.marques_passes")]] int
planelement(const Forme& f, const Enonce& e, uint16_t& depart, int32_t* suivants, Issue& fin, int32_t& suite,
            uint8_t& place)
{
    const Operande* o = f.operandes.data() + e.premier;
    if ((e.lettre != 'J' && e.lettre != 'K') || o[0].tag != tagnombre || o[1].tag != tagindexee)
        return -1;
    depart = departde(f, e);
    if (depart == aucunenonce || !finsure(f))
        return -1;
    const Plan& p = plande(f, e, depart, 'B');
    const int n = p.nombre;
    if (!p.valable || n == 0)
        return -1;
    std::copy(p.suivants, p.suivants + n, suivants);
    fin = p.fin;
    suite = p.fin == Issue::section ? p.suite : e.suivant;
    place = static_cast<uint8_t>(indexscript());
    return n;
}

// The marker that marqueelement found for a search and a slot, kept while
// `tour` stays the same: the passes move it on each time they take a
// search of an element (nouveautourelements), and no statement that they
// run writes a text. (On the heap, made once and kept; the pointer among
// the thread's variables, as the passes' searches keep theirs: among the
// engine's variables it moved those after it.)
struct ElementVu {
    const Enonce* e = nullptr;
    uint32_t tour = 0;
    int32_t slot = 0;
    int j = 0;
};
struct ElementsVus {
    static constexpr std::size_t nombre = 64;
    uint32_t tour = 1;
    ElementVu vus[nombre];
};
thread_local ElementsVus* elementsvus = nullptr;

[[gnu::noinline, gnu::cold, gnu::section("vexo.marques_passes")]] void nouveautourelements()
{
    if (!elementsvus)
        elementsvus = new ElementsVus();
    if (++elementsvus->tour == 0)
        elementsvus->tour = 1;
}

// At a pass: the slot of the element o read (slottexteouelement), then the
// marker of the plan from `depart` that the code finds for its text, the
// plan's markers when none does (kept for the slot, ElementVu); -1 when the
// element cannot be read here or the plan is no longer the one taken.
[[gnu::noinline, gnu::section("vexo.marques_passes")]] int
marqueelement(const Forme& f, const Enonce& e, uint16_t depart, int code, const Operande& o, int32_t& slot)
{
    if (!slottexteouelement(f, o, slot))
        return -1;
    return marqueslot(f, e, depart, code, o, slot);
}

// The same of the slot `slot` of that element, found by the caller.
[[gnu::noinline, gnu::section("vexo.marques_passes")]] int
marqueslot(const Forme& f, const Enonce& e, uint16_t depart, int code, const Operande& o, int32_t slot)
{
    ElementsVus& t = *elementsvus;
    ElementVu& v = t.vus[(reinterpret_cast<uintptr_t>(&e) / sizeof(Enonce) + static_cast<uint32_t>(slot)) %
                         ElementsVus::nombre];
    if (v.e == &e && v.tour == t.tour && v.slot == slot)
        return v.j;
    const Plan& p = plande(f, e, depart, 'B');
    if (!p.valable || p.nombre == 0)
        return -1;
    const int j = premiertexte(p, code, texteslot(f, o, slot));
    v = ElementVu{&e, t.tour, slot, j};
    return j;
}

// What reading the element o of the slot `slot` leaves, its text in
// valtexte, as rechercheelementcondition leaves it.
[[gnu::noinline, gnu::cold, gnu::section("vexo.marques_passes")]] void
laisserelement(const Forme& f, const Operande& o, int32_t slot)
{
    lireelement(f, o, slot);
    valtexte.assign(texteslot(f, o, slot));
}

// What comparing the marker j of the plan of e from `depart` leaves (its
// last one when j is none of them).
[[gnu::noinline, gnu::cold, gnu::section("vexo.marques_passes")]] void
laissermarqueelement(const Forme& f, const Enonce& e, uint16_t depart, int j)
{
    const Plan& p = plande(f, e, depart, 'B');
    const int n = p.nombre;
    if (n == 0)
        return;
    const Operande& m = f.operandes[p.operandes[j < n ? j : n - 1]];
    adrdest = m.pos + 1;
    effacerlecture();
    typeoperande = typelitteral;
    valtexte.assign(f.textes, m.texte.debut, m.texte.longueur);
}

// recherchetexte of J and K of a literal text, a text variable or a text
// local: the text read as lireoperande reads it, in line, the condition
// (conditionlue), then the search by the plan. (In a section of its own,
// after all the program's other code: the routines of the searches keep
// their places.)
[[gnu::noinline, gnu::section("marques_conditionnees")]] bool recherchetexteconditionnee(const Forme& f,
                                                                                         const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    double c;
    if (!codelu(f, o[0], c))
        return false;
    const int code = static_cast<int>(borner(c, 0, 2));
    const uint8_t* const m = mem();
    int32_t slot;
    if (!slottexte(m, o[1], slot))
        return false;
    adrdest = adressetexte(o[1], adrdest);
    apresdernieretexte(m, o[1]);
    valtexte.assign(textede(f, m, o[1]));
    bool tenue;
    if (!conditionlue(f, e, o, tenue))
        return false;
    if (!tenue) {
        ptrinstr = e.suivant;
        return true;
    }
    const uint16_t k = departde(f, e);
    if (k == aucunenonce || !finsure(f))
        return false;
    return conclure(e, cherchertextecondition(f, e, k, code, o[1], textede(f, m, o[1])));
}

// conditionde of H and I after recherchedirecte's number: of one condition
// after a literal flag, MOD of a variable or a local by a whole literal
// (that reads no element), worked out as the index works out its number,
// which holds when it is not 0 once truncated (the flag telling nothing of
// one condition); any other, conditionlue. (In the room that the
// elements' search leaves after it in its section, which keeps its size
// within its page: the sections after it stay where they lay.)
[[gnu::noinline, gnu::section("vexo_marques_conditions")]] bool conditionvite(const Forme& f, const Enonce& e,
                                                                              bool& tenue)
{
    const Operande* o = f.operandes.data() + e.premier;
    if (e.nops == 4 && o[2].tag == tagnombre && o[3].tag == tagexpression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(o[3].adresse)];
        const PasCalcul* c = f.rapides.data() + x.rapide;
        if (!x.elements && x.nombrerapide == 3 &&
            (c[0].sorte == Calcul::variable || c[0].sorte == Calcul::locale) &&
            c[1].sorte == Calcul::restenombre) {
            const int32_t base = baselocales;
            double h;
            if (!lireplain(c[0], mem(), base, h))
                return false;
            h = restelitteral(h, c[1].index, c[1].valeur);
            apresplatlue(x, base, h);
            tenue = nonnul(h);
            return true;
        }
    }
    return conditionlue(f, e, o, tenue);
}

// suitemarque of MARKER N of a literal flag: the literal read as
// lirenombre reads it, the bookmark set or cleared; of L whose plan is
// kept, on where it ends; any other, suitemarque.
// (In a room of its own, after RETURN C's joined elements: suitemarque
// keeps its code.)
[[gnu::noinline, gnu::section("reperes")]] bool suitereperee(const Forme& f, const Enonce& e)
{
    if (e.lettre == 'L') {
        // (on after the section's MARKER C, the return dropped, without
        // suitemarque's saving of registers; the plan made there)
        const uint16_t k = f.indice(e.suivant);
        const Plan* p =
            plans ? &plans[(reinterpret_cast<uintptr_t>(&e) / sizeof(Enonce)) % nombreplans] : nullptr;
        if (k == aucunenonce || !p || p->e != &e || p->generation != generationformes || p->depart != k ||
            !p->valable) [[unlikely]]
            return suitemarque(f, e);
        ptrinstr = p->fin == Issue::section ? p->suite : e.suivant;
        posretourmarq[indexscript()] = 0;
        return true;
    }
    const Operande& o = f.operandes[e.premier];
    if (e.lettre != 'N' || o.tag != tagnombre)
        return suitemarque(f, e);
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = typenombre;
    adrlocale = 0;
    valnum = o.valeur;
    const double x = borner(o.n ? o.valeur : std::trunc(o.valeur), 0, 1);
    signetmarq[indexscript()] = x == 1 ? e.suivant : 0;
    ptrinstr = e.suivant;
    return true;
}

// MARKER D .. K of a decoded statement (M back to the return, L, N and O:
// suitereperee, suitemarque): its operands
// read as execmarker reads them, then the search (chercherplan,
// cherchertexte, chercherdecode) and the return it leaves.
// False, nothing changed but the decoder's variables, when an operand
// cannot be read here, the walk of the form may not end where the walk of
// the bytes ends or the search is the byte path's.
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] bool recherche(const Forme& f, const Enonce& e)
{
    // Another handler put in MARKER's place runs its statements.
    if (tabhandlers[e.code] != execmarker) [[unlikely]]
        return false;
    const uint8_t l = e.lettre;
    if (l == 'M') {
        const std::size_t i = indexscript();
        ptrinstr = e.suivant;
        if (posretourmarq[i] != 0) {
            ptrinstr = posretourmarq[i];
            posretourmarq[i] = 0;
        }
        return true;
    }
    if (l >= 'L')
        return suitereperee(f, e);
    if (l == 'J' || l == 'K')
        return f.operandes[e.premier + 1].tag == tagindexee ? rechercheelementcondition(f, e)
                                                            : recherchetexteconditionnee(f, e);
    const bool texte = l == 'F' || l == 'G' || l == 'J' || l == 'K';
    if (!texte)
        return recherchedirecte(f, e);
    // (F and G of a text variable or local keep what each text found.)
    const uint8_t tag = f.operandes[e.premier + 1].tag;
    return tag == tagvariable || tag == taglocale ? recherchetextevue(f, e) : recherchetextedirecte(f, e);
}
} // namespace rapide

void execmarker()
{
    uint8_t l = lirelettre();
    std::size_t i = indexscript();
    switch (l) {
    case 'A':
        lireoperande(modenombre);
        return;
    case 'B':
        lireoperande(modetexte);
        return;
    case 'C':
        return;
    case 'L': {
        int32_t p = ptrinstr;
        posretourmarq[i] = 0;
        for (;;) {
            if (octet(p) == tagcommande && codeenonce(p) == codemarker && lettreenonce(p) == 'C') {
                ptrinstr = enoncesuivant(p);
                return;
            }
            int32_t s = enoncesuivant(p);
            if (s == 0)
                return;
            p = s;
        }
    }
    case 'M':
        if (posretourmarq[i] != 0) {
            ptrinstr = posretourmarq[i];
            posretourmarq[i] = 0;
        }
        return;
    case 'N': {
        double flag = lirenombre(0, 1, true);
        if (etatexec != 0)
            return;
        signetmarq[i] = flag == 1 ? ptrinstr : 0;
        return;
    }
    case 'O': {
        double mode = lirenombre(0, 2, true);
        if (etatexec != 0)
            return;
        if (mode == 0)
            return;
        int32_t s = signetmarq[i];
        if (mode == 2)
            signetmarq[i] = 0;
        if (s != 0)
            ptrinstr = s;
        return;
    }
    default:
        break;
    }
    if (l < 'D' || l > 'K') {
        passerenonce();
        return;
    }
    bool texte = l == 'F' || l == 'G' || l == 'J' || l == 'K';
    int code = static_cast<int>(lirenombre(0, texte ? 2 : 6, true));
    if (etatexec != 0)
        return;
    double v = 0;
    std::string t;
    if (texte) {
        lireoperande(modetexte);
        if (etatexec != 0)
            return;
        t = cp1252::upper(valtexte);
    } else {
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        v = valnum;
    }
    if (l >= 'H') {
        double flag = lirenombre(0, 1, true);
        if (etatexec != 0)
            return;
        bool test;
        if (!testtousouun(static_cast<int>(flag), test))
            return;
        if (!test)
            return;
    }
    int32_t apres = ptrinstr;
    posretourmarq[i] = apres;
    bool depuisdebut = l == 'D' || l == 'F' || l == 'H' || l == 'J';
    int32_t depart = depuisdebut ? baselocales - 6 + tailleentete : apres;
    Issue r = chercher(depart, texte ? 'B' : 'A', code, v, t);
    if (etatexec != 0)
        return;
    if (r == Issue::trouve)
        return;
    if (r == Issue::section) {
        posretourmarq[i] = 0;
        return;
    }
    ptrinstr = apres;
    if (!(l == 'E' || l == 'I'))
        posretourmarq[i] = 0;
}

} // namespace Vexo
