/*
 * Describes the 45 element types in one table fixed at compile time and answers questions about
 * it. A type's number is its position in the table, and its row ties together the names, the
 * control class, the places of the position fields and the row map that orders its record. Where a
 * type may stand is not stored apart: conteneurs and aconteneur read it from which of the two
 * names is null. The generation order is likewise worked out from the table, so the two cannot
 * drift apart. Nothing here changes while the program runs.
 */
#include "designer/typeselement.h"

#include "designer/lignes_24a44.h"
#include "designer/lignes_saisie.h"

namespace designer
{

namespace
{

using C = Conv;
using P = Prop;

// The row maps of the types built so far. Field numbers count from 0
// (field 0 the container, field 1 the index); the metadata's four fields
// follow the last one given here.
constexpr LigneProprietes commandbutton[] = {
    {2, P::Style, C::Liste, 2},
    {3, P::Left, C::Position, 3},
    {4, P::Top, C::Position, 4},
    {5, P::Width, C::Position, 5},
    {6, P::Height, C::Position, 6},
    {7, P::Caption, C::Libelle, 7},
    {8, P::BackColor, C::Couleur, 8},
    {9, P::HighlightColor, C::Couleur, 9},
    {10, P::FontColor, C::Couleur, 10},
    {11, P::FontHighlightColor, C::Couleur, 11},
    {12, P::FontName, C::Police, 12, true},
    {13, P::FontSize, C::TailleFixe, 13},
    {14, P::Evenement, C::Evenement, 14},
};

// Style comes after the geometry here, so Left starts at field 2; in the command button Style
// holds field 2 and pushes Left to 3. There is no Evenement row, in line with E::Aucun in the
// table. The map ends at field 9, so the four metadata fields are 10 to 13.
constexpr LigneProprietes tabstrip[] = {
    {2, P::Left, C::Position, 2},
    {3, P::Top, C::Position, 3},
    {4, P::Width, C::Position, 4},
    {5, P::Height, C::Position, 5},
    {6, P::CouleursOnglets, C::Couleur, 6},
    {7, P::Tabs, C::Entier16, 7},
    {8, P::Style, C::Liste, 8},
    {9, P::LenTab, C::Entier16, 9},
};

// Caption is field 8, the number the table also gives for this type just before its flags; it is 7
// for the command button and -1 for the tab strip, which has no Caption row. Moving the row here
// means changing that number too.
constexpr LigneProprietes label[] = {
    {2, P::Left, C::Position, 2},         {3, P::Top, C::Position, 3},
    {4, P::Width, C::Position, 4},        {5, P::Height, C::Position, 5},
    {6, P::FontName, C::Police, 6},       {7, P::FontSize, C::TailleEntiere, 7},
    {8, P::Caption, C::Libelle, 8},       {9, P::Alignment, C::Liste, 9},
    {10, P::Borderstyle, C::Liste, 10},   {11, P::BackStyle, C::Liste, 11},
    {12, P::BackColor, C::Couleur, 12},   {13, P::ForeColor, C::Couleur, 13},
    {14, P::Evenement, C::Evenement, 14},
};

// There is no Height row, so FontName follows Width directly at field 5. Inserting a row in the
// middle would shift each later field, and records written before would no longer match the map.
constexpr LigneProprietes combobox[] = {
    {2, P::Left, C::Position, 2},     {3, P::Top, C::Position, 3},           {4, P::Width, C::Position, 4},
    {5, P::FontName, C::Police, 5},   {6, P::FontSize, C::TailleEntiere, 6}, {7, P::BackColor, C::Couleur, 7},
    {8, P::ForeColor, C::Couleur, 8}, {9, P::Evenement, C::Evenement, 9},
};

// FontSize goes through TailleFixe, as for the command button, while the label and the combo box
// use TailleEntiere. Rows that look alike are therefore not interchangeable between maps.
constexpr LigneProprietes listbox[] = {
    {2, P::Left, C::Position, 2},       {3, P::Top, C::Position, 3},
    {4, P::Width, C::Position, 4},      {5, P::Height, C::Position, 5},
    {6, P::FontName, C::Police, 6},     {7, P::FontSize, C::TailleFixe, 7},
    {8, P::Appearance, C::Liste, 8},    {9, P::BackColor, C::Couleur, 9},
    {10, P::ForeColor, C::Couleur, 10}, {11, P::Evenement, C::Evenement, 11},
};

using K = Classe;
using M = OuMeta;
using E = OuEvenement;
using S = Suivi;
namespace L = lignes24a44;

// The four numbers are the record fields of Left, Top, Width and Height, and must agree with the
// type's row map, as they do for the tab strip. The command button needs {3, 4, 5, 6}, written in
// its own table row.
constexpr Echo commun{2, 3, 4, 5};
// -1 stands for a size the record does not have. In the combo box field 5 is already the font
// name, which must not be taken for a height.
constexpr Echo largeur{2, 3, 4, -1};
// The reverse case, used by UPDOWNV alone: no width, and the height moves up into field 4.
constexpr Echo hauteur{2, 3, -1, 4};

// clang-format off
constexpr std::array<TypeElement, nbtypes> table = {{
    {"COMMANDBUTTON", 170, "comm",       "fcomm",       K::ThemeButton,    M::ToolTipTitle, E::Tag,    S::Commun,              {3, 4, 5, 6}, false, 4,  0, 0, false, 7, Rafraichir, commandbutton},
    {"TABSTRIP",      148, "SOnglet",    "SSOnglet",    K::KLBTab,         M::ToolTipText,  E::Aucun,  S::Commun,              commun,  false, 5,  0, 0, false, -1, Rafraichir | NumeroterOnglets, tabstrip},
    {"LABEL",          44, "Label",      "LLabel",      K::ITLabel,        M::ToolTipText,  E::Tag,    S::Commun,              commun,  true,  6,  0, 0, false, 8, Aucune, label},
    {"COMBOBOX",       47, "Combo",      "CCombo",      K::ITcombo,        M::ToolTipText1, E::Tag1,   S::LargeurSeule,        largeur, true,  7,  0, 0, false, -1, Aucune, combobox},
    {"LISTBOX",        48, "List",       "LList",       K::ListBox,        M::ToolTipText,  E::Tag,    S::HauteurRebasee,      commun,  false, 8,  0, 0, false, -1, Aucune, listbox},
    {"TEXTBOXTEXT",    45, "Texte",      "TTexte",      K::ITTextBoxText,  M::ToolTipText,  E::Tag,    S::Commun,              commun,  true,  9, 0, 0, false, -1, Aucune, lignes::textes},
    {"TEXTBOX",       113, "Saisie",     "SSaisie",     K::ITTextBox,      M::ToolTipText,  E::Tag,    S::Commun,              commun,  true,  10, 0, 0, false, 8, Aucune, lignes::textes},
    {"CHECKBOX",       67, "Check",      "CCheck",      K::CheckBox,       M::ToolTipText,  E::Tag,    S::Commun,              commun,  false, 11, 0, 0, false, 8, Aucune, lignes::checkbox},
    {"OPTIONBUTTON",   66, "Options",    "OOptions",    K::OptionButton,   M::ToolTipText,  E::Tag,    S::Commun,              commun,  false, 12, 0, 0, false, 8, Aucune, lignes::optionbutton},
    {"LISTBOXCASE",    70, "XList",      "XXList",      K::ListBox,        M::ToolTipText,  E::Aucun,  S::HauteurRebasee,      commun,  false, 13, 0, 0, false, -1, Aucune, lignes::listboxcase},
    {"SLIDER",        182, "Slide",      "SSlide",      K::Slider,         M::ToolTipText,  E::Aucun,  S::HauteurRebasee,      commun,  false, 14, 0, 0, false, -1, Aucune, lignes::slider},
    {"UPDOWNV",       121, "Vbouton",    "VVbouton",    K::UpDown,         M::ToolTipText,  E::Tag,    S::HauteurSeuleRebasee, hauteur, false, 15, 0, 0, false, -1, Aucune, lignes::updownv},
    {"UPDOWNH",       125, "Hbouton",    "HHbouton",    K::UpDown,         M::ToolTipText,  E::Tag,    S::HauteurRebasee,      commun,  false, 16, 0, 0, false, -1, Aucune, lignes::updownh},
    {"DRIVELISTBOX",   49, "Drive",      "DDrive",      K::ITDriveListbox, M::ToolTipText1, E::Tag,    S::LargeurSeule,        largeur, true,  17, 0, 0, false, -1, Aucune, lignes::drivelistbox},
    {"DIRLISTBOX",     50, "DirF",       "DDirF",       K::DirListBox,     M::ToolTipText,  E::Tag,    S::Commun,              commun,  false, 18, 0, 0, false, -1, Aucune, lignes::fichiers},
    {"FILELISTBOX",    51, "File",       "FFile",       K::FileListBox,    M::ToolTipText,  E::Tag,    S::Commun,              commun,  false, 19, 0, 0, false, -1, Aucune, lignes::fichiers},
    {"MSFLEXGRID",     57, "Grid",       "GGrid",       K::MSFlexGrid,     M::ToolTipText,  E::Tag,    S::Commun,              commun,  false, 20, 0, 0, false, -1, Aucune, lignes::msflexgrid},
    {"LISTVIEWLIST",   98, "ListV",      "LListV",      K::ITListViewList, M::ToolTipText,  E::Tag,    S::Commun,              commun,  true,  21, 0, 0, false, -1, Aucune, lignes::vues},
    {"TREEVIEW",       96, "Tree",       "TTree",       K::ITTreeView,     M::ToolTipText,  E::Tag,    S::Commun,              commun,  true,  22, 0, 0, false, -1, Aucune, lignes::vues},
    {"LISTBOXLIST",   152, "Clist",      "CClist",      K::ListBox,        M::ToolTipText,  E::Tag,    S::Commun,              commun,  false, 23, 0, 0, false, -1, Aucune, lignes::listboxlist},
    {"LISTVIEWICON",   99, "BureauV",    "BBureauV",    K::ListView,       M::ToolTipText,  E::Tag,    S::Commun,              commun,  false, 24, 0, 0, false, -1, Aucune, lignes::listviewicon},
    {"COOLLIST",      159, "Clist2",     "CClist2",     K::ListView,       M::ToolTipText,  E::Tag,    S::Commun,              commun,  false, 25, 0, 0, false, -1, Aucune, lignes::coollist},
    {"CODEMAX",        55, "CodeM",      "CCodeM",      K::CodeMax,        M::ToolTipText,  E::Aucun,  S::Commun,              commun,  false, 26, 0, 0, false, -1, Aucune, lignes::codemax},
    {"TOOLBOXBAR",    122, "ListB",      "LListB",      K::ToolBoxBarCtl,  M::ToolTipText,  E::Aucun,  S::Commun,              commun,  false, 27, 0, 0, false, -1, Rafraichir, lignes::toolboxbar},
    {"ANIMATION",     145, "Animat",     "AAnimat",     K::ITAnimation,    M::ToolTipText,  E::Aucun,  S::Commun,              commun,  true,  28, 0, 0, false, -1, Aucune, L::animation},
    {"GIF",           128, "GAnimat",    "GGAnimat",    K::ITAnimationGif, M::ToolTipText,  E::Aucun,  S::Commun,              commun,  true,  29, 0, 0, false, -1, Aucune, L::gif},
    {"TOOLBARICON",   105, "Toolb",      "TToolb",      K::Toolbar,        M::ToolTipText,  E::Aucun,  S::LargeurSeule,        largeur, false, 30, 0, 0, false, -1, Aucune, L::toolbaricon},
    {"TOOLBARLIST",   130, "LToolb",     "LLToolb",     K::Toolbar,        M::ToolTipText,  E::Aucun,  S::LargeurSeule,        largeur, false, 31, 0, 0, false, -1, Aucune, L::toolbarlist},
    {"BORDER",        164, "Cadres",     "CCadres",     K::Cadres,         M::ToolTipText,  E::Aucun,  S::Commun,              commun,  false, 1,  0, 0, false, -1, Aucune, L::border},
    {"PICTURESCROLL", 118, "Strimage",   "SStrimage",   K::ITPictureScroll, M::ToolTipText, E::Aucun,  S::Commun,              commun,  false, 32, 1, 4, true,  -1, Aucune, L::picturescroll},
    {"PROGRESSBARXP", 158, "Cpbar",      "CCpbar",      K::XP_ProgressBar, M::ToolTipText,  E::Aucun,  S::Commun,              commun,  false, 33, 0, 0, false, -1, Aucune, L::progressbarxp},
    {"PROGRESSBAR",    58, "PBar",       "PPBar",       K::ProgressBar,    M::ToolTipText,  E::Aucun,  S::Commun,              commun,  false, 34, 0, 0, false, -1, Aucune, L::progressbar},
    {"PICTUREBOX",     53, nullptr,      "PictureBox",  K::PictureBox,     M::ToolTipText,  E::Tag,    S::Commun,              commun,  false, 35, 0, 19, false, -1, Aucune, L::picturebox},
    {"IMAGEBOX",      137, "Imagebas",   nullptr,       K::PictureBox,     M::ToolTipText,  E::Tag,    S::Commun,              commun,  false, 36, 0, 0, false, -1, Aucune, L::picturebox},
    {"IMAGE",          59, nullptr,      "Vignette",    K::ITImage,        M::ToolTipText,  E::Aucun,  S::Commun,              commun,  false, 37, 0, 0, false, -1, Aucune, L::image},
    {"SHAPE",          61, "Shape",      "SShape",      K::ITShape,        M::ToolTipText,  E::Aucun,  S::Commun,              commun,  false, 3,  0, 0, false, -1, Aucune, L::shape},
    {"FRAME",          65, "Frame",      "FFrame",      K::Frame,          M::ToolTipText,  E::Aucun,  S::Commun,              commun,  false, 2,  0, 0, false, 12, Aucune, L::frame},
    {"TEXTBOXRTF",     54, "TextBoxRtf", "TTextBoxRtf", K::ITTextBoxRTF,   M::ToolTipText,  E::Tag,    S::Commun,              commun,  false, 38, 0, 0, false, -1, Aucune, L::textboxrtf},
    {"DHTMLEDIT",      80, nullptr,      "DDhtmlEdit",  K::ITDhtmlEdit,    M::ToolTipText,  E::Aucun,  S::Commun,              commun,  false, 39, 0, 0, false, -1, Aucune, L::dhtmledit},
    {"WEBBROWSER",     56, "WebBrowser", "WWebBrowser", K::ITWebBrowser,   M::ToolTipText,  E::Aucun,  S::Commun,              commun,  false, 40, 0, 0, false, -1, Aucune, L::webbrowser},
    {"MSCHART",       144, nullptr,      "MSChart",     K::ITMSChart,      M::ToolTipText,  E::Tag,    S::Commun,              commun,  false, 41, 0, 0, false, -1, Aucune, L::mschart},
    {"HSCROLLBAR",     76, "HScroll1",   "HHscroll1",   K::ITHHscroll1,    M::ToolTipText,  E::Tag,    S::Commun,              commun,  false, 42, 0, 0, false, -1, Aucune, L::scrollbar},
    {"VSCROLLBAR",     77, "VScroll1",   "VVScroll1",   K::ITVVscroll1,    M::ToolTipText,  E::Tag,    S::Commun,              commun,  false, 43, 0, 0, false, -1, Aucune, L::scrollbar},
    {"IMAGECOMBO",    141, "ImageCombo", "IImageCombo", K::ITImageCombo,   M::ToolTipText,  E::Tag,    S::EchoLargeur,         largeur, false, 44, 0, 0, false, -1, Aucune, L::imagecombo},
    {"LINE",           64, "Line1",      "LLine1",      K::Line,           M::Tag,          E::Aucun,  S::Ligne,               commun,  false, 45, 0, 0, false, -1, CentrerLigne, L::line},
}};
// clang-format on

constexpr std::array<int8_t, nbtypes> calculerordre()
{
    // The braces fill the array with zeros, which a constexpr function needs before C++20. The
    // table uses each rank from 1 to 45 once, so the only 0 in the result is type 0 itself, at
    // rank 4.
    std::array<int8_t, nbtypes> ordre{};
    // Turns the table around, from the rank of a type to the type of a rank. Ranks count from 1,
    // hence the - 1: BORDER, type 28, has rank 1, so ordre[0] is 28. A rank outside 1 to 45 would
    // stop the compilation, but two types with the same rank would not: the later one wins, and
    // the rank left unused stays 0, which reads as COMMANDBUTTON.
    for (int t = 0; t < nbtypes; ++t)
        ordre[table[t].ordregeneration - 1] = int8_t(t);
    return ordre;
}

constexpr std::array<int8_t, nbtypes> ordre = calculerordre();

} // namespace

// The pointer leads into the constant table: it stays valid for the whole run and the caller must
// not delete it. A number outside 0 to 44 gives null, which callers have to test.
const TypeElement* typeelement(int t)
{
    // The bounds are tested on the signed number, before the cast; -1 cast to size_t would be a
    // huge index.
    return t >= 0 && t < nbtypes ? &table[std::size_t(t)] : nullptr;
}

Conteneurs conteneurs(const TypeElement& t)
{
    // A null surface name is the sign that the type stands on the sheet only. This test comes
    // first, so a row with neither name would also end here; the table has no such row.
    if (!t.surface)
        return Conteneurs::FeuilleSeule;
    if (!t.feuille)
        return Conteneurs::SurfaceSeule;
    return Conteneurs::Deux;
}

// Container 0 is the sheet and every other value is taken as the surface, so c is not
// range-checked the way t is. An unknown type gives false for both. Type 33, IMAGEBOX, has one
// null name and so gets true for just one container.
bool aconteneur(int t, int c)
{
    const TypeElement* e = typeelement(t);
    if (!e)
        return false;
    return c == 0 ? e->feuille != nullptr : e->surface != nullptr;
}

// Position i holds the type of rank i + 1, so walking the array gives 28, 36, 35, 0, 1 and so on:
// border, frame and shape come ahead of the command button.
const std::array<int8_t, nbtypes>& ordregeneration()
{
    return ordre;
}

} // namespace designer
