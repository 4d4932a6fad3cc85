// L to Q: sound and video fields. L and O copy the file the script names
// into the table's folder (the stored name ends with the source's
// extension); M and P play the field's file in the window's media player.
#include <algorithm>
#include <array>

#include "platform/fs/fichierfixe.h"
#include "platform/fs/fichiers.h"
#include "platform/media/lecteurmedia.h"
#include "script/database/catalogue/operandes.h"
#include "script/database/objects/cadre.h"
#include "script/database/objects/elements.h"
#include "script/database/objects/lettres.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/storage/outilsstockage.h"

namespace Vexo2::objets
{

namespace op = operandes;

namespace
{

constexpr int16_t genreson = 8, genrevideo = 9;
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
    statut(trouver(n, {genre, Groupe::sauver, true, ext}, c) && fichierfixe::copiersur(source, c.chemin()));
}

// M and P: the player stops and lets its file go, then opens the field's
// file, which starts playing; a field without value only stops it, a
// missing file leaves it as it was.
void jouer(int16_t genre)
{
    Noms n;
    if (!lirenoms(n))
        return;
    Cible c;
    if (!trouver(n, {genre, Groupe::charger, true}, c))
        return statut(false);
    media::LecteurMedia* l = lecteur();
    const bool present = !c.nom.empty() && fichiers::estFichier(c.chemin());
    if (l && (c.nom.empty() || present)) {
        l->stop();
        l->close();
    }
    if (l && present)
        l->setUrl(c.chemin());
    statut(c.nom.empty() || (l && present));
}

} // namespace

void lettreL()
{
    copier(genreson, extensionsson);
}
void lettreM()
{
    jouer(genreson);
}
void lettreN()
{
    supprimer(genreson, "", true, true);
}
void lettreO()
{
    copier(genrevideo, extensionsvideo);
}
void lettreP()
{
    jouer(genrevideo);
}
void lettreQ()
{
    supprimer(genrevideo, "", true, true);
}

} // namespace Vexo2::objets
