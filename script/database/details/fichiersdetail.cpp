// The files of the detail tables and their two caches.
#include <algorithm>
#include <cmath>

#include "platform/fs/fichierfixe.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/values.h"
#include "script/database/catalogue/nombres.h"
#include "script/database/catalogue/tablefichier.h"
#include "script/database/details/details.h"
#include "script/interpreter/vexo.h"

namespace Vexo2
{

using fichierfixe::FichierFixe;

// These globals go together: nbcolonnes is the size of colonnes, and cleslignes[i] is the key
// stored in slot placeslignes[i]. The rows were located with the column count of the same detail
// table, so a change of columns makes them stale.
std::string nomcolonnes;
int16_t nbcolonnes = 0;
std::vector<EntreeChamp> colonnes;
int16_t longueurdetail = 0;
std::string nomlignes;
int32_t nblignes = 0;
std::vector<std::string> cleslignes;
std::vector<int32_t> placeslignes;

namespace
{

// What the caches are keyed by: the folder and the name, case-blind.
std::string clecolonnes, clelignes;

// The folder is part of the key because two tables may each have a detail of the same name.
std::string cledetail(int32_t b, int32_t t, const std::string& nom)
{
    return cp1252::lower(dossierdetails(b, t) + "\\" + cp1252::trim(nom));
}

std::string chemin(int32_t b, int32_t t, const std::string& nom, const char* extension)
{
    return dossierdetails(b, t) + "\\" + cp1252::trim(nom) + extension;
}

void viderlignes()
{
    // With clelignes empty, lignesde answers false, so the next letter that needs rows reads them
    // from the file.
    nomlignes.clear();
    clelignes.clear();
    nblignes = 0;
    cleslignes.clear();
    placeslignes.clear();
}

void vidercolonnes()
{
    nomcolonnes.clear();
    clecolonnes.clear();
    nbcolonnes = 0;
    colonnes.clear();
    longueurdetail = 0;
}

// Reads one parameter as text so that a decimal comma is accepted too: "0,5" becomes "0.5" before
// conversion. Answers nothing when the text has run out, which lets the caller notice a column cut
// short.
std::optional<double> parametre(valeurs::LecteurValeurs& l)
{
    auto t = l.texte();
    if (!t)
        return std::nullopt;
    std::replace(t->begin(), t->end(), ',', '.');
    return valeurtexte(*t);
}

// Reads the columns of a descriptor's text, as far as it is valid.
void lirecolonnestexte(const std::string& texte)
{
    valeurs::LecteurValeurs l(texte);
    const auto n = l.nombre();
    l.texte(); // the record length: the parent table's holds
    const double compte = n ? std::nearbyint(*n) : 0;
    // The bound keeps the count within int16_t. A count that is missing, negative or not a number
    // gives no turn of the loop.
    for (double k = 0; k < compte && k < 32767; ++k) {
        // Each value is read only if the one before it was there, so p2 alone tells whether the
        // column is complete. An incomplete column ends the reading, and the columns before it are
        // kept.
        const auto nom = l.texte();
        const auto genre = nom ? l.nombre() : std::nullopt;
        const auto p1 = genre ? parametre(l) : std::nullopt;
        const auto p2 = p1 ? parametre(l) : std::nullopt;
        if (!p2)
            break;
        // The clamp keeps the cast to int16_t in range, but lets a NaN through; g == g is false
        // for NaN only, which then gives kind 0.
        const double g = std::clamp(std::nearbyint(*genre), -32768.0, 32767.0);
        colonnes.push_back({cp1252::trim(*nom), static_cast<int16_t>(g == g ? g : 0), *p1, *p2});
    }
    nbcolonnes = static_cast<int16_t>(colonnes.size());
}

} // namespace

std::string dossierdetails(int32_t b, int32_t t)
{
    // An index pair without a table gives an empty folder.
    EntreeTable* table = tableen(b, t);
    return table ? chemindossiertable(catbases[static_cast<std::size_t>(b)].nom, table->nom) : std::string();
}

int32_t lirecolonnes(int16_t mode, int32_t b, int32_t t, const std::string& nom)
{
    if (mode == 1 && !clecolonnes.empty() && clecolonnes == cledetail(b, t, nom))
        return nbcolonnes;
    // Emptied before the checks, so that after an answer of -1 the cache doesn't still describe
    // the previous detail table.
    vidercolonnes();
    EntreeTable* table = tableen(b, t);
    const std::string dtl = chemin(b, t, nom, ".dtl");
    std::string texte;
    if (!table || !fichiers::estFichier(dtl))
        return -1;
    nomcolonnes = cp1252::trim(nom);
    clecolonnes = cledetail(b, t, nom);
    // The length comes from the parent table, and the line in the descriptor is skipped; a rewrite
    // of the descriptor puts this value there.
    longueurdetail = table->longueur;
    if (fichiers::lire(dtl, texte))
        lirecolonnestexte(texte);
    return nbcolonnes;
}

int32_t cherchercolonne(const std::string& nom)
{
    // Both names go through the same cleaning; if two columns matched, the first would be
    // answered.
    const std::string n = nettoyer(nom);
    for (std::size_t c = 0; c < colonnes.size(); ++c)
        if (nettoyer(colonnes[c].nom) == n)
            return static_cast<int32_t>(c);
    return -1;
}

namespace
{

std::string textedtl()
{
    std::string texte;
    // The count is the first line of the file, so the columns that will be written are counted
    // beforehand. With a marked for removal and b kept, the first line is 1.
    int compte = 0;
    for (const EntreeChamp& c : colonnes)
        compte += c.nom != marquechamp ? 1 : 0;
    texte += std::to_string(compte) + "\r\n" + std::to_string(longueurdetail) + "\r\n";
    for (const EntreeChamp& c : colonnes) {
        if (c.nom == marquechamp)
            continue;
        texte += c.nom + "\r\n" + std::to_string(c.genre) + "\r\n" + textereel(c.param1) + "\r\n" +
                 textereel(c.param2) + "\r\n";
    }
    return texte;
}

} // namespace

bool ecriredtl(int32_t b, int32_t t, const std::string& nom)
{
    const bool ecrit = fichierfixe::ecriresur(chemin(b, t, nom, ".dtl"), textedtl());
    // Callers change the cache first and then write. Reading the file again, also after a failed
    // write, brings the cache back to what the file holds.
    lirecolonnes(0, b, t, nom);
    return ecrit;
}

bool ecriredtl(fichierfixe::Lot& lot, int32_t b, int32_t t, const std::string& nom)
{
    // The cache isn't reloaded here, since the new file only takes its place when the lot is
    // validated; the caller reloads after that.
    return lot.ecrire(chemin(b, t, nom, ".dtl"), textedtl());
}

int32_t lirelignes(int32_t b, int32_t t, const std::string& nom)
{
    viderlignes();
    const std::string tbl = chemin(b, t, nom, ".tbl");
    int32_t r = 0;
    // The columns are needed before the rows: their number gives the distance between two keys,
    // and the record length is needed to open the file.
    if (fichiers::estFichier(tbl) && lirecolonnes(1, b, t, nom) >= 0) {
        nomlignes = cp1252::trim(nom);
        clelignes = cledetail(b, t, nom);
        FichierFixe f;
        if (f.ouvrir(tbl, longueurdetail)) {
            r = f.lirecourt(1);
            const int32_t lignes = recordsacopier(f, r, nbcolonnes);
            std::string octets;
            // All slots are read at once and the keys are then picked out of memory, instead of
            // one file read for each row.
            f.lireslots(1, f.nbslots(), octets);
            for (int32_t i = 0; i < lignes; ++i) {
                const int32_t s = static_cast<int32_t>(slotcle(i, nbcolonnes));
                cleslignes.push_back(cp1252::trim(textedeslot(octets, s, longueurdetail)));
                placeslignes.push_back(s);
            }
            nblignes = lignes;
            // A positive stored count is replaced by the number of rows really loaded, so that the
            // answer agrees with cleslignes.
            if (r > 0)
                r = lignes;
        }
    }
    Vexo::ceder(0);
    return r;
}

bool lignesde(int32_t b, int32_t t, const std::string& nom)
{
    return !clelignes.empty() && clelignes == cledetail(b, t, nom);
}

int32_t chercherligne(const std::string& cle)
{
    // The cached keys were trimmed when loaded, so cle must come without outer spaces. The answer
    // is a slot of the file, not a row number: with two columns the second row gives 5.
    const std::string n = cp1252::lower(cle);
    for (std::size_t r = 0; r < cleslignes.size(); ++r)
        if (cp1252::lower(cleslignes[r]) == n)
            return placeslignes[r];
    return -1;
}

namespace
{

// Rewrites the row file of detail table `nom` from rows of `lues` columns.
bool reecrirelignes(fichierfixe::Lot& lot, int32_t b, int32_t t, const std::string& nom, int32_t lues,
                    const CopieValeurs& copier)
{
    const bool fait = reecrireslots(lot, chemin(b, t, nom, ".tbl"), longueurdetail, lues, copier);
    // Key slots depend on the number of columns: the second row starts at slot 5 with two columns,
    // but at 6 with three. The cached places are therefore dropped, whether or not the rewrite
    // worked.
    viderlignes();
    return fait;
}

} // namespace

bool ajoutercolonnetbl(fichierfixe::Lot& lot, int16_t genre, int32_t b, int32_t t, const std::string& nom)
{
    // The cache already counts the new column, but the rows in the file don't have it yet, so they
    // are read with one column fewer.
    const int32_t anciennes = std::max<int32_t>(nbcolonnes - 1, 0);
    return reecrirelignes(
        lot, b, t, nom, anciennes, [&](FichierFixe& de, int64_t s, FichierFixe& vers, int64_t w) {
            for (int32_t c = 0; c < anciennes; ++c)
                copierslot(de, s + c, vers, w + c, colonnes[static_cast<std::size_t>(c)].genre == 1);
            if (genre == 1)
                vers.ecriretexte(w + anciennes, "");
            else
                vers.ecrirereel(w + anciennes, 0.0);
            // The number of values written for the row, the new cell included.
            return static_cast<int64_t>(anciennes) + 1;
        });
}

bool retirercolonnetbl(fichierfixe::Lot& lot, int32_t c, int32_t b, int32_t t, const std::string& nom)
{
    // The column being removed is still in the file, so the rows are read with the full count.
    return reecrirelignes(lot, b, t, nom, nbcolonnes,
                          [&](FichierFixe& de, int64_t s, FichierFixe& vers, int64_t w) {
                              // Grows only for a copied value, which closes the gap: with three
                              // columns and c = 0, columns 1 and 2 go to w and w + 1, and the
                              // answer is 2.
                              int64_t ecrits = 0;
                              for (int32_t k = 0; k < nbcolonnes; ++k)
                                  if (k != c)
                                      copierslot(de, s + k, vers, w + ecrits++,
                                                 colonnes[static_cast<std::size_t>(k)].genre == 1);
                              return ecrits;
                          });
}

void viderdetails()
{
    vidercolonnes();
    viderlignes();
}

} // namespace Vexo2
