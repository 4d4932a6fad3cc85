#include "tools/finder/copie.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/synchro.h"
#include "platform/text/cp1252.h"
#include "tools/finder/recherche.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The folders of a batch's paths, each resolved once and, the first few
// hundred of them, held open until the batch ends (the copies' own files
// need descriptors too): its Linux path, empty when it is no folder that
// exists. The paths of a batch mostly share one.
class Dossiers
{
public:
    struct Dossier {
        QByteArray local;
        int fd = -1;
    };
    Dossiers() = default;
    ~Dossiers()
    {
        for (const auto& [nom, d] : vus)
            if (d.fd >= 0)
                ::close(d.fd);
    }
    Dossiers(const Dossiers&) = delete;
    Dossiers& operator=(const Dossiers&) = delete;

    const Dossier& dossier(const std::string& windows)
    {
        if (dernier && windows == dernierNom)
            return *dernier;
        auto it = vus.find(windows);
        if (it == vus.end()) {
            Dossier d{QFile::encodeName(chemins::versLocal(windows))};
            struct stat st {
            };
            if (!d.local.isEmpty() && tenus < tenusAuPlus) {
                d.fd = ::open(d.local.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
                tenus += d.fd >= 0;
                if (d.fd < 0 && errno != EMFILE && errno != ENFILE)
                    d.local.clear();
            }
            if (d.fd < 0 && !d.local.isEmpty() &&
                (::stat(d.local.constData(), &st) != 0 || !S_ISDIR(st.st_mode)))
                d.local.clear();
            it = vus.emplace(windows, std::move(d)).first;
        }
        dernierNom = windows;
        dernier = &it->second;
        return *dernier;
    }

private:
    static constexpr int tenusAuPlus = 256;
    int tenus = 0;
    std::unordered_map<std::string, Dossier> vus;
    std::string dernierNom;
    const Dossier* dernier = nullptr;
};

// The source of a copy, a plain file: its name of its folder held open
// (`dossier` AT_FDCWD and `nom` its whole Linux path where it was resolved
// as any path) and its size.
struct Source {
    int dossier = AT_FDCWD;
    QByteArray local; // the Linux path of its folder, when held
    QByteArray nom;
    long long taille = -1;
    QByteArray chemin() const { return dossier == AT_FDCWD ? nom : joindreLocal(local, nom); }
};

// The source looked at once: its folder as the batch resolved it and its
// name as spelled; a name spelled otherwise on the disk is resolved as any
// path.
bool sourceVue(const std::string& chemin, Dossiers& dossiers, Source& source)
{
    const std::string nom = chemins::nomFichier(chemin);
    const Dossiers::Dossier& dossier = dossiers.dossier(chemins::dossierParent(chemin));
    if (!dossier.local.isEmpty() && nomSimple(nom)) {
        source.nom = octetsDe(nom);
        const bool tenu = dossier.fd >= 0;
        if (!tenu)
            source.nom = joindreLocal(dossier.local, source.nom);
        struct stat st {
        };
        if (::fstatat(tenu ? dossier.fd : AT_FDCWD, source.nom.constData(), &st, 0) == 0) {
            source.dossier = tenu ? dossier.fd : AT_FDCWD;
            source.local = dossier.local;
            source.taille = static_cast<long long>(st.st_size);
            return S_ISREG(st.st_mode);
        }
        if (errno != ENOENT)
            return false;
    }
    source.dossier = AT_FDCWD;
    return fichiers::estFichier(chemin, source.nom, source.taille);
}

// Whether nothing has the destination's name in its folder, as the batch
// holds that folder's names: its Linux path then in `local`, the folder
// held (-1 when not) and the name in `dossier` and `nom`. False where something has it or
// the batch's names do not tell.
bool destinationLibre(const std::string& dossierWindows, const std::string& chemin, Dossiers& dossiers,
                      QByteArray& local, int& dossier, QByteArray& nom)
{
    const std::string n = chemins::nomFichier(chemin);
    const Dossiers::Dossier& d = dossiers.dossier(dossierWindows);
    if (d.local.isEmpty() || !nomSimple(n))
        return false;
    nom = octetsDe(n);
    QByteArray trouve;
    if (!chemins::NomsEnLot::chercher(d.local, nom, trouve) || !trouve.isEmpty())
        return false;
    local = joindreLocal(d.local, nom);
    dossier = d.fd;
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
    // The folders held open outlive the copies that find their files there.
    Dossiers sources, cibles;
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
        Source source;
        QByteArray vers, nomVers;
        int dossierVers = -1;
        if (!sourceVue(c.source, sources, source) || !autorise(c.destination)) {
            ++bilan.ignores;
            continue;
        }
        std::string destination = c.destination;
        const std::string dossier = chemins::dossierParent(destination);
        const bool libre = destinationLibre(dossier, destination, cibles, vers, dossierVers, nomVers);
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
            lot.copierLibre({source.dossier, source.nom, source.taille, vers, dossierVers, nomVers}, r.fait);
        else
            lot.copier(source.chemin(), source.taille, destination, r.fait);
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
