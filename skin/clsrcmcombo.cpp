#include "skin/clsrcmcombo.h"

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/gdi/couleurs.h"
#include "skin/clsrcmcombo_aides.h"
#include "skin/clsrender.h"
#include "skin/clsstoredc.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <cmath>

namespace skin
{

// One skinned control: its combo widget and the widgets whose events tell
// its state (the text field, the list's popup window).
struct clsRCMCombo::Habille {
    QPointer<QComboBox> boite;
    QPointer<QWidget> champ, liste;
    QPointer<QWidget> exterieur; // an image combo's own window (its enabled state counts)
    int genre = 1;               // 1 combo box, 2 drive list, 4 image combo
    bool survol = false;
};

clsRCMCombo::clsRCMCombo() = default;

clsRCMCombo::~clsRCMCombo()
{
    ReleaseSkin();
}

forms::Form* clsRCMCombo::p_OParentObj() const
{
    return forme_.get();
}

void clsRCMCombo::p_OParentObj(forms::Form* f)
{
    forme_ = f;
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

void clsRCMCombo::Attatch_ComboBox()
{
    forms::Form* forme = p_OParentObj();
    if (!forme || image_.isNull())
        return;
    largeurCellule_ = habillage::arrondiPair(image_.width() / 4.0);
    hauteurCellule_ = image_.height();
    if (couleurTransparente_ == -1)
        couleurTransparente_ = 0xFF00FF;
    CutCells();
    AttachControls();
    styleCadre_ = 1;
    cadreActif_ = true;
    if (couleurCadre_ == -1)
        couleurCadre_ = 0x333333;
    if (couleurCadreVif_ == -1)
        couleurCadreVif_ = 0x777777;
    MakeFrameColors();
    attache_ = true;
    for (const auto& h : habilles_)
        if (h->boite)
            h->boite->update();
}

void clsRCMCombo::CutCells()
{
    clsStoreDc magasin;
    magasin.CreateFromPicture(image_);
    clsRender rendu;
    for (int i = 0; i < 4; ++i) {
        QImage cellule(std::max(largeurCellule_, 1), std::max(hauteurCellule_, 1), QImage::Format_RGB32);
        cellule.fill(Qt::black);
        QPainter p(&cellule);
        rendu.Blit(p, 0, 0, largeurCellule_, hauteurCellule_, magasin.hDC(), i * largeurCellule_, 0);
        p.end();
        cellules_[std::size_t(i)] = cellule;
    }
}

void clsRCMCombo::MakeFrameColors()
{
    couleurChaude_ = habillage::BlendColor(std::int32_t(0x80000010u), couleurCadreVif_, 18);
    couleurInactive_ = habillage::BlendColor(0x333333, couleurCadre_, 120);
}

void clsRCMCombo::AttachControls()
{
    forms::Form* forme = p_OParentObj();
    if (!forme)
        return;
    for (forms::Control* c : forme->controls()) {
        QWidget* w = habillage::fenetreRetenue(*c, *forme);
        if (!w)
            continue;
        const std::string_view classe = c->typeName();
        auto h = std::make_unique<Habille>();
        if (classe.find("ComboBox") != std::string_view::npos) {
            h->genre = 1;
            h->boite = qobject_cast<QComboBox*>(w);
        } else if (classe.find("DriveListBox") != std::string_view::npos) {
            h->genre = 2;
            h->boite = qobject_cast<QComboBox*>(w);
        } else if (classe.find("ImageCombo") != std::string_view::npos) {
            // The skinned window is the image combo's inner combo box.
            h->genre = 4;
            h->boite = w->findChild<QComboBox*>();
            h->exterieur = w;
        }
        if (!h->boite || trouver(h->boite.data()))
            continue;
        h->champ = h->boite->lineEdit();
        if (h->boite->view())
            h->liste = h->boite->view()->window();
        for (QObject* o : {static_cast<QObject*>(h->boite.data()), static_cast<QObject*>(h->champ.data()),
                           static_cast<QObject*>(h->liste.data())})
            if (o)
                o->installEventFilter(this);
        habilles_.push_back(std::move(h));
    }
}

clsRCMCombo::Habille* clsRCMCombo::trouver(const QObject* objet)
{
    for (const auto& h : habilles_)
        if (objet && (h->boite == objet || h->champ == objet || h->liste == objet))
            return h.get();
    return nullptr;
}

const clsRCMCombo::Habille* clsRCMCombo::trouver(const QObject* objet) const
{
    return const_cast<clsRCMCombo*>(this)->trouver(objet);
}

std::vector<QWidget*> clsRCMCombo::controlesHabilles() const
{
    return habillage::widgetsHabilles(habilles_, &Habille::boite);
}

int clsRCMCombo::etatControle(const QWidget* w) const
{
    const Habille* h = trouver(w);
    if (!h || !h->boite)
        return 0;
    const QWidget* fenetre = h->genre == 4 && h->exterieur ? h->exterieur.data() : h->boite.data();
    if (!fenetre->isEnabled())
        return 3;
    const bool ouverte = h->liste && h->liste->isVisible();
    if (ouverte || h->survol || h->boite->hasFocus())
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
    Habille* h = trouver(objet);
    if (!h || !h->boite)
        return false;
    QComboBox* boite = h->boite;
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
    const QImage& image = cellules_[std::size_t(std::clamp(cellule, 0, 3))];
    clsRender rendu;
    if (couleurTransparente_ == -1)
        rendu.Transparent(p, bouton.x(), bouton.y(), bouton.width(), bouton.height(), image, 0, 0,
                          largeurCellule_, hauteurCellule_, -1, false);
    else
        rendu.Stretch(p, bouton.x(), bouton.y(), bouton.width(), bouton.height(), image, 0, 0,
                      largeurCellule_, hauteurCellule_);
    if (!cadreActif_)
        return;
    const std::int32_t couleur = couleurEtat(cellule);
    if (couleur < 0)
        return;
    p.setPen(QColor::fromRgb(gdi::versPixel(std::uint32_t(couleur))));
    p.setBrush(Qt::NoBrush);
    p.drawRect(client.adjusted(0, 0, -1, -1));
}

void clsRCMCombo::DetachControls()
{
    for (const auto& h : habilles_) {
        for (QObject* o : {static_cast<QObject*>(h->boite.data()), static_cast<QObject*>(h->champ.data()),
                           static_cast<QObject*>(h->liste.data())})
            if (o)
                o->removeEventFilter(this);
        if (h->boite)
            h->boite->update();
    }
    habilles_.clear();
}

void clsRCMCombo::ReleaseSkin()
{
    if (!attache_)
        return;
    DetachControls();
    for (QImage& c : cellules_)
        c = QImage();
    image_ = QImage();
    forme_.reset();
    attache_ = false;
    cadreActif_ = false;
}

} // namespace skin
