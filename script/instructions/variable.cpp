// VARIABLE: the locals of any script of the program, and their save areas
// (one per script, one common to all scripts).
#include "script/instructions/instructions.h"
#include "script/instructions/outils.h"

#include <memory>

namespace Vexo
{

std::array<double, 641> sauvelocales{};
std::array<double, 11> sauvecommune{};
std::array<std::string, 11> sauvetextecommune;

namespace
{
std::unique_ptr<std::array<std::string, 641>> textesgardes;
} // namespace

std::array<std::string, 641>& sauvetextes()
{
    if (!textesgardes)
        textesgardes = std::make_unique<std::array<std::string, 641>>();
    return *textesgardes;
}

void viderSauvetextes()
{
    if (textesgardes)
        for (auto& t : *textesgardes)
            t.clear();
}

namespace
{

// Entry of local n of script s in the chosen area (0 per script, 1 common).
std::size_t entree(int32_t s, int n, int magasin)
{
    return static_cast<std::size_t>(magasin == 1 ? n : (s / 10 - 1) * 10 + n);
}
double& sauvenombre(int32_t s, int n, int magasin)
{
    return magasin == 1 ? sauvecommune[entree(s, n, 1)] : sauvelocales[entree(s, n, 0)];
}
std::string& sauvetexte(int32_t s, int n, int magasin)
{
    return magasin == 1 ? sauvetextecommune[entree(s, n, 1)] : sauvetextes()[entree(s, n, 0)];
}

// The locals of script s; an empty slot ends the run (status 5). Scripts
// from 650 on name no slot of the store and count as empty.
int32_t localesou5(int32_t s)
{
    int32_t l = outils::locales(s);
    if (l == 0)
        etatexec = etatfin;
    return l;
}

// A to D: one local of any script.
void unelocale(uint8_t lettre)
{
    lirenombres(2, 1);
    if (etatexec != 0)
        return;
    int32_t s = static_cast<int32_t>(borner(tabargs[0], 10, 65535));
    int n = static_cast<int>(borner(tabargs[1], 0, 9));
    int32_t l = localesou5(s);
    if (l == 0)
        return;
    switch (lettre) {
    case 'A':
        rendrenombre(reel(l + 8 * n));
        return;
    case 'B':
        // The destination's own text, never its bound element.
        if (!outils::destinationtexte())
            return;
        if (indtexte < nbvartextes)
            vartextes[static_cast<std::size_t>(indtexte)] = outils::textelocal(s, n);
        return;
    case 'C':
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        poserreel(l + 8 * n, valnum);
        return;
    default:
        lireoperande(modetexte);
        if (etatexec != 0)
            return;
        outils::textelocal(s, n) = valtexte;
        return;
    }
}

// E and F: the ten locals of a script.
void dixlocales(bool textes)
{
    lirenombres(3, 1);
    if (etatexec != 0)
        return;
    int32_t s = static_cast<int32_t>(borner(tabargs[0], 10, 640));
    int mode = static_cast<int>(borner(tabargs[1], 0, 3));
    int magasin = static_cast<int>(borner(tabargs[2], 0, 1));
    int32_t l = localesou5(s);
    if (l == 0)
        return;
    for (int n = 0; n < 10; ++n) {
        if (textes) {
            std::string& v = outils::textelocal(s, n);
            switch (mode) {
            case 0:
                v.clear();
                break;
            case 1:
                sauvetexte(s, n, magasin).clear();
                break;
            case 2:
                sauvetexte(s, n, magasin) = v;
                break;
            default:
                v = sauvetexte(s, n, magasin);
                break;
            }
            continue;
        }
        int32_t a = l + 8 * n;
        switch (mode) {
        case 0:
            poserreel(a, 0);
            break;
        case 1:
            sauvenombre(s, n, magasin) = 0;
            break;
        case 2:
            sauvenombre(s, n, magasin) = reel(a);
            break;
        default:
            poserreel(a, sauvenombre(s, n, magasin));
            break;
        }
    }
}

// G and H: one local of a script and its saved copy.
void copielocale(bool texte)
{
    lirenombres(4, 1);
    if (etatexec != 0)
        return;
    int32_t s = static_cast<int32_t>(borner(tabargs[0], 10, 640));
    int n = static_cast<int>(borner(tabargs[1], 0, 9));
    int mode = static_cast<int>(borner(tabargs[2], 0, 2));
    int magasin = static_cast<int>(borner(tabargs[3], 0, 1));
    int32_t l = localesou5(s);
    if (l == 0)
        return;
    if (texte) {
        std::string& v = outils::textelocal(s, n);
        if (mode == 0)
            sauvetexte(s, n, magasin).clear();
        else if (mode == 1)
            sauvetexte(s, n, magasin) = v;
        else
            v = sauvetexte(s, n, magasin);
        return;
    }
    int32_t a = l + 8 * n;
    if (mode == 0)
        sauvenombre(s, n, magasin) = 0;
    else if (mode == 1)
        sauvenombre(s, n, magasin) = reel(a);
    else
        poserreel(a, sauvenombre(s, n, magasin));
}

} // namespace

void execvariable()
{
    uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A':
    case 'B':
    case 'C':
    case 'D':
        unelocale(lettre);
        break;
    case 'E':
        dixlocales(false);
        break;
    case 'F':
        dixlocales(true);
        break;
    case 'G':
        copielocale(false);
        break;
    case 'H':
        copielocale(true);
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
