/*
 * Converts a module sheet between one text and its fields, and checks a sheet's labels and
 * declarations. The text is the code, the mark "####", then fields separated by "|": sixteen rows
 * of four and the help text. Fields are known only by their position, which is why labels
 * containing a separator are refused.
 */
#include "desk/fichiers/fichemodule.h"

#include "platform/text/cp1252.h"

#include <vector>

namespace Module1
{

std::optional<FicheModule> lirefichemodule(std::string_view texte)
{
    const std::size_t marque = texte.find("####");
    // A sheet needs something before the mark; a text without the mark, or starting with it, is no
    // sheet.
    if (marque == std::string_view::npos || marque == 0)
        return std::nullopt;
    FicheModule f;
    // The code, its blanks and line ends at both ends left out.
    std::string_view code = texte.substr(0, marque);
    auto blanc = [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; };
    while (!code.empty() && blanc(code.front()))
        code.remove_prefix(1);
    while (!code.empty() && blanc(code.back()))
        code.remove_suffix(1);
    f.code = std::string(code);
    std::vector<std::string> champs;
    const std::string_view reste = texte.substr(marque + 4);
    std::size_t debut = 0;
    // Splits at each "|" and keeps empty fields, so positions hold. A written sheet gives 66
    // pieces: 64 for the rows, the help text, and an empty one after the last "|".
    for (;;) {
        const std::size_t fin = reste.find('|', debut);
        champs.emplace_back(
            reste.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
        if (fin == std::string_view::npos)
            break;
        debut = fin + 1;
    }
    // Fields past the end read as empty, so a shortened sheet still loads, with its last rows
    // blank and unused.
    auto champ = [&](std::size_t k) { return k < champs.size() ? champs[k] : std::string(); };
    for (std::size_t r = 0; r < 16; ++r) {
        // Row r takes fields 4r to 4r + 3: row 2 has 8 to 11, and row 15 ends at 63, just before
        // the help text.
        LigneModule& l = f.lignes[r];
        l.sorte = champ(4 * r);
        l.libelle = champ(4 * r + 1);
        l.nom = champ(4 * r + 2);
        l.utilisee = champ(4 * r + 3) == "1";
    }
    f.aide = champ(64);
    return f;
}

std::string ecrirefichemodule(const FicheModule& fiche)
{
    // The line end before the mark is not part of the code; the reader strips it along with other
    // blanks at both ends.
    std::string r = fiche.code + "\r\n####";
    for (const LigneModule& l : fiche.lignes)
        r += l.sorte + "|" + l.libelle + "|" + l.nom + "|" + (l.utilisee ? "1" : "0") + "|";
    return r + fiche.aide + "|";
}

std::string libelleinterdit(std::string_view libelle)
{
    // A "|" inside a label would split it in two and shift each later field by one place. The \xE9
    // is an e with an acute accent in Windows-1252.
    if (libelle.find('|') != std::string_view::npos || libelle.find("####") != std::string_view::npos)
        return "Ce libell\xE9 ne peut pas contenir | ni ####.";
    return {};
}

bool declarationvalide(const std::array<LigneModule, 16>& lignes, std::string_view script)
{
    int couleurs = 0, polices = 0, tailles = 0;
    for (const LigneModule& l : lignes) {
        if (!l.utilisee)
            continue;
        const std::string nom = cp1252::trim(l.nom);
        // A used row must have a name that occurs in the script between exclamation marks: "fond"
        // needs "!fond!", in the same case. Unused rows were skipped above and may be left blank.
        if (nom.empty() || script.find("!" + nom + "!") == std::string_view::npos)
            return false;
        // Each comparison adds 1 or 0, so the counters hold the used rows of each sort for the
        // limits below.
        couleurs += l.sorte == "C";
        polices += l.sorte == "F";
        tailles += l.sorte == "H";
    }
    return couleurs <= 6 && polices <= 1 && tailles <= 1;
}

std::string ficheinterdite(const FicheModule& fiche)
{
    // Unused rows are checked too, because they are written to the sheet like the others. The
    // first refusal found is returned; an empty text means that none was.
    for (const LigneModule& l : fiche.lignes)
        for (const std::string* champ : {&l.libelle, &l.nom})
            if (std::string refus = libelleinterdit(*champ); !refus.empty())
                return refus;
    return libelleinterdit(fiche.aide);
}

} // namespace Module1
