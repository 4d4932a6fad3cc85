// The controls of the main window as data: for every control, its kind,
// its container and its design place (twips, as the form designs it), its
// design caption and whether it shows. The window makes its controls from
// this table, and the layout routine starts from these design values.
//
// A run of members of one array (Label19(0) .. Label19(15)) stands on one
// row: `nombre` members from `index`, each `pasx` and `pasy` twips further
// than the one before.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Module1
{

enum class Genre : uint8_t {
    // Painted by their container.
    Image,
    Label,
    Line,
    Shape,
    // With a window of their own.
    PictureBox,
    TextBox,
    ComboBox,
    ListBox,
    CheckBox,
    HScrollBar,
    VScrollBar,
    FlatBtn,
    KLBTab,
    CoolListBox,
    ToolBoxBar,
    RichText,
    ProgressBar,
    Code,    // the code editor
    Boutons, // a tool bar of buttons (the document panes')
    // Stand-ins for controls whose behaviour comes later: they hold their
    // place, texts and items.
    Toolbar,
    ListView,
    TreeView,
    Animation,
    Video,
    UpDown,
    TabStrip,
    // Controls of the desk.
    IconView,    // a list view in icon mode
    InfoBulle,   // the balloon
    RoundPicture // a rounded frame
};

// Flags of a row.
inline constexpr uint8_t Visible = 1; // shows at design
inline constexpr uint8_t Pixels = 2;  // a container whose inside measures in pixels

struct ConceptionControle {
    const char* nom;    // the control or array name
    int16_t index;      // -1 outside an array; else the first member of the row
    int16_t nombre;     // members on the row
    const char* parent; // the container's full name ("Picture3(0)"); "" the form
    Genre genre;
    int32_t a, b, c, d;  // Left, Top, Width, Height (a line: X1, Y1, X2, Y2)
    int32_t pasx, pasy;  // from one member of the row to the next
    const char* legende; // design caption: "!n", "#n" or a text
    uint8_t drapeaux;
};

// The rows of the main window, every container before what it holds.
std::span<const ConceptionControle> conceptionFrmVexo();

// "Picture3(22)", or the name alone outside an array.
std::string nomcomplet(std::string_view nom, int index);

// The member of a row: its index and design place (a line: its ends).
struct MembreConception {
    const ConceptionControle* ligne;
    int index;
    int32_t a, b, c, d;
};
std::vector<MembreConception> membresConception();

} // namespace Module1
