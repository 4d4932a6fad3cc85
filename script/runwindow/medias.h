// The run-time window's picture and media parts outside the element
// registry: the frame and player of VIDEO, the two picture viewers of
// IMAGEPLAYER with their state, and the selection frames of
// SELECTIONFRAME (a frame, a cross and four guides per drawing surface).
// All hidden at load; the instructions (script/gadgets) drive them, the
// handlers here answer the user's double clicks on the viewers.
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/image.h"
#include "platform/forms/line.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"
#include "platform/media/lecteurmedia.h"
#include "platform/ocx/richtextbox.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vexo
{

class FrmVexo1;

// ---- The picture viewers' state (one per viewer: 0 the sheet's, 1 the window's).

// One album: a first-level sub-folder of the folder listed, with its files
// (full paths) and their titles (the name less its last four characters).
struct AlbumVisu {
    std::string nom;
    std::vector<std::string> chemins;
    std::vector<std::string> nomsfichiers;
};

struct EtatVisionneuse {
    std::vector<AlbumVisu> albums; // album k is albums[k - 1]
    std::string fichiercourant;    // the file last shown or double-clicked
    int16_t positioncourante = 0;  // its place on its page
    int16_t colonnes = 0, lignes = 0;
    std::string imagetexte; // the picture that stands for text pages ("" none)
};
// The engine's initialisation empties the albums and the current file of
// both; the grids and the text pictures stay.
extern std::array<EtatVisionneuse, 2> visionneuses;

// ---- The selection frames' state: per drawing target 0..25 the script and
// block run when the mouse is released on its shown frame (script 0:
// none); 1 forbids stretching frames with the right button; 1 makes the
// guides follow a dragged frame. The engine's initialisation clears them.
extern std::array<std::array<int32_t, 2>, 26> evtcadres;
extern int16_t drapcadrefixe, drapreperes;

// ---- The controls.

// A viewer: its frame (`Picture27` on the sheet, `fPicture27` on the
// window), 36 thumbnails, the zoom picture and the text box inside it.
struct PanneauVisionneuse {
    PanneauVisionneuse(forms::Conteneur& conteneur, bool fenetre);
    forms::PictureBox cadre;
    forms::ControlArray<forms::Image> vignettes;
    forms::Image zoom;
    ocx::RichTextBox texte;
};

// The cross and the guides of the selection frames (see MediasVexo).
struct ReperesCadres {
    explicit ReperesCadres(FrmVexo1& f);
    std::array<forms::ControlArray<forms::Line>, 6> lignes;
};

struct MediasVexo {
    explicit MediasVexo(FrmVexo1& f);
    ~MediasVexo();

    // VIDEO: the frame on the window and the one media player in it.
    forms::PictureBox Pvideo1;
    media::LecteurMedia Video1;
    // IMAGEPLAYER: 0 the sheet's viewer, 1 the window's.
    PanneauVisionneuse Picture27, fPicture27;
    PanneauVisionneuse& visionneuse(int n) { return n == 0 ? Picture27 : fPicture27; }
    // SELECTIONFRAME: frame n inside surface n (25 on the sheet), the cross
    // (Line1 across, Line2 down) and the guides (Line3 top, Line4 bottom,
    // Line5 left, Line6 right) inside surfaces 0..24.
    forms::ControlArray<forms::Shape> OShape;
    // Line1..Line6 (k 1..6). The six arrays come into being together when
    // one is first asked for, each surface's lines then among its
    // windowless controls just above its frame, as the load made them, and
    // designed as a load designs them; they stay for the window's later
    // loads.
    forms::ControlArray<forms::Line>& ligne(int k);
    // Whether they were made: until then every line is hidden.
    bool lignesfaites() const { return reperes_ != nullptr; }

    // At each load of the window.
    void concevoir();

private:
    void concevoirlignes();
    FrmVexo1& f_;
    std::unique_ptr<ReperesCadres> reperes_;
};

// ---- The selection frames under the mouse (target n: 0..24 a surface, 25
// the sheet, x and y in its own pixels, the sheet's x counted from its
// left edge). A press arms the dragging, a release disarms it; a move with
// the left button alone carries the frame (mode 1 by its corner, mode 2 by
// its middle), with the right button alone stretches it (unless fixed),
// always inside the surface (the page shown for the sheet); the guides
// follow while asked. The window's mouse handlers call these only while no
// run is in progress and the frame mode is on.
void armercadre(bool arme);
void suivrecadre(FrmVexo1& f, int n, int bouton, float x, float y);
// The release: the target's tag runs (left button on a surface, any on the
// sheet) when its frame shows; true when it ran.
bool relachercadre(FrmVexo1& f, int n, int bouton);
// The four guides of surface s (0..24) along its frame's edges, across the
// whole surface.
void placerreperes(FrmVexo1& f, int s);

} // namespace Vexo
