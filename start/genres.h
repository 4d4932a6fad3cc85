// The element kinds of the run-time window: one line per kind, in number
// order. Each line gives
//   the kind's number   what the element registry, the factories and the
//                       gadget instructions know the kind by
//   its name            the name code uses (genres::label)
//   its control array   the array's name on the run-time window
//   its surface         F the sheet, W the window, N none (kept off screen)
//   its counter slot    the entry of `nbelements` that counts its members
//   its instruction     the keyword of the instruction that makes it
// Most kinds come in pairs, the sheet twin first: the window twin of kind
// k is k + 1. The numbers are fixed: saved windows and the run-time state
// name kinds by them.
#pragma once

#include <cstddef>

// clang-format off
#define TARVO_GENRES(X) \
    X( 0, imagebas,     Imagebas,      W,  0, IMAGEBOX) \
    X( 1, obimage,      Obimage,       F,  1, SPRITEOBJECT) \
    X( 2, vignette,     Vignette,      F,  2, IMAGE) \
    X( 3, animat,       Animat,        F,  3, GIF) \
    X( 4, animat1,      Animat1,       W,  4, GIF) \
    X( 5, animation,    Animation,     F,  5, ANIMATION) \
    X( 6, animation1,   Animation1,    W,  6, ANIMATION) \
    X( 7, bbhorizontal, BBhorizontal,  F,  7, UPDOWNV) \
    X( 8, bhorizontal,  Bhorizontal,   W,  8, UPDOWNV) \
    X( 9, bbvertivcal,  BBvertivcal,   F,  9, UPDOWNH) \
    X(10, bvertivcal,   Bvertivcal,    W, 10, UPDOWNH) \
    X(11, comm,         comm,          F, 11, COMMANDBUTTON) \
    X(12, commf,        commf,         W, 12, COMMANDBUTTON) \
    X(13, toolb,        Toolb,         F, 13, TOOLBARICON) \
    X(14, ftoolb,       fToolb,        W, 14, TOOLBARICON) \
    X(15, hscroll1,     HScroll1,      F, 15, HSCROLLBAR) \
    X(16, hhscroll1,    HHScroll1,     W, 16, HSCROLLBAR) \
    X(17, vscroll1,     VScroll1,      F, 17, VSCROLLBAR) \
    X(18, vvscroll1,    VVScroll1,     W, 18, VSCROLLBAR) \
    X(19, ltoolb,       LToolb,        F, 39, TOOLBARLIST) \
    X(20, lltoolb,      LLToolb,       W, 40, TOOLBARLIST) \
    X(21, onglet,       Onglet,        F, 41, TABSTRIP) \
    X(22, songlet,      SOnglet,       W, 42, TABSTRIP) \
    X(23, slide,        Slide,         F, 43, SLIDER) \
    X(24, slidef,       Slidef,        W, 44, SLIDER) \
    X(25, combo,        Combo,         F, 19, COMBOBOX) \
    X(26, fcomb,        FComb,         W, 20, COMBOBOX) \
    X(27, imagecombo2,  ImageCombo2,   F, 21, IMAGECOMBO) \
    X(28, imagecombo1,  ImageCombo1,   W, 22, IMAGECOMBO) \
    X(29, cool,         Cool,          F, 23, COOLLIST) \
    X(30, coolf,        Coolf,         W, 24, COOLLIST) \
    X(31, check,        Check,         F, 25, CHECKBOX) \
    X(32, check1,       Check1,        W, 26, CHECKBOX) \
    X(33, options,      Options,       F, 27, OPTIONBUTTON) \
    X(34, options1,     Options1,      W, 28, OPTIONBUTTON) \
    X(35, list,         List,          F, 29, LISTBOX) \
    X(36, flist1,       FList1,        W, 30, LISTBOX) \
    X(37, listb,        ListB,         F, 37, TOOLBOXBAR) \
    X(38, flistb,       FlistB,        W, 38, TOOLBOXBAR) \
    X(39, drive,        Drive,         F, 49, DRIVELISTBOX) \
    X(40, drivef,       DriveF,        W, 50, DRIVELISTBOX) \
    X(41, dirf,         DirF,          F, 51, DIRLISTBOX) \
    X(42, dirff,        DirFF,         W, 52, DIRLISTBOX) \
    X(43, file,         File,          F, 53, FILELISTBOX) \
    X(44, filef,        FileF,         W, 54, FILELISTBOX) \
    X(45, label,        Label,         F, 31, LABEL) \
    X(46, sklabel,      SkLabel,       W, 32, LABEL) \
    X(47, saisie,       Saisie,        F, 33, TEXTBOX) \
    X(48, ssaisie,      SSaisie,       W, 34, TEXTBOX) \
    X(49, text,         Text,          F, 35, TEXTBOXTEXT) \
    X(50, ftext,        FText,         W, 36, TEXTBOXTEXT) \
    X(51, textbox,      TextBox,       F, 45, TEXTBOXRTF) \
    X(52, ftextbox,     FTextBox,      W, 46, TEXTBOXRTF) \
    X(53, codem,        CodeM,         F, 47, CODEMAX) \
    X(54, fcodem,       FCodeM,        W, 48, CODEMAX) \
    X(55, bureauv,      BureauV,       F, 55, LISTVIEWICON) \
    X(56, bureauvf,     BureauVF,      W, 56, LISTVIEWICON) \
    X(57, tree,         Tree,          F, 57, TREEVIEW) \
    X(58, ftree,        FTree,         W, 58, TREEVIEW) \
    X(59, listv,        ListV,         F, 59, LISTVIEWLIST) \
    X(60, listvf,       ListVF,        W, 60, LISTVIEWLIST) \
    X(61, grid,         Grid,          F, 61, MSFLEXGRID) \
    X(62, fgrid,        FGrid,         W, 62, MSFLEXGRID) \
    X(63, mschar,       MSChar,        F, 63, MSCHART) \
    X(64, shape,        Shape,         F, 64, SHAPE) \
    X(65, cpbar2,       Cpbar2,        F, 65, PROGRESSBARXP) \
    X(66, cpbar,        Cpbar,         W, 66, PROGRESSBARXP) \
    X(67, pbar,         PBar,          F, 67, PROGRESSBAR) \
    X(68, pbarf,        PBarf,         W, 68, PROGRESSBAR) \
    X(69, lline,        LLine,         F, 69, LINE) \
    X(70, fline,        FLine,         W, 70, LINE) \
    X(71, frame,        Frame,         F, 71, FRAME) \
    X(72, skframe,      SkFrame,       W, 72, FRAME) \
    X(73, cadres2,      Cadres2,       F, 73, BORDER) \
    X(74, cadres1,      Cadres1,       W, 74, BORDER) \
    X(75, imagel,       ImageL,        N, 78, IMAGEOBJECT) \
    X(76, web,          Web,           F, 75, WEBBROWSER) \
    X(77, wweb,         WWeb,          W, 76, WEBBROWSER) \
    X(78, dhtml,        DHTML,         F, 77, DHTMLEDIT) \
    X(79, xlist,        XList,         F, 79, LISTBOXCASE) \
    X(80, xflist1,      XFList1,       W, 80, LISTBOXCASE) \
    X(81, fshape,       fShape,        W, 81, SHAPE)

// clang-format on

namespace Vexo::genres
{

#define TARVO_GENRE_NOM(numero, nom, tableau, surface, slot, motcle) inline constexpr int nom = numero;
TARVO_GENRES(TARVO_GENRE_NOM)
#undef TARVO_GENRE_NOM

namespace detail
{
#define TARVO_GENRE_NUMERO(numero, nom, tableau, surface, slot, motcle) numero,
inline constexpr int numeros[] = {TARVO_GENRES(TARVO_GENRE_NUMERO)};
#undef TARVO_GENRE_NUMERO

constexpr bool listedense()
{
    int attendu = 0;
    for (int n : numeros)
        if (n != attendu++)
            return false;
    return true;
}
} // namespace detail

static_assert(detail::listedense(), "the kind list must hold every number from 0, in order");

// How many kinds there are.
inline constexpr int nombre = static_cast<int>(std::size(detail::numeros));

// The window twin of a sheet kind.
constexpr int fenetre(int feuille)
{
    return feuille + 1;
}

} // namespace Vexo::genres
