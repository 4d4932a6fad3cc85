#include "start/installation.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

// Copies a file of the program folder to the data folder unless the target
// exists. False when the target is still missing afterwards.
static bool copiersimanquant(const std::string& source, const std::string& cible)
{
    if (fichiers::existe(cible))
        return true;
    if (!fichiers::estFichier(source))
        return false;
    return fichiers::copier(source, cible);
}

static std::string programme(const std::string& relatif)
{
    return chemins::joindre(dossierprogramme, relatif);
}

static std::string donnees(const std::string& relatif)
{
    return chemins::joindre(dossierdonnees, relatif);
}

// The shipped archives, <category>\<C>-<name>.tarvo with their descriptions,
// go to the backup category folder of the same name, copied as they are
// (never unpacked or written again here): the backup pages install them
// from there through the archive library.
static void installerarchives(std::vector<std::string>& manques)
{
    const std::string racine = programme("user\\default\\archives");
    for (const std::string& categorie : fichiers::lister(racine, "*", fichiers::Sorte::Dossiers)) {
        const std::string source = chemins::joindre(racine, categorie);
        const std::string cible = donnees("backup\\vexo\\" + categorie);
        if (!fichiers::estDossier(cible))
            continue;
        for (const std::string& nom : fichiers::lister(source, "*", fichiers::Sorte::Fichiers)) {
            const std::string fichiercible = chemins::joindre(cible, nom);
            if (!copiersimanquant(chemins::joindre(source, nom), fichiercible))
                manques.push_back(fichiercible);
        }
    }
}

// Copies the files of a shipped tree that match `motif`, at every depth, to
// the same places under `cible`; a file the user already has stays as it is.
static void copierarbre(const std::string& source, const std::string& cible, const char* motif,
                        std::vector<std::string>& manques)
{
    if (!fichiers::estDossier(source))
        return;
    fichiers::creerChemin(cible);
    for (const std::string& nom : fichiers::lister(source, motif, fichiers::Sorte::Fichiers)) {
        const std::string fichiercible = chemins::joindre(cible, nom);
        if (!copiersimanquant(chemins::joindre(source, nom), fichiercible))
            manques.push_back(fichiercible);
    }
    for (const std::string& dossier : fichiers::lister(source, "*", fichiers::Sorte::Dossiers))
        copierarbre(chemins::joindre(source, dossier), chemins::joindre(cible, dossier), motif, manques);
}

// The shipped documentation sets,
// user\default\documentation\<set>\<chapter>\<topic>.rtf, go to the documentation viewer's
// data\documentation\ and, as books of the author "Tarvo" in the theme "Documentation", to the book library
// that the RTF reader shows (the set "Tarvo", the Vexo manual, as the book "Manuel Vexo").
static void installerdocumentation(std::vector<std::string>& manques)
{
    const std::string racine = programme("user\\default\\documentation");
    copierarbre(racine, donnees("documentation"), "*.rtf", manques);
    const std::string livres = chemins::joindre(dossierracine, "COMMON\\data\\rtfbook\\Documentation\\Tarvo");
    for (const std::string& ensemble : fichiers::lister(racine, "*", fichiers::Sorte::Dossiers)) {
        const std::string livre = ensemble == "Tarvo" ? "Manuel Vexo" : ensemble;
        copierarbre(chemins::joindre(racine, ensemble), chemins::joindre(livres, livre), "*.rtf", manques);
    }
}

// The example programs, user\default\exemples\*.bin, go to the first desk's
// project folder, and their desk entries, user\default\bureau\*.dat, to
// the first desk, so that each is one click away.
static void installerexemples(std::vector<std::string>& manques)
{
    copierarbre(programme("user\\default\\exemples"), donnees("vexo\\vexo3\\projet1"), "*.bin", manques);
    copierarbre(programme("user\\default\\bureau"), donnees("tarvo\\1\\log1"), "*.dat", manques);
}

std::vector<std::string> installerdefauts()
{
    std::vector<std::string> manques;
    const struct {
        const char* source;
        const char* cible;
    } reglages[] = {
        {"user\\default\\menu.dat", "tarvo\\menu.dat"},
        {"user\\default\\listcolor.dat", "tarvo\\color.dat"},
        {"user\\default\\theme.dat", "tarvo\\theme.dat"},
        {"user\\default\\tarvo-dev.dat", "conf\\tarvo-dev.dat"},
        // The colour chooser's swatches: a palette rather than 111 white cells.
        {"user\\default\\memoirecouleurs.dat", "conf\\color.dat"},
    };
    for (const auto& r : reglages)
        if (!copiersimanquant(programme(r.source), donnees(r.cible)))
            manques.push_back(donnees(r.cible));

    const std::string fond = programme("data\\web\\01.jpg");
    for (int n = 1; n <= 12; ++n) {
        const std::string cible = donnees("tarvo\\img\\" + std::to_string(n) + ".jpg");
        if (!copiersimanquant(fond, cible))
            manques.push_back(cible);
    }
    installerarchives(manques);
    copierarbre(programme("user\\default\\keywords"), donnees("keywords"), "*.rtf", manques);
    installerdocumentation(manques);
    installerexemples(manques);
    return manques;
}

void copiercouleursbureaux()
{
    const std::string source = programme("user\\default\\color.dat");
    for (int n = 1; n <= 12; ++n)
        copiersimanquant(source, donnees("tarvo\\" + std::to_string(n) + "\\color.dat"));
}

void creerlistesmedias()
{
    const struct {
        const char* fichier;
        const char* dossier;
    } listes[] = {
        {"conf\\adrimage.dat", "\\COMMON\\Data\\Pictures"},
        {"conf\\adrvideo.dat", "\\COMMON\\Data\\Video"},
        {"conf\\adrmp3.dat", "\\COMMON\\Data\\Mp3"},
    };
    for (const auto& l : listes) {
        const std::string chemin = donnees(l.fichier);
        if (fichiers::existe(chemin))
            continue;
        fichiers::ecrireLignes(chemin, {dossierracine + l.dossier, texte(180)});
    }
}

} // namespace Module1
