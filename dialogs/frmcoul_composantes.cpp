// The colour chooser's component controls: bars, entries, the two number
// labels with their order toggle, the darker and lighter steps and the
// named colours.
#include "dialogs/frmcoul.h"
#include "dialogs/frmcoul_outils.h"

#include "start/globales.h"

#include <string>

namespace Module1
{

void Frmcoul::changebarre(int i)
{
    if (!isLoaded() || i < 0 || i > 2)
        return;
    lbl[i].setCaption(std::to_string(VScroll[i].value()));
    Colr = int32_t(gdi::RGB(VScroll[0].value(), VScroll[1].value(), VScroll[2].value()));
    Picture1.setBackColor(gdi::Couleur(Colr));
    for (int j = 0; j < 3; ++j)
        Exlbl[j].setText(std::to_string(gdi::Couleur(Colr) >> (8 * j) & 255u));
    for (int j = 0; j < 3; ++j)
        Label4[j].setCaption(coul::hex2(coul::valeursaisie(Exlbl[j].text())));
}

void Frmcoul::changesaisie(int i)
{
    if (!isLoaded() || i < 0 || i > 2)
        return;
    const int v = coul::valeursaisie(Exlbl[i].text());
    VScroll[i].setValue(v);
    lbl[i].setCaption(std::to_string(VScroll[i].value()));
    Label4[i].setCaption(coul::hex2(v));
    calculenombres();
}

// The colour number of the three entries, in the toggle's order, in decimal
// and in six hexadecimal digits.
void Frmcoul::calculenombres()
{
    const int r = coul::valeursaisie(Exlbl[0].text());
    const int g = coul::valeursaisie(Exlbl[1].text());
    const int b = coul::valeursaisie(Exlbl[2].text());
    const int32_t n = FlatBtn2.Caption() == "RVB" ? r + 256 * g + 65536 * b : b + 256 * g + 65536 * r;
    Label4[3].setCaption(std::to_string(n));
    Label4[4].setCaption(coul::hex6(n));
}

void Frmcoul::basculeordre()
{
    if (!isLoaded())
        return;
    FlatBtn2.setCaption(FlatBtn2.Caption() == "RVB" ? "BVR" : "RVB");
    calculenombres();
}

void Frmcoul::pas(int sens)
{
    if (!isLoaded())
        return;
    for (int i = 0; i < 3; ++i) {
        int v = coul::valeursaisie(Exlbl[i].text());
        if (sens < 0 && v > 0)
            --v;
        if (sens > 0 && v < 255)
            ++v;
        Exlbl[i].setText(std::to_string(v));
        VScroll[i].setValue(v);
        lbl[i].setCaption(std::to_string(VScroll[i].value()));
        Label4[i].setCaption(coul::hex2(v));
    }
}

// Bars, value labels, entries and hex labels all show the three components.
void Frmcoul::montrercomposantes(int r, int g, int b)
{
    const int c[3] = {r, g, b};
    for (int i = 0; i < 3; ++i) {
        VScroll[i].setValue(c[i]);
        lbl[i].setCaption(std::to_string(c[i]));
        Exlbl[i].setText(std::to_string(c[i]));
        Label4[i].setCaption(coul::hex2(c[i]));
    }
}

void Frmcoul::choixnomme()
{
    if (!isLoaded())
        return;
    const int n = Combo1.listIndex();
    if (n < 0 || 2 * std::size_t(n) + 1 >= tabcouleurs().size())
        return;
    valeurnommee_ = tabcouleurs()[2 * std::size_t(n) + 1];
    const uint32_t x = coul::valeurhtml(valeurnommee_);
    montrercomposantes(int(x >> 16 & 255), int(x >> 8 & 255), int(x & 255));
    Colr = int32_t(gdi::RGB(VScroll[0].value(), VScroll[1].value(), VScroll[2].value()));
    Picture1.setBackColor(gdi::Couleur(Colr));
}

} // namespace Module1
