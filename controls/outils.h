// Small helpers shared by the controls.
#pragma once

#include "controls/sacproprietes.h"
#include "platform/forms/police.h"
#include "platform/gdi/dc.h"

#include <cmath>
#include <string_view>

namespace controls
{

// A real number made whole: nearest, an exact half to the even neighbour.
inline int arrondi(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

PoliceSac versSac(const forms::Font& f);
void depuisSac(forms::Font& f, const PoliceSac& p);

// Text measures through a device context (the calculate-only text drawing
// without flags, so only the text's own line breaks make lines).
int largeurTexte(const gdi::Dc& dc, std::string_view texte);
int hauteurTexte(const gdi::Dc& dc, std::string_view texte);

} // namespace controls
