// The instructions that still have no handler once every family of this
// folder is installed: printed, so that what remains to build is in sight.
// The listing never fails; the checks below only keep it truthful.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "script/instructions/instructions.h"
#include "script/instructions/instructionsfichiers.h"
#include "script/instructions/instructionssysteme.h"

namespace
{

using Vexo::Instr;

TEST(Installation, ListsTheInstructionsWithoutAHandler)
{
    Vexo::installerinstructionspropres();
    Vexo::installerinstructionsfichiers();
    Vexo::installerinstructionssysteme();

    const int premier = octetinstr(Module1::premiereinstruction);
    const int dernier = octetinstr(Module1::derniereinstruction);
    std::string liste;
    int absents = 0;
    for (int c = premier; c <= dernier; ++c) {
        const auto code = static_cast<Instr>(c);
        if (Vexo::handlerinstalle(code))
            continue;
        char ligne[40];
        std::snprintf(ligne, sizeof ligne, "%4d %-17s", c, std::string(Module1::motcle(code)).c_str());
        liste += ligne;
        if (++absents % 5 == 0)
            liste += '\n';
    }
    std::printf("%d of %d instructions have no handler yet:\n%s\n", absents, dernier - premier + 1,
                liste.c_str());

    // The run loop's own instructions and each installed family are seen.
    for (Instr code : {Instr::SUBROUTINE, Instr::ELSEIF, Instr::TABLE, Instr::OPENFILE, Instr::CARDS})
        EXPECT_TRUE(Vexo::handlerinstalle(code)) << Module1::motcle(code);
    // A function code takes no handler.
    Vexo::installerhandler(Instr::ENT, Vexo::passerenonce);
    EXPECT_FALSE(Vexo::handlerinstalle(Instr::ENT));
}

} // namespace
