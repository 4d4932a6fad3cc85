// The check-box skin: draws the check boxes of one form from a strip of
// twelve state cells (unchecked, checked, mixed; each normal, hot, pressed,
// disabled), the strip's transparent colour left out, and draws their
// captions itself in a medium weight of the control's font; a disabled
// caption is drawn a second time in light grey, one pixel up and left.
// One object per form; a check box whose Tag is exactly "NO" is left alone.
#pragma once

#include "platform/forms/lienform.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>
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

class clsRCMChkBox : public QObject
{
public:
    clsRCMChkBox();
    ~clsRCMChkBox() override; // gives the boxes back their own look
    clsRCMChkBox(const clsRCMChkBox&) = delete;
    clsRCMChkBox& operator=(const clsRCMChkBox&) = delete;

    forms::Form* p_OParentObj() const;
    void p_OParentObj(forms::Form* f);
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
    std::vector<QWidget*> controlesHabilles() const;
    int largeurCellule() const { return largeurCellule_; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    struct Habille;
    void CutCells();
    void AttachControls();
    void DetachControls();
    void ReleaseSkin();
    void DrawCheckImage(QPainter& p, int cellule);
    void DrawCheckCaption(QPainter& p, const Habille& h, bool inactif);
    Habille* trouver(const QObject* objet);
    const Habille* trouver(const QObject* objet) const;

    forms::LienForm forme_;
    QImage image_;
    std::int32_t couleurTransparente_ = 0xFF00FF;
    bool detachement_ = false, attache_ = false;
    int largeurCellule_ = 0, hauteurCellule_ = 0;
    std::array<QImage, 12> cellules_;
    std::vector<std::unique_ptr<Habille>> habilles_;
};

} // namespace skin
