/*
 * Reads the start options by line position into an object the caller supplies. Each line is cut at
 * its first comma and trimmed, then taken as a flag, a number or text. Fields are set one by one,
 * so those without a line keep their values.
 */
#include "start/options.h"

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

#include <cmath>
#include <vector>

namespace Module1
{

OptionsDemarrage optionsdemarrage;

// A line's value: the text up to its first comma.
static std::string valeur(const std::string& ligne)
{
    // Without a comma find gives npos, and substr then takes the whole line.
    return cp1252::trim(ligne.substr(0, ligne.find(',')));
}

static int16_t drapeau(const std::string& ligne)
{
    return numtext::val(valeur(ligne)) == 1 ? -1 : 0;
}

// The low 16 bits of the line's number taken as a 32-bit whole number.
static int16_t entier16(const std::string& ligne)
{
    int32_t n = 0;
    if (!numtext::toInt32(numtext::val(valeur(ligne)), n))
        return 0;
    // 65537 gives 1; 40000 gives -25536, as the top bit becomes the sign.
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(n) & 0xFFFFu));
}

bool lireoptions(const std::string& chemin, OptionsDemarrage& options)
{
    std::vector<std::string> lignes;
    if (!fichiers::estFichier(chemin) || !fichiers::lireLignes(chemin, lignes))
        return false;

    // The order here is the order of the lines in the file.
    int16_t* const drapeaux[] = {
        &options.verroumotdepasse,   &options.demarrerbureau,       &options.modeclient,
        &options.programmesintegres, &options.sitetelechargement,   &options.logicielsmanager,
        &options.menudemarrer,       &options.logicielsbarretaches, &options.siteshtml};
    for (std::size_t i = 0; i < 9 && i < lignes.size(); ++i)
        *drapeaux[i] = drapeau(lignes[i]);
    if (lignes.size() > 9)
        options.bureaudemarrage = entier16(lignes[9]);
    if (lignes.size() > 10) {
        options.motdepasse = valeur(lignes[10]);
        if (options.motdepasse == "?")
            options.motdepasse.clear();
    }
    return true;
}

} // namespace Module1
