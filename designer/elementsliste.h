// The element controls of the designer's list types: `ITDriveListbox`
// (DRIVELISTBOX), `ITListViewList` (LISTVIEWLIST) and `ITTreeView`
// (TREEVIEW). Each wraps one inner control that previews the element and
// keeps the element's look as stored values, as the text element controls
// do, with one difference: the inner control is disabled from the start
// and stays so, so that every press on the element reaches the surface and
// the designer, whatever has the focus.
//
// The inner lists stay empty, but for the drive list, which shows the
// drives of the system, and the tree, which shows a few sample nodes. The drive list takes the height of its
// inner list, which its font decides; the list and tree views take the height given to them. `Icones` of the
// two views is kept and saved but shows nothing.
#pragma once

#include "designer/elementtexte.h"

namespace designer
{

class ElementListe : public ElementTexte
{
public:
    using ElementTexte::ElementTexte;

    const std::string& Tag() const { return Tag_; }
    void setTag(std::string_view v) { let(Tag_, std::string(v)); }

    bool evenementWidget(QEvent* e) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    const char* legendeinitiale() const override { return ""; }

    std::string Tag_ = "0:0";
};

// DRIVELISTBOX: the drives of the system in a drop-down list. The designer
// keeps the element's metadata in `ToolTipText1`.
class ITDriveListbox : public ElementListe
{
public:
    ITDriveListbox() = default;
    ITDriveListbox(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "ITDriveListbox"; }

    const std::string& ToolTipText1() const { return ToolTipText1_; }
    void setToolTipText1(std::string_view v) { let(ToolTipText1_, std::string(v)); }
    int32_t Appearance() const { return Appearance_; }
    void setAppearance(int32_t v) { let(Appearance_, v); }

protected:
    std::vector<Cle> cles() override;
    void valeursinitiales() override;
    QWidget* construireinterieur(QWidget* parent) override;
    void appliquerinterieur() override;
    // No window event runs in the middle of setting the element's properties.
    bool cedeapresapplication() const override { return false; }

    std::string ToolTipText1_;
    int32_t Appearance_ = 0;
};

// LISTVIEWLIST and TREEVIEW: an empty report list, or a tree of sample
// nodes, with a border.
class ITVue : public ElementListe
{
public:
    using ElementListe::ElementListe;

    const std::string& ToolTipText() const { return ToolTipText_; }
    void setToolTipText(std::string_view v) { let(ToolTipText_, std::string(v)); }
    int32_t Icones() const { return Icones_; }
    void setIcones(int32_t v) { let(Icones_, v); }
    int32_t Borderstyle() const { return Borderstyle_; }
    void setBorderstyle(int32_t v) { let(Borderstyle_, v); }

protected:
    std::vector<Cle> cles() override;
    void valeursinitiales() override;
    void appliquerinterieur() override;

    std::string ToolTipText_;
    int32_t Icones_ = 0, Borderstyle_ = 1;
};

class ITListViewList : public ITVue
{
public:
    ITListViewList() = default;
    ITListViewList(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "ITListViewList"; }

protected:
    QWidget* construireinterieur(QWidget* parent) override;
};

class ITTreeView : public ITVue
{
public:
    ITTreeView() = default;
    ITTreeView(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "ITTreeView"; }

protected:
    QWidget* construireinterieur(QWidget* parent) override;
    void appliquerinterieur() override;
};

} // namespace designer
