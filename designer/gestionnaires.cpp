// The handlers of the property panel: the type, container and index
// choices, a choice in another row (applies the panel), the font list,
// the colour swatches, the Enter key in the rows, the toolbox and the
// element toolbar, and the designer's tab bar. Each stops at once while
// `FrmVexo.ggl` is 1 and holds it at 1 for its own work.
#include "designer/concepteur.h"
#include "designer/metadonnees.h"
#include "designer/module2.h"
#include "designer/proprietes.h"
#include "desk/frmvexo.h"
#include "dialogs/dialogues.h"
#include "dialogs/frmcoul.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

namespace designer
{

namespace
{

using Module1::indexcourant;

// Gives the current element index of a type and container (0 the sheet, 1 the surface) as a
// reference, so handlers read and write it through the same call. A pair outside the table, such
// as type -1 when the list has no selection, gets a shared spare set back to 0 on each such call:
// a write to it is lost.
int16_t& courant(int type, int conteneur)
{
    static int16_t aucun = 0;
    if (type < 0 || type >= nbtypes || conteneur < 0 || conteneur > 1)
        return aucun = 0;
    return indexcourant[std::size_t(type)][std::size_t(conteneur)];
}

} // namespace

// The opening of a handler: an open tool window is closed first; false
// while the designer holds its handlers off, else the guard taken.
bool Concepteur::commencer()
{
    // This comes before the guard test, so the tool window closes even when the handler is then
    // held off.
    if (f.tictac != 0)
        f.Form_Click();
    if (f.ggl == 1)
        return false;
    f.ggl = 1;
    return true;
}

// The end of a handler: one yield still under the guard when asked, the
// guard let go, the change told.
void Concepteur::finir(bool ceder)
{
    // The guard is set again just before the yield, so the handlers that pending events reach stop
    // at once.
    if (ceder) {
        f.ggl = 1;
        forms::doEvents();
    }
    f.ggl = 0;
    signaler();
}

// True when a text row of the current type holds a '|', after one message however many rows do.
// Callers test it before they apply the panel and then leave the element as it was; with no type
// selected nothing is refused.
bool Concepteur::refuserbarre()
{
    const TypeElement* t = typeelement(Combo21().listIndex());
    if (!t)
        return false;
    bool barre = false;
    for (const LigneProprietes& l : t->lignes) {
        switch (l.conv) {
        case Conv::Libelle:
            barre = barre || Text11(l.rangee).text().find('|') != std::string::npos;
            break;
        case Conv::Police:
            barre = barre || Combo23().text().find('|') != std::string::npos;
            break;
        // An event entry covers two neighbouring rows: one declared at row 8 has rows 8 and 9
        // checked.
        case Conv::Evenement:
            barre = barre || Text11(l.rangee).text().find('|') != std::string::npos ||
                    Text11(l.rangee + 1).text().find('|') != std::string::npos;
            break;
        default:
            break;
        }
    }
    if (barre)
        Module1::affichemessage("Le caract\xE8re | n'est pas accept\xE9 dans une l\xE9gende, une fonte, "
                                "un groupe ou un bloc",
                                &f);
    return barre;
}

// Settles the type, then the container, then the current index, since each depends on the one
// before, and shows that element in the panel.
void Concepteur::Combo21_Click()
{
    if (boiteoutils.visible())
        boiteoutils.setVisible(false);
    if (!commencer())
        return;
    int t = Combo21().listIndex();
    if (t == -1) {
        t = 0;
        Combo21().setListIndex(0);
    }
    Module2::inipanneau(t);

    // The container: the sheet when the window has one, the surface
    // otherwise; a type of one container only on its own.
    const TypeElement* type = typeelement(t);
    // An unknown type counts as allowed in both containers, so the code below needs no null test.
    const Conteneurs seul = type ? conteneurs(*type) : Conteneurs::Deux;
    forms::ComboBox& interface = Combo22(0);
    int c = 1;
    if (!afeuille()) {
        if (seul == Conteneurs::FeuilleSeule) {
            // The guard is let go before the selection falls back to type 0, so that the click
            // this raises can run this handler again and fill the panel for that type.
            f.ggl = 0;
            Combo21().setListIndex(0);
            Module1::affichetexte(432, &f);
            return;
        }
        interface.setEnabled(false);
        interface.setListIndex(1);
    } else if (seul == Conteneurs::FeuilleSeule || seul == Conteneurs::SurfaceSeule) {
        c = seul == Conteneurs::FeuilleSeule ? 0 : 1;
        interface.setEnabled(false);
        if (interface.listIndex() != c)
            interface.setListIndex(c);
    } else {
        // The container already chosen is kept from one type to the next; the sheet is taken only
        // when none was chosen.
        interface.setEnabled(true);
        if (interface.listIndex() == -1)
            interface.setListIndex(0);
        c = interface.listIndex();
    }

    const int index = courant(t, c);
    if (Text11(1).visible())
        Combo25.setVisible(true);
    Module2::gereelement(t, 0, c, index);
    Module2::remplitindex(t, c);
    // With -1 here, the next drag tick that moves an element refills the index list instead of
    // taking it as current.
    glisse.typeliste = glisse.conteneurliste = -1;
    finir(false);
}

// Row 0 is the container choice and shows the current element of the new container (mode 0). The
// other rows apply the panel to the element (mode 1), so only they are checked for '|'.
void Concepteur::Combo22_Click(int rangee)
{
    if (boiteoutils.visible())
        boiteoutils.setVisible(false);
    if (!commencer())
        return;
    const int t = Combo21().listIndex(), c = Combo22(0).listIndex();
    if (rangee != 0 && refuserbarre()) {
        f.ggl = 0;
        return;
    }
    Module2::gereelement(t, rangee == 0 ? 0 : 1, c, courant(t, c));
    if (rangee == 0) {
        glisse.typeliste = glisse.conteneurliste = -1;
        Module2::remplitindex(t, c);
    }
    finir(true);
}

// Makes the element chosen in the index list current and shows it. Blank text changes nothing.
void Concepteur::Combo25_Click()
{
    if (!commencer())
        return;
    const std::string texte = Combo25.text();
    if (cp1252::trim(texte).empty()) {
        f.ggl = 0;
        return;
    }
    const int t = Combo21().listIndex(), c = Combo22(0).listIndex();
    int16_t n = 0;
    // A number that does not fit 16 bits, such as 40000, becomes 0, which is then looked up like
    // any other index.
    if (!numtext::toInt16(numtext::val(texte), n))
        n = 0;
    // An index with no element falls back to the current one, and the list text is put back to
    // match.
    if (Module2::existeelement(t, c, n) == 0) {
        n = courant(t, c);
        Combo25.setText(numtext::text(n));
    }
    courant(t, c) = n;
    // The drag state takes the choice too, because the front and back buttons of the toolbar read
    // their target from it.
    glisse.conteneur = c;
    glisse.typeelement = t;
    glisse.indexelement = n;
    meta->elementcourant(t, c, n);
    Module2::gereelement(t, 0, c, n);
    finir(true);
}

void Concepteur::Combo23_Click()
{
    if (!commencer())
        return;
    if (refuserbarre()) {
        f.ggl = 0;
        return;
    }
    const int t = Combo21().listIndex(), c = Combo22(0).listIndex();
    Module2::gereelement(t, 1, c, courant(t, c));
    finir(true);
}

// The tag of a swatch holds the number of the text row whose colour it shows. The row gives the
// dialog its starting colour and receives the one chosen.
void Concepteur::Label5_Click(int k)
{
    if (!commencer())
        return;
    forms::Label& pastille = Label5(k);
    Module1::Frmcoul& choix = forms::instance<Module1::Frmcoul>();
    choix.aflour = "";
    choix.colr1 = 1;
    int rangee = int(numtext::val(pastille.tag()));
    int32_t depart = 0;
    if (!numtext::toInt32(numtext::val(Text11(rangee).text()), depart))
        depart = 0;
    choix.Colr = depart;
    pastille.setBackColor(gdi::Couleur(depart));
    choix.show(forms::Modal, &f);
    if (choix.flour == 0) {
        f.ggl = 0;
        return;
    }
    const int32_t couleur = choix.Colr;
    pastille.setBackColor(gdi::Couleur(couleur));
    // The tag is read again after the modal dialog, so the colour goes to the row it names at that
    // moment.
    rangee = int(numtext::val(pastille.tag()));
    Text11(rangee).setText(numtext::text(couleur));
    if (!refuserbarre()) {
        const int t = Combo21().listIndex(), c = Combo22(0).listIndex();
        Module2::gereelement(t, 1, c, courant(t, c));
    }
    finir(false);
}

// Takes the guard by hand instead of through `commencer`, so typing does not close the tool
// window. Any key hides the toolbox, but only Enter (13) goes on: row 1 selects an element, the
// other rows apply the panel.
void Concepteur::Text11_KeyPress(int rangee, int touche)
{
    if (f.ggl == 1)
        return;
    f.ggl = 1;
    if (boiteoutils.visible())
        boiteoutils.setVisible(false);
    if (touche != 13) {
        f.ggl = 0;
        return;
    }
    // The swatch of the row takes the colour typed.
    int32_t m = 0;
    if (numtext::toInt32(numtext::val(Text11(rangee).text()), m))
        for (int k = 0; k < 4; ++k)
            if (Label5(k).tag() == numtext::text(rangee))
                Label5(k).setBackColor(gdi::Couleur(m));
    const int t = Combo21().listIndex(), c = Combo22(0).listIndex();
    const TypeElement* type = typeelement(t);
    if (!type || c < 0 || c > 1) {
        f.ggl = 0;
        return;
    }
    if (rangee != 1) {
        if (!refuserbarre())
            Module2::gereelement(t, 1, c, courant(t, c));
        f.ggl = 0;
        signaler();
        return;
    }

    // The Index row: the element typed, when it exists, else the current one.
    int16_t n = 0;
    if (!numtext::toInt16(numtext::val(Text11(1).text()), n))
        n = 0;
    if (type->plafonnerindex) {
        // The cap comes before the lookup: with a cap of 20, typing 50 asks for element 20, and
        // the current index is used only if that one does not exist.
        const int16_t plafond = c == 1 ? type->plafondsurface : type->plafondfeuille;
        n = std::min(n, plafond);
    }
    if (Module2::existeelement(t, c, n) == 0)
        n = courant(t, c);
    courant(t, c) = n;
    Module2::gereelement(t, 0, c, n);
    // A sheet element: the sheet turns to its page.
    if (c == 0 && Visual.visible()) {
        Element e{*type, t, 0, n, elements.membre(t, 0, n), elements};
        int32_t page = 0;
        if (!numtext::toInt32(numtext::val(liremeta(e).value_or("")), page))
            page = 0;
        // The page is set only when it differs, so choosing an element of the page in view leaves
        // the view alone.
        if (pagevue() != page)
            setpagevue(page);
    }
    f.ggl = 0;
    signaler();
}

// The key is a one-based type number with the letter A around it: "A3" gives 3 and selects list
// index 2. The selection change does the rest through `Combo21_Click`.
void Concepteur::Toolbar7_ButtonClick(const std::string& cle)
{
    std::string nombre;
    for (char ch : cle)
        if (ch != 'A')
            nombre += ch;
    const int n = int(numtext::roundHalfEven(numtext::val(cp1252::trim(nombre))));
    boiteoutils.setVisible(false);
    Combo21().setListIndex(n - 1);
    forms::doEvents();
}

void Concepteur::Toolbar8_ButtonClick(const std::string& cle)
{
    if (cle == "calc") {
        f.Picture3(27).zorder(0);
        f.Picture3(27).setVisible(true);
        forms::doEvents();
        return;
    }
    if (cle == "listcom") {
        boiteoutils.setVisible(!boiteoutils.visible());
        if (boiteoutils.visible())
            boiteoutils.zorder(0);
        forms::doEvents();
        return;
    }
    if (cle == "code") {
        meta->code();
        return;
    }
    if (cle != "avplan" && cle != "arplan")
        return;
    // Pending events run first, so a selection still under way is finished before the target is
    // read.
    forms::doEvents();
    if (Combo21().listIndex() == -1 || glisse.indexelement == 0)
        return;
    const TypeElement* type = typeelement(glisse.typeelement);
    if (!type)
        return;
    int c = glisse.conteneur == 0 ? 0 : 1;
    // A type allowed in one container overrides the recorded container, so the lookup goes where
    // its elements can be.
    if (conteneurs(*type) != Conteneurs::Deux)
        c = conteneurs(*type) == Conteneurs::FeuilleSeule ? 0 : 1;
    if (forms::Control* m = elements.membre(glisse.typeelement, c, glisse.indexelement))
        m->zorder(cle == "avplan" ? 0 : 1);
    signaler();
}

// The designer's tab bar: tab 0 the window page, tab 1 the element page.
void Concepteur::Onglet3_Click()
{
    if (f.tictac != 0)
        f.Form_Click();
    for (int n : {17, 58})
        if (f.Picture3(n).visible())
            f.Picture3(n).setVisible(false);
    f.fermerpanligne();
    const bool elementsvus = f.onglets("Onglet3").CurrentTab() == 1;
    if (!elementsvus && f.Picture3(1).visible())
        f.Picture3(1).setVisible(false);
    f.Picture3(12).setVisible(!elementsvus);
    f.Picture3(14).setVisible(elementsvus);
    if (!elementsvus)
        return;
    f.Picture3(1).setVisible(false);
    f.Picture3(14).zorder(0);
    // Refills the panel for the current type; it stops at once if the guard is held when the tab
    // changes.
    Combo21_Click();
}

} // namespace designer
