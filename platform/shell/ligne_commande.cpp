/*
 * Splits a command line with one index that moves over the text and is shared by all the readers.
 * The program name is read first by a rule of its own, then the arguments in turn; each reader
 * stops on the blank that ends its word or at the end of the line. Nothing is refused: a quote
 * left open runs to the end.
 */
#include "platform/shell/ligne_commande.h"

namespace processus
{

namespace
{

bool blanc(char c)
{
    return c == ' ' || c == '\t';
}

void sauterBlancs(std::string_view ligne, size_t& i)
{
    while (i < ligne.size() && blanc(ligne[i]))
        ++i;
}

std::string lireProgramme(std::string_view ligne, size_t& i)
{
    std::string programme;
    bool entreGuillemets = false;
    for (; i < ligne.size(); ++i) {
        const char c = ligne[i];
        if (c == '"') {
            entreGuillemets = !entreGuillemets;
            continue;
        }
        if (!entreGuillemets && blanc(c))
            break;
        programme += c;
    }
    return programme;
}

std::string lireArgument(std::string_view ligne, size_t& i)
{
    std::string argument;
    bool entreGuillemets = false;
    while (i < ligne.size()) {
        const char c = ligne[i];
        if (c == '\\') {
            // The whole run is counted first, since its meaning depends on what follows. Three
            // before a quote give one backslash and a literal quote, which is stepped over; four
            // give two, and the quote is left for the next turn to act on.
            size_t fin = i;
            while (fin < ligne.size() && ligne[fin] == '\\')
                ++fin;
            const size_t nombre = fin - i;
            if (fin < ligne.size() && ligne[fin] == '"') {
                argument.append(nombre / 2, '\\');
                if (nombre % 2) {
                    argument += '"';
                    ++fin;
                }
            } else {
                argument.append(nombre, '\\');
            }
            i = fin;
            continue;
        }
        if (c == '"') {
            if (entreGuillemets && i + 1 < ligne.size() && ligne[i + 1] == '"') {
                argument += '"';
                i += 2;
                continue;
            }
            entreGuillemets = !entreGuillemets;
            ++i;
            continue;
        }
        if (!entreGuillemets && blanc(c))
            break;
        argument += c;
        ++i;
    }
    return argument;
}

} // namespace

std::vector<std::string> decouperLigne(std::string_view ligne)
{
    std::vector<std::string> morceaux;
    size_t i = 0;
    sauterBlancs(ligne, i);
    if (i >= ligne.size())
        return morceaux;
    morceaux.push_back(lireProgramme(ligne, i));
    for (;;) {
        sauterBlancs(ligne, i);
        // Tested after the blanks are skipped, so blanks at the end add no empty argument.
        if (i >= ligne.size())
            return morceaux;
        morceaux.push_back(lireArgument(ligne, i));
    }
}

} // namespace processus
