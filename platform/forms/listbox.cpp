#include "platform/forms/listbox.h"

#include "platform/text/cp1252.h"
#include "platform/text/ordre.h"

#include <QAbstractItemModel>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace forms
{

namespace
{

// A row put in by a batch: the bytes of its text and its box held by the
// row itself until either is changed, when that one goes to the item's own
// store (as any row's change, with its notice); set to what it holds, it
// stays. Its text is decoded only when it is asked for (the rows painted,
// read back), not as the row is put in. A batch of new texts gives it its
// new bytes (`remplacer`), held as the first were.
class Ligne : public QListWidgetItem
{
public:
    Ligne(std::string_view octets, int coche) : octets_(octets), coche_(coche) {}

    const std::string* octets() const { return texteRemis_ ? nullptr : &octets_; }

    // False when the row keeps its text in the item's store.
    bool remplacer(std::string_view octets)
    {
        if (texteRemis_)
            return false;
        octets_.assign(octets);
        return true;
    }

    QVariant data(int role) const override
    {
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && !texteRemis_)
            return cp1252::toUnicode(octets_);
        if (role == Qt::CheckStateRole && !cocheRemise_)
            return coche_ < 0 ? QVariant() : QVariant(coche_);
        return QListWidgetItem::data(role);
    }

    void setData(int role, const QVariant& valeur) override
    {
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && !texteRemis_) {
            if (QVariant(cp1252::toUnicode(octets_)) == valeur)
                return;
            texteRemis_ = true;
            octets_ = std::string();
        } else if (role == Qt::CheckStateRole && !cocheRemise_) {
            if (data(role) == valeur)
                return;
            cocheRemise_ = true;
        }
        QListWidgetItem::setData(role, valeur);
    }

private:
    std::string octets_;
    int coche_; // a Qt::CheckState, or -1 without a box
    bool texteRemis_ = false, cocheRemise_ = false;
};

// A row put in by a single add: it keeps the bytes it was given beside its
// text, for the sorted adds that compare against it, until its text is set
// anew (by the program or the user's edit), when it reads like any row.
class Entree : public QListWidgetItem
{
public:
    explicit Entree(std::string_view octets) : QListWidgetItem(cp1252::toUnicode(octets)), octets_(octets) {}

    const std::string* octets() const { return octetsValides_ ? &octets_ : nullptr; }

    void setData(int role, const QVariant& valeur) override
    {
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && octetsValides_) {
            octetsValides_ = false;
            octets_ = std::string();
        }
        QListWidgetItem::setData(role, valeur);
    }

private:
    std::string octets_;
    bool octetsValides_ = true;
};

// The bytes a row holds of its text, or null when only its decoded text is
// kept.
const std::string* octetsDe(const QListWidgetItem* item)
{
    if (const auto* l = dynamic_cast<const Ligne*>(item))
        return l->octets();
    if (const auto* e = dynamic_cast<const Entree*>(item))
        return e->octets();
    return nullptr;
}

} // namespace

int positionTriee(int n, std::string_view texte, bool& enordre,
                  const std::function<std::string_view(int, std::string&)>& texteA)
{
    const auto apres = [&](std::string_view e) { return cp1252::compareNatural(e, texte, true) > 0; };
    std::string tampon;
    if (enordre) {
        int bas = 0, haut = n;
        while (bas < haut) {
            const int milieu = bas + (haut - bas) / 2;
            if (apres(texteA(milieu, tampon)))
                haut = milieu;
            else
                bas = milieu + 1;
        }
        return bas;
    }
    int place = n;
    bool ordre = true;
    // Two buffers in turn: the entry before stays readable beside this one.
    std::string tampons[2];
    std::string_view avant;
    for (int i = 0; i < n; ++i) {
        const std::string_view e = texteA(i, tampons[i & 1]);
        if (place == n && apres(e))
            place = i;
        if (i > 0 && cp1252::compareNatural(avant, e, true) > 0)
            ordre = false;
        avant = e;
    }
    enordre = ordre;
    return place;
}

void suivreOrdre(QAbstractItemModel* modele, bool& enordre)
{
    const auto oublier = [&enordre] { enordre = false; };
    QObject::connect(modele, &QAbstractItemModel::rowsInserted, modele, oublier);
    QObject::connect(modele, &QAbstractItemModel::rowsMoved, modele, oublier);
    QObject::connect(modele, &QAbstractItemModel::modelReset, modele, oublier);
    QObject::connect(modele, &QAbstractItemModel::layoutChanged, modele, oublier);
    QObject::connect(modele, &QAbstractItemModel::dataChanged, modele,
                     [&enordre](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                         if (roles.isEmpty() || roles.contains(Qt::DisplayRole) ||
                             roles.contains(Qt::EditRole))
                             enordre = false;
                     });
}

void ListBox::reinitialiser()
{
    liste_ = nullptr;
    dernierIndex_ = nouvelIndex_ = -1;
    style_ = multi_ = colonnes_ = 0;
    trie_ = enordre_ = false;
    silence_ = 0;
}

QWidget* ListBox::construireWidget(QWidget* parent)
{
    liste_ = new QListWidget(parent);
    liste_->setUniformItemSizes(true);
    enordre_ = false;
    suivreOrdre(liste_->model(), enordre_);
    QObject::connect(liste_, &QListWidget::currentRowChanged, [this](int) {
        if (silence_ == 0)
            choixChange();
    });
    QObject::connect(liste_, &QListWidget::itemChanged, [this](QListWidgetItem* item) {
        if (silence_ != 0 || style_ != 1 || !liste_)
            return;
        // The user toggled a box: ItemCheck, then the item becomes the chosen one.
        const int i = liste_->row(item);
        onItemCheck.raise(i);
        if (!liste_ || i >= liste_->count())
            return;
        ++silence_;
        liste_->setCurrentRow(i);
        --silence_;
        choixChange();
    });
    return liste_;
}

void ListBox::choixChange()
{
    if (!liste_)
        return;
    const int i = liste_->currentRow();
    if (i == dernierIndex_)
        return;
    dernierIndex_ = i;
    onClick.raise();
}

void ListBox::appliquerApparence()
{
    Control::appliquerApparence();
    if (!liste_)
        return;
    liste_->setSelectionMode(multi_ == 1   ? QAbstractItemView::MultiSelection
                             : multi_ == 2 ? QAbstractItemView::ExtendedSelection
                                           : QAbstractItemView::SingleSelection);
    disposercolonnes();
}

bool ListBox::indexValide(int index)
{
    return liste_ && index >= 0 && index < liste_->count();
}

void ListBox::addItem(std::string_view texte, int index)
{
    if (!assurer() || !liste_)
        return;
    const int n = liste_->count();
    if (trie_) {
        index = positionTriee(n, texte, enordre_, [this](int i, std::string& tampon) -> std::string_view {
            QListWidgetItem* item = liste_->item(i);
            if (const std::string* o = octetsDe(item))
                return *o;
            tampon = cp1252::fromUnicode(item->text());
            return tampon;
        });
    } else if (index < 0 || index > n) {
        if (index > n)
            return; // past the end: refused
        index = n;
    }
    ++silence_;
    auto* item = new Entree(texte);
    item->setData(Qt::UserRole, 0);
    if (style_ == 1) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Put in its place, the entry leaves a list in order as it was.
    const bool enordre = trie_ && enordre_;
    liste_->insertItem(index, item);
    enordre_ = enordre;
    --silence_;
    nouvelIndex_ = index;
    if (dernierIndex_ >= index)
        dernierIndex_ = liste_->currentRow();
}

void ListBox::addItems(const std::vector<std::string>& textes, bool coches)
{
    // An empty sorted list ends with the texts in the order their adds one
    // after the other give (each after the entries that do not come after
    // it): the texts in a stable sort by that order, put in as one batch.
    std::vector<std::size_t> ordre;
    if (trie_ && !coches && !textes.empty() && assurer() && liste_ && liste_->count() == 0) {
        const auto avant = [&textes](std::size_t a, std::size_t b) {
            return cp1252::compareNatural(textes[a], textes[b], true) < 0;
        };
        ordre.resize(textes.size());
        std::iota(ordre.begin(), ordre.end(), std::size_t(0));
        if (!std::is_sorted(ordre.begin(), ordre.end(), avant))
            std::stable_sort(ordre.begin(), ordre.end(), avant);
    } else if (trie_ || (coches && style_ != 1)) {
        for (const std::string& t : textes) {
            addItem(t);
            if (coches)
                setSelected(newIndex(), true);
        }
        return;
    }
    if (textes.empty() || !assurer() || !liste_)
        return;
    const int n = liste_->count();
    const int coche = style_ != 1 ? -1 : coches ? int(Qt::Checked) : int(Qt::Unchecked);
    ++silence_;
    {
        // The rows put in at the end without a notice each (no chosen row
        // or selection moves), then the view told once to lay them out.
        const QSignalBlocker muet(liste_->model());
        int i = n;
        for (std::size_t k = 0; k < textes.size(); ++k)
            liste_->insertItem(i++, new Ligne(textes[ordre.empty() ? k : ordre[k]], coche));
    }
    liste_->setRootIndex(liste_->rootIndex());
    enordre_ = !ordre.empty();
    const int fin = liste_->count();
    --silence_;
    // Where the last text went (the last one added, in a sorted list).
    nouvelIndex_ = fin - 1;
    if (!ordre.empty())
        nouvelIndex_ = n + int(std::find(ordre.begin(), ordre.end(), textes.size() - 1) - ordre.begin());
    if (coches) {
        for (int i = n; i < fin; ++i)
            onItemCheck.raise(i);
    }
}

void ListBox::removeItem(int index)
{
    if (!assurer() || !indexValide(index))
        return;
    ++silence_;
    delete liste_->takeItem(index);
    --silence_;
    dernierIndex_ = liste_->currentRow();
}

void ListBox::clear()
{
    if (!assurer() || !liste_)
        return;
    ++silence_;
    liste_->clear();
    --silence_;
    dernierIndex_ = -1;
    nouvelIndex_ = -1;
}

std::string ListBox::list(int index)
{
    if (!assurer() || !indexValide(index))
        return {};
    const QListWidgetItem* item = liste_->item(index);
    if (const std::string* o = octetsDe(item))
        return *o; // every byte reads back as it went in
    return cp1252::fromUnicode(item->text());
}

void ListBox::setList(int index, std::string_view texte)
{
    if (!assurer() || !indexValide(index))
        return;
    ++silence_;
    liste_->item(index)->setText(cp1252::toUnicode(texte));
    --silence_;
}

void ListBox::remplacerTextes(const std::vector<std::pair<int, std::string>>& textes)
{
    if (!assurer() || !liste_)
        return;
    bool change = false;
    ++silence_;
    {
        // The texts set without a notice each, then the rows painted once.
        const QSignalBlocker muet(liste_->model());
        for (const auto& [index, texte] : textes) {
            if (!indexValide(index))
                continue;
            QListWidgetItem* item = liste_->item(index);
            if (const std::string* o = octetsDe(item); o && *o == texte)
                continue;
            auto* l = dynamic_cast<Ligne*>(item);
            if (!l || !l->remplacer(texte))
                item->setText(cp1252::toUnicode(texte));
            change = true;
        }
    }
    --silence_;
    if (!change)
        return;
    enordre_ = false;
    liste_->viewport()->update();
}

int ListBox::listCount()
{
    return assurer() && liste_ ? liste_->count() : 0;
}

int ListBox::listIndex()
{
    assurer();
    return liste_ ? liste_->currentRow() : -1;
}

void ListBox::setListIndex(int index)
{
    if (!assurer() || !liste_ || index < -1 || index >= liste_->count())
        return;
    ++silence_;
    if (index < 0) {
        liste_->setCurrentRow(-1);
        liste_->clearSelection();
    } else {
        liste_->setCurrentRow(index);
        liste_->scrollToItem(liste_->item(index));
    }
    --silence_;
    choixChange();
}

std::string ListBox::text()
{
    return list(listIndex());
}

void ListBox::setText(std::string_view t)
{
    if (!assurer() || !liste_)
        return;
    for (int i = 0; i < liste_->count(); ++i)
        if (cp1252::equalsNoCase(list(i), t)) {
            setListIndex(i);
            return;
        }
}

bool ListBox::selected(int index)
{
    if (!assurer() || !indexValide(index))
        return false;
    QListWidgetItem* item = liste_->item(index);
    return style_ == 1 ? item->checkState() == Qt::Checked : item->isSelected();
}

void ListBox::setSelected(int index, bool v)
{
    if (!assurer() || !indexValide(index))
        return;
    QListWidgetItem* item = liste_->item(index);
    if (style_ == 1) {
        if ((item->checkState() == Qt::Checked) == v)
            return;
        ++silence_;
        item->setCheckState(v ? Qt::Checked : Qt::Unchecked);
        --silence_;
        onItemCheck.raise(index);
        return;
    }
    ++silence_;
    if (multi_ == 0 && v)
        liste_->setCurrentRow(index);
    else
        item->setSelected(v);
    --silence_;
    choixChange();
}

void ListBox::setSelectedTous(bool v)
{
    if (!assurer() || !liste_)
        return;
    if (style_ != 1) {
        for (int i = 0; i < liste_->count(); ++i)
            setSelected(i, v);
        return;
    }
    const Qt::CheckState etat = v ? Qt::Checked : Qt::Unchecked;
    std::vector<int> changes;
    ++silence_;
    {
        const QSignalBlocker muet(liste_->model());
        for (int i = 0; i < liste_->count(); ++i) {
            QListWidgetItem* item = liste_->item(i);
            if (item->checkState() == etat)
                continue;
            item->setCheckState(etat);
            changes.push_back(i);
        }
    }
    --silence_;
    if (changes.empty())
        return;
    liste_->viewport()->update();
    for (const int i : changes)
        onItemCheck.raise(i);
}

int ListBox::itemData(int index)
{
    if (!assurer() || !indexValide(index))
        return 0;
    return liste_->item(index)->data(Qt::UserRole).toInt();
}

void ListBox::setItemData(int index, int valeur)
{
    if (!assurer() || !indexValide(index))
        return;
    ++silence_;
    liste_->item(index)->setData(Qt::UserRole, valeur);
    --silence_;
}

int ListBox::newIndex()
{
    assurer();
    return nouvelIndex_;
}

int ListBox::topIndex()
{
    if (!assurer() || !liste_ || liste_->count() == 0)
        return 0;
    QListWidgetItem* item = liste_->itemAt(2, 2);
    return item ? liste_->row(item) : 0;
}

void ListBox::setTopIndex(int index)
{
    if (assurer() && indexValide(index))
        liste_->scrollToItem(liste_->item(index), QAbstractItemView::PositionAtTop);
}

bool ListBox::sorted()
{
    assurer();
    return trie_;
}
void ListBox::setSorted(bool v)
{
    if (assurer())
        trie_ = v;
}

int ListBox::style()
{
    assurer();
    return style_;
}
void ListBox::setStyle(int v)
{
    if (!assurer() || v < 0 || v > 1 || !liste_)
        return;
    style_ = v;
    ++silence_;
    for (int i = 0; i < liste_->count(); ++i) {
        QListWidgetItem* item = liste_->item(i);
        if (v == 1) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        } else {
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            item->setData(Qt::CheckStateRole, QVariant());
        }
    }
    --silence_;
}

int ListBox::multiSelect()
{
    assurer();
    return multi_;
}
void ListBox::setMultiSelect(int v)
{
    if (!assurer() || v < 0 || v > 2)
        return;
    multi_ = v;
    appliquerApparence();
}

int ListBox::selCount()
{
    if (!assurer() || !liste_)
        return 0;
    return int(liste_->selectedItems().size());
}

int ListBox::columns()
{
    assurer();
    return colonnes_;
}

void ListBox::setColumns(int c)
{
    if (!assurer() || c < 0)
        return;
    colonnes_ = c;
    disposercolonnes();
}

void ListBox::geometrieChangee()
{
    disposercolonnes();
}

// Columns: the items flow top to bottom and wrap into the next column, each
// column a fraction of the visible width.
void ListBox::disposercolonnes()
{
    if (!liste_)
        return;
    if (colonnes_ == 0) {
        liste_->setFlow(QListView::TopToBottom);
        liste_->setWrapping(false);
        liste_->setGridSize(QSize());
        return;
    }
    liste_->setFlow(QListView::TopToBottom);
    liste_->setWrapping(true);
    liste_->setResizeMode(QListView::Adjust);
    const int hauteur = liste_->fontMetrics().height() + 2;
    liste_->setGridSize(QSize(std::max(1, liste_->contentsRect().width() / colonnes_), hauteur));
}

void ListBox::copierReglages(Control& modele)
{
    if (auto* m = dynamic_cast<ListBox*>(&modele); m && assurer() && m->assurer()) {
        trie_ = m->trie_;
        colonnes_ = m->colonnes_;
        setStyle(m->style_);
        setMultiSelect(m->multi_);
        disposercolonnes();
    }
    Control::copierReglages(modele);
}

} // namespace forms
