/*
 * Narrows a folder tree one level at a time until a single rich text file is turned into an HTML
 * fragment. remplirthemes fills the first list, choisircategorie the second, choisirlivre with
 * remplirpages the third, and importerpage converts the page clicked. The steps are linked by
 * clecategorie_, dossierlivre_ and pages_, so each relies on the state left by the one before. The
 * result is put in cdhtml before the form unloads, since the caller reads it from there.
 */
#include "tools/web/dialogs/frmrtfhtm.h"

#include "common/nompropre.h"
#include "dialogs/apparence.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/ocx/rtf_lecteur.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/web/dialogs/presentation.h"
#include "tools/web/page/livrehtml.h"
#include "tools/web/page/nettoyage.h"

#include <QTextDocument>

namespace Module1
{

FrmRTFhtm::FrmRTFhtm() : Form("FrmRTFhtm")
{
    FlatBtn1.onClick = [this] {
        cdhtml.clear();
        unload();
    };
    Docfav.onBarSelected = [this](controls::cToolBoxBar&) { Bbureau3.Clear(); };
    Docfav.onItemClick = [this](std::optional<controls::cToolItem>& article, int, int, float, float) {
        if (article)
            choisircategorie(article->Key().valeur);
    };
    // With no row selected, nom stays empty and choisirlivre returns without touching the page
    // list.
    Bbureau3.onClick = [this] {
        std::string nom;
        const int i = Bbureau3.ListIndex();
        if (i >= 0)
            Bbureau3.ItemText(i, nom);
        choisirlivre(nom);
    };
    Docmenu.onItemClick = [this](std::optional<controls::cToolItem>& article, int, int, float, float) {
        if (article)
            importerpage(article->Key().valeur);
    };
}

std::string FrmRTFhtm::racinebibliotheque()
{
    return dossierracine + "\\COMMON\\data\\rtfbook";
}

void FrmRTFhtm::concevoir()
{
    // Cleared first, so that a dialog closed without an import cannot hand back the fragment of an
    // earlier showing.
    cdhtml.clear();
    presenterdialogue(*this, 14595, 6720, ancredroite, ancrehaut);
    // The three lists share the width of 14595: 360 + 4515 leaves 180 before 5055, and 9720 + 4515
    // leaves a right margin of 360. Widening one means moving the next ones.
    Docfav.move(360, 360, 4515, 5400);
    Bbureau3.move(5055, 360, 4500, 5400);
    Docmenu.move(9720, 360, 4515, 5400);
    Docfav.setImageList(&images_);
    Docmenu.setImageList(&images_);
    Bbureau3.SetImageList(&images_);
    Bbureau3.setItemTextLeft(26);
    boutonplat(FlatBtn1);
    FlatBtn1.move(360, 6000, 1650, 330);
    FlatBtn1.setCaption(texte(18));
    Check1.setCaption("Mode texte");
    Check1.move(2160, 6030, 2655, 255);
    Check1.setValue(0);
    remplirthemes();
    forms::cederSiSaisie();
}

// Rebuilds the whole tree from disk and forgets every choice, since the old keys may name folders
// that are gone.
void FrmRTFhtm::remplirthemes()
{
    controls::viderbarres(Docfav.Bars());
    Bbureau3.Clear();
    controls::viderbarres(Docmenu.Bars());
    clecategorie_.clear();
    dossierlivre_.clear();
    pages_.clear();
    const std::string racine = racinebibliotheque();
    auto barres = Docfav.Bars();
    for (const std::string& theme : dossiersvisibles(racine)) {
        auto barre = barres.Add(cp1252::upper(theme), {}, nompropre(theme), -1).valeur;
        auto articles = barre ? barre->Items().valeur : std::nullopt;
        const std::string dossiertheme = chemins::joindre(racine, theme);
        // The item key is the category's full path, which choisircategorie uses directly as a
        // folder; only the caption is made presentable.
        for (const std::string& categorie : dossiersvisibles(dossiertheme))
            if (articles)
                articles->Add(chemins::joindre(dossiertheme, categorie), {}, nompropre(categorie), 0);
    }
    Docfav.Refresh();
}

// Dropping dossierlivre_ here also disables the pages still shown from the previous book:
// importerpage refuses them until a book is chosen again.
void FrmRTFhtm::choisircategorie(const std::string& cle)
{
    clecategorie_ = cp1252::trim(cle);
    dossierlivre_.clear();
    Bbureau3.Clear();
    // The folder is tested again because it may have vanished since the list was filled.
    if (clecategorie_.empty() || !fichiers::estDossier(clecategorie_))
        return;
    for (const std::string& livre : dossiersvisibles(clecategorie_))
        Bbureau3.AddItem(nompropre(livre), 1, 1);
}

void FrmRTFhtm::choisirlivre(const std::string& nom)
{
    const std::string t = cp1252::lower(cp1252::trim(nom));
    if (t.empty() || clecategorie_.empty())
        return;
    // The shown name stands for the folder whatever its capitals.
    dossierlivre_.clear();
    // Compares with the real folder names instead of building a path from the caption, so "Mon
    // Livre" finds the folder "mon livre". Without a match dossierlivre_ stays empty and the page
    // list stays blank.
    for (const std::string& livre : dossiersvisibles(clecategorie_))
        if (cp1252::lower(livre) == t)
            dossierlivre_ = chemins::joindre(clecategorie_, livre);
    controls::viderbarres(Docmenu.Bars());
    pages_.clear();
    remplirpages();
}

void FrmRTFhtm::remplirpages()
{
    if (dossierlivre_.empty())
        return;
    auto barres = Docmenu.Bars();
    for (const std::string& section : dossiersvisibles(dossierlivre_)) {
        const std::string clesection = cp1252::upper(cp1252::trim(section));
        auto barre = barres.Add(clesection, {}, nompropre(section), -1).valeur;
        auto articles = barre ? barre->Items().valeur : std::nullopt;
        const std::string dossiersection = chemins::joindre(dossierlivre_, section);
        // In section "Cours", "intro.rtf" loses its four last characters and gets the key
        // "COURS:INTRO", while pages_ keeps the path with its real spelling. importerpage puts the
        // key it receives in capitals too, so both sides must keep the same form.
        for (const std::string& f : fichiers::lister(dossiersection, "*.rtf", fichiers::Sorte::Fichiers)) {
            const std::string page = cp1252::trim(f.substr(0, f.size() - 4));
            const std::string cle = clesection + ":" + cp1252::upper(page);
            pages_[cle] = chemins::joindre(dossiersection, f);
            if (articles)
                articles->Add(cle, {}, nompropre(page), 0);
        }
    }
    Docmenu.Refresh();
}

void FrmRTFhtm::importerpage(const std::string& cle)
{
    // A page of no book chosen imports nothing.
    const auto page = pages_.find(cp1252::upper(cp1252::trim(cle)));
    // pages_ can still hold the entries of the former book after a new category is clicked, hence
    // the test on dossierlivre_ as well as on the key.
    if (dossierlivre_.empty() || page == pages_.end())
        return;
    forms::Screen::setMousePointer(11);
    forms::cederSiSaisie();
    std::string rtf;
    QTextDocument document;
    // The conversion is tried only if the file could be read; a failure of either ends in an empty
    // html, treated like an empty page.
    const bool lu = fichiers::lire(page->second, rtf) && ocx::rtf::lire(rtf, document);
    std::string html = lu && !document.isEmpty() ? pageweb::htmllivre(document) : std::string();
    // The pointer is restored before the early return below, otherwise an empty page would leave
    // it changed.
    forms::Screen::setMousePointer(0);
    // An empty page leaves the dialog open.
    if (html.empty())
        return;
    const bool modetexte = Check1.value() == 1;
    // The bold pass works on the cleaned fragment and runs in text mode alone, so its order after
    // nettoyerhtml matters.
    cdhtml = pageweb::nettoyerhtml(std::move(html), modetexte);
    if (modetexte)
        cdhtml = pageweb::grasdansparagraphes(std::move(cdhtml));
    unload();
    forms::cederSiSaisie();
}

} // namespace Module1
