#include "platform/ocx/flexgrid.h"

#include "platform/forms/delegue_texte.h"
#include "platform/gdi/couleurs.h"
#include "platform/ocx/fondimage.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

namespace ocx
{

namespace
{
constexpr int twipsParPixel = 15;
constexpr int largeurDefaut = 64;

// A cell made by the grid: a copy of its model holding the bytes of its
// text and its placing until either is set anew, when that one goes to the
// item's own store (set to what it holds, it stays); its text decoded only
// when it is asked for (the cells painted, read back), not as it is made.
class Cellule : public QTableWidgetItem
{
public:
    Cellule(const QTableWidgetItem& modele, std::string_view octets, Qt::Alignment placement)
        : QTableWidgetItem(modele), octets_(octets), placement_(placement)
    {
    }

    QVariant data(int role) const override
    {
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && !texteRemis_)
            return cp1252::toUnicode(octets_);
        if (role == Qt::TextAlignmentRole && !placementRemis_)
            return QVariant(int(placement_));
        return QTableWidgetItem::data(role);
    }

    void setData(int role, const QVariant& valeur) override
    {
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && !texteRemis_) {
            if (QVariant(cp1252::toUnicode(octets_)) == valeur)
                return;
            texteRemis_ = true;
            octets_ = std::string();
        } else if (role == Qt::TextAlignmentRole && !placementRemis_) {
            if (data(role) == valeur)
                return;
            placementRemis_ = true;
        }
        QTableWidgetItem::setData(role, valeur);
    }

private:
    std::string octets_;
    Qt::Alignment placement_;
    bool texteRemis_ = false, placementRemis_ = false;
};

QString css(gdi::Couleur c)
{
    return gdi::versQColor(c).name();
}

// A text that reads whole as a number (placed right by the general placing).
bool nombre(const std::string& t)
{
    const std::string r = cp1252::trim(t);
    if (r.empty())
        return false;
    std::size_t lu = 0;
    numtext::val(r, &lu);
    return lu == r.size() && r.find_first_of("0123456789") != std::string::npos;
}

// The grid's fixed row and column: their thickness is always the one the
// grid gives (montrerTailles fixes it), so the table, which asks it of
// each layout, is told that thickness instead of a measure of the texts
// of the first and last hundred sections.
class EnteteFixe : public QHeaderView
{
public:
    using QHeaderView::QHeaderView;

    QSize sizeHint() const override
    {
        if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth())
            return {minimumWidth(), defaultSectionSize()};
        if (orientation() == Qt::Horizontal && minimumHeight() == maximumHeight())
            return {defaultSectionSize(), minimumHeight()};
        return QHeaderView::sizeHint();
    }
};
} // namespace

void FlexGrid::reinitialiser()
{
    table_ = nullptr;
    coin_ = nullptr;
    silence_ = 0;
    grille_ = Grille();
    hauteurs_.clear();
    largeurs_.clear();
    alignements_.clear();
    images_.clear();
    modeles_[0].reset();
    modeles_[1].reset();
}

QWidget* FlexGrid::construireWidget(QWidget* parent)
{
    table_ = new QTableWidget(parent);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setCornerButtonEnabled(false);
    table_->setWordWrap(false);
    // Its style sheet (montrerFeuille) has no rule for the cells.
    table_->setItemDelegate(new forms::DelegueTexte(table_, true));
    table_->setHorizontalHeader(new EnteteFixe(Qt::Horizontal, table_));
    table_->setVerticalHeader(new EnteteFixe(Qt::Vertical, table_));
    for (QHeaderView* h : {table_->horizontalHeader(), table_->verticalHeader()}) {
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
        h->setSectionResizeMode(QHeaderView::Interactive);
        h->setMinimumSectionSize(0);
    }
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    coin_ = new QLabel(table_);
    coin_->setAutoFillBackground(true);
    coin_->setIndent(3);
    QObject::connect(table_, &QTableWidget::currentCellChanged, [this](int r, int c, int, int) {
        if (silence_ == 0 && r >= 0 && c >= 0) {
            grille_.setRow(r + 1);
            grille_.setCol(c + 1);
        }
    });
    montrerTout();
    return table_;
}

void FlexGrid::appliquerApparence()
{
    Control::appliquerApparence();
    if (table_ && bordure_ == 0)
        table_->setFrameShape(QFrame::NoFrame);
    montrerCouleurs();
}

void FlexGrid::geometrieChangee()
{
    placerCoin();
}

QTableWidgetItem* FlexGrid::element(int r, int c) const
{
    if (!table_ || r < 0 || c < 0 || (r == 0 && c == 0))
        return nullptr;
    if (r == 0)
        return table_->horizontalHeaderItem(c - 1);
    if (c == 0)
        return table_->verticalHeaderItem(r - 1);
    return table_->item(r - 1, c - 1);
}

Qt::Alignment FlexGrid::alignement(int c, const std::string& texte) const
{
    const int a = c < int(alignements_.size()) ? alignements_[std::size_t(c)] : 9;
    if (a < 0 || a > 8)
        return (nombre(texte) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    const Qt::Alignment h[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const Qt::Alignment v[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return h[a / 3] | v[a % 3];
}

// A new cell: a copy of a model cell, made once, whose parts were set in
// the order montrerCellule sets a cell's (a text, no picture, a placing,
// and inside the grid its colours): it holds what setting them one by one
// leaves, given its own text and placing as a Cellule holds them, in
// place of adding each part to a store that grows part by part.
QTableWidgetItem* FlexGrid::nouvelleCellule(bool interieure, std::string_view texte, Qt::Alignment placement)
{
    const gdi::Couleur fond = backColor(), encre = foreColor();
    std::shared_ptr<QTableWidgetItem>& m = modeles_[interieure ? 1 : 0];
    if (!m || (interieure && (fond != fondModele_ || encre != encreModele_))) {
        m = std::make_shared<QTableWidgetItem>();
        m->setText(QString());
        m->setIcon(QIcon());
        m->setTextAlignment(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        if (interieure) {
            m->setBackground(gdi::versQColor(fond));
            m->setForeground(gdi::versQColor(encre));
            fondModele_ = fond;
            encreModele_ = encre;
        }
    }
    return new Cellule(*m, texte, placement);
}

void FlexGrid::montrerCellule(int r, int c)
{
    if (!table_)
        return;
    const std::string& t = grille_.cellule(r, c);
    const auto image = images_.find({r, c});
    const QIcon icone = image == images_.end() ? QIcon() : QIcon(QPixmap::fromImage(image->second));
    if (r == 0 && c == 0) {
        coin_->setText(cp1252::toUnicode(t));
        coin_->setAlignment(alignement(0, t));
        return;
    }
    QTableWidgetItem* item = element(r, c);
    // A new cell is made whole before it joins the table: the table hears
    // of it once, not of each of its parts. Copied from its model, it has
    // no picture and the grid's colours already.
    const bool neuf = !item;
    const bool interieure = r > 0 && c > 0;
    if (neuf) {
        item = nouvelleCellule(interieure, t, alignement(c, t));
        if (image != images_.end())
            item->setIcon(icone);
    } else {
        item->setText(cp1252::toUnicode(t));
        item->setIcon(icone);
        item->setTextAlignment(alignement(c, t));
    }
    if (interieure && !neuf) {
        item->setBackground(gdi::versQColor(backColor()));
        item->setForeground(gdi::versQColor(foreColor()));
    }
    if (!neuf)
        return;
    if (r == 0)
        table_->setHorizontalHeaderItem(c - 1, item);
    else if (c == 0)
        table_->setVerticalHeaderItem(r - 1, item);
    else
        table_->setItem(r - 1, c - 1, item);
}

// The current cell that code sets never scrolls the view (only the user's
// own moves do), shown or hidden: a grid filled cell by cell, then set back
// to row 0, column 0, shows its top left. A fixed cell leaves the view
// without a current cell, so that nothing is scrolled to when it shows.
void FlexGrid::montrerCourant()
{
    if (!table_)
        return;
    ++silence_;
    const bool defilement = table_->hasAutoScroll();
    table_->setAutoScroll(false);
    if (grille_.row() >= 1 && grille_.col() >= 1) {
        table_->setCurrentCell(grille_.row() - 1, grille_.col() - 1);
    } else {
        table_->setCurrentIndex(QModelIndex());
        table_->clearSelection();
    }
    table_->setAutoScroll(defilement);
    --silence_;
}

int FlexGrid::largeurPixels(int c) const
{
    const int t = c < int(largeurs_.size()) ? largeurs_[std::size_t(c)] : -1;
    return t < 0 ? largeurDefaut : t / twipsParPixel;
}

int FlexGrid::hauteurDefaut() const
{
    return table_ ? table_->fontMetrics().height() + 6 : 20;
}

int FlexGrid::hauteurPixels(int r, int defaut) const
{
    const int t = r < int(hauteurs_.size()) ? hauteurs_[std::size_t(r)] : -1;
    return t >= 0 ? t / twipsParPixel : defaut;
}

int FlexGrid::hauteurPixels(int r) const
{
    return hauteurPixels(r, hauteurDefaut());
}

void FlexGrid::montrerTailles()
{
    if (!table_)
        return;
    table_->horizontalHeader()->setFixedHeight(hauteurPixels(0));
    table_->verticalHeader()->setFixedWidth(largeurPixels(0));
    for (int c = 1; c < grille_.cols(); ++c)
        table_->setColumnWidth(c - 1, largeurPixels(c));
    // The default height measured once for all the rows that keep it.
    const int defaut = hauteurDefaut();
    // New rows come at that height: none is resized, and the table has
    // no rows of its own to paint again once it has shown.
    table_->verticalHeader()->setDefaultSectionSize(defaut);
    for (int r = 1; r < grille_.rows(); ++r)
        table_->setRowHeight(r - 1, hauteurPixels(r, defaut));
    int icone = 0;
    for (const auto& [cle, image] : images_)
        icone = std::max({icone, image.width(), image.height()});
    table_->setIconSize(QSize(std::max(16, icone), std::max(16, icone)));
    placerCoin();
}

void FlexGrid::placerCoin()
{
    if (!table_ || !coin_)
        return;
    const int f = table_->frameWidth();
    coin_->setGeometry(f, f, largeurPixels(0), hauteurPixels(0));
    coin_->raise();
}

void FlexGrid::montrerCouleurs()
{
    if (!table_)
        return;
    montrerFeuille(true);
    for (int r = 1; r < grille_.rows(); ++r)
        for (int c = 1; c < grille_.cols(); ++c)
            if (QTableWidgetItem* item = table_->item(r - 1, c - 1)) {
                item->setBackground(gdi::versQColor(backColor()));
                item->setForeground(gdi::versQColor(foreColor()));
            }
}

// The colours of the fixed cells, the selection, the lines and what no
// cell covers, as the table's style sheet; `toujours` false leaves a sheet
// already in place as it is (setting it again restyles the whole table).
void FlexGrid::montrerFeuille(bool toujours)
{
    const QString section =
        QString("background-color: %1; color: %2; border: none; border-right: 1px solid %3; "
                "border-bottom: 1px solid %3; padding: 0px 3px;")
            .arg(css(fondFixe_), css(encreFixe_), css(lignesFixes_));
    const QString feuille =
        QString("QTableWidget { background-color: %1; gridline-color: %2; "
                "selection-background-color: %3; selection-color: %4; }"
                "QHeaderView { background-color: %1; }"
                "QHeaderView::section { %5 }"
                "QLabel { %5 }")
            .arg(css(fondVide_), css(lignes_), css(fondChoix_), css(encreChoix_), section);
    if (toujours || table_->styleSheet() != feuille)
        table_->setStyleSheet(feuille);
}

void FlexGrid::montrerTout()
{
    if (!table_)
        return;
    ++silence_;
    table_->clear();
    const int lignes = grille_.rows() - 1, colonnes = grille_.cols() - 1;
    table_->setRowCount(lignes);
    table_->setColumnCount(colonnes);
    // Every cell is new (each made with its colours): the table's model
    // keeps quiet while they join it, then tells its views once of them all.
    QAbstractItemModel* modele = table_->model();
    {
        const QSignalBlocker calme(modele);
        for (int r = 0; r < grille_.rows(); ++r)
            for (int c = 0; c < grille_.cols(); ++c)
                montrerCellule(r, c);
    }
    if (colonnes > 0)
        emit modele->headerDataChanged(Qt::Horizontal, 0, colonnes - 1);
    if (lignes > 0)
        emit modele->headerDataChanged(Qt::Vertical, 0, lignes - 1);
    if (lignes > 0 && colonnes > 0)
        emit modele->dataChanged(modele->index(0, 0), modele->index(lignes - 1, colonnes - 1));
    montrerTailles();
    montrerFeuille(false);
    --silence_;
    montrerCourant();
}

int FlexGrid::rows()
{
    assurer();
    return grille_.rows();
}

int FlexGrid::cols()
{
    assurer();
    return grille_.cols();
}

bool FlexGrid::setRows(int n)
{
    if (!assurer() || !grille_.setRows(n))
        return false;
    montrerTout();
    return true;
}

bool FlexGrid::setCols(int n)
{
    if (!assurer() || !grille_.setCols(n))
        return false;
    montrerTout();
    return true;
}

int FlexGrid::row()
{
    assurer();
    return grille_.row();
}

int FlexGrid::col()
{
    assurer();
    return grille_.col();
}

bool FlexGrid::setRow(int r)
{
    if (!assurer() || !grille_.setRow(r))
        return false;
    montrerCourant();
    return true;
}

bool FlexGrid::setCol(int c)
{
    if (!assurer() || !grille_.setCol(c))
        return false;
    montrerCourant();
    return true;
}

std::string FlexGrid::text()
{
    assurer();
    return grille_.text();
}

void FlexGrid::setText(std::string_view t)
{
    if (!assurer())
        return;
    grille_.setText(t);
    montrerCellule(grille_.row(), grille_.col());
}

std::string FlexGrid::textMatrix(int r, int c)
{
    assurer();
    return grille_.cellule(r, c);
}

int FlexGrid::rowHeight(int r)
{
    if (!assurer() || r < 0 || r >= grille_.rows())
        return 0;
    return hauteurPixels(r) * twipsParPixel;
}

void FlexGrid::setRowHeight(int r, int twips)
{
    if (!assurer() || r < 0 || r >= grille_.rows() || twips < -1)
        return;
    if (int(hauteurs_.size()) <= r)
        hauteurs_.resize(std::size_t(r) + 1, -1);
    hauteurs_[std::size_t(r)] = twips;
    montrerTailles();
}

int FlexGrid::colWidth(int c)
{
    if (!assurer() || c < 0 || c >= grille_.cols())
        return 0;
    return largeurPixels(c) * twipsParPixel;
}

void FlexGrid::setColWidth(int c, int twips)
{
    if (!assurer() || c < 0 || c >= grille_.cols() || twips < -1)
        return;
    if (int(largeurs_.size()) <= c)
        largeurs_.resize(std::size_t(c) + 1, -1);
    largeurs_[std::size_t(c)] = twips;
    montrerTailles();
}

int FlexGrid::colAlignment(int c)
{
    if (!assurer() || c < 0 || c >= grille_.cols())
        return 0;
    return c < int(alignements_.size()) ? alignements_[std::size_t(c)] : 9;
}

void FlexGrid::setColAlignment(int c, int a)
{
    if (!assurer() || c < 0 || c >= grille_.cols() || a < 0 || a > 9)
        return;
    if (int(alignements_.size()) <= c)
        alignements_.resize(std::size_t(c) + 1, 9);
    alignements_[std::size_t(c)] = a;
    for (int r = 0; r < grille_.rows(); ++r)
        montrerCellule(r, c);
}

void FlexGrid::setCellPicture(const QImage& image)
{
    if (!assurer())
        return;
    const std::pair<int, int> cle{grille_.row(), grille_.col()};
    if (image.isNull())
        images_.erase(cle);
    else
        images_[cle] = image;
    montrerCellule(cle.first, cle.second);
    montrerTailles();
}

QImage FlexGrid::cellPicture()
{
    assurer();
    const auto i = images_.find({grille_.row(), grille_.col()});
    return i == images_.end() ? QImage() : i->second;
}

#define FLEX_COULEUR(Nom, champ)                                                                             \
    void FlexGrid::Nom(gdi::Couleur c)                                                                       \
    {                                                                                                        \
        if (!assurer())                                                                                      \
            return;                                                                                          \
        champ = c;                                                                                           \
        montrerCouleurs();                                                                                   \
    }
FLEX_COULEUR(setBackColorFixed, fondFixe_)
FLEX_COULEUR(setForeColorFixed, encreFixe_)
FLEX_COULEUR(setBackColorSel, fondChoix_)
FLEX_COULEUR(setForeColorSel, encreChoix_)
FLEX_COULEUR(setBackColorBkg, fondVide_)
FLEX_COULEUR(setGridColor, lignes_)
FLEX_COULEUR(setGridColorFixed, lignesFixes_)
#undef FLEX_COULEUR

int FlexGrid::borderStyle()
{
    assurer();
    return bordure_;
}

void FlexGrid::setBorderStyle(int v)
{
    if (!assurer())
        return;
    bordure_ = v == 0 ? 0 : 1;
    if (table_)
        table_->setFrameShape(bordure_ == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
    appliquerApparence();
    placerCoin();
}

void FlexGrid::clear()
{
    if (!assurer())
        return;
    grille_.vider();
    images_.clear();
    montrerTout();
}

void FlexGrid::copierReglages(forms::Control& modele)
{
    if (auto* m = dynamic_cast<FlexGrid*>(&modele); m && assurer() && m->assurer()) {
        fondFixe_ = m->fondFixe_;
        encreFixe_ = m->encreFixe_;
        fondChoix_ = m->fondChoix_;
        encreChoix_ = m->encreChoix_;
        fondVide_ = m->fondVide_;
        lignes_ = m->lignes_;
        lignesFixes_ = m->lignesFixes_;
        setRows(m->rows());
        setCols(m->cols());
        setBorderStyle(m->bordure_);
    }
    Control::copierReglages(modele);
}

} // namespace ocx
