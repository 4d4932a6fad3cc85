// R to Z: fields that keep data tables (".mic": the whole store or one
// table), one list of a data table (".mic" of one list) and a variable
// table (".vat"), in the files that DATATABLES and VARTABLE also write and
// read.
#include "platform/fs/fichiers.h"
#include "script/database/catalogue/operandes.h"
#include "script/database/objects/cadre.h"
#include "script/database/objects/champs.h"
#include "script/database/objects/lettres.h"
#include "script/instructions/storage/fichiermic.h"
#include "script/instructions/storage/fichiertablevar.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/interpreter/vexo.h"

namespace Vexo2::objets
{

namespace op = operandes;

namespace
{

// The field's file for a load: false for an empty field or a missing file.
bool fichierpresent(const Cible& c)
{
    return !c.nom.empty() && fichiers::estFichier(c.chemin());
}

// The table number of R (0..255, 0 every table) and S (1..255); a table
// beyond the store refuses the letter before any look-up.
void tables(bool sauver)
{
    Noms n;
    int32_t t = 0;
    if (!lirenoms(n) || !op::entier(t, sauver ? 0 : 1, 255))
        return;
    if (t > Vexo::nbtablesdonnees())
        return statut(false);
    Cible c;
    const Groupe g = sauver ? Groupe::sauver : Groupe::charger;
    if (!trouver(n, {genretables, g, true, "", mic}, c))
        return statut(false);
    if (!sauver)
        return statut(fichierpresent(c) && Vexo::mic::charger(c.chemin(), t));
    const std::string texte =
        t == 0 ? Vexo::mic::formertables(Vexo::tablesdonnees)
               : Vexo::mic::formertable(Vexo::tablesdonnees[static_cast<std::size_t>(t)], t);
    statut(c, ecrireobjet(c.chemin(), texte));
}

// U and V: table 1..255 and list 0..5 of the store.
void liste(bool sauver)
{
    Noms n;
    if (!lirenoms(n) || !op::reels(2, true))
        return;
    const int32_t t = op::argument(0, 1, 255), l = op::argument(1, 0, 5);
    if (t > Vexo::nbtablesdonnees())
        return statut(false);
    Cible c;
    if (!trouver(n, {genreliste, sauver ? Groupe::sauver : Groupe::charger, true, "", mic}, c))
        return statut(false);
    if (!sauver)
        return statut(fichierpresent(c) && Vexo::mic::chargerliste(c.chemin(), t, l));
    const bool fait =
        ecrireobjet(c.chemin(), Vexo::mic::formerliste(Vexo::tablesdonnees[static_cast<std::size_t>(t)], l));
    Vexo::ceder(0);
    statut(c, fait);
}

} // namespace

void lettreR()
{
    tables(true);
}
void lettreS()
{
    tables(false);
}
void lettreT()
{
    supprimer(genretables, mic, true, true);
}
void lettreU()
{
    liste(true);
}
void lettreV()
{
    liste(false);
}
void lettreW()
{
    supprimer(genreliste, mic, true, true);
}

// X: table 0..9; an empty table saves nothing and leaves the field as it was.
void lettreX()
{
    Noms n;
    int32_t k = 0;
    if (!lirenoms(n) || !op::entier(k, 0, 9))
        return;
    const int32_t taille = Vexo::stockage::nbenregistrements(k);
    Cible c;
    if (n.base.empty() || n.table.empty() || n.champ.empty() || n.cle.empty() || taille < 1 ||
        !trouver(n, {genretablevar, Groupe::sauver, true, "", vat}, c))
        return statut(false);
    const std::string texte = Vexo::tablevar::former(Vexo::tablesvar[static_cast<std::size_t>(k)],
                                                     static_cast<std::size_t>(taille));
    statut(c, ecrireobjet(c.chemin(), texte));
}

// Y: the table is erased once the names pass, then filled with the file's
// lines (a file without lines leaves it erased).
void lettreY()
{
    Noms n;
    int32_t k = 0;
    if (!lirenoms(n) || !op::entier(k, 0, 9))
        return;
    if (!op::racineprete() || n.base.empty() || n.table.empty() || n.champ.empty() || n.cle.empty())
        return statut(false);
    Vexo::stockage::effacertablevar(k);
    Cible c;
    std::string octets;
    if (!trouver(n, {genretablevar, Groupe::charger, true, "", vat}, c) || !fichierpresent(c) ||
        !fichiers::lire(c.chemin(), octets))
        return statut(false);
    std::vector<std::string> lignes = Vexo::tablevar::lire(octets);
    if (!lignes.empty())
        lignes.emplace_back(); // the spare entry
    Vexo::stockage::fixertablevar(k, std::move(lignes));
    statut(true);
}

void lettreZ()
{
    supprimer(genretablevar, vat, true, true);
}

} // namespace Vexo2::objets
