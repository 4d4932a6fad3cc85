// The 45 element types of the window designer (`FormElementType` 0 to 44)
// in one table: the only place that knows what a type number means. Every
// routine of the designer reads the row of its type here (arrays, control
// class, where the metadata and the event tag live, how the drag tracker
// moves and resizes it, which panel rows echo a drag, whether its elements
// take the focus, where it stands in the generated script, and the row map
// that ties its panel rows to its control's properties and record fields);
// no other code switches on a type number.
//
// Panel rows are those of the type's template (`tabproprietes`): row 0 the
// container, row 1 the index, the others as the row map gives them. A row
// map line names one row, the property behind it, the conversion between
// the row's text, the property and the design record, and the record field.
// The two rows "Groupe" and "Bloc" are one line (the event tag, one field).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace designer
{

inline constexpr int nbtypes = 45;

// Which of the two containers (0 the sheet `Feuille`, 1 the surface
// `Picture2`) a type lives on.
enum class Conteneurs : uint8_t { Deux, FeuilleSeule, SurfaceSeule };

// The class of the members of a type's arrays.
enum class Classe : uint8_t {
    ThemeButton,
    KLBTab,
    ITLabel,
    ITcombo,
    ListBox,
    ITTextBoxText,
    ITTextBox,
    CheckBox,
    OptionButton,
    Slider,
    UpDown,
    ITDriveListbox,
    DirListBox,
    FileListBox,
    MSFlexGrid,
    ITListViewList,
    ITTreeView,
    ListView,
    CodeMax,
    ToolBoxBarCtl,
    ITAnimation,
    ITAnimationGif,
    Toolbar,
    Cadres,
    ITPictureScroll,
    XP_ProgressBar,
    ProgressBar,
    PictureBox,
    ITImage,
    ITShape,
    Frame,
    ITTextBoxRTF,
    ITDhtmlEdit,
    ITWebBrowser,
    ITMSChart,
    ITHHscroll1,
    ITVVscroll1,
    ITImageCombo,
    Line,
};

// Where an element keeps its `ElementMetadata`: the host's `ToolTipText`
// (kept for every member by the designer), the themed button's
// `ToolTipTitle`, the control's own `ToolTipText1`, or the host's `Tag`.
enum class OuMeta : uint8_t { ToolTipText, ToolTipTitle, ToolTipText1, Tag };

// Where an element keeps its event tag: nowhere, the host's `Tag`, or the
// control's own `Tag1`.
enum class OuEvenement : uint8_t { Aucun, Tag, Tag1 };

// How the drag tracker resizes a type (the move is the same for all but LINE):
// both axes; the width only; both, the height step re-based once the
// control takes a new height; the height only, re-based; both axes with
// the width alone echoed; the end points of a line.
enum class Suivi : uint8_t { Commun, LargeurSeule, HauteurRebasee, HauteurSeuleRebasee, EchoLargeur, Ligne };

// The element properties that the row maps name.
enum class Prop : uint8_t {
    Left,
    Top,
    Width,
    Height,
    Style,
    Caption,
    BackColor,
    HighlightColor,
    FontColor,
    FontHighlightColor,
    ForeColor,
    FontName,
    FontSize,
    Alignment,
    Borderstyle,
    BackStyle,
    Appearance,
    Tabs,
    LenTab,
    CouleursOnglets, // a tab strip's BackColor, TabColor and SelectedTabColor together
    Evenement,       // the event tag, wherever the type keeps it
    // types 5..23
    Value,    // a check box's state, an option button's choice
    Colonnes, // a list box's column count
    Icones,   // the icon-size choice: 0 for 16 x 16, 1 for 32 x 32
    // types 24..44
    Autosize,  // automatic sizing (GIF Autosize, a picture box's AutoSize as 0 or 1)
    TypeCadre, // a titled frame's kind, theme and transparency
    MDCad,
    Transparence,
    Orientation, // a progress bar's orientation and drawing style
    Scrolling,
    BoutonsBarre, // a toolbar's button look (0 raised, 1 flat) and caption alignment
    AlignementBarre,
    TagIcones, // a toolbar's icon settings, kept in the host's Tag
    Stretch,
    BorderWidth, // a shape's or a line's thickness, mix mode, pattern, figure and colours
    DrawMode,
    FillStyle,
    Forme,
    BorderColor,
    FillColor,
    Legende,
    Imaglist,
    X1, // a line's end points
    Y1,
    X2,
    Y2,
};

// How a value passes between a panel row, the property and the record.
enum class Conv : uint8_t {
    Position,      // text row, single; the record's number text of the single
    Couleur,       // colour row (text and swatch), 32-bit by even rounding
    Entier16,      // text row, 16-bit by even rounding
    Liste,         // choice list: its position; 32-bit in the record
    Libelle,       // text row, the text unchanged everywhere
    Police,        // the font list `Combo23`: its text; trimmed when recreated
    TailleEntiere, // font-size list, 32-bit points by even rounding
    TailleFixe,    // font-size list: whole points shown and recorded, the fraction kept when set
    Evenement,     // rows Groupe and Bloc (this row and the next), one field
    // types 5..23
    Etat, // choice list "Faux", "Vrais": false at position 0, true at any other; "0" or "1" in the record
    // types 24..44
    ListePlusUn,  // choice list whose position is the value minus 1 (a shape's mix mode)
    ListeStricte, // choice list; the record's field must be a whole number text, else it is passed over
    TailleIcones, // TOOLBARICON: size row and count row (two rows apart) from and into "size:count"
    TailleIcone,  // TOOLBARLIST: the size row alone
};

struct LigneProprietes {
    int8_t rangee; // panel row 2..15
    Prop prop;
    Conv conv;
    int8_t champ;        // field of the design record
    bool rogner = false; // the record writes the text trimmed (font names)
};

// Panel rows that the drag tracker and the release write: -1 none.
struct Echo {
    int8_t x, y, largeur, hauteur;
};

// Steps of the property procedure where a type departs from the frame.
enum Particularite : uint8_t {
    Aucune = 0,
    Rafraichir = 1,       // the control repaints itself after an apply and a recreate
    NumeroterOnglets = 2, // a tab strip numbers its tabs 1..n and selects the first after both
    // types 24..44
    CentrerLigne = 4, // mode 3 makes a 100-pixel horizontal line centred on the creation point
};

struct TypeElement {
    std::string_view motcle;
    uint8_t code;        // the instruction code of the keyword
    const char* surface; // the array on `Picture2` (container 1); null when none
    const char* feuille; // the array on `Feuille` (container 0); null when none
    Classe classe;
    OuMeta meta;
    OuEvenement evenement;
    Suivi suivi;
    Echo echo;
    bool focus;                 // the array's members show themselves in the panel when they take the focus
    uint8_t ordregeneration;    // 1..45: its place in the generated script
    int16_t plafondsurface = 0; // creation refused once the surface array reaches it; 0 none
    int16_t plafondfeuille = 0;
    bool plafonnerindex = false; // the index typed in the panel is held to the creation limit
    int8_t rangeelegende = -1;   // mode 3: this row takes the template's caption
    uint8_t particularites = Aucune;
    std::span<const LigneProprietes> lignes = {}; // the row map; empty until the type's properties are built
};

// The row of type t; null outside 0..44.
const TypeElement* typeelement(int t);

// Which containers the row's type lives on.
Conteneurs conteneurs(const TypeElement& t);

// True when type t has an array on container c (0 sheet, any other value the surface).
bool aconteneur(int t, int c);

// The types in generation order (entry 0 the first).
const std::array<int8_t, nbtypes>& ordregeneration();

} // namespace designer
