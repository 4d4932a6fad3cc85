// IF blocks: IF, ELSEIF, ELSE, EXITIF, ENDIF and END. No jump address is
// compiled: every skip walks the following statements by their lengths and
// looks at the codes and letters of IF, ELSEIF, ELSE, ENDIF and ENDSUB.
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_interne.h"

namespace Vexo
{

int64_t derniercession = -1;

namespace
{

constexpr Instr codeif = Instr::IF, codeelseif = Instr::ELSEIF, codeelse = Instr::ELSE,
                codeendif = Instr::ENDIF, codeendsub = Instr::ENDSUB;

enum class Marche { sections, famille1, famille2, prochain };

// Tests the numbers of the statement whose letter is at `lettre` (every for
// A C E H J, some for B D F I K), leaving ptrinstr after them.
bool tester(int32_t poslettre, bool tous, bool& resultat)
{
    ptrinstr = poslettre + 1;
    return testtousouun(tous ? 1 : 0, resultat);
}

// True when the statement after the IF whose letter is at `posif`, past
// indentation and comments, is the IF G whose letter is at `posg`: a loop
// whose body is empty, that only the window's events can end.
bool boucleattente(int32_t posif, int32_t posg)
{
    int32_t p = enoncesuivant(posif - 4);
    while (p != 0 && (octet(p) == tagindentation || octet(p) == tagcommentaire))
        p = enoncesuivant(p);
    return p == posg - 4;
}

// IF G's turn to the window. A loop that only waits on the window sleeps
// in its event loop until an event comes or a millisecond has passed; one
// that works lets the window process its pending events once a tick of the
// coarse clock (a few milliseconds), without sleeping: a yield on every
// pass would cost it a thousand times its own work, and the clock that
// tells the tick is read in a few nanoseconds.
void cedersig(int32_t posif, int32_t posg)
{
    const int64_t tic = ticcession();
    if (boucleattente(posif, posg)) {
        ceder(1);
        derniercession = tic;
        return;
    }
    if (tic == derniercession)
        return;
    ceder(0);
    derniercession = tic;
}

// The run goes on after the script's end: on the next head, where the
// end-of-script rule applies, or on the closing byte itself.
void finmarche(int32_t p, bool apreszero)
{
    uint8_t b = octet(p);
    ptrinstr = (apreszero && b != tagentete) ? p + 1 : p;
}

// Walk for a failed IF from the statement at p.
void marcherif(int32_t p, Marche m)
{
    for (;;) {
        uint8_t b = octet(p);
        if (b == tagcommande) {
            const Instr code = codeenonce(p);
            uint8_t l = lettreenonce(p);
            if (code == codeendsub) {
                ptrinstr = p;
                return;
            }
            if (m == Marche::prochain) {
                if (code == codeif || code == codeelse || code == codeelseif || code == codeendif) {
                    ptrinstr = p;
                    return;
                }
            } else if (m == Marche::sections) {
                if (code == codeif && (l == 'A' || l == 'B')) {
                    bool r;
                    if (!tester(p + 4, l == 'A', r))
                        return;
                    if (r)
                        return;
                } else if (code == codeendif && l == 'C') {
                    ptrinstr = enoncesuivant(p);
                    return;
                }
            } else {
                bool f1 = m == Marche::famille1;
                uint8_t iftous = f1 ? 'C' : 'E', ifun = f1 ? 'D' : 'F';
                uint8_t eitous = f1 ? 'A' : 'C', eiun = f1 ? 'B' : 'D';
                uint8_t els = f1 ? 'A' : 'B', fin = f1 ? 'A' : 'B';
                if ((code == codeif && (l == iftous || l == ifun)) ||
                    (code == codeelseif && (l == eitous || l == eiun))) {
                    bool r;
                    if (!tester(p + 4, l == iftous || l == eitous, r))
                        return;
                    if (r)
                        return;
                } else if ((code == codeelse && l == els) || (code == codeendif && (l == fin || l == 'C'))) {
                    ptrinstr = enoncesuivant(p);
                    return;
                }
            }
        }
        int32_t s = enoncesuivant(p);
        if (s == 0) {
            finmarche(p, m == Marche::sections || m == Marche::prochain);
            return;
        }
        p = s;
    }
}

// ELSE, ELSEIF and EXITIF in the normal flow: after the next ENDIF of the
// given letter (0: any letter).
void sauterendif(uint8_t lettrefin)
{
    int32_t p = finenoncecourant();
    for (;;) {
        if (octet(p) == tagcommande) {
            const Instr code = codeenonce(p);
            if (code == codeendsub) {
                ptrinstr = p;
                return;
            }
            if (code == codeendif && (lettrefin == 0 || lettreenonce(p) == lettrefin)) {
                ptrinstr = enoncesuivant(p);
                return;
            }
        }
        int32_t s = enoncesuivant(p);
        if (s == 0) {
            finmarche(p, true);
            return;
        }
        p = s;
    }
}

void executerif(int32_t poslettre)
{
    ptrinstr = poslettre;
    uint8_t l = lirelettre();
    if (l >= 'A' && l <= 'F' && scriptexec >= 0 && scriptexec / 10 < 66)
        posretest[static_cast<std::size_t>(scriptexec / 10)] = poslettre;
    if (l == 'G') {
        int32_t pos = (scriptexec >= 0 && scriptexec / 10 < 66)
                          ? posretest[static_cast<std::size_t>(scriptexec / 10)]
                          : 0;
        if (pos == 0)
            return;
        cedersig(pos, poslettre);
        if (octet(pos) < 'A' || octet(pos) > 'F')
            return;
        executerif(pos);
        return;
    }
    if (l == 'L')
        return;
    if (l < 'A' || l > 'K') {
        passerenonce();
        return;
    }
    bool tous = l == 'A' || l == 'C' || l == 'E' || l == 'H' || l == 'J';
    bool r;
    if (!testtousouun(tous ? 1 : 0, r))
        return;
    if (r)
        return;
    int32_t p = ptrinstr;
    switch (l) {
    case 'A':
    case 'B':
        marcherif(p, Marche::sections);
        return;
    case 'C':
    case 'D':
        marcherif(p, Marche::famille1);
        return;
    case 'E':
    case 'F':
        marcherif(p, Marche::famille2);
        return;
    case 'H':
    case 'I':
        marcherif(p, Marche::prochain);
        return;
    default: { // J, K: exactly one statement
        while (octet(p) == tagindentation)
            p += 2;
        int32_t s = enoncesuivant(p);
        ptrinstr = s != 0 ? s : p;
        return;
    }
    }
}

} // namespace

void execif()
{
    executerif(ptrinstr);
}

void execelseif()
{
    uint8_t l = lirelettre();
    sauterendif(l == 'C' || l == 'D' ? 'B' : 'A');
}

void execelse()
{
    uint8_t l = lirelettre();
    sauterendif(l == 'B' ? 'B' : 'A');
}

void execexitif()
{
    uint8_t l = lirelettre();
    switch (l) {
    case 'B':
        sauterendif('B');
        return;
    case 'C':
        sauterendif('C');
        return;
    case 'D':
        sauterendif(0);
        return;
    default:
        sauterendif('A');
        return;
    }
}

void execend()
{
    uint8_t l = lirelettre();
    if (l == 'A') {
        drapfin = 1;
        return;
    }
    if (l != 'B') {
        passerenonce();
        return;
    }
    lirenombres(2, 1);
    if (etatexec != 0)
        return;
    double s = borner(tabargs[0], 0, 640);
    evtfinscript = static_cast<int16_t>(s - std::fmod(s, 10.0));
    evtfinbloc = static_cast<int32_t>(borner(tabargs[1], 0, 65535));
}

} // namespace Vexo
