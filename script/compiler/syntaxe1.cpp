// Tables of the first block: flow control, files, windows, lists, drawing and tools.
//
// Each table pairs a sub-command letter with its argument signature and ends
// with the code 0 (see syntaxe.h for the signature digits).
#include "script/compiler/syntaxe.h"

namespace Vexo::syntaxes
{

// LOOP
constexpr EntreeSyntaxe tloop[] = {
    {'A', "210"},  {'B', "210"}, {'C', "41000"}, {'D', "0"},
    {'E', "2350"}, {'F', "210"}, {'G', "210"},   {0, nullptr},
};
const TableSyntaxe loop{tloop, "ABCDEFG"};

// END
constexpr EntreeSyntaxe tend[] = {
    {'A', "0"},
    {'B', "220"},
    {0, nullptr},
};
const TableSyntaxe end{tend, "AB"};

// LOAD
constexpr EntreeSyntaxe tload[] = {
    {'A', "213141000"},   {'B', "21410041000"}, {'C', "2241000"}, {'D', "22313141000"},
    {'E', "23410041000"}, {'F', "23310"},       {'G', "2341000"}, {0, nullptr},
};
const TableSyntaxe load{tload, "ABCDEFG"};

// WRITE
constexpr EntreeSyntaxe twrite[] = {
    {'A', "21310"}, {'B', "220"}, {'C', "23310"}, {'D', "240"}, {0, nullptr},
};
const TableSyntaxe write{twrite, "ABCD"};

// MESSAGEBOX
constexpr EntreeSyntaxe tmessagebox[] = {
    {'A', "310"}, {'B', "310"}, {'C', "31210"}, {'D', "240"}, {'E', "260"},   {'F', "31230"}, {'G', "210"},
    {'H', "210"}, {'I', "210"}, {'J', "230"},   {'K', "310"}, {'L', "41000"}, {'M', "31210"}, {'N', "22310"},
    {'O', "220"}, {'P', "230"}, {'Q', "210"},   {'R', "210"}, {'S', "310"},   {0, nullptr},
};
const TableSyntaxe messagebox{tmessagebox, "ABCDEFGHIJKLMNOPQRS"};

// WINDOW
constexpr EntreeSyntaxe twindow[] = {
    {'A', "220"},         {'B', "210"},
    {'C', "210"},         {'D', "310"},
    {'E', "0"},           {'F', "2141000"},
    {'G', "260"},         {'H', "240"},
    {'I', "220"},         {'J', "210"},
    {'K', "21410041000"}, {'L', "210"},
    {'M', "220"},         {'N', "41000"},
    {'O', "21410041000"}, {'P', "220"},
    {'Q', "250"},         {'R', "2141004100410041000"},
    {'S', "31230"},       {'T', "210"},
    {'U', "310"},         {'V', "0"},
    {'W', "2141000"},     {'X', "2141000"},
    {'Y', "220"},         {'Z', "41004100410041000"},
    {0, nullptr},
};
const TableSyntaxe window{twindow, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// LABEL
constexpr EntreeSyntaxe tlabel[] = {
    {'A', "26312131270"}, {'B', "230"},
    {'C', "230"},         {'D', "260"},
    {'E', "22310"},       {'F', "230"},
    {'G', "223141000"},   {'H', "2341000"},
    {'I', "2241000"},     {'J', "2241004100410041000"},
    {'K', "22310"},       {'L', "240"},
    {'M', "230"},         {'N', "230"},
    {'O', "2231230"},     {'P', "240"},
    {'Q', "22410041000"}, {'R', "23310"},
    {'S', "240"},         {'T', "230"},
    {'U', "2341000"},     {'V', "2341000"},
    {'W', "230"},         {'X', "230"},
    {0, nullptr},
};
const TableSyntaxe label{tlabel, "ABCDEFGHIJKLMNOPQRSTUVWX"};

// TEXTBOXTEXT
constexpr EntreeSyntaxe ttextboxtext[] = {
    {'A', "26312131270"}, {'B', "230"},
    {'C', "230"},         {'D', "260"},
    {'E', "22310"},       {'F', "230"},
    {'G', "233141000"},   {'H', "2241000"},
    {'I', "2241000"},     {'J', "2241004100410041000"},
    {'K', "22310"},       {'L', "240"},
    {'M', "230"},         {'N', "230"},
    {'O', "230"},         {'P', "2231230"},
    {'Q', "240"},         {'R', "22410041000"},
    {'S', "23310"},       {'T', "240"},
    {'U', "230"},         {'V', "2231310"},
    {'W', "230"},         {'X', "230"},
    {'Y', "230"},         {'Z', "233141000"},
    {0, nullptr},
};
const TableSyntaxe textboxtext{ttextboxtext, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// COMBOBOX
constexpr EntreeSyntaxe tcombobox[] = {
    {'A', "2531250"}, {'B', "22310"},       {'C', "230"},   {'D', "223141000"}, {'E', "23310"},
    {'F', "23310"},   {'G', "223141000"},   {'H', "230"},   {'I', "250"},       {'J', "224100410041000"},
    {'K', "230"},     {'L', "2241000"},     {'M', "230"},   {'N', "2241000"},   {'O', "230"},
    {'P', "240"},     {'Q', "22410041000"}, {'R', "23310"}, {'S', "240"},       {'T', "2231230"},
    {'U', "230"},     {'V', "220"},         {'W', "22310"}, {'X', "220"},       {'Y', "220"},
    {'Z', "23310"},   {0, nullptr},
};
const TableSyntaxe combobox{tcombobox, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// LISTBOX
constexpr EntreeSyntaxe tlistbox[] = {
    {'A', "2631260"},     {'B', "22310"},   {'C', "230"},
    {'D', "223141000"},   {'E', "23310"},   {'F', "23310"},
    {'G', "224100310"},   {'H', "260"},     {'I', "2241004100410041000"},
    {'J', "230"},         {'K', "2241000"}, {'L', "230"},
    {'M', "2241000"},     {'N', "230"},     {'O', "240"},
    {'P', "22410041000"}, {'Q', "23310"},   {'R', "240"},
    {'S', "2231230"},     {'T', "230"},     {'U', "220"},
    {'V', "2341000"},     {'W', "230"},     {'X', "2241000"},
    {'Y', "220"},         {'Z', "23310"},   {0, nullptr},
};
const TableSyntaxe listbox{tlistbox, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// DRIVELISTBOX
constexpr EntreeSyntaxe tdrivelistbox[] = {
    {'A', "2531260"},     {'B', "250"},       {'C', "224100410041000"},
    {'D', "230"},         {'E', "2241000"},   {'F', "230"},
    {'G', "2241000"},     {'H', "230"},       {'I', "240"},
    {'J', "22410041000"}, {'K', "240"},       {'L', "2231230"},
    {'M', "230"},         {'N', "230"},       {'O', "22310"},
    {'P', "22310"},       {'Q', "22310"},     {'R', "230"},
    {'S', "2341000"},     {'T', "220"},       {'U', "2241000"},
    {'V', "23310"},       {'W', "223141000"}, {0, nullptr},
};
const TableSyntaxe drivelistbox{tdrivelistbox, "ABCDEFGHIJKLMNOPQRSTUVW"};

// DIRLISTBOX
constexpr EntreeSyntaxe tdirlistbox[] = {
    {'A', "2631260"},     {'B', "260"},     {'C', "2241004100410041000"},
    {'D', "230"},         {'E', "2241000"}, {'F', "230"},
    {'G', "2241000"},     {'H', "230"},     {'I', "240"},
    {'J', "22410041000"}, {'K', "240"},     {'L', "2231230"},
    {'M', "230"},         {'N', "230"},     {'O', "22310"},
    {'P', "22310"},       {'Q', "230"},     {'R', "2341000"},
    {'S', "220"},         {'T', "2131210"}, {'U', "2131210"},
    {'V', "223141000"},   {'W', "22310"},   {0, nullptr},
};
const TableSyntaxe dirlistbox{tdirlistbox, "ABCDEFGHIJKLMNOPQRSTUVW"};

// LINE
constexpr EntreeSyntaxe tline[] = {
    {'A', "290"}, {'B', "230"}, {'C', "230"}, {'D', "230"},
    {'E', "230"}, {'F', "230"}, {'G', "230"}, {'H', "2241004100410041000"},
    {0, nullptr},
};
const TableSyntaxe line{tline, "ABCDEFGH"};

// FRAME
constexpr EntreeSyntaxe tframe[] = {
    {'A', "21293121310"}, {'B', "22310"},   {'C', "260"}, {'D', "2241004100410041000"},
    {'E', "230"},         {'F', "2241000"}, {'G', "230"}, {'H', "230"},
    {'I', "230"},         {'J', "240"},     {0, nullptr},
};
const TableSyntaxe frame{tframe, "ABCDEFGHIJ"};

// CHECKBOX
constexpr EntreeSyntaxe tcheckbox[] = {
    {'A', "26312131250"}, {'B', "230"},     {'C', "230"},     {'D', "230"},
    {'E', "260"},         {'F', "22310"},   {'G', "240"},     {'H', "22410041000"},
    {'I', "223141000"},   {'J', "2241000"}, {'K', "2241000"}, {'L', "2241004100410041000"},
    {'M', "22310"},       {'N', "220"},     {'O', "2341000"}, {'P', "230"},
    {'Q', "2231230"},     {'R', "230"},     {'S', "2241000"}, {0, nullptr},
};
const TableSyntaxe checkbox{tcheckbox, "ABCDEFGHIJKLMNOPQRS"};

// COLOR
constexpr EntreeSyntaxe tcolor[] = {
    {'A', "214100410041000"}, {'B', "2341000"}, {'C', "2441000"}, {'D', "2241000"},
    {'E', "21310"},           {'F', "2341000"}, {0, nullptr},
};
const TableSyntaxe color{tcolor, "ABCDEF"};

// DRAW
constexpr EntreeSyntaxe tdraw[] = {
    {'A', "270"}, {'B', "260"}, {'C', "270"},         {'D', "260"},     {'E', "250"},   {'F', "250"},
    {'G', "270"}, {'H', "270"}, {'I', "23410041000"}, {'J', "240"},     {'K', "29210"}, {'L', "250"},
    {'M', "250"}, {'N', "240"}, {'O', "220"},         {'P', "2341000"}, {'Q', "220"},   {'R', "220"},
    {'S', "220"}, {'T', "220"}, {'U', "220"},         {0, nullptr},
};
const TableSyntaxe draw{tdraw, "ABCDEFGHIJKLMNOPQRSTU"};

// LISTBOXCASE
constexpr EntreeSyntaxe tlistboxcase[] = {
    {'A', "2631240"},   {'B', "22310"},   {'C', "230"},
    {'D', "223141000"}, {'E', "23310"},   {'F', "23310"},
    {'G', "224100310"}, {'H', "260"},     {'I', "2241004100410041000"},
    {'J', "230"},       {'K', "2241000"}, {'L', "230"},
    {'M', "2241000"},   {'N', "230"},     {'O', "240"},
    {'P', "2231230"},   {'Q', "220"},     {'R', "2341000"},
    {'S', "230"},       {'T', "2341000"}, {'U', "240"},
    {'V', "2241000"},   {'W', "240"},     {'X', "23310"},
    {0, nullptr},
};
const TableSyntaxe listboxcase{tlistboxcase, "ABCDEFGHIJKLMNOPQRSTUVWX"};

// MOUSE
constexpr EntreeSyntaxe tmouse[] = {
    {'A', "210"},
    {'B', "290"},
    {'C', "230"},
    {'D', "260"},
    {'E', "240"},
    {'F', "220"},
    {'G', "2241004100410041000"},
    {'H', "220"},
    {'I', "410041000"},
    {'J', "22410041000"},
    {'K', "220"},
    {'L', "2241000"},
    {'M', "220"},
    {'N', "41004100410041000"},
    {'O', "220"},
    {'P', "410041000"},
    {'Q', "210"},
    {'R', "21410041000"},
    {0, nullptr},
};
const TableSyntaxe mouse{tmouse, "ABCDEFGHIJKLMNOPQR"};

// CLOCK
constexpr EntreeSyntaxe tclock[] = {
    {'A', "210"}, {'B', "310"},   {'C', "310"},     {'D', "240"},     {'E', "220"},
    {'F', "220"}, {'G', "230"},   {'H', "2141000"}, {'I', "2141000"}, {'J', "21410041000"},
    {'K', "210"}, {'L', "21310"}, {'M', "41000"},   {0, nullptr},
};
const TableSyntaxe clock{tclock, "ABCDEFGHIJKLM"};

// WRITETEXT
constexpr EntreeSyntaxe twritetext[] = {
    {'A', "26310"},   {'B', "26310"},         {'C', "21310"},       {'D', "220"},   {'E', "230"},
    {'F', "2931210"}, {'G', "2131410041000"}, {'H', "21410041000"}, {'I', "240"},   {'J', "22410041000"},
    {'K', "21310"},   {'L', "23410041000"},   {'M', "21312141000"}, {'N', "41000"}, {'O', "21310"},
    {'P', "21310"},   {'Q', "213121310"},     {0, nullptr},
};
const TableSyntaxe writetext{twritetext, "ABCDEFGHIJKLMNOPQ"};

// IMAGEOBJECT
constexpr EntreeSyntaxe timageobject[] = {
    {'A', "210"},       {'B', "230"},         {'C', "213141000"}, {'D', "2241000"}, {'E', "230"},
    {'F', "230"},       {'G', "230"},         {'H', "2141000"},   {'I', "22310"},   {'J', "22310"},
    {'K', "233141000"}, {'L', "21410041000"}, {'M', "21310"},     {0, nullptr},
};
const TableSyntaxe imageobject{timageobject, "ABCDEFGHIJKLM"};

// ARCHIVE
constexpr EntreeSyntaxe tarchive[] = {
    {'A', "313141000"}, {'B', "313141000"},   {'C', "313141000"},   {'D', "313141000"}, {'E', "290"},
    {'F', "0"},         {'G', "3141000"},     {'H', "21310"},       {'I', "0"},         {'J', "31313141000"},
    {'K', "210"},       {'L', "31313141000"}, {'M', "31313141000"}, {'N', "313131220"}, {0, nullptr},
};
const TableSyntaxe archive{tarchive, "ABCDEFGHIJKLMN"};

// RTFTOOLS
constexpr EntreeSyntaxe trtftools[] = {
    {'A', "230"},     {'B', "240"},   {'C', "22310"},     {'D', "220"},       {'E', "22310"},
    {'F', "22310"},   {'G', "22310"}, {'H', "230"},       {'I', "230"},       {'J', "240"},
    {'K', "220"},     {'L', "22310"}, {'M', "220"},       {'N', "2341000"},   {'O', "223141000"},
    {'P', "27310"},   {'Q', "230"},   {'R', "223141000"}, {'S', "223141000"}, {'T', "2241000"},
    {'U', "240"},     {'V', "230"},   {'W', "243141000"}, {'X', "223141000"}, {'Y', "312241000"},
    {'Z', "2241000"}, {0, nullptr},
};
const TableSyntaxe rtftools{trtftools, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// DHTMLEDIT
constexpr EntreeSyntaxe tdhtmledit[] = {
    {'A', "26310"},   {'B', "250"},     {'C', "2141004100410041000"},
    {'D', "220"},     {'E', "2141000"}, {'F', "220"},
    {'G', "2141000"}, {'H', "220"},     {'I', "213141000"},
    {'J', "21310"},   {'K', "21310"},   {'L', "21310"},
    {'M', "220"},     {'O', "21310"},   {'P', "220"},
    {'Q', "21310"},   {0, nullptr},
};
const TableSyntaxe dhtmledit{tdhtmledit, "ABCDEFGHIJKLMOPQ"};

// DOWNLOAD
constexpr EntreeSyntaxe tdownload[] = {
    {'A', "210"},     {'B', "41000"}, {'C', "31310"}, {'D', "23310"}, {'E', "31310"}, {'F', "22310"},
    {'G', "21310"},   {'H', "21310"}, {'I', "23310"}, {'J', "310"},   {'K', "41000"}, {'L', "21310"},
    {'M', "3141000"}, {'N', "31310"}, {'O', "22310"}, {'P', "24310"}, {0, nullptr},
};
const TableSyntaxe download{tdownload, "ABCDEFGHIJKLMNOP"};

// FTPFILES
constexpr EntreeSyntaxe tftpfiles[] = {
    {'A', "210"},       {'B', "41000"},     {'C', "31313141000"}, {'D', "41000"},     {'E', "0"},
    {'F', "3141000"},   {'G', "2141000"},   {'H', "410041000"},   {'I', "21310"},     {'J', "213141000"},
    {'K', "313141000"}, {'L', "313141000"}, {'M', "3141000"},     {'N', "313141000"}, {'O', "3141000"},
    {'P', "3141000"},   {'Q', "210"},       {0, nullptr},
};
const TableSyntaxe ftpfiles{tftpfiles, "ABCDEFGHIJKLMNOPQ"};

// STACK
constexpr EntreeSyntaxe tstack[] = {
    {'A', "210"},   {'B', "41000"}, {'C', "210"},       {'D', "210"},     {'E', "210"},
    {'F', "210"},   {'G', "220"},   {'H', "2141000"},   {'I', "41000"},   {'J', "2241000"},
    {'K', "230"},   {'L', "210"},   {'M', "21310"},     {'N', "21310"},   {'O', "41000"},
    {'P', "22310"}, {'Q', "22310"}, {'R', "210"},       {'S', "2341000"}, {'T', "223141000"},
    {'U', "240"},   {'V', "220"},   {'W', "223141000"}, {'X', "220"},     {0, nullptr},
};
const TableSyntaxe stack{tstack, "ABCDEFGHIJKLMNOPQRSTUVWX"};

// MENUBAR
constexpr EntreeSyntaxe tmenubar[] = {
    {'A', "210"}, {'B', "230"},         {'C', "240"},       {'D', "21310"}, {'E', "22310"},
    {'F', "240"}, {'G', "22410041000"}, {'H', "220"},       {'I', "210"},   {'J', "210"},
    {'K', "210"}, {'L', "220"},         {'M', "410041000"}, {'N', "210"},   {'O', "210"},
    {'P', "230"}, {'Q', "2241000"},     {'R', "2231220"},   {0, nullptr},
};
const TableSyntaxe menubar{tmenubar, "ABCDEFGHIJKLMNOPQR"};

// EXECUTE
constexpr EntreeSyntaxe texecute[] = {
    {'A', "2231310"}, {'B', "310"}, {'C', "310"}, {'D', "3141000"}, {'E', "0"}, {'F', "41000"}, {0, nullptr},
};
const TableSyntaxe execute{texecute, "ABCDEF"};

// ENCRYPT
constexpr EntreeSyntaxe tencrypt[] = {
    {'A', "31313141000"},
    {'B', "31313141000"},
    {'C', "210"},
    {0, nullptr},
};
const TableSyntaxe encrypt{tencrypt, "ABC"};

// PICTUREFILE
constexpr EntreeSyntaxe tpicturefile[] = {
    {'A', "210"},       {'B', "2131312141000"}, {'C', "213141000"}, {'D', "21310"},
    {'E', "313141000"}, {'F', "213141000"},     {'G', "21310"},     {0, nullptr},
};
const TableSyntaxe picturefile{tpicturefile, "ABCDEFG"};

// GRAPHICFILTER
constexpr EntreeSyntaxe tgraphicfilter[] = {
    {'A', "260"}, {'B', "270"}, {'C', "260"}, {'D', "270"},   {'E', "270"}, {'F', "260"},
    {'G', "270"}, {'H', "290"}, {'I', "0"},   {'J', "26310"}, {'K', "250"}, {0, nullptr},
};
const TableSyntaxe graphicfilter{tgraphicfilter, "ABCDEFGHIJK"};

// VARIABLE
constexpr EntreeSyntaxe tvariable[] = {
    {'A', "2241000"}, {'B', "22310"}, {'C', "230"}, {'D', "22310"}, {'E', "230"},
    {'F', "230"},     {'G', "240"},   {'H', "240"}, {0, nullptr},
};
const TableSyntaxe variable{tvariable, "ABCDEFGH"};

// PICTURETOOLS
constexpr EntreeSyntaxe tpicturetools[] = {
    {'A', "250"},   {'B', "290"}, {'C', "240"},         {'D', "250"},
    {'E', "29220"}, {'F', "250"}, {'G', "24410041000"}, {'H', "31410041000"},
    {'I', "21310"}, {'J', "210"}, {'K', "233141000"},   {0, nullptr},
};
const TableSyntaxe picturetools{tpicturetools, "ABCDEFGHIJK"};

// TREEVIEW
constexpr EntreeSyntaxe ttreeview[] = {
    {'A', "2831230"},   {'B', "230"},         {'C', "230"},
    {'D', "230"},       {'E', "260"},         {'F', "2241004100410041000"},
    {'G', "240"},       {'H', "22410041000"}, {'I', "2341000"},
    {'J', "220"},       {'K', "220"},         {'L', "2341000"},
    {'M', "230"},       {'N', "2231230"},     {'O', "220"},
    {'P', "223131230"}, {'Q', "22313131230"}, {'R', "23310"},
    {'S', "240"},       {'T', "22410041000"}, {'U', "230"},
    {'V', "230"},       {'W', "2241000"},     {'X', "230"},
    {'Y', "2241000"},   {'Z', "24310"},       {0, nullptr},
};
const TableSyntaxe treeview{ttreeview, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// MONTHVIEW
constexpr EntreeSyntaxe tmonthview[] = {
    {'A', "2531230"},
    {'B', "220"},
    {'C', "220"},
    {'D', "220"},
    {'E', "230"},
    {'F', "2141004100410041000"},
    {'G', "230"},
    {'H', "21410041000"},
    {'I', "2141000"},
    {'J', "2141000"},
    {'K', "220"},
    {'L', "22310"},
    {'M', "214100410041000"},
    {'N', "2131310"},
    {'O', "22310"},
    {'P', "210"},
    {'Q', "270"},
    {'R', "2141000"},
    {'S', "2441000"},
    {0, nullptr},
};
const TableSyntaxe monthview{tmonthview, "ABCDEFGHIJKLMNOPQRS"};

// LISTVIEWLIST
constexpr EntreeSyntaxe tlistviewlist[] = {
    {'A', "2831230"}, {'B', "230"},     {'C', "230"},
    {'D', "230"},     {'E', "260"},     {'F', "2241004100410041000"},
    {'G', "2241000"}, {'H', "2231230"}, {'I', "2241000"},
    {'J', "2241000"}, {'K', "230"},     {'L', "240"},
    {'M', "2341000"}, {'N', "24310"},   {'O', "220"},
    {'P', "25310"},   {'Q', "23310"},   {'R', "24310"},
    {'S', "220"},     {'T', "2241000"}, {'U', "24310"},
    {'V', "250"},     {'W', "240"},     {'X', "23310"},
    {'Y', "240"},     {'Z', "260"},     {0, nullptr},
};
const TableSyntaxe listviewlist{tlistviewlist, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// LISTVIEWICON
constexpr EntreeSyntaxe tlistviewicon[] = {
    {'A', "2931230"}, {'B', "230"},     {'C', "230"},
    {'D', "230"},     {'E', "260"},     {'F', "2241004100410041000"},
    {'G', "2241000"}, {'H', "230"},     {'I', "2241000"},
    {'J', "230"},     {'K', "230"},     {'L', "240"},
    {'M', "2341000"}, {'N', "2231230"}, {'O', "220"},
    {'P', "2331310"}, {'Q', "220"},     {'R', "22410031310"},
    {'S', "2331310"}, {'T', "23310"},   {'U', "240"},
    {'V', "2331310"}, {'W', "2241000"}, {'X', "260"},
    {'Y', "230"},     {'Z', "240"},     {0, nullptr},
};
const TableSyntaxe listviewicon{tlistviewicon, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// DTPICKER
constexpr EntreeSyntaxe tdtpicker[] = {
    {'A', "2531230"},
    {'B', "220"},
    {'C', "220"},
    {'D', "220"},
    {'E', "250"},
    {'F', "2141004100410041000"},
    {'G', "230"},
    {'H', "21410041000"},
    {'I', "2141000"},
    {'J', "2141000"},
    {'K', "220"},
    {'L', "2231220"},
    {'M', "214100410041000"},
    {'N', "2131310"},
    {'O', "22310"},
    {'P', "210"},
    {'Q', "260"},
    {0, nullptr},
};
const TableSyntaxe dtpicker{tdtpicker, "ABCDEFGHIJKLMNOPQ"};

// DATACHOICE
constexpr EntreeSyntaxe tdatachoice[] = {
    {'A', "230"}, {'B', "240"}, {'C', "210"}, {'D', "220"}, {'E', "230"}, {'F', "210"}, {0, nullptr},
};
const TableSyntaxe datachoice{tdatachoice, "ABCDEF"};

// TOOLBARICON
constexpr EntreeSyntaxe ttoolbaricon[] = {
    {'A', "29220"},     {'B', "230"},         {'C', "230"},     {'D', "230"},
    {'E', "260"},       {'F', "2241000"},     {'G', "2241000"}, {'H', "2241004100410041000"},
    {'I', "220"},       {'J', "2341000"},     {'K', "250"},     {'L', "253131220"},
    {'M', "250"},       {'N', "23410041000"}, {'O', "240"},     {'P', "220"},
    {'Q', "2341000"},   {'R', "2341000"},     {'S', "2441000"}, {'T', "220"},
    {'U', "230"},       {'V', "2241000"},     {'W', "2241000"}, {'X', "230"},
    {'Y', "233131220"}, {0, nullptr},
};
const TableSyntaxe toolbaricon{ttoolbaricon, "ABCDEFGHIJKLMNOPQRSTUVWXY"};

// AUDIO
constexpr EntreeSyntaxe taudio[] = {
    {'A', "310"}, {'B', "0"}, {'C', "314100410041000"}, {'D', "4100310"}, {'E', "41000"}, {'F', "210"},
    {'G', "220"}, {'H', "0"}, {'I', "213141000"},       {'J', "22310"},   {0, nullptr},
};
const TableSyntaxe audio{taudio, "ABCDEFGHIJ"};

// DIRECTORYTOOLS
constexpr EntreeSyntaxe tdirectorytools[] = {
    {'A', "3141000"},     {'B', "2131313131310"}, {'C', "313141000"},   {'D', "3141000"},   {'E', "31210"},
    {'F', "31313141000"}, {'G', "313141000"},     {'H', "3141000"},     {'I', "213141000"}, {'J', "31310"},
    {'K', "31313141000"}, {'L', "21310"},         {'M', "0"},           {'N', "3141000"},   {'O', "310"},
    {'P', "3141000"},     {'Q', "21310"},         {'R', "0"},           {'S', "41000"},     {'T', "31310"},
    {'U', "3141000"},     {'V', "31310"},         {'W', "31410041000"}, {'X', "3121310"},   {'Y', "3131310"},
    {'Z', "3141000"},     {0, nullptr},
};
const TableSyntaxe directorytools{tdirectorytools, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// MARKER
constexpr EntreeSyntaxe tmarker[] = {
    {'A', "210"},   {'B', "310"},  {'C', "0"},    {'D', "220"},      {'E', "220"},      {'F', "21310"},
    {'G', "21310"}, {'H', "2350"}, {'I', "2350"}, {'J', "21312150"}, {'K', "21312150"}, {'L', "0"},
    {'M', "0"},     {'N', "210"},  {'O', "210"},  {0, nullptr},
};
const TableSyntaxe marker{tmarker, "ABCDEFGHIJKLMNO"};

// CLIPBOARD
constexpr EntreeSyntaxe tclipboard[] = {
    {'A', "0"}, {'B', "310"}, {'C', "310"}, {'D', "210"}, {'E', "210"}, {'F', "41000"}, {0, nullptr},
};
const TableSyntaxe clipboard{tclipboard, "ABCDEF"};

// MEMORY
constexpr EntreeSyntaxe tmemory[] = {
    {'A', "220"},     {'B', "2241000"}, {'C', "2141000"}, {'D', "240"},   {'E', "2341000"}, {'F', "22310"},
    {'G', "22310"},   {'H', "22310"},   {'I', "22310"},   {'J', "22310"}, {'K', "2541000"}, {'L', "220"},
    {'M', "2141000"}, {'N', "220"},     {'O', "220"},     {'P', "0"},     {'Q', "290"},     {0, nullptr},
};
const TableSyntaxe memory{tmemory, "ABCDEFGHIJKLMNOPQ"};

// KEYBOARD
constexpr EntreeSyntaxe tkeyboard[] = {
    {'A', "0"}, {'B', "210"}, {'C', "41000"},       {'D', "41000"},
    {'E', "0"}, {'F', "230"}, {'G', "21410041000"}, {0, nullptr},
};
const TableSyntaxe keyboard{tkeyboard, "ABCDEFG"};

// MANAGER
constexpr EntreeSyntaxe tmanager[] = {
    {'A', "210"},     {'B', "220"},   {'C', "2341000"}, {'D', "2241000"}, {'E', "230"},     {'F', "22310"},
    {'G', "2241000"}, {'H', "22310"}, {'I', "220"},     {'J', "21310"},   {'K', "2141000"}, {'L', "21310"},
    {'M', "210"},     {'N', "210"},   {'O', "41000"},   {0, nullptr},
};
const TableSyntaxe manager{tmanager, "ABCDEFGHIJKLMNO"};

// UPDOWNV
constexpr EntreeSyntaxe tupdownv[] = {
    {'A', "270"},         {'B', "250"},     {'C', "224100410041000"},
    {'D', "230"},         {'E', "2241000"}, {'F', "230"},
    {'G', "2241000"},     {'H', "230"},     {'I', "240"},
    {'J', "22410041000"}, {'K', "240"},     {'L', "22410041000"},
    {'M', "230"},         {'N', "2241000"}, {'O', "230"},
    {'P', "2241000"},     {'Q', "22310"},   {'R', "22310"},
    {0, nullptr},
};
const TableSyntaxe updownv{tupdownv, "ABCDEFGHIJKLMNOPQR"};

// UPDOWNH
constexpr EntreeSyntaxe tupdownh[] = {
    {'A', "280"},         {'B', "260"},     {'C', "2241004100410041000"},
    {'D', "230"},         {'E', "2241000"}, {'F', "230"},
    {'G', "2241000"},     {'H', "230"},     {'I', "240"},
    {'J', "22410041000"}, {'K', "240"},     {'L', "22410041000"},
    {'M', "230"},         {'N', "2241000"}, {'O', "230"},
    {'P', "2241000"},     {'Q', "22310"},   {'R', "22310"},
    {0, nullptr},
};
const TableSyntaxe updownh{tupdownh, "ABCDEFGHIJKLMNOPQR"};

// ENDLOOP
constexpr EntreeSyntaxe tendloop[] = {
    {'A', "0"}, {'B', "41000"}, {'C', "0"}, {'D', "2150"}, {'E', "210"}, {'F', "2241000"}, {0, nullptr},
};
const TableSyntaxe endloop{tendloop, "ABCDEF"};

// ELSEIF
constexpr EntreeSyntaxe telseif[] = {
    {'A', "50"}, {'B', "50"}, {'C', "50"}, {'D', "50"}, {0, nullptr},
};
const TableSyntaxe elseif{telseif, "ABCD"};

} // namespace Vexo::syntaxes
