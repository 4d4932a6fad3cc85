// CHOICE A and B of the kind choixtexte (vexo_choixtextes.h).
#include "script/interpreter/vexo_lecture.h"

#include <cmath>

#include "platform/text/cp1252.h"
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_choixcalcules.h"
#include "script/interpreter/vexo_choixtextes.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_sautsboucles.h"

// The routines of a CHOICE and the L after it, in a section of its own,
// which the linker puts after the calls' sections (and before the sections
// first met in files it takes after this one): the routines of the calls'
// sections stay where they lay.
#define VEXO_APRES_CHOIX "vexo_appels_propres_choix"
// A into an element of a text table, in the room that the section of the
// string operation L leaves after its code (cmake/interprete.ld): no
// routine moves.
#define VEXO_CHOIX_TEXTES_ELEMENTS "vexo.longueurs_choix"
// B among literals, in a section of its own after the others
// (cmake/interprete.ld): no routine moves.
#define VEXO_CHOIX_LITTERAUX "vexo.choix_litteraux"

namespace Vexo::rapide
{

namespace
{

// The texts o[2 .. n-1], that no element binding holds; with the place
// that reading them sets adrdest to, the last one's that is no local (a
// literal's or a variable's): `placee` when there is one.
[[gnu::always_inline]] inline bool textessurs(const uint8_t* m, const Operande* o, int n, int32_t& place,
                                              bool& placee)
{
    int32_t slot;
    placee = false;
    for (int k = 2; k < n; ++k) {
        if (!slottexte(m, o[k], slot))
            return false;
        if (o[k].tag != taglocale) {
            place = adressetexte(o[k], 0);
            placee = true;
        }
    }
    return true;
}

// What reading the texts o[2 .. n-1] one after another leaves (textessurs
// found their place).
[[gnu::always_inline]] inline void apreslestextes(const Forme& f, const uint8_t* m, const Operande* o, int n,
                                                  int32_t place, bool placee)
{
    if (placee)
        adrdest = place;
    apresdernieretexte(m, o[n - 1]);
    valtexte.assign(textede(f, m, o[n - 1]));
}

// B: the position (from 0, -1 when none) of the first text that equals the
// one sought without regard to case, into the numeric place o[1]. The text
// sought may be an element of a text table, read by its slot: what reading
// it leaves is the element's, its table the last one read (adrtableau).
[[gnu::noinline]] bool trouvertexte(const Forme& f, const Operande* o, int n)
{
    const uint8_t* m = mem();
    int32_t slot, place = 0;
    bool placee;
    const bool element = o[0].tag == tagindexee;
    if (!(element ? slottexteouelement(f, o[0], slot) : slottexte(m, o[0], slot)) || !nombrevalide(f, o[1]) ||
        !textessurs(m, o, n, place, placee))
        return false;
    ++evenementsexternes;
    std::string_view cherche;
    if (element) {
        cherche = texteslot(f, o[0], slot);
        adrdest = adressede<true>(f, o[0], baselocales, adrdest);
        apresderniere<true>(f, m, o[0], baselocales, slot);
        adrtableau = nomelement(o[0]);
    } else {
        cherche = textede(f, m, o[0]);
        adrdest = adressetexte(o[0], adrdest);
        apresdernieretexte(m, o[0]);
    }
    lirenombre(f, o[1]);
    int pos = -1;
    for (int k = 2; k < n && pos < 0; ++k) {
        if (cp1252::equalsNoCase(textede(f, m, o[k]), cherche))
            pos = k - 2;
    }
    apreslestextes(f, m, o, n, place, placee);
    // As rendrenombre writes it: a named variable gets its number mark.
    const double v = pos;
    uint8_t* w = mem();
    if (o[1].tag == taglocale) {
        std::memcpy(w + baselocales + o[1].adresse, &v, 8);
    } else {
        w[o[1].adresse - 1] = tagnombre;
        std::memcpy(w + o[1].adresse, &v, 8);
    }
    return true;
}

// The n bytes of t equal to the folded bytes `pliee` through the table of
// small letters, as cp1252::equalsNoCase finds them of texts of n bytes.
[[gnu::always_inline]] inline bool memecasse(const char* t, const char* pliee, std::size_t n)
{
    for (std::size_t k = 0; k < n; ++k) {
        if (cp1252::lower(t[k]) != pliee[k])
            return false;
    }
    return true;
}

// B among literals (court chercheslitteraux) seeking a text variable or a
// local or a literal, into a numeric variable or a local: what trouvertexte
// does for it, with the checks of the literals left out (they cannot fail)
// and what reading them leaves their last one's; each compared by its
// length first, then by its folded bytes (Forme::pliees). Any other shape
// goes to trouvertexte.
[[gnu::noinline, gnu::section(VEXO_CHOIX_LITTERAUX)]] bool trouverlitteraux(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int n = e.nops;
    const Operande& d = o[1];
    if (o[0].tag == tagindexee || (d.tag != tagvariable && d.tag != taglocale)) {
        if (!trouvertexte(f, o, n))
            return false;
        ptrinstr = e.suivant;
        return true;
    }
    const uint8_t* m = mem();
    int32_t slot;
    if (!slottexte(m, o[0], slot) || (d.tag == tagvariable && !genrenumerique(m[d.adresse - 2])))
        return false;
    ++evenementsexternes;
    // The text sought, the destination, then the literals read: all that
    // reading them sets the last literal's (the destination's read sets
    // again all that the sought text's leaves, the last literal's all that
    // the destination's leaves).
    const std::string_view cherche = textede(f, m, o[0]);
    const std::size_t longueur = cherche.size();
    const char* pliees = f.textes.data() + f.pliees;
    int pos = -1;
    if (longueur == 1) { // the commonest: one letter, folded once
        const char c = cp1252::lower(cherche[0]);
        for (int k = 2; k < n; ++k) {
            if (o[k].texte.longueur == 1 && pliees[o[k].texte.debut] == c) {
                pos = k - 2;
                break;
            }
        }
    } else {
        for (int k = 2; k < n; ++k) {
            if (o[k].texte.longueur == longueur &&
                memecasse(cherche.data(), pliees + o[k].texte.debut, longueur)) {
                pos = k - 2;
                break;
            }
        }
    }
    const Operande& dernier = o[n - 1];
    adrdest = dernier.pos + 1;
    effacerlecture();
    typeoperande = typelitteral;
    valtexte.assign(f.textes.data() + dernier.texte.debut, dernier.texte.longueur);
    // As rendrenombre writes it: a named variable gets its number mark.
    const double v = pos;
    uint8_t* w = mem();
    if (d.tag == taglocale) {
        std::memcpy(w + baselocales + d.adresse, &v, 8);
    } else {
        w[d.adresse - 1] = tagnombre;
        std::memcpy(w + d.adresse, &v, 8);
    }
    ptrinstr = e.suivant;
    return true;
}

// A into an element of a text table of one index or two
// (`CHOICE(A, i, t$[k], ...)`), read as the handler reads it: the mode,
// the element, then the texts; the chosen one written into the element's
// slot. The mode is a plain operand or an expression that reads no element:
// the element's read then sets again every decoder variable the mode's
// read set. False, nothing changed, when the statement goes to the byte
// path: a destination that is no element (a literal, an empty operand),
// a mode of another shape or that holds no number, an index that its table
// refuses, the element's slot 0, a text that an element binding holds.
[[gnu::noinline, gnu::section(VEXO_CHOIX_TEXTES_ELEMENTS)]] bool choisirdanselement(const Forme& f,
                                                                                    const Operande* o, int n)
{
    const uint8_t* m = mem();
    const Operande& d = o[1];
    if (d.tag != tagindexee ||
        (o[0].tag == tagexpression && f.expressions[static_cast<std::size_t>(o[0].adresse)].elements))
        return false;
    int32_t slot, place = 0;
    bool placee;
    if (!nombrevalide(f, o[0]) || !slottexteouelement(f, d, slot) || slot <= 0 ||
        !textessurs(m, o, n, place, placee))
        return false;
    ++evenementsexternes;
    const double mode = borner(std::trunc(valeurnombre(f, o[0], baselocales)), 0, 31);
    // The element read as a text: its place, its table the last one read,
    // indtextetab cleared (the texts read after it set again all else that
    // its read sets); then the texts, the last one's.
    adrdest = adressede<true>(f, d, baselocales, adrdest);
    indtextetab = 0;
    adrtableau = nomelement(d);
    const auto choix = static_cast<std::size_t>(mode);
    const std::string_view choisi =
        choix + 2 < static_cast<std::size_t>(n) ? textede(f, m, o[choix + 2]) : std::string_view();
    apreslestextes(f, m, o, n, place, placee);
    // As the handler writes the destination: what reading the element
    // left, and its text (no binding holds an element's).
    indtexte = slot;
    numnom = 0;
    typeoperande = typeexpression;
    if (slot < nbvartextes)
        vartextes[static_cast<std::size_t>(slot)].assign(choisi);
    return true;
}

// A of any other shape (choixtexte found the handler in place).
[[gnu::noinline]] bool choisirtexte(const Forme& f, const Operande* o, int n)
{
    const uint8_t* m = mem();
    // What the letter's shape asks for: the mode a number, the destination
    // a number or a text, the others texts.
    const Operande& d = o[1];
    const bool destinationtexte =
        d.tag == taglocale ? d.n >= 10
                           : d.tag == tagvariable && OperandesDecodes::genretextuel(m[d.adresse - 2]);
    if (!nombrevalide(f, o[0]) || !(nombrevalide(f, d) || destinationtexte))
        return false;
    int32_t slot, place = 0;
    bool placee;
    if (!textessurs(m, o, n, place, placee))
        return false;
    ++evenementsexternes;
    // The destination a text local or a text variable bound to no window
    // element; else the handler's error.
    if (!((d.tag == tagvariable || (d.tag == taglocale && d.n >= 10)) && slottexte(m, d, slot)))
        return false;
    // The mode: reading a text variable afterwards sets adrdest, so that of
    // what reading it leaves only what its expression leaves of elements
    // outlives the texts read after it.
    double mode;
    if (d.tag == taglocale) {
        lirenombre(f, o[0]);
        mode = borner(std::trunc(valnum), 0, 31);
    } else {
        mode = borner(std::trunc(valeurnombre(f, o[0], baselocales)), 0, 31);
    }
    // The destination read as a text.
    adrdest = adressetexte(d, adrdest);
    apresdernieretexte(m, d);
    if (indtexte == 0)
        return false;
    const auto texte = indtexte;
    const auto nom = numnom;
    const auto type = typeoperande;
    const auto choix = static_cast<std::size_t>(mode);
    const std::string_view choisi =
        choix + 2 < static_cast<std::size_t>(n) ? textede(f, m, o[choix + 2]) : std::string_view();
    // The texts read one after another: what the last one leaves.
    apreslestextes(f, m, o, n, place, placee);
    // As the handler writes the destination; it is bound to no window
    // element, and its text keeps its room when the choice fits.
    indtexte = texte;
    numnom = nom;
    typeoperande = type;
    if (texte < nbvartextes)
        vartextes[static_cast<std::size_t>(texte)].assign(choisi);
    return true;
}

// The L that follows a CHOICE of court 2 (litterauxchoix): the length of
// the CHOICE's destination into the numeric place r, a named variable or a
// local, as the string operation's routine writes it and leaves the
// decoder's variables (valtexte cleared among them); ptrinstr left after it.
[[gnu::always_inline]] inline void longueurapres(uint8_t* m, const Enonce& l, const Operande& r,
                                                 int32_t texte)
{
    const double longueur = static_cast<double>(vartextes[static_cast<std::size_t>(texte)].size());
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    adrlocale = 0;
    double v;
    if (r.tag == tagvariable) {
        adrdest = adrvariable = r.adresse;
        typeoperande = typenombre;
        v = valeurvariable(m, r.adresse);
        m[r.adresse - 1] = tagnombre;
        ecrire8(m, r.adresse, longueur);
    } else {
        const int32_t a = baselocales + r.adresse;
        adrdest = a;
        adrvariable = 0;
        typeoperande = typelocale;
        v = lire8(m, a);
        if (a != 0)
            ecrire8(m, a, longueur);
    }
    valnum = r.moins ? -v : v;
    adrtableau = 0;
    valtexte.clear();
    drapaffectation = 0;
    ptrinstr = l.suivant;
}

// The value of an expression of the kind Expression::fixe, as the
// evaluator works it out, and what valeurnombre leaves of it (in a section
// of its own: the routines of the CHOICE keep their places).
[[gnu::noinline, gnu::section("caisse_fixes")]] double valeurfixe(const Forme& f, const Expression& x)
{
    adrtableau = 0;
    indtextetab = 0;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    const uint8_t* m = mem();
    // The operand, then the operator joined to a literal, a variable or a
    // local (each told apart by tests, which leave no table among the
    // read-only data).
    const Calcul s = c[0].sorte;
    double h = s == Calcul::nombre     ? c[0].valeur
               : s == Calcul::variable ? valeurvariable(m, c[0].adresse)
                                       : lire8(m, baselocales + c[0].adresse);
    if (c[1].sorte == Calcul::divisenombre) [[likely]] {
        h /= c[1].valeur;
    } else {
        const int k = static_cast<int>(c[1].sorte) - static_cast<int>(Calcul::plusnombre);
        const int genre = k % 3, operateur = k / 3;
        const double r = genre == 0   ? c[1].valeur
                         : genre == 1 ? valeurvariable(m, c[1].index)
                                      : lire8(m, baselocales + c[1].index);
        h = operateur == 0 ? h + r : operateur == 1 ? h - r : operateur == 2 ? h * r : h / r;
    }
    h = tronquer(h);
    if (x.fixe == 2)
        h = restelitteral(h, c[3].index, c[3].valeur);
    return h;
}
// valeurnombre of a CHOICE's mode.
[[gnu::always_inline]] inline double valeurmode(const Forme& f, const Operande& o)
{
    if (o.tag == tagexpression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
        if (x.fixe != 0)
            return valeurfixe(f, x);
    }
    return valeurnombre(f, o, baselocales);
}

// A from a list of literals (Enonce::court, litterauxchoix) into a text
// variable bound to no element, whose slot is not 0 before the mode is
// read: what choisirtexte does for it, in its order, with the checks of the
// literals left out (they cannot fail) and the place they leave their last
// one's; any other destination goes to choisirtexte. ptrinstr left after
// the statement; false when it goes to the byte path.
[[gnu::noinline, gnu::section(VEXO_APRES_PROPRES)]] bool choixlitteraux(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int n = e.nops;
    const uint8_t* m = mem();
    const Operande& d = o[1];
    if (d.tag != tagvariable || m[d.adresse - 2] != genretexte || drapliaison == 1 || m[d.adresse - 1] == 0 ||
        !nombrevalide(f, o[0])) {
        if (!choisirtexte(f, o, n))
            return false;
        ptrinstr = e.suivant;
        return true;
    }
    ++evenementsexternes;
    // The mode truncated and taken as the nearest of 0 .. 31 (one of 0 ..
    // 31, the commonest, truncated by its conversion).
    const double x = valeurmode(f, o[0]);
    const auto choix = x >= 0 && x < 32 ? static_cast<std::size_t>(static_cast<int>(x))
                                        : static_cast<std::size_t>(borner(std::trunc(x), 0, 31));
    // The destination read as a text, then the literals: the last one's
    // place and text, the destination's slot and name kept.
    effacerlecture();
    const int32_t texte = m[d.adresse - 1];
    const auto nom = mot16(d.adresse - DescVariable::valeur);
    if (texte == 0) [[unlikely]] {
        adrdest = d.adresse;
        numnom = nom;
        typeoperande = typevariabletexte;
        return false;
    }
    const Operande& dernier = o[n - 1];
    adrdest = dernier.pos + 1;
    textedemelongueur(valtexte, f.textes.data() + dernier.texte.debut, dernier.texte.longueur);
    indtexte = texte;
    numnom = nom;
    typeoperande = typevariabletexte;
    if (texte < nbvartextes) {
        std::string& t = vartextes[static_cast<std::size_t>(texte)];
        if (choix + 2 < static_cast<std::size_t>(n)) {
            const Operande& c = o[choix + 2];
            t.assign(f.textes.data() + c.texte.debut, c.texte.longueur);
        } else {
            t.clear();
        }
    }
    ptrinstr = e.suivant;
    return true;
}

// choixlitteraux of a statement of court 2, whose L of the destination's
// length runs here too (2, ptrinstr then left after it) when its place can
// take a number and the watch does not fall between the two (`veille`:
// it falls after the CHOICE); else 1 after the CHOICE alone, or 0 when it
// goes to the byte path.
[[gnu::noinline, gnu::section(VEXO_APRES_CHOIX)]] int choixpuislongueur(const Forme& f, const Enonce& e,
                                                                        bool veille)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int nops = e.nops;
    uint8_t* m = mem();
    const Operande& d = o[1];
    if (d.tag != tagvariable || m[d.adresse - 2] != genretexte || drapliaison == 1 || m[d.adresse - 1] == 0 ||
        !nombrevalide(f, o[0])) {
        if (!choisirtexte(f, o, nops))
            return 0;
        ptrinstr = e.suivant;
        return 1;
    }
    ++evenementsexternes;
    // The mode truncated and taken as the nearest of 0 .. 31 (one of 0 ..
    // 31, the commonest, truncated by its conversion).
    const double x = valeurnombre(f, o[0], baselocales);
    const auto choix = x >= 0 && x < 32 ? static_cast<std::size_t>(static_cast<int>(x))
                                        : static_cast<std::size_t>(borner(std::trunc(x), 0, 31));
    const int32_t texte = m[d.adresse - 1];
    const auto nom = mot16(d.adresse - DescVariable::valeur);
    if (texte == 0) [[unlikely]] {
        effacerlecture();
        adrdest = d.adresse;
        numnom = nom;
        typeoperande = typevariabletexte;
        return 0;
    }
    // The L after it, when it runs here (the mode acts on nothing: court 2):
    // its place, a local or a named variable holding a number. It sets
    // again all that the CHOICE leaves in the decoder's variables.
    const Operande* lu = nullptr;
    if (!veille) {
        const Operande& r = f.operandes[(&e)[1].premier + 1];
        if (r.tag == taglocale || genrenumerique(m[r.adresse - 2]))
            lu = &r;
    }
    if (lu == nullptr) {
        // The destination read as a text, then the literals: the last
        // one's place and text, the destination's slot and name kept.
        effacerlecture();
        const Operande& dernier = o[nops - 1];
        adrdest = dernier.pos + 1;
        valtexte.assign(f.textes.data() + dernier.texte.debut, dernier.texte.longueur);
        indtexte = texte;
        numnom = nom;
        typeoperande = typevariabletexte;
    }
    if (texte < nbvartextes) {
        std::string& t = vartextes[static_cast<std::size_t>(texte)];
        if (choix + 2 < static_cast<std::size_t>(nops)) {
            const Operande& c = o[choix + 2];
            t.assign(f.textes.data() + c.texte.debut, c.texte.longueur);
        } else {
            t.clear();
        }
    }
    if (lu != nullptr) {
        longueurapres(m, (&e)[1], *lu, texte);
        return 2;
    }
    ptrinstr = e.suivant;
    return 1;
}

// The C of a block's first statement whose step's origine is choixcalcule,
// as choixcalcule runs it; for one of another origine 0, the byte path. (In
// the room after sautcompare: no routine moves.)
[[gnu::noinline, gnu::section(VEXO_SAUTS_COMPARES)]] int choixpremier(const Forme& f, const Enonce& e)
{
    const Sorte origine = f.etapesblocs[static_cast<std::size_t>(&e - f.enonces.data())].origine;
    return origine == Sorte::choixcalcule ? choixcalcule(f, e) : 0;
}

} // namespace

int choixtexte(const Forme& f, const Enonce& e, bool veille)
{
    const LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(e.aux)];
    if (tabhandlers[e.code] != c.l.handler)
        return 0;
    if (e.court == 2) [[likely]]
        return choixpuislongueur(f, e, veille);
    if (e.court != 0)
        return e.court == chercheslitteraux ? trouverlitteraux(f, e) : choixlitteraux(f, e);
    // A block's first statement (Sorte::premierbloc) that its routine left
    // at once: a C of literals runs as one, by the kind its step keeps.
    if (e.sorte == Sorte::premierbloc) [[unlikely]]
        return choixpremier(f, e);
    const Operande* o = f.operandes.data() + e.premier;
    const int nops = e.nops;
    // An A whose destination is neither a named variable nor a local (of
    // court 0 whatever its texts): an element, or the handler's.
    const uint8_t d = o[1].tag;
    if (!(e.lettre == 'B'                      ? trouvertexte(f, o, nops)
          : d == tagvariable || d == taglocale ? choisirtexte(f, o, nops)
                                               : choisirdanselement(f, o, nops)))
        return 0;
    ptrinstr = e.suivant;
    return 1;
}

// True when the statement after the CHOICE A of literals e in the form, the
// one its end leads to, is the string operation L of its destination's
// length (a named text variable, no element among the L's operands) into a
// named variable or a local, and the mode acts on nothing (MEM may give the
// L's operands other kinds): the L then runs with it.
[[gnu::noinline, gnu::section(VEXO_APRES_CHOIX)]] static bool avecsalongueur(const Forme& f, const Enonce& e)
{
    const std::size_t i = static_cast<std::size_t>(&e - f.enonces.data());
    const Operande& d = f.operandes[e.premier + 1];
    if (e.effets || d.tag != tagvariable || i + 1 >= f.enonces.size())
        return false;
    const Enonce& l = f.enonces[i + 1];
    if (l.pos != e.suivant || l.sorte != Sorte::chaine || l.lettre != 'L' || l.aux != 0 || l.nops != 2)
        return false;
    const Operande* o = f.operandes.data() + l.premier;
    return o[0].tag == tagvariable && o[0].adresse == d.adresse &&
           (o[1].tag == tagvariable || o[1].tag == taglocale);
}

// litterauxchoix of a B: chercheslitteraux when the texts it seeks among
// are all literals, the form's texts folded then (once) after them
// (Forme::pliees).
[[gnu::noinline, gnu::section("choix_plies")]] static uint8_t litterauxcherches(Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    if (e.nops < 3)
        return 0;
    for (int k = 2; k < e.nops; ++k) {
        if (o[k].tag != tagtexte)
            return 0;
    }
    if (f.pliees == 0) {
        const std::size_t n = f.textes.size();
        f.textes.resize(2 * n);
        for (std::size_t k = 0; k < n; ++k)
            f.textes[n + k] = cp1252::lower(f.textes[k]);
        f.pliees = static_cast<uint32_t>(n);
    }
    return chercheslitteraux;
}

// Expression::fixe of the mode o of a CHOICE A from literals.
[[gnu::noinline, gnu::section("caisse_fixes")]] static void marquerfixe(Forme& f, const Operande& o)
{
    if (o.tag != tagexpression)
        return;
    Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    const PasCalcul* c = f.rapides.data() + x.rapide;
    const int n = x.nombrerapide;
    if (x.elements || x.effets || (n != 4 && n != 5) || c[n - 1].sorte != Calcul::fin)
        return;
    if (c[0].sorte != Calcul::nombre && c[0].sorte != Calcul::variable && c[0].sorte != Calcul::locale)
        return;
    if (c[1].sorte < Calcul::plusnombre || c[1].sorte > Calcul::diviselocale ||
        c[2].sorte != Calcul::fonction1 || c[2].n != 1)
        return;
    if (n == 5 && c[3].sorte != Calcul::restenombre)
        return;
    x.fixe = n == 5 ? 2 : 1;
}

// litterauxchoix of an A.
[[gnu::noinline, gnu::section("choix_plies")]] static uint8_t litterauxchoisis(Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    if (e.nops < 3 || (o[1].tag != tagvariable && o[1].tag != taglocale))
        return 0;
    for (int k = 2; k < e.nops; ++k) {
        if (o[k].tag != tagtexte)
            return 0;
    }
    marquerfixe(f, o[0]);
    return avecsalongueur(f, e) ? 2 : 1;
}

[[gnu::section(VEXO_APRES_PROPRES)]] uint8_t litterauxchoix(Forme& f, const Enonce& e)
{
    return e.lettre == 'A' ? litterauxchoisis(f, e) : e.lettre == 'B' ? litterauxcherches(f, e) : 0;
}

} // namespace Vexo::rapide
