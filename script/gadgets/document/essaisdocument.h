// Test fixture of the document gadgets: their handlers and factories
// installed before the run-time window is made.
#pragma once

#include "script/gadgets/document/document.h"
#include "script/gadgets/essaisgadgets.h"

namespace essaisdocument
{

struct Installation {
    Installation()
    {
        Vexo::installergadgets();
        Vexo::installerdocument();
    }
};

class Fixture : private Installation, public essaisgadgets::Fixture
{
};

} // namespace essaisdocument
