// The book editor's formatting strip: font, size and the seven buttons of
// Toolbar11 (bold, italic, underline, bullet, left, centre, right), shown
// back from the selection, and the blank page.
#include "tools/books/frmepub.h"

#include "desk/etatoutils.h"
#include "platform/forms/application.h"
#include "script/gadgets/son/son.h"

#include <cmath>

namespace Module1
{

bool FrmEpub::presse(int index) const
{
    return index >= 1 && index <= 7 && presses_[index];
}

void FrmEpub::presser(int index, bool oui)
{
    presses_[index] = oui;
    Toolbar11.changeButton(index, [oui](ocx::Toolbar::Bouton& b) { b.presse = oui; });
}

void FrmEpub::Picture6_Click()
{
    arreteparole();
    const std::optional<int32_t> c = dialogues.couleur(int32_t(Textdoc.selColor().value_or(0)));
    if (!c)
        return;
    Picture6.setBackColor(gdi::Couleur(*c));
    Textdoc.setSelColor(gdi::Couleur(*c));
    modifie_ = true;
    Textdoc.setFocus();
}

void FrmEpub::Toolbar11_ButtonClick(int index)
{
    arreteparole();
    const auto basculer = [](std::optional<bool> v) { return v.has_value() && !*v; };
    switch (index) {
    case 1:
        Textdoc.setSelBold(basculer(Textdoc.selBold()));
        break;
    case 2:
        Textdoc.setSelItalic(basculer(Textdoc.selItalic()));
        break;
    case 3:
        Textdoc.setSelUnderline(basculer(Textdoc.selUnderline()));
        break;
    case 4:
        Textdoc.setSelBullet(basculer(Textdoc.selBullet()));
        break;
    case 5:
        Textdoc.setSelAlignment(ocx::rtfLeft);
        break;
    case 6:
        Textdoc.setSelAlignment(ocx::rtfCenter);
        break;
    case 7:
        Textdoc.setSelAlignment(ocx::rtfRight);
        break;
    default:
        return;
    }
    modifie_ = true;
    afficheselection();
    forms::doEvents();
}

void FrmEpub::afficheselection()
{
    if (const std::optional<gdi::Couleur> c = Textdoc.selColor())
        Picture6.setBackColor(*c);
    if (const std::optional<std::string> nom = Textdoc.selFontName())
        Combo12.setText(*nom);
    if (const std::optional<double> taille = Textdoc.selFontSize(); taille && *taille > 0)
        Combo13.setText(std::to_string(int(std::nearbyint(*taille))));
    presser(1, Textdoc.selBold().value_or(false));
    presser(2, Textdoc.selItalic().value_or(false));
    presser(3, Textdoc.selUnderline().value_or(false));
    presser(4, Textdoc.selBullet().value_or(false));
    const std::optional<int> alignement = Textdoc.selAlignment();
    presser(5, alignement == ocx::rtfLeft);
    presser(6, alignement == ocx::rtfCenter);
    presser(7, alignement == ocx::rtfRight);
    etatachange();
}

void FrmEpub::razpage()
{
    chargement_ = true;
    Textdoc.setText("");
    Textdoc.setSelItalic(false);
    Textdoc.setSelBold(false);
    Textdoc.setSelUnderline(false);
    Textdoc.setSelBullet(false);
    Textdoc.setSelFontName("Arial");
    Combo12.setText("Arial");
    Textdoc.setSelFontSize(12);
    Combo13.setText("12");
    chargement_ = false;
    modifie_ = false;
    for (int i = 1; i <= 7; ++i)
        presser(i, false);
}

} // namespace Module1
