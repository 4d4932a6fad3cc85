// TreeView: nodes under nodes, each with a key (unique in the tree when it
// is given), a text, a picture of the tree's image list (numbered from 1)
// and a tag. The collection `Nodes` numbers the nodes from 1 in the order
// they were added since the tree was last cleared; `Sorted` orders the
// children of each node by text on the screen without changing those
// numbers. Style 6 draws lines, plus and minus boxes and texts; style 7
// adds the pictures. The user cannot edit a node's text (LabelEdit 1).
// Events:
//   user clicks a node: NodeClick with its number (the node is then the
//   selected one, SelectedItem);
//   code changes nothing that raises an event.
#pragma once

#include "platform/forms/control.h"
#include "platform/ocx/imagecombo.h"

#include <optional>
#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace ocx
{

class TreeView : public forms::Control
{
public:
    using Control::Control;
    const char* typeName() const override { return "TreeView"; }

    // Adds a node at the root (no parent) or as the last child of the node
    // keyed `parent`. Its number, or 0 when refused (a key already given, or
    // no node keyed `parent`).
    int add(std::optional<std::string_view> parent, std::string_view cle, std::string_view texte, int image);
    void clear();
    int count();
    // The selected node's number, 0 for none.
    int selectedItem();
    void setSelectedItem(int noeud);

    // Node `n` (from 1); "" or 0 for a number that names no node.
    std::string text(int n);
    std::string key(int n);
    std::string nodeTag(int n);
    void setNodeTag(int n, std::string_view t);
    int parent(int n); // 0 at the root
    int root(int n);   // the node itself at the root
    int children(int n);

    // The back colour of the tree and of every node it holds.
    void setFond(gdi::Couleur c);
    void setStyle(int style); // 6 without pictures, 7 with them
    int style() const { return style_; }
    void setImageList(const SourceImages* source);
    bool sorted();
    void setSorted(bool v);
    int borderStyle();
    void setBorderStyle(int v);
    int labelEdit() const { return 1; }

    forms::Event<int> onNodeClick;

    void copierReglages(forms::Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void appliquerApparence() override;

private:
    struct Noeud {
        std::string cle, texte, tag;
        int image = 0;
        int parent = 0; // its number, 0 at the root
        QTreeWidgetItem* item = nullptr;
    };
    bool valide(int n) { return assurer() && n >= 1 && n <= int(noeuds_.size()); }
    Noeud& noeud(int n) { return noeuds_[std::size_t(n - 1)]; }
    void montrerimage(Noeud& n);

    QTreeWidget* arbre_ = nullptr;
    std::vector<Noeud> noeuds_;
    const SourceImages* source_ = nullptr;
    int style_ = 6, bordure_ = 1;
    bool trie_ = false;
    gdi::Couleur fond_ = 0xFFFFFF;
    bool fondDonne_ = false;
};

} // namespace ocx
