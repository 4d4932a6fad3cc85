/*
 * Keeps a tree of keyed nodes in its own map and mirrors it in a Qt tree widget when there is one.
 * Texts, tags and parents are answered from the map, never from the widget, so they hold without a
 * drawn tree. The map, the list of keys in order of adding and the selected key change together;
 * the item pointers in the map belong to the widget and die with its items.
 */
#include "desk/arbre.h"

#include "platform/text/cp1252.h"

#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace Module1
{

// Drops the pointer without deleting the widget, and forgets the nodes with it because their items
// belong to that widget.
void VueArbre::reinitialiser()
{
    arbre_ = nullptr;
    noeuds_.clear();
    ordre_.clear();
    selection_.clear();
}

QWidget* VueArbre::construireWidget(QWidget* parent)
{
    arbre_ = new QTreeWidget(parent);
    arbre_->setHeaderHidden(true);
    arbre_->setColumnCount(1);
    arbre_->setRootIsDecorated(true);
    // The item is looked up by its address, node by node. The selection is stored before the event
    // is raised, so a handler already reads the clicked key.
    QObject::connect(arbre_, &QTreeWidget::itemClicked, [this](QTreeWidgetItem* item, int) {
        for (const auto& [cle, n] : noeuds_)
            if (n.item == item) {
                selection_ = cle;
                onNodeClick.raise();
                return;
            }
    });
    return arbre_;
}

void VueArbre::vider()
{
    if (!assurer())
        return;
    if (arbre_) {
        arbre_->setUpdatesEnabled(false);
        arbre_->clear();
        arbre_->setUpdatesEnabled(true);
    }
    // Clearing the widget deleted its items, so the nodes that point to them must go as well.
    noeuds_.clear();
    ordre_.clear();
    selection_.clear();
}

bool VueArbre::ajouter(const std::string& parent, const std::string& cle, const std::string& texte,
                       const std::string& tag)
{
    // An empty key is refused because "" stands for no parent and no selection.
    if (!assurer() || cle.empty() || noeuds_.count(cle))
        return false;
    QTreeWidgetItem* item = nullptr;
    if (parent.empty()) {
        item = arbre_ ? new QTreeWidgetItem(arbre_) : nullptr;
    } else {
        auto p = noeuds_.find(parent);
        if (p == noeuds_.end())
            return false;
        item = p->second.item ? new QTreeWidgetItem(p->second.item) : nullptr;
        // The parent is opened so that the new child shows at once.
        if (p->second.item)
            p->second.item->setExpanded(true);
    }
    if (item) {
        item->setText(0, cp1252::toUnicode(texte));
        if (image_)
            item->setIcon(0, QIcon(QPixmap::fromImage(*image_)));
    }
    noeuds_[cle] = {texte, tag, parent, item};
    ordre_.push_back(cle);
    return true;
}

std::string VueArbre::texte(const std::string& cle) const
{
    auto it = noeuds_.find(cle);
    return it == noeuds_.end() ? std::string() : it->second.texte;
}

std::string VueArbre::tag(const std::string& cle) const
{
    auto it = noeuds_.find(cle);
    return it == noeuds_.end() ? std::string() : it->second.tag;
}

std::string VueArbre::parent(const std::string& cle) const
{
    auto it = noeuds_.find(cle);
    return it == noeuds_.end() ? std::string() : it->second.parent;
}

// An unknown key empties the stored selection but leaves the widget's current item as it is.
void VueArbre::selectionner(const std::string& cle)
{
    auto it = noeuds_.find(cle);
    selection_ = it == noeuds_.end() ? std::string() : cle;
    if (arbre_ && it != noeuds_.end() && it->second.item) {
        const QSignalBlocker b(arbre_);
        arbre_->setCurrentItem(it->second.item);
    }
}

// Keeps a copy of the picture. Nodes take it when they are added, so those already in the tree
// keep their icons.
void VueArbre::setImage(const QImage& image)
{
    imageGardee_ = std::make_unique<QImage>(image);
    image_ = imageGardee_.get();
}

} // namespace Module1
