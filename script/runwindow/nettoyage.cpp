// The clean-up at the end of every run: stops what the program started,
// discards what it added to the program store and re-initialises the
// engine, so that the next run starts clean. Steps that belong to families
// not built here run through hooks those families add.
#include "script/runwindow/nettoyage.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <vector>

#include "common/telecharge.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/instructions/hote.h"
#include "script/instructions/instructions.h"
#include "script/instructions/instructionssysteme.h"
#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "start/globales.h"

namespace Vexo
{

namespace
{

std::array<std::vector<std::function<void()>>, 32>& etapes()
{
    static std::array<std::vector<std::function<void()>>, 32> e;
    return e;
}
std::vector<std::function<bool()>>& occupations()
{
    static std::vector<std::function<bool()>> o;
    return o;
}

void crochets(int etape)
{
    for (const auto& c : etapes()[static_cast<std::size_t>(etape)])
        c();
}

bool occupe()
{
    if (drapoccupe != 0)
        return true;
    for (const auto& o : occupations())
        if (o())
            return true;
    return false;
}

void supprimer(const std::string& chemin)
{
    if (fichiers::estFichier(chemin))
        fichiers::supprimerFichier(chemin);
}

// The window's picture for the program's thumbnail, taken before anything
// stops; the clipboard is left alone.
void capturer(FrmVexo1& f)
{
    QWidget* w = f.fenetreQt();
    if (!w)
        return;
    const std::string chemin = Module1::dossiertemporaire + "\\capture.bmp";
    w->grab().save(chemins::versLocal(chemin), "BMP");
}

// The program store back to what it held when the window loaded: the code
// area past the kept end zeroed, the directory past the kept count zeroed.
void couperstock()
{
    const MarqueScripts& m = marquescripts;
    if (finscripts == m.fin)
        return;
    effacerbloc(m.fin, limitescripts - m.fin);
    finscripts = m.fin;
    nbscripts = m.nombre;
    scriptedite = static_cast<int16_t>(m.nombre * 10);
    const int32_t debut = repscripts + EntreeScript::taille * m.nombre;
    effacerbloc(debut, taillerepertoire - EntreeScript::taille * m.nombre);
}

} // namespace

void effacerdonneesgardees()
{
    if (gardedonnees != 1)
        return;
    liberergardedonnees();
    effacertableauxmanager();
    crochets(28);
}

void ajouternettoyage(int etape, std::function<void()> f)
{
    if (etape >= 1 && etape <= 31 && f)
        etapes()[static_cast<std::size_t>(etape)].push_back(std::move(f));
}

void ajouteroccupation(std::function<bool()> occupe)
{
    if (occupe)
        occupations().push_back(std::move(occupe));
}

void FrmVexo1::nettoyerexecution()
{
    crochets(1); // the speech voice
    crochets(2); // the balloon
    if (faireminiature == 1)
        capturer(*this);
    crochets(3);
    forms::doEvents();
    forms::waitUntil([] { return !occupe(); });
    ptrinstr = 0;
    Module1::couleurbordure = couleurborduredefaut;
    drapoccupe = 1;
    arreterhorloges();
    for (int n = 0; n < 9; ++n)
        Timer[n].setEnabled(false);
    crochets(6); // the animation and joystick timers
    crochets(7); // the database catalogue's tables
    drapchrome = 0;
    couleurmenus(-1);
    drapoccupe = 1;
    crochets(9); // the WAV player
    supprimer(Module1::dossiertemporaire + "\\-son-.wav");
    crochets(11); // a print job redirected to a file
    adresseaide.clear();
    crochets(13); // the MP3 encoder, the zip reader
    crochets(14); // the page layout
    crochets(15); // the 3-D scene
    crochets(16); // an AVI being written
    crochets(17); // the ray tracer's scenes
    modefiltre = 0;
    troncature = 0;
    crochets(19); // GDI+
    supprimer(Module1::dossiertemporaire + "\\capture.wav");
    forms::cederSiSaisie();
    drapexec = 0;
    crochets(23); // the media player
    forms::doEvents();
    fermerftp();
    forms::cederSiSaisie();
    if (Module1::sessioninternet != 0)
        Module1::ouvreinternet(0);
    crochets(25);
    couperstock();
    // The opener reads how the run ended once the window has closed.
    const int16_t etat = etatexec, fin = drapfin;
    initmoteur();
    forms::waitUntil([] { return reinitencours == 0; });
    etatexec = etat;
    drapfin = fin;
    // The MEMORY areas, and the stores (stacks, tables) unless a manager
    // program keeps its data.
    lancerfinexecution();
    if (gardedonnees != 1) {
        effacertableauxmanager();
        crochets(28); // the database catalogue
    }
    forms::cederSiSaisie();
    origineweb.clear();
    programmeconfine = false;
    forms::Screen::setMousePointer(0);
    forms::doEvents();
    if (etatgestionnaire == 1)
        etatgestionnaire = 2;
}

} // namespace Vexo
