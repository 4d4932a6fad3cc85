// Colours as the system keeps them: 32-bit values with red in the low byte,
// green in the second and blue in the third (0x00BBGGRR). A value whose top
// bit is set names a system colour by its index in the low bits; the system
// colours come from a frozen table of the Windows defaults, never from the
// desktop theme.
#pragma once

#include <QColor>
#include <cstdint>

namespace gdi
{

using Couleur = std::uint32_t;

constexpr Couleur RGB(int r, int g, int b)
{
    return Couleur(r & 255) | (Couleur(g & 255) << 8) | (Couleur(b & 255) << 16);
}
constexpr int rouge(Couleur c)
{
    return int(c & 255);
}
constexpr int vert(Couleur c)
{
    return int((c >> 8) & 255);
}
constexpr int bleu(Couleur c)
{
    return int((c >> 16) & 255);
}

// Returned by GetPixel outside the picture.
constexpr Couleur CLR_INVALID = 0xFFFFFFFFu;

// System colour indexes (GetSysColor).
enum : int {
    COLOR_SCROLLBAR = 0,
    COLOR_BACKGROUND = 1,
    COLOR_ACTIVECAPTION = 2,
    COLOR_INACTIVECAPTION = 3,
    COLOR_MENU = 4,
    COLOR_WINDOW = 5,
    COLOR_WINDOWFRAME = 6,
    COLOR_MENUTEXT = 7,
    COLOR_WINDOWTEXT = 8,
    COLOR_CAPTIONTEXT = 9,
    COLOR_ACTIVEBORDER = 10,
    COLOR_INACTIVEBORDER = 11,
    COLOR_APPWORKSPACE = 12,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_INACTIVECAPTIONTEXT = 19,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
    COLOR_INFOTEXT = 23,
    COLOR_INFOBK = 24,
    COLOR_HOTLIGHT = 26,
    COLOR_GRADIENTACTIVECAPTION = 27,
    COLOR_GRADIENTINACTIVECAPTION = 28,
    COLOR_MENUHILIGHT = 29,
    COLOR_MENUBAR = 30,
};
constexpr int NOMBRE_COULEURS_SYSTEME = 31;

// The current value of a system colour; 0 for an unknown index.
Couleur GetSysColor(int index);
// Changes one entry of the table for this process (start-up sets the menu
// bar colour this way); false for an unknown index.
bool SetSysColor(int index, Couleur valeur);
// Puts the whole table back to its defaults.
void retablirCouleursSysteme();

// OleTranslateColor: a system colour value (top bit set) becomes its RGB
// value, any other value keeps its three low bytes. `ok` is false for a
// system colour index outside the table (the result is then 0).
Couleur traduireCouleur(Couleur valeur, bool* ok = nullptr);

// Between the system's colours and Qt's (the system colour is translated first).
QColor versQColor(Couleur valeur);
Couleur depuisQColor(const QColor& c);
// Pixel values of a Format_RGB32 picture (0xffRRGGBB).
constexpr std::uint32_t versPixel(Couleur c)
{
    return 0xFF000000u | ((c & 255u) << 16) | (c & 0xFF00u) | ((c >> 16) & 255u);
}
constexpr Couleur depuisPixel(std::uint32_t p)
{
    return ((p >> 16) & 255u) | (p & 0xFF00u) | ((p & 255u) << 16);
}

} // namespace gdi
