/*
 * Turns file paths into the rows, names and search answers of an MP3 list, using text alone and
 * never opening a file. A listing goes through selectionmp3, which filters and lowers the walked
 * paths, then listermp3, which splits each file name with separernom and counts runs of equal
 * names. Searching and renaming have their own helpers, and renaming splits a typed name by a
 * different rule from the listing. Nothing is kept between calls. Text is handled as single CP1252
 * bytes, and comparisons rely on it having been lowered beforehand.
 */
#include "tools/audio/bibliothequemp3.h"

#include "common/nompropre.h"
#include "platform/text/cp1252.h"

#include <cmath>
#include <cstring>

namespace Module1
{

namespace
{

// `motif` must not be empty: find would match at the same place for ever. The search resumes where
// the text was cut, not from the start.
void retirer(std::string& texte, const std::string& motif)
{
    for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p))
        texte.erase(p, motif.size());
}

std::string nomdefichier(const std::string& chemin)
{
    const std::size_t barre = chemin.rfind('\\');
    return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

bool finitparmp3(const std::string& p)
{
    // The comparison is exact, so the caller lowers the path first.
    return p.size() >= 4 && p.compare(p.size() - 4, 4, ".mp3") == 0;
}

// The letter a name is filed under: a small letter with an accent (or a
// ligature) under its base letter, "é" under "e", "œ" under "o";
// any other character as it is.
char initiale(char c)
{
    // The cases are CP1252 codes of small letters only; capitals are lowered by selectionmp3
    // before they get here.
    switch (static_cast<unsigned char>(c)) {
    case 0xE0:
    case 0xE1:
    case 0xE2:
    case 0xE3:
    case 0xE4:
    case 0xE5:
    case 0xE6:
        return 'a';
    case 0xE7:
        return 'c';
    case 0xE8:
    case 0xE9:
    case 0xEA:
    case 0xEB:
        return 'e';
    case 0xEC:
    case 0xED:
    case 0xEE:
    case 0xEF:
        return 'i';
    case 0xF1:
        return 'n';
    case 0xF2:
    case 0xF3:
    case 0xF4:
    case 0xF5:
    case 0xF6:
    case 0xF8:
    case 0x9C:
        return 'o';
    case 0x9A:
        return 's';
    case 0xF9:
    case 0xFA:
    case 0xFB:
    case 0xFC:
        return 'u';
    case 0xFD:
    case 0xFF:
        return 'y';
    case 0x9E:
        return 'z';
    default:
        return c;
    }
}

} // namespace

NomTitre separernom(std::string s)
{
    s = cp1252::lower(s);
    retirer(s, ".mp3");
    std::size_t sep = s.find('-');
    // A dash wins even when a colon stands before it: "a: b - c" splits at the dash into "a b" and
    // "c".
    if (sep == std::string::npos)
        sep = s.find(':');
    if (sep == std::string::npos)
        sep = s.find('(');
    if (sep == std::string::npos)
        return {cp1252::trim(s), {}};
    NomTitre r;
    // The bound also keeps substr from throwing when the separator is at or near the end; the
    // title is then empty.
    r.titre = sep + 2 < s.size() ? cp1252::trim(s.substr(sep + 2)) : std::string();
    std::string nom = cp1252::trim(s.substr(0, sep));
    for (const char* c : {"-", ":", "(", ")"})
        retirer(nom, c);
    // Trimmed a second time because taking out a bracket can bare a blank: "(live )" becomes "live
    // ".
    r.nom = cp1252::trim(nom);
    return r;
}

std::string numeroligne(int32_t k)
{
    std::string n = std::to_string(k);
    if (k < 100)
        n.insert(0, 3 - std::min<std::size_t>(3, n.size()), '0');
    return n;
}

std::vector<std::string> selectionmp3(const std::vector<std::string>& chemins, const std::string& c)
{
    std::vector<std::string> r;
    for (const std::string& entree : chemins) {
        const std::string p = cp1252::lower(cp1252::trim(entree));
        if (!finitparmp3(p))
            continue;
        const std::string nom = cp1252::lower(cp1252::trim(nomdefichier(p)));
        const char premier = nom.empty() ? '\0' : initiale(nom[0]);
        // "?" takes every MP3 file, and a key of several characters takes none. What is kept is
        // the trimmed, lowered path, not the one passed in.
        if (c == "?" || (c == "#" && premier >= '0' && premier <= '9') ||
            (c.size() == 1 && c != "#" && premier == c[0]))
            r.push_back(p);
    }
    return r;
}

ListageMp3 listermp3(std::vector<std::string> selection, const std::string& c, int minimum,
                     const std::function<double()>& aleatoire)
{
    ListageMp3 l;
    const bool hasard = c == "?";
    std::size_t n = selection.size();
    if (hasard && n > 10) {
        // Entries numbered from 1; entry f trades places with entry i.
        for (std::size_t i = 1; i <= n; ++i) {
            // The product lies in [0, n), so rounding gives 0 to n and f - 1 stays in range; 0
            // means no swap. With 11 files and 0.5, 5.5 rounds to 6.
            const auto f = static_cast<std::size_t>(std::nearbyint(aleatoire() * double(n)));
            if (f != 0 && f != i)
                std::swap(selection[i - 1], selection[f - 1]);
        }
    }
    // Cut only after the shuffle, so the 50 can come from the whole selection.
    if (hasard && n > 50)
        n = 50;
    std::string courant;
    int compte = 0;
    // Ends the current run. It must be called before `courant` changes and once more after the
    // loop, or the last run would be lost.
    const auto clore = [&] {
        if (!courant.empty() && (hasard || compte >= minimum))
            l.noms.push_back(nompropre(courant) + " (" + std::to_string(compte) + ")");
    };
    for (std::size_t k = 0; k < n; ++k) {
        const NomTitre nt = separernom(nomdefichier(selection[k]));
        l.lignes.push_back(
            {numeroligne(int32_t(k + 1)), nompropre(nt.nom), nompropre(nt.titre), selection[k]});
        // A file without a name gets a row but does not end the run: "orage", blank, "orage" still
        // counts 2.
        if (nt.nom.empty())
            continue;
        if (courant.empty()) {
            courant = nt.nom;
            compte = 1;
        } else if (nt.nom == courant) {
            ++compte;
        } else {
            clore();
            courant = nt.nom;
            compte = 1;
        }
    }
    clore();
    return l;
}

int ongletrecherche(const std::string& recherche)
{
    if (recherche.empty())
        return -1;
    const unsigned char k = static_cast<unsigned char>(recherche[0]);
    if (k >= '0' && k <= '9')
        return 27;
    if (k >= 'a' && k <= 'z')
        return k - 'a' + 1;
    if (k >= 'A' && k <= 'Z')
        return k - 'A' + 1;
    return -1;
}

bool garderrecherche(const std::string& chemin, const std::string& recherche, int mode,
                     const std::string& filtre)
{
    // Sought from the end a block at a time: a path's last "\" is near it.
    const void* barre = chemin.empty() ? nullptr : ::memrchr(chemin.data(), '\\', chemin.size());
    const std::size_t debut = barre ? std::size_t(static_cast<const char*>(barre) - chemin.data()) + 1 : 0;
    // A view into `chemin`, so nothing is copied.
    const std::string_view nom = cp1252::trimmed(std::string_view(chemin).substr(debut));
    if (mode == 0)
        return nom.find(recherche) != std::string_view::npos;
    const std::size_t l = recherche.size();
    // The length test comes first because it guards nom[l + 1]. For "orage" in "orage -
    // pluie.mp3", l is 5 and nom[6] is the dash.
    if (l + 1 >= nom.size() || nom[l + 1] != '-' || nom.compare(0, l, recherche) != 0)
        return false;
    return cp1252::trimmed(filtre).empty() || nom.find(filtre) != std::string_view::npos;
}

std::string nomdentree(const std::string& entree)
{
    std::string t = entree;
    const std::size_t p = t.find('(');
    if (p != std::string::npos && p >= 1)
        t = t.substr(0, p);
    return cp1252::trim(t);
}

std::string affichageligne(const std::string& nom, const std::string& titre)
{
    return nompropre(cp1252::trim(nom)) + " - " + nompropre(cp1252::trim(titre));
}

NomTitre separerrenommage(const std::string& n)
{
    std::size_t k = n.find('-');
    if (k == std::string::npos)
        k = n.find(':');
    if (k == std::string::npos)
        k = n.find('(');
    // The title: the text two characters after the separator (one blank
    // taken to follow it); without a separator, all but the first character.
    const std::size_t debut = k == std::string::npos ? 1 : k + 2;
    NomTitre r;
    r.titre = debut < n.size() ? cp1252::trim(n.substr(debut)) : std::string();
    std::string nom = n;
    // Skipped for an empty title, on which retirer would never end.
    if (!r.titre.empty())
        retirer(nom, r.titre);
    for (const char* c : {"-", ":", "(", ")"})
        retirer(nom, c);
    r.nom = cp1252::trim(nom);
    return r;
}

std::string cheminrenomme(const std::string& chemin, const std::string& affichage, const NomTitre& nt)
{
    const std::string q = cp1252::lower(chemin), d = cp1252::lower(affichage);
    // Without a shown text there is nothing to replace, but the path still comes back in lower
    // case.
    if (d.empty())
        return q;
    return cp1252::trim(cp1252::replaceAll(q, d, nt.nom + " - " + nt.titre));
}

} // namespace Module1
