#include "tools/finder/copie.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/synchro.h"
#include "tools/finder/recherche.h"

#include <QByteArray>

#include <deque>
#include <optional>
#include <set>

namespace Module1
{

std::string nomlibre(const std::string& destination)
{
    const std::string dossier = chemins::dossierParent(destination);
    const std::string nom = chemins::nomFichier(destination);
    const std::string extension = extrairefin(nom, ".");
    const std::string titre = nom.substr(0, nom.size() - extension.size());
    for (int n = 2;; ++n) {
        const std::string essai =
            chemins::joindre(dossier, titre + " (" + std::to_string(n) + ")" + extension);
        if (!fichiers::existe(essai))
            return essai;
    }
}

BilanCopie copieravecconflits(const std::vector<CopieFichier>& copies,
                              const std::function<ReponseConflit(const std::string& destination)>& demander,
                              const std::function<bool(const std::string& destination)>& autorise)
{
    BilanCopie bilan;
    std::optional<Conflit> pourtous;
    // The target folders' names read once for the whole batch, each copy
    // noted; the copies wait for the disk once, at the end.
    chemins::NomsEnLot noms;
    const bool differee = fichiers::synchroDifferee();
    fichiers::definirSynchroDifferee(true);
    std::set<std::string> dossiers;
    struct Fin {
        const bool differee;
        const std::set<std::string>& dossiers;
        ~Fin()
        {
            if (differee)
                return;
            fichiers::definirSynchroDifferee(false);
            for (const std::string& d : dossiers)
                fichiers::synchroniser(d);
        }
    } fin{differee, dossiers};
    // The copies are written by a few threads while the next are looked
    // at; each one's outcome is counted once they are done.
    struct Resultat {
        bool fait = false;
        bool remplace = false;
    };
    std::deque<Resultat> resultats;
    fichiers::CopiesEnLot lot;
    const auto compter = [&] {
        lot.attendre();
        for (const Resultat& r : resultats) {
            if (!r.fait)
                ++bilan.echecs;
            else if (r.remplace)
                ++bilan.remplaces;
            else
                ++bilan.copies;
        }
        resultats.clear();
    };
    for (const CopieFichier& c : copies) {
        QByteArray source, vers;
        long long taille = -1;
        if (!fichiers::estFichier(c.source, source, taille) || !autorise(c.destination)) {
            ++bilan.ignores;
            continue;
        }
        std::string destination = c.destination;
        bool existe = fichiers::existe(destination, vers);
        // A target that an earlier copy of the batch still writes is
        // looked at again once it is written.
        if (!existe && lot.ecrit(vers)) {
            lot.attendre();
            existe = fichiers::existe(destination, vers);
        }
        if (existe) {
            // The question, a free name and a replacement see every
            // earlier copy done.
            lot.attendre();
            Conflit choix;
            if (pourtous) {
                choix = *pourtous;
            } else {
                const ReponseConflit r = demander(destination);
                choix = r.choix;
                if (r.pourtous)
                    pourtous = r.choix;
            }
            if (choix == Conflit::arreter) {
                compter();
                bilan.arrete = true;
                return bilan;
            }
            // A folder of that name is never replaced by a file.
            if (choix == Conflit::ignorer ||
                (choix == Conflit::remplacer && !fichiers::estFichier(destination))) {
                ++bilan.ignores;
                continue;
            }
            if (choix == Conflit::garderlesdeux)
                destination = nomlibre(destination);
        }
        dossiers.insert(chemins::dossierParent(destination));
        Resultat& r = resultats.emplace_back();
        r.remplace = existe && destination == c.destination;
        lot.copier(source, taille, destination, r.fait);
    }
    compter();
    return bilan;
}

namespace
{

std::string compte(int n, const char* singulier, const char* pluriel)
{
    return std::to_string(n) + " " + (n > 1 ? pluriel : singulier);
}

} // namespace

std::string textebilan(const BilanCopie& bilan)
{
    std::string texte = compte(bilan.copies, "copi\xE9", "copi\xE9s") + ", " +
                        compte(bilan.remplaces, "remplac\xE9", "remplac\xE9s") + ", " +
                        compte(bilan.ignores, "ignor\xE9", "ignor\xE9s");
    if (bilan.echecs > 0)
        texte += ", " + compte(bilan.echecs,
                               "\xE9"
                               "chec",
                               "\xE9"
                               "checs");
    if (bilan.arrete)
        texte += " (copie interrompue)";
    return texte + ".";
}

} // namespace Module1
