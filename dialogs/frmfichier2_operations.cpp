// The picture chooser's file commands: a new folder, deleting a file,
// renaming a file or the current folder.
#include "common/nompropre.h"
#include "common/operationfichiers.h"
#include "dialogs/dialogues.h"
#include "dialogs/frmfichier2.h"
#include "dialogs/frmopt1.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/textes.h"

namespace Module1
{

namespace
{

// The choice box in its two-button layout; its answer (7 first button, 6
// second, 0 closed).
int16_t choisir(forms::Form& proprietaire, const std::string& premier, const std::string& second)
{
    Frmopt1& choix = forms::instance<Frmopt1>();
    choix.typ = 0;
    choix.Bouton2.setCaption(premier);
    choix.bouton3.setCaption(second);
    choix.show(forms::Modal, &proprietaire);
    return choix.result9;
}

std::string avecseparateur(std::string dossier)
{
    if (dossier.empty() || dossier.back() != '\\')
        dossier += '\\';
    return dossier;
}

// The tree node of a folder: the node with that key, else the node last
// clicked when it stands for that folder; -1 when the tree does not show it.
int noeuddossier(controls::Dirbox& arbre, const std::string& dossier)
{
    const std::string cle = avecseparateur(dossier);
    const int n = arbre.chercher(cle);
    if (n >= 0)
        return n;
    const controls::Dirbox::Noeud* dernier = arbre.noeud(arbre.NNode);
    if (dernier && cp1252::equalsNoCase(avecseparateur(cp1252::trim(dernier->cle)), cle))
        return arbre.NNode;
    return -1;
}

} // namespace

bool nomrefuse(const std::string& nom, forms::Form* proprietaire)
{
    const bool separateur = nom.find_first_of("\\/:") != std::string::npos;
    // Without a separator, only "." and ".." name another folder.
    const bool points = nom == "." || nom == "..";
    if (!separateur && !points)
        return false;
    affichemessage(nom + " : nom refus\xE9, il ne doit contenir ni \\ ni / ni : et ne peut \xEAtre . ou ..",
                   proprietaire);
    return true;
}

void Frmfichier2::creerdossier()
{
    if (choisir(*this, nompropre(texte(19)), nompropre(texte(18))) != 7)
        return;
    if (demandetexte(nompropre(texte(179)), "", "", 0, this) == 0)
        return;
    const std::string nom = cp1252::trim(reponsedemande);
    if (nom.empty() || nomrefuse(nom, this))
        return;
    const std::string parent = cp1252::trim(Dir1.path());
    const std::string cible = avecseparateur(parent) + nom;
    if (!fichiers::existe(cible) && fichiers::creerDossier(cible)) {
        const int noeud = noeuddossier(Dirbox1, parent);
        if (noeud >= 0)
            Dirbox1.creerrep(noeud, nom);
    }
    Dir1.refresh();
    File1.refresh();
}

void Frmfichier2::supprimerfichier()
{
    const std::string nom = cp1252::trim(File1.fileName());
    if (nom.empty())
        return;
    const std::string chemin = avecseparateur(File1.path()) + nom;
    if (choisir(*this, nompropre(texte(25)) + " : " + nom, nompropre(texte(18))) != 7)
        return;
    fichiers::supprimerFichier(chemin);
    File1.refresh();
    afficherapercu("");
    Text1.setText("");
}

void Frmfichier2::renommer()
{
    const int16_t reponse = choisir(*this, nompropre(texte(21)), nompropre(texte(22)));
    if (reponse == 0)
        return;
    if (reponse == 7)
        renommerdossier();
    else
        renommerfichier();
}

void Frmfichier2::renommerfichier()
{
    const std::string nom = cp1252::trim(File1.fileName());
    if (nom.empty())
        return;
    const std::string dossier = avecseparateur(Dir1.path());
    if (demandetexte(nompropre(texte(182)), nom, "", 0, this) == 0)
        return;
    const std::string nouveau = cp1252::trim(reponsedemande);
    if (nouveau.empty() || nouveau == nom || nomrefuse(nouveau, this))
        return;
    const std::string existant = nouveau + " : " + texte(183);
    for (const std::string& f : fichiers::lister(dossier, nouveau, fichiers::Sorte::Fichiers))
        if (f == nouveau) {
            affichemessage(existant, this);
            return;
        }
    if (renommefichier(dossier + nom, dossier + nouveau) == renommageexistant) {
        affichemessage(existant, this);
        return;
    }
    File1.refresh();
    Text1.setText("");
}

void Frmfichier2::renommerdossier()
{
    const std::string courant = Dir1.path();
    const std::size_t coupe = courant.find_last_of('\\');
    if (coupe == std::string::npos)
        return;
    const std::string parent = cp1252::trim(courant.substr(0, coupe + 1));
    const std::string nom = cp1252::trim(courant.substr(coupe + 1));
    if (nom.empty())
        return; // a drive's root has no name to change
    if (demandetexte(nompropre(texte(179)), nom, "", 0, this) == 0)
        return;
    const std::string nouveau = cp1252::trim(reponsedemande);
    if (nouveau.empty() || nouveau == nom || nomrefuse(nouveau, this))
        return;
    if (fichiers::estDossier(parent + nouveau) && !cp1252::equalsNoCase(nouveau, nom)) {
        affichemessage(nouveau + " : ce r\xE9pertoire existe d\xE9j\xE0", this);
        return;
    }
    if (renommefichier(courant, parent + nouveau) != 0)
        return;
    // The lists follow the folder under its new name, and so does its node
    // when the tree shows it.
    const int noeud = noeuddossier(Dirbox1, courant);
    const controls::Dirbox::Noeud* x = Dirbox1.noeud(noeud);
    if (x && x->parent >= 0) {
        const int pere = x->parent;
        Dirbox1.suprimerrep(noeud);
        Dirbox1.creerrep(pere, nouveau);
    }
    Dir1.setPath(parent + nouveau);
    File1.setPath(Dir1.path());
    File1.refresh();
}

} // namespace Module1
