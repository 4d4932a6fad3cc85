#include "platform/forms/delegue_texte.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

#include <memory>

namespace forms
{

namespace
{

struct Cle {
    QString texte;
    QString police; // QFont::key()
    int largeur;
    int placement;
    bool retour; // words wrapped
    bool operator==(const Cle&) const = default;
};

size_t qHash(const Cle& c, size_t graine = 0)
{
    return qHashMulti(graine, c.texte, c.police, c.largeur, c.placement, c.retour);
}

// The text laid out as Qt lays out the text of a row: its lines as wide as
// the room, aligned in it, its words wrapped if the row wraps them.
struct Mise {
    QTextLayout mise;
    qreal largeurNaturelle = 0;
    qreal hauteur = 0;
    int lignes = 0;
    QSize taille; // its bounds
};

std::shared_ptr<const Mise> disposer(const QStyleOptionViewItem& opt, int largeur, Qt::Alignment horizontale,
                                     bool retour)
{
    auto m = std::make_shared<Mise>();
    m->mise.setText(opt.text);
    m->mise.setFont(opt.font);
    QTextOption o;
    o.setWrapMode(retour ? QTextOption::WordWrap : QTextOption::ManualWrap);
    o.setTextDirection(opt.direction);
    o.setAlignment(horizontale);
    m->mise.setTextOption(o);
    m->mise.beginLayout();
    for (QTextLine l = m->mise.createLine(); l.isValid(); l = m->mise.createLine()) {
        l.setLineWidth(largeur);
        l.setPosition(QPointF(0, m->hauteur));
        m->hauteur += l.height();
        m->largeurNaturelle = std::max(m->largeurNaturelle, l.naturalTextWidth());
        ++m->lignes;
    }
    m->mise.endLayout();
    m->taille = m->mise.boundingRect().size().toSize();
    return m;
}

} // namespace

struct DelegueTexte::Cache {
    QHash<Cle, std::shared_ptr<const Mise>> mises;
};

DelegueTexte::DelegueTexte(QObject* parent, bool feuilleSansLignes)
    : QStyledItemDelegate(parent), feuilleSansLignes_(feuilleSansLignes)
{
}

DelegueTexte::~DelegueTexte() = default;

void DelegueTexte::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // A style sheet's style draws the text its own way. A check box, and an
    // icon beside the text, keep their places whatever the text (the text's
    // room is what is left beside them), and are drawn with the row's
    // background.
    const bool iconeAuDessus = (opt.features & QStyleOptionViewItem::HasDecoration) &&
                               (opt.decorationPosition == QStyleOptionViewItem::Top ||
                                opt.decorationPosition == QStyleOptionViewItem::Bottom);
    if (opt.text.isEmpty() || (!feuilleSansLignes_ && style->inherits("QStyleSheetStyle")) || iconeAuDessus ||
        (opt.state & (QStyle::State_HasFocus | QStyle::State_Editing)) || opt.direction != Qt::LeftToRight ||
        opt.text.contains(QLatin1Char('\n')) || opt.text.contains(QChar::LineSeparator)) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, p, widget);
        return;
    }
    const int marge = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect zone =
        style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).adjusted(marge, 0, -marge, 0);
    if (!cache_)
        cache_ = std::make_unique<Cache>();
    const Qt::Alignment horizontale = QStyle::visualAlignment(opt.direction, opt.displayAlignment);
    const bool retour = opt.features & QStyleOptionViewItem::WrapText;
    const Cle cle{opt.text, opt.font.key(), zone.width(), int(horizontale), retour};
    auto trouve = cache_->mises.constFind(cle);
    if (trouve == cache_->mises.cend()) {
        if (cache_->mises.size() >= 2048)
            cache_->mises.clear();
        trouve = cache_->mises.insert(cle, disposer(opt, zone.width(), horizontale, retour));
    }
    const Mise& m = **trouve;
    // On more lines, cut short or higher than its room: Qt's delegate
    // elides it.
    if (m.lignes != 1 || m.largeurNaturelle > zone.width() || m.hauteur > zone.height()) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, p, widget);
        return;
    }
    // The row without its text (background, selection, check box, icon),
    // then the text.
    QStyleOptionViewItem fond = opt;
    fond.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &fond, p, widget);
    p->save();
    p->setClipRect(opt.rect);
    QPalette::ColorGroup groupe = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (groupe == QPalette::Normal && !(opt.state & QStyle::State_Active))
        groupe = QPalette::Inactive;
    p->setPen(opt.palette.color(groupe, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                             : QPalette::Text));
    // Placed upright as Qt places it: its bounds rounded to whole pixels,
    // aligned in the room.
    const int y = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment, m.taille, zone).top();
    m.mise.draw(p, QPointF(zone.left(), y));
    p->restore();
}

} // namespace forms
