// The 45 element types of designed windows (FormElementType), 0 to 44,
// each named by the script keyword that creates such an element.
#pragma once

#include <array>
#include <string_view>

namespace Module1
{

inline constexpr std::array<std::string_view, 45> motselements = {
    "COMMANDBUTTON", "TABSTRIP",     "LABEL",        "COMBOBOX",    "LISTBOX",    "TEXTBOXTEXT",
    "TEXTBOX",       "CHECKBOX",     "OPTIONBUTTON", "LISTBOXCASE", "SLIDER",     "UPDOWNV",
    "UPDOWNH",       "DRIVELISTBOX", "DIRLISTBOX",   "FILELISTBOX", "MSFLEXGRID", "LISTVIEWLIST",
    "TREEVIEW",      "LISTBOXLIST",  "LISTVIEWICON", "COOLLIST",    "CODEMAX",    "TOOLBOXBAR",
    "ANIMATION",     "GIF",          "TOOLBARICON",  "TOOLBARLIST", "BORDER",     "PICTURESCROLL",
    "PROGRESSBARXP", "PROGRESSBAR",  "PICTUREBOX",   "IMAGEBOX",    "IMAGE",      "SHAPE",
    "FRAME",         "TEXTBOXRTF",   "DHTMLEDIT",    "WEBBROWSER",  "MSCHART",    "HSCROLLBAR",
    "VSCROLLBAR",    "IMAGECOMBO",   "LINE",
};

} // namespace Module1
