// The program manager: the six buttons of the program manager panel make,
// delete and rename the folders of the current bank and the programs of the
// current folder; a new program starts from a skeleton and is saved.
#include "desk/frmlpa3.h"
#include "desk/frmvexo.h"

#include "common/dossiers.h"
#include "common/nompropre.h"
#include "common/operationfichiers.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/motscles.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

// The literal is cut after \xE9 because a hexadecimal escape takes in every hex digit that follows
// it: written in one piece, the "e" of "er" would be read as part of the character code.
constexpr std::string_view messagerefus = "Impossible de cr\xE9"
                                          "er ou de renommer : ";

// The path has no backslash at its end, so callers put one before the name they add.
std::string banque()
{
    return dossierdonnees + "\\vexo\\" + projetcourant;
}

// The separator goes in front of an item, and only once something has been collected: {"a", "b"}
// gives "a\r\nb", with no line break at the end. An empty first item would therefore leave no line
// of its own.
std::string lignes(std::initializer_list<std::string> l)
{
    std::string r;
    for (const std::string& s : l)
        r += (r.empty() ? "" : "\r\n") + s;
    return r;
}

std::string m(Instr i)
{
    return std::string(motcle(i));
}

// The skeletons of a new program: A around a script that the designer
// generated, B for the manager banks and the tool banks N, D, E, F, L, G,
// C for every other bank.
std::string squeletteA(const std::string& genere)
{
    // The generated script is a single item of the list, so line breaks inside it stay as they
    // are, between two "!" lines.
    return lignes({"!\t-------", "!\tTARVO", "!\t--------------", "!", genere, "!",
                   m(Instr::SUBROUTINE) + "(1)", "\t" + m(Instr::CALL) + "(B,0)", m(Instr::ENDSUB) + "(A)"});
}

std::string squeletteB()
{
    const std::string w = "\t" + m(Instr::WINDOW);
    return lignes({"!\t-----", "!\tTARVO", "!\t-----", "!", m(Instr::SUBROUTINE) + "(0)", w + "(F,8,cf)",
                   w + "(K,1,V1,V2)", w + "(G,0,0,260,0,V1-260,V2)", w + "(L,1)", w + "(M,0,1)",
                   m(Instr::ENDSUB) + "(A)", "!", m(Instr::SUBROUTINE) + "(1)",
                   "\t" + m(Instr::CALL) + "(B,0)", m(Instr::ENDSUB) + "(A)"});
}

std::string squeletteC()
{
    const std::string w = "\t" + m(Instr::WINDOW);
    return lignes({"!\t-------", "!\tTARVO", "!\t--------------", "!", m(Instr::SUBROUTINE) + "(0)",
                   "\t" + m(Instr::MENUBAR) + "(B,0,0,1)", w + "(F,2,V1)", w + "(A,800,400)", w + "(D,TARVO)",
                   w + "(K,1,V1,V2)", w + "(G,0,0,0,0,V1,V2)", w + "(H,0,0,V1,V2)", w + "(V)",
                   m(Instr::ENDSUB) + "(A)", "!", m(Instr::SUBROUTINE) + "(1)",
                   "\t" + m(Instr::CALL) + "(B,0)", m(Instr::ENDSUB) + "(A)"});
}

// The project is put in lower case first, so capitals don't matter. "vexo1" counts as a prefix,
// which takes in "vexo1\0\manager2"; the tool banks must match whole, so "vexo2\Bank-D" gets
// skeleton B while "vexo2\Bank-H" falls through to C.
bool squeletteB_pour(const std::string& projet)
{
    const std::string b = cp1252::lower(projet);
    if (b.rfind("vexo1", 0) == 0)
        return true;
    for (const char* l : {"n", "d", "e", "f", "l", "g"})
        if (b == std::string("vexo2\\bank-") + l)
            return true;
    return false;
}

// The tree removal runs only when the folder is still there after it has been emptied.
void supprimerdossier(const std::string& dossier)
{
    videdossier(dossier);
    if (fichiers::estDossier(dossier))
        supprimearbre(dossier);
}

} // namespace

// The choice rests on projetcourant as it is at the call, so the bank must be set before a
// skeleton is asked for.
std::string FrmVexo::squelettebanque()
{
    return squeletteB_pour(projetcourant) ? squeletteB() : squeletteC();
}

void FrmVexo::xLabel3_Click(int index)
{
    if (tictac != 0)
        Form_Click();
    switch (index) {
    case 0:
        nouveaudossier();
        return;
    case 1:
        supprimerdossierbanque();
        return;
    case 2:
        nouveauprogramme();
        return;
    case 3:
        supprimerprogramme();
        return;
    case 4:
        renommerdossier();
        return;
    case 5:
        renommerprogramme();
        return;
    case 6:
        imagepagemot();
        return;
    case 7:
        stockerpagemot();
        return;
    case 8:
        forms::doEvents();
        ouvrirpage(14);
        return;
    default:
        return;
    }
}

// The folders of the manager's bank changed: when that bank is the desk's
// project, the desk's folder list shows them at once too.
static void suivrebureau(FrmVexo& f)
{
    // An empty projetbureau is ruled out first, so that it can't match an empty projetcourant.
    if (!f.projetbureau.empty() && cp1252::equalsNoCase(projetcourant, f.projetbureau))
        f.listerrepertoiresbureau();
}

void FrmVexo::nouveaudossier()
{
    if (!dialogues.demande(textepropre(20), ""))
        return;
    // The typed text comes back through reponsedemande, not as a result. It is trimmed, so an
    // answer made of blanks alone counts as empty and ends the command without a word.
    const std::string nom = cp1252::trim(reponsedemande);
    if (nom.empty() || nomrefuse(nom))
        return;
    const std::string dossier = banque() + "\\" + nom;
    // The name is looked up on disk rather than in the list, and another case doesn't make it
    // free: after "Nouveau", asking for "nouveau" gives text 122.
    if (fichiers::existe(dossier)) {
        dialogues.texte(122);
        return;
    }
    // The bank itself may still be missing: it is made on the way.
    if (!fichiers::creerChemin(dossier) || !fichiers::estDossier(dossier)) {
        dialogues.message(std::string(messagerefus) + nom);
        return;
    }
    forms::cederSiSaisie();
    // Lists and menu are brought up to date before text 123 reports the success.
    listerrepertoires();
    rafraichirmenubanque();
    suivrebureau(*this);
    dialogues.texte(123);
}

void FrmVexo::supprimerdossierbanque()
{
    // One lowercase name serves the test for "root", the path and the comparison with repcourant
    // further down; nompropre turns it into its display form for the question.
    const std::string nom = cp1252::lower(cp1252::trim(liste("Combo4").text()));
    if (nom.empty() || nom == "root")
        return;
    // Answer 7 is the one that confirms. Any other leaves the folder as it is.
    if (dialogues.choix(0, {textepropre(25) + " : " + nompropre(nom), textepropre(18)}) != 7)
        return;
    const std::string dossier = banque() + "\\" + nom + "\\";
    // The files lying directly in the folder go one by one, with a chance for input after each.
    // Subfolders are left to supprimerdossier.
    for (const std::string& f : fichiers::lister(dossier, "*.*", fichiers::Sorte::Fichiers, false)) {
        fichiers::supprimerFichier(dossier + f);
        forms::cederSiSaisie();
    }
    supprimerdossier(banque() + "\\" + nom);
    forms::cederSiSaisie();
    // The panel is cleared only when the deleted folder was the current one. The test has to come
    // before repcourant is set to "Root" below, or it would compare with the wrong folder.
    if (nom == cp1252::lower(repcourant)) {
        razpanneau();
        forms::doEvents();
    }
    // Whichever folder was deleted, the manager goes back to the root of the bank. repcourant and
    // chemincourant are both set so that they agree: for "vexo3\projet1" the path ends in
    // "\vexo\vexo3\projet1\".
    repcourant = "Root";
    listerrepertoires();
    chemincourant = banque() + "\\";
    listerprogs();
    rafraichirmenubanque();
    suivrebureau(*this);
}

void FrmVexo::nouveauprogramme()
{
    combo("Combo26").setListIndex(3);
    // These resets come before any question, so they hold even when the user then gives up.
    interfacegardee.clear();
    avecinterface = false;
    combo("Combo14").setListIndex(0);
    forms::doEvents();
    bool fait = false;
    // With blocenattente at 1 the script text is already waiting in texteenattente, so no source
    // is asked for. The text is emptied at once, but the flag goes back to 0 only after the save.
    if (blocenattente == 1) {
        Text1().setText(squeletteA(texteenattente));
        texteenattente.clear();
        Text1().refresh();
        razlpa2();
        forms::doEvents();
        fait = true;
    } else {
        // Answer 8 gives up and 6 takes the skeleton of the bank. Any other opens the FrmLpa3
        // dialog, which counts as a choice only if it leaves res at 1.
        const int16_t reponse = dialogues.choix(2, {textepropre(375), textepropre(18), textepropre(185)});
        if (reponse == 8)
            return;
        if (reponse == 6) {
            Text1().setText(squelettebanque());
            Text1().refresh();
            razlpa2();
            forms::doEvents();
            fait = true;
        } else {
            FrmLpa3 bibliotheque(*this);
            bibliotheque.show(forms::Modal, this);
            fait = bibliotheque.res == 1;
        }
    }
    Picture3(21).setVisible(false);
    Picture3(9).setVisible(false);
    forms::doEvents();
    if (!fait)
        return;
    scriptarouvrir = 0;
    enregistrersous(0);
    // The data folder stands beside the program and bears its name: "premier" gets "premier-ddn".
    // With an empty name the path would end in a bare "-ddn", so none is made.
    if (!cp1252::trim(nomprogcourant).empty()) {
        const std::string donnees = chemincourant + nomprogcourant + "-ddn";
        if (!fichiers::estDossier(donnees))
            fichiers::creerDossier(donnees);
    }
    blocenattente = 0;
    Text1().setFocus();
    forms::doEvents();
    rafraichirmenubanque();
    listerscripts();
}

void FrmVexo::supprimerprogramme()
{
    const std::string nom = cp1252::trim(liste("Combo2").text());
    if (nom.empty()) {
        dialogues.texte(116);
        return;
    }
    if (dialogues.choix(0, {textepropre(25) + " : " + nom, textepropre(18)}) != 7)
        return;
    // The list entry may or may not end in ".bin". Cutting it off gives one base for all the
    // related names: "abc.bin" and "abc" both lead to "abc".
    const bool avecbin = nom.size() >= 4 && nom.compare(nom.size() - 4, 4, ".bin") == 0;
    const std::string base = avecbin ? nom.substr(0, nom.size() - 4) : nom;
    // The ".bin" file decides. If it isn't there, its companions are left alone, yet the panel and
    // the lists are still refreshed.
    if (fichiers::estFichier(chemincourant + base + ".bin")) {
        fichiers::supprimerFichier(chemincourant + base + ".bin");
        forms::doEvents();
        fichiers::supprimerFichier(chemincourant + base + ".bmp");
        fichiers::supprimerFichier(chemincourant + base + "-ddn.bin");
        if (fichiers::estDossier(chemincourant + base + "-ddn")) {
            supprimerdossier(chemincourant + base + "-ddn");
            forms::doEvents();
        }
    }
    // Folder and bank are kept in copies while razpanneau and the pending events run, and put back
    // before the list is read again, so the user stays where the deletion was made.
    const std::string rep = repcourant, projet = projetcourant;
    razpanneau();
    forms::doEvents();
    repcourant = rep;
    projetcourant = projet;
    listerprogs();
    rafraichirmenubanque();
}

// A rename asked for and confirmed: the new name, "" when the user gave
// up, gave the same name or a name that cannot be a file name.
std::string FrmVexo::nouveaunom(const std::string& nom)
{
    // The || stops at the first refusal: the new name is asked for only after answer 7.
    if (dialogues.choix(0, {textepropre(37) + " : " + nom, textepropre(18)}) != 7 ||
        !dialogues.demande(textepropre(37), nom))
        return {};
    const std::string nouveau = cp1252::trim(reponsedemande);
    // A change of case alone, such as "abc" to "ABC", counts as the same name and renames nothing.
    if (nouveau.empty() || cp1252::equalsNoCase(nouveau, nom) || nomrefuse(nouveau))
        return {};
    return nouveau;
}

void FrmVexo::renommerdossier()
{
    const std::string nom = cp1252::trim(liste("Combo4").text());
    if (nom.empty() || cp1252::equalsNoCase(nom, "root"))
        return;
    const std::string nouveau = nouveaunom(nom);
    if (nouveau.empty())
        return;
    if (fichiers::existe(banque() + "\\" + nouveau)) {
        dialogues.texte(122);
        return;
    }
    // A result of 0 means success. Otherwise the message is shown and lists and panel keep their
    // state.
    if (renommefichier(banque() + "\\" + nom, banque() + "\\" + nouveau) != 0) {
        dialogues.message(std::string(messagerefus) + nouveau);
        return;
    }
    // The listed programs may belong to the old path, which no longer exists, so they are taken
    // off the screen.
    liste("Combo2").clear();
    razpanneau();
    listerrepertoires();
    rafraichirmenubanque();
    suivrebureau(*this);
}

void FrmVexo::renommerprogramme()
{
    const std::string nom = cp1252::trim(liste("Combo2").text());
    // Picture3(25) tells whether this bank shows a folder list. When it is hidden, Combo4 is
    // ignored and the programs are looked for in the bank folder itself.
    const bool avecdossiers = Picture3(25).visible();
    const std::string dossier = avecdossiers ? cp1252::lower(cp1252::trim(liste("Combo4").text())) : "";
    if (nom.empty() || (avecdossiers && dossier.empty())) {
        dialogues.texte(116);
        return;
    }
    const std::string nouveau = nouveaunom(nom);
    if (nouveau.empty())
        return;
    // The path is built from the bank and the chosen folder, not from chemincourant. "root" is a
    // list entry and not a folder on disk, so it stands for the bank itself.
    const std::string programmes = !avecdossiers || dossier == "root" ? banque() : banque() + "\\" + dossier;
    const std::string ancien = programmes + "\\" + nom, neuf = programmes + "\\" + nouveau;
    if (fichiers::existe(neuf + ".bin")) {
        dialogues.texte(183);
        return;
    }
    // The ".bin" file goes first: if it can't be renamed, the companions haven't been touched and
    // all still share the old name.
    if (renommefichier(ancien + ".bin", neuf + ".bin") != 0) {
        dialogues.message(std::string(messagerefus) + nouveau);
        return;
    }
    // The companions are optional. The check is for existence of any kind, because "-ddn" is a
    // folder and the other two are files.
    for (const char* suite : {"-ddn.bin", "-ddn", ".bmp"})
        if (fichiers::existe(ancien + suite))
            renommefichier(ancien + suite, neuf + suite);
    const std::string rep = repcourant, projet = projetcourant;
    razpanneau();
    repcourant = rep;
    projetcourant = projet;
    forms::doEvents();
    listerprogs();
    rafraichirmenubanque();
}

} // namespace Module1
