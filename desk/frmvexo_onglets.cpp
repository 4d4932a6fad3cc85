// The main tab bar `Onglet`: each of its eight tabs lays one set of panels
// over the program panel (the explorer, the documentation, the function
// reference, the videos), starts a tool of bank D over the manager panel,
// opens the last tool window again or runs the last Manager again. After a
// change of tab the explorer tab bar `Onglet1` is captioned and reset.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

// The transient panels over the program panel, hidden by every tab.
constexpr int passagers[] = {17, 27, 35, 36, 38, 34, 39, 40, 9, 16, 58, 66};

// Hides the listed Picture3 panels, touching only those now visible. A tab leaves its own panel
// out of the list it passes.
void cacher(FrmVexo& f, std::initializer_list<int> panneaux)
{
    for (int n : panneaux)
        if (f.Picture3(n).visible())
            f.Picture3(n).setVisible(false);
}

// Ends the script in the run window, if one is loaded, and lets pending events run before the
// caller changes any panel.
void finirexecution()
{
    if (Vexo::FrmVexo1* programme = Vexo::fenetrechargee())
        programme->term_Click();
    forms::doEvents();
}

} // namespace

// A modeless run is wound down before the tab acts; false when the click
// leaves every panel as it is.
bool FrmVexo::quitterexecution(int onglet)
{
    if (Vexo::etatgestionnaire <= 0)
        return true;
    // Stored before the wind-down calls, and also when the click is refused further down.
    ongletmemo = int16_t(onglet);
    if (Vexo::etatgestionnaire == 2) {
        revenirprog();
        return true;
    }
    const bool surpanneau = controle<forms::PictureBox>("Picture33").visible();
    // During a run, tab 5 goes on only if Picture33 shows with dansmanager at 1, and tab 7 only if
    // it shows with dansmanager at 0. Any other state refuses the click, and Onglet_Click returns
    // before hiding anything.
    if (onglet == 5 && !(surpanneau && dansmanager == 1))
        return false;
    if (onglet == 7 && !(surpanneau && dansmanager == 0))
        return false;
    finirexecution();
    // With dansmanager at 1 over a visible Picture33, the way out is Image2_Click(9); otherwise it
    // is revenirprog. Tab 5 thus always takes the first road, having passed the test above.
    if (onglet != 7 && surpanneau && dansmanager == 1)
        Image2_Click(9);
    else
        revenirprog();
    return true;
}

void FrmVexo::Onglet_Click()
{
    controls::KLBTab& onglet = onglets("Onglet");
    // During start-up the click is only remembered in ongletretenu; no panel is touched.
    if (demarrageencours > 0) {
        ongletretenu = int16_t(onglet.CurrentTab());
        return;
    }
    // An open tool is closed before the tab is read, since its closing may itself select another
    // tab.
    if (tictac != 0)
        Form_Click();
    if (!quitterexecution(onglet.CurrentTab()))
        return;
    for (int n : passagers)
        cacher(*this, {n});
    fermerpanligne();
    // Read again here because the calls above can move the bar: after a click on tab 2, a closing
    // tool may have selected tab 0, and tab 0 is then the one to lay out.
    const int t = onglet.CurrentTab();
    Picture3(21).setVisible(false);
    Picture3(9).setVisible(false);
    if (t != 3)
        replierfichemot();
    switch (t) {
    case 0:
        ongletediteur();
        return;
    case 1:
        ongletsources();
        return;
    case 2:
        ongletdocumentation();
        return;
    case 3:
        ongletfonctions();
        return;
    case 4:
        cacher(*this, {24, 6, 15, 2, 20, 3, 4, 10});
        ajusteronglet(1);
        Line3(41).setVisible(true);
        Line3(42).setVisible(true);
        Picture3(30).zorder(0);
        Picture3(30).setVisible(true);
        return;
    case 5:
        ongletextension();
        return;
    case 6:
        ongletutilitaires();
        return;
    case 7:
        ongletmanager();
        return;
    default:
        return;
    }
}

void FrmVexo::ongletediteur()
{
    // Tested before cacher hides panel 15, as its visibility tells whether the modules bar needs
    // emptying.
    if (Picture3(15).visible())
        viderbarremodules();
    cacher(*this, {24, 6, 15, 20, 3, 4, 10, 2, 30});
    ajusteronglet(0);
    // gardevues works once: with the strip on view 3 and gardevues at 1, this pass keeps view 3
    // and clears the flag, and the next pass goes back to view 1.
    if (gardevues == 0)
        TabStrip2().setCourant(1);
    gardevues = 0;
    adapteronglet1();
}

void FrmVexo::ongletsources()
{
    controls::KLBTab& designer = onglets("Onglet3");
    controls::KLBTab& explorateur = onglets("Onglet1");
    if (designer.visible() || !explorateur.visible()) {
        designer.setVisible(false);
        explorateur.setVisible(true);
    }
    // Without an edited script there is nothing to explore: the bar goes to tab 0 and the editor
    // layout is applied directly.
    if (Vexo::scriptedite == 0) {
        onglets("Onglet").setCurrentTab(0);
        ongletediteur();
        return;
    }
    cacher(*this, {24, 6, 20, 3, 4, 10, 30});
    // Panel 2 is left out of the list above because its visibility chooses the argument: 1 when it
    // shows, else 2 when docmodele(5) shows, else 0.
    if (Picture3(2).visible()) {
        viderbarreinterfaces(1);
    } else {
        viderbarreinterfaces(docmodele(5).visible() ? 2 : 0);
        Picture3(2).setVisible(false);
    }
    forms::PictureBox& explorer = Picture3(15);
    explorer.zorder(0);
    ajusteronglet(0);
    explorer.setVisible(true);
    forms::doEvents();
    adapteronglet1();
    forms::TextBox& texte = Text15(3);
    // Stretches the box down to 160 units above Line3(8). With the line at 5000 and the top at
    // 1000 the height is 3840; when the room is too small the result is held at 0 instead of going
    // negative.
    texte.setHeight(std::max<long>(0, long(Line3(8).y1()) - texte.top() - 160));
}

void FrmVexo::ongletdocumentation()
{
    if (Picture3(15).visible())
        viderbarremodules();
    cacher(*this, {24, 6, 15, 2, 20, 4, 10, 30});
    ajusteronglet(1);
    Picture3(3).zorder(0);
    Picture3(3).setVisible(true);
    // Runs only when Doc3 is empty, so a document already loaded stays when the user comes back to
    // this tab.
    if (controle<ocx::RichTextBox>("Doc3").text().empty())
        viderbarredocs();
    adapteronglet1();
}

// The function reference in step with the keyword help's lists: from the
// help to the reference when it names a page, else the other way.
void FrmVexo::ongletfonctions()
{
    controls::KLBTab& explorateur = onglets("Onglet1");
    // The explorer bar is put on tab 0, and its click handled, before the lists are compared.
    if (explorateur.CurrentTab() != 0) {
        explorateur.setCurrentTab(0);
        Onglet1_Click();
        forms::doEvents();
    }
    controls::KLBTab& lettres = onglets("Onglet5");
    // Hidden until a keyword is settled; versreference or the branch below shows it again.
    lettres.setVisible(false);
    if (Picture3(15).visible())
        viderbarremodules();
    cacher(*this, {24, 6, 15, 2, 20, 3, 10, 30});
    ajusteronglet(1);
    Line3(41).setVisible(true);
    Line3(42).setVisible(true);
    Picture3(4).zorder(0);
    Picture3(4).setVisible(true);
    if (versreference())
        return;
    forms::ListBox &categories = List1(0), &motscles = List1(1);
    // The reference leads here: its category and then its keyword are copied to the help's combos.
    // A category without a keyword still sets Combo8, but falls through to the emptied page.
    if (categories.listIndex() >= 0) {
        combo("Combo8").setListIndex(categories.listIndex());
        if (motscles.listIndex() >= 0) {
            combo("Combo7").setListIndex(motscles.listIndex());
            lettres.setVisible(true);
            // Tabs from 1 up are letter pages; tab 0 shows the keyword itself through List1_Click.
            if (lettres.CurrentTab() >= 1)
                Onglet5_Click();
            else
                List1_Click(1);
            adapteronglet1();
            return;
        }
    }
    ocx::RichTextBox& reference = controle<ocx::RichTextBox>("RFText1");
    reference.setText("");
    reference.refresh();
    lettres.setVisible(false);
    adapteronglet1();
}

// From the keyword help to the reference; false when the help names no
// letter page, the reference then left to lead.
bool FrmVexo::versreference()
{
    forms::ComboBox &categorie = combo("Combo8"), &motcle = combo("Combo7"), &lettre = combo("Combo9");
    forms::ListBox &categories = List1(0), &motscles = List1(1);
    // Only categories are compared. When both sides are on the same one, the reference leads even
    // if the keywords differ.
    if (categorie.listIndex() < 0 || categories.listIndex() == categorie.listIndex())
        return false;
    // Category before keyword, since a keyword index has meaning only within its category. These
    // selections remain when false is returned below, so the caller then works from the category
    // just set.
    categories.setListIndex(categorie.listIndex());
    if (motcle.listIndex() < 0)
        return false;
    motscles.setListIndex(motcle.listIndex());
    if (lettre.listIndex() < 0)
        return false;
    const std::string c = cp1252::trim(categories.text()), k = cp1252::trim(motscles.text());
    if (c.empty() || k.empty())
        return true;
    ocx::RichTextBox& reference = controle<ocx::RichTextBox>("RFText1");
    controls::KLBTab& lettres = onglets("Onglet5");
    initpolicesdocs(3);
    // Letters start at tab 1, so the first entry of Combo9, index 0, selects tab 1.
    lettres.setCurrentTab(lettre.listIndex() + 1);
    const std::string page = dossierdonnees + "\\keywords\\" + c + "\\" + k;
    // The keyword needs its own page before its folder of letter pages is made. For keyword WINDOW
    // and letter A, WINDOW.rtf must exist, and WINDOW\A.rtf is then loaded, or the pane is emptied
    // if that page is absent.
    if (!fichiers::estFichier(page + ".rtf"))
        return false;
    fichiers::creerDossier(page);
    const std::string pagelettre = page + "\\" + cp1252::trim(lettre.text()) + ".rtf";
    if (fichiers::estFichier(pagelettre))
        reference.loadFile(pagelettre);
    else
        reference.setText("");
    reference.refresh();
    lettres.setVisible(true);
    adapteronglet1();
    return true;
}

void FrmVexo::ongletextension()
{
    forms::doEvents();
    // An empty tag on the first button means no tool to open again: the panels are hidden and the
    // desk returns to tab 0 with the script view and the focus in the text.
    if (barre("Toolbar4").bouton(1).tag.empty()) {
        if (Picture3(15).visible())
            viderbarremodules();
        cacher(*this, {24, 6, 15, 20, 3, 4, 10, 2, 30});
        onglets("Onglet").setCurrentTab(0);
        TabStrip2().setCourant(1);
        Text1().setFocus();
        forms::doEvents();
        return;
    }
    ajusteronglet(1);
    cacher(*this, {21, 9, 16});
    essaiediteur = 0;
    ongletmemo = 0;
    gti = 0;
    verrouscripts = 1;
    forms::PictureBox &hote = controle<forms::PictureBox>("Picture33"), &programme = Picture3(0);
    // Picture33 is laid inside the program panel, 20 units in from the left and 60 down; a panel
    // of 8000 by 6000 gives 7980 by 5940, keeping the right and bottom edges aligned.
    hote.move(programme.left() + 20, programme.top() + 60, programme.width() - 20, programme.height() - 60);
    controle<forms::Shape>("Shape2", 5).setVisible(false);
    btoolbar17(48).setVisible(false);
    barre("Toolbar5").setVisible(false);
    hote.setVisible(true);
    hote.zorder(0);
    origineexec = 8;
    forms::doEvents();
    // Program, folder, project and Combo15 selection are saved before lanceroutil, so the copies
    // hold the state from before the tool.
    progsauve = nomprogcourant;
    repsauve = repcourant;
    projetsauve = projetcourant;
    scriptmemo = int16_t(combo("Combo15").listIndex());
    retourtexte.clear();
    retourmode = 0;
    lanceroutil();
    forms::doEvents();
}

void FrmVexo::ongletutilitaires()
{
    // Zero means no tool has been used yet and leads back to tab 0. The listed tools are started
    // again through Image2_Click; another value starts nothing, though Onglet_Click has already
    // hidden the transient panels.
    switch (dernieroutil) {
    case 0:
        onglets("Onglet").setCurrentTab(0);
        ongletediteur();
        return;
    case 7:
    case 8:
    case 10:
    case 11:
    case 12:
    case 23:
    case 28:
        Image2_Click(dernieroutil);
        return;
    default:
        return;
    }
}

void FrmVexo::ongletmanager()
{
    // A visible Picture33 is left as it is, so nothing is started over it.
    if (controle<forms::PictureBox>("Picture33").visible())
        return;
    ccontexte_Click(255);
}

void FrmVexo::adapteronglet1()
{
    controls::KLBTab& explorateur = onglets("Onglet1");
    // Captions can be reached only through the current tab, so the bar is hidden while the helpers
    // below move from tab to tab.
    explorateur.setVisible(false);
    forms::doEvents();
    auto legende = [&](int onglet, int n) {
        explorateur.setCurrentTab(onglet);
        explorateur.setCaption(nompropre(texte(n)));
    };
    auto porte = [&](int onglet, int n) {
        explorateur.setCurrentTab(onglet);
        return nompropre(explorateur.Caption()) == nompropre(texte(n));
    };
    // With the explorer panel showing, all three captions are set. Otherwise a caption is replaced
    // only if it is still the explorer's: text 28 becomes 7 and text 406 becomes 405, while a
    // different caption is kept.
    if (Picture3(15).visible()) {
        legende(0, 30);
        legende(1, 406);
        legende(2, 28);
    } else {
        if (porte(2, 28))
            legende(2, 7);
        if (porte(1, 406))
            legende(1, 405);
    }
    // The helpers leave the bar on the last tab they visited, so it is reset to 0 and its click
    // handled before it shows again.
    explorateur.setCurrentTab(0);
    Onglet1_Click();
    explorateur.setVisible(true);
    forms::doEvents();
    // Takes away what the other explorer tabs may have left open; Picture3(13) goes together with
    // docmodele(5).
    if (Picture3(62).visible())
        Picture3(62).setVisible(false);
    if (docmodele(8).visible())
        docmodele(8).setVisible(false);
    if (docmodele(5).visible()) {
        docmodele(5).setVisible(false);
        Picture3(13).setVisible(false);
    }
    forms::doEvents();
}

} // namespace Module1
