// The confirmation of an account's deletion: says what goes and where,
// then "Supprimer le compte" or "Annuler". "Annuler" has the focus when the
// box opens; Return and the space bar press the focused button, Escape
// cancels. `confirme` tells the caller the answer once the box has closed.
#pragma once

#include "controls/flatbtn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

#include <string>

namespace Module1
{

class Frmsuppressioncompte : public forms::Form
{
public:
    Frmsuppressioncompte();

    std::string message; // what will be deleted and where (Windows-1252), set before show
    bool confirme = false;

    forms::Label Label1{*this, "Label1"}; // the title
    forms::Label Label2{*this, "Label2"}; // the message
    controls::FlatBtn Supprimer{*this, "Supprimer"};
    controls::FlatBtn Annuler{*this, "Annuler"};

protected:
    void concevoir() override;

private:
    void repondre(bool oui);
};

} // namespace Module1
