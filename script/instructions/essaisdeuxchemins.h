// Tests that run programs of the engine's own instructions from the decoded
// forms and from the bytes alone: the instructions installed, MESSAGEBOX
// showing what it is given (essaisregards::regarder), the host set for the
// test and the decoding switched back on after it.
#pragma once

#include "script/instructions/essaisinstr.h"
#include "script/interpreter/essaisregards.h"

namespace essaisinstr
{

template <class Hote = HoteEssai> class DeuxChemins : public ::testing::Test
{
protected:
    Hote hote;
    void SetUp() override
    {
        Vexo::installerinstructionspropres();
        Vexo::installerhandler(Vexo::Instr::MESSAGEBOX, essaisregards::regarder);
        Vexo::fixerhote(&hote);
        hote.surceder = [](int) {};
    }
    void TearDown() override
    {
        Vexo::fixerhote(nullptr);
        Vexo::activerdecodage(true);
    }
};

} // namespace essaisinstr
