// The creation lines of the drive, folder and file lists, grids, list and
// tree views, column lists, icon and cool lists, code editors, tool-box
// bars, animations, GIFs, toolbars, picture scrolls, progress bars, picture
// boxes, image boxes, images, rich texts, HTML editors, web browsers,
// charts, scroll bars, image combos and lines.
#include "designer/generation.h"
#include "designer/module2.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "start/globales.h"

namespace designer::generation
{

namespace
{

using F = Forme;
using P = Prop;

// A half of a tag (split by Module2::coupetag) taken as a number as a
// whole; a half that is not a number, an empty half included, is written
// as 0 ("none"), so the element keeps its line.
std::optional<std::string> moitienombre(const std::string& tag, bool groupe)
{
    const Module2::MoitiesTag m = Module2::coupetag(tag);
    const std::string t = cp1252::trim(groupe ? m.groupe : m.bloc);
    std::size_t lus = 0;
    const double v = numtext::val(t, &lus);
    if (t.empty() || lus != t.size() || t.find_first_of(" \t") != std::string::npos)
        return "0";
    return textenombre(v);
}

// The event tag's group or block as a number.
std::optional<std::string> groupenombre(Contexte& c)
{
    return moitienombre(liretag(c.element).value_or(""), true);
}

std::optional<std::string> blocnombre(Contexte& c)
{
    return moitienombre(liretag(c.element).value_or(""), false);
}

// An icon toolbar keeps "size:count" in its tag, a list toolbar the size alone.
std::string tagicones(Contexte& c)
{
    const std::optional<Valeur> v = lirepropriete(c.element, P::TagIcones);
    return v ? texte(*v) : std::string();
}

std::optional<std::string> tailleicones(Contexte& c)
{
    return moitienombre(tagicones(c), true);
}

std::optional<std::string> nombreicones(Contexte& c)
{
    return moitienombre(tagicones(c), false);
}

// The list toolbar's size: the number its tag begins with.
std::optional<std::string> tailleseule(Contexte& c)
{
    return textenombre(numtext::val(cp1252::trim(tagicones(c))));
}

// A progress bar takes the suite's face and frame colours.
std::optional<std::string> couleurfond(Contexte&)
{
    return textenombre(Module1::couleurfond);
}

std::optional<std::string> couleurcadre(Contexte&)
{
    return textenombre(Module1::couleurcadre);
}

constexpr Argument apparence32 = arg(P::Appearance, F::Entier32);
constexpr Argument apparence16 = arg(P::Appearance, F::Entier16);
constexpr Argument bordure = arg(P::Borderstyle, F::Entier32);
constexpr Argument bordure16 = arg(P::Borderstyle, F::Entier16);
constexpr Argument icones = arg(P::Icones, F::Entier32);
constexpr Argument groupenum = fonction(groupenombre);
constexpr Argument blocnum = fonction(blocnombre);

constexpr Argument drivelistbox[] = {conteneur, index,       x,    y,       w,      police,
                                     taille32,  apparence32, fond, texte32, groupe, bloc};
constexpr Argument fichiers[] = {conteneur, index,       x,    y,       w,      h,   police,
                                 taille,    apparence16, fond, texte32, groupe, bloc};
constexpr Argument msflexgrid[] = {conteneur, index,  x,           y,       w,      h,
                                   police,    taille, apparence32, bordure, groupe, bloc};
constexpr Argument vues[] = {conteneur, index, x, y, w, h, bordure, icones, police, taille32, groupe, bloc};
constexpr Argument listboxlist[] = {
    conteneur, index,       x,    y,       w,      h,    police,
    taille,    apparence16, fond, texte32, groupe, bloc, arg(P::Colonnes, F::Entier16)};
constexpr Argument listviewicon[] = {conteneur, index,  x,      y,      w,      h,   apparence32,
                                     bordure,   icones, police, taille, groupe, bloc};
constexpr Argument coollist[] = {conteneur, index,  x,      y,      w,    h,      apparence32,
                                 bordure,   police, taille, icones, fond, groupe, bloc};
constexpr Argument codemax[] = {conteneur, index, x, y, w, h, bordure};
constexpr Argument toolboxbar[] = {conteneur, index, x,       y,       w,
                                   h,         fond,  texte32, bordure, arg(P::Icones, F::Entier16)};
constexpr Argument animation[] = {conteneur, index, x, y, w, h, fond, arg(P::BackStyle, F::Entier32)};
constexpr Argument gif[] = {conteneur, index, x, y, w, h, arg(P::Autosize, F::Entier32)};

constexpr Argument boutons = arg(P::BoutonsBarre, F::Entier32);
constexpr Argument alignement = arg(P::AlignementBarre, F::Entier32);
constexpr Argument toolbaricon[] = {conteneur,
                                    index,
                                    x,
                                    y,
                                    w,
                                    apparence32,
                                    bordure,
                                    boutons,
                                    fonction(tailleicones),
                                    alignement,
                                    fonction(nombreicones)};
constexpr Argument toolbarlist[] = {
    conteneur, index, x, y, w, apparence32, bordure, boutons, fonction(tailleseule), alignement};
constexpr Argument picturescroll[] = {vue, x, y, w, h, fond, bordure};
constexpr Argument progressbarxp[] = {
    conteneur, index, x, y, w, h, arg(P::Orientation, F::Entier32), arg(P::Scrolling, F::Entier32)};
constexpr Argument progressbar[] = {conteneur,
                                    index,
                                    x,
                                    y,
                                    w,
                                    h,
                                    apparence32,
                                    bordure,
                                    arg(P::Orientation, F::Entier32),
                                    fonction(couleurfond),
                                    fonction(couleurcadre)};

// Picture boxes and image boxes: no container, the tag halves as text.
constexpr Argument picturebox[] = {
    index, x, y, w, h, apparence16, bordure16, arg(P::Autosize, F::Booleen), fond, groupe, bloc};
constexpr Argument image[] = {index, x, y, w, h, apparence32, bordure, arg(P::Stretch, F::Entier32)};

constexpr Argument textboxrtf[] = {conteneur, index,    x,       y,    w,         h,
                                   police,    taille32, bordure, fond, groupenum, blocnum};
// The HTML editor's last operand is its page folder: one blank, the
// project's web root at run time.
constexpr Argument dhtmledit[] = {index, x, y, w, h, apparence32, litteral(" ")};
constexpr Argument webbrowser[] = {conteneur, index, x, y, w, h};
constexpr Argument mschart[] = {index, x, y, w, h, arg(P::Legende, F::Entier32), groupe, bloc};

constexpr Argument scrollbar[] = {conteneur, index, x, y, w, h, groupenum, blocnum};
constexpr Argument imagecombo[] = {conteneur, index,    x,    y,       w,
                                   police,    taille32, fond, texte32, arg(P::Imaglist, F::Entier32),
                                   groupenum, blocnum};
// Both ends of a line move with its page.
constexpr Argument line[] = {conteneur,
                             index,
                             arg(P::X1, F::Abscisse),
                             arg(P::Y1, F::Simple),
                             arg(P::X2, F::Abscisse),
                             arg(P::Y2, F::Simple),
                             arg(P::BorderColor, F::Entier32),
                             arg(P::BorderWidth, F::Entier16),
                             arg(P::Borderstyle, F::Entier16)};

#define TARVO_LIGNE(nom) constexpr Ligne l_##nom[] = {{'A', nom}};
TARVO_LIGNE(drivelistbox)
TARVO_LIGNE(fichiers)
TARVO_LIGNE(msflexgrid)
TARVO_LIGNE(vues)
TARVO_LIGNE(listboxlist)
TARVO_LIGNE(listviewicon)
TARVO_LIGNE(coollist)
TARVO_LIGNE(codemax)
TARVO_LIGNE(toolboxbar)
TARVO_LIGNE(animation)
TARVO_LIGNE(gif)
TARVO_LIGNE(toolbaricon)
TARVO_LIGNE(toolbarlist)
TARVO_LIGNE(picturescroll)
TARVO_LIGNE(progressbarxp)
TARVO_LIGNE(progressbar)
TARVO_LIGNE(picturebox)
TARVO_LIGNE(image)
TARVO_LIGNE(textboxrtf)
TARVO_LIGNE(dhtmledit)
TARVO_LIGNE(webbrowser)
TARVO_LIGNE(mschart)
TARVO_LIGNE(scrollbar)
TARVO_LIGNE(imagecombo)
TARVO_LIGNE(line)
#undef TARVO_LIGNE

constexpr Generation rangees2[] = {
    {13, l_drivelistbox},  {14, l_fichiers},    {15, l_fichiers},         {16, l_msflexgrid},
    {17, l_vues},          {18, l_vues},        {19, l_listboxlist},      {20, l_listviewicon},
    {21, l_coollist},      {22, l_codemax},     {23, l_toolboxbar},       {24, l_animation},
    {25, l_gif},           {26, l_toolbaricon}, {27, l_toolbarlist},      {29, l_picturescroll},
    {30, l_progressbarxp}, {31, l_progressbar}, {32, l_picturebox, true}, {33, l_picturebox, true},
    {34, l_image, true},   {37, l_textboxrtf},  {38, l_dhtmledit, true},  {39, l_webbrowser},
    {40, l_mschart, true}, {41, l_scrollbar},   {42, l_scrollbar},        {43, l_imagecombo},
    {44, l_line},
};

} // namespace

std::span<const Generation> generations2()
{
    return rangees2;
}

} // namespace designer::generation
