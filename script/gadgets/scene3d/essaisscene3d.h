// Test helpers of the 3-D instructions: cases of statements run in the load
// run of a window (after a common beginning), each with the numbers and
// texts it must leave, and the status of the run.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "graphics/3d/moteur3d.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/gadgets/scene3d/famille3d.h"

namespace essaisscene3d
{

struct Cas {
    std::string enonces;
    std::vector<std::pair<const char*, double>> nombres;
    std::vector<std::pair<const char*, std::string>> textes = {};
    int etat = 0;
};

class Fixture : public essaisgadgets::Fixture
{
protected:
    // Statements run before each case's own (after WINDOW A).
    std::string avant;

    // Each case runs as script 20, called from the window once it is open
    // and `preparer` has run (so that surfaces can be placed first).
    void verifier(const std::vector<Cas>& cas)
    {
        for (const Cas& c : cas) {
            suivis.clear();
            textessuivis.clear();
            for (const auto& [nom, valeur] : c.nombres)
                suivis.push_back(nom);
            for (const auto& [nom, valeur] : c.textes)
                textessuivis.push_back(nom);
            releves.clear();
            textes.clear();
            etats.clear();
            executer(c.enonces);
            EXPECT_EQ(dernierEtat(), c.etat) << c.enonces;
            for (const auto& [nom, valeur] : c.nombres)
                EXPECT_NEAR(dernier(nom), valeur, 1e-4) << c.enonces << " " << nom;
            for (const auto& [nom, valeur] : c.textes)
                EXPECT_EQ(dernierTexte(nom), valeur) << c.enonces << " " << nom;
            fermer();
        }
    }
    // Opens the window, then runs `avant` and the statements as script 20.
    void executer(const std::string& enonces)
    {
        ASSERT_TRUE(lancer("", {avant + enonces + "\n"})) << enonces;
        preparer();
        f.lancerevenement(20, 1);
    }
    // Runs in the open window before the statements.
    virtual void preparer() {}
    void fermer()
    {
        if (Vexo::fenetrechargee())
            f.term_Click();
    }
    void TearDown() override
    {
        fermer();
        essaisgadgets::Fixture::TearDown();
    }
};

} // namespace essaisscene3d
