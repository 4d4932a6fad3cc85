#include "tools/audio/suppression.h"

#include "common/dossiers.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/corbeille.h"

namespace Module1::audio
{

std::string sanscorbeille(const std::string& chemin)
{
    return corbeille::peutRecevoir(chemin) ? std::string()
                                           : " (d\xE9"
                                             "finitivement)";
}

bool supprimer(const std::string& chemin, bool dossier)
{
    if (corbeille::peutRecevoir(chemin))
        return corbeille::deplacer(chemin);
    if (!dossier)
        return fichiers::supprimerFichier(chemin);
    videdossier(chemin);
    return supprimearbre(chemin) == 0 || !fichiers::existe(chemin);
}

} // namespace Module1::audio
