// The combo skin: gives every combo box and drive list of one form a flat
// look. A one-pixel frame whose colour follows the control's state and a
// drop-down button drawn from a strip of four state cells (0 plain, 1
// normal, 2 hot: pointer over, focus or list open, 3 disabled); a combo box
// with a text field also gets a white double rim inside the frame.
//
// The owner sets the properties, then calls `Attatch_ComboBox` once; the
// skin paints the controls through an event filter on their widgets and
// gives them back their own look when it ends. A control whose Tag is
// exactly "NO" is left alone. Controls that the form creates after the
// attach are not skinned.
#pragma once

#include "skin/habillage_controles.h"

#include <QImage>
#include <QPointer>
#include <cstdint>
#include <vector>

class QComboBox;
class QPainter;
class QRect;
class QWidget;

namespace forms
{
class Form;
}

namespace skin
{

// One skinned combo-type control: the combo widget, watched with its text
// field and its list's popup window.
struct ComboHabille : ControleHabille {
    QPointer<QWidget> exterieur; // an image combo's own window (its enabled state counts)
    int genre = 1;               // 1 combo box, 2 drive list, 4 image combo
    QComboBox* boite() const;
};

class clsRCMCombo : public HabillageControles<ComboHabille>
{
public:
    clsRCMCombo();
    ~clsRCMCombo() override; // unskins the controls

    // The form whose controls are skinned: p_OParentObj (skin/habillage.h).
    // Frame colours (red in the low byte). The setters translate an OLE
    // colour (system colours included); a value that is no OLE colour
    // becomes 0 (black). -1 (the value at creation) means not set.
    std::int32_t p_FrameColor() const { return couleurCadre_; }
    void p_FrameColor(std::int32_t c);
    std::int32_t p_FrameHighLite() const { return couleurCadreVif_; }
    void p_FrameHighLite(std::int32_t c);
    // Stored only; reads 1 after an attach.
    std::int32_t p_FrameStyle() const { return styleCadre_; }
    void p_FrameStyle(std::int32_t s) { styleCadre_ = s; }
    // The button strip: four cells of equal size side by side.
    const QImage& p_IComboImg() const;
    void p_IComboImg(const QImage& image)
    {
        image_ = image;
        numeroImage_ = 0;
    }
    // The strip is the skin picture `numero` (imageHabillage), drawn only
    // when a skinned control first paints or the strip is read: a window
    // whose combo boxes never show makes none.
    void p_IComboImg(int numero)
    {
        image_ = QImage();
        numeroImage_ = numero;
    }
    // Stored as given; -1 at creation, magenta after an attach. The strips
    // hold no key colour: the button is drawn whole either way.
    std::int32_t p_TransparentColor() const { return couleurTransparente_; }
    void p_TransparentColor(std::int32_t c) { couleurTransparente_ = c; }

    // Skins the combo-type controls of the form; nothing without a form or
    // a strip.
    void Attatch_ComboBox();
    // A negative value names a system colour (index in the low bits).
    std::int32_t GetLngColor(std::int32_t& couleur) const;

    // For the drawing code and tests: the cell and frame state (1 normal,
    // 2 hot, 3 disabled) a skinned widget shows now; 0 for a widget the
    // skin does not hold.
    int etatControle(const QWidget* w) const;
    // The frame colours of the states 0 to 3 (highlight, normal, hot, disabled).
    std::int32_t couleurEtat(int etat) const;
    int largeurCellule() const { return largeurCellule_; }
    int hauteurCellule() const { return hauteurCellule_; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void AttachControls();
    void MakeFrameColors();
    void ReleaseSkin();
    void dessiner(QComboBox* boite, QPainter& p, int cellule);
    void dessinerBouton(QPainter& p, const QRect& bouton, const QImage& cellule) const;
    QSize tailleImage() const;

    mutable QImage image_;
    int numeroImage_ = 0;
    std::int32_t couleurCadre_ = -1, couleurCadreVif_ = -1, styleCadre_ = -1, couleurTransparente_ = -1;
    bool cadreActif_ = false;
    int largeurCellule_ = 0, hauteurCellule_ = 0;
    std::int32_t couleurChaude_ = 0, couleurInactive_ = 0;
    std::vector<QImage> cellules_;
};

} // namespace skin
