/*
 * Sizes a borderless window to its message and fills it with one button, whose click closes it as
 * Return and Escape do. The layout is computed at load, so lemes has to be set before.
 */
#include "dialogs/fmsgbox.h"

#include "common/nompropre.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "start/globales.h"

#include <algorithm>

namespace Module1
{

namespace
{
constexpr float marge = 150; // twips around the button
constexpr float largeurminimale = 5400;
constexpr float hauteurboite = 1500;
} // namespace

fmsgbox::fmsgbox() : Form("fmsgbox")
{
    Bouton1.onClick = [this] { unload(); };
    onKeyDown = [this](int& code, int) {
        if (code == 13 || code == 27)
            unload();
    };
}

void fmsgbox::concevoir()
{
    setBorderStyle(0);
    setShowInTaskbar(false);
    setKeyPreview(true);
    setBackColor(gdi::Couleur(couleurfonddialogue()));
    // The font comes before textWidth, which measures with it.
    font().setName("Arial");
    font().setSize(9);
    font().setBold(true);

    const std::string message = nompropre(lemes);
    // Wide enough for the message on one line, never wider than the screen allows.
    const float largeur = std::clamp(textWidth(message) + 4 * marge, largeurminimale, 1200.0f * 15);
    // A text 3000 twips wide needs 3600 and gets the minimum, 5400; one of 20000 is held at 18000.
    setWidth(largeur);
    setHeight(hauteurboite);

    Bouton1.move(marge, marge, largeur - 2 * marge, hauteurboite - 2 * marge);
    boutondemarrage(Bouton1, 0x404040);
    Bouton1.setCaption(message);
    centrerfenetre(*this);
    arrondifenetre(*this, 20, 1, couleurborduredialogue());
}

} // namespace Module1
