// The book editor's commands: the menu's entries and the button row.
#include "tools/books/frmebook.h"
#include "tools/books/frmepub.h"
#include "tools/books/frmlecebook.h"
#include "tools/books/lecturevoix.h"

#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "common/preparerimage.h"
#include "desk/etatoutils.h"
#include "dialogs/frmimp.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/gdi/metafichiers.h"
#include "platform/media/parole.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/son/son.h"
#include "script/instructions/transmit.h"
#include "script/runwindow/liensbureau.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/books/bibliotheque.h"
#include "tools/books/disposition.h"
#include "tools/books/pageprotegee.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace Module1
{

using namespace tools::livres;

void FrmEpub::xvoc_Click(int index)
{
    switch (index) {
    case 0: {
        // Only the left edge, the width and the right margin change, the zone being computed from
        // the left of `Shape4_0`; top and height are passed back as they are.
        const Zonetexte z = zonepleine(int32_t(Shape4_0.left()));
        Textdoc.move(float(z.gauche), Textdoc.top(), float(z.largeur), Textdoc.height());
        Textdoc.setRightMargin(z.margedroite);
        break;
    }
    case 1: {
        const Zonetexte z = zonepage(int32_t(Shape4_0.left()));
        Textdoc.move(float(z.gauche), Textdoc.top(), float(z.largeur), Textdoc.height());
        Textdoc.setRightMargin(z.margedroite);
        break;
    }
    case 2:
        chapitre();
        break;
    case 3:
        menulivre();
        break;
    case 4:
        chercher();
        break;
    case 5:
        lirehautvoix();
        break;
    case 6:
        arreteparole();
        stocker(true);
        break;
    case 7:
        arreteparole();
        renommerpage();
        break;
    case 8:
        arreteparole();
        supprimerpage();
        break;
    case 9: {
        // The question comes before anything is released: "Annuler" leaves the window open and any
        // reading aloud running. The tool is given back before the window unloads.
        if (!confirmerperte())
            return;
        arreteparole();
        rendreoutilactif();
        forms::doEvents();
        unload();
        fermerparlutilisateur();
        break;
    }
    default:
        break;
    }
    etatachange();
}

void FrmEpub::MMenub1_ButtonMenuClick(int bouton, int entree)
{
    const ocx::Toolbar::Bouton* b = MMenub1.button(bouton);
    // `entree` counts from 1 and is used below as `entree - 1`, so 0 and values past the menu's
    // end are turned away first.
    if (!b || entree < 1 || entree > int(b->menu.size()))
        return;
    arreteparole();
    // In this menu entry 1 lists the bank anew. The others carry no tag, so the file name is
    // rebuilt from the caption: "calcul" runs "calcul.bin".
    if (bouton == 3) {
        if (entree == 1)
            listerbanqueg();
        else
            execbanque(1, b->menu[std::size_t(entree - 1)].texte + ".bin");
        return;
    }
    if (bouton != 1)
        return;
    // Entries 23 to 52 carry the bank-B programs, the others a command key.
    if (entree >= 23 && entree <= 52)
        lancerbanqueb(entree);
    else
        commande(b->menu[std::size_t(entree - 1)].cle);
}

// The key "mesdoc" works both ways: with the library showing (`Picture10` visible) it opens the
// chosen book, otherwise it returns to the library. An unknown key only lets pending events run.
void FrmEpub::commande(const std::string& cle)
{
    if (cle == "blocnote")
        ouvrirbloc();
    else if (cle == "mesdoc")
        Picture10.visible() ? ouvrirlivre() : retourbibliotheque();
    else if (cle == "decrypte")
        pageblanche();
    else if (cle == "stocker")
        stocker(false);
    else if (cle == "supprimer")
        supprimerpage();
    else if (cle == "renommer")
        renommerpage();
    else if (cle == "import")
        importer();
    else if (cle == "export")
        exporter();
    else if (cle == "imprime")
        imprimer();
    else if (cle == "titre")
        editeurgraphique();
    else if (cle == "image")
        insererimage();
    else if (cle == "documentation")
        documentation();
    else if (cle == "impepub")
        importerepub();
    else if (cle == "ctheme")
        creercategorie();
    else if (cle == "eftheme")
        supprimercategorie();
    else if (cle == "creertheme")
        creertheme();
    else if (cle == "suptheme")
        supprimertheme();
    else if (cle == "creercat")
        creerauteur();
    else if (cle == "supcat")
        supprimerauteur();
    else if (cle == "creerrep")
        creerlivre();
    else if (cle == "suprep")
        supprimerlivre();
    else
        forms::doEvents();
    etatachange();
}

// « Enregistrer les modifications ? » before unsaved changes go: true when
// the caller may go on (stored, or the user chose not to).
bool FrmEpub::confirmerperte()
{
    // Nothing is asked while the editor is hidden, even if the flag is still set.
    if (!modifie_ || !Textdoc.visible())
        return true;
    switch (dialogues.choix(2, {"Oui", "Non", "Annuler"}, "Enregistrer les modifications ?")) {
    case 6:
        // The answer is that of `stocker`: giving up at its name or pass word prompt also stops
        // the caller, and the changes stay in the editor.
        return stocker(false);
    case 7:
        // Clearing the flag keeps a second check in the same action from asking again.
        modifie_ = false;
        return true;
    default:
        return false;
    }
}

// ---- Views.

void FrmEpub::vuelivre()
{
    Picture10.setVisible(false);
    Picture4.setVisible(false);
    Textdoc.setVisible(true);
    Picture1.setVisible(true);
    basculermenu(1);
}

void FrmEpub::ouvrirbloc()
{
    if (!confirmerperte())
        return;
    // Made on demand, before `supbarre1` reads the notebook's categories from it.
    fichiers::creerChemin(dossierbloc());
    vuelivre();
    defchemin1 = dossierbloc();
    // At 0, `stocker` writes notebook pages plain without offering a pass word; `ouvrirlivre` sets
    // 1, which brings that choice.
    livrebiblio = 0;
    supbarre1();
}

std::string FrmEpub::livrechoisi()
{
    // An empty result means no book is chosen, and callers must test it before building a path,
    // since an empty name would point at the author's own folder.
    std::string nom;
    if (Bbureau3.ListIndex() < 0 || !Bbureau3.ItemText(Bbureau3.ListIndex(), nom).ok())
        return {};
    return cp1252::lower(cp1252::trim(nom));
}

void FrmEpub::ouvrirlivre()
{
    const std::string nom = livrechoisi();
    if (nom.empty() || cleauteur.empty())
        return;
    defchemin1 = cleauteur + "\\" + nom;
    livrebiblio = 1;
    supbarre1();
    vuelivre();
}

void FrmEpub::lirelivre()
{
    const std::string nom = livrechoisi();
    if (nom.empty() || cleauteur.empty())
        return;
    Frmlecebook& r = forms::instance<Frmlecebook>();
    // The reader is one shared window; if it is already loaded nothing happens. Its path is set
    // before the modal `show`, which returns only once the window is closed.
    if (r.isLoaded())
        return;
    r.chemi = cp1252::lower(cp1252::trim(cleauteur)) + "\\" + nom;
    r.srf = 0;
    r.show(forms::Modal, this);
}

void FrmEpub::retourbibliotheque()
{
    if (!confirmerperte())
        return;
    Picture10.setVisible(true);
    Picture4.setVisible(false);
    Textdoc.setVisible(false);
    Picture1.setVisible(false);
    livrebiblio = 1;
    basculermenu(0);
    // An empty path means no folder is open: `creercategorie`, `couverture` and `garderordrepages`
    // then do nothing.
    defchemin1.clear();
}

// ---- Library folders.

// Makes a folder of the library; a refused name says why and makes nothing.
bool FrmEpub::creer(const std::string& parent, const std::string& nom)
{
    switch (creerdossier(parent, nom)) {
    case Creation::Faite:
        return true;
    case Creation::NomInvalide:
        dialogues.message(std::string(messagenominvalide));
        return false;
    default:
        return false;
    }
}

bool FrmEpub::creerbarre(controls::ToolBoxBarCtl& liste, const std::string& dossier)
{
    const std::optional<std::string> r = dialogues.demande(texte(23), "", false, false);
    if (!r || cp1252::trim(*r).empty())
        return false;
    const std::string nom = cp1252::trim(*r);
    // The folder is made first, so a refused or failed creation leaves the list as it was.
    if (!creer(dossier, nom))
        return false;
    liste.Bars().Add(clebarre(nom), {}, nompropre(nom), -1);
    liste.Refresh();
    return true;
}

// Keys and indexes are cleared together: the guards test the index against 0 while the paths are
// built from the key.
void FrmEpub::oubliertheme()
{
    cletheme.clear();
    cleauteur.clear();
    nomauteur.clear();
    indextheme = indexauteur = 0;
    Bbureau3.Clear();
}

void FrmEpub::oubliercategorie()
{
    dmt1.clear();
    clepage.clear();
    dmt3.clear();
    dmta1 = indexpage = 0;
}

void FrmEpub::creertheme()
{
    if (!creerbarre(Docfav, racinebibliotheque()))
        return;
    // The new bar is added but not chosen; the user has to pick a theme before an author can be
    // created.
    oubliertheme();
}

void FrmEpub::creerauteur()
{
    if (indextheme == 0)
        return;
    // The theme's folder name is derived from its key as `supprimerbarre` does it; both must agree
    // to reach the same folder.
    const std::string theme = nompropre(cp1252::lower(cletheme));
    if (theme.empty())
        return;
    const std::optional<std::string> r = dialogues.demande(texte(178), "", false, false);
    if (!r || cp1252::trim(*r).empty())
        return;
    const std::string nom = cp1252::trim(*r);
    const std::string dossier = racinebibliotheque() + "\\" + theme;
    if (!creer(dossier, nom))
        return;
    if (auto barre = Docfav.Bars().item(double(indextheme)).valeur)
        if (auto items = barre->Items().valeur)
            items->Add(dossier + "\\" + nom, {}, nompropre(nom), 0);
    Docfav.Refresh();
    Bbureau3.Clear();
}

void FrmEpub::creerlivre()
{
    if (indextheme == 0 || indexauteur == 0)
        return;
    const std::string auteur = cp1252::lower(cp1252::trim(cleauteur));
    if (!fichiers::estDossier(auteur))
        return;
    const std::optional<std::string> r = dialogues.demande(texte(361), "", false, false);
    if (!r)
        return;
    const std::string nom = nomlivre(*r);
    if (nom.empty() || !creer(auteur, nom))
        return;
    // A new book gets a first category of its own name: "contes" also makes "contes\contes". The
    // result is not tested, as the book itself already exists.
    creer(auteur + "\\" + nom, nom);
    listerlivres();
}

void FrmEpub::creercategorie()
{
    // The test on `defchemin1` comes first, so no name is asked while no folder is open.
    if (defchemin1.empty() || !creerbarre(Docmenu, defchemin1))
        return;
    oubliercategorie();
}

// The one confirmation of a deletion; it says when the item cannot go to
// the trash and would be deleted for good.
bool FrmEpub::confirmersuppression(const std::string& nom, const std::string& chemin)
{
    std::string legende = texte(25) + " : " + nom;
    std::string question;
    if (!corbeille::peutRecevoir(chemin))
        question = "La corbeille ne peut pas le recevoir : il sera supprim\xE9 d\xE9"
                   "finitivement.";
    // Only answer 7 confirms; any other keeps the item.
    return dialogues.choix(0, {legende, texte(18)}, question) == 7;
}

// Deletes a folder or page of the library or the notebook: to the trash,
// or for good where the trash cannot take it. Nothing outside them.
bool FrmEpub::supprimerarbre(const std::string& chemin)
{
    // Paths here are built from list keys, so they are checked against both roots before any
    // deletion is tried.
    if (!dansdossier(chemin, racinebibliotheque()) && !dansdossier(chemin, dossierbloc()))
        return false;
    if (corbeille::peutRecevoir(chemin))
        return corbeille::deplacer(chemin);
    if (fichiers::estFichier(chemin))
        return fichiers::supprimerFichier(chemin);
    return QDir(chemins::versLocal(chemin)).removeRecursively();
}

bool FrmEpub::supprimerbarre(controls::ToolBoxBarCtl& liste, int barre, const std::string& parent,
                             const std::string& cle)
{
    if (barre == 0)
        return false;
    const std::string nom = nompropre(cp1252::lower(cle));
    const std::string chemin = parent + "\\" + nom;
    // An empty name would make the path the parent folder itself, hence the test before all else.
    // The folder's existence is checked next, so the user is asked only about something that is
    // there.
    if (nom.empty() || !fichiers::estDossier(chemin) || !confirmersuppression(nom, chemin))
        return false;
    supprimerarbre(chemin);
    liste.Bars().Remove(double(barre));
    liste.Refresh();
    return true;
}

void FrmEpub::supprimertheme()
{
    if (!supprimerbarre(Docfav, indextheme, racinebibliotheque(), cletheme))
        return;
    // The removed bar's key and index must not survive it: the next bar would take its position
    // and be mistaken for the chosen one.
    oubliertheme();
}

// The item `article` of bar `barre` (both from 1) taken off `liste`.
static void retirerarticle(controls::ToolBoxBarCtl& liste, int barre, int article)
{
    if (auto b = liste.Bars().item(double(barre)).valeur)
        if (auto items = b->Items().valeur)
            items->Remove(double(article));
}

bool FrmEpub::supprimerarticle(controls::ToolBoxBarCtl& liste, int barre, int article, const std::string& nom,
                               const std::string& chemin, bool dossier)
{
    // Existence is tested as a folder or as a file according to `dossier`, and only then is the
    // user asked.
    if (!(dossier ? fichiers::estDossier(chemin) : fichiers::estFichier(chemin)) ||
        !confirmersuppression(nom, chemin))
        return false;
    supprimerarbre(chemin);
    retirerarticle(liste, barre, article);
    liste.Refresh();
    return true;
}

void FrmEpub::supprimerauteur()
{
    if (indextheme == 0 || indexauteur == 0)
        return;
    if (!supprimerarticle(Docfav, indextheme, indexauteur, nomauteur, cp1252::lower(cp1252::trim(cleauteur)),
                          true))
        return;
    // The theme stays chosen, so another author can be created or picked in it at once.
    cleauteur.clear();
    nomauteur.clear();
    indexauteur = 0;
    Bbureau3.Clear();
}

void FrmEpub::supprimerlivre()
{
    if (indextheme == 0 || indexauteur == 0)
        return;
    const std::string nom = livrechoisi();
    const std::string chemin = cp1252::lower(cp1252::trim(cleauteur)) + "\\" + nom;
    if (nom.empty() || !fichiers::estDossier(chemin) || !confirmersuppression(nom, chemin))
        return;
    supprimerarbre(chemin);
    // The list is read again from the disk, so it shows what is really left in the author's
    // folder.
    listerlivres();
}

void FrmEpub::supprimercategorie()
{
    if (!supprimerbarre(Docmenu, dmta1, defchemin1, dmt1))
        return;
    oubliercategorie();
}

// ---- Pages.

void FrmEpub::pageblanche()
{
    if (!confirmerperte())
        return;
    // The category stays chosen, so the new page can be stored in it; with `dmt3` empty, `stocker`
    // proposes no name.
    razpage();
    clepage.clear();
    dmt3.clear();
    indexpage = 0;
    Docmenu.Refresh();
    Textdoc.setFocus();
}

void FrmEpub::ajouteritem(const std::string& page)
{
    if (auto barre = Docmenu.Bars().item(double(dmta1)).valeur)
        if (auto items = barre->Items().valeur)
            items->Add(tools::livres::clepage(dmt1, page), {}, nompropre(page), 0);
    Docmenu.Refresh();
    // Adding an item changes the bar, so the order files are written again each time.
    garderordrepages();
}

// Writes the page, plain or sealed under a pass word asked twice; the
// file is replaced only once the new one is whole.
bool FrmEpub::ecrirepage(const std::string& chemin, bool protegee)
{
    const std::string rtf = Textdoc.textRTF();
    if (!protegee)
        return fichiers::ecrire(chemin, rtf);
    const std::optional<std::string> mdp = motdepasse(true);
    // Giving up at the pass word returns false before anything is written, so an existing file
    // stays as it was.
    if (!mdp)
        return false;
    const std::optional<std::string> octets = sceller(rtf, *mdp);
    return octets && fichiers::ecrire(chemin, *octets);
}

// Asks the page's name, then for a library book whether to protect it, writes it, and adds an item
// only for a new file. Each refusal on the way returns false with `modifie_` untouched, which
// `confirmerperte` relies on.
bool FrmEpub::stocker(bool depuisbouton)
{
    if (dmta1 == 0)
        return false;
    // The button ignores a page with no text, while the menu command accepts one.
    if (depuisbouton && cp1252::trim(Textdoc.text()).empty())
        return false;
    if (nompropre(cp1252::lower(dmt1)).empty())
        return false;
    const std::optional<std::string> r = dialogues.demande(texte(39), dmt3, false, false);
    if (!r || cp1252::trim(*r).empty())
        return false;
    const std::string page = cp1252::trim(*r);
    if (!nomvalide(page)) {
        dialogues.message(std::string(messagenominvalide));
        return false;
    }
    const std::string chemin = cheminpagenommee(defchemin1, dmt1, page);
    bool protegee = false;
    if (livrebiblio == 1) {
        const int16_t choix = dialogues.choix(0, {texte(392), texte(393)}, "");
        // 0 gives up and puts the caret back in the page; 7 asks for a protected page and any
        // other answer for a plain one.
        if (choix == 0) {
            Textdoc.setFocus();
            return false;
        }
        protegee = choix == 7;
    }
    // Read before the write: afterwards the file would always exist and a new page would never get
    // its item. Storing under an existing name replaces that page and adds no second item.
    const bool existait = fichiers::existe(chemin);
    if (!ecrirepage(chemin, protegee)) {
        // A protected page also fails when the user gives up at the pass word, so that case
        // returns without an error message.
        if (!protegee)
            dialogues.message("La page n'a pas pu \xEAtre enregistr\xE9"
                              "e.");
        return false;
    }
    modifie_ = false;
    forms::doEvents();
    if (!existait)
        ajouteritem(page);
    dialogues.texte(120);
    return true;
}

void FrmEpub::supprimerpage()
{
    if (dmta1 == 0 || indexpage == 0)
        return;
    if (!supprimerarticle(Docmenu, dmta1, indexpage, dmt3, cheminpage(defchemin1, clepage), false))
        return;
    // Only the page selection goes; the category stays chosen, and nothing here touches the text
    // in the editor.
    clepage.clear();
    dmt3.clear();
    indexpage = 0;
}

void FrmEpub::renommerpage()
{
    if (dmta1 == 0 || indexpage == 0)
        return;
    const std::string chemin = cheminpage(defchemin1, clepage);
    if (!fichiers::estFichier(chemin))
        return;
    if (dialogues.choix(0, {texte(37) + " : " + dmt3, texte(18)}, "") != 7)
        return;
    const std::optional<std::string> r = dialogues.demande(texte(37), dmt3, false, false);
    if (!r)
        return;
    const std::string nom = cp1252::trim(*r);
    // The comparison ignores case, so changing "Loup" to "loup" does nothing.
    if (nom.empty() || cp1252::equalsNoCase(nom, dmt3))
        return;
    if (!nomvalide(nom)) {
        dialogues.message(std::string(messagenominvalide));
        return;
    }
    const std::string nouveau = cheminpagenommee(defchemin1, dmt1, nom);
    // A name already taken is refused, so renaming cannot replace another page.
    if (fichiers::existe(nouveau) || !fichiers::renommer(chemin, nouveau))
        return;
    // The old item is removed while `indexpage` still points at it. The new one goes to the end of
    // the bar: with A, B, C, renaming A to D gives B, C, D, and that order is saved.
    retirerarticle(Docmenu, dmta1, indexpage);
    ajouteritem(nom);
    clepage.clear();
    dmt3.clear();
    indexpage = 0;
    razpage();
}

// A .rtf or .txt file becomes a page of the selected category; a text file
// is read as Windows-1252, its last line end dropped (the export puts it
// back), and stored as RTF. The page in the editor does not change.
void FrmEpub::importer()
{
    if (dmta1 == 0 || nompropre(cp1252::lower(dmt1)).empty())
        return;
    const auto choisi = dialogues.fichier("*.rtf", "*.rtf;*.txt", texte(139));
    if (!choisi)
        return;
    const std::string source = choisi->first + "\\" + choisi->second;
    std::string contenu;
    if (!fichiers::estFichier(source) || !fichiers::lire(source, contenu))
        return;
    const std::optional<std::string> r =
        dialogues.demande(texte(139), nomimport(choisi->second), false, false);
    if (!r)
        return;
    const std::string page = nompropre(cp1252::trim(*r));
    if (page.empty())
        return;
    if (!nomvalide(page)) {
        dialogues.message(std::string(messagenominvalide));
        return;
    }
    if (importtexte(choisi->second)) {
        // Only one line end goes: "a\r\nb\r\n" becomes "a\r\nb". A text ending in a lone "\n" is
        // left whole.
        if (contenu.ends_with("\r\n"))
            contenu.resize(contenu.size() - 2);
        // `TextBox1` serves as the converter from text to RTF and is emptied afterwards, so the
        // page in `Textdoc` is not involved.
        TextBox1.setText(contenu);
        contenu = TextBox1.textRTF();
        TextBox1.setText("");
    }
    const std::string cible = cheminpagenommee(defchemin1, dmt1, page);
    const bool existait = fichiers::existe(cible);
    if (!fichiers::ecrire(cible, contenu)) {
        dialogues.message("La page n'a pas pu \xEAtre enregistr\xE9"
                          "e.");
        return;
    }
    if (!existait)
        ajouteritem(page);
}

// The page written out as RTF, or as its plain text in Windows-1252 ended
// by a line end.
void FrmEpub::exporter()
{
    if (dmta1 == 0 || nompropre(cp1252::lower(dmt1)).empty())
        return;
    const int16_t sorte = dialogues.choix(2, {"RTF", "TXT", texte(18)}, "");
    // 6 is RTF and 7 is TXT; any other answer gives up.
    if (sorte != 6 && sorte != 7)
        return;
    const bool txt = sorte == 7;
    const auto choisi = dialogues.fichier(txt ? "*.txt" : "*.rtf", "*.rtf;*.txt", texte(377));
    if (!choisi || cp1252::trim(choisi->second).empty())
        return;
    const std::string chemin = choisi->first + "\\" + nomexport(cp1252::trim(choisi->second), txt);
    const std::string contenu = txt ? Textdoc.text() + "\r\n" : Textdoc.textRTF();
    if (!fichiers::ecrire(chemin, contenu))
        dialogues.message("Le fichier n'a pas pu \xEAtre \xE9"
                          "crit.");
    forms::doEvents();
}

void FrmEpub::chercher()
{
    const std::string cherche = cp1252::lower(cp1252::trim(Text11.text()));
    if (cherche.empty())
        return;
    // A match is left selected, so starting one past the caret moves on to the next: after a hit
    // at 12 the search resumes at 13. At caret 0 it starts at 0, so a word opening the page is
    // found. It does not wrap round to the start.
    const int depart = Textdoc.selStart() >= 1 ? Textdoc.selStart() + 1 : 0;
    const std::string texte = cp1252::lower(Textdoc.text());
    const std::size_t p = texte.find(cherche, std::size_t(depart));
    if (p == std::string::npos)
        return;
    Textdoc.setFocus();
    Textdoc.setSelStart(int(p));
    Textdoc.setSelLength(int(cherche.size()));
}

// The selection (ten characters at least) stored as a new page of the
// selected category and cut from the page being edited.
void FrmEpub::chapitre()
{
    if (dmta1 == 0)
        return;
    if (Textdoc.selLength() < 10) {
        dialogues.texte(373);
        return;
    }
    // The selection is copied aside with its formatting before the prompt; the new page is written
    // from that copy.
    Textdoc1.setTextRTF(Textdoc.selRTF());
    const std::string depart = texte(390) + " ???";
    const std::optional<std::string> r = dialogues.demande(texte(39), depart, false, false);
    if (!r)
        return;
    const std::string page = cp1252::trim(*r);
    // The proposed name is only a placeholder: validating it unchanged counts as giving up.
    if (page.empty() || page == depart || nompropre(cp1252::lower(dmt1)).empty())
        return;
    if (!nomvalide(page)) {
        dialogues.message(std::string(messagenominvalide));
        return;
    }
    const std::string chemin = cheminpagenommee(defchemin1, dmt1, page);
    const bool existait = fichiers::existe(chemin);
    if (!fichiers::ecrire(chemin, Textdoc1.textRTF())) {
        dialogues.message("La page n'a pas pu \xEAtre enregistr\xE9"
                          "e.");
        return;
    }
    if (!existait)
        ajouteritem(page);
    dialogues.texte(120);
    Textdoc1.setText("");
    // Cut only after the new file is written, so a failed write loses no text. The page being
    // edited now differs from its own file and is marked as changed.
    Textdoc.setSelRTF("");
    modifie_ = true;
}

// The book menu: an ePub of the selected category, or the book's cover.
void FrmEpub::menulivre()
{
    if (dmta1 == 0)
        return;
    const int16_t r = dialogues.choix(2, {texte(386), texte(391), texte(18)}, "");
    // 0 and 8, the third caption, give up; 7 goes to the cover and the remaining answer to the
    // ePub.
    if (r == 0 || r == 8)
        return;
    if (r == 7) {
        couverture();
        return;
    }
    exporterepub();
}

void FrmEpub::exporterepub()
{
    auto barre = Docmenu.Bars().item(double(dmta1)).valeur;
    if (!barre || defchemin1.empty())
        return;
    Frmebook& f = forms::instance<Frmebook>();
    f.typ = 1;
    f.chemin = defchemin1;
    f.nomepub = cp1252::lower(dmt1);
    f.auteur = nompropre(nomauteur);
    f.dialogues = &dialogues;
    // The converter's window is shared, so a list left from an earlier use is emptied before the
    // pages are added in the bar's order.
    f.pages.clear();
    auto items = barre->Items().valeur;
    const int nombre = items ? items->Count().valeur : 0;
    for (int i = 1; i <= nombre; ++i) {
        auto item = items->item(double(i)).valeur;
        if (!item)
            continue;
        // The key "contes:loup" becomes "contes\loup", hence the file "contes\loup.rtf" under the
        // open folder.
        const std::string cle = cp1252::replaceAll(cp1252::lower(item->Key().valeur), ":", "\\");
        const std::string fichier = cp1252::trim(defchemin1 + "\\" + cp1252::trim(cle)) + ".rtf";
        std::string octets;
        // A file that cannot be read is still listed, as not protected.
        const bool protegee = fichiers::lire(fichier, octets) && tools::livres::estprotegee(octets);
        f.pages.push_back({item->Caption().valeur, fichier, protegee});
    }
    f.show(forms::Modal, this);
}

void FrmEpub::importerepub()
{
    if (cleauteur.empty())
        return;
    Frmebook& f = forms::instance<Frmebook>();
    f.typ = 0;
    f.chemin = cp1252::lower(cp1252::trim(cleauteur));
    f.dialogues = &dialogues;
    f.pages.clear();
    f.show(forms::Modal, this);
    // The modal `show` has returned by now, so a book just read in appears in the list.
    listerlivres();
}

// An existing cover opens in the image editor; without one, a .jpg chosen
// among the pictures becomes the book's cover.
void FrmEpub::couverture()
{
    if (defchemin1.empty())
        return;
    const std::string cover = defchemin1 + "\\cover.jpg";
    if (fichiers::estFichier(cover)) {
        // Calling an empty `std::function` throws, so the image editor is tested for before use.
        if (!editeurimage) {
            dialogues.message("Cet outil n'est pas encore disponible.");
            return;
        }
        editeurimage(*this, cover, defchemin1, "cover.jpg");
        return;
    }
    const auto choisi = dialogues.image(dossierdonnees + "\\image\\", "*.jpg");
    if (!choisi)
        return;
    const std::string source = cp1252::trim(cp1252::lower(choisi->first + "\\" + choisi->second));
    // The pattern only guides the chooser, so the extension is checked again; the path was
    // lowered, which lets "PHOTO.JPG" through.
    if (!cp1252::lower(source).ends_with(".jpg") || !fichiers::estFichier(source))
        return;
    if (fichiers::copier(source, cover))
        dialogues.texte(120);
}

// Reads the page aloud from the caret, or the selection; pressed while
// speaking, it only stops.
void FrmEpub::lirehautvoix()
{
    // Qualified because the bare name would find this method, which takes no argument.
    tools::livres::lirehautvoix(Textdoc);
}

void FrmEpub::editeurgraphique()
{
    if (!editeurimage) {
        dialogues.message("Cet outil n'est pas encore disponible.");
        return;
    }
    editeurimage(*this, "", "", "");
}

// A picture file inserted at the caret of the page: metafiles drawn
// through their reader, .cbm and .png through their work files.
void FrmEpub::insererimage()
{
    const auto choisi = dialogues.image(lecteurdonnees, "*.cbm;*.jpg;*.bmp;*.gif;*.wmf");
    if (!choisi) {
        Textdoc.setFocus();
        return;
    }
    // Lowered so that the ".wmf" test below also matches "DESSIN.WMF".
    const std::string chemin = cp1252::trim(cp1252::lower(choisi->first + "\\" + choisi->second));
    if (!fichiers::estFichier(chemin)) {
        Textdoc.setFocus();
        return;
    }
    QImage image;
    if (chemin.ends_with(".wmf"))
        image = gdi::lireMetafichier(chemin);
    else
        image.load(chemins::versLocal(Vexo2::preparerimage(chemin)));
    Textdoc.setFocus();
    if (image.isNull()) {
        dialogues.message("Cette image ne peut pas \xEAtre lue.");
        return;
    }
    // The page counts as changed only when the picture really went in.
    if (Textdoc.insererImage(image))
        modifie_ = true;
}

void FrmEpub::documentation()
{
    if (!Vexo::liensbureau().documentation) {
        dialogues.message("Cet outil n'est pas encore disponible.");
        return;
    }
    Vexo::liensbureau().documentation(*this, dossierdonnees + "\\documentation");
    forms::doEvents();
}

void FrmEpub::imprimer()
{
    if (cp1252::trim(Textdoc.text()).empty()) {
        dialogues.texte(118);
        return;
    }
    Frmimp& imp = forms::instance<Frmimp>();
    imp.oui = 6;
    // The dialog works on the editor's own control through this pointer, set before the modal
    // `show`. The mouse pointer is put back once the dialog is closed.
    imp.source = &Textdoc;
    forms::Screen::setMousePointer(13);
    imp.show(forms::Modal, this);
    forms::Screen::setMousePointer(0);
}

} // namespace Module1
