/*
 * Keeps a numbered list of nodes beside the QTreeWidget that shows them. Each record points to its
 * item and each item carries the record's number under roleNumero, so a click or a selection leads
 * back to the list. Nodes are only appended or cleared all together, which keeps numbers and
 * parent links valid, and sorting moves items on the screen without touching the list. Numbers
 * given by callers pass through valide before noeud indexes with them.
 */
#include "platform/ocx/treeview.h"

#include "platform/text/cp1252.h"

#include <QHeaderView>
#include <QPixmap>
#include <QTreeWidget>

namespace ocx
{

namespace
{
// Roles from Qt::UserRole up are free for application data, so this one does not disturb the
// item's text or icon.
constexpr int roleNumero = Qt::UserRole + 1;
}

void TreeView::reinitialiser()
{
    arbre_ = nullptr;
    noeuds_.clear();
}

QWidget* TreeView::construireWidget(QWidget* parent)
{
    arbre_ = new QTreeWidget(parent);
    arbre_->setHeaderHidden(true);
    arbre_->setColumnCount(1);
    arbre_->setRootIsDecorated(true);
    arbre_->setUniformRowHeights(true);
    arbre_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    arbre_->setSelectionMode(QAbstractItemView::SingleSelection);
    arbre_->setSortingEnabled(trie_);
    arbre_->sortByColumn(0, Qt::AscendingOrder);
    QObject::connect(arbre_, &QTreeWidget::itemClicked, [this](QTreeWidgetItem* item, int) {
        if (item)
            onNodeClick.raise(item->data(0, roleNumero).toInt());
    });
    return arbre_;
}

void TreeView::appliquerApparence()
{
    Control::appliquerApparence();
    // Set after the base class has run, so that a border of 0 has the last word on the frame.
    if (arbre_ && bordure_ == 0)
        arbre_->setFrameShape(QFrame::NoFrame);
}

void TreeView::montrerimage(Noeud& n)
{
    if (!n.item)
        return;
    // Any other style clears the icon, but the picture number stays in the record, so returning to
    // style 7 shows it again.
    QImage image = style_ == 7 && source_ ? source_->image(n.image) : QImage();
    n.item->setIcon(0, image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
}

int TreeView::add(std::optional<std::string_view> parent, std::string_view cle, std::string_view texte,
                  int image)
{
    if (!assurer() || !arbre_)
        return 0;
    // Nodes without a key are not compared, so there may be many of them.
    if (!cle.empty())
        for (const Noeud& n : noeuds_)
            if (n.cle == cle)
                return 0;
    int p = 0;
    if (parent) {
        // An empty parent key is refused instead of searched for: it would otherwise match the
        // first node that has no key.
        for (std::size_t i = 0; i < noeuds_.size() && p == 0 && !parent->empty(); ++i)
            if (noeuds_[i].cle == *parent)
                p = int(i) + 1;
        if (p == 0)
            return 0;
    }
    Noeud n{std::string(cle), std::string(texte), {}, image, p, nullptr};
    n.item = p == 0 ? new QTreeWidgetItem(arbre_) : new QTreeWidgetItem(noeud(p).item);
    n.item->setText(0, cp1252::toUnicode(texte));
    // The record is not stored yet, hence the + 1: with 5 nodes held, the new one is number 6.
    n.item->setData(0, roleNumero, int(noeuds_.size()) + 1);
    noeuds_.push_back(n);
    montrerimage(noeuds_.back());
    return int(noeuds_.size());
}

void TreeView::clear()
{
    if (!assurer() || !arbre_)
        return;
    // Clearing the widget deletes its items, so the records that point to them go first.
    noeuds_.clear();
    arbre_->clear();
}

int TreeView::count()
{
    assurer();
    return int(noeuds_.size());
}

int TreeView::selectedItem()
{
    if (!assurer() || !arbre_)
        return 0;
    QTreeWidgetItem* item = arbre_->currentItem();
    // An item can be current without being selected, so both are asked for.
    return item && item->isSelected() ? item->data(0, roleNumero).toInt() : 0;
}

// Raises no onNodeClick, since only the widget's itemClicked signal is connected to it.
void TreeView::setSelectedItem(int n)
{
    if (!valide(n) || !arbre_)
        return;
    arbre_->setCurrentItem(noeud(n).item);
    noeud(n).item->setSelected(true);
}

std::string TreeView::text(int n)
{
    return valide(n) ? noeud(n).texte : std::string();
}

std::string TreeView::key(int n)
{
    return valide(n) ? noeud(n).cle : std::string();
}

std::string TreeView::nodeTag(int n)
{
    return valide(n) ? noeud(n).tag : std::string();
}

void TreeView::setNodeTag(int n, std::string_view t)
{
    if (valide(n))
        noeud(n).tag = std::string(t);
}

int TreeView::parent(int n)
{
    return valide(n) ? noeud(n).parent : 0;
}

int TreeView::root(int n)
{
    if (!valide(n))
        return 0;
    // Ends because a parent is always added before its children and so has a smaller number: 5
    // under 3 under 1 gives 1.
    while (noeud(n).parent != 0)
        n = noeud(n).parent;
    return n;
}

// Counts direct children only, not their descendants.
int TreeView::children(int n)
{
    return valide(n) && noeud(n).item ? noeud(n).item->childCount() : 0;
}

void TreeView::setFond(gdi::Couleur c)
{
    setBackColor(c);
}

void TreeView::setStyle(int style)
{
    if (!assurer())
        return;
    style_ = style == 7 ? 7 : 6;
    for (Noeud& n : noeuds_)
        montrerimage(n);
}

void TreeView::setImageList(const SourceImages* source)
{
    if (!assurer())
        return;
    source_ = source;
    int taille = 16;
    if (source_ && source_->nombre() > 0)
        taille = std::max(16, source_->image(1).height());
    if (arbre_)
        arbre_->setIconSize(QSize(taille, taille));
    for (Noeud& n : noeuds_)
        montrerimage(n);
}

bool TreeView::sorted()
{
    assurer();
    return trie_;
}

void TreeView::setSorted(bool v)
{
    if (!assurer())
        return;
    trie_ = v;
    if (arbre_) {
        arbre_->setSortingEnabled(v);
        // Switching sorting off does not bring back the order of addition; items stay where the
        // last sort put them.
        if (v)
            arbre_->sortByColumn(0, Qt::AscendingOrder);
    }
}

int TreeView::borderStyle()
{
    assurer();
    return bordure_;
}

void TreeView::setBorderStyle(int v)
{
    if (!assurer())
        return;
    bordure_ = v == 0 ? 0 : 1;
    // The panel has to be restored here, because appliquerApparence only deals with the case
    // without a border.
    if (arbre_)
        arbre_->setFrameShape(bordure_ == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
    appliquerApparence();
}

// Copies settings only; the nodes of modele are not taken over.
void TreeView::copierReglages(forms::Control& modele)
{
    if (auto* m = dynamic_cast<TreeView*>(&modele); m && assurer() && m->assurer()) {
        setImageList(m->source_);
        setStyle(m->style_);
        setSorted(m->trie_);
        setBorderStyle(m->bordure_);
    }
    Control::copierReglages(modele);
}

} // namespace ocx
