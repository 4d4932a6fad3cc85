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

// An index outside 1 to 7 reads as released. The array is indexed by button number, so its slot 0
// stands for no button.
bool FrmEpub::presse(int index) const
{
    return index >= 1 && index <= 7 && presses_[index];
}

// Keeps the stored state and the drawn button in step. The index is not checked here: callers pass
// 1 to 7.
void FrmEpub::presser(int index, bool oui)
{
    presses_[index] = oui;
    Toolbar11.changeButton(index, [oui](ocx::Toolbar::Bouton& b) { b.presse = oui; });
}

void FrmEpub::Picture6_Click()
{
    arreteparole();
    // A selection with no single colour opens the chooser on 0, black.
    const std::optional<int32_t> c = dialogues.couleur(int32_t(Textdoc.selColor().value_or(0)));
    if (!c)
        return;
    Picture6.setBackColor(gdi::Couleur(*c));
    Textdoc.setSelColor(gdi::Couleur(*c));
    modifie_ = true;
    Textdoc.setFocus();
}

namespace
{

// The formatting buttons 1 to 4: the selection's style each reads and sets
// (bold, italic, underline, bullet); 5 to 7: its alignment.
struct StyleBouton {
    // An empty result means the selection mixes both states.
    std::optional<bool> (ocx::RichTextBox::*lire)();
    void (ocx::RichTextBox::*fixer)(bool);
};
constexpr StyleBouton stylesboutons[] = {
    {&ocx::RichTextBox::selBold, &ocx::RichTextBox::setSelBold},
    {&ocx::RichTextBox::selItalic, &ocx::RichTextBox::setSelItalic},
    {&ocx::RichTextBox::selUnderline, &ocx::RichTextBox::setSelUnderline},
    {&ocx::RichTextBox::selBullet, &ocx::RichTextBox::setSelBullet},
};
constexpr int alignementsboutons[] = {ocx::rtfLeft, ocx::rtfCenter, ocx::rtfRight};

} // namespace

void FrmEpub::Toolbar11_ButtonClick(int index)
{
    arreteparole();
    if (index >= 1 && index <= 4) {
        const StyleBouton& s = stylesboutons[index - 1];
        // Only a selection wholly without the style gains it. One that has it, or has it in part,
        // loses it: with "moitie" bold in "moitie grasse", a click on button 1 makes all of it
        // plain.
        const std::optional<bool> v = (Textdoc.*s.lire)();
        (Textdoc.*s.fixer)(v.has_value() && !*v);
    } else if (index >= 5 && index <= 7) {
        // Button 6 gives entry 1, centred.
        Textdoc.setSelAlignment(alignementsboutons[index - 5]);
    } else {
        return;
    }
    modifie_ = true;
    // The buttons are read back from the text, not flipped, so they show what the selection really
    // holds.
    afficheselection();
    forms::doEvents();
}

void FrmEpub::afficheselection()
{
    if (const std::optional<gdi::Couleur> c = Textdoc.selColor())
        Picture6.setBackColor(*c);
    if (const std::optional<std::string> nom = Textdoc.selFontName())
        Combo12.setText(*nom);
    // Halves go to the even number under the default rounding mode: 10.5 shows 10, 11.5 shows 12.
    // A mixed size leaves the box as it was.
    if (const std::optional<double> taille = Textdoc.selFontSize(); taille && *taille > 0)
        Combo13.setText(std::to_string(int(std::nearbyint(*taille))));
    for (int i = 0; i < 4; ++i)
        presser(i + 1, (Textdoc.*stylesboutons[i].lire)().value_or(false));
    const std::optional<int> alignement = Textdoc.selAlignment();
    // With mixed alignments the empty value equals none of the three, so all are released.
    for (int i = 0; i < 3; ++i)
        presser(i + 5, alignement == alignementsboutons[i]);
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
    // Cleared after the edits above, so that a blank page counts as unchanged.
    modifie_ = false;
    for (int i = 1; i <= 7; ++i)
        presser(i, false);
}

} // namespace Module1
