// KERVA G to L: a database's tables: G creates, deletes or empties a table,
// H renames one, I, J, K and L read the catalogue.
#include "common/dossiers.h"
#include "platform/fs/fichierfixe.h"
#include "platform/fs/fichiers.h"
#include "script/database/catalogue/descripteur.h"
#include "script/database/catalogue/operandes.h"
#include "script/database/kerva/kerva.h"
#include "script/interpreter/vexo.h"

namespace Vexo2
{

namespace op = operandes;

namespace
{

// Clears a table's object folder, and its table file unless a new one
// took its place.
void effacertable(const std::string& base, const std::string& table, bool avecfichier = true)
{
    const std::string tab = chemintab(base, table);
    if (avecfichier && fichiers::estFichier(tab))
        fichiers::supprimerFichier(tab);
    const std::string dossier = chemindossiertable(base, table);
    if (fichiers::existe(dossier)) {
        Module1::videdossier(dossier);
        if (fichiers::existe(dossier)) {
            Module1::supprimearbre(dossier);
            Vexo::ceder(0);
        }
    }
}

void lettreG()
{
    int32_t mode = 0, longueur = 0;
    std::string base, table;
    if (!op::entier(mode, 0, 2) || !op::nom(base) || !op::nom(table) || !op::entier(longueur, 20, 255))
        return;
    const int16_t b =
        op::racineprete() && !base.empty() && nomdefichier(table) ? chercherbase(base) : introuvable;
    if (b == introuvable) {
        op::resultat(0);
        return;
    }
    fermertables();
    const int16_t t = cherchertable(base, table);
    EntreeBase& e = catbases[static_cast<std::size_t>(b)];
    if (mode == 0 && t == introuvable) {
        EntreeTable n;
        n.nom = table;
        n.longueur = static_cast<int16_t>(longueur);
        e.tables.push_back(std::move(n));
        e.nbtables = static_cast<int16_t>(e.tables.size());
    } else if (mode == 1 && t != introuvable) {
        EntreeTable& n = e.tables[static_cast<std::size_t>(t)];
        n.nom = marquetable;
        n.nbchamps = 0;
        n.champs.clear();
    } else if (mode == 2 && t != introuvable) {
        EntreeTable& n = e.tables[static_cast<std::size_t>(t)];
        viderfiches(n);
        n.longueur = static_cast<int16_t>(longueur);
    }
    // The new table file (count 0) and descriptor are made first; the old
    // files go only once they are whole, and nothing changes when they
    // cannot be made.
    fichierfixe::Lot lot;
    const bool pret =
        (mode == 1 || lot.remplacer(chemintab(base, table), longueur,
                                    [](fichierfixe::FichierFixe& f) { return f.ecrirecourt(1, 0); })) &&
        ecrirebnx(lot, b);
    if (!pret) {
        lot.abandonner();
        relirebnx(b);
        op::resultat(0);
        return;
    }
    const bool fait = lot.valider();
    if (fait)
        effacertable(base, table, mode == 1);
    if (fait && mode != 1)
        fichiers::creerDossier(chemindossiertable(base, table));
    Vexo::ceder(0);
    relirebnx(b);
    op::resultat(fait ? 1 : 0);
}

// Renames the folder and the table file first; the descriptor follows.
// Whatever fails puts the names back.
int renommertable(int16_t b, int16_t t, const std::string& base, const std::string& ancien,
                  const std::string& nouveau)
{
    const std::string dossier = chemindossiertable(base, ancien),
                      dossierneuf = chemindossiertable(base, nouveau);
    const std::string tab = chemintab(base, ancien), tabneuf = chemintab(base, nouveau);
    if (fichiers::existe(dossierneuf) || fichiers::existe(tabneuf))
        return 0;
    fermertables();
    const bool dossierdeplace = fichiers::existe(dossier);
    if (dossierdeplace && !fichierfixe::renommersur(dossier, dossierneuf))
        return 0;
    const bool tabdeplace = fichiers::existe(tab);
    if (tabdeplace && !fichierfixe::renommersur(tab, tabneuf)) {
        fichiers::renommer(dossierneuf, dossier);
        return 0;
    }
    EntreeTable& entree = catbases[static_cast<std::size_t>(b)].tables[static_cast<std::size_t>(t)];
    const std::string nom = entree.nom;
    entree.nom = nouveau;
    if (ecrirebnx(0, b))
        return 1;
    if (tabdeplace)
        fichiers::renommer(tabneuf, tab);
    if (dossierdeplace)
        fichiers::renommer(dossierneuf, dossier);
    return 0;
}

void lettreH()
{
    std::string base, table, nouveau;
    if (!op::nom(base) || !op::nom(table) || !op::nom(nouveau))
        return;
    int statut = 0;
    if (op::racineprete() && !base.empty() && !table.empty() && nomdefichier(nouveau) && table != nouveau) {
        const int16_t b = chercherbase(base), t = cherchertable(base, table);
        if (b != introuvable && t != introuvable && cherchertable(base, nouveau) == introuvable)
            statut = renommertable(b, t, base, table, nouveau);
    }
    op::resultat(statut);
}

void lettreJ()
{
    std::string base;
    int32_t position = 0;
    if (!op::nom(base) || !op::entier(position, 0, 32000))
        return;
    std::string nom;
    if (const int16_t b = chercherbase(base); b != introuvable && !base.empty()) {
        const EntreeBase& e = catbases[static_cast<std::size_t>(b)];
        if (position < e.nbtables)
            nom = e.tables[static_cast<std::size_t>(position)].nom;
    }
    op::resultattexte(nom);
}

// K and L: a table's position, or its record length.
void tablenommee(bool longueur)
{
    std::string base, table;
    if (!op::nom(base) || !op::nom(table))
        return;
    const int16_t b = base.empty() ? introuvable : chercherbase(base);
    const int16_t t = table.empty() || b == introuvable ? introuvable : cherchertable(base, table);
    if (longueur)
        op::resultat(t == introuvable ? 0 : tableen(b, t)->longueur);
    else
        op::resultat(t == introuvable ? -1 : t);
}

} // namespace

void lettrestables(char lettre)
{
    switch (lettre) {
    case 'G':
        return lettreG();
    case 'H':
        return lettreH();
    case 'I': {
        std::string base;
        if (!op::nom(base))
            return;
        const int16_t b = base.empty() ? introuvable : chercherbase(base);
        op::resultat(b == introuvable ? 0 : catbases[static_cast<std::size_t>(b)].nbtables);
        return;
    }
    case 'J':
        return lettreJ();
    case 'K':
        return tablenommee(false);
    default:
        return tablenommee(true);
    }
}

} // namespace Vexo2
