// The desk look page's colour panel: the palette's swatch pairs with their
// marker, the preview of a look (back colour, bar, sample text, border)
// and the white or black text option.
#include "settings/frmconf14.h"

#include "desk/etatoutils.h"
#include "desk/fichiers/couleursbureau.h"
#include "desk/frmvexo.h"
#include "dialogs/apparence.h"
#include "dialogs/couleursmenu.h"
#include "platform/fs/chemins.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

constexpr float twipspixel = 15; // twips to the pixel
constexpr gdi::Couleur fondpalette = 0xAEF0F4;

// The row of swatch k's pair: pairs 0..15, then 17..19 one row higher
// (pair 16 has no swatches).
int rangee(int k)
{
    // Swatch 34 is pair 17 and lands on row 16. Pair 16 would come out on row 15, which pair 15
    // already holds, so its swatches 32 and 33 must stay hidden.
    const int paire = k / 2;
    return paire < 16 ? paire : paire - 1;
}

// True for the gradient ends 40 and 41 too, but not for the marker 42, which callers have to admit
// by themselves.
bool casevisible(int k)
{
    return k >= 0 && k <= 41 && k != 32 && k != 33;
}

} // namespace

void FrmConf14::placerpanneau()
{
    Picture1.setBorderStyle(0);
    Picture1.setBackColor(fondpalette);
    Picture1.move(360, 1080, 11460, 4815);
    Picture1.setVisible(false);

    // Both pictures get the same rectangle, its top at pixel 55 (82 - 27). Showing or hiding
    // Image1 is what changes the backdrop between the tabs.
    for (forms::Image* i : {&Imageb, &Image1}) {
        i->setStretch(true);
        i->move(0, 82 * twipspixel - 27 * twipspixel, 440 * twipspixel, 248 * twipspixel);
    }
    // The system's desktop cannot be read reliably: the default desk
    // picture stands in for it.
    Image1.setPicture(QImage(chemins::versLocal(dossierprogramme + "\\data\\VexoDesk.bmp")));
    Image1.setVisible(false);
    Onglet1.move(240 * twipspixel, 0, 200 * twipspixel, 26 * twipspixel);
    Onglet1.setTabs(2);
    Onglet1.setBackColor(fondpalette);
    Onglet1.setTabColor(fondpalette);
    Onglet1.setSelectedTabColor(0xFFFFFF);
    // A caption goes to the current tab, so each tab is made current before it is named. Tab 0 is
    // selected again at the end to agree with ongletapercu_.
    Onglet1.setCurrentTab(0);
    Onglet1.setCaption("Tarvo");
    Onglet1.setCurrentTab(1);
    Onglet1.setCaption("Windows");
    Onglet1.setCurrentTab(0);
    ongletapercu_ = 0;

    Picture5.setBorderStyle(0);
    Picture5.move(0, 82 * twipspixel, 161 * twipspixel, 200 * twipspixel);
    Shape1.setShape(4);
    Shape1.setFillStyle(0);
    // The bar spans pixels 150 to 177 of a preview 161 wide, so its right part is cut off and 11
    // pixels show.
    Shape1.move(150 * twipspixel, 46 * twipspixel, 27 * twipspixel, 113 * twipspixel);
    Label5.setCaption("Abra Cada Bra");
    Label5.setBackStyle(0);
    Label5.move(40 * twipspixel, 88 * twipspixel, 81 * twipspixel, 17 * twipspixel);
    Label5.font().setName("Arial");
    Label5.font().setSize(8.25);
    Label10.setBackStyle(0);
    Label10.setCaption("");
    Label10.move(152 * twipspixel, 48 * twipspixel, 9 * twipspixel, 113 * twipspixel);

    Label3.setCaption(texte(548));
    Label3.setBackStyle(0);
    Label3.move(552 * twipspixel, 182 * twipspixel, 110 * twipspixel, 17 * twipspixel);
    Label3.font().setName("Arial");
    Label3.font().setSize(8.25);

    // Even swatches stand at pixel 488 and odd ones at 512, 16 pixels a row: swatch 35 is at 512,
    // with its top at 10 + 16 * 16 = 266.
    for (int k = 0; k <= 42; ++k) {
        forms::Label& c = Label8[k];
        c.setCaption("");
        c.setBorderStyle(k == 42 ? 0 : 1);
        if (k == 42)
            c.move(480 * twipspixel, 10 * twipspixel, 6 * twipspixel, 14 * twipspixel);
        else if (k >= 40)
            c.move((k == 40 ? 552 : 584) * twipspixel, 200 * twipspixel, 28 * twipspixel, 14 * twipspixel);
        else
            c.move((k % 2 == 0 ? 488 : 512) * twipspixel, float(10 + 16 * rangee(k)) * twipspixel,
                   20 * twipspixel, 14 * twipspixel);
        c.setVisible(k == 42 || casevisible(k));
    }
    Label8[42].setBackColor(0xFFFFFF);

    for (int i = 0; i < 2; ++i) {
        forms::OptionButton& o = Option2[i];
        o.setCaption(texte(352 + i));
        o.setBackColor(fondpalette);
        o.move(float(552 + 70 * i) * twipspixel, 230 * twipspixel, 66 * twipspixel, 20 * twipspixel);
        o.font().setName("Arial");
        o.font().setSize(8.25);
    }
    boutonplat(FlatBtn1);
    FlatBtn1.setCaption("-");
    FlatBtn1.move(552 * twipspixel, 260 * twipspixel, 28 * twipspixel, 20 * twipspixel);
    placerediteur();
}

// Fills the preview from six stored values. A swatch outside 0..39 becomes -1 (none), and a text
// option other than 1 becomes 0. The border is shown as given and the marker is not moved; both
// are left to the caller.
void FrmConf14::montrerjeu(int32_t fond, int32_t second, int32_t bordure, int32_t encre, int jeucase,
                           int noirblanc)
{
    Picture5.setBackColor(gdi::Couleur(fond));
    Shape1.setFillColor(gdi::Couleur(second));
    Shape1.setBorderColor(gdi::Couleur(bordure));
    Label5.setForeColor(gdi::Couleur(encre));
    caseactive = jeucase >= 0 && jeucase <= 39 ? jeucase : -1;
    optiontexte = noirblanc == 1 ? 1 : 0;
}

void FrmConf14::placermarqueur()
{
    // Swatch 5 is on row 2, so the marker's top is pixel 42. With nothing selected it goes to the
    // first row.
    Label8[42].setTop(float(10 + 16 * (caseactive >= 0 ? rangee(caseactive) : 0)) * twipspixel);
}

// The border follows the text option and the back colour.
void FrmConf14::rafraichirapercu()
{
    // Reads the preview's back colour and optiontexte, so both must be set before the call. Back
    // colour 0xECA900 gives 0xF0BA33 with option 0 and 0xBD8700 with option 1.
    const int32_t bordure = bordurelook(int32_t(Picture5.backColor()), optiontexte);
    Picture5.setForeColor(gdi::Couleur(bordure));
    Shape1.setBorderColor(gdi::Couleur(bordure));
    // The outline: its left side falls outside the preview.
    Picture5.cls();
    Picture5.setDrawWidth(1);
    // One pixel is taken off the width and height, since a line drawn at the full size would fall
    // just past the edge.
    Picture5.line(-4 * twipspixel, 0, Picture5.scaleWidth() - twipspixel, Picture5.scaleHeight() - twipspixel,
                  gdi::Couleur(bordure), forms::TraitLigne::Boite);
    Picture5.refresh();
    etatachange();
}

// A pair's swatch: the preview shows the pair; the marker follows. The
// gradient ends (40, 41) and the marker (42) select nothing.
void FrmConf14::Label8_Click(int k)
{
    if (k < 0 || k > 42)
        return;
    // Set before the filter below, so a click on a gradient end or on the marker also drops the
    // current selection.
    caseactive = k > 39 ? -1 : k;
    if (caseactive >= 0)
        placermarqueur();
    if (k == 42 || (k <= 39 && !casevisible(k)))
        return;
    // Swatch k shows palette slot k + 2: swatch 5 is slot 7.
    montrercase(k + 2);
    // Lowered while the preview is refilled, and raised again on both ways out below.
    memorisation = false;
    if (k >= 40) {
        dessinedegrade();
        memorisation = true;
        return;
    }
    // Either swatch shows the whole pair: 4 and 5 both take the back colour from slot 6 and the
    // bar from slot 7, while caseactive keeps the one clicked.
    const int pair = k - k % 2;
    Picture5.setBackColor(gdi::Couleur(palette.couleurs[std::size_t(pair + 2)]));
    Shape1.setFillColor(gdi::Couleur(palette.couleurs[std::size_t(pair + 3)]));
    rafraichirapercu();
    memorisation = true;
}

// Also called directly to reapply the current option: it sets the sample's ink and the button,
// then has the border recomputed.
void FrmConf14::Option2_Click(int i)
{
    optiontexte = i == 0 ? 0 : 1;
    Label5.setForeColor(i == 0 ? 0xFFFFFF : 0);
    Option2[optiontexte].setValue(true);
    rafraichirapercu();
}

// Back to what the main window shows, with no pair selected.
void FrmConf14::FlatBtn1_Click()
{
    // With no selection, sauvermenu writes nothing, so leaving the Windows tab after this keeps
    // the menu file as it was.
    caseactive = -1;
    FrmVexo& principal = forms::instance<FrmVexo>();
    Picture5.setBackColor(principal.Picture3(42).backColor());
    Shape1.setFillColor(principal.Shape1(3).fillColor());
    Option2_Click(optiontexte);
}

// Each tab keeps its selection and text option; the look left is saved.
void FrmConf14::Onglet1_Click()
{
    const int onglet = Onglet1.CurrentTab() == 1 ? 1 : 0;
    // Without this test, a click on the tab already shown would save its look as the other tab's
    // and mix up the two selections.
    if (onglet == ongletapercu_)
        return;
    ongletapercu_ = onglet;
    if (onglet == 1) {
        sauverbureau();
        optiontextebureau = optiontexte;
        optiontexte = optiontextemenu;
        casebureau = caseactive;
        caseactive = casemenu;
        placermarqueur();
        // With no swatch remembered for this tab, the look comes from the menu file, or from the
        // built-in set unless exactly six values are read.
        if (caseactive == -1) {
            const std::vector<int32_t> menu = lirecouleursmenu(6);
            if (menu.size() == 6)
                montrerjeu(menu[0], menu[1], menu[2], menu[3], menu[4], menu[5]);
            else
                montrerjeu(0xECA900, 0xDC9900, 0xFFD0D0, 0xFFFFFF, -1, 0); // the built-in look
            optiontextemenu = optiontexte;
        }
        // Not an else: montrerjeu may just have set caseactive from the file. The colours then
        // come from the palette's pair and replace those read.
        if (caseactive != -1)
            Label8_Click(caseactive);
        // Replaces the border and ink set by montrerjeu with those that follow from the text
        // option.
        Option2_Click(optiontexte);
        Image1.setVisible(true);
        Image1.zorder(0);
        // Puts the preview in the picture's right corner: left at 440 - 161 = 279 pixels, top at
        // 54. It is raised after Image1, which would otherwise cover it.
        Picture5.move(Image1.left() + Image1.width() - Picture5.width(), Image1.top() - twipspixel);
        Picture5.zorder(0);
    } else {
        // Must run before the swap below, because it reads the preview, caseactive and optiontexte
        // while they still hold the menu look.
        sauvermenu();
        optiontextemenu = optiontexte;
        optiontexte = optiontextebureau;
        casemenu = caseactive;
        caseactive = casebureau;
        if (caseactive != -1)
            Label8_Click(caseactive);
        Image1.setVisible(false);
        Picture5.move(0, 82 * twipspixel);
        Option2_Click(optiontexte);
    }
    etatachange();
}

// The menu look of the start chooser, while a pair is selected.
void FrmConf14::sauvermenu()
{
    if (caseactive < 0)
        return;
    // The six values go out in the order montrerjeu takes them: back, bar, border, ink, swatch,
    // text option. The fifth is the swatch clicked, not the pair's number.
    if (!ecrirecouleursmenu({int32_t(Picture5.backColor()), int32_t(Shape1.fillColor()),
                             int32_t(Shape1.borderColor()), int32_t(Label5.foreColor()), caseactive,
                             optiontexte}))
        dialogues.message("Les couleurs du menu n'ont pas pu \xEAtre enregistr\xE9"
                          "es.");
}

} // namespace Module1
