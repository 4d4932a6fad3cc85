// Tables of the third block: script, data, tool-exchange and gadget instructions.
//
// Each table pairs a sub-command letter with its argument signature and ends
// with the code 0 (see syntaxe.h for the signature digits).
#include "script/compiler/syntaxe.h"

namespace Vexo::syntaxes
{

// BULLET
constexpr EntreeSyntaxe tbullet[] = {
    {'A', "210"},           {'B', "230"}, {'C', "210"},   {'D', "21310"}, {'E', "210"},     {'F', "230"},
    {'G', "4100410041000"}, {'H', "210"}, {'I', "220"},   {'J', "310"},   {'K', "4100310"}, {'L', "31210"},
    {'M', "220"},           {'N', "310"}, {'O', "21310"}, {'P', "210"},   {'Q', "210"},     {0, nullptr},
};
// Signatures are read left to right: 2n asks for n numbers, 31 for one text, 4100 for one numeric
// variable, and a closing 0 ends the list. So K, "4100310", takes a variable then a text, and L,
// "31210", a text then one number. The string lists the same letters as the rows, in the same
// order; a new row needs its letter here too.
const TableSyntaxe bullet{tbullet, "ABCDEFGHIJKLMNOPQ"};

// SCRIPTTOOL
constexpr EntreeSyntaxe tscripttool[] = {
    {'A', "2241000"}, {'B', "220"}, {'C', "22310"}, {'D', "22310"},
    {'E', "22310"},   {'F', "310"}, {'G', "310"},   {0, nullptr},
};
// Code walking the rows stops at letter 0, so that row has to stay last. F and G take a text
// alone, while C, D and E want two numbers before theirs.
const TableSyntaxe scripttool{tscripttool, "ABCDEFG"};

// SCRIPT
constexpr EntreeSyntaxe tscript[] = {
    {'A', "2341000"},
    {'B', "21310"},
    {0, nullptr},
};
// A, "2341000", splits into 23 and 4100: three numbers, then the variable. The 3 is a count here,
// whereas in B, "21310", it stands in item position and asks for a text.
const TableSyntaxe script{tscript, "AB"};

// OPTIONBUTTON
constexpr EntreeSyntaxe toptionbutton[] = {
    {'A', "26312131250"}, {'B', "230"},     {'C', "230"},     {'D', "230"},
    {'E', "260"},         {'F', "22310"},   {'G', "240"},     {'H', "2241004100"},
    {'I', "223141000"},   {'J', "2241000"}, {'K', "2241000"}, {'L', "2241004100410041000"},
    {'M', "22310"},       {'N', "220"},     {'O', "2341000"}, {'P', "230"},
    {'Q', "2231230"},     {'R', "230"},     {'S', "2241000"}, {0, nullptr},
};
// A is the long form: 26, 31, 21, 31, 25 make six numbers, a text, a number, a text and five
// numbers, 14 arguments in all. L takes two numbers and then four variables.
const TableSyntaxe optionbutton{toptionbutton, "ABCDEFGHIJKLMNOPQRS"};

// TRANSMIT
constexpr EntreeSyntaxe ttransmit[] = {
    {'A', "2141000"},     {'B', "21310"},       {'C', "210"},       {'D', "21310"},
    {'E', "2131310"},     {'F', "210"},         {'G', "230"},       {'H', "3131310"},
    {'I', "21410041000"}, {'J', "230"},         {'K', "223141000"}, {'L', "2141000"},
    {'M', "23310"},       {'N', "2241000"},     {'O', "210"},       {'P', "410041004100410041000"},
    {'Q', "410031310"},   {'R', "21410031310"}, {'S', "41000"},     {'T', "22310"},
    {'U', "0"},           {'V', "310"},         {'W', "220"},       {'X', "2141000"},
    {'Y', "2131310"},     {'Z', "210"},         {0, nullptr},
};
// The alphabet runs through to Z, so no capital letter is left to add. U, "0", takes no argument
// at all; R, "21410031310", takes a number, a variable and two texts, in that order.
const TableSyntaxe transmit{ttransmit, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// DATATABLES
constexpr EntreeSyntaxe tdatatables[] = {
    {'A', "210"},       {'B', "41000"},   {'C', "210"},      {'D', "0"},         {'E', "220"},
    {'F', "2241000"},   {'G', "230"},     {'H', "220"},      {'I', "23310"},     {'J', "23310"},
    {'K', "240"},       {'L', "2341000"}, {'M', "22314100"}, {'N', "233141000"}, {'O', "230"},
    {'P', "243141000"}, {'Q', "2541000"}, {'R', "2541000"},  {'S', "2541000"},   {'T', "230"},
    {'U', "2131310"},   {'V', "210"},     {0, nullptr},
};
// P, "243141000", reads as four numbers, a text and a variable. Q, R and S share one signature,
// five numbers and a variable, so only the letter tells them apart.
const TableSyntaxe datatables{tdatatables, "ABCDEFGHIJKLMNOPQRSTUV"};

// CALCULATOR
constexpr EntreeSyntaxe tcalculator[] = {
    {'A', "260"}, {'B', "240"}, {'C', "2141000"}, {'D', "210"}, {0, nullptr},
};
// C is the one row with a variable, placed after a single number; the others take six, four and
// one plain numbers. E is the first letter refused.
const TableSyntaxe calculator{tcalculator, "ABCD"};

// TEXTBOX
constexpr EntreeSyntaxe ttextbox[] = {
    {'A', "26312131270"}, {'B', "230"},     {'C', "230"}, {'D', "260"},         {'E', "2241004100410041000"},
    {'F', "22310"},       {'G', "22310"},   {'H', "230"}, {'I', "2241000"},     {'J', "2241000"},
    {'K', "240"},         {'L', "2231230"}, {'M', "240"}, {'N', "22410041000"}, {'O', "230"},
    {'P', "2341000"},     {'Q', "230"},     {'R', "230"}, {'S', "230"},         {0, nullptr},
};
// A asks for 16 arguments: six numbers, a text, a number, a text and seven numbers. L, "2231230",
// has its text in the middle, between two numbers and three.
const TableSyntaxe textbox{ttextbox, "ABCDEFGHIJKLMNOPQRS"};

// TOOLBARLIST
constexpr EntreeSyntaxe ttoolbarlist[] = {
    {'A', "21290"}, {'B', "230"},         {'C', "230"},   {'D', "260"}, {'E', "2241004100410041000"},
    {'F', "220"},   {'G', "24310"},       {'H', "24310"}, {'I', "240"}, {'J', "240"},
    {'K', "230"},   {'L', "2431220"},     {'M', "250"},   {'N', "250"}, {'O', "24310"},
    {'P', "24310"}, {'Q', "24410041000"}, {'R', "260"},   {'S', "250"}, {0, nullptr},
};
// A count is a single digit, so A writes its ten numbers as two items, 21 and 29. In Q,
// "24410041000", the first 4 is the count of numbers and the next two 4s each open a variable.
const TableSyntaxe toolbarlist{ttoolbarlist, "ABCDEFGHIJKLMNOPQRS"};

// IMAGECOMBO
constexpr EntreeSyntaxe timagecombo[] = {
    {'A', "2531260"},     {'B', "2331310"}, {'C', "2241000"},
    {'D', "230"},         {'E', "220"},     {'F', "23410031310"},
    {'G', "22410031310"}, {'H', "250"},     {'I', "224100410041000"},
    {'J', "230"},         {'K', "2241000"}, {'L', "230"},
    {'M', "2241000"},     {'N', "230"},     {'O', "240"},
    {'P', "22410041000"}, {'Q', "23310"},   {'R', "240"},
    {'S', "2231230"},     {'T', "230"},     {'U', "220"},
    {'V', "2341000"},     {0, nullptr},
};
// F and G differ only in their leading count, three numbers against two; both go on with a
// variable and two texts. A, "2531260", takes twelve arguments, with the text in sixth place.
const TableSyntaxe imagecombo{timagecombo, "ABCDEFGHIJKLMNOPQRSTUV"};

// VARTABLE
constexpr EntreeSyntaxe tvartable[] = {
    {'A', "210"},       {'B', "2141000"},   {'C', "230"},   {'D', "220"},       {'E', "233141000"},
    {'F', "21310"},     {'G', "312141000"}, {'H', "230"},   {'I', "2241000"},   {'J', "2441000"},
    {'K', "22310"},     {'L', "22310"},     {'M', "22310"}, {'N', "223141000"}, {'O', "2241000"},
    {'P', "233141000"}, {'Q', "2241000"},   {'R', "210"},   {'S', "41000"},     {'T', "2341000"},
    {'U', "213141000"}, {'V', "220"},       {'W', "21310"}, {'X', "21310"},     {'Y', "41000"},
    {0, nullptr},
};
// G, "312141000", is the row that opens with a text, followed by a number and a variable; changing
// the order of items would change which calls compile. Z is the first letter refused.
const TableSyntaxe vartable{tvartable, "ABCDEFGHIJKLMNOPQRSTUVWXY"};

// PROGRESSBARXP
constexpr EntreeSyntaxe tprogressbarxp[] = {
    {'A', "280"},         {'B', "230"}, {'C', "230"},     {'D', "230"}, {'E', "240"},
    {'F', "22410041000"}, {'G', "240"}, {'H', "2241000"}, {0, nullptr},
};
// A packs eight numbers in one item. F, "22410041000", takes two numbers and two variables, one
// variable more than H.
const TableSyntaxe progressbarxp{tprogressbarxp, "ABCDEFGH"};

// COOLLIST
constexpr EntreeSyntaxe tcoollist[] = {
    {'A', "2831250"},       {'B', "230"},     {'C', "230"},
    {'D', "230"},           {'E', "2231220"}, {'F', "23312241000"},
    {'G', "2241000"},       {'H', "2241000"}, {'I', "22314100410041000"},
    {'J', "2331410041000"}, {'K', "2231220"}, {'L', "2331220"},
    {'M', "2241000"},       {'N', "2341000"}, {'O', "220"},
    {'P', "223141000"},     {'Q', "2441000"}, {'R', "2231230"},
    {'S', "240"},           {'T', "230"},     {'U', "240"},
    {'V', "260"},           {0, nullptr},
};
const TableSyntaxe coollist{tcoollist, "ABCDEFGHIJKLMNOPQRSTUV"};

// BORDER
constexpr EntreeSyntaxe tborder[] = {
    {'A', "290"},     {'B', "2241004100410041000"}, {'C', "230"}, {'D', "230"},   {'E', "2141000"},
    {'F', "2241000"}, {'G', "2241004100410041000"}, {'H', "260"}, {'I', "24310"}, {0, nullptr},
};
// A, "290", uses the largest count one item can hold; a tenth number would need a second item. B
// and G share a signature: two numbers, then four variables.
const TableSyntaxe border{tborder, "ABCDEFGHI"};

// COMMANDBUTTON
constexpr EntreeSyntaxe tcommandbutton[] = {
    {'A', "29312331220"}, {'B', "230"},   {'C', "2241000"}, {'D', "230"},
    {'E', "2241000"},     {'F', "230"},   {'G', "260"},     {'H', "2241004100410041000"},
    {'I', "22310"},       {'J', "22310"}, {'K', "2231230"}, {'L', "240"},
    {'M', "240"},         {'N', "230"},   {'O', "230"},     {'P', "240"},
    {'Q', "22410041000"}, {'R', "230"},   {'S', "230"},     {'T', "2241000"},
    {'U', "250"},         {'V', "250"},   {'W', "22310"},   {0, nullptr},
};
// A splits into 29, 31, 23, 31 and 22: nine numbers, a text, three numbers, a text and two
// numbers, 16 arguments.
const TableSyntaxe commandbutton{tcommandbutton, "ABCDEFGHIJKLMNOPQRSTUVW"};

// SLIDER
constexpr EntreeSyntaxe tslider[] = {
    {'A', "260"},         {'B', "260"},     {'C', "2241004100410041000"},
    {'D', "230"},         {'E', "210"},     {'F', "240"},
    {'G', "22410041000"}, {'H', "230"},     {'I', "2241000"},
    {'J', "220"},         {'K', "230"},     {'L', "230"},
    {'M', "220"},         {'N', "2241000"}, {'O', "220"},
    {0, nullptr},
};
// No row takes a text: each 3 here is a count, as in "230". C and G both start with two numbers,
// then C wants four variables and G two.
const TableSyntaxe slider{tslider, "ABCDEFGHIJKLMNO"};

// HELP
constexpr EntreeSyntaxe thelp[] = {
    {'A', "240"},   {'B', "41004100410041000"},
    {'C', "210"},   {'D', "41000"},
    {'E', "210"},   {'F', "0"},
    {'G', "41000"}, {'H', "41000"},
    {'I', "21310"}, {'J', "210"},
    {'K', "310"},   {'L', "210"},
    {'M', "310"},   {0, nullptr},
};
// B takes four variables with no number before them. K and M take a lone text, and F stands alone
// with nothing after its letter.
const TableSyntaxe help{thelp, "ABCDEFGHIJKLM"};

} // namespace Vexo::syntaxes
