// CoolListBox: the program's own owner-drawn list. Items are a text with
// an icon drawn while not selected and one drawn while selected; rows are
// painted in one of seven selection looks, with single or multiple
// selection, selection that follows the pointer, a vertical scroll bar
// shown only when needed, auto-scroll while dragging beyond the edges,
// keyboard moves, a sort, a search and an in-place edit.
//
// Events, numbered in this order: Click, DblClick, KeyDown, KeyPress,
// KeyUp (the framework's, KeyDown after the list's own move), onListIndexChange,
// MouseDown, MouseMove, MouseUp (the framework's, pixels of the list
// surface), onScroll, onTopIndexChange.
#pragma once

#include "controls/controleutilisateur.h"
#include "controls/listeimages.h"
#include "controls/sacproprietes.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/textbox.h"

#include <QImage>
#include <string>
#include <vector>

namespace controls
{

class CoolListBox : public ControleUtilisateur
{
public:
    struct ArticleListe {
        std::string texte;
        int icone = 0;
        int iconeselection = 0;
    };

    CoolListBox() = default;
    CoolListBox(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "CoolListBox"; }

    // Items.
    void SetImageList(const ListeImages* liste);
    void AddItem(std::string_view texte, int icone = 0, int iconeselection = 0);
    void InsertItem(int index, std::string_view texte, int icone = 0, int iconeselection = 0);
    // A text that reads as the number 0 keeps the current one; negative icons keep theirs.
    void ModifyItem(int index, std::string_view texte, int icone = -1, int iconeselection = -1);
    void RemoveItem(int index);
    int FindFirst(std::string_view texte, int debut = 0, bool auDebut = true);
    void Clear();
    void order();

    // Properties.
    int Alignment();
    void setAlignment(int v);
    int Appearance();
    void setAppearance(int v);
    gdi::Couleur BackNormal();
    void setBackNormal(gdi::Couleur c);
    gdi::Couleur BackSelected();
    void setBackSelected(gdi::Couleur c);
    gdi::Couleur BackSelectedG1();
    void setBackSelectedG1(gdi::Couleur c);
    gdi::Couleur BackSelectedG2();
    void setBackSelectedG2(gdi::Couleur c);
    int Borderstyle();
    void setBorderstyle(int v);
    gdi::Couleur BoxBorder();
    void setBoxBorder(gdi::Couleur c);
    int BoxOffset();
    void setBoxOffset(int v);
    int BoxRadius();
    void setBoxRadius(int v);
    bool Enabled();
    void setEnabled(bool v);
    bool Focus();
    void setFocus(bool v);
    gdi::Couleur FontNormal();
    void setFontNormal(gdi::Couleur c);
    gdi::Couleur FontSelected();
    void setFontSelected(gdi::Couleur c);
    bool HoverSelection();
    void setHoverSelection(bool v);
    int itemHeight();
    void setitemHeight(int v);
    bool ItemHeightAuto();
    void setItemHeightAuto(bool v);
    int ItemOffset();
    void setItemOffset(int v);
    int ItemTextLeft();
    void setItemTextLeft(int v);
    int ListCount();
    int ListIndex();
    void setListIndex(int v);
    int OrderType();
    void setOrderType(int v);
    int ScrollBarWidth();
    void setScrollBarWidth(int v);
    int SelectedCount();
    QImage SelectionPicture();
    void setSelectionPicture(const QImage& image);
    int SelectMode();
    void setSelectMode(int v);
    int SelectModeStyle();
    void setSelectModeStyle(int v);
    int TopIndex();
    Statut setTopIndex(int v);
    bool WordWrap();
    void setWordWrap(bool v);

    // Item properties: 381 past the last item (or on an empty list), 9 below 0.
    Statut ItemText(int index, std::string& texte);
    Statut setItemText(int index, std::string_view texte);
    Statut ItemIcon(int index, int& icone);
    Statut setItemIcon(int index, int icone);
    Statut ItemIconSelected(int index, int& icone);
    Statut setItemIconSelected(int index, int icone);
    Statut ItemSelected(int index, bool& selectionne);
    void setItemSelected(int index, bool selectionne);

    // In-place edit.
    void StartEdit();
    void EndEdit(bool modifier);
    bool editionOuverte();

    void ReadProperties(const SacProprietes& sac);
    void WriteProperties(SacProprietes& sac);

    forms::Event<> onListIndexChange;
    forms::Event<> onScroll;
    forms::Event<> onTopIndexChange;

    // Auto-scroll step interval (milliseconds) for a pointer at y beyond
    // an edge of a list surface of height h.
    static int intervalleHaut(int y);
    static int intervalleBas(int y, int h);

    // Layout, for tests and hosts that measure.
    int hauteurligne() const { return hauteurligne_; }
    int nblignes() const { return nblignes_; }
    QRect surfaceListe() const; // picList, in pixels of the control
    bool barreVisible();
    int barreMax();
    int barreLargeChange();
    gdi::Rect rectligne(int r) const
    {
        return r >= 0 && r < int(rectlignes_.size()) ? rectlignes_[r] : gdi::Rect{};
    }
    forms::VScrollBar& barreDefilement() { return sbVert; }
    forms::TextBox& boiteEdition() { return txtEdit; }

protected:
    void initialiser() override;
    void redimensionner() override;
    void apparenceModifiee() override;
    bool souris(QEvent::Type type, QMouseEvent* me) override;
    bool evenementWidget(QEvent* e) override;

private:
    // Input.
    // The item under a point of the list surface (may be past the last).
    int indexSous(float y);
    void sourisEnfoncee(int bouton, int maj, float x, float y);
    void sourisBougee(int bouton, int maj, float x, float y);
    void sourisRelachee(int bouton, int maj, float x, float y);
    bool toucheEnfoncee(int code);
    void defilehaut();
    void defilebas();
    void changementBarre();
    // Layout and painting.
    int hauteurTexteLigne();
    void disposer();
    void calculelignes();
    void ajustelargeur(int largeur);
    void majdefilement();
    void peindreListe(); // the Paint of the list surface
    void dessinelignes();
    void dessinearticle(int i);
    void dessinefocus(int i);
    void dessinerBordure();
    void convertitcouleurs();
    static gdi::Couleur traduitcouleur(gdi::Couleur c);
    gdi::Dc dcListe();
    int bord() const;
    void preparerEnfants();
    // Edit.
    void fermerEdition();
    void toucheEdition(int& ascii);
    Statut verifierIndex(int index) const;

    forms::VScrollBar sbVert{*this, "sbVert"};
    forms::TextBox txtEdit{*this, "txtEdit"};

    std::vector<ArticleListe> articles_;
    std::vector<bool> selections_;
    int nbarticles_ = 0;
    int valeurdefil_ = 0;
    int ancienindex_ = -1;
    float yselection_ = -1;
    bool etatglisse_ = false;
    bool suivreindex_ = true;
    std::vector<gdi::Rect> rectlignes_, recttextes_;
    int hauteurligne_ = 1, nblignes_ = 0;
    bool boutonenfonce_ = false;
    int ysouris_ = 0;
    bool afocus_ = false;
    bool redimencours_ = false;
    const ListeImages* listeimages_ = nullptr;
    gdi::Couleur coulfond_ = 0, coulfondsel_ = 0, coultexte_ = 0, coultextesel_ = 0, coulbordure_ = 0;
    gdi::Couleur degrade1_ = 0, degrade2_ = 0;
    bool apresDouble_ = false, lecture_ = false, enfantsPrets_ = false;
    // Emptied since the last press: a quick next press starts afresh.
    bool refaite_ = false;
    int ctrlEntree_ = 0;

    int Alignment_ = 0, Appearance_ = 1, Borderstyle_ = 1, OrderType_ = 0, SelectMode_ = 0,
        SelectModeStyle_ = 0;
    gdi::Couleur BackNormal_ = 0x80000005u, BackSelected_ = 0x8000000Du, BackSelectedG1_ = 0x8000000Du,
                 BackSelectedG2_ = 0x80000005u, BoxBorder_ = 0x8000000Eu, FontNormal_ = 0x80000008u,
                 FontSelected_ = 0x8000000Eu;
    int BoxOffset_ = 1, BoxRadius_ = 0;
    bool Enabled_ = true, Focus_ = true, HoverSelection_ = false, ItemHeightAuto_ = true, WordWrap_ = true;
    int itemHeight_ = 0, ItemOffset_ = 0, ItemTextLeft_ = 2, ListIndex_ = -1, ScrollBarWidth_ = 13;
    QImage SelectionPicture_;
};

} // namespace controls
