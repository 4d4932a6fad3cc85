// VARIABLE: the locals of any script of the program, and their save areas
// (one per script, one common to all scripts).
#include "script/instructions/instructions.h"
#include "script/instructions/outils.h"

#include <cstring>
#include <memory>

#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

std::array<double, 641> sauvelocales{};
std::array<double, 11> sauvecommune{};
std::array<std::string, 11> sauvetextecommune;

namespace
{
std::unique_ptr<std::array<std::string, 641>> textesgardes;
} // namespace

std::array<std::string, 641>& sauvetextes()
{
    if (!textesgardes)
        textesgardes = std::make_unique<std::array<std::string, 641>>();
    return *textesgardes;
}

void viderSauvetextes()
{
    if (textesgardes)
        for (auto& t : *textesgardes)
            t.clear();
}

namespace
{

// Entry of local n of script s in the chosen area (0 per script, 1 common).
std::size_t entree(int32_t s, int n, int magasin)
{
    return static_cast<std::size_t>(magasin == 1 ? n : (s / 10 - 1) * 10 + n);
}
double& sauvenombre(int32_t s, int n, int magasin)
{
    return magasin == 1 ? sauvecommune[entree(s, n, 1)] : sauvelocales[entree(s, n, 0)];
}
std::string& sauvetexte(int32_t s, int n, int magasin)
{
    return magasin == 1 ? sauvetextecommune[entree(s, n, 1)] : sauvetextes()[entree(s, n, 0)];
}

// v into the local at a of a script's head, as poserreel writes it: the
// locals of a head are data, whose writes drop no decoded form.
void poserlocale(int32_t a, double v)
{
    std::memcpy(memoire.data() + a, &v, 8);
}

// The locals of script s; an empty slot ends the run (status 5). Scripts
// from 650 on name no slot of the store and count as empty.
int32_t localesou5(int32_t s)
{
    int32_t l = outils::locales(s);
    if (l == 0)
        etatexec = etatfin;
    return l;
}

// A to D: one local of any script.
void unelocale(uint8_t lettre)
{
    lirenombres(2, 1);
    if (etatexec != 0)
        return;
    int32_t s = static_cast<int32_t>(borner(tabargs[0], 10, 65535));
    int n = static_cast<int>(borner(tabargs[1], 0, 9));
    int32_t l = localesou5(s);
    if (l == 0)
        return;
    switch (lettre) {
    case 'A':
        rendrenombre(reel(l + 8 * n));
        return;
    case 'B':
        // The destination's own text, never its bound element.
        if (!outils::destinationtexte())
            return;
        if (indtexte < nbvartextes)
            vartextes[static_cast<std::size_t>(indtexte)] = outils::textelocal(s, n);
        return;
    case 'C':
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        poserlocale(l + 8 * n, valnum);
        return;
    default:
        lireoperande(modetexte);
        if (etatexec != 0)
            return;
        outils::textelocal(s, n) = valtexte;
        return;
    }
}

// E and F of the ten locals of script s whose numbers lie at l, once
// their three numbers are read (t, as lirenombres leaves them).
void dixlocales(bool textes, int32_t s, int32_t l, const double* t)
{
    int mode = static_cast<int>(borner(t[1], 0, 3));
    int magasin = static_cast<int>(borner(t[2], 0, 1));
    for (int n = 0; n < 10; ++n) {
        if (textes) {
            std::string& v = outils::textelocal(s, n);
            switch (mode) {
            case 0:
                v.clear();
                break;
            case 1:
                sauvetexte(s, n, magasin).clear();
                break;
            case 2:
                sauvetexte(s, n, magasin) = v;
                break;
            default:
                v = sauvetexte(s, n, magasin);
                break;
            }
            continue;
        }
        int32_t a = l + 8 * n;
        switch (mode) {
        case 0:
            poserlocale(a, 0);
            break;
        case 1:
            sauvenombre(s, n, magasin) = 0;
            break;
        case 2:
            sauvenombre(s, n, magasin) = reel(a);
            break;
        default:
            poserlocale(a, sauvenombre(s, n, magasin));
            break;
        }
    }
}

// E and F: the ten locals of a script.
void dixlocales(bool textes)
{
    lirenombres(3, 1);
    if (etatexec != 0)
        return;
    int32_t s = static_cast<int32_t>(borner(tabargs[0], 10, 640));
    int32_t l = localesou5(s);
    if (l == 0)
        return;
    dixlocales(textes, s, l, tabargs.data());
}

// G and H of local n of script s whose numbers lie at l, once their four
// numbers are read (t, as lirenombres leaves them).
void copielocale(bool texte, int32_t s, int32_t l, const double* t)
{
    int n = static_cast<int>(borner(t[1], 0, 9));
    int mode = static_cast<int>(borner(t[2], 0, 2));
    int magasin = static_cast<int>(borner(t[3], 0, 1));
    if (texte) {
        std::string& v = outils::textelocal(s, n);
        if (mode == 0)
            sauvetexte(s, n, magasin).clear();
        else if (mode == 1)
            sauvetexte(s, n, magasin) = v;
        else
            v = sauvetexte(s, n, magasin);
        return;
    }
    int32_t a = l + 8 * n;
    if (mode == 0)
        sauvenombre(s, n, magasin) = 0;
    else if (mode == 1)
        sauvenombre(s, n, magasin) = reel(a);
    else
        poserlocale(a, sauvenombre(s, n, magasin));
}

// G and H: one local of a script and its saved copy.
void copielocale(bool texte)
{
    lirenombres(4, 1);
    if (etatexec != 0)
        return;
    int32_t s = static_cast<int32_t>(borner(tabargs[0], 10, 640));
    int32_t l = localesou5(s);
    if (l == 0)
        return;
    copielocale(texte, s, l, tabargs.data());
}

} // namespace

void execvariable()
{
    uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A':
    case 'B':
    case 'C':
    case 'D':
        unelocale(lettre);
        break;
    case 'E':
        dixlocales(false);
        break;
    case 'F':
        dixlocales(true);
        break;
    case 'G':
        copielocale(false);
        break;
    case 'H':
        copielocale(true);
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

namespace
{

// The letters run from their decoded statements (installerlettredirecte),
// after the run loop's code. Each checks its operands as the run loop checks
// a letter's numbers, and that the script its first number names is there,
// before it changes anything: a statement of a missing script, or whose
// operands cannot be read here, goes to the byte path, which ends the run or
// runs it.

constexpr int nombresde(char lettre)
{
    return lettre <= 'D' ? 2 : lettre <= 'F' ? 3 : 4;
}

// The text operand of B, its destination (a text variable or local that
// no element binding holds, of a slot besides 0, which the handler refuses),
// or of D (a text, or an element of a text table of the indices its table
// takes): its slot, false for the byte path.
template <char lettre>
[[gnu::always_inline]] inline bool textelisible(const Forme& f, const Operande& o, int32_t& slot)
{
    if constexpr (lettre == 'B')
        return (o.tag == tagvariable || (o.tag == taglocale && o.n >= 10)) &&
               rapide::slottexte(rapide::mem(), o, slot) && slot > 0;
    else
        return rapide::slottexteouelement(f, o, slot);
}

template <char lettre>
[[gnu::section(VEXO_APRES_CODE)]] bool variabledecodee(const Forme& f, const Enonce& e, const Operande* o)
{
    constexpr int nombres = nombresde(lettre);
    // A's destination and C's value are numbers too.
    constexpr int lisibles = lettre == 'A' || lettre == 'C' ? 3 : nombres;
    // The commonest numbers are literals: their values truncated here.
    bool litteraux = true;
    double t[nombres];
    for (int k = 0; k < lisibles; ++k) {
        if (k < nombres && o[k].tag == tagnombre) {
            t[k] = std::trunc(o[k].valeur);
            continue;
        }
        if (k < nombres)
            litteraux = false;
        if (!rapide::nombrevalide(f, o[k]))
            return false;
    }
    int32_t slot = -1;
    if constexpr (lettre == 'B' || lettre == 'D') {
        if (!textelisible<lettre>(f, o[2], slot))
            return false;
    }
    const double haut = lettre <= 'D' ? 65535 : 640;
    const double premier = o[0].tag == tagnombre ? t[0] : std::trunc(rapide::valeurnombre(f, o[0], baselocales));
    const auto s = static_cast<int32_t>(borner(premier, 10, haut));
    const int32_t l = outils::locales(s);
    if (l == 0)
        return false;
    ++evenementsexternes;
    // The numbers as lirenombres reads them.
    if (litteraux) {
        for (int k = 0; k < nombres; ++k)
            tabargs[static_cast<std::size_t>(k)] = t[k];
        apreslitteral(t[nombres - 1]);
    } else {
        for (int k = 0; k < nombres; ++k) {
            rapide::lirenombre(f, o[k]);
            valnum = std::trunc(valnum);
            tabargs[static_cast<std::size_t>(k)] = valnum;
        }
    }
    const int n = static_cast<int>(borner(tabargs[1], 0, 9));
    if constexpr (lettre == 'A') {
        // As rendrenombre gives it back.
        const double v = reel(l + 8 * n);
        rapide::lirenombre(f, o[2]);
        posernombre(o[2], v);
        if (o[2].tag == taglocale)
            adrlocale = 0;
    } else if constexpr (lettre == 'B') {
        // The destination's own text, never its bound element.
        OperandesDecodes(f, o, e.nops, e.suivant).lireentexte(2);
        if (slot < nbvartextes)
            vartextes[static_cast<std::size_t>(slot)] = outils::textelocal(s, n);
    } else if constexpr (lettre == 'C') {
        rapide::lirenombre(f, o[2]);
        poserlocale(l + 8 * n, valnum);
    } else if constexpr (lettre == 'D') {
        const Operande& t = o[2];
        if (t.tag == tagindexee) {
            // As the evaluator leaves an element read as the whole operand.
            adrdest = rapide::adressede<true>(f, t, baselocales, adrdest);
            rapide::apresderniere<true>(f, rapide::mem(), t, baselocales, slot);
            adrtableau = rapide::nomelement(t);
            valtexte.assign(rapide::texteslot(f, t, slot));
        } else {
            OperandesDecodes(f, o, e.nops, e.suivant).lireentexte(2);
        }
        outils::textelocal(s, n) = valtexte;
    } else if constexpr (lettre == 'E' || lettre == 'F') {
        dixlocales(lettre == 'F', s, l, tabargs.data());
    } else {
        copielocale(lettre == 'H', s, l, tabargs.data());
    }
    ptrinstr = e.suivant;
    return true;
}

// Its direct routine, which the run loop never calls in place of it.
template <char lettre>
[[gnu::section(VEXO_APRES_CODE)]] void variabledirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    variabledecodee<lettre>(f, e, o);
}

template <char lettre> void installerlettre(const char* operandes)
{
    const auto n = static_cast<uint8_t>(std::strlen(operandes));
    installerlettredirecte(Instr::VARIABLE, {execvariable, static_cast<uint8_t>(lettre), operandes, n, n, nullptr},
                           variabledirecte<lettre>, variabledecodee<lettre>);
}

} // namespace

void installerlettresvariable()
{
    installerlettre<'A'>("nnd");
    installerlettre<'B'>("nnt");
    installerlettre<'C'>("nnn");
    installerlettre<'D'>("nne");
    installerlettre<'E'>("nnn");
    installerlettre<'F'>("nnn");
    installerlettre<'G'>("nnnn");
    installerlettre<'H'>("nnnn");
}

} // namespace Vexo
