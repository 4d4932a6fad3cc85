#include "controls/outils.h"

#include "platform/gdi/texte.h"

namespace controls
{

PoliceSac versSac(const forms::Font& f)
{
    return PoliceSac{f.name(), f.size(), f.bold(), f.italic(), f.underline(), f.strikethrough()};
}

void depuisSac(forms::Font& f, const PoliceSac& p)
{
    f.setName(p.nom);
    f.setSize(p.taille);
    f.setBold(p.gras);
    f.setItalic(p.italique);
    f.setUnderline(p.souligne);
    f.setStrikethrough(p.barre);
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
