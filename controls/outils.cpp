#include "controls/outils.h"

#include "platform/gdi/texte.h"

namespace controls
{

PoliceSac versSac(const forms::Font& f)
{
    return PoliceSac{f.name(), f.size(), f.bold(), f.italic(), f.underline(), f.strikethrough()};
}

// The values go into a copy, which tells no one, and then into the font
// at once: its owner applies its look once, not once per value.
void depuisSac(forms::Font& f, const PoliceSac& p)
{
    forms::Font nouvelle = f;
    nouvelle.setName(p.nom);
    nouvelle.setSize(p.taille);
    nouvelle.setBold(p.gras);
    nouvelle.setItalic(p.italique);
    nouvelle.setUnderline(p.souligne);
    nouvelle.setStrikethrough(p.barre);
    f = nouvelle;
}

int largeurTexte(const gdi::Dc& dc, std::string_view texte)
{
    gdi::Rect r{0, -10000, 0, 0};
    gdi::DrawText(dc, texte, r, gdi::DT_CALCRECT);
    return r.right;
}

int hauteurTexte(const gdi::Dc& dc, std::string_view texte)
{
    gdi::Rect r{0, -10000, largeurTexte(dc, texte), 0};
    return gdi::DrawText(dc, texte, r, 0);
}

} // namespace controls
