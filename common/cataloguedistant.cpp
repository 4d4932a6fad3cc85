#include "common/cataloguedistant.h"

#include "common/decoupeinfos.h"
#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "platform/text/cp1252.h"

#include <string>

namespace Module1
{

namespace
{

std::string deuxchiffres(int n)
{
    return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

// Pieces of a section through the shared splitter, empty pieces left out.
std::vector<std::string> section(const std::string& texte, int n)
{
    const std::string garde = textesinfos[2];
    textesinfos[2] = texte;
    decoupeinfos(2, n);
    textesinfos[2] = garde;
    std::vector<std::string> pieces;
    for (std::string& p : listeinfos)
        if (!p.empty())
            pieces.push_back(std::move(p));
    listeinfos.clear();
    return pieces;
}

bool typable(const std::string& nom)
{
    return !nom.empty() && nom.find_first_of("#|") == std::string::npos;
}

} // namespace

void Catalogue::vider()
{
    for (Categorie& c : table_) {
        c.nom.clear();
        for (std::string& e : c.entree)
            e.clear();
    }
}

void Catalogue::lire(const std::string& texte)
{
    vider();
    if (texte.size() > taillemax)
        return;
    const std::vector<std::string> noms = section(texte, 0);
    for (std::size_t i = 0; i < noms.size() && i < nbcategories; ++i) {
        table_[i].nom = noms[i];
        const std::vector<std::string> entrees = section(texte, static_cast<int>(i) + 1);
        for (std::size_t e = 0; e < entrees.size() && e < nbentrees; ++e)
            table_[i].entree[e + 1] = entrees[e];
    }
}

std::string Catalogue::ecrire() const
{
    std::string texte = "BIN:12\r\n";
    for (const Categorie& c : table_)
        if (!c.nom.empty())
            texte += nompropre(c.nom) + "\r\n";
    int numero = 0;
    for (const Categorie& c : table_) {
        if (c.nom.empty())
            continue;
        texte += "#" + deuxchiffres(++numero) + "\r\n";
        for (int e = 1; e <= nbentrees; ++e)
            if (!c.entree[e].empty())
                texte += nompropre(c.entree[e]) + "\r\n";
    }
    return texte + "#";
}

bool Catalogue::ajoutercategorie(std::string_view saisi)
{
    const std::string nom = cp1252::lower(cp1252::trim(saisi));
    if (!typable(nom))
        return false;
    for (const Categorie& c : table_)
        if (!c.nom.empty() && cp1252::lower(nompropre(c.nom)) == nom)
            return false;
    for (Categorie& c : table_) {
        if (c.nom.empty()) {
            c = Categorie{};
            c.nom = nom;
            return true;
        }
    }
    return false;
}

bool Catalogue::ajouterentree(int categorie, std::string_view saisi)
{
    if (categorie < 0 || categorie >= nbcategories || table_[categorie].nom.empty())
        return false;
    const std::string entree = cp1252::lower(cp1252::trim(saisi));
    if (!typable(entree))
        return false;
    Categorie& c = table_[categorie];
    for (int e = 1; e <= nbentrees; ++e)
        if (!c.entree[e].empty() && cp1252::lower(nompropre(c.entree[e])) == entree)
            return false;
    for (int e = 1; e <= nbentrees; ++e) {
        if (c.entree[e].empty()) {
            c.entree[e] = entree;
            return true;
        }
    }
    return false;
}

bool Catalogue::retirercategorie(int categorie)
{
    if (categorie < 0 || categorie >= nbcategories)
        return false;
    table_[categorie] = Categorie{};
    lire(ecrire());
    return true;
}

bool Catalogue::retirerentree(int categorie, int e)
{
    if (categorie < 0 || categorie >= nbcategories || e < 0 || e >= nbentrees)
        return false;
    table_[categorie].entree[e + 1].clear();
    lire(ecrire());
    return true;
}

std::optional<std::string> nomdistant(std::string_view fichier, std::string_view prefixe)
{
    const std::string nom = cp1252::replaceAll(cp1252::lower(fichier), "_", " ");
    const std::string tete = cp1252::lower(prefixe) + "-";
    if (nom.size() < tete.size() + 2 + 4 || nom.compare(0, tete.size(), tete) != 0 ||
        nom.compare(nom.size() - 4, 4, ".bin") != 0)
        return std::nullopt;
    const std::string milieu = nom.substr(tete.size(), nom.size() - tete.size() - 4);
    if (!nomvalide(milieu) || milieu.find("..") != std::string::npos)
        return std::nullopt;
    return nompropre(milieu);
}

std::string fichierdistant(std::string_view nom, std::string_view prefixe, std::string_view extension)
{
    return std::string(prefixe) + "-" + cp1252::replaceAll(cp1252::lower(nom), " ", "_") +
           std::string(extension);
}

} // namespace Module1
