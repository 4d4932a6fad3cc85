// The commands of the finder's button array: close, collect, tick all,
// delete, rename, copy, make and delete folders, copy a whole folder, the
// extension filters.
#include "tools/finder/frmrecherche.h"

#include "common/dossierautorise.h"
#include "common/dossiers.h"
#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "common/operationfichiers.h"
#include "desk/etatoutils.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"
#include "script/instructions/chemins_virtuels.h"
#include "start/textes.h"
#include "tools/finder/extensions.h"
#include "tools/finder/renommage.h"

#include <QFileInfo>

namespace Module1
{

namespace
{

// Makes a folder path ready for a file name to be appended: "D:\x" becomes "D:\x\", and a path
// that already ends in a backslash is unchanged. An empty path stays empty and does not turn into
// a root.
std::string avecbarre(std::string chemin)
{
    if (!chemin.empty() && chemin.back() != '\\')
        chemin += '\\';
    return chemin;
}

// The end of a copy: the system's word of success when every file was
// dealt with, then what was done.
std::string textecopie(const BilanCopie& bilan)
{
    const std::string compte = textebilan(bilan);
    // With a failure or an interrupted run the counts stand alone, without the wording of success.
    if (bilan.echecs > 0 || bilan.arrete)
        return compte;
    return textepropre(510) + " : " + compte;
}

// The confirmation of a delete says beforehand when it will be final.
const std::string avertissementdefinitif = " (d\xE9"
                                           "finitif : la corbeille ne peut pas le recevoir)";

} // namespace

void FrmRecherche::Label1_Click(int index)
{
    // Commands 9 and 11 are the batch rename and batch copy, which belong to the Picture1 panel
    // and read its boxes, so it stays open for them.
    if (index != 9 && index != 11)
        Picture1.setVisible(false);
    // Every command except the picture steps closes the open previews first. For 0 a closed
    // preview uses up the click, so the finder itself closes only once no preview is left.
    if (index != 14 && index != 15 && fermerapercus(index))
        return;
    switch (index) {
    case 0:
        fermer();
        break;
    case 1:
        collecter();
        break;
    case 2:
        copierfichiers();
        break;
    case 3:
        supprimerrepertoire();
        break;
    case 4:
        selection();
        break;
    case 5:
        supprimerfichiers();
        break;
    case 6:
        creerrepertoire();
        break;
    case 7:
        editerfiltres();
        break;
    case 8:
        renommer();
        break;
    case 9:
        renommerlot(false);
        break;
    case 10:
        break;
    case 11:
        renommerlot(true);
        break;
    case 12:
        copierrepertoire();
        break;
    case 13:
        pasaudio(-1);
        break;
    case 14:
        pasimage(-1);
        break;
    case 15:
        pasimage(1);
        break;
    case 16:
        pasaudio(1);
        break;
    // Index 17, sent by suivant and by the folder trees, ends up here: closing the previews above
    // was all it was for.
    default:
        break;
    }
    etatachange();
}

// Closes the previews, video, pictures, text then audio; for "X" only the
// first one open, and the command ends there (true).
bool FrmRecherche::fermerapercus(int index)
{
    // The order decides what "X" closes first. With a picture and an audio entry open, the first
    // click closes the picture, the second the audio, and the third reaches fermer.
    if (Picture25.visible()) {
        Picture25.setVisible(false);
        arretermedia();
        forms::cederSiSaisie();
        if (index == 0)
            return true;
    }
    if (Picscrollbox.visible()) {
        Picscrollbox.setVisible(false);
        // The picture is emptied as well as hidden, so the image is not held in memory behind a
        // closed panel.
        Image1.setPicture(QImage());
        if (index == 0)
            return true;
    }
    if (Picture4.visible()) {
        Picture4.setVisible(false);
        Textdoc.setText("");
        if (index == 0)
            return true;
    }
    if (Picture2.visible()) {
        Picture2.setVisible(false);
        Picture25.setVisible(false);
        arretermedia();
        forms::cederSiSaisie();
        if (index == 0)
            return true;
    }
    return false;
}

// Gives the ticked rows in ascending order, as indices valid in both List1 and tabfichiers; the
// shorter of the two sets the limit. It is a snapshot: after a row is removed, the indices behind
// it no longer match.
std::vector<int> FrmRecherche::coches()
{
    std::vector<int> liste;
    const int n = std::min(List1.listCount(), nbfichiers());
    for (int i = 0; i < n; ++i)
        if (List1.selected(i))
            liste.push_back(i);
    return liste;
}

// Disables the form while a copy runs, because the copy lets events through and a click could
// otherwise start a second command. Each call with true needs one with false, or the finder stays
// disabled.
void FrmRecherche::occupe(bool oui)
{
    if (oui) {
        setEnabled(false);
        Animat1.play();
        Animat1.setVisible(true);
        Animat1.zorder(0);
    } else {
        Animat1.stop();
        Animat1.setVisible(false);
        setEnabled(true);
    }
    forms::cederSiSaisie();
}

void FrmRecherche::collecter()
{
    // A search needs a tree entry of type 2, the type all the folder commands ask for, and a start
    // path on show in Text6.
    if (Dirbox1.typefichier != 2 || cp1252::trim(Text6.text()).empty())
        return;
    // Only the answer 7 carries on; any other leaves the results as they were. The other
    // confirmations in these commands follow the same rule.
    if (dialogues.choix(textepropre(442), textepropre(18)) != 7)
        return;
    setEnabled(false);
    forms::doEvents();
    // The search fills its own table in r and not the member, so the list and tabfichiers stay
    // empty together while events run during the walk.
    Recherche r;
    r.motifrecherche = motifdefiltre(Combo1.text());
    r.fragmentrecherche = cp1252::trim(Text1.text());
    r.ceder = cederrecherche;
    viderresultats();
    std::string depart = Dirbox1.cheminfichier;
    Text6.setText(Vexo::traduirechemin(1, depart));
    Animat1.play();
    Animat1.setVisible(true);
    Animat1.zorder(0);
    List1.setVisible(false);
    forms::doEvents();
    // recherche_ makes the running search reachable from the rest of the form. It points at a
    // local variable, so it must be null again before this method returns.
    recherche_ = &r;
    etatachange(true);
    chercherdossier(r, depart);
    recherche_ = nullptr;
    // Closed by the main window during the walk: nothing of it is left.
    if (!isLoaded() || arretrecherche != 0)
        return;
    tabfichiers = std::move(r.tabfichiers);
    std::vector<std::string> noms;
    noms.reserve(tabfichiers.size());
    for (const std::string& chemin : tabfichiers)
        noms.push_back(extrairenom(chemin));
    // Records that all rows are ticked, so the next "tick all" command unticks them.
    if (!tabfichiers.empty())
        etatselection = 1;
    if (List1.listCount() == 0) {
        // Every box ticked as its row is put in.
        List1.addItems(noms, !tabfichiers.empty());
    } else {
        List1.addItems(noms);
        if (!tabfichiers.empty())
            List1.setSelectedTous(true);
    }
    Animat1.stop();
    Animat1.setVisible(false);
    List1.setVisible(true);
    setEnabled(true);
    forms::doEvents();
}

void FrmRecherche::copierfichiers()
{
    if (Dirbox2.typefichier != 2 || tabfichiers.empty())
        return;
    const std::string cible = avecbarre(Dirbox2.cheminfichier);
    if (estdossierautorise(cible) == 0)
        return;
    if (dialogues.choix(textepropre(509) + " " + Dirbox2.Nomfichier, textepropre(18)) != 7)
        return;
    std::vector<CopieFichier> copies;
    // All source and destination paths are worked out before the first copy. A source "C:\a\b.txt"
    // with the target "D:\x\" gives "D:\x\b.txt".
    for (int i : coches()) {
        const std::string& source = tabfichiers[std::size_t(i)];
        copies.push_back({source, cible + cp1252::trim(extrairenom(source))});
    }
    occupe(true);
    // False because the files keep their names; only names made up by a batch go through
    // nomvalide.
    const BilanCopie bilan = copier(copies, false);
    occupe(false);
    dialogues.message(textecopie(bilan));
}

// The copies made, each existing destination put to the user; the event
// loop runs after each file.
// New names of a batch (`nouveaunom`) are checked first: one that does
// not suit is left out without a question.
BilanCopie FrmRecherche::copier(const std::vector<CopieFichier>& copies, bool nouveaunom)
{
    // One checker serves the whole run. The second callback holds it by reference, which works
    // because the callbacks are used before this method returns.
    DossiersAutorises autorises;
    return copieravecconflits(
        copies,
        [this](const std::string& destination) {
            // The question's box is owned by this window, which a copy
            // disables: it would take no click.
            const bool actif = enabled();
            setEnabled(true);
            const ReponseConflit r = dialogues.conflit(
                "\xAB " + chemins::nomFichier(destination) + " \xBB existe d\xE9j\xE0 dans \xAB " +
                chemins::nomFichier(chemins::dossierParent(destination)) + " \xBB.");
            // The finder may have been closed while the question was open, so its enabled state is
            // put back only if it is still loaded.
            if (isLoaded())
                setEnabled(actif);
            forms::cederSiSaisie();
            return r;
        },
        [nouveaunom, &autorises](const std::string& destination) {
            forms::cederSiSaisie();
            // Returning false leaves this one file out. The name is tested first, so an unsuitable
            // one never reaches the folder check, where only -1 lets the copy through.
            if (nouveaunom && !nomvalide(chemins::nomFichier(destination)))
                return false;
            return autorises.verifier(destination) == -1;
        });
}

// The target folder goes to the trash (for good where the trash cannot
// take it, as the question says first).
void FrmRecherche::supprimerrepertoire()
{
    // No folder name in the target tree means there is nothing to delete.
    if (Dirbox2.Nomfichier.empty())
        return;
    std::string chemin = Dirbox2.cheminfichier;
    if (estdossierautorise(chemin) == 0)
        return;
    // "C:\Docs\" becomes "C:\Docs", and the trash test, the delete and the final check all use
    // that same form.
    if (!chemin.empty() && chemin.back() == '\\')
        chemin.pop_back();
    // Found out once, before the question, so that what the user agrees to and what is then done
    // cannot differ.
    const bool corbeille = corbeille::peutRecevoir(chemin);
    if (dialogues.choix(textepropre(499) + " : " + Dirbox2.Nomfichier +
                            (corbeille ? "" : avertissementdefinitif),
                        textepropre(18)) != 7)
        return;
    // Rows may point into the folder about to go, so the results are emptied before the delete.
    viderresultats();
    Text6.setText("");
    forms::cederSiSaisie();
    if (corbeille)
        corbeille::deplacer(chemin);
    else
        supprimearbre(chemin);
    // Success is judged by whether the folder is still on disk, which covers both ways of
    // deleting. The tree node is removed only after that.
    if (fichiers::existe(chemin)) {
        dialogues.message("Le r\xE9pertoire n'a pas pu \xEAtre supprim\xE9.");
        return;
    }
    Dirbox2.suprimerrep(Dirbox2.NNode);
    Text7.setText("");
    // The search tree can show the same folder, so it is rebuilt too.
    Dirbox1.refresh2();
    Dirbox1.BuildDriveList();
    Text6.setText("");
    Text7.setText(Vexo::traduirechemin(1, Dirbox2.cheminfichier));
    forms::cederSiSaisie();
}

// Switches all ticks on or off according to etatselection, not by looking at the rows: 1 unticks
// everything and becomes 0, any other value ticks everything and becomes 1. Single ticks made by
// hand do not enter into it here.
void FrmRecherche::selection()
{
    if (tabfichiers.empty())
        return;
    // Hidden while the boxes change, so the list is not redrawn row by row.
    List1.setVisible(false);
    forms::cederSiSaisie();
    const bool cocher = etatselection != 1;
    List1.setSelectedTous(cocher);
    etatselection = cocher ? 1 : 0;
    List1.setVisible(true);
    forms::cederSiSaisie();
}

// The ticked files go to the trash; an entry whose file stays keeps its
// place in the list.
void FrmRecherche::supprimerfichiers()
{
    if (tabfichiers.empty())
        return;
    const std::vector<int> liste = coches();
    // Where each file goes, as the question tells it: to the trash, or for
    // good where the trash cannot take it.
    std::vector<bool> corbeilles;
    bool definitif = false;
    for (int i : liste) {
        corbeilles.push_back(corbeille::peutRecevoir(tabfichiers[std::size_t(i)]));
        definitif = definitif || !corbeilles.back();
    }
    if (dialogues.choix(textepropre(25) + (definitif ? avertissementdefinitif : ""), textepropre(18)) != 7)
        return;
    setEnabled(false);
    forms::cederSiSaisie();
    // Indexed by row in tabfichiers, whereas corbeilles is indexed by position in liste; hence
    // both k and i in the loop below.
    std::vector<bool> supprime(tabfichiers.size(), false);
    DossiersAutorises autorises;
    for (std::size_t k = 0; k < liste.size(); ++k) {
        const int i = liste[k];
        const std::string& chemin = tabfichiers[std::size_t(i)];
        // An empty path or a refused folder skips just this file, which keeps its mark at false
        // and so its place in the list.
        if (chemin.empty() || autorises.verifier(chemin) != -1)
            continue;
        // Uses the answer stored before the question, so a file announced for the trash is not
        // deleted for good instead.
        if (corbeilles[k] ? corbeille::deplacer(chemin) : fichiers::supprimerFichier(chemin))
            supprime[std::size_t(i)] = true;
        forms::cederSiSaisie();
    }
    std::vector<std::string> restants;
    int retires = 0;
    for (std::size_t i = 0; i < tabfichiers.size(); ++i) {
        if (!supprime[i]) {
            restants.push_back(std::move(tabfichiers[i]));
            continue;
        }
        // Each removal moves the later rows up by one, which retires makes up for. With rows 1 and
        // 3 deleted, the calls are removeItem(1) and then removeItem(3 - 1), that is 2.
        List1.removeItem(int(i) - retires);
        ++retires;
    }
    // Replaced in one go once the matching rows are out, which brings the table and the list back
    // into step.
    tabfichiers = std::move(restants);
    setEnabled(true);
    forms::cederSiSaisie();
}

void FrmRecherche::creerrepertoire()
{
    if (Dirbox2.Nomfichier.empty())
        return;
    const std::string parent = avecbarre(Dirbox2.cheminfichier);
    if (estdossierautorise(parent) == 0)
        return;
    if (dialogues.choix(textepropre(361), textepropre(18)) != 7)
        return;
    // The prompt leaves what was typed in reponsedemande, which has to be read before another
    // prompt is opened.
    if (!dialogues.demande(textepropre(361), ""))
        return;
    const std::string nom = cp1252::trim(reponsedemande);
    if (nom.empty())
        return;
    // Checked before the name is joined to the parent path, so an unsuitable name never becomes
    // part of a path.
    if (!nomvalide(nom)) {
        dialogues.message(std::string(messagenominvalide));
        return;
    }
    const std::string chemin = parent + nom;
    // An existing file or folder of that name ends the command before the results are cleared.
    if (fichiers::existe(chemin))
        return;
    viderresultats();
    Text6.setText("");
    if (!fichiers::creerDossier(chemin))
        return;
    // The target tree gets just the new node under the current one, while the search tree is
    // rebuilt as a whole.
    Dirbox2.creerrep(Dirbox2.NNode, nom);
    forms::cederSiSaisie();
    Dirbox1.refresh2();
    Dirbox1.BuildDriveList();
    Text6.setText("");
    Text7.setText(Vexo::traduirechemin(1, Dirbox2.cheminfichier));
    forms::cederSiSaisie();
}

void FrmRecherche::editerfiltres()
{
    const int16_t reponse = dialogues.choix(textepropre(25), textepropre(458));
    // Three outcomes: 0 changes nothing, 7 removes the extension now in the filter box, and any
    // other answer asks for one to add. The box is refilled only when the change reports success.
    if (reponse == 0)
        return;
    if (reponse == 7) {
        if (retirerextension(fichierextensions(), Combo1.text()))
            listerextensions();
        return;
    }
    if (!dialogues.demande(textepropre(458), ""))
        return;
    if (ajouterextension(fichierextensions(), reponsedemande))
        listerextensions();
}

void FrmRecherche::listerextensions()
{
    // Without the list the filter stays as it was ("*" at first).
    const std::string avant = Combo1.text();
    Combo1.clear();
    Combo1.addItem("*");
    cheminactif = fichierextensions();
    if (!fichiers::estFichier(cheminactif)) {
        Combo1.setText(avant.empty() ? "*" : avant);
        return;
    }
    // The entries of the file come after "*", which is put in first and so is offered even when
    // the file lists nothing.
    for (const std::string& filtre : lireextensions(cheminactif))
        Combo1.addItem(nompropre(filtre));
    // After a successful reload the filter goes back to "*", whatever was chosen before.
    Combo1.setText("*");
}

// One ticked entry is renamed after a question; several open the panel.
void FrmRecherche::renommer()
{
    if (tabfichiers.empty() || List1.listCount() == 0)
        return;
    const std::vector<int> liste = coches();
    if (liste.empty())
        return;
    if (liste.size() > 1) {
        // Label1_Click has just hidden this panel, so it is shown again here. Its commands 9 and
        // 11 then lead to renommerlot, which collects the ticked rows afresh.
        Picture1.setVisible(true);
        Picture1.zorder(0);
        return;
    }
    const int k = liste.front();
    if (estdossierautorise(tabfichiers[std::size_t(k)]) == 0)
        return;
    if (dialogues.choix(textepropre(37) + " : " + List1.list(k), textepropre(18)) != 7)
        return;
    renommerentree(k);
}

// The prompt for entry k's new name, then the rename, which never
// replaces: a name taken or unusable leaves the entry as it was.
bool FrmRecherche::renommerentree(int k)
{
    const std::string ancien = List1.list(k);
    if (!dialogues.demande(textepropre(37), ancien))
        return false;
    const std::string nouveau = cp1252::trim(reponsedemande);
    // An empty or unchanged name counts as giving up and ends without a message.
    if (nouveau.empty() || nouveau == ancien)
        return false;
    std::vector<std::string> chemin{tabfichiers[std::size_t(k)]};
    // The qualifier is needed: inside the class, the member renommerlot(bool) hides the free
    // function of the same name. That function returns how many names it left out, so 0 means the
    // single rename was done.
    if (Module1::renommerlot(chemin, {nouveau}) != 0) {
        dialogues.message(
            "Le fichier n'a pas \xE9t\xE9 renomm\xE9 : ce nom est d\xE9j\xE0 pris ou ne convient pas.");
        return false;
    }
    // The rename has written the new path into the vector. The table and the row's text are
    // updated together so that they go on naming the same file.
    tabfichiers[std::size_t(k)] = chemin.front();
    List1.setList(k, nouveau);
    return true;
}

// The popup menu acts on the list's current entry.
void FrmRecherche::menu_Click(int index)
{
    const int i = List1.listIndex();
    if (tabfichiers.empty() || i < 0 || i >= nbfichiers())
        return;
    // A copy, because the cases below may change or erase the table entry it comes from.
    const std::string chemin = tabfichiers[std::size_t(i)];
    switch (index) {
    case 0:
        if (estdossierautorise(chemin) != 0)
            renommerentree(i);
        break;
    case 1: {
        const bool definitif = !corbeille::peutRecevoir(chemin);
        if (dialogues.choix(textepropre(25) + " " + List1.list(i) + (definitif ? avertissementdefinitif : ""),
                            textepropre(18)) != 7)
            return;
        // Deleting requires -1 from the folder check, while renaming accepts any value but 0.
        if (estdossierautorise(chemin) != -1)
            return;
        if (!(definitif ? fichiers::supprimerFichier(chemin) : corbeille::deplacer(chemin)))
            return;
        // Reached only when the file has really gone; the path and the row leave together,
        // otherwise every later row would stand for the wrong file.
        tabfichiers.erase(tabfichiers.begin() + i);
        List1.removeItem(i);
        forms::cederSiSaisie();
        break;
    }
    case 2: {
        const std::string cible = avecbarre(Dirbox2.cheminfichier);
        if (Dirbox2.cheminfichier.empty() || estdossierautorise(cible) == 0)
            return;
        if (!nomvalide(List1.list(i)))
            return;
        const std::string destination = cible + cp1252::trim(List1.list(i));
        // The question is put only when the destination already exists; a free name is copied
        // without asking.
        if (fichiers::existe(destination) &&
            dialogues.choix(textepropre(32) + " " + List1.list(i), textepropre(18)) != 7)
            return;
        if (!fichiers::estFichier(chemin))
            return;
        fichiers::copier(chemin, destination);
        dialogues.texte(510);
        break;
    }
    case 3:
        // Unlike the other entries of this menu, this one acts on the whole list and not on the
        // current row.
        selection();
        break;
    default:
        break;
    }
    etatachange();
}

// Renames the ticked entries in place, or with copie set copies them into the target folder under
// the new names. Both ways share the options, the confirmation and the computing of names.
void FrmRecherche::renommerlot(bool copie)
{
    if (tabfichiers.empty() || List1.listCount() == 0)
        return;
    const std::vector<int> liste = coches();
    if (liste.empty())
        return;
    OptionsLot o;
    o.numeroter = Check1[0].value() == 1;
    o.prefixe = Check1[1].value() == 1;
    o.separateur = Check1[2].value() == 1;
    o.suffixe = Check1[3].value() == 1;
    o.titre = Check1[4].value() == 1;
    o.effacer = Check1[5].value() == 1;
    o.texteprefixe = Text2.text();
    o.texteseparateur = Text3.text();
    o.textesuffixe = Text4.text();
    o.textetitre = Text5.text();
    o.texteeffacer = Text8.text();
    // Options that do not pass end the command before any question is asked or any file touched.
    if (!lotpermis(o))
        return;
    std::string cible;
    if (copie) {
        // Only the copy needs a target folder; a rename leaves each file where it is.
        if (Dirbox2.typefichier != 2)
            return;
        cible = avecbarre(Dirbox2.cheminfichier);
        if (estdossierautorise(cible) == 0)
            return;
    }
    const std::string premier = copie ? textepropre(509) + " " + Dirbox2.Nomfichier : textepropre(37);
    if (dialogues.choix(premier, textepropre(18)) != 7)
        return;
    Animat1.play();
    Animat1.setVisible(true);
    Animat1.zorder(0);
    forms::cederSiSaisie();
    std::vector<std::string> noms;
    for (int i : liste)
        noms.push_back(List1.list(i));
    // All names are worked out in one call from the names on show. The result runs parallel to
    // liste: nouveaux[k] is the new name for row liste[k].
    const std::vector<std::string> nouveaux = nomslot(o, noms);
    if (copie) {
        std::vector<CopieFichier> copies;
        for (std::size_t k = 0; k < liste.size(); ++k)
            copies.push_back({tabfichiers[std::size_t(liste[k])], cible + nouveaux[k]});
        // True because these names were put together from the panel's texts, so copier tests each
        // with nomvalide.
        const BilanCopie bilan = copier(copies, true);
        Animat1.stop();
        Animat1.setVisible(false);
        dialogues.message(textecopie(bilan));
        forms::cederSiSaisie();
        // The originals have not moved, so the table and the list need no change after a copy.
        return;
    }
    std::vector<std::string> chemins;
    for (int i : liste)
        chemins.push_back(tabfichiers[std::size_t(i)]);
    // Works on a copy of the paths and rewrites the entries it renames, which leaves tabfichiers
    // with the old paths for the comparison below.
    const int ignores = Module1::renommerlot(chemins, nouveaux);
    std::vector<std::pair<int, std::string>> textes;
    for (std::size_t k = 0; k < liste.size(); ++k) {
        const std::size_t i = std::size_t(liste[k]);
        // An unchanged path means the file was left as it was. With rows 0 and 3 ticked and only
        // the first renamed, just row 0 gets a new path and text.
        if (chemins[k] == tabfichiers[i])
            continue;
        tabfichiers[i] = chemins[k];
        textes.emplace_back(int(i), extrairenom(chemins[k]));
    }
    // The changed rows are handed over in one call, after tabfichiers has been brought up to date.
    List1.remplacerTextes(textes);
    Animat1.stop();
    Animat1.setVisible(false);
    if (ignores > 0)
        dialogues.message(std::to_string(ignores) +
                          (ignores == 1 ? " fichier laiss\xE9" : " fichiers laiss\xE9s") +
                          " tel quel : nom d\xE9j\xE0 pris ou qui ne convient pas.");
    forms::cederSiSaisie();
}

// The search folder with all it holds copied into the target folder; a
// target inside the source is refused.
void FrmRecherche::copierrepertoire()
{
    std::string source = Dirbox1.cheminfichier;
    if (!source.empty())
        source.pop_back();
    const std::string destination = Dirbox2.cheminfichier;
    if (source.empty() || destination.empty())
        return;
    if (estdossierautorise(destination) == 0)
        return;
    // The canonical form resolves links and relative parts, so two spellings of one folder compare
    // equal. Qt returns an empty string for a path that does not exist, which ends the command
    // below.
    const QString s = QFileInfo(chemins::versLocal(source)).canonicalFilePath();
    const QString d = QFileInfo(chemins::versLocal(destination)).canonicalFilePath();
    if (s.isEmpty() || d.isEmpty())
        return;
    // The added "/" keeps neighbours apart: "C:/Docs/sub" lies inside "C:/Docs", but "C:/Docs2"
    // does not, although it begins with the same characters.
    if (d == s || d.startsWith(s + "/")) {
        dialogues.message("Un r\xE9pertoire ne peut pas \xEAtre copi\xE9 dans lui-m\xEAme.");
        return;
    }
    if (dialogues.choix(textepropre(511), textepropre(18)) != 7)
        return;
    operationfichiers(source, destination, operationcopier);
    forms::cederSiSaisie();
    // Either tree may be showing the target folder, so both are rebuilt to bring in the new one.
    for (controls::Dirbox* arbre : {&Dirbox1, &Dirbox2}) {
        arbre->refresh2();
        arbre->BuildDriveList();
    }
    Text7.setText("");
    forms::cederSiSaisie();
}

} // namespace Module1
