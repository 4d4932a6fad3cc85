// The folders that the user's "create" commands make: every missing level
// made on the way, and a folder that cannot be made said, so that no list
// shows a name without a folder behind it.
#include "desk/frmvexo.h"

#include "platform/fs/fichiers.h"

namespace Module1
{

bool FrmVexo::creerdossierdemande(const std::string& chemin, const std::string& nom)
{
    if (fichiers::creerChemin(chemin) && fichiers::estDossier(chemin))
        return true;
    dialogues.message("Le dossier \xAB " + nom + " \xBB n'a pas pu \xEAtre cr\xE9\xE9.");
    return false;
}

} // namespace Module1
