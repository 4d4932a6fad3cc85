// Drawing surfaces (forms and picture boxes): a persistent picture that the
// framework's drawing methods draw into, and the device context that shares
// its pen, brush, raster operation and font.
//
// The persistent picture (`image()`) holds the background colour, the
// background picture (`picture()`) and everything drawn since the last
// `cls()`. It keeps what was drawn when the surface grows. Drawing methods
// take coordinates in the surface's scale and repaint by themselves; what
// is drawn through `hDC()` shows at the next `refresh()`. Setting the
// background colour or the picture clears the drawing, as `cls()` does.
// Drawing is always persistent: `autoRedraw` is kept for callers that read
// it back.
//
// The persistent picture costs no pixel memory while it holds the
// background colour alone: its pixels are made, at the surface's size then,
// when something is first drawn into it or read from its device context,
// and go again when it is cleared to the background colour or unloaded.
// A drawing the host puts off (`dessinerAuBesoin`) is drawn when the
// surface is first painted, read, drawn into or resized, so that what is
// read back is the same as if it had been drawn at once.
#pragma once

#include "platform/forms/unites.h"
#include "platform/gdi/blits.h"
#include "platform/gdi/dc.h"

#include <QImage>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace forms
{

class Font;

enum class TraitLigne { Simple, Boite, BoiteRemplie }; // Line, Line B, Line BF

class DrawSurface
{
public:
    virtual ~DrawSurface() = default;

    bool autoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool v) { autoRedraw_ = v; }

    // Scale of the drawing area (the inner area).
    ScaleMode scaleMode();
    void setScaleMode(ScaleMode m);
    float scaleLeft();
    float scaleTop();
    float scaleWidth();
    float scaleHeight();
    void setScaleLeft(float v);
    void setScaleTop(float v);
    void setScaleWidth(float v);
    void setScaleHeight(float v);
    // Scale (x1, y1)-(x2, y2): the corners of the inner area; no argument
    // goes back to twips.
    void scale(float x1, float y1, float x2, float y2);
    void scale();
    // Converts a length between two modes (ScaleX / ScaleY).
    float scaleX(float v, ScaleMode de, ScaleMode vers);
    float scaleY(float v, ScaleMode de, ScaleMode vers);

    float currentX();
    float currentY();
    void setCurrentX(float v);
    void setCurrentY(float v);
    int drawWidth();
    void setDrawWidth(int v); // 1 .. 32767
    int drawStyle();
    void setDrawStyle(int v); // 0 solid .. 6 inside solid
    int drawMode();
    void setDrawMode(int v); // 1 .. 16, the pen raster operations
    gdi::Couleur fillColor();
    void setFillColor(gdi::Couleur c);
    int fillStyle();
    void setFillStyle(int v); // 0 solid, 1 transparent, 2 .. 7 hatches
    bool fontTransparent();
    void setFontTransparent(bool v);

    void setPicture(const QImage& image);
    QImage picture();
    QImage image(); // the persistent picture

    void cls();
    // Line from (x1, y1) to (x2, y2) (last point left out), a box, or a
    // filled box; without a colour, the fore colour. The current point
    // becomes (x2, y2). `lineTo` starts at the current point.
    void line(float x1, float y1, float x2, float y2, std::optional<gdi::Couleur> couleur = {},
              TraitLigne trait = TraitLigne::Simple);
    void lineTo(float x2, float y2, std::optional<gdi::Couleur> couleur = {},
                TraitLigne trait = TraitLigne::Simple);
    // Circle, ellipse (aspect = height / width) or arc. Angles in radians
    // from 0 to 2 pi; a negative angle also draws the radius to that end
    // (a pie, filled by the fill style). The current point becomes the centre.
    void circle(float x, float y, float rayon, std::optional<gdi::Couleur> couleur = {},
                std::optional<double> debut = {}, std::optional<double> fin = {}, double aspect = 1.0);
    void pset(float x, float y, std::optional<gdi::Couleur> couleur = {});
    // The colour at a point; -1 outside the surface.
    long long point(float x, float y);
    // Prints at the current point; a new line brings the current point back
    // to the left edge and one line down, otherwise it moves right.
    void print(std::string_view texte, bool nouvelleLigne = true);
    float textWidth(std::string_view texte);
    float textHeight(std::string_view texte);
    // Draws a picture at (x1, y1), sized (w1, h1) (negative: the picture's
    // own size), from the source part (x2, y2, w2, h2) (negative size: to its
    // end), with a raster operation. All in the surface's scale.
    void paintPicture(const QImage& image, float x1, float y1, float w1 = -1, float h1 = -1, float x2 = 0,
                      float y2 = 0, float w2 = -1, float h2 = -1, std::uint32_t rop = gdi::SRCCOPY);

    gdi::Dc hDC();
    void refresh();

    // Draws through the device context when the surface is first painted,
    // read (Point, its picture, hDC), drawn into or resized; a clear drops
    // it. The drawing chooses on the context all it uses but the raster
    // operation, which is the one of the surface when it was put off.
    void dessinerAuBesoin(std::function<void(gdi::Dc&)> dessin);

protected:
    // What the host gives the surface.
    virtual bool surfacePrete() = 0; // loads the form when needed
    // The same where the pixels are needed (drawing, reading them, the
    // device context): a surface may make them only then.
    virtual bool surfaceFaite() { return surfacePrete(); }
    virtual QSize tailleInterieure() = 0; // pixels of the inner area
    virtual gdi::Couleur fondSurface() = 0;
    virtual gdi::Couleur encreSurface() = 0;
    virtual const Font& policeSurface() = 0;
    virtual void repeindreSurface() = 0;
    virtual Echelle& echelleSurface() = 0;

    // The host tells the surface about its life.
    void initialiserSurface(gdi::Couleur encre, int styleRemplissage); // at each load
    // Its two halves: the drawing settings and the background picture back
    // to their defaults; a blank picture the size of the inner area.
    void reinitialiserDessin(int styleRemplissage);
    void creerSurface();
    void ajusterSurface(); // the inner area changed size
    void libererSurface(); // unloaded: the pixels go
    void synchroniserDc(); // colours or font changed
    void effacerFond();    // background colour changed
    // Paints the persistent picture (for the host's widget).
    void peindreSurface(QPainter& p);
    // Called before the surface is painted or read: a host that put off
    // drawing its picture sets it now.
    virtual void avantLecture() {}

private:
    int px(double x);
    int py(double y);
    void choisirPlume(std::optional<gdi::Couleur> couleur);
    void choisirPlumeEtBrosse();
    void remettrePlume();
    // What was put off, drawn now: the host's picture and the drawings.
    void rattraper();
    void tracerDifferes();

    gdi::Bitmap magasin_;
    gdi::Dc dc_;
    QImage image_; // the background picture
    bool autoRedraw_ = true;
    double courantX_ = 0, courantY_ = 0;
    int largeurTrait_ = 1, styleTrait_ = 0, modeTrait_ = 13, styleRemplissage_ = 1;
    gdi::Couleur remplissage_ = 0;
    bool policeTransparente_ = true;
    struct Differe {
        std::function<void(gdi::Dc&)> dessin;
        int modeTrait;
    };
    std::vector<Differe> differes_;
    bool enPeinture_ = false, enRattrapage_ = false;
};

} // namespace forms
