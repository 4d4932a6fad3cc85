// The documentation pane's page commands (Toolbar3 from button 8): a
// picture at the caret, new page, store, rename and delete a page, create,
// delete and rename a theme, the backup page and the page view; and the
// documentation folders' command (btoolbar7(16)): create, rename, delete.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "common/operationfichiers.h"
#include "common/preparerimage.h"
#include "controls/toolboxbar.h"
#include "controls/toolboxbar_barre.h"
#include "controls/toolboxbar_barres.h"
#include "controls/toolboxbar_element.h"
#include "controls/toolboxbar_elements.h"
#include "desk/fichiers/notesmemo.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/gdi/metafichiers.h"
#include "platform/ocx/richtextbox.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"

#include <QImage>

namespace Module1
{

namespace
{

// The whole name is compared without regard to letter case: "TARVO" matches, "Tarvo2" does not.
// Blanks count, so callers pass a trimmed name.
bool fintarvo(const std::string& nom)
{
    return cp1252::lower(nom) == "tarvo";
}

} // namespace

// The page kept in a work file renamed over the old one.
bool FrmVexo::stockerdoc3(const std::string& chemin)
{
    // The pane is written as RTF, not as plain text, so that fonts, alignment and pictures come
    // back when the page is read.
    return fichiers::ecrire(chemin, controle<ocx::RichTextBox>("Doc3").textRTF());
}

// The page and theme are those selected in explorer bar 2. A case that returns early was cancelled
// or refused and skips the closing doEvents; the others break and reach it.
void FrmVexo::Toolbar3_Page(int bouton)
{
    ocx::RichTextBox& doc = controle<ocx::RichTextBox>("Doc3");
    // A reference: refairebarredocs and viderbarredocs change the selection while a case runs. The
    // theme and page names below are copies, so they keep the values from before the command.
    const SelectionBarre& s = selbarres[2];
    // The bar's key is in capitals, so it is lowered before nompropre gives it its folder's form:
    // "GUIDE" becomes "Guide".
    const std::string theme = nompropre(cp1252::lower(s.clebarre));
    const std::string dossiertheme = dossierdoc + theme + "\\";
    const std::string page = nompropre(cp1252::lower(s.titrefichier));
    // True for answer 7 alone; another answer, or a closed dialogue that gives another number,
    // counts as a refusal.
    auto confirmer = [&](int legende, const std::string& quoi, const std::string& suffixe = {}) {
        return dialogues.choix(0, {textepropre(legende) + " : " + quoi + suffixe, textepropre(18)}) == 7;
    };
    switch (bouton) {
    case 9: {
        const std::string choisi = dialogues.image(lecteurdonnees, "*.cbm;*.jpg;*.bmp;*.gif;*.wmf");
        // Lowered so that the extension test below also accepts "PHOTO.WMF"; a cancelled choice
        // arrives here as an empty string.
        const std::string chemin = cp1252::lower(cp1252::trim(choisi));
        doc.setFocus();
        if (chemin.empty() || !fichiers::estFichier(chemin))
            return;
        // The length is tested first because size() - 4 would wrap around on a path shorter than
        // four characters.
        const bool metafichier = chemin.size() >= 4 && chemin.compare(chemin.size() - 4, 4, ".wmf") == 0;
        const QImage image = metafichier ? gdi::lireMetafichier(std::string_view(chemin))
                                         : QImage(chemins::versLocal(Vexo2::preparerimage(chemin)));
        // A picture that could not be read gives a null image, and the page then stays as it was.
        if (!image.isNull())
            doc.insererImage(image);
        forms::doEvents();
        return;
    }
    case 11: {
        if (theme.empty())
            return;
        const auto nom = nommemo(38, "");
        if (!nom)
            return;
        const std::string fichier = dossiertheme + *nom + ".rtf";
        // Tested before anything is written: stockerdoc3 replaces an existing file, so a name
        // already taken would cost the other page its text.
        if (fichiers::existe(fichier)) {
            dialogues.texte(183);
            return;
        }
        // Stored before the bar is rebuilt, because refairebarredocs looks for the new name among
        // the refilled articles in order to select it.
        stockerdoc3(fichier);
        refairebarredocs(*nom, false);
        break;
    }
    case 12: {
        if (theme.empty() || page.empty() || !confirmer(40, page))
            return;
        const std::string fichier = dossiertheme + page + ".rtf";
        // This command stores over an existing page and does not create one: if the file has gone
        // since it was listed, message 133 is shown instead.
        if (!fichiers::estFichier(fichier))
            dialogues.texte(133);
        else
            stockerdoc3(fichier);
        break;
    }
    case 13: {
        const std::string ancien = cp1252::trim(s.titrefichier);
        if (theme.empty() || ancien.empty())
            return;
        const auto nom = nommemo(38, ancien);
        // A change of letter case alone ends here; past this point the existence test could find
        // the page itself and report its own name as taken.
        if (!nom || cp1252::equalsNoCase(*nom, ancien))
            return;
        if (fichiers::existe(dossiertheme + *nom + ".rtf")) {
            dialogues.texte(183);
            return;
        }
        renommefichier(dossiertheme + ancien + ".rtf", dossiertheme + *nom + ".rtf");
        refairebarredocs(*nom, false);
        break;
    }
    case 14: {
        const std::string fichier = dossiertheme + page + ".rtf";
        // The empty names are tested before the question, so nothing is asked when no page is
        // selected.
        if (theme.empty() || page.empty() || !confirmer(25, page, suffixedefinitif(fichier)))
            return;
        jeter(fichier, dossierdoc);
        forms::doEvents();
        refairebarredocs({}, true);
        break;
    }
    case 16: {
        const auto nom = nommemo(23, "");
        // An existing theme of that name ends the command without a message, unlike a page name
        // that is taken, which shows 183.
        if (!nom || fichiers::existe(dossierdoc + *nom))
            return;
        forms::doEvents();
        if (!creerdossierdemande(dossierdoc + *nom, *nom))
            return;
        forms::doEvents();
        initpolicesdocs(2);
        viderbarredocs();
        break;
    }
    case 17: {
        const std::string dossier = dossierdoc + theme;
        // The empty theme must be tested first: dossier would then be dossierdoc itself, and the
        // deletion would take the whole documentation folder.
        if (theme.empty() || !fichiers::estDossier(dossier) ||
            !confirmer(25, theme, suffixedefinitif(dossier)))
            return;
        jeter(dossier, dossierdoc);
        forms::cederSiSaisie();
        viderbarredocs();
        docmodele(2).Refresh();
        initpolicesdocs(2);
        break;
    }
    case 18: {
        if (theme.empty() || !fichiers::estDossier(dossierdoc + theme) || !confirmer(37, theme))
            return;
        const auto nom = nommemo(37, theme);
        if (!nom || cp1252::equalsNoCase(*nom, theme))
            return;
        renommefichier(dossierdoc + theme, dossierdoc + *nom);
        forms::doEvents();
        viderbarredocs();
        initpolicesdocs(2);
        docmodele(2).Refresh();
        break;
    }
    case 20:
        forms::doEvents();
        // An open tool is closed first, which also runs its callback: with tictac at 5, fermconf
        // runs before page 13 is opened.
        if (tictac != 0)
            Form_Click();
        ouvrirpage(13);
        break;
    case 22:
        vuepage();
        break;
    default:
        break;
    }
    forms::doEvents();
}

// Explorer bar 2 again after a new page, a new name (the page chosen under
// `nom`) or a deletion (the pane emptied), its bar kept.
void FrmVexo::refairebarredocs(const std::string& nom, bool supprime)
{
    SelectionBarre& s = selbarres[2];
    // Number and key are copied out before viderbarredocs, which resets the selection; they are
    // written back once the bars are filled again.
    const int16_t numbarre = s.numbarre;
    const std::string clebarre = s.clebarre;
    controls::ToolBoxBarCtl& barre = docmodele(2);
    // Hidden while its bars are rebuilt; the last line shows it again whether or not the old bar
    // was found.
    barre.setVisible(false);
    forms::doEvents();
    viderbarredocs();
    if (supprime)
        initpolicesdocs(2);
    controls::cToolBoxBarCollection barres = barre.Bars();
    // The bar is found again by its position, which holds because the callers changed pages inside
    // a theme and not the list of themes.
    if (auto b = barres.item(double(numbarre)).valeur) {
        b->setSelected(true);
        s.numbarre = numbarre;
        s.clebarre = clebarre;
        if (!supprime)
            if (auto articles = b->Items().valeur)
                for (int i = 1; i <= articles->Count().valeur; ++i) {
                    auto a = articles->item(double(i)).valeur;
                    // Letter case is ignored because the caption may be written differently from
                    // the typed name. Without a match the bar stays selected with no page.
                    if (a && cp1252::equalsNoCase(a->Caption().valeur, nom)) {
                        a->setSelected(true);
                        s.titrefichier = a->Caption().valeur;
                        s.clefichier = a->Key().valeur;
                        // Positions count from 1: with the pages Intro and Suite, choosing Suite
                        // stores 2.
                        s.numfichier = int16_t(i);
                        break;
                    }
                }
    }
    barre.setVisible(true);
}

// Button 22: the page as a 10300-twip column centred in the panel, or the
// pane across the panel again.
void FrmVexo::vuepage()
{
    ocx::RichTextBox& doc = controle<ocx::RichTextBox>("Doc3");
    const long w = long(Picture3(3).width());
    forms::doEvents();
    // The pane's left edge is the only record of the current view: 3940 is the full pane, and 4000
    // or more means the page view.
    if (doc.left() >= 4000) {
        doc.setLeft(3940);
        doc.setWidth(std::max(0L, w - 3940 - 40));
        doc.setRightMargin(int(doc.width() - 360));
    } else {
        // Half of what the panel has beyond 3940 + 10300. For w = 20000, d is 2880: left 6820,
        // width 13180, so the pane ends at the panel's edge, and the right margin of 10300 leaves
        // d free beside the text.
        const long d = (w - 14240) / 2;
        doc.setLeft(float(3940 + d));
        doc.setWidth(float(10300 + d));
        doc.setRightMargin(int(doc.width() - d));
    }
    forms::doEvents();
}

// btoolbar7(16): the documentation folders (collections) created, renamed
// or deleted; "Tarvo", the system's own, is neither renamed nor deleted.
void FrmVexo::dossiersdocumentation()
{
    const std::string nom = cp1252::trim(Combo1(11).text());
    forms::doEvents();
    const std::string racine = dossierdonnees + "\\documentation\\";
    // Makes folder n the current one. dossierdoc is set before viderbarredocs, which fills the bar
    // from it. The path keeps the name as given while the list shows its nompropre form: "guide"
    // is shown as "Guide".
    auto finir = [&](const std::string& n) {
        listerdocs();
        controle<ocx::RichTextBox>("Doc3").setText("");
        Combo1(11).setText(nompropre(n));
        dossierdoc = racine + n + "\\";
        viderbarredocs();
    };
    // Here 6, 7 and 8 stand for the first three captions, create, rename and delete; in the
    // two-caption questions below, 7 is the agreement.
    switch (dialogues.choix(1, {textepropre(192), textepropre(37), textepropre(25), textepropre(18)})) {
    case 6: {
        if (dialogues.choix(0, {textepropre(23), textepropre(18)}) != 7)
            return;
        const auto n = nommemo(192, "");
        if (!n)
            return;
        if (fichiers::estDossier(racine + *n)) {
            dialogues.texte(115);
            return;
        }
        if (!creerdossierdemande(racine + *n, *n))
            return;
        finir(*n);
        return;
    }
    case 7: {
        // An empty name or Tarvo ends the command before the second question is asked.
        if (nom.empty() || fintarvo(nom) ||
            dialogues.choix(0, {textepropre(37) + " : " + nom, textepropre(18)}) != 7)
            return;
        const auto n = nommemo(37, nom);
        // This comes before the folder test, which would otherwise find the folder itself when
        // just the letter case differs.
        if (!n || cp1252::equalsNoCase(*n, nom))
            return;
        if (fichiers::estDossier(racine + *n)) {
            dialogues.texte(115);
            return;
        }
        renommefichier(racine + nom, racine + *n);
        finir(*n);
        return;
    }
    case 8: {
        const std::string dossier = racine + nom;
        // An empty name must be refused first, since dossier would then be the root that holds
        // every documentation folder.
        if (nom.empty() || fintarvo(nom) ||
            dialogues.choix(
                0, {textepropre(25) + " : " + nom + suffixedefinitif(dossier), textepropre(18)}) != 7)
            return;
        jeter(dossier, racine);
        forms::cederSiSaisie();
        // The current folder has just gone, so the pane falls back on Tarvo, which this command
        // refuses to delete.
        finir("Tarvo");
        return;
    }
    default:
        return;
    }
}

} // namespace Module1
