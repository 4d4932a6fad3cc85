// The .tarvo calls on archive paths, and the texts of their results.
#include "archive/tarvo.h"

#include "platform/text/cp1252.h"

namespace tarvo
{

namespace
{

// One table of the texts, Windows-1252; "%s" stands for the name at fault.
struct Texte {
    Statut statut;
    const char* texte;
};
// Searched by statut, so the order of the rows does not matter. Some letters are written as
// escapes (\x63 for "c", \x65 for "e") because they are hex digits: placed right after \xE9 they
// would be taken into that escape.
constexpr Texte Textes[] = {
    {Statut::Ok, ""},
    {Statut::RienAArchiver, "Aucun fichier \xE0 archiver."},
    {Statut::Introuvable, "Archive ou dossier introuvable."},
    {Statut::Illisible, "Archive illisible."},
    {Statut::Incomplete, "Archive incompl\xE8te : rien n'a \xE9t\xE9 restaur\xE9."},
    {Statut::EspaceInsuffisant, "Espace disque insuffisant : rien n'a \xE9t\xE9 restaur\xE9."},
    {Statut::DisquePlein, "Espace disque insuffisant : l'archive n'a pas \xE9t\xE9 \xE9\x63rite."},
    {Statut::NomRefuse, "Nom refus\xE9 dans l'archive : %s"},
    {Statut::NomImpossible, "Nom impossible \xE0 archiver : %s"},
    {Statut::FichierTropGros, "Fichier trop gros pour une archive : %s"},
    {Statut::TropDeFichiers, "Trop de fichiers pour une archive (32 767 au plus)."},
    {Statut::EcritureImpossible, "\xC9\x63riture impossible : %s"},
    {Statut::Annule, "Op\xE9ration annul\xE9\x65 : rien n'a \xE9t\xE9 chang\xE9."},
};

} // namespace

std::string Resultat::message() const
{
    for (const Texte& t : Textes) {
        if (t.statut != statut)
            continue;
        std::string texte = t.texte;
        const std::size_t place = texte.find("%s");
        // The name is put in once and the text is not searched again, so a "%s" inside the name
        // stays as it is.
        if (place != std::string::npos)
            texte.replace(place, 2, nom);
        return texte;
    }
    // Reached by a Statut without a row; its text is then empty, like that of Ok, so a new value
    // needs its row.
    return {};
}

Resultat depaqueter(std::string_view archive, std::string_view cible, Mode mode, const Options& options)
{
    SourceFichier source;
    // The path is trimmed for the opening and for the name reported. A failure returns before the
    // target is looked at.
    if (!source.ouvrir(cp1252::trim(archive))) {
        Resultat r;
        r.statut = Statut::Introuvable;
        r.nom = cp1252::trim(archive);
        return r;
    }
    return depaqueter(source, cible, mode, options);
}

Resultat lister(std::string_view archive, std::vector<Entree>& entrees)
{
    SourceFichier source;
    if (!source.ouvrir(cp1252::trim(archive))) {
        // The overload that takes a Source is not reached on this path, so the caller's old
        // entries are dropped here.
        entrees.clear();
        Resultat r;
        r.statut = Statut::Introuvable;
        r.nom = cp1252::trim(archive);
        return r;
    }
    return lister(source, entrees);
}

Resultat verifier(std::string_view archive)
{
    SourceFichier source;
    if (!source.ouvrir(cp1252::trim(archive))) {
        Resultat r;
        r.statut = Statut::Introuvable;
        r.nom = cp1252::trim(archive);
        return r;
    }
    return verifier(source);
}

} // namespace tarvo
