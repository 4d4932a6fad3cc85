// Engine initialisation: every part of the interpreter's state back to its
// defaults. The instruction families of the layers above add their own steps
// through ajouterinitmoteur.
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_interne.h"

namespace Vexo
{

void initmoteur()
{
    initzones();
    evtfinscript = 0;
    evtfinbloc = 0;
    modefiltre = troncature = 0;
    limitebasse = limitehaute = valeurbasse = valeurmilieu = valeurhaute = valeurbrute = 0;
    drapliaison = 0;
    reinitencours = 1;
    uniteangle = std::atan(1.0) * 4.0 / 180.0;
    clescript = clescriptdefaut;
    nbdecimales = 9;
    for (auto& t : tablesvar)
        t.clear();
    tablesvarpresentes.fill(false);
    drapfin = 0;
    fintableaux = zonetableaux;
    effacerbloc(zonetableaux, 0xFFFE);
    for (std::size_t n = 0; n < 129; ++n) {
        tabformules[0][n].clear();
        tabformules[1][n] = "0";
    }
    tabliaisons.fill(0);
    etatexec = 0;
    scriptexec = 0;
    baselocales = 0;
    profappel = 0;
    profboucle = 0;
    drapretour = 0;
    escprg = 0;
    pileappels.fill(Appel{});
    for (auto& b : pileboucles)
        b = Boucle{};
    posretest.fill(0);
    posretourmarq.fill(0);
    signetmarq.fill(0);
    for (auto& t : vartextes)
        t.clear();
    textelibre = premiertextetableau;
    tabargs.fill(0);
    // Values of the named variables (records 1..255 of the first bank); names and kinds stay.
    for (int n = 1; n <= 255; ++n)
        effacerbloc(tabvariables + (n - 1) * tailledescvariable + 12, 18);
    lancerinitmoteurs();
    reinitencours = 0;
}

} // namespace Vexo
