// The program's message box: a borderless rounded window that is one large
// flat button showing the message; a click (or Enter, Escape) closes it.
#pragma once

#include "controls/flatbtn.h"
#include "platform/forms/form.h"

#include <string>

namespace Module1
{

class fmsgbox : public forms::Form
{
public:
    fmsgbox();

    std::string lemes; // the message, shown through nompropre

    controls::FlatBtn Bouton1{*this, "Bouton1"};

protected:
    void concevoir() override;
};

} // namespace Module1
