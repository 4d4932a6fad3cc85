#include "archive/tarvo_parcours.h"

#include "archive/tarvo_interne.h"
#include "platform/text/cp1252.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unordered_set>

namespace tarvo::interne
{

namespace
{

// Upper case byte by byte, as Windows file systems order names.
bool avantSansCasse(const std::string& a, const std::string& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(cp1252::upper(a[i]));
        const auto cb = static_cast<unsigned char>(cp1252::upper(b[i]));
        if (ca != cb)
            return ca < cb;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

struct Nom {
    std::string windows; // as the system spells it
    QByteArray brut;     // as the file system holds it
    int64_t taille = 0;
    bool operator<(const Nom& autre) const { return avantSansCasse(windows, autre.windows); }
};

struct Listage {
    std::vector<Nom> fichiers, dossiers;
};

Resultat refus(Statut s, std::string nom)
{
    Resultat r;
    r.statut = s;
    r.nom = std::move(nom);
    return r;
}

// A name the layout can hold: Windows-1252, no "\" (it would split into
// levels) and no control character.
bool nomPossible(const QByteArray& brut, std::string& windows)
{
    const QString unicode = QFile::decodeName(brut);
    windows = cp1252::fromUnicode(unicode);
    if (cp1252::toUnicode(windows) != unicode)
        return false;
    return std::none_of(windows.begin(), windows.end(),
                        [](char c) { return c == '\\' || static_cast<unsigned char>(c) < 0x20; });
}

// Lists one folder. `relatif` is its stored path, for the names at fault.
Resultat lister(const QByteArray& dossier, const std::string& relatif, Listage& l, int32_t& liens)
{
    DIR* d = ::opendir(dossier.constData());
    // A folder too deep for the system's paths would be left out unseen.
    if (!d)
        return refus(errno == ENAMETOOLONG ? Statut::NomImpossible : Statut::Introuvable, relatif);
    std::unordered_set<std::string> vus;
    Resultat r;
    while (const dirent* e = ::readdir(d)) {
        const QByteArray brut(e->d_name);
        if (brut.startsWith('.'))
            continue;
        struct stat st {
        };
        if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // gone meanwhile
        if (S_ISLNK(st.st_mode)) {
            ++liens;
            continue;
        }
        if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
            continue;
        Nom nom{{}, brut, st.st_size};
        if (!nomPossible(brut, nom.windows)) {
            r = refus(Statut::NomImpossible, relatif + nom.windows);
            break;
        }
        if (!vus.insert(cp1252::lower(nom.windows)).second) {
            r = refus(Statut::NomImpossible, relatif + nom.windows);
            break;
        }
        (S_ISDIR(st.st_mode) ? l.dossiers : l.fichiers).push_back(std::move(nom));
    }
    ::closedir(d);
    std::sort(l.fichiers.begin(), l.fichiers.end());
    std::sort(l.dossiers.begin(), l.dossiers.end());
    return r;
}

// A stored path the reader will accept as it stands.
bool cheminPossible(const std::string& chemin)
{
    QStringList pieces;
    std::string cle;
    return static_cast<int64_t>(chemin.size()) <= MaxChemin && garder(chemin, pieces, cle) && cle == chemin;
}

} // namespace

Resultat parcourir(const QByteArray& racine, Parcours& p)
{
    p = Parcours{};
    Resultat r;
    struct AVoir {
        QByteArray local;
        std::string nom; // stored path with its closing "\"
    };
    std::vector<AVoir> pile{{racine, {}}};
    while (!pile.empty()) {
        const AVoir courant = std::move(pile.back());
        pile.pop_back();
        const std::size_t dossier = p.dossiers.size();
        p.dossiers.push_back({courant.nom, false});
        const std::string& relatif = courant.nom;
        Listage l;
        const Resultat listage = lister(courant.local, relatif, l, r.liens);
        if (listage.statut == Statut::NomImpossible) {
            const int32_t liens = r.liens;
            r = listage;
            r.liens = liens;
            return r;
        }
        for (const Nom& f : l.fichiers) {
            std::string nom = relatif + cp1252::lower(f.windows);
            if (!cheminPossible(nom))
                return refus(Statut::NomImpossible, relatif + f.windows);
            if (static_cast<int32_t>(p.fichiers.size()) >= MaxCompte)
                return refus(Statut::TropDeFichiers, {});
            p.fichiers.push_back({std::move(nom), courant.local + '/' + f.brut, f.taille, dossier});
            p.octets += f.taille;
        }
        // Sub-folders go on the stack last first, so that the first one is
        // walked next, with its whole tree before the second.
        for (auto d = l.dossiers.rbegin(); d != l.dossiers.rend(); ++d) {
            const std::string nom = relatif + cp1252::lower(d->windows);
            if (!cheminPossible(nom) || static_cast<int64_t>(nom.size()) + 1 > MaxChemin)
                return refus(Statut::NomImpossible, relatif + d->windows);
            pile.push_back({courant.local + '/' + d->brut, nom + "\\"});
        }
    }
    return r;
}

} // namespace tarvo::interne
