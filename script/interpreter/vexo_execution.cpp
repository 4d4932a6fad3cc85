// The run loop: one statement at a time, one dispatch table for the command
// statements, and the stop conditions.
//
// Statement framing:
//   0xFF code len16 body   command statement (body: letter, operands)
//   0xF3 len16 body        assignment or string operation
//   0xFB n                 indentation
//   0xAB len16 text 0x00   comment
//   0x00                   end of the script
//   0xFE 0xF2 ...          head of the next script
// The next statement starts at (position of len16) + 2 + len16.
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_forme.h"
#include "script/interpreter/vexo_interne.h"

#include <new>
#include <stdexcept>

namespace Vexo
{

int32_t passageautorise = 0;
int32_t corpsencours = 0;
Handler tabhandlers[256];

namespace
{

void execdata()
{
    passerenonce();
}
void execendif()
{
    ++ptrinstr;
}

// Unknown codes and instruction families not built yet: step over.
void handlerabsent()
{
    passerenonce();
}

bool handlersprets = false;

} // namespace

void assurerhandlers()
{
    if (handlersprets)
        return;
    handlersprets = true;
    for (auto& h : tabhandlers)
        h = handlerabsent;
    const auto poser = [](Instr code, Handler h) { tabhandlers[octetinstr(code)] = h; };
    poser(Instr::SUBROUTINE, execsubroutine);
    poser(Instr::LOOP, execloop);
    installerlettresboucles();
    poser(Instr::CALL, execcallhandler);
    poser(Instr::RETURN, execreturn);
    poser(Instr::END, execend);
    poser(Instr::IF, execif);
    poser(Instr::DATA, execdata);
    poser(Instr::MARKER, execmarker);
    poser(Instr::EXITIF, execexitif);
    poser(Instr::CONDITION, execcondition);
    installerlettrescondition();
    installerlettresconditiontextes();
    poser(Instr::EXITLOOP, execexitloop);
    poser(Instr::ENDLOOP, execendloop);
    poser(Instr::ENDIF, execendif);
    poser(Instr::ENDSUB, execendsub);
    poser(Instr::ELSE, execelse);
    poser(Instr::ELSEIF, execelseif);
    for (int c = Module1::premiercodeutilisateur; c <= Module1::derniercodeutilisateur; ++c)
        tabhandlers[c] = execinstrutil;
}

namespace
{

// Head check at ptrinstr: both bytes must be right.
bool verifierentete()
{
    uint8_t a = octet(ptrinstr);
    uint8_t b = octet(ptrinstr + 1);
    ptrinstr += 2;
    if (a != tagentete || b != tagentete2) {
        etatexec = etatfin;
        return false;
    }
    scriptexec = mot16(ptrinstr);
    baselocales = ptrinstr + 4;
    ptrinstr += 86;
    return true;
}

// At a head where a statement should start. Answers true when the run goes on.
bool finscriptentete()
{
    --ptrinstr;
    int32_t tete = ptrinstr;
    regleFinScript();
    if (ptrinstr != tete)
        return true; // a loop of the running script went back
    // Only a hand-over by RETURN A passes into another script; a script that
    // simply ends ends the run.
    if (passageautorise == 0 || passageautorise != tete)
        return false;
    passageautorise = 0;
    return verifierentete();
}

// At a byte that is neither a statement start nor a head (normally the
// script's closing zero). Answers true when the run goes on.
bool finscriptautre()
{
    uint8_t suivant = octet(ptrinstr);
    if (suivant == 0x00 || suivant == tagentete)
        return false;
    if (profboucle == 0)
        return true;
    Boucle& b = pileboucles[static_cast<std::size_t>(profboucle)];
    if (b.proprietaire != scriptexec) {
        etatexec = etatfin;
        return false;
    }
    if (b.compte == 0) {
        depilerboucle();
    } else {
        b.compte -= 1;
        sauterdebut(b);
    }
    return true;
}

} // namespace

void installerhandler(Instr code, Handler h)
{
    if (code < Module1::premiereinstruction || code > Module1::derniereinstruction || !h)
        return;
    assurerhandlers();
    tabhandlers[octetinstr(code)] = h;
}

std::vector<LettreNombresCode> lettresnombres;

void installerlettrenombres(Instr code, const LettreNombres& l)
{
    const auto c = octetinstr(code);
    const int i = lettrenombres(c, l.lettre);
    if (i >= 0)
        lettresnombres[static_cast<std::size_t>(i)].l = l;
    else
        lettresnombres.push_back({l, c});
}

int lettrenombres(uint8_t code, uint8_t lettre)
{
    for (std::size_t i = 0; i < lettresnombres.size(); ++i) {
        if (lettresnombres[i].code == code && lettresnombres[i].l.lettre == lettre)
            return static_cast<int>(i);
    }
    return -1;
}

bool handlerinstalle(Instr code)
{
    assurerhandlers();
    return tabhandlers[octetinstr(code)] != handlerabsent;
}

void passerenonce()
{
    ptrinstr = finenoncecourant();
}

int32_t enoncesuivant(int32_t p)
{
    switch (octet(p)) {
    case tagindentation:
        return p + 2;
    case tagaffectation:
    case tagcommentaire:
        return p + 3 + lirelongueur(p + 1);
    case tagcommande:
        return p + 4 + lirelongueur(p + 2);
    default:
        return 0;
    }
}

bool pasoctets()
{
    uint8_t b = octet(ptrinstr++);
    switch (b) {
    case tagaffectation:
        execaffectation();
        return etatexec == 0;
    case tagcommande: {
        uint8_t code = octet(ptrinstr);
        ptrinstr += 3;
        codeencours = code;
        corpsencours = ptrinstr;
        ++evenementsexternes;
        tabhandlers[code]();
        if (ptrinstr == 0 || drapfin == 1) {
            drapfin = 1;
            return false;
        }
        return etatexec == 0 && drapretour == 0;
    }
    case tagindentation:
        ++ptrinstr;
        return true;
    case tagcommentaire:
        ptrinstr += lirelongueur(ptrinstr) + 2;
        return true;
    case tagentete:
        return finscriptentete();
    default:
        return finscriptautre();
    }
}

namespace
{

// Statements run from their decoded forms where they have one, from their
// bytes otherwise, with the same checks after each.
void boucle()
{
    uint32_t pas = 0;
    bool regarde;
    for (;;) {
        if (!executerforme(pas) || !pasoctets() || !apresenonce(pas, regarde))
            return;
    }
}

} // namespace

#if defined(__x86_64__) || defined(__i386__)
namespace
{
[[gnu::target("avx")]] void viderhautsavx()
{
    __builtin_ia32_vzeroupper();
}
} // namespace

void libererhautsvecteurs()
{
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        viderhautsavx();
}
#else
void libererhautsvecteurs() {}
#endif

void executer(int16_t script, int32_t argument)
{
    libererhautsvecteurs();
    assurerhandlers();
    ++evenementsexternes;
    etatexec = 0;
    drapretour = 0;
    profboucle = 0;
    profappel = 0;
    passageautorise = 0;
    if (script < 10)
        return;
    int32_t tete = entetescript(script);
    if (tete == 0)
        return;
    ptrinstr = tete;
    poserreel(tete + 6, argument);
    valnum = argument;
    if (!verifierentete())
        return;
    // A text or a table grown past what the system can give ends the run as
    // a full store does, rather than the whole program and the user's work
    // with it; what the failed statement was changing keeps its old value.
    try {
        boucle();
    } catch (const std::bad_alloc&) {
        etatexec = etatplein;
    } catch (const std::length_error&) {
        etatexec = etatplein;
    }
}

// SUBROUTINE: the numbers of the block follow the length directly. The first
// block whose list holds the key (V0 truncated) runs; none: the run ends.
void execsubroutine()
{
    double cle = std::trunc(reel(baselocales));
    int32_t poslongueur = ptrinstr - 2;
    for (;;) {
        do {
            lireoperande(modenombre);
            if (etatexec != 0)
                return;
            if (std::trunc(valnum) == cle) {
                ptrinstr = poslongueur + 2 + lirelongueur(poslongueur);
                return;
            }
        } while (!finenonce(octet(ptrinstr)));
        int32_t p = poslongueur + 2 + lirelongueur(poslongueur);
        for (;;) {
            uint8_t b = octet(p);
            if (b == tagcommande && codeenonce(p) == Instr::SUBROUTINE)
                break;
            int32_t s = enoncesuivant(p);
            if (s == 0) {
                drapretour = 1;
                return;
            }
            p = s;
        }
        poslongueur = p + 2;
        ptrinstr = p + 4;
    }
}

} // namespace Vexo
