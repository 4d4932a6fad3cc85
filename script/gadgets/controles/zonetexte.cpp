/*
 * Carries out the text box instructions for any `genre`, so that several instructions can share
 * one set of functions. `executer` reads the letter and looks it up in the caller's table; the
 * function found reads its numbers through `lire`, which leaves them in the shared `tabargs`, and
 * then acts on the box. Each reading can overwrite `tabargs`, so values needed later are copied
 * first, and arguments must be read in the order the statement gives them. `installertextes`
 * separately registers the look of the template boxes.
 */
#include "script/gadgets/controles/zonetexte.h"

#include <cmath>

#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/fabriques.h"
#include "start/genres.h"

namespace Vexo::zonetexte
{

// The result can be null, so callers test it before touching the box.
forms::TextBox* boite(const gadgets::Element& e)
{
    return e.comme<forms::TextBox>();
}

// `autres` counts the numbers that follow the surface and the element number; they start at
// tabargs[2]. On false the caller gives up without changing anything.
bool lire(gadgets::Element& e, int genre, int autres)
{
    return gadgets::lireelement(e, genre, autres);
}

// A missing box counts as 0.
double valeur(forms::TextBox* b)
{
    return b ? numtext::val(cp1252::trim(b->text())) : 0;
}

// Reads in four stages: place, font, text, then seven numbers. The text is set before the last
// stage, so a statement that fails there has already changed the text and lifted the length limit,
// but not the place or the colours.
bool creer(int genre)
{
    gadgets::Element e;
    if (!lire(e, genre, 4))
        return false;
    // Copied now because nombres(7) below fills tabargs again from index 0.
    const std::array<double, 4> place = {tabargs[2], tabargs[3], tabargs[4], tabargs[5]};
    forms::TextBox* b = boite(e);
    // Lifted before the text is set, otherwise a limit left from earlier use could cut the new
    // text.
    if (b)
        b->setMaxLength(0);
    std::string texte;
    if (!gadgets::policecreation(b) || !gadgets::texte(texte))
        return false;
    if (b)
        b->setText(cp1252::trim(texte));
    // The numbers are read even without a box; testing b first would leave them unread.
    if (!gadgets::nombres(7) || !b)
        return false;
    // Values a box refuses (an alignment of 7) leave it as it was.
    b->setAlignment(static_cast<int>(borner(tabargs[0], -1, 3)));
    // The limits reach one step past the usable values on each side: 7 becomes 2, which is
    // refused, and not 1, which would be applied. They also keep the conversion to int in range.
    b->setAppearance(static_cast<int>(borner(tabargs[1], -1, 2)));
    b->setBorderStyle(static_cast<int>(borner(tabargs[2], -1, 2)));
    gadgets::fixercouleurs(b, tabargs[3], tabargs[4]);
    b->setTag(gadgets::etiquette(tabargs[5], tabargs[6]));
    b->setPasswordChar("");
    gadgets::placer(e, place);
    gadgets::montrerdevant(b);
    return false;
}

// Applies one setting from the single number at tabargs[2]. Visible, Actif and MotDePasse take any
// value but 0 as yes, so 0.3 shows the box, whereas Bordure and Apparence go by gadgets::drapeau.
void regler(int genre, Reglage r)
{
    gadgets::Element e;
    if (!lire(e, genre, 1))
        return;
    forms::TextBox* b = boite(e);
    if (!b)
        return;
    const double v = tabargs[2];
    const bool drapeau = gadgets::drapeau(v);
    switch (r) {
    case Reglage::Visible:
        b->setVisible(v != 0);
        break;
    case Reglage::Ordre:
        gadgets::ordre(b, v);
        break;
    case Reglage::Actif:
        b->setEnabled(v != 0);
        break;
    case Reglage::MotDePasse:
        b->setPasswordChar(v != 0 ? "*" : "");
        break;
    case Reglage::Longueur:
        // 70000 becomes 65535, 12.9 becomes 12, and a negative number becomes 0, which means no
        // limit.
        b->setMaxLength(static_cast<int>(borner(v, 0, 65535)));
        break;
    case Reglage::Bordure:
        b->setBorderStyle(drapeau ? 1 : 0);
        break;
    case Reglage::Apparence:
        b->setAppearance(drapeau ? 1 : 0);
        break;
    case Reglage::Alignement:
        // Limited to usable values, unlike in creer: 7 gives 2 here instead of being refused.
        b->setAlignment(static_cast<int>(borner(v, 0, 2)));
        break;
    }
}

bool placer(int genre)
{
    gadgets::Element e;
    if (lire(e, genre, 4))
        gadgets::placer(e, std::span(tabargs).subspan(2, 4));
    return false;
}

bool lireplace(int genre)
{
    gadgets::Element e;
    if (lire(e, genre))
        gadgets::rendreplace(e);
    return false;
}

// The text is stored as read, without the trimming that creer does.
bool fixertexte(int genre)
{
    gadgets::Element e;
    std::string t;
    if (!lire(e, genre) || !gadgets::texte(t))
        return false;
    if (forms::TextBox* b = boite(e))
        b->setText(t);
    return false;
}

bool liretexte(int genre)
{
    gadgets::Element e;
    if (!lire(e, genre))
        return false;
    forms::TextBox* b = boite(e);
    gadgets::rendrechaine(b ? b->text() : std::string());
    return false;
}

// Reads its own three numbers instead of calling lire, because the last argument of
// gadgets::element depends on the surface: it is false only for the window with `arrondifenetre`
// set.
void fixernombre(int genre, bool arrondifenetre)
{
    if (!gadgets::nombres(3, false))
        return;
    const bool feuille = gadgets::surfacefeuille(tabargs[0], true);
    const gadgets::Element e =
        gadgets::element(tabargs[0], tabargs[1], genre, true, feuille || !arrondifenetre);
    if (forms::TextBox* b = boite(e))
        b->setText(gadgets::ecrirenombre(tabargs[2]));
}

bool lirenombre(int genre)
{
    gadgets::Element e;
    if (lire(e, genre))
        gadgets::rendre(valeur(boite(e)));
    return false;
}

bool lirevisible(int genre)
{
    gadgets::Element e;
    if (!lire(e, genre))
        return false;
    forms::TextBox* b = boite(e);
    gadgets::rendre(gadgets::oui(b && b->visible()));
    return false;
}

// tabargs[2] chooses the text colour or the background, and tabargs[3] is the colour. A colour
// that gadgets::couleur turns down changes neither.
bool couleur(int genre)
{
    gadgets::Element e;
    if (!lire(e, genre, 2))
        return false;
    forms::TextBox* b = boite(e);
    gdi::Couleur c = 0;
    if (!b || !gadgets::couleur(tabargs[3], c))
        return false;
    if (gadgets::drapeau(tabargs[2]))
        b->setForeColor(c);
    else
        b->setBackColor(c);
    return false;
}

bool police(int genre)
{
    gadgets::Element e;
    if (lire(e, genre))
        gadgets::lettrepolice(e);
    return false;
}

bool etiqueter(int genre)
{
    gadgets::Element e;
    if (!lire(e, genre, 2))
        return false;
    if (forms::TextBox* b = boite(e))
        b->setTag(gadgets::etiquette(tabargs[2], tabargs[3]));
    return false;
}

bool lireetiquette(int genre)
{
    gadgets::Element e;
    if (!lire(e, genre))
        return false;
    forms::TextBox* b = boite(e);
    gadgets::rendreetiquette(b ? b->tag() : std::string());
    return false;
}

// An action that returns true ends the instruction at once. After false the search goes on, and
// the rest of the statement is then skipped, unless etatexec is no longer 0. An unknown letter is
// skipped the same way.
void executer(int genre, std::span<const Lettre> lettres)
{
    const uint8_t l = lirelettre();
    for (const Lettre& x : lettres)
        if (x.lettre == l && x.action(genre))
            return;
    if (etatexec == 0)
        passerenonce();
}

// Returns true when the tag was really fired, so that executer leaves without skipping the
// statement. The tests run in order: no box or no flag means tirer is never called.
bool tirerdrapeau(int genre)
{
    gadgets::Element e;
    if (!lire(e, genre, 1))
        return false;
    forms::TextBox* b = boite(e);
    return b && gadgets::drapeau(tabargs[2]) && gadgets::tirer(b->tag());
}

} // namespace Vexo::zonetexte

namespace Vexo
{

namespace
{

// Member 0 of both arrays of each instruction: input boxes in Arial 8.25
// black on white; multi-line boxes with a vertical scroll bar in the
// dialog font; both with a single-line 3-D border, left aligned, no
// password character, no length limit.
void concevoirsaisie(forms::Control& c, bool multiligne)
{
    // A control of another type is left untouched.
    auto* b = dynamic_cast<forms::TextBox*>(&c);
    if (!b)
        return;
    b->setMultiLine(multiligne);
    b->setScrollBars(multiligne ? 2 : 0);
    b->setBorderStyle(1);
    b->setAppearance(1);
    b->setAlignment(0);
    b->setPasswordChar("");
    b->setMaxLength(0);
    b->font().setName(multiligne ? "MS Sans Serif" : "Arial");
    b->font().setSize(8.25);
    // Multi-line boxes keep the colours they already have.
    if (!multiligne) {
        b->setBackColor(0xFFFFFF);
        b->setForeColor(0);
    }
}

} // namespace

// The first pair of genres gets the single-line design, the second pair the multi-line one.
void installertextes()
{
    for (int g : {genres::saisie, genres::ssaisie})
        installerconception(g, [](forms::Control& c) { concevoirsaisie(c, false); });
    for (int g : {genres::text, genres::ftext})
        installerconception(g, [](forms::Control& c) { concevoirsaisie(c, true); });
}

} // namespace Vexo
