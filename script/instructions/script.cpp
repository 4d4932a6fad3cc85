// SCRIPT: the text block carried behind the statement, filled in with the
// running script's locals, written as a code file (A) or handed to a string
// variable (B).
//
// Statement body: letter, operands, the result operand, one zero byte, the
// block's bytes, a NUL; the statement's length counts all of it.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/instructions.h"
#include "script/instructions/outils.h"

namespace Vexo
{

namespace
{

// Steps over the result operand and gives the block up to its NUL (never
// past the statement's end), blanks trimmed, as a view of the statement.
// Answers false on a status.
bool lirebloc(int16_t mode, int32_t fin, std::string_view& bloc)
{
    lireoperande(mode);
    if (etatexec != 0)
        return false;
    ++ptrinstr; // the zero byte before the block
    bloc = {};
    const std::size_t taille = memoire.size();
    if (ptrinstr < fin && static_cast<uint32_t>(ptrinstr) < taille) {
        const char* debut = reinterpret_cast<const char*>(memoire.data()) + ptrinstr;
        std::size_t n = std::min(static_cast<std::size_t>(fin), taille) - static_cast<std::size_t>(ptrinstr);
        if (const void* zero = std::memchr(debut, 0, n))
            n = static_cast<std::size_t>(static_cast<const char*>(zero) - debut);
        bloc = cp1252::trimmed(std::string_view(debut, n));
    }
    return true;
}

// The placeholder [Vi], [Vi$], [vi] or [vi$] that begins at p in t: its
// length (4 or 5, the digit and whether it names the text local given back),
// 0 when there is none.
std::size_t marque(std::string_view t, std::size_t p, int& chiffre, bool& texte)
{
    if (t.size() - p < 4 || t[p] != '[' || (t[p + 1] != 'V' && t[p + 1] != 'v') || t[p + 2] < '0' ||
        t[p + 2] > '9')
        return 0;
    chiffre = t[p + 2] - '0';
    texte = t[p + 3] == '$';
    if (!texte)
        return t[p + 3] == ']' ? 4 : 0;
    return t.size() - p >= 5 && t[p + 4] == ']' ? 5 : 0;
}

bool contientmarque(std::string_view t)
{
    int chiffre;
    bool texte;
    for (std::size_t p = t.find('['); p != std::string_view::npos; p = t.find('[', p + 1)) {
        if (marque(t, p, chiffre, texte) != 0)
            return true;
    }
    return false;
}

// The placeholders replaced one name after the other, [V0], [V0$], [v0],
// [v0$], [V1] ... [v9$], each over the text the ones before left: a local's
// text that holds a placeholder, or makes one with what stands around it,
// is filled in turn by the names after its own.
void remplirparnoms(std::string& bloc, int32_t locales)
{
    std::string nombre;
    for (int i = 0; i < 10; ++i) {
        outils::nombreentexte(reel(locales + 8 * i), nbdecimales, nombre);
        const std::string& texte = outils::textelocal(scriptexec, i);
        for (int k = 0; k < 4; ++k) {
            // [Vi], [Vi$], [vi], [vi$]
            const bool estTexte = (k & 1) != 0;
            const char nom[] = {'[', k < 2 ? 'V' : 'v', static_cast<char>('0' + i), estTexte ? '$' : ']',
                                ']'};
            bloc = cp1252::replaceAll(std::move(bloc), std::string_view(nom, estTexte ? 5 : 4),
                                      estTexte ? texte : nombre);
        }
    }
}

// Puts the running script's locals into the placeholders [Vi], [Vi$], [vi]
// and [vi$] of bloc, into sortie. False when the running script's slot is
// empty.
//
// One pass over the block puts every placeholder's local in its place and
// writes as text only the numbers it meets. The placeholders of a block
// never overlap, so this is what replacing them name after name gives as
// long as no name is found again in what was put in: a new placeholder
// would have to stand in the result, across a local's text or where two
// pieces of the block were joined. A result holding a placeholder is made
// again name after name.
bool remplir(std::string_view bloc, std::string& sortie)
{
    const int32_t locales = outils::locales(scriptexec);
    if (locales == 0)
        return false;
    std::string nombre;
    sortie.clear();
    std::size_t debut = 0;
    int chiffre = 0;
    bool texte = false;
    for (std::size_t p = bloc.find('['); p != std::string_view::npos; p = bloc.find('[', p)) {
        const std::size_t n = marque(bloc, p, chiffre, texte);
        if (n == 0) {
            ++p;
            continue;
        }
        sortie.append(bloc, debut, p - debut);
        if (texte) {
            sortie += outils::textelocal(scriptexec, chiffre);
        } else {
            outils::nombreentexte(reel(locales + 8 * chiffre), nbdecimales, nombre);
            sortie += nombre;
        }
        p += n;
        debut = p;
    }
    if (debut == 0) {
        sortie.assign(bloc);
        return true;
    }
    sortie.append(bloc, debut, std::string_view::npos);
    if (contientmarque(sortie)) {
        sortie.assign(bloc);
        remplirparnoms(sortie, locales);
    }
    return true;
}

void ecrirefichier(int32_t fin)
{
    lirenombres(3, 1);
    if (etatexec != 0)
        return;
    int genre = static_cast<int>(borner(tabargs[0], 0, 2));
    int n = static_cast<int>(borner(tabargs[1], 0, 255));
    bool remplissage = borner(tabargs[2], 0, 1) == 1;
    int32_t resultat = ptrinstr;
    std::string_view lu;
    if (!lirebloc(modenombre, fin, lu))
        return;
    bool ecrit = false;
    std::string bloc;
    if (remplissage ? remplir(lu, bloc) : (bloc.assign(lu), true)) {
        std::string chemin = fichiercode(genre, n, true);
        // Safe replacement: an old file stays until the new one is complete.
        ecrit = !chemin.empty() && fichiers::ecrire(chemin, bloc + "\r\n") && fichiers::estFichier(chemin);
    }
    ptrinstr = resultat;
    rendrenombre(ecrit ? 1 : 0);
}

void rendrebloc(int32_t fin)
{
    bool remplissage = outils::nombre(0, 1) == 1;
    if (etatexec != 0)
        return;
    int32_t resultat = ptrinstr;
    // A local or a variable read as the destination reads the same when read
    // again: the decoding that steps over it to the block is the
    // destination's. An element's index or a linked variable is read again,
    // as anything it calls may count its calls.
    const uint8_t genre = octet(resultat);
    std::string_view lu;
    if (!lirebloc(modetexte, fin, lu))
        return;
    const bool unelecture =
        genre == taglocale || (genre == tagvariable && !(numnom > 0 && numnom < 256 &&
                                                         tabliaisons[static_cast<std::size_t>(numnom)] != 0));
    if (!unelecture) {
        ptrinstr = resultat;
        if (!outils::destinationtexte())
            return;
    } else if (indtexte == 0) {
        ptrinstr -= 1; // past the destination, as its decoding leaves it
        etatexec = etaterreur;
        return;
    }
    std::string bloc;
    if (!remplissage)
        bloc.assign(lu);
    else if (!remplir(lu, bloc))
        bloc.clear();
    rendretexte(bloc);
}

} // namespace

void execscript()
{
    const int32_t fin = ptrinstr + lirelongueur(ptrinstr - 2);
    switch (lirelettre()) {
    case 'A':
        ecrirefichier(fin);
        break;
    case 'B':
        rendrebloc(fin);
        break;
    default:
        break;
    }
    if (etatexec == 0)
        ptrinstr = fin;
}

} // namespace Vexo
