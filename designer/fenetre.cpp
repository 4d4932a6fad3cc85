// The handlers of the designer's window page: the window kind, the plain
// style, the option boxes, Enter in the grid, the swatches, the lists and
// the page selector. Each one changes its setting and redraws the preview.
#include "designer/apercu.h"
#include "designer/concepteur.h"
#include "designer/ecriture.h"
#include "designer/module2.h"
#include "designer/reglages.h"
#include "designer/section.h"
#include "desk/frmvexo.h"
#include "dialogs/dialogues.h"
#include "dialogs/frmcoul.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/scrollbar.h"
#include "platform/ocx/updown.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "start/globales.h"

#include <algorithm>

namespace designer
{

namespace
{

// The swatches and the cell each one shows.
constexpr std::pair<int, int> cellulespastilles[] = {{0, 2}, {1, 9}, {2, 19}, {5, 25}, {6, 26}};

// The cells that hold text the generated script and the program file keep.
bool celluletexte(int n)
{
    // Cell 3 and cells 10 to 14. Text4_KeyPress refuses a | or a line break in these cells and in
    // no others.
    return n == 3 || (n >= 10 && n <= 14);
}

ocx::UpDown& selecteur(Module1::FrmVexo& f)
{
    return f.controle<ocx::UpDown>("Selpage");
}

// True while tab 0 of Onglet3 is in front. Several handlers test it so that a change made while
// another tab shows does not redraw the preview.
bool pageactive(Module1::FrmVexo& f)
{
    return f.onglets("Onglet3").CurrentTab() == 0;
}

} // namespace

// The handlers set here capture `this` but sit on controls of the main window, so delierfenetre
// has to take them off again before the designer goes.
void Concepteur::lierfenetre()
{
    // Each swatch shows the colour of its cell; an empty cell leaves the
    // swatch its starting colour (white sheet, black captions, grey borders).
    ReglagesFenetre r(f);
    for (auto [pastille, cellule] : cellulespastilles) {
        forms::Label& l = r.pastille(pastille);
        // The tag carries the cell number: Label2_Click reads it back to know which cell receives
        // the chosen colour.
        l.setTag(std::to_string(cellule));
        l.setBackStyle(1);
        l.setBorderStyle(1);
        const bool vide = cp1252::trim(r.cellule(cellule).text()).empty();
        l.setBackColor(gdi::Couleur(vide ? (pastille == 5   ? 0
                                            : pastille == 6 ? 0x808080
                                                            : 0xFFFFFF)
                                         : r.entier(cellule)));
    }
    f.combo("Combo26").onClick = [this] { Combo26_Click(); };
    f.combo("Combo14").onClick = [this] { Combo14_Click(); };
    for (int n : {0, 1, 2, 3, 4, 6})
        f.controle<forms::CheckBox>("Check1", n).onClick = [this, n] { Check1_Click(n); };
    // The grid has 28 cells, 0 to 27. delierfenetre loops over the same range, so the two bounds
    // must change together.
    for (int n = 0; n < 28; ++n)
        f.Text4(n).onKeyPress = [this, n](int& touche) { Text4_KeyPress(n, touche); };
    for (auto [pastille, cellule] : cellulespastilles)
        f.Label2(pastille).onClick = [this, n = pastille] { Label2_Click(n); };
    for (int g : {genrefenetre, genrecool, genrebureau})
        ReglagesFenetre(f).listepages(g).onClick = [this, g] {
            choisirpage(*this, g);
            signaler();
        };
    for (const char* nom : {"Combo27", "Combo30", "Combo33"})
        f.combo(nom).onClick = [this] {
            // While ggl is 1 code is setting the lists itself and the redraw is skipped; signaler
            // still runs in that case.
            if (f.ggl != 1 && pageactive(f))
                afficheth(*this);
            signaler();
        };
    f.Combo3(1).onClick = [this] {
        if (f.ggl != 1)
            afficheth(*this);
        signaler();
    };
    // The preview's scroll bars move the designed window in its viewport.
    auto& horizontale = f.controle<forms::HScrollBar>("FlatScrollBar1");
    auto& verticale = f.controle<forms::VScrollBar>("FlatScrollBar2");
    auto defiler = [this, &horizontale, &verticale] {
        // The designed window moves against the bars: values 120 and 40 put its corner at -120,
        // -40, which brings the part further right and down into view.
        VisuBase.move(-float(int16_t(horizontale.value())), -float(int16_t(verticale.value())));
        signaler();
    };
    for (forms::ScrollBar* b :
         {static_cast<forms::ScrollBar*>(&horizontale), static_cast<forms::ScrollBar*>(&verticale)}) {
        // Both events share one handler, so the preview follows a drag of the thumb as well as a
        // finished change.
        b->onChange = defiler;
        b->onScroll = defiler;
    }
    f.ecrireinterface = [this] { return lignesitf(*this); };
    // noterdessinlu runs whatever chargerlignes answers; the caller gets that answer unchanged.
    f.lireinterface = [this](const std::vector<std::string>& lignes) {
        const bool lu = chargerlignes(*this, lignes);
        noterdessinlu();
        return lu;
    };
    f.genererinterface = [] { Module2::generescript(); };
    f.apercufenetre = [this] { afficheth(*this); };
    selecteur(f).onChange = [this] {
        selpagechange(*this);
        signaler();
    };
    // Tabs count from 0 and the selector from 1, so a click on the third tab (2) sets the selector
    // to 3. The page itself changes through the selector's onChange.
    KFeuille.onClick = [this] { selecteur(f).setValue(KFeuille.CurrentTab() + 1); };
}

// The main window can outlive a designer, and a handler left on it would call into a destroyed
// object. A control newly bound in lierfenetre needs its line here too.
void Concepteur::delierfenetre()
{
    f.combo("Combo26").onClick = nullptr;
    f.combo("Combo14").onClick = nullptr;
    for (int n : {0, 1, 2, 3, 4, 6})
        f.controle<forms::CheckBox>("Check1", n).onClick = nullptr;
    for (int n = 0; n < 28; ++n)
        f.Text4(n).onKeyPress = nullptr;
    for (auto [pastille, cellule] : cellulespastilles)
        f.Label2(pastille).onClick = nullptr;
    for (int g : {genrefenetre, genrecool, genrebureau})
        ReglagesFenetre(f).listepages(g).onClick = nullptr;
    for (const char* nom : {"Combo27", "Combo30", "Combo33"})
        f.combo(nom).onClick = nullptr;
    f.Combo3(1).onClick = nullptr;
    selecteur(f).onChange = nullptr;
    f.ecrireinterface = nullptr;
    f.lireinterface = nullptr;
    f.genererinterface = nullptr;
    f.apercufenetre = nullptr;
    for (forms::ScrollBar* b :
         {static_cast<forms::ScrollBar*>(&f.controle<forms::HScrollBar>("FlatScrollBar1")),
          static_cast<forms::ScrollBar*>(&f.controle<forms::VScrollBar>("FlatScrollBar2"))}) {
        b->onChange = nullptr;
        b->onScroll = nullptr;
    }
}

// The page selector follows a page count: hidden at one page.
void Concepteur::bornerselecteur(int pages)
{
    ocx::UpDown& sel = selecteur(f);
    // The value comes down before the maximum does, so the selector does not stand above its own
    // range: at 5 with 3 pages left, value and tag become 3, then the maximum 3.
    if (pages < sel.value()) {
        sel.setValue(pages);
        sel.setTag(std::to_string(pages));
    }
    sel.setMax(std::max(1, pages));
    if (pages < 2) {
        sel.setValue(1);
        sel.setTag("1");
        sel.setVisible(false);
        return;
    }
    sel.setVisible(true);
    sel.zorder(0);
}

// Shows the panels and preview parts that belong to the chosen window kind, then redraws. It does
// nothing while ggl is 1, the mark that code and not the user is changing the controls.
void Concepteur::Combo26_Click()
{
    if (f.ggl == 1)
        return;
    ReglagesFenetre r(f);
    const bool banque = banqueoutils();
    // With banqueoutils true, genrecool and genrebureau are not available: the choice falls back
    // to genrescript. ggl is raised around the change so that this handler does not run again
    // inside itself.
    if (banque && (r.genrechoisi() == genrecool || r.genrechoisi() == genrebureau)) {
        f.ggl = 1;
        r.genre().setListIndex(genrescript);
        f.ggl = 0;
    }
    f.Picture3(17).setVisible(false);
    // Read only now, because the fallback above may have changed the choice.
    const int k = r.genrechoisi();
    // A script has no window to preview: the preview parts are hidden, the tabs disabled, and the
    // handler leaves without calling afficheth.
    if (k == genrescript) {
        f.Picture3(11).setVisible(false);
        f.onglets("Onglet3").setEnabled(false);
        f.Picture3(18).setVisible(true);
        f.Picture3(18).zorder(0);
        Visual.zorder(1);
        f.Picture3(28).setVisible(false);
        f.Picture3(29).setVisible(false);
        VexoDesk.setVisible(false);
        Coolwindows.setVisible(false);
        signaler();
        return;
    }
    // Style 7 goes with banqueoutils alone: it is forced when that is true, and replaced by style
    // 0 when it is not.
    if (k == genrefenetre) {
        const int s = r.style().listIndex();
        f.ggl = 1;
        if (banque)
            r.style().setListIndex(7);
        else if (s == 7)
            r.style().setListIndex(0);
        f.ggl = 0;
    }
    f.Picture3(11).setVisible(true);
    f.onglets("Onglet3").setEnabled(true);
    f.Picture3(18).setVisible(false);
    Visual.zorder(1);
    // The themed frame lies behind the sheet.
    if (k == genrecool)
        Coolwindows.zorder(1);
    Coolwindows.setVisible(k == genrecool);
    if (k != genrebureau)
        VexoDesk.setVisible(false);
    f.Picture3(28).setVisible(k == genrecool);
    f.Picture3(29).setVisible(k == genrebureau);
    if (k == genrecool)
        f.Picture3(28).zorder(0);
    if (k == genrebureau) {
        f.Picture3(29).zorder(0);
        const int pages = r.bornerpages(17);
        // The sheet holds its pages side by side, each as wide as the view: a view 400 wide with 3
        // pages gives a sheet of 1200.
        Feuille.setWidth(Visual.width() * float(pages));
        bornerselecteur(pages);
    }
    afficheth(*this);
    signaler();
}

void Concepteur::Combo14_Click()
{
    if (f.ggl == 1)
        return;
    ReglagesFenetre r(f);
    const int s0 = r.style().listIndex();
    // Cell 2 and its swatch can be edited only in style 4; couleurstyle fills the cell for the
    // other styles.
    r.cellule(2).setVisible(s0 == 4);
    r.pastille(0).setVisible(s0 == 4);
    f.ggl = 1;
    if (banqueoutils())
        r.style().setListIndex(7);
    else if (s0 == 7)
        r.style().setListIndex(6);
    f.ggl = 0;
    if (!pageactive(f))
        return;
    // Read again, since the style may just have been forced to 7 or moved from 7 to 6.
    const int s = r.style().listIndex();
    // Option 1 exists from style 4 up; below that it is unticked as well as disabled, so that no
    // hidden tick stays behind.
    r.option(1).setEnabled(s > 3);
    if (s <= 3) {
        f.ggl = 1;
        r.option(1).setValue(0);
        f.ggl = 0;
    }
    // With 5 as the limit, choosing style 4 keeps the colour already in cell 2. Check1_Click
    // passes 4, so ticking or unticking option 1 replaces it in style 4 too.
    couleurstyle(s, 5);
    afficheth(*this);
    signaler();
}

// Cell 2 takes the style's colour, and from style `des` up the colour of
// the frame variant; the swatches follow.
void Concepteur::couleurstyle(int s, int des)
{
    ReglagesFenetre r(f);
    // Colours are kept as decimal text: 15658734 is 0xEEEEEE, 6710886 is 0x666666 and 16777215 is
    // 0xFFFFFF.
    if (s == 0 || s == 2 || s == 3)
        r.cellule(2).setText("15658734");
    else if (s == 1)
        r.cellule(2).setText("6710886");
    if (s >= des)
        r.cellule(2).setText(r.coche(1) ? "15658734" : "16777215");
    r.pastille(0).setBackColor(gdi::Couleur(r.entier(2)));
    // Cell 9 follows cell 2 until option 3 is ticked; from then on it keeps its own colour.
    if (!r.coche(3))
        r.cellule(9).setText(r.cellule(2).text());
    r.pastille(1).setBackColor(gdi::Couleur(r.entier(9)));
}

void Concepteur::Check1_Click(int n)
{
    ReglagesFenetre r(f);
    // Option 1 is handled ahead of the ggl test, so it recolours and redraws even while code is
    // changing the controls.
    if (n == 1) {
        couleurstyle(r.style().listIndex(), 4);
        afficheth(*this);
        signaler();
        return;
    }
    if (f.ggl == 1)
        return;
    const bool coche = r.coche(n);
    switch (n) {
    case 0:
    case 6: {
        // Option 0 takes its page count from cell 8, option 6 from cell 16.
        const int cellule = n == 0 ? 8 : 16;
        if (n == 0)
            for (int c : {4, 5, 6, 7})
                if (cp1252::trim(r.cellule(c).text()).empty())
                    r.cellule(c).setText("0");
        if (n == 0 && coche) {
            // Empty colour cells take the colour their swatch already shows, so turning the option
            // on does not change what the user sees.
            for (auto [pastille, c] : {std::pair{1, 9}, {5, 25}, {6, 26}})
                if (cp1252::trim(r.cellule(c).text()).empty())
                    r.cellule(c).setText(std::to_string(r.couleur(pastille)));
        }
        if (n == 0 && !coche) {
            f.ggl = 1;
            r.option(3).setValue(0);
            r.option(4).setValue(0);
            f.ggl = 0;
        }
        Visual.setVisible(coche);
        // The count is held to 1 to 32: 50 gives 32 and 0 gives 1. Unticked, it is 1, which hides
        // the selector.
        bornerselecteur(coche ? std::clamp(r.entier(cellule), 1, 32) : 1);
        break;
    }
    case 2:
        f.Picture3(17).setVisible(false);
        f.btoolbar17(30).setEnabled(coche);
        break;
    case 4:
        if (r.entier(27) < 1)
            r.cellule(27).setText("1");
        break;
    default:
        return;
    }
    // The test at the top stops only at 1; with another non-zero ggl the redraw is skipped but
    // signaler still runs.
    if (f.ggl == 0)
        afficheth(*this);
    signaler();
}

void Concepteur::Text4_KeyPress(int n, int& touche)
{
    if (touche != 13 || f.ggl == 1 || !pageactive(f))
        return;
    // Clearing the key swallows Enter, so the text box does not handle it as well. This holds even
    // when the text is refused below.
    touche = 0;
    ReglagesFenetre r(f);
    forms::TextBox& cellule = r.cellule(n);
    if (celluletexte(n) && cellule.text().find_first_of("|\r\n") != std::string::npos) {
        Module1::affichemessage("Le caract\xE8re | et les retours \xE0 la ligne ne sont pas accept\xE9s ici",
                                &f);
        return;
    }
    // A change of the page width moves the sheet elements with their pages.
    auto largeurchangee = [this, &r] {
        // With the selector hidden there is a single page, so no element has to follow its page
        // and a redraw is enough.
        if (!selecteur(f).visible()) {
            afficheth(*this);
            return;
        }
        // afficheth may update largeurfixee. The old width is put back before recalepages is
        // called with the new one, so both are at hand there: the old in the member, the new as
        // argument.
        const int32_t avant = largeurfixee;
        afficheth(*this);
        const int32_t apres = largeurfixee;
        largeurfixee = avant;
        if (apres != avant)
            Module2::recalepages(apres);
        (void)r;
    };
    switch (n) {
    case 2:
        r.pastille(0).setBackColor(gdi::Couleur(r.entier(2)));
        break;
    case 0:
    case 1:
    case 4:
    case 5:
    case 6:
    case 7:
    case 20:
    case 21:
    case 22:
    case 23:
        largeurchangee();
        break;
    case 8:
    case 16:
    case 17: {
        const int pages = r.bornerpages(n);
        Feuille.setWidth(Visual.width() * float(pages));
        bornerselecteur(pages);
        // The page list to refresh is that of the kind whose count changed: cell 8, 16 or 17.
        const int g = n == 8 ? genrefenetre : n == 16 ? genrecool : genrebureau;
        choisirpage(*this, g);
        if (n == 8)
            r.cellule(27).setText(std::to_string(std::clamp(r.entier(27), 1, pages)));
        afficheth(*this);
        break;
    }
    case 9:
    case 19:
    case 25:
    case 26: {
        const int pastille = n == 9 ? 1 : n == 19 ? 2 : n == 25 ? 5 : 6;
        r.pastille(pastille).setBackColor(gdi::Couleur(r.entier(n)));
        afficheth(*this);
        break;
    }
    case 24:
        // Cell 24 shows in the preview only while option 4 is ticked; otherwise there is nothing
        // to redraw.
        if (r.coche(4))
            afficheth(*this);
        break;
    case 27:
        // Cell 27 is a page number within the count of cell 8: 9 typed with 4 pages becomes 4. The
        // inner max keeps the upper bound at 1 or more, since std::clamp needs its bounds in
        // order.
        cellule.setText(std::to_string(std::clamp(r.entier(27), 1, std::max(1, r.entier(8)))));
        afficheth(*this);
        break;
    default:
        afficheth(*this);
        break;
    }
    signaler();
}

void Concepteur::Label2_Click(int n)
{
    if (f.ggl == 1)
        return;
    ReglagesFenetre r(f);
    forms::Label& pastille = r.pastille(n);
    const int cellule = int(numtext::val(pastille.tag()));
    Module1::Frmcoul& choix = forms::instance<Module1::Frmcoul>();
    // The dialog is one shared instance, so its fields are set again before each showing, with the
    // swatch's colour as the start.
    choix.aflour = "";
    choix.colr1 = 1;
    choix.Colr = int32_t(r.couleur(n));
    choix.show(forms::Modal, &f);
    // A zero flour after the dialog closes leaves swatch, cell and preview as they were.
    if (choix.flour == 0)
        return;
    const int32_t couleur = choix.Colr;
    pastille.setBackColor(gdi::Couleur(couleur));
    r.cellule(cellule).setText(numtext::text(couleur));
    // The same link as in couleurstyle: in style 4, with option 3 unticked, a new colour for cell
    // 2 goes to cell 9 and its swatch too.
    if (n == 0 && r.style().listIndex() == 4 && !r.coche(3)) {
        r.pastille(1).setBackColor(gdi::Couleur(couleur));
        r.cellule(9).setText(numtext::text(couleur));
    }
    afficheth(*this);
    signaler();
}

} // namespace designer
