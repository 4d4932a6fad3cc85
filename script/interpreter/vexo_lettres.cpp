// The handlers' letters run from their decoded form (installerlettredecodee):
// their shapes, checked when a script is decoded, and their runs, which hand
// the decoded operands to the letter's own routine.
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

std::vector<LettreDecodeeCode> lettresdecodees;

void installerlettredecodee(Instr code, const LettreDecodee& l)
{
    const auto c = octetinstr(code);
    const int i = lettredecodee(c, l.lettre);
    if (i >= 0)
        lettresdecodees[static_cast<std::size_t>(i)].l = l;
    else
        lettresdecodees.push_back({l, c});
}

int lettredecodee(uint8_t code, uint8_t lettre)
{
    for (std::size_t i = 0; i < lettresdecodees.size(); ++i) {
        if (lettresdecodees[i].code == code && lettresdecodees[i].l.lettre == lettre)
            return static_cast<int>(i);
    }
    return -1;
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
    rapide::lirenombre(forme, operandes[k]);
    return valnum;
}

double OperandesDecodes::lire(int k, double bas, double haut, bool tronquer) const
{
    const double v = lire(k);
    return borner(tronquer ? std::trunc(v) : v, bas, haut);
}

bool OperandesDecodes::textesimple(int k) const
{
    int32_t s;
    const Operande& o = operandes[k];
    return (o.tag == tagvariable || (o.tag == taglocale && o.n >= 10)) &&
           rapide::slottexte(rapide::mem(), o, s);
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

namespace rapide
{

bool lettredecodee(const Forme& f, const Enonce& e)
{
    const LettreDecodee& l = lettresdecodees[static_cast<std::size_t>(e.aux)].l;
    if (tabhandlers[e.code] != l.handler)
        return false;
    const Operande* o = f.operandes.data() + e.premier;
    const OperandesDecodes lus(f, o, e.nops, e.suivant);
    // The shape read once: its fixed operands, then the one repeated.
    const std::size_t longueur = std::strlen(l.operandes);
    const bool repete = longueur >= 2 && l.operandes[longueur - 1] == '+';
    const auto fixes = static_cast<int>(repete ? longueur - 2 : longueur);
    for (int k = 0; k < e.nops; ++k) {
        const char forme = k < fixes ? l.operandes[k] : l.operandes[fixes];
        if (forme == 't') {
            int32_t s;
            if (!slottexte(mem(), o[k], s))
                return false;
            continue;
        }
        if (!nombrevalide(f, o[k]) && !(lus.texte(k) && forme == 'p'))
            return false;
    }
    ++evenementsexternes;
    if (!l.executer(lus))
        return false;
    if (etatexec == 0)
        ptrinstr = e.suivant;
    return true;
}

} // namespace rapide

} // namespace Vexo
