// The reader's library bars, the opening of a book at its stored position
// and the command buttons.
#include "tools/books/frmlecebook.h"

#include "common/nompropre.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/son/son.h"
#include "tools/books/barres.h"
#include "tools/books/bibliotheque.h"
#include "tools/books/lecturevoix.h"
#include "tools/books/positionlecture.h"

#include <cmath>

namespace Module1
{

using namespace tools::livres;

void Frmlecebook::listerthemes()
{
    viderbarres(Docfav);
    remplirthemes(Docfav, 1);
    noterpremierebarre(Docfav, cletheme, indextheme);
}

void Frmlecebook::Docfav_BarSelected(controls::cToolBoxBar& barre)
{
    noterbarre(barre, cletheme, indextheme);
    // The listed books belong to an author of the theme just left, so the list stays empty until
    // `Docfav_ItemClick` fills it again.
    List1.clear();
}

void Frmlecebook::Docfav_ItemClick(const controls::cToolItem& item)
{
    noteritem(item, {titreauteur, cleauteur, indexauteur}, cletheme, indextheme);
    if (indexauteur != 0)
        listerlivres();
}

void Frmlecebook::listerlivres()
{
    List1.clear();
    if (indextheme == 0 || indexauteur == 0)
        return;
    for (const std::string& livre : livresdauteur(cleauteur))
        List1.addItem(livre);
}

// Forgets the selection of the previous book before the new one is listed; an index left over
// would let the next-page button step through the new book from the old page number. The text is
// wiped only while the library panel shows, so `List1_Click` has to call this before it hides
// `Picture1`.
void Frmlecebook::rechargerlivre()
{
    viderbarres(Docmenu);
    clecategorie.clear();
    clepage.clear();
    titrepage.clear();
    indexcategorie = indexpage = 0;
    if (Picture1.visible()) {
        Textdoc.setText("");
        Textdoc.setSelStart(0);
        normaliser();
        Textdoc.refresh();
    }
    listerpages();
}

void Frmlecebook::listerpages()
{
    remplircategories(Docmenu, dossierlivre, 1);
    noterpremierebarre(Docmenu, clecategorie, indexcategorie);
}

void Frmlecebook::Docmenu_BarSelected(controls::cToolBoxBar& barre)
{
    noterbarre(barre, clecategorie, indexcategorie);
    Textdoc.setFocus();
}

void Frmlecebook::Docmenu_ItemClick(const controls::cToolItem& item)
{
    noteritem(item, {titrepage, clepage, indexpage}, clecategorie, indexcategorie);
    if (indexpage == 0)
        return;
    // Speech stops first, otherwise the voice would go on with the page that is being replaced.
    arreteparole();
    setMousePointer(13);
    forms::doEvents();
    // The qualified name is needed: inside the class, plain `cheminpage` is the string member,
    // which hides the function.
    cheminpage = tools::livres::cheminpage(dossierlivre, clepage);
    afficherpage(cheminpage);
    Textdoc.setFocus();
    setMousePointer(0);
    forms::doEvents();
}

// Both indices count from 1. In a category of three pages, 1 to 3 give a key, while 0 and 4 give
// the empty string, which `restaurer` treats as a position that no longer holds.
std::string Frmlecebook::cleitem(int categorie, int page)
{
    auto barre = Docmenu.Bars().item(double(categorie)).valeur;
    if (categorie < 1 || page < 1 || !barre)
        return {};
    auto items = barre->Items().valeur;
    if (!items || page > items->Count().valeur)
        return {};
    auto item = items->item(double(page)).valeur;
    return item ? item->Key().valeur : std::string();
}

// Takes `clepage` from the item itself, so callers set the indices, call this, and can then build
// the path from the key. When the bar or the item does not exist, `clepage` keeps its former
// value.
void Frmlecebook::selectionner(int categorie, int page)
{
    auto barre = Docmenu.Bars().item(double(categorie)).valeur;
    if (!barre)
        return;
    if (auto items = barre->Items().valeur)
        if (auto item = items->item(double(page)).valeur) {
            item->setSelected(true);
            clepage = item->Key().valeur;
        }
}

// Both openers read the same file; they differ only in the scheme: the
// opening takes 1 as the dark page, "P" any value but 0.
bool Frmlecebook::restaurer(bool depuisouverture)
{
    const std::optional<PositionLecture> p = lireposition(dossierlivre);
    if (!p)
        return false;
    // The size is adopted before the checks, so it stays in force even when the position is
    // refused below.
    taillepolice = p->taille;
    const std::string controle = cleitem(p->categorie, p->page);
    Textdoc.setFocus();
    Textdoc.setSelStart(0);
    // The indices alone prove nothing once the folder has changed. With a mark on page 2, "002", a
    // new page "000" moves "001" to index 2: the keys differ and the position is dropped, although
    // the marked file still exists.
    if (controle.empty() || controle != p->cle || !fichiers::estFichier(p->cheminpage)) {
        Textdoc.setText("");
        normaliser();
        Textdoc.refresh();
        fichiers::supprimerFichier(fichierposition(dossierlivre));
        return false;
    }
    const bool sombre = depuisouverture ? p->fond == 1 : p->fond != 0;
    appliquercouleurs(sombre ? 1 : 0);
    indexcategorie = int16_t(p->categorie);
    indexpage = int16_t(p->page);
    if (auto barre = Docmenu.Bars().item(double(indexcategorie)).valeur)
        clecategorie = barre->Key().valeur;
    selectionner(indexcategorie, indexpage);
    cheminpage = p->cheminpage;
    afficherpage(cheminpage, p->caret);
    // The call is a toggle, hence the test: a second "P" with the contents already hidden would
    // bring them back.
    if (Shape2.visible())
        basculerpanneau();
    return true;
}

void Frmlecebook::List1_Click()
{
    std::string livre = chemi;
    if (livre.empty()) {
        if (List1.listIndex() < 0)
            return;
        const std::string ligne = cp1252::trim(List1.list(List1.listIndex()));
        if (ligne.empty())
            return;
        livre = cp1252::lower(cp1252::trim(cleauteur + "\\" + ligne));
    }
    dossierlivre = livre;
    // The bars must be filled before `restaurer`, which looks the stored key up in them.
    rechargerlivre();
    Docmenu.Refresh();
    Picture1.setVisible(false);
    // The result is not needed: without a valid position the book simply opens with its contents
    // shown and no page chosen.
    restaurer(true);
    Textdoc.setFocus();
}

// Visibility of `Shape2` is the state that is toggled. Hiding the contents widens the text to the
// window's edge and shows the next-page button, the only way to turn pages while `Docmenu` is
// hidden; the buttons are then placed again from the new text width.
void Frmlecebook::basculerpanneau()
{
    const float w = std::round(scaleWidth());
    controls::FlatBtn& panneau = *FlatBtn5[5];
    if (Shape2.visible()) {
        Shape2.setVisible(false);
        Docmenu.setVisible(false);
        Textdoc.move(Textdoc.left(), Textdoc.top(), w - Textdoc.left() - 540, Textdoc.height());
        panneau.setCaption("<");
        FlatBtn5[6]->setVisible(true);
    } else {
        Shape2.setVisible(true);
        Docmenu.setVisible(true);
        Textdoc.move(Textdoc.left(), Textdoc.top(), Shape1.left() - Textdoc.left() - 440, Textdoc.height());
        panneau.setCaption(">");
        FlatBtn5[6]->setVisible(false);
    }
    Textdoc.setRightMargin(int(Textdoc.width() - 680));
    const float cote = Textdoc.width() + Textdoc.left() + 100;
    FlatBtn5[5]->move(cote, FlatBtn5[5]->top(), FlatBtn5[5]->width(), FlatBtn5[5]->height());
    FlatBtn5[6]->move(cote, FlatBtn5[6]->top(), FlatBtn5[6]->width(), FlatBtn5[6]->height());
    // The strip of eleven buttons is 10 * 480 + 420 = 5220 wide, and is centred on the text with a
    // shift of 120. For a text at 200 and 9220 wide, x is 2000 + 200 + 120 = 2320.
    const float x = std::round((Textdoc.width() - 5220) / 2 + Textdoc.left() + 120);
    for (int i = 0; i < 11; ++i)
        FlatBtn2[i]->move(x + 480 * i, 0, 420, 400);
    forms::doEvents();
    Textdoc.setFocus();
}

void Frmlecebook::FlatBtn5_Click(int index)
{
    switch (index) {
    case 0: { // "M"
        cheminpage = tools::livres::cheminpage(dossierlivre, clepage);
        // Any background but white is stored as 1, the one value that both ways of restoring read
        // as dark.
        ecrireposition(dossierlivre, {cheminpage, indexcategorie, indexpage, clepage, int(taillepolice),
                                      Textdoc.selStart(), Textdoc.backColor() == 0xFFFFFF ? 0 : 1});
        Textdoc.setFocus();
        texte(441);
        break;
    }
    case 1: // "P"
        if (fichiers::estFichier(fichierposition(dossierlivre)))
            restaurer(false);
        Textdoc.setFocus();
        break;
    case 2: { // "C"
        appliquercouleurs(backColor() == 0xFFFFFF ? 1 : 0);
        // Recolouring selects the whole text and so loses the caret, which is kept here and put
        // back afterwards. The box is hidden meanwhile so that the selection does not show.
        const int caret = Textdoc.selStart();
        Textdoc.setVisible(false);
        forms::doEvents();
        Textdoc.setFocus();
        Textdoc.setSelStart(0);
        Textdoc.setSelLength(int(Textdoc.text().size()));
        couleurtexte();
        Textdoc.setSelStart(caret);
        Textdoc.setSelLength(0);
        Textdoc.refresh();
        Textdoc.setVisible(true);
        break;
    }
    case 3: // "F"
        arreteparole();
        forms::doEvents();
        // A book opened directly has no library view to go back to, so the reader closes.
        if (!chemi.empty()) {
            unload();
            break;
        }
        Picture1.setVisible(true);
        forms::doEvents();
        if (!Shape2.visible())
            basculerpanneau();
        break;
    case 4: // "X"
        arreteparole();
        forms::doEvents();
        unload();
        break;
    case 5:
        basculerpanneau();
        break;
    case 6: { // next page of the category
        if (indexpage == 0 || indexcategorie == 0)
            break;
        auto barre = Docmenu.Bars().item(double(indexcategorie)).valeur;
        auto items = barre ? barre->Items().valeur : std::nullopt;
        // On the last page, such as 3 of 3, the button does nothing; it does not go on to the next
        // category.
        if (!items || indexpage >= items->Count().valeur)
            break;
        // The order matters: the new index gives `selectionner` its item, the item gives
        // `clepage`, and the key gives the path.
        ++indexpage;
        selectionner(indexcategorie, indexpage);
        cheminpage = tools::livres::cheminpage(dossierlivre, clepage);
        afficherpage(cheminpage);
        Textdoc.setFocus();
        break;
    }
    case 7: // "V"
        lirehautvoix(Textdoc);
        break;
    default:
        break;
    }
}

} // namespace Module1
