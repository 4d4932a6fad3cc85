/*
 * Turns four names into one record's field slot, then reads, names or empties that slot before the
 * object file is touched. A letter calls lirenoms, then trouver, which fills a Cible and ends in
 * travailslot; the letter then works on the Cible's path and reports through statut. A save hands
 * its Cible to statut, so a failed file write also takes back the new name in the slot.
 */
#include "script/database/objects/cadre.h"

#include <QThread>

#include "platform/fs/fichierfixe.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/database/catalogue/operandes.h"
#include "script/database/catalogue/tablefichier.h"
#include "script/database/objects/objets.h"
#include "script/database/transfer/transfer.h"

namespace Vexo2::objets
{

namespace op = operandes;

Essai essai;

bool lirenoms(Noms& n)
{
    return op::nom(n.base) && op::nom(n.table) && op::nom(n.champ) && op::nom(n.cle);
}

std::string Cible::dossier() const
{
    return chemindossiertable(noms.base, noms.table);
}

namespace
{

// The table folder, made when missing; only for a table name that is one
// plain folder name.
void fairedossier(const Noms& n)
{
    const std::string dossier = chemindossiertable(n.base, n.table);
    if (nomdefichier(n.table) && !fichiers::existe(dossier))
        fichiers::creerDossier(dossier);
}

// The slot work of the letter's group on the table file, open for this
// statement or kept open.
bool travailslot(const Regle& r, Cible& c)
{
    AccesTable acces(*c.table, chemintab(c.noms.base, c.noms.table));
    const std::string stocke = cp1252::trim(acces->liretexte(c.slot));
    // Checked before c.nom is set, as c.nom becomes part of a path that is written or deleted.
    if (!stocke.empty() && !nomobjetsur(stocke))
        return false;
    c.nom = stocke;
    if (r.groupe == Groupe::charger)
        return true;
    // c.nom keeps the old name after the slot is emptied: supprimer still needs it to find the
    // file.
    if (r.groupe == Groupe::supprimer)
        return stocke.empty() || (!essai.echecSlot && acces->ecriretexte(c.slot, ""));
    if (!stocke.empty())
        return true;
    // A slot length of 40 allows a name of at most 38 characters.
    c.nom = nouveaunom(c.fiche, c.champ, c.slot, c.dossier(), r.suffixe, r.extension, c.table->longueur - 2);
    if (c.nom.empty())
        return false;
    QThread::msleep(5);
    if (essai.echecSlot)
        return false;
    // Length and old bytes must be taken before the write; retablirslot has no other source for
    // them.
    c.tailleavant = acces->taille();
    acces->lireslots(c.slot, 1, c.slotavant);
    fichierfixe::Ajout ajout(acces.fichier(), c.slot, 1);
    acces->ecriretexte(c.slot, c.nom);
    if (ajout.garder())
        return true;
    c.tailleavant = -1;
    return false;
}

// Puts back the table file as it was before the frame named the slot.
void retablirslot(Cible& c)
{
    // Still -1 when the slot already had a name, so a failed second save keeps that name.
    if (c.tailleavant < 0 || !c.table)
        return;
    AccesTable acces(*c.table, chemintab(c.noms.base, c.noms.table));
    acces->tronquer(c.tailleavant);
    if (!c.slotavant.empty())
        acces->ecrireoctets(c.slot, c.slotavant);
    c.tailleavant = -1;
}

} // namespace

bool trouver(const Noms& n, const Regle& r, Cible& c)
{
    if (!op::racineprete() || n.base.empty() || n.table.empty() || n.champ.empty() || n.cle.empty())
        return false;
    const int16_t b = chercherbase(n.base);
    if (b == introuvable)
        return false;
    if (r.dossierdabord)
        fairedossier(n);
    const int16_t t = cherchertable(n.base, n.table);
    if (t == introuvable)
        return false;
    if (!r.dossierdabord)
        fairedossier(n);
    const int16_t f = chercherchamp(n.base, n.table, n.champ);
    if (f == introuvable)
        return false;
    c.noms = n;
    c.table = tableen(b, t);
    c.champ = f;
    c.extension = r.extension;
    // The null test comes first because entree() reads through c.table.
    if (!c.table || c.entree().genre != r.genre)
        return false;
    const int32_t p = chercherfiche(b, t, n.cle);
    if (p == aucunefiche)
        return false;
    c.fiche = p;
    // A record whose key is in slot 2 has field 4 in slot 2 + 4 + 1 = 7.
    c.slot = static_cast<int64_t>(c.table->emplacements[static_cast<std::size_t>(p)]) + f + 1;
    return travailslot(r, c);
}

void statut(bool fait)
{
    op::resultat(fait ? 1 : 0);
}

void statut(Cible& c, bool fait)
{
    if (!fait)
        retablirslot(c);
    statut(fait);
}

void supprimer(int16_t genre, const char* extension, bool dossierdabord, bool sansvaleur)
{
    Noms n;
    if (!lirenoms(n))
        return;
    Cible c;
    if (!trouver(n, {genre, Groupe::supprimer, dossierdabord, "", extension}, c))
        return statut(false);
    if (c.nom.empty())
        return statut(sansvaleur);
    const std::string chemin = c.chemin();
    // A file already gone counts as deleted.
    statut(!fichiers::estFichier(chemin) || fichiers::supprimerFichier(chemin));
}

bool ecrireobjet(const std::string& chemin, const std::string& octets)
{
    return fichierfixe::ecriresur(chemin, octets);
}

} // namespace Vexo2::objets
