#include "tools/web/dialogs/frmdim.h"

#include "dialogs/apparence.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"
#include "start/textes.h"
#include "tools/web/dialogs/presentation.h"
#include "tools/web/page/tableau.h"

#include <QImage>

namespace Module1
{

FrmDim::FrmDim() : DialogueWeb("FrmDim")
{
    Check1.onClick = [this] { unite(false); };
    Check2.onClick = [this] { unite(true); };
    Label9.onClick = [this] { enpixels(); };
    Label8.onClick = [this] { exporter(); };
    FlatBtn1.onClick = [this] { quitter(); };
}

FrmDim::~FrmDim() = default;

void FrmDim::concevoir()
{
    presenterdialogue(*this, 6945, 6435, ancredroite, ancrehaut);
    legendeslignes(Picture2, Label4, {310, 311, 315, 316, 612, 613, 614}, 315, 340, 2220, 2415);
    Check1.setCaption("%");
    Check2.setCaption("%");
    Check1.move(2760, 330, 495, 255);
    Text1.move(3300, 315, 3000, 315);
    Check2.move(2760, 690, 495, 255);
    Text2.move(3300, 675, 3000, 315);
    Text3.move(2760, 1035, 3855, 315);
    Combo2.move(2760, 1395, 3855, 330);
    Text5.move(2760, 1755, 3855, 315);
    Text6.move(2760, 2115, 3855, 315);
    Combo1.move(2760, 2475, 3855, 330);
    for (forms::TextBox* t : {&Text1, &Text2, &Text3, &Text5, &Text6})
        t->setAlignment(2);
    boutonplat(Label9);
    Label9.setCaption("+");
    Label9.move(6360, 315, 255, 675);
    Picture1.setBorderStyle(0);
    Picture1.setBackColor(0xFFFFFF);
    Picture1.move(2760, 2835, 3855, 2830);
    Image1.setBorderStyle(0);
    Image1.setAutoSize(true);
    Image1.move(0, 0, 1000, 1000);
    for (controls::FlatBtn* b : {&Label8, &FlatBtn1})
        boutonplat(*b);
    Label8.move(315, 5805, 1650, 330);
    FlatBtn1.move(4960, 5805, 1650, 330);
    Label8.setCaption(texte(3));
    FlatBtn1.setCaption(texte(2));
    tabulationsoff(*this);
    forms::cederSiSaisie();
    mdcol = mdcoh = "px";
    dlarg.clear();
    dhaut.clear();
    dalt.clear();
    Combo1.clear();
    Combo1.addItem(texte(611));
    for (const char* a :
         {"Left", "Right", "Top", "Texttop", "Middle", "Absmiddle", "Baseline", "Bottom", "Absbottom"})
        Combo1.addItem(a);
    Combo1.setText(texte(611));
    Combo2.clear();
    for (int i = 0; i <= 5; ++i)
        Combo2.addItem(std::to_string(i));
    Combo2.setText("0");
    dibord.clear();
    divspace.clear();
    dihspace.clear();
    const QImage image(chemins::versLocal(diimag));
    largeurnaturelle_ = image.width();
    hauteurnaturelle_ = image.height();
    if (!image.isNull()) {
        Image1.setPicture(image);
        Image1.move(0, 0, float(image.width() * forms::Screen::twipsPerPixelX()),
                    float(image.height() * forms::Screen::twipsPerPixelY()));
    }
    Text1.setText(image.isNull() ? std::string() : std::to_string(largeurnaturelle_));
    Text2.setText(image.isNull() ? std::string() : std::to_string(hauteurnaturelle_));
    okk1 = 0;
    habiller();
    forms::cederSiSaisie();
}

void FrmDim::unite(bool hauteur)
{
    forms::CheckBox& boite = hauteur ? Check2 : Check1;
    forms::TextBox& champ = hauteur ? Text2 : Text1;
    std::string& u = hauteur ? mdcoh : mdcol;
    if (boite.value() == 1) {
        if (!cp1252::trim(champ.text()).empty())
            champ.setText(pageweb::pourcentage(champ.text()));
        u = "%";
    } else {
        const int naturelle = hauteur ? hauteurnaturelle_ : largeurnaturelle_;
        champ.setText(naturelle > 0 ? std::to_string(naturelle) : std::string());
        u = "px";
    }
}

void FrmDim::enpixels()
{
    Check1.setValue(0);
    Check2.setValue(0);
}

void FrmDim::exporter()
{
    dlarg = cp1252::trim(Text1.text());
    dhaut = cp1252::trim(Text2.text());
    dsens = cp1252::trim(Combo1.text());
    dalt = cp1252::trim(cp1252::replaceAll(cp1252::replaceAll(Text3.text(), ",", " "), "\"", " "));
    dibord = cp1252::trim(Combo2.text());
    if (dibord.empty())
        dibord = "0";
    divspace = cp1252::trim(Text5.text());
    dihspace = cp1252::trim(Text6.text());
    okk1 = 1;
    quitter();
}

} // namespace Module1
