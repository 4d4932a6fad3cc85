// Notes beside the programs: one text file per note in the data folder's
// "note" folder, listed, shown, created, stored, deleted and renamed; and
// the memo notes of the desk's memo folder, listed by category.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "common/operationfichiers.h"
#include "dialogs/dialogues.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

// The literal is split after the accented letter because a hex escape takes in every hex digit
// that follows, so the "e" of "er" would otherwise become part of it.
constexpr std::string_view messagerefus = "Impossible de cr\xE9"
                                          "er ou de renommer : ";

std::string dossiernotes()
{
    return dossierdonnees + "\\note";
}

std::string fichiernote(const std::string& nom)
{
    return dossiernotes() + "\\" + nom + ".txt";
}

// Drops the last four characters, so "idees.txt" gives "idees"; a name shorter than four
// characters gives an empty string.
std::string sansextension(const std::string& nom)
{
    return nom.substr(0, nom.size() >= 4 ? nom.size() - 4 : 0);
}

} // namespace

// Rebuilds the combo from the disk and blanks the text box. The folder is created before it is
// listed, so a first use finds an empty folder. The text shown in the combo is later turned back
// into a path by fichiernote.
void FrmVexo::listernotes()
{
    forms::ComboBox& liste = Combo3(8);
    liste.clear();
    Text15(11).setText("");
    fichiers::creerDossier(dossiernotes());
    for (const std::string& nom : fichiers::lister(dossiernotes(), "*.txt", fichiers::Sorte::Fichiers))
        liste.addItem(nompropre(sansextension(nom)));
}

void FrmVexo::affichernote()
{
    // Blanked first, so that every early return below leaves an empty box and not the previous
    // note.
    Text15(11).setText("");
    const std::string nom = cp1252::trim(Combo3(8).text());
    if (nom.empty())
        return;
    const std::string chemin = fichiernote(nom);
    const long long taille = fichiers::taille(chemin);
    // The lower bound also protects the resize below, which takes two bytes off the content.
    if (taille < 2 || taille > 65000)
        return;
    std::string contenu;
    if (!fichiers::lire(chemin, contenu))
        return;
    // Removes the line end that notes_Click adds on writing: "abc" is stored as five bytes and
    // shown as three.
    contenu.resize(contenu.size() - 2);
    Text15(11).setText(contenu);
}

// Leaves the list as it is while memooccupe is 1; otherwise clears it, and it stays empty when no
// category is selected.
void FrmVexo::listermemos()
{
    if (memooccupe == 1)
        return;
    List1(8).clear();
    if (Combo3(9).listIndex() >= 0)
        listernotesmemo();
}

void FrmVexo::notes_Click(int index)
{
    const std::string texte = cp1252::trim(Text15(11).text());
    const std::string nom = cp1252::trim(Combo3(8).text());
    // This guard comes before the choice of action, so an empty text box stops deleting and
    // renaming too.
    if (texte.empty())
        return;
    if (index == 14) {
        // The name is asked for only after the choice returns 7; the answer is then read from
        // reponsedemande.
        if (dialogues.choix(0, {textepropre(375), textepropre(18)}) != 7 ||
            !dialogues.demande(textepropre(375), ""))
            return;
        const std::string nouveau = cp1252::trim(reponsedemande);
        if (nomrefuse(nouveau))
            return;
        if (fichiers::existe(fichiernote(nouveau))) {
            dialogues.texte(183);
            return;
        }
        if (!fichiers::ecrire(fichiernote(nouveau), texte + "\r\n"))
            dialogues.message(std::string(messagerefus) + nouveau);
        listernotes();
        Combo3(8).setText(nouveau);
        affichernote();
        return;
    }
    // Creation, handled above, asks for its own name; the remaining actions work on the note named
    // in the combo.
    if (nom.empty())
        return;
    switch (index) {
    case 15:
        if (dialogues.choix(0, {textepropre(40) + " " + nom, textepropre(18)}) != 7 || nomrefuse(nom))
            return;
        fichiers::ecrire(fichiernote(nom), texte + "\r\n");
        return;
    case 16:
        if (dialogues.choix(0, {textepropre(25) + " " + nom, textepropre(18)}) != 7)
            return;
        fichiers::supprimerFichier(fichiernote(nom));
        listernotes();
        return;
    case 17: {
        if (dialogues.choix(0, {textepropre(40) + " " + nom, textepropre(18)}) != 7 ||
            !dialogues.demande(textepropre(375), nom))
            return;
        const std::string nouveau = cp1252::trim(reponsedemande);
        // A new name that differs only in case counts as unchanged: "Idees" to "idees" renames
        // nothing.
        if (cp1252::equalsNoCase(nouveau, nom) || nomrefuse(nouveau))
            return;
        if (fichiers::existe(fichiernote(nouveau))) {
            dialogues.texte(183);
            return;
        }
        // Zero means success. Only the stored file is moved; affichernote then reloads the box
        // from it, replacing text typed but not stored.
        if (renommefichier(fichiernote(nom), fichiernote(nouveau)) != 0)
            dialogues.message(std::string(messagerefus) + nouveau);
        listernotes();
        Combo3(8).setText(nompropre(nouveau));
        affichernote();
        return;
    }
    default:
        return;
    }
}

} // namespace Module1
