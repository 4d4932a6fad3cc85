/*
 * Moves programs, bundles and the catalogue between local folders and a remote site, and turns
 * saved FTP profiles into open connections. ouvrirprofil or ouvrirprofilchoisi comes before the
 * FTP transfers, since the functions that list, fetch or publish open no connection themselves.
 * Files built or received are staged in a DossierPrive under the caller's `temporaire`, and a
 * received program or bundle reaches its destination folder only after its archive has been read.
 * Outcomes come back as an ftp::Statut, or as a Telechargement whose state and message the caller
 * shows.
 */
#include "tools/archives/echange.h"

#include "archive/lot.h"
#include "archive/tarvo.h"
#include "common/connexionftp.h"
#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "common/telecharge.h"
#include "dialogs/dialogues.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/textes.h"
#include "tools/backup/operations.h"

namespace Module1
{

// A missing profile folder is created on the way, so the first call gives an empty list and later
// code finds the folder in place.
std::vector<std::string> nomsprofils()
{
    std::vector<std::string> noms;
    const std::string dossier = dossierprofils();
    if (!fichiers::estDossier(dossier))
        fichiers::creerChemin(dossier);
    // The last four characters are the extension: "site.dat" gives "site". A file called just
    // ".dat" is passed over, as it would leave an empty name.
    for (const std::string& f : fichiers::lister(dossier, "*.dat", fichiers::Sorte::Fichiers, false))
        if (f.size() > 4)
            noms.push_back(nompropre(f.substr(0, f.size() - 4)));
    return noms;
}

// `demander` is called only when the profile holds no password; an empty answer counts as giving
// up. `statut` is written only once a connection has been tried: for an unknown profile or an
// abandoned prompt it keeps the caller's value, which ouvrirprofilchoisi relies on.
std::optional<ProfilFtp> ouvrirprofil(std::string_view nom,
                                      const std::function<std::optional<std::string>()>& demander,
                                      ftp::Statut* statut)
{
    std::optional<ProfilFtp> profil = lireprofil(cp1252::trim(nom));
    if (!profil)
        return std::nullopt;
    const bool demande = !renseigne(profil->motdepasse);
    if (demande) {
        const std::optional<std::string> motdepasse = demander();
        if (!motdepasse || motdepasse->empty())
            return std::nullopt;
        profil->motdepasse = *motdepasse;
    }
    const ftp::Statut s = ouvrirsite(*profil);
    if (statut)
        *statut = s;
    if (!s.reussi())
        return std::nullopt;
    // A typed password is kept once the server took it: a mistyped one is
    // asked again next time rather than kept and refused for good.
    if (demande)
        retenirmotdepasse(cp1252::trim(nom), profil->hote, profil->motdepasse);
    return profil;
}

// Returns an empty string for a result that is neither a refused login nor an unreachable server,
// leaving the wording to the caller. The server's own reply takes precedence over the local
// message, and both are converted from UTF-8 to the code page the dialogs' texts use.
std::string messageconnexion(const ftp::Statut& s)
{
    std::string titre;
    switch (s.resultat) {
    case ftp::Resultat::IdentificationRefusee:
        titre = cp1252::fromUtf8("Mot de passe refusé");
        break;
    case ftp::Resultat::EchecConnexion:
    case ftp::Resultat::AdresseInvalide:
    case ftp::Resultat::DelaiDepasse:
        titre = "Serveur injoignable";
        break;
    default:
        return {};
    }
    if (!s.reponse.empty())
        return titre + cp1252::fromUtf8(" (réponse du serveur : ") + cp1252::fromUtf8(s.reponse) + ")";
    if (!s.message.empty())
        return titre + " (" + cp1252::fromUtf8(s.message) + ")";
    return titre;
}

std::optional<ProfilFtp> ouvrirprofilchoisi(std::string_view nom, const DialoguesPage& dialogues)
{
    // Starts as a success on purpose: if it is still one when no profile comes back, no connection
    // was attempted and there is no failure to report.
    ftp::Statut s{ftp::Resultat::Reussi};
    const std::optional<ProfilFtp> profil = ouvrirprofil(
        nom,
        [&dialogues]() -> std::optional<std::string> {
            if (!dialogues.demandemasquee(texte(713)))
                return std::nullopt;
            // The masked prompt leaves what was typed in reponsedemande, so it is read right after
            // the prompt was accepted.
            return reponsedemande;
        },
        &s);
    // An unknown profile or a cancelled prompt ends here without any message.
    if (profil || s.reussi())
        return profil;
    const std::string message = messageconnexion(s);
    if (message.empty())
        dialogues.texte(755);
    else
        dialogues.message(message);
    return profil;
}

// A listing that fails gives an empty list, just as a folder with no matching file does; a caller
// that must tell them apart cannot do so from the result. Folders are left out, and nomdistant
// decides which file names belong to `prefixe`.
std::vector<std::string> listerdistants(std::string_view prefixe)
{
    std::vector<std::string> noms;
    std::vector<ftp::Entree> entrees;
    if (!connexionftp().lister(entrees).reussi())
        return noms;
    for (const ftp::Entree& e : entrees)
        if (!e.dossier)
            if (auto nom = nomdistant(e.nom, prefixe))
                noms.push_back(*nom);
    return noms;
}

// Packs the program and its data folder into one archive, then publishes the description and the
// archive under the lower-cased name. The name is checked before any work is done, and a local
// failure of any kind is reported as ErreurFichierLocal before anything is sent.
ftp::Statut envoyerprogramme(std::string_view dossier, std::string_view programme, std::string_view nom,
                             std::string_view temporaire)
{
    const std::string base = std::string(dossier) + "\\" + std::string(programme);
    const std::string x = cp1252::lower(cp1252::trim(nom));
    if (!fichiers::estFichier(base + ".bin") || x.empty() || !nomvalide(x))
        return {ftp::Resultat::ErreurFichierLocal};
    DossierPrive travail(temporaire);
    if (!travail.ok())
        return {ftp::Resultat::ErreurFichierLocal};
    const std::string donnees = base + "-ddn";
    std::vector<Piece> pieces;
    // The program itself travels as vexo.bin, added after this loop; a file of that name in the
    // data folder is skipped, whatever its case, so that the archive does not hold two pieces with
    // one name.
    for (const std::string& e : fichiers::lister(donnees, "*", fichiers::Sorte::Tout, false))
        if (cp1252::lower(e) != "vexo.bin")
            pieces.push_back({donnees + "\\" + e, e});
    pieces.push_back({base + ".bin", "vexo.bin"});
    const std::string archive = travail.chemin() + "\\" + x + ".bin";
    if (!archiverpieces(pieces, archive, travail.chemin()).ok())
        return {ftp::Resultat::ErreurFichierLocal};
    const std::string info = travail.chemin() + "\\" + x + ".txt";
    // The description file must exist to be published: when inf-0.txt is absent or cannot be
    // copied, a blank line stands in for it.
    if (!(fichiers::estFichier(donnees + "\\inf-0.txt") && fichiers::copier(donnees + "\\inf-0.txt", info)) &&
        !fichiers::ecrire(info, "  \r\n"))
        return {ftp::Resultat::ErreurFichierLocal};
    // The description goes first and its failure stops the sending, so a new archive is never put
    // on the site after a description that failed.
    const ftp::Statut texte = publier(info, fichierdistant(x, "tarvo", ".txt"));
    if (!texte.reussi())
        return texte;
    return publier(archive, fichierdistant(x, "tarvo", ".bin"));
}

// Fetches, checks, asks, then installs, in that order: `confirmer` is called only for an archive
// that passed its check, and `dossier` is not touched before it agrees. A cancelled transfer and a
// declined confirmation both give Annule, without a message.
Telechargement telechargerprogramme(std::string_view nom, std::string_view dossier, std::string_view site,
                                    std::string_view temporaire,
                                    const std::function<bool(const std::string& site)>& confirmer)
{
    Telechargement t;
    const std::string propre = cp1252::trim(nom);
    const std::string distant = fichierdistant(propre, "tarvo", ".bin");
    if (propre.empty() || !nomvalide(propre) || !nomdistant(distant, "tarvo")) {
        t.message = std::string(messagenominvalide);
        return t;
    }
    DossierPrive travail(temporaire);
    if (!travail.ok()) {
        t.message = cp1252::fromUtf8("Le dossier de travail n'a pas pu être créé.");
        return t;
    }
    const std::string archive = travail.chemin() + "\\recu.tarvo";
    const ftp::Statut s = connexionftp().obtenir(distant, archive);
    if (s.resultat == ftp::Resultat::Annule) {
        t.etat = Telechargement::Annule;
        return t;
    }
    if (!s.reussi() || !fichiers::estFichier(archive)) {
        t.message = cp1252::fromUtf8("Le programme n'a pas pu être téléchargé ; rien n'a changé.");
        return t;
    }
    const tarvo::Resultat r = tarvo::verifier(archive);
    if (!r.ok()) {
        t.etat = Telechargement::Abime;
        t.message = r.message();
        return t;
    }
    if (!confirmer(std::string(site))) {
        t.etat = Telechargement::Annule;
        return t;
    }
    const std::string base = std::string(dossier) + "\\" + propre;
    const std::string donnees = base + "-ddn";
    // An existing data folder is reused without being emptied, so files the archive does not
    // contain stay there.
    if (!fichiers::estDossier(donnees))
        fichiers::creerDossier(donnees);
    const tarvo::Resultat pose = restaurerelements(archive, donnees);
    if (!pose.ok()) {
        t.etat = Telechargement::Abime;
        t.message = pose.message();
        return t;
    }
    // Undoes the renaming made by envoyerprogramme: vexo.bin becomes the program's own .bin beside
    // the data folder. The extracted file is deleted only once the copy succeeded, so a failed
    // copy does not lose it.
    const std::string programme = donnees + "\\vexo.bin";
    if (fichiers::estFichier(programme) && fichiers::copier(programme, base + ".bin"))
        fichiers::supprimerFichier(programme);
    fichiers::ecrire(donnees + "\\origine.txt", std::string(site) + "\r\n");
    t.etat = Telechargement::Installe;
    return t;
}

// Sends a bundle straight from where it lies; only its description passes through the work folder.
ftp::Statut envoyerlot(std::string_view lot, std::string_view nom, std::string_view temporaire)
{
    const std::string x = cp1252::lower(cp1252::trim(nom));
    const std::string chemin(lot);
    if (!fichiers::estFichier(chemin) || x.empty() || !nomvalide(x) || chemin.size() < 6)
        return {ftp::Resultat::ErreurFichierLocal};
    DossierPrive travail(temporaire);
    const std::string info = travail.chemin() + "\\" + x + ".txt";
    // Swaps the six characters of ".tarvo" for ".txt": "roman.tarvo" looks for "roman.txt". This
    // is why shorter paths were refused above.
    const std::string description = chemin.substr(0, chemin.size() - 6) + ".txt";
    if (!travail.ok() || (!(fichiers::estFichier(description) && fichiers::copier(description, info)) &&
                          !fichiers::ecrire(info, "  \r\n")))
        return {ftp::Resultat::ErreurFichierLocal};
    const ftp::Statut texte = publier(info, fichierdistant(x, "vexo", ".txt"));
    if (!texte.reussi())
        return texte;
    return publier(chemin, fichierdistant(x, "vexo", ".bin"));
}

namespace
{

// Whether the bundle reads to its end: installed into an empty scratch
// root, where no category folder takes anything, so that only the reading
// counts (each archive is checked again when the bundle is installed).
bool lotentier(const std::string& lot, const std::string& travail)
{
    tarvo::lot::Contexte essai;
    essai.racine = travail + "\\vide";
    std::vector<tarvo::lot::Ligne> toutes;
    return tarvo::lot::installerlot(lot, toutes, essai).lisible;
}

// The bundle `nom` received by `recevoir` (a remote name, a local path)
// into a private work folder, its contents read, then copied into `dossier`
// with its description.
Telechargement
recevoirlot(const std::function<ftp::Resultat(const std::string&, const std::string&)>& recevoir,
            std::string_view nom, std::string_view dossier, std::string_view temporaire)
{
    Telechargement t;
    const std::string propre = cp1252::trim(nom);
    const std::string distant = fichierdistant(propre, "vexo", ".bin");
    if (propre.empty() || !nomvalide(propre) || !nomdistant(distant, "vexo")) {
        t.message = std::string(messagenominvalide);
        return t;
    }
    DossierPrive travail(temporaire);
    const std::string recu = travail.chemin() + "\\recu.tarvo";
    // Without a work folder nothing is fetched, and the case ends in the same message as a failed
    // download.
    const ftp::Resultat r = travail.ok() ? recevoir(distant, recu) : ftp::Resultat::ErreurFichierLocal;
    if (r == ftp::Resultat::Annule) {
        t.etat = Telechargement::Annule;
        return t;
    }
    if (r != ftp::Resultat::Reussi || !fichiers::estFichier(recu)) {
        t.message = cp1252::fromUtf8("Le lot n'a pas pu être téléchargé ; rien n'a changé.");
        return t;
    }
    std::vector<tarvo::lot::Ligne> lignes;
    tarvo::lot::Contexte contexte;
    // The cheap tests come first: lotentier, which goes through the whole bundle, runs only if the
    // contents could be listed. A bundle that lists nothing is treated as damaged.
    if (!tarvo::lot::lirecontenulot(recu, lignes, contexte) || lignes.empty() ||
        !lotentier(recu, travail.chemin())) {
        t.etat = Telechargement::Abime;
        t.message = cp1252::fromUtf8("Ce lot est abîmé ; rien n'a changé.");
        return t;
    }
    const std::string base = std::string(dossier) + "\\" + propre;
    if (!fichiers::copier(recu, base + ".tarvo")) {
        t.message = cp1252::fromUtf8("Le lot n'a pas pu être enregistré ; rien n'a changé.");
        return t;
    }
    // The description is optional: if it cannot be fetched, the bundle still counts as installed
    // and a description already in `dossier` stays as it was.
    const std::string info = travail.chemin() + "\\recu.txt";
    if (recevoir(fichierdistant(propre, "vexo", ".txt"), info) == ftp::Resultat::Reussi)
        fichiers::copier(info, base + ".txt");
    t.etat = Telechargement::Installe;
    return t;
}

} // namespace

// `adresse` is joined to the remote name as it stands, so it must already end with its separator.
Telechargement telechargerlot(std::string_view adresse, std::string_view nom, std::string_view dossier,
                              std::string_view temporaire)
{
    const std::string base(adresse);
    return recevoirlot(
        [&base](const std::string& distant, const std::string& local) {
            // Any result other than 1 becomes a plain error, so this route never reports a
            // cancelled transfer, unlike telechargerlotftp.
            return telecharge(base + distant, 1, local) == 1 ? ftp::Resultat::Reussi : ftp::Resultat::Erreur;
        },
        nom, dossier, temporaire);
}

Telechargement telechargerlotftp(std::string_view nom, std::string_view dossier, std::string_view temporaire)
{
    return recevoirlot(
        [](const std::string& distant, const std::string& local) {
            return connexionftp().obtenir(distant, local).resultat;
        },
        nom, dossier, temporaire);
}

// Unnamed categories are skipped, so a position in the list is not a category number: with only
// categories 0 and 2 named, the second item is category 2.
std::vector<std::string> nomscategories(const Catalogue& catalogue)
{
    std::vector<std::string> noms;
    for (int i = 0; i < Catalogue::nbcategories; ++i)
        if (!catalogue.categorie(i).nom.empty())
            noms.push_back(nompropre(catalogue.categorie(i).nom));
    return noms;
}

// Entries count from 1 whereas categories count from 0. A category out of range gives an empty
// list, and empty entries are skipped, shifting positions as in nomscategories.
std::vector<std::string> nomsentrees(const Catalogue& catalogue, int c)
{
    std::vector<std::string> noms;
    if (c < 0 || c >= Catalogue::nbcategories)
        return noms;
    for (int e = 1; e <= Catalogue::nbentrees; ++e)
        if (!catalogue.categorie(c).entree[std::size_t(e)].empty())
            noms.push_back(nompropre(catalogue.categorie(c).entree[std::size_t(e)]));
    return noms;
}

ftp::Statut lirecatalogue(Catalogue& catalogue, std::string_view fichier, std::string_view temporaire)
{
    // Emptied before anything can fail, so an error never leaves the previous contents looking
    // like the site's.
    catalogue.vider();
    DossierPrive travail(temporaire);
    if (!travail.ok())
        return {ftp::Resultat::ErreurFichierLocal};
    const std::string local = travail.chemin() + "\\catalogue.bin";
    const ftp::Statut s = connexionftp().obtenir(fichier, local);
    // A file the server refuses to give is taken as an empty catalogue, not as an error; other
    // failures go back to the caller unchanged.
    if (!s.reussi())
        return s.resultat == ftp::Resultat::Refuse ? ftp::Statut{ftp::Resultat::Reussi} : s;
    std::string texte;
    if (!fichiers::lire(local, texte))
        return {ftp::Resultat::ErreurFichierLocal};
    // Checked before parsing, so an oversized file leaves the catalogue empty. Unlike a refusal by
    // the server above, this Refuse does reach the caller, with its own message.
    if (texte.size() > Catalogue::taillemax)
        return {ftp::Resultat::Refuse, 0,
                cp1252::fromUtf8("Le catalogue du site dépasse 1 Mo ; il n'est pas lu.")};
    catalogue.lire(texte);
    return {ftp::Resultat::Reussi};
}

// Writes the catalogue to a work file first, since publier sends a local file; if that cannot be
// written, nothing is sent.
ftp::Statut publiercatalogue(const Catalogue& catalogue, std::string_view fichier,
                             std::string_view temporaire)
{
    DossierPrive travail(temporaire);
    const std::string local = travail.chemin() + "\\catalogue.bin";
    if (!travail.ok() || !fichiers::ecrire(local, catalogue.ecrire() + "\r\n"))
        return {ftp::Resultat::ErreurFichierLocal};
    return publier(local, fichier);
}

} // namespace Module1
