// The check-box skin: draws the check boxes of one form from a strip of
// twelve state cells (unchecked, checked, mixed; each normal, hot, pressed,
// disabled), the strip's transparent colour left out, and draws their
// captions itself in a medium weight of the control's font; a disabled
// caption is drawn a second time in light grey, one pixel up and left.
// One object per form; a check box whose Tag is exactly "NO" is left alone.
#pragma once

#include "skin/habillage_controles.h"

#include <QImage>
#include <cstdint>
#include <vector>

class QAbstractButton;
class QPainter;
class QWidget;

namespace forms
{
class CheckBox;
class Form;
} // namespace forms

namespace skin
{

// One skinned check box.
struct CaseHabillee : ControleHabille {
    forms::CheckBox* controle = nullptr;
    QAbstractButton* bouton() const;
};

class clsRCMChkBox : public HabillageControles<CaseHabillee>
{
public:
    clsRCMChkBox();
    ~clsRCMChkBox() override; // gives the boxes back their own look

    const QImage& p_IChkImg() const { return image_; }
    void p_IChkImg(const QImage& image) { image_ = image; }
    // The strip's colour that is not drawn (magenta at creation).
    std::int32_t p_TransparentColor() const { return couleurTransparente_; }
    void p_TransparentColor(std::int32_t c) { couleurTransparente_ = c; }

    // Skins the form's check boxes; nothing without a form or a strip.
    void Attatch_ChkBox();
    // Draws every skinned box again (nothing once the skin is ending).
    void Redraw_All();

    // The cell a box shows now (0 to 11), -1 for a box the skin does not hold.
    int GetStateCell(const QWidget* w) const;
    // The cell for a state: value 0 unchecked, 1 checked, 2 mixed.
    static int celluleEtat(int valeur, bool actif, bool enfonce, bool chaud);
    // Where the box picture goes in a control of that height.
    static int hauteurImage(int hauteurControle);
    int largeurCellule() const { return largeurCellule_; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void AttachControls();
    void ReleaseSkin();
    void DrawCheckImage(QPainter& p, int cellule);
    void DrawCheckCaption(QPainter& p, const CaseHabillee& h, bool inactif);

    QImage image_;
    std::int32_t couleurTransparente_ = 0xFF00FF;
    bool detachement_ = false;
    int largeurCellule_ = 0, hauteurCellule_ = 0;
    std::vector<QImage> cellules_;
};

} // namespace skin
