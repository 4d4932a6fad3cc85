// The memo panel Picture3(67): notes by category in the grey and yellow
// memo books, its button bar Bnote(2..7) and the reading aloud of a note
// or of the documentation pane (Bnote 4 and 8).
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "common/operationfichiers.h"
#include "desk/fichiers/notesmemo.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/media/parole.h"
#include "platform/ocx/richtextbox.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/son/son.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

// The first entry whose name is `nom` without regard to case, chosen.
template <class Liste> void choisirnom(Liste& liste, const std::string& nom)
{
    for (int i = 0; i < liste.listCount(); ++i)
        if (cp1252::equalsNoCase(liste.list(i), nom)) {
            liste.setListIndex(i);
            return;
        }
}

} // namespace

void FrmVexo::branchermemo()
{
    for (int i = 2; i <= 8; ++i)
        controle<controls::FlatBtn>("Bnote", i).onClick = [this, i] { Bnote_Click(i); };
    // The top strip: the grey look's toggle, as the note button.
    Picture3(47).onClick = [this] { controle<controls::FlatBtn>("Bnote", 0).onClick.raise(); };
    if (!direparole)
        direparole = [](const std::string& texte) { parole::dire(texte); };
}

void FrmVexo::verrouillermemo(bool v)
{
    memooccupe = v ? 1 : 0;
    drapnotes = v ? 1 : 0;
}

void FrmVexo::listernotesmemo()
{
    const std::string categorie = cp1252::trim(Combo3(9).text());
    if (categorie.empty())
        return;
    forms::ListBox& liste = List1(8);
    liste.clear();
    for (const std::string& nom : notesdossier(dossiermemo + categorie + "\\"))
        if (!cp1252::trim(nom).empty())
            liste.addItem(nompropre(nom));
}

// A name typed for a note, a category, a page, a theme or a folder:
// trimmed, refused with its message when it cannot name a file; none when
// it is empty or refused.
std::optional<std::string> FrmVexo::nommemo(int legende, const std::string& depart)
{
    if (!dialogues.demande(textepropre(legende), depart))
        return std::nullopt;
    const std::string nom = cp1252::trim(reponsedemande);
    if (nom.empty() || nomrefuse(nom))
        return std::nullopt;
    return nom;
}

void FrmVexo::Bnote_Click(int index)
{
    forms::ComboBox& categories = Combo3(9);
    forms::ListBox& notes = List1(8);
    forms::TextBox& texte = Text15(12);
    const std::string categorie = cp1252::trim(categories.text());
    const std::string note = cp1252::trim(notes.text());
    const bool aveccategorie = categories.listIndex() >= 0 && !categorie.empty();
    const bool avecnote = aveccategorie && notes.listIndex() >= 0 && !note.empty();
    const std::string dossier = dossiermemo + categorie + "\\";
    switch (index) {
    case 2:
        menucategoriesmemo();
        return;
    case 3: {
        if (!avecnote)
            return;
        const std::string chemin = dossier + note + ".txt";
        if (dialogues.choix(0, {textepropre(25) + " " + note + suffixedefinitif(chemin), textepropre(18)}) !=
            7)
            return;
        const int position = categories.listIndex();
        jeter(chemin, dossiermemo);
        listernotesmemo();
        categories.setListIndex(position);
        texte.setText("");
        dialogues.texte(510);
        return;
    }
    case 4:
        lireahautevoix(false);
        return;
    case 5: {
        if (!aveccategorie || dialogues.choix(0, {textepropre(38), textepropre(18)}) != 7)
            return;
        const auto nom = nommemo(38, "");
        if (!nom)
            return;
        const std::string chemin = dossier + *nom + ".txt";
        if (fichiers::existe(chemin)) {
            dialogues.texte(183);
            return;
        }
        ecrirenote(chemin, texte.text());
        forms::doEvents();
        verrouillermemo(true);
        listernotesmemo();
        choisirnom(notes, *nom);
        verrouillermemo(false);
        return;
    }
    case 6: {
        if (!avecnote)
            return;
        verrouillermemo(true);
        const int c = categories.listIndex(), n = notes.listIndex();
        ecrirenote(dossier + note + ".txt", texte.text());
        listernotesmemo();
        categories.setListIndex(c);
        if (n < notes.listCount())
            notes.setListIndex(n);
        verrouillermemo(false);
        dialogues.texte(510);
        return;
    }
    case 7: {
        if (!avecnote)
            return;
        const auto nom = nommemo(37, note);
        if (!nom || cp1252::equalsNoCase(*nom, note))
            return;
        if (fichiers::existe(dossier + *nom + ".txt")) {
            dialogues.texte(183);
            return;
        }
        verrouillermemo(true);
        const int c = categories.listIndex();
        renommefichier(dossier + note + ".txt", dossier + *nom + ".txt");
        forms::doEvents();
        listernotesmemo();
        categories.setListIndex(c);
        choisirnom(notes, *nom);
        verrouillermemo(false);
        dialogues.texte(510);
        return;
    }
    case 8:
        lireahautevoix(true);
        return;
    default:
        return;
    }
}

// Bnote(2): create, rename or delete a category of the book shown.
void FrmVexo::menucategoriesmemo()
{
    forms::ComboBox& categories = Combo3(9);
    const std::string categorie = cp1252::trim(categories.text());
    const bool choisie = categories.listIndex() >= 0 && !categorie.empty();
    switch (dialogues.choix(1, {textepropre(361), textepropre(37), textepropre(25), textepropre(18)})) {
    case 6: {
        const auto nom = nommemo(361, "");
        if (!nom)
            return;
        if (fichiers::existe(dossiermemo + *nom)) {
            dialogues.texte(396);
            return;
        }
        fichiers::creerDossier(dossiermemo + *nom);
        forms::doEvents();
        Text15(12).setText("");
        listerdossiersnotes();
        choisirnom(categories, *nom);
        return;
    }
    case 7: {
        if (!choisie)
            return;
        const auto nom = nommemo(37, categorie);
        if (!nom || cp1252::equalsNoCase(*nom, categorie))
            return;
        if (fichiers::existe(dossiermemo + *nom)) {
            dialogues.texte(122);
            return;
        }
        renommefichier(dossiermemo + categorie, dossiermemo + *nom);
        forms::doEvents();
        listerdossiersnotes();
        choisirnom(categories, *nom);
        listernotesmemo();
        Text15(12).setText("");
        dialogues.texte(510);
        return;
    }
    case 8: {
        if (!choisie)
            return;
        const std::string chemin = dossiermemo + categorie;
        if (dialogues.choix(
                0, {textepropre(25) + " " + categorie + suffixedefinitif(chemin), textepropre(18)}) != 7)
            return;
        jeter(chemin, dossiermemo);
        forms::doEvents();
        listerdossiersnotes();
        Text15(12).setText("");
        dialogues.texte(510);
        return;
    }
    default:
        return;
    }
}

// Reads the note text (or the documentation pane) aloud from the caret,
// or its selection alone; a second press stops. A new reading cuts the
// one being heard.
void FrmVexo::lireahautevoix(bool documentation)
{
    ocx::RichTextBox& page = controle<ocx::RichTextBox>("Doc3");
    forms::TextBox& note = Text15(12);
    auto focus = [&] { documentation ? page.setFocus() : note.setFocus(); };
    if (paroleencours == 1) {
        arreteparole();
        focus();
        return;
    }
    focus();
    const std::string tout = documentation ? page.text() : note.text();
    const int debut = documentation ? page.selStart() : note.selStart();
    const int longueur = documentation ? page.selLength() : note.selLength();
    const std::string choisi = longueur > 0 && debut >= 0 && std::size_t(debut) < tout.size()
                                   ? tout.substr(std::size_t(debut), std::size_t(longueur))
                                   : std::string();
    paroleencours = 1;
    if (cp1252::trim(choisi).empty()) {
        const std::size_t depuis = debut > 0 ? std::min(std::size_t(debut), tout.size()) : 0;
        direparole(tout.substr(depuis));
    } else {
        direparole(cp1252::trim(choisi));
        if (documentation) {
            page.setSelStart(debut);
            page.setSelLength(longueur);
        } else {
            note.setSelStart(debut);
            note.setSelLength(longueur);
        }
    }
    focus();
}

} // namespace Module1
