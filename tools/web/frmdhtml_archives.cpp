// The archives panel (Picture10): copies of whole sites in the web root's
// "archive" folder, made from the chosen site, installed as a new site of
// the chosen theme, deleted to the trash. A copy goes into a work folder
// beside its target and takes the target's name only when whole.
#include "tools/web/frmdhtml.h"

#include "common/dossiers.h"
#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "common/operationfichiers.h"
#include "desk/etatoutils.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/textes.h"
#include "tools/web/page/arbre.h"
#include "tools/web/page/noms.h"

#include <algorithm>

namespace Module1
{

namespace
{

const std::string copieimpossible = "La copie n'a pas pu \xEAtre faite.";

// Files (links as themselves) and folders of a tree, by relative path.
void inventaire(const QByteArray& dossier, const std::string& prefixe, std::vector<std::string>& noms)
{
    for (const fichiers::Entree& e : fichiers::listerEntrees(dossier)) {
        noms.push_back(prefixe + e.nom);
        if (e.genre == fichiers::Entree::Genre::Dossier)
            inventaire(dossier + "/" + e.local, prefixe + e.nom + "\\", noms);
    }
}

std::vector<std::string> arbre(const std::string& dossier)
{
    std::vector<std::string> noms;
    inventaire(chemins::versLocal(dossier).toLocal8Bit(), "", noms);
    std::sort(noms.begin(), noms.end());
    return noms;
}

} // namespace

std::string FrmDhtml::dossierarchives() const
{
    return chemin2 + "\\archive";
}

void FrmDhtml::listearchives()
{
    List5.clear();
    for (const std::string& n : pageweb::dossiersprojet(dossierarchives()))
        List5.addItem(nompropre(n));
    etatachange();
}

void FrmDhtml::ouvrirarchives()
{
    listearchives();
    Picture10.zorder(0);
    Picture10.setVisible(true);
    etatachange();
}

// The source's content (but `sauf`, a folder name of it) copied into a
// work folder beside `cible`, renamed to `cible` once its tree matches the
// source's; otherwise the work folder goes and the user is told.
bool FrmDhtml::copiersite(const std::string& source, const std::string& cible, const std::string& sauf)
{
    const std::string travail = cible + ".copie";
    if (fichiers::existe(travail))
        supprimearbre(travail);
    if (!fichiers::creerDossier(travail))
        return dialogues.message(copieimpossible), false;
    std::vector<std::string> attendu;
    for (const std::string& n : fichiers::lister(source + "\\", "*", fichiers::Sorte::Tout, false)) {
        if (!sauf.empty() && cp1252::equalsNoCase(n, sauf))
            continue;
        operationfichiers(source + "\\" + n, travail + "\\" + n, operationcopier);
    }
    for (const std::string& n : arbre(source))
        if (sauf.empty() || !cp1252::equalsNoCase(n.substr(0, std::min(n.size(), sauf.size() + 1)),
                                                  n.size() > sauf.size() ? sauf + "\\" : sauf))
            attendu.push_back(n);
    forms::doEvents();
    if (arbre(travail) != attendu || renommefichier(travail, cible) != 0) {
        supprimearbre(travail);
        dialogues.message(copieimpossible);
        return false;
    }
    return true;
}

void FrmDhtml::creerarchive()
{
    if (htxbur5.empty() || htxbur6.empty())
        return;
    const auto saisi = dialogues.demande(texte(192), htxbur6);
    if (!saisi || cp1252::trim(*saisi).empty())
        return;
    const std::string nom = cp1252::replaceAll(cp1252::trim(*saisi), "_", " ");
    const std::string cible = dossierarchives() + "\\" + nom;
    if (!nomvalide(nom) || !pageweb::dansracine(cible, chemin2)) {
        dialogues.message(std::string(messagenominvalide));
        return;
    }
    if (fichiers::existe(cible)) {
        dialogues.texte(396);
        return;
    }
    if (!fichiers::estDossier(htxbur5))
        return;
    fichiers::creerChemin(dossierarchives());
    // The main site is the web root, which holds the archives themselves.
    const bool principal = cp1252::equalsNoCase(cp1252::trim(htxbur5), cp1252::trim(chemin2));
    copiersite(htxbur5, cible, principal ? "archive" : "");
    listearchives();
}

void FrmDhtml::installerarchive()
{
    const std::string archive = cp1252::trim(List5.text());
    if (archive.empty() || htxbur3.empty())
        return;
    const auto nom = nomsaisi(568, "");
    if (!nom)
        return;
    const std::string cible = htxbur3 + "\\" + *nom;
    if (!pageweb::dansracine(cible, htxbur3)) {
        dialogues.message(std::string(messagenominvalide));
        return;
    }
    if (fichiers::existe(cible)) {
        dialogues.texte(396);
        return;
    }
    if (copiersite(dossierarchives() + "\\" + archive, cible, ""))
        listethemes();
    Picture10.setVisible(false);
}

void FrmDhtml::supprimerarchive()
{
    const std::string archive = cp1252::trim(List5.text());
    const std::string dossier = dossierarchives() + "\\" + archive;
    if (archive.empty() || !fichiers::estDossier(dossier))
        return;
    if (!confirmer(texte(25) + " : " + archive + suffixecorbeille(dossier)))
        return;
    supprimer(dossier);
    listearchives();
}

} // namespace Module1
