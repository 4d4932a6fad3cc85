// KERVA M to Z: the fields of a table. M to Q add a field of a kind (every
// record gains its slot), R removes one with its values, S renames one, T
// to Y read the catalogue, Z sets a number field's bounds.
#include "script/database/catalogue/descripteur.h"
#include "script/database/catalogue/nombres.h"
#include "script/database/catalogue/operandes.h"
#include "script/database/catalogue/tablefichier.h"
#include "script/database/kerva/kerva.h"
#include "script/interpreter/vexo.h"

namespace Vexo2
{

namespace op = operandes;

namespace
{

struct Champ {
    std::string base, table, nom;
    int16_t b = introuvable, t = introuvable, f = introuvable;
};

bool lirenoms(Champ& c)
{
    return op::nom(c.base) && op::nom(c.table) && op::nom(c.nom);
}

// The database and the table exist; the field's position, when it exists, in c.f.
bool trouver(Champ& c)
{
    if (!op::racineprete() || c.base.empty() || c.table.empty() || c.nom.empty())
        return false;
    c.b = chercherbase(c.base);
    c.t = cherchertable(c.base, c.table);
    if (c.b == introuvable || c.t == introuvable)
        return false;
    c.f = chercherchamp(c.base, c.table, c.nom);
    return true;
}

// The table file and the descriptor made anew go in place together, or
// neither does; the catalogue is then read again from the descriptor.
bool appliquer(fichierfixe::Lot& lot, int16_t b)
{
    const bool fait = ecrirebnx(lot, b) && lot.valider();
    Vexo::ceder(0);
    relirebnx(b);
    return fait;
}

// M to Q: adds the field once every record has its slot.
int ajouterchamp(Champ& c, int16_t genre, double p1, double p2)
{
    if (!trouver(c) || c.f != introuvable || !nomdescriptible(c.nom))
        return 0;
    fermertables();
    fichierfixe::Lot lot;
    if (!ajoutercolonne(lot, genre, c.b, c.t))
        return 0;
    EntreeTable& table = *tableen(c.b, c.t);
    viderfiches(table);
    std::string nom = c.nom;
    if (table.longueur >= 1 && nom.size() >= static_cast<std::size_t>(table.longueur))
        nom.resize(static_cast<std::size_t>(table.longueur - 1));
    table.champs.push_back({nom, genre, p1, p2});
    table.nbchamps = static_cast<int16_t>(table.champs.size());
    return appliquer(lot, c.b) ? 1 : 0;
}

void ajout(char lettre)
{
    Champ c;
    int32_t k = 0;
    if ((lettre == 'O' || lettre == 'Q') && !op::entier(k, 0, lettre == 'O' ? 5 : 1))
        return;
    if (!lirenoms(c))
        return;
    int16_t genre = 1;
    double p1 = 0, p2 = 0;
    if (lettre == 'N') {
        if (!op::reels(3, false))
            return;
        genre = static_cast<int16_t>(2 + op::argument(0, 0, 2));
        p1 = Vexo::tabargs[1];
        p2 = Vexo::tabargs[2];
    } else if (lettre == 'P') {
        if (!op::reels(2, true))
            return;
        genre = 7;
        p1 = op::argument(0, 16, 65535);
        p2 = op::argument(1, 16, 65535);
    } else if (lettre == 'O') {
        genre = static_cast<int16_t>(k <= 1 ? 5 + k : 8 + k);
    } else if (lettre == 'Q') {
        genre = static_cast<int16_t>(8 + k);
    }
    op::resultat(ajouterchamp(c, genre, p1, p2));
}

void lettreR()
{
    Champ c;
    if (!lirenoms(c))
        return;
    int statut = 0;
    if (trouver(c) && c.f != introuvable) {
        fermertables();
        fichierfixe::Lot lot;
        std::vector<std::string> objets;
        if (supprimercolonne(lot, c.f, c.b, c.t, objets)) {
            EntreeTable& table = *tableen(c.b, c.t);
            viderfiches(table);
            const std::string dossier =
                chemindossiertable(catbases[static_cast<std::size_t>(c.b)].nom, table.nom);
            const int16_t genre = table.champs[static_cast<std::size_t>(c.f)].genre;
            table.champs[static_cast<std::size_t>(c.f)] = {marquechamp, 0, 0, 0};
            // The values' files go only once the new files are in place.
            if (appliquer(lot, c.b)) {
                for (const std::string& o : objets)
                    supprimerfichiersobjet(dossier, genre, o);
                statut = 1;
            }
        }
    }
    op::resultat(statut);
}

void lettreS()
{
    Champ c;
    std::string nouveau;
    if (!lirenoms(c) || !op::nom(nouveau))
        return;
    int statut = 0;
    if (nomdescriptible(nouveau) && nouveau != c.nom && trouver(c) &&
        chercherchamp(c.base, c.table, nouveau) == introuvable && c.f != introuvable) {
        fermertables();
        tableen(c.b, c.t)->champs[static_cast<std::size_t>(c.f)].nom = nouveau;
        statut = ecrirebnx(0, c.b) ? 1 : 0;
    }
    op::resultat(statut);
}

// T and X: the field count or the record length of a table.
void taille(bool longueur)
{
    std::string base, table;
    if (!op::nom(base) || !op::nom(table))
        return;
    double r = 0;
    if (op::racineprete() && !base.empty() && !table.empty()) {
        if (EntreeTable* t = tableen(chercherbase(base), cherchertable(base, table)))
            r = longueur ? t->longueur : t->nbchamps;
    }
    op::resultat(r);
}

void lettreU()
{
    std::string base, table;
    int32_t n = 0;
    if (!op::nom(base) || !op::nom(table) || !op::entier(n, 0, 65535))
        return;
    std::string nom;
    if (op::racineprete() && !base.empty() && !table.empty()) {
        EntreeTable* t = tableen(chercherbase(base), cherchertable(base, table));
        if (t && n < t->nbchamps)
            nom = t->champs[static_cast<std::size_t>(n)].nom;
    }
    op::resultattexte(nom);
}

// V, W, Y and Z: one field.
void unchamp(char lettre)
{
    Champ c;
    if (!lirenoms(c))
        return;
    if (lettre == 'Z' && !op::reels(2, false))
        return;
    const bool trouve = trouver(c) && c.f != introuvable;
    EntreeChamp* e = trouve ? &tableen(c.b, c.t)->champs[static_cast<std::size_t>(c.f)] : nullptr;
    const bool nombre = e && e->genre >= 2 && e->genre <= 4;
    switch (lettre) {
    case 'V':
        op::resultat(trouve ? c.f : -1);
        return;
    case 'W':
        op::resultat(e ? e->genre : 0);
        return;
    case 'Y':
        if (op::resultat(nombre ? e->param1 : 0))
            op::resultat(nombre ? e->param2 : 0);
        return;
    default:
        if (nombre) {
            e->param1 = Vexo::tabargs[0];
            e->param2 = Vexo::tabargs[1];
        }
        op::resultat(nombre ? 1 : 0);
        return;
    }
}

} // namespace

void lettreschamps(char lettre)
{
    switch (lettre) {
    case 'M':
    case 'N':
    case 'O':
    case 'P':
    case 'Q':
        return ajout(lettre);
    case 'R':
        return lettreR();
    case 'S':
        return lettreS();
    case 'T':
        return taille(false);
    case 'X':
        return taille(true);
    case 'U':
        return lettreU();
    default:
        return unchamp(lettre);
    }
}

} // namespace Vexo2
