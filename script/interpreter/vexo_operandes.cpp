// Operand decoding and results: the handler protocol's readers and writers.
#include "platform/text/cp1252.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_interne.h"
#include "script/interpreter/vexo_litteraux.h"

namespace Vexo
{

// Set when the operand is a bare array name; rendrenombre relies on it to refuse the array as a
// destination.
bool nomtableau = false;

namespace
{

// Text literal: bytes up to the 0x00, moved past.
void lirelitteral()
{
    valtexte.assign(texteenplace(ptrinstr));
}

inline int32_t adresseRecord(int n)
{
    // Variables are numbered from 1, so variable 3 lies 60 bytes into the table. Number 0 would
    // fall before it, which is why lireoperande refuses 0 first.
    return tabvariables + (n - 1) * tailledescvariable;
}

// An operand the evaluator computes: its number in valnum, or its text when
// it gave one. False when the evaluation stopped the script.
bool operandecalcule()
{
    // Cleared first, so that a value other than 0 after the evaluation can only mean that it gave
    // a text.
    indtextetab = 0;
    evaluerexpression();
    if (etatexec != 0)
        return false;
    adrvariable = 0;
    nomtableau = false;
    typeoperande = typeexpression;
    if (indtextetab != 0) {
        indtexte = indtextetab;
        valtexte = vartextes[static_cast<std::size_t>(indtexte)];
        indtextetab = 0;
    }
    return true;
}

} // namespace

// Reads one operand at ptrinstr and leaves its value, type and addresses in the shared variables,
// where rendrenombre and rendretexte find them. The loop turns a second time only for a minus
// before a variable or a local. Errors are told through etatexec alone, so callers test it before
// using a value.
void lireoperande(int16_t mode)
{
    if (mode == modenombre && octet(ptrinstr) == tagnombre) { // a literal: the common case
        apreslitteral(reel(ptrinstr + 1));
        ptrinstr += 9;
        return;
    }
    effacerlecture();
    typeoperande = 0;
    bool moins = false;
    for (;;) {
        uint8_t tag = octet(ptrinstr);
        typeoperande = tag;
        ++ptrinstr;
        switch (tag) {
        case taglocale: {
            uint8_t n = octet(ptrinstr++);
            // Locals 0 to 9 are numbers of eight bytes each, so local 3 is at baselocales + 24.
            // Locals 10 to 19 are texts kept in vartextes.
            if (n <= 9) {
                adrdest = adrlocale = baselocales + 8 * n;
                valnum = reel(adrlocale);
                break;
            }
            if (n > 19) {
                etatexec = etattype;
                return;
            }
            indtexte = scriptexec + 235 + n;
            valtexte = (indtexte >= 0 && indtexte < nbvartextes)
                           ? vartextes[static_cast<std::size_t>(indtexte)]
                           : std::string();
            typeoperande = typevariabletexte;
            return;
        }
        case tagnombre:
            if (mode != modenombre) {
                etatexec = etattype;
                return;
            }
            valnum = reel(ptrinstr);
            ptrinstr += 8;
            break;
        case tagtexte:
            if (mode != modetexte) {
                etatexec = etattype;
                return;
            }
            // Taken before the literal is read, since reading it moves ptrinstr past the text.
            adrdest = ptrinstr;
            lirelitteral();
            typeoperande = typelitteral;
            indtexte = 0;
            return;
        case tagvariable: {
            uint8_t n = octet(ptrinstr++);
            if (n == 0) {
                etatexec = etattype;
                return;
            }
            int32_t rec = adresseRecord(n);
            adrdest = rec + 12;
            uint8_t genre = octet(rec + 10);
            // The elements aren't read here, but adrdest already points into the descriptor.
            if (genre == 5 || genre == 8) { // an array name: typeoperande stays 240
                nomtableau = true;
                return;
            }
            if (genre == 9) {
                indtexte = octet(rec + 11);
                valtexte = vartextes[static_cast<std::size_t>(indtexte)];
                typeoperande = typevariabletexte;
                numnom = mot16(rec);
                // A cheap first test; liretextevar applies the full conditions and falls back to
                // the same slot when the binding isn't active.
                if (numnom > 0 && numnom < 256 && tabliaisons[static_cast<std::size_t>(numnom)] != 0)
                    valtexte = liretextevar(indtexte, numnom);
                return;
            }
            if (mode == modetexte) {
                etatexec = etattype;
                return;
            }
            // A numeric variable's bytes 11..19 read like a number literal.
            typeoperande = typenombre;
            adrvariable = rec + 12;
            // Without the number tag the variable reads as 0, yet its address is kept, so that it
            // can still receive a result.
            valnum = octet(rec + 11) == tagnombre ? reel(rec + 12) : 0.0;
            break;
        }
        case tagindexee:
            // The evaluator needs to see the tag of an indexed element itself, so ptrinstr goes
            // back onto it; the tag of an expression stays consumed.
            --ptrinstr;
            [[fallthrough]];
        case tagexpression:
            if (!operandecalcule())
                return;
            break;
        case tagmoins: {
            uint8_t suivant = octet(ptrinstr);
            if (suivant == tagindexee) {
                // Goes back onto the minus. moins stays false, so the sign isn't applied a second
                // time at the end.
                --ptrinstr; // the evaluator applies the minus
                if (!operandecalcule())
                    return;
                break;
            }
            if ((suivant == tagvariable || suivant == taglocale) && !moins) {
                moins = true;
                continue;
            }
            etatexec = etatsyntaxe;
            return;
        }
        case 0x00:
            // An empty operand: a text read gives "", never the text left
            // by an earlier operand.
            if (mode == modetexte)
                valtexte.clear();
            break;
        default:
            etatexec = etattype;
            return;
        }
        break;
    }
    // Only numeric variables and locals get here with the minus set: text operands and array names
    // have returned before.
    if (moins)
        valnum = -valnum;
}

void litterallu(double v)
{
    apreslitteral(v);
}

// Reads at least one number, even when n is 0.
void lirenombres(int16_t n, int16_t tronquer)
{
    int i = 0;
    do {
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        if (tronquer != 0)
            valnum = std::trunc(valnum);
        // Numbers past the 21st are still read, so that ptrinstr ends after the last one, but they
        // aren't kept.
        if (i < 21)
            tabargs[static_cast<std::size_t>(i)] = valnum;
        ++i;
    } while (i < n);
}

// Answers bas when the read fails, which looks like a valid number, so the caller has to check
// etatexec. The fraction is dropped before the bounds apply: 0.9 with bas 1 becomes 0, then 1.
double lirenombre(double bas, double haut, bool tronquerv)
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return bas;
    double v = tronquerv ? std::trunc(valnum) : valnum;
    return borner(v, bas, haut);
}

// Decodes the destination as if to read it, then stores the value at the address this leaves.
void rendrenombre(double valeur)
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    if (adrlocale != 0) {
        poserreel(adrlocale, valeur);
        adrlocale = 0;
        return;
    }
    if (adrvariable != 0) {
        // The tag goes in with the value because lireoperande reads 0 from a variable that lacks
        // it.
        poseroctet(adrvariable - 1, tagnombre);
        poserreel(adrvariable, valeur);
        return;
    }
    // A whole array named as a numeric destination: its header stays intact.
    if (nomtableau)
        etatexec = etattype;
}

bool textelie(int32_t slot, int16_t numero)
{
    // Bindings off (the common case) first.
    if (drapliaison != 1 || slot > 254 || numero <= 0 || numero > 255)
        return false;
    const int genre = tabliaisons[static_cast<std::size_t>(numero)];
    return genre >= 1 && genre <= 20;
}

namespace
{
// Fills genre and index only when it answers true. The index lies in the second half of
// tabliaisons: name 7 has its kind at 7 and its index at 263.
bool estlie(int32_t slot, int16_t numero, int& genre, int& index)
{
    if (!textelie(slot, numero))
        return false;
    genre = tabliaisons[static_cast<std::size_t>(numero)];
    index = tabliaisons[static_cast<std::size_t>(256 + numero)];
    return true;
}
} // namespace

std::string liretextevar(int32_t slot, int16_t numero)
{
    int genre, index;
    if (estlie(slot, numero, genre, index)) {
        std::string t;
        // A bound text that the host can't give reads as empty; the slot's own text isn't used in
        // its place.
        if (!hotemoteur().lireelement(genre, index, t))
            return std::string();
        return t;
    }
    if (slot < 0 || slot >= nbvartextes)
        return std::string();
    return vartextes[static_cast<std::size_t>(slot)];
}

// While the binding is active the text goes only to the host, and vartextes keeps what it had. An
// unbound slot out of range is ignored.
void ecriretextevar(int32_t slot, int16_t numero, const std::string& texte)
{
    int genre, index;
    if (estlie(slot, numero, genre, index)) {
        hotemoteur().ecrireelement(genre, index, texte);
        return;
    }
    if (slot < 0 || slot >= nbvartextes)
        return;
    vartextes[static_cast<std::size_t>(slot)] = texte;
}

void rendretexte(const std::string& texte)
{
    // The destination is whatever text operand was decoded last, so no other operand may be read
    // between decoding it and this call.
    ecriretextevar(indtexte, numnom, texte);
}

} // namespace Vexo
