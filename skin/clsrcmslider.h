// The slider skin: paints the sliders of one form with a track made of
// three slices of a track picture (two fixed three-pixel end caps and a
// stretched middle) and a thumb from a two-cell picture (normal, hot), one
// pair of pictures per orientation, on a backdrop colour (by default the
// thumb picture's corner pixel). The skin never moves the thumb: value,
// dragging and keys stay the control's own. One object per form; a slider
// whose Tag is exactly "NO" is left alone.
//
// A control is taken when its type name contains "Slider" and its widget
// is a QSlider.
#pragma once

#include "skin/habillage_controles.h"

#include <QImage>
#include <QRect>
#include <cstdint>

class QPainter;
class QSlider;
class QWidget;

namespace forms
{
class Form;
}

namespace skin
{

class clsRCMSlider : public HabillageControles<ControleHabille>
{
public:
    clsRCMSlider();
    ~clsRCMSlider() override;

    const QImage& p_ISldVTrack() const { return pisteV_; }
    void p_ISldVTrack(const QImage& i) { pisteV_ = i; }
    const QImage& p_ISldVThumb() const { return pouceV_; }
    void p_ISldVThumb(const QImage& i) { pouceV_ = i; }
    const QImage& p_ISldHTrack() const { return pisteH_; }
    void p_ISldHTrack(const QImage& i) { pisteH_ = i; }
    const QImage& p_ISldHThumb() const { return pouceH_; }
    void p_ISldHThumb(const QImage& i) { pouceH_ = i; }
    // Stored only.
    bool p_UseToolTips() const { return infobulles_; }
    void p_UseToolTips(bool v) { infobulles_ = v; }
    // -1 at creation: the backdrop comes from the thumb picture's corner.
    // The setter reads a negative value as a system colour index in its low byte.
    std::int32_t p_BackColor() const { return fond_; }
    void p_BackColor(std::int32_t c);

    // Skins the form's sliders; nothing unless the form and all four pictures are set.
    void Attatch_Slider();

    // The backdrop colour of a slider of that orientation (RGB, red low).
    std::int32_t couleurFond(bool vertical) const;
    // The thumb cell a slider shows now (0 normal, 1 hot), -1 if not skinned.
    int celluleCurseur(const QWidget* w) const;
    // Where a slider of that size and value has its channel and its thumb.
    struct Geometrie {
        QRect canal, pouce;
    };
    static Geometrie geometrie(QSize taille, bool vertical, QSize pouce, int epaisseurPiste, int minimum,
                               int maximum, int valeur, bool inverse);
    // Paints track and thumb (cell 0 or 1) of a slider on the painter.
    void DrawSlider(QPainter& p, const Geometrie& g, bool vertical, int cellule) const;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void AttachControls();
    void ReleaseSkin();
    Geometrie geometrieDe(const QSlider* s) const;

    QImage pisteV_, pouceV_, pisteH_, pouceH_;
    bool infobulles_ = false, boutonEnfonce_ = false;
    std::int32_t fond_ = -1;
    int largeurPouceH_ = 0, largeurPouceV_ = 0;
};

} // namespace skin
