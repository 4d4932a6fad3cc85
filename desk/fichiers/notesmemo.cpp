#include "desk/fichiers/notesmemo.h"

#include "common/dossiers.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"

#include <QFileInfo>

namespace Module1
{

std::string lirenote(const std::string& chemin)
{
    std::string octets;
    if (!fichiers::estFichier(chemin) || !fichiers::lire(chemin, octets) || octets.size() < 2 ||
        octets.size() > 65000)
        return {};
    octets.resize(octets.size() - 2);
    return octets;
}

bool ecrirenote(const std::string& chemin, const std::string& texte)
{
    return fichiers::ecrire(chemin, texte + "\r\n");
}

std::vector<std::string> notesdossier(const std::string& dossier)
{
    std::vector<std::string> r;
    for (const std::string& nom : fichiers::lister(dossier, "*.txt", fichiers::Sorte::Fichiers, false)) {
        const std::string n = cp1252::trim(nom);
        if (!n.empty())
            r.push_back(n.size() > 4 ? n.substr(0, n.size() - 4) : std::string());
    }
    return r;
}

bool dansracine(const std::string& chemin, const std::string& racine)
{
    QString base = chemins::versLocal(racine), cible = chemins::versLocal(chemin);
    while (base.endsWith('/') && base.size() > 1)
        base.chop(1);
    while (cible.endsWith('/') && cible.size() > 1)
        cible.chop(1);
    if (base.isEmpty() || !cible.startsWith(base + '/'))
        return false;
    for (qsizetype p = cible.size(); p > base.size(); p = cible.lastIndexOf('/', p - 1)) {
        const QString partie = cible.left(p);
        if (partie.endsWith("/..") || partie.endsWith("/.") || QFileInfo(partie).isSymLink())
            return false;
    }
    return true;
}

std::string suffixedefinitif(const std::string& chemin)
{
    return corbeille::peutRecevoir(chemin) ? std::string()
                                           : std::string(" (d\xE9"
                                                         "finitif)");
}

bool jeter(const std::string& chemin, const std::string& racine)
{
    if (!dansracine(chemin, racine) || !fichiers::existe(chemin))
        return false;
    if (corbeille::peutRecevoir(chemin) && corbeille::deplacer(chemin))
        return true;
    if (fichiers::estDossier(chemin)) {
        videdossier(chemin);
        if (fichiers::existe(chemin))
            supprimearbre(chemin);
        return !fichiers::existe(chemin);
    }
    return fichiers::supprimerFichier(chemin);
}

} // namespace Module1
