/*
 * Builds the themed chrome out of windowless controls and turns clicks on its buttons and tile
 * icons into program events. The design step hides and places the pieces and gives them the tags
 * that the click handler reads later: two numbers parted by a colon, which name the event to
 * start. Image3 is the exception, since its tag holds the style. Wiring the clicks is a separate
 * step on the window, and both groups of clickable images end in one handler that tells them apart
 * by a flag.
 */
#include "script/runwindow/chrome.h"

#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/instructions/hote.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/liensbureau.h"

namespace Vexo
{

ChromeCool::ChromeCool(forms::Form& f)
    : Shape1(f, "Shape1"), Image3(f, "Image3"), Image1(f, "Image1"), Image4(f, "Image4"),
      Image10(f, "Image10"), Image5(f, "Image5"), Image6(f, "Image6"), Image11(f, "Image11"),
      Image12(f, "Image12"), Image13(f, "Image13"), Image14(f, "Image14"), Image17(f, "Image17"),
      Image8(f, "Image8"), Image9(f, "Image9", 2), Image15(f, "Image15", 8), Image16(f, "Image16", 8),
      Image7(f, "Image7", 8), Label4(f, "Label4"), Label1(f, "Label1"), Label6(f, "Label6"),
      Label3(f, "Label3"), Label2(f, "Label2"), Label5(f, "Label5")
{
}

// The caption is emptied here, so text must be set after this call, as the design step does for
// three of its labels. Mnemonics are off so that an ampersand in a title shows as typed.
void etiquettechrome(forms::Label& l, float x, float y, float w, float h, double taille, int alignement)
{
    l.move(x, y, w, h);
    l.setCaption("");
    l.setBackStyle(0);
    l.setAlignment(alignement);
    l.setUseMnemonic(false);
    l.setForeColor(0);
    l.font().setName("Arial");
    l.font().setSize(taille);
    l.font().setBold(true);
}

namespace
{

void image(forms::Image& i, float x, float y, float w, float h, bool etiree)
{
    i.setPicture(QImage());
    i.setStretch(etiree);
    i.move(x, y, w, h);
    i.setToolTipText("");
}

} // namespace

void ChromeCool::concevoir()
{
    Shape1.move(0, 0, 657, 198);
    Shape1.setBorderStyle(0);
    Shape1.setBackStyle(1);
    Shape1.setFillStyle(0);
    image(Image3, 0, 0, 664, 116, false);
    image(Image1, 488, 0, 297, 116, true);
    image(Image4, 792, 0, 237, 139, false);
    image(Image10, 0, 120, 420, 80, false);
    image(Image5, 416, 120, 649, 80, true);
    image(Image6, 0, 150, 416, 50, true);
    image(Image11, 0, 192, 256, 48, false);
    image(Image12, 0, 240, 257, 32, true);
    image(Image13, 800, 103, 231, 45, false);
    image(Image14, 800, 148, 231, 129, true);
    image(Image17, 800, 272, 231, 8, false);
    image(Image9[0], 0, 0, 32, 11, true);
    image(Image9[1], 0, 0, 32, 37, true);
    // Tiles are laid out 88 pixels apart but 91 wide, so neighbours share 3 pixels: tile 3 begins
    // at 264 with its icon at 294, and the last tile ends at 707.
    for (int k = 0; k < 8; ++k) {
        image(Image15[k], static_cast<float>(88 * k), 0, 91, 116, false);
        image(Image16[k], static_cast<float>(30 + 88 * k), 33, 32, 32, true);
    }
    // Left, top, width and height of each button, the row being its index in Image7. The click
    // handler relies on the same indexes, so rows cannot be reordered alone.
    static constexpr float boutons[8][4] = {{251, 33, 32, 32}, {341, 35, 32, 32}, {430, 34, 32, 32},
                                            {1000, 0, 40, 24}, {992, 28, 48, 48}, {272, 232, 32, 32},
                                            {521, 35, 32, 32}, {611, 35, 32, 32}};
    for (int k = 0; k < 8; ++k)
        image(Image7[k], boutons[k][0], boutons[k][1], boutons[k][2], boutons[k][3], false);
    image(Image8, 928, 22, 44, 59, false);
    etiquettechrome(Label4, 8, 2, 449, 17, 9);
    etiquettechrome(Label1, 22, 37, 193, 40, 15.75);
    etiquettechrome(Label6, 24, 59, 185, 17, 9.75);
    etiquettechrome(Label3, 832, 116, 201, 17, 9, 2);
    etiquettechrome(Label2, 24, 130, 145, 17, 9);
    etiquettechrome(Label5, 248, 123, 537, 17, 9);
    Label1.setCaption("TARVO");
    Label4.setCaption("TARVO");
    Label2.setCaption("--");
    forms::Control* pieces[] = {&Shape1,     &Image5,     &Image11,    &Image3,     &Image10,    &Image6,
                                &Image9[0],  &Image4,     &Image7[4],  &Image7[1],  &Image7[2],  &Image7[0],
                                &Label2,     &Image7[6],  &Image7[7],  &Image1,     &Image7[5],  &Image8,
                                &Image7[3],  &Image13,    &Label3,     &Image14,    &Image12,    &Label1,
                                &Label6,     &Image15[0], &Image15[1], &Image15[2], &Image15[3], &Image15[4],
                                &Image15[5], &Image15[6], &Image15[7], &Image16[0], &Image16[1], &Image16[2],
                                &Image16[3], &Image16[4], &Image16[5], &Image16[6], &Image16[7], &Label4,
                                &Label5,     &Image17,    &Image9[1]};
    // From the one behind all others to the front-most.
    for (forms::Control* c : pieces) {
        c->setVisible(false);
        c->setTag("0:0");
        // Brings the piece in front of those handled before it, so the array's order is the
        // stacking order and a new piece has to be inserted at its depth.
        c->zorder(0);
    }
    // This tag is the style number and not an event, so it is emptied after the loop, which has
    // just written "0:0" into it.
    Image3.setTag("");
}

int ChromeCool::style()
{
    return static_cast<int>(numtext::val(Image3.tag()));
}

// ---- The window's handling of the chrome's clicks.

namespace
{
// A half of a chrome tag: read as a 32-bit number, handed on in its low 16 bits.
int16_t bas16(double v)
{
    // Values beyond 16 bits wrap in the cast below: 40000 becomes -25536 and 65537 becomes 1.
    int32_t n = 0;
    numtext::toInt32(v, n);
    return static_cast<int16_t>(static_cast<uint16_t>(n));
}
} // namespace

void FrmVexo1::brancherchrome()
{
    chrome.Image7.on(&forms::Image::onClick, [this](int k) { cliquerchrome(k, false); });
    chrome.Image16.on(&forms::Image::onClick, [this](int k) { cliquerchrome(k, true); });
}

// Header buttons and tile icons react while the chrome stands and no run
// is in progress. With the tag "0:0" the first header button and the close
// button end the run and the help button opens the documentation.
void FrmVexo1::cliquerchrome(int k, bool tuile)
{
    if (drapchrome != 1 || drapoccupe == 1)
        return;
    forms::Image* i = (tuile ? chrome.Image16 : chrome.Image7).get(k);
    if (!i)
        return;
    const std::string tag = cp1252::trim(i->tag());
    // Only the exact text "0:0" leads to the built-in actions. An event in the tag replaces them,
    // even on the close button.
    if (tag != "0:0") {
        double script = 0, bloc = 0;
        lireetiquettearrondie(tag, script, bloc);
        lancerevenement(bas16(script), bas16(bloc));
        return;
    }
    if (tuile)
        return;
    if (k == 0 || k == 3) {
        term_Click();
        return;
    }
    // The documentation link is optional, and without it the help button does nothing. Buttons 1,
    // 2, 5, 6 and 7 have no built-in action.
    if (k == 4 && liensbureau().documentation) {
        forms::doEvents();
        liensbureau().documentation(*this, adresseaide);
        forms::doEvents();
    }
}

} // namespace Vexo
