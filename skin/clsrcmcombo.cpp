#include "skin/clsrcmcombo.h"

#include "platform/gdi/couleurs.h"
#include "skin/clsrender.h"
#include "skin/images_habillage.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <cmath>

namespace skin
{

QComboBox* ComboHabille::boite() const
{
    // Null once the widget's own destructor has run: the events its
    // QWidget part still sends then reach the filter of a widget that
    // is no longer one of these.
    return qobject_cast<QComboBox*>(widget.data());
}

clsRCMCombo::clsRCMCombo() = default;

clsRCMCombo::~clsRCMCombo()
{
    ReleaseSkin();
}

void clsRCMCombo::p_FrameColor(std::int32_t c)
{
    couleurCadre_ = habillage::TranslateOleColor(c);
}

void clsRCMCombo::p_FrameHighLite(std::int32_t c)
{
    couleurCadreVif_ = habillage::TranslateOleColor(c);
}

std::int32_t clsRCMCombo::GetLngColor(std::int32_t& couleur) const
{
    if (couleur < 0)
        return std::int32_t(gdi::GetSysColor(int(std::uint32_t(couleur) & 0x7FFFFFFFu)));
    return couleur;
}

const QImage& clsRCMCombo::p_IComboImg() const
{
    if (image_.isNull() && numeroImage_ != 0)
        image_ = imageHabillage(numeroImage_);
    return image_;
}

// The strip's size, without drawing a strip given by its number.
QSize clsRCMCombo::tailleImage() const
{
    if (!image_.isNull() || numeroImage_ == 0)
        return image_.size();
    return tailleImageHabillage(numeroImage_);
}

void clsRCMCombo::Attatch_ComboBox()
{
    forms::Form* forme = p_OParentObj();
    const QSize taille = tailleImage();
    if (!forme || taille.isEmpty())
        return;
    largeurCellule_ = habillage::arrondiPair(taille.width() / 4.0);
    hauteurCellule_ = taille.height();
    if (couleurTransparente_ == -1)
        couleurTransparente_ = 0xFF00FF;
    // The cells are cut at the first paint.
    cellules_.clear();
    AttachControls();
    styleCadre_ = 1;
    cadreActif_ = true;
    if (couleurCadre_ == -1)
        couleurCadre_ = 0x333333;
    if (couleurCadreVif_ == -1)
        couleurCadreVif_ = 0x777777;
    MakeFrameColors();
    attache_ = true;
    repeindreControles();
}

void clsRCMCombo::MakeFrameColors()
{
    couleurChaude_ = habillage::BlendColor(std::int32_t(0x80000010u), couleurCadreVif_, 18);
    couleurInactive_ = habillage::BlendColor(0x333333, couleurCadre_, 120);
}

void clsRCMCombo::AttachControls()
{
    pourChaqueControle({"ComboBox", "DriveListBox", "ImageCombo"}, [this](forms::Control& c, QWidget* w) {
        auto h = std::make_unique<ComboHabille>();
        QComboBox* boite = nullptr;
        if (estDuGenre(c, "ComboBox")) {
            h->genre = 1;
            boite = qobject_cast<QComboBox*>(w);
        } else if (estDuGenre(c, "DriveListBox")) {
            h->genre = 2;
            boite = qobject_cast<QComboBox*>(w);
        } else if (estDuGenre(c, "ImageCombo")) {
            // The skinned window is the image combo's inner combo box.
            h->genre = 4;
            boite = w->findChild<QComboBox*>();
            h->exterieur = w;
        }
        if (!boite || trouver(boite))
            return;
        h->widget = boite;
        h->temoins.emplace_back(boite->lineEdit());
        if (boite->view())
            h->temoins.emplace_back(boite->view()->window());
        retenir(std::move(h));
    });
}

int clsRCMCombo::etatControle(const QWidget* w) const
{
    const ComboHabille* h = trouver(w);
    if (!h || !h->widget)
        return 0;
    const QComboBox* boite = h->boite();
    if (!boite)
        return 0;
    const QWidget* fenetre = h->genre == 4 && h->exterieur ? h->exterieur.data() : boite;
    if (!fenetre->isEnabled())
        return 3;
    const bool ouverte = boite->view() && boite->view()->window()->isVisible();
    if (ouverte || h->survol || boite->hasFocus())
        return 2;
    return 1;
}

std::int32_t clsRCMCombo::couleurEtat(int etat) const
{
    switch (etat) {
    case 0:
        return couleurCadreVif_;
    case 1:
        return couleurCadre_;
    case 2:
        return couleurChaude_;
    case 3:
        return couleurInactive_;
    default:
        return -1;
    }
}

bool clsRCMCombo::eventFilter(QObject* objet, QEvent* e)
{
    ComboHabille* h = trouver(objet);
    if (!h || !h->widget)
        return false;
    QComboBox* boite = h->boite();
    if (!boite)
        return false;
    switch (e->type()) {
    case QEvent::Paint:
        if (objet != boite)
            return false;
        {
            QPainter p(boite);
            dessiner(boite, p, etatControle(boite));
        }
        return true; // the box's own painting does not run
    case QEvent::Enter:
        if (objet == boite)
            h->survol = true;
        boite->update();
        return false;
    case QEvent::Leave:
        if (objet == boite)
            h->survol = false;
        boite->update();
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::EnabledChange:
    case QEvent::Resize:
    case QEvent::StyleChange:
        boite->update();
        return false;
    default:
        return false;
    }
}

// The drop-down button's place: inside the control's two-pixel edge,
// as wide as a scroll bar, less its last column.
static QRect rectangleBouton(const QWidget* w)
{
    constexpr int largeurBouton = 17;
    return QRect(w->width() - 2 - largeurBouton, 2, largeurBouton - 1, w->height() - 4);
}

// The button from its cell: the separator column and the face (the cell's
// last column, where the arrow does not pass) stretched to the button, then
// the arrow (the pixels that differ from the face on their row) at its own
// size in the middle: a stretched arrow turns into blocks.
void clsRCMCombo::dessinerBouton(QPainter& p, const QRect& bouton, const QImage& cellule) const
{
    const int lc = largeurCellule_, hc = hauteurCellule_;
    clsRender rendu;
    if (lc < 3) {
        rendu.Stretch(p, bouton.x(), bouton.y(), bouton.width(), bouton.height(), cellule, 0, 0, lc, hc);
        return;
    }
    rendu.Stretch(p, bouton.x(), bouton.y(), 1, bouton.height(), cellule, 0, 0, 1, hc);
    rendu.Stretch(p, bouton.x() + 1, bouton.y(), bouton.width() - 1, bouton.height(), cellule, lc - 1, 0, 1,
                  hc);
    const int ox = bouton.x() + (bouton.width() - lc) / 2, oy = bouton.y() + (bouton.height() - hc) / 2;
    p.save();
    p.setClipRect(bouton, Qt::IntersectClip);
    for (int y = 0; y < hc; ++y) {
        const QRgb fond = cellule.pixel(lc - 1, y);
        for (int x = 1; x < lc - 1; ++x)
            if (cellule.pixel(x, y) != fond)
                p.fillRect(QRect(ox + x, oy + y, 1, 1), QColor::fromRgb(cellule.pixel(x, y)));
    }
    p.restore();
}

void clsRCMCombo::dessiner(QComboBox* boite, QPainter& p, int cellule)
{
    const QRect client = boite->rect();
    const QPalette& pal = boite->palette();
    p.fillRect(client, pal.color(QPalette::Base));
    const QRect bouton = rectangleBouton(boite);
    if (!boite->isEditable()) {
        // A list without a text field shows its chosen entry.
        QRect zone(4, 0, bouton.left() - 6, client.height());
        const QIcon icone = boite->itemIcon(boite->currentIndex());
        if (!icone.isNull()) {
            const QSize t = boite->iconSize();
            icone.paint(&p, QRect(zone.left(), (client.height() - t.height()) / 2, t.width(), t.height()));
            zone.setLeft(zone.left() + t.width() + 4);
        }
        p.setFont(boite->font());
        p.setPen(boite->isEnabled() ? pal.color(QPalette::Text)
                                    : pal.color(QPalette::Disabled, QPalette::Text));
        p.drawText(zone, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, boite->currentText());
    } else {
        // The white double rim inside the frame, around the text field.
        p.setPen(Qt::white);
        p.setBrush(Qt::NoBrush);
        p.drawRect(client.adjusted(1, 1, -2, -2));
        p.drawRect(client.adjusted(2, 2, -2, -3));
    }
    if (cellules_.empty() && !p_IComboImg().isNull())
        cellules_ = habillage::couperCellules(image_, 4, largeurCellule_, hauteurCellule_);
    if (cellules_.empty())
        return;
    const QImage& image = cellules_[std::size_t(std::clamp(cellule, 0, int(cellules_.size()) - 1))];
    dessinerBouton(p, bouton, image);
    if (!cadreActif_)
        return;
    const std::int32_t couleur = couleurEtat(cellule);
    if (couleur < 0)
        return;
    p.setPen(QColor::fromRgb(gdi::versPixel(std::uint32_t(couleur))));
    p.setBrush(Qt::NoBrush);
    p.drawRect(client.adjusted(0, 0, -1, -1));
}

void clsRCMCombo::ReleaseSkin()
{
    if (!attache_)
        return;
    lacherControles();
    cellules_.clear();
    image_ = QImage();
    numeroImage_ = 0;
    oublierForme();
    attache_ = false;
    cadreActif_ = false;
}

} // namespace skin
