// COMMANDBUTTON: themed command buttons on the sheet (`comm`, kind 11) and
// on the window (`commf`, kind 12), in ten styles, push or toggle, with
// their own colours, font, tool tip and an icon from the icon lists (U).
// No letter runs a button's tag: only a click does (the window's element
// events), after a toggle button has inverted its value.
#include <cmath>

#include "controls/icones.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listesimages.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/controlesgadgets.h"
#include "script/runwindow/fabriques.h"
#include "script/runwindow/genres.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using gadgets::Element;

controls::ThemeButton* bouton(const Element& e)
{
    return e.comme<controls::ThemeButton>();
}

// A colour as the button takes it, not limited: any 32-bit value.
bool brut(double v, gdi::Couleur& c)
{
    if (!std::isfinite(v) || v < -2147483648.0 || v > 4294967295.0)
        return false;
    c = static_cast<gdi::Couleur>(static_cast<int64_t>(v));
    return true;
}

template <class F> void couleurs(controls::ThemeButton* b, double a, double z, F fixer)
{
    gdi::Couleur c1 = 0, c2 = 0;
    if (!b)
        return;
    if (brut(a, c1))
        fixer(*b, c1, true);
    if (brut(z, c2))
        fixer(*b, c2, false);
}

void fondetsurvol(controls::ThemeButton& b, gdi::Couleur c, bool premier)
{
    premier ? b.setBackColor(c) : b.setHighlightColor(c);
}

void encres(controls::ThemeButton& b, gdi::Couleur c, bool premier)
{
    premier ? b.setFontColor(c) : b.setFontHighlightColor(c);
}

// A: the place, style and face colours once nine numbers are read; the
// font name; the caption colours and the font size (6..200); the caption
// trimmed; the tag; then in front and shown.
void creer()
{
    Element e;
    if (!gadgets::lireelement(e, genres::comm, 7))
        return;
    controls::ThemeButton* b = bouton(e);
    const int style = static_cast<int>(borner(tabargs[6], 0, 9));
    gadgets::placer(e, std::span(tabargs).subspan(2, 4));
    if (b) {
        b->setstyle(style);
        couleurs(b, tabargs[7], tabargs[8], fondetsurvol);
        b->setNonThemeStyle(style);
    }
    std::string t;
    if (!gadgets::texte(t))
        return;
    if (b)
        b->font().setName(cp1252::trim(t));
    if (!gadgets::nombres(3))
        return;
    couleurs(b, tabargs[0], tabargs[1], encres);
    if (b)
        b->font().setSize(borner(tabargs[2], 6, 200));
    if (!gadgets::texte(t))
        return;
    if (b)
        b->setCaption(cp1252::trim(t));
    if (!gadgets::nombres(2) || !b)
        return;
    b->setTag(gadgets::etiquette(tabargs[0], tabargs[1]));
    gadgets::montrerdevant(b);
}

// U: picture p (limited to the list's count; nothing for an empty list)
// of list L: 0..2 the icon lists of 16, 24 and 32 pixels, 3 + k the
// program's image-list element k.
void icone()
{
    Element e;
    if (!gadgets::lireelement(e, genres::comm, 3))
        return;
    const int liste = static_cast<int>(borner(tabargs[2], 0, dernierelementgenre(genres::imagel) + 3));
    int p = static_cast<int>(borner(tabargs[3], 1, 65535));
    const int alignement = static_cast<int>(borner(tabargs[4], 0, 3));
    controls::ThemeButton* b = bouton(e);
    if (!b)
        return;
    const controls::ListeImages* images = gadgets::listeimages(liste);
    p = std::min(p, images ? images->nombre() : 0);
    if (p == 0 && liste >= 3)
        return;
    const QImage image = images ? images->image(p).value_or(QImage()) : QImage();
    const int taille = liste < 3 ? gadgets::largeurimages(liste) : (images ? images->imageHeight() : 0);
    b->setIconSize(taille);
    b->setIcon(image);
    b->setIconAlign(alignement);
}

// V: kind and tool-tip colours, every number rounded (halves to even), not
// truncated: 0.6 as the container names the window.
void infobulle()
{
    Element e;
    if (!gadgets::lireelementfractions(e, genres::comm, 3))
        return;
    controls::ThemeButton* b = bouton(e);
    if (!b)
        return;
    b->setToolTipType(static_cast<int>(numtext::roundHalfEven(borner(tabargs[2], 0, 1))));
    gdi::Couleur c = 0;
    if (brut(numtext::roundHalfEven(tabargs[3]), c))
        b->setToolTipBackColor(c);
    if (brut(numtext::roundHalfEven(tabargs[4]), c))
        b->setToolTipForeColor(c);
}

// The letters of one or two numbers after the button.
void regler(uint8_t lettre)
{
    Element e;
    const bool deux = lettre == 'L' || lettre == 'M';
    if (!gadgets::lireelement(e, genres::comm, deux ? 2 : 1))
        return;
    controls::ThemeButton* b = bouton(e);
    if (!b)
        return;
    const double v = tabargs[2];
    switch (lettre) {
    case 'L':
        couleurs(b, v, tabargs[3], fondetsurvol);
        break;
    case 'M':
        couleurs(b, v, tabargs[3], encres);
        break;
    case 'N':
        b->setCaptionAlign(static_cast<int>(borner(v, 0, 4)));
        break;
    case 'O':
        b->setstyle(static_cast<int>(borner(v, 0, 9)));
        break;
    case 'R':
        b->setButtonType(static_cast<int>(borner(v, 0, 1)));
        break;
    case 'S':
        b->setValue(gadgets::drapeau(v));
        break;
    default:
        break;
    }
}

// The letters that read (E, J, T) and those of one text (I, W).
void lire(uint8_t lettre)
{
    Element e;
    if (!gadgets::lireelement(e, genres::comm))
        return;
    controls::ThemeButton* b = bouton(e);
    switch (lettre) {
    case 'E':
        gadgets::rendre(gadgets::oui(b && b->Enabled()));
        return;
    case 'J':
        gadgets::rendrechaine(b ? b->Caption() : std::string());
        return;
    case 'T':
        gadgets::rendre(gadgets::oui(b && b->Value()));
        return;
    default:
        break;
    }
    std::string t;
    if (!gadgets::texte(t) || !b)
        return;
    // W: the window framework's tool-tip text, which the button takes over
    // into its own tip when the pointer enters it.
    if (lettre == 'I')
        b->setCaption(cp1252::trim(t));
    else
        static_cast<forms::Control*>(b)->setToolTipText(t);
}

// Member 0 of both arrays: "command", style 0, its own colours in use,
// balloon tool tips without title or icon, no icon.
void concevoir(forms::Control& c)
{
    auto* b = dynamic_cast<controls::ThemeButton*>(&c);
    if (!b)
        return;
    b->InitProperties();
    b->setCaption("command");
    b->setUseCustomColors(true);
    b->setToolTipType(1);
    b->setToolTipTitle("");
    b->setToolTipIcon(0);
    b->setToolTipForeColor(0);
    b->setVisible(false);
    b->setTag("0:0");
}

// The letters every element has.
constexpr gadgets::Lettre communes[] = {
    gadgets::standard::montrer('B'),
    gadgets::standard::visible('C'),
    {'D', 3, gadgets::activerpropre<controls::ThemeButton>},
    gadgets::standard::ordre('F'),
    gadgets::standard::placer('G'),
    gadgets::standard::lireplace('H'),
    gadgets::standard::police('K'),
    gadgets::standard::etiquette('P'),
    gadgets::standard::lireetiquette('Q'),
};

} // namespace

void execcommandbutton()
{
    const uint8_t lettre = lirelettre();
    if (gadgets::executersidans(communes, lettre, genres::comm))
        return;
    switch (lettre) {
    case 'A':
        creer();
        break;
    case 'U':
        icone();
        break;
    case 'V':
        infobulle();
        break;
    case 'L':
    case 'M':
    case 'N':
    case 'O':
    case 'R':
    case 'S':
        regler(lettre);
        break;
    default:
        if (lettre >= 'A' && lettre <= 'W')
            lire(lettre);
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

void installercommandbutton()
{
    installerconception(genres::comm, concevoir);
    installerconception(genres::commf, concevoir);
}

} // namespace Vexo
