// The rows of a list box as its view reads them: each row's Windows-1252
// bytes (decoded only when the view asks for the text), its box and its
// 32-bit data, held in one array. The view's own changes (a box the user
// ticks, a text edited in place) come through setData with a notice, as
// the list box's changes through the operations below; a batch of rows
// put in or of texts or boxes changed raises one notice for the batch.
#pragma once

#include <QAbstractListModel>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace forms
{

class ModeleListe : public QAbstractListModel
{
public:
    struct Rangee {
        std::string octets;
        int donnee = 0;
        int coche = -1; // a Qt::CheckState, or -1 without a box
    };

    using QAbstractListModel::QAbstractListModel;

    // A row's index made at once (the view asks for each row's as it lays
    // the list out).
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& valeur, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int nombre() const { return int(rangees_.size()); }
    const Rangee& rangee(int i) const { return rangees_[std::size_t(i)]; }

    void inserer(int i, Rangee r);
    // The rows put in at the end, laid out once.
    void ajouter(std::vector<Rangee> rangees);
    void retirer(int i);
    void vider();

    // The row's text changed, its notice raised (none when it holds it).
    void changerTexte(int i, std::string_view octets);
    // Rows' texts changed in one go, one notice over the rows changed; true
    // when one was.
    template <class Suite> bool changerTextes(const Suite& textes);
    void changerCoche(int i, int coche);
    // Every row given the box `coche` (-1: none), one notice over the rows
    // changed; the rows changed, in order.
    std::vector<int> changerCoches(int coche);
    void changerDonnee(int i, int valeur) { rangees_[std::size_t(i)].donnee = valeur; }

private:
    void signaler(int premier, int dernier, const QList<int>& roles);
    std::vector<Rangee> rangees_;
};

template <class Suite> bool ModeleListe::changerTextes(const Suite& textes)
{
    int premier = nombre(), dernier = -1;
    for (const auto& [i, texte] : textes) {
        if (i < 0 || i >= nombre() || rangees_[std::size_t(i)].octets == texte)
            continue;
        rangees_[std::size_t(i)].octets.assign(texte);
        premier = std::min(premier, i);
        dernier = std::max(dernier, i);
    }
    if (dernier < 0)
        return false;
    signaler(premier, dernier, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

} // namespace forms
