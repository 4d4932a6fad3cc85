/*
 * Serves a flat vector of rows to Qt's views as a one-column model. Texts stay as bytes and are
 * converted to Unicode when a view asks for them. Changes to the number of rows are wrapped in
 * Qt's begin and end calls, and changes within a row are announced by signaler, only when a value
 * really differs. The changing methods do not check their row numbers: callers must.
 */
#include "platform/forms/listbox_modele.h"

#include "platform/text/cp1252.h"

#include <utility>

namespace forms
{

QModelIndex ModeleListe::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || row >= nombre() || column != 0 || parent.isValid())
        return {};
    return createIndex(row, 0);
}

int ModeleListe::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent counts none.
    return parent.isValid() ? 0 : nombre();
}

QVariant ModeleListe::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= nombre())
        return {};
    const Rangee& r = rangee(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cp1252::toUnicode(r.octets);
    case Qt::CheckStateRole:
        // An empty value tells the view to draw no box; a negative state stands for that.
        return r.coche < 0 ? QVariant() : QVariant(r.coche);
    case Qt::UserRole:
        return r.donnee;
    default:
        return {};
    }
}

bool ModeleListe::setData(const QModelIndex& index, const QVariant& valeur, int role)
{
    if (!index.isValid() || index.row() >= nombre())
        return false;
    const int i = index.row();
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        changerTexte(i, cp1252::fromUnicode(valeur.toString()));
        return true;
    }
    if (role == Qt::CheckStateRole) {
        // The path of a box toggled in the view: the dataChanged sent from here leads ListBox to
        // raise ItemCheck.
        changerCoche(i, valeur.toInt());
        return true;
    }
    if (role == Qt::UserRole) {
        changerDonnee(i, valeur.toInt());
        return true;
    }
    return false;
}

Qt::ItemFlags ModeleListe::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= nombre())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
    if (rangee(index.row()).coche >= 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

void ModeleListe::inserer(int i, Rangee r)
{
    // Needs i between 0 and nombre(), the latter meaning the end. Qt must hear of the rows before
    // the vector changes.
    beginInsertRows(QModelIndex(), i, i);
    rangees_.insert(rangees_.begin() + i, std::move(r));
    endInsertRows();
}

void ModeleListe::ajouter(std::vector<Rangee> rangees)
{
    // An empty batch would announce a last row before the first, which Qt does not accept.
    if (rangees.empty())
        return;
    const int n = nombre();
    // The last row is inclusive: 2 rows added to 3 are announced as 3 to 4.
    beginInsertRows(QModelIndex(), n, n + int(rangees.size()) - 1);
    if (rangees_.empty())
        rangees_ = std::move(rangees);
    else
        rangees_.insert(rangees_.end(), std::make_move_iterator(rangees.begin()),
                        std::make_move_iterator(rangees.end()));
    endInsertRows();
}

void ModeleListe::retirer(int i)
{
    beginRemoveRows(QModelIndex(), i, i);
    rangees_.erase(rangees_.begin() + i);
    endRemoveRows();
}

void ModeleListe::vider()
{
    beginResetModel();
    rangees_.clear();
    endResetModel();
}

void ModeleListe::changerTexte(int i, std::string_view octets)
{
    std::string& t = rangees_[std::size_t(i)].octets;
    // No notice for an equal text, so a list known to be in order stays so.
    if (t == octets)
        return;
    t.assign(octets);
    signaler(i, i, {Qt::DisplayRole, Qt::EditRole});
}

void ModeleListe::changerCoche(int i, int coche)
{
    int& c = rangees_[std::size_t(i)].coche;
    if (c == coche)
        return;
    c = coche;
    signaler(i, i, {Qt::CheckStateRole});
}

std::vector<int> ModeleListe::changerCoches(int coche)
{
    std::vector<int> changes;
    for (int i = 0; i < nombre(); ++i)
        if (int& c = rangees_[std::size_t(i)].coche; c != coche) {
            c = coche;
            changes.push_back(i);
        }
    if (!changes.empty())
        signaler(changes.front(), changes.back(), {Qt::CheckStateRole});
    return changes;
}

void ModeleListe::signaler(int premier, int dernier, const QList<int>& roles)
{
    // The roles matter to listeners: suivreOrdre uses them to tell a new text from a ticked box.
    emit dataChanged(index(premier), index(dernier), roles);
}

} // namespace forms
