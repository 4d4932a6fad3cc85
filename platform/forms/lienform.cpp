/*
 * Stores a form's address with a weak life token; null clears both.
 */
#include "platform/forms/lienform.h"

#include "platform/forms/form.h"

namespace forms
{

LienForm& LienForm::operator=(Form* f)
{
    forme_ = f;
    vie_ = f ? f->jetonVie() : std::weak_ptr<const bool>();
    return *this;
}

} // namespace forms
