#include "start/textes.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/values.h"

#include <algorithm>
#include <vector>

namespace Module1
{

std::array<std::string, nbtextes + 1> tabtextes;

const std::string& texte(int n)
{
    static const std::string vide;
    if (n < 0 || n > nbtextes)
        return vide;
    return tabtextes[n];
}

namespace
{

std::string ecartes;

// The values of a language file into the table: value i into entry i,
// trimmed; entries past the end stay empty.
void lirevaleurs(std::string contenu)
{
    valeurs::LecteurValeurs lecteur(std::move(contenu));
    tabtextes[0].clear();
    for (int i = 1; i <= nbtextes; ++i) {
        const auto valeur = lecteur.texte();
        tabtextes[i] = valeur ? cp1252::trim(*valeur) : std::string();
    }
}

// The bytes of a file, when it is one and can be read.
bool lirefichier(const std::string& chemin, std::string& contenu)
{
    return fichiers::estFichier(chemin) && fichiers::lire(chemin, contenu);
}

void prendrefrancais()
{
    copierfrancais(tabtextes);
}

bool ecrirefrancais(const std::string& chemin)
{
    const auto& francais = textesfrancais();
    std::vector<std::string> lignes(francais.begin() + 1, francais.end());
    return fichiers::ecrireLignes(chemin, lignes);
}

// "lang-endommage.dat" beside the file, or the first free
// "lang-endommage-N.dat"; the file is renamed, never replaced.
std::string mettredecote(const std::string& langdat)
{
    const std::string dossier = langdat.substr(0, langdat.find_last_of('\\') + 1);
    for (int n = 1; n < 1000; ++n) {
        const std::string nom =
            dossier + "lang-endommage" + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".dat";
        if (fichiers::existe(nom))
            continue;
        return fichiers::renommer(langdat, nom) ? nom : std::string();
    }
    return {};
}

} // namespace

int nombrelignes(const std::string& contenu)
{
    const auto fins = std::count(contenu.begin(), contenu.end(), '\n');
    const bool dernierelibre = !contenu.empty() && contenu.back() != '\n';
    return int(fins) + (dernierelibre ? 1 : 0);
}

const std::string& textesecartes()
{
    return ecartes;
}

SourceTextes chargertextes(const std::string& dossierdonnees, const std::string& langue)
{
    ecartes.clear();
    const std::string langdat = chemins::joindre(dossierdonnees, "conf\\lang.dat");

    if (fichiers::existe(langdat)) {
        std::string contenu;
        if (!lirefichier(langdat, contenu)) {
            // A lang.dat that cannot be read (a folder, no read right) is left
            // as it is: the built-in texts serve this run without replacing it.
            prendrefrancais();
            return SourceTextes::Francais;
        }
        if (nombrelignes(contenu) == nbtextes) {
            lirevaleurs(std::move(contenu));
            return SourceTextes::Fichier;
        }
        prendrefrancais();
        ecartes = mettredecote(langdat);
        if (!ecartes.empty())
            ecrirefrancais(langdat);
        return SourceTextes::Endommage;
    }

    const std::string nomlocal = cp1252::trim(langue);
    if (!nomlocal.empty()) {
        const std::string local = chemins::joindre(dossierdonnees, "conf\\local\\" + nomlocal + ".dat");
        std::string contenu;
        if (lirefichier(local, contenu) && nombrelignes(contenu) == nbtextes) {
            fichiers::copier(local, langdat);
            lirevaleurs(std::move(contenu));
            return SourceTextes::Local;
        }
    }

    prendrefrancais();
    ecrirefrancais(langdat);
    return SourceTextes::Francais;
}

} // namespace Module1
