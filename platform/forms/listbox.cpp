/*
 * Runs a list control over a QListView and its ModeleListe. Changes made by code raise silence_
 * around the model and selection calls, so that Qt's signals are not taken for user actions;
 * choixChange then compares the current row with dernierIndex_ and raises Click only when they
 * differ. Methods that shift rows bring dernierIndex_ up to date without an event. enordre_
 * remembers that the entries are known to be in order, which lets sorted adds search by halves,
 * and model signals clear it.
 */
#include "platform/forms/listbox.h"

#include "platform/forms/delegue_texte.h"
#include "platform/forms/listbox_modele.h"
#include "platform/text/cp1252.h"
#include "platform/text/ordre.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QListView>

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace forms
{

// Both searches return the first entry that comes after the text, or n, so a text equal to
// existing ones lands behind them. In a, c, e, adding c tests c (not after, bas = 2), then e
// (after, haut = 2), and gives 2.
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
    // Holds as it is for zero or one entry, since there is no pair to compare.
    bool ordre = true;
    // Two buffers in turn: the entry before stays readable beside this one.
    std::string tampons[2];
    std::string_view avant;
    // The loop goes on once the place is found, because the order of the whole list must be known
    // before the next call may search by halves.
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

// The slots keep a reference to the flag, so it must live as long as the model. Removed rows are
// not watched: taking entries out leaves the others in order.
void suivreOrdre(QAbstractItemModel* modele, bool& enordre)
{
    const auto oublier = [&enordre] { enordre = false; };
    QObject::connect(modele, &QAbstractItemModel::rowsInserted, modele, oublier);
    QObject::connect(modele, &QAbstractItemModel::rowsMoved, modele, oublier);
    QObject::connect(modele, &QAbstractItemModel::modelReset, modele, oublier);
    QObject::connect(modele, &QAbstractItemModel::layoutChanged, modele, oublier);
    QObject::connect(modele, &QAbstractItemModel::dataChanged, modele,
                     [&enordre](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                         // Qt sends an empty role list when anything may have changed. A change of
                         // check box alone leaves the order known.
                         if (roles.isEmpty() || roles.contains(Qt::DisplayRole) ||
                             roles.contains(Qt::EditRole))
                             enordre = false;
                     });
}

void ListBox::reinitialiser()
{
    // The pointers are only dropped; nothing is deleted here.
    liste_ = nullptr;
    modele_ = nullptr;
    dernierIndex_ = nouvelIndex_ = -1;
    style_ = multi_ = colonnes_ = 0;
    trie_ = enordre_ = false;
    silence_ = 0;
}

QWidget* ListBox::construireWidget(QWidget* parent)
{
    liste_ = new QListView(parent);
    modele_ = new ModeleListe(liste_);
    // Must come before the connection to selectionModel() below, as setModel gives the view a new
    // selection model.
    liste_->setModel(modele_);
    liste_->setUniformItemSizes(true);
    liste_->setItemDelegate(new DelegueTexte(liste_));
    enordre_ = false;
    suivreOrdre(modele_, enordre_);
    QObject::connect(liste_->selectionModel(), &QItemSelectionModel::currentChanged, liste_, [this] {
        if (silence_ == 0)
            choixChange();
    });
    QObject::connect(modele_, &QAbstractItemModel::dataChanged, liste_, [this](const QModelIndex& haut) {
        // With silence_ at 0, a change in a check-box list comes from the view, through the
        // model's setData.
        if (silence_ != 0 || style_ != 1 || !liste_)
            return;
        // The user toggled a box: ItemCheck, then the item becomes the chosen one.
        const int i = haut.row();
        onItemCheck.raise(i);
        // The ItemCheck handler may have emptied the list or dropped the view.
        if (!liste_ || i >= modele_->nombre())
            return;
        // Silenced so that currentChanged does not raise Click by itself; the one call to
        // choixChange below decides.
        ++silence_;
        choisir(i);
        --silence_;
        choixChange();
    });
    return liste_;
}

int ListBox::rangeeCourante() const
{
    // An invalid index has row -1, which serves as "none".
    return liste_ ? liste_->selectionModel()->currentIndex().row() : -1;
}

// The row made the current one, selected as the selection mode selects
// the current row.
void ListBox::choisir(int index)
{
    // For -1 the model gives an invalid index, which leaves no current row.
    const QModelIndex i = modele_->index(index);
    const auto mode = liste_->selectionMode();
    liste_->selectionModel()->setCurrentIndex(
        i, mode == QAbstractItemView::SingleSelection ? QItemSelectionModel::ClearAndSelect
           : mode == QAbstractItemView::NoSelection   ? QItemSelectionModel::NoUpdate
                                                      : QItemSelectionModel::SelectCurrent);
}

void ListBox::choixChange()
{
    if (!liste_)
        return;
    const int i = rangeeCourante();
    if (i == dernierIndex_)
        return;
    // Stored before the event, so a handler that sets the same row again raises no second Click.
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
    return liste_ && index >= 0 && index < modele_->nombre();
}

void ListBox::addItem(std::string_view texte, int index)
{
    if (!assurer() || !liste_)
        return;
    const int n = modele_->nombre();
    if (trie_) {
        // The caller's index is replaced. The search may also set enordre_, when it has read the
        // whole list and found it in order.
        index = positionTriee(n, texte, enordre_, [this](int i, std::string&) -> std::string_view {
            return modele_->rangee(i).octets;
        });
    } else if (index < 0 || index > n) {
        if (index > n)
            return; // past the end: refused
        // A negative index means the end.
        index = n;
    }
    ++silence_;
    // Put in its place, the entry leaves a list in order as it was.
    const bool enordre = trie_ && enordre_;
    // A box value of -1 means the row has no check box.
    modele_->inserer(index, {std::string(texte), 0, style_ == 1 ? int(Qt::Unchecked) : -1});
    // The insertion made the suivreOrdre slot clear the flag, so the saved value is put back.
    enordre_ = enordre;
    --silence_;
    nouvelIndex_ = index;
    // A row put in at or before the chosen one pushes it down: with row 2 chosen, an add at 1
    // makes it 3. Following it here keeps the next choixChange from seeing a false change.
    if (dernierIndex_ >= index)
        dernierIndex_ = rangeeCourante();
}

void ListBox::addItems(const std::vector<std::string>& textes, bool coches)
{
    // An empty sorted list ends with the texts in the order their adds one
    // after the other give (each after the entries that do not come after
    // it): the texts in a stable sort by that order, put in as one batch.
    std::vector<std::size_t> ordre;
    if (trie_ && !coches && !textes.empty() && assurer() && liste_ && modele_->nombre() == 0) {
        const auto avant = [&textes](std::size_t a, std::size_t b) {
            return cp1252::compareNatural(textes[a], textes[b], true) < 0;
        };
        ordre.resize(textes.size());
        // ordre[k] is the index in textes of the text that goes to row k. It stays empty when the
        // texts keep their given order.
        std::iota(ordre.begin(), ordre.end(), std::size_t(0));
        if (!std::is_sorted(ordre.begin(), ordre.end(), avant))
            std::stable_sort(ordre.begin(), ordre.end(), avant);
    } else if (trie_ || (coches && style_ != 1)) {
        // A sorted list that already has entries needs a search for each text, and ticks outside
        // the check-box style are selections that setSelected must make.
        for (const std::string& t : textes) {
            addItem(t);
            if (coches)
                setSelected(newIndex(), true);
        }
        return;
    }
    if (textes.empty() || !assurer() || !liste_)
        return;
    const int n = modele_->nombre();
    const int coche = style_ != 1 ? -1 : coches ? int(Qt::Checked) : int(Qt::Unchecked);
    std::vector<ModeleListe::Rangee> rangees(textes.size());
    for (std::size_t k = 0; k < textes.size(); ++k) {
        rangees[k].octets = textes[ordre.empty() ? k : ordre[k]];
        rangees[k].coche = coche;
    }
    // The rows put in at the end (no chosen row or selection moves), the
    // view told once.
    ++silence_;
    modele_->ajouter(std::move(rangees));
    // The append cleared the flag. Only the sorted batch, put into an empty list, is known to be
    // in order.
    enordre_ = !ordre.empty();
    const int fin = modele_->nombre();
    --silence_;
    // Where the last text went (the last one added, in a sorted list).
    nouvelIndex_ = fin - 1;
    // Adding b, c, a to an empty sorted list gives ordre 2, 0, 1; the last text, index 2, sits at
    // place 0, so nouvelIndex_ is 0.
    if (!ordre.empty())
        nouvelIndex_ = n + int(std::find(ordre.begin(), ordre.end(), textes.size() - 1) - ordre.begin());
    if (coches) {
        // The bounds were taken before the first event, so rows added by a handler get no notice
        // here.
        for (int i = n; i < fin; ++i)
            onItemCheck.raise(i);
    }
}

void ListBox::removeItem(int index)
{
    if (!assurer() || !indexValide(index))
        return;
    ++silence_;
    modele_->retirer(index);
    --silence_;
    // Qt may move the current row when rows are removed; the new one is recorded without a Click.
    dernierIndex_ = rangeeCourante();
}

void ListBox::clear()
{
    if (!assurer() || !liste_)
        return;
    ++silence_;
    liste_->selectionModel()->clear();
    // The model reset also clears enordre_; the next sorted add finds the order again from an
    // empty list.
    modele_->vider();
    --silence_;
    dernierIndex_ = -1;
    nouvelIndex_ = -1;
}

std::string ListBox::list(int index)
{
    if (!assurer() || !indexValide(index))
        return {};
    return modele_->rangee(index).octets; // every byte reads back as it went in
}

void ListBox::setList(int index, std::string_view texte)
{
    if (!assurer() || !indexValide(index))
        return;
    // Without the silence, a check-box list would take this text change for a toggled box. The row
    // keeps its place even in a sorted list.
    ++silence_;
    modele_->changerTexte(index, texte);
    --silence_;
}

void ListBox::remplacerTextes(const std::vector<std::pair<int, std::string>>& textes)
{
    if (!assurer() || !liste_)
        return;
    // The texts set without a notice each, then the rows painted once.
    ++silence_;
    if (modele_->changerTextes(textes)) {
        // No signal reaches the suivreOrdre slots or the view, so the flag and the repaint are
        // handled by hand.
        enordre_ = false;
        liste_->viewport()->update();
    }
    --silence_;
}

int ListBox::listCount()
{
    return assurer() && liste_ ? modele_->nombre() : 0;
}

int ListBox::listIndex()
{
    assurer();
    return rangeeCourante();
}

void ListBox::setListIndex(int index)
{
    if (!assurer() || !liste_ || index < -1 || index >= modele_->nombre())
        return;
    // The signals are held back while the row is chosen and scrolled into view; choixChange then
    // raises at most one Click.
    ++silence_;
    if (index < 0) {
        choisir(-1);
        liste_->clearSelection();
    } else {
        choisir(index);
        liste_->scrollTo(modele_->index(index));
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
    for (int i = 0; i < modele_->nombre(); ++i)
        if (cp1252::equalsNoCase(modele_->rangee(i).octets, t)) {
            setListIndex(i);
            return;
        }
}

bool ListBox::selected(int index)
{
    if (!assurer() || !indexValide(index))
        return false;
    return style_ == 1 ? modele_->rangee(index).coche == Qt::Checked
                       : liste_->selectionModel()->isSelected(modele_->index(index));
}

void ListBox::setSelected(int index, bool v)
{
    if (!assurer() || !indexValide(index))
        return;
    if (style_ == 1) {
        // A box already in the wanted state raises no ItemCheck.
        if ((modele_->rangee(index).coche == Qt::Checked) == v)
            return;
        ++silence_;
        modele_->changerCoche(index, v ? Qt::Checked : Qt::Unchecked);
        --silence_;
        onItemCheck.raise(index);
        return;
    }
    ++silence_;
    // In a single-choice list, selecting a row also makes it the current one, so Click can follow.
    // The other branch changes the selection only and leaves the current row alone.
    if (multi_ == 0 && v) {
        choisir(index);
    } else {
        const auto mode = liste_->selectionMode();
        const auto ordre = !v                                           ? QItemSelectionModel::Deselect
                           : mode == QAbstractItemView::SingleSelection ? QItemSelectionModel::ClearAndSelect
                                                                        : QItemSelectionModel::Select;
        liste_->selectionModel()->select(modele_->index(index), ordre);
    }
    --silence_;
    choixChange();
}

void ListBox::setSelectedTous(bool v)
{
    if (!assurer() || !liste_)
        return;
    if (style_ != 1) {
        for (int i = 0; i < modele_->nombre(); ++i)
            setSelected(i, v);
        return;
    }
    ++silence_;
    const std::vector<int> changes = modele_->changerCoches(v ? Qt::Checked : Qt::Unchecked);
    --silence_;
    // Raised from a list of the rows that really changed, once every box has its new state, so a
    // handler reads the final state of the others.
    for (const int i : changes)
        onItemCheck.raise(i);
}

int ListBox::itemData(int index)
{
    if (!assurer() || !indexValide(index))
        return 0;
    return modele_->rangee(index).donnee;
}

void ListBox::setItemData(int index, int valeur)
{
    if (!assurer() || !indexValide(index))
        return;
    modele_->changerDonnee(index, valeur);
}

int ListBox::newIndex()
{
    assurer();
    return nouvelIndex_;
}

int ListBox::topIndex()
{
    if (!assurer() || !liste_ || modele_->nombre() == 0)
        return 0;
    // Looks just inside the viewport's top left corner; if no row is there, the answer is 0.
    const QModelIndex i = liste_->indexAt(QPoint(2, 2));
    return i.isValid() ? i.row() : 0;
}

void ListBox::setTopIndex(int index)
{
    if (assurer() && indexValide(index))
        liste_->scrollTo(modele_->index(index), QAbstractItemView::PositionAtTop);
}

QRect ListBox::rectLigne(int index)
{
    if (!assurer() || !indexValide(index))
        return {};
    const QRect r = liste_->visualRect(modele_->index(index));
    // visualRect answers in viewport coordinates, hence the mapping to the screen.
    return QRect(liste_->viewport()->mapToGlobal(r.topLeft()), r.size());
}

int ListBox::hauteurRangee()
{
    if (!assurer() || !liste_)
        return 0;
    // Measured on a list of one row in the same font, so that an empty
    // list answers as well.
    QListView mesure;
    ModeleListe m;
    m.inserer(0, {"X", 0, -1});
    mesure.setModel(&m);
    mesure.setFont(liste_->font());
    return std::max(1, mesure.sizeHintForRow(0));
}

int ListBox::epaisseurCadre()
{
    return assurer() && liste_ ? liste_->frameWidth() : 0;
}

bool ListBox::sorted()
{
    assurer();
    return trie_;
}
void ListBox::setSorted(bool v)
{
    // Rows already present are not moved; the flag only steers later adds.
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
    // style_ already has its new value, so without the silence this change would pass for a
    // toggled box.
    ++silence_;
    // Each row gets an unticked box, or loses its box in the standard style.
    modele_->changerCoches(v == 1 ? int(Qt::Unchecked) : -1);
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
    // Carries the new mode to the view's selection mode.
    appliquerApparence();
}

int ListBox::selCount()
{
    if (!assurer() || !liste_)
        return 0;
    return int(liste_->selectionModel()->selectedIndexes().size());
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
        // An empty size turns the grid off, so rows take their own height again.
        liste_->setGridSize(QSize());
        return;
    }
    liste_->setFlow(QListView::TopToBottom);
    liste_->setWrapping(true);
    liste_->setResizeMode(QListView::Adjust);
    const int hauteur = liste_->fontMetrics().height() + 2;
    // A width of 300 with 3 columns gives cells 100 wide. The floor of 1 covers a list narrower in
    // pixels than its number of columns, where the division gives 0.
    liste_->setGridSize(QSize(std::max(1, liste_->contentsRect().width() / colonnes_), hauteur));
}

void ListBox::copierReglages(Control& modele)
{
    if (auto* m = dynamic_cast<ListBox*>(&modele); m && assurer() && m->assurer()) {
        trie_ = m->trie_;
        colonnes_ = m->colonnes_;
        // These two go through their setters because the model's boxes and the view's selection
        // mode must follow. The entries are not copied here.
        setStyle(m->style_);
        setMultiSelect(m->multi_);
        disposercolonnes();
    }
    Control::copierReglages(modele);
}

} // namespace forms
