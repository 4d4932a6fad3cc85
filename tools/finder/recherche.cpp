#include "tools/finder/recherche.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/fs/lecturedossier.h"
#include "platform/text/cp1252.h"
#include "platform/text/ordre.h"

#include <QFile>

#include <dirent.h>

#include <cstdint>
#include <cstring>

namespace Module1
{

std::string motifdefiltre(std::string_view filtre)
{
    const std::string f = cp1252::trim(filtre);
    if (f.empty() || f == "*")
        return "*.*";
    return "*." + f;
}

namespace
{

// A folder's entries as the walk reads them: the names as on the disk in
// the reader's buffer and, where they differ in Windows-1252, end to end
// in one buffer of their own.
struct Lecture {
    struct Entree {
        fichiers::LectureDossier::Entree disque;
        std::uint32_t debut, fin; // the name in `convertis`, when it differs
        bool dossier, converti;
    };
    fichiers::LectureDossier lecture;
    std::string convertis;
    std::vector<Entree> fichiers, dossiers;

    std::string_view nom(const Entree& e) const
    {
        return e.converti ? std::string_view(convertis).substr(e.debut, e.fin - e.debut)
                          : lecture.nom(e.disque);
    }
    std::string_view local(const Entree& e) const { return lecture.nom(e.disque); }
};

bool asciiSeul(std::string_view n)
{
    for (const char c : n)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// The entries of a folder (its Linux path) as fichiers::listerEntrees
// gives them, files and sub-folders apart, each list in its sorted order:
// hidden entries left out, a link a file when it leads to one, never a
// folder.
void lire(const QByteArray& dossier, Lecture& l)
{
    if (!l.lecture.lire(dossier.constData(), {.caches = false, .genres = true, .liens = true}))
        return;
    l.fichiers.reserve(l.lecture.entrees().size());
    for (const fichiers::LectureDossier::Entree& e : l.lecture.entrees()) {
        const bool dossierIci = e.genre == DT_DIR;
        if (!dossierIci && e.cible != DT_REG)
            continue; // neither: never listed by the walk
        Lecture::Entree entree{e, 0, 0, dossierIci, !asciiSeul(l.lecture.nom(e))};
        if (entree.converti) {
            entree.debut = std::uint32_t(l.convertis.size());
            l.convertis.append(cp1252::fromUnicode(QFile::decodeName(l.lecture.nomC(e))));
            entree.fin = std::uint32_t(l.convertis.size());
        }
        (dossierIci ? l.dossiers : l.fichiers).push_back(entree);
    }
    const auto nom = [&l](const Lecture::Entree& e) { return l.nom(e); };
    cp1252::trierNaturel(l.fichiers, nom);
    cp1252::trierNaturel(l.dossiers, nom);
}

// One folder of the walk, named both ways: `chemin` as the results give it
// (with its final "\") and `local` on the disk.
void parcourir(Recherche& r, const std::string& chemin, const QByteArray& local, const std::string& fragment)
{
    if (r.ceder)
        r.ceder();
    if (r.arretrecherche != 0)
        return;
    Lecture l;
    lire(local, l);
    std::string bas; // a name in small letters, for the fragment
    for (const Lecture::Entree& e : l.fichiers) {
        if (r.arretrecherche != 0)
            return;
        const std::string_view nom = l.nom(e);
        if (!fichiers::correspond(nom, r.motifrecherche))
            continue;
        if (!fragment.empty()) {
            bas.assign(nom);
            for (char& c : bas)
                c = cp1252::lower(c);
            if (bas.find(fragment) == std::string::npos)
                continue;
        }
        std::string trouve;
        trouve.reserve(chemin.size() + nom.size());
        r.tabfichiers.push_back(std::move(trouve.append(chemin).append(nom)));
    }
    for (const Lecture::Entree& sous : l.dossiers) {
        if (r.arretrecherche != 0)
            return;
        const std::string_view nom = l.nom(sous), disque = l.local(sous);
        std::string souschemin;
        souschemin.reserve(chemin.size() + nom.size() + 1);
        souschemin.append(chemin).append(nom).append(1, '\\');
        QByteArray souslocal;
        souslocal.reserve(local.size() + qsizetype(disque.size()) + 1);
        souslocal.append(local).append('/').append(disque.data(), qsizetype(disque.size()));
        parcourir(r, souschemin, souslocal, fragment);
    }
}

} // namespace

void chercherdossier(Recherche& r, std::string& chemin)
{
    if (chemin.empty() || chemin.back() != '\\')
        chemin += '\\';
    parcourir(r, chemin, QFile::encodeName(chemins::versLocal(chemin)), cp1252::lower(r.fragmentrecherche));
}

std::string extrairenom(std::string_view texte)
{
    const std::string_view t = cp1252::trimmed(texte);
    // Sought from the end a block at a time: a path's last "\" is near it.
    const void* barre = t.empty() ? nullptr : ::memrchr(t.data(), '\\', t.size());
    if (!barre)
        return {};
    const std::size_t p = std::size_t(static_cast<const char*>(barre) - t.data());
    return std::string(t.substr(p + 1));
}

std::string extrairefin(std::string_view texte, std::string_view caractere)
{
    const std::string c = cp1252::trim(caractere);
    if (texte.empty() || c.empty())
        return {};
    const std::size_t n = cp1252::trim(texte).size();
    if (n == 0)
        return {};
    // Positions n .. 1 of the untrimmed text, as the trimmed length counts them.
    for (std::size_t p = n; p >= 1; --p)
        if (texte[p - 1] == c[0])
            return std::string(texte.substr(p - 1));
    return {};
}

} // namespace Module1
