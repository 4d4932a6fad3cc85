// The editor's two tool banks: bank K's programs at the end of the first
// menu, bank L's in the fifth button's menu, each run in the run-time
// window owned by the editor as the user's own desk programs run.
#include "tools/web/frmdhtml.h"

#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "desk/etatoutils.h"
#include "desk/fichiers/programme.h"
#include "desk/frmvexo.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/fichiers_etat.h"
#include "start/globales.h"
#include "tools/web/page/arbre.h"

namespace Module1
{

namespace
{

// Bank K's entries are 12..41 of the first menu, after its separator 11;
// bank L's 3..34 of the fifth button's, after its separator 2.
constexpr std::size_t separateurK = 10, premierK = 11, finK = 41;
constexpr std::size_t separateurL = 1, premierL = 2, finL = 34;

void remplirmenu(ocx::Toolbar& barre, int bouton, std::size_t separateur, std::size_t premier,
                 std::size_t fin, const std::vector<std::string>& noms, bool etiquettes)
{
    barre.changeButton(bouton, [&](ocx::Toolbar::Bouton& b) {
        for (std::size_t i = separateur; i < b.menu.size() && i < fin; ++i)
            b.menu[i].visible = false;
        std::size_t e = premier;
        for (const std::string& n : noms) {
            if (e >= fin || e >= b.menu.size())
                break;
            b.menu[e].texte = nompropre(cp1252::lower(n));
            if (etiquettes)
                b.menu[e].tag = n + ".bin";
            b.menu[e].visible = true;
            ++e;
        }
        if (e > premier && separateur < b.menu.size())
            b.menu[separateur].visible = true;
    });
}

} // namespace

std::string FrmDhtml::banqueK() const
{
    return dossierdonnees + "\\vexo\\" + name;
}

std::string FrmDhtml::banqueL()
{
    return dossierdonnees + "\\vexo\\vexo2\\Bank-L";
}

void FrmDhtml::listeprogmenu()
{
    const std::string banque = banqueK();
    if (!fichiers::estDossier(banque))
        fichiers::creerChemin(banque);
    remplirmenu(MMenub, 1, separateurK, premierK, finK, pageweb::programmesdossier(banque), true);
}

void FrmDhtml::listebanque()
{
    remplirmenu(MMenub, 5, separateurL, premierL, finL, pageweb::programmesdossier(banqueL()), false);
}

void FrmDhtml::choisirprogmenu(int entree)
{
    const ocx::Toolbar::Bouton* b = MMenub.button(1);
    if (lancementencours == 1 || !b || entree < int(premierK) + 1 || entree > int(finK) ||
        entree > int(b->menu.size()))
        return;
    lancementencours = 1;
    execprogmenu(b->menu[std::size_t(entree - 1)].tag);
}

void FrmDhtml::execprogmenu(const std::string& fichier)
{
    executerbanque(banqueK(), fichier, {});
}

void FrmDhtml::execbanque(int mode, const std::string& fichier)
{
    if (mode == 1)
        executerbanque(banqueL(), fichier, "vexo2\\Bank-L");
}

// The bank road: the program installed from its file (its data folder made
// first), run under `projet` when one is given, the main window's program
// panel reset afterwards.
void FrmDhtml::executerbanque(const std::string& banque, const std::string& fichier,
                              const std::string& projet)
{
    fichiers::creerChemin(dossiertemporaire);
    const std::string chemin = banque + "\\" + cp1252::trim(fichier);
    if (nomvalide(fichier)) {
        progcourant = chemin;
        fichiers::creerDossier(dossierdonneesprogramme(chemin));
        if (installerprogramme(chemin).issue == Installation::Installe)
            executer({}, projet);
    }
    lancementencours = 0;
    finexecution();
}

} // namespace Module1
