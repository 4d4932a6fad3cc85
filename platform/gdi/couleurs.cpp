#include "platform/gdi/couleurs.h"

#include <array>

namespace gdi
{

namespace
{

// The Windows default scheme, as GetSysColor answers it on a fresh system.
constexpr std::array<Couleur, NOMBRE_COULEURS_SYSTEME> kDefauts = {
    RGB(200, 200, 200), // scroll bar
    RGB(0, 0, 0),       // desktop
    RGB(153, 180, 209), // active caption
    RGB(191, 205, 219), // inactive caption
    RGB(240, 240, 240), // menu
    RGB(255, 255, 255), // window
    RGB(100, 100, 100), // window frame
    RGB(0, 0, 0),       // menu text
    RGB(0, 0, 0),       // window text
    RGB(0, 0, 0),       // caption text
    RGB(180, 180, 180), // active border
    RGB(244, 247, 252), // inactive border
    RGB(171, 171, 171), // application workspace
    RGB(51, 153, 255),  // highlight
    RGB(255, 255, 255), // highlight text
    RGB(240, 240, 240), // button face
    RGB(160, 160, 160), // button shadow
    RGB(109, 109, 109), // grey text
    RGB(0, 0, 0),       // button text
    RGB(0, 0, 0),       // inactive caption text
    RGB(255, 255, 255), // button highlight
    RGB(105, 105, 105), // 3-D dark shadow
    RGB(227, 227, 227), // 3-D light
    RGB(0, 0, 0),       // tool-tip text
    RGB(255, 255, 225), // tool-tip background
    RGB(0, 0, 0),       // (unused index 25)
    RGB(0, 102, 204),   // hot-tracked item
    RGB(185, 209, 234), // gradient of the active caption
    RGB(215, 228, 242), // gradient of the inactive caption
    RGB(51, 153, 255),  // menu highlight
    RGB(240, 240, 240), // menu bar
};

std::array<Couleur, NOMBRE_COULEURS_SYSTEME>& table()
{
    static std::array<Couleur, NOMBRE_COULEURS_SYSTEME> t = kDefauts;
    return t;
}

} // namespace

Couleur GetSysColor(int index)
{
    if (index < 0 || index >= NOMBRE_COULEURS_SYSTEME)
        return 0;
    return table()[std::size_t(index)];
}

bool SetSysColor(int index, Couleur valeur)
{
    if (index < 0 || index >= NOMBRE_COULEURS_SYSTEME)
        return false;
    table()[std::size_t(index)] = valeur & 0xFFFFFFu;
    return true;
}

void retablirCouleursSysteme()
{
    table() = kDefauts;
}

Couleur traduireCouleur(Couleur valeur, bool* ok)
{
    if (ok)
        *ok = true;
    if ((valeur & 0x80000000u) == 0)
        return valeur & 0xFFFFFFu;
    const Couleur index = valeur & 0x7FFFFFFFu;
    if (index >= Couleur(NOMBRE_COULEURS_SYSTEME)) {
        if (ok)
            *ok = false;
        return 0;
    }
    return GetSysColor(int(index));
}

QColor versQColor(Couleur valeur)
{
    const Couleur c = traduireCouleur(valeur);
    return QColor(rouge(c), vert(c), bleu(c));
}

Couleur depuisQColor(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace gdi
