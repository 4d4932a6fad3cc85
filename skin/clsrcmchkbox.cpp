/*
 * Attaching cuts the strip into twelve cells and keeps one record per check box found. From then
 * on eventFilter does the work: pointer, key, focus and enabled events ask for a repaint, and a
 * paint event draws the caption, then the cell GetStateCell picks. Form and strip must be set
 * before attaching. The destructor drops controls, cells, strip and form.
 */
#include "skin/clsrcmchkbox.h"

#include "platform/forms/checkbox.h"
#include "platform/forms/form.h"
#include "platform/gdi/couleurs.h"
#include "platform/text/cp1252.h"
#include "skin/clsrender.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>

namespace skin
{

QAbstractButton* CaseHabillee::bouton() const
{
    // Null once the widget's own destructor has run: the events its
    // QWidget part still sends then reach the filter of a widget that
    // is no longer one of these.
    return qobject_cast<QAbstractButton*>(widget.data());
}

clsRCMChkBox::clsRCMChkBox() = default;

clsRCMChkBox::~clsRCMChkBox()
{
    // Has to happen here: once the base destructor runs, this class's members and its eventFilter
    // override are gone.
    ReleaseSkin();
}

void clsRCMChkBox::Attatch_ChkBox()
{
    if (image_.isNull() || !p_OParentObj())
        return;
    largeurCellule_ = habillage::arrondiPair(image_.width() / 12.0);
    hauteurCellule_ = image_.height();
    cellules_ = habillage::couperCellules(image_, 12, largeurCellule_, hauteurCellule_);
    AttachControls();
    attache_ = true;
}

void clsRCMChkBox::AttachControls()
{
    pourChaqueControle({"CheckBox"}, [this](forms::Control& c, QWidget* w) {
        auto* bouton = qobject_cast<QAbstractButton*>(w);
        // A button already held is skipped, so attaching again adds no second record for it.
        if (!estDuGenre(c, "CheckBox") || !bouton || trouver(bouton))
            return;
        auto h = std::make_unique<CaseHabillee>();
        h->widget = bouton;
        // Null if the cast fails; GetStateCell then falls back on the button's checked flag, and
        // no caption is drawn.
        h->controle = dynamic_cast<forms::CheckBox*>(&c);
        retenir(std::move(h));
    });
    Redraw_All();
}

int clsRCMChkBox::celluleEtat(int valeur, bool actif, bool enfonce, bool chaud)
{
    // Each value owns four cells: normal, hot, pressed, disabled. Disabled wins over pressed,
    // pressed over hot: value 2, enabled, pressed and hot gives 8 + 2 = 10. Values other than 1
    // and 2 count as unchecked.
    const int base = valeur == 1 ? 4 : (valeur == 2 ? 8 : 0);
    if (!actif)
        return base + 3;
    if (enfonce)
        return base + 2;
    return chaud ? base + 1 : base;
}

int clsRCMChkBox::GetStateCell(const QWidget* w) const
{
    const CaseHabillee* h = trouver(w);
    if (!h || !h->widget)
        return -1;
    const QAbstractButton* b = h->bouton();
    if (!b)
        return -1;
    int valeur = h->controle ? h->controle->value() : (b->isChecked() ? 1 : 0);
    // The focused box and the box under the pointer show their hot cell.
    return celluleEtat(valeur, b->isEnabled(), b->isDown(), h->survol || b->hasFocus());
}

int clsRCMChkBox::hauteurImage(int hauteurControle)
{
    // Centres a picture 13 pixels high, halves going to the even number: height 21 gives 4, height
    // 16 gives 2 (from 1.5).
    return habillage::arrondiPair((hauteurControle - 13) / 2.0);
}

void clsRCMChkBox::DrawCheckImage(QPainter& p, int cellule)
{
    if (cellule < 0 || cellule >= int(cellules_.size()))
        return;
    const int y = hauteurImage(p.device()->height());
    clsRender().Transparent(p, 0, y, largeurCellule_, hauteurCellule_, cellules_[std::size_t(cellule)], 0, 0,
                            largeurCellule_, hauteurCellule_, couleurTransparente_, false);
}

void clsRCMChkBox::DrawCheckCaption(QPainter& p, const CaseHabillee& h, bool inactif)
{
    if (!h.controle || !h.widget)
        return;
    forms::CheckBox& c = *h.controle;
    const QRect zone = h.widget->rect();
    const auto couleur = [](gdi::Couleur v) {
        return QColor::fromRgb(gdi::versPixel(std::uint32_t(habillage::SysColorToRGB(std::int32_t(v)))));
    };
    p.fillRect(zone, couleur(c.backColor()));
    QFont police = c.font().qfont();
    police.setWeight(QFont::Medium); // medium whatever the control's own weight
    police.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(police);
    QRect texte = zone;
    texte.setLeft(largeurCellule_ + 4);
    const QString titre = cp1252::toUnicode(c.caption());
    const int drapeaux = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    p.setPen(couleur(c.foreColor()));
    p.drawText(texte, drapeaux, titre);
    if (!inactif)
        return;
    // The grey copy goes over the first one, which still shows where the shifted letters leave it
    // uncovered.
    p.setPen(QColor(0xCC, 0xCC, 0xCC));
    p.drawText(texte.translated(-1, -1), drapeaux, titre);
}

bool clsRCMChkBox::eventFilter(QObject* objet, QEvent* e)
{
    CaseHabillee* h = trouver(objet);
    if (!h || !h->widget)
        return false;
    QAbstractButton* b = h->bouton();
    if (!b)
        return false;
    switch (e->type()) {
    case QEvent::Paint: {
        QPainter p(b);
        // Caption first: it fills the whole box with the back colour and would wipe out a cell
        // drawn earlier.
        DrawCheckCaption(p, *h, !b->isEnabled());
        DrawCheckImage(p, GetStateCell(b));
        // True ends the event here, so the button's own painting does not run.
        return true;
    }
    case QEvent::Enter:
    case QEvent::MouseMove:
    case QEvent::HoverMove:
        h->survol = true;
        b->update();
        return false;
    case QEvent::Leave:
        h->survol = false;
        b->update();
        return false;
    case QEvent::EnabledChange:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The button may not have handled the event yet, but update() only schedules a paint, so
        // the cell is chosen from the state it has afterwards.
        b->update();
        return false;
    default:
        return false;
    }
}

void clsRCMChkBox::Redraw_All()
{
    if (detachement_)
        return;
    repeindreControles();
}

void clsRCMChkBox::ReleaseSkin()
{
    if (!attache_)
        return;
    // Set before the controls are let go, so that a Redraw_All from here on does nothing.
    detachement_ = true;
    lacherControles();
    cellules_.clear();
    image_ = QImage();
    oublierForme();
    attache_ = false;
}

} // namespace skin
