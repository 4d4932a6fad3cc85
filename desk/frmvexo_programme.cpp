// Program files from the editor: the program of the store written into its
// file (sstocker2) or under a new name (enregistrersous), and a program file
// opened into the editor, every script compiled (chargerprog).
#include "desk/frmvexo.h"

#include "common/dossiers.h"
#include "common/liredeclarations.h"
#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "desk/fichiers/programme.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/compiler/compilateur.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/instructions/fichiers_etat.h"
#include "script/runwindow/etatfenetre.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

constexpr std::string_view messageecriture = "Le programme n'a pas pu \xEAtre enregistr\xE9.";

// The first program file of a folder (a manager bank's one program), "" none.
std::string premierprogramme(const std::string& dossier)
{
    // Gives a file name with its extension and without its folder, which is why enregistrersous
    // compares it with a file name and not with a program name.
    const std::vector<std::string> noms = fichiers::lister(dossier, "*.bin", fichiers::Sorte::Fichiers);
    return noms.empty() ? std::string() : cp1252::trim(noms.front());
}

} // namespace

// Gives the designed window's section to write with the program, or null when there is none. Only
// the indexes 0 to 2 of Combo26 stand for a designed window; 3 and an empty choice (-1) give null.
// The pointer leads to the member interfacegardee, so it must be used before that member changes.
const std::vector<std::string>* FrmVexo::sectiondesign()
{
    const int genre = combo("Combo26").listIndex();
    if (genre < 0 || genre >= 3)
        return nullptr;
    // With a writer installed the section is produced afresh. Otherwise the one kept by
    // chargerprog goes back into the file unchanged.
    if (ecrireinterface) {
        interfacegardee = ecrireinterface();
        return &interfacegardee;
    }
    return avecinterface ? &interfacegardee : nullptr;
}

// Writes the scripts of the store, not the text being typed in Text1. With tp 1 the program is
// then loaded again and the same script and Combo15 entry are shown; any other value stops after
// the write.
void FrmVexo::sstocker2(int tp)
{
    // Both positions are read now because chargerprog clears Combo15 and Combo1(0).
    const int index = combo("Combo15").listIndex();
    const auto numero = int16_t(numtext::val(cp1252::trim(Combo1(0).text())));
    const std::string nom = cp1252::trim(nomprogcourant);
    if (nom.empty())
        return;
    forms::Screen::setMousePointer(11);
    forms::doEvents();
    const std::string cible = chemincourant + nomfichierprogramme(nom);
    // On failure the function leaves before programmemodifie is cleared, so unsaved work still
    // counts as unsaved.
    if (!ecrireprogramme(cible, 0, Combo1(0).listCount(), sectiondesign())) {
        forms::Screen::setMousePointer(0);
        dialogues.message(std::string(messageecriture));
        return;
    }
    nomprogcourant = nomprogramme(nom);
    programmemodifie = 0;
    forms::Screen::setMousePointer(0);
    if (tp != 1)
        return;
    // Besides naming the script to show, a non-zero value keeps chargerprog from offering a rescue
    // copy and from showing its texts about a missing or unreadable program.
    scriptarouvrir = numero;
    if (scriptarouvrir > 0) {
        chargerprog(1);
        listermotscles();
        // The reloaded list may be shorter than before, so the old index is checked against the
        // new count.
        if (index >= 0 && index < combo("Combo15").listCount())
            combo("Combo15").setListIndex(index);
        combo("Combo15").refresh();
    }
    forms::doEvents();
    Text1().setFocus();
}

// Compiles the scripts in order into the store and lists their numbers in Combo1(0), which the
// caller must have emptied along with Vexo::nbscripts. On false the new program is already in
// place and the user told, so the caller only has to return.
bool FrmVexo::compilerprogramme(const std::vector<std::string>& textes)
{
    for (const std::string& script : textes) {
        Vexo::textesource = script;
        Vexo::scriptedite = 0;
        // The count before the addition is the script's rank, and its number is rank * 10 + 10:
        // the third script has rank 2 and number 30.
        const int rang = Combo1(0).listCount();
        Vexo::compiler(0, int16_t(rang));
        if (Vexo::etatexec != 0) {
            // A script that does not compile: a new program in its place.
            const int16_t etat = Vexo::etatexec;
            forms::cederSiSaisie();
            razlpa1();
            forms::doEvents();
            dialogues.texte(etat == 2 ? 167 : 113);
            majjauge();
            forms::Screen::setMousePointer(0);
            return false;
        }
        Vexo::scriptedite = int16_t(rang * 10 + 10);
        Combo1(0).addItem(std::to_string(Vexo::scriptedite));
    }
    return true;
}

// Loads the current program into the editor. Mode 1 also resets the designed window and applies
// its style at the end; other modes can leave the window as it is. With scriptarouvrir at 0 it is
// the user's own open, with texts for failures; otherwise it is a silent reload. The file is
// unpacked before the store is emptied, so a missing or unreadable file leaves the scripts in the
// editor.
void FrmVexo::chargerprog(int mode)
{
    programmemodifie = 0;
    forms::ComboBox& genre = combo("Combo26");
    if (mode == 1) {
        replierfichemot();
        genre.setListIndex(3); // no designed window until the file gives one
        interfacegardee.clear();
        avecinterface = false;
        combo("Combo14").setListIndex(0);
        forms::doEvents();
    }
    controle<ocx::RichTextBox>("Text14").setText("");
    combo("Combo16").clear();
    combo("Combo15").clear();
    onglets("Groupes").setTabs(1);
    // "root" or an empty folder means the project's own folder. Project "demo" with folder "Jeux"
    // gives dossierdonnees\vexo\demo\jeux\, the subfolder in small letters.
    chemincourant = dossierdonnees + "\\vexo\\" + projetcourant + "\\";
    const std::string dossier = cp1252::lower(cp1252::trim(repcourant));
    if (!dossier.empty() && dossier != "root")
        chemincourant += dossier + "\\";
    const std::string nom = cp1252::trim(nomprogcourant);
    if (nom.empty()) {
        if (scriptarouvrir == 0)
            dialogues.texte(116);
        return;
    }
    const std::string chemin = chemincourant + nomfichierprogramme(nom);
    if (!fichiers::estFichier(chemin)) {
        if (scriptarouvrir == 0)
            dialogues.texte(133);
        return;
    }
    // Work kept when the session ended the program unanswered: the user's
    // own open offers it first.
    const std::optional<CopieSecours> reprise =
        scriptarouvrir == 0 ? reprendresecours(fichiersecours(chemin)) : std::nullopt;
    progcourant = chemin;
    fichiers::creerDossier(dossierdonneesprogramme(chemin));
    forms::Screen::setMousePointer(11);
    forms::cederSiSaisie();
    std::string travail;
    // An accepted rescue copy takes the place of the file's content, and the file itself is not
    // unpacked.
    if (reprise) {
        travail = reprise->travail;
    } else if (!deballer(chemin, travail)) {
        // Not a packed program: the program in the editor stays.
        forms::Screen::setMousePointer(0);
        if (scriptarouvrir == 0)
            dialogues.texte(135);
        return;
    }
    forms::doEvents();
    // From here the former program is gone. Combo1(0) and Vexo::nbscripts are emptied together so
    // that the first script compiled gets rank 0, number 10.
    reinitialisermoteur(0);
    majjauge();
    Text1().setText("");
    Combo1(0).clear();
    Vexo::nbscripts = 0;
    const ContenuProgramme contenu = lirecontenu(travail);
    if (!compilerprogramme(contenu.scripts))
        return;
    if (contenu.avecinterface) {
        if (mode == 1) {
            // ggl is up only while the choice is set from the file; Combo26_Click is called
            // explicitly at the end of the load.
            ggl = 1;
            interfacegardee = contenu.interface;
            avecinterface = true;
            // The section's first line is the window kind. "2" selects index 2; an empty section
            // counts as 3, which is out of range, and so selects 0, as "7" would.
            const double type = contenu.interface.empty() ? 3 : numtext::val(contenu.interface.front());
            genre.setListIndex(type >= 0 && type < 3 ? int(type) : 0);
            ggl = 0;
            // Without a reader installed the section simply stays in interfacegardee, ready to be
            // written back. A failed read is reported but does not stop the load.
            if (lireinterface && !lireinterface(contenu.interface))
                dialogues.message("La fen\xEAtre con\xE7ue de ce programme n'a pas pu \xEAtre lue");
        }
    } else if (mode == 1 || (TabStrip2().courant() != 5 && !Picture3(10).visible())) {
        // The file has no window. Outside mode 1 the window is dropped only if tab 5 is not
        // current and Picture3(10) is hidden, so a design on screen survives a reload.
        genre.setListIndex(3);
        interfacegardee.clear();
        avecinterface = false;
    }
    forms::cederSiSaisie();
    // A run-only program: its scripts are compiled, but the function returns before any of them is
    // decoded into the editor.
    if (contenu.marque > marqueexecutionseule) {
        forms::doEvents();
        garderediteur = 0;
        razlpa0();
        forms::doEvents();
        if (onglets("Onglet3").CurrentTab() != 0)
            onglets("Onglet3").setCurrentTab(0);
        Picture3(21).setVisible(false);
        forms::Screen::setMousePointer(0);
        return;
    }
    if (contenu.nombre < 1 || contenu.nombre > nbscriptsmax) {
        forms::Screen::setMousePointer(0);
        if (scriptarouvrir == 0)
            dialogues.texte(135);
    } else {
        // Script 10, the first, is shown by default. The rescue copy's script is taken only if it
        // exists: with 4 scripts the numbers end at 40, so 50 is ignored.
        int16_t montre = scriptarouvrir != 0 ? scriptarouvrir : 10;
        if (reprise && reprise->script <= contenu.nombre * 10)
            montre = reprise->script;
        Combo1(0).setText(std::to_string(montre));
        Vexo::scriptedite = montre;
        decoderbloc();
        forms::cederSiSaisie();
        if (reprise) {
            // The text as it was typed, and the program as the store held
            // it: both unsaved until stored.
            Text1().setText(reprise->texte);
            programmemodifie = 1;
        }
    }
    forms::Screen::setMousePointer(0);
    majjauge();
    listerscripts();
    if (mode == 1) {
        appliquerstyle();
        Combo26_Click();
    }
}

// Brings the page count of the current window kind into range and returns Onglet3 to its first
// tab.
void FrmVexo::appliquerstyle()
{
    const int genre = combo("Combo26").listIndex();
    auto pages = [this](int n) {
        const double v = numtext::val(Text4(n).text());
        // Decimals are dropped and the value held between 1 and 32: "3.7" gives 3, "0" gives 1,
        // "50" gives 32.
        const int pages = std::clamp(int(v), 1, 32);
        Text4(n).setText(std::to_string(pages));
    };
    switch (genre) {
    case 0:
        pages(8);
        break;
    case 1:
        pages(16);
        break;
    case 2:
        pages(17);
        break;
    default:
        break;
    }
    if (genre == 2 || genre == 3)
        ggl = 0;
    if (onglets("Onglet3").CurrentTab() != 0)
        onglets("Onglet3").setCurrentTab(0);
}

// The current name changes only after a successful write, so a cancel, a refused name or a failure
// leaves the editor on its former program.
void FrmVexo::enregistrersous(int executionseule)
{
    const std::string nom = cp1252::trim(nomprogcourant);
    // A manager bank's root holds one program: the new one takes its place.
    std::string ancien;
    std::string depart = nom;
    // rfind from position 0 tests for a prefix. If the bank is still empty, ancien stays empty and
    // nothing is replaced.
    if (cp1252::lower(projetcourant).rfind("vexo1", 0) == 0 && cp1252::equalsNoCase(repcourant, "root")) {
        ancien = premierprogramme(chemincourant);
        depart = ancien;
    }
    if (!dialogues.demande(nompropre(texte(145)), depart))
        return;
    const std::string nouveau = cp1252::trim(reponsedemande);
    if (nouveau.empty())
        return;
    if (nomrefuse(nouveau))
        return;
    forms::Screen::setMousePointer(11);
    const std::string fichier = nomfichierprogramme(nouveau);
    const std::string cible = chemincourant + fichier;
    const int16_t marque = tirermarque(executionseule != 0);
    // Saving under the name the bank's program already has overwrites its own file: no
    // confirmation is asked and nothing is deleted afterwards.
    const bool remplaceancien = !ancien.empty() && cp1252::equalsNoCase(ancien, fichier);
    if (fichiers::existe(cible) && !remplaceancien) {
        forms::Screen::setMousePointer(0);
        // A run-only save never overwrites another existing file, whereas an ordinary save asks
        // first and goes on only with answer 7.
        if (executionseule != 0) {
            dialogues.texte(448);
            return;
        }
        if (dialogues.choix(0, {nompropre(texte(33)), nompropre(texte(18))}) != 7)
            return;
        forms::Screen::setMousePointer(11);
    }
    forms::cederSiSaisie();
    if (!ecrireprogramme(cible, marque, Combo1(0).listCount(), sectiondesign())) {
        forms::Screen::setMousePointer(0);
        dialogues.message(std::string(messageecriture));
        return;
    }
    // The manager's former program goes once the new one is complete; its
    // data folder too when it was another program.
    if (!ancien.empty() && !remplaceancien) {
        // A failed write has returned above, so the old file is not removed unless its replacement
        // exists.
        fichiers::supprimerFichier(chemincourant + ancien);
        const std::string donnees = dossierdonneesprogramme(cp1252::lower(chemincourant + ancien));
        if (fichiers::estDossier(donnees)) {
            videdossier(donnees);
            // The folder is tested again because it may be gone once emptied.
            if (fichiers::estDossier(donnees))
                supprimearbre(donnees);
        }
        forms::doEvents();
    }
    forms::cederSiSaisie();
    listerprogs();
    nomprogcourant = nomprogramme(nouveau);
    programmemodifie = 0;
    forms::doEvents();
    forms::Screen::setMousePointer(0);
    dialogues.texte(156);
}

} // namespace Module1
