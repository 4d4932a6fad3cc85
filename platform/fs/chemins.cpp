#include "platform/fs/chemins.h"

#include "platform/fs/homonymes.h"
#include "platform/fs/lecturedossier.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <unordered_map>
#include <utility>

namespace chemins
{

namespace
{

bool estSeparateur(char c)
{
    return c == '\\' || c == '/';
}

// Mount points in /proc/self/mounts escape blanks and backslashes as \ooo.
QString decoderMontage(const std::string& champ)
{
    std::string out;
    for (std::size_t i = 0; i < champ.size(); ++i) {
        if (champ[i] == '\\' && i + 3 < champ.size()) {
            const std::string oct = champ.substr(i + 1, 3);
            if (std::all_of(oct.begin(), oct.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                out.push_back(static_cast<char>(std::stoi(oct, nullptr, 8)));
                i += 3;
                continue;
            }
        }
        out.push_back(champ[i]);
    }
    return QFile::decodeName(QByteArray::fromStdString(out));
}

// The whole of a file of the system (whose size the system gives as 0),
// read by the system's calls: a stream would first set up the library's
// locale, its facets and their tables, for a few lines of text.
std::string lireToutSysteme(const char* chemin)
{
    std::string s;
    const int f = ::open(chemin, O_RDONLY | O_CLOEXEC);
    if (f < 0)
        return s;
    char tampon[4096];
    for (;;) {
        const ssize_t n = ::read(f, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        s.append(tampon, static_cast<size_t>(n));
    }
    ::close(f);
    return s;
}

// The first line of a file of the system.
std::string lireFichierSysteme(const std::string& chemin)
{
    std::string s = lireToutSysteme(chemin.c_str());
    s.erase(std::min(s.find('\n'), s.size()));
    return s;
}

bool estBlanc(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The first `n` fields of a line, between blanks; false when it has fewer.
bool champs(std::string_view ligne, std::string* sorties, int n)
{
    size_t i = 0;
    for (int k = 0; k < n; ++k) {
        while (i < ligne.size() && estBlanc(ligne[i]))
            ++i;
        const size_t debut = i;
        while (i < ligne.size() && !estBlanc(ligne[i]))
            ++i;
        if (i == debut)
            return false;
        sorties[k].assign(ligne.substr(debut, i - debut));
    }
    return true;
}

// A volume is removable when the kernel says its disk is, or when it is an
// optical file system.
bool estAmovible(const std::string& peripherique, const std::string& type)
{
    if (type == "iso9660" || type == "udf")
        return true;
    if (peripherique.rfind("/dev/", 0) != 0)
        return false;
    const std::string nom = peripherique.substr(peripherique.rfind('/') + 1);
    const std::string bloc = "/sys/class/block/" + nom;
    struct stat st {
    };
    if (::stat((bloc + "/partition").c_str(), &st) == 0)
        return lireFichierSysteme(bloc + "/../removable") == "1";
    return lireFichierSysteme(bloc + "/removable") == "1";
}

bool estSousVolumes(const QString& point)
{
    static const char* const kRacines[] = {"/media/", "/mnt/", "/run/media/"};
    for (const char* r : kRacines) {
        const QString racine = QString::fromLatin1(r);
        if (point.startsWith(racine) && point.size() > racine.size())
            return true;
    }
    return false;
}

QByteArray joindreLocal(const QByteArray& dossier, const QByteArray& nom)
{
    const bool barre = dossier.endsWith('/');
    QByteArray chemin;
    chemin.reserve(dossier.size() + (barre ? 0 : 1) + nom.size());
    chemin.append(dossier);
    if (!barre)
        chemin.append('/');
    return chemin.append(nom);
}

// The name in `dossier` that equals `nom` without regard to case; the first
// in byte order when several do. A name with characters that Windows-1252
// lacks is listed with "?" in their place: such a listed name finds its file
// again when nothing matches better.
// The names of the folders read during a batch (NomsEnLot): for each
// folder, its names by their case-folded form (several when they differ
// in case only), looked up by hash.
struct HacheNom {
    // Not noexcept: the table then keeps each name's hash, compared before
    // the names themselves and not computed again as the table grows.
    std::size_t operator()(const QString& nom) const { return qHash(nom); }
};
using NomsDossier = std::unordered_map<QString, Homonymes, HacheNom>;
// The key of a name in a NomsDossier: an ASCII name, as most are, folded
// letter by letter without the system's decoding (its folded form is its
// letters made small).
QString cle(const QByteArray& nom)
{
    QString c(nom.size(), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(c.data());
    for (const char o : nom) {
        const auto u = static_cast<unsigned char>(o);
        if (u >= 0x80)
            return QFile::decodeName(nom).toCaseFolded();
        *d++ = char16_t(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u);
    }
    return c;
}

// Paths ordered as QByteArray orders them, looked up by a view as well.
struct AvantOctets {
    using is_transparent = void;
    bool operator()(QByteArrayView a, QByteArrayView b) const { return QtPrivate::compareMemory(a, b) < 0; }
};

struct Lot {
    int ouverts = 0;
    std::map<QByteArray, NomsDossier, AvantOctets> dossiers;
    // The folders that paths of the batch lie in, each resolved once: the
    // folder as spelled (its components folded, every name as written) to
    // the folder found on the disk, for folders whose every level exists.
    std::map<QByteArray, QByteArray> resolus;
};
thread_local Lot lot;

// The folder part of a Linux path and its last name.
std::pair<QByteArray, QByteArray> couper(const QByteArray& l)
{
    const qsizetype barre = l.lastIndexOf('/');
    if (barre < 0)
        return {};
    return {barre == 0 ? QByteArray("/") : l.left(barre), l.mid(barre + 1)};
}

std::pair<QByteArray, QByteArray> couper(const QString& cheminLocal)
{
    return couper(QFile::encodeName(cheminLocal));
}

// The same as views of the path, which outlives them.
std::pair<QByteArrayView, QByteArrayView> couperVues(const QByteArray& l)
{
    const qsizetype barre = l.lastIndexOf('/');
    if (barre < 0)
        return {};
    const QByteArrayView v(l);
    return {barre == 0 ? v.first(1) : v.first(barre), v.sliced(barre + 1)};
}

// The names of `dossier` as the batch knows them; null when it cannot be read.
const NomsDossier* nomsEnLot(const QByteArray& dossier)
{
    if (const auto it = lot.dossiers.find(dossier); it != lot.dossiers.end())
        return &it->second;
    fichiers::LectureDossier lecture;
    if (!lecture.lire(dossier.constData(), {.caches = true, .genres = false, .liens = false}))
        return nullptr;
    NomsDossier noms;
    for (const fichiers::LectureDossier::Entree& e : lecture.entrees()) {
        const std::string_view n = lecture.nom(e);
        const QByteArray nom(n.data(), qsizetype(n.size()));
        noms[cle(nom)].insert(nom);
    }
    return &(lot.dossiers[dossier] = std::move(noms));
}

// A name made or taken away in `dossier` during a batch may change how a
// folder below it resolves (an exact name found where another case was
// taken, a level gone): those folders are resolved again.
void oublierDessous(QByteArrayView dossier)
{
    // Below it: its path, then a slash unless it ends with one.
    const bool barre = dossier.endsWith('/');
    const auto dessous = [&](const QByteArray& chemin) {
        return chemin.startsWith(dossier) &&
               (barre || (chemin.size() > dossier.size() && chemin[dossier.size()] == '/'));
    };
    for (auto it = lot.resolus.begin(); it != lot.resolus.end();) {
        if (dessous(it->second))
            it = lot.resolus.erase(it);
        else
            ++it;
    }
}

QByteArray chercherSansCasse(const QByteArray& dossier, const QString& nom)
{
    // A name with "?" may find a name listed so: that takes the folder's
    // own reading.
    if (lot.ouverts > 0 && !nom.contains(u'?')) {
        if (const NomsDossier* noms = nomsEnLot(dossier)) {
            const auto it = noms->find(nom.toCaseFolded());
            return it == noms->end() ? QByteArray() : it->second.premier();
        }
    }
    fichiers::LectureDossier lecture;
    if (!lecture.lire(dossier.constData(), {.caches = true, .genres = false, .liens = false}))
        return {};
    const bool remplacements = nom.contains(u'?');
    const std::string nomWindows = remplacements ? cp1252::fromUnicode(nom) : std::string();
    QByteArray trouve, approche;
    for (const fichiers::LectureDossier::Entree& e : lecture.entrees()) {
        const QByteArray n(lecture.nomC(e), qsizetype(e.taille));
        const QString decode = QFile::decodeName(n);
        if (decode.compare(nom, Qt::CaseInsensitive) == 0) {
            if (trouve.isEmpty() || n < trouve)
                trouve = n;
        } else if (remplacements && cp1252::equalsNoCase(cp1252::fromUnicode(decode), nomWindows)) {
            if (approche.isEmpty() || n < approche)
                approche = n;
        }
    }
    return trouve.isEmpty() ? approche : trouve;
}

} // namespace

std::vector<Lecteur> lecteursDe(std::string_view tableMontages)
{
    std::vector<Lecteur> out;
    out.push_back({'C', QStringLiteral("/"), false});
    char lettre = 'D';
    for (size_t debut = 0; lettre <= 'Z' && debut < tableMontages.size();) {
        const size_t fin = std::min(tableMontages.find('\n', debut), tableMontages.size());
        const std::string_view ligne = tableMontages.substr(debut, fin - debut);
        debut = fin + 1;
        std::string c[3];
        if (!champs(ligne, c, 3))
            continue;
        const std::string &peripherique = c[0], &point = c[1], &type = c[2];
        const QString racine = decoderMontage(point);
        if (!estSousVolumes(racine))
            continue;
        const bool deja =
            std::any_of(out.begin(), out.end(), [&](const Lecteur& l) { return l.racine == racine; });
        if (deja)
            continue;
        out.push_back({lettre++, racine, estAmovible(peripherique, type), peripherique});
    }
    return out;
}

namespace
{
std::string tableSysteme()
{
    return lireToutSysteme("/proc/self/mounts");
}
} // namespace

std::string (*lireTableMontages)() = tableSysteme;

std::vector<Lecteur> lecteurs()
{
    // Read afresh each time: volumes come and go.
    return lecteursDe(lireTableMontages());
}

namespace
{

bool asciiSeul(std::string_view octets)
{
    return std::all_of(octets.begin(), octets.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A name of a Windows path (Windows-1252) as the file system spells it;
// plain ASCII is the same in both.
QByteArray versOctets(std::string_view nom)
{
    if (asciiSeul(nom))
        return QByteArray(nom.data(), static_cast<qsizetype>(nom.size()));
    return QFile::encodeName(cp1252::toUnicode(nom));
}

// A Linux path from the bytes the file system spells it with.
QString versTexte(std::string_view local)
{
    if (asciiSeul(local))
        return QString::fromLatin1(local.data(), static_cast<qsizetype>(local.size()));
    return QFile::decodeName(QByteArray(local.data(), static_cast<qsizetype>(local.size())));
}

QString resoudre(std::string_view w, struct stat* etat, Vu* vu)
{
    if (w.empty())
        return {}; // no path at all, not the current folder
    const auto lettreAscii = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    QString base;
    bool racineDeLecteur = false; // ".." never climbs above a drive's root
    std::size_t debut = 0;
    if (w.size() >= 2 && w[1] == ':' && lettreAscii(w[0])) {
        const char lettre = static_cast<char>(w[0] & ~0x20);
        debut = 2;
        if (lettre == 'C') {
            // "C:name" is taken from the current folder, as on Windows.
            if (w.size() > 2 && !estSeparateur(w[2]))
                base = QDir::currentPath();
        } else {
            for (const Lecteur& l : lecteurs()) {
                if (l.lettre == lettre)
                    base = l.racine;
            }
            if (base.isEmpty())
                return {}; // no such drive
            racineDeLecteur = true;
        }
    } else if (w.starts_with("\\\\")) {
        return {}; // network shares have no place here
    } else if (!estSeparateur(w[0])) {
        base = QDir::currentPath();
    }

    // The whole path as the file system spells it, each name after its "/"
    // ("" for the root), and where each name starts in it.
    std::string exact;
    std::vector<std::size_t> debuts;
    const auto ajouter = [&](std::string_view nom) {
        debuts.push_back(exact.size());
        exact += '/';
        exact.append(nom);
    };
    if (!base.isEmpty()) {
        const QByteArray b = QFile::encodeName(base);
        const std::string_view o(b.constData(), static_cast<std::size_t>(b.size()));
        for (std::size_t i = 0; i < o.size();) {
            const std::size_t j = std::min(o.find('/', i), o.size());
            if (j > i)
                ajouter(o.substr(i, j - i));
            i = j + 1;
        }
    }
    const std::size_t plancher = racineDeLecteur ? debuts.size() : 0;
    for (std::size_t i = debut; i < w.size();) {
        while (i < w.size() && estSeparateur(w[i]))
            ++i;
        std::size_t j = i;
        while (j < w.size() && !estSeparateur(w[j]))
            ++j;
        const std::string_view c = w.substr(i, j - i);
        i = j;
        if (c.empty() || c == ".")
            continue;
        if (c == "..") {
            if (debuts.size() > plancher) {
                exact.resize(debuts.back());
                debuts.pop_back();
            }
            continue;
        }
        if (asciiSeul(c)) {
            ajouter(c);
        } else {
            const QByteArray o = versOctets(c);
            ajouter(std::string_view(o.constData(), static_cast<std::size_t>(o.size())));
        }
    }
    if (exact.empty())
        exact = "/";

    // In a batch, a name of a folder resolved before whose names the batch
    // holds: where none of them answers to it in any case, nothing has the
    // path, and no call into the system is needed.
    if (lot.ouverts > 0 && !debuts.empty() && debuts.back() > 0) {
        const QByteArray dossier(exact.data(), static_cast<qsizetype>(debuts.back()));
        const QByteArray nom(exact.data() + debuts.back() + 1,
                             static_cast<qsizetype>(exact.size() - debuts.back() - 1));
        if (const auto r = lot.resolus.find(dossier); r != lot.resolus.end() && !nom.contains('?')) {
            const auto noms = lot.dossiers.find(r->second);
            if (noms != lot.dossiers.end() && !noms->second.contains(cle(nom))) {
                if (vu)
                    *vu = Vu::absent;
                const QByteArray chemin = joindreLocal(r->second, nom);
                return versTexte(
                    std::string_view(chemin.constData(), static_cast<std::size_t>(chemin.size())));
            }
        }
    }

    // The whole path as spelled first: one call when every name is exact.
    struct stat st {
    };
    if (::lstat(exact.c_str(), &st) == 0) {
        if (vu) {
            *etat = st;
            *vu = Vu::present;
        }
        return versTexte(exact);
    }
    const bool rienIci = errno == ENOENT;
    std::vector<QByteArray> comps;
    comps.reserve(debuts.size());
    for (std::size_t k = 0; k < debuts.size(); ++k) {
        const std::size_t fin = k + 1 < debuts.size() ? debuts[k + 1] : exact.size();
        comps.emplace_back(exact.data() + debuts[k] + 1, static_cast<qsizetype>(fin - debuts[k] - 1));
    }
    // The folder part as spelled: "/" for a name at the root.
    const QByteArray exactDossier = debuts.empty() || debuts.back() == 0
                                        ? QByteArray("/")
                                        : QByteArray(exact.data(), static_cast<qsizetype>(debuts.back()));
    const QByteArray exactLocal = QByteArray::fromStdString(exact);

    QByteArray chemin = "/";
    bool existe = true;
    std::size_t premier = 0;
    // In a batch, the folder resolved before for another name: only the
    // last name is looked for, in the folder's names as the batch has them.
    const bool enLot = lot.ouverts > 0 && !comps.empty();
    if (enLot) {
        if (const auto it = lot.resolus.find(exactDossier); it != lot.resolus.end()) {
            chemin = it->second;
            premier = comps.size() - 1;
        }
    }
    for (std::size_t k = premier; k < comps.size(); ++k) {
        const QByteArray& nom = comps[k];
        if (enLot && k + 1 == comps.size() && existe && premier == 0)
            lot.resolus.emplace(exactDossier, chemin);
        if (existe) {
            const QByteArray essai = joindreLocal(chemin, nom);
            // The exact path was just asked for: no second call for it.
            if (essai != exactLocal && ::lstat(essai.constData(), &st) == 0) {
                chemin = essai;
                continue;
            }
            const QByteArray trouve = chercherSansCasse(chemin, QFile::decodeName(nom));
            if (!trouve.isEmpty()) {
                chemin = joindreLocal(chemin, trouve);
                continue;
            }
            existe = false;
        }
        chemin = joindreLocal(chemin, nom);
    }
    // Every name kept as spelled: the path lstat found nothing at.
    if (vu && rienIci && chemin == exactLocal)
        *vu = Vu::absent;
    return versTexte(std::string_view(chemin.constData(), static_cast<std::size_t>(chemin.size())));
}

} // namespace

NomsEnLot::NomsEnLot()
{
    ++lot.ouverts;
}

NomsEnLot::~NomsEnLot()
{
    if (--lot.ouverts == 0) {
        lot.dossiers.clear();
        lot.resolus.clear();
    }
}

void NomsEnLot::noterCree(const QString& cheminLocal)
{
    noterCree(QFile::encodeName(cheminLocal));
}

void NomsEnLot::noterCree(const QByteArray& cheminLocal)
{
    const auto [dossier, vue] = couperVues(cheminLocal);
    oublierDessous(dossier);
    if (const auto it = lot.dossiers.find(dossier); it != lot.dossiers.end() && !vue.isEmpty()) {
        const QByteArray nom = vue.toByteArray();
        it->second[cle(nom)].insert(nom);
    }
}

void NomsEnLot::noterRetire(const QString& cheminLocal)
{
    const auto [dossier, nom] = couper(cheminLocal);
    oublierDessous(dossier);
    const auto it = lot.dossiers.find(dossier);
    if (it == lot.dossiers.end())
        return;
    const auto noms = it->second.find(cle(nom));
    if (noms == it->second.end())
        return;
    noms->second.erase(nom);
    if (noms->second.empty())
        it->second.erase(noms);
}

int NomsEnLot::renommerLu(const QByteArray& dossier, const QByteArray& ancien, const QByteArray& nouveau,
                          const std::function<int()>& renommer)
{
    const auto it = lot.dossiers.find(dossier);
    if (it == lot.dossiers.end())
        return -1;
    NomsDossier& noms = it->second;
    QString cleNouveau = cle(nouveau);
    if (noms.contains(cleNouveau))
        return -1;
    const auto memes = noms.find(cle(ancien));
    if (memes == noms.end() || !memes->second.contains(ancien))
        return -1;
    const int erreur = renommer();
    if (erreur != 0)
        return erreur;
    oublierDessous(dossier);
    // The old name taken away before the new one is made: making it may
    // move every entry.
    memes->second.erase(ancien);
    if (memes->second.empty())
        noms.erase(memes);
    noms.emplace(std::move(cleNouveau), Homonymes(nouveau));
    return 0;
}

bool NomsEnLot::chercher(const QByteArray& dossier, const QByteArray& nom, QByteArray& trouve)
{
    if (lot.ouverts == 0 || nom.contains('?'))
        return false;
    const NomsDossier* noms = nomsEnLot(dossier);
    if (!noms)
        return false;
    const auto it = noms->find(cle(nom));
    if (it == noms->end())
        trouve.clear();
    else
        trouve = it->second.contains(nom) ? nom : it->second.premier();
    return true;
}

QString versLocal(std::string_view cheminWindows)
{
    return resoudre(cheminWindows, nullptr, nullptr);
}

QString versLocal(std::string_view cheminWindows, struct stat& etat, Vu& vu)
{
    vu = Vu::inconnu;
    return resoudre(cheminWindows, &etat, &vu);
}

std::string versWindows(const QString& cheminLocal)
{
    if (cheminLocal.isEmpty())
        return {};
    const QString absolu = QDir::cleanPath(QFileInfo(cheminLocal).absoluteFilePath());
    char lettre = 'C';
    QString reste = absolu;
    qsizetype meilleur = 0;
    for (const Lecteur& l : lecteurs()) {
        if (l.lettre == 'C')
            continue;
        const bool dedans = absolu == l.racine || absolu.startsWith(l.racine + u'/');
        if (dedans && l.racine.size() > meilleur) {
            meilleur = l.racine.size();
            lettre = l.lettre;
            reste = absolu.mid(l.racine.size());
        }
    }
    if (reste.isEmpty())
        reste = QStringLiteral("/");
    reste.replace(u'/', u'\\');
    return std::string(1, lettre) + ":" + cp1252::fromUnicode(reste);
}

std::string joindre(std::string_view dossier, std::string_view nom)
{
    while (!nom.empty() && estSeparateur(nom.front()))
        nom.remove_prefix(1);
    if (dossier.empty())
        return std::string(nom);
    std::string out(dossier);
    if (nom.empty())
        return out;
    if (!estSeparateur(out.back()))
        out += '\\';
    out += nom;
    return out;
}

std::string dossierParent(std::string_view chemin)
{
    while (!chemin.empty() && estSeparateur(chemin.back()))
        chemin.remove_suffix(1);
    std::size_t pos = chemin.size();
    while (pos > 0 && !estSeparateur(chemin[pos - 1]))
        --pos;
    if (pos == 0) {
        // "C:name" has the drive as its parent; "C:" alone has none.
        if (chemin.size() > 2 && chemin[1] == ':')
            return std::string(chemin.substr(0, 2));
        return {};
    }
    std::string_view parent = chemin.substr(0, pos);
    while (parent.size() > 1 && estSeparateur(parent.back()))
        parent.remove_suffix(1);
    return std::string(parent);
}

std::string nomFichier(std::string_view chemin)
{
    std::size_t pos = chemin.size();
    while (pos > 0 && !estSeparateur(chemin[pos - 1]))
        --pos;
    if (pos == 0 && chemin.size() >= 2 && chemin[1] == ':')
        pos = 2;
    return std::string(chemin.substr(pos));
}

} // namespace chemins
