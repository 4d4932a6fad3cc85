/*
 * Moves a memory area's bytes to and from a file without any conversion. A load has the whole
 * content in hand before it touches zonesmemoire, so a refused file leaves both the area and the
 * selection alone.
 */
#include "script/instructions/storage/fichierzone.h"

#include <limits>

#include "platform/fs/fichiers.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/instructions/storage/stockage.h"

namespace Vexo::fichierzone
{

bool sauver(const std::string& chemin, int zone)
{
    const auto& octets = zonesmemoire[static_cast<std::size_t>(zone)].octets;
    if (octets.empty())
        return false;
    return stockage::sauverfichier(
        chemin, std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()));
}

bool charger(const std::string& chemin, int zone)
{
    std::string contenu;
    if (!stockage::lireordinaire(chemin, contenu) ||
        contenu.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        return false;
    ZoneMemoire z;
    z.octets.assign(contenu.begin(), contenu.end());
    zonesmemoire[static_cast<std::size_t>(zone)] = std::move(z);
    // zonechoisie counts from 1, with 0 for none: area 4 is selected as 5.
    if (zonechoisie == zone + 1)
        zonechoisie = 0;
    return true;
}

} // namespace Vexo::fichierzone
