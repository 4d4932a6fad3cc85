// The book editor's library bars: themes and authors in Docfav, books in
// Bbureau3, the categories and pages of the open folder in Docmenu, and the
// menu entries of each view.
#include "tools/books/frmepub.h"

#include "common/nompropre.h"
#include "desk/etatoutils.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/son/son.h"
#include "start/textes.h"
#include "tools/books/barres.h"
#include "tools/books/bibliotheque.h"
#include "tools/books/pageprotegee.h"

namespace Module1
{

using namespace tools::livres;

// The theme key and index are noted again from the refilled bars, because those held for the old
// list may no longer match a bar.
void FrmEpub::listerthemes()
{
    viderbarres(Docfav);
    remplirthemes(Docfav);
    noterpremierebarre(Docfav, cletheme, indextheme);
    etatachange();
}

// The list is emptied before the selection is tested, so without a theme and an author it ends up
// blank instead of keeping the last author's books.
void FrmEpub::listerlivres()
{
    Bbureau3.Clear();
    if (indextheme == 0 || indexauteur == 0)
        return;
    for (const std::string& livre : livresdauteur(cleauteur))
        Bbureau3.AddItem(livre, 1, 1);
    etatachange();
}

// Rebuilds Docmenu from `defchemin1`, which callers set beforehand. The old bars, selection and
// page go first, so an empty path leaves an empty view. It does not ask about unsaved changes;
// `ouvrirbloc` does that before calling.
void FrmEpub::supbarre1()
{
    viderbarres(Docmenu);
    oubliercategorie();
    razpage();
    if (defchemin1.empty()) {
        Docmenu.Refresh();
        return;
    }
    remplircategories(Docmenu, defchemin1);
    noterpremierebarre(Docmenu, dmt1, dmta1);
    etatachange();
}

// The books listed belong to an author of the theme just left, so they are cleared and their panel
// hidden until `Docfav_ItemClick` shows it again.
void FrmEpub::Docfav_BarSelected(controls::cToolBoxBar& barre)
{
    noterbarre(barre, cletheme, indextheme);
    Bbureau3.Clear();
    Picture4.setVisible(false);
    etatachange();
}

void FrmEpub::Docfav_ItemClick(const controls::cToolItem& item)
{
    // `listerlivres` reads the author's key and both indexes, so the item is noted before it runs.
    noteritem(item, {nomauteur, cleauteur, indexauteur}, cletheme, indextheme);
    if (indexauteur != 0)
        listerlivres();
    defchemin1.clear();
    Picture4.setVisible(true);
    etatachange();
}

void FrmEpub::garderordrepages()
{
    if (defchemin1.empty())
        return;
    controls::cToolBoxBarCollection barres = Docmenu.Bars();
    bool garde = true;
    for (int n = 1; n <= barres.Count(); ++n) {
        auto barre = barres.item(double(n)).valeur;
        if (!barre)
            continue;
        auto items = barre->Items().valeur;
        if (!items)
            continue;
        std::vector<std::string> pages;
        for (int i = 1; i <= items->Count().valeur; ++i)
            if (auto item = items->item(double(i)).valeur) {
                const std::string cle = item->Key().valeur;
                // Keeps what follows the first colon: "contes:loup" gives "loup". Without a colon,
                // npos + 1 wraps to 0 and the whole key is kept.
                pages.push_back(cp1252::lower(cle.substr(cle.find(':') + 1)));
            }
        // The call stands left of `&&`, so a failure in one category does not stop the next ones
        // from being written; one message then covers them together.
        garde =
            garderordre(defchemin1 + "\\" + cp1252::lower(cp1252::trim(barre->Key().valeur)), pages) && garde;
    }
    if (!garde)
        dialogues.message("L'ordre des pages n'a pas pu \xEAtre enregistr\xE9.");
}

void FrmEpub::Docmenu_BarSelected(controls::cToolBoxBar& barre)
{
    noterbarre(barre, dmt1, dmta1);
    etatachange();
}

void FrmEpub::Docmenu_ItemClick(const controls::cToolItem& item)
{
    arreteparole();
    // Asked before the item is noted: after "Annuler", `dmt3`, `clepage` and `indexpage` still
    // describe the page being edited.
    if (!confirmerperte())
        return;
    noteritem(item, {dmt3, clepage, indexpage}, dmt1, dmta1);
    if (indexpage == 0)
        return;
    ouvrirpage(cheminpage(defchemin1, clepage));
}

// Loads a page file into Textdoc: a protected page asks its pass word; a
// wrong one, a cancelled prompt or an unreadable file give a blank page
// and no page selected.
void FrmEpub::ouvrirpage(const std::string& chemin)
{
    std::string octets;
    if (!fichiers::estFichier(chemin) || !fichiers::lire(chemin, octets)) {
        razpage();
        return;
    }
    if (!estprotegee(octets)) {
        // The flag covers both the text and the caret change, and `modifie_` is cleared only after
        // them, so a page just loaded counts as unchanged.
        chargement_ = true;
        Textdoc.setTextRTF(octets);
        Textdoc.setSelStart(0);
        chargement_ = false;
        modifie_ = false;
        afficheselection();
        etatachange();
        return;
    }
    Ouverture o;
    if (const std::optional<std::string> mdp = motdepasse(false)) {
        o = ouvrirprotegee(octets, *mdp, tools::livres::clechiffreur);
        if (o.etat == Ouverture::MotDePasseFaux) {
            // `motdepasse` offers the remembered word as its starting text, so a wrong one is
            // forgotten here and not proposed again.
            motdepasse_.clear();
            dialogues.texte(374);
        }
    }
    if (o.etat != Ouverture::Ouverte) {
        // With no page shown, the selection must go too, or deleting and renaming would still act
        // on the page that failed to open.
        dmt3.clear();
        clepage.clear();
        indexpage = 0;
        razpage();
        etatachange();
        return;
    }
    razpage();
    chargement_ = true;
    Textdoc.setTextRTF(o.rtf);
    Textdoc.setSelStart(0);
    chargement_ = false;
    modifie_ = false;
    afficheselection();
    etatachange();
}

std::optional<std::string> FrmEpub::motdepasse(bool confirmer)
{
    std::optional<std::string> reponse = dialogues.demande(texte(394), motdepasse_, true, confirmer);
    if (!reponse)
        return std::nullopt;
    // A blank reply counts as cancelled and leaves the remembered word alone; " abc " is kept as
    // "abc".
    const std::string mdp = cp1252::trim(*reponse);
    if (mdp.empty())
        return std::nullopt;
    motdepasse_ = mdp;
    return mdp;
}

// Entries 5..19 are the book view's, 57..66 the library view's.
void FrmEpub::basculermenu(int vue)
{
    MMenub1.changeButton(1, [&](ocx::Toolbar::Bouton& b) {
        auto montrer = [&b](int premiere, int derniere, bool oui) {
            // Entries count from 1 and the vector from 0; the range stops at the menu's size.
            for (int i = premiere; i <= derniere && i <= int(b.menu.size()); ++i)
                b.menu[std::size_t(i - 1)].visible = oui;
        };
        montrer(5, 19, vue != 0);
        montrer(57, 66, vue == 0);
        montrer(53, 53, vue == 0 && menuprogrammes == 1);
        if (menuprogrammes == 0) {
            montrer(22, 22, false);
            montrer(20, 20, vue == 0);
        }
        montrer(1, 1, vue == 0);
        montrer(3, 3, vue == 0);
        b.menu[3].texte = texte(vue == 0 ? 302 : 180);
    });
}

void FrmEpub::afficherbibliotheque()
{
    livrebiblio = 0;
    supbarre1();
    listerthemes();
    Bbureau3.Clear();
    razpage();
    Picture10.setVisible(true);
    Textdoc.setVisible(false);
    Picture1.setVisible(false);
    Picture4.setVisible(false);
    basculermenu(0);
}

} // namespace Module1
