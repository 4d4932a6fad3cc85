// Tables of the second block: command instructions.
//
// Each table pairs a sub-command letter with its argument signature and ends
// with the code 0 (see syntaxe.h for the signature digits).
#include "script/compiler/syntaxe.h"

namespace Vexo::syntaxes
{

// OPENFILE
constexpr EntreeSyntaxe topenfile[] = {
    {'A', "223141000"},
    {'B', "22310"},
    {0, nullptr},
};
const TableSyntaxe openfile{topenfile, "AB"};

// CLOSEFILE
constexpr EntreeSyntaxe tclosefile[] = {
    {'A', "210"},
    {0, nullptr},
};
const TableSyntaxe closefile{tclosefile, "A"};

// SYSTEM
constexpr EntreeSyntaxe tsystem[] = {
    {'A', "41000"},         {'B', "41000"},       {'C', "0"},     {'D', "310"},     {'E', "310"},
    {'F', "4100410041000"}, {'G', "31313141000"}, {'H', "0"},     {'I', "210"},     {'J', "0"},
    {'K', "41000"},         {'L', "41000"},       {'M', "21310"}, {'N', "3141000"}, {0, nullptr},
};
const TableSyntaxe system{tsystem, "ABCDEFGHIJKLMN"};

// OBJECT3D
constexpr EntreeSyntaxe tobject3d[] = {
    {'A', "312441000"}, {'B', "312541000"},       {'C', "312441000"}, {'D', "312341000"},
    {'E', "312441000"}, {'F', "312441000"},       {'G', "312641000"}, {'H', "312241000"},
    {'I', "312341000"}, {'J', "312541000"},       {'K', "312441000"}, {'L', "312741000"},
    {'M', "312441000"}, {'N', "21310"},           {'O', "210"},       {'P', "213141000"},
    {'Q', "223141000"}, {'R', "41000"},           {'S', "21310"},     {'T', "3141000"},
    {'U', "240"},       {'V', "214100410041000"}, {'W', "240"},       {'X', "230"},
    {'Y', "213141000"}, {'Z', "3141000"},         {0, nullptr},
};
const TableSyntaxe object3d{tobject3d, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// GRID
constexpr EntreeSyntaxe tgrid[] = {
    {'A', "210"},         {'B', "230"},         {'C', "230"}, {'D', "22410041000"},
    {'E', "23410041000"}, {'F', "23410041000"}, {0, nullptr},
};
const TableSyntaxe grid{tgrid, "ABCDEF"};

// COORDINATESYSTEM
constexpr EntreeSyntaxe tcoordinatesystem[] = {
    {'A', "250"},     {'B', "210"}, {'C', "21410041000"}, {'D', "2141004100410041000"},
    {'E', "2441000"}, {0, nullptr},
};
const TableSyntaxe coordinatesystem{tcoordinatesystem, "ABCDE"};

// COLORGRADIENT
constexpr EntreeSyntaxe tcolorgradient[] = {
    {'A', "280"},     {'B', "290"}, {'C', "290"}, {'D', "240"}, {'E', "2341000"}, {'F', "240"},
    {'G', "220"},     {'H', "270"}, {'I', "270"}, {'J', "240"}, {'K', "220"},     {'L', "220"},
    {'M', "2141000"}, {'N', "220"}, {'O', "230"}, {'P', "230"}, {0, nullptr},
};
const TableSyntaxe colorgradient{tcolorgradient, "ABCDEFGHIJKLMNOP"};

// EVENT
constexpr EntreeSyntaxe tevent[] = {
    {'A', "210"},   {'B', "230"},     {'C', "24210"},   {'D', "24310"},       {'E', "250"},
    {'F', "250"},   {'G', "2241000"}, {'H', "2341000"}, {'I', "21410041000"}, {'J', "21310"},
    {'K', "21310"}, {'L', "2141000"}, {'M', "2241000"}, {0, nullptr},
};
const TableSyntaxe event{tevent, "ABCDEFGHIJKLM"};

// JOYSTICK
constexpr EntreeSyntaxe tjoystick[] = {
    {'A', "210"},       {'B', "210"}, {'C', "41000"},     {'D', "41000"}, {'E', "230"},
    {'F', "410041000"}, {'G', "240"}, {'H', "410041000"}, {0, nullptr},
};
const TableSyntaxe joystick{tjoystick, "ABCDEFGH"};

// SPRITE
constexpr EntreeSyntaxe tsprite[] = {
    {'A', "210"},         {'B', "210"},
    {'C', "243141000"},   {'D', "230"},
    {'E', "220"},         {'F', "220"},
    {'G', "210"},         {'H', "210"},
    {'I', "210"},         {'J', "210"},
    {'K', "240"},         {'L', "230"},
    {'M', "210"},         {'N', "214100410041000"},
    {'O', "21410041000"}, {'P', "21410041000"},
    {'Q', "2141000"},     {'R', "2141000"},
    {'S', "21410041000"}, {'T', "230"},
    {'U', "2241000"},     {'V', "2341000"},
    {'W', "2141000"},     {'X', "2441000"},
    {'Y', "2241000"},     {'Z', "410041000"},
    {0, nullptr},
};
const TableSyntaxe sprite{tsprite, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// CARDS
constexpr EntreeSyntaxe tcards[] = {
    {'A', "240"},         {'B', "220"},         {'C', "214100410041000"}, {'D', "21410041000"},
    {'E', "2241000"},     {'F', "210"},         {'G', "41000"},           {'H', "2141000"},
    {'I', "21410041000"}, {'J', "410041000"},   {'K', "2241000"},         {'L', "210"},
    {'M', "41000"},       {'N', "21410041000"}, {'O', "410041000"},       {'P', "2241000"},
    {'Q', "240"},         {0, nullptr},
};
const TableSyntaxe cards{tcards, "ABCDEFGHIJKLMNOPQ"};

// GDIPLUS
constexpr EntreeSyntaxe tgdiplus[] = {
    {'A', "280"},   {'B', "26240"}, {'C', "24280"}, {'D', "280"},   {'E', "24260"},
    {'F', "24280"}, {'G', "280"},   {'H', "280"},   {'I', "24260"}, {'J', "280"},
    {'K', "270"},   {'L', "270"},   {'M', "270"},   {'N', "270"},   {'O', "263121310"},
    {'P', "29210"}, {'Q', "29210"}, {'R', "29210"}, {'S', "29210"}, {'T', "25260"},
    {'U', "270"},   {'V', "270"},   {'W', "240"},   {'X', "210"},   {0, nullptr},
};
const TableSyntaxe gdiplus{tgdiplus, "ABCDEFGHIJKLMNOPQRSTUVWX"};

// GDIDATA
constexpr EntreeSyntaxe tgdidata[] = {
    {'A', "210"},         {'B', "41000"}, {'C', "210"},       {'D', "220"}, {'E', "41000"},
    {'F', "21410041000"}, {'G', "230"},   {'H', "213141000"}, {0, nullptr},
};
const TableSyntaxe gdidata{tgdidata, "ABCDEFGH"};

// MATHTOOLS
constexpr EntreeSyntaxe tmathtools[] = {
    {'A', "22310"},         {'B', "213141000"}, {'C', "0"},       {'D', "2141000"},   {'E', "2241000"},
    {'F', "210"},           {'G', "2241000"},   {'H', "3141000"}, {'I', "21310"},     {'J', "3141000"},
    {'K', "210"},           {'L', "41000"},     {'M', "220"},     {'N', "410041000"}, {'O', "230"},
    {'P', "4100410041000"}, {'Q', "210"},       {'R', "41000"},   {'S', "41000"},     {'T', "210"},
    {'U', "41000"},         {'V', "2141000"},   {'W', "2441000"}, {0, nullptr},
};
const TableSyntaxe mathtools{tmathtools, "ABCDEFGHIJKLMNOPQRSTUVW"};

// FILETOOLS
constexpr EntreeSyntaxe tfiletools[] = {
    {'A', "3141000"},     {'B', "313141000"}, {'C', "313141000"},   {'D', "310"},         {'E', "3141000"},
    {'F', "3141000"},     {'G', "313141000"}, {'H', "313141000"},   {'I', "313141000"},   {'J', "3141000"},
    {'K', "31313141000"}, {'L', "313141000"}, {'M', "31313141000"}, {'N', "31313141000"}, {'O', "313141000"},
    {'P', "313141000"},   {'Q', "313141000"}, {'R', "41000"},       {0, nullptr},
};
const TableSyntaxe filetools{tfiletools, "ABCDEFGHIJKLMNOPQR"};

// SPRITEMOUSE
constexpr EntreeSyntaxe tspritemouse[] = {
    {'A', "210"},     {'B', "41000"},     {'C', "210"},
    {'D', "41000"},   {'E', "250"},       {'F', "2141004100410041000"},
    {'G', "220"},     {'H', "410041000"}, {'I', "210"},
    {'J', "41000"},   {'K', "410041000"}, {'L', "410041004100410041000"},
    {'M', "2741000"}, {'N', "2841000"},   {'O', "24410041000"},
    {0, nullptr},
};
const TableSyntaxe spritemouse{tspritemouse, "ABCDEFGHIJKLMNO"};

// SPRITEANIME
constexpr EntreeSyntaxe tspriteanime[] = {
    {'A', "210"},
    {'B', "41000"},
    {'C', "210"},
    {'D', "41000"},
    {'E', "0"},
    {'F', "210"},
    {'G', "280"},
    {'H', "220"},
    {'I', "230"},
    {'J', "21410041000"},
    {'K', "230"},
    {'L', "21410041000"},
    {'M', "220"},
    {'N', "2141000"},
    {'O', "220"},
    {'P', "2141000"},
    {'Q', "410041004100410041000"},
    {'R', "41000"},
    {'S', "21410041000"},
    {'T', "240"},
    {'U', "214100410041000"},
    {'V', "210"},
    {'W', "210"},
    {'X', "2141000"},
    {'Y', "250"},
    {'Z', "210"},
    {0, nullptr},
};
const TableSyntaxe spriteanime{tspriteanime, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// CONDITION
constexpr EntreeSyntaxe tcondition[] = {
    {'A', "410050"},
    {'B', "410050"},
    {'C', "2541000"},
    {'D', "233131310"},
    {'E', "3121312241000"},
    {'F', "3121313131310"},
    {'G', "2941000"},
    {'H', "273131310"},
    {'I', "3121312641000"},
    {'J', "312131243131310"},
    {'K', "312131213121312241000"},
    {'L', "312131213121313131310"},
    {0, nullptr},
};
const TableSyntaxe condition{tcondition, "ABCDEFGHIJKL"};

// ALIAS
constexpr EntreeSyntaxe talias[] = {
    {'A', "0"},   {'B', "3141000"}, {'C', "312341000"}, {'D', "314100410041000"},
    {'E', "210"}, {'F', "41000"},   {'G', "21310"},     {0, nullptr},
};
const TableSyntaxe alias{talias, "ABCDEFG"};

// RENDER3D
constexpr EntreeSyntaxe trender3d[] = {
    {'A', "210"},           {'B', "0"},     {'C', "0"},
    {'D', "230"},           {'E', "220"},   {'F', "4100410041000"},
    {'G', "210"},           {'H', "41000"}, {'I', "220"},
    {'J', "2141000"},       {'K', "210"},   {'L', "230"},
    {'M', "4100410041000"}, {0, nullptr},
};
const TableSyntaxe render3d{trender3d, "ABCDEFGHIJKLM"};

// VIEWPICTURE
constexpr EntreeSyntaxe tviewpicture[] = {
    {'A', "240"}, {'B', "41004100410041000"}, {'C', "310"}, {'D', "210"}, {0, nullptr},
};
const TableSyntaxe viewpicture{tviewpicture, "ABCD"};

// SIDE3D
constexpr EntreeSyntaxe tside3d[] = {
    {'A', "2241000"},     {'B', "2341000"},     {'C', "2141000"}, {'D', "210"}, {'E', "210"},
    {'F', "21410041000"}, {'G', "21410041000"}, {'H', "230"},     {'I', "230"}, {'J', "230"},
    {'K', "210"},         {'L', "250"},         {'M', "240"},     {0, nullptr},
};
const TableSyntaxe side3d{tside3d, "ABCDEFGHIJKLM"};

} // namespace Vexo::syntaxes
