// SCRIPT: the text block carried behind the statement, filled in with the
// running script's locals, written as a code file (A) or handed to a string
// variable (B).
//
// Statement body: letter, operands, the result operand, one zero byte, the
// block's bytes, a NUL; the statement's length counts all of it.
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/instructions.h"
#include "script/instructions/outils.h"

namespace Vexo
{

namespace
{

// Steps over the result operand and reads the block up to its NUL (never
// past the statement's end). Answers false on a status.
bool lirebloc(int16_t mode, int32_t fin, std::string& bloc)
{
    lireoperande(mode);
    if (etatexec != 0)
        return false;
    ++ptrinstr; // the zero byte before the block
    bloc.clear();
    for (int32_t p = ptrinstr; p < fin; ++p) {
        uint8_t c = octet(p);
        if (c == 0)
            break;
        bloc += static_cast<char>(c);
    }
    bloc = cp1252::trim(bloc);
    return true;
}

// Puts the running script's locals into the placeholders [Vi], [Vi$], [vi]
// and [vi$]. False when the running script's slot is empty.
bool remplir(std::string& bloc)
{
    int32_t locales = outils::locales(scriptexec);
    if (locales == 0)
        return false;
    for (int i = 0; i < 10; ++i) {
        std::string chiffre(1, static_cast<char>('0' + i));
        std::string nombre = outils::nombreentexte(reel(locales + 8 * i), nbdecimales);
        const std::string& texte = outils::textelocal(scriptexec, i);
        bloc = cp1252::replaceAll(bloc, "[V" + chiffre + "]", nombre);
        bloc = cp1252::replaceAll(bloc, "[V" + chiffre + "$]", texte);
        bloc = cp1252::replaceAll(bloc, "[v" + chiffre + "]", nombre);
        bloc = cp1252::replaceAll(bloc, "[v" + chiffre + "$]", texte);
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
    std::string bloc;
    if (!lirebloc(modenombre, fin, bloc))
        return;
    bool ecrit = false;
    if (!remplissage || remplir(bloc)) {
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
    std::string bloc;
    if (!lirebloc(modetexte, fin, bloc))
        return;
    ptrinstr = resultat;
    if (!outils::destinationtexte())
        return;
    if (remplissage && !remplir(bloc))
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
