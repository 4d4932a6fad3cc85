#include "skin/clsrcmchkbox.h"

#include "platform/forms/checkbox.h"
#include "platform/forms/form.h"
#include "platform/gdi/couleurs.h"
#include "platform/text/cp1252.h"
#include "skin/clsrcmcombo_aides.h"
#include "skin/clsrender.h"
#include "skin/clsstoredc.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>

namespace skin
{

struct clsRCMChkBox::Habille {
    QPointer<QAbstractButton> bouton;
    forms::CheckBox* controle = nullptr;
    bool survol = false;
};

clsRCMChkBox::clsRCMChkBox() = default;

clsRCMChkBox::~clsRCMChkBox()
{
    ReleaseSkin();
}

forms::Form* clsRCMChkBox::p_OParentObj() const
{
    return forme_.get();
}

void clsRCMChkBox::p_OParentObj(forms::Form* f)
{
    forme_ = f;
}

void clsRCMChkBox::Attatch_ChkBox()
{
    if (image_.isNull() || !p_OParentObj())
        return;
    largeurCellule_ = habillage::arrondiPair(image_.width() / 12.0);
    hauteurCellule_ = image_.height();
    CutCells();
    AttachControls();
    attache_ = true;
}

void clsRCMChkBox::CutCells()
{
    clsStoreDc magasin;
    magasin.CreateFromPicture(image_);
    clsRender rendu;
    for (int i = 0; i < 12; ++i) {
        QImage cellule(std::max(largeurCellule_, 1), std::max(hauteurCellule_, 1), QImage::Format_RGB32);
        cellule.fill(Qt::black);
        QPainter p(&cellule);
        rendu.Blit(p, 0, 0, largeurCellule_, hauteurCellule_, magasin.hDC(), i * largeurCellule_, 0);
        p.end();
        cellules_[std::size_t(i)] = cellule;
    }
}

void clsRCMChkBox::AttachControls()
{
    forms::Form* forme = p_OParentObj();
    if (!forme)
        return;
    for (forms::Control* c : forme->controls()) {
        if (std::string_view(c->typeName()).find("CheckBox") == std::string_view::npos)
            continue;
        auto* bouton = qobject_cast<QAbstractButton*>(habillage::fenetreRetenue(*c, *forme));
        if (!bouton || trouver(bouton))
            continue;
        auto h = std::make_unique<Habille>();
        h->bouton = bouton;
        h->controle = dynamic_cast<forms::CheckBox*>(c);
        bouton->installEventFilter(this);
        habilles_.push_back(std::move(h));
    }
    Redraw_All();
}

clsRCMChkBox::Habille* clsRCMChkBox::trouver(const QObject* objet)
{
    return habillage::trouverHabille(habilles_, &Habille::bouton, objet);
}

const clsRCMChkBox::Habille* clsRCMChkBox::trouver(const QObject* objet) const
{
    return const_cast<clsRCMChkBox*>(this)->trouver(objet);
}

std::vector<QWidget*> clsRCMChkBox::controlesHabilles() const
{
    return habillage::widgetsHabilles(habilles_, &Habille::bouton);
}

int clsRCMChkBox::celluleEtat(int valeur, bool actif, bool enfonce, bool chaud)
{
    const int base = valeur == 1 ? 4 : (valeur == 2 ? 8 : 0);
    if (!actif)
        return base + 3;
    if (enfonce)
        return base + 2;
    return chaud ? base + 1 : base;
}

int clsRCMChkBox::GetStateCell(const QWidget* w) const
{
    const Habille* h = trouver(w);
    if (!h || !h->bouton)
        return -1;
    const QAbstractButton* b = h->bouton;
    int valeur = h->controle ? h->controle->value() : (b->isChecked() ? 1 : 0);
    // The focused box and the box under the pointer show their hot cell.
    return celluleEtat(valeur, b->isEnabled(), b->isDown(), h->survol || b->hasFocus());
}

int clsRCMChkBox::hauteurImage(int hauteurControle)
{
    return habillage::arrondiPair((hauteurControle - 13) / 2.0);
}

void clsRCMChkBox::DrawCheckImage(QPainter& p, int cellule)
{
    if (cellule < 0 || cellule > 11)
        return;
    const int y = hauteurImage(p.device()->height());
    clsRender().Transparent(p, 0, y, largeurCellule_, hauteurCellule_, cellules_[std::size_t(cellule)], 0, 0,
                            largeurCellule_, hauteurCellule_, couleurTransparente_, false);
}

void clsRCMChkBox::DrawCheckCaption(QPainter& p, const Habille& h, bool inactif)
{
    if (!h.controle || !h.bouton)
        return;
    forms::CheckBox& c = *h.controle;
    const QRect zone = h.bouton->rect();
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
    p.setPen(QColor(0xCC, 0xCC, 0xCC));
    p.drawText(texte.translated(-1, -1), drapeaux, titre);
}

bool clsRCMChkBox::eventFilter(QObject* objet, QEvent* e)
{
    Habille* h = trouver(objet);
    if (!h || !h->bouton)
        return false;
    QAbstractButton* b = h->bouton;
    switch (e->type()) {
    case QEvent::Paint: {
        QPainter p(b);
        DrawCheckCaption(p, *h, !b->isEnabled());
        DrawCheckImage(p, GetStateCell(b));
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
    for (const auto& h : habilles_)
        if (h->bouton)
            h->bouton->update();
}

void clsRCMChkBox::DetachControls()
{
    detachement_ = true;
    for (const auto& h : habilles_)
        if (h->bouton) {
            h->bouton->removeEventFilter(this);
            h->bouton->update();
        }
    habilles_.clear();
}

void clsRCMChkBox::ReleaseSkin()
{
    if (!attache_)
        return;
    DetachControls();
    for (QImage& c : cellules_)
        c = QImage();
    image_ = QImage();
    forme_.reset();
    attache_ = false;
}

} // namespace skin
