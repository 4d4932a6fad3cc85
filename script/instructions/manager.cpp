// MANAGER: frees the run-time stores of other instructions, and gives
// scripts six numeric and six text arrays that they size themselves, 33 + 33
// registers that keep their values from one run to the next, and a flag.
#include "script/instructions/instructions.h"
#include "script/instructions/outils.h"

namespace Vexo
{

std::array<TableauNombres, 6> tableauxnum;
std::array<TableauTextes, 6> tableauxtextes;
std::array<double, 33> registresnum{};
std::array<std::string, 33> registrestextes;
int16_t drapmanager = 0;

namespace
{

std::array<std::vector<Crochet>, 5>& liberations()
{
    static std::array<std::vector<Crochet>, 5> v;
    return v;
}

void liberer(int magasin)
{
    for (Crochet c : liberations()[static_cast<std::size_t>(magasin)])
        c();
}

void viderregistres()
{
    registresnum.fill(0);
    for (auto& t : registrestextes)
        t.clear();
}

void liberermagasin(int magasin)
{
    switch (magasin) {
    case 0:
        effacertableauxmanager();
        viderregistres();
        break;
    case 2:
        // The variable tables of VARTABLE.
        for (auto& t : tablesvar)
            t.clear();
        tablesvarpresentes.fill(false);
        break;
    case 5:
        effacertableauxmanager();
        for (int m = 1; m <= 4; ++m)
            liberermagasin(m);
        return;
    default:
        break;
    }
    liberer(magasin);
}

// Upper bound of an array, 0 when it does not exist.
template <typename T> double borne(const T& t)
{
    return t.existe ? static_cast<double>(t.valeurs.size()) - 1 : 0;
}

// An element is available when the array exists, its bound u is above 0 and
// the index is at most u - 1.
template <typename T> bool disponible(const T& t, double index)
{
    double u = borne(t);
    return t.existe && u > 0 && index <= u - 1;
}

template <typename T> double dimensionner(T& t, double taille)
{
    t.valeurs.resize(static_cast<std::size_t>(taille) + 1);
    t.existe = true;
    return borne(t);
}

// Array and index of E to H.
bool lireelement(int n, bool tronquer, std::size_t& tableau, double& index)
{
    lirenombres(static_cast<int16_t>(n), tronquer ? 1 : 0);
    if (etatexec != 0)
        return false;
    tableau = static_cast<std::size_t>(borner(std::trunc(tabargs[0]), 0, 5));
    index = borner(std::trunc(tabargs[1]), 0, 65536);
    return true;
}

} // namespace

void effacertableauxmanager()
{
    for (auto& t : tableauxnum)
        t = TableauNombres{};
    for (auto& t : tableauxtextes)
        t = TableauTextes{};
}

void ajouterliberationmanager(int magasin, Crochet c)
{
    if (magasin < 0 || magasin > 4 || !c)
        return;
    liberations()[static_cast<std::size_t>(magasin)].push_back(c);
}

void execmanager()
{
    std::size_t tableau;
    double index;
    switch (lirelettre()) {
    case 'A': {
        int magasin = static_cast<int>(outils::nombre(0, 5));
        if (etatexec == 0)
            liberermagasin(magasin);
        break;
    }
    case 'B': {
        lirenombres(2, 1);
        if (etatexec != 0)
            break;
        bool textes = borner(tabargs[0], 0, 1) == 1;
        int t = static_cast<int>(borner(tabargs[1], 0, 6));
        for (int i = 0; i < 6; ++i) {
            if (t != 6 && i != t)
                continue;
            if (textes)
                tableauxtextes[static_cast<std::size_t>(i)] = TableauTextes{};
            else
                tableauxnum[static_cast<std::size_t>(i)] = TableauNombres{};
        }
        break;
    }
    case 'C': {
        lirenombres(3, 1);
        if (etatexec != 0)
            break;
        bool textes = borner(tabargs[0], 0, 1) == 1;
        auto t = static_cast<std::size_t>(borner(tabargs[1], 0, 5));
        double taille = borner(tabargs[2], 1, 65536);
        rendrenombre(textes ? dimensionner(tableauxtextes[t], taille) : dimensionner(tableauxnum[t], taille));
        break;
    }
    case 'D': {
        lirenombres(2, 1);
        if (etatexec != 0)
            break;
        bool textes = borner(tabargs[0], 0, 1) == 1;
        auto t = static_cast<std::size_t>(borner(tabargs[1], 0, 5));
        rendrenombre(textes ? borne(tableauxtextes[t]) : borne(tableauxnum[t]));
        break;
    }
    case 'E':
        if (!lireelement(3, false, tableau, index))
            break;
        if (disponible(tableauxnum[tableau], index))
            tableauxnum[tableau].valeurs[static_cast<std::size_t>(index)] = tabargs[2];
        break;
    case 'F': {
        if (!lireelement(2, true, tableau, index))
            break;
        lireoperande(modetexte);
        if (etatexec != 0)
            break;
        if (disponible(tableauxtextes[tableau], index))
            tableauxtextes[tableau].valeurs[static_cast<std::size_t>(index)] = valtexte;
        break;
    }
    case 'G':
        if (!lireelement(2, true, tableau, index))
            break;
        rendrenombre(disponible(tableauxnum[tableau], index)
                         ? tableauxnum[tableau].valeurs[static_cast<std::size_t>(index)]
                         : 0);
        break;
    case 'H': {
        if (!lireelement(2, true, tableau, index))
            break;
        std::string t = disponible(tableauxtextes[tableau], index)
                            ? tableauxtextes[tableau].valeurs[static_cast<std::size_t>(index)]
                            : std::string();
        outils::rendretexteverif(t);
        break;
    }
    case 'I': {
        lirenombres(2, 0);
        if (etatexec != 0)
            break;
        registresnum[static_cast<std::size_t>(borner(std::trunc(tabargs[0]), 0, 32))] = tabargs[1];
        break;
    }
    case 'J': {
        auto r = static_cast<std::size_t>(outils::nombre(0, 32));
        if (etatexec != 0)
            break;
        lireoperande(modetexte);
        if (etatexec == 0)
            registrestextes[r] = valtexte;
        break;
    }
    case 'K': {
        auto r = static_cast<std::size_t>(outils::nombre(0, 32));
        if (etatexec == 0)
            rendrenombre(registresnum[r]);
        break;
    }
    case 'L': {
        auto r = static_cast<std::size_t>(outils::nombre(0, 32));
        if (etatexec == 0)
            outils::rendretexteverif(registrestextes[r]);
        break;
    }
    case 'M': {
        int quoi = static_cast<int>(outils::nombre(0, 2));
        if (etatexec != 0)
            break;
        if (quoi != 1)
            registresnum.fill(0);
        if (quoi != 0)
            for (auto& t : registrestextes)
                t.clear();
        break;
    }
    case 'N': {
        double v = outils::nombre(0, 1);
        if (etatexec == 0)
            drapmanager = static_cast<int16_t>(v);
        break;
    }
    case 'O':
        rendrenombre(drapmanager);
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
