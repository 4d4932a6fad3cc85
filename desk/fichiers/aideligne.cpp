/*
 * Turns a caret position in a script into the statement around it, takes that statement apart, and
 * finds the help page for its keyword and letter. The functions share no state and do not call
 * each other: a caller passes the text cut out by the first to the next ones. Positions are byte
 * offsets into the text given. Failure shows in the result (a length of 0, code 132, an empty list
 * or path). Only the page search reads the disk.
 */
#include "desk/fichiers/aideligne.h"

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

#include <algorithm>

namespace Module1
{

Selection instructionsouscurseur(std::string_view texte, std::size_t curseur, bool tabdebut)
{
    // A caret beyond the text counts as at its end, which keeps the backward scan inside the view.
    curseur = std::min(curseur, texte.size());
    std::size_t debut = curseur;
    auto coupe = [&](char c) { return c == '\r' || c == '\n' || (tabdebut && c == '\t'); };
    while (debut > 0 && !coupe(texte[debut - 1]))
        --debut;
    std::size_t fin = texte.find("\r\n", debut);
    if (fin == std::string_view::npos)
        fin = texte.size();
    auto blanc = [](char c) { return c == '\r' || c == '\n' || c == '\t' || c == ' '; };
    while (debut < fin && blanc(texte[debut]))
        ++debut;
    while (fin > debut && blanc(texte[fin - 1]))
        --fin;
    return {debut, fin - debut};
}

Instruction decouperinstruction(std::string_view instruction)
{
    std::string s(instruction);
    std::replace(s.begin(), s.end(), '\t', ' ');
    s = cp1252::trim(s);
    const std::size_t parenthese = s.find('(');
    // The empty test must come before back(), which is undefined on an empty string.
    if (s.empty() || s.back() != ')' || parenthese == std::string::npos)
        return {132, {}, {}};
    return {0, cp1252::trim(s.substr(0, parenthese)), s.substr(parenthese + 1, 1)};
}

std::vector<std::string> argumentsinstruction(std::string_view instruction)
{
    std::string s(instruction);
    std::replace(s.begin(), s.end(), '\t', ' ');
    s = cp1252::trim(s);
    const std::size_t p = s.find('(');
    std::vector<std::string> r;
    // An empty text has no "(", so back() is not reached. "END(A)" has p = 3 and 6 > 5, hence no
    // argument, while "END(A,)" goes on and gives one empty argument.
    if (p == std::string::npos || s.back() != ')' || p + 3 > s.size() - 1)
        return r;
    const std::string liste = s.substr(p + 3, s.size() - 1 - (p + 3));
    std::size_t debut = 0;
    for (;;) {
        const std::size_t virgule = liste.find(',', debut);
        r.push_back(liste.substr(debut, virgule == std::string::npos ? std::string::npos : virgule - debut));
        if (virgule == std::string::npos)
            return r;
        debut = virgule + 1;
    }
}

bool valeurrefusee(char sorte, std::string_view valeur, int nombrechoix)
{
    const bool dollar = valeur.find('$') != std::string_view::npos;
    switch (sorte) {
    case 'A':
    case 'C':
        return dollar;
    case 'D':
        return !dollar;
    case 'G': {
        const std::string v = cp1252::trim(valeur);
        if (v.empty())
            return true;
        if (!std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        // The length is tested first so that stol gets at most nine digits, which fit a 32-bit
        // long.
        return v.size() > 9 || std::stol(v) > nombrechoix;
    }
    default:
        return false;
    }
}

std::string ajouterblocscript(std::string texte, std::size_t debut)
{
    const std::string bloc = "#\r\n \r\n#\r\n";
    const std::size_t q = texte.find("\r\n", debut);
    if (q == std::string::npos)
        return texte + "\r\n" + bloc;
    // When the line end closes the text, q + 2 equals its size; compare accepts that position,
    // finds no "#", and the block is added at the end.
    if (texte.compare(q + 2, 1, "#") != 0)
        texte.insert(q + 2, bloc);
    return texte;
}

std::string pagelettre(const std::string& dossiermotscles, const std::vector<std::string>& categories,
                       const std::string& motcle, const std::string& lettre)
{
    std::vector<std::string> places;
    for (const std::string& c : categories)
        places.push_back(dossiermotscles + "\\" + cp1252::trim(c));
    places.push_back(dossiermotscles);
    for (const std::string& place : places) {
        if (!fichiers::estFichier(place + "\\" + motcle + ".rtf"))
            continue;
        const std::string dossier = place + "\\" + motcle;
        const std::string page = dossier + "\\" + lettre + ".rtf";
        // The search ends here even if a later place has the page, so that help never mixes two
        // categories' versions of a keyword.
        if (!fichiers::estDossier(dossier) || !fichiers::estFichier(page))
            return {};
        return page;
    }
    return {};
}

} // namespace Module1
