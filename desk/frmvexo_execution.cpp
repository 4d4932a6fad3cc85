// Running programs from the main window: the editor's test run over the
// store as compiled, the tool and utility banks, program files by path, a
// tool applied to the edited program, and the return to the program panel
// after a modeless run.
#include "desk/frmvexo.h"

#include "desk/fichiers/programme.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/media/gif89.h"
#include "platform/text/cp1252.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/lancement.h"
#include "start/globales.h"

namespace Module1
{

namespace
{

std::string banqueoutils(int banque)
{
    return dossierdonnees + "\\vexo\\vexo2\\Bank-" + (banque == 1 ? "D" : "H") + "\\";
}

} // namespace

// Loads a program file as every runner does; false when the run cannot
// go on (the panel reset as the runners ask).
static bool charger(FrmVexo& f, const std::string& chemin, int16_t gtiabsent)
{
    f.controle<ocx::RichTextBox>("Text14").setText("");
    progcourant = chemin;
    const Installation r = installerprogramme(chemin);
    switch (r.issue) {
    case Installation::Absent:
        f.razlpa0();
        f.gti = gtiabsent;
        return false;
    case Installation::Illisible:
        return false;
    case Installation::Erreur:
        forms::doEvents();
        f.razlpa0();
        f.gti = 1;
        return false;
    case Installation::Installe:
        break;
    }
    f.dernierlabel = int16_t(std::clamp<int32_t>(r.nombre, 0, 3276) * 10);
    return true;
}

// A busy animation in front and shown, until the window that opens stops it.
void FrmVexo::animer(const char* nom)
{
    forms::doEvents();
    media::Gif89& animation = controle<media::Gif89>(nom);
    animation.stop();
    animation.zorder(0);
    animation.setVisible(true);
    // The desk's animation plays ani1, the launcher's and the managers' ani3.
    const bool bureau = std::string_view(nom) == "Animat1";
    animation.setFileName(dossierprogramme + (bureau ? "\\data\\gif\\ani1.gif" : "\\data\\gif\\ani3.gif"));
    animation.play();
    forms::doEvents();
}

void FrmVexo::arreteranimation(const char* nom)
{
    media::Gif89& animation = controle<media::Gif89>(nom);
    animation.setVisible(false);
    animation.stop();
}

void FrmVexo::testerprog()
{
    if (Vexo::finscripts == Vexo::zonescripts) {
        dialogues.texte(136);
        return;
    }
    const bool desactive = visible();
    if (desactive) {
        setEnabled(false);
        forms::doEvents();
    }
    std::string chemin = dossierdonnees + "\\vexo\\" + projetcourant + "\\";
    const std::string dossier = cp1252::lower(cp1252::trim(repcourant));
    if (dossier != "root")
        chemin += dossier.empty() ? "" : dossier + "\\";
    chemin += cp1252::trim(nomprogcourant);
    fichiers::creerDossier(chemin + "-ddn");
    progcourant = chemin + ".bin";
    animer("Animat2");
    origineexec = 1;
    const int16_t script = Vexo::scriptedite, nombre = Vexo::nbscripts;
    forms::doEvents();
    const Vexo::FinExecution fin = Vexo::executerprogramme(this, 1);
    arreteranimation("Animat2");
    Vexo::etatgestionnaire = 0;
    origineexec = 0;
    Vexo::origineweb.clear();
    Vexo::nbscripts = nombre;
    Vexo::scriptedite = script;
    if (desactive) {
        setEnabled(true);
        forms::doEvents();
    }
    if (fin.etat != 0) {
        Vexo::etatexec = 0;
        dialogues.texte(113);
        forms::doEvents();
    }
}

void FrmVexo::chargerbanque(int banque, const std::string& nom)
{
    if (!charger(*this, banqueoutils(banque) + nom, 0))
        return;
    const std::string banquegardee = projetcourant;
    if (banque == 1)
        projetcourant = "vexo2\\Bank-D";
    origineexec = 1;
    animer("Animat2");
    forms::cederSiSaisie();
    Vexo::scriptedite = 10;
    const int16_t nombre = Vexo::nbscripts;
    forms::doEvents();
    if (banque == 1) {
        nbscriptsmemo = nombre;
        banqueavantexec = banquegardee;
        essaiediteur = 0;
        // Running from now on; the end of the run turns it into 2.
        Vexo::etatgestionnaire = 1;
        Vexo::ouvrirprogramme(this, 1);
        if (!Vexo::fenetrechargee() && Vexo::etatgestionnaire == 1)
            Vexo::etatgestionnaire = 2;
        return;
    }
    Vexo::etatgestionnaire = 0;
    Vexo::executerprogramme(this, 1);
    arreteranimation("Animat2");
    Vexo::etatgestionnaire = 0;
    origineexec = 0;
    Vexo::nbscripts = nombre;
    projetcourant = banquegardee;
    razlpa0();
    gti = 1;
}

void FrmVexo::ccharger2(const std::string& chemin, int16_t tp)
{
    if (!charger(*this, chemin, 1))
        return;
    origineexec = tp;
    animer("Animat3");
    forms::cederSiSaisie();
    Vexo::scriptedite = 10;
    Vexo::etatgestionnaire = 1;
    Vexo::ouvrirprogramme(this, 1);
    if (!Vexo::fenetrechargee() && Vexo::etatgestionnaire == 1)
        Vexo::etatgestionnaire = 2;
}

void FrmVexo::appliquerretour(int position, int)
{
    ocx::EditeurCode& editeur = Text1();
    const std::string garde = editeur.text();
    if (retourmode == 1 && !retourtexte.empty())
        editeur.setText(retourtexte);
    forms::ComboBox& scripts = combo("Combo15");
    const int index = scripts.listIndex();
    editeur.setFocus();
    compilerscript();
    if (Vexo::etatexec != 0) {
        editeur.setText(garde);
        editeur.setFocus();
        compilerscript();
    }
    Vexo::etatexec = 0;
    if (index >= 0 && index < scripts.listCount())
        scripts.setListIndex(index);
    scripts.refresh();
    if (retourmode == 2)
        editeur.setSelStart(position);
    editeur.setFocus();
}

// A tool (bank D, modeless) or a utility (bank H, modal) run on the
// program of the editor: the program kept, the run, the program opened
// again when the run reset the panel, and what the tool handed back applied.
void FrmVexo::executeroutil(int banque, const std::string& fichier)
{
    if (occupe == 1)
        return;
    occupe = 1;
    if (!fichiers::estFichier(banqueoutils(banque) + fichier)) {
        occupe = 0;
        return;
    }
    forms::doEvents();
    gti = 0;
    garderediteur = 1;
    progsauve = nomprogcourant;
    repsauve = repcourant;
    projetsauve = projetcourant;
    const int position = Text1().selStart();
    const int index = combo("Combo15").listIndex();
    retourtexte.clear();
    retourmode = 0;
    chargerbanque(banque, fichier);
    garderediteur = 0;
    nomprogcourant = progsauve;
    repcourant = repsauve;
    projetcourant = projetsauve;
    if (!progsauve.empty() && gti == 1) {
        gti = 0;
        chargerprog(0);
        if (combo("Combo15").listCount() > 0)
            combo("Combo15").setListIndex(std::max(0, index));
    }
    gti = 0;
    garderediteur = 0;
    if (retourmode > 0)
        appliquerretour(position, index);
    retourmode = 0;
    retourtexte.clear();
    occupe = 0;
}

void FrmVexo::lanceroutil()
{
    executeroutil(1, barre("Toolbar4").bouton(1).tag + ".bin");
}

void FrmVexo::revenirprog()
{
    Vexo::etatgestionnaire = 0;
    origineexec = 0;
    dansmanager = 0;
    modemanager = 0;
    verrouscripts = 0;
    Vexo::nbscripts = nbscriptsmemo;
    forms::PictureBox& hote = controle<forms::PictureBox>("Picture33");
    forms::ComboBox& scripts = combo("Combo15");
    if (essaiediteur != 0) {
        // The editor's own program ran: the editor stayed as it was.
        hote.zorder(0);
        forms::doEvents();
        gti = 0;
        garderediteur = 0;
        retourmode = 0;
        retourtexte.clear();
        scriptmemo = std::max<int16_t>(scriptmemo, 0);
        if (scriptmemo < scripts.listCount())
            scripts.setListIndex(scriptmemo);
    } else {
        projetcourant = banqueavantexec;
        razlpa0();
        gti = 1;
        garderediteur = 0;
        const int position = Text1().selStart();
        nomprogcourant = progsauve;
        repcourant = repsauve;
        if (progsauve.empty()) {
            projetcourant = projetsauve;
        } else {
            if (retourmanager == 1)
                projetsauve = banqueavantmanager;
            projetcourant = projetsauve;
            gti = 0;
            scriptarouvrir = 0;
            chargerprog(0);
            scriptmemo = std::max<int16_t>(scriptmemo, 0);
            if (scriptmemo < scripts.listCount())
                scripts.setListIndex(scriptmemo);
        }
        hote.zorder(0);
        forms::doEvents();
        gti = 0;
        garderediteur = 0;
        if (retourmode > 0)
            appliquerretour(position, scripts.listIndex());
        retourmode = 0;
        retourtexte.clear();
        for (int n : {24, 6, 15, 20, 3, 4, 10, 2, 30})
            Picture3(n).setVisible(false);
        TabStrip2().setCourant(1);
    }
    if (ongletmemo > 0 && onglets("Onglet").CurrentTab() != ongletmemo)
        onglets("Onglet").setCurrentTab(ongletmemo);
    ongletmemo = 0;
    hote.setVisible(false);
    hote.cls();
    forms::doEvents();
    if (onglets("Onglet").CurrentTab() == 0) {
        Text1().setFocus();
        forms::doEvents();
    }
}

} // namespace Module1
