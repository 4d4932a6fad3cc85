// KERVATRANSFER F to M: one field value of one record, by names (F, G, J,
// K: database, table, field, key) or by positions (H, I, L, M). Texts are
// read and written in text fields, numbers read from number fields and
// written into them through the conversion of the field's kind and bounds.
#include "platform/text/cp1252.h"
#include "script/database/catalogue/nombres.h"
#include "script/database/catalogue/operandes.h"
#include "script/database/catalogue/tablefichier.h"
#include "script/database/transfer/transfer.h"
#include "script/database/transfer/transfert.h"
#include "script/interpreter/vexo.h"

namespace Vexo2
{

namespace op = operandes;

namespace
{

bool genreaccepte(int16_t genre, Sorte sorte)
{
    return sorte == Sorte::texte ? genre == 1 : genre >= 2 && genre <= 4;
}

} // namespace

bool ciblenoms(const std::string& base, const std::string& table, const std::string& champ,
               const std::string& cle, Sorte sorte, CibleChamp& c)
{
    if (!op::racineprete() || base.empty() || table.empty() || champ.empty() || cle.empty())
        return false;
    const int16_t b = chercherbase(base), t = tabledans(b, table), f = champdans(b, t, champ);
    if (b == introuvable || t == introuvable || f == introuvable)
        return false;
    c.table = tableen(b, t);
    c.champ = f;
    if (!genreaccepte(c.entree().genre, sorte))
        return false;
    const int32_t p = chercherfiche(b, t, cle);
    if (p == aucunefiche)
        return false;
    c.slot = static_cast<int64_t>(c.table->emplacements[static_cast<std::size_t>(p)]) + f + 1;
    c.chemin = &chemintabde(*c.table, base, table);
    return true;
}

bool cibleindex(Sorte sorte, CibleChamp& c)
{
    const int32_t b = op::argument(0, 0, 65535), t = op::argument(1, 0, 65535);
    const int32_t f = op::argument(2, 0, 65535), r = op::argument(3, 0, 65535);
    if (!op::racineprete())
        return false;
    c.table = tableen(b, t);
    if (!c.table || f >= c.table->nbchamps)
        return false;
    c.champ = f;
    if (!genreaccepte(c.entree().genre, sorte))
        return false;
    if (c.table->nbfiches == 0)
        lirefiches(0, b, t);
    if (r >= c.table->nbfiches)
        return false;
    c.slot = static_cast<int64_t>(c.table->emplacements[static_cast<std::size_t>(r)]) + f + 1;
    c.chemin = &chemintabde(*c.table, catbases[static_cast<std::size_t>(b)].nom, c.table->nom);
    return true;
}

namespace
{

// The names and the key of F, G, J and K.
bool lirenoms(std::string& base, std::string& table, std::string& champ, std::string& cle)
{
    return op::nom(base) && op::nom(table) && op::nom(champ) && op::texte(cle);
}

bool cible(bool parnoms, Sorte sorte, CibleChamp& c, bool& trouve)
{
    if (!parnoms) {
        if (!op::reels(4, true))
            return false;
        trouve = cibleindex(sorte, c);
        return true;
    }
    std::string base, table, champ, cle;
    if (!lirenoms(base, table, champ, cle))
        return false;
    trouve = ciblenoms(base, table, champ, cle, sorte, c);
    return true;
}

// F and H: a text field into a string variable.
void liretexte(bool parnoms)
{
    CibleChamp c;
    bool trouve = false;
    if (!cible(parnoms, Sorte::texte, c, trouve))
        return;
    std::string valeur;
    if (trouve) {
        AccesTable acces(*c.table, *c.chemin);
        valeur = cp1252::trim(acces->liretexte(c.slot));
    }
    if (op::resultattexte(valeur))
        op::resultat(trouve ? 1 : 0);
}

// G and I: a text into a text field, stored in lower case.
void ecriretexte(bool parnoms)
{
    CibleChamp c;
    bool trouve = false;
    if (!cible(parnoms, Sorte::texte, c, trouve))
        return;
    std::string valeur;
    if (!op::nom(valeur))
        return;
    bool ecrit = false;
    if (trouve) {
        AccesTable acces(*c.table, *c.chemin);
        fichierfixe::Ajout ajout(acces.fichier(), c.slot, 1);
        acces->ecriretexte(c.slot, couperpourslot(valeur, c.table->longueur));
        ecrit = ajout.garder();
    }
    op::resultat(ecrit ? 1 : 0);
}

// J and L: a number field's value, as stored.
void lirenombre(bool parnoms)
{
    CibleChamp c;
    bool trouve = false;
    if (!cible(parnoms, Sorte::nombre, c, trouve))
        return;
    double valeur = 0;
    if (trouve) {
        AccesTable acces(*c.table, *c.chemin);
        valeur = acces->lirereel(c.slot);
    }
    if (op::resultat(valeur))
        op::resultat(trouve ? 1 : 0);
}

// K and M: a number into a number field, converted by the field's kind.
void ecrirenombre(bool parnoms)
{
    CibleChamp c;
    bool trouve = false;
    if (!cible(parnoms, Sorte::nombre, c, trouve))
        return;
    double valeur = 0;
    if (!op::reel(valeur))
        return;
    bool ecrit = false;
    if (trouve) {
        AccesTable acces(*c.table, *c.chemin);
        fichierfixe::Ajout ajout(acces.fichier(), c.slot, 1);
        acces->ecrirereel(c.slot, convertirnombre(valeur, c.entree()));
        ecrit = ajout.garder();
    }
    op::resultat(ecrit ? 1 : 0);
}

} // namespace

void lettresvaleurs(char lettre)
{
    switch (lettre) {
    case 'F':
        return liretexte(true);
    case 'G':
        return ecriretexte(true);
    case 'H':
        return liretexte(false);
    case 'I':
        return ecriretexte(false);
    case 'J':
        return lirenombre(true);
    case 'K':
        return ecrirenombre(true);
    case 'L':
        return lirenombre(false);
    case 'M':
        return ecrirenombre(false);
    default:
        return;
    }
}

} // namespace Vexo2
