// VueArbre: the tree views of the main window (the script tree, the module
// tree). Nodes have a unique key, a text, a parent (none: a top node) and a
// tag; all show the same small picture. A click on a node selects it and
// raises NodeClick.
#pragma once

#include "platform/forms/control.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class QImage;
class QTreeWidget;
class QTreeWidgetItem;

namespace Module1
{

class VueArbre : public forms::Control
{
public:
    using Control::Control;
    const char* typeName() const override { return "TreeView"; }

    // Removes every node, the drawing held meanwhile.
    void vider();
    // Adds a node under `parent` ("" a top node); false (nothing added) when
    // the key is taken or the parent is missing.
    bool ajouter(const std::string& parent, const std::string& cle, const std::string& texte,
                 const std::string& tag = {});
    int nombre() const { return int(ordre_.size()); }
    bool existe(const std::string& cle) const { return noeuds_.count(cle) != 0; }
    std::string texte(const std::string& cle) const;
    std::string tag(const std::string& cle) const;
    std::string parent(const std::string& cle) const;
    // The keys in the order the nodes were added.
    const std::vector<std::string>& cles() const { return ordre_; }
    // The selected node's key ("" none); selecting raises no event.
    std::string selection() const { return selection_; }
    void selectionner(const std::string& cle);
    // The picture of every node.
    void setImage(const QImage& image);

    forms::Event<> onNodeClick;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    gdi::Couleur couleurFondDefaut() const override { return 0x80000005u; }

private:
    struct Noeud {
        std::string texte, tag, parent;
        QTreeWidgetItem* item = nullptr;
    };
    QTreeWidget* arbre_ = nullptr;
    std::map<std::string, Noeud> noeuds_;
    std::vector<std::string> ordre_;
    std::string selection_;
    QImage* image_ = nullptr;
    std::unique_ptr<QImage> imageGardee_;
};

} // namespace Module1
