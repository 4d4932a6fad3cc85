/*
 * Turns elements into text lines and back, and reads and writes files made of a count followed by
 * one line per element. The table champs fixes the field order for both directions: ligneelement
 * writes by it and poserchamp reads by it, so moving an entry changes the meaning of files already
 * written. On reading, lirelignespao checks the file and keeps the counted lines, couperbarres
 * splits each one and remplirelement fills an element from the parts.
 */
#include "script/layout/lignepao.h"

#include <cmath>
#include <variant>

#include "platform/fs/fichiers.h"
#include "platform/text/numbers.h"
#include "script/instructions/outilsfichiers.h"

namespace Vexo2
{

namespace
{

using Champ = std::variant<std::string ElementPao::*, uint8_t ElementPao::*, int16_t ElementPao::*,
                           int32_t ElementPao::*>;

// The fields in line order.
const std::array<Champ, nbchamps> champs = {
    &ElementPao::cle,
    &ElementPao::nompage,
    &ElementPao::nomelement,
    &ElementPao::typebordure,
    &ElementPao::epaisseurbordure,
    &ElementPao::couleurbordure,
    &ElementPao::couleurfond,
    &ElementPao::gauche,
    &ElementPao::haut,
    &ElementPao::largeur,
    &ElementPao::hauteur,
    &ElementPao::visible,
    &ElementPao::modifiable,
    &ElementPao::couleurtexte,
    &ElementPao::taillepolice,
    &ElementPao::gras,
    &ElementPao::italique,
    &ElementPao::souligne,
    &ElementPao::modeimage,
    &ElementPao::alignimageh,
    &ElementPao::alignimagev,
    &ElementPao::couleurtransparente,
    &ElementPao::aligntexte,
    &ElementPao::positiontexteh,
    &ElementPao::positiontextev,
    &ElementPao::largeurcolonne,
    &ElementPao::extraoctet,
    &ElementPao::longueurmax,
    &ElementPao::modeevenement,
    &ElementPao::scriptevenement,
    &ElementPao::blocevenement,
    &ElementPao::groupe,
    &ElementPao::police,
    &ElementPao::fichierimage,
    &ElementPao::textebloc,
    &ElementPao::extratexte,
};

constexpr char barre = 0x1F, saut = 0x1E;

// CR LF and a lone CR both become one mark, so a lone CR comes back from decoder as CR LF. A lone
// LF is kept as it is. For example a|b, CR LF, c is coded as five bytes: a, 1F, b, 1E, c.
std::string coder(const std::string& t)
{
    std::string r;
    r.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '|') {
            r += barre;
        } else if (c == '\r') {
            r += saut;
            if (i + 1 < t.size() && t[i + 1] == '\n')
                ++i;
        } else {
            r += c;
        }
    }
    return r;
}

std::string decoder(const std::string& t)
{
    if (t.find_first_of("\x1E\x1F") == std::string::npos)
        return t;
    std::string r;
    r.reserve(t.size() + 8);
    for (char c : t) {
        if (c == barre)
            r += '|';
        else if (c == saut)
            r += "\r\n";
        else
            r += c;
    }
    return r;
}

// A numeric part rounded halves to even; false when no value fits [bas, haut].
bool lirevaleur(const std::string& partie, double bas, double haut, int64_t& v)
{
    // Rounding comes before the range test: for a byte field 255.4 becomes 255 and is accepted,
    // while 256 is refused. 2.5 gives 2 and 3.5 gives 4.
    const double x = numtext::roundHalfEven(numtext::val(partie));
    // Written as a negated test so that a NaN, which fails every comparison, is refused before the
    // cast.
    if (!(x >= bas && x <= haut))
        return false;
    v = static_cast<int64_t>(x);
    return true;
}

// Splits file bytes into lines: at CR (a LF right after it skipped); a file
// without any CR is split at LF. A last line without line end still counts.
std::vector<std::string> couperlignesfichier(const std::string& octets)
{
    std::vector<std::string> lignes;
    // One CR anywhere settles the separator for the whole file; a LF that does not follow a CR
    // separator then stays inside its line.
    const char fin = octets.find('\r') == std::string::npos ? '\n' : '\r';
    std::size_t debut = 0;
    // Stopping at the end of the bytes means a final line end adds no empty line, and empty input
    // gives no lines at all.
    while (debut < octets.size()) {
        std::size_t p = octets.find(fin, debut);
        if (p == std::string::npos) {
            lignes.push_back(octets.substr(debut));
            break;
        }
        lignes.push_back(octets.substr(debut, p - debut));
        debut = p + 1;
        if (fin == '\r' && debut < octets.size() && octets[debut] == '\n')
            ++debut;
    }
    return lignes;
}

} // namespace

// Empty parts are kept because a part's position is its field index: a||b gives three parts, the
// middle one empty. An empty text gives one empty part.
std::vector<std::string> couperbarres(const std::string& texte)
{
    std::vector<std::string> parties;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t p = texte.find('|', debut);
        if (p == std::string::npos) {
            parties.push_back(texte.substr(debut));
            return parties;
        }
        parties.push_back(texte.substr(debut, p - debut));
        debut = p + 1;
    }
}

std::string ligneelement(const ElementPao& e)
{
    std::string ligne;
    ligne.reserve(160 + e.textebloc.size());
    for (int i = 0; i < nbchamps; ++i) {
        if (i > 0)
            ligne += '|';
        std::visit(
            [&](auto membre) {
                using T = std::remove_cvref_t<decltype(e.*membre)>;
                if constexpr (std::is_same_v<T, std::string>)
                    ligne += coder(e.*membre);
                else
                    ligne += std::to_string(static_cast<int64_t>(e.*membre));
            },
            champs[static_cast<std::size_t>(i)]);
    }
    return ligne;
}

// A number that does not fit the field's type leaves the field as it was: 300 for groupe, a byte,
// changes nothing. A text field is always replaced.
void poserchamp(ElementPao& e, int index, const std::string& partie)
{
    if (index < 0 || index >= nbchamps)
        return;
    std::visit(
        [&](auto membre) {
            using T = std::remove_cvref_t<decltype(e.*membre)>;
            if constexpr (std::is_same_v<T, std::string>) {
                e.*membre = decoder(partie);
            } else {
                int64_t v = 0;
                // The range comes from the member's own type, so the cast that follows cannot lose
                // digits.
                if (lirevaleur(partie, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v))
                    e.*membre = static_cast<T>(v);
            }
        },
        champs[static_cast<std::size_t>(index)]);
}

void remplirelement(ElementPao& e, const std::vector<std::string>& parties, int debut)
{
    // A short line leaves the remaining fields at their present values, and parts beyond the last
    // field are ignored. Fields before debut are not touched either.
    const int n = std::min<int>(nbchamps, static_cast<int>(parties.size()));
    for (int i = debut; i < n; ++i)
        poserchamp(e, i, parties[static_cast<std::size_t>(i)]);
}

bool fichierpaoexiste(const std::string& chemin)
{
    // A negative answer counts as no file, and so do a folder, a hidden file and a system file.
    const int32_t a = Vexo::outils::attributs(chemin);
    return a >= 0 &&
           (a & (Vexo::outils::attrdossier | Vexo::outils::attrcache | Vexo::outils::attrsysteme)) == 0;
}

int32_t comptepao(const std::string& tete)
{
    int32_t n = 0;
    if (!numtext::toInt32(numtext::roundHalfEven(numtext::val(tete)), n))
        return 0;
    // A negative count becomes 0, so callers can cast the result to an unsigned size.
    return std::max(n, 0);
}

// On failure the caller must not rely on fichier: tete is already set when the line count proves
// too small.
bool lirelignespao(const std::string& chemin, FichierPao& fichier)
{
    if (!fichierpaoexiste(chemin))
        return false;
    std::string octets;
    if (!fichiers::lire(chemin, octets))
        return false;
    std::vector<std::string> lignes = couperlignesfichier(octets);
    // Guarantees that front() below has a line to read when the file is empty.
    if (lignes.empty())
        lignes.emplace_back();
    // The count ends at a comma; what follows it is the first element line.
    std::string premiere = lignes.front();
    // A first line of 2,3:1|Un gives the count 2 and leaves 3:1|Un as the first element line.
    // Without a comma the whole line is the count and is removed.
    const std::size_t virgule = premiere.find(',');
    fichier.tete = premiere.substr(0, virgule);
    if (virgule != std::string::npos)
        lignes.front() = premiere.substr(virgule + 1);
    else
        lignes.erase(lignes.begin());
    const int32_t n = comptepao(fichier.tete);
    // Every element needs its line: a file that holds fewer is damaged.
    if (static_cast<std::size_t>(n) > lignes.size())
        return false;
    // Cannot grow the list, since the count was checked just above; it only drops lines beyond the
    // count.
    lignes.resize(static_cast<std::size_t>(n));
    fichier.lignes = std::move(lignes);
    return true;
}

bool lirefichierpao(const std::string& chemin, ListePao& liste)
{
    FichierPao f;
    if (!lirelignespao(chemin, f))
        return false;
    // Elements are built in a separate list, so a failed read leaves the caller's list as it was.
    // Each starts from the default values, which a short line keeps for its missing fields.
    ListePao lus(f.lignes.size());
    for (std::size_t i = 0; i < f.lignes.size(); ++i)
        remplirelement(lus[i], couperbarres(f.lignes[i]));
    liste = std::move(lus);
    return true;
}

bool ecrirefichierpao(const std::string& chemin, const std::vector<std::string>& lignes)
{
    // The count must equal the number of lines that follow, since lirelignespao refuses a larger
    // one and drops what exceeds a smaller one.
    std::string octets = std::to_string(lignes.size()) + "\r\n";
    for (const std::string& l : lignes) {
        octets += l;
        octets += "\r\n";
    }
    return fichiers::ecrire(chemin, octets);
}

bool ecrirefichierpao(const std::string& chemin, const ListePao& liste)
{
    std::vector<std::string> lignes;
    lignes.reserve(liste.size());
    for (const ElementPao& e : liste)
        lignes.push_back(ligneelement(e));
    return ecrirefichierpao(chemin, lignes);
}

} // namespace Vexo2
