// KERVATABLES: the frame, the resolution of a record's detail table, and
// the letters of its columns (A to H).
#include <array>

#include "platform/fs/fichierfixe.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/database/catalogue/operandes.h"
#include "script/database/catalogue/tablefichier.h"
#include "script/database/details/details.h"
#include "script/database/details/resolution.h"
#include "script/database/transfer/transfer.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/interpreter/vexo.h"

namespace Vexo2
{

namespace op = operandes;

// Finds the detail table of a record from four texts and fills d. The columns are loaded according
// to modecolonnes: 0 reads them again, 1 keeps a cache that already fits, and a negative value
// leaves the column cache alone. A false garde ends it before anything is looked up.
bool resoudre(bool garde, const std::string& base, const std::string& table, const std::string& champ,
              const std::string& cle, int16_t modecolonnes, Detail& d)
{
    if (!garde || !op::racineprete())
        return false;
    const int16_t b = chercherbase(base), t = cherchertable(base, table),
                  f = chercherchamp(base, table, champ);
    if (b == introuvable || t == introuvable || f == introuvable)
        return false;
    EntreeTable& e = *tableen(b, t);
    // Only a field of kind 13 holds the name of a detail table; the text of another field isn't
    // used as one.
    if (e.champs[static_cast<std::size_t>(f)].genre != 13)
        return false;
    const int32_t r = chercherfiche(b, t, cle);
    if (r == aucunefiche)
        return false;
    {
        // A record is its key followed by one slot for each field, hence the + 1: field 0 is in
        // the slot right after the key. The block ends the access to the table before the detail
        // files are read.
        AccesTable acces(e, chemintab(base, table));
        d.nom = cp1252::trim(acces->liretexte(e.emplacements[static_cast<std::size_t>(r)] + f + 1));
    }
    d.b = b;
    d.t = t;
    // The name is data from a record and becomes part of a file path, so it is tested before any
    // path is built from it.
    if (!nomobjetsur(d.nom))
        return false;
    return modecolonnes < 0 || lirecolonnes(modecolonnes, b, t, d.nom) >= 0;
}

void lignesdudetail(const Detail& d)
{
    // Loading also brings in the columns, and is left out when the cache already holds these rows.
    if (!lignesde(d.b, d.t, d.nom))
        lirelignes(d.b, d.t, d.nom);
}

std::string chemintbl(const Detail& d)
{
    return dossierdetails(d.b, d.t) + "\\" + d.nom + ".tbl";
}

namespace
{

// T1 to T4 and the further texts of a letter, trimmed and in lower case.
struct Textes {
    std::string t[7];
    bool lire(int n)
    {
        // The operands are read in the order of the instruction. When one fails, the letter
        // returns without writing a result.
        for (int i = 0; i < n; ++i)
            if (!op::nom(t[i]))
                return false;
        return true;
    }
    bool remplis(int n) const
    {
        for (int i = 0; i < n; ++i)
            if (t[i].empty())
                return false;
        return true;
    }
    bool resoudre(int n, int16_t mode, Detail& d, bool garde = true) const
    {
        // An empty text or a false garde stops the resolution before the caches are touched, so a
        // letter can add its own conditions through garde.
        return Vexo2::resoudre(garde && remplis(n), t[0], t[1], t[2], t[3], mode, d);
    }
};

// A change of the columns: the new rows and the new descriptor go in place
// together, or neither does; the columns are then read again from the
// descriptor.
template <typename Reecrire> bool changercolonnes(const Detail& d, Reecrire reecrire)
{
    fichierfixe::Lot lot;
    // The rows come first because their rewrite needs the cache as it stands, and letter C marks
    // its column for omission only after that. Nothing is replaced unless all three steps succeed.
    const bool fait = reecrire(lot) && ecriredtl(lot, d.b, d.t, d.nom) && lot.valider();
    // Also needed after a failure: the cache then still holds the change that didn't reach the
    // files.
    lirecolonnes(0, d.b, d.t, d.nom);
    return fait;
}

// A and B: a new last column.
void ajouter(bool nombre)
{
    Textes x;
    if (!x.lire(5))
        return;
    // Kind 1 is text, which letter A adds without parameters.
    int16_t genre = 1;
    double p1 = 0, p2 = 0;
    if (nombre) {
        if (!op::reels(3, false))
            return;
        // Number columns have the kinds 2 to 4; an operand of 1 gives kind 3.
        genre = static_cast<int16_t>(2 + op::argument(0, 0, 2));
        p1 = Vexo::tabargs[1];
        p2 = Vexo::tabargs[2];
    }
    Detail d;
    int statut = 0;
    // The search for a column of the same name looks in the cache, so it has to come after the
    // resolution that loads it.
    if (x.resoudre(5, 1, d, nomdescriptible(x.t[4])) && cherchercolonne(x.t[4]) < 0) {
        // The new column must be the last one in the cache before the rows are rewritten, as
        // ajoutercolonnetbl counts on it.
        colonnes.push_back({x.t[4], genre, p1, p2});
        nbcolonnes = static_cast<int16_t>(colonnes.size());
        statut = changercolonnes(
                     d, [&](fichierfixe::Lot& lot) { return ajoutercolonnetbl(lot, genre, d.b, d.t, d.nom); })
                     ? 1
                     : 0;
    }
    op::resultat(statut);
}

void lettreC()
{
    Textes x;
    if (!x.lire(5))
        return;
    Detail d;
    int statut = 0;
    if (x.resoudre(5, 1, d)) {
        const int32_t c = cherchercolonne(x.t[4]);
        if (c >= 0) {
            statut = changercolonnes(d,
                                     [&](fichierfixe::Lot& lot) {
                                         const bool fait = retirercolonnetbl(lot, c, d.b, d.t, d.nom);
                                         // Marked only now, after the rows were copied with the
                                         // column still in place; the mark makes the descriptor
                                         // leave it out.
                                         colonnes[static_cast<std::size_t>(c)].nom = marquechamp;
                                         return fait;
                                     })
                         ? 1
                         : 0;
        }
    }
    op::resultat(statut);
}

void lettreD()
{
    Textes x;
    if (!x.lire(6))
        return;
    Detail d;
    int statut = 0;
    // The texts are in lower case, so renaming b to B counts as the same name and answers 0.
    if (x.resoudre(6, 1, d, x.t[4] != x.t[5] && nomdescriptible(x.t[5])) && cherchercolonne(x.t[5]) < 0) {
        const int32_t c = cherchercolonne(x.t[4]);
        if (c >= 0) {
            colonnes[static_cast<std::size_t>(c)].nom = x.t[5];
            // The row file holds no column names, so the descriptor alone is rewritten. If that
            // fails, its reload brings the old name back.
            statut = ecriredtl(d.b, d.t, d.nom) ? 1 : 0;
        }
    }
    op::resultat(statut);
}

void lettreE()
{
    Textes x;
    if (!x.lire(4))
        return;
    Detail d;
    // Mode 0 reads the descriptor afresh, and the cache it fills is what letter F lists from.
    op::resultat(x.resoudre(4, 0, d) ? nbcolonnes : 0);
}

void lettreF()
{
    int32_t n = 0;
    if (!op::entier(n, 0, 65535))
        return;
    // Works on whichever detail table is cached, as F names none. After E on columns a and b,
    // number 1 gives "b" and its kind, and number 2 gives an empty text and 0.
    const bool existe = n < nbcolonnes && static_cast<std::size_t>(n) < colonnes.size();
    if (op::resultattexte(existe ? colonnes[static_cast<std::size_t>(n)].nom : std::string()))
        op::resultat(existe ? colonnes[static_cast<std::size_t>(n)].genre : 0);
}

void lettreG()
{
    Textes x;
    if (!x.lire(5))
        return;
    Detail d;
    const int32_t c = x.resoudre(5, 1, d) ? cherchercolonne(x.t[4]) : -1;
    // Stands in for a column that isn't found, so that both parameters are still written before
    // the status 0.
    const EntreeChamp vide;
    const EntreeChamp& e = c >= 0 ? colonnes[static_cast<std::size_t>(c)] : vide;
    if (op::resultat(e.param1) && op::resultat(e.param2))
        op::resultat(c >= 0 ? 1 : 0);
}

void lettreH()
{
    Textes x;
    if (!x.lire(5) || !op::reels(2, false))
        return;
    Detail d;
    int statut = 0;
    const int32_t c = x.resoudre(5, 1, d) ? cherchercolonne(x.t[4]) : -1;
    if (c >= 0) {
        // The new parameters apply to numbers written from now on; the cells already stored aren't
        // converted again.
        colonnes[static_cast<std::size_t>(c)].param1 = Vexo::tabargs[0];
        colonnes[static_cast<std::size_t>(c)].param2 = Vexo::tabargs[1];
        statut = ecriredtl(d.b, d.t, d.nom) ? 1 : 0;
    }
    op::resultat(statut);
}

void colonnesAH()
{
    // The byte just before the instruction pointer is the letter, which lets one function serve
    // eight entries of the table.
    switch (Vexo::octet(Vexo::ptrinstr - 1)) {
    case 'A':
        return ajouter(false);
    case 'B':
        return ajouter(true);
    case 'C':
        return lettreC();
    case 'D':
        return lettreD();
    case 'E':
        return lettreE();
    case 'F':
        return lettreF();
    case 'G':
        return lettreG();
    default:
        return lettreH();
    }
}

void lignesIR()
{
    lettreslignes(static_cast<char>(Vexo::octet(Vexo::ptrinstr - 1)));
}

// One entry per letter, from A to R in order: the first eight go to the columns, the other ten to
// the rows.
constexpr std::array<Vexo::stockage::Lettre, 18> branches = {
    colonnesAH, colonnesAH, colonnesAH, colonnesAH, colonnesAH, colonnesAH, colonnesAH, colonnesAH, lignesIR,
    lignesIR,   lignesIR,   lignesIR,   lignesIR,   lignesIR,   lignesIR,   lignesIR,   lignesIR,   lignesIR,
};

} // namespace

void execkervatables()
{
    Vexo::stockage::executerlettre(branches);
}

} // namespace Vexo2
