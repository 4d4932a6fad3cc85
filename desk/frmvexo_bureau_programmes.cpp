// The desk lists' menus: a right release on the program list opens the
// desk program menu (code 3) on a program, or the program list menu (code
// 4) below the last one; on the folder list the desk folder menu (code 6)
// or the folder list menu (code 5). The program entries add the program
// to the desktop or the system bar, open it in the editor, show its
// comments, and rename, delete, copy and paste its whole file set: the
// program file, its thumbnail, its data folder and its companion file.
#include "desk/frmvexo.h"

#include "common/dossiers.h"
#include "common/nompropre.h"
#include "common/operationfichiers.h"
#include "desk/bureau_aides.h"
#include "desk/fichiers/entreeicone.h"
#include "desk/fichiers/nomsaisi.h"
#include "dialogs/dialogues.h"
#include "dialogs/frmopt1.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

// The selected program of the desk lists: its folder and name as the lists
// show them; `valide` when both lists have a selected row.
struct ProgrammeChoisi {
    std::string dossier, nom, chemin; // chemin: the program folder, "\" at its end
    bool valide = false;
};

ProgrammeChoisi programmechoisi(FrmVexo& f)
{
    ProgrammeChoisi p;
    p.nom = cp1252::trim(bureau::selection(f.Bbureau(1)));
    p.dossier = cp1252::trim(bureau::selection(f.Bbureau(0)));
    p.chemin = dossierprogrammebureau(dossierdonnees, f.projetbureau, p.dossier);
    p.valide = f.Bbureau(1).ListIndex() >= 0 && f.Bbureau(0).ListIndex() >= 0 && !p.nom.empty();
    return p;
}

} // namespace

void FrmVexo::Bbureau_MouseUp(int index, int bouton)
{
    if (bouton != forms::vbRightButton || modeclient() == -1)
        return;
    controls::CoolListBox& liste = Bbureau(index);
    const int rangee = liste.ListIndex();
    const int page = index == 0 ? pagerepertoires : pageprogs;
    if (rangee == 0 && page == 0)
        return; // "Root" or the back entry
    const bool surrangee = rangee >= 0 && rangee < liste.ListCount();
    const QPoint p = pointeurbureau();
    if (index == 1 && surrangee) {
        ouvrirmenuprog();
        return;
    }
    std::string titre;
    std::vector<int> entrees;
    int code = 0, hauteur = 660;
    if (index == 1) {
        code = 4;
        titre = texte(15);
        entrees = {527, 459, 525};
    } else if (!surrangee) {
        code = 5;
        titre = texte(172);
        entrees = {459, 361, 494};
    } else {
        const std::string dossier = cp1252::lower(cp1252::trim(bureau::selection(liste)));
        if (dossier.empty())
            return;
        code = 6;
        titre = nompropre(dossier);
        entrees = {361, 21, 499, 191, 459, 494};
        hauteur = 1320;
    }
    if (!ouvrirbulle(code, p.x(), p.y()))
        return;
    controls::InfoBulle& b = InfoBulle1();
    b.setTitleText(titre);
    b.setText("");
    b.setListeHaut(hauteur);
    b.setListeLarg(2500);
    if (code == 6) {
        b.CheminImage.clear();
        b.centreimage = 0;
    }
    b.Listclear();
    for (int n : entrees)
        b.ListAdd(nompropre(texte(n)));
    b.setTypeBullet(1);
    placerbulleliste(p.x(), p.y(), code == 6);
    forms::doEvents();
    montrerbulle();
    forms::doEvents();
}

void FrmVexo::ouvrirmenuprog()
{
    const ProgrammeChoisi prog = programmechoisi(*this);
    const std::string nom = cp1252::lower(prog.nom);
    if (nom.empty() || prog.dossier.empty())
        return;
    const QPoint p = pointeurbureau();
    if (!ouvrirbulle(3, p.x(), p.y()))
        return;
    controls::InfoBulle& b = InfoBulle1();
    b.setTitleText(nompropre(nom));
    b.setText("");
    b.setListeHaut(2640);
    b.setListeLarg(2500);
    b.Listclear();
    for (int n : {464, 513, 14, 460, 37, 25, 191, 459, 525, 527, 460, 528})
        b.ListAdd(nompropre(texte(n)));
    forms::doEvents();
    const std::string vignette = prog.chemin + nom + ".bmp";
    if (fichiers::estFichier(vignette)) {
        b.CheminImage = vignette;
        b.imgcharge = 0;
        b.PosImage = 1;
        b.centreimage = 1;
        b.setTypeBullet(3);
    } else {
        b.CheminImage.clear();
        b.centreimage = 0;
        b.setTypeBullet(1);
    }
    placerbulleliste(p.x(), p.y(), true);
    forms::doEvents();
    montrerbulle();
}

void FrmVexo::choisirmenuprog(int choix)
{
    const ProgrammeChoisi prog = programmechoisi(*this);
    switch (choix) {
    case 0:
    case 1:
        if (cibleicone != choix)
            remplirchoixicones(choix);
        Picture3(55).setVisible(false);
        Bvueicone().setVisible(true);
        Picture3(45).setVisible(true);
        Picture3(45).zorder(0);
        forms::doEvents();
        break;
    case 2:
        if (!prog.valide)
            return;
        ouvrirediteur(projetbureau, prog.dossier, prog.nom);
        Picture3(42).setVisible(false);
        break;
    case 3:
    case 10:
        if (prog.valide && fichiers::estDossier(prog.chemin + prog.nom + "-ddn"))
            afficherbulleinfo(prog.chemin + prog.nom + "-ddn\\inf-0.txt", 6000, 2000);
        break;
    case 4:
        renommerprogbureau();
        break;
    case 5:
        supprimerprogbureau();
        break;
    case 6:
        copierprogbureau();
        break;
    case 7:
        collerprogbureau();
        break;
    case 8:
        if (prog.valide && !projetbureau.empty())
            ouvrirlogitheque(prog.chemin, prog.nom);
        break;
    case 9:
        creerprogbureau();
        break;
    case 11:
        effacervignette();
        break;
    default:
        break;
    }
}

void FrmVexo::choisirmenulisteprogs(int choix)
{
    switch (choix) {
    case 0:
        creerprogbureau();
        break;
    case 1:
        collerprogbureau();
        break;
    case 2:
        if (Bbureau(0).ListIndex() >= 0 && !bureau::selection(Bbureau(0)).empty() && !projetbureau.empty())
            ouvrirlogitheque({}, {});
        break;
    default:
        break;
    }
}

// The software library page, for a program (its comments beside it, the
// action that archives it) or for the folder.
void FrmVexo::ouvrirlogitheque(const std::string& dossier, const std::string& nom)
{
    const bool programme = !nom.empty();
    if (programme)
        controle<forms::Label>("Label4", 32).setCaption(nompropre(nom));
    forms::ComboBox& actions = Combo1(9);
    actions.clear();
    for (int n : {18, 519, 520, 521, 741})
        actions.addItem(programme ? nompropre(texte(n)) : texte(n));
    if (programme)
        actions.addItem(nompropre(texte(518)));
    actions.setText(programme ? nompropre(texte(18)) : texte(18));
    ocx::RichTextBox& commentaires = controle<ocx::RichTextBox>("TextCom", 0);
    const std::string fichier = dossier + nom + "-ddn\\inf-0.txt";
    std::string contenu;
    if (programme && fichiers::estFichier(fichier) && fichiers::lire(fichier, contenu)) {
        commentaires.setTextRTF(contenu);
        commentaires.setSelStart(0);
        commentaires.setSelLength(int(commentaires.text().size()));
        commentaires.setSelColor(0xFFFFFF);
        commentaires.refresh();
        Picture3(55).setVisible(true);
    } else if (!programme) {
        Picture3(55).setVisible(false);
    }
    listersauvegardes(0);
    Picture3(46).setVisible(true);
    Picture3(46).zorder(0);
}

// A new program in the selected folder, through the program manager.
void FrmVexo::creerprogbureau()
{
    if (Bbureau(0).ListIndex() < 0)
        return;
    if (bureau::choix(*this, texte(15), nompropre(texte(18))) != 7)
        return;
    forms::doEvents();
    const std::string dossier = cp1252::trim(bureau::selection(Bbureau(0)));
    projetcourant = projetbureau;
    ouvrirgestprogs();
    chemincourant = dossierprogrammebureau(dossierdonnees, projetbureau, dossier);
    repcourant = dossier;
    listerprogs();
    xLabel3_Click(2);
    listerprogsbureau();
}

void FrmVexo::renommerprogbureau()
{
    const ProgrammeChoisi prog = programmechoisi(*this);
    if (!prog.valide)
        return;
    if (bureau::choix(*this, texte(37) + " : " + prog.nom, texte(18)) != 7)
        return;
    const std::string nouveau = bureau::requete(*this, texte(37), prog.nom);
    if (nouveau.empty() || cp1252::equalsNoCase(nouveau, prog.nom))
        return;
    if (!nomacceptable(nouveau)) {
        affichemessage(messagenomrefuse, this);
        return;
    }
    const std::string &f = prog.chemin, &n = prog.nom;
    if (fichiers::existe(f + nouveau + ".bin"))
        return;
    renommefichier(f + n + ".bin", f + nouveau + ".bin");
    // Stray parts under the new name give way to the program's own; a stray
    // data folder takes the program's data in.
    for (const char* partie : {".bmp", "-ddn", "-ddn.bin"}) {
        if (!fichiers::existe(f + n + partie))
            continue;
        if (fichiers::estFichier(f + nouveau + partie))
            fichiers::supprimerFichier(f + nouveau + partie);
        if (fichiers::estDossier(f + nouveau + partie))
            bureau::fusionnerdossier(f + n + partie, f + nouveau + partie, operationdeplacer);
        else
            renommefichier(f + n + partie, f + nouveau + partie);
    }
    listerprogsbureau();
    afficherbureau(1);
}

void FrmVexo::supprimerprogbureau()
{
    const ProgrammeChoisi prog = programmechoisi(*this);
    if (!prog.valide)
        return;
    if (bureau::choix(*this, texte(25) + " : " + prog.nom, texte(18)) != 7)
        return;
    for (const char* partie : {".bin", ".bmp", "-ddn.bin"})
        bureau::supprimer(prog.chemin + prog.nom + partie);
    if (fichiers::estDossier(prog.chemin + prog.nom + "-ddn"))
        supprimearbre(prog.chemin + prog.nom + "-ddn");
    listerprogsbureau();
    afficherbureau(1);
}

void FrmVexo::copierprogbureau()
{
    const ProgrammeChoisi prog = programmechoisi(*this);
    if (!prog.valide)
        return;
    progcopie = prog.nom;
    cheminprogcopie = prog.chemin;
}

void FrmVexo::collerprogbureau()
{
    if (Bbureau(0).ListIndex() < 0 || progcopie.empty() || cheminprogcopie.empty())
        return;
    const std::string &source = cheminprogcopie, &nom = progcopie;
    const std::string cible =
        dossierprogrammebureau(dossierdonnees, projetbureau, cp1252::trim(bureau::selection(Bbureau(0))));
    if (fichiers::existe(cible + nom + ".bin")) {
        affichetexte(183, this);
        forms::doEvents();
        return;
    }
    // The target's own name for the copies: the source's names as the folder has them.
    const std::string reel = bureau::nomreel(source + nom + ".bin");
    const std::string base = reel.substr(0, reel.size() - 4);
    fichiers::copier(source + nom + ".bin", cible + base + ".bin");
    for (const char* partie : {".bmp", "-ddn.bin"})
        if (fichiers::estFichier(source + nom + partie)) {
            bureau::supprimer(cible + nom + partie);
            fichiers::copier(source + nom + partie, cible + base + partie);
        }
    if (fichiers::estDossier(source + nom + "-ddn"))
        bureau::fusionnerdossier(source + nom + "-ddn", cible + base + "-ddn", operationcopier);
    forms::doEvents();
    listerprogsbureau();
}

void FrmVexo::effacervignette()
{
    const ProgrammeChoisi prog = programmechoisi(*this);
    if (prog.valide)
        bureau::supprimer(prog.chemin + prog.nom + ".bmp");
}

} // namespace Module1
