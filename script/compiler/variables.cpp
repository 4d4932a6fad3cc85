/*
 * Keeps the compiler's variables as fixed-size records in the shared memory, with their names held
 * apart under the same number. Lookups and creation call initzones before touching the records,
 * and changes to names raise generationnoms so that results kept from earlier lookups can be
 * dropped.
 */
#include "script/compiler/variables.h"

#include <algorithm>
#include <utility>

#include "platform/text/cp1252.h"
#include "script/compiler/memoire.h"

namespace Vexo
{

std::array<std::string, 256> nomsvariables;
uint32_t generationnoms = 1;
std::vector<std::string> vartextes(nbvartextes);

int32_t adressevariable(int n)
{
    return tabvariables + (n - 1) * DescVariable::taille;
}

int cherchervariable(std::string_view nom)
{
    initzones();
    const std::string cle = cp1252::lower(nom);
    for (int n = 1; n <= nbmaxvariables; ++n) {
        // A record is free when its number byte is 0, so its name is not compared.
        if (lireoctet(adressevariable(n) + DescVariable::numero) == 0)
            continue;
        if (nomsvariables[n] == cle)
            return n;
    }
    return 0;
}

int creervariable(std::string_view nom, uint8_t genre)
{
    initzones();
    int libre = 0;
    int slotmax = 0;
    for (int n = 1; n <= nbmaxvariables; ++n) {
        const int32_t rec = adressevariable(n);
        if (lireoctet(rec + DescVariable::numero) == 0) {
            if (libre == 0)
                libre = n;
            continue;
        }
        // Slots are not reused from gaps: with 1 and 3 taken, the next text variable gets 4.
        if (lireoctet(rec + DescVariable::genre) == genretexte)
            slotmax = std::max<int>(slotmax, lireoctet(rec + DescVariable::marque));
    }
    // Tested before anything is written, so a refusal leaves the table as it was.
    if (libre == 0 || (genre == genretexte && slotmax >= nbmaxvariables)) {
        etatexec = 2;
        return 0;
    }
    const int32_t rec = adressevariable(libre);
    effacerbloc(rec, DescVariable::taille);
    ecrireoctet(rec + DescVariable::numero, libre);
    ecrireoctet(rec + DescVariable::genre, genre);
    if (genre == genrenombre)
        ecrireoctet(rec + DescVariable::marque, 0xF1);
    else if (genre == genretexte)
        ecrireoctet(rec + DescVariable::marque, slotmax + 1);
    nomsvariables[libre] = cp1252::lower(nom);
    ++generationnoms;
    return libre;
}

void renommervariable(int n, std::string nom)
{
    nomsvariables[static_cast<std::size_t>(n)] = std::move(nom);
    ++generationnoms;
}

void videvariables()
{
    initzones();
    effacerbloc(tabvariables, taillevariables);
    for (auto& nom : nomsvariables)
        nom.clear();
    ++generationnoms;
    vartextes.assign(nbvartextes, std::string());
}

} // namespace Vexo
