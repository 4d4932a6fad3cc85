// The desk folder menus: create, rename, delete, copy and paste the
// folders of the current desk's project (with the programs in them), and
// open the desk project manager.
#include "desk/frmvexo.h"

#include "common/dossiers.h"
#include "common/nompropre.h"
#include "common/operationfichiers.h"
#include "desk/bureau_aides.h"
#include "desk/fichiers/nomsaisi.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

std::string cheminprojet(const FrmVexo& f)
{
    return dossierdonnees + "\\vexo\\" + f.projetbureau + "\\";
}

// A typed folder name: trimmed; "" (after telling the user) when it cannot
// be a folder name.
std::string nomdossier(FrmVexo& f, std::string_view legende, std::string_view depart)
{
    const std::string nom = bureau::requete(f, legende, depart);
    if (nom.empty() || nomacceptable(nom))
        return nom;
    affichemessage(messagenomrefuse, &f);
    return {};
}

} // namespace

void FrmVexo::choisirmenulisterep(int choix)
{
    switch (choix) {
    case 0:
        collerrepbureau();
        break;
    case 1:
        creerrepbureau();
        break;
    case 2:
        ouvrirgestionbureau();
        break;
    default:
        break;
    }
}

void FrmVexo::choisirmenurep(int choix)
{
    switch (choix) {
    case 0:
        creerrepbureau();
        break;
    case 1:
        renommerrepbureau();
        break;
    case 2:
        supprimerrepbureau();
        break;
    case 3:
        copierrepbureau();
        break;
    case 4:
        collerrepbureau();
        break;
    case 5:
        ouvrirgestionbureau();
        break;
    default:
        break;
    }
}

void FrmVexo::creerrepbureau()
{
    const std::string nom = nomdossier(*this, nompropre(texte(361)), "");
    if (nom.empty() || fichiers::existe(cheminprojet(*this) + nom))
        return;
    fichiers::creerChemin(cheminprojet(*this) + nom);
    forms::doEvents();
    listerrepertoiresbureau();
}

void FrmVexo::renommerrepbureau()
{
    if (Bbureau(0).ListIndex() < 0)
        return;
    const std::string ancien = cp1252::trim(bureau::selection(Bbureau(0)));
    const std::string nouveau = nomdossier(*this, nompropre(texte(361)), ancien);
    if (nouveau.empty() || cp1252::equalsNoCase(nouveau, ancien) ||
        fichiers::existe(cheminprojet(*this) + nouveau))
        return;
    renommefichier(cheminprojet(*this) + ancien, cheminprojet(*this) + nouveau);
    listerrepertoiresbureau();
    afficherbureau(1);
}

void FrmVexo::supprimerrepbureau()
{
    if (Bbureau(0).ListIndex() < 0)
        return;
    const std::string nom = cp1252::trim(bureau::selection(Bbureau(0)));
    if (bureau::choix(*this, texte(25) + " : " + nompropre(nom), texte(18)) != 7)
        return;
    const std::string chemin = cheminprojet(*this) + nom;
    if (nom.empty() || !fichiers::estDossier(chemin))
        return;
    if (bureau::choix(*this, texte(25) + " ? " + nompropre(nom), texte(18)) != 7)
        return;
    supprimearbre(chemin);
    listerrepertoiresbureau();
    afficherbureau(1);
}

void FrmVexo::copierrepbureau()
{
    if (Bbureau(0).ListIndex() < 0)
        return;
    repcopie = cp1252::trim(bureau::selection(Bbureau(0)));
    cheminrepcopie = cheminprojet(*this) + repcopie;
}

void FrmVexo::collerrepbureau()
{
    if (repcopie.empty() || cheminrepcopie.empty())
        return;
    if (!fichiers::estDossier(cheminrepcopie)) {
        repcopie.clear();
        cheminrepcopie.clear();
        return;
    }
    if (bureau::choix(*this, texte(459) + " : " + repcopie, texte(18)) != 7)
        return;
    const std::string nom = nomdossier(*this, nompropre(texte(459)), repcopie);
    if (nom.empty())
        return;
    const std::string cible = cheminprojet(*this) + nom;
    if (fichiers::existe(cible)) {
        affichetexte(396, this);
        return;
    }
    forms::doEvents();
    operationfichiers(cheminrepcopie, cible, operationcopier);
    forms::doEvents();
    listerrepertoiresbureau();
}

// The desk and theme manager page, tool window 5.
void FrmVexo::ouvrirgestionbureau()
{
    ouvrirpage(5);
}

} // namespace Module1
