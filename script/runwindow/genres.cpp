#include "script/runwindow/genres.h"

#include <array>

namespace Vexo
{

namespace
{
constexpr Surface F = Surface::Feuille, W = Surface::Fenetre, N = Surface::Aucune;

constexpr std::array<GenreElement, nbgenres> table = {{
    {"Imagebas", W, 0, "IMAGEBOX"},
    {"Obimage", F, 1, "SPRITEOBJECT"},
    {"Vignette", F, 2, "IMAGE"},
    {"Animat", F, 3, "GIF"},
    {"Animat1", W, 4, "GIF"},
    {"Animation", F, 5, "ANIMATION"},
    {"Animation1", W, 6, "ANIMATION"},
    {"BBhorizontal", F, 7, "UPDOWNV"},
    {"Bhorizontal", W, 8, "UPDOWNV"},
    {"BBvertivcal", F, 9, "UPDOWNH"},
    {"Bvertivcal", W, 10, "UPDOWNH"},
    {"comm", F, 11, "COMMANDBUTTON"},
    {"commf", W, 12, "COMMANDBUTTON"},
    {"Toolb", F, 13, "TOOLBARICON"},
    {"fToolb", W, 14, "TOOLBARICON"},
    {"HScroll1", F, 15, "HSCROLLBAR"},
    {"HHScroll1", W, 16, "HSCROLLBAR"},
    {"VScroll1", F, 17, "VSCROLLBAR"},
    {"VVScroll1", W, 18, "VSCROLLBAR"},
    {"LToolb", F, 39, "TOOLBARLIST"},
    {"LLToolb", W, 40, "TOOLBARLIST"},
    {"Onglet", F, 41, "TABSTRIP"},
    {"SOnglet", W, 42, "TABSTRIP"},
    {"Slide", F, 43, "SLIDER"},
    {"Slidef", W, 44, "SLIDER"},
    {"Combo", F, 19, "COMBOBOX"},
    {"FComb", W, 20, "COMBOBOX"},
    {"ImageCombo2", F, 21, "IMAGECOMBO"},
    {"ImageCombo1", W, 22, "IMAGECOMBO"},
    {"Cool", F, 23, "COOLLIST"},
    {"Coolf", W, 24, "COOLLIST"},
    {"Check", F, 25, "CHECKBOX"},
    {"Check1", W, 26, "CHECKBOX"},
    {"Options", F, 27, "OPTIONBUTTON"},
    {"Options1", W, 28, "OPTIONBUTTON"},
    {"List", F, 29, "LISTBOX"},
    {"FList1", W, 30, "LISTBOX"},
    {"ListB", F, 37, "TOOLBOXBAR"},
    {"FlistB", W, 38, "TOOLBOXBAR"},
    {"Drive", F, 49, "DRIVELISTBOX"},
    {"DriveF", W, 50, "DRIVELISTBOX"},
    {"DirF", F, 51, "DIRLISTBOX"},
    {"DirFF", W, 52, "DIRLISTBOX"},
    {"File", F, 53, "FILELISTBOX"},
    {"FileF", W, 54, "FILELISTBOX"},
    {"Label", F, 31, "LABEL"},
    {"SkLabel", W, 32, "LABEL"},
    {"Saisie", F, 33, "TEXTBOX"},
    {"SSaisie", W, 34, "TEXTBOX"},
    {"Text", F, 35, "TEXTBOXTEXT"},
    {"FText", W, 36, "TEXTBOXTEXT"},
    {"TextBox", F, 45, "TEXTBOXRTF"},
    {"FTextBox", W, 46, "TEXTBOXRTF"},
    {"CodeM", F, 47, "CODEMAX"},
    {"FCodeM", W, 48, "CODEMAX"},
    {"BureauV", F, 55, "LISTVIEWICON"},
    {"BureauVF", W, 56, "LISTVIEWICON"},
    {"Tree", F, 57, "TREEVIEW"},
    {"FTree", W, 58, "TREEVIEW"},
    {"ListV", F, 59, "LISTVIEWLIST"},
    {"ListVF", W, 60, "LISTVIEWLIST"},
    {"Grid", F, 61, "MSFLEXGRID"},
    {"FGrid", W, 62, "MSFLEXGRID"},
    {"MSChar", F, 63, "MSCHART"},
    {"Shape", F, 64, "SHAPE"},
    {"Cpbar2", F, 65, "PROGRESSBARXP"},
    {"Cpbar", W, 66, "PROGRESSBARXP"},
    {"PBar", F, 67, "PROGRESSBAR"},
    {"PBarf", W, 68, "PROGRESSBAR"},
    {"LLine", F, 69, "LINE"},
    {"FLine", W, 70, "LINE"},
    {"Frame", F, 71, "FRAME"},
    {"SkFrame", W, 72, "FRAME"},
    {"Cadres2", F, 73, "BORDER"},
    {"Cadres1", W, 74, "BORDER"},
    {"ImageL", N, 78, "IMAGEOBJECT"},
    {"Web", F, 75, "WEBBROWSER"},
    {"WWeb", W, 76, "WEBBROWSER"},
    {"DHTML", F, 77, "DHTMLEDIT"},
    {"XList", F, 79, "LISTBOXCASE"},
    {"XFList1", W, 80, "LISTBOXCASE"},
    {"fShape", W, 81, "SHAPE"},
}};
} // namespace

const GenreElement* genreelement(int genre)
{
    if (genre < 0 || genre >= nbgenres)
        return nullptr;
    return &table[static_cast<std::size_t>(genre)];
}

} // namespace Vexo
