// Tables of the third block: pictures, media and 3-D.
//
// Each table pairs a sub-command letter with its argument signature and ends
// with the code 0 (see syntaxe.h for the signature digits).
#include "script/compiler/syntaxe.h"

namespace Vexo::syntaxes
{

// IMAGEPLAYER
constexpr EntreeSyntaxe timageplayer[] = {
    {'A', "280"},         {'B', "2141004100410041000"},
    {'C', "250"},         {'D', "2141000"},
    {'E', "220"},         {'F', "220"},
    {'G', "21410041000"}, {'H', "230"},
    {'I', "220"},         {'J', "22313141000"},
    {'K', "2141000"},     {'L', "2241000"},
    {'M', "22310"},       {'N', "2331310"},
    {'O', "213141000"},   {'P', "230"},
    {'Q', "21310"},       {'R', "230"},
    {'S', "220"},         {'T', "2141000"},
    {'U', "22310"},       {'V', "22310"},
    {'W', "22410041000"}, {'X', "22410041000"},
    {'Y', "2241000"},     {'Z', "2341000"},
    {0, nullptr},
};
// J, "22313141000", takes two numbers, two texts and a variable. B puts a single number before
// four variables. With Z in use, the test has no following letter to try as a refused one.
const TableSyntaxe imageplayer{timageplayer, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// SPRITEOBJECT
constexpr EntreeSyntaxe tspriteobject[] = {
    {'A', "270"},       {'B', "250"},     {'C', "2141004100410041000"},
    {'D', "220"},       {'E', "2141000"}, {'F', "220"},
    {'G', "220"},       {'H', "2141000"}, {'I', "210"},
    {'J', "21310"},     {'K', "27310"},   {'L', "220"},
    {'M', "220"},       {'N', "220"},     {'O', "21310"},
    {'P', "21310"},     {'Q', "250"},     {'R', "250"},
    {'S', "290"},       {'T', "210"},     {'U', "220"},
    {'V', "410041000"}, {'W', "41000"},   {'X', "0"},
    {'Y', "210"},       {'Z', "41000"},   {0, nullptr},
};
// V, "410041000", takes two variables and W one, both without a leading number; X takes nothing.
// K, "27310", is seven numbers and then a text.
const TableSyntaxe spriteobject{tspriteobject, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// PICTURESCROLL
constexpr EntreeSyntaxe tpicturescroll[] = {
    {'A', "270"},     {'B', "2141004100410041000"},
    {'C', "250"},     {'D', "220"},
    {'E', "2141000"}, {'F', "220"},
    {'G', "220"},     {'H', "220"},
    {'I', "210"},     {'J', "210"},
    {'K', "2241000"}, {'L', "2241000"},
    {'M', "2241000"}, {'N', "230"},
    {0, nullptr},
};
// Only numbers and variables occur here. B takes one number and four variables, five arguments
// like C, whose five are all plain numbers.
const TableSyntaxe picturescroll{tpicturescroll, "ABCDEFGHIJKLMN"};

// IMAGEBOX
constexpr EntreeSyntaxe timagebox[] = {
    {'A', "29220"},   {'B', "250"},     {'C', "2141004100410041000"},
    {'D', "220"},     {'E', "2141000"}, {'F', "220"},
    {'G', "220"},     {'H', "2141000"}, {'I', "210"},
    {'J', "21310"},   {'K', "27310"},   {'L', "220"},
    {'M', "220"},     {'N', "220"},     {'O', "220"},
    {'P', "21310"},   {'Q', "21310"},   {'R', "210"},
    {'S', "220"},     {'T', "2141000"}, {'U', "220"},
    {'V', "2141000"}, {'W', "220"},     {'X', "2141000"},
    {0, nullptr},
};
// A, "29220", asks for eleven numbers in two items, nine and two, because one digit cannot count
// past nine. K has seven numbers before its text.
const TableSyntaxe imagebox{timagebox, "ABCDEFGHIJKLMNOPQRSTUVWX"};

// PICTUREBUFFER
constexpr EntreeSyntaxe tpicturebuffer[] = {
    {'A', "2241000"},
    {'B', "21410041000"},
    {'C', "2141000"},
    {'D', "210"},
    {'E', "0"},
    {'F', "234100410041000"},
    {'G', "260"},
    {'H', "2341000"},
    {'I', "240"},
    {'J', "220"},
    {'K', "210"},
    {'L', "240"},
    {'M', "2241000"},
    {'N', "220"},
    {'O', "2241000"},
    {'P', "230"},
    {'Q', "230"},
    {'R', "260"},
    {'S', "214100410041000"},
    {'T', "230"},
    {'U', "220"},
    {0, nullptr},
};
// F, "234100410041000", takes three numbers and three variables; S has the same three variables
// after only one number. E takes no argument.
const TableSyntaxe picturebuffer{tpicturebuffer, "ABCDEFGHIJKLMNOPQRSTU"};

// PICTUREOBJECT
constexpr EntreeSyntaxe tpictureobject[] = {
    {'A', "220"},   {'B', "2341000"}, {'C', "21410041000"}, {'D', "2141000"}, {'E', "2341000"},
    {'F', "250"},   {'G', "290"},     {'H', "290"},         {'I', "26250"},   {'J', "41000"},
    {'K', "21310"}, {'L', "0"},       {0, nullptr},
};
// I, "26250", is eleven numbers split as six and five. Adjacent number items simply add up, so the
// split does not change the arguments a call must give.
const TableSyntaxe pictureobject{tpictureobject, "ABCDEFGHIJKL"};

// VIRTUALFORM
constexpr EntreeSyntaxe tvirtualform[] = {
    {'A', "31230"}, {'B', "2231230"}, {'C', "2631220"}, {'D', "41004100410041000"}, {0, nullptr},
};
// A puts its text first and three numbers after it; C, "2631220", has six numbers before the text
// and two after it.
const TableSyntaxe virtualform{tvirtualform, "ABCD"};

// FORM
constexpr EntreeSyntaxe tform[] = {
    {'A', "210"}, {'B', "260"}, {'C', "3141000"}, {'D', "3141000"}, {'E', "210"},
    {'F', "240"}, {'G', "210"}, {'H', "250"},     {'I', "0"},       {0, nullptr},
};
const TableSyntaxe form{tform, "ABCDEFGHI"};

// FRACTAL
constexpr EntreeSyntaxe tfractal[] = {
    {'A', "220"},
    {'B', "250"},
    {'C', "230"},
    {'D', "210"},
    {'E', "210"},
    {'F', "220"},
    {'G', "21410041000"},
    {'H', "2141004100410041000"},
    {'I', "220"},
    {'J', "290"},
    {'K', "210"},
    {'L', "260"},
    {'M', "260"},
    {'N', "27310"},
    {'O', "4100410041004100410041004100310"},
    {'P', "21410041004100410041000"},
    {'Q', "4100410041004100410041000"},
    {'R', "410041000"},
    {'S', "25310"},
    {'T', "41004100410041004100310"},
    {'U', "210"},
    {'V', "41000"},
    {'W', "210"},
    {'X', "41000"},
    {0, nullptr},
};
// O and T are runs of variables closed by a text, so the 3 near the end is an item and not a
// count. R, "410041000", is the short case: two variables, then the end.
const TableSyntaxe fractal{tfractal, "ABCDEFGHIJKLMNOPQRSTUVWX"};

// POLYGON
constexpr EntreeSyntaxe tpolygon[] = {
    {'A', "210"}, {'B', "210"},         {'C', "41000"}, {'D', "2141000"},
    {'E', "240"}, {'F', "22410041000"}, {'G', "260"},   {0, nullptr},
};
// C takes a variable with no number before it, D one number first, and F two numbers followed by
// two variables.
const TableSyntaxe polygon{tpolygon, "ABCDEFG"};

// AVI
constexpr EntreeSyntaxe tavi[] = {
    {'A', "22313141000"}, {'B', "41000"}, {'C', "41000"}, {'D', "41000"},
    {'E', "41000"},       {'F', "210"},   {0, nullptr},
};
// A carries the long list: two numbers, two texts and a variable. B to E each take just a
// variable, F just a number.
const TableSyntaxe avi{tavi, "ABCDEF"};

// RAYTRACING
constexpr EntreeSyntaxe traytracing[] = {
    {'A', "210"},           {'B', "41000"}, {'C', "230"},
    {'D', "4100410041000"}, {'E', "240"},   {'F', "214100410041000"},
    {'G', "210"},           {'H', "41000"}, {'I', "210"},
    {'J', "41000"},         {'K', "210"},   {'L', "41000"},
    {'M', "210"},           {'N', "41000"}, {'O', "210"},
    {'P', "41000"},         {'Q', "210"},   {'R', "290"},
    {'S', "210"},           {0, nullptr},
};
// From G to P the rows alternate between "210", one number, and "41000", one variable. Inserting a
// letter in that run would shift the pairs.
const TableSyntaxe raytracing{traytracing, "ABCDEFGHIJKLMNOPQRS"};

// MATTER
constexpr EntreeSyntaxe tmatter[] = {
    {'A', "3141000"},   {'B', "41000"},
    {'C', "3141000"},   {'D', "3141000"},
    {'E', "312341000"}, {'F', "3141004100410041000"},
    {'G', "312341000"}, {'H', "3141004100410041000"},
    {0, nullptr},
};
// Each row but B begins with a text. E and G go on with three numbers and a variable, F and H with
// four variables, so both forms come to five arguments.
const TableSyntaxe matter{tmatter, "ABCDEFGH"};

// LIGHTSPOT
constexpr EntreeSyntaxe tlightspot[] = {
    {'A', "3141000"},   {'B', "41000"},
    {'C', "3141000"},   {'D', "3141000"},
    {'E', "312341000"}, {'F', "3141004100410041000"},
    {'G', "312341000"}, {'H', "3141004100410041000"},
    {'I', "312141000"}, {'J', "31410041000"},
    {'K', "312141000"}, {'L', "31410041000"},
    {0, nullptr},
};
const TableSyntaxe lightspot{tlightspot, "ABCDEFGHIJKL"};

// TEXTURE
constexpr EntreeSyntaxe ttexture[] = {
    {'A', "0"},         {'B', "3141000"},   {'C', "3141000"}, {'D', "3131410000"}, {'E', "3141000"},
    {'F', "223141000"}, {'G', "313141000"}, {'H', "2141000"}, {'I', "41000"},      {0, nullptr},
};
// G, "313141000", takes two texts before its variable, while F has two numbers and a text there. A
// takes no argument.
const TableSyntaxe texture{ttexture, "ABCDEFGHI"};

// SPHERE
constexpr EntreeSyntaxe tsphere[] = {
    {'A', "0"},           {'B', "210"},           {'C', "240"},       {'D', "214100410041000"},
    {'E', "220"},         {'F', "2141000"},       {'G', "213141000"}, {'H', "21310"},
    {'I', "21312241000"}, {'J', "2141004100310"}, {'K', "2141000"},   {0, nullptr},
};
// I, "21312241000", is a number, a text, two numbers and a variable. J ends on its text, after one
// number and two variables.
const TableSyntaxe sphere{tsphere, "ABCDEFGHIJK"};

// CYLINDER
constexpr EntreeSyntaxe tcylinder[] = {
    {'A', "0"},       {'B', "210"},         {'C', "240"},       {'D', "214100410041000"},
    {'E', "230"},     {'F', "21410041000"}, {'G', "230"},       {'H', "21410041000"},
    {'I', "220"},     {'J', "2141000"},     {'K', "213141000"}, {'L', "21310"},
    {'M', "220"},     {'N', "2141000"},     {'O', "213141000"}, {'P', "21310"},
    {'Q', "2141000"}, {0, nullptr},
};
// A to D match SPHERE row for row. E and F both take three arguments, but F has variables in the
// last two places where E has numbers; G and H repeat the pair.
const TableSyntaxe cylinder{tcylinder, "ABCDEFGHIJKLMNOPQ"};

// POLYHEDRON
constexpr EntreeSyntaxe tpolyhedron[] = {
    {'A', "0"},         {'B', "210"},
    {'C', "240"},       {'D', "214100410041000"},
    {'E', "250"},       {'F', "224100410041000"},
    {'G', "240"},       {'H', "214100410041000"},
    {'I', "213141000"}, {'J', "21310"},
    {'K', "213141000"}, {'L', "21310"},
    {'M', "2241000"},   {0, nullptr},
};
// E and F pair up on five arguments: five numbers, or two numbers and three variables. C with D,
// and G with H, do the same on four.
const TableSyntaxe polyhedron{tpolyhedron, "ABCDEFGHIJKLM"};

// WAV
constexpr EntreeSyntaxe twav[] = {
    {'A', "210"},       {'B', "223141000"}, {'C', "2241000"},
    {'D', "2341000"},   {'E', "2141000"},   {'F', "2441000"},
    {'G', "270"},       {'H', "230"},       {'I', "214100410041000"},
    {'J', "2141000"},   {'K', "210"},       {'L', "230"},
    {'M', "220"},       {'N', "220"},       {'O', "220"},
    {'P', "410041000"}, {'Q', "2341000"},   {'R', "2241000"},
    {'S', "2341000"},   {'T', "2241000"},   {'U', "2141000"},
    {'V', "3141000"},   {0, nullptr},
};
// V is the row that starts with a text, followed by a variable. B, "223141000", places its text
// between two numbers and a variable, and P takes two variables alone.
const TableSyntaxe wav{twav, "ABCDEFGHIJKLMNOPQRSTUV"};

// VOCAL
constexpr EntreeSyntaxe tvocal[] = {
    {'A', "310"},
    {'B', "0"},
    {0, nullptr},
};
// B, "0", is complete as VOCAL(B); a further argument is one too many. C is the first letter
// refused.
const TableSyntaxe vocal{tvocal, "AB"};

} // namespace Vexo::syntaxes
