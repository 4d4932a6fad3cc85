/*
 * Holds the main window's design as data and unfolds it into single controls. A row describes one
 * control, or a run of neighbouring members of a control array, with its container, place, kind,
 * caption and flags. conceptionFrmVexo hands out the rows as written, membresConception turns each
 * run into separate members that point back to their row, and nomcomplet writes a member's name in
 * the form the rows use to name a container. The row order matters: a container stands before
 * everything placed in it, and the unfolded list keeps that order.
 */
#include "desk/conception_frmvexo.h"

namespace Module1
{

namespace
{

using G = Genre;
// Short names for the flags that end each row. VP is a container shown at the start with pixels
// inside, such as the desk Picture3(41); P alone is such a container hidden at the start, such as
// the icon chooser Picture3(45); C sets neither flag, as for the menu-bar editor Picture3(17). The
// pixel flag does not change the unit of the figures in this table: on the desk ListView1 starts
// at 480 and is 10320 high, which together make the window's 10800 twips.
constexpr uint8_t V = Visible, P = Pixels, VP = Visible | Pixels, C = 0;

// The window is designed at 19200 x 10800 twips with the rows of display
// mode 0. The values that the layout routine reads and keeps are those its
// steps name; the others are this design's own.
const std::vector<ConceptionControle> lignes = {
    // ---- On the window, behind the desk: the editing frame.
    {"Shape2", 0, 1, "", G::Shape, 0, 0, 790, 10800, 0, 0, "", V},             // the band along the left edge
    {"Shape2", 1, 1, "", G::Shape, 0, 0, 19200, 1040, 0, 0, "", V},            // the band along the top
    {"Picture3", 47, 1, "", G::PictureBox, 0, 0, 19200, 480, 0, 0, "", VP},    // the top bar
    {"Picture3", 23, 1, "", G::PictureBox, 830, 120, 10000, 480, 0, 0, "", V}, // the launcher bar
    {"Toolbar9", -1, 1, "", G::Toolbar, 165, 160, 600, 420, 0, 0, "", V},
    {"Toolbar4", -1, 1, "", G::Toolbar, 165, 705, 600, 360, 0, 0, "", V},
    {"Line3", 44, 1, "", G::Line, 120, 1100, 840, 1100, 0, 0, "", V},
    {"Line3", 40, 1, "", G::Line, 120, 630, 840, 630, 0, 0, "", V},
    {"Line3", 115, 1, "", G::Line, 840, 630, 19200, 630, 0, 0, "", V},
    {"Line3", 114, 1, "", G::Line, 795, 120, 795, 10800, 0, 0, "", V},
    {"TabStrip2", -1, 1, "", G::TabStrip, 90, 1800, 660, 9600, 0, 0, "", V},
    {"Bar1", -1, 1, "", G::ProgressBar, 17360, 240, 1500, 150, 0, 0, "", V},
    {"Animat2", -1, 1, "", G::Animation, 17980, 195, 900, 255, 0, 0, "", C},
    {"Picture3", 33, 1, "", G::PictureBox, 18020, 100, 1020, 420, 0, 0, "", C}, // the recording panel
    {"btoolbar17", 47, 1, "", G::FlatBtn, 18720, 140, 360, 360, 0, 0, "", V},   // back to the desk
    {"Picture3", 43, 1, "", G::PictureBox, 0, 0, 19200, 10360, 0, 0, "", C},    // the backdrop
    {"Image2", 17, 1, "Picture3(43)", G::Image, 0, 0, 19200, 10360, 0, 0, "", V},
    {"Picture3", 0, 1, "", G::PictureBox, 790, 1040, 18230, 9150, 0, 0, "", V}, // the work area
    {"Onglet", -1, 1, "", G::KLBTab, 830, 660, 13360, 380, 0, 0, "", V},
    {"Onglet1", -1, 1, "", G::KLBTab, 14170, 640, 5030, 400, 0, 0, "", V},
    {"Onglet3", -1, 1, "", G::KLBTab, 14170, 640, 5030, 400, 0, 0, "", C},
    {"Bnote", 0, 1, "", G::FlatBtn, 18960, 630, 270, 270, 0, 0, "", V},
    {"Picture3", 17, 1, "", G::PictureBox, 4105, 1677, 5760, 8520, 0, 0, "", C}, // the menu-bar editor
    {"Combo36", -1, 1, "Picture3(17)", G::ComboBox, 240, 240, 1200, 330, 0, 0, "", V},

    // The launcher bar: sixteen icons and a rule.
    {"Image2", 0, 13, "Picture3(23)", G::Image, 60, 60, 360, 360, 480, 0, "", V},
    {"Image2", 19, 1, "Picture3(23)", G::Image, 6300, 60, 360, 360, 0, 0, "", V},
    {"Image2", 23, 1, "Picture3(23)", G::Image, 6780, 60, 360, 360, 0, 0, "", V},
    {"Image2", 28, 1, "Picture3(23)", G::Image, 7260, 60, 360, 360, 0, 0, "", V},
    {"Line3", 2, 1, "Picture3(23)", G::Line, 13480, 450, 10000, 450, 0, 0, "", V},

    // The top bar (pixels inside).
    {"Image4", 4, 1, "Picture3(47)", G::Image, 0, 0, 828, 480, 0, 0, "", V},
    {"Image2", 20, 1, "Picture3(47)", G::Image, 828, 0, 240, 480, 0, 0, "", V},
    {"Image2", 24, 1, "Picture3(47)", G::Image, 1068, 0, 18132, 480, 0, 0, "", V},
    {"Image4", 31, 1, "Picture3(47)", G::Image, 0, 0, 828, 480, 0, 0, "", C},
    {"Label2", 42, 1, "Picture3(47)", G::Label, 1020, 105, 3600, 270, 0, 0, "!545", C},
    {"Label7", 2, 1, "Picture3(47)", G::Label, 18360, 120, 840, 255, 0, 0, "", V},
    {"Image4", 32, 1, "Picture3(47)", G::Image, 18960, 120, 240, 240, 0, 0, "", V},

    // ---- The work area.
    {"Line3", 28, 1, "Picture3(0)", G::Line, 0, 0, 0, 9150, 0, 0, "", V},
    {"Line3", 41, 1, "Picture3(0)", G::Line, 13180, 270, 13180, 9090, 0, 0, "", V},
    {"Text1", -1, 1, "Picture3(0)", G::Code, 240, 690, 12760, 8400, 0, 0, "", V},
    {"Text15", 4, 1, "Picture3(0)", G::Code, 240, 6120, 12760, 1815, 0, 0, "", C},
    {"Groupes", -1, 1, "Picture3(0)", G::KLBTab, 120, 200, 8420, 280, 0, 0, "", C},
    {"xcomm2", 0, 1, "Picture3(0)", G::FlatBtn, 8540, 270, 510, 330, 0, 0, "BLC", C},
    {"xcomm2", 4, 1, "Picture3(0)", G::FlatBtn, 8540, 680, 510, 330, 0, 0, "CLS", C},
    {"xcomm2", 3, 1, "Picture3(0)", G::FlatBtn, 12280, 8370, 320, 320, 0, 0, "1", V},
    {"xcomm2", 5, 1, "Picture3(0)", G::FlatBtn, 12750, 270, 250, 330, 0, 0, "+", V},
    {"Combo15", -1, 1, "Picture3(0)", G::ComboBox, 9140, 270, 3520, 330, 0, 0, "", C},
    {"Combo3", 0, 1, "Picture3(0)", G::ComboBox, 9140, 680, 3520, 330, 0, 0, "", C},
    {"Combo16", -1, 1, "Picture3(0)", G::ComboBox, 9140, 5060, 3520, 330, 0, 0, "", C},
    {"Combo17", -1, 1, "Picture3(0)", G::ComboBox, 9140, 5480, 3520, 330, 0, 0, "", C},
    {"Combo1", 0, 1, "Picture3(0)", G::ComboBox, 240, 270, 3000, 330, 0, 0, "", C},

    // The right-hand column and its second panel.
    {"Picture3", 22, 1, "Picture3(0)", G::PictureBox, 13380, 270, 4850, 8820, 0, 0, "", V},
    {"Picture3", 2, 1, "Picture3(0)", G::PictureBox, 13380, 270, 4850, 8820, 0, 0, "", C},
    {"Label19", 0, 16, "Picture3(22)", G::Label, 0, 1200, 2370, 255, 0, 420, "", C},
    {"Combo11", 0, 16, "Picture3(22)", G::ComboBox, 2420, 1160, 2370, 330, 0, 420, "", C},
    {"Text10", 0, 16, "Picture3(22)", G::TextBox, 2420, 1160, 2370, 330, 0, 420, "", C},
    {"Label20", 0, 6, "Picture3(22)", G::Label, 0, 8000, 780, 255, 800, 0, "", C},
    {"Combo3", 3, 1, "Picture3(22)", G::ComboBox, 0, 7900, 2370, 330, 0, 0, "", C},
    {"Combo3", 2, 1, "Picture3(22)", G::ComboBox, 2420, 7900, 900, 330, 0, 0, "", C},
    {"Line3", 51, 1, "Picture3(22)", G::Line, 0, 7800, 4800, 7800, 0, 0, "", C},
    {"Command8", -1, 1, "Picture3(22)", G::FlatBtn, 0, 0, 4810, 360, 0, 0, "!31", V},
    {"Command7", -1, 1, "Picture3(22)", G::FlatBtn, 2450, 0, 2360, 360, 0, 0, "", C},
    {"Combo7", -1, 1, "Picture3(22)", G::ComboBox, 0, 460, 1560, 330, 0, 0, "", V},
    {"Combo8", -1, 1, "Picture3(22)", G::ComboBox, 1620, 460, 1560, 330, 0, 0, "", V},
    {"Combo9", -1, 1, "Picture3(22)", G::ComboBox, 3240, 460, 1180, 330, 0, 0, "", V},
    {"Command1a", -1, 1, "Picture3(22)", G::FlatBtn, 4450, 460, 360, 330, 0, 0, "?", V},
    {"Line3", 52, 1, "Picture3(22)", G::Line, 0, 940, 4850, 940, 0, 0, "", V},
    {"Doc2", -1, 1, "Picture3(22)", G::RichText, 0, 1100, 4850, 7720, 0, 0, "", V},
    {"Documentation", -1, 1, "Picture3(22)", G::RichText, 0, 0, 4850, 600, 0, 0, "", C},
    {"Combo3", 7, 1, "Picture3(22)", G::ComboBox, 0, 160, 4850, 330, 0, 0, "", C},
    {"docmodele", 8, 1, "Picture3(22)", G::ToolBoxBar, 0, 0, 4850, 8820, 0, 0, "", C},
    {"docmodele", 5, 1, "Picture3(22)", G::ToolBoxBar, 0, 620, 4850, 8200, 0, 0, "", C},
    {"Picture3", 62, 1, "Picture3(22)", G::PictureBox, 0, 0, 4850, 8820, 0, 0, "", C},
    {"btoolbar7", 11, 3, "Picture3(62)", G::FlatBtn, 0, 240, 1560, 360, 1640, 0, "", V},
    {"docmodele", 7, 1, "Picture3(62)", G::ToolBoxBar, 0, 760, 4850, 8060, 0, 0, "", V},
    {"LabelA1", 0, 16, "Picture3(2)", G::Label, 60, 160, 1500, 255, 0, 390, "", V},
    {"CheckA", 0, 16, "Picture3(2)", G::CheckBox, 1600, 150, 240, 255, 0, 390, "", V},
    {"Text9", 0, 16, "Picture3(2)", G::TextBox, 1900, 120, 2000, 330, 0, 390, "", V},
    {"CommA1", 0, 16, "Picture3(2)", G::FlatBtn, 3960, 120, 360, 330, 0, 390, "+", V},
    {"CommD1", 0, 16, "Picture3(2)", G::FlatBtn, 4380, 120, 360, 330, 0, 390, "-", V},
    {"Combo3", 4, 1, "Picture3(2)", G::ComboBox, 60, 6240, 900, 330, 0, 0, "", V},
    {"Combo3", 6, 1, "Picture3(2)", G::ComboBox, 1020, 6240, 2400, 330, 0, 0, "", V},
    {"Text15", 5, 1, "Picture3(2)", G::TextBox, 0, 6600, 4850, 2220, 0, 0, "", V},

    // The script tree panel.
    {"Picture3", 34, 1, "Picture3(0)", G::PictureBox, 7560, 270, 5120, 8430, 0, 0, "", C},
    {"Line3", 76, 1, "Picture3(34)", G::Line, 0, 0, 0, 8430, 0, 0, "", V},
    {"TreeView1", -1, 1, "Picture3(34)", G::TreeView, 120, 0, 4975, 8430, 0, 0, "", V},

    // The block editor.
    {"Picture3", 35, 1, "Picture3(0)", G::PictureBox, 0, 140, 8175, 3615, 0, 0, "", C},
    {"Shape2", 6, 1, "Picture3(35)", G::Shape, 0, 2280, 3975, 495, 0, 0, "", V},
    {"Text15", 0, 1, "Picture3(35)", G::Code, 160, 200, 3735, 645, 0, 0, "", V},
    {"xcomm2", 6, 1, "Picture3(35)", G::FlatBtn, 2040, 1320, 2895, 360, 0, 0, "!142", V},
    {"xcomm2", 7, 1, "Picture3(35)", G::FlatBtn, 2520, 1920, 735, 360, 0, 0, ">>>", V},
    {"xcomm2", 8, 1, "Picture3(35)", G::FlatBtn, 180, 2400, 735, 360, 0, 0, "<<<", V},
    {"Line3", 77, 1, "Picture3(35)", G::Line, 0, 0, 6600, 0, 0, 0, "", V},
    {"Line3", 79, 1, "Picture3(35)", G::Line, 0, 1080, 6600, 1080, 0, 0, "", V},
    {"Line3", 80, 1, "Picture3(35)", G::Line, 6600, 0, 6600, 1080, 0, 0, "", V},
    {"Line3", 78, 1, "Picture3(35)", G::Line, 0, 1320, 6600, 1320, 0, 0, "", V},
    {"Line3", 109, 1, "Picture3(35)", G::Line, 0, 1320, 0, 3000, 0, 0, "", V},

    // The variable manager.
    {"Picture3", 36, 1, "Picture3(0)", G::PictureBox, 4440, 1080, 2030, 5850, 0, 0, "", C},
    {"Picture3", 37, 1, "Picture3(36)", G::PictureBox, 60, 60, 1910, 4920, 0, 0, "", V},
    {"List1", 3, 1, "Picture3(37)", G::ListBox, -10, -10, 1930, 4940, 0, 0, "", V},
    {"xcomm2", 9, 1, "Picture3(36)", G::FlatBtn, 60, 5040, 1910, 330, 0, 0, "!37", V},
    {"xcomm2", 10, 1, "Picture3(36)", G::FlatBtn, 60, 5430, 1910, 330, 0, 0, "!151", V},

    // The data declaration.
    {"Picture3", 38, 1, "Picture3(0)", G::PictureBox, 1200, 3600, 11040, 1690, 0, 0, "", C},
    {"Combo13", 0, 1, "Picture3(38)", G::ComboBox, 1965, 200, 7950, 330, 0, 0, "", V},
    {"Combo13", 1, 1, "Picture3(38)", G::ComboBox, 9960, 200, 870, 330, 0, 0, "", V},
    {"Text15", 7, 1, "Picture3(38)", G::TextBox, 0, 860, 10820, 645, 0, 0, "", V},
    {"btoolbar17", 8, 1, "Picture3(38)", G::FlatBtn, 120, 200, 1700, 330, 0, 0, "!32", V},
    {"Line3", 85, 1, "Picture3(38)", G::Line, 0, 0, 12840, 0, 0, 0, "", V},
    {"Line3", 86, 1, "Picture3(38)", G::Line, 0, 1680, 11040, 1680, 0, 0, "", V},
    {"Line3", 87, 1, "Picture3(38)", G::Line, 11020, 0, 11020, 2040, 0, 0, "", V},
    {"Line3", 88, 1, "Picture3(38)", G::Line, 0, 700, 11040, 700, 0, 0, "", V},

    // The block creation.
    {"Picture3", 39, 1, "Picture3(0)", G::PictureBox, 2640, 5400, 9860, 3135, 0, 0, "", C},
    {"Label4", 40, 1, "Picture3(39)", G::Label, 120, 200, 2400, 255, 0, 0, "!483", V},
    {"Combo13", 2, 1, "Picture3(39)", G::ComboBox, 2640, 160, 1200, 330, 0, 0, "", V},
    {"Check1", 5, 1, "Picture3(39)", G::CheckBox, 4080, 180, 3000, 300, 0, 0, "!482", V},
    {"Label4", 41, 1, "Picture3(39)", G::Label, 120, 640, 2400, 255, 0, 0, "!481", V},
    {"Text15", 9, 1, "Picture3(39)", G::TextBox, 2640, 600, 7000, 330, 0, 0, "", V},
    {"Label4", 42, 1, "Picture3(39)", G::Label, 120, 1080, 2400, 255, 0, 0, "!460", V},
    {"Text15", 8, 1, "Picture3(39)", G::TextBox, 2640, 1040, 5000, 1500, 0, 0, "", V},
    {"xcomm2", 11, 1, "Picture3(39)", G::FlatBtn, 7800, 2640, 1800, 360, 0, 0, "!147", V},

    // The assistant.
    {"Picture3", 40, 1, "Picture3(0)", G::PictureBox, 720, 2040, 16080, 7530, 0, 0, "", C},
    {"Shape2", 9, 1, "Picture3(40)", G::Shape, 10030, 0, 5865, 7530, 0, 0, "", V},
    {"TreeView2", -1, 1, "Picture3(40)", G::TreeView, 120, 120, 3600, 7290, 0, 0, "", V},
    {"Label6", 0, 16, "Picture3(40)", G::Label, 3840, 160, 2000, 255, 0, 420, "", C},
    {"Label6", 16, 1, "Picture3(40)", G::Label, 3840, 7020, 3000, 255, 0, 0, "", V},
    {"Label6", 17, 6, "Picture3(40)", G::Label, 10000, 120, 255, 320, 0, 0, "", C},
    {"Line3", 101, 1, "Picture3(40)", G::Line, 3840, 6840, 9880, 6840, 0, 0, "", C},
    {"Combo24", 0, 16, "Picture3(40)", G::ComboBox, 5880, 120, 1900, 330, 0, 420, "", V},
    {"Text2", 0, 16, "Picture3(40)", G::TextBox, 7840, 120, 2040, 330, 0, 420, "", C},
    {"Text15", 10, 1, "Picture3(40)", G::TextBox, 10240, 240, 5500, 7035, 0, 0, "", V},
    {"xcomm2", 2, 1, "Picture3(40)", G::FlatBtn, 3840, 7020, 1800, 360, 0, 0, "!147", V},

    // The comments panel, the calculator and the notepad.
    {"Picture3", 19, 1, "Picture3(0)", G::PictureBox, 0, 640, 9015, 8415, 0, 0, "", C},
    {"Onglet4", -1, 1, "Picture3(19)", G::KLBTab, 165, 120, 3260, 300, 0, 0, "", V},
    {"Text14", -1, 1, "Picture3(19)", G::RichText, 160, 760, 8535, 6015, 0, 0, "", V},
    {"Text15", 1, 1, "Picture3(19)", G::Code, 160, 100, 8535, 7005, 0, 0, "", C},
    {"btoolbar17", 34, 1, "Picture3(19)", G::FlatBtn, 3360, 6360, 2000, 360, 0, 0, "!175", V},
    {"Line3", 53, 1, "Picture3(19)", G::Line, 165, 480, 2880, 480, 0, 0, "", V},
    {"Line3", 54, 1, "Picture3(19)", G::Line, 8880, 0, 8880, 7320, 0, 0, "", V},
    {"Line3", 55, 1, "Picture3(19)", G::Line, 0, 0, 8880, 0, 0, 0, "", V},
    {"Line3", 56, 1, "Picture3(19)", G::Line, 0, 7320, 8880, 7320, 0, 0, "", V},
    {"Picture3", 27, 1, "Picture3(0)", G::PictureBox, 0, 6240, 4455, 2060, 0, 0, "", C},
    {"Readout", -1, 1, "Picture3(27)", G::TextBox, 120, 100, 4215, 330, 0, 0, "0,", V},
    {"Number1", 7, 3, "Picture3(27)", G::FlatBtn, 120, 540, 600, 330, 690, 0, "", V},
    {"Number1", 4, 3, "Picture3(27)", G::FlatBtn, 120, 900, 600, 330, 690, 0, "", V},
    {"Number1", 1, 3, "Picture3(27)", G::FlatBtn, 120, 1260, 600, 330, 690, 0, "", V},
    {"Number1", 0, 1, "Picture3(27)", G::FlatBtn, 120, 1620, 600, 330, 0, 0, "0", V},
    {"xcomm2", 13, 1, "Picture3(27)", G::FlatBtn, 810, 1620, 600, 330, 0, 0, ".", V},
    {"Operator", 0, 1, "Picture3(27)", G::FlatBtn, 2190, 540, 600, 330, 0, 0, "/", V},
    {"Operator", 2, 1, "Picture3(27)", G::FlatBtn, 2190, 900, 600, 330, 0, 0, "X", V},
    {"Operator", 3, 1, "Picture3(27)", G::FlatBtn, 2190, 1260, 600, 330, 0, 0, "-", V},
    {"Operator", 1, 1, "Picture3(27)", G::FlatBtn, 2190, 1620, 600, 330, 0, 0, "+", V},
    {"Operator", 5, 1, "Picture3(27)", G::FlatBtn, 1500, 1620, 600, 330, 0, 0, "\xB1", V},
    {"xcomm2", 12, 1, "Picture3(27)", G::FlatBtn, 2880, 540, 600, 330, 0, 0, "C", V},
    {"xcomm2", 1, 1, "Picture3(27)", G::FlatBtn, 2880, 900, 600, 330, 0, 0, "%", V},
    {"Operator", 4, 1, "Picture3(27)", G::FlatBtn, 2880, 1260, 600, 690, 0, 0, "=", V},
    {"Picture3", 66, 1, "Picture3(0)", G::PictureBox, 720, 2040, 10500, 7095, 0, 0, "", C},
    {"Combo3", 8, 1, "Picture3(66)", G::ComboBox, 240, 200, 3240, 330, 0, 0, "", V},
    {"xcomm2", 14, 1, "Picture3(66)", G::FlatBtn, 3600, 200, 1620, 330, 0, 0, "!192", V},
    {"xcomm2", 15, 1, "Picture3(66)", G::FlatBtn, 5280, 200, 1620, 330, 0, 0, "!40", V},
    {"xcomm2", 16, 1, "Picture3(66)", G::FlatBtn, 6960, 200, 1620, 330, 0, 0, "!25", V},
    {"xcomm2", 17, 1, "Picture3(66)", G::FlatBtn, 8640, 200, 1620, 330, 0, 0, "!37", V},
    {"Text15", 11, 1, "Picture3(66)", G::TextBox, 0, 840, 10260, 5925, 0, 0, "", V},
    {"Line3", 37, 1, "Picture3(66)", G::Line, 0, 0, 10480, 0, 0, 0, "", V},
    {"Line3", 105, 1, "Picture3(66)", G::Line, 240, 7080, 10480, 7080, 0, 0, "", V},
    {"Line3", 111, 1, "Picture3(66)", G::Line, 10480, 0, 10480, 7080, 0, 0, "", V},
    {"Line3", 112, 1, "Picture3(66)", G::Line, 0, 690, 10560, 690, 0, 0, "", V},

    // The help document, the folder explorer and the interface-script page.
    {"Picture3", 6, 1, "Picture3(0)", G::PictureBox, 800, 0, 16455, 7680, 0, 0, "", C},
    {"Line3", 5, 1, "Picture3(6)", G::Line, 0, 0, 8640, 0, 0, 0, "", V},
    {"Textdoc1", -1, 1, "Picture3(6)", G::RichText, 60, 300, 6735, 3375, 0, 0, "", V},
    {"Picture3", 61, 1, "Picture3(6)", G::PictureBox, 2880, 6720, 8660, 600, 0, 0, "", V},
    {"Toolbar1", -1, 1, "Picture3(61)", G::Toolbar, 60, 60, 4200, 480, 0, 0, "", V},
    {"Combo1", 5, 1, "Picture3(61)", G::ComboBox, 4380, 135, 2400, 330, 0, 0, "", V},
    {"Combo1", 6, 1, "Picture3(61)", G::ComboBox, 6840, 135, 900, 330, 0, 0, "", V},
    {"Picture18", 0, 1, "Picture3(61)", G::PictureBox, 7860, 135, 660, 330, 0, 0, "", V},
    {"Picture3", 24, 1, "Picture3(0)", G::PictureBox, 0, 0, 13935, 9255, 0, 0, "", C},
    {"Line3", 27, 1, "Picture3(24)", G::Line, 3760, 1020, 3760, 5000, 0, 0, "", V},
    {"btoolbar17", 6, 1, "Picture3(24)", G::FlatBtn, 0, 6840, 3610, 360, 0, 0, "!139", V},
    {"Line3", 12, 1, "Picture3(24)", G::Line, 0, 6720, 3600, 6720, 0, 0, "", V},
    {"docmodele", 3, 1, "Picture3(24)", G::ToolBoxBar, 0, 1020, 3610, 1335, 0, 0, "", V},
    {"Text3", -1, 1, "Picture3(24)", G::RichText, 3975, 1050, 6675, 4920, 0, 0, "", V},
    {"Text15", 2, 1, "Picture3(24)", G::Code, 3980, 1050, 11115, 5175, 0, 0, "", C},
    {"picScrollbox", 0, 1, "Picture3(24)", G::PictureBox, 3980, 1050, 5235, 2400, 0, 0, "", C},
    {"Picimage", 0, 1, "picScrollbox(0)", G::PictureBox, 0, 0, 1815, 855, 0, 0, "", C},
    {"VscScroll", 0, 1, "picScrollbox(0)", G::VScrollBar, 9720, 0, 195, 5895, 0, 0, "", V},
    {"HscScroll", 0, 1, "picScrollbox(0)", G::HScrollBar, 0, 5910, 9705, 195, 0, 0, "", V},
    {"Line3", 0, 1, "Picture3(24)", G::Line, 0, 900, 13590, 900, 0, 0, "", V},
    {"btoolbar17", 3, 1, "Picture3(24)", G::FlatBtn, 9600, 405, 1755, 360, 0, 0, "!153", V},
    {"btoolbar17", 2, 1, "Picture3(24)", G::FlatBtn, 12240, 405, 1755, 360, 0, 0, "!150", V},
    {"Line3", 16, 1, "Picture3(24)", G::Line, 9720, 250, 13800, 250, 0, 0, "", V},
    {"Picture3", 15, 1, "Picture3(0)", G::PictureBox, 840, 0, 16560, 7125, 0, 0, "", C},
    {"Combo19", -1, 1, "Picture3(15)", G::ComboBox, 0, 260, 3610, 330, 0, 0, "", V},
    {"btoolbar7", 4, 1, "Picture3(15)", G::FlatBtn, 0, 640, 1750, 330, 0, 0, "!375", V},
    {"btoolbar7", 5, 1, "Picture3(15)", G::FlatBtn, 1860, 640, 1750, 330, 0, 0, "!25", V},
    {"Line3", 8, 1, "Picture3(15)", G::Line, 4020, 760, 13700, 760, 0, 0, "", V},
    {"Line3", 34, 1, "Picture3(15)", G::Line, 3760, 270, 3760, 4740, 0, 0, "", V},
    {"btoolbar7", 0, 1, "Picture3(15)", G::FlatBtn, 1240, 5640, 1150, 360, 0, 0, "!25", V},
    {"btoolbar7", 6, 1, "Picture3(15)", G::FlatBtn, 0, 5640, 1150, 360, 0, 0, "!40", V},
    {"btoolbar7", 8, 1, "Picture3(15)", G::FlatBtn, 2470, 5640, 1150, 360, 0, 0, "!37", V},
    {"Line3", 7, 1, "Picture3(15)", G::Line, 0, 5000, 3600, 5000, 0, 0, "", V},
    {"docmodele", 0, 1, "Picture3(15)", G::ToolBoxBar, 0, 1020, 3610, 1335, 0, 0, "", V},
    {"Text15", 3, 1, "Picture3(15)", G::Code, 3960, 260, 8400, 4050, 0, 0, "", V},
    {"btoolbar7", 1, 1, "Picture3(15)", G::FlatBtn, 9000, 360, 1545, 360, 0, 0, "!184", V},
    {"btoolbar7", 2, 1, "Picture3(15)", G::FlatBtn, 10320, 600, 1545, 360, 0, 0, "!139", V},
    {"btoolbar7", 3, 1, "Picture3(15)", G::FlatBtn, 12480, 480, 1545, 360, 0, 0, "!3", V},
    {"btoolbar7", 7, 1, "Picture3(15)", G::FlatBtn, 13680, 600, 1545, 360, 0, 0, "!409", C},
    {"btoolbar7", 9, 1, "Picture3(15)", G::FlatBtn, 6960, 480, 1695, 360, 0, 0, "!162", V},

    // The utilities panel.
    {"Picture3", 20, 1, "Picture3(0)", G::PictureBox, 360, 0, 14520, 10815, 0, 0, "", C},
    {"Label7", 3, 1, "Picture3(20)", G::Label, 0, 220, 6300, 255, 0, 0, "!200", V},
    {"Combo1", 12, 1, "Picture3(20)", G::ComboBox, 0, 600, 2060, 330, 0, 0, "", V},
    {"Combo1", 13, 1, "Picture3(20)", G::ComboBox, 2120, 600, 2060, 330, 0, 0, "", V},
    {"Combo1", 16, 1, "Picture3(20)", G::ComboBox, 4240, 600, 2060, 330, 0, 0, "", V},
    {"picScrollbox", 1, 1, "Picture3(20)", G::PictureBox, 0, 960, 6300, 3840, 0, 0, "", V},
    {"Picimage", 1, 1, "picScrollbox(1)", G::PictureBox, 2400, 1440, 1815, 855, 0, 0, "", C},
    {"VscScroll", 1, 1, "picScrollbox(1)", G::VScrollBar, 6000, 0, 195, 5895, 0, 0, "", C},
    {"HscScroll", 1, 1, "picScrollbox(1)", G::HScrollBar, 0, 3000, 9705, 195, 0, 0, "", C},
    {"Text9", 18, 1, "Picture3(20)", G::TextBox, 360, 5160, 5220, 330, 0, 0, "", V},
    {"btoolbar17", 52, 1, "Picture3(20)", G::FlatBtn, 0, 5160, 260, 330, 0, 0, "+", V},
    {"btoolbar17", 19, 1, "Picture3(20)", G::FlatBtn, 5680, 5160, 260, 330, 0, 0, "", V},
    {"btoolbar17", 49, 1, "Picture3(20)", G::FlatBtn, 6040, 5160, 260, 330, 0, 0, "", V},
    {"Label7", 4, 1, "Picture3(20)", G::Label, 0, 5880, 6300, 255, 0, 0, "!218", V},
    {"Combo1", 14, 1, "Picture3(20)", G::ComboBox, 0, 6240, 2060, 330, 0, 0, "", V},
    {"Combo1", 15, 1, "Picture3(20)", G::ComboBox, 2120, 6280, 2060, 330, 0, 0, "", V},
    {"Combo1", 17, 1, "Picture3(20)", G::ComboBox, 4240, 6240, 2060, 330, 0, 0, "", V},
    {"picScrollbox", 2, 1, "Picture3(20)", G::PictureBox, 0, 6600, 6300, 960, 0, 0, "", V},
    {"Picimage", 2, 1, "picScrollbox(2)", G::PictureBox, 2040, 1440, 1815, 855, 0, 0, "", C},
    {"VscScroll", 2, 1, "picScrollbox(2)", G::VScrollBar, 6000, 0, 195, 5895, 0, 0, "", C},
    {"HscScroll", 2, 1, "picScrollbox(2)", G::HScrollBar, 0, 3000, 9705, 195, 0, 0, "", C},
    {"Text9", 19, 1, "Picture3(20)", G::TextBox, 360, 8040, 5220, 330, 0, 0, "", V},
    {"btoolbar17", 53, 1, "Picture3(20)", G::FlatBtn, 0, 8040, 260, 330, 0, 0, "+", V},
    {"btoolbar17", 50, 1, "Picture3(20)", G::FlatBtn, 5680, 8160, 260, 330, 0, 0, "", V},
    {"btoolbar17", 51, 1, "Picture3(20)", G::FlatBtn, 6040, 8160, 260, 330, 0, 0, "", V},
    {"Line3", 121, 1, "Picture3(20)", G::Line, 6520, 220, 6520, 6480, 0, 0, "", V},
    {"Line3", 124, 1, "Picture3(20)", G::Line, 6520, 220, 14400, 220, 0, 0, "", V},
    {"Vueicone", -1, 1, "Picture3(20)", G::ListView, 6780, 570, 4695, 2775, 0, 0, "", V},
    {"Combo1", 7, 1, "Picture3(20)", G::ComboBox, 10200, 220, 780, 330, 0, 0, "", V},

    // The documentation and keyword help panes.
    {"Picture3", 3, 1, "Picture3(0)", G::PictureBox, 360, 600, 16785, 7815, 0, 0, "", C},
    {"Line3", 36, 1, "Picture3(3)", G::Line, 3760, 260, 3760, 4740, 0, 0, "", V},
    {"Combo1", 11, 1, "Picture3(3)", G::ComboBox, 0, 600, 3615, 330, 0, 0, "", V},
    {"docmodele", 2, 1, "Picture3(3)", G::ToolBoxBar, 0, 1020, 3615, 1335, 0, 0, "", V},
    {"Doc3", -1, 1, "Picture3(3)", G::RichText, 3940, 255, 4845, 7065, 0, 0, "", V},
    {"Picture3", 59, 1, "Picture3(3)", G::PictureBox, 3960, 6360, 11760, 600, 0, 0, "", V},
    {"Toolbar3", -1, 1, "Picture3(59)", G::Toolbar, 60, 60, 7200, 480, 0, 0, "", V},
    {"Combo1", 3, 1, "Picture3(59)", G::ComboBox, 7380, 135, 2400, 330, 0, 0, "", V},
    {"Combo1", 4, 1, "Picture3(59)", G::ComboBox, 9840, 135, 900, 330, 0, 0, "", V},
    {"Picture18", 1, 1, "Picture3(59)", G::PictureBox, 10860, 135, 660, 330, 0, 0, "", V},
    {"Picture3", 4, 1, "Picture3(0)", G::PictureBox, 800, 0, 14295, 7335, 0, 0, "", C},
    {"Line3", 31, 1, "Picture3(4)", G::Line, 0, 900, 12720, 900, 0, 0, "", V},
    {"Line3", 33, 1, "Picture3(4)", G::Line, 2520, 1100, 2520, 4560, 0, 0, "", V},
    {"Line3", 39, 1, "Picture3(4)", G::Line, 5260, 260, 5260, 6000, 0, 0, "", V},
    {"RFText1", -1, 1, "Picture3(4)", G::RichText, 5505, 1095, 8805, 5385, 0, 0, "", V},
    {"Onglet5", -1, 1, "Picture3(4)", G::KLBTab, 5505, 700, 8805, 380, 0, 0, "", C},
    {"Picture3", 60, 1, "Picture3(4)", G::PictureBox, 5400, 6000, 6800, 600, 0, 0, "", V},
    {"Toolbar2", -1, 1, "Picture3(60)", G::Toolbar, 60, 60, 3240, 480, 0, 0, "", V},
    {"Combo1", 1, 1, "Picture3(60)", G::ComboBox, 3420, 135, 2280, 330, 0, 0, "", V},
    {"Combo1", 2, 1, "Picture3(60)", G::ComboBox, 5760, 135, 900, 330, 0, 0, "", V},
    {"Picture3", 5, 1, "Picture3(4)", G::PictureBox, 0, 1140, 2480, 6300, 0, 0, "", V},
    {"List1", 0, 1, "Picture3(5)", G::ListBox, -10, -10, 2500, 6330, 0, 0, "", V},
    {"Picture3", 7, 1, "Picture3(4)", G::PictureBox, 2560, 1140, 2480, 6300, 0, 0, "", V},
    {"List1", 1, 1, "Picture3(7)", G::ListBox, -10, -10, 2500, 6330, 0, 0, "", V},

    // The window designer.
    {"Picture3", 10, 1, "Picture3(0)", G::PictureBox, 800, 0, 17655, 10695, 0, 0, "", C},
    {"Picture3", 11, 1, "Picture3(10)", G::PictureBox, 0, 260, 9735, 7980, 0, 0, "", VP},
    {"Coolwindows", -1, 1, "Picture3(11)", G::PictureBox, 600, 600, 6000, 4500, 0, 0, "", C},
    {"FlatScrollBar1", -1, 1, "Picture3(10)", G::HScrollBar, 40, 260, 9855, 255, 0, 0, "", V},
    {"FlatScrollBar2", -1, 1, "Picture3(10)", G::VScrollBar, 10440, 260, 255, 9855, 0, 0, "", V},
    {"Selpage", -1, 1, "Picture3(10)", G::UpDown, 8760, 260, 855, 255, 0, 0, "", V},
    {"Line3", 42, 1, "Picture3(10)", G::Line, 0, 0, 4800, 0, 0, 0, "", V},
    {"Picture3", 12, 1, "Picture3(10)", G::PictureBox, 12440, 270, 4840, 8895, 0, 0, "", V},
    {"Combo26", -1, 1, "Picture3(12)", G::ComboBox, 0, 0, 4840, 330, 0, 0, "", V},
    {"Picture3", 29, 1, "Picture3(12)", G::PictureBox, 0, 360, 4840, 2160, 0, 0, "", V},
    {"Text4", 0, 2, "Picture3(29)", G::TextBox, 2400, 120, 2300, 330, 0, 390, "", V},
    {"Check1", 1, 1, "Picture3(29)", G::CheckBox, 120, 900, 2200, 300, 0, 0, "!199", V},
    {"Text4", 2, 2, "Picture3(29)", G::TextBox, 2400, 900, 2300, 330, 0, 390, "", V},
    {"Check1", 2, 1, "Picture3(29)", G::CheckBox, 120, 1680, 2200, 300, 0, 0, "!370", V},
    {"Check1", 0, 1, "Picture3(29)", G::CheckBox, 120, 2070, 2200, 300, 0, 0, "!371", V},
    {"Text4", 8, 1, "Picture3(29)", G::TextBox, 2400, 2070, 1100, 330, 0, 0, "", V},
    {"Combo18", -1, 1, "Picture3(29)", G::ComboBox, 3600, 2070, 1100, 330, 0, 0, "", V},
    {"Text4", 4, 4, "Picture3(29)", G::TextBox, 2400, 2460, 2300, 330, 0, 390, "", V},
    {"Check1", 3, 1, "Picture3(29)", G::CheckBox, 120, 4020, 2200, 300, 0, 0, "!199", V},
    {"Text4", 9, 1, "Picture3(29)", G::TextBox, 2400, 4020, 2300, 330, 0, 0, "", V},
    {"Text4", 25, 2, "Picture3(29)", G::TextBox, 2400, 4410, 2300, 330, 0, 390, "", V},
    {"btoolbar17", 30, 1, "Picture3(29)", G::FlatBtn, 120, 5280, 2200, 360, 0, 0, "!147", V},
    {"Picture3", 28, 1, "Picture3(12)", G::PictureBox, 0, 360, 4840, 3615, 0, 0, "", C},
    {"Combo27", -1, 1, "Picture3(28)", G::ComboBox, 2400, 120, 2300, 330, 0, 0, "", V},
    {"Combo30", -1, 1, "Picture3(28)", G::ComboBox, 2400, 510, 2300, 330, 0, 0, "", V},
    {"Text4", 10, 6, "Picture3(28)", G::TextBox, 2400, 900, 2300, 330, 0, 390, "", V},
    {"Check1", 6, 1, "Picture3(28)", G::CheckBox, 120, 3240, 2200, 300, 0, 0, "!371", V},
    {"Text4", 16, 1, "Picture3(28)", G::TextBox, 2400, 3240, 1100, 330, 0, 0, "", V},
    {"Combo31", -1, 1, "Picture3(28)", G::ComboBox, 3600, 3240, 1100, 330, 0, 0, "", V},
    {"Picture3", 18, 1, "Picture3(12)", G::PictureBox, 0, 360, 4840, 3255, 0, 0, "", C},
    {"Text4", 17, 1, "Picture3(18)", G::TextBox, 2400, 120, 1100, 330, 0, 0, "", V},
    {"Combo32", -1, 1, "Picture3(18)", G::ComboBox, 3600, 120, 1100, 330, 0, 0, "", V},
    {"Text4", 18, 2, "Picture3(18)", G::TextBox, 2400, 510, 2300, 330, 0, 390, "", V},
    {"Combo33", -1, 1, "Picture3(18)", G::ComboBox, 2400, 1290, 2300, 330, 0, 0, "", V},
    {"Text4", 20, 4, "Picture3(18)", G::TextBox, 2400, 1680, 2300, 330, 0, 390, "", V},
    {"Combo3", 1, 1, "Picture3(12)", G::ComboBox, 0, 6840, 2300, 330, 0, 0, "", V},
    {"btoolbar17", 7, 1, "Picture3(12)", G::FlatBtn, 0, 7420, 1570, 360, 0, 0, "!40", V},
    {"btoolbar17", 45, 1, "Picture3(12)", G::FlatBtn, 1630, 7425, 1570, 360, 0, 0, "!147", V},
    {"btoolbar17", 9, 1, "Picture3(12)", G::FlatBtn, 3240, 7125, 1575, 360, 0, 0, "!18", V},
    {"Picture3", 14, 1, "Picture3(10)", G::PictureBox, 11120, 270, 4840, 9170, 0, 0, "", C},
    {"Combo21", -1, 1, "Picture3(14)", G::ComboBox, 0, 0, 2380, 330, 0, 0, "", V},
    {"Combo14", -1, 1, "Picture3(14)", G::ComboBox, 2460, 0, 2380, 330, 0, 0, "", V},
    {"Text11", 0, 16, "Picture3(14)", G::TextBox, 0, 420, 2380, 330, 0, 390, "", V},
    {"Combo22", 0, 16, "Picture3(14)", G::ComboBox, 2420, 420, 2420, 330, 0, 390, "", V},
    {"Combo23", -1, 1, "Picture3(14)", G::ComboBox, 0, 6720, 2380, 330, 0, 0, "", C},
    {"Combo20", -1, 1, "Picture3(14)", G::ComboBox, 2460, 6720, 1500, 330, 0, 0, "", C},
    {"Combo3", 5, 1, "Picture3(14)", G::ComboBox, 4020, 6720, 820, 330, 0, 0, "", C},
    {"btoolbar17", 10, 1, "Picture3(14)", G::FlatBtn, 0, 6800, 1570, 360, 0, 0, "!362", V},
    {"btoolbar17", 11, 1, "Picture3(14)", G::FlatBtn, 1630, 6800, 1570, 360, 0, 0, "!25", V},
    {"btoolbar17", 46, 1, "Picture3(14)", G::FlatBtn, 3240, 6800, 1575, 360, 0, 0, "!18", V},
    {"Picture3", 1, 1, "Picture3(10)", G::PictureBox, 7000, 240, 4840, 9170, 0, 0, "", C},
    {"docmodele", 1, 1, "Picture3(1)", G::ToolBoxBar, 0, 0, 4845, 2295, 0, 0, "", V},
    {"Text11", 16, 16, "Picture3(1)", G::TextBox, 2420, 420, 2380, 330, 0, 390, "", C},
    {"btoolbar17", 16, 1, "Picture3(1)", G::FlatBtn, 0, 7000, 1560, 360, 0, 0, "!40", V},
    {"btoolbar17", 17, 1, "Picture3(1)", G::FlatBtn, 1640, 7000, 1560, 360, 0, 0, "!25", V},
    {"btoolbar17", 18, 1, "Picture3(1)", G::FlatBtn, 3270, 7000, 1560, 360, 0, 0, "!18", V},

    // The program host and the video panel.
    {"Picture3", 30, 1, "Picture3(0)", G::PictureBox, 800, 0, 17175, 9375, 0, 0, "", C},
    {"Picture3", 32, 1, "Picture3(30)", G::PictureBox, 0, 270, 7215, 6375, 0, 0, "", V},
    {"Video1", -1, 1, "Picture3(32)", G::Video, 0, -15, 7140, 6240, 0, 0, "", V},
    {"btoolbar17", 42, 1, "Picture3(30)", G::FlatBtn, 0, 6840, 1575, 360, 0, 0, "||", V},
    {"btoolbar17", 43, 1, "Picture3(30)", G::FlatBtn, 2040, 6840, 1335, 360, 0, 0, ">", V},
    {"btoolbar17", 44, 1, "Picture3(30)", G::FlatBtn, 3600, 6840, 1335, 360, 0, 0, "[]", V},
    {"btoolbar17", 12, 1, "Picture3(30)", G::FlatBtn, 5160, 6960, 1455, 360, 0, 0, "<>", V},
    {"Line3", 70, 1, "Picture3(30)", G::Line, 5520, 270, 5520, 7440, 0, 0, "", V},
    {"Line3", 74, 1, "Picture3(30)", G::Line, 0, 8000, 4800, 8000, 0, 0, "", V},
    {"Picture3", 31, 1, "Picture3(30)", G::PictureBox, 9440, 240, 4840, 8415, 0, 0, "", V},
    {"docmodele", 4, 1, "Picture3(31)", G::ToolBoxBar, 0, 630, 4830, 1335, 0, 0, "", V},
    {"btoolbar17", 35, 3, "Picture3(31)", G::FlatBtn, 0, 120, 1570, 360, 1630, 0, "", V},
    {"btoolbar17", 40, 1, "Picture3(31)", G::FlatBtn, 0, 3360, 1570, 360, 0, 0, "!150", V},
    {"btoolbar17", 38, 1, "Picture3(31)", G::FlatBtn, 1630, 2640, 1570, 360, 0, 0, "!153", V},
    {"btoolbar17", 39, 1, "Picture3(31)", G::FlatBtn, 3260, 2640, 1570, 360, 0, 0, "!25", V},
    {"Line3", 73, 1, "Picture3(31)", G::Line, 0, 2160, 4800, 2160, 0, 0, "", V},

    // ---- Panels placed on the window over the work area.
    {"Picture3", 9, 1, "", G::PictureBox, 720, 4200, 9440, 4310, 0, 0, "", C}, // class configuration
    {"Combo34", -1, 1, "Picture3(9)", G::ComboBox, 240, 120, 1200, 330, 0, 0, "", V},
    {"Check6", 0, 9, "Picture3(9)", G::CheckBox, 240, 600, 1800, 300, 0, 390, "", V},
    {"Check7", 0, 9, "Picture3(9)", G::CheckBox, 2100, 600, 300, 300, 0, 390, "", V},
    {"Check8", 0, 9, "Picture3(9)", G::CheckBox, 2460, 600, 300, 300, 0, 390, "", V},
    {"aText1", 0, 9, "Picture3(9)", G::TextBox, 2820, 585, 3600, 330, 0, 390, "", V},
    {"Combo35", 0, 9, "Picture3(9)", G::ComboBox, 6540, 585, 1800, 330, 0, 390, "", V},
    {"btoolbar17", 22, 1, "Picture3(9)", G::FlatBtn, 8460, 585, 840, 360, 0, 0, "!175", V},
    {"btoolbar17", 20, 1, "Picture3(9)", G::FlatBtn, 8460, 1035, 840, 360, 0, 0, "!409", V},
    {"Picture3", 16, 1, "", G::PictureBox, 1440, 5770, 10940, 6885, 0, 0, "", C}, // class bank
    {"docmodele", 6, 1, "Picture3(16)", G::ToolBoxBar, 120, 120, 3600, 6645, 0, 0, "", V},
    {"Text15", 6, 1, "Picture3(16)", G::TextBox, 3840, 120, 6980, 6165, 0, 0, "", V},
    {"btoolbar17", 23, 7, "Picture3(16)", G::FlatBtn, 3840, 6405, 940, 360, 1000, 0, "", V},
    {"Picture3", 21, 1, "", G::PictureBox, 800, 5160, 10600, 5960, 0, 0, "", C}, // program manager
    {"MMenub7", -1, 1, "Picture3(21)", G::Toolbar, 120, 120, 10360, 420, 0, 0, "", V},
    {"Toolbar6", -1, 1, "Picture3(21)", G::Toolbar, 120, 600, 1200, 420, 0, 0, "", V},
    {"Picture3", 25, 1, "Picture3(21)", G::PictureBox, 120, 1140, 5120, 4200, 0, 0, "", V},
    {"Combo4", -1, 1, "Picture3(25)", G::ListBox, 120, 120, 4880, 3960, 0, 0, "", V},
    {"Picture3", 26, 1, "Picture3(21)", G::PictureBox, 5360, 1140, 5120, 4200, 0, 0, "", V},
    {"Combo2", -1, 1, "Picture3(26)", G::ListBox, 120, 120, 4880, 3960, 0, 0, "", V},
    {"xLabel3", 0, 6, "Picture3(21)", G::FlatBtn, 120, 5460, 1640, 360, 1740, 0, "", V},
    {"Picture33", -1, 1, "", G::PictureBox, 3240, 3120, 16455, 6735, 0, 0, "", C}, // program host
    {"Toolbar5", -1, 1, "Picture33", G::Toolbar, 0, 0, 13000, 480, 0, 0, "", V},
    {"Animat3", -1, 1, "Picture33", G::Animation, 13560, 120, 1335, 255, 0, 0, "", V},
    {"btoolbar17", 48, 1, "Picture33", G::FlatBtn, 15720, 60, 360, 360, 0, 0, "", V},
    {"RCManager", -1, 1, "Picture33", G::RichText, 0, 540, 16455, 6195, 0, 0, "", V},
    {"Picture3", 67, 1, "", G::PictureBox, 5040, 1800, 17055, 8775, 0, 0, "", C}, // memo notes
    {"Bnote", 1, 1, "Picture3(67)", G::FlatBtn, 7860, 360, 320, 330, 0, 0, "x", V},
    {"Bnote", 2, 1, "Picture3(67)", G::FlatBtn, 12400, 360, 320, 330, 0, 0, "+", V},
    {"Bnote", 3, 1, "Picture3(67)", G::FlatBtn, 360, 360, 1500, 330, 0, 0, "!192", V},
    {"Bnote", 4, 1, "Picture3(67)", G::FlatBtn, 1920, 360, 1500, 330, 0, 0, "!40", V},
    {"Bnote", 5, 1, "Picture3(67)", G::FlatBtn, 3480, 360, 1500, 330, 0, 0, "!25", V},
    {"Bnote", 6, 1, "Picture3(67)", G::FlatBtn, 5040, 360, 1500, 330, 0, 0, "!37", V},
    {"Bnote", 7, 1, "Picture3(67)", G::FlatBtn, 6600, 360, 1140, 330, 0, 0, "!18", V},
    {"Combo3", 10, 1, "Picture3(67)", G::ComboBox, 8280, 360, 615, 330, 0, 0, "", V},
    {"Combo3", 9, 1, "Picture3(67)", G::ComboBox, 9600, 360, 2740, 330, 0, 0, "", V},
    {"Text15", 12, 1, "Picture3(67)", G::TextBox, 360, 980, 8415, 7575, 0, 0, "", V},
    {"Picture3", 68, 1, "Picture3(67)", G::PictureBox, 9600, 980, 3135, 7335, 0, 0, "", V},
    {"List1", 8, 1, "Picture3(68)", G::ListBox, -10, -10, 3160, 3180, 0, 0, "", V},
    {"Line3", 118, 1, "Picture3(67)", G::Line, 9600, 820, 12735, 820, 0, 0, "", V},
    {"Line3", 119, 1, "Picture3(67)", G::Line, 9120, 360, 9120, 8400, 0, 0, "", V},
    {"Line3", 120, 1, "Picture3(67)", G::Line, 360, 820, 9000, 820, 0, 0, "", V},
    {"Line3", 122, 1, "Picture3(67)", G::Line, 360, 300, 9000, 300, 0, 0, "", V},

    // ---- The desk, over everything (pixels inside).
    {"Picture3", 41, 1, "", G::PictureBox, 0, 0, 19200, 10800, 0, 0, "", VP},
    {"ListView1", -1, 1, "Picture3(41)", G::ListView, 0, 480, 19200, 10320, 0, 0, "", V},
    {"Animat1", -1, 1, "Picture3(41)", G::Animation, 8617, 4000, 1965, 1965, 0, 0, "", C},
    {"Picture3", 42, 1, "Picture3(41)", G::PictureBox, 0, 1800, 4560, 6240, 0, 0, "", C}, // desk lists
    {"Shape1", 3, 1, "Picture3(42)", G::Shape, 60, 600, 4440, 5040, 0, 0, "", V},
    {"Bbureau", 0, 1, "Picture3(42)", G::CoolListBox, 120, 720, 4300, 4800, 0, 0, "", V},
    {"Bbureau", 1, 1, "Picture3(42)", G::CoolListBox, 120, 720, 4300, 4800, 0, 0, "", C},
    {"Shape1", 4, 1, "Picture3(42)", G::Shape, 3600, 5760, 360, 360, 0, 0, "", V},
    {"Shape1", 5, 1, "Picture3(42)", G::Shape, 4020, 5760, 360, 360, 0, 0, "", V},
    {"Picture3", 48, 1, "Picture3(41)", G::PictureBox, 5332, 2550, 8535, 5700, 0, 0, "", C}, // client mode
    {"Combo35", 9, 1, "Picture3(48)", G::ComboBox, 480, 480, 1200, 330, 0, 0, "", V},
    {"Picture3", 45, 1, "Picture3(41)", G::PictureBox, 4920, 1800, 7200, 6240, 0, 0, "", P}, // icon chooser
    {"Shape1", 6, 1, "Picture3(45)", G::Shape, 150, 120, 6900, 6000, 0, 0, "", V},
    {"Bvueicone", -1, 1, "Picture3(45)", G::ListView, 300, 240, 6600, 5760, 0, 0, "", V},
    {"Picture3", 46, 1, "Picture3(41)", G::PictureBox, 4920, 1800, 7680, 6240, 0, 0, "", P}, // library
    {"Label4", 32, 1, "Picture3(46)", G::Label, 300, 120, 7080, 300, 0, 0, "", V},
    {"Combo1", 8, 1, "Picture3(46)", G::ComboBox, 300, 480, 3000, 330, 0, 0, "", V},
    {"Combo1", 9, 1, "Picture3(46)", G::ComboBox, 3420, 480, 3000, 330, 0, 0, "", V},
    {"Line3", 66, 1, "Picture3(46)", G::Line, 300, 900, 7380, 900, 0, 0, "", V},
    {"Shape1", 8, 1, "Picture3(46)", G::Shape, 150, 960, 3540, 5100, 0, 0, "", V},
    {"Shape1", 9, 1, "Picture3(46)", G::Shape, 3840, 960, 3540, 5100, 0, 0, "", V},
    {"List1", 4, 1, "Picture3(46)", G::ListBox, 300, 1080, 3240, 4860, 0, 0, "", V},
    {"List1", 5, 1, "Picture3(46)", G::ListBox, 3990, 1080, 3240, 4860, 0, 0, "", V},
    {"Line3", 75, 1, "Picture3(46)", G::Line, 300, 6120, 7380, 6120, 0, 0, "", V},
    {"Picture3", 63, 1, "Picture3(41)", G::PictureBox, 4920, 1800, 7680, 6240, 0, 0, "", P}, // online site
    {"Label4", 33, 1, "Picture3(63)", G::Label, 300, 120, 7080, 300, 0, 0, "", V},
    {"Combo1", 10, 1, "Picture3(63)", G::ComboBox, 300, 480, 4200, 330, 0, 0, "", V},
    {"btoolbar7", 14, 1, "Picture3(63)", G::FlatBtn, 4620, 465, 1320, 360, 0, 0, "!139", V},
    {"btoolbar7", 15, 1, "Picture3(63)", G::FlatBtn, 6060, 465, 1320, 360, 0, 0, "!18", V},
    {"Line3", 94, 1, "Picture3(63)", G::Line, 300, 900, 7380, 900, 0, 0, "", V},
    {"Shape1", 2, 1, "Picture3(63)", G::Shape, 150, 960, 3540, 5100, 0, 0, "", V},
    {"Shape1", 11, 1, "Picture3(63)", G::Shape, 3840, 960, 3540, 5100, 0, 0, "", V},
    {"List1", 6, 1, "Picture3(63)", G::ListBox, 300, 1080, 3240, 4860, 0, 0, "", V},
    {"List1", 7, 1, "Picture3(63)", G::ListBox, 3990, 1080, 3240, 4860, 0, 0, "", V},
    {"Line3", 96, 1, "Picture3(63)", G::Line, 300, 6120, 7380, 6120, 0, 0, "", V},
    {"Picture3", 55, 1, "Picture3(41)", G::PictureBox, 12960, 1800, 9900, 6240, 0, 0, "", P}, // comments
    {"Shape1", 10, 1, "Picture3(55)", G::Shape, 240, 120, 9420, 6000, 0, 0, "", V},
    {"TextCom", 0, 1, "Picture3(55)", G::RichText, 480, 240, 9180, 5760, 0, 0, "", V},
    {"Picture3", 50, 1, "Picture3(41)", G::PictureBox, 12960, 1800, 6000, 6240, 0, 0, "", P}, // memo note
    {"Shape1", 7, 1, "Picture3(50)", G::Shape, 240, 120, 5520, 6000, 0, 0, "", V},
    {"TextCom", 1, 1, "Picture3(50)", G::RichText, 480, 240, 5100, 5760, 0, 0, "", V},
    {"Picture3", 57, 1, "Picture3(41)", G::PictureBox, 15900, 480, 3300, 3630, 0, 0, "", P}, // side bar
    {"Label2", 7, 4, "Picture3(57)", G::Label, 420, 150, 2700, 270, 0, 330, "", V},
    {"Label2", 12, 2, "Picture3(57)", G::Label, 420, 1470, 2700, 270, 0, 330, "", V},
    {"Label2", 56, 2, "Picture3(57)", G::Label, 420, 2130, 2700, 270, 0, 330, "", V},
    {"Label2", 14, 1, "Picture3(57)", G::Label, 420, 2790, 2700, 270, 0, 0, "", V},
    {"Picture3", 44, 1, "Picture3(57)", G::PictureBox, 0, 0, 3300, 3630, 0, 0, "", C}, // the desks
    {"Image4", 17, 12, "Picture3(44)", G::Image, 120, 135, 240, 240, 0, 285, "", V},
    {"Label2", 15, 12, "Picture3(44)", G::Label, 420, 120, 2700, 255, 0, 285, "", V},
    {"Barsys1", -1, 1, "Picture3(41)", G::PictureBox, 0, 0, 19200, 480, 0, 0, "", VP},
    {"Image4", 3, 1, "Barsys1", G::Image, 0, 0, 828, 480, 0, 0, "", V},
    {"Image4", 29, 1, "Barsys1", G::Image, 0, 0, 828, 480, 0, 0, "", C},
    {"Image2", 22, 1, "Barsys1", G::Image, 828, 0, 240, 480, 0, 0, "", V},
    {"Image2", 21, 1, "Barsys1", G::Image, 1068, 0, 18132, 480, 0, 0, "", V},
    {"Image1", 10, 16, "Barsys1", G::Image, 720, 60, 360, 360, 570, 0, "", C},
    {"Image1", 26, 1, "Barsys1", G::Image, 18000, 120, 240, 240, 0, 0, "", C},
    {"Label7", 0, 1, "Barsys1", G::Label, 14400, 120, 4200, 255, 0, 0, "1", V},
    {"Image4", 30, 1, "Barsys1", G::Image, 18840, 120, 240, 240, 0, 0, "", V},
    {"Label7", 1, 1, "Barsys1", G::Label, 18240, 120, 960, 255, 0, 0, "", V},
};

} // namespace

// Gives the rows as they are written, a run still counting as one row. A row reads: name, first
// index (-1 for a control outside any array), number of members, full name of the container (""
// for the window itself), kind, four figures for the place, the step across and the step down
// between members, caption, flags. A new row must come after its container's row and must not
// claim an index that another row of the same name covers: Image1 runs from 10 for 16 members, so
// it ends at 25, and index 26 has a row of its own.
const std::vector<ConceptionControle>& conceptionFrmVexo()
{
    // A reference to the one table, not a copy, so row addresses taken here are the same as those
    // in the members' list. The table is filled during the start-up of the program's static
    // objects; the initialiser of a static object in another source file must not rely on it being
    // ready.
    return lignes;
}

// Writes a control's full name, with the index in parentheses when it has one: "Picture3" with 43
// gives "Picture3(43)", and "Barsys1" with -1 stays "Barsys1". The container column of the table
// is written in exactly this form, so a change to the format here must be made there too, or the
// names no longer match. The parentheses also keep names apart: member 3 of Picture3 is
// "Picture3(3)", while the separate control "Picture33" has no index at all.
std::string nomcomplet(std::string_view nom, int index)
{
    // The result owns its text, so it outlives the view it was made from.
    std::string n(nom);
    // Zero is a real index and gets its parentheses, as in "Shape2(0)"; only a negative index
    // means a control outside an array.
    if (index >= 0)
        n += "(" + std::to_string(index) + ")";
    return n;
}

// Unfolds the table into one entry per control, in row order and, within a row, by rising index.
// Each entry carries the member's own index and place; its name, container, kind, caption and
// flags are read through the pointer to the row. Since a container's row comes before the rows
// placed in it, code that walks this list in order meets each container before its contents.
// Places count from the container's own corner: Picture3(22) starts at 13380 and is 4850 wide,
// which reaches the 18230 width of Picture3(0), itself placed at 790 on the window.
std::vector<MembreConception> membresConception()
{
    // Built anew on each call, so a caller may reorder or change its own list without touching the
    // table or another caller's list. The rows behind the pointers stay shared and constant.
    std::vector<MembreConception> membres;
    // The loop variable must stay a reference: its address goes into the result, and the address
    // of a copy would be dead at the end of each pass. Taken from the table itself, which is
    // constant and never grows, the address stays good for as long as the program's static data
    // lives.
    for (const ConceptionControle& l : lignes) {
        // A run covers consecutive indexes at one even step, so a gap in the numbering needs a new
        // row even where the spacing goes on. The launcher bar shows this: Image2 0 to 12 is one
        // row of 13 ending at 60 + 12 x 480 = 5820, and members 19, 23 and 28 follow in rows of
        // their own at 6300, 6780 and 7260. The calculator's digits are split for the other
        // reason, a new line of keys: runs of three start at 7, 4 and 1.
        for (int k = 0; k < l.nombre; ++k) {
            // The first member has k = 0 and stands exactly where the row says; each later one is
            // a step further. In the right-hand column member 15 of Label19 lands at 1200 + 15 x
            // 420 = 7500. Arrays that form the lines of one panel share their step: Label19,
            // Combo11 and Text10 all go down by 420, and LabelA1, CheckA, Text9, CommA1 and CommD1
            // all by 390. Changing the step of one of them alone makes its members drift away from
            // their neighbours, a little more on each line.
            const int32_t dx = l.pasx * k, dy = l.pasy * k;
            // The last two of the four place figures mean different things. For a line they are
            // the second end point, as in Line3(44), which goes from 120, 1100 to 840, 1100; for
            // the other kinds they are the width and the height.
            const bool ligne = l.genre == Genre::Line;
            // The start point of a member moves by the offset in both cases. A line's second end
            // has to move with it, or the line would change its length and slope; a width or
            // height must stay, or each member would be larger than the one before. For xLabel3,
            // six buttons from 120 by steps of 1740, member 2 gets x = 120 + 3480 = 3600 and keeps
            // the width 1640. An index of -1 is passed on unchanged whatever k is, so a row
            // without an index should keep a count of 1, as those of the table do; a second member
            // would carry the same name as the first.
            membres.push_back({&l, l.index < 0 ? -1 : l.index + k, l.a + dx, l.b + dy, l.c + (ligne ? dx : 0),
                               l.d + (ligne ? dy : 0)});
        }
    }
    // The members of one run share a single row and so a single caption and one set of flags. A
    // control that needs its own caption or starting state therefore has its own row: the
    // calculator's operator keys are written one by one with "/", "X", "-" and "+", while a run of
    // digits has an empty caption in the table. Captions beginning with "!" are handed on as they
    // stand; nothing in these functions interprets them.
    return membres;
}

} // namespace Module1
