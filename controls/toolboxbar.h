// ToolBoxBarCtl: a column of collapsible bars, each holding items with an
// icon and a caption. One bar at a time is open and shows its items, as a
// list or as a grid of icons, scrolled by two arrow buttons; opening
// another bar slides the headers, and bringing an item into view scrolls
// smoothly. Hosts fill and read it through `Bars` (toolboxbar_objets);
// the user opens bars, selects items with the mouse and the keys, and
// drags items within the open bar or onto another bar's header.
//
// Events, numbered in this order: BarClick, BarDblClick, BarSelected,
// ItemClick, ItemDblClick, ItemSelect, then the framework's KeyDown,
// KeyPress, KeyUp, MouseDown and MouseUp.
//
// The implementation is spread by family: toolboxbar_magasin.cpp (the
// store of bars and items), toolboxbar.cpp (properties and life cycle),
// toolboxbar_dessin.cpp (layout, painting, animations),
// toolboxbar_souris.cpp (mouse and keys), toolboxbar_glisser.cpp (drag and
// drop), toolboxbar_couleurs.cpp (colour routines).
#pragma once

#include "controls/controleutilisateur.h"
#include "controls/listeimages.h"
#include "controls/sacproprietes.h"
#include "controls/toolboxbar_objets.h"
#include "controls/toolboxbar_types.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <memory>
#include <unordered_set>

class QMimeData;

namespace controls
{

class ToolBoxBarCtl : public ControleUtilisateur
{
public:
    ToolBoxBarCtl();
    ToolBoxBarCtl(forms::Conteneur& conteneur, std::string nom, int index = -1);
    ~ToolBoxBarCtl() override;
    const char* typeName() const override { return "ToolBoxBarCtl"; }

    // ----- Public members -----
    int Borderstyle();
    void setBorderstyle(int v);
    gdi::Couleur BackColor() const { return BackColor_; }
    void setBackColor(gdi::Couleur c);
    gdi::Couleur ForeColor() const { return ForeColor_; }
    void setForeColor(gdi::Couleur c);
    const PoliceSac& Font() const { return Font_; }
    void setFont(const PoliceSac& f);
    void Move(std::optional<float> gauche, std::optional<float> haut = {}, std::optional<float> largeur = {},
              std::optional<float> hauteur = {});
    float ScaleX(float largeur, int modeDe, int modeVers);
    float ScaleY(float hauteur, int modeDe, int modeVers);
    int ScaleMode() const { return ScaleMode_; }
    void setScaleMode(int mode);
    void Refresh() { Draw(); }
    // Binds the icons: a list of pictures of one size (numbered from 1
    // there; items name them from 0). None unbinds.
    void setImageList(const ListeImages* liste);
    cToolBoxBarCollection Bars();
    ResultatTbb<std::optional<cToolItem>> ItemFromDragData(const QByteArray& donnees);
    std::optional<cToolBoxBar> SelectedBar();

    // ----- Events (1 .. 6; 7 .. 11 are the framework's key and mouse events) -----
    forms::Event<cToolBoxBar&, int, int, float, float> onBarClick;
    forms::Event<cToolBoxBar&, int, int, float, float> onBarDblClick;
    forms::Event<cToolBoxBar&> onBarSelected;
    forms::Event<std::optional<cToolItem>&, int, int, float, float> onItemClick;
    forms::Event<cToolItem&, int, int, float, float> onItemDblClick;
    forms::Event<cToolItem&> onItemSelect;
    // The control's own: a drag with the mouse moved an item to another
    // place or bar, so that a host that keeps the order can store it.
    forms::Event<> onItemsMoved;

    // ----- Life cycle and persisted properties -----
    // The container's run mode (false while the form is designed).
    void setModeUtilisateur(bool v) { InUserMode_ = v; }
    bool modeUtilisateur() const { return InUserMode_; }
    void InitProperties();
    void ReadProperties(const SacProprietes& sac);
    void WriteProperties(SacProprietes& sac);

    // ----- Colour routines (also used by the window-skinning classes) -----
    static std::int32_t traduitcouleur(std::uint32_t couleur, std::int32_t& palette);
    static float maxtrois(const float& a, const float& b, const float& c);
    static float mintrois(const float& a, const float& b, const float& c);
    gdi::Couleur PaleColor(gdi::Couleur couleur);
    static void RGBToHLS(int r, int g, int b, float& h, float& s, float& l);
    static void HLSToRGB(float h, float s, float l, int& r, int& g, int& b);

    // ----- Drag data formats (private types over the system's drag and drop) -----
    static const char* const tbbCfItemIdentifier;
    static const char* const tbbCfItemTag;
    // The three representations of an item for a drag that leaves the control.
    QMimeData* donneesGlissement(int barId, int itemId);

    // ----- What tests and the gallery look at -----
    int BarHeight() const { return BarHeight_; }
    int ItemHeight() const { return ItemHeight_; }
    int IconWidth() const { return IconWidth_; }
    int IconHeight() const { return IconHeight_; }
    int SelectedBarIndex() const { return SelectedBarIndex_; }
    const std::vector<tToolBoxBar>& BarList() const { return BarList_; }
    int HighlightBarIndex() const { return HighlightBarIndex_; }
    int HighlightItemIndex() const { return HighlightItemIndex_; }
    QSize tailleTampon() const
    {
        return BackBuffer_.valide() ? QSize(BackBuffer_.largeur(), BackBuffer_.hauteur()) : QSize();
    }
    // Frames shown by the animations since the control was made.
    int imagesAnimees() const { return imagesAnimees_; }

protected:
    void initialiser() override;
    void redimensionner() override { Layout(); }
    void apparenceModifiee() override { Layout(); }
    bool souris(QEvent::Type type, QMouseEvent* me) override;
    bool evenementWidget(QEvent* e) override;
    void liberer() override;
    // The one repaint of a control whose repaints were held (PeintureDifferee).
    void repeindre() override { Draw(); }

private:
    friend class cToolBoxBarCollection;
    friend class cToolBoxBar;
    friend class cToolItemCollection;
    friend class cToolItem;

    // ----- Store (toolboxbar_magasin.cpp) -----
    ResultatTbb<int> BarIndexFromKey(const CleOuIndex& cle);
    ResultatTbb<int> BarIndexFromId(int barId);
    Statut ValidBarKey(const CleOuIndex& cle);
    ResultatTbb<int> ItemIndexFromKey(int p, const CleOuIndex& cle);
    ResultatTbb<int> ItemIndexFromId(int p, int itemId);
    Statut ValidItemKey(const CleOuIndex& cle);

    int CountBars() const { return int(BarList_.size()); }
    ResultatTbb<std::optional<cToolBoxBar>> AddBar(const CleOuIndex& cle, const CleOuIndex& cleAvant,
                                                   std::string_view caption, int iconIndex);
    Statut RemoveBar(const CleOuIndex& cle);
    ResultatTbb<std::optional<cToolBoxBar>> GetBar(const CleOuIndex& cle);
    ResultatTbb<std::optional<cToolBoxBar>> AdjacentBar(int barId, int sens, bool visiblesSeules);
    Statut MoveBar(int barId, int sens);
    ResultatTbb<std::string> BarCaption(int barId);
    Statut setBarCaption(int barId, std::string_view v);
    ResultatTbb<std::string> BarTag(int barId);
    Statut setBarTag(int barId, std::string_view v);
    ResultatTbb<std::string> BarKey(int barId);
    ResultatTbb<std::int32_t> BarItemData(int barId);
    Statut setBarItemData(int barId, std::int32_t v);
    ResultatTbb<int> BarIndex(int barId);
    ResultatTbb<bool> BarSelectedState(int barId);
    Statut setBarSelectedState(int barId, bool v);
    ResultatTbb<bool> BarSorted(int barId);
    Statut setBarSorted(int barId, bool v);
    ResultatTbb<bool> BarVisible(int barId);
    Statut setBarVisible(int barId, bool v);
    ResultatTbb<bool> BarListStyle(int barId);
    Statut setBarListStyle(int barId, bool v);
    std::optional<cToolItemCollection> BarItems(int barId);
    ResultatTbb<int> BarItemCount(int barId);
    ResultatTbb<std::optional<cToolItem>> BarSelectedItem(int barId);

    ResultatTbb<std::optional<cToolItem>> AddItem(int barId, const CleOuIndex& cle,
                                                  const CleOuIndex& cleAvant, std::string_view caption,
                                                  int iconIndex);
    Statut RemoveItem(int barId, const CleOuIndex& cle);
    ResultatTbb<std::optional<cToolItem>> GetItem(int barId, const CleOuIndex& cle);
    ResultatTbb<std::optional<cToolItem>> AdjacentItem(int barId, int itemId, int sens);
    Statut MoveItem(int barId, int itemId, int sens);
    // Resolves both identifiers into positions (bar, item).
    ResultatTbb<std::pair<int, int>> positionsItem(int barId, int itemId);
    ResultatTbb<std::string> ItemCaption(int barId, int itemId);
    Statut setItemCaption(int barId, int itemId, std::string_view v);
    ResultatTbb<std::string> ItemKey(int barId, int itemId);
    ResultatTbb<int> ItemIndex(int barId, int itemId);
    ResultatTbb<std::string> ItemTag(int barId, int itemId);
    Statut setItemTag(int barId, int itemId, std::string_view v);
    ResultatTbb<std::int32_t> ItemItemData(int barId, int itemId);
    Statut setItemItemData(int barId, int itemId, std::int32_t v);
    ResultatTbb<bool> ItemEnabled(int barId, int itemId);
    Statut setItemEnabled(int barId, int itemId, bool v);
    ResultatTbb<bool> ItemCanDrag(int barId, int itemId);
    Statut setItemCanDrag(int barId, int itemId, bool v);
    ResultatTbb<bool> ItemSelected(int barId, int itemId);
    Statut setItemSelected(int barId, int itemId, bool v);
    Statut EnsureItemVisible(int barId, int itemId);
    void trierItems(int p);

    cToolBoxBar objetBar(int p);
    cToolItem objetItem(int p, int q);
    tToolBoxBar& bar(int p) { return BarList_[size_t(p - 1)]; }
    tToolItem& item(int p, int q) { return BarList_[size_t(p - 1)].Items[size_t(q - 1)]; }

    // ----- Layout and painting (toolboxbar_dessin.cpp) -----
    void Layout();
    void LayoutItems(int p);
    void Draw();
    void DrawItems();
    void DrawIcon(int index, int x, int y, bool selectionne);
    void DrawDisabledIcon(int index, int x, int y, int taille);
    void grandirTampon(int w, int h);
    int bord() const { return Borderstyle_ == 1 ? 1 : 0; }
    int largeurClient() const { return std::max(0, largeurPx() - 2 * bord()); }
    int hauteurClient() const { return std::max(0, hauteurPx() - 2 * bord()); }
    void DrawScrollButtons();
    void DrawScrollButton(const gdi::Rect& r, bool actif, bool presse, bool survol, bool haut);
    void dessinerEntete(const tToolBoxBar& b, int p);
    void ClearHotItems();
    void ScrollStep();
    void ScrollToItem(int i);
    void SlideToBar(int n);
    void montrer(bool aussitot = false);  // copies the back buffer to the window
    gdi::Couleur couleur(gdi::Couleur c); // a stored colour as a plain one

    // ----- Mouse and keys (toolboxbar_souris.cpp) -----
    void appui(int bouton, int maj, float x, float y, QPoint pt);
    void relache(int bouton, int maj, float x, float y, QPoint pt);
    void doubleClic(QPoint pt);
    void toucheEnfoncee(int code, int maj);

    // ----- Drag and drop (toolboxbar_glisser.cpp) -----
    void debutGlissement(int q);
    void survolGlissement(QPoint pt, bool donneesItem);
    void finGlissement();
    void pasSurvol(int cible);

    std::shared_ptr<ToolBoxBarCtl*> ancre_; // objects hold it weakly
    std::vector<tToolBoxBar> BarList_;
    // The keys of every item, all bars together: a key is checked free
    // without going through the items.
    std::unordered_set<std::string> ClesItems_;
    int SelectedBarIndex_ = 0;
    int NextBarId_ = 0;
    int NextItemId_ = 0;

    int BarHeight_ = 20;
    int ItemHeight_ = 22;
    int IconWidth_ = 16, IconHeight_ = 16;
    gdi::Couleur BackColor_ = 0x8000000Fu;
    gdi::Couleur ForeColor_ = 0x80000008u;
    PoliceSac Font_{"Arial", 9};
    int Borderstyle_ = 0;
    int ScaleMode_ = 1;
    const ListeImages* ImageList_ = nullptr;

    int HighlightBarIndex_ = 0;
    int HighlightItemIndex_ = 0;
    bool BarPressed_ = false;
    bool InUserMode_ = true;
    gdi::Bitmap BackBuffer_; // grows, never shrinks
    gdi::Dc dcTampon_;
    std::optional<std::pair<gdi::Couleur, gdi::Couleur>> PaleColorCache_;

    // Dragging with the mouse inside the control.
    int DragItemIndex_ = 0;
    qint64 HoverTime_ = -1;
    QElapsedTimer horloge_;
    bool appuiItem_ = false;  // a left press on a draggable item, not yet a drag
    bool glissement_ = false; // a drag is under way
    QPoint pointAppui_;
    int imagesAnimees_ = 0;
};

} // namespace controls
