// The web editor's bars: the menu bar's buttons, the formatting bar, the
// model and table bar with the one-step undo, and the page models.
#include "tools/web/frmdhtml.h"

#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "desk/etatoutils.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/web/dialogs/frmtexte6.h"
#include "tools/web/dialogs/frmtexte7.h"
#include "tools/web/dialogs/presentation.h"
#include "tools/web/page/arbre.h"
#include "tools/web/page/couleurhtml.h"
#include "tools/web/page/noms.h"

namespace Module1
{

namespace
{

using Bouton = ocx::Toolbar::Bouton;
using Entree = ocx::Toolbar::Entree;

// Builds the editor's toolbars and carries out their clicks. Handlers go by a button's position
// counted from 1, hidden separators included, so the order in creerbarres and the case numbers
// must change together. Formatting buttons call memoriserhtml before they act, and the undo button
// loads htmlmemo back, which gives a single step. Models and tables are .mdl and .tab files of the
// chosen site's folder htxbur5, listed in Combo3 and Combo4 and turned back into paths by
// pageweb::fichiernom.
Bouton separateur()
{
    Bouton b;
    b.visible = false;
    return b;
}

Bouton place(int largeur)
{
    Bouton b;
    b.style = 4;
    b.largeur = largeur;
    return b;
}

Bouton bouton(int image, int infobulle, bool visible = true)
{
    Bouton b;
    b.image = image;
    // Text number 0 means the literal "CODE", which button 31 of Toolbar2 shows; the two menu
    // buttons built with 0 clear it again.
    b.infobulle = infobulle > 0 ? texte(infobulle) : "CODE";
    b.visible = visible;
    return b;
}

Entree entree(const char* cle, int n, bool visible = true)
{
    // With n at 0 the text is only a filler "a": hidden entries get theirs when they are filled,
    // and the site menu's separators are turned into "-".
    return {.texte = n > 0 ? texte(n) : "a", .cle = cle, .tag = {}, .visible = visible, .actif = true};
}

// The formatting bar's commands of the page, by button.
const char* commandeformat(int index)
{
    // Positions in Toolbar2; the gaps at 17, 20 and 23 are its hidden separators. Other buttons
    // give nullptr, and the caller then sends no command.
    switch (index) {
    case 14:
        return "justifyLeft";
    case 15:
        return "justifyCenter";
    case 16:
        return "justifyRight";
    case 18:
        return "outdent";
    case 19:
        return "indent";
    case 21:
        return "insertOrderedList";
    case 22:
        return "insertUnorderedList";
    case 24:
        return "bold";
    case 25:
        return "italic";
    case 26:
        return "underline";
    default:
        return nullptr;
    }
}

} // namespace

void FrmDhtml::creerbarres()
{
    Bouton edition = bouton(24, 202);
    edition.style = 5;
    for (const auto& [cle, n] : {std::pair{"page", 700},
                                 {"ecran", 560},
                                 {"image", 171},
                                 {"liaison", 561},
                                 {"rollover", 562},
                                 {"tableau", 565},
                                 {"calque", 566},
                                 {"frame", 567},
                                 {"importer", 691},
                                 {"video", 692}})
        edition.menu.push_back(entree(cle, n));
    // The ten entries above make this separator entry 11 and the thirty hidden ones 12 to 41, the
    // range listeprogmenu fills. An entry added above would shift them away from separateurK,
    // premierK and finK.
    edition.menu.push_back(entree("", 0, false));
    for (int k = 1; k <= 30; ++k)
        edition.menu.push_back(entree("", 0, false)), edition.menu.back().cle = "n" + std::to_string(k);
    Bouton sites = bouton(25, 202);
    sites.style = 5;
    sites.menu = {entree("crtheme", 23),  entree("suptheme", 36),
                  entree("renthm", 698),  entree("", 0),
                  entree("crsite", 568),  entree("supsite", 569),
                  entree("rensite", 699), entree("", 0),
                  entree("crpage", 570),  entree("renpage", 571),
                  entree("suppage", 572), entree("dupliquer", 689),
                  entree("", 0),          entree("scrvexo", 486),
                  entree("vexo", 15),     entree("", 0),
                  entree("archive", 162), entree("gestiis", 0, false),
                  entree("", 0),          entree("graphique", 177),
                  entree("texteed", 302), entree("", 0),
                  entree("doc", 365)};
    // An empty key is what marks a separator here; "gestiis" has a key, so it keeps its filler
    // text and stays hidden.
    for (Entree& e : sites.menu)
        if (e.cle.empty())
            e.texte = "-";
    Bouton banque = bouton(27, 0);
    banque.infobulle.clear();
    banque.style = 5;
    // One visible entry, then hidden ones: the second is the separator and listebanque fills from
    // the third on, as separateurL and premierL expect.
    banque.menu.push_back(entree("", 144));
    for (int k = 2; k <= 35; ++k)
        banque.menu.push_back(entree("", 0, false));
    MMenub.setButtons({edition, separateur(), sites, separateur(), banque, separateur()});

    Bouton programmes = bouton(26, 0);
    programmes.infobulle.clear();
    programmes.style = 5;
    for (int k = 1; k <= 50; ++k) {
        programmes.menu.push_back(entree("", 0, false));
        programmes.menu.back().cle = "a" + std::to_string(k);
    }
    MMenub1.setButtons({programmes});
    MMenub1.setVisible(false);

    // Hidden separators and hidden buttons still take a number: colour, the second last, is 32
    // only because all those before it are counted.
    Toolbar2.setButtons({bouton(2, 554),  bouton(3, 405),        bouton(4, 170),        separateur(),
                         bouton(1, 40),   separateur(),          bouton(5, 557),        bouton(6, 558),
                         separateur(),    bouton(7, 555, false), bouton(8, 556, false), bouton(9, 151, false),
                         separateur(),    bouton(10, 333),       bouton(11, 334),       bouton(12, 335),
                         separateur(),    bouton(13, 574),       bouton(14, 573),       separateur(),
                         bouton(15, 575), bouton(16, 576),       separateur(),          bouton(17, 577),
                         bouton(18, 578), bouton(19, 579),       separateur(),          bouton(20, 580),
                         bouton(21, 581), bouton(22, 582),       bouton(31, 0),         bouton(23, 411),
                         separateur()});

    Bouton modeles = bouton(3, 679);
    modeles.style = 5;
    modeles.menu = {entree("cfonc1", 203), entree("cfonc2", 40), entree("cfonc3", 25)};
    Bouton tableau = bouton(27, 565);
    Bouton defaire = bouton(30, 233);
    defaire.cle = "undo";
    // The model and table lists lie over the two wide places.
    Toolbar1.setButtons({place(6), modeles, place(150), place(6), tableau, place(150), place(6), defaire});
}

void FrmDhtml::Toolbar2_ButtonClick(int index)
{
    masquerpanneaux();
    // From 13 on the buttons work on the page in view 1; in another view the click only gives the
    // focus back.
    if (index >= 13 && vuecourante != 1) {
        donnerfocus();
        return;
    }
    if (cp1252::lower(cp1252::trim(chemin1)) == cp1252::lower(cp1252::trim(lecteurdonnees))) {
        donnerfocus();
        return;
    }
    if ((index == 5 || index == 7) && !pageenedition())
        return;
    // What edits the page waits for the view to have drawn it.
    if (index > 8 && !vueprete())
        return;
    // Taken after the guards, so a refused click doesn't cost the undo text, and before the
    // switch, so it holds the page without the coming edit. A dialog closed without a choice has
    // still used up the step.
    if (index >= 14)
        memoriserhtml();
    switch (index) {
    case 1:
    case 2:
    case 3:
        MMenub1.setVisible(false);
        // Buttons 1, 2 and 3 give views 0, 1 and 2; button 2 therefore leads to the view the
        // formatting buttons need.
        changervue(index - 1);
        break;
    case 5: {
        // The name is only for the question: "Ma_Page.html" becomes "ma page" before nompropre.
        // With no page open it is empty and nothing is asked.
        const std::string nom = cp1252::replaceAll(
            cp1252::replaceAll(cp1252::lower(cp1252::trim(fichierpage)), ".html", ""), "_", " ");
        if (nom.empty())
            return;
        // Only the answer 7 goes on to save, the same test as in supprimermodele.
        if (dialogues.choix(texte(40) + " : " + nompropre(nom), texte(18)) != 7)
            return;
        enregistrerpage();
        break;
    }
    case 7:
        DHTMLEdit1.setShowDetails(!DHTMLEdit1.showDetails());
        break;
    case 8:
        if (vuecourante != 1)
            return;
        DHTMLEdit1.setShowBorders(!DHTMLEdit1.showBorders());
        break;
    case 28:
        donnerfocus();
        if (testerinsertion() == 0)
            DHTMLEdit1.pasteHtml("<BR>-");
        break;
    case 29: {
        Frmtexte7& dialogue = forms::instance<Frmtexte7>();
        // The dialog instance is fetched, not built here, so a result from an earlier showing must
        // be cleared or closing without a choice would insert it again. The modal show returns
        // once the dialog is closed, and only then is rscript read.
        dialogue.rscript.clear();
        // Shape4_3's place is relative to the form, so the form's own is added: a form at 1000 and
        // a shape at 240 give 1240.
        dialogue.ancregauche = int32_t(left() + Shape4_3.left());
        dialogue.ancrehaut = int32_t(top() + Shape4_3.top());
        dialogue.show(forms::Modal, this);
        const std::string html = cp1252::trim(dialogue.rscript);
        if (!html.empty())
            DHTMLEdit1.pasteHtml(html);
        break;
    }
    case 30: {
        // Tested before the dialog opens, so the user isn't asked for something that can't be
        // inserted.
        if (testerinsertion() == 1)
            return;
        Frmtexte6& dialogue = forms::instance<Frmtexte6>();
        dialogue.special.clear();
        dialogue.ancregauche = int32_t(left() + Shape4_3.left());
        dialogue.ancrehaut = int32_t(top() + Shape4_3.top());
        dialogue.show(forms::Modal, this);
        const std::string html = cp1252::trim(dialogue.special);
        if (!html.empty())
            DHTMLEdit1.pasteHtml(html);
        break;
    }
    case 31:
        DHTMLEdit1.pasteHtml("<CODE>CODE</CODE>");
        break;
    case 32: {
        std::string dossier = chemin1;
        // The folder is handed over with exactly one added backslash when it lacks one: "d:\web"
        // becomes "d:\web\", and "d:\web\" stays.
        if (dossier.empty() || dossier.back() != '\\')
            dossier += "\\";
        const auto couleur = choisircouleur(dossier, dernierecouleur_, this);
        // No choice leaves both the page and the remembered colour as they were; a chosen one is
        // where the next dialog starts.
        if (!couleur)
            break;
        dernierecouleur_ = *couleur;
        DHTMLEdit1.execCommand("foreColor", "#" + pageweb::couleurhtml(dernierecouleur_));
        break;
    }
    default:
        if (const char* commande = commandeformat(index))
            DHTMLEdit1.execCommand(commande);
        break;
    }
    donnerfocus();
    etatachange();
}

void FrmDhtml::Toolbar1_ButtonClick(int index)
{
    if (vuecourante != 1)
        return;
    const ocx::Toolbar::Bouton* b = Toolbar1.button(index);
    if (b && b->cle == "undo") {
        if (!htmlmemo.empty())
            chargerhtml(htmlmemo);
        etatachange();
        return;
    }
    const std::string fichier = pageweb::fichiernom(htxbur5, Combo4.text(), ".tab");
    // No table file for the name in Combo4 means nothing to insert.
    if (fichier.empty())
        return;
    std::string tableau;
    fichiers::lire(fichier, tableau);
    tableau = cp1252::trim(tableau);
    if (!tableau.empty() && vueprete())
        DHTMLEdit1.pasteHtml(tableau);
}

void FrmDhtml::Toolbar1_ButtonMenuClick(const std::string& cle)
{
    if (htxbur5.empty())
        return;
    if (cle == "cfonc1")
        chargermodele();
    else if (cle == "cfonc2")
        stockermodele();
    else if (cle == "cfonc3")
        supprimermodele();
    etatachange();
}

void FrmDhtml::listemodeles()
{
    Combo3.clear();
    for (const std::string& nom : pageweb::listenoms(htxbur5, ".mdl"))
        Combo3.addItem(nom);
}

void FrmDhtml::listetableaux()
{
    Combo4.clear();
    for (const std::string& nom : pageweb::listenoms(htxbur5, ".tab"))
        Combo4.addItem(nom);
}

// A model replaces the page in the editor (undoable: the page as it was
// becomes the undo text); the page's file is untouched until saved.
void FrmDhtml::chargermodele()
{
    const std::string fichier = pageweb::fichiernom(htxbur5, Combo3.text(), ".mdl");
    if (fichier.empty())
        return;
    std::string html;
    // An unreadable or blank model is dropped before abandonnerpage, so the user is not asked to
    // give up the page for nothing.
    if (!fichiers::lire(fichier, html) || cp1252::trim(html).empty())
        return;
    if (!abandonnerpage())
        return;
    memoriserhtml();
    // Kept apart from htmlmemo because loading may change that field; put back afterwards, it lets
    // the undo button return to the page the model replaced.
    const std::string annulation = htmlmemo;
    forms::cederSiSaisie();
    chargerhtml(html);
    if (!annulation.empty())
        htmlmemo = annulation;
}

void FrmDhtml::stockermodele()
{
    const auto saisi = dialogues.demande(texte(107), "");
    if (!saisi)
        return;
    const std::string nom = pageweb::nomdisque(*saisi);
    // A blank entry is taken as a cancel and passes silently; only a typed name that nomdisque
    // turns into nothing gets the message.
    if (nom.empty()) {
        if (!cp1252::trim(*saisi).empty())
            dialogues.message(std::string(messagenominvalide));
        return;
    }
    const std::string fichier = htxbur5 + "\\" + nom + ".mdl";
    // A name that already resolves to a model is left alone, so storing never overwrites one, and
    // the new path must lie under chemin2.
    if (!pageweb::fichiernom(htxbur5, nom, ".mdl").empty() || !pageweb::dansracine(fichier, chemin2, false))
        return;
    attendreediteur();
    const std::string html = pagerangee(lirehtml());
    // Empty html is refused with the same message as a failed write; chargermodele would not load
    // such a model anyway.
    if (html.empty() || !fichiers::ecrire(fichier, html + "\r\n")) {
        dialogues.message("Le mod\xE8le n'a pas pu \xEAtre enregistr\xE9.");
        return;
    }
    listemodeles();
}

void FrmDhtml::supprimermodele()
{
    const std::string nom = cp1252::trim(Combo3.text());
    if (nom.empty())
        return;
    // nompropre only dresses the name for the question; the file is looked up below from the name
    // as it stands in Combo3.
    if (dialogues.choix(texte(25) + " : " + nompropre(nom), texte(18)) != 7)
        return;
    const std::string fichier = pageweb::fichiernom(htxbur5, nom, ".mdl");
    if (fichier.empty() || !pageweb::dansracine(fichier, chemin2, false))
        return;
    // The list is read again only after a deletion that succeeded, so a model still on disk stays
    // listed.
    if (supprimer(fichier))
        listemodeles();
}

} // namespace Module1
