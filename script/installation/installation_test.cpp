#include "script/installation/installation.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "script/interpreter/vexo.h"
#include "start/motscles.h"

namespace
{

using Module1::Instr;

// The instructions that still fall to the default step-over once every
// family of the program is installed: printed for the reader, not a fault.
TEST(Installation, ListsTheInstructionsLeftWithoutAHandler)
{
    Vexo::installertout();
    std::string absents;
    int nombre = 0;
    for (int code = Module1::octetinstr(Module1::premiereinstruction);
         code <= Module1::octetinstr(Module1::derniereinstruction); ++code) {
        const Instr i = static_cast<Instr>(code);
        if (Vexo::handlerinstalle(i))
            continue;
        absents += (absents.empty() ? "" : " ") + std::string(Module1::motcle(i)) + " (" +
                   std::to_string(code) + ")";
        ++nombre;
    }
    std::cout << nombre << " instruction(s) without a handler: " << (absents.empty() ? "none" : absents)
              << "\n";
    RecordProperty("sans_handler", absents);
    // The element families and the engine's own flow are always installed.
    for (Instr i : {Instr::SUBROUTINE, Instr::WINDOW, Instr::LABEL, Instr::TEXTBOXRTF, Instr::KERVA,
                    Instr::PAO, Instr::VOCAL, Instr::FORM, Instr::DATATABLES, Instr::SYSTEM})
        EXPECT_TRUE(Vexo::handlerinstalle(i)) << Module1::motcle(i);
}

} // namespace
