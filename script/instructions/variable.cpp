// VARIABLE: the locals of any script of the program, and their save areas
// (one per script, one common to all scripts).
#include "script/instructions/instructions.h"
#include "script/instructions/outils.h"
#include "script/instructions/variablelitterale.h"

#include <cstring>
#include <memory>
#include <utility>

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
        poserreel(l + 8 * n, valnum);
        return;
    default:
        lireoperande(modetexte);
        if (etatexec != 0)
            return;
        outils::textelocal(s, n) = valtexte;
        return;
    }
}

// E and F: the ten locals of a script.
void dixlocales(bool textes)
{
    lirenombres(3, 1);
    if (etatexec != 0)
        return;
    int32_t s = static_cast<int32_t>(borner(tabargs[0], 10, 640));
    int mode = static_cast<int>(borner(tabargs[1], 0, 3));
    int magasin = static_cast<int>(borner(tabargs[2], 0, 1));
    int32_t l = localesou5(s);
    if (l == 0)
        return;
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
            poserreel(a, 0);
            break;
        case 1:
            sauvenombre(s, n, magasin) = 0;
            break;
        case 2:
            sauvenombre(s, n, magasin) = reel(a);
            break;
        default:
            poserreel(a, sauvenombre(s, n, magasin));
            break;
        }
    }
}

// G and H: one local of a script and its saved copy.
void copielocale(bool texte)
{
    lirenombres(4, 1);
    if (etatexec != 0)
        return;
    int32_t s = static_cast<int32_t>(borner(tabargs[0], 10, 640));
    int n = static_cast<int>(borner(tabargs[1], 0, 9));
    int mode = static_cast<int>(borner(tabargs[2], 0, 2));
    int magasin = static_cast<int>(borner(tabargs[3], 0, 1));
    int32_t l = localesou5(s);
    if (l == 0)
        return;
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
        poserreel(a, sauvenombre(s, n, magasin));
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

// The locals of script s as outils::locales finds them, and a local
// written as poserreel writes it (the locals of a head lie in the memory and
// are data: writing them drops no decoded form), written into the letters'
// routines: the byte path's code is compiled as it was, the helpers it
// calls inline where they were.
[[gnu::always_inline]] inline int32_t localesde(int32_t s)
{
    const int32_t tete = entetescript(s / 10 * 10);
    return tete == 0 ? 0 : tete + 6;
}
[[gnu::always_inline]] inline void ecrirelocale(int32_t a, double v)
{
    std::memcpy(memoire.data() + a, &v, 8);
}
[[gnu::always_inline]] inline double& copienombre(int32_t s, int n, int magasin)
{
    return magasin == 1 ? sauvecommune[static_cast<std::size_t>(n)]
                        : sauvelocales[static_cast<std::size_t>((s / 10 - 1) * 10 + n)];
}
[[gnu::always_inline]] inline std::string& copietexte(int32_t s, int n, int magasin)
{
    return magasin == 1 ? sauvetextecommune[static_cast<std::size_t>(n)]
                        : sauvetextes()[static_cast<std::size_t>((s / 10 - 1) * 10 + n)];
}

// E and F of the ten locals of script s, at l, as the handler runs them
// once their three numbers are read and clamped.
[[gnu::always_inline]] inline void dixcopies(bool textes, int32_t s, int32_t l, int mode, int magasin)
{
    for (int n = 0; n < 10; ++n) {
        if (textes) {
            std::string& v = outils::textelocal(s, n);
            if (mode == 0)
                v.clear();
            else if (mode == 1)
                copietexte(s, n, magasin).clear();
            else if (mode == 2)
                copietexte(s, n, magasin) = v;
            else
                v = copietexte(s, n, magasin);
            continue;
        }
        const int32_t a = l + 8 * n;
        if (mode == 0) {
            ecrirelocale(a, 0);
        } else if (mode == 1) {
            copienombre(s, n, magasin) = 0;
        } else if (mode == 2) {
            std::memcpy(&copienombre(s, n, magasin), memoire.data() + a, 8);
        } else {
            ecrirelocale(a, copienombre(s, n, magasin));
        }
    }
}

// G and H of local n of script s, at l, as the handler runs them once their
// four numbers are read and clamped.
[[gnu::always_inline]] inline void unecopie(bool texte, int32_t s, int32_t l, int n, int mode, int magasin)
{
    if (texte) {
        std::string& v = outils::textelocal(s, n);
        if (mode == 0)
            copietexte(s, n, magasin).clear();
        else if (mode == 1)
            copietexte(s, n, magasin) = v;
        else
            v = copietexte(s, n, magasin);
        return;
    }
    const int32_t a = l + 8 * n;
    if (mode == 0)
        copienombre(s, n, magasin) = 0;
    else if (mode == 1)
        std::memcpy(&copienombre(s, n, magasin), memoire.data() + a, 8);
    else
        ecrirelocale(a, copienombre(s, n, magasin));
}

constexpr int nombresde(char lettre)
{
    return lettre <= 'D' ? 2 : lettre <= 'F' ? 3 : 4;
}
// The bounds of number k of a letter: the script, then the local, the
// mode and the store as the handler clamps them.
constexpr int bornebasse(int k)
{
    return k == 0 ? 10 : 0;
}
constexpr int bornehaute(char lettre, int k)
{
    if (k == 0)
        return lettre <= 'D' ? 65535 : 640;
    if (lettre == 'E' || lettre == 'F')
        return k == 1 ? 3 : 1;
    return k == 1 ? 9 : k == 2 ? 2 : 1;
}
// A literal whole number (the decoder marks those below 2^52), whose
// truncation is itself.
[[gnu::always_inline]] inline bool entierlitteral(const Operande& o)
{
    return o.tag == tagnombre && o.n == 1;
}
// A whole number clamped to [bas, haut] as borner clamps it.
[[gnu::always_inline]] inline int bornerentier(double v, int bas, int haut)
{
    const auto i = static_cast<int64_t>(v);
    return static_cast<int>(i < bas ? bas : i > haut ? haut : i);
}

// The text operand of B, its destination (a text variable or local that
// no element binding holds, of a slot besides 0, which the handler refuses),
// or of D (a text, or an element of a text table of the indices its table
// takes): its slot, false for the byte path.
template <char lettre>
[[gnu::always_inline]] inline bool textelisible(const OperandesDecodes& lus, const Operande& o, int32_t& slot)
{
    if constexpr (lettre == 'B')
        return (o.tag == tagvariable || (o.tag == taglocale && o.n >= 10)) &&
               rapide::slottexte(rapide::mem(), o, slot) && slot > 0;
    else
        return lus.slotdetexte(2, slot);
}

// The numbers o[0 .. n-1] checked as the run loop checks a letter's.
[[gnu::section(VEXO_APRES_VARIABLE)]] bool nombresvalides(const Forme& f, const Operande* o, int n)
{
    for (int k = 0; k < n; ++k) {
        if (!rapide::nombrevalide(f, o[k]))
            return false;
    }
    return true;
}

template <char lettre>
[[gnu::always_inline]] inline bool variabledecodee(const Forme& f, const Enonce& e, const Operande* o)
{
    constexpr int nombres = nombresde(lettre);
    // The commonest numbers are whole literals: clamped here as they are,
    // the others truncated and checked as the run loop checks a letter's
    // numbers.
    int c[nombres] = {};
    const bool entiers = [&]<std::size_t... k>(std::index_sequence<k...>)
    {
        return (entierlitteral(o[k]) & ...);
    }
    (std::make_index_sequence<nombres>{});
    if (entiers) {
        [&]<std::size_t... k>(std::index_sequence<k...>)
        {
            ((c[k] = bornerentier(o[k].valeur, bornebasse(k), bornehaute(lettre, k))), ...);
        }
        (std::make_index_sequence<nombres>{});
    } else if (!nombresvalides(f, o, nombres)) {
        return false;
    }
    // A's destination and C's value are numbers too.
    if constexpr (lettre == 'A' || lettre == 'C') {
        if (!rapide::nombrevalide(f, o[2]))
            return false;
    }
    // (Non-literal numbers read by OperandesDecodes, whose file the program
    // takes anyway: read here, the evaluator's routines that they call made
    // a program of the interpreter's library alone take its files in
    // another order, the run loop 40 KB away from where it lay.)
    const OperandesDecodes lus(f, o, e.nops, e.suivant);
    int32_t slot = -1;
    if constexpr (lettre == 'B' || lettre == 'D') {
        if (!textelisible<lettre>(lus, o[2], slot))
            return false;
    }
    if (!entiers)
        c[0] = static_cast<int32_t>(borner(std::trunc(lus.valeur(0)), 10, bornehaute(lettre, 0)));
    const int32_t s = c[0];
    const int32_t l = localesde(s);
    if (l == 0)
        return false;
    ++evenementsexternes;
    // The numbers as lirenombres reads them.
    if (entiers) {
        [&]<std::size_t... k>(std::index_sequence<k...>)
        {
            ((tabargs[k] = o[k].valeur), ...);
        }
        (std::make_index_sequence<nombres>{});
        apreslitteral(o[nombres - 1].valeur);
    } else {
        for (int k = 0; k < nombres; ++k) {
            valnum = std::trunc(lus.lire(k));
            tabargs[static_cast<std::size_t>(k)] = valnum;
        }
        for (int k = 1; k < nombres; ++k)
            c[k] = static_cast<int>(borner(tabargs[static_cast<std::size_t>(k)], 0, bornehaute(lettre, k)));
    }
    if constexpr (lettre == 'A') {
        // As rendrenombre gives it back (the locals of a head lie in the
        // memory).
        double v;
        std::memcpy(&v, memoire.data() + l + 8 * c[1], 8);
        lus.lire(2);
        posernombre(o[2], v);
        if (o[2].tag == taglocale)
            adrlocale = 0;
    } else if constexpr (lettre == 'B') {
        // The destination's own text, never its bound element.
        lus.lireentexte(2);
        if (slot < nbvartextes)
            vartextes[static_cast<std::size_t>(slot)] = outils::textelocal(s, c[1]);
    } else if constexpr (lettre == 'C') {
        ecrirelocale(l + 8 * c[1], lus.lire(2));
    } else if constexpr (lettre == 'D') {
        const Operande& texte = o[2];
        if (texte.tag == tagindexee) {
            // As the evaluator leaves an element read as the whole operand.
            adrdest = rapide::adressede<true>(f, texte, baselocales, adrdest);
            rapide::apresderniere<true>(f, rapide::mem(), texte, baselocales, slot);
            adrtableau = rapide::nomelement(texte);
            valtexte.assign(rapide::texteslot(f, texte, slot));
        } else {
            lus.lireentexte(2);
        }
        outils::textelocal(s, c[1]) = valtexte;
    } else if constexpr (lettre == 'E' || lettre == 'F') {
        dixcopies(lettre == 'F', s, l, c[1], c[2]);
    } else {
        unecopie(lettre == 'H', s, l, c[1], c[2], c[3]);
    }
    ptrinstr = e.suivant;
    return true;
}

} // namespace

// The letters' routines, and their direct routines, which the run loop
// never calls in place of them. (A template's instances keep no section of
// their own: these do.)
#define VEXO_LETTRE_VARIABLE(L)                                                                              \
    [[gnu::section(VEXO_APRES_VARIABLE)]] bool variable##L(const Forme& f, const Enonce& e,                  \
                                                           const Operande* o)                                \
    {                                                                                                        \
        return variabledecodee<#L[0]>(f, e, o);                                                              \
    }                                                                                                        \
    [[gnu::section(VEXO_APRES_VARIABLE)]] void variabledirecte##L(const Forme& f, const Enonce& e,           \
                                                                  const Operande* o)                         \
    {                                                                                                        \
        variable##L(f, e, o);                                                                                \
    }
VEXO_LETTRE_VARIABLE(A)
VEXO_LETTRE_VARIABLE(B)
VEXO_LETTRE_VARIABLE(C)
VEXO_LETTRE_VARIABLE(D)
VEXO_LETTRE_VARIABLE(E)
VEXO_LETTRE_VARIABLE(F)
VEXO_LETTRE_VARIABLE(G)
VEXO_LETTRE_VARIABLE(H)
#undef VEXO_LETTRE_VARIABLE

namespace
{

[[gnu::noinline, gnu::section(VEXO_APRES_VARIABLE)]] void
installerlettre(uint8_t lettre, const char* operandes, LettreDirecte direct, LettreVerifiee verifiee)
{
    const auto n = static_cast<uint8_t>(std::strlen(operandes));
    installerlettredirecte(Instr::VARIABLE, {execvariable, lettre, operandes, n, n, nullptr}, direct,
                           verifiee);
}

} // namespace

[[gnu::section(VEXO_APRES_VARIABLE)]] void installerlettresvariable()
{
    installerlettre('A', "nnd", variabledirecteA, variableA);
    installerlettre('B', "nnt", variabledirecteB, variableB);
    installerlettre('C', "nnn", variabledirecteC, variableC);
    installerlettre('D', "nne", variabledirecteD, variableplateD);
    installerlettre('E', "nnn", variabledirecteE, variableE);
    installerlettre('F', "nnn", variabledirecteF, variableF);
    installerlettre('G', "nnnn", variabledirecteG, variableG);
    installerlettre('H', "nnnn", variabledirecteH, variableH);
    installerlettresvariablelitterales();
}

} // namespace Vexo
