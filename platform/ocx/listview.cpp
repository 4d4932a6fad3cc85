/*
 * Keeps a list's items and columns in one model and shows them in one of two Qt views: icons or a
 * plain list, and a report with columns. ListView holds the model and numbers items from 1; after
 * a change it calls montrer to rebuild the view or montrerArticle to refresh one row, and the
 * subclasses carry that out on their own widget. articles_ and the view's rows must stay in the
 * same order, because item n is found at row n - 1 in both. In the report, a box ticked by the
 * user travels back into the model through itemChanged.
 */
#include "platform/ocx/listview.h"

#include "platform/ocx/fondimage.h"
#include "platform/text/cp1252.h"
#include "platform/text/ordre.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

#include <algorithm>

namespace ocx
{

namespace
{

// The view widget painting the list's background picture under its items.
template <class Base> class VueFond : public Base, public PorteFond
{
public:
    using Base::Base;

protected:
    // The picture is painted first, so that the items come out on top of it. The painter ends with
    // its block, because the base class opens its own on the same viewport.
    void paintEvent(QPaintEvent* e) override
    {
        if (!image.isNull()) {
            QPainter p(this->viewport());
            dessinerFond(p, this->viewport()->rect(), image, alignement);
        }
        Base::paintEvent(e);
    }
};

// The icon view, whose items may stand where the program puts them.
class VueIcones : public VueFond<QListWidget>
{
public:
    using VueFond::VueFond;
    // QListView keeps setPositionForIndex protected, so a subclass has to pass it on.
    void placer(int ligne, QPoint p) { setPositionForIndex(p, model()->index(ligne, 0)); }
};

// Grey wins over the item's own colour; without either, the palette's text colour is used.
QColor couleurTexte(const ListView::Article& a, const QPalette& pal)
{
    if (a.grise)
        return QColor(128, 128, 128);
    return a.couleur ? gdi::versQColor(*a.couleur) : pal.color(QPalette::Text);
}

// People's order: without regard to case, numbers by their value.
bool avant(std::string_view a, std::string_view b)
{
    return cp1252::compareNatural(a, b, true) < 0;
}

} // namespace

// ---- The model.

void ListView::reinitialiser()
{
    articles_.clear();
    colonnes_.clear();
}

void ListView::appliquerApparence()
{
    Control::appliquerApparence();
    if (auto* v = vue(); v && bordure_ == 0)
        v->setFrameShape(QFrame::NoFrame);
    // The items take the list's font and colours again.
    for (int i = 0; vue() && i < int(articles_.size()); ++i)
        montrerArticle(i);
}

QIcon ListView::icone(int numero, int taille) const
{
    if (!source_ || numero < 1)
        return {};
    QImage image = source_->image(numero);
    if (image.isNull())
        return {};
    // The height decides whether to scale, and the picture keeps its proportions inside a taille x
    // taille square: 64 x 32 at 16 becomes 16 x 8. A taille of 0 or less keeps the picture's own
    // size.
    if (taille > 0 && image.height() != taille)
        image = image.scaled(taille, taille, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QIcon(QPixmap::fromImage(image));
}

void ListView::montrerFond()
{
    // A cast sideways: the view inherits PorteFond beside its Qt base, not through it. The result
    // is null while there is no view.
    auto* p = dynamic_cast<PorteFond*>(vue());
    if (!p)
        return;
    p->image = fond_;
    p->alignement = alignement_;
    vue()->viewport()->update();
}

int ListView::placeTriee(std::string_view texte) const
{
    // A binary search, which counts on articles_ being in avant's order already. A text equal to
    // others goes after them, and "item 10" goes after "item 2".
    auto it = std::upper_bound(articles_.begin(), articles_.end(), texte,
                               [](std::string_view t, const Article& a) { return avant(t, a.texte); });
    return int(it - articles_.begin());
}

int ListView::add(std::string_view texte, std::string_view cle, int icone)
{
    if (!assurer())
        return 0;
    // Items may share an empty key. A key in use gives 0, which is no item's number.
    if (!cle.empty())
        for (const Article& a : articles_)
            if (a.cle == cle)
                return 0;
    const int ligne = trie_ ? placeTriee(texte) : int(articles_.size());
    Article a;
    a.texte = std::string(texte);
    a.cle = std::string(cle);
    a.icone = icone;
    // The order matters: insererLigne makes an empty row at the item's index, and montrerArticle
    // then finds both that row and the model's item by the same index.
    articles_.insert(articles_.begin() + ligne, a);
    insererLigne(ligne);
    montrerArticle(ligne);
    return ligne + 1;
}

void ListView::clearItems()
{
    if (!assurer())
        return;
    articles_.clear();
    montrer();
}

int ListView::count()
{
    assurer();
    return int(articles_.size());
}

const ListView::Article* ListView::item(int n)
{
    return article(n);
}

void ListView::setText(int n, std::string_view t)
{
    if (Article* a = article(n)) {
        a->texte = std::string(t);
        montrerArticle(n - 1);
    }
}

bool ListView::setKey(int n, std::string_view cle)
{
    Article* a = article(n);
    if (!a)
        return false;
    // Item n itself is passed over, so giving an item the key it already has succeeds.
    for (int i = 1; i <= int(articles_.size()); ++i)
        if (i != n && !cle.empty() && articles_[std::size_t(i - 1)].cle == cle)
            return false;
    a->cle = std::string(cle);
    return true;
}

std::string ListView::subItem(int n, int k)
{
    Article* a = article(n);
    if (!a || k < 1 || k > int(a->sousitems.size()))
        return {};
    return a->sousitems[std::size_t(k - 1)];
}

bool ListView::setSubItem(int n, int k, std::string_view t)
{
    Article* a = article(n);
    // The first column shows the item's own text, so with 3 columns k runs from 1 to 2.
    if (!a || k < 1 || k >= int(colonnes_.size()))
        return false;
    if (int(a->sousitems.size()) < k)
        a->sousitems.resize(std::size_t(k));
    a->sousitems[std::size_t(k - 1)] = std::string(t);
    montrerArticle(n - 1);
    return true;
}

bool ListView::selected(int n)
{
    return existe(n) && ligneChoisie(n - 1);
}

void ListView::setSelected(int n, bool v)
{
    if (existe(n))
        choisirLigne(n - 1, v);
}

int ListView::selectedItem()
{
    if (!assurer())
        return 0;
    // In Qt the current row can be unselected, so both are asked for: after setSelected(n, false)
    // on the chosen item, the result is 0.
    const int l = ligneCourante();
    return l >= 0 && l < int(articles_.size()) && ligneChoisie(l) ? l + 1 : 0;
}

void ListView::setItemForeColor(int n, gdi::Couleur c)
{
    if (Article* a = article(n)) {
        a->couleur = c;
        montrerArticle(n - 1);
    }
}

void ListView::setItemBold(int n, bool v)
{
    if (Article* a = article(n)) {
        a->gras = v;
        montrerArticle(n - 1);
    }
}

void ListView::setItemGhosted(int n, bool v)
{
    if (Article* a = article(n)) {
        a->grise = v;
        montrerArticle(n - 1);
    }
}

void ListView::setItemChecked(int n, bool v)
{
    if (Article* a = article(n)) {
        // An unset coche means no check box in the report, so giving it a value, even false, also
        // makes the box appear.
        a->coche = v;
        montrerArticle(n - 1);
    }
}

bool ListView::itemChecked(int n)
{
    Article* a = article(n);
    return a && a->coche.value_or(false);
}

void ListView::setItemPlace(int n, float gauche, float haut, float largeur)
{
    if (Article* a = article(n)) {
        a->gauche = gauche;
        a->haut = haut;
        a->largeur = largeur;
        montrerArticle(n - 1);
    }
}

bool ListView::addColumn(int position, std::string_view entete, float largeur, int icone)
{
    if (!assurer() || position < 1 || position > int(colonnes_.size()) + 1)
        return false;
    colonnes_.insert(colonnes_.begin() + (position - 1), Colonne{std::string(entete), largeur, icone});
    montrer();
    return true;
}

void ListView::clearColumns()
{
    if (!assurer())
        return;
    colonnes_.clear();
    montrer();
}

int ListView::columnCount()
{
    assurer();
    return int(colonnes_.size());
}

const ListView::Colonne* ListView::column(int k)
{
    return assurer() && k >= 1 && k <= int(colonnes_.size()) ? &colonnes_[std::size_t(k - 1)] : nullptr;
}

bool ListView::sorted()
{
    assurer();
    return trie_;
}

void ListView::setSorted(bool v)
{
    if (!assurer())
        return;
    trie_ = v;
    if (!v)
        return;
    // The selection is noted before the sort moves the items. Key and text are copied, because
    // afterwards garde points at whichever item then stands there and serves merely as a flag.
    const int choisi = selectedItem();
    const Article* garde = choisi > 0 ? &articles_[std::size_t(choisi - 1)] : nullptr;
    const std::string cle = garde ? garde->cle : std::string(), texte = garde ? garde->texte : std::string();
    std::stable_sort(articles_.begin(), articles_.end(),
                     [](const Article& a, const Article& b) { return avant(a.texte, b.texte); });
    montrer();
    for (int i = 0; garde && i < int(articles_.size()); ++i)
        if (articles_[std::size_t(i)].cle == cle && articles_[std::size_t(i)].texte == texte) {
            choisirLigne(i, true);
            break;
        }
}

void ListView::setImageList(const SourceImages* source)
{
    if (!assurer())
        return;
    source_ = source;
    montrer();
}

void ListView::setPicture(const QImage& image)
{
    if (!assurer())
        return;
    fond_ = image;
    montrerFond();
}

int ListView::pictureAlignment()
{
    assurer();
    return alignement_;
}

void ListView::setPictureAlignment(int a)
{
    if (!assurer())
        return;
    alignement_ = std::clamp(a, 0, 5);
    montrerFond();
}

int ListView::borderStyle()
{
    assurer();
    return bordure_;
}

void ListView::setBorderStyle(int v)
{
    if (!assurer())
        return;
    bordure_ = v == 0 ? 0 : 1;
    if (auto* vv = vue())
        vv->setFrameShape(bordure_ == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
    appliquerApparence();
}

void ListView::copierReglages(forms::Control& modele)
{
    if (auto* m = dynamic_cast<ListView*>(&modele); m && assurer() && m->assurer()) {
        // The fields are set first, because montrer and montrerFond below read them.
        source_ = m->source_;
        trie_ = m->trie_;
        fond_ = m->fond_;
        alignement_ = m->alignement_;
        setBorderStyle(m->bordure_);
        montrer();
        montrerFond();
    }
    Control::copierReglages(modele);
}

// ---- Large icons and list.

void ListViewIcones::reinitialiser()
{
    ListView::reinitialiser();
    liste_ = nullptr;
}

QWidget* ListViewIcones::construireWidget(QWidget* parent)
{
    liste_ = new VueIcones(parent);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_->setUniformItemSizes(false);
    disposer();
    montrerFond();
    return liste_;
}

QAbstractItemView* ListViewIcones::vue() const
{
    return liste_;
}

void ListViewIcones::disposer()
{
    if (!liste_)
        return;
    const bool icones = vue_ == 0;
    int taille = 32;
    if (source_ && source_->nombre() > 0)
        taille = std::max(16, source_->image(1).height());
    liste_->setViewMode(icones ? QListView::IconMode : QListView::ListMode);
    liste_->setIconSize(icones ? QSize(taille, taille) : QSize(16, 16));
    liste_->setWordWrap(icones);
    liste_->setWrapping(true);
    liste_->setResizeMode(QListView::Adjust);
    liste_->setFlow(!icones || arrangement_ == 1 ? QListView::TopToBottom : QListView::LeftToRight);
    // Icons 32 high get cells of 76 x 70, icons 48 high 92 x 86; the width does not go below 76.
    // In list mode an empty QSize turns the grid off.
    liste_->setGridSize(icones ? QSize(std::max(76, taille + 44), taille + 38) : QSize());
    liste_->setSpacing(icones ? 0 : 1);
    // One item with a place of its own is enough to make the whole icon view free.
    const bool places =
        std::any_of(articles_.begin(), articles_.end(), [](const Article& a) { return a.gauche >= 0; });
    liste_->setMovement(icones && places ? QListView::Free : QListView::Static);
}

void ListViewIcones::montrer()
{
    if (!liste_)
        return;
    liste_->clear();
    // Comes before the items: montrerArticle takes the icon height from liste_->iconSize(), which
    // disposer sets.
    disposer();
    for (int i = 0; i < int(articles_.size()); ++i) {
        insererLigne(i);
        montrerArticle(i);
    }
}

void ListViewIcones::insererLigne(int ligne)
{
    if (liste_)
        liste_->insertItem(ligne, new QListWidgetItem());
}

void ListViewIcones::montrerArticle(int ligne)
{
    QListWidgetItem* item = liste_ ? liste_->item(ligne) : nullptr;
    if (!item)
        return;
    const Article& a = articles_[std::size_t(ligne)];
    item->setText(cp1252::toUnicode(a.texte));
    item->setIcon(icone(a.icone, vue_ == 0 ? liste_->iconSize().height() : 16));
    item->setForeground(couleurTexte(a, liste_->palette()));
    QFont f = liste_->font();
    f.setBold(a.gras);
    item->setFont(f);
    if (vue_ == 0)
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (a.gauche >= 0 && vue_ == 0) {
        // disposer may have run before this item got its place, so the view can still be Static
        // here.
        if (liste_->movement() != QListView::Free)
            liste_->setMovement(QListView::Free);
        static_cast<VueIcones*>(liste_)->placer(ligne, QPoint(int(a.gauche), int(a.haut)));
    }
}

bool ListViewIcones::ligneChoisie(int ligne) const
{
    QListWidgetItem* item = liste_ ? liste_->item(ligne) : nullptr;
    return item && item->isSelected();
}

void ListViewIcones::choisirLigne(int ligne, bool v)
{
    QListWidgetItem* item = liste_ ? liste_->item(ligne) : nullptr;
    if (!item)
        return;
    // Making the item current as well as selected lets selectedItem find it, since that starts
    // from the current row.
    if (v)
        liste_->setCurrentItem(item);
    item->setSelected(v);
}

int ListViewIcones::ligneCourante() const
{
    return liste_ ? liste_->currentRow() : -1;
}

int ListViewIcones::view()
{
    assurer();
    return vue_;
}

void ListViewIcones::setView(int v)
{
    if (!assurer())
        return;
    vue_ = v == 2 ? 2 : 0;
    montrer();
}

int ListViewIcones::arrange()
{
    assurer();
    return arrangement_;
}

void ListViewIcones::setArrange(int a)
{
    if (!assurer())
        return;
    arrangement_ = std::clamp(a, 0, 2);
    // The arrangement touches the layout alone, so the items need no rebuild. In the icon view 1
    // runs them top to bottom; 0 and 2 both run left to right.
    disposer();
}

void ListViewIcones::copierReglages(forms::Control& modele)
{
    if (auto* m = dynamic_cast<ListViewIcones*>(&modele); m && assurer() && m->assurer()) {
        // Set before the base class's turn, because its call to montrer lays the items out from
        // these two fields.
        vue_ = m->vue_;
        arrangement_ = m->arrangement_;
    }
    ListView::copierReglages(modele);
}

// ---- The report.

void ListViewRapport::reinitialiser()
{
    ListView::reinitialiser();
    rapport_ = nullptr;
}

QWidget* ListViewRapport::construireWidget(QWidget* parent)
{
    rapport_ = new VueFond<QTreeWidget>(parent);
    rapport_->setRootIsDecorated(false);
    rapport_->setItemsExpandable(false);
    rapport_->setUniformRowHeights(true);
    rapport_->setAllColumnsShowFocus(true);
    rapport_->setSelectionMode(QAbstractItemView::SingleSelection);
    rapport_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rapport_->header()->setStretchLastSection(false);
    rapport_->header()->setSectionsMovable(false);
    // Brings the user's tick back into the model. montrer and montrerArticle block the tree's
    // signals, so their own changes do not come back here. An item without a check box is left
    // alone, so its coche stays unset.
    QObject::connect(rapport_, &QTreeWidget::itemChanged, [this](QTreeWidgetItem* item, int colonne) {
        const int ligne = rapport_->indexOfTopLevelItem(item);
        if (colonne != 0 || ligne < 0 || ligne >= int(articles_.size()))
            return;
        Article& a = articles_[std::size_t(ligne)];
        if (a.coche)
            a.coche = item->checkState(0) == Qt::Checked;
    });
    montrer();
    montrerFond();
    return rapport_;
}

QAbstractItemView* ListViewRapport::vue() const
{
    return rapport_;
}

void ListViewRapport::montrerColonnes()
{
    // At least one column is kept, since column 0 carries the items' texts even when no column was
    // added; the header is then hidden.
    const int n = std::max(1, int(colonnes_.size()));
    rapport_->setColumnCount(n);
    rapport_->setHeaderHidden(colonnes_.empty());
    auto* entete = new QTreeWidgetItem();
    for (int k = 0; k < int(colonnes_.size()); ++k) {
        const Colonne& c = colonnes_[std::size_t(k)];
        entete->setText(k, cp1252::toUnicode(c.entete));
        entete->setIcon(k, icone(c.icone, 16));
        entete->setTextAlignment(k, Qt::AlignLeft | Qt::AlignVCenter);
    }
    rapport_->setHeaderItem(entete);
    for (int k = 0; k < int(colonnes_.size()); ++k)
        rapport_->setColumnWidth(k, std::max(0, int(colonnes_[std::size_t(k)].largeur)));
}

void ListViewRapport::montrer()
{
    if (!rapport_)
        return;
    const QSignalBlocker bloque(rapport_);
    rapport_->clear();
    // The columns come before the rows, because montrerArticle fills as many cells as
    // columnCount() gives.
    montrerColonnes();
    for (int i = 0; i < int(articles_.size()); ++i) {
        insererLigne(i);
        montrerArticle(i);
    }
}

void ListViewRapport::insererLigne(int ligne)
{
    if (rapport_)
        rapport_->insertTopLevelItem(ligne, new QTreeWidgetItem());
}

void ListViewRapport::montrerArticle(int ligne)
{
    QTreeWidgetItem* item = rapport_ ? rapport_->topLevelItem(ligne) : nullptr;
    if (!item)
        return;
    // Without this, setText on column 0 would raise itemChanged while the row still has its old
    // check state, and the handler would write that state over the coche just set. Blockers nest:
    // the one in montrer stays in force when this one ends.
    const QSignalBlocker bloque(rapport_);
    const Article& a = articles_[std::size_t(ligne)];
    QFont f = rapport_->font();
    f.setBold(a.gras);
    const QColor encre = couleurTexte(a, rapport_->palette());
    for (int k = 0; k < rapport_->columnCount(); ++k) {
        // Column k shows sub-item k, stored at index k - 1; a sub-item not set gives an empty
        // cell, which also wipes an older text.
        const std::string t = k == 0                         ? a.texte
                              : k <= int(a.sousitems.size()) ? a.sousitems[std::size_t(k - 1)]
                                                             : std::string();
        item->setText(k, cp1252::toUnicode(t));
        item->setForeground(k, encre);
        item->setFont(k, f);
    }
    item->setIcon(0, icone(a.icone, 16));
    if (a.coche) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, *a.coche ? Qt::Checked : Qt::Unchecked);
    } else {
        // Clearing the role takes the box away, where Qt::Unchecked would show an empty one.
        item->setData(0, Qt::CheckStateRole, QVariant());
    }
}

bool ListViewRapport::ligneChoisie(int ligne) const
{
    QTreeWidgetItem* item = rapport_ ? rapport_->topLevelItem(ligne) : nullptr;
    return item && item->isSelected();
}

void ListViewRapport::choisirLigne(int ligne, bool v)
{
    QTreeWidgetItem* item = rapport_ ? rapport_->topLevelItem(ligne) : nullptr;
    if (!item)
        return;
    if (v)
        rapport_->setCurrentItem(item);
    item->setSelected(v);
}

int ListViewRapport::ligneCourante() const
{
    // Without a current item this is -1, which selectedItem turns into 0.
    return rapport_ ? rapport_->indexOfTopLevelItem(rapport_->currentItem()) : -1;
}

} // namespace ocx
