// The publication panel (Picture4): a desk program packed with its data
// folder into "<name>.bin" beside the page, the page's program mark, and
// the preview's program menu with the runs it starts. Everything written
// stays inside the web root; deletions go to the trash where there is one.
#include "tools/web/frmdhtml.h"

#include "archive/tarvo.h"
#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "desk/etatoutils.h"
#include "desk/fichiers/programme.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"
#include "script/instructions/fichiers_etat.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/web/page/arbre.h"
#include "tools/web/page/marqueprogrammes.h"
#include "tools/web/page/noms.h"

namespace Module1
{

namespace
{

void remplir(forms::ListBox& liste, const std::vector<std::string>& noms)
{
    liste.clear();
    for (const std::string& n : noms)
        liste.addItem(n);
}

// A published program's shown name: "_" as blanks, proper-cased.
std::string nomaffichage(std::string_view nom)
{
    return nompropre(cp1252::replaceAll(cp1252::lower(nom), "_", " "));
}

} // namespace

std::string FrmDhtml::dossierprojet()
{
    const std::string choix = cp1252::trim(Combo1.text());
    if (choix.empty())
        return {};
    const std::string bas = cp1252::replaceAll(cp1252::lower(choix), cp1252::lower(texte(9)) + " ", "projet");
    return dossierdonnees + "\\vexo\\vexo3\\" + bas;
}

void FrmDhtml::ouvrirprogrammes()
{
    Picture4.zorder(0);
    Picture4.setVisible(true);
    Combo1.setListIndex(0);
    lireprogrammespage(0);
    listedossiersprojet();
    listeprogrammessite();
    etatachange();
}

void FrmDhtml::listedossiersprojet()
{
    List2.clear();
    List4.clear();
    const std::string projet = dossierprojet();
    if (projet.empty() || !fichiers::estDossier(projet))
        return;
    std::vector<std::string> noms;
    for (const std::string& n : pageweb::dossiersprojet(projet))
        noms.push_back(nompropre(n));
    remplir(List2, noms);
    etatachange();
}

void FrmDhtml::List2_Click()
{
    List4.clear();
    const std::string projet = dossierprojet(), dossier = cp1252::trim(List2.text());
    if (projet.empty() || dossier.empty() || !fichiers::estDossier(projet + "\\" + dossier))
        return;
    std::vector<std::string> noms;
    for (const std::string& n : pageweb::programmesdossier(projet + "\\" + dossier))
        noms.push_back(nompropre(n));
    remplir(List4, noms);
    etatachange();
}

void FrmDhtml::listeprogrammessite()
{
    List3.clear();
    const std::string dossier = cp1252::trim(chemin1);
    if (!fichiers::estDossier(dossier))
        return;
    std::vector<std::string> noms;
    for (const std::string& n : pageweb::programmesdossier(dossier))
        noms.push_back(nomaffichage(n));
    remplir(List3, noms);
    etatachange();
}

void FrmDhtml::lireprogrammespage(int mode)
{
    if (mode == 0) {
        List1.clear();
        forms::cederSiSaisie();
        remplir(List1, pageweb::programmesmarque(lirehtml()));
        etatachange();
        return;
    }
    MMenub1.changeButton(1, [](ocx::Toolbar::Bouton& b) {
        for (ocx::Toolbar::Entree& e : b.menu)
            e.visible = false;
    });
    programmesmenu.fill({});
    scriptmenu = 0;
    forms::doEvents();
    const pageweb::MenuProgrammes menu = pageweb::menuprogrammes(Web1.lirepage(derniereadresse).value_or(""));
    std::vector<std::string> textes;
    if (menu.script) {
        scriptmenu = 1;
        textes.push_back(nompropre(*menu.script));
    }
    for (const std::string& p : menu.programmes) {
        if (textes.size() >= pageweb::entreesmenu)
            break;
        programmesmenu[textes.size() + 1] = p;
        textes.push_back(p);
    }
    MMenub1.changeButton(1, [&textes](ocx::Toolbar::Bouton& b) {
        for (std::size_t i = 0; i < textes.size() && i < b.menu.size(); ++i) {
            b.menu[i].texte = textes[i];
            b.menu[i].visible = true;
        }
    });
    etatachange();
}

// Keyed on the address the load was for, not the one the view shows (the
// next one already, when a back step's end is heard late).
void FrmDhtml::Web1_NavigateComplete(const std::string& adresse)
{
    const AttenteApercu attente(*this);
    if (adresse == derniereadresse)
        return;
    derniereadresse = adresse;
    if (vuecourante != 3 || adresse == "about:blank") {
        MMenub1.setVisible(false);
        return;
    }
    const std::string bas = cp1252::lower(Web1.lirepage(adresse).value_or(""));
    const pageweb::MenuProgrammes menu = pageweb::menuprogrammes(bas);
    if (menu.script || bas.find("content=vexo") != std::string::npos ||
        bas.find("content=\"vexo") != std::string::npos) {
        lireprogrammespage(1);
        MMenub1.setVisible(true);
        MMenub1.zorder(0);
    } else {
        MMenub1.setVisible(false);
    }
    etatachange();
}

void FrmDhtml::MMenub1_ButtonMenuClick(int entree)
{
    if (lancementencours == 1 || entree < 1 || entree > int(pageweb::entreesmenu))
        return;
    if (entree == 1 && scriptmenu == 1) {
        const ocx::Toolbar::Bouton* b = MMenub1.button(1);
        execscript(b && !b->menu.empty() ? b->menu[0].texte : std::string(), false);
        return;
    }
    execpaquet(entree);
}

// A published program: its archive restored into the work folder after the
// library's check, its packed program installed and run confined, as
// programs from the web run; the work folder goes whatever happens.
void FrmDhtml::execpaquet(int n)
{
    if (n < 1 || n > int(pageweb::entreesmenu) || programmesmenu[std::size_t(n)].empty())
        return;
    const std::string nom = pageweb::nomdemarque(programmesmenu[std::size_t(n)]);
    const std::string archive = cp1252::trim(chemin1) + "\\" + nom + ".bin";
    const std::string travail = dossiertravail(), donnees = travail + "\\fichier-ddn";
    viderdossiertravail();
    lancementencours = 1;
    if (!nomvalide(nom) || !pageweb::dansracine(archive, chemin2) || !fichiers::estFichier(archive)) {
        lancementencours = 0;
        finexecution();
        return;
    }
    fichiers::creerChemin(travail);
    forms::Screen::setMousePointer(11);
    tarvo::Resultat r = tarvo::verifier(archive);
    if (r.ok())
        r = tarvo::depaqueter(archive, donnees, tarvo::Mode::Remplacement);
    forms::Screen::setMousePointer(0);
    forms::doEvents();
    const std::string programme = travail + "\\fichier.bin";
    progcourant = programme;
    if (!r.ok()) {
        dialogues.message(r.message());
    } else if (fichiers::renommer(donnees + "\\vexo.bin", programme) &&
               installerprogramme(programme).issue == Installation::Installe) {
        executer(chemincourant());
    }
    lancementencours = 0;
    finexecution();
}

void FrmDhtml::publierprogramme()
{
    const std::string projet = dossierprojet(), dossier = cp1252::trim(List2.text()),
                      nom = cp1252::trim(List4.text());
    if (projet.empty() || dossier.empty() || nom.empty() || !fichiers::estDossier(projet + "\\" + dossier))
        return;
    const std::string archive = cp1252::trim(chemin1) + "\\" + pageweb::nomdemarque(nom) + ".bin";
    if (!nomvalide(nom) || !pageweb::dansracine(archive, chemin2)) {
        dialogues.message(std::string(messagenominvalide));
        return;
    }
    if (!confirmer(texte(3) + " : " + nompropre(nom)))
        return;
    const std::string source = projet + "\\" + dossier + "\\" + nom;
    const std::string donnees = source + "-ddn", copie = donnees + "\\vexo.bin";
    fichiers::creerChemin(donnees);
    if (!fichiers::copier(source + ".bin", copie)) {
        dialogues.message("La copie n'a pas pu \xEAtre faite.");
        return;
    }
    forms::doEvents();
    tarvo::Options options;
    options.dossiersvides = false;
    const tarvo::Resultat r = tarvo::empaqueter(donnees, archive, options);
    fichiers::supprimerFichier(copie);
    if (!r.ok())
        dialogues.message(r.message());
    forms::cederSiSaisie();
    listeprogrammessite();
}

void FrmDhtml::supprimerpublie()
{
    const std::string nom = cp1252::trim(List3.text());
    const std::string archive = cp1252::trim(chemin1) + "\\" + pageweb::nomdemarque(nom) + ".bin";
    if (nom.empty() || !confirmer(texte(25) + " : " + nompropre(nom) + suffixecorbeille(archive)))
        return;
    if (fichiers::estFichier(archive) && pageweb::dansracine(archive, chemin2))
        supprimer(archive);
    listeprogrammessite();
    rechargerpage();
}

void FrmDhtml::rechargerpage()
{
    if (abandonnerpage())
        ouvrirpage();
}

void FrmDhtml::ajouterpage()
{
    const std::string nom = cp1252::lower(cp1252::trim(List3.text()));
    if (nom.empty() || !confirmer(texte(3) + " : " + nompropre(nom)))
        return;
    if (const auto page = pageweb::ajouterprogramme(lirehtml(), nom))
        ecriremarque(*page);
}

void FrmDhtml::retirerprogrammepage()
{
    const std::string nom = cp1252::trim(List1.text());
    const std::string page = lirehtml();
    if (!nom.empty() && !pageweb::programmesmarque(page).empty() &&
        confirmer(texte(25) + " : " + nompropre(nom)))
        if (const auto nouvelle = pageweb::retirerprogramme(page, nom)) {
            ecriremarque(*nouvelle);
            return;
        }
    rechargerpage();
}

void FrmDhtml::nettoyerpage()
{
    if (List1.listCount() == 0)
        return;
    std::vector<std::string> noms;
    for (int i = 0; i < List1.listCount(); ++i) {
        const std::string n = cp1252::trim(List1.list(i));
        const std::string archive = cp1252::trim(chemin1) + "\\" + pageweb::nomdemarque(n) + ".bin";
        if (!n.empty() && fichiers::estFichier(archive))
            noms.push_back(n);
    }
    if (const auto page = pageweb::nettoyermarque(lirehtml(), noms))
        ecriremarque(*page);
}

void FrmDhtml::fermerprogrammes()
{
    masquerpanneaux();
    List1.clear();
    rechargerpage();
    donnerfocus();
}

} // namespace Module1
