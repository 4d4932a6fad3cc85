// The call stack: CALL, RETURN, ENDSUB, the direct call of other handlers and
// the user instructions.
#include "common/liredeclarations.h"
#include "platform/text/numbers.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_interne.h"

namespace Vexo
{

// Decodes each call or return from the bytes at ptrinstr, evaluating operands in order, since each
// read moves ptrinstr towards the next statement. Numbers passed go straight into the locals in a
// script's head, 8 bytes apart from offset 6, so they are written before empiler or retourner
// changes the running script. A nonzero etatexec after a read stops the handler at once, and
// locals already written stay written. The frame in use is pileappels[profappel], and depth 0
// means there is no caller to return to.
std::array<Appel, profondeurmax + 1> pileappels{};

// Keeps reading after the answer is settled, because the operands must be consumed to reach the
// end of the statement. Values are truncated first: 2 and 0.9 count as true and false, so flag 1
// gives false and any other flag true. At least one operand is read, and on an error resultat is
// left untouched.
bool testtousouun(int flag, bool& resultat)
{
    bool tous = true, un = false;
    do {
        lireoperande(modenombre);
        if (etatexec != 0)
            return false;
        bool nonnul = std::trunc(valnum) != 0;
        tous = tous && nonnul;
        un = un || nonnul;
    } while (!finenonce(octet(ptrinstr)));
    resultat = flag == 1 ? tous : un;
    return true;
}

namespace
{

// Numbers to the end of the statement into V0, V1 ... at `locales` (when not 0).
void lirelocales(int32_t locales, bool premierchiffre, double chiffre)
{
    int i = 0;
    while (!finenonce(octet(ptrinstr))) {
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        // The operand is evaluated even when the digit replaces it, so ptrinstr still passes it.
        double v = (i == 0 && premierchiffre) ? chiffre : valnum;
        // Numbers past the tenth are read but dropped, as are all of them when locales is 0.
        if (locales != 0 && i < 10)
            poserreel(locales + 8 * i, v);
        ++i;
    }
}

} // namespace

void execcall(int16_t mode, int16_t script, int32_t argument)
{
    if (mode != 0) {
        if (script == 0)
            return;
        int32_t tete = verifiercible(script);
        if (tete == 0)
            return;
        // The argument becomes V0; the other locals keep what they held.
        poserreel(tete + 6, argument);
        empiler(tete, ptrinstr);
        return;
    }
    execcallhandler();
}

void execcallhandler()
{
    uint8_t lettre = lirelettre();
    // Letters that name no script (B, E, G) call the running one.
    double s = scriptexec;
    bool condition = true;
    bool chiffre = false;
    double unite = 0;
    double n = 0;
    switch (lettre) {
    case 'A':
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        s = valnum;
        break;
    case 'B':
        break;
    // The code holds both script and block: 237 calls script 230 with 7 in V0. The operand is read
    // here only to learn the target, then ptrinstr goes back so that lirelocales meets it again as
    // the first number.
    case 'C': {
        int32_t pos = ptrinstr;
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        double e = std::trunc(valnum);
        unite = std::fmod(e, 10.0);
        chiffre = true;
        s = borner(e, 0, 640);
        s -= std::fmod(s, 10.0);
        ptrinstr = pos;
        break;
    }
    case 'D':
        lirenombres(4, 0);
        if (etatexec != 0)
            return;
        condition = comparercode(tabargs[0], tabargs[1], tabargs[2]);
        s = tabargs[3];
        break;
    case 'E':
        lirenombres(3, 0);
        if (etatexec != 0)
            return;
        condition = comparercode(tabargs[0], tabargs[1], tabargs[2]);
        break;
    case 'F':
    case 'G': {
        bool f = lettre == 'F';
        lirenombres(f ? 3 : 2, 0);
        if (etatexec != 0)
            return;
        int flag = static_cast<int>(borner(std::trunc(tabargs[0]), 0, 1));
        if (f)
            s = tabargs[1];
        n = borner(std::trunc(tabargs[f ? 2 : 1]), 1, 65535);
        if (!testtousouun(flag, condition))
            return;
        break;
    }
    default:
        passerenonce();
        return;
    }
    int32_t cible = static_cast<int32_t>(borner(std::trunc(s), 0, 640));
    if (cible == 0) {
        // Nothing is called: the statement is passed by its length.
        ptrinstr = finenoncecourant();
        return;
    }
    int32_t tete = verifiercible(cible);
    if (tete == 0)
        return;
    // The tested operands were already consumed by testtousouun, so only the block number is
    // passed, in V0.
    if (lettre == 'F' || lettre == 'G') {
        if (condition)
            poserreel(tete + 6, n);
    } else {
        // A failed condition still reads the numbers, with locales 0, to move past them without
        // touching the target's locals.
        lirelocales(condition ? tete + 6 : 0, chiffre, unite);
        if (etatexec != 0)
            return;
    }
    if (!condition)
        return;
    empiler(tete, ptrinstr);
}

void execreturn()
{
    uint8_t lettre = lirelettre();
    bool rendre = false;
    switch (lettre) {
    case 'A': {
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        // With no caller, the run is flagged as ended and the remaining numbers are not read.
        if (profappel == 0) {
            drapretour = 1;
            return;
        }
        int32_t s = static_cast<int32_t>(std::trunc(borner(valnum, 0, 32767)));
        // Only 10 to 649 can name a script here; 5 gives 5 / 10 = 0 and so takes the ordinary
        // return below.
        int32_t tete = (s / 10 >= 1 && s / 10 <= 64) ? entetescript(s) : 0;
        if (tete != 0) {
            lirelocales(tete + 6, false, 0);
            if (etatexec != 0)
                return;
            // Control passes to the other script without pushing a frame, so the depth is
            // unchanged.
            ptrinstr = tete;
            passageautorise = tete;
            return;
        }
        const Appel& a = pileappels[static_cast<std::size_t>(profappel)];
        int32_t appelant = entetescript(a.script);
        lirelocales(appelant != 0 ? appelant + 6 : 0, false, 0);
        if (etatexec != 0)
            return;
        retourner(ptrinstr);
        return;
    }
    case 'B':
        rendre = true;
        break;
    case 'C':
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        // Exact test, unlike letter E, which rounds half to even: 0.5 returns there but not here.
        rendre = valnum == 0;
        break;
    case 'D':
        lirenombres(3, 0);
        if (etatexec != 0)
            return;
        rendre = comparercode(tabargs[0], tabargs[1], tabargs[2]);
        break;
    case 'E':
    case 'F': {
        if (lettre == 'E') {
            lireoperande(modenombre);
            if (etatexec != 0)
                return;
            rendre = numtext::roundHalfEven(valnum) == 0;
        } else {
            lirenombres(3, 0);
            if (etatexec != 0)
                return;
            rendre = comparercode(tabargs[0], tabargs[1], tabargs[2]);
        }
        // The text is read whether or not it will be shown, to move past it.
        lireoperande(modetexte);
        if (etatexec != 0)
            return;
        if (rendre)
            hotemoteur().afficherMessage(valtexte);
        break;
    }
    case 'G': {
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        int flag = static_cast<int>(borner(std::trunc(valnum), 0, 1));
        if (!testtousouun(flag, rendre))
            return;
        break;
    }
    default:
        passerenonce();
        return;
    }
    if (rendre)
        retourner(ptrinstr);
}

void execendsub()
{
    retourner(ptrinstr + 1);
}

// User instruction: code c stands for script (c - 189) * 10; the letter's
// number is the block, the declared arguments go into the script's locals.
void execinstrutil()
{
    const int colonne = Module1::colonneutilisateur(codeencours);
    int lettre = lirelettre() - 64;
    int32_t s = colonne * 10;
    int32_t tete = entetescript(s);
    if (tete == 0) {
        etatexec = etatfin;
        return;
    }
    std::string declaration;
    if (lettre >= 1 && lettre <= 26)
        declaration =
            Module1::tabcmdutil[static_cast<std::size_t>(lettre)][static_cast<std::size_t>(colonne)];
    if (declaration.empty()) {
        etatexec = etatplein;
        return;
    }
    // The closing bar lets the loop below collect the last field too.
    declaration += '|';
    std::vector<std::string> champs;
    std::size_t debut = 0, p;
    while ((p = declaration.find('|', debut)) != std::string::npos) {
        champs.push_back(declaration.substr(debut, p - debut));
        debut = p + 1;
    }
    for (int i = 1; i <= 9; ++i) {
        // Each argument takes four fields from the fourth on: argument 1 looks at fields 3 and 4,
        // argument 2 at 7 and 8. The first must be "1" for the argument to be read, and the second
        // is "1" for a number, otherwise text.
        std::size_t f = static_cast<std::size_t>(3 + 4 * (i - 1));
        if (f + 1 >= champs.size() || champs[f] != "1")
            continue;
        if (champs[f + 1] == "1") {
            lireoperande(modenombre);
            if (etatexec != 0)
                return;
            // Argument i goes into Vi, leaving V0 for the letter's number that execcall writes.
            poserreel(tete + 6 + 8 * i, valnum);
        } else {
            lireoperande(modetexte);
            if (etatexec != 0)
                return;
            vartextes[static_cast<std::size_t>(s + 245 + i)] = valtexte;
        }
    }
    // Comes last, so that the return position lies after every argument read.
    execcall(1, static_cast<int16_t>(s), static_cast<int16_t>(lettre));
}

} // namespace Vexo
