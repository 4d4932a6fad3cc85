// The instruction list: one line per keyword, in code order. Each line gives
// the code, the keyword and the compiler's syntax table for it:
//   fonction   a built-in function of expressions (codes 0 to 30)
//   propre     an instruction that the compiler reads by code of its own
//   any other  the name of its syntax table (script/compiler/syntaxe*.cpp);
//              instructions that accept the same letters name the same table
// Codes 191 to 215 are the user instructions declared by scripts; they have
// no line. Codes, keywords and compiled bytes are fixed: programs on disk
// hold them.
//
// From the list come the keyword table, the enum of instruction codes and
// the compiler's table of syntax tables. An instruction family registers its
// handlers through the enum: installerhandler(Instr::OPENFILE, execopenfile).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// clang-format off
#define TARVO_INSTRUCTIONS(X)                   \
    X(  0, ENT,              fonction)          \
    X(  1, FIX,              fonction)          \
    X(  2, RCD,              fonction)          \
    X(  3, EXP,              fonction)          \
    X(  4, ABS,              fonction)          \
    X(  5, MEM,              fonction)          \
    X(  6, ATN,              fonction)          \
    X(  7, NOT,              fonction)          \
    X(  8, ACO,              fonction)          \
    X(  9, COL,              fonction)          \
    X( 10, DCR,              fonction)          \
    X( 11, FONC,             fonction)          \
    X( 12, LOG,              fonction)          \
    X( 13, HAZ,              fonction)          \
    X( 14, PAIR,             fonction)          \
    X( 15, IMPAIR,           fonction)          \
    X( 16, ASI,              fonction)          \
    X( 17, COS,              fonction)          \
    X( 18, SIN,              fonction)          \
    X( 19, TAN,              fonction)          \
    X( 20, PRM,              fonction)          \
    X( 21, SGN,              fonction)          \
    X( 22, MAX,              fonction)          \
    X( 23, MIN,              fonction)          \
    X( 24, MOD,              fonction)          \
    X( 25, LOGN,             fonction)          \
    X( 26, CMP,              fonction)          \
    X( 27, PPMC,             fonction)          \
    X( 28, PGDC,             fonction)          \
    X( 29, PN,               fonction)          \
    X( 30, SQRN,             fonction)          \
    X( 31, SUBROUTINE,       propre)            \
    X( 32, LOOP,             loop)              \
    X( 33, CALL,             propre)            \
    X( 34, RETURN,           propre)            \
    X( 35, END,              end)               \
    X( 36, IF,               propre)            \
    X( 37, TABLE,            propre)            \
    X( 38, BULLET,           bullet)            \
    X( 39, LOAD,             load)              \
    X( 40, WRITE,            write)             \
    X( 41, MESSAGEBOX,       messagebox)        \
    X( 42, IMAGEPLAYER,      imageplayer)       \
    X( 43, WINDOW,           window)            \
    X( 44, LABEL,            label)             \
    X( 45, TEXTBOXTEXT,      textboxtext)       \
    X( 46, SCRIPTTOOL,       scripttool)        \
    X( 47, COMBOBOX,         combobox)          \
    X( 48, LISTBOX,          listbox)           \
    X( 49, DRIVELISTBOX,     drivelistbox)      \
    X( 50, DIRLISTBOX,       dirlistbox)        \
    X( 51, FILELISTBOX,      filelistbox)       \
    X( 52, SCRIPT,           script)            \
    X( 53, PICTUREBOX,       picturebox)        \
    X( 54, TEXTBOXRTF,       textboxrtf)        \
    X( 55, CODEMAX,          codemax)           \
    X( 56, WEBBROWSER,       webbrowser)        \
    X( 57, MSFLEXGRID,       msflexgrid)        \
    X( 58, PROGRESSBAR,      progressbar)       \
    X( 59, IMAGE,            image)             \
    X( 60, VIDEO,            video)             \
    X( 61, SHAPE,            shape)             \
    X( 62, OPENFILE,         openfile)          \
    X( 63, CLOSEFILE,        closefile)         \
    X( 64, LINE,             line)              \
    X( 65, FRAME,            frame)             \
    X( 66, OPTIONBUTTON,     optionbutton)      \
    X( 67, CHECKBOX,         checkbox)          \
    X( 68, COLOR,            color)             \
    X( 69, DRAW,             draw)              \
    X( 70, LISTBOXCASE,      listboxcase)       \
    X( 71, MOUSE,            mouse)             \
    X( 72, CLOCK,            clock)             \
    X( 73, WRITETEXT,        writetext)         \
    X( 74, IMAGEOBJECT,      imageobject)       \
    X( 75, ARCHIVE,          archive)           \
    X( 76, HSCROLLBAR,       scrollbar)         \
    X( 77, VSCROLLBAR,       scrollbar)         \
    X( 78, RTFTOOLS,         rtftools)          \
    X( 79, KERVAOBJECT,      kervaobject)       \
    X( 80, DHTMLEDIT,        dhtmledit)         \
    X( 81, DOWNLOAD,         download)          \
    X( 82, TRANSMIT,         transmit)          \
    X( 83, FTPFILES,         ftpfiles)          \
    X( 84, WINDOWFORM,       windowform)        \
    X( 85, DATATABLES,       datatables)        \
    X( 86, STACK,            stack)             \
    X( 87, MENUBAR,          menubar)           \
    X( 88, SPRITEOBJECT,     spriteobject)      \
    X( 89, EXECUTE,          execute)           \
    X( 90, ENCRYPT,          encrypt)           \
    X( 91, PICTUREFILE,      picturefile)       \
    X( 92, PAO,              pao)               \
    X( 93, GRAPHICFILTER,    graphicfilter)     \
    X( 94, VARIABLE,         variable)          \
    X( 95, PICTURETOOLS,     picturetools)      \
    X( 96, TREEVIEW,         treeview)          \
    X( 97, MONTHVIEW,        monthview)         \
    X( 98, LISTVIEWLIST,     listviewlist)      \
    X( 99, LISTVIEWICON,     listviewicon)      \
    X(100, DTPICKER,         dtpicker)          \
    X(101, DATA,             propre)            \
    X(102, DATACHOICE,       datachoice)        \
    X(103, DATACOLLECT,      propre)            \
    X(104, KERVATRANSFER,    kervatransfer)     \
    X(105, TOOLBARICON,      toolbaricon)       \
    X(106, AUDIO,            audio)             \
    X(107, CALCULATOR,       calculator)        \
    X(108, DIRECTORYTOOLS,   directorytools)    \
    X(109, MARKER,           marker)            \
    X(110, CLIPBOARD,        clipboard)         \
    X(111, MEMORY,           memory)            \
    X(112, KEYBOARD,         keyboard)          \
    X(113, TEXTBOX,          textbox)           \
    X(114, SYSTEM,           system)            \
    X(115, OBJECT3D,         object3d)          \
    X(116, GRID,             grid)              \
    X(117, COORDINATESYSTEM, coordinatesystem)  \
    X(118, PICTURESCROLL,    picturescroll)     \
    X(119, KERVATOOLS,       kervatools)        \
    X(120, MANAGER,          manager)           \
    X(121, UPDOWNV,          updownv)           \
    X(122, TOOLBOXBAR,       toolboxbar)        \
    X(123, KERVATABLES,      kervatables)       \
    X(124, COLORGRADIENT,    colorgradient)     \
    X(125, UPDOWNH,          updownh)           \
    X(126, EVENT,            event)             \
    X(127, CHOICE,           propre)            \
    X(128, GIF,              gif)               \
    X(129, VEXODESK,         vexodesk)          \
    X(130, TOOLBARLIST,      toolbarlist)       \
    X(131, JOYSTICK,         joystick)          \
    X(132, SPRITE,           sprite)            \
    X(133, CARDS,            cards)             \
    X(134, GDIPLUS,          gdiplus)           \
    X(135, GDIDATA,          gdidata)           \
    X(136, PAOCOMMANDS,      paocommands)       \
    X(137, IMAGEBOX,         imagebox)          \
    X(138, PRINTER,          printer)           \
    X(139, PAOPAGE,          paopage)           \
    X(140, MATHTOOLS,        mathtools)         \
    X(141, IMAGECOMBO,       imagecombo)        \
    X(142, FILETOOLS,        filetools)         \
    X(143, SPRITEMOUSE,      spritemouse)       \
    X(144, MSCHART,          mschart)           \
    X(145, ANIMATION,        animation)         \
    X(146, SPRITEANIME,      spriteanime)       \
    X(147, PAOACTIVE,        paoactive)         \
    X(148, TABSTRIP,         tabstrip)          \
    X(149, VARTABLE,         vartable)          \
    X(150, EXITIF,           propre)            \
    X(151, CONDITION,        condition)         \
    X(152, LISTBOXLIST,      listboxlist)       \
    X(153, WINDOWACTIVE,     windowactive)      \
    X(154, COOLWINDOWS,      coolwindows)       \
    X(155, ALIAS,            alias)             \
    X(156, EXITLOOP,         propre)            \
    X(157, SELECTIONFRAME,   selectionframe)    \
    X(158, PROGRESSBARXP,    progressbarxp)     \
    X(159, COOLLIST,         coollist)          \
    X(160, PAOBANK,          paobank)           \
    X(161, PICTUREBUFFER,    picturebuffer)     \
    X(162, PICTUREOBJECT,    pictureobject)     \
    X(163, VIRTUALFORM,      virtualform)       \
    X(164, BORDER,           border)            \
    X(165, FORM,             form)              \
    X(166, KERVA,            kerva)             \
    X(167, FRACTAL,          fractal)           \
    X(168, RENDER3D,         render3d)          \
    X(169, POLYGON,          polygon)           \
    X(170, COMMANDBUTTON,    commandbutton)     \
    X(171, TABSTRIP2,        tabstrip2)         \
    X(172, VIEWPICTURE,      viewpicture)       \
    X(173, AVI,              avi)               \
    X(174, SIDE3D,           side3d)            \
    X(175, RAYTRACING,       raytracing)        \
    X(176, MATTER,           matter)            \
    X(177, LIGHTSPOT,        lightspot)         \
    X(178, TEXTURE,          texture)           \
    X(179, SPHERE,           sphere)            \
    X(180, CYLINDER,         cylinder)          \
    X(181, POLYHEDRON,       polyhedron)        \
    X(182, SLIDER,           slider)            \
    X(183, HELP,             help)              \
    X(184, WAV,              wav)               \
    X(185, ENDLOOP,          endloop)           \
    X(186, ENDIF,            propre)            \
    X(187, ENDSUB,           propre)            \
    X(188, ELSE,             propre)            \
    X(189, ELSEIF,           elseif)            \
    X(190, VOCAL,            vocal)
// clang-format on

namespace Module1
{

// The code of an instruction, as compiled statements hold it (0xFF code ...).
// Codes of user instructions (191 to 215) are values beyond the named ones.
enum class Instr : uint8_t {
// Turns a list line into an enumerator, so X( 33, CALL, propre) becomes CALL = 33. The syntax
// column is dropped. The keyword is used here as an identifier and is open to macro expansion: a
// macro of the same name, defined by a header included earlier, would replace it and break the
// enum, while the keyword table below turns the name into text unexpanded.
#define TARVO_INSTR_ENUM(code, mot, syntaxe) mot = code,
    // The underlying type bounds the codes: a listed code above 255 would not compile. Because
    // that type is fixed, a cast from 191 to 215 is also a valid Instr, though no enumerator has
    // that value.
    TARVO_INSTRUCTIONS(TARVO_INSTR_ENUM)
#undef TARVO_INSTR_ENUM
};

// The byte of a code in compiled statements.
constexpr uint8_t octetinstr(Instr i)
{
    // A scoped enum does not convert to a number by itself, hence the cast. It loses nothing, as
    // uint8_t is the enum's own type; a user instruction's code comes through unchanged too.
    return static_cast<uint8_t>(i);
}

namespace detail
{
// Keeps only the code column, to have the codes as data that the checks below can walk through at
// compile time.
#define TARVO_INSTR_CODE(code, mot, syntaxe) code,
// The array takes its size from the list and keeps the order of the lines, not the order of the
// codes. Position 33 therefore holds 33 only while the lines before it are complete and in order.
inline constexpr int codeslistes[] = {TARVO_INSTRUCTIONS(TARVO_INSTR_CODE)};
#undef TARVO_INSTR_CODE

// Tells whether each code equals its position in the list. The enum alone would accept a gap, a
// repeated code or two swapped lines, since it takes the codes as written. With the line of code
// 40 removed, for example, position 40 holds 41 and the answer is false. A line added at the end
// with the next code passes; the checks further down deal with that case.
constexpr bool listedense()
{
    int attendu = 0;
    for (int c : codeslistes)
        if (c != attendu++)
            return false;
    return true;
}
} // namespace detail

// The enum takes its values from the code column, but the keyword table has only positions.
// Without this check a misplaced line would still compile, and motcle and codemotcle would answer
// for a neighbouring instruction.
static_assert(detail::listedense(), "the instruction list must hold every code from 0, in order");

// 191, for codes 0 to 190. It is an int so that loops and codes, which are int as well, compare
// with it without mixing signed and unsigned values.
inline constexpr int nbmotscles = static_cast<int>(std::size(detail::codeslistes));
// The border between the two kinds of keyword: the codes below it, 0 to 30, are the lines marked
// fonction, and no line from 31 on is marked so.
inline constexpr Instr premiereinstruction = Instr::SUBROUTINE;
// Names the last line of the list by hand; it has to follow when a line is added at the end.
inline constexpr Instr derniereinstruction = Instr::VOCAL;
// User codes begin right after the list, so this value moves with the list's length. One more
// keyword would make it 192 and shift the code of every user instruction, which programs on disk
// hold; the count check below then fails.
inline constexpr int premiercodeutilisateur = nbmotscles;
// Fixed, unlike the first user code, and still within the one byte that a code takes in compiled
// statements.
inline constexpr int derniercodeutilisateur = 215;

// Ties the hand-written last name to the counted list: VOCAL is 190, and 190 + 1 = 191 lines. A
// line added for code 191 would give 192 against 191 and stop the build until derniereinstruction
// is changed. The sum is made in int, so the byte cannot wrap.
static_assert(nbmotscles == octetinstr(derniereinstruction) + 1);

// User instructions: code 191 is the one declared by script 20, 215 by
// script 260; script colonne * 10 keeps its declarations in column
// `colonne` of the declaration table.
constexpr int codeutilisateur(int colonne)
{
    // Column 2 gives 191 - 2 + 2 = 191 and column 26 gives 191 - 2 + 26 = 215. The caller must
    // keep to columns 2 to 26, as nothing is checked here: column 1 would give 190, the code of
    // VOCAL.
    return premiercodeutilisateur - 2 + colonne;
}
// The inverse of codeutilisateur, meant for codes 191 to 215. Code 200 gives 200 - 191 + 2 = 11,
// the column of script 110, and codeutilisateur(11) gives 200 again. Change the offset of 2 in
// both functions or in neither, or declarations would be looked up in the wrong column.
constexpr int colonneutilisateur(int code)
{
    return code - premiercodeutilisateur + 2;
}
// 215 - 191 + 1 = 25, and scripts 20 to 260 in steps of 10 are (260 - 20) / 10 + 1 = 25 as well.
// This is the check that fails when the list grows into the user codes, even if
// derniereinstruction was updated with it: the first user code would be 192 and the count 24.
static_assert(derniercodeutilisateur - premiercodeutilisateur + 1 == 25,
              "one user instruction per script 20 .. 260");

// The keyword table: index = code.
inline constexpr std::array<std::string_view, nbmotscles> tabmotscles = {
#define TARVO_INSTR_MOT(code, mot, syntaxe) #mot,
    TARVO_INSTRUCTIONS(TARVO_INSTR_MOT)
#undef TARVO_INSTR_MOT
};

// The keyword of an instruction.
constexpr std::string_view motcle(Instr i)
{
    // Only for listed instructions: the table ends at 190, so a user instruction's code has no
    // element here and must be sorted out by the caller beforehand. The view returned points into
    // a string literal and stays valid for the whole run.
    return tabmotscles[octetinstr(i)];
}

// The code of a keyword (compared without regard to case), or 32000 when none.
int codemotcle(std::string_view mot);

} // namespace Module1
