// Test helpers for the IF chains' differential tests: the fixture that
// watches every statement, the count of IF statements decoded as one kind,
// both paths compared, and a chain written from its tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "script/interpreter/essaisregards.h"

namespace essaissi
{

class Differentiel : public essais::EssaiSurveille<3, true>
{
public:
    essaistableaux::TableDeTest table;
    void SetUp() override
    {
        Vexo::fixerhotemoteur(&hote);
        Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, essaisregards::regarder);
        table.installer();
    }
    void TearDown() override
    {
        table.retirer();
        regarder = nullptr;
        Vexo::fixerhotemoteur(nullptr);
        Vexo::activerdecodage(true);
        Vexo::installerfonction(Vexo::Instr::MEM, nullptr);
    }
};

// The statements of the forms of scripts 10 and 20 decoded as `sorte`.
inline int decodees(Vexo::Sorte sorte)
{
    int n = 0;
    for (const int script : {10, 20}) {
        const int32_t tete = Vexo::adressescript(script);
        if (const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr)
            n += static_cast<int>(std::count_if(f->enonces.begin(), f->enonces.end(),
                                                [sorte](const Vexo::Enonce& e) { return e.sorte == sorte; }));
    }
    return n;
}

// Both paths, every statement watched; answers how many statements the
// decoded run held as `sorte`.
inline int comparer(const std::vector<std::string>& scripts, const std::string& nom, Vexo::Sorte sorte)
{
    int compile = -1;
    EXPECT_EQ(essaisregards::deuxchemins(scripts, compile), "") << nom;
    EXPECT_EQ(compile, 0) << nom;
    return decodees(sorte);
}

// The whole state at every watch, the same on both paths, whichever
// statement of `boucle` the 65,536th is (0 to 39 statements put after
// `avant` and before the loop shift it); the decoded run holds one IF of
// `sorte`.
inline void surveillersurchaqueenonce(const std::string& avant, const std::string& boucle, Vexo::Sorte sorte)
{
    essais::EssaiSurveille<3, true>::surveillerchaqueenonce(
        {boucle}, 40, avant, [sorte](int decalage) { EXPECT_EQ(decodees(sorte), 1) << decalage; });
}

// IF `si` and one ELSEIF `sinon` for each test after the first, then ELSE
// `autre` (none when empty) and ENDIF `fin`; each branch counts in its own
// variable.
inline std::string chaine(const std::string& si, const std::string& sinon, const std::string& autre,
                          const std::string& fin, const std::vector<std::string>& tests)
{
    std::string s = "IF(" + si + ", " + tests[0] + ")\nc0 = c0 + 1\n";
    for (std::size_t k = 1; k < tests.size(); ++k)
        s += "ELSEIF(" + sinon + ", " + tests[k] + ")\nc" + std::to_string(k) + " = c" + std::to_string(k) +
             " + 1\n";
    if (!autre.empty())
        s += "ELSE(" + autre + ")\nd = d + 1\n";
    return s + "ENDIF(" + fin + ")\n";
}

} // namespace essaissi
