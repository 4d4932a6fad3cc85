// The cool list: properties, item properties, the property bag and the
// in-place edit.
#include "controls/coollistbox.h"

#include "controls/outils.h"

#include <QFontMetrics>
#include <QWidget>
#include <cstdlib>

namespace controls
{

namespace
{

// System colours in the form traduitcouleur resolves. They serve as defaults in initialiser,
// ReadProperties and WriteProperties, which must stay in step.
constexpr gdi::Couleur FENETRE = 0x80000005u, SURBRILLANCE = 0x8000000Du, TEXTE_SURBRILLANCE = 0x8000000Eu,
                       TEXTE_FENETRE = 0x80000008u;

} // namespace

// Puts the state and properties back to their defaults, connects the two child controls, then lays
// out and paints. Fields are set directly, not through the setters, so nothing is repainted for
// each one.
void CoolListBox::initialiser()
{
    // An empty list still holds one blank entry, so the vector's size is not the number of items;
    // nbarticles_ is.
    articles_.assign(1, {});
    selections_.assign(1, false);
    nbarticles_ = 0;
    valeurdefil_ = 0;
    ancienindex_ = -1;
    yselection_ = -1;
    etatglisse_ = false;
    suivreindex_ = true;
    rectlignes_.clear();
    recttextes_.clear();
    boutonenfonce_ = afocus_ = redimencours_ = apresDouble_ = false;
    listeimages_ = nullptr;
    ctrlEntree_ = 0;
    // A new instance.
    lecture_ = true;
    Appearance_ = 1;
    Borderstyle_ = 1;
    ScrollBarWidth_ = 13;
    FontNormal_ = TEXTE_FENETRE;
    FontSelected_ = TEXTE_SURBRILLANCE;
    BackNormal_ = FENETRE;
    BackSelected_ = SURBRILLANCE;
    BackSelectedG1_ = SURBRILLANCE;
    BackSelectedG2_ = FENETRE;
    BoxBorder_ = TEXTE_SURBRILLANCE;
    BoxOffset_ = 1;
    BoxRadius_ = 0;
    Alignment_ = 0;
    Focus_ = true;
    HoverSelection_ = false;
    WordWrap_ = true;
    Enabled_ = true;
    itemHeight_ = hauteurTexteLigne();
    ItemHeightAuto_ = true;
    ItemOffset_ = 0;
    ItemTextLeft_ = 2;
    OrderType_ = 0;
    SelectionPicture_ = QImage();
    SelectMode_ = 0;
    SelectModeStyle_ = 0;
    ListIndex_ = -1;
    convertitcouleurs();
    // Must be cleared before the calls at the end, as disposer and peindreListe return at once
    // while it is set.
    lecture_ = false;
    enfantsPrets_ = false;
    // The key press that follows carries only a character, so Ctrl+Enter is noted here for
    // toucheEdition to read.
    txtEdit.onKeyDown = [this](int& code, int maj) {
        ctrlEntree_ = (code == 13 && (maj & forms::vbCtrlMask)) ? 1 : 0;
    };
    txtEdit.onKeyPress = [this](int& ascii) { toucheEdition(ascii); };
    // Leaving the box drops what was typed, since fermerEdition stores nothing.
    txtEdit.onLostFocus = [this] { fermerEdition(); };
    // Both notices of the bar update the list, but only its Scroll is passed on as the list's own
    // event.
    sbVert.onChange = [this] { changementBarre(); };
    sbVert.onScroll = [this] {
        changementBarre();
        onScroll.raise();
    };
    setTabStop(true);
    disposer();
    peindreListe();
}

void CoolListBox::preparerEnfants()
{
    // The scroll bar and the edit box are made after the list itself.
    if (enfantsPrets_ || !sbVert.exists() || !txtEdit.exists())
        return;
    // Set once both children exist, so the setup runs a single time. Until then disposer stops
    // early and tries again at its next call.
    enfantsPrets_ = true;
    sbVert.setPixels(QRect(0, 0, ScrollBarWidth_, 30));
    sbVert.setVisible(false);
    txtEdit.setMultiLine(true);
    txtEdit.setBorderStyle(0);
    txtEdit.setVisible(false);
}

void CoolListBox::apparenceModifiee()
{
    // The font's change notice: measure the rows again.
    if (lecture_)
        return;
    disposer();
    peindreListe();
}

// ---------------------------------------------------------- plain values

CONTROLE_LECTURE(CoolListBox, int, Alignment, Alignment_)
CONTROLE_LECTURE(CoolListBox, int, Appearance, Appearance_)
CONTROLE_LECTURE(CoolListBox, gdi::Couleur, BackNormal, BackNormal_)
CONTROLE_LECTURE(CoolListBox, gdi::Couleur, BackSelected, BackSelected_)
CONTROLE_LECTURE(CoolListBox, gdi::Couleur, BackSelectedG1, BackSelectedG1_)
CONTROLE_LECTURE(CoolListBox, gdi::Couleur, BackSelectedG2, BackSelectedG2_)
CONTROLE_LECTURE(CoolListBox, int, Borderstyle, Borderstyle_)
CONTROLE_LECTURE(CoolListBox, gdi::Couleur, BoxBorder, BoxBorder_)
CONTROLE_LECTURE(CoolListBox, int, BoxOffset, BoxOffset_)
CONTROLE_LECTURE(CoolListBox, int, BoxRadius, BoxRadius_)
CONTROLE_LECTURE(CoolListBox, bool, Enabled, Enabled_)
CONTROLE_LECTURE(CoolListBox, bool, Focus, Focus_)
CONTROLE_LECTURE(CoolListBox, gdi::Couleur, FontNormal, FontNormal_)
CONTROLE_LECTURE(CoolListBox, gdi::Couleur, FontSelected, FontSelected_)
CONTROLE_LECTURE(CoolListBox, bool, HoverSelection, HoverSelection_)
CONTROLE_LECTURE(CoolListBox, int, itemHeight, itemHeight_)
CONTROLE_LECTURE(CoolListBox, bool, ItemHeightAuto, ItemHeightAuto_)
CONTROLE_LECTURE(CoolListBox, int, ItemOffset, ItemOffset_)
CONTROLE_LECTURE(CoolListBox, int, ItemTextLeft, ItemTextLeft_)
CONTROLE_LECTURE(CoolListBox, int, ListCount, nbarticles_)
CONTROLE_LECTURE(CoolListBox, int, ListIndex, ListIndex_)
CONTROLE_LECTURE(CoolListBox, int, OrderType, OrderType_)
CONTROLE_LECTURE(CoolListBox, int, ScrollBarWidth, ScrollBarWidth_)
CONTROLE_LECTURE(CoolListBox, QImage, SelectionPicture, SelectionPicture_)
CONTROLE_LECTURE(CoolListBox, int, SelectMode, SelectMode_)
CONTROLE_LECTURE(CoolListBox, int, SelectModeStyle, SelectModeStyle_)
CONTROLE_LECTURE(CoolListBox, bool, WordWrap, WordWrap_)

// Stores, then repaints.
CONTROLE_ECRITURE(CoolListBox, int, setAlignment, Alignment_, v, peindreListe())
CONTROLE_ECRITURE(CoolListBox, gdi::Couleur, setBackNormal, BackNormal_, v, coulfond_ = traduitcouleur(v),
                  peindreListe())
CONTROLE_ECRITURE(CoolListBox, gdi::Couleur, setBackSelected, BackSelected_, v,
                  coulfondsel_ = traduitcouleur(v), peindreListe())
CONTROLE_ECRITURE(CoolListBox, gdi::Couleur, setBackSelectedG1, BackSelectedG1_, v,
                  degrade1_ = traduitcouleur(v), peindreListe())
CONTROLE_ECRITURE(CoolListBox, gdi::Couleur, setBackSelectedG2, BackSelectedG2_, v,
                  degrade2_ = traduitcouleur(v), peindreListe())
CONTROLE_ECRITURE(CoolListBox, gdi::Couleur, setBoxBorder, BoxBorder_, v, coulbordure_ = traduitcouleur(v),
                  peindreListe())
CONTROLE_ECRITURE(CoolListBox, int, setBoxRadius, BoxRadius_, v, peindreListe())
CONTROLE_ECRITURE(CoolListBox, gdi::Couleur, setFontNormal, FontNormal_, v, coultexte_ = traduitcouleur(v),
                  peindreListe())
CONTROLE_ECRITURE(CoolListBox, gdi::Couleur, setFontSelected, FontSelected_, v,
                  coultextesel_ = traduitcouleur(v), peindreListe())
CONTROLE_ECRITURE(CoolListBox, int, setSelectModeStyle, SelectModeStyle_, v, peindreListe())
CONTROLE_ECRITURE(CoolListBox, bool, setWordWrap, WordWrap_, v, peindreListe())
CONTROLE_ECRITURE(CoolListBox, int, setitemHeight, itemHeight_, v, disposer(), peindreListe())
CONTROLE_ECRITURE(CoolListBox, bool, setItemHeightAuto, ItemHeightAuto_, v, disposer(), peindreListe())
CONTROLE_ECRITURE(CoolListBox, int, setAppearance, Appearance_, v, disposer(), peindreListe())
CONTROLE_ECRITURE(CoolListBox, int, setBorderstyle, Borderstyle_, v, disposer(), peindreListe())

void CoolListBox::setSelectionPicture(const QImage& image)
{
    ecrirePropriete(SelectionPicture_, image, [this] { peindreListe(); });
}

// A value above half a row is ignored and the old one kept, since the insets of the style 4 box
// would cross: with 16-pixel rows 8 is accepted and 9 is not.
void CoolListBox::setBoxOffset(int v)
{
    if (!assurer())
        return;
    if (v <= hauteurligne_ / 2)
        BoxOffset_ = v;
    peindreListe();
}

void CoolListBox::setEnabled(bool v)
{
    ecrirePropriete(Enabled_, v, [this, v] { sbVert.setEnabled(v); });
}

// To remove the rectangle the row is painted again over it. dessinefocus tests Focus_ itself, so
// the new value has to be stored before this action runs.
void CoolListBox::setFocus(bool v)
{
    ecrirePropriete(Focus_, v, [this, v] {
        if (v)
            dessinefocus(ListIndex_);
        else
            dessinearticle(ListIndex_);
        afficher();
    });
}

void CoolListBox::setHoverSelection(bool v)
{
    ecrirePropriete(HoverSelection_, v, [this] {
        dessinearticle(ListIndex_);
        dessinefocus(ListIndex_);
        afficher();
    });
}

// An offset taller than a row is ignored and the old one kept; the rows are laid out and painted
// again either way.
void CoolListBox::setItemOffset(int v)
{
    if (!assurer())
        return;
    if (v <= hauteurligne_)
        ItemOffset_ = v;
    calculelignes();
    // calculelignes has just restored full-width rows, so a visible bar's width must come off
    // again or text would run beneath it.
    if (sbVert.visible())
        ajustelargeur(sbVert.pixels().width());
    peindreListe();
}

void CoolListBox::setItemTextLeft(int v)
{
    ecrirePropriete(ItemTextLeft_, v, [this] {
        calculelignes();
        if (sbVert.visible())
            ajustelargeur(sbVert.pixels().width());
        peindreListe();
    });
}

// Only stores the value; the items keep their present order.
void CoolListBox::setOrderType(int v)
{
    ecrirePropriete(OrderType_, v);
}

void CoolListBox::setScrollBarWidth(int v)
{
    if (!assurer())
        return;
    const int moitie = surfaceListe().width() / 2;
    // Kept between 9 pixels and half the list: on a surface 100 wide, 5 becomes 9, 20 stays and 80
    // becomes 50.
    const int w = v < 9 ? 9 : (v > moitie ? moitie : v);
    ScrollBarWidth_ = w;
    QRect r = sbVert.pixels();
    r.setWidth(w);
    sbVert.setPixels(r);
    // Hiding the bar makes majdefilement treat it as newly shown and narrow the rows by the new
    // width. disposer then moves it back against the right edge.
    sbVert.setVisible(false);
    majdefilement();
    disposer();
    peindreListe();
}

int CoolListBox::SelectedCount()
{
    assurer();
    int n = 0;
    // Stops at nbarticles_, so the blank entry of an empty list is not looked at.
    for (int i = 0; i < nbarticles_; ++i)
        n += selections_[i] ? 1 : 0;
    return n;
}

// Going to single selection keeps only the current item: with 1, 3 and 4 selected and ListIndex_
// at 3, only 3 stays selected. The final peindreListe shows the rows that lost their selection.
void CoolListBox::setSelectMode(int m)
{
    ecrirePropriete(SelectMode_, m, [this, m] {
        if (m == 0 && ListIndex_ >= 0) {
            for (int i = 0; i < nbarticles_; ++i)
                selections_[i] = i == ListIndex_;
            dessinearticle(ListIndex_);
            dessinefocus(ListIndex_);
        }
        majdefilement();
        peindreListe();
    });
}

int CoolListBox::TopIndex()
{
    assurer();
    return sbVert.value();
}

// The last valid value puts the last item on the bottom row: with 10 items and 6 rows, 4 is
// accepted and 5 returns 380. A refused value moves nothing and raises no event.
Statut CoolListBox::setTopIndex(int v)
{
    if (!assurer())
        return {};
    if (v < 0 || v > nbarticles_ - nblignes_)
        return Statut{380, "Valeur de propri\xE9t\xE9 non valide"};
    sbVert.setValue(v);
    changementBarre();
    onTopIndexChange.raise();
    return {};
}

// Makes v the current item, or none (-1) when v is out of range. Repaints only the rows left and
// entered, scrolls if needed, and raises onListIndexChange even when the index has not changed.
void CoolListBox::setListIndex(int v)
{
    if (!assurer())
        return;
    // An edit belongs to the item being left, so it is closed first and its text is not stored.
    if (editionOuverte())
        fermerEdition();
    if (v >= 0 && v <= nbarticles_ - 1) {
        ListIndex_ = v;
    } else {
        ListIndex_ = -1;
        yselection_ = -1;
    }
    // With multiple selection only the current item moves; the selection flags stay as they are.
    if (SelectMode_ == 0) {
        // The list may have shrunk since the last call, so the old index is checked against the
        // present count.
        if (ancienindex_ >= 0 && ancienindex_ < nbarticles_)
            selections_[ancienindex_] = false;
        if (ListIndex_ >= 0)
            selections_[ListIndex_] = true;
    }
    // Must come before ancienindex_ is overwritten, or the row being left would keep its old look
    // and its focus rectangle. An index of -1 is ignored by dessinearticle.
    dessinearticle(ancienindex_);
    ancienindex_ = ListIndex_;
    dessinearticle(ListIndex_);
    dessinefocus(ListIndex_);
    afficher();
    // Scrolls no further than needed. With 6 rows showing 0 to 5, index 8 sets the bar to 3, so
    // item 8 is on the bottom row; from there, index 1 sets it to 1, the top row.
    if (suivreindex_) {
        const int valeur = sbVert.value();
        if (ListIndex_ >= 0 && ListIndex_ < valeur)
            sbVert.setValue(ListIndex_);
        else if (ListIndex_ > valeur + nblignes_ - 1)
            sbVert.setValue(ListIndex_ - nblignes_ + 1);
        changementBarre();
    } else {
        // A cleared suivreindex_ holds the scrolling back for a single call, then following is on
        // again.
        suivreindex_ = true;
    }
    onListIndexChange.raise();
}

// ------------------------------------------------------- item properties

Statut CoolListBox::verifierIndex(int index) const
{
    if (index < 0)
        return Statut{9, "L'indice n'appartient pas \xE0 la s\xE9lection"};
    // Compares with nbarticles_, not the vector's size, because of the blank entry initialiser
    // puts in an empty list.
    if (index > nbarticles_ - 1)
        return Statut{381, "Indice de tableau de propri\xE9t\xE9s non valide"};
    return {};
}

// On an error texte is left untouched, so the caller must look at the Statut before using it. The
// other item getters work the same way.
Statut CoolListBox::ItemText(int index, std::string& texte)
{
    assurer();
    const Statut s = verifierIndex(index);
    if (s.ok())
        texte = articles_[index].texte;
    return s;
}

// Only this item's row is painted again. If it is scrolled out of view dessinearticle draws
// nothing, and the new text appears when the row is next painted.
Statut CoolListBox::setItemText(int index, std::string_view texte)
{
    if (!assurer())
        return {};
    const Statut s = verifierIndex(index);
    if (!s.ok())
        return s;
    articles_[index].texte = std::string(texte);
    dessinearticle(index);
    dessinefocus(ListIndex_);
    afficher();
    return {};
}

Statut CoolListBox::ItemIcon(int index, int& icone)
{
    assurer();
    const Statut s = verifierIndex(index);
    if (s.ok())
        icone = articles_[index].icone;
    return s;
}

Statut CoolListBox::setItemIcon(int index, int icone)
{
    if (!assurer())
        return {};
    const Statut s = verifierIndex(index);
    if (!s.ok())
        return s;
    articles_[index].icone = icone;
    dessinearticle(index);
    dessinefocus(ListIndex_);
    afficher();
    return {};
}

Statut CoolListBox::ItemIconSelected(int index, int& icone)
{
    assurer();
    const Statut s = verifierIndex(index);
    if (s.ok())
        icone = articles_[index].iconeselection;
    return s;
}

Statut CoolListBox::setItemIconSelected(int index, int icone)
{
    if (!assurer())
        return {};
    const Statut s = verifierIndex(index);
    if (!s.ok())
        return s;
    articles_[index].iconeselection = icone;
    dessinearticle(index);
    dessinefocus(ListIndex_);
    afficher();
    return {};
}

Statut CoolListBox::ItemSelected(int index, bool& selectionne)
{
    assurer();
    const Statut s = verifierIndex(index);
    if (s.ok())
        selectionne = selections_[index];
    return s;
}

// In single mode, selecting an item means making it current, with the scrolling and event of
// setListIndex, and deselecting does nothing. In the other modes only the flag changes: ListIndex_
// stays, no event is raised and a bad index is ignored.
void CoolListBox::setItemSelected(int index, bool selectionne)
{
    if (!assurer())
        return;
    if (SelectMode_ == 0) {
        if (selectionne)
            setListIndex(index);
        return;
    }
    if (!verifierIndex(index).ok())
        return;
    selections_[index] = selectionne;
    dessinearticle(index);
    // Only the current row carries the focus rectangle, so only its repaint wipes it.
    if (index == ListIndex_)
        dessinefocus(index);
    afficher();
}

// -------------------------------------------------------------- the bag

void CoolListBox::ReadProperties(const SacProprietes& sac)
{
    if (!assurer())
        return;
    // While set, disposer and peindreListe do nothing, so a half-read set of properties is neither
    // laid out nor painted.
    lecture_ = true;
    Appearance_ = int(sac.lireEntier("Appearance", 1));
    Borderstyle_ = int(sac.lireEntier("BorderStyle", 1));
    Enabled_ = sac.lireBool("Enabled", true);
    ScrollBarWidth_ = int(sac.lireEntier("ScrollBarWidth", 13));
    {
        // disposer takes the width from the bar itself, not from ScrollBarWidth_, so the bar must
        // be resized here.
        QRect r = sbVert.pixels();
        r.setWidth(ScrollBarWidth_);
        sbVert.setPixels(r);
    }
    if (const auto p = sac.lirePolice("Font"))
        depuisSac(font(), *p);
    // These defaults match the ones WriteProperties passes to ecrire. Change them in both places,
    // so that an entry absent from the bag reads as the value the writer calls its default.
    FontNormal_ = gdi::Couleur(sac.lireEntier("FontNormal", TEXTE_FENETRE));
    FontSelected_ = gdi::Couleur(sac.lireEntier("FontSelected", TEXTE_SURBRILLANCE));
    BackNormal_ = gdi::Couleur(sac.lireEntier("BackNormal", FENETRE));
    BackSelected_ = gdi::Couleur(sac.lireEntier("BackSelected", SURBRILLANCE));
    BackSelectedG1_ = gdi::Couleur(sac.lireEntier("BackSelectedG1", SURBRILLANCE));
    BackSelectedG2_ = gdi::Couleur(sac.lireEntier("BackSelectedG2", FENETRE));
    BoxBorder_ = gdi::Couleur(sac.lireEntier("BoxBorder", TEXTE_SURBRILLANCE));
    BoxOffset_ = int(sac.lireEntier("BoxOffset", 1));
    BoxRadius_ = int(sac.lireEntier("BoxRadius", 0));
    Alignment_ = int(sac.lireEntier("Alignment", 0));
    Focus_ = sac.lireBool("Focus", true);
    HoverSelection_ = sac.lireBool("HoverSelection", false);
    WordWrap_ = sac.lireBool("WordWrap", true);
    ItemOffset_ = int(sac.lireEntier("ItemOffset", 0));
    ItemHeightAuto_ = sac.lireBool("ItemHeightAuto", true);
    ItemTextLeft_ = int(sac.lireEntier("ItemTextLeft", 2));
    OrderType_ = int(sac.lireEntier("OrderType", 0));
    if (const auto i = sac.lireImage("SelectionPicture"))
        SelectionPicture_ = *i;
    SelectMode_ = int(sac.lireEntier("SelectMode", 0));
    SelectModeStyle_ = int(sac.lireEntier("SelectModeStyle", 0));
    setMousePointer(int(sac.lireEntier("MousePointer", 0)));
    // "ItemHeight" as text: at least the line height of the font.
    lecture_ = false;
    // Measured only now because the font read above decides the line height.
    const int lh = hauteurTexteLigne();
    std::string texte;
    if (const auto v = sac.lire("ItemHeight")) {
        // Whatever type the bag holds is turned into text, so a single parse below handles them
        // all.
        if (const auto* s = std::get_if<std::string>(&*v))
            texte = *s;
        else if (const auto* n = std::get_if<long long>(&*v))
            texte = std::to_string(*n);
        else if (const auto* d = std::get_if<double>(&*v))
            texte = std::to_string(*d);
    }
    char* fin = nullptr;
    const double n = std::strtod(texte.c_str(), &fin);
    // The whole text must be a number. With lh 16, "24.7" gives 24, while "12", "20px" and an
    // empty text all give 16.
    const bool nombre = !texte.empty() && fin && *fin == 0;
    itemHeight_ = (!nombre || n < lh) ? lh : int(n);
    // Reading thus closes an open edit, leaves no current item and raises onListIndexChange.
    setListIndex(-1);
    // The colour fields were written directly above, so their resolved copies are still the old
    // ones.
    convertitcouleurs();
}

void CoolListBox::WriteProperties(SacProprietes& sac)
{
    if (!assurer())
        return;
    using L = long long;
    sac.ecrire("Appearance", L(Appearance_), L(1));
    sac.ecrire("BorderStyle", L(Borderstyle_), L(1));
    sac.ecrire("Enabled", Enabled_, true);
    sac.ecrire("ScrollBarWidth", L(ScrollBarWidth_), L(13));
    sac.ecrire("Font", versSac(font()), versSac(forms::Font()));
    // A system colour has its top bit set and would not fit a 32-bit int as a positive number;
    // long long holds it unchanged.
    sac.ecrire("FontNormal", L(FontNormal_), L(TEXTE_FENETRE));
    sac.ecrire("FontSelected", L(FontSelected_), L(TEXTE_SURBRILLANCE));
    sac.ecrire("BackNormal", L(BackNormal_), L(FENETRE));
    sac.ecrire("BackSelected", L(BackSelected_), L(SURBRILLANCE));
    sac.ecrire("BackSelectedG1", L(BackSelectedG1_), L(SURBRILLANCE));
    sac.ecrire("BackSelectedG2", L(BackSelectedG2_), L(FENETRE));
    sac.ecrire("BoxBorder", L(BoxBorder_), L(TEXTE_SURBRILLANCE));
    sac.ecrire("BoxOffset", L(BoxOffset_), L(1));
    sac.ecrire("BoxRadius", L(BoxRadius_), L(0));
    sac.ecrire("Alignment", L(Alignment_), L(0));
    sac.ecrire("Focus", Focus_, true);
    sac.ecrire("HoverSelection", HoverSelection_, false);
    sac.ecrire("WordWrap", WordWrap_, true);
    // The default is 0 here, while ReadProperties falls back to the font's line height; a 0 read
    // back is raised to that height.
    sac.ecrire("ItemHeight", L(itemHeight_), L(0));
    sac.ecrire("ItemHeightAuto", ItemHeightAuto_, true);
    sac.ecrire("ItemOffset", L(ItemOffset_), L(0));
    sac.ecrire("ItemTextLeft", L(ItemTextLeft_), L(2));
    sac.ecrire("OrderType", L(OrderType_), L(0));
    if (!SelectionPicture_.isNull())
        sac.ecrire("SelectionPicture", SelectionPicture_);
    sac.ecrire("SelectMode", L(SelectMode_), L(0));
    sac.ecrire("SelectModeStyle", L(SelectModeStyle_), L(0));
    sac.ecrire("MousePointer", L(mousePointer()), L(0));
}

// --------------------------------------------------------- in-place edit

bool CoolListBox::editionOuverte()
{
    // The box being visible is the only record that an edit is open.
    return txtEdit.exists() && txtEdit.visible();
}

// Lays the edit box over the text of the current item, in the colours of its row, and gives it the
// keyboard. The edit ends through toucheEdition, through a loss of focus or through setListIndex.
void CoolListBox::StartEdit()
{
    if (!assurer() || ListIndex_ < 0)
        return;
    // Done before the box is shown, as a first setup run later would hide it again.
    preparerEnfants();
    const int v = sbVert.value();
    if (ListIndex_ < v || ListIndex_ > v + nblignes_ - 1) {
        // Bring the item into view first, so the box stands on its row.
        sbVert.setValue(ListIndex_ < v ? ListIndex_ : ListIndex_ - nblignes_ + 1);
        changementBarre();
    }
    const forms::Font& f = font();
    txtEdit.font() = f;
    // Style 5 only underlines a selected item on the normal background, so the box takes the
    // normal colours there.
    const bool surSelection = selections_[ListIndex_] && SelectModeStyle_ != 5;
    txtEdit.setBackColor(surSelection ? coulfondsel_ : coulfond_);
    txtEdit.setForeColor(surSelection ? coultextesel_ : coultexte_);
    // Read again, since the bar may just have moved.
    const int r = ListIndex_ - sbVert.value();
    const int b = bord();
    const int gauche = ItemTextLeft_ + ItemOffset_;
    // The row's right edge already leaves out a visible bar. With a right edge of 87,
    // ItemTextLeft_ 2 and ItemOffset_ 1 the box is 83 wide, from 3 to 86, the same span as the
    // painted text.
    const int largeur = rectlignes_[r].right - ItemTextLeft_ - 2 * ItemOffset_;
    if (WordWrap_) {
        // The box's alignment codes: 0 left, 1 right, 2 centre.
        const int alignements[] = {0, 2, 1};
        // Alignment_ counts left, centre, right, as in dessinearticle, so its 1 becomes the box's
        // 2 and its 2 the box's 1.
        if (Alignment_ >= 0 && Alignment_ <= 2)
            txtEdit.setAlignment(alignements[Alignment_]);
        txtEdit.setPixels(
            QRect(b + gauche, b + r * hauteurligne_ + ItemOffset_, largeur, hauteurligne_ - 2 * ItemOffset_));
    } else {
        txtEdit.setAlignment(0);
        // Unwrapped text is painted centred in its row, so the one-line box is too: 2 pixels down
        // for a 16-pixel line in a 20-pixel row.
        const int lh = hauteurTexteLigne();
        txtEdit.setPixels(QRect(b + gauche, b + r * hauteurligne_ + (hauteurligne_ - lh) / 2, largeur, lh));
    }
    txtEdit.setText(articles_[ListIndex_].texte);
    txtEdit.setSelStart(0);
    // With the whole text selected, the first character typed replaces it.
    txtEdit.setSelLength(int(articles_[ListIndex_].texte.size()));
    txtEdit.setVisible(true);
    txtEdit.setFocus();
}

void CoolListBox::EndEdit(bool modifier)
{
    if (!assurer())
        return;
    if (!modifier) {
        fermerEdition();
        return;
    }
    // Storing goes through toucheEdition as if Enter had been pressed, a key that confirms with or
    // without word wrap. The Ctrl+Enter mark is cleared first, or the 13 could be turned into a
    // line feed.
    int ascii = 13;
    ctrlEntree_ = 0;
    toucheEdition(ascii);
}

// Decides what a key does to the edit; setting ascii to 0 uses the key up. With word wrap Enter
// confirms, and Ctrl+Enter becomes a line feed left for the box. Without it there is one line
// only, so both confirm.
void CoolListBox::toucheEdition(int& ascii)
{
    // The mark is read and cleared in one step, so it counts for a single Enter.
    if (ascii == 13 && std::exchange(ctrlEntree_, 0))
        ascii = 10;
    const bool valide = WordWrap_ ? ascii == 13 : (ascii == 13 || ascii == 10);
    if (valide) {
        // The text is taken before the box closes, and only if the current item still exists.
        if (ListIndex_ >= 0 && ListIndex_ < nbarticles_)
            articles_[ListIndex_].texte = txtEdit.text();
        fermerEdition();
        dessinearticle(ListIndex_);
        dessinefocus(ListIndex_);
        afficher();
        // The key has done its work; the hidden box does not need it.
        ascii = 0;
        return;
    }
    // Escape closes the box without storing, so the item keeps its text.
    if (ascii == 27) {
        fermerEdition();
        ascii = 0;
    }
}

// Only hides the box; storing the text is up to the caller.
void CoolListBox::fermerEdition()
{
    // Lets calls overlap: a loss of focus reported after a key has closed the box ends here.
    if (!txtEdit.exists() || !txtEdit.visible())
        return;
    // The list takes the focus back when the box had it (a box whose widget
    // waits never had it).
    const bool avaitFocus =
        !txtEdit.widgetEnAttente() && txtEdit.widgetQt() && txtEdit.widgetQt()->hasFocus();
    // The focus was looked up before this line because a widget loses it when hidden.
    txtEdit.setVisible(false);
    // The base class must be named, since the list's own setFocus(bool) hides the one that moves
    // the keyboard focus. If the user has already gone to another control, the focus is left
    // there.
    if (avaitFocus)
        Control::setFocus();
}

} // namespace controls
