// The fixture of the transfer tests: the database fixture with KERVA and
// KERVATRANSFER installed, their decoded letters too (the road users get).
#pragma once

#include "script/database/catalogue/essaisbases.h"
#include "script/database/kerva/kerva.h"
#include "script/database/transfer/transfer.h"

namespace essaistransfert
{

class Fixture : public essaisbases::Fixture
{
protected:
    void SetUp() override
    {
        essaisbases::Fixture::SetUp();
        Vexo::installerhandler(Vexo::Instr::KERVA, Vexo2::execkerva);
        Vexo::installerhandler(Vexo::Instr::KERVATRANSFER, Vexo2::execkervatransfer);
        Vexo2::installerlettresdecodees();
    }
};

} // namespace essaistransfert
