// CODEMAX: code editors with syntax colouring on the sheet (`CodeM`, kind
// 53) and on the window (`FCodeM`, kind 54): placed, shown, enabled and
// layered, their text set, copied, read, replaced and searched, a second
// text kept with them, their text loaded from and saved to a text file,
// their colouring language, border and line numbers chosen. The editors
// raise no event.
#include <array>

#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/ocx/codemax.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/document/document.h"
#include "script/gadgets/document/lettresdocument.h"
#include "script/gadgets/listes.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/document/rtfhtml/rtfhtml.h"
#include "script/instructions/instructionssysteme.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using gadgets::Element;

constexpr std::array<int, 6> bordures = {0, 1, 2, 4, 8, 10};
constexpr std::array<const char*, 5> langages = {"", "C/C++", "SQL", "HTML", "ASM"};

ocx::CodeMax* editeur(const Element& e)
{
    return e.comme<ocx::CodeMax>();
}

constexpr auto textede = document::textede<ocx::CodeMax>;

bool creer(const Element& e)
{
    const std::array<double, 4> place = {tabargs[2], tabargs[3], tabargs[4], tabargs[5]};
    gadgets::placer(e, place);
    ocx::CodeMax* c = editeur(e);
    if (!c)
        return false;
    c->setBorderStyle(bordures[static_cast<std::size_t>(borner(tabargs[6], 0, 5))]);
    gadgets::montrerdevant(c);
    return false;
}

// J: the text of another loaded editor of the same surface (none is made
// for it), or appended; itself copies nothing.
bool copier(const Element& e)
{
    ocx::CodeMax* cible = editeur(e);
    if (!cible)
        return false;
    const auto source = static_cast<int>(tabargs[2]);
    ocx::CodeMax* s = nullptr;
    if (source != e.index && source >= 0 && source <= 127 && source <= dernierelementgenre(e.genre))
        s = e.fenetre ? e.fenetre->element<ocx::CodeMax>(e.genre, source) : nullptr;
    if (s)
        cible->setText(gadgets::drapeau(tabargs[3]) ? cible->text() + s->text() : s->text());
    cible->refresh();
    return false;
}

// L: every occurrence, letter case significant.
bool remplacer(const Element& e)
{
    std::string cherche, par;
    if (!gadgets::texte(cherche) || !gadgets::texte(par))
        return true;
    ocx::CodeMax* c = editeur(e);
    if (!cherche.empty() && c)
        c->setText(cp1252::replaceAll(c->text(), cherche, par));
    return false;
}

// N: the position (from 1) at or after the start, case significant; an
// empty search text gives the start.
bool chercher(const Element& e)
{
    const std::string texte = textede(e);
    const double debut = borner(tabargs[2], 1, static_cast<double>(texte.size()));
    std::string t;
    if (!gadgets::texte(t))
        return true;
    double r = 0;
    if (!texte.empty()) {
        const std::size_t p = texte.find(t, static_cast<std::size_t>(debut) - 1);
        r = p == std::string::npos ? 0 : static_cast<double>(p + 1);
    }
    gadgets::rendre(r);
    return false;
}

bool fixertexte2(const Element& e)
{
    std::string t;
    if (!gadgets::texte(t))
        return true;
    if (ocx::CodeMax* c = editeur(e))
        c->setSecondText(t);
    return false;
}

bool liretexte2(const Element& e)
{
    ocx::CodeMax* c = editeur(e);
    return document::rendretexte(c ? c->secondText() : std::string());
}

// Q: a text file, in place or appended.
bool charger(const Element& e)
{
    const bool ajouter = gadgets::drapeau(tabargs[2]);
    std::string chemin, contenu;
    if (!gadgets::texte(chemin))
        return true;
    ocx::CodeMax* c = editeur(e);
    if (c && document::lirefichier(chemin, contenu))
        c->setText(ajouter ? c->text() + contenu : contenu);
    return false;
}

bool vider(const Element& e)
{
    if (ocx::CodeMax* c = editeur(e))
        c->setText("");
    return false;
}

bool langage(const Element& e)
{
    ocx::CodeMax* c = editeur(e);
    if (!c)
        return false;
    const auto code = static_cast<std::size_t>(borner(tabargs[2], 0, 4));
    c->setColorSyntax(code != 0);
    c->setLanguage(langages[code]);
    c->refresh();
    return false;
}

bool option(const Element& e)
{
    if (ocx::CodeMax* c = editeur(e))
        c->setLineNumbers(tabargs[2] != 0);
    return false;
}

bool focus(const Element& e)
{
    forms::Control* c = e.controle();
    if (c && c->visible())
        c->setFocus();
    return false;
}

constexpr auto lettres =
    gadgets::standard::avec(gadgets::standard::bloc('B'), {
                                                              {'A', 7, creer},
                                                              {'I', 3, document::ecriretexte<ocx::CodeMax>},
                                                              {'J', 4, copier},
                                                              {'K', 3, document::liretexte<ocx::CodeMax>},
                                                              {'L', 2, remplacer},
                                                              {'M', 2, document::longueurtexte<ocx::CodeMax>},
                                                              {'N', 3, chercher},
                                                              {'O', 2, fixertexte2},
                                                              {'P', 2, liretexte2},
                                                              {'Q', 3, charger},
                                                              {'R', 2, document::sauvertexte<ocx::CodeMax>},
                                                              gadgets::standard::redessiner('S'),
                                                              {'T', 2, vider},
                                                              {'U', 3, langage},
                                                              {'V', 3, option},
                                                              {'W', 2, focus},
                                                          });

gadgets::Element nommer(const gadgets::Lettre& l)
{
    return gadgets::elementlettre(l, genres::codem);
}

} // namespace

void execcodemax()
{
    gadgets::executerlettre(lettres, lirelettre(), nommer);
}

} // namespace Vexo
