// The assignment statement (0xF3): a numeric assignment through the
// assignment filter, or a string operation (body beginning 0xFC).
//
//   numeric:  destination (0xF0 j | 0xAF n | 0xF7 ...) 0xE7 expression-body 0xF4
//   string:   0xFC destination 0xF2 letter operands...
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_interne.h"

namespace Vexo
{

void executerchaine(); // vexo_chaines.cpp

double appliquerfiltre(double v)
{
    valeurbrute = v;
    if (modefiltre == 1) {
        if (v < limitebasse)
            v = limitebasse;
        else if (v > limitehaute)
            v = limitehaute;
    } else if (modefiltre != 0) {
        if (v < limitebasse)
            v = valeurbasse;
        else if (v > limitehaute)
            v = valeurhaute;
        else
            v = valeurmilieu;
    }
    if (troncature != 0)
        v = std::trunc(v);
    return v;
}

namespace
{

void affectationnumerique()
{
    int32_t cible;
    bool marque = false;
    // A plain numeric variable, the common case, is found without the decoder.
    uint8_t n = octet(ptrinstr + 1);
    int32_t rec = tabvariables + (static_cast<int32_t>(n) - 1) * tailledescvariable;
    if (octet(ptrinstr) == tagvariable && n != 0 && octet(rec + 10) == 0 && octet(ptrinstr + 2) == 0xE7) {
        ptrinstr += 3;
        cible = rec + 12;
        marque = true;
        evaluefonction();
        if (etatexec != 0)
            return;
        double v = (modefiltre | troncature) != 0 ? appliquerfiltre(valnum) : (valeurbrute = valnum);
        valnum = v;
        poseroctet(cible - 1, tagnombre);
        poserreel(cible, v);
        return;
    }
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    if (adrtableau != 0 && indtexte == 0 && typeoperande == typeexpression) {
        cible = adrdest;
        --ptrinstr; // back onto the 0xE7 the evaluator consumed
    } else if (typeoperande == typelocale) {
        cible = adrlocale;
    } else if (typeoperande == typenombre && adrvariable != 0) {
        cible = adrvariable;
        marque = true;
    } else {
        // A whole array, a text variable or a text element is no numeric destination.
        etatexec = etattype;
        return;
    }
    if (octet(ptrinstr++) != 0xE7) {
        etatexec = etattype;
        return;
    }
    evaluefonction();
    if (etatexec != 0)
        return;
    double v = appliquerfiltre(valnum);
    valnum = v;
    if (marque)
        poseroctet(cible - 1, tagnombre);
    poserreel(cible, v);
}

} // namespace

void execaffectation()
{
    adrtableau = 0;
    drapaffectation = 1;
    ptrinstr += 2;
    uint8_t b = octet(ptrinstr);
    if (b == tagchaine) {
        executerchaine();
        ++epoquechaines; // Y and Z write tables' records
    } else if (b == tagvariable || b == taglocale || b == tagindexee) {
        affectationnumerique();
    } else {
        etatexec = etattype;
    }
    drapaffectation = 0;
}

} // namespace Vexo
