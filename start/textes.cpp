#include "start/textes.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/values.h"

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

// Reads the 767 values of a language file into the table: value i into
// entry i, trimmed; entries past the end of a short file stay empty and
// values past the 767th are ignored. False when the file cannot be read.
static bool lirefichiertextes(const std::string& chemin)
{
    std::string contenu;
    if (!fichiers::estFichier(chemin) || !fichiers::lire(chemin, contenu))
        return false;
    valeurs::LecteurValeurs lecteur(std::move(contenu));
    tabtextes[0].clear();
    for (int i = 1; i <= nbtextes; ++i) {
        const auto valeur = lecteur.texte();
        tabtextes[i] = valeur ? cp1252::trim(*valeur) : std::string();
    }
    return true;
}

static void prendrefrancais()
{
    tabtextes = textesfrancais();
}

static bool ecrirefrancais(const std::string& chemin)
{
    const auto& francais = textesfrancais();
    std::vector<std::string> lignes(francais.begin() + 1, francais.end());
    return fichiers::ecrireLignes(chemin, lignes);
}

SourceTextes chargertextes(const std::string& dossierdonnees, const std::string& langue)
{
    const std::string langdat = chemins::joindre(dossierdonnees, "conf\\lang.dat");

    if (fichiers::existe(langdat)) {
        if (lirefichiertextes(langdat))
            return SourceTextes::Fichier;
        // A lang.dat that cannot be read (a folder, no read right) is left as
        // it is: the built-in texts serve this run without replacing it.
        prendrefrancais();
        return SourceTextes::Francais;
    }

    const std::string nomlocal = cp1252::trim(langue);
    if (!nomlocal.empty()) {
        const std::string local = chemins::joindre(dossierdonnees, "conf\\local\\" + nomlocal + ".dat");
        if (fichiers::estFichier(local)) {
            fichiers::copier(local, langdat);
            if (lirefichiertextes(langdat) || lirefichiertextes(local))
                return SourceTextes::Local;
        }
    }

    prendrefrancais();
    ecrirefrancais(langdat);
    return SourceTextes::Francais;
}

} // namespace Module1
