/*
 * Fills the shared table tabcmdutil from the declarations section of a work file. liredeclarations
 * clears columns 0 to 64, then goes through the file column by column, row by row, with one
 * position that lirechamp and lirenombre move forward. Each field is found only from where the
 * previous one ended, so none can be passed over unread. The texts live on the heap and are made
 * when the first non-empty field is stored.
 */
#include "common/liredeclarations.h"

#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

#include <algorithm>
#include <cmath>

namespace Module1
{

// Constant-initialised: no code runs for it at start-up and its place stays
// zero, untouched, until the texts are made.
constinit TableDeclarations tabcmdutil;

TableDeclarations::TableDeclarations(const TableDeclarations& autre)
    : lignes_(autre.lignes_ ? std::make_unique<Lignes>(*autre.lignes_) : nullptr)
{
}

TableDeclarations& TableDeclarations::operator=(const TableDeclarations& autre)
{
    if (this != &autre)
        lignes_ = autre.lignes_ ? std::make_unique<Lignes>(*autre.lignes_) : nullptr;
    return *this;
}

TableDeclarations::~TableDeclarations() = default;

TableDeclarations::Lignes& TableDeclarations::lignes()
{
    if (!lignes_)
        lignes_ = std::make_unique<Lignes>();
    return *lignes_;
}

const std::string& TableDeclarations::lire(std::size_t r, std::size_t c) const
{
    // Static, so that the reference returned for a table not made outlives the call.
    static const std::string vide;
    return lignes_ ? (*lignes_)[r][c] : vide;
}

void TableDeclarations::vider(std::size_t premiere, std::size_t derniere)
{
    if (!lignes_)
        return;
    for (Ligne& ligne : *lignes_)
        for (std::size_t c = premiere; c <= derniere && c < ligne.size(); ++c)
            ligne[c].clear();
}

void videdeclarations()
{
    tabcmdutil.vider(0, 64);
}

// A number line: its value, the position moved past the line end.
static long lirenombre(std::string_view donnees, std::size_t& position)
{
    const std::size_t fin = std::min(donnees.find('\n', position), donnees.size());
    std::string_view ligne = donnees.substr(position, fin - position);
    if (!ligne.empty() && ligne.back() == '\r')
        ligne.remove_suffix(1);
    // Kept within the data even when no line end was found, because lirechamp subtracts position
    // from the size.
    position = std::min(fin + 1, donnees.size());
    const double valeur = numtext::val(ligne);
    if (!std::isfinite(valeur) || valeur < -2147483648.0 || valeur > 2147483647.0)
        return 0;
    return static_cast<long>(valeur);
}

static std::string lirechamp(std::string_view donnees, std::size_t& position)
{
    const long longueur = lirenombre(donnees, position);
    const std::size_t reste = donnees.size() - position;
    // The two extra characters are the line end: for length 3 and "ABC\r\n", 5 are passed and 3
    // kept. A length of 200 with 3 characters left takes those 3.
    const std::size_t aprendre = std::min(reste, static_cast<std::size_t>(std::max(0L, longueur + 2)));
    const std::size_t agarder = std::min(aprendre, static_cast<std::size_t>(std::max(0L, longueur)));
    std::string champ = cp1252::trim(donnees.substr(position, agarder));
    position += aprendre;
    return champ == "#" ? std::string() : champ;
}

void liredeclarations(std::string_view donnees, std::size_t& position, int n)
{
    videdeclarations();
    position = std::min(position, donnees.size());
    for (int c = 2; c <= n; ++c) {
        // Each field uses up at least one character while data remains, so even a huge n ends
        // here.
        if (position >= donnees.size())
            return; // the rest of the fields stay empty
        for (int r = 0; r < nblignescmdutil; ++r) {
            std::string champ = lirechamp(donnees, position);
            // The table was emptied: an empty field needs no texts made.
            if (c < nbcolonnescmdutil && (!champ.empty() || tabcmdutil.faite()))
                tabcmdutil[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = std::move(champ);
        }
    }
}

} // namespace Module1
