/*
 * Reads slots from bytes in memory, copies slots between files, and remakes a table file when its
 * columns change. ajoutercolonne and supprimercolonne each give reecrire a function that copies
 * the values of one record; reecrireslots walks the records and writes the new file into the Lot.
 * Field kinds and counts come from the catalogue entry, so that entry must still describe the old
 * file while the rewrite runs.
 */
#include "script/database/catalogue/tablefichier.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/interpreter/vexo.h"

namespace Vexo2
{

using fichierfixe::FichierFixe;

std::string couperpourslot(const std::string& texte, int32_t longueur)
{
    std::string t = texte;
    couperdansslot(t, longueur);
    return t;
}

void couperdansslot(std::string& texte, int32_t longueur)
{
    // Two bytes of the slot hold the text's length, so a slot of 10 keeps 8 characters. The lower
    // limit of 0 stops a tiny length from turning into a huge unsigned size.
    const std::size_t max = static_cast<std::size_t>(std::max(longueur - 2, 0));
    if (texte.size() > max)
        texte = cp1252::trim(std::string_view(texte).substr(0, max));
}

void copierslot(FichierFixe& de, int64_t r, FichierFixe& vers, int64_t w, bool texte)
{
    if (texte)
        vers.ecriretexte(w, de.liretexte(r));
    else
        vers.ecrirereel(w, de.lirereel(r));
}

namespace
{

// Byte offset of a slot, or -1 unless its first n bytes lie within the data. Slot 3 of length 20
// starts at 40. Only n bytes are required, not the whole slot, so a last slot that is cut short
// can still be read.
int64_t debutslot(std::string_view octets, int64_t slot, int32_t longueur, std::size_t n)
{
    if (slot < 1 || longueur < 3)
        return -1;
    const int64_t pos = (slot - 1) * longueur;
    return pos + static_cast<int64_t>(n) <= static_cast<int64_t>(octets.size()) ? pos : -1;
}

} // namespace

std::string textedeslot(std::string_view octets, int64_t slot, int32_t longueur)
{
    const int64_t pos = debutslot(octets, slot, longueur, 2);
    if (pos < 0)
        return {};
    int16_t n = 0;
    std::memcpy(&n, octets.data() + pos, 2);
    if (n <= 0)
        return {};
    const std::size_t debut = static_cast<std::size_t>(pos) + 2;
    // The smallest of the stated length, the room in the slot and the bytes left: a length of 50
    // in a slot of 20 with 10 bytes left reads 10.
    const std::size_t m = std::min<std::size_t>(
        {static_cast<std::size_t>(n), static_cast<std::size_t>(longueur - 2), octets.size() - debut});
    return std::string(octets.substr(debut, m));
}

double reeldeslot(std::string_view octets, int64_t slot, int32_t longueur)
{
    const int64_t pos = debutslot(octets, slot, longueur, 8);
    double v = 0;
    if (pos >= 0)
        std::memcpy(&v, octets.data() + pos, 8);
    return v;
}

int32_t recordsacopier(FichierFixe& f, int32_t compte, int32_t nbchamps)
{
    if (compte < 1)
        return 0;
    // Slot 1 is set aside and the division rounds up, so a partly present last record counts. With
    // 3 fields, 9 slots give 11 / 4 = 2 records and 10 slots give 12 / 4 = 3.
    const int64_t place = (f.nbslots() - 1 + nbchamps) / (nbchamps + 1);
    return static_cast<int32_t>(std::clamp<int64_t>(place, 0, compte));
}

bool nomobjetsur(const std::string& nom)
{
    return !nom.empty() && nom != "." && nom != ".." && nom.find_first_of("\\/:") == std::string::npos;
}

void supprimerfichiersobjet(const std::string& dossier, int16_t genre, const std::string& valeur)
{
    const std::string s = cp1252::trim(valeur);
    // Kinds below 5 hold plain values, which must not be taken for file names.
    if (genre < 5 || !nomobjetsur(s))
        return;
    const std::string base = dossier + "\\" + s;
    auto supprimer = [](const std::string& chemin) {
        if (fichiers::estFichier(chemin))
            fichiers::supprimerFichier(chemin);
    };
    switch (genre) {
    case 5:
        return supprimer(base + ".txt");
    case 6:
        return supprimer(base + ".rtf");
    case 7:
        return supprimer(base + ".jpg");
    case 10:
    case 11:
        return supprimer(base + ".mic");
    case 12:
        return supprimer(base + ".vat");
    case 13:
        supprimer(base + ".tbl");
        return supprimer(base + ".dtl");
    // Other kinds from 5 up, such as 8, use the stored name with no extension added.
    default:
        return supprimer(base);
    }
}

bool reecrireslots(fichierfixe::Lot& lot, const std::string& chemin, int32_t longueur, int32_t lus,
                   const CopieValeurs& copier)
{
    if (!fichiers::estFichier(chemin))
        return true;
    FichierFixe source;
    if (!source.ouvrir(chemin, longueur))
        return false;
    // A file of its count alone, and so no record, would be made again
    // byte for byte: it stays as it is.
    if (source.taille() == 2)
        return true;
    return lot.remplacer(chemin, longueur, [&](FichierFixe& cible) {
        const int16_t n = source.lirecourt(1);
        cible.ecrirecourt(1, n);
        const int32_t records = recordsacopier(source, n, lus);
        // Separate positions, because copier may write more or fewer slots than it reads. When one
        // of 3 fields is dropped, the keys are read at 2, 6, 10 and written at 2, 5, 8.
        int64_t r = 2, w = 2;
        for (int32_t i = 0; i < records; ++i) {
            Vexo::ceder(0);
            copierslot(source, r++, cible, w++, true);
            w += copier(source, r, cible, w);
            r += lus;
        }
        return true;
    });
}

namespace
{

// Rewrites the table file of table t of database b into the lot.
bool reecrire(fichierfixe::Lot& lot, int32_t b, int32_t t, const CopieValeurs& copier)
{
    EntreeTable* table = tableen(b, t);
    // An unknown table counts as success with nothing made. This return also keeps the callers'
    // copiers from running with a null table.
    if (!table)
        return true;
    return reecrireslots(lot, chemintab(catbases[static_cast<std::size_t>(b)].nom, table->nom),
                         table->longueur, table->nbchamps, copier);
}

} // namespace

bool ajoutercolonne(fichierfixe::Lot& lot, int16_t genre, int32_t b, int32_t t)
{
    EntreeTable* table = tableen(b, t);
    return reecrire(lot, b, t, [&](FichierFixe& de, int64_t r, FichierFixe& vers, int64_t w) {
        // After the loop k equals the number of existing fields, which is the place of the new
        // slot. The new field must therefore not be in table->champs yet.
        int64_t k = 0;
        for (const EntreeChamp& c : table->champs)
            copierslot(de, r + k, vers, w + k, genretexte(c.genre)), ++k;
        if (genretexte(genre))
            vers.ecriretexte(w + k, "");
        else
            vers.ecrirereel(w + k, 0.0);
        return k + 1;
    });
}

bool supprimercolonne(fichierfixe::Lot& lot, int32_t c, int32_t b, int32_t t,
                      std::vector<std::string>& objets)
{
    EntreeTable* table = tableen(b, t);
    if (!table)
        return true;
    return reecrire(lot, b, t, [&](FichierFixe& de, int64_t r, FichierFixe& vers, int64_t w) {
        // Counts the slots written and lags behind j once field c is passed: dropping field 1 of 3
        // sends fields 0 and 2 to w and w + 1.
        int64_t ecrits = 0;
        for (int64_t j = 0; j < static_cast<int64_t>(table->champs.size()); ++j) {
            const int16_t genre = table->champs[static_cast<std::size_t>(j)].genre;
            if (j != c)
                copierslot(de, r + j, vers, w + ecrits++, genretexte(genre));
            else if (genre >= 5)
                objets.push_back(de.liretexte(r + j));
        }
        return ecrits;
    });
}

} // namespace Vexo2
