// Reading a .tarvo archive without restoring it: the list of its entries,
// the check of the whole archive, and one entry into one file.
#include "archive/tarvo_interne.h"

#include "platform/fs/chemins.h"
#include "platform/fs/dossiercible.h"

#include "platform/text/cp1252.h"
#include <QFileInfo>

namespace tarvo
{

namespace
{

using namespace interne;

// The result comes in by value and goes back with its counts intact, so a failed answer still
// tells how many entries were read before the fault.
Resultat faute(Resultat r, Statut s)
{
    r.statut = s;
    return r;
}

} // namespace

// Packed data is skipped, never inflated, so damage inside a stream can pass here and be caught by
// verifier. After a failure `entrees` keeps what was read up to then.
Resultat lister(Source& source, std::vector<Entree>& entrees)
{
    entrees.clear();
    Resultat r;
    Lecteur l(source);
    int16_t n = 0;
    if (!l.entete(n))
        return faute(r, l.statut());
    r.entrees = n;
    Noms noms;
    for (int32_t k = 0; k < n; ++k) {
        Entree e;
        if (!l.entree(e.nom, e.taille) || !l.sauter(e.taille))
            return faute(r, l.statut());
        QStringList pieces;
        std::string cle;
        // A refused or repeated name is still listed. It is merely kept out of `noms`, against
        // which the folder section is checked below.
        if (garder(e.nom, pieces, cle))
            noms.ajouterFichier(cle);
        entrees.push_back(std::move(e));
        r.fichiers = k + 1;
    }
    // The count of entries is checked by what follows them: exactly the
    // folder section, up to the end.
    std::vector<std::string> dossiers;
    if (!l.section(noms, dossiers))
        return faute(r, l.statut());
    r.dossiers = static_cast<int32_t>(dossiers.size());
    return r;
}

Resultat verifier(Source& source)
{
    Resultat r;
    Lecteur l(source);
    Inflation inflation;
    int16_t n = 0;
    // When inflation is not ready the reader has not been asked for anything, so its status cannot
    // explain the failure and Illisible is given instead.
    if (!inflation.pret || !l.entete(n))
        return faute(r, inflation.pret ? l.statut() : Statut::Illisible);
    r.entrees = n;
    Noms noms;
    for (int32_t k = 0; k < n; ++k) {
        std::string nom, cle;
        int32_t d = 0;
        QStringList pieces;
        // The sink accepts and drops each block: inflating is itself the check.
        if (!l.entree(nom, d) ||
            !l.decompresser(d, inflation.z, [](const char*, std::size_t) { return true; }))
            return faute(r, l.statut());
        // Order matters: a name is registered only once the guard has accepted it. A repeated name
        // fails the second test and counts as refused.
        if (garder(nom, pieces, cle) && noms.ajouterFichier(cle))
            ++r.fichiers;
        else if (r.refuses++ == 0)
            r.nom = nom;
    }
    std::vector<std::string> dossiers;
    if (!l.section(noms, dossiers))
        return faute(r, l.statut());
    r.dossiers = static_cast<int32_t>(dossiers.size());
    // Refused names are told last, so a damaged archive answers with the reader's status, even if
    // names were refused before the damage.
    if (r.refuses > 0)
        r.statut = Statut::NomRefuse;
    return r;
}

// Stops at the first entry whose name matches without regard to case. What follows it, folder
// section included, is not read, so success says nothing about the rest of the archive.
Resultat extraire(Source& source, std::string_view nom, std::string_view fichier)
{
    Resultat r;
    const std::string cherche = cp1252::lower(cp1252::trim(nom));
    const QString cible = chemins::versLocal(cp1252::trim(fichier));
    if (cherche.empty() || cible.isEmpty())
        return faute(r, Statut::Introuvable);
    Lecteur l(source);
    Inflation inflation;
    int16_t n = 0;
    if (!inflation.pret || !l.entete(n))
        return faute(r, inflation.pret ? l.statut() : Statut::Illisible);
    r.entrees = n;
    for (int32_t k = 0; k < n; ++k) {
        std::string stocke;
        int32_t d = 0;
        if (!l.entree(stocke, d))
            return faute(r, l.statut());
        // The output is opened only after a match, so asking for an absent name leaves the disk
        // alone.
        if (cp1252::lower(stocke) != cherche) {
            if (!l.sauter(d))
                return faute(r, l.statut());
            continue;
        }
        // The file named by the caller, replaced only once whole; a link in
        // its place is not written through.
        fichiers::DossierCible dossier;
        fichiers::FichierCible sortie;
        if (!dossier.ouvrir(QFileInfo(cible).path(), false) ||
            sortie.ouvrir(dossier, {QFileInfo(cible).fileName()}) != fichiers::Acces::Ok)
            return faute(r, Statut::EcritureImpossible);
        const bool ok = l.decompresser(d, inflation.z, [&](const char* p, std::size_t m) {
            return sortie.ecrire(p, static_cast<qint64>(m));
        });
        // Inflating stops for two reasons: the reader failed and its status says why, or the sink
        // refused a block and the status stays Ok, which means a write failed.
        if (!ok && l.statut() != Statut::Ok)
            return faute(r, l.statut());
        if (!ok || !sortie.terminer())
            return faute(r, Statut::EcritureImpossible);
        r.fichiers = 1;
        r.nom = stocke;
        return r;
    }
    return faute(r, Statut::Introuvable);
}

} // namespace tarvo
