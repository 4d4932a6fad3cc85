// KERVATABLES I to R: the rows of a record's detail table by key (I adds or
// deletes one, J renames one, K counts them, L gives a key by number), its
// text and number cells (M to P) and whole rows as one text (Q, R).
#include "platform/fs/fichierfixe.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/database/catalogue/nombres.h"
#include "script/database/catalogue/operandes.h"
#include "script/database/catalogue/tablefichier.h"
#include "script/database/details/details.h"
#include "script/database/details/resolution.h"
#include "script/interpreter/vexo.h"

namespace Vexo2
{

using fichierfixe::FichierFixe;
namespace op = operandes;

namespace
{

// Reads n operands in order and stops at the first that fails; the letter then ends without a
// result.
bool lire(std::string* t, int n)
{
    for (int i = 0; i < n; ++i)
        if (!op::nom(t[i]))
            return false;
    return true;
}
bool remplis(const std::string* t, int n)
{
    for (int i = 0; i < n; ++i)
        if (t[i].empty())
            return false;
    return true;
}
bool resoudre(const std::string* t, int n, Detail& d, bool garde = true)
{
    // The letters with more than four texts need the columns, in the cache or freshly read. K
    // passes four and leaves them to lirelignes.
    return Vexo2::resoudre(garde && remplis(t, n), t[0], t[1], t[2], t[3], n > 4 ? 1 : -1, d);
}

// Adds a row under a new key; the key slot of a row that already bears it.
// The row goes at the end of the file, then the count grows; when a write
// fails the file goes back to its old length and count (0).
int32_t ajouterligne(const Detail& d, const std::string& cle)
{
    // Relies on the row cache, which the caller has filled for this detail table.
    const int32_t k = chercherligne(cle);
    if (k >= 0) {
        lirelignes(d.b, d.t, d.nom);
        return k;
    }
    FichierFixe f;
    if (!f.ouvrir(chemintbl(d), longueurdetail))
        return 0;
    const int32_t avant = f.lirecourt(1);
    // The count is stored as a signed 16-bit number, so 32767 rows are the limit.
    if (avant < 0 || avant >= 32767)
        return 0;
    const int32_t r = avant + 1;
    // Rows are numbered from 0 here: with three rows of two columns, the new key goes to slot 2 +
    // 3 * 3 = 11.
    const int64_t s = slotcle(r - 1, nbcolonnes);
    fichierfixe::Ajout ajout(f, 1, 1);
    // Gathers the key and all cells, so that the row is written in one go. Text cells start empty
    // and number cells at 0.
    fichierfixe::Tranche ligne(f, s, nbcolonnes + 1);
    ligne.ecriretexte(s, cle);
    for (int32_t c = 0; c < nbcolonnes; ++c) {
        if (colonnes[static_cast<std::size_t>(c)].genre == 1)
            ligne.ecriretexte(s + 1 + c, "");
        else
            ligne.ecrirereel(s + 1 + c, 0.0);
    }
    // The count is written only after the row, so it never announces a row that isn't there.
    const bool fait =
        ligne.ecrire() && f.ecrirecourt(1, static_cast<int16_t>(r)) ? ajout.garder() : ajout.annuler();
    f.fermer();
    // The cache is read again after success and failure alike, so that it agrees with the file.
    lirelignes(d.b, d.t, d.nom);
    return fait ? 1 : 0;
}

// Deletes the row that bears the key: the row file is made anew without it.
int32_t retirerligne(const Detail& d, const std::string& cle)
{
    const int32_t k = chercherligne(cle);
    if (k < 0)
        return 0;
    FichierFixe source;
    if (!source.ouvrir(chemintbl(d), longueurdetail))
        return 0;
    const int32_t nc = nbcolonnes;
    const bool fait = fichierfixe::remplacer(chemintbl(d), longueurdetail, [&](FichierFixe& cible) {
        const int32_t r = source.lirecourt(1);
        // A count of 0 or less is kept as it is rather than lowered further.
        cible.ecrirecourt(1, static_cast<int16_t>(r <= 0 ? r : r - 1));
        // When the only row goes, nothing is left to copy and the new file holds just the count.
        const int32_t lignes = r - 1 >= 1 ? recordsacopier(source, r, nc) : 0;
        // Slot 1 is the count. As w advances only for copied slots, later rows close the gap:
        // deleting the row at slot 5 in a table of two columns moves the one at 8 to 5.
        int64_t w = 2;
        for (int32_t i = 0; i < lignes; ++i) {
            Vexo::ceder(0);
            const int64_t s = slotcle(i, nc);
            if (s == k)
                continue; // the row found, and it alone
            cible.ecriretexte(w++, source.liretexte(s));
            for (int32_t c = 0; c < nc; ++c)
                copierslot(source, s + 1 + c, cible, w++, colonnes[static_cast<std::size_t>(c)].genre == 1);
        }
        return true;
    });
    source.fermer();
    lirelignes(d.b, d.t, d.nom);
    return fait ? 1 : 0;
}

void lettreI()
{
    int32_t mode = 0;
    std::string t[5];
    if (!op::entier(mode, 0, 1) || !lire(t, 5))
        return;
    Detail d;
    int32_t statut = 0;
    if (resoudre(t, 5, d)) {
        // Cut to what a slot can hold before the search, so that a long key is compared in the
        // form in which it is stored.
        const std::string cle = couperpourslot(t[4], longueurdetail);
        lignesdudetail(d);
        // The answers can't be confused: 1 means added or deleted and 0 means failure, while a key
        // that already exists gives its slot, which is at least 2.
        statut = mode == 0 ? ajouterligne(d, cle) : retirerligne(d, cle);
    }
    op::resultat(statut);
}

void lettreJ()
{
    std::string t[6];
    if (!lire(t, 6))
        return;
    Detail d;
    int32_t statut = 0;
    // Renaming a key to itself, compared in lower case, is refused with 0.
    if (resoudre(t, 6, d, t[4] != t[5])) {
        const std::string nouvelle = couperpourslot(t[5], longueurdetail);
        lignesdudetail(d);
        const int32_t deja = chercherligne(nouvelle);
        // When the new key is already taken, its slot is the answer and nothing is written; the
        // old key isn't even looked up.
        const int32_t k = deja >= 0 ? -1 : chercherligne(t[4]);
        if (deja >= 0) {
            statut = deja;
        } else if (k >= 0) {
            FichierFixe f;
            bool ecrit = false;
            if (f.ouvrir(chemintbl(d), longueurdetail)) {
                // Only the key slot changes, so the cells of the row stay where they are.
                fichierfixe::Ajout ajout(f, k, 1);
                f.ecriretexte(k, nouvelle);
                ecrit = ajout.garder();
            }
            f.fermer();
            lirelignes(d.b, d.t, d.nom);
            statut = ecrit ? 1 : 0;
        }
    }
    op::resultat(statut);
}

void lettreK()
{
    std::string t[4];
    if (!lire(t, 4))
        return;
    Detail d;
    // Always reads the rows again, which also sets up the cache that letter L lists from.
    op::resultat(resoudre(t, 4, d) ? lirelignes(d.b, d.t, d.nom) : 0);
}

void lettreL()
{
    int32_t n = 0;
    if (!op::entier(n, 0, 65535))
        return;
    // Uses the rows cached last, whatever table they belong to. With two rows, the numbers 0 and 1
    // give keys and 2 gives an empty text.
    const bool existe = !nomlignes.empty() && n < nblignes;
    op::resultattexte(existe ? cleslignes[static_cast<std::size_t>(n)] : std::string());
}

// The cell of row key t[5] and column t[4] of a text (or a number) column.
bool cellule(const std::string* t, Detail& d, bool texte, int64_t& slot, int32_t& colonne)
{
    // Resolves the table, loads its rows if needed and then looks up row and column; slot may be
    // used only when the answer is true.
    if (!resoudre(t, 6, d))
        return false;
    lignesdudetail(d);
    const int32_t k = chercherligne(t[5]);
    colonne = cherchercolonne(t[4]);
    if (k < 0 || colonne < 0)
        return false;
    const int16_t genre = colonnes[static_cast<std::size_t>(colonne)].genre;
    // Text letters accept kind 1 only and number letters the kinds above 1, so a cell isn't read
    // or written in the wrong form.
    if (texte ? genre != 1 : genre <= 1)
        return false;
    // The cells follow the key: for a row at slot 5, column 0 is in slot 6 and column 1 in slot 7.
    slot = static_cast<int64_t>(k) + colonne + 1;
    return true;
}

// M and N: a text cell.
void textecellule(bool ecrire)
{
    std::string t[6], valeur;
    // The value to write is read before anything is resolved, so a bad operand ends the letter
    // without touching a file.
    if (!lire(t, 6) || (ecrire && !op::texte(valeur)))
        return;
    Detail d;
    int64_t slot = 0;
    int32_t colonne = 0;
    const bool trouve = cellule(t, d, true, slot, colonne);
    std::string lu;
    bool fait = trouve;
    if (trouve) {
        FichierFixe f;
        f.ouvrir(chemintbl(d), longueurdetail);
        if (ecrire) {
            fichierfixe::Ajout ajout(f, slot, 1);
            f.ecriretexte(slot, couperpourslot(valeur, longueurdetail));
            // A write that fails turns the status to 0 although the cell was found.
            fait = ajout.garder();
        } else {
            lu = cp1252::trim(f.liretexte(slot));
        }
    }
    // When reading, the text result is written even if the cell wasn't found, and is then empty;
    // the status follows it.
    if (!ecrire && !op::resultattexte(lu))
        return;
    op::resultat(fait ? 1 : 0);
}

// O and P: a number cell.
void nombrecellule(bool ecrire)
{
    std::string t[6];
    double valeur = 0;
    if (!lire(t, 6) || (ecrire && !op::reel(valeur)))
        return;
    Detail d;
    int64_t slot = 0;
    int32_t colonne = 0;
    const bool trouve = cellule(t, d, false, slot, colonne);
    double lu = 0;
    bool fait = trouve;
    if (trouve) {
        FichierFixe f;
        f.ouvrir(chemintbl(d), longueurdetail);
        if (ecrire) {
            fichierfixe::Ajout ajout(f, slot, 1);
            // The conversion depends on the kind and parameters of the column and happens on
            // writing. Reading gives the stored number: with parameters 5 and 10 in column b, a 3
            // reads back as 10.
            f.ecrirereel(slot, convertirnombre(valeur, colonnes[static_cast<std::size_t>(colonne)]));
            fait = ajout.garder();
        } else {
            lu = f.lirereel(slot);
        }
    }
    if (!ecrire && !op::resultat(lu))
        return;
    op::resultat(fait ? 1 : 0);
}

// Holds the place of an empty first value while letter Q joins a row.
constexpr std::string_view marquevide = "*#*";

// Q: a whole row as one text, its values joined by "|".
void lettreQ()
{
    std::string t[5];
    if (!lire(t, 5))
        return;
    Detail d;
    std::string liste;
    bool trouve = resoudre(t, 5, d);
    int32_t k = -1;
    if (trouve) {
        lignesdudetail(d);
        k = chercherligne(t[4]);
        trouve = k >= 0;
    }
    if (trouve) {
        FichierFixe f;
        f.ouvrir(chemintbl(d), longueurdetail);
        for (int32_t c = 0; c < nbcolonnes; ++c) {
            const int64_t slot = static_cast<int64_t>(k) + 1 + c;
            const std::string v =
                cp1252::trim(colonnes[static_cast<std::size_t>(c)].genre > 1 ? textereel(f.lirereel(slot))
                                                                             : f.liretexte(slot));
            // An empty list means that this is the first column. Without the mark, an empty first
            // value would leave the list empty and the next value would lose its bar: "" and 0
            // become "*#*|0" and, once the mark is erased, "|0".
            if (liste.empty())
                liste = v.empty() ? std::string(marquevide) : v;
            else
                liste += "|" + v;
        }
        for (std::size_t p = liste.find(marquevide); p != std::string::npos; p = liste.find(marquevide, p))
            liste.erase(p, marquevide.size());
    }
    if (op::resultattexte(liste))
        op::resultat(trouve ? 1 : 0);
}

// R: a whole row written from one text.
void lettreR()
{
    std::string t[5], liste;
    if (!lire(t, 5) || !op::texte(liste))
        return;
    std::vector<std::string> champs;
    // Splits at every bar and keeps empty parts: "|" gives two empty values and a text without a
    // bar gives one. An empty text gives none.
    for (std::size_t debut = 0; !liste.empty();) {
        const std::size_t barre = liste.find('|', debut);
        champs.push_back(liste.substr(debut, barre == std::string::npos ? std::string::npos : barre - debut));
        if (barre == std::string::npos)
            break;
        debut = barre + 1;
    }
    Detail d;
    int statut = 0;
    // At least two values are required, so a text without a bar is refused with 0.
    if (resoudre(t, 5, d, champs.size() >= 2)) {
        lignesdudetail(d);
        const int32_t k = chercherligne(t[4]);
        // Too few values leave the row untouched; surplus ones are ignored, so "Dupont|12.75|x"
        // fills two columns.
        if (k >= 0 && champs.size() >= static_cast<std::size_t>(nbcolonnes)) {
            FichierFixe f;
            f.ouvrir(chemintbl(d), longueurdetail);
            // Covers all the cells of the row but not its key, so the row is kept or given up as a
            // whole.
            fichierfixe::Ajout ajout(f, static_cast<int64_t>(k) + 1, nbcolonnes);
            for (int32_t c = 0; c < nbcolonnes; ++c) {
                const EntreeChamp& e = colonnes[static_cast<std::size_t>(c)];
                const std::string& v = champs[static_cast<std::size_t>(c)];
                const int64_t slot = static_cast<int64_t>(k) + 1 + c;
                // Text is cut to two bytes less than the record length, 18 for a length of 20. A
                // cell whose kind is outside 1 to 4 isn't written.
                if (e.genre == 1)
                    f.ecriretexte(slot,
                                  v.substr(0, static_cast<std::size_t>(std::max(longueurdetail - 2, 0))));
                else if (e.genre >= 2 && e.genre <= 4)
                    f.ecrirereel(slot, convertirnombre(valeurtexte(v), e));
            }
            statut = ajout.garder() ? 1 : 0;
        }
    }
    op::resultat(statut);
}

} // namespace

void lettreslignes(char lettre)
{
    switch (lettre) {
    case 'I':
        return lettreI();
    case 'J':
        return lettreJ();
    case 'K':
        return lettreK();
    case 'L':
        return lettreL();
    case 'M':
        return textecellule(false);
    case 'N':
        return textecellule(true);
    case 'O':
        return nombrecellule(false);
    case 'P':
        return nombrecellule(true);
    case 'Q':
        return lettreQ();
    default:
        return lettreR();
    }
}

} // namespace Vexo2
