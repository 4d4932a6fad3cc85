// Test helpers: TABLE A for the tests of the interpreter alone, which link
// none of the instructions. Without it TABLE is stepped over, the array
// never gets its storage, and the first element read stops the run with an
// expression error on both paths, so that nothing after it is compared.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "script/interpreter/vexo_interne.h"

namespace essaistableaux
{

// TABLE's stand-in (installerhandler(Instr::TABLE, tabler)): an array of
// numbers of one or two bounds gets its block at the end of those given
// in this run, every element 0; one of texts its slots from textelibre, all
// empty. The same bytes as the instructions' TABLE writes for them; what
// it refuses (no variable, no bound or three, no room) is an error here.
inline void tabler()
{
    using namespace Vexo;
    if (lirelettre() != 'A') {
        passerenonce();
        return;
    }
    const int n = octet(ptrinstr) == tagvariable ? octet(ptrinstr + 1) : 0;
    const int32_t rec = n == 0 ? 0 : adressevariable(n);
    const uint8_t genre = n == 0 ? 0 : octet(rec + DescVariable::genre);
    const int32_t valeur = rec + DescVariable::valeur;
    if ((genre != genretableaunombres && genre != genretableautextes) || mot32(valeur + 8) != 0) {
        etatexec = etaterreur;
        return;
    }
    const bool textes = genre == genretableautextes;
    lireoperande(textes ? modetableautexte : modetableau);
    std::array<int32_t, 3> bornes{};
    int nb = 0;
    while (etatexec == 0 && nb < 3 && !finenonce(octet(ptrinstr))) {
        lireoperande(modenombre);
        // (bounds beyond 30000 find no room in either store)
        bornes[static_cast<std::size_t>(nb++)] = static_cast<int32_t>(borner(std::trunc(valnum), 0, 30000));
    }
    const int64_t compte = int64_t{bornes[0] + 1} * (nb == 2 ? bornes[1] + 1 : 1);
    const int32_t debut = fintableaux + (fintableaux - zonetableaux) % 2;
    if (etatexec != 0 || nb == 0 || nb == 3 ||
        (textes ? textelibre + compte > 1024 : debut - zonetableaux + compte * 8 + 6 > 0xFFFE)) {
        etatexec = etaterreur;
        return;
    }
    poseroctet(rec + DescVariable::marque, textes ? 1 : 0);
    poseroctet(valeur, static_cast<uint8_t>(nb));
    if (textes) {
        ecrirecourt(valeur + 2, static_cast<int16_t>(textelibre));
        ecrirecourt(valeur + 4, static_cast<int16_t>(bornes[0]));
        ecrirecourt(valeur + 6, static_cast<int16_t>(nb == 2 ? bornes[1] : 0));
        ecrirecourt(valeur + 8, 0);
        for (int64_t k = 0; k < compte; ++k)
            vartextes[static_cast<std::size_t>(textelibre + k)].clear();
        textelibre += static_cast<int32_t>(compte);
    } else {
        const auto taille = static_cast<int32_t>(compte * 8 + 6);
        ecrirelong(valeur + 4, taille);
        ecrirelong(valeur + 8, debut);
        fintableaux = debut + taille;
        ecrirecourt(debut, static_cast<int16_t>(bornes[0]));
        ecrirecourt(debut + 2, static_cast<int16_t>(nb == 2 ? bornes[1] : 0));
        effacerbloc(debut + 4, taille - 4);
    }
    passerenonce();
}

// TABLE's handler while a test runs: the stand-in above from SetUp, the
// one before it again at TearDown.
class TableDeTest
{
public:
    void installer()
    {
        Vexo::assurerhandlers();
        avant = Vexo::tabhandlers[Module1::octetinstr(Vexo::Instr::TABLE)];
        Vexo::installerhandler(Vexo::Instr::TABLE, tabler);
        installe = true;
    }
    // Nothing when installer() did not run: the handler before stays.
    void retirer()
    {
        if (installe)
            Vexo::tabhandlers[Module1::octetinstr(Vexo::Instr::TABLE)] = avant;
        installe = false;
    }

private:
    Vexo::Handler avant = nullptr;
    bool installe = false;
};

} // namespace essaistableaux
