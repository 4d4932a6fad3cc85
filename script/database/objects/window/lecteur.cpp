// M and P: a sound or video field played in the run-time window's media
// player.
#include "platform/fs/fichiers.h"
#include "platform/media/lecteurmedia.h"
#include "script/database/objects/cadre.h"
#include "script/database/objects/champs.h"
#include "script/database/objects/window/elements.h"
#include "script/database/objects/window/objetsfenetre.h"

namespace Vexo2::objets
{

namespace
{

// The player stops and lets its file go, then opens the field's file, which
// starts playing; a field without value only stops it, a missing file
// leaves it as it was.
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

void lettreM()
{
    jouer(genreson);
}
void lettreP()
{
    jouer(genrevideo);
}

} // namespace Vexo2::objets
