// TEXTBOXRTF: rich text boxes on the sheet (`TextBox`, kind 51) and on the
// window (`FTextBox`, kind 52): created and placed, shown, enabled and
// layered, their font, colour and border set, their plain text set,
// appended, copied, replaced, searched and read, their selection set and
// read, their text loaded from and saved to a text file, and a line of text
// justified to a width. The boxes raise no event of their own.
#include <cmath>

#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/ocx/richtextbox.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/document/document.h"
#include "script/gadgets/document/lettresdocument.h"
#include "script/gadgets/lignes.h"
#include "script/gadgets/listes.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/document/rtfhtml/rtfhtml.h"
#include "script/instructions/instructionssysteme.h"
#include "script/interpreter/vexo.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using gadgets::Element;

// Widths of the justified lines are measured with the font of surface 21.
constexpr int surfacemesure = 21;

ocx::RichTextBox* boite(const Element& e)
{
    return e.comme<ocx::RichTextBox>();
}

constexpr auto textede = document::textede<ocx::RichTextBox>;
constexpr auto fixertexte = document::fixertexte<ocx::RichTextBox>;

// A: the place, the font name, then size, border, colour and tag; the box
// emptied, brought to the front and shown. A failed read leaves a new box
// hidden with what was set before it.
bool creer(const Element& e)
{
    ocx::RichTextBox* b = boite(e);
    const std::array<double, 4> place = {tabargs[2], tabargs[3], tabargs[4], tabargs[5]};
    std::string nom;
    if (!gadgets::texte(nom))
        return true;
    if (b)
        b->font().setName(nom);
    if (!gadgets::nombres(5))
        return true;
    if (!b)
        return false;
    b->font().setSize(tabargs[0]);
    b->setBorderStyle(static_cast<int>(tabargs[1]));
    gdi::Couleur c = 0;
    if (gadgets::couleur(tabargs[2], c))
        b->setBackColor(c);
    b->setText("");
    gadgets::placer(e, place);
    b->setTag(gadgets::etiquette(tabargs[3], tabargs[4]));
    gadgets::montrerdevant(b);
    return false;
}

bool fond(const Element& e)
{
    gdi::Couleur c = 0;
    if (forms::Control* b = e.controle(); b && gadgets::couleur(tabargs[2], c))
        b->setBackColor(c);
    return false;
}

// J: the name trimmed, then the size; an empty name changes nothing.
bool police(const Element& e)
{
    std::string nom;
    if (!gadgets::texte(nom) || !gadgets::nombres(1))
        return true;
    nom = cp1252::trim(nom);
    ocx::RichTextBox* b = boite(e);
    if (nom.empty() || !b)
        return false;
    b->font().setName(nom);
    b->font().setSize(tabargs[0]);
    return false;
}

bool bordure(const Element& e)
{
    if (ocx::RichTextBox* b = boite(e))
        b->setBorderStyle(static_cast<int>(borner(tabargs[2], 0, 1)));
    return false;
}

// M: the text of another box of the same surface, or appended.
bool copier(const Element& e)
{
    const Element source = gadgets::element(tabargs[0], tabargs[2], genres::textbox);
    const std::string t = textede(source);
    fixertexte(e, gadgets::drapeau(tabargs[3]) ? textede(e) + t : t);
    return false;
}

// O: every occurrence, letter case significant.
bool remplacer(const Element& e)
{
    std::string cherche, par;
    if (!gadgets::texte(cherche) || !gadgets::texte(par))
        return true;
    if (!cherche.empty() && boite(e))
        fixertexte(e, cp1252::replaceAll(textede(e), cherche, par));
    return false;
}

// Q: the position (from 1) of the text at or after `start`, letter case
// ignored; 0 when it is not there.
bool chercher(const Element& e)
{
    const std::string texte = cp1252::lower(textede(e));
    const double debut = borner(tabargs[2], 1, static_cast<double>(texte.size()));
    std::string t;
    if (!gadgets::texte(t))
        return true;
    std::size_t p = std::string::npos;
    if (!texte.empty())
        p = texte.find(cp1252::lower(t), static_cast<std::size_t>(debut) - 1);
    gadgets::rendre(p == std::string::npos ? 0 : static_cast<double>(p + 1));
    return false;
}

bool liresel(const Element& e)
{
    ocx::RichTextBox* b = boite(e);
    gadgets::rendre(
        {b ? static_cast<double>(b->selStart()) : 0, b ? static_cast<double>(b->selLength()) : 0});
    return false;
}

// S: the start limited to the text, the length cut at its end.
bool selectionner(const Element& e)
{
    ocx::RichTextBox* b = boite(e);
    if (!b)
        return false;
    const double l = static_cast<double>(b->text().size());
    const double debut = borner(tabargs[2], 0, l);
    b->setSelStart(static_cast<int>(debut));
    b->setSelLength(static_cast<int>(debut + tabargs[3] > l ? l - debut : std::max(0.0, tabargs[3])));
    return false;
}

bool ecriresel(const Element& e)
{
    std::string t;
    if (!gadgets::texte(t))
        return true;
    if (ocx::RichTextBox* b = boite(e))
        b->setSelText(t);
    return false;
}

bool liresel2(const Element& e)
{
    ocx::RichTextBox* b = boite(e);
    gadgets::rendrechaine(b ? b->selText() : std::string());
    return etatexec != 0;
}

// V: a text file, in place or appended.
bool charger(const Element& e)
{
    const bool ajouter = gadgets::drapeau(tabargs[2]);
    std::string chemin, contenu;
    if (!gadgets::texte(chemin))
        return true;
    if (document::lirefichier(chemin, contenu))
        fixertexte(e, ajouter ? textede(e) + contenu : contenu);
    return false;
}

// Y: the box's text, trimmed, justified to the width as one line.
bool justifier(const Element& e)
{
    const int largeur = static_cast<int>(borner(tabargs[2], 0, 65535));
    const std::string t = cp1252::trim(textede(e));
    if (!t.empty())
        fixertexte(e, Vexo2::justifierligne(surfacemesure, t, largeur));
    return false;
}

// Z: a text justified to a width (at least 10), no element.
bool justifiertexte(const Element&)
{
    std::string t;
    if (!gadgets::texte(t) || !gadgets::nombres(1))
        return true;
    t = cp1252::trim(t);
    if (!t.empty())
        t = Vexo2::justifierligne(surfacemesure, t, static_cast<int>(borner(tabargs[0], 10, 65535)));
    gadgets::rendrechaine(t);
    return etatexec != 0;
}

constexpr auto lettres = gadgets::standard::avec(gadgets::standard::bloc('B'),
                                                 {
                                                     {'A', 6, creer},
                                                     {'I', 3, fond},
                                                     {'J', 2, police},
                                                     {'K', 3, bordure},
                                                     {'L', 3, document::ecriretexte<ocx::RichTextBox>},
                                                     {'M', 4, copier},
                                                     {'N', 3, document::liretexte<ocx::RichTextBox>},
                                                     {'O', 2, remplacer},
                                                     {'P', 2, document::longueurtexte<ocx::RichTextBox>},
                                                     {'Q', 3, chercher},
                                                     {'R', 2, liresel},
                                                     {'S', 4, selectionner},
                                                     {'T', 2, ecriresel},
                                                     {'U', 2, liresel2},
                                                     {'V', 3, charger},
                                                     {'W', 2, document::sauvertexte<ocx::RichTextBox>},
                                                     gadgets::standard::chercher('X'),
                                                     {'Y', 3, justifier},
                                                     {'Z', 0, justifiertexte},
                                                 });

gadgets::Element nommer(const gadgets::Lettre& l)
{
    return gadgets::elementlettre(l, genres::textbox);
}

} // namespace

void exectextboxrtf()
{
    gadgets::executerlettre(lettres, lirelettre(), nommer);
}

} // namespace Vexo
