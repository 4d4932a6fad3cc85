// The creation lines of the borders, frames and shapes, the buttons, tab
// strips, labels and lists, the text and input boxes, check boxes and
// option buttons, the check lists, sliders and up-downs.
#include "designer/elementtexte.h"
#include "designer/generation.h"

#include <array>

namespace designer::generation
{

namespace
{

using F = Forme;
using P = Prop;

// Constant tables spell out, for element types 0 to 12, 28, 35 and 36, the operands of their
// creation lines. An Argument list gives one line's operands in the order they are written, a
// Ligne pairs it with an instruction letter and, where needed, a condition, and a Generation row
// ties a type number to its lines. Callers reach the rows through the span that generations1
// returns. Moving an entry within a list moves that operand in the script, so the order has to
// match what the instruction takes.
constexpr Argument border[] = {conteneur,
                               index,
                               arg(P::TypeCadre, F::Entier16),
                               arg(P::MDCad, F::Entier16),
                               arg(P::Transparence, F::Entier16),
                               x,
                               y,
                               w,
                               h};

// The caption closes the list and has the form TexteRogne, where the button, label and check box
// captions use Texte. No tag group or block follows it.
constexpr Argument frame[] = {conteneur,
                              index,
                              x,
                              y,
                              w,
                              h,
                              arg(P::Borderstyle, F::Entier16),
                              arg(P::Appearance, F::Entier16),
                              fond,
                              texte32,
                              police,
                              taille,
                              arg(P::Caption, F::TexteRogne)};

constexpr Argument shape[] = {conteneur,
                              index,
                              x,
                              y,
                              w,
                              h,
                              arg(P::BackStyle, F::Entier32),
                              arg(P::Borderstyle, F::Entier32),
                              arg(P::BorderWidth, F::Entier32),
                              arg(P::DrawMode, F::MoinsUn),
                              arg(P::FillStyle, F::Entier32),
                              arg(P::Forme, F::Entier32),
                              fond,
                              arg(P::BorderColor, F::Entier32),
                              arg(P::FillColor, F::Entier32)};

// The size comes after the two text colours here, not right after the font as in the other lists
// of this table, so that stretch cannot be copied from them.
constexpr Argument commandbutton[] = {conteneur,
                                      index,
                                      x,
                                      y,
                                      w,
                                      h,
                                      arg(P::Style, F::Entier32),
                                      fond,
                                      arg(P::HighlightColor, F::Entier32),
                                      police,
                                      arg(P::FontColor, F::Entier32),
                                      arg(P::FontHighlightColor, F::Entier32),
                                      taille,
                                      arg(P::Caption, F::Texte),
                                      groupe,
                                      bloc};

constexpr Argument tabstrip[] = {conteneur,
                                 index,
                                 x,
                                 y,
                                 w,
                                 h,
                                 fond,
                                 arg(P::Tabs, F::Entier16),
                                 arg(P::Style, F::Entier32),
                                 arg(P::LenTab, F::Entier16)};

// A label's look, which no panel row edits: whatever the control holds.
std::optional<std::string> apparence(Contexte& c)
{
    // The cast gives null when the control is not an ElementAligne, and also when there is no
    // control; the slot is then written as 0, so the operands after it keep their places.
    auto* l = dynamic_cast<ElementAligne*>(c.element.controle);
    return std::to_string(l ? l->Appearance() : 0);
}

// A label and the two text boxes write the same slots, their look apart.
constexpr std::array<Argument, 16> aligne(Argument apparence)
{
    // The look is the only slot the caller chooses. The array size is fixed at 16, so a slot added
    // here needs the size raised as well.
    return {conteneur,
            index,
            x,
            y,
            w,
            h,
            police,
            taille32,
            arg(P::Caption, F::Texte),
            arg(P::Alignment, F::Entier32),
            apparence,
            arg(P::Borderstyle, F::Entier32),
            fond,
            texte32,
            groupe,
            bloc};
}

// The label's look is asked of the control itself, while the text boxes read theirs as the
// Appearance property.
constexpr auto label = aligne(fonction(apparence));
constexpr auto textes = aligne(arg(P::Appearance, F::Entier32));

// Operands of the label's second line: a label 3 in container 1 gives 1, 3 and a fixed 0.
constexpr Argument labeltransparent[] = {conteneur, index, litteral("0")};

bool transparent(Contexte& c)
{
    // A missing property counts as not transparent, and the test on v has to come first because an
    // empty optional must not be read. BackStyle 0 asks for the second line, 1 does not.
    const auto v = lirepropriete(c.element, P::BackStyle);
    return v && nombre(*v) == 0;
}

// There is no height slot: the font follows the width directly.
constexpr Argument combobox[] = {conteneur, index, x, y, w, police, taille32, fond, texte32, groupe, bloc};

constexpr Argument listbox[] = {
    conteneur, index,   x,      y,   w, h, police, taille, arg(P::Appearance, F::Entier16),
    fond,      texte32, groupe, bloc};

// A check box and an option button write the same slots, their state apart.
constexpr std::array<Argument, 14> caseacocher(Forme etat)
{
    // Only the form of the Value slot differs between the two users of this list; the group and
    // block of the tag end it for both.
    return {conteneur,           index, x,       y,      w,   h, police, taille, arg(P::Caption, F::Texte),
            arg(P::Value, etat), fond,  texte32, groupe, bloc};
}

constexpr auto checkbox = caseacocher(F::Entier16);
constexpr auto optionbutton = caseacocher(F::Booleen);

// Unlike the plain list box, this list stops at the text colour and writes no tag group or block.
constexpr Argument listboxcase[] = {
    conteneur, index, x, y, w, h, police, taille, arg(P::Appearance, F::Entier16), fond, texte32};

constexpr Argument slider[] = {conteneur, index, x, y, w, h};
// The vertical up-down writes its height but no width, the horizontal one writes both, so the two
// lists cannot be merged.
constexpr Argument updownv[] = {conteneur, index, x, y, h, groupe, bloc};
constexpr Argument updownh[] = {conteneur, index, x, y, w, h, groupe, bloc};

constexpr Ligne lborder[] = {{'A', border}};
constexpr Ligne lframe[] = {{'A', frame}};
constexpr Ligne lshape[] = {{'A', shape}};
constexpr Ligne lcommandbutton[] = {{'A', commandbutton}};
constexpr Ligne ltabstrip[] = {{'A', tabstrip}};
// The A line has no condition. The W line depends on transparent, so a label with BackStyle 1 is
// written with its creation line alone.
constexpr Ligne llabel[] = {{'A', label}, {'W', labeltransparent, transparent}};
constexpr Ligne lcombobox[] = {{'A', combobox}};
constexpr Ligne llistbox[] = {{'A', listbox}};
constexpr Ligne ltextes[] = {{'A', textes}};
constexpr Ligne lcheckbox[] = {{'A', checkbox}};
constexpr Ligne loptionbutton[] = {{'A', optionbutton}};
constexpr Ligne llistboxcase[] = {{'A', listboxcase}};
constexpr Ligne lslider[] = {{'A', slider}};
constexpr Ligne lupdownv[] = {{'A', updownv}};
constexpr Ligne lupdownh[] = {{'A', updownh}};

// The first number is the element type, not a position: the rows are unsorted, and the fourth one
// is type 0. Together with the second table, types 0 to 44 have one row each. Types 5 and 6 share
// their lines because the keyword comes from the type and not from here. No row sets the third
// field, which the other table gives to types without a container operand, since the lists here
// all begin with conteneur.
constexpr Generation rangees1[] = {
    {28, lborder},     {36, lframe},  {35, lshape},   {0, lcommandbutton}, {1, ltabstrip}, {2, llabel},
    {3, lcombobox},    {4, llistbox}, {5, ltextes},   {6, ltextes},        {7, lcheckbox}, {8, loptionbutton},
    {9, llistboxcase}, {10, lslider}, {11, lupdownv}, {12, lupdownh},
};

} // namespace

std::span<const Generation> generations1()
{
    // The span points at a constant array with static storage, so it stays valid for the whole run
    // and nothing is copied.
    return rangees1;
}

} // namespace designer::generation
