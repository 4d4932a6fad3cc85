/*
 * Manages the .avi files of one folder and builds the fragment that inserts one of them. adresse
 * must be set before concevoir, which fills both lists: the shared library on one side, the page's
 * folder on the other. importer copies from the first to the second, renommer and supprimer act on
 * the second, and each of them reads the folder again at the end. The questions go through the
 * dialogues functions, which can be replaced, and exporter alone leaves a fragment in cdhtml.
 */
#include "tools/web/dialogs/frmvideo1.h"

#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "dialogs/apparence.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/questions.h"
#include "tools/web/dialogs/presentation.h"
#include "tools/web/page/fragments.h"
#include "tools/web/page/noms.h"
#include "tools/web/page/tableau.h"

namespace Module1
{

FrmVideo1::FrmVideo1() : Form("FrmVideo1")
{
    FlatBtn1.on(&controls::FlatBtn::onClick, [this](int i) {
        switch (i) {
        case 0:
            cdhtml.clear();
            unload();
            break;
        case 1:
            exporter();
            break;
        case 2:
            importer();
            break;
        case 3:
            renommer();
            break;
        case 4:
            supprimer();
            break;
        }
    });
    // Opening another bar forgets the video chosen, so importer cannot copy one from a bar no
    // longer in view.
    Listvid.onBarSelected = [this](controls::cToolBoxBar&) {
        videochoisie_.clear(), nomvideochoisie_.clear();
    };
    Listvid.onItemClick = [this](std::optional<controls::cToolItem>& article, int, int, float, float) {
        if (article)
            choisirbibliotheque(article->Key().valeur, article->Caption().valeur);
    };
    brancherunites(Check1, Text1[0], Check2, Text1[1]);
    // All three functions need a target before a command runs, since calling an empty
    // std::function throws.
    dialogues.confirmer = [this](const std::string& premier) { return Module1::confirmer(premier, this); };
    dialogues.demande = [this](const std::string& legende, const std::string& depart) {
        return reponse(legende, depart, this);
    };
    dialogues.message = [this](const std::string& m) { affichemessage(m, this); };
}

void FrmVideo1::concevoir()
{
    cdhtml.clear();
    presenterdialogue(*this, 9150, 7170, ancredroite, ancrehaut);
    Listvid.move(360, 360, 4080, 5880);
    Listvid.setImageList(&images_);
    struct Bouton {
        int index;
        float g, h, l;
        int texte;
    };
    // Each row gives the button index, left, top, width and caption number. The index is the one
    // the switch in the constructor tests, so the row starting with 2 is the import button.
    constexpr Bouton boutons[] = {{2, 4680, 360, 1320, 139},
                                  {3, 6060, 360, 1320, 37},
                                  {4, 7440, 360, 1320, 25},
                                  {0, 360, 6580, 1650, 18},
                                  {1, 7140, 6580, 1650, 3}};
    for (const Bouton& b : boutons) {
        boutonplat(FlatBtn1[b.index]);
        FlatBtn1[b.index].move(b.g, b.h, b.l, 330);
        FlatBtn1[b.index].setCaption(texte(b.texte));
    }
    Picture1.setBorderStyle(0);
    Picture1.move(4680, 970, 4080, 4620);
    List1.setBackColor(0xEEEEEE);
    List1.move(-15, -15, 4110, 4650);
    Check1.setCaption("%");
    Check2.setCaption("%");
    Check1.move(4680, 5960, 440, 255);
    Check2.move(6790, 5960, 440, 255);
    Label1[0].move(5160, 5970, 675, 255);
    Label1[1].move(7280, 5970, 705, 255);
    Label1[0].setCaption(texte(310));
    Label1[1].setCaption(texte(311));
    Text1[0].move(5880, 5920, 760, 315);
    Text1[1].move(8010, 5920, 760, 315);
    Text1[0].setText("800");
    Text1[1].setText("600");
    for (int i = 0; i < 2; ++i) {
        Label1[i].setAlignment(2);
        Text1[i].setAlignment(2);
    }
    remplirbibliotheque();
    listervideos();
    forms::cederSiSaisie();
}

void FrmVideo1::remplirbibliotheque()
{
    videochoisie_.clear();
    nomvideochoisie_.clear();
    auto barres = Listvid.Bars();
    // Removes the first bar until none is left; the count is read again at each pass because it
    // shrinks.
    while (barres.Count() > 0)
        barres.Remove(1.0);
    const std::string racine = dossierracine + "\\COMMON\\data\\video";
    for (const std::string& d : dossierssite(racine)) {
        const std::string cle = chemins::joindre(racine, d);
        auto barre = barres.Add(cle, {}, d, -1).valeur;
        auto articles = barre ? barre->Items().valeur : std::nullopt;
        // The key holds the full path, which importer later uses as the source of the copy; the
        // caption loses its extension and becomes the name proposed to the user.
        for (const std::string& f : fichiers::lister(cle, "*.avi", fichiers::Sorte::Fichiers))
            if (articles)
                articles->Add(chemins::joindre(cle, f), {},
                              cp1252::trim(nompropre(f.substr(0, f.size() - 4))), 1);
    }
    Listvid.Refresh();
    forms::cederSiSaisie();
}

// "mon_film.avi" is shown as "mon film". The commands put the underscores and the extension back
// to find the file, so this display and their replaceAll calls must change together.
void FrmVideo1::listervideos()
{
    List1.clear();
    for (const std::string& f : fichiers::lister(adresse, "*.avi", fichiers::Sorte::Fichiers))
        List1.addItem(cp1252::replaceAll(cp1252::trim(f).substr(0, f.size() - 4), "_", " "));
}

void FrmVideo1::choisirbibliotheque(const std::string& cle, const std::string& legende)
{
    videochoisie_ = cle;
    nomvideochoisie_ = legende;
}

// Every new name typed by the user passes through here, for a copy as for a renaming; an empty
// return makes the caller show the invalid name message and stop.
std::string FrmVideo1::fichierde(const std::string& nom) const
{
    const std::string disque = pageweb::nomdisque(nom);
    if (disque.empty())
        return {};
    return chemins::joindre(adresse, disque + ".avi");
}

std::string FrmVideo1::nomchoisi()
{
    const int i = List1.listIndex();
    return i >= 0 ? cp1252::trim(List1.list(i)) : std::string();
}

void FrmVideo1::exporter()
{
    const std::string nom = nomchoisi();
    if (nom.empty())
        return;
    // The fragment gets the bare file name, without the folder, as the list only shows videos of
    // adresse.
    const std::string fichier = cp1252::replaceAll(nom, " ", "_") + ".avi";
    cdhtml = pageweb::fragmentvideo(fichier, cp1252::trim(Text1[0].text()), Check1.value() == 1 ? "%" : "px",
                                    cp1252::trim(Text1[1].text()), Check2.value() == 1 ? "%" : "px");
    unload();
}

// Every question and check comes before the copy, so a refusal at any step leaves the folder
// unchanged.
void FrmVideo1::importer()
{
    if (videochoisie_.empty() || nomvideochoisie_.empty())
        return;
    if (!dialogues.confirmer(texte(139) + " : " + nompropre(nomvideochoisie_)))
        return;
    const auto saisi = dialogues.demande(texte(139), nomvideochoisie_);
    // No answer and a blank answer both cancel the copy.
    if (!saisi || cp1252::trim(*saisi).empty())
        return;
    const std::string cible = fichierde(*saisi);
    if (cible.empty()) {
        dialogues.message(std::string(messagenominvalide));
        return;
    }
    // Serves the question below only; the file written is cible, as fichierde gives it.
    const std::string nom = cp1252::lower(cp1252::trim(*saisi));
    if (fichiers::existe(cible) && !dialogues.confirmer(texte(32) + " : " + nom))
        return;
    // The copy takes the old file's place only once it is whole.
    fichiers::copier(videochoisie_, cible);
    forms::cederSiSaisie();
    listervideos();
}

void FrmVideo1::renommer()
{
    const std::string nom = nomchoisi();
    if (nom.empty() || !dialogues.confirmer(texte(37) + " : " + nompropre(nom)))
        return;
    const auto saisi = dialogues.demande(texte(37), nom);
    if (!saisi)
        return;
    const std::string nouveau = cp1252::lower(cp1252::trim(*saisi));
    // The new name is in lower case, so "Clip" typed again becomes "clip" and goes on as a change
    // of capitals, while "clip" typed again stops here.
    if (nouveau.empty() || nouveau == nom)
        return;
    const std::string source = chemins::joindre(adresse, cp1252::replaceAll(nom, " ", "_") + ".avi");
    const std::string cible = fichierde(nouveau);
    if (cible.empty()) {
        dialogues.message(std::string(messagenominvalide));
        return;
    }
    // Windows file names ignore case, so existe(cible) would find the very file being renamed, and
    // the other branch would offer to replace it and then discard it.
    if (cp1252::equalsNoCase(source, cible)) {
        // Only the capitals change: through a name of its own.
        const std::string passage = cible + ".tarvo-renommage";
        // If the second step fails, the file gets its first name back instead of keeping the
        // temporary one, which does not end in .avi and would not be listed.
        if (fichiers::renommer(source, passage) && !fichiers::renommer(passage, cible))
            fichiers::renommer(passage, source);
    } else {
        if (fichiers::existe(cible)) {
            if (!dialogues.confirmer(texte(32) + " : " + cp1252::replaceAll(nouveau, "_", " ")))
                return;
            // The old file is moved out of the way before the renaming, to the recycle bin when it
            // can take it, otherwise by deletion.
            corbeille::peutRecevoir(cible) ? corbeille::deplacer(cible) : fichiers::supprimerFichier(cible);
        }
        fichiers::renommer(source, cible);
    }
    forms::cederSiSaisie();
    listervideos();
}

void FrmVideo1::supprimer()
{
    const std::string nom = nomchoisi();
    if (nom.empty())
        return;
    const std::string fichier = chemins::joindre(adresse, cp1252::replaceAll(nom, " ", "_") + ".avi");
    // Worked out before the question because the wording depends on it, and used again below so
    // that the action matches what the user was told. The local name does not hide the namespace:
    // a lookup before "::" ignores variables.
    const bool corbeille = corbeille::peutRecevoir(fichier);
    // The literal is cut after \xE9 on purpose: a hexadecimal escape takes all the hex digits that
    // follow, and the "f" of the next part would be read as one.
    if (!dialogues.confirmer(texte(25) + " : " + nompropre(nom) +
                             (corbeille ? ""
                                        : " (d\xE9"
                                          "finitif)")))
        return;
    corbeille ? corbeille::deplacer(fichier) : fichiers::supprimerFichier(fichier);
    forms::cederSiSaisie();
    listervideos();
}

} // namespace Module1
