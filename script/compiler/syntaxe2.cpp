// Tables of the second block: window and element instructions.
//
// Each table pairs a sub-command letter with its argument signature and ends
// with the code 0 (see syntaxe.h for the signature digits).
#include "script/compiler/syntaxe.h"

namespace Vexo::syntaxes
{

// FILELISTBOX
constexpr EntreeSyntaxe tfilelistbox[] = {
    {'A', "2631260"},     {'B', "260"},       {'C', "2241004100410041000"},
    {'D', "230"},         {'E', "2241000"},   {'F', "230"},
    {'G', "2241000"},     {'H', "230"},       {'I', "240"},
    {'J', "22410041000"}, {'K', "240"},       {'L', "2231230"},
    {'M', "230"},         {'N', "230"},       {'O', "22310"},
    {'P', "22310"},       {'Q', "22310"},     {'R', "2341000"},
    {'S', "220"},         {'T', "213121310"}, {'U', "213121310"},
    {'V', "22310"},       {'W', "2241000"},   {'X', "233141000"},
    {'Y', "2241000"},     {0, nullptr},
};
const TableSyntaxe filelistbox{tfilelistbox, "ABCDEFGHIJKLMNOPQRSTUVWXY"};

// PICTUREBOX
constexpr EntreeSyntaxe tpicturebox[] = {
    {'A', "29220"},       {'B', "250"},     {'C', "2141004100410041000"},
    {'D', "220"},         {'E', "2141000"}, {'F', "220"},
    {'G', "220"},         {'H', "2141000"}, {'I', "220"},
    {'J', "220"},         {'K', "220"},     {'L', "22310"},
    {'M', "21310"},       {'N', "210"},     {'O', "2241000"},
    {'P', "27310"},       {'Q', "220"},     {'R', "230"},
    {'S', "21410041000"}, {'T', "220"},     {'U', "21310"},
    {'V', "210"},         {'W', "220"},     {'X', "2141000"},
    {'Y', "220"},         {'Z', "2141000"}, {0, nullptr},
};
const TableSyntaxe picturebox{tpicturebox, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// TEXTBOXRTF
constexpr EntreeSyntaxe ttextboxrtf[] = {
    {'A', "2631250"}, {'B', "260"},       {'C', "2241004100410041000"},
    {'D', "230"},     {'E', "2241000"},   {'F', "230"},
    {'G', "2241000"}, {'H', "230"},       {'I', "230"},
    {'J', "2231210"}, {'K', "230"},       {'L', "23310"},
    {'M', "240"},     {'N', "23310"},     {'O', "2231310"},
    {'P', "2241000"}, {'Q', "233141000"}, {'R', "22410041000"},
    {'S', "240"},     {'T', "22310"},     {'U', "22310"},
    {'V', "23310"},   {'W', "22310"},     {'X', "2341000"},
    {'Y', "230"},     {'Z', "3121310"},   {0, nullptr},
};
const TableSyntaxe textboxrtf{ttextboxrtf, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// CODEMAX
constexpr EntreeSyntaxe tcodemax[] = {
    {'A', "270"},     {'B', "260"},       {'C', "2241004100410041000"},
    {'D', "230"},     {'E', "2241000"},   {'F', "230"},
    {'G', "2241000"}, {'H', "230"},       {'I', "23310"},
    {'J', "240"},     {'K', "23310"},     {'L', "2231310"},
    {'M', "2241000"}, {'N', "233141000"}, {'O', "22310"},
    {'P', "22310"},   {'Q', "23310"},     {'R', "22310"},
    {'S', "220"},     {'T', "220"},       {'U', "230"},
    {'V', "230"},     {'W', "220"},       {0, nullptr},
};
const TableSyntaxe codemax{tcodemax, "ABCDEFGHIJKLMNOPQRSTUVW"};

// WEBBROWSER
constexpr EntreeSyntaxe twebbrowser[] = {
    {'A', "260"},     {'B', "260"},     {'C', "2241004100410041000"},
    {'D', "230"},     {'E', "2241000"}, {'F', "230"},
    {'G', "220"},     {'H', "220"},     {'I', "220"},
    {'J', "220"},     {'K', "22310"},   {'L', "220"},
    {'M', "310"},     {'N', "220"},     {'O', "230"},
    {'P', "230"},     {'Q', "230"},     {'R', "22310"},
    {'S', "2241000"}, {'T', "23310"},   {'U', "23310"},
    {'V', "23310"},   {'W', "24310"},   {0, nullptr},
};
const TableSyntaxe webbrowser{twebbrowser, "ABCDEFGHIJKLMNOPQRSTUVW"};

// MSFLEXGRID
constexpr EntreeSyntaxe tmsflexgrid[] = {
    {'A', "2631250"},   {'B', "260"},         {'C', "2241004100410041000"},
    {'D', "230"},       {'E', "2241000"},     {'F', "230"},
    {'G', "2241000"},   {'H', "230"},         {'I', "2231230"},
    {'J', "250"},       {'K', "240"},         {'L', "250"},
    {'M', "230"},       {'N', "23310"},       {'O', "240"},
    {'P', "2341000"},   {'Q', "22410041000"}, {'R', "240"},
    {'S', "22310"},     {'T', "22310"},       {'U', "230"},
    {'V', "2241000"},   {'W', "23310"},       {'X', "230"},
    {'Y', "233141000"}, {'Z', "2341000"},     {0, nullptr},
};
const TableSyntaxe msflexgrid{tmsflexgrid, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// PROGRESSBAR
constexpr EntreeSyntaxe tprogressbar[] = {
    {'A', "29220"},   {'B', "260"},         {'C', "2241004100410041000"},
    {'D', "230"},     {'E', "2241000"},     {'F', "230"},
    {'G', "230"},     {'H', "230"},         {'I', "230"},
    {'J', "240"},     {'K', "22410041000"}, {'L', "230"},
    {'M', "2241000"}, {'N', "2341000"},     {'O', "240"},
    {'P', "22310"},   {'Q', "22310"},       {'R', "220"},
    {'S', "2241000"}, {'T', "220"},         {0, nullptr},
};
const TableSyntaxe progressbar{tprogressbar, "ABCDEFGHIJKLMNOPQRST"};

// IMAGE
constexpr EntreeSyntaxe timage[] = {
    {'A', "280"},         {'B', "250"},     {'C', "2141004100410041000"},
    {'D', "220"},         {'E', "2141000"}, {'F', "220"},
    {'G', "220"},         {'H', "220"},     {'I', "220"},
    {'J', "210"},         {'K', "21310"},   {'L', "210"},
    {'M', "2241000"},     {'N', "220"},     {'O', "220"},
    {'P', "21410041000"}, {'Q', "230"},     {'R', "2331410041000"},
    {0, nullptr},
};
const TableSyntaxe image{timage, "ABCDEFGHIJKLMNOPQR"};

// VIDEO
constexpr EntreeSyntaxe tvideo[] = {
    {'A', "240"},   {'B', "240"},   {'C', "41004100410041000"},
    {'D', "210"},   {'E', "41000"}, {'F', "210"},
    {'G', "310"},   {'H', "0"},     {'I', "310"},
    {'J', "310"},   {'K', "210"},   {'L', "210"},
    {'M', "41000"}, {'N', "41000"}, {'O', "210"},
    {'P', "41000"}, {0, nullptr},
};
const TableSyntaxe video{tvideo, "ABCDEFGHIJKLMNOP"};

// SHAPE
constexpr EntreeSyntaxe tshape[] = {
    {'A', "2129250"}, {'B', "260"},     {'C', "2241004100410041000"},
    {'D', "230"},     {'E', "2241000"}, {'F', "220"},
    {'G', "230"},     {'H', "230"},     {'I', "230"},
    {'J', "230"},     {'K', "230"},     {'L', "230"},
    {'M', "230"},     {'N', "230"},     {'O', "230"},
    {'P', "2341000"}, {'Q', "230"},     {0, nullptr},
};
const TableSyntaxe shape{tshape, "ABCDEFGHIJKLMNOPQ"};

// HSCROLLBAR and VSCROLLBAR: the two scroll bars take the same letters
constexpr EntreeSyntaxe tscrollbar[] = {
    {'A', "280"},         {'B', "260"},     {'C', "22410041004100410041000"},
    {'D', "230"},         {'E', "2241000"}, {'F', "230"},
    {'G', "2241000"},     {'H', "230"},     {'I', "240"},
    {'J', "22410041000"}, {'K', "250"},     {'L', "224100410041000"},
    {'M', "230"},         {'N', "2241000"}, {'O', "230"},
    {'P', "2341000"},     {'Q', "220"},     {0, nullptr},
};
const TableSyntaxe scrollbar{tscrollbar, "ABCDEFGHIJKLMNOPQ"};

// WINDOWFORM
constexpr EntreeSyntaxe twindowform[] = {
    {'A', "290"},   {'B', "2131220"}, {'C', "220"}, {'D', "210"}, {'E', "220"},     {'F', "210"},
    {'G', "41000"}, {'H', "210"},     {'I', "210"}, {'J', "220"}, {'K', "2141000"}, {0, nullptr},
};
const TableSyntaxe windowform{twindowform, "ABCDEFGHIJK"};

// TOOLBOXBAR
constexpr EntreeSyntaxe ttoolboxbar[] = {
    {'A', "21290"},         {'B', "260"},           {'C', "2241004100410041000"},
    {'D', "230"},           {'E', "2241000"},       {'F', "230"},
    {'G', "230"},           {'H', "230"},           {'I', "220"},
    {'J', "2331312241000"}, {'K', "2431312241000"}, {'L', "2241000"},
    {'M', "2341000"},       {'N', "230"},           {'O', "240"},
    {'P', "250"},           {'Q', "2441000"},       {'R', "2431310"},
    {'S', "24310"},         {'T', "2331310"},       {'U', "23310"},
    {'V', "230"},           {'W', "23313141000"},   {'X', "230"},
    {'Y', "2431310"},       {'Z', "220"},           {0, nullptr},
};
const TableSyntaxe toolboxbar{ttoolboxbar, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// GIF
constexpr EntreeSyntaxe tgif[] = {
    {'A', "270"},         {'B', "223141000"},           {'C', "230"}, {'D', "230"},   {'E', "230"},
    {'F', "21410041000"}, {'G', "2241004100410041000"}, {'H', "260"}, {'I', "22310"}, {'J', "230"},
    {0, nullptr},
};
const TableSyntaxe gif{tgif, "ABCDEFGHIJ"};

// VEXODESK
constexpr EntreeSyntaxe tvexodesk[] = {
    {'A', "2331250"}, {'B', "41000"}, {'C', "31230"}, {'D', "220"}, {'E', "310"},
    {'F', "0"},       {'G', "210"},   {'H', "41000"}, {0, nullptr},
};
const TableSyntaxe vexodesk{tvexodesk, "ABCDEFGH"};

// MSCHART
constexpr EntreeSyntaxe tmschart[] = {
    {'A', "280"},     {'B', "250"},         {'C', "220"},         {'D', "220"}, {'E', "220"},
    {'F', "210"},     {'G', "230"},         {'H', "21410041000"}, {'I', "230"}, {'J', "21410041000"},
    {'K', "220"},     {'L', "2141000"},     {'M', "22310"},       {'N', "220"}, {'O', "22310"},
    {'P', "2231230"}, {'Q', "21410041000"}, {0, nullptr},
};
const TableSyntaxe mschart{tmschart, "ABCDEFGHIJKLMNOPQ"};

// ANIMATION
constexpr EntreeSyntaxe tanimation[] = {
    {'A', "280"}, {'B', "223141000"}, {'C', "230"}, {'D', "260"}, {'E', "2241004100410041000"},
    {'F', "230"}, {'G', "230"},       {'H', "230"}, {'I', "230"}, {'J', "230"},
    {0, nullptr},
};
const TableSyntaxe animation{tanimation, "ABCDEFGHIJ"};

// TABSTRIP
constexpr EntreeSyntaxe ttabstrip[] = {
    {'A', "21290"}, {'B', "2331220"}, {'C', "230"},       {'D', "230"}, {'E', "230"},
    {'F', "240"},   {'G', "240"},     {'H', "224100310"}, {'I', "220"}, {'J', "2441004100410041000"},
    {'K', "230"},   {0, nullptr},
};
const TableSyntaxe tabstrip{ttabstrip, "ABCDEFGHIJK"};

// LISTBOXLIST
constexpr EntreeSyntaxe tlistboxlist[] = {
    {'A', "2631270"},     {'B', "22310"},   {'C', "230"},
    {'D', "223141000"},   {'E', "23310"},   {'F', "23310"},
    {'G', "224100310"},   {'H', "260"},     {'I', "2241004100410041000"},
    {'J', "230"},         {'K', "2241000"}, {'L', "230"},
    {'M', "2241000"},     {'N', "230"},     {'O', "240"},
    {'P', "22410041000"}, {'Q', "23310"},   {'R', "240"},
    {'S', "2231230"},     {'T', "230"},     {'U', "220"},
    {'V', "2341000"},     {'W', "230"},     {'X', "2241000"},
    {'Y', "230"},         {'Z', "23310"},   {0, nullptr},
};
const TableSyntaxe listboxlist{tlistboxlist, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// WINDOWACTIVE
constexpr EntreeSyntaxe twindowactive[] = {
    {'A', "210"},
    {'B', "41000"},
    {0, nullptr},
};
const TableSyntaxe windowactive{twindowactive, "AB"};

// COOLWINDOWS
constexpr EntreeSyntaxe tcoolwindows[] = {
    {'A', "24313131313141000"},
    {'B', "21310"},
    {'C', "310"},
    {'D', "310"},
    {'E', "3131310"},
    {'F', "31313131410031310"},
    {'G', "21410041000"},
    {'H', "3131410031310"},
    {'I', "313141000"},
    {'J', "31313141000"},
    {'K', "3131313141000"},
    {'L', "313131313141000"},
    {'M', "31313131313141000"},
    {'N', "2331310"},
    {'O', "210"},
    {'P', "210"},
    {'Q', "31313141000"},
    {'R', "310"},
    {'S', "210"},
    {'T', "0"},
    {'U', "23310"},
    {'V', "21310"},
    {'W', "210"},
    {0, nullptr},
};
const TableSyntaxe coolwindows{tcoolwindows, "ABCDEFGHIJKLMNOPQRSTUVW"};

// SELECTIONFRAME
constexpr EntreeSyntaxe tselectionframe[] = {
    {'A', "220"},
    {'B', "2141000"},
    {'C', "230"},
    {'D', "21410041000"},
    {'E', "230"},
    {'F', "21410041000"},
    {'G', "220"},
    {'H', "2141000"},
    {'I', "210"},
    {'J', "41000"},
    {'K', "210"},
    {'L', "210"},
    {'M', "41000"},
    {'N', "230"},
    {'O', "21410041000"},
    {'P', "210"},
    {'Q', "220"},
    {'R', "220"},
    {'S', "230"},
    {'T', "220"},
    {'U', "220"},
    {'V', "220"},
    {'W', "220"},
    {'X', "260"},
    {'Y', "2241004100410041000"},
    {0, nullptr},
};
const TableSyntaxe selectionframe{tselectionframe, "ABCDEFGHIJKLMNOPQRSTUVWXY"};

// TABSTRIP2
constexpr EntreeSyntaxe ttabstrip2[] = {
    {'A', "260"},       {'B', "2331220"}, {'C', "230"}, {'D', "230"},     {'E', "230"}, {'F', "230"},
    {'G', "224100310"}, {'H', "220"},     {'I', "230"}, {'J', "2341000"}, {0, nullptr},
};
const TableSyntaxe tabstrip2{ttabstrip2, "ABCDEFGHIJ"};

} // namespace Vexo::syntaxes
