// L, N, O and Q: sound and video fields. L and O copy the file the script
// names into the table's folder (the stored name ends with the source's
// extension). M and P play the field's file in the run-time window's media
// player, on the window's side of the object fields.
#include <algorithm>
#include <array>

#include "platform/fs/fichierfixe.h"
#include "script/database/catalogue/operandes.h"
#include "script/database/objects/cadre.h"
#include "script/database/objects/champs.h"
#include "script/database/objects/lettres.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/storage/outilsstockage.h"

namespace Vexo2::objets
{

namespace op = operandes;

namespace
{

constexpr std::array<const char*, 2> extensionsson = {".wav", ".mp3"};
constexpr std::array<const char*, 6> extensionsvideo = {".avi", ".asf", ".mpg", ".flv", ".mp4", ".mkv"};

// L and O: the source path (trimmed, lower case, virtual drive turned into
// its folder) must end with an accepted extension and name a plain file.
template <std::size_t N> void copier(int16_t genre, const std::array<const char*, N>& extensions)
{
    Noms n;
    std::string source;
    if (!lirenoms(n) || !op::nom(source))
        return;
    source = Vexo::traduirechemin(0, source);
    const std::string ext = source.size() >= 4 ? source.substr(source.size() - 4) : std::string();
    const bool acceptee = std::find(extensions.begin(), extensions.end(), ext) != extensions.end();
    if (!acceptee || !Vexo::stockage::fichierordinaire(source))
        return statut(false);
    Cible c;
    const bool trouve = trouver(n, {genre, Groupe::sauver, true, ext}, c);
    statut(c, trouve && fichierfixe::copiersur(source, c.chemin()));
}

} // namespace

void lettreL()
{
    copier(genreson, extensionsson);
}
void lettreN()
{
    supprimer(genreson, "", true, true);
}
void lettreO()
{
    copier(genrevideo, extensionsvideo);
}
void lettreQ()
{
    supprimer(genrevideo, "", true, true);
}

} // namespace Vexo2::objets
