#include "platform/media/conversionavi.h"

#include "platform/text/cp1252.h"

#include <cstdio>

namespace media
{

namespace
{

// Cuts `texte` up to `motif` plus `plus` more characters (found without
// regard to case) and trims it; false when the motif is missing.
bool couper(std::string& texte, const std::string& motif, std::size_t plus)
{
    const std::size_t p = cp1252::lower(texte).find(motif);
    if (p == std::string::npos)
        return false;
    const std::size_t fin = std::min(texte.size(), p + motif.size() + plus);
    texte = cp1252::trim(texte.substr(fin));
    return true;
}

// The first "," outside brackets: a pixel format such as
// "yuvj420p(pc, bt470bg/unknown/unknown)" is one field.
std::size_t virgule(const std::string& texte)
{
    int profondeur = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '(')
            ++profondeur;
        else if (texte[i] == ')' && profondeur > 0)
            --profondeur;
        else if (texte[i] == ',' && profondeur == 0)
            return i;
    }
    return std::string::npos;
}

bool couperchamp(std::string& texte)
{
    const std::size_t p = virgule(texte);
    if (p == std::string::npos)
        return false;
    texte = cp1252::trim(texte.substr(std::min(texte.size(), p + 2)));
    return true;
}

// A positive whole number written with digits only.
int entierpositif(const std::string& t)
{
    if (t.empty() || t.size() > 6)
        return 0;
    int n = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

} // namespace

std::string choisircodec(const std::string& liste)
{
    const std::string l = cp1252::lower(cp1252::trim(liste));
    if (l.find("libxvid") != std::string::npos)
        return "libxvid";
    if (l.find("msmpeg4v2") != std::string::npos)
        return "msmpeg4v2";
    return {};
}

std::string rapportapresentree(const std::string& sortie)
{
    const std::string l = cp1252::lower(sortie);
    std::size_t p = 0;
    while (p < l.size()) {
        std::size_t debut = p;
        while (debut < l.size() && (l[debut] == ' ' || l[debut] == '\t'))
            ++debut;
        const std::size_t fin = l.find('\n', p);
        if (l.compare(debut, 5, "input") == 0)
            return fin == std::string::npos ? std::string() : cp1252::trim(sortie.substr(fin + 1));
        if (fin == std::string::npos)
            break;
        p = fin + 1;
    }
    return {};
}

TailleVideo lirerapport(const std::string& rapport)
{
    TailleVideo t;
    std::string r = cp1252::trim(rapport);
    if (!couper(r, "duration", 1) || !couper(r, "video", 1) || !couperchamp(r) || !couperchamp(r))
        return t;
    const std::size_t fin = virgule(r);
    if (fin == std::string::npos)
        return t;
    std::string champ = cp1252::trim(r.substr(0, fin));
    if (const std::size_t crochet = champ.find('['); crochet != std::string::npos)
        champ = cp1252::trim(champ.substr(0, crochet));
    const std::size_t x = cp1252::lower(champ).find('x');
    if (x == std::string::npos)
        return t;
    t.largeur = entierpositif(champ.substr(0, x));
    t.hauteur = entierpositif(champ.substr(x + 1));
    if (t.largeur <= 0 || t.hauteur <= 0 || !couperchamp(r) || !couperchamp(r))
        return t;
    char aspect[32];
    std::snprintf(aspect, sizeof aspect, "%.4f", double(t.largeur) / double(t.hauteur));
    t.aspect = aspect;
    for (char& c : t.aspect)
        if (c == ',')
            c = '.';
    t.valide = true;
    return t;
}

std::vector<std::string> argumentsconversion(const std::string& source, const std::string& destination,
                                             const TailleVideo& taille, int cadence, const std::string& codec)
{
    return {"-y",
            "-i",
            source,
            "-aspect",
            taille.aspect,
            "-s",
            std::to_string(taille.largeur) + "x" + std::to_string(taille.hauteur),
            "-an",
            "-r",
            std::to_string(cadence),
            "-qmin",
            "1",
            "-qmax",
            "4",
            "-vcodec",
            codec,
            destination};
}

} // namespace media
