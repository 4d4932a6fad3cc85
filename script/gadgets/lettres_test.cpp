// Every letter of the list and value instructions decodes exactly the
// operands it compiles: each statement is followed by a LABEL statement,
// and both run; the results land in the variables the statement names.
#include <QDate>

#include "script/gadgets/essaisgadgets.h"

namespace
{

// The elements every case finds: element 1 of each kind on the sheet,
// filled; the tag 20:1 calls script 20, which counts its calls.
const char* const preparation = "LABEL(A, 0, 1, 0, 0, 50, 20, Arial, 9,x, 0, 0, 0, 0, 0, 0, 0)\n"
                                "COMBOBOX(A, 0, 1, 10, 10, 120, Arial, 9, 16777215, 0, 20, 1)\n"
                                "COMBOBOX(Z, 0, 1, 1,rouge:vert:bleu)\n"
                                "LISTBOX(A, 0, 1, 10, 40, 120, 80, Arial, 9, 1, 16777215, 0, 20, 1)\n"
                                "LISTBOX(Z, 0, 1, 1,Pomme:Poire)\n"
                                "LISTBOXCASE(A, 0, 1, 10, 130, 120, 60, Arial, 9, 1, 16777215, 0)\n"
                                "LISTBOXCASE(X, 0, 1, 1,Pomme:Poire)\n"
                                "LISTBOXCASE(W, 0, 1, 20, 1)\n"
                                "LISTBOXLIST(A, 0, 1, 150, 10, 120, 80, Arial, 9, 1, 16777215, 0, 20, 1, 1)\n"
                                "LISTBOXLIST(Z, 0, 1, 1,Pomme:Poire)\n"
                                "IMAGECOMBO(A, 0, 1, 150, 100, 120, Arial, 9, 16777215, 0, 0, 20, 1)\n"
                                "IMAGECOMBO(B, 0, 1, 3,Dossier, d)\n"
                                "COOLLIST(A, 0, 1, 150, 130, 120, 80, 1, 1, Arial, 9, 0, 16777215, 20, 1)\n"
                                "COOLLIST(E, 0, 1,Un, 1, 2)\nCOOLLIST(E, 0, 1,Deux, 5, 6)\n"
                                "PROGRESSBAR(A, 0, 1, 300, 10, 100, 20, 1, 1, 0, 16777215, 255)\n"
                                "PROGRESSBARXP(A, 0, 1, 300, 40, 100, 17, 0, 0)\n"
                                "SLIDER(A, 0, 1, 300, 70, 100, 30)\n"
                                "HSCROLLBAR(A, 0, 1, 300, 110, 100, 16, 20, 1)\n"
                                "VSCROLLBAR(A, 0, 1, 420, 10, 16, 100, 20, 1)\n"
                                "UPDOWNH(A, 0, 1, 300, 140, 40, 20, 20, 1)\n"
                                "UPDOWNV(A, 0, 1, 350, 140, 40, 20, 1)\n"
                                "MONTHVIEW(A, 0, 10, 200, 1, 1, Arial, 9, 20, 1)\n"
                                "DTPICKER(A, 0, 300, 200, 120, 22, Arial, 9, 20, 1)\n"
                                "appel = 0\n";

// Script 20 as source text. The pair 20, 1 that the preparation gives its elements as a tag leads
// to SUBROUTINE(1), which adds 1 to appel, the variable the rows check. The preparation ends with
// appel = 0, so a call made while the sheet is being filled does not count: COMBOBOX(R, 0, 1,
// 1,xyz) expects exactly 1, for its own statement. A row that does not list appel states nothing
// about calls. A change to the subroutine number or the variable name here has to be made in the
// tags or the rows as well.
const char* const script20 = "SUBROUTINE(1)\nappel = appel + 1\nENDSUB(A)\n";

using Cas = essaisgadgets::CasLettre;

// One row of the table: an instruction and the cases for its letters. It is a plain aggregate, so
// the braces of the table fill its members in the order they are declared, and a member put before
// or between these two would shift the meaning of the rows. A type of the same name stands in
// lettres_vues_test.cpp; the unnamed namespace keeps the two apart when both tests are linked into
// one program.
struct Instruction {
    // Points at a string literal, which lives as long as the program, so nothing has to be freed.
    // The text serves both as the printed form of the row and as the last part of the test name.
    // It must therefore stay unique within the table and hold only what GoogleTest takes in a
    // name: letters, digits and underscores.
    const char* nom;
    // Each case gives the statement, then the numbers expected, then the strings expected. A row
    // that expects only a string still writes an empty {} for the numbers, as COMBOBOX(F, 0, 1, 2,
    // t$) does before "vert"; a row without strings leaves the third part out. Names ending in $
    // belong in the third part. A variable that a statement names may be left without an expected
    // value: MONTHVIEW(F, 0, a, b, c, d) lists a as 10 and b as 200 and says nothing of c and d.
    std::vector<Cas> cas;
};

// GoogleTest finds this operator through the type of the parameter, as both stand in the same
// namespace, and uses it wherever it prints a parameter, in the list of tests as in the message of
// a failure. Without it the library would fall back on dumping the bytes of the object, which are
// mostly addresses and tell the reader nothing.
std::ostream& operator<<(std::ostream& o, const Instruction& i)
{
    // The cases are left out, which keeps the printed parameter to one word; the stream is handed
    // back so that further output can be chained.
    return o << i.nom;
}

// The day of the month, 1 to 31, read once while the program starts. It must stay above the table:
// objects of one file are initialised in the order they are written, and the table copies this
// value into the M rows of MONTHVIEW and DTPICKER. Defined below the table, it would still be 0
// when copied. Those rows read an element whose date the preparation has not set into a, b and c,
// and check a alone.
const double aujourdhui = QDate::currentDate().day();

// The expected values follow from what the preparation put in each element. Its combo box holds
// rouge:vert:bleu, so looking for VERT gives 2: positions count from 1 and case is ignored.
// COOLLIST counts from 0: after Un and Deux, position 1 reads back Deux with 5 and 6. With nothing
// chosen, COMBOBOX(G) expects 0 but LISTBOX(G) expects -1. HSCROLLBAR(L) reads 0, 32767 and 1,
// VSCROLLBAR(L) 0, 32765 and 1. Rows that look alike are therefore not copies of each other, and a
// value cannot be carried over to another instruction unchecked.
const std::vector<Instruction> instructions = {
    {"COMBOBOX",
     {
         {"COMBOBOX(A, 0, 2, 10, 10, 100, Arial, 9, 16777215, 0, 0, 0)", {}},
         {"COMBOBOX(B, 0, 1,jaune)", {}},
         {"COMBOBOX(C, 0, 1, 1)", {}},
         {"COMBOBOX(D, 0, 1,VERT, r)", {{"r", 2}}},
         {"COMBOBOX(E, 0, 1, 1,noir)", {}},
         {"COMBOBOX(F, 0, 1, 2, t$)", {}, {{"t$", "vert"}}},
         {"COMBOBOX(G, 0, 1, t$, r)", {{"r", 0}}, {{"t$", ""}}},
         {"COMBOBOX(H, 0, 1, 3)", {}},
         {"COMBOBOX(I, 0, 1, 5, 6, 70)", {}},
         {"COMBOBOX(J, 0, 1, a, b, c)", {{"a", 10}, {"b", 10}, {"c", 120}}},
         {"COMBOBOX(K, 0, 1, 0)", {}},
         {"COMBOBOX(L, 0, 1, r)", {{"r", 1}}},
         {"COMBOBOX(M, 0, 1, 0)", {}},
         {"COMBOBOX(N, 0, 1, r)", {{"r", 1}}},
         {"COMBOBOX(O, 0, 1, 1)", {}},
         {"COMBOBOX(P, 0, 1, 30, 2)", {}},
         {"COMBOBOX(Q, 0, 1, a, b)", {{"a", 20}, {"b", 1}}},
         {"COMBOBOX(R, 0, 1, 1,xyz)", {{"appel", 1}}},
         {"COMBOBOX(S, 0, 1, 255, 0)", {}},
         {"COMBOBOX(T, 0, 1,Arial, 12, 2, 1)", {}},
         {"COMBOBOX(U, 0, 1, 1)", {{"appel", 1}}},
         {"COMBOBOX(V, 0, 1)", {}},
         {"COMBOBOX(W, 0, 1,bleu )", {}},
         {"COMBOBOX(X, 0, 1)", {}},
         {"COMBOBOX(Y, 0, 1)", {}},
         {"COMBOBOX(Z, 0, 1, 0,a:b)", {}},
     }},
    {"LISTBOX",
     {
         {"LISTBOX(A, 0, 2, 10, 40, 120, 80, Arial, 9, 2, 16777215, 0, 20, 1)", {}},
         {"LISTBOX(B, 0, 1,kiwi)", {}},
         {"LISTBOX(C, 0, 1, 1)", {}},
         {"LISTBOX(D, 0, 1,POIRE, r)", {{"r", 2}}},
         {"LISTBOX(E, 0, 1, 1,Prune)", {}},
         {"LISTBOX(F, 0, 1, 1, t$)", {}, {{"t$", "Pomme"}}},
         {"LISTBOX(G, 0, 1, r, t$)", {{"r", -1}}, {{"t$", ""}}},
         {"LISTBOX(H, 0, 1, 5, 6, 70, 80)", {}},
         {"LISTBOX(I, 0, 1, a, b, c, d)", {{"a", 10}, {"b", 40}, {"c", 120}, {"d", 80}}},
         {"LISTBOX(J, 0, 1, 0)", {}},
         {"LISTBOX(K, 0, 1, r)", {{"r", 1}}},
         {"LISTBOX(L, 0, 1, 0)", {}},
         {"LISTBOX(M, 0, 1, r)", {{"r", 1}}},
         {"LISTBOX(N, 0, 1, 1)", {}},
         {"LISTBOX(O, 0, 1, 30, 2)", {}},
         {"LISTBOX(P, 0, 1, a, b)", {{"a", 20}, {"b", 1}}},
         {"LISTBOX(Q, 0, 1, 1,Pomme)", {{"appel", 1}}},
         {"LISTBOX(R, 0, 1, 255, 0)", {}},
         {"LISTBOX(S, 0, 1,Arial, 10, 3, 1)", {}},
         {"LISTBOX(T, 0, 1, 1)", {{"appel", 1}}},
         {"LISTBOX(U, 0, 1)", {}},
         {"LISTBOX(V, 0, 1, 0, r)", {{"r", -1}}},
         {"LISTBOX(W, 0, 1, 0)", {}},
         {"LISTBOX(X, 0, 1, r)", {{"r", 3}}},
         {"LISTBOX(Y, 0, 1)", {}},
         {"LISTBOX(Z, 0, 1, 1,a:b)", {}},
     }},
    {"LISTBOXCASE",
     {
         {"LISTBOXCASE(A, 0, 2, 10, 130, 120, 60, Arial, 9, 1, 16777215, 0)", {}},
         {"LISTBOXCASE(B, 0, 1,kiwi)", {}},
         {"LISTBOXCASE(C, 0, 1, 1)", {}},
         {"LISTBOXCASE(D, 0, 1,POIRE, r)", {{"r", 2}}},
         {"LISTBOXCASE(E, 0, 1, 1,Prune)", {}},
         {"LISTBOXCASE(F, 0, 1, 1, t$)", {}, {{"t$", "Pomme"}}},
         {"LISTBOXCASE(G, 0, 1, r, t$)", {{"r", -1}}, {{"t$", ""}}},
         {"LISTBOXCASE(H, 0, 1, 5, 6, 70, 80)", {}},
         {"LISTBOXCASE(I, 0, 1, a, b, c, d)", {{"a", 10}, {"b", 130}, {"c", 120}, {"d", 60}}},
         {"LISTBOXCASE(J, 0, 1, 0)", {}},
         {"LISTBOXCASE(K, 0, 1, r)", {{"r", 1}}},
         {"LISTBOXCASE(L, 0, 1, 0)", {}},
         {"LISTBOXCASE(M, 0, 1, r)", {{"r", 1}}},
         {"LISTBOXCASE(N, 0, 1, 1)", {}},
         {"LISTBOXCASE(O, 0, 1, 255, 0)", {}},
         {"LISTBOXCASE(P, 0, 1,Arial, 10, 3, 1)", {}},
         {"LISTBOXCASE(Q, 0, 1)", {}},
         {"LISTBOXCASE(R, 0, 1, 0, r)", {{"r", -1}}},
         {"LISTBOXCASE(S, 0, 1, 0)", {}},
         {"LISTBOXCASE(T, 0, 1, 0, r)", {{"r", 0}}},
         {"LISTBOXCASE(U, 0, 1, 0, 1)", {}},
         {"LISTBOXCASE(V, 0, 1, r)", {{"r", 3}}},
         {"LISTBOXCASE(W, 0, 1, 30, 2)", {}},
         {"LISTBOXCASE(X, 0, 1, 1,a:b)", {}},
     }},
    {"LISTBOXLIST",
     {
         {"LISTBOXLIST(A, 0, 2, 10, 40, 120, 80, Arial, 9, 1, 16777215, 0, 20, 1, 2)", {}},
         {"LISTBOXLIST(B, 0, 1,kiwi)", {}},
         {"LISTBOXLIST(C, 0, 1, 1)", {}},
         {"LISTBOXLIST(D, 0, 1,POIRE, r)", {{"r", 2}}},
         {"LISTBOXLIST(E, 0, 1, 1,Prune)", {}},
         {"LISTBOXLIST(F, 0, 1, 1, t$)", {}, {{"t$", "Pomme"}}},
         {"LISTBOXLIST(G, 0, 1, r, t$)", {{"r", -1}}, {{"t$", ""}}},
         {"LISTBOXLIST(H, 0, 1, 5, 6, 70, 80)", {}},
         {"LISTBOXLIST(I, 0, 1, a, b, c, d)", {{"a", 150}, {"b", 10}, {"c", 120}, {"d", 80}}},
         {"LISTBOXLIST(J, 0, 1, 0)", {}},
         {"LISTBOXLIST(K, 0, 1, r)", {{"r", 1}}},
         {"LISTBOXLIST(L, 0, 1, 0)", {}},
         {"LISTBOXLIST(M, 0, 1, r)", {{"r", 1}}},
         {"LISTBOXLIST(N, 0, 1, 1)", {}},
         {"LISTBOXLIST(O, 0, 1, 30, 2)", {}},
         {"LISTBOXLIST(P, 0, 1, a, b)", {{"a", 20}, {"b", 1}}},
         {"LISTBOXLIST(Q, 0, 1, 1,Pomme)", {{"appel", 1}}},
         {"LISTBOXLIST(R, 0, 1, 255, 0)", {}},
         {"LISTBOXLIST(S, 0, 1,Arial, 10, 3, 1)", {}},
         {"LISTBOXLIST(T, 0, 1, 1)", {{"appel", 1}}},
         {"LISTBOXLIST(U, 0, 1)", {}},
         {"LISTBOXLIST(V, 0, 1, 0, r)", {{"r", 2}}},
         {"LISTBOXLIST(W, 0, 1, 0)", {}},
         {"LISTBOXLIST(X, 0, 1, r)", {{"r", 3}}},
         {"LISTBOXLIST(Y, 0, 1, 2)", {}},
         {"LISTBOXLIST(Z, 0, 1, 1,a:b)", {}},
     }},
    {"IMAGECOMBO",
     {
         {"IMAGECOMBO(A, 0, 2, 10, 10, 100, Arial, 9, 16777215, 0, 1, 20, 1)", {}},
         {"IMAGECOMBO(B, 0, 1, 4,Maison, m)", {}},
         {"IMAGECOMBO(C, 0, 1, r)", {{"r", 1}}},
         {"IMAGECOMBO(D, 0, 1, 1)", {}},
         {"IMAGECOMBO(E, 0, 1)", {}},
         {"IMAGECOMBO(F, 0, 1, 1, r, t$, u$)", {{"r", 3}}, {{"t$", "Dossier"}, {"u$", "d"}}},
         {"IMAGECOMBO(G, 0, 1, r, t$, u$)", {{"r", 0}}, {{"t$", ""}, {"u$", ""}}},
         {"IMAGECOMBO(H, 0, 1, 5, 6, 70)", {}},
         {"IMAGECOMBO(I, 0, 1, a, b, c)", {{"a", 150}, {"b", 100}, {"c", 120}}},
         {"IMAGECOMBO(J, 0, 1, 0)", {}},
         {"IMAGECOMBO(K, 0, 1, r)", {{"r", 1}}},
         {"IMAGECOMBO(L, 0, 1, 0)", {}},
         {"IMAGECOMBO(M, 0, 1, r)", {{"r", 1}}},
         {"IMAGECOMBO(N, 0, 1, 1)", {}},
         {"IMAGECOMBO(O, 0, 1, 30, 2)", {}},
         {"IMAGECOMBO(P, 0, 1, a, b)", {{"a", 20}, {"b", 1}}},
         {"IMAGECOMBO(Q, 0, 1, 0,zz)", {{"appel", 1}}},
         {"IMAGECOMBO(R, 0, 1, 255, 0)", {}},
         {"IMAGECOMBO(S, 0, 1,Arial, 10, 2, 1)", {}},
         {"IMAGECOMBO(T, 0, 1, 1)", {{"appel", 1}}},
         {"IMAGECOMBO(U, 0, 1)", {}},
         {"IMAGECOMBO(V, 0, 1, 1, r)", {{"r", 1}}},
     }},
    {"COOLLIST",
     {
         {"COOLLIST(A, 0, 2, 10, 10, 100, 80, 1, 1, Arial, 9, 0, 16777215, 20, 1)", {}},
         {"COOLLIST(B, 0, 1, 1)", {}},
         {"COOLLIST(C, 0, 1, 1)", {}},
         {"COOLLIST(D, 0, 1, 0)", {}},
         {"COOLLIST(E, 0, 1,Trois, 3, 4)", {}},
         {"COOLLIST(F, 0, 1, 0,Zero, 1, 2, r)", {{"r", 1}}},
         {"COOLLIST(G, 0, 1, r)", {{"r", 2}}},
         {"COOLLIST(H, 0, 1, r)", {{"r", -1}}},
         {"COOLLIST(I, 0, 1, t$, a, b, c)", {{"a", 0}, {"b", 0}, {"c", -1}}, {{"t$", ""}}},
         {"COOLLIST(J, 0, 1, 1, t$, a, b)", {{"a", 5}, {"b", 6}}, {{"t$", "Deux"}}},
         {"COOLLIST(K, 0, 1,X, 1, 1)", {}},
         {"COOLLIST(L, 0, 1, 0,Y, 1, 1)", {}},
         {"COOLLIST(M, 0, 1, r)", {{"r", 0}}},
         {"COOLLIST(N, 0, 1, 0, r)", {{"r", 1}}},
         {"COOLLIST(O, 0, 1)", {}},
         {"COOLLIST(P, 0, 1,deux , r)", {{"r", 1}}},
         {"COOLLIST(Q, 0, 1, 5, 0, r)", {{"r", 1}}},
         {"COOLLIST(R, 0, 1,Arial, 10, 2, 1)", {}},
         {"COOLLIST(S, 0, 1, 0, 255)", {}},
         {"COOLLIST(T, 0, 1, 3)", {}},
         {"COOLLIST(U, 0, 1, 255, 0)", {}},
         {"COOLLIST(V, 0, 1, 1, 20, 2, 4)", {}},
     }},
    {"PROGRESSBAR",
     {
         {"PROGRESSBAR(A, 0, 2, 10, 10, 100, 20, 1, 1, 0, 16777215, 255)", {}},
         {"PROGRESSBAR(B, 0, 1, 5, 6, 70, 20)", {}},
         {"PROGRESSBAR(C, 0, 1, a, b, c, d)", {{"a", 300}, {"b", 10}, {"c", 100}, {"d", 20}}},
         {"PROGRESSBAR(D, 0, 1, 1)", {}},
         {"PROGRESSBAR(E, 0, 1, r)", {{"r", 1}}},
         {"PROGRESSBAR(F, 0, 1, 0)", {}},
         {"PROGRESSBAR(G, 0, 1, 0)", {}},
         {"PROGRESSBAR(H, 0, 1, 0)", {}},
         {"PROGRESSBAR(I, 0, 1, 1)", {}},
         {"PROGRESSBAR(J, 0, 1, 0, 300)", {}},
         {"PROGRESSBAR(K, 0, 1, a, b)", {{"a", 0}, {"b", 1}}},
         {"PROGRESSBAR(L, 0, 1, 0.5)", {}},
         {"PROGRESSBAR(M, 0, 1, r)", {{"r", 0}}},
         {"PROGRESSBAR(N, 0, 1, 1, r)", {{"r", 1}}},
         {"PROGRESSBAR(O, 0, 1, 0, 255)", {}},
         {"PROGRESSBAR(P, 0, 1, bonjour )", {}},
         {"PROGRESSBAR(Q, 0, 1, t$)", {}, {{"t$", ""}}},
         {"PROGRESSBAR(R, 0, 1)", {}},
         {"PROGRESSBAR(S, 0, 1, r)", {{"r", 0}}},
         {"PROGRESSBAR(T, 0, 1)", {}},
     }},
    {"PROGRESSBARXP",
     {
         {"PROGRESSBARXP(A, 0, 2, 10, 10, 100, 17, 0, 0)", {}},
         {"PROGRESSBARXP(B, 0, 1, 1)", {}},
         {"PROGRESSBARXP(C, 0, 1, 0)", {}},
         {"PROGRESSBARXP(D, 0, 1, 255)", {}},
         {"PROGRESSBARXP(E, 0, 1, 0, 3)", {}},
         {"PROGRESSBARXP(F, 0, 1, a, b)", {{"a", 0}, {"b", 100}}},
         {"PROGRESSBARXP(G, 0, 1, 0, 45.9)", {}},
         {"PROGRESSBARXP(H, 0, 1, r)", {{"r", 0}}},
     }},
    {"SLIDER",
     {
         {"SLIDER(A, 0, 2, 10, 10, 100, 30)", {}},
         {"SLIDER(B, 0, 1, 5, 6, 100, 30)", {}},
         {"SLIDER(C, 0, 1, a, b, c, d)", {{"a", 300}, {"b", 70}, {"c", 100}, {"d", 30}}},
         {"SLIDER(D, 0, 1, 0)", {}},
         {"SLIDER(E, 5)", {}},
         {"SLIDER(F, 0, 1, 0, 10)", {}},
         {"SLIDER(G, 0, 1, a, b)", {{"a", 0}, {"b", 1}}},
         {"SLIDER(H, 0, 1, 1)", {}},
         {"SLIDER(I, 0, 1, r)", {{"r", 0}}},
         {"SLIDER(J, 0, 1)", {}},
         {"SLIDER(K, 0, 1, 2)", {}},
         {"SLIDER(L, 0, 1, 2)", {}},
         {"SLIDER(M, 0, 1)", {}},
         {"SLIDER(N, 0, 1, r)", {{"r", 0}}},
         {"SLIDER(O, 0, 1)", {}},
     }},
    {"HSCROLLBAR",
     {
         {"HSCROLLBAR(A, 0, 2, 10, 10, 100, 16, 20, 1)", {}},
         {"HSCROLLBAR(B, 0, 1, 5, 6, 100, 16)", {}},
         {"e = 7\nHSCROLLBAR(C, 0, 1, a, b, c, d, e)",
          {{"a", 300}, {"b", 110}, {"c", 100}, {"d", 16}, {"e", 7}}},
         {"HSCROLLBAR(D, 0, 1, 0)", {}},
         {"HSCROLLBAR(E, 0, 1, r)", {{"r", 1}}},
         {"HSCROLLBAR(F, 0, 1, 0)", {}},
         {"HSCROLLBAR(G, 0, 1, r)", {{"r", 1}}},
         {"HSCROLLBAR(H, 0, 1, 1)", {}},
         {"HSCROLLBAR(I, 0, 1, 30, 2)", {}},
         {"HSCROLLBAR(J, 0, 1, a, b)", {{"a", 20}, {"b", 1}}},
         {"HSCROLLBAR(K, 0, 1, 0, 100, 5)", {}},
         {"HSCROLLBAR(L, 0, 1, a, b, c)", {{"a", 0}, {"b", 32767}, {"c", 1}}},
         {"HSCROLLBAR(M, 0, 1, 10)", {}},
         {"HSCROLLBAR(N, 0, 1, r)", {{"r", 0}}},
         {"HSCROLLBAR(O, 0, 1, 1)", {{"appel", 1}}},
         {"HSCROLLBAR(P, 0, 1, 1, r)", {{"r", 1}}},
         {"HSCROLLBAR(Q, 0, 1)", {}},
     }},
    {"VSCROLLBAR",
     {
         {"VSCROLLBAR(A, 0, 2, 10, 10, 16, 100, 20, 1)", {}},
         {"VSCROLLBAR(B, 0, 1, 5, 6, 16, 100)", {}},
         {"e = 7\nVSCROLLBAR(C, 0, 1, a, b, c, d, e)",
          {{"a", 420}, {"b", 10}, {"c", 16}, {"d", 100}, {"e", 7}}},
         {"VSCROLLBAR(D, 0, 1, 0)", {}},
         {"VSCROLLBAR(E, 0, 1, r)", {{"r", 1}}},
         {"VSCROLLBAR(F, 0, 1, 0)", {}},
         {"VSCROLLBAR(G, 0, 1, r)", {{"r", 1}}},
         {"VSCROLLBAR(H, 0, 1, 1)", {}},
         {"VSCROLLBAR(I, 0, 1, 30, 2)", {}},
         {"VSCROLLBAR(J, 0, 1, a, b)", {{"a", 20}, {"b", 1}}},
         {"VSCROLLBAR(K, 0, 1, 0, 100, 5)", {}},
         {"VSCROLLBAR(L, 0, 1, a, b, c)", {{"a", 0}, {"b", 32765}, {"c", 1}}},
         {"VSCROLLBAR(M, 0, 1, 10)", {}},
         {"VSCROLLBAR(N, 0, 1, r)", {{"r", 0}}},
         {"VSCROLLBAR(O, 0, 1, 1)", {{"appel", 1}}},
         {"VSCROLLBAR(P, 0, 1, 1, r)", {{"r", 1}}},
         {"VSCROLLBAR(Q, 0, 1)", {}},
     }},
    {"UPDOWNH",
     {
         {"UPDOWNH(A, 0, 2, 10, 10, 40, 20, 20, 1)", {}},
         {"UPDOWNH(B, 0, 1, 5, 6, 40, 20)", {}},
         {"UPDOWNH(C, 0, 1, a, b, c, d)", {{"a", 300}, {"b", 140}, {"c", 40}, {"d", 20}}},
         {"UPDOWNH(D, 0, 1, 0)", {}},
         {"UPDOWNH(E, 0, 1, r)", {{"r", 1}}},
         {"UPDOWNH(F, 0, 1, 0)", {}},
         {"UPDOWNH(G, 0, 1, r)", {{"r", 1}}},
         {"UPDOWNH(H, 0, 1, 1)", {}},
         {"UPDOWNH(I, 0, 1, 30, 2)", {}},
         {"UPDOWNH(J, 0, 1, a, b)", {{"a", 20}, {"b", 1}}},
         {"UPDOWNH(K, 0, 1, 0, 20)", {}},
         {"UPDOWNH(L, 0, 1, a, b)", {{"a", 0}, {"b", 10}}},
         {"UPDOWNH(M, 0, 1, 5)", {}},
         {"UPDOWNH(N, 0, 1, r)", {{"r", 0}}},
         {"UPDOWNH(O, 0, 1, 2)", {}},
         {"UPDOWNH(P, 0, 1, r)", {{"r", 1}}},
         {"UPDOWNH(Q, 0, 1, aide )", {}},
         {"UPDOWNH(R, 0, 1, t$)", {}, {{"t$", ""}}},
     }},
    {"UPDOWNV",
     {
         {"UPDOWNV(A, 0, 2, 10, 10, 40, 20, 1)", {}},
         {"UPDOWNV(B, 0, 1, 5, 6, 40)", {}},
         {"UPDOWNV(C, 0, 1, a, b, d)", {{"a", 350}, {"b", 140}, {"d", 40}}},
         {"UPDOWNV(D, 0, 1, 0)", {}},
         {"UPDOWNV(E, 0, 1, r)", {{"r", 1}}},
         {"UPDOWNV(F, 0, 1, 0)", {}},
         {"UPDOWNV(G, 0, 1, r)", {{"r", 1}}},
         {"UPDOWNV(H, 0, 1, 1)", {}},
         {"UPDOWNV(I, 0, 1, 30, 2)", {}},
         {"UPDOWNV(J, 0, 1, a, b)", {{"a", 20}, {"b", 1}}},
         {"UPDOWNV(K, 0, 1, 0, 20)", {}},
         {"UPDOWNV(L, 0, 1, a, b)", {{"a", 0}, {"b", 10}}},
         {"UPDOWNV(M, 0, 1, 5)", {}},
         {"UPDOWNV(N, 0, 1, r)", {{"r", 0}}},
         {"UPDOWNV(O, 0, 1, 2)", {}},
         {"UPDOWNV(P, 0, 1, r)", {{"r", 1}}},
         {"UPDOWNV(Q, 0, 1, aide )", {}},
         {"UPDOWNV(R, 0, 1, t$)", {}, {{"t$", ""}}},
     }},
    {"MONTHVIEW",
     {
         {"MONTHVIEW(A, 1, 10, 10, 1, 1, Arial, 9, 20, 1)", {}},
         {"MONTHVIEW(B, 0, 1)", {}},
         {"MONTHVIEW(C, 0, 1)", {}},
         {"MONTHVIEW(D, 0, 0)", {}},
         {"MONTHVIEW(E, 0, 5, 6)", {}},
         {"MONTHVIEW(F, 0, a, b, c, d)", {{"a", 10}, {"b", 200}}},
         {"MONTHVIEW(G, 0, 30, 2)", {}},
         {"MONTHVIEW(H, 0, a, b)", {{"a", 20}, {"b", 1}}},
         {"MONTHVIEW(I, 0, r)", {{"r", 1}}},
         {"MONTHVIEW(J, 0, r)", {{"r", 1}}},
         {"MONTHVIEW(K, 0, 1)", {{"appel", 1}}},
         {"MONTHVIEW(L, 0, 10,Arial)", {}},
         {"MONTHVIEW(M, 0, a, b, c)", {{"a", aujourdhui}}},
         {"MONTHVIEW(N, 0, t$, u$)", {}},
         {"MONTHVIEW(O, 0, 0, t$)", {}},
         {"MONTHVIEW(P, 0)", {}},
         {"MONTHVIEW(Q, 0, 1, 2, 3, 4, 5, 6)", {}},
         {"MONTHVIEW(R, 0, r)", {}},
         {"MONTHVIEW(S, 0, 15, 4, 2024, r)", {{"r", 1}}},
     }},
    {"DTPICKER",
     {
         {"DTPICKER(A, 1, 10, 10, 120, 22, Arial, 9, 20, 1)", {}},
         {"DTPICKER(B, 0, 1)", {}},
         {"DTPICKER(C, 0, 1)", {}},
         {"DTPICKER(D, 0, 0)", {}},
         {"DTPICKER(E, 0, 5, 6, 120, 22)", {}},
         {"DTPICKER(F, 0, a, b, c, d)", {{"a", 300}, {"b", 200}, {"c", 120}, {"d", 22}}},
         {"DTPICKER(G, 0, 30, 2)", {}},
         {"DTPICKER(H, 0, a, b)", {{"a", 20}, {"b", 1}}},
         {"DTPICKER(I, 0, r)", {{"r", 1}}},
         {"DTPICKER(J, 0, r)", {{"r", 1}}},
         {"DTPICKER(K, 0, 1)", {{"appel", 1}}},
         {"DTPICKER(L, 0, 10,Arial, 2, 1)", {}},
         {"DTPICKER(M, 0, a, b, c)", {{"a", aujourdhui}}},
         {"DTPICKER(N, 0, t$, u$)", {}},
         {"DTPICKER(O, 0, 1,1/2/2020)", {}},
         {"DTPICKER(P, 0)", {}},
         {"DTPICKER(Q, 0, 1, 2, 3, 4, 5)", {}},
     }},
};

// Joins the shared fixture with the interface that hands a test its row through GetParam(). It
// adds nothing of its own; it exists to give TEST_P and INSTANTIATE_TEST_SUITE_P a suite name
// bound to the Instruction type. GoogleTest builds a new fixture object for each test, that is for
// each instruction, and not for each case inside it.
class Lettres : public essaisgadgets::Fixture, public ::testing::WithParamInterface<Instruction>
{
};

// One test covers one instruction with all its letters: the eight rows of PROGRESSBARXP are one
// test, and so are the twenty-six of COMBOBOX. What counts first is how many operands a letter
// consumes. One too many or too few, and the statement placed after it no longer starts where the
// interpreter reads on. Rows with nothing to read back, such as COMBOBOX(V, 0, 1) with its empty
// {}, therefore still test something.
TEST_P(Lettres, EachLetterLeavesTheNextStatementItsPlace)
{
    // Each case is handed the full preparation, and the rows count on starting from it, not from
    // what the row before left. HSCROLLBAR(B) moves the bar to 5, 6, yet HSCROLLBAR(C) expects the
    // 300 and 110 of the preparation; UPDOWNH(K) gives 0 and 20, yet UPDOWNH(L) expects 0 and 10.
    // A row that needs a state of its own brings it in its statement text: the C rows of the two
    // scroll bars first run e = 7 and expect e to be 7 afterwards.
    for (const Cas& c : GetParam().cas)
        verifierlettre(preparation, c, {script20});
}

// Makes the tests out of the table. ValuesIn copies the rows, and the function after it names
// them, giving for instance Gadgets/Lettres.EachLetterLeavesTheNextStatementItsPlace/SLIDER.
// Without that function a name would end in the index of the row and change whenever a row is
// inserted above it. Two rows with the same nom would give two tests the same name, which
// GoogleTest refuses at start-up, so new cases for an instruction go into the row it already has.
INSTANTIATE_TEST_SUITE_P(Gadgets, Lettres, ::testing::ValuesIn(instructions),
                         [](const auto& i) { return std::string(i.param.nom); });

} // namespace
