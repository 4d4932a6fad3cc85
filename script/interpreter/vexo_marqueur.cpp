// MARKER: numbered and text markers inside a script, searches, the return
// to the searching statement and a bookmark per script.
#include <algorithm>

#include "platform/text/cp1252.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_forme.h"
#include "script/interpreter/vexo_interne.h"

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

enum class Issue { trouve, section, absent };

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

} // namespace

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
