// The launcher bar: one click handler for every icon of `Image2`. Each
// click first clears the screen of the editor's overlay panels and of an
// open tool window, then runs the icon's action: the program manager, the
// about page, the program commands (save as, reload, store, compile), the
// run of the program by its bank, the tool windows, the way back to the
// start chooser.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "controls/xp_progressbar.h"
#include "dialogs/frmdemarre.h"
#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/instructions/storage/stockage.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"
#include "script/runwindow/nettoyage.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

// The tool window of a launcher icon (0: none).
int outildelicone(int icone)
{
    switch (icone) {
    case 7:
        return 2; // video player
    case 8:
        return 20; // site browser
    case 10:
        return 19; // web editor
    case 11:
        return 1; // image editor
    case 12:
        return 3; // book editor
    case 23:
        return 18; // file finder
    case 28:
        return 21; // MP3 player
    default:
        return 0;
    }
}

bool pageinterface(FrmVexo& f)
{
    return f.TabStrip2().courant() == 5 && f.Picture3(10).visible();
}

} // namespace

// Opens the tool window of a launcher icon under the one-tool-window
// protocol; a tool not built yet opens nothing and says so.
void FrmVexo::ouvriroutil(int icone)
{
    if (tictac != 0)
        return; // the open tool stayed open (its work not stored)
    const int numero = outildelicone(icone);
    if (numero == 0 || !outils_[std::size_t(numero)].ouvrir) {
        dialogues.message(std::string(messageindisponible));
        return;
    }
    dernieroutil = int16_t(icone);
    controls::KLBTab& onglet = onglets("Onglet");
    onglet.setCurrentTab(6);
    onglet.setCaption(Image2(icone).toolTipText());
    modeongletmemo = modeonglet;
    ajusteronglet(1);
    animer("Animat2");
    gti = 0;
    garderediteur = 1;
    progsauve = nomprogcourant;
    repsauve = repcourant;
    projetsauve = projetcourant;
    tictac = int16_t(numero);
    verrououtil = 1;
    outils_[std::size_t(numero)].ouvrir();
    forms::cederSiSaisie();
}

// Icons 2 to 5: the program commands, each asked for first.
static void commandeprogramme(FrmVexo& f, int icone)
{
    if (Vexo::scriptedite == 0)
        return;
    auto t = [](int n) { return nompropre(texte(n)); };
    int16_t reponse = 0;
    switch (icone) {
    case 2:
        reponse = f.dialogues.choix(2, {t(445), t(18), t(446)});
        if (reponse == 6 || reponse == 7) {
            f.scriptarouvrir = 0;
            f.enregistrersous(reponse == 7 ? 1 : 0);
        }
        return;
    case 3: {
        if (f.dialogues.choix(0, {t(144), t(18)}) != 7)
            return;
        if (cp1252::trim(f.nomprogcourant).empty())
            return;
        forms::ComboBox& scripts = f.combo("Combo15");
        const int index = scripts.listIndex();
        f.scriptarouvrir = int16_t(numtext::val(f.Combo1(0).text()));
        if (f.scriptarouvrir > 0) {
            f.chargerprog(1);
            f.listermotscles();
            if (index >= 0 && index < scripts.listCount())
                scripts.setListIndex(index);
            scripts.refresh();
        }
        forms::cederSiSaisie();
        f.Text1().setFocus();
        return;
    }
    case 4:
        if (f.dialogues.choix(0, {t(143), t(18)}) == 7)
            f.sstocker2(0);
        return;
    case 5: {
        if (f.dialogues.choix(0, {t(142), t(18)}) != 7)
            return;
        forms::ComboBox& scripts = f.combo("Combo15");
        const int index = scripts.listIndex();
        ocx::EditeurCode& editeur = f.Text1();
        editeur.setFocus();
        const int debut = editeur.selStart(), longueur = editeur.selLength();
        f.compilerscript();
        Vexo::etatexec = 0;
        if (index >= 0 && index < scripts.listCount())
            scripts.setListIndex(index);
        scripts.refresh();
        if (f.longueurerreur != 0) {
            // The caret stands at the faulty line's start: the line selected.
            if (f.longueurerreur > 0)
                editeur.setSelLength(f.longueurerreur);
            f.longueurerreur = 0;
        } else {
            editeur.setFocus();
            editeur.setSelStart(debut);
            editeur.setSelLength(longueur);
        }
        editeur.setFocus();
        f.dernierlabel = int16_t(f.Combo1(0).listCount() * 10);
        return;
    }
    default:
        return;
    }
}

// Icon 6, the common steps of a run over the manager panel: the compiled
// program runs modeless beside the main window.
static void executersurpanneau(FrmVexo& f, int16_t origine)
{
    forms::ComboBox& scripts = f.combo("Combo15");
    f.essaiediteur = int16_t(std::max(0, scripts.listIndex()) + 1);
    f.ongletmemo = 0;
    f.gti = 0;
    f.garderediteur = 1;
    forms::PictureBox& hote = f.controle<forms::PictureBox>("Picture33");
    f.placergestionnaire(false);
    f.controle<forms::Shape>("Shape2", 5).setVisible(false);
    f.btoolbar17(48).setVisible(false);
    f.barre("Toolbar5").setVisible(false);
    hote.setVisible(true);
    hote.zorder(0);
    forms::cederSiSaisie();
    retourtexte.clear();
    retourmode = 0;
    origineexec = origine;
    f.animer("Animat2");
    Vexo::scriptedite = 10;
    f.nbscriptsmemo = Vexo::nbscripts;
    f.scriptmemo = int16_t(scripts.listIndex());
    forms::cederSiSaisie();
    Vexo::etatgestionnaire = 1;
    Vexo::ouvrirprogramme(&f, 1);
    if (!Vexo::fenetrechargee() && Vexo::etatgestionnaire == 1)
        Vexo::etatgestionnaire = 2;
    forms::cederSiSaisie();
    f.essaiencours = 0;
    f.Text1().setFocus();
}

static void executerprogramme(FrmVexo& f)
{
    const std::string banque = cp1252::lower(projetcourant);
    const bool bankd = banque == "vexo2\\bank-d";
    const bool gestionnaire = banque.rfind("vexo1", 0) == 0;
    if (gestionnaire && !pageinterface(f)) {
        Vexo::gardedonnees = 1;
        f.routegestionnaire();
        return;
    }
    if (banque == "vexo2\\bank-e" || banque == "vexo2\\bank-f" || banque == "vexo2\\bank-l" ||
        banque == "vexo2\\bank-g") {
        const bool refus = banque == "vexo2\\bank-g" ? f.Picture3(10).visible() : pageinterface(f);
        if (!refus)
            f.ouvrirbanqueoutil(banque);
        return;
    }
    if (bankd || gestionnaire) {
        if (Vexo::scriptedite == 0 || f.essaiencours == 1)
            return;
        if (Vexo::finscripts == Vexo::zonescripts) {
            f.dialogues.texte(136);
            return;
        }
        if (gestionnaire)
            Vexo::gardedonnees = 0;
        if (bankd || !f.Picture3(41).visible())
            f.ajusteronglet(1);
        executersurpanneau(f, bankd ? 8 : 1);
        return;
    }
    if (pageinterface(f)) {
        f.apercuinterface();
        return;
    }
    if (Vexo::scriptedite == 0 || f.essaiencours == 1)
        return;
    f.dernierlabel = int16_t(f.Combo1(0).listCount() * 10);
    f.essaiencours = 1;
    if (cp1252::trim(f.nomprogcourant).empty()) {
        f.dialogues.texte(116);
        f.essaiencours = 0;
        return;
    }
    f.testerprog();
    f.essaiencours = 0;
    f.Text1().setFocus();
    forms::doEvents();
}

// Icon 9 while the manager panel is hidden: back to the start chooser.
static void retourchoix(FrmVexo& f)
{
    for (int n : {24, 6, 15, 20, 3, 4, 10})
        f.Picture3(n).setVisible(false);
    forms::doEvents();
    f.banquememo = projetcourant;
    f.repertoirememo = f.repcourant;
    f.progmemo = f.nomprogcourant;
    f.listesarefaire = !f.banquememo.empty() && !f.repertoirememo.empty() && !f.progmemo.empty() ? 1 : 0;
    f.hide();
    // "Quitter" in the chooser unloads the window: nothing may touch it then.
    if (!affichebureau(f))
        return;
    f.lanceuroccupe = 0;
    f.retourmanager = 0;
    if (!cp1252::trim(f.Text1().text()).empty()) {
        const std::string nom = f.nomprogcourant;
        f.listerrepertoires();
        f.listerprogs();
        f.nomprogcourant = nom;
        return;
    }
    f.editeurvide();
}

void FrmVexo::Image2_Click(int index)
{
    forms::PictureBox& hote = controle<forms::PictureBox>("Picture33");
    if (hote.visible() && index != 9)
        return;
    if (index == 21) {
        if (tictac != 0)
            Form_Click();
        return;
    }
    if (index == 17 || index == 24)
        return;
    if (tictac != 0)
        Form_Click();
    for (int n : {55, 46, 48, 58, 63})
        Picture3(n).setVisible(false);
    controle<forms::PictureBox>("RoundPict", 0).setVisible(false);
    if (Picture3(50).visible()) {
        ocx::RichTextBox& note = controle<ocx::RichTextBox>("TextCom", 1);
        note.saveFile(note.tag());
        Picture3(50).setVisible(false);
    }
    if (index < 25 || index > 28)
        Picture3(42).setVisible(false);
    if (Vexo::etatgestionnaire > 0) {
        if (Vexo::etatgestionnaire == 1)
            if (Vexo::FrmVexo1* f = Vexo::fenetrechargee())
                f->term_Click();
        if (Vexo::gardedonnees == 0)
            revenirprog();
        Vexo::etatgestionnaire = 0;
    }
    const bool premiergroupe = index <= 19 || index == 28;
    if (!premiergroupe) {
        if (index == 23)
            ouvriroutil(index);
        if (index == 25 || index == 26)
            pagerlistesbureau(index);
        return;
    }
    if (index != 7)
        Picture3(21).setVisible(false);
    for (int n : {66, 9, 17, 27, 35, 34, 36, 38, 39, 40, 16})
        Picture3(n).setVisible(false);
    fermerpanligne();
    if (lanceuroccupe == 1)
        return;
    lanceuroccupe = 1;
    if (index != 5) {
        Picture3(21).setVisible(false);
        Picture3(9).setVisible(false);
    }
    if (index != 9)
        replierfichemot();
    switch (index) {
    case 0:
        if (onglets("Onglet").CurrentTab() != 0) {
            onglets("Onglet").setCurrentTab(0);
            Onglet_Click();
        } else if (TabStrip2().courant() != 1) {
            TabStrip2().setCourant(1);
            vuescript();
        }
        if (!Picture3(21).visible()) {
            Picture3(21).setVisible(true);
            Picture3(21).zorder(0);
        } else {
            Picture3(21).setVisible(false);
        }
        forms::doEvents();
        break;
    case 1: {
        Frmdemarre& page = forms::instance<Frmdemarre>();
        page.tp = 0;
        page.show(forms::Modal);
        forms::doEvents();
        if (page.tp1 == 1) {
            dialogues.texte(763);
            forms::doEvents();
            byeprg();
            return;
        }
        break;
    }
    case 2:
    case 3:
    case 4:
    case 5:
        commandeprogramme(*this, index);
        break;
    case 6:
        debutdemarrage();
        executerprogramme(*this);
        break;
    case 9:
        if (hote.visible())
            quittergestionnaire();
        else
            retourchoix(*this);
        break;
    case 19:
        ouvrirdocumentation();
        break;
    default:
        if (outildelicone(index) != 0)
            ouvriroutil(index);
        break;
    }
    lanceuroccupe = 0;
    if (index == 6)
        findemarrage();
}

// The start of a run pumps events (the busy animation, the program's load
// run): a click on the main tab bar that comes meanwhile would act on a
// half-started run. It is kept, and taken once the outermost start is over
// and the launcher is free, as if it had come just after.
void FrmVexo::debutdemarrage()
{
    if (demarrageencours++ == 0)
        ongletretenu = -1;
}

void FrmVexo::findemarrage()
{
    if (--demarrageencours > 0 || ongletretenu < 0)
        return;
    const int onglet = ongletretenu;
    ongletretenu = -1;
    onglets("Onglet").setCurrentTab(onglet);
    Onglet_Click();
}

// Icon 9 while the manager panel shows: the run over it ends and the
// program panel comes back.
void FrmVexo::quittergestionnaire()
{
    controle<forms::Shape>("Shape2", 5).setVisible(false);
    btoolbar17(48).setVisible(false);
    barre("Toolbar5").setVisible(false);
    barre("Toolbar5").vider();
    forms::doEvents();
    projetsauve = banqueavantexec;
    if (Vexo::gardedonnees == 1) {
        Vexo::effacerdonneesgardees();
        if (Picture3(41).visible())
            progsauve.clear();
    }
    revenirprog();
    if (retourmanager == 1) {
        if (!cp1252::trim(Text1().text()).empty()) {
            const std::string nom = nomprogcourant;
            listerrepertoires();
            listerprogs();
            nomprogcourant = nom;
        } else {
            editeurvide();
        }
        retourmanager = 0;
    }
    lanceuroccupe = 0;
}

// The editor without a program: its script controls and panels hidden.
void FrmVexo::editeurvide()
{
    masquerscripts();
    liste("Combo4").clear();
    liste("Combo2").clear();
}

// Icon 6 for a tool bank (E video, F image, L web, G book): its tool
// window opens, listing the bank's programs itself.
void FrmVexo::ouvrirbanqueoutil(const std::string& banque)
{
    const int icone = banque == "vexo2\\bank-e"   ? 7
                      : banque == "vexo2\\bank-f" ? 11
                      : banque == "vexo2\\bank-l" ? 10
                                                  : 12;
    ouvriroutil(icone);
}

} // namespace Module1
