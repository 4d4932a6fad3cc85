/*
 * Builds a borderless panel that lists kinds of desk, twelve desks and the project folders on
 * disk, and hands the user's pick to the start chooser. concevoir runs the whole setup: it reads
 * the colours, places the controls, then calls remplir to fill the lists. At most one of the desk
 * and project lists is meant to hold a selection, which the click handlers set in the constructor
 * keep true. Both lists and the first button lead to ouvrir, which turns the selected row into a
 * desk number or a folder name and unloads the panel before it calls the chooser.
 */
#include "dialogs/frmgadget1.h"

#include "common/nompropre.h"
#include "dialogs/couleursmenu.h"
#include "dialogs/fenetres.h"
#include "dialogs/frmgadget.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

namespace
{
// Window size in twips. The frames in concevoir are laid out against it: 120 of margin, 5160 of
// frame and 120 of margin make 5400, so a change here means moving those too.
constexpr float largeurchoix = 5400;
constexpr float hauteurchoix = 6400;
constexpr int nbbureaux = 12;
// Kinds of desk offered at the top of the panel.
constexpr int sortesbureau[] = {529, 722, 724};

// Gives the normal row, the selected row and both selection gradient ends the same background, so
// that a selected row can differ only by its text colour.
void couleursListe(controls::CoolListBox& l, gdi::Couleur fond, gdi::Couleur texte,
                   gdi::Couleur texteSelection)
{
    l.setBackNormal(fond);
    l.setBackSelected(fond);
    l.setBackSelectedG1(fond);
    l.setBackSelectedG2(fond);
    l.setFontNormal(texte);
    l.setFontSelected(texteSelection);
}
} // namespace

Frmgadget1::Frmgadget1() : Form("Frmgadget1")
{
    Bbureau.onDblClick = [this] { ouvrir(); };
    Bbureau2.onDblClick = [this] { ouvrir(); };
    // Choosing a project leaves the desk choice aside, and the other way round.
    Bbureau2.onClick = [this] {
        // Only a real row clears the other list; an event that arrives with index -1, as after the
        // other handler's clearing, changes nothing.
        if (Bbureau2.ListIndex() >= 0)
            Bbureau.setListIndex(-1);
    };
    Bbureau.onClick = [this] {
        if (Bbureau.ListIndex() >= 0)
            Bbureau2.setListIndex(-1);
    };
    FlatBtn1.onClick = [this] { ouvrir(); };
    FlatBtn2.onClick = [this] { unload(); };
}

void Frmgadget1::ouvrir()
{
    if (!isLoaded())
        return;
    // Both selections are read into locals before unload, since the choice is passed on after the
    // panel has gone.
    const int projet = Bbureau2.ListIndex();
    const int bureau = Bbureau.ListIndex();
    std::string choix;
    if (projet >= 0 && projet < int(projets_.size()))
        choix = projets_[size_t(projet)];
    // Rows count from 0 and desks from 1: row 0 gives desk 1, row 11 gives desk 12, and no
    // selection gives 0, the chooser's value for the current desk.
    const int16_t numero = bureau >= 0 ? int16_t(bureau + 1) : int16_t(0);
    unload();
    Frmgadget& choixdemarrage = forms::instance<Frmgadget>();
    choixdemarrage.choisirbureau(numero, choix);
}

void Frmgadget1::remplir()
{
    Bbureau4.Clear();
    for (int n : sortesbureau)
        Bbureau4.AddItem(nompropre(texte(n)));
    Bbureau.Clear();
    for (int i = 1; i <= nbbureaux; ++i)
        Bbureau.AddItem(nompropre(texte(9)) + " " + std::to_string(i));
    Bbureau2.Clear();
    projets_.clear();
    for (const std::string& nom :
         fichiers::lister(dossierdonnees + "\\vexo\\vexo3", "*", fichiers::Sorte::Dossiers)) {
        // The two pushes must stay paired and in the same order, because ouvrir uses the row of
        // Bbureau2 as an index into projets_. The raw folder name is kept here, while the list
        // shows it after nompropre.
        projets_.push_back("vexo3\\" + nom);
        Bbureau2.AddItem(nompropre(nom));
    }
}

void Frmgadget1::concevoir()
{
    setBorderStyle(0);
    setShowInTaskbar(false);
    clavierboutons(*this, {&FlatBtn1, &FlatBtn2}, [this] { unload(); });

    const std::vector<int32_t> lu = lirecouleursmenu(6);
    // The colours of the file are taken together or not at all: unless exactly six were read, the
    // built-in values serve for the whole panel.
    const bool fichier = lu.size() == 6;
    const gdi::Couleur fond = fichier ? gdi::Couleur(lu[0]) : 0xC85D02;
    const gdi::Couleur second = fichier ? gdi::Couleur(lu[1]) : 0xC3500D;
    const gdi::Couleur bordure = fichier ? gdi::Couleur(lu[2]) : 0xD37D35;
    const gdi::Couleur texteC = fichier ? gdi::Couleur(lu[3]) : 0xFFFFFF;
    // The secondary texts in the border colour, made readable where the
    // colours of the file are too close.
    const auto lisible = [bordure](gdi::Couleur fond) {
        return gdi::Couleur(couleurlisible(int32_t(bordure), int32_t(fond)));
    };

    setBackColor(fond);
    setWidth(largeurchoix);
    setHeight(hauteurchoix);
    // Beside the chooser, on its left.
    Frmgadget& choixdemarrage = forms::instance<Frmgadget>();
    // With the chooser's left edge at 12000, the panel starts at 12000 - 5400 - 120 = 6480, which
    // leaves a gap of 120 twips between them.
    if (choixdemarrage.isLoaded())
        move(choixdemarrage.left() - largeurchoix - 120, choixdemarrage.top());

    const struct {
        float x, y, l, h;
    } cadres[] = {{120, 120, 5160, 1140}, {120, 1800, 2520, 3700}, {2760, 1800, 2520, 3700}};
    for (int i = 0; i < 3; ++i) {
        forms::Shape& s = Shape1[i];
        s.move(cadres[i].x, cadres[i].y, cadres[i].l, cadres[i].h);
        s.setShape(4);
        s.setFillStyle(0);
        s.setFillColor(second);
        s.setBorderColor(bordure);
        s.setVisible(true);
    }
    for (controls::CoolListBox* l : {&Bbureau4, &Bbureau, &Bbureau2}) {
        l->font().setName("Arial");
        l->font().setSize(9);
        l->setBorderstyle(0);
        l->setSelectModeStyle(1);
    }
    // Each list sits inside its frame, 80 twips in from the sides: the desk frame starts at 120
    // and is 2520 wide, so its list starts at 200 and is 2360 wide.
    Bbureau4.move(200, 180, 5000, 1020);
    Bbureau.move(200, 1880, 2360, 3540);
    Bbureau2.move(2840, 1880, 2360, 3540);
    couleursListe(Bbureau4, second, lisible(second), texteC);
    couleursListe(Bbureau, fond, texteC, texteC);
    couleursListe(Bbureau2, fond, texteC, texteC);

    for (forms::Label* l : {&Label1, &Label2}) {
        l->setBackStyle(0);
        l->font().setName("Arial");
        l->font().setSize(9);
        l->font().setBold(true);
    }
    Label1.move(160, 1420, 2400, 300);
    Label1.setForeColor(texteC);
    Label1.setCaption(nompropre(texte(9)));
    Label2.move(2800, 1420, 2400, 300);
    Label2.setForeColor(lisible(fond));
    Label2.setCaption(nompropre(texte(145)));

    for (controls::FlatBtn* b : {&FlatBtn1, &FlatBtn2}) {
        b->font().setName("Arial");
        b->font().setSize(9);
        b->font().setBold(true);
        b->settforme(3);
        b->setBackColor(second);
        b->setbcouleur(lisible(second));
        b->setColor(second);
        b->setMouseOnColor(controls::FlatBtn::melangecouleurs(second, fond, 50));
        b->setSelectedColor(second);
        b->setForeColor(lisible(second));
    }
    FlatBtn1.move(120, 5700, 2520, 480);
    FlatBtn1.setCaption(nompropre(texte(4)));
    FlatBtn2.move(2760, 5700, 2520, 480);
    FlatBtn2.setCaption(nompropre(texte(2)));

    remplir();
    arrondifenetre(*this, 16, 1, int32_t(bordure));
}

} // namespace Module1
