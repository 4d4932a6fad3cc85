// TABLE: gives a named array its dimensions and its storage.
//
// Value area of the variable record (record byte 12 on):
//   +0      number of dimensions (1 or 2)
//   text array:    +2 int16 first text slot, +4 int16 bound 1, +6 int16 bound 2
//   numeric array: +4 int32 block size, +8 int32 block position (0 = none)
// Numeric block in `zonetableaux`: int16 bound 1, int16 bound 2, 2 bytes 0,
// then the doubles; element (i, j) is entry i * (bound2 + 1) + j.
#include "script/instructions/instructions.h"
#include "script/instructions/outils.h"

namespace Vexo
{

int16_t nbtableaux = 0;

namespace
{

inline constexpr int32_t limitezone = 0xFFFE; // usable bytes of the numeric-array area
inline constexpr int32_t finslotstableaux = 1024;
inline constexpr int nbmaxtableaux = 50;

bool fixer(int32_t pos, int16_t v)
{
    return ecrirecourt(pos, v);
}

void dimensionner()
{
    // The variable operand, looked at before it is decoded.
    if (octet(ptrinstr) != tagvariable) {
        etatexec = etaterreur;
        return;
    }
    int n = octet(ptrinstr + 1);
    int32_t rec = n == 0 ? 0 : adressevariable(n);
    uint8_t genre = n == 0 ? 0 : octet(rec + DescVariable::genre);
    if (genre != genretableaunombres && genre != genretableautextes) {
        etatexec = etaterreur;
        return;
    }
    lireoperande(genre == genretableaunombres ? modetableau : modetableautexte);
    if (etatexec != 0)
        return;
    const int32_t valeur = rec + DescVariable::valeur;
    if (mot32(valeur + 8) != 0) { // storage given earlier in this run
        etatexec = etaterreur;
        return;
    }
    int numero = mot16(rec);
    if (numero <= 0 || numero > 255 || nomsvariables[static_cast<std::size_t>(numero)].empty()) {
        etatexec = etaterreur;
        return;
    }
    bool textes = nomsvariables[static_cast<std::size_t>(numero)].find('$') != std::string::npos;
    if (!textes && nbtableaux >= nbmaxtableaux) {
        etatexec = etatplein;
        return;
    }
    poseroctet(rec + DescVariable::marque, textes ? 1 : 0);

    // One or two bounds; a third is an error.
    std::array<int32_t, 3> bornes{};
    int nb = 0;
    while (nb < 3 && !finenonce(octet(ptrinstr))) {
        lireoperande(modenombre);
        if (etatexec != 0)
            return;
        double b = valnum < 0 ? 0 : std::trunc(valnum);
        bornes[static_cast<std::size_t>(nb++)] = static_cast<int32_t>(borner(b, 0, 0x7FFFFFFF));
    }
    if (nb == 0 || nb == 3) {
        etatexec = etaterreur;
        return;
    }
    int64_t compte = static_cast<int64_t>(bornes[0]) + 1;
    if (nb == 2)
        compte *= static_cast<int64_t>(bornes[1]) + 1;
    poseroctet(valeur, static_cast<uint8_t>(nb));

    if (textes) {
        if (textelibre + compte > finslotstableaux || bornes[0] > 0x7FFF || bornes[1] > 0x7FFF) {
            etatexec = etaterreur;
            return;
        }
        fixer(valeur + 2, static_cast<int16_t>(textelibre));
        fixer(valeur + 4, static_cast<int16_t>(bornes[0]));
        fixer(valeur + 6, static_cast<int16_t>(nb == 2 ? bornes[1] : 0));
        fixer(valeur + 8, 0);
        for (int64_t k = 0; k < compte; ++k)
            vartextes[static_cast<std::size_t>(textelibre + k)].clear();
        textelibre += static_cast<int32_t>(compte);
        return;
    }

    int64_t taille = compte * 8 + 6;
    ecrirelong(valeur + 4, static_cast<double>(std::min<int64_t>(taille, 0x7FFFFFFF)));
    int32_t debut = fintableaux < zonetableaux ? zonetableaux : fintableaux;
    if ((debut - zonetableaux) % 2 != 0)
        ++debut;
    if (debut - zonetableaux + taille > limitezone) {
        etatexec = etaterreur;
        return;
    }
    ecrirelong(valeur + 8, debut);
    fintableaux = debut + static_cast<int32_t>(taille);
    fixer(debut, static_cast<int16_t>(bornes[0]));
    fixer(debut + 2, static_cast<int16_t>(nb == 2 ? bornes[1] : 0));
    effacerbloc(debut + 4, static_cast<int32_t>(taille - 4));
    ++nbtableaux;
}

} // namespace

void exectable()
{
    if (lirelettre() == 'A')
        dimensionner();
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
