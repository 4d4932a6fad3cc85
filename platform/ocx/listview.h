// ListView: items numbered from 1, each with a text, a key (unique in the
// list when it is given), an icon of the list's image list (numbered from
// 1, 0 none), sub-item texts shown in the further columns, marks (bold,
// dimmed, checked) and a text colour; columns with header texts, widths in
// pixels and header icons; a background picture placed in one of six ways
// (0 top left, 1 top right, 2 bottom left, 3 bottom right, 4 centred,
// 5 tiled). While `Sorted` is on the items stand in the order of their
// texts (without regard to case) and their numbers follow that order.
// One item at a time is selected.
//
// Two views: ListViewIcones shows large icons (View 0) or a list (View 2),
// its items placed along the left edge (Arrange 1) or the top (2, or 0);
// ListViewRapport shows the report: one row per item under the column
// headers, a check box on the items that were given a check mark.
// Events:
//   user double clicks the list: DblClick (which item is then selected
//   tells the program what was chosen);
//   code changes nothing that raises an event.
#pragma once

#include "platform/forms/control.h"
#include "platform/ocx/imagecombo.h"

#include <QImage>
#include <optional>
#include <string>
#include <vector>

class QAbstractItemView;
class QListWidget;
class QTreeWidget;

namespace ocx
{

class ListView : public forms::Control
{
public:
    using Control::Control;

    struct Article {
        std::string texte, cle;
        int icone = 0;
        std::vector<std::string> sousitems; // sub-item k at k - 1
        bool gras = false, grise = false;
        std::optional<bool> coche; // no check box until a mark is given
        std::optional<gdi::Couleur> couleur;
        float gauche = -1, haut = -1, largeur = -1; // an icon's place, when given
    };
    struct Colonne {
        std::string entete;
        float largeur = 100;
        int icone = 0;
    };

    // ---- Items (numbers from 1; a number that names no item is refused).
    // Adds an item at the end, or at its place in text order while sorted;
    // 0 when refused (a key already given).
    int add(std::string_view texte, std::string_view cle = {}, int icone = 0);
    void clearItems();
    int count();
    bool existe(int n) { return assurer() && n >= 1 && n <= int(articles_.size()); }
    const Article* item(int n);
    void setText(int n, std::string_view t);
    bool setKey(int n, std::string_view cle); // false when another item has it
    // Sub-item k (1 .. columns - 1); "" and false outside.
    std::string subItem(int n, int k);
    bool setSubItem(int n, int k, std::string_view t);
    bool selected(int n);
    void setSelected(int n, bool v);
    int selectedItem(); // 0 when none
    void setItemForeColor(int n, gdi::Couleur c);
    void setItemBold(int n, bool v);
    void setItemGhosted(int n, bool v);
    void setItemChecked(int n, bool v);
    bool itemChecked(int n);
    void setItemPlace(int n, float gauche, float haut, float largeur);

    // ---- Columns: `position` from 1; false beyond the last plus one.
    bool addColumn(int position, std::string_view entete, float largeur, int icone);
    void clearColumns();
    int columnCount();
    const Colonne* column(int k); // from 1

    // ---- The list.
    bool sorted();
    void setSorted(bool v);
    void setImageList(const SourceImages* source);
    const SourceImages* imageList() const { return source_; }
    // The background picture (a null picture takes it away).
    void setPicture(const QImage& image);
    bool hasPicture() const { return !fond_.isNull(); }
    int pictureAlignment();
    void setPictureAlignment(int a);
    int borderStyle();
    void setBorderStyle(int v);

    void copierReglages(forms::Control& modele) override;

protected:
    void reinitialiser() override;
    void appliquerApparence() override;
    // The view from the items (all of them again).
    virtual void montrer() = 0;
    virtual QAbstractItemView* vue() const = 0;
    // Row `ligne` (from 0) of the view shows item `ligne` + 1.
    virtual void montrerArticle(int ligne) = 0;
    virtual void insererLigne(int ligne) = 0;
    virtual bool ligneChoisie(int ligne) const = 0;
    virtual void choisirLigne(int ligne, bool v) = 0;
    virtual int ligneCourante() const = 0;
    QIcon icone(int numero, int taille) const;
    void montrerFond();

    std::vector<Article> articles_;
    std::vector<Colonne> colonnes_;
    const SourceImages* source_ = nullptr;
    QImage fond_;
    int alignement_ = 0, bordure_ = 1;
    bool trie_ = false;

private:
    Article* article(int n) { return existe(n) ? &articles_[std::size_t(n - 1)] : nullptr; }
    int placeTriee(std::string_view texte) const;
};

class ListViewIcones : public ListView
{
public:
    using ListView::ListView;
    const char* typeName() const override { return "ListView"; }
    int view();
    void setView(int v); // 0 large icons, 2 list
    int arrange();
    void setArrange(int a); // 0 none, 1 left edge, 2 top

    void copierReglages(forms::Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void montrer() override;
    QAbstractItemView* vue() const override;
    void montrerArticle(int ligne) override;
    void insererLigne(int ligne) override;
    bool ligneChoisie(int ligne) const override;
    void choisirLigne(int ligne, bool v) override;
    int ligneCourante() const override;

private:
    void disposer();
    QListWidget* liste_ = nullptr;
    int vue_ = 0, arrangement_ = 0;
};

class ListViewRapport : public ListView
{
public:
    using ListView::ListView;
    const char* typeName() const override { return "ListView"; }

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void montrer() override;
    QAbstractItemView* vue() const override;
    void montrerArticle(int ligne) override;
    void insererLigne(int ligne) override;
    bool ligneChoisie(int ligne) const override;
    void choisirLigne(int ligne, bool v) override;
    int ligneCourante() const override;

private:
    void montrerColonnes();
    QTreeWidget* rapport_ = nullptr;
};

} // namespace ocx
