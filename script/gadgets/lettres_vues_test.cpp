// Every letter of the browsing instructions (drive, folder and file lists,
// toolbars, tool-box bars, tab strips, list views, tree views and grids)
// decodes exactly the operands it compiles: each statement is followed by
// a LABEL statement, and both run; the results land in the variables the
// statement names.
#include "script/gadgets/essaisgadgets.h"

namespace
{

// Element 1 of each kind on the sheet, filled; the tags 20:1 call script
// 20, which counts its calls.
const char* const preparation =
    "LABEL(A, 0, 1, 0, 0, 50, 20, Arial, 9,x, 0, 0, 0, 0, 0, 0, 0)\n"
    "DRIVELISTBOX(A, 0, 1, 10, 10, 120, Arial, 9, 1, 16777215, 0, 20, 1)\n"
    "DIRLISTBOX(A, 0, 1, 10, 40, 120, 100, Arial, 9, 1, 16777215, 0, 20, 1)\nDIRLISTBOX(O, 0, 1,C:\\)\n"
    "FILELISTBOX(A, 0, 1, 140, 40, 120, 100, Arial, 9, 1, 16777215, 0, 20, 1)\nFILELISTBOX(O, 0, 1,TEMP:\\)\n"
    "COMBOBOX(A, 0, 1, 270, 10, 120, Arial, 9, 16777215, 0, 0, 0)\n"
    "LISTBOX(A, 0, 1, 270, 40, 120, 80, Arial, 9, 1, 16777215, 0, 0, 0)\n"
    "TOOLBARLIST(A, 0, 1, 10, 150, 300, 1, 1, 0, 0, 0)\nTOOLBARLIST(G, 0, 1, 1, 0,Fichier)\n"
    "TOOLBARLIST(L, 0, 1, 1, 1,Ouvrir, 20, 1)\n"
    "TOOLBARICON(A, 0, 1, 10, 180, 300, 1, 1, 0, 0, 0, 3)\nTOOLBARICON(L, 0, 1, 1, 5, 1,Un,Bulle, 20, 1)\n"
    "TOOLBOXBAR(A, 0, 1, 320, 10, 150, 200, 16777215, 0, 1, 0)\nTOOLBOXBAR(J, 0, 1, 1,b1,Barre, 20, 1, r)\n"
    "TOOLBOXBAR(K, 0, 1, 1, 3,i1,Outil, 20, 1, r)\n"
    "TABSTRIP(A, 0, 1, 10, 220, 300, 100, 14737632, 3, 0, 0)\nTABSTRIP(B, 0, 1, 2,Deux, 20, 1)\n"
    "TABSTRIP2(A, 1, 0, 500, 0, 400, 5)\nTABSTRIP2(B, 1, 0, 1,Un, 20, 1)\n"
    "LISTVIEWICON(A, 0, 1, 10, 330, 200, 100, 1, 1, 0, Arial, 9, 20, 1)\nLISTVIEWICON(P, 0, 1, 1,Pomme,p)\n"
    "LISTVIEWLIST(A, 0, 1, 220, 330, 200, 100, 1, 0, Arial, 9, 20, 1)\nLISTVIEWLIST(P, 0, 1, 0, 100, 0,Nom)\n"
    "LISTVIEWLIST(P, 0, 1, 1, 80, 0,Prix)\nLISTVIEWLIST(Q, 0, 1, 0,Pomme)\n"
    "TREEVIEW(A, 0, 1, 430, 10, 150, 150, 1, 1, Arial, 9, 20, 1)\nTREEVIEW(P, 0, 1, r,Racine, 1, 20, 1)\n"
    "TREEVIEW(Q, 0, 1, r, e,Enfant, 1, 20, 1)\n"
    "MSFLEXGRID(A, 0, 1, 10, 450, 300, 100, Arial, 9, 1, 1, 20, 1)\nMSFLEXGRID(O, 0, 1, 1, 3)\n"
    "MSFLEXGRID(O, 0, 1, 0, 3)\n"
    "appel = 0\n";

// The subroutine that the tag pair 20, 1 stands for. Its effect shows only in appel, which the
// preparation sets to 0 as its last statement, after the fillings. So 1 means one call from the
// row's own statement, as for TABSTRIP(K, 0, 1, 2), while TREEVIEW(U, 0, 1, 0) expects 0 and so
// states that the script was not called. The tags are also read back as plain data: TOOLBARLIST(Q,
// 0, 1, 1, 1, a, b) expects 20 and 1.
const char* const script20 = "SUBROUTINE(1)\nappel = appel + 1\nENDSUB(A)\n";

using Cas = essaisgadgets::CasLettre;

// Pairs an instruction with its cases; the table fills it by braces, in the order of the members.
// It has the same name as the type in lettres_test.cpp, and so has the operator<< that prints it.
// The unnamed namespace makes them separate entities: outside it, one program linking both files
// would hold two definitions of the same operator.
struct Instruction {
    // Becomes the end of the test name, so it takes letters, digits and underscores only, without
    // spaces or hyphens, and no two rows may share it. TABSTRIP and TABSTRIP2 are different names
    // and so give two tests. The literal it points at outlives the copies GoogleTest makes of the
    // row.
    const char* nom;
    std::vector<Cas> cas;
};

// Called by GoogleTest when it prints the parameter of a test. It has to stay in the namespace of
// Instruction, because the library finds it through the type of its argument; moved elsewhere it
// would no longer be found, and the parameter would be printed as raw bytes.
std::ostream& operator<<(std::ostream& o, const Instruction& i)
{
    // The name is enough to find the row in the table; the cases would add up to twenty-six
    // statements to each message.
    return o << i.nom;
}

// The expected values are worked out from the preparation and change with it. The tab strip at 10,
// 220, sized 300 by 100, gives 18, 250, 284 and 62 in TABSTRIP(J): 8 in from the left, right and
// bottom and 30 down from the top, hence 300 - 16 and 100 - 38. The 3 by 3 grid reads in
// MSFLEXGRID(Y) as 3|3| followed by nine cells, each a _ closed by a bar. The tree holds r and its
// child e, so TREEVIEW(Y) expects 2, and TREEVIEW(Z), asking for number 2, expects e.
const std::vector<Instruction> instructions = {
    {"DRIVELISTBOX",
     {
         {"DRIVELISTBOX(A, 0, 2, 10, 10, 100, Arial, 9, 1, 16777215, 0, 0, 0)", {}},
         {"DRIVELISTBOX(B, 0, 1, 5, 6, 70)", {}},
         {"DRIVELISTBOX(C, 0, 1, a, b, c)", {{"a", 10}, {"b", 10}, {"c", 120}}},
         {"DRIVELISTBOX(D, 0, 1, 0)", {}},
         {"DRIVELISTBOX(E, 0, 1, r)", {{"r", 1}}},
         {"DRIVELISTBOX(F, 0, 1, 0)", {}},
         {"DRIVELISTBOX(G, 0, 1, r)", {{"r", 1}}},
         {"DRIVELISTBOX(H, 0, 1, 1)", {}},
         {"DRIVELISTBOX(I, 0, 1, 30, 2)", {}},
         {"DRIVELISTBOX(J, 0, 1, a, b)", {{"a", 20}, {"b", 1}}},
         {"DRIVELISTBOX(K, 0, 1, 255, 0)", {}},
         {"DRIVELISTBOX(L, 0, 1,Arial, 10, 2, 1)", {}},
         {"DRIVELISTBOX(M, 0, 1, 0)", {}},
         {"DRIVELISTBOX(N, 0, 1, 1)", {{"appel", 1}}},
         {"DRIVELISTBOX(O, 0, 1,C:\\)", {}},
         {"DRIVELISTBOX(P, 0, 1, t$)", {}, {{"t$", "C:"}}},
         {"DRIVELISTBOX(Q, 0, 1, t$)", {}},
         {"DRIVELISTBOX(R, 0, 1, 1)", {}},
         {"DRIVELISTBOX(S, 0, 0, 1, r)", {{"r", 1}}},
         {"DRIVELISTBOX(T, 0, 1)", {}},
         {"DRIVELISTBOX(U, 0, 1, r)", {}},
         {"DRIVELISTBOX(V, 0, 1, 0, t$)", {}, {{"t$", "C:"}}},
         {"DRIVELISTBOX(W, 0, 1,c, r)", {{"r", 1}}},
     }},
    {"DIRLISTBOX",
     {
         {"DIRLISTBOX(A, 0, 2, 10, 40, 120, 100, Arial, 9, 2, 16777215, 0, 0, 0)", {}},
         {"DIRLISTBOX(B, 0, 1, 5, 6, 70, 80)", {}},
         {"DIRLISTBOX(C, 0, 1, a, b, c, d)", {{"a", 10}, {"b", 40}, {"c", 120}, {"d", 100}}},
         {"DIRLISTBOX(D, 0, 1, 0)", {}},
         {"DIRLISTBOX(E, 0, 1, r)", {{"r", 1}}},
         {"DIRLISTBOX(F, 0, 1, 0)", {}},
         {"DIRLISTBOX(G, 0, 1, r)", {{"r", 1}}},
         {"DIRLISTBOX(H, 0, 1, 1)", {}},
         {"DIRLISTBOX(I, 0, 1, 30, 2)", {}},
         {"DIRLISTBOX(J, 0, 1, a, b)", {{"a", 20}, {"b", 1}}},
         {"DIRLISTBOX(K, 0, 1, 255, 0)", {}},
         {"DIRLISTBOX(L, 0, 1,Arial, 10, 2, 1)", {}},
         {"DIRLISTBOX(M, 0, 1, 0)", {}},
         {"DIRLISTBOX(N, 0, 1, 1)", {{"appel", 1}}},
         {"DIRLISTBOX(O, 0, 1,TEMP:\\)", {}},
         {"DIRLISTBOX(P, 0, 1, t$)", {}, {{"t$", "C:\\"}}},
         {"DIRLISTBOX(Q, 0, 1, 1)", {}},
         {"DIRLISTBOX(R, 0, 0, 1, r)", {{"r", 1}}},
         {"DIRLISTBOX(S, 0, 1)", {}},
         {"DIRLISTBOX(T, 0,C:\\, 1)", {}},
         {"DIRLISTBOX(U, 0,C:\\, 1)", {}},
         {"DIRLISTBOX(V, 0, 1, t$, r)", {{"r", 0}}, {{"t$", ""}}},
         {"DIRLISTBOX(W, 0, 1, t$)", {}, {{"t$", "C:\\"}}},
     }},
    {"FILELISTBOX",
     {
         {"FILELISTBOX(A, 0, 2, 140, 40, 120, 100, Arial, 9, 1, 16777215, 0, 0, 0)", {}},
         {"FILELISTBOX(B, 0, 1, 5, 6, 70, 80)", {}},
         {"FILELISTBOX(C, 0, 1, a, b, c, d)", {{"a", 140}, {"b", 40}, {"c", 120}, {"d", 100}}},
         {"FILELISTBOX(D, 0, 1, 0)", {}},
         {"FILELISTBOX(E, 0, 1, r)", {{"r", 1}}},
         {"FILELISTBOX(F, 0, 1, 0)", {}},
         {"FILELISTBOX(G, 0, 1, r)", {{"r", 1}}},
         {"FILELISTBOX(H, 0, 1, 1)", {}},
         {"FILELISTBOX(I, 0, 1, 30, 2)", {}},
         {"FILELISTBOX(J, 0, 1, a, b)", {{"a", 20}, {"b", 1}}},
         {"FILELISTBOX(K, 0, 1, 255, 0)", {}},
         {"FILELISTBOX(L, 0, 1,Arial, 10, 2, 1)", {}},
         {"FILELISTBOX(M, 0, 1, 0)", {}},
         {"FILELISTBOX(N, 0, 1, 1)", {{"appel", 1}}},
         {"FILELISTBOX(O, 0, 1,C:\\)", {}},
         {"FILELISTBOX(P, 0, 1, t$)", {}},
         {"FILELISTBOX(Q, 0, 1, t$)", {}, {{"t$", ""}}},
         {"FILELISTBOX(R, 0, 0, 1, r)", {{"r", 1}}},
         {"FILELISTBOX(S, 0, 1)", {}},
         {"FILELISTBOX(T, 0,TEMP:\\, 1,txt)", {}},
         {"FILELISTBOX(U, 0,TEMP:\\, 1,txt)", {}},
         {"FILELISTBOX(V, 0, 1,txt)", {}},
         {"FILELISTBOX(W, 0, 1, r)", {{"r", 0}}},
         {"FILELISTBOX(X, 0, 1, 0, t$, r)", {{"r", 0}}, {{"t$", ""}}},
         {"FILELISTBOX(Y, 0, 1, r)", {{"r", 0}}},
     }},
    {"TOOLBARLIST",
     {
         {"TOOLBARLIST(A, 0, 2, 10, 150, 300, 1, 1, 0, 0, 0)", {}},
         {"TOOLBARLIST(B, 0, 1, 1)", {}},
         {"TOOLBARLIST(C, 0, 1, 0)", {}},
         {"TOOLBARLIST(D, 0, 1, 10, 150, 300, 30)", {}},
         {"TOOLBARLIST(E, 0, 1, a, b, c, d)", {{"a", 10}, {"b", 150}, {"c", 300}}},
         {"TOOLBARLIST(F, 0, 255)", {}},
         {"TOOLBARLIST(G, 0, 1, 2, 0,Edition)", {}},
         {"TOOLBARLIST(H, 0, 1, 2, 0,Ed)", {}},
         {"TOOLBARLIST(I, 0, 1, 2, 1)", {}},
         {"TOOLBARLIST(J, 0, 1, 2, 0)", {}},
         {"TOOLBARLIST(K, 0, 1, 2)", {}},
         {"TOOLBARLIST(L, 0, 1, 1, 2,Fermer, 20, 1)", {}},
         {"TOOLBARLIST(M, 0, 1, 1, 2, 1)", {}},
         {"TOOLBARLIST(N, 0, 1, 1, 2, 0)", {}},
         {"TOOLBARLIST(O, 0, 1, 1, 2,Quitter)", {}},
         {"TOOLBARLIST(P, 0, 1, 1, 1, t$)", {}, {{"t$", "Ouvrir"}}},
         {"TOOLBARLIST(Q, 0, 1, 1, 1, a, b)", {{"a", 20}, {"b", 1}}},
         {"TOOLBARLIST(R, 0, 1, 1, 1, 30, 2)", {}},
         {"TOOLBARLIST(S, 0, 1, 1, 1, 1)", {{"appel", 1}}},
     }},
    {"TOOLBARICON",
     {
         {"TOOLBARICON(A, 0, 2, 10, 180, 300, 1, 1, 0, 0, 0, 3)", {}},
         {"TOOLBARICON(B, 0, 1, 1)", {}},
         {"TOOLBARICON(C, 0, 1, 1)", {}},
         {"TOOLBARICON(D, 0, 1, 0)", {}},
         {"TOOLBARICON(E, 0, 1, 10, 180, 300, 40)", {}},
         {"TOOLBARICON(F, 0, 1, r)", {{"r", 1}}},
         {"TOOLBARICON(G, 0, 1, r)", {{"r", 1}}},
         {"TOOLBARICON(H, 0, 1, a, b, c, d)", {{"a", 10}, {"b", 180}, {"c", 300}}},
         {"TOOLBARICON(I, 0, 1)", {}},
         {"TOOLBARICON(J, 0, 0, 1, r)", {{"r", 1}}},
         {"TOOLBARICON(K, 0, 1, 1, 0, 1)", {}},
         {"TOOLBARICON(L, 0, 1, 2, 3, 1,Deux,Bulle, 20, 1)", {}},
         {"TOOLBARICON(M, 0, 1, 1, 30, 2)", {}},
         {"TOOLBARICON(N, 0, 1, 1, a, b)", {{"a", 20}, {"b", 1}}},
         {"TOOLBARICON(O, 0, 1, 1, 1)", {{"appel", 1}}},
         {"TOOLBARICON(P, 0, 1)", {}},
         {"TOOLBARICON(Q, 0, 1, 1, r)", {{"r", 1}}},
         {"TOOLBARICON(R, 0, 1, 1, r)", {{"r", 1}}},
         {"TOOLBARICON(S, 0, 1, 1, 0, r)", {{"r", 2}}},
         {"TOOLBARICON(T, 0, 255)", {}},
         {"TOOLBARICON(U, 0, 1, 1)", {}},
         {"TOOLBARICON(V, 0, 1, r)", {{"r", 0}}},
         {"TOOLBARICON(W, 0, 1, r)", {{"r", 3}}},
         {"TOOLBARICON(X, 0, 1, 3)", {}},
         {"TOOLBARICON(Y, 0, 1, 4,Quatre,Bulle, 20, 1)", {}},
     }},
    {"TOOLBOXBAR",
     {
         {"TOOLBOXBAR(A, 0, 2, 320, 10, 150, 200, 16777215, 0, 1, 0)", {}},
         {"TOOLBOXBAR(B, 0, 1, 5, 6, 150, 200)", {}},
         {"TOOLBOXBAR(C, 0, 1, a, b, c, d)", {{"a", 320}, {"b", 10}, {"c", 150}, {"d", 200}}},
         {"TOOLBOXBAR(D, 0, 1, 1)", {}},
         {"TOOLBOXBAR(E, 0, 1, r)", {{"r", 1}}},
         {"TOOLBOXBAR(F, 0, 1, 0)", {}},
         {"TOOLBOXBAR(G, 0, 1, 255)", {}},
         {"TOOLBOXBAR(H, 0, 1, 0)", {}},
         {"TOOLBOXBAR(I, 0, 1)", {}},
         {"TOOLBOXBAR(J, 0, 1, 1,b2,Deux, 20, 1, r)", {{"r", 2}}},
         {"TOOLBOXBAR(K, 0, 1, 1, 2,i2,Item, 20, 1, r)", {{"r", 2}}},
         {"TOOLBOXBAR(L, 0, 1, r)", {{"r", 1}}},
         {"TOOLBOXBAR(M, 0, 1, 1, r)", {{"r", 1}}},
         {"TOOLBOXBAR(N, 0, 1, 5)", {}},
         {"TOOLBOXBAR(O, 0, 1, 1, 1)", {}},
         {"TOOLBOXBAR(P, 0, 1, 1, 1, 0)", {}},
         {"TOOLBOXBAR(Q, 0, 1, 1, 1, r)", {{"r", -1}}},
         {"TOOLBOXBAR(R, 0, 1, 1, 1, t$, u$)", {}, {{"t$", "i1"}, {"u$", "Outil"}}},
         {"TOOLBOXBAR(S, 0, 1, 1, 1,  Alpha  )", {}},
         {"TOOLBOXBAR(T, 0, 1, 1, t$, u$)", {}, {{"t$", "b1"}, {"u$", "Barre"}}},
         {"TOOLBOXBAR(U, 0, 1, 1,Nom)", {}},
         {"TOOLBOXBAR(V, 0, 1, 1)", {}},
         {"TOOLBOXBAR(W, 0, 1, 1, t$, u$, r)", {{"r", 0}}, {{"t$", ""}, {"u$", ""}}},
         {"TOOLBOXBAR(X, 0, 1, 1)", {}},
         {"TOOLBOXBAR(Y, 0, 1, 0, 3,k,c)", {}},
         {"TOOLBOXBAR(Z, 0, 1)", {}},
     }},
    {"TABSTRIP",
     {
         {"TABSTRIP(A, 0, 2, 10, 220, 300, 100, 14737632, 3, 0, 0)", {}},
         {"TABSTRIP(B, 0, 1, 3,Trois, 20, 1)", {}},
         {"TABSTRIP(C, 0, 1, 1)", {}},
         {"TABSTRIP(D, 0, 1, 1)", {}},
         {"TABSTRIP(E, 0, 1, 0)", {}},
         {"TABSTRIP(F, 0, 1, 2, 1)", {{"appel", 1}}},
         {"TABSTRIP(G, 0, 1, 4, 255)", {}},
         {"TABSTRIP(H, 0, 1, r, t$)", {{"r", 2}}, {{"t$", "Deux"}}},
         {"TABSTRIP(I, 0, 1)", {}},
         {"TABSTRIP(J, 0, 1, 5, 5, a, b, c, d)", {{"a", 18}, {"b", 250}, {"c", 284}, {"d", 62}}},
         {"TABSTRIP(K, 0, 1, 2)", {{"appel", 1}}},
     }},
    {"TABSTRIP2",
     {
         {"TABSTRIP2(A, 1, 0, 500, 0, 400, 5)", {}},
         {"TABSTRIP2(B, 1, 0, 2,Deux, 20, 1)", {}},
         {"TABSTRIP2(C, 1, 0, 1)", {}},
         {"TABSTRIP2(D, 1, 0, 1)", {}},
         {"TABSTRIP2(E, 1, 0, 0)", {}},
         {"TABSTRIP2(F, 1, 0, 1)", {{"appel", 1}}},
         {"TABSTRIP2(G, 1, 0, r, t$)", {{"r", 1}}, {{"t$", "Un"}}},
         {"TABSTRIP2(H, 1, 0)", {}},
         {"TABSTRIP2(I, 1, 0, 3)", {}},
         {"TABSTRIP2(J, 1, 0, 1, r)", {{"r", 1}}},
     }},
    {"LISTVIEWICON",
     {
         {"LISTVIEWICON(A, 0, 2, 10, 330, 200, 100, 1, 1, 0, Arial, 9, 0, 0)", {}},
         {"LISTVIEWICON(B, 0, 1, 1)", {}},
         {"LISTVIEWICON(C, 0, 1, 1)", {}},
         {"LISTVIEWICON(D, 0, 1, 0)", {}},
         {"LISTVIEWICON(E, 0, 1, 10, 330, 200, 100)", {}},
         {"LISTVIEWICON(F, 0, 1, a, b, c, d)", {{"a", 10}, {"b", 330}, {"c", 200}, {"d", 100}}},
         {"LISTVIEWICON(G, 0, 1, r)", {{"r", 1}}},
         {"LISTVIEWICON(H, 0, 1, 1)", {}},
         {"LISTVIEWICON(I, 0, 1, r)", {{"r", 1}}},
         {"LISTVIEWICON(J, 0, 1, 2)", {}},
         {"LISTVIEWICON(K, 0, 1, 1)", {}},
         {"LISTVIEWICON(L, 0, 1, 1, 1)", {}},
         {"LISTVIEWICON(M, 0, 1, 1, r)", {{"r", 0}}},
         {"LISTVIEWICON(N, 0, 1,Arial, 10, 2, 1)", {}},
         {"LISTVIEWICON(O, 0, 1)", {}},
         {"LISTVIEWICON(P, 0, 1, 2,Poire,q)", {}},
         {"LISTVIEWICON(Q, 0, 1)", {}},
         {"LISTVIEWICON(R, 0, 1, r, t$, u$)", {{"r", 0}}, {{"t$", ""}, {"u$", ""}}},
         {"LISTVIEWICON(S, 0, 1, 1, t$, u$)", {}, {{"t$", "Pomme"}, {"u$", "p"}}},
         {"LISTVIEWICON(T, 0, 1, 0,C:\\absent.png)", {}},
         {"LISTVIEWICON(U, 0, 1, 255, 0)", {}},
         {"LISTVIEWICON(V, 0, 1, 1,Prune,pr)", {}},
         {"LISTVIEWICON(W, 0, 1, r)", {{"r", 1}}},
         {"LISTVIEWICON(X, 0, 1, 1, 5, 5, 60)", {}},
         {"LISTVIEWICON(Y, 0, 1, 1)", {}},
         {"LISTVIEWICON(Z, 0, 1, 1, 255)", {}},
     }},
    {"LISTVIEWLIST",
     {
         {"LISTVIEWLIST(A, 0, 2, 220, 330, 200, 100, 1, 0, Arial, 9, 0, 0)", {}},
         {"LISTVIEWLIST(B, 0, 1, 1)", {}},
         {"LISTVIEWLIST(C, 0, 1, 1)", {}},
         {"LISTVIEWLIST(D, 0, 1, 0)", {}},
         {"LISTVIEWLIST(E, 0, 1, 220, 330, 200, 100)", {}},
         {"LISTVIEWLIST(F, 0, 1, a, b, c, d)", {{"a", 220}, {"b", 330}, {"c", 200}, {"d", 100}}},
         {"LISTVIEWLIST(G, 0, 1, r)", {{"r", 1}}},
         {"LISTVIEWLIST(H, 0, 1,Arial, 10, 2, 1)", {}},
         {"LISTVIEWLIST(I, 0, 1, r)", {{"r", 1}}},
         {"LISTVIEWLIST(J, 0, 1, r)", {{"r", 1}}},
         {"LISTVIEWLIST(K, 0, 1, 1)", {}},
         {"LISTVIEWLIST(L, 0, 1, 1, 1)", {}},
         {"LISTVIEWLIST(M, 0, 1, 1, r)", {{"r", 0}}},
         {"LISTVIEWLIST(N, 0, 1, 1, 1, t$)", {}, {{"t$", ""}}},
         {"LISTVIEWLIST(O, 0, 1)", {}},
         {"LISTVIEWLIST(P, 0, 1, 2, 60, 0,Qte)", {}},
         {"LISTVIEWLIST(Q, 0, 1, 0,Poire)", {}},
         {"LISTVIEWLIST(R, 0, 1, 1, 1,2.50)", {}},
         {"LISTVIEWLIST(S, 0, 1)", {}},
         {"LISTVIEWLIST(T, 0, 1, r)", {{"r", 0}}},
         {"LISTVIEWLIST(U, 0, 1, 1, 0, t$)", {}, {{"t$", "Pomme"}}},
         {"LISTVIEWLIST(V, 0, 1, 1, 2, 1)", {}},
         {"LISTVIEWLIST(W, 0, 1, 1, 255)", {}},
         {"LISTVIEWLIST(X, 0, 1, 0,C:\\absent.png)", {}},
         {"LISTVIEWLIST(Y, 0, 1, 0, 0)", {}},
         {"LISTVIEWLIST(Z, 0, 1, 1, 255, 1, 0)", {}},
     }},
    {"TREEVIEW",
     {
         {"TREEVIEW(A, 0, 2, 430, 10, 150, 150, 1, 1, Arial, 9, 0, 0)", {}},
         {"TREEVIEW(B, 0, 1, 1)", {}},
         {"TREEVIEW(C, 0, 1, 1)", {}},
         {"TREEVIEW(D, 0, 1, 0)", {}},
         {"TREEVIEW(E, 0, 1, 430, 10, 150, 150)", {}},
         {"TREEVIEW(F, 0, 1, a, b, c, d)", {{"a", 430}, {"b", 10}, {"c", 150}, {"d", 150}}},
         {"TREEVIEW(G, 0, 1, 30, 2)", {}},
         {"TREEVIEW(H, 0, 1, a, b)", {{"a", 20}, {"b", 1}}},
         {"TREEVIEW(I, 0, 1, 1, r)", {{"r", 1}}},
         {"TREEVIEW(J, 255, 0)", {}},
         {"TREEVIEW(K, 0, 1)", {}},
         {"TREEVIEW(L, 0, 0, 1, r)", {{"r", 1}}},
         {"TREEVIEW(M, 0, 1, 0)", {{"appel", 1}}},
         {"TREEVIEW(N, 0, 1,Arial, 10, 2, 1)", {}},
         {"TREEVIEW(O, 0, 1)", {}},
         {"TREEVIEW(P, 0, 1, s,Second, 1, 20, 1)", {}},
         {"TREEVIEW(Q, 0, 1, r, f,Fils, 1, 20, 1)", {}},
         {"TREEVIEW(R, 0, 1, 0, t$)", {}, {{"t$", ""}}},
         {"TREEVIEW(S, 0, 1, 30, 2)", {}},
         {"TREEVIEW(T, 0, 1, a, b)", {{"a", 0}, {"b", 0}}},
         {"TREEVIEW(U, 0, 1, 0)", {{"appel", 0}}},
         {"TREEVIEW(V, 0, 1, 1)", {}},
         {"TREEVIEW(W, 0, 1, r)", {{"r", 0}}},
         {"TREEVIEW(X, 0, 1, 1)", {}},
         {"TREEVIEW(Y, 0, 1, r)", {{"r", 2}}},
         {"TREEVIEW(Z, 0, 1, 2, 1, t$)", {}, {{"t$", "e"}}},
     }},
    {"MSFLEXGRID",
     {
         {"MSFLEXGRID(A, 0, 2, 10, 450, 300, 100, Arial, 9, 1, 1, 0, 0)", {}},
         {"MSFLEXGRID(B, 0, 1, 10, 450, 300, 100)", {}},
         {"MSFLEXGRID(C, 0, 1, a, b, c, d)", {{"a", 10}, {"b", 450}, {"c", 300}, {"d", 100}}},
         {"MSFLEXGRID(D, 0, 1, 0)", {}},
         {"MSFLEXGRID(E, 0, 1, r)", {{"r", 1}}},
         {"MSFLEXGRID(F, 0, 1, 0)", {}},
         {"MSFLEXGRID(G, 0, 1, r)", {{"r", 1}}},
         {"MSFLEXGRID(H, 0, 1, 1)", {}},
         {"MSFLEXGRID(I, 0, 1,Arial, 10, 2, 1)", {}},
         {"MSFLEXGRID(J, 0, 1, 1, 1, 20)", {}},
         {"MSFLEXGRID(K, 0, 1, 1, 1)", {}},
         {"MSFLEXGRID(L, 0, 1, 0, 16777215, 0)", {}},
         {"MSFLEXGRID(M, 0, 1, 1)", {}},
         {"MSFLEXGRID(N, 0, 1, 1,C:\\absent.png)", {}},
         {"MSFLEXGRID(O, 0, 1, 1, 4)", {}},
         {"MSFLEXGRID(P, 0, 1, 1, r)", {{"r", 3}}},
         {"MSFLEXGRID(Q, 0, 1, a, b)", {{"a", 1}, {"b", 1}}},
         {"MSFLEXGRID(R, 0, 1, 2, 2)", {}},
         {"MSFLEXGRID(S, 0, 1,texte)", {}},
         {"MSFLEXGRID(T, 0, 1, t$)", {}, {{"t$", ""}}},
         {"MSFLEXGRID(U, 0, 1, 2.375)", {}},
         {"MSFLEXGRID(V, 0, 1, r)", {{"r", 0}}},
         {"MSFLEXGRID(W, 0, 1, 1,TEMP:\\g.grd)", {}},
         {"MSFLEXGRID(X, 0, 1, 3)", {}},
         {"MSFLEXGRID(Y, 0, 1, 0, t$, r)", {{"r", 1}}, {{"t$", "3|3|_|_|_|_|_|_|_|_|_|"}}},
         {"MSFLEXGRID(Z, 0, 1, 0, r)", {{"r", 0}}},
     }},
};

// A suite of its own beside Lettres, on the same shared base. GoogleTest ties a suite name to one
// fixture class, and WithParamInterface ties that class to one parameter type, here the
// Instruction of this file. That is why the class is declared although its body is empty: TEST_P
// could not take its rows from the base fixture alone.
class LettresVues : public essaisgadgets::Fixture, public ::testing::WithParamInterface<Instruction>
{
};

// Runs the letters of one instruction as one test, so the test name tells the instruction but not
// the letter. The A rows create element 2 beside the element 1 already there, except for
// TABSTRIP2, whose A row repeats the statement of the preparation. Letters that add something are
// checked by the number they hand back: TOOLBOXBAR(J) adds b2 after b1 and expects 2. Rows that
// name C:\absent.png expect no value; what they check is that the statement after them still runs.
TEST_P(LettresVues, EachLetterLeavesTheNextStatementItsPlace)
{
    for (const Cas& c : GetParam().cas)
        verifierlettre(preparation, c, {script20});
}

// Registers one test per row, named for instance
// Vues/LettresVues.EachLetterLeavesTheNextStatementItsPlace/TREEVIEW. The lambda receives
// GoogleTest's description of the parameter, whose param member is the row, and must return a
// std::string, hence the conversion from the literal. Since the name comes from nom and not from
// the position, rows can be reordered without renaming tests. A filter on the ending runs one
// instruction alone, while one on LettresVues runs this table without that of lettres_test.cpp.
INSTANTIATE_TEST_SUITE_P(Vues, LettresVues, ::testing::ValuesIn(instructions),
                         [](const auto& i) { return std::string(i.param.nom); });

} // namespace
