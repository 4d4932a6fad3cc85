// Wrap and justification by measured width.
#include "script/gadgets/lignes.h"

#include "platform/gdi/texte.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/ciblesdessin.h"

namespace Vexo2
{

namespace
{

// Gives one more piece than there are separators, so an empty text yields one empty piece and "ab
// cd" cut at " " yields "ab", "" and "cd". The separator must not be empty: find would then match
// at debut each time and the loop would not advance.
std::vector<std::string> decouper(const std::string& texte, std::string_view separateur)
{
    std::vector<std::string> morceaux;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = texte.find(separateur, debut);
        if (fin == std::string::npos) {
            morceaux.push_back(texte.substr(debut));
            return morceaux;
        }
        morceaux.push_back(texte.substr(debut, fin - debut));
        debut = fin + separateur.size();
    }
}

// Removes spaces only, not tabs; a text made of nothing but spaces becomes empty.
std::string rogner(const std::string& t)
{
    const std::size_t d = t.find_first_not_of(' ');
    if (d == std::string::npos)
        return {};
    return t.substr(d, t.find_last_not_of(' ') - d + 1);
}

} // namespace

Mesure mesurecible(int cible)
{
    // Only the target's number is captured, so the target is looked up again at each measurement.
    return [cible](std::string_view t) {
        const Vexo::dessin::Cible c = Vexo::dessin::cible(cible);
        return c ? gdi::GetTextExtentPoint32(c.dc(), t).width() : 0;
    };
}

std::vector<std::string> couperlignes(const Mesure& mesure, const std::string& texte, int largeur,
                                      bool justifier)
{
    std::vector<std::string> lignes;
    for (const std::string& paragraphe : decouper(texte, "\r\n")) {
        if (mesure(paragraphe) <= largeur) {
            lignes.push_back(paragraphe);
            continue;
        }
        std::string ligne;
        for (const std::string& mot : decouper(paragraphe, " ")) {
            // The first word is taken unmeasured, which lets a word too wide stand alone. An empty
            // word also leaves the line empty, so in a paragraph being wrapped the leading spaces
            // disappear.
            if (ligne.empty()) {
                ligne = mot;
                continue;
            }
            const std::string candidat = ligne + " " + mot;
            if (mesure(candidat) > largeur) {
                // Lines are widened only when the next word overflows them; the last one leaves
                // through the push after the loop and keeps its spacing.
                lignes.push_back(justifier ? justifierligne(mesure, ligne, largeur) : ligne);
                ligne = mot;
            } else {
                ligne = candidat;
            }
        }
        if (!ligne.empty())
            lignes.push_back(ligne);
    }
    return lignes;
}

std::vector<std::string> couperlignes(int cible, const std::string& texte, int largeur, bool justifier)
{
    return couperlignes(mesurecible(cible), texte, largeur, justifier);
}

std::string justifierligne(const Mesure& mesure, const std::string& texte, int largeur)
{
    std::string ligne = rogner(texte);
    // The loop below needs at least one gap: without a space, its search would restart for ever.
    // Trimming first ensures that each gap lies between two words.
    if (ligne.empty() || mesure(ligne) >= largeur || ligne.find(' ') == std::string::npos)
        return ligne;
    const int espace = mesure(" ");
    if (espace <= 0)
        return ligne;
    // The gaps are the runs of spaces; each pass adds one to each, left to right.
    std::size_t position = 0;
    for (;;) {
        position = ligne.find(' ', position);
        if (position == std::string::npos) {
            position = ligne.find(' ');
            continue;
        }
        ligne.insert(position, 1, ' ');
        // Steps over the run just widened to the next word, otherwise the same gap would be found
        // again. With 10 pixels a character, "a b c" in 80 grows to 60 (first gap), 70 (second),
        // then 80 (first again) and stops, as 90 would not fit.
        position = ligne.find_first_not_of(' ', position);
        // A space adds at least a pixel: the bound only guards odd measures.
        if (mesure(ligne) + espace > largeur || ligne.size() > texte.size() + std::size_t(largeur))
            return ligne;
    }
}

std::string justifierligne(int cible, const std::string& texte, int largeur)
{
    return justifierligne(mesurecible(cible), texte, largeur);
}

} // namespace Vexo2
