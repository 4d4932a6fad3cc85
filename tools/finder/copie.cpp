#include "tools/finder/copie.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/synchro.h"
#include "platform/text/cp1252.h"
#include "tools/finder/recherche.h"

#include <QByteArray>
#include <QFile>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <optional>
#include <set>
#include <unordered_map>

namespace Module1
{

namespace
{

// A name of a Windows path as the file system spells it; plain ASCII is the
// same in both.
QByteArray octetsDe(const std::string& nom)
{
    const bool ascii = std::all_of(nom.begin(), nom.end(), [](char c) { return (unsigned char)c < 0x80; });
    return ascii ? QByteArray(nom.data(), qsizetype(nom.size())) : QFile::encodeName(cp1252::toUnicode(nom));
}

// A name that its folder's names answer for: none of those that resolve
// otherwise (".", "..", a name with "?").
bool nomSimple(const std::string& nom)
{
    return !nom.empty() && nom != "." && nom != ".." && nom.find('?') == std::string::npos;
}

QByteArray joindreLocal(const QByteArray& dossier, const QByteArray& nom)
{
    QByteArray chemin;
    chemin.reserve(dossier.size() + 1 + nom.size());
    chemin.append(dossier);
    if (!dossier.endsWith('/'))
        chemin.append('/');
    return chemin.append(nom);
}

// The folders of a batch's paths, each resolved once: its Linux path, empty
// when it is no folder that exists. The paths of a batch mostly share one.
class Dossiers
{
public:
    const QByteArray& local(const std::string& dossier)
    {
        if (connu && dossier == dernier)
            return dernierLocal;
        auto it = vus.find(dossier);
        if (it == vus.end()) {
            QByteArray l = QFile::encodeName(chemins::versLocal(dossier));
            struct stat st {
            };
            if (l.isEmpty() || ::stat(l.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
                l.clear();
            it = vus.emplace(dossier, std::move(l)).first;
        }
        dernier = dossier;
        dernierLocal = it->second;
        connu = true;
        return dernierLocal;
    }

private:
    std::unordered_map<std::string, QByteArray> vus;
    std::string dernier;
    QByteArray dernierLocal;
    bool connu = false;
};

// The source of a copy, a plain file: its Linux path and its size. Its
// folder as the batch resolved it and its name as spelled, looked at once;
// a name spelled otherwise on the disk is resolved as any path.
bool sourceVue(const std::string& chemin, Dossiers& dossiers, QByteArray& local, long long& taille)
{
    const std::string nom = chemins::nomFichier(chemin);
    const QByteArray& dossier = dossiers.local(chemins::dossierParent(chemin));
    if (!dossier.isEmpty() && nomSimple(nom)) {
        local = joindreLocal(dossier, octetsDe(nom));
        struct stat st {
        };
        if (::stat(local.constData(), &st) == 0) {
            taille = static_cast<long long>(st.st_size);
            return S_ISREG(st.st_mode);
        }
        if (errno != ENOENT)
            return false;
    }
    return fichiers::estFichier(chemin, local, taille);
}

// Whether nothing has the destination's name in its folder, as the batch
// holds that folder's names: its Linux path then in `local`. False where
// something has it or the batch's names do not tell.
bool destinationLibre(const std::string& dossierWindows, const std::string& chemin, Dossiers& dossiers,
                      QByteArray& local)
{
    const std::string nom = chemins::nomFichier(chemin);
    const QByteArray& dossier = dossiers.local(dossierWindows);
    if (dossier.isEmpty() || !nomSimple(nom))
        return false;
    const QByteArray n = octetsDe(nom);
    QByteArray trouve;
    if (!chemins::NomsEnLot::chercher(dossier, n, trouve) || !trouve.isEmpty())
        return false;
    local = joindreLocal(dossier, n);
    return true;
}

} // namespace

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
    Dossiers sources, cibles;
    for (const CopieFichier& c : copies) {
        QByteArray source, vers;
        long long taille = -1;
        if (!sourceVue(c.source, sources, source, taille) || !autorise(c.destination)) {
            ++bilan.ignores;
            continue;
        }
        std::string destination = c.destination;
        const std::string dossier = chemins::dossierParent(destination);
        const bool libre = destinationLibre(dossier, destination, cibles, vers);
        bool existe = !libre && fichiers::existe(destination, vers);
        // A target that an earlier copy of the batch still writes is
        // looked at again once it is written.
        if (!existe && !libre && lot.ecrit(vers)) {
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
        dossiers.insert(existe ? chemins::dossierParent(destination) : dossier);
        Resultat& r = resultats.emplace_back();
        r.remplace = existe && destination == c.destination;
        if (libre)
            lot.copierLibre(source, taille, vers, r.fait);
        else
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
