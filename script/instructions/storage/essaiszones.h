// Test helpers of MEMORY's areas on both paths: the areas as the state
// notes them, and programs whose loops the passes must run compared.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "script/instructions/essaisdeuxchemins.h"
#include "script/instructions/storage/stockage.h"

namespace essaiszones
{

// The ten areas in one line each: their bytes in hex, the mode and the
// cursor; then the selection of MEM and COL.
inline void noterzones(essais::Instantane& i)
{
    for (std::size_t a = 0; a < Vexo::zonesmemoire.size(); ++a) {
        const Vexo::ZoneMemoire& z = Vexo::zonesmemoire[a];
        std::string s;
        for (uint8_t b : z.octets) {
            char h[3];
            std::snprintf(h, sizeof h, "%02x", b);
            s += h;
        }
        s += "/" + std::to_string(z.seq) + "/" + std::to_string(z.curseur);
        i.noter("zone" + std::to_string(a), s);
    }
    i.noter("zonechoisie", Vexo::zonechoisie);
    i.noter("formatchoisi", Vexo::formatchoisi);
}

// True when the form of a script (10, the first) runs a loop pass after pass.
inline bool enpasses(int script = 10)
{
    const int32_t tete = Vexo::adressescript(script);
    const Vexo::Forme* f = tete > 0 ? Vexo::formede(tete) : nullptr;
    return f && !f->corps.empty();
}

// Each program run on both paths from no area leaves the same state, the
// areas included, ends with no error and has the loop of its last script
// run in passes.
inline void comparerenpasses(const essaisinstr::ProgrammeNomme* debut, const essaisinstr::ProgrammeNomme* fin)
{
    for (const essaisinstr::ProgrammeNomme* c = debut; c != fin; ++c) {
        int compile = -1;
        bool passes = false;
        const std::string d = essais::deuxchemins(
            [&] {
                Vexo::effacerzones();
                compile = essais::compiler(c->scripts);
                essais::remettreadepart();
                Vexo::executer(10, 1);
                passes = enpasses(10 * static_cast<int>(c->scripts.size()));
            },
            noterzones);
        EXPECT_EQ(d, "") << c->nom;
        EXPECT_EQ(compile, 0) << c->nom;
        EXPECT_EQ(Vexo::etatexec, 0) << c->nom;
        EXPECT_TRUE(passes) << c->nom;
    }
}

} // namespace essaiszones
