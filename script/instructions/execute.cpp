// EXECUTE: console programs whose output is captured, programs run and
// waited for, documents opened through the desktop, programs ended by name,
// and the stop of a capture.
#include <cmath>

#include "common/telecharge.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/documents.h"
#include "platform/shell/processus.h"
#include "platform/shell/terminer_nom.h"
#include "platform/text/cp1252.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/instructionssysteme.h"
#include "script/instructions/outils.h"
#include "start/textes.h"

namespace Vexo
{

int16_t arretconsole = 0;

namespace
{

// Element kinds of the display kinds 1..6 of A.
constexpr int genresaffichage[7] = {0, 51, 52, 49, 50, 47, 48};

std::string lirechemin()
{
    lireoperande(modetexte);
    if (etatexec != 0)
        return {};
    return traduirechemin(0, cp1252::trim(valtexte));
}

} // namespace
} // namespace Vexo

namespace Vexo2
{

// Runs the command line, shows its output in the element while it runs and
// answers all it wrote; "" when it could not be started. A stop request
// (EXECUTE E, seen between reads) ends the program.
std::string capturerconsole(const std::string& commande, int16_t genre, int16_t element, int16_t affichage)
{
    (void)affichage; // started hidden: no console window exists here
    using namespace Vexo;
    arretconsole = 0;
    std::string resultat;
    int code = genre >= 1 && genre <= 6 ? genresaffichage[genre] : 0;
    processus::Options options;
    options.surSortie = [&](const std::string& morceau) {
        resultat += morceau;
        if (code == 0)
            return;
        hote().fixertexteelement(code, element, genre <= 4 ? resultat : morceau);
    };
    options.arreter = [] { return arretconsole == -1; };
    processus::Resultat r = processus::executerLigne(commande, options);
    if (r.fin == processus::Fin::NonDemarree)
        return {};
    return resultat;
}

} // namespace Vexo2

namespace Vexo
{

namespace
{

void capturer()
{
    double genre = outils::nombre(0, 6);
    if (etatexec != 0)
        return;
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    double element = std::trunc(valnum);
    int code = genresaffichage[static_cast<int>(genre)];
    element = code == 0 ? 0 : borner(element, 0, hote().dernierelement(code));
    std::string commande = lirechemin();
    if (etatexec != 0)
        return;
    if (!outils::destinationtexte())
        return;
    if (programmeconfine) {
        rendretexte("");
        return;
    }
    rendretexte(
        Vexo2::capturerconsole(commande, static_cast<int16_t>(genre), static_cast<int16_t>(element), 0));
}

// B: runs a program file and waits until it ended; the window stays alive.
void executerattendre()
{
    std::string chemin = lirechemin();
    if (etatexec != 0 || programmeconfine || !fichiers::estFichier(chemin))
        return;
    processus::Options options;
    options.capturer = false;
    processus::executer(chemin, {}, options);
}

void ouvrir()
{
    std::string chemin = lirechemin();
    if (etatexec != 0 || programmeconfine)
        return;
    documents::ouvrir(chemin);
}

// D: ends the user's own processes whose program name is exactly the name.
void terminer()
{
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    std::string nom = cp1252::trim(valtexte);
    int n = nom.empty() || programmeconfine ? 0 : processus::terminerParNom(nom);
    rendrenombre(n > 0 ? 1 : 0);
}

} // namespace

void execexecute()
{
    switch (lirelettre()) {
    case 'A':
        capturer();
        break;
    case 'B':
        executerattendre();
        break;
    case 'C':
        ouvrir();
        break;
    case 'D':
        terminer();
        break;
    case 'E':
        arretconsole = -1;
        break;
    case 'F':
        rendrenombre(arretconsole == -1 ? 1 : 0);
        break;
    default:
        break;
    }
}

} // namespace Vexo
