// The resources view's explorer bar (docmodele(3)): one bar per sub-folder
// of the program's data folder, one item per file, and the three viewers
// (picture, text, rich text) that show the file an item names, and the
// panel's commands on its themes, its files and its archive.
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "common/operationfichiers.h"
#include "desk/fichiers/suppression.h"
#include "platform/forms/ecran.h"
#include "start/globales.h"
#include "start/textes.h"

#include "common/preparerimage.h"
#include "controls/toolboxbar.h"
#include "controls/toolboxbar_barre.h"
#include "controls/toolboxbar_barres.h"
#include "controls/toolboxbar_element.h"
#include "controls/toolboxbar_elements.h"
#include "platform/forms/application.h"
#include "platform/forms/scrollbar.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/ocx/editeurcode.h"
#include "platform/ocx/richtextbox.h"
#include "platform/text/cp1252.h"

#include <QImage>

#include <algorithm>

namespace Module1
{

namespace
{

// The three bytes are equal, so the value gives the same grey whether red or blue is stored first.
constexpr uint32_t grisclair = 14671839; // red, green and blue 223

// The comparison is exact, case included, so callers pass text already in lower case.
bool parmi(const std::string& extension, std::initializer_list<const char*> liste)
{
    return std::any_of(liste.begin(), liste.end(), [&](const char* e) { return extension == e; });
}

} // namespace

// 0 none, 1 the picture viewer, 2 the text viewer, 3 the rich-text viewer.
void FrmVexo::choisirvisionneuse(int n)
{
    // Hiding all three first keeps at most one viewer visible, and any number other than 1, 2 or 3
    // leaves none.
    forms::PictureBox& image = controle<forms::PictureBox>("picScrollbox", 0);
    ocx::EditeurCode& texte = Code15(2);
    ocx::RichTextBox& riche = controle<ocx::RichTextBox>("Text3");
    image.setVisible(false);
    texte.setVisible(false);
    riche.setVisible(false);
    if (n == 1)
        image.setVisible(true);
    else if (n == 2)
        texte.setVisible(true);
    else if (n == 3)
        riche.setVisible(true);
}

// Choosing a bar records it as the current theme for the panel's commands, which read numbarre 0
// as no theme chosen, and hides the viewer of the last file.
void FrmVexo::barreressources(controls::cToolBoxBar& barre)
{
    selressources.clebarre = barre.Key().valeur;
    selressources.numbarre = int16_t(barre.Index().valeur);
    choisirvisionneuse(0);
}

// An item of the resources bar shown in the viewer its extension calls for.
void FrmVexo::articleressources(const controls::cToolItem& article)
{
    selressources.titrefichier = article.Caption().valeur;
    selressources.clefichier = article.Key().valeur;
    selressources.numfichier = int16_t(article.Index().valeur);
    if (selressources.numfichier == 0)
        return;
    // An item without an owner bar leaves the recorded theme as it was.
    if (auto barre = article.OwnerBar().valeur) {
        selressources.clebarre = barre->Key().valeur;
        selressources.numbarre = int16_t(barre->Index().valeur);
    }
    // The key doubles as a relative path with a colon as separator: IMAGES:VACANCES.JPG becomes
    // images\vacances.jpg under the data folder once lowered.
    std::string relatif = selressources.clefichier;
    std::replace(relatif.begin(), relatif.end(), ':', '\\');
    const std::string chemin = cp1252::lower(cp1252::trim(dossierressources + "\\" + cp1252::trim(relatif)));
    // Only the last three characters are compared, dot or not, which is why the lists hold odd
    // entries: page.html gives "tml" and a.js gives ".js".
    const std::string extension = chemin.size() >= 3 ? chemin.substr(chemin.size() - 3) : chemin;
    if (parmi(extension, {"jpg", "bmp", "gif", "png"})) {
        choisirvisionneuse(1);
        afficherimage(chemin);
        return;
    }
    if (parmi(extension, {"txt", "dat", "php", "htm", "tml", ".js", "asm", "mic"})) {
        choisirvisionneuse(2);
        ocx::EditeurCode& texte = Code15(2);
        std::string octets;
        // A missing or unreadable file, or one under 2 or over 65000 bytes, shows as empty text.
        // Otherwise the last two bytes are cut off whatever they are: a 10-byte file shows its
        // first 8.
        if (!fichiers::estFichier(chemin) || !fichiers::lire(chemin, octets) || octets.size() < 2 ||
            octets.size() > 65000)
            octets.clear();
        else
            octets.resize(octets.size() - 2);
        // Set even when empty, or the text of the item shown before would stay in the viewer.
        texte.setText(octets);
        texte.refresh();
        return;
    }
    // Other kinds, such as wav, get no viewer, but the item stays selected and can still be
    // renamed or deleted.
    if (extension != "rtf") {
        choisirvisionneuse(0);
        return;
    }
    choisirvisionneuse(3);
    ocx::RichTextBox& riche = controle<ocx::RichTextBox>("Text3");
    riche.setFocus();
    riche.setSelStart(int(riche.text().size()));
    if (fichiers::estFichier(chemin) && riche.loadFile(chemin)) {
        // The colour applies to the selection, so the whole text is selected, coloured and
        // deselected, with the viewer hidden meanwhile.
        riche.setVisible(false);
        riche.setSelStart(0);
        riche.setSelLength(int(riche.text().size()));
        riche.setSelColor(grisclair);
        riche.setSelLength(0);
        riche.setVisible(true);
    } else {
        // When the file is missing or fails to load, the pane is emptied and its character
        // settings put back, so nothing carries over from the document shown before.
        riche.setText("");
        riche.setSelItalic(false);
        riche.setSelBold(false);
        riche.setSelUnderline(false);
        riche.setSelBullet(false);
        riche.setSelFontName("Arial");
        riche.setSelFontSize(10);
        riche.setSelColor(grisclair);
    }
    riche.refresh();
}

namespace
{

constexpr int iconeressource = 47;

} // namespace

// Runs one command of the panel, chosen by its index. Each checks its preconditions and returns
// without a change if one fails, then works on the disk, then brings the bar and the selection
// into line with it. The selection is held by reference, so writing to s changes selressources
// itself.
void FrmVexo::commanderessources(int index)
{
    SelectionBarre& s = selressources;
    controls::cToolBoxBarCollection barres = docmodele(3).Bars();
    const std::string racine = dossierressources + "\\";
    // Only the answer 7 goes ahead; any other, including the 0 of a closed dialog, counts as a
    // refusal.
    const auto confirmer = [this](int bouton, const std::string& objet, const std::string& chemin) {
        return dialogues.choix(0, {texte(bouton) + " : " + objet + mentiondefinitive(chemin), texte(18)}) ==
               7;
    };
    // The list redrawn and the theme left chosen without a file.
    const auto oublierfichier = [&] {
        // The theme's key and number are kept, so another file can be imported into it straight
        // away.
        docmodele(3).Refresh();
        s.clefichier.clear();
        s.titrefichier.clear();
        s.numfichier = 0;
        choisirvisionneuse(0);
    };
    // This comes before every check, so a command that is then refused or cancelled has still
    // hidden the viewer. Archiving alone leaves it in place.
    if (index != 2)
        choisirvisionneuse(0);
    if (!fichiers::estDossier(dossierressources))
        return;
    switch (index) {
    case 4: {
        const std::string nom = demander(texte(23), "");
        if (nom.empty() || !nomaccepte(nom) || fichiers::existe(racine + nom))
            return;
        // The folder keeps the name as typed, while the bar gets an upper-case key and a caption
        // of its own: Mes Photos gives MES PHOTOS and Mes photos.
        fichiers::creerDossier(racine + nom);
        barres.Add(cp1252::upper(nom), {}, nompropre(cp1252::lower(nom)), -1);
        docmodele(3).Refresh();
        s = {};
        return;
    }
    // Deleting (5) and emptying (1) share this path: both remove the whole folder, and emptying
    // then makes it again.
    case 5:
    case 1: {
        if (s.numbarre == 0)
            return;
        const std::string nom = cp1252::trim(s.clebarre);
        const std::string montre = nompropre(cp1252::lower(nom));
        const std::string dossier = racine + nom;
        // With an empty name the path would be the data folder itself, and everything in it would
        // go. Deleting accepts a theme whose folder is already gone, so its bar can still be
        // removed; emptying needs the folder.
        if (nom.empty() || (index == 1 && !fichiers::estDossier(dossier)))
            return;
        if (!confirmer(index == 5 ? 25 : 151, montre, dossier))
            return;
        forms::Screen::setMousePointer(11);
        if (fichiers::existe(dossier))
            supprimersur(dossier, dossierressources);
        forms::Screen::setMousePointer(0);
        if (index == 5) {
            effacerbarremodeles();
        } else {
            fichiers::creerDossier(dossier);
            // Items are numbered from 1 and close up after a removal, so they are removed from the
            // last down: 3, 2, 1. Counting upwards would skip some.
            if (auto barre = barres.item(double(s.numbarre)).valeur)
                if (auto articles = barre->Items().valeur)
                    for (int i = articles->Count().valeur; i >= 1; --i)
                        articles->Remove(double(i));
            docmodele(3).Refresh();
        }
        s = {};
        return;
    }
    case 2: {
        // The archive in place is replaced only by a whole new one.
        forms::Screen::setMousePointer(11);
        forms::doEvents();
        // The archive lies beside the folder, not in it, so it never packs itself: jeu-ddn goes to
        // jeu-ddn.bin. Text 117 is shown only on success.
        const bool fait = empaqueterdossier(dossierressources, dossierressources + ".bin");
        forms::Screen::setMousePointer(0);
        forms::doEvents();
        if (fait)
            dialogues.texte(117);
        return;
    }
    case 3: {
        const std::string archive = dossierressources + ".bin";
        if (!fichiers::estFichier(archive))
            return;
        // The folder is replaced only once the archive is read whole; the
        // replaced folder goes to the trash.
        forms::Screen::setMousePointer(11);
        forms::doEvents();
        const bool fait = depaqueterdossier(archive, dossierressources);
        forms::Screen::setMousePointer(0);
        if (!fait)
            return;
        // The bar still lists the replaced folder, so it is filled again from the restored one.
        viderbarremodeles();
        dialogues.texte(119);
        return;
    }
    case 0: {
        if (s.numbarre == 0 || s.numfichier == 0)
            return;
        const std::string chemin = cp1252::lower(cp1252::trim(racine + enchemin(s.clefichier)));
        // The file is checked first, so an item whose file is gone raises no question.
        if (!fichiers::estFichier(chemin) || !confirmer(25, s.titrefichier, chemin))
            return;
        supprimersur(chemin, dossierressources);
        // The items after the removed one move up a place, so the recorded file number must then
        // be forgotten.
        if (auto barre = barres.item(double(s.numbarre)).valeur)
            if (auto articles = barre->Items().valeur)
                articles->Remove(double(s.numfichier));
        oublierfichier();
        return;
    }
    case 6: {
        if (s.numbarre == 0)
            return;
        const std::string theme = nompropre(cp1252::lower(s.clebarre));
        if (theme.empty())
            return;
        const std::string source = dialogues.image(lecteurdonnees, "*.*");
        if (source.empty())
            return;
        const std::string nom = demander(texte(139), "");
        if (nom.empty() || !nomaccepte(nom))
            return;
        // Without a backslash rfind gives npos, and adding 1 wraps to 0, which keeps the whole
        // string.
        const std::string fichier = source.substr(source.rfind('\\') + 1);
        // The last four characters of the source are appended to the typed name: photo.jpg
        // imported as Vacances becomes Vacances.jpg, and page.html imported as Accueil becomes
        // Accueilhtml.
        const std::string nouveau =
            nom + (fichier.size() >= 4 ? fichier.substr(fichier.size() - 4) : fichier);
        const std::string cible = racine + theme + "\\" + nouveau;
        // A file of the theme given its own name is left as it is.
        if (!cp1252::equalsNoCase(chemins::versLocal(source).toStdString(),
                                  chemins::versLocal(cible).toStdString()))
            fichiers::copier(source, cible);
        forms::doEvents();
        // The item is added only if the target is on the disk after the copy.
        if (!fichiers::estFichier(cible))
            return;
        if (auto barre = barres.item(double(s.numbarre)).valeur)
            if (auto articles = barre->Items().valeur)
                articles->Add(cp1252::upper(s.clebarre) + ":" + cp1252::upper(nouveau), {}, nompropre(nom),
                              iconeressource);
        docmodele(3).Refresh();
        return;
    }
    case 15: {
        if (s.numbarre == 0 || s.numfichier == 0)
            return;
        const std::string nom = demander(texte(37), s.titrefichier);
        if (nom.empty() || cp1252::equalsNoCase(nom, s.titrefichier) || !nomaccepte(nom))
            return;
        const std::string ancien = cp1252::lower(enchemin(s.clefichier));
        // The name is split after the last backslash so that the replacement below cannot touch
        // the theme's folder: images\photo.jpg splits at 7.
        const std::size_t coupe = ancien.rfind('\\') + 1;
        std::string fichier = ancien.substr(coupe);
        const std::string titre = cp1252::lower(s.titrefichier);
        // Every occurrence of the old title in the file name is replaced: with the title Vacances,
        // vacances.jpg renamed Mer becomes Mer.jpg. The search resumes after the inserted name,
        // otherwise a new name containing the old title, such as photo2 for photo, would loop for
        // ever. An empty title replaces nothing.
        for (std::size_t p = titre.empty() ? std::string::npos : fichier.find(titre); p != std::string::npos;
             p = fichier.find(titre, p + nom.size()))
            fichier.replace(p, titre.size(), nom);
        const std::string nouveau = ancien.substr(0, coupe) + fichier;
        const std::string depuis = cp1252::lower(cp1252::trim(racine + ancien));
        // If the title does not occur in the file name, the new path equals the old one, which
        // exists, so the command stops here.
        if (!fichiers::estFichier(depuis) || fichiers::existe(racine + nouveau))
            return;
        s.titrefichier = nom;
        s.clefichier = nouveau;
        // Back to the colon form that item keys use.
        std::replace(s.clefichier.begin(), s.clefichier.end(), '\\', ':');
        renommefichier(depuis, racine + nouveau);
        if (auto barre = barres.item(double(s.numbarre)).valeur)
            if (auto articles = barre->Items().valeur) {
                articles->Remove(double(s.numfichier));
                // The renamed item goes to the end of the bar, under a new number. It is built
                // from the key and title in the selection, so this must run before oublierfichier
                // clears them.
                articles->Add(s.clefichier, {}, nompropre(s.titrefichier), iconeressource);
            }
        oublierfichier();
        return;
    }
    default:
        return;
    }
}

} // namespace Module1
