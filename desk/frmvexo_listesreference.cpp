// The other lists of the reference list array: the backup sets and their
// backups with their notes, the categories and entries of the data
// server's information catalogue with their texts, and the memo notes.
#include "desk/fichiers/notesmemo.h"
#include "desk/frmvexo.h"

#include "common/clientserveur.h"
#include "common/decoupeinfos.h"
#include "common/nompropre.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/ocx/richtextbox.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"

namespace Module1
{

namespace
{

// All three channels are full, so the value is white whether it is read as RGB or as BGR.
constexpr uint32_t blanc = 0xFFFFFFu;

// A note's text in white over the pane's dark back.
void enblanc(ocx::RichTextBox& note)
{
    // The colour applies to the selection, so the whole text is selected first. This has to follow
    // the loading of the text, since it measures the length of what the box holds.
    note.setSelStart(0);
    note.setSelLength(int(note.text().size()));
    note.setSelColor(blanc);
    note.refresh();
}

} // namespace

// Mode 0: the backup sets; any other mode: the backups of the chosen set.
void FrmVexo::listersauvegardes(int mode)
{
    forms::ListBox &jeux = List1(4), &sauvegardes = List1(5);
    const std::string racine = dossierdonnees + "\\backup\\tarvo\\";
    // Emptied in both modes: after a refill of the sets none is chosen yet, so backups left from
    // an earlier one would belong to nothing.
    sauvegardes.clear();
    if (mode == 0) {
        jeux.clear();
        for (const std::string& nom : fichiers::lister(racine, "*", fichiers::Sorte::Dossiers, false))
            if (nom != "." && nom != "..")
                jeux.addItem(nompropre(nom));
        return;
    }
    if (jeux.listIndex() < 0)
        return;
    const std::string jeu = cp1252::trim(jeux.list(jeux.listIndex()));
    // The pattern ensures a four-character ending, which is cut off: "lundi.bak" becomes "lundi"
    // and is shown as "Lundi".
    for (const std::string& nom :
         fichiers::lister(racine + jeu + "\\", "*.bak", fichiers::Sorte::Fichiers, false))
        sauvegardes.addItem(nompropre(nom.substr(0, nom.size() - 4)));
    sauvegardes.refresh();
}

// `index` is the place in the `List1` array: 4 and 5 are the backup sets and their backups, 6 and
// 7 the catalogue's categories and entries, 8 the memo notes. In the pairs, a choice in the first
// list refills the second.
void FrmVexo::listesreference(int index)
{
    ocx::RichTextBox& note = controle<ocx::RichTextBox>("TextCom", 0);
    forms::PictureBox& pane = Picture3(55);
    switch (index) {
    case 4:
        if (!cp1252::trim(List1(4).text()).empty())
            listersauvegardes(1);
        return;
    case 5: {
        forms::ListBox &jeux = List1(4), &sauvegardes = List1(5);
        if (jeux.listIndex() < 0 || sauvegardes.listIndex() < 0)
            return;
        const std::string nom = sauvegardes.list(sauvegardes.listIndex());
        if (nom.empty())
            return;
        controle<forms::Label>("Label4", 32).setCaption(nompropre(nom));
        // The path is built from the names as shown, after `nompropre` has changed their capitals,
        // so "Lundi.txt" must find "lundi.txt"; Windows file names ignore case.
        const std::string chemin =
            dossierdonnees + "\\backup\\tarvo\\" + jeux.list(jeux.listIndex()) + "\\" + nom + ".txt";
        // A backup may have no note; the pane is then hidden, so that the note of the backup
        // chosen before does not stay on screen.
        if (!fichiers::estFichier(chemin)) {
            pane.setVisible(false);
            return;
        }
        note.loadFile(chemin);
        enblanc(note);
        pane.setVisible(true);
        return;
    }
    case 6: {
        forms::ListBox& entrees = List1(7);
        controle<forms::Label>("Label4", 33).setCaption("-");
        entrees.clear();
        forms::ListBox& categories = List1(6);
        if (categories.listIndex() < 0 || cp1252::trim(categories.text()).empty())
            return;
        // Categories count from 1 here, so list index 2 asks for section 3. The call leaves its
        // lines in the shared `listeinfos`; the loop stops at the smaller of the returned count
        // and the real size.
        const int haut = decoupeinfos(0, categories.listIndex() + 1);
        for (int i = 0; i < haut && i < int(listeinfos.size()); ++i)
            entrees.addItem(nompropre(listeinfos[std::size_t(i)]));
        listeinfos.clear();
        pane.setVisible(false);
        return;
    }
    case 7: {
        const std::string entree = cp1252::trim(nompropre(List1(7).text()));
        if (entree.empty())
            return;
        // The caption is set before the request, so it names the chosen entry even when the answer
        // is "ERR" and the pane is hidden.
        controle<forms::Label>("Label4", 33).setCaption(entree);
        const std::string reponse = telechargetexte(0, "", entree);
        if (reponse == "ERR") {
            pane.setVisible(false);
            return;
        }
        note.setText(reponse);
        enblanc(note);
        pane.zorder(0);
        pane.setVisible(true);
        return;
    }
    case 8: {
        // While the flag is 1 a selection must not reload the note, or text being typed would be
        // replaced by the stored one.
        if (drapnotes == 1)
            return;
        forms::TextBox& texte = controle<forms::TextBox>("Text15", 12);
        // Cleared before the checks, so a missing folder or note choice shows an empty box instead
        // of the previous note.
        texte.setText("");
        if (Combo3(9).listIndex() < 0 || List1(8).listIndex() < 0)
            return;
        texte.setText(lirenote(dossiermemo + Combo3(9).text() + "\\" + List1(8).text() + ".txt"));
        forms::doEvents();
        return;
    }
    default:
        return;
    }
}

} // namespace Module1
