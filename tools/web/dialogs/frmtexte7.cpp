/*
 * Builds a block element from three typed or chosen values and hands it back in rscript. concevoir
 * empties rscript and sets the defaults; Label3 fills it through blocparagraphe and unloads, while
 * FlatBtn1 unloads and leaves it empty. The combo holds the same texte entries that blocparagraphe
 * compares with, so the two lists must stay in step.
 */
#include "tools/web/dialogs/frmtexte7.h"

#include "dialogs/apparence.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/text/cp1252.h"
#include "skin/clsrcmcombo.h"
#include "start/textes.h"
#include "tools/web/dialogs/presentation.h"

namespace Module1
{

// The identifier "intro", the margin "5" and the caption texte(626) give id=intro, a style of
// MARGIN: 5px and align=left. An empty identifier or margin leaves its attribute out.
std::string blocparagraphe(std::string_view alignement, std::string_view marge, std::string_view identifiant)
{
    std::string html = "<DIV ";
    if (const std::string id = cp1252::trim(identifiant); !id.empty())
        html += " id=" + id;
    if (!marge.empty())
        html += " STYLE=\"MARGIN: " + cp1252::trim(marge) + "px\"";
    // The choice is made on the caption's text; texte(674), like any text not recognised, ends in
    // justify.
    if (alignement == texte(625))
        html += " align=right";
    else if (alignement == texte(626))
        html += " align=left";
    else if (alignement == texte(627))
        html += " align=center";
    else
        html += " align=justify";
    return html + ">DIV</DIV>";
}

Frmtexte7::Frmtexte7() : Form("Frmtexte7")
{
    Label3.onClick = [this] {
        rscript = blocparagraphe(Combo1.text(), Text1.text(), Text5.text());
        forms::doEvents();
        unload();
    };
    FlatBtn1.onClick = [this] {
        forms::doEvents();
        unload();
    };
    onUnload = [this](int&) {
        habillage_.reset();
        forms::doEvents();
    };
}

// Defined here because the header only declares clsRCMCombo: unique_ptr needs the complete type to
// delete it.
Frmtexte7::~Frmtexte7() = default;

void Frmtexte7::concevoir()
{
    presenterdialogue(*this, 6525, 2235, ancregauche, ancrehaut, true);
    for (controls::FlatBtn* b : {&Label3, &FlatBtn1})
        boutonplat(*b);
    Label3.move(2880, 345, 1600, 330);
    FlatBtn1.move(4540, 345, 1605, 330);
    Picture1.setBorderStyle(0);
    Picture1.setBackColor(0xEEEEEE);
    Picture1.move(360, 880, 2265, 1095);
    for (int i = 0; i < 3; ++i) {
        Label1[i].setBackStyle(0);
        Label1[i].move(0, float(360 * i), 2415, 255);
    }
    Combo1.move(2880, 840, 3255, 330);
    Text1.move(2880, 1200, 3255, 330);
    Text5.move(2880, 1560, 3255, 330);
    for (forms::TextBox* t : {&Text1, &Text5})
        t->setAlignment(2);
    tabulationsoff(*this);
    // The form owns the combo skin through habillage_ until onUnload releases it.
    habillage_ = habillercombos(*this);
    forms::cederSiSaisie();
    rscript.clear();
    Label3.setCaption(texte(3));
    FlatBtn1.setCaption(texte(2));
    Label1[0].setCaption(texte(317));
    Label1[1].setCaption(texte(675));
    Label1[2].setCaption(texte(485));
    Combo1.clear();
    for (int n : {625, 626, 627, 674})
        Combo1.addItem(texte(n));
    Combo1.setText(texte(625));
    Text1.setText("0");
    Text5.setText("");
    forms::cederSiSaisie();
}

} // namespace Module1
