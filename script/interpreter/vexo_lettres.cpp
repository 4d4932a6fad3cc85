// The handlers' letters run from their decoded form (installerlettredecodee):
// their shapes, checked when a script is decoded, and their runs, which hand
// the decoded operands to the letter's own routine.
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_nombres.h"

namespace Vexo
{

std::vector<LettreDecodeeCode> lettresdecodees;

void installerlettredirecte(Instr code, const LettreDecodee& l, LettreDirecte direct, LettreVerifiee verifiee)
{
    const auto c = octetinstr(code);
    const int i = lettredecodee(c, l.lettre);
    const bool textes = std::strpbrk(l.operandes, "te") != nullptr;
    if (i >= 0)
        lettresdecodees[static_cast<std::size_t>(i)] = {l, c, textes, false, direct, verifiee};
    else
        lettresdecodees.push_back({l, c, textes, false, direct, verifiee});
}

int installerlettreelements(Instr code, uint8_t lettre, LettreVerifiee verifiee)
{
    const auto c = octetinstr(code);
    const int i = lettredecodee(c, lettre);
    if (i < 0)
        return -1; // (no twin either: each is made from its letter)
    LettreDecodeeCode jumelle = lettresdecodees[static_cast<std::size_t>(i)];
    jumelle.verifiee = verifiee;
    jumelle.elements = true;
    const int j = lettreelements(c, lettre);
    if (j >= 0) {
        lettresdecodees[static_cast<std::size_t>(j)] = jumelle;
        return j;
    }
    lettresdecodees.push_back(jumelle);
    return static_cast<int>(lettresdecodees.size()) - 1;
}

void installerlettredecodee(Instr code, const LettreDecodee& l)
{
    installerlettredirecte(code, l, nullptr);
}

namespace
{
int trouver(uint8_t code, uint8_t lettre, bool elements)
{
    for (std::size_t i = 0; i < lettresdecodees.size(); ++i) {
        const LettreDecodeeCode& c = lettresdecodees[i];
        if (c.code == code && c.l.lettre == lettre && c.elements == elements)
            return static_cast<int>(i);
    }
    return -1;
}
} // namespace

int lettredecodee(uint8_t code, uint8_t lettre)
{
    return trouver(code, lettre, false);
}

int lettreelements(uint8_t code, uint8_t lettre)
{
    return trouver(code, lettre, true);
}

Sorte sortelettre(const Enonce& e)
{
    const auto c = static_cast<Instr>(e.code);
    const bool boucle = (c == Instr::LOOP && (e.lettre == 'C' || e.lettre == 'E' || e.lettre == 'F')) ||
                        (c == Instr::ENDLOOP && (e.lettre == 'B' || e.lettre == 'E'));
    return boucle && lettresdecodees[static_cast<std::size_t>(e.aux)].direct ? Sorte::lettreboucle
                                                                             : Sorte::lettredecodee;
}

char formeoperande(const LettreDecodee& l, int k)
{
    const std::size_t n = std::strlen(l.operandes);
    const bool repete = n >= 2 && l.operandes[n - 1] == '+';
    const std::size_t fixes = repete ? n - 2 : n;
    if (static_cast<std::size_t>(k) < fixes)
        return l.operandes[k];
    return repete ? l.operandes[n - 2] : '\0';
}

double OperandesDecodes::lire(int k) const
{
    const Operande& o = operandes[k];
    if (o.tag == tagexpression && forme.expressions[static_cast<std::size_t>(o.adresse)].elements)
        [[unlikely]]
        return lireelements(k);
    rapide::lirenombre(forme, o);
    return valnum;
}

// The elements of an operand were checked before the letter ran
// (nombreslisibles), nothing written since.
double OperandesDecodes::lireelements(int k) const
{
    const Expression& x = forme.expressions[static_cast<std::size_t>(operandes[k].adresse)];
    Traces t;
    double v = 0;
    rapide::valeurexpression(forme, x, baselocales, v, t);
    rapide::apresexpressionlue(forme, x, v, &t);
    return v;
}

double OperandesDecodes::valeurelements(int k) const
{
    const Expression& x = forme.expressions[static_cast<std::size_t>(operandes[k].adresse)];
    Traces t;
    double v = 0;
    rapide::valeurexpression(forme, x, baselocales, v, t);
    adrtableau = t.tableau;
    indtextetab = 0;
    return v;
}

// An element place (the decoder's elementnu): v where reading it finds it.
void OperandesDecodes::poserelement(int k, double v) const
{
    const Expression& x = forme.expressions[static_cast<std::size_t>(operandes[k].adresse)];
    Traces t;
    double ancienne;
    if (rapide::valeurexpression(forme, x, baselocales, ancienne, t))
        rapide::ecrire8(rapide::mem(), t.adresse, v);
}

double OperandesDecodes::lire(int k, double bas, double haut, bool tronquer) const
{
    const double v = lire(k);
    return borner(tronquer ? std::trunc(v) : v, bas, haut);
}

double OperandesDecodes::valeur(int k) const
{
    const Operande& o = operandes[k];
    if (o.tag == tagexpression && forme.expressions[static_cast<std::size_t>(o.adresse)].elements)
        [[unlikely]]
        return valeurelements(k);
    return rapide::valeurnombre(forme, o, baselocales);
}

bool OperandesDecodes::litteraux(int k, double* v) const
{
    for (int i = k; i < compte; ++i) {
        if (operandes[i].tag != tagnombre)
            return false;
        v[i - k] = operandes[i].valeur;
    }
    if (k < compte)
        apreslitteral(v[compte - 1 - k]);
    return true;
}

bool OperandesDecodes::textesimple(int k) const
{
    int32_t s;
    const Operande& o = operandes[k];
    return (o.tag == tagvariable || (o.tag == taglocale && o.n >= 10)) &&
           rapide::slottexte(rapide::mem(), o, s);
}

// (After all the other code: the letters of the storage instructions call
// it, and the routines of this file lie where they lay.)
[[gnu::section(VEXO_APRES_PROPRES)]] bool OperandesDecodes::slotdetexte(int k, int32_t& slot) const
{
    return rapide::slottexteouelement(forme, operandes[k], slot);
}

std::string_view OperandesDecodes::contenu(int k) const
{
    return rapide::textede(forme, rapide::mem(), operandes[k]);
}

void OperandesDecodes::lireentexte(int k) const
{
    const Operande& o = operandes[k];
    adrdest = rapide::adressetexte(o, adrdest);
    rapide::apresdernieretexte(rapide::mem(), o);
    valtexte.assign(contenu(k));
}

void OperandesDecodes::lireentexte(int de, int a, bool texte) const
{
    int32_t adr = adrdest;
    for (int k = de; k < a; ++k)
        adr = rapide::adressetexte(operandes[k], adr);
    adrdest = adr;
    rapide::apresdernieretexte(rapide::mem(), operandes[a - 1]);
    if (texte)
        valtexte.assign(contenu(a - 1));
}

namespace rapide
{

namespace
{
// nombrevalide of a number that may read elements: each element's indices
// checked too.
[[gnu::always_inline]] inline bool nombrelisible(const Forme& f, const Operande& o)
{
    if (o.tag == tagexpression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
        if (x.elements) [[unlikely]] {
            Traces t;
            double v;
            return valeurexpression(f, x, baselocales, v, t);
        }
    }
    return nombrevalide(f, o);
}

// True when every operand holds what its shape asks for (an array element
// its indices).
template <bool textes>
[[gnu::always_inline]] inline bool lisibles(const Forme& f, const LettreDecodee& l, const Operande* o,
                                            const OperandesDecodes& lus, int n)
{
    // The shape of a letter with texts walked beside the operands (as
    // formeoperande reads it).
    const char* forme = l.operandes;
    for (int k = 0; k < n; ++k) {
        char c = '\0';
        if (textes) {
            c = *forme;
            if (c != '\0' && forme[1] != '+')
                ++forme;
        }
        if (textes && (c == 't' || c == 'e')) {
            int32_t s;
            if (!(c == 'e' ? slottexteouelement(f, o[k], s) : slottexte(mem(), o[k], s)))
                return false;
            continue;
        }
        if (!nombrelisible(f, o[k]) && !(lus.texte(k) && (textes ? c : formeoperande(l, k)) == 'p'))
            return false;
    }
    return true;
}
} // namespace

} // namespace rapide

bool nombreslisibles(const Forme& f, const Operande* o, int n)
{
    for (int k = 0; k < n; ++k) {
        if (!rapide::nombrelisible(f, o[k]))
            return false;
    }
    return true;
}

namespace rapide
{

// The letters offered with a direct routine (installerlettredirecte) are run
// by lettredecodeeici and lettreboucle (vexo_sautsboucles.h), not here.
bool lettredecodee(const Forme& f, const Enonce& e)
{
    const LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(e.aux)];
    const LettreDecodee& l = c.l;
    if (tabhandlers[e.code] != l.handler)
        return false;
    const Operande* o = f.operandes.data() + e.premier;
    const OperandesDecodes lus(f, o, e.nops, e.suivant);
    if (!(c.textes ? lisibles<true>(f, l, o, lus, e.nops) : lisibles<false>(f, l, o, lus, e.nops)))
        return false;
    ++evenementsexternes;
    if (!l.executer(lus))
        return false;
    if (etatexec == 0)
        ptrinstr = e.suivant;
    return true;
}

// The position that CHOICE's handler draws among `compte` texts (HAZ), as
// choice.cpp's tirage draws it. (A copy: one more call of the handler's
// tirage changed how the handler's file was compiled, its choice no longer
// taking tirage inline, and moved the code of the handlers after it.)
[[gnu::section(VEXO_APRES_APPELS)]] static std::size_t tiragechoix(std::size_t compte)
{
    const double r = fonctionintegree(13, static_cast<double>(compte), 0);
    return static_cast<std::size_t>(borner(std::trunc(r), 0, static_cast<double>(compte - 1)));
}

// CHOICE I of a plain text destination and texts that are all literals,
// as lettredecodee runs the letter's decoded routine: the destination read
// as a text, then the texts (which need no check, and leave what the last
// one leaves), then the text drawn into the destination. (After the calls'
// section: out of the way of the run loop's code and the calls'.)
[[gnu::section(VEXO_APRES_APPELS)]] bool tirerlitteraux(const Forme& f, const Enonce& e, const Operande* o)
{
    const int n = e.nops;
    const Operande& d = o[0];
    const uint8_t* m = mem();
    int32_t slot;
    if (!((d.tag == tagvariable || (d.tag == taglocale && d.n >= 10)) && slottexte(m, d, slot)))
        return false;
    for (int k = 1; k < n; ++k) {
        if (o[k].tag != tagtexte)
            return false;
    }
    // (the slot that reading the destination leaves in indtexte: the
    // decoded road leaves a destination of slot 0 to the byte path)
    const int32_t texte = d.tag == tagvariable ? m[d.adresse - 1] : scriptexec + 235 + d.n;
    if (texte == 0)
        return false;
    ++evenementsexternes;
    apresdernieretexte(m, d);
    const int16_t nom = numnom;
    const int32_t type = typeoperande;
    const Operande& dernier = o[n - 1];
    adrdest = dernier.pos + 1;
    apresdernieretexte(m, dernier);
    valtexte.assign(f.textes.data() + dernier.texte.debut, dernier.texte.longueur);
    const Operande& choisi = o[tiragechoix(static_cast<std::size_t>(n - 1)) + 1];
    // As the handler writes the destination; it is bound to no window
    // element, and its text keeps its room when the choice fits.
    indtexte = texte;
    numnom = nom;
    typeoperande = type;
    if (texte < nbvartextes)
        vartextes[static_cast<std::size_t>(texte)].assign(f.textes.data() + choisi.texte.debut,
                                                          choisi.texte.longueur);
    if (etatexec == 0)
        ptrinstr = e.suivant;
    return true;
}

[[gnu::section(VEXO_APRES_APPELS)]] void tirerdirect(const Forme& f, const Enonce& e, const Operande* o)
{
    tirerlitteraux(f, e, o);
}

} // namespace rapide

} // namespace Vexo
