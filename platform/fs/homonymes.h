// The names of a folder that differ in case only, in byte order: nearly
// always one, held in place without a node of its own (a folder read in a
// batch holds one such group per name).
#pragma once

#include <QByteArray>

#include <algorithm>
#include <utility>
#include <vector>

namespace chemins
{

class Homonymes
{
public:
    Homonymes() = default;
    explicit Homonymes(QByteArray nom) : premier_(std::move(nom)), vide_(false) {}

    bool empty() const { return vide_; }
    // The first in byte order; only when not empty.
    const QByteArray& premier() const { return premier_; }
    bool contains(const QByteArray& nom) const
    {
        return !vide_ && (nom == premier_ || std::binary_search(autres_.begin(), autres_.end(), nom));
    }
    void insert(const QByteArray& nom)
    {
        if (vide_) {
            premier_ = nom;
            vide_ = false;
        } else if (nom < premier_) {
            autres_.insert(autres_.begin(), std::exchange(premier_, nom));
        } else if (nom != premier_) {
            const auto ici = std::lower_bound(autres_.begin(), autres_.end(), nom);
            if (ici == autres_.end() || *ici != nom)
                autres_.insert(ici, nom);
        }
    }
    void erase(const QByteArray& nom)
    {
        if (vide_)
            return;
        if (nom == premier_) {
            if (autres_.empty()) {
                premier_.clear();
                vide_ = true;
            } else {
                premier_ = std::move(autres_.front());
                autres_.erase(autres_.begin());
            }
            return;
        }
        const auto ici = std::lower_bound(autres_.begin(), autres_.end(), nom);
        if (ici != autres_.end() && *ici == nom)
            autres_.erase(ici);
    }

private:
    QByteArray premier_;
    std::vector<QByteArray> autres_; // after the first, in byte order
    bool vide_ = true;
};

} // namespace chemins
