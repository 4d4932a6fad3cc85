/*
 * Applies the shared look through plain setter calls on the caller's form or line; nothing is kept
 * between calls, so calling again simply sets the same properties anew.
 */
#include "tools/apparenceoutil.h"

#include "platform/forms/form.h"
#include "platform/forms/line.h"

namespace Module1
{

void cadrefenetre(forms::Form& fenetre, const std::string& legende, gdi::Couleur fond,
                  std::optional<double> arial)
{
    fenetre.setBorderStyle(0);
    fenetre.setShowInTaskbar(false);
    fenetre.setBackColor(fond);
    fenetre.setCaption(legende);
    // Without a size the form keeps the font it already had, name included.
    if (!arial)
        return;
    fenetre.font().setName("Arial");
    fenetre.font().setSize(*arial);
}

void lignepointillee(forms::Line& l, float x1, float y1, float x2, float y2)
{
    l.setX1(x1);
    l.setY1(y1);
    l.setX2(x2);
    l.setY2(y2);
    l.setBorderColor(0xB0B0B0);
    l.setBorderStyle(3);
}

} // namespace Module1
