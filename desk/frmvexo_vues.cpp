// The program view strip TabStrip2: the program panel shows the script, the
// program's resources, its help document, its icons and pictures or its
// window design.
#include "desk/frmvexo.h"

#include "desk/fichiers/pagesinfo.h"
#include "desk/fichiers/programme.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "start/globales.h"

namespace Module1
{

namespace
{

// The overlay panels of the program editor, hidden by every view.
constexpr int surcouches[] = {19, 9, 17, 27, 35, 36, 38, 34, 39, 40, 16, 58, 66};

} // namespace

// The program's data folder, made when missing; "" without a program name
// or bank folder.
std::string FrmVexo::dossierduprogramme() const
{
    // Only the path is composed here; the views that need the folder create it. No separator is
    // added, so chemincourant must already end with one: "C:\Bank\" and a name part "Demo" give
    // "c:\bank\demo-ddn".
    const std::string nom = cp1252::trim(nomprogcourant);
    if (chemincourant.empty() || nom.empty())
        return {};
    return cp1252::lower(chemincourant + nomprogramme(nom) + "-ddn");
}

bool FrmVexo::fichierprogrammeexiste() const
{
    // An empty name is not handled here. The callers first check that dossierduprogramme gave a
    // path, which rules that case out.
    const std::string nom = cp1252::trim(nomprogcourant);
    return fichiers::estFichier(chemincourant + nomfichierprogramme(nom));
}

// A view panel in front, with the tab bars over it.
void FrmVexo::montrervue(forms::PictureBox& vue)
{
    // Each zorder(0) puts its control above those raised before it, so the order of these calls is
    // the stacking order and Picture3(41) ends on top.
    vue.zorder(0);
    onglets("Onglet").zorder(0);
    controle<controls::FlatBtn>("Bnote", 0).zorder(0);
    barre("Toolbar4").zorder(0);
    barre("Toolbar9").zorder(0);
    vue.setVisible(true);
    Picture3(41).zorder(0);
}

// Whatever is running is closed first, then the main tab goes back to 0, the overlays are hidden
// and the side tabs are matched to the view. Only then is the view's own panel shown.
void FrmVexo::TabStrip2_Click()
{
    if (tictac != 0)
        Form_Click();
    // In state 1 the run window, if loaded, is ended through its own term_Click, and pending
    // events are handled before the editor comes back.
    if (Vexo::etatgestionnaire > 0) {
        if (Vexo::etatgestionnaire == 1)
            if (Vexo::FrmVexo1* programme = Vexo::fenetrechargee())
                programme->term_Click();
        forms::doEvents();
        if (controle<forms::PictureBox>("Picture33").visible() && dansmanager == 1)
            Image2_Click(9);
        else
            revenirprog();
    }
    const int vue = TabStrip2().courant();
    controls::KLBTab& onglet = onglets("Onglet");
    if (onglet.CurrentTab() != 0) {
        // Set before the tab changes, so gardevues is already 1 when Onglet_Click runs.
        gardevues = 1;
        onglet.setCurrentTab(0);
        Onglet_Click();
    }
    for (int n : surcouches)
        if (Picture3(n).visible())
            Picture3(n).setVisible(false);
    replierfichemot();
    controls::KLBTab &designer = onglets("Onglet3"), &explorateur = onglets("Onglet1");
    // Views 1 to 4 go with the explorer tabs and view 5 with the designer tabs; nothing is
    // switched when the right set is already in place.
    if (vue >= 1 && vue <= 4 && (designer.visible() || !explorateur.visible())) {
        designer.setVisible(false);
        explorateur.setVisible(true);
    } else if (vue == 5 && !designer.visible()) {
        designer.setVisible(true);
        explorateur.setVisible(false);
    }
    if (vue == 1) {
        // The script view has no panel of its own to raise: hiding the four others uncovers it.
        ajusteronglet(0);
        for (int n : {24, 6, 10, 20})
            Picture3(n).setVisible(false);
        return;
    }
    if (vue < 2 || vue > 5)
        return;
    // Without a script being edited, views 2 to 5 are not opened and the first tab is shown
    // instead.
    if (Vexo::scriptedite == 0) {
        onglet.setCurrentTab(0);
        Onglet_Click();
        adapteronglet1();
        return;
    }
    // Indexed by view number, so the two leading zeros are fillers: view 4 gives panel 20 and view
    // 5 panel 10. Picture3(21) is hidden only when the panel wanted is not yet showing.
    const int panneaux[] = {0, 0, 24, 6, 20, 10};
    if (!Picture3(panneaux[vue]).visible() && Picture3(21).visible())
        Picture3(21).setVisible(false);
    switch (vue) {
    case 2:
        vueressources();
        return;
    case 3:
        vueaide();
        return;
    case 4:
        vueimage();
        return;
    default:
        vueinterface();
        return;
    }
}

void FrmVexo::vueressources()
{
    ajusteronglet(1);
    for (int n : {6, 20, 10})
        Picture3(n).setVisible(false);
    const std::string dossier = dossierduprogramme();
    // Without a folder the panel still comes forward, but nothing is set up for it.
    if (dossier.empty()) {
        montrervue(Picture3(24));
        return;
    }
    // A program with a name but no file on disk stops here, so no data folder is made for it.
    if (!fichierprogrammeexiste())
        return;
    if (!fichiers::estDossier(dossier))
        fichiers::creerDossier(dossier);
    // Set before the bars are emptied and the viewer chosen, so both already find the new folder.
    dossierressources = dossier;
    viderbarremodeles();
    choisirvisionneuse(0);
    montrervue(Picture3(24));
    forms::doEvents();
}

void FrmVexo::vueaide()
{
    ajusteronglet(1);
    for (int n : {24, 20, 10})
        Picture3(n).setVisible(false);
    ocx::RichTextBox& aide = controle<ocx::RichTextBox>("Textdoc1");
    // The previous program's help is cleared before the early returns, so it cannot stay in the
    // box.
    aide.setText("");
    aide.setSelFontName("Arial");
    aide.setSelFontSize(12);
    aide.refresh();
    const std::string dossier = dossierduprogramme();
    if (dossier.empty()) {
        montrervue(Picture3(6));
        return;
    }
    if (!fichierprogrammeexiste())
        return;
    if (!fichiers::estDossier(dossier))
        fichiers::creerDossier(dossier);
    ddncourant = dossier;
    // The load is tried only when the file exists; a missing or unreadable document leaves an
    // empty box, with ddncourant already set for this program.
    if (!fichiers::estFichier(dossier + "\\Doc.rtf") || !aide.loadFile(dossier + "\\Doc.rtf")) {
        aide.setText("");
        aide.refresh();
    }
    montrervue(Picture3(6));
}

void FrmVexo::vueimage()
{
    ajusteronglet(1);
    for (int n : {24, 6, 15, 3, 4, 10, 2, 30})
        Picture3(n).setVisible(false);
    // The panel is shown before the folder is worked out, so it appears even for a program without
    // one.
    forms::PictureBox& vue = Picture3(20);
    vue.zorder(0);
    onglets("Onglet").zorder(0);
    controle<controls::FlatBtn>("Bnote", 0).zorder(0);
    barre("Toolbar4").zorder(0);
    barre("Toolbar9").zorder(0);
    vue.setVisible(true);
    // Raised a second time, the panel ends above the tab bars, whereas montrervue leaves the bars
    // over its panel.
    vue.zorder(0);
    // The first entry is chosen only when the box is blank, so coming back to this view keeps the
    // user's choice.
    if (Combo1(7).text().empty() && Combo1(7).listCount() > 0)
        Combo1(7).setListIndex(0);
    const std::string dossier = dossierduprogramme();
    if (dossier.empty())
        return;
    if (!fichiers::estDossier(dossier))
        fichiers::creerDossier(dossier);
    dossierressources = dossier;
}

void FrmVexo::vueinterface()
{
    // Panel 10 is hidden with the rest, then raised and shown again below.
    for (int n : {24, 6, 15, 3, 4, 10, 2, 20, 30})
        Picture3(n).setVisible(false);
    ajusteronglet(0);
    Picture3(10).zorder(0);
    Picture3(10).setVisible(true);
    controls::KLBTab& designer = onglets("Onglet3");
    if (designer.CurrentTab() != 0) {
        designer.setCurrentTab(0);
        designer.onClick.raise();
    }
    forms::ComboBox& genre = combo("Combo26");
    // The end of the scripts equals the start of their area, so there are none: entry 3 is forced
    // and its click run before the list is locked.
    if (Vexo::finscripts == Vexo::zonescripts) {
        genre.setListIndex(3);
        Picture3(11).setVisible(false);
        designer.setEnabled(false);
        genre.onClick.raise();
        genre.setEnabled(false);
        return;
    }
    genre.setEnabled(true);
    // Entry 3 may still be selected from an earlier visit. Its click is run again to bring the
    // panels into line, but the list stays enabled so another entry can be picked.
    if (genre.listIndex() == 3) {
        Picture3(11).setVisible(false);
        designer.setEnabled(false);
        genre.onClick.raise();
    }
}

} // namespace Module1
