// The places of the main window's controls as the layout routine works on
// them: exact values in each container's units (twips, or pixels inside
// the desk, the system bar, the top bar and the desk's panels), which the
// window then gives its controls, rounded to whole pixels.
//
// A width or height below 0 is refused: the control keeps its value, as
// the controls do. A list box asked for a height takes the height of whole
// rows that its `hauteurliste` answers.
#pragma once

#include "desk/conception_frmvexo.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Module1
{

class Disposition;

class Place
{
public:
    double left() const { return a_; }
    double top() const { return b_; }
    double width() const { return c_; }
    double height() const { return d_; }
    void setLeft(double v) { a_ = v; }
    void setTop(double v) { b_ = v; }
    void setWidth(double v);
    void setHeight(double v);
    // A line's ends.
    double x1() const { return a_; }
    double y1() const { return b_; }
    double x2() const { return c_; }
    double y2() const { return d_; }
    void setX1(double v) { a_ = v; }
    void setY1(double v) { b_ = v; }
    void setX2(double v) { c_ = v; }
    void setY2(double v) { d_ = v; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // The inner size in the units of what the control holds.
    double scaleWidth() const;
    double scaleHeight() const;

    // What the routine sets besides the place: the tab length of a tab bar
    // (pixels), the fixed tab length of the upright tab strip (twips), a
    // caption, the wrap width of a rich text box (twips).
    int lenTab = 0;
    double longueurOnglet = 0;
    std::string legende;
    double margeDroite = 0;

    const std::string& nom() const { return nom_; }
    Genre genre() const { return genre_; }
    const Place* parent() const { return parent_; }
    bool pixelsDedans() const { return pixels_; } // what it holds measures in pixels
    bool pixelsAutour() const { return parent_ && parent_->pixels_; }

private:
    friend class Disposition;
    std::string nom_;
    Genre genre_ = Genre::PictureBox;
    Place* parent_ = nullptr;
    Disposition* disposition_ = nullptr;
    double a_ = 0, b_ = 0, c_ = 0, d_ = 0;
    bool visible_ = true, pixels_ = false;
};

class Disposition
{
public:
    // Every control at its design place.
    Disposition();
    Disposition(const Disposition&) = delete;
    Disposition& operator=(const Disposition&) = delete;

    // The control named so ("Picture3(22)", "Text1"). A name that the window
    // lacks gives a stand-in that keeps what is set on it, and is noted.
    Place& operator[](std::string_view nom);
    Place& operator()(std::string_view nom, int index);
    bool existe(std::string_view nom) const;
    const std::vector<std::string>& absents() const { return absents_; }

    // In the order of the design table.
    const std::vector<Place*>& places() const { return ordre_; }

    // The height that a list box takes when asked for `demandee` (in its
    // container's units); by default the height asked for.
    std::function<double(const Place& liste, double demandee)> hauteurliste;

    // Controls brought to the front by the routine, in order.
    std::vector<std::string> devant;

private:
    std::map<std::string, Place, std::less<>> places_;
    std::vector<Place*> ordre_;
    std::vector<std::string> absents_;
    std::map<std::string, Place, std::less<>> inconnues_;
};

// The layout rule for whole numbers: a is first taken to the nearest whole
// number (halves to the even one), then divided by n, truncating toward 0.
long divi(double a, long n);

// The work area as the routine records it (twips, whole numbers).
struct ZoneTravail {
    long gauche = 0, haut = 0, largeur = 0, hauteur = 0;
};

struct EntreesDisposition {
    int mode = 2;                                       // modeaffichage
    double largeur = 0;                                 // the window's ScaleWidth (twips)
    double hauteur = 0;                                 // its ScaleHeight
    int twipsParPixel = 15;                             // the screen's twips per pixel across
    std::function<void()> ceder;                        // the yield when input is pending
    std::function<void(Disposition&)> preparerfichemot; // the keyword help's empty state
};

// The layout routine of the main window: places every panel for the
// window's inner size and the display mode.
ZoneTravail disposer(Disposition& d, const EntreesDisposition& e);

// The pieces that depend on the display mode, before the layout: outside
// mode 0 the compact twins of the desk-list and icon-chooser buttons, the
// top bar's heading instead of the launcher pieces and no back-to-desk
// button; the system bar's sixteen program icons 38 pixels apart from 84
// (mode 0) or 48.
void piecesdumode(Disposition& d, int mode);

// The places that the keyword help's empty state gives (hiding, showing
// and sizing its fields).
void placerfichemot(Disposition& d);

} // namespace Module1
