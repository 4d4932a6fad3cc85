/*
 * Maps a clicked button to an HTML entity, using one table that gives each button both its caption
 * number and its entity. concevoir places the buttons from their index, and Label4_Click stores
 * the answer of caracterespecial in special before unloading. Table order, button index and
 * position are therefore tied together: moving a row changes all three.
 */
#include "tools/web/dialogs/frmtexte6.h"

#include "dialogs/apparence.h"
#include "platform/forms/ecran.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "start/textes.h"
#include "tools/web/dialogs/presentation.h"

#include <array>

namespace Module1
{

namespace
{

struct Bouton {
    int texte;
    const char* special;
};
// Left column rows 1..7, right column rows 1..7, then row 8 and row 9.
constexpr std::array<Bouton, 18> boutons = {{
    {657, "&quot;"},
    {658, "&laquo;"},
    {659, "&raquo;"},
    {660, "&cedil;"},
    {661, "&lt;"},
    {662, "&gt;"},
    {663, "&amp;"},
    {665, "&prime;"},
    {666, "&larr;"},
    {667, "&rarr;"},
    {668, "&uarr;"},
    {669, "&darr;"},
    {670, "&harr;"},
    {671, "&bull;"},
    {664, "&ordm;"},
    {672, "&diams;"},
    {673, "&nbsp;"},
    {18, ""},
}};

} // namespace

std::string caracterespecial(int index, std::string_view espaces)
{
    if (index < 0 || index > 17)
        return {};
    // Button 16 alone depends on what was typed; the others come straight from the table, where
    // row 17 gives an empty text.
    if (index != 16)
        return boutons[std::size_t(index)].special;
    if (cp1252::trim(espaces).empty())
        return "&nbsp;";
    int16_t n = 1;
    // "3" gives three entities; zero, a negative number or one too large for 16 bits falls back to
    // a single one.
    if (!numtext::toInt16(numtext::val(espaces), n) || n < 1)
        n = 1;
    std::string texte;
    for (int i = 0; i < n; ++i)
        texte += "&nbsp;";
    return texte;
}

Frmtexte6::Frmtexte6() : Form("Frmtexte6")
{
    Label4.on(&controls::FlatBtn::onClick, [this](int i) { Label4_Click(i); });
}

void Frmtexte6::Label4_Click(int index)
{
    special = caracterespecial(index, Text1.text());
    unload();
}

void Frmtexte6::concevoir()
{
    presenterdialogue(*this, 5880, 3945, ancregauche, ancrehaut, true);
    for (int i = 0; i < 18; ++i) {
        boutonplat(Label4[i]);
        const bool gauche = i <= 6 || i == 14 || i == 16;
        // Index 8 goes to the right column at rank 1, so its top is 360 + 360 = 720. Index 16
        // lands at 3240, level with Text1, and its width of 1990 ends it at 2350, just short of
        // the box at 2400.
        const int rang = i <= 6 ? i : i <= 13 ? i - 7 : i <= 15 ? 7 : 8;
        Label4[i].move(gauche ? 360 : 3000, float(360 + 360 * rang), i == 16 ? 1990 : 2535, 345);
        Label4[i].setCaption(texte(boutons[std::size_t(i)].texte));
    }
    Text1.move(2400, 3240, 495, 330);
    Text1.setAlignment(2);
    Text1.setText("1");
    tabulationsoff(*this);
    // Closing the window without a click on a button thus leaves an empty answer.
    special.clear();
}

} // namespace Module1
